#include "femprep/UPreparaDatiCalcolo_Mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <unordered_map>

#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "femprep/UPreparaDatiCalcolo_CarichiMuri.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Gestionepolconfori.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor::Matematica::confrS;

namespace {

struct P3 {
    double x = 0, y = 0, z = 0;
};

P3 Meno(const P3& a, const P3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 Vett(const P3& a, const P3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Scal(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

void AccumulaMassaPiastra(double& massa, double& inerzia, double carico, double spessore)
{
    if (!(carico < 0))
        return;
    const double m = std::fabs(carico) / nubrel::grav;
    massa += m;
    inerzia += m * spessore * spessore * spessore / 12;
}

// Count of the divisions of a closed polygon's sides at step d.
long Divisioni(const vantor::TVetPointS& p, double d)
{
    long n = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        n += std::max(1L, static_cast<long>(std::ceil(std::hypot(b.X - a.X, b.Y - a.Y) / d - 1e-6)));
    }
    return n;
}

vantor::TpoligonoS Poligono(const vantor::TVetPointS& p)
{
    vantor::TpoligonoS r;
    r.N = static_cast<int32_t>(p.size());
    for (std::size_t i = 0; i < p.size(); ++i)
        r.P[static_cast<int>(i)] = p[i];
    return r;
}

// Whether a mesh divides every side of the outline and every segment of
// the inner lines as a neighbour mesh of the same step does: each stretch
// between the points where other lines meet it (vertices on it, crossings)
// into Divisioni equal parts, no more. To make every face of an all-
// quadrilateral mesh even the mesher may add a division to a side with no
// opening beside it: a point that the wall or raft across the line lacks.
bool DivisioniRispettate(const vantor::Umesh::TMeshOutput& mesh, const vantor::TVetPointS& contorno,
                         const vantor::TMatPointS& fori, const vantor::TVetPoligonoS& linee, double d)
{
    struct S2 {
        double ax, ay, bx, by;
        bool condiviso;
    };
    std::vector<S2> seg;
    auto aggiungi = [&](const vantor::TPointS* p, int n, bool chiusa, bool condiviso) {
        for (int i = 0; i + (chiusa ? 0 : 1) < n; ++i) {
            const auto& a = p[i];
            const auto& b = p[(i + 1) % n];
            seg.push_back({a.X, a.Y, b.X, b.Y, condiviso});
        }
    };
    aggiungi(contorno.data(), static_cast<int>(contorno.size()), true, true);
    for (const auto& f : fori)
        aggiungi(f.data(), static_cast<int>(f.size()), true, false);
    for (const auto& l : linee) {
        std::vector<vantor::TPointS> v;
        for (int i = 0; i < l.N; ++i)
            v.push_back(l.P[i]);
        aggiungi(v.data(), static_cast<int>(v.size()), false, true);
    }
    constexpr double tol = 0.02;
    for (const auto& s : seg) {
        if (!s.condiviso)
            continue;
        const double dx = s.bx - s.ax, dy = s.by - s.ay, L = std::hypot(dx, dy);
        if (!(L > 2 * tol))
            continue;
        // Parameter of a point on the segment's interior, or -1.
        auto su = [&](double x, double y) {
            const double t = ((x - s.ax) * dx + (y - s.ay) * dy) / (L * L);
            if (t * L <= tol || (1 - t) * L <= tol)
                return -1.0;
            return std::fabs((x - s.ax) * dy - (y - s.ay) * dx) / L < tol ? t : -1.0;
        };
        std::vector<double> tagli{0.0, 1.0};
        for (const auto& o : seg) {
            for (const auto& [x, y] : {std::pair{o.ax, o.ay}, std::pair{o.bx, o.by}})
                if (const double t = su(x, y); t > 0)
                    tagli.push_back(t);
            // A proper crossing.
            const double ex = o.bx - o.ax, ey = o.by - o.ay, den = dx * ey - dy * ex;
            if (std::fabs(den) < 1e-9 * L * std::hypot(ex, ey))
                continue;
            const double t = ((o.ax - s.ax) * ey - (o.ay - s.ay) * ex) / den;
            const double u = ((o.ax - s.ax) * dy - (o.ay - s.ay) * dx) / den;
            if (t * L > tol && (1 - t) * L > tol && u > 1e-9 && u < 1 - 1e-9)
                tagli.push_back(t);
        }
        std::sort(tagli.begin(), tagli.end());
        long attesi = -1;
        double prec = -1;
        for (double t : tagli) {
            if (prec >= 0 && (t - prec) * L <= tol)
                continue;
            if (prec >= 0)
                attesi += std::max(1L, static_cast<long>(std::ceil((t - prec) * L / d - 1e-6)));
            prec = t;
        }
        long presenti = 0;
        for (const auto& q : mesh.Punti)
            presenti += su(q.X, q.Y) > 0;
        if (presenti > attesi)
            return false;
    }
    return true;
}

// Quadrilaterals alone where the parity allows them without a division the
// neighbour meshes would not share; else quadrilaterals with the few
// triangles the outline needs, the triangle being far stiffer than the
// quadrilateral on thin plates; triangles alone when neither is found.
vantor::Umesh::TMeshOutput MeshPoligonoPiastre(const vantor::TVetPointS& contorno, const vantor::TMatPointS& fori,
                                  const vantor::TVetPoligonoS& linee, double d, const vantor::TVetPointS& fissi = {},
                                  const std::vector<vantor::Gestionepolconfori::TZonaRaffinata>& zone = {})
{
    vantor::TPointArrayS P;
    for (std::size_t i = 0; i < contorno.size(); ++i)
        P[static_cast<int>(i)] = contorno[i];
    vantor::TVetPoligonoS vf;
    long div = Divisioni(contorno, d);
    for (const auto& f : fori) {
        vf.push_back(Poligono(f));
        div += Divisioni(f, d);
    }
    const double maxEl = 2e6;
    if (div % 2 == 0) {
        try {
            auto mesh = vantor::Gestionepolconfori::meshPolConForiEx(static_cast<int>(contorno.size()), P, fissi, linee, vf, d,
                                                                     0, vantor::Gestionepolconfori::ModoPoligono, 1.0, 179.0,
                                                                     181.0, true, maxEl, false, zone);
            if (DivisioniRispettate(mesh, contorno, fori, linee, d))
                return mesh;
        } catch (const vantor::Umesh::EMeshError&) {
        }
    }
    try {
        return vantor::Gestionepolconfori::meshPolConForiEx(static_cast<int>(contorno.size()), P, fissi, linee, vf, d, 0,
                                                            vantor::Gestionepolconfori::ModoPoligono, 1.0, 179.0,
                                                            181.0, true, maxEl, true, zone);
    } catch (const vantor::Umesh::EMeshError&) {
    }
    return vantor::Gestionepolconfori::meshPolConForiEx(static_cast<int>(contorno.size()), P, fissi, linee, vf, d, 0,
                                                        vantor::Gestionepolconfori::ModoPoligono, 1.0, 179.0, 181.0,
                                                        false, maxEl, false, zone);
}

// Whether (x, y) lies on a side of the polygon (within 1 cm): a wall along
// the outline is already a line of the mesh.
bool SulContorno(const vantor::TVetPointS& p, double x, double y)
{
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
        if (!(l2 > 0))
            continue;
        const double t = std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / l2, 0.0, 1.0);
        if (std::hypot(a.X + t * dx - x, a.Y + t * dy - y) < 1.0)
            return true;
    }
    return false;
}

// Points that every mesh must take as nodes where they lie on its outline or
// on one of its inner lines: the model nodes, and the outline and opening
// corners of every wall. Inserted as vertices of the sides they lie on, they
// cut a line shared by two meshes at the same places in both, and the mesher
// divides each piece between two vertices alike in both: no hanging node.
struct TPuntoLinea {
    P3 p;
    int muro = 0; // global number of the wall whose opening corner it is, else 0
};
using TPuntiLinee = std::vector<TPuntoLinea>;

// A point counts as on a side within this distance (cm), and as one of its
// ends within the same distance.
constexpr double TolLinea = 0.5;

double Dist(const P3& a, const P3& b)
{
    const P3 d = Meno(a, b);
    return std::sqrt(Scal(d, d));
}

// The polyline (closed: the last vertex back to the first) with the points
// that lie inside its sides inserted as vertices, in order along each side.
// `f` carries a plane vertex to model coordinates; inserted vertices are
// placed on the plane side at the same fraction of its length. `escludi`:
// the wall whose own opening corners are not inserted.
vantor::TVetPointS InserisciPuntiSuLati(const vantor::TVetPointS& poly, bool chiusa,
                                         const std::function<P3(double, double)>& f, const TPuntiLinee& punti,
                                         int escludi = 0)
{
    vantor::TVetPointS r;
    const std::size_t n = poly.size();
    const std::size_t lati = chiusa ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < n; ++i) {
        r.push_back(poly[i]);
        if (i >= lati)
            continue;
        const auto& a2 = poly[i];
        const auto& b2 = poly[(i + 1) % n];
        const P3 A = f(a2.X, a2.Y), B = f(b2.X, b2.Y);
        const P3 AB = Meno(B, A);
        const double L2 = Scal(AB, AB);
        if (!(L2 > 4 * TolLinea * TolLinea))
            continue;
        const double L = std::sqrt(L2);
        const P3 lo{std::min(A.x, B.x) - TolLinea, std::min(A.y, B.y) - TolLinea, std::min(A.z, B.z) - TolLinea};
        const P3 hi{std::max(A.x, B.x) + TolLinea, std::max(A.y, B.y) + TolLinea, std::max(A.z, B.z) + TolLinea};
        std::vector<double> t;
        for (const auto& q : punti) {
            if ((escludi != 0 && q.muro == escludi) || q.p.x < lo.x || q.p.x > hi.x || q.p.y < lo.y || q.p.y > hi.y ||
                q.p.z < lo.z || q.p.z > hi.z)
                continue;
            const double u = Scal(Meno(q.p, A), AB) / L2;
            if (u * L <= TolLinea || (1 - u) * L <= TolLinea)
                continue;
            if (Dist({A.x + u * AB.x, A.y + u * AB.y, A.z + u * AB.z}, q.p) < TolLinea)
                t.push_back(u);
        }
        std::sort(t.begin(), t.end());
        double ultimo = 0;
        for (double u : t) {
            if ((u - ultimo) * L <= TolLinea)
                continue;
            r.push_back({static_cast<float>(a2.X + u * (b2.X - a2.X)), static_cast<float>(a2.Y + u * (b2.Y - a2.Y))});
            ultimo = u;
        }
    }
    if (r.size() > 1000)
        throw vantor::Umesh::EMeshError("Troppi vertici sul contorno");
    return r;
}

// Distance of a plane point from a polyline (closed or open).
double DistanzaDaPolilinea(const vantor::TVetPointS& p, bool chiusa, double x, double y)
{
    double dmin = 1e300;
    const std::size_t n = p.size();
    const std::size_t lati = chiusa ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < lati; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
        dmin = std::min(dmin, std::hypot(a.X + t * dx - x, a.Y + t * dy - y));
    }
    if (n == 1)
        dmin = std::hypot(p[0].X - x, p[0].Y - y);
    return dmin;
}

// Signed area of a plane polygon (shoelace).
double AreaPoligono(const vantor::TVetPointS& p)
{
    double a = 0;
    for (std::size_t i = 0, j = p.size() > 0 ? p.size() - 1 : 0; i < p.size(); j = i++)
        a += (static_cast<double>(p[j].X) - p[i].X) * (static_cast<double>(p[j].Y) + p[i].Y);
    return a / 2;
}

// Whether a plane point lies inside a polygon (crossing count).
bool DentroPoligono(const vantor::TVetPointS& p, double x, double y)
{
    bool dentro = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].Y > y) != (p[j].Y > y) &&
            x < (p[j].X - p[i].X) * (y - p[i].Y) / (static_cast<double>(p[j].Y) - p[i].Y) + p[i].X)
            dentro = !dentro;
    }
    return dentro;
}

struct Contesto {
    nubrel::TInputMovra& m;
    corlin::TSefInput& sef;
    corlin::TPlot3DDatiGr& plot;
    const TOpzioniMesh& o;
    TVetInfoPiastraOriginale viste = TVetInfoPiastraOriginale(1);
    std::vector<int32_t> classi = std::vector<int32_t>(11, 0);
    TPuntiLinee puntiLinee;
    // The walls' top allowances under the cut-wall option, [storey][wall].
    std::vector<std::vector<double>> testa;
};

// Self-weight of a plate group in the condition at `pos` and its mass group
// 1: layer by layer for a layered section (each layer its own inertia
// term), else unit weight times thickness.
void PesoProprioPiastra(int gruppo, int pos, corlin::TSefInput& sef)
{
    auto& p = vantor::At(sef.Piastre, gruppo);
    double w = 0, massa = 0, inerzia = 0;
    if (p.SezLamOrto > 0) {
        for (const auto& l : vantor::At(sef.SezLamOrto, p.SezLamOrto)) {
            const double h = l.ZSup - l.ZInf;
            const double wl = -vantor::At(sef.MatOrto, l.Materiale)[6] * h;
            w += wl;
            AccumulaMassaPiastra(massa, inerzia, wl, h);
        }
    } else {
        w = -p.Peso * p.Spessore;
        AccumulaMassaPiastra(massa, inerzia, w, p.Spessore);
    }
    if (pos > 0)
        vantor::At(p.CarichiGlobali, pos).Z += w;
    p.Masse[0] = massa;
    p.Inerzie[0] = inerzia;
}

int CreaPiastraSef(Contesto& c, uint8_t tipo, int globale, int piano, const std::array<P3, 3>& assi, double t, double E,
                double nu, double peso, double alfa)
{
    auto& sef = c.sef;
    corlin::TSefPiastra p;
    p.Tipo = tipo;
    p.NumeroGlobale = globale;
    p.E = E;
    p.Nu = nu;
    p.Peso = peso;
    p.Alfa = alfa;
    p.Spessore = t;
    corlin::SetLengthZero(p.CarichiGlobali, sef);
    corlin::SetLengthZero(p.CarichiLocali, sef);
    for (std::size_t k = 0; k < 3; ++k)
        p.Assi[k] = {assi[k].x, assi[k].y, assi[k].z};
    p.CoeffMasse = {1, 1, 1};
    sef.Piastre.resize(static_cast<std::size_t>(sef.NumPiastre) + 1);
    sef.Piastre.push_back(std::move(p));
    sef.NumPiastre = static_cast<int32_t>(sef.Piastre.size()) - 1;
    corlin::TPlot3DDatiPiastra pp;
    pp.Piano = piano;
    c.plot.Piastre.resize(static_cast<std::size_t>(sef.NumPiastre));
    c.plot.Piastre.push_back(pp);
    return sef.NumPiastre;
}

