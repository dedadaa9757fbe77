// Storey drift and pounding checks and their files.
#include "checks/global/UVerificaSLD.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <tuple>

#include "checkdata/records/UEsitoFlag.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/global/UCheck_Struttura.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor::Matematica::confrS;

// The table follows the slot numbers used by VerificheSLD: 0 and 1 for codes 1 and 9, 2 for
// pounding, 3 to 5 for the element checks of codes 2 to 4, 6 to 8 for the column lines of the same
// codes. A slot out of range never indexes the table.
const char* SuffissoElementiSLD(int slot)
{
    static const char* const s[NumSlotVerificaSLD] = {".VerificaSLD2",  ".VerificaSLO2",  "",
                                                      ".VerificaSLEr2", ".VerificaSLEf2", ".VerificaSLEq2",
                                                      ".VerificaSLEr3", ".VerificaSLEf3", ".VerificaSLEq3"};
    return slot >= 0 && slot < NumSlotVerificaSLD ? s[slot] : "";
}

TLatoMartellamento LatoMartellamento(const checkdata::TOpzioniMartellamento& o, int lato)
{
    if (lato < 0 || lato > 3)
        throw vantor::ERangeError("lato " + std::to_string(lato));
    const auto& e = o.E[lato];
    // The values are passed by position, so their order must match what TLatoMartellamento
    // expects.
    return {e.V0, e.B4 != 0, e.V5, e.V9, e.V13};
}

bool RapportoSLDVerificato(float VLim, float VxRel, float VyRel, float H, double& rapporto)
{
    // Written as a negation so that a NaN height is refused as well as a zero or negative one.
    if (!(H > 0)) {
        rapporto = 0;
        return false;
    }
    // A zero drift becomes a tiny one, which avoids dividing by zero and gives a huge ratio for a
    // positive limit. With a limit of 1.5 and drifts of 1.0 and 0.5 the ratios are 1.5 and 3, so
    // rapporto is 1.5 and the check passes; a drift of 2.0 would give 0.75 and fail.
    const double vx = VxRel == 0 ? 1e-16 : std::fabs(VxRel);
    const double vy = VyRel == 0 ? 1e-16 : std::fabs(VyRel);
    rapporto = std::min(VLim / vx, VLim / vy);
    // The drift may reach its limit (NTC 2018 §7.3.6.1: dr ≤ the limit).
    return confrS(rapporto, 1.0, 4) >= 0;
}

double InterpolaSpostamentoQuota(const std::vector<double>& v, const std::vector<double>& q, double quota)
{
    const std::size_t n = std::min(v.size(), q.size());
    if (n == 0)
        return 0;
    // Finds the first level at or above quota and interpolates from the one below. With
    // displacements 0, 2, 5 at heights 0, 300, 600, a quota of 450 gives 2 + 3 * 150 / 300 = 3.5.
    // The heights must be in rising order; two equal heights give the upper value instead of a
    // division by zero.
    for (std::size_t i = 1; i < n; ++i)
        if (confrS(q[i], quota, 2) >= 0) {
            const double dq = q[i] - q[i - 1];
            return dq > 0 ? v[i - 1] + (v[i] - v[i - 1]) * (quota - q[i - 1]) / dq : v[i];
        }
    // Above the last level the displacement stays that of the last level, without extrapolation.
    return v[n - 1];
}

double SpostamentoEdificioAdiacente(double quota, double deltaZFond, double ag, double SsSt, vantor::TNormativa normativa)
{
    // One hundredth of the height above the neighbour's foundation, scaled by the seismic factor.
    // With height 900, ag 0.25 and SsSt 1.2 the factor is 0.3 and the result 2.7 under DM2018;
    // under any other code the factor doubles to 0.6 and the result to 5.4.
    const double F = normativa == vantor::TNormativa::DM2018 ? ag * SsSt : ag * SsSt / 0.5;
    return (quota - deltaZFond) * F / 100.0;
}

// ---------------------------------------------------------------------------
// Files.

void TVerificaSLD::CreaFileAzzerato(const std::string& base)
{
    TVerificaSLD v;
    v.Slot[0] = {};
    v.Slot[0].Versione = VersioneVerificaSLD;
    // Every slot gets the version, although Leggi looks only at that of the first.
    for (auto& s : v.Slot)
        s = v.Slot[0];
    vantor::TFlussoMemoria f;
    for (const auto& s : v.Slot)
        f.ScriviBytes(&s, sizeof s);
    f.SalvaSuFile(base + SuffissoVerificaSLD);
}

void TVerificaSLD::Scrivi(const std::string& base) const
{
    vantor::TFlussoMemoria f;
    for (int k = 0; k < NumSlotVerificaSLD; ++k) {
        // Works on a copy, so that stamping the version in slot 0 leaves the object in memory
        // unchanged.
        TVerificaSLD_Dati d = Slot[static_cast<std::size_t>(k)];
        if (k == 0)
            d.Versione = VersioneVerificaSLD;
        f.ScriviBytes(&d, sizeof d);
    }
    f.SalvaSuFile(base + SuffissoVerificaSLD);
}

