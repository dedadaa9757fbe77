/*
 * Finds the plane of stress that balances an axial force and two moments on polygonal concrete
 * with bars. Outlines are reduced to area moments, which together with the bars fill a symmetric
 * 3x3 stiffness matrix, and a small elimination turns the loads into the plane's three
 * coefficients. For the cracked state a loop clips the outlines to the compressed side of the
 * latest plane and solves again until the plane settles. Extremes, neutral axis and clipped parts
 * are read off that final plane.
 */
#include "platform/quarnet/Uffprex.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/quarnet/Ucalcoloslu2.h"

namespace quarnet {

namespace {

// First moments are Su and Sv, second moments Iuu, Ivv and Iuv. Aggiungi sums term by term, so
// both operands must be taken about the same origin.
struct TMomentiArea {
    double A = 0, Su = 0, Sv = 0, Iuu = 0, Ivv = 0, Iuv = 0;
    void Aggiungi(const TMomentiArea& o, double s)
    {
        A += s * o.A;
        Su += s * o.Su;
        Sv += s * o.Sv;
        Iuu += s * o.Iuu;
        Ivv += s * o.Ivv;
        Iuv += s * o.Iuv;
    }
};

// Area moments of a polygon about (x0, y0), positive for either orientation.
TMomentiArea MomentiPoligono(const vantor::TVetPointD& P, double x0, double y0)
{
    TMomentiArea m;
    const std::size_t n = P.size();
    if (n < 3)
        return m;
    for (std::size_t i = 0; i < n; ++i) {
        const double ui = P[i].X - x0, vi = P[i].Y - y0;
        const double uj = P[(i + 1) % n].X - x0, vj = P[(i + 1) % n].Y - y0;
        // Twice the signed area of the triangle between the origin and the edge; the divisors
        // after the loop absorb the 2. A unit square with a corner at the origin gives A = 1, Su =
        // 0.5, Iuu = 1/3, Iuv = 1/4.
        const double c = ui * vj - uj * vi;
        m.A += c;
        m.Su += (ui + uj) * c;
        m.Sv += (vi + vj) * c;
        m.Iuu += (ui * ui + ui * uj + uj * uj) * c;
        m.Ivv += (vi * vi + vi * vj + vj * vj) * c;
        m.Iuv += (ui * vj + 2 * ui * vi + 2 * uj * vj + uj * vi) * c;
    }
    m.A /= 2;
    m.Su /= 6;
    m.Sv /= 6;
    m.Iuu /= 12;
    m.Ivv /= 12;
    m.Iuv /= 24;
    if (m.A < 0) {
        TMomentiArea z;
        z.Aggiungi(m, -1.0);
        return z;
    }
    return m;
}

// Gaussian elimination with row swaps, on private copies of K and F. False means a singular matrix
// or a non-finite solution, so x is meaningful only after true.
bool Risolvi3(std::array<std::array<double, 3>, 3> K, std::array<double, 3> F, std::array<double, 3>& x)
{
    // Scaling keeps the pivot test meaningful for cm and mm alike.
    double scala = 0;
    for (auto& r : K)
        for (double v : r)
            scala = std::max(scala, std::fabs(v));
    if (!(scala > 0))
        return false;
    for (int c = 0; c < 3; ++c) {
        int p = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(K[r][c]) > std::fabs(K[p][c]))
                p = r;
        std::swap(K[p], K[c]);
        std::swap(F[p], F[c]);
        if (std::fabs(K[c][c]) <= 1e-13 * scala)
            return false;
        for (int r = c + 1; r < 3; ++r) {
            const double f = K[r][c] / K[c][c];
            for (int k = c; k < 3; ++k)
                K[r][k] -= f * K[c][k];
            F[r] -= f * F[c];
        }
    }
    for (int r = 2; r >= 0; --r) {
        double s = F[r];
        for (int k = r + 1; k < 3; ++k)
            s -= K[r][k] * x[k];
        x[r] = s / K[r][r];
    }
    return std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]);
}

} // namespace

