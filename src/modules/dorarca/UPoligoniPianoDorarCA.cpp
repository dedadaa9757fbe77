/*
 * Turns a storey's beams, walls, plates and slabs into closed plan outlines and measures the area
 * they enclose. ZonePiano drives the chain: edges between node numbers are collected first, then
 * resolved to merged plan points, from which ZoneLivello traces the outlines. Balcony areas, when
 * asked for, are gathered separately and united with those outlines one at a time. Outlines travel
 * as closed point lists but enter the polygon routine without the repeated point, so the two
 * converters sit on either side of each merge. The model is only read, and no state outlives a
 * call.
 */
#include "modules/dorarca/UPoligoniPianoDorarCA.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>

#include "modules/dorarca/UImpalcatiDorarCA.h"
#include "platform/nubrel/Carichi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace dorarca {

namespace {

// Both ends must lie on the storey, so a member that starts here and ends on another level is not
// counted, nor is one whose Escludi is nonzero.
bool TraveDelLivello(const nubrel::TAstaMovra& a, int livello)
{
    return a.Escludi == 0 && a.Piano1 == livello && a.Piano2 == livello && nubrel::AstaOrizzontale(a.TipoAsta);
}

// Inverse of PoligonoContorno: a ring of 4 points comes back as 5, the last equal to the first.
vantor::TVetPointS ComeContorno(const vantor::TpoligonoS& p)
{
    vantor::TVetPointS r;
    for (int i = 0; i < p.N; ++i)
        r.push_back(p.P[i]);
    // front() on an empty vector is undefined, so an empty polygon stays an empty outline.
    if (!r.empty())
        r.push_back(r.front());
    return r;
}

// Where the line through a and b meets the line through p and q; none
// when they are parallel.
bool Incrocio(vantor::TPointS a, vantor::TPointS b, vantor::TPointS p, vantor::TPointS q, vantor::TPointS& x)
{
    const double d1x = double(b.X) - a.X, d1y = double(b.Y) - a.Y;
    const double d2x = double(q.X) - p.X, d2y = double(q.Y) - p.Y;
    const double den = d1x * d2y - d1y * d2x;
    // The determinant is compared with the product of the two lengths, so the test depends on the
    // angle and not on the size. The tiny added term keeps the threshold above zero when a segment
    // has no length, so that case is also refused before the division.
    if (std::fabs(den) < 1e-9 * (std::hypot(d1x, d1y) * std::hypot(d2x, d2y) + 1e-30))
        return false;
    // t is the position along a-b and is not limited to 0..1, so both lines are taken as endless.
    // With a (0,0), b (10,0), p (4,-5), q (4,5): den = 100, t = 40/100 = 0.4 and x = (4,0).
    const double t = ((double(p.X) - a.X) * d2y - (double(p.Y) - a.Y) * d2x) / den;
    x = {static_cast<float>(a.X + t * d1x), static_cast<float>(a.Y + t * d1y)};
    return true;
}

// Positive counter-clockwise.
double AreaConSegno(const vantor::TpoligonoS& p)
{
    // Cross products summed round the ring, wrapping from the last point to the first. The square
    // (0,0), (2,0), (2,2), (0,2) gives 0 + 4 + 4 + 0 = 8, halved to 4; walked the other way it
    // gives -4.
    double a = 0;
    for (int i = 0; i < p.N; ++i) {
        const auto& u = p.P[i];
        const auto& v = p.P[i + 1 == p.N ? 0 : i + 1];
        a += double(u.X) * v.Y - double(v.X) * u.Y;
    }
    return a / 2;
}

} // namespace

vantor::TpoligonoS PoligonoContorno(const vantor::TVetPointS& p)
{
    vantor::TpoligonoS r;
    std::size_t n = p.size();
    if (n >= 2 && p.front() == p.back())
        --n;
    for (std::size_t i = 0; i < n; ++i)
        r.P[static_cast<long long>(i)] = p[i];
    r.N = static_cast<int32_t>(n);
    return r;
}

