// Shared services of the reinforcement design: covers, shapes, bar counts
// and spacing, code limits, bond and anchorage, load ordering.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/sections/UArmatureComuni.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {
TFormaCLS Rettangolo(float b, float h)
{
    TFormaCLS f;
    f.Forma = 'R';
    f.B = b;
    f.H = h;
    return f;
}
} // namespace

TEST(ArmatureComuni, CopriferroDaDurabilita)
{
    TDatiDurabilita d;
    d.CminDur = 25;
    d.DeltaCdev = 10;
    d.TipoStrato = 1;
    // 25 + the 8 mm tie outside the bar + 10 of deviation.
    EXPECT_EQ(CalcolaDistanzaBarreDalBordo(8, 6, 10, 0, 0, 16, d, 0, false), 43);
    d.CminDur = 5; // the bar diameter binds, not the 10 mm floor
    EXPECT_EQ(CalcolaDistanzaBarreDalBordo(8, 6, 10, 0, 0, 16, d, 0, false), 34);
    d.TipoStrato = 0; // no transverse bar without contact
    EXPECT_EQ(CalcolaDistanzaBarreDalBordo(8, 6, 10, 7, 9, 16, d, 0, false), 26);
    EXPECT_EQ(CalcolaDistanzaBarreDalBordo(8, 6, 10, 7, 9, 16, d, 0, true), 35);
    d.CminDur = 250;
    EXPECT_THROW(CalcolaDistanzaBarreDalBordo(8, 6, 10, 0, 0, 16, d, 0, false), vantor::ERangeError);
}

TEST(ArmatureComuni, FormeEAscisse)
{
    TFormaCLS f;
    f.Forma = 'F';
    f.B = 30;
    f.SbSupSx = 10;
    f.SbSupDx = 20;
    f.HSup = 15;
    f.HMed = 45;
    TVettSArm dim;
    DimensioniSezioneDaForma(f, dim, 3);
    EXPECT_EQ(dim, (TVettSArm{300, 200, 100, 150, 450, 30})); // right overhang first
    EXPECT_FLOAT_EQ(AreaSezioneCalcestruzzo(f, false), 30 * 60 + 15 * 30);
    EXPECT_FLOAT_EQ(AreaSezioneCalcestruzzo(f, true), 30 * 60);
    TFormaCLS c;
    c.Forma = 'C';
    c.Raggio = 25;
    c.B = 2;
    c.H = 3;
    EXPECT_FLOAT_EQ(AreaSezioneCalcestruzzo(c, false), 6); // b·h of the record, not the circle
    const std::vector<float> tratti = {320, 280};
    EXPECT_FLOAT_EQ(AscissaPuntoVerifica(1, 1, tratti), 0);
    EXPECT_FLOAT_EQ(AscissaPuntoVerifica(2, 9, tratti), 600);
    EXPECT_FLOAT_EQ(AscissaPuntoVerifica(1, 5, tratti), 160);
    EXPECT_THROW(AscissaPuntoVerifica(3, 1, tratti), vantor::ERangeError);
}

