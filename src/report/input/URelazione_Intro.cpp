/*
 * Prints the opening part of the report: title page, introductory chapters, legal references,
 * units and symbols, the finite element text, and the kind of calculation, linear or nonlinear.
 * Names, subject and choice of wording come from the TInputMovra handed in, and the text goes in
 * reading order to the vantor printer or to the shared report helpers. Alignment, bold and
 * character size are globals of that printer: a value set in one place holds for what follows
 * until it is changed, so the order of assignments and print calls matters. Table rows pass
 * through the shared TestiCelle array in the same way.
 */
#include "report/input/URelazione_Intro.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace report {

namespace v = vantor;
namespace fs = std::filesystem;
using nubrel::TInputMovra;

namespace {

constexpr v::TColor argento = 0xC0C0C0;

// One paragraph of the framed title page: shading and borders top, bottom,
// left, right.
void RigaCornice(int dimensione, const std::string& testo, v::TColor sfondo, bool su, bool giu, bool sx, bool dx,
                 bool gen = false)
{
    // The size stays set after the call, so direct Stampa3 calls on this page must set their own
    // size first, as the COMUNE and PROVINCIA labels do.
    v::StampaCharSize = dimensione;
    // gen is for text that carries control words such as Rtf_B1; the other arguments are the same
    // in both calls.
    if (gen)
        v::StampaGenCr3(testo, sfondo, 2, su, giu, sx, dx);
    else
        v::StampaCr3(testo, sfondo, 2, su, giu, sx, dx);
}

// The structure picture of the title page, when the settings ask for it. A
// picture that cannot be drawn is named on the page, in the frame, so that
// the report is still written.
void ImmagineStrutturaFrontespizio(const TInputMovra& m)
{
    if (!ImpostazioniRelazione.ImmagineStruttura)
        return;
    // Saved because the fallback line below centres itself, and restored after both the drawing
    // and the fallback, so the caller goes on with its own alignment.
    const int allineamento = v::StampaAlign;
    try {
        const auto o = OpzioniImmagineStruttura();
        // The drawing gets the temporary folder of the report, or that of the system when
        // PathArchTmpRel is empty. The options decide, among other things, which kinds of element
        // are left out.
        StampaImmagineStruttura3D(PathArchTmpRel.empty() ? fs::temp_directory_path() : fs::path(PathArchTmpRel), 0,
                                  o.Solida, o.ColoriPer, o.EscludiAste, o.EscludiPareti, o.EscludiPlinti,
                                  o.EscludiSolai, o.EscludiBalconi, o.EscludiPlatee, o.EscludiTamponamenti, m);
    } catch (const v::EMovra& e) {
        // An error of type EMovra ends up as a line on the page; an exception of another type
        // passes on to the caller. The line carries the left and right borders of the rows around
        // it, so the frame is not broken.
        v::StampaAlign = 2;
        RigaCornice(10, "[Immagine della struttura non disponibile: " + e.Messaggio() + "]", v::clWhite, false, false,
                    true, true);
    }
    v::StampaAlign = allineamento;
}

std::string TestoOggetto(const TInputMovra& m, int colonna, int pezzi, std::vector<std::string>* righe = nullptr)
{
    const auto& in = m.DatiGenModello.StrutturaDatiGenerali.Intestazione;
    // The user types the subject line by line: a line ends a word, so the
    // lines are joined with a space ("(anni '70) Valutazione", not
    // "(anni '70)Valutazione").
    std::string sorgente;
    for (int i = 1; i <= 8; ++i) {
        const std::string& riga = in.Oggetto[i];
        if (riga.empty())
            continue;
        // One space at most is added: "Scuola" and "media" give "Scuola media", while "Scuola "
        // and "media" are joined as they stand. The first line gets none, as sorgente is still
        // empty, and front() is valid because empty lines were skipped above.
        if (!sorgente.empty() && sorgente.back() != ' ' && riga.front() != ' ')
            sorgente += ' ';
        sorgente += riga;
    }
    std::string risultato;
    // The loop tests sorgente again after each piece, so it relies on SpezzaRigaTesto taking the
    // piece out of it. The bound pezzi ends the loop in any case, also when text remains.
    for (int i = 0; i < pezzi && !sorgente.empty(); ++i) {
        std::string r;
        SpezzaRigaTesto(colonna, sorgente, r);
        risultato += r;
        if (righe)
            righe->push_back(r);
    }
    return risultato;
}

const char* const titoloNorme = " \"Norme Tecniche per le Costruzioni\"";

} // namespace

// Gives the line of the title page that names the kind of project and the decree. The tests go
// from the general to the particular: first ModoModello, then new structures, then work on
// existing ones by code. An empty string means that the combination has no line; the title page
// then prints an empty box or row. incorniciato, true for the framed page, changes the wording of
// case 3 alone.
std::string RigaTipoProgetto(const TInputMovra& m, bool incorniciato)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const vantor::TNormativa codice = d.Codici.Normativa;
    // Used as a number in the tests below: 0 is a new structure, 1 the seismic vulnerability, 2
    // the upgrading, 3 the multiplier of the static loads.
    const int intervento = static_cast<int>(d.Codici.TipoIntervento);
    const std::string t = titoloNorme;
    // With a ModoModello other than 0 the type of work is not looked at. The brackets are needed
    // because + binds tighter than ?:, and without them t would not be added to the first text.
    if (m.ModoModello != 0)
        return (codice == vantor::TNormativa::DM2008 ? "Ai sensi del D.M. 14/01/2008" : "Ai sensi del D.M. 17/01/2018") + t;
    if (intervento == 0) {
        if (codice == vantor::TNormativa::DM2008) return "Progetto di nuova struttura ai sensi del D.M. 14/01/2008" + t;
        if (codice == vantor::TNormativa::DM2018) return "Progetto di nuova struttura ai sensi del D.M. 17/01/2018" + t;
        return {};
    }
    // For existing structures the Eurocodes share the texts of D.M. 2018: with either code,
    // intervento 1 gives the Cap. 8.3 line followed by the title of the standards.
    if (codice == vantor::TNormativa::Eurocodici || codice == vantor::TNormativa::DM2018) {
        switch (intervento) {
        case 1: return "Vulnerabilità sismica - Cap. 8.3 - D.M. 17/01/2018" + t;
        // The model keeps no assessment preferences of its own: the upgrading
        // line of Cap. 8.4.1 is the one it can state.
        case 2: return "Adeguamento ai sensi del Cap. 8.4.1 - D.M. 17/01/2018" + t;
        case 3:
            return incorniciato ? "Calcolo moltiplicatore critico dei carichi statici ai sensi del Cap. 8.3 - D.M. 17/01/2018" + t
                                : "Calcolo indicatore carichi variabili - Cap. 8.3 - D.M. 17/01/2018" + t;
        default: return {};
        }
    }
    // Reached by DM2008 and by a code that is neither Eurocodici nor DM2018; a number outside 1 to
    // 3 gives an empty line.
    switch (intervento) {
    case 1: return "Vulnerabilità sismica - Cap. 8.3 - D.M. 14/01/2008" + t;
    case 2: return "Adeguamento ai sensi del Cap. 8.4.1 - D.M. 14/01/2008" + t;
    case 3:
        return incorniciato ? std::string("Calcolo moltiplicatore critico dei carichi statici")
                            : "Calcolo indicatore carichi variabili - Cap. 8.3 - D.M. 17/01/2018" + t;
    default: return {};
    }
}

