// The assessment's result chapters by combination (see the header). The
// values are read from the calculation objects of the report run (the
// solver input of the result file, its per-condition results and the
// envelope object): a combination's value is the envelope of that single
// combination, whose maximum and minimum differ only by the signs of its
// seismic terms.
#include "report/results/URelazione_RisultatiPGA.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica3d.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/results/URelazione_Risultati_Interno.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace report {

namespace {

namespace v = vantor;
using nubrel::TInputMovra;

// Printed stations of a member divided into `sud` segments: 0..3 and the
// end for a short division, 0..7 and the end otherwise (the record keeps
// stations 0..19).
std::vector<int> StazioniStampaPGA(int sud)
{
    // The cap keeps the end station inside the 0..19 range of the record. The caller uses these
    // numbers directly as indices into Valori, so a division of 24 is printed with station 19 as
    // its end.
    sud = std::min(sud, 19);
    std::vector<int> st;
    // The end is appended after the loop, so the list skips what lies between the last
    // intermediate station and the end. sud = 4 gives 0,1,2,3,4; sud = 5 gives 0,1,2,3,5; sud = 6
    // gives 0..5,6; sud = 12 gives 0..7,12. The result has at most nine entries, which is the room
    // in TRigaAstaPGA::valori and the number of station columns in the table.
    const int ultimaIntermedia = sud <= 5 ? 3 : 7;
    for (int j = 0; j <= ultimaIntermedia && j < sud; ++j)
        st.push_back(j);
    st.push_back(sud);
    return st;
}

// The member diagrams of one set: per solver member its printed stations,
// their abscissae and one row per combination (two for a seismic one).
struct TRigaAstaPGA {
    std::string comb;
    // First index: position in the printed station list, not the station number. Second index:
    // resultant 0..5 in the order of ComponentePGA. Positions beyond the member's stations stay
    // zero and are not printed.
    std::array<std::array<float, 6>, 9> valori{};
};
// The result for one member. ascisse runs parallel to stazioni, and each row's valori follows the
// same positions. presente stays false for a member without divisions, or one not reached before
// an interruption, and the table then skips it.
struct TDiagrammaAstaPGA {
    bool presente = false;
    std::vector<int> stazioni;
    std::vector<float> ascisse;
    std::vector<TRigaAstaPGA> righe;
};
// Diagrams already computed, by set code. The vector is indexed by solver member number from 1,
// with entry 0 unused. Each entry holds all six resultants, so the six member chapters of a set
// share one pass over the envelopes. The key holds nothing about the calculation itself, so the
// map has to be cleared through AzzeraDiagrammiPGA before another calculation is printed.
std::map<int, std::vector<TDiagrammaAstaPGA>> DiagrammiAstePGARel;

// Returns 0 without an envelope object and for a negative count. Callers size vectors with the
// result plus one and loop from 1, so 0 means that no row is printed and that the envelope object
// is not touched.
int NumCombinazioniPGA(int s)
{
    return DatiInviluppoRel ? std::max(0, DatiInviluppoRel->getDatiInviluppi(static_cast<corlin::TTipoVerifica>(s)))
                            : 0;
}

// Four decimals without a "-0.0000" for the round-off of a null value.
std::string Traslazione4PGA(double v) { return SenzaSegnoZeroRel(FormatoRel("%1.4f", v)); }

// Guard for everything below that dereferences the two calculation objects or reads the solver
// input through SefRis. Tables test it after writing their header row, so without a calculation
// they come out with headings and no data.
bool CalcoloLeggibilePGA() { return DatiCalcoloRel && DatiInviluppoRel && DatiCalcoloRel->GetPSefInput(); }

// Rows of combination k: its label, with the sign of the seismic terms when
// it has any, and the maximum (+) or minimum (-) side of its envelope.
template <class F>
void RigheCombinazionePGA(int s, int k, const std::string& prefisso, F&& riga)
{
    // DatiInviluppoRel is used without a test: callers reach this point only with a combination
    // number k >= 1 taken from the envelope object itself. For prefix "C.C." and k = 3, a static
    // combination calls riga once with "C.C.3", while a seismic one calls it twice, with "C.C.3
    // (+)" and then "C.C.3 (-)".
    const bool sismica = DatiInviluppoRel->CombSismica(static_cast<corlin::TTipoVerifica>(s), k);
    const std::string et = prefisso + std::to_string(k);
    if (!sismica) {
        // Without seismic terms the two sides of the envelope coincide, so the maximum alone is
        // passed on.
        riga(et, true);
        return;
    }
    riga(et + " (+)", true);
    riga(et + " (-)", false);
}

// Combination values of `n` figures per load condition over every
// combination of the set: the maxima and minima of each combination.
struct TValoriCombPGA {
    std::vector<std::vector<double>> max, min; // [combination from 1][figure]
};
// Works condition by condition: perCondizione returns the n figures of one load condition, and the
// envelope object combines them for each combination in turn. The layout of the n figures belongs
// to the caller, who must read r.max and r.min with the same index formula used to fill them.
TValoriCombPGA ValoriCombinazioniPGA(int s, int gruppo, std::size_t n,
                                      const std::function<std::vector<double>(int)>& perCondizione)
{
    // The same condition normally enters many combinations, and perCondizione rebuilds a whole set
    // of nodes or shell points each time. The cache makes that happen once per condition for the
    // duration of this call.
    std::map<int, std::vector<double>> cache;
    auto valori = [&](int c) -> std::vector<double> {
        auto it = cache.find(c);
        if (it == cache.end())
            it = cache.emplace(c, perCondizione(c)).first;
        return it->second;
    };
    const int nc = NumCombinazioniPGA(s);
    TValoriCombPGA r;
    // One slot more than the combinations, so that k indexes directly and slot 0 stays empty.
    // Readers loop from k = 1 to size() - 1; with no combinations the size is 1 and their loop
    // does not run.
    r.max.resize(static_cast<std::size_t>(nc) + 1);
    r.min.resize(static_cast<std::size_t>(nc) + 1);
    auto def = std::make_unique<corlin::TDatiInviluppo>();
    for (int k = 1; k <= nc; ++k) {
        DatiInviluppoRel->getDatiInviluppoCombSingola(static_cast<corlin::TTipoVerifica>(s), k, *def);
        DatiInviluppoRel->InviluppoValoriUtente(*def, gruppo, n, valori, r.min[static_cast<std::size_t>(k)],
                                                r.max[static_cast<std::size_t>(k)]);
        // Guarantees exactly n figures per combination, padding with zeros when the envelope
        // returned fewer. The table writers index with formulas such as 6 * i + q and make no
        // range check of their own.
        r.max[static_cast<std::size_t>(k)].resize(n, 0.0);
        r.min[static_cast<std::size_t>(k)].resize(n, 0.0);
    }
    return r;
}

// Heading of a result chapter of a set; false when the code and the set
// have no title (the paragraph number still advances).
void TitoloCapitoloPGA(const std::string& titolo)
{
    // The counter advances before the title is looked at, so the numbers of the following chapters
    // do not depend on whether this one has a heading. The title is joined directly to the number,
    // which is why chapter titles start with a blank.
    v::IncrementaParagrafo(3);
    const std::string n = v::GeneraIndiceParagrafo();
    if (!titolo.empty())
        StampaTitoloParagrafo(n + titolo);
}

// Builds for example " Reazioni Vincolari SLV." for set 0. The Eurocodes branch knows sets 0 and 1
// only, so set 8 gives an empty string there and TitoloCapitoloPGA writes no heading.
std::string TitoloNodaliPGA(const TInputMovra& m, int s, const char* cosa)
{
    const vantor::TNormativa norma = CodiceNormaRis(m);
    const char* sl = nullptr;
    if (norma == vantor::TNormativa::Eurocodici)
        sl = s == 0 ? "DS" : s == 1 ? "DL" : nullptr;
    else
        sl = s == 0 ? "SLV" : s == 8 ? "SLC" : s == 1 ? "SLD" : s == 9 ? "SLO" : nullptr;
    return sl ? std::string(" ") + cosa + " " + sl + "." : std::string();
}

void LegendaPGA(std::initializer_list<const char*> righe)
{
    for (const char* r : righe)
        StampaRigaFormattata(r, false, 3);
}

// --- member resultants -------------------------------------------------------

struct TComponentePGA {
    // Prefix of the station column headings, followed there by a subscript from 1 to 9.
    const char* simbolo;
    const char* cella;
    const char* progresso;
    // Divides the solver value before printing. The moments use 100 to reach the daNm announced in
    // cella, so a stored 12345 prints as 123; the forces use 1.
    double divisore;
    const char* titolo;
    const char* parole;
    const char* legenda;
};
// Component numbers run from 1 to 6 and anything outside is clamped to the nearest end. The order
// of the entries must match the six resultant columns copied by DiagrammiAstePGA, because
// StampaTabellaDiagrammiAstePGA uses the same number minus one to pick the value.
const TComponentePGA& ComponentePGA(int c)
{
    static const TComponentePGA t[6] = {
        {"N", "Sforzo Normale (N) [daN]", "Sforzo Normale", 1, " Sforzo Normale.", "dello Sforzo Normale",
         "Ni  \t\t: Valore dello Sforzo normale nella i-esima sezione."},
        {"Mt", "Momento Torcente (Mt) [daNm]", "Momento Torcente", 100, " Momento Torcente.", "del Momento Torcente",
         "Mti  \t\t: Valore del Momento Torcente nella i-esima sezione."},
        {"Mxz", "Momento Flettente (Mxz) [daNm]", "Momento Flettente Mxz", 100, " Momento Flettente X-Z.",
         "del Momento Flettente X-Z", "Mxzi  \t\t: Valore del Momento Flettente X-Z nella i-esima sezione."},
        {"Txz", "Taglio (Txz) [daN]", "Taglio Txz", 1, " Taglio X-Z.", "del Taglio X-Z",
         "Txzi  \t\t: Valore del Taglio X-Z nella i-esima sezione."},
        {"Mxy", "Momento Flettente (Mxy) [daNm]", "Momento Flettente Mxy", 100, " Momento Flettente X-Y.",
         "del Momento Flettente X-Y", "Mxyi  \t\t: Valore del Momento Flettente X-Y nella i-esima sezione."},
        {"Txy", "Taglio (Txy) [daN]", "Taglio Txy", 1, " Taglio X-Y.", "del Taglio X-Y",
         "Txyi  \t\t: Valore del Taglio X-Y nella i-esima sezione."},
    };
    return t[std::clamp(c, 1, 6) - 1];
}

// Returns the cached diagrams of set s, computing them on first use. For each member and
// combination it asks for a single-combination envelope and keeps the printed stations only, with
// all six resultants at once. An unreadable calculation gives an empty vector, which is cached
// like any other result.
const std::vector<TDiagrammaAstaPGA>& DiagrammiAstePGA(int s)
{
    auto it = DiagrammiAstePGARel.find(s);
    if (it != DiagrammiAstePGARel.end())
        return it->second;
    std::vector<TDiagrammaAstaPGA> out;
    if (CalcoloLeggibilePGA()) {
        const auto& sef = SefRis();
        const auto tv = static_cast<corlin::TTipoVerifica>(s);
        const int nc = NumCombinazioniPGA(s);
        out.resize(static_cast<std::size_t>(sef.NumAste) + 1);
        auto def = std::make_unique<corlin::TDatiInviluppo>();
        for (int i = 1; i <= sef.NumAste; ++i) {
            // Members after the interruption keep their default entry, so they are left out of the
            // table instead of being printed with zeros.
            if (RelazioneInterrotta())
                break;
            const auto& e = sef.Aste.at(static_cast<std::size_t>(i));
            // A member with no divisions has no stations to print; its entry stays marked as not
            // present.
            if (e.Suddivisioni == 0)
                continue;
            StatoRis("Calcolo Sollecitazioni Aste - Asta " + std::to_string(i));
            auto& d = out[static_cast<std::size_t>(i)];
            d.presente = true;
            d.stazioni = StazioniStampaPGA(e.Suddivisioni);
            for (int k = 1; k <= nc; ++k) {
                DatiInviluppoRel->getDatiInviluppoCombSingola(tv, k, *def);
                const auto dg = DatiInviluppoRel->GetDiagAstaUtente(i, tv, *def, corlin::IE_FondazioneA1, nullptr, 1.0);
                // The abscissae are taken from the first combination and kept for the others.
                // Columns 0 to 2 of a station hold its coordinates, and the abscissa is the
                // straight-line distance from station 0, so the first value is 0.
                if (d.ascisse.empty()) {
                    const auto& p0 = dg.Max.Valori[0];
                    for (int j : d.stazioni) {
                        const auto& pj = dg.Max.Valori[static_cast<std::size_t>(j)];
                        float dist = 0;
                        v::Matematica3d::Distanza3D(static_cast<float>(p0[0]), static_cast<float>(p0[1]),
                                                    static_cast<float>(p0[2]), static_cast<float>(pj[0]),
                                                    static_cast<float>(pj[1]), static_cast<float>(pj[2]), dist);
                        d.ascisse.push_back(dist);
                    }
                }
                // Called once for a static combination and twice for a seismic one, so a member
                // ends up with between nc and 2 * nc rows, with the (+) row directly before its
                // (-) row.
                RigheCombinazionePGA(s, k, "C.C.", [&](const std::string& et, bool massimo) {
                    TRigaAstaPGA r;
                    r.comb = et;
                    const auto& blocco = massimo ? dg.Max : dg.Min;
                    // Reads the stored station d.stazioni[q] but writes at the compact position q.
                    // For a division of 12 the last position, q = 8, takes station 12. The
                    // resultants start at column 3, after the coordinates. The limit of 9 protects
                    // the fixed array.
                    for (std::size_t q = 0; q < d.stazioni.size() && q < 9; ++q)
                        for (std::size_t c = 0; c < 6; ++c)
                            r.valori[q][c] = static_cast<float>(
                                blocco.Valori[static_cast<std::size_t>(d.stazioni[q])][3 + c]);
                    d.righe.push_back(r);
                });
            }
        }
    }
    // The returned reference points into the map. Adding other sets leaves it valid, because
    // std::map does not move its elements, but AzzeraDiagrammiPGA ends its life.
    return DiagrammiAstePGARel.emplace(s, std::move(out)).first->second;
}

// Shared body of the six member chapters: heading, introduction, then either the legend and the
// table or just a reference to it. componente selects the wording as well as the values.
void StampaCapitoloDiagrammiAstePGA(int s, int componente, const TInputMovra& m, bool tabelle)
{
    const auto& c = ComponentePGA(componente);
    TitoloCapitoloPGA(c.titolo);
    StampaRigaFormattata(std::string("I prospetti seguenti riportano i valori ") + c.parole +
                             " per tutte le aste che definiscono la struttura e per tutte le combinazioni di carico "
                             "utilizzate. Tali valori sono stati ricavati in funzione della " +
                             (CodiceNormaRis(m) == vantor::TNormativa::DM2018
                                  ? "classificazione fragile-duttile dell’elemento considerato e dunque del relativo "
                                    "fattore di comportamento."
                                  : "classificazione fragile-duttile dell’elemento considerato e dunque del relativo "
                                    "fattore di struttura."),
                         false, 3);
    StampaRigaFormattata("La terminologia utilizzata è la seguente :", false, 3);
    RigaVuota();
    // The number is taken before the branch on tabelle, so text and references keep the same
    // numbering whether the table is written here or merely cited.
    const int n = ++NumeroTabella;
    if (!tabelle) {
        StampaRigaFormattata("Vedi tabella " + std::to_string(n) + ".I", false, 3);
        RigaVuota();
        return;
    }
    LegendaPGA({"Asta\t\t: numerazione interna al calcolo dell’asta.", "Imp.\t\t: livello di appartenenza dell’asta.",
                "Fili\t\t: Fili Fissi delimitanti l’asta.", "L   \t\t: Lunghezza dell’asta nel modello di calcolo.",
                "Comb\t\t: Combinazione di Carico.", c.legenda,
                "X   \t\t: distanza dal nodo iniziale della sezione i-esima misurata lungo l’asse dell’asta."});
    RigaVuota();
    StampaRigaFormattata("Tabella " + std::to_string(n) + ".I", false, 3);
    StampaTabellaDiagrammiAstePGA(s, componente, m);
}

// --- walls and plates ----------------------------------------------------------

void StampaTabellaSollecitazioni2DPGA(int s, bool pareti);

// The extremes of one shell action (0 N1-1 .. 7 T2-3) of combination k over
// the points of a shell, from the combination's largest and smallest values
// point by point (eight actions per point).
void EstremiAzionePiastra(std::size_t a, std::size_t k, std::size_t punti, const std::vector<std::vector<double>>& max,
                          const std::vector<std::vector<double>>& min, double& mx, double& mn)
{
    // The starting values are infinite so that the first real value replaces them. With no points
    // they stay infinite, and the caller turns that into "-".
    mx = -HUGE_VAL;
    mn = HUGE_VAL;
    for (std::size_t q = 0; q < punti; ++q) {
        // The figures are laid out point by point, eight per point: action 3 (M1-1) at point 2 is
        // figure 8 * 2 + 3 = 19. The lambda in StampaTabellaSollecitazioni2DPGA fills them with
        // the same formula, so the two must change together.
        mx = std::max(mx, max[k][8 * q + a]);
        mn = std::min(mn, min[k][8 * q + a]);
    }
}

// Walls and plates share this body; pareti chooses the heading, the first legend line and the kind
// of shell listed. As in the member chapters, the table number is consumed even when only the
// reference is written.
void StampaCapitolo2DPGA(int s, const TInputMovra& m, bool tabelle, bool pareti)
{
    (void)m;
    TitoloCapitoloPGA(pareti ? " Pareti" : " Piastre");
    const int n = ++NumeroTabella;
    if (tabelle) {
        LegendaPGA({pareti ? "Parete\t\t: numerazione interna della parete intesa come insieme di elementi "
                             "bidimensionali;"
                           : "Piastra\t\t: numerazione interna della Piastra intesa come insieme di elementi "
                             "bidimensionali;",
                    "Sollecitazioni\t: N1-1\t: valore dello Sforzo Normale sulla faccia di normale parallela "
                    "all’asse 1 in direzione 1 nel punto",
                    "\t\t\t  considerato;",
                    "\t\t: N2-2\t: valore dello Sforzo Normale sulla faccia di normale parallela all’asse 2 in "
                    "direzione 2 nel punto",
                    "\t\t\t  considerato;",
                    "\t\t: N1-2\t: valore dello Sforzo Normale sulla faccia di normale parallela all’asse 1 in "
                    "direzione 2 nel punto",
                    "\t\t\t  considerato;",
                    "\t\t: M1-1\t: valore dello Momento Flettente sulla faccia di normale parallela all’asse 1 nel "
                    "punto considerato;",
                    "\t\t: M2-2\t: valore dello Momento Flettente sulla faccia di normale parallela all’asse 2 nel "
                    "punto considerato;",
                    "\t\t: M1-2\t: valore dello Momento Torcente sulle faccie nel punto considerato;",
                    "\t\t: T1-3\t: valore del Taglio sulla faccia di normale parallela all’asse 1 in direzione 3 nel "
                    "punto considerato;",
                    "\t\t: T2-3\t: valore del Taglio sulla faccia di normale parallela all’asse 2 in direzione 3 nel "
                    "punto considerato;"});
        RigaVuota();
        StampaRigaFormattata("Tabella " + std::to_string(n) + ".I", false, 3);
        StampaTabellaSollecitazioni2DPGA(s, pareti);
    } else {
        StampaRigaFormattata("Vedi tabella " + std::to_string(n) + ".I", false, 3);
    }
    RigaVuota();
}

// The table of a wall or plate chapter: per shell of the kind and
// combination of set s the largest and smallest of the eight shell actions
// over every vertex of its elements.
void StampaTabellaSollecitazioni2DPGA(int s, bool pareti)
{
    // The shell tables are set in 6 points whatever the table size of
    // the settings: eighteen columns.
    v::StampaCharSize = 6;
    std::vector<int> larghezze = {500, 500};
    // The resize keeps the first two widths and fills the other sixteen, a maximum and a minimum
    // column for each of the eight actions.
    larghezze.resize(18, pareti ? 1500 : 1300);
    TTabellaRigaRel tb(ColonneRel(larghezze), StileRis);
    tb.Apri();
    tb.Svuota();
    tb[0] = pareti ? "Parete" : "Piastra";
    tb[1] = "Comb.";
    static const char* azioni[8] = {"N1-1", "N2-2", "N1-2", "M1-1", "M2-2", "M1-2", "T1-3", "T2-3"};
    // Action a occupies columns 2 + 2a (maximum) and 3 + 2a (minimum), so T2-3, with a = 7, ends
    // in columns 16 and 17. The data rows below rely on the same positions.
    for (std::size_t a = 0; a < 8; ++a) {
        tb[2 + 2 * a] = std::string("Massimi ") + azioni[a] + " [daN]";
        tb[3 + 2 * a] = std::string("Minimi ") + azioni[a] + " [daN]";
    }
    tb.Scrivi(true);
    tb.Svuota();
    if (CalcoloLeggibilePGA()) {
        const auto& sef = SefRis();
        const auto tv = static_cast<corlin::TTipoVerifica>(s);
        // Counts the shells of the requested kind, not their position in Piastre. If shells 1, 2
        // and 3 are wall, plate and wall, the wall table numbers them 1 and 2.
        int numero = 0;
        // Shells and their elements are numbered from 1, hence the strict comparison with the
        // vector size. Both limits are checked so that a count larger than the stored vector does
        // not lead to a read past its end.
        for (int g = 1; g <= sef.NumPiastre && g < static_cast<int>(sef.Piastre.size()); ++g) {
            if (RelazioneInterrotta())
                break;
            const auto& sh = sef.Piastre[static_cast<std::size_t>(g)];
            // Type 1 is printed as a wall and type 2 as a plate; a shell of any other type appears
            // in neither table.
            if (sh.Tipo != (pareti ? 1 : 2))
                continue;
            ++numero;
            StatoRis(pareti ? "Pareti - Sollecitazioni" : "Piastre - Sollecitazioni");
            // Figures: 8 actions at each vertex of each element.
            std::vector<std::pair<int, int>> punti; // element, vertex
            // A vertex shared by two elements gives two points, because the actions are stored per
            // element and can differ on either side. Elements count from 1 and vertices from 0.
            for (int e = 1; e <= sh.NumElementi && e < static_cast<int>(sh.Elementi.size()); ++e)
                for (int p = 0; p < sh.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++p)
                    punti.emplace_back(e, p);
            // Without points each row would consist of dashes. The shell has already taken its
            // number, so the following ones keep theirs.
            if (punti.empty())
                continue;
            const std::size_t nv = punti.size() * 8;
            // The load conditions are combined at each point first, and the extremes over the
            // shell are taken afterwards. Taking the extremes of each condition first would add
            // values from different points that do not occur together.
            const auto vc = ValoriCombinazioniPGA(s, corlin::IE_StrutturaCA, nv, [&](int c) {
                std::vector<double> x(nv, 0.0);
                const auto d = DatiCalcoloRel->getDiagPiastre(g, c, tv);
                for (std::size_t q = 0; q < punti.size(); ++q) {
                    const auto e = static_cast<std::size_t>(punti[q].first);
                    // An element not covered by this condition's results contributes zeros, as x
                    // starts filled with them.
                    if (e >= d.size())
                        continue;
                    for (std::size_t a = 0; a < 8; ++a)
                        x[8 * q + a] = d[e][static_cast<std::size_t>(punti[q].second)][a];
                }
                return x;
            });
            tb[0] = FormatoRel("%d", numero);
            // One row per combination is enough here, without (+) and (-) rows, since the two
            // sides of the envelope go into separate columns.
            for (std::size_t k = 1; k < vc.max.size(); ++k) {
                tb[1] = FormatoRel("C.C.%d", static_cast<int>(k));
                for (std::size_t a = 0; a < 8; ++a) {
                    double mx = 0, mn = 0;
                    EstremiAzionePiastra(a, k, punti.size(), vc.max, vc.min, mx, mn);
                    // The extreme remains infinite when no point supplied a comparable value, for
                    // example when they are all NaN, and the cell then shows "-".
                    tb[2 + 2 * a] = std::isfinite(mx) ? NumeroDueDecimaliRel(mx) : "-";
                    tb[3 + 2 * a] = std::isfinite(mn) ? NumeroDueDecimaliRel(mn) : "-";
                }
                tb.Scrivi(false);
                // The shell number appears on its first row only; the later combinations leave the
                // cell blank.
                tb[0].clear();
            }
        }
    }
    tb.Chiudi();
    // Puts back the text font after the 6 point size set at the start of the table.
    ImpostaCarattereTesto();
}

} // namespace

