// Section data of a member for the section checks and the deflection check
// stored in a concrete span.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/UDatiSezioniAsta.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

using namespace checkdata;

namespace datsez_prova {
int Tipo(nubrel::TInputMovra& m, char forma, uint8_t materiale = 0, float angolo = 0)
{
    vantor2::TSezione s;
    s.Forma = static_cast<uint8_t>(forma);
    s.Nome = std::string("Prova ") + forma;
    s.NumMateriale = 1;
    s.TipoMateriale = materiale;
    s.Angolo = angolo;
    s.D[1] = 30, s.D[2] = 50, s.D[6] = 50;
    return m.AggiungiTipologia(s);
}
} // namespace datsez_prova

TEST(DatiSezioniAsta, FormeDimensioniEAltezze)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    struct Caso {
        char forma;
        std::vector<float> dim;
        float altezza;
        char16_t memo;
    };
    // Dimensions in mm (D x 10), cover 3 cm -> 30 mm last.
    const Caso casi[] = {
        {'R', {300, 500, 30}, 500, u'R'},
        {'T', {300, 20, 30, 500, 70, 30}, 570, u'T'},
        {'I', {300, 20, 30, 40, 50, 500, 70, 80, 30}, 650, u'I'},
        {'+', {300, 20, 30, 500, 70, 80, 30}, 650, u'+'},
        {'C', {600, 30}, 600, u'C'},
        {'F', {300, 30, 20, 500, 70, 30}, 570, u'F'},
    };
    for (const auto& c : casi) {
        vantor2::TSezione sez;
        sez.Forma = static_cast<uint8_t>(c.forma);
        for (int i = 1; i <= 8; ++i)
            sez.D[i] = static_cast<float>(i);
        sez.D[1] = 30, sez.D[6] = 50;
        char16_t f = 0;
        std::vector<float> dim;
        float h = 0, ang = 15;
        EXPECT_TRUE(FormaEDimensioniSezione(sez, 3, f, dim, h, ang));
        EXPECT_EQ(f, c.memo) << c.forma;
        EXPECT_EQ(dim, c.dim) << c.forma;
        EXPECT_FLOAT_EQ(h, c.altezza) << c.forma;
        EXPECT_EQ(ang, c.forma == 'F' ? 0.0f : 15.0f) << c.forma; // foundation beams never turned
    }
    {
        vantor2::TSezione z;
        z.Forma = 'Z';
        z.SottoTipoZ = 0;
        z.E[1] = 12, z.E[6] = 24;
        char16_t f = 0;
        std::vector<float> dim;
        float h = 0, ang = 0;
        EXPECT_TRUE(FormaEDimensioniSezione(z, 2, f, dim, h, ang));
        EXPECT_EQ(f, u'R');
        EXPECT_EQ(dim, (std::vector<float>{120, 240, 20}));
        z.Forma = 'Q';
        dim = {1};
        EXPECT_FALSE(FormaEDimensioniSezione(z, 2, f, dim, h, ang));
        EXPECT_EQ(dim, (std::vector<float>{1}));
    }
    {
        const int t = datsez_prova::Tipo(*m, 'R', 0, 15);
        TSezioniAsta s;
        std::vector<float> ang;
        vantor2::TSezione sez;
        char16_t forma = 0;
        float h = 0;
        CalcolaDatiSezioniAsta(*m, true, 2, t, 3, forma, sez, s, ang, h, false);
        EXPECT_EQ(s.Num, 2);
        EXPECT_EQ(forma, u'R');
        EXPECT_EQ(s.Forme[1], u'R');
        EXPECT_EQ(s.Dimensioni[0], (std::vector<float>{300, 500, 30}));
        EXPECT_EQ(s.Materiali[0], u'C');
        EXPECT_FLOAT_EQ(h, 500);
        EXPECT_EQ(ang[1], 15.0f);
    }
    // Only the last section; steel letter; angles suppressed; whole degrees.
    const int t = datsez_prova::Tipo(*m, 'R', 2, 29.6f);
    TSezioniAsta s;
    std::vector<float> ang;
    vantor2::TSezione sez;
    char16_t forma = 0;
    float h = 0;
    CalcolaDatiSezioniAsta(*m, false, 3, t, 3, forma, sez, s, ang, h, true);
    EXPECT_TRUE(s.Dimensioni[0].empty());
    EXPECT_EQ(s.Forme[0], 0);
    EXPECT_EQ(s.Materiali[2], u'A');
    EXPECT_EQ(ang[2], 0.0f);
    std::vector<int16_t> interi;
    CalcolaDatiSezioniAstaInteri(*m, true, 1, t, 3, forma, sez, s, interi, h, false);
    EXPECT_EQ(interi[0], 30);
    EXPECT_THROW(CalcolaDatiSezioniAsta(*m, true, 0, t, 3, forma, sez, s, ang, h, false), std::exception);
}

TEST(DatiSezioniAsta, VerificaDeformabilitaCampata)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    auto c = std::make_unique<TCampata>();
    c->Tipologia = static_cast<uint8_t>(datsez_prova::Tipo(*m, 'R'));
    c->Cop = 3;
    using R = TCampataSLErfq;
    const auto sle = c->Mat_CA.SleB();
    int chiamate = 0;
    const TVerificaFrecciaCampata verifica = [&](const TSezioniAsta& s, const std::array<bool, 3>&) {
        ++chiamate;
        EXPECT_EQ(s.Num, 4);
        EXPECT_EQ(s.Forme[3], u'R');
        std::array<TEsitoFreccia, 3> e{};
        e[0] = {-1.5f, 0.2f, 1.8f, 1};
        e[2] = {-2.5f, 0.1f, 0.9f, 3};
        return e;
    };
    // Switched off: safety factor 1 and outcome 0 everywhere, no check run.
    sle.Comb(1).Set<float>(R::Defo + 9, 7.0f);
    PreparaSezioniVerificaCampata(*m, *c, {true, true, true}, 4, verifica);
    EXPECT_EQ(chiamate, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(sle.Comb(i).Bool(R::Defo_Eseguita));
        EXPECT_EQ(sle.Comb(i).Get<float>(R::Defo + 9), 1.0f);
    }
    c->Mat_CA.V().SetBool(TCampata_Mat_CA::EseguireVerDeform, true);
    sle.Comb(1).Set<float>(R::Defo + 9, 7.0f);
    PreparaSezioniVerificaCampata(*m, *c, {true, false, true}, 4, verifica);
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(c->Forma, u'R');
    EXPECT_TRUE(sle.Comb(0).Bool(R::Defo_Eseguita));
    EXPECT_EQ(sle.Comb(0).Get<float>(R::Defo + 1), -1.5f);
    EXPECT_EQ(sle.Comb(0).Get<float>(R::Defo + 5), 0.2f);
    EXPECT_EQ(sle.Comb(2).B(R::Defo), 3);
    EXPECT_FALSE(sle.Comb(1).Bool(R::Defo_Eseguita));
    EXPECT_EQ(sle.Comb(1).Get<float>(R::Defo + 9), 7.0f); // a combination not asked keeps its values
    PreparaSezioniVerificaCampata(*m, *c, {false, false, false}, 4, verifica);
    EXPECT_EQ(chiamate, 1);
}
