/*
 * Turns the bar counts that the checks ask for at the sections of every span into real bars, and
 * those bars into polylines to draw. PreparaGeometriaFerri comes first: from the floor's nodes,
 * covers and Fi_Prog it fills the T_Param_Pro_Graf record with the two bar lines and the end
 * conditions of the spans. GeneraFerriSolaio then uses up the demand in a fixed order, groups the
 * bars and writes the counts really laid back into ArmProgCamp. CostruisciGraficiBarre reads the
 * same record last and gives one point list per bar group. That shared record links the three
 * steps, so its span, node and section indices must mean the same in each.
 */
#include "modules/pendrel/Pdl_FerriSolaio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "platform/vantor/Errori.h"

namespace pendrel {

namespace dettaglio_ferri {

// Section j stands at j/8 of the span, 0 and 8 being the two nodes. The index 8 and the divisor 8
// are also written out in the code below, so NS cannot be changed alone.
constexpr int NS = NumPuntiVerifica; // sections per span

// Bars still to be laid at one section, top and bottom. The generator lowers these counts as it
// assigns bars; zero means the section is covered.
struct TConteggio {
    int sup = 0, inf = 0;
};
using TCampataConteggi = std::array<TConteggio, NS>;

int MaxFerriInferiori(const TCampataConteggi& c)
{
    int a = 0;
    for (const auto& e : c)
        a = std::max(a, e.inf);
    return a;
}
// The smaller of the two end counts: a bottom bar laid for it is needed at both supports.
int MinFerriInferioriEstremi(const TCampataConteggi& c) { return std::min(c[0].inf, c[NS - 1].inf); }
// The largest top count of the span, which is then cleared.
int AzzeraFerriSuperiori(TCampataConteggi& c)
{
    // The caller must lay the returned number over the whole span, since the demand is gone once
    // this returns.
    int a = 0;
    for (auto& e : c) {
        a = std::max(a, e.sup);
        e.sup = 0;
    }
    return a;
}

// Hinges, full restraints and vertical-only restraints count as supports. Nodes with another
// restraint get no U-bars, stubs or bent bars.
bool NodoAppoggio(const Tpdl_DatiInput_ProgTCont& in, std::size_t k)
{
    const auto v = vantor::At(in.Nodi, k).Vincolo;
    return v == Tpdl_VincE::VE_Cerniera || v == Tpdl_VincE::VE_Incastro || v == Tpdl_VincE::VE_SoloVerticale;
}
double Larghezza(const Tpdl_DatiInput_ProgTCont& in, std::size_t k)
{
    return vantor::At(in.Nodi, k).LarghezzaAppoggio;
}
double Luce(const Tpdl_DatiInput_ProgTCont& in, std::size_t k) { return vantor::At(in.Aste, k).L; }

double Distanza(TPuntoFerro a, TPuntoFerro b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }
TPuntoFerro Punto(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// Slope of span k in radians, taken from node k to node k + 1, so k + 1 must still be a node.
double Pendenza(const std::vector<TPuntoFerro>& nodi, std::size_t k)
{
    const auto a = vantor::At(nodi, k), b = vantor::At(nodi, k + 1);
    return std::atan2(static_cast<float>(b.y - a.y), static_cast<float>(b.x - a.x));
}

// The working data of one bar generation.
struct TGeneratoreFerri {
    const Tpdl_DatiInput_ProgTCont& in;
    T_Param_Pro_Graf& g;
    const TOpzioniFerri& op;
    // The demand left, per span and section. Each step of GeneraFerriSolaio reads what the earlier
    // ones have not covered.
    std::vector<TCampataConteggi> R;
    int n = 1; // the bar step: one bar per rib

    // Rounds up to the next multiple of the step: with n = 4, 5 becomes 8, while 8 and 0 stay as
    // they are. n must be at least 1, which GeneraFerriSolaio ensures.
    int Arrotonda(int c) const { return c % n == 0 ? c : n * (c / n + 1); }
    // Lays continuous top bars in span k and takes the rounded count, not the requested one, off
    // its sections: asking for 5 with n = 4 lays 8, so a section that needed 7 is covered too.
    // Counts stop at zero.
    void FilanteSup(std::size_t k, int a)
    {
        const int c = Arrotonda(a);
        g.Arm_N_FILANTI_EX[k] += c;
        for (auto& e : R[k])
            e.sup = std::max(0, e.sup - c);
    }
    void FilanteInf(std::size_t k, int a)
    {
        const int c = Arrotonda(a);
        // Added, not set: several steps lay continuous bottom bars in the same span.
        g.Arm_N_FILANTI_Intr[k] += c;
        for (auto& e : R[k])
            e.inf = std::max(0, e.inf - c);
    }
    // A bent bar is anchored as a top bar at both nodes, so both must be supports with a width.
    bool AppoggiConLarghezza(std::size_t k) const
    {
        return NodoAppoggio(in, k) && NodoAppoggio(in, k + 1) && Larghezza(in, k) > 0 && Larghezza(in, k + 1) > 0;
    }
    // The largest top demand of the middle sections 2 to 6 becomes continuous bars, and the
    // sections near the supports keep what exceeds it. With n = 1, {6,4,2,1,0,1,2,3,5} lays 2 and
    // leaves {4,2,0,0,0,0,0,1,3}.
    void SupInterni(std::size_t k)
    {
        int a = 0;
        for (int j = 2; j <= 6; ++j)
            a = std::max(a, R[k][j].sup);
        if (a > 0)
            FilanteSup(k, a);
    }
    // A bent bar counts as a top bar at sections 0 and 8 and as a bottom bar at 1 to 7. Mode 1
    // lays as many as all three zones still need: ends needing 3 and 4 and a bottom minimum of 2
    // give 2. Mode 2 lays the largest bottom demand left, whatever the ends need, so nothing
    // remains at sections 1 to 7.
    void CercaFerriSagomati(int modo, std::size_t k)
    {
        auto& c = R[k];
        int minB = INT32_MAX, maxB = 0;
        for (int j = 1; j <= NS - 2; ++j) {
            minB = std::min(minB, c[j].inf);
            maxB = std::max(maxB, c[j].inf);
        }
        int numero = 0;
        if (modo == 1) {
            if (c[0].sup > 0 && c[NS - 1].sup > 0 && minB > 0)
                numero = std::min({minB, c[NS - 1].sup, c[0].sup});
        } else if (maxB > 0) {
            numero = maxB;
        }
        if (numero <= 0)
            return;
        // The rule applied here, bottom strictly between the two indices and top elsewhere, is
        // repeated in RicostruisciFerriProgetto; the two must change together.
        const int inizio = 0, fine = NS - 1;
        for (int j = 0; j < NS; ++j) {
            if (inizio < j && j < fine)
                c[j].inf = std::max(0, c[j].inf - numero);
            else
                c[j].sup = std::max(0, c[j].sup - numero);
        }
        g.Sagomati.push_back({static_cast<int32_t>(k), inizio, fine, numero});
    }
    // Covers the top demand shared by the two spans that meet at a node, one group of U-bars per
    // pass, the farthest reach first. Example: on the left, sections 7 and 8 need 2 and 4 bars; on
    // the right, section 0 needs 3. The first group has 2 bars from section 7, the second 1 bar
    // from section 8, and the right side is then covered. The 1 bar still missing at section 8 is
    // left to the stubs.
    void GeneraCavallotti(std::size_t nodo)
    {
        const std::size_t s = nodo - 1, d = nodo;
        const double lb = g.Lung_Anc_ZTesa, H = g.Spess_Sol;
        const double Ls_ = Luce(in, s), Ld_ = Luce(in, d);
        // The room on a side runs from this node to the near face of the far support, less the
        // anchorage length or 300 if that is more. A span of 5000, a far support 300 wide and lb =
        // 400 give 5000 - 150 - 400 = 4450.
        const double lanc = std::max(300.0, lb);
        const double spazioS = Ls_ - Larghezza(in, nodo - 1) / 2 - lanc;
        const double spazioD = Ld_ - Larghezza(in, nodo + 1) / 2 - lanc;
        // Top bars may not follow the bend at this node, so none is laid across it; the demand
        // stays for the stubs.
        if (vantor::At(g.AncorIncr_Sup_DX, s))
            return;
        // Working copies. Every subtraction below is made on R as well, or later steps would lay
        // the same bars again.
        auto Ls = R[s], Ld = R[d];
        const double w = Larghezza(in, nodo);
        for (;;) {
            if (Ls[8].sup == 0 || Ld[0].sup == 0)
                return;
            int h = std::min(Ls[8].sup, Ld[0].sup), sx = 8, dx = 0;
            // The farthest section with demand sets the reach, and the smallest nonzero count met
            // on the way sets h. What exceeds h is left for a shorter group on a later pass.
            for (int j = 7; j >= 5; --j)
                if (Ls[j].sup > 0) {
                    h = std::min(h, Ls[j].sup);
                    sx = j;
                }
            // Distance from the node to the bar's left tip: to section sx, or to the support's
            // face when sx is 8, plus anchorage and slab thickness. On a level span it is the tip
            // that LiberoSinistro draws. With a span of 4000, sx = 7, lb = 400 and H = 200 it is
            // 500 + 600 = 1100.
            const double needS = lb + H + (sx == 8 ? w / 2 : (8 - sx) * Ls_ / 8);
            for (int j = 1; j <= 3; ++j)
                if (Ld[j].sup > 0) {
                    h = std::min(h, Ld[j].sup);
                    dx = j;
                }
            const double needD = lb + H + (dx == 0 ? w / 2 : dx * Ld_ / 8);
            if (h <= 0)
                return;
            // Both sides need room. If one lacks it, at least one branch below runs and lowers
            // that side's count at the support by h, so the loop still ends; a side that has room
            // keeps its demand for the next pass.
            if (spazioS > needS && spazioD > needD) {
                g.Cavallotti.push_back({static_cast<int32_t>(nodo), sx, dx, h});
                for (int j = sx; j <= 8; ++j) {
                    Ls[j].sup = std::max(0, Ls[j].sup - h);
                    R[s][j].sup = std::max(0, R[s][j].sup - h);
                }
                for (int j = 0; j <= dx; ++j) {
                    Ld[j].sup = std::max(0, Ld[j].sup - h);
                    R[d][j].sup = std::max(0, R[d][j].sup - h);
                }
                continue;
            }
            // Too close to the far support on a side: continuous top bars
            // of that span there instead.
            if (!(spazioS > needS)) {
                g.Arm_N_FILANTI_EX[s] += h;
                for (int j = 0; j < NS; ++j) {
                    Ls[j].sup = std::max(0, Ls[j].sup - h);
                    R[s][j].sup = std::max(0, R[s][j].sup - h);
                }
            }
            if (!(spazioD > needD)) {
                g.Arm_N_FILANTI_EX[d] += h;
                for (int j = 0; j < NS; ++j) {
                    Ld[j].sup = std::max(0, Ld[j].sup - h);
                    R[d][j].sup = std::max(0, R[d][j].sup - h);
                }
            }
        }
    }
    // Covers what the U-bars left near the supports, the farthest section first. T drives the
    // loops, while R is lowered just for stubs really written, so refused demand is still there
    // when GeneraFerriSolaio turns leftovers into continuous bars. Example: 5 bars at section 0
    // and 2 at section 1 give one group of 2 reaching section 1 and one of 3 at section 0.
    void GeneraMonconiSuperiori(std::size_t k)
    {
        const double L = Luce(in, k), lb = g.Lung_Anc_ZTesa, H = g.Spess_Sol;
        std::array<int, NS> T{};
        for (int j = 0; j < NS; ++j)
            T[j] = R[k][j].sup;
        if (NodoAppoggio(in, k)) {
            // The loop is led by the support section. Demand farther in, with none left at the
            // support, stays in R for the continuous bars.
            while (T[0] > 0) {
                int s = 0;
                for (int j = 3; j >= 0; --j)
                    if (T[j] > 0) {
                        s = j;
                        break;
                    }
                const int h = T[s];
                const double lt = s > 0 ? Larghezza(in, k) / 2 + lb + H : 0;
                const bool monc = lt < L;
                if (monc)
                    g.Monconi_SUP.push_back({static_cast<int32_t>(k), s, h, false});
                // T is lowered even when the stub is refused, otherwise the loop would not end.
                for (int j = 0; j <= s; ++j) {
                    T[j] = std::max(0, T[j] - h);
                    if (monc)
                        R[k][j].sup = std::max(0, R[k][j].sup - h);
                }
            }
        }
        if (NodoAppoggio(in, k + 1)) {
            while (T[8] > 0) {
                // Mirror of the start: here the farthest reach is the lowest index, so the search
                // climbs from section 5 to 8.
                int s = 8;
                for (int j = 5; j <= 8; ++j)
                    if (T[j] > 0) {
                        s = j;
                        break;
                    }
                const int h = T[s];
                const double lt = s == 8 ? Larghezza(in, k + 1) / 2 + lb + H : s * L / 8;
                const bool monc = lt < L;
                if (monc)
                    g.Monconi_SUP.push_back({static_cast<int32_t>(k), s, h, true});
                for (int j = s; j <= 8; ++j) {
                    T[j] = std::max(0, T[j] - h);
                    if (monc)
                        R[k][j].sup = std::max(0, R[k][j].sup - h);
                }
            }
        }
    }
};

// Continuous bars of one face from the per-span counts.
void GeneraFilanti(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g, bool sup)
{
    auto& lista = sup ? g.Filanti_Sup : g.Filanti_Inf;
    const auto& rotaia = sup ? g.Punti_Binario_SUP : g.Punti_Binario_INF;
    const auto& ancDx = sup ? g.AncorIncr_Sup_DX : g.AncorIncr_Inf_DX;
    // A reference, not a copy: the counts are used up here and stand at zero on return, their bars
    // being in `lista`.
    auto& C = sup ? g.Arm_N_FILANTI_EX : g.Arm_N_FILANTI_Intr;
    lista.clear();
    if (C.empty())
        return;
    const int nc = static_cast<int>(in.NumAste);
    const double lb = g.Lung_Anc_ZTesa, H = g.Spess_Sol;
    auto Lk = [&](int k) {
        return Distanza(vantor::At(rotaia, static_cast<std::size_t>(k)), vantor::At(rotaia, static_cast<std::size_t>(k) + 1));
    };
    // Starts a run at span k and stretches it over the following spans while they still need bars,
    // the length with anchorages stays below LunghezzaMaxFilante, and bars may follow the bend at
    // the node between. The run carries the smallest count met on the way.
    auto FormaFilante = [&](int k) {
        int a = C[k], fine = k + 1;
        // The limit is tested when a span is added; a single span is accepted whatever its length.
        double lunghezza = Lk(k) + 2 * lb + 2 * H;
        if (a > 0 && !ancDx[k]) {
            for (int m = k + 1; m < nc; ++m) {
                if (C[m] <= 0 || Lk(m) + lunghezza >= LunghezzaMaxFilante)
                    break;
                lunghezza += Lk(m);
                a = std::min(a, C[m]);
                // A node index: the run ends at the node after its last span, so its spans are k
                // to fine - 1.
                fine = m + 1;
                if (ancDx[m])
                    break;
            }
        }
        if (a > 0) {
            for (int m = k; m < fine; ++m)
                C[m] -= a;
            lista.push_back({k, fine, a});
        }
    };
    // What exceeds a run's smallest count is left for later runs. Counts {2, 4, 3}, with no limit
    // reached, give 2 bars over spans 0 to 2, then 1 over spans 1 and 2, then 1 over span 1 alone,
    // which adds up to 2, 4 and 3 again.
    for (int i = 0; i < nc; ++i) {
        FormaFilante(i);
        for (int j = i; j < nc; ++j)
            FormaFilante(j);
    }
    // Counts that no run took (a span needing more bars than both the
    // spans before and after it, once those have been grouped) still are
    // bars the section needs: a bar of that span alone.
    for (int k = 0; k < nc; ++k)
        if (C[k] > 0) {
            lista.push_back({k, k + 1, C[k]});
            C[k] = 0;
        }
}

// Joins a continuous run with a stub of the neighbouring span that meets it at its outer node, so
// that one bar replaces two. Bars pair off by number: a run of 5 and a stub of 3 give 3 joined
// bars and a run of 2. It works on copies and writes back what is left.
void UnisciFilantiMonconi(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g, bool sup)
{
    auto& filanti = sup ? g.Filanti_Sup : g.Filanti_Inf;
    auto& monconi = sup ? g.Monconi_SUP : g.Monconi_Inf;
    auto& uniti = sup ? g.FilEtMonc_Sup : g.FilEtMonc_Inf;
    const auto& rotaia = sup ? g.Punti_Binario_SUP : g.Punti_Binario_INF;
    const auto& ancSx = sup ? g.AncorIncr_Sup_SX : g.AncorIncr_Inf_SX;
    const auto& ancDx = sup ? g.AncorIncr_Sup_DX : g.AncorIncr_Inf_DX;
    const int nc = static_cast<int>(in.NumAste);
    const double lb = g.Lung_Anc_ZTesa, H = g.Spess_Sol;
    auto x = [&](int i) { return static_cast<double>(vantor::At(rotaia, static_cast<std::size_t>(i)).x); };
    auto W = filanti;
    auto S = monconi;
    uniti.clear();
    if (!W.empty() && !S.empty()) {
        for (std::size_t j = 0; j < W.size();) {
            const auto f = W[j];
            bool sinistra = false, destra = false;
            std::size_t iS = 0, iD = 0;
            int num = 0;
            // A run can go on past an end node if a span lies beyond it and bars of this face may
            // follow the bend there.
            const bool allungaSx = f.Ind_N_In > 0 && !ancSx[static_cast<std::size_t>(f.Ind_N_In)];
            const bool allungaDx = f.Ind_N_Fin < nc && !ancDx[static_cast<std::size_t>(f.Ind_N_Fin - 1)];
            if (f.NumTond > 0 && (allungaSx || allungaDx)) {
                double lunghezza = x(f.Ind_N_Fin) - x(f.Ind_N_In) + 2 * lb;
                for (std::size_t t = 0; t < S.size(); ++t) {
                    const auto& m = S[t];
                    if (m.Num_Tond <= 0)
                        continue;
                    // A stub at the end of span Ind_N_In - 1 shares the run's first node, a stub
                    // at the start of span Ind_N_Fin its last. When several fit, the last one
                    // found is used.
                    if (allungaSx && m.B_Moncone_NODO_FIN && m.Indice_Camp == f.Ind_N_In - 1) {
                        lunghezza += (x(f.Ind_N_In) - x(f.Ind_N_In - 1)) * (9 - m.Indice_Sez) / 8.0 + H;
                        if (lunghezza < LunghezzaMaxFilanteMonconi) {
                            sinistra = true;
                            iS = t;
                            num = std::min(m.Num_Tond, f.NumTond);
                        }
                    } else if (allungaDx && !m.B_Moncone_NODO_FIN && m.Indice_Camp == f.Ind_N_Fin) {
                        lunghezza += (x(f.Ind_N_Fin + 1) - x(f.Ind_N_Fin)) * m.Indice_Sez / 8.0 + H;
                        if (lunghezza < LunghezzaMaxFilanteMonconi) {
                            destra = true;
                            iD = t;
                            num = std::min(m.Num_Tond, f.NumTond);
                            // The stubs were made span by span, so the left one has been met
                            // before the right one. The joined bar can then have no more than the
                            // smallest of the run and the two stubs.
                            if (sinistra)
                                num = std::min(num, std::min(S[iS].Num_Tond, f.NumTond));
                        }
                    }
                }
            }
            if (sinistra || destra) {
                uniti.push_back({num, f.Ind_N_In, f.Ind_N_Fin, sinistra, sinistra ? S[iS].Indice_Sez : 0, destra,
                                 destra ? S[iD].Indice_Sez : 0});
                // Used-up entries stay in the copies with count 0, so that j, iS and iD remain
                // valid; they are filtered out when the lists are written back.
                W[j].NumTond -= num;
                if (sinistra)
                    S[iS].Num_Tond -= num;
                if (destra)
                    S[iD].Num_Tond -= num;
                // The counts have changed, so the search starts again from the first run. Each
                // join takes at least one bar off a run, which bounds the repeats.
                j = 0;
            } else {
                ++j;
            }
        }
    }
    filanti.clear();
    for (const auto& f : W)
        if (f.NumTond >= 1)
            filanti.push_back(f);
    monconi.clear();
    for (const auto& m : S)
        if (m.Num_Tond >= 1)
            monconi.push_back(m);
}

// Replaces entries a and b with their merge, placed last. Positions the caller held are no longer
// valid, which is why the limiting functions gather their groups anew on every pass.
template <class T, class F>
void UnisciInCoda(std::vector<T>& v, std::size_t a, std::size_t b, F&& unisci)
{
    const T u = unisci(v[a], v[b]);
    std::vector<T> r;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (i != a && i != b)
            r.push_back(v[i]);
    r.push_back(u);
    v = std::move(r);
}

// The pair of a group to merge: the two nearest by `d`.
template <class D>
std::pair<std::size_t, std::size_t> CoppiaVicina(const std::vector<std::size_t>& G, D&& d)
{
    // G needs at least two entries. The callers pass groups larger than maxCav, so maxCav must be
    // 1 or more. Each further entry is compared with the pair held so far: for reaches 5, 8 and 7,
    // the pair 5 and 8 is 3 apart, but 7 is 1 from 8 and takes the place of 5.
    std::size_t a = G[0], b = G[1];
    for (std::size_t i = 2; i < G.size(); ++i) {
        const std::size_t c = G[i];
        if (d(c, b) < d(a, b))
            a = c;
        else if (d(c, a) < d(a, b))
            b = c;
    }
    return {a, b};
}

// Gives positions in g.Cavallotti, not bars; they hold until the list is next changed.
std::vector<std::size_t> CavallottiNodo(const T_Param_Pro_Graf& g, int i)
{
    std::vector<std::size_t> r;
    for (std::size_t k = 0; k < g.Cavallotti.size(); ++k)
        if (g.Cavallotti[k].Num_App == i)
            r.push_back(k);
    return r;
}
// `fine` picks the stubs at the span's end node, otherwise those at its start node. The positions
// hold until the list changes.
std::vector<std::size_t> MonconiNodo(const T_Param_Pro_Graf& g, int campata, bool fine)
{
    std::vector<std::size_t> r;
    for (std::size_t k = 0; k < g.Monconi_SUP.size(); ++k)
        if (g.Monconi_SUP[k].Indice_Camp == campata && g.Monconi_SUP[k].B_Moncone_NODO_FIN == fine)
            r.push_back(k);
    return r;
}

// Two U-bars over one node become one, reaching as far as the longer on
// each side, after the others.
void UnisciCavallotti(std::size_t a, std::size_t b, T_Param_Pro_Graf& g)
{
    // 2 bars from section 7 to 1 and 3 bars from section 8 to 2 become 5 bars from 7 to 2: no
    // section loses bars, and some gain.
    UnisciInCoda(g.Cavallotti, a, b, [](const T_Cavallotto& p, const T_Cavallotto& q) {
        return T_Cavallotto{p.Num_App, std::min(p.Index_Sez_Sx, q.Index_Sez_Sx), std::max(p.Index_Sez_Dx, q.Index_Sez_Dx),
                            p.Num_Tond + q.Num_Tond};
    });
}
// Two stubs of one span end likewise, with the longer reach.
void UnisciMonconi(std::size_t a, std::size_t b, T_Param_Pro_Graf& g)
{
    UnisciInCoda(g.Monconi_SUP, a, b, [](const T_Moncone& p, const T_Moncone& q) {
        // Farther from the support means a lower section at the span's end and a higher one at its
        // start.
        const int sez =
            p.B_Moncone_NODO_FIN ? std::min(p.Indice_Sez, q.Indice_Sez) : std::max(p.Indice_Sez, q.Indice_Sez);
        return T_Moncone{p.Indice_Camp, sez, p.Num_Tond + q.Num_Tond, p.B_Moncone_NODO_FIN};
    });
}
// U-bar a takes stub b's bars and reach; the stub goes.
void AssorbiMoncone(std::size_t a, std::size_t b, T_Param_Pro_Graf& g)
{
    const auto m = g.Monconi_SUP[b];
    auto& cav = g.Cavallotti[a];
    // The stub's bars now lie on the other side of the node as well, along the U-bar's reach
    // there, so that span gains bars it did not ask for.
    cav.Num_Tond += m.Num_Tond;
    if (m.B_Moncone_NODO_FIN)
        cav.Index_Sez_Sx = std::min(cav.Index_Sez_Sx, m.Indice_Sez);
    else
        cav.Index_Sez_Dx = std::max(cav.Index_Sez_Dx, m.Indice_Sez);
    g.Monconi_SUP.erase(g.Monconi_SUP.begin() + static_cast<std::ptrdiff_t>(b));
}

void Somma(int32_t& c, int32_t v)
{
    // Checked at each addition, so the error comes before the count is packed into the design
    // record.
    c += v;
    if (c > 255)
        throw vantor::EMovra("Una sezione del solaio riceve più di 255 barre, quante il solaio ne registra: "
                             "ridurre la larghezza della striscia.");
}

} // namespace dettaglio_ferri

using namespace dettaglio_ferri;

// Keeps the defaults of TOpzioniFerri and shuts out bent bars unless the floor's general data
// admit them.
TOpzioniFerri OpzioniFerriSolaio(const Tpdl_DatiInput_ProgTCont& in)
{
    TOpzioniFerri op;
    op.EscludiSagomati = in.DatiGen.SagomatiAmmessi() == 0;
    return op;
}

// P is the crossing of the two unlimited lines; Codice tells where it lies: 1 inside both
// segments, 4 outside at least one, 0 when there is none. Segment (0,0)-(10,0) with (5,-1)-(5,1)
// gives den = 20, t = u = 0.5, P = (5,0), code 1. Moving the second to x = 15 gives t = 1.5, P =
// (15,0), code 4. Several callers use P with code 4 on purpose.
TIncrocio IntersecaSegmenti(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    TIncrocio r;
    const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    const double den = dx1 * dy2 - dy1 * dx2;
    const double scala = std::hypot(dx1, dy1) * std::hypot(dx2, dy2);
    // den is the product of the two lengths and the sine of their angle, so comparing it with
    // scala makes the test independent of length. The negated form also catches NaN and segments
    // of zero length; P is not computed then.
    if (!(std::abs(den) > 1e-12 * scala)) {
        r.Codice = 0;
        return r;
    }
    const double t = ((x3 - x1) * dy2 - (y3 - y1) * dx2) / den;
    const double u = ((x3 - x1) * dy1 - (y3 - y1) * dx1) / den;
    r.P = Punto(x1 + t * dx1, y1 + t * dy1);
    // A tolerance on the parameters t and u, not a distance: a crossing right at a segment's end
    // still counts as inside after rounding.
    constexpr double e = 1e-9;
    r.Codice = t >= -e && t <= 1 + e && u >= -e && u <= 1 + e ? 1 : 4;
    return r;
}

namespace dettaglio_ferri {

// One slope per span, so one fewer than the nodes; empty for fewer than two nodes.
std::vector<double> Pendenze(const std::vector<TPuntoFerro>& nodi)
{
    std::vector<double> th(nodi.size() > 0 ? nodi.size() - 1 : 0);
    for (std::size_t k = 0; k < th.size(); ++k)
        th[k] = Pendenza(nodi, k);
    return th;
}

// Per node: the profile turns upwards (`sopra`) or downwards there.
std::vector<bool> Concavita(const std::vector<TPuntoFerro>& nodi, bool sopra)
{
    const auto th = Pendenze(nodi);
    std::vector<bool> r(nodi.size(), false);
    // The two end nodes stay false, having a span on one side only. A change of slope up to 0.001
    // rad counts as straight.
    for (std::size_t i = 1; i + 1 < nodi.size(); ++i) {
        const double ain = th[i - 1], aout = th[i];
        if (std::abs(ain - aout) <= 0.001)
            continue;
        r[i] = sopra ? ain < aout : ain > aout;
    }
    return r;
}
std::vector<bool> ConcavitaSuperiore(const std::vector<TPuntoFerro>& nodi) { return Concavita(nodi, true); }
std::vector<bool> ConcavitaInferiore(const std::vector<TPuntoFerro>& nodi) { return Concavita(nodi, false); }

// A bar line `e` above the nodes: it starts and ends at the outer faces of
// the end supports moved in by the end cover `c`, and meets on the
// bisector at every kink.
std::vector<TPuntoFerro> Binario(const std::vector<float>& w, const std::vector<TPuntoFerro>& nodi, double e, double c)
{
    const auto th = Pendenze(nodi);
    const std::size_t nc = th.size();
    std::vector<TPuntoFerro> p(nodi.size());
    if (nc == 0)
        return p;
    {
        // `e` is measured square to the span, hence e / cos(a) in the vertical. On a level span
        // with a support 300 wide, c = 25 and e = 180, the line starts 125 before the node and 180
        // above it.
        const double a = th[0], l = w[0];
        p[0] = Punto(nodi[0].x - l / 2 + c, e / std::cos(a) + nodi[0].y - std::tan(a) * (l / 2 - c));
    }
    for (std::size_t i = 1; i < nc; ++i) {
        const double ain = th[i - 1], aout = th[i];
        // beta is square to the mean of the two slopes, (ain + aout) / 2 + 90°. The 10000 gives
        // just a direction: P is right beyond it too. Each point starts from the one before, so
        // the nodes must be taken in order.
        const double beta = aout + std::numbers::pi / 2 - (aout - ain) / 2;
        const auto q = p[i - 1];
        const auto N = nodi[i];
        p[i] = IntersecaSegmenti(q.x, q.y, q.x + 10000 * std::cos(ain), q.y + 10000 * std::sin(ain), N.x, N.y,
                                 N.x + 10000 * std::cos(beta), N.y + 10000 * std::sin(beta))
                   .P;
    }
    {
        // The last point is set from the last span's own slope and node, mirroring the first.
        const double a = th[nc - 1], l = w[nc];
        p[nc] = Punto(nodi[nc].x + l / 2 - c, e / std::cos(a) + nodi[nc].y + std::tan(a) * (l / 2 - c));
    }
    return p;
}
std::vector<TPuntoFerro> BinarioSuperiore(const std::vector<float>& w, const std::vector<TPuntoFerro>& nodi,
                                          double coprSup, double coprLat, double H)
{
    return Binario(w, nodi, H - coprSup, coprLat);
}
std::vector<TPuntoFerro> BinarioInferiore(const std::vector<float>& w, const std::vector<TPuntoFerro>& nodi,
                                          double offsetInf, double coprLat)
{
    return Binario(w, nodi, offsetInf, coprLat);
}

// Whether the bars of span k run on past its ends or are anchored there.
void ParametriEstremiCampata(std::size_t k, T_Param_Pro_Graf& g)
{
    // At the strip's outer ends nothing is set, so the false and 0 assigned by
    // PreparaGeometriaFerri remain and the bars are anchored at the support. At inner nodes the
    // bars may extend along the neighbour's slope. Both spans of a node read the same bend flag,
    // so the right end of span k and the left end of span k + 1 agree.
    const std::size_t nc = g.Coord_Nodi.size() - 1;
    if (k > 0) {
        g.Estendi_Sx[k] = true;
        g.Alfa_Tratt_Sx[k] = static_cast<float>(Pendenza(g.Coord_Nodi, k - 1));
        g.AncorIncr_Sup_SX[k] = g.Array_Bool_Concav_Sup[k];
        // For bottom bars the bend matters only over a support narrower than 200; on a wider one
        // they follow it.
        g.AncorIncr_Inf_SX[k] = g.Array_Bool_Concav_INF[k] && g.L_App[k] < 200;
    }
    if (k + 1 < nc) {
        g.Estendi_Dx[k] = true;
        g.Alfa_Tratt_Dx[k] = static_cast<float>(Pendenza(g.Coord_Nodi, k + 1));
        g.AncorIncr_Sup_DX[k] = g.Array_Bool_Concav_Sup[k + 1];
        g.AncorIncr_Inf_DX[k] = g.Array_Bool_Concav_INF[k + 1] && g.L_App[k + 1] < 200;
    }
}

} // namespace dettaglio_ferri

// g.Fi_Prog must be set before the call, since the anchorage length is computed from it. Missing
// nodes or members raise ERangeError; by then the heights and covers in g have already been
// replaced.
void PreparaGeometriaFerri(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g)
{
    const auto& s = in.Solaio;
    const int tipo = s.TipoSolaioGrufo();
    if (tipo == 1 || tipo == 2) {
        g.Spess_Sol = AltezzaSolaioLamiera(in);
        g.Sp_IncrInf = 0;
    } else {
        // The bottom bars lie on the precast panel.
        g.Spess_Sol = s.SpessoreSoletta() + s.AltezzaNervatura() + s.SpessoreLamiera();
        g.Sp_IncrInf = s.SpessoreLamiera();
    }
    g.Coprfer_Sup = in.DatiGen.CopriferroSup();
    g.Coprfer_Lat = g.Coprfer_Inf = in.DatiGen.CopriferroInf();
    const auto m = MaterialiVerifica(in);
    g.Lung_Anc_ZTesa = static_cast<float>(LunghezzaAncoraggioZonaTesa(g.Fi_Prog, m.fck, m.fyd));
    const std::size_t nc = in.NumAste, nn = nc + 1;
    if (in.Nodi.size() < nn || in.Aste.size() < nc)
        throw vantor::ERangeError("nodi o aste del solaio mancanti");
    g.Coord_Nodi.assign(nn, {});
    g.L_App.assign(nn, 0);
    for (std::size_t i = 0; i < nn; ++i) {
        // Ordinates lose their decimals (12.9 becomes 12). Slopes, bends and bar lines are all
        // worked out from these stored values, so they agree with one another.
        g.Coord_Nodi[i] = {in.Nodi[i].x, std::trunc(in.Nodi[i].y)};
        g.L_App[i] = static_cast<float>(in.Nodi[i].LarghezzaAppoggio);
    }
    g.Array_Bool_Concav_Sup = ConcavitaSuperiore(g.Coord_Nodi);
    g.Array_Bool_Concav_INF = ConcavitaInferiore(g.Coord_Nodi);
    // Cleared for every span first, because ParametriEstremiCampata writes the inner ends only.
    for (auto* v : {&g.AncorIncr_Sup_SX, &g.AncorIncr_Sup_DX, &g.AncorIncr_Inf_SX, &g.AncorIncr_Inf_DX, &g.Estendi_Sx,
                    &g.Estendi_Dx})
        v->assign(nc, false);
    g.Alfa_Tratt_Sx.assign(nc, 0);
    g.Alfa_Tratt_Dx.assign(nc, 0);
    // Heights of the two lines above the nodes. With a thickness of 240, covers of 25 on top and
    // 20 below and a panel of 40, they are 215 and 60; the 155 between them is what
    // TCostruttoreGrafici::Z returns. Changing an offset here means changing Z too.
    g.Punti_Binario_SUP = BinarioSuperiore(g.L_App, g.Coord_Nodi, g.Coprfer_Sup, g.Coprfer_Lat, g.Spess_Sol);
    g.Punti_Binario_INF = BinarioInferiore(g.L_App, g.Coord_Nodi, g.Coprfer_Inf + g.Sp_IncrInf, g.Coprfer_Lat);
    for (std::size_t k = 0; k < nc; ++k)
        ParametriEstremiCampata(k, g);
}

void GeneraFilantiSuperiori(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g) { GeneraFilanti(in, g, true); }
void GeneraFilantiInferiori(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g) { GeneraFilanti(in, g, false); }
void UnisciFilantiMonconiSuperiori(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g)
{
    UnisciFilantiMonconi(in, g, true);
}
void UnisciFilantiMonconiInferiori(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g)
{
    UnisciFilantiMonconi(in, g, false);
}

// Merges the U-bars of each node until no more than maxCav groups are left there. Each merge
// removes one group, so the inner loop ends.
void LimitaCavallottiAppoggio(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g, int maxCav)
{
    const int nc = in.NumAste;
    if (nc <= 1 || static_cast<int>(g.Cavallotti.size()) <= maxCav)
        return;
    for (int i = 0; i < nc; ++i)
        for (;;) {
            const auto G = CavallottiNodo(g, i);
            if (static_cast<int>(G.size()) <= maxCav)
                break;
            const auto& c = g.Cavallotti;
            const auto [a, b] = CoppiaVicina(G, [&](std::size_t p, std::size_t q) {
                return std::abs(c[p].Index_Sez_Sx - c[q].Index_Sez_Sx) + std::abs(c[p].Index_Sez_Dx - c[q].Index_Sez_Dx);
            });
            UnisciCavallotti(a, b, g);
        }
}

// Merges stubs only on a side that alone holds more than maxCav groups, the side before the node
// first. With maxCav = 2, one U-bar, 3 stubs before the node and 1 after it, two of the 3 are
// merged and the loop stops with 4 groups in all. AssorbiMonconiInCavallotti, run next, counts
// stubs and U-bars together.
void LimitaMonconiAppoggio(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g, int maxCav)
{
    const int nc = in.NumAste;
    if (nc <= 1 || g.Monconi_SUP.empty())
        return;
    for (int i = 1; i < nc; ++i)
        for (;;) {
            const auto C = CavallottiNodo(g, i);
            const auto E = MonconiNodo(g, i - 1, true), Sst = MonconiNodo(g, i, false);
            const int nC = static_cast<int>(C.size()), nE = static_cast<int>(E.size()), nS = static_cast<int>(Sst.size());
            if (nC + nE + nS <= maxCav || (nE <= maxCav && nS <= maxCav))
                break;
            const auto& G = nE > maxCav ? E : Sst;
            const auto& m = g.Monconi_SUP;
            const auto [a, b] = CoppiaVicina(
                G, [&](std::size_t p, std::size_t q) { return std::abs(m[p].Indice_Sez - m[q].Indice_Sez); });
            UnisciMonconi(a, b, g);
        }
}

// Counts each side of a node as its U-bars plus that side's stubs. While a side exceeds maxCav, a
// stub is absorbed by a U-bar, those before the node ahead of those after it. Each pass erases one
// stub, so the loop ends at the latest when the node has none left.
void AssorbiMonconiInCavallotti(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g, int maxCav)
{
    const int nc = in.NumAste;
    if (nc <= 1 || g.Cavallotti.empty() || g.Monconi_SUP.empty())
        return;
    for (int i = 1; i < nc; ++i)
        for (;;) {
            const auto C = CavallottiNodo(g, i);
            const auto E = MonconiNodo(g, i - 1, true), Sst = MonconiNodo(g, i, false);
            const int nC = static_cast<int>(C.size()), nE = static_cast<int>(E.size()), nS = static_cast<int>(Sst.size());
            if (C.empty() || (E.empty() && Sst.empty()) || (nC + nE <= maxCav && nC + nS <= maxCav))
                break;
            const bool fine = !E.empty();
            const std::size_t b = fine ? E[0] : Sst[0];
            const auto m = g.Monconi_SUP[b];
            std::size_t a = C[0];
            int best = INT32_MAX;
            for (const auto c : C) {
                // Reaches are compared on the stub's own side of the node, so the U-bar chosen is
                // the one that changes least; on a tie the first is kept.
                const int sez = fine ? g.Cavallotti[c].Index_Sez_Sx : g.Cavallotti[c].Index_Sez_Dx;
                if (std::abs(sez - m.Indice_Sez) < best) {
                    best = std::abs(sez - m.Indice_Sez);
                    a = c;
                }
            }
            AssorbiMoncone(a, b, g);
        }
}

// Recounts the bars as laid, after rounding, merging and joining, so a section may show more than
// the checks asked for. `arm` is replaced once the counting is done; an error raised while
// counting leaves it as it was.
void RicostruisciFerriProgetto(std::size_t nc, const T_Param_Pro_Graf& g, std::vector<quarnet::Tpdl_ArmProgCamp>& arm)
{
    std::vector<std::array<int32_t, NS>> sup(nc), inf(nc);
    for (auto* v : {&sup, &inf})
        for (auto& r : *v)
            r.fill(0);
    auto campata = [&](std::vector<std::array<int32_t, NS>>& v, int k) -> std::array<int32_t, NS>& {
        if (k < 0 || static_cast<std::size_t>(k) >= nc)
            throw vantor::ERangeError("campata " + std::to_string(k) + " fuori dal solaio");
        return v[static_cast<std::size_t>(k)];
    };
    // Section ranges are cut to 0 to 8, while a span outside the floor is an error.
    auto tratto = [&](std::vector<std::array<int32_t, NS>>& v, int k, int j0, int j1, int n) {
        auto& c = campata(v, k);
        for (int j = std::max(0, j0); j <= std::min(NS - 1, j1); ++j)
            Somma(c[static_cast<std::size_t>(j)], n);
    };
    auto filanti = [&](std::vector<std::array<int32_t, NS>>& v, const std::vector<T_Filante>& l) {
        for (const auto& f : l)
            for (int k = f.Ind_N_In; k < f.Ind_N_Fin; ++k)
                tratto(v, k, 0, NS - 1, f.NumTond);
    };
    auto filMonc = [&](std::vector<std::array<int32_t, NS>>& v, const std::vector<TFilanteEtMonconi>& l) {
        // A joined bar covers its own spans in full and the neighbours in part. 2 bars from node 1
        // to node 2 with a left stub at section 6 count 2 at sections 6 to 8 of span 0 and 2 all
        // along span 1.
        for (const auto& f : l) {
            if (f.MS_Presente)
                tratto(v, f.Indice_Nodo_In - 1, f.MS_Index_Sez, NS - 1, f.NumTond);
            for (int k = f.Indice_Nodo_In; k < f.Indice_Nodo_FIN; ++k)
                tratto(v, k, 0, NS - 1, f.NumTond);
            if (f.MD_Presente)
                tratto(v, f.Indice_Nodo_FIN, 0, f.MD_Indice_NumSez, f.NumTond);
        }
    };
    auto monconi = [&](std::vector<std::array<int32_t, NS>>& v, const std::vector<T_Moncone>& l) {
        for (const auto& m : l) {
            if (m.B_Moncone_NODO_FIN)
                tratto(v, m.Indice_Camp, m.Indice_Sez, NS - 1, m.Num_Tond);
            else
                tratto(v, m.Indice_Camp, 0, m.Indice_Sez, m.Num_Tond);
        }
    };
    filanti(sup, g.Filanti_Sup);
    filMonc(sup, g.FilEtMonc_Sup);
    filanti(inf, g.Filanti_Inf);
    filMonc(inf, g.FilEtMonc_Inf);
    for (const auto& s : g.Sagomati)
        for (int j = 0; j < NS; ++j) {
            if (s.Index_Sez_Sx < j && j < s.Index_Sez_Dx)
                tratto(inf, s.Indice_Camp, j, j, s.Num_Tond);
            else
                tratto(sup, s.Indice_Camp, j, j, s.Num_Tond);
        }
    for (const auto& c : g.Cavallotti) {
        // A U-bar over node n covers span n - 1 from its left index to the end, and span n from
        // the start to its right index.
        tratto(sup, c.Num_App - 1, c.Index_Sez_Sx, NS - 1, c.Num_Tond);
        tratto(sup, c.Num_App, 0, c.Index_Sez_Dx, c.Num_Tond);
    }
    monconi(sup, g.Monconi_SUP);
    monconi(inf, g.Monconi_Inf);
    // Each section is written with Fi_Prog for both faces, the diameter all the bars of this
    // generation share.
    arm.assign(nc, quarnet::Tpdl_ArmProgCamp(NS, 0));
    for (std::size_t k = 0; k < nc; ++k)
        for (std::size_t j = 0; j < NS; ++j)
            arm[k][j] = ImpaccaArmProg(sup[k][j], g.Fi_Prog, inf[k][j], g.Fi_Prog);
}

// On entry out.ArmProgCamp holds the bars the checks ask for, on return those laid.
// PreparaGeometriaFerri must have run. The order of the steps matters: each one sees just what the
// earlier ones left in R, and the last two turn any remainder into continuous bars, so no demand
// is dropped.
void GeneraFerriSolaio(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& g,
                       quarnet::Tpdl_Dati_Output_ProgTCont& out, const TOpzioniFerri& op)
{
    const std::size_t nc = in.NumAste;
    if (g.Coord_Nodi.size() < nc + 1 || out.ArmProgCamp.size() < nc)
        throw vantor::ERangeError("disposizione delle barre del solaio senza geometria o senza armature di progetto");
    TGeneratoreFerri G{in, g, op, {}, 1};
    // The step is the number of modules when bars go rib by rib, otherwise 1. The floor of 1 keeps
    // Arrotonda from dividing by zero.
    G.n = op.PassoPerNervatura ? std::max(1, static_cast<int>(in.Solaio.NumModuli())) : 1;
    g.Arm_N_FILANTI_EX.assign(nc, 0);
    g.Arm_N_FILANTI_Intr.assign(nc, 0);
    g.Sagomati.clear();
    g.Cavallotti.clear();
    g.Monconi_SUP.clear();
    g.Monconi_Inf.clear();
    G.R.assign(nc, {});
    for (std::size_t k = 0; k < nc; ++k)
        for (std::size_t j = 0; j < NS; ++j) {
            int ns = 0, ps = 0, ni = 0, pi = 0;
            // Only the two counts are taken over; the bars are laid and written back with
            // g.Fi_Prog.
            SpacchettaArmProg(vantor::At(out.ArmProgCamp[k], j), ns, ps, ni, pi);
            G.R[k][j] = {ns, ni};
        }
    auto& R = G.R;
    // The middle top demand goes first, so that U-bars and stubs deal with what remains near the
    // supports.
    for (std::size_t k = 0; k < nc; ++k)
        G.SupInterni(k);
    // The bottom demand common to all sections of a span becomes continuous bars; what rises above
    // it is left for the next steps.
    for (std::size_t k = 0; k < nc; ++k) {
        int a = INT32_MAX;
        for (const auto& e : R[k])
            a = std::min(a, e.inf);
        if (a > 0) {
            g.Arm_N_FILANTI_Intr[k] += G.Arrotonda(a);
            for (auto& e : R[k])
                e.inf = std::max(0, e.inf - a);
        }
    }
    // This pass needs top demand at both ends as well as bottom demand, so it must come before the
    // U-bars use up the ends.
    if (!op.EscludiSagomati && op.SagomatiPrimoPasso)
        for (std::size_t k = 0; k < nc; ++k)
            if (G.AppoggiConLarghezza(k))
                G.CercaFerriSagomati(1, k);
    // Every span keeps at least one bar per rib along its bottom.
    for (std::size_t k = 0; k < nc && op.MaxFerriInferiori != 0; ++k)
        if (g.Arm_N_FILANTI_Intr[k] == 0) {
            // The smaller end demand, if there is one; otherwise one bar per rib, or a single bar
            // when the step does not follow the ribs. Setting op.MaxFerriInferiori to 0 turns this
            // off.
            int a = std::min(R[k][0].inf, R[k][8].inf);
            if (a < 1)
                a = op.PassoPerNervatura ? G.n : 1;
            G.FilanteInf(k, a);
        }
    // Inner nodes only: a U-bar needs a span on both sides. The strip's end nodes are left to the
    // stubs.
    for (std::size_t k = 0; k + 1 < nc; ++k)
        if (NodoAppoggio(in, k + 1))
            G.GeneraCavallotti(k + 1);
    for (std::size_t k = 0; k < nc; ++k)
        G.SupInterni(k);
    // Bottom bars needed at both supports run through; afterwards at least one end section of the
    // span is covered.
    for (std::size_t k = 0; k < nc; ++k) {
        const int a = MinFerriInferioriEstremi(R[k]);
        if (a > 0)
            G.FilanteInf(k, a);
    }
    // In spans without continuous top bars, the bottom demand left between the ends goes to bent
    // bars. They also supply top bars at the supports, so this must come before the stubs are
    // counted.
    if (!op.EscludiSagomati && op.SagomatiSecondoPasso)
        for (std::size_t k = 0; k < nc; ++k)
            if (G.AppoggiConLarghezza(k) && g.Arm_N_FILANTI_EX[k] == 0)
                G.CercaFerriSagomati(2, k);
    for (std::size_t k = 0; k < nc; ++k)
        G.GeneraMonconiSuperiori(k);
    // Top demand that neither U-bars nor stubs could take becomes continuous bars over the whole
    // span.
    for (std::size_t k = 0; k < nc; ++k) {
        const int a = AzzeraFerriSuperiori(R[k]);
        if (a > 0)
            g.Arm_N_FILANTI_EX[k] += G.Arrotonda(a);
    }
    for (std::size_t k = 0; k < nc; ++k) {
        const int a = MaxFerriInferiori(R[k]);
        if (a > 0)
            G.FilanteInf(k, a);
    }
    // Runs are formed first, because stubs can be joined only to runs that exist.
    GeneraFilantiSuperiori(in, g);
    UnisciFilantiMonconiSuperiori(in, g);
    GeneraFilantiInferiori(in, g);
    UnisciFilantiMonconiInferiori(in, g);
    // Comes after the joining, so that stubs already part of a longer bar are no longer counted at
    // their node.
    if (op.RifinituraArmature) {
        LimitaCavallottiAppoggio(in, g, op.MaxCavallotti);
        LimitaMonconiAppoggio(in, g, op.MaxCavallotti);
        AssorbiMonconiInCavallotti(in, g, op.MaxCavallotti);
    }
    RicostruisciFerriProgetto(nc, g, out.ArmProgCamp);
}

// ---------------------------------------------------------------------------
// Bar graphs.

void TGraficoBarra::Aggiungi(TPuntoFerro p)
{
    // The limit is the number of points the fixed bar record can hold.
    if (Punti.size() >= MaxPunti)
        throw vantor::ERangeError("barra del solaio con più di 51 punti");
    Punti.push_back(p);
}

double TGraficoBarra::Lunghezza() const
{
    double l = 0;
    for (std::size_t i = 1; i < Punti.size(); ++i)
        l += Distanza(Punti[i - 1], Punti[i]);
    return l;
}

quarnet::TVS_BarraGraph ImmagineGraficoBarra(const TGraficoBarra& g)
{
    // Fixed byte layout, which GraficoBarraDaImmagine mirrors: diameter at 0, number at 4, type at
    // 8, point count at 12, then 8 bytes per point. The point with index 2 has x at 32 and y at
    // 36; the 51st ends at byte 424.
    quarnet::TVS_BarraGraph b;
    b.Set<int32_t>(0, g.Diametro);
    b.Set<int32_t>(4, g.Numero);
    b.Set<uint8_t>(8, g.Tipo);
    b.Set<int32_t>(12, static_cast<int32_t>(g.Punti.size()));
    for (std::size_t i = 0; i < g.Punti.size() && i < TGraficoBarra::MaxPunti; ++i) {
        b.Set<float>(16 + 8 * i, g.Punti[i].x);
        b.Set<float>(20 + 8 * i, g.Punti[i].y);
    }
    return b;
}

TGraficoBarra GraficoBarraDaImmagine(const quarnet::TVS_BarraGraph& b)
{
    TGraficoBarra g;
    g.Diametro = b.Get<int32_t>(0);
    g.Numero = b.Get<int32_t>(4);
    g.Tipo = b.Get<uint8_t>(8);
    const int32_t n = b.Get<int32_t>(12);
    // Checked before the points are read, since a damaged count would lead outside their area.
    if (n < 0 || n > static_cast<int32_t>(TGraficoBarra::MaxPunti))
        throw vantor::EFileDanneggiato("barra del solaio con " + std::to_string(n) + " punti");
    for (int32_t i = 0; i < n; ++i)
        g.Punti.push_back({b.Get<float>(16 + 8 * static_cast<std::size_t>(i)), b.Get<float>(20 + 8 * static_cast<std::size_t>(i))});
    return g;
}

namespace dettaglio_ferri {

// The point at distance l from p in direction u. A negative l goes backwards, which the anchorages
// use to place tips.
TPuntoFerro Piu(TPuntoFerro p, double l, double u) { return Punto(p.x + l * std::cos(u), p.y + l * std::sin(u)); }
double Minimo100(double r) { return r > 100 ? r : 100; }

// What a bar end at node n needs.
struct TEstremo {
    // P is the node's point on the bar's own line, Q the one on the opposite line: for a bottom
    // bar, Q is on the top line.
    TPuntoFerro P, Q, N;
    // theta is the slope of the bar's own span, alfa that of the span beyond the node, L the
    // anchorage to provide, w the support width, a that width less the end cover, z the distance
    // between the two lines.
    double theta = 0, alfa = 0, L = 0, w = 0, a = 0, z = 0;
    bool estendi = false;
};

class TCostruttoreGrafici {
public:
    // Holds references, so the record and the options must outlive the builder.
    TCostruttoreGrafici(const T_Param_Pro_Graf& g, const TOpzioniFerri& op) : g_(g), op_(op) {}

