#include "checks/existing/URotazioniCorda.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/sections/UArmatureComuni.h"
#include "platform/quarnet/UCurvaturaSnervamento.h"
#include "platform/quarnet/Ucalcoloslu2.h"

namespace checks {

namespace {

constexpr double EsCorda = 2.1e6;   // daN/cm², the bars of the curvature analysis
constexpr double TollNCorda = 1.0;  // daN: equilibrium of the searches
constexpr int IterMaxCorda = 200;   // bisections: far below the 1e-12 width

double AreaBarraCorda(double diamMm) { return std::numbers::pi * (diamMm / 20) * (diamMm / 20); }

// Bars: strain proportional to the distance from the neutral axis, scaled
// so that the fibre at distance `dist` has `epsRif`; tension below it.
void SommaBarreCorda(const TSezioneCorda& s, double yNA, double dist, double epsRif, double fy, double& N,
                     double& M)
{
    for (const auto& f : s.Barre) {
        const double y = f.Y;
        const double eps = dist != 0 ? std::abs(y - yNA) * epsRif / dist : 0.0;
        double F = TensioneAcciaioCorda(eps, fy) * AreaBarraCorda(f.Diam);
        if (y < yNA)
            F = -F;
        N += F;
        M += F * y;
    }
}

// Parabolic concrete in n layers over depth x from the compressed edge, the
// edge at epsEdge.
// Width of a circle of radius R at the height y from its centre.
double LarghezzaCerchioCorda(double R, double y) { return 2 * std::sqrt(std::max(0.0, R * R - y * y)); }

// Concrete of a circle of radius R compressed over the depth x from its top
// (capped at the diameter): `eps(t)` the strain at the depth t. The width
// varies along the depth as a square root at the edge, so the layers are
// four times those of a rectangle.
template <class Deformazione>
void SommaStratiCerchioCorda(double R, double x, double fc, int n, Deformazione eps, double& N, double& M)
{
    const double prof = std::min(x, 2 * R);
    const int strati = 4 * std::max(1, n);
    const double delta = prof / strati;
    for (int i = 0; i < strati; ++i) {
        const double t = (i + 0.5) * delta;
        const double y = R - t;
        const double F = delta * LarghezzaCerchioCorda(R, y) * TensioneCalcestruzzoCorda(eps(t), fc);
        N += F;
        M += F * y;
    }
}

void SommaStratiCorda(const TSezioneCorda& s, double x, double epsEdge, double fc, int n, double& N, double& M)
{
    if (s.Raggio > 0) {
        SommaStratiCerchioCorda(s.Raggio, x, fc, n, [&](double t) { return (x - t) * epsEdge / x; }, N, M);
        return;
    }
    const double delta = x / n;
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) * delta;
        const double eps = (x - t) * epsEdge / x;
        const double F = delta * s.b * TensioneCalcestruzzoCorda(eps, fc);
        N += F;
        M += F * (s.h / 2 - t);
    }
}

// Bisection on φ between lo and hi for the target N; `crescente`: N grows
// with φ. Out of the bracket: not converged, the nearer end's state.
template <class Valuta>
TCurvaturaCorda BisezioneCurvaturaCorda(double lo, double hi, double Nt, bool crescente, Valuta valuta)
{
    TCurvaturaCorda r;
    TStatoSezioneCorda sLo = valuta(lo), sHi = valuta(hi);
    auto sotto = [&](double a, double b) { return crescente ? a < b : a > b; };
    if (std::abs(Nt - sLo.N) < TollNCorda) {
        r.Stato = sLo;
        r.Convergenza = true;
        return r;
    }
    if (std::abs(Nt - sHi.N) < TollNCorda) {
        r.Stato = sHi;
        r.Convergenza = true;
        return r;
    }
    if (sotto(Nt, sLo.N)) {
        r.Stato = sLo;
        return r;
    }
    if (sotto(sHi.N, Nt)) {
        r.Stato = sHi;
        return r;
    }
    for (int it = 0; it < IterMaxCorda; ++it) {
        const double mid = 0.5 * (lo + hi);
        const TStatoSezioneCorda sMid = valuta(mid);
        r.Stato = sMid;
        if (std::abs(sMid.N - Nt) <= TollNCorda) {
            r.Convergenza = true;
            return r;
        }
        if (std::abs(hi - lo) < 1e-12)
            return r;
        if (sotto(sMid.N, Nt))
            lo = mid;
        else
            hi = mid;
    }
    return r;
}

} // namespace

quarnet::TvetFerri CopiaBarreSezione(const quarnet::TSezioneNew& sez, double M)
{
    quarnet::TvetFerri b(sez.Ferri.begin(), sez.Ferri.begin() + std::min<std::ptrdiff_t>(sez.NumFerri(), 1501));
    if (M > 0 || std::isnan(M))
        for (auto& f : b)
            f.Y = -f.Y;
    return b;
}

double AltezzaUtileBarre(const quarnet::TvetFerri& barre, double H)
{
    if (barre.empty())
        return H;
    double yMin = barre.front().Y;
    for (const auto& f : barre)
        yMin = std::min<double>(yMin, f.Y);
    return H - (H / 2 - std::abs(yMin));
}

