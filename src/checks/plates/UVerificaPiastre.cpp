#include "checks/plates/UVerificaPiastre.h"
#include "checks/plates/UStrisciaPiastra.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/quarnet/UCurvaturaSnervamento.h"

namespace checks {

namespace {

constexpr double PiastrePi = 3.14159265358979323846;
constexpr double PiastreB = 100.0; // width of a design strip (cm)

double AreaBarraPiastra(double fi) { return PiastrePi * fi * fi / 400.0; }

// The pair of the bottom face for mx, my, |mxy| = a: each direction takes
// its own moment plus a; a direction that would still be in hogging gets
// nothing and the other one takes a²/|m| instead of a.
void CoppiaWoodArmerPiastra(double mx, double my, double a, double& px, double& py)
{
    if (mx >= -a && my >= -a) {
        px = mx + a;
        py = my + a;
    } else if (mx < -a) {
        px = 0;
        py = std::max(0.0, my + a * a / std::fabs(mx));
    } else {
        py = 0;
        px = std::max(0.0, mx + a * a / std::fabs(my));
    }
}


// Distance from (x, y) along direction (dx, dy) to where the outline is
// left (0 when the point lies on the outline and the direction leads out),
// or -1 when it is never left.
double DistanzaContornoPiastra(const std::vector<std::array<double, 2>>& pol, double x, double y, double dx, double dy)
{
    constexpr double passo = 0.5; // cm: beyond any rounding of the outline
    if (pol.size() < 3)
        return 0;
    // A point on the outline: the direction leads inside when the plate is
    // on either side of the ray just ahead.
    const double ax = x + passo * dx, ay = y + passo * dy;
    if (!PuntoInContornoPiastra(pol, ax - passo * dy, ay + passo * dx) &&
        !PuntoInContornoPiastra(pol, ax + passo * dy, ay - passo * dx))
        return 0;
    double best = -1;
    const std::size_t n = pol.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = pol[i];
        const auto& b = pol[(i + 1) % n];
        const double ex = b[0] - a[0], ey = b[1] - a[1];
        const double den = dx * ey - dy * ex;
        if (std::fabs(den) < 1e-12)
            continue;
        const double wx = a[0] - x, wy = a[1] - y;
        const double t = (wx * ey - wy * ex) / den;
        const double u = (wx * dy - wy * dx) / den;
        if (t > passo && u >= -1e-9 && u <= 1 + 1e-9 && (best < 0 || t < best))
            best = t;
    }
    return best;
}

} // namespace

