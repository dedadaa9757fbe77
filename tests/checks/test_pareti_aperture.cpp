// Reinforced-concrete walls with openings: piers and lintels of the wall's
// shape, a lintel and a pier by hand against riferimenti/pareti_aperture.py
// (NTC 2018 §4.1.2.3.5.2, §4.1.6.1.1, §7.4.4.5, §7.4.4.6, §7.4.6.2.4), the
// cuts of the walls-on-raft example against the weight of a lintel, the
// example's walls with openings checked, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/USezionePareteNuova.h"
#include "checks/walls/UTaglioPareteCA.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

float SingleApT(const uint8_t* b, std::size_t off)
{
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}

// C25/30, B450C as the reference script takes them.
TDatiTraveAperture TraveApT(char classe)
{
    TDatiTraveAperture d;
    d.b = 20;
    d.h = 90;
    d.Luce = 90;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.Classe = classe;
    d.Normativa = vantor::TNormativa::DM2018;
    return d;
}

} // namespace

// Piers between the openings and the ends, free from the lowest bottom to
// the highest top of the openings beside them; lintels over and under each
// opening, up to the next opening above.
TEST(PareteAperture, Geometria)
{
    struct TCaso {
        const char* nome;
        double L, H;
        std::vector<TForoParete> fori;
        std::vector<TMaschioAperture> maschi;
        std::vector<TTraveAperture> travi;
    };
    const std::vector<TCaso> casi = {
        {"door in the middle", 250, 300, {{80, 0, 90, 210}},
         {{0, 80, 0, 210}, {170, 250, 0, 210}}, {{80, 170, 210, 300, true, 0}}},
        {"two windows", 500, 300, {{100, 90, 120, 140}, {300, 90, 120, 140}},
         {{0, 100, 90, 230}, {220, 300, 90, 230}, {420, 500, 90, 230}},
         {{100, 220, 230, 300, true, 0}, {100, 220, 0, 90, false, 0}, {300, 420, 230, 300, true, 1},
          {300, 420, 0, 90, false, 1}}},
        {"door and window beside, listed right to left", 500, 300, {{300, 90, 120, 140}, {80, 0, 90, 210}},
         {{0, 80, 0, 210}, {170, 300, 0, 230}, {420, 500, 90, 230}},
         {{300, 420, 230, 300, true, 0}, {300, 420, 0, 90, false, 0}, {80, 170, 210, 300, true, 1}}},
        {"window over a door shares its piers", 400, 600, {{100, 0, 100, 210}, {120, 300, 60, 100}},
         {{0, 100, 0, 400}, {200, 400, 0, 400}},
         {{100, 200, 210, 300, true, 0}, {120, 180, 400, 600, true, 1}}},
        {"opening up to the top: no lintel over it", 300, 300, {{100, 100, 100, 200}},
         {{0, 100, 100, 300}, {200, 300, 100, 300}}, {{100, 200, 0, 100, false, 0}}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const auto g = GeometriaPareteAperture(k.L, k.H, k.fori);
        EXPECT_EQ(g.Codice, 0);
        ASSERT_EQ(g.Maschi.size(), k.maschi.size());
        for (std::size_t i = 0; i < g.Maschi.size(); ++i) {
            EXPECT_DOUBLE_EQ(g.Maschi[i].Da, k.maschi[i].Da) << i;
            EXPECT_DOUBLE_EQ(g.Maschi[i].A, k.maschi[i].A) << i;
            EXPECT_DOUBLE_EQ(g.Maschi[i].ZBase, k.maschi[i].ZBase) << i;
            EXPECT_DOUBLE_EQ(g.Maschi[i].ZTesta, k.maschi[i].ZTesta) << i;
        }
        ASSERT_EQ(g.Travi.size(), k.travi.size());
        for (std::size_t i = 0; i < g.Travi.size(); ++i) {
            EXPECT_DOUBLE_EQ(g.Travi[i].Da, k.travi[i].Da) << i;
            EXPECT_DOUBLE_EQ(g.Travi[i].A, k.travi[i].A) << i;
            EXPECT_DOUBLE_EQ(g.Travi[i].ZBase, k.travi[i].ZBase) << i;
            EXPECT_DOUBLE_EQ(g.Travi[i].ZTesta, k.travi[i].ZTesta) << i;
            EXPECT_EQ(g.Travi[i].Sopra, k.travi[i].Sopra) << i;
            EXPECT_EQ(g.Travi[i].Foro, k.travi[i].Foro) << i;
        }
    }
}

// Openings outside the wall or of no size, and piers of no width, leave
// nothing to check: a code naming the opening and an Italian text.
TEST(PareteAperture, GeometriaErrata)
{
    struct TCaso {
        const char* nome;
        std::vector<TForoParete> fori;
        uint8_t codice;
        int foro;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<TCaso> casi = {
        {"beyond the end", {{80, 0, 90, 210}, {200, 0, 90, 210}}, CodAperturaFuoriParete, 1},
        {"above the top", {{80, 100, 90, 210}}, CodAperturaFuoriParete, 0},
        {"below the base", {{80, -10, 90, 100}}, CodAperturaFuoriParete, 0},
        {"no width", {{80, 0, 0, 210}}, CodAperturaFuoriParete, 0},
        {"not a number", {{nan, 0, 90, 210}}, CodAperturaFuoriParete, 0},
        {"at the start", {{0, 0, 90, 210}}, CodMaschioLarghezzaNulla, 0},
        {"at the end", {{160, 0, 90, 210}}, CodMaschioLarghezzaNulla, 0},
        {"side by side", {{20, 0, 90, 210}, {110.5, 0, 90, 210}}, CodMaschioLarghezzaNulla, 1},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const auto g = GeometriaPareteAperture(250, 300, k.fori);
        EXPECT_EQ(g.Codice, k.codice);
        EXPECT_EQ(g.Foro, k.foro);
        EXPECT_TRUE(g.Maschi.empty());
        EXPECT_TRUE(g.Travi.empty());
        EXPECT_FALSE(TestoCodicePareteAperture(g.Codice).empty());
    }
    // 1.5 cm between two openings still make a pier.
    EXPECT_EQ(GeometriaPareteAperture(250, 300, {{20, 0, 90, 210}, {111.5, 0, 90, 210}}).Maschi.size(), 3u);
    EXPECT_EQ(GeometriaPareteAperture(0, 300, {}).Codice, CodPareteCAGeometriaNulla);
}

// The same lintel of an existing wall under assessment, its materials as
// the tests' means over FC with partial factors 1 (200 and 3666.67
// daN/cm²): its stirrups and struts take them over γc 1.5 and γs 1.15
// (riferimenti/trave_aperture_fragile.py): 8 mm at 33 cm, cot θ 2.5, VRd
// 18707.50 daN (21513.63 as entered).
TEST(PareteAperture, TraveEsistenteTaglioFragile)
{
    TDatiTraveAperture d = TraveApT('N');
    d.fck = d.fcd = 200;
    d.fyd = d.fyk = 4400 / 1.2;
    d.fcdFragile = 200 / 1.5;
    d.fydFragile = 4400 / 1.2 / 1.15;
    const auto r = VerificaTraveAperture(d, {4e5, 15000, 0});
    EXPECT_EQ(r.Codice, 0);
    EXPECT_EQ(r.FiStaffe, 8);
    EXPECT_DOUBLE_EQ(r.PassoStaffe, 33);
    EXPECT_NEAR(r.CotTeta, 2.5, 1e-9);
    EXPECT_NEAR(r.VRd, 18707.50, 0.01);
    d.fcdFragile = d.fydFragile = 0;
    EXPECT_NEAR(VerificaTraveAperture(d, {4e5, 15000, 0}).VRd, 21513.63, 0.01);
    // The same lintel of a dissipative wall on the last storey under 30000
    // daN: a coupling beam, its diagonals' shear brittle (3188.41), their
    // laps at both ends developing the steel as the bending reads it
    // (3666.67, not 3666.67/1.15): a flatter cage, 2 + 1 bars of 24 mm a
    // row (before: 22 mm at sin α 0.213845), riferimenti/trave_accoppiamento.py.
    d.Classe = 'B';
    d.UltimoPiano = true;
    d.fcdFragile = 200 / 1.5;
    d.fydFragile = 4400 / 1.2 / 1.15;
    const auto a = VerificaTraveAperture(d, {4e5, 30000, 0});
    ASSERT_TRUE(a.Accoppiamento);
    EXPECT_EQ(a.Codice, 0);
    EXPECT_EQ(a.FiDiagonali, 24);
    EXPECT_EQ(a.BarreDiagonale, 6);
    EXPECT_NEAR(a.SenoDiagonali, 0.181903, 1e-5);
    EXPECT_NEAR(a.VRd, 31485.20, 0.05);
}

// A 20 x 90 cm lintel over a 90 cm opening, at one end (script values).
TEST(PareteAperture, TraveAMano)
{
    struct TCaso {
        char classe;
        double M, V;
        uint8_t codice;
        bool diagonali;
        int fiL, nL;
        double MRd;
        int fiSt;
        double passo, cot, VRd;
    };
    const std::vector<TCaso> casi = {
        // Non-dissipative: cot θ 2.5 at 33 cm.
        {'N', 4e5, 15000, 0, false, 12, 3, 1.02283e6, 8, 33, 2.5, 22959.2},
        // A dissipative wall's lintel takes a dissipative beam's bars (NTC
        // 2018 §7.4.6.2.1): 14 mm and 1.4/fyk b h = 5.6 cm² a face, 4 φ14
        // (before: 3 φ12, 0.13 %). Low ductility: the ends are a beam's
        // critical zones, 8 mm at min(d/4, 22.5, 8 × 1.4, 24 × 0.8) = 11.2
        // cm, 11 cm laid; cot θ 1.72086 where the two meet.
        {'B', 4e5, 15000, 0, false, 14, 4, 1854083.3, 8, 11, 1.72086, 47356.2},
        // High ductility: cot θ 1, 8 mm at min(…, 17.5, 6 × 1.4) = 8.4,
        // 8 cm laid.
        {'A', 4e5, 15000, 0, false, 14, 4, 1854083.3, 8, 8, 1, 37838.4},
        // Above fctd b d in a short lintel (20468.4 with a beam's 4 φ14):
        // a coupling beam, diagonal bars, six 12 mm per cage, sin α
        // 0.592349; its longitudinal bars the least of §4.1.6.1.1 (3 φ12)
        // inside its 10 mm stirrups at 10 cm (NTC 2018 §7.4.4.6): d 85.4,
        // fctd b d 20444.5 (before: 85.6 of 8 mm stirrups, MRd 1.02283e6).
        {'B', 4e5, 30000, 0, true, 12, 3, 1020442.84, 10, 10, 0, 31457.6},
        // Three 20 mm bars are all that fit: bending fails.
        {'N', 8e6, 15000, CodTraveFlessione, false, 20, 3, 2.82793e6, 8, 33, 2.5, 22851.9},
        // The struts crush at cot θ 1 whatever the stirrups; the bars lie
        // inside the 12 mm stirrups laid, d 85.2 (trave_aperture_staffe.py).
        {'N', 4e5, 2e5, CodTraveTaglio, false, 12, 3, 1018053.0, 12, 5, 1, 54315.0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(1, k.classe) + " M " + std::to_string(k.M) + " V " + std::to_string(k.V));
        const auto r = VerificaTraveAperture(TraveApT(k.classe), {k.M, k.V, 0});
        EXPECT_EQ(r.Codice, k.codice);
        EXPECT_EQ(r.CodDati, 0);
        EXPECT_EQ(r.Accoppiamento, k.diagonali);
        EXPECT_EQ(r.FiLongitudinali, k.fiL);
        EXPECT_EQ(r.NumLongitudinali, k.nL);
        EXPECT_NEAR(r.MRd, k.MRd, 1e-5 * k.MRd);
        EXPECT_NEAR(r.CoeffFlessione, r.MRd / k.M, 1e-9 * r.CoeffFlessione);
        EXPECT_NEAR(r.VRd, k.VRd, 1e-5 * k.VRd);
        if (k.fiL == 14) {
            EXPECT_NEAR(r.VLimiteCls, 20468.4, 0.1); // fctd b d, d = 85.5
        }
        if (k.diagonali) {
            EXPECT_EQ(r.FiDiagonali, 12);
            EXPECT_EQ(r.BarreDiagonale, 6);
            EXPECT_NEAR(r.SenoDiagonali, 0.592349, 1e-5);
            // The cages' hoops and size, for the sheet (trave_aperture_staffe.py).
            EXPECT_EQ(r.FiStaffeGabbia, 10);
            EXPECT_DOUBLE_EQ(r.PassoStaffeGabbia, 10);
            EXPECT_NEAR(r.LarghezzaGabbia, 6.0, 1e-5);
            EXPECT_NEAR(r.AltezzaGabbia, 10.0, 1e-5);
            EXPECT_NEAR(r.VLimiteCls, 20444.5, 0.1);
            EXPECT_NEAR(r.d, 85.4, 1e-9);
            EXPECT_EQ(r.FiStaffe, k.fiSt);
            EXPECT_DOUBLE_EQ(r.PassoStaffe, k.passo);
        } else {
            EXPECT_EQ(r.FiStaffe, k.fiSt);
            EXPECT_DOUBLE_EQ(r.PassoStaffe, k.passo);
            EXPECT_NEAR(r.CotTeta, k.cot, 1e-5);
            EXPECT_LE(r.PassoStaffe,
                      PassoMassimoStaffeTraveAperture(vantor::TNormativa::DM2018, k.classe, r.d, 90, r.FiLongitudinali,
                                                      r.FiStaffe));
        }
    }
    // Eurocode 8: a DCM or DCH lintel takes 0.5 fctm / fyk b h = 5.12993
    // cm² a face (EN 1998-1 5.4.3.1.2(5)), 4 φ14 (five φ12 do not fit);
    // DCL the least of EN 1992-1-1, 3 φ12.
    for (const auto& [classe, fi, n] : std::vector<std::tuple<char, int, int>>{{'M', 14, 4}, {'H', 14, 4}, {'L', 12, 3}}) {
        SCOPED_TRACE(std::string(1, classe));
        TDatiTraveAperture e = TraveApT(classe);
        e.Normativa = vantor::TNormativa::Eurocodici;
        const auto r = VerificaTraveAperture(e, {4e5, 5000, 0});
        EXPECT_EQ(r.FiLongitudinali, fi);
        EXPECT_EQ(r.NumLongitudinali, n);
        if (classe != 'L') {
            EXPECT_NEAR(r.AreaRichiesta, 5.12993, 1e-4);
        }
    }
    // No demand: factors 100000; bad data: a code, no NaN.
    const auto zero = VerificaTraveAperture(TraveApT('B'), {0, 0, 0});
    EXPECT_TRUE(zero.Verificata());
    EXPECT_DOUBLE_EQ(zero.CoeffFlessione, 100000.0);
    EXPECT_DOUBLE_EQ(zero.CoeffTaglio, 100000.0);
    TDatiTraveAperture nulla = TraveApT('B');
    nulla.h = 0;
    EXPECT_EQ(VerificaTraveAperture(nulla, {1e5, 1e4, 0}).CodDati, CodPareteCAGeometriaNulla);
    const auto inf = VerificaTraveAperture(TraveApT('B'), {std::numeric_limits<double>::infinity(), 1e4, 0});
    EXPECT_NE(inf.CodDati, 0);
    EXPECT_FALSE(inf.Verificata());
}

// A 30 cm lintel whose shear (80 000 daN) 8 mm stirrups cannot carry (79
// 050.5 at 5 cm): 10 mm at 7 cm, and the bars laid inside them, at d 85.4
// (the bars had kept the 8 mm stirrups' 85.6: MRd and VRd 0.23 % high);
// a coupling beam keeps its stirrups' depth too
// (riferimenti/trave_aperture_staffe.py).
TEST(PareteAperture, TraveConLeStaffePosate)
{
    auto d = TraveApT('N');
    d.b = 30;
    const auto r = VerificaTraveAperture(d, {4e5, 80000, 0});
    EXPECT_EQ(r.Codice, 0);
    EXPECT_EQ(r.FiStaffe, 10);
    EXPECT_DOUBLE_EQ(r.PassoStaffe, 7.0);
    EXPECT_NEAR(r.CotTeta, 1.191654, 1e-6);
    EXPECT_NEAR(r.d, 85.4, 1e-9);
    EXPECT_EQ(r.FiLongitudinali, 12);
    EXPECT_EQ(r.NumLongitudinali, 4);
    EXPECT_NEAR(r.MRd, 1360590.5, 0.05);
    EXPECT_NEAR(r.VRd, 80424.3, 0.05);
    // The damage state's check of the laid bars reads the same depth.
    TSollTraveAperture s;
    s.M = 4e5;
    s.V = 80000;
    EXPECT_NEAR(VerificaTraveApertureArmata(d, r, s).MRd, 1360590.5, 0.05);
    // Struts that crush whatever the stirrups: the 12 mm laid set the depth.
    EXPECT_NEAR(VerificaTraveAperture(TraveApT('N'), {4e5, 2e5, 0}).d, 85.2, 1e-9);
    // A coupling beam under Eurocode 8: the diagonal design's first hoop set
    // is 6 mm (0.4 φ12) at 2 cm; the beam keeps the 8 mm stirrups its bars
    // lie inside (before: 6 mm recorded beside bars at the 8 mm's depth).
    auto ec = TraveApT('M');
    ec.Normativa = vantor::TNormativa::Eurocodici;
    const auto acc = VerificaTraveAperture(ec, {4e5, 30000, 0});
    EXPECT_TRUE(acc.Accoppiamento);
    EXPECT_EQ(acc.FiStaffe, 8);
    EXPECT_NEAR(acc.PassoStaffe, 2.0, 1e-5);
    EXPECT_NEAR(acc.d, 85.6, 1e-9);
}

// A lintel bent with its axial force (riferimenti/trave_aperture_assiale.py):
// with none, the lever arm's 3 φ12 and MRd 1022832.6 as before; with 200 kN
// of tension on one combination (50 kN of compression on the other) the
// section engine's moment of those bars, 281550.6, governs (the check
// passed them at 2.56 without it): the bars grow to 4 φ12, MRd 646536.3,
// the tension's; compression alone leaves the lever arm's.
TEST(PareteAperture, TraveConSforzoNormale)
{
    struct TCaso {
        double N1, N2;
        int nL;
        double MRd;
    };
    const TCaso casi[] = {{0, 0, 3, 1022832.6}, {-20000, 5000, 4, 646536.3}, {50000, 5000, 3, 1022832.6}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.N1);
        TSollTraveAperture s;
        s.M = 4e5;
        s.V = 15000;
        s.N = std::max(std::fabs(k.N1), std::fabs(k.N2));
        s.N1 = k.N1;
        s.N2 = k.N2;
        const auto r = VerificaTraveAperture(TraveApT('N'), s);
        EXPECT_EQ(r.Codice, 0);
        EXPECT_EQ(r.FiLongitudinali, 12);
        EXPECT_EQ(r.NumLongitudinali, k.nL);
        EXPECT_NEAR(r.MRd, k.MRd, 0.005 * k.MRd);
        EXPECT_NEAR(r.CoeffFlessione, r.MRd / 4e5, 1e-9);
    }
    // A lintel 12 cm wide holds two bars a row: at 450 kN of tension even
    // two 20 mm bars a face fall short, and bending fails.
    auto d = TraveApT('N');
    d.b = 12;
    TSollTraveAperture s;
    s.M = 4e5;
    s.V = 5000;
    s.N1 = -45000;
    s.N2 = 5000;
    s.N = 45000;
    const auto r = VerificaTraveAperture(d, s);
    EXPECT_EQ(r.FiLongitudinali, 20);
    EXPECT_EQ(r.NumLongitudinali, 2);
    EXPECT_NEAR(r.MRd, 178931.9, 0.005 * 178931.9);
    EXPECT_EQ(r.Codice, CodTraveFlessione);
    EXPECT_LT(r.CoeffFlessione, 1.0);
}

// The capacity shear of a dissipative wall's lintel brings both ends to the
// moments their sections resist at their own axial forces
// (riferimenti/trave_aperture_gerarchia_assiale.py): a 20 x 90 lintel of
// 300 cm in class B, γRd 1.1, with the 4 φ14 a face of a dissipative
// beam's least steel. With no axial force the section resists 1 979 309.7
// where the lever arm's As fyd 0.9 d gave 1 854 083.3 (shear 13 596.6,
// now 14 514.9); with 500 kN of compression at this end and 200 kN at the
// other the ends reach 3 748 277.7 and 2 774 273.3 (the lever arm's shear
// stayed 13 596.6, now 23 916.0); a tension never lowers it below the
// lever arm's. The bending keeps the lesser moment.
TEST(PareteAperture, TaglioGerarchiaConSforzoNormale)
{
    struct TCaso {
        double N1, N2, NAltro1, NAltro2, VEdGerarchia;
    };
    const TCaso casi[] = {{0, 0, 0, 0, 14514.9},
                          {50000, 5000, 20000, 5000, 23916.0},
                          {-20000, -20000, -20000, -20000, 13596.6}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.N1);
        auto d = TraveApT('B');
        d.Luce = 300;
        d.GerarchiaResistenze = true;
        d.GammaRd = 1.1;
        d.NAltroEstremo1 = k.NAltro1;
        d.NAltroEstremo2 = k.NAltro2;
        TSollTraveAperture s;
        s.M = 4e5;
        s.V = 5000;
        s.N1 = k.N1;
        s.N2 = k.N2;
        s.N = std::max(std::fabs(k.N1), std::fabs(k.N2));
        const auto r = VerificaTraveAperture(d, s);
        EXPECT_EQ(r.Codice, 0);
        EXPECT_EQ(r.FiLongitudinali, 14);
        EXPECT_EQ(r.NumLongitudinali, 4);
        EXPECT_NEAR(r.d, 85.5, 1e-9);
        EXPECT_NEAR(r.VEdGerarchia, k.VEdGerarchia, 0.0005 * k.VEdGerarchia);
        EXPECT_NEAR(r.VEd, r.VEdGerarchia, 1e-9);
        EXPECT_NEAR(r.CoeffTaglio, r.VRd / r.VEd, 1e-9);
        EXPECT_LE(r.MRd, 1854083.3 + 0.5);
    }
}

