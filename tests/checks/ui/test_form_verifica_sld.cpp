// The drift window on the calculated example: closes by itself when all
// passes, waits on a failure, floor rows open and close, "Annulla" gives 2.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

#include "checkdata/UPreferenzeVerifiche.h"
#include "checks/ui/UFormVerificaSLD.h"
#include "checks/esempio_calcolato.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

using namespace checks;

TEST(FormVerificaSLD, ExampleBuilding)
{
    auto e = esempio_test::CalcolaEsempio("form_verifica_sld");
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
