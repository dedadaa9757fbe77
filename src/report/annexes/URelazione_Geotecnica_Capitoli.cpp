// Parts 4 and 5 of the calculation report: the geotechnical report and the
// report on the foundations, in their fixed chapter order; see
// URelazione_Geotecnica.h. The check figures are those the foundation
// annex's chapters print and keep: nothing is computed here.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "report/annexes/URelazione_AllegatiFondazioni.h"
#include "report/annexes/URelazione_AllegatiFondazioni_Interno.h"
#include "report/annexes/URelazione_Geotecnica.h"
#include "report/annexes/URelazione_Geotecnica_Teoria.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UStatoRecordVerifiche.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/input/URelazione_Input.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace report {

namespace {

namespace v = vantor;

// The chapter's tables: at the table size, the first column bold.
constexpr TStileTabellaRel StileGeo{true};

// The summaries' columns: every one bold.
std::vector<TColonnaRel> ColonneTutteGrassettoGeo(std::initializer_list<int> larghezze)
{
    // The columns come from ColonneRel and only their bold flag is changed, so the widths behave
    // as in the other tables.
    auto c = ColonneRel(larghezze);
    for (auto& x : c)
        x.Grassetto = true;
    return c;
}

// A bold sub-heading and its empty line.
void SottotitoloGeo(const std::string& testo)
{
    v::StampaGenCr3(v::Rtf_B1 + testo + v::Rtf_B0);
    v::StampaCr3("");
}

// Which kinds of foundation the model has. The chapters choose their texts and tables from these
// flags, so a kind not detected here gets no theory, no check table and no summary row.
struct TTipiFondazioneGeo {
    bool travi = false, platee = false, diretti = false, pali = false;
    bool Superficiali() const { return travi || platee || diretti; }
    bool Alcuna() const { return Superficiali() || pali; }
};

TTipiFondazioneGeo TipiFondazioneGeo(const nubrel::TInputMovra& m)
{
    TTipiFondazioneGeo t;
    // The storey count is limited to 0..MaxPiani, and storey 0 is visited as well, so a model with
    // no storeys still has its foundation level examined.
    const int n = std::min(std::max(0, m.DatiGenModello.StrutturaDatiGenerali.NumPiani), nubrel::MaxPiani);
    // The same four flags go through every call, so the result is the union over the whole model
    // as long as RilevaFondazioniFilo only sets them. ColonneDelleFondazioniGeo needs the answer
    // for one line and storey and therefore starts from fresh flags each time.
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int p = 0; p <= n; ++p)
            RilevaFondazioniFilo(p, f, t.travi, t.platee, t.diretti, t.pali, m);
    return t;
}

bool EsistenteGeo(const nubrel::TInputMovra& m)
{
    // Every kind of intervention other than Progetto counts as an existing building. This one test
    // decides on global stability, the damage limit and the service settlements, so these chapters
    // and the summary agree.
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
}

// The theory of the shallow foundations: the sentence of the method, then
// the text of each stratigraphic case met among the fixed lines with a
// footing of their own or the default column, once per case.
void TeoriaSuperficialiGeo(const nubrel::TInputMovra& m, int M)
{
    v::StampaGenCr3(v::Rtf_B1 + "TEORIA DI CALCOLO PER FONDAZIONI SUPERFICIALI." + v::Rtf_B0);
    StampaTeoriaPortanzaPlinti(true);
    const auto& colonne = m.ColonneStratigrafiche->Dati().Colonne;
    // The columns are read straight from the array below, so the count is held within its capacity
    // first.
    const int nc = std::clamp(m.ColonneStratigrafiche->numColonne(), 0, vantor2::TDatiStrati::MaxColonne);
    // Handed to every StampaTeoriaPortanzaColonna call of this loop: it carries the cases already
    // printed from one fixed line to the next, and a list made inside the loop would repeat the
    // same text.
    std::vector<bool> stampati;
    bool falda = false;
    float profFalda = 0;
    // The column of each fixed line's foundation: its footing's, else the
    // one the preferences give every other foundation.
    const int predefinita = checkdata::PreferenzeVerifiche().Plinti.StratiNs();
    bool alcuna = false;
    for (int L = 1; L <= m.FiliFissi.numFili(); ++L) {
        // Only storey 0 is asked here, while ColonneDelleFondazioniGeo looks at each storey.
        int k = m.Plinti.getStrato(L, 0);
        if (k < 1)
            k = predefinita;
        // A number outside the model's columns is passed over without a message; if this happens
        // for every fixed line, the sentence after the loop says so.
        if (k < 1 || k > nc)
            continue;
        const auto& c = colonne[static_cast<std::size_t>(k)];
        falda = c.PresFalda;
        if (falda)
            profFalda = static_cast<float>(c.ProfFalda);
        StampaTeoriaPortanzaColonna(L, falda, profFalda, 0, 0, stampati);
        // Set only after a theory text was requested, so the sentence below appears exactly when
        // no fixed line led to a usable column.
        alcuna = true;
        // The empirical and rock methods have one text whatever the column.
        if (M > 3)
            break;
    }
    if (!alcuna) {
        StampaRigaFormattata("Nessuna colonna stratigrafica assegnata alle fondazioni: la teoria del carico limite "
                             "non è riportata.",
                             false, 3);
        RigaVuota();
    }
}

// One row of the summary: the family on its first row, the check, the least
// and the largest factor. With `globale` the row of the global analyses'
// three-column table: the check's label, then the pair.
void RigaRiepilogoGeo(TTabellaRigaRel& tr, const std::string& famiglia, const std::string& verifica, const TEstremiFattoriFnd& e,
                      std::vector<std::string>& nonRiportati, bool& primo, bool globale = false)
{
    // First of the two factor cells. The global table has one label cell before them, the table by
    // element has two.
    const std::size_t c = globale ? 1 : 2;
    if (globale)
        tr[0] = famiglia;
    else {
        // The family name stands on the first row only. The caller keeps `primo` for each family,
        // and it is cleared at the end of this function, so a row skipped by a switch does not use
        // up the name.
        tr[0] = primo ? famiglia : "";
        tr[1] = verifica;
    }
    if (e.Stampati) {
        // In the table by element a minimum under 0.00001 is shown as "-"; a global row prints it
        // as it is. A maximum of 10000 or more is shown as "-" in both. A pair 1.234 and 15000
        // therefore reads "1.23" and "-".
        tr[c] = globale || e.Min >= 0.00001f ? FormatoRel("%1.2f", static_cast<double>(e.Min)) : "-";
        tr[c + 1] = e.Max < 10000 ? FormatoRel("%1.2f", static_cast<double>(e.Max)) : "-";
    } else {
        tr[c] = tr[c + 1] = "-";
        // A global row has no check label of its own, so its first cell is the text that names it
        // in the closing list.
        nonRiportati.push_back(globale ? famiglia : verifica);
    }
    tr.Scrivi(false);
    primo = false;
}

// One bearing term of a foundation beam or raft as the soil check stored
// it (its entry of the record's block).
struct TTermineTerrenoGeo {
    // False leaves the term out of the beam tables and turns its raft cells into dashes. The other
    // fields are meaningful only when it is true.
    bool eseguito = false;
    // X and B are filled for beams only: the raft entry has no such values and they stay 0.
    float X = 0, B = 0, D = 0, sigma = 0, qd = 0, cs = 0;
    // The tables pass "code equal to 0" to the outcome filter and turn the code into the printed
    // outcome. The value 4 of `avviso` marks a result that does not apply.
    uint8_t code = 0, avviso = 0;
    // The set of partial factors and γR the entry's governing section was
    // checked with, from its stored factors (0 when not kept).
    uint8_t insieme = 0;
    float gammaR = 0;
    // A seismic row on a typed design pressure: how its qd came from it.
    std::string pressioneAssegnata;
    // A result that does not apply (the short term of a soil that needs
    // none) is never reported.
    bool Riportato() const { return eseguito && avviso != 4; }
};

TTermineTerrenoGeo TermineTraveGeo(const checkdata::TCampataPortFondAx& b, int i)
{
    using A = checkdata::TCampataPortFondAx;
    // All offsets count from the start of entry i. The values follow a leading byte, hence 1, 5, 9
    // and 13; the four bytes at 17 are not used here.
    const std::size_t o = A::Off(i);
    TTermineTerrenoGeo t;
    t.eseguito = b.EseguitoEntry(i);
    t.X = b.Get<float>(o + 1);
    t.B = b.Get<float>(o + 5);
    t.D = b.Get<float>(o + 9);
    t.sigma = b.Get<float>(o + 13);
    t.qd = b.Get<float>(o + 21);
    t.cs = b.Get<float>(o + A::OffCoeffSic);
    t.code = b.B(o + A::OffCode);
    t.avviso = b.B(o + A::OffCodeWarn);
    // The factors follow the entry's head at 25.
    t.insieme = b.B(o + 25 + checks::TRisPortanzaCompatta::OffInsiemeFattori);
    t.gammaR = b.Get<float>(o + 25 + checks::TRisPortanzaCompatta::OffGammaR);
    // A result record built only to ask for the text: it receives the three stored factors set
    // below, and everything else in it keeps its default. TestoPressioneAssegnataSismica gets qd
    // separately.
    checks::TRisPortanzaCompatta fattori;
    auto& f = fattori.DatiOut_EffettiCin;
    f.GammaR = t.gammaR;
    f.PressioneAssegnata = b.Get<float>(o + 25 + checks::TRisPortanzaCompatta::OffPressioneAssegnata);
    f.GammaRPressioneAssegnata = b.Get<float>(o + 25 + checks::TRisPortanzaCompatta::OffGammaRPressioneAssegnata);
    t.pressioneAssegnata = checks::TestoPressioneAssegnataSismica(fattori, t.qd);
    return t;
}

TTermineTerrenoGeo TerminePlateaGeo(const checkdata::TPLateaPortFondAx& b, int i)
{
    using A = checkdata::TPLateaPortFondAx;
    // A raft entry lacks the two leading floats X and B of a beam entry, so everything in its head
    // lies 8 bytes earlier: D at 1 instead of 9, sigma at 5 instead of 13, qd at 13 instead of 21,
    // the factors at 17 instead of 25. A change to one layout must not be copied to the other
    // unadjusted.
    const std::size_t o = A::Off(i);
    TTermineTerrenoGeo t;
    t.eseguito = b.EseguitoEntry(i);
    t.D = b.Get<float>(o + 1);
    t.sigma = b.Get<float>(o + 5);
    t.qd = b.Get<float>(o + 13);
    t.cs = b.Get<float>(o + A::OffCoeffSic);
    t.code = b.B(o + A::OffCode);
    t.avviso = b.B(o + A::OffCodeWarn);
    // The factors follow the entry's head at 17.
    t.insieme = b.B(o + 17 + checks::TRisPortanzaCompatta::OffInsiemeFattori);
    t.gammaR = b.Get<float>(o + 17 + checks::TRisPortanzaCompatta::OffGammaR);
    return t;
}

std::string FGeo(float x) { return FormatoRel("%.2f", static_cast<double>(x)); }
// A factor of 9999 or more is shown as "-", as is a value that is not a number, because the
// comparison is then false.
std::string CsGeo(float x) { return x < 9999 ? FGeo(x) : "-"; }

// The foundation-beam spans of ".Campate" with the block of the group (0
// ultimate, 1 damage limit): id cells and the four terms A1 Lt, A2 Lt, A1
// Bt, A2 Bt.
struct TElementoTerrenoGeo {
    // Three cells for a beam (span, member, fixed lines) and two for a raft (raft, fixed lines).
    // The tables index them directly, so the number must not change on one side only.
    std::vector<std::string> id;
    std::array<TTermineTerrenoGeo, 4> t;
};

std::vector<TElementoTerrenoGeo> TraviTerrenoGeo(const nubrel::TInputMovra& m, int gruppo)
{
    std::vector<TElementoTerrenoGeo> v;
    // The walker calls back once per record with the block of the requested group. The values are
    // copied into the element here, so nothing depends on the record after the callback returns.
    PercorriTraviFondazioneRel(m, gruppo, [&](std::vector<std::string> id, const checkdata::TCampataPortFondAx& b) {
        TElementoTerrenoGeo e;
        e.id = std::move(id);
        for (int k = 0; k < 4; ++k)
            e.t[static_cast<std::size_t>(k)] = TermineTraveGeo(b, k);
        v.push_back(std::move(e));
    });
    return v;
}

// The concrete rafts of ".Platee": terms A1 Lt, A1 Bt, A2 Lt, A2 Bt.
std::vector<TElementoTerrenoGeo> PlateeTerrenoGeo(const nubrel::TInputMovra& m, int gruppo)
{
    std::vector<TElementoTerrenoGeo> v;
    PercorriPlateeFondazioneRel(m, gruppo, [&](std::vector<std::string> id, const checkdata::TPLateaPortFondAx& b) {
        TElementoTerrenoGeo e;
        e.id = std::move(id);
        // The order of the four entries is A1 Lt, A1 Bt, A2 Lt, A2 Bt, which differs from that of
        // the beams: here the short-term ones are 1 and 3, there 2 and 3.
        for (int k = 0; k < 4; ++k)
            e.t[static_cast<std::size_t>(k)] = TerminePlateaGeo(b, k);
        v.push_back(std::move(e));
    });
    return v;
}

