// The colour of a value at the bounds of every colour scale of the
// check-results viewer (safety ratio, capacity-design ratio with its limit,
// "Range colore 0~1", ductile/brittle, PGA multiplier, a quantity with typed
// limits): exactly on a class limit, just below, just above, the 100000 of a
// ratio whose demand is zero, a value that is not a number; "Solo massimo e
// minimo"; and a record without a value never in the colour of a pass.
// Expected classes: tests/checks/riferimenti/colori_esito.py.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks/view/UVisualizzatoreVerifiche.h"

using namespace checks;

namespace {

struct TSondaColore {
    float valore;
    int classe;   // -1: no class, the colour of an element without a value
};
struct TCasoColori {
    const char* nome;
    TVisVerifiche v;
    TPassiColoreVisVer passi;
    std::vector<float> valori;   // every element's value (all of them shape the scale)
    bool range01 = false, manuale = false;
    float minM = 0, maxM = 0;
    float limiteGerarchia = 1;
    std::vector<TSondaColore> sonde;
    float sogliaQ = 0;   // behaviour-factor threshold of the assessment
};

// The class whose colour the element of value `x` takes, -1 for the colour
// of an element without a value.
int ClasseColore(const TScalaColoriVisVer& sc, vantor::TColor c)
{
    if (c == ColoreDisattivatoVisVer)
        return -1;
    for (int k = 10; k >= 0; --k)
        if (sc.PassiColore[static_cast<std::size_t>(k)] == c)
            return k;
    return -2;
}

} // namespace

TEST(ColoriEsitoVisVer, ClasseAiLimitiDiOgniScala)
{
    const float nan = std::nanf("");
    const TCasoColori casi[] = {
        {"rapporti",
         Vis_SLU_Pre_Fle_Coef_Sic,
         TPassiColoreVisVer::CoefSic,
         {0.999f, 1.0f, 1.001f, 2.0f, 100000.0f, nan},
         false, false, 0, 0, 1,
         {{0.999f, 0}, {1.0f, 1}, {1.001f, 2}, {2.0f, 3}, {100000.0f, 10}, {nan, -1}}},
        {"gerarchia",
         Vis_GR_Dir_X,
         TPassiColoreVisVer::CoefSic,
         {1.0999f, 1.1f, 1.1001f, 3.0f},
         false, false, 0, 0, 1.1f,
         {{1.0999f, 0}, {1.1f, 1}, {1.1001f, 2}, {3.0f, 10}}},
        {"range 0~1",
         Vis_SLU_Taglio_Coef_Sic,
         TPassiColoreVisVer::Decrescenti,
         {0.0999f, 0.95f, 0.9999f, 1.0f, 100000.0f},
         true, false, 0, 0, 1,
         {{0.0999f, 0}, {0.95f, 9}, {0.9999f, 9}, {1.0f, 10}, {100000.0f, 10}}},
        // A building whose elements are all ductile: ductile is the first
        // step ("Duttili" in the legend), never the brittle one.
        {"solo duttili", Vis_Pga_Fragili_Duttili, TPassiColoreVisVer::FragiliDuttili, {0.0f, 0.0f}, false, false, 0, 0, 1,
         {{0.0f, 0}}},
        {"fragili e duttili",
         Vis_Pga_Fragili_Duttili,
         TPassiColoreVisVer::FragiliDuttili,
         {0.0f, 1.0f},
         false, false, 0, 0, 1,
         {{0.0f, 0}, {1.0f, 10}}},
        {"moltiplicatore PGA",
         Vis_SLV_pgaLamda,
         TPassiColoreVisVer::Decrescenti,
         {0.8f, 1.0f, 1.2f},
         false, false, 0, 0, 1,
         {{0.8f, 0}, {1.0f, 1}, {1.2f, 10}}},
        {"area con estremi scritti",
         Vis_Area_Ferri,
         TPassiColoreVisVer::Crescenti,
         {1.9f, 2.0f, 2.6f, 2.7f, 9.0f, 9.1f},
         false, true, 2.0f, 9.0f, 1,
         {{1.9f, 0}, {2.0f, 0}, {2.6f, 0}, {2.7f, 1}, {9.0f, 10}, {9.1f, 10}}},
        // "Range colore 0~1" with typed limits 0 .. 2: the failing ratios
        // graded in tenths up to 1, the passing ones in the last class
        // (0.95 and 1.05 shared a class before).
        {"range 0~1 con estremi scritti",
         Vis_SLU_Taglio_Coef_Sic,
         TPassiColoreVisVer::Decrescenti,
         {0.05f, 0.45f, 0.95f, 0.9999f, 1.0f, 1.05f, 3.0f},
         true, true, 0.0f, 2.0f, 1,
         {{0.05f, 0}, {0.45f, 4}, {0.95f, 9}, {0.9999f, 9}, {1.0f, 10}, {1.05f, 10}, {3.0f, 10}}},
        // Typed 0.5 .. 0.8: tenths of 0.03 from 0.5, the rest below 1 in
        // the ninth class.
        {"range 0~1 sotto il limite",
         Vis_SLU_Taglio_Coef_Sic,
         TPassiColoreVisVer::Decrescenti,
         {0.4f, 0.55f, 0.85f, 0.99f, 1.0f},
         true, true, 0.5f, 0.8f, 1,
         {{0.4f, 0}, {0.55f, 1}, {0.85f, 9}, {0.99f, 9}, {1.0f, 10}}},
        // Capacity-design ratios with "Range colore 0~1" ticked (it grades
        // only the safety ratios) and sixteen distinct values: the first
        // class still ends at the limit 1.1 (1.1 was red before).
        {"gerarchia molti valori",
         Vis_GR_Dir_X,
         TPassiColoreVisVer::CoefSic,
         {0.5f, 1.0f, 1.1f, 1.15f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f, 2.2f, 2.3f, 2.4f},
         true, false, 0, 0, 1.1f,
         {{1.0f, 0}, {1.1f, 1}, {1.15f, 1}, {1.4f, 3}, {2.4f, 10}}},
        // Behaviour factors with threshold 1.5, typed limits 1 .. 3 and
        // "Range colore 0~1" ticked: the first class still ends at 1.51,
        // the passing ones spread from there to 3 (1.5 and 1.51 shared a
        // class before).
        {"fattore di struttura con estremi scritti",
         Vis_Pga_Q,
         TPassiColoreVisVer::Decrescenti,
         {1.5f, 1.5099f, 1.51f, 2.0f, 3.0f},
         true, true, 1.0f, 3.0f, 1,
         {{1.5f, 0}, {1.5099f, 0}, {1.51f, 1}, {2.0f, 4}, {3.0f, 10}},
         1.5f},
    };
    for (const auto& c : casi) {
        TDatiVer dati;
        auto& d = dati[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)];
        d.assign(c.valori.size() + 1, {});
        for (std::size_t k = 0; k < c.valori.size(); ++k)
            d[k + 1] = {c.valori[k], true};
        TOpzioniScalaVisVer o;
        o.Spuntate.fill(true);
        o.Range01 = c.range01;
        o.Manuale = c.manuale;
        o.MinManuale = c.minM;
        o.MaxManuale = c.maxM;
        TStatoVisVerifiche s;
        s.LimiteGerarchia = c.limiteGerarchia;
        s.SogliaQ = c.sogliaQ;
        const TScalaColoriVisVer sc = AggiornaScalaColori(c.v, dati, o, s);
        EXPECT_EQ(sc.PassiColore, PassiColoreVisVer(c.passi)) << c.nome;
        for (const auto& p : c.sonde) {
            std::size_t k = 0;
            while (k < c.valori.size() &&
                   !(c.valori[k] == p.valore || (std::isnan(p.valore) && std::isnan(c.valori[k]))))
                ++k;
            ASSERT_LT(k, c.valori.size()) << c.nome;
            const auto col = ColoreElementoVisVer(TVisVerSelElem::SelElem_Pilastri, static_cast<int32_t>(k + 1), c.v,
                                                  dati, sc, o);
            EXPECT_EQ(ClasseColore(sc, col), p.classe) << c.nome << ", valore " << p.valore;
        }
        // Every value shown lies on the scale: the legend's limits stay
        // within the range the edits show.
        for (const float x : sc.RangColori)
            EXPECT_LE(x, std::max(sc.Max, 1.0f) + 1e-6f) << c.nome;
    }
}

