// Shear of plinth sections by design code. Expected values:
// tests/checks/riferimenti/taglio_plinto.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"

using namespace checks;

namespace {

TDatiTaglioPlinto SezioneTaglio(int normativa, double Vd)
{
    TDatiTaglioPlinto d;
    d.normativa = static_cast<vantor::TNormativa>(normativa);
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fctd = 0.7 * 0.27 * std::pow(250.0, 2.0 / 3.0) / 1.6;
    d.b = 100;
    d.d = 55;
    d.As = 10;
    d.Vd = Vd;
    d.a = 100;
    d.sigmaSAmm = 2550;
    d.tauC0 = 6;
    d.tauC1 = 18;
    d.P2 = 0.351729;  // vmin, N/mm²
    d.P6 = 0.5;
    return d;
}

} // namespace

TEST(TaglioPlinto, Ntc2018)
{
    // vmin governs with 10 cm², the concrete term with 40 cm².
    TRisTaglioPlinto r = VerificaTaglioPlinto(SezioneTaglio(6, 15000));
    EXPECT_NEAR(r.VRd, 19345.0950, 1e-3);
    TDatiTaglioPlinto q = SezioneTaglio(6, 15000);
    q.As = 40;
    r = VerificaTaglioPlinto(q);
    EXPECT_NEAR(r.VRd, 27639.8872, 1e-3);  // CRd,c = 0.18/1.5 (it took 0.18/1.6: 25912.3943)
    EXPECT_NEAR(r.cs, 27639.8872 / 15000, 1e-7);
    // A caller's CRd,c over the concrete's own γc (an existing one's brittle 1.5).
    q.P1 = 0.18 / 1.6;
    EXPECT_NEAR(VerificaTaglioPlinto(q).VRd, 25912.3943, 1e-3);
    EXPECT_EQ(r.Aw, 0);
    EXPECT_EQ(r.VRdMax, 1e15);
    // Above the concrete resistance the steel takes the whole shear.
    r = VerificaTaglioPlinto(SezioneTaglio(6, 40000));
    EXPECT_NEAR(r.Aw, 15.102363, 1e-5);
    EXPECT_NEAR(r.VRd, 41369.6413, 1e-2);
    EXPECT_NEAR(r.cs, 1.034241, 1e-6);
    // High ductility: no concrete term at all.
    TDatiTaglioPlinto d = SezioneTaglio(6, 15000);
    d.duttilita = 'H';
    r = VerificaTaglioPlinto(d);
    EXPECT_NEAR(r.Aw, 15000 / (0.70711 * 0.9 * 55 * (4500 / 1.15) * 2) * 100 + 0.5, 1e-9);
    // No shear: safety factor 1000, no steel.
    r = VerificaTaglioPlinto(SezioneTaglio(6, 0));
    EXPECT_EQ(r.cs, 1000);
    EXPECT_EQ(r.Aw, 0);
}

TEST(TaglioPlinto, CodiciPrecedenti)
{
    TDatiTaglioPlinto d = SezioneTaglio(1, 29700);  // τ exactly τc0
    d.metodo = 1;
    TRisTaglioPlinto r = VerificaTaglioPlinto(d);
    EXPECT_NEAR(r.cs, 1.0, 1e-12);
    EXPECT_EQ(r.Aw, 0);
    d.Vd = 59400;  // τ = 12
    r = VerificaTaglioPlinto(d);
    EXPECT_NEAR(r.Aw, 18.147059, 1e-6);
    EXPECT_NEAR(r.cs, 1.5, 1e-12);
    EXPECT_NEAR(r.VRd, 12, 1e-12);  // the stress under allowable stresses

    r = VerificaTaglioPlinto(SezioneTaglio(2, 30000));
    EXPECT_NEAR(r.VRdMax, 302414.0625, 1e-3);
    EXPECT_NEAR(r.Aw, 6.065553, 1e-5);
    EXPECT_NEAR(r.VRd, 31921.2988, 1e-2);
}
