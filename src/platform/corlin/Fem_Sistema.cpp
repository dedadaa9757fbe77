#include "platform/corlin/Fem_Sistema.h"
#include "platform/corlin/Fem_Squadra.h"
#include "platform/corlin/Fem_Strisce.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <thread>
#include <unordered_map>

#include <Eigen/Dense>
#include <Spectra/MatOp/SparseSymMatProd.h>
#include <Spectra/SymGEigsShiftSolver.h>

#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Fem_Piastra.h"
#include "platform/vantor/Errori.h"

namespace corlin::fem {

// ---------------------------------------------------------------- system

namespace {

enum Stato : uint8_t { Libero, Fisso, Schiavo, Inattivo };

void InParallelo(int n, int fili, const std::function<void(int, int, int)>& f);

// Nodal values of every plate element (its loads in nc conditions, its
// masses): valori(element, geometry, values 6 n x nc) made in parallel by
// blocks of elements, then given to f(node, component, column, value) one
// element after the other in input order, the non-zero ones: each node's
// sums are those of a serial loop. The elements' geometry is read from
// `geo` when it holds every element's, else made and kept there.
void ValoriNodaliPiastre(const TSefInput& in, int nc, std::vector<GeometriaPiastra>& geo,
                         const std::function<void(const RifElemento&, const GeometriaPiastra&, Eigen::MatrixXd&)>& valori,
                         const std::function<void(int, int, int, double)>& f)
{
    const std::vector<RifElemento> elenco = ElenchiPiastre(in);
    const int ne = static_cast<int>(elenco.size());
    if (ne == 0 || nc == 0)
        return;
    const bool fatte = geo.size() == elenco.size();
    if (!fatte)
        geo.assign(elenco.size(), GeometriaPiastra{});
    constexpr int blocco = 8192;
    const int fili = ne < 512 ? 1 : FiliCalcolo::Liberi();
    std::vector<Eigen::MatrixXd> v(static_cast<std::size_t>(std::min(ne, blocco)));
    std::vector<std::array<int, 4>> nodi(v.size());
    std::vector<int> vertici(v.size());
    for (int e0 = 0; e0 < ne; e0 += blocco) {
        const int e1 = std::min(ne, e0 + blocco);
        InParallelo(e1 - e0, fili, [&](int a, int b, int) {
            for (int e = e0 + a; e < e0 + b; ++e) {
                const auto k = static_cast<std::size_t>(e - e0);
                const RifElemento& r = elenco[static_cast<std::size_t>(e)];
                GeometriaPiastra& g = geo[static_cast<std::size_t>(e)];
                if (!fatte)
                    g = GeometriaElemento(in, r.Gruppo, r.Elemento);
                valori(r, g, v[k]);
                nodi[k] = g.Nodi;
                vertici[k] = g.n;
            }
        });
        for (int e = e0; e < e1; ++e) {
            const auto k = static_cast<std::size_t>(e - e0);
            const Eigen::MatrixXd& x = v[k];
            for (int c = 0; c < nc; ++c)
                for (int p = 0; p < 6 * vertici[k]; ++p)
                    if (x(p, c) != 0)
                        f(nodi[k][static_cast<std::size_t>(p / 6)], p % 6, c, x(p, c));
        }
    }
}

} // namespace

Sistema::Sistema(const TSefInput& in) : in_(in)
{
    nNodi_ = in.NumNodi;
    nMaster_ = in.NumMaster;
    ControllaPiastre(in);
    nf_ = 6 * (nNodi_ + nMaster_);
    molle_.assign(static_cast<std::size_t>(nf_), 0.0);
    masse_.assign(static_cast<std::size_t>(nf_), 0.0);
    schiavo_.assign(static_cast<std::size_t>(nf_), false);
    std::vector<uint8_t> stato(static_cast<std::size_t>(nf_), Libero);

    auto master = [&](int m) -> const TSefNodoMaster& {
        if (m < 1 || m > nMaster_)
            throw ErroreSistema(EsitoDatiNonValidi, m, "riferimento a un nodo master inesistente");
        return in.Master[static_cast<std::size_t>(m)];
    };
    // A part of a rigid body (kind 3) follows its parent up to the body.
    std::vector<int> radice(static_cast<std::size_t>(nMaster_ + 1), 0);
    for (int m = 1; m <= nMaster_; ++m) {
        int r = m, passi = 0;
        while (master(r).Tipo == 3) {
            r = master(r).Dipende;
            if (++passi > nMaster_)
                throw ErroreSistema(EsitoDatiNonValidi, m, "catena di corpi rigidi chiusa su se stessa");
        }
        radice[static_cast<std::size_t>(m)] = r;
    }
    auto tipoCorpo = [&](int r) { return master(r).Tipo == 2 ? 2 : 0; };

    for (int m = 1; m <= nMaster_; ++m) {
        const auto& ms = master(m);
        for (int k = 0; k < 6; ++k) {
            const int d = DofMaster(m, k);
            auto& s = stato[static_cast<std::size_t>(d)];
            if (ms.Tipo == 3)
                s = Schiavo;
            else if (tipoCorpo(m) == 0 && (k == 2 || k == 3 || k == 4))
                s = Inattivo;
            else
                s = ms.Vincoli[static_cast<std::size_t>(k)] ? Fisso : Libero;
            if (s != Inattivo) {
                molle_[static_cast<std::size_t>(d)] = ms.Molle[static_cast<std::size_t>(k)];
                masse_[static_cast<std::size_t>(d)] += ms.Masse[static_cast<std::size_t>(k < 3 ? 0 : k - 2)];
            }
        }
    }
    for (int i = 1; i <= nNodi_; ++i) {
        const auto& n = in.Nodi[static_cast<std::size_t>(i)];
        int r = 0;
        if (n.Master != 0) {
            (void)master(n.Master);
            r = radice[static_cast<std::size_t>(n.Master)];
        }
        for (int k = 0; k < 6; ++k) {
            const int d = DofNodo(i, k);
            const bool legato = r > 0 && (tipoCorpo(r) == 2 || k == 0 || k == 1 || k == 5);
            // A restrained freedom stays restrained: the support wins over
            // the floor constraint at that node.
            if (n.Vincoli[static_cast<std::size_t>(k)])
                stato[static_cast<std::size_t>(d)] = Fisso;
            else
                stato[static_cast<std::size_t>(d)] = legato ? Schiavo : Libero;
            molle_[static_cast<std::size_t>(d)] = n.Molle[static_cast<std::size_t>(k)];
            masse_[static_cast<std::size_t>(d)] += n.Masse[static_cast<std::size_t>(k < 3 ? 0 : k - 2)];
        }
    }
    for (int a = 1; a <= in.NumAste; ++a) {
        const auto& as = in.Aste[static_cast<std::size_t>(a)];
        if (as.NodoI < 1 || as.NodoI > nNodi_ || as.NodoJ < 1 || as.NodoJ > nNodi_ || as.NodoI == as.NodoJ)
            throw ErroreSistema(EsitoDatiNonValidi, a, "asta con nodi non validi");
        if (as.MassaLin > 0) {
            const double mm = as.MassaLin * LunghezzaAsta(in, a) / 2;
            for (int k = 0; k < 3; ++k) {
                masse_[static_cast<std::size_t>(DofNodo(as.NodoI, k))] += mm;
                masse_[static_cast<std::size_t>(DofNodo(as.NodoJ, k))] += mm;
            }
        }
    }
    auto geometrie = std::make_shared<std::vector<GeometriaPiastra>>();
    ValoriNodaliPiastre(
        in, 1, *geometrie, [&in](const RifElemento& r, const GeometriaPiastra& g, Eigen::MatrixXd& m) { m = MasseElemento(in, r.Gruppo, g); },
        [&](int nodo, int k, int, double m) { masse_[static_cast<std::size_t>(DofNodo(nodo, k))] += m; });
    for (int p = 1; p <= in.NumPiastre; ++p)
        MasseLatiGruppo(in, p, [&](int nodo, double m) {
            for (int k = 0; k < 3; ++k)
                masse_[static_cast<std::size_t>(DofNodo(nodo, k))] += m;
        });
    geometrie_ = std::move(geometrie);
    for (int d = 0; d < nf_; ++d)
        schiavo_[static_cast<std::size_t>(d)] = stato[static_cast<std::size_t>(d)] == Schiavo;

    // Independent freedoms: free ones first, restrained ones after.
    std::vector<int> indice(static_cast<std::size_t>(nf_), -1);
    for (int d = 0; d < nf_; ++d)
        if (stato[static_cast<std::size_t>(d)] == Libero) {
            indice[static_cast<std::size_t>(d)] = nF_++;
            indip_.push_back(d);
        }
    for (int d = 0; d < nf_; ++d)
        if (stato[static_cast<std::size_t>(d)] == Fisso) {
            indice[static_cast<std::size_t>(d)] = nF_ + nX_++;
            indip_.push_back(d);
        }
    if (nF_ == 0)
        throw ErroreSistema(EsitoDatiNonValidi, 0, "nessun grado di libertà libero");

    inizio_.assign(static_cast<std::size_t>(nf_ + 1), 0);
    voci_.reserve(static_cast<std::size_t>(nf_));
    auto dofRadice = [&](int r, int k) {
        const int j = indice[static_cast<std::size_t>(DofMaster(r, k))];
        if (j < 0)
            throw ErroreSistema(EsitoDatiNonValidi, r, "grado di libertà del master non attivo");
        return j;
    };
    for (int d = 0; d < nf_; ++d) {
        inizio_[static_cast<std::size_t>(d)] = static_cast<int>(voci_.size());
        const auto s = stato[static_cast<std::size_t>(d)];
        if (s == Libero || s == Fisso) {
            voci_.push_back({indice[static_cast<std::size_t>(d)], 1.0});
        } else if (s == Schiavo) {
            const int k = d % 6;
            int r;
            double x, y, z;
            if (d < 6 * nNodi_) {
                const auto& n = in.Nodi[static_cast<std::size_t>(d / 6 + 1)];
                r = radice[static_cast<std::size_t>(n.Master)];
                x = n.X, y = n.Y, z = n.Z;
            } else {
                const int m = d / 6 - nNodi_ + 1;
                r = radice[static_cast<std::size_t>(m)];
                const auto& mm = master(m);
                x = mm.X, y = mm.Y, z = mm.Z;
            }
            const auto& rm = master(r);
            const double rx = x - rm.X, ry = y - rm.Y, rz = z - rm.Z;
            auto add = [&](int kk, double c) {
                if (c != 0)
                    voci_.push_back({dofRadice(r, kk), c});
            };
            if (tipoCorpo(r) == 0) {
                if (k == 0) { add(0, 1); add(5, -ry); }
                else if (k == 1) { add(1, 1); add(5, rx); }
                else if (k == 5) add(5, 1);
            } else {
                switch (k) {
                case 0: add(0, 1); add(4, rz); add(5, -ry); break;
                case 1: add(1, 1); add(5, rx); add(3, -rz); break;
                case 2: add(2, 1); add(3, ry); add(4, -rx); break;
                default: add(k, 1); break;
                }
            }
        }
    }
    inizio_[static_cast<std::size_t>(nf_)] = static_cast<int>(voci_.size());
    massaPresente_ = std::any_of(masse_.begin(), masse_.end(), [](double m) { return m > 0; });
}

void Sistema::Mappa(int d, std::vector<Voce>& v) const
{
    v.assign(voci_.begin() + inizio_[static_cast<std::size_t>(d)], voci_.begin() + inizio_[static_cast<std::size_t>(d + 1)]);
}

std::vector<int> Sistema::GruppiOrdinamento() const
{
    std::vector<int> g(static_cast<std::size_t>(nF_));
    for (int j = 0; j < nF_; ++j) {
        const int d = indip_[static_cast<std::size_t>(j)];
        g[static_cast<std::size_t>(j)] = d < 6 * nNodi_ ? d / 6 : -1;
    }
    return g;
}

std::vector<int32_t> Sistema::Firma(int c, TTipoVerifica tipo) const
{
    std::vector<int32_t> f;
    bool tutti0 = true;
    // The matrices hold one column per check kind of the run, in its order.
    const int col = getPosTipoVerDinamica(in_, tipo);
    for (int a = 1; a <= in_.NumAste; ++a) {
        const auto& m = in_.Aste[static_cast<std::size_t>(a)].RigFes;
        int32_t s = 0;
        if (col >= 0 && static_cast<std::size_t>(c) < m.size() &&
            static_cast<std::size_t>(col) < m[static_cast<std::size_t>(c)].size())
            s = m[static_cast<std::size_t>(c)][static_cast<std::size_t>(col)];
        if (s < 0 || s >= static_cast<int32_t>(in_.ParamRigFes.size()))
            throw ErroreSistema(EsitoDatiNonValidi, a, "insieme di rigidezza fessurata inesistente");
        if (s != 0)
            tutti0 = false;
        f.push_back(s);
    }
    for (int p = 1; p <= in_.NumPiastre; ++p) {
        const int32_t s = InsiemeFessuratoGruppo(in_, p, c, tipo);
        if (s != 0)
            tutti0 = false;
        f.push_back(s);
    }
    if (tutti0)
        f.clear();
    return f;
}

// A member's geometry, stiffness and matrices for one set of factors.
struct DatiAsta {
    Geometria g;
    Rigidezze r;
    MatriciElemento m;
};

namespace {

// Written where the data are kept (each member's some 4.9 kB made once in
// its place, not made beside and copied in).
void Elemento(const TSefInput& in, int a, const std::vector<int32_t>& firma, DatiAsta& d)
{
    const auto& as = in.Aste[static_cast<std::size_t>(a)];
    if (as.Sezione < 1 || as.Sezione >= static_cast<int>(in.Sezioni.size()))
        throw ErroreSistema(EsitoDatiNonValidi, a, "asta con sezione inesistente");
    if (ECollegamento(as)) {
        // Isolators and sliders: an elastic link between the two nodes. A
        // slider with no shear stiffness leaves its upper node to the rest
        // of the structure.
        d.r = Rigidezze{};
        try {
            d.g = GeometriaAsta(in, as);
            d.m = MatriciCollegamento(d.g, RigidezzeLink(in, as, d.g));
        } catch (const vantor::EMovra& e) {
            throw ErroreSistema(EsitoDatiNonValidi, a, e.what());
        }
        return;
    }
    const auto& s = in.Sezioni[static_cast<std::size_t>(as.Sezione)];
    if (!(s.E > 0) || !(s.Geo[0] > 0))
        throw ErroreSistema(EsitoDatiNonValidi, a, "sezione con modulo elastico o area non positivi");
    try {
        d.g = GeometriaAsta(in, as);
    } catch (const vantor::EMovra& e) {
        throw ErroreSistema(EsitoDatiNonValidi, a, e.what());
    }
    TSefTipParamRigFes f;
    if (!firma.empty() && firma[static_cast<std::size_t>(a - 1)] > 0)
        f = in.ParamRigFes[static_cast<std::size_t>(firma[static_cast<std::size_t>(a - 1)])];
    d.r = RigidezzeAsta(in, as, d.g, f);
    if (as.Terreno != 0) {
        // The cracked-stiffness factors belong to the member's section, not
        // to the soil: the soil matrix takes them only through the shape of
        // the displacement fields (shear over bending), never as a scale.
        Mat6 kt;
        try {
            kt = TerrenoLocale(in, as, d.g);
        } catch (const vantor::EMovra& e) {
            throw ErroreSistema(EsitoDatiNonValidi, a, e.what());
        }
        const Mat12 kw = MatriceWinkler(d.g, d.r, kt);
        d.m = MatriciAsta(as, d.g, d.r, &kw);
        // The soil under the rigid end zones pushes on the nodes directly.
        d.m.Kg += WinklerZoneRigide(d.g, kt);
    } else {
        d.m = MatriciAsta(as, d.g, d.r);
    }
}

DatiAsta Elemento(const TSefInput& in, int a, const std::vector<int32_t>& firma)
{
    DatiAsta d;
    Elemento(in, a, firma, d);
    return d;
}

} // namespace

// The members' data an assembly made, member a at a - 1, with the
// signature of stiffness factors they were made for.
struct AsteAssemblate {
    std::vector<int32_t> firma;
    std::vector<DatiAsta> dati;
};

namespace {

// The members' data are kept up to this much memory (about 4.9 kB a
// member: some 5 000 members). Beyond it the data, written beside the
// assembly's own, push its working set out of the cache and the assembly
// loses more than the solutions gain (a frame of 12 x 12 bays and 20
// storeys: 38 ms more in the assembly, 33 ms less in the solution), and
// the factorisation outweighs them anyway.
constexpr std::size_t MemoriaAsteConservate = std::size_t{24} << 20;

std::shared_ptr<AsteAssemblate> NuoveAsteConservate(int numAste, const std::vector<int32_t>& firma)
{
    if (numAste <= 0 || static_cast<std::size_t>(numAste) * sizeof(DatiAsta) > MemoriaAsteConservate)
        return nullptr;
    auto k = std::make_shared<AsteAssemblate>();
    k->firma = firma;
    k->dati.resize(static_cast<std::size_t>(numAste));
    return k;
}

// Member a's data: those the assembly kept, or made again into `proprio`.
const DatiAsta& DatiDellAsta(const Assemblato& as, const TSefInput& in, int a, DatiAsta& proprio)
{
    const AsteAssemblate* k = as.Aste.get();
    if (k && a >= 1 && static_cast<std::size_t>(a) <= k->dati.size() && k->firma == as.Firma)
        return k->dati[static_cast<std::size_t>(a - 1)];
    Elemento(in, a, as.Firma, proprio);
    return proprio;
}

} // namespace

// ---------------------------------------------------------------- assembly

namespace {

// Share of the free freedoms reached by plate elements from which a model
// is ordered as a plate model.
constexpr double QuotaPiastreOrdinamento = 0.8;

} // namespace

struct Sistema::Schema {
    // Elements in assembly order: members, plate elements, springs. Per
    // element its full freedoms and the independent freedoms they map to
    // (sorted, each once).
    int nAste = 0, nPiastre = 0;
    std::vector<RifElemento> piastre;
    std::vector<int> molle; // full freedom of each spring
    std::vector<int> inizioPieni, pieni;
    std::vector<int> inizioIndip, indip;
    // Integers whose resize leaves the new ones unset (a large model's
    // patterns are a hundred megabytes, each entry written once later).
    template <class T>
    struct SenzaAzzerare : std::allocator<T> {
        using value_type = T;
        template <class U>
        struct rebind {
            using other = SenzaAzzerare<U>;
        };
        SenzaAzzerare() = default;
        template <class U>
        SenzaAzzerare(const SenzaAzzerare<U>&) noexcept
        {
        }
        template <class U>
        void construct(U* p) noexcept
        {
            ::new (static_cast<void*>(p)) U;
        }
        template <class U, class... A>
        void construct(U* p, A&&... a)
        {
            ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
        }
    };
    using Indici = std::vector<int, SenzaAzzerare<int>>;
    // Column-compressed patterns (row indices sorted) of Kff, Kfx and Kxx
    // (rows of Kxx from 0).
    std::vector<int> colFF, colFX, colXX;
    Indici rigFF, rigFX, rigXX;
    // Share of the free freedoms that plate elements reach.
    double quotaPiastre = 0;
    // Scatter map. An element is direct when each of its freedoms is its
    // own independent freedom (no floor constraint, no repeated node): its
    // matrix goes into the value arrays term by term. For each pair of its
    // nodes (a, b), in the order of its full freedoms, three offsets: the
    // value of row j of node a in a column of node b sits at the column's
    // start + offset + j (free rows in a free column, free rows in a fixed
    // column, fixed rows from 0 in a fixed column); NessunaPosizione where
    // the pair has no such rows or columns. The other elements go through
    // their constraints and a search of the rows.
    std::vector<char> diretto;
    std::vector<int> inizioMappa, mappa;
    int NumElementi() const { return nAste + nPiastre + static_cast<int>(molle.size()); }
};

namespace {

// Runs f(begin, end, thread) over [0, n) split in contiguous ranges, one per
// thread; the first exception (of the lowest range) is thrown again.
void InParallelo(int n, int fili, const std::function<void(int, int, int)>& f)
{
    fili = std::clamp(fili, 1, std::max(1, n));
    if (fili == 1) {
        f(0, n, 0);
        return;
    }
    InSquadra(fili, [&](int k) {
        f(static_cast<int>(static_cast<long long>(n) * k / fili), static_cast<int>(static_cast<long long>(n) * (k + 1) / fili), k);
    });
}

// What a plate element's stiffness depends on (RigidezzaElemento): its
// corners in its own plane, its axes, its section (as a class of groups
// with the same section to the bit) and the soil in its axes. Equal keys
// are equal bits: no rounding, so that an element shares a matrix only
// with elements whose own would be the same to the last bit.
struct ChiavePiastra {
    std::array<double, 31> v{};
    int n = 0, sezione = 0;
    bool operator==(const ChiavePiastra& o) const
    {
        return n == o.n && sezione == o.sezione && std::memcmp(v.data(), o.v.data(), sizeof v) == 0;
    }
};

struct HashChiavePiastra {
    std::size_t operator()(const ChiavePiastra& k) const
    {
        // The 64-bit words of the key mixed one at a time (the bytes one at
        // a time cost more than the rest of the classes).
        std::uint64_t h = 1469598103934665603ULL;
        auto mescola = [&h](std::uint64_t w) {
            h ^= w + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
            h *= 0xff51afd7ed558ccdULL;
            h ^= h >> 33;
        };
        for (const double x : k.v) {
            std::uint64_t w;
            std::memcpy(&w, &x, sizeof w);
            mescola(w);
        }
        mescola(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.n)) << 32 | static_cast<std::uint32_t>(k.sezione));
        return static_cast<std::size_t>(h);
    }
};

