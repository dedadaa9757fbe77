// The results chapters of the floor report: for every load condition of a
// phase and then for its envelopes, the nodal displacements, the member
// forces at the start, middle and end of each member and the support
// reactions, as the solver gave them: displacements in cm and rotations in
// rad as they are, forces from daN to kN, moments from daN·cm to kN·m.
#include <algorithm>

#include "modules/pendrel/Pdl_Relazione.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace pendrel {

namespace {

// Passed to all the envelope queries below, those for nodes as well as those for members.
constexpr int GruppoAste = 4;
// These numbers are cast to corlin::TTipoVerifica when an envelope is asked for, so they must stay
// in step with that enumeration. TipoSlu also goes as a plain argument to the queries for single
// conditions.
constexpr int TipoSlu = 0, TipoRara = 2, TipoFreq = 3, TipoQP = 4, TipoSleGetto = 7;

// A title cut to the characters of its short string.
std::string Taglia(const std::string& t, std::size_t n)
{
    // The limits used below all leave 20 characters for the condition's name: "CINEMATISMI NODALI
    // - " and "REAZIONI VINCOLARI - " take 21 of 41, "SOLLECITAZIONI - " takes 17 of 37.
    // Continuation bytes are not counted, so an accented letter is one character and is never
    // split.
    std::size_t c = 0, i = 0;
    for (; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && ++c > n)
            break;
    return t.substr(0, i);
}

// Conditions are numbered from 1 and element 0 of the list is not one of them: with four entries,
// 1 to 3 are valid and 0 or 4 throws. The plot data are fetched again at each call.
std::string NomeCondizione(corlin::TDatiCalcoloSEF& c, int i)
{
    corlin::TPlot3DDatiGr plot;
    c.GetDatiPlot(plot);
    if (i < 1 || static_cast<std::size_t>(i) >= plot.Azioni.size())
        throw vantor::ERangeError("condizione di carico " + std::to_string(i));
    return plot.Azioni[static_cast<std::size_t>(i)].Descrizione;
}

// Element 0 is left out of the count, so four entries make three conditions; no input or an empty
// list makes none, and the callers' loops then do not run. The count comes from the solver's input
// and the names from the plot data, so a shorter plot list ends in NomeCondizione's exception.
int NumCondizioni(corlin::TDatiCalcoloSEF& c)
{
    const auto* in = c.GetPSefInput();
    return in && !in->Azioni.empty() ? static_cast<int>(in->Azioni.size()) - 1 : 0;
}

// Why a results chapter cannot be written: the phase is named only for a
// floor calculated in two phases (any kind byte but 0 is calculated in
// one, whose results are those of the first and only model).
std::string RisultatiNonDisponibili(const Tpdl_class* m, int fase)
{
    // The null test comes first and protects the call after it. Without a model the message is the
    // one that names the phase.
    return !m || m->TySolaio() == 0 ? "Risultati del calcolo della fase " + std::to_string(fase) + " non disponibili."
                             : std::string("Risultati del calcolo non disponibili.");
}

// Used for both the legend line and the column heading, so the two show the same symbol.
const std::string Theta = vantor::Rtf_Fs + "q" + vantor::Rtf_Ft + "y";

} // namespace

// The title is a table of its own, with one row and one column, as wide as the block that follows.
// It overwrites Larg[0], so the column widths must be set after it, as ApriBlocco does; Dati[0] is
// cleared so that the title does not stay in the shared row buffer.
void TRelazioneSolaio::TitoloBlocco(int larghezza, const std::string& titolo)
{
    Larg[0] = larghezza;
    vantor::Rtf_ApriTabella(true, 1, 1, Larg, Align, Bold, "Times New Roman", vantor::clNone, false, false);
    Dati[0] = titolo;
    vantor::Rtf_RigaTabella(Dati, true, vantor::clNone, false, false);
    Dati[0].clear();
    vantor::Rtf_ChiudiTabella();
}

// Gives the same width to the first `colonne` columns and opens the table without closing it: the
// caller writes the rows and then calls Rtf_ChiudiTabella. `colonne` must not exceed the size of
// Larg.
void TRelazioneSolaio::ApriBlocco(int colonne, int larghezza)
{
    std::fill(Larg.begin(), Larg.begin() + colonne, larghezza);
    vantor::Rtf_ApriTabella(true, 1, colonne, Larg, Align, Bold, "Times New Roman", vantor::clNone, false, false);
}