// A lintel of a class "N" wall bends by the elastic limit at each axial
// force of its end (trave_aperture_limite_elastico.py): with none the
// lever arm governs either way; under 200 kN of tension 4 φ12 pass the
// ultimate check at 6.3e5 (1.0262) and fail first yield (0.9927), so the
// design goes on to 3 φ14; the damage state's check of the laid bars
// keeps the ultimate moment.
TEST(PareteAperture, TraveClasseNLimiteElastico)
{
    TSollTraveAperture s;
    s.V = 5000;
    auto el = TraveApT('N');
    el.LimiteElastico = true;
    s.M = 4e5;
    EXPECT_NEAR(VerificaTraveAperture(el, s).MRd, 1022832.6, 0.5);
    s.M = 6.3e5;
    s.N1 = -20000;
    s.N2 = 5000;
    s.N = 20000;
    const auto u = VerificaTraveAperture(TraveApT('N'), s);
    EXPECT_EQ(u.FiLongitudinali, 12);
    EXPECT_EQ(u.NumLongitudinali, 4);
    EXPECT_NEAR(u.MRd, 646536.3, 0.005 * 646536.3);
    EXPECT_NEAR(u.CoeffFlessione, 1.0262, 0.006);
    EXPECT_EQ(u.Codice, 0);
    const auto e = VerificaTraveAperture(el, s);
    EXPECT_EQ(e.FiLongitudinali, 14);
    EXPECT_EQ(e.NumLongitudinali, 3);
    EXPECT_NEAR(e.MRd, 653750.0, 0.005 * 653750.0);
    EXPECT_EQ(e.Codice, 0);
    // 4 φ12 at first yield, 625 418.0, where the design keeps them (a
    // moment they hold): 0.9927 of 6.3e5.
    s.M = 6.2e5;
    const auto e4 = VerificaTraveAperture(el, s);
    EXPECT_EQ(e4.FiLongitudinali, 12);
    EXPECT_EQ(e4.NumLongitudinali, 4);
    EXPECT_NEAR(e4.MRd, 625418.0, 0.005 * 625418.0);
    EXPECT_NEAR(e4.MRd / 6.3e5, 0.9927, 0.005);
    // The damage state's check of the laid bars keeps the ultimate moment.
    s.M = 6.3e5;
    const auto r = VerificaTraveApertureArmata(el, u, s);
    EXPECT_NEAR(r.MRd, 646536.3, 0.005 * 646536.3);
}

