// Settlements of footings on layered soil.
#include "checks/geotech/ModComuni_GEO_02.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

constexpr double PiC = std::numbers::pi;

// Nearest whole number, halves to even.
int Nint(double x) { return static_cast<int>(std::nearbyint(x)); }

// The layer at depth z (the last one below the column).
int StratoAProfondita(const TarrayColStra& c, double z)
{
    double fondo = 0;
    for (int i = 1; i <= c.High(); ++i) {
        fondo += c.Strato(i).Sp;
        if (z <= fondo)
            return i;
    }
    return c.High();
}

// Geostatic vertical stress at depth z: Ps above the water table, the
// saturated weight Psfalda + water below it.
double TensioneGeostatica(const TarrayColStra& c, double z)
{
    double sv = 0, cima = 0;
    for (int i = 1; i <= c.High() && cima < z; ++i) {
        const TColStra& s = c.Strato(i);
        const double fondo = std::min(cima + s.Sp, z);
        const double sotto = s.Psfalda + c.PesoAcqua;
        if (!s.BoolFalda) {
            sv += s.Ps * (fondo - cima) / 1e6;
        } else {
            const double f = std::clamp(static_cast<double>(c.ProfFalda), cima, fondo);
            sv += (s.Ps * (f - cima) + sotto * (fondo - f)) / 1e6;
        }
        cima += s.Sp;
    }
    return sv;
}

} // namespace

double ProfonditaInfluenzaCedimenti(bool quadrata, double B) { return quadrata ? 1.3 * B : 6.0 * B; }

bool CoefficienteSpintaAttivaCoulomb(double& Ka, double phi)
{
    // Coulomb, vertical wall, level ground, wall friction δ = 2φ/3.
    const double f = phi * PiC / 180, d = 2.0 * f / 3.0;
    const double A = std::sin(f + d) * std::sin(f) / std::cos(d);
    if (A < 0)
        return false;
    const double den = std::cos(d) * std::pow(1 + std::sqrt(A), 2);
    if (!(den > 0))
        return false;
    Ka = std::pow(std::cos(f), 2) / den;
    return true;
}

void TensioniCaricoPuntuale(double& sx, double& sy, double& sz, double& txy, double& tyz, double& txz, double nu,
                            double z, double y, double x, double Q)
{
    const double R = std::sqrt(x * x + y * y + z * z);
    if (R == 0) {
        sx = sy = txy = tyz = txz = 0;
        sz = Q;
        return;
    }
    const double k = 3 * Q / (2 * PiC), v = (1 - 2 * nu) / 3;
    const double R3 = R * R * R, R5 = R3 * R * R, Rz = R + z;
    sz = k * z * z * z / R5;
    txz = -k * x * z * z / R5;
    tyz = -k * y * z * z / R5;
    sx = k * (x * x * z / R5 + v * (-1 / (R * Rz) - x * x * (2 * R + z) / (R3 * Rz * Rz) - z / R3));
    sy = k * (y * y * z / R5 + v * (-1 / (R * Rz) - y * y * (2 * R + z) / (R3 * Rz * Rz) - z / R3));
    txy = k * (x * y * z / R5 - v * x * y * (2 * R + z) / (R3 * Rz * Rz));
}

void TensioniCaricoLineare(double& sx, double& sz, double& txz, double z, double x, double P)
{
    if (x == 0 && z == 0) {
        sz = P;
        sx = txz = 0;
        return;
    }
    const double R2 = x * x + z * z;
    sz = 2 * P * z * z * z / (PiC * R2 * R2);
    if (z == 0) {
        sx = txz = 0;
        return;
    }
    const double th = std::atan(x / z), c = std::cos(th), s = std::sin(th);
    sx = 2 * P / (PiC * z) * c * c * s * s;
    txz = 2 * P / (PiC * z) * c * c * c * s;
}

void IncrementoTensioniStriscia(int n, double& dsx, double& dsz, double& dtxz, double e, double B, double z, double N)
{
    dsx = dsz = dtxz = 0;
    if (n < 1)
        n = 1;
    const double qmin = N / B - 6 * N * e / (B * B), qmax = N / B + 6 * N * e / (B * B);
    const double b = B / n;
    for (int i = 1; i <= n; ++i) {
        const double xi = (i - 1) * b + B / (2.0 * n);
        const double P = std::max(qmin * b + (qmax - qmin) * b * xi / B, 0.0);
        const double x = e + B / 2 - B / (2.0 * n) - (i - 1) * b;
        double sx, sz, txz;
        TensioniCaricoLineare(sx, sz, txz, z, x, P);
        dsx += sx;
        dsz += sz;
        dtxz += txz;
    }
}

void IncrementoTensioniRettangolo(int nB, int nL, TTensioniPunto& d, double nu, double L, double B, double z,
                                  double offsetL, double offsetB, double Q)
{
    d = TTensioniPunto{};
    if (nB < 1)
        nB = 1;
    if (nL < 1)
        nL = 1;
    const double q = Q / (static_cast<double>(nB) * nL);
    for (int i = 1; i <= nB; ++i) {
        const double x = offsetB + B / 2 - B / (2.0 * nB) - (i - 1) * B / nB;
        for (int j = 0; j < nL; ++j) {
            const double y = offsetL + L / 2 - L / (2.0 * nL) - j * L / nL;
            double sx, sy, sz, txy, tyz, txz;
            TensioniCaricoPuntuale(sx, sy, sz, txy, tyz, txz, nu, z, y, x, q);
            d.sx += sx;
            d.sy += sy;
            d.sz += sz;
            d.txy += txy;
            d.tyz += tyz;
            d.txz += txz;
        }
    }
}

