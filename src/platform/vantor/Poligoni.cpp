#include "platform/vantor/Poligoni.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"

namespace vantor::Poligoni {

namespace {

double DistSegmento(double px, double py, const TPointS& a, const TPointS& b)
{
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - a.X) * dx + (py - a.Y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.X + t * dx), py - (a.Y + t * dy));
}

TVetPointS Vettore(int N, const TPointArrayS& P)
{
    if (N < 0 || N > static_cast<int>(TPointArrayS::size()))
        throw ERangeError("numero di vertici " + std::to_string(N));
    return TVetPointS(P.begin(), P.begin() + N);
}

} // namespace

bool In_PoligonoSEx(const TVetPointS& P, double x, double y, double TolLato, double TolRaggio,
                    bool BordoInterno, int& Lato)
{
    Lato = 0;
    const std::size_t n = P.size();
    if (n == 0)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (DistSegmento(x, y, P[i], P[(i + 1) % n]) <= TolLato) {
            Lato = static_cast<int>(i) + 1;
            return BordoInterno;
        }
    }
    bool dentro = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        // Vertices on the ray's line are moved just above it.
        const double yi = std::fabs(P[i].Y - y) <= TolRaggio ? y + TolRaggio * 2 + 1e-12 : double(P[i].Y);
        const double yj = std::fabs(P[j].Y - y) <= TolRaggio ? y + TolRaggio * 2 + 1e-12 : double(P[j].Y);
        if ((yi > y) != (yj > y)) {
            const double xc = P[j].X + (y - yj) * (double(P[i].X) - P[j].X) / (yi - yj);
            if (x < xc)
                dentro = !dentro;
        }
    }
    return dentro;
}

bool In_PoligonoSEx(int N, const TPointArrayS& P, double x, double y, double TolLato,
                    double TolRaggio, bool BordoInterno, int& Lato)
{
    return In_PoligonoSEx(Vettore(N, P), x, y, TolLato, TolRaggio, BordoInterno, Lato);
}

bool In_Poligono(int N, const TPointArrayS& P, double x, double y, double TolLato,
                 double TolRaggio, bool BordoInterno)
{
    int lato;
    return In_PoligonoSEx(N, P, x, y, TolLato, TolRaggio, BordoInterno, lato);
}

void Inter_RettaPoligono(double x1, double y1, double x2, double y2, int N, const TPointArrayS& P,
                         int& NInt, TPointArrayS& Pts, bool Retta)
{
    Libreriag::IntersSegPoligono(x1, y1, x2, y2, N, P, NInt, Pts, 3, Retta);
}

void OffSet_Poligono(int N, const TPointArrayS& P, double D, TPointArrayS& Out)
{
    int n = 0;
    TPointArrayS tmp;
    Libreriag::RidimensionaPoligono(N, D, P, n, tmp, true, 0.01);
    std::copy(tmp.begin(), tmp.begin() + n, Out.begin());
}

void OffSet_LatoPoligono(int N, TPointArrayS& P, int Lato, double D)
{
    if (N < 3 || N > static_cast<int>(TPointArrayS::size()))
        throw ERangeError("numero di vertici " + std::to_string(N));
    if (Lato < 0 || Lato >= N)
        throw ERangeError("lato " + std::to_string(Lato));
    const int ia = Lato, ib = (Lato + 1) % N;
    const int ip = (ia + N - 1) % N, in = (ib + 1) % N;
    double s = -D;
    if (Libreriag::AreaConSegno(N, P) < 0)
        s = D;
    TPointS a = P[ia], b = P[ib];
    Matematica::EqDist(a, b, s, a, b);
    // The moved side's line crossed with the lines of the two neighbours; a
    // neighbour parallel to the side leaves its vertex moved along the normal.
    auto taglia = [&](int iv, int ialtro, TPointS mosso) {
        float X = mosso.X, Y = mosso.Y;
        int codice = 0;
        Matematica::IntersSeg(a.X, a.Y, b.X, b.Y, P[ialtro].X, P[ialtro].Y, P[iv].X, P[iv].Y, X, Y, codice, 4, 4);
        return codice < 4 ? TPointS{X, Y} : mosso;
    };
    const TPointS na = taglia(ia, ip, a);
    const TPointS nb = taglia(ib, in, b);
    P[ia] = na;
    P[ib] = nb;
}

int Verso_Poligono(int N, const TPointArrayS& P, double Tol)
{
    const double a = Libreriag::AreaConSegno(N, P);
    if (std::fabs(a) <= Tol)
        return 0;
    return a > 0 ? 1 : -1;
}

uint8_t ProdottoVettoriale(const TPointS& A, const TPointS& B)
{
    return double(A.X) * B.Y - double(A.Y) * B.X > 0 ? 1 : 0;
}

