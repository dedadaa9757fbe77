/*
 * Turns a panel's outline and its shell results into the geometry and mesh of the panel check. The
 * outline is shifted so that its smallest coordinates become zero, and the same shift has to be
 * passed to the mesh builder, or mesh and outline would not overlap. The mesh builder then walks
 * the plates of one model element, numbering solver nodes as it meets them and storing forces and
 * displacements per node and condition.
 */
#include "checkdata/UPreparaXlam.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace checkdata {

TBordoXlam BordoDaPoligono(const std::vector<TPuntoPiano>& p)
{
    TBordoXlam b;
    b.Nodi = p;
    const int n = static_cast<int>(p.size());
    // The last side returns to node 0, so the first point must not be repeated at the end; three
    // points give 0-1, 1-2 and 2-0.
    for (int i = 0; i < n; ++i)
        b.Lati.push_back({{i, (i + 1) % n}, {}});
    return b;
}

TBordoXlam ContornoPannello(const std::vector<TPuntoPiano>& piano, double& minX, double& minY)
{
    if (piano.size() > 1001)
        vantor::LanciaRangeError(static_cast<long long>(piano.size()), 0, 1001);
    minX = std::numeric_limits<double>::max();
    minY = minX;
    for (const auto& p : piano) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    // Without points the minima would stay at the largest double and ruin any later shift.
    if (piano.empty())
        minX = minY = 0;
    std::vector<TPuntoPiano> v;
    for (const auto& p : piano) {
        const TPuntoPiano q{p.x - minX, p.y - minY};
        // Distance is taken from the last point kept, not the last one read: of points at 0, 0.6
        // and 1.2 along a line, only 0.6 is dropped.
        if (!v.empty() && std::hypot(q.x - v.back().x, q.y - v.back().y) < 1)
            continue;
        v.push_back(q);
    }
    // The loop never compares the end with the start, so a closing point that repeats the first is
    // removed here.
    if (v.size() > 1 && std::hypot(v.front().x - v.back().x, v.front().y - v.back().y) < 1)
        v.pop_back();
    return BordoDaPoligono(v);
}

// Kind 0 is always present; the others follow in rising order. Code 6 with sld and only resF set
// gives 0, 1, 3.
std::vector<int> TipiVerificaXlam(int norma, bool sld, bool resR, bool defR, bool resF, bool defF, bool resP, bool defP)
{
    std::vector<int> t{0};
    if ((norma == 5 || norma == 6) && sld)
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
    // Maps solver node numbers, which count from 1, to mesh indices from 0; -1 marks a node not
    // met yet. It outlives the plate loop, so plates share their common nodes.
    std::vector<int> mappa(static_cast<std::size_t>(r.NumNodi()) + 1, -1);
    const int elemento = r.ElementoModello(prima);
    const int nc = static_cast<int>(cond.size());
    // Stops at the first plate of another element, so the plates of one element must be numbered
    // consecutively.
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
            // The result arrays have room for four nodes per element, and k indexes them below.
            if (nodi.size() > 4)
                vantor::LanciaRangeError(static_cast<long long>(nodi.size()), 3, 4);
            std::vector<int32_t> conn(nodi.size());
            for (std::size_t k = 0; k < nodi.size(); ++k) {
                int& idx = vantor::At(mappa, nodi[k]);
                // A node takes its values from the first element that reaches it; later elements
                // reuse the index without averaging. The node, force and displacement lists grow
                // together here and must stay parallel.
                if (idx < 0) {
                    idx = static_cast<int>(m.Nodi.size());
                    const auto q = inPiano(r.Nodo(nodi[k]));
                    m.Nodi.push_back({nodi[k], q.x - minX, q.y - minY});
                    std::vector<TSollecitazioniXlam> s;
                    std::vector<TSpostamentiXlam> d;
                    for (int c = 1; c <= nc; ++c) {
                        const auto& cd = cond[static_cast<std::size_t>(c - 1)];
                        const std::string descr = cd.Dinamica ? cd.Nome + " " + descrTipo : cd.Nome;
                        const auto& fv = forze[static_cast<std::size_t>(c - 1)][0];
                        const auto& dv = defo[static_cast<std::size_t>(c - 1)][0];
                        std::array<double, 8> F{};
                        std::array<double, 6> D{};
                        // An element without results leaves zeros at the nodes it introduces.
                        if (e < fv.size())
                            F = fv[e][k];
                        if (e < dv.size())
                            D = dv[e][k];
                        // Reordered to TCompSG: the two bending moments swap places and all three
                        // moments are multiplied by 10. F[3] = 2 and F[4] = 5 become My = 20 and
                        // Mx = 50.
                        s.push_back({c, descr, cd.Durata, {F[0], F[1], F[2], 10 * F[4], 10 * F[3], 10 * F[5], F[6], F[7]}});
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

} // namespace checkdata
