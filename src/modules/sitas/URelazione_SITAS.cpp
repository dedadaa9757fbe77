/*
 * Writes the regional technical annex for a structural model into an RTF document, section by
 * section, through the shared printing routines. ScriviAllegatoB opens the document, CreaAllegatoB
 * calls the section writers in the order of the form, and a guard closes it. Alignment and
 * character size are global settings that one section leaves to the next, and the material and
 * content flags under `report` are filled by scans that must run before the boxes reading them.
 * Values come from the model, the caller's data and result files named after the base path. The
 * readers of heights, masses and mechanisms give an empty result when the calculation is absent or
 * cannot be read, and the form then keeps dots or empty boxes.
 */
#include "modules/sitas/URelazione_SITAS.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/contract/URecordControlliStruttura.h"
#include "checks/global/UMeccanismiPGA.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Versione.h"
#include "platform/vantor/Strutture_Categorie.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UStatoRelazione.h"
#include "report/input/URelazione_Materiali.h"
#include "report/results/URelazione_Calcolo.h"

namespace sitas {

using namespace vantor;

namespace {

// "%f" of the program: two decimals, "." as separator.
std::string F(double v, int decimali = 2)
{
    char b[64];
    // The result is rounded to the given decimals, so 0.0049 with two decimals gives "0.00". The
    // largest float, which CoeffSicurezzaMinimoOvrum can return, takes 42 characters (39 digits,
    // the point and two decimals) and fits the buffer. The separator follows the C numeric locale,
    // so the point depends on that locale being the default one.
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

// Keeps at most n characters of s. A tab counts as one character, so the limits used for the
// heading lines include the label and its tabs: "COMMITTENTE" and three tabs use 14 of 44, which
// leaves 30 for the name.
std::string Taglia(std::string s, std::size_t n)
{
    // Cut by characters, not bytes, so that a UTF-8 letter is never split.
    std::size_t i = 0, c = 0;
    while (i < s.size() && c < n) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how long the character is: "è" is two bytes and its first, 0xC3,
        // lies below 0xE0, so i moves by 2 while c grows by 1.
        i += b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        ++c;
    }
    // When the last character's bytes are incomplete, i can step past the end. The test keeps
    // resize from lengthening the string with zero bytes in that case.
    if (i < s.size()) s.resize(i);
    return s;
}

void Vuota(int n = 1)
{
    // Zero or a negative count prints nothing.
    for (int i = 0; i < n; ++i) StampaCr("");
}

// Strings built by these three helpers carry RTF codes. The code here passes them to the StampaGen
// variants and to table rows, while plain text goes through Stampa and StampaCr; keep that split
// when a label gains or loses its styling.
std::string Sottolineato(const std::string& t) { return Rtf_S1 + t + Rtf_S0; }
std::string Grassetto(const std::string& t) { return Rtf_B1 + t + Rtf_B0; }
std::string Pedice(const std::string& t) { return Rtf_P1 + t + Rtf_P0; }

// A centred chapter heading, bold and underlined; body text after it.
void Titolo(const std::string& t)
{
    // StampaAlign is global and stays at 3 after the title. A section that wants centred text
    // below its title has to set 2 again and put 3 back afterwards.
    StampaAlign = 2;
    StampaGenCr(Grassetto(Sottolineato(t)));
    StampaAlign = 3;
}

const nubrel::TStrutturaDatiGenerali& Dg(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali;
}

// The codes as this unit uses them: 0 is a new construction, 1 ticks the improvement box and 2 the
// adequacy box.
int Intervento(const nubrel::TInputMovra& m) { return static_cast<int>(Dg(m).Codici.TipoIntervento); }
// 1 is handled as masonry, and 0 opens the part on concrete and steel in the existing structures'
// section.
int TipoStruttura(const nubrel::TInputMovra& m) { return static_cast<int>(Dg(m).Codici.TipoStruttura); }

// The structural unit: the eight description lines of the heading joined,
// every run of blanks one blank.
std::string UnitaStrutturale(const nubrel::TInputMovra& m)
{
    std::string t;
    // The lines are numbered from 1. The blank added after each keeps the last word of one line
    // apart from the first word of the next.
    for (int i = 1; i <= 8; ++i) t += Dg(m).Intestazione.Oggetto[i] + " ";
    std::istringstream ss(t);
    // Extraction skips any run of white space, so empty lines leave no gap: "Edificio  A", an
    // empty line and "Via B" become "Edificio A Via B". With all eight lines empty the result is
    // empty.
    std::string p, r;
    while (ss >> p) r += (r.empty() ? "" : " ") + p;
    return r;
}

// Prints the top of the form: the annex label, the titles and the four lines naming the people and
// the unit. It changes character size several times and leaves 9 and alignment 3 for what follows.
void StampaIntestazioneAllegato(const nubrel::TInputMovra& m, const TDatiSITAS& d)
{
    StampaAlign = 1;
    StampaCharSize = 9;
    StampaGenCr(Rtf_B1 + Rtf_I1 + "ALLEGATO B" + Rtf_I0 + Rtf_B0);
    Rtf_Dis_Linea(15.5f, -0.6f, 18.2f, -0.6f, 0.01f, clBlack, 0);
    Rtf_Dis_Linea(15.5f, 0.2f, 18.2f, 0.2f, 0.01f, clBlack, 0);
    Rtf_Dis_Linea(15.5f, -0.6f, 15.5f, 0.2f, 0.01f, clBlack, 0);
    Vuota(3);
    StampaAlign = 2;
    StampaGenCr(Grassetto("SCHEDA TECNICA ALLEGATA AL REGOLAMENTO REGIONALE N°" + d.NumeroRegolamento + " DEL " +
                          d.DataRegolamento));
    Vuota(3);
    StampaCharSize = 11;
    StampaGenCr(Grassetto("RELAZIONE GENERALE AI SENSI DEI PUNTI 10.1 E 10.2 DEL D.M. 14/01/2008"));
    StampaGenCr(Grassetto("\"NORME TECNICHE PER LE COSTRUZIONI\""));
    Vuota(2);
    StampaGenCr(Grassetto(Sottolineato("DESCRIZIONE GENERALE DELL'OPERA")));
    Vuota(3);
    StampaCharSize = 10;
    const auto& in = Dg(m).Intestazione;
    StampaAlign = 3;
    StampaCharSize = 9;
    const auto riga = [](const std::string& t) {
        StampaCr(t);
        Vuota(2);
    };
    riga(Taglia("COMMITTENTE\t\t\t" + in.Committente, 44));
    riga("UNITA' STRUTTURALE\t\t" + UnitaStrutturale(m));
    // The three cuts share the line out. The label with its tabs takes 14 characters, so the
    // qualification has 30 up to 44; the blank brings it to 45; the name then has at least 30 up
    // to 75. A short qualification leaves its spare room to the name.
    riga(Taglia(Taglia(Taglia("PROGETTISTA\t\t\t" + in.ProgettistaStrutture, 44) + " ", 45) + in.Progettista, 75));
    // The same sharing as the designer's line: the label and two tabs take 22 characters, which
    // gives 30 to the qualification (up to 52), one to the blank and at least 30 to the name (up
    // to 83).
    riga(Taglia(Taglia(Taglia("DIRETTORE DEI LAVORI\t\t" + in.QualificaDirettoreLavori, 52) + " ", 53) + in.DirettoreLavori,
                83));
    Vuota();
}

// The boxes of the structure's materials, as the report's content scan
// finds them in the model's sections (run by the general criteria first).
void StampaTipoStruttura(const nubrel::TInputMovra&)
{
    // Each box follows its own flag, so a building with concrete and steel ticks two boxes. The
    // box for a mixed structure is printed empty and left to the engineer.
    const auto& p = report::Presenze;
    StampaCasellaTesto(p.PresCA, "\t\t", false);
    StampaCasellaTesto(p.PresAcciaio, "\t\t", false);
    StampaCasellaTesto(p.PresLegno || p.PresXlam, "\t\t", false);
    StampaCasellaTesto(p.PresMuratura, "\t\t", false);
    StampaCasellaTesto(p.PresMuraturaArmata, "\t\t", false);
    StampaCasellaTesto(false, "", true);
    StampaCr("\t\t        C.A.\t      Acciaio\t       Legno\t      Muratura    Muratura armata     Mista..........");
}

// Fills the general criteria from the site data of the model and the caller's data. Besides
// printing, it runs the content scan whose flags later sections read, so it cannot be moved after
// them.
void StampaCriteriGeneraliVerifica(const nubrel::TInputMovra& m, const TDatiSITAS& d)
{
    const auto& dg = Dg(m);
    StampaCharSize = 10;
    Titolo("CRITERI GENERALI DI VERIFICA");
    Vuota(2);
    StampaCharSize = 9;
    Stampa("Comune:\t\t\t" + d.Comune + "\t\t\t\tMUNICIPIO ");
    // The comparison is exact: the district is printed for "Roma" spelled this way, and every
    // other municipality gets the dots.
    StampaCr(d.Comune == "Roma" ? d.Municipio : ".............");
    Vuota(2);
    Stampa("Zona sismica:\t\t\t");
    // A row of boxes is built from calls that share one line: the last argument is false until the
    // final box, whose true ends the line. A sub-zone that matches none of the five texts leaves
    // the row unticked.
    StampaCasellaTesto(d.SottoZona == "1", " 1\t\t", false);
    StampaCasellaTesto(d.SottoZona == "2A", " 2A\t\t", false);
    StampaCasellaTesto(d.SottoZona == "2B", " 2B\t\t", false);
    StampaCasellaTesto(d.SottoZona == "3A", " 3A\t\t", false);
    StampaCasellaTesto(d.SottoZona == "3B", " 3B", true);
    Vuota(2);
    StampaCr("Coordinate del sito:\t\tLatitudine  " + F(dg.Sito.Latitudine, 4) + "\t\tLongitudine  " +
             F(dg.Sito.Longitudine, 4));
    Vuota(2);
    const int opera = dg.Sito.TipoCostruzione;
    Stampa("Tipo di opera:\t\t\t");
    StampaCasellaTesto(opera == 1, " 1 - Opere provvisorie\t\t", false);
    StampaCasellaTesto(opera == 2, " 2 - Opere ordinarie\t\t", false);
    StampaCasellaTesto(opera == 3, " 3 - Grandi opere", true);
    StampaGenCr("\t\t\t\t      (V" + Pedice("N") + " ≤ 10)\t\t\t      (V" + Pedice("N") + " ≥ 50)\t\t\t      (V" +
                Pedice("N") + " ≥ 100)");
    Vuota(2);
    StampaCr("Vita nominale scelta:\t\t" + std::to_string(dg.Sito.VitaNominale) + " anni");
    Vuota(3);
    StampaGenCr(Sottolineato("SCHEMI STRUTTURALI POSTI ALLA BASE DEI CALCOLI") + "\t\t\t\t" +
                Sottolineato(Grassetto("(VEDI ALLEGATI OBBLIGATORI)")));
    Vuota(2);
    const int cu = dg.Sito.ClasseUso;
    Stampa("Classe d'uso:\t\t\t");
    StampaCasellaTesto(cu == 1, " Classe I\t", false);
    StampaCasellaTesto(cu == 2, " Classe II\t", false);
    StampaCasellaTesto(cu == 3, " Classe III\t", false);
    StampaCasellaTesto(cu == 4, " Classe IV", true);
    StampaCr("(per le classi III e IV vedi D.G.R. 489/12)");
    Vuota(2);
    StampaGen("Coefficiente d'uso C" + Pedice("U") + ":\t\t");
    StampaCasellaTesto(cu == 1, " 0,7\t\t", false);
    StampaCasellaTesto(cu == 2, " 1,0\t\t", false);
    StampaCasellaTesto(cu == 3, " 1,5\t\t", false);
    StampaCasellaTesto(cu == 4, " 2,0", true);
    Vuota();
    StampaSaltoPagina();
    static constexpr double CU[] = {0.7, 1.0, 1.5, 2.0};
    // Classes count from 1 and the table from 0, hence cu - 1. A nominal life of 50 years in class
    // III gives 50 * 1.5, printed as 75.00. A class outside 1 to 4 prints dots and never reaches
    // the table.
    const std::string vr = cu >= 1 && cu <= 4 ? F(dg.Sito.VitaNominale * CU[cu - 1]) : "...........";
    StampaGenCr("Vita di riferimento: (V" + Pedice("R") + " = V" + Pedice("N") + " x C" + Pedice("U") + ")\t" + vr);
    Vuota();
    StampaGenCr(Sottolineato("GRAFICO DELLO SCHEMA STRUTTURALE ASSUNTO NEI CALCOLI"));
    Vuota();
    Stampa("Tipo di struttura:\t\t");
    // Fills report::Presenze, which StampaTipoStruttura reads on the next line.
    // StampaFattoriStruttura later takes the isolators and the infill checks from the same flags,
    // so this scan has to come before both.
    report::RilevaContenutiRelazione(m);
    StampaTipoStruttura(m);
    Vuota(2);
    // Foundations: one kind alone ticks its box, a raft alone "Altro", two
    // kinds or more "Mista".
    const auto f = report::FondazioniModello(m);
    // The four flags are added up, so a beam foundation together with piles gives 2: no single
    // kind is ticked, only the mixed box.
    const int tipi = f.Asta + f.Platea + f.Diretta + f.Pali;
    StampaCr("Tipo di fondazione:");
    Stampa("\t\t");
    StampaCasellaTesto(tipi == 1 && f.Asta, "\t\t\t", false);
    StampaCasellaTesto(tipi == 1 && f.Diretta, "\t\t", false);
    StampaCasellaTesto(tipi == 1 && f.Pali, "\t\t   ", false);
    // None of the four flags stands for a caisson, so this box stays empty.
    StampaCasellaTesto(false, "\t\t  ", false);
    StampaCasellaTesto(tipi >= 2, "\t\t", false);
    StampaCasellaTesto(tipi == 1 && f.Platea, "", true);
    StampaCr("\tDiretta a trave rovescia\t   Diretta a plinti   Indiretta su pali\t   Indiretta a cassone\tMista\t    Altro..........");
    Vuota(2);
    Stampa("Classe di duttilità:\t\t\t\t");
    StampaCasellaTesto(dg.Codici.ClasseDuttilita == 1, " ALTA\t\t", false);
    StampaCasellaTesto(dg.Codici.ClasseDuttilita == 2, " BASSA\t\t", true);
    Vuota(2);
    StampaGenCr("Pericolosità sismica di base:\t\tAg" + Pedice("0") + "\t\t\tF" + Pedice("0") + "\t\t\tT" + Pedice("C") +
                "*");
    Vuota();
    // The site's hazard is kept SLO, SLD, SLV, SLC.
    const char* stati[] = {"SLO (81%) = ", "SLD (63%) = ", "SLV (10%) = ", "SLC (5%) = "};
    const char* inizio[] = {"Spettri:\t\t\t\t", "\t\t\t\t", "\t\t\t\t", "\t\t\t\t"};
    for (int s = 0; s < 4; ++s) {
        // The hazard array counts from 1 and is in the order of the labels in `stati`, so label s
        // goes with element s + 1.
        const auto& p = dg.Sito.Pericolosita[s + 1];
        const std::string sep = s == 3 ? "\t\t" : "\t";
        StampaCr(std::string(inizio[s]) + stati[s] + F(p.ag, 3) + sep + stati[s] + F(p.F0, 3) + sep + stati[s] +
                 F(p.TcStar, 3));
        Vuota();
    }
    Vuota();
    // The spectra of the site, kept SLV, SLD, SLC, SLO.
    std::array<nubrel::TSpettroSito, 4> spettri;
    nubrel::TSpettroDM dm;
    // Fills all four spectra in one call. Their order differs from that of the hazard array above,
    // which is why the loop below goes through `ordine`.
    m.DatiGenModello.getValoriSpettro(false, false, 1.0, spettri, dm);
    StampaGenCr("Coeff. amplificazione stratigrafica Ss:\t\t\tSs\t\t\tT" + Pedice("C") + " = C" + Pedice("C") + " T" +
                Pedice("C") + "*");
    Vuota();
    // For each label this holds the position of its spectrum: label 0, SLO, reads spettri[3] and
    // label 2, SLV, reads spettri[0]. A change in the order of either list must be matched here,
    // or the figures would appear beside the wrong limit state.
    const int ordine[] = {3, 1, 0, 2};  // SLO, SLD, SLV, SLC
    for (int s = 0; s < 4; ++s) {
        const auto& sp = spettri[static_cast<std::size_t>(ordine[s])];
        StampaCr(std::string("\t\t\t\t\t\t") + stati[s] + F(sp.SsOrizz, 3) + (s == 3 ? "\t\t     " : "\t     ") + stati[s] +
                 F(sp.TCOrizz, 3));
        Vuota();
    }
    StampaGenCr("DIAGRAMMI SPETTRI DI RISPOSTA\t\t\t" + Grassetto(Sottolineato("(VEDI ALLEGATI OBBLIGATORI)")));
    Vuota(2);
    Vuota();
    StampaCr("VALORE AMPLIFICAZIONE SISMICA DA STUDIO R.S.L. .......... (per opere in classe III e IV di cui alla D.G.R. 489/12)");
    Vuota();
    StampaCr("\t\tSLO(81%)= .........\tSLD(63%)= .........\t\tSLV(10%)= .........\t\tSLC(5%)= .........");
    StampaSaltoPagina();
}

// Prints the geological part: the investigations the caller declares, the soil columns found under
// the foundations, and the soil and topographic categories of the site. The geological risk boxes
// are left empty for the engineer.
void StampaModellazioneGeologica(const nubrel::TInputMovra& m, const TDatiSITAS& d)
{
    Titolo("MODELLAZIONE GEOLOGICA");
    Vuota(2);
    StampaCasellaTesto(d.SezioneStratigrafica, "\tSEZIONE STRATIGRAFICA DALL'IMPOSTA DELLE FONDAZIONI A -30m", true);
    Vuota();
    StampaCasellaTesto(d.IndaginiCertificate, "\tINDAGINI E PROVE CERTIFICATE DA LABORATORI (art. 59 DPR 380/01)", true);
    Vuota();
    StampaCasellaTesto(d.ProveSottosuolo, "\tPROVE DI CARATTERIZZAZIONE DEL SOTTOSUOLO", true);
    Vuota();
    StampaCharSize = 8;
    StampaAlign = 2;
    StampaCasellaTesto(d.IndaginiGeotecniche, "  Indagini Geotecniche\t\t", false);
    StampaCasellaTesto(d.IndaginiGeofisicheDirette, "  Indagini Geofisiche Dirette\t\t", false);
    StampaCasellaTesto(d.IndaginiGeofisicheIndirette, "  Indagini Geofisiche Indirette\t\t", true);
    // Size and alignment were changed for the row of small centred boxes only; they are put back
    // here because the lines below take them over.
    StampaCharSize = 9;
    StampaAlign = 3;
    Vuota(2);
    StampaCr("CLASSE DI RISCHIO GEOLOGICO (di cui all’allegato C del R.R. N. ...... DEL ..........) :");
    Vuota();
    StampaCasellaTesto(false, "  BASSO\t\t", false);
    StampaCasellaTesto(false, "  MEDIO\t\t", false);
    StampaCasellaTesto(false, "  ALTO", true);
    Vuota(2);
    StampaGenCr(Grassetto(Sottolineato("STRATIGRAFIE")));
    Vuota();
    StampaCharSize = 7;
    StampaGenCr("Colonna\tStrato\t\tSpess.\tPeso\tPeso eff.\tNSPT\tQc\tφ [°]\tC\tCu\tE\tG\tE" + Pedice("ed"));
    StampaCr("\t\t\t[m]\t[daN/m³]\t[daN/m³]\t\t[daN/cm²]\t\t[daN/cm²]\t[daN/cm²]\t[daN/cm²]\t[daN/cm²]\t[daN/cm²]");
    Vuota();
    // Each column under some foundation, once, in the order its first such
    // line comes; a line without a column of its own takes the default one.
    {
        // The model must hold a set of soil columns, since the pointer is dereferenced at once.
        const auto& strati = *m.ColonneStratigrafiche;
        int predefinita = checkdata::PreferenzeVerifiche().Plinti.StratiNs();
        // The preference names the column for lines without one; when it is unset or below 1,
        // column 1 takes its place.
        if (predefinita < 1) predefinita = 1;
        // Columns count from 1, so the vector has one more slot than there are columns and slot 0
        // stays unused. The max keeps a negative count from turning into a huge size.
        std::vector<bool> scritta(static_cast<std::size_t>(std::max(strati.numColonne(), 0)) + 1, false);
        const int livelli = m.Plinti.getNumPiani();
        for (int livello = 0; livello <= livelli; ++livello)
            for (int filo = 1; filo <= m.FiliFissi.numFili(); ++filo) {
                int col = m.Plinti.getStrato(filo, livello);
                if (col < 1) col = predefinita;
                // Checked before the foundation search, so that a column beyond the set or already
                // printed costs no further work.
                if (col > strati.numColonne() || scritta[static_cast<std::size_t>(col)]) continue;
                bool asta = false, platea = false, diretta = false, pali = false;
                report::RilevaFondazioniFilo(livello, filo, asta, platea, diretta, pali, m);
                if (!(asta || platea || diretta || pali)) continue;
                // Marked only once a foundation has been found. A line without foundations must
                // not use up its column, or a later line that does carry one would find the column
                // already written.
                scritta[static_cast<std::size_t>(col)] = true;
                const auto& c = strati.getColonna(col);
                Stampa(c.Nome);
                // Two limits apply: the count the column declares and the size of its array,
                // whichever ends first.
                for (int i = 1; i <= c.NumStrati && i <= vantor2::TColStrato::MaxStrati; ++i) {
                    const auto& st = c.Strati[i];
                    using S = vantor2::TStrato;
                    auto v = [&](int k, bool trattino) {
                        // Thickness is converted from centimetres to metres, 250 becoming 2.50;
                        // the other values are printed as stored. With `trattino` a zero shows as
                        // "-", which is used for NSPT, Qc and the oedometric modulus, while the
                        // others print 0.00.
                        const float x = k == S::Spessore ? st.Val[k] / 100.0f : st.Val[k];
                        return (trattino && x == 0 ? std::string("-") : F(x)) + "\t";
                    };
                    std::string r = "\t" + st.Nome + "\t" + v(S::Spessore, false) + v(S::PesoVolume, false) +
                                    v(S::PesoVolumeSommerso, false) + v(S::Nspt, true) + v(S::ResistenzaPunta, true) +
                                    v(S::AngoloAttrito, false) + v(S::Coesione, false) + v(S::CoesioneNonDrenata, false) +
                                    v(S::ModuloElastico, false) + v(S::ModuloTaglio, false) + v(S::ModuloEdometrico, true);
                    // Each value ends with a tab to reach the next column. The last tab has no
                    // column after it and is removed.
                    r.pop_back();
                    StampaCr(r);
                    Vuota();
                }
            }
    }
    StampaCharSize = 9;
    Vuota(2);
    const int cat = Dg(m).Sito.CategoriaSuolo;
    Stampa("Categoria sottosuolo di fondazione:\t\t");
    const char* categorie[] = {" A\t", " B\t", " C\t", " D\t", " E\t"};
    // Codes 1 to 5 tick A to E in turn.
    for (int i = 0; i < 5; ++i) StampaCasellaTesto(cat == i + 1, categorie[i], false);
    StampaCasellaTesto(cat == 6, " S1\t", false);
    StampaCasellaTesto(cat == 6, " S2\t", true);
    Vuota();
    StampaCharSize = 8;
    StampaGenCr("Parametri individuazione sottosuolo di fondazione\t\tVs" + Pedice("30") + "= " + d.Vs30 + " m/sec\tNs" +
                Pedice("PT30") + "= " + d.NSPT30 + " n. colpi\tC" + Pedice("u non drenata") + "= " + d.CuNonDrenata + " kPa");
    StampaCharSize = 9;
    Vuota(2);
    const int topo = Dg(m).Sito.CategoriaTopografica;
    Stampa("Categoria topografica:\t\t");
    StampaCasellaTesto(topo == 1, " T1\t\t\t", false);
    StampaCasellaTesto(topo == 2, " T2\t\t", false);
    StampaCasellaTesto(topo == 3, " T3\t", false);
    StampaCasellaTesto(topo == 4, " T4", true);
    StampaCharSize = 8;
    StampaCr("\t\t\tPendio incl. media <15°\tPendio incl. media >15°\tCresta/Dirupo");
    StampaCharSize = 9;
    Vuota();
    // T2 and T3 share the coefficient 1,2. A code outside 1 to 4 prints no coefficient line and
    // leaves the four boxes above empty.
    if (topo == 1) StampaCr("Coeff. Amplificazione topografica St  1,0");
    if (topo == 2 || topo == 3) StampaCr("Coeff. Amplificazione topografica St  1,2");
    if (topo == 4) StampaCr("Coeff. Amplificazione topografica St  1,4");
    StampaSaltoPagina();
}

// One family of materials: the label and its first item on one line, the
// others below; the placeholder when the family has none in use.
void StampaElencoMateriali(const std::string& etichetta, const std::vector<std::string>& voci, const std::string& segnaposto)
{
    if (voci.empty())
        StampaGenCr(etichetta + "\t" + segnaposto);
    for (std::size_t i = 0; i < voci.size(); ++i) StampaGenCr((i == 0 ? etichetta : std::string()) + "\t" + voci[i]);
    Vuota();
}

// Prints whether the work is new or on an existing building and lists the materials in use, family
// by family. Each family goes through `usati`, which picks the material numbers, and
// StampaElencoMateriali, which prints them or the dots.
void StampaEdificiMateriali(const nubrel::TInputMovra& m)
{
    const auto& ed = m.EditorMateriali;
    // The usage vectors under `report` are global. This scan fills them for this model before any
    // of the lists below reads them.
    report::RilevaMaterialiUsatiPerCategoria(m, ed);
    const bool esistente = Intervento(m) != 0;
    StampaAlign = 2;
    StampaCharSize = 11;
    StampaGenCr(Sottolineato(Grassetto("EDIFICI")));
    StampaCharSize = 9;
    Vuota();
    StampaCasellaTestoRtf(!esistente, " " + Sottolineato(Grassetto("NUOVE COSTRUZIONI")) + "\t\t", false);
    StampaCasellaTestoRtf(esistente, " " + Sottolineato(Grassetto("COSTRUZIONI ESISTENTI")) + "\t\t", true);
    Vuota(3);
    StampaGenCr(Sottolineato(Grassetto("MATERIALI UTILIZZATI NUOVE COSTRUZIONI")));
    Vuota(2);
    StampaAlign = 3;
    StampaGenCr(Sottolineato("MATERIALE") + "\t\t\t\t\t" + Sottolineato("CLASSE O TIPOLOGIA"));
    Vuota();
    const auto norma = Dg(m).Codici.Normativa;
    // The materials in use that are not an existing building's (those go to
    // the existing materials' tables): concrete and bars from tests,
    // masonry with its type of the existing masonries' table. A structural
    // steel or timber from tests stays in this list: those tables have no
    // row of their own for it.
    auto materialeEsistente = [&ed](vantor2::TTipoMateriale t, int n) {
        // For masonry the mark is its own table type, not the general test used for concrete and
        // bars below.
        if (t == vantor2::TTipoMateriale::Muratura)
            return ed.TaglioMuratura(n).TipoEsistente != 0;
        return (t == vantor2::TTipoMateriale::Cls || t == vantor2::TTipoMateriale::AcciaioArmature) &&
               ed.Esistente(t, n);
    };
    auto usati = [&materialeEsistente](const std::vector<bool>& v, vantor2::TTipoMateriale t, auto&& voce) {
        std::vector<std::string> r;
        // Material numbers start at 1, so slot 0 is skipped. The vector's own length is a limit
        // too, since it may be shorter than the number of materials per type. `voce` turns each
        // remaining number into its printed text.
        for (std::size_t n = 1; n < v.size() && n <= static_cast<std::size_t>(vantor2::NumMaterialiPerTipo); ++n)
            if (v[n] && !materialeEsistente(t, static_cast<int>(n))) r.push_back(voce(static_cast<int>(n)));
        return r;
    };
    auto cls = [&](int n) { return ed.Cls(n).Nome + "\t\t\t" + ed.Cls(n).TipoDaNorm(norma); };
    StampaElencoMateriali("Calcestruzzo fondaz.", usati(report::CalcestruzziUsatiFondazione, vantor2::TTipoMateriale::Cls, cls), ".........\t\t\t.............");
    StampaElencoMateriali("Calcestruzzo elevaz.", usati(report::CalcestruzziUsatiElevazione, vantor2::TTipoMateriale::Cls, cls), ".........\t\t\t.............");
    StampaElencoMateriali("Acciaio per C.A.",
                          usati(report::AcciaiArmatureUsati, vantor2::TTipoMateriale::AcciaioArmature,
                                [&](int n) { return "\t" + ed.AcciaioArm(n).Nome + "\t\t\t" + ed.AcciaioArm(n).TipoDaNorm(norma); }),
                          "\t.........\t\t\t.............");
    auto generico = [&](vantor2::TTipoMateriale t, const std::string& prima) {
        // The returned lambda outlives this call, so it takes the type and the prefix by value.
        // The editor is taken by reference because it belongs to the model, which lasts for the
        // whole section.
        return [&ed, t, prima](int n) { return prima + ed.Generico(t, n).Nome; };
    };
    StampaElencoMateriali("Acciaio da carpenteria",
                          usati(report::AcciaiCarpenteriaUsati, vantor2::TTipoMateriale::AcciaioCarpenteria, generico(vantor2::TTipoMateriale::AcciaioCarpenteria, "")),
                          ".........\t\t\t.............");
    StampaElencoMateriali("Legno", usati(report::LegniUsati, vantor2::TTipoMateriale::Legno, generico(vantor2::TTipoMateriale::Legno, "\t\t")),
                          "\t\t.........\t\t\t.............");
    // A masonry that states no mortar leaves its column to be filled in,
    // never printed as a mortar the engineer did not choose.
    StampaElencoMateriali("Muratura",
                          usati(report::MuratureUsate, vantor2::TTipoMateriale::Muratura,
                                [&](int n) {
                                    // The marker for an unstated mortar is tested before the
                                    // description is looked up, so it never reaches
                                    // descrTipoMalta.
                                    const uint8_t malta = ed.TaglioMuratura(n).Malta;
                                    return "\t\t" + ed.Generico(vantor2::TTipoMateriale::Muratura, n).Nome +
                                           "\t\t\tmalta  " +
                                           (malta == vantor2::MaltaNonIndicata ? std::string(".............")
                                                                               : vantor2::descrTipoMalta(malta));
                                }),
                          "\t.........\t\t\tmalta .............");
    Vuota(2);
}

// Prints the loads and the uses of each storey as four tables of one shape, then the snow, wind,
// thermal and exceptional actions as the caller's texts.
void StampaAzioniStrutture(const nubrel::TInputMovra& m, const TDatiSITAS& d)
{
    const auto& dg = Dg(m);
    Titolo("AZIONI SULLE STRUTTURE");
    // The model keeps the floor loads of each storey, not those of its
    // balconies, stairs, partitions and infills: those are left to fill in.
    auto tabella = [&](const std::string& titolo, const std::string& intestazione, auto&& riga) {
        // Prints one table of the section. `riga` returns the cells that follow the storey's name,
        // so each table supplies only its own columns and the layout stays the same for all four.
        StampaGenCr(Sottolineato(titolo));
        Vuota();
        StampaCharSize = 8;
        StampaGenCr(intestazione);
        Vuota();
        int scritti = 0;
        // Storeys run from 0 to NumPiani inclusive, so a model with NumPiani = 3 has four rows.
        for (int i = 0; i <= dg.NumPiani; ++i, ++scritti) {
            StampaGenCr(dg.Piani[i].Nome + "\t" + riga(i));
            Vuota();
        }
        // Pads the table to ten rows. A printed row takes two lines, the text and a blank, and so
        // does each padding row: four storeys are followed by six pairs of empty lines. With ten
        // rows or more nothing is added.
        for (; scritti < 10; ++scritti) Vuota(2);
        StampaCharSize = 9;
        Vuota(2);
    };
    // Rounds to the nearest whole number with halves away from zero, so 149.5 is printed as 150.
    auto intero = [](float v) { return std::to_string(static_cast<long>(std::lround(v))); };
    const std::string testata = Sottolineato("IMPALCATO") + "\t\t\t" + Sottolineato("SOLAI (daN/m²)") + "\t\t" +
                                Sottolineato("BALCONI (daN/m²)") + "\t\t" + Sottolineato("SCALE (daN/m²)");
    tabella("Pesi Propri Unitari - G1", testata, [&](int i) {
        return "\t\t\t" + intero(dg.Piani[i].G1) + "\t\t\t......\t\t\t......";
    });
    tabella("Carichi Permanenti - G2",
            Sottolineato("IMPALCATO") + "\t" + Sottolineato("SOLAI (daN/m²)") + "\t" + Sottolineato("BALCONI (daN/m²)") +
                "\t\t" + Sottolineato("SCALE (daN/m²)") + "\t" + Sottolineato("TRAMEZZI (daN/m²)") + "\t" +
                Sottolineato("TAMPON. (daN/m²)"),
            [&](int i) {
                return "\t" + intero(dg.Piani[i].G2) + "\t\t......\t\t\t......\t\t......\t\t\t......";
            });
    tabella("Carichi Variabili Verticali - Q", testata, [&](int i) {
        return "\t\t\t" + intero(dg.Piani[i].Q) + "\t\t\t......\t\t\t......";
    });
    tabella("Destinazione d'uso:",
            Sottolineato("IMPALCATO") + "\t\t\t\t\tΨ" + Pedice("0") + "\t\tΨ" + Pedice("1") + "\t\tΨ" + Pedice("2"),
            [&](int i) {
                const auto& u = dg.DestinazioniUso[i];
                std::string nome = Combinazioni_GetNomeCategoria(dg.Codici.Normativa, u.Categoria, true);
                // Short category names are filled with blanks up to a length of 20, so that the
                // coefficients after the tab start at a like position. A longer name is kept
                // whole.
                if (nome.size() < 20) nome.resize(20, ' ');
                return "\t" + nome + "\t" + F(u.Psi0, 1) + "\t\t" + F(u.Psi1, 1) + "\t\t" + F(u.Psi2, 1);
            });
    StampaCr("CARICO DA NEVE (daN/m²)\t" + d.CaricoNeve);
    Vuota();
    StampaCr("CARICO DA VENTO (daN/m²)\t" + d.CaricoVento);
    Vuota();
    StampaCr("AZIONE TERMICA Δt [°]\t\t" + d.AzioneTermica);
    Vuota(2);
    StampaGenCr(Sottolineato("Carichi Eccezionali - A"));
    Vuota();
    StampaCr(d.CarichiEccezionali);
    Vuota(2);
    StampaCharSize = 8;
    StampaGenCr(Sottolineato("COMBINAZIONI ASSUNTE PER LE VERIFICHE ALLO STATO LIMITE DI SALVAGUARDIA DELLA VITA") +
                " (v. Relazione di calcolo pag " + d.PaginaCombinazioniSLV + ")");
    Vuota(2);
    StampaGenCr(Sottolineato("COMBINAZIONI ASSUNTE PER LE VERIFICHE ALLO STATO LIMITE DI ESERCIZIO") +
                " (v. Relazione di calcolo pag " + d.PaginaCombinazioniSLE + ")");
    StampaCharSize = 9;
    Vuota();
}

// Prints the design approach and its partial coefficients. Only the choice of approach and the
// kinds of foundation come from the program; the coefficients themselves are fixed texts.
void StampaVerificheGeotecniche(const nubrel::TInputMovra& m)
{
    const auto f = report::FondazioniModello(m);
    const bool superficiali = f.Asta || f.Platea || f.Diretta;
    // This one preference decides the whole section: Approach 2 alone when set, both combinations
    // of Approach 1 otherwise. Every choice below follows it, so boxes and tables agree.
    const bool a2 = static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2);
    Titolo("VERIFICHE GEOTECNICHE");
    Vuota();
    StampaCasellaTestoRtf(!a2, " " + Sottolineato("APPROCCIO 1") + "\t", false);
    StampaCasellaTesto(!a2, " COMB. 1\t", false);
    StampaCasellaTesto(!a2, " COMB. 2\t", true);
    Vuota();
    StampaCasellaTestoRtf(a2, " " + Sottolineato("APPROCCIO 2") + "\t", false);
    StampaCasellaTesto(a2, " COMB. 1\t", true);
    Vuota();
    StampaGenCr(Sottolineato("COEFFICIENTI PARZIALI PER LE AZIONI"));
    Vuota();
    StampaCr("Carichi\t\t\t\t\tCoefficiente parziale\t\tComb. A1\t\tComb. A2");
    Vuota();
    // The coefficients are constant texts and are not read from the load combinations. Under
    // Approach 2 the A2 column has no value and shows dots.
    StampaCr(a2 ? "PERMANENTI\t\t\t\tG1ns\t\t\t\t1,3\t\t\t......" : "PERMANENTI\t\t\t\tγ1ns\t\t\t\t1,3\t\t\t1,0");
    Vuota();
    StampaCr(a2 ? "PERMANENTI NON STRUTTURALI\tG2ns\t\t\t\t1,5\t\t\t......"
                : "PERMANENTI NON STRUTTURALI\tγ2ns\t\t\t\t1,5\t\t\t1,3");
    Vuota();
    StampaCr(a2 ? "VARIABILI\t\t\t\tQi\t\t\t\t1,5\t\t\t......" : "VARIABILI\t\t\t\tQi\t\t\t\t1,5\t\t\t1,3");
    Vuota();
    StampaGenCr(Sottolineato("COEFFICIENTI PER I PARAMETRI GEOTECNICI DEL TERRENO"));
    Vuota();
    StampaCr("\t\t\t\t\t\t\t\t\tComb. M1\t\tComb. M2");
    Vuota();
    // The M2 column is filled only under Approach 1 with at least one shallow foundation. A model
    // on piles alone shows dots there, even though its Approach 1 boxes are ticked.
    const bool m2 = !a2 && superficiali;
    // Both branches build a vector of the same type, and the range loop keeps that temporary alive
    // until its end. The strings are literals, so holding bare pointers to them is enough.
    for (const char* r : m2 ? std::vector<const char*>{"TANGENTE DELL'ANGOLO DI RESISTENZA AL TAGLIO\ttan\t\t1,0\t\t\t1,25",
                                                        "COESIONE EFFICACE\t\t\t\t\tC\t\t1,0\t\t\t1,25",
                                                        "RESISTENZA NON DRENATA\t\t\t\tCu\t\t1,0\t\t\t1,4",
                                                        "PESO DELL'UNITA DI VOLUME\t\t\t\tγ\t\t1,0\t\t\t1,0"}
                            : std::vector<const char*>{"TANGENTE DELL'ANGOLO DI RESISTENZA AL TAGLIO\t(tan)\t\t1,0\t\t\t......",
                                                        "COESIONE EFFICACE\t\t\t\t\t(C)\t\t1,0\t\t\t......",
                                                        "RESISTENZA NON DRENATA\t\t\t\t(Cu)\t\t1,0\t\t\t......",
                                                        "PESO DELL'UNITA DI VOLUME \t\t\t\t(γ)\t\t 1,0\t\t\t......"}) {
        StampaCr(r);
        Vuota();
    }
    StampaGenCr(Sottolineato("COEFFICIENTI PARZIALI PER LE VERIFICHE AGLI STATI ULTIMI DI FONDAZIONI SUPERFICIALI"));
    Vuota();
    StampaCr("Verifica\t\t\tCoefficente parziale\t\tCoefficente parziale\t\tCoefficente parziale");
    StampaCr("\t\t\tR1\t\t\t\tR2\t\t\t\tR3");
    Vuota();
    // Approach 1 fills R1 and R2 and leaves R3 dotted; Approach 2 fills R3 only. The sliding row
    // below follows the same pattern.
    StampaCr(a2 ? "CAPACITA' PORTANTE\t………\t\t\t\t………\t\t\t\t2,3" : "CAPACITA' PORTANTE\t1,0\t\t\t\t1,8\t\t\t\t………");
    Vuota();
    StampaCr(a2 ? "SCORRIMENTO\t\t………\t\t\t\t………\t\t\t\t1,1" : "SCORRIMENTO\t\t1,0\t\t\t\t1,1\t\t\t\t………");
    Vuota(2);
    for (const char* r : {"RISULTATI DELLE VERICHE PIU' SIGNIFICATIVE:", "Ed<Cd …………… (Punto 6.2.3.3 DM 14-01-2008)",
                          "MASSIMI CEDIMENTI CALCOLATI cm …………… ", "MASSIMI CEDIMENTI ATTESI    cm …………… "}) {
        StampaCr(r);
        Vuota();
    }
    Vuota();
    StampaCr("PROFONDITA’ DEL PIANO D’IMPOSTA FONDAZIONI (rispetto al piano di campagna) - …………… m.");
    StampaSaltoPagina();
}

// The parameters of one direction's behaviour factor; both span counts when
// the two directions share one factor.
void StampaParametriFattoreStrutturaAllegato(const nubrel::TInputMovra& m, const nubrel::TDatiCalcoloQ& q, int campate,
                                             int campateAltra, const std::filesystem::path& base)
{
    checks::TdatiStruCA ctrl;
    // The control file provides the structure type used for the typology further down. It is read
    // on each call, so twice when the two directions are printed apart.
    ctrl.Legge(base.string() + ".CtrlStru");
    Stampa("Tipo di struttura\t\t");
    StampaTipoStruttura(m);
    Vuota();
    const bool regolare = q.Regolare != 0;
    Stampa("Regolarità in elevazione:\t");
    StampaCasellaTesto(regolare, " SI\t\t", false);
    StampaCasellaTesto(!regolare, " NO", true);
    Vuota();
    StampaCr("Numero piani:\t\t" + std::to_string(Dg(m).NumPiani));
    Vuota();
    // campateAltra is 0 when the caller prints one direction at a time. For a shared block, counts
    // of 3 and 5 give one line for X and one for Y, while 3 and 3 give a single unlabelled line.
    if (campateAltra > 0 && campateAltra != campate) {
        StampaCr("Numero campate X:\t\t" + std::to_string(campate));
        Vuota();
        StampaCr("Numero campate Y:\t\t" + std::to_string(campateAltra));
    } else
        StampaCr("Numero campate:\t\t" + std::to_string(campate));
    Vuota();
    const bool stima = static_cast<bool>(checkdata::PreferenzeVerifiche().Varie.ControlloRegolatita_StimaTipologia);
    // The dots stay when the typology estimate is switched off or the structure is masonry;
    // otherwise the type found by the regularity control replaces them.
    std::string tipologia = "...............................................................";
    if (stima && Dg(m).Codici.TipoStruttura != nubrel::TTipoInputMovra::Muratura) {
        switch (ctrl.StruCA.Tipo) {
        case 0: tipologia = "Strutture a pendolo inverso"; break;
        case 1: tipologia = "Strutture deformabili torsionalmente, composte da telai e/o pareti"; break;
        case 2: tipologia = "Strutture a pareti"; break;
        case 3:
            // Type 3 is split by a second field: any value other than 0 makes the mixed structure
            // equivalent to walls, 0 to frames.
            tipologia = ctrl.StruCA.Def != 0 ? "Struttura mista equivalente a pareti" : "Struttura mista equivalente a telai";
            break;
        case 4: tipologia = "Strutture a telaio"; break;
        default: tipologia.clear();
        }
    }
    // The text is empty only when the control gave a type outside 0 to 4. The whole line is then
    // left out, instead of printing a label with nothing after it.
    if (!tipologia.empty()) StampaCr("Tipologia strutturale:\t\t\t" + tipologia);
    Vuota();
    // The factor's parameters as the model holds them: q = q0 · kR.
    StampaGenCr("q" + Pedice("0") + "  " + F(q.q0) + "\t\tk" + Pedice("R") + "  " + F(q.KR));
    StampaGen("α" + Pedice("U") + "/α" + Pedice("1") + "  " + F(q.AlfaUSuAlfa1) + "\t\t");
    StampaCr("Kw  " + F(q.KW));
}

// Prints the behaviour factors and what follows from the analysis: floor types, storey heights,
// minimum safety ratios, participating masses and the serviceability checks. It relies on the
// content scan already run by StampaCriteriGeneraliVerifica and opens several result files named
// after the base path.
void StampaFattoriStruttura(const nubrel::TInputMovra& m, const TDatiSITAS& d, const TContestoAllegato& c)
{
    const auto& sito = Dg(m).Sito;
    Titolo("FATTORI DI STRUTTURA ASSUNTI");
    Vuota(2);
    // One direction is enough: qX = 1 and qY = 1.5 count as dissipative. Only when both are
    // exactly 1 is the structure non-dissipative.
    const bool dissipativa = sito.qX != 1 || sito.qY != 1;
    StampaCasellaTesto(dissipativa, " STRUTTURA DISSIPATIVA\t\t", false);
    StampaCasellaTesto(!dissipativa, " STRUTTURA NON DISSIPATIVA", true);
    Vuota();
    const auto& pref = checkdata::PreferenzeVerifiche();
    // This comes from the scan in StampaCriteriGeneraliVerifica, which is why that section has to
    // be printed first.
    const bool isolatori = report::Presenze.PresIsolatori;
    Stampa("PRESENZA DI ISOLATORI SISMICI\t");
    StampaCasellaTesto(isolatori, " SI\t", false);
    StampaCasellaTesto(!isolatori, " NO\t\t", false);
    {
        std::string rls = "Valore minimo di R/LS  ......";
        // The ratio is read only for a new construction in a seismic zone, with both the
        // regularity control and the typology estimate switched on. In the other cases the control
        // file is not opened and the dots remain.
        if (Intervento(m) == 0 && static_cast<bool>(pref.Varie.ControlloRegolatita_Esegui) &&
            static_cast<bool>(pref.Varie.ControlloRegolatita_StimaTipologia) && sito.ZonaSismica != 0) {
            checks::TdatiStruCA ctrl;
            ctrl.Legge(c.Base.string() + ".CtrlStru");
            // Storey 0 holds no ratio; with no storey ratio the value stays open.
            const auto& r = ctrl.StruCA.Rapp;
            // The search starts after element 0: ratios {0, 1.8, 1.3} give 1.30, where including
            // the first would give 0.00. Having at least two elements also means that min_element
            // has a value to return.
            if (r.size() > 1) rls = "Valore minimo di R/LS  " + F(*std::min_element(r.begin() + 1, r.end()));
        }
        StampaCr(rls);
    }
    Vuota();
    // Gives the largest number of spans in each direction; these go to the parameter blocks below,
    // not into the factors themselves.
    const auto campate = ContaCampateTelai(m);
    const std::string rigaX =
        Sottolineato("FATTORE DI STRUTTURA IN DIREZIONE X (qx):") + "  " + F(sito.qX) + "  calcolato considerando i seguenti parametri:";
    const std::string rigaY =
        Sottolineato("FATTORE DI STRUTTURA IN DIREZIONE Y (qy):") + "  " + F(sito.qY) + "  calcolato considerando i seguenti parametri:";
    // The printed texts are compared, not the numbers. Factors of 1.501 and 1.504 both read 1.50
    // and share one block, so two separate blocks never show the same figure.
    if (F(sito.qX) != F(sito.qY)) {
        StampaGenCr(rigaX);
        Vuota();
        // The 0 says that the other direction has a block of its own, so the count is printed
        // without naming X or Y.
        StampaParametriFattoreStrutturaAllegato(m, sito.DatiQX, campate.X, 0, c.Base);
        Vuota(4);
        StampaGenCr(rigaY);
        Vuota();
        StampaParametriFattoreStrutturaAllegato(m, sito.DatiQY, campate.Y, 0, c.Base);
    } else {
        // With equal factors a single block serves both directions. Its parameters are those of X,
        // and both span counts are passed so that they are shown apart if they differ.
        StampaParametriFattoreStrutturaAllegato(m, sito.DatiQX, campate.X, campate.Y, c.Base);
        Vuota(2);
        StampaGenCr(rigaX);
        Vuota(2);
        StampaGenCr(rigaY);
        Vuota();
    }
    Vuota(2);
    const bool verticale = sito.ComponenteVerticale != 0;
    StampaGen(Sottolineato("AZIONE SISMICA VERTICALE:") + "\t");
    StampaCasellaTesto(verticale, " SI\t\t", false);
    StampaCasellaTesto(!verticale, " NO", true);
    StampaSaltoPagina();
    StampaGenCr(Sottolineato("RISPETTO DELLA GERARCHIA DELLE RESISTENZE:"));
    StampaCr("PER IL C.A. (7.4.4.1.1 per le travi e 7.4.4.2.1 per i pilastri) vedi Relazione di calcolo pag. " +
             d.PaginaGerarchiaCA);
    Vuota();
    StampaCr("PER L'ACCIAIO (7.5.4.3 per i collegamenti travi-colonna) se si è adottato q > 1 vedi Relazione di calcolo pag " +
             d.PaginaGerarchiaAcciaio);
    Vuota();
    StampaCr("PER LE MURATURE ARMATE (7.8.1.7) vedi Relazione di calcolo pag. " + d.PaginaGerarchiaMuratura);
    Vuota(2);
    StampaGenCr(Sottolineato("TIPOLOGIA SOLAI UTILIZZATI"));
    Vuota();
    // The floor types of the checked strips, storey by storey, each once.
    {
        const auto file = std::filesystem::path(c.Base.string() + ".SolaiTc");
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(file);
            const auto& tipi = Dg(m).TipiSolaio;
            std::vector<bool> scritto(tipi.size() + 1, false);
            // The storeys form the outer loop, so the order of the names does not depend on the
            // order of the strips in the file: a type first used on storey 1 comes before one
            // first used on storey 3.
            for (int piano = 0; piano <= Dg(m).NumPiani; ++piano)
                for (const auto& st : strisce) {
                    // Type numbers count from 1 and `tipi` from 0. The range test below comes
                    // before both the mark and the access with n - 1.
                    const int n = st.NumMaterSolaio;
                    if (st.Piano != piano || n < 1 || n > static_cast<int>(tipi.size()) || scritto[static_cast<std::size_t>(n)])
                        continue;
                    const auto& tipo = tipi[static_cast<std::size_t>(n - 1)].Solaio;
                    // Only these type codes are listed. A type with another code is not marked, so
                    // its strips are looked at again and passed over each time.
                    if (tipo.Tipo == 0 || tipo.Tipo == 1 || tipo.Tipo == 3 || tipo.Tipo == 4 || tipo.Tipo == 12) {
                        StampaCr(tipo.Nome);
                        scritto[static_cast<std::size_t>(n)] = true;
                    }
                }
        }
    }
    Vuota(3);
    StampaGenCr(Sottolineato("ALTEZZE DI INTERPIANO E TOTALI DELLA STRUTTURA"));
    Vuota();
    {
        // Presenti is false when no usable calculation is found. The list of storeys is then empty
        // as well, so the loop prints nothing and the total shows dots.
        const TAltezzeStruttura h = AltezzeStrutturaAllegato(m, c);
        for (const auto& [nome, altezza] : h.Piani) {
            char riga[64];
            // The name is padded on the right to ten characters: "Piano 1" has seven and gets
            // three blanks.
            std::snprintf(riga, sizeof riga, "%-10s", nome.c_str());
            StampaCr(std::string(riga) + "\t\t" + F(altezza) + " m");
            Vuota();
        }
        StampaGenCr(Sottolineato("Totale") + "\t\t\t" + (h.Presenti ? F(h.Totale) : std::string("..........")) + " m");
    }
    Vuota();
    StampaGenCr(Sottolineato("QUOTA RELATIVA DELLO ZERO SISMICO") + "\t\t" + d.QuotaZeroSismico);
    Vuota();
    StampaGen(Sottolineato("PRESENZA DI COPERTURE SPINGENTI") + "\t\t");
    StampaCasellaTesto(d.CopertureSpingenti, " SI\t\t", false);
    StampaCasellaTesto(!d.CopertureSpingenti, " NO", true);
    Vuota();
    Titolo("VERIFICHE DI RESISTENZA DEGLI ELEMENTI STRUTTURALI");
    report::TStatiLimite sl;
    sl.LeggiFile(c.Base.string() + ".ovrum");
    Vuota();
    StampaCr("Valore Minimo Rd/Ed allo SLE: " + F(sl.GetCoeffMinSic_Sle()));
    Vuota();
    StampaCr("Valore Minimo Rd/Ed allo SLU: " + F(sl.GetCoeffMinSic_Slv()));
    Vuota();
    // The ratio for the damage limit state is printed only for use classes III and IV; classes
    // below 3 get dots.
    StampaCr(sito.ClasseUso < 3 ? std::string("Valore Minimo Rd/Ed allo SLD: .....")
                                : "Valore Minimo Rd/Ed allo SLD: " + F(sl.GetCoeffMinSic_Sld()));
    Vuota(2);
    // Codes 0, 1 and 2 tick linear static, linear dynamic and non-linear static. The fourth box,
    // non-linear dynamic, matches no code here and stays empty.
    const int analisi = Dg(m).Codici.TipoAnalisi;
    StampaGen(Sottolineato("TIPO DI ANALISI SVOLTA:") + "\t\t");
    StampaCasellaTesto(analisi == 0, " Analisi lineare statica\t\t", false);
    StampaCasellaTesto(analisi == 1, " Analisi lineare dinamica", true);
    Vuota();
    Stampa("\t\t\t\t\t");
    StampaCasellaTesto(analisi == 2, " Analisi non lineare statica\t", false);
    StampaCasellaTesto(false, " Analisi non lineare dinamica", true);
    Vuota(2);
    StampaCr("NEL CASO DI ANALISI LINEARE DINAMICA:");
    StampaAlign = 2;
    // The masses are present only for a linear dynamic analysis with at least one mode and finite
    // sums; in every other case the line is printed with dots.
    const TMassePartecipanti masse = MassePartecipantiAllegato(m, c);
    if (masse.Presenti)
        StampaCr("PERCENTUALE MASSA PARTECIPANTE TOTALE\tDIR. X " + F(masse.X) + "%\tDIR. Y " + F(masse.Y) +
                 "%\tDIR. Z " + F(masse.Z) + "%");
    else
        StampaCr("PERCENTUALE MASSA PARTECIPANTE TOTALE\tDIR. X .......%\tDIR. Y .......%\tDIR. Z .......%");
    StampaSaltoPagina();
    StampaGenCr(Grassetto(Sottolineato("VERIFICHE STATI LIMITE DI ESERCIZIO")));
    StampaAlign = 3;
    Vuota();
    const bool sld = static_cast<bool>(pref.Sld.EseguiVerifica);
    StampaGen(Sottolineato("VERIFICHE SLD/SLO"));
    StampaCharSize = 8;
    Stampa(" (CONTENIMENTO DANNO ELEMENTI NON STRUTTURALI)\t");
    StampaCasellaTesto(sld, " SI\t\t", false);
    StampaCasellaTesto(!sld, " NO", true);
    Vuota();
    Stampa("Verifica spostamenti:\t");
    StampaCasellaTesto(sld, " SI\t\t", false);
    StampaCasellaTesto(!sld, " NO", true);
    Vuota();
    // The ticked row follows the drift limit chosen in the preferences;
    // under code 6 its codes start from 1.
    const int L = pref.Sld.ValoreLimiteSL;
    const bool codice6 = static_cast<int>(Dg(m).Codici.Normativa) == 6;
    // Turns the preference into the number of the ticked row. Under code 6 the values 0 and 1 both
    // give row 1 and 3 gives row 3; under the other codes counting starts at 0, so 0 gives row 1
    // and 3 gives row 4. A result outside 1 to 4 ticks nothing.
    int riga = codice6 ? (L < 2 ? 1 : L) : L + 1;
    Stampa("Tipologia strutturale:\t");
    StampaCasella(riga == 1);
    StampaCr(" Edifici con tamponamenti collegati rigidamente alla struttura che interferiscono con la deformabilità della");
    StampaCr("\t\t\t   stessa (SLD dr < 0,005h - SLO dr < 2/3 0,005h)");
    Vuota();
    Stampa("\t\t\t");
    StampaCasella(riga == 2);
    StampaCr(" Edifici con tamponamenti progettati in modo da non subire danni a seguito di spostamenti di interpiano, per");
    StampaCr("\t\t\t   effetto della loro deformabilità intrinseca ovvero dei collegamenti alla struttura (SLD dr ≤ drp ≤ 0,01h - ");
    StampaCr("\t\t\t   SLO dr ≤ drp ≤ 2/3 0,01h)");
    Vuota();
    Stampa("\t\t\t");
    StampaCasella(riga == 3);
    StampaCr(" Costruzioni con struttura portante in muratura ordinaria (SLD dr < 0,003h - SLO dr < 2/3 0,003h)");
    Vuota();
    Stampa("\t\t\t");
    StampaCasella(riga == 4);
    StampaCr(" Costruzioni con struttura portante in muratura armata (SLD dr < 0,004h - SLO dr < 2/3 0,004h)");
    Vuota();
    const float limite = checkdata::LimiteSpostamentoInterpiano(Dg(m).Codici.Normativa, pref);
    Stampa("Valore limite CALCOLATO :\t...........\t\t\tValore limite ATTESO : ");
    // Four decimals are needed because the limits are thousandths of the height: with two, 0.003
    // would read 0.00. Row 2 also shows the fixed upper bound of 0.01 h that its text states.
    StampaCr("dr < " + F(limite, 4) + (riga == 2 ? " h ≤ 0.01 h" : " h"));
    StampaCharSize = 9;
    Vuota();
    StampaGenCr(Sottolineato("TAMPONATURE* STRUTTURE INTELAIATE"));
    Vuota();
    // The flag belongs to the same content scan as the isolators' one.
    StampaCasellaTesto(report::Presenze.PresVerificheTamponamenti, " verifiche (PUNTO 7.2.3)\t (vedi allegato n. .....)", true);
    Vuota();
    StampaCasellaTesto(d.ProvvedimentiTamponature,
                       " *provvedimenti tecnici adottati per le tamponature " + d.TestoTamponature + "\t(vedi tavola n. .....)",
                       true);
    Vuota(2);
    StampaAlign = 2;
    StampaGenCr(Sottolineato(Grassetto("RISULTATI VERIFICHE STRUTTURE SECONDARIE")) + " (solai, AGGETTI, ecc...)");
    StampaAlign = 3;
    Vuota();
    // The secondary structures' results are not taken from the model; each of the three groups is
    // printed with dots to be filled in.
    for (const char* parte : {"SOLAI", "AGGETTI", "ALTRO"}) {
        StampaGenCr(Sottolineato(parte));
        Vuota();
        StampaGenCr("\t\t" + Sottolineato("VERIFICHE DI RESISTENZA") + "\t\t" + "..........");
        Vuota();
        StampaGenCr("\t\t" + Sottolineato("VERIFICHE DI DEFORMABILITA'") + "\t\t" + "..........");
        Vuota();
    }
    StampaSaltoPagina();
}