// Returns the date typed in the general data without the blanks and tabs around it, or the day of
// adesso when nothing was typed. The typed text is not checked for its form: "  giugno " has its
// first letter at 2 and its last at 7, so 7 - 2 + 1 = 6 characters are kept, "giugno".
std::string DataFrontespizio(const std::string& dataDatiGenerali, std::time_t adesso)
{
    const auto a = dataDatiGenerali.find_first_not_of(" \t");
    if (a != std::string::npos)
        return dataDatiGenerali.substr(a, dataDatiGenerali.find_last_not_of(" \t") - a + 1);
    std::tm t{};
    // The day is that of the local time zone. localtime_r fills the t of this call instead of the
    // buffer that localtime shares.
    localtime_r(&adesso, &t);
    char b[16];
    std::strftime(b, sizeof b, "%d/%m/%Y", &t);
    return b;
}

namespace {

// The title page of a report read in an external word processor: boxes
// drawn at fixed places on the page.
void FrontespizioDisegnato(const TInputMovra& m)
{
    const auto& in = m.DatiGenModello.StrutturaDatiGenerali.Intestazione;
    auto rettangolo = [](float x1, float y1, float x2, float y2, v::TColor c, int pieno) {
        v::Rtf_Dis_Rettangolo(x1, y1, x2, y2, 0.05f, 0, c, 0, pieno);
    };
    // The box takes alignment and bold from the printer's globals at the moment of the call, so
    // StampaAlign and StampaBold must be set before it. The size comes from dim and stays set
    // afterwards.
    auto casella = [](float x1, float y1, float x2, float y2, const std::string& t, int dim, v::TColor c, int pieno,
                      bool flag = false, int orientamento = 0) {
        v::StampaCharSize = dim;
        v::Rtf_Dis_TextBox(x1, y1, x2, y2, t, flag, orientamento, 0, c, 0, pieno);
    };
    v::StampaBold = false;
    v::StampaAlign = 0;
    rettangolo(0, 0, 17.5f, 1.6f, argento, 1);
    // Needed for the tab before the colon in the two labels; Rtf_CancellaTab removes it at the
    // end, so later text does not inherit it.
    v::Rtf_AggiungiTab(0.5f);
    casella(0.1f, 0, 4.2f, 0.8f, "Comune\t:", 18, argento, 0);
    casella(4.2f, 0.1f, 17.3f, 0.8f, in.Comune, 14, argento, 0);
    casella(0.1f, 0.8f, 4.2f, 1.6f, "PROVINCIA\t:", 18, argento, 1);
    casella(4.2f, 0.95f, 17.3f, 1.6f, in.Provincia, 14, argento, 1);
    v::StampaAlign = 2;
    casella(1, 1.7f, 17.5f, 2.375f, TitoloRelazione, 20, v::clWhite, 0);
    casella(1, 3, 17.5f, 3.675f, RigaTipoProgetto(m, false), 12, v::clWhite, 0);
    v::StampaAlign = 0;
    v::StampaBold = true;
    const std::string data = DataFrontespizio(in.Data, std::time(nullptr));
    // A strip 1.2 wide and 13.6 high along the left edge, from 1.6 to 15.2. The text is far longer
    // than the strip is wide, so this box passes an orientation where the others leave the default
    // 0.
    casella(0, 1.6f, 1.2f, 15.2f, "  Archivio: " + NomeArchRel + " - Data: " + data, 12, argento, 1, false, 2);
    v::StampaBold = false;
    v::Rtf_Dis_Rettangolo(0, 1.6f, 1.2f, 15.2f, 0.05f, 0, 0, 0, 0);
    rettangolo(0, 15.2f, 17.5f, 17.45f, argento, 1);
    v::StampaBold = true;
    casella(1, 15.2f, 3, 16, "Oggetto: ", 12, argento, 0);
    casella(3, 15.25f, 17.5f, 17.45f, TestoOggetto(m, 70, 4), 12, argento, 0);
    // Edges of four equal columns: 17.5 / 4 = 4.375, counted from 0.01, gives 4.385, 8.76 and
    // 13.135. The fifth would be 17.51 and is held at 17.5, the right side of the frame. Box c
    // lies between x[c] and x[c + 1], hence five values for four boxes.
    const float x[5] = {0.01f, 4.385f, 8.76f, 13.135f, 17.5f};
    const std::string etichette[4] = {" Committente:", " Progettista:", " Progettista Strutturale:",
                                      " Direttore dei Lavori:"};
    const std::string persone[4] = {" " + in.Committente, " " + in.Progettista, " " + in.ProgettistaStrutture,
                                    " " + in.QualificaDirettoreLavori + " " + in.DirettoreLavori};
    // The label box covers the full height, 17.45 to 23.5, and the white box of the name is drawn
    // over it from 18.05 down. A strip of 0.6 is left for the label; in the reverse order the grey
    // box would cover the name.
    for (int c = 0; c < 4; ++c) {
        v::StampaBold = true;
        casella(x[c], 17.45f, x[c + 1], 23.5f, etichette[c], 10, argento, 1, true);
        v::StampaBold = false;
        casella(c == 0 ? 0.0f : x[c], 18.05f, x[c + 1], 23.5f, persone[c], 10, v::clWhite, 1, true);
    }
    rettangolo(0, 17.45f, 17.5f, 23.5f, argento, 0);
    v::Rtf_Dis_Rettangolo(1.2f, 1.6f, 17.5f, 15.2f, 0.05f, 0, 0, 0, 0);
    v::Rtf_CancellaTab();
    // The boxes are already written when an interruption is looked for; the picture and the page
    // breaks are then left out. The tab has been removed before this test, so both ways out leave
    // none behind.
    if (RelazioneInterrotta())
        return;
    // Tested here as well as in ImmagineStrutturaFrontespizio, because the nine blank lines and
    // the blanks serve to place the picture and would otherwise be printed without one.
    if (ImpostazioniRelazione.ImmagineStruttura) {
        ImpostaCarattereTesto();
        RigaVuota(9);
        v::Stampa3("           ");
        ImmagineStrutturaFrontespizio(m);
    }
    v::StampaSaltoPagina();
    v::StampaSaltoPagina();
}

} // namespace

