// Plates: one design strip by the rules of its norm: the limits of its bars,
// the bars laid across it, its bending at the ultimate limit state, its shear
// without links, its service stresses and its crack width by srm and
// wk = 1.7·εsm·srm, against the hand values of
// riferimenti/piastre_striscia_norme.py; the given bars of an existing plate,
// the older rules' shear with links and the spacing below the user's least
// against riferimenti/piastre_barre_date.py.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/plates/UCodiciPiastra.h"
#include "checks/plates/UStrisciaPiastra.h"
#include "checks/plates/UVerificaPiastre.h"

using namespace checks;
using vantor::TNormativa;

namespace {

// 100 × 30 cm, 14 mm at 20 cm at both faces, axes 3.7 cm from the faces.
constexpr double B = 100, H = 30, R = 3.7;
const double A1 = std::numbers::pi * 0.7 * 0.7;
const double As = 5 * A1; // six bars, the two on the edges half
const double Ec = 22000 * std::pow(3.3, 0.3) * 10;

TMaterialiStriscia MaterialiSlu()
{
    TMaterialiStriscia m;
    m.fcd = 0.85 * 250 / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.k = 1;
    m.EpsUd = 0.01;
    return m;
}

} // namespace

// The cracked strip under 80 kN·m/m: σc and σs of the two bar rows; a
// limit equal to the stress holds, the steel's 0.8·fyk does not.
TEST(PiastreStrisciaNorme, TensioniEsercizioSezioneFessurata)
{
    const auto t = VerificaTensioniEsercizio(8e5, R, R, As, As, 15, H, B, 150, 3600);
    EXPECT_NEAR(t.SigmaCls, 91.554915, 1e-5);
    EXPECT_NEAR(t.SigmaArm, -4334.1325, 1e-3);
    EXPECT_NEAR(t.CoeffSicCls, 150 / 91.554915, 1e-6);
    EXPECT_NEAR(t.CoeffSicArm, 3600 / 4334.1325, 1e-6);
    EXPECT_FALSE(t.Verificata);
    EXPECT_EQ(t.SigmaLimCls, 150);
    EXPECT_EQ(t.MomEsercizio, 8e5);
    // The limits equal to the stresses: ratio 1, the check holds.
    const auto u = VerificaTensioniEsercizio(8e5, R, R, As, As, 15, H, B, t.SigmaCls, -t.SigmaArm);
    EXPECT_DOUBLE_EQ(u.CoeffSicCls, 1.0);
    EXPECT_DOUBLE_EQ(u.CoeffSicArm, 1.0);
    EXPECT_TRUE(u.Verificata);
    // A hogging moment has the same magnitudes.
    const auto v = VerificaTensioniEsercizio(-8e5, R, R, As, As, 15, H, B, 150, 3600);
    EXPECT_DOUBLE_EQ(v.SigmaCls, t.SigmaCls);
    EXPECT_DOUBLE_EQ(v.SigmaArm, t.SigmaArm);
    // No moment: no stresses, ratios 100.
    const auto z = VerificaTensioniEsercizio(0, R, R, As, As, 15, H, B, 150, 3600);
    EXPECT_EQ(z.SigmaCls, 0);
    EXPECT_EQ(z.CoeffSicCls, 100);
    EXPECT_EQ(z.CoeffSicArm, 100);
    EXPECT_TRUE(z.Verificata);
    // A strip with no bars cannot carry a service moment.
    EXPECT_FALSE(VerificaTensioniEsercizio(8e5, R, R, 0, 0, 15, H, B, 150, 3600).Verificata);
}