// Dotted lines for handwriting, kept here because the masonry and the concrete parts both print
// them. Six tabs bring RigaQuali under the texts of the knowledge level's boxes.
const std::string RigaQuali = "\t\t\t\t\t\tQUALI: " + std::string(102, '.');
const std::string RigaPunti = std::string(204, '.');

// Printed once for masonry and once for concrete or steel. Nothing in it is computed: the
// accelerations before and after the works and the four outcome boxes are left to the engineer.
void StampaBloccoPGA()
{
    StampaGenCr(Grassetto(Sottolineato("INTERVENTI DI MIGLIORAMENTO O ADEGUAMENTO – LIVELLO DI AZIONE SISMICA")));
    Vuota();
    StampaCr("PGA ANTE - OPERAM\t..........................................");
    Vuota();
    StampaCr("PGA POST - OPERAM\t..........................................");
    Vuota(3);
    StampaCasellaTesto(false, " SI E' RAGGIUNTO\t\t", false);
    StampaCasellaTesto(false, " NON SI E' RAGGIUNTO\tIL MIGLIORAMENTO IN QUANTO PGA E’ ........", true);
    Vuota();
    StampaCasellaTesto(false, " SI E' RAGGIUNTO\t\t", false);
    StampaCasellaTesto(false, " NON SI E' RAGGIUNTO\tL’ADEGUAMENTO IN QUANTO PGA E’ ........", true);
    Vuota();
}