TTensioniPunto TensioniInProfondita(const TarrayColStra& c, bool sottrai, double passo, bool& ok, double e, double s,
                                    double L, double B, double z, double q)
{
    TTensioniPunto t;
    ok = false;
    const int i = StratoAProfondita(c, z);
    double Ka = 0;
    if (i < 1 || !CoefficienteSpintaAttivaCoulomb(Ka, c.Strato(i).fi))
        return t;
    ok = true;
    const double sv0 = TensioneGeostatica(c, z);
    TTensioniPunto d;
    if (z >= s) {
        const double zz = z - s;
        if (std::fabs(L) > 0.001) {
            IncrementoTensioniRettangolo(Nint(B / passo), Nint(L / passo), d, c.Strato(i).ni, L, B, zz, 0, e,
                                         q * B * L);
        } else {
            IncrementoTensioniStriscia(Nint(B / passo), d.sx, d.sz, d.txz, e, B, zz, q * B);
        }
    }
    t = d;
    t.sx += Ka * sv0;
    t.sy += Ka * sv0;
    t.sz += sv0;
    if (sottrai && z < s)
        t = TTensioniPunto{};
    return t;
}

int CalcolaCedimentoStrati(const TarrayColStra& c, double& profInfluenza, double& cedimento, double delta, double t,
                           double e, double L, double B, double q)
{
    using vantor::Matematica::confrS;
    const double s = c.ProfonditaBase();
    profInfluenza = ProfonditaInfluenzaCedimenti(std::fabs(B - L) <= 0.01, B);
    cedimento = 0;
    // Creep factor of Schmertmann, 1 + 0.2·log10(t/0.1): the immediate
    // settlement at t = 0.1 years, growing with time. Without the 1 every
    // settlement at 0.1 years would be nil.
    const double f = 1.0 + 0.2 * std::log10(t / 0.1);
    double cima = 0;
    for (int i = 1; i <= c.High(); ++i) {
        const TColStra& l = c.Strato(i);
        const double fondo = cima + l.Sp;
        const double cimaStrato = cima;
        cima = fondo;
        if (confrS(s, fondo, 2) > 0)
            continue;
        const int n = std::max(Nint(l.Sp / delta), 1);
        const double h = l.Sp / n;
        double E = l.E;
        if (l.Tipo == 1 && confrS(l.Eedo, 0, 2) != 0)
            E = l.Eedo;
        if (E == 0)
            continue;
        for (int j = 0; j < n; ++j) {
            const double z = cimaStrato + h / 2 + j * h;
            if (z > s + profInfluenza)
                break;
            bool ok = false;
            TTensioniPunto tot = TensioniInProfondita(c, true, B / 10, ok, e, s, L, B, z, q);
            if (!ok) {
                cedimento = 0;
                return 0;
            }
            // Only the stress the footing adds settles the soil: the weight of
            // the column acted before the footing was built.
            const double sv0 = z >= s ? TensioneGeostatica(c, z) : 0.0;
            cedimento += f * h * (tot.sz - sv0) / E;
        }
    }
    return 1;
}

void CalcolaCedimentoFondazione(const TarrayColStra& c, const TMatIncrCarMeccTerr& incrementi, double& profInfluenza,
                                bool& calcolato, double& rapporto, double& cedimento, double divisore, double delta,
                                double t, double e, double L, double B, double q)
{
    TarrayColStra r = c;
    ApplicaIncrementiCaratteristicheStrati(c, incrementi, r);
    // The multipliers leave the water flags and the layer kinds where they were.
    for (std::size_t i = 0; i < r.Strati.size() && i < c.Strati.size(); ++i) {
        r.Strati[i].BoolFalda = c.Strati[i].BoolFalda;
        r.Strati[i].Tipo = c.Strati[i].Tipo;
    }
    r.Rqd = c.Rqd;
    calcolato = CalcolaCedimentoStrati(r, profInfluenza, cedimento, delta, t, e, L, B, q) == 1;
    rapporto = q / divisore;
}

void CalcolaCedimentiPlinto(double B, double L, const TarrayColStra& c, TCedimentiPlinto& ris, double t, double k,
                            double e, const std::array<double, 3>& pressioni)
{
    for (std::size_t i = 0; i < 3; ++i) {
        double zi = 0, w = 0;
        CalcolaCedimentoStrati(c, zi, w, 10, t, e, L, B, pressioni[i]);
        // Without a subgrade modulus there is no spring term (not an
        // infinite one).
        ris.Winkler[i] = k > 0 ? static_cast<float>(pressioni[i] / k) : 0.0f;
        ris.Strati[i] = static_cast<float>(w);
        ris.Totale[i] = ris.Winkler[i] + ris.Strati[i];
    }
}

void CalcolaCedimentiPalificata(const TarrayColStra& c, TCedimentiPalificata& ris,
                                const std::array<double, 3>& carichiPalo, const std::array<double, 3>& carichiEquivalenti,
                                double d, double Lp, double Epalo, double k, double t)
{
    TarrayColStra p = c;
    p.PosPianoPosa = static_cast<float>(-Lp);  // the equivalent footing at the pile tips
    const double A = PiC * d * d / 4;
    for (std::size_t i = 0; i < 3; ++i) {
        const double q = carichiEquivalenti[i] / A;
        double zi = 0, w = 0;
        CalcolaCedimentoStrati(p, zi, w, 10, t, 0, d, d, q);
        ris.Accorciamento[i] = static_cast<float>(0.75 * carichiPalo[i] * Lp / (Epalo * A));
        ris.Winkler[i] = k > 0 ? static_cast<float>(q / k) : 0.0f;
        ris.Strati[i] = static_cast<float>(w);
        ris.Totale[i] = ris.Accorciamento[i] + ris.Winkler[i] + ris.Strati[i];
    }
}

} // namespace checks