void StampaTabellaSollecitazioniParetiPGA(int s, const TInputMovra& m)
{
    (void)m;
    StampaTabellaSollecitazioni2DPGA(s, true);
}
void StampaTabellaSollecitazioniPiastrePGA(int s, const TInputMovra& m)
{
    (void)m;
    StampaTabellaSollecitazioni2DPGA(s, false);
}

// Shortens the exponent to its significant digits so that rotations fit their narrow columns:
// 0.000123 is first "1.23E-04" and becomes "1.23E-4", while 1.00E+10 is unchanged.
std::string FormatoEsponenzialeBreve(double valore)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.2E", valore);
    std::string t = b;
    const auto e = t.find('E');
    // Infinity and NaN are printed without an 'E' and are returned as they are. The second test
    // ensures that there is a sign after the 'E' before the digits are cut out.
    if (e == std::string::npos || e + 2 > t.size())
        return t;
    std::string cifre = t.substr(e + 2);
    const auto primo = cifre.find_first_not_of('0');
    // An exponent made of zeros alone keeps one of them, so 0.0 gives "0.00E+0" and not a string
    // ending in the sign.
    cifre = primo == std::string::npos ? "0" : cifre.substr(primo);
    return t.substr(0, e + 2) + cifre;
}

// Prints three translations and three rotations per node and combination. All conditions are
// combined for all nodes in one call, and the rows are then read from that result.
void StampaCinematismiNodaliPGA(int s, const TInputMovra& m, bool tabelle)
{
    TitoloCapitoloPGA(TitoloNodaliPGA(m, s, "Cinematismi Nodali"));
    const int n = ++NumeroTabella;
    EtichettaTabellaRis(tabelle, n, ".I");
    if (tabelle) {
        ImpostaCarattereTabelle();
        TTabellaRigaRel tb(ColonneRel({800, 800, 1000, 1000, 1000, 1000, 1000, 1000}), StileRis);
        tb.Apri();
        tb.Svuota();
        tb.Celle({"Nodo", "", "Vx", "Vy", "Vz", "Fix", "Fiy", "Fiz"});
        tb.Scrivi(true);
        tb.Svuota();
        if (CalcoloLeggibilePGA()) {
            StatoRis("Cinematismi nodali");
            const auto& sef = SefRis();
            const auto tv = static_cast<corlin::TTipoVerifica>(s);
            // A negative count would turn into an enormous unsigned size, so it is brought to zero
            // before the conversion.
            const auto nn = static_cast<std::size_t>(std::max(0, sef.NumNodi));
            const auto vc = ValoriCombinazioniPGA(s, corlin::IE_StrutturaCA, 6 * nn, [&](int c) {
                const auto v6 = DatiCalcoloRel->GetCinNodi(c, 0, tv, 0);
                std::vector<double> x(6 * nn, 0.0);
                // The solver results count nodes from 1 while the figures count from 0: component
                // 4 (Fiy) of node 5 goes to figure 6 * 4 + 4 = 28. Nodes missing from the results
                // keep zeros.
                for (std::size_t i = 0; i < nn && i + 1 < v6.size(); ++i)
                    for (std::size_t k = 0; k < 6; ++k)
                        x[6 * i + k] = v6[i + 1][k];
                return x;
            });
            for (std::size_t i = 0; i < nn && !RelazioneInterrotta(); ++i) {
                tb[0] = FormatoRel("%d", static_cast<int>(i + 1));
                for (std::size_t k = 1; k < vc.max.size(); ++k)
                    RigheCombinazionePGA(s, static_cast<int>(k), "CC", [&](const std::string& et, bool massimo) {
                        const auto& x = massimo ? vc.max[k] : vc.min[k];
                        tb[1] = et;
                        for (std::size_t q = 0; q < 3; ++q)
                            tb[2 + q] = Traslazione4PGA(x[6 * i + q]);
                        // Rotations are usually too small for the four fixed decimals used for the
                        // translations, so they are printed with an exponent.
                        for (std::size_t q = 3; q < 6; ++q)
                            tb[2 + q] = FormatoEsponenzialeBreve(x[6 * i + q]);
                        tb.Scrivi(false);
                        // Clearing inside the callback leaves the node number on the first row
                        // only, including when a seismic combination writes two.
                        tb[0].clear();
                    });
                tb[0].clear();
            }
        }
        tb.Chiudi();
    }
    RigaVuota(2);
}