// An external word processor gets the drawn page; the internal editor gets a page of bordered
// paragraphs and a table. In that page the frame is made of rows: adjoining rows repeat the left
// and right borders, and a top or bottom border is switched on where a box begins or ends. A row
// added in between must carry the same side borders.
void StampaFrontespizio(const TInputMovra& m, int)
{
    if (!RelazioneSuEditorInterno()) {
        FrontespizioDisegnato(m);
        return;
    }
    const auto& in = m.DatiGenModello.StrutturaDatiGenerali.Intestazione;
    v::StampaBold = false;
    v::StampaAlign = 0;
    v::StampaCharSize = 18;
    // Label and value make one line: Stampa3 leaves it open and RigaCornice closes it, which is
    // why both pass the same shading and borders.
    v::Stampa3(" COMUNE\t", argento, 2, true, false, true, true);
    RigaCornice(14, ": " + in.Comune, argento, true, false, true, true);
    v::StampaCharSize = 18;
    v::Stampa3(" PROVINCIA\t", argento, 2, false, true, true, true);
    RigaCornice(14, ": " + in.Provincia, argento, false, true, true, true);
    RigaCornice(6, "", argento, false, true, true, true);
    v::StampaAlign = 2;
    // Opens the white box with its top border; the rows after it pass neither top nor bottom until
    // the subject row draws the next top line.
    RigaCornice(20, TitoloRelazione, v::clWhite, true, false, true, true);
    RigaCornice(12, RigaTipoProgetto(m, true), v::clWhite, false, false, true, true);
    RigaCornice(12, "", argento, false, false, true, true);
    const std::string data = DataFrontespizio(in.Data, std::time(nullptr));
    RigaCornice(12, v::Rtf_B1 + "Archivio: " + NomeArchRel + " - Data: " + data + v::Rtf_B0, v::clWhite, false,
                false, true, true, true);
    RigaCornice(12, "", argento, false, false, true, true);
    v::StampaCharSize = 10;
    ImmagineStrutturaFrontespizio(m);
    RigaCornice(10, "", v::clWhite, false, false, true, true);
    v::StampaAlign = 3;
    RigaCornice(12, v::Rtf_B1 + " Oggetto: " + TestoOggetto(m, 70, 4) + v::Rtf_B0, argento, true, false, true, true, true);
    for (int i = 0; i < 3; ++i)
        RigaCornice(12, v::Rtf_B1 + " " + v::Rtf_B0, argento, false, false, true, true, true);
    v::StampaAlign = 0;
    v::StampaCharSize = 10;
    // The column arrays are shared with the other tables of the report, so the four entries used
    // by this table are set anew before Rtf_ApriTabella. Four equal widths of 2500 make 10000 in
    // all.
    for (int c = 0; c < 4; ++c) {
        LarghezzeColonne[static_cast<std::size_t>(c)] = 2500;
        AllineamentiColonne[static_cast<std::size_t>(c)] = 0;
        FlagColonne[static_cast<std::size_t>(c)] = false;
    }
    v::Rtf_ApriTabella(true, 1, 4, LarghezzeColonne, AllineamentiColonne, FlagColonne, "Times New Roman");
    TestiCelle[0] = " Committente:";
    TestiCelle[1] = " Progettista:";
    TestiCelle[2] = " Progettista Strutturale:";
    TestiCelle[3] = " Direttore dei Lavori:";
    v::Rtf_RigaTabella(TestiCelle, true, argento);
    TestiCelle[0] = " " + in.Committente;
    TestiCelle[1] = " " + in.Progettista;
    TestiCelle[2] = " " + in.ProgettistaStrutture;
    TestiCelle[3] = " " + in.QualificaDirettoreLavori + " " + in.DirettoreLavori;
    v::Rtf_RigaTabella(TestiCelle, false);
    // The labels are row 0 and the names row 1; 13 blank rows take 2 to 14. The merge below runs
    // from 1 to 14 and depends on this count. The cells are overwritten first, since TestiCelle
    // still holds the names and would print them again.
    for (int r = 0; r < 13; ++r) {
        for (int c = 0; c < 4; ++c)
            TestiCelle[static_cast<std::size_t>(c)] = " ";
        v::Rtf_RigaTabella(TestiCelle, false);
    }
    // Each person gets one tall cell.
    for (int c = 0; c < 4; ++c)
        v::Rtf_UnisciCelle(0, c, 1, 14);
    v::Rtf_ChiudiTabella();
    ImpostaCarattereTesto();
    RigaVuota(4);
    v::StampaSaltoPagina();
}

void StampaCapitoloIntroduzione()
{
    StampaIntestazione(1, " Introduzione");
    v::StampaBold = false;
}

void StampaCapitoloPremessa()
{
    // Level 2 in the chapter-title style.
    v::IncrementaParagrafo(2);
    // The level 2 counter is advanced before the index is generated, so the title carries the
    // number of this paragraph and not the one before. The text starts with a blank to part it
    // from that number.
    StampaTitoloCapitolo(v::GeneraIndiceParagrafo() + " Premessa");
    v::StampaBold = false;
}

void StampaCenniCasaProduttrice()
{
    StampaIntestazione(3, " Cenni sulla casa produttrice del software");
    v::StampaBold = false;
    v::StampaAlign = 3;
    v::StampaCr3("La presente relazione illustra i criteri di progettazione, la geometria e la meccanica della struttura "
                 "descritta nel relativo paragrafo, nonché i risultati dei calcoli strutturali ottenuti con l’ausilio "
                 "dell’elaboratore elettronico mediante il programma \"Movra\", prodotto e distribuito da Brivon.");
    v::StampaCr3("\"Movra\" è un programma realizzato per la progettazione e la verifica di edifici tridimensionali "
                 "multipiano ed industriali con elementi strutturali in cemento armato, acciaio, legno (massiccio o "
                 "lamellare) o muratura.");
    v::StampaCr3("Movra articola le operazioni di progetto secondo tre fasi distinte:");
    v::StampaGenCr3("\t1) " + v::Rtf_B1 + "preprocessore" + v::Rtf_B0 +
                    ": fase di Input dove viene definita e modellata interamente la struttura;");
    v::StampaGenCr3("\t2) " + v::Rtf_B1 + "solutore" + v::Rtf_B0 +
                    ": fase di elaborazione della struttura tramite un solutore agli elementi finiti;");
    v::StampaGenCr3("\t3) " + v::Rtf_B1 + "post-processore" + v::Rtf_B0 +
                    ": fase di verifica degli elementi, creazione degli elaborati grafici e della relazione di calcolo.");
    RigaVuota(2);
}

