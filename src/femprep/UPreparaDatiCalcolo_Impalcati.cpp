// Rigid floors (one master per floor at the floor's centre of mass) and the
// per-floor quantities of the closing phase: centres of mass and stiffness,
// first periods and the equivalent static seismic forces on the nodes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

namespace {

// The two ends in plan of a row of nodes: the node farthest from the first,
// and the node farthest from that one.
std::pair<int32_t, int32_t> EstremiInPianta(const corlin::TSefInput& sef, const std::vector<int32_t>& nodi)
{
    auto lontano = [&](double x, double y) {
        int32_t m = nodi.front();
        double dm = -1;
        for (const int32_t i : nodi) {
            const auto& n = vantor::At(sef.Nodi, i);
            if (const double d = std::hypot(n.X - x, n.Y - y); d > dm) {
                dm = d;
                m = i;
            }
        }
        return m;
    };
    const auto& n0 = vantor::At(sef.Nodi, nodi.front());
    const int32_t a = lontano(n0.X, n0.Y);
    const auto& A = vantor::At(sef.Nodi, a);
    return {a, lontano(A.X, A.Y)};
}

bool LegabileAlPiano(const corlin::TSefNodo& n, int32_t numPianiReali)
{
    // A support in the floor's own plane (x, y or about z) keeps its node
    // still while the floor moves: the node stays out of the floor.
    return n.Piano >= 1 && n.PianoReale >= 0 && n.PianoReale < numPianiReali && n.Master == 0 && n.Vincoli[0] == 0 &&
           n.Vincoli[1] == 0 && n.Vincoli[5] == 0;
}

// Nodes within this height of a floor's level lie in the floor (cm).
constexpr double TolLivelloImpalcato = 1.0;

double Massa(const std::vector<double>& massaNodo, int32_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < massaNodo.size() ? massaNodo[static_cast<std::size_t>(i)] : 0.0;
}

} // namespace

std::vector<int32_t> CreaMasterImpalcatiRigidi(corlin::TSefInput& sef, const std::vector<double>& massaNodo)
{
    const int32_t nr = sef.NumPianiReali;
    std::vector<int32_t> masterDelPiano(static_cast<std::size_t>(std::max(nr, 0)), 0);
    if (nr <= 0)
        return masterDelPiano;
    // The floor's own levels: those of the model's nodes of the storey (a
    // storey may hold several, split levels), else its highest node. A
    // wall's mesh belongs to its storey, but only its rows at a floor's level
    // lie in that floor: rows between floors tied to it would take the
    // floor's displacement and leave the wall's whole in-plane deformation
    // to its first row of elements.
    std::vector<std::vector<double>> livelli(static_cast<std::size_t>(nr));
    std::vector<double> zMax(static_cast<std::size_t>(nr), -std::numeric_limits<double>::infinity());
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const corlin::TSefNodo& n = vantor::At(sef.Nodi, i);
        if (!LegabileAlPiano(n, nr))
            continue;
        const auto p = static_cast<std::size_t>(n.PianoReale);
        zMax[p] = std::max(zMax[p], static_cast<double>(n.Z));
        if (n.NodoModello > 0) {
            auto& l = livelli[p];
            if (std::none_of(l.begin(), l.end(), [&](double z) { return std::fabs(z - n.Z) <= TolLivelloImpalcato; }))
                l.push_back(n.Z);
        }
    }
    for (std::size_t p = 0; p < livelli.size(); ++p)
        if (livelli[p].empty() && std::isfinite(zMax[p]))
            livelli[p].push_back(zMax[p]);
    std::vector<std::vector<int32_t>> nodi(static_cast<std::size_t>(nr));
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const corlin::TSefNodo& n = vantor::At(sef.Nodi, i);
        if (!LegabileAlPiano(n, nr))
            continue;
        const auto& l = livelli[static_cast<std::size_t>(n.PianoReale)];
        if (std::any_of(l.begin(), l.end(), [&](double z) { return std::fabs(z - n.Z) <= TolLivelloImpalcato; }))
            nodi[static_cast<std::size_t>(n.PianoReale)].push_back(i);
    }
    for (int32_t p = 0; p < nr; ++p) {
        const auto& lista = nodi[static_cast<std::size_t>(p)];
        // One node alone moves as it likes: a floor needs two.
        if (lista.size() < 2)
            continue;
        double mt = 0, x = 0, y = 0, z = 0, xg = 0, yg = 0, zg = 0;
        for (const int32_t i : lista) {
            const corlin::TSefNodo& n = vantor::At(sef.Nodi, i);
            const double mi = Massa(massaNodo, i);
            mt += mi;
            x += mi * n.X;
            y += mi * n.Y;
            z += mi * n.Z;
            xg += n.X;
            yg += n.Y;
            zg += n.Z;
        }
        const double nn = static_cast<double>(lista.size());
        sef.NumMaster = vantor::SommaChk(sef.NumMaster, int32_t{1});
        if (sef.Master.size() < static_cast<std::size_t>(sef.NumMaster) + 1)
            sef.Master.resize(static_cast<std::size_t>(sef.NumMaster) + 1);
        corlin::TSefNodoMaster& m = sef.Master[static_cast<std::size_t>(sef.NumMaster)];
        m = corlin::TSefNodoMaster{};
        m.Tipo = 0;
        // A massless floor (a model without loads) takes the middle of its
        // nodes.
        m.X = mt > 0 ? x / mt : xg / nn;
        m.Y = mt > 0 ? y / mt : yg / nn;
        m.Z = mt > 0 ? z / mt : zg / nn;
        const corlin::TSefNodo& primo = vantor::At(sef.Nodi, lista.front());
        m.Piano = primo.Piano;
        m.PianoReale = p;
        m.BloccoCoeff = primo.BloccoCoeff;
        corlin::SetLengthZero(m.Forze, sef);
        corlin::SetLengthZero(m.Momenti, sef);
        corlin::SetLengthZero(m.Spostamenti, sef);
        // The master carries no mass of its own: the solver brings the
        // masses of the tied nodes onto the floor's freedoms through the
        // constraint, which gives the master the floor's whole mass and its
        // polar inertia about the centre of mass, and the nodes keep their
        // vertical mass. A copy here would count the floor twice.
        for (const int32_t i : lista)
            vantor::At(sef.Nodi, i).Master = sef.NumMaster;
        masterDelPiano[static_cast<std::size_t>(p)] = sef.NumMaster;
    }
    return masterDelPiano;
}