// The crack width: cracking moment of the whole section (the concrete in
// tension at half its stiffness), then εsm and srm of the cracked one.
TEST(PiastreStrisciaNorme, AperturaFessureBarreAderenzaMigliorataELisce)
{
    struct Caso {
        int aderenza;
        double M, wk;
    };
    const Caso casi[] = {
        {1, 8e5, 0.65938487}, // ribbed: β1 1, k1 0.8
        {2, 8e5, 1.1950427},  // plain: β1 0.5, k1 1.6
        {1, 3e5, 0},          // below the cracking moment
        {1, -8e5, 0},         // the other face stretched: no width for these bars
    };
    for (const auto& c : casi) {
        const auto f = CalcolaAperturaFessure(c.aderenza, 0.3, c.M, 14, H, B, R, R, As, As, 15, 2.0e6, Ec, 250);
        EXPECT_NEAR(f.MomFessurazione, 310083.75, 0.01) << c.M;
        EXPECT_NEAR(f.AperturaFessure, c.wk, 1e-7) << c.aderenza << " " << c.M;
        EXPECT_EQ(f.AperturaLimite, 0.3);
        if (c.wk == 0) {
            EXPECT_EQ(f.CoeffSicFessure, 1000000);
            EXPECT_TRUE(f.Verificata);
        } else {
            EXPECT_NEAR(f.CoeffSicFessure, 0.3 / c.wk, 1e-7);
            EXPECT_FALSE(f.Verificata);
        }
    }
    // A limit equal to the width holds.
    const auto f = CalcolaAperturaFessure(1, 0.3, 8e5, 14, H, B, R, R, As, As, 15, 2.0e6, Ec, 250);
    EXPECT_TRUE(CalcolaAperturaFessure(1, f.AperturaFessure, 8e5, 14, H, B, R, R, As, As, 15, 2.0e6, Ec, 250).Verificata);
}

// The forms of the check by blocks: ρ = 0.3 % at both faces; the cracks
// with the rows at the faces and 12 mm bars whatever the design lays.
TEST(PiastreStrisciaNorme, FormeDelControlloPerBlocchi)
{
    const auto f = CalcolaAperturaFessureBlocco(1, 0.2, 8e5, 0.003, H, B, 15, 2.0e6, Ec, 250);
    EXPECT_NEAR(f.MomFessurazione, 335131.47, 0.01);
    EXPECT_NEAR(f.AperturaFessure, 0.16983235, 1e-7);
    EXPECT_TRUE(f.Verificata);
    const auto t = VerificaTensioniEsercizioBlocco(8e5, 0.003, 4, 15, H, B, 150, 3600);
    const auto u = VerificaTensioniEsercizio(8e5, 4, 4, 9, 9, 15, H, B, 150, 3600);
    EXPECT_DOUBLE_EQ(t.SigmaCls, u.SigmaCls);
    EXPECT_DOUBLE_EQ(t.SigmaArm, u.SigmaArm);
}

// The least and greatest area of one face by the norm (b 100, h 30, d 26.3,
// fctm of C25/30, B450C).
TEST(PiastreStrisciaNorme, LimitiArmaturaPerNorma)
{
    const double fctm = 0.30 * std::pow(25.0, 2.0 / 3.0) * 10;
    struct Caso {
        TNormativa norma;
        bool platea, elastico, trascura;
        double min, max;
    };
    const Caso casi[] = {
        {TNormativa::DM2008, true, true, false, 6, 300},
        {TNormativa::DM2008, true, false, false, 0, 300},
        {TNormativa::DM2008, false, true, false, 0, 300},
        {TNormativa::DM2018, true, false, false, 3, 300},
        {TNormativa::DM2018, false, false, false, 0, 300},
        {TNormativa::Eurocodici, false, false, false, 3.8976052, 120},
        {TNormativa::Norm2, true, true, false, 3.8976052, 120},
        {TNormativa::DM2018, true, true, true, 0, 1500},
    };
    for (const auto& c : casi) {
        const auto l = LimitiArmaturaPiastra(c.norma, c.platea, c.elastico, c.trascura, 4500, fctm, 26.3, H, B);
        EXPECT_NEAR(l.AreaMin, c.min, 1e-6) << static_cast<int>(c.norma);
        EXPECT_NEAR(l.AreaMax, c.max, 1e-9) << static_cast<int>(c.norma);
    }
}