double DiametroMedioBarre(const quarnet::TvetFerri& barre)
{
    if (barre.empty())
        return 0;
    double s = 0;
    for (const auto& f : barre)
        s += f.DiamNom;
    return s / double(barre.size());
}

void AreeArmatureTeseCompresse(const quarnet::TvetFerri& barre, double M, double& AsCompressa, double& AsTesa)
{
    AsCompressa = AsTesa = 0;
    if (barre.empty())
        return;
    double yMax = barre.front().Y, yMin = barre.front().Y;
    for (const auto& f : barre) {
        yMax = std::max<double>(yMax, f.Y);
        yMin = std::min<double>(yMin, f.Y);
    }
    double alto = 0, basso = 0;
    for (const auto& f : barre) {
        const double a = AreaBarraCorda(f.DiamNom);
        if (f.Y > yMax - 2)
            alto += a;
        if (f.Y < yMin + 2)
            basso += a;
    }
    if (M > 0 || std::isnan(M)) {
        AsTesa = alto;
        AsCompressa = basso;
    } else {
        AsTesa = basso;
        AsCompressa = alto;
    }
}

double PreparaBarreSezione(const quarnet::TSezioneNew& sez, quarnet::TvetFerri& barre, double M, double H)
{
    barre = CopiaBarreSezione(sez, M);
    return AltezzaUtileBarre(barre, H);
}

vantor::TPointS RuotaPuntoSezione(const vantor::TPointS& p, double seno, double coseno)
{
    return {static_cast<float>(p.X * coseno + p.Y * seno), static_cast<float>(-p.X * seno + p.Y * coseno)};
}

quarnet::TvetFerri RuotaTraslaBarre(const quarnet::TSezioneNew& sez, double x0, double y0, double angolo)
{
    const double s = std::sin(angolo), c = std::cos(angolo);
    quarnet::TvetFerri r = sez.Ferri;
    for (auto& f : r) {
        const vantor::TPointS q = RuotaPuntoSezione({f.X, f.Y}, s, c);
        f.X = static_cast<float>(q.X - x0);
        f.Y = static_cast<float>(q.Y - y0);
    }
    return r;
}

double CurvaturaDaDeformazioni(int regione, double x, double d, double epsC, double epsS)
{
    if (regione == 1)
        return std::abs(x) + d != 0 ? (epsS / 1000) / (std::abs(x) + d) : 0.0;
    if (regione >= 2 && regione <= 5) {
        if (x > 0)
            return (epsC / 1000) / x;
        return d - x != 0 ? (epsS / 1000) / (d - x) : 0.0;
    }
    if (regione == 6)
        return x != 0 ? (epsC / 1000) / x : 0.0;
    return 0.0;
}

double CurvaturaDaRisultatoSezione(int regione, double x, double d, double epsC, double epsS)
{
    if (regione == 1)
        return std::abs(x) + d != 0 ? (epsS / 1000) / (std::abs(x) + d) : 0.0;
    if (regione >= 2 && regione <= 6)
        return x != 0 ? (epsC / 1000) / x : 0.0;
    return 0.0;
}

double TensioneAcciaioCorda(double eps, double fy)
{
    const double epsY = fy / EsCorda;
    if (eps < epsY)
        return EsCorda * eps;
    return eps > 0 ? fy : (eps < 0 ? -fy : 0.0);
}

double TensioneCalcestruzzoCorda(double eps, double fc)
{
    if (eps >= 0.002)
        return fc;
    return 1000 * fc * eps * (1 - 250 * eps);
}

TStatoSezioneCorda StatoSezioneSnervamentoElastico(const TSezioneCorda& s, double phi, double epsS, double fy,
                                                   double Ec)
{
    TStatoSezioneCorda st;
    st.Phi = phi;
    const double X = phi != 0 ? epsS / phi : 22 * s.h;
    st.x = s.d - X;
    if (s.d > X && s.Raggio > 0) {
        st.Eps = epsS * st.x / X;
        // Linear concrete on the circle: the stress grows with the depth
        // without the parabola's cap.
        const double R = s.Raggio, prof = std::min(st.x, 2 * R), eps0 = st.Eps, x = st.x;
        const int strati = 200;
        const double delta = prof / strati;
        for (int i = 0; i < strati; ++i) {
            const double t = (i + 0.5) * delta;
            const double F = delta * LarghezzaCerchioCorda(R, R - t) * Ec * eps0 * (x - t) / x;
            st.N += F;
            st.M += F * (R - t);
        }
    } else if (s.d > X) {
        st.Eps = epsS * st.x / X;
        const double Nc = 0.5 * st.Eps * Ec * s.b * st.x;
        st.N += Nc;
        st.M += Nc * (s.h / 2 - st.x / 3);
    }
    SommaBarreCorda(s, s.h / 2 - st.x, X, epsS, fy, st.N, st.M);
    return st;
}