double InerziaPolarePiano(const corlin::TSefInput& sef, const std::vector<double>& massaNodo, int32_t pianoReale,
                          double xc, double yc)
{
    double J = 0;
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const corlin::TSefNodo& n = vantor::At(sef.Nodi, i);
        if (n.PianoReale != pianoReale)
            continue;
        const double dx = n.X - xc, dy = n.Y - yc;
        J += Massa(massaNodo, i) * (dx * dx + dy * dy) + n.Masse[3];
    }
    return J;
}

std::vector<double> CalcolaMasseTotaliNodali(const corlin::TSefInput& sef)
{
    std::vector<double> massaNodo(static_cast<std::size_t>(std::max(sef.NumNodi, 0)) + 1, 0.0);
    for (int32_t i = 1; i <= sef.NumNodi; ++i)
        massaNodo[static_cast<std::size_t>(i)] = vantor::At(sef.Nodi, i).Masse[0];
    for (int32_t k = 1; k <= sef.NumAste; ++k) {
        const auto& a = vantor::At(sef.Aste, k);
        const double mm = a.MassaLin * lungAsta(sef, k) / 2;
        massaNodo.at(static_cast<std::size_t>(a.NodoI)) += mm;
        massaNodo.at(static_cast<std::size_t>(a.NodoJ)) += mm;
    }
    return massaNodo;
}