// Answers false, without throwing, when the file is absent, short or of an unknown version, so
// that the caller can run the checks again. Slots that an older file does not hold keep the
// content they had before the call.
bool TVerificaSLD::Leggi(const std::string& base)
{
    const std::filesystem::path nome = base + SuffissoVerificaSLD;
    std::error_code ec;
    const auto dim = std::filesystem::file_size(nome, ec);
    if (ec || dim < sizeof(TVerificaSLD_Dati))
        return false;
    vantor::TFlussoMemoria f;
    try {
        f.CaricaDaFile(nome);
    } catch (const std::exception&) {
        return false;
    }
    TVerificaSLD_Dati s0;
    f.LeggiBytes(&s0, sizeof s0);
    const int32_t v = s0.Versione;
    // Versions above the current one are refused too, since their layout is not known here.
    if (v <= 0 || v > VersioneVerificaSLD)
        return false; // not a file of ours
    // The slots the version holds must all be there.
    const std::size_t slot = v > 165 ? 9 : v >= 90 ? 3 : v >= 70 ? 2 : 1;
    if (dim < slot * sizeof(TVerificaSLD_Dati))
        return false;
    Slot[0] = s0;
    for (std::size_t k = 1; k < slot; ++k)
        f.LeggiBytes(&Slot[k], sizeof(TVerificaSLD_Dati));
    return true;
}

// Unlike Leggi, this throws: a missing list and one whose size is not a whole number of records
// are reported as different errors. An empty file is valid and gives an empty list.
std::vector<TVerificaSLD_Elemento> TVerificaSLD::LeggiElementi(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto dim = std::filesystem::file_size(file, ec);
    if (ec)
        throw vantor::EMovra("File dei risultati mancante: \"" + file.filename().string() + "\"");
    if (dim % sizeof(TVerificaSLD_Elemento) != 0)
        throw vantor::EFileDanneggiato("File dei risultati danneggiato: \"" + file.filename().string() + "\"");
    vantor::TFlussoMemoria f;
    f.CaricaDaFile(file);
    std::vector<TVerificaSLD_Elemento> e(dim / sizeof(TVerificaSLD_Elemento));
    for (auto& r : e)
        f.LeggiBytes(&r, sizeof r);
    return e;
}

void TVerificaSLD::ScriviElementi(const std::filesystem::path& file, const std::vector<TVerificaSLD_Elemento>& e)
{
    vantor::TFlussoMemoria f;
    for (const auto& r : e)
        f.ScriviBytes(&r, sizeof r);
    f.SalvaSuFile(file);
}

// Must agree with what VerificheSLD computes: each of the codes 2, 3 and 4 fills two slots, one
// for elements and one for column lines, which is why the cases go in pairs.
bool TVerificaSLD::SlotRichiesto(int slot, const checkdata::TPreferenzeVerifiche& p, bool showSLO)
{
    switch (slot) {
    case 0: return p.Sld.EseguiVerifica;
    case 1: return p.Sld.EseguiVerifica && showSLO;
    case 2: return p.Varie.Esegui_Martellamento;
    case 3: case 6: return p.Sld.EseguiVerificaR;
    case 4: case 7: return p.Sld.EseguiVerificaF;
    case 5: case 8: return p.Sld.EseguiVerificaQ;
    default: return false;
    }
}

// ---------------------------------------------------------------------------
// The run.

namespace {

// Smallest and largest displacement of a node, or of a group of nodes, in X and Y. It is filled by
// position in several places, so the order of the fields, both minima first, must not change.
struct TEstremiNodo {
    double UxMin = 0, UyMin = 0, UxMax = 0, UyMax = 0;
};

// What all the modes of one run share: references to the model and the results, the level data
// that VerificheSLD fills in first, and two caches by check kind. The in pointer must be set
// before any method that reads it is called.
struct TContestoSLD {
    const nubrel::TInputMovra& m;
    corlin::TDatiCalcoloSEF& calc;
    corlin::TPreparaDatiInviluppo& inv;
    const checkdata::TPreferenzeVerifiche& p;
    const corlin::TSefInput* in = nullptr;
    vantor::TNormativa norma = vantor::TNormativa::DM2018;
    bool isolatori = false;
    std::map<int, std::vector<corlin::TInviluppoNodo>> cin; // per check kind
    std::vector<double> quotaLivello;                        // per solver level
    std::map<int, int> livelloDelPiano;                      // model storey -> solver level