ChiavePiastra ChiaveElementoPiastra(const GeometriaPiastra& g, int sezione, const Eigen::Matrix3d& suolo)
{
    ChiavePiastra k;
    k.n = g.n;
    k.sezione = sezione;
    std::size_t q = 0;
    // A zero's sign changes only the sign of zero terms, which the assembly
    // leaves out: -0 and +0 are one key.
    auto metti = [&k, &q](double x) { k.v[q++] = x + 0.0; };
    for (int i = 0; i < 4; ++i) {
        metti(g.xy(i, 0));
        metti(g.xy(i, 1));
    }
    for (int i = 0; i < 4; ++i)
        metti(g.z[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            metti(g.R(i, j));
    metti(g.Area);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            metti(suolo(i, j));
    return k;
}

// Shared matrices kept at most (24 x 24 each: about 38 MB).
constexpr int MaxMatriciCondivise = 8192;

// Offset of the scatter map for a pair of nodes without the rows or columns.
constexpr int NessunaPosizione = std::numeric_limits<int>::min();

// Elements whose matrices are held at once while they are added (the
// elements that make their own: 24 x 24 each, about 38 MB).
constexpr int BloccoAssemblaggio = 8192;

} // namespace

const Sistema::Schema& Sistema::SchemaRigidezza() const
{
    std::lock_guard<std::mutex> lock(schemaMutex_);
    if (schema_)
        return *schema_;
    auto sc = std::make_shared<Schema>();
    sc->nAste = in_.NumAste;
    sc->piastre = ElenchiPiastre(in_);
    sc->nPiastre = static_cast<int>(sc->piastre.size());
    for (int d = 0; d < nf_; ++d)
        if (molle_[static_cast<std::size_t>(d)] != 0)
            sc->molle.push_back(d);
    const int ne = sc->NumElementi();
    const int fili = FiliCalcolo::Liberi();
    // The count of element e's full freedoms, and the freedoms into out.
    auto quantePiene = [&](int e) {
        if (e < sc->nAste)
            return 12;
        if (e < sc->nAste + sc->nPiastre) {
            const RifElemento& r = sc->piastre[static_cast<std::size_t>(e - sc->nAste)];
            return 6 * in_.Piastre[static_cast<std::size_t>(r.Gruppo)].Elementi[static_cast<std::size_t>(r.Elemento)].NumVertici();
        }
        return 1;
    };
    auto piene = [&](int e, int* out) {
        if (e < sc->nAste) {
            const auto& as = in_.Aste[static_cast<std::size_t>(e + 1)];
            for (int p = 0; p < 12; ++p)
                out[p] = DofNodo(p < 6 ? as.NodoI : as.NodoJ, p % 6);
        } else if (e < sc->nAste + sc->nPiastre) {
            const RifElemento& r = sc->piastre[static_cast<std::size_t>(e - sc->nAste)];
            const auto& el = in_.Piastre[static_cast<std::size_t>(r.Gruppo)].Elementi[static_cast<std::size_t>(r.Elemento)];
            for (int v = 0; v < el.NumVertici(); ++v)
                for (int k = 0; k < 6; ++k)
                    out[6 * v + k] = DofNodo(el.Nodi[static_cast<std::size_t>(v)], k);
        } else {
            out[0] = sc->molle[static_cast<std::size_t>(e - sc->nAste - sc->nPiastre)];
        }
    };
    sc->inizioPieni.assign(static_cast<std::size_t>(ne) + 1, 0);
    for (int e = 0; e < ne; ++e)
        sc->inizioPieni[static_cast<std::size_t>(e) + 1] = sc->inizioPieni[static_cast<std::size_t>(e)] + quantePiene(e);
    sc->pieni.resize(static_cast<std::size_t>(sc->inizioPieni.back()));
    // Each element's independent freedoms (sorted, each once) into the
    // buffer of the thread of its range, then laid one after the other in
    // element order.
    std::vector<std::vector<int>> propri(static_cast<std::size_t>(std::clamp(fili, 1, std::max(1, ne))));
    sc->inizioIndip.assign(static_cast<std::size_t>(ne) + 1, 0);
    InParallelo(ne, fili, [&](int a, int b, int t) {
        auto& buf = propri[static_cast<std::size_t>(t)];
        std::vector<int> loc;
        for (int e = a; e < b; ++e) {
            int* full = sc->pieni.data() + sc->inizioPieni[static_cast<std::size_t>(e)];
            piene(e, full);
            loc.clear();
            for (int q = 0; q < sc->inizioPieni[static_cast<std::size_t>(e) + 1] - sc->inizioPieni[static_cast<std::size_t>(e)]; ++q)
                for (int p = inizio_[static_cast<std::size_t>(full[q])]; p < inizio_[static_cast<std::size_t>(full[q]) + 1]; ++p)
                    loc.push_back(voci_[static_cast<std::size_t>(p)].j);
            std::sort(loc.begin(), loc.end());
            loc.erase(std::unique(loc.begin(), loc.end()), loc.end());
            buf.insert(buf.end(), loc.begin(), loc.end());
            sc->inizioIndip[static_cast<std::size_t>(e) + 1] = static_cast<int>(loc.size());
        }
    });
    std::partial_sum(sc->inizioIndip.begin(), sc->inizioIndip.end(), sc->inizioIndip.begin());
    sc->indip.resize(static_cast<std::size_t>(sc->inizioIndip.back()));
    InParallelo(ne, fili, [&](int a, int, int t) {
        const auto& buf = propri[static_cast<std::size_t>(t)];
        std::copy(buf.begin(), buf.end(), sc->indip.begin() + sc->inizioIndip[static_cast<std::size_t>(a)]);
    });
    propri.clear();
    {
        std::vector<char> diPiastra(static_cast<std::size_t>(nF_), 0);
        for (int p = sc->inizioIndip[static_cast<std::size_t>(sc->nAste)]; p < sc->inizioIndip[static_cast<std::size_t>(sc->nAste + sc->nPiastre)]; ++p)
            if (sc->indip[static_cast<std::size_t>(p)] < nF_)
                diPiastra[static_cast<std::size_t>(sc->indip[static_cast<std::size_t>(p)])] = 1;
        sc->quotaPiastre = static_cast<double>(std::count(diPiastra.begin(), diPiastra.end(), 1)) / static_cast<double>(nF_);
    }

    // Elements of every independent freedom, then the rows of each column:
    // the freedoms of those elements, free ones only in a free column.
    const int n = nF_ + nX_;
    std::vector<int> inizioEl(static_cast<std::size_t>(n) + 1, 0), elementi(sc->indip.size());
    for (int j : sc->indip)
        ++inizioEl[static_cast<std::size_t>(j) + 1];
    std::partial_sum(inizioEl.begin(), inizioEl.end(), inizioEl.begin());
    {
        std::vector<int> pos(inizioEl.begin(), inizioEl.end() - 1);
        for (int e = 0; e < ne; ++e)
            for (int p = sc->inizioIndip[static_cast<std::size_t>(e)]; p < sc->inizioIndip[static_cast<std::size_t>(e) + 1]; ++p)
                elementi[static_cast<std::size_t>(pos[static_cast<std::size_t>(sc->indip[static_cast<std::size_t>(p)])]++)] = e;
    }
    auto elementiDi = [&](int c) {
        return std::make_pair(elementi.data() + inizioEl[static_cast<std::size_t>(c)], elementi.data() + inizioEl[static_cast<std::size_t>(c) + 1]);
    };
    // The freedoms of one node have the same elements, and so the same
    // rows: column c takes those of the column before when the two are of
    // one kind (free or fixed) and have the same elements.
    auto comeLaPrecedente = [&](int c, int a) {
        if (c <= a || (c < nF_) != (c - 1 < nF_))
            return false;
        const auto [e0, e1] = elementiDi(c);
        const auto [p0, p1] = elementiDi(c - 1);
        return e0 != e1 && std::equal(e0, e1, p0, p1);
    };
    // The rows of column c (free ones only in a free column, its own
    // diagonal included), unsorted, into r; `visto` left clear.
    auto raccogli = [&](int c, std::vector<char>& visto, std::vector<int>& r) {
        r.clear();
        const int fine = c < nF_ ? nF_ : n;
        if (c < nF_) {
            r.push_back(c);
            visto[static_cast<std::size_t>(c)] = 1;
        }
        for (int q = inizioEl[static_cast<std::size_t>(c)]; q < inizioEl[static_cast<std::size_t>(c) + 1]; ++q) {
            const int e = elementi[static_cast<std::size_t>(q)];
            for (int p = sc->inizioIndip[static_cast<std::size_t>(e)]; p < sc->inizioIndip[static_cast<std::size_t>(e) + 1]; ++p) {
                const int j = sc->indip[static_cast<std::size_t>(p)];
                if (j < fine && !visto[static_cast<std::size_t>(j)]) {
                    visto[static_cast<std::size_t>(j)] = 1;
                    r.push_back(j);
                }
            }
        }
        for (const int j : r)
            visto[static_cast<std::size_t>(j)] = 0;
    };
    // The patterns made straight in their compressed layout: each column's
    // count of free and fixed rows, the starts summed, then each column's
    // rows sorted into their place, by the same ranges of columns.
    std::vector<int> liberi(static_cast<std::size_t>(n), 0), fissi(static_cast<std::size_t>(n), 0);
    InParallelo(n, fili, [&](int a, int b, int) {
        std::vector<char> visto(static_cast<std::size_t>(n), 0);
        std::vector<int> r;
        for (int c = a; c < b; ++c) {
            const auto uc = static_cast<std::size_t>(c);
            if (comeLaPrecedente(c, a)) {
                liberi[uc] = liberi[uc - 1];
                fissi[uc] = fissi[uc - 1];
                continue;
            }
            raccogli(c, visto, r);
            const int f = static_cast<int>(std::count_if(r.begin(), r.end(), [this](int j) { return j < nF_; }));
            liberi[uc] = f;
            fissi[uc] = static_cast<int>(r.size()) - f;
        }
    });
    auto inizi = [](const int* conte, int quante, std::vector<int>& col) {
        col.resize(static_cast<std::size_t>(quante) + 1);
        col[0] = 0;
        for (int c = 0; c < quante; ++c)
            col[static_cast<std::size_t>(c) + 1] = col[static_cast<std::size_t>(c)] + conte[c];
    };
    inizi(liberi.data(), nF_, sc->colFF);
    inizi(liberi.data() + nF_, nX_, sc->colFX);
    inizi(fissi.data() + nF_, nX_, sc->colXX);
    // Left unset here: every entry is written once, by the thread of its
    // column (its pages touched first there).
    sc->rigFF.resize(static_cast<std::size_t>(sc->colFF.back()));
    sc->rigFX.resize(static_cast<std::size_t>(sc->colFX.back()));
    sc->rigXX.resize(static_cast<std::size_t>(sc->colXX.back()));
    InParallelo(n, fili, [&](int a, int b, int) {
        std::vector<char> visto(static_cast<std::size_t>(n), 0);
        std::vector<int> r;
        // Where column c's free and fixed rows go.
        auto posto = [&](int c) {
            const auto uc = static_cast<std::size_t>(c);
            if (c < nF_)
                return std::make_pair(sc->rigFF.data() + sc->colFF[uc], static_cast<int*>(nullptr));
            return std::make_pair(sc->rigFX.data() + sc->colFX[uc - static_cast<std::size_t>(nF_)],
                                  sc->rigXX.data() + sc->colXX[uc - static_cast<std::size_t>(nF_)]);
        };
        for (int c = a; c < b; ++c) {
            const auto uc = static_cast<std::size_t>(c);
            const auto [pf, px] = posto(c);
            if (comeLaPrecedente(c, a)) {
                const auto [qf, qx] = posto(c - 1);
                std::copy(qf, qf + liberi[uc], pf);
                if (px)
                    std::copy(qx, qx + fissi[uc], px);
                continue;
            }
            raccogli(c, visto, r);
            std::sort(r.begin(), r.end());
            std::copy(r.begin(), r.begin() + liberi[uc], pf);
            if (px)
                std::transform(r.begin() + liberi[uc], r.end(), px, [this](int j) { return j - nF_; });
        }
    });
    MappaDispersione(*sc, fili);
    schema_ = sc;
    return *schema_;
}

void Sistema::MappaDispersione(Schema& sc, int fili) const
{
    const int ne = sc.nAste + sc.nPiastre, tutti = sc.NumElementi();
    sc.diretto.assign(static_cast<std::size_t>(tutti), 0);
    sc.inizioMappa.assign(static_cast<std::size_t>(tutti) + 1, 0);
    // Independent freedom of a full one when it is its own, else -1.
    auto proprio = [this](int d) {
        const int v0 = inizio_[static_cast<std::size_t>(d)];
        if (inizio_[static_cast<std::size_t>(d) + 1] - v0 != 1)
            return -1;
        const Voce& v = voci_[static_cast<std::size_t>(v0)];
        return v.c == 1.0 && indip_[static_cast<std::size_t>(v.j)] == d ? v.j : -1;
    };
    for (int e = 0; e < tutti; ++e) {
        const int* full = sc.pieni.data() + sc.inizioPieni[static_cast<std::size_t>(e)];
        const int nd = sc.inizioPieni[static_cast<std::size_t>(e) + 1] - sc.inizioPieni[static_cast<std::size_t>(e)];
        bool ok = e < ne && nd > 0 && nd % 6 == 0 && nd <= 24;
        for (int p = 0; ok && p < nd; ++p)
            ok = proprio(full[p]) >= 0 && full[p] == full[p - p % 6] + p % 6 && full[p - p % 6] % 6 == 0;
        for (int a = 0; ok && a < nd; a += 6)
            for (int b = 0; ok && b < a; b += 6)
                ok = full[a] != full[b];
        int quanti;
        if (ok) {
            sc.diretto[static_cast<std::size_t>(e)] = 1;
            quanti = nd / 6;
        } else {
            quanti = TrattiElemento(sc, e, nullptr);
            sc.diretto[static_cast<std::size_t>(e)] = quanti > 0 ? 2 : 0;
        }
        sc.inizioMappa[static_cast<std::size_t>(e) + 1] = sc.inizioMappa[static_cast<std::size_t>(e)] + 3 * quanti * quanti;
    }
    sc.mappa.assign(static_cast<std::size_t>(sc.inizioMappa.back()), NessunaPosizione);
    // Offset of rows [r0, r1] in every column of [c0, c1] of a pattern, the
    // same in each; NessunaPosizione when not.
    auto offset = [](const std::vector<int>& col, const Schema::Indici& rig, int c0, int c1, int r0, int r1) {
        const int* a = rig.data() + col[static_cast<std::size_t>(c0)];
        const int* b = rig.data() + col[static_cast<std::size_t>(c0) + 1];
        const int* it = std::lower_bound(a, b, r0);
        if (it == b || *it != r0)
            return NessunaPosizione;
        const int off = static_cast<int>(it - a);
        for (int c = c0; c <= c1; ++c) {
            const int q = col[static_cast<std::size_t>(c)];
            if (off + r1 - r0 >= col[static_cast<std::size_t>(c) + 1] - q || rig[static_cast<std::size_t>(q + off)] != r0 ||
                rig[static_cast<std::size_t>(q + off + r1 - r0)] != r1)
                return NessunaPosizione;
        }
        return off - r0;
    };
    InParallelo(tutti, fili, [&](int e0, int e1, int) {
        std::array<int, 4 * 8 + 1> inizi{};
        for (int e = e0; e < e1; ++e) {
            // Runs of consecutive independent freedoms of one node or
            // master, free or fixed: first and last of each.
            std::array<int, 32> r0{}, r1{};
            int nr = 0;
            if (sc.diretto[static_cast<std::size_t>(e)] == 0)
                continue;
            if (sc.diretto[static_cast<std::size_t>(e)] == 1) {
                const int* full = sc.pieni.data() + sc.inizioPieni[static_cast<std::size_t>(e)];
                const int nn = (sc.inizioPieni[static_cast<std::size_t>(e) + 1] - sc.inizioPieni[static_cast<std::size_t>(e)]) / 6;
                // Per node two runs, free and fixed, of which the map keeps
                // the free one in its first offset and the fixed one in the
                // others (a node's own freedoms are consecutive in either
                // numbering); -1 where the node has none.
                std::array<int, 4> f0{}, f1{}, x0{}, x1{}, nf{}, nx{};
                bool ok = true;
                for (int v = 0; v < nn; ++v) {
                    f0[static_cast<std::size_t>(v)] = x0[static_cast<std::size_t>(v)] = std::numeric_limits<int>::max();
                    f1[static_cast<std::size_t>(v)] = x1[static_cast<std::size_t>(v)] = -1;
                    for (int k = 0; k < 6; ++k) {
                        const int j = proprio(full[6 * v + k]);
                        const auto uv = static_cast<std::size_t>(v);
                        if (j < nF_) {
                            f0[uv] = std::min(f0[uv], j);
                            f1[uv] = std::max(f1[uv], j);
                            ++nf[uv];
                        } else {
                            x0[uv] = std::min(x0[uv], j);
                            x1[uv] = std::max(x1[uv], j);
                            ++nx[uv];
                        }
                    }
                    const auto uv = static_cast<std::size_t>(v);
                    ok = ok && (nf[uv] == 0 || f1[uv] - f0[uv] + 1 == nf[uv]) && (nx[uv] == 0 || x1[uv] - x0[uv] + 1 == nx[uv]);
                }
                int* m = sc.mappa.data() + sc.inizioMappa[static_cast<std::size_t>(e)];
                for (int a = 0; ok && a < nn; ++a)
                    for (int b = 0; ok && b < nn; ++b) {
                        int* q = m + 3 * (a * nn + b);
                        const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
                        if (nf[ub] > 0 && nf[ua] > 0)
                            ok = (q[0] = offset(sc.colFF, sc.rigFF, f0[ub], f1[ub], f0[ua], f1[ua])) != NessunaPosizione;
                        if (ok && nx[ub] > 0 && nf[ua] > 0)
                            ok = (q[1] = offset(sc.colFX, sc.rigFX, x0[ub] - nF_, x1[ub] - nF_, f0[ua], f1[ua])) != NessunaPosizione;
                        if (ok && nx[ub] > 0 && nx[ua] > 0)
                            ok = (q[2] = offset(sc.colXX, sc.rigXX, x0[ub] - nF_, x1[ub] - nF_, x0[ua] - nF_, x1[ua] - nF_)) !=
                                 NessunaPosizione;
                    }
                // A pattern laid out otherwise than the map expects: the
                // element takes the searches instead.
                if (!ok)
                    sc.diretto[static_cast<std::size_t>(e)] = 0;
                continue;
            }
            nr = TrattiElemento(sc, e, inizi.data());
            const int* ind = sc.indip.data() + sc.inizioIndip[static_cast<std::size_t>(e)];
            for (int t = 0; t < nr; ++t) {
                r0[static_cast<std::size_t>(t)] = ind[inizi[static_cast<std::size_t>(t)]];
                r1[static_cast<std::size_t>(t)] = ind[inizi[static_cast<std::size_t>(t) + 1] - 1];
            }
            int* m = sc.mappa.data() + sc.inizioMappa[static_cast<std::size_t>(e)];
            bool ok = true;
            for (int a = 0; ok && a < nr; ++a)
                for (int b = 0; ok && b < nr; ++b) {
                    int* q = m + 3 * (a * nr + b);
                    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
                    const bool rigaLibera = r0[ua] < nF_, colLibera = r0[ub] < nF_;
                    if (colLibera && rigaLibera)
                        ok = (q[0] = offset(sc.colFF, sc.rigFF, r0[ub], r1[ub], r0[ua], r1[ua])) != NessunaPosizione;
                    else if (!colLibera && rigaLibera)
                        ok = (q[1] = offset(sc.colFX, sc.rigFX, r0[ub] - nF_, r1[ub] - nF_, r0[ua], r1[ua])) != NessunaPosizione;
                    else if (!colLibera)
                        ok = (q[2] = offset(sc.colXX, sc.rigXX, r0[ub] - nF_, r1[ub] - nF_, r0[ua] - nF_, r1[ua] - nF_)) !=
                             NessunaPosizione;
                }
            if (!ok)
                sc.diretto[static_cast<std::size_t>(e)] = 0;
        }
    });
}

int Sistema::TrattiElemento(const Schema& sc, int e, int* inizi) const
{
    const int* ind = sc.indip.data() + sc.inizioIndip[static_cast<std::size_t>(e)];
    const int m = sc.inizioIndip[static_cast<std::size_t>(e) + 1] - sc.inizioIndip[static_cast<std::size_t>(e)];
    int nr = 0;
    for (int a = 0; a < m; ++a) {
        const bool nuovo = a == 0 || ind[a] != ind[a - 1] + 1 || (ind[a] < nF_) != (ind[a - 1] < nF_) ||
                           indip_[static_cast<std::size_t>(ind[a])] / 6 != indip_[static_cast<std::size_t>(ind[a - 1])] / 6;
        if (nuovo) {
            // More runs than the map holds: one run per freedom is
            // still a map, but the element takes the searches.
            if (inizi && nr < 32)
                inizi[nr] = a;
            ++nr;
        }
    }
    if (inizi && nr <= 32)
        inizi[nr] = m;
    return nr <= 32 ? nr : 0;
}

// A^T x for a column-major A: each entry is the dot of one column of A
// with one column of x, summed in the column's row order by one thread,
// so the result has the same bits for any number of threads. Split by the
// columns of A, it divides by the cores even for a single load condition.
Eigen::MatrixXd ProdottoTrasposto(const SpMat& A, const Eigen::MatrixXd& x, int filiRichiesti)
{
    const Eigen::Index nc = x.cols();
    Eigen::MatrixXd r = Eigen::MatrixXd::Zero(A.cols(), nc);
    if (A.rows() != x.rows())
        throw ErroreSistema(EsitoInterno, 0, "prodotto di matrici con dimensioni incompatibili");
    const int* p = A.outerIndexPtr();
    const int* ii = A.innerIndexPtr();
    const double* v = A.valuePtr();
    const int* nz = A.innerNonZeroPtr();
    // Below some million products the threads cost more than they save.
    const double lavoro = static_cast<double>(A.nonZeros()) * static_cast<double>(nc);
    const int fili = filiRichiesti > 0 ? filiRichiesti : lavoro < 2e6 ? 1 : FiliCalcolo::Liberi();
    InParallelo(static_cast<int>(A.cols()), fili, [&](int a, int b, int) {
        for (Eigen::Index c = 0; c < nc; ++c) {
            const double* xc = x.col(c).data();
            double* rc = r.col(c).data();
            for (int j = a; j < b; ++j) {
                const int fine = nz ? p[j] + nz[j] : p[j + 1];
                double s = 0;
                for (int k = p[j]; k < fine; ++k)
                    s += v[k] * xc[ii[k]];
                rc[j] = s;
            }
        }
    });
    return r;
}

Assemblato Sistema::AssemblaSchema(const std::vector<int32_t>& firma, int filiRichiesti, bool riuso) const
{
    Assemblato as;
    as.Firma = firma;
    const Schema& sc = SchemaRigidezza();
    const std::vector<SezionePiastra> sezioni = SezioniPiastre(in_, firma);
    const int fili = filiRichiesti > 0 ? filiRichiesti : FiliCalcolo::Liberi();

    // In a building mesh most plate elements are congruent (the same
    // corners in their plane, section, soil and axes): their stiffness is
    // made once, by the same routine from the same inputs, and shared.
    // Geometry and soil of every element in parallel; an element whose data
    // are bad is left to the element loop, which reports it in turn.
    const int np = riuso ? sc.nPiastre : 0;
    // Every element's geometry, made with the masses.
    const std::vector<GeometriaPiastra>& geo = *geometrie_;
    std::vector<Eigen::Matrix3d> suolo(static_cast<std::size_t>(np));
    std::vector<char> valido(static_cast<std::size_t>(np), 0);
    std::vector<int> condivisa(static_cast<std::size_t>(np), -1); // shared matrix of each element
    std::vector<Eigen::MatrixXd> condivise;
    if (np > 0) {
        // Groups with the same section to the bit share a class.
        std::vector<int> classeSezione(sezioni.size(), 0);
        for (std::size_t a = 1; a < sezioni.size(); ++a) {
            classeSezione[a] = static_cast<int>(a);
            for (std::size_t b = 1; b < a; ++b)
                if (std::memcmp(sezioni[a].C.data(), sezioni[b].C.data(), sizeof(double) * 36) == 0 &&
                    std::memcmp(sezioni[a].S.data(), sezioni[b].S.data(), sizeof(double) * 4) == 0 &&
                    std::memcmp(&sezioni[a].Spessore, &sezioni[b].Spessore, sizeof(double)) == 0) {
                    classeSezione[a] = classeSezione[b];
                    break;
                }
        }
        std::vector<ChiavePiastra> chiavi(static_cast<std::size_t>(np));
        InParallelo(np, fili, [&](int a, int b, int) {
            for (int i = a; i < b; ++i) {
                const auto iu = static_cast<std::size_t>(i);
                const RifElemento& r = sc.piastre[iu];
                try {
                    suolo[iu] = SuoloElemento(in_, r.Gruppo, geo[iu]);
                } catch (const ErroreSistema&) {
                    continue;
                }
                chiavi[iu] = ChiaveElementoPiastra(geo[iu], classeSezione[static_cast<std::size_t>(r.Gruppo)], suolo[iu]);
                valido[iu] = 1;
            }
        });
        std::unordered_map<ChiavePiastra, int, HashChiavePiastra> classi;
        classi.reserve(static_cast<std::size_t>(np));
        std::vector<int> classe(static_cast<std::size_t>(np), -1), primo, membri;
        for (int i = 0; i < np; ++i) {
            if (!valido[static_cast<std::size_t>(i)])
                continue;
            const auto [it, nuova] = classi.try_emplace(chiavi[static_cast<std::size_t>(i)], static_cast<int>(primo.size()));
            if (nuova) {
                primo.push_back(i);
                membri.push_back(0);
            }
            classe[static_cast<std::size_t>(i)] = it->second;
            ++membri[static_cast<std::size_t>(it->second)];
        }
        // A matrix for each class of two or more, the first element of the
        // class making it; alone, an element makes its own in the loop.
        std::vector<int> matriceDiClasse(primo.size(), -1), autore;
        for (std::size_t c = 0; c < primo.size(); ++c)
            if (membri[c] >= 2 && static_cast<int>(autore.size()) < MaxMatriciCondivise) {
                matriceDiClasse[c] = static_cast<int>(autore.size());
                autore.push_back(primo[c]);
            }
        condivise.resize(autore.size());
        InParallelo(static_cast<int>(autore.size()), fili, [&](int a, int b, int) {
            for (int k = a; k < b; ++k) {
                const auto i = static_cast<std::size_t>(autore[static_cast<std::size_t>(k)]);
                try {
                    condivise[static_cast<std::size_t>(k)] =
                        RigidezzaElemento(geo[i], sezioni[static_cast<std::size_t>(sc.piastre[i].Gruppo)], suolo[i]);
                } catch (const ErroreSistema&) {
                    // Left empty: each member makes its own and reports it.
                }
            }
        });
        for (int i = 0; i < np; ++i) {
            const int c = classe[static_cast<std::size_t>(i)];
            const int k = c >= 0 ? matriceDiClasse[static_cast<std::size_t>(c)] : -1;
            if (k >= 0 && condivise[static_cast<std::size_t>(k)].size() > 0) {
                condivisa[static_cast<std::size_t>(i)] = k;
                if (autore[static_cast<std::size_t>(k)] != i)
                    ++as.PiastreRiusate;
            }
        }
    }
    // The sums go into value arrays laid out as the pattern; the entries
    // nothing reaches are left out when the matrices are filled from them
    // at the end. An entry's first term is stored, the next ones added (a
    // term is never -0, so the sums are those from zero, without clearing
    // the arrays first).
    // Entries that some element term reaches: the pattern keeps only those
    // (and the diagonal), as a sum of the terms would, so that the factor's
    // ordering sees the coupling the elements make and no more. The flags
    // come zeroed from the system (pages touched first by the threads that
    // add the terms), not cleared here one byte after the other.
    const std::unique_ptr<double[]> valFF(new double[sc.rigFF.size() + 1]), valFX(new double[sc.rigFX.size() + 1]),
        valXX(new double[sc.rigXX.size() + 1]);
    double* const vFF = valFF.get();
    double* const vFX = valFX.get();
    double* const vXX = valXX.get();
    auto azzerati = [](std::size_t n) {
        void* p = std::calloc(n + 1, 1);
        if (!p)
            throw std::bad_alloc();
        return std::unique_ptr<char, decltype(&std::free)>(static_cast<char*>(p), &std::free);
    };
    const auto flagFF = azzerati(sc.rigFF.size()), flagFX = azzerati(sc.rigFX.size()), flagXX = azzerati(sc.rigXX.size());
    char* const usatoFF = flagFF.get();
    char* const usatoFX = flagFX.get();
    char* const usatoXX = flagXX.get();

    // Plate element ip's matrix in its internal vertex order: the shared
    // one of its class, or its own made in `proprio`; `g` its geometry.
    auto rigidezzaPiastra = [&](int ip, Eigen::MatrixXd& proprio) -> std::pair<const Eigen::MatrixXd*, const GeometriaPiastra*> {
        const RifElemento& r = sc.piastre[static_cast<std::size_t>(ip)];
        if (ip < np && condivisa[static_cast<std::size_t>(ip)] >= 0)
            return {&condivise[static_cast<std::size_t>(condivisa[static_cast<std::size_t>(ip)])], &geo[static_cast<std::size_t>(ip)]};
        try {
            if (ip < np && valido[static_cast<std::size_t>(ip)]) {
                const GeometriaPiastra& g = geo[static_cast<std::size_t>(ip)];
                proprio = RigidezzaElemento(g, sezioni[static_cast<std::size_t>(r.Gruppo)], suolo[static_cast<std::size_t>(ip)]);
                return {&proprio, &g};
            }
            const GeometriaPiastra& g = geo[static_cast<std::size_t>(ip)];
            proprio = RigidezzaElemento(in_, r.Gruppo, g, sezioni[static_cast<std::size_t>(r.Gruppo)]);
            return {&proprio, &g};
        } catch (const ErroreSistema& x) {
            if (x.Elemento != 0)
                throw;
            throw ErroreSistema(x.Codice, r.Gruppo, x.what());
        }
    };

    // What an element adds. Direct: its matrix K (shared or its own), the
    // block of K of each of its nodes in the order of its full freedoms.
    // Otherwise: its matrix on its independent freedoms and the entries
    // that some term reaches.
    struct Contributo {
        const Eigen::MatrixXd* K = nullptr;
        std::array<int, 4> blocco{};
        Eigen::MatrixXd proprio;
        std::vector<char> toccato;
    };
    // Each member's data in its own place, written by the one thread that
    // makes its matrix.
    const std::shared_ptr<AsteAssemblate> conservate =
        sc.nAste == in_.NumAste ? NuoveAsteConservate(in_.NumAste, firma) : nullptr;
    auto prepara1 = [&](int e, Contributo& c, Eigen::MatrixXd& K) {
        const int* full = sc.pieni.data() + sc.inizioPieni[static_cast<std::size_t>(e)];
        const int nd = sc.inizioPieni[static_cast<std::size_t>(e) + 1] - sc.inizioPieni[static_cast<std::size_t>(e)];
        const int* ind = sc.indip.data() + sc.inizioIndip[static_cast<std::size_t>(e)];
        const int m = sc.inizioIndip[static_cast<std::size_t>(e) + 1] - sc.inizioIndip[static_cast<std::size_t>(e)];
        c.K = nullptr;
        c.toccato.clear();
        const bool diretto = sc.diretto[static_cast<std::size_t>(e)] == 1;
        // The element's matrix, in the order `blocco` gives.
        const Eigen::MatrixXd* Ke = nullptr;
        std::array<int, 4> blocco{0, 1, 2, 3};
        if (e < sc.nAste) {
            if (conservate) {
                DatiAsta& d = conservate->dati[static_cast<std::size_t>(e)];
                Elemento(in_, e + 1, firma, d);
                c.proprio = d.m.Kg;
            } else {
                c.proprio = Elemento(in_, e + 1, firma).m.Kg;
            }
            Ke = &c.proprio;
        } else if (e < sc.nAste + sc.nPiastre) {
            const auto [Kp, g] = rigidezzaPiastra(e - sc.nAste, c.proprio);
            Ke = Kp;
            for (int i = 0; i < g->n; ++i)
                blocco[static_cast<std::size_t>(g->Vertice[static_cast<std::size_t>(i)])] = i;
        } else {
            c.proprio.resize(1, 1);
            c.proprio(0, 0) = molle_[static_cast<std::size_t>(sc.molle[static_cast<std::size_t>(e - sc.nAste - sc.nPiastre)])];
            Ke = &c.proprio;
        }
        if (nd > 24 || Ke->rows() != nd || Ke->cols() != nd)
            throw ErroreSistema(EsitoDatiNonValidi, 0, "elemento con gradi di libertà non coerenti");
        if (diretto) {
            c.K = Ke;
            c.blocco = blocco;
            return;
        }
        // Back to the order of the full freedoms.
        K.resize(nd, nd);
        for (int q = 0; q < nd; ++q)
            for (int p = 0; p < nd; ++p)
                K(p, q) = (*Ke)(6 * blocco[static_cast<std::size_t>(p / 6)] + p % 6, 6 * blocco[static_cast<std::size_t>(q / 6)] + q % 6);
        // The element on its independent freedoms.
        std::array<std::array<int, 8>, 24> posLoc{};
        std::array<std::array<double, 8>, 24> coefLoc{};
        std::array<int, 24> quante{};
        for (int p = 0; p < nd; ++p) {
            const int v0 = inizio_[static_cast<std::size_t>(full[p])], v1 = inizio_[static_cast<std::size_t>(full[p]) + 1];
            if (v1 - v0 > 8)
                throw ErroreSistema(EsitoDatiNonValidi, 0, "elemento con gradi di libertà non coerenti");
            quante[static_cast<std::size_t>(p)] = v1 - v0;
            for (int v = v0; v < v1; ++v) {
                posLoc[static_cast<std::size_t>(p)][static_cast<std::size_t>(v - v0)] =
                    static_cast<int>(std::lower_bound(ind, ind + m, voci_[static_cast<std::size_t>(v)].j) - ind);
                coefLoc[static_cast<std::size_t>(p)][static_cast<std::size_t>(v - v0)] = voci_[static_cast<std::size_t>(v)].c;
            }
        }
        c.proprio.setZero(m, m);
        c.toccato.assign(static_cast<std::size_t>(m) * static_cast<std::size_t>(m), 0);
        for (int q = 0; q < nd; ++q)
            for (int p = 0; p < nd; ++p) {
                const double k = K(p, q);
                if (k == 0)
                    continue;
                const auto up = static_cast<std::size_t>(p), uq = static_cast<std::size_t>(q);
                for (int x = 0; x < quante[up]; ++x)
                    for (int y = 0; y < quante[uq]; ++y) {
                        const int a = posLoc[up][static_cast<std::size_t>(x)], b = posLoc[uq][static_cast<std::size_t>(y)];
                        c.proprio(a, b) += coefLoc[up][static_cast<std::size_t>(x)] * coefLoc[uq][static_cast<std::size_t>(y)] * k;
                        c.toccato[static_cast<std::size_t>(b) * static_cast<std::size_t>(m) + static_cast<std::size_t>(a)] = 1;
                    }
            }
    };

    // An entry's first term is stored, the next ones added.
    auto somma = [](double* v, char* usato, int q, double x) {
        char& gia = usato[q];
        v[q] = gia ? v[q] + x : x;
        gia = 1;
    };
    // Element e's terms in the columns [c0, c1) (independent numbering:
    // free columns, then fixed ones).
    auto versa = [&](int e, const Contributo& c, int c0, int c1) {
        const int* ind = sc.indip.data() + sc.inizioIndip[static_cast<std::size_t>(e)];
        const int m = sc.inizioIndip[static_cast<std::size_t>(e) + 1] - sc.inizioIndip[static_cast<std::size_t>(e)];
        if (m == 0 || ind[m - 1] < c0 || ind[0] >= c1)
            return;
        if (c.K) {
            const int* full = sc.pieni.data() + sc.inizioPieni[static_cast<std::size_t>(e)];
            const int nn = (sc.inizioPieni[static_cast<std::size_t>(e) + 1] - sc.inizioPieni[static_cast<std::size_t>(e)]) / 6;
            const int* mp = sc.mappa.data() + sc.inizioMappa[static_cast<std::size_t>(e)];
            std::array<int, 24> J{};
            for (int p = 0; p < 6 * nn; ++p)
                J[static_cast<std::size_t>(p)] = voci_[static_cast<std::size_t>(inizio_[static_cast<std::size_t>(full[p])])].j;
            const Eigen::Index ld = c.K->rows();
            for (int b = 0; b < nn; ++b)
                for (int kb = 0; kb < 6; ++kb) {
                    const int jc = J[static_cast<std::size_t>(6 * b + kb)];
                    if (jc < c0 || jc >= c1)
                        continue;
                    const double* colonna = c.K->data() + ld * (6 * c.blocco[static_cast<std::size_t>(b)] + kb);
                    if (jc < nF_) {
                        const int base = sc.colFF[static_cast<std::size_t>(jc)];
                        for (int a = 0; a < nn; ++a) {
                            const int off = base + mp[3 * (a * nn + b)];
                            const double* x = colonna + 6 * c.blocco[static_cast<std::size_t>(a)];
                            for (int ka = 0; ka < 6; ++ka) {
                                const int jr = J[static_cast<std::size_t>(6 * a + ka)];
                                if (jr < nF_ && x[ka] != 0)
                                    somma(vFF, usatoFF, off + jr, x[ka]);
                            }
                        }
                    } else {
                        const int bFX = sc.colFX[static_cast<std::size_t>(jc - nF_)];
                        const int bXX = sc.colXX[static_cast<std::size_t>(jc - nF_)];
                        for (int a = 0; a < nn; ++a) {
                            const int* q = mp + 3 * (a * nn + b);
                            const double* x = colonna + 6 * c.blocco[static_cast<std::size_t>(a)];
                            for (int ka = 0; ka < 6; ++ka) {
                                const int jr = J[static_cast<std::size_t>(6 * a + ka)];
                                if (x[ka] == 0)
                                    continue;
                                if (jr < nF_)
                                    somma(vFX, usatoFX, bFX + q[1] + jr, x[ka]);
                                else
                                    somma(vXX, usatoXX, bXX + q[2] + jr - nF_, x[ka]);
                            }
                        }
                    }
                }
            return;
        }
        // Through the constraints: the rows of each column found by search
        // (a master's column spans a whole floor).
        const Eigen::MatrixXd& L = c.proprio;
        auto colonna = [&](int b2, int a0, int a1, int riga0, const std::vector<int>& col, const Schema::Indici& rig, int cc,
                           double* v, char* usato) {
            const int* r = rig.data() + col[static_cast<std::size_t>(cc)];
            const int* rFine = rig.data() + col[static_cast<std::size_t>(cc) + 1];
            for (int a2 = a0; a2 < a1; ++a2) {
                if (!c.toccato[static_cast<std::size_t>(b2) * static_cast<std::size_t>(m) + static_cast<std::size_t>(a2)])
                    continue;
                r = std::lower_bound(r, rFine, ind[a2] - riga0);
                somma(v, usato, static_cast<int>(r - rig.data()), L(a2, b2));
            }
        };
        const int mLiberi = static_cast<int>(std::lower_bound(ind, ind + m, nF_) - ind);
        const int b0 = static_cast<int>(std::lower_bound(ind, ind + m, c0) - ind);
        if (sc.diretto[static_cast<std::size_t>(e)] == 2 && m <= 64) {
            // By the runs of the element's freedoms: the offset of each
            // pair of runs from the map.
            std::array<int, 33> inizi{};
            std::array<int, 64> tratto{};
            const int nr = TrattiElemento(sc, e, inizi.data());
            for (int t = 0; t < nr; ++t)
                for (int a2 = inizi[static_cast<std::size_t>(t)]; a2 < inizi[static_cast<std::size_t>(t) + 1]; ++a2)
                    tratto[static_cast<std::size_t>(a2)] = t;
            const int* mp = sc.mappa.data() + sc.inizioMappa[static_cast<std::size_t>(e)];
            for (int b2 = b0; b2 < m && ind[b2] < c1; ++b2) {
                const int cc = ind[b2], tb = tratto[static_cast<std::size_t>(b2)];
                const char* tocca = c.toccato.data() + static_cast<std::size_t>(b2) * static_cast<std::size_t>(m);
                const double* x = L.data() + static_cast<std::size_t>(b2) * static_cast<std::size_t>(m);
                if (cc < nF_) {
                    const int base = sc.colFF[static_cast<std::size_t>(cc)];
                    for (int a2 = 0; a2 < mLiberi; ++a2)
                        if (tocca[a2])
                            somma(vFF, usatoFF, base + mp[3 * (tratto[static_cast<std::size_t>(a2)] * nr + tb)] + ind[a2], x[a2]);
                } else {
                    const int bFX = sc.colFX[static_cast<std::size_t>(cc - nF_)];
                    const int bXX = sc.colXX[static_cast<std::size_t>(cc - nF_)];
                    for (int a2 = 0; a2 < m; ++a2) {
                        if (!tocca[a2])
                            continue;
                        const int* q = mp + 3 * (tratto[static_cast<std::size_t>(a2)] * nr + tb);
                        if (a2 < mLiberi)
                            somma(vFX, usatoFX, bFX + q[1] + ind[a2], x[a2]);
                        else
                            somma(vXX, usatoXX, bXX + q[2] + ind[a2] - nF_, x[a2]);
                    }
                }
            }
            return;
        }
        for (int b2 = b0; b2 < m && ind[b2] < c1; ++b2) {
            const int cc = ind[b2];
            if (cc < nF_) {
                colonna(b2, 0, mLiberi, 0, sc.colFF, sc.rigFF, cc, vFF, usatoFF);
            } else {
                colonna(b2, 0, mLiberi, 0, sc.colFX, sc.rigFX, cc - nF_, vFX, usatoFX);
                colonna(b2, mLiberi, m, nF_, sc.colXX, sc.rigXX, cc - nF_, vXX, usatoXX);
            }
        }
    };

    // Blocks of elements: the matrices of a block in parallel (each thread
    // a contiguous range of elements), then the block's terms added by
    // columns, each thread in its own range of columns, the elements of the
    // block in their order. Every entry is so summed in element order,
    // whatever the threads and however the columns are shared.
    const int ne = sc.NumElementi();
    const int n = nF_ + nX_;
    as.ElementiDiretti = static_cast<int>(std::count(sc.diretto.begin(), sc.diretto.end(), 1));
    as.ElementiPerTratti = static_cast<int>(std::count(sc.diretto.begin(), sc.diretto.end(), 2));
    std::vector<Contributo> contributi(static_cast<std::size_t>(std::min(ne, BloccoAssemblaggio)));
    std::vector<int> colonne;
    std::vector<int> limite(static_cast<std::size_t>(fili) + 1);
    for (int e0 = 0; e0 < ne; e0 += BloccoAssemblaggio) {
        const int e1 = std::min(ne, e0 + BloccoAssemblaggio);
        InParallelo(e1 - e0, fili, [&](int a, int b, int) {
            Eigen::MatrixXd K;
            for (int e = e0 + a; e < e0 + b; ++e)
                prepara1(e, contributi[static_cast<std::size_t>(e - e0)], K);
        });
        // The columns shared so that each thread has about as many of the
        // block's column incidences.
        limite.front() = 0;
        limite.back() = n;
        if (fili > 1) {
            colonne.assign(sc.indip.begin() + sc.inizioIndip[static_cast<std::size_t>(e0)],
                           sc.indip.begin() + sc.inizioIndip[static_cast<std::size_t>(e1)]);
            auto inizio = colonne.begin();
            for (int t = 1; t < fili; ++t) {
                auto q = colonne.begin() + static_cast<std::ptrdiff_t>(colonne.size() * static_cast<std::size_t>(t) / static_cast<std::size_t>(fili));
                if (q == colonne.end()) {
                    limite[static_cast<std::size_t>(t)] = n;
                    continue;
                }
                std::nth_element(inizio, q, colonne.end());
                limite[static_cast<std::size_t>(t)] = std::max(*q, limite[static_cast<std::size_t>(t) - 1]);
                inizio = q;
            }
        }
        InParallelo(fili, fili, [&](int t0, int t1, int) {
            for (int t = t0; t < t1; ++t) {
                const int c0 = limite[static_cast<std::size_t>(t)], c1 = limite[static_cast<std::size_t>(t) + 1];
                if (c0 >= c1)
                    continue;
                for (int e = e0; e < e1; ++e)
                    versa(e, contributi[static_cast<std::size_t>(e - e0)], c0, c1);
            }
        });
    }
    // The matrices from the value arrays, the entries reached (and, in Kff,
    // every diagonal) in the pattern's order: each column's count, then its
    // entries, by columns on the free cores.
    auto riempi = [fili](SpMat& M, int righe, int colonne, const std::vector<int>& col, const Schema::Indici& rig,
                         const double* v, const char* usato, bool diagonale) {
        auto tiene = [&](int c, int p) { return usato[p] || (diagonale && rig[static_cast<std::size_t>(p)] == c); };
        std::vector<int> inizio(static_cast<std::size_t>(colonne) + 1, 0);
        InParallelo(colonne, fili, [&](int a, int b, int) {
            for (int c = a; c < b; ++c) {
                int k = 0;
                for (int p = col[static_cast<std::size_t>(c)]; p < col[static_cast<std::size_t>(c) + 1]; ++p)
                    k += tiene(c, p) ? 1 : 0;
                inizio[static_cast<std::size_t>(c) + 1] = k;
            }
        });
        std::partial_sum(inizio.begin(), inizio.end(), inizio.begin());
        M.resize(righe, colonne);
        M.resizeNonZeros(static_cast<Eigen::Index>(inizio.back()));
        std::copy(inizio.begin(), inizio.end(), M.outerIndexPtr());
        double* valori = M.valuePtr();
        int* indici = M.innerIndexPtr();
        InParallelo(colonne, fili, [&](int a, int b, int) {
            for (int c = a; c < b; ++c) {
                std::size_t k = static_cast<std::size_t>(inizio[static_cast<std::size_t>(c)]);
                for (int p = col[static_cast<std::size_t>(c)]; p < col[static_cast<std::size_t>(c) + 1]; ++p)
                    if (usato[p]) {
                        indici[k] = rig[static_cast<std::size_t>(p)];
                        valori[k++] = v[p];
                    } else if (diagonale && rig[static_cast<std::size_t>(p)] == c) {
                        indici[k] = c;
                        valori[k++] = 0.0;
                    }
            }
        });
        // The rows of each column of the pattern are sorted, and so stay:
        // the matrix is already in the form the factorisation takes.
        M.finalize();
    };
    riempi(as.Kff, nF_, nF_, sc.colFF, sc.rigFF, vFF, usatoFF, true);
    riempi(as.Kfx, nF_, nX_, sc.colFX, sc.rigFX, vFX, usatoFX, false);
    riempi(as.Kxx, nX_, nX_, sc.colXX, sc.rigXX, vXX, usatoXX, false);

    // The masses through the constraints straight into their compressed
    // columns: the terms of each column in the order of the full freedoms
    // (a freedom's own entry, or a floor's block at its master), then the
    // terms of one row summed in that order, the first stored and the next
    // added, as a sum of triplets does (the same entries, explicit zeros
    // included, and the same bits).
    {
        auto termini = [&](const std::function<void(int, int, double)>& f) {
            for (int d = 0; d < nf_; ++d) {
                const double m = masse_[static_cast<std::size_t>(d)];
                if (m == 0)
                    continue;
                const Voce* v0 = voci_.data() + inizio_[static_cast<std::size_t>(d)];
                const Voce* v1 = voci_.data() + inizio_[static_cast<std::size_t>(d) + 1];
                for (const Voce* a1 = v0; a1 != v1; ++a1)
                    for (const Voce* a2 = v0; a2 != v1; ++a2)
                        if (a1->j < nF_ && a2->j < nF_)
                            f(a1->j, a2->j, a1->c * a2->c * m);
            }
        };
        std::vector<int> inizio(static_cast<std::size_t>(nF_) + 1, 0);
        termini([&inizio](int, int c, double) { ++inizio[static_cast<std::size_t>(c) + 1]; });
        std::partial_sum(inizio.begin(), inizio.end(), inizio.begin());
        std::vector<int> riga(static_cast<std::size_t>(inizio.back()));
        std::vector<double> valore(riga.size());
        {
            std::vector<int> pos(inizio.begin(), inizio.end() - 1);
            termini([&](int r, int c, double x) {
                const auto k = static_cast<std::size_t>(pos[static_cast<std::size_t>(c)]++);
                riga[k] = r;
                valore[k] = x;
            });
        }
        // Each column's rows sorted, the terms of one row kept in order,
        // then summed.
        std::vector<int> fine(static_cast<std::size_t>(nF_) + 1, 0);
        std::vector<std::pair<int, double>> t;
        for (int c = 0; c < nF_; ++c) {
            const int p0 = inizio[static_cast<std::size_t>(c)], p1 = inizio[static_cast<std::size_t>(c) + 1];
            int k = p0;
            if (p1 - p0 > 1) {
                t.clear();
                for (int p = p0; p < p1; ++p)
                    t.emplace_back(riga[static_cast<std::size_t>(p)], valore[static_cast<std::size_t>(p)]);
                std::stable_sort(t.begin(), t.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
                for (std::size_t q = 0; q < t.size(); ++q) {
                    if (q > 0 && t[q].first == t[q - 1].first) {
                        valore[static_cast<std::size_t>(k) - 1] += t[q].second;
                        continue;
                    }
                    riga[static_cast<std::size_t>(k)] = t[q].first;
                    valore[static_cast<std::size_t>(k++)] = t[q].second;
                }
            } else {
                k = p1;
            }
            fine[static_cast<std::size_t>(c) + 1] = k - p0;
        }
        std::partial_sum(fine.begin(), fine.end(), fine.begin());
        as.Mff.resize(nF_, nF_);
        as.Mff.resizeNonZeros(static_cast<Eigen::Index>(fine.back()));
        std::copy(fine.begin(), fine.end(), as.Mff.outerIndexPtr());
        for (int c = 0; c < nF_; ++c) {
            const auto p0 = static_cast<std::ptrdiff_t>(inizio[static_cast<std::size_t>(c)]);
            const auto q = static_cast<std::ptrdiff_t>(fine[static_cast<std::size_t>(c)]);
            const auto k = static_cast<std::ptrdiff_t>(fine[static_cast<std::size_t>(c) + 1]) - q;
            std::copy(riga.begin() + p0, riga.begin() + p0 + k, as.Mff.innerIndexPtr() + q);
            std::copy(valore.begin() + p0, valore.begin() + p0 + k, as.Mff.valuePtr() + q);
        }
        as.Mff.finalize();
    }
    as.Gruppi = GruppiOrdinamento();
    // Plate models (walls, slabs, raft): the freedoms' own minimum degree
    // beats the node-graph orders by a fifth of the operations; on frames
    // the node graph, which places each master after its floor, wins by
    // half. Where plates are most of the model the comparison is skipped.
    as.Ordine = sc.quotaPiastre >= QuotaPiastreOrdinamento ? Ordinamento::GradiLiberi : Ordinamento::Confronta;

    // Free freedoms that nothing stiffens (rotations of truss-only nodes,
    // unused masters) are held at zero; a load on one makes a mechanism.
    // Every column holds its diagonal, its rows sorted.
    std::vector<double*> diag(static_cast<std::size_t>(nF_), nullptr);
    // The largest of each thread's columns, then of those: a maximum has
    // the same bits in any order.
    std::vector<double> massimi(static_cast<std::size_t>(fili), 0.0);
    InParallelo(nF_, fili, [&](int a, int b, int t) {
        double m = 0;
        for (int j = a; j < b; ++j) {
            const int* r0 = as.Kff.innerIndexPtr() + as.Kff.outerIndexPtr()[j];
            const int* r1 = as.Kff.innerIndexPtr() + as.Kff.outerIndexPtr()[j + 1];
            double* d = as.Kff.valuePtr() + (std::lower_bound(r0, r1, j) - as.Kff.innerIndexPtr());
            diag[static_cast<std::size_t>(j)] = d;
            m = std::max(m, std::abs(*d));
        }
        massimi[static_cast<std::size_t>(t)] = m;
    });
    const double dmax = *std::max_element(massimi.begin(), massimi.end());
    for (int j = 0; j < nF_; ++j)
        if (std::abs(*diag[static_cast<std::size_t>(j)]) <= 1e-13 * dmax) {
            as.Bloccati.push_back(j);
            *diag[static_cast<std::size_t>(j)] = dmax > 0 ? dmax : 1.0;
        }
    if (!as.Bloccati.empty() && as.Mff.nonZeros() > 0) {
        std::vector<bool> b(static_cast<std::size_t>(nF_), false);
        for (int j : as.Bloccati)
            b[static_cast<std::size_t>(j)] = true;
        as.Mff.prune([&](int r, int c, double) { return !b[static_cast<std::size_t>(r)] && !b[static_cast<std::size_t>(c)]; });
    }
    as.Aste = conservate;
    return as;
}

Assemblato Sistema::Assembla(const std::vector<int32_t>& firma) const
{
    Assemblato as;
    as.Firma = firma;
    const int n = nF_ + nX_;
    std::vector<Eigen::Triplet<double>> tk, tm;
    tk.reserve(static_cast<std::size_t>(in_.NumAste) * 160 + static_cast<std::size_t>(n));
    std::vector<Voce> vi, vj;
    std::array<std::vector<Voce>, 12> mappe;
    // The members' matrices in parallel by blocks, their terms then taken in
    // member order: the triplets of a serial loop.
    constexpr int BloccoAste = 2048;
    const int fili = in_.NumAste < 512 ? 1 : FiliCalcolo::Liberi();
    std::vector<Mat12, Eigen::aligned_allocator<Mat12>> kg(static_cast<std::size_t>(std::min(in_.NumAste, BloccoAste)));
    const std::shared_ptr<AsteAssemblate> conservate = NuoveAsteConservate(in_.NumAste, firma);
    for (int a0 = 1; a0 <= in_.NumAste; a0 += BloccoAste) {
        const int a1 = std::min(in_.NumAste + 1, a0 + BloccoAste);
        InParallelo(a1 - a0, fili, [&](int i0, int i1, int) {
            for (int i = i0; i < i1; ++i) {
                if (conservate) {
                    DatiAsta& d = conservate->dati[static_cast<std::size_t>(a0 + i - 1)];
                    Elemento(in_, a0 + i, firma, d);
                    kg[static_cast<std::size_t>(i)] = d.m.Kg;
                } else {
                    kg[static_cast<std::size_t>(i)] = Elemento(in_, a0 + i, firma).m.Kg;
                }
            }
        });
        for (int a = a0; a < a1; ++a) {
            const Mat12& Kg = kg[static_cast<std::size_t>(a - a0)];
            const auto& ast = in_.Aste[static_cast<std::size_t>(a)];
            for (int p = 0; p < 12; ++p)
                Mappa(DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6), mappe[static_cast<std::size_t>(p)]);
            for (int p = 0; p < 12; ++p)
                for (int q = 0; q < 12; ++q) {
                    const double k = Kg(p, q);
                    if (k == 0)
                        continue;
                    for (const auto& a1v : mappe[static_cast<std::size_t>(p)])
                        for (const auto& a2v : mappe[static_cast<std::size_t>(q)])
                            tk.emplace_back(a1v.j, a2v.j, a1v.c * a2v.c * k);
                }
        }
    }
    std::array<std::vector<Voce>, 24> mp;
    PerOgniPiastra(in_, [&](const GeometriaPiastra& g, const Eigen::MatrixXd& Ke) {
        const int nd = 6 * g.n;
        for (int p = 0; p < nd; ++p)
            Mappa(DofNodo(g.Nodi[static_cast<std::size_t>(p / 6)], p % 6), mp[static_cast<std::size_t>(p)]);
        if (tk.capacity() < tk.size() + static_cast<std::size_t>(nd * nd))
            tk.reserve(2 * tk.size() + static_cast<std::size_t>(nd * nd));
        for (int q = 0; q < nd; ++q)
            for (int p = 0; p < nd; ++p) {
                const double k = Ke(p, q);
                if (k == 0)
                    continue;
                for (const auto& a1 : mp[static_cast<std::size_t>(p)])
                    for (const auto& a2 : mp[static_cast<std::size_t>(q)])
                        tk.emplace_back(a1.j, a2.j, a1.c * a2.c * k);
            }
    }, firma);
    for (int d = 0; d < nf_; ++d) {
        const double k = molle_[static_cast<std::size_t>(d)], m = masse_[static_cast<std::size_t>(d)];
        if (k == 0 && m == 0)
            continue;
        Mappa(d, vi);
        for (const auto& a1 : vi)
            for (const auto& a2 : vi) {
                if (k != 0)
                    tk.emplace_back(a1.j, a2.j, a1.c * a2.c * k);
                if (m != 0 && a1.j < nF_ && a2.j < nF_)
                    tm.emplace_back(a1.j, a2.j, a1.c * a2.c * m);
            }
    }
    for (int j = 0; j < nF_; ++j)
        tk.emplace_back(j, j, 0.0);
    SpMat K(n, n);
    K.setFromTriplets(tk.begin(), tk.end());
    tk.clear();
    tk.shrink_to_fit();
    as.Kff = K.topLeftCorner(nF_, nF_);
    as.Kfx = K.block(0, nF_, nF_, nX_);
    as.Kxx = K.bottomRightCorner(nX_, nX_);
    as.Mff.resize(nF_, nF_);
    as.Mff.setFromTriplets(tm.begin(), tm.end());
    as.Gruppi = GruppiOrdinamento();

    // Free freedoms that nothing stiffens (rotations of truss-only nodes,
    // unused masters) are held at zero; a load on one makes a mechanism.
    double dmax = 0;
    for (int j = 0; j < nF_; ++j)
        dmax = std::max(dmax, std::abs(as.Kff.coeff(j, j)));
    for (int j = 0; j < nF_; ++j)
        if (std::abs(as.Kff.coeff(j, j)) <= 1e-13 * dmax) {
            as.Bloccati.push_back(j);
            as.Kff.coeffRef(j, j) = dmax > 0 ? dmax : 1.0;
        }
    if (!as.Bloccati.empty() && as.Mff.nonZeros() > 0) {
        std::vector<bool> b(static_cast<std::size_t>(nF_), false);
        for (int j : as.Bloccati)
            b[static_cast<std::size_t>(j)] = true;
        as.Mff.prune([&](int r, int c, double) { return !b[static_cast<std::size_t>(r)] && !b[static_cast<std::size_t>(c)]; });
    }
    as.Aste = conservate;
    return as;
}

Eigen::MatrixXd Sistema::ValoriFissi(const std::vector<int>& cond) const
{
    Eigen::MatrixXd u = Eigen::MatrixXd::Zero(nX_, static_cast<Eigen::Index>(cond.size()));
    for (int j = 0; j < nX_; ++j) {
        const int d = indip_[static_cast<std::size_t>(nF_ + j)];
        const int k = d % 6;
        const TVetSefSpostamentiImposti& sp = d < 6 * nNodi_ ? in_.Nodi[static_cast<std::size_t>(d / 6 + 1)].Spostamenti
                                                             : in_.Master[static_cast<std::size_t>(d / 6 - nNodi_ + 1)].Spostamenti;
        for (std::size_t c = 0; c < cond.size(); ++c)
            if (static_cast<std::size_t>(cond[c]) < sp.size())
                u(j, static_cast<Eigen::Index>(c)) = sp[static_cast<std::size_t>(cond[c])][static_cast<std::size_t>(k)];
    }
    return u;
}

Eigen::MatrixXd Sistema::CarichiNodali(const std::vector<int>& cond) const
{
    Eigen::MatrixXd f = Eigen::MatrixXd::Zero(nf_, static_cast<Eigen::Index>(cond.size()));
    auto aggiungi = [&](int d0, const TVetSefPunto3D& F, const TVetSefPunto3D& M) {
        for (std::size_t c = 0; c < cond.size(); ++c) {
            const auto uc = static_cast<std::size_t>(cond[c]);
            const auto ec = static_cast<Eigen::Index>(c);
            if (uc < F.size()) {
                f(d0, ec) += F[uc].X;
                f(d0 + 1, ec) += F[uc].Y;
                f(d0 + 2, ec) += F[uc].Z;
            }
            if (uc < M.size()) {
                f(d0 + 3, ec) += M[uc].X;
                f(d0 + 4, ec) += M[uc].Y;
                f(d0 + 5, ec) += M[uc].Z;
            }
        }
    };
    for (int i = 1; i <= nNodi_; ++i)
        aggiungi(DofNodo(i, 0), in_.Nodi[static_cast<std::size_t>(i)].Forze, in_.Nodi[static_cast<std::size_t>(i)].Momenti);
    for (int m = 1; m <= nMaster_; ++m)
        aggiungi(DofMaster(m, 0), in_.Master[static_cast<std::size_t>(m)].Forze, in_.Master[static_cast<std::size_t>(m)].Momenti);
    for (int a = 1; a <= in_.NumAste; ++a) {
        const auto& as = in_.Aste[static_cast<std::size_t>(a)];
        aggiungi(DofNodo(as.NodoI, 0), as.CarichiEstremi[0], as.CarichiEstremi[1]);
        aggiungi(DofNodo(as.NodoJ, 0), as.CarichiEstremi[2], as.CarichiEstremi[3]);
    }
    // The surface loads of every plate element in every condition, the
    // element's geometry made once; then the edge loads.
    const int nc = static_cast<int>(cond.size());
    ValoriNodaliPiastre(
        in_, nc, *geometrie_,
        [&](const RifElemento& r, const GeometriaPiastra& g, Eigen::MatrixXd& v) {
            v.resize(6 * g.n, nc);
            for (int c = 0; c < nc; ++c)
                v.col(c) = CaricoElemento(in_, r.Gruppo, r.Elemento, g, cond[static_cast<std::size_t>(c)]);
        },
        [&](int nodo, int k, int c, double v) { f(DofNodo(nodo, k), c) += v; });
    for (std::size_t c = 0; c < cond.size(); ++c)
        for (int p = 1; p <= in_.NumPiastre; ++p)
            CarichiLatiGruppo(in_, p, cond[c], [&](int nodo, const Eigen::Matrix<double, 6, 1>& v) {
                for (int k = 0; k < 6; ++k)
                    if (v(k) != 0)
                        f(DofNodo(nodo, k), static_cast<Eigen::Index>(c)) += v(k);
            });
    return f;
}

Eigen::MatrixXd Sistema::Espandi(const Eigen::MatrixXd& uF, const Eigen::MatrixXd& uX) const
{
    const Eigen::Index nc = uF.cols();
    Eigen::MatrixXd u = Eigen::MatrixXd::Zero(nf_, nc);
    // One condition after the other (a few milliseconds: threads would
    // cost more on a busy machine than they save).
    const bool fissi = uX.size() > 0;
    for (Eigen::Index c = 0; c < nc; ++c) {
        double* x = u.col(c).data();
        const double* yF = uF.col(c).data();
        const double* yX = fissi ? uX.col(c).data() : nullptr;
        for (int d = 0; d < nf_; ++d)
            for (int p = inizio_[static_cast<std::size_t>(d)]; p < inizio_[static_cast<std::size_t>(d + 1)]; ++p) {
                const Voce& v = voci_[static_cast<std::size_t>(p)];
                if (v.j < nF_)
                    x[d] += v.c * yF[v.j];
                else if (fissi)
                    x[d] += v.c * yX[v.j - nF_];
            }
    }
    return u;
}

std::vector<RisultatiCaso> Sistema::Statica(const Assemblato& as, const Fattore& fat, const std::vector<int>& cond) const
{
    const auto nc = static_cast<Eigen::Index>(cond.size());
    const Eigen::MatrixXd uX = ValoriFissi(cond);
    const Eigen::MatrixXd fNod = CarichiNodali(cond);
    Eigen::MatrixXd f = fNod;
    // Equivalent loads of the members: each member's in parallel, their sums
    // at the nodes afterwards in member order (the sums of a serial loop).
    const int fili = in_.NumAste < 512 ? 1 : FiliCalcolo::Liberi();
    std::vector<std::vector<Vec12>> pBeam(static_cast<std::size_t>(in_.NumAste + 1));
    std::vector<std::vector<Vec12>> pNodi(static_cast<std::size_t>(in_.NumAste + 1));
    std::vector<std::vector<char>> caricate(static_cast<std::size_t>(in_.NumAste + 1));
    InParallelo(in_.NumAste, fili, [&](int a0, int a1, int) {
        for (int a = a0 + 1; a <= a1; ++a) {
            const auto& ast = in_.Aste[static_cast<std::size_t>(a)];
            bool carico = false;
            for (int c : cond) {
                const auto uc = static_cast<std::size_t>(c);
                if ((uc < ast.CarichiGlobali.size() || uc < ast.CarichiLocali.size()) ||
                    PretensioneAsta(in_, ast, c) != 0) {
                    carico = true;
                    break;
                }
            }
            if (!carico)
                continue;
            DatiAsta proprio;
            const DatiAsta& e = DatiDellAsta(as, in_, a, proprio);
            auto& pb = pBeam[static_cast<std::size_t>(a)];
            auto& pn = pNodi[static_cast<std::size_t>(a)];
            pb.assign(cond.size(), Vec12::Zero());
            pn.assign(cond.size(), Vec12::Zero());
            auto& usa = caricate[static_cast<std::size_t>(a)];
            usa.assign(cond.size(), 0);
            for (std::size_t c = 0; c < cond.size(); ++c) {
                CaricoLocale q = CaricoAsta(ast, e.g, cond[c]);
                q.N0 = PretensioneAsta(in_, ast, cond[c]);
                if (q.Nullo())
                    continue;
                CarichiEquivalenti(e.m, e.g, e.r, q, pn[c], pb[c]);
                usa[c] = 1;
            }
        }
    });
    for (int a = 1; a <= in_.NumAste; ++a) {
        const auto& ast = in_.Aste[static_cast<std::size_t>(a)];
        const auto& pn = pNodi[static_cast<std::size_t>(a)];
        const auto& usa = caricate[static_cast<std::size_t>(a)];
        for (std::size_t c = 0; c < pn.size(); ++c) {
            if (!usa[c])
                continue;
            for (int p = 0; p < 12; ++p)
                f(DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6), static_cast<Eigen::Index>(c)) += pn[c](p);
        }
    }
    // Project on the independent freedoms, one condition after the other:
    // each sum in the order of the full freedoms.
    Eigen::MatrixXd fI = Eigen::MatrixXd::Zero(nF_ + nX_, nc);
    for (Eigen::Index c = 0; c < nc; ++c) {
        double* x = fI.col(c).data();
        const double* y = f.col(c).data();
        for (int d = 0; d < nf_; ++d)
            for (int p = inizio_[static_cast<std::size_t>(d)]; p < inizio_[static_cast<std::size_t>(d + 1)]; ++p)
                x[voci_[static_cast<std::size_t>(p)].j] += voci_[static_cast<std::size_t>(p)].c * y[d];
    }
    Eigen::MatrixXd b = fI.topRows(nF_);
    if (nX_ > 0)
        b -= as.Kfx * uX;
    double bmax = b.cwiseAbs().maxCoeff();
    for (int j : as.Bloccati)
        for (Eigen::Index c = 0; c < nc; ++c)
            if (std::abs(b(j, c)) > 1e-12 * std::max(1.0, bmax)) {
                const int d = indip_[static_cast<std::size_t>(j)];
                throw ErroreSistema(EsitoLabile, d < 6 * nNodi_ ? d / 6 + 1 : 0,
                                    "Struttura labile: carico su un grado di libertà senza rigidezza");
            }
    const Eigen::MatrixXd uF = fat.Risolvi(b);
    // Kff is stored whole and symmetric: Kff u = Kff^T u, by columns.
    const double res = (ProdottoTrasposto(as.Kff, uF) - b).norm(), bn = b.norm();
    if (!std::isfinite(res) || res > 1e-6 * std::max(bn, 1e-300) + 1e-300)
        throw ErroreSistema(EsitoLabile, 0, "Struttura labile");
    const Eigen::MatrixXd u = Espandi(uF, uX);

    std::vector<RisultatiCaso> out(cond.size());
    for (auto& r : out) {
        r.ForzeIni.assign(6 * static_cast<std::size_t>(in_.NumAste), 0.0);
        r.SpostLoc.assign(12 * static_cast<std::size_t>(in_.NumAste), 0.0);
    }
    // Each member writes only its own entries: in parallel.
    InParallelo(in_.NumAste, fili, [&](int a0, int a1, int) {
        for (int a = a0 + 1; a <= a1; ++a) {
            const auto& ast = in_.Aste[static_cast<std::size_t>(a)];
            DatiAsta proprio;
            const DatiAsta& e = DatiDellAsta(as, in_, a, proprio);
            const auto& pb = pBeam[static_cast<std::size_t>(a)];
            int dof[12];
            for (int p = 0; p < 12; ++p)
                dof[p] = DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6);
            for (std::size_t c = 0; c < cond.size(); ++c) {
                Vec12 ug, pg = Vec12::Zero(), pbc = Vec12::Zero();
                for (int p = 0; p < 12; ++p)
                    ug(p) = u(dof[p], static_cast<Eigen::Index>(c));
                if (!pb.empty()) {
                    pbc = pb[c];
                    // The member's nodal loads of the first pass, the same bits.
                    if (caricate[static_cast<std::size_t>(a)][c])
                        pg = pNodi[static_cast<std::size_t>(a)][c];
                }
                const Vec12 F = e.m.Kg * ug - pg;
                const Eigen::Vector3d fl = e.g.R * F.segment<3>(0), ml = e.g.R * F.segment<3>(3);
                auto& ri = out[c];
                const std::size_t o = 6 * static_cast<std::size_t>(a - 1);
                for (int k = 0; k < 3; ++k) {
                    ri.ForzeIni[o + static_cast<std::size_t>(k)] = fl(k);
                    ri.ForzeIni[o + 3 + static_cast<std::size_t>(k)] = ml(k);
                }
                const Vec12 ub = SpostamentiEstremi(e.m, ug, pbc);
                for (int k = 0; k < 12; ++k)
                    ri.SpostLoc[12 * static_cast<std::size_t>(a - 1) + static_cast<std::size_t>(k)] = ub(k);
            }
        }
    });
    // The residual K u - f at the restrained freedoms from the assembled
    // rows: the element matrices are not made again.
    const Eigen::MatrixXd rX = ResiduoFissi(as, uF, uX) - fI.bottomRows(nX_);
    InParallelo(static_cast<int>(nc), nc > 1 ? FiliCalcolo::Liberi() : 1, [&](int c0, int c1, int) {
        for (int c = c0; c < c1; ++c) {
            auto& ri = out[static_cast<std::size_t>(c)];
            const Eigen::VectorXd uc = u.col(c);
            ri.Spost.assign(uc.data(), uc.data() + uc.size());
            ri.Reaz = Reazioni(rX.col(c), uc);
        }
    });
    return out;
}

