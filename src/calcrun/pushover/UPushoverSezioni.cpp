#include "calcrun/pushover/UPushoverSezioni.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calcrun/pushover/UPushover.h"
#include "platform/corlin/TFeCalcolo_Nl.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor2/Tipologie.h"

namespace calcrun {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

// A rectangle [x1, x2] × [y1, y2].
struct TRettSez {
    double x1, x2, y1, y2;
};

void AggiungiRett(TFormeSezione& forme, const TRettSez& r, uint8_t mater, int idmat = -1)
{
    AggiungiFormaQuad(forme, mater, idmat, TEstrApp_Entrambi, r.x1, r.y1, 0, r.x2 - r.x1, r.y2 - r.y1, 0, 0, 0, 0, 0,
                      true);
}

// "patch" of the concrete outlines: core material, both ends.
void Patch(TFormeSezione& f, double xc, double yc, double eL, double eR, double eT, double eB, double cL, double cR,
           double cT, double cB)
{
    AggiungiFormaQuad(f, MaterCalcestruzzo, -1, TEstrApp_Entrambi, xc, yc, eL, eR, eT, eB, cL, cR, cT, cB, true);
}

// One half of a flange of half-height hf at yf beside a web B1 wide centred
// at x0: the half web, then the overhang Bo (lato −1 left, +1 right); the
// outer face (away from the web) is the top (sopra) or the bottom face.
void MezzaAla(TFormeSezione& f, int lato, double x0, double B1, double Bo, double yf, double hf, bool sopra, double c)
{
    const double cT = sopra ? c : 0, cB = sopra ? 0 : c;
    const double xm = x0 + lato * B1 / 4;
    if (Bo > 0) {
        // The overhang reaches c into the web, so that its inner cover meets
        // the web's side cover at the re-entrant corner.
        const double dentro = B1 / 4, fuori = B1 / 4 - c;
        Patch(f, xm, yf, lato < 0 ? fuori : dentro, lato < 0 ? dentro : fuori, hf, hf, 0, 0, cT, cB);
        const double xo = x0 + lato * (B1 / 2 + Bo / 2);
        const double esterno = Bo / 2, interno = Bo / 2 + c;
        Patch(f, xo, yf, lato < 0 ? esterno : interno, lato < 0 ? interno : esterno, hf, hf, lato < 0 ? c : 0,
              lato < 0 ? 0 : c, c, c);
    } else {
        Patch(f, xm, yf, B1 / 4, B1 / 4, hf, hf, lato < 0 ? c : 0, lato < 0 ? 0 : c, cT, cB);
    }
}

// The thinnest part of an outline, for the test whether the cover fits.
double ParteMinima(const TFormaSezioneNL& f)
{
    double m = FormaTipologia(f.Forma) == TFormaTipologia::Circolare ? 2 * f.B1 : f.B1;
    auto conta = [&](double v) {
        if (v > 0)
            m = std::min(m, v);
    };
    switch (FormaTipologia(f.Forma)) {
    case TFormaTipologia::Rettangolare: conta(f.H1); break;
    case TFormaTipologia::aT: case TFormaTipologia::Fondazione: conta(f.H1); conta(f.H2); break;
    case TFormaTipologia::DoppioT: conta(f.H1); conta(f.H2); conta(f.H3); break;
    case TFormaTipologia::aCroce: conta(f.H2); break;
    default: break;
    }
    return m;
}

std::vector<TRettSez> Specchiati(std::vector<TRettSez> r)
{
    const size_t n = r.size();
    for (size_t i = 0; i < n; ++i)
        r.push_back({-r[i].x2, -r[i].x1, r[i].y1, r[i].y2});
    return r;
}

// The rectangles of a single profile in its own frame (origin at the
// reference corner of its outline).
std::vector<TRettSez> RettangoliSingolo(uint8_t tipo, const std::array<double, 6>& dd)
{
    const double d1 = dd[0], d2 = dd[1], d3 = dd[2], d4 = dd[3], d5 = dd[4], d6 = dd[5];
    switch (tipo) {
    case 1: case 6: return {{0, d1, 0, d4}, {0, d5, d4, d3}};
    case 2: case 3: case 4: case 5: case 21: case 23: case 24: case 25: {
        const double W = std::max(d1, d2);
        return {{W / 2 - d1 / 2, W / 2 + d1 / 2, 0, d6},
                {W / 2 - d4 / 2, W / 2 + d4 / 2, d6, d3 - d5},
                {W / 2 - d2 / 2, W / 2 + d2 / 2, d3 - d5, d3}};
    }
    case 7: case 9:
        return {{0, d1, 0, d4}, {0, d4, d4, d3 - d4}, {d1 - d4, d1, d4, d3 - d4}, {0, d1, d3 - d4, d3}};
    case 8: case 10: return {{0, d1, 0, d3}};
    case 11: case 20: return {{0, d1, 0, d5}, {d1 / 2 - d4 / 2, d1 / 2 + d4 / 2, d5, d3}};
    case 14: case 15: return {{0, d1, 0, d6}, {0, d5, d6, d3 - d4}, {0, d2, d3 - d4, d3}};
    case 16: return {{0, d2, 0, d6}, {0, d4, d6, d3 - d5}, {d4 - d1, d4, d3 - d5, d3}};
    case 17: return {{0, d2, 0, d5}, {d2 - d4, d2, d5, d3 - d6}, {d2 - d4, d2 - d4 + d1, d3 - d6, d3}};
    case 18:
        return {{0, d1 - d4, 0, d6},
                {d1 - d4, d1, 0, d2},
                {0, d5, d6, d3 - d6},
                {0, d1 - d4, d3 - d6, d3},
                {d1 - d4, d1, d3 - d2, d3}};
    case 19:
        return {{0, d2, 0, d4},
                {d2 - d6, d2, d4, d3 - d5},
                {d2 - d6, d2 - d6 + d1, d3 - d5, d3},
                {d1 + d2 - 2 * d6, d1 + d2 - d6, d4, d3 - d5},
                {d1 + d2 - 2 * d6, d1 + 2 * d2 - 2 * d6, 0, d4}};
    default: return {};
    }
}

// An I profile with its flanges centred on x = xI, its bottom at yI.
std::vector<TRettSez> ProfiloI(const std::array<double, 6>& dd, double xI, double yI)
{
    const double d1 = dd[0], d2 = dd[1], d3 = dd[2], d4 = dd[3], d5 = dd[4], d6 = dd[5];
    return {{xI - d1 / 2, xI + d1 / 2, yI, yI + d6},
            {xI - d4 / 2, xI + d4 / 2, yI + d6, yI + d3 - d5},
            {xI - d2 / 2, xI + d2 / 2, yI + d3 - d5, yI + d3}};
}

// A channel (second record c) laid flat on top of an I at yc, flanges down.
std::vector<TRettSez> CanaleSopra(const std::array<double, 6>& c, double xI, double yc)
{
    return {{xI - c[2] / 2, xI + c[2] / 2, yc, yc + c[4]},
            {xI - c[2] / 2, xI - c[2] / 2 + c[5], yc - c[0], yc},
            {xI + c[2] / 2 - c[3], xI + c[2] / 2, yc - c[1], yc}};
}
// The same under the I's bottom flange at yI, flanges up.
std::vector<TRettSez> CanaleSotto(const std::array<double, 6>& c, double xI, double yI)
{
    return {{xI - c[2] / 2, xI + c[2] / 2, yI - c[4], yI},
            {xI - c[2] / 2, xI - c[2] / 2 + c[5], yI, yI + c[1]},
            {xI + c[2] / 2 - c[3], xI + c[2] / 2, yI, yI + c[0]}};
}

void Accoda(std::vector<TRettSez>& a, const std::vector<TRettSez>& b)
{
    a.insert(a.end(), b.begin(), b.end());
}

// The rectangles of a built-up section in section coordinates.
std::vector<TRettSez> RettangoliAccoppiati(const TProfiloPushover& p)
{
    const auto& dd = p.d;
    const double d1 = dd[0], d2 = dd[1], d3 = dd[2], d4 = dd[3], d5 = dd[4], d6 = dd[5];
    const double e = p.e1 / 2, yb = -p.yG;
    std::vector<TRettSez> r;
    switch (p.Accoppiamento) {
    case 1:
        return {{-e - d1, -e, yb, yb + d4}, {-e - d5, -e, yb + d4, yb + d3}, {e, e + d1, yb, yb + d4},
                {e, e + d5, yb + d4, yb + d3}};
    case 2:
        r = ProfiloI(dd, -(p.e1 + d1) / 2, yb);
        Accoda(r, ProfiloI(dd, (p.e1 + d1) / 2, yb));
        return r;
    case 3: {
        for (double x0 : {-e - d1, e}) {
            auto s = RettangoliSingolo(7, dd);
            for (auto& q : s)
                r.push_back({q.x1 + x0, q.x2 + x0, q.y1 + yb, q.y2 + yb});
        }
        return r;
    }
    case 4: return {{-e - d1, -e, yb, yb + d3}, {e, e + d1, yb, yb + d3}};
    case 5: return Specchiati({{-e - d5, -e, -d1 / 2, d1 / 2}, {-e - d3, -e - d5, -d4 / 2, d4 / 2}});
    case 6: {
        const double x0 = d6 - d2 - d1 / 2;
        const auto s = RettangoliSingolo(19, dd);
        for (const auto& q : s)
            r.push_back({q.x1 + x0, q.x2 + x0, q.y1 + e, q.y2 + e});
        for (const auto& q : s)
            r.push_back({q.x1 + x0, q.x2 + x0, -q.y2 - e, -q.y1 - e});
        return r;
    }
    case 7:
        return Specchiati({{-e - d5, -e, yb, yb + d3}, {-e - d1, -e - d5, yb, yb + d6},
                           {-e - d2, -e - d5, yb + d3 - d4, yb + d3}});
    case 8: {
        const double W = std::max(d1, d2), x = -W - e;
        return Specchiati({{x, x + d5, yb, yb + d3}, {x + d5, x + d1, yb, yb + d6}, {x + d5, x + d2, yb + d3 - d4, yb + d3}});
    }
    case 9: {
        const double h = d3 / 2;
        return Specchiati({{-e - d5, -e, -h, h},
                           {-e - d1 + d4, -e - d5, -h, -h + d6},
                           {-e - d1, -e - d1 + d4, -h, -h + d2},
                           {-e - d1 + d4, -e - d5, h - d6, h},
                           {-e - d1, -e - d1 + d4, h - d2, h}});
    }
    case 10: {
        const double h = d3 / 2;
        return Specchiati({{-e - d1, -e - d1 + d5, -h, h},
                           {-e - d1 + d5, -e - d4, -h, -h + d6},
                           {-e - d4, -e, -h, -h + d2},
                           {-e - d1 + d5, -e - d4, h - d6, h},
                           {-e - d4, -e, h - d2, h}});
    }
    case 11: {
        const double xI = p.g2 - p.d2[2] / 2, yI = -p.yG - p.g1;
        r = ProfiloI(dd, xI, yI);
        Accoda(r, CanaleSopra(p.d2, xI, yI + d3));
        return r;
    }
    case 12: {
        const double xI = p.d2[2] / 2 - p.g2, yI = -p.yG + p.g1;
        r = ProfiloI(dd, xI, yI);
        Accoda(r, CanaleSotto(p.d2, xI, yI));
        return r;
    }
    case 13: {
        const double xI = p.g2 - p.d2[2] / 2, yI = -p.yG;
        r = ProfiloI(dd, xI, yI);
        Accoda(r, CanaleSotto(p.d2, xI, yI));
        Accoda(r, CanaleSopra(p.d2, xI, yI + d3));
        return r;
    }
    case 14: {
        const double h = p.e2 / 2;
        const std::vector<TRettSez> sinistra = {{-e - d1, -e, -h - d3, -h - d3 + d4},
                                             {-e - d1, -e - d1 + d5, -h - d3 + d4, -h},
                                             {-e - d1, -e, h + d3 - d4, h + d3},
                                             {-e - d1, -e - d1 + d5, h, h + d3 - d4}};
        return Specchiati(sinistra);
    }
    default: return {};
    }
}

// Width of a ring at height u from its centre.
double LarghezzaAnello(double u, double Ri, double R)
{
    const double u2 = u * u;
    return 2 * std::sqrt(std::max(0.0, R * R - u2)) - 2 * std::sqrt(std::max(0.0, Ri * Ri - u2));
}

// The plastic modulus about an axis of a set of strips (coordinate range
// and width): the equal-area axis by bisection, then Σ∫|v − vp| dA.
struct TStriscia {
    double v1, v2, w;
};
// The plastic modulus about an axis of a set of strips under an axial force
// that takes the area aN at the yield stress: the plastic axis leaves aN
// more area on the compressed side; the moment is taken about the centroid.
// The smaller of the two senses of bending (unsymmetric sections differ).
double ModuloPlastico(const std::vector<TStriscia>& s, double aN = 0)
{
    if (s.empty())
        return 0;
    double lo0 = s.front().v1, hi0 = s.front().v2, A = 0, S = 0;
    for (const auto& q : s) {
        lo0 = std::min(lo0, q.v1);
        hi0 = std::max(hi0, q.v2);
        A += (q.v2 - q.v1) * q.w;
        S += (q.v2 - q.v1) * q.w * (q.v1 + q.v2) / 2;
    }
    aN = std::abs(aN);
    if (!(A > 0) || aN >= A)
        return 0;
    const double vG = S / A;
    auto sotto = [&](double t) {
        double a = 0;
        for (const auto& q : s)
            a += q.w * std::clamp(t - q.v1, 0.0, q.v2 - q.v1);
        return a;
    };
    auto Z = [&](double areaSotto) {
        double lo = lo0, hi = hi0;
        for (int i = 0; i < 200 && hi - lo > 1e-12 * std::max(1.0, std::abs(hi)); ++i) {
            const double m = (lo + hi) / 2;
            (sotto(m) < areaSotto ? lo : hi) = m;
        }
        const double vp = (lo + hi) / 2;
        // ∫ sign(v − vp)(v − vG) dA over every strip.
        auto F = [&](double a, double b) { return ((b - vG) * (b - vG) - (a - vG) * (a - vG)) / 2; };
        double z = 0;
        for (const auto& q : s) {
            const double m = std::clamp(vp, q.v1, q.v2);
            z += q.w * (F(m, q.v2) - F(q.v1, m));
        }
        return std::abs(z);
    };
    if (aN == 0)
        return Z(A / 2);
    return std::min(Z((A - aN) / 2), Z((A + aN) / 2));
}

double JRettangolo(double b, double h)
{
    const double a = std::max(b, h), c = std::min(b, h);
    if (!(c > 0))
        return 0;
    return a * c * c * c * (1.0 / 3.0 - 0.21 * c / a * (1.0 - std::pow(c / a, 4) / 12.0));
}

} // namespace

