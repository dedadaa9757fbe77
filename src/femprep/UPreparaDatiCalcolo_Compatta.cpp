// Merging coincident solver nodes, duplicate members, removal of unused
// nodes, masters and real storeys, rigid-block masters and the restraint of
// unconnected nodes.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor::At;
using vantor::Matematica::confrS;

// Here 0 stands for "none", so it gives way to the other number: (0, 7) gives 7, (3, 7) gives 3
// and (0, 0) stays 0.
int32_t MinimoNonNullo(int32_t a, int32_t b)
{
    if (a != 0 && b != 0)
        return std::min(a, b);
    return a != 0 ? a : b;
}

// Here -1 stands for "none" and 0 is a proper value, unlike in MinimoNonNullo. (-1, 4) gives 4,
// (0, 4) gives 0, and two missing values stay -1.
int32_t MinimoValido(int32_t a, int32_t b)
{
    if (a == -1)
        return b;
    if (b == -1)
        return a;
    return std::min(a, b);
}

namespace {

template <class V>
void SommaVettori(V& r, const V& b)
{
    // The sum runs over the entries both lists have; r keeps its own length.
    for (std::size_t i = 0; i < r.size() && i < b.size(); ++i) {
        r[i].X += b[i].X;
        r[i].Y += b[i].Y;
        r[i].Z += b[i].Z;
    }
}

// The number is checked against the array as well as the count, so that a master that is counted
// but has no entry yet is not taken as valid.
bool MasterValido(const corlin::TSefInput& sef, int32_t m)
{
    return m > 0 && m <= sef.NumMaster && m < static_cast<int32_t>(sef.Master.size());
}

} // namespace

// The result starts as a copy of A, so whatever is not combined below, such as the coordinates and
// NodoModello, comes from A: the order of the arguments matters. R is written last from a local
// node and may therefore be the same object as A or B.
void FondiNodiSef(const corlin::TSefInput& sef, const corlin::TSefNodo& A, const corlin::TSefNodo& B,
                  corlin::TSefNodo& R)
{
    corlin::TSefNodo r = A;
    r.Piano = std::min(A.Piano, B.Piano);
    r.PianoReale = MinimoValido(A.PianoReale, B.PianoReale);
    // When both nodes name an existing master, A's wins. The smaller non-zero number is used only
    // if neither of the two exists in the input.
    if (MasterValido(sef, A.Master))
        r.Master = A.Master;
    else if (MasterValido(sef, B.Master))
        r.Master = B.Master;
    else
        r.Master = MinimoNonNullo(A.Master, B.Master);
    r.Riservato28 = MinimoNonNullo(A.Riservato28, B.Riservato28);
    r.Plinto = std::max(A.Plinto, B.Plinto);
    r.Fondazione = A.Fondazione || B.Fondazione;
    // A direction restrained in either node stays restrained, while springs act side by side and
    // add up: stiffnesses of 100 and 50 give 150. Masses, forces, moments and imposed
    // displacements are summed too.
    for (std::size_t k = 0; k < 6; ++k) {
        r.Vincoli[k] = std::max(A.Vincoli[k], B.Vincoli[k]);
        r.Molle[k] = A.Molle[k] + B.Molle[k];
    }
    for (std::size_t k = 0; k < 4; ++k)
        r.Masse[k] = A.Masse[k] + B.Masse[k];
    SommaVettori(r.Forze, B.Forze);
    SommaVettori(r.Momenti, B.Momenti);
    for (std::size_t i = 0; i < r.Spostamenti.size() && i < B.Spostamenti.size(); ++i)
        for (std::size_t k = 0; k < 6; ++k)
            r.Spostamenti[i][k] += B.Spostamenti[i][k];
    MassimoBlocchiCoefficienti(A.BloccoCoeff, B.BloccoCoeff, r.BloccoCoeff);
    R = std::move(r);
}

// n is the index of the last node to merge, not their number: n = 2 merges three nodes. They are
// folded from left to right, so the position and the other uncombined data are those of nodi[0].
// An empty list gives a default node.
void FondiListaNodi(const corlin::TSefInput& sef, const std::vector<corlin::TSefNodo>& nodi, int n,
                    corlin::TSefNodo& R)
{
    R = corlin::TSefNodo{};
    if (nodi.empty())
        return;
    if (n == 0) {
        R = nodi[0];
        return;
    }
    corlin::TSefNodo r;
    FondiNodiSef(sef, At(nodi, 0), At(nodi, 1), r);
    for (int i = 2; i <= n; ++i) {
        corlin::TSefNodo t;
        FondiNodiSef(sef, r, At(nodi, i), t);
        r = std::move(t);
    }
    R = std::move(r);
}

// The test is for exactly zero, so even a tiny spring counts. The clean-up steps use it to decide
// whether a node without elements may be dropped.
bool NodoConVincoliOMolle(const corlin::TSefNodo& n)
{
    for (std::size_t k = 0; k < 6; ++k)
        if (n.Vincoli[k] != 0 || n.Molle[k] != 0)
            return true;
    return false;
}

bool NodoMasterConVincoliOMolle(const corlin::TSefNodoMaster& m)
{
    for (std::size_t k = 0; k < 6; ++k)
        if (m.Vincoli[k] != 0 || m.Molle[k] != 0)
            return true;
    return false;
}

// A node is in use when a member or a plate ends on it. Being tied to a master or carrying loads
// does not count. The list has an entry 0 because nodes are numbered from 1.
void MarcaNodiUsati(const corlin::TSefInput& sef, std::vector<bool>& usati)
{
    usati.assign(static_cast<std::size_t>(sef.NumNodi) + 1, false);
    for (int32_t i = 1; i <= sef.NumAste; ++i) {
        const corlin::TSefAsta& a = At(sef.Aste, i);
        At(usati, a.NodoI) = true;
        At(usati, a.NodoJ) = true;
    }
    MarcaNodiPiastre(sef, usati);
}

