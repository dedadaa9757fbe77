// The member frame and the point input in the editor offscreen: members
// joined between clicked nodes take the frame's type and change it through
// "&Applica"; a cantilever from two clicks shows its geometry page; a window
// with "Cancella multiplo" on the members kind deletes the bay's members in
// one undo step. Hand figures: tests/modeleditor/riferimenti/punti_mod3d.py
// and input_mod3d.py.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeySequence>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"
#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "modeleditor/ui/UFrameAste.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "modeleditor/ui/UFrameCarichi.h"
#include <QCheckBox>
#include <QGroupBox>

using namespace modeleditor;

namespace {

struct Editor {
    std::unique_ptr<nubrel::TInputMovra> m = std::make_unique<nubrel::TInputMovra>();
    TFormMod3D f;
    // `intervento`: the building under assessment, whose members take bars.
    explicit Editor(bool intervento = false)
    {
        nubrel::CreaEdificioEsempio(*m);
        if (intervento)
            m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
                d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
            });
        m->SvuotaStoria();
        f.Prepara("esempio", *m);
        f.resize(1100, 800);
        f.show();
        QTest::qWait(10);
    }
    QPoint Px(double x, double y, double z)
    {
        auto* p = f.Panel3D1;
        const auto s = f.ScenaSelezione();
        const auto q = p->Camera.Proietta({x, y, z}, s.Minimo, s.Massimo, p->width(), p->height());
        return QPoint(static_cast<int>(std::lround(q[0])), static_cast<int>(std::lround(q[1])));
    }
    void Clic(double x, double y, double z)
    {
        const QPoint q = Px(x, y, z);
        f.CliccatoPannello(q.x(), q.y());
    }
};

double Lunghezza(const nubrel::TInputMovra& m, int s, int n)
{
    vantor::TPoint3DS a, b;
    EstremiAsta(m, s, n, a, b);
    return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y, double(b.Z) - a.Z);
}

} // namespace