// Same scheme as the nodal displacements, restricted to restrained nodes. The list of nodes is
// built first because it fixes both the number of figures and their order.
void StampaReazioniVincolariPGA(int s, const TInputMovra& m, bool tabelle)
{
    TitoloCapitoloPGA(TitoloNodaliPGA(m, s, "Reazioni Vincolari"));
    const int n = ++NumeroTabella;
    EtichettaTabellaRis(tabelle, n, ".I");
    if (tabelle) {
        ImpostaCarattereTabelle();
        TTabellaRigaRel tb(ColonneRel(std::vector<int>(8, 1000)), StileRis);
        tb.Apri();
        tb.Svuota();
        tb.Celle({"Nodo", "", "Rx", "Ry", "Rz", "FiRx", "FiRy", "FiRz"});
        tb.Scrivi(true);
        tb.Svuota();
        if (CalcoloLeggibilePGA()) {
            StatoRis("Reazioni Vincolari");
            const auto& sef = SefRis();
            const auto tv = static_cast<corlin::TTipoVerifica>(s);
            // The restrained nodes, then the restrained master nodes (negative).
            std::vector<int> vincolati;
            // The list holds solver numbers, positive for ordinary nodes and negative for master
            // nodes, so one vector serves both and keeps the ordinary ones first. The sign later
            // selects the result array and the "M" prefix of the label.
            for (int i = 1; i <= sef.NumNodi && i < static_cast<int>(sef.Nodi.size()); ++i)
                if (VincolatoRis(sef.Nodi[static_cast<std::size_t>(i)]))
                    vincolati.push_back(i);
            for (int j = 1; j <= sef.NumMaster && j < static_cast<int>(sef.Master.size()); ++j)
                if (VincolatoRis(sef.Master[static_cast<std::size_t>(j)]))
                    vincolati.push_back(-j);
            const std::size_t nv = 6 * vincolati.size();
            const auto vc = ValoriCombinazioniPGA(s, corlin::IE_FondazioneA1, nv, [&](int c) {
                const auto rn = DatiCalcoloRel->GetReazNodi(c, tv);
                const auto rm = DatiCalcoloRel->GetReazNodiMaster(c, tv);
                std::vector<double> x(nv, 0.0);
                for (std::size_t q = 0; q < vincolati.size(); ++q) {
                    const int id = vincolati[q];
                    // Ordinary and master nodes have separate reaction arrays, each indexed from 1
                    // by the absolute value of the id. Id -3 reads rm[3] and is printed as "M3".
                    const auto& src = id > 0 ? rn : rm;
                    const auto pos = static_cast<std::size_t>(id > 0 ? id : -id);
                    if (pos < src.size())
                        for (std::size_t k = 0; k < 6; ++k)
                            x[6 * q + k] = src[pos][k];
                }
                return x;
            });
            for (std::size_t q = 0; q < vincolati.size() && !RelazioneInterrotta(); ++q) {
                const int id = vincolati[q];
                tb[0] = id > 0 ? FormatoRel("%d", id) : FormatoRel("M%d", -id);
                for (std::size_t k = 1; k < vc.max.size(); ++k)
                    RigheCombinazionePGA(s, static_cast<int>(k), "C.C.", [&](const std::string& et, bool massimo) {
                        const auto& x = massimo ? vc.max[k] : vc.min[k];
                        tb[1] = et;
                        // Forces are printed as combined. The three moments change sign and are
                        // divided by 100, so a combined value of -2500 prints as 25.00. This is
                        // done after the envelope, so the (+) row carries the reversed maximum,
                        // which need not be the larger printed number.
                        for (std::size_t c = 0; c < 6; ++c)
                            tb[2 + c] = NumeroDueDecimaliRel(c < 3 ? x[6 * q + c] : -x[6 * q + c] / 100.0);
                        tb.Scrivi(false);
                        tb[0].clear();
                    });
                tb[0].clear();
            }
        }
        tb.Chiudi();
    }
    RigaVuota(2);
}

