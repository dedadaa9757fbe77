#include "platform/quarnet/Ucalcoloslu2.h"

#include <initializer_list>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <unordered_map>

namespace quarnet {

namespace {

constexpr double Infinito = std::numeric_limits<double>::infinity();

double AreaConSegnoD(const std::vector<vantor::TPointD>& V)
{
    double a = 0.0;
    const std::size_t n = V.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = V[i];
        const auto& q = V[(i + 1) % n];
        a += p.X * q.Y - q.X * p.Y;
    }
    return 0.5 * a;
}

// Signed area and first moments of a polygon of Singles.
void AreaMomentiS(const vantor::TVetPointS& V, double& A, double& Sx, double& Sy)
{
    A = Sx = Sy = 0.0;
    const std::size_t n = V.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double x1 = V[i].X, y1 = V[i].Y;
        const double x2 = V[(i + 1) % n].X, y2 = V[(i + 1) % n].Y;
        const double c = x1 * y2 - x2 * y1;
        A += c;
        Sx += (x1 + x2) * c;
        Sy += (y1 + y2) * c;
    }
    A *= 0.5;
    Sx /= 6.0;
    Sy /= 6.0;
}

// Distance of a point from the segment p-q.
double DistanzaSegmento(double x, double y, double px, double py, double qx, double qy)
{
    const double dx = qx - px, dy = qy - py;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - px) * dx + (y - py) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (px + t * dx), y - (py + t * dy));
}

// 1 inside, 0 outside, 2 on the outline (within tol).
int PuntoInPoligono(double x, double y, const vantor::TVetPointS& V, double tol)
{
    const std::size_t n = V.size();
    bool dentro = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = V[i].X, yi = V[i].Y, xj = V[j].X, yj = V[j].Y;
        if (DistanzaSegmento(x, y, xi, yi, xj, yj) <= tol)
            return 2;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro ? 1 : 0;
}

bool Finito(double v) { return std::isfinite(v); }

// Stress of the concrete law at strain eps (> 0).
inline double TensioneCLS(double eps, const TLeggeCLS& l)
{
    if (eps <= 0.0)
        return 0.0;
    if (eps < l.eps_c2) {
        const double e = eps / l.eps_c2;
        if (l.n == 2.0)
            return l.fcd * (2.0 * e - e * e);
        return l.fcd * (1.0 - std::pow(1.0 - e, l.n));
    }
    if (l.ParabRett || l.eps_cu <= l.eps_c2)
        return l.fcd;
    return l.fcd * (1.0 + (l.P10 - 1.0) * (eps - l.eps_c2) / (l.eps_cu - l.eps_c2));
}

} // namespace

double EsponenteParabolaCLS(double eps_c2)
{
    // ‰ beyond the normal-strength value. The records keep strains in single
    // precision (0.002f is 2.0000000950‰): a few ten-millionths above 2‰ are
    // still a normal-strength concrete, whose exponent is exactly 2. The first
    // high-strength class (C55/67) is at 2.2‰, far above the margin.
    const double oltre = eps_c2 * 1000.0 - 2.0;
    if (!(oltre > 1e-5))
        return 2.0;
    const double fck = std::min(90.0, 50.0 + std::pow(oltre / 0.085, 1.0 / 0.53));
    return 1.4 + 23.4 * std::pow((90.0 - fck) / 100.0, 4.0);
}

const char* TestoEsitoSezione(int codice)
{
    switch (codice) {
    case EsitoSezioneOk: return "Verifica eseguita.";
    case EsitoSezioneSenzaArea: return "Sezione senza area di calcestruzzo: verifica non eseguita.";
    case EsitoSezioneFerroEsterno: return "Un ferro d'armatura è esterno alla sezione di calcestruzzo: verifica non eseguita.";
    case EsitoSezioneMaterialeNonValido: return "Resistenze o deformazioni dei materiali non positive: verifica non eseguita.";
    case EsitoSezioneOltreLimiti: return "Sezione oltre i limiti di calcolo (22 poligoni di 50 vertici, 1501 ferri, 101 punti FRP): verifica non eseguita.";
    case EsitoSezioneValoreNonNumerico: return "Valori non numerici nei dati della sezione o nelle sollecitazioni: verifica non eseguita.";
    case EsitoSezioneEquilibrioNonTrovato: return "Equilibrio della sezione non trovato: verifica non eseguita.";
    default: return "";
    }
}

int ControllaSezione(const TSezioneNew& sez, const TListaPuntiFrp* frp)
{
    if (sez.NumPoligoni() > MaxPoligoniSezione || sez.NumFerri() > MaxFerriSezione ||
        (frp && static_cast<int>(frp->size()) > MaxPuntiFrp))
        return EsitoSezioneOltreLimiti;
    double area = 0.0;
    for (const auto& p : sez.Poligoni) {
        if (p.NumVertici() > MaxVerticiPoligono)
            return EsitoSezioneOltreLimiti;
        for (const auto& v : p.Vertici)
            if (!Finito(v.X) || !Finito(v.Y))
                return EsitoSezioneValoreNonNumerico;
        if (p.NumVertici() < 3)
            continue;
        double A, Sx, Sy;
        AreaMomentiS(p.Vertici, A, Sx, Sy);
        area += (p.TipoPoligono == PoligonoForo ? -1.0 : 1.0) * std::fabs(A);
    }
    if (!(area > 1e-6))
        return EsitoSezioneSenzaArea;
    for (const auto& f : sez.Ferri) {
        if (!Finito(f.X) || !Finito(f.Y) || !Finito(f.Diam))
            return EsitoSezioneValoreNonNumerico;
        bool inPieno = false, inForo = false;
        for (const auto& p : sez.Poligoni) {
            if (p.NumVertici() < 3)
                continue;
            const int pos = PuntoInPoligono(f.X, f.Y, p.Vertici, 1e-4);
            if (p.TipoPoligono == PoligonoForo) {
                if (pos == 1)
                    inForo = true;
            } else if (pos != 0) {
                inPieno = true;
            }
        }
        if (!inPieno || inForo)
            return EsitoSezioneFerroEsterno;
    }
    if (frp)
        for (const auto& q : *frp)
            if (!Finito(q.X) || !Finito(q.Y) || !Finito(q.Area))
                return EsitoSezioneValoreNonNumerico;
    return EsitoSezioneOk;
}