namespace {

// Representative of a node: follow the map until a node maps to itself.
int32_t Rappresentante(const std::vector<int32_t>& mappa, int32_t n)
{
    // A chain without a loop cannot have more steps than the map has entries, so exceeding that
    // number proves a circular substitution, which would otherwise run forever. An entry of 0 also
    // ends the chain: that node has not been mapped yet.
    int32_t passi = 0;
    while (n > 0 && At(mappa, n) != 0 && At(mappa, n) != n) {
        n = At(mappa, n);
        if (++passi > static_cast<int32_t>(mappa.size()))
            throw vantor::ESituazioneNonPrevista("sostituzioni di nodi circolari");
    }
    return n;
}

// Moves the loads, restraints and masses of node `da` into node `in`, so that
// nothing the user put on a node that disappears is lost.
void AccorpaNodo(corlin::TSefInput& sef, int32_t in, int32_t da)
{
    // Merging a node with itself would double its loads, springs and masses.
    if (in == da)
        return;
    corlin::TSefNodo r;
    FondiNodiSef(sef, At(sef.Nodi, in), At(sef.Nodi, da), r);
    At(sef.Nodi, in) = std::move(r);
    // What has moved is cleared here, so that a second merge of this node cannot add the same
    // loads again.
    corlin::TSefNodo& d = At(sef.Nodi, da);
    d.Molle = {};
    d.Vincoli = {};
    d.Masse = {};
    for (auto& f : d.Forze)
        f = {};
    for (auto& m : d.Momenti)
        m = {};
    for (auto& s : d.Spostamenti)
        s = {};
}

// The entries 1..n to remove: those not in use, but for those `tenere`
// keeps that are restrained or on springs (`vincolato`), which stay and set
// `tenuto`.
template <class Vincolato>
std::vector<bool> NonUsatiDaEliminare(int32_t n, const std::vector<bool>& usati, const std::function<bool(int32_t)>& tenere,
                                      Vincolato vincolato, bool& tenuto)
{
    // The caller must initialise `tenuto`: it is set to true when an entry is kept, but not reset
    // here. The result has the size of `usati`, including the unused entry 0.
    std::vector<bool> via(usati.size(), false);
    for (int32_t i = 1; i <= n; ++i) {
        if (usati[static_cast<std::size_t>(i)])
            continue;
        if (tenere && tenere(i) && vincolato(i)) {
            tenuto = true;
            continue;
        }
        via[static_cast<std::size_t>(i)] = true;
    }
    return via;
}

} // namespace

// Builds `mappa`, old node to representative, in three steps: zero-height columns, coincident
// nodes, recorded substitutions. Members and plates are then moved to the representatives. The
// merged nodes stay in sef.Nodi with their old numbers, and EliminaNodiNonUsati drops them later;
// callers therefore need `mappa` to follow any other reference to a node.
void FondiNodiCoincidenti(corlin::TSefInput& sef, const TVetInfoSostNodi& sostituzioni,
                             const std::vector<std::pair<int32_t, int32_t>>& coppieAltezzaNulla,
                             std::vector<int32_t>& mappa, const std::function<bool(int32_t)>& tenere)
{
    const int32_t N = sef.NumNodi;
    std::vector<bool> usati;
    MarcaNodiUsati(sef, usati);
    // A node without elements loses its master first; otherwise FondiNodiSef could hand that
    // master to a used node at the same place. Nodes that `tenere` keeps and that are restrained
    // or on springs are treated as used and retain theirs.
    for (int32_t i = 1; i <= N; ++i) {
        if (!usati[static_cast<std::size_t>(i)] && tenere && tenere(i) && NodoConVincoliOMolle(At(sef.Nodi, i)))
            usati[static_cast<std::size_t>(i)] = true;
        if (!usati[static_cast<std::size_t>(i)])
            At(sef.Nodi, i).Master = 0;
    }
    // While the map is being built, 0 means undecided, i itself means that the node represents
    // itself, and another number is the node that replaces it.
    mappa.assign(static_cast<std::size_t>(N) + 1, 0);

    // Zero-height columns: the upper node becomes the lower one.
    for (const auto& [a, b] : coppieAltezzaNulla) {
        if (a <= 0 || b <= 0 || a == b || a > N || b > N)
            continue; // a grid line without a node at one of the storeys
        if (confrS(At(sef.Nodi, a).Z, At(sef.Nodi, b).Z, 1) != 0)
            continue;
        // If a has already been replaced, b goes straight to a's replacement. The pairs (1, 5) and
        // (5, 9) map 5 to 1 and then 9 to 1 as well. A node b that is already mapped is left
        // alone, so the first pair wins.
        const int32_t t = At(mappa, a) != 0 ? At(mappa, a) : a;
        if (At(mappa, b) == 0) {
            At(mappa, b) = t;
            AccorpaNodo(sef, t, b);
        }
    }

    // Coincident nodes: within 1 cm (one decimal). Each node meets only the
    // nodes of its own and the neighbouring cells of a 2 cm grid, taken in
    // index order: the same pairs as a scan of every later node, without
    // its quadratic cost on meshed models.
    std::unordered_map<int64_t, std::vector<int32_t>> celle;
    // Rounding must go down for negative coordinates too. Truncation would put -1.5 and 1.5 into
    // the same cell 0 and make the cells around the origin twice as wide.
    auto cella = [](double v) { return static_cast<int64_t>(std::floor(v / 2.0)); };
    // Each cell index contributes its low 21 bits to one 64-bit key. Cells 2^21 apart, about 42 km
    // at 2 cm each, share a key; this can only add candidates, which the distance test below
    // discards.
    auto chiave = [](int64_t a, int64_t b, int64_t c) {
        return ((a & 0x1FFFFF) << 42) | ((b & 0x1FFFFF) << 21) | (c & 0x1FFFFF);
    };
    for (int32_t i = 1; i <= N; ++i) {
        const corlin::TSefNodo& p = sef.Nodi[static_cast<std::size_t>(i)];
        celle[chiave(cella(p.X), cella(p.Y), cella(p.Z))].push_back(i);
    }
    std::vector<int32_t> vicini;
    for (int32_t i = 1; i <= N; ++i) {
        // A node already replaced by an earlier one cannot become a representative; its neighbours
        // are compared with their own representatives instead.
        if (mappa[static_cast<std::size_t>(i)] != 0)
            continue;
        mappa[static_cast<std::size_t>(i)] = i;
        vicini.clear();
        {
            const corlin::TSefNodo& p = sef.Nodi[static_cast<std::size_t>(i)];
            const int64_t cx = cella(p.X), cy = cella(p.Y), cz = cella(p.Z);
            // Two nodes that merge are about 1 cm apart at most, so their cells differ by at most
            // one step in each direction, and these 27 cells hold every candidate. Lower indices
            // are left out because they have had their own turn as i.
            for (int64_t a = cx - 1; a <= cx + 1; ++a)
                for (int64_t b = cy - 1; b <= cy + 1; ++b)
                    for (int64_t c = cz - 1; c <= cz + 1; ++c) {
                        const auto it = celle.find(chiave(a, b, c));
                        if (it != celle.end())
                            for (int32_t j : it->second)
                                if (j > i)
                                    vicini.push_back(j);
                    }
        }
        // The cells deliver the candidates in spatial order. Sorting restores index order, on
        // which the result of successive merges depends, for example which master is inherited.
        std::sort(vicini.begin(), vicini.end());
        vicini.erase(std::unique(vicini.begin(), vicini.end()), vicini.end());
        for (int32_t j : vicini) {
            if (mappa[static_cast<std::size_t>(j)] != 0)
                continue;
            // Node i is read again in every round because each merge replaces it, but its
            // coordinates stay its own. Merging is therefore not passed along a row: with nodes 1,
            // 2 and 3 at x = 0, 0.9 and 1.8, node 1 absorbs node 2 but not node 3, which remains
            // separate.
            const corlin::TSefNodo& p = sef.Nodi[static_cast<std::size_t>(i)];
            const corlin::TSefNodo& q = sef.Nodi[static_cast<std::size_t>(j)];
            const double d = std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y) + (p.Z - q.Z) * (p.Z - q.Z));
            if (confrS(d, 1.0, 1) > 0)
                continue;
            mappa[static_cast<std::size_t>(j)] = i;
            // The merged node is built apart, since p and q refer to entries of the array that is
            // about to be written.
            corlin::TSefNodo r;
            FondiNodiSef(sef, p, q, r);
            sef.Nodi[static_cast<std::size_t>(i)] = std::move(r);
            sef.Nodi[static_cast<std::size_t>(j)].Molle = {};
        }
    }

    // Recorded substitutions, in order.
    for (const auto& s : sostituzioni) {
        // The substitute may itself have been merged above, so its representative is used. The
        // loads of the original move only while it still stands for itself; after an earlier merge
        // they are already on the node that absorbed it.
        const int32_t sost = Rappresentante(mappa, s.numSostituto);
        const int32_t orig = s.numOriginale;
        const int32_t prima = Rappresentante(mappa, orig);
        if (prima == orig && sost != orig)
            AccorpaNodo(sef, sost, orig);
        At(mappa, orig) = sost;
    }
    // Flatten the chains so that every entry names its representative.
    for (int32_t i = 1; i <= N; ++i)
        mappa[static_cast<std::size_t>(i)] = Rappresentante(mappa, i);

    // The elements are renumbered last: with the chains flattened, a single lookup gives the final
    // representative. A member whose ends have merged now has the same node twice, which
    // FondiAsteCoincidenti looks for.
    for (int32_t i = 1; i <= sef.NumAste; ++i) {
        corlin::TSefAsta& a = At(sef.Aste, i);
        a.NodoI = At(mappa, a.NodoI);
        a.NodoJ = At(mappa, a.NodoJ);
    }
    RinumeraNodiPiastre(sef, mappa, nullptr);
}