// The least thickness of a dissipative wall with openings (20 cm under the
// Italian rules when its coupling beams take diagonal bars) and the largest
// stirrup spacing of its lintels' critical zones (script values).
TEST(PareteAperture, SpessoreMinimoEPassoStaffeTravi)
{
    using vantor::TNormativa;
    struct TSpessore {
        TNormativa n;
        char classe;
        double hs;
        bool diagonali;
        double t;
    };
    for (const auto& k : std::vector<TSpessore>{{TNormativa::DM2018, 'B', 300, true, 20.0},
                                                {TNormativa::DM2018, 'B', 300, false, 15.0},
                                                {TNormativa::DM2018, 'A', 450, true, 22.5},
                                                {TNormativa::DM2008, 'B', 300, true, 20.0},
                                                {TNormativa::Eurocodici, 'M', 300, true, 15.0},
                                                {TNormativa::DM2018, 'N', 300, true, 0.0}})
        EXPECT_DOUBLE_EQ(SpessoreMinimoPareteAperture(k.n, k.classe, k.hs, k.diagonali), k.t)
            << k.classe << " " << k.hs << " " << k.diagonali;
    struct TPasso {
        TNormativa n;
        char classe;
        double d, h;
        uint8_t fiL, fiW;
        double s;
    };
    for (const auto& k : std::vector<TPasso>{{TNormativa::DM2018, 'B', 85.6, 90, 12, 8, 9.6},
                                             {TNormativa::DM2018, 'A', 85.6, 90, 12, 8, 7.2},
                                             {TNormativa::Eurocodici, 'M', 85.6, 90, 20, 8, 16.0},
                                             {TNormativa::Eurocodici, 'H', 85.6, 90, 20, 8, 12.0},
                                             {TNormativa::DM2018, 'B', 25.6, 30, 12, 8, 6.4},
                                             {TNormativa::DM2018, 'B', 85.6, 90, 20, 6, 14.4}})
        EXPECT_NEAR(PassoMassimoStaffeTraveAperture(k.n, k.classe, k.d, k.h, k.fiL, k.fiW), k.s, 1e-12)
            << k.classe << " " << k.d;
    EXPECT_GT(PassoMassimoStaffeTraveAperture(TNormativa::DM2018, 'N', 85.6, 90, 12, 8), 1e20);
    // A 30 cm deep lintel of a low-ductility wall: at most 6 cm (6.4 down
    // to whole centimetres; before, 20 cm = 0.8 d).
    TDatiTraveAperture basso = TraveApT('B');
    basso.h = 30;
    const auto r = VerificaTraveAperture(basso, {1e5, 3000, 0});
    EXPECT_EQ(r.Codice, 0);
    EXPECT_LE(r.PassoStaffe, 6.0);
}

