// Earth thrust on retaining walls, static and pseudo-static.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "checks/geotech/ModComuni_GEO_02.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Strati.h"

namespace checks {

namespace {

constexpr double SpintePi = std::numbers::pi;
constexpr double SpinteRad = std::numbers::pi / 180;

// Coulomb wedge coefficient with the seismic angle th, taking angles in radians; psi = pi/2 is a
// vertical wall. With th, beta and delta at 0 and phi at 30 degrees, N = 0.75, D = 1 and G = (1 +
// 0.5)^2 = 2.25, so the result is 1/3.
double SpinteKAttiva(double th, double beta, double psi, double delta, double phi)
{
    const double N = std::pow(std::sin(psi + phi - th), 2);
    const double D = std::cos(th) * std::pow(std::sin(psi), 2) * std::sin(psi - th - delta);
    double G;
    // Past this slope sin(phi - beta - th) turns negative and the root below would have no real
    // value, so G is held at 1.
    if (beta > phi - th)
        G = 1;
    else {
        const double a = std::sin(phi + delta) * std::sin(phi - beta - th);
        const double b = std::sin(psi - th - delta) * std::sin(psi + beta);
        // A G of 0 is a signal rather than a result: it makes D * G vanish, and the last line then
        // returns 1.0 without dividing.
        G = (a < 0 || b <= 0) ? 0 : std::pow(1 + std::sqrt(a / b), 2);
    }
    return std::fabs(D * G) < 1e-10 ? 1.0 : N / (D * G);
}

// Passive counterpart without wall friction, hence no delta parameter. With phi at 30 degrees and
// the other angles at 0 on a vertical wall, r = 0.25, G = (1 - 0.5)^2 = 0.25 and the result is
// 0.75 / 0.25 = 3.
double SpinteKPassiva(double th, double beta, double psi, double phi)
{
    const double N = std::pow(std::sin(psi + phi - th), 2);
    const double D = std::cos(th) * std::pow(std::sin(psi), 2) * std::sin(psi + th);
    const double den = std::sin(psi + beta) * std::sin(psi + th);
    if (vantor::Matematica::confrS(den, 0, 2) == 0)
        return 1;
    const double r = std::sin(phi) * std::sin(phi + beta - th) / den;
    if (r < 0)
        return 1;
    const double G = std::pow(1 - std::sqrt(r), 2);
    return std::fabs(D * G) < 1e-10 ? 1.0 : N / (D * G);
}

// A depth exactly on a boundary belongs to the upper layer, and a depth below the column takes the
// last one. The column must not be empty, because back() needs an element; the reference lives as
// long as the column.
const TStratoParete& SpinteStrato(const TColonnaParete& c, double z)
{
    double fondo = 0;
    for (const TStratoParete& s : c.strati) {
        fondo += s.Sp;
        if (z <= fondo)
            return s;
    }
    return c.strati.back();
}

} // namespace

// Adds up layer weights down to depth z and overwrites both results. Below the bottom of the
// column the soil stress stops growing. With weights in kg/m3 and depths in cm, 1e6 leads to
// kg/cm2: 200 cm at 1800 gives 0.36.
void TensioniVerticaliStratigrafia(const TColonnaParete& c, double& sv, double& svEff, double z, double q)
{
    sv = svEff = 0;
    double zb = 0;
    for (const TStratoParete& s : c.strati) {
        zb += s.Sp;
        const bool intero = zb < z - 0.001;
        // The layer holding z contributes just its part above z: with layers of 100 and 200 and z
        // = 150, zb is 300 and h = 150 - 300 + 200 = 50.
        const double h = intero ? s.Sp : z - zb + s.Sp;
        const double cima = zb - s.Sp, fondo = cima + h;
        double sotto = 0;
        // The part below the water table is limited to the thickness in use. The upper bound of
        // clamp is h, so z must not be negative.
        if (s.falda)
            sotto = std::clamp(fondo - std::max(cima, static_cast<double>(c.ProfFalda)), 0.0, h);
        const double sopra = h - sotto;
        sv += (s.Ps * sopra + (s.Psfalda + 1000) * sotto) / 1e6;
        svEff += (s.Ps * sopra + s.Psfalda * sotto) / 1e6;
        if (!intero)
            break;
    }
    // The surcharge raises total and effective stress alike, since water carries none of it; zero
    // or negative values are ignored.
    if (q > 0) {
        sv += q;
        svEff += q;
    }
}

void CoefficienteSpintaAttivaSismica(uint8_t categoria, double& K, double amax, double theta, double beta,
                                     double psi, double delta, double phi)
{
    double bs = 0;
    CoefficienteBetaS(categoria, static_cast<float>(amax), bs);
    const double kh = bs * amax;
    // The vertical action is half the horizontal one and may point either way, giving two seismic
    // angles; the greater active coefficient is kept. A positive theta replaces the second angle.
    const double t1 = std::atan(kh / (1 - kh / 2));
    const double t2 = theta > 0 ? theta : std::atan(kh / (1 + kh / 2));
    K = std::max(SpinteKAttiva(t1, beta, psi, delta, phi), SpinteKAttiva(t2, beta, psi, delta, phi));
}

void CoefficienteSpintaPassivaSismica(uint8_t categoria, double& K, double amax, double theta, double beta,
                                      double psi, double phi)
{
    double bs = 0;
    CoefficienteBetaS(categoria, static_cast<float>(amax), bs);
    const double kh = bs * amax;
    // Here theta replaces the first angle, and the smaller coefficient is kept because passive
    // thrust resists.
    const double t1 = theta > 0 ? theta : std::atan(kh / (1 - kh / 2));
    const double t2 = std::atan(kh / (1 + kh / 2));
    K = std::min(SpinteKPassiva(t1, beta, psi, phi), SpinteKPassiva(t2, beta, psi, phi));
}

TPressioniParete CalcolaPressioniTerrenoParete(const TColonnaParete& c, const TDatiParete& p, double kv,
                                               double theta)
{
    TPressioniParete r;
    if (c.strati.empty())
        return r;
    double dPiede = 0, dTesta = 0;
    // Depths are measured downwards from the ground: a head standing above it has depth 0, and so
    // do both ends when the foot is not below ground.
    if (p.quotaPiede < p.quotaPC) {
        dPiede = p.quotaPC - p.quotaPiede;
        if (p.quotaTesta < p.quotaPC)
            dTesta = p.quotaPC - p.quotaTesta;
    }
    const TStratoParete& st = SpinteStrato(c, dTesta);
    const TStratoParete& sp = SpinteStrato(c, dPiede);
    auto coesione = [](const TStratoParete& s) { return s.falda ? s.cu : s.c; };
    double qs = 0;
    // Sloping ground becomes a uniform load, the mean weight of the soil above the horizontal over
    // the active wedge. For fi = 30, a 300 cm wall, a 10 degree slope and 1800 kg/m3 it is about
    // 275 kg/m2, which 1e4 later turns into kg/cm2.
    if (p.inclinazionePC > 0)
        qs = std::tan((45 - st.fi / 2) * SpinteRad) * (std::fabs(p.quotaPiede - p.quotaTesta) / 100) * 0.5 *
             std::tan(p.inclinazionePC * SpinteRad) * c.strati.front().Ps;
    double svT = 0, svTe = 0, svP = 0, svPe = 0;
    TensioniVerticaliStratigrafia(c, svT, svTe, dTesta, (p.quotaTesta <= p.quotaPC ? p.sovraccarico + qs : qs) / 1e4);
    TensioniVerticaliStratigrafia(c, svP, svPe, dPiede, (p.quotaPiede <= p.quotaPC ? p.sovraccarico + qs : qs) / 1e4);
    const double psi = SpintePi / 2;
    double KaT, KpT, KaP, KpP;
    if (p.riposo) {
        KaT = KpT = 1 - std::sin(st.fi * SpinteRad);
        KaP = KpP = 1 - std::sin(sp.fi * SpinteRad);
    } else {
        // With amax at 0 the helpers get kh = 0, so they compare the static angle 0 with the theta
        // worked out by the caller.
        CoefficienteSpintaAttivaSismica(0, KaT, 0, theta, st.beta * SpinteRad, psi, st.delta * SpinteRad,
                                        st.fi * SpinteRad);
        CoefficienteSpintaPassivaSismica(0, KpT, 0, theta, st.beta * SpinteRad, psi, st.fi * SpinteRad);
        CoefficienteSpintaAttivaSismica(0, KaP, 0, theta, 0, psi, sp.delta * SpinteRad, sp.fi * SpinteRad);
        CoefficienteSpintaPassivaSismica(0, KpP, 0, theta, sp.beta * SpinteRad, psi, sp.fi * SpinteRad);
    }
    const double cT = coesione(st), cP = coesione(sp);
    // Cohesion lowers active pressure and raises passive pressure, so the active value can be
    // negative. The sign of kv is the unfavourable one in each case.
    r.attivaTesta = (1 + kv) * svT * KaT - 2 * cT * std::sqrt(KaT);
    r.attivaPiede = (1 + kv) * svP * KaP - 2 * cP * std::sqrt(KaP);
    r.passivaTesta = (1 - kv) * svT * KpT + 2 * cT * std::sqrt(KpT);
    r.passivaPiede = (1 - kv) * svP * KpP + 2 * cP * std::sqrt(KpP);
    return r;
}

void CalcolaSpintaTerrenoParete(vantor::TNormativa normativa, const TColonnaParete& c, const TSpettroParete& s, double& braccio,
                                double& forza, double& pPiede, double& pTesta, int lato, const TDatiParete& p)
{
    // Under DM2018 a betaM of 0.38 gives 0.57, while 0.7 would give 1.05 and is cut to 1. The last
    // branch takes the reciprocal and keeps 0 for a zero betaM.
    double m = 1;
    if (normativa == vantor::TNormativa::DM2008)
        m = p.betaM;
    else if (normativa == vantor::TNormativa::DM2018)
        m = std::min(1.0, 1.5 * p.betaM);
    else
        m = p.betaM != 0 ? 1 / p.betaM : 0;
    double kh = m * s.SS * s.ST * s.ag / s.g;
    if (p.riposo)
        kh = 0;
    const double kv = kh / 2;
    const double theta = p.riposo ? 0 : std::atan(kh / (1 - kv));
    const TPressioniParete r = CalcolaPressioniTerrenoParete(c, p, kv, theta);
    pTesta = lato != 0 ? r.attivaTesta : r.passivaTesta;
    pPiede = lato != 0 ? r.attivaPiede : r.passivaPiede;
    // Only the part of the wall below the ground carries soil: the pressure
    // at its top is the one at the ground surface when the head stands out.
    const double h = std::max(0.0, std::min(p.quotaTesta, p.quotaPC) - p.quotaPiede);
    forza = p.L * h * (pTesta + pPiede) / 2;
    const double somma = pTesta + pPiede;
    // Height of the centroid of the pressure trapezoid above the foot: h/3 when the head pressure
    // is 0, h/2 when both pressures are equal.
    braccio = somma != 0 ? h / 3 * (2 * pTesta + pPiede) / somma : 0;
}

void CostruisciColonnaParete(const vantor2::TColStrato& c, TColonnaParete& out)
{
    using S = vantor2::TStrato;
    out = TColonnaParete{};
    out.ProfFalda = c.PresFalda ? c.ProfFalda : 0;
    // Source layers are numbered from 1, and the count is capped so that a larger NumStrati cannot
    // run past the array.
    const int n = std::min<int>(c.NumStrati, vantor2::TColStrato::MaxStrati);
    for (int i = 1; i <= n; ++i) {
        const S& s = c.Strati[i];
        const float delta = s.Delta, beta = s.Beta;
        // NaN compares false with any bound, so the finite test is needed besides the 90 degree
        // limits.
        if (!std::isfinite(delta) || !std::isfinite(beta) || std::fabs(delta) >= 90 || std::fabs(beta) >= 90)
            throw vantor::EMovra("Colonna stratigrafica \"" + c.Nome + "\", strato " + std::to_string(i) +
                                 ": angolo d'attrito terreno-parete o inclinazione del piano campagna non validi");
        TStratoParete t;
        t.Sp = s.Val[S::Spessore];
        t.Ps = s.Val[S::PesoVolume];
        t.Psfalda = s.Val[S::PesoVolumeSommerso];
        t.fi = s.Val[S::AngoloAttrito];
        t.c = s.Val[S::Coesione];
        t.cu = s.Val[S::CoesioneNonDrenata];
        t.delta = delta;
        t.beta = beta;
        t.falda = s.Falda;
        out.strati.push_back(t);
    }
}

} // namespace checks