TEST(PiastreStrisciaNorme, LimitiInterasse)
{
    struct Caso {
        TNormativa norma;
        int fi, fiMax;
        bool trascura;
        double maxU, minU, h, sMin, sMax;
    };
    const Caso casi[] = {
        // Eurocode rules, 20 cm plate: never wider than 25 cm.
        {TNormativa::Eurocodici, 12, 20, false, 30, 5, 20, 5, 25},
        // Other rules, 15 cm plate: 2h = 30 cm.
        {TNormativa::DM2018, 12, 20, false, 40, 5, 15, 5, 30},
        // 35 cm at most in a thick plate; the user's least spacing below
        // the greatest diameter only.
        {TNormativa::DM2008, 14, 20, false, 40, 10, 50, 10, 35},
        {TNormativa::DM2008, 20, 20, false, 40, 10, 50, 4, 35},
        // 26 mm: 2φ = 5.2 cm over φ + 2 = 4.6 cm.
        {TNormativa::DM2008, 26, 26, false, 40, 10, 50, 5.2, 35},
        {TNormativa::DM2018, 12, 20, true, 40, 5, 15, 5, 40},
    };
    for (const auto& c : casi) {
        const auto l = LimitiInterasseBarre(c.norma, c.fi, c.fiMax, c.trascura, c.maxU, c.minU, c.h);
        EXPECT_NEAR(l.InterasseMin, c.sMin, 1e-12) << c.fi;
        EXPECT_NEAR(l.InterasseMax, c.sMax, 1e-12) << c.fi;
    }
}

// 100 cm at 20 cm: six bars, the two on the edges half (five whole bars'
// area); at 30 cm four whole bars, the first at 5 cm.
TEST(PiastreStrisciaNorme, BarreDisposteNellaStriscia)
{
    const auto b = DisponiBarreStriscia(14, 0, 20, 3, H);
    EXPECT_EQ(b.BarreFaccia, 6);
    EXPECT_NEAR(b.AreaFaccia, 5 * A1, 1e-12);
    EXPECT_DOUBLE_EQ(b.a, 3.7);
    ASSERT_EQ(b.Sezione.Ferri.size(), 12u);
    EXPECT_FLOAT_EQ(b.Sezione.Ferri[0].X, 0);
    EXPECT_NEAR(b.Sezione.Ferri[0].Diam, 14 / std::numbers::sqrt2, 1e-5);
    EXPECT_FLOAT_EQ(b.Sezione.Ferri[2].Diam, 14);
    EXPECT_FLOAT_EQ(b.Sezione.Ferri[0].Y, 3.7f);
    EXPECT_FLOAT_EQ(b.Sezione.Ferri[1].Y, 26.3f);
    const auto c = DisponiBarreStriscia(14, 10, 30, 3, H);
    EXPECT_EQ(c.BarreFaccia, 4);
    EXPECT_NEAR(c.AreaFaccia, 4 * A1, 1e-12);
    EXPECT_DOUBLE_EQ(c.a, 4.7);
    EXPECT_FLOAT_EQ(c.Sezione.Ferri[0].X, 5);
    EXPECT_FLOAT_EQ(c.Sezione.Ferri[6].X, 95);
}