    std::vector<TGraficoBarra> Tutti()
    {
        // One graph per group, with the number of bars in Numero. Top bars come first, then the
        // bent ones, then the bottom ones.
        std::vector<TGraficoBarra> r;
        for (const auto& c : g_.Cavallotti)
            r.push_back(GraficoCavallotto(c));
        for (const auto& m : g_.Monconi_SUP)
            r.push_back(m.B_Moncone_NODO_FIN ? GraficoMonconeFine(m, true) : GraficoMonconeInizio(m, true));
        for (const auto& f : g_.Filanti_Sup)
            r.push_back(GraficoFilante(f, true));
        for (const auto& f : g_.FilEtMonc_Sup)
            r.push_back(GraficoFilanteMonconi(f, true));
        for (const auto& s : g_.Sagomati)
            r.push_back(GraficoSagomato(s));
        for (const auto& f : g_.Filanti_Inf)
            r.push_back(GraficoFilante(f, false));
        for (const auto& m : g_.Monconi_Inf)
            r.push_back(m.B_Moncone_NODO_FIN ? GraficoMonconeFine(m, false) : GraficoMonconeInizio(m, false));
        for (const auto& f : g_.FilEtMonc_Inf)
            r.push_back(GraficoFilanteMonconi(f, false));
        return r;
    }

private:
    const T_Param_Pro_Graf& g_;
    const TOpzioniFerri& op_;