// An 80 x 20 cm pier at the bottom of its free height, in the critical
// zone of a low-ductility wall: 12 mm bars at most 20 cm apart inside the
// 8 mm horizontal bars every 20 cm (their axes 4.4 cm in: five rows 17.8
// cm apart, not 18.2 at cover + half a bar); N 20000, V 5000, M 1.5e6
// (script values).
TEST(PareteAperture, MaschioAMano)
{
    TDatiPareteCA d;
    d.L = 80;
    d.t = 20;
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.1e6;
    d.EpsUd = 0.9 * 0.075;
    d.Classe = 'B';
    d.q = 3;
    d.hs = 300;
    d.Altezza_Critica = 300;
    d.FiVerticali = 12;
    d.PassoVerticali = 20;
    d.FiOrizzontali = 8;
    d.PassoOrizzontali = 20;
    TSollSezionePareteCA s;
    s.N1 = s.N2 = 20000;
    s.V = 5000;
    s.M = 1.5e6;
    const auto r = VerificaSezionePezzoPareteCA(d, s);
    EXPECT_TRUE(r.Verificata());
    EXPECT_EQ(r.RigheVerticali, 5);
    EXPECT_NEAR(r.PassoVerticali, 17.8, 1e-4);
    EXPECT_NEAR(r.AreaVerticali, 11.3097, 1e-3);
    EXPECT_NEAR(r.MRd, 2067689.7, 0.005 * 2067689.7);
    EXPECT_NEAR(r.Nu, 0.088235, 1e-6);
    // Its own section check, no wall height given (slender), NTC 2018
    // CD"B": eps from MRd/MEd.
    EXPECT_NEAR(r.Eps, 1.906887, 0.005 * 1.906887);
    EXPECT_NEAR(r.VEd, 9534.44, 0.005 * 9534.44);
    EXPECT_NEAR(r.VRdMax, 36170.7, 0.5);
    EXPECT_NEAR(r.VRds, 33457.1, 0.5);
    EXPECT_NEAR(r.VRd, 24782.8, 0.005 * 24782.8);
    EXPECT_NEAR(LunghezzaConfinataNtc(80, 20), 30.0, 1e-12);
}