// The writer reads a table's widths and flags while the document is open:
// each table keeps its own arrays until the annex is closed.
struct TArrayTabella {
    std::vector<int32_t> Larghezze, Allineamenti;
    bool Grassetto[51] = {};
};
// A deque is used because emplace_back leaves references to its existing elements valid. The
// writer still reads the arrays of earlier tables while new ones are added, and a vector that grew
// would move them. The static object outlives a single annex, so ScriviAllegatoB empties it after
// closing the document.
std::deque<TArrayTabella>& ArrayTabelle()
{
    static std::deque<TArrayTabella> a;
    return a;
}

void RigaTabella(const std::vector<std::string>& celle, bool intestazione) { Rtf_RigaTabellaGen(celle, intestazione); }

// Prints a table with its heading and `righe` rows of dots to be filled in by hand; with 0 rows
// only the heading appears.
void TabellaSegnaposto(const std::vector<std::string>& intestazione, int righe)
{
    const auto n = intestazione.size();
    // A reference into the store, not a copy: the arrays passed to the writer below must be the
    // ones that live until the document is closed.
    auto& t = ArrayTabelle().emplace_back();
    t.Larghezze.assign(n, 1500);
    // The first column holds the material's name and is wider. The heading must have at least one
    // cell, because element 0 is written here and again in the row of dots.
    t.Larghezze[0] = 2000;
    t.Allineamenti.assign(n, 1);
    // The flags are an array of 51, of which the span shows the first n; a table must therefore
    // not have more columns than that. They are all false from their initialiser.
    Rtf_ApriTabella(true, 1, static_cast<int>(n), t.Larghezze, t.Allineamenti, std::span<const bool>(t.Grassetto, n),
                    "Arial");
    Rtf_RigaTabellaGen(intestazione, true);
    std::vector<std::string> r(n, "............");
    r[0] = "...........................";
    for (int i = 0; i < righe; ++i) Rtf_RigaTabellaGen(r, false);
    Rtf_ChiudiTabella();
}