// Ultimate bending of the strip (parabola-rectangle, bars without
// hardening to εud 1 %): MRd by fibre integration 752 930.6 daN·cm/m.
TEST(PiastreStrisciaNorme, FlessioneUltimaStriscia)
{
    const auto mat = MaterialiSlu();
    const auto f = VerificaFlessioneBarreDate(14, 20, 3, H, mat, 7e5);
    EXPECT_NEAR(std::fabs(f.MRes), 752930.59, 752930.59 * 0.005);
    EXPECT_NEAR(f.CoeffSic, 752930.59 / 7e5, 0.005 * 752930.59 / 7e5);
    EXPECT_TRUE(f.Verificata);
    EXPECT_FALSE(VerificaFlessioneBarreDate(14, 20, 3, H, mat, 8e5).Verificata);
    // A raft designed elastically: a moment of 10 or less holds at once.
    const auto barre = DisponiBarreStriscia(14, 0, 20, 3, H);
    const auto e = VerificaFlessioneStriscia(true, true, barre.Sezione, mat, 5);
    EXPECT_TRUE(e.Verificata);
    EXPECT_GT(e.CoeffSic, 1e38);
    // Elastically the strip carries less than at its ultimate state.
    const auto y = VerificaFlessioneStriscia(true, true, barre.Sezione, mat, 7e5);
    EXPECT_LT(std::fabs(y.MRes), std::fabs(f.MRes));
    EXPECT_NEAR(y.CoeffSic, std::fabs(y.MRes) / 7e5, 1e-9);
}

// Shear without links of the same strip (d 26.3 cm, C25/30).
TEST(PiastreStrisciaNorme, TaglioStrisciaPerNorma)
{
    const double fcd = 0.85 * 250 / 1.5;
    const auto v8 = VerificaTaglioStriscia(TNormativa::DM2008, fcd, 250, As, H, 26.3, B, 12000);
    EXPECT_NEAR(v8.VRd1, 11469.712, 1e-3);
    EXPECT_NEAR(v8.VRd2, 83831.25, 1e-6);
    EXPECT_TRUE(v8.Necessaria);
    EXPECT_TRUE(v8.Verificata);
    const auto v0 = VerificaTaglioStriscia(TNormativa::Norm1, fcd, 250, As, H, 26.3, B, 12000);
    EXPECT_NEAR(v0.VRd1, 11693.260, 1e-3);
    EXPECT_NEAR(v0.VRd2, 106330.08, 1e-2);
    EXPECT_TRUE(v0.Necessaria);
    // At exactly the crushing resistance the strip holds; just above, not.
    EXPECT_TRUE(VerificaTaglioStriscia(TNormativa::Norm1, fcd, 250, As, H, 26.3, B, v0.VRd2).Verificata);
    EXPECT_FALSE(VerificaTaglioStriscia(TNormativa::Norm1, fcd, 250, As, H, 26.3, B, v0.VRd2 * (1 + 1e-9)).Verificata);
    EXPECT_FALSE(VerificaTaglioStriscia(TNormativa::DM2008, fcd, 250, As, H, 26.3, B, 11000).Necessaria);
}

