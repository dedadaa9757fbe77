// Plates: the service stresses and the crack width of a strip with bars at
// both faces, and the design of a strip's bars (the least diameter and the
// widest spacing that hold, one step less fails), against the hand values
// of riferimenti/piastre_striscia.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/plates/UStrisciaPiastra.h"
#include "checks/plates/UVerificaPiastre.h"

using namespace checks;

namespace {

// C25/30 and B450C as the reference script has them.
TMaterialiPiastra StrisciaMateriali()
{
    TMaterialiPiastra m;
    m.fck = 250;
    m.fcd = 0.85 * 25 / 1.5 * 10;
    m.fctm = 0.30 * std::pow(25.0, 2.0 / 3.0) * 10;
    m.Ecm = 22000 * std::pow(3.3, 0.3) * 10;
    m.fyk = 4500;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.coeffOmo = 15;
    return m;
}

} // namespace

// 100 x 30 cm, 14 mm at 20 cm at both faces, cover 3 cm, M = 80 kN·m/m:
// the cracked section counts the bars of the compressed face; the spacing
// is wider than 5·(c + φ/2), so the crack spacing is 1.3·(h − x).
TEST(PiastreStriscia, TensioniEFessureConBarreAlleDueFacce)
{
    const auto mat = StrisciaMateriali();
    const double As = 7.6969, d = 26.3, d2 = 3.7;
    const auto t = TensioniEsercizioStriscia(8e5, As, d, 15, As, d2);
    EXPECT_NEAR(t.x, 6.3283, 1e-3);
    EXPECT_NEAR(t.SigmaC, 91.5549, 1e-2);
    EXPECT_NEAR(t.SigmaS, 4334.13, 0.1);
    const auto w = AperturaFessureStriscia(8e5, As, d, 30, 3, 14, 20, 0.4, mat, As, d2);
    EXPECT_NEAR(w.SrMax, 30.7732, 1e-3);
    EXPECT_NEAR(w.Wk, 0.49501, 1e-4);
}

// MEd = 80 kN·m/m, quasi-permanent 70 kN·m/m, wk ≤ 0.3 mm: 12 mm at 12 cm
// (0.296 mm); 12 mm at 13 cm carries the bending but cracks 0.338 mm, and
// 10 mm even at 10 cm has too little steel. The inner layer has no moment.
TEST(PiastreStriscia, ProgettoMinimoCheRegge)
{
    TDatiInput_Pia p;
    p.h = 30;
    p.Copriferro = 3;
    p.Mat = StrisciaMateriali();
    p.FiTonMin = 10;
    p.FiTonMax = 20;
    p.InteraxMinUtente = 10;
    p.InteraxMaxUtente = 30;
    p.Slu = {{0, 8e5, 0, 0, 0}};
    p.Sle[2] = {{0, 7e5, 0, 0, 0}};
    p.WLim[2] = 0.3;
    const auto e = VerificaPiastra(p);
    EXPECT_TRUE(e.Verificata());
    EXPECT_EQ(e.Y.Barre.Fi, 12);
    EXPECT_EQ(e.Y.Barre.Passo, 12);
    EXPECT_NEAR(e.Y.Wk[2], 0.29615, 1e-4);
    EXPECT_GE(e.Y.MRd, 8e5);
    // One step less.
    const double a13 = 3.14159265358979 * 1.2 * 1.2 / 4 * 100 / 13;
    EXPECT_GE(MomentoResistenteStriscia(a13, e.Y.d, p.Mat), 8e5);
    EXPECT_NEAR(AperturaFessureStriscia(7e5, a13, e.Y.d, 30, 3, 12, 13, 0.4, p.Mat, a13, 30 - e.Y.d).Wk, 0.33755,
                1e-4);
}