bool PuntoInContornoPiastra(const std::vector<std::array<double, 2>>& pol, double x, double y)
{
    bool dentro = false;
    const std::size_t n = pol.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = pol[i][0], yi = pol[i][1], xj = pol[j][0], yj = pol[j][1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro;
}

TPilastroSuPiastra PilastroSuContornoPiastra(const std::vector<std::array<double, 2>>& contorno, double X, double Y,
                                             double cx, double cy)
{
    TPilastroSuPiastra c;
    c.X = X;
    c.Y = Y;
    // Distances of the faces from the free edges; a column that stands out
    // of the plate loads it only with the part inside.
    const double dir[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    double parte[4];
    for (int k = 0; k < 4; ++k) {
        const double half = k < 2 ? cx / 2 : cy / 2;
        const double t = DistanzaContornoPiastra(contorno, X, Y, dir[k][0], dir[k][1]);
        c.Bordi[static_cast<std::size_t>(k)] = t < 0 ? -1 : std::max(0.0, t - half);
        parte[k] = t < 0 ? half : std::min(half, t);
    }
    c.cx = parte[0] + parte[1];
    c.cy = parte[2] + parte[3];
    c.DX = (parte[1] - parte[0]) / 2;
    c.DY = (parte[3] - parte[2]) / 2;
    return c;
}

namespace {

// Double primitives over (u, v) of ln(u² + v²), u²/(u² + v²) and
// uv/(u² + v²), continuous where u or v vanish.
double PrimitivaLog(double u, double v)
{
    const double r2 = u * u + v * v;
    if (!(r2 > 0))
        return 0;
    const double a = u == 0 ? 0 : u * u * std::atan(v / u), b = v == 0 ? 0 : v * v * std::atan(u / v);
    return u * v * (std::log(r2) - 3) + a + b;
}

double PrimitivaQuadrato(double u, double v)
{
    const double a = u == 0 ? 0 : u * u * std::atan(v / u), b = v == 0 ? 0 : v * v * std::atan(u / v);
    return u * v / 2 + a / 2 - b / 2;
}

double PrimitivaProdotto(double u, double v)
{
    const double r2 = u * u + v * v;
    return r2 > 0 ? r2 / 4 * std::log(r2) : 0.0;
}

// The integral of f over the rectangle [u1, u2] x [v1, v2] from its double primitive.
template <class F>
double SuRettangolo(F f, double u1, double u2, double v1, double v2)
{
    return f(u2, v2) - f(u1, v2) - f(u2, v1) + f(u1, v1);
}

} // namespace

void SommaSollecitazioniPositive(const std::vector<double>& valori, std::vector<double>& somme)
{
    somme.resize(std::max(somme.size(), valori.size()), 0.0);
    for (std::size_t k = 0; k < valori.size(); ++k)
        somme[k] += std::max(0.0, valori[k]);
}

void SommaSollecitazioniNegative(const std::vector<double>& valori, std::vector<double>& somme)
{
    somme.resize(std::max(somme.size(), valori.size()), 0.0);
    for (std::size_t k = 0; k < valori.size(); ++k)
        somme[k] += std::min(0.0, valori[k]);
}

void DividiSollecitazioni(int conteggio, std::vector<double>& somme)
{
    if (conteggio <= 0)
        return;
    for (double& v : somme)
        v /= conteggio;
}

TMediaElementoPiastra MediaSollecitazioniElemento(const std::vector<std::vector<double>>& minimi,
                                                  const std::vector<std::vector<double>>& massimi)
{
    TMediaElementoPiastra r;
    const std::size_t nn = std::min(minimi.size(), massimi.size());
    if (nn == 0)
        return r;
    std::size_t nv = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < nn; ++i)
        nv = std::min({nv, minimi[i].size(), massimi[i].size()});
    std::vector<double> neg(nv, 0.0), pos(nv, 0.0), mediaMin(nv, 0.0), mediaMax(nv, 0.0);
    std::vector<char> conNeg(nv, 0), conPos(nv, 0);
    for (std::size_t i = 0; i < nn; ++i) {
        SommaSollecitazioniNegative(minimi[i], neg);
        SommaSollecitazioniPositive(massimi[i], pos);
        for (std::size_t k = 0; k < nv; ++k) {
            mediaMin[k] += minimi[i][k];
            mediaMax[k] += massimi[i][k];
            conNeg[k] = conNeg[k] || minimi[i][k] < 0;
            conPos[k] = conPos[k] || massimi[i][k] > 0;
        }
    }
    const int n = static_cast<int>(nn);
    DividiSollecitazioni(n, neg);
    DividiSollecitazioni(n, pos);
    DividiSollecitazioni(n, mediaMin);
    DividiSollecitazioni(n, mediaMax);
    r.Minimi.resize(nv);
    r.Massimi.resize(nv);
    for (std::size_t k = 0; k < nv; ++k) {
        r.Minimi[k] = conNeg[k] ? neg[k] : mediaMin[k];
        r.Massimi[k] = conPos[k] ? pos[k] : mediaMax[k];
    }
    return r;
}

TMomentiPiastra CorrezioneImprontaPilastro(double cx, double cy, double x, double y, double nu)
{
    TMomentiPiastra r;
    const double r2 = x * x + y * y;
    if (!(cx > 0) || !(cy > 0) || !(r2 > 0))
        return r;
    // Per unit force pressing down: mx = -[(1 + ν)(ln r² + 1) + 2 (u² + ν v²) / r²] / (8 π),
    // my the same with u and v swapped, mxy = -(1 - ν) u v / (4 π r²), u and v
    // the offsets from the load.
    const double pi = 3.14159265358979323846, A = cx * cy;
    const double u1 = x - cx / 2, u2 = x + cx / 2, v1 = y - cy / 2, v2 = y + cy / 2;
    const double log = SuRettangolo(PrimitivaLog, u1, u2, v1, v2) / A;
    const double uu = SuRettangolo(PrimitivaQuadrato, u1, u2, v1, v2) / A, vv = 1 - uu;
    const double uv = SuRettangolo(PrimitivaProdotto, u1, u2, v1, v2) / A;
    const double log0 = std::log(r2), uu0 = x * x / r2, vv0 = y * y / r2, uv0 = x * y / r2;
    r.mx = -((1 + nu) * (log - log0) + 2 * (uu - uu0 + nu * (vv - vv0))) / (8 * pi);
    r.my = -((1 + nu) * (log - log0) + 2 * (vv - vv0 + nu * (uu - uu0))) / (8 * pi);
    r.mxy = -(1 - nu) * (uv - uv0) / (4 * pi);
    return r;
}

TMomentiWoodArmer MomentiWoodArmerPiastra(double mx, double my, double mxy)
{
    const double a = std::fabs(mxy);
    TMomentiWoodArmer r;
    CoppiaWoodArmerPiastra(mx, my, a, r.InfX, r.InfY);
    // The top face is the bottom face of the plate turned over.
    CoppiaWoodArmerPiastra(-mx, -my, a, r.SupX, r.SupY);
    return r;
}

void TCapacitaPiastra::Aggiungi(double mx, double my, double mxy, int combinazione)
{
    const auto w = MomentiWoodArmerPiastra(mx, my, mxy);
    const double mudx = w.InfX, mudy = w.InfY, mpudx = -w.SupX, mpudy = -w.SupY;
    auto prendi = [&](std::size_t k, double criterio, double calc, double conf, double cs) {
        auto& c = C[k];
        if (c.Presente && !(criterio > c.Criterio))
            return;
        c = {mx, my, mxy, mudx, mudy, mpudx, mpudy, combinazione, calc, conf, std::min(cs, 1000.0), true, criterio};
    };
    // The products are compared with a tolerance relative to their size:
    // the Wood-Armer moments meet the conditions exactly, and rounding
    // alone must not fail them.
    const double a1 = mxy * mxy - (mudx - mx) * (mudy - my);
    const double a2 = mxy * mxy - (mx - mpudx) * (my - mpudy);
    const double scala = 1e-9 * std::max({mxy * mxy, mudx * mudy, mpudx * mpudy, mx * mx, my * my}) + 1e-6;
    const bool ok1 = a1 <= scala, ok2 = a2 <= scala;
    prendi(0, a1, a1, 0, ok1 ? 1000 : 0);
    prendi(1, a2, a2, 0, ok2 ? 1000 : 0);
    auto rapporto = [](double res, double az) { return std::fabs(az) > 0.01 ? std::fabs(res) / std::fabs(az) : 1000.0; };
    if (mudx > 0 && mx > 0)
        prendi(2, mx / mudx, mx, mudx, rapporto(mudx, mx));
    if (mudy > 0 && my > 0)
        prendi(3, my / mudy, my, mudy, rapporto(mudy, my));
    if (mpudx < 0 && mx < 0)
        prendi(4, mx / mpudx, mx, mpudx, rapporto(mpudx, mx));
    if (mpudy < 0 && my < 0)
        prendi(5, my / mpudy, my, mpudy, rapporto(mpudy, my));
    if (mudx > 0)
        prendi(6, mudx, mudx, 0, 1000);
    if (mudy > 0)
        prendi(7, mudy, mudy, 0, 1000);
    if (mpudx < 0)
        prendi(8, -mpudx, mpudx, 0, 1000);
    if (mpudy < 0)
        prendi(9, -mpudy, mpudy, 0, 1000);
    const double tol = 1e-9 * std::max(std::fabs(mx), std::fabs(my)) + 1e-9;
    Verificata = Verificata && ok1 && ok2 && mx <= mudx + tol && my <= mudy + tol && mx >= mpudx - tol &&
                 my >= mpudy - tol;
}

TFlessioneStriscia AreaFlessioneStriscia(double m, double d, const TMaterialiPiastra& mat)
{
    TFlessioneStriscia r;
    m = std::fabs(m);
    if (!(m > 0))
        return r;
    if (!(d > 0) || !(mat.fcd > 0) || !(mat.fyd > 0)) {
        r.Possibile = false;
        return r;
    }
    // m = 0.8·x·b·fcd·(d − 0.4·x): with ξ = x/d, μ = 0.8·ξ − 0.32·ξ².
    const double mu = m / (PiastreB * d * d * mat.fcd);
    const double disc = 0.64 - 1.28 * mu;
    const double xiLim = mat.EpsCu / (mat.EpsCu + mat.fyd / mat.Es);
    if (disc < 0) {
        r.Possibile = false;
        r.x = d;
        return r;
    }
    const double xi = (0.8 - std::sqrt(disc)) / 0.64;
    r.x = xi * d;
    r.As = 0.8 * r.x * PiastreB * mat.fcd / mat.fyd;
    r.Possibile = xi <= xiLim;
    return r;
}

double MomentoResistenteStriscia(double As, double d, const TMaterialiPiastra& mat)
{
    if (!(As > 0) || !(d > 0) || !(mat.fcd > 0))
        return 0;
    const double xiLim = mat.EpsCu / (mat.EpsCu + mat.fyd / mat.Es);
    double x = As * mat.fyd / (0.8 * PiastreB * mat.fcd);
    if (x > xiLim * d) {
        // The bars no longer yield: the resistance of the balanced
        // section is all the strip can give.
        x = xiLim * d;
        return 0.8 * x * PiastreB * mat.fcd * (d - 0.4 * x);
    }
    return As * mat.fyd * (d - 0.4 * x);
}

double MomentoSnervamentoStriscia(double As, double d, double As2, double d2, const TMaterialiPiastra& mat)
{
    if (!(As > 0) || !(d > 0) || !(mat.fcd > 0) || !(mat.fyd > 0) || !(mat.Es > 0))
        return 0;
    const double fckMPa = mat.fck / 10;
    // EN 1992-1-1 table 3.1: 2 per mille up to C50/60.
    const double ec2 = fckMPa > 50 ? (2.0 + 0.085 * std::pow(fckMPa - 50, 0.53)) / 1000 : 0.002;
    // The strip in bending alone: the bars yield or the edge reaches εc2,
    // whichever comes first (the section engine's first-yield plane on the
    // strip's two layers of bars).
    quarnet::TMaterialiSLU m;
    m.fcd = mat.fcd;
    m.eps_c2 = ec2;
    m.eps_cu = std::max(ec2, 0.0035);
    m.fyd = mat.fyd;
    m.Es = mat.Es;
    m.k = 1.0;
    m.eps_ud = 0.075;
    return quarnet::MomentoPrimoSnervamentoRettangolo(PiastreB, std::max(d, d2), As, d, As2, d2, 0.0, ec2, m);
}

double AreaMinimaFlessionePiastra(double d, const TMaterialiPiastra& mat)
{
    if (!(mat.fyk > 0))
        return 0.0013 * PiastreB * d;
    return std::max(0.26 * mat.fctm / mat.fyk, 0.0013) * PiastreB * d;
}

double AreaMinimaFessurazionePiastra(double h, const TMaterialiPiastra& mat)
{
    if (!(mat.fyk > 0))
        return 0;
    const double k = h <= 30 ? 1.0 : h >= 80 ? 0.65 : 1.0 - 0.35 * (h - 30) / 50;
    return 0.4 * k * mat.fctm * (PiastreB * h / 2) / mat.fyk;
}

double MomentoFessurazionePiastra(double h, const TMaterialiPiastra& mat)
{
    if (!(h > 0) || !(mat.fctm > 0))
        return 0;
    return mat.fctm * PiastreB * h * h / 6;
}

TTensioniStriscia TensioniEsercizioStriscia(double m, double As, double d, double n, double As2, double d2)
{
    TTensioniStriscia r;
    m = std::fabs(m);
    if (!(As > 0) || !(d > 0) || !(m > 0))
        return r;
    As2 = As2 > 0 && d2 >= 0 ? As2 : 0;
    // b·x²/2 + n·As2·(x − d2) = n·As·(d − x)
    const double a = n * (As + As2) / PiastreB, q = 2 * n * (As * d + As2 * d2) / PiastreB;
    r.x = -a + std::sqrt(a * a + q);
    const double I = PiastreB * r.x * r.x * r.x / 3 + n * As * (d - r.x) * (d - r.x) + n * As2 * (r.x - d2) * (r.x - d2);
    r.SigmaC = m * r.x / I;
    r.SigmaS = n * m * (d - r.x) / I;
    return r;
}

TFessureStriscia AperturaFessureStriscia(double m, double As, double d, double h, double c, double phi, double s,
                                         double kt, const TMaterialiPiastra& mat, double As2, double d2)
{
    TFessureStriscia r;
    const auto t = TensioniEsercizioStriscia(m, As, d, mat.coeffOmo, As2, d2);
    r.x = t.x;
    r.SigmaS = t.SigmaS;
    if (!(t.SigmaS > 0))
        return r;
    const double hcef = std::min({2.5 * (h - d), (h - t.x) / 3, h / 2});
    r.RhoEff = As / (PiastreB * hcef);
    const double alfaE = mat.Ecm > 0 ? mat.Es / mat.Ecm : mat.coeffOmo;
    const double eps = (t.SigmaS - kt * mat.fctm / r.RhoEff * (1 + alfaE * r.RhoEff)) / mat.Es;
    r.DeltaEps = std::max(eps, 0.6 * t.SigmaS / mat.Es);
    // Greatest crack spacing: bars close enough to control the cracks,
    // otherwise the bound of widely spaced bars.
    if (s <= 5 * (c + phi / 20))
        r.SrMax = 3.4 * c + 0.8 * 0.5 * 0.425 * (phi / 10) / r.RhoEff;
    else
        r.SrMax = 1.3 * (h - t.x);
    r.Wk = r.SrMax * r.DeltaEps * 10;
    return r;
}

double TaglioResistentePiastra(double d, double As, const TMaterialiPiastra& mat)
{
    if (!(d > 0))
        return 0;
    const double dmm = 10 * d, fck = mat.fck / 10;
    const double k = std::min(2.0, 1 + std::sqrt(200 / dmm));
    const double rho = std::min(0.02, As / (PiastreB * d));
    const double v = 0.18 / mat.GammaC * k * std::cbrt(100 * rho * fck);
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    return std::max(v, vmin) * (10 * PiastreB) * dmm / 10;
}

TBarrePiastra ScegliBarrePiastra(double As, int fiMin, int fiMax, double passoMin, double passoMax)
{
    TBarrePiastra r;
    fiMin = std::max(fiMin, 6);
    fiMax = std::max(fiMax, fiMin);
    passoMax = std::max(passoMax, passoMin);
    for (int fi = fiMin; fi <= fiMax; fi += 2) {
        const double a1 = AreaBarraPiastra(fi);
        double s = As > 0 ? std::floor(a1 * 100 / As) : passoMax;
        s = std::min(s, passoMax);
        if (s >= passoMin || fi + 2 > fiMax) {
            r.Fi = fi;
            r.Passo = std::max(s, passoMin);
            r.Area = a1 * 100 / r.Passo;
            r.Sufficienti = r.Area >= As * (1 - 1e-9);
            return r;
        }
    }
    return r;
}

TPerimetroPunzonamento PerimetriPunzonamento(double cx, double cy, double d, const std::array<double, 4>& bordi,
                                             double volteD)
{
    // Sides: 0 −x, 1 +x, 2 −y, 3 +y. A free edge nearer a face than the
    // perimeter's distance cuts the perimeter of an inner column; the
    // perimeter then runs to the edge and stops there. The shape is chosen
    // at the distance the rules check, or an edge beyond it would hide the
    // shorter perimeter that runs to the other edge.
    const double a = volteD * d;
    auto libero = [&](int k) { return bordi[k] < 0 || bordi[k] >= a; };
    auto e = [&](int k) { return std::max(0.0, bordi[k]); };
    TPerimetroPunzonamento best;
    best.u1 = std::numeric_limits<double>::max();
    auto prova = [&](double rett, double arco, double u0, TPosizionePunzonamento pos) {
        const double u1 = rett + arco * a;
        if (u1 < best.u1) {
            best.u1 = u1;
            best.u0 = u0;
            best.Posizione = pos;
            best.Rettilineo = rett;
            best.Arco = arco;
        }
    };
    if (libero(0) && libero(1) && libero(2) && libero(3))
        prova(2 * (cx + cy), 2 * PiastrePi, 2 * (cx + cy), TPosizionePunzonamento::Interna);
    // An edge on one side: c1 the side across the edge, c2 the one along it.
    for (int k = 0; k < 4; ++k) {
        if (bordi[k] < 0)
            continue;
        const int opposto = k ^ 1;
        const int l1 = k < 2 ? 2 : 0, l2 = l1 + 1;
        if (!libero(opposto) || !libero(l1) || !libero(l2))
            continue;
        const double c1 = k < 2 ? cx : cy, c2 = k < 2 ? cy : cx;
        prova(c2 + 2 * (c1 + e(k)), PiastrePi, std::min(c2 + 3 * d, c2 + 2 * c1), TPosizionePunzonamento::Bordo);
    }
    // Edges on two adjacent sides.
    for (int kx = 0; kx < 2; ++kx)
        for (int ky = 2; ky < 4; ++ky) {
            if (bordi[kx] < 0 || bordi[ky] < 0)
                continue;
            prova(cx + cy + e(kx) + e(ky), PiastrePi / 2, std::min(3 * d, cx + cy), TPosizionePunzonamento::Angolo);
        }
    // The inner column's perimeter where the edges nearer than a cut it
    // (6.4.2(4): the unsupported runs excluded): a face's straight run
    // counts when its edge is free, the arc about a corner keeps the angles
    // at which it stays within both edges. It is never shorter than a
    // shape above that fits, and stands alone where none fits (a column in
    // a strip narrower than its faces plus 2·a, where the whole inner
    // perimeter would count runs that lie off the plate). Tried last, so
    // that a tie keeps the shape and its u0.
    {
        const double lato[4] = {cy, cy, cx, cx};
        double rett = 0, u0 = 0;
        int filo = 0;
        for (int k = 0; k < 4; ++k) {
            if (libero(k))
                rett += lato[k];
            // The faces flush with an edge carry no struts (6.4.5(3)).
            if (bordi[k] == 0)
                ++filo;
            else
                u0 += lato[k];
        }
        const double arco = a > 0 ? (PerimetroTagliatoBordi(cx, cy, bordi, a) - rett) / a : 0;
        if (filo == 1)
            for (int k = 0; k < 4; ++k)
                if (bordi[k] == 0)
                    u0 = std::min(u0, lato[k] + 3 * d);
        if (filo == 2 && (bordi[0] == 0) != (bordi[1] == 0))
            u0 = std::min(u0, 3 * d);
        const double prima = best.u1;
        prova(rett, arco, u0, filo == 0 ? TPosizionePunzonamento::Interna
                                         : (filo == 1 ? TPosizionePunzonamento::Bordo : TPosizionePunzonamento::Angolo));
        // Cut only where an edge lies nearer than a.
        if (best.u1 < prima && !(libero(0) && libero(1) && libero(2) && libero(3))) {
            best.TagliatoDaiBordi = true;
            best.cx = cx;
            best.cy = cy;
            best.Bordi = bordi;
        }
    }
    return best;
}

double PerimetroTagliatoBordi(double cx, double cy, const std::array<double, 4>& bordi, double r)
{
    if (!(r > 0))
        return 2 * (cx + cy);
    const double inf = std::numeric_limits<double>::max();
    const double lato[4] = {cy, cy, cx, cx};
    double u = 0;
    for (int k = 0; k < 4; ++k)
        if (bordi[k] < 0 || bordi[k] >= r)
            u += lato[k];
    for (int kx = 0; kx < 2; ++kx)
        for (int ky = 2; ky < 4; ++ky) {
            const double ex = bordi[kx] < 0 ? inf : bordi[kx], ey = bordi[ky] < 0 ? inf : bordi[ky];
            u += r * std::max(0.0, std::asin(std::min(1.0, ey / r)) - std::acos(std::min(1.0, ex / r)));
        }
    return u;
}

double TPerimetroPunzonamento::LunghezzaA(double r) const
{
    return TagliatoDaiBordi ? PerimetroTagliatoBordi(cx, cy, Bordi, r) : Rettilineo + Arco * r;
}

TPunzonamento VerificaPunzonamentoPiastra(double VEd, double beta, const TPerimetroPunzonamento& p, double dx,
                                          double dy, double rhox, double rhoy, const TMaterialiPiastra& mat,
                                          bool normeStoriche)
{
    TPunzonamento r;
    const double d = (dx + dy) / 2;
    if (!(d > 0) || !(p.u1 > 0)) {
        r.Verificata = false;
        return r;
    }
    VEd = std::fabs(VEd);
    const double fck = mat.fck / 10;
    const double k = std::min(2.0, 1 + std::sqrt(200 / (10 * d)));
    const double rho = std::min(0.02, std::sqrt(std::max(0.0, rhox) * std::max(0.0, rhoy)));
    const double vc = 0.18 / mat.GammaC * k * std::cbrt(100 * rho * fck);
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
    r.vRdc = normeStoriche ? TensionePunzonamentoStorica(mat.fck, d, rhox, rhoy) : std::max(vc, vmin) * 10;
    r.Beta = beta;
    r.vEd = beta * VEd / (p.u1 * d);
    const double nu = 0.6 * (1 - fck / 250);
    r.vRdMax = 0.4 * nu * mat.FcdFragile();
    r.vEd0 = p.u0 > 0 ? beta * VEd / (p.u0 * d) : 0;
    const double c1 = r.vEd > 0 ? r.vRdc / r.vEd : 1000;
    const double c0 = r.vEd0 > 0 ? r.vRdMax / r.vEd0 : 1000;
    r.CoeffSic = std::min({c1, c0, 1000.0});
    r.Verificata = r.vEd <= r.vRdc && r.vEd0 <= r.vRdMax;
    return r;
}

namespace {

// k of EN 1992-1-1 Table 6.1 for the ratio c1/c2 of a rectangular column
// (c1 along the eccentricity), linear between its values.
double KTabella61(double r)
{
    const double x[4] = {0.5, 1.0, 2.0, 3.0}, k[4] = {0.45, 0.60, 0.70, 0.80};
    if (!(r > x[0]))
        return k[0];
    for (int i = 1; i < 4; ++i)
        if (r <= x[i])
            return k[i - 1] + (k[i] - k[i - 1]) * (r - x[i - 1]) / (x[i] - x[i - 1]);
    return k[3];
}

// A control perimeter as an open or closed polyline about the column's
// centre: its length and W1 = ∫|e|dl about the axis along y (Wx, for an
// eccentricity along x) and along x (Wy).
struct TW1Perimetro {
    double u = 0, Wx = 0, Wy = 0;
};
TW1Perimetro W1Polilinea(const std::vector<std::array<double, 2>>& pt)
{
    // ∫|t|dl over a segment along which t runs linearly from t0 to t1.
    auto ass = [](double t0, double t1, double l) {
        if (t0 * t1 >= 0)
            return l * (std::fabs(t0) + std::fabs(t1)) / 2;
        const double f = std::fabs(t0) / (std::fabs(t0) + std::fabs(t1));
        return l * (f * std::fabs(t0) + (1 - f) * std::fabs(t1)) / 2;
    };
    TW1Perimetro r;
    for (std::size_t i = 1; i < pt.size(); ++i) {
        const auto& a = pt[i - 1];
        const auto& b = pt[i];
        const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
        r.u += l;
        r.Wx += ass(a[0], b[0], l);
        r.Wy += ass(a[1], b[1], l);
    }
    return r;
}
// The arc about (xc, yc) of radius a from angle t0 to t1 (radians), in
// steps of at most a tenth of a degree, its first point left out.
void ArcoPerimetro(std::vector<std::array<double, 2>>& pt, double xc, double yc, double a, double t0, double t1)
{
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(t1 - t0) / (PiastrePi / 1800))));
    for (int i = 1; i <= n; ++i) {
        const double t = t0 + (t1 - t0) * i / n;
        pt.push_back({xc + a * std::cos(t), yc + a * std::sin(t)});
    }
}

} // namespace