// riferimenti/armature_comuni.py: a 40 cm face with bar axes 4.5 cm from the
// faces has a bay of 31 cm; 1 intermediate bar gives 15.5, 2 give 10.33;
// least centre distances 3.2 (12 mm), 3.6 (16), 4.0 (20) cm.
TEST(ArmatureComuni, ConteggiEInterferri)
{
    EXPECT_FLOAT_EQ(InterferroMinimo(12), 3.2f);
    EXPECT_FLOAT_EQ(InterferroMinimo(26), 5.2f);
    float passo = 0;
    EXPECT_TRUE(VerificaPassoBarrePilastro(20, 12, 24, passo, 0, 1, 4.5f, 40));
    EXPECT_FLOAT_EQ(passo, 15.5f);
    EXPECT_TRUE(VerificaPassoBarrePilastro(20, 12, 24, passo, 0, 2, 4.5f, 40));
    EXPECT_NEAR(passo, 10.3333, 1e-4);
    // 7 bars and 2 tie legs: 2 bars per bay and one left over: bay/4.
    VerificaPassoBarrePilastro(20, 12, 24, passo, 2, 7, 4.5f, 40);
    EXPECT_NEAR(passo, 31.0 / 3 / 4, 1e-5);
    // 12..20 mm: at 16 no doubling in the column rule (16 is not below the
    // middle 16), at 14 the circular rule doubles (14 is not above 16).
    EXPECT_TRUE(VerificaPassoBarrePilastro(16, 12, 20, passo, 0, 7, 4.5f, 40)); // 3.875 >= 3.6
    EXPECT_NEAR(passo, 31.0 / 8, 1e-5);
    EXPECT_FALSE(VerificaPassoBarrePilastro(14, 12, 20, passo, 0, 7, 4.5f, 40)); // needs 2 × 3.4
    // 20 bars on a circle of R = 25 - 5 = 20: chord 6.257; 14 mm needs 2 × 3.4 = 6.8.
    EXPECT_FALSE(VerificaInterferroCircolare(12, 20, 14, false, 5, 25, 20));
    EXPECT_TRUE(VerificaInterferroCircolare(12, 20, 14, true, 5, 25, 20));
    // At the largest diameter with no room for another bar nothing changes.
    uint8_t diam = 20, num = 31, cambiato = 7;
    EXPECT_FALSE(IncrementaBarreCircolari(12, 20, 6, false, cambiato, diam, num, 5, 25));
    EXPECT_EQ(diam, 20);
    EXPECT_EQ(num, 31);
    EXPECT_EQ(cambiato, 0);
    // 40 x 40, axes 4.5 from the faces, 25 cm spacing: one intermediate bar per face.
    int n1, n2, n3;
    NumeroBarrePerLatoDaPasso(Rettangolo(40, 60), 0, 0, 0, n3, n2, n1, 25, 4.5f);
    EXPECT_EQ(n1, 1);
    EXPECT_EQ(n2, 2); // 51/2 = 25.5 > 25, 51/3 = 17
    EXPECT_EQ(n3, 0);
    uint8_t conta = 0, aggiunte = 9;
    EXPECT_EQ(NumeroBarreIntermedieTrave(3, 16, conta, aggiunte, false, false, 10, 1, 4, 60), 0);
    EXPECT_EQ(aggiunte, 0);
    uint8_t base = 14, compagno = 18;
    EXPECT_TRUE(IncrementaDiametriBarre(20, base, compagno));
    EXPECT_EQ(base, 16);
    EXPECT_EQ(compagno, 20);
    EXPECT_TRUE(IncrementaDiametriBarre(20, base, compagno));
    EXPECT_EQ(compagno, 18); // at the largest it takes the new base
    EXPECT_TRUE(IncrementaDiametriBarre(20, base, compagno));
    EXPECT_FALSE(IncrementaDiametriBarre(20, base, compagno));
}

