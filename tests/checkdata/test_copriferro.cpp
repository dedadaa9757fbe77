// The model's cover as the clear cover to the stirrups: bar axes, effective
// depth, hoops drawn round their bars, the durability cover of the exposure
// class and its warning. References: riferimenti/copriferro.py.
#include <gtest/gtest.h>

#include "checkdata/sections/UCopriferro.h"
#include "platform/nubrel/Datigen.h"

using namespace checkdata;
using vantor::TNormativa;

TEST(Copriferro, AssiEAltezzaUtile)
{
    // 30 x 50 beam, 3 cm to Ø8 stirrups, Ø16 bars.
    EXPECT_FLOAT_EQ(AsseBarraDaFaccia(3, 8, 16), 4.6f);
    EXPECT_FLOAT_EQ(AltezzaUtileSezione(50, 3, 8, 16), 45.4f);
    EXPECT_NEAR(ScostamentoStaffaBarre(8, 16), 1.6, 1e-12);
    // No stirrup: the cover and half the bar.
    EXPECT_FLOAT_EQ(AsseBarraDaFaccia(3, 0, 16), 3.8f);
}

TEST(Copriferro, StaffeAttornoAlleBarre)
{
    TStaffature s;
    s.Dia = 8;
    s.NumStafSez = 2;
    // The shear record's hoop on the corner bars' axes (mm about the
    // middle), and a cross-tie on two bars.
    s.StaffeSez[1] = {vantor::TPointS{-104, -204}, vantor::TPointS{104, -204}, vantor::TPointS{104, 204},
                      vantor::TPointS{-104, 204}};
    s.StaffeSez[2] = {vantor::TPointS{0, -204}, vantor::TPointS{0, 204}, vantor::TPointS{0, 204},
                      vantor::TPointS{0, -204}};
    const auto r = StaffeAttornoAlleBarre(s, 16);
    const float x[4] = {-116, 116, 116, -116}, y[4] = {-216, -216, 216, 216};
    for (int j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(r.StaffeSez[1][static_cast<std::size_t>(j)].X, x[j]) << j;
        EXPECT_FLOAT_EQ(r.StaffeSez[1][static_cast<std::size_t>(j)].Y, y[j]) << j;
    }
    // The outer face half a stirrup further: at the cover of the 300 mm
    // wide section.
    EXPECT_FLOAT_EQ(150 - (r.StaffeSez[1][1].X + s.Dia / 2.0f), 30);
    EXPECT_EQ(r.StaffeSez[2], s.StaffeSez[2]);
    EXPECT_EQ(r.Dia, s.Dia);
    // The one length of the hoop: its centre line and two hooks, 148.8 cm
    // to the whole cm.
    EXPECT_EQ(LunghezzaStaffaChiusa(r.StaffeSez[1], s.Dia), 149);
}

// One length of a single-leg cross-tie and of a circular hoop, whatever
// draws, lists or weighs it: the tie's leg between the held bars' axes, a
// 135° bend round each bar on its centre line and a 10 Ø extension (50 mm
// at least); the ring's circle on its centre line and two hooks of 10 Ø
// (riferimenti/copriferro.py; before, the schedule listed the tie's leg
// alone, 41 cm, and the ring without hooks, 136 cm where the card printed
// 152).
TEST(Copriferro, LegatureEStaffeCircolari)
{
    struct Caso {
        float gamba;          // mm between the bars' axes
        double legatura, barra; // mm
        int atteso;           // cm
    };
    const Caso casi[] = {
        {412, 8, 12, 62}, // the example's 50 x 50 columns
        {420, 8, 0, 60},  // no bar given: the bend round the tie alone
        {300, 6, 16, 47},
        {200, 4, 10, 33}, // a thin tie: its hooks 50 mm, not 40
    };
    for (const auto& c : casi) {
        // Either way along the leg, at any slope.
        EXPECT_EQ(LunghezzaLegatura(vantor::TPointS{0, -c.gamba / 2}, vantor::TPointS{0, c.gamba / 2}, c.legatura,
                                    c.barra),
                  c.atteso)
            << c.gamba;
        const float k = c.gamba / 5;
        EXPECT_EQ(LunghezzaLegatura(vantor::TPointS{4 * k, 0}, vantor::TPointS{0, 3 * k}, c.legatura, c.barra),
                  c.atteso)
            << c.gamba;
    }
    EXPECT_DOUBLE_EQ(ProlungamentoUncinoLegatura(8), 80);
    EXPECT_DOUBLE_EQ(ProlungamentoUncinoLegatura(4), 50);
    // Rings: 50 cm column, 3 cm cover, Ø8: radius 21.6; 40 cm: 16.6.
    EXPECT_EQ(LunghezzaStaffaCircolare(21.6, 8), 152);
    EXPECT_EQ(LunghezzaStaffaCircolare(16.6, 8), 120);
}