// Stands between the tables of the single conditions and those of the envelopes in each of the
// three chapters.
void TRelazioneSolaio::RigheCombinazioni()
{
    RigheVuote(1);
    StampaRiga("Le precedenti condizioni sono state inserite in combinazioni di carico così come indicato al paragrafo "
               "relativo alla definizione dei carichi.");
    StampaRiga("Gli effetti relativi alle varie combinazioni sono stati poi analizzati considerando la tecnica "
               "dell'inviluppo, in modo da valutare i due effetti (massimo e minimo) più sfavorevoli.");
    RigheVuote(1);
}

// Moves the top-level counter on, so it has to run before the phase paragraphs, which advance
// level 2 beneath it. The text on models A and B is for floors in two phases only.
void TRelazioneSolaio::StampaIntroRisultati()
{
    vantor::IncrementaParagrafo(1);
    TitoloCapitolo(vantor::GeneraIndiceParagrafo() + ". RISULTATI DI CALCOLO.", true);
    StampaRiga("L'analisi numerica della struttura è stata condotta attraverso l'utilizzo del metodo degli elementi "
               "finiti ipotizzando un comportamento elastico-lineare.");
    if (locClass->TySolaio() == 0) {
        StampaRiga("In particolare si sono definiti due modelli (A e B)  al fine di riprodurre le fasi costruttive.");
        StampaRiga("Il modello A (utilizzato per la fase 1)  ricostruisce la struttura in fase di getto. Il modello B "
                   "(utilizzato per la fase 2), invece, ricostruisce la struttura in fase di esercizio caratterizzata "
                   "dalla collaborazione della soletta in calcestruzzo.");
    }
    StampaRiga("Le aste sono tutte schematizzate mediante elementi tipo \"beam\".");
    // The division by 10.0 is in floating point so that a width that is not a multiple of 10 keeps
    // its fraction: 1255 becomes 125.5 before it is formatted.
    StampaRiga("I risultati si riferiscono ad una fascia larga : " + floatS(locClass->Solaio().LarghezzaStriscia() / 10.0) +
               " cm");
    RigheVuote(1);
}

// Also serves floors calculated in one phase, whose results are held as phase 1. The title then
// names no phase and the text no model, in line with the introduction, which describes models A
// and B only for two phases.
void TRelazioneSolaio::StampaRisultatiFase1()
{
    vantor::IncrementaParagrafo(2);
    if (locClass->TySolaio() != 0) {
        TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". Risultati ", true);
        StampaRiga("Di seguito saranno riportati, per ognuna delle condizioni di carico originarie, i cinematismi "
                   "nodali, le sollecitazioni sulle aste e le reazioni ai vincoli.");
    } else {
        TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". Risultati - FASE 1", true);
        StampaRiga("Di seguito saranno riportati, per ognuna delle condizioni di carico originarie, i cinematismi "
                   "nodali, le sollecitazioni sulle aste e le reazioni ai vincoli relativi all'analisi della Fase 1 "
                   "(utilizzando, dunque, il modello A).");
    }
    RigheVuote(1);
}

// Names phase 2 and model B without asking TySolaio, so it suits only a floor for which the
// introduction has described both models.
void TRelazioneSolaio::StampaRisultatiFase2()
{
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". Risultati - FASE 2", true);
    StampaRiga("Di seguito saranno riportati, per ognuna delle condizioni di carico originarie, i cinematismi nodali, "
               "le sollecitazioni sulle aste e le reazioni ai vincoli relativi all'analisi della Fase 2 (utilizzando, "
               "dunque, il modello B).");
    RigheVuote(1);
}

// These six methods only fix the phase. The shared methods compare it with 1 and take another
// value as phase 2.
void TRelazioneSolaio::StampaCinematismiFase1() { StampaCinematismi(1); }
void TRelazioneSolaio::StampaCinematismiFase2() { StampaCinematismi(2); }
void TRelazioneSolaio::StampaSollecitazioniFase1() { StampaSollecitazioni(1); }
void TRelazioneSolaio::StampaSollecitazioniFase2() { StampaSollecitazioni(2); }
void TRelazioneSolaio::StampaReazioniFase1() { StampaReazioni(1); }
void TRelazioneSolaio::StampaReazioniFase2() { StampaReazioni(2); }