// The top band of a ratio's legend is the "Max" shown (100), not the 100000
// that a zero demand stores.
TEST(ColoriEsitoVisVer, LegendaDeiRapportiFinoAlMassimoMostrato)
{
    TDatiVer dati;
    dati[IndiceFamiglia(TVisVerSelElem::SelElem_Travi)] = {{}, {0.5f, true}, {2.0f, true}, {100000.0f, true}};
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    const auto sc = AggiornaScalaColori(Vis_SLU_Pre_Fle_Coef_Sic, dati, o, TStatoVisVerifiche{});
    EXPECT_FLOAT_EQ(sc.Max, 100.0f);
    const auto l = LegendaVisVer(Vis_SLU_Pre_Fle_Coef_Sic, 0, sc);
    ASSERT_EQ(l.Bande.size(), 11u);
    EXPECT_EQ(l.Bande.back().Testo, "100.00");
}

// "Solo massimo e minimo": only the elements holding an extreme keep their
// colour; the others take the colour of an element without a value.
TEST(ColoriEsitoVisVer, SoloMassimoEMinimo)
{
    TDatiVer dati;
    auto& d = dati[IndiceFamiglia(TVisVerSelElem::SelElem_Travi)];
    d = {{}, {2.0f, true}, {5.0f, true}, {5.0f, true}, {9.0f, true}};
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    o.SoloMaxMin = true;
    const auto sc = AggiornaScalaColori(Vis_Area_Ferri, dati, o, TStatoVisVerifiche{});
    EXPECT_FLOAT_EQ(sc.Min, 2.0f);
    EXPECT_FLOAT_EQ(sc.Max, 9.0f);
    const bool tenuti[] = {true, false, false, true};
    for (int i = 1; i <= 4; ++i) {
        const auto c = ColoreElementoVisVer(TVisVerSelElem::SelElem_Travi, i, Vis_Area_Ferri, dati, sc, o);
        EXPECT_EQ(c != ColoreDisattivatoVisVer, tenuti[i - 1]) << i;
    }
}