// M is the knowledge level, from 1 to 3, and O the item that was carried out: 0 the geometric
// survey, 1 the details, 2 the material tests. M = 2 with O = 1 ticks LC2 and the details box of
// that level only. M = 0 leaves every box empty, whatever O is.
void StampaLivelloConoscenzaCA(int M, int O)
{
    StampaGen(Grassetto(Sottolineato("LIVELLO DI CONOSCENZA")) + "\t\t\t");
    StampaCasellaTesto(M == 1, " LC1\t", false);
    StampaCasellaTesto(M == 1 && O == 0, " RILIEVO GEOMETRICO", true);
    Stampa("(vedi Tab. C8A.1.2 del D.M. 14/01/2008)\t\t\t");
    StampaCasellaTesto(M == 1 && O == 1, " LIMITATE VERIFICHE IN SITU DEI DETTAGLI STRUTTURALI", true);
    Stampa("\t\t\t\t\t\t");
    StampaCasellaTesto(M == 1 && O == 2, " INDAGINI IN SITU LIMITATE SULLE PROPRIETA' DEI MATERIALI", true);
    Vuota();
    StampaCr(RigaQuali);
    Vuota(2);
    // One row for each of the levels 2 and 3. Entries 0 and 2 stand beside a box; 1 and 3 are
    // their second lines, already indented with tabs, and are printed without a box.
    const char* dettagli[2][4] = {
        {" ESTESE VERIFICHE IN SITU DEI DETTAGLI COSTRUTTIVI O DISEGNI", "\t\t\t\t\t\t   INCOMPLETI CON LIMITATE VERIFICHE IN SITU",
         " ESTESE PROVE IN SITU SULLE PROPRIETA' DEI MATERIALI O",
         "\t\t\t\t\t\t   CERTIFICATI DI PROVA ORIGINALI CON LIMITATE PROVE IN SITU"},
        {" ESAUSTIVE VERIFICHE IN SITU DEI DETTAGLI COSTRUTTIVI O DISEGNI", "\t\t\t\t\t\t   COMPLETI CON LIMITATE VERIFICHE IN SITU",
         " ESAUSTIVE PROVE IN SITU SULLE PROPRIETA' DEI MATERIALI O",
         "\t\t\t\t\t\t   CERTIFICATI DI PROVA ORIGINALI CON ESTESE PROVE IN SITU"}};
    for (int l = 2; l <= 3; ++l) {
        // Level 2 uses row 0 and level 3 row 1.
        const auto& t = dettagli[l - 2];
        Stampa("\t\t\t\t\t");
        StampaCasellaTesto(M == l, " LC" + std::to_string(l) + "\t", false);
        StampaCasellaTesto(M == l && O == 0, " RILIEVO GEOMETRICO", true);
        Stampa("\t\t\t\t\t\t");
        StampaCasellaTesto(M == l && O == 1, t[0], true);
        StampaCr(t[1]);
        Stampa("\t\t\t\t\t\t");
        StampaCasellaTesto(M == l && O == 2, t[2], true);
        StampaCr(t[3]);
        Vuota();
        StampaCr(RigaQuali);
        Vuota(2);
    }
}