void AggiungiFormaQuad(TFormeSezione& forme, uint8_t mater, int idmat, TEstrApp estr, double xc, double yc,
                       double eL, double eR, double eT, double eB, double cL, double cR, double cT, double cB,
                       bool matPri)
{
    if (!(eL + eR > 0) || !(eT + eB > 0))
        return;
    const double x1 = xc - eL + cL, x2 = xc + eR - cR, y1 = yc - eB + cB, y2 = yc + eT - cT;
    if (x2 > x1 && y2 > y1) {
        TMatForma f;
        f.Tipo = TTipoForma_Quad;
        f.Mater = mater;
        f.Idmat = idmat;
        f.EstrApp = estr;
        f.MatPri = matPri;
        f.Vert = {TPuntoS{x1, y2}, TPuntoS{x1, y1}, TPuntoS{x2, y1}, TPuntoS{x2, y2}};
        forme.push_back(f);
    }
    if (cL > 0)
        AggiungiFormaQuad(forme, mater, idmat, estr, xc - eL + cL / 2, yc, cL / 2, cL / 2, eT - cT, eB - cB, 0, 0, 0,
                          0, false);
    if (cR > 0)
        AggiungiFormaQuad(forme, mater, idmat, estr, xc + eR - cR / 2, yc, cR / 2, cR / 2, eT - cT, eB - cB, 0, 0, 0,
                          0, false);
    if (cT > 0)
        AggiungiFormaQuad(forme, mater, idmat, estr, xc, yc + eT - cT / 2, eL, eR, cT / 2, cT / 2, 0, 0, 0, 0, false);
    if (cB > 0)
        AggiungiFormaQuad(forme, mater, idmat, estr, xc, yc - eB + cB / 2, eL, eR, cB / 2, cB / 2, 0, 0, 0, 0, false);
}