// Distributed loads of the model (daN/m^2) on a group: permanent,
// non-structural, variable and user conditions, with their masses.
void CarichiDistribuiti(Contesto& c, corlin::TSefPiastra& p, const nubrel::TCarDist& G, const nubrel::TCarDist& G2,
                        const nubrel::TCarDist& Q, const vantor::TArrayChk<nubrel::TCarDist, 1, nubrel::MaxAzioniUtente>& U)
{
    auto applica = [&](int pos, const nubrel::TCarDist& q, int gruppoMassa) {
        if (pos <= 0 || q.Nullo())
            return;
        auto& g = vantor::At(p.CarichiGlobali, pos);
        auto& l = vantor::At(p.CarichiLocali, pos);
        g.X += q.QxGlob / 1e4;
        g.Y += q.QyGlob / 1e4;
        g.Z += q.QzGlob / 1e4;
        l.X += q.QxLoc / 1e4;
        l.Y += q.QyLoc / 1e4;
        l.Z += q.QzLoc / 1e4;
        if (gruppoMassa >= 0)
            AccumulaMassaPiastra(p.Masse[static_cast<std::size_t>(gruppoMassa)], p.Inerzie[static_cast<std::size_t>(gruppoMassa)],
                          q.QzGlob / 1e4, p.Spessore);
    };
    applica(c.o.posG, G, 0);
    applica(c.o.posG2 > 0 ? c.o.posG2 : c.o.posG, G2, 1);
    applica(c.o.posQ, Q, 2);
    const auto& tipi = c.m.DatiGenModello.StrutturaDatiGenerali.Azioni.Tipi;
    for (int i = 1; i <= c.o.numUtente && i <= nubrel::MaxAzioniUtente; ++i) {
        const int k = tipi[i];
        applica(c.o.posUtente + i - 1, U[i], k == 1 ? 0 : k == 3 ? 1 : k == 2 ? 2 : -1);
    }
}

// The soil thrust of a wall on the user conditions of earth pressure: the
// mean static pressure (S1 + S2)/2 along the wall's normal (local z) on the
// last condition "Spinta terr. stat."; on a seismic calculation the seismic
// increment (D1 − S1 + D2 − S2)/2, turned to global axes, as the global x
// load of the last "Spinta terr. din. X" and the global y load of the last
// "Spinta terr. din. Y". A thrust with no condition to carry it is dropped
// with a warning naming the wall. Pressures in daN/cm², as the loads.
void SpinteTerrenoMuro(Contesto& c, corlin::TSefPiastra& p, const nubrel::TMur& w, int n, int s, const P3& normale,
                       TVetPreparaDatiCalcoloErrori& errori)
{
    const auto& tipi = c.m.DatiGenModello.StrutturaDatiGenerali.Azioni.Tipi;
    int stat = -1, dinX = -1, dinY = -1;
    for (int i = 1; i <= c.o.numUtente && i <= nubrel::MaxAzioniUtente; ++i) {
        const int pos = c.o.posUtente + i - 1;
        if (tipi[i] == 8)
            stat = pos;
        else if (tipi[i] == 9)
            dinX = pos;
        else if (tipi[i] == 10)
            dinY = pos;
    }
    const double S1 = w.Spinte[1], S2 = w.Spinte[2], D1 = w.Spinte[3], D2 = w.Spinte[4];
    auto nonNullo = [](double v) { return vantor::Matematica::confrS(v, 0, 2) != 0; };
    if (stat > 0)
        vantor::At(p.CarichiLocali, stat).Z += (S1 + S2) * 0.5;
    else if (nonNullo(S1) || nonNullo(S2))
        AggiungiErrore(TE_SpinteTerreno, errori, nullptr, static_cast<float>(n), static_cast<float>(s), 0);
    if (!c.o.spinteDinamiche)
        return;
    if (dinX <= 0 || dinY <= 0) {
        if (nonNullo(D1) || nonNullo(D2))
            AggiungiErrore(TE_SpinteTerreno, errori, nullptr, static_cast<float>(n), static_cast<float>(s), 1);
        return;
    }
    const double dz = (D1 - S1 + D2 - S2) / 2;
    vantor::At(p.CarichiGlobali, dinX).X += dz * normale.x;
    vantor::At(p.CarichiGlobali, dinY).Y += dz * normale.y;
}

// The elements of a mesh become the group's elements; the points become
// solver nodes at f(point).
void GeneraElementiPiastra(Contesto& c, int gruppo, int piano, const vantor::Umesh::TMeshOutput& mesh,
              const std::function<P3(double, double)>& f, bool fondazione, std::vector<int32_t>& nodi)
{
    auto& sef = c.sef;
    nodi.assign(mesh.Punti.size(), 0);
    corlin::TBloccoCoeffPiano blocco;
    CoefficientiDestinazioneUso({}, c.m.DatiGenModello.getValDestUso(piano), blocco);
    for (std::size_t i = 0; i < mesh.Punti.size(); ++i) {
        const P3 q = f(mesh.Punti[i].X, mesh.Punti[i].Y);
        nodi[i] = AggiungiNodoSef({static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z)}, piano, sef,
                                  0, piano, blocco);
        auto& n = sef.Nodi[static_cast<std::size_t>(nodi[i])];
        // Single precision of the mesher's points: the node keeps the exact
        // position of the mapping.
        n.X = q.x;
        n.Y = q.y;
        n.Z = q.z;
        n.Fondazione = fondazione;
    }
    auto& p = sef.Piastre[static_cast<std::size_t>(gruppo)];
    p.Elementi.assign(1, corlin::TElemPiastra{});
    for (const auto& qd : mesh.Quad) {
        corlin::TElemPiastra e;
        e.Tipo = qd[3] == qd[0] ? 3 : 4;
        for (int k = 0; k < e.Tipo; ++k)
            e.Nodi[static_cast<std::size_t>(k)] = nodi.at(static_cast<std::size_t>(qd[static_cast<std::size_t>(k)]));
        corlin::SetLengthZero(e.CarichiGlobali, sef);
        corlin::SetLengthZero(e.CarichiLocali, sef);
        e.FattoriLati.assign(static_cast<std::size_t>(e.Tipo) * 6 + 1, 1.0);
        p.Elementi.push_back(std::move(e));
        c.plot.ElementiPiastre.push_back({gruppo, static_cast<int32_t>(p.Elementi.size()) - 1, 0, 0, 0, 0, 0, 0});
    }
    p.NumElementi = static_cast<int32_t>(p.Elementi.size()) - 1;
}

double Passo(float v)
{
    return v > 1 ? v : 100.0;
}

// Whether a beam of the storey joins the two fixed lines (either order).
bool TraveTraFili(const nubrel::TInputMovra& m, int piano, int f1, int f2)
{
    for (int k = 1; k <= m.GestioneAste.numElementi(piano); ++k) {
        const auto a = m.GestioneAste.getAsta1(piano, k);
        if (nubrel::AstaOrizzontale(a.TipoAsta) && ((a.Filo1 == f1 && a.Filo2 == f2) || (a.Filo1 == f2 && a.Filo2 == f1)))
            return true;
    }
    return false;
}

// One line load along a wall edge: component `comp` (0 x, 1 y, 2 z, global)
// of the condition at `pos`, linear from `ini` at the edge's first node to
// `fin` at its last (daN/cm); a downward z load adds its mass to mass
// group `gruppoMassa` (0 permanent, 1 non-structural, 2 variable, -1 none).
struct TCaricoLatoMuro {
    int pos = 0, comp = 2;
    double ini = 0, fin = 0;
    int gruppoMassa = -1;
};

// Appends `quanti` edge-load entries to a group's list, their load vectors
// sized to the conditions and zeroed; returns the list's last index.
int EstendiCarLatiPiastra(int quanti, const corlin::TSefInput& sef, corlin::TSefPiastra& p)
{
    for (int i = 0; i < quanti; ++i) {
        corlin::TCarLatoPiastra l;
        corlin::SetLengthZero(l.CarichiGlobali, sef);
        corlin::SetLengthZero(l.CarichiLocali, sef);
        p.CarLati.push_back(std::move(l));
    }
    return static_cast<int>(p.CarLati.size()) - 1;
}

// The loads along an ordered chain of edge nodes as edge loads of the
// plate group: one entry per segment that is a side of one of the group's
// elements. The resultant of what falls on the other segments (an opening
// on the edge) is spread evenly over the covered length, so that the edge
// carries the whole load. Nothing is assigned when no segment is covered.
void CaricaLatoMuro(Contesto& c, int gruppo, int piano, const std::vector<int32_t>& nodi,
                    const std::vector<TCaricoLatoMuro>& carichi)
{
    if (nodi.size() < 2 || carichi.empty())
        return;
    auto& sef = c.sef;
    auto& p = sef.Piastre[static_cast<std::size_t>(gruppo)];
    std::set<std::pair<int32_t, int32_t>> lati;
    for (int e = 1; e <= p.NumElementi; ++e) {
        const auto& el = p.Elementi[static_cast<std::size_t>(e)];
        for (int k = 0; k < el.NumVertici(); ++k) {
            const int32_t a = el.Nodi[static_cast<std::size_t>(k)], b = el.Nodi[static_cast<std::size_t>((k + 1) % el.NumVertici())];
            lati.insert({std::min(a, b), std::max(a, b)});
        }
    }
    std::vector<double> s(nodi.size(), 0.0);
    for (std::size_t i = 1; i < nodi.size(); ++i) {
        const auto& A = sef.Nodi[static_cast<std::size_t>(nodi[i - 1])];
        const auto& B = sef.Nodi[static_cast<std::size_t>(nodi[i])];
        s[i] = s[i - 1] + Dist({A.X, A.Y, A.Z}, {B.X, B.Y, B.Z});
    }
    const double Ltot = s.back();
    if (!(Ltot > 0))
        return;
    std::vector<bool> coperto(nodi.size() - 1);
    double Lcop = 0;
    for (std::size_t i = 0; i + 1 < nodi.size(); ++i) {
        coperto[i] = lati.count({std::min(nodi[i], nodi[i + 1]), std::max(nodi[i], nodi[i + 1])}) > 0;
        if (coperto[i])
            Lcop += s[i + 1] - s[i];
    }
    if (!(Lcop > 0))
        return;
    auto valore = [&](const TCaricoLatoMuro& q, double x) { return q.ini + (q.fin - q.ini) * x / Ltot; };
    std::vector<double> aggiunta(carichi.size(), 0.0);
    for (std::size_t k = 0; k < carichi.size(); ++k) {
        for (std::size_t i = 0; i + 1 < nodi.size(); ++i)
            if (!coperto[i])
                aggiunta[k] += (valore(carichi[k], s[i]) + valore(carichi[k], s[i + 1])) * (s[i + 1] - s[i]) / 2;
        aggiunta[k] /= Lcop;
    }
    const double coeffS = c.m.DatiGenModello.getCoeffS(piano, c.m.DatiGenModello.getValDestUso(piano).Categoria);
    const auto massa = [](double v) { return v < 0 ? -v / nubrel::grav : 0.0; };
    std::size_t l = static_cast<std::size_t>(EstendiCarLatiPiastra(0, sef, p)) + 1;
    for (std::size_t i = 0; i + 1 < nodi.size(); ++i) {
        if (!coperto[i])
            continue;
        EstendiCarLatiPiastra(1, sef, p);
        auto& e = p.CarLati[l++];
        e.NodoA = nodi[i];
        e.NodoB = nodi[i + 1];
        e.CoeffMasse = {1, 1, coeffS, 0.6};
        for (std::size_t k = 0; k < carichi.size(); ++k) {
            const auto& q = carichi[k];
            if (q.pos <= 0)
                continue;
            const double a = valore(q, s[i]) + aggiunta[k], b = valore(q, s[i + 1]) + aggiunta[k];
            auto& g = vantor::At(e.CarichiGlobali, q.pos);
            (q.comp == 0 ? g.Xi : q.comp == 1 ? g.Yi : g.Zi) += a;
            (q.comp == 0 ? g.Xf : q.comp == 1 ? g.Yf : g.Zf) += b;
            if (q.comp == 2 && q.gruppoMassa >= 0) {
                e.Masse[static_cast<std::size_t>(2 * q.gruppoMassa)] += massa(a);
                e.Masse[static_cast<std::size_t>(2 * q.gruppoMassa + 1)] += massa(b);
            }
        }
    }
    p.UltimoCarLato = static_cast<int32_t>(p.CarLati.size()) - 1;
}

// The side loads that infill panels hand to a wall (per user condition and
// side: global x, y, z at the side's start and end, daN/cm), masses by the
// condition's kind.
void CarichiTabellaMuro(const Contesto& c, int piano, int numero, int lato, std::vector<TCaricoLatoMuro>& carichi)
{
    const TMatCaricoDaTamp* tab = c.o.carichiMuri;
    if (!tab || piano < 0 || static_cast<std::size_t>(piano) >= tab->size() || numero < 1 ||
        static_cast<std::size_t>(numero) >= (*tab)[static_cast<std::size_t>(piano)].size())
        return;
    const TBloccoCaricoDaTamp& blocco = (*tab)[static_cast<std::size_t>(piano)][static_cast<std::size_t>(numero)];
    const auto& tipi = c.m.DatiGenModello.StrutturaDatiGenerali.Azioni.Tipi;
    for (int a = 1; a <= c.o.numUtente && a <= nubrel::MaxAzioniUtente; ++a) {
        const TCaricoDaTampSingolo& q = blocco[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(lato)];
        const int tipo = tipi[a];
        const int gm = tipo == 1 ? 0 : tipo == 3 ? 1 : tipo == 2 ? 2 : -1;
        const int pos = c.o.posUtente + a - 1;
        const std::array<std::pair<double, double>, 3> v{
            {{q.ForXgloIni, q.ForXgloFin}, {q.ForYgloIni, q.ForYgloFin}, {q.ForZgloIni, q.ForZgloFin}}};
        for (int k = 0; k < 3; ++k)
            if (v[static_cast<std::size_t>(k)].first != 0 || v[static_cast<std::size_t>(k)].second != 0)
                carichi.push_back({pos, k, v[static_cast<std::size_t>(k)].first, v[static_cast<std::size_t>(k)].second, gm});
    }
}

