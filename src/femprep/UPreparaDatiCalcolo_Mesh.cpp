// The mesh of the model's plates: the mesh of a polygon into plates and the
// plate groups made from it (nodes, self-weight, distributed loads), the
// plates' section constants, truss girders tied to their columns, the
// model's mesh that meshes the walls (UPreparaDatiCalcolo_MeshMuri) and the
// rafts, plate panels and vaults (UPreparaDatiCalcolo_MeshPannelli), and
// the plate nodes' bookkeeping and the members cut at them in the clean-up.
#include "femprep/UPreparaDatiCalcolo_Mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "femprep/UPreparaDatiCalcolo_MeshInterno.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Gestionepolconfori.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor::Matematica::confrS;

namespace meshint {

// Adds the mass of one area load to running sums, so a caller can stack several loads on one
// group. Loads are negative when they point down, and only those give mass: an upward, zero or NaN
// load fails the test and leaves both sums as they were. Mass is load over nubrel::grav, and the
// inertia term scales that mass with the cube of the thickness passed in.
void AccumulaMassaPiastra(double& massa, double& inerzia, double carico, double spessore)
{
    if (!(carico < 0))
        return;
    const double m = std::fabs(carico) / nubrel::grav;
    massa += m;
    inerzia += m * spessore * spessore * spessore / 12;
}

namespace {

// Count of the divisions of a closed polygon's sides at step d.
long Divisioni(const vantor::TVetPointS& p, double d)
{
    // Each side counts its length over d rounded up, and at least one. At step 100 a side of 250
    // gives 3. The 1e-6 taken off keeps rounding noise from turning 300.00001 / 100 into 4. The
    // same formula is used for the stretches in DivisioniRispettate, so the two must change
    // together. The step d must be greater than zero.
    long n = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        n += std::max(1L, static_cast<long>(std::ceil(std::hypot(b.X - a.X, b.Y - a.Y) / d - 1e-6)));
    }
    return n;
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
    // `condiviso` marks segments that a neighbour mesh also divides. Hole sides are stored with
    // false: they still cut the other segments where they touch them, but their own divisions are
    // not checked.
    struct S2 {
        double ax, ay, bx, by;
        bool condiviso;
    };
    std::vector<S2> seg;
    // A closed ring of n points gives n segments, the last one back to the first point; an open
    // line gives n - 1, and so none for a single point.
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
        // A segment of 0.04 cm or less has no interior left once the tolerance is taken off both
        // ends, so there is nothing to count on it.
        if (!(L > 2 * tol))
            continue;
        // Parameter of a point on the segment's interior, or -1.
        auto su = [&](double x, double y) {
            // t is the projection of the point as a fraction of the segment. Points within 0.02 cm
            // of either end count as the end itself, and the cross product over L gives the
            // distance from the line for the rest. A point of interest therefore has t greater
            // than zero, which is what the callers test.
            const double t = ((x - s.ax) * dx + (y - s.ay) * dy) / (L * L);
            if (t * L <= tol || (1 - t) * L <= tol)
                return -1.0;
            return std::fabs((x - s.ax) * dy - (y - s.ay) * dx) / L < tol ? t : -1.0;
        };
        // The cuts start with the two ends and then collect ends of other segments lying on this
        // one and crossings. The segment compared with itself adds nothing: its ends are excluded
        // by `su` and its `den` is zero, which the parallel test skips.
        std::vector<double> tagli{0.0, 1.0};
        for (const auto& o : seg) {
            for (const auto& [x, y] : {std::pair{o.ax, o.ay}, std::pair{o.bx, o.by}})
                if (const double t = su(x, y); t > 0)
                    tagli.push_back(t);
            // A proper crossing.
            const double ex = o.bx - o.ax, ey = o.by - o.ay, den = dx * ey - dy * ex;
            // `den` is the product of the two lengths and the sine of the angle between them, so
            // this skips pairs that are parallel within 1e-9 whatever their lengths. Overlapping
            // collinear segments are already covered by their ends above.
            if (std::fabs(den) < 1e-9 * L * std::hypot(ex, ey))
                continue;
            const double t = ((o.ax - s.ax) * ey - (o.ay - s.ay) * ex) / den;
            const double u = ((o.ax - s.ax) * dy - (o.ay - s.ay) * dx) / den;
            // t must fall inside this segment by more than the tolerance, while u only has to be
            // strictly inside the other one. Where the other segment merely ends on this one, the
            // point was already added by `su`, and a double entry is merged in the loop below.
            if (t * L > tol && (1 - t) * L > tol && u > 1e-9 && u < 1 - 1e-9)
                tagli.push_back(t);
        }
        std::sort(tagli.begin(), tagli.end());
        // Starts at -1 because a line cut into n parts has n - 1 interior points. With L = 500, d
        // = 100 and one cut at the middle, the two stretches of 250 give 3 parts each, so 3 + 3 -
        // 1 = 5 points are expected.
        long attesi = -1;
        double prec = -1;
        for (double t : tagli) {
            // Cuts closer than the tolerance are one point, and the first is kept. Without the
            // merge each double would add a division of its own, as a stretch counts at least one,
            // and the allowance would be too generous.
            if (prec >= 0 && (t - prec) * L <= tol)
                continue;
            if (prec >= 0)
                attesi += std::max(1L, static_cast<long>(std::ceil((t - prec) * L / d - 1e-6)));
            prec = t;
        }
        // Counts the mesh points lying on the interior of the segment. Just a surplus rejects the
        // mesh; a count equal to or below the expected one passes.
        long presenti = 0;
        for (const auto& q : mesh.Punti)
            presenti += su(q.X, q.Y) > 0;
        if (presenti > attesi)
            return false;
    }
    return true;
}

} // namespace

