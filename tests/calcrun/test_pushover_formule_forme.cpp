// Capacity formulas of flanged and circular members of the fibre model,
// against the formulas written out here: the modified Kent and Park
// ultimate strain of the least confined rectangle of the outline, the
// concrete-and-stirrup shear resistance bounded by the compressed struts
// (NTC 2018 §4.1.2.3.5.2, with αc and the strut angle from the stirrups), the
// hinge length of steel members from the profile's shape factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "calcrun/pushover/UPushoverFormule.h"

using namespace calcrun;

namespace test_pushover_formule_forme {

TFormaSezioneNL F(char c, double B1, double H1, double B2, double B3, double B4, double B5, double H2, double H3)
{
    TFormaSezioneNL f;
    f.Forma = c;
    f.B1 = B1, f.H1 = H1, f.B2 = B2, f.B3 = B3, f.B4 = B4, f.B5 = B5, f.H2 = H2, f.H3 = H3;
    return f;
}

// Modified Kent and Park: φ8 stirrups at 10 cm, cover 4, fc 25, fyh 450, g 0.2.
double KP(double b1, double b2)
{
    const double A = std::numbers::pi * 0.64 / 4, c = 4, s = 10, fc = 25, e0 = 0.002;
    const double rho = (2 * (b1 + b2) - 8 * c) * (100 / s * A) / ((b1 - 2 * c) * (b2 - 2 * c) * 100);
    const double e50 = 0.75 * rho * std::sqrt((std::min(b1, b2) - 2 * c) / s) + (0.29 * fc + 3) / (145 * fc - 1000);
    const double Z = 0.5 / (e50 - (1 + rho * 450 / fc) * e0);
    return e0 + 0.8 / Z;
}

// The (80 × 15, 30 × 65) T section worked by hand: the flange is the least
// confined part, ρs = 158·0.50265/(7·72·10) → εu = 0.019961; the web
// ρs = 158·0.50265/(57·22·10) → εu = 0.015955.
TEST(PushoverFormuleForme, DeformazioneUltimaDelleSezioniFlangiate)
{
    EXPECT_NEAR(KP(80, 15), 0.019961, 2e-6);
    EXPECT_NEAR(KP(30, 65), 0.015955, 2e-6);
    struct Caso {
        TFormaSezioneNL f;
        double atteso;
    };
    const Caso casi[] = {
        {F('T', 30, 15, 25, 25, 0, 0, 50, 0), std::min(KP(80, 15), KP(30, 65))},
        {F('F', 30, 15, 25, 25, 0, 0, 50, 0), std::min(KP(80, 65), KP(65, 30))},
        {F('I', 30, 15, 25, 25, 10, 10, 50, 20), std::min({KP(80, 15), KP(50, 15), KP(85, 30)})},
        {F('+', 30, 20, 15, 15, 0, 0, 40, 20), std::min(KP(60, 40), KP(80, 30))},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(DeformazioneUltimaConfinata(c.f, 8, 25, 450, 0.2, 0.002, 10, 4), c.atteso, 1e-12) << c.f.Forma;
}

// Shear of the member end: concrete and stirrups, Vc + Asw·fy·d/s with
// Vc = 0.5√fc/(Lv/d)·√(1 + |N|/(0.5√fc·Ag))·0.8·Ag, bounded by the struts
// 0.9·d·bw·αc·ν·fcd·cotθ/(1 + cot²θ), ν = 0.5, at the angle where stirrups
// and struts resist alike, cot θ = √(bw·αc·ν·fcd·s/(Asw·fy) − 1) in [1, 2.5].
double Vsm(double d, double Ag, double N, double Asw)
{
    const double rad = std::sqrt(141.67), Lv = 150;
    return 0.5 * rad / (Lv / d) * std::sqrt(1 + std::abs(N) / (0.5 * rad * Ag)) * 0.8 * Ag + Asw * 4500 * d / 10;
}
double Vr(double bw, double d, double N, double Asw)
{
    const double fcd = 141.67, sig = std::abs(N) / (bw * d);
    const double ac = sig < 0.25 * fcd ? 1 + sig / fcd : sig <= 0.5 * fcd ? 1.25 : sig < fcd ? 2.5 * (1 - sig / fcd) : 1;
    const double x = bw * ac * 0.5 * fcd * 10 / (Asw * 4500) - 1;
    const double cot = std::min(x > 0 ? std::sqrt(x) : 1.0, 2.5);
    return 0.9 * d * bw * ac * 0.5 * fcd * cot / (1 + cot * cot);
}

TEST(PushoverFormuleForme, TaglioDelleSezioniFlangiateECircolari)
{
    const double Asw = 2 * std::numbers::pi * 0.64 / 4, N = -20000;
    // Double T: the web takes the shear along the depth (t = 77) with its own
    // width; the flanges share the shear along the width, each strut as wide
    // as its flange is thick.
    const auto fi = F('I', 20, 12, 20, 20, 15, 15, 50, 15);
    auto r = ResistenzeTaglioSezione(fi, 141.67, 300, N, Asw, Asw, 4500, 10, FLT_MAX, FLT_MAX);
    EXPECT_NEAR(r.V2, std::min(Vsm(77, 77 * 20, N, Asw), Vr(20, 77, N, Asw)), 1e-6 * r.V2);
    EXPECT_NEAR(r.Vr1, Vr(12, 60, N, Asw) + Vr(15, 50, N, Asw), 1e-6 * r.Vr1);
    EXPECT_NEAR(r.V1, std::min(r.Vr1, Vsm(60, 720, N, Asw) + Vsm(50, 750, N, Asw)), 1e-6 * r.V1);
    // T: the web's struts are as wide as the web (30), not as the flange is
    // thick.
    const auto ft = F('T', 30, 15, 25, 25, 0, 0, 50, 0);
    r = ResistenzeTaglioSezione(ft, 141.67, 300, N, Asw, Asw, 4500, 10, FLT_MAX, FLT_MAX);
    EXPECT_NEAR(r.Vr2, Vr(30, 65, N, Asw), 1e-6 * r.Vr2);
    EXPECT_NEAR(r.V2, std::min(Vsm(65, 65 * 30, N, Asw), r.Vr2), 1e-6 * r.V2);
    // The T's flange along the width is the rectangle 80 × 15.
    TFormaSezioneNL rett;
    rett.B1 = 80;
    rett.H1 = 15;
    EXPECT_DOUBLE_EQ(r.V1, ResistenzeTaglioSezione(rett, 141.67, 300, N, Asw, Asw, 4500, 10, FLT_MAX, FLT_MAX).V1);
    // Circle: the same both ways with the same stirrups, each with its own.
    const auto fc = F('C', 30, 0, 0, 0, 0, 0, 0, 0);
    r = ResistenzeTaglioSezione(fc, 141.67, 300, N, Asw, Asw, 4500, 10, FLT_MAX, FLT_MAX);
    EXPECT_DOUBLE_EQ(r.V1, r.V2);
    const auto r2 = ResistenzeTaglioSezione(fc, 141.67, 300, N, Asw, 2 * Asw, 4500, 10, FLT_MAX, FLT_MAX);
    EXPECT_GT(r2.V2, r.V2);
    EXPECT_DOUBLE_EQ(r2.V1, r.V1);
    // Bounded by the joints; a letter without a rule gives nothing.
    r = ResistenzeTaglioSezione(fi, 141.67, 300, N, Asw, Asw, 4500, 10, 5000, 6000);
    EXPECT_DOUBLE_EQ(r.V1, 5000);
    EXPECT_DOUBLE_EQ(r.V2, 6000);
    r = ResistenzeTaglioSezione(F('G', 30, 50, 0, 0, 0, 0, 0, 0), 141.67, 300, N, Asw, Asw, 4500, 10, 5000, 6000);
    EXPECT_DOUBLE_EQ(r.V1, 0);
}

// Steel hinge: L·(f − 1)/f from the shape factor f = Zpl/Wel, between 5 % and
// half of the member.
TEST(PushoverFormuleForme, LunghezzaCernieraAcciaio)
{
    // IPE 300: Wel,y 557, Wpl,y 628, Wel,z 80.5, Wpl,z 125: f = 1.5528 about
    // the weak axis governs.
    const double f = 125 / 80.5;
    EXPECT_NEAR(LunghezzaCernieraPlasticaAcciaio(300, 557, 80.5, 628, 125), 300 * (f - 1) / f, 1e-9);
    // A solid rectangle f = 1.5 both ways: L/3.
    EXPECT_NEAR(LunghezzaCernieraPlasticaAcciaio(300, 10, 10, 15, 15), 100, 1e-9);
    // Thin-walled (f close to 1): 5 % of L; a very high factor: half of L.
    EXPECT_NEAR(LunghezzaCernieraPlasticaAcciaio(300, 100, 100, 101, 101), 15, 1e-9);
    EXPECT_NEAR(LunghezzaCernieraPlasticaAcciaio(300, 10, 10, 40, 40), 150, 1e-9);
    // No moduli: 5 % of L.
    EXPECT_NEAR(LunghezzaCernieraPlasticaAcciaio(300, 0, 0, 0, 0), 15, 1e-9);
}

} // namespace test_pushover_formule_forme