namespace {

double Angolo360(double a)
{
    return vantor::Matematica::RiportaAngoloIn360(a);
}

// 1 same ends, 2 opposite ends, 0 unrelated.
int VersoAste(const corlin::TSefAsta& i, const corlin::TSefAsta& j)
{
    if (i.NodoI == j.NodoI && i.NodoJ == j.NodoJ)
        return 1;
    if (i.NodoI == j.NodoJ && i.NodoJ == j.NodoI)
        return 2;
    return 0;
}

// Rewrites the data of a member as seen from its other end, so that they can be compared with and
// added to those of a member running the opposite way. The node numbers are not exchanged, and the
// sign of the local torque is left to ConfrontaFondiAste.
void InvertiAsta(corlin::TSefAsta& a)
{
    a.Angolo = -a.Angolo;
    a.Angolo2 = -a.Angolo2;
    for (int k = 0; k < 6; ++k)
        std::swap(a.VincInt.Ini(k), a.VincInt.Fin(k));
    // From entry 4 on, the values come in start and end pairs: 4 with 5, 6 with 7, up to 10 with
    // 11. The first four do not depend on the direction and stay in place.
    for (std::size_t k = 4; k < 12; k += 2)
        std::swap(a.DatiGravita[k], a.DatiGravita[k + 1]);
    std::swap(a.ZonaRigidaIni, a.ZonaRigidaFin);
    for (auto* tab : {&a.CarichiGlobali, &a.CarichiLocali})
        for (auto& c : *tab) {
            std::swap(c.Xi, c.Xf);
            std::swap(c.Yi, c.Yf);
            std::swap(c.Zi, c.Zf);
            std::swap(c.Ti, c.Tf);
        }
    // Entries 0 and 1 belong to one end, 2 and 3 to the other, so each entry changes place with
    // its counterpart two positions on.
    std::swap(a.CarichiEstremi[0], a.CarichiEstremi[2]);
    std::swap(a.CarichiEstremi[1], a.CarichiEstremi[3]);
}

// Decides whether two members on the same nodes may become one. It covers the properties that
// cannot be summed, such as type, section, releases and angle; loads are not compared because they
// are added. A member running the opposite way must have gone through InvertiAsta first.
bool AsteCompatibili(const corlin::TSefInput& sef, const corlin::TSefAsta& i, const corlin::TSefAsta& j)
{
    if (i.Tipo != j.Tipo || i.Terreno != j.Terreno || i.Sezione != j.Sezione || i.Origine != j.Origine ||
        i.Pilastro != j.Pilastro || i.Truss != j.Truss || i.VincIntFattori != j.VincIntFattori)
        return false;
    if (confrS(i.J1, j.J1, 2) != 0 || confrS(i.J2, j.J2, 2) != 0)
        return false;
    // User values count from entry 1, and a missing entry equals 0, so lists of different length
    // still match when the surplus values are all 0.
    const std::size_t nu = std::max(i.ValoriUtente.size(), j.ValoriUtente.size());
    for (std::size_t k = 1; k < nu; ++k) {
        const double a = k < i.ValoriUtente.size() ? i.ValoriUtente[k] : 0.0;
        const double b = k < j.ValoriUtente.size() ? j.ValoriUtente[k] : 0.0;
        if (a != b)
            return false;
    }
    for (std::size_t k = 0; k < 12; ++k) {
        // As factors, the end releases are compared to two decimals. As stiffnesses they may
        // differ by up to 10 in absolute terms: 1000 and 1008 match, 1000 and 1011 do not.
        if (i.VincIntFattori) {
            if (confrS(i.VincInt.V[k], j.VincInt.V[k], 2) != 0)
                return false;
        } else if (std::fabs(i.VincInt.V[k] - j.VincInt.V[k]) > 10.0) {
            return false;
        }
    }
    for (std::size_t k = 0; k < 2; ++k)
        if (i.ValoriSezione[k] != j.ValoriSezione[k])
            return false;
    // Section angle: the one of non-vertical members when the ends differ in plan.
    const corlin::TSefNodo& a = At(sef.Nodi, i.NodoI);
    const corlin::TSefNodo& b = At(sef.Nodi, i.NodoJ);
    // The length in plan tells whether the member is vertical: with both ends over the same point
    // Angolo2 applies, otherwise Angolo. The nodes of i serve for both members, since they share
    // them.
    const bool inPianta = confrS(std::hypot(b.X - a.X, b.Y - a.Y), 0.0, 2) != 0;
    const double ai = inPianta ? i.Angolo : i.Angolo2, aj = inPianta ? j.Angolo : j.Angolo2;
    // Both angles go through Angolo360 before the comparison, because InvertiAsta may have made
    // one of them negative.
    if (confrS(Angolo360(ai), Angolo360(aj), 2) != 0)
        return false;
    return true;
}

// Removes entries flagged in `via` (1-based arrays, entry 0 kept) and returns
// the new index of each old one (0 removed).
template <class V>
std::vector<int32_t> Compatta(V& v, int32_t& conteggio, const std::vector<bool>& via)
{
    // An entry moves only towards the front, so none is overwritten before it has been read. With
    // four entries and the second flagged, the returned list is 0, 1, 0, 2, 3, the count becomes 3
    // and the array keeps 4 elements including entry 0. Both v and via need at least conteggio + 1
    // elements on entry.
    std::vector<int32_t> nuovo(static_cast<std::size_t>(conteggio) + 1, 0);
    int32_t k = 0;
    for (int32_t i = 1; i <= conteggio; ++i) {
        if (via[static_cast<std::size_t>(i)])
            continue;
        ++k;
        nuovo[static_cast<std::size_t>(i)] = k;
        if (k != i)
            v[static_cast<std::size_t>(k)] = std::move(v[static_cast<std::size_t>(i)]);
    }
    conteggio = k;
    v.resize(static_cast<std::size_t>(k) + 1);
    return nuovo;
}

} // namespace