// The letter s between the two font codes prints as the Greek sigma, just as g gives the gamma of
// the partial factor in the headings.
const std::string SigmaTGeo = vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + "t";

// One table per combination of the beams (the rows whose term ran and
// passes the outcome filter); every factor reported is kept in `e`.
void TabelleTraviGeo(const std::vector<TElementoTerrenoGeo>& v, bool bt, bool stampa, TEstremiFattoriFnd& e)
{
    // Record order A1 Lt, A2 Lt, A1 Bt, A2 Bt; printed A1 Bt, A1 Lt, A2 Bt, A2 Lt.
    const std::pair<int, const char*> passi[4] = {
        {2, "Combinazione A1 - Bt"}, {0, "Combinazione A1 - Lt"}, {3, "Combinazione A2 - Bt"}, {1, "Combinazione A2 - Lt"}};
    // Each pair joins the index of a term in the record with the title of its table, so the print
    // order can differ from the storage order without moving any data.
    for (const auto& [k, titolo] : passi) {
        // With `bt` false both the short-term tables and their factors are left out.
        if ((k == 2 || k == 3) && !bt)
            continue;
        std::optional<TTabellaRigaRel> tabella;
        std::vector<std::string> note;
        for (const auto& el : v) {
            const auto& t = el.t[static_cast<std::size_t>(k)];
            // The filter acts before the factor is gathered, so the extremes in the summary cover
            // only the rows the report shows. With a filter that drops a span, that span does not
            // count in S Min or S Max either.
            if (!t.Riportato() || !FiltroEsitoElemento(t.code == 0))
                continue;
            // Gathered before the test on `stampa`: the run for the summary alone takes the same
            // path and gets the same extremes as a printed chapter.
            e.Aggiungi(t.cs);
            if (!stampa)
                continue;
            // Notes are collected while the table is open and printed after it is closed, because
            // a paragraph cannot stand between its rows.
            if (!t.pressioneAssegnata.empty())
                note.push_back("Campata " + el.id[0] + ", asta " + el.id[1] + ": " + t.pressioneAssegnata + ".");
            // The table is opened by its first row. A combination for which no row passes the
            // tests leaves neither a title nor an empty table.
            if (!tabella) {
                ImpostaCarattereTabelle();
                tabella.emplace(ColonneRel({900, 600, 800, 700, 700, 700, 1100, 600, 900, 900, 700, 700}), StileGeo);
                TTabellaRigaRel& tr = *tabella;
                tr.Apri();
                // The title over the whole row.
                tr.Unisci(0, 11);
                tr[0] = titolo;
                tr.Scrivi(true, true, true);
                tr.Svuota();
                tr.Celle({"Campata", "Asta", "Fili", "B [cm]", "D [cm]", "X [cm]", "Coeff.",
                          vantor::Rtf_Fs + "g" + vantor::Rtf_Ft + vantor::Rtf_P1 + "R" + vantor::Rtf_P0,
                          "qlimd [daN/cm²]", SigmaTGeo + " [daN/cm²]", "S", "Esito"});
                tr.Scrivi(true, false, true);
            }
            TTabellaRigaRel& tr = *tabella;
            // Twelve cells, in the order of the headings above and of the twelve widths. A partial
            // factor that was not kept is stored as 0 and shown as "-".
            tr.Celle({el.id[0], el.id[1], el.id[2], FGeo(t.B), FGeo(t.D), FGeo(t.X),
                      checks::TestoInsiemeFattoriGeo(t.insieme), t.gammaR > 0 ? FGeo(t.gammaR) : "-", FGeo(t.qd),
                      FGeo(t.sigma), CsGeo(t.cs), TestoEsitoRel(EsitoCodiceRel(t.code))});
            tr.Scrivi(false);
        }
        if (tabella) {
            tabella->Chiudi();
            RigaVuota();
            for (const auto& n : note)
                StampaRigaFormattata(n, false, 3);
            if (!note.empty())
                RigaVuota();
        }
    }
}

// The rafts of one approach (A1 or A2), long term and, when asked, short
// term side by side.
void TabellaPlateeGeo(const std::vector<TElementoTerrenoGeo>& v, int lt, int btk, const char* tLt, const char* tBt,
                      bool bt, bool stampa, TEstremiFattoriFnd& e)
{
    std::optional<TTabellaRigaRel> tabella;
    // Two cells identify the raft and each term takes seven: 2 + 7 = 9 with the long term alone, 2
    // + 14 = 16 with both. The widths, the headings and the row cells are all cut to this count.
    const int n = bt ? 16 : 9;
    for (const auto& el : v) {
        const auto& L = el.t[static_cast<std::size_t>(lt)];
        const auto& B = el.t[static_cast<std::size_t>(btk)];
        // A raft is left out only when neither term ran. With just one of them the row stays, and
        // dashes fill the cells of the other.
        if (!L.eseguito && !B.eseguito)
            continue;
        // One row holds both terms, so the filter sees a positive outcome only if both codes are
        // 0, even when the short-term half is not printed.
        if (!FiltroEsitoElemento(L.code == 0 && B.code == 0))
            continue;
        // The short-term half is filled only when it was asked and its result applies. Its factor
        // is gathered under the same condition, so a result marked as not applicable does not
        // reach the summary.
        const bool conBt = bt && B.Riportato();
        e.Aggiungi(L.cs);
        if (conBt)
            e.Aggiungi(B.cs);
        if (!stampa)
            continue;
        if (!tabella) {
            ImpostaCarattereTabelle();
            const std::vector<int> larg = {650, 800, 600, 1050, 500, 800, 800, 550, 550,
                                           600, 1050, 500, 800, 800, 550, 550};
            tabella.emplace(ColonneRel(std::vector<int>(larg.begin(), larg.begin() + n)), StileGeo);
            TTabellaRigaRel& tr = *tabella;
            tr.Apri();
            // Each term's title over its own cells.
            for (int c = 0; c < n; ++c)
                tr.Unione(static_cast<std::size_t>(c)) = c != 8 && c != n - 1;
            // In the merge flags set above, cells 8 and n - 1 end a run. The first title therefore
            // spans cells 0 to 8 and, in the wide table, the second spans 9 to 15, which is why it
            // is written in cell 9.
            tr[0] = tLt;
            if (bt)
                tr[9] = tBt;
            tr.Scrivi(true, true, true);
            tr.Svuota();
            const std::string gr = vantor::Rtf_Fs + "g" + vantor::Rtf_Ft + vantor::Rtf_P1 + "R" + vantor::Rtf_P0;
            const std::string intest[16] = {"Platea", "Fili", "D [cm]", "Coeff.", gr, "qlimd [daN/cm²]",
                                            SigmaTGeo + " [daN/cm²]", "S", "Esito", "D [cm]", "Coeff.", gr,
                                            "qlimd [daN/cm²]", SigmaTGeo + " [daN/cm²]", "S", "Esito"};
            for (int c = 0; c < n; ++c)
                tr[static_cast<std::size_t>(c)] = intest[c];
            tr.Scrivi(true, false, true);
        }
        TTabellaRigaRel& tr = *tabella;
        // Built up to exactly n entries: the two identifying cells, then seven for each term. The
        // loop that copies them reads n entries, so a cell added to one branch of the lambda must
        // be added to the other and to the headings.
        std::vector<std::string> r = {el.id[0], el.id[1]};
        auto celle = [&](const TTermineTerrenoGeo& t, bool c) {
            if (!c || !t.eseguito)
                r.insert(r.end(), {"-", "-", "-", "-", "-", "-", "-"});
            else
                r.insert(r.end(), {FGeo(t.D), checks::TestoInsiemeFattoriGeo(t.insieme),
                                   t.gammaR > 0 ? FGeo(t.gammaR) : "-", FGeo(t.qd), FGeo(t.sigma), CsGeo(t.cs),
                                   TestoEsitoRel(EsitoCodiceRel(t.code))});
        };
        // The long term is passed with true, so its cells turn into dashes only when the term did
        // not run.
        celle(L, true);
        if (bt)
            celle(B, conBt);
        for (int c = 0; c < n; ++c)
            tr[static_cast<std::size_t>(c)] = r[static_cast<std::size_t>(c)];
        tr.Scrivi(false);
    }
    if (tabella) {
        tabella->Chiudi();
        RigaVuota();
    }
}

void LegendaTerrenoGeo(bool travi, bool bt, const nubrel::TInputMovra& m)
{
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    const auto norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    // True when one of these two codes is in force and only Approach 2 is used. The legend then
    // leaves out the lines of the A2 combinations.
    const bool soloA2 = (norma == v::TNormativa::DM2008 || norma == v::TNormativa::DM2018) &&
                       checkdata::SoloApproccio2Fondazioni(checkdata::PreferenzeVerifiche(), norma);
    ImpostaCarattereTesto();
    auto riga = [](const std::string& t) { v::StampaGenCr3(t); };
    if (travi) {
        riga("Campata : campata alla quale appartengono le aste riportate;");
        riga("Asta\t: numerazione interna dell’asta;");
        riga("Fili\t: fili fissi ai quali appartiene l’asta considerata;");
    } else {
        riga("Platea\t: numero della platea;");
        riga("Fili\t: fili fissi ai quali appartiene la platea considerata;");
    }
    // For beams the short-term line is printed whether or not such rows exist; for rafts it
    // depends on `bt`, because their short-term columns do too.
    if (travi || bt)
        riga("A1 - Bt\t: verifica della combinazione di carico A1 a breve termine;");
    riga("A1 - Lt\t: verifica della combinazione di carico A1 a lungo termine;");
    if (!soloA2) {
        if (travi || bt)
            riga("A2 - Bt\t: verifica della combinazione di carico A2 a breve termine;");
        riga("A2 - Lt\t: verifica della combinazione di carico A2 a lungo termine;");
    }
    if (travi)
        riga("B\t: larghezza piano di appoggio;");
    riga("D\t: profondità del piano di posa;");
    if (travi)
        riga("X\t: ascissa di verifica;");
    // What each row was checked with, as the check stored it.
    riga("Coeff.\t: coefficienti parziali della verifica che governa (sismica A1+M1: combinazioni sismiche, "
         "con " + vantor::Rtf_Fs + "g" + vantor::Rtf_Ft + vantor::Rtf_P1 + "R" + vantor::Rtf_P0 +
         " di tab. 7.11.II);");
    riga(vantor::Rtf_Fs + "g" + vantor::Rtf_Ft + vantor::Rtf_P1 + "R" + vantor::Rtf_P0 +
         "\t: coefficiente parziale sulla resistenza;");
    riga("qlimd\t: carico limite di calcolo;");
    riga(SigmaTGeo + "\t: tensione di calcolo;");
    riga("S\t: Coefficiente di sicurezza;");
    riga("Esito\t: V = Verificato; NV = Non Verificato");
    v::StampaCr3("");
}

// The beam and raft bearing checks of both groups; with `stampa` false
// only the summary's factors are gathered.
void VerificheTerrenoGeo(const nubrel::TInputMovra& m, bool travi, bool platee, bool stampa)
{
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    // A reference to the factors shared by the whole report. What is stored here is read later by
    // StampaRiepilogoRisultatiFondazioni, so taking a copy instead would leave the summary empty.
    auto& e = RiepilogoSicurezzaFondazioni();
    // Cleared at each run, so a second call does not mix its extremes with those of the first. A
    // group that is switched off stays empty and its factors cannot appear as if they had been
    // gathered.
    e.Travi = e.TraviSld = e.Platee = e.PlateeSld = {};
    // Tells the summary that the bearing factors are already there; otherwise it calls the
    // chapters again in their silent form.
    e.Raccolti = true;
    const bool chiediBt = pv.Esegui_Verifica_Port_Bt;
    // Group 0 is the ultimate set and group 1 the damage limit. Each has its own switch, its own
    // block in the records and its own pair of extremes.
    for (int gruppo = 0; gruppo < 2; ++gruppo) {
        const bool attivo = gruppo == 0 ? bool(pv.Esegui_Verifica_capacita_portante)
                                        : bool(pv.Esegui_Verifica_capacita_portante_Sld);
        if (!attivo)
            continue;
        const char* gl = gruppo == 0 ? " SLU-SLV" : " SLD";
        if (travi) {
            const auto v = TraviTerrenoGeo(m, gruppo);
            bool bt = false;
            // One span with an applicable short-term result is enough for the short-term tables;
            // spans without one are dropped row by row in TabelleTraviGeo.
            for (const auto& el : v)
                bt = bt || (chiediBt && (el.t[2].Riportato() || el.t[3].Riportato()));
            if (stampa && !v.empty()) {
                ImpostaCarattereTesto();
                SottotitoloGeo(std::string("Travi di fondazione.") + gl);
                LegendaTerrenoGeo(true, bt, m);
            }
            // Called even when the list is empty or nothing is printed: it writes no table without
            // rows, and the factors have to be gathered in both cases.
            TabelleTraviGeo(v, bt, stampa, gruppo == 0 ? e.Travi : e.TraviSld);
        }
        if (platee) {
            const auto v = PlateeTerrenoGeo(m, gruppo);
            const bool bt = chiediBt && !v.empty() && (v.front().t[1].Riportato() || v.front().t[3].Riportato());
            if (stampa && !v.empty()) {
                ImpostaCarattereTesto();
                RigaVuota(2);
                SottotitoloGeo(std::string("Platee.") + gl);
                LegendaTerrenoGeo(false, bt, m);
            }
            auto& ep = gruppo == 0 ? e.Platee : e.PlateeSld;
            // Both calls add to the same extremes, so the summary shows the worst and the best
            // factor over the A1 and A2 combinations together. The numbers 0, 1 and 2, 3 are the
            // record positions of the long and short term.
            TabellaPlateeGeo(v, 0, 1, "Combinazione A1 - Lt", "Combinazione A1 - Bt", bt, stampa, ep);
            TabellaPlateeGeo(v, 2, 3, "Combinazione A2 - Lt", "Combinazione A2 - Bt", bt, stampa, ep);
        }
    }
    if (stampa)
        ImpostaCarattereTesto();
}

} // namespace

