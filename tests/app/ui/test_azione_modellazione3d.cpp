// "Modellazione 3D" from the main window on each example archive: the 3D
// editor opens on the archive's model and closes, and the model it leaves
// is byte for byte the one it found when nothing was edited.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "app/archive/UGestioneArchivi.h"
#include "app/ui/window/UAbout.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/input/UFormDatiStruttura.h"
#include "app/ui/window/UFormPrincipale.h"
#include "modeleditor/ModTel3D_DefTipi.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "platform/corlin/Panel3d.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

// Opens the 3D editor through the main window's action, on scratch copies of the example archives,
// and works on it while it is modal. Triggering the action returns only when the editor closes, so
// each test first starts a 50 ms timer whose callback finds the editor as the active modal widget,
// reads or operates it, and rejects it; the results are checked after the trigger returns. Each
// test builds the program, then the main window, and connects the two. It destroys them in the
// opposite order before putting back the previous dialogs and the splash interval.
std::string Byte(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(AzioneModellazione3D, ApreEChiudeSugliEsempi)
{
    // The interval is a static member shared by the whole process, so it is set back to 3000 at
    // the end.
    TFormSplash::IntervalloSplash = 1;
    for (const char* esempio : {"esempio.mvq", "esempio_muratura.mvq", "esempio_pareti.mvq", "esempio_esistente.mvq"}) {
        // Adds the example's name to any failure reported in this pass of the loop.
        SCOPED_TRACE(esempio);
        // Initialised once although it sits in the loop, so the four examples get folders ending
        // in 0, 1, 2 and 3.
        static std::atomic<int> n{0};
        const fs::path radice =
            fs::path(MOVRA_TEST_TMP) / ("modellazione3d-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        const fs::path archivio = radice / "prog" / esempio;
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / esempio, archivio);
        auto vecchi = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
        {
            app::TAmbienteArchivi a;
            a.pathExe = (radice / "exe").string();
            a.cartellaTemp = (radice / "tmp").string();
            a.nomeProgramma = "movra";
            a.leggiRigaComando = false;
            // The archive is handed over as a program parameter; the window title checked below
            // shows that this is the one the editor opened on.
            a.parametri = {archivio.string()};
            auto programma = std::make_unique<TProgrammaMovra>(a);
            auto w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
            programma->Collega(*w);
            programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
            w->show();
            // The reference copy has to be written before the editor opens. SalvaFile gets a name
            // without extension; the part compared later is prima.Modello.
            programma->Modello().SalvaFile(radice / "prima");
            QString titolo;
            std::size_t oggetti = 0;
            bool combinazioni = false;
            QTimer t;
            t.setInterval(50);
            // Runs inside the editor's own event loop, while the trigger call below is still
            // waiting. Ticks that find no editor do nothing.
            QObject::connect(&t, &QTimer::timeout, [&] {
                if (auto* f = qobject_cast<modeleditor::TFormMod3D*>(QApplication::activeModalWidget())) {
                    titolo = f->windowTitle();
                    oggetti = f->UltimaScena().Oggetti.size();
                    // Notes only whether the hook is set; it is not called.
                    combinazioni = static_cast<bool>(f->Stato.ApriCombinazioniCarico);
                    // Closing the editor is what lets the trigger call return.
                    f->reject();
                }
            });
            t.start();
            // The form currently shown is activated if there is one, otherwise the main window
            // itself.
            QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
            corrente->activateWindow();
            // Activation is asynchronous, so the test waits for it before triggering the action.
            ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
            QAction* az = w->Azione(QStringLiteral("actModellazione3D"));
            ASSERT_NE(az, nullptr);
            // Triggering a disabled QAction does nothing, so the action is enabled by hand first.
            az->setEnabled(true);
            az->trigger();
            t.stop();
            // If the callback never met the editor, the title is still empty and the object count
            // still 0, so these checks fail instead of passing unnoticed.
            EXPECT_TRUE(titolo.startsWith(QStringLiteral("Modellazione 3D - "))) << titolo.toStdString();
            EXPECT_TRUE(titolo.endsWith(QString::fromLatin1(esempio))) << titolo.toStdString();
            EXPECT_GT(oggetti, 0u);
            // the load commands can send the user to the combinations' table
            EXPECT_TRUE(combinazioni);
            programma->Modello().SalvaFile(radice / "dopo");
            EXPECT_EQ(Byte(radice / "prima.Modello"), Byte(radice / "dopo.Modello"));
            // The window was built on the links that the program supplies, so it goes before the
            // program.
            w.reset();
            programma.reset();
        }
        vantor::InstallaDialoghi(std::move(vecchi));
        fs::remove_all(radice);
    }
    TFormSplash::IntervalloSplash = 3000;
}

// The main window's menus go with the editor and come back: chosen from
// the editor's bar, "Modellazione 3D" brings the open editor forward
// instead of opening a second one inside it; the axonometric item is the
// editor's while it runs.
TEST(AzioneModellazione3D, IMenuPrincipaliNellEditor)
{
    TFormSplash::IntervalloSplash = 1;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("modellazione3d-menu-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(radice / d);
    const fs::path archivio = radice / "prog" / "esempio.mvq";
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", archivio);
    auto vecchi = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    {
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        a.parametri = {archivio.string()};
        auto programma = std::make_unique<TProgrammaMovra>(a);
        auto w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        w->show();
        // The menu titles, in order, as they stand before the editor opens; they are compared with
        // the editor's bar and again with the main window after closing.
        QStringList menuPrincipali;
        for (QAction* m : w->menuBar()->actions())
            menuPrincipali << m->text();
        QAction* assonometrica = w->Voce(QStringLiteral("Utilizzavisioneassonometrica1"));
        ASSERT_NE(assonometrica, nullptr);
        // The state is recorded, not assumed, because the item must return to whatever it was.
        const bool abilitata = assonometrica->isEnabled();
        QAction* az = w->Azione(QStringLiteral("actModellazione3D"));
        ASSERT_NE(az, nullptr);
        az->setEnabled(true);
        QStringList nellEditor;
        int editor = 0, dentro = 0;
        bool voceSpenta = false;
        QTimer t;
        t.setInterval(50);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* f = qobject_cast<modeleditor::TFormMod3D*>(QApplication::activeModalWidget());
            // Lets the callback through once. While no editor is up the first test returns before
            // the counter moves; the first tick with an editor reads 0 and goes on, and later ones
            // read 1 or more and return. Without it, a tick arriving during the nested trigger
            // could run the body again.
            if (!f || dentro++)
                return;
            ++editor;
            // If no menu was lent, the list stays empty and the comparison with the main titles
            // fails.
            if (f->MenuPrestato)
                for (QAction* m : f->MenuPrestato->actions())
                    nellEditor << m->text();
            voceSpenta = !assonometrica->isEnabled();
            // From the editor's own bar: the same editor, brought forward.
            az->trigger();
            // The active modal widget must still be the same object, so no second editor lies on
            // top of it.
            EXPECT_EQ(QApplication::activeModalWidget(), f);
            f->reject();
        });
        t.start();
        QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
        corrente->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
        az->trigger();
        t.stop();
        // The guard keeps this from exceeding 1, so the check proves that the callback did reach
        // an editor.
        EXPECT_EQ(editor, 1);
        // Keeps the next comparison from succeeding on two empty lists.
        EXPECT_FALSE(menuPrincipali.isEmpty());
        EXPECT_EQ(nellEditor, menuPrincipali);
        EXPECT_TRUE(voceSpenta);
        EXPECT_EQ(assonometrica->isEnabled(), abilitata);
        QStringList dopo;
        for (QAction* m : w->menuBar()->actions())
            dopo << m->text();
        EXPECT_EQ(dopo, menuPrincipali);
        w.reset();
        programma.reset();
    }
    vantor::InstallaDialoghi(std::move(vecchi));
    fs::remove_all(radice);
    TFormSplash::IntervalloSplash = 3000;
}