double BetaPunzonamento(const TPilastroSuPiastra& c, const TPerimetroPunzonamento& per, double d, double eX,
                        double eY)
{
    eX = std::fabs(eX);
    eY = std::fabs(eY);
    if (!(d > 0) || !(c.cx > 0) || !(c.cy > 0) || !std::isfinite(eX) || !std::isfinite(eY))
        return 1;
    const double a = 2 * d;
    const double cx = c.cx, cy = c.cy;
    auto e = [&](int k) { return std::max(0.0, c.Bordi[k]); };
    // The edge shapes as PerimetriPunzonamento tries them: the one on the
    // side (or the pair of sides) whose perimeter is the shortest.
    int lato = -1, latoX = -1, latoY = -1;
    if (per.Posizione == TPosizionePunzonamento::Bordo) {
        double best = std::numeric_limits<double>::max();
        for (int k = 0; k < 4; ++k) {
            if (c.Bordi[k] < 0)
                continue;
            const double c1 = k < 2 ? cx : cy, c2 = k < 2 ? cy : cx;
            const double u = c2 + 2 * (c1 + e(k));
            if (u < best) {
                best = u;
                lato = k;
            }
        }
    } else if (per.Posizione == TPosizionePunzonamento::Angolo) {
        double best = std::numeric_limits<double>::max();
        for (int kx = 0; kx < 2; ++kx)
            for (int ky = 2; ky < 4; ++ky)
                if (c.Bordi[kx] >= 0 && c.Bordi[ky] >= 0 && e(kx) + e(ky) < best) {
                    best = e(kx) + e(ky);
                    latoX = kx;
                    latoY = ky;
                }
    }
    if (lato >= 0) {
        // Along the edge u, across it v (the edge on the +v side).
        const bool bordoX = lato < 2;
        const double c1 = bordoX ? cx : cy, c2 = bordoX ? cy : cx;
        const double ePar = bordoX ? eY : eX, ePerp = bordoX ? eX : eY;
        std::vector<std::array<double, 2>> pt{{c2 / 2 + a, c1 / 2 + e(lato)}, {c2 / 2 + a, -c1 / 2}};
        ArcoPerimetro(pt, c2 / 2, -c1 / 2, a, 0, -PiastrePi / 2);
        pt.push_back({-c2 / 2, -c1 / 2 - a});
        ArcoPerimetro(pt, -c2 / 2, -c1 / 2, a, -PiastrePi / 2, -PiastrePi);
        pt.push_back({-c2 / 2 - a, c1 / 2 + e(lato)});
        const auto w = W1Polilinea(pt);
        const double uRid = c2 + 2 * std::min(1.5 * d, 0.5 * c1) + PiastrePi * a;
        const double verso = std::max(w.u / uRid, 1 + KTabella61(c1 / c2) * w.u / w.Wy * ePerp);
        return verso + KTabella61(c1 / (2 * c2)) * w.u / w.Wx * ePar;
    }
    if (latoX >= 0) {
        // The corner turned to +x, +y (the integrals do not see the sense).
        std::vector<std::array<double, 2>> pt{{cx / 2 + e(latoX), -cy / 2 - a}, {-cx / 2, -cy / 2 - a}};
        ArcoPerimetro(pt, -cx / 2, -cy / 2, a, -PiastrePi / 2, -PiastrePi);
        pt.push_back({-cx / 2 - a, cy / 2 + e(latoY)});
        const auto w = W1Polilinea(pt);
        const double uRid = std::min(1.5 * d, 0.5 * cx) + std::min(1.5 * d, 0.5 * cy) + PiastrePi * a / 2;
        return std::max(w.u / uRid,
                        1 + KTabella61(cx / cy) * w.u / w.Wx * eX + KTabella61(cy / cx) * w.u / w.Wy * eY);
    }
    if (c.Circolare) {
        const double D = std::max(cx, cy);
        return 1 + 0.6 * PiastrePi * std::hypot(eX, eY) / (D + 2 * a);
    }
    // Inner rectangular column: its perimeter rounded at the four corners.
    std::vector<std::array<double, 2>> pt{{cx / 2 + a, -cy / 2}};
    const double xs[4] = {cx / 2, -cx / 2, -cx / 2, cx / 2}, ys[4] = {cy / 2, cy / 2, -cy / 2, -cy / 2};
    for (int i = 0; i < 4; ++i) {
        const double t0 = i * PiastrePi / 2;
        pt.push_back({xs[i] + a * std::cos(t0), ys[i] + a * std::sin(t0)});
        ArcoPerimetro(pt, xs[i], ys[i], a, t0, t0 + PiastrePi / 2);
    }
    pt.push_back(pt.front());
    const auto w = W1Polilinea(pt);
    const double bX = KTabella61(cx / cy) * w.u / w.Wx * eX, bY = KTabella61(cy / cx) * w.u / w.Wy * eY;
    const double biassiale = 1.8 * std::hypot(eX / (cx + 2 * a), eY / (cy + 2 * a));
    return 1 + std::max({bX, bY, biassiale});
}

std::array<double, 2> MomentiPiantaPilastro(double angolo, double mxz, double mxy)
{
    // The solver's vertical member: local y = cos t·Y ∓ sin t·X, local z
    // = ∓(cos t·X + sin t·Y) (t its angle); the x-z bending levers along
    // local z, the x-y bending along local y.
    const double t = angolo * PiastrePi / 180;
    const double c = std::fabs(std::cos(t)), s = std::fabs(std::sin(t));
    mxz = std::fabs(mxz);
    mxy = std::fabs(mxy);
    return {mxz * c + mxy * s, mxz * s + mxy * c};
}

double BetaPilastroPiastra(const TPilastroSuPiastra& c, const TPerimetroPunzonamento& per, double d, double minimo,
                           bool normeStoriche)
{
    const double V = std::fabs(c.VEd);
    if (normeStoriche || !(V > 0))
        return minimo;
    double prodotto = 0;
    for (const auto& az : c.Azioni) {
        const double n = std::fabs(az.N);
        if (!(n > 0))
            continue;
        prodotto = std::max(prodotto, n * BetaPunzonamento(c, per, d, az.MEx / n, az.MEy / n));
    }
    return std::max(minimo, prodotto / V);
}

TPunzonamentoTensioni VerificaPunzonamentoTensioni(double tau, double u1, double h, double VEd)
{
    TPunzonamentoTensioni r;
    if (!(tau > 0) || !(u1 > 0) || !(h > 0) || !std::isfinite(tau * u1 * h) || !std::isfinite(VEd))
        return r;
    r.Resistenza = 0.5 * tau * u1 * h;
    r.Verificata = std::fabs(VEd) <= r.Resistenza;
    return r;
}

TPerimetroPunzonamento PerimetroPunzonamentoTensioni(double cx, double cy, double h,
                                                     const std::array<double, 4>& bordi)
{
    // The EN perimeter's shapes at 2·d; here the distance is h/2.
    return PerimetriPunzonamento(cx, cy, h / 4, bordi);
}

void PerimetriGambePunzonamento(TArmaturaPunzonamento& r, double Rout, double d)
{
    r.Rout = Rout;
    r.NumPerimetri = std::max(2, static_cast<int>(std::ceil((r.Rout - 2 * d) / r.sr - 1e-9)) + 1);
    r.RaggioUltimo = 0.5 * d + (r.NumPerimetri - 1) * r.sr;
}

double RapportoMinimoGambePunzonamento(const TDatiInput_Pia& p)
{
    const double fyk = p.fywk > 0 ? p.fywk : p.Mat.fyk;
    if (p.NormeStoriche || !(p.Mat.fck > 0) || !(fyk > 0))
        return 0;
    return 0.08 * std::sqrt(p.Mat.fck / 10) / (fyk / 10);
}

TArmaturaPunzonamento ArmaturaPunzonamentoPiastra(double VEd, double beta, const TPerimetroPunzonamento& p,
                                                  const TPunzonamento& v, double d, int fiMin, int fiMax,
                                                  double fywd, bool normeStoriche, double rapportoMinimo)
{
    TArmaturaPunzonamento r;
    VEd = std::fabs(VEd);
    const double c0 = v.vEd0 > 0 ? v.vRdMax / v.vEd0 : 1000;
    r.Necessaria = v.vEd > v.vRdc;
    // The older rules credit links with no more than 1.6·vRd1 (ENV 1992-1-1
    // 4.3.4.5.2 (1)): beyond it the plate needs more depth, not legs.
    if (r.Necessaria && normeStoriche && v.vEd > 1.6 * v.vRdc) {
        r.Possibile = r.Verificata = false;
        r.vRdcs = 1.6 * v.vRdc;
        r.CoeffSic = std::min({r.vRdcs / v.vEd, c0, 1000.0});
        return r;
    }
    if (!r.Necessaria) {
        r.vRdcs = v.vRdc;
        r.CoeffSic = std::min({v.vEd > 0 ? v.vRdc / v.vEd : 1000.0, c0, 1000.0});
        r.Verificata = v.Verificata;
        return r;
    }
    if (!(d > 0) || !(p.u1 > 0) || !(fywd > 0) || !(v.vRdc > 0)) {
        r.Possibile = r.Verificata = false;
        return r;
    }
    fiMin = std::max(fiMin, 6);
    fiMax = std::max(fiMax, fiMin);
    // The effective strength of the legs (MPa in the code: 250 + 0.25·d,
    // d in mm).
    r.fywdef = std::min(fywd, (250 + 0.25 * 10 * d) * 10);
    // Radial spacing: whole centimetres within 0.75·d.
    r.sr = std::max(1.0, std::floor(0.75 * d));
    // vRd,cs = 0.75·vRd,c + 1.5·(d/sr)·Asw·fywd,ef/(u1·d) = vEd.
    r.AswRichiesta = (v.vEd - 0.75 * v.vRdc) * p.u1 * r.sr / (1.5 * r.fywdef);
    // The legs on one perimeter: enough area, and at most 1.5·d apart
    // along the control perimeter; the least diameter whose legs keep a
    // workable gap on the first perimeter, at 0.5·d from the faces.
    const double uPrimo = p.LunghezzaA(0.5 * d);
    const int minimoGambe = static_cast<int>(std::ceil(p.u1 / (1.5 * d) - 1e-9));
    for (int fi = fiMin; fi <= fiMax; fi += 2) {
        const double a1 = AreaBarraPiastra(fi);
        // Each leg at least ρmin·sr·st/1.5 (EN 1992-1-1 9.4.3(2), eq. 9.11,
        // α = 90°), st = uPrimo/n: legs enough that the grid they are laid
        // on keeps the least ratio.
        const int minimoRapporto =
            rapportoMinimo > 0 ? static_cast<int>(std::ceil(uPrimo * rapportoMinimo * r.sr / (1.5 * a1) - 1e-9)) : 0;
        const int n = std::max({minimoGambe, minimoRapporto, static_cast<int>(std::ceil(r.AswRichiesta / a1 - 1e-9))});
        const double st = uPrimo / n;
        const double sMin = std::max(fi / 10.0 + 2, 2 * fi / 10.0);
        r.Fi = fi;
        r.GambePerimetro = n;
        r.st = st;
        r.Asw = n * a1;
        if (st >= sMin)
            break;
        if (fi + 2 > fiMax)
            r.Possibile = false;
    }
    r.vRdcs = 0.75 * v.vRdc + 1.5 * (d / r.sr) * r.Asw * r.fywdef / (p.u1 * d);
    if (normeStoriche)
        r.vRdcs = std::min(r.vRdcs, 1.6 * v.vRdc);
    // uout = β·VEd/(vRd,c·d): the legs reach within 1.5·d of it, starting
    // at 0.5·d; at least two perimeters.
    r.uout = beta * VEd / (v.vRdc * d);
    double rout = p.Arco > 0 ? std::max(0.0, (r.uout - p.Rettilineo) / p.Arco) : 0;
    if (p.TagliatoDaiBordi) {
        // The cut perimeter grows slower than its runs at u1: the least
        // distance at which it reaches uout, within 10·d beyond u1 (a
        // column in a strip that narrow is a beam: the legs run that far).
        const double a = p.Arco > 0 ? (p.u1 - p.Rettilineo) / p.Arco : 2 * d;
        double lo = a, hi = a;
        const double fine = a + 10 * d;
        while (hi < fine && p.LunghezzaA(hi) < r.uout) {
            lo = hi;
            hi = std::min(fine, hi + 0.5 * d);
        }
        for (int it = 0; it < 40 && hi - lo > 1e-3 && p.LunghezzaA(hi) >= r.uout; ++it) {
            const double m = (lo + hi) / 2;
            (p.LunghezzaA(m) >= r.uout ? hi : lo) = m;
        }
        rout = hi;
    }
    PerimetriGambePunzonamento(r, rout, d);
    r.CoeffSic = std::min({r.vRdcs / v.vEd, c0, 1000.0});
    r.Verificata = r.Possibile && v.vEd <= r.vRdcs * (1 + 1e-12) && v.vEd0 <= v.vRdMax;
    return r;
}

