// Bending check of a span strengthened by FRP strips: every combination on
// the strengthened section, the governing one chosen on the strengthened
// ratios, the strengthening figures in the section entries. Reference
// figures: riferimenti/campata_frp_flessione.py.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "checks/members/UVerificaCampataCA.h"

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataPreFleSLU;

namespace {

// 30 x 50 cm, cover 4 cm, 3φ16 below and 2φ16 above, C25/30, B450C, one
// check section at mid-span under M = +9.0e5 and -5.4e5 daN·cm.
TDatiCampataCA CampataFrpDiProva()
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 500;
    in.Ascisse = {250};
    in.Inferiori = {3, 16};
    in.Superiori = {2, 16};
    checkdata::TListaCarichiSezione l;
    l.push_back({0, 9.0e5f, 0, 0, 1000, 0, 0, 0});
    l.push_back({0, -5.4e5f, 0, 0, 1000, 0, 0, 0});
    in.Carichi.push_back(l);
    return in;
}

// One 0.165 mm × 200 mm layer on the bottom face (Af 0.33 cm², Ef 230 GPa)
// at εfd 0.00725332, ffdd 1668.26 MPa.
void StrisciaFrp(TDatiCampataCA& in)
{
    in.Frp.AfInf = 0.33f;
    in.Frp.Ef = 2.3e6;
    in.Frp.EpsFd = 0.00725332;
    in.Frp.Ffdd = 1668.26;
}

float Voce(const TCampata& c, std::size_t off)
{
    return c.Mat_CA.PreFle(0).Get<float>(TCampataPreFleSLU::ValResSezTrave + off);
}

} // namespace

TEST(CampataFrp, LaCombinazioneCheGovernaCambiaConIlRinforzo)
{
    // Plain MRd+ 1024286.5, MRd- 693336.4; with the strip MRd+ 1261244.1.
    struct Caso {
        bool frp;
        float mEd;
        double coeff, mRd;
        int32_t cc;
    };
    const Caso casi[] = {{false, 9.0e5f, 1.13810, 1024286.5, 0}, {true, -5.4e5f, 1.28396, 693336.4, 1}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.frp);
        auto in = CampataFrpDiProva();
        if (k.frp)
            StrisciaFrp(in);
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        ASSERT_TRUE(VerificaCampataCA(in, *cam, out)) << out.Messaggio;
        ASSERT_EQ(out.Sezioni.size(), 1u);
        EXPECT_FLOAT_EQ(out.Sezioni[0].MEd, k.mEd);
        // The engine's strips against the closed-form stress block.
        EXPECT_NEAR(out.Sezioni[0].Coeff, k.coeff, 3e-3 * k.coeff);
        EXPECT_NEAR(out.Sezioni[0].MRd, k.mRd, 3e-3 * k.mRd);
        EXPECT_NEAR(out.CoeffFlessione, k.coeff, 3e-3 * k.coeff);
        EXPECT_NEAR(Voce(*cam, 24), k.coeff, 3e-3 * k.coeff);
        // Plain or strengthened, the entry names the bars of each face, the
        // governing combination and the axial force of the resisting moment.
        EXPECT_EQ(cam->Mat_CA.PreFle(0).Get<int32_t>(TCampataPreFleSLU::ValResSezTrave + 56), k.cc);
        EXPECT_NEAR(Voce(*cam, 40), 6.0319, 1e-3);       // 3φ16
        EXPECT_NEAR(Voce(*cam, 44), 4.0212, 1e-3);       // 2φ16
        EXPECT_NEAR(Voce(*cam, 36), 10.0531, 1e-3);      // 5φ16
        EXPECT_FLOAT_EQ(Voce(*cam, 12), 0.0f);           // NRd = NEd = 0
        if (!k.frp) {
            EXPECT_EQ(Voce(*cam, 64), 0.0f);
            continue;
        }
        EXPECT_EQ(Voce(*cam, 64), 1.0f);                 // strengthened
        EXPECT_EQ(Voce(*cam, 68), 0.0f);                 // no strip on top
        EXPECT_FLOAT_EQ(Voce(*cam, 72), 0.33f);          // the bottom strip
        EXPECT_FLOAT_EQ(Voce(*cam, 84), 1668.26f);
        EXPECT_FLOAT_EQ(Voce(*cam, 88), 0.00725332f);
    }
}

TEST(CampataFrp, SoloLeSezioniConIlRinforzo)
{
    // Strips at the second section only, marked by section or given with
    // their own figures section by section: the first keeps the plain
    // check and carries no strengthening figures.
    for (bool perSezione : {false, true}) {
        SCOPED_TRACE(perSezione);
        auto in = CampataFrpDiProva();
        StrisciaFrp(in);
        in.Ascisse = {50, 250};
        in.Carichi.push_back(in.Carichi[0]);
        if (perSezione) {
            in.Frp.Valori = {{}, {0.33f, 0, 0.00725332, 1668.26}};
            in.Frp.AfInf = 0, in.Frp.EpsFd = 0, in.Frp.Ffdd = 0;
        } else {
            in.Frp.Sezioni = {0, 1};
        }
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        ASSERT_TRUE(VerificaCampataCA(in, *cam, out)) << out.Messaggio;
        EXPECT_FLOAT_EQ(out.Sezioni[0].MEd, 9.0e5f);
        EXPECT_FLOAT_EQ(out.Sezioni[1].MEd, -5.4e5f);
        EXPECT_NEAR(out.Sezioni[1].Coeff, 1.28396, 3e-3);
        EXPECT_NEAR(out.CoeffFlessione, 1.13810, 3e-3);
        EXPECT_EQ(Voce(*cam, 64), 0.0f);                 // start entry: section 0
        EXPECT_EQ(Voce(*cam, 140 * 2 + 64), 1.0f);       // end entry: section 1
        EXPECT_FLOAT_EQ(Voce(*cam, 140 * 2 + 72), 0.33f);
        EXPECT_FLOAT_EQ(Voce(*cam, 140 * 2 + 84), 1668.26f);
        EXPECT_EQ(cam->Mat_CA.PreFle(0).Get<int32_t>(TCampataPreFleSLU::ValResSezTrave + 140 * 2 + 56), 1);
    }
}

TEST(CampataFrp, DannoConIlRinforzo)
{
    // The damage-limitation bending of the same section under M = +9.0e5
    // daN·cm alone: 1.13810 plain, 1.40138 with the strip.
    for (bool frp : {false, true}) {
        SCOPED_TRACE(frp);
        auto in = CampataFrpDiProva();
        if (frp)
            StrisciaFrp(in);
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA slu;
        ASSERT_TRUE(VerificaCampataCA(in, *cam, slu)) << slu.Messaggio;
        in.StatoLimite = 1;
        in.Carichi[0].resize(1);
        double coeff = 0;
        EXPECT_TRUE(VerificaFlessioneSLDCampataCA(in, slu, *cam, coeff));
        const double atteso = frp ? 1.40138 : 1.13810;
        EXPECT_NEAR(coeff, atteso, 3e-3 * atteso);
        const auto pf = cam->Mat_CA.PreFle(0);
        EXPECT_NEAR(pf.Get<float>(TCampataPreFleSLU::ValResSezTrave_SLD + 24), atteso, 3e-3 * atteso);
        EXPECT_NEAR(pf.Get<float>(TCampataPreFleSLU::ValResSezTrave_SLD + 40), 6.0319, 1e-3);
    }
}