TStatoSezioneCorda StatoSezioneSnervamentoParabola(const TSezioneCorda& s, double phi, double epsS, double fy,
                                                   double fc, int n)
{
    TStatoSezioneCorda st;
    st.Phi = phi;
    const double X = phi != 0 ? epsS / phi : 22 * s.h;
    st.x = s.d - X;
    if (s.d > X) {
        st.Eps = epsS * st.x / X;
        SommaStratiCorda(s, st.x, st.Eps, fc, std::max(1, n), st.N, st.M);
    }
    SommaBarreCorda(s, s.h / 2 - st.x, X, epsS, fy, st.N, st.M);
    return st;
}

TStatoSezioneCorda StatoSezioneUltimoCalcestruzzo(const TSezioneCorda& s, double phi, double epsCu, double fy,
                                                  double fc, int n)
{
    TStatoSezioneCorda st;
    st.Phi = phi;
    const double ecu = std::abs(epsCu);
    st.x = phi != 0 ? std::abs(epsCu / phi) : -22 * s.h;
    if (st.x > 0) {
        st.Eps = (s.d - st.x) * ecu / st.x;
        SommaStratiCorda(s, st.x, ecu, fc, std::max(1, n), st.N, st.M);
    }
    SommaBarreCorda(s, s.h / 2 - st.x, std::abs(st.x), ecu, fy, st.N, st.M);
    return st;
}

TCurvaturaCorda CurvaturaSnervamentoElastica(const TSezioneCorda& s, double epsCLim, double epsSRif, double fc,
                                             double Ec, double fy, double Nt)
{
    (void)fc;
    if (!(s.d > 0))
        return {};
    double lo = epsSRif / s.d, hi = (epsSRif - epsCLim) / s.d;
    if (epsCLim > 0)
        std::swap(lo, hi);
    return BisezioneCurvaturaCorda(lo, hi, Nt, true,
                                   [&](double p) { return StatoSezioneSnervamentoElastico(s, p, epsSRif, fy, Ec); });
}

TCurvaturaCorda CurvaturaSnervamentoParabola(const TSezioneCorda& s, double epsCLim, double epsSRif, double fc,
                                             double fy, double Nt)
{
    if (!(s.d > 0))
        return {};
    double lo = epsSRif / s.d, hi = (epsSRif - epsCLim) / s.d;
    if (epsCLim > 0)
        std::swap(lo, hi);
    return BisezioneCurvaturaCorda(lo, hi, Nt, true,
                                   [&](double p) { return StatoSezioneSnervamentoParabola(s, p, epsSRif, fy, fc); });
}

TCurvaturaCorda CurvaturaUltimaCalcestruzzo(const TSezioneCorda& s, double epsCu, double epsSMax, double fc,
                                            double fy, double Nt)
{
    if (!(s.d > 0))
        return {};
    const double ecu = std::abs(epsCu);
    return BisezioneCurvaturaCorda(ecu / s.d, (ecu + epsSMax) / s.d, Nt, false,
                                   [&](double p) { return StatoSezioneUltimoCalcestruzzo(s, p, epsCu, fy, fc); });
}

TCurvatureUltime CurvaturaUltimaSezione(const TSezioneCorda& s, double fc, double fy, double Nt)
{
    TCurvatureUltime u;
    const TCurvaturaCorda c = CurvaturaUltimaCalcestruzzo(s, -0.0035, 0.01, fc, fy, Nt);
    u.ConvCls = c.Convergenza;
    u.PhiCls = c.Convergenza ? c.Stato.Phi : 0.0;
    TCurvaturaCorda a = CurvaturaSnervamentoParabola(s, -0.0035, 0.04, fc, fy, Nt);
    if (!a.Convergenza)
        a = CurvaturaSnervamentoParabola(s, -0.0035, 0.01, fc, fy, Nt);
    u.ConvAcciaio = a.Convergenza;
    u.PhiAcciaio = a.Convergenza ? a.Stato.Phi : 0.0;
    return u;
}

namespace {

template <class F>
TStatiSezioneCorda StatiSezioneCorda(const std::array<double, 3>& phi, const std::array<bool, 3>& calcola, F&& stato)
{
    TStatiSezioneCorda r{};
    for (std::size_t i = 0; i < 3; ++i)
        if (calcola[i])
            r[i] = stato(phi[i]);
    return r;
}

} // namespace

TStatiSezioneCorda StatiSezioneSnervamentoElastico(const TSezioneCorda& s, double epsS, double fy, double Ec,
                                                   const std::array<double, 3>& phi,
                                                   const std::array<bool, 3>& calcola)
{
    return StatiSezioneCorda(phi, calcola,
                             [&](double p) { return StatoSezioneSnervamentoElastico(s, p, epsS, fy, Ec); });
}

TStatiSezioneCorda StatiSezioneSnervamentoParabola(const TSezioneCorda& s, double epsS, double fy, double fc,
                                                   const std::array<double, 3>& phi,
                                                   const std::array<bool, 3>& calcola)
{
    return StatiSezioneCorda(phi, calcola,
                             [&](double p) { return StatoSezioneSnervamentoParabola(s, p, epsS, fy, fc); });
}

