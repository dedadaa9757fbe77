/*
 * Builds, for each load combination, the demand at the two ends of a member or between the foot
 * and top rows of a wall, along with combined node displacements, section-cut forces and border
 * forces. The path is the same throughout: the envelope object gives a combination's conditions
 * and coefficients, the calculation data gives each condition's result, and the products are
 * summed. Members go through DatiDuttiliCondizione and SommaDatiDuttiliAsta; the other functions
 * take their terms from TerminiCombinazione. Shear spans are ratios, so they are worked out last,
 * from summed forces. Combinations count from 1, and result vectors keep an unused entry 0.
 */
#include "platform/corlin/Pga_duttili.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace corlin {

namespace {
// The sign is dropped, so M = -300000 with V = 1500 gives 200. Only a shear of exactly zero falls
// back to L, which avoids the division; a zero moment with some shear gives a span of 0.
double LuceTaglio(double M, double V, double L)
{
    return V != 0 ? std::abs(M / V) : L;
}
} // namespace

TPGA_DatiVerElDuttili DatiDuttiliCondizione(TDatiCalcoloSEF& calc, int asta, int condizione, TTipoVerifica tipo,
                                            int piano)
{
    // The plane is checked first because the code below only tests for DuttiliPianoXY or
    // DuttiliPianoXZ and treats whatever is not the one as the other.
    if (piano != DuttiliPianoXY && piano != DuttiliPianoXZ)
        vantor::LanciaRangeError(piano, DuttiliPianoXY, DuttiliPianoXZ);
    const TSefInput* in = calc.GetPSefInput();
    // Members count from 1, so the highest valid index is Aste.size() - 1. With no input the error
    // reports the range 1 to 0, that is, no member at all.
    if (in == nullptr || asta < 1 || asta >= static_cast<int>(in->Aste.size()))
        vantor::LanciaRangeError(asta, 1, in == nullptr ? 0 : static_cast<long long>(in->Aste.size()) - 1);
    const TSefAsta& a = in->Aste[static_cast<std::size_t>(asta)];
    const fem::Geometria g = fem::GeometriaAsta(*in, a);
    // The end rotations from the chord of one set of end values (global
    // axes), turned into the member's axes. Slopes: dv/dx = rz in the x-y
    // plane, dw/dx = -ry in the x-z plane.
    const auto rotazioni = [&](const TSefVal6& vi, const TSefVal6& vj) {
        // Takes three consecutive values starting at `da`, 0 for displacements and 3 for
        // rotations, and turns them with g.R. The eval() forces a real vector, since the lambda
        // would otherwise return an expression referring to a temporary that is already gone.
        const auto locale = [&](const TSefVal6& u, std::size_t da) {
            return (g.R * Eigen::Vector3d(u[da], u[da + 1], u[da + 2])).eval();
        };
        const Eigen::Vector3d ui = locale(vi, 0), uj = locale(vj, 0);
        const Eigen::Vector3d ri = locale(vi, 3), rj = locale(vj, 3);
        double corda = 0, ti = 0, tj = 0;
        if (piano == DuttiliPianoXY) {
            corda = (uj.y() - ui.y()) / g.L;
            ti = ri.z(), tj = rj.z();
        } else {
            corda = (uj.z() - ui.z()) / g.L;
            ti = -ri.y(), tj = -rj.y();
        }
        return std::pair{ti - corda, tj - corda};
    };
    TPGA_DatiVerElDuttili d;
    // An empty list of modes is what selects the direct path: the condition then has one signed
    // set of end values and needs no combination.
    const std::vector<TSefVal6> mi = calc.GetCinNodoModi(a.NodoI, condizione, tipo);
    if (mi.empty()) {
        std::tie(d.ThetaIni, d.ThetaFin) =
            rotazioni(calc.GetCinNodo(a.NodoI, condizione, tipo), calc.GetCinNodo(a.NodoJ, condizione, tipo));
    } else {
        // A response-curve condition: each mode's rotations, then combined
        // over the modes (CQC) as the solution combines its results, a
        // magnitude. The rotations of the combined displacements would
        // difference magnitudes whose modes' signs are lost: two ends moving
        // together in one mode would read as no rotation at all.
        const std::vector<TSefVal6> mj = calc.GetCinNodoModi(a.NodoJ, condizione, tipo);
        const std::vector<double>& rho = calc.GetCorrelazioneModi(tipo);
        const std::size_t nm = std::min(mi.size(), mj.size());
        // The matrix is read below as nm rows of nm values, so a shorter one is refused here
        // rather than read past its end.
        if (rho.size() < nm * nm)
            throw vantor::EFileDanneggiato("Risultati dell'analisi modale incompleti: eseguire di nuovo il calcolo");
        std::vector<double> ti(nm), tj(nm);
        for (std::size_t k = 0; k < nm; ++k)
            std::tie(ti[k], tj[k]) = rotazioni(mi[k], mj[k]);
        // Square root of the double sum over mode pairs. For t = {0.002, -0.001} with 1 on the
        // diagonal and 0.5 off it, q = 4e-6 + 1e-6 - 2e-6 = 3e-6 and the result is about 0.00173.
        // The opposite signs lower it, which is why signed mode rotations have to reach this
        // point. Clamping at 0 keeps a slightly negative sum from rounding out of the square root.
        const auto cqc = [&](const std::vector<double>& t) {
            double q = 0;
            for (std::size_t i = 0; i < nm; ++i)
                for (std::size_t j = 0; j < nm; ++j)
                    q += t[i] * rho[i * nm + j] * t[j];
            return std::sqrt(std::max(0.0, q));
        };
        d.ThetaIni = cqc(ti);
        d.ThetaFin = cqc(tj);
    }
    // Columns of the force rows for the chosen plane: moment 7 with shear 8 for x-y, moment 5 with
    // shear 6 for x-z. The two must change together, or the span would divide a moment by the
    // other plane's shear.
    std::size_t posM = 7, posV = 8;
    if (piano == DuttiliPianoXZ)
        posM = 5, posV = 6;
    // Two stations are asked for, the start and the full length, so f[0] is the start end and f[1]
    // the far end.
    const std::vector<double> pos{0.0, g.L};
    const TSollConciAsta f = calc.GetDiagAsta(asta, condizione, tipo, 0, &pos, 1.0);
    d.MIni = f[0][posM], d.VIni = f[0][posV];
    d.MFin = f[1][posM], d.VFin = f[1][posV];
    d.N = f[0][3];
    // These spans belong to this condition alone. The combination sums do not add them up but
    // derive their own from the summed moments and shears.
    d.LvIni = LuceTaglio(d.MIni, d.VIni, g.L);
    d.LvFin = LuceTaglio(d.MFin, d.VFin, g.L);
    return d;
}

