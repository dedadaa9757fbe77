#include "femprep/UPreparaDatiCalcolo_Vento.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Umesh.h"



namespace femprep {

namespace {

using P3 = std::array<double, 3>;

P3 Meno(const vantor::TPoint3DS& a, const vantor::TPoint3DS& o) { return {double(a.X) - o.X, double(a.Y) - o.Y, double(a.Z) - o.Z}; }
double Punto(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
P3 Per(const P3& a, const P3& b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
P3 Unitario(const P3& a)
{
    const double l = std::sqrt(Punto(a, a));
    return l > 0 ? P3{a[0] / l, a[1] / l, a[2] / l} : P3{};
}

// Nodes of the auxiliary model lie in the plane z = 0; the stiff plate's
// modulus and Poisson's ratio.
constexpr double EPannello = 100000.0, NuPannello = 0.15;
// The strips are as thick as they are wide: a strip as thick as the panel
// would be a block a hundred times thicker than wide, whose stiffness
// swamps the unit soil under it and leaves the system too ill-conditioned
// to solve; a thin strip, joined to the panel along the side, follows it.
constexpr double SpessoreStriscia = 1.0;

int AggiungiNodoPannelloVento(corlin::TSefInput& s, double x, double y)
{
    corlin::TSefNodo n;
    n.X = x;
    n.Y = y;
    corlin::SetLengthZero(n.Forze, s);
    corlin::SetLengthZero(n.Momenti, s);
    corlin::SetLengthZero(n.Spostamenti, s);
    s.Nodi.push_back(std::move(n));
    return s.NumNodi = static_cast<int32_t>(s.Nodi.size()) - 1;
}

// A plate group on the given nodes (a triangle when the fourth repeats the
// first), thickness d, a pressure along z in condition 1, soil record terreno.
int AggiungiPiastraPannelloVento(corlin::TSefInput& s, std::array<int32_t, 4> nodi, double d, double pressione,
                                 int terreno)
{
    corlin::TSefPiastra p;
    p.Tipo = 2;
    p.Terreno = terreno;
    p.E = EPannello;
    p.Nu = NuPannello;
    p.Spessore = d;
    corlin::SetLengthZero(p.CarichiGlobali, s);
    corlin::SetLengthZero(p.CarichiLocali, s);
    p.CarichiGlobali[1] = {0, 0, pressione};
    corlin::TElemPiastra e;
    e.Tipo = nodi[3] == nodi[0] ? 3 : 4;
    if (e.Tipo == 3)
        nodi[3] = 0;
    e.Nodi = nodi;
    e.FattoriLati.assign(static_cast<std::size_t>(e.Tipo) * 6 + 1, 1.0);
    p.Elementi.push_back(std::move(e));
    p.NumElementi = 1;
    s.Piastre.push_back(std::move(p));
    return s.NumPiastre = static_cast<int32_t>(s.Piastre.size()) - 1;
}

// Node already at (x, y) to two decimals, else a new one.
int CercaNodoPannelloVento(corlin::TSefInput& s, double x, double y)
{
    for (int i = 1; i <= s.NumNodi; ++i) {
        const auto& n = s.Nodi[static_cast<std::size_t>(i)];
        if (std::round(n.X * 100) == std::round(x * 100) && std::round(n.Y * 100) == std::round(y * 100))
            return i;
    }
    return AggiungiNodoPannelloVento(s, x, y);
}

} // namespace

std::vector<vantor::TPointS> PoligonoPianoPannello(const vantor::TVetPoint3DS& contorno)
{
    const std::size_t n = contorno.size();
    std::vector<vantor::TPointS> r;
    if (n == 0)
        return r;
    // Newell normal; x along the first side of non-zero length.
    P3 nz{};
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = contorno[i];
        const auto& b = contorno[(i + 1) % n];
        nz[0] += (double(a.Y) - b.Y) * (double(a.Z) + b.Z);
        nz[1] += (double(a.Z) - b.Z) * (double(a.X) + b.X);
        nz[2] += (double(a.X) - b.X) * (double(a.Y) + b.Y);
    }
    nz = Unitario(nz);
    P3 ex{};
    for (std::size_t i = 1; i < n && Punto(ex, ex) == 0; ++i)
        ex = Unitario(Meno(contorno[i], contorno[0]));
    const P3 ey = Per(nz, ex);
    for (std::size_t i = 0; i < n; ++i) {
        const P3 d = Meno(contorno[i], contorno[0]);
        r.push_back({static_cast<float>(Punto(d, ex)), static_cast<float>(Punto(d, ey))});
    }
    return r;
}

void CarichiLatiPannelloUnitari(const vantor::TVetPoint3DS& contorno, const std::vector<bool>& latiAppoggiati,
                                TVetCaricoLato& risultato, double pressione)
{
    risultato.clear();
    if (latiAppoggiati.empty())
        return;
    const std::size_t n = contorno.size();
    if (n > 1001)
        vantor::LanciaRangeError(static_cast<long long>(n), 0, 1001);
    if (latiAppoggiati.size() < n)
        throw vantor::ERangeError("lati del pannello e contorno di numero diverso");
    risultato.assign(n, TCaricoLato{});
    if (n < 3)
        return;
    const auto p = PoligonoPianoPannello(contorno);
    // A side of zero length carries nothing, the closing one included: its
    // strip would have no area and leave the model singular.
    std::vector<bool> lati(latiAppoggiati.begin(), latiAppoggiati.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t s = 0; s < n; ++s) {
        const auto& a = p[s];
        const auto& b = p[(s + 1) % n];
        if (std::hypot(double(b.X) - a.X, double(b.Y) - a.Y) < 0.005)
            lati[s] = false;
    }
    if (std::none_of(lati.begin(), lati.end(), [](bool b) { return b; }))
        return;
    double xmin = p[0].X, xmax = p[0].X, ymin = p[0].Y, ymax = p[0].Y;
    for (const auto& q : p) {
        xmin = std::min<double>(xmin, q.X), xmax = std::max<double>(xmax, q.X);
        ymin = std::min<double>(ymin, q.Y), ymax = std::max<double>(ymax, q.Y);
    }
    const double Dx = xmax - xmin, Dy = ymax - ymin, D = std::max(Dx, Dy);
    double area2 = 0;
    for (std::size_t i = 0; i < n; ++i)
        area2 += double(p[i].X) * p[(i + 1) % n].Y - double(p[(i + 1) % n].X) * p[i].Y;
    if (!(std::fabs(area2) > 1e-6 * D * D))
        throw vantor::Umesh::EMeshError("pannello di area nulla");

    // The plate is far stiffer than the unit strips, so a coarse mesh
    // (about eight elements along the shorter extent) gives the strip
    // pressures as well as a fine one.
    vantor::Umesh::TMeshInput mi;
    vantor::TpoligonoS pol;
    pol.N = static_cast<int32_t>(n);
    for (std::size_t i = 0; i < n; ++i)
        pol.P[static_cast<int>(i)] = p[i];
    mi.Poligoni.push_back(pol);
    mi.Esclusi.push_back(vantor::TVetBoolean(n, false));
    mi.MaxElementi = 1.0e7;
    mi.Dimensione = std::max(std::min(Dx, Dy) / 8.0, D / 40.0);
    mi.AngMin = 179.0;
    mi.AngMax = 181.0;
    mi.Opzione = 0;
    const vantor::Umesh::TMeshOutput mesh = vantor::Umesh::GeneraMesh(mi);

    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    s.Normativa = vantor::TNormativa::Norm4;
    s.Azioni.resize(2);
    s.Azioni[1].Tipo = 9;
    s.TipiVerifica = {0, 0};
    for (const auto& q : mesh.Punti)
        AggiungiNodoPannelloVento(s, q.X, q.Y);
    for (const auto& e : mesh.Quad)
        AggiungiPiastraPannelloVento(s, {e[0] + 1, e[1] + 1, e[2] + 1, e[3] + 1}, D, pressione, 0);

    const double verso = area2 >= 0 ? 1.0 : -1.0;
    std::vector<std::array<int, 4>> strisce(n, {-1, -1, -1, -1});
    for (std::size_t k = 0; k < n; ++k) {
        if (!lati[k])
            continue;
        const auto& a = p[k];
        const auto& b = p[(k + 1) % n];
        const double l = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
        const double nx = verso * (double(b.Y) - a.Y) / l, ny = -verso * (double(b.X) - a.X) / l; // outward
        std::array<int, 4> q{CercaNodoPannelloVento(s, a.X, a.Y), CercaNodoPannelloVento(s, b.X, b.Y),
                             CercaNodoPannelloVento(s, b.X + nx, b.Y + ny), CercaNodoPannelloVento(s, a.X + nx, a.Y + ny)};
        corlin::TSefTerreno t;
        t.K = {1.0, 1.0, 1.0, 0, 0, 0};
        s.Terreni.push_back(t);
        s.NumTerreni = static_cast<int32_t>(s.Terreni.size()) - 1;
        // Counter-clockwise in the plane, whatever the outline's turn.
        std::array<int32_t, 4> nodi{q[0], q[1], q[2], q[3]};
        if (verso < 0)
            nodi = {q[0], q[3], q[2], q[1]};
        AggiungiPiastraPannelloVento(s, nodi, SpessoreStriscia, 0.0, s.NumTerreni);
        strisce[k] = q;
    }

    const corlin::TSefRisultatoCalcolazione r = corlin::Calcolazione(s);
    if (r.Esito.Codice != 0 || r.Spostamenti.size() < 2)
        throw vantor::EMovra("modello ausiliario del pannello non risolto: " + r.Esito.Dettaglio);
    const auto& u = r.Spostamenti[1];
    auto uz = [&](int nodo) { return vantor::At(u, nodo)[2]; };
    for (std::size_t k = 0; k < n; ++k) {
        if (strisce[k][0] < 1)
            continue;
        risultato[k].Ini = static_cast<float>((uz(strisce[k][0]) + uz(strisce[k][3])) / 2.0);
        risultato[k].Fin = static_cast<float>((uz(strisce[k][1]) + uz(strisce[k][2])) / 2.0);
    }
}

namespace {

using TSegmento = std::array<int, 2>;

// Crossing point of segments p1-p2 and q1-q2 (ends included), as the
// abscissa along p1-p2; false when they do not cross or are parallel.
bool Incrocio(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& t)
{
    const double d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    const double scala = std::hypot(x2 - x1, y2 - y1) * std::hypot(x4 - x3, y4 - y3);
    if (!(std::fabs(d) > 1e-9 * scala))
        return false;
    t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / d;
    const double u = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / d;
    constexpr double e = 1e-9;
    return t >= -e && t <= 1 + e && u >= -e && u <= 1 + e;
}

bool ContieneCoppiaFili(const std::vector<TSegmento>& v, const TSegmento& s)
{
    return std::any_of(v.begin(), v.end(), [&](const TSegmento& q) {
        return (q[0] == s[0] && q[1] == s[1]) || (q[0] == s[1] && q[1] == s[0]);
    });
}

bool ConTamponamento(const nubrel::TCarico& c) { return std::round(c.RapportoPieni * 100.0) > 0; }

using TPuntiFili = std::vector<std::array<double, 2>>;

// A line across the building along the wind (+x after the rotation).
struct TRaggio {
    double x0, y, x1;
};

bool Attraversa(const TRaggio& r, const TPuntiFili& f, const TSegmento& s, double& t)
{
    const auto& a = vantor::At(f, s[0]);
    const auto& b = vantor::At(f, s[1]);
    return Incrocio(r.x0, r.y, r.x1, r.y, a[0], a[1], b[0], b[1], t);
}

// The segments of storey index i: the walls of storey i + 1, then the
// infill loads of storey index i that have a solid part.
std::vector<TSegmento> SegmentiPianoVento(const nubrel::TInputMovra& m, int i, int np)
{
    std::vector<TSegmento> seg;
    if (i + 1 <= np)
        for (int n = 1; n <= m.Muri.numElementi(i + 1); ++n) {
            const auto w = m.Muri.getMuro(n, i + 1);
            seg.push_back({w.Filo1, w.Filo2});
        }
    for (int n = 1; n <= m.Carichi.numElementi(i); ++n) {
        const auto c = m.Carichi.getCarico(n, i);
        if (ConTamponamento(c))
            seg.push_back({c.Filo1, c.Filo2});
    }
    return seg;
}

// The first and the last segment that the ray meets (-1 when none).
void PrimoUltimoSegmentoSuRaggio(const TRaggio& r, const TPuntiFili& f, const std::vector<TSegmento>& seg, int& primo,
                                 int& ultimo)
{
    primo = ultimo = -1;
    double tmin = 0, tmax = 0;
    for (std::size_t k = 0; k < seg.size(); ++k) {
        double tk = 0;
        if (!Attraversa(r, f, seg[k], tk))
            continue;
        if (primo < 0 || tk < tmin)
            primo = static_cast<int>(k), tmin = tk;
        if (ultimo < 0 || tk > tmax)
            ultimo = static_cast<int>(k), tmax = tk;
    }
}

// The infill load of storey index k on the segment (0 none).
int TamponamentoSuSegmento(const nubrel::TInputMovra& m, const TSegmento& s, int k)
{
    const int c = m.Carichi.getNumCaricoFF(s[0], s[1], k);
    return c > 0 && ConTamponamento(m.Carichi.getCarico(c, k)) ? c : 0;
}

// The wall of storey k + 1 on the segment (0 none, also above the top).
int PareteSuSegmento(const nubrel::TInputMovra& m, const TSegmento& s, int k, int np)
{
    return k + 1 <= np ? std::max(0, m.Muri.getNumMuroFF(s[0], s[1], k + 1)) : 0;
}

} // namespace

void IndividuaPannelliSopraSottovento(const nubrel::TInputMovra& m, std::vector<std::vector<int>>& VetInd_Tamp_SopraV,
                                      std::vector<std::vector<int>>& VetInd_Par_SopraV, std::vector<std::vector<int>>& VetInd_Par_SottoV,
                                      std::vector<std::vector<int>>& VetInd_Tamp_SottoV, double angolo)
{
    const int np = std::max(0, m.numPianiUsati());
    const std::size_t righe = static_cast<std::size_t>(np) + 1;
    VetInd_Tamp_SopraV.assign(righe, {});
    VetInd_Par_SopraV.assign(righe, {});
    VetInd_Par_SottoV.assign(righe, {});
    VetInd_Tamp_SottoV.assign(righe, {});
    const int nf = m.FiliFissi.numFili();
    if (nf < 1)
        return;
    // Fixed lines turned so that the wind blows along +x.
    const double a = -angolo * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
    std::vector<std::array<double, 2>> f(static_cast<std::size_t>(nf) + 1);
    double xmin = 0, xmax = 0;
    for (int i = 1; i <= nf; ++i) {
        const auto fl = m.FiliFissi.getFilo(i);
        f[static_cast<std::size_t>(i)] = {ca * fl.X - sa * fl.Y, sa * fl.X + ca * fl.Y};
        const double x = f[static_cast<std::size_t>(i)][0];
        xmin = i == 1 ? x : std::min(xmin, x);
        xmax = i == 1 ? x : std::max(xmax, x);
    }
    std::vector<std::vector<TSegmento>> sopra(righe), sotto(righe);
    for (int i = 0; i <= np; ++i) {
        const std::vector<TSegmento> seg = SegmentiPianoVento(m, i, np);
        auto& sv = sopra[static_cast<std::size_t>(i)];
        auto& st = sotto[static_cast<std::size_t>(i)];
        for (const auto& sj : seg) {
            const double ym = (vantor::At(f, sj[0])[1] + vantor::At(f, sj[1])[1]) / 2.0;
            const TRaggio r{xmin - 100, ym, xmax + 100};
            double t = 0;
            if (!Attraversa(r, f, sj, t))
                continue;
            int primo = -1, ultimo = -1;
            PrimoUltimoSegmentoSuRaggio(r, f, seg, primo, ultimo);
            const TSegmento& s1 = seg[static_cast<std::size_t>(primo)];
            if (!ContieneCoppiaFili(sv, s1) && !ContieneCoppiaFili(st, s1))
                sv.push_back(s1);
            const TSegmento& s2 = seg[static_cast<std::size_t>(ultimo)];
            if (!ContieneCoppiaFili(sv, s2) && !ContieneCoppiaFili(st, s2))
                st.push_back(s2);
        }
    }
    auto riempi = [&](const std::vector<std::vector<TSegmento>>& lista, std::vector<std::vector<int>>& tamp,
                      std::vector<std::vector<int>>& par) {
        for (int k = 0; k <= np; ++k)
            for (const auto& sg : lista[static_cast<std::size_t>(k)]) {
                const int c = TamponamentoSuSegmento(m, sg, k);
                if (c > 0)
                    tamp[static_cast<std::size_t>(k)].push_back(c);
                const int w = PareteSuSegmento(m, sg, k, np);
                if (w > 0)
                    par[static_cast<std::size_t>(k + 1)].push_back(w);
            }
    };
    riempi(sopra, VetInd_Tamp_SopraV, VetInd_Par_SopraV);
    riempi(sotto, VetInd_Tamp_SottoV, VetInd_Par_SottoV);
}

void InputMovra1CalcoloDefinizioniVentoAutomatico(const nubrel::TInputMovra& m, float ang, TMatInteger& VetInd_Tamp_SopraV,
                                                 TMatInteger& VetInd_Par_SopraV, TMatInteger& VetInd_Tamp_SottoV,
                                                 TMatInteger& VetInd_Par_SottoV)
{
    IndividuaPannelliSopraSottovento(m, VetInd_Tamp_SopraV, VetInd_Par_SopraV, VetInd_Par_SottoV, VetInd_Tamp_SottoV, ang);
}

int CollegaVentoAutomatico(nubrel::TInputMovra& m)
{
    nubrel::TInputMovra* modello = &m;
    return m.OnCalcoloDefinizioniVentoAutomatico.Sottoscrivi(
        [modello](float ang, TMatInteger& ts, TMatInteger& ps, TMatInteger& tl, TMatInteger& pl) {
            InputMovra1CalcoloDefinizioniVentoAutomatico(*modello, ang, ts, ps, tl, pl);
        });
}

} // namespace femprep