// "Tipologie" in the editor opened from the main window: the section
// types' table opens over it; the depth of a beam's type typed there, the
// solid view shows the beam that deep.
TEST(AzioneModellazione3D, TipologieDallEditorRidisegnateNellaVista)
{
    TFormSplash::IntervalloSplash = 1;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("modellazione3d-tipologie-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(radice / d);
    const fs::path archivio = radice / "prog" / "esempio.mvq";
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", archivio);
    auto vecchi = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    {
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        a.parametri = {archivio.string()};
        auto programma = std::make_unique<TProgrammaMovra>(a);
        auto w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        w->show();
        auto& m = programma->Modello();
        // A level beam of a rectangular type without a turn.
        int piano = -1, num = 0;
        // Storeys count from 0 and elements from 1, so num at 0 means nothing found yet and ends
        // both loops once set.
        for (int s = 0; s <= nubrel::MaxPiani && !num; ++s)
            for (int n = 1; n <= m.GestioneAste.numElementi(s) && !num; ++n) {
                const auto x = m.GestioneAste.getAsta1(s, n);
                // With neither the beam nor its section turned, the vertical extent of the drawn
                // solid equals the section depth D[2]. Sezione is tested first so that Tipologia
                // is asked only for numbers from 1 up.
                if (x.TipoAsta == nubrel::TTipoAsta::Trave && x.Rotazione == 0 && x.Sezione >= 1 &&
                    m.EditorTipologie.Tipologia(x.Sezione).Forma == 'R' &&
                    m.EditorTipologie.Tipologia(x.Sezione).Angolo == 0)
                    piano = s, num = n;
            }
        ASSERT_GT(num, 0);
        const int tipo = m.GestioneAste.getAsta1(piano, num).Sezione;
        // A copy, taken before the table changes the stored depth.
        const float h0 = m.EditorTipologie.Tipologia(tipo).D[2];
        // Scene objects carry this code, built from the element's global id and its kind, so the
        // beam's faces can be picked out of the whole scene.
        const int32_t codice = modeleditor::codificaIdRef(m.GestioneAste.getIdGlobale(piano, num),
                                                          modeleditor::TTipoElemMod3d::EM_Asta);
        // Measures the beam's height as the span of z over its faces: corners between 270 and 300
        // give 30. If no face matches, the result is a huge negative number, which cannot pass for
        // a depth.
        auto altezza = [&](const corlin::TScenaPanel3D& sc) {
            double lo = 1e300, hi = -1e300;
            for (const auto& o : sc.Oggetti)
                if (o.Codice == codice && o.Forma == corlin::TFormaOggettoPanel3D::Faccia)
                    for (const auto& p : o.P)
                        lo = std::min(lo, p[2]), hi = std::max(hi, p[2]);
            return hi - lo;
        };
        double prima = 0, dopo = 0;
        bool tabella = false;
        int dentro = 0;
        QTimer t;
        t.setInterval(50);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* f = qobject_cast<modeleditor::TFormMod3D*>(QApplication::activeModalWidget());
            // The timer keeps ticking while the table is open and after it closes, so only the
            // first tick that finds the editor may do the work.
            if (!f || dentro++)
                return;
            // The solid view comes first, since the height is measured on the faces drawn there.
            f->Bottone(modeleditor::TBottoneMod3D::TB_Visione_Solida)->trigger();
            prima = altezza(f->UltimaScena());
            // The table, modal over the editor: the type 20 cm deeper.
            QTimer::singleShot(100, [&] {
                // Scheduled before the table is opened, because the trigger below returns only
                // after the table closes; by the time this runs, the active modal widget should be
                // the table.
                auto* d = qobject_cast<TFormDatiStruttura*>(QApplication::activeModalWidget());
                if (!d)
                    return;
                tabella = d->windowTitle().contains(QStringLiteral("Tipologie sezioni"));
                // Types count from 1 and rows from 0, so type 1 is in row 0. Column 3 holds the
                // depth: a type 30 deep gets the text 50.
                d->Tabella->item(tipo - 1, 3)->setText(QString::number(h0 + 20));
                d->accept();
            });
            f->Bottone(modeleditor::TBottoneMod3D::TB_Tipologie)->trigger();
            // Read once the table has closed, with no other command in between, so the scene must
            // already have been redrawn with the new depth.
            dopo = altezza(f->UltimaScena());
            f->reject();
        });
        t.start();
        QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
        corrente->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
        QAction* az = w->Azione(QStringLiteral("actModellazione3D"));
        ASSERT_NE(az, nullptr);
        az->setEnabled(true);
        az->trigger();
        t.stop();
        // Shows that the table was reached; otherwise the depth would never have been edited.
        EXPECT_TRUE(tabella);
        EXPECT_NEAR(prima, h0, 1e-3);
        // The drawn beam must have grown by 20, and the check after it asks the same of the stored
        // type, so view and model are tested separately.
        EXPECT_NEAR(dopo, h0 + 20, 1e-3);
        EXPECT_FLOAT_EQ(m.EditorTipologie.Tipologia(tipo).D[2], h0 + 20);
        w.reset();
        programma.reset();
    }
    vantor::InstallaDialoghi(std::move(vecchi));
    fs::remove_all(radice);
    TFormSplash::IntervalloSplash = 3000;
}