// The line loads along a wall's top edge (2) or bottom edge (3), nodes
// from the wall's start to its end: on the top, the floor loads that rest
// on the wall when no beam carries them (permanent, non-structural,
// variable and user conditions, with their masses); on both, the infill
// panels' side loads of the wall table.
void assegnaCarichiLatoSupInfMuro(Contesto& c, int gruppo, int piano, int numero, const nubrel::TMur& w, int lato,
                                  const std::vector<int32_t>& nodi)
{
    if (lato != 2 && lato != 3)
        throw vantor::EMovra("Uso non valido della routine \"assegnaCarichiLatoSupInfMuro\"");
    auto& m = c.m;
    std::vector<TCaricoLatoMuro> carichi;
    const int k = lato == 2 && !TraveTraFili(m, piano, w.Filo1, w.Filo2) ? m.Carichi.getNumCaricoFF(w.Filo1, w.Filo2, piano) : 0;
    if (k >= 1) {
        const TCarichiPianta cp = convertiCarichiPianta(m, piano, k, 2, getMatriciRotazione(m, k, piano), 0.0);
        // The non-structural part goes with the permanent loads when the
        // calculation has no condition of its own for it.
        const int pg2 = c.o.posG2 > 0 ? c.o.posG2 : c.o.posG;
        carichi.push_back({c.o.posG, 2, cp.G[0] / 100, cp.G[1] / 100, 0});
        carichi.push_back({pg2, 2, cp.G2[0] / 100, cp.G2[1] / 100, 1});
        carichi.push_back({c.o.posQ, 2, cp.Q[0] / 100, cp.Q[1] / 100, 2});
        const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.Azioni.Tipi;
        for (int a = 1; a <= c.o.numUtente && a <= nubrel::MaxAzioniUtente; ++a) {
            const auto& v = cp.Utente[static_cast<std::size_t>(a - 1)];
            const int tipo = tipi[a];
            const int gm = tipo == 1 ? 0 : tipo == 3 ? 1 : tipo == 2 ? 2 : -1;
            for (int j = 0; j < 3; ++j)
                if (v[static_cast<std::size_t>(j)][0] != 0 || v[static_cast<std::size_t>(j)][1] != 0)
                    carichi.push_back({c.o.posUtente + a - 1, j, v[static_cast<std::size_t>(j)][0] / 100,
                                       v[static_cast<std::size_t>(j)][1] / 100, gm});
        }
    }
    CarichiTabellaMuro(c, piano, numero, lato, carichi);
    CaricaLatoMuro(c, gruppo, piano, nodi, carichi);
}

// The infill panels' side loads on a wall's start edge (0) or end edge (1),
// nodes from the top down.
void assegnaCarichiLatoIniFinMuro(Contesto& c, int gruppo, int piano, int numero, int lato, const std::vector<int32_t>& nodi)
{
    if (lato != 0 && lato != 1)
        throw vantor::EMovra("Uso non valido della routine \"assegnaCarichiLatoIniFinMuro\"");
    std::vector<TCaricoLatoMuro> carichi;
    CarichiTabellaMuro(c, piano, numero, lato, carichi);
    CaricaLatoMuro(c, gruppo, piano, nodi, carichi);
}

} // namespace

bool ProprietaSezionePiastra(const nubrel::TInputMovra& m, int tipo, int piano, int numero, double& spessore, double& E,
                             double& nu, double& peso, double& alfa)
{
    spessore = E = nu = peso = alfa = 0;
    const auto& mat = m.EditorMateriali;
    int cls = 0, mur = 0;
    if (tipo == 0) {
        const auto w = m.Muri.getMuro(numero, piano);
        spessore = w.Spessore;
        (w.TipoMateriale == 4 ? mur : cls) = w.NumMateriale;
    } else {
        const nubrel::TSolai& col = tipo == 1 ? m.SolaiPlatee : m.Volte;
        const auto s = col.getMaglia(numero, piano);
        spessore = s.Spessore;
        (tipo == 2 || s.TipoMateriale == 4 ? mur : cls) = s.NumMateriale;
    }
    if (cls >= 1 && cls <= vantor2::NumMaterialiPerTipo) {
        const auto& c = mat.Cls(cls);
        E = c.Ec;
        nu = c.Poisson;
        peso = c.GetPesoSP() / 1e6;
    } else if (mur >= 1 && mur <= vantor2::NumMaterialiPerTipo) {
        const auto& g = mat.Generico(vantor2::TTipoMateriale::Muratura, mur);
        E = g.E;
        nu = g.G > 0 ? std::min(std::fabs(static_cast<double>(g.E) / (2.0 * g.G)) - 1.0, 0.49) : 0.2;
        peso = g.PesoSpecifico / 1e6;
    }
    nu = std::clamp(nu, 0.0, 0.49);
    if (tipo == 0 && cls >= 1) {
        const auto w = m.Muri.getMuro(numero, piano);
        const auto& tipi = m.TipiMuraturaArmata;
        if (w.TipoMuraturaArmata >= 1 && w.TipoMuraturaArmata <= tipi.numTipi() &&
            tipi.get_tipo(w.TipoMuraturaArmata).Tipo == vantor2::TTipoMuraturaArmata::TipoBloccoCassero) {
            const double Lw = m.Muri.getLunghezza(numero, piano);
            double r = 0, nuclei = 0;
            // Block data that make no core leave the wall full: its checks
            // refuse the block with their own code.
            if (NucleiPareteBloccoCassero(tipi.get_tipo(w.TipoMuraturaArmata).Cassero, Lw, r, nuclei) && nuclei > 0) {
                const double quota = nuclei / Lw;
                spessore = r;
                E *= quota;
                peso *= quota;
            }
        }
    }
    return E > 0 && spessore > 0;
}

bool NucleiPareteBloccoCassero(const vantor2::TBloccoCassero& b, double Lw, double& larghezza, double& lunghezza)
{
    larghezza = lunghezza = 0;
    if (!b.Definito() || b.L <= 0 || b.IsoLung <= 0 || b.T <= 0 || b.I < 0 || !(Lw > 0))
        return false;
    const double M = b.L / 10.0, n1 = b.IsoLung / 10.0;
    const double c = (M - 2 * n1) / 3; // a web along the wall, and the shell across
    const double r = b.T / 10.0 - 2 * c - b.I / 10.0;
    if (!(c > 0) || !(r > 0))
        return false;
    constexpr double tol = 1e-9;
    const int n = static_cast<int>(std::floor(Lw / M + tol));
    const double z0 = std::max(0.0, (Lw - n * M) / 2);
    double somma = n * 2 * n1;
    auto tratto = [&](double a, double f, double lo, double hi) {
        a = std::max(a, lo);
        f = std::min(f, hi);
        if (f - a > tol)
            somma += f - a;
    };
    if (z0 > tol) {
        // The cut block at the start, laid leftward from the first whole
        // block, and its mirror at the end.
        tratto(z0 - 2 * c - 2 * n1, z0 - 2 * c - n1, 0, z0);
        tratto(z0 - c - n1, z0 - c, 0, z0);
        const double x = Lw - z0;
        tratto(x + c, x + c + n1, x, Lw);
        tratto(x + 2 * c + n1, x + 2 * c + 2 * n1, x, Lw);
    }
    larghezza = r;
    lunghezza = somma;
    return true;
}

namespace {

// A wall's plane point (along the wall from its start, up from its base) in
// model coordinates; the base follows the levels of the wall's two ends.
std::function<P3(double, double)> FunzioneMuro(const nubrel::TMur& w, double L)
{
    const P3 O{w.X1, w.Y1, w.Z1};
    const P3 e{(w.X2 - w.X1) / L, (w.Y2 - w.Y1) / L, 0};
    const double dz = w.Z2 - w.Z1;
    return [O, e, dz, L](double u, double v) { return P3{O.x + u * e.x, O.y + u * e.y, O.z + v + dz * u / L}; };
}

bool CaricoSulMuro(const vantor::TVetPointS& contorno, const vantor::TMatPointS& fori, const nubrel::TCaricoConcMuro& q);
std::vector<vantor::TVetPointS> LineeAperturePareti(const vantor::TMatPointS& fori, double L, double hIni, double hFin);

// The points of overlapping and shared lines: every model node (the solver
// input holds only those before the mesh), every wall's outline corners,
// opening corners (with the ends of the lines at the openings' levels) and
// concentrated-load points. Each mesh takes those on
// its sides and inner lines as vertices: a load on the line where two
// walls meet is a node of both.
TPuntiLinee NodiLineeSovrapposte(const nubrel::TInputMovra& m, const corlin::TSefInput& sef)
{
    TPuntiLinee r;
    for (int i = 1; i <= sef.NumNodi; ++i) {
        const auto& nd = vantor::At(sef.Nodi, i);
        r.push_back({{nd.X, nd.Y, nd.Z}, 0});
    }
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto w = m.Muri.getMuro(n, s);
            const double L = m.Muri.getLunghezza(n, s);
            if (w.Altezza <= 0 || !(L > 0))
                continue;
            const auto f = FunzioneMuro(w, L);
            for (const auto& q : m.Muri.getPoligono2D(n, s))
                r.push_back({f(q.X, q.Y), 0});
            const int id = m.Muri.getIdGlobale(s, n);
            const auto fori = m.Muri.getForiIntContorno(n, s);
            for (const auto& foro : fori)
                for (const auto& q : foro)
                    r.push_back({f(q.X, q.Y), id});
            // The ends of the lines at the openings' levels: where one ends on
            // the wall's end edge, the wall meeting it there takes the node too.
            for (const auto& l : LineeAperturePareti(fori, L, w.Altezza + w.DeltaZIni, w.Altezza + w.DeltaZFin))
                for (const auto& q : l)
                    r.push_back({f(q.X, q.Y), id});
            const auto contorno = m.Muri.getPoligono2D(n, s);
            for (const auto& q : CarichiConciMuro(w))
                if (CaricoSulMuro(contorno, fori, q))
                    r.push_back({f(q.X, q.Z), 0});
        }
    return r;
}

// The inner lines of a wall, in its plane: the vertical edge of every other
// wall that ends inside its length (a wall meeting it in a T), over the
// heights the two share, so that the two meshes share the nodes there.
std::vector<vantor::TVetPointS> LineeInterneMuro(const nubrel::TInputMovra& m, int n, int s)
{
    std::vector<vantor::TVetPointS> linee;
    const auto w = m.Muri.getMuro(n, s);
    const double L = m.Muri.getLunghezza(n, s);
    if (!(L > 0))
        return linee;
    const double ex = (w.X2 - w.X1) / L, ey = (w.Y2 - w.Y1) / L;
    for (int s2 = 0; s2 <= nubrel::MaxPiani; ++s2)
        for (int n2 = 1; n2 <= m.Muri.numElementi(s2); ++n2) {
            if (s2 == s && n2 == n)
                continue;
            const auto v = m.Muri.getMuro(n2, s2);
            const double L2 = m.Muri.getLunghezza(n2, s2);
            // A wall along the same line is no T.
            if (v.Altezza <= 0 || !(L2 > 0) || std::fabs(ex * (v.Y2 - v.Y1) / L2 - ey * (v.X2 - v.X1) / L2) < 0.1)
                continue;
            for (int estremo = 0; estremo < 2; ++estremo) {
                const double px = estremo == 0 ? v.X1 : v.X2, py = estremo == 0 ? v.Y1 : v.Y2;
                const double u = (px - w.X1) * ex + (py - w.Y1) * ey;
                if (u <= TolLinea || u >= L - TolLinea || std::fabs(-(px - w.X1) * ey + (py - w.Y1) * ex) >= 1.0)
                    continue;
                const double zb = estremo == 0 ? v.Z1 : v.Z2;
                const double zt = zb + v.Altezza + (estremo == 0 ? v.DeltaZIni : v.DeltaZFin);
                const double zA0 = w.Z1 + (w.Z2 - w.Z1) * u / L;
                const double zA1 = zA0 + w.Altezza + w.DeltaZIni + (w.DeltaZFin - w.DeltaZIni) * u / L;
                const double v0 = std::max(zb, zA0) - zA0, v1 = std::min(zt, zA1) - zA0;
                if (v1 - v0 > 1.0)
                    linee.push_back({{static_cast<float>(u), static_cast<float>(v0)}, {static_cast<float>(u), static_cast<float>(v1)}});
            }
        }
    return linee;
}