TDisposizioneStaffe DisponiStaffe(int fi, int fiMax, double stMax, double slMax, double sb, double richiesta)
{
    TDisposizioneStaffe r;
    fi = std::max(fi, 6);
    fiMax = std::max(fiMax, fi);
    // Bars further apart than the legs may be along (or none given): the
    // legs are laid along at their own spacing, 1 cm at a time.
    if (!(sb > 0) || sb > slMax + 1e-9)
        sb = 1;
    const double st0 = std::clamp(std::floor(stMax), 1.0, 100.0);
    const double sl0 = sb * std::max(1.0, std::floor(slMax / sb + 1e-9));
    double st = st0, sl = sl0;
    auto area = [&]() { return (100 / st) * (100 / sl) * AreaBarraPiastra(fi); };
    auto riducibile = [&]() {
        const int k = fiMax - fi > 2 ? 3 : (fiMax - fi == 2 ? 2 : 1);
        return st - 1 >= k * std::max(fi / 10.0 + 2, 2 * fi / 10.0) - 1e-9;
    };
    // Each pass shrinks a spacing or grows the diameter: it ends.
    while (area() < richiesta * (1 - 1e-12)) {
        if (sl <= sb + 1e-9 || sl < 2 * sb - 1e-9) {
            if (riducibile())
                st -= 1;
            else if (fi < fiMax) {
                fi = std::min(fi + 2, fiMax);
                st = st0;
                sl = sl0;
            } else {
                r.Possibile = false;
                break;
            }
        } else if (st < sl / 2)
            sl -= sb;
        else if (riducibile())
            st -= 1;
        else
            sl -= sb;
    }
    r.Fi = fi;
    r.st = st;
    r.sl = sl;
    r.Asw = area();
    return r;
}

TArmaturaTaglioPiastra VerificaTaglioPiastraArmata(double VEd, double VRdc, double d, const TMaterialiPiastra& mat,
                                                   int fi, double st, double sl, double fywd, double cotMin,
                                                   double cotMax)
{
    TArmaturaTaglioPiastra r;
    VEd = std::fabs(VEd);
    const bool staffe = fi > 0 && st > 0 && sl > 0;
    if (staffe) {
        r.Fi = fi;
        r.st = st;
        r.sl = sl;
        r.Asw = (100 / st) * (100 / sl) * AreaBarraPiastra(fi);
    }
    r.Necessaria = VEd > VRdc;
    if (!r.Necessaria) {
        r.VRd = VRdc;
        r.CoeffSic = VEd > 0 ? std::min(1000.0, VRdc / VEd) : 1000.0;
        return r;
    }
    if (!staffe || !(d > 0) || !(fywd > 0) || !(mat.fcd > 0)) {
        // No legs: the concrete alone, which falls short.
        r.Possibile = staffe;
        r.VRd = std::max(VRdc, 0.0);
        r.CoeffSic = std::min(1000.0, r.VRd / VEd);
        r.Verificata = false;
        return r;
    }
    const double K = 0.9 * d * PiastreB * 0.5 * mat.FcdFragile();
    const double A = 0.9 * d * (r.Asw / 100) * fywd;
    auto vrcd = [&](double c) { return K * c / (1 + c * c); };
    const double cMax = std::clamp(cotMax > 0 ? cotMax : 2.5, 1.0, 2.5);
    const double cMin = std::clamp(cotMin > 0 ? cotMin : 1.0, 1.0, cMax);
    // The legs grow with cotθ, the struts shrink beyond 1: the most is
    // where they meet.
    if (A * cMax <= vrcd(cMax))
        r.CotTeta = cMax;
    else if (A * cMin >= vrcd(cMin))
        r.CotTeta = cMin;
    else
        r.CotTeta = std::clamp(std::sqrt(K / A - 1), cMin, cMax);
    r.VRsd = A * r.CotTeta;
    r.VRcd = vrcd(r.CotTeta);
    r.VRd = std::min(r.VRsd, r.VRcd);
    r.AswRichiesta = VEd / (0.9 * d * fywd * r.CotTeta) * 100;
    r.CoeffSic = std::min(1000.0, r.VRd / VEd);
    r.Verificata = r.VRd >= VEd * (1 - 1e-12);
    return r;
}

TArmaturaTaglioPiastra ArmaturaTaglioPiastra(double VEd, double VRdc, double d, const TMaterialiPiastra& mat,
                                             int fiMin, int fiMax, double fywd, double fywk, double cotMin,
                                             double cotMax, double sb)
{
    TArmaturaTaglioPiastra r;
    VEd = std::fabs(VEd);
    r.Necessaria = VEd > VRdc;
    if (!r.Necessaria) {
        r.VRd = VRdc;
        r.CoeffSic = VEd > 0 ? std::min(1000.0, VRdc / VEd) : 1000.0;
        return r;
    }
    if (!(d > 0) || !(fywd > 0) || !(mat.fcd > 0)) {
        r.Possibile = r.Verificata = false;
        return r;
    }
    fiMin = std::max(fiMin, 6);
    fiMax = std::max(fiMax, fiMin);
    // Strut crushing: VRcd = 0.9·d·b·f'cd·cotθ/(1 + cot²θ), f'cd = 0.5·fcd.
    const double K = 0.9 * d * PiastreB * 0.5 * mat.FcdFragile();
    auto vrcd = [&](double c) { return K * c / (1 + c * c); };
    const double q = VEd / K;
    const double cMax = std::clamp(cotMax > 0 ? cotMax : 2.5, 1.0, 2.5);
    const double cMin = std::clamp(cotMin > 0 ? cotMin : 1.0, 1.0, cMax);
    if (vrcd(cMax) >= VEd)
        r.CotTeta = cMax;
    else if (q <= 0.5 && (1 + std::sqrt(1 - 4 * q * q)) / (2 * q) >= cMin)
        r.CotTeta = (1 + std::sqrt(1 - 4 * q * q)) / (2 * q);
    else {
        r.CotTeta = cMin;
        r.Possibile = false;
    }
    r.VRcd = vrcd(r.CotTeta);
    // VRsd = 0.9·d·(Asw/s)·fywd·cotθ over the strip; per square metre
    // Asw/s of the strip is A/100.
    const double perForza = VEd / (0.9 * d * fywd * r.CotTeta) * 100;
    const double fk = fywk > 0 ? fywk : fywd * 1.15;
    const double minimo = 0.08 * std::sqrt(mat.fck / 10) / (fk / 10) * 10000;
    r.AswRichiesta = std::max(perForza, minimo);
    const double stMax = std::max(1.0, std::floor(1.5 * d)), slMax = std::max(1.0, std::floor(0.75 * d));
    if (sb > 0) {
        // The legs hook the bars: laid by DisponiStaffe, checked as laid.
        const auto g = DisponiStaffe(fiMin, fiMax, stMax, slMax, sb, r.AswRichiesta);
        const double richiesta = r.AswRichiesta;
        const bool strut = r.Possibile;
        r = VerificaTaglioPiastraArmata(VEd, VRdc, d, mat, g.Fi, g.st, g.sl, fywd, cotMin, cotMax);
        r.AswRichiesta = richiesta;
        r.Possibile = strut && g.Possibile;
        r.Verificata = r.Verificata && r.Possibile;
        return r;
    }
    bool trovata = false;
    for (int fi = fiMin; fi <= fiMax && !trovata; fi += 2) {
        const double a1 = AreaBarraPiastra(fi);
        const double sMin = std::max(fi / 10.0 + 2, 2 * fi / 10.0);
        double sl = slMax;
        double st = std::min(stMax, std::floor(a1 * 10000 / (r.AswRichiesta * sl)));
        if (st < sMin) {
            st = std::max(sMin, std::min(stMax, std::ceil(sMin)));
            sl = std::min(slMax, std::floor(a1 * 10000 / (r.AswRichiesta * st)));
        }
        r.Fi = fi;
        r.st = st;
        r.sl = sl;
        trovata = st >= sMin && sl >= sMin;
    }
    if (!trovata) {
        // The largest legs at the tightest grid, and the check says how far
        // they fall short.
        const double sMin = std::max(r.Fi / 10.0 + 2, 2 * r.Fi / 10.0);
        r.st = r.sl = std::ceil(sMin);
        r.Possibile = false;
    }
    r.Asw = (100 / r.st) * (100 / r.sl) * AreaBarraPiastra(r.Fi);
    r.VRsd = 0.9 * d * (r.Asw / 100) * fywd * r.CotTeta;
    r.VRd = std::min(r.VRsd, r.VRcd);
    r.CoeffSic = std::min(1000.0, r.VRd / VEd);
    r.Verificata = r.Possibile && r.VRd >= VEd * (1 - 1e-12);
    return r;
}

std::string MessaggioCodicePiastra(uint8_t codice)
{
    switch (codice) {
    case CodPiastra::Flessione: return "La verifica a flessione ha avuto esito negativo";
    case CodPiastra::Taglio: return "La verifica a taglio ha avuto esito negativo";
    case CodPiastra::FessRara:
        return "La verifica a fessurazione per condizioni di carico Rare ha avuto esito negativo";
    case CodPiastra::FessFrequente:
        return "La verifica a fessurazione per condizioni di carico Frequenti ha avuto esito negativo";
    case CodPiastra::FessQuasiPermanente:
        return "La verifica a fessurazione per condizioni di carico Quasi Permanenti ha avuto esito negativo";
    case CodPiastra::TensRara:
        return "La verifica delle tensioni in esercizio per condizioni di carico Rare ha avuto esito negativo";
    case CodPiastra::TensFrequente:
        return "La verifica delle tensioni in esercizio per condizioni di carico Frequenti ha avuto esito negativo";
    case CodPiastra::TensQuasiPermanente:
        return "La verifica delle tensioni in esercizio per condizioni di carico Quasi Permanenti ha avuto esito "
               "negativo";
    case CodPiastra::ArmaturaMassima: return "L'armatura necessaria è superiore a quella prescritta da normativa";
    case CodPiastra::DiametroUtente:
        return "Il diametro di progetto è superiore a quello massimo definito dall'utente";
    case CodPiastra::Spessore: return "Spessore della piastra insufficiente";
    case CodPiastra::SpessoreStaffe:
        return "E' necessaria armatura a taglio pertanto lo spessore della piastra deve essere non minore di 20 cm";
    case CodPiastra::Capacita:
        return "La verifica della capacità della sezione a sopportare le combinazioni dei momenti ha avuto esito "
               "negativo";
    case CodPiastra::Punzonamento: return "Verifica a punzonamento Fallita";
    case CodPiastra::SenzaMesh: return "Ridurre il Passo Mesh";
    case CodPiastra::FlessioneSld:
        return "La verifica di resistenza agli stati limite d'esercizio (S.L.D.) ha avuto esito negativo";
    case CodPiastra::TaglioSld:
        return "La verifica di resistenza a taglio agli stati limite d'esercizio (S.L.D.) ha avuto esito negativo";
    default: return "";
    }
}