// Quadrilaterals alone where the parity allows them without a division the
// neighbour meshes would not share; else quadrilaterals with the few
// triangles the outline needs, the triangle being far stiffer than the
// quadrilateral on thin plates; triangles alone when neither is found.
vantor::Umesh::TMeshOutput MeshPoligonoPiastre(const vantor::TVetPointS& contorno, const vantor::TMatPointS& fori,
                                  const vantor::TVetPoligonoS& linee, double d, const vantor::TVetPointS& fissi,
                                  const std::vector<vantor::Gestionepolconfori::TZonaRaffinata>& zone)
{
    vantor::TPointArrayS P;
    for (std::size_t i = 0; i < contorno.size(); ++i)
        P[static_cast<int>(i)] = contorno[i];
    vantor::TVetPoligonoS vf;
    // Divisions of the outline and of the holes are summed because both bound the meshed region.
    // Inner lines are left out: their edges have elements on both sides and do not affect the
    // parity.
    long div = Divisioni(contorno, d);
    for (const auto& f : fori) {
        vf.push_back(Poligono(f));
        div += Divisioni(f, d);
    }
    const double maxEl = 2e6;
    // In a mesh of quadrilaterals alone, four times their number equals twice the inner edges plus
    // the boundary edges, so the boundary count must be even. An odd total, such as 7, skips this
    // attempt and goes straight to the mixed mesh.
    if (div % 2 == 0) {
        try {
            auto mesh = vantor::Gestionepolconfori::meshPolConForiEx(static_cast<int>(contorno.size()), P, fissi, linee, vf, d,
                                                                     0, vantor::Gestionepolconfori::ModoPoligono, 1.0, 179.0,
                                                                     181.0, true, maxEl, false, zone);
            // A mesh with surplus points on a shared line is dropped, not repaired, and control
            // falls through to the mixed attempt as it does after a mesher error.
            if (DivisioniRispettate(mesh, contorno, fori, linee, d))
                return mesh;
        } catch (const vantor::Umesh::EMeshError&) {
        }
    }
    // Second attempt, with the flag after maxEl turned on to admit triangles among the
    // quadrilaterals. This result is returned without the check on divisions; a mesher error leads
    // on to the last attempt.
    try {
        return vantor::Gestionepolconfori::meshPolConForiEx(static_cast<int>(contorno.size()), P, fissi, linee, vf, d, 0,
                                                            vantor::Gestionepolconfori::ModoPoligono, 1.0, 179.0,
                                                            181.0, true, maxEl, true, zone);
    } catch (const vantor::Umesh::EMeshError&) {
    }
    // The last attempt is outside any try block, so an EMeshError raised here reaches the caller.
    // Callers must be ready for a polygon that cannot be meshed.
    return vantor::Gestionepolconfori::meshPolConForiEx(static_cast<int>(contorno.size()), P, fissi, linee, vf, d, 0,
                                                        vantor::Gestionepolconfori::ModoPoligono, 1.0, 179.0, 181.0,
                                                        false, maxEl, false, zone);
}

// The polyline (closed: the last vertex back to the first) with the points
// that lie inside its sides inserted as vertices, in order along each side.
// `f` carries a plane vertex to model coordinates; inserted vertices are
// placed on the plane side at the same fraction of its length. `escludi`:
// the wall whose own opening corners are not inserted.
vantor::TVetPointS InserisciPuntiSuLati(const vantor::TVetPointS& poly, bool chiusa,
                                         const std::function<P3(double, double)>& f, const TPuntiLinee& punti,
                                         int escludi)
{
    vantor::TVetPointS r;
    const std::size_t n = poly.size();
    // An open line has one side fewer than its vertices; the test on n avoids the unsigned wrap of
    // 0 - 1 for an empty line. The last vertex of an open line is still copied, but starts no
    // side.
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
        // Side lengths are measured in model coordinates, after `f`, not in the plane. A side no
        // longer than twice TolLinea has no room for a point that keeps clear of both ends.
        if (!(L2 > 4 * TolLinea * TolLinea))
            continue;
        const double L = std::sqrt(L2);
        // The box is a cheap filter before the exact distance test. It is widened by TolLinea on
        // each axis because a side parallel to an axis has a box of zero thickness, which would
        // discard points that are within tolerance of it.
        const P3 lo{std::min(A.x, B.x) - TolLinea, std::min(A.y, B.y) - TolLinea, std::min(A.z, B.z) - TolLinea};
        const P3 hi{std::max(A.x, B.x) + TolLinea, std::max(A.y, B.y) + TolLinea, std::max(A.z, B.z) + TolLinea};
        std::vector<double> t;
        for (const auto& q : punti) {
            if ((escludi != 0 && q.muro == escludi) || q.p.x < lo.x || q.p.x > hi.x || q.p.y < lo.y || q.p.y > hi.y ||
                q.p.z < lo.z || q.p.z > hi.z)
                continue;
            const double u = Scal(Meno(q.p, A), AB) / L2;
            // Points within TolLinea of an end are the vertex itself. Inserting them would create
            // a tiny side, which the mesher would then have to respect.
            if (u * L <= TolLinea || (1 - u) * L <= TolLinea)
                continue;
            if (Dist({A.x + u * AB.x, A.y + u * AB.y, A.z + u * AB.z}, q.p) < TolLinea)
                t.push_back(u);
        }
        std::sort(t.begin(), t.end());
        double ultimo = 0;
        for (double u : t) {
            // Points come sorted by fraction, so comparing with the last one kept is enough to
            // merge neighbours. On a side of 400, fractions 0.25, 0.25 and 0.5 insert two
            // vertices, at 100 and 200.
            if ((u - ultimo) * L <= TolLinea)
                continue;
            // The new vertex takes the fraction found in space and applies it in the plane. This
            // agrees with `f` only if `f` is linear along the side, a property that any mapping
            // passed here needs.
            r.push_back({static_cast<float>(a2.X + u * (b2.X - a2.X)), static_cast<float>(a2.Y + u * (b2.Y - a2.Y))});
            ultimo = u;
        }
    }
    // Uses the mesher's own exception type, so a caller that handles a failed mesh handles an
    // overloaded outline too.
    if (r.size() > 1000)
        throw vantor::Umesh::EMeshError("Troppi vertici sul contorno");
    return r;
}

// Distance of a plane point from a polyline (closed or open).
double DistanzaDaPolilinea(const vantor::TVetPointS& p, bool chiusa, double x, double y)
{
    // An empty line returns this huge value, so a test of the form "closer than" fails for it. A
    // side of zero length is handled as its first point through t = 0.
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
    // A single vertex on an open line has no side and would keep the starting value; its own
    // distance is used instead.
    if (n == 1)
        dmin = std::hypot(p[0].X - x, p[0].Y - y);
    return dmin;
}