// The lines of a wall through its openings' edges: horizontal at the sill
// and head heights across the piers beside them, vertical at the sides over
// the strips above the openings (each stops at the edges of another opening
// it meets, and at the wall's outline: the ends, the top from hIni to hFin).
// The end sections of the piers and of the strips over the openings are then
// lines of the mesh: a pier's forces are cut along its sill and head levels,
// and mirror-equal piers get mirror-equal cuts. Without them the cut ran
// along whatever element edges lay near those levels, a jagged line that
// differed from one pier to its mirror.
std::vector<vantor::TVetPointS> LineeAperturePareti(const vantor::TMatPointS& fori, double L, double hIni, double hFin)
{
    struct TRiquadro {
        double x0, x1, z0, z1;
    };
    std::vector<TRiquadro> r;
    for (const auto& f : fori) {
        if (f.empty())
            continue;
        TRiquadro q{f[0].X, f[0].X, f[0].Y, f[0].Y};
        for (const auto& p : f) {
            q.x0 = std::min<double>(q.x0, p.X);
            q.x1 = std::max<double>(q.x1, p.X);
            q.z0 = std::min<double>(q.z0, p.Y);
            q.z1 = std::max<double>(q.z1, p.Y);
        }
        r.push_back(q);
    }
    std::vector<double> quote;
    for (const auto& q : r)
        for (double z : {q.z0, q.z1})
            if (std::none_of(quote.begin(), quote.end(), [&](double v) { return std::fabs(v - z) <= TolLinea; }))
                quote.push_back(z);
    std::vector<vantor::TVetPointS> linee;
    for (double z : quote) {
        if (z <= TolLinea)
            continue;
        // Under a sloping top the level runs only where the wall reaches it.
        double inizio = 0, fine = L;
        if (std::fabs(hFin - hIni) > 1e-9) {
            const double x = L * (z - hIni) / (hFin - hIni);
            (hFin > hIni ? inizio : fine) = std::clamp(x, 0.0, L);
        }
        // The openings that the level crosses or touches, as spans along the wall.
        std::vector<std::pair<double, double>> tagli;
        for (const auto& q : r)
            if (z >= q.z0 - TolLinea && z <= q.z1 + TolLinea)
                tagli.emplace_back(q.x0, q.x1);
        std::sort(tagli.begin(), tagli.end());
        double da = inizio;
        auto aggiungi = [&](double a) {
            a = std::min(a, fine);
            if (a - da > 2 * TolLinea)
                linee.push_back({{static_cast<float>(da), static_cast<float>(z)}, {static_cast<float>(a), static_cast<float>(z)}});
        };
        for (const auto& t : tagli) {
            aggiungi(t.first);
            da = std::max(da, t.second);
        }
        aggiungi(fine);
    }
    // Vertical lines at the openings' sides over the strips above them, up
    // to the next opening or the top. (Not under them down to the base: a
    // foundation plate under the wall would take their ends as nodes too.)
    std::vector<double> ascisse;
    for (const auto& q : r)
        for (double x : {q.x0, q.x1})
            if (x > TolLinea && x < L - TolLinea &&
                std::none_of(ascisse.begin(), ascisse.end(), [&](double v) { return std::fabs(v - x) <= TolLinea; }))
                ascisse.push_back(x);
    for (double x : ascisse) {
        std::vector<std::pair<double, double>> tagli;
        for (const auto& q : r)
            if (x >= q.x0 - TolLinea && x <= q.x1 + TolLinea)
                tagli.emplace_back(q.z0, q.z1);
        std::sort(tagli.begin(), tagli.end());
        if (tagli.empty())
            continue;
        double da = tagli.front().second;
        auto aggiungi = [&](double a) {
            if (a - da > 2 * TolLinea)
                linee.push_back({{static_cast<float>(x), static_cast<float>(da)}, {static_cast<float>(x), static_cast<float>(a)}});
        };
        for (std::size_t k = 1; k < tagli.size(); ++k) {
            aggiungi(tagli[k].first);
            da = std::max(da, tagli[k].second);
        }
        aggiungi(hIni + (hFin - hIni) * x / L);
    }
    return linee;
}

// Whether a concentrated load lies on the wall: within its outline and not
// inside an opening.
bool CaricoSulMuro(const vantor::TVetPointS& contorno, const vantor::TMatPointS& fori, const nubrel::TCaricoConcMuro& q)
{
    bool valido = std::isfinite(q.X) && std::isfinite(q.Z) && std::isfinite(q.F) &&
                  (DentroPoligono(contorno, q.X, q.Z) || DistanzaDaPolilinea(contorno, true, q.X, q.Z) <= TolLinea);
    for (const auto& foro : fori)
        valido = valido && !(DentroPoligono(foro, q.X, q.Z) && DistanzaDaPolilinea(foro, true, q.X, q.Z) > TolLinea);
    return valido;
}

// The concentrated loads that lie on the wall. The others are dropped with
// one notice for the wall (a load outside its wall has nothing to act on).
TVetCarichiConciMuro CarichiSulMuro(const vantor::TVetPointS& contorno, const vantor::TMatPointS& fori,
                                    const TVetCarichiConciMuro& carichi, TVetPreparaDatiCalcoloErrori& errori, int n, int s)
{
    TVetCarichiConciMuro tenuti;
    for (const auto& q : carichi)
        if (CaricoSulMuro(contorno, fori, q))
            AccodaCaricoConcMuro(q, tenuti);
    if (tenuti.size() != carichi.size())
        AggiungiErrore(TE_CaricoConcEliminato, errori, nullptr, static_cast<float>(n), static_cast<float>(s));
    return tenuti;
}

// Each concentrated load (vertical, downward positive, permanent) on the
// mesh node at its point, with its mass. False when a load's point is not
// a node of the mesh.
bool CarichiConciSuiNodi(Contesto& c, const TVetCarichiConciMuro& carichi, const vantor::Umesh::TMeshOutput& mesh,
                         const std::vector<int32_t>& nodi)
{
    bool tutti = true;
    for (const auto& q : carichi) {
        std::size_t vicino = mesh.Punti.size();
        double dmin = TolLinea;
        for (std::size_t i = 0; i < mesh.Punti.size(); ++i) {
            const double dd = std::hypot(mesh.Punti[i].X - q.X, mesh.Punti[i].Y - q.Z);
            if (dd <= dmin)
                dmin = dd, vicino = i;
        }
        if (vicino == mesh.Punti.size()) {
            tutti = false;
            continue;
        }
        auto& nodo = c.sef.Nodi[static_cast<std::size_t>(nodi[vicino])];
        if (c.o.posG > 0)
            vantor::At(nodo.Forze, c.o.posG).Z -= q.F;
        nodo.Masse[0] += std::fabs(q.F) / nubrel::grav;
    }
    return tutti;
}

// A row of wall nodes (abscissa along the wall, solver node) as a line of
// storey `piano`: its ends stand for the model nodes of the wall's fixed
// lines there, an inner node for the model node of the storey it
// coincides with. Empty when the row does not reach both ends of the wall.
std::vector<TVoceLineaMesh> VociLineaMuro(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                          const std::vector<std::pair<double, int32_t>>& riga, double L, int piano,
                                          const nubrel::TMur& w)
{
    std::vector<TVoceLineaMesh> voci;
    const int nn = m.GestioneNodi.numElementi(piano);
    if (riga.size() < 2 || riga.front().first > TolLinea || riga.back().first < L - TolLinea || w.Filo1 < 1 ||
        w.Filo2 < 1 || w.Filo1 > nn || w.Filo2 > nn)
        return voci;
    for (std::size_t i = 0; i < riga.size(); ++i) {
        TVoceLineaMesh v{riga[i].second, piano, 0};
        if (i == 0)
            v.nodo = w.Filo1;
        else if (i + 1 == riga.size())
            v.nodo = w.Filo2;
        else {
            const auto& q = sef.Nodi[static_cast<std::size_t>(v.nodoSef)];
            for (int k = 1; k <= nn && v.nodo == 0; ++k) {
                const auto nd = m.GestioneNodi.getNodo(piano, k);
                if (Dist({nd.X, nd.Y, nd.Z}, {q.X, q.Y, q.Z}) < TolLinea)
                    v.nodo = k;
            }
        }
        voci.push_back(v);
    }
    return voci;
}

} // namespace

bool MolleUguali(const vantor::TArrayChk<float, 1, 6>& a, const vantor::TArrayChk<float, 1, 6>& b)
{
    for (int k = 1; k <= 6; ++k)
        if (confrS(a[k], b[k], 2) != 0)
            return false;
    return true;
}

bool CedimentiUguali(const vantor::TArrayChk<float, 1, 6>& a, const vantor::TArrayChk<float, 1, 6>& b)
{
    for (int k = 1; k <= 6; ++k)
        if (confrS(a[k], b[k], 4) != 0)
            return false;
    return true;
}

void PropagaAttributiLinea(const nubrel::TInputMovra& m, const std::vector<TVoceLineaMesh>& voci, corlin::TSefInput& sef,
                           int posUtente, int numUtente)
{
    if (voci.size() <= 2 || voci.front().nodo < 1 || voci.back().nodo < 1)
        return;
    auto nodo = [&](const TVoceLineaMesh& v) { return m.GestioneNodi.getNodo(v.piano, v.nodo); };
    auto nulli = [](const vantor::TArrayChk<float, 1, 6>& a) {
        for (int k = 1; k <= 6; ++k)
            if (a[k] != 0)
                return false;
        return true;
    };
    std::vector<nubrel::TNodo> interni; // the model nodes inside the line
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (voci[i].nodo < 1)
            continue;
        const auto nd = nodo(voci[i]);
        if (nd.NumVincolo > 0)
            return;
        if (i > 0 && i + 1 < voci.size())
            interni.push_back(nd);
    }
    const nubrel::TNodo e0 = nodo(voci.front()), en = nodo(voci.back());
    auto ogniInterno = [&](const std::function<void(corlin::TSefNodo&)>& f) {
        for (std::size_t i = 1; i + 1 < voci.size(); ++i)
            f(vantor::At(sef.Nodi, voci[i].nodoSef));
    };
    const uint16_t vincoli = e0.Vincoli & 0x3F;
    if (vincoli != 0 && (en.Vincoli & 0x3F) == vincoli &&
        std::all_of(interni.begin(), interni.end(),
                    [&](const nubrel::TNodo& n) { return (n.Vincoli & 0x3F) == 0 || (n.Vincoli & 0x3F) == vincoli; }))
        ogniInterno([&](corlin::TSefNodo& n) { ImpostaVincoliNodo(vincoli, n); });
    if (!nulli(e0.Molle) && MolleUguali(en.Molle, e0.Molle) &&
        std::all_of(interni.begin(), interni.end(),
                    [&](const nubrel::TNodo& n) { return nulli(n.Molle) || MolleUguali(n.Molle, e0.Molle); }))
        ogniInterno([&](corlin::TSefNodo& n) { AssegnaMolleNodo(e0.Molle, n); });
    if (!nulli(e0.Cedimenti) && CedimentiUguali(en.Cedimenti, e0.Cedimenti) &&
        std::all_of(interni.begin(), interni.end(),
                    [&](const nubrel::TNodo& n) { return nulli(n.Cedimenti) || CedimentiUguali(n.Cedimenti, e0.Cedimenti); })) {
        const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.Azioni.Tipi;
        for (int j = 1; j <= numUtente && j <= nubrel::MaxAzioniUtente; ++j)
            if (tipi[j] == 6)
                ogniInterno([&](corlin::TSefNodo& n) { AssegnaCedimentiNodo(e0, posUtente + j - 1, n); });
    }
}