TEST(FrameAste, AsteTraNodiCliccatiETipologiaApplicata)
{
    using enum TBottoneMod3D;
    Editor e;
    auto& m = *e.m;
    e.f.Bottone(TB_Aste)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Introduci)->isChecked());
    EXPECT_EQ(e.f.Panel3D1->FunzioneOperativa.funzione, 3);
    EXPECT_TRUE(e.f.FrameAste->isVisible());
    // Nodes of lines 1 and 5 on storey 2, then a right click ends the input.
    e.Clic(0, 0, 640);
    e.Clic(500, 450, 640);
    EXPECT_EQ(e.f.PuntiInput().size(), 2u);
    e.f.DestroPannello();
    ASSERT_EQ(m.GestioneAste.getNumElemsGlob(), 76);
    EXPECT_NEAR(Lunghezza(m, 2, 22), 672.681, 0.001);
    EXPECT_TRUE(e.f.FrameAste->isVisible());
    EXPECT_TRUE(e.f.Bottone(TB_Introduci)->isChecked()); // the command goes on
    // The frame shows the new member; another type applied is one undo step.
    const int prima = m.GestioneAste.getAsta1(2, 22).Sezione;
    const int altro = prima == 1 ? 2 : 1;
    e.f.FrameAste->CBTipologia->setCurrentIndex(altro - 1);
    EXPECT_TRUE(e.f.FrameAste->Button1Click());
    EXPECT_EQ(m.GestioneAste.getAsta1(2, 22).Sezione, altro);
    ASSERT_EQ(e.f.Stato.NumSel(), 1);
    const auto scelta = e.f.Stato.selElem[1];
    EXPECT_EQ(scelta.piano, 2);
    EXPECT_EQ(scelta.num, 22);
    // The type's change undone: the member stays selected, the frame shows
    // its type as it is again.
    m.Annulla();
    EXPECT_EQ(m.GestioneAste.getAsta1(2, 22).Sezione, prima);
    ASSERT_EQ(e.f.Stato.NumSel(), 1);
    EXPECT_EQ(e.f.Stato.selElem[1], scelta);
    EXPECT_EQ(e.f.FrameAste->CBTipologia->currentIndex(), prima - 1);
    m.Annulla();
    EXPECT_EQ(m.GestioneAste.getNumElemsGlob(), 75);
    // The insertion undone: the member is out of the selection the frame
    // works on (its global number names another member now), "Applica"
    // changes nothing, where before it changed the member that took that
    // number or stopped on "Indice fuori dai limiti".
    EXPECT_EQ(e.f.Stato.NumSel(), 0);
    EXPECT_EQ(e.f.FrameAste->PageControl1->tabText(0).toStdString(), "Asta 0(Ni 0-Nf 0)");
    const auto sezioni = [&m] {
        std::vector<int> v;
        for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
            for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n)
                v.push_back(m.GestioneAste.getAsta1(s, n).Sezione);
        return v;
    };
    const auto sezioniPrima = sezioni();
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        auto* visti = d.get();
        auto precedenti = vantor::InstallaDialoghi(std::move(d));
        e.f.FrameAste->Button1Click();
        EXPECT_FALSE(visti->HaMostrato("Indice fuori dai limiti"));
        vantor::InstallaDialoghi(std::move(precedenti));
    }
    EXPECT_EQ(m.GestioneAste.getNumElemsGlob(), 75);
    EXPECT_EQ(sezioni(), sezioniPrima);
    // Undo and redo: the usual keys, and a tooltip that says them.
    EXPECT_EQ(e.f.Bottone(TB_Undo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(e.f.Bottone(TB_Redo)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_TRUE(e.f.Bottone(TB_Undo)->toolTip().contains(QStringLiteral("Ctrl+Z")));
    EXPECT_TRUE(e.f.Bottone(TB_Redo)->toolTip().contains(QStringLiteral("Ctrl+Y")));
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(e.f.grab().save(QString::fromStdString((dir / "editor_aste.png").string())));
    e.f.close();
}

TEST(FrameAste, NuoveAsteColTipoDellaLoroGiacitura)
{
    using enum TBottoneMod3D;
    Editor e;
    auto& m = *e.m;
    // A second beam type, and a node at x = 250 on beam 1-2 of storeys 1 and
    // 2, one above the other.
    vantor2::TSezione t = m.EditorTipologie.Tipologia(2);
    t.Nome = "Trave 40x70";
    t.D[1] = 40;
    t.D[2] = 70;
    const int t40 = m.AggiungiTipologia(t);
    SpezzaAsta(m, 1, 10, {250, 0, 320});
    SpezzaAsta(m, 2, 10, {250, 0, 640});
    m.SvuotaStoria();
    ASSERT_EQ(m.EditorTipologie.Tipologia(1).Nome, "Pilastro 50x50");
    ASSERT_EQ(m.EditorTipologie.Tipologia(2).Nome, "Trave 30x50");
    auto nuova = [&] {
        EXPECT_EQ(e.f.Stato.NumSel(), 1);
        const auto& x = e.f.Stato.selElem.at(1);
        return m.GestioneAste.getAsta1(x.piano, x.num).Sezione;
    };
    e.f.Bottone(TB_Aste)->trigger();
    // The frame offers a beam's type (it offered "Pilastro 50x50", the first).
    EXPECT_EQ(e.f.FrameAste->CBTipologia->currentIndex(), 1);
    // A beam across storey 2: the type its lie has in the model.
    e.Clic(0, 0, 640);
    e.Clic(500, 450, 640);
    e.f.DestroPannello();
    EXPECT_EQ(nuova(), 2);
    // Changed to the deeper beam: the next beam takes it ...
    e.f.FrameAste->CBTipologia->setCurrentIndex(t40 - 1);
    ASSERT_TRUE(e.f.FrameAste->Button1Click());
    e.Clic(0, 450, 640);
    e.Clic(500, 0, 640);
    e.f.DestroPannello();
    EXPECT_EQ(nuova(), t40);
    // ... a column between the two new nodes takes a column's type.
    e.Clic(250, 0, 320);
    e.Clic(250, 0, 640);
    e.f.DestroPannello();
    EXPECT_EQ(nuova(), 1);
    // A type picked in the frame goes to every new member, whatever its lie.
    e.f.FrameAste->CBTipologia->setCurrentIndex(1);
    e.Clic(0, 0, 960);
    e.Clic(500, 450, 960);
    e.f.DestroPannello();
    EXPECT_EQ(nuova(), 2);
    e.f.close();
}

TEST(FrameAste, MensolaDaDueClicMostraLaGeometria)
{
    using enum TBottoneMod3D;
    Editor e;
    auto& m = *e.m;
    e.f.Bottone(TB_Mensole)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Introduci)->isChecked());
    e.f.FrameAste->EditLung->setValue(150);
    // Direction from the head of column 4 (0, 450, 960) through that of
    // column 5 (500, 450, 960): the end 150 cm beyond, at x 650.
    e.Clic(0, 450, 960);
    e.Clic(500, 450, 960);
    ASSERT_EQ(m.GestioneAste.getNumElemsGlob(), 76);
    const int fine = m.GestioneNodi.numElementi(3);
    EXPECT_NEAR(m.GestioneNodi.getNodo(3, fine).X, 650, 0.01);
    EXPECT_NEAR(m.GestioneNodi.getNodo(3, fine).Y, 450, 0.01);
    EXPECT_TRUE(e.f.FrameAste->isVisible());
    EXPECT_EQ(e.f.FrameAste->PageControl1->count(), 2);
    EXPECT_EQ(e.f.FrameAste->PageControl1->tabText(1), "&Geometria");
    EXPECT_NEAR(e.f.FrameAste->EditLung->value(), 150, 0.01);
    // A new length through "&Applica": one undo step.
    e.f.FrameAste->EditLung->setValue(100);
    EXPECT_TRUE(e.f.FrameAste->Button1Click());
    EXPECT_NEAR(m.GestioneNodi.getNodo(3, fine).X, 600, 0.01);
    m.Annulla();
    EXPECT_NEAR(m.GestioneNodi.getNodo(3, fine).X, 650, 0.01);
    e.f.close();
}

