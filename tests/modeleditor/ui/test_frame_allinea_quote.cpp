// The height alignment frame and the arch split in the editor offscreen:
// nodes clicked in a row show their column heights, "&Elabora" puts them on
// a straight line and "&Applica" writes the grid in one undo step; an
// unreadable cell writes nothing; a beam clicked with "Spezza asta in parti
// uguali" and "Arco" ticked is split on the arch; the side panel's title is
// the frame's Italian name. Hand figures:
// tests/modeleditor/riferimenti/quote_archi_mod3d.py.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <memory>

#include "modeleditor/ui/Mod3DTelai.h"
#include "modeleditor/ui/UFrameAllineaQuote.h"
#include "modeleditor/ui/UFrameAste.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace modeleditor;

namespace {

struct EditorQ {
    std::unique_ptr<nubrel::TInputMovra> m = std::make_unique<nubrel::TInputMovra>();
    TFormMod3D f;
    EditorQ()
    {
        nubrel::CreaEdificioEsempio(*m);
        m->SvuotaStoria();
        f.Prepara("esempio", *m);
        f.resize(1100, 800);
        f.show();
        QTest::qWait(10);
    }
    void Clic(double x, double y, double z)
    {
        auto* p = f.Panel3D1;
        const auto s = f.ScenaSelezione();
        const auto q = p->Camera.Proietta({x, y, z}, s.Minimo, s.Massimo, p->width(), p->height());
        f.CliccatoPannello(std::lround(q[0]), std::lround(q[1]));
    }
};

} // namespace

TEST(FrameAllineaQuote, FilaDiPilastriDaiClicSullaRetta)
{
    using enum TBottoneMod3D;
    EditorQ e;
    auto& m = *e.m;
    e.f.Bottone(TB_AllineaQuote)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Introduci)->isChecked());
    // Heads of the storey-1 columns on lines 1, 2 and 6.
    e.Clic(0, 0, 320);
    e.Clic(500, 0, 320);
    e.Clic(1000, 450, 320);
    e.f.DestroPannello();
    auto* fr = e.f.FrameAllineaQuote;
    ASSERT_TRUE(fr->isVisible());
    EXPECT_EQ(e.f.LbFrame->text(), "Allinea altezza");
    ASSERT_EQ(fr->StringGrid1->rowCount(), 3);
    EXPECT_EQ(fr->Label1->text(), "Pilastro 1");
    EXPECT_EQ(fr->Label2->text(), "Pilastro 6");
    EXPECT_EQ(fr->StringGrid1->item(1, 1)->text(), "320.0");
    EXPECT_TRUE(fr->RadioGroup1->isVisible());
    fr->Edit1->setText("300");
    fr->Edit2->setText("400");
    ASSERT_TRUE(fr->Button1Click());
    EXPECT_EQ(fr->StringGrid1->item(1, 1)->text(), "341.6");
    // A letter in a cell: nothing is written.
    fr->StringGrid1->item(2, 1)->setText("4OO");
    EXPECT_FALSE(fr->Button2Click());
    EXPECT_FALSE(m.PuoAnnullare());
    fr->StringGrid1->item(2, 1)->setText("400.0");
    ASSERT_TRUE(fr->Button2Click());
    EXPECT_NEAR(m.Pilastri.getPilastro(1, 1).Altezza, 300, 1e-3);
    EXPECT_NEAR(m.Pilastri.getPilastro(2, 1).Altezza, 341.6, 1e-3);
    EXPECT_NEAR(m.Pilastri.getPilastro(6, 1).Altezza, 400, 1e-3);
    m.Annulla();
    EXPECT_NEAR(m.Pilastri.getPilastro(2, 1).Altezza, 320, 1e-3);
    EXPECT_FALSE(m.PuoAnnullare());
    // The grid follows the undo.
    EXPECT_EQ(fr->StringGrid1->item(1, 1)->text(), "320.0");
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(e.f.grab().save(QString::fromStdString((dir / "editor_allinea_quote.png").string())));
    e.f.close();
}

TEST(FrameAllineaQuote, ArcoDalPannelloSpezzaETitoliDeiFrame)
{
    using enum TBottoneMod3D;
    EditorQ e;
    auto& m = *e.m;
    // The load frame's title is its Italian name, not its code name.
    e.f.Bottone(TB_CarichiRipAste)->trigger();
    EXPECT_EQ(e.f.LbFrame->text(), "Carichi ripartiti sulle aste");
    e.f.Bottone(TB_Nodi)->trigger();
    e.f.Bottone(TB_SpezzaAstaMultiplo)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_SpezzaAstaMultiplo)->isChecked());
    auto* fa = e.f.FrameAste;
    ASSERT_TRUE(fa->isVisible());
    EXPECT_FALSE(fa->GBArco->isEnabled());
    fa->CBArco->setChecked(true);
    EXPECT_TRUE(fa->GBArco->isEnabled());
    fa->EditNTratti->setValue(4);
    fa->EditDeltaX->setValue(250);
    fa->EditDeltaY->setValue(100);
    // Beam 1-2 of storey 1, clicked at its midpoint.
    e.Clic(250, 0, 320);
    ASSERT_EQ(m.GestioneAste.getNumElemsGlob(), 78);
    // The crown node at the point given, 100 cm above the beam's middle.
    const int n = m.GestioneNodi.numElementi(1);
    bool chiave = false;
    for (int k = 1; k <= n; ++k) {
        const auto x = m.GestioneNodi.getNodo(1, k);
        chiave = chiave || (std::abs(x.X - 250) < 0.01 && std::abs(x.Z - 420) < 0.01);
    }
    EXPECT_TRUE(chiave);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(e.f.grab().save(QString::fromStdString((dir / "editor_arco.png").string())));
    m.Annulla();
    EXPECT_EQ(m.GestioneAste.getNumElemsGlob(), 75);
    e.f.close();
}
