// The model's plinth types read as the spring model's plinths.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/model/UMollePlintiFEM.h"
#include "platform/vantor/Errori.h"

namespace {

vantor2::TTipologiaPlinti SuPali(int n, float lato, float D)
{
    vantor2::TTipologiaPlinti t;
    t.Nome = "P";
    t.NumMatCls = 2;
    t.Tipo = 1;
    t.B = t.L = lato;
    t.H = 100;
    t.NumPali = static_cast<uint8_t>(n);
    t.DiametroPalo = D;
    t.LunghezzaPalo = 1000;
    return t;
}

} // namespace

TEST(DatiPlintoFEMDaTipologia, PlintiSuPaliETerreno)
{
    // Piles -> kind; the cap's plan dimension the spring model computes back
    // from the piles is the type's side.
    struct Caso {
        int pali, tipo;
    };
    for (const Caso c : {Caso{1, 1}, Caso{2, 2}, Caso{3, 3}, Caso{4, 5}, Caso{5, 7}, Caso{6, 9}, Caso{7, 10}}) {
        const auto p = movra::DatiPlintoFEMDaTipologia(SuPali(c.pali, 400, 60));
        EXPECT_EQ(p.Tipo, c.tipo) << c.pali;
        EXPECT_EQ(p.NumMatCls, 2);
        EXPECT_DOUBLE_EQ(p.D, 60);
        EXPECT_DOUBLE_EQ(p.Lp, 1000);
        EXPECT_GE(p.c, 0);
        const int flag = c.tipo == 3 ? 1 : 0;
        EXPECT_NEAR(femprep::DimensionePlintoInPianta(p, c.tipo == 2 ? 1 : flag), 400, 1e-9) << c.pali;
    }
    vantor2::TTipologiaPlinti t;
    t.Tipo = 0;
    t.B = 200;
    t.L = 300;
    t.H = 80;
    const auto f = movra::DatiPlintoFEMDaTipologia(t);
    EXPECT_EQ(f.Tipo, 12);
    EXPECT_DOUBLE_EQ(f.B, 200);
    EXPECT_DOUBLE_EQ(f.L, 300);
    EXPECT_DOUBLE_EQ(f.H, 80);
    // Nothing to compute: no height, no piles.
    t.H = 0;
    EXPECT_EQ(movra::DatiPlintoFEMDaTipologia(t).Tipo, 0);
    EXPECT_EQ(movra::DatiPlintoFEMDaTipologia(SuPali(0, 400, 60)).Tipo, 0);
    // Six piles of 60 cm do not fit a 150 cm cap.
    EXPECT_THROW(movra::DatiPlintoFEMDaTipologia(SuPali(6, 150, 60)), vantor::EMovra);
}
