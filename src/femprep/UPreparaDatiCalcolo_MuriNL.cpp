/*
 * Replaces wall plates with equivalent columns in a solver input and can cut the input back to
 * earlier sizes afterwards. PreparaPiastreMuriNL appends one rigid section, then for each wall
 * plate a wall section, two edges built by CreaBordo and one column joining their centre nodes.
 * The growing lists of TSefInput are the shared state: entry 0 is unused, so every count is the
 * list's size minus one and both must change together. Take DimensioniSefInput before the
 * additions and hand its result to RipristinaSefInput to undo them, as the cut removes only what
 * was appended at the end.
 */
#include "femprep/UPreparaDatiCalcolo_MuriNL.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace femprep {

namespace {

// Keeps entries 0 to n, so the list ends with n + 1 entries. It can only shrink: a negative n, or
// one beyond the current count, throws and leaves the list as it was.
template <class V>
void Taglia(V& v, int n, const char* cosa)
{
    // The sign test comes first because a negative n cast to size_t would turn into a huge number.
    if (n < 0 || static_cast<std::size_t>(n) + 1 > v.size())
        throw vantor::ERangeError(std::string("ripristino oltre la dimensione attuale: ") + cosa);
    v.resize(static_cast<std::size_t>(n) + 1);
}

struct Punto {
    double X = 0, Y = 0, Z = 0;
    int Nodo = 0; // edge node, 0 for an inserted centre
};

double Dist(const Punto& a, const Punto& b) { return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z)); }

// The rigid links' load-condition matrix: sized like the other members',
// every entry pointing at the first cracked-stiffness set when there is one.
corlin::TSefMatriceI MatriceRigida(const corlin::TSefInput& s)
{
    corlin::TSefMatriceI r;
    // The shape comes from the first element that has a matrix. When no element has one, the
    // result is empty and the rigid links carry an empty matrix.
    for (int i = 1; i <= s.NumAste; ++i)
        if (!s.Aste[static_cast<std::size_t>(i)].RigFes.empty()) {
            r = s.Aste[static_cast<std::size_t>(i)].RigFes;
            break;
        }
    // Row 0 and column 0 stay 0 because conditions are counted from 1. Without any
    // cracked-stiffness set the whole matrix is 0, so no entry points at a set that does not
    // exist.
    for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = 0; j < r[i].size(); ++j)
            r[i][j] = i >= 1 && j >= 1 && s.NumTipParamRigFes >= 1 ? 1 : 0;
    return r;
}

int AggiungiAstaRigida(corlin::TSefInput& s, int i, int j, int sezione, double angolo, const corlin::TSefMatriceI& rf)
{
    corlin::TSefAsta a;
    a.Tipo = 1;
    a.NodoI = i;
    a.NodoJ = j;
    a.Sezione = sezione;
    // The same 100 stands for the inertias in the rigid section that PreparaPiastreMuriNL appends;
    // change both together.
    a.J1 = a.J2 = 100.0;
    a.Angolo = a.Angolo2 = angolo;
    a.Origine = 0;
    a.Suddivisioni = 2;
    corlin::SetLengthZero(a.CarichiGlobali, s);
    corlin::SetLengthZero(a.CarichiLocali, s);
    a.RigFes = rf;
    s.Aste.push_back(std::move(a));
    return s.NumAste = static_cast<int32_t>(s.Aste.size()) - 1;
}

// The edge's points with the centre: the nearest point within 1 cm of the
// bounding-box centre serves, else the centre is inserted beside the
// segment whose ends are nearest to it. Returns the centre's position.
std::size_t PuntoCentraleBordo(std::vector<Punto>& p)
{
    // Needs at least one point, which CreaBordo ensures by refusing an empty edge.
    Punto mn = p[0], mx = p[0];
    for (const auto& q : p) {
        mn.X = std::min(mn.X, q.X), mn.Y = std::min(mn.Y, q.Y), mn.Z = std::min(mn.Z, q.Z);
        mx.X = std::max(mx.X, q.X), mx.Y = std::max(mx.Y, q.Y), mx.Z = std::max(mx.Z, q.Z);
    }
    const Punto C{(mn.X + mx.X) / 2, (mn.Y + mx.Y) / 2, (mn.Z + mx.Z) / 2, 0};
    std::size_t vicino = 0;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (Dist(p[i], C) < Dist(p[vicino], C))
            vicino = i;
    // An edge of a single point always ends here, as its box centre is the point itself at
    // distance 0. The insertion below therefore has at least one segment to work on.
    if (Dist(p[vicino], C) <= 1.0)
        return vicino;
    double ma = std::numeric_limits<double>::max(), mb = ma;
    std::size_t pos = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const double a = Dist(C, p[i]), b = Dist(C, p[i + 1]);
        if (a <= ma && b <= mb) {
            ma = a, mb = b;
            pos = i + 1;
        }
    }
    p.insert(p.begin() + static_cast<std::ptrdiff_t>(pos), C);
    return pos;
}