TStatiSezioneCorda StatiSezioneUltimoCalcestruzzo(const TSezioneCorda& s, double epsCu, double fy, double fc,
                                                  const std::array<double, 3>& phi,
                                                  const std::array<bool, 3>& calcola)
{
    return StatiSezioneCorda(phi, calcola,
                             [&](double p) { return StatoSezioneUltimoCalcestruzzo(s, p, epsCu, fy, fc); });
}

quarnet::TRisultatoFlessione VerSez_FlexCompRetta_D(vantor::TNormativa normativa, double N, double M, double epsC2,
                                                    double epsCu, double Es, double fc, double fy, double k,
                                                    const quarnet::TSezioneNew& sez)
{
    quarnet::TRisultatoFlessione r;
    const double epsSu = normativa == vantor::TNormativa::DM2018 ? 0.075 : 0.04;
    quarnet::VerSez_FlexCompRetta_B(N, M, epsC2, epsCu, Es, epsSu, fc, fy, k, sez, 1.0, false, r);
    return r;
}

double CurvaturaUltimaPacchetto(vantor::TNormativa normativa, const quarnet::TSezioneNew& sez, double N, double M,
                                double epsC2, double epsCu, double Es, double fc, double fy, double k)
{
    const quarnet::TRisultatoFlessione r = VerSez_FlexCompRetta_D(normativa, N, M, epsC2, epsCu, Es, fc, fy, k, sez);
    if (r.Esito != quarnet::EsitoSezioneOk)
        return 0;
    const double phi = CurvaturaDaDeformazioni(r.Campo, r.x, r.d, r.EpsC, r.EpsS);
    return std::isfinite(phi) ? phi : 0.0;
}

double CurvaturaSnervamentoPacchetto(const quarnet::TSezioneNew& sez, double N, double M, double epsC2,
                                     double epsCu, double Es, double epsSu, double fc, double fy, double k,
                                     double& My, bool& convergenza)
{
    My = 0;
    convergenza = false;
    if (!(std::abs(M) >= 2))
        M = 2;
    quarnet::TRisultatoFlessione r;
    quarnet::VS_FCR_Fiy(N, M, epsC2, epsCu, Es, epsSu, fc, fy, k, sez, r);
    if (r.Esito != quarnet::EsitoSezioneOk)
        return 0;
    const double phi = CurvaturaDaDeformazioni(r.Campo, r.x, r.d, r.EpsC, r.EpsS);
    if (!std::isfinite(phi))
        return 0;
    My = r.MRd;
    convergenza = true;
    return phi;
}

quarnet::TSezioneNew Da_SezioneRidottaTRAVE_A_TSezioneNew(const vantor::TVetPointS& contorno,
                                                         const TArmaturaSezionePGA& barre)
{
    quarnet::TSezioneNew s;
    if (contorno.size() >= 3) {
        quarnet::TPoligonoSezione p;
        p.Vertici = contorno;
        s.Poligoni.push_back(std::move(p));
    }
    for (std::size_t i = 0; i < barre.Punti.size(); ++i) {
        const float d = i < barre.Diametri.size() ? barre.Diametri[i] : 0.0f;
        if (!(d > 0))
            continue;
        quarnet::TFerroSezione f;
        f.X = barre.Punti[i].X;
        f.Y = barre.Punti[i].Y;
        f.Diam = d;
        f.DiamNom = static_cast<uint8_t>(std::clamp(std::lround(d), 1L, 255L));
        s.Ferri.push_back(f);
    }
    return s;
}

double RotazioneSnervamento(bool travePilastro, bool alternativa, double db, double fc, double fy, double h,
                            double Lv, double phiY, double D)
{
    const double phi = 100 * phiY, L = Lv / 100, H = h / 100, dB = db / 1000;
    const double fyM = fy / 10, rc = fc > 0 ? std::sqrt(fc / 10) : 0.0;
    const double aderenza = rc > 0 ? phi * dB * fyM / rc : 0.0;
    if (!(L > 0))
        return 0;
    if (travePilastro && alternativa)
        return phi * L / 3 + 0.0022 * std::max(0.0, D > 0 ? 1 - L / (600 * D) : 0.0) + aderenza / 8;
    if (travePilastro)
        return phi * L / 3 + 0.0013 * (1 + 1.5 * H / L) + 0.13 * aderenza;
    if (!(H > 0))
        return 0;
    return phi * L / 3 + 0.002 * (1 - 0.125 * L / H) + 0.13 * aderenza;
}

double LunghezzaCernieraPlastica(double db, double h, double Lv, double fc, double fy)
{
    const double rc = fc > 0 ? std::sqrt(fc / 10) : 0.0;
    return 0.1 * Lv + 0.17 * h + (rc > 0 ? 0.24 * (db / 10) * (fy / 10) / rc : 0.0);
}

double RotazioneUltimaCernieraBase(double gammaEl, double thetaY, double phiY, double phiU, double Lv, double Lpl)
{
    if (!(Lv > 0) || !(gammaEl > 0))
        return 0;
    return (thetaY + (phiU - phiY) * Lpl * (1 - 0.5 * std::min(Lpl / Lv, 2.0))) / gammaEl;
}