// The plate's outcome from its code record: a failure counts only where its
// check ran; the capacity conditions, too much steel, the user's diameters
// and the thickness warn without failing.
TEST(PiastreStrisciaNorme, EsitoDalRecordDeiCodici)
{
    using C = checkdata::TRecordCodiciErrorPia;
    struct Caso {
        C::Codice codice;
        uint8_t valore;
        std::size_t flag;
        bool esito;
    };
    const Caso casi[] = {
        {C::ByteVerSLU_Y, 51, Bool_Eff_VerFlex, false},
        {C::ByteVerSLU_Y, 51, Bool_Eff_Ver_SLD, true},
        {C::ByteVerSLD_YY, 180, Bool_Eff_Ver_SLD, false},
        {C::ByteVerTaglio, 52, Bool_Eff_VerTaglio, false},
        {C::ByteVerTAGLIO_SLD, 179, Bool_Eff_Ver_TAGLIO_SLD, false},
        {C::ByteVerSLE_TensEs_QP_Y, 58, Bool_Eff_VerSLE_TensEser, false},
        {C::ByteVerSLE_Fess_RR_X, 53, Bool_Eff_VerSLE_Fess, false},
        {C::ByteVerSLE_Fess_RR_X, 53, Bool_Eff_VerSLE_TensEser, true},
        {C::Byte_Ver_Punz, 175, Bool_Eff_Ver_Punz, false},
        {C::ByteControlloFlessioni, 65, Bool_Eff_CapSez, true},
        {C::ByteQuantArm_MaggPrescrNorm_X, 60, Bool_Eff_VerFlex, true},
        {C::ByteFiProg_Y_Magg_DefUtente, 16, Bool_Eff_VerFlex, true},
        {C::ByteControlloSpessorePia, 160, Bool_Eff_Controllo_Spess, true},
    };
    for (const auto& c : casi) {
        C r;
        r.SetCod(c.codice, c.valore);
        r.SetBoolean(c.flag, true);
        EXPECT_EQ(EsitoCodiciPiastra(r), c.esito) << int(c.valore) << " " << c.flag;
    }
    // Clearing keeps the stirrup code and the thickness flag only.
    C r;
    for (std::size_t i = 0; i < 35; ++i)
        r.Set<uint8_t>(i, 1);
    r.SetCod(C::ByteControlloFiStaffa, 62);
    AzzeraCodiciPiastra(r);
    for (std::size_t i = 0; i < 35; ++i) {
        const uint8_t atteso = i == C::ByteControlloFiStaffa ? 62 : i == Bool_Eff_Controllo_Spess ? 1 : 0;
        EXPECT_EQ(r.Get<uint8_t>(i), atteso) << i;
    }
    EXPECT_TRUE(EsitoCodiciPiastra(r));
}

namespace {

TMaterialiPiastra MaterialiPiastra()
{
    TMaterialiPiastra m;
    m.fck = 250;
    m.fcd = 0.85 * 250 / 1.5;
    m.fctm = 0.30 * std::pow(25.0, 2.0 / 3.0) * 10;
    m.Ecm = Ec;
    m.fyk = 4500;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.coeffOmo = 15;
    return m;
}

} // namespace

// Shear by the older rules (riferimenti/piastre_barre_date.py, ENV 1992-1-1
// 4.3.2.3 and 4.3.2.4.3): d 26.3 cm, the area of 14 mm at 20 cm, 20 000
// daN/m beyond VRd1 11 693.260: 8 mm links at 25 × 20 cm give 10.053096
// cm²/m², Vwd 9 311.3528, VRd3 21 004.612 (ratio 1.0502306); without links
// the strip fails on VRd1 alone; the links asked are the force's or the
// least ratio's times d·100 by the class group.
TEST(PiastreStrisciaNorme, TaglioNormeStoricheConStaffeDate)
{
    const double fyd = 4500 / 1.15;
    const auto t = VerificaTaglioNormeStoriche(3, 8, 25, 20, 20000, As, fyd, 250, B, 26.3);
    EXPECT_NEAR(t.VRd1, 11693.260, 1e-3);
    EXPECT_NEAR(t.VRd2, 106330.08, 1e-2);
    EXPECT_NEAR(t.AStaffDisp, 10.053096, 1e-6);
    EXPECT_NEAR(t.Vwd, 9311.3528, 1e-3);
    EXPECT_NEAR(t.VRd3, 21004.612, 1e-3);
    EXPECT_DOUBLE_EQ(t.VRd, t.VRd3);
    EXPECT_NEAR(t.AStaffStrettNec, 8.9684566, 1e-6);
    EXPECT_NEAR(t.CoeffSic, 1.0502306, 1e-6);
    EXPECT_DOUBLE_EQ(t.VSd, 20000);
    EXPECT_TRUE(t.Verificata);

    const auto s = VerificaTaglioNormeStoriche(3, 0, 0, 0, 20000, As, fyd, 250, B, 26.3);
    EXPECT_NEAR(s.VRd, 11693.260, 1e-3);
    EXPECT_DOUBLE_EQ(s.Vwd, 0);
    EXPECT_FALSE(s.Verificata);

    // Just above VRd1 the least ratio governs what is asked.
    EXPECT_NEAR(VerificaTaglioNormeStoriche(3, 0, 0, 0, 12000, As, fyd, 250, B, 26.3).AStaffStrettNec, 4.734, 1e-9);
    EXPECT_NEAR(VerificaTaglioNormeStoriche(1, 0, 0, 0, 12000, As, fyd, 250, B, 26.3).AStaffStrettNec, 2.5248,
                1e-9);
    // Within VRd1: no links asked, the ratio on VRd1; no force: 100 000.
    const auto c = VerificaTaglioNormeStoriche(3, 0, 0, 0, 11000, As, fyd, 250, B, 26.3);
    EXPECT_TRUE(c.Verificata);
    EXPECT_DOUBLE_EQ(c.AStaffStrettNec, 0);
    EXPECT_NEAR(c.CoeffSic, c.VRd1 / 11000, 1e-12);
    EXPECT_DOUBLE_EQ(VerificaTaglioNormeStoriche(3, 0, 0, 0, 0, As, fyd, 250, B, 26.3).CoeffSic, 100000);
}