// Master node, new nodes and rigid links of one edge; returns the solver
// indices of the new nodes in point order and the centre node.
std::vector<int> CreaBordo(corlin::TSefInput& s, const std::vector<int32_t>& nodi, double dz, double alfa,
                           int sezRigida, const corlin::TSefMatriceI& rf, int& centro)
{
    // Checked before anything is appended, since the centre search reads p[0].
    if (nodi.empty())
        throw vantor::ERangeError("piastra senza nodi di bordo");
    std::vector<Punto> p;
    for (int32_t k : nodi) {
        const auto& n = vantor::At(s.Nodi, k);
        p.push_back({n.X, n.Y, n.Z + dz, k});
    }
    const std::size_t ic = PuntoCentraleBordo(p);

    corlin::TSefNodoMaster ms;
    ms.Tipo = 2;
    ms.PosizioneCalcolata = 1;
    // The mean includes an inserted centre, so the divisor is the size of p after
    // PuntoCentraleBordo and not the number of edge nodes.
    for (const auto& q : p)
        ms.X += q.X / double(p.size()), ms.Y += q.Y / double(p.size()), ms.Z += q.Z / double(p.size());
    // The rigid body takes over the supports of its edge: a direction is restrained if it is at
    // one node at least, and the nodes' springs add up.
    for (int32_t k : nodi) {
        const auto& n = s.Nodi[static_cast<std::size_t>(k)];
        for (std::size_t j = 0; j < 6; ++j) {
            ms.Vincoli[j] = ms.Vincoli[j] || n.Vincoli[j] ? 1 : 0;
            ms.Molle[j] += n.Molle[j];
        }
        if (n.Master >= 1 && n.Master <= s.NumMaster && s.Master[static_cast<std::size_t>(n.Master)].Tipo == 2) {
            const auto& mm = s.Master[static_cast<std::size_t>(n.Master)];
            for (std::size_t j = 0; j < 6; ++j) {
                ms.Vincoli[j] = ms.Vincoli[j] || mm.Vincoli[j] ? 1 : 0;
                ms.Molle[j] += mm.Molle[j];
            }
        }
    }
    ms.Flag = 1;
    corlin::SetLengthZero(ms.Forze, s);
    corlin::SetLengthZero(ms.Momenti, s);
    corlin::SetLengthZero(ms.Spostamenti, s);
    // The master goes in before the nodes, because each new node stores NumMaster as the index of
    // its body.
    s.Master.push_back(std::move(ms));
    s.NumMaster = static_cast<int32_t>(s.Master.size()) - 1;

    std::vector<int> nuovi;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // An inserted centre has no edge node of its own and borrows the storey data of p[0],
        // which is always an edge node since the centre is never inserted first. The reference
        // must not be used after the push_back below, which may move the nodes in memory.
        const auto& rif = s.Nodi[static_cast<std::size_t>(p[i].Nodo ? p[i].Nodo : p[0].Nodo)];
        corlin::TSefNodo n;
        n.X = p[i].X, n.Y = p[i].Y, n.Z = p[i].Z;
        n.Piano = rif.Piano;
        n.Riservato28 = rif.Riservato28;
        n.PianoReale = -1;
        n.NodoModello = p[i].Nodo ? rif.NodoModello : 0;
        n.Master = s.NumMaster;
        corlin::SetLengthZero(n.Forze, s);
        corlin::SetLengthZero(n.Momenti, s);
        corlin::SetLengthZero(n.Spostamenti, s);
        s.Nodi.push_back(std::move(n));
        const int k = s.NumNodi = static_cast<int32_t>(s.Nodi.size()) - 1;
        // An edge node gets a link to its new counterpart, and consecutive new nodes are chained.
        // Four edge nodes with an inserted centre give five new nodes, four links to the edge and
        // four along the chain.
        if (p[i].Nodo)
            AggiungiAstaRigida(s, k, p[i].Nodo, sezRigida, alfa - 90, rf);
        if (i > 0)
            AggiungiAstaRigida(s, nuovi.back(), k, sezRigida, 0, rf);
        nuovi.push_back(k);
    }
    // Valid because nuovi has the same order and length as p.
    centro = nuovi[ic];
    return nuovi;
}

} // namespace