// Whether a plane point lies inside a polygon (crossing count).
bool DentroPoligono(const vantor::TVetPointS& p, double x, double y)
{
    // Casts a ray towards growing x and flips the state at each side crossed. Comparing `Y > y` at
    // both ends makes a vertex at exactly height y count for one of two sides that pass through
    // it, and rules out horizontal sides, so the division never meets a zero height difference.
    // The ring is closed implicitly, from last vertex to first.
    bool dentro = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].Y > y) != (p[j].Y > y) &&
            x < (p[j].X - p[i].X) * (y - p[i].Y) / (static_cast<double>(p[j].Y) - p[i].Y) + p[i].X)
            dentro = !dentro;
    }
    return dentro;
}

// Self-weight of a plate group in the condition at `pos` and its mass group
// 1: layer by layer for a layered section (each layer its own inertia
// term), else unit weight times thickness.
void PesoProprioPiastra(int gruppo, int pos, corlin::TSefInput& sef)
{
    // Unit weights are positive and loads downward negative, hence the minus signs, which
    // AccumulaMassaPiastra also relies on. The group must already have its thickness, unit weight
    // and load lists set.
    auto& p = vantor::At(sef.Piastre, gruppo);
    double w = 0, massa = 0, inerzia = 0;
    if (p.SezLamOrto > 0) {
        for (const auto& l : vantor::At(sef.SezLamOrto, p.SezLamOrto)) {
            const double h = l.ZSup - l.ZInf;
            // Entry 6 of the layer's orthotropic material is used as its unit weight. Each layer
            // is accumulated with its own thickness h, so the total mass is that of the whole
            // section while the inertia terms are summed layer by layer.
            const double wl = -vantor::At(sef.MatOrto, l.Materiale)[6] * h;
            w += wl;
            AccumulaMassaPiastra(massa, inerzia, wl, h);
        }
    } else {
        w = -p.Peso * p.Spessore;
        AccumulaMassaPiastra(massa, inerzia, w, p.Spessore);
    }
    // With no condition at `pos` the weight is not applied as a load, but the masses below are
    // still set from it.
    if (pos > 0)
        vantor::At(p.CarichiGlobali, pos).Z += w;
    // These are assignments, not additions, whereas CarichiDistribuiti adds to the same entries.
    // Self-weight must therefore come first: run after the loads, it would wipe the permanent
    // masses already gathered.
    p.Masse[0] = massa;
    p.Inerzie[0] = inerzia;
}

// Appends a group to the solver input together with its entry for the plot, and returns its
// number. Groups are counted from 1 with slot 0 as filler. The group has no elements yet;
// GeneraElementiPiastra fills them. Appending may move the list, so references to earlier groups
// must not be kept across this call.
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
    // The seismic masses take the variable loads at their quasi-permanent
    // share, psi2 of the storey's use, as the members' loads and the loads
    // along the walls' edges do; a panel of its own use sets its own.
    p.CoeffMasse = {1, 1, c.m.DatiGenModello.getCoeffS(piano, 0)};
    // Brings the list to exactly slot 0 plus the groups counted so far before appending. With
    // NumPiastre = 0 it is sized to 1, the new group lands at index 1 and NumPiastre becomes 1.
    sef.Piastre.resize(static_cast<std::size_t>(sef.NumPiastre) + 1);
    sef.Piastre.push_back(std::move(p));
    sef.NumPiastre = static_cast<int32_t>(sef.Piastre.size()) - 1;
    corlin::TPlot3DDatiPiastra pp;
    pp.Piano = piano;
    // NumPiastre has already grown here, so sizing the plot list to it and appending puts the
    // entry at the same index as the group. Both lists are read with one number and must stay
    // aligned.
    c.plot.Piastre.resize(static_cast<std::size_t>(sef.NumPiastre));
    c.plot.Piastre.push_back(pp);
    return sef.NumPiastre;
}

// Distributed loads of the model (daN/m^2) on a group: permanent,
// non-structural, variable and user conditions, with their masses.
void CarichiDistribuiti(Contesto& c, corlin::TSefPiastra& p, const nubrel::TCarDist& G, const nubrel::TCarDist& G2,
                        const nubrel::TCarDist& Q, const vantor::TArrayChk<nubrel::TCarDist, 1, nubrel::MaxAzioniUtente>& U)
{
    // Adds one model load to the condition at `pos`; a position of zero or less means the
    // condition is absent and neither load nor mass is added. Dividing by 1e4 turns daN/m^2 into
    // daN/cm^2, so -300 becomes -0.03. Just the global vertical component makes mass, and a
    // gruppoMassa of -1 makes none.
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
    // Without a condition of its own the non-structural load joins the permanent one, but its mass
    // still goes to group 1. The mass groups thus stay 0 permanent, 1 non-structural and 2
    // variable, matching the order of CoeffMasse.
    applica(c.o.posG2 > 0 ? c.o.posG2 : c.o.posG, G2, 1);
    applica(c.o.posQ, Q, 2);
    const auto& tipi = c.m.DatiGenModello.StrutturaDatiGenerali.Azioni.Tipi;
    for (int i = 1; i <= c.o.numUtente && i <= nubrel::MaxAzioniUtente; ++i) {
        const int k = tipi[i];
        // User conditions sit one after another from posUtente, so action i = 3 goes to posUtente
        // + 2. The action's kind selects the mass group: 1 gives 0, 3 gives 1, 2 gives 2, and a
        // different kind loads the plate without adding mass.
        applica(c.o.posUtente + i - 1, U[i], k == 1 ? 0 : k == 3 ? 1 : k == 2 ? 2 : -1);
    }
}