Eigen::MatrixXd Sistema::ResiduoFissi(const Assemblato& as, const Eigen::MatrixXd& uF, const Eigen::MatrixXd& uX) const
{
    const Eigen::Index nc = uF.cols();
    if (nX_ == 0)
        return Eigen::MatrixXd(0, nc);
    if (as.Kfx.rows() != nF_ || as.Kfx.cols() != nX_ || as.Kxx.rows() != nX_ || as.Kxx.cols() != nX_)
        throw ErroreSistema(EsitoInterno, 0, "matrice dei vincoli non assemblata");
    Eigen::MatrixXd r = ProdottoTrasposto(as.Kfx, uF);
    if (uX.size() > 0)
        r += as.Kxx * uX;
    // The assembled rows hold the springs of the restrained freedoms
    // themselves; the support takes what the structure brings to it.
    for (int j = 0; j < nX_; ++j) {
        const double k = molle_[static_cast<std::size_t>(indip_[static_cast<std::size_t>(nF_ + j)])];
        if (k != 0 && uX.size() > 0)
            r.row(j) -= k * uX.row(j);
    }
    return r;
}

std::vector<double> Sistema::Reazioni(const Eigen::VectorXd& rX, const Eigen::VectorXd& u) const
{
    std::vector<double> R(static_cast<std::size_t>(nf_), 0.0);
    // Node freedoms: the support force where restrained, the spring force
    // where sprung.
    for (int d = 0; d < 6 * nNodi_; ++d) {
        const auto ud = static_cast<std::size_t>(d);
        const double k = molle_[ud];
        const bool una = inizio_[ud + 1] - inizio_[ud] == 1;
        const int j = una ? voci_[static_cast<std::size_t>(inizio_[ud])].j : -1;
        const bool proprio = una && voci_[static_cast<std::size_t>(inizio_[ud])].c == 1.0 &&
                             indip_[static_cast<std::size_t>(j)] == d;
        if (schiavo_[ud] || !proprio)
            R[ud] = -k * u(d);
        else if (j >= nF_)
            R[ud] = rX(j - nF_);
        else if (k != 0)
            R[ud] = -k * u(d);
    }
    // Master freedoms: the generalised residual of the body (its nodes'
    // springs included, as the assembled rows hold them).
    for (int j = 0; j < nF_ + nX_; ++j) {
        const int d = indip_[static_cast<std::size_t>(j)];
        if (d < 6 * nNodi_)
            continue;
        const double k = molle_[static_cast<std::size_t>(d)];
        if (j >= nF_)
            R[static_cast<std::size_t>(d)] = rX(j - nF_);
        else if (k != 0)
            R[static_cast<std::size_t>(d)] = -k * u(d);
    }
    return R;
}