void AggiungiFormaCerchio(TFormeSezione& forme, uint8_t mater, int idmat, TEstrApp estr, double xc, double yc,
                          double Ri, double R, double c, bool matPri)
{
    Ri = std::max(0.0, Ri);
    if (R - c > Ri) {
        TMatForma f;
        f.Tipo = TTipoForma_Cerchio;
        f.Mater = mater;
        f.Idmat = idmat;
        f.EstrApp = estr;
        f.MatPri = matPri;
        f.Vert = {TPuntoS{xc, yc}, TPuntoS{Ri, 0}, TPuntoS{R - c, 0}, TPuntoS{}};
        forme.push_back(f);
    }
    if (c > 0)
        AggiungiFormaCerchio(forme, mater, idmat, estr, xc, yc, std::max(Ri, R - c), R, 0, false);
}

void FormeSezioneCalcestruzzo(TFormeSezione& f, const TFormaSezioneNL& s, double c)
{
    if (!(c > 0) || !(2 * c < ParteMinima(s)))
        c = 0;
    const double B1 = s.B1, B2 = s.B2, B3 = s.B3, B4 = s.B4, B5 = s.B5, H1 = s.H1, H2 = s.H2, H3 = s.H3;
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Rettangolare: Patch(f, 0, 0, B1 / 2, B1 / 2, H1 / 2, H1 / 2, c, c, c, c); break;
    case TFormaTipologia::Circolare:
        AggiungiFormaCerchio(f, MaterCalcestruzzo, -1, TEstrApp_Entrambi, 0, 0, 0, B1, c, true);
        break;
    case TFormaTipologia::aT: {
        const double x0 = (B2 - B3) / 2;
        MezzaAla(f, -1, x0, B1, B2, H2 / 2, H1 / 2, true, c);
        MezzaAla(f, +1, x0, B1, B3, H2 / 2, H1 / 2, true, c);
        Patch(f, x0, -H1 / 2, B1 / 2, B1 / 2, H2 / 2, H2 / 2, c, c, 0, c);
        break;
    }
    case TFormaTipologia::Fondazione: {
        const double x0 = (B2 - B3) / 2;
        Patch(f, x0, H1 / 2, B1 / 2, B1 / 2, H2 / 2, H2 / 2, c, c, c, H1 > 0 ? 0 : c);
        if (H1 > 0) {
            MezzaAla(f, -1, x0, B1, B2, -H2 / 2, H1 / 2, false, c);
            MezzaAla(f, +1, x0, B1, B3, -H2 / 2, H1 / 2, false, c);
        }
        break;
    }
    case TFormaTipologia::DoppioT: {
        const double x0 = (std::max(B2, B4) - std::max(B3, B5)) / 2;
        if (H1 > 0) {
            MezzaAla(f, -1, x0, B1, B2, (H2 + H3) / 2, H1 / 2, true, c);
            MezzaAla(f, +1, x0, B1, B3, (H2 + H3) / 2, H1 / 2, true, c);
        }
        Patch(f, x0, (H3 - H1) / 2, B1 / 2, B1 / 2, H2 / 2, H2 / 2, c, c, H1 > 0 ? 0 : c, 0);
        // A missing bottom flange would be a strip of no height.
        if (H3 > 0) {
            MezzaAla(f, -1, x0, B1, B4, -(H1 + H2) / 2, H3 / 2, false, c);
            MezzaAla(f, +1, x0, B1, B5, -(H1 + H2) / 2, H3 / 2, false, c);
        }
        break;
    }
    case TFormaTipologia::aCroce: {
        const double x0 = (B2 - B3) / 2, y0 = (H3 - H1) / 2;
        Patch(f, x0, y0, B1 / 2, B1 / 2, H2 / 2, H2 / 2, B2 > 0 ? 0 : c, B3 > 0 ? 0 : c, H1 > 0 ? 0 : c,
              H3 > 0 ? 0 : c);
        if (B2 > 0)
            Patch(f, x0 - B1 / 2 - B2 / 2, y0, B2 / 2, B2 / 2, H2 / 2, H2 / 2, c, 0, c, c);
        if (B3 > 0)
            Patch(f, x0 + B1 / 2 + B3 / 2, y0, B3 / 2, B3 / 2, H2 / 2, H2 / 2, 0, c, c, c);
        if (H1 > 0)
            Patch(f, x0, y0 + H1 / 2 + H2 / 2, B1 / 2, B1 / 2, H1 / 2, H1 / 2, c, c, c, 0);
        if (H3 > 0)
            Patch(f, x0, y0 - H2 / 2 - H3 / 2, B1 / 2, B1 / 2, H3 / 2, H3 / 2, c, c, 0, c);
        break;
    }
    default: break;
    }
}

