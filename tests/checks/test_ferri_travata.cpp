// Bar records of a beam line: merging of equal bars and the drawing order.
#include <gtest/gtest.h>

#include "checks/bars/UFerriTravata.h"
#include "platform/vantor/Errori.h"

using namespace checks;
using checkdata::TPuntoFerro;

// Bar groups are built by hand, converted into beam records or put in drawing order, and the
// resulting counts, lengths and positions are compared with fixed numbers. Each test fills its own
// containers, so none depends on another having run. The conversion tests pass a third argument
// that can lengthen a bent stub's initial anchorage, while the ordering test builds its records
// directly.
TEST(ConvertiFerriTravata, FerriEntroDieciMillimetriSiFondono)
{
    struct Caso {
        float scarto;
        std::size_t record;
    };
    for (const Caso& c : {Caso{8, 1}, Caso{12, 2}}) {
        TFerriOtt l;
        l.Aggiungi(2, 16, {{0, 0}, {5000, 0}}, checkdata::TF_DirittoSup);
        l.Aggiungi(3, 16, {{0, c.scarto}, {5000, c.scarto}}, checkdata::TF_DirittoSup);
        TArrayFerroTravata f;
        ConvertiFerriTravata(l, f, 200);
        ASSERT_EQ(f.size(), c.record) << c.scarto;
        // One record must carry the summed count, 2 + 3 = 5; with two records the first keeps its
        // own 2.
        EXPECT_EQ(f[0].Num, c.record == 1 ? 5 : 2);
    }
    // The same points the other way round: a different bar.
    TFerriOtt l;
    l.Aggiungi(2, 16, {{0, 0}, {5000, 0}}, checkdata::TF_DirittoSup);
    l.Aggiungi(2, 16, {{5000, 0}, {0, 0}}, checkdata::TF_DirittoSup);
    TArrayFerroTravata f;
    ConvertiFerriTravata(l, f, 200);
    EXPECT_EQ(f.size(), 2u);
}

TEST(ConvertiFerriTravata, MonconeConAlaAllungatoDellAmmorsamento)
{
    TFerriOtt l;
    l.Aggiungi(2, 14, {{0, 300}, {0, 0}, {1500, 0}}, checkdata::TF_MonconeSupSx);
    l.AncoraggioIniziale[0] = 300;
    l.AncoraggioAggiuntoIniziale[0] = 50;
    l.PiegaturaMonconeIniziale[0] = true;
    l.AncoraggioFinale[0] = 120;
    TArrayFerroTravata f;
    ConvertiFerriTravata(l, f, 200);
    ASSERT_EQ(f.size(), 1u);
    // The flagged initial bend adds the third argument: 300 + 50 + 200 = 550. The final end has no
    // such flag and keeps its 120.
    EXPECT_FLOAT_EQ(f[0].AncIni, 550);
    EXPECT_FLOAT_EQ(f[0].AncFin, 120);
    EXPECT_EQ(f[0].Nv, 3);
    // Vertices count from 1, so index Nv is the last point.
    EXPECT_FLOAT_EQ(f[0].Vertici[3].x, 1500);

    TFerriOtt troppi;
    // 21 points in one bar must raise an exception, not yield a shortened record.
    std::vector<TPuntoFerro> p(21);
    troppi.Aggiungi(1, 12, p, checkdata::TF_Sagomato);
    EXPECT_THROW(ConvertiFerriTravata(troppi, f, 0), vantor::EMovra);
}

TEST(OrdinaFerriTravata, PerTipoEAscissaSenzaToccareGliAltri)
{
    TArrayFerroTravata f;
    auto ferro = [](uint8_t tipo, float x) {
        checkdata::TFerroTravata r;
        r.TipoFerro = tipo;
        r.Nv = 2;
        // The first vertex is the right-hand one, so the bars run backwards.
        r.Vertici[1] = {x + 100, 0};
        r.Vertici[2] = {x, 0};
        return r;
    };
    f.push_back(ferro(checkdata::TF_DirittoInf, 3000));
    f.push_back(ferro(checkdata::TF_Sagomato, 900));
    f.push_back(ferro(checkdata::TF_DirittoInf, 1000));
    f.push_back(ferro(checkdata::TF_DirittoInf, 2000));
    // Sorting a copy leaves f unsorted for the full ordering below.
    auto solo = f;
    OrdinaFerriTravataPerAscissa(1u << checkdata::TF_DirittoInf, solo);
    EXPECT_FLOAT_EQ(solo[0].Vertici[2].x, 1000);
    // The unselected kind holds slot 1 while 3000, 1000, 2000 are sorted across slots 0, 2 and 3.
    EXPECT_EQ(solo[1].TipoFerro, checkdata::TF_Sagomato);
    EXPECT_FLOAT_EQ(solo[2].Vertici[2].x, 2000);
    EXPECT_FLOAT_EQ(solo[3].Vertici[2].x, 3000);
    // The whole order: passes by kind, each group where it stands.
    OrdinaFerriTravata(f);
    EXPECT_EQ(f[1].TipoFerro, checkdata::TF_Sagomato);
    EXPECT_FLOAT_EQ(f[0].Vertici[2].x, 1000);
}