namespace {

// Forces of a wall handed over as fixed values (no solver).
class TSollecitazioniFisseApT : public ISollecitazioniMaschi {
public:
    double Valore = 0;
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio&) override {}
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniPezzi(int, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica, bool,
                             TMatriceSollMaschio& m) override
    {
        m.assign(2 * pezzi.size(), std::vector<std::vector<double>>(3, std::vector<double>(7, Valore)));
    }
};

} // namespace

// The whole wall on bad input: a refused shape or forces that are not
// numbers give an Italian message and a failed record, never NaN.
TEST(PareteAperture, PareteDatiErrati)
{
    auto modello = std::make_unique<nubrel::TInputMovra>();
    TSollecitazioniFisseApT soll;
    TContestoPareti c;
    c.Modello = modello.get();
    c.Sollecitazioni = &soll;
    TDatiPareteCA d;
    d.L = 250;
    d.t = 20;
    d.fck = 250;
    d.fcd = 141.667;
    d.fyd = 3913;
    nubrel::TMur muro;
    muro.X2 = 250;
    muro.Altezza = 300;
    muro.NumFori = 1;
    struct TCaso {
        const char* nome;
        nubrel::TForoMuro foro;
        double forze;
        uint8_t codice;
        const char* testo;
    };
    const std::vector<TCaso> casi = {
        {"opening outside", {200, 0, 90, 210}, 0, CodAperturaFuoriParete, "Apertura non contenuta"},
        {"pier of no width", {0, 0, 90, 210}, 0, CodMaschioLarghezzaNulla, "Maschio di larghezza nulla"},
        {"forces not numbers", {80, 0, 90, 210}, std::numeric_limits<double>::quiet_NaN(), 47,
         "Sollecitazioni della parete non valide"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto p = std::make_unique<checkdata::TParete>();
        p->NewVer = true;
        p->Mater = checkdata::MatCA;
        muro.Fori[1] = k.foro;
        soll.Valore = k.forze;
        std::vector<std::string> msg;
        TRisultatoPareteAperture ris;
        EXPECT_FALSE(VerificaPareteCAAperture(c, *p, muro, d, 1, corlin::TV_SLV, &msg, &ris));
        EXPECT_EQ(p->EsitoVerifica, checkdata::EV_KO);
        ASSERT_FALSE(msg.empty());
        EXPECT_NE(msg[0].find(k.testo), std::string::npos) << msg[0];
        ASSERT_FALSE(p->New_Slu.DatiVer.DOP.empty());
        const uint8_t* cod = p->New_Slu.DatiVer.DOP[0].data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        EXPECT_EQ(cod[PezzoPareteCA::CodDati], k.codice);
        for (const auto& e : p->New_Slu.DatiVer.DOP)
            for (std::size_t o = 8; o < 64; o += 4)
                EXPECT_FALSE(std::isnan(SingleApT(e.data(), o))) << o;
    }
}

// A wall of the older kind keeps one piece per pier and lintel in its
// regular block: the piers' two sections, the lintel's two ends marked.
TEST(PareteAperture, RegistroPezzi)
{
    auto modello = std::make_unique<nubrel::TInputMovra>();
    TSollecitazioniFisseApT soll;
    TContestoPareti c;
    c.Modello = modello.get();
    c.Sollecitazioni = &soll;
    TDatiPareteCA d;
    d.L = 250;
    d.t = 20;
    d.fck = 250;
    d.fcd = 141.667;
    d.fyd = 3913;
    d.Classe = 'N';
    nubrel::TMur muro;
    muro.X2 = 250;
    muro.Altezza = 300;
    muro.NumFori = 1;
    muro.Fori[1] = {80, 0, 90, 210};
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    EXPECT_TRUE(VerificaPareteCAAperture(c, *p, muro, d, 1, corlin::TV_SLV, &msg, &ris));
    EXPECT_TRUE(msg.empty());
    EXPECT_EQ(p->NumPezzi, 3);
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_OK);
    ASSERT_EQ(ris.Maschi.size(), 4u);
    ASSERT_EQ(ris.Travi.size(), 2u);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(p->Re_Slu.Get<uint8_t>(checkdata::TPareteReg::OffSez(k) + PezzoPareteCA::Esito), 1) << k;
    const std::size_t o = checkdata::TPareteReg::OffSez(3);
    EXPECT_EQ(p->Re_Slu.Get<uint8_t>(o + PezzoPareteCA::Sezione0 + PezzoTraveAperture::Tipo),
              PezzoTraveAperture::MarcaTrave);
    EXPECT_FLOAT_EQ(p->Re_Slu.Get<float>(o + PezzoPareteCA::Sezione1 + PezzoTraveAperture::Luce), 90.0f);
    EXPECT_FLOAT_EQ(p->Re_Slu.Get<float>(checkdata::TPareteReg::OffSez(2) + PezzoPareteCA::Sezione1 +
                                         PezzoPareteCA::Z),
                    210.0f);
    EXPECT_FLOAT_EQ(p->Luci_M2.Get<float>(4), 80.0f);
    EXPECT_FLOAT_EQ(p->Posizioni_M2.Get<float>(4), 170.0f);
    // Non-dissipative: no confined zones.
    EXPECT_DOUBLE_EQ(ris.LunghezzaConfinata[0], 0.0);
}

// An 18 cm low-ductility wall 250 x 300 with a 90 x 210 door: its 90 x 90
// lintel takes a shear over fctd b d (11.97 x 18 x 85.6 = 18 443.1 daN) and
// is a coupling beam with diagonal bars, so the wall must be 20 cm thick
// (NTC 2018 §7.4.6.1.4; script pareti_aperture.py): every pier section
// takes code 58 with its message (before: passed on 15 cm and 300/20). At
// 20 cm, or non-dissipative (no coupling beam), no such code.
TEST(PareteAperture, SpessoreConTraviDiagonali)
{
    auto modello = std::make_unique<nubrel::TInputMovra>();
    TSollecitazioniFisseApT soll;
    soll.Valore = -20000; // compression 20000 daN, shear 20000 daN, moments 20000 daN·cm
    TContestoPareti c;
    c.Modello = modello.get();
    c.Sollecitazioni = &soll;
    nubrel::TMur muro;
    muro.X2 = 250;
    muro.Altezza = 300;
    muro.NumFori = 1;
    muro.Fori[1] = {80, 0, 90, 210};
    struct TCaso {
        double t;
        char classe;
        bool codice;
    };
    for (const auto& k : std::vector<TCaso>{{18, 'B', true}, {20, 'B', false}, {18, 'N', false}}) {
        SCOPED_TRACE(std::to_string(k.t) + " " + k.classe);
        TDatiPareteCA d;
        d.L = 250;
        d.t = k.t;
        d.fck = 250;
        d.fcd = 0.85 * 250 / 1.5;
        d.fyd = 4500 / 1.15;
        d.Classe = k.classe;
        d.hs = 300;
        auto p = std::make_unique<checkdata::TParete>();
        p->NewVer = true;
        p->Mater = checkdata::MatCA;
        std::vector<std::string> msg;
        TRisultatoPareteAperture ris;
        VerificaPareteCAAperture(c, *p, muro, d, 1, corlin::TV_SLV, &msg, &ris);
        ASSERT_EQ(ris.Maschi.size(), 4u);
        ASSERT_EQ(ris.Travi.size(), 2u);
        EXPECT_EQ(ris.Travi[0].Accoppiamento, k.classe == 'B');
        if (k.classe == 'B' && k.t == 18) {
            EXPECT_NEAR(ris.Travi[0].VLimiteCls, 18400.0, 0.1);
            EXPECT_GT(ris.Travi[0].VEd, 18400.0);
        }
        int messaggi = 0;
        for (const auto& m : msg)
            messaggi += m.find("inferiore a 20 cm") != std::string::npos ? 1 : 0;
        EXPECT_EQ(messaggi, k.codice ? 4 : 0);
        for (std::size_t j = 0; j < ris.Maschi.size(); ++j) {
            EXPECT_EQ(ris.Maschi[j].CodSpessore, k.codice ? CodSpessoreTraviDiagonali : 0) << j;
            const uint8_t* cod = p->New_Slu.DatiVer.DOP[j].data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            EXPECT_EQ(cod[PezzoPareteCA::CodSpessore], k.codice ? CodSpessoreTraviDiagonali : 0) << j;
            if (k.codice) {
                EXPECT_FALSE(p->New_Slu.DatiVer.DOP[j].Verificato()) << j;
            }
        }
        if (k.codice) {
            EXPECT_EQ(p->EsitoVerifica, checkdata::EV_KO);
            EXPECT_FALSE(ris.Esito);
        }
    }
}

