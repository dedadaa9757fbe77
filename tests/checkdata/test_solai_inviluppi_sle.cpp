// The service envelopes of a floor strip (characteristic, frequent and
// quasi-permanent combinations) kept in each member's check entry at its
// three sections, and read back; an entry written before keeps none.
// Reference values: riferimenti/solai_inviluppi_sle.py (two spans of 5 m,
// middle support -109 375, -93 750, -87 500 daN·cm; mid-span 62 500,
// 50 781.25, 46 093.75 daN·cm).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "checkdata/UVerificaSolaioTraveCont.h"
#include "checkdata/UVoceVerSolaio.h"

using namespace checkdata;

namespace {

vantor2::TMaterCls ClsSleSOL()
{
    vantor2::TMaterCls c;
    c.Nome = "C25/30";
    c.Rck = 300;
    c.Ec = 300000;
    c.fck = 250;
    c.fcd = 141.1f;
    c.fctk005 = 18;
    c.GammaMc = 1.5f;
    c.Poisson = 0.2f;
    return c;
}

vantor2::TMaterAcciaioArmature AcciaioSleSOL()
{
    vantor2::TMaterAcciaioArmature a;
    a.Nome = "B450C";
    a.fyk = 4500;
    a.GammaS = 1.15f;
    a.Es = 2100000;
    return a;
}

nubrel::TSolaio TravettiSleSOL()
{
    nubrel::TSolaio t;
    t.Nome = "Travetti 20+4";
    t.Tipo = 1;
    t.Spessore = 24;
    t.SpessoreSoletta = 4;
    t.Interasse = 50;
    t.LarghezzaTravetto = 10;
    return t;
}

TDatiCalcoloSolaio DueCampateSleSOL()
{
    TDatiCalcoloSolaio d;
    d.dati = TravettiSleSOL();
    d.MaterCls = ClsSleSOL();
    d.Normativa = 6;
    auto& s = d.Solaio;
    s.NumAppoggi = 3;
    for (int i = 1; i <= 3; ++i) {
        auto& a = s.Appoggi[i];
        a.X = 500.0f * (i - 1);
        a.G1Sx = a.G1Dx = 300;
        a.G2Sx = a.G2Dx = 200;
        a.QSx = a.QDx = 200;
        a.Psi1Sx = a.Psi1Dx = 0.5f;
        a.Psi2Sx = a.Psi2Dx = 0.3f;
    }
    return d;
}

TDatiVerificaSolaio VerificaSleSOL(const TDatiCalcoloSolaio& c)
{
    TDatiVerificaSolaio v;
    v.DenomCarichi = 0;
    v.copriferro = 2;
    v.ffiMin = 10;
    v.ffiMax = 20;
    v.MaterCls = c.MaterCls;
    v.MaterAccArm = AcciaioSleSOL();
    v.dati = c.dati;
    v.Solaio = c.Solaio;
    v.Normativa = c.Normativa;
    return v;
}

} // namespace

TEST(SolaiInviluppiSle, InviluppiDiEsercizioComeAMano)
{
    const auto dc = DueCampateSleSOL();
    const auto dv = VerificaSleSOL(dc);
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(dc);
    const auto r = VerificaSolaiTraveContinua(c, dv, nullptr);
    ASSERT_EQ(r.size(), 3u);
    const double appoggio[3] = {-109375, -93750, -87500}, campata[3] = {62500, 50781.25, 46093.75};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto& m1 = r[1].dati_Sle[k];
        ASSERT_TRUE(m1[2].Inviluppo);
        EXPECT_NEAR(m1[2].MMin, appoggio[k], 1e-3 * std::fabs(appoggio[k]));
        EXPECT_NEAR(m1[1].MMax, campata[k], 1e-3 * campata[k]);
        // The second span mirrors the first.
        EXPECT_NEAR(r[2].dati_Sle[k][0].MMin, appoggio[k], 1e-3 * std::fabs(appoggio[k]));
        EXPECT_NEAR(r[2].dati_Sle[k][1].MMax, campata[k], 1e-3 * campata[k]);
        // The entry keeps them, and gives them back.
        const auto back = LeggiVoceVerSolaio(VoceVerSolaio(r[1], 2));
        for (std::size_t s = 0; s < 3; ++s) {
            const auto& a = r[1].dati_Sle[k][s];
            const auto& b = back.dati_Sle[k][s];
            EXPECT_TRUE(b.Inviluppo);
            for (const auto& [x, y] : {std::pair{a.NMax, b.NMax}, {a.MMax, b.MMax}, {a.VMax, b.VMax}, {a.NMin, b.NMin},
                                       {a.MMin, b.MMin}, {a.VMin, b.VMin}, {a.UzMin, b.UzMin}})
                EXPECT_DOUBLE_EQ(x, y);
        }
    }
    // Sagging service moments below the ultimate ones, hogging above.
    EXPECT_LT(r[1].dati_Sle[0][1].MMax, r[1].dati_Slu[1].MMax);
    EXPECT_GT(r[1].dati_Sle[0][2].MMin, r[1].dati_Slu[2].MMin);
}

// An entry written before the envelopes were kept (flag 0), or whose
// figures are not finite, has none: never zeros printed as an envelope.
TEST(SolaiInviluppiSle, VoceVecchiaODannegiataSenzaInviluppo)
{
    const auto dc = DueCampateSleSOL();
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(dc);
    const auto r = VerificaSolaiTraveContinua(c, VerificaSleSOL(dc), nullptr);
    const auto voce = VoceVerSolaio(r[1], 2);
    using O = TOffVoceVerSolaio;
    const std::size_t b = O::Sle + O::DimSle * (3 * 1 + 2);   // frequent, end section
    auto vecchia = voce;
    vecchia.Set<uint8_t>(b + O::SleInvFlag, 0);
    EXPECT_FALSE(LeggiVoceVerSolaio(vecchia).dati_Sle[1][2].Inviluppo);
    EXPECT_TRUE(LeggiVoceVerSolaio(vecchia).dati_Sle[1][1].Inviluppo);
    auto guasta = voce;
    guasta.Set<double>(b + O::SleInv + 8 * 4, std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(LeggiVoceVerSolaio(guasta).dati_Sle[1][2].Inviluppo);
    EXPECT_FALSE(LeggiVoceVerSolaio(TDatiVerSolaio{}).dati_Sle[0][0].Inviluppo);
}