// The resistance at the damage limit state with the ultimate resistances: a
// 50 cm plate whose damage-limit moment (220 kN·m/m) exceeds the ultimate
// one (200) gets the bars of the larger, 16/15; a damage-limit shear of 180
// kN/m tightens them to 16/14, whose concrete carries it without links; a
// 20 cm slab fails the damage-limit bending alone.
TEST(PiastreStriscia, ResistenzaAlloStatoLimiteDiDanno)
{
    TDatiInput_Pia p;
    p.h = 50;
    p.Copriferro = 4;
    p.Mat = StrisciaMateriali();
    p.FiTonMin = 16;
    p.FiTonMax = 20;
    p.InteraxMinUtente = 10;
    p.InteraxMaxUtente = 30;
    p.Slu = {{0, 2.0e6, 0, 0, 0}};
    p.ArrayCarichi_LasPia_SLD = {{0, 2.2e6, 0, 0, 0}};
    auto e = VerificaPiastra(p);
    EXPECT_TRUE(e.Verificata());
    EXPECT_EQ(e.Y.Barre.Passo, 15);
    EXPECT_NEAR(e.Y.MEdSld, 2.2e6, 1e-6);
    EXPECT_NEAR(e.Y.MRd, 2273684.7, 2.0);
    EXPECT_NEAR(e.Y.MRd / e.Y.MEdSld, 1.03349, 1e-4);
    EXPECT_TRUE(e.TaglioSld.Eseguita);
    EXPECT_TRUE(e.FlessioneSldEseguita);

    p.ArrayCarichi_LasPia_SLD = {{0, 2.2e6, 0, 0, 18000}};
    e = VerificaPiastra(p);
    EXPECT_TRUE(e.Verificata());
    EXPECT_EQ(e.Y.Barre.Passo, 14);
    EXPECT_FALSE(e.Staffe.Necessaria);
    EXPECT_NEAR(e.TaglioSld.VEd, 18000, 1e-6);
    EXPECT_NEAR(e.TaglioSld.VRd, 18021.2, 1.0);
    EXPECT_NEAR(e.TaglioSld.CoeffSic, 1.00118, 1e-4);

    // Without damage-limit results nothing of that state is checked.
    p.ArrayCarichi_LasPia_SLD.clear();
    EXPECT_FALSE(VerificaPiastra(p).TaglioSld.Eseguita);
    EXPECT_FALSE(VerificaPiastra(p).FlessioneSldEseguita);

    p.h = 20;
    p.Slu = {{0, 1.0e5, 0, 0, 0}};
    p.ArrayCarichi_LasPia_SLD = {{0, 2.0e6, 0, 0, 0}};
    e = VerificaPiastra(p);
    EXPECT_FALSE(e.Verificata());
    EXPECT_EQ(e.CodiciY, std::vector<uint8_t>{CodPiastra::FlessioneSld});
    EXPECT_TRUE(e.FlessioneSldEseguita);
    EXPECT_EQ(MessaggioCodicePiastra(CodPiastra::FlessioneSld),
              "La verifica di resistenza agli stati limite d'esercizio (S.L.D.) ha avuto esito negativo");
}

// EN 1992-1-1 9.3.2(1): an 18 cm plate whose shear of 150 kN/m needs links
// (its concrete carries at most 12820 daN/m) is too thin under the Eurocode
// rules: the least thickness becomes 20 cm with code 61; without the rule,
// or without links, the bar rows alone set it.
TEST(PiastreStriscia, SpessoreMinimoConStaffe)
{
    TDatiInput_Pia p;
    p.h = 18;
    p.Copriferro = 3;
    p.Mat = StrisciaMateriali();
    p.FiTonMin = 10;
    p.FiTonMax = 20;
    p.Slu = {{0, 1e5, 0, 0, 15000}};
    p.SpessoreMinimoStaffe = true;
    auto e = VerificaPiastra(p);
    ASSERT_TRUE(e.Staffe.Necessaria);
    EXPECT_LE(e.Y.VRdc, 12820.4);
    EXPECT_NEAR(e.SpessoreMinimo, 20, 1e-12);
    EXPECT_EQ(e.CodiciSpessore, std::vector<uint8_t>{CodPiastra::SpessoreStaffe});
    EXPECT_FALSE(e.Verificata());
    EXPECT_EQ(MessaggioCodicePiastra(CodPiastra::SpessoreStaffe),
              "E' necessaria armatura a taglio pertanto lo spessore della piastra deve essere non minore di 20 cm");
    p.SpessoreMinimoStaffe = false;
    e = VerificaPiastra(p);
    EXPECT_LT(e.SpessoreMinimo, 18);
    EXPECT_TRUE(e.CodiciSpessore.empty());
    p.SpessoreMinimoStaffe = true;
    p.Slu[0].vy = 0;
    e = VerificaPiastra(p);
    EXPECT_TRUE(e.CodiciSpessore.empty());
}

