// The formwork-plan window's CAD editor as a user drives it: "Linea" and
// two clicks give the engine's line between the snapped points, stored with
// the plan and there again after leaving the storey and coming back; a
// command that cannot apply says so in the status bar and changes nothing;
// Esc ends the command.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolBar>
#include <QSpinBox>
#include <QTimer>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QStatusBar>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/ui/UAnteprimaDisegno.h"
#include "drawings/ui/UFormCarpenterie.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor2/Materiali.h"

namespace carpenterie_editor_finestra {

namespace fs = std::filesystem;
using vantor::DxfTipo;

// Two 30 x 30 columns 500 apart joined by a 30 x 50 beam on storey 1.
void CreaCampata(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    p.Nome = "T30x50";
    p.D[2] = 50;
    const int tt = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    for (int k = 0; k < 2; ++k)
        m.InserisciPilastro(m.AggiungiFiloFisso(500.0f * k, 0), 1, tp);
    m.InserisciTrave(1, 2, 1, tt);
}

QPoint Schermo(drawings::TFormCarpent& f, double x, double y)
{
    return f.Vista->mapFromScene(QPointF(x, -y));
}

// The pointer moved over the plan's view, as the window system reports it
// (sent at once, whatever the cursor did before).
void Muovi(drawings::TFormCarpent& f, QPoint pos)
{
    QWidget* v = f.Vista->viewport();
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), v->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(v, &e);
}

TEST(EditorFinestraCarpenterie, LineaConAgganciIntersecaEdEsc)
{
    auto scriptati = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dlg = scriptati.get();
    auto prima = vantor::InstallaDialoghi(std::move(scriptati));
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "editor_finestra_carpenterie";
    fs::remove_all(d);
    fs::create_directories(d / "impostazioni");
    nubrel::TInputMovra m;
    CreaCampata(m);
    {
        drawings::TFormCarpent f;
        f.ChiediOpzioni = false;
        f.Prepara(m, d / "campata", d / "impostazioni");
        f.show();
        // The first plan is drawn once the window is on screen.
        for (int i = 0; i < 20 && f.Editor() == nullptr; ++i)
            QTest::qWait(20);
        ASSERT_NE(f.Editor(), nullptr);
        const auto& dis = f.Carpenteria()->DXFReader1.Disegno();
        const auto n = dis.entita.size();

        // New entities go on the layer chosen.
        ASSERT_GE(f.Livello->findText(QStringLiteral("SCALE")), 0);
        EXPECT_EQ(f.Livello->currentText(), QStringLiteral("0"));
        f.Livello->setCurrentText(QStringLiteral("Travi"));
        EXPECT_EQ(f.Editor()->LivelloCorrente, "Travi");

        // "Linea", a click 2 pixels off the column corner (15, 15) and one in
        // free space: the line runs from the corner snapped to its end.
        f.Act_Linea->trigger();
        EXPECT_TRUE(f.Act_Linea->isChecked());
        EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Selezionare i punti estremi della linea"));
        const QPoint a = Schermo(f, 15, 15) + QPoint(2, -1);
        const QPoint b = Schermo(f, 250, 200);
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, a);
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, b);
        ASSERT_EQ(dis.entita.size(), n + 1);
        const auto& l = dis.entita.back();
        ASSERT_EQ(l.tipo, DxfTipo::Linea);
        EXPECT_EQ(l.layer, "Travi");
        EXPECT_NEAR(l.punti[0].X, 15, 1e-4);
        EXPECT_NEAR(l.punti[0].Y, 15, 1e-4);
        const auto pb = f.PuntoDisegno(b);
        EXPECT_NEAR(l.punti[1].X, pb.X, 1e-9);
        EXPECT_NEAR(l.punti[1].Y, pb.Y, 1e-9);

        // "Interseca" on empty space: said in the status bar, nothing changed.
        f.Act_Interseca->trigger();
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 250, 300));
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 260, 320));
        EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Selezione non valida"));
        EXPECT_EQ(dis.entita.size(), n + 1);
        // "Ruota" with nothing selected, ended with the right button: refused.
        f.Act_Ruota->trigger();
        QTest::mouseClick(f.Vista->viewport(), Qt::RightButton, {}, Schermo(f, 250, 300));
        EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Selezione non valida"));

        // The stair: two clicks preview it, "OK" draws its 22 lines on
        // "SCALE" (outline, arrow, 13 treads).
        f.NumGra->setValue(12);
        f.Pedata->setValue(30);
        f.Largh->setValue(120);
        f.Direz->setValue(2);
        f.Act_Scala->trigger();
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 0, -300));
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 100, -300));
        EXPECT_EQ(f.JcorrPlatea, 4);
        EXPECT_EQ(dis.entita.size(), n + 1);
        f.BtnScalaApplica->click();
        EXPECT_EQ(dis.entita.size(), n + 1);
        f.BtnScalaOK->click();
        EXPECT_EQ(f.JcorrPlatea, 0);
        ASSERT_EQ(dis.entita.size(), n + 1 + 22);
        EXPECT_EQ(dis.entita.back().layer, "SCALE");
        // Undo takes the stair back in one step.
        f.Act_Annulla->trigger();
        ASSERT_EQ(dis.entita.size(), n + 1);

        // Esc ends the command.
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(f.GMenu, -1);
        EXPECT_FALSE(f.Act_Ruota->isChecked());
        EXPECT_TRUE(f.isVisible());
        // Esc again, with no command: the window asks before it closes;
        // "No", and it stays.
        EXPECT_FALSE(dlg->HaMostrato("Chiudere la finestra delle carpenterie?"));
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(dlg->HaMostrato("Chiudere la finestra delle carpenterie?"));
        EXPECT_TRUE(f.isVisible());

        // Leaving the storey and coming back: the line is there.
        f.Livelli->setCurrentIndex(0);
        f.Livelli->setCurrentIndex(1);
        ASSERT_EQ(dis.entita.size(), n + 1);
        EXPECT_NEAR(dis.entita.back().punti[0].X, 15, 1e-4);
        // Undo after coming back has nothing to take back; the new plan's
        // editor starts afresh.
        EXPECT_FALSE(f.Editor()->PuoAnnullare());

        // A command whose plan cannot be written: said, the edit kept on
        // screen, and the storey cannot be left until it is stored.
        f.Carpenteria()->NomeFileTmp = d / "manca" / "campata";
        f.Act_Linea->trigger();
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 250, 300));
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 400, 300));
        EXPECT_TRUE(dlg->HaMostrato("Impossibile salvare la carpenteria"));
        EXPECT_EQ(dis.entita.size(), n + 2);
        f.Livelli->setCurrentIndex(0);
        EXPECT_EQ(f.PianoCorrente(), 1);
        f.Carpenteria()->NomeFileTmp = d / "campata";
        f.Livelli->setCurrentIndex(0);
        f.Livelli->setCurrentIndex(1);
        EXPECT_EQ(dis.entita.size(), n + 2);
        // Esc with no command, answered "Sì": the window closes.
        dlg->risposte.push_back(vantor::TRisposta::Si);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    }
    vantor::InstallaDialoghi(std::move(prima));
}

