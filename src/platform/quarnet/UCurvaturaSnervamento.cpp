/*
 * Finds the strain plane at which a reinforced concrete section first yields under a given axial
 * force, either by its lowest bar reaching the yield strain or by its compressed edge reaching a
 * strain limit, and returns the moments of that plane. VS_FCR_PrimoSnervamento checks the input,
 * turns the section so that the compressed edge is on top and calls PianoPrimoSnervamento, which
 * searches a one-parameter family of planes, integrating each with RisultantiPianoSezione. The
 * rectangle functions build a small section and use the same route, except the ultimate moment,
 * which goes to VerSez_FlexCompRetta_B. Strains and axial forces are positive in compression.
 */
#include "platform/quarnet/UCurvaturaSnervamento.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quarnet {

namespace {

constexpr double InfinitoSnervamento = std::numeric_limits<double>::infinity();

// Checks shared by the entry points taking a whole section.
int ControllaPrimoSnervamento(double NEd, double MEd, double epsBordoMax, const TMaterialiSLU& m,
                              const TSezioneNew& sez)
{
    // The first check that fails decides the code returned; the later ones run only while the
    // outcome is still good.
    int esito = ControllaMateriali(m.fcd, m.eps_c2, m.eps_cu, m.fyd, m.Es, m.eps_ud, m.k);
    if (esito == EsitoSezioneOk && (!std::isfinite(NEd) || !std::isfinite(MEd) || !std::isfinite(epsBordoMax)))
        esito = EsitoSezioneValoreNonNumerico;
    if (esito == EsitoSezioneOk)
        esito = ControllaSezione(sez);
    // Without bars nothing yields: there is no yield plane to find.
    if (esito == EsitoSezioneOk && (sez.Ferri.empty() || !(epsBordoMax > 0)))
        esito = EsitoSezioneEquilibrioNonTrovato;
    return esito;
}

} // namespace

void RisultantiPianoSezione(const TSezioneLavoro& L, double epsTop, double curvatura, const TMaterialiSLU& m,
                            TStatoPianoSezione& s)
{
    const TEstremiSezione e = EstremiSezione(L);
    TLeggeCLS l;
    l.ParabRett = m.ParabRett;
    l.fcd = m.fcd;
    l.eps_c2 = m.eps_c2;
    l.eps_cu = m.eps_cu;
    l.P10 = m.P10;
    l.n = m.n > 0 ? m.n : EsponenteParabolaCLS(m.eps_c2);
    // Strain at y = 0, so that a + curvature * y gives epsTop at the top edge. With epsTop =
    // 0.002, a curvature of 1e-5 and yTop = 250, a is -0.0005 and a bar at y = -200 has -0.0025.
    const double a = epsTop - curvatura * e.yTop;
    IntegraCLS(L, a, curvatura, -InfinitoSnervamento, l, s.N, s.M, s.M2);
    s.Curvatura = curvatura;
    s.EpsBordo = epsTop;
    s.EpsFerro = InfinitoSnervamento;
    for (const auto& f : L.ferriTotR) {
        // The strain follows the turned coordinate yR, while the lever arms below are Y and X.
        // Compression at a positive Y therefore gives a negative M.
        const double eps = a + curvatura * (f.yR - L.deltaYcor);
        const double F = TensioneAcciaio(eps, m.fyd, m.Es, m.eps_ud, m.k) * f.Area;
        s.N += F;
        s.M -= F * f.Y;
        s.M2 -= F * f.X;
        s.EpsFerro = std::min(s.EpsFerro, eps);
    }
    // Replaces the infinity from which the minimum started.
    if (L.ferriTotR.empty())
        s.EpsFerro = 0;
}