// The room for the bars: two covers, the outer rows at both faces, the
// inner rows and a gap of max(2 cm, two inner bars) between the faces'
// rows; 10 mm bars, cover 3: 11 cm. A plate of exactly that thickness
// holds, a hair thinner gets code 160; when it also needs links under the
// Eurocode rules its least thickness becomes 20 cm and the code stays 160.
TEST(PiastreStriscia, SpessoreMinimoPerLeBarre)
{
    TDatiInput_Pia p;
    p.h = 11;
    p.Copriferro = 3;
    p.Mat = StrisciaMateriali();
    p.FiTonMin = p.FiTonMax = 10;
    p.Slu = {{1e4, 1e4, 0, 0, 0}};
    auto e = VerificaPiastra(p);
    ASSERT_EQ(e.X.Barre.Fi, 10);
    ASSERT_EQ(e.Y.Barre.Fi, 10);
    EXPECT_DOUBLE_EQ(e.SpessoreMinimo, 11.0);
    EXPECT_TRUE(e.CodiciSpessore.empty());
    p.h = 10.99;
    e = VerificaPiastra(p);
    EXPECT_DOUBLE_EQ(e.SpessoreMinimo, 11.0);
    EXPECT_EQ(e.CodiciSpessore, std::vector<uint8_t>{CodPiastra::Spessore});
    EXPECT_FALSE(e.Verificata());
    p.SpessoreMinimoStaffe = true;
    p.Slu[0].vy = 15000;
    e = VerificaPiastra(p);
    ASSERT_TRUE(e.Staffe.Necessaria);
    EXPECT_LE(e.Y.VRdc, 6622.5);
    EXPECT_DOUBLE_EQ(e.SpessoreMinimo, 20.0);
    EXPECT_EQ(e.CodiciSpessore, std::vector<uint8_t>{CodPiastra::Spessore});
}