namespace {
// The combinations' sums into `l` and, when given, into `opposti` the same
// with the seismic conditions' terms reversed: each condition read once.
void SommaDatiDuttiliAsta(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int asta, TTipoVerifica tipo, int piano,
                          TPGA_VetDatiVerElDuttili& l, TPGA_VetDatiVerElDuttili* opposti)
{
    // The output is sized before the member is checked, so both vectors hold n + 1 zeroed entries
    // from then on; a count of zero or less still leaves entry 0.
    const int n = inv.getDatiInviluppi(tipo);
    l.assign(static_cast<std::size_t>(std::max(n, 0) + 1), {});
    if (opposti)
        opposti->assign(l.size(), {});
    const TSefInput* in = calc.GetPSefInput();
    if (in == nullptr || asta < 1 || asta >= static_cast<int>(in->Aste.size()))
        vantor::LanciaRangeError(asta, 1, in == nullptr ? 0 : static_cast<long long>(in->Aste.size()) - 1);
    const double L = fem::GeometriaAsta(*in, in->Aste[static_cast<std::size_t>(asta)]).L;
    auto d = std::make_unique<TDatiInviluppo>();
    // Each condition read once, whatever the number of combinations naming it.
    std::map<int, TPGA_DatiVerElDuttili> perCondizione;
    // Adds each quantity except the spans. They are ratios and do not add: 300/3 and 300/1 give
    // 100 and 300, while the summed forces give 600/4 = 150.
    const auto somma = [](TPGA_DatiVerElDuttili& s, double k, const TPGA_DatiVerElDuttili& v) {
        s.ThetaIni += k * v.ThetaIni, s.ThetaFin += k * v.ThetaFin;
        s.MIni += k * v.MIni, s.VIni += k * v.VIni, s.MFin += k * v.MFin, s.VFin += k * v.VFin;
        s.N += k * v.N;
    };
    const auto luci = [L](TPGA_DatiVerElDuttili& s) {
        s.LvIni = LuceTaglio(s.MIni, s.VIni, L);
        s.LvFin = LuceTaglio(s.MFin, s.VFin, L);
    };
    for (int c = 1; c <= n; ++c) {
        inv.getDatiInviluppoCombSingola(tipo, c, *d);
        TPGA_DatiVerElDuttili s, o;
        // Slot 0 is not read. The loop stops at the shorter of the list and MaxAzioniSef, so
        // neither limit alone is relied on.
        for (std::size_t r = 1; r < d->PosAzioni.size() && r < static_cast<std::size_t>(MaxAzioniSef); ++r) {
            const int cond = d->PosAzioni[r];
            // A slot with no condition gets coefficient 0 without the table being read, and is
            // skipped. The group is fixed at 4 here, whereas the node, section-cut and plate
            // functions take it from their caller. The range check comes after the skip, so it
            // concerns only conditions that contribute.
            const double k = cond < 1 ? 0.0 : d->C(4, static_cast<int>(r), 0);
            if (k == 0)
                continue;
            if (cond > in->NumAzioni())
                vantor::LanciaRangeError(cond, 1, in->NumAzioni());
            // The stored values carry no coefficient, so one entry serves every combination that
            // names the condition. The map lives for this call only, with member, kind and plane
            // fixed, which is why the condition number is enough as a key.
            auto it = perCondizione.find(cond);
            if (it == perCondizione.end())
                it = perCondizione.emplace(cond, DatiDuttiliCondizione(calc, asta, cond, tipo, piano)).first;
            const TPGA_DatiVerElDuttili& v = it->second;
            somma(s, k, v);
            const uint8_t t = in->Azioni[static_cast<std::size_t>(cond)].Tipo;
            // With a gravity moment of 100000 and a seismic one of 40000, both with coefficient 1,
            // `s` gets 140000 and `o` 60000. With no kind from 4 to 8 in the combination the two
            // come out equal.
            somma(o, t >= 4 && t <= 8 ? -k : k, v);
        }
        luci(s);
        l[static_cast<std::size_t>(c)] = s;
        if (opposti) {
            luci(o);
            (*opposti)[static_cast<std::size_t>(c)] = o;
        }
    }
}
} // namespace