namespace {

void AggiungiCodicePiastra(std::vector<uint8_t>& v, uint8_t c)
{
    if (std::find(v.begin(), v.end(), c) == v.end())
        v.push_back(c);
}

// The depth of a layer's bars of diameter fi: inside the outer layer of
// diameter fiEsterno unless it is the outer one.
double ProfonditaStrato(const TDatiInput_Pia& p, bool esterno, int fiEsterno, int fi)
{
    return p.h - p.Copriferro - (esterno ? 0 : fiEsterno / 10.0) - fi / 20.0;
}

bool FessurePiastra(const TDatiInput_Pia& p) { return p.WLim[0] > 0 || p.WLim[1] > 0 || p.WLim[2] > 0; }

// The bending resistance of a layer of area As per face at depth d, the
// same bars at the other face: the ultimate one, or the moment at first
// yield of a raft kept elastic.
double MomentoResistentePiastra(const TDatiInput_Pia& p, double As, double d)
{
    if (p.BProgElasticoFondSup)
        return MomentoSnervamentoStriscia(As, d, As, p.h - d, p.Mat);
    return MomentoResistenteStriscia(As, d, p.Mat);
}

// The area per face that bending m asks at depth d (the same bars at the
// other face of a raft kept elastic).
double AreaFlessionePiastra(const TDatiInput_Pia& p, double m, double d)
{
    const auto f = AreaFlessioneStriscia(m, d, p.Mat);
    if (!p.BProgElasticoFondSup || !(m > 0) || !f.Possibile)
        return f.As;
    double lo = f.As, hi = std::max(2 * f.As, 1e-6);
    for (int i = 0; i < 60 && MomentoResistentePiastra(p, hi, d) < m; ++i)
        hi *= 2;
    for (int i = 0; i < 100 && hi - lo > 1e-9 * hi; ++i) {
        const double a = (lo + hi) / 2;
        (MomentoResistentePiastra(p, a, d) < m ? lo : hi) = a;
    }
    return hi;
}

// The code's least steel of one face at depth d: of bending, of a raft
// kept elastic and, with cracks checked, of the first crack.
double AreaMinimaStrato(const TDatiInput_Pia& p, double d)
{
    double As = std::max(AreaMinimaFlessionePiastra(d, p.Mat), p.RapportoMinimoFaccia * PiastreB * p.h);
    if (FessurePiastra(p))
        As = std::max(As, AreaMinimaFessurazionePiastra(p.h, p.Mat));
    return As;
}

// The least area of one face: bending's demand at the larger of the
// ultimate and damage-limit moments and the code's least steel (none for
// materials from tests).
double AreaRichiestaStrato(const TDatiInput_Pia& p, const TStratoPiastra& s, double d)
{
    const double As = AreaFlessionePiastra(p, std::max(s.MEd, s.MEdSld), d);
    return p.BTrascuraPrescrMinArm ? As : std::max(As, AreaMinimaStrato(p, d));
}

// The crack width of the strip under service moment m of combination k
// with bars fi at passo (area per face, depth d, the same bars at the
// other face), by the plate's rules.
double AperturaStrato(const TDatiInput_Pia& p, bool esterno, int fiEsterno, std::size_t k, double m, int fi,
                      double passo, double area, double d)
{
    const double h = p.h;
    if (p.NormeStoriche)
        return CalcolaAperturaFessure(p.TipoAderenza, p.WLim[k], m, fi, h, PiastreB, h - d, h - d, area, area, p.Mat.coeffOmo,
                                      p.Mat.Es, p.Mat.Ecm, p.Mat.fck)
            .AperturaFessure;
    const double cBarra = p.Copriferro + (esterno ? 0 : fiEsterno / 10.0);
    return AperturaFessureStriscia(m, area, d, h, cBarra, fi, passo, k == 0 ? 0.6 : 0.4, p.Mat, area, h - d).Wk;
}

// The strip's shear resistance without links, by the plate's rules. Under
// the older rules the links beyond it are designed by the truss of
// ArmaturaTaglioPiastra, which is ENV 1992-1-1 4.3.2.4.4's variable strut
// inclination method (the links carry the whole shear, cot θ within 2.5,
// the strut at ν = 0.5, the least ENV allows: never stronger than ENV's).
double TaglioClsStrato(const TDatiInput_Pia& p, double d, double area)
{
    if (p.NormeStoriche)
        return VerificaTaglioStriscia(vantor::TNormativa::Norm2, p.Mat.fcd, p.Mat.fck, area, p.h, d, PiastreB, 0).VRd1;
    return TaglioResistentePiastra(d, area, p.Mat);
}

// Whether the service stresses of combination k stay within their limits.
bool TensioniReggono(const TDatiInput_Pia& p, std::size_t k, const TTensioniStriscia& t)
{
    return !((p.SigmaCLim[k] > 0 && t.SigmaC > p.SigmaCLim[k]) || (p.SigmaSLim[k] > 0 && t.SigmaS > p.SigmaSLim[k]));
}

// The checks of a layer with its bars laid (`s.Barre`): bending at the
// ultimate and damage limit states, too much steel, a diameter beyond the
// user's, the service stresses and cracks; its depth, the area it needs
// and its shear resistance without links.
void VerificaStratoPiastra(const TDatiInput_Pia& p, bool esterno, int fiEsterno, const std::array<double, 3>& mEs,
                           TStratoPiastra& s, std::vector<uint8_t>& codici)
{
    const auto& mat = p.Mat;
    const double h = p.h;
    const int fiUtente = std::max(p.FiTonMax, std::max(p.FiTonMin, 6));
    s.MEs = mEs;
    s.d = ProfonditaStrato(p, esterno, fiEsterno, s.Barre.Fi);
    s.AsRichiesta = AreaRichiestaStrato(p, s, s.d);
    s.Barre.Sufficienti = s.Barre.Area >= s.AsRichiesta * (1 - 1e-9);
    s.MRd = MomentoResistentePiastra(p, s.Barre.Area, s.d);
    if (s.MEd > s.MRd * (1 + 1e-9) || !AreaFlessioneStriscia(s.MEd, s.d, mat).Possibile)
        AggiungiCodicePiastra(codici, CodPiastra::Flessione);
    if (s.MEdSld > s.MRd * (1 + 1e-9) || !AreaFlessioneStriscia(s.MEdSld, s.d, mat).Possibile)
        AggiungiCodicePiastra(codici, CodPiastra::FlessioneSld);
    if (s.Barre.Area > 0.04 * PiastreB * h)
        AggiungiCodicePiastra(codici, CodPiastra::ArmaturaMassima);
    if (s.Barre.Fi > fiUtente)
        AggiungiCodicePiastra(codici, CodPiastra::DiametroUtente);
    static constexpr uint8_t codT[3] = {CodPiastra::TensRara, CodPiastra::TensFrequente, CodPiastra::TensQuasiPermanente};
    static constexpr uint8_t codF[3] = {CodPiastra::FessRara, CodPiastra::FessFrequente, CodPiastra::FessQuasiPermanente};
    for (std::size_t k = 0; k < 3; ++k) {
        if (!(mEs[k] > 0))
            continue;
        const auto t = TensioniEsercizioStriscia(mEs[k], s.Barre.Area, s.d, mat.coeffOmo, s.Barre.Area, h - s.d);
        s.SigmaC[k] = t.SigmaC;
        s.SigmaS[k] = t.SigmaS;
        if (!TensioniReggono(p, k, t))
            AggiungiCodicePiastra(codici, codT[k]);
        if (p.WLim[k] > 0) {
            s.Wk[k] = AperturaStrato(p, esterno, fiEsterno, k, mEs[k], s.Barre.Fi, s.Barre.Passo, s.Barre.Area, s.d);
            if (s.Wk[k] > p.WLim[k])
                AggiungiCodicePiastra(codici, codF[k]);
        }
    }
    // Shear beyond the concrete's share goes to the links of the plate.
    s.VRdc = TaglioClsStrato(p, s.d, s.Barre.Area);
}

// One layer: its ultimate moment, service moments and shear from the
// envelope, the bars, then the checks with the bars laid.
// True when a layout of the list carries the strip within the spacings
// allowed.
bool ProgettaArmaturaDirezione(const TDatiInput_Pia& p, bool esterno, int fiEsterno, const std::array<double, 3>& mEs,
                               TStratoPiastra& s, std::vector<uint8_t>& codici)
{
    const auto& mat = p.Mat;
    const double h = p.h;
    auto profondita = [&](int fi) { return ProfonditaStrato(p, esterno, fiEsterno, fi); };
    s.MEs = mEs;
    // Whether bars of diameter fi at spacing passo carry the strip: the
    // bending and the least steel, with `taglio` the shear without shear
    // bars, the service stresses and the cracks (the same bars at the
    // other face).
    auto regge = [&](int fi, double passo, double area, bool taglio) {
        const double d = profondita(fi);
        if (area < AreaRichiestaStrato(p, s, d) * (1 - 1e-9))
            return false;
        const double mEd = std::max(s.MEd, s.MEdSld);
        if (!AreaFlessioneStriscia(mEd, d, mat).Possibile || mEd > MomentoResistentePiastra(p, area, d) * (1 + 1e-9))
            return false;
        if (taglio && std::max(s.VEd, s.VEdSld) > TaglioClsStrato(p, d, area))
            return false;
        for (std::size_t k = 0; k < 3; ++k) {
            if (!(mEs[k] > 0))
                continue;
            if (!TensioniReggono(p, k, TensioniEsercizioStriscia(mEs[k], area, d, mat.coeffOmo, area, h - d)))
                return false;
            if (p.WLim[k] > 0 && AperturaStrato(p, esterno, fiEsterno, k, mEs[k], fi, passo, area, d) > p.WLim[k])
                return false;
        }
        return true;
    };
    // The least diameter, and at it the widest spacing in whole
    // centimetres (the greatest spacing itself first), that carries the
    // strip. The largest diameter may go on below the user's least spacing
    // in steps of 0.2 cm down to the bars' own least clear spacing
    // (max(φ + 2 cm, 2φ) between axes); what fails even there keeps that
    // last layout with its codes. Bars that would spare the links
    // (`taglio`) never go below the user's least spacing: closer bars than
    // he allows cannot be cast as he asked, and the links are there to
    // carry the shear instead.
    const int fiUtente = std::max(p.FiTonMax, std::max(p.FiTonMin, 6));
    const int fiMin = std::max(p.FiTonMin, 6), fiMax = p.BEstendiFimax ? std::max(p.FiTonSup, fiUtente) : fiUtente;
    const double passoMin = p.InteraxMinUtente, passoMax = PassoMassimoPiastra(p);
    auto cerca = [&](bool taglio) {
        bool trovate = false;
        for (int fi = fiMin; fi <= fiMax && !trovate; fi += 2) {
            const double a1 = AreaBarraPiastra(fi);
            const bool ultimo = fi + 2 > fiMax;
            const double sBarre = std::max(fi / 10.0 + 2, 2 * fi / 10.0);
            // The code's greatest spacing wins over a least spacing of the
            // user's beyond it.
            const bool sottoUtente = !taglio && (ultimo || fi >= fiUtente);
            const double sMin =
                std::min(sottoUtente ? sBarre : std::max(passoMin, sBarre), std::max(passoMax, sBarre));
            auto prossimo = [&](double passo) {
                if (passo <= passoMin + 1e-9)
                    return std::round((passo - 0.2) * 10) / 10;
                const double giu = std::floor(passo) < passo ? std::floor(passo) : passo - 1;
                // Not past the least spacing without trying it.
                return passo > sMin + 1e-9 ? std::max(giu, sMin) : giu;
            };
            double provato = 0;
            for (double passo = passoMax; passo >= sMin - 1e-9; passo = prossimo(passo)) {
                provato = passo;
                if (regge(fi, passo, a1 * 100 / passo, taglio)) {
                    s.Barre = {fi, passo, a1 * 100 / passo, true};
                    trovate = true;
                    break;
                }
            }
            if (!trovate && ultimo) {
                const double passo = provato > 0 ? provato : std::max(sMin, std::min(passoMax, passoMin));
                s.Barre = {fi, passo, a1 * 100 / passo, false};
            }
        }
        return trovate;
    };
    // The bars the rest asks; where they leave shear to links, denser bars
    // that spare the strip its links where some layout within the user's
    // spacings can; where none can (the concrete's share stops growing at
    // 2 % of steel), the links carry the shear beside the bars the rest
    // asks, not the densest layout.
    const bool trovate = cerca(false);
    if (trovate && std::max(s.VEd, s.VEdSld) > TaglioClsStrato(p, profondita(s.Barre.Fi), s.Barre.Area)) {
        const auto perFlessione = s.Barre;
        if (!cerca(true))
            s.Barre = perFlessione;
    }
    VerificaStratoPiastra(p, esterno, fiEsterno, mEs, s, codici);
    return trovate;
}

} // namespace

double DistanzaZonaPilastro(const TDatiInput_Pia& p)
{
    if (p.PunzonamentoTensioni)
        return p.h / 2;
    return 2 * (p.h - p.Copriferro - p.FiTonMin / 10.0);
}

bool PuntoInBloccoPiastra(const TDatiInput_Pia& p, std::size_t k, double x, double y)
{
    if (k >= p.Pilastri.size())
        return false;
    const double a = DistanzaZonaPilastro(p);
    return DistanzaAreaCaricata(AreaCaricataNodo(p.Pilastri[k]), x, y) <= a * (1 + 1e-12);
}

bool PuntoInZonaPunzonamento(const TDatiInput_Pia& p, double x, double y)
{
    for (std::size_t k = 0; k < p.Pilastri.size(); ++k)
        if (PuntoInBloccoPiastra(p, k, x, y))
            return true;
    return false;
}