// A foundation raft kept elastic (NTC 2008 §7.2.5): the strip carries its
// moment with the moment at which its bars first yield. 14 mm at 20 cm at
// both faces of 30 cm: My 719 262.3 against the ultimate 760 095.9; 40 cm²
// with no bars at the other face: the edge reaches εc2 first, My
// 2 823 858.3. Under 84 kN·m/m the ultimate design keeps 12/13, the elastic
// one needs 12/12 (My 877 558.5; 12/13 gives 812 676.8).
TEST(PiastreStriscia, PlateaInCampoElastico)
{
    const auto mat = StrisciaMateriali();
    const double A14 = 3.14159265358979 * 1.4 * 1.4 / 4 * 100 / 20;
    EXPECT_NEAR(MomentoSnervamentoStriscia(A14, 26.3, A14, 3.7, mat), 719262.3, 1.0);
    EXPECT_NEAR(MomentoResistenteStriscia(A14, 26.3, mat), 760095.9, 0.5);
    EXPECT_NEAR(MomentoSnervamentoStriscia(40, 26.3, 0, 3.7, mat), 2823858.3, 1.0);
    EXPECT_EQ(MomentoSnervamentoStriscia(0, 26.3, 0, 3.7, mat), 0);

    TDatiInput_Pia p;
    p.h = 30;
    p.Copriferro = 3;
    p.Mat = mat;
    p.FiTonMin = 10;
    p.FiTonMax = 20;
    p.InteraxMinUtente = 10;
    p.InteraxMaxUtente = 30;
    p.Slu = {{0, 8.4e5, 0, 0, 0}};
    auto e = VerificaPiastra(p);
    EXPECT_EQ(e.Y.Barre.Fi, 12);
    EXPECT_EQ(e.Y.Barre.Passo, 13);
    EXPECT_TRUE(e.Verificata());
    p.BProgElasticoFondSup = true;
    e = VerificaPiastra(p);
    EXPECT_TRUE(e.Verificata());
    EXPECT_EQ(e.Y.Barre.Fi, 12);
    EXPECT_EQ(e.Y.Barre.Passo, 12);
    EXPECT_NEAR(e.Y.MRd, 877558.5, 1.0);
    // One step less: 12/13 yields under the moment.
    const double a13 = 3.14159265358979 * 1.2 * 1.2 / 4 * 100 / 13;
    EXPECT_NEAR(MomentoSnervamentoStriscia(a13, e.Y.d, a13, 30 - e.Y.d, mat), 812676.8, 1.0);
    // By blocks the least ratio of a zone is the one whose bars first
    // yield at the moment, above the ultimate design's.
    TSollVer sv;
    sv.MomM_Eff_Base_Y = 8.4e5;
    const double aY = 3 + 0.6, dY = 30 - aY;
    const auto re = RapportiArmaturaBlocco(p, sv, 12, aY + 1.2, aY, false);
    auto ultimo = p;
    ultimo.BProgElasticoFondSup = false;
    const auto ru = RapportiArmaturaBlocco(ultimo, sv, 12, aY + 1.2, aY, false);
    EXPECT_GT(re.Ro_Y_Nec_Flex, ru.Ro_Y_Nec_Flex);
    const double ae = re.Ro_Y_Nec_Flex * 100 * 30, ae0 = (re.Ro_Y_Nec_Flex - 2e-6) * 100 * 30;
    EXPECT_GE(MomentoSnervamentoStriscia(ae, dY, ae, aY, mat), 8.4e5 * (1 - 1e-9));
    EXPECT_LT(MomentoSnervamentoStriscia(ae0, dY, ae0, aY, mat), 8.4e5);
    // A zone's 12/12 at exactly its moment of first yield holds; a hair
    // more fails with code 51.
    const double a12 = 3.14159265358979 * 1.2 * 1.2 / 4 * 100 / 12;
    TSollVer esatto;
    esatto.MomM_Eff_Base_Y = MomentoSnervamentoStriscia(a12, dY, a12, aY, mat);
    EXPECT_NEAR(esatto.MomM_Eff_Base_Y, 877558.5, 1.0);
    TStratoPiastra bx, by;
    std::vector<uint8_t> cx, cy;
    VerificaBloccoArmato(p, esatto, 12, 12, 12, bx, by, cx, cy);
    EXPECT_TRUE(cy.empty());
    EXPECT_NEAR(by.MRd, esatto.MomM_Eff_Base_Y, 1e-6);
    esatto.MomM_Eff_Base_Y *= 1 + 1e-6;
    VerificaBloccoArmato(p, esatto, 12, 12, 12, bx, by, cx, cy);
    EXPECT_EQ(cy, std::vector<uint8_t>{CodPiastra::Flessione});
}