// The older rules' concrete share counts the tension steel up to 2 %
// (ENV 1992-1-1 4.3.2.3 (4.18), riferimenti/piastre_barre_date.py): d 26
// cm, 20/10 gives 14 807.685 daN/m, 2 % and 20/5 (2.42 %) both 17 593.408
// (20/5 counted in full gave 19 059.325), in the design by strips and in
// the check of given bars alike. So a strip of 20/5 under 18 500 daN/m
// needs links, which its bars alone seemed to spare, and a block is not
// given bars in their place.
TEST(PiastreStrisciaNorme, TaglioNormeStoricheAcciaioTesoFinoAlDuePerCento)
{
    const double d = 26, fyd = 4500 / 1.15, fcd = 0.85 * 250 / 1.5;
    const double A20 = std::numbers::pi;
    const struct {
        const char* nome;
        double As, VRd1;
    } casi[] = {
        {"20/10", A20 * 10, 14807.685},
        {"2 %", 0.02 * B * d, 17593.408},
        {"20/5", A20 * 20, 17593.408},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(VerificaTaglioStriscia(TNormativa::Norm2, fcd, 250, c.As, H, d, B, 1).VRd1, c.VRd1, 1e-3);
        EXPECT_NEAR(VerificaTaglioNormeStoriche(3, 0, 0, 0, 1, c.As, fyd, 250, B, d).VRd1, c.VRd1, 1e-3);
    }

    TDatiInput_Pia p;
    p.h = H;
    p.Copriferro = 3;
    p.Mat = MaterialiPiastra();
    p.FiTonMin = p.FiTonMax = 20;
    p.InteraxMinUtente = p.InteraxMaxUtente = 5;
    p.NormeStoriche = true;
    p.Slu = {{0, 1e5, 0, 0, 18500}};
    const auto e = VerificaPiastra(p);
    ASSERT_EQ(e.Y.Barre.Fi, 20);
    ASSERT_NEAR(e.Y.d, d, 1e-12);
    EXPECT_GE(e.Y.Barre.Area, A20 * 20 - 1e-9);
    EXPECT_NEAR(e.Y.VRdc, 17593.408, 1e-3);
    EXPECT_TRUE(e.Staffe.Necessaria);
    EXPECT_TRUE(e.Staffe.Verificata);
    EXPECT_GE(e.Staffe.VRd, 18500);

    // By blocks, the least ratio of a block's bars (of b·h) that spares
    // the links: 17 000 daN/m asks 1.5871 %; 18 500 is past what 2 % of
    // bars give, so the links carry it (before, 1.957 % of bars).
    TSollVer v;
    v.VSd_Max_Y = 17000;
    EXPECT_NEAR(RapportiArmaturaBlocco(p, v, 20, 6, 4, true).Ro_Y_Nec_Taglio, 0.015871, 2e-6);
    v.VSd_Max_Y = 18500;
    EXPECT_DOUBLE_EQ(RapportiArmaturaBlocco(p, v, 20, 6, 4, true).Ro_Y_Nec_Taglio, 0.0);
}