// The strengths an assessment takes for the existing materials that the
// table above named: for each concrete and reinforcing steel known from
// tests (its mean strength stored), fm, FC, fm/FC of the ductile
// mechanisms and fm/(FC·γ) of the brittle ones, from the same routines
// the checks read them through, so the annex cannot tell another story.
void StampaResistenzeValutazione(const nubrel::TInputMovra& m, const TMaterialiScritti& scritti)
{
    const auto righe = ResistenzeMaterialiEsistenti(m, scritti);
    // With no material known from tests, neither the title nor the table is printed.
    if (righe.empty()) return;
    StampaGenCr(Grassetto(Sottolineato("RESISTENZE DEI MATERIALI ESISTENTI ADOTTATE NELLA VALUTAZIONE")));
    Vuota();
    auto& t = ArrayTabelle().emplace_back();
    // Six widths for the six cells of the heading and of each row below; a new column has to be
    // added to the widths, the alignments, both counts and the rows together.
    t.Larghezze = {2000, 1500, 1000, 1700, 1000, 1700};
    t.Allineamenti.assign(6, 1);
    Rtf_ApriTabella(true, 1, 6, t.Larghezze, t.Allineamenti, std::span<const bool>(t.Grassetto, 6), "Arial");
    const std::string fm = "f" + Pedice("m");
    RigaTabella({"Materiale", fm + " [daN/cm²]", "FC", fm + "/FC duttili [daN/cm²]", Rtf_Fs + "g" + Rtf_Ft + Pedice("M"),
                        fm + "/(FC·" + Rtf_Fs + "g" + Rtf_Ft + Pedice("M") + ") fragili [daN/cm²]"},
                       true);
    for (const auto& r : righe)
        RigaTabella({r.Nome, F(r.fm), F(r.FC), F(r.Duttile), F(r.Gamma), F(r.Fragile)}, false);
    Rtf_ChiudiTabella();
    Vuota(2);
}

