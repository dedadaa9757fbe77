#include "platform/quarnet/UCurvaturaSnervamento.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quarnet {

namespace {

struct TStatoSnervamento {
    double N = 0.0, M = 0.0, M2 = 0.0;
    double epsT = 0.0, kappa = 0.0, epsB = 0.0;
};

// Resultants of the plane eps(y) = epsT − kappa·(yTop − y) over the turned section.
void RisultantiSnervamento(const TSezioneLavoro& L, double yTop, double epsT, double kappa, const TLeggeCLS& cls,
                           double fy, double Es, double epsSu, double k, double yBarBot, TStatoSnervamento& s)
{
    const double a = epsT - kappa * yTop;
    IntegraCLS(L, a, kappa, -std::numeric_limits<double>::infinity(), cls, s.N, s.M, s.M2);
    s.epsT = epsT;
    s.kappa = kappa;
    for (const auto& f : L.ferriTotR) {
        const double eps = a + kappa * (f.yR - L.deltaYcor);
        const double F = TensioneAcciaio(eps, fy, Es, epsSu, k) * f.Area;
        s.N += F;
        s.M -= F * f.Y;
        s.M2 -= F * f.X;
    }
    s.epsB = a + kappa * yBarBot;
}

} // namespace

void VS_FCR_Fiy(double NEd, double MEd, double eps_c2, double eps_cu, double Es, double eps_su, double fc,
                double fy, double k, const TSezioneNew& sez, TRisultatoFlessione& r)
{
    r = {};
    int esito = ControllaMateriali(fc, eps_c2, eps_cu, fy, Es, eps_su, k);
    if (esito == EsitoSezioneOk && (!std::isfinite(NEd) || !std::isfinite(MEd)))
        esito = EsitoSezioneValoreNonNumerico;
    if (esito == EsitoSezioneOk)
        esito = ControllaSezione(sez);
    // Without bars nothing yields: there is no yield plane to find.
    if (esito == EsitoSezioneOk && sez.Ferri.empty())
        esito = EsitoSezioneEquilibrioNonTrovato;
    if (esito != EsitoSezioneOk) {
        r.Esito = esito;
        return;
    }
    TSezioneLavoro L;
    CaricaSezioneLavoro(sez, {}, false, L);
    RuotaSezioneLavoro(L, MEd > 0 ? std::numbers::pi : 0.0);
    double yTop = -std::numeric_limits<double>::infinity(), yBot = std::numeric_limits<double>::infinity();
    for (const auto& p : L.sezioniR)
        for (const auto& v : p.V) {
            yTop = std::max(yTop, v.Y - L.deltaYcor);
            yBot = std::min(yBot, v.Y - L.deltaYcor);
        }
    double yBarBot = std::numeric_limits<double>::infinity();
    for (const auto& f : L.ferriTotR)
        yBarBot = std::min(yBarBot, f.yR - L.deltaYcor);
    const double h = yTop - yBot;
    double d = yTop - yBarBot;
    // Bars only at the compressed edge: the lowest of them is the pivot all the same.
    if (!(d > 1e-3 * h))
        d = 1e-3 * h;
    const double epsY = fy / Es;
    TLeggeCLS cls;
    cls.ParabRett = true;
    cls.fcd = fc;
    cls.eps_c2 = eps_c2;
    cls.eps_cu = eps_cu;
    cls.n = EsponenteParabolaCLS(eps_c2);
    // One parameter over the yield planes, N growing with it: t in [0, 1]
    // the lowest bar at −εyd and the edge from −εyd to εc2; t in [1, 2] the
    // edge at εc2 and the lowest bar from −εyd to εc2 (uniform at t = 2).
    auto piano = [&](double t, double& epsT, double& kappa) {
        if (t <= 1.0) {
            epsT = -epsY + t * (eps_c2 + epsY);
            kappa = (epsT + epsY) / d;
        } else {
            const double epsB = -epsY + std::min(t - 1.0, 1.0) * (eps_c2 + epsY);
            epsT = eps_c2;
            kappa = (eps_c2 - epsB) / d;
        }
    };
    TStatoSnervamento s;
    auto valuta = [&](double t) {
        double epsT = 0, kappa = 0;
        piano(t, epsT, kappa);
        RisultantiSnervamento(L, yTop, epsT, kappa, cls, fy, Es, eps_su, k, yBarBot, s);
        return s.N - NEd;
    };
    const double fa = valuta(0.0);
    const double Nmin = s.N;
    const double fb = valuta(2.0);
    const double Nmax = s.N;
    const double tol = std::max(1e-3, 1e-9 * (Nmax - Nmin));
    double t = 0.0;
    if (std::fabs(fa) <= tol) {
        valuta(0.0);
    } else if (std::fabs(fb) <= tol) {
        t = 2.0;
    } else if (fa > 0 || fb < 0) {
        r.Esito = EsitoSezioneEquilibrioNonTrovato;
        r.NRd = NEd < Nmin ? Nmin : Nmax;
        return;
    } else {
        t = RadiceMonotona(valuta, 0.0, fa, 2.0, fb, tol);
    }
    // s holds the state at t, the last one evaluated.
    r.NRd = s.N;
    r.MRd = s.M;
    r.MRd2 = s.M2;
    r.d = d;
    r.h = h;
    r.EpsC = s.epsT * 1000.0;
    r.EpsS = -s.epsB * 1000.0;
    r.x = s.kappa > 1e-15 ? s.epsT / s.kappa : 100000.0;
    if (t < 1.0)
        r.Campo = s.epsT < 0 ? 1 : 2;
    else if (r.x < d)
        r.Campo = 4;
    else if (r.x < h)
        r.Campo = 5;
    else
        r.Campo = 6;
}

} // namespace quarnet