TDimensioniSefInput DimensioniSefInput(const corlin::TSefInput& s, const corlin::TPlot3DDatiGr* plot)
{
    return {s.NumNodi, s.NumAste, s.NumSezioni, s.NumMaster, plot ? plot->Aste.size() : 0};
}

void RipristinaDimensioniSefInput(int numNodi, int numAste, int numSezioni, corlin::TSefInput& s)
{
    // Starts from the current sizes so that the master nodes keep their count.
    auto d = DimensioniSefInput(s);
    d.NumNodi = numNodi, d.NumAste = numAste, d.NumSezioni = numSezioni;
    RipristinaSefInput(d, s);
}

namespace {
// Called only after RipristinaSefInput has checked all the counts; otherwise a throw at the
// elements would leave the nodes already cut.
void TagliaTutto(int numNodi, int numAste, int numSezioni, corlin::TSefInput& s)
{
    Taglia(s.Nodi, numNodi, "nodi");
    s.NumNodi = numNodi;
    Taglia(s.Aste, numAste, "aste");
    Taglia(s.Sezioni, numSezioni, "sezioni");
    s.NumAste = numAste;
    s.NumSezioni = numSezioni;
}
} // namespace

void RipristinaDimensioniAsteSezioni(int numAste, int numSezioni, corlin::TSefInput& s)
{
    auto d = DimensioniSefInput(s);
    d.NumAste = numAste, d.NumSezioni = numSezioni;
    RipristinaSefInput(d, s);
}

void RipristinaSefInput(const TDimensioniSefInput& d, corlin::TSefInput& s, corlin::TPlot3DDatiGr* plot)
{
    // Check everything before cutting anything.
    if (d.NumNodi < 0 || static_cast<std::size_t>(d.NumNodi) + 1 > s.Nodi.size() || d.NumAste < 0 ||
        static_cast<std::size_t>(d.NumAste) + 1 > s.Aste.size() || d.NumSezioni < 0 ||
        static_cast<std::size_t>(d.NumSezioni) + 1 > s.Sezioni.size() || d.NumMaster < 0 ||
        static_cast<std::size_t>(d.NumMaster) + 1 > s.Master.size() || (plot && d.PlotAste > plot->Aste.size()))
        throw vantor::ERangeError("ripristino oltre la dimensione attuale del modello di calcolo");
    TagliaTutto(d.NumNodi, d.NumAste, d.NumSezioni, s);
    s.Master.resize(static_cast<std::size_t>(d.NumMaster) + 1);
    s.NumMaster = d.NumMaster;
    // PlotAste is the list's size itself, so no entry is added here.
    if (plot)
        plot->Aste.resize(d.PlotAste);
}

double CostanteTorsioneRettangolo(double a, double b)
{
    // The sides may come in either order, since the shorter one is cubed. For 300 x 20: (20³·300 -
    // 0.627·20⁴) / 3 = (2400000 - 100320) / 3 = 766560.
    const double m = std::min(a, b), n = std::max(a, b);
    return (m * m * m * n - 0.627 * m * m * m * m) / 3.0;
}