// Prints both halves, masonry and then concrete or steel, whatever the structure is. The structure
// type decides only which of the method boxes, knowledge level and tables are filled, so the form
// keeps all its parts.
void StampaInterventiEsistenti(const nubrel::TInputMovra& m, const TDatiSITAS& d, const TContestoAllegato& c)
{
    const int E = Intervento(m);
    const int K = TipoStruttura(m);
    const int analisi = Dg(m).Codici.TipoAnalisi;
    Titolo("INTERVENTI SU STRUTTURE ESISTENTI");
    Vuota();
    StampaGenCr(Sottolineato("CLASSIFICAZIONE DELL'INTERVENTO"));
    Vuota();
    StampaAlign = 2;
    // The form's numbering runs against the codes: code 2 ticks item 1, adequacy, and code 1 ticks
    // item 2, improvement.
    StampaCasellaTesto(E == 2, " 1 - Adeguamento\t\t", false);
    StampaCasellaTesto(E == 1, " 2 - Miglioramento\t\t", false);
    StampaCasellaTesto(false, " 3 - Riparazione o intervento locale", true);
    Vuota();
    Titolo("STRUTTURE IN MURATURA");
    Vuota();
    Stampa("EDIFICIO APPARTENENTE AD UNA UNITA' STRUTTURALE (US)\t");
    StampaCasellaTesto(false, " SI\t\t", false);
    StampaCasellaTesto(d.UnitaStrutturaleNo != 0, " NO", true);
    Vuota();
    for (const char* t : {"Materiali costituenti le fondazioni\t\t", "Materiali costituenti le strutture verticali\t",
                          "Materiali costituenti le strutture orizzontali\t"}) {
        StampaCr(std::string(t) + std::string(128, '.'));
        Vuota();
    }
    StampaCharSize = 8;
    // The masonry knowledge level is not determined: every box empty.
    StampaGen(Grassetto(Sottolineato("LIVELLO DI CONOSCENZA")) + "\t\t\t");
    StampaCasellaTesto(false, " LC1\t", false);
    StampaCasellaTesto(false, " RILIEVO GEOMETRICO", true);
    Stampa("(vedi Tab. C8A.1.1 del D.M. 14/01/2008)\t\t\t");
    StampaCasellaTesto(false, " VERIFICHE IN SITU LIMITATE SUI DETTAGLI COSTRUTTIVI", true);
    Stampa("\t\t\t\t\t\t");
    StampaCasellaTesto(false, " INDAGINI IN SITU LIMITATE SULLE PROPRIETA' DEI MATERIALI", true);
    Vuota();
    StampaCr(RigaQuali);
    Vuota(2);
    for (int l = 2; l <= 3; ++l) {
        Stampa("\t\t\t\t\t");
        StampaCasellaTesto(false, " LC" + std::to_string(l) + "\t", false);
        StampaCasellaTesto(false, " RILIEVO GEOMETRICO", true);
        Stampa("\t\t\t\t\t\t");
        StampaCasellaTesto(false, " VERIFICHE IN SITU ESTESE ED ESAUSTIVE SUI DETTAGLI COSTRUTTIVI", true);
        Stampa("\t\t\t\t\t\t");
        StampaCasellaTesto(false, l == 2 ? " INDAGINI IN SITU ESTESE SULLE PROPRIETA' DEI MATERIALI"
                                         : " INDAGINI IN SITU ESAUSTIVE SULLE PROPRIETA' DEI MATERIALI",
                           true);
        Vuota();
        StampaCr(RigaQuali);
        Vuota(2);
    }
    StampaCharSize = 9;
    Vuota(2);
    StampaGen(Grassetto(Sottolineato("FATTORE DI CONFIDENZA")) + "\t\t");
    StampaCasellaTesto(false, " FC = 1,35\t\t", false);
    StampaCasellaTesto(false, " FC = 1,20\t\t", false);
    StampaCasellaTesto(false, " FC = 1,00", true);
    StampaSaltoPagina();
    StampaGenCr(Grassetto(Sottolineato("CARATTERISTICHE DEI MATERIALI ESISTENTI")));
    Vuota();
    // One row to fill in for each existing masonry the model uses: a
    // masonry is existing when it has its type of the existing masonries'
    // table.
    report::RilevaMaterialiUsatiPerCategoria(m, m.EditorMateriali);
    int murature = 0;
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n)
        if (static_cast<std::size_t>(n) < report::MuratureUsate.size() && report::MuratureUsate[static_cast<std::size_t>(n)] &&
            m.EditorMateriali.TaglioMuratura(n).TipoEsistente != 0)
            ++murature;
    // One row of dots for each masonry counted above. With none in use only the heading is
    // printed.
    TabellaSegnaposto({"Materiale", "f" + Pedice("m") + "       [N/cm²]", "τ0       [N/cm²]", "E       [N/mm²]",
                       "G       [N/mm²]", "W       [kN/m³]"},
                      murature);
    Vuota(2);
    StampaGenCr(Grassetto(Sottolineato("PARAMETRI CORRETTIVI")));
    Vuota();
    TabellaSegnaposto({"Materiale", "Malta buona", "Giunti sottili", "Ricorsi o listature", "Connessione trasv.le",
                       "Nucleo scadente e/o ampio", "Iniezione di miscele leganti", "Intonaco armato"},
                      4);
    Vuota(2);
    StampaGen(Grassetto(Sottolineato("METODO DI CALCOLO ADOTTATO")) + ":\t");
    // Both boxes need a masonry structure; for other types neither is ticked. A type 2 analysis
    // counts as non-linear and all the others as linear.
    StampaCasellaTesto(K == 1 && analisi != 2, " LINEARE\t\t", false);
    StampaCasellaTesto(K == 1 && analisi == 2, " NON LINEARE", true);
    Vuota();
    StampaCr("IN CASO DI CALCOLO NON LINEARE EVIDENZIARE L'ENTITA DI DEFORMAZIONI E SPOSTAMENTI ACCETTATI");
    Vuota();
    StampaCr(RigaPunti);
    Vuota();
    StampaBloccoPGA();
    Vuota(2);
    StampaGenCr(Sottolineato("ALTRI ELEMENTI DI RAFFRONTO ANTE E POST OPERAM"));
    Vuota();
    StampaCr(RigaPunti);
    Vuota();
    StampaCr(RigaPunti);
    StampaSaltoPagina();

    Titolo("STRUTTURE IN C.A. O IN ACCIAIO");
    Vuota(2);
    StampaCharSize = 8;
    // The caller's level applies only to structure type 0. For other types it becomes 0, which
    // leaves both the level boxes and the confidence factors below unticked.
    const int M = K == 0 ? d.LivelloConoscenza : 0;
    StampaLivelloConoscenzaCA(M, d.VoceConoscenza);
    StampaCharSize = 9;
    Vuota(2);
    StampaGen(Grassetto(Sottolineato("FATTORE DI CONFIDENZA")) + "\t\t");
    // The confidence factor follows from the level alone: LC1 gives 1,35, LC2 gives 1,20 and LC3
    // gives 1,00.
    StampaCasellaTesto(M == 1, " FC = 1,35\t\t", false);
    StampaCasellaTesto(M == 2, " FC = 1,20\t\t", false);
    StampaCasellaTesto(M == 3, " FC = 1,00", true);
    Vuota(2);
    StampaSaltoPagina();
    StampaGenCr(Grassetto(Sottolineato("CARATTERISTICHE DEI MATERIALI ESISTENTI")));
    Vuota();
    // A structure of another type, or a new construction, gets four rows to fill in. Only an
    // existing building of type 0 has its materials read from the model.
    if (K != 0 || E == 0) {
        TabellaSegnaposto({"Materiale", "Rck [daN/cm²]", "Acciaio", "fy [daN/cm²]"}, 4);
        Vuota(2);
    } else {
        auto& t = ArrayTabelle().emplace_back();
        t.Larghezze = {2000, 1500, 1500, 1500};
        t.Allineamenti.assign(4, 1);
        Rtf_ApriTabella(true, 1, 4, t.Larghezze, t.Allineamenti, std::span<const bool>(t.Grassetto, 4), "Arial");
        RigaTabella({"Materiale", "Rck [daN/cm²]", "Acciaio", "fy [daN/cm²]"}, true);
        // Starts with nothing marked. StampaTabellaMaterialiEsistenti sets a mark for each
        // material it prints, and StampaResistenzeValutazione then limits itself to those, so the
        // second table cannot name a material missing from the first.
        TMaterialiScritti scritti;
        StampaTabellaMaterialiEsistenti(m, m.EditorMateriali, scritti);
        // The first table is closed before the strengths are printed, because that function opens
        // a table of its own.
        Rtf_ChiudiTabella();
        Vuota(2);
        StampaResistenzeValutazione(m, scritti);
    }
    // With neither flag set both boxes stay empty, which is also the outcome when there is no
    // usable result.
    const TMeccanismiAllegato mecc = MeccanismiResistenzaAllegato(m, c);
    Stampa("MECCANISMI DI RESISTENZA\t");
    StampaCasellaTesto(mecc.Duttili, " DUTTILI\t\t", false);
    StampaCasellaTesto(mecc.Fragili, " FRAGILI", true);
    Vuota(2);
    StampaBloccoPGA();
    Vuota(2);
    StampaGenCr(Sottolineato("ALTRI ELEMENTI DI RAFFRONTO ANTE E POST OPERAM"));
    Vuota();
    Stampa(d.RaffrontoAntePost1 + " ");
    StampaCr("");
    StampaCr(d.RaffrontoAntePost2);
    StampaSaltoPagina();
}

// The least safety coefficient of the verification summary; a missing
// summary leaves the largest finite value, as nothing checked.
float CoeffSicurezzaMinimoOvrum(const TContestoAllegato& c)
{
    report::TStatiLimite sl;
    return sl.LeggiFile(c.Base.string() + ".ovrum") ? sl.GetCoeffMinSic() : std::numeric_limits<float>::max();
}

