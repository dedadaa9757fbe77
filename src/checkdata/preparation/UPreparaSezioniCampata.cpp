#include "checkdata/preparation/UPreparaSezioniCampata.h"

#include <algorithm>
#include <cmath>

#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {
// Supports of these natures carry a width whose half is not part of the span.
bool AppoggioConLarghezza(uint8_t nat) { return nat >= NP_PilCa && nat <= NP_PilMSu; }

int ContaSezioni(const TElemsAsteVerif& el)
{
    const int n = vantor::At(el.NSez, 0);
    if (n < 2 || n > 255)
        vantor::LanciaRangeError(n, 2, 255);
    return n;
}
} // namespace

float FiloAppoggioCampata(const TCampata& c, bool inizio)
{
    const float w = inizio ? c.ConIn3D : c.ConFi3D;
    return AppoggioConLarghezza(inizio ? c.NatPilIn : c.NatPilFi) && w > 0 ? w / 2 : 0.0f;
}

std::string NomeFileCalcoloCampata(bool premFase2, const TCampata& c, bool premAutoportante)
{
    const bool fase2 = premFase2 && c.ePrem() && premAutoportante;
    return NomeFileLavoro(fase2 ? ".calcolazionePREM2" : ".calcolazione").string();
}

void ImpostaFileCalcoloCampata(bool premFase2, const TCampata& c, bool premAutoportante, bool valutazione,
                               corlin::TDatiCalcoloSEF& calc, corlin::TDatiCalcoloSEF* calcInv)
{
    const std::string nome = NomeFileCalcoloCampata(premFase2, c, premAutoportante);
    if (nome == calc.getNomeFileCalcolo())
        return;
    calc.setNomeFileCalcolo(nome);
    if (!valutazione && calcInv && calcInv != &calc)
        calcInv->setNomeFileCalcolo(nome);
}

