// Torsion design and check against hand calculations to NTC 2018 §4.1.2.3.6
// and EC2 §6.3.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/UVerificheSlu.h"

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

// EC2 6.3.2, one rectangle 300 x 500 (gross): t = A/u = 93.75,
// Ak = (300 - t)(500 - t) = 206.25·406.25 = 83 789.06, uk = 1225.
// ν = 0.7(0.7 - 25/200) = 0.4025, fcd = 14.17, θ = 45°:
//   TRd,max = 2ν·fcd·t·Ak/(cotθ + tanθ) = 0.4025·14.17·93.75·83789.06 = 44.80 kNm
// T = 20 kNm, φw = 8 (Aφ = 50.265), fyd = 391.3:
//   s = 2·Ak·fyd·Aφ/T = 164.8 -> 160 (step 10);
//   TRd,s = 2·Ak·fyd·Aφ/160 = 20.60 kNm; ΣAsl = uk·TRd,s/(2·Ak)/fyd = 384.9 mm².
TEST(Torsione, Ec2DesignOfARectangle)
{
    TProgettoTorsione r;
    ProgettaArmaturaTorsione(3, 'R', {300, 500, 30}, 50, 8, 10, 391.3f, 25, 14.17f, 2e7f, 1, 2.5f, 'B', r);
    const double Ak = 206.25 * 406.25, Aphi = PiTorsione * 16;
    const double TRds = 2 * Ak * 391.3 * Aphi / 160;
    EXPECT_EQ(r.Codice, 0);
    EXPECT_FLOAT_EQ(r.Passo, 160);
    EXPECT_FLOAT_EQ(r.uk, 1225);
    EXPECT_NEAR(r.TRd, TRds, TRds * 1e-5);
    EXPECT_NEAR(r.AreaLong, 1225 * TRds / (2 * Ak) / 391.3, 0.01);
    EXPECT_FLOAT_EQ(r.CtgTeta, -1);
    // A moment above TRd,max (44.80 kNm) cannot be carried: code 21.
    ProgettaArmaturaTorsione(3, 'R', {300, 500, 30}, 10, 8, 10, 391.3f, 25, 14.17f, 5e7f, 1, 2.5f, 'B', r);
    EXPECT_EQ(r.Codice, 21);
    EXPECT_EQ(r.TRd, 0);
    // A required spacing below the minimum is raised to it and then fails.
    ProgettaArmaturaTorsione(3, 'R', {300, 500, 30}, 120, 8, 10, 391.3f, 25, 14.17f, 3.0e7f, 1, 2.5f, 'B', r);
    EXPECT_FLOAT_EQ(r.Passo, 120);
    EXPECT_EQ(r.Codice, 21);
    // A negligible moment clears the outputs.
    r.AreaLong = 5;
    ProgettaArmaturaTorsione(3, 'R', {300, 500, 30}, 50, 8, 10, 391.3f, 25, 14.17f, 99, 1, 2.5f, 'B', r);
    EXPECT_EQ(r.AreaLong, 0);
    EXPECT_EQ(r.Codice, 0);
}

// NTC 4.1.2.3.6, R 300 x 500, c = 40: Ak = 92 400, uk = 1280, t = A/u =
// 93.75, f'cd = 0.5·14.17, fyd = 391.3, T = 10 kNm, cot θ in 1..2.5.
//   Asw/s = T/(2 Ak fyd·1.0); ΣAl = T·uk·2.5/(2 Ak fyd)
//   TRsd = 2·Ak·(Asw/s)·fyd·c = T·c; TRld = T·2.5/c; TRcd = 2 f'cd Ak t c/(1+c²)
// min(TRsd, TRld) peaks at c = √2.5 = 1.58: the grid value 1.6 gives
// min(1.6 T, 1.5625 T) = 15.625 kNm (TRcd = 50.57 kNm does not govern).
TEST(Torsione, NtcDesignChoosesTheInclination)
{
    TProgettoTorsione r;
    ProgettaArmaturaTorsione(6, 'R', {300, 500, 40}, 50, 8, 10, 391.3f, 25, 14.17f, 1e7f, 1, 2.5f, 'B', r);
    EXPECT_NEAR(r.CtgTeta, 1.6, 1e-5);
    EXPECT_NEAR(r.TRd, 1.5625e7, 1e7 * 1e-5);
    EXPECT_NEAR(r.AreaLong, 1.001 * 1e7 * 1280 * 1.6 / (2 * 92400 * 391.3), 1e-3);
    // A negative moment is designed by its magnitude.
    TProgettoTorsione rn;
    ProgettaArmaturaTorsione(6, 'R', {300, 500, 40}, 50, 8, 10, 391.3f, 25, 14.17f, -1e7f, 1, 2.5f, 'B', rn);
    EXPECT_FLOAT_EQ(rn.TRd, r.TRd);
    // A cover that leaves no stirrup line: code 21, never a NaN.
    ProgettaArmaturaTorsione(6, 'R', {300, 500, 150}, 50, 8, 10, 391.3f, 25, 14.17f, 1e7f, 1, 2.5f, 'B', rn);
    EXPECT_EQ(rn.Codice, 21);
    EXPECT_FALSE(std::isnan(rn.TRd));
    // Class "A" works at cot θ = 1 only: TRd = min(T, 2.5 T) = T.
    ProgettaArmaturaTorsione(6, 'R', {300, 500, 40}, 50, 8, 10, 391.3f, 25, 14.17f, 1e7f, 1, 2.5f, 'A', r);
    EXPECT_FLOAT_EQ(r.CtgTeta, 1.0f);
    EXPECT_NEAR(r.TRd, 1e7, 10);
}

