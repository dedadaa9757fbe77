// "Verifiche" from the main window on the framed example: results that are
// not there are refused with the offer to calculate; after "Calcolo" the
// preferences, the check window and its run, the summary ".Ovrum" and the
// check state follow; a stop in the global checks still writes the summary
// and leaves the checks "not completed".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/ui/window/UAbout.h"
#include "app/ui/actions/UAzioneCalcolo.h"
#include "app/ui/actions/UAzioneVerifiche.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UFormPrincipale.h"
#include "app/archive/UGestioneArchivi.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "checks/ui/UFormVerifiche.h"
#include "GuardiaAttesaFinestre.h"
#include "checks/ui/UFormVerificheGiornaleDiBordo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "prefs/ui/UFormPreferenzeVerifiche.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

class AzioneVerifiche : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFormSplash::IntervalloSplash = 1;
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("azione-verifiche-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        archivio = radice / "prog" / "esempio.mvq";
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", archivio);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        a.parametri = {archivio.string()};
        programma = std::make_unique<TProgrammaMovra>(a);
        w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        w->show();
    }
    void TearDown() override
    {
        ControlliGlobaliVerifiche() = nullptr;
        w.reset();
        programma.reset();
        vantor::InstallaDialoghi(std::move(vecchi));
        TFormSplash::IntervalloSplash = 3000;
        fs::remove_all(radice);
    }
    std::string Base() const { return programma->FormGestioneArchivi()->NomeFileTmp(); }
    uint8_t StatoVerifiche() const
    {
        return programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche;
    }

    // Answers every modal window as a user would: the calculation window
    // closed at its end, the preferences confirmed, the check window closed
    // once its run is over (its last log line kept).
    void RispondiFinestre(QTimer& t, QString& ultimaRiga, int& finestreVerifiche)
    {
        t.setInterval(50);
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* c = qobject_cast<TFormCalcolo*>(m)) {
                if (c->Motore() && c->Motore()->faseCalcolo == calcrun::TFaseCalcolo::FC_None &&
                    c->PanelBottoni->isVisible())
                    c->BtnUscita->click();
            } else if (auto* p = qobject_cast<TFormPreferenzeVerifiche*>(m)) {
                p->accept();
            } else if (auto* v = qobject_cast<TFormVerifiche*>(m)) {
                if (v->PrimaEsecuzioneAutomaticaEseguita && v->Button2->text() == QStringLiteral("Riavvia")) {
                    ultimaRiga = v->FormGiornale()->RichEdit1->document()->lastBlock().text();
                    // A model whose checks were left "not completed" resumes
                    // at its first unchecked element: "Riavvia" goes on.
                    if (ultimaRiga == QStringLiteral("VERIFICHE INTERROTTE!") && v->Button2->isVisible() &&
                        !riavviato) {
                        riavviato = true;
                        v->Button2->click();
                        return;
                    }
                    ++finestreVerifiche;
                    v->Button5->click();
                }
            }
            if (guardia.Ferma(m)) {
                ADD_FAILURE() << "finestra in attesa: " << m->metaObject()->className();
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->done(QDialog::Rejected);
            }
        });
        guardia.Avvia();
        t.start();
    }

    fs::path radice, archivio;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    std::unique_ptr<TFormPrincipale> w;
    TGuardiaAttesaFinestre guardia{180000};
    bool riavviato = false;
};