namespace {

// A wall that cannot be meshed: the message names the wall and says why, so
// that the user can mend the data; the other walls are meshed all the same.
// With the calling window's view, the wall is marked on it (by its global
// number).
struct TVistaMuroMesh {
    TFrameVis3D* vista = nullptr;
    int32_t glob = 0;
};
TVistaMuroMesh VistaMuro(const Contesto& c, int n, int s) { return {c.o.vista, c.m.Muri.getIdGlobale(s, n)}; }
void MeshMuroNonRiuscita(TVetPreparaDatiCalcoloErrori& errori, int n, int s, TVistaMuroMesh v,
                         const std::string& motivo)
{
    AggiungiErroreSuffisso(TE_MeshNonRiuscita, motivo, errori, 1, static_cast<float>(n), static_cast<float>(s), v.vista,
                           TipoElemVis3DParete, v.glob);
}

// The first opening (from 1) that reaches outside the wall's outline; 0
// when all lie within it. Openings that overlap are one opening to the
// mesher, which cuts them all from the outline.
int ForoFuoriDalMuro(const vantor::TVetPointS& contorno, const vantor::TMatPointS& fori)
{
    for (std::size_t k = 0; k < fori.size(); ++k)
        for (const auto& q : fori[k])
            if (!DentroPoligono(contorno, q.X, q.Y) && DistanzaDaPolilinea(contorno, true, q.X, q.Y) > TolLinea)
                return static_cast<int>(k) + 1;
    return 0;
}

// Every wall with a height: its plate group, mesh, loads and border rows.
// The elements of group g above the cut line of its wall (their centre in
// the wall's plane above the top less `taglio`) moved into a group of their
// own: rigid, weightless, unloaded, the wall's axes and global number.
void SeparaFasciaTesta(Contesto& c, int g, int s, const vantor::Umesh::TMeshOutput& mesh, const nubrel::TMur& w,
                       double L, double taglio, const std::array<P3, 3>& assi, double t, double E, double nu, double alfa)
{
    auto& sef = c.sef;
    const int32_t globale = sef.Piastre[static_cast<std::size_t>(g)].NumeroGlobale;
    const int32_t n = sef.Piastre[static_cast<std::size_t>(g)].NumElementi;
    // The plot entries of g's elements are the last ones, in order.
    if (static_cast<int32_t>(c.plot.ElementiPiastre.size()) < n || static_cast<int32_t>(mesh.Quad.size()) != n)
        return;
    c.plot.ElementiPiastre.resize(c.plot.ElementiPiastre.size() - static_cast<std::size_t>(n));
    const double hIni = w.Altezza + w.DeltaZIni, hFin = w.Altezza + w.DeltaZFin;
    std::vector<corlin::TElemPiastra> sotto(1), sopra(1);
    for (int32_t k = 1; k <= n; ++k) {
        const auto& qd = mesh.Quad[static_cast<std::size_t>(k - 1)];
        const int nv = qd[3] == qd[0] ? 3 : 4;
        double x = 0, y = 0;
        for (int v = 0; v < nv; ++v) {
            x += mesh.Punti[static_cast<std::size_t>(qd[static_cast<std::size_t>(v)])].X;
            y += mesh.Punti[static_cast<std::size_t>(qd[static_cast<std::size_t>(v)])].Y;
        }
        x /= nv;
        y /= nv;
        auto& el = sef.Piastre[static_cast<std::size_t>(g)].Elementi[static_cast<std::size_t>(k)];
        (y > hIni + (hFin - hIni) * x / L - taglio ? sopra : sotto).push_back(std::move(el));
    }
    auto& p = sef.Piastre[static_cast<std::size_t>(g)];
    p.Elementi = std::move(sotto);
    p.NumElementi = static_cast<int32_t>(p.Elementi.size()) - 1;
    for (int32_t k = 1; k <= p.NumElementi; ++k)
        c.plot.ElementiPiastre.push_back({g, k, 0, 0, 0, 0, 0, 0});
    if (sopra.size() <= 1)
        return;
    const int gb = CreaPiastraSef(c, 1, globale, s, assi, t, E * FattoreRigidezzaFasciaTesta, nu, 0.0, alfa);
    auto& b = sef.Piastre[static_cast<std::size_t>(gb)];
    b.Elementi = std::move(sopra);
    b.NumElementi = static_cast<int32_t>(b.Elementi.size()) - 1;
    for (int32_t k = 1; k <= b.NumElementi; ++k)
        c.plot.ElementiPiastre.push_back({gb, k, 0, 0, 0, 0, 0, 0});
}

// The allowance of wall n of storey s as far as its openings let it go:
// the cut stays above the highest opening's top; below 1 cm, no cut.
double AltezzaTestaConFori(const Contesto& c, int n, int s, const nubrel::TMur& w, double L)
{
    if (static_cast<std::size_t>(s) >= c.testa.size() ||
        static_cast<std::size_t>(n) >= c.testa[static_cast<std::size_t>(s)].size())
        return 0;
    double a = c.testa[static_cast<std::size_t>(s)][static_cast<std::size_t>(n)];
    if (!(a > 0))
        return 0;
    const double hIni = w.Altezza + w.DeltaZIni, hFin = w.Altezza + w.DeltaZFin;
    for (const auto& foro : c.m.Muri.getForiIntContorno(n, s))
        for (const auto& q : foro)
            a = std::min(a, hIni + (hFin - hIni) * q.X / L - q.Y);
    return a >= 1.0 ? a : 0.0;
}

void MeshMuri(Contesto& c, double d, corlin::TNodiEstremiMuro& bordo, TVetPreparaDatiCalcoloErrori& errori)
{
    auto& m = c.m;
    auto& sef = c.sef;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto w = m.Muri.getMuro(n, s);
            // A wall left out keeps no plate group of an earlier preparation.
            m.Muri.setIndiceSef(n, s, 0);
            if (w.Altezza <= 0)
                continue;
            if (!(std::fabs(AreaPoligono(m.Muri.getPoligono2D(n, s))) >= 0.005)) {
                AggiungiErrore(TE_MuroAreaNulla, errori, c.o.vista, static_cast<float>(n), static_cast<float>(s), 0,
                               TipoElemVis3DParete, m.Muri.getIdGlobale(s, n));
                continue;
            }
            double t, E, nu, peso, alfa;
            if (!ProprietaSezionePiastra(m, 0, s, n, t, E, nu, peso, alfa)) {
                MeshMuroNonRiuscita(errori, n, s, VistaMuro(c, n, s),
                                    "Il muro non ha spessore o il suo materiale non ha modulo elastico: assegnare "
                                    "spessore e materiale");
                continue;
            }
            const double L = m.Muri.getLunghezza(n, s);
            if (!(L > 0)) {
                MeshMuroNonRiuscita(errori, n, s, VistaMuro(c, n, s), "Il muro ha lunghezza nulla");
                continue;
            }
            // An opening that reaches outside its wall is an error of the
            // wall's data, not a notch to cut.
            if (const int foro = ForoFuoriDalMuro(m.Muri.getPoligono2D(n, s), m.Muri.getForiIntContorno(n, s))) {
                MeshMuroNonRiuscita(errori, n, s, VistaMuro(c, n, s),
                                    "Il foro " + std::to_string(foro) +
                                        " esce dal contorno del muro: correggerne posizione e dimensioni");
                continue;
            }
            const double taglio = AltezzaTestaConFori(c, n, s, w, L);
            // A wall no higher than the beam or slab over it is that beam or
            // slab: nothing of it is left to mesh.
            if (taglio > 0 && std::min(w.Altezza + w.DeltaZIni, w.Altezza + w.DeltaZFin) - taglio < 1.0)
                continue;
            const P3 e{(w.X2 - w.X1) / L, (w.Y2 - w.Y1) / L, 0};
            const P3 up{0, 0, 1};
            const auto f = FunzioneMuro(w, L);
            vantor::Umesh::TMeshOutput mesh;
            // The wall is meshed whole: its concentrated loads stay where
            // they are, and each becomes a node of the mesh.
            TVetCarichiConciMuro carichi;
            DistribuisciCarichiConciMuro(false, CarichiConciMuro(w), {m.Muri.getPoligono2D(n, s)}, carichi);
            try {
                auto contorno =
                    InserisciPuntiSuLati(m.Muri.getPoligono2D(n, s), true, f, c.puntiLinee, m.Muri.getIdGlobale(s, n));
                auto fori = m.Muri.getForiIntContorno(n, s);
                carichi = CarichiSulMuro(contorno, fori, carichi, errori, n, s);
                // A load on the outline or on an opening's edge becomes a
                // vertex there; one inside, a fixed point of the mesh.
                TPuntiLinee puntiCarichi;
                for (const auto& q : carichi)
                    puntiCarichi.push_back({f(q.X, q.Z), 0});
                if (!puntiCarichi.empty()) {
                    contorno = InserisciPuntiSuLati(contorno, true, f, puntiCarichi);
                    for (auto& foro : fori)
                        foro = InserisciPuntiSuLati(foro, true, f, puntiCarichi);
                }
                vantor::TVetPoligonoS linee;
                std::vector<vantor::TVetPointS> lineeInterne;
                for (const auto& l : LineeInterneMuro(m, n, s)) {
                    lineeInterne.push_back(InserisciPuntiSuLati(l, false, f, c.puntiLinee, m.Muri.getIdGlobale(s, n)));
                    linee.push_back(Poligono(lineeInterne.back()));
                }
                for (const auto& l : LineeAperturePareti(fori, L, w.Altezza + w.DeltaZIni, w.Altezza + w.DeltaZFin)) {
                    lineeInterne.push_back(InserisciPuntiSuLati(l, false, f, c.puntiLinee, m.Muri.getIdGlobale(s, n)));
                    linee.push_back(Poligono(lineeInterne.back()));
                }
                // The cut of the wall under its beam or slab: a line of
                // the mesh, the strip above it the tie to the top.
                if (taglio > 0) {
                    const vantor::TVetPointS l{{0.0f, static_cast<float>(w.Altezza + w.DeltaZIni - taglio)},
                                               {static_cast<float>(L), static_cast<float>(w.Altezza + w.DeltaZFin - taglio)}};
                    lineeInterne.push_back(InserisciPuntiSuLati(l, false, f, c.puntiLinee, m.Muri.getIdGlobale(s, n)));
                    linee.push_back(Poligono(lineeInterne.back()));
                }
                vantor::TVetPointS fissi;
                for (const auto& q : carichi) {
                    bool suLinea = DistanzaDaPolilinea(contorno, true, q.X, q.Z) <= TolLinea;
                    for (const auto& foro : fori)
                        suLinea = suLinea || DistanzaDaPolilinea(foro, true, q.X, q.Z) <= TolLinea;
                    for (const auto& l : lineeInterne)
                        suLinea = suLinea || DistanzaDaPolilinea(l, false, q.X, q.Z) <= TolLinea;
                    if (!suLinea)
                        fissi.push_back({q.X, q.Z});
                }
                mesh = MeshPoligonoPiastre(contorno, fori, linee, d, fissi);
            } catch (const vantor::EMovra& x) {
                MeshMuroNonRiuscita(errori, n, s, VistaMuro(c, n, s),
                                    std::string("Il generatore di mesh non riesce a suddividere il muro (") + x.what() +
                                        "): controllare fori e carichi concentrati o cambiare il passo della mesh "
                                        "delle pareti");
                continue;
            }
            const int g = CreaPiastraSef(c, 1, m.Muri.getIdGlobale(s, n), s, {e, up, Vett(e, up)}, t, E, nu, peso, alfa);
            auto& p = sef.Piastre[static_cast<std::size_t>(g)];
            if (w.TipoMuraturaArmata > 0) {
                const int lam = SezioneOrtotropaParete(m.TipiMuraturaArmata, m.EditorMateriali, w.TipoMuraturaArmata,
                                                       c.viste, w.Spessore, c.classi, sef);
                if (lam > 0)
                    p.SezLamOrto = lam;
            }
            PesoProprioPiastra(g, c.o.posG, sef);
            CarichiDistribuiti(c, p, w.G, w.G2, w.Q, w.CarUtente);
            SpinteTerrenoMuro(c, p, w, n, s, Vett(e, up), errori);
            std::vector<int32_t> nodi;
            GeneraElementiPiastra(c, g, s, mesh, f, s == 0, nodi);
            if (taglio > 0)
                SeparaFasciaTesta(c, g, s, mesh, w, L, taglio, {e, up, Vett(e, up)}, t, E, nu, alfa);
            if (!CarichiConciSuiNodi(c, carichi, mesh, nodi))
                MeshMuroNonRiuscita(errori, n, s, VistaMuro(c, n, s),
                                    "Un carico concentrato non cade su un nodo della mesh: cambiare il passo della "
                                    "mesh delle pareti");
            // Border nodes: the rows on the wall's base and on its top side,
            // along the wall. The top follows the end level changes, so a
            // sloping top is one row too.
            corlin::TNodiEstremiMuroGruppo b;
            b.Piano = s;
            const double hIni = w.Altezza + w.DeltaZIni, hFin = w.Altezza + w.DeltaZFin;
            std::vector<std::pair<double, int32_t>> sotto, sopra;
            for (std::size_t i = 0; i < mesh.Punti.size(); ++i) {
                const double x = mesh.Punti[i].X, y = mesh.Punti[i].Y;
                if (std::fabs(y) <= TolLinea)
                    sotto.emplace_back(x, nodi[i]);
                if (std::fabs(y - (hIni + (hFin - hIni) * x / L)) <= TolLinea)
                    sopra.emplace_back(x, nodi[i]);
            }
            std::sort(sotto.begin(), sotto.end());
            std::sort(sopra.begin(), sopra.end());
            // Start and end edges, from the top down.
            std::vector<std::pair<double, int32_t>> inizio, fine;
            for (std::size_t i = 0; i < mesh.Punti.size(); ++i) {
                if (mesh.Punti[i].X <= 0.5)
                    inizio.emplace_back(-mesh.Punti[i].Y, nodi[i]);
                if (mesh.Punti[i].X >= L - 0.5)
                    fine.emplace_back(-mesh.Punti[i].Y, nodi[i]);
            }
            std::sort(inizio.begin(), inizio.end());
            std::sort(fine.begin(), fine.end());
            std::array<std::vector<int32_t>, 4> lati;
            for (const auto& x : inizio)
                lati[0].push_back(x.second);
            for (const auto& x : fine)
                lati[1].push_back(x.second);
            for (const auto& x : sopra)
                lati[2].push_back(x.second);
            for (const auto& x : sotto)
                lati[3].push_back(x.second);
            for (const auto& x : sotto)
                b.NodiSotto.push_back(x.second);
            for (const auto& x : sopra)
                b.NodiSopra.push_back(x.second);
            b.CoppieSotto.assign(b.NodiSotto.size(), 0);
            b.CoppieSopra.assign(b.NodiSopra.size(), 0);
            assegnaCarichiLatoSupInfMuro(c, g, s, n, w, 2, lati[2]);
            assegnaCarichiLatoSupInfMuro(c, g, s, n, w, 3, lati[3]);
            assegnaCarichiLatoIniFinMuro(c, g, s, n, 0, lati[0]);
            assegnaCarichiLatoIniFinMuro(c, g, s, n, 1, lati[1]);
            // The end nodes' restraints, springs and settlements along the
            // wall's top line (storey s) and its base line (storey s - 1).
            PropagaAttributiLinea(m, VociLineaMuro(m, sef, sopra, L, s, w), sef, c.o.posUtente, c.o.numUtente);
            if (s >= 1)
                PropagaAttributiLinea(m, VociLineaMuro(m, sef, sotto, L, s - 1, w), sef, c.o.posUtente, c.o.numUtente);
            bordo.resize(static_cast<std::size_t>(g));
            bordo.push_back(std::move(b));
            m.Muri.setIndiceSef(n, s, g);
        }

}

// The plane z = a x + b y + c of a plate panel or vault (cm).
struct TPianoPannello {
    double a = 0, b = 0, c = 0;
    double z(double x, double y) const { return a * x + b * y + c; }
    bool orizzontale() const { return a == 0 && b == 0; }
};

// The inner lines of a panel in its plane: the walls standing on it or
// under it, and the beams lying in its plane, that run inside its outline.
// A wall above and one below along the same line, or a beam on a wall, make
// one line: the longer is kept.
std::vector<vantor::TVetPointS> LineeInternePannello(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                                     const vantor::TVetPointS& p2, const TPianoPannello& pp)
{
    std::vector<vantor::TVetPointS> linee;
    auto contiene = [](const vantor::TVetPointS& a, const vantor::TVetPointS& b) {
        return DistanzaDaPolilinea(a, false, b.front().X, b.front().Y) <= 1.0 &&
               DistanzaDaPolilinea(a, false, b.back().X, b.back().Y) <= 1.0;
    };
    auto aggiungi = [&](double x1, double y1, double x2, double y2) {
        const double xm = 0.5 * (x1 + x2), ym = 0.5 * (y1 + y2);
        if (!(std::hypot(x2 - x1, y2 - y1) > 1.0) || SulContorno(p2, xm, ym) || !DentroPoligono(p2, xm, ym))
            return;
        const vantor::TVetPointS seg{{static_cast<float>(x1), static_cast<float>(y1)},
                                     {static_cast<float>(x2), static_cast<float>(y2)}};
        bool coperta = false;
        for (auto& l : linee)
            if (contiene(l, seg)) {
                coperta = true;
            } else if (contiene(seg, l)) {
                l = seg;
                coperta = true;
            }
        if (!coperta)
            linee.push_back(seg);
    };
    for (int sw = 0; sw <= nubrel::MaxPiani; ++sw)
        for (int nw = 1; nw <= m.Muri.numElementi(sw); ++nw) {
            const auto w = m.Muri.getMuro(nw, sw);
            const double z1 = pp.z(w.X1, w.Y1), z2 = pp.z(w.X2, w.Y2);
            const bool sopra = std::fabs(w.Z1 - z1) < 1 && std::fabs(w.Z2 - z2) < 1;
            const bool sotto = w.Altezza > 0 && std::fabs(w.Z1 + w.Altezza + w.DeltaZIni - z1) < 1 &&
                               std::fabs(w.Z2 + w.Altezza + w.DeltaZFin - z2) < 1;
            if (sopra || sotto)
                aggiungi(w.X1, w.Y1, w.X2, w.Y2);
        }
    // Beams whose two ends lie in the panel's plane (a rib of a raft, a beam
    // across a floor plate): the plate and the beam share the nodes along it.
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(s, k);
            if (!nubrel::AstaOrizzontale(a.TipoAsta) || m.GestioneAste.eTravatura(s, k))
                continue;
            nubrel::TTipoIndiceSef t1, t2;
            const int i = m.GestioneNodi.getIndiceSEF(a.Piano1, a.Filo1, t1);
            const int j = m.GestioneNodi.getIndiceSEF(a.Piano2, a.Filo2, t2);
            if (i < 1 || j < 1 || i > sef.NumNodi || j > sef.NumNodi)
                continue;
            const auto& A = sef.Nodi[static_cast<std::size_t>(i)];
            const auto& B = sef.Nodi[static_cast<std::size_t>(j)];
            if (std::fabs(A.Z - pp.z(A.X, A.Y)) < 1 && std::fabs(B.Z - pp.z(B.X, B.Y)) < 1)
                aggiungi(A.X, A.Y, B.X, B.Y);
        }
    for (std::size_t i = 0; i < linee.size(); ++i)
        for (std::size_t j = linee.size(); j-- > i + 1;)
            if (linee[j].front() == linee[i].front() && linee[j].back() == linee[i].back())
                linee.erase(linee.begin() + static_cast<std::ptrdiff_t>(j));
    return linee;
}

