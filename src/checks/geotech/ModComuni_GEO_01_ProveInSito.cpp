// Capacities from in-situ tests: the limit pressure of a footing from the SPT
// blow count (Meyerhof) and from the cone resistance (Schmertmann, Terzaghi),
// and the base and shaft resistance of a pile from both.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/geotech/ModComuni_GEO_01.h"

namespace checks {

namespace {


// The layer at the foundation base: the first whose bottom is not above it;
// 0 when the column ends above the base.
int StratoDiBase(const TarrayColStra& c)
{
    const double z = c.ProfonditaBase();
    double fondo = 0;
    for (int i = 1; i <= c.High(); ++i) {
        fondo += c.Strato(i).Sp;
        if (z <= fondo)
            return i;
    }
    return 0;
}

void Report(const TarrayColStra& c, int r, double q, TEff_Inerziale_Cinem_Out& out)
{
    out.SisTATensTotEf = 2;
    if (r >= 1) {
        const TColStra& s = c.Strato(r);
        out.SisGAMPesoT = static_cast<float>((s.Psfalda + 1000.0) / 100.0);
        out.SisCEff = static_cast<float>(100.0 * s.cdr);
        out.SisCUNd = static_cast<float>(100.0 * s.cndr);
        out.SisPHIAngAttr = s.fi;
    } else {
        out.SisGAMPesoT = out.SisCEff = out.SisCUNd = out.SisPHIAngAttr = 0;
    }
    out.SisQLSStat = out.SisQLESism = static_cast<float>(100.0 * q);
}

} // namespace

void PortanzaDaSPT(const TarrayColStra& c, double& caricoLimite, double& pressioneLimite,
                   TEff_Inerziale_Cinem_Out& report, double eL, double eB, double L, double B)
{
    const int i = StratoDiBase(c);
    const double N = i >= 1 ? c.Strato(i).Nspt : 0.0;
    const double D = c.ProfPFond;
    // Meyerhof (1965), q in kPa per 25 mm of settlement, then to daN/cm²
    // (the factor 2 doubles the allowable pressure to a limit one).
    const double Kd = std::min(1.0 + 0.33 * D / B, 1.33);
    double q;
    if (B <= 120)
        q = Kd * N / 0.04;
    else
        q = Kd * std::pow((B / 100.0 + 0.3) / (B / 100.0), 2) * N / 0.06;
    q = q * 2 * 0.010197;
    pressioneLimite = q;
    caricoLimite = (B - 2 * eB) * q * (L - 2 * eL);
    Report(c, i, q, report);
}

void PortanzaDaPenetrometriaStatica(int tipo, const TarrayColStra& c, double& caricoLimite,
                                    TEff_Inerziale_Cinem_Out& report, double& pressioneLimite, double eL, double eB,
                                    double L, double B)
{
    const int i = StratoDiBase(c);
    double qc = 0, g1 = 0, g2 = 0;
    bool coesivo = false;
    int r = 0;
    if (i >= 1) {
        qc = c.Strato(i).Rp;
        coesivo = c.Strato(i).cdr != 0;
        double sp = 0, psp = 0;
        for (int k = 1; k <= i; ++k) {
            sp += c.Strato(k).Sp;
            psp += c.Strato(k).Ps * c.Strato(k).Sp;
        }
        g1 = sp > 0 ? psp / sp : 0;
        r = i < c.High() ? i + 1 : i;
        g2 = c.Strato(r).Ps;
    }
    const double D = c.ProfPFond;
    double q = 0;
    if (tipo == 1) {
        // Schmertmann (1978): qc converted to kPa, the result back to daN/cm².
        const bool nastro = L / B > 5;
        if (coesivo)
            q = (nastro ? 0.28 * 98.0665 * qc + 200 : 0.34 * 98.0665 * qc + 500) * 0.010197;
        else
            q = (nastro ? 2800 - 0.52 * std::pow(300 - 0.01 * 98.0665 * qc, 1.5)
                        : 4800 - 0.9 * std::pow(300 - 0.01 * 98.0665 * qc, 1.5)) * 0.010197;
    } else if (tipo == 2) {
        if (coesivo) {
            q = (1 + 0.3 * B / L) * 2 * qc / 15;
        } else {
            const double Nq = qc / 0.8, Ng = Nq;
            q = 0.5 * B * (g2 / 1e6) * Ng + (g1 / 1e6) * D * Nq;
        }
    }
    pressioneLimite = q;
    caricoLimite = (B - 2 * eB) * q * (L - 2 * eL);
    Report(c, r, q, report);
}

namespace {

// Length of the shaft of a pile from depth v to v + L inside layer i; the
// last layer reaches down without end. Walking the layers' bottoms alone
// would count the whole of every layer crossed, also those below the tip.
double TrattoNelloStrato(const TarrayColStra& c, int i, double v, double L, double& cima)
{
    cima = 0;
    for (int k = 1; k < i; ++k)
        cima += c.Strato(k).Sp;
    const double fondo = i == c.High() ? std::numeric_limits<double>::infinity() : cima + c.Strato(i).Sp;
    return std::max(0.0, std::min(fondo, v + L) - std::max(cima, v));
}

// The layer in which the tip at depth v + L lies (the last one when the
// column ends above it).
int StratoDiPunta(const TarrayColStra& c, double v, double L)
{
    double fondo = 0;
    for (int i = 1; i <= c.High(); ++i) {
        fondo += c.Strato(i).Sp;
        if (v + L <= fondo)
            return i;
    }
    return c.High();
}

} // namespace

void CapacitaPaloDaSPT(const TarrayColStra& c, double& base, double& laterale, double& peso, double v,
                       double pesoUnitario, double L, double D)
{
    base = laterale = 0;
    peso = std::numbers::pi * D * D / 4 * L * pesoUnitario;
    const double P = std::numbers::pi * D / 100;  // perimeter, m
    for (int i = 1; i <= c.High(); ++i) {
        double cima = 0;
        const double h = TrattoNelloStrato(c, i, v, L, cima);
        // Shaft friction 2·N kPa and base resistance 40·N kPa (Meyerhof 1976).
        laterale += 0.2 * P * h / 100 * c.Strato(i).Nspt;
    }
    if (c.High() >= 1)
        base = std::numbers::pi * std::pow(D / 100, 2) / 4 * 40 * c.Strato(StratoDiPunta(c, v, L)).Nspt;
    base *= 1000;
    laterale *= 1000;
}

void CapacitaPaloDaCPT(const TarrayColStra& c, double& base, double& laterale, double& peso, double v,
                       double pesoUnitario, double L, double D)
{
    base = laterale = 0;
    peso = std::numbers::pi * D * D / 4 * L * pesoUnitario;
    const double P = std::numbers::pi * D / 100;
    const double costante = static_cast<double>(9999.841f);
    for (int i = 1; i <= c.High(); ++i) {
        const TColStra& s = c.Strato(i);
        double cima = 0;
        const double h = TrattoNelloStrato(c, i, v, L, cima);
        // Unit shaft friction qc/150 below 20 MPa of cone resistance, qc/200
        // above; doubled in cohesionless layers.
        const double k = s.cdr > 0 ? 1 : 2;
        const double g = 0.0980665 * s.Rp < 20 ? 150 : 200;
        laterale += k * P * h / 100 * s.Rp * costante / g;
    }
    if (c.High() >= 1)
        base = std::numbers::pi * std::pow(D / 100, 2) / 4 * c.Strato(StratoDiPunta(c, v, L)).Rp * 10000;
}

} // namespace checks