// The bars of an existing plate checked, nothing designed: 14 mm at 20 cm
// in both layers, cover 3 cm (the inner layer not moved inwards): MRd
// 752 930.59 daN·cm/m each by fibre integration; my 6e5 and mx −5e5 give
// 1.2548843 and 1.5058612; shear 12 000 daN/m on d = h = 30 against VRd1
// 12 827.026 (1.0689188). my 8e5 fails the outer layer alone (51), a
// shear of 15 000 the links-less strip (52).
TEST(PiastreStrisciaNorme, PiastraConBarreEsistenti)
{
    TDatiInput_Pia p;
    p.h = H;
    p.Copriferro = 3;
    p.Mat = MaterialiPiastra();
    p.Slu = {{1e5, 6e5, 0, 8000, 12000, 0, 0}, {-5e5, -2e5, 0, -3000, 500, 100, 0}};
    const TBarreDatePiastra barre{14, 14, 20, 20};
    auto r = VerificaPiastraSLU(p, barre);
    EXPECT_DOUBLE_EQ(r.Y.MEd, 6e5);
    EXPECT_DOUBLE_EQ(r.X.MEd, 5e5);
    EXPECT_NEAR(r.Y.MRd, 752930.59, 752930.59 * 0.005);
    EXPECT_NEAR(r.X.MRd, r.Y.MRd, 1e-6 * r.Y.MRd);
    EXPECT_NEAR(r.CoeffSicY, 1.2548843, 0.005 * 1.2548843);
    EXPECT_NEAR(r.CoeffSicX, 1.5058612, 0.005 * 1.5058612);
    EXPECT_NEAR(r.X.Barre.Area, As, 1e-9);
    EXPECT_DOUBLE_EQ(r.Taglio.VSd, 12000);
    EXPECT_NEAR(r.Taglio.VRd1, 12827.026, 1e-3);
    EXPECT_NEAR(r.Taglio.CoeffSic, 1.0689188, 1e-6);
    EXPECT_TRUE(r.Verificata());

    p.Slu[0].my = 8e5;
    r = VerificaPiastraSLU(p, barre);
    EXPECT_EQ(r.CodiciY, std::vector<uint8_t>{CodPiastra::Flessione});
    EXPECT_TRUE(r.CodiciX.empty());
    EXPECT_LT(r.CoeffSicY, 1);

    p.Slu[0].my = 6e5;
    p.Slu[0].vy = 15000;
    r = VerificaPiastraSLU(p, barre);
    EXPECT_EQ(r.CodiciTaglio, std::vector<uint8_t>{CodPiastra::Taglio});
    EXPECT_NEAR(r.Taglio.AStaffStrettNec, 5.4, 1e-9);
    EXPECT_TRUE(r.CodiciX.empty() && r.CodiciY.empty());

    // A layer without bars fails its bending.
    r = VerificaPiastraSLU(p, TBarreDatePiastra{14, 0, 20, 0});
    EXPECT_EQ(r.CodiciY, std::vector<uint8_t>{CodPiastra::Flessione});
}

