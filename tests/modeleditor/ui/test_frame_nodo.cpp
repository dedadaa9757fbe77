// The node frame and the editor's picks offscreen: the frame shows a node
// inserted on a beam of the framed example, moves it by typed values as one
// undo step and shows the model's message for a position outside every
// storey; in the editor a click on a beam inserts the node, and a window
// with "Cancella multiplo" deletes the nodes it holds. Hand figures:
// tests/modeleditor/riferimenti/input_mod3d.py.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "modeleditor/UInputMod3D.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "modeleditor/ui/UFrameNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace modeleditor;

TEST(FrameNodo, SpostaIlNodoSullaTraveEMostraIRifiuti)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    // Beam 1-2 of storey 1 (member 10) split at x = 200.
    const auto r = SpezzaAsta(*m, 1, 10, {200, 0, 320});
    m->SvuotaStoria();
    TFrameNodo f;
    f.Visualizza(*m, r.PianoNodo, r.NumNodo);
    EXPECT_EQ(f.GroupBox1->title(), "Nodo " + QString::number(m->GestioneNodi.getIdGlobale(1, r.NumNodo)));
    EXPECT_DOUBLE_EQ(f.EditDistXY->value(), 200.0);
    // 120 cm from the final end, 40 cm lower: (380, 0, 280).
    f.Pagine->setCurrentIndex(0);
    f.CBNodoDistXY->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(f.EditDistXY->value(), 300.0);
    f.EditDistXY->setValue(120);
    f.EditQuota->setValue(-40);
    EXPECT_TRUE(f.BtnApplicaClick());
    const auto n = m->GestioneNodi.getNodo(1, r.NumNodo);
    EXPECT_NEAR(n.X, 380, 0.01);
    EXPECT_NEAR(n.Z, 280, 0.01);
    EXPECT_NEAR(f.EditX->value(), 380, 0.05);
    m->Annulla();
    EXPECT_NEAR(m->GestioneNodi.getNodo(1, r.NumNodo).X, 200, 0.01);
    EXPECT_FALSE(m->PuoAnnullare());
    // Above the top storey: refused with the model's message, node unchanged.
    f.Visualizza(*m, r.PianoNodo, r.NumNodo);
    f.Pagine->setCurrentIndex(2);
    f.EditZ->setValue(5000);
    EXPECT_FALSE(f.BtnApplicaClick());
    EXPECT_TRUE(f.Messaggio->text().startsWith("Il nodo è fuori da ogni piano"));
    EXPECT_NEAR(m->GestioneNodi.getNodo(1, r.NumNodo).Z, 320, 0.01);
    EXPECT_FALSE(m->PuoAnnullare());
    f.resize(320, 360);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(f.grab().save(QString::fromStdString((dir / "frame_nodo.png").string())));
}

TEST(FrameNodo, NellEditorUnClicSullaTraveInserisceIlNodo)
{
    using enum TBottoneMod3D;
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    TFormMod3D f;
    f.Prepara("esempio", *m);
    f.resize(1100, 800);
    f.show();
    QTest::qWait(10);
    f.Bottone(TB_Nodi)->trigger();
    ASSERT_TRUE(f.Bottone(TB_Introduci)->isChecked());
    // A click on beam 1-2 of storey 1 at x = 250 (member 10, 500 cm long).
    auto* p = f.Panel3D1;
    const auto s = f.ScenaSelezione();
    const auto q = p->Camera.Proietta({250, 0, 320}, s.Minimo, s.Massimo, p->width(), p->height());
    f.CliccatoPannello(q[0], q[1]);
    EXPECT_EQ(m->GestioneNodi.numElementi(1), 10);
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 76);
    EXPECT_NEAR(m->GestioneNodi.getNodo(1, 10).X, 250, 3.0); // within a pixel of the click
    EXPECT_TRUE(f.FrameNodo->isVisible());
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(f.grab().save(QString::fromStdString((dir / "editor_nodo.png").string())));
    // Typed at 100 cm from the initial end, confirmed: one undo step.
    f.FrameNodo->Pagine->setCurrentIndex(1);
    f.FrameNodo->CBNodoDist3D->setCurrentIndex(0);
    f.FrameNodo->EditDist3D->setValue(100);
    EXPECT_TRUE(f.FrameNodo->BtnApplicaClick());
    EXPECT_NEAR(m->GestioneNodi.getNodo(1, 10).X, 100, 0.01);
    f.terminaOpTemp(false);
    EXPECT_FALSE(f.FrameNodo->isVisible());
    EXPECT_FALSE(m->GruppoAperto());
    m->Annulla();
    EXPECT_EQ(m->GestioneNodi.numElementi(1), 9);
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 75);
    // Cancelled from the frame: the beam stays whole.
    f.CliccatoPannello(q[0], q[1]);
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 76);
    f.FrameNodo->BtnAnnulla->click();
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 75);
    EXPECT_EQ(m->GestioneAste.getAsta1(1, 10).Filo2, 2);
    f.close();
}

