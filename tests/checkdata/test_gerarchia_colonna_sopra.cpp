// Capacity-design amplification of a column's forces from the check record
// of the column above.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"

using namespace checkdata;

TEST(GerarchiaColonnaSopra, FattoreDalRecordDellaColonna)
{
    auto c = std::make_unique<TColonna>();
    c->Nt = 7;
    c->PNt = 2;
    c->Mater = MatCA;
    c->Mat_CA.SezComp = true;
    // A composite column above: its safety factor 1.2 is the resisting ratio.
    c->Mat_CA.Dati.Set<float>(TColonna_Mat_CA::fs, 1.2f);
    const TSollAsta base{1, 2, 3, 100, 10, 20, 30, 40, 50};
    // NTC 2018, either ductility class: γ = 1.3 > R = 1.2, factor 1.2 on
    // positions 4..8, the axial force unchanged.
    TSollAsta a = base, b = base;
    AmplificaSollecitazioniGerarchia(*c, 7, 2, vantor::TNormativa::DM2018, 'B', 3.0, 3.0, a, b);
    EXPECT_DOUBLE_EQ(a[3], 100.0);
    for (int p = 4; p <= 8; ++p) {
        EXPECT_NEAR(a[std::size_t(p)], base[std::size_t(p)] * double(1.2f), 1e-9);
        EXPECT_NEAR(b[std::size_t(p)], base[std::size_t(p)] * double(1.2f), 1e-9);
    }
    // A larger resisting ratio is capped by γ = 1.3.
    c->Mat_CA.Dati.Set<float>(TColonna_Mat_CA::fs, 2.0f);
    a = base;
    AmplificaSollecitazioniGerarchia(*c, 7, 2, vantor::TNormativa::DM2018, 'A', 3.0, 3.0, a, b);
    EXPECT_NEAR(a[8], 50 * 1.3, 1e-9);
    // Design code 1 leaves the records as they are.
    a = base;
    AmplificaSollecitazioniGerarchia(*c, 7, 2, vantor::TNormativa::Norm1, 'A', 3.0, 3.0, a, b);
    EXPECT_EQ(a, base);
    // Resisting ratios below 1: factor 1.
    c->Mat_CA.Dati.Set<float>(TColonna_Mat_CA::fs, 0.6f);
    a = base;
    AmplificaSollecitazioniGerarchia(*c, 7, 2, vantor::TNormativa::DM2018, 'A', 3.0, 3.0, a, b);
    EXPECT_EQ(a, base);
}