std::vector<TMassaPiastraPiano> MassePiastrePiani(const corlin::TSefInput& sef)
{
    std::vector<TMassaPiastraPiano> r;
    std::vector<double> variabile, nonStrutturale;
    const std::vector<double> massa = corlin::MasseNodaliPiastre(sef, &variabile, &nonStrutturale);
    const auto nn = static_cast<std::size_t>(std::max(sef.NumNodi, 0));
    std::vector<int32_t> gruppoNodo(nn + 1, 0);
    auto valido = [&](int32_t i) { return i >= 1 && static_cast<std::size_t>(i) <= nn; };
    auto nodiGruppo = [&](std::size_t g, auto&& f) {
        const auto& p = sef.Piastre[g];
        for (std::size_t e = 1; e < p.Elementi.size(); ++e)
            for (int k = 0; k < p.Elementi[e].NumVertici(); ++k)
                if (const int32_t i = p.Elementi[e].Nodi[static_cast<std::size_t>(k)]; valido(i))
                    f(i);
        for (std::size_t l = 1; l < p.CarLati.size(); ++l)
            for (const int32_t i : {p.CarLati[l].NodoA, p.CarLati[l].NodoB})
                if (valido(i))
                    f(i);
    };
    for (std::size_t g = 1; g < sef.Piastre.size() && static_cast<int32_t>(g) <= sef.NumPiastre; ++g) {
        // The group's lowest and highest rows and their floors: the lowest
        // floor among the nodes of each row (a wall's bottom row shares its
        // corners with the floor below).
        double zmin = 0, zmax = 0;
        bool primo = true;
        nodiGruppo(g, [&](int32_t i) {
            const double z = vantor::At(sef.Nodi, i).Z;
            zmin = primo ? z : std::min(zmin, z);
            zmax = primo ? z : std::max(zmax, z);
            primo = false;
        });
        if (primo)
            continue;
        const double tol = 0.5;
        int32_t pBasso = -1, pAlto = -1;
        auto minimo = [&](int32_t& p, int32_t v) {
            if (v >= 0 && v < sef.NumPianiReali && (p < 0 || v < p))
                p = v;
        };
        nodiGruppo(g, [&](int32_t i) {
            const auto& n = vantor::At(sef.Nodi, i);
            if (n.Z <= zmin + tol)
                minimo(pBasso, n.PianoReale);
            if (n.Z >= zmax - tol)
                minimo(pAlto, n.PianoReale);
        });
        if (pBasso < 0)
            pBasso = pAlto;
        if (pAlto < 0)
            pAlto = pBasso;
        if (pAlto < 0)
            continue;
        nodiGruppo(g, [&](int32_t i) {
            if (gruppoNodo[static_cast<std::size_t>(i)] != 0)
                return;
            gruppoNodo[static_cast<std::size_t>(i)] = static_cast<int32_t>(g);
            const double m = massa[static_cast<std::size_t>(i)], v = variabile[static_cast<std::size_t>(i)],
                         g2 = nonStrutturale[static_cast<std::size_t>(i)];
            if (m == 0 && v == 0)
                return;
            const auto& n = vantor::At(sef.Nodi, i);
            const double t = pAlto != pBasso && zmax - zmin > tol ? std::clamp((n.Z - zmin) / (zmax - zmin), 0.0, 1.0) : 1.0;
            const auto gi = static_cast<int32_t>(g);
            if (t < 1)
                r.push_back({pBasso, n.X, n.Y, zmin, m * (1 - t), v * (1 - t), g2 * (1 - t), gi, i});
            if (t > 0)
                r.push_back({pAlto, n.X, n.Y, pAlto != pBasso ? zmax : n.Z, m * t, v * t, g2 * t, gi, i});
        });
    }
    return r;
}

std::vector<double> MasseRipartizionePiani(const corlin::TSefInput& sef)
{
    std::vector<double> peso = CalcolaMasseTotaliNodali(sef);
    const std::vector<TMassaPiastraPiano> quote = MassePiastrePiani(sef);
    // Each group's shares of a floor, gathered by the row they stand at,
    // go to the group's nodes of that row on that floor: a wall hands its
    // storey's force to the floor all along its edge, never through a
    // single node of it. The share of a node between the floors goes to
    // the two row nodes beside it along the row, in inverse proportion to
    // its distance from each: the row then holds the group's share at its
    // centre, whatever the lumping of an irregular mesh along the row.
    struct TRiga {
        int32_t Gruppo, Piano;
        double Z;
        std::vector<std::size_t> Quote;
    };
    std::vector<TRiga> righe;
    for (std::size_t k = 0; k < quote.size(); ++k) {
        const auto& q = quote[k];
        auto it = std::find_if(righe.begin(), righe.end(), [&](const TRiga& r) {
            return r.Gruppo == q.Gruppo && r.Piano == q.PianoReale && std::fabs(r.Z - q.Z) <= 0.5;
        });
        if (it == righe.end())
            righe.push_back({q.Gruppo, q.PianoReale, q.Z, {k}});
        else
            it->Quote.push_back(k);
    }
    const auto nn = static_cast<std::size_t>(std::max(sef.NumNodi, 0));
    std::vector<char> visto(nn + 1, 0);
    for (const auto& r : righe) {
        if (r.Gruppo < 1 || static_cast<std::size_t>(r.Gruppo) >= sef.Piastre.size())
            continue;
        const auto& p = sef.Piastre[static_cast<std::size_t>(r.Gruppo)];
        std::vector<int32_t> nodi;
        auto aggiungi = [&](int32_t i) {
            if (i < 1 || static_cast<std::size_t>(i) > nn || visto[static_cast<std::size_t>(i)])
                return;
            const auto& n = vantor::At(sef.Nodi, i);
            if (n.PianoReale != r.Piano || std::fabs(n.Z - r.Z) > 0.5)
                return;
            visto[static_cast<std::size_t>(i)] = 1;
            nodi.push_back(i);
        };
        for (std::size_t e = 1; e < p.Elementi.size(); ++e)
            for (int k = 0; k < p.Elementi[e].NumVertici(); ++k)
                aggiungi(p.Elementi[e].Nodi[static_cast<std::size_t>(k)]);
        for (std::size_t l = 1; l < p.CarLati.size(); ++l) {
            aggiungi(p.CarLati[l].NodoA);
            aggiungi(p.CarLati[l].NodoB);
        }
        if (nodi.empty())
            continue;
        // The row's direction: from the node farthest from the first to
        // the node farthest from that one.
        const auto [iA, iB] = EstremiInPianta(sef, nodi);
        const auto& A = vantor::At(sef.Nodi, iA);
        const auto& B = vantor::At(sef.Nodi, iB);
        const double L = std::hypot(B.X - A.X, B.Y - A.Y);
        const double ux = L > 0 ? (B.X - A.X) / L : 1.0, uy = L > 0 ? (B.Y - A.Y) / L : 0.0;
        auto ascissa = [&](double x, double y) { return (x - A.X) * ux + (y - A.Y) * uy; };
        std::vector<std::pair<double, int32_t>> lungo;
        for (const int32_t i : nodi)
            lungo.emplace_back(ascissa(vantor::At(sef.Nodi, i).X, vantor::At(sef.Nodi, i).Y), i);
        std::sort(lungo.begin(), lungo.end());
        for (const std::size_t k : r.Quote) {
            const auto& q = quote[k];
            if (q.Massa == 0)
                continue;
            if (q.Nodo >= 1 && static_cast<std::size_t>(q.Nodo) <= nn && visto[static_cast<std::size_t>(q.Nodo)]) {
                peso[static_cast<std::size_t>(q.Nodo)] += q.Massa;
                continue;
            }
            if (!(L > 0)) {
                for (const int32_t i : nodi)
                    peso[static_cast<std::size_t>(i)] += q.Massa / static_cast<double>(nodi.size());
                continue;
            }
            const double s = ascissa(q.X, q.Y);
            const auto dopo = std::upper_bound(lungo.begin(), lungo.end(), s,
                                               [](double v, const std::pair<double, int32_t>& e) { return v < e.first; });
            if (dopo == lungo.begin() || dopo == lungo.end()) {
                peso[static_cast<std::size_t>((dopo == lungo.begin() ? lungo.front() : lungo.back()).second)] += q.Massa;
                continue;
            }
            const auto prima = std::prev(dopo);
            const double tratto = dopo->first - prima->first;
            const double f = tratto > 0 ? (s - prima->first) / tratto : 0.5;
            peso[static_cast<std::size_t>(prima->second)] += q.Massa * (1 - f);
            peso[static_cast<std::size_t>(dopo->second)] += q.Massa * f;
        }
        for (const int32_t i : nodi)
            visto[static_cast<std::size_t>(i)] = 0;
    }
    return peso;
}