// Lets the caller do the slow envelope pass ahead of the chapters; the result is left in the
// cache, where StampaTabellaDiagrammiAstePGA finds it.
void PreparaDiagrammiAstePGA(int s) { (void)DiagrammiAstePGA(s); }

// Drops the diagrams of every set. Any reference obtained from DiagrammiAstePGA is invalid after
// this call.
void AzzeraDiagrammiPGA() { DiagrammiAstePGARel.clear(); }

// Writes one resultant for all members. Each member takes a first row with its data and the
// station abscissae, then one row per combination with the values below those abscissae.
void StampaTabellaDiagrammiAstePGA(int s, int componente, const TInputMovra& m)
{
    const auto& c = ComponentePGA(componente);
    const auto a = static_cast<std::size_t>(std::clamp(componente, 1, 6) - 1);
    ImpostaCarattereTabelle();
    // Five identification columns and nine station columns; the cell numbers 5 to 13 used below
    // depend on this split.
    TTabellaRigaRel tb(ColonneRel({600, 1000, 800, 550, 700, 800, 800, 800, 800, 800, 800, 800, 800, 800}), StileRis);
    tb.Apri();
    RigaTitoloRis(tb, c.cella, 14);
    tb.Celle({"Asta", "Imp.", "Fili", "L [cm]", "Comb."});
    for (std::size_t q = 0; q < 9; ++q)
        tb[5 + q] = std::string(c.simbolo) + v::Rtf_P1 + std::to_string(q + 1) + v::Rtf_P0;
    tb.Scrivi(true, false, true);
    tb.Svuota();
    const auto& diagrammi = DiagrammiAstePGA(s);
    if (CalcoloLeggibilePGA()) {
        const auto& sef = SefRis();
        // The second limit matters when the cached vector is empty or shorter than the member
        // count, since the diagrams are not computed again here.
        for (int i = 1; i <= sef.NumAste && static_cast<std::size_t>(i) < diagrammi.size(); ++i) {
            if (RelazioneInterrotta())
                break;
            const auto& d = diagrammi[static_cast<std::size_t>(i)];
            if (!d.presente || d.righe.empty())
                continue;
            StatoRis(std::string(c.progresso) + " - Asta " + std::to_string(i));
            const auto& e = sef.Aste.at(static_cast<std::size_t>(i));
            int piano = 0;
            std::string fili;
            nubrel::TAstaMovra am;
            // A solver member that has no counterpart in the model is still printed, with its
            // level and fixed lines left blank.
            const bool conModello = AstaModelloRis(m, e, piano, fili, am);
            tb.Svuota();
            tb[0] = FormatoRel("%d", i);
            tb[1] = conModello ? NomePianoRis(m, piano) : std::string();
            tb[2] = conModello ? fili : std::string();
            tb[3] = FormatoRel("%1.0f", static_cast<double>(LunghezzaAstaRis(sef, e)));
            // Station q of the printed list goes to cell 5+q; the end of a
            // short division to the fifth station cell, the rest "-".
            const std::size_t ns = d.stazioni.size();
            // The end of the member always lands in a fixed column: cell 9 with up to five
            // stations, cell 13 with more. A division of 2 has three stations in cells 5, 6 and 9;
            // a division of 6 has seven, in cells 5 to 10 and 13. The header row and the value
            // rows must both go through this function to stay aligned.
            auto cella = [&](std::size_t q) { return q + 1 < ns ? 5 + q : (ns <= 5 ? 9 : 13); };
            // Set once per member. The value rows overwrite the same cells as the abscissae, so
            // the dashes in the unused ones remain for the whole member.
            for (std::size_t cc = 5; cc < 14; ++cc)
                tb[cc] = "-";
            // The two ends are written as X=0 and X=L; the intermediate stations show their
            // distance rounded to the unit.
            for (std::size_t q = 0; q < ns; ++q)
                tb[cella(q)] = q == 0        ? std::string("(X=0)")
                                       : q + 1 == ns ? std::string("(X=L)")
                                                     : "(X=" + FormatoRel("%1.0f", static_cast<double>(d.ascisse[q])) + ")";
            tb.Scrivi(false);
            // The identification cells were needed on the abscissa row only; the combination rows
            // that follow leave them blank.
            for (std::size_t cc = 0; cc < 4; ++cc)
                tb[cc].clear();
            for (const auto& r : d.righe) {
                tb[4] = r.comb;
                // The sign is removed after rounding, because a value such as -0.3 would otherwise
                // be printed as "-0".
                for (std::size_t q = 0; q < ns && q < 9; ++q)
                    tb[cella(q)] = SenzaSegnoZeroRel(FormatoRel("%1.0f", r.valori[q][a] / c.divisore));
                tb.Scrivi(false);
            }
        }
    }
    tb.Chiudi();
    ImpostaCarattereTesto();
    RigaVuota();
}