// ---------------------------------------------------------------- modal

namespace {

struct OpInversa {
    using Scalar = double;
    const Fattore& f;
    Eigen::Index n;
    // Called before every solve: the Lanczos is looked at while it runs.
    std::function<void()> osserva;
    Eigen::Index rows() const { return n; }
    Eigen::Index cols() const { return n; }
    void set_shift(double) {}
    void perform_op(const double* x, double* y) const
    {
        if (osserva)
            osserva();
        f.Risolvi(x, y);
    }
};

// Below this many entries touched the threads of the Lanczos' vector
// work cost more than they save.
constexpr double SogliaFiliModale = 2e5;

// The mass matrix of the search, both triangles by rows: a product is made
// by strips of rows, each row's sum in the order of its entries.
class OpMassa {
public:
    using Scalar = double;
    using Righe = Eigen::SparseMatrix<double, Eigen::RowMajor, int>;
    explicit OpMassa(const SpMat& M) : M_(M.selfadjointView<Eigen::Lower>()) {}
    Eigen::Index rows() const { return M_.rows(); }
    Eigen::Index cols() const { return M_.cols(); }
    const Righe& Matrice() const { return M_; }
    // y(r0 : r0 + nr) = M(r0 : r0 + nr, :) x.
    void Striscia(const double* x, Eigen::Index r0, Eigen::Index nr, double* y) const
    {
        const int* p = M_.outerIndexPtr();
        const int* j = M_.innerIndexPtr();
        const double* v = M_.valuePtr();
        for (Eigen::Index i = 0; i < nr; ++i) {
            double s = 0;
            for (int k = p[r0 + i]; k < p[r0 + i + 1]; ++k)
                s += v[k] * x[j[k]];
            y[i] = s;
        }
    }
    void perform_op(const double* x, double* y) const
    {
        PerStrisce(M_.rows(), static_cast<double>(M_.nonZeros()), SogliaFiliModale, [&](Eigen::Index, Eigen::Index r0, Eigen::Index nr) { Striscia(x, r0, nr, y + r0); });
    }

private:
    Righe M_;
};

using OpInvertito = Spectra::SymGEigsShiftInvertOp<OpInversa, OpMassa>;

} // namespace
} // namespace corlin::fem