namespace {

double Croce(const TPointS& o, const TPointS& a, const TPointS& b)
{
    return (double(a.X) - o.X) * (double(b.Y) - o.Y) - (double(a.Y) - o.Y) * (double(b.X) - o.X);
}

bool SegmentiSiToccano(const TPointS& a, const TPointS& b, const TPointS& c, const TPointS& d)
{
    const double d1 = Croce(c, d, a), d2 = Croce(c, d, b), d3 = Croce(a, b, c), d4 = Croce(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool Convesso(const TVetPointS& p)
{
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Croce(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-9)
            return false;
    return true;
}

bool PuntoNelTriangolo(const TPointS& p, const TPointS& a, const TPointS& b, const TPointS& c)
{
    return Croce(a, b, p) >= 0 && Croce(b, c, p) >= 0 && Croce(c, a, p) >= 0;
}

} // namespace

TVetPoligonoS DividiPoligonoConcavo(int N, const TPointArrayS& P, double Tol)
{
    TVetPointS v = Vettore(N, P);
    Libreriag::eliminaPuntiAllineati(v, Tol);
    const std::size_t n = v.size();
    if (n < 3)
        throw EMovra("Poligono degenere: meno di tre vertici distinti");
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (SegmentiSiToccano(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n]))
                throw EMovra("Il poligono si interseca: impossibile dividerlo in parti convesse");
        }
    double area = 0;
    for (std::size_t i = 0; i < n; ++i)
        area += double(v[i].X) * v[(i + 1) % n].Y - double(v[(i + 1) % n].X) * v[i].Y;
    if (area < 0)
        std::reverse(v.begin(), v.end());

    // Ear clipping into triangles (vertex indices).
    std::vector<std::array<int, 3>> tri;
    std::vector<int> idx(n);
    for (std::size_t i = 0; i < n; ++i)
        idx[i] = static_cast<int>(i);
    std::size_t guardia = 0;
    while (idx.size() > 3) {
        bool tagliato = false;
        for (std::size_t k = 0; k < idx.size(); ++k) {
            const int a = idx[(k + idx.size() - 1) % idx.size()], b = idx[k], c = idx[(k + 1) % idx.size()];
            if (Croce(v[a], v[b], v[c]) <= 0)
                continue;
            bool vuoto = true;
            for (int q : idx)
                if (q != a && q != b && q != c && PuntoNelTriangolo(v[q], v[a], v[b], v[c])) {
                    vuoto = false;
                    break;
                }
            if (!vuoto)
                continue;
            tri.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(k));
            tagliato = true;
            break;
        }
        if (!tagliato || ++guardia > 4 * n)
            throw EMovra("Impossibile dividere il poligono in parti convesse");
    }
    tri.push_back({idx[0], idx[1], idx[2]});

    // Merge pieces across shared diagonals while the union stays convex.
    std::vector<std::vector<int>> pezzi;
    for (auto& t : tri)
        pezzi.push_back({t[0], t[1], t[2]});
    bool unito = true;
    while (unito) {
        unito = false;
        for (std::size_t i = 0; i < pezzi.size() && !unito; ++i)
            for (std::size_t j = i + 1; j < pezzi.size() && !unito; ++j) {
                const auto &A = pezzi[i], &B = pezzi[j];
                for (std::size_t ea = 0; ea < A.size() && !unito; ++ea) {
                    const int p = A[ea], q = A[(ea + 1) % A.size()];
                    for (std::size_t eb = 0; eb < B.size(); ++eb) {
                        if (B[eb] != q || B[(eb + 1) % B.size()] != p)
                            continue;
                        // A from q round to p, then B from p round to q.
                        std::vector<int> m;
                        for (std::size_t k = 0; k < A.size(); ++k)
                            m.push_back(A[(ea + 1 + k) % A.size()]);
                        for (std::size_t k = 2; k < B.size(); ++k)
                            m.push_back(B[(eb + k) % B.size()]);
                        TVetPointS mp;
                        for (int k : m)
                            mp.push_back(v[k]);
                        if (Convesso(mp)) {
                            pezzi[i] = m;
                            pezzi.erase(pezzi.begin() + static_cast<long>(j));
                            unito = true;
                        }
                        break;
                    }
                }
            }
    }
    TVetPoligonoS out;
    for (const auto& pz : pezzi) {
        TpoligonoS pol;
        pol.N = static_cast<int32_t>(pz.size());
        for (std::size_t k = 0; k < pz.size(); ++k)
            pol.P[static_cast<long long>(k)] = v[pz[k]];
        out.push_back(pol);
    }
    return out;
}

} // namespace vantor::Poligoni