double getHEdificio(const corlin::TSefInput& sef)
{
    double zmin = 0, zmax = 0;
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const double z = vantor::At(sef.Nodi, i).Z;
        if (i == 1 || z < zmin)
            zmin = z;
        if (i == 1 || z > zmax)
            zmax = z;
    }
    return zmax - zmin;
}

std::vector<double> ElaboraQuoteMedie(const corlin::TSefInput& sef)
{
    // A floor's level is that of the model's own nodes on it. A wall's mesh
    // belongs to the floor above it all the way down its storey: its rows
    // between the floors would pull the mean down (a storey of walls on a
    // 3 m floor came out near mid-height) and with it the floor's share of
    // the equivalent static forces. A floor without model nodes (walls
    // alone) lies at its highest row, where the walls meet it.
    const auto nr = static_cast<std::size_t>(std::max(sef.NumPianiReali, 0));
    std::vector<double> somma(nr, 0.0);
    std::vector<double> zMax(nr, -std::numeric_limits<double>::infinity());
    std::vector<int> conta(nr, 0);
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const auto& n = vantor::At(sef.Nodi, i);
        if (n.PianoReale < 0 || n.PianoReale >= sef.NumPianiReali)
            continue;
        const auto p = static_cast<std::size_t>(n.PianoReale);
        zMax[p] = std::max(zMax[p], n.Z);
        if (n.NodoModello <= 0)
            continue;
        somma[p] += n.Z;
        ++conta[p];
    }
    for (std::size_t p = 0; p < nr; ++p)
        somma[p] = conta[p] > 0 ? somma[p] / conta[p] : std::isfinite(zMax[p]) ? zMax[p] : 0.0;
    return somma;
}