// The elements of a mesh become the group's elements; the points become
// solver nodes at f(point).
void GeneraElementiPiastra(Contesto& c, int gruppo, int piano, const vantor::Umesh::TMeshOutput& mesh,
              const std::function<P3(double, double)>& f, bool fondazione, std::vector<int32_t>& nodi)
{
    // `nodi` returns the solver node of each mesh point, index for index, so the caller can find
    // the nodes along edges afterwards. The group must exist already, and its previous elements
    // are replaced.
    auto& sef = c.sef;
    nodi.assign(mesh.Punti.size(), 0);
    corlin::TBloccoCoeffPiano blocco;
    CoefficientiDestinazioneUso({}, c.m.DatiGenModello.getValDestUso(piano), blocco);
    for (std::size_t i = 0; i < mesh.Punti.size(); ++i) {
        const P3 q = f(mesh.Punti[i].X, mesh.Punti[i].Y);
        nodi[i] = AggiungiNodoSef({static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z)}, piano, sef,
                                  0, piano, blocco);
        // Taken only after the node has been added, since adding can move the node list. It must
        // be fetched again in each pass for the same reason.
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
        // The mesher writes a triangle as a quadrilateral whose fourth index repeats the first.
        // {5, 8, 9, 5} therefore becomes a three-node element on points 5, 8 and 9.
        e.Tipo = qd[3] == qd[0] ? 3 : 4;
        for (int k = 0; k < e.Tipo; ++k)
            e.Nodi[static_cast<std::size_t>(k)] = nodi.at(static_cast<std::size_t>(qd[static_cast<std::size_t>(k)]));
        corlin::SetLengthZero(e.CarichiGlobali, sef);
        corlin::SetLengthZero(e.CarichiLocali, sef);
        // Six factors for each side plus the unused slot 0: 25 entries for a quadrilateral, 19 for
        // a triangle. An element that changes its number of sides needs this list rebuilt, as
        // EliminaElementiPiastraDegeneri does.
        e.FattoriLati.assign(static_cast<std::size_t>(e.Tipo) * 6 + 1, 1.0);
        p.Elementi.push_back(std::move(e));
        // The plot record stores the pair of group and element number. The element has just been
        // appended after the filler in slot 0, so size minus one is its number, starting at 1.
        c.plot.ElementiPiastre.push_back({gruppo, static_cast<int32_t>(p.Elementi.size()) - 1, 0, 0, 0, 0, 0, 0});
    }
    p.NumElementi = static_cast<int32_t>(p.Elementi.size()) - 1;
}

} // namespace meshint

namespace {

// A step of 1 or less counts as not given and becomes 100. This also keeps a zero step from
// reaching the divisions by d in the mesh functions.
double Passo(float v)
{
    return v > 1 ? v : 100.0;
}

} // namespace

// Type 0 reads a wall, 1 a raft or plate panel, and other values a vault. Exactly one of `cls` and
// `mur` receives the material number, so one material family is consulted. The outputs start at
// zero, and false means that no usable modulus or thickness was found; callers must not build a
// group then.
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
        // Turns a unit weight per cubic metre into one per cubic centimetre: 2500 daN/m^3 becomes
        // 0.0025 daN/cm^3.
        peso = c.GetPesoSP() / 1e6;
    } else if (mur >= 1 && mur <= vantor2::NumMaterialiPerTipo) {
        const auto& g = mat.Generico(vantor2::TTipoMateriale::Muratura, mur);
        E = g.E;
        // Derives Poisson's ratio from E / (2 G) - 1. With E = 30000 and G = 12500 that is 1.2 - 1
        // = 0.2; with E = 18000 and G = 6000 it would be 0.5 and is held at 0.49. A missing G
        // gives 0.2. Ratios that come out negative are raised to zero by the clamp further down.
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
                // The wall is replaced by its concrete cores: thickness becomes the core's, and
                // modulus and unit weight are reduced to the share of the length that the cores
                // fill. With 240 cm of cores in a wall of 320 the share is 0.75, so E = 30000
                // becomes 22500. Poisson's ratio is left alone.
                const double quota = nuclei / Lw;
                spessore = r;
                E *= quota;
                peso *= quota;
            }
        }
    }
    return E > 0 && spessore > 0;
}

// Computes the cores' thickness and their total length along the wall. Block sizes are divided by
// 10 to match the wall length in centimetres. Outputs are zero whenever the result is false, which
// happens for undefined or non-positive sizes, or when the webs or the core would have no
// thickness.
bool NucleiPareteBloccoCassero(const vantor2::TBloccoCassero& b, double Lw, double& larghezza, double& lunghezza)
{
    larghezza = lunghezza = 0;
    if (!b.Definito() || b.L <= 0 || b.IsoLung <= 0 || b.T <= 0 || b.I < 0 || !(Lw > 0))
        return false;
    const double M = b.L / 10.0, n1 = b.IsoLung / 10.0;
    // Two cores and three equal webs fill a block's length. For L = 500 and IsoLung = 190 that is
    // c = (50 - 38) / 3 = 4; with T = 250 and I = 0 the core is r = 25 - 8 = 17 thick.
    const double c = (M - 2 * n1) / 3; // a web along the wall, and the shell across
    const double r = b.T / 10.0 - 2 * c - b.I / 10.0;
    if (!(c > 0) || !(r > 0))
        return false;
    constexpr double tol = 1e-9;
    // The tolerance keeps a wall of an exact number of blocks from losing one to rounding. Whole
    // blocks are centred and the remainder is split between the ends: 320 / 50 gives n = 6 and z0
    // = 10. The max below stops the tolerance from producing a slightly negative z0.
    const int n = static_cast<int>(std::floor(Lw / M + tol));
    const double z0 = std::max(0.0, (Lw - n * M) / 2);
    double somma = n * 2 * n1;
    // Adds the part of a core that falls between lo and hi; a core wholly outside the cut piece
    // gives f below a and adds nothing.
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
        // Continuing with z0 = 10, c = 4 and a core of 19: this core runs from -13 to 6 and is
        // clipped to 0..6, adding 6. Its mirror at the far end adds 6 as well, so the total is 6 *
        // 38 + 12 = 240.
        tratto(z0 - c - n1, z0 - c, 0, z0);
        const double x = Lw - z0;
        tratto(x + c, x + c + n1, x, Lw);
        tratto(x + 2 * c + n1, x + 2 * c + 2 * n1, x, Lw);
    }
    larghezza = r;
    lunghezza = somma;
    return true;
}