// Returns 0 when the members do not share both nodes, 3 when they do but differ too much, and
// otherwise 1 or 2 for the same or the opposite direction. Only with 1 or 2 has ai taken over j's
// loads; j itself is not touched, and the caller has to remove it. g must not be zero, since it
// divides w even when w is 0.
int ConfrontaFondiAste(const corlin::TSefInput& sef, corlin::TSefAsta& ai, const corlin::TSefAsta& j, double w,
                       double g)
{
    const int verso = VersoAste(ai, j);
    if (verso == 0)
        return 0;
    // Turning and reweighting are done on a copy, so a member that turns out to be incompatible
    // stays as it was.
    corlin::TSefAsta aj = j;
    if (verso == 2)
        InvertiAsta(aj);
    if (!AsteCompatibili(sef, ai, aj))
        return 3;
    // A stiffness at or above the rigid value counts as rigid.
    const double rigido = std::min(1e30, corlin::VincInternoMax);
    // j's own weight no longer comes from its section: it becomes a load.
    aj.DatiGravita[4] -= w / g;
    aj.DatiGravita[5] -= w / g;
    // Entry 1 of the global loads receives the weight as a uniform load with negative Z, that is,
    // downwards. The list may be too short to have that entry.
    if (aj.CarichiGlobali.size() > 1) {
        aj.CarichiGlobali[1].Zi -= w;
        aj.CarichiGlobali[1].Zf -= w;
    }
    // ai's list grows first, so that every load case of aj finds an entry to be added to.
    const std::size_t nc = std::max(ai.CarichiGlobali.size(), aj.CarichiGlobali.size());
    if (ai.CarichiGlobali.size() < nc)
        ai.CarichiGlobali.resize(nc);
    for (std::size_t c = 0; c < aj.CarichiGlobali.size(); ++c) {
        auto& r = ai.CarichiGlobali[c];
        const auto& s = aj.CarichiGlobali[c];
        r.Xi += s.Xi; r.Yi += s.Yi; r.Zi += s.Zi; r.Xf += s.Xf; r.Yf += s.Yf; r.Zf += s.Zf;
        r.Ti += s.Ti; r.Tf += s.Tf;
    }
    if (ai.CarichiLocali.size() < aj.CarichiLocali.size())
        ai.CarichiLocali.resize(aj.CarichiLocali.size());
    // The axis of a turned member runs the other way, so its local torque changes sign, as do
    // entries 1 and 3 of the end loads. A local torque of 5 on such a member joins one of 12 as 7.
    const double segno = verso == 2 ? -1.0 : 1.0;
    for (std::size_t c = 0; c < aj.CarichiLocali.size(); ++c) {
        auto& r = ai.CarichiLocali[c];
        const auto& s = aj.CarichiLocali[c];
        r.Xi += s.Xi; r.Yi += s.Yi; r.Zi += s.Zi; r.Xf += s.Xf; r.Yf += s.Yf; r.Zf += s.Zf;
        r.Ti += segno * s.Ti;
        r.Tf += segno * s.Tf;
    }
    for (std::size_t k = 0; k < 4; ++k) {
        auto& r = ai.CarichiEstremi[k];
        const auto& s = aj.CarichiEstremi[k];
        // An empty list is given aj's length; without this the loop below, bounded by the shorter
        // list, would add nothing.
        if (r.empty())
            r.resize(s.size());
        const double sg = (k == 1 || k == 3) ? segno : 1.0;
        for (std::size_t c = 0; c < r.size() && c < s.size(); ++c) {
            r[c].X += sg * s[c].X;
            r[c].Y += sg * s[c].Y;
            r[c].Z += sg * s[c].Z;
        }
    }
    // The first four gravity values take the larger of the two members, while the start and end
    // pairs add up. The pairs of aj already contain the w / g deducted above.
    for (std::size_t k = 0; k < 4; ++k)
        ai.DatiGravita[k] = std::max(ai.DatiGravita[k], aj.DatiGravita[k]);
    for (std::size_t k = 4; k < 12; ++k)
        ai.DatiGravita[k] += aj.DatiGravita[k];
    ai.MassaLin += aj.MassaLin;
    // An end component stays rigid only if it is rigid in both members; otherwise it is set to the
    // tiny 1e-10. Releases given as factors are left as they are in ai, because AsteCompatibili
    // has already found them equal.
    if (!ai.VincIntFattori)
        for (std::size_t k = 0; k < 12; ++k)
            ai.VincInt.V[k] = (ai.VincInt.V[k] >= rigido && aj.VincInt.V[k] >= rigido) ? corlin::VincInternoMax
                                                                                      : 1e-10;
    MassimoBlocchiCoefficienti(ai.BloccoCoeff, aj.BloccoCoeff, ai.BloccoCoeff);
    return verso;
}