// Prints one table for each load condition, then a pair of tables, minimum and maximum, for each
// envelope that the phase and the chosen deflection checks call for.
void TRelazioneSolaio::StampaCinematismi(int fase)
{
    auto* calc = fase == 1 ? datiCalc1 : datiCalc2;
    auto* inv = fase == 1 ? datiInV1 : datiInV2;
    // Both the results and the envelopes are required, and they are tested before the paragraph
    // counter moves or a line is written, so a missing phase leaves no heading without tables.
    if (!calc || !inv)
        throw vantor::EMovra(RisultatiNonDisponibili(locClass, fase));
    const auto dg = locClass->DatiGen();
    // With another method than 0, phase 1 prints no service envelopes.
    const bool ta = dg.MetodoVerifica() != 0;
    // The sideways displacement is shown only in phase 2 of an inclined floor; the legend, the
    // headings and the rows must all follow this same flag.
    const bool uy = fase == 2 && dg.Inclinazione() != 0;
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". Cinematismi nodali.", true);
    StampaRiga("Nei prospetti seguenti saranno indicate, per ogni condizione di carico, i valori degli spostamenti dei "
               "nodi liberi secondo il sistema di riferimento globale.");
    RigheVuote(1);
    StampaRiga("Le grandezze riportate saranno:");
    RigheVuote(1);
    StampaRiga("Nodo : numerazione del nodo;");
    StampaRiga("ux   : spostamento in direzione X [cm];");
    StampaRiga("uz   : spostamento in direzione Z [cm];");
    if (uy)
        StampaRiga("uy   : spostamento in direzione Y [cm];");
    StampaRiga(Theta + "   : rotazione intorno all'asse Y [rad].");
    RigheVuote(1);
    // `primo` is the index of the first real node in v: 1 for the solver's vectors, whose element
    // 0 is skipped, and 0 for the envelope vectors packed below. The printed number is k + 1 -
    // primo, so the first row reads 1 in both cases.
    auto tabella = [&](const std::string& titolo, const std::vector<corlin::TSefVal6>& v, bool conUy,
                       std::size_t primo) {
        // The title takes the full width of the columns: 1300 * 4 = 5200, or 6500 with uy.
        const int c = conUy ? 5 : 4;
        TitoloBlocco(1300 * c, titolo);
        ApriBlocco(c, 1300);
        if (conUy)
            Intestazioni({"Nodo", "ux", "uz", "uy", Theta});
        else
            Intestazioni({"Nodo", "ux", "uz", Theta});
        for (std::size_t k = primo; k < v.size(); ++k) {
            std::size_t i = 0;
            Dati[i++] = std::to_string(k + 1 - primo);
            // The six values are picked by position: 0 is ux, 2 is uz, 1 is uy and 4 the rotation.
            // uy is printed after uz, so the columns do not follow the order of storage.
            Dati[i++] = floatS(v[k][0], 3);
            Dati[i++] = floatS(v[k][2], 3);
            if (conUy)
                Dati[i++] = floatS(v[k][1], 3);
            Dati[i++] = floatS(v[k][4], 3);
            vantor::Rtf_RigaTabella(Dati, false, vantor::clNone, false, false);
            // The buffer is shared by all the tables, which differ in their number of columns, so
            // it is emptied after each row to keep old text out of later ones.
            for (auto& d : Dati)
                d.clear();
        }
        vantor::Rtf_ChiudiTabella();
        RigheVuote(1);
    };
    // Splits the envelope into two vectors and drops element 0, hence the starting index 0 given
    // to tabella: e[1] becomes mn[0] and is printed as node 1.
    auto inviluppo = [&](int tipo, const std::string& tMin, const std::string& tMax, bool conUy) {
        const auto e = inv->getCinNodi(static_cast<corlin::TTipoVerifica>(tipo), GruppoAste);
        std::vector<corlin::TSefVal6> mn, mx;
        for (std::size_t k = 1; k < e.size(); ++k) {
            mn.push_back(e[k].Min);
            mx.push_back(e[k].Max);
        }
        tabella(tMin, mn, conUy, 0);
        tabella(tMax, mx, conUy, 0);
    };
    const int n = NumCondizioni(*calc);
    for (int i = 1; i <= n; ++i)
        tabella(Taglia("CINEMATISMI NODALI - " + NomeCondizione(*calc, i), 41),
                calc->GetCinNodi(i, 1, TipoSlu, 1), uy, 1);
    RigheCombinazioni();
    const std::string slu = (fase == 2 && ta) ? "" : (Slv() ? "s.l.v. " : "s.l.u. ");
    // The only envelope that may show uy; the service ones below pass false and keep four columns
    // even on an inclined floor.
    inviluppo(TipoSlu, "INVILUPPO " + slu + "MINIMO", "INVILUPPO " + slu + "MASSIMO", uy);
    const std::string rara = Slv() ? "Caratt." : "Rara";
    if (fase == 1) {
        if (!ta) {
            // A floor of one phase (any kind byte but 0) has its service
            // envelopes in phase 1, as the calculation builds them; only a
            // floor of two phases has the casting one.
            if (locClass->TySolaio() != 0) {
                if (dg.VerDeformRara()) {
                    RigheVuote(1);
                    inviluppo(TipoRara, "INVILUPPO s.l.e. " + rara + " MINIMO", "INVILUPPO s.l.e. " + rara + " MASSIMO",
                              false);
                }
                if (dg.VerDeformFrequente()) {
                    RigheVuote(1);
                    inviluppo(TipoFreq, "INVILUPPO s.l.e. Freq. MINIMO", "INVILUPPO s.l.e. Freq. MASSIMO", false);
                }
                if (dg.VerDeformQuasiPerm()) {
                    RigheVuote(1);
                    inviluppo(TipoQP, "INVILUPPO s.l.e. Q. Perm. MINIMO", "INVILUPPO s.l.e. Q. Perm. MASSIMO", false);
                }
            } else if (dg.VerDeformFase1()) {
                RigheVuote(1);
                inviluppo(TipoSleGetto, "INVILUPPO s.l.e. MINIMO", "INVILUPPO s.l.e. MASSIMO", false);
            }
        }
    } else {
        const int T = Tipo();
        // The rare envelope depends on its deflection check alone. Kinds 1 and 2 get the frequent
        // and quasi-permanent ones even when those checks are off, the same two envelopes that
        // StampaSollecitazioni adds for them.
        if (dg.VerDeformRara())
            inviluppo(TipoRara, "INVILUPPO s.l.e. " + rara + " MINIMO", "INVILUPPO s.l.e. " + rara + " MASSIMO", false);
        if (dg.VerDeformFrequente() || T == 1 || T == 2)
            inviluppo(TipoFreq, "INVILUPPO s.l.e. Freq. MINIMO", "INVILUPPO s.l.e. Freq. MASSIMO", false);
        if (dg.VerDeformQuasiPerm() || T == 1 || T == 2)
            inviluppo(TipoQP, "INVILUPPO s.l.e. Q. Perm. MINIMO", "INVILUPPO s.l.e. Q. Perm. MASSIMO", false);
    }
    RigheVuote(1);
}