// These one-line functions fix the component number so that all writers share the signature
// TScrittoreRisultatoPGA required by the table RisultatiPGA. The numbers are those of
// ComponentePGA.
void StampaSforzoNormalePGA(int s, const TInputMovra& m, bool t) { StampaCapitoloDiagrammiAstePGA(s, 1, m, t); }
void StampaMomentoTorcentePGA(int s, const TInputMovra& m, bool t) { StampaCapitoloDiagrammiAstePGA(s, 2, m, t); }
void StampaMomentoFlettenteXZPGA(int s, const TInputMovra& m, bool t) { StampaCapitoloDiagrammiAstePGA(s, 3, m, t); }
void StampaTaglioXZPGA(int s, const TInputMovra& m, bool t) { StampaCapitoloDiagrammiAstePGA(s, 4, m, t); }
void StampaMomentoFlettenteXYPGA(int s, const TInputMovra& m, bool t) { StampaCapitoloDiagrammiAstePGA(s, 5, m, t); }
void StampaTaglioXYPGA(int s, const TInputMovra& m, bool t) { StampaCapitoloDiagrammiAstePGA(s, 6, m, t); }

void StampaSollecitazioniParetiPGA(int s, const TInputMovra& m, bool t) { StampaCapitolo2DPGA(s, m, t, true); }
void StampaSollecitazioniPiastrePGA(int s, const TInputMovra& m, bool t) { StampaCapitolo2DPGA(s, m, t, false); }