void FormeCamicia(TFormeSezione& f, int tipo, const std::array<double, 4>& d, double B1, double H1, int matCamicia)
{
    auto p = [&](double xc, double yc, double ex, double ey) {
        AggiungiFormaQuad(f, MaterCalcestruzzo, matCamicia, TEstrApp_Entrambi, xc, yc, ex, ex, ey, ey, 0, 0, 0, 0,
                          true);
    };
    const double d1 = d[0], d2 = d[1], d3 = d[2], d4 = d[3];
    switch (tipo) {
    case 15:
        if (d2 > 0) {
            p(0, H1 / 2 + d2 / 2, (B1 + 2 * d1) / 2, d2 / 2);
            p(0, -H1 / 2 - d2 / 2, (B1 + 2 * d1) / 2, d2 / 2);
        }
        if (d1 > 0) {
            p(-B1 / 2 - d1 / 2, 0, d1 / 2, H1 / 2);
            p(B1 / 2 + d1 / 2, 0, d1 / 2, H1 / 2);
        }
        break;
    case 17: {
        const double xj = (d1 - d2) / 2, W = B1 + d1 + d2;
        if (d3 > 0)
            p(xj, H1 / 2 + d3 / 2, W / 2, d3 / 2);
        if (d4 > 0)
            p(xj, -H1 / 2 - d4 / 2, W / 2, d4 / 2);
        if (d2 > 0)
            p(-B1 / 2 - d2 / 2, 0, d2 / 2, H1 / 2);
        if (d1 > 0)
            p(B1 / 2 + d1 / 2, 0, d1 / 2, H1 / 2);
        break;
    }
    case 16: {
        const double xj = (d1 - d2) / 2, W = B1 + d1 + d2;
        if (d3 > 0)
            p(xj, -H1 / 2 - d3 / 2, W / 2, d3 / 2);
        if (d2 > 0)
            p(-B1 / 2 - d2 / 2, -d4 / 2, d2 / 2, (H1 - d4) / 2);
        if (d1 > 0)
            p(B1 / 2 + d1 / 2, -d4 / 2, d1 / 2, (H1 - d4) / 2);
        break;
    }
    case 18:
        if (d2 > 0)
            p(0, H1 / 2 + d2 / 2, d1 / 2, d2 / 2);
        if (d3 > 0)
            p(0, -H1 / 2 - d3 / 2, d1 / 2, d3 / 2);
        break;
    case 19:
        if (d1 > 0 && d2 > 0)
            p(0, -H1 / 2 - d2 / 2, d1 / 2, d2 / 2);
        break;
    default: break;
    }
}