TSollVer SollecitazioniBlocco(const TDatiInput_Pia& p, const std::function<bool(const TPuntoPiastra&)>& nelBlocco)
{
    TSollVer r;
    const double k = p.Amplificazione > 0 ? p.Amplificazione : 1.0;
    auto momenti = [&](const std::vector<TPuntoPiastra>& punti, double& mx, double& my, double* vx, double* vy) {
        for (const auto& q : punti) {
            if (!nelBlocco(q))
                continue;
            const auto w = MomentiWoodArmerPiastra(k * q.mx, k * q.my, k * q.mxy);
            mx = std::max({mx, w.InfX, w.SupX});
            my = std::max({my, w.InfY, w.SupY});
            if (vx)
                *vx = std::max(*vx, k * std::fabs(q.vx));
            if (vy)
                *vy = std::max(*vy, k * std::fabs(q.vy));
        }
    };
    momenti(p.Slu, r.MomM_Eff_Base_X, r.MomM_Eff_Base_Y, &r.VSd_Max_X, &r.VSd_Max_Y);
    momenti(p.ArrayCarichi_LasPia_SLD, r.SLD_MomM_Eff_Base_X, r.SLD_MomM_Eff_Base_Y, &r.SLD_VSd_Max_X,
            &r.SLD_VSd_Max_Y);
    for (std::size_t c = 0; c < 3; ++c)
        momenti(p.Sle[c], r.SLE_MomM_Eff_Base_X[c], r.SLE_MomM_Eff_Base_Y[c], nullptr, nullptr);
    return r;
}

double RapportoMinimoBlocco(bool domanda, const std::function<bool(double)>& regge, double tolleranza)
{
    if (!domanda)
        return 0;
    double lo = 0.00001, hi = 0.5;
    if (!regge(hi))
        return hi;
    if (regge(lo))
        return lo;
    // lo fails, hi holds: halve until a holding midpoint lies within the
    // tolerance of the holding end above it.
    for (int giro = 0; giro < 200; ++giro) {
        const double m = (lo + hi) / 2;
        if (regge(m)) {
            if (hi - m <= tolleranza)
                return m;
            hi = m;
        } else {
            lo = m;
        }
    }
    return hi;
}

T_ArmBL RapportiArmaturaBlocco(const TDatiInput_Pia& p, const TSollVer& s, int fi, double aX, double aY,
                               bool principale)
{
    T_ArmBL r;
    const auto& mat = p.Mat;
    const double h = p.h, ag = h * PiastreB;
    const double a1 = AreaBarraPiastra(fi);
    auto rapporto = [&](double m, double mSld, const std::array<double, 3>& mEs, double a, bool esterno) {
        const double d = h - a;
        const double mEd = std::max(m, mSld);
        // Ultimate and damage-limit bending, against the same resistance.
        double ro = RapportoMinimoBlocco(
            mEd > 0,
            [&](double rho) {
                return AreaFlessioneStriscia(mEd, d, mat).Possibile &&
                       mEd <= MomentoResistentePiastra(p, rho * ag, d) * (1 + 1e-9);
            },
            0.000001);
        for (std::size_t k = 0; k < 3; ++k) {
            if (!(mEs[k] > 0))
                continue;
            if (p.SigmaCLim[k] > 0 || p.SigmaSLim[k] > 0)
                ro = std::max(ro, RapportoMinimoBlocco(
                                      true,
                                      [&](double rho) {
                                          const double As = rho * ag;
                                          return TensioniReggono(
                                              p, k, TensioniEsercizioStriscia(mEs[k], As, d, mat.coeffOmo, As, h - d));
                                      },
                                      0.0000001));
            if (p.WLim[k] > 0)
                // The bars of the block's diameter at the spacing that gives
                // the ratio, the other layer's the same diameter.
                ro = std::max(ro, RapportoMinimoBlocco(
                                      true,
                                      [&](double rho) {
                                          const double As = rho * ag;
                                          return AperturaStrato(p, esterno, fi, k, mEs[k], fi, a1 * 100 / As, As, d) <=
                                                 p.WLim[k];
                                      },
                                      0.000001));
        }
        return std::max(ro, 0.00025);
    };
    r.Ro_X_Nec_Flex = rapporto(s.MomM_Eff_Base_X, s.SLD_MomM_Eff_Base_X, s.SLE_MomM_Eff_Base_X, aX, false);
    r.Ro_Y_Nec_Flex = rapporto(s.MomM_Eff_Base_Y, s.SLD_MomM_Eff_Base_Y, s.SLE_MomM_Eff_Base_Y, aY, true);
    if (!principale)
        return r;
    // The plate's least steel, at the deeper layer.
    const double d = h - std::min(aX, aY);
    r.Ro_Nec_MinArm = p.BTrascuraPrescrMinArm ? 0.0 : AreaMinimaStrato(p, d) / ag;
    // The concrete's shear without links, where bars can give it.
    auto taglio = [&](double v, double a) {
        const double dd = h - a;
        const double ro = RapportoMinimoBlocco(
            v > 0, [&](double rho) { return v <= TaglioClsStrato(p, dd, rho * ag); }, 0.000001);
        return ro >= 0.5 ? 0.0 : ro;
    };
    r.Ro_X_Nec_Taglio = taglio(std::max(s.VSd_Max_X, s.SLD_VSd_Max_X), aX);
    r.Ro_Y_Nec_Taglio = taglio(std::max(s.VSd_Max_Y, s.SLD_VSd_Max_Y), aY);
    return r;
}

void VerificaBloccoArmato(const TDatiInput_Pia& p, const TSollVer& f, int fi, double passoX, double passoY,
                          TStratoPiastra& x, TStratoPiastra& y, std::vector<uint8_t>& codiciX,
                          std::vector<uint8_t>& codiciY)
{
    const double a1 = AreaBarraPiastra(fi);
    x.MEd = f.MomM_Eff_Base_X;
    y.MEd = f.MomM_Eff_Base_Y;
    x.MEdSld = f.SLD_MomM_Eff_Base_X;
    y.MEdSld = f.SLD_MomM_Eff_Base_Y;
    x.VEd = f.VSd_Max_X;
    y.VEd = f.VSd_Max_Y;
    x.VEdSld = f.SLD_VSd_Max_X;
    y.VEdSld = f.SLD_VSd_Max_Y;
    y.Barre = {fi, passoY, passoY > 0 ? a1 * 100 / passoY : 0.0, true};
    x.Barre = {fi, passoX, passoX > 0 ? a1 * 100 / passoX : 0.0, true};
    VerificaStratoPiastra(p, true, 0, f.SLE_MomM_Eff_Base_Y, y, codiciY);
    VerificaStratoPiastra(p, false, fi, f.SLE_MomM_Eff_Base_X, x, codiciX);
}

TArmaturaBlocchi ScegliArmaturaBlocchi(const std::vector<int>& diametri,
                                       const std::vector<std::vector<T_ArmBL>>& necessari, double passoMin,
                                       double passoMax, double h)
{
    TArmaturaBlocchi r;
    if (diametri.empty() || necessari.empty() || !(h > 0))
        return r;
    auto sMin = [](int fi) { return std::max(fi / 10.0 + 2, 2 * fi / 10.0); };
    auto rho = [&](int fi, double s) { return AreaBarraPiastra(fi) * (100 / s) / (100 * h); };
    std::size_t scelto = diametri.size() - 1;
    for (std::size_t i = 0; i < diametri.size(); ++i) {
        double rx = 0, ry = 0;
        for (const auto& b : necessari)
            if (i < b.size()) {
                rx = std::max(rx, b[i].RoX());
                ry = std::max(ry, b[i].RoY());
            }
        const double a1 = AreaBarraPiastra(diametri[i]);
        const double passo = std::min(rx > 0 ? a1 / (h * rx) : 1e300, ry > 0 ? a1 / (h * ry) : 1e300);
        if (rho(diametri[i], sMin(diametri[i])) >= std::max(rx, ry) && passo >= passoMin) {
            scelto = i;
            break;
        }
    }
    const int fi = diametri[scelto];
    const double a1 = AreaBarraPiastra(fi);
    r.Fi = fi;
    for (const auto& b : necessari) {
        std::array<double, 2> passi{passoMax, passoMax};
        if (scelto < b.size())
            for (std::size_t k = 0; k < 2; ++k) {
                const double ro = k == 0 ? b[scelto].RoX() : b[scelto].RoY();
                double s = ro > 0 ? std::floor(a1 / (h * ro) + 1e-9) : passoMax;
                s = std::min(s, passoMax);
                if (s < sMin(fi))
                    s = sMin(fi);
                passi[k] = s;
            }
        r.Passi.push_back(passi);
    }
    return r;
}

namespace {

// The perimeter `per` of column `c` at `a` from its faces cut down to its
// part inside the plate, outside the openings and, with `ombra` > 0, their
// shadows, when that is shorter (EN 1992-1-1 6.4.2(4) takes the shorter of
// it and the edge's own shapes); the runs of the same shape at other
// distances shrink in proportion. True when the outline or an opening cut
// the perimeter that counts: the runs then stand for it at `a` only.
bool TagliaPerimetroPiastra(const TDatiInput_Pia& p, const TPilastroSuPiastra& c, double a, double ombra,
                            TPerimetroPunzonamento& per)
{
    if (p.Pol_Plat.size() < 3 && p.Pol_Fori.empty() && c.Impronta.size() < 3)
        return false;
    const auto area = AreaCaricataNodo(c);
    const bool impronta = c.Impronta.size() >= 3;
    const auto pc = PerimetroCriticoElemento(area, a, p.Pol_Plat, p.Pol_Fori, ombra);
    const double u = pc.Lung_PCrit;
    if (!(per.u1 > 0) || (!impronta && !(u < per.u1)))
        return false;
    const bool tagliato = u < pc.Lunghezza * (1 - 1e-9);
    // A round or polygonal footprint: its own perimeter, the edge shapes
    // of the rectangle do not apply; u0 shrinks with the outline.
    if (impronta && pc.Lunghezza > 0) {
        const double contornoImpronta = pc.Lunghezza - 2 * 3.14159265358979323846 * a;
        per.u0 *= contornoImpronta / (2 * (c.cx + c.cy));
        per.Rettilineo = contornoImpronta * u / pc.Lunghezza;
        per.Arco = 2 * 3.14159265358979323846 * u / pc.Lunghezza;
        per.u1 = u;
        return tagliato;
    }
    const double f = u / per.u1;
    per.u1 = u;
    per.Rettilineo *= f;
    per.Arco *= f;
    // The outline's cut stands for the edges' from here on.
    per.TagliatoDaiBordi = false;
    return tagliato;
}

// The distance from the faces of column `c` at which the part of its
// perimeter that counts reaches `uout` (EN 1992-1-1 6.4.5(4)), on the
// perimeters as the outline and the openings cut each of them: beyond a
// re-entrant corner or an opening more of a wider perimeter is lost than
// of u1, so u1's runs grown in proportion would stop the legs short. The
// least such distance from `r0` on, in steps of d/2 refined by bisection;
// where no perimeter inside the plate is that long, the farthest one that
// still touches it.
double RaggioUoutTagliato(const TDatiInput_Pia& p, const TPilastroSuPiastra& c, double ombra, double uout, double r0,
                          double d)
{
    const auto area = AreaCaricataNodo(c);
    auto lunghezza = [&](double r) { return PerimetroCriticoElemento(area, r, p.Pol_Plat, p.Pol_Fori, ombra).Lung_PCrit; };
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const auto& v : p.Pol_Plat) {
        x0 = std::min(x0, v[0]);
        x1 = std::max(x1, v[0]);
        y0 = std::min(y0, v[1]);
        y1 = std::max(y1, v[1]);
    }
    const double rMax = p.Pol_Plat.size() >= 3 ? std::hypot(x1 - x0, y1 - y0) : r0 + 40 * d;
    const double passo = std::max(0.5 * d, 1.0);
    double lo = std::max(r0, 1e-3), ultimo = lo;
    if (lunghezza(lo) >= uout)
        return lo;
    for (double hi = lo + passo; hi <= rMax + passo; lo = hi, hi += passo) {
        const double l = lunghezza(hi);
        if (l > 0)
            ultimo = hi;
        if (l >= uout) {
            for (int it = 0; it < 40 && hi - lo > 1e-3; ++it) {
                const double m = (lo + hi) / 2;
                (lunghezza(m) >= uout ? hi : lo) = m;
            }
            return hi;
        }
    }
    return ultimo;
}

// The spacing of the bars a layer's links hook: the layer's own, the
// design's greatest when it laid none.
double PassoStaffePiastra(const TStratoPiastra& s) { return s.Barre.Passo > 0 ? s.Barre.Passo : 1.0; }

} // namespace

