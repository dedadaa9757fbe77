// The colour scale of the check-results viewer: the colour of a value at the
// scale's edges and inside, automatic and with typed limits, for safety
// ratios (the failing ones always red, the passing ones never), for
// "Range colore 0~1" (failing values graded, passing ones in the last
// colour) and for a quantity (typed limits clamp: below the minimum the
// first colour, above the maximum the last); and the pounding lines of the
// text beside the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/view/UVisualizzatoreVerifiche.h"

using namespace checks;

namespace {

struct TCasoColoreScala {
    const char* nome;
    TVisVerifiche v;
    std::vector<float> valori;       // the elements' values (all of them shape the scale)
    bool range01, manuale;
    float minM, maxM;
    // Probes: a value among `valori` and the colour it must take.
    std::vector<std::pair<float, vantor::TColor>> attesi;
};

const vantor::TColor RossoScala = RgbVisVer(255, 15, 15);

} // namespace

TEST(ScalaColoriVisVer, ColoreAiBordiEDentroLaScala)
{
    const TCasoColoreScala casi[] = {
        // Automatic ratios: the first class ends at 1; 1.2 and 3 are the
        // next distinct values, 3 the top one.
        {"rapporti",
         Vis_SLU_Pre_Fle_Coef_Sic,
         {0.0f, 0.5f, 0.999f, 1.0f, 1.2f, 3.0f, 100000.0f},
         false, false, 0, 0,
         {{0.0f, RossoScala},
          {0.5f, RossoScala},
          {0.999f, RossoScala},
          {1.0f, RgbVisVer(0, 147, 0)},
          {1.2f, RgbVisVer(51, 255, 102)},
          {3.0f, RgbVisVer(232, 232, 0)},
          {100000.0f, RgbVisVer(255, 125, 255)}}},
        // "Range colore 0~1": classes of 0.1 below 1, every passing value in
        // the last colour (220,220,164).
        {"rapporti 0~1",
         Vis_SLU_Taglio_Coef_Sic,
         {0.0f, 0.1f, 0.5f, 0.98f, 1.0f, 5.0f},
         true, false, 0, 0,
         {{0.0f, RossoScala},
          {0.1f, RgbVisVer(255, 117, 117)},
          {0.5f, RgbVisVer(0, 221, 221)},
          {0.98f, RgbVisVer(255, 255, 81)},
          {1.0f, RgbVisVer(220, 220, 164)},
          {5.0f, RgbVisVer(220, 220, 164)}}},
        // Typed 0.5 .. 3: ten classes from the pass limit 1 to 3 (0.2 each);
        // 0.8 fails and stays red, 0.1 below the range too; 5 above the
        // range takes the last colour.
        {"rapporti con estremi scritti",
         Vis_SLU_Pre_Fle_Coef_Sic,
         {0.1f, 0.8f, 1.0f, 2.0f, 5.0f},
         false, true, 0.5f, 3.0f,
         {{0.1f, RossoScala},
          {0.8f, RossoScala},
          {1.0f, RgbVisVer(0, 147, 0)},
          {2.0f, RgbVisVer(91, 255, 255)},
          {5.0f, RgbVisVer(255, 125, 255)}}},
        // Typed 1.5 .. 3, above the pass limit: a passing value below the
        // range keeps the first passing colour, never red.
        {"rapporti sopra il limite",
         Vis_SLU_Pre_Fle_Coef_Sic,
         {0.9f, 1.2f, 1.5f, 3.0f},
         false, true, 1.5f, 3.0f,
         {{0.9f, RossoScala},
          {1.2f, RgbVisVer(0, 147, 0)},
          {1.5f, RgbVisVer(51, 255, 102)},
          {3.0f, RgbVisVer(255, 125, 255)}}},
        // Typed "Min" 3 and "Max" 1: the scale runs from 0 to 1.
        {"estremi rovesciati",
         Vis_SLU_Pre_Fle_Coef_Sic,
         {0.5f, 1.5f},
         false, true, 3.0f, 1.0f,
         {{0.5f, RossoScala}, {1.5f, RgbVisVer(255, 125, 255)}}},
        // A quantity with typed limits 2 .. 9: below the minimum the first
        // colour, above the maximum the last (increasing set), inside by
        // eleven equal classes of 7/11.
        {"area con estremi scritti",
         Vis_Area_Ferri,
         {1.0f, 2.0f, 5.0f, 9.0f, 20.0f},
         false, true, 2.0f, 9.0f,
         {{1.0f, RgbVisVer(220, 220, 164)},
          {2.0f, RgbVisVer(220, 220, 164)},
          {5.0f, RgbVisVer(80, 183, 0)},
          {9.0f, RgbVisVer(255, 15, 15)},
          {20.0f, RgbVisVer(255, 15, 15)}}},
    };
    for (const auto& c : casi) {
        TDatiVer dati;
        auto& d = dati[IndiceFamiglia(TVisVerSelElem::SelElem_Travi)];
        d.assign(c.valori.size() + 1, {});
        for (std::size_t k = 0; k < c.valori.size(); ++k)
            d[k + 1] = {c.valori[k], true};
        TOpzioniScalaVisVer o;
        o.Spuntate.fill(true);
        o.Range01 = c.range01;
        o.Manuale = c.manuale;
        o.MinManuale = c.minM;
        o.MaxManuale = c.maxM;
        const TScalaColoriVisVer sc = AggiornaScalaColori(c.v, dati, o, TStatoVisVerifiche{});
        for (const auto& [x, colore] : c.attesi) {
            std::size_t k = 0;
            while (k < c.valori.size() && c.valori[k] != x)
                ++k;
            ASSERT_LT(k, c.valori.size()) << c.nome;
            EXPECT_EQ(ColoreElementoVisVer(TVisVerSelElem::SelElem_Travi, static_cast<int32_t>(k + 1), c.v, dati, sc, o),
                      colore)
                << c.nome << ", valore " << x;
        }
        // The legend's bands carry the same colours in the same order.
        const TLegendaVisVer l = LegendaVisVer(c.v, 0, sc);
        ASSERT_EQ(l.Bande.size(), c.manuale ? 12u : 11u) << c.nome;
        for (std::size_t b = 0; b < 11; ++b)
            EXPECT_EQ(l.Bande[b + (c.manuale ? 1 : 0)].Colore, sc.PassiColore[b]) << c.nome;
    }
}