// Model nodes in a panel's plane and inside its outline (column feet,
// plinths, free nodes): fixed points of its mesh, so that the column or
// plinth and the raft share the node. Those on the outline or on an inner
// line are vertices there instead.
vantor::TVetPointS NodiPlintiSuPlatea(const TPuntiLinee& punti, const vantor::TVetPointS& p2, const TPianoPannello& pp,
                                      const std::vector<vantor::TVetPointS>& linee2)
{
    vantor::TVetPointS fissi;
    for (const auto& q : punti) {
        if (q.muro != 0 || std::fabs(q.p.z - pp.z(q.p.x, q.p.y)) >= 1 || !DentroPoligono(p2, q.p.x, q.p.y) ||
            DistanzaDaPolilinea(p2, true, q.p.x, q.p.y) <= 1.0)
            continue;
        bool suLinea = false;
        for (const auto& l : linee2)
            suLinea = suLinea || DistanzaDaPolilinea(l, false, q.p.x, q.p.y) <= 1.0;
        bool doppio = false;
        for (const auto& f : fissi)
            doppio = doppio || std::hypot(f.X - q.p.x, f.Y - q.p.y) <= TolLinea;
        if (!suLinea && !doppio)
            fissi.push_back({static_cast<float>(q.p.x), static_cast<float>(q.p.y)});
    }
    return fissi;
}

} // namespace

std::vector<TImprontaPilastro> ImprontePilastriSuPannello(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                                          const vantor::TVetPointS& fissi, double z0)
{
    std::vector<TImprontaPilastro> r;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(s, k);
            if (!EPilastro(a.TipoAsta) || a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie())
                continue;
            for (const auto& [piano, filo] : {std::pair{a.Piano1, a.Filo1}, std::pair{a.Piano2, a.Filo2}}) {
                nubrel::TTipoIndiceSef t;
                const int i = m.GestioneNodi.getIndiceSEF(piano, filo, t);
                if (i < 1 || i > sef.NumNodi)
                    continue;
                const auto& nd = sef.Nodi[static_cast<std::size_t>(i)];
                if (std::fabs(nd.Z - z0) >= 1)
                    continue;
                bool fisso = false;
                for (const auto& f : fissi)
                    fisso = fisso || std::hypot(f.X - nd.X, f.Y - nd.Y) <= TolLinea;
                if (!fisso)
                    continue;
                const vantor2::TSezione& sez = m.EditorTipologie.Tipologia(a.Sezione);
                double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
                for (const auto& anello : vantor2::VerticiSezione(sez))
                    for (const auto& q : anello) {
                        x0 = std::min<double>(x0, q.X);
                        x1 = std::max<double>(x1, q.X);
                        y0 = std::min<double>(y0, q.Y);
                        y1 = std::max<double>(y1, q.Y);
                    }
                if (!(x1 > x0) || !(y1 > y0))
                    continue;
                TImprontaPilastro p{nd.X, nd.Y, x1 - x0, y1 - y0};
                // The section's x runs along the global X axis unless the
                // column is turned by about a right angle (as the raft check
                // reads the footprint).
                if (std::fabs(std::sin((a.Rotazione + sez.Angolo) * 3.14159265358979323846 / 180)) > 0.7071)
                    std::swap(p.cx, p.cy);
                bool doppia = false;
                for (auto& q : r)
                    if (std::hypot(q.X - p.X, q.Y - p.Y) <= TolLinea) {
                        // A column above and one below: the larger sides.
                        q.cx = std::max(q.cx, p.cx);
                        q.cy = std::max(q.cy, p.cy);
                        doppia = true;
                    }
                if (!doppia)
                    r.push_back(p);
            }
        }
    return r;
}

std::vector<vantor::Gestionepolconfori::TZonaRaffinata> ZoneImprontePilastri(const std::vector<TImprontaPilastro>& impronte,
                                                                              const vantor::TVetPointS& contorno,
                                                                              const std::vector<vantor::TVetPointS>& linee,
                                                                              double d)
{
    std::vector<vantor::Gestionepolconfori::TZonaRaffinata> zone;
    // Clearance from the outline, the inner lines and the other zones (cm).
    constexpr double Margine = 1.0;
    for (const auto& p : impronte) {
        const double x0 = p.X - p.cx / 2, x1 = p.X + p.cx / 2, y0 = p.Y - p.cy / 2, y1 = p.Y + p.cy / 2;
        bool libera = p.cx > 2 * Margine && p.cy > 2 * Margine;
        // The footprint's outline, walked in steps of an eighth of its
        // shorter side: inside the panel and clear of its lines.
        const double passo = std::min(p.cx, p.cy) / 8;
        auto lontano = [&](double x, double y) {
            if (!DentroPoligono(contorno, x, y) || DistanzaDaPolilinea(contorno, true, x, y) <= Margine)
                return false;
            for (const auto& l : linee)
                if (DistanzaDaPolilinea(l, false, x, y) <= Margine)
                    return false;
            return true;
        };
        for (int lato = 0; lato < 4 && libera; ++lato) {
            const double ax = lato == 1 ? x1 : x0, ay = lato == 2 ? y1 : y0;
            const double bx = lato == 3 ? x0 : x1, by = lato == 0 ? y0 : y1;
            const double L = std::hypot(bx - ax, by - ay);
            const int n = std::max(1, static_cast<int>(std::ceil(L / passo)));
            for (int i = 0; i <= n && libera; ++i)
                libera = lontano(ax + (bx - ax) * i / n, ay + (by - ay) * i / n);
        }
        // No vertex of the outline or of a line inside the footprint.
        auto dentro = [&](const vantor::TPointS& q) {
            return q.X > x0 - Margine && q.X < x1 + Margine && q.Y > y0 - Margine && q.Y < y1 + Margine;
        };
        for (const auto& q : contorno)
            libera = libera && !dentro(q);
        for (const auto& l : linee)
            for (const auto& q : l)
                libera = libera && !dentro(q);
        for (const auto& z : zone)
            libera = libera && (std::fabs(z.X - p.X) > (z.Lx + p.cx) / 2 + Margine ||
                                std::fabs(z.Y - p.Y) > (z.Ly + p.cy) / 2 + Margine);
        if (libera)
            zone.push_back({p.X, p.Y, p.cx, p.cy, std::min(d, std::min(p.cx, p.cy) / 3)});
    }
    return zone;
}

namespace {

// The plane in which a panel is meshed: the plane through the solver nodes
// of its vertices (the columns' heads, the beams' ends it rests on), so that
// it shares them whatever its drop below the storey (AbbassamentoZ, which
// does not move the mesh) and whether its vertices are level or raised
// along a slope. Level vertices (within 1 cm) give a horizontal plane at
// their mean height; vertices without a solver node the storey's level
// `livelloPiano`. False when the vertices do not lie within 1 cm of one
// plane (least squares): such a panel cannot be meshed flat without
// leaving some of them. Meshed at the storey's level less its drop, a
// dropped or sloping panel met no node of the frame (or only some) and
// floated free of it, its loads reaching no support.
bool PianoPannello(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, const std::vector<int>& vertici,
                   double livelloPiano, TPianoPannello& pp)
{
    pp = {0, 0, livelloPiano};
    std::vector<P3> v;
    for (const int f : vertici) {
        if (f < 1 || f > m.GestioneNodi.numElementi(piano))
            return true;
        nubrel::TTipoIndiceSef t;
        const int k = m.GestioneNodi.getIndiceSEF(piano, f, t);
        if (t != nubrel::TTipoIndiceSef::Nodo || k < 1 || k > sef.NumNodi)
            return true;
        const auto& n = sef.Nodi[static_cast<std::size_t>(k)];
        v.push_back({n.X, n.Y, n.Z});
    }
    if (v.empty())
        return true;
    double zmin = v[0].z, zmax = v[0].z;
    for (const auto& q : v) {
        zmin = std::min(zmin, q.z);
        zmax = std::max(zmax, q.z);
    }
    if (zmax - zmin <= 1.0) {
        pp = {0, 0, 0.5 * (zmin + zmax)};
        return true;
    }
    // Least squares about the centroid: [Sxx Sxy; Sxy Syy] (a, b) = (Sxz, Syz).
    double xm = 0, ym = 0, zm = 0;
    for (const auto& q : v) {
        xm += q.x;
        ym += q.y;
        zm += q.z;
    }
    const double n = static_cast<double>(v.size());
    xm /= n, ym /= n, zm /= n;
    double sxx = 0, sxy = 0, syy = 0, sxz = 0, syz = 0;
    for (const auto& q : v) {
        const double dx = q.x - xm, dy = q.y - ym, dz = q.z - zm;
        sxx += dx * dx, sxy += dx * dy, syy += dy * dy, sxz += dx * dz, syz += dy * dz;
    }
    const double det = sxx * syy - sxy * sxy;
    if (!(std::fabs(det) > 1e-9 * std::max(1.0, sxx * syy)))
        return false;
    pp.a = (sxz * syy - syz * sxy) / det;
    pp.b = (syz * sxx - sxz * sxy) / det;
    pp.c = zm - pp.a * xm - pp.b * ym;
    for (const auto& q : v)
        if (std::fabs(q.z - pp.z(q.x, q.y)) > 1.0)
            return false;
    return true;
}

// Rafts and plate panels (the second slab collection), then vaults.
void MeshPannelli(Contesto& c, double d, TVetPreparaDatiCalcoloErrori& errori)
{
    auto& m = c.m;
    auto& sef = c.sef;
    const TOpzioniMesh& o = c.o;
    for (int tipo = 1; tipo <= 2; ++tipo) {
        nubrel::TSolai& col = tipo == 1 ? m.SolaiPlatee : m.Volte;
        for (int s = 0; s <= nubrel::MaxPiani; ++s)
            for (int n = 1; n <= col.numElementi(s); ++n) {
                const auto sl = col.getMaglia(n, s);
                double t, E, nu, peso, alfa;
                vantor::Umesh::TMeshOutput mesh;
                vantor::TVetPoint3DS p3;
                const std::string nome = tipo == 1 ? "La platea" : "La volta";
                if (!ProprietaSezionePiastra(m, tipo, s, n, t, E, nu, peso, alfa)) {
                    AggiungiErroreSuffisso(TE_MeshNonRiuscita,
                                           nome + " non ha spessore o il suo materiale non ha modulo elastico: "
                                                  "assegnare spessore e materiale",
                                           errori, static_cast<float>(tipo + 1), static_cast<float>(n),
                                           static_cast<float>(s));
                    continue;
                }
                TPianoPannello pia;
                {
                    std::vector<int> vertici;
                    p3 = col.getPoligono3D(n, s, &vertici);
                    if (!PianoPannello(m, sef, s, vertici, p3.empty() ? 0.0 : p3.front().Z + sl.AbbassamentoZ, pia)) {
                        AggiungiErrore(tipo == 1 ? TE_PlateaNonSuPiano : TE_GeometriaVolta, errori, nullptr,
                                       static_cast<float>(n), static_cast<float>(s));
                        continue;
                    }
                }
                try {
                    vantor::TVetPointS p2;
                    for (const auto& q : p3)
                        p2.push_back({q.X, q.Y});
                    const std::function<P3(double, double)> piano = [pia](double x, double y) {
                        return P3{x, y, pia.z(x, y)};
                    };
                    std::vector<vantor::TVetPointS> linee2 = LineeInternePannello(m, sef, p2, pia);
                    for (auto& l : linee2)
                        l = InserisciPuntiSuLati(l, false, piano, c.puntiLinee);
                    const vantor::TVetPointS contorno = InserisciPuntiSuLati(p2, true, piano, c.puntiLinee);
                    const vantor::TVetPointS fissi = NodiPlintiSuPlatea(c.puntiLinee, p2, pia, linee2);
                    vantor::TVetPoligonoS linee;
                    for (const auto& l : linee2)
                        linee.push_back(Poligono(l));
                    // Every column standing on a raft or plate panel gets
                    // at least three elements across its footprint, and
                    // nodes along its faces, where the check reads the
                    // design moments.
                    std::vector<vantor::Gestionepolconfori::TZonaRaffinata> zone;
                    if (tipo == 1 && pia.orizzontale())
                        zone = ZoneImprontePilastri(ImprontePilastriSuPannello(m, sef, fissi, pia.c), p2, linee2, d);
                    mesh = MeshPoligonoPiastre(contorno, {}, linee, d, fissi, zone);
                } catch (const vantor::EMovra& x) {
                    AggiungiErroreSuffisso(TE_MeshNonRiuscita,
                                           std::string("Il generatore di mesh non riesce a suddividere il contorno (") +
                                               x.what() + "): controllarne i vertici o cambiare il passo della mesh",
                                           errori, static_cast<float>(tipo + 1), static_cast<float>(n),
                                           static_cast<float>(s));
                    continue;
                }
                const bool fond = tipo == 1 && (sl.PlateaFondazione != 0 || sl.SuTerreno != 0);
                // A sloping panel's axes: x along the slope over global x,
                // z its normal; a level one's the global axes.
                std::array<P3, 3> assi{P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}};
                if (!pia.orizzontale()) {
                    auto unita = [](const P3& u) {
                        const double l = std::sqrt(Scal(u, u));
                        return P3{u.x / l, u.y / l, u.z / l};
                    };
                    assi[0] = unita({1, 0, pia.a});
                    assi[2] = unita({-pia.a, -pia.b, 1});
                    assi[1] = Vett(assi[2], assi[0]);
                }
                const int g = CreaPiastraSef(c, static_cast<uint8_t>(tipo + 1), col.getIdGlobale(s, n), s, assi, t, E,
                                             nu, peso, alfa);
                auto& p = sef.Piastre[static_cast<std::size_t>(g)];
                if (sl.TipoMuraturaArmata > 0) {
                    const int lam = SezioneOrtotropaParete(m.TipiMuraturaArmata, m.EditorMateriali, sl.TipoMuraturaArmata,
                                                           c.viste, sl.Spessore, c.classi, sef);
                    if (lam > 0)
                        p.SezLamOrto = lam;
                }
                PesoProprioPiastra(g, o.posG, sef);
                // The panel's own loads (daN/m^2).
                const double perm = -(sl.G1 + sl.G2) / 1e4, var = -sl.Q / 1e4;
                const int pp = o.posG2 > 0 ? o.posG2 : o.posG;
                if (pp > 0)
                    vantor::At(p.CarichiGlobali, pp).Z += perm;
                if (o.posQ > 0)
                    vantor::At(p.CarichiGlobali, o.posQ).Z += var;
                AccumulaMassaPiastra(p.Masse[1], p.Inerzie[1], perm, t);
                AccumulaMassaPiastra(p.Masse[2], p.Inerzie[2], var, t);
                p.CoeffMasse[2] = m.DatiGenModello.getCoeffS(s, sl.DestUso != 0 ? sl.DestUso : m.DatiGenModello.getValDestUso(s).Categoria);
                CarichiDistribuiti(c, p, {}, {}, {}, sl.CarUtente);
                if (fond) {
                    p.Terreno = CercaOAggiungiTerreno(sef.Terreni, sef.NumTerreni, 2, 0.0, sl.Winkler);
                    p.CodiceElemento = 4;
                }
                std::vector<int32_t> nodi;
                GeneraElementiPiastra(c, g, s, mesh, [&](double x, double y) { return P3{x, y, pia.z(x, y)}; }, fond, nodi);
                col.setIndiceSEF(n, s, g);
            }
    }
}

} // namespace