int ControllaMateriali(double fcd, double eps_c2, double eps_cu, double fyd, double Es,
                       double eps_ud, double k)
{
    for (double v : {fcd, eps_c2, eps_cu, fyd, Es, eps_ud, k})
        if (!Finito(v))
            return EsitoSezioneValoreNonNumerico;
    // Materials saved before the class strains were rounded keep εc2 a few
    // millionths above εcu at C90/105, where the tables give both as 2.6‰:
    // within that rounding the two are taken as equal (the law then reaches
    // fcd at εcu), beyond it the concrete is refused.
    if (fcd <= 0 || eps_c2 <= 0 || eps_cu < eps_c2 * (1.0 - 1e-3) || fyd <= 0 || Es <= 0 || eps_ud <= fyd / Es ||
        k < 1.0)
        return EsitoSezioneMaterialeNonValido;
    return EsitoSezioneOk;
}

void baricentro(const TSezioneNew& sez, double& xG, double& yG)
{
    double A = 0.0, Sx = 0.0, Sy = 0.0;
    for (const auto& p : sez.Poligoni) {
        if (p.NumVertici() < 3)
            continue;
        double a, sx, sy;
        AreaMomentiS(p.Vertici, a, sx, sy);
        // Orientation-free: a cavity takes away, whatever its direction.
        const double s = (a < 0 ? -1.0 : 1.0) * (p.TipoPoligono == PoligonoForo ? -1.0 : 1.0);
        A += s * a;
        Sx += s * sx;
        Sy += s * sy;
    }
    if (std::fabs(A) > 0) {
        xG = Sx / A;
        yG = Sy / A;
    } else {
        xG = yG = 0.0;
    }
}

void CaricaSezioneLavoro(const TSezioneNew& sez, const TListaPuntiFrp& frp, bool conFrp,
                         TSezioneLavoro& L)
{
    baricentro(sez, L.xG, L.yG);
    L.sezioni.resize(sez.Poligoni.size());
    for (std::size_t i = 0; i < sez.Poligoni.size(); ++i) {
        const auto& p = sez.Poligoni[i];
        auto& q = L.sezioni[i];
        q.Tipo = p.TipoPoligono;
        q.V.resize(p.Vertici.size());
        for (std::size_t j = 0; j < p.Vertici.size(); ++j)
            q.V[j] = {p.Vertici[j].X - L.xG, p.Vertici[j].Y - L.yG};
        const double a = AreaConSegnoD(q.V);
        q.Segno = (a < 0 ? -1.0 : 1.0) * (q.Tipo == PoligonoForo ? -1.0 : 1.0);
    }
    L.sezioniR = L.sezioni;
    L.ferriTotR.resize(sez.Ferri.size());
    for (std::size_t i = 0; i < sez.Ferri.size(); ++i) {
        const auto& f = sez.Ferri[i];
        auto& w = L.ferriTotR[i];
        w.X = f.X - L.xG;
        w.Y = f.Y - L.yG;
        w.DiamNom = f.DiamNom;
        w.Diam = f.Diam;
        w.Area = std::numbers::pi * (f.Diam / 20.0) * (f.Diam / 20.0);
    }
    L.frpR.clear();
    if (conFrp)
        for (const auto& q : frp)
            L.frpR.push_back({q.X - L.xG, q.Y - L.yG, q.Area, 0.0, 0.0});
    RuotaSezioneLavoro(L, 0.0);
}

void RuotaSezioneLavoro(TSezioneLavoro& L, double alfa)
{
    L.alfaCor = alfa;
    L.cosAlfaCor = std::cos(alfa);
    L.sinAlfaCor = std::sin(alfa);
    // Exact quarter turns keep exact coordinates.
    if (alfa == std::numbers::pi) {
        L.cosAlfaCor = -1.0;
        L.sinAlfaCor = 0.0;
    }
    const double c = L.cosAlfaCor, s = L.sinAlfaCor;
    for (std::size_t i = 0; i < L.sezioni.size(); ++i) {
        const auto& p = L.sezioni[i];
        auto& q = L.sezioniR[i];
        q.Tipo = p.Tipo;
        q.Segno = p.Segno;
        q.V.resize(p.V.size());
        for (std::size_t j = 0; j < p.V.size(); ++j)
            q.V[j] = {p.V[j].X * c + p.V[j].Y * s, -p.V[j].X * s + p.V[j].Y * c};
    }
    for (auto& f : L.ferriTotR) {
        f.xR = f.X * c + f.Y * s;
        f.yR = -f.X * s + f.Y * c;
    }
    for (auto& f : L.frpR) {
        f.xR = f.X * c + f.Y * s;
        f.yR = -f.X * s + f.Y * c;
    }
    L.deltaYcor = 0.0;
}