double RotazioneUltimaCernieraPacchetto(bool R2, bool parete, double phiY, double phiU, double thetaY, double Lv,
                                        double Lpl)
{
    double t = RotazioneUltimaCernieraBase(1.5, thetaY, phiY, phiU, Lv, Lpl);
    if (parete)
        t /= 1.6;
    if (!R2)
        t *= 0.85;
    return t;
}

double RotazioneUltimaCerniera(bool parete, bool R6, bool R2, bool gammaEl, bool R4, bool R3, double thetaY,
                               double phiY, double phiU, double Lv, double Lpl)
{
    double t = RotazioneUltimaCernieraBase(gammaEl ? 1.5 : 1.0, thetaY, phiY, phiU, Lv, Lpl);
    if (parete || R6)
        t /= 1.6;
    if (!R2)
        t *= 0.85;
    if (R4 && R3)
        t *= 0.575;
    return t;
}

double RotazioneUltimaEmpiricaBase(const TRotazioneUltimaEmpirica& d)
{
    if (!(d.fc > 0) || !(d.h > 0) || !(d.Lv > 0))
        return 0;
    const double nu = std::max(0.0, d.nu);
    const double rapporto = std::max(0.01, d.omegaP) / std::max(0.01, d.omega) * d.fc;
    const double esponente = d.alfa * d.rhoSx * d.fyw / d.fc + d.alfaF * d.rhoF * d.ffe / d.fc;
    return 1 / std::max(1.0, d.gammaEl) * 0.016 * std::pow(0.3, nu) * std::pow(rapporto, 0.225) *
           std::pow(std::min(d.LvSuHMax, d.Lv / d.h), 0.35) * std::pow(25.0, esponente) * std::pow(1.25, 100 * d.rhoD);
}

void ParametriFasciaturaRotazione(const TFasciaturaRotazione& f, double& alfaF, double& rhoF, double& ffe)
{
    alfaF = rhoF = ffe = 0;
    const double Ac = f.b * f.h;
    if (!(Ac > 0))
        return;
    // EN 1998-3 A.4.4.3(2): ρf = 2 tf/bw, the two wrapped faces parallel to
    // the bending plane over the width across it (as ρsx of the stirrups);
    // the volumetric 2 tf (b + h)/(b h) of the confined strength would
    // count the faces across the plane too.
    rhoF = 2 * f.tf / f.b;
    if (f.Passo > 0)
        rhoF *= std::min(1.0, f.Larghezza / f.Passo);
    // The rounded corners make the wrap effective on part of the section.
    const double R = std::min(f.RaggioSpigolo, std::min(f.b, f.h) / 2);
    alfaF = std::max(0.0, 1 - (std::pow(f.b - 2 * R, 2) + std::pow(f.h - 2 * R, 2)) / (3 * Ac));
    ffe = f.Ef * std::min(f.EtaA * f.EpsFk / 1000 / f.GammaF, f.EpsMax);
}

double RotazioneUltimaEmpirica(bool gammaEl, bool parete, bool R6, bool R2, bool R4, bool R3, double N, double fc,
                               double fy, double fyw, double Ac, double As, double AsP, double SommaBi2, double Lv,
                               double b, double h, double b0, double h0, double Asx, double s, double bw,
                               double rhoD)
{
    if (!(fc > 0) || !(b > 0) || !(h > 0))
        return 0;
    TRotazioneUltimaEmpirica d;
    d.nu = N > 0 && Ac > 0 ? N / (Ac * fc) : 0.0;
    // The mechanical ratios on the concrete's own area (a circle's πD²/4).
    const double Aw = Ac > 0 ? Ac : b * h;
    d.omega = As * fy / (Aw * fc);
    d.omegaP = AsP * fy / (Aw * fc);
    d.fc = fc / 10;
    d.Lv = Lv;
    d.h = h;
    if (s > 0 && b0 > 0 && h0 > 0 && bw > 0) {
        d.alfa = (1 - s / (2 * b0)) * (1 - s / (2 * h0)) * (1 - SommaBi2 / (6 * b0 * h0));
        d.rhoSx = Asx / (bw * s);
    }
    d.fyw = fyw / 10;
    d.rhoD = rhoD;
    d.gammaEl = gammaEl ? 1.5 : 1.0;
    double t = RotazioneUltimaEmpiricaBase(d);
    if (parete || R6)
        t /= 1.6;
    if (!R2)
        t *= 0.85;
    if (R4 || R3)
        t *= 0.575;
    return t;
}

namespace {

TSezioneCorda SezioneCordaDa(const quarnet::TSezioneNew& sez, double M, double b, double h, bool circolare)
{
    TSezioneCorda s;
    s.Barre = CopiaBarreSezione(sez, M);
    s.b = b;
    s.h = h;
    s.Raggio = circolare ? h / 2 : 0.0;
    s.d = AltezzaUtileBarre(s.Barre, h);
    return s;
}

TCurvaturaCorda CurvaturaSnervamentoCorda(const TSezioneCorda& s, bool elastico, const TMaterialiCorda& m,
                                          double epsCLim, double N)
{
    const double epsY = m.Es > 0 ? m.fy / m.Es : 0.0;
    return elastico ? CurvaturaSnervamentoElastica(s, epsCLim, epsY, m.fc, m.Ec, m.fy, N)
                    : CurvaturaSnervamentoParabola(s, epsCLim, epsY, m.fc, m.fy, N);
}

} // namespace

