// Shear resistance without shear reinforcement of a 1 m solid strip,
// d = 150 mm, C25/30, ρl = 0.5 %, no axial force, in both forms, the
// minimum term, the depth factor and the inversions. The figures by hand:
// riferimenti/taglio_senza_armature.py.
#include <gtest/gtest.h>

#include "checkdata/sections/UTaglioSenzaArmature.h"

using namespace checkdata;

TEST(TaglioSenzaArmature, StrisciaPiena)
{
    const double b = 1000, d = 150, fck = 25, fcd = 25 * 0.85 / 1.5, Asl = 0.005 * b * d;
    // k = 2: 0.12 k (100 ρl fck)^(1/3) b d = 83.5 kN in both forms.
    EXPECT_NEAR(CalcolaVrdSenzaArmatureTaglio(0, Asl, 180, d, b, fcd, fck), 83548.599, 1e-3);
    EXPECT_NEAR(CalcolaVrdTaglioCRd(false, 1, 0, Asl, 1.5, fcd, fck, 180, b, d), 83548.599, 1e-3);
    EXPECT_NEAR(CalcolaVrdSenzaArmatureTaglioDaN(0, Asl, 180, d, b, fcd, fck), 8354.8599, 1e-4);
    // Without bars: form A keeps the minimum 0.035 k^1.5 fck^0.5 b d = 74.2 kN, form B 0.
    EXPECT_NEAR(CalcolaVrdSenzaArmatureTaglio(0, 0, 180, d, b, fcd, fck), 74246.212, 1e-3);
    EXPECT_DOUBLE_EQ(CalcolaVrdTaglioCRd(false, 1, 0, 0, 1.5, fcd, fck, 180, b, d), 0);
    // d = 800 mm: k = 1.5 (the minimum term shows it alone).
    EXPECT_NEAR(CalcolaVrdSenzaArmatureTaglio(0, 0, 850, 800, b, fcd, fck), 257196.423, 1e-3);
    // ρl capped at 0.02.
    EXPECT_DOUBLE_EQ(CalcolaVrdTaglioCRd(false, 1, 0, 0.05 * b * d, 1.5, fcd, fck, 180, b, d),
                     CalcolaVrdTaglioCRd(false, 1, 0, 0.02 * b * d, 1.5, fcd, fck, 180, b, d));
    // A compression adds 0.15 σcp b d, σcp at most 0.2 fcd.
    EXPECT_NEAR(CalcolaVrdTaglioCRd(false, 1, 180000, Asl, 1.5, fcd, fck, 180, b, d) - 83548.599,
                0.15 * 180000.0 / 180 * d, 1e-3);
    // The inversion of form B gives back the area of the strip.
    EXPECT_NEAR(AreaTesaPerVrd(false, 1, d, b, 1.5, fck, 83548.599), Asl, 1e-3);
    EXPECT_NEAR(AreaTesaPerVrd015(false, 1, d, b, 1.5, fck, 0.15 / 0.18 * 83548.599), Asl, 1e-3);
}