namespace meshint {

namespace {

// One end of a truss girder (estremo 0 start, 1 end) tied to the column it
// rests on.
void NodoTravaturaSuPilastro(const nubrel::TInputMovra& m, corlin::TSefInput& sef, int s, int t, int estremo,
                             TVetInfoSostNodi& sostituzioni, std::vector<vantor::TPoint3DD>& puntiDivisione,
                             TVetPreparaDatiCalcoloErrori& errori)
{
    // Solver node of a model node, or 0 when the model node is represented by something other than
    // a node or its index is out of range. Each use below treats 0 as "skip".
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
    // Takes the first truss record without a test, so the member must be a truss girder; the
    // caller checks eTravatura before calling.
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
        // Equal flags mean that the member meets this joint with neither end or with both, and
        // then it has no distinct far end to follow.
        const bool inizio = col.Piano1 == pE && col.Filo1 == nE, fine = col.Piano2 == pE && col.Filo2 == nE;
        if (inizio == fine)
            continue;
        const int kB = inizio ? indice(col.Piano2, col.Filo2) : indice(col.Piano1, col.Filo1);
        // Only a column going down from the girder's end can receive the nodes below the support.
        // The strict test on height also guarantees a non-zero length for the divisions by L2.
        if (kB == 0 || !(pos(kB).z < E.z))
            continue;
        // The column's nodes from the top down: its ends and the
        // nodes already on it.
        const P3 B = pos(kB), AB = Meno(B, E);
        const double L2 = Scal(AB, AB);
        // Pairs of fraction and node, with 0 at the girder's end and 1 at the column's foot.
        // Sorting by fraction therefore lists the nodes from top to bottom, the order that the
        // search for the enclosing stretch relies on.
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
            // Works in the girder's own coordinates: candidates share the support node's X and lie
            // below it, that is on the end vertical that runs along the column.
            if (static_cast<int>(p) == attacco || confrS(q.X, pa.X, 1) != 0 || confrS(q.Y, pa.Y, 1) >= 0)
                continue;
            int kM = 0;
            // Looks for the model node hooked to this girder node. Aggancio counts from 1 while p
            // counts from 0, hence the + 1. No match means that the node is not in the model and
            // the girder node is skipped.
            for (int k = 1; k <= m.GestioneNodi.numElementi(s) && kM == 0; ++k) {
                const auto nd = m.GestioneNodi.getNodo(s, k);
                if (nd.AstaRif == t && nd.Aggancio == static_cast<int32_t>(p) + 1)
                    kM = indice(s, k);
            }
            if (kM == 0)
                continue;
            // The height on the column comes from the distance between the girder's end and the
            // node, measured straight down. With the end at 600 and the node 80 away, h is 520.
            const double h = E.z - Dist(E, pos(kM));
            std::size_t j = 0;
            while (j + 1 < catena.size() &&
                   !(confrS(pos(catena[j].second).z, h, 1) >= 0 && confrS(pos(catena[j + 1].second).z, h, 1) <= 0))
                ++j;
            // No stretch of the column encloses h, so the girder reaches lower than the column
            // does. This is reported with the girder's global number and the end concerned, and
            // the other nodes are still tried.
            if (j + 1 >= catena.size()) {
                AggiungiErrore(TE_TrRetAltezzaPil, errori, nullptr,
                               static_cast<float>(m.GestioneAste.getIdGlobale(s, t)), static_cast<float>(estremo));
                continue;
            }
            const P3 A1 = pos(catena[j].second), B1 = pos(catena[j + 1].second);
            const double dz = A1.z - B1.z;
            // Interpolates by height, so the point stays on the axis of an inclined column too.
            // Between 600 and 300 with h = 520, u is 80 / 300, about 0.27. A stretch without
            // height uses its upper node.
            const double u = dz > 0 ? (A1.z - h) / dz : 0.0;
            const P3 X{A1.x + u * (B1.x - A1.x), A1.y + u * (B1.y - A1.y), h};
            int32_t kC = 0;
            // Reuses a column node already standing at that point; a second node there would leave
            // the girder tied to a node that the column does not pass through.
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
                // The new node joins the sorted chain, so the next girder node is searched in the
                // shortened stretches and can find this one. The point is also handed back,
                // because the column has to be cut there for the node to be connected to it.
                catena.emplace_back(Scal(Meno(X, E), AB) / L2, kC);
                std::sort(catena.begin(), catena.end());
                puntiDivisione.push_back({X.x, X.y, X.z});
            }
            // The replacement is only recorded here: kM stays in the solver input, and the girder
            // is really tied to the column once the caller applies the list.
            if (kC != kM)
                AggiungiSostituzioneNodo(kM, kC, sostituzioni);
        }
    }
}

} // namespace

} // namespace meshint

// Visits both ends of each truss girder on all storeys. The model nodes must already have their
// solver indices, as ends without one are passed over silently. New nodes and recorded
// replacements accumulate in the lists given, which are not cleared here.
void NodiTravatureSuPilastri(const nubrel::TInputMovra& m, corlin::TSefInput& sef, TVetInfoSostNodi& sostituzioni,
                             std::vector<vantor::TPoint3DD>& puntiDivisione, TVetPreparaDatiCalcoloErrori& errori)
{
    using meshint::NodoTravaturaSuPilastro;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int t = 1; t <= m.GestioneAste.numElementi(s); ++t)
            if (m.GestioneAste.eTravatura(s, t))
                for (int estremo = 0; estremo < 2; ++estremo)
                    NodoTravaturaSuPilastro(m, sef, s, t, estremo, sostituzioni, puntiDivisione, errori);
}