// riferimenti/armature_comuni.py, a 40 x 40 column, fyd = 4500/1.15.
TEST(ArmatureComuni, LimitiArmaturaPilastri)
{
    struct TCaso {
        bool senzaMin, sismica;
        uint8_t norma;
        char classe;
        float N, AsMin, AsMax;
    };
    const TCaso casi[] = {
        {false, false, 6, 'B', 150000, 4.8f, 64},    {false, true, 6, 'B', 150000, 16, 64},
        {false, false, 6, 'B', 500000, 12.7778f, 64}, {false, false, 3, 'B', 0, 3.2f, 64},
        {false, false, 3, 'M', 150000, 16, 64},      {false, true, 1, 'B', 0, 4.8f, 64},
        {true, false, 2, 'B', 500000, 0, 160},       {true, false, 6, 'B', 500000, 0, 96},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << int(c.norma) << c.classe << c.N);
        float mx, mn;
        CalcolaArmaturaMinimaMassimaPilastro(c.senzaMin, c.sismica, static_cast<vantor::TNormativa>(c.norma), c.classe, 1600, 4500 / 1.15f, c.N, mx, mn);
        EXPECT_NEAR(mn, c.AsMin, 1e-3);
        EXPECT_NEAR(mx, c.AsMax, 1e-3);
    }
    uint8_t cod = 9;
    EXPECT_TRUE(VerificaDimensioniPilastro(vantor::TNormativa::Eurocodici, 'M', false, false, false, Rettangolo(24, 60), cod));
    EXPECT_EQ(cod, 0);
    EXPECT_FALSE(VerificaDimensioniPilastro(vantor::TNormativa::DM2018, 'B', false, false, true, Rettangolo(24, 60), cod));
    EXPECT_EQ(cod, CodiceVerifica::DimensioniMinime);
    EXPECT_TRUE(VerificaDimensioniPilastro(vantor::TNormativa::Eurocodici, 'M', false, false, false, Rettangolo(25, 120), cod));
    EXPECT_EQ(cod, CodiceVerifica::RapportoLati); // a warning
    TFormaCLS c;
    c.Forma = 'C';
    c.Raggio = 14;
    EXPECT_FALSE(VerificaDimensioniPilastro(vantor::TNormativa::Norm1, 'B', false, true, false, c, cod));
    EXPECT_TRUE(VerificaDimensioniPilastro(vantor::TNormativa::DM2008, 'B', false, false, true, c, cod));
    EXPECT_EQ(VerificaDimensioniTrave(vantor::TNormativa::DM2018, 'B', true, Rettangolo(15, 60), cod), true);
    EXPECT_EQ(cod, 0);
    EXPECT_FALSE(VerificaDimensioniTrave(vantor::TNormativa::DM2008, 'B', true, Rettangolo(15, 60), cod));
}

// riferimenti/armature_comuni.py (EN 1992-1-1 8.4.2, 8.4.3).
TEST(ArmatureComuni, AderenzaEAncoraggi)
{
    EXPECT_NEAR(CalcolaTensioneAderenza(false, false, 25, 16), 2.69321, 1e-4);
    EXPECT_NEAR(CalcolaTensioneAderenza(false, false, 25, 36), 2.58548, 1e-4); // η2 = 0.96
    EXPECT_NEAR(CalcolaTensioneAderenza(true, false, 25, 16), 2.69321 / 1.5, 1e-4);
    EXPECT_NEAR(CalcolaTensioneAderenza(false, false, 60, 20), 4.57248, 1e-4);
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(16, 391.3f, 25), 581.165, 0.01);
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(36, 391.3f, 25), 1362.105, 0.02);
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(12, 50, 25), 480, 1e-4); // 55.7 mm < 100: 40 diameters
    EXPECT_NEAR(CalcolaLunghezzaSovrapposizione(12, 50, 25), 720, 1e-4);
    // Just above 100 mm the computed length stays; just below, 40 diameters.
    const float fbd = CalcolaTensioneAderenza(false, false, 25, 16);
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(16, 101 * 4 * fbd / 16, 25), 101, 1e-3);
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(16, 99 * 4 * fbd / 16, 25), 640, 1e-3);
}