void StampaTestoImpostazioniGeo(const std::vector<std::string>& righe)
{
    // The record ends each text with an empty element; a line that begins
    // with a blank runs on into the next.
    const std::size_t n = righe.empty() ? 0 : righe.size() - (righe.back().empty() ? 1 : 0);
    // For the lines "a", " b", "c" and a final empty one, n is 3: "a" ends its line, " b" is
    // printed without a break, and "c" continues right after it. Only one trailing empty element
    // is dropped; empty lines inside the text remain.
    for (std::size_t i = 0; i < n; ++i) {
        v::StampaAlign = 3;
        if (!righe[i].empty() && righe[i][0] == ' ')
            v::Stampa3(righe[i]);
        else
            v::StampaCr3(righe[i]);
    }
}

void StampaTitoloRelazioneGeotecnica()
{
    // The counter must advance before GeneraIndiceParagrafo builds the number from it. Level 1 is
    // used for the two part headings, level 2 for the chapters within them.
    v::IncrementaParagrafo(1);
    StampaTitoloCapitolo(v::GeneraIndiceParagrafo() + " RELAZIONE GEOTECNICA");
}

void StampaDescrizioneOperaFondazioni(const nubrel::TInputMovra& m, bool SoloPiante)
{
    const auto& g = ImpRelGeo;
    // StampaStruttureFondazione passes true because it has just printed the foundation types
    // itself; without this test they would appear twice in that chapter.
    if (!SoloPiante) {
        v::IncrementaParagrafo(2);
        StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " DESCRIZIONE DELL’OPERA E DEGLI INTERVENTI.");
        v::StampaBold = false;
        StampaTestoImpostazioniGeo(g.descrOpera);
        RigaVuota();
        std::string tipi;
        DescriviTipologiaFondazioni(m, tipi);
        // The heading depends on the text: if no description comes back, neither is printed, while
        // the detailed chapter below is still called.
        if (!tipi.empty()) {
            SottotitoloGeo(" Tipologie di fondazione.");
            StampaRigaFormattata(tipi, false, 3);
            RigaVuota();
        }
        StampaTipologieFondazione(m);
    }
    v::StampaSaltoPagina();
    SottotitoloGeo(" Piante fondazioni.");
    // The storey names and the picture names are two parallel lists; only complete pairs are
    // printed.
    const std::size_t np = std::min(g.nomePiano.size(), g.sPiano.size());
    for (std::size_t i = 0; i < np; ++i) {
        StampaRigaFormattata(g.nomePiano[i], false, 3);
        RigaVuota();
        // A plan without a picture name still gets its storey name and its own page. The stored
        // name has no extension, so ".bmp" is added here.
        if (!g.sPiano[i].empty())
            StampaImmagineFile(fs::path(PathArchTmpRel) / (g.sPiano[i] + ".bmp"), 2, 100);
        v::StampaSaltoPagina();
    }
}

void StampaRelazioneGeotecnicaCap6(const nubrel::TInputMovra& m)
{
    const auto& g = ImpRelGeo;
    v::IncrementaParagrafo(2);
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " RELAZIONE GEOTECNICA " + v::Rtf_I1 + "(CAP. 6 delle N.T.C.)" +
                          v::Rtf_I0);
    v::StampaBold = false;
    SottotitoloGeo(" Problemi geotecnici e scelte tipologiche.");
    StampaTestoImpostazioniGeo(g.problGeo);
    RigaVuota();
    SottotitoloGeo(" Descrizione del programma delle indagini e delle prove geotecniche.");
    StampaTestoImpostazioniGeo(g.descrProgGeo);
    RigaVuota();
    SottotitoloGeo(" Caratterizzazione geotecnica del sottosuolo.");
    // False selects the characterisation heading. The same chapter is printed again with true by
    // StampaStruttureFondazione, under the heading on the foundation soil.
    StampaCaratterizzazioneTerreni(m, false);
    SottotitoloGeo(" Modelli geotecnici di sottosuolo e metodi di analisi.");
    StampaModelloTerrenoStruttura(m);
    SottotitoloGeo(" Verifiche della sicurezza e delle prestazioni: identificazione dei relativi stati limite.");
    // For an existing building the introduction speaks of the ultimate limit state only, which
    // matches the chapters left out further down.
    StampaStatiLimiteFondazione(EsistenteGeo(m), m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
    SottotitoloGeo(" Verifiche GEO: Approcci progettuali e valori di progetto dei parametri geotecnici.");
    // Besides printing, this call, the one on global stability and the one on service settlements
    // are where the summary's factors come from. With this chapter in the report, the summary
    // reuses what was printed and does not read the records again.
    StampaVerificaPortanzaFondazioni(m, false);
    StampaVerificaStabilitaGlobale(m, false);
    // The damage limit state of the soil for a new building in a seismic
    // zone (NTC 2018 §7.11.5.3.1).
    if (!EsistenteGeo(m) && m.DatiGenModello.StrutturaDatiGenerali.Sito.ZonaSismica != 0)
        StampaVerificheSLDFondazioni(m);
    StampaVerificheSLEFondazioni(m, false);
    v::StampaSaltoPagina();
}

namespace {

// The soil columns of the foundations in the order the chapter lists them:
// fixed line by fixed line, storey by storey, each column once (its own
// or, where none is given, the plinths' default column), with the fixed
// line it is first met at.
std::vector<std::pair<int, int>> ColonneDelleFondazioniGeo(const nubrel::TInputMovra& m)
{
    const int predefinita = checkdata::PreferenzeVerifiche().Plinti.StratiNs();
    const int nPiani = std::clamp(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, 0, nubrel::MaxPiani);
    // One place more than the number of columns, because they are numbered from 1 and the number
    // is used directly as the index.
    std::vector<bool> scritta(static_cast<std::size_t>(vantor2::TDatiStrati::MaxColonne) + 1, false);
    std::vector<std::pair<int, int>> out;
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int p = 0; p <= nPiani; ++p) {
            int c = m.Plinti.getStrato(f, p);
            if (c < 1)
                c = predefinita;
            // A number outside the model's columns and a column already listed are both skipped
            // before the costlier question about the foundations.
            if (c < 1 || c > m.ColonneStratigrafiche->numColonne() || scritta[static_cast<std::size_t>(c)])
                continue;
            // Fresh flags for each pair of line and storey: the question is whether this very
            // place has a foundation, not whether an earlier one had.
            bool a = false, r = false, d = false, pl = false;
            RilevaFondazioniFilo(p, f, a, r, d, pl, m);
            if (!(a || r || d || pl))
                continue;
            // Marked only once a foundation is found. A column first met where there is none can
            // therefore still be listed at a later line or storey, and the line kept with it is
            // one that has a foundation.
            scritta[static_cast<std::size_t>(c)] = true;
            out.emplace_back(f, c);
        }
    return out;
}

// The resin injections (strengthening types of that kind, from 0) on the
// foundation-beam section types in use, each once, in type order.
std::vector<int> ResineFondazioneGeo(const nubrel::TInputMovra& m)
{
    std::vector<int> out;
    // Section numbers of all members, with repetitions; the list only serves to ask whether a type
    // is in use.
    std::vector<int> usate;
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
            usate.push_back(m.GestioneAste.getAsta1(p, n).Sezione);
    const auto& ed = m.EditorTipologie;
    for (int t = 1; t <= ed.numTipologie(); ++t) {
        if (std::find(usate.begin(), usate.end(), t) == usate.end())
            continue;
        const vantor2::TSezione& s = ed.Tipologia(t);
        // Section types of other shapes are ignored even if they carry the same strengthening, so
        // the result concerns foundation beams only.
        if (vantor2::FormaTipologia(s.Forma) != vantor2::TFormaTipologia::Fondazione)
            continue;
        for (int j = 1; j <= std::min<int>(s.NumConsolidamenti, 10); ++j) {
            // A stored 1 means strengthening type 0, and an empty place stored as 0 becomes -1,
            // which the range test below rejects before the type is read.
            const int r = s.Consolidamenti[j] - 1; // the section keeps type numbers from 1
            if (r < 0 || r >= m.EditorConsolidamenti.Conta() ||
                m.EditorConsolidamenti.Tipo(r).Tipo != vantor2::ctResineAumentoPortanza)
                continue;
            // Several sections may carry the same injection. It is kept once, so the table shows
            // one block for it and not one per section.
            if (std::find(out.begin(), out.end(), r) == out.end())
                out.push_back(r);
        }
    }
    return out;
}

// The soil column a resin injection names: its own, the default one for 0.
int ColonnaResinaGeo(const vantor2::Consolidamento_Record& r)
{
    // The result is not checked against the model's columns here. Both callers do that before they
    // ask for the column.
    int c = r.NumMatCls;
    if (c == 0)
        c = checkdata::PreferenzeVerifiche().Plinti.StratiNs();
    return c;
}

} // namespace

bool EsistonoResineFondazione(const nubrel::TInputMovra& m)
{
    for (int r : ResineFondazioneGeo(m)) {
        const int c = ColonnaResinaGeo(m.EditorConsolidamenti.Tipo(r));
        // The tests run from left to right: the number is known to be valid before the column is
        // fetched. A column without strata does not count, since it would give no row.
        if (c >= 1 && c <= m.ColonneStratigrafiche->numColonne() && m.ColonneStratigrafiche->getColonna(c).NumStrati > 0)
            return true;
    }
    return false;
}

void StampaTabellaStratiResine(const nubrel::TInputMovra& m)
{
    const std::string S1 = v::Rtf_Fs, S0 = v::Rtf_Ft, P1 = v::Rtf_P1, P0 = v::Rtf_P0;
    ImpostaCarattereTabelle();
    TTabellaRigaRel tr(ColonneRel({900, 900, 750, 810, 810, 600, 830, 550, 830, 830, 830, 830, 550, 830, 550}), StileGeo);
    tr.Apri();
    tr.Celle({"Colonna", "Strato", "Spess. [cm]", "Peso [daN/m³]", "Peso eff. [daN/m³]", "NSPT", "Qc [daN/cm²]",
           S1 + "f" + S0 + " [°]", "C [daN/cm²]", "Cu [daN/cm²]", "E [daN/cm²]", "G [daN/cm²]", S1 + "n" + S0 + P1 + "t" + P0,
           "E" + P1 + "ed" + P0 + " [daN/cm²]", "OCR"});
    tr.Scrivi(true, false, true);
    using S = vantor2::TStrato;
    auto f2 = [](double x) { return FormatoRel("%.2f", x); };
    auto f3 = [](double x) { return FormatoRel("%1.3f", x); };
    for (int r : ResineFondazioneGeo(m)) {
        const auto& rec = m.EditorConsolidamenti.Tipo(r);
        const int c = ColonnaResinaGeo(rec);
        // An injection whose column the model does not have is passed over, and the rest of the
        // table goes on.
        if (c < 1 || c > m.ColonneStratigrafiche->numColonne())
            continue;
        const auto& col = m.ColonneStratigrafiche->getColonna(c);
        // A copy, because it is cleared after the first row: the column's name heads its block
        // once and the later rows leave the cell empty.
        std::string nome = col.Nome;
        const int ns = std::min<int>(col.NumStrati, vantor2::TColStrato::MaxStrati);
        for (int j = 1; j <= ns; ++j) {
            // The row number j selects both the stratum and the increments, so each stratum has
            // multipliers of its own and the two must stay in step.
            const auto& st = col.Strati[j];
            // The improved stratum: each mechanical value times its design
            // increment (NSPT truncated to a whole count); thickness, unit
            // weights, Poisson's ratio and OCR as they are.
            const double nspt = std::trunc(st.Val[S::Nspt] * rec.Get__mDoub_i_1(j));
            // The increments 1 to 8 belong in this order to NSPT, tip resistance, friction angle,
            // drained and undrained cohesion, elastic, shear and oedometric modulus. An NSPT of 15
            // with an increment of 1.3 gives 19.5 and is printed as 19.00.
            const double qc = st.Val[S::ResistenzaPunta] * rec.Get__mDoub_i_2(j);
            // The increment multiplies the angle itself, not its tangent.
            const double fi = st.Val[S::AngoloAttrito] * rec.Get__mDoub_i_3(j);
            const double cd = st.Val[S::Coesione] * rec.Get__mDoub_i_4(j);
            const double cu = st.Val[S::CoesioneNonDrenata] * rec.Get__mDoub_i_5(j);
            const double E = st.Val[S::ModuloElastico] * rec.Get__mDoub_i_6(j);
            const double G = st.Val[S::ModuloTaglio] * rec.Get__mDoub_i_7(j);
            const double eed = st.Val[S::ModuloEdometrico] * rec.Get__mDoub_i_8(j);
            // NSPT, tip resistance and oedometric modulus read "-" when they are not above zero;
            // the other values are printed even when they are 0. The fifteen cells follow the
            // headings above.
            tr.Celle({nome, st.Nome, f2(st.Val[S::Spessore]), f2(st.Val[S::PesoVolume]), f2(st.Val[S::PesoVolumeSommerso]),
                   nspt > 0 ? f2(nspt) : std::string("-"), qc > 0 ? f2(qc) : std::string("-"), f3(fi), f3(cd), f3(cu),
                   f3(E), f3(G), f3(st.Val[S::Poisson]), eed > 0 ? f3(eed) : std::string("-"), f3(st.Val[S::OCR])});
            tr.Scrivi(false);
            nome.clear();
        }
    }
    tr.Chiudi();
}

