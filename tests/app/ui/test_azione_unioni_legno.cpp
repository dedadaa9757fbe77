// "Unioni di forza (legno e tubolari)" from the main window on the framed
// example: without results and without the designer's data it says the
// calculation is missing and opens nothing, as "Unioni di forza in acciaio"
// does; with the designer's data in
// its folder of the working folder it opens the designer on them (no
// "non è ancora disponibile"), and a joint designed there leaves the
// archive modified and the data kept.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "app/archive/UGestioneArchivi.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UAbout.h"
#include "app/ui/window/UFormPrincipale.h"
#include "modules/udf/ui/UDF_FinestraUnioniLegno.h"
#include "modules/udf/ui/UDF_MainForm.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;
namespace prg = udf::progettisti;

TEST(AzioneUnioniLegno, ApreIlProgettistaSuiSuoiDati)
{
    TFormSplash::IntervalloSplash = 1;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("azione-unioni-legno-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(radice / d);
    const fs::path archivio = radice / "prog" / "esempio.mvq";
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", archivio);
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    app::TAmbienteArchivi a;
    a.pathExe = (radice / "exe").string();
    a.cartellaTemp = (radice / "tmp").string();
    a.nomeProgramma = "movra";
    a.leggiRigaComando = false;
    a.parametri = {archivio.string()};
    {
        auto programma = std::make_unique<TProgrammaMovra>(a);
        auto w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(
            std::make_unique<app::TDialoghiArchivio>());
        w->show();
        QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
        corrente->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
        QAction* azione = w->Azione(QStringLiteral("ActUnioniDiForza_Legno"));
        ASSERT_NE(azione, nullptr);
        azione->setEnabled(true);
        // Runs the action; `dentro` works on the designer's window while it
        // is open and closes it. False when no window opened.
        const auto apri = [&](const std::function<void(udf::TFinestraUnioniLegno&)>& dentro) {
            bool aperta = false;
            QTimer t;
            t.setInterval(50);
            QObject::connect(&t, &QTimer::timeout, [&] {
                if (auto* f = qobject_cast<udf::TFinestraUnioniLegno*>(QApplication::activeModalWidget())) {
                    if (aperta)
                        return;
                    aperta = true;
                    dentro(*f);
                    f->accept();
                }
            });
            t.start();
            // The main window takes its commands while it is the active one.
            EXPECT_TRUE(QTest::qWaitFor([&] { return corrente->isActiveWindow(); }, 5000));
            azione->trigger();
            t.stop();
            return aperta;
        };
        EXPECT_FALSE(apri([](udf::TFinestraUnioniLegno&) {}));
        EXPECT_TRUE(dialoghi->HaMostrato("Calcolo non eseguito"));
        EXPECT_FALSE(dialoghi->HaMostrato("non è ancora disponibile"));
        dialoghi->mostrati.clear();

        // "Unioni di forza in acciaio" has its handler: without results it
        // too says the calculation is missing and opens nothing.
        {
            QAction* acciaio = w->Azione(QStringLiteral("ActUnioniDiForza_Acciaio"));
            ASSERT_NE(acciaio, nullptr);
            acciaio->setEnabled(true);
            bool aperta = false;
            QTimer t;
            t.setInterval(50);
            QObject::connect(&t, &QTimer::timeout, [&] {
                if (auto* f = qobject_cast<udf::TUDFMainForm*>(QApplication::activeModalWidget())) {
                    aperta = true;
                    f->reject();
                }
            });
            t.start();
            EXPECT_TRUE(QTest::qWaitFor([&] { return corrente->isActiveWindow(); }, 5000));
            acciaio->trigger();
            t.stop();
            EXPECT_FALSE(aperta);
            EXPECT_TRUE(dialoghi->HaMostrato("Calcolo non eseguito"));
            EXPECT_FALSE(dialoghi->HaMostrato("non è ancora disponibile"));
            dialoghi->mostrati.clear();
        }

        // The designer's data of an earlier opening: one plate joint.
        const fs::path lavoro(programma->FormGestioneArchivi()->PathArchTmp());
        prg::TDatiUnioneLegno u;
        u.Connettore = prg::TConnettoreLegno::Spinotto;
        u.fuk = 360;
        u.AcciaioLegno = true;
        u.t1 = 55;
        u.Alfa1 = 90;
        u.h1 = 240;
        u.F = 20000;
        u.TipoUnione = udf::UNI_UdfLE_01;
        u.Identificativo = "Nodo P=1 F=5 A=3";
        ASSERT_EQ(prg::SalvaUnioniLegno(lavoro, {u}), "");
        programma->FormGestioneArchivi()->SetFlagModifiche(false);
        size_t righe = 0;
        bool conservati = false, verificata = false;
        EXPECT_TRUE(apri([&](udf::TFinestraUnioniLegno& f) {
            righe = f.Righe().size();
            conservati = f.DaDatiConservati();
            f.Seleziona(0);
            f.Progetta();
            verificata = f.Righe()[0].Esito.Verificato();
        }));
        EXPECT_EQ(righe, 1u);
        EXPECT_TRUE(conservati);
        EXPECT_TRUE(verificata);
        EXPECT_TRUE(programma->FormGestioneArchivi()->FlagModifiche());
        std::vector<prg::TDatiUnioneLegno> letti;
        std::string errore;
        ASSERT_TRUE(prg::LeggiUnioniLegno(lavoro, letti, errore)) << errore;
        ASSERT_EQ(letti.size(), 1u);
        EXPECT_EQ(letti[0].Righe, 3);
        EXPECT_EQ(letti[0].Identificativo, "Nodo P=1 F=5 A=3");
        for (const auto& m : dialoghi->mostrati)
            if (m.tipo == vantor::TTipoMessaggio::Errore)
                ADD_FAILURE() << m.testo;
        w.reset();
        programma.reset();
    }
    vantor::InstallaDialoghi(std::move(vecchi));
    TFormSplash::IntervalloSplash = 3000;
    fs::remove_all(radice);
}
