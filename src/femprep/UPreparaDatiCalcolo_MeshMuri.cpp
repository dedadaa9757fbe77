// The mesh of the walls: each wall's plane with its openings, the lines
// where other walls meet it and the points shared with the other meshes,
// its concentrated loads on nodes, its soil thrusts and the infill panels'
// side loads on its edges, the top strip under the cut-wall option, and the
// restraints, springs and settlements spread along its top and bottom.
#include "femprep/UPreparaDatiCalcolo_Mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "femprep/UPreparaDatiCalcolo_CarichiMuri.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "femprep/UPreparaDatiCalcolo_MeshInterno.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Gestionepolconfori.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor::Matematica::confrS;

namespace meshint {

namespace {

// Signed area of a plane polygon (shoelace).
double AreaPoligono(const vantor::TVetPointS& p)
{
    double a = 0;
    for (std::size_t i = 0, j = p.size() > 0 ? p.size() - 1 : 0; i < p.size(); j = i++)
        a += (static_cast<double>(p[j].X) - p[i].X) * (static_cast<double>(p[j].Y) + p[i].Y);
    return a / 2;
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

} // namespace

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

namespace {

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

} // namespace meshint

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

void PropagaAttributiLinee(const nubrel::TInputMovra& m, const std::vector<TVoceLineaMesh>& voci, corlin::TSefInput& sef,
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
    // Condition by condition: the settlements of each are the ends' own.
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.Azioni.Tipi;
    for (int j = 1; j <= numUtente && j <= nubrel::MaxAzioniUtente; ++j) {
        const auto& c0 = e0.CedimentiCondizione[j];
        if (tipi[j] == 6 && !nulli(c0) && CedimentiUguali(en.CedimentiCondizione[j], c0) &&
            std::all_of(interni.begin(), interni.end(), [&](const nubrel::TNodo& n) {
                return nulli(n.CedimentiCondizione[j]) || CedimentiUguali(n.CedimentiCondizione[j], c0);
            }))
            ogniInterno([&](corlin::TSefNodo& n) { AssegnaCedimentiNodo(e0, j, posUtente + j - 1, n); });
    }
}

namespace meshint {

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

} // namespace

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
            PropagaAttributiLinee(m, VociLineaMuro(m, sef, sopra, L, s, w), sef, c.o.posUtente, c.o.numUtente);
            if (s >= 1)
                PropagaAttributiLinee(m, VociLineaMuro(m, sef, sotto, L, s - 1, w), sef, c.o.posUtente, c.o.numUtente);
            bordo.resize(static_cast<std::size_t>(g));
            bordo.push_back(std::move(b));
            m.Muri.setIndiceSef(n, s, g);
        }

}

} // namespace meshint

} // namespace femprep
