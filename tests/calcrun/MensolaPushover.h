#pragma once
// A cantilever column of the pushover tests: fixed at its foot, out-of-plane
// freedoms held, pushed along X at its top by a unit static force under a
// vertical load; a ground-storey column of the existing-building example
// standing so; and the peak base shear of its capacity curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calcrun/pushover/UPushover.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

namespace calcrun::mensola {

// The column `asta` of the model `m` (its materials already given) from
// (0, 0, 0) to (0, 0, h), with the vertical load caricoZ at the top (daN,
// upward positive).
inline TModelloPushover Mensola(TModelloPushover m, const TAstaPushover& asta, double h, double caricoZ)
{
    for (int p = 0; p <= 1; ++p) {
        TNodoPushover n;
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

// The same column with concrete C25/30 of a parabola-rectangle law (no
// softening), B450C bars of ultimate strain `euAcciaio` (‰) and S275,
// carrying `carico` daN downward.
inline TModelloPushover MensolaPushover(const TAstaPushover& asta, double h, double carico = 100,
                                        double euAcciaio = 75)
{
    const double Fcd = 0.85 * 250 / 1.5, Fyd = 4500 / 1.15, Es = 2.0e6;
    TModelloPushover m;
    m.Calcestruzzi.push_back({Fcd, 250, 2.0, 3.5, 1.0, 3.1e5});
    m.Acciai.push_back({4500, 4500, Fyd, Es, euAcciaio, false, false});
    m.AcciaiStrutturali.push_back({2.1e6, 2750, 2750, 150});
    return Mensola(std::move(m), asta, h, -carico);
}

// A ground-storey column of the existing-building example (30x40, 4 Ø14,
// Ø6/20 ties, fc = 200/1.2, fy = 4400/1.2 daN/cm²) as a cantilever h cm
// high carrying `carico` daN downward, in an existing building.
inline TModelloPushover MensolaEsistente(double h, double carico)
{
    TModelloPushover m;
    const double fc = 200 / 1.2, fy = 4400 / 1.2;
    // Ecm = 22000 (fcm/10)^0.3 MPa (EN 1992-1-1 Table 3.1).
    const double Ec = 10 * 22000 * std::pow(20.0 / 10, 0.3);
    m.Calcestruzzi.push_back({fc, 200, 2.0, 3.5, 0.2, Ec});
    m.Acciai.push_back({fy, fy, fy, 2.0e6, 40, false, false});
    m.AcciaiStrutturali.push_back({2.1e6, 2750, 2750, 150});
    TAstaPushover a;
    auto& s = a.Sezione;
    s.B = 30;
    s.H = 40;
    s.Copriferro = 3;
    const double A14 = std::numbers::pi * 1.4 * 1.4 / 4;
    for (double y : {-12.0, 12.0})
        for (double z : {-17.0, 17.0})
            s.Barre.push_back({y, z, A14, 14});
    s.DiamStaffe = 6;
    s.PassoStaffeI = s.PassoStaffeJ = 20;
    m.Esistente = true;
    return Mensola(std::move(m), a, h, -carico);
}

// The peak base shear of a push along +X; no error message.
inline double PiccoTaglioPushover(TModelloPushover& m, const TPreferenzePushover& pref)
{
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(m, pref, msg, terminato);
    drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(0, true, 1, 1, 0), "");
    EXPECT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo);
    double v = 0;
    for (const auto& p : corlin::FeCalcolo_Nl_Dati.CurvaCapacita)
        v = std::max(v, p.Y);
    return v;
}

} // namespace calcrun::mensola
