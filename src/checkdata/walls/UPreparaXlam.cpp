/*
 * Prepares a cross-laminated timber panel for its checks: an outline in the panel's own plane and
 * a mesh with forces and displacements for each load condition. AssiDaPoligono gives the panel
 * axes, InPiano projects points on them, and ContornoPannello moves the outline to a zero minimum.
 * MeshXlam must receive the same minX and minY, or mesh and outline would not overlap. It reads
 * results through IRisultatiPiastre; TRisultatiPiastreSef takes them from the solver and turns
 * them from element axes to the panel axes in `assi_`, which therefore have to be set before
 * results are requested.
 */
#include "checkdata/walls/UPreparaXlam.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Datigen.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace checkdata {

TBordo BordoDaPoligono(const std::vector<TPuntoPiano>& p)
{
    TBordo b;
    b.Nodi = p;
    const int n = static_cast<int>(p.size());
    // The modulo closes the ring: 4 points give the sides 0-1, 1-2, 2-3 and 3-0. An empty list
    // gives no sides.
    for (int i = 0; i < n; ++i)
        b.Lati.push_back({{i, (i + 1) % n}, {}});
    return b;
}

TBordo ContornoPannello(const std::vector<TPuntoPiano>& piano, double& minX, double& minY)
{
    if (piano.size() > 1001)
        vantor::LanciaRangeError(static_cast<long long>(piano.size()), 0, 1001);
    minX = std::numeric_limits<double>::max();
    minY = minX;
    for (const auto& p : piano) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    // Without points the sentinel would be handed back to the caller as the origin.
    if (piano.empty())
        minX = minY = 0;
    std::vector<TPuntoPiano> v;
    for (const auto& p : piano) {
        const TPuntoPiano q{p.x - minX, p.y - minY};
        // Each point is compared with the last one kept, not the last one read: on a line, points
        // at 0, 0.6 and 1.2 leave 0 and 1.2.
        if (!v.empty() && std::hypot(q.x - v.back().x, q.y - v.back().y) < 1)
            continue;
        v.push_back(q);
    }
    // The loop above never compares the last point with the first, so a polygon that repeats its
    // start as closing point would otherwise get a side of almost no length.
    if (v.size() > 1 && std::hypot(v.front().x - v.back().x, v.front().y - v.back().y) < 1)
        v.pop_back();
    return BordoDaPoligono(v);
}

std::vector<int> TipiVerificaXlam(vantor::TNormativa norma, bool sld, bool resR, bool defR, bool resF, bool defF, bool resP, bool defP)
{
    // Kind 0 is present in every case; the others follow in ascending order, each at most once.
    // Either the strength or the deformation flag of a pair is enough to add its kind.
    std::vector<int> t{0};
    if ((norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) && sld)
        t.push_back(1);
    if (resR || defR)
        t.push_back(2);
    if (resF || defF)
        t.push_back(3);
    if (resP || defP)
        t.push_back(4);
    return t;
}