namespace {

struct TEsempioApT : esempio_test::TEsempioCalcolato {
    corlin::TPreparaDatiInviluppo Inviluppi;
};

TEsempioApT& EsempioApT()
{
    static std::unique_ptr<TEsempioApT> e;
    if (e)
        return *e;
    e = std::make_unique<TEsempioApT>();
    esempio_test::EsempioPareteCondiviso(*e, "checks_esempio_pareti_aperture");
    if (e->Riuscito) {
        corlin::TVetDatiInviluppo def;
        e->Modello.DatiGenModello.getDatiInviluppi(def);
        e->Inviluppi.inizializza(def, &e->Calcolo);
    }
    return *e;
}

} // namespace

// The door of the stair core (90 x 210 cm in a 250 cm wall, 300 cm storeys,
// nothing rests on the core): under its own weight the lintel over the door
// hangs on its two ends, which carry together the weight of its mesh
// elements (their area by the shoelace formula, 2500 daN/m3, 20 cm; about
// 405 daN for the 90 x 90 cm strip, the script's value); the two piers'
// bottoms add up to the wall's base row.
TEST(PareteApertureEsempio, ForzeSottoPesoProprio)
{
    auto& e = EsempioApT();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    const int posG = m.DatiGenModello.getPosAzione(1);
    ASSERT_GT(posG, 0);
    const double gamma = m.EditorMateriali.Cls(1).PesoSpecifico * 1e-6;
    ASSERT_NEAR(gamma, 2500e-6, 1e-9);
    const corlin::TSefInput& in = *e.Calcolo.GetPSefInput();
    int porte = 0;
    for (int piano = 1; piano <= 2; ++piano)
        for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
            const auto w = m.Muri.getMuro(n, piano);
            if (w.NumFori != 1)
                continue;
            ++porte;
            SCOPED_TRACE("piano " + std::to_string(piano));
            const auto g = GeometriaPareteAperture(m.Muri.getLunghezza(n, piano), w.Altezza,
                                                   {{w.Fori[1].X, w.Fori[1].Z, w.Fori[1].B, w.Fori[1].H}});
            ASSERT_EQ(g.Maschi.size(), 2u);
            ASSERT_EQ(g.Travi.size(), 1u);
            const auto pezzi = PezziPareteAperture(w, g);
            ASSERT_EQ(pezzi.size(), 3u);
            // The lintel's elements: centre within 80..170 along the wall
            // (the wall runs along x here) and 210..300 up.
            ASSERT_FLOAT_EQ(w.Y1, w.Y2);
            const auto& gr = in.Piastre[static_cast<std::size_t>(w.IndiceSef[0])];
            double area = 0;
            for (int k = 1; k <= gr.NumElementi; ++k) {
                const auto& el = gr.Elementi[static_cast<std::size_t>(k)];
                const int nv = el.NumVertici();
                double cx = 0, cz = 0, a2 = 0;
                for (int i = 0; i < nv; ++i) {
                    const auto& p = in.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(i)])];
                    const auto& q = in.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>((i + 1) % nv)])];
                    cx += p.X / nv;
                    cz += p.Z / nv;
                    a2 += p.X * q.Z - q.X * p.Z;
                }
                cx -= w.X1;
                cz -= w.Z1;
                if (cx >= 80 && cx <= 170 && cz >= 210 && cz <= 300)
                    area += 0.5 * std::fabs(a2);
            }
            EXPECT_NEAR(area, 90.0 * 90.0, 0.1 * 90 * 90);
            const double W = gamma * 20 * area;
            const auto v = soll.SollecitazioniPezziCondizione(w.IndiceSef[0], pezzi, posG, corlin::TV_SLV);
            ASSERT_EQ(v.size(), 6u);
            // Vertical equilibrium of the lintel's free body. Its top
            // nodes also take the rigid floor's horizontal ties, and the
            // raft under the building settles unevenly: neither the
            // horizontal forces nor the split of the weight between the
            // ends have a closed form here.
            EXPECT_NEAR(v[4][1] + v[5][1], W, 1e-6 * W);
            const auto riga = soll.SollecitazioniCondizione(w.IndiceSef[0], posG, corlin::TV_SLV);
            EXPECT_NEAR(v[0][3] + v[2][3], riga[0][3], 1e-6 * std::fabs(riga[0][3]));
            EXPECT_NEAR(std::fabs(v[0][1] + v[2][1]), std::fabs(riga[0][1]), 1e-6 * std::fabs(riga[0][3]));
            EXPECT_LT(v[0][3], 0.0); // compression
            std::cout << "[ architrave ] piano " << piano << ": area " << area << " cm2, peso " << W
                      << " daN, estremi " << v[4][1] << " e " << v[5][1] << " daN\n";
        }
    EXPECT_EQ(porte, 2);
}

