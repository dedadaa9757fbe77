#include "platform/corlin/Panel3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corlin {

void DisegnaLinea(TScenaPanel3D& sc, int32_t codice, TPunto3 a, TPunto3 b, uint32_t colore, float spessore, bool ev,
                  int piano, int telaio)
{
    sc.Oggetti.push_back({TFormaOggettoPanel3D::Linea, codice, {a, b}, colore, spessore, ev, piano, telaio});
}

void DisegnaSfera(TScenaPanel3D& sc, int32_t codice, TPunto3 c, uint32_t colore, float raggio, bool ev, int piano,
                  int telaio)
{
    sc.Oggetti.push_back({TFormaOggettoPanel3D::Sfera, codice, {c}, colore, raggio, ev, piano, telaio});
}

void DisegnaFacciaDoppia(TScenaPanel3D& sc, int32_t codice, std::vector<TPunto3> p, uint32_t colore, bool ev, int piano,
                         int telaio)
{
    if (p.size() >= 3)
        sc.Oggetti.push_back({TFormaOggettoPanel3D::Faccia, codice, std::move(p), colore, 1, ev, piano, telaio});
}

void DisegnaAsta(TScenaPanel3D& sc, int32_t codice, const TPunto3& A, const TPunto3& B, double b, double h,
                 double rotazione, uint32_t colore, bool ev, int piano, int telaio)
{
    if (!(b > 0 && h > 0))
        return;
    DisegnaAstaEx(sc, codice, A, B, {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}}, rotazione,
                  colore, ev, piano, telaio);
}