void StampaDescrizioneOpera(const TInputMovra& m)
{
    const auto& in = m.DatiGenModello.StrutturaDatiGenerali.Intestazione;
    StampaIntestazione(3, " Descrizione dell’Opera da calcolare");
    v::StampaBold = false;
    v::StampaAlign = 0;
    v::StampaCr3("Comune\t\t\t: " + in.Comune);
    RigaVuota();
    v::StampaCr3("PROVINCIA\t\t: " + in.Provincia);
    RigaVuota();
    std::vector<std::string> pezzi;
    // The pieces are wanted one by one here, to print the first beside the label and the others
    // below it; the joined string that is returned is ignored.
    TestoOggetto(m, 66, 8, &pezzi);
    // With no subject typed the vector is empty and front() may not be called; the label is then
    // printed alone.
    v::StampaCr3("Oggetto\t\t\t: " + (pezzi.empty() ? std::string() : pezzi.front()));
    // Three tabs and two blanks set the following pieces under the first, as the colon and the
    // blank of the label take the same two places.
    for (std::size_t i = 1; i < pezzi.size(); ++i)
        if (!pezzi[i].empty())
            v::StampaCr3("\t\t\t  " + pezzi[i]);
    RigaVuota(2);
    // The model keeps names and qualifications; address, city and telephone
    // lines stay empty until it keeps them.
    auto persona = [](const std::string& etichetta, const std::string& nome) {
        v::StampaCr3(etichetta + nome);
        v::StampaCr3("Indirizzo\t\t: ");
        v::StampaCr3("Città\t\t\t: ");
        v::StampaCr3("PROVINCIA\t\t: ");
        v::StampaCr3("Telefono\t\t: ");
        RigaVuota();
    };
    persona("Committente\t\t: ", in.Committente);
    persona("Progettista\t\t: ", in.Progettista);
    persona("Progettista Strutturale\t: ", in.ProgettistaStrutture);
    persona("Direttore dei Lavori\t: ", in.QualificaDirettoreLavori + " " + in.DirettoreLavori);
    v::StampaCr3("Nome File\t\t: " + NomeArchRel);
    RigaVuota(2);
}

// Lists the standards by code: the UNI EN Eurocodes on one side, the laws, decree, circular and
// C.N.R. norm on the other. The type of work then decides what is added: three Eurocodes for a new
// design under a decree, UNI EN 1998-3 for an existing building under the Eurocodes.
void StampaRiferimentiLegislativi(const TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const vantor::TNormativa codice = d.Codici.Normativa;
    StampaIntestazione(2, " Riferimenti Legislativi.");
    v::StampaBold = false;
    RigaVuota();
    v::StampaCr3("Tutte le operazioni illustrate nel proseguo, relative all’analisi della struttura ed alle verifiche sugli "
                 "elementi sono state effettuate in piena conformità alle seguenti norme:");
    RigaVuota();
    // vuota is false for an entry that closes a list, because the blank lines that follow come
    // from the code after it.
    auto voce = [](const std::string& titolo, const std::string& descrizione, bool vuota = true) {
        v::StampaGenCr3(v::Rtf_B1 + titolo + v::Rtf_B0);
        v::StampaCr3(descrizione);
        if (vuota)
            RigaVuota();
    };
    // The Eurocodes in their European norms as Italy adopted them (UNI EN);
    // the prestandards (ENV) and the 2003 and 2005 ordinances are no code a
    // design under them follows.
    if (codice != vantor::TNormativa::DM2008 && codice != vantor::TNormativa::DM2018) {
        voce("UNI EN 1990: 2006 - Eurocodice:", "\"Criteri generali di progettazione strutturale.\"");
        voce("UNI EN 1992-1-1: 2005 - Eurocodice 2:",
             "\"Progettazione delle strutture di calcestruzzo - Parte 1-1: Regole generali e regole per gli edifici\"");
        voce("UNI EN 1993-1-1: 2005 - Eurocodice 3:",
             "\"Progettazione delle strutture di acciaio - Parte 1-1: Regole generali e regole per gli edifici\"");
        voce("UNI EN 1995-1-1: 2005 - Eurocodice 5:",
             "\"Progettazione delle strutture di legno - Parte 1-1: Regole generali - Regole comuni e regole per gli "
             "edifici\"");
        voce("UNI EN 1998-1: 2005 - Eurocodice 8:",
             "\"Progettazione delle strutture per la resistenza sismica - Parte 1: Regole generali, azioni sismiche e "
             "regole per gli edifici\"");
        voce("UNI EN 1998-5: 2005 - Eurocodice 8:",
             "\"Progettazione delle strutture per la resistenza sismica - Parte 5: Fondazioni, strutture di "
             "contenimento ed aspetti geotecnici\"");
        // Without its own blank line: a new design goes on to the two closing ones, and an
        // existing building gets a single one before UNI EN 1998-3.
        voce("UNI EN 1997-1: 2005 - Eurocodice 7:", "\"Progettazione geotecnica - Parte 1: Regole generali\"", false);
    } else {
        // The Technical Standards and their instructions, under the laws
        // they are issued by; the Eurocodes as the documents the Standards
        // admit for what they do not say (§12 of D.M. 2008 and D.M. 2018).
        voce("Legge 5 novembre 1971, n. 1086:",
             "\"Norme per la disciplina delle opere di conglomerato cementizio armato, normale e precompresso ed a "
             "struttura metallica.\"");
        voce("Legge 2 febbraio 1974, n. 64:",
             "\"Provvedimenti per le costruzioni con particolari prescrizioni per le zone sismiche.\"");
        voce(codice == vantor::TNormativa::DM2008 ? "D.M. 14/01/2008:" : "D.M. 17/01/2018:", "\"Norme tecniche per le costruzioni.\"");
        if (codice == vantor::TNormativa::DM2008)
            voce("Circolare 617 del 02/02/2009:",
                 "\"Istruzioni per l’applicazione delle «Nuove norme tecniche per le costruzioni» di cui al decreto "
                 "ministeriale 14 gennaio 2008.\", ai sensi della Circolare del 20/03/2018 del Servizio Tecnico Centrale "
                 "- Consiglio Superiore dei Lavori Pubblici “Prima applicazione del D.M. 17.01.2018, riportante "
                 "l’aggiornamento delle Norme Tecniche delle Costruzioni, alle procedure autorizzative e di "
                 "qualificazione del Servizio Tecnico Centrale”.");
        else
            voce("Circolare CSLLPP n. 7 del 21/01/2019:",
                 "\"Istruzioni per l’applicazione dell’aggiornamento delle «Norme tecniche per le costruzioni» di cui al "
                 "decreto ministeriale 17 gennaio 2018.\"");
        voce("Norme C.N.R. 10024:", "\" Analisi delle strutture mediante calcolatore elettronico: impostazione e "
                                    "redazione delle relazioni di calcolo.\"");
        // Under a decree the Eurocodes are listed for new designs; for the other types of work the
        // list ends with the C.N.R. norm.
        if (d.Codici.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Progetto) {
            voce("UNI EN 1992-1-1: 2005 - Eurocodice 2:", "\"Progettazione delle strutture di calcestruzzo - Parte 1-1: "
                                                         "Regole generali e regole per gli edifici\"");
            voce("UNI EN 1993-1-1: 2005 - Eurocodice 3:", "\"Progettazione delle strutture di acciaio - Parte 1-1: "
                                                         "Regole generali e regole per gli edifici\"");
            voce("UNI EN 1998-1: 2005 - Eurocodice 8:", "\"Progettazione delle strutture per la resistenza sismica - "
                                                       "Parte 1: Regole generali, azioni sismiche e regole per gli "
                                                       "edifici\"");
        }
    }
    if (d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto && codice == vantor::TNormativa::Eurocodici) {
        RigaVuota();
        voce("UNI EN 1998-3: 2005 - Eurocodice 8:", "\"Progettazione delle strutture per la resistenza sismica - Parte 3: "
                                                    "Valutazione e adeguamento degli edifici\"",
             false);
    }
    RigaVuota(2);
}