// An outcome without a record, never checked, or not a number is drawn as
// not checked: never in the colour of a pass (nor of a failure).
TEST(ColoriEsitoVisVer, SenzaRecordMaiColoreDiSuperamento)
{
    TDatiVer dati;
    dati[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)] = {{}, {1.0f, true}, {0.0f, true}, {1.0f, false},
                                                              {std::nanf(""), true}};
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    const vantor::TColor attesi[] = {ColoreEsitoOk, ColoreEsitoKo, ColoreNonVerificato, ColoreNonVerificato,
                                     ColoreNonVerificato};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(ColoreElementoVisVer(TVisVerSelElem::SelElem_Pilastri, i, Vis_Esito_Verifiche, dati, sc, o),
                  attesi[i - 1])
            << i;
    // The text beside the mouse says the same: the failed one "Verifiche
    // KO", the ones without a value (and one past the records) their name
    // alone, never "Verifiche OK".
    const std::vector<std::vector<std::string>> testi = {{"Pilastro 1", "Verifiche OK"},
                                                         {"Pilastro 2", "Verifiche KO"},
                                                         {"Pilastro 3"},
                                                         {"Pilastro 4"},
                                                         {"Pilastro 5"}};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(TestiElementoVisVer(IdElementoVisVer(TVisVerSelElem::SelElem_Pilastri, i), Vis_Esito_Verifiche, dati),
                  testi[static_cast<std::size_t>(i - 1)])
            << i;
    // A quantity that is not a number: no "Val" line either.
    EXPECT_EQ(TestiElementoVisVer(IdElementoVisVer(TVisVerSelElem::SelElem_Pilastri, 4), Vis_SLU_Pre_Fle_Coef_Sic, dati),
              (std::vector<std::string>{"Pilastro 4"}));
}

// The legend draws only the bands a value can take, each with the number
// from which the values take its colour: ratios 0.5, 1.2 and 3 give four
// bands (0, 1, 1.2, 3), and each element's colour is the band whose number
// it reaches and whose next number it does not.
TEST(ColoriEsitoVisVer, LegendaSoloBandeConValori)
{
    struct C {
        const char* nome;
        TVisVerifiche v;
        std::vector<float> valori;
        bool manuale;
        float minM, maxM;
        std::vector<std::string> numeri;   // the bands drawn, top to bottom
    };
    const C casi[] = {
        {"rapporti", Vis_SLU_Pre_Fle_Coef_Sic, {0.5f, 1.2f, 3.0f}, false, 0, 0, {"0.00", "1.00", "1.20", "3.00"}},
        {"aree", Vis_Area_Ferri, {2, 5, 5, 9}, false, 0, 0, {"2.00", "5.00", "9.00"}},
        // Typed limits 0 .. 2.2 spread the classes: all twelve bands, the
        // extra one on top without a number.
        {"aree con estremi scritti", Vis_Area_Ferri, {2, 5, 5, 9}, true, 0, 2.2f,
         {"", "0.00", "0.20", "0.40", "0.60", "0.80", "1.00", "1.20", "1.40", "1.60", "1.80", "2.00"}},
    };
    for (const auto& c : casi) {
        TDatiVer dati;
        auto& d = dati[IndiceFamiglia(TVisVerSelElem::SelElem_Travi)];
        d.assign(c.valori.size() + 1, {});
        for (std::size_t k = 0; k < c.valori.size(); ++k)
            d[k + 1] = {c.valori[k], true};
        TOpzioniScalaVisVer o;
        o.Spuntate.fill(true);
        o.Manuale = c.manuale;
        o.MinManuale = c.minM;
        o.MaxManuale = c.maxM;
        const auto sc = AggiornaScalaColori(c.v, dati, o, TStatoVisVerifiche{});
        const auto l = LegendaVisVer(c.v, 0, sc);
        std::vector<TVoceLegendaVisVer> disegnate;
        for (const auto& b : l.Bande)
            if (!b.Vuota)
                disegnate.push_back(b);
        std::vector<std::string> numeri;
        for (const auto& b : disegnate)
            numeri.push_back(b.Testo);
        EXPECT_EQ(numeri, c.numeri) << c.nome;
        for (std::size_t k = 0; k < c.valori.size(); ++k) {
            const auto col = ColoreElementoVisVer(TVisVerSelElem::SelElem_Travi, static_cast<int32_t>(k + 1), c.v, dati,
                                                  sc, o);
            // The band drawn whose number the value reaches last (the first
            // band also below its number).
            std::size_t banda = c.manuale ? 1 : 0;
            for (std::size_t b = banda + 1; b < disegnate.size(); ++b)
                if (c.valori[k] >= std::stof(disegnate[b].Testo) - 1e-6f)
                    banda = b;
            EXPECT_EQ(col, disegnate[banda].Colore) << c.nome << ", valore " << c.valori[k];
        }
    }
}