std::vector<TRigidezzaParete> RigidezzePareti(const corlin::TSefInput& sef)
{
    std::vector<TRigidezzaParete> r;
    const auto nn = static_cast<std::size_t>(std::max(sef.NumNodi, 0));
    auto valido = [&](int32_t i) { return i >= 1 && static_cast<std::size_t>(i) <= nn; };
    // Plan tolerance of a straight wall and the share of its rectangle the
    // elements must cover (a door or a window takes more than this).
    constexpr double TolPianta = 1.0, CoperturaMinima = 0.98, TolRiga = 0.5;
    for (std::size_t g = 1; g < sef.Piastre.size() && static_cast<int32_t>(g) <= sef.NumPiastre; ++g) {
        const auto& pg = sef.Piastre[g];
        if (pg.Tipo != 1)
            continue;
        std::vector<int32_t> nodi;
        double area = 0;
        for (std::size_t e = 1; e < pg.Elementi.size(); ++e) {
            const auto& el = pg.Elementi[e];
            const int nv = el.NumVertici();
            std::array<double, 3> a{};
            for (int k = 0; k < nv; ++k) {
                const int32_t i = el.Nodi[static_cast<std::size_t>(k)], j = el.Nodi[static_cast<std::size_t>((k + 1) % nv)];
                if (!valido(i) || !valido(j))
                    continue;
                nodi.push_back(i);
                const auto& P = vantor::At(sef.Nodi, i);
                const auto& Q = vantor::At(sef.Nodi, j);
                a[0] += P.Y * Q.Z - P.Z * Q.Y;
                a[1] += P.Z * Q.X - P.X * Q.Z;
                a[2] += P.X * Q.Y - P.Y * Q.X;
            }
            area += std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) / 2;
        }
        if (nodi.empty())
            continue;
        std::sort(nodi.begin(), nodi.end());
        nodi.erase(std::unique(nodi.begin(), nodi.end()), nodi.end());
        double zmin = std::numeric_limits<double>::infinity(), zmax = -zmin;
        for (const int32_t i : nodi) {
            zmin = std::min(zmin, vantor::At(sef.Nodi, i).Z);
            zmax = std::max(zmax, vantor::At(sef.Nodi, i).Z);
        }
        // The floors of its bottom and top rows, the lowest of each row as
        // the masses take them (a bottom row shares its corners with the
        // floor below).
        int32_t pBasso = -1, pAlto = -1;
        auto minimo = [&](int32_t& p, int32_t v) {
            if (v >= 0 && v < sef.NumPianiReali && (p < 0 || v < p))
                p = v;
        };
        for (const int32_t i : nodi) {
            const auto& n = vantor::At(sef.Nodi, i);
            if (n.Z <= zmin + TolRiga)
                minimo(pBasso, n.PianoReale);
            if (n.Z >= zmax - TolRiga)
                minimo(pAlto, n.PianoReale);
        }
        if (pAlto < 1)
            continue;
        // The wall's ends in plan: the node farthest from any one, and the
        // node farthest from that.
        const auto [iA, iB] = EstremiInPianta(sef, nodi);
        const auto& A = vantor::At(sef.Nodi, iA);
        const auto& B = vantor::At(sef.Nodi, iB);
        const double L = std::hypot(B.X - A.X, B.Y - A.Y), h = zmax - zmin, t = pg.Spessore;
        TRigidezzaParete w;
        w.Gruppo = static_cast<int32_t>(g);
        w.PianoReale = pAlto;
        w.X = (A.X + B.X) / 2;
        w.Y = (A.Y + B.Y) / 2;
        bool nota = L > TolPianta && h > TolRiga && t > 0 && pg.E > 0 && pg.Nu > -1 && pBasso == pAlto - 1 &&
                    area >= CoperturaMinima * L * h;
        const double c = nota ? (B.X - A.X) / L : 1.0, s = nota ? (B.Y - A.Y) / L : 0.0;
        for (const int32_t i : nodi) {
            const auto& n = vantor::At(sef.Nodi, i);
            nota = nota && std::fabs((n.X - A.X) * s - (n.Y - A.Y) * c) <= TolPianta;
        }
        if (!nota) {
            w.Ignota = true;
            r.push_back(w);
            continue;
        }
        // Clamped at both floors: h^3 / (12 E I) of bending and chi h / (G A)
        // of shear (chi = 6/5, the rectangle), along the wall with I = t L^3
        // / 12 and across it with L t^3 / 12.
        const double G = pg.E / (2 * (1 + pg.Nu)), Asez = t * L;
        auto k = [&](double I) { return 1.0 / (h * h * h / (12 * pg.E * I) + 1.2 * h / (G * Asez)); };
        const double kLungo = k(t * L * L * L / 12), kTraverso = k(L * t * t * t / 12);
        w.KX = kLungo * c * c + kTraverso * s * s;
        w.KY = kLungo * s * s + kTraverso * c * c;
        r.push_back(w);
    }
    return r;
}