// The M-products of the Lanczos' orthogonalisation (V^T M f twice or more
// per step over a basis of some tens of vectors, the norms) made by strips
// of rows on the free cores, the product by M and the one by V in one pass;
// each strip's part summed in strip order, so that the bits do not depend
// on the threads. On the plate buildings they took more than the solves.
template <>
class Spectra::ArnoldiOp<double, corlin::fem::OpInvertito, corlin::fem::OpMassa> {
    using Index = Eigen::Index;
    using Vector = Eigen::VectorXd;
    using OpType = corlin::fem::OpInvertito;
    using BOpType = corlin::fem::OpMassa;
    const OpType& m_op;
    const BOpType& m_Bop;
    mutable std::vector<Vector> m_parti;

    template <class F>
    void Strisce(double lavoro, F&& f) const
    {
        const Index n = m_Bop.rows();
        m_parti.resize(static_cast<std::size_t>(corlin::fem::NumeroStrisce(n)));
        corlin::fem::PerStrisce(n, lavoro, corlin::fem::SogliaFiliModale, [&](Index t, Index r0, Index nr) {
            thread_local Vector my;
            my.resize(nr);
            f(m_parti[static_cast<std::size_t>(t)], r0, nr, my);
        });
    }

public:
    ArnoldiOp(const OpType& op, const BOpType& Bop) : m_op(op), m_Bop(Bop) {}
    ArnoldiOp(ArnoldiOp&& other) : m_op(other.m_op), m_Bop(other.m_Bop) {}
    Index rows() const { return m_op.rows(); }

