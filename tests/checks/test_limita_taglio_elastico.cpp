// The capacity-design shear capped by the elastic analysis' shear (q = 1,
// NTC 2018 §7.4.4.1.1, §7.4.4.2.1): the end rows of the shear tables, the
// end shears of an elastic envelope, the cap of each zone, and the site's
// elastic curve. Hand figures: riferimenti/limita_taglio_elastico.py and
// the comments below.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "checks/existing/ULimitaTaglioElastico.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

// Rows N, M1, M2, V1, V2, T, V1', V2'.
std::vector<double> Riga(double V1, double V2, double V1b, double V2b)
{
    return {-1000, 5e5, -2e5, V1, V2, 300, V1b, V2b};
}

} // namespace

TEST(LimitaTaglioElastico, EstremiDelleTabelleAlTaglioElasticoColSegno)
{
    // Two elements of two and three sections.
    checkdata::TTabSollSezioni progetto = {
        {Riga(-30000, 5000, -30000, 5000), Riga(-40000, 9000, -40000, 9000)},
        {Riga(50000, 1000, 50000, 1000), Riga(60000, 2000, 60000, 2000), Riga(7000, -3000, 7000, -3000)}};
    checkdata::TTabSollSezioni elastico = {
        {Riga(20000, 8000, -25000, -1000), Riga(1, 1, 1, 1)},
        {Riga(1, 1, 1, 1), Riga(1, 1, 1, 1), Riga(-9000, 2500, 9000, 2500)}};
    LimitaTaglioEstremiElastico(elastico, progetto);
    // First section: each shear its own sign times the smaller magnitude.
    EXPECT_EQ(progetto[0][0], Riga(-20000, 5000, -25000, 1000));
    // Last section: 7000 under 9000 stays; -3000 becomes -2500.
    EXPECT_EQ(progetto[1][2], Riga(7000, -2500, 7000, -2500));
    // Inner sections are not limited.
    EXPECT_EQ(progetto[0][1], Riga(-40000, 9000, -40000, 9000));
    EXPECT_EQ(progetto[1][1], Riga(60000, 2000, 60000, 2000));
}

TEST(LimitaTaglioElastico, TabellaElasticaDiversaRifiutata)
{
    checkdata::TTabSollSezioni progetto = {{Riga(1, 1, 1, 1), Riga(2, 2, 2, 2)}};
    const checkdata::TTabSollSezioni corta = {{Riga(1, 1, 1, 1)}};
    const auto prima = progetto;
    EXPECT_THROW(LimitaTaglioEstremiElastico(corta, progetto), vantor::EMovra);
    EXPECT_THROW(LimitaTaglioEstremiElastico({}, progetto), vantor::EMovra);
    EXPECT_EQ(progetto, prima);
}

TEST(LimitaTaglioElastico, TaglioDellInviluppoElasticoDellaSezione)
{
    auto e = std::make_unique<checkdata::TInviluppoDiagAsta>();
    e->Min.Valori[0][checkdata::PosVa] = -12000, e->Max.Valori[0][checkdata::PosVa] = 9000;
    e->Min.Valori[0][checkdata::PosVb] = 3000, e->Max.Valori[0][checkdata::PosVb] = 4000;
    EXPECT_FLOAT_EQ(TaglioElasticoSezione(*e), 12000.0f);
    EXPECT_FLOAT_EQ(TaglioElasticoSezione(*e, true), 4000.0f);
}

TEST(LimitaTaglioElastico, DomandaDiUnTrattoETaglioLimiteDiOgniZona)
{
    // max(|envelope|, min(|capacity|, elastic)); no elastic value: the capacity.
    const struct {
        float env, cap, el, atteso;
    } casi[] = {{22000, 35132.12f, 28000, 28000},
                {22000, 35132.12f, 40000, 35132.12f},
                {22000, 35132.12f, 15000, 22000},
                {-22000, -35132.12f, -1, 35132.12f},
                {0, 0, 5000, 0}};
    for (const auto& c : casi)
        EXPECT_FLOAT_EQ(TaglioGerarchiaLimitato(c.env, c.cap, c.el), c.atteso) << c.el;
    const std::array<float, 2> estremi = {28000, 30000};
    EXPECT_FLOAT_EQ(LimiteElasticoZona(estremi, 0, 3), 28000);
    EXPECT_FLOAT_EQ(LimiteElasticoZona(estremi, 1, 3), 30000);
    EXPECT_FLOAT_EQ(LimiteElasticoZona(estremi, 2, 3), 30000);
    EXPECT_FLOAT_EQ(LimiteElasticoZona(estremi, 0, 1), 30000);
    EXPECT_FLOAT_EQ(LimiteElasticoZona({-1, 30000}, 2, 3), -1);
}

TEST(LimitaTaglioElastico, CurvaElasticaDelSito)
{
    // Soil A, flat site, 5% damping (η = 1), ag = 0.2 g, F0 = 2.5, TC* = 0.3 s
    // (NTC 2018 §3.2.3.2.1): TC = 0.3, TB = 0.1, TD = 4 ag/g + 1.6 = 2.4 s;
    // Se(0) = 0.2·981 = 196.2, plateau 0.2·981·2.5 = 490.5, Se(1) = 490.5·0.3
    // = 147.15, Se(3) = 490.5·0.3·2.4/9 = 39.24 cm/s²; the behaviour factor
    // takes no part.
    auto m = std::make_unique<nubrel::TInputMovra>();
    auto& s = m->DatiGenModello.StrutturaDatiGenerali.Sito;
    for (int sl = 1; sl <= 4; ++sl)
        s.Pericolosita[sl] = {0.2f, 2.5f, 0.3f};
    s.CategoriaSuolo = 1;
    s.CategoriaTopografica = 1;
    s.St = 0;
    s.Smorzamento = 5;
    s.qX = s.qY = 3.9f;
    const corlin::TSpettro c = CurvaElasticaSLV(*m);
    ASSERT_EQ(c.Periodi.size(), 401u);
    const struct {
        std::size_t i;
        double Se;
    } attesi[] = {{0, 196.2}, {20, 490.5}, {100, 147.15}, {300, 39.24}};
    for (const auto& a : attesi) {
        EXPECT_NEAR(c.Periodi[a.i], 0.01 * a.i, 1e-12);
        EXPECT_NEAR(c.Accelerazioni[a.i], a.Se, 1e-3 * a.Se) << a.i;
    }
}
