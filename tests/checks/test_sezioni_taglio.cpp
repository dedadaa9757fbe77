// Section measures, small helpers and the message table of the shear checks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/sections/UVerificheSlu.h"
#include "platform/vantor/Errori.h"

using namespace checks;

TEST(SezioniTaglio, ResistingDepthsByCode)
{
    // 300 x 500, c = 30, φL = 10, φw = 8: a' = 30 + 8 + 5 = 43.
    const TVettS r{300, 500, 30};
    float d = -1, dq = 0, dr = 0;
    DimensioniResistentiTaglioSezione(vantor::TNormativa::Eurocodici, r, 'R', 10, 8, d, dq, dr);
    EXPECT_FLOAT_EQ(dr, 457);
    EXPECT_FLOAT_EQ(dq, 257);
    EXPECT_EQ(d, 0);
    DimensioniResistentiTaglioSezione(vantor::TNormativa::DM2018, r, 'R', 10, 8, d, dq, dr);
    EXPECT_FLOAT_EQ(dr, 500);
    EXPECT_FLOAT_EQ(dq, 300);
    DimensioniResistentiTaglioSezione(vantor::TNormativa::DM2008, TVettS{400, 30}, 'C', 10, 8, d, dq, dr);
    EXPECT_FLOAT_EQ(d, 400);
    EXPECT_NEAR(dr, 400 * std::sqrt(2.0) / 2, 1e-3);
    DimensioniResistentiTaglioSezione(vantor::TNormativa::Eurocodici, TVettS{}, 'R', 10, 8, d, dq, dr);
    EXPECT_EQ(dr, 0);
    EXPECT_EQ(dq, 0);
}

TEST(SezioniTaglio, AreaPerimeterThicknessByShape)
{
    struct Caso {
        char forma;
        TVettS dim;
        float area, perimetro, t1, t2, h, b;
    };
    const Caso casi[] = {
        {'R', {300, 500, 30}, 150000, 1600, 300, 500, 500, 300},
        {'T', {300, 200, 200, 150, 450, 30}, 700 * 150 + 300 * 450, 2 * 1300, 300, 150, 600, 700},
        {'F', {300, 0, 0, 150, 450, 30}, 300 * 600, 2 * 900, 300, 600, 600, 300},
        {'I', {200, 100, 100, 150, 150, 120, 400, 150, 30}, 400 * 120 + 500 * 150 + 200 * 400, 2 * 1370, 200, 120,
         670, 400},
        {'+', {300, 200, 250, 400, 300, 350, 30}, 750 * 300 + 750 * 300, 2 * 1800, 300, 300, 1050, 750},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.forma);
        float a = 0, p = 0, t1 = 0, t2 = 0, h = 0, b = 0;
        AreaSezionePerForma(c.dim, c.forma, a);
        PerimetroSezionePerForma(c.dim, c.forma, p);
        SpessoriMinimiSezione(c.dim, c.forma, t1, t2);
        DimensioniIngombroSezione(c.dim, c.forma, h, b);
        EXPECT_FLOAT_EQ(a, c.area);
        EXPECT_FLOAT_EQ(p, c.perimetro);
        EXPECT_FLOAT_EQ(t1, c.t1);
        EXPECT_FLOAT_EQ(t2, c.t2);
        EXPECT_FLOAT_EQ(h, c.h);
        EXPECT_FLOAT_EQ(b, c.b);
    }
    // An unknown letter leaves the outputs alone; a short vector is refused.
    float a = 7;
    AreaSezionePerForma({1, 2, 3}, 'Z', a);
    EXPECT_EQ(a, 7);
    EXPECT_THROW(AreaSezionePerForma({300}, 'R', a), vantor::ERangeError);
}

TEST(SezioniTaglio, WorkingSectionOfInvertedTees)
{
    TSezioni s;
    s.Num = 1;
    s.Forme = {'F'};
    s.Dimensioni = {{300, 0.05f, 0.08f, 150, 450, 30}};
    char forma = ' ';
    uint8_t ruotata = 0;
    TVettSmallInt angoli{0};
    TVettS salvate, dim;
    NormalizzaSezioneElemento(1, {4}, s, forma, ruotata, angoli, salvate, dim);
    EXPECT_EQ(forma, 'R');
    EXPECT_EQ(ruotata, 1);
    EXPECT_EQ(dim, (TVettS{300, 600, 30}));
    EXPECT_EQ(angoli[0], 0);
    EXPECT_EQ(salvate.size(), 6u);

    s.Dimensioni = {{300, 0.2f, 0, 150, 450, 30}};
    angoli = {90};
    NormalizzaSezioneElemento(1, {4}, s, forma, ruotata, angoli, salvate, dim);
    EXPECT_EQ(forma, 'T');
    EXPECT_EQ(angoli[0], 270);

    // A double tee without a top flange: a turned tee on the bottom flange.
    s.Forme = {'I'};
    s.Dimensioni = {{200, 100, 100, 150, 120, 0, 400, 150, 30}};
    angoli = {0};
    NormalizzaSezioneElemento(1, {4}, s, forma, ruotata, angoli, salvate, dim);
    EXPECT_EQ(forma, 'T');
    EXPECT_EQ(ruotata, 0);
    EXPECT_EQ(dim, (TVettS{200, 120, 150, 150, 400, 30}));
    EXPECT_EQ(angoli[0], 180);

    // The angle is a 16-bit value: passing 32767 is an error, not a wrap.
    s.Forme = {'F'};
    s.Dimensioni = {{300, 100, 100, 150, 450, 30}};
    angoli = {32700};
    EXPECT_THROW(NormalizzaSezioneElemento(1, {4}, s, forma, ruotata, angoli, salvate, dim), vantor::EIntOverflow);
}

