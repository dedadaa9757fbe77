#include "platform/corlin/Pga_duttili.h"

#include <cmath>
#include <memory>

#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Controlli.h"

namespace corlin {

namespace {
double LuceTaglio(double M, double V, double L)
{
    return V != 0 ? std::abs(M / V) : L;
}
} // namespace

TPGA_DatiVerElDuttili DatiDuttiliCondizione(TDatiCalcoloSEF& calc, int asta, int condizione, TTipoVerifica tipo,
                                            int piano)
{
    if (piano != DuttiliPianoXY && piano != DuttiliPianoXZ)
        vantor::LanciaRangeError(piano, DuttiliPianoXY, DuttiliPianoXZ);
    const TSefInput* in = calc.GetPSefInput();
    if (in == nullptr || asta < 1 || asta >= static_cast<int>(in->Aste.size()))
        vantor::LanciaRangeError(asta, 1, in == nullptr ? 0 : static_cast<long long>(in->Aste.size()) - 1);
    const TSefAsta& a = in->Aste[static_cast<std::size_t>(asta)];
    const fem::Geometria g = fem::GeometriaAsta(*in, a);
    const auto locale = [&](int nodo, int da) {
        const TSefVal6 u = calc.GetCinNodo(nodo, condizione, tipo);
        return (g.R * Eigen::Vector3d(u[static_cast<std::size_t>(da)], u[static_cast<std::size_t>(da) + 1],
                                      u[static_cast<std::size_t>(da) + 2]))
            .eval();
    };
    const Eigen::Vector3d ui = locale(a.NodoI, 0), uj = locale(a.NodoJ, 0);
    const Eigen::Vector3d ri = locale(a.NodoI, 3), rj = locale(a.NodoJ, 3);
    TPGA_DatiVerElDuttili d;
    // Slopes: dv/dx = rz in the x-y plane, dw/dx = -ry in the x-z plane.
    double corda = 0, ti = 0, tj = 0;
    std::size_t posM = 7, posV = 8;
    if (piano == DuttiliPianoXY) {
        corda = (uj.y() - ui.y()) / g.L;
        ti = ri.z(), tj = rj.z();
    } else {
        corda = (uj.z() - ui.z()) / g.L;
        ti = -ri.y(), tj = -rj.y();
        posM = 5, posV = 6;
    }
    d.ThetaIni = ti - corda;
    d.ThetaFin = tj - corda;
    const std::vector<double> pos{0.0, g.L};
    const TSollConciAsta f = calc.GetDiagAsta(asta, condizione, tipo, 0, &pos, 1.0);
    d.MIni = f[0][posM], d.VIni = f[0][posV];
    d.MFin = f[1][posM], d.VFin = f[1][posV];
    d.N = f[0][3];
    d.LvIni = LuceTaglio(d.MIni, d.VIni, g.L);
    d.LvFin = LuceTaglio(d.MFin, d.VFin, g.L);
    return d;
}

TPGA_VetDatiVerElDuttili GetDatiVerElDuttiliAsta(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int asta,
                                                 TTipoVerifica tipo, int piano)
{
    const int n = inv.getDatiInviluppi(tipo);
    TPGA_VetDatiVerElDuttili l(static_cast<std::size_t>(std::max(n, 0) + 1));
    const TSefInput* in = calc.GetPSefInput();
    if (in == nullptr || asta < 1 || asta >= static_cast<int>(in->Aste.size()))
        vantor::LanciaRangeError(asta, 1, in == nullptr ? 0 : static_cast<long long>(in->Aste.size()) - 1);
    const double L = fem::GeometriaAsta(*in, in->Aste[static_cast<std::size_t>(asta)]).L;
    auto d = std::make_unique<TDatiInviluppo>();
    for (int c = 1; c <= n; ++c) {
        inv.getDatiInviluppoCombSingola(tipo, c, *d);
        TPGA_DatiVerElDuttili s;
        for (std::size_t r = 1; r < d->PosAzioni.size() && r < static_cast<std::size_t>(MaxAzioniSef); ++r) {
            const int cond = d->PosAzioni[r];
            const double k = cond < 1 ? 0.0 : d->C(4, static_cast<int>(r), 0);
            if (k == 0)
                continue;
            const auto v = DatiDuttiliCondizione(calc, asta, cond, tipo, piano);
            s.ThetaIni += k * v.ThetaIni, s.ThetaFin += k * v.ThetaFin;
            s.MIni += k * v.MIni, s.VIni += k * v.VIni, s.MFin += k * v.MFin, s.VFin += k * v.VFin;
            s.N += k * v.N;
        }
        s.LvIni = LuceTaglio(s.MIni, s.VIni, L);
        s.LvFin = LuceTaglio(s.MFin, s.VFin, L);
        l[static_cast<std::size_t>(c)] = s;
    }
    return l;
}

TSefVal6 GetCombCinNodo(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int comb, int nodo, TTipoVerifica tipo,
                        int gruppo)
{
    const TSefInput* in = calc.GetPSefInput();
    if (in == nullptr || nodo < 1 || nodo > in->NumNodi)
        vantor::LanciaRangeError(nodo, 1, in == nullptr ? 0 : in->NumNodi);
    auto d = std::make_unique<TDatiInviluppo>();
    inv.getDatiInviluppoCombSingola(tipo, comb, *d);
    TSefVal6 r{};
    for (std::size_t k = 1; k < d->PosAzioni.size() && k < static_cast<std::size_t>(MaxAzioniSef); ++k) {
        const int cond = d->PosAzioni[k];
        if (cond < 1)
            continue;
        const double c = d->C(gruppo, static_cast<int>(k), 0);
        if (c == 0)
            continue;
        if (cond > in->NumAzioni())
            vantor::LanciaRangeError(cond, 1, in->NumAzioni());
        const TSefVal6 v = calc.GetCinNodo(nodo, cond, tipo);
        for (std::size_t i = 0; i < 6; ++i)
            r[i] += c * v[i];
    }
    return r;
}

} // namespace corlin