namespace {

// An edge of a working polygon as the concrete integrals read it, its
// ordinates already shifted: made once for the many planes a search asks
// of one turned section.
struct TLatoCLS {
    double xA = 0.0, ya = 0.0, ymin = 0.0, ymax = 0.0, pend = 0.0, sgn = 0.0;
};
struct TContornoCLS {
    std::vector<TLatoCLS> lati;
    // Per polygon of three vertices or more: the end of its edges in `lati`
    // and its sign (its horizontal edges carry nothing and are left out).
    std::vector<std::size_t> fine;
    std::vector<double> segno;
    double dY = 0.0, sinA = 0.0, cosA = 1.0;
};

void PreparaContornoCLS(const TSezioneLavoro& L, TContornoCLS& c)
{
    c.lati.clear();
    c.fine.clear();
    c.segno.clear();
    c.dY = L.deltaYcor;
    c.sinA = L.sinAlfaCor;
    c.cosA = L.cosAlfaCor;
    const double dY = L.deltaYcor;
    for (const auto& p : L.sezioniR) {
        const std::size_t n = p.V.size();
        if (n < 3)
            continue;
        for (std::size_t i = 0; i < n; ++i) {
            const auto& A = p.V[i];
            const auto& B = p.V[i + 1 == n ? 0 : i + 1];
            const double ya = A.Y - dY, yb = B.Y - dY;
            if (ya == yb)
                continue;
            TLatoCLS l;
            l.xA = A.X;
            l.ya = ya;
            l.sgn = yb > ya ? 1.0 : -1.0;
            l.ymin = std::min(ya, yb);
            l.ymax = std::max(ya, yb);
            l.pend = (B.X - A.X) / (yb - ya);
            c.lati.push_back(l);
        }
        c.fine.push_back(c.lati.size());
        c.segno.push_back(p.Segno);
    }
}

void IntegraContornoCLS(const TContornoCLS& c, double a, double b, double y0, const TLeggeCLS& legge,
                        double& Nc, double& Mc, double& Mc2)
{
    Nc = Mc = Mc2 = 0.0;
    // Pieces of y with one polynomial stress: parabola [p0, p1], upper law [p1, inf).
    double p0, p1;
    if (b <= 1e-15) {
        if (a <= 0.0)
            return;
        p0 = p1 = y0; // uniform strain: one piece from y0 up
    } else {
        p0 = std::max(y0, -a / b);
        p1 = std::max(p0, (legge.eps_c2 - a) / b);
    }
    const bool uniforme = b <= 1e-15;
    const double sigU = uniforme ? TensioneCLS(a, legge) : 0.0;
    // Three-point Gauss on [lo, hi]: exact for the degree-4 integrands.
    static constexpr double g = 0.7745966692414834;
    static constexpr double w0 = 8.0 / 9.0, w1 = 5.0 / 9.0;
    // A curve with n < 2 has an unbounded curvature where it meets fcd (y =
    // p1). With p1 - y = t² the integrand is smooth in t, and five-point
    // Gauss in t is exact for n = 2 and within 1e-6 for n down to 1.4.
    static constexpr double g5[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                     0.9061798459386640};
    static constexpr double w5[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                     0.2369268850561891, 0.2369268850561891};
    const bool curvaN = legge.n != 2.0;
    double S0 = 0.0, Sx = 0.0, Sy = 0.0;
    const double dY = c.dY;
    std::size_t inizio = 0;
    for (std::size_t q = 0; q < c.fine.size(); ++q) {
        double s0 = 0.0, sx = 0.0, sy = 0.0;
        for (std::size_t i = inizio; i < c.fine[q]; ++i) {
            const TLatoCLS& e = c.lati[i];
            if (e.ymax <= p0)
                continue;
            const double sgn = e.sgn, ya = e.ya, pend = e.pend, xA = e.xA;
            auto pezzo = [&](double lo, double hi, int tipo) {
                lo = std::max(lo, e.ymin);
                hi = std::min(hi, e.ymax);
                if (!(hi > lo))
                    return;
                if (tipo == 2) {
                    const double ta = std::sqrt(std::max(0.0, p1 - hi)), tb = std::sqrt(std::max(0.0, p1 - lo));
                    const double cc = 0.5 * (ta + tb), r = 0.5 * (tb - ta);
                    for (int k = 0; k < 5; ++k) {
                        const double t = cc + g5[k] * r;
                        const double y = p1 - t * t;
                        const double x = xA + (y - ya) * pend;
                        // dy = -2t dt, and the limits swap with the sign.
                        const double f = w5[k] * r * 2.0 * t * sgn * TensioneCLS(a + b * y, legge);
                        s0 += x * f;
                        sx += 0.5 * x * x * f;
                        sy += x * y * f;
                    }
                    return;
                }
                const double cc = 0.5 * (lo + hi), r = 0.5 * (hi - lo);
                const double ys[3] = {cc - g * r, cc, cc + g * r};
                const double ws[3] = {w1, w0, w1};
                for (int k = 0; k < 3; ++k) {
                    const double y = ys[k];
                    const double x = xA + (y - ya) * pend;
                    double sig;
                    if (tipo == 0)
                        sig = sigU;
                    else
                        sig = TensioneCLS(a + b * y, legge);
                    const double f = ws[k] * r * sgn * sig;
                    s0 += x * f;
                    sx += 0.5 * x * x * f;
                    sy += x * y * f;
                }
            };
            if (uniforme) {
                pezzo(p0, Infinito, 0);
            } else {
                pezzo(p0, p1, curvaN ? 2 : 1);
                pezzo(p1, Infinito, 1);
            }
        }
        inizio = c.fine[q];
        S0 += c.segno[q] * s0;
        Sx += c.segno[q] * sx;
        Sy += c.segno[q] * sy;
    }
    const double Sy0 = Sy + dY * S0; // about the unshifted turned axis
    Nc = S0;
    Mc = -(c.sinA * Sx + c.cosA * Sy0);
    Mc2 = -(c.cosA * Sx - c.sinA * Sy0);
}

} // namespace

