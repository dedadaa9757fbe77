#include "modules/udf/UDF_CalcSpazUtileTravi.h"

#include <cmath>
#include <polyclipping/clipper.hpp>

#include "platform/vantor/Controlli.h"

namespace udf {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int MaxStrisce = 20;

int64_t Intero(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

ClipperLib::Path Percorso(const TPointTrave& p)
{
    ClipperLib::Path r;
    for (const auto& q : p)
        r.push_back({q.X, q.Y});
    return r;
}

// A point is in the outline when the centre of the unit square it starts
// lies inside: the edges of smallest x and y belong to it, those of largest
// x and y do not. Worked on doubled coordinates, so the test stays exact.
bool NelContorno(const TPointTrave& contorno, const TPuntoMM& p)
{
    ClipperLib::Path doppio;
    for (const auto& q : contorno)
        doppio.push_back({2 * q.X, 2 * q.Y});
    return ClipperLib::PointInPolygon({2 * p.X + 1, 2 * p.Y + 1}, doppio) != 0;
}

// Whether a polygon is one rectangle with sides along the axes.
bool Rettangolo(const ClipperLib::Path& p)
{
    ClipperLib::cInt x0 = p[0].X, x1 = p[0].X, y0 = p[0].Y, y1 = p[0].Y;
    for (const auto& q : p) {
        x0 = std::min(x0, q.X), x1 = std::max(x1, q.X);
        y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
    }
    for (const auto& q : p)
        if ((q.X != x0 && q.X != x1) || (q.Y != y0 && q.Y != y1))
            return false;
    return std::abs(ClipperLib::Area(p)) == static_cast<double>((x1 - x0) * (y1 - y0));
}

} // namespace

int TSpazioUtile::NumeroRettangoliRegione(const std::vector<std::vector<ClipperLib::IntPoint>>& regione)
{
    // One rectangle when the region is one polygon with sides along the
    // axes; a region of any other shape takes more bands of rectangles.
    if (regione.empty())
        return 0;
    return regione.size() == 1 && Rettangolo(regione[0]) ? 1 : 2;
}

void TSpazioUtile::InizializzaCentro(float X, float Y, float Ang)
{
    Cx = 10 * X;
    Cy = 10 * Y;
    Angolo = static_cast<float>(Ang * kPi / 180.0);
    Strisce.clear();
}

void TSpazioUtile::RuotaPunto(float& X, float& Y, float A) const
{
    const double dx = X - Cx, dy = Y - Cy;
    X = static_cast<float>(Cx + std::cos(A) * dx + std::sin(A) * dy);
    Y = static_cast<float>(Cy - std::sin(A) * dx + std::cos(A) * dy);
}

void TSpazioUtile::RuotaPuntoIntero(int64_t& X, int64_t& Y, float A) const
{
    const double dx = static_cast<double>(X) - Cx, dy = static_cast<double>(Y) - Cy;
    const double x = Cx + std::cos(A) * dx + std::sin(A) * dy;
    const double y = Cy - std::sin(A) * dx + std::cos(A) * dy;
    X = Intero(x);
    Y = Intero(y);
}

void TSpazioUtile::AggiungiTrave(int Tipo, float B, float H, float Xi, float Yi, float Xf, float Yf)
{
    if (Strisce.size() >= MaxStrisce)
        vantor::LanciaRangeError(static_cast<long long>(Strisce.size()) + 1, 1, MaxStrisce);
    TStriscia s{Tipo, 10 * B, 10 * H, 10 * Xi, 10 * Yi, 10 * Xf, 10 * Yf};
    RuotaPunto(s.Xi, s.Yi, Angolo);
    RuotaPunto(s.Xf, s.Yf, Angolo);
    Strisce.push_back(s);
}

void TSpazioUtile::AggiungiTraveOpposta(int Ind)
{
    if (Strisce.size() >= MaxStrisce)
        vantor::LanciaRangeError(static_cast<long long>(Strisce.size()) + 1, 1, MaxStrisce);
    TStriscia s = vantor::AtDa(Strisce, 1, Ind);
    RuotaPunto(s.Xf, s.Yf, static_cast<float>(kPi));
    Strisce.push_back(s);
}

void TSpazioUtile::CostruisciContornoTravi()
{
    if (Strisce.size() <= 1)
        return;
    // Each strip a rectangle of its width along its axis; the outline is
    // their union, the one piece that holds the node.
    ClipperLib::Clipper c;
    for (const auto& s : Strisce) {
        const double lx = s.Xf - s.Xi, ly = s.Yf - s.Yi, l = std::hypot(lx, ly);
        if (l <= 0)
            continue;
        const double nx = -ly / l * s.B / 2, ny = lx / l * s.B / 2;
        ClipperLib::Path r = {{Intero(s.Xi + nx), Intero(s.Yi + ny)},
                              {Intero(s.Xf + nx), Intero(s.Yf + ny)},
                              {Intero(s.Xf - nx), Intero(s.Yf - ny)},
                              {Intero(s.Xi - nx), Intero(s.Yi - ny)}};
        c.AddPath(r, ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths u;
    c.Execute(ClipperLib::ctUnion, u, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    const TPuntoMM centro{Intero(Cx), Intero(Cy)};
    Contorno.clear();
    for (const auto& p : u) {
        TPointTrave t;
        for (const auto& q : p)
            t.push_back({q.X, q.Y});
        if (ClipperLib::Orientation(p) && (Contorno.empty() || NelContorno(t, centro)))
            Contorno = t;
    }
}

void TSpazioUtile::ContornoRettangolo(float Dx, float Dy)
{
    const double hx = 10.0 * Dx / 2, hy = 10.0 * Dy / 2;
    Contorno = {{Intero(Cx - hx), Intero(Cy - hy)},
                {Intero(Cx + hx), Intero(Cy - hy)},
                {Intero(Cx + hx), Intero(Cy + hy)},
                {Intero(Cx - hx), Intero(Cy + hy)}};
    for (auto& p : Contorno)
        RuotaPuntoIntero(p.X, p.Y, Angolo);
}

void TSpazioUtile::ContornoPoligono(int N, float R)
{
    if (N < 3)
        vantor::LanciaRangeError(N, 3, 6);
    const double passo = 2 * kPi / N;
    const double inizio = N == 3 || N == 5 ? kPi / 2 : N == 4 ? kPi / 4 : 0;
    Contorno.clear();
    for (int i = 0; i < N; ++i) {
        const double t = inizio + i * passo;
        TPuntoMM p{Intero(Cx + 10.0 * R * std::cos(t)), Intero(Cy + 10.0 * R * std::sin(t))};
        RuotaPuntoIntero(p.X, p.Y, Angolo);
        Contorno.push_back(p);
    }
}

void TSpazioUtile::CreaPiastra(float Dx, float Dy)
{
    Piastra = {{Intero(Cx - Dx), Intero(Cy - Dy)},
               {Intero(Cx + Dx), Intero(Cy - Dy)},
               {Intero(Cx + Dx), Intero(Cy + Dy)},
               {Intero(Cx - Dx), Intero(Cy + Dy)}};
}

int TSpazioUtile::VerificaPiastra(bool ControllaVertici, float Dx, float Dy)
{
    if (Contorno.empty())
        vantor::LanciaRangeError(0, 1, 0);
    CreaPiastra(Dx, Dy);
    ClipperLib::Clipper c;
    c.AddPath(Percorso(Contorno), ClipperLib::ptSubject, true);
    c.AddPath(Percorso(Piastra), ClipperLib::ptClip, true);
    ClipperLib::Paths in;
    c.Execute(ClipperLib::ctIntersection, in, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    ClipperLib::CleanPolygons(in, 0.5);
    std::erase_if(in, [](const ClipperLib::Path& p) { return std::abs(ClipperLib::Area(p)) == 0; });
    if (in.empty())
        return 0;
    int r = NumeroRettangoliRegione(in);
    if (r == 1 && ControllaVertici) {
        for (const auto& v : Piastra)
            if (!NelContorno(Contorno, v))
                r = 2;
    }
    return r;
}

bool TSpazioUtile::CalcolaPiastraMassima(float& Dx, float& Dy)
{
    CreaPiastra(Dx, Dy);
    uint8_t sx = 101, sy = 101;
    // One direction grows by its step, smaller steps after a failure, down
    // to 1; the steps never grow again.
    const auto cresci = [&](float& d, uint8_t& s, float altroDx, bool suY) {
        for (;;) {
            d += s;
            if (VerificaPiastra(true, suY ? altroDx : d, suY ? d : altroDx) == 1)
                return false;
            d -= s;
            if (s <= 1)
                return true;
            s = static_cast<uint8_t>(s - 10);
        }
    };
    while (Dy < 1500 && Dx < 1500) {
        const bool fermoY = cresci(Dy, sy, Dx, true);
        const bool fermoX = cresci(Dx, sx, Dy, false);
        if (fermoY && fermoX)
            break;
    }
    return VerificaPiastra(false, Dx, Dy) == 1;
}

} // namespace udf