    const std::vector<TPuntoFerro>& Rotaia(bool sup) const { return sup ? g_.Punti_Binario_SUP : g_.Punti_Binario_INF; }
    TPuntoFerro R(bool sup, int i) const { return vantor::At(Rotaia(sup), static_cast<std::size_t>(i)); }
    double Theta(int k) const { return Pendenza(g_.Coord_Nodi, static_cast<std::size_t>(k)); }
    double X(int i) const { return vantor::At(g_.Coord_Nodi, static_cast<std::size_t>(i)).x; }
    // Abscissa of section s of span k: with nodes at 0 and 4000, section 3 is at 1500.
    double Xs(int k, int s) const { return X(k) + s * (X(k + 1) - X(k)) / 8; }
    // The distance between the two bar lines: over a precast panel the
    // bottom bars lie on it, so the turn to the other line is that much
    // shorter and the anchorage counts only what the bar really runs.
    double Z() const { return g_.Spess_Sol - g_.Coprfer_Sup - g_.Coprfer_Inf - g_.Sp_IncrInf; }
    // The ordinate of a bar line at x, on its segment of span k.
    double Ordinata(bool sup, int k, double x, double estensione = 100000) const
    {
        // The vertical through x is crossed with the unlimited bar line, so an x beyond the span
        // gives a point on the line's extension. `estensione` sets just the length of the
        // vertical, not the result. A segment with no crossing gives the ordinate of its first
        // point.
        const auto a = R(sup, k), b = R(sup, k + 1);
        const auto c = IntersecaSegmenti(x, estensione, x, -estensione, a.x, a.y, b.x, b.y);
        return c.Codice == 0 ? a.y : c.P.y;
    }
    TPuntoFerro SullaRotaia(bool sup, int k, double x) const { return Punto(x, Ordinata(sup, k, x)); }
    // Free ends: the bar comes from the right (left end) or from the left.
    TPuntoFerro LiberoSinistro(bool sup, int k, int s) const
    {
        // Section 8 counts from the support's face, the others from the section itself; anchorage
        // and thickness are then added away from the node. In a level span from 0 to 4000 with lb
        // = 400 and H = 200, section 7 gives 3500 - 600 = 2900, and section 8 on a support 300
        // wide gives 3850 - 600 = 3250.
        double x = s == 8 ? X(k + 1) - vantor::At(g_.L_App, static_cast<std::size_t>(k) + 1) / 2 : Xs(k, s);
        x -= (g_.Lung_Anc_ZTesa + g_.Spess_Sol) * std::cos(Theta(k));
        return SullaRotaia(sup, k, x);
    }
    TPuntoFerro LiberoDestro(bool sup, int k, int s) const
    {
        // Mirror of the left end: here section 0 is the one that counts from the support's face.
        double x = s == 0 ? X(k) + vantor::At(g_.L_App, static_cast<std::size_t>(k)) / 2 : Xs(k, s);
        x += (g_.Lung_Anc_ZTesa + g_.Spess_Sol) * std::cos(Theta(k));
        return SullaRotaia(sup, k, x);
    }
    // `campata` is the span the bar lies in: after the node at a start, before it at an end. The
    // slope beyond the node and the permission to extend are read for that same side.
    TEstremo Estremo(bool sup, int nodo, int campata, bool inizio, double L) const
    {
        TEstremo e;
        e.P = R(sup, nodo);
        e.Q = R(!sup, nodo);
        e.N = vantor::At(g_.Coord_Nodi, static_cast<std::size_t>(nodo));
        e.theta = Theta(campata);
        const auto k = static_cast<std::size_t>(campata);
        e.alfa = inizio ? vantor::At(g_.Alfa_Tratt_Sx, k) : vantor::At(g_.Alfa_Tratt_Dx, k);
        e.estendi = inizio ? vantor::At(g_.Estendi_Sx, k) : vantor::At(g_.Estendi_Dx, k);
        e.L = L;
        e.w = vantor::At(g_.L_App, static_cast<std::size_t>(nodo));
        e.a = e.w - g_.Coprfer_Lat;
        e.z = Z();
        return e;
    }
    bool Inclinato(bool sup, int campata, bool inizio) const
    {
        const auto k = static_cast<std::size_t>(campata);
        if (sup)
            return inizio ? vantor::At(g_.AncorIncr_Sup_SX, k) : vantor::At(g_.AncorIncr_Sup_DX, k);
        return inizio ? vantor::At(g_.AncorIncr_Inf_SX, k) : vantor::At(g_.AncorIncr_Inf_DX, k);
    }