// Leaves a single member on each pair of nodes where the data allow it. Members to drop are only
// flagged while the comparisons run, and the arrays are compacted at the end, so indices stay
// valid throughout. Incompatible members both stay and are reported. nuovoIndice gives the new
// number of each old member, 0 for a removed one.
void FondiAsteCoincidenti(corlin::TSefInput& sef, std::vector<corlin::TPlot3DDatiAsta>& plot,
                             vantor::TVetSingle& A, vantor::TVetSingle& B, const std::vector<double>& pesoProprioLin,
                             double g, TVetPreparaDatiCalcoloErrori& errori, std::vector<int32_t>& nuovoIndice)
{
    const int32_t N = sef.NumAste;
    std::vector<bool> via(static_cast<std::size_t>(N) + 1, false);
    // Members whose two ends have become the same node have no length and are dropped before any
    // comparison.
    for (int32_t i = 1; i <= N; ++i)
        if (At(sef.Aste, i).NodoI == At(sef.Aste, i).NodoJ)
            via[static_cast<std::size_t>(i)] = true;
    // Only members on the same two nodes coincide: each member is compared
    // with the later ones on its pair of nodes, in the order of a scan of
    // them all.
    std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> coppie;
    coppie.reserve(static_cast<std::size_t>(std::max<int32_t>(N, 0)));
    // The smaller node number comes first in the key, so that members running in opposite
    // directions between the same nodes meet.
    for (int32_t i = 1; i <= N; ++i) {
        const auto& a = At(sef.Aste, i);
        coppie.push_back({{std::min(a.NodoI, a.NodoJ), std::max(a.NodoI, a.NodoJ)}, i});
    }
    std::sort(coppie.begin(), coppie.end());
    // After sorting, members with the same key stand together by ascending index and are linked
    // into a chain. Members 2, 5 and 9 on the same nodes give 2 the successor 5, 5 the successor
    // 9, and 9 the value 0, which ends the chain.
    std::vector<int32_t> successivo(static_cast<std::size_t>(N) + 1, 0);
    for (std::size_t k = 0; k + 1 < coppie.size(); ++k)
        if (coppie[k + 1].first == coppie[k].first)
            successivo[static_cast<std::size_t>(coppie[k].second)] = coppie[k + 1].second;
    for (int32_t i = 1; i <= N; ++i) {
        if (via[static_cast<std::size_t>(i)])
            continue;
        // The chain also runs through members already removed, which are skipped but still lead on
        // to the next one. Merging changes the loads of i, not its nodes, so the chain stays
        // valid.
        for (int32_t j = successivo[static_cast<std::size_t>(i)]; j > 0; j = successivo[static_cast<std::size_t>(j)]) {
            if (via[static_cast<std::size_t>(j)])
                continue;
            const double w = j < static_cast<int32_t>(pesoProprioLin.size()) ? pesoProprioLin[static_cast<std::size_t>(j)] : 0.0;
            corlin::TSefAsta& ai = sef.Aste[static_cast<std::size_t>(i)];
            const int esito = ConfrontaFondiAste(sef, ai, sef.Aste[static_cast<std::size_t>(j)], w, g);
            // With result 3 neither member is flagged. The error names the model members behind
            // the two, not the solver indices.
            if (esito == 3)
                AggiungiErrore(TE_AsteCoincidenti, errori, nullptr, static_cast<float>(ai.AstaModello),
                               static_cast<float>(sef.Aste[static_cast<std::size_t>(j)].AstaModello));
            if (esito == 1 || esito == 2)
                via[static_cast<std::size_t>(j)] = true;
        }
    }
    // plot, A and B are numbered like the members, and Compatta reads them up to entry N, so
    // shorter lists are filled up first.
    if (plot.size() < sef.Aste.size())
        plot.resize(sef.Aste.size());
    if (A.size() < sef.Aste.size())
        A.resize(sef.Aste.size(), 0.0f);
    if (B.size() < sef.Aste.size())
        B.resize(sef.Aste.size(), 0.0f);
    // Compatta lowers the count it is given, so each side list works on a counter of its own. The
    // same flags give the same new numbers in all four arrays, which keeps them parallel.
    int32_t n1 = N, n2 = N, n3 = N;
    Compatta(plot, n1, via);
    Compatta(A, n2, via);
    Compatta(B, n3, via);
    nuovoIndice = Compatta(sef.Aste, sef.NumAste, via);
    // The other solver members of the same model member keep pointing at the
    // right entries: a removed member hands its reference on.
    for (auto& n : sef.Nodi) {
        if (n.PilastroSotto > 0)
            n.PilastroSotto = n.PilastroSotto <= N ? nuovoIndice[static_cast<std::size_t>(n.PilastroSotto)] : 0;
    }
}

// Drops the masters that no node refers to, directly or through another master, and renumbers the
// references in nodes and masters. Returns true if an unused master was kept because
// `tenereMaster` wants it and it is restrained or on springs.
bool EliminaMasterNonUsati(corlin::TSefInput& sef, const std::function<bool(int32_t)>& tenereMaster,
                           std::vector<int32_t>& nuovoMaster)
{
    bool tenutoVincolato = false;
    // Masters: referenced by a node, or the parent of a referenced master.
    std::vector<bool> mUsati(static_cast<std::size_t>(sef.NumMaster) + 1, false);
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const int32_t m = At(sef.Nodi, i).Master;
        if (m > 0 && m <= sef.NumMaster)
            mUsati[static_cast<std::size_t>(m)] = true;
    }
    // The parent of a used master is used too, and it may have a lower or a higher number, hence
    // the repetition. If a node names 5, 5 depends on 2 and 2 on 7, the first pass marks 2, the
    // second 7, and the third changes nothing. Marks are not taken back, so even circular
    // references come to an end.
    for (bool cambiato = true; cambiato;) {
        cambiato = false;
        for (int32_t m = 1; m <= sef.NumMaster; ++m) {
            const int32_t p = At(sef.Master, m).Dipende;
            if (mUsati[static_cast<std::size_t>(m)] && p > 0 && p <= sef.NumMaster && !mUsati[static_cast<std::size_t>(p)]) {
                mUsati[static_cast<std::size_t>(p)] = true;
                cambiato = true;
            }
        }
    }
    const std::vector<bool> mVia = NonUsatiDaEliminare(
        sef.NumMaster, mUsati, tenereMaster, [&](int32_t m) { return NodoMasterConVincoliOMolle(At(sef.Master, m)); },
        tenutoVincolato);
    if (sef.Master.size() < mVia.size())
        sef.Master.resize(mVia.size());
    nuovoMaster = Compatta(sef.Master, sef.NumMaster, mVia);
    auto rinumera = [&](int32_t m) { return (m > 0 && m < static_cast<int32_t>(nuovoMaster.size())) ? nuovoMaster[static_cast<std::size_t>(m)] : 0; };
    for (int32_t i = 1; i <= sef.NumNodi; ++i)
        At(sef.Nodi, i).Master = rinumera(At(sef.Nodi, i).Master);
    // The loop already runs over the new count, but Dipende still holds old numbers until this
    // point. A reference to a removed master becomes 0.
    for (int32_t m = 1; m <= sef.NumMaster; ++m)
        At(sef.Master, m).Dipende = rinumera(At(sef.Master, m).Dipende);
    return tenutoVincolato;
}

// Nodes go first, then masters, then real storeys, because each step counts only the references
// from what the previous one has left. Returns true when a restrained node or master without use
// was kept. nuovoNodo and nuovoMaster give the new numbers, 0 for removed entries, so that callers
// can update their own references.
bool EliminaNodiNonUsati(corlin::TSefInput& sef, const std::function<bool(int32_t)>& tenere,
                            const std::function<bool(int32_t)>& tenereMaster, std::vector<int32_t>& nuovoNodo,
                            std::vector<int32_t>& nuovoMaster)
{
    bool isolatiVincolati = false;
    std::vector<bool> usati;
    MarcaNodiUsati(sef, usati);
    const std::vector<bool> via = NonUsatiDaEliminare(
        sef.NumNodi, usati, tenere, [&](int32_t i) { return NodoConVincoliOMolle(At(sef.Nodi, i)); }, isolatiVincolati);
    nuovoNodo = Compatta(sef.Nodi, sef.NumNodi, via);
    // MarcaNodiUsati has marked the ends of every member, so no existing node of a member is
    // mapped to 0 here.
    for (int32_t i = 1; i <= sef.NumAste; ++i) {
        corlin::TSefAsta& a = At(sef.Aste, i);
        a.NodoI = At(nuovoNodo, a.NodoI);
        a.NodoJ = At(nuovoNodo, a.NodoJ);
    }
    RinumeraNodiPiastre(sef, nuovoNodo, nullptr);

    if (EliminaMasterNonUsati(sef, tenereMaster, nuovoMaster))
        isolatiVincolati = true;
    CompattaPianiReali(sef);
    return isolatiVincolati;
}