void IntegraCLS(const TSezioneLavoro& L, double a, double b, double y0, const TLeggeCLS& legge,
                double& Nc, double& Mc, double& Mc2)
{
    thread_local TContornoCLS c;
    PreparaContornoCLS(L, c);
    IntegraContornoCLS(c, a, b, y0, legge, Nc, Mc, Mc2);
}

void ContributoCLS_ParabRett(const TSezioneLavoro& L, double y0, double yc, double fcd, double& Nc,
                             double& Mc, double& Mc2, double eps_c2)
{
    TLeggeCLS l;
    l.ParabRett = true;
    l.fcd = fcd;
    l.eps_c2 = eps_c2;
    l.eps_cu = eps_c2;
    l.n = EsponenteParabolaCLS(eps_c2);
    IntegraCLS(L, 0.0, yc > 0 ? eps_c2 / yc : 0.0, y0, l, Nc, Mc, Mc2);
}

void ContributoCLS_Parab_LinCresc_NEW(const TSezioneLavoro& L, double y0, double yc, double P10,
                                      double fcd, double eps_cu, double& Nc, double& Mc, double& Mc2,
                                      double eps_c2)
{
    TLeggeCLS l;
    l.ParabRett = false;
    l.fcd = fcd;
    l.eps_c2 = eps_c2;
    l.eps_cu = eps_cu;
    l.P10 = P10;
    l.n = EsponenteParabolaCLS(eps_c2);
    IntegraCLS(L, 0.0, yc > 0 ? eps_c2 / yc : 0.0, y0, l, Nc, Mc, Mc2);
}

double TensioneAcciaio(double eps, double fyd, double Es, double eps_ud, double k)
{
    const double e = std::fabs(eps);
    const double eyd = fyd / Es;
    double s;
    if (e <= eyd)
        s = Es * e;
    else if (k == 1.0 || eps_ud <= eyd)
        s = fyd;
    else
        s = fyd * (1.0 + (k - 1.0) * (e - eyd) / (eps_ud - eyd));
    return eps < 0 ? -s : s;
}

namespace {

struct TStatoPiano {
    double N = 0.0, M = 0.0, M2 = 0.0;
    double epsT = 0.0, kappa = 0.0, epsS = 0.0;
};

TLeggeCLS LeggeDeiMateriali(const TMaterialiSLU& m)
{
    TLeggeCLS l;
    l.ParabRett = m.ParabRett;
    l.fcd = m.fcd;
    l.eps_c2 = m.eps_c2;
    l.eps_cu = m.eps_cu;
    l.P10 = m.P10;
    l.n = m.n > 0 ? m.n : EsponenteParabolaCLS(m.eps_c2);
    return l;
}

// The steel law of TensioneAcciaio with its yield strain made once.
struct TLeggeAcciaio {
    double fyd, Es, eps_ud, k, eyd;
    bool plastico;
    explicit TLeggeAcciaio(const TMaterialiSLU& m)
        : fyd(m.fyd), Es(m.Es), eps_ud(m.eps_ud), k(m.k), eyd(m.fyd / m.Es), plastico(m.k == 1.0 || m.eps_ud <= eyd)
    {
    }
    double Tensione(double eps) const
    {
        const double e = std::fabs(eps);
        double s;
        if (e <= eyd)
            s = Es * e;
        else if (plastico)
            s = fyd;
        else
            s = fyd * (1.0 + (k - 1.0) * (e - eyd) / (eps_ud - eyd));
        return eps < 0 ? -s : s;
    }
};

// A bar as the planes read it: its shifted turned ordinate, its unrotated
// centroidal coordinates and its area.
struct TFerroPiano {
    double yS, X, Y, Area;
};

// The turned section as every plane of one search reads it: the edges of
// its polygons and its bars, made once per turn.
struct TSezionePiano {
    TContornoCLS contorno;
    std::vector<TFerroPiano> ferri;
};

void PreparaSezionePiano(const TSezioneLavoro& L, TSezionePiano& p)
{
    PreparaContornoCLS(L, p.contorno);
    p.ferri.clear();
    for (const auto& f : L.ferriTotR)
        p.ferri.push_back({f.yR - L.deltaYcor, f.X, f.Y, f.Area});
}

// Resultants of the plane eps(depth z) = epsT - kappa·z; `l` and `acciaio`
// the laws of the materials, made once by a caller that asks for many
// planes (the exponent of a high-strength concrete costs two powers).
void RisultantiPiano(const TSezionePiano& p, double yTop, double epsT, double kappa, const TLeggeCLS& l,
                     const TLeggeAcciaio& acciaio, TStatoPiano& s)
{
    const double a = epsT - kappa * yTop;
    IntegraContornoCLS(p.contorno, a, kappa, -Infinito, l, s.N, s.M, s.M2);
    s.epsT = epsT;
    s.kappa = kappa;
    s.epsS = 0.0;
    for (const auto& f : p.ferri) {
        const double eps = a + kappa * f.yS;
        const double F = acciaio.Tensione(eps) * f.Area;
        s.N += F;
        s.M -= F * f.Y;
        s.M2 -= F * f.X;
        if (-eps > s.epsS)
            s.epsS = -eps;
    }
}

void RisultantiPiano(const TSezioneLavoro& L, double yTop, double epsT, double kappa,
                     const TMaterialiSLU& m, TStatoPiano& s)
{
    thread_local TSezionePiano p;
    PreparaSezionePiano(L, p);
    RisultantiPiano(p, yTop, epsT, kappa, LeggeDeiMateriali(m), TLeggeAcciaio(m), s);
}

} // namespace