namespace {

// The class and behaviour factor of each solver member, from the span and
// column records the PGA run classified (members of no record: none).
struct TClasseAstaPGA {
    uint8_t tipo = checkdata::TEPGA_Non_Elaborato;
    // Zero means that the record supplied no factor; the table then falls back on the preference
    // of the member's class.
    float q = 0;
};
// Builds a vector indexed by solver member number from 1. Each span or column record lists the
// solver members it is made of, and its class and factor are copied to all of them. Columns are
// read second, so they prevail for a member listed in both.
std::vector<TClasseAstaPGA> ClassiAstePGA(int numAste)
{
    std::vector<TClasseAstaPGA> v(static_cast<std::size_t>(std::max(0, numAste)) + 1);
    auto segna = [&](const checkdata::TListaElem& aste, uint8_t tipo, float q) {
        for (std::size_t k = 1; k < aste.Id.size(); ++k) {
            const int g = aste.Id[k].Glob;
            // A record may name a member outside the current model; such numbers are ignored
            // because they would index beyond the vector.
            if (g >= 1 && g <= numAste)
                v[static_cast<std::size_t>(g)] = {tipo, q};
        }
    };
    CartellaRecordRelazione();
    // When the file does not exist its members simply keep the default class, printed as "Non
    // elaborato".
    if (std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"))) {
        checkdata::TAperturaAutomatica a(checkdata::FileCampate());
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0, n = checkdata::TCampata::FileSize(); i < n; ++i) {
            c->FileRead(i);
            segna(c->Aste, c->TipoElementoPGA, c->VerCapDefQ);
        }
    }
    if (std::filesystem::exists(checkdata::NomeFileLavoro(".Colonne"))) {
        checkdata::TAperturaAutomatica a(checkdata::FileColonne());
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0, n = checkdata::TColonna::FileSize(); i < n; ++i) {
            c->FileRead(i);
            segna(c->Aste, c->TipoElementoPGA, c->VerCapDefQ);
        }
    }
    return v;
}

// Any code other than ductile and fragile reads as not processed.
const char* NomeClassePGA(uint8_t tipo)
{
    return tipo == checkdata::TEPGA_Duttile ? "Duttile" : tipo == checkdata::TEPGA_Fragile ? "Fragile" : "Non elaborato";
}

void PuntoElencoPGA(const std::string& testo)
{
    // A tab, the bullet in bold, a tab, the text.
    v::StampaGenCr3("\t" + v::Rtf_B1 + "•" + v::Rtf_B0 + "\t" + testo);
}

// Switches to the symbol font for one letter, where "m" is drawn as μ and "c" as χ.
std::string GrecaPGA(const char* lettera) { return v::Rtf_Fs + lettera + v::Rtf_Ft; }
std::string PedicePGA(const char* p) { return v::Rtf_P1 + p + v::Rtf_P0; }

} // namespace

