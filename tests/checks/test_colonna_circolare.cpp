// Circular RC columns in the column checker: the resultant moment of biaxial
// bending against MRd(N), the shear of the circle's web with its hoops, a
// failing column. Reference figures: riferimenti/colonna_circolare.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "checks/members/UVerificaColonnaCA.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"

using namespace checks;
using checkdata::TColonna;
using checkdata::TColonnaPreFleSLU;

namespace {

// D 50 cm, 8 D20 with axes 4 cm from the edge (rs = 21 cm); C25/30, B450C;
// clear length 300 cm, three sections under N 800 kN, Mx 120 and My 90 kNm
// (|M| = 150 kNm), V1 9 kN and V2 12 kN (resultant 15 kN).
TDatiColonnaCA ColonnaCircolare(float Mx, float My)
{
    TDatiColonnaCA in;
    quarnet::DisponiVertPilCirc(50, quarnet::LatiPoligonoCircolare, in.Sezione);
    quarnet::DisponiArmPilCirc(20, 20, 50, 4, 8, in.Sezione);
    in.Diametro = 50;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 300;
    const checkdata::TCarichiSEZIONE c{80000, Mx, My, 900, 1200, 0, 0, 0};
    in.Carichi = {{c}, {c}, {c}};
    in.DiamStaffe = 8;
    in.BracciV1 = in.BracciV2 = 2;
    in.PassiStaffe = {150, 150, 150};
    return in;
}

// riferimenti/colonna_circolare.py (the true circle; the section is a
// 24-sided polygon, within 0.5 %).
constexpr double MRdN = 2474956.8;   // daN cm at N = 80000 daN
constexpr double VRdCerchio = 17781.8; // daN, hoop D8 at 150 mm, cot θ 2.5

} // namespace

TEST(ColonnaCircolareCA, MomentoRisultanteControMRdDiN)
{
    auto in = ColonnaCircolare(1.2e6f, 0.9e6f);
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    EXPECT_EQ(col->EsitoVerifica, checkdata::EV_OK);
    EXPECT_NEAR(out.CoeffFlessione, MRdN / 1.5e6, 0.005 * MRdN / 1.5e6);
    const auto pf = col->Mat_CA.PreFle(0);
    const float MRx = pf.Get<float>(TColonnaPreFleSLU::ValResSezTrave + MomRes::MRx);
    const float MRy = pf.Get<float>(TColonnaPreFleSLU::ValResSezTrave + MomRes::MRy);
    EXPECT_NEAR(std::hypot(MRx, MRy), MRdN, 0.005 * MRdN);
    // Along the acting moment.
    EXPECT_NEAR(MRy / MRx, 0.75, 1e-3);

    // No weak axis: the same |M| in any direction gives the same ratio.
    for (auto [mx, my] : {std::pair{1.5e6f, 0.0f}, std::pair{0.0f, -1.5e6f}, std::pair{-1.06066e6f, 1.06066e6f}}) {
        auto in2 = ColonnaCircolare(mx, my);
        auto col2 = std::make_unique<TColonna>();
        TEsitoColonnaCA out2;
        VerificaColonnaCA(in2, *col2, out2);
        EXPECT_NEAR(out2.CoeffFlessione, out.CoeffFlessione, 0.005 * out.CoeffFlessione) << mx << " " << my;
    }
}

TEST(ColonnaCircolareCA, TaglioDellAnimaCircolareConLeStaffe)
{
    // The web: d = D/2 + 2 rs/π, bw = 0.9 D; two legs carry (π/2) Asp.
    const auto a = detail::AnimaTaglioCircolareCA(50, 21);
    EXPECT_NEAR(a.d, 38.3690, 1e-3);
    EXPECT_NEAR(a.bw, 45.0, 1e-4);
    EXPECT_NEAR(a.GambeEfficaci, 1.570796, 1e-5);

    auto in = ColonnaCircolare(1.2e6f, 0.9e6f);
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    ASSERT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    ASSERT_GE(out.NumBlocchi, 1);
    for (int b = 0; b < out.NumBlocchi; ++b) {
        const auto& bl = out.Blocchi[static_cast<std::size_t>(b)];
        // The resultant shear, the same resistance both ways.
        EXPECT_NEAR(bl.VEd1, 1500.0f, 0.01f);
        EXPECT_NEAR(bl.VEd2, 1500.0f, 0.01f);
        EXPECT_NEAR(bl.VRd1, VRdCerchio, 0.002 * VRdCerchio);
        EXPECT_NEAR(bl.VRd2, VRdCerchio, 0.002 * VRdCerchio);
        EXPECT_NEAR(bl.CotTeta1, 2.5f, 1e-4f);
        EXPECT_EQ(bl.Codice, 0);
    }
    EXPECT_NEAR(out.CoeffTaglio, VRdCerchio / 1500.0, 0.002 * VRdCerchio / 1500.0);
}

TEST(ColonnaCircolareCA, CasiCheFalliscono)
{
    // Bending: |M| = 300 kNm, ratio 0.825.
    {
        auto in = ColonnaCircolare(2.4e6f, 1.8e6f);
        auto col = std::make_unique<TColonna>();
        TEsitoColonnaCA out;
        EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
        EXPECT_EQ(col->EsitoVerifica, checkdata::EV_KO);
        EXPECT_NEAR(out.CoeffFlessione, MRdN / 3.0e6, 0.005 * MRdN / 3.0e6);
        EXPECT_NE(col->Mat_CA.PreFle(0).CodiceSlu(1), 0);
    }
    // Shear: 200 kN of resultant against 178 kN of the hoops.
    {
        auto in = ColonnaCircolare(1.2e6f, 0.9e6f);
        for (auto& l : in.Carichi)
            for (auto& c : l)
                c.V1 = 12000, c.V2 = 16000;
        auto col = std::make_unique<TColonna>();
        TEsitoColonnaCA out;
        EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
        EXPECT_EQ(col->EsitoVerifica, checkdata::EV_KO);
        EXPECT_NEAR(out.CoeffTaglio, VRdCerchio / 20000.0, 0.002 * VRdCerchio / 20000.0);
        EXPECT_EQ(out.Blocchi[0].Codice, CodiceTaglioNonVerificato);
    }
}