// "Modifica": a click on a line shows its frame and its three grips; a
// click at its end grip and one elsewhere move that end; a start typed in
// the frame's table and "Applica" give the line back on the frame's layer.
TEST(EditorFinestraCarpenterie, ModificaPerPreseEFrame)
{
    auto prima = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "editor_finestra_carpenterie_modifica";
    fs::remove_all(d);
    fs::create_directories(d / "impostazioni");
    nubrel::TInputMovra m;
    CreaCampata(m);
    {
        drawings::TFormCarpent f;
        f.ChiediOpzioni = false;
        f.Prepara(m, d / "campata", d / "impostazioni");
        f.resize(1200, 800);
        f.show();
        for (int i = 0; i < 20 && f.Editor() == nullptr; ++i)
            QTest::qWait(20);
        ASSERT_NE(f.Editor(), nullptr);
        const auto& dis = f.Carpenteria()->DXFReader1.Disegno();
        f.Editor()->AggiungiLinea({100, 200}, {300, 200});
        const auto n = dis.entita.size();
        f.Snap->setCurrentIndex(3); // "Nessuno"
        f.Act_Modifica->trigger();
        EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Cliccare sull'elemento da modificare"));
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 180, 200));
        ASSERT_EQ(f.NumEntity, static_cast<int>(n) - 1);
        ASSERT_NE(f.FrameEntita, nullptr);
        auto* frame = f.findChild<QGroupBox*>(QStringLiteral("FrameEntita"));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->title(), QStringLiteral("Linea"));
        EXPECT_EQ(f.PuntiEvid.size(), 3u);
        // The end grip, then its new place.
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 300, 200));
        EXPECT_EQ(f.PresaCorrente, 1);
        const QPoint b = Schermo(f, 320, 260);
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, b);
        const auto pb = f.PuntoDisegno(b);
        ASSERT_EQ(dis.entita.size(), n);
        EXPECT_NEAR(dis.entita[n - 1].punti[1].X, pb.X, 1e-9);
        EXPECT_NEAR(dis.entita[n - 1].punti[1].Y, pb.Y, 1e-9);
        EXPECT_EQ(dis.entita[n - 1].punti[0].X, 100);
        f.grab().save(QString::fromStdString((d / "modifica_prese.png").string()));
        // The frame: the start typed, another layer, "Applica".
        auto* tabella = f.findChild<QTableWidget*>(QStringLiteral("PuntiEntita"));
        ASSERT_NE(tabella, nullptr);
        ASSERT_EQ(tabella->rowCount(), 2);
        tabella->item(0, 0)->setText(QStringLiteral("120"));
        auto* livello = f.findChild<QComboBox*>(QStringLiteral("LivelloEntita"));
        ASSERT_NE(livello, nullptr);
        livello->setCurrentText(QStringLiteral("SCALE"));
        f.findChild<QPushButton*>(QStringLiteral("ApplicaEntita"))->click();
        ASSERT_EQ(dis.entita.size(), n);
        const auto& l = dis.entita.back();
        EXPECT_EQ(l.tipo, DxfTipo::Linea);
        EXPECT_EQ(l.punti[0].X, 120);
        EXPECT_EQ(l.punti[0].Y, 200);
        EXPECT_NEAR(l.punti[1].X, std::round(pb.X * 100) / 100, 1e-9);
        EXPECT_EQ(l.layer, "SCALE");
        EXPECT_EQ(f.NumEntity, static_cast<int>(n) - 1);
        // A bad coordinate: said, nothing changed.
        tabella->item(0, 1)->setText(QStringLiteral("abc"));
        f.findChild<QPushButton*>(QStringLiteral("ApplicaEntita"))->click();
        EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Coordinate non valide alla riga 1"));
        EXPECT_EQ(dis.entita.back().punti[0].Y, 200);
        // Esc hides the frame and the grips.
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(f.PuntiEvid.empty());
        f.reject();
    }
    vantor::InstallaDialoghi(std::move(prima));
}