    // Ordinary ends: at a free strip end the bar turns at the support to
    // the other line and runs back along it for what the anchorage still
    // needs (at least 100 mm); where a span follows it runs straight on.
    void AncoraggioInizioSup(TGraficoBarra& b, const TEstremo& e) const
    {
        // Points go from the tip to the node. On a level span with a = 275 and z = 150, L = 250
        // fits on the support and gives P alone; L = 350 turns down to Q; L = 600 also runs 600 -
        // 275 - 150 = 175 along the other line; L = 500 would need just 75 there and gets 100.
        const double c = std::cos(e.theta);
        if (e.estendi) {
            b.Aggiungi(Piu(e.P, -Minimo100(e.L), e.alfa));
            b.Aggiungi(e.P);
        } else if (e.L < e.a / c) {
            b.Aggiungi(e.P);
        } else if (e.L > e.a / c + e.z / c) {
            // A support no wider than the end cover offers no length, so only the turn between the
            // lines is deducted.
            const double r = e.w <= g_.Coprfer_Lat ? e.L - e.z / c : e.L - e.a / c - e.z / c;
            b.Aggiungi(Piu(e.Q, Minimo100(r), e.theta));
            b.Aggiungi(e.Q);
            b.Aggiungi(e.P);
        } else {
            b.Aggiungi(e.Q);
            b.Aggiungi(e.P);
        }
    }
    void AncoraggioFineSup(TGraficoBarra& b, const TEstremo& e) const
    {
        // The cases of the start, written from the node to the tip. Where a span follows, the
        // extra point is added only if L exceeds the support width; otherwise the bar stops at the
        // node.
        const double c = std::cos(e.theta);
        if (e.estendi) {
            b.Aggiungi(e.P);
            if (e.L > e.w)
                b.Aggiungi(Piu(e.P, Minimo100(e.L), e.alfa));
        } else if (e.L < e.a / c) {
            b.Aggiungi(e.P);
        } else if (e.L >= e.a / c + e.z / c) {
            const double r = e.a > 0 ? e.L - e.a / c - e.z / c : e.L - e.z / c;
            b.Aggiungi(e.P);
            b.Aggiungi(e.Q);
            b.Aggiungi(Piu(e.Q, -Minimo100(r), e.theta));
        } else {
            b.Aggiungi(e.P);
            b.Aggiungi(e.Q);
        }
    }
    void AncoraggioInizioInf(TGraficoBarra& b, const TEstremo& e) const
    {
        // For a bottom bar Q is on the top line, so the turn goes up. With a support of zero width
        // nothing is deducted for it, and whatever the turn does not cover runs along the top
        // line.
        const double c = std::cos(e.theta);
        if (e.estendi) {
            b.Aggiungi(Piu(e.P, -Minimo100(e.L), e.alfa));
            b.Aggiungi(e.P);
        } else if (e.w > 0) {
            if (e.L < e.a / c) {
                b.Aggiungi(e.P);
            } else if (e.L > e.a / c + e.z / c) {
                b.Aggiungi(Piu(e.Q, Minimo100(e.L - e.a / c - e.z / c), e.theta));
                b.Aggiungi(e.Q);
                b.Aggiungi(e.P);
            } else {
                // Also on a support narrower than twice the end cover: the
                // bar still turns up, as a top bar would.
                b.Aggiungi(e.Q);
                b.Aggiungi(e.P);
            }
        } else if (e.L > e.z / c) {
            b.Aggiungi(Piu(e.Q, Minimo100(e.L - e.z / c), e.theta));
            b.Aggiungi(e.Q);
            b.Aggiungi(e.P);
        } else {
            b.Aggiungi(e.Q);
            b.Aggiungi(e.P);
        }
    }
    void AncoraggioFineInf(TGraficoBarra& b, const TEstremo& e) const
    {
        const double c = std::cos(e.theta);
        if (e.estendi) {
            b.Aggiungi(e.P);
            // With no anchorage asked, the bar stops at the node; Minimo100 would otherwise add
            // 100.
            if (e.L > 0)
                b.Aggiungi(Piu(e.P, Minimo100(e.L), e.alfa));
        } else if (e.w > 0) {
            if (e.L < e.a / c) {
                b.Aggiungi(e.P);
            } else if (e.L >= e.z + e.a / c) {
                b.Aggiungi(e.P);
                b.Aggiungi(e.Q);
                b.Aggiungi(Piu(e.Q, -Minimo100(e.L - e.a / c - e.z), e.theta));
            } else {
                b.Aggiungi(e.P);
                b.Aggiungi(e.Q);
            }
        } else if (e.L > e.z) {
            b.Aggiungi(e.P);
            b.Aggiungi(e.Q);
            b.Aggiungi(Piu(e.Q, -Minimo100(e.L - e.z / c), e.theta));
        } else {
            b.Aggiungi(e.P);
            b.Aggiungi(e.Q);
        }
    }
    // Ends at a kink where a bar may not follow the turn (a tension bar on
    // the inner side of the bend would pull out its cover): the bar runs
    // straight on past the node, into the concrete of the neighbouring
    // span, until it meets that span's other bar line, and then along that
    // line for what the anchorage still needs (at least 100 mm); when the
    // lines meet farther than its anchorage length, or not at all, the
    // straight run alone anchors it. The points run from the tip to the
    // node at a start, from the node to the tip at an end.
    void AncoraggioTratto(TGraficoBarra& b, const TEstremo& e, bool inizio) const
    {
        // A start runs backwards, so both directions are turned by 180°. The node itself is not
        // written here: the caller adds it, after these points at a start and before them at an
        // end.
        const double dir = inizio ? e.theta + std::numbers::pi : e.theta;
        const double altra = inizio ? e.alfa + std::numbers::pi : e.alfa;
        const auto x = IntersecaSegmenti(e.P.x, e.P.y, e.P.x + std::cos(dir), e.P.y + std::sin(dir), e.Q.x, e.Q.y,
                                         e.Q.x + std::cos(altra), e.Q.y + std::sin(altra));
        const double m = x.Codice == 0 ? 0 : Distanza(x.P, e.P);
        // The lines are unlimited, so they may cross behind the node; the product with the running
        // direction admits only a crossing ahead of it.
        const bool avanti = x.Codice != 0 && (double(x.P.x) - e.P.x) * std::cos(dir) + (double(x.P.y) - e.P.y) * std::sin(dir) > 0;
        if (!avanti || m >= e.L) {
            const auto punta = Piu(e.P, e.L, dir);
            b.Aggiungi(punta);
            return;
        }
        // With the crossing 250 from the node, L = 600 leaves 350 along the other line and L = 300
        // leaves 50, raised to 100. An L of 250 or less has already returned with the straight
        // run.
        const auto punta = Piu(x.P, Minimo100(e.L - m), altra);
        if (inizio) {
            b.Aggiungi(punta);
            b.Aggiungi(x.P);
        } else {
            b.Aggiungi(x.P);
            b.Aggiungi(punta);
        }
    }

