#include "platform/corlin/Sef_calcolotensioniterreno.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/vantor/Errori.h"

namespace corlin {

namespace {

const TSefTerreno* TerrenoDi(const TSefInput& in, int indice)
{
    if (indice == 0)
        return nullptr;
    if (indice < 0 || indice >= static_cast<int>(in.Terreni.size()))
        throw vantor::ERangeError("terreno " + std::to_string(indice));
    return &in.Terreni[static_cast<std::size_t>(indice)];
}

} // namespace

TVetTensioniTerreno CalcoloTensioniTerrenoAsta(TDatiCalcoloSEF& calcolo, int asta, int condizione, TTipoVerifica tipo)
{
    const TSefInput& in = *calcolo.GetPSefInput();
    if (asta < 1 || asta > in.NumAste)
        throw vantor::ERangeError("asta " + std::to_string(asta));
    const auto& a = in.Aste[static_cast<std::size_t>(asta)];
    const TSefTerreno* t = TerrenoDi(in, a.Terreno);
    TVetTensioniTerreno out;
    if (!t || a.Tipo == 3 || a.Tipo == 4)
        return out;
    double larghezza = 0;
    if (a.Sezione >= 1 && a.Sezione < static_cast<int>(in.Sezioni.size())) {
        const auto& s = in.Sezioni[static_cast<std::size_t>(a.Sezione)];
        larghezza = std::abs(s.Geo[6] - s.Geo[5]);
    }
    const TDefoConciAsta d = calcolo.GetDefoAsta(asta, condizione, tipo);
    const TSollConciAsta p = calcolo.GetDiagAsta(asta, condizione, tipo, 0, nullptr, 1.0);
    const int n = std::clamp<int>(a.Suddivisioni, 1, 19);
    for (int s = 0; s <= n; ++s) {
        TTensioneTerreno v;
        v.Punto = {p[static_cast<std::size_t>(s)][0], p[static_cast<std::size_t>(s)][1], p[static_cast<std::size_t>(s)][2]};
        const double q = -t->K[2] * d[static_cast<std::size_t>(s)][2];
        v.Pressione = larghezza > 0 ? q / larghezza : q;
        out.push_back(v);
    }
    return out;
}

std::vector<TVetTensioniTerreno> CalcoloTensioniTerrenoAste(TDatiCalcoloSEF& calcolo, int condizione, TTipoVerifica tipo)
{
    const int n = calcolo.GetPSefInput()->NumAste;
    std::vector<TVetTensioniTerreno> out(static_cast<std::size_t>(n) + 1);
    for (int a = 1; a <= n; ++a)
        out[static_cast<std::size_t>(a)] = CalcoloTensioniTerrenoAsta(calcolo, a, condizione, tipo);
    return out;
}

std::vector<TVetTensioniTerreno> CalcoloTensioniTerrenoPiastra(TDatiCalcoloSEF& calcolo, int gruppo, int condizione,
                                                               TTipoVerifica tipo)
{
    const TSefInput& in = *calcolo.GetPSefInput();
    if (gruppo < 1 || gruppo > in.NumPiastre)
        throw vantor::ERangeError("piastra " + std::to_string(gruppo));
    const auto& p = in.Piastre[static_cast<std::size_t>(gruppo)];
    std::vector<TVetTensioniTerreno> out(static_cast<std::size_t>(std::max(0, p.NumElementi)) + 1);
    const TSefTerreno* t = TerrenoDi(in, p.Terreno);
    if (!t)
        return out;
    const std::vector<TSefVal6> u = calcolo.GetCinNodi(condizione, 0, tipo, 0);
    for (int e = 1; e <= p.NumElementi; ++e) {
        const auto& el = p.Elementi.at(static_cast<std::size_t>(e));
        const int nv = el.NumVertici();
        // Outward normal of the element from its vertices, turned to point
        // up (a raft) or, for a wall, kept as given.
        std::array<std::array<double, 3>, 4> X{};
        for (int i = 0; i < nv; ++i) {
            const auto& nd = in.Nodi.at(static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(i)]));
            X[static_cast<std::size_t>(i)] = {nd.X, nd.Y, nd.Z};
        }
        auto sub = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
            return std::array<double, 3>{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
        };
        const auto a = nv == 4 ? sub(X[2], X[0]) : sub(X[1], X[0]);
        const auto b = nv == 4 ? sub(X[3], X[1]) : sub(X[2], X[0]);
        std::array<double, 3> nrm = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        const double l = std::sqrt(nrm[0] * nrm[0] + nrm[1] * nrm[1] + nrm[2] * nrm[2]);
        if (!(l > 0))
            continue;
        for (auto& c : nrm)
            c /= l;
        if (nrm[2] < 0)
            for (auto& c : nrm)
                c = -c;
        const double k = nrm[0] * nrm[0] * t->K[0] + nrm[1] * nrm[1] * t->K[1] + nrm[2] * nrm[2] * t->K[2];
        auto& v = out[static_cast<std::size_t>(e)];
        for (int i = 0; i < nv; ++i) {
            const auto& d = u.at(static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(i)]));
            const double w = d[0] * nrm[0] + d[1] * nrm[1] + d[2] * nrm[2];
            const auto& x = X[static_cast<std::size_t>(i)];
            v.push_back({{x[0], x[1], x[2]}, -k * w});
        }
    }
    return out;
}

std::vector<std::vector<TVetTensioniTerreno>> CalcoloTensioniTerrenoPiastre(TDatiCalcoloSEF& calcolo, int condizione,
                                                                            TTipoVerifica tipo)
{
    const int n = calcolo.GetPSefInput()->NumPiastre;
    std::vector<std::vector<TVetTensioniTerreno>> out(static_cast<std::size_t>(n) + 1);
    for (int p = 1; p <= n; ++p)
        out[static_cast<std::size_t>(p)] = CalcoloTensioniTerrenoPiastra(calcolo, p, condizione, tipo);
    return out;
}

} // namespace corlin
