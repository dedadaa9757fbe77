// Linear no-tension pressure over polygonal contact sections.
#include "checks/foundations/Plinti_CalcoloVerifiche.h"

#include <cmath>
#include <numbers>

namespace checks {

namespace {

constexpr double DuePi = 2.0 * std::numbers::pi;

float X(const TSuv& t, int k, int r) { return t[k][2 * r - 1]; }
float Y(const TSuv& t, int k, int r) { return t[k][2 * r]; }
void Metti(TSuv& t, int k, int r, double x, double y)
{
    t[k][2 * r - 1] = static_cast<float>(x);
    t[k][2 * r] = static_cast<float>(y);
}

// The six sums of one ring, edge by edge (the triangle origin, P_{k−1}, P_k).
void SommeAnello(const TSuv& t, int r, int n, TIntegraliSezione& s)
{
    for (int k = 1; k <= n; ++k) {
        const double ua = X(t, k - 1, r), va = Y(t, k - 1, r), ub = X(t, k, r), vb = Y(t, k, r);
        const double a = (ub * va - ua * vb) / 2.0;
        s.A += a;
        s.Sv += (va + vb) * a / 3.0;
        s.Su += (ua + ub) * a / 3.0;
        s.Svv += (va * va + va * vb + vb * vb) * a / 6.0;
        s.Suu += (ua * ua + ua * ub + ub * ub) * a / 6.0;
        s.Suv += (ua * vb / 2.0 + ua * va + va * ub / 2.0 + vb * ub) * a / 6.0;
    }
}

struct TPiano {
    double C0 = 0, Du = 0, Dv = 0;
};

// Normal equations of the plane over the sums, by Cholesky.
TPiano PianoTensioniEquilibrio(const TIntegraliSezione& s, double N, double Mu, double Mv)
{
    TPiano p;
    const double l11 = std::sqrt(s.A);
    const double l21 = s.Su / l11, l31 = s.Sv / l11;
    const double l22 = std::sqrt(s.Suu - l21 * l21);
    double l32 = 0, l33 = 0;
    if (l22 != 0) {
        l32 = (s.Suv - l31 * l21) / l22;
        l33 = std::sqrt(s.Svv - l31 * l31 - l32 * l32);
    }
    // Forward: L y = b.
    const double y1 = N / l11;
    const double y2 = l22 != 0 ? (Mu - l21 * y1) / l22 : 0;
    const double y3 = l33 != 0 ? (Mv - l31 * y1 - l32 * y2) / l33 : 0;
    // Back: Lᵀ x = y.
    if (l33 != 0)
        p.Dv = y3 / l33;
    if (l22 != 0)
        p.Du = (y2 - l32 * p.Dv) / l22;
    p.C0 = (y1 - l21 * p.Du - l31 * p.Dv) / l11;
    return p;
}

double Sigma(const TPiano& p, double u, double v) { return p.C0 + p.Du * u + p.Dv * v; }

// Splits every ring at the zero line of the plane into the tension and the
// compression part (a vertex with σ = 0 goes to both).
void TagliaPoligoniAsseNeutro(int numAnelli, const TSuv& t, const TInPm& num, const TPiano& p, TSuv& trazione,
                              TInPm& numTrazione, TSuv& compressione, TInPm& numCompressione)
{
    for (int r = 1; r <= numAnelli; ++r) {
        int nt = 0, nc = 0;
        auto aggiungi = [&](TSuv& tab, int& n, double x, double y) { Metti(tab, n++, r, x, y); };
        for (int k = 1; k <= num[r]; ++k) {
            const double xa = X(t, k - 1, r), ya = Y(t, k - 1, r), xb = X(t, k, r), yb = Y(t, k, r);
            const double s0 = Sigma(p, xa, ya), s1 = Sigma(p, xb, yb);
            if (s0 >= 0 || std::isnan(s0))
                aggiungi(trazione, nt, xa, ya);
            if (s0 <= 0)
                aggiungi(compressione, nc, xa, ya);
            if ((s0 < 0 && s1 > 0) || (s0 > 0 && s1 < 0)) {
                const double L = std::hypot(xb - xa, yb - ya);
                const double tt = s0 * L / (s0 - s1);
                const double x = xa + tt * (xb - xa) / L, y = ya + tt * (yb - ya) / L;
                aggiungi(trazione, nt, x, y);
                aggiungi(compressione, nc, x, y);
            }
        }
        auto chiudi = [&](TSuv& tab, int n, TInPm& cnt) {
            if (n > 0)
                Metti(tab, n, r, X(tab, 0, r), Y(tab, 0, r));
            cnt[r] = n;
        };
        chiudi(trazione, nt, numTrazione);
        chiudi(compressione, nc, numCompressione);
    }
}

} // namespace

void AccumulaIntegraliPoligoni(int numAnelli, const TSuv& poligoni, const TInPm& num, TIntegraliSezione& s)
{
    for (int r = 1; r <= numAnelli; ++r)
        if (num[r] > 1)
            SommeAnello(poligoni, r, num[r], s);
}

void CaratteristicheSezionePoligonale(int numAnelli, const TSuv& poligoni, const TInPm& num, TIntegraliSezione& s,
                                      double& uG, double& vG)
{
    s = TIntegraliSezione{};
    for (int r = 1; r <= numAnelli; ++r)
        if (num[r] > 2)
            SommeAnello(poligoni, r, num[r], s);
    if (s.A != 0) {
        vG = s.Sv / s.A;
        uG = s.Su / s.A;
    }
}

void DistanzaEDirezione(double a, double b, double c, double d, double& lunghezza, double& direzione)
{
    const double d1 = b - d, d2 = a - c;
    lunghezza = std::sqrt(d1 * d1 + d2 * d2);
    const double th = d1 != 0 ? std::fabs(std::atan(d2 / d1)) : 0;
    if (d1 > 0)
        direzione = d2 > 0 ? th : d2 == 0 ? 0 : DuePi - th;
    else if (d1 == 0)
        direzione = d2 > 0 ? DuePi / 4 : d2 == 0 ? 0 : 3 * DuePi / 4;
    else
        direzione = d2 > 0 ? DuePi / 2 - th : d2 == 0 ? DuePi / 2 : th + DuePi / 2;
}

double AreaTriangolo(double a, double b, double c, double d, double e, double f)
{
    double g = 0, th = 0;
    DistanzaEDirezione(e, f, c, d, g, th);
    return g * std::fabs(a * std::cos(th) - b * std::sin(th) - e * std::cos(th) + f * std::sin(th)) / 2.0;
}

bool CalcolaPressioniParzializzate(uint8_t tipo, double Tat, uint8_t& CodeErrorSlu, int numAnelli,
                                   const TCoorxy& vertici, const TVInPol& anelli, double N, double Mu, double Mv,
                                   TPuntoXY punto, TPressioniContatto& ris)
{
    if (numAnelli < 0 || numAnelli > MaxAnelli)
        vantor::LanciaRangeError(numAnelli, 0, MaxAnelli);
    // 1. The footprint rings, then their centroid, then the rings about it.
    TSuv impronta{};
    TInPm num{};
    for (int r = 1; r <= numAnelli; ++r) {
        const TAnelloImpronta& a = vantor::At(anelli, r);
        const int n = a.ultimo - a.primo + 1;
        if (n > MaxVerticiAnello)
            vantor::LanciaRangeError(n, 0, MaxVerticiAnello);
        num[r] = n;
        for (int k = 1; k <= n; ++k) {
            const TPuntoXY& v = vantor::At(vertici, a.primo + k - 1);
            Metti(impronta, k, r, v.x, v.y);
        }
        if (n > 0)
            Metti(impronta, 0, r, X(impronta, n, r), Y(impronta, n, r));
    }
    TIntegraliSezione s;
    double uG = 0, vG = 0;
    CaratteristicheSezionePoligonale(numAnelli, impronta, num, s, uG, vG);
    const double A0 = s.A;
    for (int r = 1; r <= numAnelli; ++r)
        for (int k = 0; k <= num[r]; ++k)
            Metti(impronta, k, r, X(impronta, k, r) - uG, Y(impronta, k, r) - vG);
    ris.uG = uG;
    ris.vG = vG;

    // 2. The plane over the whole footprint.
    double u0 = 0, v0 = 0;
    CaratteristicheSezionePoligonale(numAnelli, impronta, num, s, u0, v0);
    TPiano piano = PianoTensioniEquilibrio(s, N, Mu, Mv);

    // 3. Cut away the part in tension until the plane settles.
    TSuv trazione{}, compressione{};
    TInPm numT{}, numC{};
    for (int j = 1; j <= 40; ++j) {
        const TPiano prima = piano;
        ris.C0 = ris.Du = ris.Dv = 0;
        trazione = TSuv{};
        compressione = TSuv{};
        TagliaPoligoniAsseNeutro(numAnelli, impronta, num, prima, trazione, numT, compressione, numC);
        TIntegraliSezione sc;
        AccumulaIntegraliPoligoni(numAnelli, compressione, numC, sc);
        if (sc.A == 0)
            sc.A = 0.5;
        if (sc.Suu - sc.Su * sc.Su / sc.A <= 0 || A0 / sc.A >= 100) {
            ris.contatto = compressione;
            ris.numContatto = numC;
            return false;
        }
        piano = PianoTensioniEquilibrio(sc, N, Mu, Mv);
        if (std::fabs(piano.C0 - prima.C0) <= 0.001 && std::fabs(piano.Du - prima.Du) <= 0.001 &&
            std::fabs(piano.Dv - prima.Dv) <= 0.001)
            break;
    }
    ris.C0 = piano.C0;
    ris.Du = piano.Du;
    ris.Dv = piano.Dv;
    ris.sigmaPunto = Sigma(piano, punto.x, punto.y);

    // 4. The contact polygon of the last plane.
    trazione = TSuv{};
    compressione = TSuv{};
    TagliaPoligoniAsseNeutro(numAnelli, impronta, num, piano, trazione, numT, compressione, numC);

    // 5. Pressures at the footprint vertices.
    ris.pMax = 0;
    ris.pMin = 1.0e20;
    ris.pressioni.assign(static_cast<std::size_t>(numAnelli) + 1, {});
    for (int r = 1; r <= numAnelli; ++r) {
        auto& riga = ris.pressioni[static_cast<std::size_t>(r)];
        riga.assign(static_cast<std::size_t>(num[r]) + 1, 0.0);
        for (int k = 1; k <= num[r]; ++k) {
            const double sig = Sigma(piano, X(impronta, k, r), Y(impronta, k, r));
            const double p = sig <= 0 ? -sig : 0.0;
            riga[static_cast<std::size_t>(k)] = p;
            ris.pMax = std::max(ris.pMax, p);
            ris.pMin = std::min(ris.pMin, p);
        }
    }
    // 6. Direct footings check the allowable soil pressure.
    if ((tipo == 11 || tipo == 12) && !(Tat >= ris.pMax))
        CodeErrorSlu = 3;

    // 7. Back to plan coordinates.
    for (int r = 1; r <= numAnelli; ++r)
        for (int k = 0; k <= numC[r]; ++k)
            Metti(compressione, k, r, X(compressione, k, r) + uG, Y(compressione, k, r) + vG);
    ris.contatto = compressione;
    ris.numContatto = numC;
    double cu = 0, cv = 0;
    TIntegraliSezione sa;
    CaratteristicheSezionePoligonale(numAnelli, compressione, numC, sa, cu, cv);
    ris.area = sa.A;
    return true;
}

uint8_t ControllaDimensioniPilastro(double Bx, double By, double bxPilastro, double byPilastro,
                                    std::string& messaggio)
{
    messaggio.clear();
    const bool positivi = Bx > 0 && By > 0 && bxPilastro > 0 && byPilastro > 0;
    if (positivi && bxPilastro <= Bx && byPilastro <= By)
        return 0;
    messaggio = TestoPilastroNonCompatibile;
    return CodicePilastroNonCompatibile;
}

void RisultantePressioniAnello(int r, const TSuv& contatto, const TInPm& numContatto, double C0, double Du,
                               double Dv, double uG, double vG, double& area, double& R)
{
    area = 0;
    R = 0;
    const int n = numContatto[r];
    if (n - 1 < 2)
        return;
    const double x1 = X(contatto, 1, r), y1 = Y(contatto, 1, r);
    for (int k = 2; k <= n - 1; ++k) {
        const double x2 = X(contatto, k, r), y2 = Y(contatto, k, r);
        const double x3 = X(contatto, k + 1, r), y3 = Y(contatto, k + 1, r);
        const double a = AreaTriangolo(x1, y1, x2, y2, x3, y3);
        const double xc = (x1 + x2 + x3) / 3, yc = (y1 + y2 + y3) / 3;
        area += a;
        R += a * -(C0 + Du * (xc - uG) + Dv * (yc - vG));
    }
}

} // namespace checks