TMeshXlam MeshXlam(const IRisultatiPiastre& r, int prima, const std::vector<TCondizioneXlam>& cond,
                   const std::vector<int>& tipi, const std::string& descrTipo,
                   const std::function<TPuntoPiano(const std::array<double, 3>&)>& inPiano, double minX, double minY)
{
    TMeshXlam m;
    // Solver node number to mesh index, -1 until the node is met. One extra slot lets the node
    // number be used directly as the index.
    std::vector<int> mappa(static_cast<std::size_t>(r.NumNodi()) + 1, -1);
    const int elemento = r.ElementoModello(prima);
    const int nc = static_cast<int>(cond.size());
    // A panel is a run of consecutive groups with the same model element, starting at `prima`; the
    // first group of another element ends it.
    for (int p = prima; p <= r.NumPiastre() && r.ElementoModello(p) == elemento; ++p) {
        // Slots 0..3 for check kinds 0, 1, 8, 9; any other kind into slot 0.
        std::vector<std::array<std::vector<std::array<std::array<double, 8>, 4>>, 4>> forze(static_cast<std::size_t>(nc));
        std::vector<std::array<std::vector<std::array<std::array<double, 6>, 4>>, 4>> defo(static_cast<std::size_t>(nc));
        for (int j = 1; j <= nc; ++j)
            for (int t : tipi) {
                const int slot = t == 1 ? 1 : t == 8 ? 2 : t == 9 ? 3 : 0;
                forze[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(slot)] = r.getDiagPiastra(p, j, t);
                defo[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(slot)] = r.getDefoPiastra(p, j, t);
            }
        const auto elementi = r.ElementiPiastra(p);
        for (std::size_t e = 0; e < elementi.size(); ++e) {
            const auto& nodi = elementi[e];
            // The result arrays hold four vertices per element, so a longer list would index past
            // them.
            if (nodi.size() > 4)
                vantor::LanciaRangeError(static_cast<long long>(nodi.size()), 3, 4);
            std::vector<int32_t> conn(nodi.size());
            for (std::size_t k = 0; k < nodi.size(); ++k) {
                int& idx = vantor::At(mappa, nodi[k]);
                // The first element to reach a node supplies its forces and displacements. Later
                // elements sharing it only reuse the index, with no averaging.
                if (idx < 0) {
                    // `idx` refers into `mappa`, so this records the node as met. The size is read
                    // before the push and is therefore the new node's position.
                    idx = static_cast<int>(m.Nodi.size());
                    const auto q = inPiano(r.Nodo(nodi[k]));
                    m.Nodi.push_back({nodi[k], q.x - minX, q.y - minY});
                    std::vector<TSollecitazioni> s;
                    std::vector<TSpostamenti> d;
                    for (int c = 1; c <= nc; ++c) {
                        const auto& cd = cond[static_cast<std::size_t>(c - 1)];
                        const std::string descr = cd.Dinamica ? cd.Nome + " " + descrTipo : cd.Nome;
                        const auto& fv = forze[static_cast<std::size_t>(c - 1)][0];
                        const auto& dv = defo[static_cast<std::size_t>(c - 1)][0];
                        std::array<double, 8> F{};
                        std::array<double, 6> D{};
                        // An element without results leaves the zeros set above, so every node
                        // still has one entry per condition.
                        if (e < fv.size())
                            F = fv[e][k];
                        if (e < dv.size())
                            D = dv[e][k];
                        // Entries 3 and 4 change places and all three moments are multiplied by
                        // 10; the rest passes unchanged. With F[3] = 2 and F[4] = 5 the stored
                        // pair is 50, 20.
                        s.push_back({c, descr, cd.Durata, {F[0], F[1], F[2], 10 * F[4], 10 * F[3], 10 * F[5], F[6], F[7]}});
                        // Entries 3 to 5 are the displacement along the panel's axes, which
                        // getDefoPiastra writes after the three model components.
                        d.push_back({c, descr, cd.Durata, {D[3], D[4], D[5]}});
                    }
                    m.SollecitazioniNodi.push_back(std::move(s));
                    m.SpostamentiNodi.push_back(std::move(d));
                }
                conn[k] = idx;
            }
            m.Connettivita.push_back(std::move(conn));
        }
    }
    return m;
}


// ---------------------------------------------------------------------------
// Panel frame and the solver's plate results.