    TEstremiNodo Estremi(int nodo, int tipo)
    {
        // The envelope of all nodes is computed once per check kind and kept, because the modes
        // ask for it node by node. The vector is indexed by solver node number, starting from 1 in
        // the loops of this code.
        auto it = cin.find(tipo);
        if (it == cin.end())
            it = cin.emplace(tipo, inv.getCinNodi(static_cast<corlin::TTipoVerifica>(tipo), 4)).first;
        const auto& e = it->second.at(static_cast<std::size_t>(nodo));
        return {e.Min[0], e.Min[1], e.Max[0], e.Max[1]};
    }
    // Into a packed record: its fields cannot be bound to references.
    template <class E>
    void RelativiIn(const TEstremiNodo& u, const TEstremiNodo& l, E& e) const
    {
        float vx = 0, vy = 0;
        Relativi(u, l, vx, vy);
        e.VxRel = vx;
        e.VyRel = vy;
    }
    // Drifts of an upper level over a lower one: like-signed extremes, or
    // every pair with wave modes.
    void Relativi(const TEstremiNodo& u, const TEstremiNodo& l, float& vx, float& vy) const
    {
        // Take an upper level with extremes 3 and -1 and a lower one with 2 and -2. Like-signed
        // pairs give max(1, 1) = 1; with wave modes the two levels may move in opposite
        // directions, so the pair 3 and -2 counts as well and the drift is 5.
        if (!p.Sld.ModoOndulatorio) {
            vx = static_cast<float>(std::max(std::fabs(u.UxMax - l.UxMax), std::fabs(u.UxMin - l.UxMin)));
            vy = static_cast<float>(std::max(std::fabs(u.UyMax - l.UyMax), std::fabs(u.UyMin - l.UyMin)));
        } else {
            vx = static_cast<float>(std::max({std::fabs(u.UxMax - l.UxMax), std::fabs(u.UxMax - l.UxMin),
                                              std::fabs(u.UxMin - l.UxMax), std::fabs(u.UxMin - l.UxMin)}));
            vy = static_cast<float>(std::max({std::fabs(u.UyMax - l.UyMax), std::fabs(u.UyMax - l.UyMin),
                                              std::fabs(u.UyMin - l.UyMax), std::fabs(u.UyMin - l.UyMin)}));
        }
    }
    // Whether the kind's results hold a condition by modes, whose node
    // displacements are magnitudes: their differences are no drift.
    std::map<int, bool> modale;
    bool Modale(int tipo)
    {
        auto it = modale.find(tipo);
        if (it == modale.end()) {
            bool m = false;
            // Node 1 stands for the whole structure, hence the test that there are nodes; the
            // search ends at the first condition that has modal results. The answer is cached,
            // since it is asked for again for each wall and node pair.
            for (int k = 1; k <= in->NumAzioni() && !m && in->NumNodi > 0; ++k) {
                try {
                    m = !calc.GetCinNodoModi(1, k, static_cast<corlin::TTipoVerifica>(tipo)).empty();
                } catch (const vantor::ERangeError&) {
                    // a condition the kind's results do not hold
                }
            }
            it = modale.emplace(tipo, m).first;
        }
        return it->second;
    }
    // Drifts over the kind's combinations of what `relativo` gives per load
    // condition (X and Y, seismic terms with both signs): a condition by
    // modes gives its modes' drifts combined (CQC), magnitudes.
    void RelativiCondizioni(int tipo, const std::function<std::array<double, 2>(int)>& relativo, float& vx,
                            float& vy) const
    {
        std::vector<double> mn, mx;
        // The callback gives two values per condition, X then Y, and the envelope returns their
        // minima and maxima over the combinations. The larger magnitude of the two ends is the
        // drift, so the sign is lost here on purpose.
        inv.InviluppoValori(static_cast<corlin::TTipoVerifica>(tipo), 4, 2, [&](int cond) {
            const auto d = relativo(cond);
            return std::vector<double>{d[0], d[1]};
        }, mn, mx);
        vx = static_cast<float>(std::max(std::fabs(mn.at(0)), std::fabs(mx.at(0))));
        vy = static_cast<float>(std::max(std::fabs(mn.at(1)), std::fabs(mx.at(1))));
    }
    // Drifts of node `alto` over node `basso`. A kind with a condition by
    // modes takes the drift of the two nodes combined mode by mode, the
    // reading of the extremes when larger (it never reads less than it
    // did); any other kind the extremes alone, whose signs are meaningful.
    template <class E>
    void RelativiNodiIn(int alto, int basso, int tipo, E& e)
    {
        float vx = 0, vy = 0;
        Relativi(Estremi(alto, tipo), Estremi(basso, tipo), vx, vy);
        if (Modale(tipo)) {
            float mx = 0, my = 0;
            RelativiCondizioni(tipo, [&](int cond) {
                const auto d = calc.GetCinRelativoNodi(alto, basso, cond, static_cast<corlin::TTipoVerifica>(tipo));
                return std::array<double, 2>{d[0], d[1]};
            }, mx, my);
            // Each direction takes its own maximum, so X may come from the modal combination and Y
            // from the extremes.
            vx = std::max(vx, mx);
            vy = std::max(vy, my);
        }
        e.VxRel = vx;
        e.VyRel = vy;
    }
    // Limit: H times the ratio of the check; 2/3 of it at SLO or with
    // isolators (not for column lines).
    float Limite(double h, int codice, int materiale, bool totale, bool dueTerzi) const
    {
        // Negative means that no ratio applies: codes 2 to 4 have ratios for materials 0 and 2
        // only, and any other material gets the whole height as its limit.
        double rapp = -1;
        if (codice == 1 || codice == 9)
            rapp = checkdata::LimiteSpostamentoInterpiano(norma, p);
        else if (materiale == 0)
            rapp = codice == 2 ? p.Sld.Drp_ca_r : codice == 3 ? p.Sld.Drp_ca_f : p.Sld.Drp_ca_q;
        else if (materiale == 2)
            rapp = codice == 2 ? (totale ? p.Sld.Drp_acc_rT : p.Sld.Drp_acc_r)
                 : codice == 3 ? (totale ? p.Sld.Drp_acc_fT : p.Sld.Drp_acc_f)
                               : (totale ? p.Sld.Drp_acc_qT : p.Sld.Drp_acc_q);
        // With a height of 300 and a ratio of 0.005 the limit is 1.5; at code 9, or with
        // isolators, the two thirds bring it to 1.0 when dueTerzi is set.
        float v = rapp < 0 ? static_cast<float>(h) : static_cast<float>(h * rapp);
        if (dueTerzi && (codice == 9 || isolatori))
            v = v / 3.0f * 2.0f;
        return v;
    }
    bool PianoIsolatori(int livello) const
    {
        // A floor counts as an isolator floor when a solver member of type 3 or 4 has its first
        // node on that solver level. The argument is a solver level, not a model storey.
        for (int k = 1; k <= in->NumAste; ++k) {
            const auto& a = in->Aste.at(static_cast<std::size_t>(k));
            if ((a.Tipo == 3 || a.Tipo == 4) && in->Nodi.at(static_cast<std::size_t>(a.NodoI)).PianoReale == livello)
                return true;
        }
        return false;
    }
};

// Ratio test of a storey or element, with the worst element kept on its
// floor and the isolator floor rule.
bool CsVerificaPiano(TContestoSLD& c, TVerificaSLD& v, TVerificaSLD_Dati& R, int a, int livello, float VLim, float vx,
                     float vy, float H, bool peggiore, double& minimo)
{
    double rapp = 0;
    bool ok = RapportoSLDVerificato(VLim, vx, vy, H, rapp);
    // Counted at once; the isolator rule further down takes the error back when it applies.
    if (!ok)
        ++v.NumErrori;
    // The floor table is used with indices 0 to 51 throughout, so a higher storey stops the run
    // instead of writing outside it.
    if (a > 51)
        throw vantor::ERangeError("piano " + std::to_string(a));
    auto& e = R.Piani[static_cast<std::size_t>(std::max(a, 0))];
    // The smaller the ratio, the worse the element. The caller owns minimo and resets it per
    // storey, so the floor record ends with the data of its worst element. Callers that pass
    // peggiore as false fill the floor record themselves, and minimo has no effect for them.
    if (peggiore && a > 0 && rapp < minimo) {
        e.VxRel = vx;
        e.VyRel = vy;
        e.H = H;
        e.VLim = VLim;
        e.Verificato = checkdata::EsitoFlag(ok);
        minimo = rapp;
    }
    // On an isolator floor large drifts are expected and not judged: the failure is uncounted, the
    // floor's drifts are cleared and the floor passes. A level of -1 means the storey has no
    // solver level, and the rule is skipped.
    if (a > 0 && livello >= 0 && c.PianoIsolatori(livello)) {
        if (!ok && v.NumErrori > 0)
            --v.NumErrori;
        e.VxRel = e.VyRel = 0;
        e.Verificato = checkdata::EF_Superata;
        e.Isolatore = 1;
        ok = true;
    }
    return ok;
}

void CsModoImpalcati(TContestoSLD& c, TVerificaSLD& v, int codice, TVerificaSLD_Dati& R)
{
    // The count restarts with each mode because the outcome of the slot is taken from it at the
    // end.
    v.NumErrori = 0;
    const float big = std::numeric_limits<float>::max();
    for (auto& e : R.Piani) {
        e.VxMax = e.VyMax = -big;
        e.VxMin = e.VyMin = big;
    }
    std::vector<TEstremiNodo> piano(52);
    std::vector<bool> toccato(52, false);
    for (int i = 1; i <= c.in->NumNodi; ++i) {
        const int f = c.in->Nodi.at(static_cast<std::size_t>(i)).PianoReale;
        if (f < 0)
            continue;
        if (f > 51)
            throw vantor::ERangeError("piano " + std::to_string(f));
        const auto x = c.Estremi(i, codice);
        // The records are packed: their fields are copied, never bound to
        // the references std::max takes.
        auto& e = R.Piani[static_cast<std::size_t>(f)];
        e.VxMax = std::max(float{e.VxMax}, static_cast<float>(x.UxMax));
        e.VyMax = std::max(float{e.VyMax}, static_cast<float>(x.UyMax));
        e.VxMin = std::min(float{e.VxMin}, static_cast<float>(x.UxMin));
        e.VyMin = std::min(float{e.VyMin}, static_cast<float>(x.UyMin));
        toccato[static_cast<std::size_t>(f)] = true;
    }
    // Floors without any node still hold the huge start values, which would give absurd drifts for
    // the storey above; they are set to 0.
    for (std::size_t f = 0; f < 52; ++f)
        if (!toccato[f]) {
            auto& e = R.Piani[f];
            e.VxMax = e.VyMax = e.VxMin = e.VyMin = 0;
        }
    // With a condition by modes the floors' extremes are magnitudes, whose
    // differences are no drift: each storey also reads the drift of every
    // node over the node of the level below at the same place in plan (a
    // column line, a wall's edge), combined mode by mode, and keeps the
    // largest.
    const bool modale = c.Modale(codice);
    std::vector<std::vector<std::pair<int, int>>> coppie(52);
    if (modale) {
        // (level, X, Y to the millimetre) -> first solver node there.
        std::map<std::tuple<int, long long, long long>, int> nodoIn;
        for (int i = 1; i <= c.in->NumNodi; ++i) {
            const auto& n = c.in->Nodi.at(static_cast<std::size_t>(i));
            // Nodes that share a level and a plan position collapse into one entry, and emplace
            // keeps the one with the lowest number. Coordinates are rounded to a tenth of their
            // unit, so 350.04 and 349.98 both become 3500 and match.
            if (n.PianoReale >= 0 && n.PianoReale < 52)
                nodoIn.emplace(std::make_tuple(int{n.PianoReale}, std::llround(n.X * 10), std::llround(n.Y * 10)), i);
        }
        for (const auto& [chiave, nodo] : nodoIn) {
            const auto& [livello, x, y] = chiave;
            if (livello < 1)
                continue;
            // Only the level directly below is searched; a node with nothing beneath it adds no
            // pair, and its storey relies on the floor extremes.
            const auto sotto = nodoIn.find({livello - 1, x, y});
            if (sotto != nodoIn.end())
                coppie[static_cast<std::size_t>(livello)].emplace_back(nodo, sotto->second);
        }
    }
    for (int i = 1; i <= v.NPiani && i < 52; ++i) {
        auto& e = R.Piani[static_cast<std::size_t>(i)];
        const auto& g = R.Piani[static_cast<std::size_t>(i - 1)];
        // First reading of the storey drift, from the extremes of the two floors. The braces
        // follow the field order of TEstremiNodo.
        c.RelativiIn({e.VxMin, e.VyMin, e.VxMax, e.VyMax}, {g.VxMin, g.VyMin, g.VxMax, g.VyMax}, e);
        if (modale)
            for (const auto& [alto, basso] : coppie[static_cast<std::size_t>(i)]) {
                // A scratch record per pair: RelativiNodiIn overwrites the drifts it is given, so
                // the storey's own must not be passed or the running maximum would be lost.
                TVerificaSLD_Elemento d;
                c.RelativiNodiIn(alto, basso, codice, d);
                e.VxRel = std::max(float{e.VxRel}, float{d.VxRel});
                e.VyRel = std::max(float{e.VyRel}, float{d.VyRel});
            }
        const double h = c.quotaLivello.at(static_cast<std::size_t>(i)) - c.quotaLivello.at(static_cast<std::size_t>(i - 1));
        e.H = static_cast<float>(std::fabs(h));
        e.VLim = c.Limite(std::fabs(h), codice, 0, false, true);
    }
    double minimo = 0;
    for (int i = 1; i <= v.NPiani && i < 52; ++i) {
        auto& e = R.Piani[static_cast<std::size_t>(i)];
        // Level and storey are the same number in this mode, so i is passed twice. On an isolator
        // floor the call also clears the drifts just stored in the record.
        e.Verificato = checkdata::EsitoFlag(CsVerificaPiano(c, v, R, i, i, e.VLim, e.VxRel, e.VyRel, e.H, false, minimo));
    }
    R.Esito = checkdata::EsitoFlag(v.NumErrori == 0);
}

void CsModoElementi(TContestoSLD& c, TVerificaSLD& v, int codice, int slot)
{
    v.NumErrori = 0;
    auto& R = v.Slot[static_cast<std::size_t>(slot)];
    auto& lista = v.Elementi[static_cast<std::size_t>(slot)];
    lista.clear();
    const auto& m = c.m;
    corlin::TNodiEstremiMuro bordi;
    // Gives the top and foot nodes of every solver plate, read further down for the walls.
    c.calc.GetNodiBordoPiastre(bordi);
    // Solver members of each model member.
    std::map<int, std::vector<int>> asteDi;
    // A model column may be split into several solver members; grouping them once avoids going
    // through all of them for each column.
    for (int k = 1; k <= c.in->NumAste; ++k) {
        const int g = c.in->Aste.at(static_cast<std::size_t>(k)).AstaModello;
        if (g > 0)
            asteDi[g].push_back(k);
    }
    const int nGlob = m.GestioneAste.getNumElemsGlob();
    for (int r = 1; r <= v.NPiani && r < 52; ++r) {
        // Shared by the columns and walls of the storey, so that the floor record holds the worst
        // element of either kind.
        double minimo = 1e30;
        int conta = 0;
        const auto itL = c.livelloDelPiano.find(r);
        const int livello = itL == c.livelloDelPiano.end() ? -1 : itL->second;
        for (int g = 1; g <= nGlob; ++g) {
            const auto pn = m.GestioneAste.getPianoNum(g);
            if (pn.Piano != r)
                continue;
            const auto a = m.GestioneAste.getAsta1(pn.Piano, pn.Num);
            if (a.TipoAsta != nubrel::TTipoAsta::Pilastro || a.Sezione <= 0 || m.ePilHZero(pn.Piano, pn.Num) ||
                m.GestioneAste.escludiVerifiche(pn.Piano, pn.Num))
                continue;
            const auto it = asteDi.find(g);
            if (it == asteDi.end())
                continue;
            // Finds the lowest and highest node over all pieces of the column. Pieces from 0 to
            // 150 and from 150 to 300 give the nodes at 0 and 300 and a height of 300; the drift
            // is then that of the whole column, not of one piece.
            int basso = 0, alto = 0;
            double zb = std::numeric_limits<double>::max(), za = -zb;
            for (int k : it->second) {
                const auto& as = c.in->Aste.at(static_cast<std::size_t>(k));
                for (int n : {as.NodoI, as.NodoJ}) {
                    const double z = c.in->Nodi.at(static_cast<std::size_t>(n)).Z;
                    if (z < zb) {
                        zb = z;
                        basso = n;
                    }
                    if (z > za) {
                        za = z;
                        alto = n;
                    }
                }
            }
            // No usable height: both ends are the same node, so there is nothing to compare.
            if (basso == alto || basso == 0)
                continue;
            ++conta;
            const auto& t = m.EditorTipologie.Tipologia(a.Sezione);
            TVerificaSLD_Elemento e;
            e.Piano = r;
            e.Tipo = 0;
            e.Num1 = e.Num2 = g;
            c.RelativiNodiIn(alto, basso, codice, e);
            e.H = static_cast<float>(za - zb);
            e.VLim = c.Limite(za - zb, codice, t.TipoMateriale, false, true);
            e.Verificato = CsVerificaPiano(c, v, R, r, livello, e.VLim, e.VxRel, e.VyRel, e.H, true, minimo) ? 1 : 0;
            e.Isolatore = vantor2::FormaIsolatore(t.Forma) ? 1 : 0;
            // Cleared only after the check, which still has to read the real drift and may store
            // it as the worst of the floor.
            if (e.Isolatore)
                e.VxRel = e.VyRel = 0;
            lista.push_back(e);
        }
        if (r <= m.Muri.numPiani())
            for (int n = 1; n <= m.Muri.numElementi(r); ++n) {
                const int gp = m.Muri.getIndiceSef(n, r);
                // A wall without a solver plate, or with a plate beyond the edge table, is left
                // out and not counted.
                if (gp <= 0 || gp >= static_cast<int>(bordi.size()))
                    continue;
                const auto& b = bordi[static_cast<std::size_t>(gp)];
                if (b.NodiSotto.empty() || b.NodiSopra.empty())
                    continue;
                // Envelope of a row of edge nodes, with the height taken midway between its lowest
                // and highest node, so that a sloping edge still has one height: nodes at 290 and
                // 310 give 300.
                const auto estremi = [&](const std::vector<int32_t>& nodi, double& z) {
                    TEstremiNodo x{1e30, 1e30, -1e30, -1e30};
                    double z0 = 1e30, z1 = -1e30;
                    for (int nd : nodi) {
                        const auto q = c.Estremi(nd, codice);
                        x.UxMin = std::min(x.UxMin, q.UxMin);
                        x.UyMin = std::min(x.UyMin, q.UyMin);
                        x.UxMax = std::max(x.UxMax, q.UxMax);
                        x.UyMax = std::max(x.UyMax, q.UyMax);
                        const double zz = c.in->Nodi.at(static_cast<std::size_t>(nd)).Z;
                        z0 = std::min(z0, zz);
                        z1 = std::max(z1, zz);
                    }
                    z = 0.5 * (z0 + z1);
                    return x;
                };
                double zs = 0, zi = 0;
                const auto sopra = estremi(b.NodiSopra, zs), sotto = estremi(b.NodiSotto, zi);
                ++conta;
                const auto w = m.Muri.getMuro(n, r);
                TVerificaSLD_Elemento e;
                e.Piano = r;
                e.Tipo = 1;
                e.Num1 = w.Filo1;
                e.Num2 = w.Filo2;
                c.RelativiIn(sopra, sotto, e);
                if (c.Modale(codice)) {
                    // The wall's own drift, its top row's mean displacement
                    // over its foot row's, mode by mode.
                    float mx = 0, my = 0;
                    // The last two arguments choose the direction: 1, 0 for X and 0, 1 for Y. The
                    // result only raises the drift already read from the edge extremes.
                    c.RelativiCondizioni(codice, [&](int cond) {
                        const auto t = static_cast<corlin::TTipoVerifica>(codice);
                        return std::array<double, 2>{c.calc.getDriftBordoPiastra(gp, cond, t, 1, 0),
                                                     c.calc.getDriftBordoPiastra(gp, cond, t, 0, 1)};
                    }, mx, my);
                    e.VxRel = std::max(float{e.VxRel}, mx);
                    e.VyRel = std::max(float{e.VyRel}, my);
                }
                e.H = static_cast<float>(std::fabs(zs - zi));
                e.VLim = c.Limite(std::fabs(zs - zi), codice, 0, false, true);
                e.Verificato = CsVerificaPiano(c, v, R, r, livello, e.VLim, e.VxRel, e.VyRel, e.H, true, minimo) ? 1 : 0;
                lista.push_back(e);
            }
        auto& fp = R.Piani[static_cast<std::size_t>(r)];
        fp.NumElementi = conta;
        // A storey with no checked element passes, since nothing on it can exceed a limit.
        if (conta == 0)
            fp.Verificato = 1;
    }
    R.Esito = checkdata::EsitoFlag(v.NumErrori == 0);
}

// Column lines of steel columns (drift of the whole line over its height).
void CsModoFili(TContestoSLD& c, TVerificaSLD& v, int codice, int slot)
{
    v.NumErrori = 0;
    auto& R = v.Slot[static_cast<std::size_t>(slot)];
    auto& lista = v.Elementi[static_cast<std::size_t>(slot)];
    lista.clear();
    const auto& m = c.m;
    for (int g = 1; g <= m.FiliFissi.numFili(); ++g) {
        int alto = 0, piede = 0, conta = 0;
        bool acciaio = false;
        // Going down from the top, the first occupied storey sets alto and each further one moves
        // piede to the level beneath it. A line occupied on storeys 1 to 3 ends with alto 3 and
        // piede 0, so its height runs from level 0 to level 3.
        for (int f = v.NPiani; f >= 1; --f) {
            const auto pil = m.Pilastri.getPilastro(g, f);
            bool occupato = false;
            if (pil.Sezione > 0) {
                occupato = true;
                acciaio = acciaio || vantor2::FormaTipologia(m.EditorTipologie.Tipologia(pil.Sezione).Forma) == vantor2::TFormaTipologia::Profilato;
            } else if (f <= m.Muri.numPiani()) {
                for (int n = 1; n <= m.Muri.numElementi(f) && !occupato; ++n) {
                    const auto w = m.Muri.getMuro(n, f);
                    occupato = w.Filo1 == g || w.Filo2 == g;
                }
            }
            if (occupato) {
                if (alto == 0)
                    alto = f;
                piede = f - 1;
                ++conta;
            }
        }
        // A line is checked as a whole only if it has at least one steel profile column and spans
        // two storeys or more; a single storey is already covered by the element check.
        if (conta == 0 || !acciaio || alto - piede < 2)
            continue;
        // First solver node of the line at a model storey, or 0 when there is none. It compares
        // Piano, the model storey, and not the solver level PianoReale.
        const auto nodo = [&](int piano) {
            for (int i = 1; i <= c.in->NumNodi; ++i) {
                const auto& n = c.in->Nodi.at(static_cast<std::size_t>(i));
                if (n.Piano == piano && n.NodoModello == g)
                    return i;
            }
            return 0;
        };
        const int nt = nodo(alto), nf = nodo(piede);
        if (nt == 0 || nf == 0)
            continue;
        TVerificaSLD_Elemento e;
        // In these records Piano holds the number of the line, and Num1 and Num2 its top and foot
        // storeys, unlike in the element records.
        e.Piano = g;
        e.Num1 = alto;
        e.Num2 = piede;
        c.RelativiNodiIn(nt, nf, codice, e);
        const double h = std::fabs(c.in->Nodi.at(static_cast<std::size_t>(nt)).Z - c.in->Nodi.at(static_cast<std::size_t>(nf)).Z);
        e.H = static_cast<float>(h);
        // Material 2 with the total flag selects the steel ratios meant for the whole height, and
        // the two-thirds reduction is switched off.
        e.VLim = c.Limite(h, codice, 2, true, false);
        double minimo = 0;
        // The line is checked as storey 1, so isolators on that storey's level exempt the whole
        // line.
        e.Verificato = CsVerificaPiano(c, v, R, 1, c.livelloDelPiano.count(1) ? c.livelloDelPiano[1] : -1, e.VLim, e.VxRel,
                                       e.VyRel, e.H, false, minimo) ? 1 : 0;
        lista.push_back(e);
    }
    R.Esito = checkdata::EsitoFlag(v.NumErrori == 0);
}

void CsMartellamento(TContestoSLD& c, TVerificaSLD& v, TVerificaSLD_Dati& R)
{
    // Run first because it fills the floor extremes and heights used below. Its count and outcome
    // are not kept: both are set again by the pounding check.
    CsModoImpalcati(c, v, 0, R);
    // Spectrum of the life-safety state: ag, Ss, St.
    std::array<nubrel::TSpettroSito, 4> spettri;
    nubrel::TSpettroDM dm;
    c.m.DatiGenModello.getValoriSpettro(true, true, 1.0, spettri, dm);
    const auto& slv = spettri[0];
    // Displacements of the life-safety state of a linear analysis are those
    // of the reduced spectrum times mu_d (NTC 2018 §7.3.3.3).
    double Tx = 0, Ty = 0;
    c.calc.getPrimiPeriodi(0, Tx, Ty);
    const auto& sito = c.m.DatiGenModello.StrutturaDatiGenerali.Sito;
    const double mux = FattoreDuttilitaSpostamenti(sito.qX, Tx, slv.TCOrizz);
    const double muy = FattoreDuttilitaSpostamenti(sito.qY, Ty, slv.TCOrizz);
    v.NumErrori = 0;
    // Height of each floor above level 0, summed from the storey heights: storeys of 300 and 320
    // give 0, 300, 620. It must match val entry by entry for the interpolation.
    std::vector<double> Q(static_cast<std::size_t>(v.NPiani) + 1, 0);
    for (int i = 1; i <= v.NPiani; ++i)
        Q[static_cast<std::size_t>(i)] = Q[static_cast<std::size_t>(i - 1)] + R.Piani[static_cast<std::size_t>(i)].H;
    // Faces of the structure's plan.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (int i = 1; i <= c.in->NumNodi; ++i) {
        const auto& n = c.in->Nodi.at(static_cast<std::size_t>(i));
        x0 = std::min(x0, n.X);
        y0 = std::min(y0, n.Y);
        x1 = std::max(x1, n.X);
        y1 = std::max(y1, n.Y);
    }
    const double z0 = c.quotaLivello.empty() ? 0 : c.quotaLivello[0];
    for (int d = 0; d < 4; ++d) {
        const TLatoMartellamento L = LatoMartellamento(c.p.Varie.DatiMartel, d);
        auto& P = R.Martellamento[static_cast<std::size_t>(d)];
        P = {};
        if (confrS(L.HEdif, 0, 2) <= 0) {
            P.Esito = checkdata::EF_Superata; // no adjacent building on this side
            continue;
        }
        // Sides 0 and 1 are the faces at the largest and smallest X, sides 2 and 3 those at the
        // largest and smallest Y.
        const double e = d == 0 ? x1 : d == 1 ? x0 : d == 2 ? y1 : y0;
        double quota = -std::numeric_limits<float>::max();
        int rif = -1;
        for (int i = 1; i <= c.in->NumNodi; ++i) {
            const auto& n = c.in->Nodi.at(static_cast<std::size_t>(i));
            const auto x = c.Estremi(i, 0);
            // A node belongs to the face when its displaced position reaches the undeformed
            // outline, so nodes slightly behind it can count too. With the face at 1000, a node at
            // 998 moving by 2.5 is included.
            const bool faccia = d == 0 ? confrS(n.X + x.UxMax, e, 2) >= 0
                              : d == 1 ? confrS(n.X + x.UxMin, e, 2) <= 0
                              : d == 2 ? confrS(n.Y + x.UyMax, e, 2) >= 0
                                       : confrS(n.Y + x.UyMin, e, 2) <= 0;
            // Keeps the highest node of the face; among nodes of equal height the last one wins.
            if (faccia && confrS(n.Z - z0, quota, 2) >= 0) {
                quota = n.Z - z0;
                const bool master2 = n.Master > 0 && c.in->Master.at(static_cast<std::size_t>(n.Master)).Tipo == 2;
                // A node tied to a master of type 2 is reported through that master, numbered
                // after the nodes: with 120 nodes, master 3 becomes 123.
                rif = master2 ? c.in->NumNodi + n.Master : i;
            }
        }
        P.Riferimento = rif;
        if (rif < 0) {
            // No node on the face: nothing meaningful to compare; reported
            // as not verified with a zero height.
            P.Esito = checkdata::EF_NonSuperata;
            ++v.NumErrori;
            continue;
        }
        // Contact is possible only up to the top of the lower building, so the height compared is
        // capped at the neighbour's top, its foundation offset included.
        quota = std::min<double>(quota, L.HEdif + L.DeltaZFond);
        P.QuotaVer = static_cast<float>(quota);
        std::vector<double> val(Q.size(), 0);
        for (std::size_t i = 0; i < Q.size(); ++i) {
            const auto& f = R.Piani[i];
            // Takes the displacement towards the neighbour: the maximum for the positive sides,
            // the minimum for the negative ones. The latter may be below zero, which the absolute
            // values in STot account for.
            val[i] = d == 0 ? f.VxMax : d == 1 ? f.VxMin : d == 2 ? f.VyMax : f.VyMin;
        }
        P.SSt = static_cast<float>(InterpolaSpostamentoQuota(val, Q, quota) * (d < 2 ? mux : muy));
        P.SEdEs = L.SpostNoto ? L.ValSpost
                              : static_cast<float>(SpostamentoEdificioAdiacente(quota, L.DeltaZFond, slv.ag,
                                                                                slv.SsOrizz * slv.St, c.norma));
        // The two buildings are assumed to move towards each other at the same time, so the
        // magnitudes are added: 2.7 and 3.1 need a joint of at least 5.8.
        P.STot = std::fabs(P.SEdEs) + std::fabs(P.SSt);
        P.SpesGiunto = L.SpGiunto;
        P.Esito = checkdata::EsitoFlag(confrS(P.STot, P.SpesGiunto, 2) <= 0);
        if (!checkdata::FlagSuperata(P.Esito))
            ++v.NumErrori;
    }
    R.Esito = checkdata::EsitoFlag(v.NumErrori == 0);
}

} // namespace