// The null last argument means the reversed sums are not stored.
TPGA_VetDatiVerElDuttili GetDatiVerElDuttiliAsta(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int asta,
                                                 TTipoVerifica tipo, int piano)
{
    TPGA_VetDatiVerElDuttili l;
    SommaDatiDuttiliAsta(inv, calc, asta, tipo, piano, l, nullptr);
    return l;
}

// `scritti` and `opposti` must be different vectors: both are cleared and then filled entry by
// entry, so with a single one the reversed sums would overwrite the others. Earlier contents are
// lost.
void GetDatiVerElDuttiliAstaSensi(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int asta, TTipoVerifica tipo,
                                  int piano, TPGA_VetDatiVerElDuttili& scritti, TPGA_VetDatiVerElDuttili& opposti)
{
    SommaDatiDuttiliAsta(inv, calc, asta, tipo, piano, scritti, &opposti);
}

namespace {

// The terms of combination `comb` of kind `tipo` for element group
// `gruppo`: each load condition with its coefficient, zero terms left out.
struct TTermineCombinazione {
    int Condizione = 0;
    double Coefficiente = 0;
};
// Terms keep the table's order. A condition found in two slots gives two terms, which add up
// correctly in the callers because they all sum linearly.
std::vector<TTermineCombinazione> TerminiCombinazione(TPreparaDatiInviluppo& inv, const TSefInput& in, int comb,
                                                      TTipoVerifica tipo, int gruppo)
{
    const int n = inv.getDatiInviluppi(tipo);
    // Combinations count from 1; when the kind has none, every number is refused and the message
    // reports 0.
    if (comb < 1 || comb > n)
        throw vantor::ERangeError("combinazione " + std::to_string(comb) + ", il tipo di verifica " +
                                  std::to_string(tipo) + " ne ha " + std::to_string(std::max(n, 0)));
    auto d = std::make_unique<TDatiInviluppo>();
    inv.getDatiInviluppoCombSingola(tipo, comb, *d);
    std::vector<TTermineCombinazione> t;
    for (std::size_t k = 1; k < d->PosAzioni.size() && k < static_cast<std::size_t>(MaxAzioniSef); ++k) {
        const int cond = d->PosAzioni[k];
        if (cond < 1)
            continue;
        const double c = d->C(gruppo, static_cast<int>(k), 0);
        if (c == 0)
            continue;
        if (cond > in.NumAzioni())
            vantor::LanciaRangeError(cond, 1, in.NumAzioni());
        t.push_back({cond, c});
    }
    return t;
}

// Turns a missing input into one readable error for the callers. The reference points at the input
// `calc` gives out, so it must not be kept beyond it.
const TSefInput& InputCalcolo(TDatiCalcoloSEF& calc)
{
    const TSefInput* in = calc.GetPSefInput();
    if (in == nullptr)
        throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    return *in;
}

} // namespace