TEstremiSezione EstremiSezione(const TSezioneLavoro& L)
{
    TEstremiSezione e;
    e.yTop = -Infinito;
    e.yBot = Infinito;
    for (const auto& p : L.sezioniR)
        for (const auto& v : p.V) {
            e.yTop = std::max(e.yTop, v.Y - L.deltaYcor);
            e.yBot = std::min(e.yBot, v.Y - L.deltaYcor);
        }
    e.yBarBot = Infinito;
    for (const auto& f : L.ferriTotR) {
        e.yBarBot = std::min(e.yBarBot, f.yR - L.deltaYcor);
        e.conFerri = true;
    }
    if (!e.conFerri)
        e.yBarBot = e.yBot;
    return e;
}

namespace {

// The ultimate planes of a turned section: one parameter t, N increasing
// with it, from whole tension with the lowest bar at eps_ud (0), through the
// concrete at eps_cu (1 to 2), to the uniform eps_c2 (3).
struct TFamigliaPiani {
    double yTop = 0.0, h = 0.0, d = 0.0, x23 = 0.0, x34 = 0.0, xC = 0.0;
    double eps_ud = 0.0, eps_cu = 0.0, eps_c2 = 0.0;

    void Prepara(const TSezioneLavoro& L, const TMaterialiSLU& m)
    {
        const TEstremiSezione e = EstremiSezione(L);
        yTop = e.yTop;
        h = e.yTop - e.yBot;
        d = e.yTop - e.yBarBot;
        if (!(d > 1e-3 * h))
            d = h; // bars only at the compressed edge: the pivot goes to the far edge
        x23 = d * m.eps_cu / (m.eps_ud + m.eps_cu);
        x34 = d * m.eps_cu / (m.fyd / m.Es + m.eps_cu);
        xC = h * (m.eps_cu - m.eps_c2) / m.eps_cu;
        eps_ud = m.eps_ud;
        eps_cu = m.eps_cu;
        eps_c2 = m.eps_c2;
    }
    void Piano(double t, double& epsT, double& kappa) const
    {
        if (t <= 1.0) {
            epsT = -eps_ud + t * (eps_cu + eps_ud);
            kappa = (epsT + eps_ud) / d;
        } else if (t <= 2.0) {
            const double x = x23 + (t - 1.0) * (h - x23);
            epsT = eps_cu;
            kappa = eps_cu / x;
        } else {
            epsT = eps_cu - std::min(t - 2.0, 1.0) * (eps_cu - eps_c2);
            kappa = xC > 0 ? (epsT - eps_c2) / xC : 0.0;
        }
    }
};

// The planes of one section at one axial force, turn after turn: the laws
// of the materials made once, the section's edges and bars once per turn.
struct TRicercaPiani {
    double NEd;
    TLeggeCLS legge;
    TLeggeAcciaio acciaio;
    TSezionePiano& sezione;
    TFamigliaPiani famiglia;
    TStatoPiano s;

    TRicercaPiani(double N, const TMaterialiSLU& m, TSezionePiano& buffer)
        : NEd(N), legge(LeggeDeiMateriali(m)), acciaio(m), sezione(buffer)
    {
    }
    void Prepara(const TSezioneLavoro& L, const TMaterialiSLU& m)
    {
        famiglia.Prepara(L, m);
        PreparaSezionePiano(L, sezione);
    }
    // N - NEd of the plane t; s holds the plane.
    double Valuta(double t)
    {
        double epsT, kappa;
        famiglia.Piano(t, epsT, kappa);
        RisultantiPiano(sezione, famiglia.yTop, epsT, kappa, legge, acciaio, s);
        return s.N - NEd;
    }
    // The plane that carries NEd (the section prepared); returns its t, and
    // the axial range of the planes in Nmin, Nmax (Nmax only where searched).
    double Cerca(TRisultatoFlessione& r, double& Nmin, double& Nmax)
    {
        double ta = 0.0, fa = Valuta(0.0);
        Nmin = s.N;
        Nmax = Nmin;
        double t = 0.0;
        if (fa < 0) {
            double tb = 3.0, fb = Valuta(3.0);
            Nmax = s.N;
            if (fb <= 0) {
                t = 3.0;
            } else {
                t = RadiceMonotonaIn([this](double u) { return Valuta(u); }, ta, fa, tb, fb,
                                     std::max(1e-3, 1e-9 * (Nmax - Nmin)));
            }
        }
        // s holds the state of the last evaluation, the one at t.
        const TFamigliaPiani& f = famiglia;
        r.NRd = s.N;
        r.MRd = s.M;
        r.MRd2 = s.M2;
        r.d = f.d;
        r.h = f.h;
        r.EpsC = s.epsT * 1000.0;
        r.EpsS = s.epsS * 1000.0;
        r.x = s.kappa > 1e-15 ? s.epsT / s.kappa : 100000.0;
        if (t < 1.0)
            r.Campo = s.epsT < 0 ? 1 : 2;
        else if (t < 2.0)
            r.Campo = r.x < f.x34 ? 3 : (r.x < f.d ? 4 : 5);
        else
            r.Campo = 6;
        return t;
    }
};

} // namespace

void PianoUltimoSezione(const TSezioneLavoro& L, double NEd, const TMaterialiSLU& m,
                        TRisultatoFlessione& r)
{
    thread_local TSezionePiano sezione;
    TRicercaPiani ricerca(NEd, m, sezione);
    ricerca.Prepara(L, m);
    double Nmin, Nmax;
    ricerca.Cerca(r, Nmin, Nmax);
}