TEST(EditorMod3D, FinestraConCancellaMultiploDelleAste)
{
    using enum TBottoneMod3D;
    Editor e;
    auto& m = *e.m;
    e.f.Bottone(TB_Aste)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Cancella_Mul)->isEnabled());
    e.f.Bottone(TB_Cancella_Mul)->trigger();
    EXPECT_EQ(e.f.Panel3D1->FunzioneOperativa.funzione, 2);
    e.f.CbVista->setCurrentText("Pianta XY");
    // Orthographic, so that every level of the bay falls in one window.
    e.f.findChild<QAction*>("FPanel3D_Frame_Opzioni1")->setChecked(true);
    QTest::qWait(10);
    auto* p = e.f.Panel3D1;
    const QPoint a = e.Px(-60, -60, 0), b = e.Px(560, 510, 0);
    QTest::mousePress(p, Qt::LeftButton, {}, a);
    QMouseEvent mv(QEvent::MouseMove, QPointF(b), p->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(p, &mv);
    QTest::mouseRelease(p, Qt::LeftButton, {}, b);
    // The bay's 4 side beams on 4 levels and its 4 columns on 3 storeys.
    EXPECT_EQ(m.GestioneAste.getNumElemsGlob(), 47);
    m.Annulla();
    EXPECT_EQ(m.GestioneAste.getNumElemsGlob(), 75);
    EXPECT_FALSE(m.PuoAnnullare());
    e.f.close();
}