    // x' M y
    template <typename Arg1, typename Arg2>
    double inner_product(const Arg1& x, const Arg2& y) const
    {
        const double* yd = y.data();
        Strisce(static_cast<double>(m_Bop.Matrice().nonZeros()), [&](Vector& parte, Index r0, Index nr, Vector& my) {
            m_Bop.Striscia(yd, r0, nr, my.data());
            parte.resize(1);
            parte(0) = x.segment(r0, nr).dot(my);
        });
        double s = 0;
        for (const auto& p : m_parti)
            s += p(0);
        return s;
    }

    // X' M y
    template <typename Arg1, typename Arg2>
    void trans_product(const Arg1& x, const Arg2& y, Eigen::Ref<Vector> res) const
    {
        const double* yd = y.data();
        const Index k = x.cols();
        Strisce(static_cast<double>(m_Bop.Matrice().nonZeros()) + static_cast<double>(x.rows()) * static_cast<double>(k),
                [&](Vector& parte, Index r0, Index nr, Vector& my) {
                    m_Bop.Striscia(yd, r0, nr, my.data());
                    parte.noalias() = x.middleRows(r0, nr).transpose() * my;
                });
        res.setZero();
        for (const auto& p : m_parti)
            res += p;
    }

    template <typename Arg>
    double norm(const Arg& x) const
    {
        return std::sqrt(inner_product<Arg, Arg>(x, x));
    }

    // X' M y and the M-norm of y from one product by M, with the bits of
    // trans_product and norm made apart.
    template <typename Arg1, typename Arg2>
    double ProiezioneENorma(const Arg1& x, const Arg2& y, Eigen::Ref<Vector> res) const
    {
        const double* yd = y.data();
        const Index k = x.cols();
        Strisce(static_cast<double>(m_Bop.Matrice().nonZeros()) + static_cast<double>(x.rows()) * static_cast<double>(k),
                [&](Vector& parte, Index r0, Index nr, Vector& my) {
                    m_Bop.Striscia(yd, r0, nr, my.data());
                    parte.resize(k + 1);
                    parte.head(k).noalias() = x.middleRows(r0, nr).transpose() * my;
                    parte(k) = y.segment(r0, nr).dot(my);
                });
        res.setZero();
        double s = 0;
        for (const auto& p : m_parti) {
            res += p.head(k);
            s += p(k);
        }
        return std::sqrt(s);
    }

    void perform_op(const double* x_in, double* y_out) const { m_op.perform_op(x_in, y_out); }
};