void StampaConvenzioniUnitaMisura(const TInputMovra& m)
{
    const bool dm2018 = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa == v::TNormativa::DM2018;
    StampaIntestazione(2, " Convenzioni,Unità di misura e simboli adottati.");
    v::StampaBold = false;
    v::StampaCr3("Nei calcoli sono state utilizzate le seguenti unità:");
    RigaVuota();
    for (const char* r : {"- distanze\t\t\t: cm", "- forze, tagli, e sforzi normali\t: daN", "- coppie e momenti flettenti\t: daNm",
                          "- carichi sulle aste\t\t: daN/m", "- carichi su superfici\t\t: daN/m²",
                          "- peso specifico\t\t\t: daN/m³", "- tensioni e resistenze\t\t: daN/cm²", "- temperatura\t\t\t: °C"})
        v::StampaCr3(r);
    RigaVuota();
    v::StampaCr3("I simboli adottati hanno il seguente significato:");
    RigaVuota();
    // Short names for the control words: S and T enter and leave the Symbol font, P1 and P0 open
    // and close a subscript. They must be used in pairs, or the rest of the line keeps the font or
    // the subscript.
    const std::string S = v::Rtf_Fs, T = v::Rtf_Ft, P1 = v::Rtf_P1, P0 = v::Rtf_P0;
    auto sim = [](const std::string& simbolo, const std::string& testo) { v::StampaGenCr3(simbolo + "\t" + testo); };
    sim("q", dm2018 ? ": fattore di comportamento ;" : ": fattore di struttura ;");
    sim("Rck", ": Resistenza caratteristica cubica a compressione del calcestruzzo;");
    sim("fck", ": Resistenza caratteristica cilindrica a compressione del calcestruzzo;");
    sim("Ec", ": Modulo elastico secante del calcestruzzo;");
    sim("Ect", ": Modulo elastico a trazione del calcestruzzo");
    sim("fcd", ": Resistenza di calcolo del calcestruzzo;");
    sim("fctk,0.05", ": Resistenza caratteristica a trazione;");
    // In the Symbol font the Latin letter stands for a Greek one: n prints as ν, a as α, and
    // further down G as Γ and s as σ.
    sim(S + "n" + T, ": Coefficiente di Poisson;");
    sim(S + "a" + T + "t", ": Coefficiente di dilatazione termica;");
    sim("ps", ": peso specifico;");
    sim("fyk", ": Resistenza caratteristica di snervamento dell’acciaio;");
    sim("ftk", ": Resistenza caratteristica di rottura dell’acciaio;");
    sim("fd", ": resistenza di calcolo dell’acciaio;");
    sim("A", ": Superficie della sezione trasversale;");
    sim("Jx", ": Momento di inerzia rispetto all’asse X;");
    sim("Jy", ": Momento di inerzia rispetto all’asse Y;");
    sim("Jxy", ": Momento di inerzia centrifugo rispetto agli assi X ed Y;");
    sim("Jt", ": Fattore torsionale;");
    sim("N", ": sforzo normale;");
    sim("M" + P1 + "T" + P0, ": Momento Torcente;");
    sim("M" + P1 + "XZ" + P0, ": Momento Flettente X-Z;");
    sim("T" + P1 + "XZ" + P0, ": Taglio X-Z;");
    sim("M" + P1 + "XY" + P0, ": Momento Flettente X-Y;");
    sim("T" + P1 + "XY" + P0, ": Taglio X-Y;");
    sim("f", ": Frequenza del modo i-esimo;");
    sim("T", ": Periodo del modo i-esimo;");
    for (const char* dir : {"x", "y", "z"})
        sim(S + "G" + T + P1 + dir + P0, std::string(": Fattore di partecipazione del modo i-esimo in direzione ") + dir + ";");
    sim("N" + P1 + "Sd" + P0, ": Sforzo Normale sollecitante di calcolo;");
    sim("M" + P1 + "SdXZ" + P0, ": Momento Flettente X-Z sollecitante di calcolo;");
    sim("M" + P1 + "SdXY" + P0, ": Momento Flettente X-Y sollecitante di calcolo;");
    sim("Mt" + P1 + "S" + P0, ": Momento Torcente sollecitante di calcolo;");
    sim("V" + P1 + "SdXZ" + P0, ": Taglio X-Z sollecitante di calcolo;");
    sim("V" + P1 + "SdXY" + P0, ": Taglio X-Y sollecitante di calcolo;");
    sim("N" + P1 + "Rd" + P0, ": Sforzo Normale resistente di calcolo;");
    sim("M" + P1 + "RdXZ" + P0, ": Momento Flettente X-Z resistente di calcolo;");
    sim("M" + P1 + "RdXY" + P0, ": Momento Flettente X-Y resistente di calcolo;");
    sim("Mt" + P1 + "R" + P0, ": Momento Torcente resistente di calcolo;");
    sim("V" + P1 + "RdXZ" + P0, ": Taglio X-Z resistente di calcolo;");
    sim("V" + P1 + "RdXY" + P0, ": Taglio X-Y resistente di calcolo;");
    sim(S + "s" + T + P1 + "c" + P0, ": Tensioni del calcestruzzo;");
    sim(S + "s" + T + P1 + "s" + P0, ": Tensioni delle armature;");
    sim(S + "s" + T + P1 + "c,lim" + P0, ": Tensioni limite del calcestruzzo;");
    sim(S + "s" + T + P1 + "s,lim" + P0, ": Tensioni limite dell’acciaio;");
    sim("f/l", ": rapporto freccia/lunghezza;");
    sim("f" + P1 + "lim" + P0, ": valore limite del rapporto freccia/lunghezza;");
    RigaVuota(2);
}