// "Livelli": a layer added and one recoloured in the dialog, the chooser of
// new entities' layer refilled; a layer in use deleted: said in the
// dialog, nothing changed. "Blocchi": a block renamed (its insertions
// follow), a block still inserted not deleted, "Inserisci..." starts the
// insertion of the block chosen.
TEST(EditorFinestraCarpenterie, DialoghiLivelliEBlocchi)
{
    auto scriptati = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dlg = scriptati.get();
    auto prima = vantor::InstallaDialoghi(std::move(scriptati));
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "editor_finestra_carpenterie_dialoghi";
    fs::remove_all(d);
    fs::create_directories(d / "impostazioni");
    nubrel::TInputMovra m;
    CreaCampata(m);
    {
        drawings::TFormCarpent f;
        f.ChiediOpzioni = false;
        f.Prepara(m, d / "campata", d / "impostazioni");
        f.show();
        for (int i = 0; i < 20 && f.Editor() == nullptr; ++i)
            QTest::qWait(20);
        ASSERT_NE(f.Editor(), nullptr);
        const auto& dis = f.Carpenteria()->DXFReader1.Disegno();
        const auto nLivelli = dis.layer.size();
        ASSERT_NE(dis.TrovaLayer("Travi"), nullptr);
        // Layer "Travi" (in use) deleted: refused in the dialog, then cancelled.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            auto* t = w->findChild<QTableWidget*>(QStringLiteral("TabellaLivelli"));
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0)->text() == QStringLiteral("Travi")) t->removeRow(r);
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("EsitoLivelli"))->text(),
                      QStringLiteral("Il livello \"Travi\" è usato da elementi del disegno: non eliminato"));
            w->reject();
        });
        f.Act_Livelli->trigger();
        EXPECT_EQ(dis.layer.size(), nLivelli);
        // A new layer named NOTE, colour 3, and "Travi" recoloured 5.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            auto* t = w->findChild<QTableWidget*>(QStringLiteral("TabellaLivelli"));
            for (auto* b : w->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Nuovo")) b->click();
            const int r = t->rowCount() - 1;
            t->item(r, 0)->setText(QStringLiteral("NOTE"));
            static_cast<QSpinBox*>(t->cellWidget(r, 1))->setValue(3);
            for (int k = 0; k < t->rowCount(); ++k)
                if (t->item(k, 0)->text() == QStringLiteral("Travi"))
                    static_cast<QSpinBox*>(t->cellWidget(k, 1))->setValue(5);
            w->grab().save(QString::fromStdString((d / "livelli.png").string()));
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        f.Act_Livelli->trigger();
        ASSERT_EQ(dis.layer.size(), nLivelli + 1);
        ASSERT_NE(dis.TrovaLayer("NOTE"), nullptr);
        EXPECT_EQ(dis.TrovaLayer("NOTE")->colore, 3);
        EXPECT_EQ(dis.TrovaLayer("Travi")->colore, 5);
        EXPECT_GE(f.Livello->findText(QStringLiteral("NOTE")), 0);

        // Blocks: a line made block "B1", inserted once more.
        f.Editor()->AggiungiLinea({100, 200}, {300, 200});
        f.Editor()->AEntityEvid = {static_cast<int>(dis.entita.size()) - 1};
        f.Editor()->CreaBlocco("B1", {100, 200});
        dlg->testi.push_back(std::string("B2"));
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            auto* t = w->findChild<QTableWidget*>(QStringLiteral("TabellaBlocchi"));
            // The plan's own blocks (the keys of the sections used) are
            // listed too: the user's block is found by its name.
            int rb = -1;
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0)->text() == QStringLiteral("B1")) rb = r;
            ASSERT_GE(rb, 0);
            EXPECT_EQ(t->item(rb, 2)->text(), QStringLiteral("1"));
            t->setCurrentCell(rb, 0);
            for (auto* b : w->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Rinomina...")) b->click();
            EXPECT_EQ(t->item(rb, 0)->text(), QStringLiteral("B2"));
            w->grab().save(QString::fromStdString((d / "blocchi.png").string()));
            t->setCurrentCell(rb, 0);
            for (auto* b : w->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Elimina")) b->click();
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("EsitoBlocchi"))->text(),
                      QStringLiteral("Il blocco \"B2\" è inserito 1 volta nel disegno: non eliminato"));
            for (auto* b : w->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Inserisci...")) b->click();
        });
        f.Act_Blocchi->trigger();
        EXPECT_EQ(dis.entita.back().blocco, "B2");
        EXPECT_TRUE(f.Act_Inserisci_Blocco->isChecked());
        const auto n = dis.entita.size();
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 250, 300));
        ASSERT_EQ(dis.entita.size(), n + 1);
        EXPECT_EQ(dis.entita.back().tipo, DxfTipo::Inserto);
        EXPECT_EQ(dis.entita.back().blocco, "B2");
        f.reject();
    }
    vantor::InstallaDialoghi(std::move(prima));
}