TSefVal6 GetCombCinNodo(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int comb, int nodo, TTipoVerifica tipo,
                        int gruppo)
{
    // The input is tested here rather than through InputCalcolo, so a missing one shows up as a
    // node range error (1 to 0) and not as EMovra.
    const TSefInput* in = calc.GetPSefInput();
    if (in == nullptr || nodo < 1 || nodo > in->NumNodi)
        vantor::LanciaRangeError(nodo, 1, in == nullptr ? 0 : in->NumNodi);
    TSefVal6 r{};
    for (const auto& t : TerminiCombinazione(inv, *in, comb, tipo, gruppo)) {
        const TSefVal6 v = calc.GetCinNodo(nodo, t.Condizione, tipo);
        for (std::size_t i = 0; i < 6; ++i)
            r[i] += t.Coefficiente * v[i];
    }
    return r;
}

TForzeSezioneComb GetCombSingolaSectionCut(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int comb,
                                           const TPoint3DS& p1, const TPoint3DS& p2, const TPoint3DS& p3,
                                           const TOpzioniSelezione_SC& opzioni, TTipoVerifica tipo, int gruppo)
{
    const TSefInput& in = InputCalcolo(calc);
    TForzeSezioneComb r;
    // The cut is computed anew for each term, with both outputs zeroed first. The plates' share is
    // scaled by the same coefficient as the whole, so the two stay comparable after the sum.
    for (const auto& t : TerminiCombinazione(inv, in, comb, tipo, gruppo)) {
        TForzeSezione tutto{}, piastre{};
        calc.getSectCutForce(p1, p2, p3, opzioni, t.Condizione, tipo, tutto, piastre);
        for (std::size_t k = 1; k < 7; ++k) {
            r.Tutto[k] += t.Coefficiente * tutto[k];
            r.Piastre[k] += t.Coefficiente * piastre[k];
        }
    }
    return r;
}