TEsitoRotazioneCorda VerificaRotazioneSnervamentoSezione(const quarnet::TSezioneNew& sez, bool travePilastro,
                                                         bool elastico, bool alternativa, const TMaterialiCorda& m,
                                                         double b, double h, double D, const TDomandaCorda& dom,
                                                         bool circolare)
{
    TEsitoRotazioneCorda e;
    e.ThetaY = 1e-5;
    if (!(dom.Lv > 1))
        return e;
    // The effective depth is the section's own: the alternative depth D
    // (twice the width for columns) enters the rotation formula only, and
    // would put the tension steel outside the concrete.
    const TSezioneCorda s = SezioneCordaDa(sez, dom.M, b, h, circolare);
    const TCurvaturaCorda c = CurvaturaSnervamentoCorda(s, elastico, m, -m.EpsCu, dom.N);
    e.Convergenza = c.Convergenza;
    e.PhiY = c.Stato.Phi;
    e.Momento = c.Stato.M;
    e.ThetaY = RotazioneSnervamento(travePilastro, alternativa, DiametroMedioBarre(s.Barre), m.fc, m.fy, h, dom.Lv,
                                    e.PhiY, D);
    // The demand is the rotation's magnitude: the moment's sign has already
    // turned the section, and in a swaying member the chord rotation and
    // the end moment agree in sign at one end only, so a signed demand
    // would leave that end unchecked.
    e.Domanda = std::abs(dom.Delta / dom.Lv);
    e.Rapporto = e.Domanda > 1e-14 ? e.ThetaY / e.Domanda : 10000.0;
    e.Verificata = e.Domanda <= e.ThetaY;
    return e;
}

TEsitoRotazioneCorda VerificaRotazioneUltimaSezione(const quarnet::TSezioneNew& sez, bool parete,
                                                    const TMaterialiCorda& m, double b, double h,
                                                    const TOpzioniRotazioneUltima& o, const TDomandaCorda& dom,
                                                    bool circolare)
{
    TEsitoRotazioneCorda e;
    e.ThetaU = 1e-6;
    const TSezioneCorda s = SezioneCordaDa(sez, dom.M, b, h, circolare);
    const double dm = DiametroMedioBarre(s.Barre);
    e.Lpl = LunghezzaCernieraPlastica(dm, h, dom.Lv, m.fc, m.fy);
    const TCurvaturaCorda cy = CurvaturaSnervamentoCorda(s, o.Elastico, m, -0.0035, dom.N);
    e.Convergenza = cy.Convergenza;
    e.PhiY = cy.Stato.Phi;
    e.Momento = cy.Stato.M;
    if (!(dom.Lv > 1))
        return e;
    e.ThetaY = RotazioneSnervamento(!parete, o.Alternativa, dm, m.fc, m.fy, h, dom.Lv, e.PhiY, o.D);
    const TCurvatureUltime u = CurvaturaUltimaSezione(s, m.fc, m.fy, dom.N);
    if (u.ConvCls || u.ConvAcciaio) {
        e.PhiU = u.ConvCls ? u.PhiCls : u.PhiAcciaio;
        e.ThetaU = RotazioneUltimaCerniera(parete, o.R6, o.R2, o.GammaEl, o.R4, o.R3, e.ThetaY, e.PhiY, e.PhiU,
                                           dom.Lv, e.Lpl);
    } else {
        double AsP = 0, As = 0;
        AreeArmatureTeseCompresse(s.Barre, dom.M, AsP, As);
        const double Asx = std::numbers::pi * (o.DiamStaffa / 20) * (o.DiamStaffa / 20);
        // A circle: its own area, hoops confining as (1 − s/2D)² (no bars'
        // spacing term, EN 1998-1 5.4.3.2.2(8)).
        const double Ac = circolare ? std::numbers::pi * b * b / 4 : b * h;
        const double sommaBi2 = circolare ? 0.0 : 2 * b * b + 2 * h * h;
        e.ThetaU = RotazioneUltimaEmpirica(o.GammaEl, parete, o.R6, o.R2, o.R4, o.R3, dom.N, m.fc, m.fy, m.fy, Ac,
                                           As, AsP, sommaBi2, dom.Lv, b, h, b, h, Asx, o.Passo, b, 0);
        e.Empirica = true;
    }
    if (o.R1)
        e.ThetaU *= 0.75;
    e.Domanda = std::abs(dom.Delta / dom.Lv);
    e.Verificata = e.Domanda <= e.ThetaU;
    e.Rapporto = e.Domanda > 0 ? e.ThetaU / e.Domanda : RapportoRotazioneNonCalcolato;
    return e;
}