void PianoPrimoSnervamento(const TSezioneLavoro& L, double NEd, double epsBordoMax, const TMaterialiSLU& m,
                           TStatoPianoSezione& s)
{
    s = {};
    const TEstremiSezione e = EstremiSezione(L);
    const double h = e.yTop - e.yBot;
    double d = e.yTop - e.yBarBot;
    // Bars only at the compressed edge: the opposite edge is the pivot.
    if (!(d > 1e-3 * h))
        d = h;
    // d divides the curvature below, hence the fallback to h for a zero, tiny or negative
    // distance.
    const double eyd = m.fyd / m.Es, ec = epsBordoMax;
    // One parameter over the planes, N growing with it: t in [0, 1] the
    // lowest bar at −εyd and the edge from −εyd to its limit; t in [1, 2]
    // the edge at its limit and the lowest bar from −εyd to the same strain
    // (uniform at t = 2).
    auto piano = [&](double t, double& epsTop, double& kappa) {
        // With εyd = ec = 0.002 and d = 500 the curvature is 0 at t = 0, 4e-6 at 0.5, 8e-6 at 1,
        // 4e-6 at 1.5 and 0 at 2; both branches give the same plane at t = 1.
        if (t <= 1.0) {
            epsTop = -eyd + t * (ec + eyd);
            kappa = (epsTop + eyd) / d;
        } else {
            const double epsB = -eyd + std::min(t - 1.0, 1.0) * (ec + eyd);
            epsTop = ec;
            kappa = (ec - epsB) / d;
        }
    };
    auto valuta = [&](double t) {
        double epsTop = 0, kappa = 0;
        piano(t, epsTop, kappa);
        // Each trial overwrites s, so s describes the plane tried last.
        s = {};
        RisultantiPianoSezione(L, epsTop, kappa, m, s);
        s.BarraSnervata = t <= 1.0;
        return s.N - NEd;
    };
    const double f0 = valuta(0.0);
    // Must be read before the next trial replaces s.
    const double Nmin = s.N;
    if (f0 >= 0) {
        // NEd is at or below the least force of the family: it is accepted only within the
        // tolerance, about 1 N for 1000 kN, and s keeps the end plane.
        s.PortaN = f0 <= 1e-6 * std::fabs(Nmin) + 1e-3;
        return;
    }
    const double f2 = valuta(2.0);
    const double Nmax = s.N;
    if (f2 <= 0) {
        s.PortaN = f2 >= -(1e-6 * std::fabs(Nmax) + 1e-3);
        return;
    }
    // The two returns above guarantee f0 < 0 < f2, the bracket the search starts from.
    const double t = RadiceMonotona(valuta, 0.0, f0, 2.0, f2, std::max(1e-3, 1e-9 * (Nmax - Nmin)));
    // Evaluated once more so that s belongs to the root, whichever trial came last.
    valuta(t);
    s.PortaN = true;
}

void VS_FCR_PrimoSnervamento(double NEd, double MEd, double epsBordoMax, const TMaterialiSLU& m,
                             const TSezioneNew& sez, TRisultatoFlessione& r)
{
    r = {};
    const int esito = ControllaPrimoSnervamento(NEd, MEd, epsBordoMax, m, sez);
    if (esito != EsitoSezioneOk) {
        r.Esito = esito;
        return;
    }
    TSezioneLavoro L;
    CaricaSezioneLavoro(sez, {}, false, L);
    // Only the sign of MEd matters here: a positive one turns the section by half a turn, zero
    // counts as negative.
    RuotaSezioneLavoro(L, MEd > 0 ? std::numbers::pi : 0.0);
    TStatoPianoSezione s;
    PianoPrimoSnervamento(L, NEd, epsBordoMax, m, s);
    if (!s.PortaN) {
        r.Esito = EsitoSezioneEquilibrioNonTrovato;
        // On failure this is the force of the end plane reached, the limit that NEd exceeds.
        r.NRd = s.N;
        return;
    }
    const TEstremiSezione e = EstremiSezione(L);
    r.NRd = s.N;
    r.MRd = s.M;
    r.MRd2 = s.M2;
    r.h = e.yTop - e.yBot;
    r.d = e.yTop - e.yBarBot;
    if (!(r.d > 1e-3 * r.h))
        r.d = r.h;
    // Strains go out in per mille, the steel's with tension positive: -0.002 becomes 2.0.
    r.EpsC = s.EpsBordo * 1000.0;
    r.EpsS = -s.EpsFerro * 1000.0;
    // An edge strain of 0.002 with a curvature of 8e-6 gives x = 250; a nearly uniform plane gets
    // 100000 instead of a division by almost zero.
    r.x = s.Curvatura > 1e-15 ? s.EpsBordo / s.Curvatura : 100000.0;
    // With the bar at yield, the edge's sign separates 1 from 2. With the edge at its limit, x
    // decides: for d = 450 and h = 500, 250 gives 4, 480 gives 5 and 100000 gives 6.
    if (s.BarraSnervata)
        r.Campo = s.EpsBordo < 0 ? 1 : 2;
    else if (r.x < r.d)
        r.Campo = 4;
    else if (r.x < r.h)
        r.Campo = 5;
    else
        r.Campo = 6;
}