void calcCenMasse(const corlin::TSefInput& sef, std::vector<double>& massePiano, corlin::TVetSefPunto3D& cenMasse)
{
    const int32_t nr = sef.NumPianiReali;
    const auto N = static_cast<std::size_t>(std::max(nr, 0));
    massePiano.assign(N, 0.0);
    cenMasse.assign(N, {});
    if (N == 0)
        return;
    const std::vector<double> massaNodo = CalcolaMasseTotaliNodali(sef);
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const auto& n = vantor::At(sef.Nodi, i);
        if (n.PianoReale < 0 || n.PianoReale >= nr)
            continue;
        const auto p = static_cast<std::size_t>(n.PianoReale);
        const double mi = massaNodo[static_cast<std::size_t>(i)];
        massePiano[p] += mi;
        cenMasse[p].X += mi * n.X;
        cenMasse[p].Y += mi * n.Y;
        cenMasse[p].Z += mi * n.Z;
    }
    for (const auto& q : MassePiastrePiani(sef)) {
        const auto p = static_cast<std::size_t>(q.PianoReale);
        massePiano[p] += q.Massa;
        cenMasse[p].X += q.Massa * q.X;
        cenMasse[p].Y += q.Massa * q.Y;
        cenMasse[p].Z += q.Massa * q.Z;
    }
    for (std::size_t p = 0; p < N; ++p)
        if (massePiano[p] > 0) {
            cenMasse[p].X /= massePiano[p];
            cenMasse[p].Y /= massePiano[p];
            cenMasse[p].Z /= massePiano[p];
        }
}

void CalcCenRigMas(const corlin::TSefInput& sef, TDatiPianiCalcolo& piani)
{
    const int32_t nr = sef.NumPianiReali;
    if (nr <= 0)
        throw vantor::ESituazioneNonPrevista("nessun piano reale");
    const auto N = static_cast<std::size_t>(nr);
    const std::vector<double> massaNodo = CalcolaMasseTotaliNodali(sef);
    piani = TDatiPianiCalcolo{};
    calcCenMasse(sef, piani.MassePiano, piani.CenMasse);
    const std::vector<TMassaPiastraPiano> piastre = MassePiastrePiani(sef);
    piani.Quote = ElaboraQuoteMedie(sef);
    for (std::size_t p = 0; p < N; ++p)
        piani.Quote[p] /= 100.0;
    piani.MrotZ.assign(N, 0.0);
    for (std::size_t p = 0; p < N; ++p)
        piani.MrotZ[p] = InerziaPolarePiano(sef, massaNodo, static_cast<int32_t>(p), piani.CenMasse[p].X,
                                            piani.CenMasse[p].Y);
    for (const auto& q : piastre) {
        const auto p = static_cast<std::size_t>(q.PianoReale);
        const double dx = q.X - piani.CenMasse[p].X, dy = q.Y - piani.CenMasse[p].Y;
        piani.MrotZ[p] += q.Massa * (dx * dx + dy * dy);
    }
    piani.MtotG1 = piani.MassePiano;
    piani.MtotG2.assign(N, 0.0);
    piani.MtotpsiQ.assign(N, 0.0);

    // Storey stiffness: the columns whose upper end lies on the floor, each
    // clamped at both ends (12 E I / h^3) about the global axes through the
    // turn of its section.
    piani.RigXPiano.assign(N, 0.0);
    piani.RigYPiano.assign(N, 0.0);
    piani.RigRotZPiano.assign(N, 0.0);
    piani.CenRig.assign(N, {});
    piani.kk.assign(N, 0.0);
    struct TColonna {
        double x, y, kx, ky;
    };
    std::vector<std::vector<TColonna>> colonne(N);
    for (int32_t k = 1; k <= sef.NumAste; ++k) {
        const auto& a = vantor::At(sef.Aste, k);
        if (!a.Pilastro)
            continue;
        const auto& I = vantor::At(sef.Nodi, a.NodoI);
        const auto& J = vantor::At(sef.Nodi, a.NodoJ);
        const auto& alto = J.Z >= I.Z ? J : I;
        const double h = std::fabs(J.Z - I.Z);
        if (alto.PianoReale < 0 || alto.PianoReale >= nr || !(h > 0))
            continue;
        const auto& z = vantor::At(sef.Sezioni, a.Sezione);
        const double I2 = a.J2 > 0 ? a.J2 : z.Geo[2], I3 = a.J1 > 0 ? a.J1 : z.Geo[3];
        // A vertical member's local y axis is global Y turned by Angolo
        // towards global X; I2 (bending in the local x-y plane) resists the
        // move along local y, I3 the move along local z.
        const double t = a.Angolo * std::numbers::pi / 180.0, c = std::cos(t), s = std::sin(t);
        const double f = 12.0 * z.E / (h * h * h);
        const double kx = f * (I2 * s * s + I3 * c * c);
        const double ky = f * (I2 * c * c + I3 * s * s);
        colonne[static_cast<std::size_t>(alto.PianoReale)].push_back({alto.X, alto.Y, kx, ky});
    }
    // The walls of a storey count with the same storey model, each clamped
    // at the floors below and above it, bending and shear in series. A
    // wall the model cannot give (openings, a bent plan, a wall that does
    // not run from one floor to the next) leaves its storey's stiffness
    // unknown.
    piani.RigidezzaIgnota.assign(N, 0);
    for (const auto& w : RigidezzePareti(sef)) {
        const auto p = static_cast<std::size_t>(w.PianoReale);
        if (w.Ignota)
            piani.RigidezzaIgnota[p] = 1;
        else
            colonne[p].push_back({w.X, w.Y, w.KX, w.KY});
    }
    for (std::size_t p = 0; p < N; ++p) {
        double KX = 0, KY = 0, sx = 0, sy = 0;
        for (const auto& c : colonne[p]) {
            KX += c.kx;
            KY += c.ky;
            sx += c.ky * c.x;
            sy += c.kx * c.y;
        }
        piani.RigXPiano[p] = KX;
        piani.RigYPiano[p] = KY;
        if (!(KX > 0) || !(KY > 0))
            continue;
        const double xc = sx / KY, yc = sy / KX;
        piani.CenRig[p].X = xc;
        piani.CenRig[p].Y = yc;
        double Kt = 0;
        for (const auto& c : colonne[p])
            Kt += c.kx * (c.y - yc) * (c.y - yc) + c.ky * (c.x - xc) * (c.x - xc);
        piani.RigRotZPiano[p] = Kt;
        piani.kk[p] = Kt / (KX + KY);
    }
}