// The kept entry of an end and plane: the combination with the smallest
// capacity/demand ratio; any ratio below 1 fails the member.
void AggiornaVoceCorda(TVoceCapacitaCorda& v, const TEsitoRotazioneCorda& e, int sezione, int k, double N, double M,
                       double Lv, bool ultima, bool& verificata)
{
    if (e.Rapporto < 1)
        verificata = false;
    if (!(e.Rapporto < v.Rapporto))
        return;
    v.Sezione = sezione;
    v.Combinazione = k + 1;
    v.N = N;
    v.M = M;
    v.Domanda = e.Domanda;
    v.Capacita = ultima ? e.ThetaU : e.ThetaY;
    v.Rapporto = e.Rapporto;
    v.Lv = Lv;
    v.Lpl = e.Lpl;
    v.PhiY = e.PhiY;
    v.PhiU = e.PhiU;
    v.ThetaY = e.ThetaY;
    v.Momento = e.Momento;
}

namespace {

TVerCapCorda PercorsoMembroCorda(const TMembroCorda& m, bool pilastro, bool ultima)
{
    TVerCapCorda r;
    const int piani = pilastro ? 2 : 1;
    for (int e = 0; e < 2; ++e) {
        const TEstremoCorda& est = m.Estremi[std::size_t(e)];
        for (int p = 0; p < piani; ++p) {
            const quarnet::TSezioneNew sez = p == 0 ? est.Sezione : SezioneRuotataCorda(est.Sezione);
            const double b = p == 0 ? m.b : m.h, h = p == 0 ? m.h : m.b;
            TVoceCapacitaCorda& v = r.Voci[std::size_t(e)][std::size_t(p)];
            for (std::size_t k = 0; k < est.Combinazioni.size(); ++k) {
                const TCombinazioneCorda& c = est.Combinazioni[k];
                TDomandaCorda d;
                d.N = c.N;
                d.M = p == 0 ? c.M1 : c.M2;
                d.Lv = p == 0 ? c.Lv1 : c.Lv2;
                d.Delta = p == 0 ? c.Delta1 : c.Delta2;
                TEsitoRotazioneCorda esito;
                if (ultima) {
                    TOpzioniRotazioneUltima o = m.Opzioni;
                    if (pilastro) {
                        o.GammaEl = true;
                        o.D = b;
                    } else {
                        o.Alternativa = false;
                        o.D = 0;
                    }
                    esito = VerificaRotazioneUltimaSezione(sez, false, est.Materiali, b, h, o, d, m.Circolare);
                } else {
                    const bool alt = pilastro && m.Opzioni.Alternativa;
                    esito = VerificaRotazioneSnervamentoSezione(sez, true, !pilastro, alt, est.Materiali, b, h,
                                                                2 * b, d, m.Circolare);
                }
                AggiornaVoceCorda(v, esito, est.NumeroSezione, int(k), d.N, d.M, d.Lv, ultima, r.Verificata);
            }
        }
    }
    // A ratio without demand reads as 10000 in the results.
    for (auto& estremo : r.Voci)
        for (auto& v : estremo)
            v.Rapporto = std::min(10000.0, v.Rapporto);
    return r;
}

} // namespace

TVerCapCorda VerificaRotazioneSnervamentoTrave(const TMembroCorda& m) { return PercorsoMembroCorda(m, false, false); }
TVerCapCorda VerificaRotazioneUltimaTrave(const TMembroCorda& m) { return PercorsoMembroCorda(m, false, true); }
TVerCapCorda VerificaRotazioneSnervamentoPilastro(const TMembroCorda& m) { return PercorsoMembroCorda(m, true, false); }
TVerCapCorda VerificaRotazioneUltimaPilastro(const TMembroCorda& m) { return PercorsoMembroCorda(m, true, true); }

quarnet::TSezioneNew SezioneCordaParete(double L, double t, double c, double passoMax, int diamV, int diamH)
{
    quarnet::TSezioneNew s;
    if (!(L > 0) || !(t > 0) || !(c >= 0) || diamV <= 0 || diamV > 255 || diamH < 0)
        return s;
    const double off = c + diamH / 10.0;
    const int n = NumeroFerriPerPassoMassimo(diamV, passoMax, off, off, L);
    const double a = off + diamV / 20.0;
    const double u = L - 2 * a;
    if (n < 2 || !(u > 0) || !(t / 2 - a > 0))
        return s;
    quarnet::TPoligonoSezione p;
    const float hx = static_cast<float>(t / 2), hy = static_cast<float>(L / 2);
    p.Vertici = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    s.Poligoni.push_back(p);
    for (int i = 0; i < n; ++i)
        for (double x : {-t / 2 + a, t / 2 - a}) {
            quarnet::TFerroSezione f;
            f.X = static_cast<float>(x);
            f.Y = static_cast<float>(-L / 2 + a + u * i / (n - 1));
            f.DiamNom = static_cast<uint8_t>(diamV);
            f.Diam = static_cast<float>(diamV);
            s.Ferri.push_back(f);
        }
    return s;
}