TEST(FrameCarichi, VincoliInterniParzialiGradoEValore)
{
    using enum TBottoneMod3D;
    Editor e;
    auto& m = *e.m;
    auto& f = *e.f.FrameCarichi;
    e.f.Bottone(TB_VincInt)->trigger();
    ASSERT_TRUE(f.RGTipoGrado->isChecked());
    // A degree only for a released degree of freedom.
    EXPECT_FALSE(f.EditSvincoliFin[4]->isEnabled());
    f.CBSvincoliFin[4]->setChecked(true);
    f.CBSvincoliFin[5]->setChecked(true);
    ASSERT_TRUE(f.EditSvincoliFin[4]->isEnabled());
    EXPECT_EQ(f.EditSvincoliFin[4]->toolTip(), "[0-1]");
    EXPECT_EQ(f.EditSvincoliFin[4]->maximum(), 1);
    f.EditSvincoliFin[4]->setValue(0.5);
    f.EditSvincoliFin[5]->setValue(0.5);
    // No member at hand: no stiffness to turn the degrees by, the switch
    // refused.
    f.RGTipoValore->setChecked(true);
    EXPECT_TRUE(f.RGTipoGrado->isChecked());
    EXPECT_TRUE(f.Messaggio->text().startsWith("Per passare tra grado e valore selezionare una sola asta"));
    e.Clic(250, 0, 320);
    auto p = m.GestioneAste.Elem(1, 10).VincoliParziali;
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 10).SvincoliFin, 48);
    EXPECT_EQ(p.PerValore, 0);
    EXPECT_FLOAT_EQ(p.Fin[4], 0.5f);
    EXPECT_EQ(p.Ini[4], 0);
    {
        // The member shown: a degree of 0.5 is the spring equal to the
        // member's own reference stiffness, whole daN*m/rad, and back. The
        // member is not written until "Applica".
        e.f.Bottone(TB_Modifica)->trigger();
        e.Clic(250, 0, 320);
        ASSERT_DOUBLE_EQ(f.EditSvincoliFin[4]->value(), 0.5);
        const auto k = femprep::RigidezzeRiferimentoVincoliInterni(m, 1, 10);
        EXPECT_NEAR(k[4], 5901750, 1);
        EXPECT_NEAR(k[5], 2124630, 1);
        f.RGTipoValore->setChecked(true);
        ASSERT_TRUE(f.RGTipoValore->isChecked());
        EXPECT_TRUE(f.Messaggio->text().isEmpty());
        EXPECT_EQ(f.EditSvincoliFin[4]->value(), std::round(k[4]));
        EXPECT_EQ(f.EditSvincoliFin[5]->value(), std::round(k[5]));
        EXPECT_EQ(f.EditSvincoliFin[4]->toolTip(), "[daN*m/rad]");
        EXPECT_TRUE(f.CBSvincoliFin[4]->isChecked());
        EXPECT_EQ(m.GestioneAste.Elem(1, 10).VincoliParziali, p);
        f.RGTipoGrado->setChecked(true);
        EXPECT_DOUBLE_EQ(f.EditSvincoliFin[4]->value(), 0.5);
        EXPECT_DOUBLE_EQ(f.EditSvincoliFin[5]->value(), 0.5);
        // A spring 200 times the reference is the degree 0.995: 1 at two
        // decimals, a perfect connection.
        f.RGTipoValore->setChecked(true);
        f.EditSvincoliFin[4]->setValue(200 * std::round(k[4]));
        f.RGTipoGrado->setChecked(true);
        EXPECT_FALSE(f.CBSvincoliFin[4]->isChecked());
        EXPECT_TRUE(f.CBSvincoliFin[5]->isChecked());
        EXPECT_DOUBLE_EQ(f.EditSvincoliFin[5]->value(), 0.5);
        e.f.Bottone(TB_Introduci)->trigger();
        f.CBSvincoliFin[4]->setChecked(true);
    }
    // Full releases are the same in both kinds.
    f.EditSvincoliFin[4]->setValue(0);
    f.EditSvincoliFin[5]->setValue(0);
    f.RGTipoValore->setChecked(true);
    ASSERT_TRUE(f.RGTipoValore->isChecked());
    EXPECT_EQ(f.EditSvincoliFin[4]->toolTip(), "[daN*m/rad]");
    EXPECT_EQ(f.EditSvincoliFin[1]->toolTip(), "[daN/m]");
    f.EditSvincoliFin[4]->setValue(11803500);
    e.Clic(250, 0, 320);
    p = m.GestioneAste.Elem(1, 10).VincoliParziali;
    EXPECT_EQ(p.PerValore, 1);
    EXPECT_FLOAT_EQ(p.Fin[4], 11803500.0f);
    EXPECT_EQ(p.Fin[5], 0);
    // "Modifica" shows the member's own kind and values.
    f.RGTipoGrado->setChecked(true);
    e.f.Bottone(TB_Modifica)->trigger();
    e.Clic(250, 0, 320);
    EXPECT_TRUE(f.RGTipoValore->isChecked());
    EXPECT_EQ(f.EditSvincoliFin[4]->value(), 11803500);
    m.Annulla();
    m.Annulla();
    EXPECT_TRUE(m.GestioneAste.Elem(1, 10).VincoliParziali.Nulli());
    EXPECT_FALSE(m.PuoAnnullare());
    e.f.close();
}