TEST(SezioniTaglio, CriticalLengthOfColumns)
{
    TSezioni s;
    s.Num = 1;
    s.Forme = {'R'};
    s.Dimensioni = {{300, 300, 30}};
    float l = 0;
    CalcolaLunghezzaZonaCritica(1, {4}, s, l, 2400);
    EXPECT_FLOAT_EQ(l, 450);
    CalcolaLunghezzaZonaCritica(1, {4}, s, l, 3600);
    EXPECT_FLOAT_EQ(l, 600);
}

TEST(SezioniTaglio, SmallHelpers)
{
    vantor::TVetPointD r;
    RuotaPoligonoSezioneF('F', {30, 0, 0, 20, 40, 3}, {{0, 0}, {30, 60}}, r);
    EXPECT_DOUBLE_EQ(r[0].X, 30);
    EXPECT_DOUBLE_EQ(r[0].Y, 60);
    EXPECT_DOUBLE_EQ(r[1].X, 0);
    RuotaPoligonoSezioneF('T', {30, 0, 0, 20, 40, 3}, {{1, 2}}, r);
    EXPECT_DOUBLE_EQ(r[0].X, 1);

    int32_t codice = -1;
    VerificaMinimoDueValori(codice, 0, 2.0f, 2.0f, 1.0f);
    EXPECT_EQ(codice, 0);
    VerificaMinimoDueValori(codice, 0, 2.0f, 1.0f, 2.5f);
    EXPECT_EQ(codice, 28);
    VerificaMinimoDueValori(codice, 0, 2.0f, NAN, 1.0f);
    EXPECT_EQ(codice, 28);

    TAzioni az{{{-10, 1, 2, -1500, 7, -8, 9, 10}, {20, 0, 0, 30, -40, 0, 0, 0}}};
    TMatS N, V1, V2;
    EstraiAzioniAssolute(1, {2}, az, N, V1, V2);
    EXPECT_EQ(N[0], (TVettS{10, 20}));
    EXPECT_EQ(V1[0], (TVettS{1500, 30}));
    EXPECT_EQ(V2[0], (TVettS{7, 40}));

    ValoriAssolutiSollecitazioni(0, 1, 1, 1, 1, 1, 1, 1, az);
    EXPECT_EQ(az[0][0][0], -10);
    EXPECT_EQ(az[0][0][3], 1500);
    EXPECT_EQ(az[0][0][5], 8);

    TVettS asc;
    DividiLunghezzaInParti(4, asc, 4000);
    EXPECT_EQ(asc, (TVettS{0, 1000, 2000, 3000, 4000}));
    EXPECT_THROW(DividiLunghezzaInParti(0, asc, 4000), vantor::ERangeError);
}

TEST(SezioniTaglio, MinimumStirrupDiameterTable)
{
    struct Caso {
        char classe;
        float corrente, dL, fyL, fyW, atteso;
    };
    const Caso casi[] = {
        {'A', 6, 20, 391, 391, 8},    // 0.4·20 = 8, not above 8.0001
        {'A', 6, 26, 391, 391, 12},   // 10.4 -> 12
        {'A', 12, 26, 391, 391, 12},  // already enough
        {'B', 5, 26, 391, 391, 6},
        {'A', 10, 61.25f, 391, 391, 22}, // 24.5 -> top of the ladder
        {'A', 6, 16, 391, 391, 8},    // 6.4: between 6 and 8 takes 8
        {'L', 5, 26, 391, 391, 5},
    };
    for (const auto& c : casi) {
        float d = c.corrente;
        DiametroMinimoStaffe(c.classe, d, c.dL, c.fyL, c.fyW);
        EXPECT_FLOAT_EQ(d, c.atteso) << c.classe << " " << c.dL;
    }
}

TEST(MessaggiVerificaCA, TableEntries)
{
    EXPECT_STREQ(MessaggioVerificaCA(0), "Verifica OK");
    EXPECT_STREQ(MessaggioVerificaCA(52), "La verifica a taglio ha avuto esito negativo");
    EXPECT_STREQ(MessaggioVerificaCA(161), "La verifica a torsione non è soddisfatta!");
    EXPECT_STREQ(MessaggioVerificaCA(221), "Verifica di duttilità non superata");
    const std::string m22 = MessaggioVerificaCA(22);
    const auto a_capo = m22.find('\n');
    ASSERT_NE(a_capo, std::string::npos);
    EXPECT_EQ(m22.substr(a_capo + 1, 7), "Occorre");
    EXPECT_STREQ(MessaggioVerificaCA(122), "");
    EXPECT_STREQ(MessaggioVerificaCA(-1), "");
    EXPECT_STREQ(MessaggioVerificaCA(223), "");
    EXPECT_EQ(CodiceEsitoTaglio(2), 22);
    EXPECT_STREQ(MessaggioVerificaCA(119), MessaggioVerificaCA(97));
}