namespace {

// The border rows of piastre[posizione]: a list, position or group the
// results do not hold is refused, and so is a row without nodes, whose
// forces would read as zero.
TNodiEstremiMuroGruppo RigheBordo(TDatiCalcoloSEF& calc, const TSefInput& in, const std::vector<int>& piastre,
                                  int posizione)
{
    // The position is checked before it is used as an index, and then every group in the list, not
    // only the one at `posizione`, because the whole list is later handed to getDiagBordoPiastra.
    if (posizione < 0 || posizione >= static_cast<int>(piastre.size()))
        throw vantor::ERangeError("posizione " + std::to_string(posizione) + " nell'elenco di " +
                                  std::to_string(piastre.size()) + " piastre");
    for (int g : piastre)
        if (g < 1 || g > in.NumPiastre)
            throw vantor::ERangeError("piastra " + std::to_string(g) + ", il calcolo ne ha " +
                                      std::to_string(in.NumPiastre));
    const int rif = piastre[static_cast<std::size_t>(posizione)];
    TNodiEstremiMuro bordi;
    calc.GetNodiBordoPiastre(bordi);
    if (static_cast<std::size_t>(rif) >= bordi.size())
        throw vantor::EMovra("Nodi di bordo della piastra " + std::to_string(rif) +
                             " non presenti nei risultati del calcolo");
    // Copied because `bordi` is local to this call. Callers may rely on both rows having at least
    // one node: front(), back() and the mean heights need that.
    TNodiEstremiMuroGruppo b = bordi[static_cast<std::size_t>(rif)];
    if (b.NodiSotto.empty() || b.NodiSopra.empty())
        throw vantor::EMovra("Piastra " + std::to_string(rif) + " senza nodi sul bordo superiore o inferiore");
    return b;
}

// Every combination's border forces (entry 0 empty), each condition read
// once.
std::vector<TForzeBordoPiastra> BordiCombinazioni(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc,
                                                  const std::vector<int>& piastre, int posizione, TTipoVerifica tipo,
                                                  int gruppo)
{
    // The call to RigheBordo that follows is made for its refusals alone and its result is
    // dropped. It runs even when there are no combinations, so a wrong plate is reported instead
    // of giving an empty result.
    const TSefInput& in = InputCalcolo(calc);
    (void)RigheBordo(calc, in, piastre, posizione);
    const int n = std::max(0, inv.getDatiInviluppi(tipo));
    std::vector<TForzeBordoPiastra> r(static_cast<std::size_t>(n) + 1);
    std::map<int, TForzeBordoPiastra> perCondizione;
    for (int c = 1; c <= n; ++c) {
        TForzeBordoPiastra& s = r[static_cast<std::size_t>(c)];
        for (const auto& t : TerminiCombinazione(inv, in, c, tipo, gruppo)) {
            // Border forces are kept without coefficient, one entry per condition, and scaled
            // afresh for each combination.
            auto it = perCondizione.find(t.Condizione);
            if (it == perCondizione.end())
                it = perCondizione
                         .emplace(t.Condizione, calc.getDiagBordoPiastra(piastre, posizione, t.Condizione, tipo, 1.0, true))
                         .first;
            for (std::size_t k = 1; k < 7; ++k) {
                s.Sopra[k] += t.Coefficiente * it->second.Sopra[k];
                s.Sotto[k] += t.Coefficiente * it->second.Sotto[k];
            }
        }
    }
    return r;
}

} // namespace

TAzioniBordoPiastra GetCombDiagBordoPiastra(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc,
                                            const std::vector<int>& piastre, int posizione, TTipoVerifica tipo,
                                            int gruppo)
{
    const std::vector<TForzeBordoPiastra> b = BordiCombinazioni(inv, calc, piastre, posizione, tipo, gruppo);
    TAzioniBordoPiastra r(b.size());
    for (std::size_t c = 1; c < b.size(); ++c) {
        // Axial force, shear along the border, in-plane and out-of-plane
        // moments: the border's components 3, 1, 5 and 4.
        for (std::size_t j = 0; j < 4; ++j) {
            // Maps the result's order to the border's components: for j = 2 component 5 goes to
            // entry 3 for the top and to entry 8 for the foot. Entries 0 and 5 are not written and
            // stay zero.
            static constexpr std::size_t comp[4] = {3, 1, 5, 4};
            r[c][1 + j] = b[c].Sopra[comp[j]];
            r[c][6 + j] = b[c].Sotto[comp[j]];
        }
    }
    return r;
}