// Writes the criteria of the classification according to the preferences of the run, then two
// tables under one number: members as n.I and walls as n.II. The text must follow the same
// preferences the run used, or it would describe criteria that were not applied.
void StampaClassificazioneElementiEsistenti(const TInputMovra& m, bool tabelle)
{
    v::IncrementaParagrafo(2);
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " Classificazione elementi esistenti.");
    // Without a PGA calculation object the default preferences drive the text and the fallback
    // factors.
    const corlin::TPGA_PreferenzeCalcolo p =
        DatiCalcoloPGARel ? DatiCalcoloPGARel->getPreferenze() : corlin::TPGA_PreferenzeCalcolo{};
    const bool ntc18 = CodiceNormaRis(m) == vantor::TNormativa::DM2018;
    const std::string fattore = ntc18 ? "fattore di comportamento" : "fattore di struttura";
    v::StampaBold = false;
    v::StampaCr3("La classificazione degli elementi esistenti è stata effettuata secondo le seguenti modalità.");
    v::StampaCr3("");
    v::Rtf_AggiungiTab(0.5f, 0);
    v::StampaCr3("Un elemento viene classificato come \"fragile\" se:");
    // The two lists of criteria exclude each other; the foundation criterion printed after them
    // applies in both cases.
    if (p.ClassificazionePerResistenze != 0) {
        PuntoElencoPGA("La forza resistente del nodo è inferiore al taglio resistente (solo pilastri);");
        PuntoElencoPGA("Il taglio resistente dell’elemento è inferiore al taglio calcolato dai momenti resistenti a "
                       "flessione;");
    } else {
        PuntoElencoPGA("Non ha sezione rettangolare;");
        PuntoElencoPGA("Non ha armatura simmetrica;");
        PuntoElencoPGA("Per i carichi verticali, il coefficiente di sic. a taglio è inferiore di quello a flessione;");
        PuntoElencoPGA("Per i carichi verticali, il coefficiente di sic. del nodo al piede è inferiore di quello a "
                       "flessione (solo per i pilastri);");
        PuntoElencoPGA("Sforzo normale > 0.4 · Acls · fcd;");
    }
    PuntoElencoPGA("E’ un’elemento di fondazione;");
    // The ductility formulas make sense only when the factor was derived member by member; with
    // one factor per class this whole block is left out, including the 0.8 reduction for irregular
    // structures.
    if (p.FattoreStrutturaPerElemento != 0) {
        const std::string mu = GrecaPGA("m"), chi = GrecaPGA("c");
        v::StampaCr3("");
        v::Stampa3("Il valore del " + fattore + ", differenziato per i vari elementi (travi/pilastri) duttili, ");
        v::Stampa3("è stato calcolato considerando il tasso di lavoro dei materiali sotto le azioni statiche. In "
                   "particolare, ");
        v::Stampa3("si è calcolata prima la duttilità minima, in termini di curvatura, delle sezioni partendo dalle "
                   "sollecitazioni ");
        v::StampaCr3("relative ai carichi verticali, e successivamente la duttilità dell’elemento considerando la "
                     "deformata sotto carichi sismici.");
        v::StampaCr3("La duttilità della sezione viene calcolata mediante la seguente formula:");
        v::StampaCr3("");
        v::StampaGenCr3(mu + PedicePGA("SEZ") + " = " + chi + PedicePGA("u") + " / " + chi + PedicePGA("y"));
        v::StampaCr3("");
        v::StampaCr3("La duttilità dell’elemento viene calcolata mediante la seguente formula:");
        v::StampaCr3("");
        // With a section ductility of 5 and a plastic hinge one tenth of the length, the printed
        // formula gives 1 + 6 * 4 * 0.1 * 0.9 = 3.16, and the factor that follows from it is √(2 *
        // 3.16 - 1), about 2.31.
        v::StampaGenCr3(mu + PedicePGA("ELE") + " = 1 + 6(" + mu + PedicePGA("SEZ") + " -1) (L" + PedicePGA("PL") +
                        " / L) (1 - L" + PedicePGA("PL") + " / L)");
        v::StampaCr3("");
        v::StampaCr3("Il " + fattore + " (q) viene calcolato, per equivalenza energetica, mediante la seguente "
                     "formulazione:");
        v::StampaCr3("");
        // The equal-energy rule: q = √(2 μELE − 1).
        v::StampaGenCr3("q = √(2" + mu + PedicePGA("ELE") + " - 1)");
        v::StampaCr3("");
        v::StampaCr3("dove:");
        v::StampaGenCr3("\t" + chi + PedicePGA("y") + "\t: curvatura di snervamento della sezione");
        v::StampaGenCr3("\t" + chi + PedicePGA("u") + "\t: curvatura ultima della sezione");
        v::StampaGenCr3("\tL" + PedicePGA("PL") + "\t: lunghezza della cerniera plastica");
        v::StampaCr3("\tL\t: lunghezza dell’elemento");
        v::StampaCr3("");
        if (p.StrutturaRegolare == 0)
            v::StampaCr3("Il valore del " + fattore + " è stato ridotto, moltiplicandolo per 0.8, in modo da "
                         "considerare l’irregolarità della struttura.");
        v::StampaCr3("");
        v::StampaCr3("Il valore del " + fattore + " utilizzato è il minimo riscontrato per le due direzioni sismiche.");
    }
    if (p.TaglioEsistentiQ15 != 0)
        v::StampaCr3("La domanda a taglio degli elementi esistenti è stata calcolata con q = 1.5.");
    if (p.TaglioRinforzatiQ15 != 0)
        v::StampaCr3("La domanda a taglio degli elementi con rinforzi è stata calcolata con q = 1.5.");
    v::StampaCr3("");
    v::StampaCr3("Si riportano i dati relativi alla classificazione per i vari elementi:");
    v::StampaCr3("");
    // One number for both tables, kept in n until the walls are written further down.
    const int n = ++NumeroTabella;
    if (!tabelle) {
        StampaRigaFormattata("Vedi tabella " + std::to_string(n) + ".I", false, 3);
    } else {
        v::StampaGenCr3(v::Rtf_B1 + "- Aste" + v::Rtf_B0);
        v::StampaCr3("");
        LegendaPGA({"Asta\t\t: numerazione dell’asta;", "Fili\t\t\t: fili fissi ai quali appartiene l’asta;",
                    "Nodo In.\t\t: nodo iniziale dell’asta;", "Nodo Fin.\t: nodo finale dell’asta;",
                    "Tipo\t\t: funzione dell’asta;", "Sez.\t\t: sezione trasversale associata all’asta;",
                    "Imp.\t\t: impalcato di appartenenza dell’asta;",
                    "Tipo El.\t\t: tipo di comportamento dell’elemento esistente (fragile o duttile);"});
        StampaRigaFormattata(ntc18 ? "Fattore struttura\t: fattore di comportamento dell’elemento;"
                                   : "Fattore struttura\t: fattore di struttura dell’elemento;",
                             false, 3);
        RigaVuota();
        StampaRigaFormattata("Tabella " + std::to_string(n) + ".I", false, 3);
        ImpostaCarattereTabelle();
        TTabellaRigaRel tb(ColonneRel(std::vector<int>(9, 1000)), StileRis);
        tb.Apri();
        tb.Svuota();
        tb.Celle({"Asta", "Fili", "Nodo In.", "Nodo Fin.", "Tipo", "Sez.", "Imp.", "Tipo El.", "Fattore struttura"});
        tb.Scrivi(true);
        if (CalcoloLeggibilePGA()) {
            const auto& sef = SefRis();
            // Read once before the loop, as each call scans the whole span and column files.
            const auto classi = ClassiAstePGA(sef.NumAste);
            for (int i = 1; i <= sef.NumAste && !RelazioneInterrotta(); ++i) {
                const auto& e = sef.Aste.at(static_cast<std::size_t>(i));
                tb.Svuota();
                tb[0] = FormatoRel("%d", i);
                int piano = 0;
                std::string fili;
                nubrel::TAstaMovra a;
                // When the member is not found in the model, the fixed lines, type and level cells
                // stay blank, while the solver data and the class are still printed.
                if (AstaModelloRis(m, e, piano, fili, a)) {
                    tb[1] = fili;
                    tb[6] = NomePianoRis(m, piano);
                    const bool fond =
                        a.Sezione >= 1 && a.Sezione <= m.EditorTipologie.numTipologie() &&
                        FormaTipologia(m.EditorTipologie.Tipologia(a.Sezione).Forma) == TFormaTipologia::Fondazione;
                    // Foundation is tested before orientation, so a foundation beam is not listed
                    // as an elevation beam. A member that is neither a foundation nor of the
                    // ordinary subtype keeps an empty type.
                    if (fond)
                        tb[4] = "Trave Fond.";
                    else if (a.SottoTipo == nubrel::TTipoElementoAsta::Ordinaria)
                        tb[4] = nubrel::AstaOrizzontale(a.TipoAsta) ? "Trave Elev." : "Pilastro";
                }
                tb[2] = FormatoRel("%d", static_cast<int>(e.NodoI));
                tb[3] = FormatoRel("%d", static_cast<int>(e.NodoJ));
                tb[5] = FormatoRel("%d", static_cast<int>(e.Sezione));
                const auto& c = classi[static_cast<std::size_t>(i)];
                tb[7] = NomeClassePGA(c.tipo);
                // The factor the run took: a ductile member's own when it
                // has one, else the preference of its class.
                const double q = c.tipo == checkdata::TEPGA_Non_Elaborato ? 0.0
                                 : c.q > 0                                ? c.q
                                 : c.tipo == checkdata::TEPGA_Duttile     ? p.FattoreStrutturaDuttili
                                                                          : p.FattoreStrutturaFragili;
                // Zero stands for "no factor", the case of members not processed. A positive
                // factor stored in the record takes precedence over the preference for both
                // classes, because it is tested before the class.
                tb[8] = q > 0 ? FormatoRel("%1.2f", q) : std::string("-");
                tb.Scrivi(false);
            }
        }
        tb.Chiudi();
        ImpostaCarattereTesto();
    }
    RigaVuota(2);
    // Walls: the regular ones, with the class the run gave them.
    CartellaRecordRelazione();
    // No wall records means no second table; the font has already been put back by the member
    // part.
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti")))
        return;
    checkdata::TAperturaAutomatica ap(checkdata::FilePareti());
    auto w = std::make_unique<checkdata::TParete>();
    // The heading, legend and table are opened at the first regular wall, so a building that has
    // none gets no empty section.
    bool aperta = false;
    std::optional<TTabellaRigaRel> tabella;
    for (int64_t i = 0, nw = checkdata::TParete::FileSize(); i < nw && !RelazioneInterrotta(); ++i) {
        w->FileRead(i);
        // Skipped walls still count in the numbering, since the number printed is the record
        // position plus one: if record 0 has a generic shape, the first wall listed is number 2.
        if (w->FormaGenerica)
            continue;
        if (!aperta) {
            aperta = true;
            v::StampaGenCr3(v::Rtf_B1 + "- Pareti" + v::Rtf_B0);
            v::StampaCr3("");
            if (!tabelle) {
                StampaRigaFormattata("Vedi tabella " + std::to_string(n) + ".II", false, 3);
                // One reference line covers all the walls, so there is nothing left to read.
                break;
            }
            LegendaPGA({"Parete\t\t: numerazione della piastra", "Impalcato\t: impalcato al quale appartiene la parete",
                        "Fili\t\t: fili fissi ai quali appartiene la parete",
                        "Tipo El.\t\t: tipo di comportamento dell’elemento esistente (fragile o duttile);"});
            RigaVuota();
            ImpostaCarattereTabelle();
            StampaRigaFormattata("Tabella " + std::to_string(n) + ".II", false, 3);
            tabella.emplace(ColonneRel(std::vector<int>(4, 1000)), StileRis);
            tabella->Apri();
            tabella->Svuota();
            tabella->Celle({"Parete", "Impalcato", "Fili", "Tipo El."});
            tabella->Scrivi(true);
        }
        // The optional is filled at this point: the first regular wall either created the table or
        // left the loop above.
        TTabellaRigaRel& tb = *tabella;
        tb.Svuota();
        tb[0] = FormatoRel("%d", static_cast<int>(i + 1));
        tb[1] = NomePianoRis(m, static_cast<int>(w->Piano));
        tb[2] = FormatoRel("%d, %d", static_cast<int>(w->Ni), static_cast<int>(w->Nf));
        tb[3] = NomeClassePGA(static_cast<uint8_t>(w->TipoElementoPGA));
        tb.Scrivi(false);
    }
    // Closed only if it was opened, as the loop may have met no regular wall.
    if (tabella)
        tabella->Chiudi();
    ImpostaCarattereTesto();
}

