#include "femprep/UModuloReazioneTerreno.h"

#include <algorithm>
#include <cmath>

namespace femprep {

namespace {

constexpr double Rad = M_PI / 180.0;

int NumStrati(const vantor2::TColStrato& c) { return std::clamp<int>(c.NumStrati, 0, vantor2::TColStrato::MaxStrati); }

// Below the water table the soil weighs its submerged weight γ', which the
// strata column stores as entered.
double PesoEfficace(const vantor2::TStrato& s, bool sottoFalda)
{
    return sottoFalda ? std::max(0.0, double(s.Val[vantor2::TStrato::PesoVolumeSommerso]))
                      : double(s.Val[vantor2::TStrato::PesoVolume]);
}

} // namespace

void ModuloReazioneDaMetodo(int metodo, bool conProfondita, double& ks, double D, double nu, double E, double gamma,
                            double phi, double coesione, double beta, double B, double Ef)
{
    if (metodo == 1) {
        const double c = coesione * 10000.0 / 101.97; // kPa
        const double g = gamma / 101.97;              // kN/m³
        const double f = phi * Rad;
        double Nq = 1, Nc = 5.14, Ng = 0;
        if (phi != 0) {
            Nq = std::exp(M_PI * std::tan(f)) * std::pow(std::tan(M_PI / 4 + f / 2), 2);
            Nc = (Nq - 1) / std::tan(f);
            Ng = 1.5 * (Nq - 1) * std::tan(f);
        }
        const double gq = std::pow(1 - 0.5 * std::tan(beta), 5);
        const double gc = 1 - 57.35 * beta / 147.0;
        double k = 80.0 * (c * Nc * gc + 0.5 * g * (B / 100.0) * Ng * gq);
        if (conProfondita)
            k += 80.0 * g * Nq * gq * (D / 100.0);
        ks = k * 101.97 / 1.0e6;
    } else if (metodo == 2) {
        const double I = M_PI * std::pow(B / 2, 4) / 4;
        if (!(B > 0) || !(Ef > 0) || !(I > 0) || nu >= 1 || nu <= -1) {
            ks = 0;
            return;
        }
        ks = std::pow(E * std::pow(B, 4) / (Ef * I), 1.0 / 12.0) * E / (B * (1 - nu * nu));
    }
}

void CoefficienteSpintaPassivaCoulomb(double& Kp, double beta, double theta, double delta, double phi)
{
    const double A = std::sin(phi + delta) * std::sin(phi + beta);
    if (A <= 0) {
        Kp = 1;
        return;
    }
    const double r = 1 - std::sqrt(A / (std::cos(theta - delta) * std::cos(theta - beta)));
    const double den = std::pow(std::cos(theta), 2) * std::cos(theta - delta) * r * r;
    Kp = den == 0 ? 1 : std::pow(std::cos(phi + theta), 2) / den;
}

void TensioneVerticaleInProfondita(const vantor2::TColStrato& c, double& sigma, bool& ok, double z, double q)
{
    ok = true;
    sigma = q;
    const int n = NumStrati(c);
    double top = 0;
    for (int i = 1; i <= n && top < z; ++i) {
        const auto& s = c.Strati[i];
        double bottom = top + std::max(0.0, double(s.Val[vantor2::TStrato::Spessore]));
        if (i == n)
            bottom = std::max(bottom, z);
        const double fondo = std::min(bottom, z);
        // The part of the layer above the water table, then the part below.
        const double falda = c.PresFalda ? double(c.ProfFalda) : 1e30;
        const double asciutto = std::max(0.0, std::min(fondo, falda) - top);
        const double bagnato = std::max(0.0, fondo - std::max(top, falda));
        sigma += (PesoEfficace(s, false) * asciutto + PesoEfficace(s, true) * bagnato) / 1.0e6;
        top = bottom;
    }
}

void CalcolaModuloReazioneTerreno(const vantor2::TColStrato& c, int metodo, bool conProfondita, double& sigLim,
                                  double& ks, double z, double B, double Ef)
{
    const int n = NumStrati(c);
    const vantor2::TStrato* strato = nullptr;
    double fondo = 0;
    for (int i = 1; i <= n; ++i) {
        fondo += c.Strati[i].Val[vantor2::TStrato::Spessore];
        if (i == n)
            fondo += 5000.0;
        if (fondo >= z) {
            strato = &c.Strati[i];
            break;
        }
    }
    double phi = 0, E = 0, nu = 0, coes = 0, gamma = 0;
    if (strato) {
        phi = strato->Val[vantor2::TStrato::AngoloAttrito];
        E = strato->Val[vantor2::TStrato::ModuloElastico];
        nu = strato->Val[vantor2::TStrato::Poisson];
        const bool sotto = c.PresFalda && z >= c.ProfFalda;
        coes = sotto ? strato->Val[vantor2::TStrato::CoesioneNonDrenata] : strato->Val[vantor2::TStrato::Coesione];
        gamma = PesoEfficace(*strato, sotto);
    }
    ks = 0;
    ModuloReazioneDaMetodo(metodo, conProfondita, ks, z, nu, E, gamma, phi, coes, 0.0, B, Ef);
    double Kp = 1;
    CoefficienteSpintaPassivaCoulomb(Kp, 0, 0, phi * Rad / 2, phi * Rad);
    double sv = 0;
    bool ok = false;
    TensioneVerticaleInProfondita(c, sv, ok, z, 0);
    sigLim = ok ? Kp * sv : 0;
}

} // namespace femprep
