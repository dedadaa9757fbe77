// Torsion check against hand calculations to NTC 2018 §4.1.2.3.6 and EC2
// §6.3.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/members/UProgettoTravi.h"
#include "checks/sections/UVerificheSlu.h"

using namespace checks;

namespace {
constexpr double PiTorsione = std::numbers::pi;
}

TEST(Torsione, GeometryOfTheCarryingRectangle)
{
    float p = 0, Ak = 0, uk = 0, A = 0, u = 0;
    GeometriaTorsioneSezione('R', {300, 500, 40}, p, Ak, uk, A, u);
    EXPECT_FLOAT_EQ(p, 220);
    EXPECT_FLOAT_EQ(Ak, 220 * 420);
    EXPECT_FLOAT_EQ(uk, 1280);
    EXPECT_FLOAT_EQ(A, 150000);
    EXPECT_FLOAT_EQ(u, 1600);
    GeometriaTorsioneSezione('C', {400, 30}, p, Ak, uk, A, u);
    EXPECT_FLOAT_EQ(p, 340);
    EXPECT_NEAR(uk, PiTorsione * 340, 1e-3);
    // A tee whose web is thicker than the flange: the web carries torsion.
    GeometriaTorsioneSezione('T', {300, 200, 200, 150, 450, 30}, p, Ak, uk, A, u);
    EXPECT_FLOAT_EQ(p, 240);
    EXPECT_FLOAT_EQ(Ak, 240 * 540);
    // Stirrups of a rectangle with 3 x 4 legs: the hoop plus one tie across
    // the width and two across the height.
    float l = 0;
    LunghezzaStaffeSezione('R', {300, 500, 30}, 3, 4, l);
    EXPECT_FLOAT_EQ(l, 2 * (240 + 440) + 1 * 240 + 2 * 440);
}

// Check by segments (D.M.), R 300 x 500, cover 40 to φ8 stirrups at 150,
// 4φ12 (4.52 cm²) along the perimeter, T = 10 kNm in every segment
// (riferimenti/torsione_tubo.py): the bars' axis a = 54, the wall t =
// max(Ac/u = 93.75, 2a) = 108 round A = 192·392 = 75 264, um = 1168;
//   TRld = 2 A ΣAl fyd/(um c) = 22.80/c kNm holds up to c = 2.2,
// the flattest grid value at which every segment holds; the leg area there
// is 1.001 T s/(2 A fyd c) = 11.587 mm² and TRd = 1.001 T (ratio 1.001).
TEST(Torsione, NtcCheckBySegments)
{
    const TMatS passi{{150, 150}}, T{{1e7f, -1e7f}};
    float c0 = 1, c1 = 2.5f, ctg = 0;
    TTorsioneConciOut out;
    VerificaTorsioneConciElemento(vantor::TNormativa::DM2018, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 12, 4.52f, 'R', passi, T,
                                  {300, 500, 40}, {2}, c0, c1, ctg, out);
    EXPECT_NEAR(ctg, 2.2, 1e-5);
    EXPECT_FLOAT_EQ(c0, ctg);
    EXPECT_FLOAT_EQ(c1, ctg);
    EXPECT_NEAR(out.Rapporto[0][0], 1.001, 1e-4);
    EXPECT_NEAR(out.Rapporto[0][1], 1.001, 1e-4);
    EXPECT_NEAR(out.AswT[0][0], 11.587120, 1e-4);
    // Too little longitudinal steel: the ratio falls below 1.
    c0 = 1, c1 = 2.5f;
    VerificaTorsioneConciElemento(vantor::TNormativa::DM2018, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 12, 1.0f, 'R', passi, T,
                                  {300, 500, 40}, {2}, c0, c1, ctg, out);
    EXPECT_LT(out.Rapporto[0][0], 1.0f);
}

// The tube of the truss (NTC 2018 eq. 4.1.36-4.1.39, EN 1992-1-1 6.3.2):
// wall t = max(Ac/u, 2a), A = (b - t)(h - t) inside its mid-line, not the
// area inside the stirrups (riferimenti/torsione_tubo.py). At a fixed
// inclination, each case: the strut's TRcd, the governing TRd and the leg
// area (capped at the φ8 leg, 50.27 mm²).
//   30 x 50 beam, clear cover 25, φ16 bars, T = 30 kNm, ΣAl 8.04 cm², cot 1:
//     t = 93.75, A = 83 789; TRcd 55.65 kNm, TRd = TRsd 21.97 kNm (the area
//     inside the stirrups gave 74.72 and 29.50: a third more);
//   cover 40, φ12 bars (t = 2a = 108, A = 75 264), T = 10 kNm, ΣAl 3 cm²,
//     cot 2: TRcd 46.07 kNm, TRd = TRld 7.564 kNm.
// EC2 at 45° takes the same wall: cover 40, φ12, T = 30 kNm, TRd = TRd,s =
// 2 Ak fyd Asw/s = 19.74 kNm.
TEST(Torsione, TuboDelTraliccio)
{
    struct TCaso {
        uint8_t norma;
        float copriferro, fiL, T, sumAl, cot;
        double TRcd, TRd, Asw;
    };
    const TCaso casi[] = {
        {6, 25, 16, 3.0e7f, 8.0424772f, 1.0f, 55654266.4, 21973830.5, 50.26548},
        {6, 40, 12, 1.0e7f, 3.0f, 2.0f, 46072406.0, 7564418.6, 12.74583},
        {5, 40, 12, 1.0e7f, 3.0f, 2.0f, 46072406.0, 7564418.6, 12.74583},
        {3, 40, 12, 3.0e7f, 3.0f, 1.0f, 0.0, 19738117.8, 50.26548},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << int(c.norma) << " c " << c.copriferro);
        float c0 = c.cot, c1 = c.cot, ctg = 0;
        TTorsioneConciOut out;
        VerificaTorsioneConciElemento(static_cast<vantor::TNormativa>(c.norma), 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, c.fiL, c.sumAl, 'R', {{150}},
                                      {{c.T}}, {300, 500, c.copriferro}, {1}, c0, c1, ctg, out);
        if (c.norma != 3) {
            EXPECT_NEAR(out.TRcd[0][0], c.TRcd, 1e-5 * c.TRcd);
        }
        EXPECT_NEAR(out.TRd[0][0], c.TRd, 1e-5 * c.TRd);
        EXPECT_NEAR(out.AswT[0][0], c.Asw, 1e-4);
        EXPECT_NEAR(out.Rapporto[0][0], c.TRd / c.T, 1e-5);
    }
}