TGrafoPianta GrafoPiantaPiano(const nubrel::TInputMovra& m, int L)
{
    TGrafoPianta g;
    // Returns the node's index, adding the number on first sight; edges store this index, not the
    // node number.
    const auto nodo = [&](int n) {
        const auto it = std::find(g.Nodi.begin(), g.Nodi.end(), n);
        if (it != g.Nodi.end())
            return static_cast<int>(it - g.Nodi.begin());
        g.Nodi.push_back(n);
        return static_cast<int>(g.Nodi.size()) - 1;
    };
    const auto lato = [&](int a, int b) { g.Incidenze.emplace_back(nodo(a), nodo(b)); };
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const auto a = m.GestioneAste.getAsta1(s, k);
            if (TraveDelLivello(a, L))
                lato(a.Filo1, a.Filo2);
        }
    // Walls filed under L have their top here and those under L + 1 rise from here; the range test
    // drops whichever list does not exist, as at the top storey.
    for (int s : {L, L + 1})
        if (s >= 1 && s <= m.Muri.numPiani())
            for (int k = 1; k <= m.Muri.numElementi(s); ++k) {
                const auto w = m.Muri.getMuro(k, s);
                lato(w.Filo1, w.Filo2);
            }
    for (const nubrel::TSolai* pannelli : {&m.SolaiPlatee, &m.SolaiMaglie}) {
        if (L < 0 || L > pannelli->numPiani())
            continue;
        for (int n = 1; n <= pannelli->numElementi(L); ++n) {
            const auto s = pannelli->getMaglia(n, L);
            // Vertices are numbered from 1, and the count is capped so that the loop below stays
            // within the array.
            const int nv = std::min<int>(s.NumVertici, nubrel::TSol::MaxVertici);
            if (nv < 3)
                continue;
            for (int i = 1; i <= nv; ++i)
                lato(s.Vertici[i], s.Vertici[i == nv ? 1 : i + 1]);
        }
    }
    return g;
}

TGrafoLivello PuntiGrafoPiano(const nubrel::TInputMovra& m, int L, const TGrafoPianta& grafo)
{
    TGrafoLivello r;
    // Maps each graph node to its merged point; -1 marks a node without a position here, and its
    // edges are dropped below.
    std::vector<int> indice(grafo.Nodi.size(), -1);
    for (std::size_t k = 0; k < grafo.Nodi.size(); ++k) {
        const auto p = PuntoNodoLivello(m, L, grafo.Nodi[k]);
        if (!p)
            continue;
        int j = -1;
        // Each point is compared with the first stored one within reach, so merging does not
        // chain: at 0, 0.8 and 1.6 cm along a line, the second joins the first and the third
        // becomes a new point.
        for (std::size_t i = 0; i < r.Punti.size() && j < 0; ++i)
            if (std::hypot(double(r.Punti[i].X) - p->X, double(r.Punti[i].Y) - p->Y) <= 1.0)
                j = static_cast<int>(i);
        if (j < 0) {
            r.Punti.push_back(*p);
            j = static_cast<int>(r.Punti.size()) - 1;
        }
        indice[k] = j;
    }
    for (const auto& [a, b] : grafo.Incidenze) {
        const int i = indice.at(static_cast<std::size_t>(a)), j = indice.at(static_cast<std::size_t>(b));
        if (i >= 0 && j >= 0)
            r.Lati.emplace_back(i, j);
    }
    return r;
}

bool AggiungiCaricoPoligono(const nubrel::TInputMovra& m, int nc, int piano, int tipo, vantor::TPointS ini,
                            vantor::TPointS fin, TVetCar& carichi)
{
    // The storey and number are checked before the load is fetched, and its fixed lines before
    // they are looked up.
    if (piano < 0 || piano > m.Carichi.numPiani() || nc < 1 || nc > m.Carichi.numElementi(piano))
        return false;
    const auto c = m.Carichi.getCarico(nc, piano);
    const int nF = m.FiliFissi.numFili();
    if (c.Filo1 < 1 || c.Filo2 < 1 || c.Filo1 > nF || c.Filo2 > nF || (tipo != 2 && tipo != 3))
        return false;
    const bool dx = tipo == 2;
    const auto& l = dx ? c.LatoDx : c.LatoSx;
    if (!(l.Sporto1 > 0 || l.Sporto2 > 0))
        return false;
    TDatiCar d;
    d.nc = nc;
    d.piano = piano;
    d.tipo = tipo;
    const auto q = nubrel::ContornoSbalzoCarico(m.FiliFissi.getFilo(c.Filo1), m.FiliFissi.getFilo(c.Filo2), l, dx);
    for (std::size_t i = 0; i < q.size(); ++i)
        d.vert[i] = vantor::TPointS{static_cast<float>(q[i].X), static_cast<float>(q[i].Y)};
    // The balcony's two sides across the line end on the carrying
    // element's line: an element drawn off the load's fixed lines moves
    // the balcony's root with it.
    vantor::TPointS x;
    // Corners 0 and 1 are the balcony's root, 3 and 2 its outer edge. Each root corner slides
    // along its own side; if that side is parallel to the carrying line the corner stays put.
    if (Incrocio(d.vert[3], d.vert[0], ini, fin, x))
        d.vert[0] = x;
    if (Incrocio(d.vert[2], d.vert[1], ini, fin, x))
        d.vert[1] = x;
    carichi.push_back(d);
    return true;
}