void VS_FCR_Fiy(double NEd, double MEd, double eps_c2, double eps_cu, double Es, double eps_su, double fc,
                double fy, double k, const TSezioneNew& sez, TRisultatoFlessione& r)
{
    TMaterialiSLU m;
    m.fcd = fc;
    m.eps_c2 = eps_c2;
    m.eps_cu = eps_cu;
    m.fyd = fy;
    m.Es = Es;
    m.eps_ud = eps_su;
    m.k = k;
    // The edge limit is eps_c2, not eps_cu; material fields not set above keep their defaults.
    VS_FCR_PrimoSnervamento(NEd, MEd, eps_c2, m, sez, r);
}

namespace {

// A b × h rectangle, its compressed edge at y = +h/2 (a negative moment
// compresses it), As at the depth d and As2 at d2 from that edge, each
// layer one bar of its area on the axis.
TSezioneNew RettangoloDueStrati(double b, double h, double As, double d, double As2, double d2)
{
    TSezioneNew s;
    TPoligonoSezione p;
    const float x = static_cast<float>(b / 2), y = static_cast<float>(h / 2);
    p.Vertici = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    s.Poligoni.push_back(p);
    auto strato = [&](double A, double prof) {
        TFerroSezione f;
        f.X = 0.0f;
        // From depth to ordinate: h = 500 and a depth of 450 give -200.
        f.Y = static_cast<float>(h / 2 - prof);
        // Diameter of the circle of area A, times ten: with A in cm² it comes out in mm, 3.1416
        // giving 20.
        f.Diam = static_cast<float>(20.0 * std::sqrt(A / std::numbers::pi));
        s.Ferri.push_back(f);
    };
    strato(As, d);
    // A second layer without area or outside the depth is left out, not treated as an error.
    if (As2 > 0 && d2 >= 0 && d2 <= h)
        strato(As2, d2);
    return s;
}

bool RettangoloDueStratiValido(double b, double h, double As, double d)
{
    return As > 0 && b > 0 && h > 0 && d > 0 && d <= h;
}

} // namespace

double MomentoPrimoSnervamentoRettangolo(double b, double h, double As, double d, double As2, double d2,
                                         double NEd, double epsBordoMax, const TMaterialiSLU& m)
{
    if (!RettangoloDueStratiValido(b, h, As, d))
        return 0.0;
    TRisultatoFlessione r;
    // The moment of -1 only sets the direction, compressing the edge from which d and d2 are
    // measured.
    VS_FCR_PrimoSnervamento(NEd, -1.0, epsBordoMax, m, RettangoloDueStrati(b, h, As, d, As2, d2), r);
    return r.Esito == EsitoSezioneOk ? std::fabs(r.MRd) : 0.0;
}

double MomentoUltimoRettangolo(double b, double h, double As, double d, double As2, double d2, double NEd,
                               const TMaterialiSLU& m, double* x)
{
    // Cleared first, so each early return leaves zero in x.
    if (x)
        *x = 0.0;
    if (!RettangoloDueStratiValido(b, h, As, d))
        return 0.0;
    TRisultatoFlessione r;
    VerSez_FlexCompRetta_B(NEd, -1.0, m.eps_c2, m.eps_cu, m.Es, m.eps_ud, m.fcd, m.fyd, m.k,
                           RettangoloDueStrati(b, h, As, d, As2, d2), 1.0, false, r);
    if (r.Esito != EsitoSezioneOk)
        return 0.0;
    if (x)
        *x = r.x;
    return std::fabs(r.MRd);
}

} // namespace quarnet