    // A start at node n belongs to span n, while Fine at node n works in span n - 1.
    // puntoDopoTratto is false for a caller that adds the node after a straight anchorage itself,
    // or the point would appear twice.
    void Inizio(TGraficoBarra& b, bool sup, int nodo, double L, bool puntoDopoTratto = true) const
    {
        const auto e = Estremo(sup, nodo, nodo, true, L);
        if (Inclinato(sup, nodo, true)) {
            AncoraggioTratto(b, e, true);
            if (puntoDopoTratto)
                b.Aggiungi(e.P);
        } else {
            sup ? AncoraggioInizioSup(b, e) : AncoraggioInizioInf(b, e);
        }
    }
    void Fine(TGraficoBarra& b, bool sup, int nodo, double L) const
    {
        const auto e = Estremo(sup, nodo, nodo - 1, false, L);
        if (Inclinato(sup, nodo - 1, false)) {
            // The node comes first, because AncoraggioTratto adds just the points beyond it.
            b.Aggiungi(e.P);
            AncoraggioTratto(b, e, false);
        } else {
            sup ? AncoraggioFineSup(b, e) : AncoraggioFineInf(b, e);
        }
    }
    // The 45° stroke at a free top end, never past the bottom line.
    TPuntoFerro Gancio(TPuntoFerro p0, int k, bool sinistro) const
    {
        const double h = op_.LungTrattoInclinato;
        const auto a = R(true, k), bb = R(true, k + 1);
        const double tt = std::atan2(static_cast<double>(bb.y) - a.y, static_cast<double>(bb.x) - a.x);
        double u = tt + (sinistro ? 1 : -1) * std::numbers::pi / 4;
        u = std::fmod(u, 2 * std::numbers::pi);
        if (u < 0)
            u += 2 * std::numbers::pi;
        // The sign makes the stroke go down at both ends. On a level line with h = 100, the left
        // end has u = 45°, tangent 1, and goes 70.7 left and 70.7 down; the right end has u =
        // 315°, tangent -1, and goes 70.7 right and 70.7 down.
        const double s = std::tan(u) < 0 ? 1 : -1;
        const double l = s * h * std::abs(std::cos(u));
        const auto H = Punto(p0.x + l, p0.y + l * std::tan(u));
        const auto i0 = R(false, k), i1 = R(false, k + 1);
        const auto x = IntersecaSegmenti(i0.x, i0.y, i1.x, i1.y, p0.x, p0.y, H.x, H.y);
        if (x.Codice != 0 && Distanza(x.P, p0) < h)
            return x.P;
        return H;
    }
    TPuntoFerro GancioSinistro(TPuntoFerro p0, int k) const { return Gancio(p0, k, true); }
    TPuntoFerro GancioDestro(TPuntoFerro p0, int k) const { return Gancio(p0, k, false); }
    TGraficoBarra Nuovo(int numero, uint8_t tipo) const
    {
        TGraficoBarra b;
        b.Diametro = g_.Fi_Prog;
        b.Numero = numero;
        b.Tipo = tipo;
        return b;
    }