namespace {

// The real roots in [lo, hi] of the polynomial p[0] + p[1] t + p[2] t^2
// + ..., sorted: between consecutive roots of its slope (found the same
// way, down to a line) it is monotone, so a sign change there holds one
// root, bisected to the last bit.
std::vector<double> RadiciPolinomio(const std::vector<double>& p, double lo, double hi)
{
    std::vector<double> out;
    if (p.size() < 2)
        return out;
    auto val = [&](double t) {
        double v = 0;
        for (std::size_t k = p.size(); k-- > 0;)
            v = v * t + p[k];
        return v;
    };
    std::vector<double> d(p.size() - 1);
    for (std::size_t k = 1; k < p.size(); ++k)
        d[k - 1] = static_cast<double>(k) * p[k];
    std::vector<double> nodi{lo};
    if (d.size() >= 2)
        for (const double r : RadiciPolinomio(d, lo, hi))
            if (r > nodi.back())
                nodi.push_back(r);
    if (hi > nodi.back())
        nodi.push_back(hi);
    for (std::size_t k = 0; k + 1 < nodi.size(); ++k) {
        double a = nodi[k], b = nodi[k + 1], fa = val(a), fb = val(b);
        if (fa == 0) {
            if (out.empty() || out.back() != a)
                out.push_back(a);
            continue;
        }
        if (fb == 0 || (fa < 0) == (fb < 0))
            continue;
        for (int it = 0; it < 200 && b - a > 0; ++it) {
            const double c = (a + b) / 2;
            if (c <= a || c >= b)
                break;
            const double fc = val(c);
            if (fc == 0) {
                a = b = c;
                break;
            }
            ((fc < 0) == (fa < 0) ? a : b) = c;
        }
        out.push_back((a + b) / 2);
    }
    if (val(hi) == 0 && (out.empty() || out.back() != hi))
        out.push_back(hi);
    return out;
}

// The bound of one combination over a piece [t0, t1] of an interval (t 0
// and 1 at its two sections), one sense of the moment: its value `N`(t)
// above the envelope's line (the static part and the seismic magnitudes
// less the line, or the reverse below it), N(t) = a0 + a1 t + a2 t^2 +
// a3 t^3 on the piece (a cubic under a load varying linearly along it).
// Returns the least f for which 4 f t (1 - t) >= N(t) there: the largest
// N / (4 t (1 - t)), at an end or where its slope vanishes,
// -a3 t^4 + 2 a3 t^3 + (a1 + a2) t^2 + 2 a0 t - a0 = 0. At the interval's
// ends N is minus the envelope's lead over the combination (`A` at t = 0,
// `B` at t = 1, never below 0): with a lead the ratio falls away there,
// without one it tends to the slope's N'(0) / 4, -N'(1) / 4.
template <class F>
double FrecciaPezzo(F&& N, double a0, double a1, double a2, double a3, double t0, double t1, double A, double B)
{
    double f = 0;
    bool primo = true;
    auto tieni = [&](double v) {
        f = primo ? v : std::max(f, v);
        primo = false;
    };
    auto r = [&](double t) { return N(t) / (4 * t * (1 - t)); };
    if (t0 > 0)
        tieni(r(t0));
    else if (!(A > 0))
        tieni(a1 / 4);
    if (t1 < 1)
        tieni(r(t1));
    else if (!(B > 0))
        tieni(-(a1 + 2 * a2 + 3 * a3) / 4);
    for (const double t : RadiciPolinomio({-a0, 2 * a0, a1 + a2, 2 * a3, -a3}, t0, t1))
        if (t > t0 && t < t1)
            tieni(r(t));
    // A piece within the interval always holds a point of its own.
    if (primo)
        tieni(r((t0 + t1) / 2));
    return f;
}

// The sags of the rows of `m` (TSezVerAste::FrecciaMomento), the envelope
// at section j of row i being `estremi(i, j)` ({largest, least}), over
// the combinations c (0-based) for which `conta(c)`.
template <class E, class C>
void FrecceMomentoSezioni(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                          const TElemsAsteVerif& el, corlin::TTipoVerifica tipo, TVetSezVerAste& m, E&& estremi,
                          C&& conta)
{
    const std::size_t num = static_cast<std::size_t>(std::max(el.Num, 0));
    if (num == 0 || el.Luci.size() < num || el.IndSef.size() < num || el.AstaNonInv.size() < num)
        return;
    // Where each member starts along the span from its first node.
    std::vector<double> inizio(num + 1, 0.0);
    for (std::size_t k = 0; k < num; ++k)
        inizio[k + 1] = inizio[k] + el.Luci[k];
    auto lungoCampata = [&](const TSezVerAste& z) {
        const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(std::max(z.Elem, 1) - 1), num - 1);
        return inizio[k] + std::clamp<double>(z.Xrel, 0.0, el.Luci[k]);
    };
    // A piece of an interval on one member: where it runs (t), and every
    // combination's static part and seismic magnitudes at its start, middle
    // and end.
    struct TPezzo {
        double t0 = 0, t1 = 0;
        TMomentiCombinazioniAsta M;
    };
    // On soil a member's moment is not straight between its nodes under
    // any condition (the soil's pressure follows the deflection), and its
    // modal forces are known only at the solver's stations, read on the
    // straight line between two of them: a piece that spans a station
    // would read the seismic part on the chord of its ends and pass under
    // the station's value. These members are cut at their stations too.
    const corlin::TSefInput* sef = calc.GetPSefInput();
    std::vector<std::vector<double>> stazioni(num);
    for (std::size_t k = 0; k < num && sef; ++k) {
        const int ia = el.IndSef[k];
        if (ia < 1 || static_cast<std::size_t>(ia) >= sef->Aste.size())
            continue;
        const auto& a = sef->Aste[static_cast<std::size_t>(ia)];
        if (a.Terreno <= 0 || static_cast<std::size_t>(a.Terreno) >= sef->Terreni.size())
            continue;
        const auto& kt = sef->Terreni[static_cast<std::size_t>(a.Terreno)].K;
        if (std::none_of(kt.begin(), kt.end(), [](double v) { return v > 0; }))
            continue;
        const std::size_t ni = static_cast<std::size_t>(a.NodoI), nj = static_cast<std::size_t>(a.NodoJ);
        if (ni >= sef->Nodi.size() || nj >= sef->Nodi.size())
            continue;
        const auto &pi = sef->Nodi[ni], &pj = sef->Nodi[nj];
        const double lm = std::sqrt((pj.X - pi.X) * (pj.X - pi.X) + (pj.Y - pi.Y) * (pj.Y - pi.Y) +
                                    (pj.Z - pi.Z) * (pj.Z - pi.Z));
        const int ns = std::clamp<int>(a.Suddivisioni, 1, 19);
        for (int q = 1; q < ns; ++q) {
            const double xm = std::min<double>(lm * q / ns, el.Luci[k]);
            stazioni[k].push_back(inizio[k] + (el.AstaNonInv[k] != 0 ? xm : el.Luci[k] - xm));
        }
    }
    for (std::size_t i = 0; i < m.size(); ++i) {
        auto& riga = m[i];
        for (auto& z : riga)
            z.FrecciaMomento = {};
        for (std::size_t j = 0; j + 1 < riga.size(); ++j) {
            const double xa = lungoCampata(riga[j]), xb = lungoCampata(riga[j + 1]);
            const double s = xb - xa;
            if (!(s > 1e-3))
                continue;
            // The interval split where its members meet: a node between two
            // sections may carry a concentrated force (a beam landing on
            // it, a node load) that bends every combination's moment
            // there; along a member its loads are distributed.
            std::vector<double> tagli{xa};
            for (std::size_t k = 1; k < num; ++k)
                if (inizio[k] > xa + 1e-3 && inizio[k] < xb - 1e-3)
                    tagli.push_back(inizio[k]);
            for (const auto& sk : stazioni)
                for (const double x : sk)
                    if (x > xa + 1e-3 && x < xb - 1e-3)
                        tagli.push_back(x);
            tagli.push_back(xb);
            std::sort(tagli.begin(), tagli.end());
            tagli.erase(std::unique(tagli.begin(), tagli.end(), [](double u, double v) { return v - u <= 1e-3; }),
                        tagli.end());
            // Each piece read on its own member: the static part exactly
            // at its ends, quarter and middle (a cubic under a load that
            // varies linearly along it), the seismic magnitudes at its ends
            // (each mode's moment is linear along it, so their combined
            // magnitude lies under its chord there; on soil, the solver's
            // own reading between its stations is that chord).
            std::vector<TPezzo> pezzi;
            for (std::size_t p = 0; p + 1 < tagli.size(); ++p) {
                const double x0 = tagli[p], x1 = tagli[p + 1], xm = (x0 + x1) / 2;
                std::size_t k = 0;
                while (k + 1 < num && xm > inizio[k + 1])
                    ++k;
                auto sulla = [&](double x) {
                    const double r = std::clamp(x - inizio[k], 0.0, static_cast<double>(el.Luci[k]));
                    return el.AstaNonInv[k] != 0 ? r : el.Luci[k] - r;
                };
                pezzi.push_back({(x0 - xa) / s, (x1 - xa) / s,
                                 MomentiCombinazioniAsta(inv, calc, el.IndSef[k], tipo,
                                                         {sulla(x0), sulla(xm), sulla(x1),
                                                          sulla(x0 + (x1 - x0) / 4)})});
            }
            pezzi.front().t0 = 0, pezzi.back().t1 = 1;
            std::size_t nc = pezzi.front().M.Statico.size();
            for (const auto& p : pezzi)
                nc = std::min({nc, p.M.Statico.size(), p.M.Sismico.size()});
            const auto [ua, da] = estremi(i, j);
            const auto [ub, db] = estremi(i, j + 1);
            auto& f = riga[j].FrecciaMomento;
            for (std::size_t c = 0; c < nc; ++c) {
                if (!conta(c))
                    continue;
                const auto &p0 = pezzi.front().M, &p1 = pezzi.back().M;
                for (const int verso : {0, 1}) {
                    // Above (verso 0): S + E under the upper line; below:
                    // E - S under the lower line turned over.
                    const double sg = verso == 0 ? 1.0 : -1.0;
                    const double v0 = sg * p0.Statico[c][0] + p0.Sismico[c][0];
                    const double v1 = sg * p1.Statico[c][2] + p1.Sismico[c][2];
                    const double A = std::max(0.0, (verso == 0 ? ua : -da) - v0);
                    const double B = std::max(0.0, (verso == 0 ? ub : -db) - v1);
                    // The envelope's line at the two sections, never under
                    // the combination's own values there.
                    const double l0 = v0 + A, l1 = v1 + B;
                    double fv = f[static_cast<std::size_t>(verso)];
                    for (const auto& p : pezzi) {
                        const auto &st = p.M.Statico[c], &si = p.M.Sismico[c];
                        const double w = p.t1 - p.t0;
                        // S(u) = S0 + (S1 - S0) u + 4 g u (1 - u) + h u (1 - u) (1 - 2 u),
                        // u across the piece: the chord, the parabola through
                        // the middle, the cubic's share through the quarter
                        // (where u (1 - u) (1 - 2 u) = 3 / 32).
                        const double g = st[1] - (st[0] + st[2]) / 2;
                        const double h = (st[3] - (st[0] + (st[2] - st[0]) / 4 + 0.75 * g)) * 32.0 / 3.0;
                        const double cu[4] = {st[0], st[2] - st[0] + 4 * g + h, -4 * g - 3 * h, 2 * h};
                        auto N = [&](double t) {
                            const double u = (t - p.t0) / w;
                            const double S = cu[0] + u * (cu[1] + u * (cu[2] + u * cu[3]));
                            const double Ev = si[0] + (si[2] - si[0]) * u;
                            return sg * S + Ev - (l0 + (l1 - l0) * t);
                        };
                        // The same in powers of t: u = (t - t0) / w.
                        double S[4] = {0, 0, 0, 0};
                        for (int k = 3; k >= 0; --k) {
                            // S <- S * (t - t0) / w + cu[k]
                            double nuovo[4] = {0, 0, 0, 0};
                            for (int e = 0; e < 3; ++e) {
                                nuovo[e + 1] += S[e] / w;
                                nuovo[e] -= S[e] * p.t0 / w;
                            }
                            nuovo[0] += cu[k];
                            std::copy(nuovo, nuovo + 4, S);
                        }
                        const double e1 = (si[2] - si[0]) / w, e0 = si[0] - e1 * p.t0;
                        fv = std::max(fv, FrecciaPezzo(N, sg * S[0] + e0 - l0, sg * S[1] + e1 - (l1 - l0), sg * S[2],
                                                       sg * S[3], p.t0, p.t1, A, B));
                    }
                    f[static_cast<std::size_t>(verso)] = fv;
                }
            }
        }
    }
}

} // namespace