void StampaTitoloDescrizioneModello()
{
    StampaIntestazione(1, " Descrizione del Modello.");
    v::StampaBold = false;
}

// Hands the text on the finite element method to a callback, piece by piece in reading order, with
// the part each piece plays; the layout is left to the caller. The callback runs during the
// function and must not be empty, as calling an empty std::function throws std::bad_function_call.
void TestoMetodoElementiFiniti(const std::function<void(TParteTestoMetodo, const std::string&)>& testo,
                               bool carichiDistribuiti)
{
    auto giust = [&testo](const std::string& t) { testo(TParteTestoMetodo::Testo, t); };
    auto titolo = [&testo](const std::string& t) { testo(TParteTestoMetodo::Titolo, t); };
    // A Voce is followed at once by its DescrizioneVoce, so a callback may treat the two as a
    // pair.
    auto voce = [&testo](const std::string& etichetta, const std::string& t) {
        testo(TParteTestoMetodo::Voce, etichetta);
        testo(TParteTestoMetodo::DescrizioneVoce, t);
    };
    giust("La struttura è stata analizzata con il metodo degli elementi finiti, nell’ipotesi di comportamento elastico "
          "lineare. Il metodo sostituisce al modello continuo un modello discreto equivalente, approssimando il campo "
          "degli spostamenti con funzioni polinomiali definite su regioni (gli elementi) che interpolano gli spostamenti "
          "di punti discreti (i nodi). Gli elementi utilizzabili sono descritti nel seguito. Dove solette continue "
          "irrigidiscono l’intero piano, il modello può assumere impalcati rigidi, realizzati con relazioni cinematiche "
          "tra i gradi di libertà dei nodi del piano. Il metodo di calcolo, le combinazioni di carico e le procedure di "
          "verifica sono descritti più avanti.");
    titolo("Riferimento globale e locale.");
    giust("Tutti gli elementi sono riferiti ad un unico sistema di assi cartesiani destrorso detto \"globale\"; ogni "
          "elemento ha inoltre un proprio sistema \"locale\" nel quale se ne calcola la rigidezza; i due sistemi sono "
          "legati da una matrice di rotazione.");
    titolo("Modellazione geometrica della struttura.");
    giust("La discretizzazione della struttura utilizza i seguenti elementi:");
    voce("- Nodi", "definiti da tre coordinate, con tre gradi di libertà traslazionali e tre rotazionali; sono posti "
                   "agli estremi degli elementi e in ogni punto di discontinuità.");
    voce("- Vincoli e Molle", "gradi di libertà impediti o molle di rigidezza finita; un vincolo elimina la variabile "
                              "corrispondente.");
    voce("- Vincoli interni", "estremi delle aste collegati rigidamente, con le tre rotazioni attorno agli assi locali "
                              "svincolabili.");
    voce("- Aste", "elementi rettilinei a due nodi con rigidezza assiale, flessionale e a taglio secondo la teoria di "
                   "Eulero-Bernoulli, a sezione costante.");
    voce("- Asta su suolo elastico", "come le aste, poggiate su un suolo alla Winkler che reagisce a traslazioni e "
                                     "rotazioni; modellano le travi di fondazione.");
    voce("- Lastra-Piastra", "elementi a tre o quattro nodi secondo la teoria di Mindlin-Reissner, senza rigidezza "
                             "rotazionale nel piano, con accoppiamento flessionale e membranale.");
    voce("- Forze e coppie concentrate", "tutti i carichi sono trasferiti ai nodi; peso proprio e pannelli di carico "
                                         "automaticamente; forze nodali lungo gli assi globali e coppie attorno ad "
                                         "essi, in entrambi i versi.");
    if (carichiDistribuiti)
        voce("- Carichi distribuiti", "carichi trapezoidali e torcenti sulle aste in assi globali o locali; "
                                      "pressione uniforme su piastre e pareti.");
    voce("- Pannelli di carico", "solai, balconi e scale trasformati in carichi trapezoidali e torcenti sulle aste.");
    voce("- Sezioni", "proprietà geometriche ed elastiche, moduli plastici per l’acciaio, materiale.");
    titolo("Materiali.");
    giust("I materiali sono omogenei ed isotropi, definiti da peso specifico, modulo elastico, coefficiente di Poisson, "
          "coefficiente di dilatazione termica e dalle caratteristiche meccaniche usate nelle verifiche.");
    titolo("Matrici di calcolo della struttura.");
    voce("- Matrice di rigidezza", "le matrici degli elementi in assi locali sono ruotate negli assi globali e "
                                   "assemblate.");
    voce("- Matrice delle masse", "assemblata allo stesso modo, di tipo \"consistente\", con la quota delle masse dei "
                                  "carichi variabili aggiunta alle masse permanenti come prescritto dalla norma.");
}

void StampaModelloCalcolo()
{
    StampaIntestazione(2, " Modello assunto per il calcolo.");
    v::StampaBold = false;
    TestoMetodoElementiFiniti([](TParteTestoMetodo parte, const std::string& t) {
        switch (parte) {
        case TParteTestoMetodo::Testo:
        case TParteTestoMetodo::DescrizioneVoce: StampaRigaFormattata(t, false, 3); break;
        case TParteTestoMetodo::Titolo:
            // The blank line goes before the title, and bold is taken off after it so that the
            // next part starts in plain type.
            RigaVuota();
            StampaRigaFormattata(t, true, 3);
            v::StampaBold = false;
            break;
        case TParteTestoMetodo::Voce: StampaRigaFormattata(t, false, 3, true); break;
        }
    });
    RigaVuota(2);
}