// "Ferri Solaio" on the example's storey 1 as a user runs it: a click on a
// strip's panel, then the scheme's corner; the floor rebar window opens on
// the strip's bars and is closed; the scheme is one block framed 1048 x 652
// from the clicked point (riferimenti/editor_carpenteria_schemi.py); the
// same strip again and a failed strip are refused in the status bar; undo
// takes the block and its insertion away.
TEST(EditorFinestraCarpenterie, FerriSolaioSulPianoDellEsempio)
{
    auto prima = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    auto& es = esempio_disegni::EsempioCalcolato("esempio.mvq");
    auto& stati = es.Modello.DatiGenModello.StrutturaDatiGenerali.Stati;
    const auto statiPrima = stati;
    stati.StatoCalcolo = stati.StatoVerifiche = 2;
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "editor_finestra_carpenterie_schemi";
    fs::remove_all(d);
    fs::create_directories(d / "impostazioni");
    {
        drawings::TFormCarpent f;
        f.ChiediOpzioni = false;
        f.Prepara(es.Modello, es.Base, d / "impostazioni");
        auto& c = *f.Carpenteria();
        ASSERT_EQ(c.PianoCorrente, 1);
        // The plan drawn afresh, without the schemes under it.
        fs::remove(c.NomeFile());
        c.CarpentOpz.Opz.Sol_Sch = false;
        c.CarpentOpz.Opz.Bal_Sch = false;
        f.resize(1500, 950);
        f.show();
        for (int i = 0; i < 50 && f.Editor() == nullptr; ++i)
            QTest::qWait(20);
        ASSERT_NE(f.Editor(), nullptr);
        ASSERT_EQ(c.NumTraCon, 1);
        const auto& dis = c.DXFReader1.Disegno();
        const std::size_t n0 = dis.entita.size(), b0 = dis.blocchi.size();
        f.Snap->setCurrentIndex(3); // "Nessuno": the scheme where clicked
        // The floor rebar window the scheme opens, closed as it comes.
        int finestre = 0;
        QTimer chiudi;
        QObject::connect(&chiudi, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w != &f) {
                ++finestre;
                w->close();
            }
        });
        chiudi.start(50);

        const auto& tr = c.TrCont[0];
        const auto pannello = c.ContornoPannelloSolaio(tr.appoggi[1].Filo);
        double gx = 0, gy = 0;
        for (const auto& q : pannello)
            gx += q.X / static_cast<double>(pannello.size()), gy += q.Y / static_cast<double>(pannello.size());
        f.Act_Ferri_Solaio->trigger();
        EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Selezionare il solaio"));
        // The pointer over the strip: named, its span panels lit up.
        Muovi(f, Schermo(f, gx, gy));
        EXPECT_EQ(f.InfoStato->text().toStdString(), "STC" + std::to_string(tr.NumSchema));
        EXPECT_EQ(f.Suggerimento.toStdString(), "STC" + std::to_string(tr.NumSchema));
        EXPECT_EQ(f.NumeroEvidenziati(), tr.numAppoggi - 1);
        QTest::qWait(20);
        f.grab().save(QString::fromStdString((d / "finestra_ferri_solaio_cursore.png").string()));
        // Off the floor: nothing lit up, nothing named.
        f.Movimento({-1e5, -1e5});
        EXPECT_EQ(f.NumeroEvidenziati(), 0);
        EXPECT_TRUE(f.InfoStato->text().isEmpty());
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, gx, gy));
        EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Indicare la posizione dello schema"));
        // The corner clicked in the view's lower left.
        const QPoint angolo(30, f.Vista->viewport()->height() - 30);
        const auto P = f.PuntoDisegno(angolo);
        // While its place is asked the scheme's name and corner follow the pointer.
        Muovi(f, angolo);
        EXPECT_EQ(f.InfoStato->text().toStdString(), "Schema STC" + std::to_string(tr.NumSchema));
        // Its frame, 1048 x 652 (riferimenti/editor_carpenteria_schemi.py), and its name.
        EXPECT_NEAR(f.AnteprimaSchema.Larghezza, 1048, 1e-2);
        EXPECT_NEAR(f.AnteprimaSchema.Altezza, 652, 1e-2);
        EXPECT_EQ(f.NumeroEvidenziati(), 2);
        // Measuring opened no window and left the plan as it was.
        EXPECT_EQ(finestre, 0);
        EXPECT_EQ(dis.entita.size(), n0);
        QTest::qWait(20);
        f.grab().save(QString::fromStdString((d / "finestra_ferri_solaio_posizione.png").string()));
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, angolo);
        EXPECT_EQ(finestre, 1);
        ASSERT_EQ(dis.entita.size(), n0 + 1);
        ASSERT_EQ(dis.blocchi.size(), b0 + 1);
        const auto& ins = dis.entita.back();
        ASSERT_EQ(ins.tipo, DxfTipo::Inserto);
        EXPECT_EQ(ins.blocco, "STC" + std::to_string(tr.NumSchema) + "P1");
        const auto* b = dis.TrovaBlocco(ins.blocco);
        ASSERT_NE(b, nullptr);
        double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
        for (const auto& e : b->entita)
            if (e.tipo == DxfTipo::Linea || e.tipo == DxfTipo::Polilinea)
                for (const auto& q : e.punti) {
                    const double x = q.X - b->base.X + ins.punti[0].X, y = q.Y - b->base.Y + ins.punti[0].Y;
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        EXPECT_NEAR(x0, P.X, 1e-2);
        EXPECT_NEAR(x1 - x0, 1048, 1e-2);
        EXPECT_NEAR(y1, P.Y, 1e-2);
        EXPECT_NEAR(y1 - y0, 652, 1e-2);
        EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Selezionare il solaio"));
        f.Vista->ZoomEstensione(); // the whole plan with the scheme in view
        QTest::qWait(50);
        f.grab().save(QString::fromStdString((d / "finestra_ferri_solaio.png").string()));

        // "Sposta Ferri": the scheme picked by its insertion, then a base
        // point and a new one askew; it slides along its slab (its angle 0:
        // along x) only, in one undo step.
        const auto P0 = ins.punti[0];
        f.Act_Sposta_Ferri->trigger();
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, P0.X, P0.Y));
        EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Indicare un punto base e la sua nuova posizione"));
        EXPECT_TRUE(f.EntSelValido);
        EXPECT_EQ(f.AngSol, 0.0f);
        const QPoint q1 = Schermo(f, P0.X + 200, P0.Y - 200), q2 = q1 + QPoint(120, -45);
        const auto d1 = f.PuntoDisegno(q1), d2 = f.PuntoDisegno(q2);
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, q1);
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, q2);
        ASSERT_EQ(dis.entita.size(), n0 + 1);
        EXPECT_NEAR(dis.entita.back().punti[0].X, P0.X + (d2.X - d1.X), 1e-6);
        EXPECT_NEAR(dis.entita.back().punti[0].Y, P0.Y, 1e-9);
        EXPECT_GT(d2.Y - d1.Y, 1); // the pointer went up too
        f.Act_Annulla->trigger();
        EXPECT_NEAR(dis.entita.back().punti[0].X, P0.X, 1e-9);
        f.Act_Ferri_Solaio->trigger();

        // The same strip again: refused in the status bar.
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, gx, gy));
        EXPECT_EQ(f.StatusBar1->currentMessage(),
                  QString::fromUtf8("I ferri sono gi\xC3\xA0 presenti, si deve prima cancellarli"));
        // A strip whose check failed: refused, the reason said.
        c.TrCont[1].EsitoVerifica = checkdata::EV_KO;
        const auto& tr2 = c.TrCont[1];
        const auto p2 = c.ContornoPannelloSolaio(tr2.appoggi[1].Filo);
        double hx = 0, hy = 0;
        for (const auto& q : p2)
            hx += q.X / static_cast<double>(p2.size()), hy += q.Y / static_cast<double>(p2.size());
        // The pointer over it: lit up with its reason.
        f.Movimento({hx, hy});
        EXPECT_EQ(f.InfoStato->text().toStdString(),
                  "Schema STC" + std::to_string(tr2.NumSchema) +
                      " non inserito: verifica non soddisfatta (si disegnerebbero solo il contorno e la nota)");
        EXPECT_EQ(f.NumeroEvidenziati(), tr2.numAppoggi - 1);
        QTest::qWait(20);
        f.grab().save(QString::fromStdString((d / "finestra_ferri_solaio_rifiuto.png").string()));
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, hx, hy));
        EXPECT_EQ(f.StatusBar1->currentMessage().toStdString(),
                  "Schema STC" + std::to_string(tr2.NumSchema) +
                      " non inserito: verifica non soddisfatta (si disegnerebbero solo il contorno e la nota)");
        EXPECT_EQ(dis.entita.size(), n0 + 1);
        c.TrCont[1].EsitoVerifica = checkdata::EV_OK;

        // Undo: the block and its insertion gone.
        f.Act_Annulla->trigger();
        EXPECT_EQ(dis.entita.size(), n0);
        EXPECT_EQ(dis.blocchi.size(), b0);
        chiudi.stop();
        f.accept();
    }
    stati = statiPrima;
    vantor::InstallaDialoghi(std::move(prima));
}