TEST(FrameCarichi, SvincoliEMolleDaiCampiDelFrameConUnClic)
{
    using enum TBottoneMod3D;
    Editor e;
    auto& m = *e.m;
    // Bending released at the end of beam 1-2 of storey 1 on line 2.
    e.f.Bottone(TB_VincInt)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Introduci)->isChecked());
    ASSERT_TRUE(e.f.FrameCarichi->isVisible());
    EXPECT_EQ(e.f.FrameCarichi->GroupBox1->title(), "Vincoli interni");
    e.f.FrameCarichi->CBSvincoliFin[4]->setChecked(true);
    e.f.FrameCarichi->CBSvincoliFin[5]->setChecked(true);
    e.Clic(250, 0, 320);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 10).SvincoliFin, 48);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 10).SvincoliIni, 0);
    // Every degree freed at both ends: refused, the beam as it was.
    for (int k = 0; k < 6; ++k) {
        e.f.FrameCarichi->CBSvincoliIni[static_cast<std::size_t>(k)]->setChecked(true);
        e.f.FrameCarichi->CBSvincoliFin[static_cast<std::size_t>(k)]->setChecked(true);
    }
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    auto* visti = d.get();
    auto prima = vantor::InstallaDialoghi(std::move(d));
    e.Clic(250, 0, 320);
    EXPECT_TRUE(visti->HaMostrato("Asta labile"));
    vantor::InstallaDialoghi(std::move(prima));
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 10).SvincoliFin, 48);
    m.Annulla();
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 10).SvincoliFin, 0);
    EXPECT_FALSE(m.PuoAnnullare());
    // A spring of 5000 daN/cm on the head of column 5 of storey 3.
    e.f.Bottone(TB_Molle)->trigger();
    ASSERT_TRUE(e.f.FrameCarichi->isVisible());
    EXPECT_EQ(e.f.FrameCarichi->GroupBox1->title(), "Molle");
    e.f.FrameCarichi->EditMolle[2]->setValue(500000);
    e.Clic(500, 450, 960);
    EXPECT_EQ(m.GestioneNodi.getNodo(3, 5).Molle[3], 500000);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(e.f.grab().save(QString::fromStdString((dir / "editor_molle.png").string())));
    e.f.close();
}