// Follows the same course as the displacements, single conditions first and envelopes after, but
// with three rows for each member, one per section.
void TRelazioneSolaio::StampaSollecitazioni(int fase)
{
    auto* calc = fase == 1 ? datiCalc1 : datiCalc2;
    auto* inv = fase == 1 ? datiInV1 : datiInV2;
    if (!calc || !inv)
        throw vantor::EMovra(RisultatiNonDisponibili(locClass, fase));
    const auto dg = locClass->DatiGen();
    const bool ta = dg.MetodoVerifica() != 0;
    const bool inclinato = dg.Inclinazione() != 0;
    // The normal force has its column in phase 1 only. The legend, the column count, the headings
    // and the rows all test this flag and must stay in agreement, or the values would shift under
    // the wrong heading.
    const bool conN = fase == 1;
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". Sollecitazioni aste.", true);
    StampaRiga("I prospetti seguenti riportano i valori delle sollecitazioni riscontrate in tutte le aste in funzione "
               "della condizione di carico considerata e del posizionamento della sezione trasversale. Ogni asta è "
               "stata articolata in tre sezioni di cui una posta in mezzeria e le altre alle estremità.");
    StampaRiga(fase == 1 ? "Riassumendo, dunque, si avrà:" : "Riassumendo, dunque, si avrà :");
    RigheVuote(1);
    StampaRiga("Asta : numerazione interna dell'asta;");
    StampaRiga("Nodi : nodo iniziale e finale dell'asta;");
    StampaRiga("Sez  : sezione trasversale considerata;");
    if (conN)
        StampaRiga("N    : valore dello sforzo normale [KN];");
    StampaRiga(fase == 1 ? "Tz   : valore del taglio in direzione all'asse Z globale [KN];"
                         : "Tz   : valore del taglio in direzione all'asse Z locale dell'asta [KN];");
    if (inclinato) {
        StampaRiga(fase == 1 ? "My   : valore del momento flettente attorno all'asse Y globale [KNm];"
                             : "My   : valore del momento flettente attorno all'asse Y Globale [KNm];");
        StampaRiga("Mz   : valore del momento flettente attorno all'asse Z globale [KNm].");
    } else
        StampaRiga("My   : valore del momento flettente attorno all'asse Y locale all'asta [KNm].");
    RigheVuote(1);
    // Used only for the end nodes of the members; when it is null the cell is left empty and the
    // forces are still printed.
    const auto* sef = calc->GetPSefInput();
    // `valore` is a callable that takes the member, counted from 1, and the station, and returns
    // the forces there. This lets one layout serve both the diagrams of a condition and the
    // envelopes, which are stored differently.
    auto tabella = [&](const std::string& titolo, auto valore, bool mz) {
        // Phase 1 on an inclined floor has 3 + 1 + 2 + 1 = 7 columns, phase 2 on a level one 3 + 0
        // + 2 + 0 = 5, so the title is 7000 or 5000 wide.
        const int c = 3 + (conN ? 1 : 0) + 2 + (mz ? 1 : 0);
        TitoloBlocco(1000 * c, titolo);
        ApriBlocco(c, 1000);
        std::vector<std::string> teste = {"Asta", "Nodi", "Sez"};
        if (conN)
            teste.push_back("N");
        teste.push_back("Tz");
        teste.push_back("My");
        if (mz)
            teste.push_back("Mz");
        for (std::size_t i = 0; i < teste.size(); ++i)
            Dati[i] = teste[i];
        RigaTabella(true);
        const int na = locClass->NumAste();
        static const char* const sez[3] = {"Iniz", "Med", "Fin"};
        // The stations of the start, the middle and the end of the member, in the same order as
        // the labels in sez.
        static const int stazione[3] = {0, 4, 8};
        for (int j = 1; j <= na; ++j)
            for (int s = 0; s < 3; ++s) {
                const auto& v = valore(j, stazione[s]);
                std::size_t i = 0;
                // The member and its nodes are written on the first of the three rows only. The
                // other two start from cell 2 and rely on the clearing after each row to leave
                // cells 0 and 1 blank.
                if (s == 0) {
                    Dati[i++] = std::to_string(j);
                    // The solver's list is indexed from 1 like j, and its node numbers are printed
                    // as they stand, without the + 1 that the geometry chapter adds to the model's
                    // zero-based ones.
                    const bool ok = sef && static_cast<std::size_t>(j) < sef->Aste.size();
                    Dati[i++] = ok ? std::to_string(sef->Aste[static_cast<std::size_t>(j)].NodoI) + "-" +
                                         std::to_string(sef->Aste[static_cast<std::size_t>(j)].NodoJ)
                                   : std::string();
                } else
                    i = 2;
                Dati[i++] = sez[s];
                // Positions 3, 6, 5 and 7 hold N, Tz, My and Mz. A kN is 100 daN and a kN·m is
                // 10000 daN·cm: 250 prints as 2.5 and 35000 as 3.5.
                if (conN)
                    Dati[i++] = floatS(v[3] / 100.0);
                Dati[i++] = floatS(v[6] / 100.0);
                Dati[i++] = floatS(v[5] / 10000.0);
                if (mz)
                    Dati[i++] = floatS(v[7] / 10000.0);
                vantor::Rtf_RigaTabella(Dati, false, vantor::clNone, false, false);
                for (auto& d : Dati)
                    d.clear();
            }
        vantor::Rtf_ChiudiTabella();
        RigheVuote(1);
    };
    const int n = NumCondizioni(*calc);
    for (int i = 1; i <= n; ++i) {
        // Asked once for each condition and kept for the whole table; the lambda below refers to
        // it and is used only within this turn of the loop.
        const auto diag = calc->GetDiagAste(i, 1, TipoSlu, 0, false, 1.0);
        tabella(Taglia("SOLLECITAZIONI - " + NomeCondizione(*calc, i), 37),
                [&](int j, int st) -> const corlin::TSollAsta& {
                    // The diagrams are indexed by the member's number itself, so element 0 is not
                    // read and the vector needs NumAste() + 1 entries. A shorter one throws here
                    // and is not read past its end.
                    if (static_cast<std::size_t>(j) >= diag.size())
                        throw vantor::ERangeError("diagramma dell'asta " + std::to_string(j));
                    return diag[static_cast<std::size_t>(j)][static_cast<std::size_t>(st)];
                },
                inclinato);
    }
    RigheCombinazioni();
    // Each member's envelope is fetched once and serves both tables. Here d is filled from 0,
    // unlike the diagrams of the single conditions, so member j is found at j - 1.
    auto inviluppo = [&](int tipo, const std::string& tMin, const std::string& tMax, bool mz) {
        std::vector<corlin::TInviluppoDiagAsta> d;
        for (int j = 1; j <= locClass->NumAste(); ++j)
            d.push_back(inv->GetDiagAsta(j, static_cast<corlin::TTipoVerifica>(tipo), GruppoAste, nullptr, 1.0));
        tabella(tMin, [&](int j, int st) -> const corlin::TSollAsta& {
            return d[static_cast<std::size_t>(j - 1)].Min.Valori[static_cast<std::size_t>(st)];
        }, mz);
        tabella(tMax, [&](int j, int st) -> const corlin::TSollAsta& {
            return d[static_cast<std::size_t>(j - 1)].Max.Valori[static_cast<std::size_t>(st)];
        }, mz);
    };
    const std::string slu = ta ? "" : (Slv() ? "s.l.v. " : "s.l.u. ");
    inviluppo(TipoSlu, "INVILUPPO " + slu + "MINIMO", "INVILUPPO " + slu + "MASSIMO", inclinato);
    // Kinds 1 and 2 alone get the frequent and quasi-permanent forces, and only in phase 2. These
    // tables leave Mz out even when the floor is inclined.
    if (fase == 2 && (Tipo() == 1 || Tipo() == 2)) {
        RigheVuote(1);
        inviluppo(TipoFreq, "INVILUPPO s.l.e. Freq.  MINIMO", "INVILUPPO s.l.e. Freq. MASSIMO", false);
        RigheVuote(1);
        inviluppo(TipoQP, "INVILUPPO s.l.e. Q. Perm. MINIMO", "INVILUPPO s.l.e. Q. Perm. MASSIMO", false);
    }
    RigheVuote(1);
}

