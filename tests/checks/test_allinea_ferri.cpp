// Bars of two spans at a support: pairing, diameters and limited counts.
#include <gtest/gtest.h>

#include "checks/UAllineaFerriAppoggio.h"

using namespace checks;

namespace {

TSezioneAppoggio Lato(std::initializer_list<TSezioneAppoggio::TFerro> f)
{
    TSezioneAppoggio s;
    s.Ferri = f;
    s.YRif = -25;
    s.Prepara();
    return s;
}

} // namespace

TEST(AllineaFerriAppoggio, CoppieNeiDuePassaggiEDiametroDelPiuGrosso)
{
    // Upper face: bars 1.5 cm apart pair in the first pass; 4 cm apart only
    // in the second, where the changeable thinner bar takes the thicker
    // one's diameter and place.
    auto b = Lato({{-10, -4, 16, 4}, {10, -4, 14, 7}});
    auto a = Lato({{-8.5f, -4, 16, 4}, {14, -4, 16, 4}});
    bool mb = false, ma = false;
    AccoppiaFerriSezioni(b, a, 2, false, mb, ma);
    EXPECT_EQ(b.Coppia[0], 0);
    EXPECT_EQ(b.Coppia[1], -1);
    EXPECT_FALSE(mb);
    AccoppiaFerriSezioni(b, a, 5, true, mb, ma);
    EXPECT_EQ(b.Coppia[1], 1);
    EXPECT_FLOAT_EQ(b.Ferri[1].Diam, 16);
    EXPECT_FLOAT_EQ(b.Ferri[1].X, 14);
    EXPECT_TRUE(mb);
    EXPECT_FALSE(ma);
}

TEST(AllineaFerriAppoggio, FerroNonCambiabileTieneIlSuoDiametro)
{
    auto b = Lato({{0, -4, 14, 4}});
    auto a = Lato({{0.5f, -4, 16, 4}});
    bool mb = false, ma = false;
    AccoppiaFerriSezioni(b, a, 2, false, mb, ma);
    // Paired but unsettled: looked at again by a later pass.
    EXPECT_EQ(b.Coppia[0], 0);
    EXPECT_FALSE(b.Escluso[0]);
    EXPECT_FLOAT_EQ(b.Ferri[0].Diam, 14);
    // Made changeable by the face's count, it grows in the next pass.
    b.CambiabiliSup = 1;
    AccoppiaFerriSezioni(b, a, 5, true, mb, ma);
    EXPECT_EQ(b.Ferri[0].Tipo, 7);
    EXPECT_FLOAT_EQ(b.Ferri[0].Diam, 16);
    EXPECT_TRUE(mb);
    // Kinds 1 to 3 never pair.
    auto c = Lato({{0, -4, 14, 2}});
    auto d = Lato({{0, -4, 14, 4}});
    AccoppiaFerriSezioni(c, d, 5, true, mb, ma);
    EXPECT_EQ(c.Coppia[0], -1);
}

TEST(AllineaFerriAppoggio, ConteggiLimitatiDallAppoggioVersoLInterno)
{
    TSezioneAppoggio lato = Lato({{-10, -4, 20, 7}, {0, -4, 20, 7}, {10, -4, 16, 4}});
    lato.NumSup = 5;
    lato.DiamRif = 16;
    TArmSezione s1{3, 5, 0, 0, 0}, s2{3, 4, 0, 0, 0}, s3{3, 2, 0, 0, 0}, s4{3, 4, 0, 0, 0};
    std::vector<TArmSezione*> sezioni{&s1, &s2, &s3, &s4};
    LimitaFerriCampata(lato, sezioni);
    // Two bars of 20 stop at the support: three run through.
    EXPECT_EQ(s1.NumFerriContSup, 3);
    EXPECT_EQ(s1.NumFerriAggSup, 2);
    EXPECT_EQ(s1.DiamAgg, 20);
    EXPECT_EQ(s2.NumFerriContSup, 3);
    EXPECT_EQ(s2.NumFerriAggSup, 1);
    // Once a section is within the limit, the limit is lifted for the rest.
    EXPECT_EQ(s3.NumFerriContSup, 2);
    EXPECT_EQ(s4.NumFerriContSup, 4);
    EXPECT_EQ(s4.NumFerriAggSup, 0);
    EXPECT_EQ(s1.NumFerriContInf, 3);
}

TEST(AllineaFerriAppoggio, SezioneCentrataSottoLaSommitaESpostata)
{
    for (const float offset : {0.0f, 3.0f}) {
        TSezioneAppoggio s;
        s.Ferri = {{4, 46, 16, 4}, {26, 4, 14, 4}};
        vantor::TVetPointS c = {{0, 0}, {30, 0}, {30, 50}, {0, 50}};
        CentraSezioneAppoggio(s, c, offset);
        EXPECT_FLOAT_EQ(c[0].X, -15 + offset);
        EXPECT_FLOAT_EQ(c[0].Y, -50);
        EXPECT_FLOAT_EQ(c[2].X, 15 + offset);
        EXPECT_FLOAT_EQ(c[2].Y, 0);
        EXPECT_FLOAT_EQ(s.Ferri[0].X, -11 + offset);
        EXPECT_FLOAT_EQ(s.Ferri[0].Y, -4);
        EXPECT_FLOAT_EQ(s.Ferri[1].Y, -46);
        EXPECT_FLOAT_EQ(s.YRif, -25);
    }
}

TEST(AllineaFerriAppoggio, FerriCambiabiliDelleSezioniDellaCampata)
{
    auto sez = [](int32_t inf, int32_t sup) {
        TArmSezione a;
        a.NumFerriContInf = inf;
        a.NumFerriContSup = sup;
        return a;
    };
    // Ends with 2 lower bars, a section inside with 4: an excess of 2.
    std::vector<std::vector<TArmSezione>> campata = {{sez(2, 3), sez(4, 1), sez(2, 3)},
                                                     {sez(3, 2), sez(2, 2), sez(2, 4)}};
    int32_t sup = -1, inf = -1;
    ContaFerriCambiabili(campata, sez(4, 5), sup, inf);
    EXPECT_EQ(sup, 2); // 5 - 2 - 1
    EXPECT_EQ(inf, 2); // 4 - 2
    // Nothing above the other sections: none may change.
    ContaFerriCambiabili(campata, sez(2, 1), sup, inf);
    EXPECT_EQ(sup, 0);
    EXPECT_EQ(inf, 0);
    // Member 1's section count beyond the last member's sections.
    campata.back().pop_back();
    EXPECT_THROW(ContaFerriCambiabili(campata, sez(2, 1), sup, inf), std::out_of_range);
}