void StampaStratigrafieResine(const nubrel::TInputMovra& m)
{
    StampaTabellaStratiResine(m);
    ImpostaCarattereTesto();
    RigaVuota(2);
}

bool StampaImmaginiTensioniTerreno = false;
std::function<void()> CreaImmaginiTensioniTerrenoPiani;

void StampaImmaginiTensioniTerrenoPiani(const nubrel::TInputMovra& m)
{
    if (!StampaImmaginiTensioniTerreno)
        return;
    // An empty hook is skipped, since calling an empty std::function throws. Pictures already in
    // the working folder are then still picked up by the loop below.
    if (CreaImmaginiTensioniTerrenoPiani)
        CreaImmaginiTensioniTerrenoPiani();
    static const char* const prefissi[7] = {"invSLV_piano",  "invSLD_piano",  "invSLC_piano", "invSLO_piano",
                                            "invSLER_piano", "invSLEF_piano", "invSLEP_piano"};
    const int n = std::clamp(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, 0, nubrel::MaxPiani);
    // The number i of the storey is part of the file name, so the hook must number its pictures
    // from 0 for the foundation level, as this loop does.
    for (int i = 0; i <= n; ++i) {
        const std::string nome = m.DatiGenModello.getNomePiano(i);
        // A storey without a name is called "Fondazione" at level 0 and, for example, "Piano 2" at
        // level 2. The name is printed whether or not a picture follows.
        StampaRigaFormattata(!nome.empty() ? nome : i == 0 ? std::string("Fondazione") : "Piano " + std::to_string(i),
                             false, 3);
        for (const char* p : prefissi) {
            std::error_code ec;
            const fs::path f = fs::path(PathArchTmpRel) / (std::string(p) + std::to_string(i) + ".bmp");
            // Without a working folder the name would be a relative path, so nothing is looked for
            // in that case.
            if (PathArchTmpRel.empty() || !fs::is_regular_file(f, ec))
                continue;
            StampaImmagineFile(f, 1, 100);
            // Removed only after it was inserted. A file left behind could be taken by a later
            // report for a picture of its own when the hook draws none for that storey. A failed
            // removal is ignored through the error code.
            fs::remove(f, ec);
        }
    }
    RigaVuota(2);
}

void StampaTensioniTerrenoFondazioni(const nubrel::TInputMovra& m)
{
    StampaParagrafoTensioniTerreno(0, m, 1998);
    StampaImmaginiTensioniTerrenoPiani(m);
}

void StampaCaratterizzazioneTerreni(const nubrel::TInputMovra& m, bool descrizione)
{
    const std::string B1 = v::Rtf_B1, B0 = v::Rtf_B0;
    v::StampaGenCr3(B1 +
                    (descrizione ? std::string(" Descrizione del suolo di fondazione.")
                                 : std::string(" Caratterizzazione fisico meccanica dei terreni e definizione dei valori "
                                               "caratteristici dei parametri geotecnici.")) +
                    B0);
    RigaVuota();
    v::StampaBold = false;
    // Gathered once and used twice, for the table of the strata and for the pictures, so both list
    // the same columns in the same order.
    const auto colonne = ColonneDelleFondazioniGeo(m);
    // Two different situations share this branch: a model without soil columns, and one whose
    // columns are not reached by any foundation. The sentence tells them apart, and only the
    // seismic category follows.
    if (m.ColonneStratigrafiche->numColonne() == 0 || colonne.empty()) {
        StampaRigaFormattata(m.ColonneStratigrafiche->numColonne() == 0
                                 ? "Il modello non ha colonne stratigrafiche."
                                 : "Nessuna colonna stratigrafica assegnata alle fondazioni del modello.",
                             false, 3);
        RigaVuota();
    } else {
        v::StampaGenCr3(B1 + "-  Caratteristiche litostratigrafiche" + B0);
        RigaVuota();
        v::StampaGen3("L’analisi dei risultati ottenuti  dalle indagini per la caratterizzazione del suolo di fondazione "
                      "sono meglio indicati nella relazione ");
        v::StampaGen3("geologico-tecnica allegata. Per quanto riguarda l’aspetto geologico a seguito il rilevamento di un "
                      "significativo intorno della zona in ");
        v::StampaGenCr3("esame si è riscontrata la presenza delle seguenti successioni litostratigrafiche nelle relative "
                        "sezioni geologiche (colonne stratigrafiche):");
        RigaVuota();
        for (const char* l : {"Filo\t\t: filo fisso al quale appartiene la colonna stratigrafica;",
                              "Colonna\t\t: nome della colonna stratigrafica;",
                              "Strato\t\t: nome dello strato appartenente la colonna stratigrafica;",
                              "Descrizione\t: descrizione dello strato;"})
            v::StampaGenCr3(l);
        RigaVuota();
        ImpostaCarattereTabelle();
        // The description justified.
        TTabellaRigaRel tr({{"", "", 1000}, {"", "", 1000}, {"", "", 2000}, {"", "", 4000, 3}}, StileGeo);
        tr.Apri();
        tr.Celle({"Filo", "Colonna", "Strato", "Descrizione"});
        tr.Scrivi(true, false, true);
        for (const auto& [f, c] : colonne) {
            const auto& col = m.ColonneStratigrafiche->getColonna(c);
            const int ns = std::min<int>(col.NumStrati, vantor2::TColStrato::MaxStrati);
            for (int j = 1; j <= ns; ++j) {
                // The description's twelve lines joined as they were typed;
                // a stratum described by none gets "-".
                const std::string descrizione = col.Strati[j].TestoDescrizione();
                // The fixed line and the column's name stand on the first stratum only. The local
                // text hides the function's flag of the same name, which is no longer needed at
                // this point.
                tr.Celle({j == 1 ? FormatoRel("%d", f) : std::string(), j == 1 ? col.Nome : std::string(),
                          col.Strati[j].Nome, descrizione.empty() ? std::string("-") : descrizione});
                tr.Scrivi(false);
            }
        }
        tr.Chiudi();
        ImpostaCarattereTesto();
        RigaVuota(2);
        v::StampaGenCr3(B1 + "-  Caratteristiche fisico meccaniche dei terreni di fondazione" + B0);
        RigaVuota();
        StampaColonneStratigrafiche(m, true);
        // The heading on the resin strata is printed only when at least one injection has a column
        // with strata, so it does not stand over an empty table. A new building skips the search
        // altogether.
        if (m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto &&
            EsistonoResineFondazione(m)) {
            v::StampaCharSize = 10;
            RigaVuota();
            v::StampaGenCr3(B1 +
                            "Statigrafie di input per gli elementi fondazione con consolidamenti in Resine per aumento "
                            "portanza" +
                            B0);
            RigaVuota();
            StampaStratigrafieResine(m);
        }
        ImpostaCarattereTesto();
        v::StampaSaltoPagina();
        v::StampaGenCr3(B1 + "-  Sezioni Geologiche:" + B0);
        RigaVuota(4);
        for (const auto& fc : colonne) {
            // Takes the picture saved in the working folder if there is one, so this chapter may
            // show a saved drawing where StampaDatiRelazioneGeotecnica draws anew.
            InserisciImmagineStratigrafia(m, fc.second);
            RigaVuota();
        }
        v::StampaSaltoPagina();
    }
    v::StampaGenCr3(B1 + "-  Caratterizzazione sismica del suolo di fondazione:" + B0);
    RigaVuota();
    // Indexed by the stored category from 1: a 3 prints "C". A value outside 1 to 6 leaves the end
    // of the sentence empty instead of reading beyond the table.
    static const char* const categorie[7] = {"", "A", "B", "C", "D", "E", "S1-S2"};
    const int k = m.DatiGenModello.StrutturaDatiGenerali.Sito.CategoriaSuolo;
    StampaRigaFormattata(std::string("La categoria assunta per il suolo di fondazione  per il sito in oggetto è: ") +
                             (k >= 1 && k <= 6 ? categorie[k] : ""),
                         false, 3);
    RigaVuota(2);
}

void StampaModelloTerrenoStruttura(const nubrel::TInputMovra& m)
{
    const TTipiFondazioneGeo t = TipiFondazioneGeo(m);
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    const auto& mc = m.DatiGenModello.StrutturaDatiGenerali.Materiali;
    // Sets its text as a subscript, as in the k of the vertical reaction.
    auto pedice = [](const char* x) { return v::Rtf_P1 + x + v::Rtf_P0; };
    auto testo = [](const std::string& r) { StampaRigaFormattata(r, false, 3); };
    testo("L’interazione terreno struttura viene modellata applicando il modello di Winkler, il quale caratterizza il "
          "sottosuolo con una relazione lineare fra il cedimento in un punto della superficie limite e la pressione "
          "agente nello stesso punto, indipendentemente da altri carichi applicati in punti diversi. Si assume cioè "
          "che:");
    RigaVuota();
    // The alignment is a setting shared by all the printing that follows, so it is changed for the
    // formula alone and set back right after it.
    v::StampaAlign = 2;
    v::StampaGenCr3("p = k" + pedice("v") + "w");
    v::StampaAlign = 3;
    RigaVuota();
    StampaRigaRtfTabulata("dove K" + pedice("v") + "è detta costante di sottofondo o coefficiente di reazione del "
                          "terreno e w è l’abbassamento della trave di fondazione tale da comprimere il terreno "
                          "sottostante.");
    StampaRigaRtfTabulata("Il valore di tale coefficiente k adottato nel lavoro in oggetto (k" + pedice("v") +
                          FormatoRel(" = %.2f daN/cm³), ", static_cast<double>(mc.WinklerTrasl)) +
                          "con riferimento ai dati geologico-geotecnici forniteci, è stato desunto da valori tabellati "
                          "riportati in letteratura.");
    // The horizontal constant printed here is read from the field WinklerRot, the vertical one
    // above from WinklerTrasl.
    StampaRigaRtfTabulata("Tale modello viene esteso anche alla componente orizzontale dello spostamento, utilizzando "
                          "un valore della costante orizzontale pari a k" +
                          pedice("o") + FormatoRel(" = %.2f daN/cm³.", static_cast<double>(mc.WinklerRot)));
    // The texts on beams and rafts depend on this switch as well as on the kinds found. Those on
    // plinths and piles further down depend on the kinds alone.
    const bool geo = pv.Esegui_Verifica_capacita_portante;
    if (t.travi && geo) {
        RigaVuota();
        testo("Le travi rovesce di fondazione vengono modellate utilizzando un elemento finito  di tipo BEAM vincolato "
              "al suolo da molle distribuite di tipo traslazionale e rotazionale.");
        testo("Il contributo delle molle viene sommato alla matrice di rigidezza elastica dell’elemento ed è calcolato "
              "dalle aree di contatto fra terreno e fondazione imponendo spostamenti unitari.");
        testo("L’elemento ha 12 gradi di libertà, 6 per ciascun nodo di estremità, con 6 gradi di libertà ciascuno: 3 "
              "alla traslazione e 3 alla rotazione: ");
    }
    if (t.platee && geo) {
        RigaVuota();
        testo("Le platee di fondazione vengono modellate utilizzando un elemento finito che segue sempre la "
              "formulazione di guscio piano, con 6 gradi di libertà per nodo, somma del comportamento a membrana e "
              "a piastra.");
        testo("La geometria dell’elemento è a 3 o a 4 nodi; gli elementi a 3 nodi sono usati solo per le mesh di "
              "transizione.");
        testo("La formulazione della piastra è quella di Mindlin-Reissner, che tiene conto della deformazione a "
              "taglio; l’elemento è isoparametrico, integrato con 2x2 punti di Gauss, e i risultati sono estrapolati "
              "ai nodi.");
        testo("Le molle del terreno sono distribuite sulla superficie dell’elemento (ciascuna in funzione della "
              "propria area di influenza e calcolate attraverso l’integrazione di Gauss) e applicate ai nodi di "
              "estremità.");
    }
    // The introduction on concentrated springs is common to footings and piled caps and is printed
    // once; each kind then adds its own paragraphs, so a model with both gets all of them.
    if (t.diretti || t.pali) {
        RigaVuota();
        testo("I plinti vengono modellati utilizzando una serie di \"vincoli cedevoli\" (molle concentrate) al nodo posto "
              "alla base del pilastro in cui sono inseriti i plinti.");
        testo("Tali molle sono tre di tipo traslazionale (X,Y,Z) e tre di tipo rotazionale (Rx, Ry, Rz).");
        if (t.diretti) {
            testo("Per i plinti diretti le costanti elastiche si ricavano ipotizzando il plinto rigido e il suolo alla "
                  "Winkler. Tale ipotesi consente di integrare il modulo di reazione del terreno sulla superficie di "
                  "contatto imponendo uno spostamento unitario.");
            testo("La rigidezza alla rotazione attorno ad un asse orizzontale si ricava dal diagramma a farfalla delle "
                  "pressioni di contatto; quella attorno all’asse verticale dall’attrito (modellato attraverso molle) "
                  "imponendo una rotazione unitaria.");
        }
        if (t.pali) {
            testo("Per i plinti su pali, il contrasto a traslazione e rotazione viene affidato esclusivamente ai pali. Per "
                  "i pali si considera il terreno alla Winkler lungo il fusto e alla punta; alle molle di contrasto "
                  "viene sommato il contributo di rigidezza elastica dei singoli pali.");
            testo("I valori dei vincoli possono assumere valore infinito per considerare il vincolo come perfettamente "
                  "incastrato.");
        }
    }
    RigaVuota(2);
}