void DisegnaAstaEx(TScenaPanel3D& sc, int32_t codice, const TPunto3& A, const TPunto3& B,
                   const std::vector<std::array<double, 2>>& anello, double rotazione, uint32_t colore, bool ev,
                   int piano, int telaio)
{
    const double l = std::hypot(B[0] - A[0], B[1] - A[1], B[2] - A[2]);
    if (!(l > 0) || anello.size() < 3)
        return;
    const TPunto3 x{(B[0] - A[0]) / l, (B[1] - A[1]) / l, (B[2] - A[2]) / l};
    const TPunto3 r = std::abs(x[2]) > 0.999 ? TPunto3{0, 1, 0} : TPunto3{0, 0, 1};
    const double d = r[0] * x[0] + r[1] * x[1] + r[2] * x[2];
    TPunto3 z{r[0] - d * x[0], r[1] - d * x[1], r[2] - d * x[2]};
    const double lz = std::hypot(z[0], z[1], z[2]);
    z = {z[0] / lz, z[1] / lz, z[2] / lz};
    TPunto3 y{z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
    const double t = rotazione * std::numbers::pi / 180.0, c = std::cos(t), sn = std::sin(t);
    const TPunto3 yr{c * y[0] + sn * z[0], c * y[1] + sn * z[1], c * y[2] + sn * z[2]};
    const TPunto3 zr{-sn * y[0] + c * z[0], -sn * y[1] + c * z[1], -sn * y[2] + c * z[2]};
    auto vertice = [&](const TPunto3& p, const std::array<double, 2>& q) {
        return TPunto3{p[0] + q[0] * yr[0] + q[1] * zr[0], p[1] + q[0] * yr[1] + q[1] * zr[1],
                       p[2] + q[0] * yr[2] + q[1] * zr[2]};
    };
    const std::size_t n = anello.size();
    for (std::size_t k = 0; k < n; ++k) {
        const auto& u = anello[k];
        const auto& v = anello[(k + 1) % n];
        DisegnaFacciaDoppia(sc, codice, {vertice(A, u), vertice(A, v), vertice(B, v), vertice(B, u)}, colore, ev, piano,
                            telaio);
    }
    for (const TPunto3* p : {&A, &B}) {
        std::vector<TPunto3> q;
        q.reserve(n);
        for (const auto& g : anello)
            q.push_back(vertice(*p, g));
        DisegnaFacciaDoppia(sc, codice, std::move(q), colore, ev, piano, telaio);
    }
}

TScenaPlot ScenaPlot(const TScenaPanel3D& s)
{
    TScenaPlot r;
    r.Minimo = s.Minimo;
    r.Massimo = s.Massimo;
    r.Testi = s.Testi;
    for (const auto& o : s.Oggetti) {
        switch (o.Forma) {
        case TFormaOggettoPanel3D::Linea: r.Segmenti.push_back({o.P[0], o.P[1], o.Colore, o.Spessore}); break;
        case TFormaOggettoPanel3D::Sfera:
            // A node: a dot, larger when highlighted or scaled up.
            r.Segmenti.push_back({o.P[0], o.P[0], o.Colore, std::min(o.Spessore / 2 + 2, 40.0f) + (o.Evidenziato ? 3.0f : 0.0f)});
            break;
        case TFormaOggettoPanel3D::Faccia: {
            TPunto3 centro{0, 0, 0};
            for (const auto& q : o.P)
                for (std::size_t k = 0; k < 3; ++k)
                    centro[k] += q[k] / static_cast<double>(o.P.size());
            r.Poligoni.push_back({o.P, (o.Colore & 0x00FFFFFF) | 0xC0000000u, true, centro});
            r.Poligoni.push_back({o.P, 0xFF606060, false, centro});
            break;
        }
        }
    }
    return r;
}

std::vector<int32_t> BufferSelezione(const TScenaPanel3D& s, const TCameraPlot& c, int w, int h)
{
    std::vector<int32_t> buf(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)), 0);
    auto proietta = [&](const TPunto3& p) { return c.Proietta(p, s.Minimo, s.Massimo, w, h); };
    auto metti = [&](int x, int y, int32_t codice) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            buf[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = codice;
    };
    auto disco = [&](double cx, double cy, double r, int32_t codice) {
        for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
            for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
                    metti(x, y, codice);
    };
    // Faces from the farthest.
    std::vector<std::pair<double, const TOggettoPanel3D*>> facce;
    for (const auto& o : s.Oggetti)
        if (o.Forma == TFormaOggettoPanel3D::Faccia && o.Codice > 0) {
            TPunto3 centro{0, 0, 0};
            for (const auto& q : o.P)
                for (std::size_t k = 0; k < 3; ++k)
                    centro[k] += q[k] / static_cast<double>(o.P.size());
            facce.emplace_back(c.Profondita(centro), &o);
        }
    std::stable_sort(facce.begin(), facce.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [d, o] : facce) {
        std::vector<std::array<double, 2>> q;
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const auto& p : o->P) {
            q.push_back(proietta(p));
            x0 = std::min(x0, q.back()[0]); x1 = std::max(x1, q.back()[0]);
            y0 = std::min(y0, q.back()[1]); y1 = std::max(y1, q.back()[1]);
        }
        for (int y = std::max(0, static_cast<int>(std::floor(y0))); y <= std::min(h - 1, static_cast<int>(std::ceil(y1))); ++y)
            for (int x = std::max(0, static_cast<int>(std::floor(x0))); x <= std::min(w - 1, static_cast<int>(std::ceil(x1))); ++x) {
                const double px = x + 0.5, py = y + 0.5;
                bool dentro = false;
                for (std::size_t i = 0, j = q.size() - 1; i < q.size(); j = i++)
                    if ((q[i][1] > py) != (q[j][1] > py) &&
                        px < (q[j][0] - q[i][0]) * (py - q[i][1]) / (q[j][1] - q[i][1]) + q[i][0])
                        dentro = !dentro;
                if (dentro)
                    metti(x, y, o->Codice);
            }
    }
    // Lines 5 pixels wide, then the nodes on top.
    for (const auto& o : s.Oggetti)
        if (o.Forma == TFormaOggettoPanel3D::Linea && o.Codice > 0) {
            const auto a = proietta(o.P[0]), b = proietta(o.P[1]);
            const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
            const int passi = std::max(1, static_cast<int>(std::ceil(l * 2)));
            for (int i = 0; i <= passi; ++i) {
                const double t = static_cast<double>(i) / passi;
                disco(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, 2.5, o.Codice);
            }
        }
    for (const auto& o : s.Oggetti)
        if (o.Forma == TFormaOggettoPanel3D::Sfera && o.Codice > 0) {
            const auto p = proietta(o.P[0]);
            TPunto3 q = o.P[0];
            q[0] += o.Spessore;
            const auto p2 = proietta(q);
            disco(p[0], p[1], std::max(5.0, std::hypot(p2[0] - p[0], p2[1] - p[1])), o.Codice);
        }
    return buf;
}

} // namespace corlin
