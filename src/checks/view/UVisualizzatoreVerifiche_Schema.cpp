// The floor-plan schema of the check-results viewer: fixed lines, frames
// and the cells of one storey's elements coloured by the result, in plan.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

using TPuntoSchemaVisVer = std::array<double, 2>;

double CrocePianoSchema(const TPuntoSchemaVisVer& o, const TPuntoSchemaVisVer& a, const TPuntoSchemaVisVer& b)
{
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// Convex hull, counter-clockwise (Andrew's monotone chain); points closer
// than a millimetre count as one.
std::vector<TPuntoSchemaVisVer> InviluppoConvessoSchema(std::vector<TPuntoSchemaVisVer> p)
{
    std::sort(p.begin(), p.end());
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
        while (k >= 2 && CrocePianoSchema(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && CrocePianoSchema(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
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

bool DentroContornoSchema(const std::vector<TPuntoSchemaVisVer>& c, double x, double y)
{
    if (c.size() < 3)
        return false;
    bool dentro = false;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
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
    double t = l2 > 0 ? ((x - a[0]) * dx + (y - a[1]) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a[0] + t * dx), y - (a[1] + t * dy));
}

// A node of the model in plan: nodes 1 to the fixed-line count sit on the
// lines.
bool PuntoNodoSchemaVisVer(const nubrel::TInputMovra& m, int piano, int nodo, TPuntoSchemaVisVer& p)
{
    if (piano < 0 || piano > nubrel::MaxPiani || nodo < 1)
        return false;
    if (nodo <= m.GestioneNodi.numElementi(piano)) {
        const auto n = m.GestioneNodi.getNodo(piano, nodo);
        p = {n.X, n.Y};
        return true;
    }
    if (nodo <= m.FiliFissi.numFili()) {
        const auto f = m.FiliFissi.getFilo(nodo);
        p = {f.X, f.Y};
        return true;
    }
    return false;
}

// The plan of a member of the storey: a column as its section (b x h turned
// by the section's and the member's angle) at its lower end, a beam as a
// strip of the section's width along its axis. A section without sizes is
// drawn 30 cm wide.
std::vector<TPuntoSchemaVisVer> PiantaAstaSchemaVisVer(const nubrel::TInputMovra& m, const nubrel::TAstaMovra& a,
                                                      const TPuntoSchemaVisVer& p1, const TPuntoSchemaVisVer& p2)
{
    double b = 30, h = 30, ang = a.Rotazione;
    if (a.Sezione > 0 && a.Sezione <= m.EditorTipologie.numTipologie()) {
        const auto& t = m.EditorTipologie.Tipologia(a.Sezione);
        if (t.D[1] > 0)
            b = t.D[1];
        h = t.D[2] > 0 ? t.D[2] : b;
        if (vantor2::FormaTipologia(t.Forma) == vantor2::TFormaTipologia::Circolare)   // round: its diameter both ways
            h = b;
        ang += t.Angolo;
    }
    if (!nubrel::AstaOrizzontale(a.TipoAsta)) {
        const double c = std::cos(ang * std::numbers::pi / 180), s = std::sin(ang * std::numbers::pi / 180);
        std::vector<TPuntoSchemaVisVer> r;
        for (const auto& [u, v] : {std::pair{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}})
            r.push_back({p1[0] + u * c - v * s, p1[1] + u * s + v * c});
        return r;
    }
    const double dx = p2[0] - p1[0], dy = p2[1] - p1[1], l = std::hypot(dx, dy);
    if (!(l > 0))
        return {};
    const double nx = -dy / l * b / 2, ny = dx / l * b / 2;
    return {{p1[0] + nx, p1[1] + ny}, {p2[0] + nx, p2[1] + ny}, {p2[0] - nx, p2[1] - ny}, {p1[0] - nx, p1[1] - ny}};
}

} // namespace

TSchemaPiantaVisVer CreaSchemaPiantaVisVer(const nubrel::TInputMovra& m, const std::string& base, int piano,
                                           int telaio, TVisVerifiche v, const TDatiVer& dati,
                                           const TScalaColoriVisVer& sc, const TOpzioniScalaVisVer& o)
{
    TSchemaPiantaVisVer s;
    for (int i = 1; i <= m.FiliFissi.numFili(); ++i) {
        const auto f = m.FiliFissi.getFilo(i);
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
    d.Sezioni = false;   // the members' plans come from the model below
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
    // Members, drawn by the 3D view as lines: their plan from the model.
    const auto& aste = m.GestioneAste;
    if (piano >= 0 && piano <= aste.numPiani())
        for (int n = 1; n <= aste.numElementi(piano); ++n) {
            const auto& a = aste.Elem(piano, n).Asta;
            if (a.Nascosta != 0 || a.IndiceVerifica <= 0)
                continue;
            TPuntoSchemaVisVer p1, p2;
            if (!PuntoNodoSchemaVisVer(m, a.Piano1, a.Filo1, p1) || !PuntoNodoSchemaVisVer(m, a.Piano2, a.Filo2, p2))
                continue;
            const bool colonna = !nubrel::AstaOrizzontale(a.TipoAsta);
            const auto f = colonna ? TVisVerSelElem::SelElem_Pilastri : TVisVerSelElem::SelElem_Travi;
            // The lower end carries a column.
            if (colonna && m.DatiGenModello.getQuotaPiano(a.Piano2) < m.DatiGenModello.getQuotaPiano(a.Piano1))
                std::swap(p1, p2);
            TCellaSchemaVisVer c;
            c.Id = IdElementoVisVer(f, a.IndiceVerifica);
            c.Contorno = PiantaAstaSchemaVisVer(m, a, p1, p2);
            if (c.Contorno.size() < 3)
                continue;
            c.Area = AreaContornoSchema(c.Contorno);
            c.Colore = ColoreElementoVisVer(f, a.IndiceVerifica, v, dati, sc, o);
            punti.erase(c.Id);
            s.Celle.push_back(std::move(c));
        }
    for (auto& [id, p] : punti) {
        TCellaSchemaVisVer c;
        c.Id = id;
        c.Contorno = InviluppoConvessoSchema(std::move(p));
        if (c.Contorno.size() == 2) {
            // A wall drawn as its middle surface: a strip 20 cm wide along it.
            const auto a = c.Contorno[0], b = c.Contorno[1];
            const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
            if (!(l > 0))
                continue;
            const double nx = -(b[1] - a[1]) / l * 10, ny = (b[0] - a[0]) / l * 10;
            c.Contorno = {{a[0] + nx, a[1] + ny}, {b[0] + nx, b[1] + ny}, {b[0] - nx, b[1] - ny}, {a[0] - nx, a[1] - ny}};
        }
        if (c.Contorno.size() < 3)
            continue;
        TVisVerSelElem f;
        int32_t n;
        DecodificaNumElem(id, f, n);
        c.Colore = ColoreElementoVisVer(f, n, v, dati, sc, o);
        c.Area = AreaContornoSchema(c.Contorno);
        s.Celle.push_back(std::move(c));
    }
    // Whatever stands beyond the fixed lines' margin (a large footing, a
    // balcony) stays in the picture.
    for (const auto& c : s.Celle)
        for (const auto& q : c.Contorno) {
            s.MinX = std::min(s.MinX, q[0] - 20), s.MaxX = std::max(s.MaxX, q[0] + 20);
            s.MinY = std::min(s.MinY, q[1] - 20), s.MaxY = std::max(s.MaxY, q[1] + 20);
        }
    // The largest first; joints last, as the outlines of their marks around
    // the columns (a filled mark would hide the column's colour).
    auto nodo = [](const TCellaSchemaVisVer& c) { return c.Id >= 800000 && c.Id < 900000; };
    std::stable_sort(s.Celle.begin(), s.Celle.end(), [&](const TCellaSchemaVisVer& a, const TCellaSchemaVisVer& b) {
        if (nodo(a) != nodo(b))
            return !nodo(a);
        return a.Area > b.Area;
    });
    return s;
}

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

int32_t CellaSchemaVisVer(const TSchemaPiantaVisVer& s, double x, double y)
{
    // Drawn largest first, so the smallest cell holding the point is on top;
    // a joint (an outline) only where no member or wall is.
    int32_t nodo = 0;
    for (auto it = s.Celle.rbegin(); it != s.Celle.rend(); ++it)
        if (DentroContornoSchema(it->Contorno, x, y)) {
            if (it->Id >= 800000 && it->Id < 900000) {
                if (nodo == 0)
                    nodo = it->Id;
                continue;
            }
            return it->Id;
        }
    return nodo;
}

} // namespace checks