    TGraficoBarra GraficoFilante(const T_Filante& f, bool sup) const
    {
        auto b = Nuovo(f.NumTond, sup ? BarraSuperiore : BarraInferiore);
        // Start and end write their own node points, so the loop adds just the nodes between them.
        Inizio(b, sup, f.Ind_N_In, g_.Lung_Anc_ZTesa);
        for (int i = f.Ind_N_In + 1; i < f.Ind_N_Fin; ++i)
            b.Aggiungi(R(sup, i));
        Fine(b, sup, f.Ind_N_Fin, g_.Lung_Anc_ZTesa);
        return b;
    }
    TGraficoBarra GraficoFilanteMonconi(const TFilanteEtMonconi& f, bool sup) const
    {
        auto b = Nuovo(f.NumTond, sup ? BarraSuperioreFine : BarraInferiore);
        const int i = f.Indice_Nodo_In, e = f.Indice_Nodo_FIN;
        // The node points an ordinary start or any end anchorage writes
        // itself are not repeated.
        bool conPrimo = true;
        if (f.MS_Presente) {
            b.Aggiungi(LiberoSinistro(sup, i - 1, f.MS_Index_Sez));
        } else {
            Inizio(b, sup, i, g_.Lung_Anc_ZTesa, false);
            conPrimo = Inclinato(sup, i, true);
        }
        // From node 1 to node 3 with a left stub and no right one, the points are the stub's free
        // end, nodes 1 and 2 from this loop, and node 3 with its anchorage from Fine. With a right
        // stub the loop writes node 3 itself.
        for (int n = conPrimo ? i : i + 1; n < e || (n == e && f.MD_Presente); ++n)
            b.Aggiungi(R(sup, n));
        if (f.MD_Presente)
            b.Aggiungi(LiberoDestro(sup, e, f.MD_Indice_NumSez));
        else
            Fine(b, sup, e, g_.Lung_Anc_ZTesa);
        return b;
    }
    TGraficoBarra GraficoMonconeFine(const T_Moncone& m, bool sup) const
    {
        auto b = Nuovo(m.Num_Tond, sup ? BarraSuperioreFine : BarraMonconeInferiore);
        const int k = m.Indice_Camp;
        const auto p = LiberoSinistro(sup, k, m.Indice_Sez);
        if (sup && op_.TrattoInclinatoBarre)
            b.Aggiungi(GancioSinistro(p, k));
        b.Aggiungi(p);
        // A top stub adds the slab thickness to its anchorage here too, as at its free end; a
        // bottom stub does so at the free end only.
        Fine(b, sup, k + 1, sup ? g_.Lung_Anc_ZTesa + g_.Spess_Sol : g_.Lung_Anc_ZTesa);
        return b;
    }
    TGraficoBarra GraficoMonconeInizio(const T_Moncone& m, bool sup) const
    {
        auto b = Nuovo(m.Num_Tond, sup ? BarraSuperiore : BarraMonconeInferiore);
        const int k = m.Indice_Camp;
        Inizio(b, sup, k, sup ? g_.Lung_Anc_ZTesa + g_.Spess_Sol : g_.Lung_Anc_ZTesa);
        const auto p = LiberoDestro(sup, k, m.Indice_Sez);
        b.Aggiungi(p);
        if (sup && op_.TrattoInclinatoBarre)
            b.Aggiungi(GancioDestro(p, k));
        return b;
    }
    TGraficoBarra GraficoCavallotto(const T_Cavallotto& c) const
    {
        // Drawn from left to right: free end in span k - 1, the point over the node, free end in
        // span k. That makes three points, or five with the inclined strokes.
        auto b = Nuovo(c.Num_Tond, BarraCavallotto);
        const int k = c.Num_App;
        const auto ps = LiberoSinistro(true, k - 1, c.Index_Sez_Sx);
        const auto pd = LiberoDestro(true, k, c.Index_Sez_Dx);
        if (op_.TrattoInclinatoBarre)
            b.Aggiungi(GancioSinistro(ps, k - 1));
        b.Aggiungi(ps);
        b.Aggiungi(R(true, k));
        b.Aggiungi(pd);
        if (op_.TrattoInclinatoBarre)
            b.Aggiungi(GancioDestro(pd, k));
        return b;
    }
    TGraficoBarra GraficoSagomato(const T_Sagomato& s) const
    {
        auto b = Nuovo(s.Num_Tond, BarraSuperiore);
        const int k = s.Indice_Camp;
        const double z = Z(), D = (X(k + 1) - X(k)) / 8, th = Theta(k), c = std::cos(th), sn = std::sin(th);
        Inizio(b, true, k, g_.Lung_Anc_ZTesa);
        // Each inclined stretch is centred between two sections and crosses the distance z at 45°
        // to the span. On a level span of 4000 with indices 0 and 8 and z = 150, D is 500: the bar
        // goes down from 175 to 325 and up from 3675 to 3825. It is thus on top at sections 0 and
        // 8 and at the bottom from 1 to 7, as it was counted.
        const double x1 = Xs(k, s.Index_Sez_Sx) + (D - z * c) / 2 - z / 2 * sn;
        const double x2 = x1 + z * (c + sn);
        const double x3 = Xs(k, s.Index_Sez_Dx - 1) + (D - z * c) / 2 + z / 2 * sn;
        const double x4 = x3 + z * (c - sn);
        b.Aggiungi(Punto(x1, Ordinata(true, k, x1, 10000)));
        b.Aggiungi(Punto(x2, Ordinata(false, k, x2, 10000)));
        b.Aggiungi(Punto(x3, Ordinata(false, k, x3, 10000)));
        b.Aggiungi(Punto(x4, Ordinata(true, k, x4, 10000)));
        Fine(b, true, k + 1, g_.Lung_Anc_ZTesa);
        return b;
    }
};

} // namespace dettaglio_ferri

using namespace dettaglio_ferri;

std::vector<TGraficoBarra> CostruisciGraficiBarre(const T_Param_Pro_Graf& graf, const TOpzioniFerri& op)
{
    // `graf` must already have been filled by PreparaGeometriaFerri and GeneraFerriSolaio; it is
    // only read here.
    return TCostruttoreGrafici(graf, op).Tutti();
}

} // namespace pendrel