// Check by segments (D.M.), the same section with 4φ12 (4.52 cm²) along the
// perimeter, φ8 at 150, T = 10 kNm in every segment:
//   required leg area = 1.001·T·s/(2 Ak fyd c) = 20.76/c mm² (< Aφ)
//   TRld = 2 Ak ΣAl fyd/(uk c) = 25.54/c kNm holds up to c = 2.5
// so every inclination holds and the leg area keeps falling: c = 2.5, and
// TRd = min(1.001 T, 10.21, 42.3 kNm) = 1.001 T -> ratio 1.001.
TEST(Torsione, NtcCheckBySegments)
{
    const TMatS passi{{150, 150}}, T{{1e7f, -1e7f}};
    float c0 = 1, c1 = 2.5f, ctg = 0;
    TTorsioneConciOut out;
    VerificaTorsioneConciElemento(6, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 4.52f, 'R', passi, T, {300, 500, 40},
                                  {2}, c0, c1, ctg, out);
    EXPECT_NEAR(ctg, 2.5, 1e-5);
    EXPECT_FLOAT_EQ(c0, ctg);
    EXPECT_FLOAT_EQ(c1, ctg);
    EXPECT_NEAR(out.Rapporto[0][0], 1.001, 1e-4);
    EXPECT_NEAR(out.Rapporto[0][1], 1.001, 1e-4);
    EXPECT_NEAR(out.AswT[0][0], 1.001e7 * 150 / (2 * 92400 * 391.3 * 2.5), 1e-3);
    // Too little longitudinal steel: the ratio falls below 1.
    c0 = 1, c1 = 2.5f;
    VerificaTorsioneConciElemento(6, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 1.0f, 'R', passi, T, {300, 500, 40}, {2},
                                  c0, c1, ctg, out);
    EXPECT_LT(out.Rapporto[0][0], 1.0f);
}

TEST(Torsione, CheckBySegmentsEdgeCases)
{
    const TMatS passi{{150}}, piccola{{0.05f}};
    float c0 = 1, c1 = 2.5f, ctg = 7;
    TTorsioneConciOut out;
    // Check flag 0 or no longitudinal steel: 100000, range unchanged.
    VerificaTorsioneConciElemento(6, 1, 0, 25, 14.17f, 391.3f, 391.3f, 8, 4.52f, 'R', passi, {{1e7f}},
                                  {300, 500, 40}, {1}, c0, c1, ctg, out);
    EXPECT_EQ(out.Rapporto[0][0], RapportoNonVerificato);
    VerificaTorsioneConciElemento(6, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 0, 'R', passi, {{1e7f}}, {300, 500, 40},
                                  {1}, c0, c1, ctg, out);
    EXPECT_EQ(out.Rapporto[0][0], RapportoNonVerificato);
    EXPECT_EQ(c0, 1);
    EXPECT_EQ(c1, 2.5f);
    // No moment: ratio 1, inclination -1, range unchanged.
    VerificaTorsioneConciElemento(6, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 4.52f, 'R', passi, piccola,
                                  {300, 500, 40}, {1}, c0, c1, ctg, out);
    EXPECT_EQ(out.Rapporto[0][0], 1.0f);
    EXPECT_EQ(ctg, -1.0f);
    EXPECT_EQ(c1, 2.5f);
    // A moment that needs more than one leg: the area is capped and fails.
    VerificaTorsioneConciElemento(6, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 40, 'R', passi, {{6e7f}}, {300, 500, 40},
                                  {1}, c0, c1, ctg, out);
    EXPECT_FLOAT_EQ(out.AswT[0][0], static_cast<float>(PiTorsione * 16));
    EXPECT_LT(out.Rapporto[0][0], 1.0f);
}

// EC2 check by segments: ΣAk of the rectangle 300 x 500 (gross) = 83 789.06;
// T = 15 kNm, s = 150: Asw = 1.001 T s/(2 ΣAk fyd) = 34.34 mm² (< 50.27), TRd
// = min(TRd,max = 44.80, 1.001 T) -> ratio 1.001.
TEST(Torsione, Ec2CheckBySegments)
{
    float c0 = 1, c1 = 2.5f, ctg = 1.7f;
    TTorsioneConciOut out;
    VerificaTorsioneConciElemento(3, 1, 1, 25, 14.17f, 391.3f, 391.3f, 8, 4.52f, 'R', {{150}}, {{1.5e7f}},
                                  {300, 500, 30}, {1}, c0, c1, ctg, out);
    EXPECT_NEAR(out.AswT[0][0], 1.001 * 1.5e7 * 150 / (2 * 83789.0625 * 391.3), 1e-3);
    EXPECT_NEAR(out.Rapporto[0][0], 1.001, 1e-4);
    // The inclination is not chosen under EC2: the caller's value goes back.
    EXPECT_FLOAT_EQ(ctg, 1.7f);
    EXPECT_FLOAT_EQ(c0, 1.7f);
}