// The Lanczos recurrence of the modal search, step for step the library's
// (the three-term recurrence, the correction against the basis repeated
// while V^T M f exceeds eps |f|, a vanished residual replaced), with its
// long vector work by strips on the free cores: the correction f -= V h
// of every step and the restart's V Q, each row within its fixed strip, so
// that the bits do not depend on the threads. The residual's norm and its
// M-products with the basis share one product by M. On one thread these
// read the whole basis once per step and once per kept vector at each
// restart.
template <>
class Spectra::Lanczos<double, Spectra::ArnoldiOp<double, corlin::fem::OpInvertito, corlin::fem::OpMassa>>
    : public Spectra::Arnoldi<double, Spectra::ArnoldiOp<double, corlin::fem::OpInvertito, corlin::fem::OpMassa>> {
    using Op = Spectra::ArnoldiOp<double, corlin::fem::OpInvertito, corlin::fem::OpMassa>;
    using Base = Spectra::Arnoldi<double, Op>;
    using Index = Eigen::Index;
    using Matrix = Eigen::MatrixXd;
    using Vector = Eigen::VectorXd;

    // f -= V(:, 0 : k) h
    void Correggi(const Vector& h, Index k)
    {
        const auto hk = h.head(k);
        corlin::fem::PerStrisce(m_n, static_cast<double>(m_n) * static_cast<double>(k), corlin::fem::SogliaFiliModale,
                                [&](Index, Index r0, Index nr) {
                                    m_fac_f.segment(r0, nr).noalias() -= m_fac_V.block(r0, 0, nr, k) * hk;
                                });
    }

public:
    template <typename T>
    Lanczos(T&& op, Index m) : Base(std::forward<T>(op), m)
    {
    }

    void factorize_from(Index from_k, Index to_m, Index& op_counter) override
    {
        if (to_m <= from_k)
            return;
        if (from_k > m_k)
            throw std::invalid_argument("Lanczos: from_k is larger than the current subspace dimension");
        const double soglia = m_eps * std::sqrt(static_cast<double>(m_n));
        Vector Vf(to_m);
        Vector w(m_n);
        m_fac_H.rightCols(m_m - from_k).setZero();
        m_fac_H.block(from_k, 0, m_m - from_k, from_k).setZero();
        for (Index i = from_k; i < to_m; ++i) {
            bool nuovo = false;
            if (m_beta < m_near_0) {
                Eigen::Map<const Matrix> V(m_fac_V.data(), m_n, i);
                this->expand_basis(V, 2 * i, m_fac_f, m_beta, op_counter);
                nuovo = true;
            }
            Eigen::Map<Vector> v(&m_fac_V(0, i), m_n);
            v.noalias() = m_fac_f / m_beta;
            m_fac_H(i, i - 1) = nuovo ? 0.0 : m_beta;
            m_fac_H(i - 1, i) = m_fac_H(i, i - 1);
            m_op.perform_op(v.data(), w.data());
            ++op_counter;
            // The previous vector first (Cullum and Willoughby, 2.3).
            if (!nuovo)
                w.noalias() -= m_fac_H(i, i - 1) * m_fac_V.col(i - 1);
            m_fac_H(i, i) = m_op.inner_product(v, w);
            m_fac_f.noalias() = w - m_fac_H(i, i) * v;
            const Index i1 = i + 1;
            Eigen::Map<const Matrix> Vs(m_fac_V.data(), m_n, i1);
            m_beta = m_op.ProiezioneENorma(Vs, m_fac_f, Vf.head(i1));
            double errore = Vf.head(i1).cwiseAbs().maxCoeff();
            for (int giro = 0; giro < 5 && errore > m_eps * m_beta; ++giro) {
                // A residual of round-off alone cannot be made orthogonal:
                // zero, so that the next step replaces it.
                if (m_beta < soglia) {
                    m_fac_f.setZero();
                    m_beta = 0;
                    break;
                }
                Correggi(Vf, i1);
                m_fac_H(i - 1, i) += Vf[i - 1];
                m_fac_H(i, i - 1) = m_fac_H(i - 1, i);
                m_fac_H(i, i) += Vf[i];
                m_beta = m_op.ProiezioneENorma(Vs, m_fac_f, Vf.head(i1));
                errore = Vf.head(i1).cwiseAbs().maxCoeff();
            }
        }
        m_k = to_m;
    }

    void compress_H(const Spectra::TridiagQR<double>& decomp)
    {
        decomp.matrix_QtHQ(m_fac_H);
        --m_k;
    }

    // V(:, 0 : k + 1) = V Q(:, 0 : k + 1) and the new residual, each strip
    // of rows from its own rows (the entries of Q below its band are zero).
    void compress_V(const Matrix& Q)
    {
        const Index k1 = m_k + 1;
        const double q = Q(m_m - 1, m_k - 1), h = m_fac_H(m_k, m_k - 1);
        corlin::fem::PerStrisce(m_n, static_cast<double>(m_n) * static_cast<double>(m_m) * static_cast<double>(k1),
                                corlin::fem::SogliaFiliModale, [&](Index, Index r0, Index nr) {
                                    thread_local Matrix T;
                                    T.resize(nr, k1);
                                    T.noalias() = m_fac_V.middleRows(r0, nr) * Q.leftCols(k1);
                                    m_fac_V.block(r0, 0, nr, k1) = T;
                                    m_fac_f.segment(r0, nr) = m_fac_f.segment(r0, nr) * q + T.col(m_k) * h;
                                });
        m_beta = m_op.norm(m_fac_f);
    }
};

namespace corlin::fem {
namespace {

// Spectra's shift-and-invert solver of K x = lambda M x, step for step
// (the same operator, restarts and back-transformation), whose current
// Ritz values can be read while it runs.
class LanczosInversa : public Spectra::SymEigsBase<OpInvertito, OpMassa> {
    using Base = Spectra::SymEigsBase<OpInvertito, OpMassa>;
    double sigma_;
    static OpInvertito Spostato(OpInvertito&& op, double sigma)
    {
        op.set_shift(sigma);
        return std::move(op);
    }
    void sort_ritzpair(Spectra::SortRule regola) override
    {
        m_ritz_val.head(m_nev).array() = 1.0 / m_ritz_val.head(m_nev).array() + sigma_;
        Base::sort_ritzpair(regola);
    }

public:
    LanczosInversa(OpInversa& op, OpMassa& bop, Eigen::Index nev, Eigen::Index ncv, double sigma)
        : Base(Spostato(OpInvertito(op, bop), sigma), bop, nev, ncv), sigma_(sigma)
    {
    }
    // The i-th largest Ritz value of (K - sigma M)^-1 M of the last
    // restart (0 before the first).
    double Ritz(Eigen::Index i) const { return i < m_ritz_val.size() ? m_ritz_val(i) : 0.0; }
};

} // namespace

namespace {

// Condensed or sparse modal path. The condensed one solves one right-hand
// side per mass freedom (blocked) and a dense problem of that order, and
// finds every mode; the sparse one some tens of single solves, more with
// many masses, and one indefinite factorisation for the count, and cannot
// find more modes than mass freedoms less one. Seconds per unit measured
// on framed buildings (bench_corlin, BM_ModaleVie).
bool Condensata(const Fattore& f, int n, int nm, int modi, int soglia)
{
    if (static_cast<double>(n) * static_cast<double>(nm) > 4e7) // the flexibility block in memory
        return false;
    if (soglia >= 0)
        return nm <= soglia;
    if (nm <= modi + 1)
        return true;
    const double lnz = f.NonNulli(), fl = f.Flop(), m = nm;
    const double condensata = 1.3e-9 * m * lnz + 3e-9 * m * m * m;
    const double sparsa = 5e-11 * fl + 1.4e-9 * lnz * (25.0 + 100.0 * std::min(1.0, m / 5000.0)) + 5e-3;
    return condensata < sparsa;
}

} // namespace

bool Sistema::Modale(const Assemblato& as, const Fattore& fat, const Opzioni& opz, RisultatiModali& out, Esito& esito) const
{
    out = RisultatiModali{};
    const int n = nF_;
    // Influence vectors of the six directions on the free freedoms.
    Eigen::MatrixXd r = Eigen::MatrixXd::Zero(n, 6);
    for (int j = 0; j < n; ++j)
        r(j, indip_[static_cast<std::size_t>(j)] % 6) = 1.0;
    const Eigen::MatrixXd Mr = as.Mff * r;
    for (int k = 0; k < 6; ++k)
        out.MassaTotale[static_cast<std::size_t>(k)] = r.col(k).dot(Mr.col(k));
    int conMassa = 0;
    for (int j = 0; j < n; ++j)
        if (as.Mff.coeff(j, j) > 0)
            ++conMassa;
    if (conMassa == 0)
        return true;
    int cap = in_.NumModiMax > 0 ? in_.NumModiMax : 200;
    cap = std::min(cap, conMassa);
    // The directions whose participating mass must reach the threshold:
    // those of the analysis that carry mass; with none (a slab held in its
    // plane, a grid with vertical masses only) the ones that carry mass,
    // so that the count follows the threshold and the cap there too.
    std::vector<int> direzioni;
    for (int k = 0; k < 3; ++k)
        if (out.MassaTotale[static_cast<std::size_t>(k)] > 0 && (k < 2 || in_.TipoAnalisiV == 2))
            direzioni.push_back(k);
    if (direzioni.empty())
        for (int k = 0; k < 3; ++k)
            if (out.MassaTotale[static_cast<std::size_t>(k)] > 0)
                direzioni.push_back(k);
    const double richiesta = in_.MassaModaleMinima;

    Eigen::VectorXd lambda;
    Eigen::MatrixXd phi;
    int sturm = -1;
    bool sturmFatto = false;
    auto quanti = [&](const Eigen::VectorXd& l, const Eigen::MatrixXd& v) {
        // Modes needed to reach the required mass in every direction; with
        // no translational mass at all, every mode up to the cap.
        if (direzioni.empty())
            return -1;
        const Eigen::MatrixXd G = v.transpose() * Mr; // modes x 6
        std::vector<double> somma(6, 0.0);
        for (Eigen::Index i = 0; i < l.size(); ++i) {
            bool ok = true;
            for (int k : direzioni) {
                somma[static_cast<std::size_t>(k)] += G(i, k) * G(i, k);
                if (100.0 * somma[static_cast<std::size_t>(k)] / out.MassaTotale[static_cast<std::size_t>(k)] < richiesta - 1e-9)
                    ok = false;
            }
            if (ok)
                return static_cast<int>(i + 1);
        }
        return -1;
    };

    std::vector<int> im;
    for (int j = 0; j < n; ++j)
        if (as.Mff.coeff(j, j) > 0)
            im.push_back(j);
    const auto nm = static_cast<Eigen::Index>(im.size());
    if (Condensata(fat, n, static_cast<int>(nm), cap, opz.SogliaModaleDensa)) {
        // Few masses: the flexibility at the mass freedoms (columns of the
        // inverse through the factor) condenses the problem exactly.
        Eigen::MatrixXd Eu = Eigen::MatrixXd::Zero(n, nm);
        for (Eigen::Index a = 0; a < nm; ++a)
            Eu(im[static_cast<std::size_t>(a)], a) = 1.0;
        const Eigen::MatrixXd X = fat.Risolvi(Eu);
        Eu.resize(0, 0);
        Eigen::MatrixXd F(nm, nm), Mmm(nm, nm);
        for (Eigen::Index a = 0; a < nm; ++a)
            for (Eigen::Index b = 0; b < nm; ++b) {
                F(a, b) = X(im[static_cast<std::size_t>(a)], b);
                Mmm(a, b) = as.Mff.coeff(im[static_cast<std::size_t>(a)], im[static_cast<std::size_t>(b)]);
            }
        F = 0.5 * (F + F.transpose()).eval();
        const Eigen::MatrixXd Kc = F.ldlt().solve(Eigen::MatrixXd::Identity(nm, nm));
        Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> ges(0.5 * (Kc + Kc.transpose()), Mmm);
        if (ges.info() != Eigen::Success) {
            esito.Codice = EsitoModale;
            esito.Dettaglio = "Analisi modale non riuscita";
            return false;
        }
        lambda = ges.eigenvalues();
        // Full shapes: the static response to the inertia forces of the mode.
        phi = X * (Mmm * ges.eigenvectors() * lambda.asDiagonal());
        int k = quanti(lambda, phi);
        if (k < 0 || k > cap)
            k = std::min<int>(cap, static_cast<int>(lambda.size()));
        // The condensation is exact and every one of its eigenvalues is
        // known: those below the shift are the count.
        if (k > 0) {
            const double sigma = lambda(k - 1) * (1 + 1e-6);
            sturm = static_cast<int>((lambda.array() < sigma).count());
            sturmFatto = true;
        }
        lambda.conservativeResize(k);
        phi.conservativeResize(Eigen::NoChange, k);
    } else {
        OpInversa op{fat, n, {}};
        sturmFatto = true;
        OpMassa bop(as.Mff);
        const std::vector<int> ordine = fat.Ordine();
        // The count of each search, started on other cores as soon as the
        // highest Ritz value wanted has settled, while the Lanczos converges
        // the rest; the shift, just above that Ritz value. Those not used
        // end before the search returns.
        struct Anticipato {
            std::future<int> conto;
            double sigma = 0;
        };
        std::deque<Anticipato> anticipati;
        // The Krylov space of K^-1 M cannot exceed the mass freedoms.
        const int nevMax = std::min({cap, n - 2, static_cast<int>(nm) - 1});
        int nev = std::min(nevMax, 12);
        bool proprio = static_cast<int>(opz.VettoreIniziale.size()) == n;
        for (int giro = 0; giro < 12 && nev > 0; ++giro) {
            const int ncv = std::min({n, static_cast<int>(nm), std::max(2 * nev + 1, nev + 20)});
            LanczosInversa es(op, bop, nev, ncv, 0.0);
            // The Ritz values of K^-1 M grow towards theirs from below, so
            // lambda = 1 / theta comes from above: a shift above the estimate
            // is above the converged eigenvalue too. The highest one wanted
            // is taken as settled when a restart moves it by less than 1e-5,
            // or by less than its distance from the next Ritz value (it no
            // longer sweeps through the next eigenvalue's range: on the plate
            // buildings it is then right to 1e-6 after the second restart,
            // with two more to go, and the count would otherwise be the tail
            // of the search). The count's shift lies 2e-6 above it, or a
            // quarter of the way to the next Ritz value where that is
            // further, so that it falls below the next eigenvalue unless the
            // estimates are still far from theirs, when it is counted again.
            Anticipato* ant = nullptr;
            double ultimo = 0;
            op.osserva = [&, nevGiro = nev] {
                if (ant)
                    return;
                const double theta = es.Ritz(nevGiro - 1), dopo = es.Ritz(nevGiro);
                if (theta == ultimo)
                    return;
                const double prima = ultimo;
                ultimo = theta;
                if (!(prima > 0) || !(theta > 0))
                    return;
                const double l = 1.0 / theta, mossa = 1.0 / prima - l;
                const double distacco = dopo > 0 && dopo < theta ? 1.0 / dopo - l : 0.0;
                if (std::abs(theta - prima) > 1e-5 * theta && !(std::abs(mossa) < distacco))
                    return;
                Anticipato& a = anticipati.emplace_back();
                a.sigma = std::max(l * (1 + 2e-6), l + 0.25 * distacco);
                a.conto = std::async(std::launch::async, [&K = as.Kff, &M = as.Mff, &ordine, s = a.sigma] {
                    return Fattore::ContaSotto(K, M, s, ordine);
                });
                ant = &a;
            };
            if (proprio)
                es.init(opz.VettoreIniziale.data());
            else
                es.init();
            // A Ritz pair whose residual is 1e-9 of its value has its
            // eigenvalue right to about the square of that: the periods
            // agree with those of a search to 1e-12 within 3e-15 on the
            // framed buildings, the participating masses within 2e-11 %,
            // and a fourth of the solves (a restart of the basis) is saved.
            es.compute(Spectra::SortRule::LargestMagn, 2000, 1e-9);
            op.osserva = nullptr;
            if (es.info() != Spectra::CompInfo::Successful) {
                esito.Codice = EsitoModale;
                esito.Dettaglio = "Analisi modale non convergente";
                return false;
            }
            Eigen::VectorXd l = es.eigenvalues();
            Eigen::MatrixXd v = es.eigenvectors();
            std::vector<Eigen::Index> ord(static_cast<std::size_t>(l.size()));
            std::iota(ord.begin(), ord.end(), 0);
            std::sort(ord.begin(), ord.end(), [&](auto a, auto b) { return l(a) < l(b); });
            lambda.resize(l.size());
            phi.resize(n, l.size());
            for (std::size_t i = 0; i < ord.size(); ++i) {
                lambda(static_cast<Eigen::Index>(i)) = l(ord[i]);
                phi.col(static_cast<Eigen::Index>(i)) = v.col(ord[i]);
            }
            const int k = quanti(lambda, phi);
            if (k < 0 && nev < nevMax) {
                nev = std::min(nevMax, 2 * nev);
                continue;
            }
            // No mode below the highest one kept may be missing: count the
            // eigenvalues below it (negative pivots of K - sigma M).
            const Eigen::Index tenuti = k > 0 ? k : lambda.size();
            const double sigma = lambda(tenuti - 1) * (1 + 1e-6);
            // The count made early holds when its shift is at or above this
            // one and it found the modes kept and no other: then none lies
            // below this shift either. Otherwise (a mode missed, another one
            // just above the highest, fewer kept) it is made here.
            sturm = -1;
            bool contato = false;
            if (ant && tenuti == lambda.size() && ant->sigma >= sigma) {
                const int c = ant->conto.get();
                if (c == tenuti) {
                    sturm = c;
                    contato = true;
                }
            }
            if (!contato) {
                sturm = Fattore::ContaSotto(as.Kff, as.Mff, sigma, ordine);
                if (sturm < 0) // a shift on an eigenvalue: just above it
                    sturm = Fattore::ContaSotto(as.Kff, as.Mff, lambda(tenuti - 1) * (1 + 1e-4), ordine);
            }
            // A mode was skipped (the start vector had nothing of it): a new
            // search for all of them from another start.
            const int voluti = std::min(nevMax, std::max(sturm, nev));
            if (sturm > tenuti && (proprio || voluti > nev) && giro < 11) {
                proprio = false;
                nev = voluti;
                continue;
            }
            lambda.conservativeResize(tenuti);
            phi.conservativeResize(Eigen::NoChange, tenuti);
            break;
        }
    }
    // Mass normalisation and participation.
    const Eigen::Index nmod = lambda.size();
    for (Eigen::Index i = 0; i < nmod; ++i) {
        const double mm = phi.col(i).dot(as.Mff * phi.col(i));
        if (mm > 0)
            phi.col(i) /= std::sqrt(mm);
    }
    const Eigen::MatrixXd G = phi.transpose() * Mr;
    std::array<double, 6> somma{};
    for (Eigen::Index i = 0; i < nmod; ++i) {
        DatiModo mo;
        mo.Omega = std::sqrt(std::max(0.0, lambda(i)));
        mo.Frequenza = mo.Omega / (2 * M_PI);
        mo.Periodo = mo.Omega > 0 ? 1.0 / mo.Frequenza : 0.0;
        for (int k = 0; k < 6; ++k) {
            mo.Gamma[static_cast<std::size_t>(k)] = G(i, k);
            const double mt = out.MassaTotale[static_cast<std::size_t>(k)];
            mo.MassaPerc[static_cast<std::size_t>(k)] = mt > 0 ? 100.0 * G(i, k) * G(i, k) / mt : 0.0;
            somma[static_cast<std::size_t>(k)] += mo.MassaPerc[static_cast<std::size_t>(k)];
        }
        out.Modi.push_back(mo);
    }
    out.MassaRaggiunta = somma;
    out.Raggiunta = true;
    for (int k : direzioni)
        if (somma[static_cast<std::size_t>(k)] < richiesta - 1e-9)
            out.Raggiunta = false;
    if (nmod > 0)
        out.ConteggioSturm =
            sturmFatto ? sturm : Fattore::ContaSotto(as.Kff, as.Mff, lambda(nmod - 1) * (1 + 1e-6), fat.Ordine());
    const Eigen::MatrixXd full = Espandi(phi, Eigen::MatrixXd());
    for (Eigen::Index i = 0; i < nmod; ++i) {
        const Eigen::VectorXd c = full.col(i);
        out.Forme.emplace_back(c.data(), c.data() + c.size());
    }
    return true;
}

std::vector<DatiPiano> Sistema::Piani(const Assemblato& as, const Fattore& fat) const
{
    std::vector<DatiPiano> piani;
    std::vector<std::array<int, 3>> idx;
    for (int m = 1; m <= nMaster_; ++m) {
        if (in_.Master[static_cast<std::size_t>(m)].Tipo != 0)
            continue;
        std::array<int, 3> j{};
        bool ok = true;
        const int comp[3] = {0, 1, 5};
        for (int t = 0; t < 3; ++t) {
            const int d = DofMaster(m, comp[t]);
            const auto& v = voci_[static_cast<std::size_t>(inizio_[static_cast<std::size_t>(d)])];
            if (inizio_[static_cast<std::size_t>(d) + 1] - inizio_[static_cast<std::size_t>(d)] != 1 || v.j >= nF_)
                ok = false;
            else
                j[static_cast<std::size_t>(t)] = v.j;
        }
        DatiPiano p;
        p.Master = m;
        const auto& ms = in_.Master[static_cast<std::size_t>(m)];
        // The lumped translational masses of the mass matrix, member shares
        // included, so that the floor reports the mass the modes move.
        double mt = masse_[static_cast<std::size_t>(DofMaster(m, 0))];
        Eigen::Vector3d s = mt * Eigen::Vector3d(ms.X, ms.Y, ms.Z);
        for (int i = 1; i <= nNodi_; ++i) {
            const auto& nd = in_.Nodi[static_cast<std::size_t>(i)];
            if (nd.Master == m) {
                const double mi = masse_[static_cast<std::size_t>(DofNodo(i, 0))];
                mt += mi;
                s += mi * Eigen::Vector3d(nd.X, nd.Y, nd.Z);
            }
        }
        p.Massa = mt;
        const Eigen::Vector3d c = mt > 0 ? Eigen::Vector3d(s / mt) : Eigen::Vector3d(ms.X, ms.Y, ms.Z);
        p.CentroMasse = {c.x(), c.y(), c.z()};
        piani.push_back(p);
        idx.push_back(ok ? j : std::array<int, 3>{-1, -1, -1});
    }
    if (piani.empty())
        return piani;
    Eigen::MatrixXd B = Eigen::MatrixXd::Zero(nF_, 3 * static_cast<Eigen::Index>(piani.size()));
    for (std::size_t p = 0; p < piani.size(); ++p)
        for (int t = 0; t < 3; ++t)
            if (idx[p][0] >= 0)
                B(idx[p][static_cast<std::size_t>(t)], 3 * static_cast<Eigen::Index>(p) + t) = 1.0;
    const Eigen::MatrixXd U = fat.Risolvi(B);
    for (std::size_t p = 0; p < piani.size(); ++p) {
        if (idx[p][0] < 0)
            continue;
        Eigen::Matrix3d F;
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                F(a, b) = U(idx[p][static_cast<std::size_t>(a)], 3 * static_cast<Eigen::Index>(p) + b);
        const auto& ms = in_.Master[static_cast<std::size_t>(piani[p].Master)];
        // F: flexibility of the floor's x, y, rotation (other floors free).
        // The stiffness centre is where a horizontal force leaves the floor
        // unrotated; KT is the torsional stiffness about it. The translational
        // stiffnesses hold the rotation: with it free an eccentric master
        // would add the torsional flexibility and understate the floor.
        piani[p].KT = 1.0 / F(2, 2);
        piani[p].KX = 1.0 / (F(0, 0) - F(2, 0) * F(2, 0) / F(2, 2));
        piani[p].KY = 1.0 / (F(1, 1) - F(2, 1) * F(2, 1) / F(2, 2));
        piani[p].CentroRigidezze = {ms.X - F(2, 1) / F(2, 2), ms.Y + F(2, 0) / F(2, 2)};
    }
    return piani;
}

namespace {

// One mode's diagram of a member at its own stations (positions left 0)
// from the mode's displacements at the member's twelve freedoms.
std::array<std::array<double, 9>, 20> DiagrammaModoAsta(const DatiAsta& e, const Mat6& kt, const Vec12& ug, int ns)
{
    const Vec12 F = e.m.Kg * ug;
    Eigen::Matrix<double, 6, 1> Fl;
    Fl.head<3>() = e.g.R * F.segment<3>(0);
    Fl.tail<3>() = e.g.R * F.segment<3>(3);
    if (kt.isZero(0))
        return DiagrammaScarico(e.g, Fl, ns);
    // A member on soil: the modal soil pressure along it, from the
    // displacements of its flexible ends, shapes the diagram.
    Vec12 un = Vec12::Zero();
    for (int p = 0; p < 4; ++p)
        un.segment<3>(3 * p) = e.g.R * ug.segment<3>(3 * p);
    return DiagrammaScaricoTerreno(e.g, e.r, kt, SpostamentiEstremi(e.m, ug, Vec12::Zero()), un, Fl, ns);
}

} // namespace

std::vector<std::array<Stazione, 20>> Sistema::DiagrammiModaliAsta(const std::vector<int32_t>& firma,
                                                                   const std::vector<std::vector<double>>& forme,
                                                                   const std::vector<double>& coeff, int asta) const
{
    if (asta < 1 || asta > in_.NumAste)
        throw ErroreSistema(EsitoDatiNonValidi, asta, "asta inesistente");
    const auto& ast = in_.Aste[static_cast<std::size_t>(asta)];
    const DatiAsta e = Elemento(in_, asta, firma);
    const Mat6 kt = TerrenoLocale(in_, ast, e.g);
    int dof[12];
    for (int p = 0; p < 12; ++p)
        dof[p] = DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6);
    const int ns = std::clamp<int>(ast.Suddivisioni, 1, 19);
    const std::size_t nm = std::min(forme.size(), coeff.size());
    std::vector<std::array<Stazione, 20>> out(nm);
    for (std::size_t i = 0; i < nm; ++i) {
        if (forme[i].size() != static_cast<std::size_t>(nf_))
            throw ErroreSistema(EsitoDatiNonValidi, 0, "forma modale con un numero di valori non coerente con il modello");
        Vec12 ug;
        for (int p = 0; p < 12; ++p)
            ug(p) = coeff[i] * forme[i][static_cast<std::size_t>(dof[p])];
        out[i] = DiagrammaModoAsta(e, kt, ug, ns);
    }
    return out;
}