TPGA_VetDatiVerElDuttili GetDatiVerElDuttiliPiastra(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int piastra,
                                                    TTipoVerifica tipo, int direzione, int gruppo)
{
    if (direzione != DuttiliPiastraNelPiano && direzione != DuttiliPiastraFuoriPiano)
        vantor::LanciaRangeError(direzione, DuttiliPiastraNelPiano, DuttiliPiastraFuoriPiano);
    const TSefInput& in = InputCalcolo(calc);
    const TNodiEstremiMuroGruppo b = RigheBordo(calc, in, {piastra}, 0);
    // Node numbers count from 1 and are checked before indexing. The lambda returns a reference
    // into the input, so nothing is copied.
    const auto nodo = [&](int32_t k) -> const TSefNodo& {
        if (k < 1 || k > in.NumNodi)
            vantor::LanciaRangeError(k, 1, in.NumNodi);
        return in.Nodi[static_cast<std::size_t>(k)];
    };
    // The direction in plan: along the foot row (the borders' axis 1), or
    // across it (their axis 2, the vertical times axis 1).
    const TSefNodo &a = nodo(b.NodiSotto.front()), &z = nodo(b.NodiSotto.back());
    double ex = z.X - a.X, ey = z.Y - a.Y;
    const double l = std::hypot(ex, ey);
    // Written as a negated comparison so that a NaN length is refused together with zero, before
    // the division.
    if (!(l > 0))
        throw vantor::EMovra("Piastra " + std::to_string(piastra) + ": bordo inferiore di lunghezza nulla");
    ex /= l, ey /= l;
    // A quarter turn in plan: (0.6, 0.8) becomes (-0.8, 0.6). The pair takes both old values
    // before either variable is assigned; two separate assignments would use the changed ex for
    // ey.
    if (direzione == DuttiliPiastraFuoriPiano)
        std::tie(ex, ey) = std::pair{-ey, ex};
    const auto quota = [&](const std::vector<int32_t>& riga) {
        double s = 0;
        for (int32_t k : riga)
            s += nodo(k).Z;
        return s / static_cast<double>(riga.size());
    };
    // Difference of the rows' mean heights: top nodes at 300 and 310 over a foot at 0 give 305. A
    // top row lying below the foot row is refused too, since H must be above zero.
    const double H = quota(b.NodiSopra) - quota(b.NodiSotto);
    if (!(H > 0))
        throw vantor::EMovra("Piastra " + std::to_string(piastra) + ": bordi superiore e inferiore alla stessa quota");

    const std::vector<TForzeBordoPiastra> f = BordiCombinazioni(inv, calc, {piastra}, 0, tipo, gruppo);
    // Each condition's drift once.
    std::map<int, double> drift;
    // The drift depends on ex and ey, so they must have their final values before the first call.
    // It is stored by condition and scaled by the caller.
    const auto driftCondizione = [&](int cond) {
        auto it = drift.find(cond);
        if (it == drift.end())
            it = drift.emplace(cond, calc.getDriftBordoPiastra(piastra, cond, tipo, ex, ey)).first;
        return it->second;
    };
    // In the plane the moment about the wall's normal with the shear along
    // the border; across it the moment about the border with the shear
    // across.
    const std::size_t posM = direzione == DuttiliPiastraNelPiano ? 5 : 4;
    const std::size_t posV = direzione == DuttiliPiastraNelPiano ? 1 : 2;
    TPGA_VetDatiVerElDuttili r(f.size());
    for (std::size_t c = 1; c < f.size(); ++c) {
        double d = 0;
        // Uses the same terms as the forces in f[c], so drift and forces of entry c belong to the
        // same combination.
        for (const auto& t : TerminiCombinazione(inv, in, static_cast<int>(c), tipo, gruppo))
            d += t.Coefficiente * driftCondizione(t.Condizione);
        TPGA_DatiVerElDuttili& s = r[c];
        // One ratio serves both ends: a combined drift of 1.5 over H = 300 gives 0.005 for each.
        s.ThetaIni = s.ThetaFin = d / H;
        // The foot is taken as the start and the top as the far end, and H stands in for the
        // member length when a shear is zero.
        s.MIni = f[c].Sotto[posM], s.VIni = f[c].Sotto[posV];
        s.MFin = f[c].Sopra[posM], s.VFin = f[c].Sopra[posV];
        s.N = f[c].Sotto[3];
        s.LvIni = LuceTaglio(s.MIni, s.VIni, H);
        s.LvFin = LuceTaglio(s.MFin, s.VFin, H);
    }
    return r;
}

} // namespace corlin