void FormeAngoliFrp(TFormeSezione& f, TEstrApp estr, double B1, double H1, double a, double t)
{
    if (estr == TEstrApp_Nessuno)
        return;
    auto p = [&](double xc, double yc, double ex, double ey) {
        AggiungiFormaQuad(f, MaterRinforzo, -1, estr, xc, yc, ex, ex, ey, ey, 0, 0, 0, 0, true);
    };
    for (double s : {1.0, -1.0}) {
        // Each corner wrapped from outside as an angle, its horizontal leg
        // over the vertical one.
        p(-B1 / 2 + a / 2 - t / 2, s * (H1 / 2 + t / 2), (a + t) / 2, t / 2);
        p(-B1 / 2 - t / 2, s * (H1 / 2 - a / 2), t / 2, a / 2);
        p(B1 / 2 + t / 2 - a / 2, s * (H1 / 2 + t / 2), (a + t) / 2, t / 2);
        p(B1 / 2 + t / 2, s * (H1 / 2 - a / 2), t / 2, a / 2);
    }
}

void FormaStrisciaFrp(TFormeSezione& f, TEstrApp estr, bool sopra, double H1, double w, double t)
{
    const double yc = sopra ? H1 / 2 + t / 2 : -H1 / 2 - t / 2;
    AggiungiFormaQuad(f, MaterRinforzo, -1, estr, 0, yc, w / 2, w / 2, t / 2, t / 2, 0, 0, 0, 0, sopra);
}