bool AdattaVoltaSezione(corlin::TSefInput& sef, int gruppo, int primoNodo, const std::vector<vantor::TPoint3DD>& profilo,
                        double pesoRiempimento, double franco, int posG)
{
    if (profilo.size() < 2)
        return false;
    const auto& P0 = profilo.front();
    const auto& P1 = profilo.back();
    const double dx = P1.X - P0.X, dy = P1.Y - P0.Y, L2 = dx * dx + dy * dy;
    if (!(L2 > 0))
        return false;
    std::vector<double> dist;
    for (const auto& q : profilo)
        dist.push_back(std::hypot(q.X - P0.X, q.Y - P0.Y));
    double zMax = -3.4028235e38;
    for (int i = std::max(primoNodo, 1); i <= sef.NumNodi; ++i) {
        auto& n = vantor::At(sef.Nodi, i);
        const double u = ((n.X - P0.X) * dx + (n.Y - P0.Y) * dy) / L2;
        const double d = std::hypot(u * dx, u * dy) * (u < 0 ? -1 : 1);
        for (std::size_t k = 1; k < profilo.size(); ++k) {
            const double a = std::min(dist[k - 1], dist[k]), b = std::max(dist[k - 1], dist[k]);
            if (confrS(d, a, 1) < 0 || confrS(d, b, 1) > 0)
                continue;
            const double t = b - a > 0 ? (d - dist[k - 1]) / (dist[k] - dist[k - 1]) : 0.0;
            n.Z = profilo[k - 1].Z + t * (profilo[k].Z - profilo[k - 1].Z);
            zMax = std::max(zMax, n.Z);
            break;
        }
    }
    if (pesoRiempimento > 0 && posG > 0 && zMax > -1e38) {
        auto& p = vantor::At(sef.Piastre, gruppo);
        // The group keeps one mass per unit area: the fill's, averaged over
        // the plates by their areas, keeps its total mass.
        double qA = 0, A = 0;
        for (int e = 1; e <= p.NumElementi; ++e) {
            auto& el = vantor::At(p.Elementi, e);
            const int nv = el.NumVertici();
            std::array<P3, 4> X;
            double zm = 0;
            for (int k = 0; k < nv; ++k) {
                const auto& nd = vantor::At(sef.Nodi, el.Nodi[static_cast<std::size_t>(k)]);
                X[static_cast<std::size_t>(k)] = {nd.X, nd.Y, nd.Z};
                zm += nd.Z;
            }
            zm /= nv;
            const double q = -(zMax - zm + franco) * pesoRiempimento * 1e-6;
            vantor::At(el.CarichiGlobali, posG).Z += q;
            const P3 nrm = nv == 4 ? Vett(Meno(X[2], X[0]), Meno(X[3], X[1])) : Vett(Meno(X[1], X[0]), Meno(X[2], X[0]));
            const double a = std::sqrt(Scal(nrm, nrm)) / 2;
            qA += q * a;
            A += a;
        }
        if (A > 0)
            AccumulaMassaPiastra(p.Masse[0], p.Inerzie[0], qA / A, p.Spessore);
    }
    return true;
}

namespace {

// One end of a truss girder (estremo 0 start, 1 end) tied to the column it
// rests on.
void NodoTravaturaSuPilastro(const nubrel::TInputMovra& m, corlin::TSefInput& sef, int s, int t, int estremo,
                             TVetInfoSostNodi& sostituzioni, std::vector<vantor::TPoint3DD>& puntiDivisione,
                             TVetPreparaDatiCalcoloErrori& errori)
{
    auto indice = [&](int piano, int nodo) {
        nubrel::TTipoIndiceSef tipo;
        const int k = m.GestioneNodi.getIndiceSEF(piano, nodo, tipo);
        return tipo == nubrel::TTipoIndiceSef::Nodo && k >= 1 && k <= sef.NumNodi ? k : 0;
    };
    auto pos = [&](int k) {
        const auto& n = vantor::At(sef.Nodi, k);
        return P3{n.X, n.Y, n.Z};
    };
    const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(s, t);
    const nubrel::TTRV_Dati& trv = m.GestioneAste.Elem(s, t).Travatura.front();
    const int pE = estremo == 0 ? a.Piano1 : a.Piano2, nE = estremo == 0 ? a.Filo1 : a.Filo2;
    const int attacco = estremo == 0 ? trv.Appoggio1 : trv.Appoggio2;
    const int kE = indice(pE, nE);
    if (kE == 0 || attacco < 0 || attacco >= static_cast<int>(trv.Nodi.size()))
        return;
    const P3 E = pos(kE);
    const auto& pa = trv.Nodi[static_cast<std::size_t>(attacco)];
    for (const auto& pn : m.getAsteNodo(pE, nE)) {
        const nubrel::TAstaMovra col = m.GestioneAste.getAsta1(pn.Piano, pn.Num);
        if (nubrel::AstaOrizzontale(col.TipoAsta))
            continue;
        const bool inizio = col.Piano1 == pE && col.Filo1 == nE, fine = col.Piano2 == pE && col.Filo2 == nE;
        if (inizio == fine)
            continue;
        const int kB = inizio ? indice(col.Piano2, col.Filo2) : indice(col.Piano1, col.Filo1);
        if (kB == 0 || !(pos(kB).z < E.z))
            continue;
        // The column's nodes from the top down: its ends and the
        // nodes already on it.
        const P3 B = pos(kB), AB = Meno(B, E);
        const double L2 = Scal(AB, AB);
        std::vector<std::pair<double, int32_t>> catena{{0.0, kE}, {1.0, kB}};
        for (int i = 1; i <= sef.NumNodi; ++i) {
            if (i == kE || i == kB)
                continue;
            const double u = Scal(Meno(pos(i), E), AB) / L2;
            if (u > 0 && u < 1 && Dist({E.x + u * AB.x, E.y + u * AB.y, E.z + u * AB.z}, pos(i)) < TolLinea)
                catena.emplace_back(u, i);
        }
        std::sort(catena.begin(), catena.end());
        for (std::size_t p = 0; p < trv.Nodi.size(); ++p) {
            const auto& q = trv.Nodi[p];
            if (static_cast<int>(p) == attacco || confrS(q.X, pa.X, 1) != 0 || confrS(q.Y, pa.Y, 1) >= 0)
                continue;
            int kM = 0;
            for (int k = 1; k <= m.GestioneNodi.numElementi(s) && kM == 0; ++k) {
                const auto nd = m.GestioneNodi.getNodo(s, k);
                if (nd.AstaRif == t && nd.Aggancio == static_cast<int32_t>(p) + 1)
                    kM = indice(s, k);
            }
            if (kM == 0)
                continue;
            const double h = E.z - Dist(E, pos(kM));
            std::size_t j = 0;
            while (j + 1 < catena.size() &&
                   !(confrS(pos(catena[j].second).z, h, 1) >= 0 && confrS(pos(catena[j + 1].second).z, h, 1) <= 0))
                ++j;
            if (j + 1 >= catena.size()) {
                AggiungiErrore(TE_TrRetAltezzaPil, errori, nullptr,
                               static_cast<float>(m.GestioneAste.getIdGlobale(s, t)), static_cast<float>(estremo));
                continue;
            }
            const P3 A1 = pos(catena[j].second), B1 = pos(catena[j + 1].second);
            const double dz = A1.z - B1.z;
            const double u = dz > 0 ? (A1.z - h) / dz : 0.0;
            const P3 X{A1.x + u * (B1.x - A1.x), A1.y + u * (B1.y - A1.y), h};
            int32_t kC = 0;
            for (const auto& [v, k] : catena)
                if (kC == 0 && Dist(pos(k), X) < TolLinea)
                    kC = k;
            if (kC == 0) {
                const auto& base = vantor::At(sef.Nodi, catena[j].second);
                kC = AggiungiNodoSef({static_cast<float>(X.x), static_cast<float>(X.y), static_cast<float>(X.z)},
                                     base.Piano, sef, 0, base.PianoReale, base.BloccoCoeff);
                auto& nc = vantor::At(sef.Nodi, kC);
                nc.X = X.x;
                nc.Y = X.y;
                nc.Z = X.z;
                catena.emplace_back(Scal(Meno(X, E), AB) / L2, kC);
                std::sort(catena.begin(), catena.end());
                puntiDivisione.push_back({X.x, X.y, X.z});
            }
            if (kC != kM)
                AggiungiSostituzioneNodo(kM, kC, sostituzioni);
        }
    }
}

} // namespace

void NodiTravatureSuPilastri(const nubrel::TInputMovra& m, corlin::TSefInput& sef, TVetInfoSostNodi& sostituzioni,
                             std::vector<vantor::TPoint3DD>& puntiDivisione, TVetPreparaDatiCalcoloErrori& errori)
{
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int t = 1; t <= m.GestioneAste.numElementi(s); ++t)
            if (m.GestioneAste.eTravatura(s, t))
                for (int estremo = 0; estremo < 2; ++estremo)
                    NodoTravaturaSuPilastro(m, sef, s, t, estremo, sostituzioni, puntiDivisione, errori);
}

std::vector<std::vector<double>> AltezzeTestaMuri(const nubrel::TInputMovra& m)
{
    std::vector<std::vector<double>> a(static_cast<std::size_t>(nubrel::MaxPiani) + 1);
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        a[static_cast<std::size_t>(s)].assign(static_cast<std::size_t>(m.Muri.numElementi(s)) + 1, 0.0);
    if (m.DatiGenModello.StrutturaDatiGenerali.Opzioni.TaglioPareti == 0)
        return a;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto w = m.Muri.getMuro(n, s);
            double h = 0;
            if (const int t = m.Travi.getNumTraveFF(w.Filo1, w.Filo2, s); t > 0)
                if (const vantor2::TSezione* sez = Sezione(m, m.Travi.getTrave(t, s).Sezione)) {
                    double b = 0, hs = 0;
                    LarghezzaAltezza(*sez, b, hs);
                    h = std::max(h, hs);
                }
            for (const int lato : {0, 1})
                if (const int p = m.SolaiPlatee.getNumMagliaFF(w.Filo1, w.Filo2, s, lato); p > 0)
                    h = std::max<double>(h, m.SolaiPlatee.getSpessore(p, s));
            a[static_cast<std::size_t>(s)][static_cast<std::size_t>(n)] = h;
        }
    return a;
}

int GeneraMeshModello(nubrel::TInputMovra& m, corlin::TSefInput& sef, corlin::TPlot3DDatiGr& plot,
                      corlin::TNodiEstremiMuro& bordo, TVetPreparaDatiCalcoloErrori& errori, const TOpzioniMesh& o)
{
    Contesto c{m, sef, plot, o, TVetInfoPiastraOriginale(1), std::vector<int32_t>(11, 0), {}, AltezzeTestaMuri(m)};
    if (o.sostituzioni && o.puntiDivisione)
        NodiTravatureSuPilastri(m, sef, *o.sostituzioni, *o.puntiDivisione, errori);
    c.puntiLinee = NodiLineeSovrapposte(m, sef);
    const auto& opz = m.DatiGenModello.StrutturaDatiGenerali.Opzioni;
    // One step for walls and rafts: their shared lines divide alike.
    const double d = std::min(Passo(opz.PassoMeshPareti), Passo(opz.PassoMeshPlatee));
    const int prima = sef.NumPiastre;
    bordo.clear();

    MeshMuri(c, d, bordo, errori);
    MeshPannelli(c, d, errori);
    bordo.resize(static_cast<std::size_t>(sef.NumPiastre) + 1);
    return sef.NumPiastre - prima;
}

