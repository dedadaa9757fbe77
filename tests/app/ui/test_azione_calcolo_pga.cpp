// "Calcolo" from the main window on the existing building assessed by its
// PGA with linear analysis: the preferences confirmed, the run window steps
// the action with the element checks, and the check files, the limit-state
// summary and the capacities stay with the results.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/ui/window/UAbout.h"
#include "app/ui/actions/UAzioneCalcolo.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UFormPrincipale.h"
#include "app/archive/UGestioneArchivi.h"
#include "calcrun/ui/PGA_UFormCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/strengthening/UVerificheEsistenti.h"
#include "checks/ui/UFormStatistichePGA.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

TEST(AzioneCalcoloPGA, EsistenteLineareConVerificheARiepilogo)
{
    TFormSplash::IntervalloSplash = 1;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("azione-calcolo-pga-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(radice / d);
    const fs::path archivio = radice / "prog" / "esempio_esistente.mvq";
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_esistente.mvq", archivio);
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dialoghi = d.get();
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
        // The linear assessment of the example; its preferences confirmed.
        programma->Modello().ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoAnalisi = 1; });
        corlin::TDatiCalcoloPGA::ImpostaFormPreferenze(
            [](corlin::TPGA_PreferenzeCalcolo&, int, vantor::TNormativa, int, bool) { return 1; });
        const std::string base = programma->FormGestioneArchivi()->NomeFileTmp();
        // A summary left by earlier checks is not the assessment's.
        { std::ofstream(base + ".Ovrum") << "vecchio"; }

        QString log;
        // A run is stopped as hung only after three minutes without a new
        // line in its window: a slow machine (or a sanitizer build) may take
        // longer than that over the whole run while it keeps stepping.
        QElapsedTimer orologio;
        orologio.start();
        qint64 ultimoAvanzamento = 0;
        int caratteriLog = -1;
        QTimer t;
        t.setInterval(50);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* f = qobject_cast<TPGA_FormCalcolo*>(QApplication::activeModalWidget());
            if (f) {
                const int n = f->Memo1->document()->characterCount();
                if (n != caratteriLog) {
                    caratteriLog = n;
                    ultimoAvanzamento = orologio.elapsed();
                }
            }
            if (f && f->Motore() && f->Motore()->finito) {
                log = f->Memo1->toPlainText();
                f->Btn_Chiudi->click();
            } else if (f && f->Motore() && orologio.elapsed() - ultimoAvanzamento > 180000) {
                ADD_FAILURE() << "calcolo PGA in attesa";
                f->Motore()->Btn_TerminaClick();
            }
        });
        t.start();
        actCalcoloExecute(*programma, w->Azione(QStringLiteral("actCalcolo")));
        t.stop();
        for (const auto& m : dialoghi->mostrati)
            ADD_FAILURE() << m.testo;
        EXPECT_EQ(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2)
            << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Passo 15/15"))) << log.toStdString();
        EXPECT_TRUE(fs::exists(base + ".calcolazionePGA"));
        EXPECT_TRUE(fs::exists(base + ".Campate"));
        EXPECT_TRUE(fs::exists(base + ".Colonne"));
        report::TStatiLimite r;
        std::string motivo;
        EXPECT_TRUE(r.LeggiFile(base + ".Ovrum", &motivo)) << motivo;
        corlin::TDatiCalcoloPGA pga;
        pga.setNomeFileCalcolo(base + ".calcolazionePGA");
        const auto c = pga.Leggi();
        EXPECT_LT(c.Capacita.L[0], 1.5); // the SLV checks bound it
        // At the last step the run says whether the linear method applies,
        // green or red: the same text, with the same statistic, as the test
        // over the check records the run left, on the same PGA object.
        {
            checkdata::ImpostaNomeFileTmp(base);
            const auto ap = checkdata::VerificaApplicabilitaMetodoLineare(
                programma->Modello().DatiGenModello.StrutturaDatiGenerali.Codici.Normativa, pga);
            ASSERT_TRUE(ap.Eseguita);
            ASSERT_FALSE(ap.Testo.empty());
            const qsizetype ultimo = log.lastIndexOf(QStringLiteral("Passo 15/15"));
            const qsizetype riga = log.indexOf(QString::fromStdString(ap.Testo));
            EXPECT_GT(riga, ultimo) << ap.Testo << "\n" << log.toStdString();
            EXPECT_EQ(log.count(QString::fromStdString(ap.Testo)), 1);
        }
        // The statistics window shows the run's mechanisms as the stored
        // file gives them, counted here on their own.
        {
            ASSERT_GT(c.Elementi.Aste.size(), 1u);
            int duttili = 0, fragili = 0;
            double sld = 100000.0, slo = 100000.0;
            for (std::size_t a = 1; a < c.Elementi.Aste.size(); ++a) {
                ++(c.Elementi.Aste[a].Duttile ? duttili : fragili);
                sld = std::min(sld, c.Elementi.Aste[a].LamdaSld);
                slo = std::min(slo, c.Elementi.Aste[a].LamdaSlo);
            }
            for (std::size_t p = 1; p < c.Elementi.Piastre.size(); ++p) {
                sld = std::min(sld, c.Elementi.Piastre[p].LamdaSld);
                slo = std::min(slo, c.Elementi.Piastre[p].LamdaSlo);
            }
            TFormStatistichePGA f(w.get(), &pga, programma->Modello());
            EXPECT_EQ(f.Meccanismi().AsteDuttili, duttili);
            EXPECT_EQ(f.Meccanismi().AsteFragili, fragili);
            EXPECT_DOUBLE_EQ(f.Meccanismi().LamdaSld, sld);
            EXPECT_DOUBLE_EQ(f.Meccanismi().LamdaSlo, slo);
            EXPECT_TRUE(f.LabelMeccanismi->text().contains(QStringLiteral("(aste %1, pareti").arg(duttili)))
                << f.LabelMeccanismi->text().toStdString();
            if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
                f.show();
                f.grab().save(QString::fromStdString((fs::path(d) / "statistiche_pga_meccanismi.png").string()));
            }
        }
        corlin::TDatiCalcoloPGA::ImpostaFormPreferenze({});
        w.reset();
        programma.reset();
    }
    vantor::InstallaDialoghi(std::move(vecchi));
    TFormSplash::IntervalloSplash = 3000;
    fs::remove_all(radice);
}
