#pragma once
// A cantilever column of the pushover tests (base fixed, out-of-plane
// freedoms held, pushed along X at its top by a unit static force) and the
// peak base shear of its push.
#include <gtest/gtest.h>

#include <algorithm>

#include "calcrun/UPushover.h"

namespace test_pushover_mensola {

// The column `asta` (its materials in the model given) from (0, 0, 0) to
// (0, 0, h), with the gravity load caricoZ at the top.
inline calcrun::TModelloPushover Mensola(calcrun::TModelloPushover m, const calcrun::TAstaPushover& asta, double h,
                                         double caricoZ)
{
    for (int p = 0; p <= 1; ++p) {
        calcrun::TNodoPushover n;
        n.Z = p * h;
        n.Piano = p;
        n.Vincoli = {p == 0, 1, p == 0, 1, p == 0, 1};
        if (p == 1) {
            n.CaricoZ = caricoZ;
            n.Massa = 1;
            n.FxSismica = 1;
        }
        m.Nodi.push_back(n);
    }
    m.NumPiani = 1;
    m.MassePiano = {0, 1};
    auto a = asta;
    a.NodoI = 1;
    a.NodoJ = 2;
    a.Pilastro = true;
    m.Aste.push_back(a);
    return m;
}

// Pushes the model along +X with no error and returns the peak base shear.
inline double PiccoTaglio(calcrun::TModelloPushover& m, const calcrun::TPreferenzePushover& pref)
{
    calcrun::TListaMsgErr msg;
    bool terminato = false;
    calcrun::TPushover drv(m, pref, msg, terminato);
    drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(0, true, 1, 1, 0), "");
    EXPECT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo);
    double v = 0;
    for (const auto& p : corlin::FeCalcolo_Nl_Dati.CurvaCapacita)
        v = std::max(v, p.Y);
    return v;
}

} // namespace test_pushover_mensola