TEST(FrameCarichi, CaricoDaAreaTraDueTraviCliccate)
{
    using enum TBottoneMod3D;
    Editor e;
    auto& m = *e.m;
    e.f.Bottone(TB_CarichiRipAste)->trigger();
    e.f.Bottone(TB_CaricoDaArea)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_CaricoDaArea)->isChecked());
    ASSERT_TRUE(e.f.FrameCarichi->isVisible());
    EXPECT_EQ(e.f.Panel3D1->FunzioneOperativa.funzione, 3);
    // Permanent action (the first of the combo), 200 daN/m² over the panel
    // between beams 1-2 and 4-5 of storey 1 (450 cm apart).
    e.f.FrameCarichi->CBCondizione->setCurrentIndex(0);
    e.f.FrameCarichi->EditCaricoArea->setValue(200);
    // The table holds every action: the field wrote the permanent's row;
    // 150 daN/m² of the variable action go with it in the same step.
    auto* g = e.f.FrameCarichi->StringGridEx1;
    ASSERT_GE(g->rowCount(), 2);
    EXPECT_EQ(g->item(0, 1)->text(), "200.00");
    g->item(1, 1)->setText("150");
    int t45 = 0;
    for (int n = 1; n <= m.GestioneAste.numElementi(1); ++n) {
        const auto a = m.GestioneAste.getAsta1(1, n);
        if (a.Filo1 == 4 && a.Filo2 == 5) t45 = n;
    }
    ASSERT_GT(t45, 0);
    const float g12 = m.GestioneAste.getAsta1(1, 10).GIni.QzGlob, g45 = m.GestioneAste.getAsta1(1, t45).GIni.QzGlob;
    const float q12 = m.GestioneAste.getAsta1(1, 10).QIni.QzGlob;
    e.Clic(250, 0, 320);
    e.Clic(250, 450, 320);
    e.f.DestroPannello();
    EXPECT_NEAR(m.GestioneAste.getAsta1(1, 10).GIni.QzGlob - g12, -450, 1e-3);
    EXPECT_NEAR(m.GestioneAste.getAsta1(1, t45).GFin.QzGlob - g45, -450, 1e-3);
    EXPECT_NEAR(m.GestioneAste.getAsta1(1, 10).QFin.QzGlob - q12, -337.5, 1e-3);
    m.Annulla();
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 10).GIni.QzGlob, g12);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 10).QIni.QzGlob, q12);
    EXPECT_FALSE(m.PuoAnnullare());
    // The "Z" column: the permanent and variable rows are weights, down
    // global Z: their cells take no tick, and one set anyway is not read.
    ASSERT_EQ(g->columnCount(), 3);
    for (int r : {0, 1})
        EXPECT_FALSE(g->item(r, 2)->flags() & Qt::ItemIsUserCheckable) << r;
    EXPECT_FALSE(e.f.Stato.RigheCaricoDaArea[0].ZLocale);
    g->item(0, 2)->setCheckState(Qt::Checked);
    EXPECT_FALSE(e.f.Stato.RigheCaricoDaArea[0].ZLocale);
    EXPECT_FALSE(e.f.Stato.RigheCaricoDaArea[1].ZLocale);
    e.f.close();
}

TEST(FrameCarichi, PuntoDiControlloDalFrameEDalClic)
{
    using enum TBottoneMod3D;
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoAnalisi = 2; });
    m->SvuotaStoria();
    TFormMod3D f;
    f.Prepara("esempio", *m);
    f.resize(1100, 800);
    f.show();
    QTest::qWait(10);
    ASSERT_TRUE(f.Bottone(TB_PuntoControllo)->isEnabled());
    f.Bottone(TB_PuntoControllo)->trigger();
    ASSERT_TRUE(f.FrameCarichi->isVisible());
    EXPECT_EQ(f.FrameCarichi->GroupBox1->title(), "Punto di controllo");
    EXPECT_EQ(f.FrameCarichi->CBTipo->count(), 4);
    // The manual kind shows the node list and hides the storeys; node 14
    // (global) is node 5 of storey 1.
    f.FrameCarichi->CBTipo->setCurrentIndex(3);
    EXPECT_FALSE(f.FrameCarichi->CBPiano->isVisible());
    EXPECT_TRUE(f.FrameCarichi->CBNodo->isVisible());
    f.FrameCarichi->CBNodo->setCurrentIndex(13);
    EXPECT_TRUE(f.FrameCarichi->Button1Click());
    const auto& pc = m->DatiGenModello.StrutturaDatiGenerali.Opzioni.PuntoControllo;
    EXPECT_EQ(pc.Tipo, nubrel::TTipoPuntoControllo::Nodo);
    EXPECT_EQ(pc.Piano, 1);
    EXPECT_EQ(pc.Nodo, 5);
    m->Annulla();
    EXPECT_EQ(pc.Tipo, nubrel::TTipoPuntoControllo::Automatico);
    f.close();
}