namespace {
struct TRisultatoPGA {
    // Identifiers of the same result for sets 0, 8 and 1. A zero means that the result has no item
    // for that set, as for the nodal displacements in set 1.
    int slv, slc, sldr;
    const char* stato;
    TScrittoreRisultatoPGA scrittore;
};
// Single source for the functions below. The first column is the search key and must stay unique,
// because the lookup stops at the first match; the order of the rows is the order returned by
// IdRisultatiPGA.
const TRisultatoPGA RisultatiPGA[] = {
    {79, 1008, 0, "Cinematismi nodali...", StampaCinematismiNodaliPGA},
    {82, 1009, 2083, "Sforzo Normale...", StampaSforzoNormalePGA},
    {85, 1010, 2084, "Momento Torcente...", StampaMomentoTorcentePGA},
    {88, 1011, 2085, "Momento Flettente X-Z...", StampaMomentoFlettenteXZPGA},
    {91, 1012, 2086, "Taglio X-Z...", StampaTaglioXZPGA},
    {94, 1013, 2009, "Momento Flettente X-Y...", StampaMomentoFlettenteXYPGA},
    {97, 1014, 2010, "Taglio X-Y...", StampaTaglioXYPGA},
    {192, 1015, 2011, "Sollecitazioni Pareti...", StampaSollecitazioniParetiPGA},
    {195, 1016, 2012, "Sollecitazioni Piastre...", StampaSollecitazioniPiastrePGA},
    {350, 1017, 2013, "Reazioni Vincolari", StampaReazioniVincolariPGA},
};
const TRisultatoPGA* RisultatoPGA(int idSLV)
{
    for (const auto& r : RisultatiPGA)
        if (r.slv == idSLV)
            return &r;
    return nullptr;
}
} // namespace

// Returns a null pointer for an identifier not in the table, so the result has to be tested before
// it is called.
TScrittoreRisultatoPGA ScrittoreRisultatoPGA(int idSLV)
{
    const auto* r = RisultatoPGA(idSLV);
    return r ? r->scrittore : nullptr;
}

// Built from the table on the first call and then reused, so the reference stays valid for the
// rest of the run and a new row appears here without further changes.
const std::vector<int>& IdRisultatiPGA()
{
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        for (const auto& r : RisultatiPGA)
            v.push_back(r.slv);
        return v;
    }();
    return ids;
}

// Translates the SLV identifier into that of set s: 82 gives 82 for set 0, 1009 for set 8 and 2083
// for set 1. Unknown identifiers and other sets, 9 included, give 0.
int GemelloRisultatoPGA(int idSLV, int s)
{
    const auto* r = RisultatoPGA(idSLV);
    return !r ? 0 : s == 0 ? r->slv : s == 8 ? r->slc : s == 1 ? r->sldr : 0;
}

// Progress text for the result. Only the reactions name the set, and there any set other than 0
// and 8 reads as SLD; the other results show the same text for all sets. An unknown identifier
// gives an empty string.
std::string StatoRisultatoPGA(int idSLV, int s)
{
    const auto* r = RisultatoPGA(idSLV);
    if (!r)
        return {};
    if (idSLV == 350)
        return s == 0 ? "Reazioni Vincolari DS..." : s == 8 ? "Reazioni Vincolari SLC..." : "Reazioni Vincolari SLD Res...";
    return r->stato;
}

} // namespace report