void StampaStatiLimiteFondazione(bool soloSLU, vantor::TNormativa norma)
{
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    auto riga = [](const std::string& r) { StampaRigaFormattata(r, false, 3); };
    riga(soloSLU ? "Le verifiche della sicurezza in fondazione sono condotte nei riguardi dello stato limite ultimo."
                 : "Le verifiche della sicurezza in fondazione sono condotte nei riguardi dello stato limite ultimo e "
                   "dello stato limite di esercizio.");
    riga("Le verifiche nei riguardi degli stati limite previsti dalla Normativa ed eseguite sono:");
    RigaVuota();
    StampaRigaRtfTabulata("STR\t- raggiungimento della resistenza degli elementi strutturali, compresi gli elementi di "
                          "fondazione;");
    RigaVuota();
    // The same switch governs this entry of the list and the GEO sentence further down. The
    // overturning switch does the same for EQU, while STR is listed unconditionally.
    if (pv.Esegui_Verifica_capacita_portante) {
        StampaRigaRtfTabulata("GEO\t- raggiungimento della resistenza del terreno interagente con la struttura con "
                              "sviluppo di meccanismi di collasso\t dell’insieme terreno-struttura;");
        RigaVuota();
    }
    if (pv.Ribaltamento_Esegui) {
        StampaRigaRtfTabulata("EQU\t- perdita di equilibrio della struttura, del terreno o dell’insieme "
                              "terreno-struttura, considerati come corpi rigidi;");
        RigaVuota();
    }
    riga("Verifiche STR: le verifiche di resistenza degli elementi strutturali di fondazione sono state eseguite "
         "contestualmente alla verifica degli elementi strutturali in elevazione. Le relative verifiche sono riportate "
         "nella relazione di calcolo allegata;");
    RigaVuota();
    if (pv.Esegui_Verifica_capacita_portante) {
        // The approach named here comes from the same function that LegendaTerrenoGeo asks before
        // it leaves out the A2 lines, so the text and the legend of the tables rest on one choice.
        riga(std::string("Verifiche GEO: le verifiche di resistenza del terreno interagente con la struttura sono "
                         "condotte confrontando i valori di resistenza con quelli di progetto, ") +
             (checkdata::SoloApproccio2Fondazioni(checkdata::PreferenzeVerifiche(), norma) ? "secondo l’Approccio 2, come riportato nelle pagine seguenti."
                                         : "secondo l’Approccio 1, come riportato nelle pagine seguenti."));
        RigaVuota();
    }
    if (pv.Ribaltamento_Esegui)
        riga("Verifiche EQU: L’edificio è soggetto ad azioni di tipo verticale e di tipo orizzontale. La verifica a "
             "ribaltamento consiste nel valutare l’eventuale perdita di equilibrio della struttura, considerata come "
             "corpo rigido, determinando il margine di sicurezza alla rotazione intorno ad un punto esterno della "
             "struttura.");
    RigaVuota();
}

void StampaTitoloRelazioneFondazioni()
{
    v::IncrementaParagrafo(1);
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " RELAZIONE SULLE FONDAZIONI");
    v::StampaBold = false;
}

void StampaStruttureFondazione(const nubrel::TInputMovra& m)
{
    v::IncrementaParagrafo(2);
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " Strutture di fondazione e del suolo di fondazione.");
    v::StampaBold = false;
    std::string tipi;
    // The description is filled in by reference; an empty one means there is nothing to print, and
    // then the blank line is omitted too.
    DescriviTipologiaFondazioni(m, tipi);
    if (!tipi.empty()) {
        StampaRigaFormattata(tipi, false, 3);
        RigaVuota();
    }
    StampaTipologieFondazione(m);
    // True restricts the call to the foundation plans, because the description and the types were
    // printed just above.
    StampaDescrizioneOperaFondazioni(m, true);
    // The pressures the foundations bring on the soil, as the results
    // chapter prints them for the ultimate set.
    StampaTensioniTerrenoFondazioni(m);
    StampaCaratterizzazioneTerreni(m, true);
}

void StampaSintesiRelazioneFondazioni(const nubrel::TInputMovra& m)
{
    const auto& g = ImpRelGeo;
    v::IncrementaParagrafo(2);
    // Any code other than DM2008 gets the second wording, not only DM2018.
    const bool dm2008 = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa == v::TNormativa::DM2008;
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " Relazione sulle fondazioni " + v::Rtf_I1 +
                          (dm2008 ? "(D.M. 14/01/2008 e CIRCOLARE 617/2009)" : "(D.M. 17/01/2018)") + v::Rtf_I0);
    v::StampaBold = false;
    SottotitoloGeo(" Scelta del tipo di fondazioni.");
    StampaTestoImpostazioniGeo(g.sceltaTipFond);
    RigaVuota();
    SottotitoloGeo(" Ipotesi assunte ed analisi dei risultati nei riguardi del complesso terreno-opera di fondazione.");
    StampaTestoImpostazioniGeo(g.ipot_Assunte);
    RigaVuota();
    // The summary reads factors that earlier chapters left behind, so it belongs after them. When
    // the GEO chapter is not in the report, it gathers the missing ones itself.
    StampaRiepilogoRisultatiFondazioni(m);
}

void StampaVerificaPortanzaFondazioni(const nubrel::TInputMovra& m, bool SoloRiepilogo)
{
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    const TTipiFondazioneGeo t = TipiFondazioneGeo(m);
    // The silent form still reads the records and refills the shared factors of beams and rafts;
    // it only skips the text, the theory and the tables.
    if (SoloRiepilogo) {
        VerificheTerrenoGeo(m, t.travi, t.platee, false);
        return;
    }
    // Work on a copy of the method: 7 is treated as 3 from here on. It matters in the theory,
    // where values up to 3 go through all the stratigraphic cases and print the factor tables,
    // while higher ones stop after one column.
    int M = pv.Metodo_verifica_capacita_portante;
    if (M == 7)
        M = 3;
    // When the limit load is not computed from the strata there is no theory to print, and the
    // sentence below says that the load is taken from the geotechnical report instead.
    if (pv.Calc_Port_Da_Strat)
        StampaTeoriaPortanzaFondazioni(m, M, t.diretti, t.travi, t.platee, t.pali);
    SottotitoloGeo("VERIFICA CAPACITA’ PORTANTE.");
    StampaTestoFormattato("La verifica del sistema di fondazione relativo alla struttura in oggetto, è stata effettuata "
                          "sulla base ",
                          false, 3);
    StampaRigaFormattata(std::string("dei dati geologici e dei parametri geotecnici forniti. ") +
                             (pv.Calc_Port_Da_Strat ? ""
                                                    : "Il carico limite del terreno  viene desunto dalla relazione "
                                                      "geotecnica. ") +
                             "Le verifiche vengono riassunte nelle successive tabelle.",
                         false, 3);
    RigaVuota();
    VerificheTerrenoGeo(m, t.travi, t.platee, true);
    // The tables above cover beams and rafts only, so for plinths and piles the reader is sent to
    // their own annex.
    if (t.diretti || t.pali) {
        StampaRigaFormattata("Le verifiche a carico limite dei plinti diretti e dei pali sono riportate nell’allegato "
                             "delle verifiche dei plinti e dei pali di fondazione.",
                             false, 3);
        RigaVuota();
    }
}

void StampaTeoriaPortanzaFondazioni(const nubrel::TInputMovra& m, int M, bool diretti, bool travi, bool platee,
                                    bool pali)
{
    // Checked here as well as in StampaVerificaPortanzaFondazioni, because this function is
    // declared in the header and can be called on its own.
    if (!checkdata::PreferenzeVerifiche().Varie.Calc_Port_Da_Strat)
        return;
    if (diretti || travi || platee) {
        TeoriaSuperficialiGeo(m, M);
        // The factors the soil checks of the beams and rafts used.
        if (M <= 3 && (travi || platee) && StampaFattoriPortanzaTraviPlatee(m))
            RigaVuota();
    }
    if (pali) {
        RigaVuota();
        v::StampaGenCr3(v::Rtf_B1 + "TEORIA DI CALCOLO PER FONDAZIONI PROFONDE." + v::Rtf_B0);
        RigaVuota();
        StampaTeoriaPali();
        RigaVuota();
        StampaPaliIniettati(m);
    }
    RigaVuota();
}

void StampaVerificaStabilitaGlobale(const nubrel::TInputMovra& m, bool SoloRiepilogo)
{
    // StampaRiepilogoRisultatiFondazioni applies the same test before it opens the table of the
    // global analyses, so an existing building has neither the chapter nor its rows.
    if (EsistenteGeo(m))
        return;
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    if (pv.Scorrimento_Esegui || pv.Ribaltamento_Esegui)
        StampaEquilibrioGlobaleFondazioni(m, 1996, SoloRiepilogo);
}

namespace {

// The concrete foundation spans of the printed storeys, in file order with
// their number from 1.
template <class F>
void PerCampateFondazioneGeo(F&& fn)
{
    // Called before the file name is asked for. PerPlateeGeo and CedimentiGlobaliPlintiGeo also
    // call it before they open their files.
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t nr = checkdata::TCampata::FileSize();
    // One record is allocated and filled again at each turn. The reference passed to the callback
    // is valid only during the call, so a caller has to copy what it wants to keep.
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < nr; ++i) {
        c->FileRead(i);
        // Four conditions: reinforced concrete, a foundation shape, not a rib belonging to a raft,
        // and a storey that the report prints.
        if (c->Mater != checkdata::MatCA || vantor2::FormaTipologia(c->Forma) != vantor2::TFormaTipologia::Fondazione || c->NervPlatea || !PianoStampato(c->Piano))
            continue;
        // The number is the position in the file, counted over the skipped records too: if the
        // first two records are beams above ground, the first foundation span is number 3.
        // Numbering only the accepted spans would name them differently from one choice of storeys
        // to another.
        fn(static_cast<int>(i + 1), *c);
    }
}

// The concrete rafts of the printed storeys that the model still holds, with
// their record number from 1, storey and panel.
template <class F>
void PerPlateeGeo(const nubrel::TInputMovra& m, F&& fn)
{
    CartellaRecordRelazione();
    std::ifstream in(NomeFileTmpRel + ".Platee", std::ios::binary);
    auto r = std::make_unique<checkdata::TPLatea>();
    const auto& s = m.SolaiPlatee;
    // The loop ends at the first read that does not fill a whole record, so a file that cannot be
    // opened simply gives no calls. The counter also advances when a record is skipped, which
    // keeps i equal to the position in the file.
    for (int i = 1; in.read(reinterpret_cast<char*>(r->data()), checkdata::TPLatea::Dimensione); ++i) {
        if (r->Get<uint8_t>(checkdata::TPLatea::Mater) != checkdata::MatCA)
            continue;
        const int piano = r->Get<uint8_t>(checkdata::TPLatea::Piano);
        const int num = r->Get<int32_t>(checkdata::TPLatea::NumPla);
        // The storey and the panel number come from the file but are used by the callers to ask
        // the model for the fixed lines. Both are therefore checked against the model first, the
        // storey before the panel count that depends on it.
        if (!PianoStampato(piano) || piano > s.numPiani() || num < 1 || num > s.numElementi(piano))
            continue;
        fn(i, *r, piano, num);
    }
}

// A foundation span's number, members and end nodes in the first three cells.
void CelleCampataGeo(TTabellaRigaRel& tr, int numero, const checkdata::TCampata& c, const nubrel::TInputMovra& m)
{
    std::string aste;
    // The list of members is written into the string by reference and takes the second cell; a
    // span can consist of several members.
    ElencoNumeriAste(c.Aste, m, aste);
    tr[0] = FormatoRel("%d", numero);
    tr[1] = aste;
    tr[2] = FormatoRel("%d-%d", c.Ni, c.Nf);
}

// One damage-limit row: Psld, Plim (daN/cm²), Usld, Usld_res, ULim (mm), S
// and the outcome, as the check stored them (no conversion; the outcome its
// code).
void CelleSldGeo(TTabellaRigaRel& tr, std::size_t da, const checkdata::TCedimentoSLD& b)
{
    // The values are not stored in print order. In the block the contact pressure is at 0, the
    // residual settlement at 4, its limit at 8, the factor at 12, the ultimate pressure at 17 and
    // the total settlement at 21. The first cell is 3 for beams and 2 for rafts, after the cells
    // that identify the element.
    tr[da] = FGeo(b.Get<float>(0));
    tr[da + 1] = FGeo(b.Get<float>(17));
    tr[da + 2] = FormatoRel("%1.3f", static_cast<double>(b.Get<float>(21)));
    tr[da + 3] = FormatoRel("%1.3f", static_cast<double>(b.Get<float>(4)));
    tr[da + 4] = FormatoRel("%1.3f", static_cast<double>(b.Get<float>(8)));
    tr[da + 5] = FGeo(b.Get<float>(12));
    tr[da + 6] = TestoEsitoRel(EsitoCodiceRel(b.B(checkdata::TCedimentoSLD::Cod_sld)));
}