void PreparaPiastreMuriNL(const nubrel::TInputMovra& m, const corlin::TNodiEstremiMuro& bordo, corlin::TSefInput& s,
                          corlin::TPlot3DDatiGr& plot)
{
    corlin::TSefSezione rigida;
    rigida.E = rigida.G = 1.0e10;
    rigida.Peso = 1.0;
    rigida.Geo = {1.0, 1.0, 100.0, 100.0, 100.0, 0, 0};
    s.Sezioni.push_back(rigida);
    const int sezRigida = s.NumSezioni = static_cast<int32_t>(s.Sezioni.size()) - 1;
    // Built once, before the loop adds elements, and shared by all the rigid links.
    const corlin::TSefMatriceI rf = MatriceRigida(s);

    for (int g = 1; g <= s.NumPiastre; ++g) {
        const auto pl = s.Piastre[static_cast<std::size_t>(g)];
        if (pl.Tipo != 1 || pl.NumeroGlobale < 1)
            continue;
        int piano = 0, num = 0;
        const nubrel::TMur w = m.Muri.getMuroGlob(pl.NumeroGlobale, piano, num);
        const auto& b = vantor::At(bordo, g);
        if (b.NodiSopra.empty() || b.NodiSotto.empty())
            throw vantor::ERangeError("piastra senza nodi di bordo");
        const auto& cls = m.EditorMateriali.Cls(w.NumMateriale);
        const auto& n1 = vantor::At(s.Nodi, b.NodiSopra.front());
        const auto& n2 = vantor::At(s.Nodi, b.NodiSopra.back());
        // Plan length between the first and last node of the upper edge, so that list must run
        // from end to end. It is taken now because CreaBordo appends to the nodes and would leave
        // n1 and n2 dangling.
        const double L = std::hypot(n2.X - n1.X, n2.Y - n1.Y);
        const double t = w.Spessore;
        corlin::TSefSezione sz;
        sz.E = cls.Ec;
        sz.G = cls.Ec / (2 * (1 + cls.Poisson));
        sz.Peso = cls.GetPesoSP() / 1.0e6;
        // The member's own inertias take the place of the section's; the torsion
        // constant goes where the solver reads it.
        sz.Geo = {L * t, L * t, L * L * L * t / 12, L * t * t * t / 12, CostanteTorsioneRettangolo(L, t), 0, 0};
        sz.NumeroTipo = -m.Muri.getIdGlobale(piano, num);
        s.Sezioni.push_back(sz);
        const int sezMuro = s.NumSezioni = static_cast<int32_t>(s.Sezioni.size()) - 1;
        const double alfa = std::atan2(double(w.Y2) - w.Y1, double(w.X2) - w.X1) * 180.0 / M_PI;

        int cSotto = 0, cSopra = 0;
        CreaBordo(s, b.NodiSotto, -10.0, alfa, sezRigida, rf, cSotto);
        // Consecutive plates of one wall are joined along their edges.
        const bool segue = g + 1 <= s.NumPiastre && s.Piastre[static_cast<std::size_t>(g + 1)].NumeroGlobale == pl.NumeroGlobale &&
                           static_cast<std::size_t>(g + 1) < bordo.size();
        if (segue && !bordo[static_cast<std::size_t>(g + 1)].NodiSotto.empty())
            AggiungiAstaRigida(s, b.NodiSotto.back(), bordo[static_cast<std::size_t>(g + 1)].NodiSotto.front(), sezRigida, 90, rf);
        CreaBordo(s, b.NodiSopra, 10.0, alfa, sezRigida, rf, cSopra);
        if (segue && !bordo[static_cast<std::size_t>(g + 1)].NodiSopra.empty())
            AggiungiAstaRigida(s, b.NodiSopra.back(), bordo[static_cast<std::size_t>(g + 1)].NodiSopra.front(), sezRigida, 90, rf);

        corlin::TSefAsta a;
        a.Tipo = 2;
        a.AstaModello = -g;
        a.NodoI = cSotto;
        a.NodoJ = cSopra;
        a.Sezione = sezMuro;
        a.Origine = 1;
        // With L = 300 and t = 20, J1 is 300·20³/12 = 200000 and J2 is 300³·20/12 = 45000000.
        a.J1 = L * t * t * t / 12;
        a.J2 = L * L * L * t / 12;
        a.Angolo = a.Angolo2 = alfa - 90;
        corlin::SetLengthZero(a.CarichiGlobali, s);
        corlin::SetLengthZero(a.CarichiLocali, s);
        // Self-weight goes into load condition 1 as a uniform load, negative because Z grows
        // upwards. An input without conditions has no entry 1 and gets none.
        if (a.CarichiGlobali.size() > 1)
            a.CarichiGlobali[1].Zi = a.CarichiGlobali[1].Zf = -(L * t * sz.Peso);
        corlin::copiaMatrice(pl.RigFes, a.RigFes);
        s.Aste.push_back(std::move(a));
        s.NumAste = static_cast<int32_t>(s.Aste.size()) - 1;
    }
    // Only grows the list, so that every element index has a plot entry; existing entries are
    // kept.
    if (plot.Aste.size() < static_cast<std::size_t>(s.NumAste) + 1)
        plot.Aste.resize(static_cast<std::size_t>(s.NumAste) + 1);
}

} // namespace femprep