void MarcaNodiPiastre(const corlin::TSefInput& sef, std::vector<bool>& usati)
{
    for (int g = 1; g <= sef.NumPiastre; ++g) {
        const auto& p = vantor::At(sef.Piastre, g);
        for (int e = 1; e <= p.NumElementi; ++e) {
            const auto& el = vantor::At(p.Elementi, e);
            for (int k = 0; k < el.NumVertici(); ++k)
                vantor::At(usati, el.Nodi[static_cast<std::size_t>(k)]) = true;
        }
        for (std::size_t l = 1; l < p.CarLati.size(); ++l) {
            vantor::At(usati, p.CarLati[l].NodoA) = true;
            vantor::At(usati, p.CarLati[l].NodoB) = true;
        }
    }
}

void RinumeraNodiPiastre(corlin::TSefInput& sef, const std::vector<int32_t>& mappa, corlin::TNodiEstremiMuro* bordo)
{
    for (int g = 1; g <= sef.NumPiastre; ++g) {
        auto& p = vantor::At(sef.Piastre, g);
        for (int e = 1; e <= p.NumElementi; ++e) {
            auto& el = vantor::At(p.Elementi, e);
            for (int k = 0; k < el.NumVertici(); ++k)
                el.Nodi[static_cast<std::size_t>(k)] = vantor::At(mappa, el.Nodi[static_cast<std::size_t>(k)]);
        }
        for (std::size_t l = 1; l < p.CarLati.size(); ++l) {
            p.CarLati[l].NodoA = vantor::At(mappa, p.CarLati[l].NodoA);
            p.CarLati[l].NodoB = vantor::At(mappa, p.CarLati[l].NodoB);
        }
    }
    if (bordo)
        for (auto& b : *bordo) {
            for (auto& n : b.NodiSopra)
                n = vantor::At(mappa, n);
            for (auto& n : b.NodiSotto)
                n = vantor::At(mappa, n);
        }
}

bool ValidaElementoPiastra(const corlin::TSefInput& sef, int gruppo, int elemento)
{
    if (gruppo < 1 || gruppo > sef.NumPiastre)
        return false;
    const auto& p = sef.Piastre[static_cast<std::size_t>(gruppo)];
    if (elemento < 1 || elemento > p.NumElementi || elemento >= static_cast<int>(p.Elementi.size()))
        return false;
    const auto& el = p.Elementi[static_cast<std::size_t>(elemento)];
    if (el.Tipo != 3 && el.Tipo != 4)
        return false;
    const int n = el.NumVertici();
    P3 X[4];
    for (int k = 0; k < n; ++k) {
        const int id = el.Nodi[static_cast<std::size_t>(k)];
        if (id < 1 || id > sef.NumNodi)
            return false;
        for (int j = 0; j < k; ++j)
            if (el.Nodi[static_cast<std::size_t>(j)] == id)
                return false;
        const auto& nd = sef.Nodi[static_cast<std::size_t>(id)];
        X[k] = {nd.X, nd.Y, nd.Z};
    }
    const P3 nrm = n == 4 ? Vett(Meno(X[2], X[0]), Meno(X[3], X[1])) : Vett(Meno(X[1], X[0]), Meno(X[2], X[0]));
    const double a = std::sqrt(Scal(nrm, nrm));
    double lmax = 0;
    for (int k = 0; k < n; ++k) {
        const P3 s = Meno(X[(k + 1) % n], X[k]);
        lmax = std::max(lmax, Scal(s, s));
    }
    if (!(a > 1e-8 * lmax))
        return false;
    // Convex corners: every corner turns the same way as the element.
    for (int k = 0; k < n; ++k) {
        const P3 c = Vett(Meno(X[(k + 1) % n], X[k]), Meno(X[(k + 2) % n], X[(k + 1) % n]));
        if (Scal(c, nrm) <= 1e-8 * lmax * a)
            return false;
    }
    return true;
}

int EliminaElementiPiastraDegeneri(corlin::TSefInput& sef)
{
    int tolti = 0;
    for (int g = 1; g <= sef.NumPiastre; ++g) {
        auto& p = vantor::At(sef.Piastre, g);
        corlin::TVetElemPiastra tenuti(1);
        for (int e = 1; e <= p.NumElementi; ++e) {
            corlin::TElemPiastra el = vantor::At(p.Elementi, e);
            // Drop repeated nodes, keeping the order.
            std::vector<int32_t> v;
            for (int k = 0; k < el.NumVertici(); ++k) {
                const int32_t id = el.Nodi[static_cast<std::size_t>(k)];
                if (std::find(v.begin(), v.end(), id) == v.end())
                    v.push_back(id);
            }
            if (v.size() < 3) {
                ++tolti;
                continue;
            }
            if (static_cast<int>(v.size()) < el.NumVertici()) {
                el.Tipo = 3;
                el.Nodi = {v[0], v[1], v[2], 0};
                el.FattoriLati.assign(3 * 6 + 1, 1.0);
            }
            tenuti.push_back(std::move(el));
            const int nuovo = static_cast<int>(tenuti.size()) - 1;
            std::swap(p.Elementi, tenuti);
            const int32_t vecchio = p.NumElementi;
            p.NumElementi = nuovo;
            const bool ok = ValidaElementoPiastra(sef, g, nuovo);
            p.NumElementi = vecchio;
            std::swap(p.Elementi, tenuti);
            if (!ok) {
                tenuti.pop_back();
                ++tolti;
            }
        }
        p.Elementi = std::move(tenuti);
        p.NumElementi = static_cast<int32_t>(p.Elementi.size()) - 1;
    }
    return tolti;
}

std::vector<int32_t> PezziPerAstaModello(const corlin::TSefInput& sef)
{
    std::vector<int32_t> r(1, 0);
    for (int k = 1; k <= sef.NumAste; ++k) {
        const int32_t g = std::max<int32_t>(vantor::At(sef.Aste, k).AstaModello, 0);
        if (static_cast<std::size_t>(g) >= r.size())
            r.resize(static_cast<std::size_t>(g) + 1, 0);
        ++r[static_cast<std::size_t>(g)];
    }
    return r;
}

int ControllaAstePREMTagliate(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                              const std::vector<int32_t>& pezziPrima, TVetPreparaDatiCalcoloErrori& errori,
                              TFrameVis3D* vista)
{
    const std::vector<int32_t> dopo = PezziPerAstaModello(sef);
    int n = 0;
    for (std::size_t g = 1; g < dopo.size(); ++g) {
        const int32_t prima = g < pezziPrima.size() ? pezziPrima[g] : 0;
        if (dopo[g] <= prima || static_cast<int>(g) > m.GestioneAste.getNumElemsGlob())
            continue;
        const auto pn = m.GestioneAste.getPianoNum(static_cast<int>(g));
        if (!m.GestioneAste.ePREM(pn.Piano, pn.Num))
            continue;
        AggiungiErrore(TE_GeometriaPREMNonValida, errori, vista, static_cast<float>(g), 0, 0, TipoElemVis3DAsta,
                       static_cast<int32_t>(g));
        ++n;
    }
    return n;
}

int SuddividiLinee(corlin::TSefInput& sef, corlin::TPlot3DDatiGr& plot, std::vector<double>& pesoProprio,
                   const std::vector<vantor::TPoint3DD>& punti)
{
    // Plate nodes in a 50 cm grid.
    std::vector<bool> diPiastra(static_cast<std::size_t>(sef.NumNodi) + 1, false);
    MarcaNodiPiastre(sef, diPiastra);
    for (const auto& q : punti)
        for (int i = 1; i <= sef.NumNodi; ++i) {
            const auto& n = sef.Nodi[static_cast<std::size_t>(i)];
            if (Dist({n.X, n.Y, n.Z}, {q.X, q.Y, q.Z}) < 0.5)
                diPiastra[static_cast<std::size_t>(i)] = true;
        }
    constexpr double lato = 50.0;
    auto cella = [](double v) { return static_cast<int64_t>(std::floor(v / lato)); };
    auto chiave = [](int64_t a, int64_t b, int64_t c) { return ((a & 0x1FFFFF) << 42) | ((b & 0x1FFFFF) << 21) | (c & 0x1FFFFF); };
    std::unordered_map<int64_t, std::vector<int32_t>> celle;
    for (int i = 1; i <= sef.NumNodi; ++i)
        if (diPiastra[static_cast<std::size_t>(i)]) {
            const auto& n = sef.Nodi[static_cast<std::size_t>(i)];
            celle[chiave(cella(n.X), cella(n.Y), cella(n.Z))].push_back(i);
        }
    if (celle.empty())
        return 0;
    const int prima = sef.NumAste;
    for (int k = 1; k <= prima; ++k) {
        const corlin::TSefAsta a = sef.Aste[static_cast<std::size_t>(k)];
        if (a.Tipo == 3 || a.Tipo == 4 || a.Truss)
            continue;
        const auto& A = vantor::At(sef.Nodi, a.NodoI);
        const auto& B = vantor::At(sef.Nodi, a.NodoJ);
        const double dx = B.X - A.X, dy = B.Y - A.Y, dz = B.Z - A.Z, L = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!(L > 1.0))
            continue;
        // Plate nodes on the segment, strictly inside it, by abscissa.
        std::vector<std::pair<double, int32_t>> sopra;
        const int64_t x0 = cella(std::min(A.X, B.X)) - 1, x1 = cella(std::max(A.X, B.X)) + 1;
        const int64_t y0 = cella(std::min(A.Y, B.Y)) - 1, y1 = cella(std::max(A.Y, B.Y)) + 1;
        const int64_t z0 = cella(std::min(A.Z, B.Z)) - 1, z1 = cella(std::max(A.Z, B.Z)) + 1;
        if ((x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1) > 4000000)
            continue;
        for (int64_t ix = x0; ix <= x1; ++ix)
            for (int64_t iy = y0; iy <= y1; ++iy)
                for (int64_t iz = z0; iz <= z1; ++iz) {
                    const auto it = celle.find(chiave(ix, iy, iz));
                    if (it == celle.end())
                        continue;
                    for (int32_t n : it->second) {
                        if (n == a.NodoI || n == a.NodoJ)
                            continue;
                        const auto& P = sef.Nodi[static_cast<std::size_t>(n)];
                        const double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy + (P.Z - A.Z) * dz) / (L * L);
                        if (t * L < 0.5 || (1 - t) * L < 0.5)
                            continue;
                        const double ex = A.X + t * dx - P.X, ey = A.Y + t * dy - P.Y, ez = A.Z + t * dz - P.Z;
                        if (std::sqrt(ex * ex + ey * ey + ez * ez) < 0.5)
                            sopra.emplace_back(t, n);
                    }
                }
        // Nodes within a rigid end (and within the 3 cm of deformable length
        // that a piece keeps at least beyond it) belong to the joint: the
        // member is cut at the others. Left whole, it met the plate at its
        // ends only (a column along a wall's edge under a beam as deep as the
        // wall's mesh step).
        sopra.erase(std::remove_if(sopra.begin(), sopra.end(),
                                   [&](const std::pair<double, int32_t>& q) {
                                       return q.first * L <= a.ZonaRigidaIni + TrattoDeformabileMinimo ||
                                              (1 - q.first) * L <= a.ZonaRigidaFin + TrattoDeformabileMinimo;
                                   }),
                    sopra.end());
        if (sopra.empty())
            continue;
        std::sort(sopra.begin(), sopra.end());
        std::vector<double> t = {0.0};
        std::vector<int32_t> nodi = {a.NodoI};
        for (const auto& [u, n] : sopra) {
            t.push_back(u);
            nodi.push_back(n);
        }
        t.push_back(1.0);
        nodi.push_back(a.NodoJ);
        const double rigido = a.VincIntFattori ? 1.0 : corlin::VincInternoMax;
        auto interpola = [](const corlin::TSefCarico& q, double u0, double u1) {
            corlin::TSefCarico r = q;
            auto lin = [](double i, double f, double u) { return i + (f - i) * u; };
            r.Xi = lin(q.Xi, q.Xf, u0), r.Xf = lin(q.Xi, q.Xf, u1);
            r.Yi = lin(q.Yi, q.Yf, u0), r.Yf = lin(q.Yi, q.Yf, u1);
            r.Zi = lin(q.Zi, q.Zf, u0), r.Zf = lin(q.Zi, q.Zf, u1);
            r.Ti = lin(q.Ti, q.Tf, u0), r.Tf = lin(q.Ti, q.Tf, u1);
            return r;
        };
        const double peso = k < static_cast<int>(pesoProprio.size()) ? pesoProprio[static_cast<std::size_t>(k)] : 0.0;
        const corlin::TPlot3DDatiAsta pl = k < static_cast<int>(plot.Aste.size()) ? plot.Aste[static_cast<std::size_t>(k)]
                                                                                   : corlin::TPlot3DDatiAsta{};
        for (std::size_t j = 0; j + 1 < nodi.size(); ++j) {
            corlin::TSefAsta p = a;
            p.NodoI = nodi[j];
            p.NodoJ = nodi[j + 1];
            for (auto& q : p.CarichiGlobali)
                q = interpola(q, t[j], t[j + 1]);
            for (auto& q : p.CarichiLocali)
                q = interpola(q, t[j], t[j + 1]);
            if (j > 0) {
                for (int c = 0; c < 6; ++c)
                    p.VincInt.Ini(c) = rigido;
                p.ZonaRigidaIni = 0;
                for (int e = 0; e < 2; ++e)
                    for (auto& v : p.CarichiEstremi[static_cast<std::size_t>(e)])
                        v = {};
            }
            if (j + 2 < nodi.size()) {
                for (int c = 0; c < 6; ++c)
                    p.VincInt.Fin(c) = rigido;
                p.ZonaRigidaFin = 0;
                for (int e = 2; e < 4; ++e)
                    for (auto& v : p.CarichiEstremi[static_cast<std::size_t>(e)])
                        v = {};
            }
            if (j == 0) {
                sef.Aste[static_cast<std::size_t>(k)] = std::move(p);
                continue;
            }
            sef.Aste.resize(static_cast<std::size_t>(sef.NumAste) + 1);
            sef.Aste.push_back(std::move(p));
            sef.NumAste = static_cast<int32_t>(sef.Aste.size()) - 1;
            plot.Aste.resize(static_cast<std::size_t>(sef.NumAste));
            plot.Aste.push_back(pl);
            pesoProprio.resize(static_cast<std::size_t>(sef.NumAste) + 1, 0.0);
            pesoProprio[static_cast<std::size_t>(sef.NumAste)] = peso;
        }
    }
    return sef.NumAste - prima;
}

} // namespace femprep