// The limits shown in "Min" and "Max": typed limits as typed (the minimum
// 0 when above the maximum), nothing collected gives 0 and 0 even with
// typed limits, an outcome always 0 and 0.
TEST(ScalaColoriVisVer, EstremiDellIntervallo)
{
    TDatiVer dati;
    auto& d = dati[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)];
    d = {{}, {4.0f, true}, {7.0f, true}};
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    o.Manuale = true;
    o.MinManuale = 8, o.MaxManuale = 6;
    auto sc = AggiornaScalaColori(Vis_Area_Ferri, dati, o, TStatoVisVerifiche{});
    EXPECT_FLOAT_EQ(sc.Min, 0.0f);
    EXPECT_FLOAT_EQ(sc.Max, 6.0f);
    o.MinManuale = 1, o.MaxManuale = 5;
    sc = AggiornaScalaColori(Vis_Area_Ferri, dati, o, TStatoVisVerifiche{});
    EXPECT_FLOAT_EQ(sc.Min, 1.0f);
    EXPECT_FLOAT_EQ(sc.Max, 5.0f);
    // 7 lies above the typed maximum: the last colour.
    EXPECT_EQ(ColoreElementoVisVer(TVisVerSelElem::SelElem_Pilastri, 2, Vis_Area_Ferri, dati, sc, o),
              RgbVisVer(255, 15, 15));
    o.Spuntate.fill(false);
    sc = AggiornaScalaColori(Vis_Area_Ferri, dati, o, TStatoVisVerifiche{});
    EXPECT_FLOAT_EQ(sc.Min, 0.0f);
    EXPECT_FLOAT_EQ(sc.Max, 0.0f);
    o.Spuntate.fill(true);
    o.Manuale = false;
    sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    EXPECT_FLOAT_EQ(sc.Min, 0.0f);
    EXPECT_FLOAT_EQ(sc.Max, 0.0f);
}

// Under a pounding result the text beside the mouse adds the side's own
// displacement and the adjacent building's; other results do not.
TEST(ScalaColoriVisVer, TestoMartellamento)
{
    TDatiVer dati;
    dati[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)] = {{}, {1.25f, true}};
    TMartellamentoVisVer m{};
    m[1] = {0.5f, 2.125f};   // X-
    const int32_t id = IdElementoVisVer(TVisVerSelElem::SelElem_Pilastri, 1);
    EXPECT_EQ(TestiElementoVisVer(id, Vis_MartXm, dati, &m),
              (std::vector<std::string>{"Pilastro 1", "Val   1.2500", "SSt   0.5000", "SEd Es   2.1250"}));
    EXPECT_EQ(TestiElementoVisVer(id, Vis_SLDx, dati, &m), (std::vector<std::string>{"Pilastro 1", "Val   1.2500"}));
    // No value: the name alone.
    EXPECT_EQ(TestiElementoVisVer(IdElementoVisVer(TVisVerSelElem::SelElem_Pilastri, 2), Vis_MartXm, dati, &m),
              (std::vector<std::string>{"Pilastro 2"}));
}