void FrecceMomentoSezVerAste(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                             const TElemsAsteVerif& el, corlin::TTipoVerifica tipo, TVetSezVerAste& m)
{
    FrecceMomentoSezioni(
        inv, calc, el, tipo, m,
        [&](std::size_t i, std::size_t j) {
            const auto& z = m[i][j];
            return std::pair<double, double>{z.DiagSlu.Max.Valori[0][PosMa], z.DiagSlu.Min.Valori[0][PosMa]};
        },
        [](std::size_t) { return true; });
}

void FrecceMomentoPassoPGA(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                           const TElemsAsteVerif& el, corlin::TTipoVerifica tipo, TVetSezVerAste& m,
                           const std::vector<bool>& usate)
{
    auto usata = [&](std::size_t k) { return k < usate.size() && usate[k]; };
    // The step's own envelope at each section: the extremes of the entries
    // it checks (each combination and its seismic part reversed).
    std::vector<std::vector<std::pair<double, double>>> e(m.size());
    for (std::size_t i = 0; i < m.size(); ++i)
        for (const auto& z : m[i]) {
            double hi = 0, lo = 0;
            bool primo = true;
            for (std::size_t k = 0; k < z.DiagSluPga.size(); ++k) {
                if (!usata(k))
                    continue;
                const double v = z.DiagSluPga[k][PosMa];
                hi = primo ? v : std::max(hi, v), lo = primo ? v : std::min(lo, v);
                primo = false;
            }
            e[i].push_back({hi, lo});
        }
    FrecceMomentoSezioni(
        inv, calc, el, tipo, m, [&](std::size_t i, std::size_t j) { return e[i][j]; }, usata);
}