TEST(Copriferro, MinimoDiDurabilita)
{
    struct Caso {
        TNormativa norma;
        int32_t classe;
        bool piastra;
        double fck;
        int32_t atteso;
    };
    const Caso casi[] = {
        {TNormativa::Eurocodici, 1, false, 25, 15}, // XC1, S4
        {TNormativa::Eurocodici, 1, false, 30, 10}, // XC1, C30/37: S3
        {TNormativa::Eurocodici, 3, true, 25, 20},  // XC3 slab: S3
        {TNormativa::Eurocodici, 7, false, 30, 45}, // XD3
        {TNormativa::Eurocodici, 9, true, 45, 30},  // XS2 slab, C45/55: S2
        {TNormativa::DM2018, 1, false, 25, 25},     // ordinary, Cmin <= C < C0
        {TNormativa::DM2018, 1, false, 35, 20},     // ordinary, C >= C0
        {TNormativa::DM2008, 4, true, 30, 30},      // XC4 wall: aggressive
        {TNormativa::DM2018, 10, false, 30, 50},    // XS3 below Cmin: 45 + 5
        {TNormativa::DM2018, 2, false, 20, 30},     // XC2 below Cmin: 25 + 5
        {TNormativa::Norm0, 1, false, 25, 0},
        {TNormativa::DM2018, 11, false, 25, 0},
        {TNormativa::DM2018, -1, false, 25, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CopriferroMinimoDurabilita(c.norma, c.classe, c.piastra, c.fck), c.atteso)
            << static_cast<int>(c.norma) << " " << c.classe << " " << c.piastra << " " << c.fck;
    EXPECT_EQ(NomeClasseEsposizione(3), "XC3");
    EXPECT_EQ(NomeClasseEsposizione(11), "");
}

TEST(Copriferro, AvvisoDelModello)
{
    EXPECT_EQ(AvvisoCopriferroDurabilita(2.0, TNormativa::DM2018, 3, false, 25),
              "copriferro netto alle staffe 2.0 cm inferiore al copriferro minimo di durabilità 2.5 cm della "
              "classe di esposizione XC3");
    EXPECT_EQ(AvvisoCopriferroDurabilita(2.5, TNormativa::DM2018, 3, false, 25), "");
    nubrel::TStrutturaDatiGenerali dg;
    dg.Codici.Normativa = TNormativa::DM2018;
    dg.Materiali.ClasseEsposizione = 3;
    // No durability data asked: no class, no warning.
    dg.Materiali.Durabilita = 0;
    EXPECT_EQ(AvvisoCopriferroModello(dg, 2.5, false, 245.0), "");
    // 245.0 daN/cm² (class 24.5 N/mm²) is below Cmin: 3.0 cm.
    dg.Materiali.Durabilita = 1;
    EXPECT_EQ(AvvisoCopriferroModello(dg, 2.5, false, 245.0),
              "copriferro netto alle staffe 2.5 cm inferiore al copriferro minimo di durabilità 3.0 cm della "
              "classe di esposizione XC3");
    EXPECT_EQ(AvvisoCopriferroModello(dg, 3.0, false, 245.0), "");
    // The materials' C25/30 (fck 250) is read as its class, C25/30 = Cmin:
    // 2.5 cm; the exact conversion (24.52 N/mm²) put it below and warned
    // at 3.0 cm.
    EXPECT_DOUBLE_EQ(ClasseResistenzaDurabilita(250.0), 25.0);
    EXPECT_DOUBLE_EQ(ClasseResistenzaDurabilita(0.83 * 300.0), 25.0);
    EXPECT_DOUBLE_EQ(ClasseResistenzaDurabilita(245.0), 24.5);
    EXPECT_EQ(AvvisoCopriferroModello(dg, 2.5, false, 250.0), "");
    EXPECT_EQ(AvvisoCopriferroModello(dg, 2.0, false, 250.0),
              "copriferro netto alle staffe 2.0 cm inferiore al copriferro minimo di durabilità 2.5 cm della "
              "classe di esposizione XC3");
}