namespace {

// Ratio of the bending checks: the axial ratio beyond the axial capacity in
// fields 1 and 6, the moment ratio otherwise (0.5 for a moment of the wrong sign).
double CoefficienteSicurezza(const TRisultatoFlessione& r, double NEd, double M)
{
    if (r.Campo == 1 && NEd < r.NRd && std::fabs(std::fabs(NEd) - std::fabs(r.NRd)) >= 10.0)
        return std::min(10000.0, std::fabs(r.NRd / NEd));
    if (r.Campo == 6 && NEd > r.NRd && std::fabs(std::fabs(NEd) - std::fabs(r.NRd)) >= 10.0)
        return std::min(10000.0, std::fabs(r.NRd / NEd));
    if (M * r.MRd > 0)
        return r.MRd / M;
    return 0.5;
}

} // namespace

void VerSez_FlexCompRetta_B(double NEd, double MEd, double eps_c2, double eps_cu, double Es,
                            double eps_ud, double fcd, double fyd, double k, const TSezioneNew& sez,
                            double FattoreM, bool ConDeformazioni, TRisultatoFlessione& r)
{
    r = {};
    int esito = ControllaMateriali(fcd, eps_c2, eps_cu, fyd, Es, eps_ud, k);
    if (esito == EsitoSezioneOk && (!Finito(NEd) || !Finito(MEd) || !Finito(FattoreM)))
        esito = EsitoSezioneValoreNonNumerico;
    if (esito == EsitoSezioneOk)
        esito = ControllaSezione(sez);
    if (esito != EsitoSezioneOk) {
        r.Esito = esito;
        return;
    }
    const double M = MEd == 0.0 ? -100.0 : MEd;
    TSezioneLavoro L;
    CaricaSezioneLavoro(sez, {}, false, L);
    RuotaSezioneLavoro(L, M > 0 ? std::numbers::pi : 0.0);
    TMaterialiSLU m;
    m.fcd = fcd;
    m.eps_c2 = eps_c2;
    m.eps_cu = eps_cu;
    m.fyd = fyd;
    m.Es = Es;
    m.eps_ud = eps_ud;
    m.k = k;
    PianoUltimoSezione(L, NEd, m, r);
    r.MRd *= FattoreM;
    r.MRd2 *= FattoreM;
    r.CoeffSicurezza = CoefficienteSicurezza(r, NEd, M);
    r.Verificata = r.CoeffSicurezza >= 1.0;
}

// Materials first, then the given numbers, then the section: the first
// fault found is the outcome of the check.
static int ControllaIngressi(const TMaterialiSLU& m, std::initializer_list<double> valori, const TSezioneNew& sez)
{
    int esito = ControllaMateriali(m.fcd, m.eps_c2, m.eps_cu, m.fyd, m.Es, m.eps_ud, m.k);
    if (esito == EsitoSezioneOk)
        for (double v : valori)
            if (!Finito(v))
                return EsitoSezioneValoreNonNumerico;
    return esito == EsitoSezioneOk ? ControllaSezione(sez) : esito;
}

void VerSez_FlexCompDeviata(double NEd, double alfa, const TMaterialiSLU& m, const TSezioneNew& sez,
                            TRisultatoFlessione& r)
{
    r = {};
    const int esito = ControllaIngressi(m, {NEd, alfa}, sez);
    if (esito != EsitoSezioneOk) {
        r.Esito = esito;
        return;
    }
    TSezioneLavoro L;
    CaricaSezioneLavoro(sez, {}, false, L);
    RuotaSezioneLavoro(L, alfa);
    PianoUltimoSezione(L, NEd, m, r);
}

int DominioFlessioneDeviata(double NEd, int nPunti, const TMaterialiSLU& m, const TSezioneNew& sez,
                            std::vector<TPuntoDominioDeviata>& dominio)
{
    dominio.clear();
    const int esito = ControllaIngressi(m, {NEd}, sez);
    if (esito != EsitoSezioneOk)
        return esito;
    nPunti = std::clamp(nPunti, 1, 3600);
    TSezioneLavoro L;
    CaricaSezioneLavoro(sez, {}, false, L);
    dominio.reserve(nPunti);
    TRisultatoFlessione r;
    for (int i = 0; i < nPunti; ++i) {
        const double alfa = 2.0 * std::numbers::pi * i / nPunti;
        RuotaSezioneLavoro(L, alfa);
        PianoUltimoSezione(L, NEd, m, r);
        dominio.push_back({alfa, r.MRd, r.MRd2, r.Campo});
    }
    return EsitoSezioneOk;
}

double RadiceMonotona(const std::function<double(double)>& f, double ta, double fa, double tb, double fb, double tol)
{
    return RadiceMonotonaIn(f, ta, fa, tb, fb, tol);
}

double DifferenzaAngolo(double a, double b)
{
    double d = std::remainder(a - b, 2.0 * std::numbers::pi);
    if (d <= -std::numbers::pi)
        d += 2.0 * std::numbers::pi;
    return d;
}