// Puts a solver node on the member's axis for each plinth under it. The end nodes need solver
// indices beforehand. `nodiPlinti` and `errori` may be null, in which case the records or the
// messages are left out. The indices written to the model belong to this input, so earlier ones
// are cleared first.
void NodiPlintiSuTravi(nubrel::TInputMovra& m, corlin::TSefInput& sef, std::vector<vantor::TPoint3DD>& puntiDivisione,
                       std::vector<TNodoPlinto>* nodiPlinti, TVetPreparaDatiCalcoloErrori* errori)
{
    constexpr int slot = 0;
    m.GestioneAste.clearIndiciSEF_Verifiche_Plinti(slot);
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            std::vector<vantor::TPointS> pali;
            m.GestioneAste.getPosPlinti(s, n, pali);
            if (pali.empty())
                continue;
            // One entry for each plinth, also for those that get no node. The list is stored in
            // the model in any case, so entry j keeps matching plinth j after some have been
            // skipped.
            nubrel::TVetIndiciSefPlinti indici(pali.size());
            const int tipo = m.GestioneAste.getTipoPlinto(s, n);
            const auto a = m.GestioneAste.getAsta1(s, n);
            nubrel::TTipoIndiceSef k;
            const int32_t i1 = m.GestioneNodi.getIndiceSEF(a.Piano1, a.Filo1, k);
            const int32_t i2 = m.GestioneNodi.getIndiceSEF(a.Piano2, a.Filo2, k);
            const bool conTipo = tipo >= 1 && tipo <= m.EditorTipologiePlinti.numTipi();
            // A member with an invalid plinth type is reported once, with 0 in place of the plinth
            // number; errors for a single plinth carry j + 1 there.
            if (!conTipo && errori)
                AggiungiErrore(TE_PlintoFuoriTrave, *errori, nullptr, 0, static_cast<float>(n), static_cast<float>(s));
            if (conTipo && i1 >= 1 && i2 >= 1 && i1 <= sef.NumNodi && i2 <= sef.NumNodi) {
                // Copies: adding nodes moves the node list.
                const meshint::P3 A{sef.Nodi[static_cast<std::size_t>(i1)].X, sef.Nodi[static_cast<std::size_t>(i1)].Y,
                                    sef.Nodi[static_cast<std::size_t>(i1)].Z};
                const meshint::P3 B{sef.Nodi[static_cast<std::size_t>(i2)].X, sef.Nodi[static_cast<std::size_t>(i2)].Y,
                                    sef.Nodi[static_cast<std::size_t>(i2)].Z};
                const double dx = B.x - A.x, dy = B.y - A.y, L2 = dx * dx + dy * dy;
                corlin::TBloccoCoeffPiano blocco;
                CoefficientiDestinazioneUso({}, m.DatiGenModello.getValDestUso(s), blocco);
                // A plinth up to half the member's width and 1 cm past an
                // end (what the plinth check of the model lets through)
                // stands at that end.
                const double oltre =
                    (a.Sezione > 0 ? std::max(0.0f, m.EditorTipologie.Tipologia(a.Sezione).D[1]) / 2.0 : 0.0) + 1.0;
                // A member with no length in plan, such as a vertical one, has no axis to project
                // on and gets no plinth nodes.
                for (std::size_t j = 0; j < pali.size() && L2 > 0; ++j) {
                    // The foot of the perpendicular from the plinth on the
                    // member's plan axis, within the member to `oltre`.
                    const double t = ((pali[j].X - A.x) * dx + (pali[j].Y - A.y) * dy) / L2;
                    const double L = std::sqrt(L2);
                    // Distances past either end are compared with the allowance: for a member 40
                    // wide `oltre` is 21, so a plinth 15 before the start is accepted and one 30
                    // before it is reported and skipped. Its entry in `indici` is then left at the
                    // default.
                    if (t * L < -oltre || (1 - t) * L < -oltre) {
                        if (errori)
                            AggiungiErrore(TE_PlintoFuoriTrave, *errori, nullptr, static_cast<float>(j + 1),
                                           static_cast<float>(n), static_cast<float>(s));
                        continue;
                    }
                    // Accepted plinths beyond an end are moved to that end. The height follows the
                    // member's slope at the same fraction, so the node lies on the axis of an
                    // inclined member as well.
                    const double u = std::clamp(t, 0.0, 1.0);
                    const double x = A.x + u * dx, y = A.y + u * dy, z = A.z + u * (B.z - A.z);
                    const int32_t i = AggiungiNodoSef({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)},
                                                      s, sef, 0, s, blocco);
                    auto& nodo = sef.Nodi[static_cast<std::size_t>(i)];
                    // Restores the double precision lost in the call above. The node must match
                    // the point put in puntiDivisione, since SuddividiLinea finds nodes by their
                    // distance from such points.
                    nodo.X = x;
                    nodo.Y = y;
                    nodo.Z = z;
                    nodo.Fondazione = true;
                    AssegnaPlintoANodo(m.EditorTipologiePlinti.getTipo(tipo), nodo);
                    indici[j].Indice = i;
                    puntiDivisione.push_back({x, y, z});
                    if (nodiPlinti)
                        nodiPlinti->push_back({TTipoNodo::TN_PlintiSuTrave, s, n, static_cast<int>(j) + 1, i});
                }
            }
            m.GestioneAste.setIndiciSEFPlinti(s, n, indici, slot);
        }
}