// Under D.M. 14/01/2008 §7.2.5 a raft kept elastic has at least 0.2 % of
// its gross section at each face: a 50 cm raft under a light moment gets
// 12/11 (10.28 cm²/m) where the least steel of bending alone gives 10/11.
TEST(PiastreStriscia, PlateaElasticaArmaturaMinimaDM2008)
{
    TDatiInput_Pia p;
    p.h = 50;
    p.Copriferro = 4;
    p.Mat = StrisciaMateriali();
    p.FiTonMin = 10;
    p.FiTonMax = 20;
    p.InteraxMinUtente = 10;
    p.InteraxMaxUtente = 30;
    p.Slu = {{1e5, 1e5, 0, 0, 0}};
    p.BProgElasticoFondSup = true;
    EXPECT_NEAR(AreaMinimaFlessionePiastra(45.5, p.Mat), 6.743, 5e-4);
    auto e = VerificaPiastra(p);
    EXPECT_EQ(e.Y.Barre.Fi, 10);
    EXPECT_EQ(e.Y.Barre.Passo, 11);
    p.RapportoMinimoFaccia = 0.002;
    e = VerificaPiastra(p);
    EXPECT_TRUE(e.Verificata());
    for (const auto* s : {&e.X, &e.Y}) {
        EXPECT_EQ(s->Barre.Fi, 12);
        EXPECT_EQ(s->Barre.Passo, 11);
        EXPECT_GE(s->Barre.Area, 10.0);
    }
}

// Shear on a 30 cm plate whose user allows bars at 10 cm at the closest
// (riferimenti/piastre_taglio_staffe_striscia.py): the bars spare the links
// where some layout within his bounds carries the shear (15 000 daN/m 16/11,
// 18 000 daN/m 20/10); where none does (21 000 daN/m, before 20/6.4 below
// his least spacing; 25 000, past the 2 % at which the concrete's share
// stops growing) the links carry it at the inner layer's depth 25.5 cm and
// the bars are those the bending and the least steel ask, as with no shear.
TEST(PiastreStriscia, StaffeSenzaInfittireLeBarre)
{
    TDatiInput_Pia p;
    p.h = 30;
    p.Copriferro = 3;
    p.Mat = StrisciaMateriali();
    p.FiTonMin = 10;
    p.FiTonMax = 20;
    p.InteraxMinUtente = 10;
    p.InteraxMaxUtente = 30;
    p.Slu = {{1e5, 1e5, 0, 0, 0}};
    const auto senza = VerificaPiastra(p);
    ASSERT_FALSE(senza.Staffe.Necessaria);
    ASSERT_EQ(senza.Y.Barre.Fi, 10);

    const struct {
        double V;
        int fi;
        double passo, VRdc, Asw;
    } casi[] = {{15000, 16, 11, 15277.1, 0},
                {18000, 20, 10, 18239.1, 0},
                {21000, 0, 0, 0, 9.35365},
                {25000, 0, 0, 0, 11.1353}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.V);
        p.Slu[0].vy = c.V;
        const auto e = VerificaPiastra(p);
        EXPECT_TRUE(e.CodiciY.empty());
        EXPECT_GE(e.Y.Barre.Passo, p.InteraxMinUtente);
        EXPECT_GE(e.X.Barre.Passo, p.InteraxMinUtente);
        if (c.fi > 0) {
            EXPECT_FALSE(e.Staffe.Necessaria);
            EXPECT_EQ(e.Y.Barre.Fi, c.fi);
            EXPECT_DOUBLE_EQ(e.Y.Barre.Passo, c.passo);
            EXPECT_NEAR(e.Y.VRdc, c.VRdc, 0.1);
            continue;
        }
        ASSERT_TRUE(e.Staffe.Necessaria);
        EXPECT_EQ(e.Y.Barre.Fi, senza.Y.Barre.Fi);
        EXPECT_DOUBLE_EQ(e.Y.Barre.Passo, senza.Y.Barre.Passo);
        EXPECT_EQ(e.X.Barre.Fi, senza.X.Barre.Fi);
        EXPECT_DOUBLE_EQ(e.X.Barre.Passo, senza.X.Barre.Passo);
        EXPECT_NEAR(e.Staffe.AswRichiesta, c.Asw, 1e-4);
        EXPECT_GE(e.Staffe.Asw, e.Staffe.AswRichiesta);
        EXPECT_NEAR(e.Staffe.CotTeta, 2.5, 1e-12);
        EXPECT_TRUE(e.Staffe.Verificata);
        EXPECT_GE(e.Staffe.VRd, c.V);
    }
    // The densest layout of the largest bars gives no more.
    p.FiTonMin = 20;
    p.InteraxMinUtente = 4;
    p.InteraxMaxUtente = 4;
    EXPECT_NEAR(VerificaPiastra(p).Y.VRdc, 21575.2, 0.1);
}