// Runs in a fixed order: heading and text by type of work, title of the analysis, equation solved,
// load conditions, then the seismic parts, the modes and the buckling section. The blocks after
// the heading depend on four flags taken from the model (sisma, verticale, dinH, dinV) and on the
// results behind DatiSefRelazione; the mode tables are left out when there are no results.
void StampaTipoCalcolo(const TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const int intervento = static_cast<int>(d.Codici.TipoIntervento);
    // A number outside 0 to 3 prints no heading, but the analysis below is still described.
    switch (intervento) {
    case 0: StampaIntestazione(2, " Tipo di calcolo."); break;
    case 1:
        StampaIntestazione(2, " Tipo di calcolo PGA.");
        v::StampaCr3("Il calcolo del valore della PGA per i vari stati limite viene condotto iterativamente secondo le "
                     "seguenti fasi:");
        v::StampaGenCr3("\t1.\tCalcolo sollecitazioni e spostamenti di carichi verticali;");
        v::StampaGenCr3("\t2.\tCalcolo sollecitazioni e spostamenti delle azioni sismiche con spettro unitario");
        v::StampaGenCr3("\t3.\tCalcolo condizioni di carico utilizzando il valore dello spettro relativo all’ag di tentativo;");
        v::StampaGenCr3("\t4.\tVerifica degli elementi strutturali utilizzando i risultati del punto 3 (SLV);");
        v::StampaGenCr3("\t5.\tVerifica degli spostamenti relativi utilizzando i risultati del punto 3 (SLD);");
        v::StampaGenCr3("\t6.\tIdentificazione della PGA e degli indicatori di rischio per i vari stati limite.");
        RigaVuota();
        v::StampaCr3("Per la struttura in esame verranno utilizzati i seguenti tipi di analisi.");
        RigaVuota();
        break;
    case 2:
        StampaIntestazione(2, " Tipo di calcolo.");
        v::StampaCr3("Il calcolo è stato effettuato secondo il livello di sicurezza relativo alle nuove costruzione, "
                     "secondo la categoria di intervento di “adeguamento”.");
        RigaVuota();
        break;
    case 3:
        StampaIntestazione(2, " Tipo di calcolo.");
        v::StampaCr3("Il calcolo del moltiplicatore dei carichi statici è stato effettuato per le seguenti condizioni "
                     "di carico:");
        RigaVuota();
        v::StampaCr3("Per la struttura in esame verranno utilizzati i seguenti tipi di analisi.");
        RigaVuota();
        break;
    default: break;
    }
    v::StampaBold = false;
    // Seismic action needs both a zone above 0 and EscludiSismico at 0; if either fails, the
    // seismic title, torsion, modal text and mode tables are all left out.
    const bool sisma = d.Sito.ZonaSismica > 0 && d.Opzioni.EscludiSismico == 0;
    const bool verticale = d.Sito.ComponenteVerticale != 0;
    const bool dinH = d.Codici.TipoAnalisiOriz == nubrel::TTipoAnalisi::Dinamica;
    const bool dinV = d.Codici.TipoAnalisiVert == nubrel::TTipoAnalisi::Dinamica;
    std::string titolo;
    // The vertical analysis is named within the seismic branch alone. With dinH and verticale true
    // and dinV false the title reads "ANALISI ORIZZONTALE DINAMICA LINEARE - ANALISI VERTICALE
    // STATICA LINEARE".
    if (sisma) {
        titolo = dinH ? "ANALISI ORIZZONTALE DINAMICA LINEARE" : "ANALISI ORIZZONTALE STATICA LINEARE";
        if (verticale)
            titolo += dinV ? " - ANALISI VERTICALE DINAMICA LINEARE" : " - ANALISI VERTICALE STATICA LINEARE";
    } else {
        titolo = "ANALISI STATICA LINEARE";
    }
    v::StampaGenCr3(v::Rtf_B1 + titolo + v::Rtf_B0);
    v::StampaBold = false;
    RigaVuota();
    const std::string S1 = v::Rtf_S1, S0 = v::Rtf_S0, A1 = v::Rtf_A1, A0 = v::Rtf_A0;
    StampaRigaFormattata("La struttura è risolta come un sistema lineare di dimensione pari al numero dei suoi gradi di "
                         "libertà:",
                         false, 3);
    // The formula is centred and the alignment put back to justified for the explanation after it.
    // A1 and A0 raise the -1, so it reads as u = [K]⁻¹ F.
    v::StampaAlign = 2;
    v::StampaGenCr3(S1 + "u" + S0 + " = [" + S1 + "K" + S0 + "]" + A1 + "-1" + A0 + " " + S1 + "F" + S0);
    v::StampaAlign = 3;
    v::StampaGenCr3("dove " + S1 + "F" + S0 + " è il vettore dei carichi nodali, " + S1 + "u" + S0 +
                    " il vettore degli spostamenti nodali e [" + S1 + "K" + S0 + "] la matrice di rigidezza globale.");
    v::StampaCr3("Tale analisi è stata ripetuta per tutte le condizioni presenti sulla struttura, identificati dai "
                 "vettori dei carichi relativi a:");
    for (const char* r : {"\t- carichi permanenti;", "\t- carichi d’esercizio;", "\t- delta termico;", "\t- carichi utente;"})
        v::StampaCr3(r);
    if (sisma) {
        v::StampaCr3("\t- torsioni accidentali;");
        RigaVuota();
        StampaTorsioniERigidezze(m);
        // The results are tested before they are followed, as there may be none. The static
        // equivalent part is chosen by TipoAnalisiH of those results, not by the dinH of the
        // model.
        if (DatiSefRelazione() && DatiSefRelazione()->TipoAnalisiH == 1)
            StampaAnalisiStaticaEquivalente(m);
    }
    if (sisma && dinH) {
        StampaRigaFormattata("L’analisi sismica nella componente orizzontale è basata sulla teoria ed i concetti propri "
                             "dell’analisi modale: i modi di vibrare sono ottenuti dal problema agli autovalori "
                             "generalizzato, per ogni direzione del sisma vengono scelti i modi efficaci al "
                             "raggiungimento del valore imposto dalla normativa (85%) e gli effetti modali sono combinati "
                             "con la combinazione quadratica completa (CQC).",
                             false, 3);
        RigaVuota();
    }
    if (sisma) {
        StampaNotaTorsioneAccidentale(m);
        RigaVuota(2);
    }
    // The modes are printed also when the horizontal analysis is static but the vertical one is
    // dynamic. Without results the sentence and both tables are left out together.
    if (sisma && (dinH || (verticale && dinV)) && DatiSefRelazione()) {
        v::StampaCr3("I modi di vibrare del calcolo in oggetto sono i seguenti:");
        RigaVuota();
        StampaTabellaModiVibrare(m, 0);
        StampaTabellaModiVibrare(m, 1);
    }
    // The buckling section, when the calculation has one (not for an assessment).
    if (intervento == 0 && BucklingDisponibile())
        StampaAnalisiBucklingLineare();
}

namespace {

// Pedice, Apice and Simbolo close what they open, so the pieces can be joined in any order without
// the format running on.
std::string Pedice(const std::string& t) { return v::Rtf_P1 + t + v::Rtf_P0; }
std::string Apice(const std::string& t) { return v::Rtf_A1 + t + v::Rtf_A0; }
// A letter of the Symbol font (Greek letters and signs).
std::string Simbolo(const std::string& lettera) { return v::Rtf_Fs + lettera + v::Rtf_Ft; }
void Giustificata(const std::string& t) { StampaRigaFormattata(t, false, 3); }
// A centred formula line (control words allowed); justified again after it.
void FormulaCentrata(const std::string& t)
{
    v::StampaAlign = 2;
    v::StampaGenCr3(t);
    v::StampaAlign = 3;
}

} // namespace