void TVerificaSLD::VerificheSLD(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                                corlin::TPreparaDatiInviluppo& inviluppo, const checkdata::TPreferenzeVerifiche& p,
                                const std::string& base)
{
    NumErrori = 0;
    TContestoSLD c{m, calc, inviluppo, p};
    // Has to be set before any mode runs, since every loop over nodes and members goes through it;
    // a null pointer means there are no results to check.
    c.in = calc.GetPSefInput();
    c.norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    if (c.in == nullptr)
        throw vantor::EMovra("Calcolo non eseguito");
    // Heights of the levels from the nodes of the model's fixed lines.
    const int nl = c.in->NumPianiReali;
    // At least one entry even without levels, so the table is never empty.
    c.quotaLivello.assign(static_cast<std::size_t>(std::max(nl, 1)), 0);
    std::vector<int> cn(c.quotaLivello.size(), 0);
    for (int i = 1; i <= c.in->NumNodi; ++i) {
        const auto& n = c.in->Nodi.at(static_cast<std::size_t>(i));
        if (n.NodoModello <= 0 || n.PianoReale < 0 || n.PianoReale >= nl)
            continue;
        // Sums first and divides afterwards: each level gets the mean height of its nodes on fixed
        // lines, so 298, 300 and 302 give 300. A level without such nodes stays at 0.
        c.quotaLivello[static_cast<std::size_t>(n.PianoReale)] += n.Z;
        ++cn[static_cast<std::size_t>(n.PianoReale)];
        // The first node found on a model storey decides its solver level; later ones do not
        // change it.
        c.livelloDelPiano.emplace(n.Piano, n.PianoReale);
    }
    for (std::size_t k = 0; k < cn.size(); ++k)
        if (cn[k] > 0)
            c.quotaLivello[k] /= cn[k];
    for (int k = 1; k <= c.in->NumAste; ++k)
        c.isolatori = c.isolatori || c.in->Aste.at(static_cast<std::size_t>(k)).Tipo == 3 ||
                      c.in->Aste.at(static_cast<std::size_t>(k)).Tipo == 4;
    const int nPianiImpalcati = std::max(0, nl - 1);
    // By floors, the count is that of the solver levels above the lowest; by elements, that of the
    // model storeys in use. It is set before the early return below, so it is valid there too.
    NPiani = p.Sld.TipoVerifica == 0 ? nPianiImpalcati : m.numPianiUsati();
    // Checks already run are read back from the file. Only the slots come back this way, not the
    // element lists; if the file cannot be read, everything is computed again.
    if (EsitoVerifiche != StatoVerificheNessuna && Leggi(base))
        return;
    // Clears all slots, the ones not requested included, because Scrivi writes them all and old
    // results would otherwise end up in the file.
    for (int k = 0; k < NumSlotVerificaSLD; ++k) {
        Slot[static_cast<std::size_t>(k)] = {};
        Elementi[static_cast<std::size_t>(k)].clear();
    }
    const auto elementi = [&](int codice, int slot) {
        CsModoElementi(c, *this, codice, slot);
        ScriviElementi(base + SuffissoElementiSLD(slot), Elementi[static_cast<std::size_t>(slot)]);
    };
    if (p.Sld.EseguiVerifica) {
        if (p.Sld.TipoVerifica == 0)
            CsModoImpalcati(c, *this, 1, Slot[0]);
        else
            elementi(1, 0);
        if (ShowSLO) {
            if (p.Sld.TipoVerifica == 0)
                CsModoImpalcati(c, *this, 9, Slot[1]);
            else
                elementi(9, 1);
        }
    }
    const bool sle[3] = {p.Sld.EseguiVerificaR, p.Sld.EseguiVerificaF, p.Sld.EseguiVerificaQ};
    for (int k = 0; k < 3; ++k)
        if (sle[k]) {
            // The element and line checks count model storeys, so NPiani is switched for them and
            // then put back. For k = 1 the code is 3, with elements in slot 4 and lines in slot 7.
            const int np = NPiani;
            NPiani = m.numPianiUsati();
            elementi(2 + k, 3 + k);
            CsModoFili(c, *this, 2 + k, 6 + k);
            ScriviElementi(base + SuffissoElementiSLD(6 + k), Elementi[static_cast<std::size_t>(6 + k)]);
            NPiani = np;
        }
    if (p.Varie.Esegui_Martellamento) {
        // Pounding works on solver levels whatever mode the drift check uses, so NPiani is
        // switched here as well.
        const int np = NPiani;
        NPiani = nPianiImpalcati;
        CsMartellamento(c, *this, Slot[2]);
        NPiani = np;
    }
    // Written last, when every requested slot is complete; the element lists have already gone to
    // their own files.
    Scrivi(base);
}

} // namespace checks