TEST_F(AzioneVerifiche, SenzaRisultatiPoiCalcoloVerificheRiepilogoEStato)
{
    ASSERT_NE(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    // No results: the action says so, names the file and offers the
    // calculation; "No" leaves everything as it was.
    EXPECT_EQ(actVerificheExecute(*programma), TEsitoAzioneVerifiche::RisultatiNonValidi);
    ASSERT_EQ(dialoghi->mostrati.size(), 1u);
    EXPECT_NE(dialoghi->mostrati[0].testo.find("\"Archivio.mvq.calcolazione\""), std::string::npos)
        << dialoghi->mostrati[0].testo;
    EXPECT_NE(dialoghi->mostrati[0].testo.find("Eseguire di nuovo il calcolo"), std::string::npos);
    EXPECT_FALSE(fs::exists(Base() + ".Ovrum"));
    dialoghi->mostrati.clear();

    QTimer t;
    QString ultima;
    int finestre = 0;
    RispondiFinestre(t, ultima, finestre);
    actCalcoloExecute(*programma, w->Azione(QStringLiteral("actCalcolo")));
    ASSERT_EQ(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);

    // The global checks stop the road: no check window, the summary is
    // written all the same and the checks are not completed.
    bool chiamati = false;
    ControlliGlobaliVerifiche() = [&](QWidget*, nubrel::TInputMovra&, corlin::TDatiCalcoloSEF&, const std::string& b) {
        chiamati = b == Base();
        return false;
    };
    EXPECT_EQ(actVerificheExecute(*programma), TEsitoAzioneVerifiche::Fermata);
    EXPECT_TRUE(chiamati);
    EXPECT_EQ(finestre, 0);
    EXPECT_TRUE(fs::exists(Base() + ".Ovrum"));
    EXPECT_EQ(StatoVerifiche(), 1);

    // Going on: the elements are generated and the check window runs them;
    // with no member checker wired in, nothing passes in silence.
    ControlliGlobaliVerifiche() = nullptr;
    fs::remove(Base() + ".Ovrum");
    EXPECT_EQ(actVerificheExecute(*programma), TEsitoAzioneVerifiche::Eseguita);
    t.stop();
    EXPECT_EQ(finestre, 1);
    // The stop above left the checks "not completed": the window first
    // stopped at the first unchecked element.
    EXPECT_TRUE(riavviato);
    EXPECT_EQ(ultima, QStringLiteral("VERIFICHE COMPLETATE CON ESITO NEGATIVO"));
    // Completed with a negative outcome: the checks are done (the report
    // and the result windows show the failed elements).
    EXPECT_EQ(StatoVerifiche(), 2);
    EXPECT_TRUE(fs::exists(Base() + ".Campate"));
    report::TStatiLimite r;
    std::string motivo;
    EXPECT_TRUE(r.LeggiFile(Base() + ".Ovrum", &motivo)) << motivo;
    EXPECT_TRUE(programma->FormGestioneArchivi()->FlagModifiche());

    // A new calculation that succeeds makes those checks stale: their files
    // go, and no member or wall is left pointing at a record, so a results
    // window or a sheet opened before the next checks finds every element
    // not checked rather than the last run's record.
    auto segnati = [this] {
        int n = 0;
        auto& m = programma->Modello();
        m.GestioneAste.PerOgni([&](nubrel::TElementoAsta& e) { n += e.Asta.IndiceVerifica != 0; });
        m.Muri.PerOgni([&](nubrel::TMur& x) { n += x.IndiceVerifica != 0; });
        m.GestioneNodi.PerOgni([&](nubrel::TNodo& x) { n += x.IndiceVer != 0 || x.IndiceVerPlinto != 0; });
        return n;
    };
    ASSERT_GT(segnati(), 0);
    t.start();
    actCalcoloExecute(*programma, w->Azione(QStringLiteral("actCalcolo")));
    t.stop();
    EXPECT_EQ(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    EXPECT_FALSE(fs::exists(Base() + ".Campate"));
    EXPECT_EQ(segnati(), 0);
    // Nor does the state still say the checks and the sheets are done.
    const auto& stati = programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati;
    EXPECT_EQ(StatoVerifiche(), 0);
    EXPECT_EQ(stati.StatoGraficizzazione, 0);
    EXPECT_EQ(stati.StatoUnioniForza, 0);
    for (const auto& m : dialoghi->mostrati)
        ADD_FAILURE() << m.testo;
}

} // namespace