TEST(FrameAste, ArmaturaDelleAsteSelezionateInUnPasso)
{
    using enum TBottoneMod3D;
    Editor e(true);
    auto& m = *e.m;
    ASSERT_TRUE(e.f.Bottone(TB_Ferri)->isVisible());
    // Beam 1-2 of storey 1 picked with "Modifica": the frame shows it.
    e.f.Bottone(TB_Aste)->trigger();
    e.f.Bottone(TB_Modifica)->trigger();
    e.Clic(250, 0, 320);
    ASSERT_TRUE(e.f.FrameAste->isVisible());
    // (the frame shows the picked member: before, "Modifica" kept the point
    // input of "Introduci" and the frame read "Asta 0(Ni 0-Nf 0)")
    EXPECT_EQ(e.f.FrameAste->PageControl1->tabText(0),
              QString("Asta %1(Ni 10-Nf 11)").arg(m.GestioneAste.getIdGlobale(1, 10)));
    EXPECT_TRUE(e.f.FrameAste->Button1->isEnabled());
    EXPECT_TRUE(e.f.FrameAste->Button3->isVisible());
    EXPECT_EQ(e.f.FrameAste->Button3->text(), "A&rmatura");
    EXPECT_EQ(e.f.FrameAste->Button3->isEnabled(), e.f.Bottone(TB_Ferri)->isEnabled());
    ASSERT_EQ(m.GestioneAste.getAsta1(1, 10).IdFerri, 0);
    EXPECT_TRUE(e.f.FrameAste->Button3Click());
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 10).IdFerri, -1);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 11).IdFerri, 0);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(e.f.grab().save(QString::fromStdString((dir / "editor_armatura.png").string())));
    m.Annulla();
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 10).IdFerri, 0);
    EXPECT_FALSE(m.PuoAnnullare());
    e.f.close();
}

TEST(FrameCarichi, CoppieNodaliDalFrameConUnClic)
{
    using enum TBottoneMod3D;
    Editor e;
    auto& m = *e.m;
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Coppie";
        d.Azioni.Tipi[1] = 1;
    });
    m.SvuotaStoria();
    e.f.Bottone(TB_Coppie)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Coppie)->isChecked());
    ASSERT_TRUE(e.f.FrameCarichi->isVisible());
    EXPECT_EQ(e.f.FrameCarichi->GroupBox1->title(), "Coppie nodali");
    EXPECT_EQ(e.f.FrameCarichi->EditForze[0]->toolTip(), "Rispetto al sistema di riferimento globale [daN*m]");
    // 1000 daN*m about X on the head of column 5 of storey 3.
    e.f.FrameCarichi->EditForze[0]->setValue(1000);
    e.Clic(500, 450, 960);
    EXPECT_EQ(m.GestioneNodi.getNodo(3, 5).Momenti[1][1], 1000);
    EXPECT_EQ(m.GestioneNodi.getNodo(3, 5).Forze[1][1], 0);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(e.f.grab().save(QString::fromStdString((dir / "editor_coppie.png").string())));
    m.Annulla();
    EXPECT_EQ(m.GestioneNodi.getNodo(3, 5).Momenti[1][1], 0);
    // The forces frame shows its own texts again.
    e.f.Bottone(TB_CarichiCon)->trigger();
    EXPECT_EQ(e.f.FrameCarichi->GroupBox1->title(), "Forze nodali");
    EXPECT_EQ(e.f.FrameCarichi->EditForze[0]->toolTip(), "Rispetto al sistema di riferimento globale [daN]");
    e.f.close();
}

TEST(EditorMod3D, VisioneSolidaSiVedeESiClicca)
{
    using enum TBottoneMod3D;
    Editor e;
    auto& m = *e.m;
    e.f.Bottone(TB_Visione_Solida)->trigger();
    ASSERT_TRUE(e.f.Bottone(TB_Visione_Solida)->isChecked());
    // A click on the top face of beam 1-2 of storey 1 (its 50 cm section
    // reaches 345 cm), off the axis, picks the beam.
    e.f.Bottone(TB_Aste)->trigger();
    e.f.Bottone(TB_Modifica)->trigger();
    e.Clic(250, 0, 344);
    ASSERT_TRUE(e.f.FrameAste->isVisible());
    EXPECT_EQ(e.f.FrameAste->PageControl1->tabText(0),
              QString("Asta %1(Ni 10-Nf 11)").arg(m.GestioneAste.getIdGlobale(1, 10)));
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(e.f.grab().save(QString::fromStdString((dir / "editor_solida.png").string())));
    e.f.close();
}