// Real storeys count from 0, and values outside the range, such as -1, mean none and are left
// alone. With four storeys of which only 0 and 3 occur, 3 becomes 1 and the count drops to 2.
void CompattaPianiReali(corlin::TSefInput& sef)
{
    if (sef.NumPianiReali <= 0)
        return;
    std::vector<bool> usato(static_cast<std::size_t>(sef.NumPianiReali), false);
    auto marca = [&](int32_t p) {
        if (p >= 0 && p < sef.NumPianiReali)
            usato[static_cast<std::size_t>(p)] = true;
    };
    for (int32_t i = 1; i <= sef.NumNodi; ++i)
        marca(At(sef.Nodi, i).PianoReale);
    for (int32_t m = 1; m <= sef.NumMaster; ++m)
        marca(At(sef.Master, m).PianoReale);
    std::vector<int32_t> nuovo(usato.size(), -1);
    int32_t k = 0;
    for (std::size_t p = 0; p < usato.size(); ++p)
        if (usato[p])
            nuovo[p] = k++;
    auto rinumera = [&](int32_t& p) {
        if (p >= 0 && p < sef.NumPianiReali)
            p = nuovo[static_cast<std::size_t>(p)];
    };
    for (int32_t i = 1; i <= sef.NumNodi; ++i)
        rinumera(At(sef.Nodi, i).PianoReale);
    for (int32_t m = 1; m <= sef.NumMaster; ++m)
        rinumera(At(sef.Master, m).PianoReale);
    // The count changes only now because `rinumera` checks the old numbers against the old count.
    sef.NumPianiReali = k;
}

// Block k gets master number vecchi + k, even if the block is empty, so the numbering stays
// regular. The master takes over the combined loads, restraints, springs and masses of its nodes
// and stands at their mean position: nodes at x = 100, 200 and 600 put it at 300.
void CreaMasterConciRigidi(const TMatNodoConcio& blocchi, std::vector<int32_t>& masterDelBlocco,
                           corlin::TSefInput& sef)
{
    masterDelBlocco.assign(blocchi.size(), 0);
    const int32_t vecchi = sef.NumMaster;
    // Block 0 is the unused entry of the 1-based list.
    const int32_t nb = blocchi.empty() ? 0 : static_cast<int32_t>(blocchi.size()) - 1;
    if (nb == 0)
        return;
    sef.NumMaster = vantor::SommaChk(vecchi, nb);
    sef.Master.resize(static_cast<std::size_t>(sef.NumMaster) + 1);
    for (int32_t k = 1; k <= nb; ++k) {
        const TVetNodoConcio& b = blocchi[static_cast<std::size_t>(k)];
        const int32_t mi = vecchi + k;
        masterDelBlocco[static_cast<std::size_t>(k)] = mi;
        corlin::TSefNodoMaster& m = sef.Master[static_cast<std::size_t>(mi)];
        m = corlin::TSefNodoMaster{};
        // The later steps recognise the master of a rigid block by type 2 when they compute its
        // position or restrain it.
        m.Tipo = 2;
        m.Flag = 1;
        if (b.empty())
            continue;
        std::vector<corlin::TSefNodo> nodi;
        double x = 0, y = 0, z = 0;
        for (const auto& e : b) {
            // The nodes are copied so that FondiListaNodi can combine them while the originals
            // stay in place until they are cleared below.
            const corlin::TSefNodo& n = At(sef.Nodi, e.ind);
            nodi.push_back(n);
            x += n.X;
            y += n.Y;
            z += n.Z;
        }
        corlin::TSefNodo R;
        FondiListaNodi(sef, nodi, static_cast<int>(nodi.size()) - 1, R);
        // A master that the nodes already had becomes the parent of the block's master, so the
        // existing tie is kept one level higher.
        m.Dipende = R.Master;
        m.Piano = R.Piano;
        m.PianoReale = R.PianoReale;
        m.NodoModello = R.NodoModello;
        m.Vincoli = R.Vincoli;
        m.Molle = R.Molle;
        m.Forze = R.Forze;
        m.Momenti = R.Momenti;
        m.Masse = R.Masse;
        m.Spostamenti = R.Spostamenti;
        m.BloccoCoeff = R.BloccoCoeff;
        const double nn = static_cast<double>(b.size());
        m.X = x / nn;
        m.Y = y / nn;
        m.Z = z / nn;
        // The master carries these values from now on; leaving them on the nodes would count them
        // twice. NodoModello is cleared as well, since the link to the model node has passed to
        // the master.
        for (const auto& e : b) {
            corlin::TSefNodo& n = At(sef.Nodi, e.ind);
            n.Vincoli = {};
            n.Molle = {};
            n.Masse = {};
            n.NodoModello = 0;
            for (auto& f : n.Forze)
                f = {};
            for (auto& f : n.Momenti)
                f = {};
            for (auto& s : n.Spostamenti)
                s = {};
        }
    }
    // The nodes are tied only after all blocks have been read. Otherwise a node shared by two
    // blocks would pass the first block's new master on as the parent of the second. Such a node
    // ends up with the later block.
    for (int32_t k = 1; k <= nb; ++k)
        for (const auto& e : blocchi[static_cast<std::size_t>(k)]) {
            corlin::TSefNodo& n = At(sef.Nodi, e.ind);
            n.Master = vecchi + k;
            n.PianoReale = sef.Master[static_cast<std::size_t>(vecchi + k)].PianoReale;
        }
}

// Recomputes the position of the block masters as the mean of the nodes now tied to them, which
// merging or removing nodes may have changed. A master without nodes keeps its position, which
// also avoids dividing by zero.
void BaricentriMasterConciRigidi(corlin::TSefInput& sef)
{
    std::vector<double> x(static_cast<std::size_t>(sef.NumMaster) + 1, 0.0), y = x, z = x;
    std::vector<int> n(x.size(), 0);
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const corlin::TSefNodo& p = At(sef.Nodi, i);
        if (p.Master <= 0 || p.Master > sef.NumMaster)
            continue;
        const auto m = static_cast<std::size_t>(p.Master);
        x[m] += p.X;
        y[m] += p.Y;
        z[m] += p.Z;
        ++n[m];
    }
    for (int32_t m = 1; m <= sef.NumMaster; ++m) {
        corlin::TSefNodoMaster& M = At(sef.Master, m);
        const auto k = static_cast<std::size_t>(m);
        if (M.Tipo != 2 || n[k] == 0)
            continue;
        M.X = x[k] / n[k];
        M.Y = y[k] / n[k];
        M.Z = z[k] / n[k];
        M.PosizioneCalcolata = 1;
    }
}