// Prints the program's identity, how the results are presented and the engineer's statement on
// whether they are acceptable. Apart from the program's name and version and the least safety
// coefficient, the content is what the caller supplies.
void StampaOrigineCodici(const TDatiSITAS& d, const TContestoAllegato& c)
{
    StampaCharSize = 9;
    Titolo("ORIGINE E CARATTERISTICHE DEI CODICI DI CALCOLO");
    Vuota();
    StampaCr(std::string("Titolo\t\t: ") + NomeProgramma);
    StampaCr(std::string("Versione\t\t: ") + VersioneProgramma);
    StampaCr(std::string("Produttore\t: ") + NomeProgramma);
    Vuota();
    Titolo("MODALITA' DI PRESENTAZIONE DEI RISULTATI");
    Vuota();
    const std::string vedi = Grassetto(Sottolineato("(VEDI ALLEGATI OBBLIGATORI)"));
    StampaCasellaTestoRtf(d.ConfigurazioneDeformate, " configurazione deformate " + vedi, true);
    StampaCasellaTestoRtf(d.RappresentazioneSollecitazioni,
                          " rappresentazione grafica delle principali caratteristiche delle sollecitazioni (Mf, V, N) " + vedi, true);
    const float coeff = CoeffSicurezzaMinimoOvrum(c);
    // This box is always ticked; only the coefficient after it depends on the results.
    StampaCasellaTestoRtf(true, " verifiche di sicurezza globali R" + Pedice("d") + " / E" + Pedice("d") +
                                    " (minimo coefficiente di sicurezza)\t" + F(coeff),
                          true);
    Vuota();
    Titolo("GIUDIZIO MOTIVATO DI ACCETTABILITA' DEI RISULTATI");
    Vuota();
    // Prints a box with its text and then the lines below it. `righe` is a generic parameter, so
    // any container with size() and [] will do; a single text is wrapped in a vector for that
    // reason.
    const auto gruppo = [](bool spunta, const std::string& testo, const auto& righe, bool ultimo) {
        StampaCasellaTesto(spunta, testo, true);
        Vuota();
        for (std::size_t i = 0; i < righe.size(); ++i) {
            StampaCr(righe[i]);
            // A blank line follows each row except the last row of the last group, which keeps the
            // document from ending on an empty line.
            if (!(ultimo && i + 1 == righe.size())) Vuota();
        }
    };
    gruppo(d.ConfrontiEffettuati, " Confronti effettuati: (specificare la tipologia di calcolo)",
           std::vector<std::string>{d.TestoConfronti}, false);
    gruppo(d.ControlliSvolti, " Controlli svolti: (specificare gli elementi strutturali calcolati con diverso metodo)",
           d.TestoControlli, false);
    gruppo(d.IllustrazioneEsiti,
           " Illustrazione degli esiti dei calcoli svolti (con diverso metodo e schema strutturale assunto)",
           d.TestoIllustrazione, false);
    gruppo(d.Comparazione, " Comparazione (dei risultati ottenuti con le diverse calcolazioni)", d.TestoComparazione, false);
    gruppo(d.Giudizio, " Giudizio e assunzione di responsabilità circa l'accettabilità dei risultati ottenuti",
           d.TestoGiudizio, true);
}

} // namespace

// Prints the symbol alone and leaves the line open, so that text or another box can follow.
void StampaCasella(bool spuntata) { Stampa(spuntata ? CasellaPiena : CasellaVuota); }

// For plain text. With `aCapo` false the line stays open for the next box.
void StampaCasellaTesto(bool spuntata, const std::string& testo, bool aCapo)
{
    StampaCasella(spuntata);
    if (aCapo)
        StampaCr(testo);
    else
        Stampa(testo);
}

// The same as StampaCasellaTesto, for text that holds RTF codes such as bold or subscripts.
void StampaCasellaTestoRtf(bool spuntata, const std::string& testo, bool aCapo)
{
    StampaCasella(spuntata);
    if (aCapo)
        StampaGenCr(testo);
    else
        StampaGen(testo);
}

// Gives the largest number of spans found in any frame running mainly along X and in any running
// mainly along Y; a direction without frames keeps the value it starts with. Frames of 3 and 5
// spans along X give 5.
TCampateTelai ContaCampateTelai(const nubrel::TInputMovra& modello)
{
    TCampateTelai c;
    const auto& fili = modello.FiliFissi;
    for (int i = 1; i <= modello.Telai.numElems(); ++i) {
        const auto f = modello.Telai.getFili(i);
        // Two lines are needed to have a direction, and front() and back() must exist.
        if (f.size() < 2) continue;
        const auto a = fili.getFilo(f.front()), b = fili.getFilo(f.back());
        // The frame's direction folded into [0°, 90°] from X.
        double ang = std::fmod(Matematica::RotazRad(a.X, a.Y, b.X, b.Y) * 180.0 / std::numbers::pi, 180.0);
        // A frame has no sense of travel, so an angle beyond 90° is mirrored: 170° becomes 10° and
        // counts as X, 100° becomes 80° and counts as Y.
        if (ang > 90.0) ang = 180.0 - ang;
        // Four fixed lines make three spans.
        const int campate = static_cast<int>(f.size()) - 1;
        // The small margin sends a frame at 45° to X even when rounding puts its angle slightly
        // above. The reference lets the next line update whichever direction was chosen.
        int& n = ang > 45.0 + 0.005 ? c.Y : c.X;
        n = std::max(n, campate);
    }
    return c;
}

// Adds rows of four cells to a table the caller has already opened and will close. `scritti` works
// both ways: its marks prevent repeated rows, and on return they tell the caller which materials
// were named.
void StampaTabellaMaterialiEsistenti(const nubrel::TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed,
                                     TMaterialiScritti& scritti)
{
    // The usage vectors read by the lambdas below are global, so they are filled again for this
    // model first.
    report::RilevaMaterialiUsatiPerCategoria(m, ed);
    const auto norma = Dg(m).Codici.Normativa;
    const auto usato = [](const std::vector<bool>& v, int n) {
        // The vectors may be shorter than the material number, so the length is checked before the
        // element is read.
        return n >= 1 && static_cast<std::size_t>(n) < v.size() && v[static_cast<std::size_t>(n)];
    };
    const auto valido = [](int n) { return n >= 1 && n <= vantor2::NumMaterialiPerTipo; };
    // Both conditions are needed: the checks must treat the material as existing, and a mean
    // strength must be stored. Otherwise the material is described by its class or grade.
    const auto daProve = [&](vantor2::TTipoMateriale t, int n) {
        return checks::MaterialeFragileEsistente(m, t, n) && ed.MaterialeEsistente(t, n).fm > 0;
    };
    const auto rigaCls = [&](int nc, int na) {
        if (!valido(nc) || !usato(report::CalcestruzziUsati, nc)) return;
        const bool armOk = valido(na);
        // A row is skipped only if it would name nothing new. After concrete 1 with steel 1, the
        // pair 1 and 2 is printed for its new steel and the pair 2 and 1 for its new concrete, but
        // a later pair 2 and 2 is not.
        if (scritti.Cls[nc] && (!armOk || scritti.Armature[na])) return;
        const auto& c = ed.Cls(nc);
        const bool provaCls = daProve(vantor2::TTipoMateriale::Cls, nc);
        std::string acciaio = "-", fy = "-";
        if (armOk) {
            // The yield strength printed is the one used in the assessment, so this column agrees
            // with the strengths table that follows.
            const auto a = checks::AcciaioValutazione(m, na);
            // A steel known from tests appears under its own name, any other under the name of its
            // grade.
            acciaio = daProve(vantor2::TTipoMateriale::AcciaioArmature, na)
                          ? a.Nome
                          : vantor2::DescrTipoAcciaioArmatureNTC[static_cast<std::size_t>(vantor2::GradoAcciaioArmatureNTC(a))];
            fy = F(a.fyk, 6);
            scritti.Armature[na] = true;
        }
        // A concrete known from tests is named and has no Rck, because its mean strength is what
        // counts; any other shows its type under the code and its Rck.
        RigaTabella({provaCls ? c.Nome : c.TipoDaNorm(norma), provaCls ? std::string("-") : std::to_string(c.Rck),
                            acciaio, fy},
                           false);
        scritti.Cls[nc] = true;
    };
    // 1. Members: the concrete ones with their bars, the steel ones.
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const auto a = m.GestioneAste.getAsta1(p, n);
            // Members without a valid section have no material to report.
            if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie()) continue;
            const auto& s = m.EditorTipologie.Tipologia(a.Sezione);
            if (s.TipoMateriale == 0) {
                nubrel::TFerriAsta f;
                // The row pairs a concrete with its bars, so a concrete member whose reinforcement
                // is not available adds nothing.
                if (m.GestioneAste.getFerri(p, n, 1, f)) rigaCls(s.NumMateriale, f.NumMateriale);
            } else if (s.TipoMateriale == 2) {
                const int k = s.NumMateriale;
                // Each structural steel is listed once, however many members use it, and only if
                // the scan found it in use.
                if (!valido(k) || scritti.Carpenteria[k] || !usato(report::AcciaiCarpenteriaUsati, k)) continue;
                const auto& g = ed.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, k);
                // The grade selects the text in two tables; for the second it is clamped to the
                // table's range, with the user-defined grade as the highest index.
                const int grado = checkdata::GradoAcciaioCarpenteria(g);
                RigaTabella({vantor2::DescrTipoAcciaioCarpenterieEC(grado)[1], "-",
                                    vantor2::DescrTipoAcciaioCarpenterie[static_cast<std::size_t>(
                                        std::clamp(grado, 0, vantor2::GradoAcciaioCarpenteriaUtente))],
                                    F(g.fk, 6)},
                                   false);
                scritti.Carpenteria[k] = true;
            }
        }
    // 2. Floor meshes carry no bars in the model: nothing to add for them.
    // 3. Concrete walls with the bars found on site.
    for (int p = 0; p <= m.Muri.numPiani(); ++p)
        for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
            // The walls take the element first and the storey second, the opposite of the members'
            // calls above.
            const nubrel::TMur w = m.Muri.getMuro(n, p);
            nubrel::TFerriMuro f;
            if (w.TipoMateriale == 0 && m.Muri.getFerri(n, p, f)) rigaCls(w.NumMateriale, f.NumMateriale);
        }
}

// Lists concretes first and then bars, each in order of number. It takes only materials that are
// marked in `scritti`, have a mean strength and count as existing for the checks.
std::vector<TResistenzaEsistente> ResistenzeMaterialiEsistenti(const nubrel::TInputMovra& m,
                                                               const TMaterialiScritti& scritti)
{
    std::vector<TResistenzaEsistente> r;
    const auto& ed = m.EditorMateriali;
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        const auto e = ed.MaterialeEsistente(vantor2::TTipoMateriale::Cls, n);
        // Written as !(fm > 0) so that a value that is not a number is rejected along with zero
        // and negative ones.
        if (!scritti.Cls[n] || !(e.fm > 0) || !checks::MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, n))
            continue;
        const auto c = checks::ClsValutazione(m, n);
        const double g = checks::GammaCMeccanismoFragile(c);
        // The values follow the order of the fields: name, fm, FC, ductile strength, factor and
        // brittle strength. The ductile strength is the fck of the assessment's concrete; the
        // brittle one is derived from it together with the material's own factor.
        r.push_back({c.Nome, e.fm, e.FC, c.fck, g, checks::ResistenzaMeccanismoFragile(c.fck, c.GammaMc, checks::GammaCFragile)});
    }
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        const auto e = ed.MaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, n);
        if (!scritti.Armature[n] || !(e.fm > 0) ||
            !checks::MaterialeFragileEsistente(m, vantor2::TTipoMateriale::AcciaioArmature, n))
            continue;
        const auto a = checks::AcciaioValutazione(m, n);
        // The factor shown is the larger of the material's own and the one for brittle mechanisms.
        // A factor that is not set, 0 or less, counts as 1, so the result never falls below
        // GammaSFragile.
        const double g = std::max(a.GammaS > 0 ? static_cast<double>(a.GammaS) : 1.0, checks::GammaSFragile);
        r.push_back({a.Nome, e.fm, e.FC, a.fyk, g, checks::ResistenzaMeccanismoFragile(a.fyk, a.GammaS, checks::GammaSFragile)});
    }
    return r;
}

// Needs an open document and prints the sections in the order of the form. The order matters to
// the code as well: the general criteria run the content scan that StampaFattoriStruttura depends
// on, and size and alignment pass from one section to the next.
void CreaAllegatoB(const nubrel::TInputMovra& modello, const TDatiSITAS& dati, const TContestoAllegato& contesto)
{
    StampaIntestazioneAllegato(modello, dati);
    StampaCriteriGeneraliVerifica(modello, dati);
    StampaModellazioneGeologica(modello, dati);
    StampaEdificiMateriali(modello);
    StampaAzioniStrutture(modello, dati);
    StampaVerificheGeotecniche(modello);
    StampaFattoriStruttura(modello, dati, contesto);
    StampaInterventiEsistenti(modello, dati, contesto);
    StampaPontiEOpereSostegno();
    StampaOrigineCodici(dati, contesto);
}