TVetCar RaccogliCarichiPiano(const nubrel::TInputMovra& m, int L)
{
    TVetCar r;
    if (L < 0 || L > m.Carichi.numPiani())
        return r;
    // One extra slot because load numbers start at 1.
    std::vector<bool> visto(static_cast<std::size_t>(m.Carichi.numElementi(L)) + 1, false);
    const auto aggiungi = [&](int f1, int f2) {
        const int nc = m.Carichi.getNumCaricoFF(f1, f2, L);
        if (nc <= 0 || visto[static_cast<std::size_t>(nc)])
            return;
        // Marked at the first meeting, so that element's line fixes the balcony root; beams run
        // before walls and therefore take precedence.
        visto[static_cast<std::size_t>(nc)] = true;
        const auto i = PuntoNodoLivello(m, L, f1), f = PuntoNodoLivello(m, L, f2);
        if (!i || !f)
            return;
        for (int tipo : {3, 2})
            AggiungiCaricoPoligono(m, nc, L, tipo, *i, *f, r);
    };
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const auto a = m.GestioneAste.getAsta1(s, k);
            if (TraveDelLivello(a, L))
                aggiungi(a.Filo1, a.Filo2);
        }
    if (L >= 1 && L <= m.Muri.numPiani())
        for (int k = 1; k <= m.Muri.numElementi(L); ++k) {
            const auto w = m.Muri.getMuro(k, L);
            aggiungi(w.Filo1, w.Filo2);
        }
    return r;
}

std::vector<vantor::TVetPointS> PoligoniEsterniPiano(const TGrafoLivello& punti, const TVetCar& carichi)
{
    std::vector<vantor::TVetPointS> zone = ZoneLivello(punti);
    for (auto& z : zone)
        for (const auto& c : carichi) {
            vantor::TVetPointS q(c.vert.begin(), c.vert.end());
            vantor::TVetPoligonoS ris;
            std::vector<vantor::Ucombinapoligoni::TVetEtichette> et;
            try {
                // z is overwritten on success, so each later load meets the outline already
                // enlarged and the order of the loads matters. A result of several rings, from a
                // detached balcony for instance, leaves z unchanged.
                if (vantor::Ucombinapoligoni::CombinaPoligoni({PoligonoContorno(z)}, {PoligonoContorno(q)},
                                                              vantor::Ucombinapoligoni::OpUnione, ris, et, 1) == 0 &&
                    ris.size() == 1)
                    z = ComeContorno(ris.front());
            } catch (const std::exception&) {
                // An outline the routine cannot merge stays as it was.
            }
        }
    return zone;
}

// Each polygon is clipped on its own, so ground shared by two polygons counts twice. A 100 by 100
// outline around a 20 by 20 hole gives 10000 - 400 = 9600.
double AreaNettaPoligoni(const std::vector<vantor::TVetPointS>& poligoni, const vantor::TVetPointS& buchi)
{
    double tot = 0;
    for (const auto& p : poligoni) {
        if (p.size() < 3)
            continue;
        if (buchi.size() < 3) {
            // Without holes the sign carries no information, so the absolute value accepts an
            // outline of either direction.
            tot += std::fabs(AreaConSegno(PoligonoContorno(p)));
            continue;
        }
        vantor::TVetPoligonoS ris;
        std::vector<vantor::Ucombinapoligoni::TVetEtichette> et;
        try {
            if (vantor::Ucombinapoligoni::CombinaPoligoni({PoligonoContorno(p)}, {PoligonoContorno(buchi)},
                                                          vantor::Ucombinapoligoni::OpDifferenza, ris, et, 0) != 0)
                continue; // all of it is hole
        } catch (const std::exception&) {
            continue;
        }
        // The routine gives the outer rings counter-clockwise and the
        // holes clockwise: the signed areas subtract the holes.
        for (const auto& r : ris)
            tot += AreaConSegno(r);
    }
    return std::round(tot * 100) / 100;
}

std::vector<vantor::TVetPointS> ZonePiano(const nubrel::TInputMovra& m, int L, bool conCarichi)
{
    const TGrafoLivello g = PuntiGrafoPiano(m, L, GrafoPiantaPiano(m, L));
    // A single point or none cannot enclose an area, so the result is empty and no loads are
    // gathered.
    if (g.Punti.size() <= 1)
        return {};
    return PoligoniEsterniPiano(g, conCarichi ? RaccogliCarichiPiano(m, L) : TVetCar{});
}

} // namespace dorarca