// A node without elements has no stiffness and would leave the equations without a unique
// solution, so all six of its directions are fixed. Usage is determined afresh here, so this must
// follow every change to members and plates.
void VincolaNodiNonConnessi(corlin::TSefInput& sef)
{
    std::vector<bool> usati;
    MarcaNodiUsati(sef, usati);
    std::vector<int> legati(static_cast<std::size_t>(sef.NumMaster) + 1, 0);
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        corlin::TSefNodo& n = At(sef.Nodi, i);
        if (!usati[static_cast<std::size_t>(i)]) {
            n.Vincoli.fill(1);
            n.Molle.fill(1.0);
            // The loose node is released from its master, so that it does not count among the
            // nodes that hold a block together.
            n.Master = 0;
        } else if (n.Master >= 0 && n.Master <= sef.NumMaster) {
            // Nodes without a master are counted in entry 0, which the loop below does not read.
            ++legati[static_cast<std::size_t>(n.Master)];
        }
    }
    for (int32_t m = 1; m <= sef.NumMaster; ++m) {
        corlin::TSefNodoMaster& M = At(sef.Master, m);
        // The master of a block that has lost all its used nodes is as loose as an unconnected
        // node and is fixed in the same way.
        if (M.Tipo == 2 && legati[static_cast<std::size_t>(m)] == 0) {
            M.Vincoli.fill(1);
            M.Molle.fill(1.0);
        }
    }
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        corlin::TSefNodo& n = At(sef.Nodi, i);
        // Where the master is restrained or on springs, the tied node gives up its own restraints
        // and springs, and the support acts through the master.
        if (n.Master > 0 && n.Master <= sef.NumMaster && NodoMasterConVincoliOMolle(At(sef.Master, n.Master))) {
            n.Vincoli = {};
            n.Molle = {};
        }
    }
}


// Runs the whole clean-up in a fixed order: nodes merge, which makes plates degenerate and members
// coincide; then members merge, and finally whatever is no longer used is dropped. The indices
// that the model keeps to solver nodes and members are rewritten at the end from the collected
// maps. `bordo` may be null.
void CompattaModelloSef(nubrel::TInputMovra& modello, const TVetInfoSostNodi& sostituzioni,
                        const std::vector<std::pair<int32_t, int32_t>>& coppieAltezzaNulla, corlin::TSefInput& sef,
                        corlin::TPlot3DDatiGr& plot, vantor::TVetSingle& A, vantor::TVetSingle& B,
                        std::vector<double>& pesoProprio, TVetPreparaDatiCalcoloErrori& errori,
                        corlin::TNodiEstremiMuro* bordo)
{
    auto& m = modello;
    // A node no element uses stays when the model node behind it is a
    // plinth or a restraint the user set.
    auto tenere = [&](int32_t i) {
        const int32_t g = At(sef.Nodi, i).NodoModello;
        if (g <= 0 || g > m.GestioneNodi.getNumElemsGlob())
            return false;
        int s, n;
        nubrel::TNodo nodo;
        m.GestioneNodi.getNodoGlob(g, s, n, nodo);
        return nodo.TipoPlinto > 0 || nodo.Vincoli != 0;
    };
    // Masters are tested like nodes, because CreaMasterConciRigidi moves the link to the model
    // node from the nodes to the block's master.
    auto tenereMaster = [&](int32_t k) {
        const int32_t g = At(sef.Master, k).NodoModello;
        if (g <= 0 || g > m.GestioneNodi.getNumElemsGlob())
            return false;
        int s, n;
        nubrel::TNodo nodo;
        m.GestioneNodi.getNodoGlob(g, s, n, nodo);
        return nodo.TipoPlinto > 0 || nodo.Vincoli != 0;
    };
    std::vector<int32_t> mappa;
    FondiNodiCoincidenti(sef, sostituzioni, coppieAltezzaNulla, mappa, tenere);
    // Plates whose corners merged become triangles or go.
    EliminaElementiPiastraDegeneri(sef);
    auto rinumeraBordo = [&](const std::vector<int32_t>& v) {
        if (!bordo)
            return;
        for (auto& b : *bordo) {
            for (auto& n : b.NodiSopra)
                n = At(v, n);
            for (auto& n : b.NodiSotto)
                n = At(v, n);
        }
    };
    // The wall edges are renumbered twice, first to the representatives and later to the compacted
    // numbers, because each map starts from the numbering the previous step left.
    rinumeraBordo(mappa);
    std::vector<int32_t> nuovaAsta;
    // The own weight is already an explicit load of every member here, so a
    // merged member brings it along with its loads.
    FondiAsteCoincidenti(sef, plot.Aste, A, B, {}, nubrel::grav, errori, nuovaAsta);
    {
        // The weights follow the new member numbers. A removed member has the new number 0, so its
        // value is not carried over.
        std::vector<double> pp(static_cast<std::size_t>(sef.NumAste) + 1, 0.0);
        for (std::size_t i = 1; i < nuovaAsta.size(); ++i)
            if (nuovaAsta[i] > 0 && i < pesoProprio.size())
                pp[static_cast<std::size_t>(nuovaAsta[i])] = pesoProprio[i];
        pesoProprio = std::move(pp);
    }
    std::vector<int32_t> nuovoNodo, nuovoMaster;
    const bool isolati = EliminaNodiNonUsati(sef, tenere, tenereMaster, nuovoNodo, nuovoMaster);
    rinumeraBordo(nuovoNodo);
    if (isolati && (sef.TipoAnalisiH == 2 || sef.TipoAnalisiV == 2))
        AggiungiErrore(TE_NodiIsolatiConVincoliDinamica, errori);

    // Model nodes: a removed node takes its representative's new index; a
    // node tied to a rigid block follows its master.
    auto nuovo = [](const std::vector<int32_t>& v, int32_t k) {
        return k > 0 && k < static_cast<int32_t>(v.size()) ? v[static_cast<std::size_t>(k)] : 0;
    };
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n) {
            nubrel::TTipoIndiceSef tipo;
            const int32_t k = m.GestioneNodi.getIndiceSEF(s, n, tipo);
            if (k <= 0)
                continue;
            // Masters are only compacted, so one map is enough for them, while a node needs both.
            // If node 8 was merged into 3 and node 2 was removed, mappa leads from 8 to 3 and
            // nuovoNodo from 3 to 2.
            if (tipo == nubrel::TTipoIndiceSef::Master)
                m.GestioneNodi.setIndiceSEF(s, n, nuovo(nuovoMaster, k), tipo);
            else
                m.GestioneNodi.setIndiceSEF(s, n, nuovo(nuovoNodo, nuovo(mappa, k)), tipo);
        }
    // The plinths' nodes under rafts and along members follow their nodes.
    auto rinumeraPlinti = [&](nubrel::TVetIndiciSefPlinti v) {
        for (auto& i : v)
            if (i.Indice > 0)
                i.Indice = nuovo(nuovoNodo, nuovo(mappa, i.Indice));
        return v;
    };
    for (int s = 0; s <= nubrel::MaxPiani; ++s) {
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n)
            if (!m.GestioneAste.getIndiciSEFPlinti(s, n).empty())
                m.GestioneAste.setIndiciSEFPlinti(s, n, rinumeraPlinti(m.GestioneAste.getIndiciSEFPlinti(s, n)));
        // SolaiPlatee takes the number before the storey, the reverse of GestioneAste above.
        for (int n = 1; n <= m.SolaiPlatee.numElementi(s); ++n)
            if (!m.SolaiPlatee.getIndiciSEFPlinti(n, s).empty())
                m.SolaiPlatee.setIndiciSEFPlinti(n, s, rinumeraPlinti(m.SolaiPlatee.getIndiciSEFPlinti(n, s)));
    }
    // Model members: the first solver member left of each.
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n)
            m.GestioneAste.setIndiceSEF(s, n, 0);
    // Going from the last solver member to the first lets the lowest number be written last and
    // remain. If a model member consists of solver members 4, 5 and 6, it ends up with 4. Those
    // with none left keep the 0 set just before.
    for (int32_t k = sef.NumAste; k >= 1; --k) {
        const int32_t g = sef.Aste[static_cast<std::size_t>(k)].AstaModello;
        if (g <= 0)
            continue;
        const auto pn = m.GestioneAste.getPianoNum(g);
        m.GestioneAste.setIndiceSEF(pn.Piano, pn.Num, k);
        m.GestioneAste.setPrimoElementoFinito(pn.Piano, pn.Num, k);
    }
}