void FormeProfilo(TFormeSezione& forme, const TProfiloPushover& p)
{
    if (p.Accoppiamento != 0) {
        for (const auto& r : RettangoliAccoppiati(p))
            AggiungiRett(forme, r, MaterAcciaio);
        return;
    }
    if (p.Tipo == 12 || p.Tipo == 13) {
        const double Ri = p.Tipo == 12 ? 0 : p.d[0] - p.d[3];
        AggiungiFormaCerchio(forme, MaterAcciaio, -1, TEstrApp_Entrambi, 0, 0, Ri, p.d[0], 0, true);
        return;
    }
    for (auto r : RettangoliSingolo(p.Tipo, p.d)) {
        r.x1 -= p.xG;
        r.x2 -= p.xG;
        r.y1 -= p.yG;
        r.y2 -= p.yG;
        AggiungiRett(forme, r, MaterAcciaio);
    }
}

namespace {

// The properties of a shape list; the plastic moduli under an axial force
// that takes the area aN at the yield stress.
TProprietaForme Proprieta(const TFormeSezione& forme, double aN)
{
    TProprietaForme p;
    double Sx = 0, Sy = 0;
    for (const auto& f : forme) {
        if (f.Tipo == TTipoForma_Quad) {
            const double b = f.Vert[2].x - f.Vert[0].x, h = f.Vert[0].y - f.Vert[1].y;
            p.A += b * h;
            Sx += b * h * (f.Vert[0].x + b / 2);
            Sy += b * h * (f.Vert[1].y + h / 2);
        } else if (f.Tipo == TTipoForma_Cerchio) {
            const double a = std::numbers::pi * (f.Vert[2].x * f.Vert[2].x - f.Vert[1].x * f.Vert[1].x);
            p.A += a;
            Sx += a * f.Vert[0].x;
            Sy += a * f.Vert[0].y;
        }
    }
    if (!(p.A > 0))
        return p;
    p.xG = Sx / p.A;
    p.yG = Sy / p.A;
    double dxMax = 0, dyMax = 0;
    std::vector<TStriscia> sx, sy;
    for (const auto& f : forme) {
        if (f.Tipo == TTipoForma_Quad) {
            const double x1 = f.Vert[0].x, x2 = f.Vert[2].x, y1 = f.Vert[1].y, y2 = f.Vert[0].y;
            const double b = x2 - x1, h = y2 - y1, a = b * h, xc = (x1 + x2) / 2 - p.xG, yc = (y1 + y2) / 2 - p.yG;
            p.Ix += b * h * h * h / 12 + a * yc * yc;
            p.Iy += h * b * b * b / 12 + a * xc * xc;
            dyMax = std::max({dyMax, std::abs(y1 - p.yG), std::abs(y2 - p.yG)});
            dxMax = std::max({dxMax, std::abs(x1 - p.xG), std::abs(x2 - p.xG)});
            sx.push_back({y1, y2, b});
            sy.push_back({x1, x2, h});
            // A plate carries the shear along its longer side.
            (h >= b ? p.Avy : p.Avx) += a;
            p.J += JRettangolo(b, h);
        } else if (f.Tipo == TTipoForma_Cerchio) {
            const double Ri = f.Vert[1].x, R = f.Vert[2].x, a = std::numbers::pi * (R * R - Ri * Ri);
            const double xc = f.Vert[0].x - p.xG, yc = f.Vert[0].y - p.yG;
            const double I0 = std::numbers::pi * (std::pow(R, 4) - std::pow(Ri, 4)) / 4;
            p.Ix += I0 + a * yc * yc;
            p.Iy += I0 + a * xc * xc;
            dyMax = std::max(dyMax, std::abs(yc) + R);
            dxMax = std::max(dxMax, std::abs(xc) + R);
            p.Avx += 2 * a / std::numbers::pi;
            p.Avy += 2 * a / std::numbers::pi;
            p.J += 2 * I0;
            // The ring in thin strips for the plastic moduli.
            constexpr int n = 2000;
            const double dv = 2 * R / n;
            for (int k = 0; k < n; ++k) {
                const double u = -R + (k + 0.5) * dv, w = LarghezzaAnello(u, Ri, R);
                sx.push_back({f.Vert[0].y + u - dv / 2, f.Vert[0].y + u + dv / 2, w});
                sy.push_back({f.Vert[0].x + u - dv / 2, f.Vert[0].x + u + dv / 2, w});
            }
        }
    }
    p.Wx = dyMax > 0 ? p.Ix / dyMax : 0;
    p.Wy = dxMax > 0 ? p.Iy / dxMax : 0;
    p.Zx = ModuloPlastico(sx, aN);
    p.Zy = ModuloPlastico(sy, aN);
    return p;
}

// The rectangular hollow boxes of a profile: centreline width and depth and
// the wall thickness of each.
struct TScatola {
    double b, h, t;
};
std::vector<TScatola> Scatole(const TProfiloPushover& p)
{
    const double d1 = p.d[0], d3 = p.d[2], d4 = p.d[3];
    const bool scatola = (p.Accoppiamento == 0 && (p.Tipo == 7 || p.Tipo == 9)) || p.Accoppiamento == 3;
    if (!scatola || !(d4 > 0) || !(d1 > 2 * d4) || !(d3 > 2 * d4))
        return {};
    const TScatola s{d1 - d4, d3 - d4, d4};
    return p.Accoppiamento == 3 ? std::vector<TScatola>{s, s} : std::vector<TScatola>{s};
}

} // namespace