namespace {

TVerCapCordaParete PercorsoPareteCorda(const TMembroCordaParete& m, bool ultima)
{
    TVerCapCordaParete r;
    // A wall without segments has nothing checked: not passed.
    r.Verificata = !m.Segmenti.empty();
    r.Voci.resize(m.Segmenti.size());
    for (std::size_t g = 0; g < m.Segmenti.size(); ++g) {
        const TSegmentoCordaParete& seg = m.Segmenti[g];
        const bool propria = !seg.Sezione.Poligoni.empty();
        const quarnet::TSezioneNew sez =
            propria ? seg.Sezione
                    : SezioneCordaParete(seg.L, m.t, m.Copriferro, m.PassoMax, m.DiamVerticali, m.DiamOrizzontali);
        const double h = propria && seg.h > 0 ? seg.h : seg.L;
        // The package path of the walls: the life-safety three quarters
        // (R1 of the own path) is its R5 clear.
        TPacchettoCorda pk;
        pk.R2 = m.Opzioni.R2;
        pk.R5 = !m.Opzioni.R1;
        // A segment that cannot be laid is not checked, and so not passed.
        if (sez.Ferri.empty()) {
            r.Verificata = false;
            continue;
        }
        for (std::size_t e = 0; e < 2; ++e) {
            TVoceCapacitaCorda& v = r.Voci[g][e];
            const auto& comb = seg.Estremi[e];
            for (std::size_t k = 0; k < comb.size(); ++k) {
                const TCombinazioneCorda& c = comb[k];
                TDomandaCorda d;
                d.N = c.N;
                d.M = c.M1;
                d.Lv = c.Lv1;
                d.Delta = c.Delta1;
                TEsitoRotazioneCorda esito = VerificaRotazioneParetePacchetto(sez, h, ultima, m.Materiali, pk, d);
                if (seg.VersoIncerto && esito.Convergenza) {
                    TDomandaCorda inverso = d;
                    inverso.M = -d.M;
                    const TEsitoRotazioneCorda altro =
                        VerificaRotazioneParetePacchetto(sez, h, ultima, m.Materiali, pk, inverso);
                    if (!altro.Convergenza || altro.Rapporto < esito.Rapporto)
                        esito = altro;
                }
                if (!esito.Convergenza) {
                    ++r.NonConvergenti;
                    r.Verificata = false;
                    continue;
                }
                AggiornaVoceCorda(v, esito, static_cast<int>(e) + 1, static_cast<int>(k), d.N, d.M, d.Lv, ultima,
                                  r.Verificata);
            }
        }
    }
    return r;
}

} // namespace

TVerCapCordaParete VerificaRotazioneSnervamentoParete(const TMembroCordaParete& m)
{
    return PercorsoPareteCorda(m, false);
}
TVerCapCordaParete VerificaRotazioneUltimaParete(const TMembroCordaParete& m) { return PercorsoPareteCorda(m, true); }

TEsitoRotazioneCorda VerificaRotazioneParetePacchetto(const quarnet::TSezioneNew& sez, double h, bool ultima,
                                                      const TMaterialiCorda& m, const TPacchettoCorda& p,
                                                      const TDomandaCorda& dom)
{
    TEsitoRotazioneCorda e;
    e.ThetaY = 1e-5;
    e.ThetaU = 1e-6;
    const double dm = DiametroMedioBarre(sez.Ferri);
    e.Lpl = LunghezzaCernieraPlastica(dm, h, dom.Lv, m.fc, m.fy);
    // A section the engine cannot bring to yield or to collapse under N is
    // left unchecked: it must never read as passed.
    const auto nonVerificata = [&e] {
        e.Convergenza = false;
        e.Verificata = false;
        e.Rapporto = 0;
        return e;
    };
    bool conv = false;
    e.PhiY = CurvaturaSnervamentoPacchetto(sez, dom.N, dom.M, p.EpsC2, p.EpsCu, m.Es, p.EpsSu, m.fc, m.fy, p.k,
                                           e.Momento, conv);
    if (!conv || !(e.PhiY > 0))
        return nonVerificata();
    if (!(dom.Lv > 1))
        return e;
    e.ThetaY = RotazioneSnervamento(false, false, dm, m.fc, m.fy, h, dom.Lv, e.PhiY, 0);
    double capacita = e.ThetaY;
    if (ultima) {
        e.PhiU = CurvaturaUltimaPacchetto(p.Normativa, sez, dom.N, dom.M, p.EpsC2, p.EpsCu, m.Es, m.fc, m.fy, p.k);
        if (!(e.PhiU > 0))
            return nonVerificata();
        e.ThetaU = RotazioneUltimaCernieraPacchetto(p.R2, true, e.PhiY, e.PhiU, e.ThetaY, dom.Lv, e.Lpl);
        if (!p.R5)
            e.ThetaU *= 0.75;
        capacita = e.ThetaU;
    }
    e.Domanda = std::abs(dom.Delta / dom.Lv);
    e.Verificata = e.Domanda <= capacita;
    e.Rapporto = e.Domanda > 1e-14 ? capacita / e.Domanda : 10000.0;
    return e;
}

quarnet::TSezioneNew SezioneRuotataCorda(const quarnet::TSezioneNew& s)
{
    quarnet::TSezioneNew r = s;
    for (auto& f : r.Ferri) {
        const float x = f.X;
        f.X = f.Y;
        f.Y = -x;
    }
    return r;
}

} // namespace checks