RisultatiCaso Sistema::Spettrale(const Assemblato& as, const RisultatiModali& modale, const std::vector<double>& coeff,
                                 const std::function<double(std::size_t, std::size_t)>& rho) const
{
    RisultatiCaso out;
    out.Spettrale = true;
    const std::size_t nm = modale.Modi.size();
    Eigen::MatrixXd P(static_cast<Eigen::Index>(nm), static_cast<Eigen::Index>(nm));
    for (std::size_t i = 0; i < nm; ++i)
        for (std::size_t j = 0; j < nm; ++j)
            P(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = rho(i, j);
    auto cqc = [&](const Eigen::MatrixXd& R) { // rows: modes; returns per column
        const Eigen::MatrixXd PR = P * R;
        Eigen::VectorXd v(R.cols());
        for (Eigen::Index c = 0; c < R.cols(); ++c)
            v(c) = std::sqrt(std::max(0.0, R.col(c).dot(PR.col(c))));
        return v;
    };
    // Modal displacements (full freedoms x modes).
    Eigen::MatrixXd u(nf_, static_cast<Eigen::Index>(nm));
    for (std::size_t i = 0; i < nm; ++i)
        u.col(static_cast<Eigen::Index>(i)) = coeff[i] * Eigen::Map<const Eigen::VectorXd>(modale.Forme[i].data(), nf_);
    out.Diagrammi.assign(180 * static_cast<std::size_t>(in_.NumAste), 0.0);
    Eigen::MatrixXd st(static_cast<Eigen::Index>(nm), 180);
    for (int a = 1; a <= in_.NumAste; ++a) {
        const auto& ast = in_.Aste[static_cast<std::size_t>(a)];
        DatiAsta proprio;
        const DatiAsta& e = DatiDellAsta(as, in_, a, proprio);
        const Mat6 kt = TerrenoLocale(in_, ast, e.g);
        int dof[12];
        for (int p = 0; p < 12; ++p)
            dof[p] = DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6);
        const int ns = std::clamp<int>(ast.Suddivisioni, 1, 19);
        st.setZero();
        for (std::size_t i = 0; i < nm; ++i) {
            Vec12 ug;
            for (int p = 0; p < 12; ++p)
                ug(p) = u(dof[p], static_cast<Eigen::Index>(i));
            const auto d = DiagrammaModoAsta(e, kt, ug, ns);
            for (int s = 0; s <= ns; ++s)
                for (int c = 0; c < 9; ++c)
                    st(static_cast<Eigen::Index>(i), 9 * s + c) = d[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)];
        }
        const Eigen::VectorXd v = cqc(st);
        for (int s = 0; s <= ns; ++s) {
            for (int c = 3; c < 9; ++c)
                out.Diagrammi[180 * static_cast<std::size_t>(a - 1) + static_cast<std::size_t>(9 * s + c)] = v(9 * s + c);
            const Eigen::Vector3d p = e.g.Xi + (e.g.L * s / ns) * e.g.R.row(0).transpose();
            for (int c = 0; c < 3; ++c)
                out.Diagrammi[180 * static_cast<std::size_t>(a - 1) + static_cast<std::size_t>(9 * s + c)] = p(c);
        }
    }
    // Plates: the combined forces per unit width at the element points:
    // each mode's vertices recovered at the nodes from its element centres,
    // then combined.
    const std::vector<RifElemento> elenco = ElenchiPiastre(in_);
    out.Piastre.reserve(40 * elenco.size());
    const std::vector<SezionePiastra> sezioni = SezioniPiastre(in_, as.Firma);
    std::vector<std::vector<std::vector<SforziPunto>>> centri(static_cast<std::size_t>(std::max(0, in_.NumPiastre)) + 1);
    for (const auto& rif : elenco) {
        GeometriaPiastra g;
        try {
            g = GeometriaElemento(in_, rif.Gruppo, rif.Elemento);
        } catch (const ErroreSistema& e) {
            if (e.Elemento != 0)
                throw;
            throw ErroreSistema(e.Codice, rif.Gruppo, e.what());
        }
        const SezionePiastra& sez = sezioni[static_cast<std::size_t>(g.Gruppo)];
        Eigen::MatrixXd ue(6 * g.n, static_cast<Eigen::Index>(nm));
        for (int p = 0; p < 6 * g.n; ++p)
            ue.row(p) = u.row(DofNodo(g.Nodi[static_cast<std::size_t>(p / 6)], p % 6));
        auto& cg = centri[static_cast<std::size_t>(g.Gruppo)];
        cg.resize(static_cast<std::size_t>(g.Elemento) + 1);
        for (std::size_t i = 0; i < nm; ++i)
            cg[static_cast<std::size_t>(g.Elemento)].push_back(SforziCentro(g, sez, ue.col(static_cast<Eigen::Index>(i))));
    }
    Eigen::MatrixXd sp(static_cast<Eigen::Index>(nm), 40);
    std::unique_ptr<RecuperoNodale> rec;
    for (const auto& r : elenco) {
        auto& cg = centri[static_cast<std::size_t>(r.Gruppo)];
        if (r.Elemento == 1)
            rec = std::make_unique<RecuperoNodale>(in_, r.Gruppo);
        sp.setZero();
        for (std::size_t i = 0; i < nm; ++i)
            for (int k = 0; k < 8; ++k)
                sp(static_cast<Eigen::Index>(i), 32 + k) = cg[static_cast<std::size_t>(r.Elemento)][i][static_cast<std::size_t>(k)];
        const int nv = in_.Piastre[static_cast<std::size_t>(r.Gruppo)].Elementi[static_cast<std::size_t>(r.Elemento)].NumVertici();
        for (int v = 0; v < nv; ++v)
            for (const auto& w : rec->Pesi(r.Elemento, v))
                for (std::size_t i = 0; i < nm; ++i) {
                    const SforziPunto c = RuotaSforzi(cg[static_cast<std::size_t>(w.Elemento)][i], w.Cos, w.Sin);
                    for (int k = 0; k < 8; ++k)
                        sp(static_cast<Eigen::Index>(i), 8 * v + k) += w.Peso * c[static_cast<std::size_t>(k)];
                }
        const Eigen::VectorXd v = cqc(sp);
        out.Piastre.insert(out.Piastre.end(), v.data(), v.data() + 40);
    }
    const Eigen::VectorXd us = cqc(u.transpose());
    out.Spost.assign(us.data(), us.data() + us.size());
    // Reactions of each mode from the assembled rows (the shapes are zero
    // at the restrained freedoms).
    Eigen::MatrixXd uF(nF_, static_cast<Eigen::Index>(nm));
    for (int j = 0; j < nF_; ++j)
        uF.row(j) = u.row(indip_[static_cast<std::size_t>(j)]);
    const Eigen::MatrixXd rX = ResiduoFissi(as, uF, Eigen::MatrixXd());
    Eigen::MatrixXd R(static_cast<Eigen::Index>(nm), nf_);
    for (std::size_t i = 0; i < nm; ++i) {
        const std::vector<double> ri = Reazioni(rX.col(static_cast<Eigen::Index>(i)), u.col(static_cast<Eigen::Index>(i)));
        R.row(static_cast<Eigen::Index>(i)) = Eigen::Map<const Eigen::RowVectorXd>(ri.data(), nf_);
    }
    const Eigen::VectorXd rs = cqc(R);
    out.Reaz.assign(rs.data(), rs.data() + rs.size());
    return out;
}

RisultatiCaso Sistema::CasoDeformata(const std::vector<int32_t>& firma, const std::vector<double>& u) const
{
    if (u.size() != static_cast<std::size_t>(nf_))
        throw ErroreSistema(EsitoDatiNonValidi, 0, "deformata con un numero di valori non coerente con il modello");
    RisultatiCaso r;
    r.Spost = u;
    r.ForzeIni.assign(6 * static_cast<std::size_t>(in_.NumAste), 0.0);
    r.SpostLoc.assign(12 * static_cast<std::size_t>(in_.NumAste), 0.0);
    for (int a = 1; a <= in_.NumAste; ++a) {
        const auto& ast = in_.Aste[static_cast<std::size_t>(a)];
        const DatiAsta e = Elemento(in_, a, firma);
        Vec12 ug;
        for (int p = 0; p < 12; ++p)
            ug(p) = u[static_cast<std::size_t>(DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6))];
        const Vec12 F = e.m.Kg * ug;
        const Eigen::Vector3d fl = e.g.R * F.segment<3>(0), ml = e.g.R * F.segment<3>(3);
        const std::size_t o = 6 * static_cast<std::size_t>(a - 1);
        for (int k = 0; k < 3; ++k) {
            r.ForzeIni[o + static_cast<std::size_t>(k)] = fl(k);
            r.ForzeIni[o + 3 + static_cast<std::size_t>(k)] = ml(k);
        }
        const Vec12 ub = SpostamentiEstremi(e.m, ug, Vec12::Zero());
        for (int k = 0; k < 12; ++k)
            r.SpostLoc[12 * static_cast<std::size_t>(a - 1) + static_cast<std::size_t>(k)] = ub(k);
    }
    return r;
}

SpMat Sistema::AssemblaMatriciAste(const std::function<bool(int, Eigen::Matrix<double, 12, 12>&)>& matrice) const
{
    std::vector<Eigen::Triplet<double>> t;
    std::array<std::vector<Voce>, 12> mappe;
    Eigen::Matrix<double, 12, 12> k;
    for (int a = 1; a <= in_.NumAste; ++a) {
        k.setZero();
        if (!matrice(a, k))
            continue;
        const auto& ast = in_.Aste[static_cast<std::size_t>(a)];
        for (int p = 0; p < 12; ++p)
            Mappa(DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6), mappe[static_cast<std::size_t>(p)]);
        for (int p = 0; p < 12; ++p)
            for (int q = 0; q < 12; ++q)
                if (k(p, q) != 0)
                    for (const auto& a1 : mappe[static_cast<std::size_t>(p)])
                        for (const auto& a2 : mappe[static_cast<std::size_t>(q)])
                            if (a1.j < nF_ && a2.j < nF_)
                                t.emplace_back(a1.j, a2.j, a1.c * a2.c * k(p, q));
    }
    SpMat m(nF_, nF_);
    m.setFromTriplets(t.begin(), t.end());
    return m;
}

} // namespace corlin::fem
