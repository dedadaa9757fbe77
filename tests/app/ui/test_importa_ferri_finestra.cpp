// "Importazione ferri progettati" offscreen on the example building: one row
// per floor, all ticked with the first bar steel; an unticked floor's steel
// cannot be chosen; OK with no floor ticked imports nothing and says so
// (no question); with floors ticked it asks first, "No" imports nothing,
// "Sì" runs the import and says how many members it changed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <QPushButton>

#include "app/program/UAzioni.h"
#include "app/ui/archives/UFormImportaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace importa_ferri_finestra_prova {

namespace {

// Runs the bar-import window without a user, by replacing the hooks through which it would wait
// for one. Esegui takes the place of the modal loop: it sets the rows and returns the dialog
// result, after which ShowModal carries on with the question and the import. Scripted dialogs
// supply the answers and record the messages, and the tests read both these and the window's
// Esito. The help test does the same with ApriFileHelp, so that no viewer is opened.
QCheckBox* Spunta(TFormImportaFerri& f, int riga)
{
    auto* w = f.SGPiani->cellWidget(riga, 0);
    // The checkbox is looked for among the children of the cell's widget; findChild does not
    // consider the widget itself.
    return w ? w->findChild<QCheckBox*>() : nullptr;
}

} // namespace

TEST(FinestraImportaFerri, PianiSceltiDomandaEConteggio)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    const int np = m->DatiGenModello.StrutturaDatiGenerali.NumPiani;
    // Row 1 is ticked and read below, so the building needs at least one storey.
    ASSERT_GE(np, 1);
    // Working files without results: the import finds nothing to take.
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "importa_ferri_finestra";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    checkdata::ImpostaNomeFileTmp((dir / "prova").string());
    auto s = std::make_unique<vantor::TDialoghiScriptati>();
    auto* d = s.get();
    auto prima = vantor::InstallaDialoghi(std::move(s));
    struct TRimetti {
        std::unique_ptr<vantor::Dialoghi>& p;
        // Restoring in a destructor also covers a failed ASSERT, which leaves the test early. The
        // struct is declared after prima, so prima is still alive when this runs.
        ~TRimetti() { vantor::InstallaDialoghi(std::move(p)); }
    } rimetti{prima};

    // Case 0 ticks no floor, case 1 ticks floor 1 and answers No, case 2 ticks floor 1 and answers
    // Sì.
    for (int caso = 0; caso < 3; ++caso) {
        TFormImportaFerri f;
        d->mostrati.clear();
        d->risposte.clear();
        f.Esegui = [&](TFormImportaFerri& w) {
            EXPECT_EQ(w.windowTitle().toStdString(), "Importazione ferri progettati");
            // Rows are numbered from level 0 up to np, hence one more than the storeys: 3 storeys
            // give 4 rows.
            EXPECT_EQ(w.SGPiani->rowCount(), np + 1);
            for (int r = 0; r <= np; ++r) {
                EXPECT_TRUE(Spunta(w, r)->isChecked()) << r;
                auto* c = qobject_cast<QComboBox*>(w.SGPiani->cellWidget(r, 1));
                EXPECT_GT(c->count(), 0);
                EXPECT_TRUE(c->isEnabled());
            }
            if (caso == 0) {
                w.show();
                w.grab().save(QString::fromStdString((dir / "finestra_importa_ferri.png").string()));
            }
            // In case 0 the condition is false for every row, so all are unticked; in the others
            // only row 1 stays ticked.
            for (int r = 0; r <= np; ++r)
                Spunta(w, r)->setChecked(caso > 0 && r == 1);
            EXPECT_FALSE(w.SGPiani->cellWidget(0, 1)->isEnabled());
            if (caso > 0) {
                EXPECT_TRUE(w.SGPiani->cellWidget(1, 1)->isEnabled());
            }
            // Scelta is indexed like the rows. Floor 1 is skipped only in case 0, yet its material
            // stays set even then.
            const auto sc = w.Scelta();
            EXPECT_TRUE(sc[0].Salta);
            EXPECT_EQ(sc[1].Salta, caso == 0);
            EXPECT_GT(sc[1].Materiale, 0);
            // Queued before returning, because the question comes after Esegui has ended. In case
            // 0 no question is asked and the answer stays unused.
            d->risposte = {caso == 2 ? vantor::TRisposta::Si : vantor::TRisposta::No};
            return static_cast<int>(QDialog::Accepted);
        };
        // The result is Accepted in all three cases, even when nothing is imported; whether the
        // import ran is told by Esito.Eseguita.
        EXPECT_EQ(f.ShowModal(*m), QDialog::Accepted);
        switch (caso) {
        case 0:
            EXPECT_TRUE(d->HaMostrato("Nessun piano scelto: nessuna armatura importata"));
            EXPECT_FALSE(d->HaMostrato("vuoi proseguire?"));
            EXPECT_FALSE(f.Esito.Eseguita);
            break;
        case 1:
            EXPECT_TRUE(d->HaMostrato("Questa operazione azzererà tutte le eventuali modifiche apportate alle "
                                      "armature, vuoi proseguire?"));
            EXPECT_FALSE(f.Esito.Eseguita);
            break;
        default:
            // Eseguita means that the import ran, not that it changed something: the working
            // folder has no results, so it runs and counts 0 members.
            EXPECT_TRUE(f.Esito.Eseguita);
            EXPECT_TRUE(d->HaMostrato("Armature progettate importate: 0 elementi modificati"));
            break;
        }
    }
    // Cancel: nothing at all.
    TFormImportaFerri f;
    d->mostrati.clear();
    f.Esegui = [](TFormImportaFerri&) { return static_cast<int>(QDialog::Rejected); };
    EXPECT_EQ(f.ShowModal(*m), QDialog::Rejected);
    EXPECT_TRUE(d->mostrati.empty());
}

// "&Help": without the help file it says the command is not available; with
// it the window's topic of the file is opened.
TEST(FinestraImportaFerri, HelpDellaFinestra)
{
    auto s = std::make_unique<vantor::TDialoghiScriptati>();
    auto* d = s.get();
    auto prima = vantor::InstallaDialoghi(std::move(s));
    struct TRimetti {
        std::unique_ptr<vantor::Dialoghi>& p;
        ~TRimetti() { vantor::InstallaDialoghi(std::move(p)); }
    } rimetti{prima};
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "importa_ferri_help";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    TFormImportaFerri f;
    ASSERT_NE(f.ButtonHelp, nullptr);
    EXPECT_EQ(f.ButtonHelp->text().toStdString(), "&Help");
    std::filesystem::path aperto;
    int contesto = 0;
    f.ApriFileHelp = [&](const std::filesystem::path& p, int c) {
        aperto = p;
        contesto = c;
    };
    // Only the path is set here; the file itself does not exist until after the first click.
    f.FileHelp = dir / "movra.chm";
    f.ButtonHelp->click();
    EXPECT_TRUE(d->HaMostrato(movra::MessaggioComandoNonDisponibile("Help")));
    EXPECT_TRUE(aperto.empty());
    // The temporary stream closes at once, so the file exists before the second click; its content
    // is not a real help file, since the replaced opener never reads it.
    std::ofstream(f.FileHelp) << "guida";
    // Drops the message of the first click, so that the check below concerns the second one alone.
    d->mostrati.clear();
    f.ButtonHelp->click();
    EXPECT_TRUE(d->mostrati.empty());
    EXPECT_EQ(aperto, f.FileHelp);
    EXPECT_EQ(contesto, 1132);
}

} // namespace importa_ferri_finestra_prova