void CreaMasterGruppiConci(const TMatNodoConcio& gruppi, std::vector<int32_t>& masterDelGruppo,
                           corlin::TSefInput& sef)
{
    // A group of one node needs no master: only the joints that gathered
    // several nodes become rigid blocks.
    masterDelGruppo.assign(gruppi.size(), 0);
    // CreaMasterConciRigidi ignores block 0, whereas groups count from 0, so an empty block goes
    // first and gruppoDelBlocco remembers the origin. Groups of 1, 3 and 2 nodes give blocks 1 and
    // 2 for groups 1 and 2, while group 0 keeps master 0.
    TMatNodoConcio blocchi(1);
    std::vector<std::size_t> gruppoDelBlocco(1, 0);
    for (std::size_t g = 0; g < gruppi.size(); ++g)
        if (gruppi[g].size() >= 2) {
            blocchi.push_back(gruppi[g]);
            gruppoDelBlocco.push_back(g);
        }
    std::vector<int32_t> masterDelBlocco;
    CreaMasterConciRigidi(blocchi, masterDelBlocco, sef);
    for (std::size_t k = 1; k < blocchi.size(); ++k)
        masterDelGruppo[gruppoDelBlocco[k]] = masterDelBlocco[k];
}

// Points the model nodes at the solver node or rigid-block master that now stands for them. The
// stored indices, the substitutions and the groups must use the same node numbering, so this has
// to happen before nodes are renumbered.
void AggiornaIndiciSEF(nubrel::TInputMovra& modello, const TMatNodoConcio& gruppi,
                       const std::vector<int32_t>& masterDelGruppo, const TVetInfoSostNodi& sostituzioni)
{
    // Node -> its replacement, followed to the end of the chain.
    auto sostituto = [&](int32_t n) {
        // Each pass follows one substitution: with 4 to 7 and 7 to 9, node 4 ends at 9. The limit
        // on the number of passes makes a circular list end as well.
        for (std::size_t passi = 0; passi <= sostituzioni.size(); ++passi) {
            bool cambiato = false;
            for (const auto& s : sostituzioni)
                if (s.numOriginale == n && s.numSostituto != n) {
                    n = s.numSostituto;
                    cambiato = true;
                    break;
                }
            if (!cambiato)
                break;
        }
        return n;
    };
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= modello.GestioneNodi.numElementi(s); ++n) {
            nubrel::TTipoIndiceSef tipo;
            const int32_t k = modello.GestioneNodi.getIndiceSEF(s, n, tipo);
            if (k <= 0 || tipo != nubrel::TTipoIndiceSef::Nodo)
                continue;
            const int32_t r = sostituto(k);
            const int32_t g = GruppoDelNodo(r, gruppi);
            const int32_t mg = g >= 0 && static_cast<std::size_t>(g) < masterDelGruppo.size()
                                   ? masterDelGruppo[static_cast<std::size_t>(g)]
                                   : 0;
            // A master takes precedence over a plain node. Model nodes that already point at a
            // master were skipped above, so their index is not mistaken for a node number.
            if (mg > 0)
                modello.GestioneNodi.setIndiceSEF(s, n, mg, nubrel::TTipoIndiceSef::Master);
            else if (r != k)
                modello.GestioneNodi.setIndiceSEF(s, n, r, nubrel::TTipoIndiceSef::Nodo);
        }
}

// Places each block master at the mean of its nodes, like BaricentriMasterConciRigidi, but treats
// a block without nodes as an error instead of leaving its position alone. Masters of other types
// are not moved.
void PosizionaNodiMaster(corlin::TSefInput& sef)
{
    const auto nm = static_cast<std::size_t>(std::max(sef.NumMaster, 0));
    std::vector<double> x(nm + 1, 0.0), y(nm + 1, 0.0), z(nm + 1, 0.0);
    std::vector<int> conta(nm + 1, 0);
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const corlin::TSefNodo& n = At(sef.Nodi, i);
        if (n.Master < 1 || n.Master > sef.NumMaster)
            continue;
        const auto m = static_cast<std::size_t>(n.Master);
        x[m] += n.X;
        y[m] += n.Y;
        z[m] += n.Z;
        ++conta[m];
    }
    for (std::size_t m = 1; m <= nm; ++m) {
        corlin::TSefNodoMaster& M = At(sef.Master, static_cast<int32_t>(m));
        if (M.Tipo != 2)
            continue;
        if (conta[m] == 0)
            throw vantor::ESituazioneNonPrevista("nodo master senza nodi");
        M.X = x[m] / conta[m];
        M.Y = y[m] / conta[m];
        M.Z = z[m] / conta[m];
        M.PosizioneCalcolata = 1;
    }
}

// Cuts members and sections back to earlier counts, dropping what was appended since. It can only
// shrink the lists, and both counts are checked before anything changes. The arrays keep one
// element more than the count, for the unused entry 0.
void RipristinaAsteSezioniSefInput(int32_t numAste, int32_t numSezioni, corlin::TSefInput& sef)
{
    if (numAste < 0 || numAste > sef.NumAste)
        vantor::LanciaRangeError(numAste, 0, sef.NumAste);
    if (numSezioni < 0 || numSezioni > sef.NumSezioni)
        vantor::LanciaRangeError(numSezioni, 0, sef.NumSezioni);
    sef.NumAste = numAste;
    sef.NumSezioni = numSezioni;
    sef.Aste.resize(static_cast<std::size_t>(numAste) + 1);
    sef.Sezioni.resize(static_cast<std::size_t>(numSezioni) + 1);
}

} // namespace femprep