// Same order as the other two chapters. The tables of single conditions list only restrained
// nodes, while those of the envelopes list all that getReazNodi returns after element 0.
void TRelazioneSolaio::StampaReazioni(int fase)
{
    auto* calc = fase == 1 ? datiCalc1 : datiCalc2;
    auto* inv = fase == 1 ? datiInV1 : datiInV2;
    if (!calc || !inv)
        throw vantor::EMovra(RisultatiNonDisponibili(locClass, fase));
    const auto dg = locClass->DatiGen();
    const bool ta = dg.MetodoVerifica() != 0;
    vantor::IncrementaParagrafo(2);
    TitoloParagrafo(vantor::GeneraIndiceParagrafo() + ". Reazioni vincolari.", true);
    StampaRiga("Nei prospetti seguenti saranno indicati i valori delle reazioni vincolari per ogni condizione di "
               "carico e per ogni nodo vincolato. I valori saranno espressi secondo il sistema di riferimento "
               "globale.");
    RigheVuote(1);
    StampaRiga("Nodo : numerazione del nodo.");
    const std::string sp = fase == 1 ? " " : "  ";
    StampaRiga("Rx   : reazione vincolare in direzione X" + sp + "[KN].");
    StampaRiga("Rz   : reazione vincolare in direzione Z" + sp + "[KN].");
    StampaRiga("Ryy  : reazione vincolare intorno ad Y" + sp + "[KNm].");
    RigheVuote(1);
    // Four columns in both phases, so the tables are 5200 wide in phase 1 and 4000 in phase 2; the
    // titles use the same value.
    const int col = fase == 1 ? 1300 : 1000;
    const auto* sef = calc->GetPSefInput();
    // A node counts as restrained when its restraint codes do not add up to zero. Without solver
    // input, or beyond its list of nodes, it counts as free and its row is skipped.
    auto vincolato = [&](std::size_t k) {
        if (!sef || k >= sef->Nodi.size())
            return false;
        int somma = 0;
        for (int v : sef->Nodi[k].Vincoli)
            somma += v;
        return somma != 0;
    };
    auto tabella = [&](const std::string& titolo, const std::vector<corlin::TSefVal6>& v, bool soloVincolati) {
        TitoloBlocco(4 * col, titolo);
        ApriBlocco(4, col);
        Intestazioni({"Nodo", "Rx", "Rz", "Ryy"});
        // Rows are numbered by k, the node's own number, and not by their place in the table: if
        // only nodes 1 and 4 are restrained, the rows read 1 and 4.
        for (std::size_t k = 1; k < v.size(); ++k) {
            if (soloVincolati && !vincolato(k))
                continue;
            Dati[0] = std::to_string(k);
            // Positions 0, 2 and 4 are the reactions along X and Z and the moment about Y, the
            // same places as ux, uz and the rotation in the displacements.
            Dati[1] = floatS(v[k][0] / 100.0);
            Dati[2] = floatS(v[k][2] / 100.0);
            Dati[3] = floatS(v[k][4] / 10000.0);
            vantor::Rtf_RigaTabella(Dati, false, vantor::clNone, false, false);
            for (auto& d : Dati)
                d.clear();
        }
        vantor::Rtf_ChiudiTabella();
        RigheVuote(1);
    };
    auto inviluppo = [&](int tipo, const std::string& tMin, const std::string& tMax) {
        const auto e = inv->getReazNodi(static_cast<corlin::TTipoVerifica>(tipo), GruppoAste);
        // Both vectors start with one unused element because this tabella reads from index 1: e[1]
        // lands in mn[1] and keeps its node number. The displacement chapter packs from 0 instead,
        // so the two lambdas cannot be exchanged.
        std::vector<corlin::TSefVal6> mn(1), mx(1);
        for (std::size_t k = 1; k < e.size(); ++k) {
            mn.push_back(e[k].Min);
            mx.push_back(e[k].Max);
        }
        tabella(tMin, mn, false);
        tabella(tMax, mx, false);
    };
    const int n = NumCondizioni(*calc);
    for (int i = 1; i <= n; ++i)
        tabella(Taglia("REAZIONI VINCOLARI - " + NomeCondizione(*calc, i), 41), calc->GetReazNodi(i, TipoSlu), true);
    RigheCombinazioni();
    const std::string slu = ta ? "" : (Slv() ? "s.l.v. " : "s.l.u. ");
    inviluppo(TipoSlu, "INVILUPPO " + slu + "MINIMO", "INVILUPPO " + slu + "MASSIMO");
    // The casting envelope belongs to phase 1 of a floor in two phases. Here it does not depend on
    // VerDeformFase1, as it does for the displacements, because reactions are wanted whether or
    // not that deflection is checked.
    if (fase == 1 && locClass->TySolaio() == 0 && !ta) {
        RigheVuote(1);
        inviluppo(TipoSleGetto, "INVILUPPO s.l.e. MINIMO", "INVILUPPO s.l.e. MASSIMO");
    }
    RigheVuote(1);
}

} // namespace pendrel