void StampaTeoriaCurvaCapacita(const TInputMovra& m)
{
    StampaTeoriaCurvaCapacita(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
}

// Prints the theory of the capacity curve: the demand formula, its symbols, then the equivalent
// bilinear curve. The code changes the reference for TC alone.
void StampaTeoriaCurvaCapacita(vantor::TNormativa normativa)
{
    // Letters of the Symbol font: F is Φ, p is π, S is Σ, Ö (code D6) is √ and ³ (code B3) is ≥.
    // The sign < is the same in the text font, so lt is a plain string.
    const std::string F = Simbolo("F"), p = Simbolo("p"), S = Simbolo("S"), radq = Simbolo("Ö"), geq = Simbolo("³"),
                      lt = "<";
    const std::string dmax = "d" + Apice("*") + Pedice("max");
    const std::string Tst = "T" + Apice("*"), TC = "T" + Pedice("C"), qst = "q" + Apice("*");
    Giustificata("Il risultato dell’analisi è la curva di capacità della struttura, che riporta lo spostamento del punto "
                 "di controllo al livello della copertura in funzione del taglio alla base: da essa si legge la "
                 "capacità di spostamento della struttura.");
    RigaVuota();
    Giustificata("La verifica globale è soddisfatta quando la capacità di spostamento supera la domanda di "
                 "spostamento, data da:");
    // The two lines split the periods at TC and meet there: for T* = TC the second becomes (SDe /
    // q*) · q* = SDe. With SDe = 2, q* = 3, TC = 0.5 and T* = 0.25 the second gives 2 / 3 · (1 + 2
    // · 2) = 3.33, above the elastic 2.
    StampaRigaRtfTabulata("\t" + dmax + " = S" + Pedice("De") + "(" + Tst + ")\t\tper " + Tst + " " + geq + " " + TC);
    StampaRigaRtfTabulata("\t" + dmax + " = (S" + Pedice("De") + "(" + Tst + ") / " + qst + ") · [1 + (" + qst + " - 1) · " +
                          TC + " / " + Tst + "]\tper " + Tst + " " + lt + " " + TC);
    RigaVuota();
    Giustificata("dove:");
    StampaRigaRtfTabulata("\t" + Tst + " = 2" + p + " " + radq + "(m" + Apice("*") + " / k" + Apice("*") +
                          ")\t: periodo del sistema equivalente ad un grado di libertà;");
    const bool dm2008 = normativa == vantor::TNormativa::DM2008;
    // Table number and decree change together: 3.2.VII for DM2008, 3.2.VI for the other codes.
    StampaRigaRtfTabulata("\t" + TC + "\t: " +
                          (dm2008 ? std::string("riportato nella tabella 3.2.VII del punto 3.2.3.2.2 del D.M. 14/01/2008.")
                                  : std::string("riportato nella tabella 3.2.VI del punto 3.2.3.2.2 del D.M. 17/01/2018.")));
    StampaRigaRtfTabulata("\tm" + Apice("*") + " = " + S + " m" + Pedice("i") + " " + F + Pedice("i") +
                          "\t: massa partecipante del sistema equivalente;");
    StampaRigaRtfTabulata("\tk" + Apice("*") + "\t: rigidezza secante del sistema equivalente;");
    StampaRigaRtfTabulata("\t" + qst + " = S" + Pedice("e") + "(" + Tst + ") m" + Apice("*") + " / F" + Apice("*") +
                          Pedice("y") + "\t: rapporto tra la forza di risposta elastica e la forza di snervamento;");
    StampaRigaRtfTabulata("\tS" + Pedice("De") + ", S" + Pedice("e") +
                          "\t: spettri elastici di spostamento e di accelerazione al periodo " + Tst + ";");
    StampaRigaRtfTabulata("\tm" + Pedice("i") + "\t: massa dell’impalcato i-esimo;");
    StampaRigaRtfTabulata("\t" + F + Pedice("i") +
                          "\t: componente del primo modo, normalizzato ad uno al punto di controllo, all’impalcato i-esimo.");
    RigaVuota();
    // Force and displacement are divided by the same Γ, so the slope of the curve does not change:
    // with Γ = 1.25, 1000 over 10 becomes 800 over 8, still 100.
    Giustificata("La curva di capacità del sistema equivalente (taglio alla base F" + Apice("*") + " = F" + Pedice("b") +
                 " / " + Simbolo("G") + ", spostamento d" + Apice("*") + " = d" + Pedice("c") + " / " + Simbolo("G") +
                 ", con " + Simbolo("G") + " fattore di partecipazione) è sostituita da una bilineare equivalente, "
                 "con il tratto elastico passante per il punto della curva al 60% del taglio massimo e il tratto "
                 "plastico che conserva l’energia sottesa dalla curva fino allo spostamento ultimo.");
    RigaVuota(2);
}

// Nonlinear counterpart of StampaTipoCalcolo. The text is fixed, and the model serves for the code
// handed on to StampaTeoriaCurvaCapacita.
void StampaTipoCalcoloNonLineare(const TInputMovra& m)
{
    StampaIntestazione(2, " Tipo di calcolo. (ANALISI STATICA NON LINEARE)");
    v::StampaBold = false;
    StampaTestoFormattato("L’analisi statica non lineare consiste nell’applicare alla struttura i carichi gravitazionali "
                          "e, per la direzione considerata dell’azione sismica, un sistema di forze orizzontali "
                          "distribuite ad ogni livello della costruzione, proporzionali alle forze d’inerzia, alle quote "
                          "degli impalcati o alla forma dei modi di vibrare. Tali forze sono scalate in modo da far "
                          "crescere monotonamente, sia in verso positivo che negativo, lo spostamento orizzontale d" +
                              Pedice("c") + " del punto di controllo fino al raggiungimento delle condizioni di collasso "
                                            "locale o globale. Il punto di controllo coincide con il centro di massa "
                                            "dell’ultimo impalcato.",
                          false, 3);
    RigaVuota();
    Giustificata("Gli elementi trave sono modellati con plasticità concentrata alle loro estremità: al crescere dei "
                 "passi di carico si formano i meccanismi di rottura (flessione, schiacciamento, taglio), che "
                 "modificano la rigidezza degli elementi e ridistribuiscono le sollecitazioni sul resto della "
                 "struttura.");
    RigaVuota();
    Giustificata("Il sistema di equazioni non lineari è risolto ad ogni passo con il metodo iterativo di "
                 "Newton-Raphson.");
    RigaVuota();
    // Goes last: it explains the curve that the steps above produce and closes the chapter with
    // its own two blank lines.
    StampaTeoriaCurvaCapacita(m);
}

} // namespace report