// The older rules (D.M. 9/1/1996, the first Eurocode as it adopts it): a
// 30 cm plate of 14 mm bars under 90 kN·m/m at the ultimate state and 80
// kN·m/m quasi-permanent with a 0.3 mm limit gets the widest spacing whose
// crack width by ENV 1992-1-1 4.4.2.4 holds, 14/12 (0.27159326 mm); at
// 14/13, which carries the ultimate moment, the crack is 0.31086304 mm and
// the strip fails on it alone (riferimenti/piastre_progetto_norme_storiche.py).
TEST(PiastreStriscia, ProgettoConLeNormeStoriche)
{
    TDatiInput_Pia p;
    p.h = 30;
    p.Copriferro = 3;
    p.Mat = StrisciaMateriali();
    p.FiTonMin = p.FiTonMax = 14;
    p.InteraxMinUtente = 5;
    p.InteraxMaxUtente = 30;
    p.NormeStoriche = true;
    p.Slu = {{0, 9.0e5, 0, 0, 0}};
    p.Sle[2] = {{0, 8.0e5, 0, 0, 0}};
    p.WLim[2] = 0.3;
    auto e = VerificaPiastra(p);
    EXPECT_TRUE(e.CodiciY.empty());
    EXPECT_EQ(e.Y.Barre.Fi, 14);
    EXPECT_EQ(e.Y.Barre.Passo, 12);
    EXPECT_NEAR(e.Y.Barre.Area, 12.82817, 1e-5);
    EXPECT_NEAR(e.Y.d, 26.3, 1e-12);
    EXPECT_NEAR(e.Y.Wk[2], 0.27159326, 1e-7);

    // One step wider: the ultimate moment is carried, the crack is not.
    const double As13 = std::numbers::pi * 0.7 * 0.7 * 100 / 13;
    const auto f13 = CalcolaAperturaFessure(1, 0.3, 8.0e5, 14, 30, 100, 3.7, 3.7, As13, As13, p.Mat.coeffOmo, p.Mat.Es,
                                            p.Mat.Ecm, p.Mat.fck);
    EXPECT_NEAR(f13.AperturaFessure, 0.31086304, 1e-7);
    EXPECT_FALSE(f13.Verificata);
    // With 13 cm the user's least and greatest spacing, 14 mm (the largest
    // diameter) goes on below it by 0.2 cm: 12.8 still cracks too wide,
    // 12.6 holds.
    p.InteraxMinUtente = p.InteraxMaxUtente = 13;
    e = VerificaPiastra(p);
    EXPECT_NEAR(e.Y.Barre.Passo, 12.6, 1e-12);
    EXPECT_GE(e.Y.MRd, e.Y.MEd);
    EXPECT_NEAR(e.Y.Wk[2], 0.29484205, 1e-7);
    EXPECT_TRUE(e.CodiciY.empty());

    // The same strip by the current rules takes the crack width of EN
    // 1992-1-1 7.3.4, another figure.
    p.NormeStoriche = false;
    EXPECT_GT(std::fabs(VerificaPiastra(p).Y.Wk[2] - 0.31086304), 1e-3);

    EXPECT_TRUE(NormeStorichePiastra(vantor::TNormativa::Norm2));
    EXPECT_TRUE(NormeStorichePiastra(vantor::TNormativa::Norm0));
    EXPECT_FALSE(NormeStorichePiastra(vantor::TNormativa::Eurocodici));
    EXPECT_FALSE(NormeStorichePiastra(vantor::TNormativa::DM2008));
    EXPECT_FALSE(NormeStorichePiastra(vantor::TNormativa::DM2018));
}