// The beam design's tube is the stirrup road's: for the worked 30 x 50 beam
// (cm, a = 4.1) it gives the wall and the area whose strut is TRcd above.
TEST(Torsione, TuboComuneAProgettoTraviEVerificaStaffe)
{
    const auto t = ArmaturaTorsioneTraveCA(30, 50, 4.1f, 3.0e5f, 0, 141.7f, 3913, 1, 1);
    EXPECT_NEAR(t.t, 9.375, 1e-5);
    EXPECT_NEAR(t.A, 837.890625, 1e-3);
    EXPECT_NEAR(t.um, 122.5, 1e-4);
    float c0 = 1, c1 = 1, ctg = 0;
    TTorsioneConciOut out;
    VerificaTorsioneConciElemento(vantor::TNormativa::DM2018, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 16, 8.04f, 'R', {{150}}, {{3.0e7f}},
                                  {300, 500, 25}, {1}, c0, c1, ctg, out);
    // TRcd = 2 A t 0.5 fcd cot/(1 + cot²) at cot 1, in N·mm from cm.
    EXPECT_NEAR(out.TRcd[0][0], 2 * t.A * 100 * t.t * 10 * 0.5 * 14.17 / 2, 1e-5 * out.TRcd[0][0]);
}

TEST(Torsione, CheckBySegmentsEdgeCases)
{
    const TMatS passi{{150}}, piccola{{0.05f}};
    float c0 = 1, c1 = 2.5f, ctg = 7;
    TTorsioneConciOut out;
    // Check flag 0 or no longitudinal steel: 100000, range unchanged.
    VerificaTorsioneConciElemento(vantor::TNormativa::DM2018, 1, 0, 25, 14.17f, 391.3f, 391.3f, 8, 12, 4.52f, 'R', passi, {{1e7f}},
                                  {300, 500, 40}, {1}, c0, c1, ctg, out);
    EXPECT_EQ(out.Rapporto[0][0], RapportoNonVerificato);
    VerificaTorsioneConciElemento(vantor::TNormativa::DM2018, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 12, 0, 'R', passi, {{1e7f}}, {300, 500, 40},
                                  {1}, c0, c1, ctg, out);
    EXPECT_EQ(out.Rapporto[0][0], RapportoNonVerificato);
    EXPECT_EQ(c0, 1);
    EXPECT_EQ(c1, 2.5f);
    // No moment: ratio 1, inclination -1, range unchanged.
    VerificaTorsioneConciElemento(vantor::TNormativa::DM2018, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 12, 4.52f, 'R', passi, piccola,
                                  {300, 500, 40}, {1}, c0, c1, ctg, out);
    EXPECT_EQ(out.Rapporto[0][0], 1.0f);
    EXPECT_EQ(ctg, -1.0f);
    EXPECT_EQ(c1, 2.5f);
    // A moment that needs more than one leg: the area is capped and fails.
    VerificaTorsioneConciElemento(vantor::TNormativa::DM2018, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 12, 40, 'R', passi, {{6e7f}}, {300, 500, 40},
                                  {1}, c0, c1, ctg, out);
    EXPECT_FLOAT_EQ(out.AswT[0][0], static_cast<float>(PiTorsione * 16));
    EXPECT_LT(out.Rapporto[0][0], 1.0f);
}

// EC2 check by segments: ΣAk of the rectangle 300 x 500 (gross) = 83 789.06
// (bars φ16 under a cover of 30: 2a = 92 below A/u = 93.75); T = 15 kNm, s =
// 150: Asw = 1.001 T s/(2 ΣAk fyd) = 34.34 mm² (< 50.27), TRd = min(TRd,max =
// 44.80, 1.001 T) -> ratio 1.001.
TEST(Torsione, Ec2CheckBySegments)
{
    float c0 = 1, c1 = 2.5f, ctg = 1.7f;
    TTorsioneConciOut out;
    VerificaTorsioneConciElemento(vantor::TNormativa::Eurocodici, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 16, 4.52f, 'R', {{150}}, {{1.5e7f}},
                                  {300, 500, 30}, {1}, c0, c1, ctg, out);
    EXPECT_NEAR(out.AswT[0][0], 1.001 * 1.5e7 * 150 / (2 * 83789.0625 * 391.3), 1e-3);
    EXPECT_NEAR(out.Rapporto[0][0], 1.001, 1e-4);
    // The inclination is not chosen under EC2: the caller's value goes back.
    EXPECT_FLOAT_EQ(ctg, 1.7f);
    EXPECT_FLOAT_EQ(c0, 1.7f);
}