// riferimenti/armature_comuni.py: ν = N/(Ac fcd) = 0.44118 at 100 t and
// 0.70588 at 160 t on 40 x 40, fcd = 141.67.
TEST(ArmatureComuni, SforzoNormaleNormalizzato)
{
    const float fcd = 0.85f * 250 / 1.5f;
    TDatiControllo_SfAxialNorm_Pil r;
    uint8_t cod, app;
    VerificaSforzoNormaleNormalizzato(vantor::TNormativa::Eurocodici, 'M', false, 1600, 100000, fcd, r, cod, app);
    EXPECT_EQ(app, 1);
    EXPECT_EQ(cod, 0);
    EXPECT_NEAR(r[1], 0.44118, 1e-4);
    EXPECT_NEAR(r[5], 1.47333, 1e-4);
    VerificaSforzoNormaleNormalizzato(vantor::TNormativa::DM2018, 'B', true, 1600, 160000, fcd, r, cod, app);
    EXPECT_EQ(cod, CodiceVerifica::Compressione65);
    EXPECT_NEAR(r[5], 0.92083, 1e-4);
    EXPECT_NEAR(r[0], -147333.3, 0.5);
    VerificaSforzoNormaleNormalizzato(vantor::TNormativa::DM2018, 'N', true, 1600, 160000, fcd, r, cod, app);
    EXPECT_EQ(app, 0);
    EXPECT_EQ(r[5], 1000.0f);
    VerificaSforzoNormaleNormalizzato(vantor::TNormativa::DM2008, 'A', true, 1600, -5000, fcd, r, cod, app);
    EXPECT_EQ(cod, 0);
    EXPECT_EQ(r[5], 1000.0f);
    EXPECT_EQ(DiametroMassimoBarrePilastro(3, true, 20), 30);
    EXPECT_EQ(DiametroMassimoBarrePilastro(1, true, 20), 26);
    EXPECT_EQ(DiametroMassimoBarrePilastro(1, false, 20), 20);
}

TEST(ArmatureComuni, OrdineDeiCarichiDiUnPilastro)
{
    using checkdata::TCarichiSEZIONE;
    auto c = [](float N, float M1, float M2) { return TCarichiSEZIONE{N, M1, M2, 0, 0, 0, 0, 0}; };
    checkdata::TCARICHIELEMENTO t = {
        {c(100, -300, 0), c(100.5f, 50, 0), c(90, 50, 7), c(80, 300, 0), c(5, 5, 5), c(0, 0, 0)},
        {c(10, 1, 0), c(10, 2, 0), c(10, 3, 0), c(10, 4, 0), c(6, 6, 6), c(0, 0.4f, 0)},
    };
    EXPECT_EQ(ContaCombinazioniNulleFinali(t), 1);
    OrdinaCarichiSezioniPilastro(t, 2);
    // Ascending |M1|, ties by |M2|; -300 and 300 alike (the earlier first).
    const auto& s0 = t[0];
    ASSERT_EQ(s0.size(), 6u);
    EXPECT_EQ(s0[0].Ordinale, 1);
    EXPECT_EQ(s0[1].Ordinale, 2);
    EXPECT_EQ(s0[2].M1 * s0[3].M1, -90000.0f);
    // The set-aside tail keeps its place and its position as ordinal.
    EXPECT_EQ(s0[4].N, 5.0f);
    EXPECT_EQ(s0[4].Ordinale, 4);
    EXPECT_EQ(s0[5].Ordinale, 5);
    EXPECT_EQ(t[1][0].M1, 1.0f);
    EXPECT_EQ(t[1][3].M1, 4.0f);
    checkdata::TCARICHIELEMENTO vuota;
    OrdinaCarichiSezioniPilastro(vuota, 3);
    EXPECT_TRUE(vuota.empty());
}

TEST(ArmatureComuni, MessaggiDiVerifica)
{
    EXPECT_STREQ(MessaggiVerifica(0), "Verifica OK");
    EXPECT_STREQ(MessaggiVerifica(1), "Verifica non eseguita");
    EXPECT_STREQ(MessaggiVerifica(122), "");
    EXPECT_STREQ(MessaggiVerifica(CodiceVerifica::Instabilita), "La verifica a stabilità elastica ha avuto esito negativo");
    EXPECT_STREQ(MessaggiVerifica(CodiceVerifica::ArmaturaMassima),
                 "La quantità d'armatura necessaria è superiore a quella prevista dalle prescrizioni ");
    EXPECT_STREQ(MessaggiVerifica(223), "");
}