// The pointer over a line names it for the command that picks lines; the
// "Proprietà" of a picked selection: the frame shows how many and which,
// "Applica" gives them the chosen layer and colour in one undo step.
TEST(EditorFinestraCarpenterie, CursoreEProprieta)
{
    auto prima = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "editor_finestra_carpenterie_proprieta";
    fs::remove_all(d);
    fs::create_directories(d / "impostazioni");
    nubrel::TInputMovra m;
    CreaCampata(m);
    {
        drawings::TFormCarpent f;
        f.ChiediOpzioni = false;
        f.Prepara(m, d / "campata", d / "impostazioni");
        f.resize(1300, 850);
        f.show();
        for (int i = 0; i < 20 && f.Editor() == nullptr; ++i)
            QTest::qWait(20);
        ASSERT_NE(f.Editor(), nullptr);
        const auto& dis = f.Carpenteria()->DXFReader1.Disegno();
        f.Snap->setCurrentIndex(3); // "Nessuno"
        f.Act_Linea->trigger();
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 100, 150));
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 400, 150));
        ASSERT_EQ(dis.entita.back().tipo, DxfTipo::Linea);
        const int linea = static_cast<int>(dis.entita.size()) - 1;

        // "Interseca" picks lines: the one under the pointer is named.
        f.Act_Interseca->trigger();
        Muovi(f, Schermo(f, 250, 150));
        EXPECT_EQ(f.InfoStato->text(), QStringLiteral("LINE"));
        EXPECT_EQ(f.Suggerimento, QStringLiteral("LINE - Layer: 0"));
        // Over empty space: nothing.
        f.Movimento({250, 400});
        EXPECT_TRUE(f.InfoStato->text().isEmpty());
        EXPECT_TRUE(f.Suggerimento.isEmpty());
        // "Ridimensiona Testo" picks texts only: the line is not named.
        f.Act_Ridimensiona_Testo->trigger();
        f.Movimento({250, 150});
        EXPECT_TRUE(f.InfoStato->text().isEmpty());
        // "Ridimensiona Testo Livello" names a text with its layer.
        f.Act_Testo->trigger();
        f.TestoNuovo->setText(QStringLiteral("Nota"));
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 150, 250));
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 350, 250));
        ASSERT_EQ(dis.entita.back().tipo, DxfTipo::Testo);
        const int testo = static_cast<int>(dis.entita.size()) - 1;
        f.Act_Ridimensiona_Testo_Livello->trigger();
        f.Movimento(dis.entita.back().punti.at(0));
        EXPECT_EQ(f.InfoStato->text(), QStringLiteral("TEXT - Layer: 0"));

        // "Proprietà": the line and the text picked, the right button ends.
        f.Act_Proprieta->trigger();
        EXPECT_TRUE(f.Act_Proprieta->isChecked());
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 250, 150));
        QTest::mouseClick(f.Vista->viewport(), Qt::LeftButton, {}, Schermo(f, 250, 250));
        ASSERT_EQ(f.Editor()->AEntityEvid.size(), 2u);
        QTest::mouseClick(f.Vista->viewport(), Qt::RightButton, {}, Schermo(f, 250, 400));
        auto* frame = f.findChild<QGroupBox*>(QStringLiteral("FrameProprieta"));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("NumeroProprieta"))->text(), QStringLiteral("2"));
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("TipiProprieta"))->text(), QStringLiteral("1 LINE, 1 TEXT"));
        auto* livello = f.findChild<QComboBox*>(QStringLiteral("LivelloProprieta"));
        auto* colore = f.findChild<QSpinBox*>(QStringLiteral("ColoreProprieta"));
        EXPECT_EQ(livello->currentText(), QStringLiteral("0"));
        EXPECT_EQ(colore->value(), vantor::kColoreDaLayer);
        livello->setCurrentText(QStringLiteral("SCALE"));
        colore->setValue(1);
        QTest::qWait(20);
        f.grab().save(QString::fromStdString((d / "finestra_proprieta.png").string()));
        QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("ApplicaProprieta")), Qt::LeftButton);
        for (int e : {linea, testo}) {
            EXPECT_EQ(dis.entita.at(static_cast<std::size_t>(e)).layer, "SCALE");
            EXPECT_EQ(dis.entita.at(static_cast<std::size_t>(e)).colore, 1);
        }
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(f.Editor()->AEntityEvid.empty());
        EXPECT_TRUE(f.StatusBar1->currentMessage().startsWith(QString::fromUtf8("Propriet\xC3\xA0 applicate a 2 elementi")));
        // One undo step takes both back.
        f.Act_Annulla->trigger();
        for (int e : {linea, testo}) {
            EXPECT_EQ(dis.entita.at(static_cast<std::size_t>(e)).layer, "0");
            EXPECT_EQ(dis.entita.at(static_cast<std::size_t>(e)).colore, vantor::kColoreDaLayer);
        }
        // An entity on a layer the plan's table lacks: its layer stays, the
        // colour chosen is set.
        {
            auto& disM = f.Carpenteria()->DXFReader1.Disegno();
            vantor::DxfEntita x;
            x.layer = "IGNOTO";
            x.punti = {{100, 350}, {400, 350}};
            disM.entita.push_back(x);
            const int ignota = static_cast<int>(disM.entita.size()) - 1;
            f.Act_Proprieta->trigger();
            ASSERT_TRUE(f.Act_Proprieta->isChecked());
            f.Editor()->AEntityEvid = {ignota};
            f.Clic({0, 0}, true);
            EXPECT_EQ(livello->currentText(), QStringLiteral("(invariato)"));
            colore->setValue(2);
            QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("ApplicaProprieta")), Qt::LeftButton);
            EXPECT_EQ(disM.entita.at(static_cast<std::size_t>(ignota)).layer, "IGNOTO");
            EXPECT_EQ(disM.entita.at(static_cast<std::size_t>(ignota)).colore, 2);
        }
        // "A tutto schermo": the bars and the status bar go, and come back.
        ASSERT_NE(f.Act_Tutto_Schermo, nullptr);
        EXPECT_TRUE(f.ToolBarInput->isVisible());
        f.Act_Tutto_Schermo->trigger();
        EXPECT_FALSE(f.ToolBarInput->isVisible());
        EXPECT_FALSE(f.ToolBarModifica->isVisible());
        EXPECT_FALSE(f.StatusBar1->isVisible());
        EXPECT_TRUE(f.Vista->isVisible());
        QTest::qWait(20);
        f.grab().save(QString::fromStdString((d / "finestra_tutto_schermo.png").string()));
        f.Act_Tutto_Schermo->trigger();
        EXPECT_TRUE(f.ToolBarInput->isVisible());
        EXPECT_TRUE(f.StatusBar1->isVisible());
        f.accept();
    }
    vantor::InstallaDialoghi(std::move(prima));
}

} // namespace carpenterie_editor_finestra