bool CalcT1_DM2018(const std::vector<double>& rigX, const std::vector<double>& rigY,
                   const std::vector<double>& masse, double g, double H, double& T1x, double& T1y, double& C1x,
                   double& C1y)
{
    T1x = T1y = C1x = C1y = 0;
    const std::size_t n = std::min({rigX.size(), rigY.size(), masse.size()});
    if (n < 2 || !(H > 0))
        return false;
    // Top displacement (cm) of the storeys above the base under the floor
    // weights applied sideways.
    auto spostamento = [&](const std::vector<double>& K, double& d) {
        d = 0;
        double V = 0;
        for (std::size_t k = n - 1; k >= 1; --k) {
            V += masse[k] * g;
            if (!(K[k] > 0))
                return false;
            d += V / K[k];
        }
        return true;
    };
    double dx = 0, dy = 0;
    if (!spostamento(rigX, dx) || !spostamento(rigY, dy))
        return false;
    T1x = 2.0 * std::sqrt(dx / 100.0);
    T1y = 2.0 * std::sqrt(dy / 100.0);
    C1x = T1x / std::pow(H, 0.75);
    C1y = T1y / std::pow(H, 0.75);
    return true;
}

double SatiGenerale(const corlin::TSpettro& spettro, double T)
{
    return corlin::OrdinataSpettro(spettro, T);
}

// A period below TB is read at the plateau: the storey model clamps walls at
// every floor, stiffer than they stand, and the rising branch of the design
// ordinates would lower the forces on an estimate that short.
double SdForzeStatiche(const corlin::TSpettro& spettro, double T1, double TB)
{
    return SatiGenerale(spettro, TB > 0 ? std::max(T1, TB) : T1);
}

namespace {

// Each floor's share per node: the node's weight over the floor's.
template <class F>
void PerNodoDelPiano(corlin::TSefInput& sef, const std::vector<double>& massaNodo, int32_t p, F&& f)
{
    double Mp = 0;
    for (int32_t i = 1; i <= sef.NumNodi; ++i)
        if (vantor::At(sef.Nodi, i).PianoReale == p)
            Mp += Massa(massaNodo, i);
    if (Mp > 0) {
        for (int32_t i = 1; i <= sef.NumNodi; ++i)
            if (vantor::At(sef.Nodi, i).PianoReale == p)
                f(vantor::At(sef.Nodi, i), Massa(massaNodo, i) / Mp);
        return;
    }
    // A floor that holds no mass at its nodes still takes its forces in
    // full: evenly over them, never dropped.
    int conta = 0;
    for (int32_t i = 1; i <= sef.NumNodi; ++i)
        conta += vantor::At(sef.Nodi, i).PianoReale == p ? 1 : 0;
    for (int32_t i = 1; i <= sef.NumNodi; ++i)
        if (vantor::At(sef.Nodi, i).PianoReale == p)
            f(vantor::At(sef.Nodi, i), 1.0 / conta);
}

} // namespace