double CercaRotazioneAsseNeutro(const std::function<double(double)>& direzione, double teta)
{
    // The direction of the resisting moment turns with the neutral axis; a
    // coarse turn brackets the acting direction, a bisection closes on it.
    constexpr int nGiro = 36;
    const double passo = 2.0 * std::numbers::pi / nGiro;
    double aPrec = 0.0, dPrec = 0.0;
    double migliore = std::numeric_limits<double>::infinity(), aMigliore = 0.0;
    bool trovato = false;
    double a0 = 0.0, a1 = 0.0, d0 = 0.0;
    for (int i = 0; i <= nGiro && !trovato; ++i) {
        const double a = i * passo;
        const double d = DifferenzaAngolo(direzione(a), teta);
        if (std::fabs(d) < migliore) {
            migliore = std::fabs(d);
            aMigliore = a;
        }
        if (d == 0.0)
            break; // a turn of the ring already points along the acting moment
        if (i > 0 && std::fabs(d) < std::numbers::pi / 2 && std::fabs(dPrec) < std::numbers::pi / 2 &&
            ((dPrec <= 0 && d >= 0) || (dPrec >= 0 && d <= 0))) {
            trovato = true;
            a0 = aPrec;
            a1 = a;
            d0 = dPrec;
        }
        aPrec = a;
        dPrec = d;
    }
    if (!trovato || migliore == 0.0)
        return aMigliore;
    for (int it = 0; it < 60 && a1 - a0 > 1e-12; ++it) {
        const double a = 0.5 * (a0 + a1);
        const double d = DifferenzaAngolo(direzione(a), teta);
        if (d == 0.0)
            return a;
        if ((d < 0) == (d0 < 0)) {
            a0 = a;
            d0 = d;
        } else {
            a1 = a;
        }
    }
    return 0.5 * (a0 + a1);
}

namespace {

// The column design checks each layout it tries at every combination, then
// the layout found is checked again, at the same combinations, by the design
// and by the column's check: on a building most biaxial checks repeat one
// already made. An outcome depends on nothing but the materials, the section
// and the three forces, so each thread keeps the outcomes of the last
// sections it checked, found by the exact bits of those data: a repeated
// check returns the same bits without the search.
struct TChiaveForze {
    uint64_t n = 0, mx = 0, my = 0;
    bool operator==(const TChiaveForze&) const = default;
};

struct THashForze {
    std::size_t operator()(const TChiaveForze& k) const noexcept
    {
        uint64_t h = k.n * 0x9E3779B97F4A7C15ull;
        h ^= k.mx + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        h ^= k.my + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
};

template <class T>
void AggiungiBit(std::vector<unsigned char>& v, const T& x)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&x);
    v.insert(v.end(), p, p + sizeof x);
}

uint64_t BitDi(double x)
{
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The materials and the section as the bits of their fields (no padding).
void DatiSezioneDeviata(const TMaterialiSLU& m, const TSezioneNew& sez, std::vector<unsigned char>& v)
{
    v.clear();
    for (double x : {m.fcd, m.eps_c2, m.eps_cu, m.fyd, m.Es, m.eps_ud, m.k, m.P10, m.n})
        AggiungiBit(v, x);
    AggiungiBit(v, static_cast<uint8_t>(m.ParabRett));
    AggiungiBit(v, static_cast<uint64_t>(sez.Poligoni.size()));
    for (const auto& q : sez.Poligoni) {
        AggiungiBit(v, q.TipoPoligono);
        AggiungiBit(v, static_cast<uint64_t>(q.Vertici.size()));
        for (const auto& w : q.Vertici) {
            AggiungiBit(v, w.X);
            AggiungiBit(v, w.Y);
        }
    }
    AggiungiBit(v, static_cast<uint64_t>(sez.Ferri.size()));
    for (const auto& f : sez.Ferri) {
        AggiungiBit(v, f.X);
        AggiungiBit(v, f.Y);
        AggiungiBit(v, f.DiamNom);
        AggiungiBit(v, f.Diam);
    }
}

class TMemoriaDeviata {
public:
    // A few sections (a column's foot, middle and head, the layouts tried),
    // a bounded number of outcomes each: at most some megabytes a thread.
    static constexpr std::size_t MaxSezioni = 8;
    static constexpr std::size_t MaxEsitiSezione = 2048;

    // Room for every section from the start: an outcome map handed out
    // never moves.
    TMemoriaDeviata() { voci_.reserve(MaxSezioni); }

    // The outcomes kept for the section whose data are in `dati`.
    std::unordered_map<TChiaveForze, TRisultatoDeviata, THashForze>& Esiti(const std::vector<unsigned char>& dati)
    {
        ++orologio_;
        TVoce* libera = nullptr;
        for (auto& v : voci_) {
            if (v.dati == dati) {
                v.uso = orologio_;
                return v.esiti;
            }
            if (!libera || v.uso < libera->uso)
                libera = &v;
        }
        if (voci_.size() < MaxSezioni) {
            voci_.emplace_back();
            libera = &voci_.back();
        }
        libera->dati = dati;
        libera->esiti.clear();
        libera->uso = orologio_;
        return libera->esiti;
    }

private:
    struct TVoce {
        std::vector<unsigned char> dati;
        std::unordered_map<TChiaveForze, TRisultatoDeviata, THashForze> esiti;
        uint64_t uso = 0;
    };
    std::vector<TVoce> voci_;
    uint64_t orologio_ = 0;
};

void CalcoloDeviata(double NEd, double MxEd, double MyEd, const TMaterialiSLU& m, const TSezioneNew& sez,
                    TRisultatoDeviata& r);

} // namespace

void Calcolo_Sez_FlexCompDev_2Mom_B(double NEd, double MxEd, double MyEd, const TMaterialiSLU& m,
                                    const TSezioneNew& sez, TRisultatoDeviata& r)
{
    thread_local TMemoriaDeviata memoria;
    thread_local std::vector<unsigned char> dati;
    DatiSezioneDeviata(m, sez, dati);
    auto& esiti = memoria.Esiti(dati);
    const TChiaveForze chiave{BitDi(NEd), BitDi(MxEd), BitDi(MyEd)};
    if (const auto it = esiti.find(chiave); it != esiti.end()) {
        r = it->second;
        return;
    }
    CalcoloDeviata(NEd, MxEd, MyEd, m, sez, r);
    if (esiti.size() >= TMemoriaDeviata::MaxEsitiSezione)
        esiti.clear();
    esiti.emplace(chiave, r);
}