namespace {

// The solver level and vertical coordinate (cm) of every model node that
// has a solver node (its own, or the master of its rigid floor); nodes
// without one are left out.
struct TLivelloNodo {
    int Livello = -1;
    double Z = 0;
};
std::vector<TLivelloNodo> LivelliNodi(const nubrel::TInputMovra& m, const corlin::TSefInput& sef)
{
    std::vector<TLivelloNodo> v;
    const auto& nodi = m.GestioneNodi;
    for (int i = 0; i <= nodi.numPiani(); ++i)
        for (int j = 1; j <= nodi.numElementi(i); ++j) {
            const auto n = nodi.getNodo(i, j);
            // The index refers to the solver's array of masters or of nodes, depending on the type
            // read below. Both arrays are used from element 1, so 0 means that there is no solver
            // node.
            const int k = n.IndiceSef[0];
            TLivelloNodo l;
            if (n.TipoIndiceSef[0] == static_cast<uint8_t>(nubrel::TTipoIndiceSef::Master)) {
                // An index outside the array leaves the node out instead of reading beyond the
                // end.
                if (k < 1 || k >= static_cast<int>(sef.Master.size()))
                    continue;
                l = {sef.Master[static_cast<std::size_t>(k)].Piano, sef.Master[static_cast<std::size_t>(k)].Z};
            } else {
                if (k < 1 || k >= static_cast<int>(sef.Nodi.size()))
                    continue;
                l = {sef.Nodi[static_cast<std::size_t>(k)].Piano, sef.Nodi[static_cast<std::size_t>(k)].Z};
            }
            // A negative level or a height that is not finite would spoil the extremes and the
            // means computed from this list, so such nodes are dropped here.
            if (l.Livello >= 0 && std::isfinite(l.Z))
                v.push_back(l);
        }
    return v;
}

// The span from the lowest node to the highest (m); 0 without nodes.
double AltezzaTotaleStruttura(const std::vector<TLivelloNodo>& nodi)
{
    // Without nodes there is no lowest or highest element to dereference.
    if (nodi.empty())
        return 0;
    const auto [lo, hi] = std::minmax_element(nodi.begin(), nodi.end(),
                                              [](const TLivelloNodo& a, const TLivelloNodo& b) { return a.Z < b.Z; });
    // From centimetres to metres: nodes between -100 and 950 give 10.5.
    return (hi->Z - lo->Z) / 100;
}

// The mean level of the nodes of level L less that of level L - 1 (m); 0
// when either has no node.
double AltezzaPiano(const std::vector<TLivelloNodo>& nodi, int L)
{
    double s0 = 0, s1 = 0;
    int n0 = 0, n1 = 0;
    for (const auto& n : nodi) {
        if (n.Livello == L)
            s1 += n.Z, ++n1;
        else if (n.Livello == L - 1)
            s0 += n.Z, ++n0;
    }
    // Level 2 with nodes at 600 and 620 and level 1 at 300 give (610 - 300) / 100 = 3.10. Testing
    // both counts avoids a division by zero.
    return n0 > 0 && n1 > 0 ? (s1 / n1 - s0 / n0) / 100 : 0.0;
}

} // namespace

// Counts the storeys from the bottom that are more than ten times as stiff, along X or along Y, as
// the softest storey in that direction. AltezzeStrutturaAllegato uses the count to start numbering
// the storeys above them.
int NumeroPianiRigidi(const std::vector<corlin::TSefDatoPiano>& piani)
{
    // Element 0 is not counted as a storey, so fewer than two elements mean no storey at all.
    if (piani.size() < 2)
        return 0;
    double kx = std::numeric_limits<double>::max(), ky = kx;
    for (std::size_t p = 1; p < piani.size(); ++p)
        kx = std::min(kx, piani[p].KX), ky = std::min(ky, piani[p].KY);
    int rigidi = 0;
    for (std::size_t p = 1; p < piani.size(); ++p) {
        // Stiffnesses of 5000, 300 and 200 along X have a minimum of 200: 5000 exceeds 2000 and
        // 300 does not, so if Y is uniform the count is 1. The loop ends at the first storey that
        // fails, so a stiff storey higher up is not counted.
        if (!(piani[p].KX > 10 * kx || piani[p].KY > 10 * ky))
            break;
        ++rigidi;
    }
    return rigidi;
}

// Reads the storey heights and the total from the calculation file. Presenti becomes true only
// once at least one node has been found, so a caller can tell a missing calculation from a height
// of zero.
TAltezzeStruttura AltezzeStrutturaAllegato(const nubrel::TInputMovra& m, const TContestoAllegato& c)
{
    TAltezzeStruttura r;
    const std::filesystem::path file(c.Base.string() + ".calcolazione");
    if (!corlin::FileCalcoloValido(file))
        return r;
    try {
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo(file.string());
        const corlin::TSefInput* sef = calc.GetPSefInput();
        if (sef == nullptr)
            return r;
        const auto nodi = LivelliNodi(m, *sef);
        if (nodi.empty())
            return r;
        r.Presenti = true;
        // The total runs from the lowest node to the highest, rigid storeys included, so it can
        // exceed the sum of the storeys listed below.
        r.Totale = AltezzaTotaleStruttura(nodi);
        const int rigidi = NumeroPianiRigidi(calc.GetRigidezzeEMassePiani(0));
        // Rigid storeys at the bottom are left out and the numbering starts after them: with four
        // levels and one rigid, levels 2, 3 and 4 become "Piano 1", "Piano 2" and "Piano 3".
        for (int j = rigidi + 1; j <= sef->NumPiani; ++j)
            r.Piani.emplace_back("Piano " + std::to_string(j - rigidi), AltezzaPiano(nodi, j));
    } catch (const std::exception&) {
        // An unreadable calculation leaves the heights to the engineer.
        return {};
    }
    return r;
}

// Adds up the participating mass of all modes in each direction. Any failure gives a result with
// Presenti false, including an exception after some modes have been added, since the partial sums
// are thrown away.
TMassePartecipanti MassePartecipantiAllegato(const nubrel::TInputMovra& m, const TContestoAllegato& c)
{
    TMassePartecipanti r;
    // Only a linear dynamic analysis, code 1, has modes to add up.
    if (Dg(m).Codici.TipoAnalisi != 1)
        return r;
    const std::filesystem::path file(c.Base.string() + ".calcolazione");
    if (!corlin::FileCalcoloValido(file))
        return r;
    try {
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo(file.string());
        const corlin::TSefDatiModi modi = calc.GetDatiModi(0);
        const int n = calc.GetNumModi(0);
        if (n < 1)
            return r;
        // Along Z the masses count only if the vertical action is on and its own analysis is
        // dynamic; otherwise Z keeps its starting value.
        const bool z = Dg(m).Sito.ComponenteVerticale != 0 &&
                       Dg(m).Codici.TipoAnalisiVert == nubrel::TTipoAnalisi::Dinamica;
        // Modes count from 1. The loop is also limited by the array's size, in case the file
        // declares more modes than it holds.
        for (int k = 1; k <= n && k < static_cast<int>(modi.Modi.size()); ++k) {
            const auto& d = modi.Modi[static_cast<std::size_t>(k)];
            // The percentages simply add up: modes with 60 and 25 along X give 85.
            r.X += d.MassaPerc[0];
            r.Y += d.MassaPerc[1];
            if (z)
                r.Z += d.MassaPerc[2];
        }
        // A single value that is not finite makes its sum not finite, and the line then goes back
        // to dots.
        r.Presenti = std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Z);
    } catch (const std::exception&) {
        // An unreadable calculation leaves the line for the engineer.
        return {};
    }
    return r;
}

// True only if a class is imposed on both the members and the walls and both imposed classes are
// 0, the brittle one. A class imposed on only one of the two groups leaves the decision to the
// results.
bool ClassiImposteFragili(const corlin::TPGA_PreferenzeCalcolo& p)
{
    return p.ClassificazioneImposta != 0 && p.ClasseImposta == 0 && p.ClassificazioneImpostaPareti != 0 &&
           p.ClasseImpostaPareti == 0;
}

// Decides which mechanism boxes to tick, from the most general rule to the most specific: masonry,
// then cases without an assessment of this kind, then the classes imposed in the preferences, and
// last the classes found in the results.
TMeccanismiAllegato MeccanismiResistenzaAllegato(const nubrel::TInputMovra& m, const TContestoAllegato& c)
{
    TMeccanismiAllegato r;
    // Masonry is always reported as brittle, without opening any file.
    if (TipoStruttura(m) == 1) {
        r.Fragili = true;
        return r;
    }
    // A type 2 analysis or a new construction has nothing to report here, so both flags stay
    // unset.
    if (Dg(m).Codici.TipoAnalisi == 2 || Intervento(m) == 0)
        return r;
    std::error_code ec;
    try {
        // The engineer has made every member and every wall brittle: that
        // is what the assessment takes, with or without a result.
        if (ClassiImposteFragili(corlin::LeggiPreferenzeCalcoloPGA(c.Base.string() + ".prefCalPGA"))) {
            r.Fragili = true;
            return r;
        }
    } catch (const std::exception&) {
        // Unreadable preferences impose nothing: the result's own classes decide.
    }
    const std::filesystem::path file(c.Base.string() + ".calcolazionePGA");
    // With an error code this test does not throw, so an unreachable path is treated like a
    // missing file.
    if (!std::filesystem::is_regular_file(file, ec))
        return r;
    corlin::TPGA_Risultati ris;
    try {
        corlin::TDatiCalcoloPGA pga;
        pga.setNomeFileCalcolo(file.string());
        ris = pga.Leggi();
    } catch (const std::exception&) {
        // An unreadable result claims nothing: the engineer ticks by hand.
        return r;
    }
    // The count passed is one less than the size of the members' array, in keeping with element
    // numbers that start at 1.
    const checks::TMeccanismiPGA n =
        checks::ContaMeccanismiDuttiliFragili(ris.Elementi, static_cast<int>(ris.Elementi.Aste.size()) - 1);
    // Without any output both counts would say nothing about the structure, so neither box is
    // ticked.
    if (!n.UscitaPresente)
        return r;
    // The two flags are independent: a structure with mechanisms of both kinds ticks both boxes.
    r.Duttili = n.Duttili() > 0;
    r.Fragili = n.Fragili() > 0;
    return r;
}

// Draws the spectra of one direction and returns the path of the image. The presence of isolators
// is asked of the model itself and not of report::Presenze, so this works without the content
// scan.
std::filesystem::path GeneraImmagineSpettri(const std::filesystem::path& cartella, const nubrel::TInputMovra& m,
                                            int direzione)
{
    // Does nothing if the folder exists and throws if it cannot be created, so a failure reaches
    // the caller.
    std::filesystem::create_directories(cartella);
    const auto file = cartella / report::NomeFileGraficoSpettri(direzione);
    report::SalvaGraficoSpettri(m, direzione, m.GestioneAste.presenzaIsolatori(m.EditorTipologie), file);
    return file;
}

std::filesystem::path GeneraImmagineStruttura3D(const std::filesystem::path& cartella, const nubrel::TInputMovra& m)
{
    std::filesystem::create_directories(cartella);
    report::StampaImmagineStruttura3D(cartella, 1, report::ImpostazioniRelazione, m);
    // The name is fixed, so two calls with the same folder return the same path; a caller that
    // needs both images must use separate folders or move the first one away.
    return cartella / "temp.Bmp";
}

// Brings the folder in line with the current settings: it draws the directions that apply, deletes
// the images of the others and returns the paths of those drawn, in the order X, Y, Z.
std::vector<std::filesystem::path> GeneraImmaginiSpettri(const std::filesystem::path& cartella,
                                                         const nubrel::TInputMovra& m)
{
    // X for a seismic model; Y and, with the vertical action, Z too unless
    // the analysis is a pushover (its action is the SLV response curve along X).
    const bool sismico = !m.DatiGenModello.escludiCalcoloSismico();
    const bool pushover = Dg(m).Codici.TipoAnalisi == 2;
    // Element 0 is a filler, so that the index is the direction's number. A seismic model with a
    // linear analysis and vertical action draws all three, a pushover draws X only, and a
    // non-seismic model draws none.
    const bool disegna[] = {false, sismico, sismico && !pushover,
                            sismico && !pushover && Dg(m).Sito.ComponenteVerticale != 0};
    std::vector<std::filesystem::path> v;
    std::filesystem::create_directories(cartella);
    for (int d = 1; d <= 3; ++d) {
        if (disegna[d]) {
            v.push_back(GeneraImmagineSpettri(cartella, m, d));
        } else {
            // A plot of an earlier setting would be filed as this one's.
            std::error_code ec;
            // The error code makes a file that is not there, the usual case, pass without an
            // exception.
            std::filesystem::remove(cartella / report::NomeFileGraficoSpettri(d), ec);
        }
    }
    return v;
}

std::filesystem::path FileAllegatoB(const std::filesystem::path& base)
{
    // The suffix is appended to the whole name and does not replace an extension, so a base such
    // as "lavoro.v2" keeps its ".v2".
    return std::filesystem::path(base.string() + ".OpenGenio.rtf");
}

// Opens the document, prints the annex and closes it. Returns false only if the document cannot be
// opened; an exception from a section passes on to the caller after the document has been closed.
bool ScriviAllegatoB(const nubrel::TInputMovra& modello, const TDatiSITAS& dati, const TContestoAllegato& contesto,
                     const std::filesystem::path& file)
{
    // On failure the function returns before the guard below exists, so a document that never
    // opened is not closed.
    if (!Rtf_OpenDoc(file.string(), "14/07/2016 - BOLLETTINO UFFICIALE DELLA REGIONE LAZIO - N. 56", ".", 2.0f, 1.0f, 2.5f,
                     2.0f, true, false, 0, 0, 0, 1, std::string(112, ' '), false, false))
        return false;
    // The destructor closes the document on every way out, an exception included. The order inside
    // it matters: the writer reads the tables' arrays until the document is closed, so they are
    // released only after Rtf_CloseDoc.
    struct TChiudi {
        ~TChiudi()
        {
            Rtf_CloseDoc(false, false, nullptr, true);
            ArrayTabelle().clear();
            LiberaTabelleOpere();
        }
    } chiudi;
    CreaAllegatoB(modello, dati, contesto);
    return true;
}

} // namespace sitas