namespace carpenterie_editor_finestra {

// "&?" of the plan window: "Sommario" and F1 ("Argomento") open the
// program's help file at its contents and at this window's topic; without
// the file the user is told which file is missing and nothing is opened.
TEST(EditorFinestraCarpenterie, GuidaSommarioEArgomento)
{
    auto scriptati = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dlg = scriptati.get();
    auto prima = vantor::InstallaDialoghi(std::move(scriptati));
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "editor_finestra_carpenterie_guida";
    fs::remove_all(d);
    fs::create_directories(d / "impostazioni");
    nubrel::TInputMovra m;
    CreaCampata(m);
    {
        drawings::TFormCarpent f;
        f.ChiediOpzioni = false;
        std::vector<std::pair<fs::path, int>> aperti;
        f.ApriFileHelp = [&](const fs::path& p, int c) { aperti.emplace_back(p, c); };
        f.FileHelp = d / "movra.chm";
        f.Prepara(m, d / "campata", d / "impostazioni");
        f.show();
        for (int i = 0; i < 20 && f.Editor() == nullptr; ++i)
            QTest::qWait(20);
        // The menu as the user sees it.
        QStringList voci;
        for (QAction* a : f.Menu->actions())
            voci << a->text();
        EXPECT_EQ(voci.back(), QStringLiteral("&?"));
        EXPECT_EQ(f.Act_Sommario->text(), QStringLiteral("Sommario"));
        EXPECT_EQ(f.Act_Argomento->shortcut(), QKeySequence(Qt::Key_F1));

        // No help file: told, nothing opened.
        f.Act_Argomento->trigger();
        EXPECT_TRUE(aperti.empty());
        ASSERT_EQ(dlg->mostrati.size(), 1u);
        EXPECT_EQ(dlg->mostrati[0].testo, "La guida del programma non è disponibile: manca il file \"" +
                                              (d / "movra.chm").string() + "\".");

        // With the file: the contents, then the window's topic by F1.
        { std::ofstream(d / "movra.chm") << "guida"; }
        f.Act_Sommario->trigger();
        QTest::keyClick(&f, Qt::Key_F1);
        ASSERT_EQ(aperti.size(), 2u);
        EXPECT_EQ(aperti[0], std::make_pair(d / "movra.chm", 0));
        EXPECT_EQ(aperti[1], std::make_pair(d / "movra.chm", 173));
        EXPECT_EQ(dlg->mostrati.size(), 1u);
        f.reject();
    }
    vantor::InstallaDialoghi(std::move(prima));
    fs::remove_all(d);
}

} // namespace carpenterie_editor_finestra