namespace {

std::vector<std::unique_ptr<checkdata::TParete>> LeggiPareteApT(TEsempioApT& e)
{
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(e.Modello, *e.Calcolo.GetPSefInput());
    std::vector<std::unique_ptr<checkdata::TParete>> v;
    checkdata::TParete::FileApri(false);
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        v.push_back(std::make_unique<checkdata::TParete>());
        v.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    return v;
}

// The plan the check-section viewer draws of each piece, against the
// record the check wrote: a pier's rows as many as its record keeps, from
// cover + half a bar to the pier's other end at the record's spacing, its
// bars at both faces; a lintel's bars as many as laid, along its opening.
void DisegnoDalRegistroApT(const checkdata::TParete& p, const TGeometriaAperture& g)
{
    for (std::size_t i = 0; i < g.Maschi.size() + g.Travi.size(); ++i) {
        SCOPED_TRACE("pezzo " + std::to_string(i + 1));
        const int pezzo = static_cast<int>(i);
        const auto f = FerriSezionePareteNuova(p, pezzo);
        ASSERT_TRUE(f.Decodificata) << f.Avviso;
        TGrafPoligoni disegno;
        std::string avviso;
        PoligoniSezionePareteNuova(p, pezzo, disegno, avviso);
        const uint8_t* el = p.New_Slu.DatiVer.DOP[2 * i].data();
        std::vector<float> x;
        for (const auto& e : disegno)
            if (e.TipoElemParete == TTipoElemParete_Ferro_Vert && e.Vert[0].Y < p.Spess / 2)
                x.push_back(e.Vert[0].X);
        if (i < g.Maschi.size()) {
            const auto& m = g.Maschi[i];
            // The end rows inside the horizontal bars that close round them.
            const double c = AffondamentoVerticaliPareteCA(p.Cop, el[PezzoMaschioAperture::Base + PezzoMaschioAperture::FiOrizz],
                                                           el[PezzoPareteCA::Fi]);
            const double passo = SingleApT(el, PezzoPareteCA::Passo);
            ASSERT_EQ(x.size(), static_cast<std::size_t>(el[PezzoPareteCA::Righe]));
            TBandeVerticaliAperture bande;
            if (BandeMaschioDaRecord(el, true, m.L(), bande)) {
                // Confined ends and a web: the rows the record keeps.
                for (std::size_t j = 0; j < x.size(); ++j)
                    EXPECT_NEAR(x[j], m.Da + bande.Posizioni[j], 1e-3) << j;
            } else {
                EXPECT_NEAR(x.front(), m.Da + c, 1e-3);
                EXPECT_NEAR(x.back(), m.A - c, 0.05);
                for (std::size_t j = 1; j < x.size(); ++j)
                    EXPECT_NEAR(x[j] - x[j - 1], passo, 1e-3) << j;
            }
            EXPECT_EQ(f.FiOrizz, el[PezzoMaschioAperture::Base + PezzoMaschioAperture::FiOrizz]);
        } else {
            const auto& t = g.Travi[(i - g.Maschi.size())];
            EXPECT_TRUE(x.empty());
            int barre = 0;
            for (const auto& e : disegno)
                if (e.TipoElemParete == TTipoElemParete_Ferro_Oriz) {
                    ++barre;
                    EXPECT_NEAR(e.Vert[0].X, t.Da, 1e-3);
                    EXPECT_NEAR(e.Vert[1].X, t.A, 1e-3);
                }
            EXPECT_EQ(barre, el[PezzoTraveAperture::NumLong]);
            EXPECT_FALSE(f.XStaffe.empty());
        }
    }
}

} // namespace