// Walks the edges once, keeping vertices on the wanted side and adding a point where an edge
// crosses the line. A concave outline cut into several pieces comes back as one ring; the edges
// joining the pieces along the line cancel, so area moments stay exact.
vantor::TVetPointD TagliaSemipiano(const vantor::TVetPointD& P, double a, double b, double c,
                                   double segno)
{
    vantor::TVetPointD R;
    const std::size_t n = P.size();
    if (n == 0)
        return R;
    R.reserve(n + 4);
    auto f = [&](const vantor::TPointD& q) { return segno * (a + b * q.X + c * q.Y); };
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = P[i];
        const auto& q = P[(i + 1) % n];
        const double fp = f(p), fq = f(q);
        if (fp >= 0)
            R.push_back(p);
        // Strict on both sides, because a vertex on the line is already kept by the test above and
        // would appear twice. With fp = 3 and fq = -1, t = 0.75 of the way from p to q.
        if ((fp > 0 && fq < 0) || (fp < 0 && fq > 0)) {
            const double t = fp / (fp - fq);
            R.push_back({p.X + t * (q.X - p.X), p.Y + t * (q.Y - p.Y)});
        }
    }
    if (R.size() < 3)
        R.clear();
    return R;
}

int SezioneServizio(const std::vector<vantor::TVetPointD>& contorni, const vantor::TVetPointD& ferri,
                    const std::vector<double>& aree, double n, double N, double Mx, double My,
                    bool Fessurata, TRisultatoPrex& r)
{
    r = {};
    if (aree.size() < ferri.size())
        return r.Esito = EsitoSezioneOltreLimiti;
    for (double v : {n, N, Mx, My})
        if (!std::isfinite(v))
            return r.Esito = EsitoSezioneValoreNonNumerico;
    for (const auto& c : contorni)
        for (const auto& p : c)
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                return r.Esito = EsitoSezioneValoreNonNumerico;
    for (std::size_t i = 0; i < ferri.size(); ++i)
        if (!std::isfinite(ferri[i].X) || !std::isfinite(ferri[i].Y) || !std::isfinite(aree[i]))
            return r.Esito = EsitoSezioneValoreNonNumerico;
    if (!(n > 0))
        return r.Esito = EsitoSezioneMaterialeNonValido;
    // Centroid of the concrete.
    TMomentiArea tot;
    for (const auto& c : contorni)
        tot.Aggiungi(MomentiPoligono(c, 0, 0), 1.0);
    if (!(tot.A > 1e-9))
        return r.Esito = EsitoSezioneSenzaArea;
    r.xG = tot.Su / tot.A;
    r.yG = tot.Sv / tot.A;
    const double xG = r.xG, yG = r.yG;

    auto rigidezza = [&](double s0, double gx, double gy, bool intera,
                         std::array<std::array<double, 3>, 3>& K) {
        TMomentiArea m;
        for (const auto& c : contorni) {
            if (intera) {
                m.Aggiungi(MomentiPoligono(c, xG, yG), 1.0);
            } else {
                // The plane is written about the centroid while the cut works in absolute
                // coordinates, hence the shifted constant term.
                const auto P = TagliaSemipiano(c, s0 - gx * xG - gy * yG, gx, gy, 1.0);
                m.Aggiungi(MomentiPoligono(P, xG, yG), 1.0);
            }
        }
        K = {{{m.A, m.Su, m.Sv}, {m.Su, m.Iuu, m.Iuv}, {m.Sv, m.Iuv, m.Ivv}}};
        for (std::size_t i = 0; i < ferri.size(); ++i) {
            // A bar counts as n times its area in tension and compression alike, and stays in K
            // when the concrete around it is cut away.
            const double u = ferri[i].X - xG, v = ferri[i].Y - yG, a = n * aree[i];
            const double e[3] = {1.0, u, v};
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    K[j][k] += a * e[j] * e[k];
        }
    };
    // Rows follow the unknowns s0, gx, gy: the sum of stress, then stress times u, then stress
    // times v. The moment paired with gx is My, so My precedes Mx.
    const std::array<double, 3> F = {N, My, Mx};
    std::array<std::array<double, 3>, 3> K;
    std::array<double, 3> p{};
    rigidezza(0, 0, 0, true, K);
    if (!Risolvi3(K, F, p))
        return r.Esito = EsitoSezioneEquilibrioNonTrovato;
    if (Fessurata) {
        // The cracked state: the stress plane of the uncracked section, then
        // the section of the compressed concrete of the current plane until it
        // stops changing (for this material the tangent equals the secant).
        const double Lc = std::sqrt(tot.A);
        bool convergito = false;
        for (int it = 0; it < 200; ++it) {
            rigidezza(p[0], p[1], p[2], false, K);
            std::array<double, 3> q{};
            // Fails when too little is left to resist: with no concrete in compression only bars
            // remain, and bars on one straight line, or none, make K singular.
            if (!Risolvi3(K, F, q))
                return r.Esito = EsitoSezioneEquilibrioNonTrovato;
            if (it > 40) // damped when it hesitates between two zones
                for (int j = 0; j < 3; ++j)
                    q[j] = 0.5 * (q[j] + p[j]);
            // Lc turns the gradients, which are stress per length, into stresses comparable with
            // s0.
            const double scala = std::fabs(q[0]) + Lc * (std::fabs(q[1]) + std::fabs(q[2])) + 1e-300;
            const double diff = std::fabs(q[0] - p[0]) + Lc * (std::fabs(q[1] - p[1]) + std::fabs(q[2] - p[2]));
            p = q;
            r.Iterazioni = it + 1;
            if (diff <= 1e-12 * scala) {
                convergito = true;
                break;
            }
        }
        if (!convergito)
            return r.Esito = EsitoSezioneEquilibrioNonTrovato;
    }
    r.s0 = p[0];
    r.gx = p[1];
    r.gy = p[2];
    auto sigma = [&](double x, double y) { return r.s0 + r.gx * (x - xG) + r.gy * (y - yG); };
    const double g = std::hypot(r.gx, r.gy);
    for (const auto& c : contorni)
        for (const auto& q : c) {
            // A plane field has its extremes at vertices, so edges need no sampling. Dividing by
            // the gradient gives the distance from the neutral axis: a stress of 50 with g = 2
            // lies 25 away.
            const double s = sigma(q.X, q.Y);
            r.SigmaC = std::max(r.SigmaC, s);
            r.SigmaCt = std::max(r.SigmaCt, -s);
            if (g > 0) {
                r.DistCompressa = std::max(r.DistCompressa, s / g);
                r.DistTesa = std::max(r.DistTesa, -s / g);
            }
        }
    if (Fessurata)
        r.SigmaCt = 0.0;
    r.SigmaFerri.resize(ferri.size());
    for (std::size_t i = 0; i < ferri.size(); ++i) {
        r.SigmaFerri[i] = n * sigma(ferri[i].X, ferri[i].Y);
        r.SigmaS = std::max(r.SigmaS, -r.SigmaFerri[i]);
    }
    if (g > 1e-300 * (std::fabs(r.s0) + 1)) {
        r.ConAsseNeutro = true;
        // P0 is the foot of the perpendicular from the centroid to the zero-stress line. With s0 =
        // 10, gx = 0, gy = 0.5, t is -40 and P0 lies 20 below yG, where 10 - 0.5 * 20 = 0.
        const double t = -r.s0 / (g * g);
        const vantor::TPointD P0{xG + t * r.gx, yG + t * r.gy};
        const double dx = -r.gy / g, dy = r.gx / g;
        r.Asse1 = {P0.X - 1000 * dx, P0.Y - 1000 * dy};
        r.Asse2 = {P0.X + 1000 * dx, P0.Y + 1000 * dy};
        r.Inerzia = std::hypot(Mx, My) / g;
    }
    const double a0 = r.s0 - r.gx * xG - r.gy * yG;
    for (const auto& c : contorni) {
        auto T = TagliaSemipiano(c, a0, r.gx, r.gy, -1.0);
        // Drops slivers left where an outline merely touches the axis; T must be measured before
        // it is moved from.
        if (!T.empty() && MomentiPoligono(T, 0, 0).A > 1e-12 * tot.A)
            r.ParteTesa.push_back(std::move(T));
        auto C = TagliaSemipiano(c, a0, r.gx, r.gy, 1.0);
        if (!C.empty() && MomentiPoligono(C, 0, 0).A > 1e-12 * tot.A)
            r.ParteCompressa.push_back(std::move(C));
    }
    return r.Esito;
}

int PREXV0F(const std::vector<vantor::TVetPointD>& contorni, const vantor::TVetPointD& ferriCm,
            const std::vector<double>& diamMm, const std::vector<double>& areeCm2, double n,
            double NdaN, double MxdaNm, double MydaNm, uint8_t Modo, double Valore,
            TRisultatoPrex& r)
{
    (void)diamMm;
    (void)Valore;
    // Moments go from daN·m to daN·cm to match the lengths, so 250 becomes 25000. A Modo other
    // than 0 selects the uncracked state.
    return SezioneServizio(contorni, ferriCm, areeCm2, n, NdaN, MxdaNm * 100.0, MydaNm * 100.0,
                           Modo == 0, r);
}

} // namespace quarnet