void LegendaSldGeo(bool travi)
{
    std::vector<std::string> righe;
    if (travi) {
        righe = {"Campata\t: campata alla quale appartengono le aste riportate;",
                 "Asta\t: numerazione interna dell’asta;",
                 "Fili\t: fili fissi ai quali appartiene l’asta considerata;"};
    } else {
        righe = {"Platea\t: numero della platea;", "Fili\t: fili fissi ai quali appartiene la platea considerata;"};
    }
    for (const char* r : {"Psld\t: pressione di contatto SLD;", "Plim\t: pressione ultima del terreno di fondazione;",
                          "Usld\t: cedimento sld del terreno;", "Usld_res\t: cedimento residuo sld del terreno;"})
        righe.emplace_back(r);
    righe.emplace_back(travi ? "ULim.\t: cedimento residuo limite;" : "ULim\t: cedimento residuo limite;");
    righe.emplace_back("S\t: Coefficiente di sicurezza;");
    righe.emplace_back("Esito\t: V = Verificato; NV = Non Verificato");
    for (const auto& r : righe)
        v::StampaGenCr3(r);
    RigaVuota();
}

// The table of the beams (10 columns) or of the rafts (9), its header row.
void ApriTabellaSldGeo(std::optional<TTabellaRigaRel>& tabella, bool travi)
{
    const std::vector<std::string> intest =
        travi ? std::vector<std::string>{"Campata", "Asta", "Fili"} : std::vector<std::string>{"Platea", "Fili"};
    // Three or two identifying columns plus the seven that CelleSldGeo fills: 10 for beams, 9 for
    // rafts. A column added there must be added to the headings below as well.
    const int n = static_cast<int>(intest.size()) + 7;
    ImpostaCarattereTabelle();
    // The table is built inside the caller's optional, so it stays open across the callbacks and
    // its presence tells whether any row has been written.
    tabella.emplace(ColonneRel(std::vector<int>(static_cast<std::size_t>(n), 1000)), StileGeo);
    TTabellaRigaRel& tr = *tabella;
    tr.Apri();
    std::size_t i = 0;
    for (const auto& t : intest)
        tr[i++] = t;
    for (const char* t : {"Psld [daN/cm²]", "Plim [daN/cm²]", "Usld [mm]", "Usld_res [mm]", "ULim. [mm]", "S", "Esito"})
        tr[i++] = t;
    tr.Scrivi(true);
}

} // namespace

void StampaVerificheSLDFondazioni(const nubrel::TInputMovra& m)
{
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    const TTipiFondazioneGeo t = TipiFondazioneGeo(m);
    // When there is nothing to print, the text style is still set, so the next chapter starts in
    // the same style on either path.
    if (!pv.Cedimenti_SLD || !(t.travi || t.platee)) {
        ImpostaCarattereTesto();
        return;
    }
    v::StampaGenCr3(v::Rtf_B1 +
                    " Verifiche allo Stato Limite di Danno per le fondazioni superficiali (7.11.5.3.1 delle N.T.C.)." +
                    v::Rtf_B0);
    RigaVuota();
    StampaRigaFormattata("Per l’analisi della sicurezza del complesso fondazione-terreno verranno condotte le verifiche "
                         "nei confronti dello stato limite di danno.",
                         false, 3);
    StampaRigaFormattata("In particolare, saranno valutati gli spostamenti permanenti indotti dal sisma, verificando che "
                         "essi siano accettabili per la fondazione e siano compatibili con la funzionalità SLD "
                         "dell’intera opera in oggetto.",
                         false, 3);
    StampaRigaFormattata("Per determinare gli spostamenti permanenti post-sisma nel terreno si effettua un’analisi del "
                         "sistema fondazione-terreno modellando il terreno con un sistema di molle con legame "
                         "costitutivo Pressione-Spostamento di tipo iperbolico mediante la seguente relazione:",
                         false, 3);
    RigaVuota();
    // The hyperbolic law of the springs and the residual part, as the
    // check computes them.
    v::StampaGenCr3("\tP(u) = u / (1/Es + u/Pu)");
    RigaVuota();
    for (const char* r : {"dove:", "P(u)\t= pressione di contatto;", "u\t= cedimento del terreno;",
                          "Es\t= rigidezza tangente all’origine del terreno di fondazione valutato come ue/p ovvero "
                          "rapporto tra il cedimento elastico",
                          "\t  istantaneo e la pressione di contatto che lo provoca;",
                          "Pu\t= pressione ultima valutata per i valori caratteristici del terreno di fondazione;"})
        v::StampaGenCr3(r);
    RigaVuota();
    StampaRigaFormattata("Lo spostamento permanente Uresiduo sarà quindi valutato dallo spostamento complessivo Usld "
                         "depurato della parte reversibile elastica:",
                         false, 3);
    RigaVuota();
    v::StampaGenCr3("\tUresiduo = Usld - Psld/Es");
    RigaVuota();
    // Collects the beams and rafts without a stored check; both walks add to it and one sentence
    // names them at the end.
    std::vector<std::string> senza;
    // The state of the records is asked before any is read. If they are not valid the walk is
    // skipped, and no span is then reported as unchecked either.
    if (t.travi && StatoRecordVerifiche(m, ".Campate") == TStatoRecordVerifiche::Validi) {
        std::optional<TTabellaRigaRel> tabella;
        PerCampateFondazioneGeo([&](int numero, const checkdata::TCampata& c) {
            const auto b = c.Mat_CA.CedSLD();
            // The flag stored with the result decides. A span without it gets no row, because its
            // other values would not come from a check.
            if (!b.Bool(checkdata::TCedimentoSLD::eseguita)) {
                senza.push_back("campata " + FormatoRel("%d", numero));
                return;
            }
            // Heading, legend and table start with the first span that has a result, so a model in
            // which none was checked shows only the closing sentence with their names.
            if (!tabella) {
                SottotitoloGeo("Travi di fondazione.");
                LegendaSldGeo(true);
                ApriTabellaSldGeo(tabella, true);
            }
            CelleCampataGeo(*tabella, numero, c, m);
            CelleSldGeo(*tabella, 3, b);
            tabella->Scrivi(false);
        });
        // Only a table that was opened may be closed; without rows the optional is empty.
        if (tabella)
            tabella->Chiudi();
        ImpostaCarattereTesto();
    }
    if (t.platee &&
        StatoFileRecordVerifiche(m, ".Platee", checkdata::TPLatea::Dimensione) == TStatoRecordVerifiche::Validi) {
        const auto& s = m.SolaiPlatee;
        std::optional<TTabellaRigaRel> tabella;
        PerPlateeGeo(m, [&](int i, const checkdata::TPLatea& r, int piano, int num) {
            // The raft record is a block of bytes, so its damage-limit part is reached by offset.
            // It has the same layout as that of a beam span, which lets CelleSldGeo serve both.
            const checkdata::TCedimentoSLD b(r.data() + checkdata::TPLatea::CedSLD);
            if (!b.Bool(checkdata::TCedimentoSLD::eseguita)) {
                senza.push_back("platea " + FormatoRel("%d", i));
                return;
            }
            if (!tabella) {
                RigaVuota();
                SottotitoloGeo("Platee.");
                LegendaSldGeo(false);
                ApriTabellaSldGeo(tabella, false);
            }
            TTabellaRigaRel& tr = *tabella;
            tr[0] = FormatoRel("%d", i);
            // The model is asked for the fixed lines with the storey and panel that PerPlateeGeo
            // has already checked against it.
            tr[1] = s.getElencoFiliFissi(piano, num);
            CelleSldGeo(tr, 2, b);
            tr.Scrivi(false);
        });
        if (tabella)
            tabella->Chiudi();
        ImpostaCarattereTesto();
    }
    RigaVuota();
    if (!senza.empty()) {
        // Joined with commas, beams before rafts, for example "campata 2, campata 5, platea 1".
        std::string elenco;
        for (const auto& x : senza)
            elenco += (elenco.empty() ? "" : ", ") + x;
        StampaRigaFormattata("Verifica dei cedimenti SLD non eseguita per: " + elenco + ".", false, 3);
        RigaVuota();
    }
    StampaRigaFormattata("Dall’analisi delle tabelle relative alle verifiche dei cedimenti SLD per le fondazioni "
                         "superficiali si evince che i cedimenti permanenti massimi stimati risultano compatibili con "
                         "la funzionalità dei lavori in oggetto e sensibilmente inferiori ai valori assunti come "
                         "ammissibili per la letteratura tecnica.",
                         false, 3);
    ImpostaCarattereTesto();
}