// The example's six walls with openings go through the pier and lintel
// check: one element result per pier section and lintel end, finite
// values, messages exactly for the failures; four threads give the records
// of one.
TEST(PareteApertureEsempio, PareteConAperture)
{
    auto& e = EsempioApT();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    auto uno = LeggiPareteApT(e);
    ASSERT_EQ(uno.size(), 12u);
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    std::vector<std::unique_ptr<checkdata::TParete>> quattro;
    for (auto& p : uno)
        quattro.push_back(std::make_unique<checkdata::TParete>(*p));
    int conAperture = 0;
    const auto& sito = m.DatiGenModello.StrutturaDatiGenerali.Sito;
    const double q = std::max<double>(sito.qX, sito.qY);
    for (auto& p : uno) {
        const auto& id = p->Elem.Id[1];
        const auto muro = m.Muri.getMuro(id.LocNum, id.LocPia);
        const std::string nome = std::to_string(p->Ni) + "-" + std::to_string(p->Nf) + " p." + std::to_string(p->Piano);
        SCOPED_TRACE(nome);
        std::vector<std::string> msg;
        const bool ok = VerificaPareteCA(c, *p, corlin::TV_SLV, &msg);
        if (muro.NumFori == 0)
            continue;
        ++conAperture;
        const auto g = GeometriaPareteAperture(p->Luce, muro.Altezza, [&] {
            std::vector<TForoParete> f;
            for (int i = 1; i <= muro.NumFori; ++i)
                f.push_back({muro.Fori[i].X, muro.Fori[i].Z, muro.Fori[i].B, muro.Fori[i].H});
            return f;
        }());
        ASSERT_EQ(g.Codice, 0);
        EXPECT_EQ(p->NumPezzi, g.Maschi.size() + g.Travi.size());
        ASSERT_TRUE(p->New_Slu.Eseguita);
        ASSERT_EQ(p->New_Slu.DatiVer.DOP.size(), 2 * (g.Maschi.size() + g.Travi.size()));
        EXPECT_EQ(p->New_Slu.DatiVer.EsitoGen, ok);
        EXPECT_EQ(p->EsitoVerifica, ok ? checkdata::EV_OK : checkdata::EV_KO);
        EXPECT_EQ(ok, msg.empty());
        int falliti = 0;
        for (std::size_t k = 0; k < p->New_Slu.DatiVer.DOP.size(); ++k) {
            const uint8_t* el = p->New_Slu.DatiVer.DOP[k].data();
            const uint8_t* cod = el + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            EXPECT_EQ(cod[PezzoPareteCA::CodDati], 0) << k;
            falliti += p->New_Slu.DatiVer.DOP[k].Verificato() ? 0 : 1;
            if (k < 2 * g.Maschi.size()) {
                using namespace PezzoPareteCA;
                for (std::size_t o : {Z, NEd, MEd, NRd, MRd, CoeffFless, VEd, VRd, VRdMax, VRds, Cot, CoeffTaglio, Eps,
                                      Nu, Passo, Area, CoeffFuoriPiano})
                    EXPECT_TRUE(std::isfinite(SingleApT(el, o))) << k << " " << o;
                EXPECT_GT(SingleApT(el, Area), 0.0f) << k;
                // Capacity design of the pier's shear: between 1 and q.
                EXPECT_GE(SingleApT(el, Eps), 1.0f) << k;
                EXPECT_LE(SingleApT(el, Eps), static_cast<float>(q) + 1e-6f) << k;
                namespace P = PezzoMaschioAperture;
                const uint8_t* x = el + P::Base;
                EXPECT_EQ(x[P::Marca], P::MarcaMaschio) << k;
                EXPECT_FLOAT_EQ(SingleApT(x, P::Eps), SingleApT(el, Eps)) << k;
                // The vertical bars reach their least ratio.
                EXPECT_GE(SingleApT(x, P::Rapporto), SingleApT(x, P::RapportoMin) * (1 - 1e-6f)) << k;
                // A pier with confined ends and a web: an end band's ratio
                // over t lc; else the pier's over t L.
                TBandeVerticaliAperture bande;
                if (BandeMaschioDaRecord(el, true, g.Maschi[k / 2].L(), bande)) {
                    EXPECT_NEAR(SingleApT(x, P::Rapporto), bande.AreaBordo() / (p->Spess * bande.lc), 1e-6) << k;
                    EXPECT_NEAR(SingleApT(el, Area), bande.Area(), 1e-4) << k;
                } else {
                    EXPECT_NEAR(SingleApT(x, P::Rapporto), SingleApT(el, Area) / (g.Maschi[k / 2].L() * p->Spess),
                                1e-6) << k;
                }
                EXPECT_GE(x[P::FiLegature], 6) << k;
                EXPECT_EQ(x[P::LegatureMq], 9) << k;
                EXPECT_EQ(x[P::CodLimiti], 0) << k;
            } else {
                using namespace PezzoTraveAperture;
                EXPECT_EQ(el[Tipo], MarcaTrave);
                for (std::size_t o : {MEd, MRd, CoeffFless, VEd, VRd, CoeffTaglio, AreaLong, Luce, Altezza})
                    EXPECT_TRUE(std::isfinite(SingleApT(el, o))) << k << " " << o;
                EXPECT_GT(SingleApT(el, VEd), 0.0f) << k;
                EXPECT_GT(SingleApT(el, MRd), 0.0f) << k;
                // Capacity design: the shear at least the one of both ends'
                // resisting moments.
                EXPECT_GE(SingleApT(el, VEd), SingleApT(el, VEdGerarchia)) << k;
                EXPECT_GE(SingleApT(el, VEd), SingleApT(el, VEdAnalisi)) << k;
                // The capacity shear takes the lever arm's moment, never
                // below the one the end resists with its axial force.
                EXPECT_GE(SingleApT(el, VEdGerarchia),
                          1.1 * 2 * SingleApT(el, MRd) / SingleApT(el, Luce) * (1 - 1e-4))
                    << k;
                std::cout << "             architrave (estremo " << k << "): VEd analisi " << SingleApT(el, VEdAnalisi)
                          << " gerarchia " << SingleApT(el, VEdGerarchia) << " VRd " << SingleApT(el, VRd)
                          << (el[Accoppiamento] ? " diagonali Fi" + std::to_string(el[FiDiag]) : std::string(" staffe"))
                          << "\n";
            }
        }
        EXPECT_EQ(ok, falliti == 0);
        DisegnoDalRegistroApT(*p, g);
        if (p->Ni == 10 && p->Nf == 11 && p->Piano == 1) {
            // The ground-storey pier beside the door: its shear was short
            // when only the bending bars and ε 1.5 entered the check; with
            // the pier's shear by capacity design (ε = q) and its vertical
            // bars at the critical zone's least ratio, the sliding terms
            // and the horizontal bars carry it.
            using namespace PezzoPareteCA;
            namespace P = PezzoMaschioAperture;
            const uint8_t* el = p->New_Slu.DatiVer.DOP[0].data();
            const uint8_t* x = el + P::Base;
            EXPECT_TRUE(p->New_Slu.DatiVer.DOP[0].Verificato());
            EXPECT_FLOAT_EQ(SingleApT(el, Eps), static_cast<float>(q));
            EXPECT_GE(SingleApT(x, P::Rapporto), 0.01f);
            EXPECT_GE(SingleApT(x, P::Vdd) + SingleApT(x, P::Vfd), SingleApT(el, VEd));
            EXPECT_GE(SingleApT(el, VRd), SingleApT(el, VEd));
            EXPECT_EQ(x[P::BarreFascio], 0);
            // Its confined zones' ductility checked, the edge ties designed.
            EXPECT_EQ(x[P::DuttilitaEseguita], 1);
            EXPECT_EQ(x[P::CodDutt], 0);
            EXPECT_GE(SingleApT(x, P::AlfaOmega), SingleApT(x, P::RichiestoDutt));
            // And its curvature ductility, with the concrete those ties
            // confine, in the wall's curvature block: capacity over the
            // demand of the behaviour factor.
            if (q > 1.5) {
                namespace C = BloccoDuttConfParete;
                const uint8_t* b = el + ElemPareteCA::DuttConf;
                EXPECT_EQ(el[ElemPareteCA::Effettuate + ElemPareteCA::EffDuttConf], 1);
                EXPECT_EQ(el[checkdata::TDatiOut_Elem::ByteRisProgEtVer + ElemPareteCA::CodDuttConf], 0);
                EXPECT_GT(SingleApT(b, C::MuEd), 1.0f);
                EXPECT_GT(SingleApT(b, C::Coeff), 1.0f);
                EXPECT_NEAR(SingleApT(b, C::Coeff), SingleApT(b, C::MuPhi) / SingleApT(b, C::MuEd),
                            1e-5 * SingleApT(b, C::Coeff));
                std::cout << "             curvatura: N " << SingleApT(b, C::Nsd) << " mu " << SingleApT(b, C::MuPhi)
                          << " domanda " << SingleApT(b, C::MuEd) << " rapporto " << SingleApT(b, C::Coeff) << "\n";
            }
        }
        std::cout << "[ parete ] " << nome << " L " << p->Luce << ": " << g.Maschi.size() << " maschi, "
                  << g.Travi.size() << " architravi, esito " << (ok ? "positivo" : "negativo") << "\n";
        for (const auto& s : msg)
            std::cout << "             " << s << "\n";
        for (std::size_t k = 0; k < 2 * g.Maschi.size(); ++k) {
            const uint8_t* el = p->New_Slu.DatiVer.DOP[k].data();
            using namespace PezzoPareteCA;
            namespace P = PezzoMaschioAperture;
            const uint8_t* x = el + P::Base;
            std::cout << "             maschio " << k / 2 + 1 << (k % 2 ? " sup." : " inf.") << ": NEd "
                      << SingleApT(el, NEd) << " MEd " << SingleApT(el, MEd) << " MRd " << SingleApT(el, MRd)
                      << " eps " << SingleApT(el, Eps) << " VEd " << SingleApT(el, VEd) << " VRd "
                      << SingleApT(el, VRd) << " VRdMax " << SingleApT(el, VRdMax) << " VRds "
                      << SingleApT(el, VRds) << " | Fi" << int(el[Fi]) << "/" << SingleApT(el, Passo) << " As "
                      << SingleApT(el, Area) << " rho " << SingleApT(x, P::Rapporto) << " (min "
                      << SingleApT(x, P::RapportoMin) << ") orizz. Fi" << int(x[P::FiOrizz]) << "/"
                      << SingleApT(x, P::PassoOrizz) << " incl. " << int(x[P::BarreFascio]) << "Fi"
                      << int(x[P::FiIncl]) << " a " << SingleApT(x, P::AngoloIncl) << " Vdd " << SingleApT(x, P::Vdd)
                      << " Vid " << SingleApT(x, P::Vid) << " Vfd " << SingleApT(x, P::Vfd) << " | duttilita "
                      << int(x[P::DuttilitaEseguita]) << ": aw " << SingleApT(x, P::AlfaOmega) << " rich. "
                      << SingleApT(x, P::RichiestoDutt) << " mu " << SingleApT(x, P::MuPhi) << " staffe Fi"
                      << int(x[P::FiStaffeDutt]) << "/" << SingleApT(x, P::PassoDutt) << "\n";
        }
    }
    EXPECT_EQ(conAperture, 6);

    std::vector<std::thread> t;
    for (int i = 0; i < 4; ++i)
        t.emplace_back([&, i] {
            for (std::size_t k = static_cast<std::size_t>(i); k < quattro.size(); k += 4)
                VerificaPareteCA(c, *quattro[k], corlin::TV_SLV);
        });
    for (auto& x : t)
        x.join();
    for (std::size_t k = 0; k < uno.size(); ++k) {
        ASSERT_EQ(uno[k]->New_Slu.DatiVer.DOP.size(), quattro[k]->New_Slu.DatiVer.DOP.size()) << k;
        for (std::size_t j = 0; j < uno[k]->New_Slu.DatiVer.DOP.size(); ++j)
            EXPECT_EQ(uno[k]->New_Slu.DatiVer.DOP[j], quattro[k]->New_Slu.DatiVer.DOP[j]) << k;
        EXPECT_EQ(uno[k]->EsitoVerifica, quattro[k]->EsitoVerifica) << k;
    }
}