void RipForzeNodiPianiReali(corlin::TSefInput& sef, const std::vector<double>& massaNodo, int pos4, int pos5)
{
    for (int32_t p = 0; p < sef.NumPianiReali; ++p) {
        const double Fx = p < static_cast<int32_t>(sef.ForzaStaticaX.size()) ? sef.ForzaStaticaX[static_cast<std::size_t>(p)] : 0.0;
        const double Fy = p < static_cast<int32_t>(sef.ForzaStaticaY.size()) ? sef.ForzaStaticaY[static_cast<std::size_t>(p)] : 0.0;
        PerNodoDelPiano(sef, massaNodo, p, [&](corlin::TSefNodo& n, double quota) {
            if (pos4 > 0)
                vantor::At(n.Forze, pos4).X += Fx * quota;
            if (pos5 > 0)
                vantor::At(n.Forze, pos5).Y += Fy * quota;
        });
    }
}

void RipForzeNodiMTorsPianiReali(corlin::TSefInput& sef, const std::vector<double>& massaNodo, double eccentricita,
                                 int pos7, int pos8)
{
    for (int32_t p = 0; p < sef.NumPianiReali; ++p) {
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        for (int32_t i = 1; i <= sef.NumNodi; ++i) {
            const auto& n = vantor::At(sef.Nodi, i);
            if (n.PianoReale != p)
                continue;
            xmin = std::min(xmin, n.X);
            xmax = std::max(xmax, n.X);
            ymin = std::min(ymin, n.Y);
            ymax = std::max(ymax, n.Y);
        }
        if (xmin > xmax)
            continue;
        const double Fx = p < static_cast<int32_t>(sef.ForzaStaticaX.size()) ? sef.ForzaStaticaX[static_cast<std::size_t>(p)] : 0.0;
        const double Fy = p < static_cast<int32_t>(sef.ForzaStaticaY.size()) ? sef.ForzaStaticaY[static_cast<std::size_t>(p)] : 0.0;
        // The force along X is moved across the plan along Y, and so on.
        const double MtX = Fx * eccentricita * (ymax - ymin);
        const double MtY = Fy * eccentricita * (xmax - xmin);
        PerNodoDelPiano(sef, massaNodo, p, [&](corlin::TSefNodo& n, double quota) {
            if (pos7 > 0)
                vantor::At(n.Momenti, pos7).Z += MtX * quota;
            if (pos8 > 0)
                vantor::At(n.Momenti, pos8).Z += MtY * quota;
        });
    }
}

void CaricoSismicoVerticaleAsta(bool mensola, const nubrel::TSpettroSito& spettro, corlin::TSefAsta& asta,
                                const corlin::TSefSezione& sezione, double L, double caricoProprio, int condizione,
                                double g)
{
    const double I = asta.J1 > 0 ? asta.J1 : sezione.Geo[3];
    AzioneSismicaVerticaleAsta(mensola, [&](double T) { return spettro.SaVert(T); }, asta, I, sezione.E, L, 1.0,
                               caricoProprio, condizione, g);
}

void CalcolaMolleTerreno(corlin::TSefInput& sef, nubrel::TInputMovra& modello, int modo)
{
    if (modo != 2)
        return;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= modello.GestioneNodi.numElementi(s) && n <= modello.FiliFissi.numFili(); ++n) {
            if (!modello.Plinti.esisteElemento(n, s))
                continue;
            nubrel::TTipoIndiceSef tipo;
            const int k = modello.GestioneNodi.getIndiceSEF(s, n, tipo);
            if (k < 1 || tipo != nubrel::TTipoIndiceSef::Nodo || k > sef.NumNodi)
                continue;
            const int numTipo = modello.Plinti.getPlinto(n, s).Tipo;
            if (numTipo < 1 || numTipo > modello.EditorTipologiePlinti.numTipi())
                continue;
            // A fixed type has restrained the node already.
            if (modello.EditorTipologiePlinti.getTipo(numTipo).VincoloFisso)
                continue;
            auto kp = modello.CalcolaMollePlinto(n, s);
            auto& tp = modello.EditorTipologiePlinti.Tipi()[static_cast<std::size_t>(numTipo - 1)];
            bool calcolate = false;
            for (int j = 1; j <= 6; ++j)
                calcolate = calcolate || kp[j] != 0;
            // The type keeps the calculation's springs; a calculation that
            // gave none (cancelled) falls back on those the type kept.
            for (int j = 1; j <= 6; ++j) {
                auto& r = tp.Rigidezze[static_cast<std::size_t>(j - 1)];
                if (calcolate)
                    r = kp[j];
                else
                    kp[j] = r;
            }
            corlin::TSefNodo molle;
            AssegnaMolleNodo(kp, molle);
            auto& nodo = vantor::At(sef.Nodi, k);
            for (std::size_t j = 0; j < 6; ++j)
                nodo.Molle[j] += molle.Molle[j];
        }
}

} // namespace femprep