void RiempiSezVerAsteCampata(const TOpzioniSezioniCampata& o, TVetSezVerAste& m, const TElemsAsteVerif& el,
                             const TCampata& c, corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                             corlin::TDatiCalcoloSEF* calcInv)
{
    ImpostaFileCalcoloCampata(true, c, o.PremAutoportante, o.Valutazione, calc, calcInv);
    // The assessment checks each combination on its own.
    if (o.Valutazione) {
        for (std::size_t i = 0; i < m.size(); ++i)
            for (std::size_t j = 0; j < m[i].size(); ++j) {
                const int ri = static_cast<int>(i), sj = static_cast<int>(j);
                auto& s = m[i][j];
                const auto pos = PosizioneSezioneVerifica(m, el, ri, sj);
                const int asta = vantor::At(el.IndSef, s.Elem - 1);
                // Each seismic term by its magnitude and each seismic
                // combination in both senses, as the plain check's
                // envelopes; the elastic forces with q = 1.5 of the brittle
                // mechanisms only with the elastic curve.
                const std::vector<bool> sism = CombinazioniPGAInModulo(
                    inv, calc, asta, o.TipoBase, pos, o.PgaElastico ? o.CurvaElastica : nullptr,
                    o.CurvaElasticaVerticale, s.DiagSluPga, s.DiagSluPgaElas);
                // The reversed ones are seismic too.
                s.DiagSluPgaSism = sism;
                s.DiagSluPgaSism.resize(s.DiagSluPga.size() + 1, true);
                if (j == 0) {
                    s.DatiVerDuttX = corlin::GetDatiVerElDuttiliAsta(inv, calc, asta, o.TipoBase, corlin::DuttiliPianoXY);
                    s.DatiVerDuttY = corlin::GetDatiVerElDuttiliAsta(inv, calc, asta, o.TipoBase, corlin::DuttiliPianoXZ);
                }
                if (o.PgaPermanenti == 1 || o.PgaPermanenti == 2) {
                    DiagrammaAzioneSezioneVerifica(calc, true, s.AzioniCarPerm, 0, 0, o.PosAzione1, sj, ri, m, el);
                    s.DiagSluPgag = s.AzioniCarPerm[0];
                    if (o.PgaPermanenti == 2 && o.PosAzione14 > 0) {
                        DiagrammaAzioneSezioneVerifica(calc, true, s.AzioniCarPerm, 0, 0, o.PosAzione14, sj, ri, m,
                                                       el);
                        for (std::size_t k = 3; k <= 8; ++k)
                            s.DiagSluPgag[k] += s.AzioniCarPerm[0][k];
                    }
                }
            }
        return;
    }
    const auto& v = c.VerSle;
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m[i].size(); ++j) {
            const int ri = static_cast<int>(i), sj = static_cast<int>(j);
            auto& s = m[i][j];
            InviluppoSezioneVerifica(inv, el, ri, sj, o.TipoBase, s.DiagSlu, m);
            if (o.LimitaTaglioSpEl && o.CurvaElastica)
                InviluppoElasticoSezioneVerifica(inv, el, ri, sj, o.TipoBase, *o.CurvaElastica, s.DiagSluEla, m,
                                                 o.CurvaElasticaVerticale);
            InviluppoSismicoSezioneVerifica(inv, el, ri, sj, o.TipoBase, o.VerTaglioC8, s.DiagSluSis, m);
            if (o.EseguiResistenzaSld) {
                InviluppoSezioneVerifica(inv, el, ri, sj, corlin::TV_SLD, s.DiagSld, m);
                InviluppoSismicoSezioneVerifica(inv, el, ri, sj, corlin::TV_SLD, o.VerTaglioC8, s.DiagSldSis, m);
            }
            if (v.Rt || v.Rd || v.Rf)
                InviluppoSezioneVerifica(inv, el, ri, sj, corlin::TV_SLE_Rara, s.DiagSleR, m);
            if (v.Ft || v.Fd || v.Ff)
                InviluppoSezioneVerifica(inv, el, ri, sj, corlin::TV_SLE_Frequente, s.DiagSleF, m);
            if (v.Qt || v.Qd || v.Qf)
                InviluppoSezioneVerifica(inv, el, ri, sj, corlin::TV_SLE_QuasiPermanente, s.DiagSleP, m);
            if (c.Mater == MatCA) {
                DiagrammaAzioneSezioneVerifica(calc, o.TipoValido0, s.AzioniCarPerm, 0, 0, o.PosAzione1, sj, ri, m, el);
                DiagrammaAzioneSezioneVerifica(calc, o.TipoValido0, s.AzioniCarAcc, 0, 0, o.PosAzione2, sj, ri, m, el);
                if (o.PosAzione14 > 0)
                    DiagrammaAzioneSezioneVerifica(calc, o.TipoValido0, s.AzioniCarPermNs, 0, 0, o.PosAzione14, sj,
                                                   ri, m, el);
            }
        }
    // The span check reads each combination between its sections on the
    // line through them: the static part's sag there is added to it.
    if (c.Mater == MatCA && o.FrecceInviluppo)
        FrecceMomentoSezVerAste(inv, calc, el, o.TipoBase, m);
}

