// The floor-plan schema of the check-results viewer: fixed lines, frames
// and the cells of one storey's elements coloured by the result, in plan.
#include <algorithm>
#include <cmath>
#include <map>

#include "checks/UVisualizzatoreVerifiche.h"
#include "platform/nubrel/Inputmovra.h"

namespace checks {

namespace {

using TPuntoSchemaVisVer = std::array<double, 2>;

// Gives twice the signed area of triangle o, a, b: positive when b lies left of the direction o to
// a, zero when the three are in line. For (0,0), (2,0), (2,1) it is 2 * 1 - 0 * 2 = 2, a left
// turn.
double CrocePianoSchema(const TPuntoSchemaVisVer& o, const TPuntoSchemaVisVer& a, const TPuntoSchemaVisVer& b)
{
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// Convex hull, counter-clockwise (Andrew's monotone chain); points closer
// than a millimetre count as one.
std::vector<TPuntoSchemaVisVer> InviluppoConvessoSchema(std::vector<TPuntoSchemaVisVer> p)
{
    std::sort(p.begin(), p.end());
    // unique compares only neighbours, so the sort must come first.
    p.erase(std::unique(p.begin(), p.end(),
                        [](const TPuntoSchemaVisVer& a, const TPuntoSchemaVisVer& b) {
                            return std::fabs(a[0] - b[0]) < 0.1 && std::fabs(a[1] - b[1]) < 0.1;
                        }),
            p.end());
    if (p.size() < 3)
        return p;
    std::vector<TPuntoSchemaVisVer> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Popping on zero as well as on right turns leaves out points in the middle of a side, so
        // the hull holds only true corners.
        while (k >= 2 && CrocePianoSchema(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // The upper chain runs back from the last point; t keeps this loop from popping into the
    // finished lower chain.
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && CrocePianoSchema(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    // The walk back ends on the starting point, which is dropped here. Points all in line leave
    // two, which the caller discards.
    h.resize(k - 1);
    return h;
}

double AreaContornoSchema(const std::vector<TPuntoSchemaVisVer>& c)
{
    double a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& p = c[i];
        const auto& q = c[(i + 1) % c.size()];
        a += p[0] * q[1] - q[0] * p[1];
    }
    return std::fabs(a) / 2;
}

// Even-odd test: a ray towards increasing x flips the answer at each side it crosses.
bool DentroContornoSchema(const std::vector<TPuntoSchemaVisVer>& c, double x, double y)
{
    if (c.size() < 3)
        return false;
    bool dentro = false;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        // Only a side whose ends lie on different sides of y gets to the division, so a horizontal
        // one never divides by zero.
        if ((c[i][1] > y) != (c[j][1] > y) &&
            x < (c[j][0] - c[i][0]) * (y - c[i][1]) / (c[j][1] - c[i][1]) + c[i][0])
            dentro = !dentro;
    }
    return dentro;
}

// Distance of a point from a segment.
double DistanzaSegmentoSchema(double x, double y, const TPuntoSchemaVisVer& a, const TPuntoSchemaVisVer& b)
{
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double l2 = dx * dx + dy * dy;
    // A segment of no length gets t = 0, which gives the distance to point a; the clamp below
    // keeps the foot between the two ends.
    double t = l2 > 0 ? ((x - a[0]) * dx + (y - a[1]) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a[0] + t * dx), y - (a[1] + t * dy));
}

} // namespace

TSchemaPiantaVisVer CreaSchemaPiantaVisVer(const nubrel::TInputMovra& m, const std::string& base, int piano,
                                           int telaio, TVisVerifiche v, const TDatiVer& dati,
                                           const TScalaColoriVisVer& sc, const TOpzioniScalaVisVer& o)
{
    TSchemaPiantaVisVer s;
    for (int i = 1; i <= m.FiliFissi.numFili(); ++i) {
        const auto f = m.FiliFissi.getFilo(i);
        // Line numbers equal index + 1, which IdentificaSchemaVisVer relies on to find a line by
        // its number.
        s.Fili.push_back({i, f.X, f.Y});
    }
    for (int i = 1; i <= m.Telai.numElems(); ++i) {
        TTelaioSchemaVisVer t;
        t.Num = i;
        for (const int32_t f : m.Telai.getFili(i))
            t.Fili.push_back(f);
        t.Visibile = telaio <= 0 || telaio == i;
        s.Telai.push_back(std::move(t));
    }
    if (s.Fili.empty()) {
        // With no lines the box is 0 to 1000, and -150 to 1150 once the margin is added.
        s.MinX = s.MinY = 0;
        s.MaxX = s.MaxY = 1000;
    } else {
        s.MinX = s.MaxX = s.Fili.front().X;
        s.MinY = s.MaxY = s.Fili.front().Y;
        for (const auto& f : s.Fili) {
            s.MinX = std::min(s.MinX, f.X), s.MaxX = std::max(s.MaxX, f.X);
            s.MinY = std::min(s.MinY, f.Y), s.MaxY = std::max(s.MaxY, f.Y);
        }
    }
    s.MinX -= 150, s.MinY -= 150, s.MaxX += 150, s.MaxY += 150;

    // The storey's elements as the 3D view draws them in solid view, each
    // pressed flat onto the plan.
    TOpzioniDisegnoVisVer d;
    d.Solida = true;
    d.Piano = piano;
    const TScenaVisVer scena = CreaScenaVisVer(m, base, v, dati, sc, o, d);
    std::map<int32_t, std::vector<TPuntoSchemaVisVer>> punti;
    for (std::size_t k = 0; k < scena.Scena.Poligoni.size() && k < scena.IdPoligoni.size(); ++k) {
        const int32_t id = scena.IdPoligoni[k];
        if (id <= 0)
            continue;
        for (const auto& q : scena.Scena.Poligoni[k].p)
            punti[id].push_back({q[0], q[1]});
    }
    for (auto& [id, p] : punti) {
        TCellaSchemaVisVer c;
        c.Id = id;
        c.Contorno = InviluppoConvessoSchema(std::move(p));
        // An element seen edge on in plan collapses to a line and gets no cell.
        if (c.Contorno.size() < 3)
            continue;
        c.Area = AreaContornoSchema(c.Contorno);
        TVisVerSelElem f;
        int32_t n;
        DecodificaNumElem(id, f, n);
        c.Colore = ColoreElementoVisVer(f, n, v, dati, sc, o);
        s.Celle.push_back(std::move(c));
    }
    // Largest first, so small cells lie over large ones and stay reachable by CellaSchemaVisVer's
    // walk from the back; the stable sort keeps equal areas in id order, the order of the map.
    std::stable_sort(s.Celle.begin(), s.Celle.end(),
                     [](const TCellaSchemaVisVer& a, const TCellaSchemaVisVer& b) { return a.Area > b.Area; });
    return s;
}

// filo and telaio are independent answers, 0 where nothing is within the tolerance, and the first
// match in list order wins, not the nearest.
void IdentificaSchemaVisVer(const TSchemaPiantaVisVer& s, double x, double y, int& filo, int& telaio)
{
    constexpr double tolleranza = 40;
    filo = telaio = 0;
    for (const auto& f : s.Fili)
        if (std::fabs(f.X - x) <= tolleranza && std::fabs(f.Y - y) <= tolleranza) {
            filo = f.Num;
            break;
        }
    auto posizione = [&](int n, TPuntoSchemaVisVer& p) {
        if (n < 1 || n > static_cast<int>(s.Fili.size()))
            return false;
        p = {s.Fili[static_cast<std::size_t>(n - 1)].X, s.Fili[static_cast<std::size_t>(n - 1)].Y};
        return true;
    };
    for (const auto& t : s.Telai)
        for (std::size_t k = 0; k + 1 < t.Fili.size(); ++k) {
            TPuntoSchemaVisVer a, b;
            if (posizione(t.Fili[k], a) && posizione(t.Fili[k + 1], b) &&
                DistanzaSegmentoSchema(x, y, a, b) <= tolleranza) {
                telaio = t.Num;
                return;
            }
        }
}

// Returns 0 where no cell holds the point; no cell built above carries that id, since ids of 0 or
// less are skipped there.
int32_t CellaSchemaVisVer(const TSchemaPiantaVisVer& s, double x, double y)
{
    // Drawn largest first, so the smallest cell holding the point is on top.
    for (auto it = s.Celle.rbegin(); it != s.Celle.rend(); ++it)
        if (DentroContornoSchema(it->Contorno, x, y))
            return it->Id;
    return 0;
}

} // namespace checks