// The largest diameter goes below the user's least spacing (10 cm) in
// steps of 0.2 cm: 14 mm alone, 1.55e6 daN·cm/m (rectangular block):
// 10, 9.8, 9.6, 9.4 fall short, 9.2 cm carries it (16.732396 cm²/m). A
// moment no spacing carries ends at the bars' own least spacing, 3.4 cm
// (45.275894 cm²/m), failed. Smaller diameters keep the user's least.
TEST(PiastreStrisciaNorme, PassoFinoSottoIlMinimoDellUtente)
{
    TDatiInput_Pia p;
    p.h = H;
    p.Copriferro = 3;
    p.Mat = MaterialiPiastra();
    p.FiTonMin = p.FiTonMax = 14;
    p.InteraxMinUtente = 10;
    p.InteraxMaxUtente = 30;
    p.Slu = {{0, 1.55e6, 0, 0, 0}};
    auto e = VerificaPiastra(p);
    EXPECT_TRUE(e.CodiciY.empty());
    EXPECT_EQ(e.Y.Barre.Fi, 14);
    EXPECT_NEAR(e.Y.Barre.Passo, 9.2, 1e-12);
    EXPECT_NEAR(e.Y.Barre.Area, 16.732396, 1e-6);
    EXPECT_GE(e.Y.MRd, 1.55e6);

    p.Slu = {{0, 4e6, 0, 0, 0}};
    e = VerificaPiastra(p);
    EXPECT_NEAR(e.Y.Barre.Passo, 3.4, 1e-12);
    EXPECT_NEAR(e.Y.Barre.Area, 45.275894, 1e-6);
    EXPECT_FALSE(e.Y.Barre.Sufficienti);
    EXPECT_EQ(e.CodiciY, std::vector<uint8_t>{CodPiastra::Flessione});

    // With 16 mm above it, 14 mm stops at the user's 10 cm and 16 mm is laid.
    p.FiTonMax = 16;
    p.Slu = {{0, 1.55e6, 0, 0, 0}};
    e = VerificaPiastra(p);
    EXPECT_EQ(e.Y.Barre.Fi, 16);
    EXPECT_GE(e.Y.Barre.Passo, 10);
}

// A layer that no diameter up to the user's greatest carries goes on, when
// the preferences extend the greatest diameter, up to 26 mm and is flagged
// with the code of a diameter beyond the user's. 3.65e6 daN·cm/m on a
// 30 cm plate, 10–14 mm from 30 cm to the user's least 10 cm: 14 mm even
// at its own least 3.4 cm gives 3.551669e6 (rectangular block), short; 16
// mm carries it at 4.2 cm (47.871888 cm²/m, 3.669418e6), below the user's
// least because 16 mm is beyond the user's greatest. Without the extension
// the layer keeps 14 mm at 3.4 cm and fails in bending, no code 16.
TEST(PiastreStrisciaNorme, DiametroOltreIlMassimoDellUtente)
{
    TDatiInput_Pia p;
    p.h = H;
    p.Copriferro = 3;
    p.Mat = MaterialiPiastra();
    p.FiTonMin = 10;
    p.FiTonMax = 14;
    p.InteraxMinUtente = 10;
    p.InteraxMaxUtente = 30;
    p.Slu = {{0, 3.65e6, 0, 0, 0}};
    auto e = VerificaPiastra(p);
    EXPECT_EQ(e.Y.Barre.Fi, 14);
    EXPECT_NEAR(e.Y.Barre.Passo, 3.4, 1e-12);
    EXPECT_NEAR(e.Y.MRd, 3551668.87, 0.01);
    EXPECT_EQ(e.CodiciY, std::vector<uint8_t>{CodPiastra::Flessione});

    p.BEstendiFimax = true;
    e = VerificaPiastra(p);
    EXPECT_EQ(e.Y.Barre.Fi, 16);
    EXPECT_NEAR(e.Y.Barre.Passo, 4.2, 1e-12);
    EXPECT_NEAR(e.Y.Barre.Area, 47.871888, 1e-6);
    EXPECT_TRUE(e.Y.Barre.Sufficienti);
    EXPECT_NEAR(e.Y.MRd, 3669418.41, 0.01);
    EXPECT_EQ(e.CodiciY, std::vector<uint8_t>{CodPiastra::DiametroUtente});

    // A moment 14 mm carries within the user's limits is untouched by the
    // extension (no code 16).
    p.Slu = {{0, 1.55e6, 0, 0, 0}};
    e = VerificaPiastra(p);
    EXPECT_EQ(e.Y.Barre.Fi, 14);
    EXPECT_TRUE(e.CodiciY.empty());
}