void PreparaSezVerAsteCampata(const TOpzioniSezioniCampata& o, TVetSezVerAste& m,
                              TElemsAsteVerif& el, TCampata& c, corlin::TPreparaDatiInviluppo& inv,
                              corlin::TDatiCalcoloSEF& calc, corlin::TDatiCalcoloSEF* calcInv)
{
    if (el.Num < 1)
        vantor::LanciaRangeError(el.Num, 1, 10000);
    const int n = ContaSezioni(el);
    const bool togliIn = !o.LuciIntere && FiloAppoggioCampata(c, true) > 0;
    const bool togliFi = !o.LuciIntere && FiloAppoggioCampata(c, false) > 0;
    const auto num = static_cast<std::size_t>(el.Num);
    if (c.AndaturaO == TC_Lineare && c.AndaturaV == TC_Lineare && c.Mater == MatCA) {
        LiberaSezVerAste(m);
        const bool date = !o.AscisseDate.empty();
        m.assign(1, std::vector<TSezVerAste>(date ? o.AscisseDate.size() : static_cast<std::size_t>(n)));
        double L = 0;
        for (std::size_t k = 0; k < num; ++k)
            L += vantor::At(el.Luci, static_cast<long long>(k));
        if (togliIn)
            L -= c.ConIn3D / 2.0;
        if (togliFi)
            L -= c.ConFi3D / 2.0;
        const double passo = L / (n - 1);
        const double x0 = togliIn ? c.ConIn3D / 2.0 : 0.0;
        double x = x0;
        for (std::size_t q = 0; q < m[0].size(); ++q) {
            auto& s = m[0][q];
            if (date)
                x = x0 + std::clamp<double>(o.AscisseDate[q], 0.0, std::max(L, 0.0));
            s.Media = false;
            s.Xtot = static_cast<float>(x);
            // The member holding x; beyond the last one, its far end.
            std::size_t k = 0;
            double r = x;
            while (r > el.Luci[k]) {
                if (k + 1 < num) {
                    r -= el.Luci[k];
                    ++k;
                } else {
                    r = el.Luci[k];
                }
            }
            s.Elem = static_cast<int32_t>(k + 1);
            s.Xrel = static_cast<float>(r);
            x += passo;
        }
        RiempiSezVerAsteCampata(o, m, el, c, inv, calc, calcInv);
        // From here on the span is one element over its clear length.
        el.NodiInp[1] = vantor::At(el.NodiInp, el.Num);
        el.Ridimenziona(1);
        el.Luci[0] = c.Luce - c.ConIn3D / 2 - c.ConFi3D / 2;
    } else if (!o.AscisseDate.empty() && c.Mater == MatCA) {
        // A broken span at the caller's abscissae: each on the member that
        // holds it, one row per member (a member holding none keeps an
        // empty row), abscissae along the whole span from its start node.
        LiberaSezVerAste(m);
        m.assign(num, {});
        double L = 0;
        for (std::size_t k = 0; k < num; ++k)
            L += vantor::At(el.Luci, static_cast<long long>(k));
        const double x0 = togliIn ? c.ConIn3D / 2.0 : 0.0;
        L -= x0 + (togliFi ? c.ConFi3D / 2.0 : 0.0);
        for (const float a : o.AscisseDate) {
            const double x = x0 + std::clamp<double>(a, 0.0, std::max(L, 0.0));
            std::size_t k = 0;
            double r = x;
            while (k + 1 < num && r > el.Luci[k]) {
                r -= el.Luci[k];
                ++k;
            }
            TSezVerAste s;
            s.Media = false;
            s.Xtot = static_cast<float>(x);
            s.Elem = static_cast<int32_t>(k + 1);
            s.Xrel = static_cast<float>(std::min<double>(r, el.Luci[k]));
            m[k].push_back(std::move(s));
        }
        RiempiSezVerAsteCampata(o, m, el, c, inv, calc, calcInv);
    } else {
        m.assign(num, std::vector<TSezVerAste>(static_cast<std::size_t>(n)));
        for (std::size_t k = 0; k < num; ++k) {
            double l = vantor::At(el.Luci, static_cast<long long>(k));
            if (k == 0 && togliIn)
                l -= c.ConIn3D / 2.0;
            if (k + 1 == num && togliFi)
                l -= c.ConFi3D / 2.0;
            const double passo = l / (n - 1);
            double x = k == 0 && togliIn ? c.ConIn3D / 2.0 : 0.0;
            for (auto& s : m[k]) {
                s.Media = false;
                s.Xtot = static_cast<float>(x);
                s.Elem = static_cast<int32_t>(k + 1);
                s.Xrel = static_cast<float>(x);
                x += passo;
            }
        }
        // The steel check reads its forces itself.
        if (c.Mater == MatAcciaio)
            ImpostaFileCalcoloCampata(true, c, o.PremAutoportante, o.Valutazione, calc, calcInv);
        else
            RiempiSezVerAsteCampata(o, m, el, c, inv, calc, calcInv);
    }
    c.SpostaSollI = false;
    c.SpostaSollF = false;
}

void ImpostaOpzioniPGA(TOpzioniSezioniCampata& o, const corlin::TPGA_PreferenzeCalcolo& p)
{
    o.PgaElastico = p.TaglioEsistentiQ15 != 0 || p.TaglioRinforzatiQ15 != 0;
    o.PgaPermanenti = p.CarichiGravitaPGA;
}

} // namespace checkdata