namespace {

using V3 = std::array<double, 3>;
V3 Meno(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Punto(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 Vettoriale(const V3& a, const V3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V3 Scala(const V3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
double Norma(const V3& a) { return std::sqrt(Punto(a, a)); }
V3 Unitario(const V3& a)
{
    const double n = Norma(a);
    // A zero vector stays zero and causes no division by zero; callers detect a degenerate
    // direction from its length.
    return n > 0 ? Scala(a, 1 / n) : V3{};
}
// The component of `a` in the plane of unit normal `n`.
V3 NelPiano(const V3& a, const V3& n) { return Meno(a, Scala(n, Punto(a, n))); }

} // namespace

TPuntoPiano TAssiPannello::InPiano(const std::array<double, 3>& q) const
{
    // The distance from the plane is dropped, so a point slightly off the panel lands on its
    // projection.
    const V3 d = Meno(q, O);
    return {Punto(d, u), Punto(d, v)};
}

TAssiPannello AssiDaPoligono(const std::vector<std::array<double, 3>>& p)
{
    TAssiPannello a;
    if (p.size() < 3)
        return a;
    // Newell's sum over the sides, which also works for concave or slightly warped outlines. The
    // unit square walked counterclockwise in plan gives (0, 0, 2), hence a normal pointing up.
    V3 n{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const V3& c = p[i];
        const V3& d = p[(i + 1) % p.size()];
        n[0] += (c[1] - d[1]) * (c[2] + d[2]);
        n[1] += (c[2] - d[2]) * (c[0] + d[0]);
        n[2] += (c[0] - d[0]) * (c[1] + d[1]);
    }
    n = Unitario(n);
    if (Norma(n) == 0)
        return a;
    // A downward normal is reversed, so the walking direction of a floor panel's outline does not
    // matter. The small threshold leaves the normal of a vertical panel as the outline gives it.
    if (n[2] < -1e-9)
        n = Scala(n, -1);
    V3 u = NelPiano({1, 0, 0}, n);
    // The model's X axis has no component in a panel perpendicular to it, so the first side takes
    // its place.
    if (Norma(u) < 1e-6)
        u = NelPiano(Meno(p[1], p[0]), n);
    a.O = p[0];
    a.n = n;
    a.u = Unitario(u);
    // n and u are perpendicular unit vectors, so v needs no normalising, and u, v, n are
    // right-handed.
    a.v = Vettoriale(a.n, a.u);
    return a;
}

TRisultatiPiastreSef::TRisultatiPiastreSef(const corlin::TSefInput& input, corlin::TDatiCalcoloSEF& calcolo)
    : in_(input), calc_(calcolo)
{
}

int TRisultatiPiastreSef::NumNodi() const { return in_.NumNodi; }

std::array<double, 3> TRisultatiPiastreSef::Nodo(int n) const
{
    const auto& d = vantor::At(in_.Nodi, n);
    return {d.X, d.Y, d.Z};
}

int TRisultatiPiastreSef::NumPiastre() const { return in_.NumPiastre; }

int TRisultatiPiastreSef::ElementoModello(int p) const { return vantor::At(in_.Piastre, p).NumeroGlobale; }

std::vector<std::vector<int>> TRisultatiPiastreSef::ElementiPiastra(int p) const
{
    const auto& g = vantor::At(in_.Piastre, p);
    std::vector<std::vector<int>> r;
    for (int e = 1; e <= g.NumElementi; ++e) {
        const auto& el = vantor::At(g.Elementi, e);
        // Only the first NumVertici entries of the node array are used, so a triangle yields three
        // nodes.
        r.emplace_back(el.Nodi.begin(), el.Nodi.begin() + el.NumVertici());
    }
    return r;
}

namespace {

// The element's own axes (rows x, y, z in model components), as the solver
// takes them for its results: the normal from the diagonals (from two sides
// for a triangle) kept on the group's side when the group has axes, x the
// group's x projected on the element, else the element's first side.
std::array<V3, 3> AssiElemento(const corlin::TSefInput& in, const corlin::TSefPiastra& g,
                               const corlin::TElemPiastra& el)
{
    const int nv = el.NumVertici();
    std::array<V3, 4> X{};
    for (int i = 0; i < nv; ++i) {
        const auto& d = vantor::At(in.Nodi, el.Nodi[static_cast<std::size_t>(i)]);
        X[static_cast<std::size_t>(i)] = {d.X, d.Y, d.Z};
    }
    // The cross product of the diagonals gives a mean normal even when the four nodes are not in
    // one plane.
    V3 n = nv == 4 ? Vettoriale(Meno(X[2], X[0]), Meno(X[3], X[1])) : Vettoriale(Meno(X[1], X[0]), Meno(X[2], X[0]));
    n = Unitario(n);
    const V3 gx = g.Assi[0], gz = g.Assi[2];
    const bool assi = Norma(gx) > 0 && Norma(gz) > 0;
    if (assi && Punto(n, gz) < 0)
        n = Scala(n, -1);
    V3 ex{};
    if (assi) {
        ex = NelPiano(Unitario(gx), n);
        // The group's x is almost perpendicular to the element, so its projection has no usable
        // direction; y cross normal gives one in the plane instead.
        if (Norma(ex) < 1e-6)
            ex = Vettoriale(g.Assi[1], n);
    }
    // Reached with a null vector when the group has no axes, or when the fallback above failed
    // too.
    if (Norma(ex) < 1e-6)
        ex = NelPiano(Meno(X[1], X[0]), n);
    ex = Unitario(ex);
    return {ex, Vettoriale(n, ex), n};
}

} // namespace

std::vector<std::array<std::array<double, 8>, 4>> TRisultatiPiastreSef::getDiagPiastra(int p, int c, int t) const
{
    const auto& g = vantor::At(in_.Piastre, p);
    const auto f = calc_.getDiagPiastre(p, c, static_cast<corlin::TTipoVerifica>(t));
    std::vector<std::array<std::array<double, 8>, 4>> r;
    for (int e = 1; e <= g.NumElementi; ++e) {
        const auto& el = vantor::At(g.Elementi, e);
        const auto R = AssiElemento(in_, g, el);
        // Element axes seen from the panel: c(i, k) = panel axis i . element axis k.
        const V3 pu = assi_.u, pv = assi_.v;
        const double c11 = Punto(pu, R[0]), c12 = Punto(pu, R[1]), c21 = Punto(pv, R[0]), c22 = Punto(pv, R[1]);
        // Moments and shears follow the side of the element's +z face.
        const double s = Punto(assi_.n, R[2]) < 0 ? -1.0 : 1.0;
        // Rotates a symmetric tensor from element to panel axes. With element x along panel v and
        // the same normal, c21 = 1, c12 = -1 and the others are 0, so XX = yy, YY = xx and XY =
        // -xy.
        const auto tensore = [&](double xx, double yy, double xy, double& XX, double& YY, double& XY) {
            XX = c11 * c11 * xx + 2 * c11 * c12 * xy + c12 * c12 * yy;
            YY = c21 * c21 * xx + 2 * c21 * c22 * xy + c22 * c22 * yy;
            XY = c11 * c21 * xx + (c11 * c22 + c12 * c21) * xy + c12 * c22 * yy;
        };
        std::array<std::array<double, 8>, 4> v{};
        // The solver's list is read from index 1, while `r` is filled from 0, which matches the
        // order of ElementiPiastra.
        const auto& fe = vantor::At(f, e);
        for (int k = 0; k < el.NumVertici(); ++k) {
            const auto& q = fe[static_cast<std::size_t>(k)];
            auto& o = v[static_cast<std::size_t>(k)];
            tensore(q[0], q[1], q[2], o[0], o[1], o[2]);
            double mx, my, mxy;
            tensore(q[3], q[4], q[5], mx, my, mxy);
            // The solver's moments stretch the +z face; here the lower one.
            o[3] = -s * mx;
            o[4] = -s * my;
            o[5] = -s * mxy;
            // Shears rotate as a vector, not as a tensor, and do not take the extra minus sign of
            // the moments.
            o[6] = s * (c11 * q[6] + c12 * q[7]);
            o[7] = s * (c21 * q[6] + c22 * q[7]);
        }
        r.push_back(v);
    }
    return r;
}

std::vector<std::array<std::array<double, 6>, 4>> TRisultatiPiastreSef::getDefoPiastra(int p, int c, int t) const
{
    const auto& g = vantor::At(in_.Piastre, p);
    std::vector<std::array<std::array<double, 6>, 4>> r;
    for (int e = 1; e <= g.NumElementi; ++e) {
        const auto& el = vantor::At(g.Elementi, e);
        std::array<std::array<double, 6>, 4> v{};
        for (int k = 0; k < el.NumVertici(); ++k) {
            const auto d = calc_.GetCinNodo(el.Nodi[static_cast<std::size_t>(k)], c, static_cast<corlin::TTipoVerifica>(t));
            const V3 s{d[0], d[1], d[2]};
            // Both forms are kept: three components in model axes, then the same displacement
            // along the panel's u, v and normal.
            v[static_cast<std::size_t>(k)] = {d[0], d[1], d[2], Punto(s, assi_.u), Punto(s, assi_.v), Punto(s, assi_.n)};
        }
        r.push_back(v);
    }
    return r;
}

int tipoAnalisiAzione(const nubrel::TDatiGen& g, int k)
{
    // Seismic directions X, Y (4, 5) and the vertical one (6) are dynamic
    // when their analysis is modal spectral; every other action is static.
    if (k == 4 || k == 5)
        return g.eTipoAnalisiDinamica(1) ? 2 : 1;
    // The vertical direction asks for its own analysis type (argument 0), so it can be static
    // while X and Y are dynamic, or the reverse.
    if (k == 6)
        return g.eTipoAnalisiDinamica(0) ? 2 : 1;
    return 1;
}

std::string getDescrTipoVerifica(int tipoVerifica, vantor::TNormativa)
{
    // The norm parameter is unnamed and has no effect on the text; only the kind of check selects
    // it.
    return corlin::DescrTipoVerifica(static_cast<corlin::TTipoVerifica>(tipoVerifica));
}

} // namespace checkdata
