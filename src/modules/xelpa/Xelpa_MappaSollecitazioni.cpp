/*
 * Turns the node forces of a panel mesh into cells with values, and those values into colours.
 * CalcolaMappaSollecitazioni takes one component per node from SforziNodoMappa, which resolves the
 * case through IndiceCasoMappa, and passes the corners of each usable element to TXelpa_Calcolo to
 * shape the cells. EstremiMappa reads the range of a finished map, ScalaColoriMappa takes such a
 * range, and ColoreMappa works on the resulting scale. ElencoCasiMappa and IndiceCasoMappa must
 * count cases alike, because a position in the list of the first is what the second resolves.
 */
#include "modules/xelpa/Xelpa_MappaSollecitazioni.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "modules/xelpa/Xelpa_Calcolo.h"

namespace xelpa {

namespace {

// Strips blanks at both ends, not tabs or line ends; a text of blanks alone becomes empty. "
// 5" has its first and last non-blank at 5, so one character is kept.
std::string TrimMappa(std::string s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

} // namespace

std::vector<std::string> ElencoCasiMappa(const checkdata::TXelpa_Verifiche_Input& in, TTipoCasoMappa tipo)
{
    std::vector<std::string> r;
    if (tipo == TTipoCasoMappa::Condizione) {
        // The first node stands for the whole mesh here, and IndiceCasoMappa takes its limit from
        // the same node.
        if (!in.Mesh.SollecitazioniNodi.empty())
            for (const auto& s : in.Mesh.SollecitazioniNodi.front())
                r.push_back(s.descrizione);
        return r;
    }
    // An unnamed combination is numbered by its place in the table, not in the list: with entries
    // 1 and 3 active and unnamed, the list reads "Combinazione 1", "Combinazione 3".
    for (std::size_t k = 0; k < in.comb.size(); ++k)
        if (in.comb[k].Attiva)
            r.push_back(in.comb[k].Nome.empty() ? "Combinazione " + std::to_string(k + 1) : in.comb[k].Nome);
    return r;
}

int IndiceCasoMappa(const checkdata::TXelpa_Verifiche_Input& in, TTipoCasoMappa tipo, int caso)
{
    if (caso < 0)
        return -1;
    if (tipo == TTipoCasoMappa::Condizione) {
        const std::size_t n = in.Mesh.SollecitazioniNodi.empty() ? 0 : in.Mesh.SollecitazioniNodi.front().size();
        return static_cast<std::size_t>(caso) < n ? caso : -1;
    }
    // Counts active entries as it goes; the count moves only when Attiva holds. With entries
    // active, inactive, active, caso 1 gives k = 0 at i = 0, skips i = 1 and returns 2.
    int k = -1;
    for (std::size_t i = 0; i < in.comb.size(); ++i)
        if (in.comb[i].Attiva && ++k == caso)
            return static_cast<int>(i);
    return -1;
}

TSforziGeneralizzati SforziNodoMappa(const checkdata::TXelpa_Verifiche_Input& in, int nodo, TTipoCasoMappa tipo,
                                     int caso)
{
    TSforziGeneralizzati sg{};
    if (nodo < 0 || static_cast<std::size_t>(nodo) >= in.Mesh.SollecitazioniNodi.size())
        return sg;
    const auto& f = in.Mesh.SollecitazioniNodi[static_cast<std::size_t>(nodo)];
    const int i = IndiceCasoMappa(in, tipo, caso);
    if (i < 0)
        return sg;
    if (tipo == TTipoCasoMappa::Condizione) {
        // The index was checked against the first node's conditions, so a node that holds fewer
        // needs its own check and gives zeros.
        if (static_cast<std::size_t>(i) < f.size())
            for (std::size_t c = 0; c < 8; ++c)
                sg[c] = f[static_cast<std::size_t>(i)].SG[c];
        return sg;
    }
    const auto& cb = in.comb[static_cast<std::size_t>(i)];
    // Stops at the shorter of the two lists, so a condition without a coefficient adds nothing.
    // Coefficients 1.3 and 1.5 on Nx of 10 and 20 give 13 + 30 = 43.
    for (std::size_t j = 0; j < f.size() && j < cb.Coeff.size(); ++j)
        for (std::size_t c = 0; c < 8; ++c)
            sg[c] += static_cast<double>(cb.Coeff[j]) * f[j].SG[c];
    return sg;
}

TMappaSollecitazioni CalcolaMappaSollecitazioni(const checkdata::TXelpa_Verifiche_Input& in,
                                                TComponentiSforziGeneralizzati componente, TTipoCasoMappa tipo,
                                                int caso, int celle)
{
    // At least one cell keeps the step below finite; a request for 0 gives 1 and one for 100 gives
    // 32.
    const int N = std::clamp(celle, 1, 32);
    const auto& mesh = in.Mesh;
    // Worked out once per node, as neighbouring elements share corners and a combination sums over
    // all its conditions.
    std::vector<double> valori(mesh.Nodi.size());
    for (std::size_t n = 0; n < mesh.Nodi.size(); ++n)
        valori[n] = SforziNodoMappa(in, static_cast<int>(n), tipo, caso)[componente];
    TMappaSollecitazioni m;
    for (const auto& el : mesh.Connettivita) {
        // Both lists grow together, before the element is checked, so the same index means the
        // same element in Nodi, Celle and Connettivita.
        auto& nodi = m.Nodi.emplace_back();
        auto& celleEl = m.Celle.emplace_back();
        bool valido = true;
        for (int i : el) {
            if (i < 0 || static_cast<std::size_t>(i) >= mesh.Nodi.size()) {
                valido = false;
                break;
            }
            const auto& q = mesh.Nodi[static_cast<std::size_t>(i)];
            nodi.emplace_back(vantor::TPointS{static_cast<float>(q.x), static_cast<float>(q.y)},
                              valori[static_cast<std::size_t>(i)]);
        }
        // A rejected element keeps its empty entries. Its corners are cleared too, so that
        // EstremiMappa does not count values that are not drawn.
        if (!valido || (nodi.size() != 3 && nodi.size() != 4)) {
            nodi.clear();
            continue;
        }
        // Natural coordinates run from -1 to 1, hence a side of 2. With N = 4 the step is 0.5 and
        // the centres fall at -0.75, -0.25, 0.25 and 0.75.
        const double passo = 2.0 / N;
        for (int s = 0; s < N; ++s)
            for (int j = 0; j < N; ++j) {
                const double csi = -1 + passo / 2 + passo * s, eta = -1 + passo / 2 + passo * j;
                TCellaMappa c;
                if (nodi.size() == 4)
                    TXelpa_Calcolo::CalcolaPoligonoUgualValore4(csi, eta, N, nodi[0].first, nodi[1].first,
                                                                nodi[2].first, nodi[3].first, nodi[0].second,
                                                                nodi[1].second, nodi[2].second, nodi[3].second,
                                                                c.Punti, c.Valore);
                else
                    TXelpa_Calcolo::CalcolaPoligonoUgualValore3(csi, eta, N, nodi[0].first, nodi[1].first,
                                                                nodi[2].first, nodi[0].second, nodi[1].second,
                                                                nodi[2].second, j == N - 1, c.Punti, c.Valore);
                celleEl.push_back(std::move(c));
            }
    }
    return m;
}

void EstremiMappa(const TMappaSollecitazioni& m, double& massimo, double& minimo)
{
    // Without any corner the two stay crossed, the largest below the smallest.
    massimo = -1e9;
    minimo = 1e9;
    for (const auto& el : m.Nodi)
        for (const auto& [p, v] : el) {
            massimo = std::max(massimo, v);
            minimo = std::min(minimo, v);
        }
}

TScalaColoriMappa ScalaColoriMappa(double minimo, double massimo, int formato)
{
    // At the precision of the labels: a field of zeros, or one that does
    // not reach across 0, still shows 0 on the scale.
    if (std::fabs(massimo) < 0.5 && std::fabs(minimo) < 0.5) {
        massimo = 10;
        minimo = -10;
    }
    // Moves just the end that fails to reach 0: 20..80 becomes 0..80, and -80..-20 becomes -80..0.
    if (!(massimo > 0))
        massimo = 0;
    else if (minimo > 0)
        minimo = 0;
    TScalaColoriMappa s;
    s.Minimo = minimo;
    s.Massimo = massimo;
    // The first format pads to six characters, which is why the labels are trimmed below.
    const char* f = formato == 0 ? "%6.0f" : "%3.1f";
    for (std::size_t k = 0; k < 11; ++k) {
        // Index 0 gives the least value and 10 the largest. For -20..80 the step is 10 and 0 falls
        // at index 2.
        s.Valori[k] = minimo + (massimo - minimo) * static_cast<double>(k) / 10.0;
        char b[64];
        std::snprintf(b, sizeof b, f, s.Valori[k]);
        s.Etichette[k] = TrimMappa(b);
    }
    return s;
}

const std::array<std::array<int, 3>, 11>& PassiColoreMappa()
{
    static const std::array<std::array<int, 3>, 11> p{{{0, 0, 160},
                                                      {0, 0, 255},
                                                      {0, 110, 255},
                                                      {0, 200, 255},
                                                      {0, 255, 200},
                                                      {0, 255, 0},
                                                      {200, 255, 0},
                                                      {255, 220, 0},
                                                      {255, 140, 0},
                                                      {255, 60, 0},
                                                      {200, 0, 0}}};
    return p;
}

std::array<int, 3> ColoreMappa(const TScalaColoriMappa& s, double v)
{
    const auto& p = PassiColoreMappa();
    const double campo = s.Massimo - s.Minimo;
    // A scale without width would mean dividing by zero, so the middle step, green, is returned.
    if (!(campo > 0))
        return p[5];
    const double t = std::clamp((v - s.Minimo) / campo * 10.0, 0.0, 10.0);
    // The top value gives t = 10; holding the band at 9 keeps b + 1 inside the table, and f = 1
    // then yields the last colour exactly.
    const int b = std::min(static_cast<int>(t), 9);
    const double f = t - b;
    std::array<int, 3> c{};
    // On a scale of -10..10 the value 1 gives t = 5.5, band 5 and f = 0.5, halfway between (0,
    // 255, 0) and (200, 255, 0): (100, 255, 0).
    for (std::size_t k = 0; k < 3; ++k)
        c[k] = static_cast<int>(std::lround(p[static_cast<std::size_t>(b)][k] +
                                            f * (p[static_cast<std::size_t>(b) + 1][k] - p[static_cast<std::size_t>(b)][k])));
    return c;
}

int NodoSullaSelezione(const checkdata::TMeshXlam& mesh, vantor::TPointS P, float toll)
{
    for (std::size_t n = 0; n < mesh.Nodi.size(); ++n) {
        const auto& q = mesh.Nodi[n];
        // The reach is a square of side toll centred on P: with toll 4 and P.X 100, x from 98 to
        // 102 is accepted. When several nodes fit, list order decides, not distance.
        if (q.x >= P.X - toll / 2.0 && q.x <= P.X + toll / 2.0 && q.y >= P.Y - toll / 2.0 && q.y <= P.Y + toll / 2.0)
            return static_cast<int>(n);
    }
    return -1;
}

std::array<double, 4> EstensioneMappa(const checkdata::TMeshXlam& mesh, double& tolleranza)
{
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (const auto& q : mesh.Nodi) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    // Without nodes the starting values would come back as an inverted box, so a unit box with no
    // pick reach is returned.
    if (mesh.Nodi.empty()) {
        tolleranza = 0;
        return {0, 0, 1, 1};
    }
    // Taken before the box is widened, and from the width alone: nodes spanning 400 in x give 2,
    // whatever their height.
    tolleranza = (x1 - x0) / 200.0;
    x0 -= 0.05 * (x1 - x0);
    x1 += 0.05 * (x1 - x0);
    y0 -= 0.05 * (y1 - y0);
    y1 += 0.05 * (y1 - y0);
    return {x0, y0, x1, y1};
}

} // namespace xelpa
