#pragma once
// A two-bay, three-storey frame in the X-Z plane as the pushover's 3D view
// sees it at a late step: the floors swayed along X (a soft ground storey),
// the ground-storey column ends yielded or failed. Shared by the window
// test and the look at the view.
#include "calcrun/pushover/UPushover.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

namespace portale_pushover {

inline void Crea(calcrun::TModelloPushover& m, corlin::TFeCalcolo_Nl_Dati& d)
{
    m = {};
    d.AzzeraDati();
    const double L = 500, h = 300;
    for (int p = 0; p <= 3; ++p)
        for (int c = 0; c <= 2; ++c) {
            calcrun::TNodoPushover n;
            n.X = c * L;
            n.Z = p * h;
            n.Piano = p;
            m.Nodi.push_back(n);
        }
    auto nodo = [](int p, int c) { return 1 + 3 * p + c; };
    auto asta = [&](int i, int j) {
        calcrun::TAstaPushover a;
        a.NodoI = i;
        a.NodoJ = j;
        m.Aste.push_back(a);
    };
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c <= 2; ++c)
            asta(nodo(p, c), nodo(p + 1, c));
    for (int p = 1; p <= 3; ++p)
        for (int c = 0; c < 2; ++c)
            asta(nodo(p, c), nodo(p, c + 1));
    d.ValNodiNL.assign(m.Nodi.size(), {});
    const double sway[4] = {0, 6.0, 7.5, 8.2};
    for (int p = 1; p <= 3; ++p)
        for (int c = 0; c <= 2; ++c)
            d.ValNodiNL[std::size_t(nodo(p, c))] = {sway[p], 0, -0.05 * c, 0, 0, 0};
    d.StadiElementi.assign(m.Aste.size(), {});
    for (std::size_t c = 1; c <= 3; ++c)
        d.StadiElementi[c] = {uint8_t(c == 2 ? 5 : 4), 3, 0};
    d.StadiElementi[10] = {3, 3, 0}; // first-storey left beam
    d.DatiPassi.resize(43);
}

} // namespace portale_pushover