// Depth of the strip at the head of each wall, addressed by storey and wall number, with wall slot
// 0 unused. When the option TaglioPareti is off the table has the same shape but holds zeros, so
// readers need no separate test.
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
            // A beam the editor split: the shallowest of its pieces, so that
            // the rigid strip stays inside the beam along the whole wall.
            if (const int t = m.Travi.getNumTraveFF(w.Filo1, w.Filo2, s); t > 0) {
                // A negative value stands for "no section found yet". If no valid section turns
                // up, the later maximum with -1 leaves h at zero.
                double minima = -1;
                std::vector<int> sezioni;
                for (int pezzo : m.AsteDellaTrave(s, t))
                    sezioni.push_back(m.GestioneAste.getAsta1(s, pezzo).Sezione);
                // A beam with no member pieces falls back on the section of the beam itself.
                if (sezioni.empty())
                    sezioni.push_back(m.Travi.getTrave(t, s).Sezione);
                for (int z : sezioni)
                    if (const vantor2::TSezione* sez = Sezione(m, z)) {
                        double b = 0, hs = 0;
                        LarghezzaAltezza(*sez, b, hs);
                        minima = minima < 0 ? hs : std::min(minima, hs);
                    }
                h = std::max(h, minima);
            }
            // Plates on both sides of the wall line are considered, and the largest depth wins.
            // Beam pieces 50 and 30 deep give 30; a plate 35 thick on one side then raises the
            // result to 35.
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
    using meshint::Contesto;
    using meshint::NodiLineeSovrapposte;
    using meshint::MeshMuri;
    using meshint::MeshPannelli;
    // The context shares references to the model, solver input, plot and options with both mesh
    // steps, so what one step adds is seen by the next. Wall head depths are computed once here,
    // ahead of them.
    Contesto c{m, sef, plot, o, TVetInfoPiastraOriginale(1), std::vector<int32_t>(11, 0), {}, AltezzeTestaMuri(m)};
    // Truss nodes need both output lists; if either is missing the step is skipped, as nodes could
    // not be tied without their replacements or their cut points.
    if (o.sostituzioni && o.puntiDivisione)
        NodiTravatureSuPilastri(m, sef, *o.sostituzioni, *o.puntiDivisione, errori);
    if (o.puntiPlinti)
        NodiPlintiSuTravi(m, sef, *o.puntiPlinti, o.nodiPlinti, &errori);
    // Collected after the two steps above because they add nodes to the solver input; gathered
    // earlier, this list would be built without them.
    c.puntiLinee = NodiLineeSovrapposte(m, sef);
    const auto& opz = m.DatiGenModello.StrutturaDatiGenerali.Opzioni;
    // One step for walls and rafts: their shared lines divide alike.
    const double d = std::min(Passo(opz.PassoMeshPareti), Passo(opz.PassoMeshPlatee));
    // Groups present before the call are kept. Their count is remembered so that the result is the
    // number of groups added by this call.
    const int prima = sef.NumPiastre;
    bordo.clear();

    MeshMuri(c, d, bordo, errori);
    MeshPannelli(c, d, errori);
    // Walls and panels have added their groups by now. Sizing the list to the full count gives
    // each group number an entry, empty for groups that recorded no wall edges.
    bordo.resize(static_cast<std::size_t>(sef.NumPiastre) + 1);
    return sef.NumPiastre - prima;
}

// Sets flags for the nodes of the plate elements and for those named by edge loads. Flags are set
// and never cleared, so several marking passes can share one vector, which needs an entry for each
// node number. RinumeraNodiPiastre visits the same two places; a new node reference in a group
// must be added to both.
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

// Replaces each old node number with mappa[old]. The map must cover all the numbers in use, and
// must be applied once: a second run would translate numbers that are already new. `bordo` may be
// null when no wall edge lists have to follow.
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

// Tells whether an element can be used: existing indices, three or four distinct nodes, a real
// area and convex corners. It changes nothing and reads nodes and elements through their numbers,
// so the element has to be in the group's list when it is called.
bool ValidaElementoPiastra(const corlin::TSefInput& sef, int gruppo, int elemento)
{
    using meshint::P3;
    using meshint::Meno;
    using meshint::Vett;
    using meshint::Scal;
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
    // The cross product of the diagonals, or of two sides for a triangle, is normal to the element
    // and as long as twice its area. Using the diagonals gives a mean normal for a quadrilateral
    // that is not quite flat.
    const P3 nrm = n == 4 ? Vett(Meno(X[2], X[0]), Meno(X[3], X[1])) : Vett(Meno(X[1], X[0]), Meno(X[2], X[0]));
    const double a = std::sqrt(Scal(nrm, nrm));
    double lmax = 0;
    for (int k = 0; k < n; ++k) {
        const P3 s = Meno(X[(k + 1) % n], X[k]);
        lmax = std::max(lmax, Scal(s, s));
    }
    // `lmax` is a squared length, so the test compares area with area and does not depend on the
    // element's size. With a longest side of 100 the value must exceed 1e-8 * 10000 = 1e-4.
    // Written as a negation, it also refuses NaN.
    if (!(a > 1e-8 * lmax))
        return false;
    // Convex corners: every corner turns the same way as the element.
    for (int k = 0; k < n; ++k) {
        // Turn at corner k + 1, compared with the element's normal. Three nodes in a line give
        // zero and a re-entrant or twisted corner a negative value; both are refused.
        const P3 c = Vett(Meno(X[(k + 1) % n], X[k]), Meno(X[(k + 2) % n], X[(k + 1) % n]));
        if (Scal(c, nrm) <= 1e-8 * lmax * a)
            return false;
    }
    return true;
}

// Needed after nodes have been merged, when an element may name the same node twice. Each group's
// list is rebuilt with what is still usable and the number of elements removed is returned. The
// survivors are numbered again without gaps, so element numbers taken earlier may no longer hold.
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
            // A quadrilateral that lost one node becomes a triangle: {4, 7, 7, 9} turns into {4,
            // 7, 9}. Its factors go back to 1.0 in the shorter list, because those stored for four
            // sides do not fit three.
            if (static_cast<int>(v.size()) < el.NumVertici()) {
                el.Tipo = 3;
                el.Nodi = {v[0], v[1], v[2], 0};
                el.FattoriLati.assign(3 * 6 + 1, 1.0);
            }
            tenuti.push_back(std::move(el));
            const int nuovo = static_cast<int>(tenuti.size()) - 1;
            // ValidaElementoPiastra reads from the group, so the rebuilt list and its count are
            // put there for the length of the call. Both must be swapped back before the next
            // pass, which still reads old elements by their old numbers.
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

// Counts solver members by the model member they come from. Slot 0 gathers those with no model
// member, including negative numbers. The result is only as long as the highest number met, so a
// reader must check the size before indexing.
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