TEsitoPiastra VerificaPiastra(const TDatiInput_Pia& p)
{
    TEsitoPiastra r;
    const double k = p.Amplificazione > 0 ? p.Amplificazione : 1.0;
    const bool blocchi = p.PerBlocchi && !p.Pilastri.empty();
    // By blocks the plate's bars come from the results outside every
    // column's zone (all of them when no result lies outside).
    auto fuori = [&](const TPuntoPiastra& q) {
        for (std::size_t j = 0; j < p.Pilastri.size(); ++j)
            if (PuntoInBloccoPiastra(p, j, q.X, q.Y))
                return false;
        return true;
    };
    bool soloFuori = false;
    if (blocchi)
        for (const auto& q : p.Slu)
            soloFuori = soloFuori || fuori(q);
    // Envelopes: the design moment of a layer is the larger of its top and
    // bottom demands, since both faces get the same bars.
    for (const auto& q : p.Slu) {
        if (soloFuori && !fuori(q))
            continue;
        const auto w = MomentiWoodArmerPiastra(k * q.mx, k * q.my, k * q.mxy);
        r.X.MEd = std::max({r.X.MEd, w.InfX, w.SupX});
        r.Y.MEd = std::max({r.Y.MEd, w.InfY, w.SupY});
    }
    for (const auto& q : p.Slu) {
        // A strip along x carries the shear on the faces normal to x.
        if (PuntoInZonaPunzonamento(p, q.X, q.Y))
            continue;
        r.X.VEd = std::max(r.X.VEd, k * std::fabs(q.vx));
        r.Y.VEd = std::max(r.Y.VEd, k * std::fabs(q.vy));
    }
    // The damage limit state: its moments as the ultimate ones, its shears
    // likewise away from the columns.
    r.FlessioneSldEseguita = !p.ArrayCarichi_LasPia_SLD.empty();
    for (const auto& q : p.ArrayCarichi_LasPia_SLD) {
        if (!(soloFuori && !fuori(q))) {
            const auto w = MomentiWoodArmerPiastra(k * q.mx, k * q.my, k * q.mxy);
            r.X.MEdSld = std::max({r.X.MEdSld, w.InfX, w.SupX});
            r.Y.MEdSld = std::max({r.Y.MEdSld, w.InfY, w.SupY});
        }
        if (!PuntoInZonaPunzonamento(p, q.X, q.Y)) {
            r.X.VEdSld = std::max(r.X.VEdSld, k * std::fabs(q.vx));
            r.Y.VEdSld = std::max(r.Y.VEdSld, k * std::fabs(q.vy));
        }
    }
    std::array<double, 3> mx{}, my{};
    for (std::size_t c = 0; c < 3; ++c)
        for (const auto& q : p.Sle[c]) {
            if (soloFuori && !fuori(q))
                continue;
            const auto w = MomentiWoodArmerPiastra(k * q.mx, k * q.my, k * q.mxy);
            mx[c] = std::max({mx[c], w.InfX, w.SupX});
            my[c] = std::max({my[c], w.InfY, w.SupY});
        }
    if (!blocchi) {
        ProgettaArmaturaDirezione(p, true, 0, my, r.Y, r.CodiciY);
        ProgettaArmaturaDirezione(p, false, r.Y.Barre.Fi, mx, r.X, r.CodiciX);
    } else {
        // The main block (the results outside every zone, all of them when
        // none lies outside) and the zone of each column, with its own
        // results.
        const std::size_t nz = p.Pilastri.size();
        std::vector<TSollVer> sv(nz + 1);
        sv[0] = SollecitazioniBlocco(p, [&](const TPuntoPiastra& q) { return !soloFuori || fuori(q); });
        for (std::size_t j = 0; j < nz; ++j)
            sv[j + 1] =
                SollecitazioniBlocco(p, [&](const TPuntoPiastra& q) { return PuntoInBloccoPiastra(p, j, q.X, q.Y); });
        // The ratios each block needs at each diameter of the list: the
        // bars along y form the outer layer, those along x lie inside them,
        // both of the one diameter of the plate. A zone never has fewer bars
        // than the plate's, which run through it.
        const int fiUtente = std::max(p.FiTonMax, std::max(p.FiTonMin, 6));
        const int fiMin = std::max(p.FiTonMin, 6);
        const int fiMax = p.BEstendiFimax ? std::max(p.FiTonSup, fiUtente) : fiUtente;
        std::vector<int> diametri;
        for (int fi = fiMin; fi <= fiMax; fi += 2)
            diametri.push_back(fi);
        std::vector<std::vector<T_ArmBL>> nec(nz + 1);
        for (int fi : diametri) {
            const double aY = p.Copriferro + fi / 20.0, aX = p.Copriferro + fi / 10.0 + fi / 20.0;
            nec[0].push_back(RapportiArmaturaBlocco(p, sv[0], fi, aX, aY, true));
            for (std::size_t j = 0; j < nz; ++j) {
                T_ArmBL b = RapportiArmaturaBlocco(p, sv[j + 1], fi, aX, aY, false);
                b.Ro_X_Nec_Flex = std::max(b.Ro_X_Nec_Flex, nec[0].back().RoX());
                b.Ro_Y_Nec_Flex = std::max(b.Ro_Y_Nec_Flex, nec[0].back().RoY());
                nec[j + 1].push_back(b);
            }
        }
        const auto scelta =
            ScegliArmaturaBlocchi(diametri, nec, p.InteraxMinUtente, PassoMassimoPiastra(p), p.h);
        const int fi = scelta.Fi;
        auto posa = [&](const TSollVer& f, const std::array<double, 2>& passi, TStratoPiastra& x, TStratoPiastra& y,
                        std::vector<uint8_t>& cx, std::vector<uint8_t>& cy) {
            VerificaBloccoArmato(p, f, fi, passi[0], passi[1], x, y, cx, cy);
        };
        posa(sv[0], scelta.Passi[0], r.X, r.Y, r.CodiciX, r.CodiciY);
        r.Blocchi.resize(nz);
        for (std::size_t j = 0; j < nz; ++j) {
            TBloccoPiastra& b = r.Blocchi[j];
            for (const auto& q : p.Slu)
                b.NumPunti += PuntoInBloccoPiastra(p, j, q.X, q.Y) ? 1 : 0;
            posa(sv[j + 1], scelta.Passi[j + 1], b.X, b.Y, b.CodiciX, b.CodiciY);
        }
    }
    // Room for the bars: covers, the outer rows, the inner rows and a gap.
    const double fiE = r.Y.Barre.Fi / 10.0, fiI = r.X.Barre.Fi / 10.0;
    r.SpessoreMinimo = std::max(2.0, 2 * fiI) + fiI + 2 * (p.Copriferro + fiE);
    for (const auto& b : r.Blocchi) {
        const double e = b.Y.Barre.Fi / 10.0, i = b.X.Barre.Fi / 10.0;
        r.SpessoreMinimo = std::max(r.SpessoreMinimo, std::max(2.0, 2 * i) + i + 2 * (p.Copriferro + e));
    }
    if (p.h < r.SpessoreMinimo)
        AggiungiCodicePiastra(r.CodiciSpessore, CodPiastra::Spessore);
    // Shear links where a strip's concrete alone falls short: one grid
    // for the plate, designed on the larger shear at the shallower layer;
    // the damage limit state's shear, when checked, counts as well. By
    // blocks every column's zone checks its own shear on its own bars, and
    // the plate's links are those the governing block needs.
    // By blocks the plate's grid is designed on the strips outside every
    // zone; each zone gets a grid of its own below.
    std::vector<const TStratoPiastra*> strati = {&r.X, &r.Y};
    auto quota = [](double v, double vr) { return v / std::max(vr, 1e-9); };
    const TStratoPiastra* g = strati[0];
    double vMax = 0, vu = 0, dMin = 1e300;
    bool servono = false;
    for (const TStratoPiastra* s : strati) {
        const double v = std::max(s->VEd, s->VEdSld);
        servono = servono || v > s->VRdc;
        if (quota(v, s->VRdc) > quota(std::max(g->VEd, g->VEdSld), g->VRdc))
            g = s;
        vMax = std::max(vMax, v);
        vu = std::max(vu, s->VEd);
        dMin = std::min(dMin, s->d);
    }
    if (servono) {
        const double fywd = p.fywd > 0 ? p.fywd : p.Mat.fyd;
        const double fywk = p.fywk > 0 ? p.fywk : p.Mat.fyk;
        r.Staffe = ArmaturaTaglioPiastra(vMax, g->VRdc, dMin, p.Mat, p.FiStaffeMin, p.FiStaffeMax, fywd, fywk,
                                         p.Cot_Teta_Min, p.Cot_Teta_Max, PassoStaffePiastra(r.X));
        // The ultimate record keeps its own shear.
        r.Staffe.CoeffSic = vu > 0 ? std::min(1000.0, r.Staffe.VRd / vu) : 1000.0;
        r.Staffe.Verificata = r.Staffe.Possibile && r.Staffe.VRd >= vu * (1 - 1e-12);
        if (!r.Staffe.Verificata)
            AggiungiCodicePiastra(r.CodiciTaglio, CodPiastra::Taglio);
    } else {
        double c = 1000.0, vr = 1e300;
        for (const TStratoPiastra* s : strati) {
            c = std::min(c, s->VEd > 0 ? s->VRdc / s->VEd : 1000.0);
            vr = std::min(vr, s->VRdc);
        }
        r.Staffe.VRd = vr;
        r.Staffe.CoeffSic = std::min(1000.0, c);
    }
    if (!p.ArrayCarichi_LasPia_SLD.empty()) {
        auto& t = r.TaglioSld;
        t.Eseguita = true;
        if (r.Staffe.Necessaria) {
            for (const TStratoPiastra* s : strati)
                t.VEd = std::max(t.VEd, s->VEdSld);
            t.VRd = r.Staffe.Possibile ? r.Staffe.VRd : 0;
            t.CoeffSic = t.VEd > 0 ? std::min(1000.0, t.VRd / t.VEd) : 1000.0;
        } else {
            // The strip nearer its concrete's resistance.
            const TStratoPiastra* gs = strati[0];
            for (const TStratoPiastra* s : strati)
                if (s->VEdSld * std::max(gs->VRdc, 1e-9) > gs->VEdSld * std::max(s->VRdc, 1e-9))
                    gs = s;
            t.VEd = gs->VEdSld;
            t.VRd = gs->VRdc;
            t.CoeffSic = t.VEd > 0 ? std::min(1000.0, t.VRd / t.VEd) : 1000.0;
        }
        if (t.VEd > t.VRd * (1 + 1e-12))
            AggiungiCodicePiastra(r.CodiciTaglio, CodPiastra::TaglioSld);
    }
    // Each zone's grid: where its own bars' concrete falls short of its
    // shear, links laid for it, hooking its inner bars; never sparser than
    // the plate's, which run through it (the plate's grid when that
    // carries it). Each zone checked with its grid.
    {
        const double fywd = p.fywd > 0 ? p.fywd : p.Mat.fyd;
        const double fywk = p.fywk > 0 ? p.fywk : p.Mat.fyk;
        for (auto& b : r.Blocchi) {
            const TStratoPiastra* gz = &b.X;
            double vz = 0, dz = std::min(b.X.d, b.Y.d);
            bool servonoZ = false;
            for (const TStratoPiastra* s : {&b.X, &b.Y}) {
                const double v = std::max(s->VEd, s->VEdSld);
                servonoZ = servonoZ || v > s->VRdc;
                if (quota(v, s->VRdc) > quota(std::max(gz->VEd, gz->VEdSld), gz->VRdc))
                    gz = s;
                vz = std::max(vz, v);
            }
            b.Staffe = r.Staffe;
            if (servonoZ) {
                // The plate's grid carries it already?
                const auto conPiastra =
                    r.Staffe.Necessaria ? VerificaTaglioPiastraArmata(vz, gz->VRdc, dz, p.Mat, r.Staffe.Fi, r.Staffe.st,
                                                                      r.Staffe.sl, fywd, p.Cot_Teta_Min, p.Cot_Teta_Max)
                                        : TArmaturaTaglioPiastra{};
                if (!r.Staffe.Necessaria || !conPiastra.Verificata) {
                    auto z = ArmaturaTaglioPiastra(vz, gz->VRdc, dz, p.Mat, std::max(p.FiStaffeMin, r.Staffe.Fi),
                                                   p.FiStaffeMax, fywd, fywk, p.Cot_Teta_Min, p.Cot_Teta_Max,
                                                   PassoStaffePiastra(b.X));
                    if (r.Staffe.Necessaria && z.Asw < r.Staffe.Asw)
                        z = conPiastra;
                    b.Staffe = z;
                }
            }
            const auto tu = TaglioBloccoPiastra(b.X, b.Y, b.Staffe, false);
            if (tu.CoeffSic < 1 || (tu.Staffe && !b.Staffe.Possibile))
                AggiungiCodicePiastra(b.CodiciTaglio, CodPiastra::Taglio);
            if (!p.ArrayCarichi_LasPia_SLD.empty() && TaglioBloccoPiastra(b.X, b.Y, b.Staffe, true).CoeffSic < 1)
                AggiungiCodicePiastra(b.CodiciTaglio, CodPiastra::TaglioSld);
        }
    }
    // Punching: the two layers' depths and ratios.
    const double rhox = r.X.d > 0 ? r.X.Barre.Area / (PiastreB * r.X.d) : 0;
    const double rhoy = r.Y.d > 0 ? r.Y.Barre.Area / (PiastreB * r.Y.d) : 0;
    for (std::size_t j = 0; j < p.Pilastri.size(); ++j) {
        const auto& c = p.Pilastri[j];
        // By blocks a column punches through its own zone's bars.
        const TStratoPiastra& sx = j < r.Blocchi.size() ? r.Blocchi[j].X : r.X;
        const TStratoPiastra& sy = j < r.Blocchi.size() ? r.Blocchi[j].Y : r.Y;
        const double d = (sx.d + sy.d) / 2;
        const double rx = j < r.Blocchi.size() ? (sx.d > 0 ? sx.Barre.Area / (PiastreB * sx.d) : 0) : rhox;
        const double ry = j < r.Blocchi.size() ? (sy.d > 0 ? sy.Barre.Area / (PiastreB * sy.d) : 0) : rhoy;
        // The older rules check the concrete on the perimeter at 1.5·d
        // (ENV 1992-1-1 4.3.4.3 (1)), EN 1992-1-1 6.4.2 at 2·d.
        const double volteD = p.NormeStoriche ? 1.5 : 2.0;
        const double a = volteD * d;
        if (!c.BVerPunz_Necess) {
            // A column on a plinth: the plinth takes its force to the
            // ground; the plate is not punched. Its perimeter is kept.
            auto per = PerimetriPunzonamento(c.cx, c.cy, d, c.Bordi, volteD);
            TagliaPerimetroPiastra(p, c, a, 6 * d, per);
            r.Perimetri.push_back(per);
            TPunzonamento pz;
            pz.Eseguita = false;
            pz.CoeffSic = 100;
            r.Punzonamento.push_back(pz);
            r.ArmaturePunzonamento.push_back({});
            r.ArmaturePunzonamento.back().CoeffSic = 100;
            continue;
        }
        if (p.PunzonamentoTensioni) {
            // The older rule: the force against 0.5·τ·u·h, no links.
            auto per = PerimetroPunzonamentoTensioni(c.cx, c.cy, p.h, c.Bordi);
            TagliaPerimetroPiastra(p, c, p.h / 2, 0, per);
            r.Perimetri.push_back(per);
            const auto t = VerificaPunzonamentoTensioni(p.TauPunzonamento, per.u1, p.h, c.VEd);
            TPunzonamento pz;
            pz.Tensioni = true;
            pz.VEd = std::fabs(c.VEd);
            pz.Resistenza = t.Resistenza;
            pz.vEd = per.u1 > 0 && p.h > 0 ? pz.VEd / (per.u1 * p.h) : 0;
            pz.vRdc = 0.5 * std::max(p.TauPunzonamento, 0.0);
            pz.CoeffSic = pz.VEd > 0 ? std::min(1000.0, t.Resistenza / pz.VEd) : 1000.0;
            pz.Verificata = t.Verificata;
            r.Punzonamento.push_back(pz);
            r.ArmaturePunzonamento.push_back({});
            r.ArmaturePunzonamento.back().Verificata = t.Verificata;
            r.ArmaturePunzonamento.back().CoeffSic = pz.CoeffSic;
            if (!t.Verificata)
                AggiungiCodicePiastra(r.CodiciPunzonamento, CodPiastra::Punzonamento);
            continue;
        }
        auto per = PerimetriPunzonamento(c.cx, c.cy, d, c.Bordi, volteD);
        // Openings within 6·d of the column hide part of it.
        const bool tagliato = TagliaPerimetroPiastra(p, c, a, 6 * d, per);
        r.Perimetri.push_back(per);
        // The columns' moments raise β above the plate's fixed one.
        const double beta = BetaPilastroPiastra(c, per, d, p.Beta, p.NormeStoriche);
        r.Punzonamento.push_back(
            VerificaPunzonamentoPiastra(c.VEd, beta, per, sx.d, sy.d, rx, ry, p.Mat, p.NormeStoriche));
        // Links where the concrete alone falls short.
        r.ArmaturePunzonamento.push_back(ArmaturaPunzonamentoPiastra(c.VEd, beta, per, r.Punzonamento.back(), d,
                                                                     p.FiStaffeMin, p.FiStaffeMax,
                                                                     p.fywd > 0 ? p.fywd : p.Mat.fyd,
                                                                     p.NormeStoriche, RapportoMinimoGambePunzonamento(p)));
        // A perimeter the outline or an opening cuts: uout found on the
        // cut perimeters themselves.
        auto& az = r.ArmaturePunzonamento.back();
        if (tagliato && az.Necessaria && az.sr > 0 && az.uout > per.u1)
            PerimetriGambePunzonamento(az, RaggioUoutTagliato(p, c, 6 * d, az.uout, a, d), d);
        if (!r.ArmaturePunzonamento.back().Verificata)
            AggiungiCodicePiastra(r.CodiciPunzonamento, CodPiastra::Punzonamento);
    }
    // A plate with links must be at least 20 cm thick.
    bool staffe = r.Staffe.Necessaria;
    for (const auto& b : r.Blocchi)
        staffe = staffe || (b.Staffe.Necessaria && b.Staffe.Fi > 0);
    for (const auto& a : r.ArmaturePunzonamento)
        staffe = staffe || (a.Necessaria && a.Fi > 0);
    if (p.SpessoreMinimoStaffe && staffe && p.h < 20 && r.SpessoreMinimo < 20) {
        r.SpessoreMinimo = 20;
        if (r.CodiciSpessore.empty())
            AggiungiCodicePiastra(r.CodiciSpessore, CodPiastra::SpessoreStaffe);
    }
    return r;
}

