// The drift window on the calculated example: closes by itself when all
// passes, waits on a failure, floor rows open and close, "Annulla" gives 2;
// floor by floor, the chart of the extremes.
#include <gtest/gtest.h>

#include <QChartView>
#include <QLineSeries>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTableWidget>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/ui/UFormVerificaSLD.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

using namespace checks;

TEST(FormVerificaSLD, ExampleBuilding)
{
    auto e = esempio_test::EsempioCondiviso("form_verifica_sld");
    ASSERT_TRUE(e->Riuscito);
    corlin::TVetDatiInviluppo def;
    e->Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e->Calcolo);
    checkdata::TPreferenzeVerifiche p{};
    p.Sld.EseguiVerifica = true;
    p.Sld.TipoVerifica = 1;
    {
        TFormVerificaSLD f;
        EXPECT_EQ(f.ShowModal(e->Modello, e->Calcolo, inv, p, e->Base, false), 0);
        ASSERT_EQ(f.TabSet1->count(), 1);
        EXPECT_EQ(f.TabSet1->tabText(0), "SLD(RIG)");
        EXPECT_EQ(f.NumErrori, 0);
        // Three floor rows and 27 hidden column rows.
        ASSERT_EQ(f.StringGrid1->rowCount(), 30);
        EXPECT_EQ(f.StringGrid1->item(0, 0)->text(), "+ 1");
        EXPECT_TRUE(f.StringGrid1->isRowHidden(1));
        f.ClickRiga(0);
        EXPECT_EQ(f.StringGrid1->item(0, 0)->text(), "- 1");
        EXPECT_FALSE(f.StringGrid1->isRowHidden(1));
        EXPECT_EQ(f.StringGrid1->item(1, 1)->text().left(12), "Pilastro N° ");
        f.ClickRiga(10); // floor 2 opens, floor 1 closes
        EXPECT_EQ(f.StringGrid1->item(0, 0)->text(), "+ 1");
        EXPECT_TRUE(f.StringGrid1->isRowHidden(1));
        EXPECT_EQ(f.StringGrid1->item(10, 0)->text(), "- 2");
        f.ClickRiga(10);
        EXPECT_EQ(f.StringGrid1->item(10, 0)->text(), "+ 2");
        EXPECT_TRUE(f.StringGrid1->isRowHidden(11));
        EXPECT_EQ(f.StringGrid1->item(0, 6)->background().color(), QColor(0, 255, 0));
    }
    {
        // Shown always: counts down 9 to 0 and closes with 0.
        TFormVerificaSLD f;
        QStringList t;
        QTimer::singleShot(0, &f, [&] {
            for (int i = 0; i < 10 && f.isVisible(); ++i) {
                f.Timer1Timer();
                t << f.Button1->text();
            }
        });
        EXPECT_EQ(f.ShowModal(e->Modello, e->Calcolo, inv, p, e->Base, true), 0);
        ASSERT_EQ(t.size(), 10);
        EXPECT_EQ(t.front(), "Continua (9)");
        EXPECT_EQ(t.back(), "Continua (0)");
    }
    {
        // A limit of 0.0001 h fails: the window waits, "Annulla" gives 2.
        p.Sld.ValoreLimiteSL = 2;
        p.Sld.Drp = 0.0001f;
        TFormVerificaSLD f;
        bool visibile = false;
        QTimer::singleShot(0, &f, [&] {
            visibile = f.isVisible() && !f.ContoAttivo();
            f.Button2->click();
        });
        EXPECT_EQ(f.ShowModal(e->Modello, e->Calcolo, inv, p, e->Base, false), 2);
        EXPECT_TRUE(visibile);
        EXPECT_EQ(f.NumErrori, 1);
        EXPECT_EQ(f.StringGrid1->item(0, 6)->text(), "Non verificato");
        EXPECT_EQ(f.StringGrid1->item(0, 6)->background().color(), QColor(255, 0, 0));
    }
}

// Floor by floor: the chart takes the four extremes of every floor (the
// grid's own figures), the legend switches a series off and on, the tab
// shows the picture of its outcome, a click on the chart stops the
// countdown and "Salva immagine" writes a bitmap.
TEST(FormVerificaSLD, GraficoDegliImpalcati)
{
    auto e = esempio_test::EsempioCondiviso("form_verifica_sld_grafico");
    ASSERT_TRUE(e->Riuscito);
    corlin::TVetDatiInviluppo def;
    e->Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e->Calcolo);
    checkdata::TPreferenzeVerifiche p{};
    p.Sld.EseguiVerifica = true;
    p.Sld.TipoVerifica = 0;
    TFormVerificaSLD f;
    bool contoFermato = false;
    QTimer::singleShot(0, &f, [&] {
        f.Timer1Timer();
        QTest::mouseClick(f.Chart_SLD_X->viewport(), Qt::LeftButton);
        contoFermato = !f.ContoAttivo() && f.Button1->text() == "Continua";
        f.Button1->click();
    });
    EXPECT_EQ(f.ShowModal(e->Modello, e->Calcolo, inv, p, e->Base, true), 1);
    EXPECT_TRUE(contoFermato);
    EXPECT_TRUE(f.Panel1->isVisibleTo(&f));
    ASSERT_EQ(f.Verifica.NPiani, 3);
    // Rows: floors 0 to 3; the series follow the same floors.
    ASSERT_EQ(f.StringGrid1->rowCount(), 4);
    ASSERT_EQ(f.Serie.size(), 4u);
    const auto& R = f.Verifica.Slot[0];
    for (int i = 0; i <= 3; ++i) {
        const auto& piano = R.Piani[static_cast<std::size_t>(i)];
        const float attesi[4] = {piano.VxMax, piano.VxMin, piano.VyMax, piano.VyMin};
        for (int s = 0; s < 4; ++s) {
            ASSERT_EQ(f.Serie[static_cast<std::size_t>(s)]->count(), 4);
            const QPointF q = f.Serie[static_cast<std::size_t>(s)]->at(i);
            EXPECT_DOUBLE_EQ(q.y(), i);
            EXPECT_NEAR(q.x(), std::fabs(attesi[s]), 1e-6);
        }
        EXPECT_NEAR(f.StringGrid1->item(i, 2)->text().toDouble(), piano.VxMax, 1e-4);
    }
    // The storey record is packed: its fields are read by value, never bound to a reference.
    const float vx3 = R.Piani[3].VxMax, vx1 = R.Piani[1].VxMax;
    EXPECT_GT(vx3, vx1);
    f.AttivaSerie(1, false);
    EXPECT_FALSE(f.Serie[1]->isVisible());
    EXPECT_TRUE(f.Serie[0]->isVisible());
    f.AttivaSerie(1, true);
    EXPECT_TRUE(f.Serie[1]->isVisible());
    ASSERT_EQ(f.VetTabTag.size(), 1u);
    EXPECT_EQ(f.VetTabTag[0], 2); // the SLD tab
    EXPECT_EQ(f.windowTitle(), "Verifica Stati Limite di Esercizio con sisma");
    ASSERT_EQ(f.ImageList2.size(), 1u);
    EXPECT_EQ(f.ImageList2[0], 1);
    EXPECT_FALSE(f.TabSet1->tabIcon(0).isNull());

    const auto file = std::filesystem::path(e->Base).parent_path() / "VerificaSLD.bmp";
    ASSERT_TRUE(f.SalvaImmagine(QString::fromStdString(file.string())));
    std::ifstream in(file, std::ios::binary);
    char bm[2] = {};
    in.read(bm, 2);
    EXPECT_EQ(std::string(bm, 2), "BM");
}