namespace {

// Index 0 is the characteristic combination, 1 the frequent one, 2 the quasi-permanent one. The
// switches, the stored blocks and the summary labels all use this order.
const char* const EtichetteCedGeo[3] = {"Caratt.", "Freq.", "Q. Perm."};

// One combination row of a settlement block (66 bytes: run flag, the least
// and the largest settlement with their points, distance, limit,
// difference, code, factor) from cell `da`: values as stored.
void CelleCedimentoGeo(TTabellaRigaRel& tr, std::size_t da, int comb, const unsigned char* b)
{
    // The offsets are odd numbers, so the float is copied byte by byte instead of being read
    // through a cast pointer, which could be misaligned.
    auto F = [b](std::size_t o) {
        float x;
        std::memcpy(&x, b + o, 4);
        return static_cast<double>(x);
    };
    // The factor is the last value of the block: 62 + 4 = 66, its full length.
    const double s = F(62);
    tr[da] = EtichetteCedGeo[comb];
    tr[da + 1] = FormatoRel("%1.1f", F(49));
    std::size_t i = da + 2;
    // The largest settlement comes first (37, 41 and 45: immediate, consolidation, total), then
    // the least (13, 17, 21). The difference at 57 is printed before the limit at 53, the reverse
    // of their stored order, to match the headings.
    for (std::size_t o : {37u, 41u, 45u, 13u, 17u, 21u, 57u, 53u})
        tr[i++] = FormatoRel("%1.4f", F(o));
    // A factor of 10000 or more is printed as "-". With the combination, the distance and the
    // outcome the row takes twelve cells from `da`.
    tr[i++] = s < 10000 ? FormatoRel("%.2f", s) : "-";
    tr[i] = TestoEsitoRel(EsitoCodiceRel(b[offsetof(checkdata::TCedimentoSL, Code)]));
}

void TestaCedimentiGeo(std::optional<TTabellaRigaRel>& tabella, bool travi, int millesimi)
{
    if (!travi)
        RigaVuota(2);
    SottotitoloGeo(travi ? "Travi di fondazione." : "Platee.");
    std::vector<std::string> righe;
    if (travi)
        righe = {"Campata : campata alla quale appartengono le aste riportate;", "Asta\t: numerazione interna dell’asta;",
                 "Fili\t: fili fissi ai quali appartiene l’asta considerata;"};
    else
        righe = {"Platea\t: numero della platea;", "Fili\t: fili fissi ai quali appartiene la platea considerata;"};
    for (const char* r : {"Comb.\t: tipo inviluppo;", "Dist.\t: distanza tra i punti di massimo cedimento differenziale;",
                          "Istant.\t: cedimento istantaneo;", "Consol.\t: cedimento di consolidamento;",
                          "Tot.\t: cedimento totale;", "Diff.\t: cedimento differenziale;"})
        righe.emplace_back(r);
    // The limit is a number of thousandths of the distance between the two points: with 3 and a
    // distance of 500 cm it is 1.5 cm.
    righe.push_back("Lim.\t: cedimento limite (" + FormatoRel("%d", millesimi) + "‰ x Dist.);");
    righe.emplace_back("S\t: Coefficiente di sicurezza;");
    righe.emplace_back("Esito\t: V = Verificato; NV = Non Verificato");
    for (const auto& r : righe)
        v::StampaGenCr3(r);
    RigaVuota();
    ImpostaCarattereTabelle();
    std::vector<std::string> intest =
        travi ? std::vector<std::string>{"Campata", "Asta", "Fili"} : std::vector<std::string>{"Platea", "Fili"};
    for (const char* t : {"Comb.", "Dist. [cm]", "Max Istant. [cm]", "Max Consol. [cm]", "Max Tot. [cm]",
                          "Min Istant. [cm]", "Min Consol. [cm]", "Min Tot. [cm]", "Diff. [cm]", "Lim. [cm]", "S",
                          "Esito"})
        intest.emplace_back(t);
    const int n = static_cast<int>(intest.size());
    std::vector<int> larg;
    // The wide column is the one with the combination, which follows the identifying cells: index
    // 3 for beams, 2 for rafts. For beams the member column is narrowed to 500.
    for (int k = 0; k < n; ++k)
        larg.push_back(travi ? (k == 1 ? 500 : k == 3 ? 1500 : 1000) : (k == 2 ? 1500 : 1000));
    tabella.emplace(ColonneRel(larg), StileGeo);
    TTabellaRigaRel& tr = *tabella;
    tr.Apri();
    for (int k = 0; k < n; ++k)
        tr[static_cast<std::size_t>(k)] = intest[static_cast<std::size_t>(k)];
    tr.Scrivi(true);
}

// The settlements of each plinth as its check stored them: the direct
// footings' table, then the caps on piles' (with the piles' elastic
// shortening), a row per combination asked, the plinth's number, fixed
// line and kind on its first row only. Records that cannot be read give
// one line instead of the tables.
void CedimentiPlintiGeo(const nubrel::TInputMovra& m, const bool righe[3])
{
    std::vector<TCedimentiPlintoRel> v;
    // An empty string means the settlements were read into the list; otherwise it holds the
    // reason, which is printed in place of both tables.
    const std::string motivo = CedimentiPlintiRel(m, v);
    if (!motivo.empty()) {
        RigaVuota(2);
        StampaRigaFormattata("Cedimenti dei plinti non riportati: " + motivo, false, 3);
        RigaVuota();
        return;
    }
    // Two passes over the same list, direct footings first. Each pass has a table of its own
    // because the piled caps need one more column.
    for (const bool pali : {false, true}) {
        std::optional<TTabellaRigaRel> tabella;
        for (const auto& p : v) {
            if (p.SuPali != pali)
                continue;
            if (!tabella) {
                RigaVuota(2);
                SottotitoloGeo(pali ? "Plinti su pali." : "Plinti diretti.");
                std::vector<const char*> leg;
                if (pali)
                    leg = {"Plinto/Palo\t: numero del plinto o del palo;", "Filo\t\t: filo fisso al quale appartiene il plinto;",
                           "Tipologia\t: tipologia del plinto;", "Comb.\t\t: tipo inviluppo;",
                           "Acc. El.\t\t: accorciamento elastico del palo;"};
                else
                    leg = {"Plinto\t\t: numero del plinto;", "Filo\t\t: filo fisso al quale appartiene il plinto;",
                           "Tipologia\t: tipologia del plinto;", "Comb.\t\t: tipo inviluppo;"};
                // The lines common to both legends are added after those that differ, so the
                // legend follows the order of the columns.
                for (const char* r : {"Istant.\t\t: cedimento istantaneo;", "Consol.\t\t: cedimento di consolidamento;",
                                      "Tot.\t\t: cedimento totale;"})
                    leg.push_back(r);
                for (const char* r : leg)
                    v::StampaGenCr3(r);
                RigaVuota();
                ImpostaCarattereTabelle();
                // Eight widths with the piles' shortening, seven without. The headings built below
                // must give the same number.
                std::vector<int> larg = pali ? std::vector<int>{650, 1000, 3000, 1000, 1000, 1000, 1000, 1000}
                                             : std::vector<int>{1000, 1000, 2000, 1000, 1000, 1000, 1000};
                std::vector<std::string> intest = {pali ? "Plinto/Palo" : "Plinto", "Filo", "Tipologia", "Comb."};
                if (pali)
                    intest.emplace_back("Acc. El. [cm]");
                for (const char* t : {"Istant. [cm]", "Consol. [cm]", "Tot. [cm]"})
                    intest.emplace_back(t);
                tabella.emplace(ColonneRel(larg), StileGeo);
                tabella->Apri();
                for (std::size_t k = 0; k < intest.size(); ++k)
                    (*tabella)[k] = intest[k];
                tabella->Scrivi(true);
            }
            TTabellaRigaRel& tr = *tabella;
            // Tied to the first row actually printed, not to the first combination: if the
            // characteristic one was not asked, the plinth's number, line and type appear on the
            // frequent row.
            bool primo = true;
            for (std::size_t k = 0; k < 3; ++k) {
                if (!righe[k])
                    continue;
                tr[0] = primo ? FormatoRel("%d", p.Numero) : "";
                tr[1] = primo ? p.Filo : "";
                tr[2] = primo ? p.Tipologia : "";
                primo = false;
                tr[3] = EtichetteCedGeo[k];
                std::size_t c = 4;
                // This extra cell moves the remaining three one place to the right: the immediate
                // settlement is in cell 5 for piled caps and in cell 4 for footings.
                if (pali)
                    tr[c++] = FormatoRel("%1.4f", static_cast<double>(p.AccorciamentoPalo[k]));
                tr[c++] = FormatoRel("%1.4f", static_cast<double>(p.Istantaneo[k]));
                tr[c++] = FormatoRel("%1.4f", static_cast<double>(p.Consolidazione[k]));
                tr[c] = FormatoRel("%1.4f", static_cast<double>(p.Totale[k]));
                tr.Scrivi(false);
            }
        }
        if (tabella)
            tabella->Chiudi();
        ImpostaCarattereTesto();
    }
}

// The global analysis of the plinths' settlements: its legend and, when
// the check run wrote ".PlintiGlob", one row per combination asked; the
// combinations' factors are kept for the summary.
void CedimentiGlobaliPlintiGeo(const nubrel::TInputMovra& m, const bool attive[3], bool stampa)
{
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    auto& e = RiepilogoSicurezzaFondazioni();
    if (stampa) {
        RigaVuota(2);
        SottotitoloGeo("Analisi Cedimenti Plinti.");
        for (const char* r : {"Comb.\t\t: tipo inviluppo;",
                              "Dist.\t\t: distanza tra i punti di massimo cedimento differenziale;",
                              "Plinto ced. max\t: plinto con cedimento massimo;", "Ced. tot. max\t: cedimento totale massimo;",
                              "Plinto ced. min.\t: plinto con cedimento minimo;",
                              "Ced. tot. min.\t: cedimento totale minimo;", "Diff.\t\t: cedimento differenziale;"})
            v::StampaGenCr3(r);
        v::StampaGenCr3("Lim.\t\t: cedimento limite (" + FormatoRel("%d", static_cast<int>(pv.LimCedimentiMillesimi)) +
                        "‰ x Dist.);");
        v::StampaGenCr3("S\t\t: Coefficiente di sicurezza;");
        v::StampaGenCr3("Esito\t\t: V = Verificato; NV = Non Verificato;");
        RigaVuota();
    }
    // Withdrawn before anything can fail and granted only after the record has been read, so on
    // every early return the summary leaves out the plinth rows instead of using earlier values.
    e.PlintiGlobLetti = false;
    // The file is accepted only with a record length of 111 bytes, the size of the buffer below.
    if (StatoFileRecordVerifiche(m, ".PlintiGlob", 111) != TStatoRecordVerifiche::Validi) {
        if (stampa) {
            StampaRigaFormattata("Analisi globale dei cedimenti dei plinti non eseguita.", false, 3);
            RigaVuota();
        }
        return;
    }
    CartellaRecordRelazione();
    unsigned char b[111];
    {
        // The stream lives in a block of its own, so the file is closed before the printing
        // starts. An incomplete read leaves the function with the factors still marked as not
        // read.
        std::ifstream in(NomeFileTmpRel + ".PlintiGlob", std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(b), sizeof b))
            return;
    }
    auto F = [&b](std::size_t o) {
        float x;
        std::memcpy(&x, b + o, 4);
        return static_cast<double>(x);
    };
    // The plinth numbers are stored as 32-bit integers among the floats, so they need a reader of
    // their own.
    auto I = [&b](std::size_t o) {
        int32_t x;
        std::memcpy(&x, b + o, 4);
        return x;
    };
    // All three factors are kept, whatever combinations were asked. The summary chooses among them
    // with its own switches.
    for (std::size_t k = 0; k < 3; ++k)
        e.PlintiGlob[k] = static_cast<float>(F(4 * k));
    e.PlintiGlobLetti = true;
    if (!stampa)
        return;
    ImpostaCarattereTabelle();
    TTabellaRigaRel tr(ColonneRel({1000, 1000, 1500, 1500, 1500, 1500, 1000, 1000, 1000, 1000}), StileGeo);
    tr.Apri();
    const char* intest[10] = {"Comb.", "Dist. [cm]", "Plinto ced. max", "Ced. tot. max [cm]", "Plinto ced. min.",
                              "Ced. tot. min. [cm]", "Diff. [cm]", "Lim. [cm]", "S", "Esito"};
    for (std::size_t k = 0; k < 10; ++k)
        tr[k] = intest[k];
    tr.Scrivi(true);
    for (std::size_t k = 0; k < 3; ++k) {
        if (!attive[k])
            continue;
        // The record holds one value for each combination side by side, hence 4 · k. The groups of
        // 12 bytes start at 0 for the factors, 12 and 24 for the least and largest settlement, 36
        // and 48 for their plinths, 60 for the difference, 87 for the distance and 99 for the
        // limit; 99 + 12 gives the 111 bytes.
        const double s = F(4 * k);
        tr[0] = EtichetteCedGeo[k];
        tr[1] = FormatoRel("%1.1f", F(87 + 4 * k));
        tr[2] = FormatoRel("%d", I(48 + 4 * k));
        tr[3] = FormatoRel("%1.4f", F(24 + 4 * k));
        tr[4] = FormatoRel("%d", I(36 + 4 * k));
        tr[5] = FormatoRel("%1.4f", F(12 + 4 * k));
        tr[6] = FormatoRel("%1.4f", F(60 + 4 * k));
        tr[7] = FormatoRel("%1.4f", F(99 + 4 * k));
        tr[8] = s <= 10000 ? FormatoRel("%.2f", s) : "-";
        // The outcomes are the exception in the layout: one byte each, at 72, 73 and 74, so k is
        // not multiplied by 4.
        tr[9] = TestoEsitoRel(EsitoFlagRel(b[72 + k] != 0));
        tr.Scrivi(false);
    }
    tr.Chiudi();
    ImpostaCarattereTesto();
}

} // namespace

void StampaVerificheSLEFondazioni(const nubrel::TInputMovra& m, bool SoloRiepilogo)
{
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    const bool attive[3] = {static_cast<bool>(pv.Cedimenti_Rara), static_cast<bool>(pv.Cedimenti_Freq),
                            static_cast<bool>(pv.Cedimenti_Perm)};
    if (!attive[0] && !attive[1] && !attive[2])
        return;
    // From here on every step that gathers a factor runs in both forms, and only those that write
    // depend on this flag.
    const bool stampa = !SoloRiepilogo;
    auto& e = RiepilogoSicurezzaFondazioni();
    if (!EsistenteGeo(m)) {
        const TTipiFondazioneGeo t = TipiFondazioneGeo(m);
        if (stampa) {
            RigaVuota(2);
            SottotitoloGeo(" Verifiche nei confronti degli stati limite di esercizio (SLE).");
            std::string l = attive[0] ? "Rara" : "";
            if (attive[1])
                l += ", frequente";
            if (attive[2])
                l += ", quasi permanente";
            StampaRigaFormattata("Gli stati limite di esercizio (punto 6.4.2.2 delle N.T.C.) investigati, si "
                                 "riferiscono al raggiungimento di valori critici dei cedimenti differenziali che "
                                 "possono compromettere la funzionalità dell’opera. Il calcolo dei cedimenti è stato "
                                 "eseguito per la combinazione di esercizio " +
                                     l,
                                 false, 3);
            RigaVuota();
        }
        const int millesimi = pv.LimCedimentiMillesimi;
        // The settlements of the beams also depend on the bearing-capacity switch, and the records
        // must be valid. Otherwise the factors of an earlier run are not cleared here either.
        if (t.travi && pv.Esegui_Verifica_capacita_portante &&
            StatoRecordVerifiche(m, ".Campate") == TStatoRecordVerifiche::Validi) {
            // Cleared before the walk, so a second run in the same report does not widen the
            // extremes of the first.
            for (auto& x : e.TraviCed)
                x = {};
            std::optional<TTabellaRigaRel> tabella;
            PerCampateFondazioneGeo([&](int numero, const checkdata::TCampata& c) {
                bool primo = true;
                for (int k = 0; k < 3; ++k) {
                    // The settlement block of combination k lies at a fixed offset within that
                    // combination's service results. Its first byte is the run flag tested below,
                    // and the factor is at 62, as in CelleCedimentoGeo.
                    const unsigned char* b = reinterpret_cast<const unsigned char*>(c.Mat_CA.SleB().Comb(k).data()) +
                                             checkdata::TCampataSLErfq::Cedimenti;
                    if (!attive[k] || b[0] == 0)
                        continue;
                    float s;
                    std::memcpy(&s, b + 62, 4);
                    // Added before the test on `stampa`, so that the summary can be filled without
                    // printing the table.
                    e.TraviCed[k].Aggiungi(s);
                    if (!stampa)
                        continue;
                    if (!tabella)
                        TestaCedimentiGeo(tabella, true, millesimi);
                    TTabellaRigaRel& tr = *tabella;
                    // The span is identified on its first printed row. The cells are emptied
                    // explicitly on the others, because the same row object is used again and
                    // would repeat them.
                    if (primo)
                        CelleCampataGeo(tr, numero, c, m);
                    else
                        tr[0] = tr[1] = tr[2] = "";
                    primo = false;
                    CelleCedimentoGeo(tr, 3, k, b);
                    tr.Scrivi(false);
                }
            });
            if (tabella)
                tabella->Chiudi();
            ImpostaCarattereTesto();
        }
        if (t.platee && pv.Esegui_Verifica_capacita_portante &&
            StatoFileRecordVerifiche(m, ".Platee", checkdata::TPLatea::Dimensione) == TStatoRecordVerifiche::Validi) {
            for (auto& x : e.PlateeCed)
                x = {};
            const auto& s = m.SolaiPlatee;
            std::optional<TTabellaRigaRel> tabella;
            PerPlateeGeo(m, [&](int i, const checkdata::TPLatea& r, int piano, int num) {
                bool primo = true;
                for (int k = 0; k < 3; ++k) {
                    // The three blocks of a raft follow each other in the record: that of
                    // combination 2 starts at Sle plus twice the length of a block. Beams reach
                    // theirs through one object per combination instead.
                    const unsigned char* b = reinterpret_cast<const unsigned char*>(r.data()) +
                                             checkdata::TPLatea::Sle +
                                             static_cast<std::size_t>(k) * checkdata::TPLatea::DimCedimentoSL;
                    if (!attive[k] || b[0] == 0)
                        continue;
                    float cs;
                    std::memcpy(&cs, b + 62, 4);
                    e.PlateeCed[k].Aggiungi(cs);
                    if (!stampa)
                        continue;
                    if (!tabella)
                        TestaCedimentiGeo(tabella, false, millesimi);
                    TTabellaRigaRel& tr = *tabella;
                    // The raft's number is its position in the file, as PerPlateeGeo counts it, so
                    // it agrees with the damage-limit table.
                    tr[0] = primo ? FormatoRel("%d", i) : "";
                    tr[1] = primo ? s.getElencoFiliFissi(piano, num) : "";
                    primo = false;
                    CelleCedimentoGeo(tr, 2, k, b);
                    tr.Scrivi(false);
                }
            });
            if (tabella)
                tabella->Chiudi();
            ImpostaCarattereTesto();
        }
        if ((t.diretti || t.pali) && pv.Esegui_Verifica_capacita_portante) {
            // The allowable-stress switch asks for the characteristic rows too.
            const bool plinti[3] = {pv.Cedimenti_TA || pv.Cedimenti_Rara, attive[1], attive[2]};
            // The tables of the single plinths give no factor to the summary, so the silent form
            // skips them. The global analysis is called in both forms because its factors are
            // kept.
            if (stampa)
                CedimentiPlintiGeo(m, plinti);
            CedimentiGlobaliPlintiGeo(m, plinti, stampa);
        }
    }
    if (stampa) {
        RigaVuota();
        StampaRigaFormattata("Dalle tabelle relative al cedimento differenziale limite delle fondazioni, si evince che "
                             "i cedimenti differenziali massimi stimati risultano compatibili con la funzionalità dei "
                             "lavori in oggetto.",
                             false, 3);
        RigaVuota(2);
    }
}

