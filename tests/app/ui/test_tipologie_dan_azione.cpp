// The "Tipologie DAN" command of the main window, used as a user would: on
// the example archive switched to the Eurocode, the window opens on the
// model's type; OK stores the edits as one undo step and marks the archive
// changed; Cancel changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/ui/window/UAbout.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UFormPrincipale.h"
#include "checkdata/ui/UEditorTipologieDANDialog.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

class ComandoTipologieDAN : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("tipologie-dan-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        const fs::path esempio = radice / "prog" / "esempio.mvq";
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", esempio);
        vecchi = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
        TFormSplash::IntervalloSplash = 1;
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        a.parametri = {esempio.string()};
        programma = std::make_unique<TProgrammaMovra>(a);
        w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        programma.reset();
        vantor::InstallaDialoghi(std::move(vecchi));
        TFormSplash::IntervalloSplash = 3000;
        fs::remove_all(radice);
    }
    nubrel::TInputMovra& M() { return programma->Modello(); }
    QAction* Azione() { return w->Azione(QStringLiteral("ActTipologieDAN")); }
    // Triggers the command; `usa` acts on the window while it is shown.
    void Esegui(const std::function<void(checkdata::TEditorTipologieDANDialog&)>& usa)
    {
        // The commands run only for the active window, as with a user's click.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        bool vista = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<checkdata::TEditorTipologieDANDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            vista = true;
            usa(*f);
        });
        Azione()->trigger();
        EXPECT_TRUE(vista);
    }
    static QDoubleSpinBox* Fattore(checkdata::TEditorTipologieDANDialog& f, int g, int v)
    {
        return f.findChild<QDoubleSpinBox*>(QString("Fattore_%1_%2").arg(g).arg(v));
    }

    fs::path radice;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    std::unique_ptr<TFormPrincipale> w;
};

TEST_F(ComandoTipologieDAN, OkMemorizzaAnnullaNonCambia)
{
    ASSERT_TRUE(w->archivioInizializzato);
    // The command belongs to the Eurocode.
    M().ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = vantor::TNormativa::Eurocodici; });
    w->GestionePulsanti();
    ASSERT_TRUE(Azione()->isEnabled());
    programma->FormGestioneArchivi()->SetFlagModifiche(false);
    const vantor::TDatiDAN prima = M().EditorTipologieDAN.getTipoDefault();

    // Cancel after an edit: the model keeps its type, the archive is unchanged.
    Esegui([](checkdata::TEditorTipologieDANDialog& f) {
        Fattore(f, 8, 1)->setValue(1.6);
        f.reject();
    });
    EXPECT_EQ(M().EditorTipologieDAN.getTipoDefault(), prima);
    EXPECT_FALSE(programma->FormGestioneArchivi()->FlagModifiche());

    // OK: the window showed the model's values; the edit is stored, and the
    // checks made with the old factors are no longer valid.
    M().DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    M().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
    vantor::TDatiDAN mostrato;
    Esegui([&](checkdata::TEditorTipologieDANDialog& f) {
        mostrato = f.Dati();
        Fattore(f, 8, 1)->setValue(1.6);
        if (const char* cattura = std::getenv("MOVRA_CATTURA")) // a picture of the window, on request
            f.grab().save(QString::fromLocal8Bit(cattura));
        f.accept();
    });
    EXPECT_EQ(mostrato, prima);
    vantor::TDatiDAN atteso = prima;
    atteso.Gruppi[7][0] = 1.6f;
    EXPECT_EQ(M().EditorTipologieDAN.getTipoDefault(), atteso);
    EXPECT_TRUE(programma->FormGestioneArchivi()->FlagModifiche());
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche, 0);
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);

    // The next opening shows the stored value; one undo brings the type back.
    Esegui([&](checkdata::TEditorTipologieDANDialog& f) {
        EXPECT_DOUBLE_EQ(Fattore(f, 8, 1)->value(), 1.6);
        f.reject();
    });
    M().Annulla();
    EXPECT_EQ(M().EditorTipologieDAN.getTipoDefault(), prima);
}

} // namespace