namespace {

void CalcoloDeviata(double NEd, double MxEd, double MyEd, const TMaterialiSLU& m, const TSezioneNew& sez,
                    TRisultatoDeviata& r)
{
    r = {};
    const int esito = ControllaIngressi(m, {NEd, MxEd, MyEd}, sez);
    if (esito != EsitoSezioneOk) {
        r.Esito = esito;
        return;
    }
    TSezioneLavoro L;
    CaricaSezioneLavoro(sez, {}, false, L);
    TRisultatoFlessione p;
    // The plane of a turn depends on the turn alone: the turn the section
    // already holds (the ring's first, the search's last) is not searched again.
    bool girato = false;
    auto piano = [&](double alfa) {
        if (girato && L.alfaCor == alfa && std::signbit(L.alfaCor) == std::signbit(alfa))
            return;
        RuotaSezioneLavoro(L, alfa);
        PianoUltimoSezione(L, NEd, m, p);
        girato = true;
    };
    auto prendi = [&](double alfa) {
        r.Alfa = alfa;
        r.NRd = p.NRd;
        r.MRx = p.MRd;
        r.MRy = p.MRd2;
        r.Campo = p.Campo;
        r.EpsC = p.EpsC;
        r.EpsS = p.EpsS;
    };
    piano(0.0);
    // The uniform planes that bound the axial force do not depend on the turn:
    // a plane that cannot carry NEd means the axial force alone breaks the section.
    // The plane's search stops within 1e-9 of the section's whole axial range
    // (PianoUltimoSezione): a plane found that close to NEd carries it, and
    // 1 daN covers that stop for any real section, so that a small axial
    // force on a large section is not taken for one it cannot carry.
    const double tolN = 1e-6 * std::max(std::fabs(NEd), std::fabs(p.NRd)) + 1.0;
    if (std::fabs(p.NRd - NEd) > tolN) {
        prendi(0.0);
        r.CoeffSic = p.NRd / NEd > 0 ? p.NRd / NEd : 0.0;
        r.Verificata = r.CoeffSic >= 1.0;
        return;
    }
    const double MEd = std::hypot(MxEd, MyEd);
    if (!(MEd > 0.0)) {
        prendi(0.0);
        r.CoeffSic = SentinellaCoeffSic;
        r.Verificata = true;
        return;
    }
    const double alfa = CercaRotazioneAsseNeutro(
        [&](double a) {
            piano(a);
            return std::atan2(p.MRd2, p.MRd);
        },
        std::atan2(MyEd, MxEd));
    piano(alfa);
    prendi(alfa);
    // Only the component along the acting direction resists it.
    const double MR = (p.MRd * MxEd + p.MRd2 * MyEd) / MEd;
    r.CoeffSic = std::max(0.0, MR / MEd);
    r.Verificata = r.CoeffSic >= 1.0;
}

} // namespace

void VER_Sez_CA_TrazCompr(double N, double fcd, double fyd, const TSezioneNew& sez, bool& Verificata,
                          double& NRd, double& MRd, double& CoeffSicurezza)
{
    double xG, yG;
    baricentro(sez, xG, yG);
    double Ac = 0.0;
    for (const auto& p : sez.Poligoni) {
        if (p.NumVertici() < 3)
            continue;
        double a, sx, sy;
        AreaMomentiS(p.Vertici, a, sx, sy);
        Ac += (p.TipoPoligono == PoligonoForo ? -1.0 : 1.0) * std::fabs(a);
    }
    double As = 0.0, SY = 0.0;
    for (const auto& f : sez.Ferri) {
        const double A = std::numbers::pi * (f.Diam / 20.0) * (f.Diam / 20.0);
        As += A;
        SY += A * (f.Y - yG);
    }
    if (N > 0) {
        NRd = fcd * Ac + fyd * As;
        MRd = -fyd * SY;
    } else {
        NRd = -fyd * As;
        MRd = fyd * SY;
    }
    CoeffSicurezza = N == 0.0 ? 100000.0 : std::fabs(NRd / N);
    Verificata = CoeffSicurezza >= 1.0;
}

void ValRes_DominioCampo6(const TMaterialiSLU& m, const TSezioneLavoro& L, double yTop, double h,
                          double x, double& N, double& M, double& EpsC, double& EpsS)
{
    const double xC = h * (m.eps_cu - m.eps_c2) / m.eps_cu;
    const double kappa = x > xC ? m.eps_c2 / (x - xC) : 0.0;
    const double epsT = kappa > 0 ? kappa * x : m.eps_c2;
    TStatoPiano s;
    RisultantiPiano(L, yTop, epsT, kappa, m, s);
    N = s.N;
    M = s.M;
    EpsC = epsT * 1000.0;
    EpsS = 0.0;
}

TSezTrasvNew ruotaRiferimento_SezTrasv(const TSezTrasvNew& sez, double angolo)
{
    TSezTrasvNew r = sez;
    double c = std::cos(angolo), s = std::sin(angolo);
    if (angolo == std::numbers::pi / 2) {
        c = 0.0;
        s = 1.0;
    }
    auto ruota = [&](float& x, float& y) {
        const double X = x, Y = y;
        x = static_cast<float>(X * c + Y * s);
        y = static_cast<float>(-X * s + Y * c);
    };
    for (auto& f : r.Ferri)
        ruota(f.X, f.Y);
    for (auto& p : r.Poligoni)
        for (auto& v : p.Vertici)
            ruota(v.X, v.Y);
    return r;
}

} // namespace quarnet