// Reports PREM members that now have more pieces than before. `pezziPrima` must come from
// PezziPerAstaModello, taken before the cut. A member going from 1 piece to 3 is reported once,
// not once for each cut, and the return value counts the members reported.
int ControllaAstePREMTagliate(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                              const std::vector<int32_t>& pezziPrima, TVetPreparaDatiCalcoloErrori& errori,
                              TFrameVis3D* vista)
{
    const std::vector<int32_t> dopo = PezziPerAstaModello(sef);
    int n = 0;
    for (std::size_t g = 1; g < dopo.size(); ++g) {
        // A number beyond the earlier list had no pieces then, and counts as zero.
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

// Cuts members at the nodes lying on them, and returns how many members were added. Plate nodes
// count unless `soloPunti` is set; nodes within 0.5 cm of a point in `punti` always do. Nodes must
// exist beforehand, since none are created here. The solver members, their plot data and
// `pesoProprio` grow together and stay aligned by index.
int SuddividiLinea(corlin::TSefInput& sef, corlin::TPlot3DDatiGr& plot, std::vector<double>& pesoProprio,
                   const std::vector<vantor::TPoint3DD>& punti, bool soloPunti)
{
    using meshint::Dist;
    // Plate nodes in a 50 cm grid.
    std::vector<bool> diPiastra(static_cast<std::size_t>(sef.NumNodi) + 1, false);
    if (!soloPunti)
        MarcaNodiPiastre(sef, diPiastra);
    for (const auto& q : punti)
        for (int i = 1; i <= sef.NumNodi; ++i) {
            const auto& n = sef.Nodi[static_cast<std::size_t>(i)];
            if (Dist({n.X, n.Y, n.Z}, {q.X, q.Y, q.Z}) < 0.5)
                diPiastra[static_cast<std::size_t>(i)] = true;
        }
    constexpr double lato = 50.0;
    // Floor, not truncation, so that the cells on either side of zero stay distinct: -10 falls in
    // cell -1 and 10 in cell 0.
    auto cella = [](double v) { return static_cast<int64_t>(std::floor(v / lato)); };
    // Packs three cell indices of 21 bits into one key. Indices repeat after 2^21 cells, but a
    // node found through such a clash is still discarded by the distance test below.
    auto chiave = [](int64_t a, int64_t b, int64_t c) { return ((a & 0x1FFFFF) << 42) | ((b & 0x1FFFFF) << 21) | (c & 0x1FFFFF); };
    std::unordered_map<int64_t, std::vector<int32_t>> celle;
    for (int i = 1; i <= sef.NumNodi; ++i)
        if (diPiastra[static_cast<std::size_t>(i)]) {
            const auto& n = sef.Nodi[static_cast<std::size_t>(i)];
            celle[chiave(cella(n.X), cella(n.Y), cella(n.Z))].push_back(i);
        }
    if (celle.empty())
        return 0;
    // The loop stops at the original count. Pieces appended along the way have been cut at all
    // their nodes already and must not be examined again.
    const int prima = sef.NumAste;
    for (int k = 1; k <= prima; ++k) {
        // A copy, because appending pieces can move the member list while this member is still
        // being read. Members of type 3 and 4 and truss members stay whole.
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
        // One extra cell on each side catches nodes that lie within the 0.5 cm tolerance but just
        // across a cell border.
        const int64_t x0 = cella(std::min(A.X, B.X)) - 1, x1 = cella(std::max(A.X, B.X)) + 1;
        const int64_t y0 = cella(std::min(A.Y, B.Y)) - 1, y1 = cella(std::max(A.Y, B.Y)) + 1;
        const int64_t z0 = cella(std::min(A.Z, B.Z)) - 1, z1 = cella(std::max(A.Z, B.Z)) + 1;
        // A member whose box spans more than four million cells is left uncut, to bound the
        // search.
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
                        // Nodes nearer than 0.5 cm to an end are taken as that end; cutting there
                        // would leave a piece of almost no length.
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
        // Cut fractions and nodes run in parallel, ends included. A member of 400 with nodes at
        // 100 and 250 gives 0, 0.25, 0.625 and 1, hence three pieces.
        std::vector<double> t = {0.0};
        std::vector<int32_t> nodi = {a.NodoI};
        for (const auto& [u, n] : sopra) {
            t.push_back(u);
            nodi.push_back(n);
        }
        t.push_back(1.0);
        nodi.push_back(a.NodoJ);
        // Value that makes an internal end restraint fully continuous: 1 where the member
        // expresses restraints as factors, the largest stiffness otherwise. It is used at the
        // cuts, so that dividing a member introduces no hinge.
        const double rigido = a.VincIntFattori ? 1.0 : corlin::VincInternoMax;
        // Cuts a linearly varying load to the stretch between two fractions. A load from 0 to 8
        // becomes 0 to 2, 2 to 5 and 5 to 8 on the three stretches above. Both ends are read from
        // q, not from r, as r.Xi is already changed when r.Xf is computed.
        auto interpola = [](const corlin::TSefCarico& q, double u0, double u1) {
            corlin::TSefCarico r = q;
            auto lin = [](double i, double f, double u) { return i + (f - i) * u; };
            r.Xi = lin(q.Xi, q.Xf, u0), r.Xf = lin(q.Xi, q.Xf, u1);
            r.Yi = lin(q.Yi, q.Yf, u0), r.Yf = lin(q.Yi, q.Yf, u1);
            r.Zi = lin(q.Zi, q.Zf, u0), r.Zf = lin(q.Zi, q.Zf, u1);
            r.Ti = lin(q.Ti, q.Tf, u0), r.Tf = lin(q.Ti, q.Tf, u1);
            return r;
        };
        // Each piece receives the member's own value unchanged, not a share of it. A member
        // without an entry gives zero, and missing plot data give a default record.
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
            // The start of any piece but the first is a cut: it becomes continuous, has no rigid
            // end and carries none of the member's start loads, which would otherwise be applied
            // once for each piece. The first piece keeps the original start conditions.
            if (j > 0) {
                for (int c = 0; c < 6; ++c)
                    p.VincInt.Ini(c) = rigido;
                p.ZonaRigidaIni = 0;
                for (int e = 0; e < 2; ++e)
                    for (auto& v : p.CarichiEstremi[static_cast<std::size_t>(e)])
                        v = {};
            }
            // The mirror case for the far end of any piece but the last. Of CarichiEstremi,
            // entries 0 and 1 belong to the start and 2 and 3 to the end, so a middle piece loses
            // all four.
            if (j + 2 < nodi.size()) {
                for (int c = 0; c < 6; ++c)
                    p.VincInt.Fin(c) = rigido;
                p.ZonaRigidaFin = 0;
                for (int e = 2; e < 4; ++e)
                    for (auto& v : p.CarichiEstremi[static_cast<std::size_t>(e)])
                        v = {};
            }
            // The first piece takes the place of the original member, so number k still refers to
            // a part of it; the others go to the end of the list.
            if (j == 0) {
                sef.Aste[static_cast<std::size_t>(k)] = std::move(p);
                continue;
            }
            // The three lists are sized to the current count before the new entry is written, so
            // one index serves them all even if one of them arrived too short.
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