TEST(EditorMod3D, FinestraConCancellaMultiploDeiNodi)
{
    using enum TBottoneMod3D;
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    // Nodes on beam 1-2 (member 10) and on beam 2-3 (member 11) of storey 1.
    SpezzaAsta(*m, 1, 10, {200, 0, 320});
    SpezzaAsta(*m, 1, 11, {700, 0, 320});
    m->SvuotaStoria();
    TFormMod3D f;
    f.Prepara("esempio", *m);
    f.resize(1100, 800);
    f.show();
    QTest::qWait(10);
    f.Bottone(TB_Nodi)->trigger();
    f.Bottone(TB_Cancella_Mul)->trigger();
    ASSERT_TRUE(f.Bottone(TB_Cancella_Mul)->isChecked());
    EXPECT_EQ(f.Panel3D1->FunzioneOperativa.funzione, 2);
    f.CbVista->setCurrentText("Pianta XY");
    QTest::qWait(10);
    auto* p = f.Panel3D1;
    const auto s = f.ScenaSelezione();
    auto px = [&](double x, double y) {
        const auto q = p->Camera.Proietta({x, y, 0}, s.Minimo, s.Massimo, p->width(), p->height());
        return QPoint(static_cast<int>(q[0]), static_cast<int>(q[1]));
    };
    // Dragged over the bay of lines 1, 2, 5, 4: the node at x = 200 goes
    // (its beam is whole again), the one at x = 700 and the fixed-line
    // nodes stay.
    const QPoint a = px(-60, -60), b = px(560, 510);
    QTest::mousePress(p, Qt::LeftButton, {}, a);
    QMouseEvent mv(QEvent::MouseMove, QPointF(b), p->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(p, &mv);
    QTest::mouseRelease(p, Qt::LeftButton, {}, b);
    EXPECT_EQ(m->GestioneNodi.numElementi(1), 10);
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 76);
    EXPECT_NEAR(m->GestioneNodi.getNodo(1, 10).X, 700, 0.01);
    EXPECT_EQ(m->GestioneAste.getAsta1(1, 10).Filo2, 2);
    m->Annulla();
    EXPECT_EQ(m->GestioneNodi.numElementi(1), 11);
    EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), 77);
    EXPECT_FALSE(m->PuoAnnullare());
    f.close();
}

TEST(FrameNodo, TipoDiConfinamento)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    const auto r = SpezzaAsta(*m, 1, 10, {200, 0, 320});
    m->SvuotaStoria();
    TFrameNodo f;
    f.Visualizza(*m, r.PianoNodo, r.NumNodo);
    ASSERT_EQ(f.CBTipoConfinamento->count(), 3);
    EXPECT_EQ(f.CBTipoConfinamento->currentText(), "Automatico");
    // Item chosen, the type the node keeps: one undo step with the move.
    const std::pair<const char*, int> casi[] = {{"Confinato", 1}, {"Non confinato", 2}, {"Automatico", 0}};
    for (const auto& [voce, tipo] : casi) {
        SCOPED_TRACE(voce);
        f.CBTipoConfinamento->setCurrentIndex(f.CBTipoConfinamento->findText(voce));
        f.Pagine->setCurrentIndex(2);
        f.EditX->setValue(300);
        EXPECT_TRUE(f.BtnApplicaClick());
        EXPECT_EQ(m->GestioneNodi.getNodo(1, r.NumNodo).TipoConfinamento, tipo);
        EXPECT_NEAR(m->GestioneNodi.getNodo(1, r.NumNodo).X, 300, 0.01);
        m->Annulla();
        EXPECT_EQ(m->GestioneNodi.getNodo(1, r.NumNodo).TipoConfinamento, 0);
        EXPECT_NEAR(m->GestioneNodi.getNodo(1, r.NumNodo).X, 200, 0.01);
        EXPECT_FALSE(m->PuoAnnullare());
        f.Visualizza(*m, r.PianoNodo, r.NumNodo);
    }
    // A refused position writes no type either.
    f.CBTipoConfinamento->setCurrentIndex(1);
    f.Pagine->setCurrentIndex(2);
    f.EditZ->setValue(5000);
    EXPECT_FALSE(f.BtnApplicaClick());
    EXPECT_EQ(m->GestioneNodi.getNodo(1, r.NumNodo).TipoConfinamento, 0);
    EXPECT_FALSE(m->PuoAnnullare());
    // A fixed-line node (the head of column 1) takes its type, not a move.
    int testa = 0;
    for (int n = 1; n <= m->GestioneNodi.numElementi(1); ++n) {
        const auto nd = m->GestioneNodi.getNodo(1, n);
        if (nd.Tipo == 0 && nd.X == 0 && nd.Y == 0)
            testa = n;
    }
    ASSERT_GT(testa, 0);
    const auto prima = m->GestioneNodi.getNodo(1, testa);
    f.Visualizza(*m, 1, testa);
    f.CBTipoConfinamento->setCurrentIndex(1);
    EXPECT_TRUE(f.BtnApplicaClick());
    auto dopo = m->GestioneNodi.getNodo(1, testa);
    EXPECT_EQ(dopo.TipoConfinamento, 1);
    dopo.TipoConfinamento = prima.TipoConfinamento;
    EXPECT_EQ(dopo, prima);
    m->Annulla();
    EXPECT_EQ(m->GestioneNodi.getNodo(1, testa), prima);
}