TProprietaForme ProprietaForme(const TFormeSezione& forme) { return Proprieta(forme, 0); }

double CostanteTorsioneScatolare(double b, double h, double tw, double tf)
{
    // Bredt: J = 4 Am² / ∮ ds/t over the wall's centreline.
    if (!(b > 0) || !(h > 0) || !(tw > 0) || !(tf > 0))
        return 0;
    const double Am = b * h, giro = 2 * h / tw + 2 * b / tf;
    return 4 * Am * Am / giro;
}

TProprietaForme ProprietaProfilo(const TProfiloPushover& p, double aN)
{
    TFormeSezione forme;
    FormeProfilo(forme, p);
    auto pr = Proprieta(forme, aN);
    // A closed box twists as a tube, not as four open plates.
    const auto sc = Scatole(p);
    if (!sc.empty()) {
        pr.J = 0;
        for (const auto& s : sc)
            pr.J += CostanteTorsioneScatolare(s.b, s.h, s.t, s.t);
    }
    return pr;
}

void Calcola_W_Z_API(const TProfiloPushover& p, double fy, double N, double& Wx, double& Wy, double& Zx, double& Zy)
{
    const double aN = fy > 0 ? std::abs(N) / fy : 0;
    const auto pr = ProprietaProfilo(p, aN);
    Wx = pr.Wx;
    Wy = pr.Wy;
    Zx = pr.Zx;
    Zy = pr.Zy;
}

TFormaSezioneNL FormaDaTipologia(const vantor2::TSezione& t)
{
    const double d1 = t.D[1], d2 = t.D[2], d3 = t.D[3], d4 = t.D[4];
    TFormaSezioneNL f;
    switch (FormaTipologia(t.Forma)) {
    case TFormaTipologia::Rettangolare: f.Forma = 'R'; f.B1 = d1; f.H1 = d2; break;
    case TFormaTipologia::Circolare: f.Forma = 'C'; f.B1 = d1 / 2; break;
    case TFormaTipologia::aT:
        // Web d1 wide, flange d3 wide and d4 thick on top, height d2.
        f.Forma = 'T';
        f.B1 = d1;
        f.B2 = f.B3 = (d3 - d1) / 2;
        f.H1 = d4;
        f.H2 = d2 - d4;
        break;
    case TFormaTipologia::aL:
        // An angle is an inverted T with its web (the vertical leg, d3
        // thick) on the left and one overhang.
        f.Forma = 'F';
        f.B1 = d3;
        f.B3 = d1 - d3;
        f.H1 = d4;
        f.H2 = d2 - d4;
        break;
    case TFormaTipologia::DoppioT:
        f.Forma = 'I';
        f.B1 = d3;
        f.B2 = f.B3 = f.B4 = f.B5 = (d1 - d3) / 2;
        f.H1 = f.H3 = d4;
        f.H2 = d2 - 2 * d4;
        break;
    default: f.Forma = 0; break;
    }
    return f;
}

TFormaSezioneNL FormaSezione(const TSezioneCAPushover& s)
{
    if (FormaTipologia(s.Forma.Forma) != TFormaTipologia::Rettangolare)
        return s.Forma;
    TFormaSezioneNL f;
    f.B1 = s.B;
    f.H1 = s.H;
    return f;
}

std::vector<TFerroSez> PreparaFerriSezione(const TSezioneCAPushover& s, int tagAcciaio, bool iniziale)
{
    std::vector<TFerroSez> f;
    const auto& barre = iniziale || s.BarreJ.empty() ? s.Barre : s.BarreJ;
    for (const auto& b : barre)
        f.push_back({TPuntoS{b.y, b.z}, std::sqrt(4 * std::max(0.0, b.Area) / std::numbers::pi), tagAcciaio});
    return f;
}

void BarreEstremiDaFerri(const nubrel::TFerriAsta& ferri, double xc, double yc, TSezioneCAPushover& sez)
{
    auto barre = [&](int g) {
        std::vector<TBarraPushover> v;
        const auto& gr = ferri.Gruppi[g];
        for (int i = 1; i <= std::min<int>(gr.NumBarre, nubrel::TFerriAsta::MaxBarre); ++i) {
            const auto& b = gr.Barre[i];
            if (b.Diametro == 0)
                continue;
            const double d = b.Diametro / 10.0;
            v.push_back({b.X - xc, b.Y - yc, std::numbers::pi * d * d / 4, double(b.Diametro)});
        }
        return v;
    };
    int ultima = std::min<int>(ferri.NumSezione, nubrel::TFerriAsta::NumGruppi);
    if (ultima < 1)
        for (int g = 1; g <= nubrel::TFerriAsta::NumGruppi; ++g)
            if (ferri.Gruppi[g].NumBarre > 0)
                ultima = g;
    sez.Barre.clear();
    sez.BarreJ.clear();
    if (ultima < 1)
        return;
    sez.Barre = barre(1);
    if (ultima > 1)
        sez.BarreJ = barre(ultima);
}