void StampaRiepilogoRisultatiFondazioni(const nubrel::TInputMovra& m)
{
    const auto& pv = checkdata::PreferenzeVerifiche().Varie;
    const TTipiFondazioneGeo t = TipiFondazioneGeo(m);
    // Held by reference: the factors that the calls below may still gather are visible through it.
    // A copy taken here would miss them.
    const auto& e = RiepilogoSicurezzaFondazioni();
    // The differential-settlement rows of a family, for a new building.
    auto CedimentiRiepilogoGeo = [&](TTabellaRigaRel& tr, const std::string& famiglia, const TEstremiFattoriFnd* ced,
                                     std::vector<std::string>& nr, bool& primo) {
        // An existing building has no settlement chapter. Leaving at once adds no rows and, just
        // as important, does not list these checks among those not reported.
        if (EsistenteGeo(m))
            return;
        const bool attive[3] = {static_cast<bool>(pv.Cedimenti_Rara), static_cast<bool>(pv.Cedimenti_Freq),
                                static_cast<bool>(pv.Cedimenti_Perm)};
        const char* etichette[3] = {"Cedim. Diff. SLE Car.", "Cedim. Diff. SLE Freq.", "Cedim. Diff. SLE Q. Perm."};
        // `ced` points to three pairs of extremes in the order of the combinations, so the switch,
        // the label and the factor share the index k.
        for (int k = 0; k < 3; ++k)
            if (attive[k])
                RigaRiepilogoGeo(tr, famiglia, etichette[k], ced[k], nr, primo);
    };
    StampaRigaFormattata("Le analisi delle elaborazioni eseguite permette di evidenziare i seguenti livelli di "
                         "sicurezza:",
                         false, 3);
    RigaVuota();
    StampaRigaFormattata("Riassunto risultati verifiche:", false, 3);
    RigaVuota();
    // Without the GEO chapter in this report its factors are gathered now.
    if (!e.Raccolti) {
        // The three chapters run in their silent form, in the same order as in the report. The
        // bearing part refills beams and rafts only: the factors of plinths and piles are not
        // gathered by VerificheTerrenoGeo.
        StampaVerificaPortanzaFondazioni(m, true);
        StampaVerificheSLEFondazioni(m, true);
        StampaVerificaStabilitaGlobale(m, true);
    }
    std::vector<std::string> nonRiportati;
    // A model in which no kind of foundation was found gets no table by element; the global
    // analyses are decided separately.
    if (t.Alcuna()) {
        ImpostaCarattereTabelle();
        TTabellaRigaRel tr(ColonneTutteGrassettoGeo({5000, 8000, 5000, 5000}), StileGeo);
        tr.Apri();
        tr.Celle({"ELEMENTO", "Tipo verifica", "S Min", "S Max"});
        tr.Scrivi(true);
        if (t.travi) {
            // A new flag for each family, so its name appears on the first row that the switches
            // let through, whichever check that is.
            bool primo = true;
            if (pv.Esegui_Verifica_capacita_portante)
                RigaRiepilogoGeo(tr, "Travi di fondazione", "Capacità portante SLU-SLV", e.Travi, nonRiportati, primo);
            if (pv.Esegui_Verifica_capacita_portante_Sld)
                RigaRiepilogoGeo(tr, "Travi di fondazione", "Capacità portante SLD", e.TraviSld, nonRiportati, primo);
            CedimentiRiepilogoGeo(tr, "Travi di fondazione", e.TraviCed, nonRiportati, primo);
        }
        if (t.platee) {
            bool primo = true;
            if (pv.Esegui_Verifica_capacita_portante)
                RigaRiepilogoGeo(tr, "Platee di fondazione", "Capacità Portante  SLU-SLV", e.Platee, nonRiportati, primo);
            if (pv.Esegui_Verifica_capacita_portante_Sld)
                RigaRiepilogoGeo(tr, "Platee di fondazione", "Capacità Portante  SLD", e.PlateeSld, nonRiportati, primo);
            CedimentiRiepilogoGeo(tr, "Platee di fondazione", e.PlateeCed, nonRiportati, primo);
        }
        // Direct footings have no settlement rows here; theirs are in the table of the global
        // analyses.
        if (t.diretti) {
            bool primo = true;
            if (pv.Esegui_Verifica_capacita_portante)
                RigaRiepilogoGeo(tr, "PLINTI DIRETTI", "Verifica a Carico Limite SLU-SLV", e.Plinti, nonRiportati, primo);
            if (pv.Esegui_Verifica_capacita_portante_Sld)
                RigaRiepilogoGeo(tr, "PLINTI DIRETTI", "Verifica a Carico Limite SLD", e.PlintiSld, nonRiportati, primo);
        }
        if (t.pali) {
            bool primo = true;
            if (pv.Esegui_Verifica_capacita_portante)
                RigaRiepilogoGeo(tr, "PALI DI FONDAZIONE", "Verifica Carico Limite Verticale SLU-SLV", e.Pali, nonRiportati,
                                 primo);
            // The horizontal capacity row follows its own switch, as the
            // check run does: no row for a check the user did not ask.
            if (pv.Esegui_Verifica_Port_Bt)
                RigaRiepilogoGeo(tr, "PALI DI FONDAZIONE", "Verifica Carico Limite Orizzontale", e.PaliOrizz,
                                 nonRiportati, primo);
            if (pv.Esegui_Verifica_capacita_portante_Sld)
                RigaRiepilogoGeo(tr, "PALI DI FONDAZIONE", "Verifica Carico Limite Verticale SLD", e.PaliSld,
                                 nonRiportati, primo);
        }
        tr.Chiudi();
        ImpostaCarattereTesto();
        RigaVuota();
    }
    // The global analyses, for a new building: sliding and overturning of
    // the whole building, the plinths' settlements.
    const bool cedGlob = t.diretti && e.PlintiGlobLetti && (pv.Cedimenti_Rara || pv.Cedimenti_Freq || pv.Cedimenti_Perm);
    // The table is opened only if at least one row will follow. The plinths' settlements count
    // only when there are direct footings, the global record was read and a combination was asked.
    if (!EsistenteGeo(m) && (pv.Scorrimento_Esegui || pv.Ribaltamento_Esegui || cedGlob)) {
        ImpostaCarattereTabelle();
        TTabellaRigaRel tr(ColonneTutteGrassettoGeo({13000, 5000, 5000}), StileGeo);
        tr.Apri();
        tr.Celle({"ANALISI GLOBALI", " ", " "});
        tr.Scrivi(true);
        bool primoGlob = false;   // the family cell stays the row's own label
        if (pv.Scorrimento_Esegui)
            RigaRiepilogoGeo(tr, "Verifica Scorrimento Fond. Superficiali", "", e.Scorrimento, nonRiportati, primoGlob,
                             true);
        if (pv.Ribaltamento_Esegui)
            RigaRiepilogoGeo(tr, "Verifica Ribaltamento", "", e.Ribaltamento, nonRiportati, primoGlob, true);
        const bool attive[3] = {static_cast<bool>(pv.Cedimenti_Rara), static_cast<bool>(pv.Cedimenti_Freq),
                                static_cast<bool>(pv.Cedimenti_Perm)};
        const char* etichette[3] = {"Analisi cedimenti plinti SLE Car.", "Analisi cedimenti plinti SLE Freq.",
                                    "Analisi cedimenti plinti SLE Q.Perm."};
        // The flag for the plinths' settlements stands in the loop condition, so when it is false
        // none of the three rows is written, even if the table was opened for sliding or
        // overturning.
        for (std::size_t k = 0; k < 3 && cedGlob; ++k) {
            if (!attive[k])
                continue;
            // Written directly and not through RigaRiepilogoGeo, because the global record gives a
            // single factor for each combination and not a pair: the cell of the maximum is a
            // dash.
            tr[0] = etichette[k];
            tr[1] = e.PlintiGlob[k] <= 10000 ? FormatoRel("%1.2f", static_cast<double>(e.PlintiGlob[k])) : "-";
            tr[2] = "-";
            tr.Scrivi(false);
        }
        tr.Chiudi();
        ImpostaCarattereTesto();
        RigaVuota();
    }
    // A check whose chapter did not print its factors in this report reads
    // "-": it is named, never shown as a factor of 0.
    if (!nonRiportati.empty()) {
        // The names are separated by semicolons, in the order in which the rows were printed.
        std::string elenco;
        for (const auto& s : nonRiportati)
            elenco += (elenco.empty() ? "" : "; ") + s;
        StampaRigaFormattata("Coefficienti non riportati (verifiche non eseguite o capitoli delle verifiche delle "
                             "fondazioni non compresi nella relazione): " +
                                 elenco + ".",
                             false, 3);
        RigaVuota();
    }
    // The null entry marks the place of the sentence with the geologist's name. That text depends
    // on the settings, so the loop below composes it when it gets there, which keeps the order of
    // the paragraphs in one list.
    const char* chiusura[] = {
        "La caratterizzazione geologica da un lato, le caratteristiche dimensionali, strutturali e le configurazioni "
        "di carico dall’altro, hanno reso possibile effettuare valutazioni che hanno conto del comportamento "
        "complessivo delle strutture e delle interazioni terreno–fondazione.",
        nullptr,
        "I coefficienti di sicurezza per tutte le verifiche di resistenza eseguite sulle strutture di fondazione, "
        "sono riportate nella Relazione di Calcolo allegata.",
        "Dalle verifiche eseguite su tutti gli elementi di fondazione risultano livelli di sicurezza accettabili e "
        "pertanto i lavori in oggetto si valutano realizzabili.",
        "Per quanto sopra esposto, a seguito delle analisi geomorfologiche e dalle verifiche geotecniche svolte "
        "l’intervento in oggetto, nel rispetto delle disposizioni progettuali individuate, si ritiene perfettamente "
        "compatibile con le caratteristiche del sottosuolo ed attuabile nel rispetto delle Norme vigenti e delle "
        "esigenze della Committenza.",
        "Si prescrive che in corso d’opera si debba riscontrare la rispondenza della caratterizzazione geotecnica "
        "assunta in progetto e la situazione reale e che la sistemazione esterna dovrà evitare infiltrazioni di acqua "
        "tale da variare le caratteristiche geotecniche del terreno di fondazione."};
    for (const char* r : chiusura) {
        StampaRigaFormattata(r ? std::string(r)
                               : "Si rimanda alla Relazione Geologica-Tecnica redatta dal Dott. Geologo " +
                                     ImpRelGeo.nomeGeo +
                                     " per prendere visione di ogni altra informazione relativa alla stratigrafia "
                                     "che caratterizza il suolo di fondazione.",
                             false, 3);
    }
    RigaVuota();
}

} // namespace report