TTaglioBlocco TaglioBloccoPiastra(const TStratoPiastra& x, const TStratoPiastra& y,
                                  const TArmaturaTaglioPiastra& staffe, bool sld)
{
    auto uno = [&](const TStratoPiastra& s) {
        TTaglioBlocco t;
        t.VEd = sld ? s.VEdSld : s.VEd;
        t.VRdc = s.VRdc;
        t.Staffe = t.VEd > t.VRdc && staffe.Necessaria;
        t.VRd = t.Staffe ? (staffe.Possibile ? staffe.VRd : 0.0) : t.VRdc;
        t.CoeffSic = t.VEd > 0 ? std::min(1000.0, t.VRd / t.VEd) : 1000.0;
        return t;
    };
    const TTaglioBlocco tx = uno(x), ty = uno(y);
    return ty.CoeffSic < tx.CoeffSic ? ty : tx;
}

TStaffeZonaPiastra StaffeZonaPiastra(const TArmaturaTaglioPiastra& taglio, const TArmaturaPunzonamento& punz)
{
    TStaffeZonaPiastra r;
    const bool t = taglio.Necessaria && taglio.Fi > 0 && taglio.st > 0 && taglio.sl > 0;
    const bool pz = punz.Necessaria && punz.Fi > 0 && punz.sr > 0 && punz.st > 0;
    if (t && !pz) {
        r = {taglio.Fi, taglio.st, taglio.sl, taglio.AswRichiesta, taglio.Asw};
    } else if (pz && !t) {
        // Areas of one perimeter of legs.
        r = {punz.Fi, punz.sr, punz.st, punz.AswRichiesta, punz.Asw};
    } else if (t && pz) {
        r.Fi = std::max(taglio.Fi, punz.Fi);
        r.Trasv = std::min(taglio.st, punz.sr);
        r.Long = std::min(taglio.sl, punz.st);
        // Per square metre, as the shear grid's.
        r.Richiesta = taglio.AswRichiesta;
        r.Disposta = (100 / r.Trasv) * (100 / r.Long) * AreaBarraPiastra(r.Fi);
    }
    return r;
}

std::size_t RiassumiBlocchiSecondari(const TDatiInput_Pia& p, const TEsitoPiastra& e,
                                    const std::vector<double>& punzonamento)
{
    const std::size_t n = e.Blocchi.size();
    if (n == 0)
        return 0;
    auto rapporto = [](double res, double soll) { return soll > 0 ? std::min(1000.0, res / soll) : 1000.0; };
    // When every zone holds, the densest bars tell the governing one; else
    // any zone may.
    bool positivo = e.CodiciPunzonamento.empty();
    for (const auto& b : e.Blocchi)
        positivo = positivo && b.Verificata();
    std::vector<bool> candidato(n, !positivo);
    if (positivo) {
        double minX = e.Blocchi[0].X.Barre.Passo, maxX = minX, minY = e.Blocchi[0].Y.Barre.Passo, maxY = minY;
        for (const auto& b : e.Blocchi) {
            minX = std::min(minX, b.X.Barre.Passo);
            maxX = std::max(maxX, b.X.Barre.Passo);
            minY = std::min(minY, b.Y.Barre.Passo);
            maxY = std::max(maxY, b.Y.Barre.Passo);
        }
        const bool diversiX = maxX - minX > 1e-9, diversiY = maxY - minY > 1e-9;
        for (std::size_t j = 0; j < n; ++j) {
            const auto& b = e.Blocchi[j];
            candidato[j] = (!diversiX && !diversiY) || (diversiX && b.X.Barre.Passo <= minX + 1e-9) ||
                           (diversiY && b.Y.Barre.Passo <= minY + 1e-9);
        }
    }
    std::size_t g = 0;
    double meglio = std::numeric_limits<double>::max();
    for (std::size_t j = 0; j < n; ++j) {
        if (!candidato[j])
            continue;
        const auto& b = e.Blocchi[j];
        double m = std::min(rapporto(b.X.MRd, b.X.MEd), rapporto(b.Y.MRd, b.Y.MEd));
        for (const TStratoPiastra* s : {&b.X, &b.Y}) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (p.Sle[c].empty())
                    continue;
                if (p.SigmaCLim[c] > 0)
                    m = std::min(m, rapporto(p.SigmaCLim[c], s->SigmaC[c]));
                if (p.SigmaSLim[c] > 0)
                    m = std::min(m, rapporto(p.SigmaSLim[c], s->SigmaS[c]));
                if (p.WLim[c] > 0)
                    m = std::min(m, rapporto(p.WLim[c], s->Wk[c]));
            }
            if (e.FlessioneSldEseguita)
                m = std::min(m, rapporto(s->MRd, s->MEdSld));
        }
        m = std::min(m, TaglioBloccoPiastra(b.X, b.Y, b.Staffe, false).CoeffSic);
        if (e.TaglioSld.Eseguita)
            m = std::min(m, TaglioBloccoPiastra(b.X, b.Y, b.Staffe, true).CoeffSic);
        if (j < punzonamento.size())
            m = std::min(m, punzonamento[j]);
        if (m < meglio) {
            meglio = m;
            g = j;
        }
    }
    return g;
}

TEsitoPiastraBarreDate VerificaPiastraSLU(const TDatiInput_Pia& p, const TBarreDatePiastra& b)
{
    TEsitoPiastraBarreDate r;
    const double k = p.Amplificazione > 0 ? p.Amplificazione : 1.0;
    double v = 0;
    for (const auto& q : p.Slu) {
        const auto w = MomentiWoodArmerPiastra(k * q.mx, k * q.my, k * q.mxy);
        r.X.MEd = std::max({r.X.MEd, w.InfX, w.SupX});
        r.Y.MEd = std::max({r.Y.MEd, w.InfY, w.SupY});
        r.X.VEd = std::max(r.X.VEd, k * std::fabs(q.vx));
        r.Y.VEd = std::max(r.Y.VEd, k * std::fabs(q.vy));
        v = std::max({v, k * std::fabs(q.vx), k * std::fabs(q.vy)});
    }
    TMaterialiStriscia mat;
    mat.fcd = p.Mat.fcd;
    mat.fyd = p.Mat.fyd;
    mat.Es = p.Mat.Es;
    mat.EpsCu = p.Mat.EpsCu;
    auto strato = [&](int fi, double passo, TStratoPiastra& s, double& coeff, std::vector<uint8_t>& codici) {
        const bool barre = fi > 0 && passo > 0;
        s.Barre = {fi, passo, barre ? AreaBarraPiastra(fi) * 100 / passo : 0.0, barre};
        s.d = p.h - p.Copriferro - fi / 20.0;
        const auto f = barre ? VerificaFlessioneBarreDate(fi, passo, p.Copriferro, p.h, mat, s.MEd)
                             : TFlessioneStrisciaSlu{};
        s.MRd = std::fabs(f.MRes);
        coeff = f.CoeffSic;
        if (!f.Verificata)
            AggiungiCodicePiastra(codici, CodPiastra::Flessione);
    };
    strato(b.FiY, b.PassoY, r.Y, r.CoeffSicY, r.CodiciY);
    strato(b.FiX, b.PassoX, r.X, r.CoeffSicX, r.CodiciX);
    const double fywd = p.fywd > 0 ? p.fywd : p.Mat.fyd;
    r.Taglio = VerificaTaglioNormeStoriche(0, 0, 0, 0, v, r.X.Barre.Area, fywd, p.Mat.fck, PiastreB, p.h);
    r.X.VRdc = r.Y.VRdc = r.Taglio.VRd1;
    if (!r.Taglio.Verificata)
        AggiungiCodicePiastra(r.CodiciTaglio, CodPiastra::Taglio);
    return r;
}

double PassoMassimoPiastra(const TDatiInput_Pia& p)
{
    // The limit does not depend on the diameter.
    return LimitiInterasseBarre(p.B_Normativa, p.FiTonMin, p.FiTonMax, p.BTrascuraPrescrMinArm,
                                std::max(p.InteraxMaxUtente, p.InteraxMinUtente), p.InteraxMinUtente, p.h)
        .InterasseMax;
}

bool NormeStorichePiastra(vantor::TNormativa normativa)
{
    return normativa != vantor::TNormativa::Eurocodici && normativa != vantor::TNormativa::DM2008 &&
           normativa != vantor::TNormativa::DM2018;
}

} // namespace checks
