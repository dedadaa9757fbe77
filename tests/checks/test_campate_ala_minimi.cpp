// Least steel of flanged (T) spans: each face with the mean width of its
// tension zone, the flange counted where it is in tension (EN 1992-1-1
// 9.2.1.1, NTC 2018 4.1.6.1.1). Reference values: riferimenti/campate_ala_minimi.py.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/members/UVerificaCampataCA.h"

using namespace checks;

namespace {

// A web 30 x 60 under a flange 120 x 12, bars 4 cm in, loads M at three
// sections; bars given (`inf`, `sup`) or designed (0).
TDatiCampataCA CampataAlaMinimi(bool inferiore, TFerriFacciaCA inf, TFerriFacciaCA sup, float M)
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.B = 30;
    in.H = 60;
    in.Copriferro = 4;
    in.BAla = 120;
    in.HAla = 12;
    in.AlaInferiore = inferiore;
    in.Inferiori = inf;
    in.Superiori = sup;
    in.Luce = 600;
    in.Ascisse = {0, 300, 600};
    for (int k = 0; k < 3; ++k)
        in.Carichi.push_back({{0, M, 0, 0, 0, 0, 0, 0}});
    return in;
}

} // namespace

TEST(CampateAlaMinimi, LarghezzaDellaZonaTesa)
{
    const auto t = CampataAlaMinimi(false, {}, {}, 0);
    EXPECT_NEAR(LarghezzaZonaTesaCampataCA(t, true), 81.428571, 1e-4);
    EXPECT_FLOAT_EQ(LarghezzaZonaTesaCampataCA(t, false), 30);
    const auto ti = CampataAlaMinimi(true, {}, {}, 0);
    EXPECT_NEAR(LarghezzaZonaTesaCampataCA(ti, false), 81.428571, 1e-4);
    EXPECT_FLOAT_EQ(LarghezzaZonaTesaCampataCA(ti, true), 30);
    auto r = t;
    r.BAla = 0;
    EXPECT_FLOAT_EQ(LarghezzaZonaTesaCampataCA(r, true), 30);
    EXPECT_NEAR(ArmaturaMinimaTraveCA(81.428571f, 56, 250, 4500), 6.757825, 1e-4);
}

TEST(CampateAlaMinimi, FacciaTesaConLAla)
{
    // Given 2 phi 14 on top (3.08 cm²) under a hogging moment the section
    // carries: below the top face's least steel 6.76 cm² (2.49 before, with
    // the web alone), the span does not pass.
    {
        auto cam = std::make_unique<checkdata::TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(CampataAlaMinimi(false, {4, 20}, {2, 14}, -3.0e5f), *cam, out);
        EXPECT_EQ(out.EsitoSezione, 0);
        EXPECT_NEAR(out.AsMinSup, 6.757825, 1e-3);
        EXPECT_NEAR(out.AsMinInf, 2.489725, 1e-4);
        EXPECT_FALSE(out.VerificataFlessione);
        EXPECT_NE(out.Messaggio.find("6.76"), std::string::npos) << out.Messaggio;
        // The record keeps the short face for the report: its code, the
        // least area and the 2 phi 14 provided (3.0788 cm²); the bottom
        // face, never in tension, none.
        using P = checkdata::TCampataPreFleSLU;
        const auto pf = cam->Mat_CA.PreFle(0);
        EXPECT_EQ(pf.B(P::EsitoVerificaSlu + 17), 0);
        EXPECT_EQ(pf.B(P::EsitoVerificaSlu + 18), 1);
        EXPECT_NEAR(pf.Get<float>(P::EsitoVerificaSlu + 24), 6.757825, 1e-3);
        EXPECT_NEAR(pf.Get<float>(P::EsitoVerificaSlu + 40), 3.078761, 1e-4);
        EXPECT_EQ(pf.Get<float>(P::EsitoVerificaSlu + 20), 0.0f);
    }
    // Sagging with the flange compressed: the web's minimum, the span passes
    // and its record holds no rebar-quantity code.
    {
        auto cam = std::make_unique<checkdata::TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(CampataAlaMinimi(false, {4, 20}, {4, 20}, 3.0e5f), *cam, out);
        EXPECT_TRUE(out.VerificataFlessione) << out.Messaggio;
        const auto pf = cam->Mat_CA.PreFle(0);
        EXPECT_EQ(pf.B(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 17), 0);
        EXPECT_EQ(pf.B(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 18), 0);
    }
    // Designed bars: the top face at least its own minimum.
    {
        auto cam = std::make_unique<checkdata::TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(CampataAlaMinimi(false, {}, {}, -3.0e5f), *cam, out);
        ASSERT_TRUE(out.Progetto);
        for (const auto& s : out.Sezioni) {
            EXPECT_GE(s.AsSupRichiesta, 6.757825f - 1e-3f);
            EXPECT_NEAR(s.AsInfRichiesta, 2.489725f, 1e-3);
        }
    }
}