double AltezzaForma(const TFormaSezioneNL& f)
{
    switch (FormaTipologia(f.Forma)) {
    case TFormaTipologia::Circolare: return 2 * f.B1;
    case TFormaTipologia::Rettangolare: return f.H1;
    case TFormaTipologia::aT: case TFormaTipologia::Fondazione: return f.H1 + f.H2;
    case TFormaTipologia::DoppioT: case TFormaTipologia::aCroce: return f.H1 + f.H2 + f.H3;
    default: return 0;
    }
}

int NumeroSuddivisioni(double lato, double dimFibra, double dimFibraLunghi)
{
    const double f = std::max(lato < 100 ? dimFibra : dimFibraLunghi, 0.1);
    const double n = std::nearbyint(lato / f);
    return n >= 1 && n < 1e6 ? int(n) : 1;
}

std::vector<TPatchFibre> PatchSezioneFibre(const TFormeSezione& forme, const std::vector<TFerroSez>& ferri,
                                           TEstrApp estremo, const TMaterialiEstremo& mat, double dimFibra,
                                           double dimFibraLunghi, double angolo)
{
    std::vector<TPatchFibre> out;
    for (const auto& f : forme) {
        if (f.EstrApp != estremo && f.EstrApp != TEstrApp_Entrambi)
            continue;
        TPatchFibre p;
        p.Tipo = f.Tipo;
        if (f.Mater == MaterRinforzo)
            p.Mat = f.MatPri ? mat.RinforzoPrincipale : mat.RinforzoSecondario;
        else
            p.Mat = f.MatPri ? mat.Principale : mat.Secondario;
        if (f.Idmat >= 0)
            p.Mat = f.Idmat;
        const auto& v = f.Vert;
        if (f.Tipo == TTipoForma_Quad) {
            p.n1 = NumeroSuddivisioni(std::hypot(v[1].x - v[0].x, v[1].y - v[0].y), dimFibra, dimFibraLunghi);
            p.n2 = NumeroSuddivisioni(std::hypot(v[3].x - v[0].x, v[3].y - v[0].y), dimFibra, dimFibraLunghi);
            for (int k = 0; k < 4; ++k) {
                p.P[size_t(2 * k)] = v[size_t(k)].x;
                p.P[size_t(2 * k + 1)] = v[size_t(k)].y;
            }
        } else if (f.Tipo == TTipoForma_Cerchio) {
            const double Ri = v[1].x, R = v[2].x;
            p.n1 = NumeroSuddivisioni(2 * std::numbers::pi * R, dimFibra, dimFibra);
            // Through the thickness too: one ring of fibres at the centroid
            // of a solid core would give it some 11 % less bending stiffness.
            p.n2 = NumeroSuddivisioni(R - Ri, dimFibra, dimFibra);
            p.P = {v[0].x, v[0].y, Ri, R, 0, 0, 0, 0};
        } else {
            continue;
        }
        out.push_back(p);
    }
    const double a = angolo * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
    for (const auto& b : ferri) {
        TPatchFibre p;
        p.Tipo = TTipoForma_Tondino;
        p.Mat = b.Idmat;
        const double x = angolo != 0 ? b.pos.x * ca - b.pos.y * sa : b.pos.x;
        const double y = angolo != 0 ? b.pos.x * sa + b.pos.y * ca : b.pos.y;
        p.P = {x, y, b.diam * b.diam * std::numbers::pi / 4, 0, 0, 0, 0, 0};
        out.push_back(p);
    }
    return out;
}

bool InviaSezioneFibre(corlin::TFeCalcolo_Nl& fe, int tag, const std::vector<TPatchFibre>& patch, bool& esito)
{
    if (esito)
        esito = fe.Aggiungi_Sezione_Fibra_Start(tag, 30, 30);
    for (const auto& p : patch) {
        if (!esito)
            break;
        const auto& q = p.P;
        switch (p.Tipo) {
        case TTipoForma_Quad:
            esito = fe.Aggiungi_Sezione_Fibra_PatchQuad(p.Mat, p.n1, p.n2, q[0], q[1], q[2], q[3], q[4], q[5], q[6],
                                                        q[7]);
            break;
        case TTipoForma_Cerchio:
            esito = fe.Aggiungi_Sezione_Fibra_PatchCirc(p.Mat, p.n1, p.n2, q[0], q[1], q[2], q[3]);
            break;
        case TTipoForma_Tondino:
            esito = fe.Aggiungi_Sezione_Fibra_LayerStraight(p.Mat, 1, q[2], q[0], q[1], q[0], q[1]);
            break;
        }
    }
    if (esito)
        esito = fe.Aggiungi_Sezione_Fibra_End();
    return esito;
}

} // namespace calcrun
