// Assembly of the stiffness: the scheme of the sparse pattern and its
// scatter map (made once for a model, kept for the following assemblies),
// the members', plate elements' and springs' matrices added in parallel,
// and the matrices partitioned into free and fixed freedoms.
#include "platform/corlin/Fem_Sistema.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <unordered_map>

#include <Eigen/Dense>

#include "platform/corlin/Fem_Sistema_Interno.h"

namespace corlin::fem {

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

// The masses of the held freedoms go with them: a held freedom keeps no
// mass in the modal problem.
void TogliMasseBloccate(Assemblato& as, int nF)
{
    if (as.Bloccati.empty() || as.Mff.nonZeros() == 0)
        return;
    std::vector<bool> b(static_cast<std::size_t>(nF), false);
    for (int j : as.Bloccati)
        b[static_cast<std::size_t>(j)] = true;
    as.Mff.prune([&](int r, int c, double) { return !b[static_cast<std::size_t>(r)] && !b[static_cast<std::size_t>(c)]; });
}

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
    TogliMasseBloccate(as, nF_);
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
    TogliMasseBloccate(as, nF_);
    as.Aste = conservate;
    return as;
}

} // namespace corlin::fem
