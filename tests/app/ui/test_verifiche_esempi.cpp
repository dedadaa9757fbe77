// The check run over the example archives of new buildings as the program
// opens them (the existing building is checked by the steps of its PGA run):
// with every checker of the program, 8 threads write the same bytes in every
// file and the same log as 1 thread; a run stopped half way and run again
// (skipping what is stored) leaves the files of a run never stopped; every
// family holding records is reached. Then "Verifiche" through the real
// window on each archive, and results made older than the model by a change
// refused in Italian with the offer to calculate again, writing nothing.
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
#include <fstream>
#include <map>
#include <optional>
#include <unistd.h>

#include "app/ui/window/UAbout.h"
#include "app/ui/actions/UAzioneCalcolo.h"
#include "app/ui/actions/UAzioneVerifiche.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UFormPrincipale.h"
#include "app/archive/UGestioneArchivi.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/run/UVerifiche.h"
#include "checks/ui/UFormVerifiche.h"
#include "GuardiaAttesaFinestre.h"
#include "checks/ui/UFormVerificheGiornaleDiBordo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Flussi.h"
#include "prefs/ui/UFormPreferenzeVerifiche.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;
using checks::TTipoFaseVerifica;

namespace {

using TContenuto = std::map<std::string, std::vector<uint8_t>>;

TContenuto LeggiCartella(const fs::path& dir)
{
    TContenuto c;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file())
            c[e.path().filename().string()] = vantor::CaricaFile(e.path());
    return c;
}

// The files of `base`'s folder copied into a folder of their own: the base
// name there.
std::string CopiaCartella(const std::string& base, const fs::path& dove)
{
    fs::remove_all(dove);
    fs::create_directories(dove);
    for (const auto& e : fs::directory_iterator(fs::path(base).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dove / e.path().filename());
    return (dove / fs::path(base).filename()).string();
}

// Records of a family file, counted without the engine.
int ContaRecord(const std::string& base, const char* suffisso, std::size_t dim)
{
    const std::string f = base + suffisso;
    if (!fs::exists(f))
        return 0;
    if (dim > 0)
        return static_cast<int>(fs::file_size(f) / dim);
    std::ifstream s(f, std::ios::binary);
    int64_t n = 0;
    s.read(reinterpret_cast<char*>(&n), 8);
    return static_cast<int>(n);
}

class VerificheEsempi : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        TFormSplash::IntervalloSplash = 1;
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("verifiche-esempi-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        archivio = radice / "prog" / GetParam();
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / GetParam(), archivio);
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

    // Answers the modal windows as a user would: the calculation window
    // closed at its end, the preferences confirmed, the check window closed
    // once its run is over (its last log line kept); a window that resumes
    // at the first unchecked element is sent on with "Riavvia" once.
    void RispondiFinestre(QTimer& t)
    {
        t.setInterval(50);
        QObject::connect(&t, &QTimer::timeout, [this] {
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
                    if (ultimaRiga == QStringLiteral("VERIFICHE INTERROTTE!") && v->Button2->isVisible() &&
                        !riavviato) {
                        riavviato = true;
                        v->Button2->click();
                        return;
                    }
                    totali = v->Motore().Totali;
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

    // The example calculated on the project's working files, its check
    // elements generated, as the action leaves them before its window.
    void CalcolaEGenera()
    {
        const std::string base = Base();
        nubrel::TInputMovra& m = programma->Modello();
        corlin::TDatiCalcoloSEF& lin = *programma->DatiCalcoloLinMesh();
        lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
        ASSERT_TRUE(calcrun::CalcolaLineareSenzaFinestra(m, lin, base));
        checkdata::ImpostaNomeFileTmp(base);
        checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
    }

    struct TCorsa {
        bool NonInterrotta = false;
        std::string Giornale, Messaggio;
        checks::TContatoriVerifiche Totali;
        std::map<TTipoFaseVerifica, checks::TContatoriVerifiche> PerFase;
    };
    // The run with the program's own checkers; `ferma` > 0 stops it after
    // that many elements, or after element `ferma` of phase `faseFerma`.
    TCorsa Corri(const std::string& base, int thread, bool salta, int ferma = 0,
                 std::optional<TTipoFaseVerifica> faseFerma = {})
    {
        checks::TMotoreVerifiche mv(programma->Modello(), base, base + calcrun::SuffissoCalcolo);
        mv.NumThread = thread;
        checks::TGiornaleVerifiche g;
        mv.Giornale = &g;
        int visti = 0;
        if (ferma > 0)
            mv.DopoElemento = [&](TTipoFaseVerifica f, int k, const checks::TRisultatoElemento&) {
                ++visti;
                if (faseFerma ? (f == *faseFerma && k + 1 == ferma) : visti == ferma)
                    mv.Interrompi = true;
            };
        TCorsa r;
        r.NonInterrotta = mv.Esegui(salta);
        r.Giornale = g.Testo();
        r.Messaggio = mv.MessaggioFinale;
        r.Totali = mv.Totali;
        r.PerFase = mv.PerFase;
        return r;
    }

    fs::path radice, archivio;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    std::unique_ptr<TFormPrincipale> w;
    TGuardiaAttesaFinestre guardia{600000};
    QString ultimaRiga;
    bool riavviato = false;
    int finestreVerifiche = 0;
    checks::TContatoriVerifiche totali;
};

TEST_P(VerificheEsempi, OttoThreadComeUnoEInterrottaRipresaComeIntera)
{
    ASSERT_NO_FATAL_FAILURE(CalcolaEGenera());
    const std::string base1 = CopiaCartella(Base(), radice / "uno");
    const std::string base8 = CopiaCartella(Base(), radice / "otto");

    const TCorsa uno = Corri(base1, 1, false);
    ASSERT_TRUE(uno.NonInterrotta) << uno.Giornale;
    EXPECT_GT(uno.Totali.Elementi, 0);
    EXPECT_GT(uno.Totali.Verificati, 0);
    // Every family holding records is reached and each record counted once
    // (the joints by the node check; the beams by their two phases).
    const auto fase = [&](TTipoFaseVerifica f) {
        const auto it = uno.PerFase.find(f);
        return it == uno.PerFase.end() ? 0 : it->second.Elementi;
    };
    EXPECT_EQ(fase(TTipoFaseVerifica::FaseVerCampateElev) + fase(TTipoFaseVerifica::FaseVerCampateFond),
              ContaRecord(base1, ".Campate", 0));
    EXPECT_EQ(fase(TTipoFaseVerifica::FaseVerColonne), ContaRecord(base1, ".Colonne", 0));
    EXPECT_EQ(fase(TTipoFaseVerifica::FaseVerPareti), ContaRecord(base1, ".Pareti", 0));
    EXPECT_EQ(fase(TTipoFaseVerifica::FaseVerNodiStru), ContaRecord(base1, ".NodiStru", 0));
    EXPECT_EQ(fase(TTipoFaseVerifica::FaseVerPlatee), ContaRecord(base1, ".Platee", 4671));
    EXPECT_EQ(fase(TTipoFaseVerifica::FaseVerPlinti), ContaRecord(base1, ".Plinti", 934362));
    // The framed example stands on a plinth under each of its nine columns,
    // on the site's strata: each is checked, its bearing capacity taken
    // from the soil column.
    if (std::string(GetParam()) == "esempio.mvq") {
        EXPECT_EQ(ContaRecord(base1, ".Plinti", 934362), 9);
        const auto p = vantor::CaricaFile(base1 + ".Plinti");
        for (std::size_t o = 0; o + checkdata::plinto::Dimensione <= p.size(); o += checkdata::plinto::Dimensione) {
            const uint8_t* b = p.data() + o + checkdata::plinto::Blocchi[0];
            EXPECT_EQ(b[0], 1);
            EXPECT_EQ(b[checks::ris_plinto::Inizio + checks::ris_plinto::QlimLt + 16], 1);
        }
    }
    EXPECT_EQ(fase(TTipoFaseVerifica::FaseTamponamenti), ContaRecord(base1, ".Tamponamenti", 1687));
    EXPECT_EQ(fase(TTipoFaseVerifica::FaseVolte), ContaRecord(base1, ".volte", 33));
    // Nothing is passed that was not checked.
    EXPECT_EQ(uno.Totali.Superati + uno.Totali.Falliti + uno.Totali.NonVerificati + uno.Totali.NonRichiesti,
              uno.Totali.Elementi);
    if (uno.Totali.NonVerificati > 0 || uno.Totali.Falliti > 0) {
        EXPECT_EQ(uno.Messaggio, "VERIFICHE COMPLETATE CON ESITO NEGATIVO");
    }
    // The framed example is a designed building: none of its elements
    // fails and none is left unchecked. The 9 joints at the feet of its
    // ground columns on the tie beams, with no column below, are asked no
    // joint check: they are counted apart and do not make the outcome
    // negative.
    if (std::string(GetParam()) == "esempio.mvq") {
        EXPECT_EQ(uno.Totali.Falliti, 0) << uno.Giornale;
        EXPECT_EQ(uno.Totali.NonVerificati, 0) << uno.Giornale;
        for (const auto& [f, c] : uno.PerFase)
            if (c.NonRichiesti > 0) {
                EXPECT_EQ(c.NonRichiesti, 9) << static_cast<int>(f) << "\n" << uno.Giornale;
            }
        EXPECT_NE(uno.Giornale.find("9 elementi senza verifica (verifica non prevista per i nodi senza pilastro inferiore)"),
                  std::string::npos)
            << uno.Giornale;
        EXPECT_EQ(uno.Messaggio, "VERIFICHE COMPLETATE CON ESITO POSITIVO");
    }
    // The masonry example is a designed building: its eight walls pass,
    // pier by pier, the floors' accidental torsion included (the upper
    // short walls held down by their ring beams,
    // test_pareti_muratura_esempio.cpp, OttoPareti), and so does the run.
    if (std::string(GetParam()) == "esempio_muratura.mvq") {
        EXPECT_EQ(fase(TTipoFaseVerifica::FaseVerPareti), 8);
        const auto it = uno.PerFase.find(TTipoFaseVerifica::FaseVerPareti);
        ASSERT_NE(it, uno.PerFase.end());
        EXPECT_EQ(it->second.Superati, 8);
        EXPECT_EQ(uno.Totali.Falliti, 0);
        EXPECT_EQ(uno.Totali.NonVerificati, 0);
        EXPECT_EQ(uno.Messaggio, "VERIFICHE COMPLETATE CON ESITO POSITIVO");
    }

    // 8 threads: the same bytes in every file, the same log.
    const TCorsa otto = Corri(base8, 8, false);
    EXPECT_EQ(otto.Giornale, uno.Giornale);
    EXPECT_EQ(otto.Messaggio, uno.Messaggio);
    const TContenuto f1 = LeggiCartella(fs::path(base1).parent_path());
    const TContenuto f8 = LeggiCartella(fs::path(base8).parent_path());
    ASSERT_EQ(f1.size(), f8.size());
    for (const auto& [nome, dati] : f1) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(f8.count(nome));
        EXPECT_TRUE(f8.at(nome) == dati);
    }

    // Stopped half way on 8 threads, and in the middle of the joints, then
    // run again skipping what is stored: the files of the run never stopped.
    struct TFermata {
        const char* nome;
        int dopo;
        std::optional<TTipoFaseVerifica> fase;
    };
    std::vector<TFermata> fermate = {{"meta", std::max(1, uno.Totali.Elementi / 2), {}}};
    if (fase(TTipoFaseVerifica::FaseVerNodiStru) > 1)
        fermate.push_back({"nodi", fase(TTipoFaseVerifica::FaseVerNodiStru) / 2, TTipoFaseVerifica::FaseVerNodiStru});
    for (const auto& fe : fermate) {
        SCOPED_TRACE(fe.nome);
        const std::string baseR = CopiaCartella(Base(), radice / (std::string("ripresa_") + fe.nome));
        const TCorsa fermata = Corri(baseR, 8, false, fe.dopo, fe.fase);
        EXPECT_FALSE(fermata.NonInterrotta);
        EXPECT_EQ(fermata.Messaggio, "VERIFICHE INTERROTTE!");
        EXPECT_LT(fermata.Totali.Elementi, uno.Totali.Elementi);
        const TCorsa ripresa = Corri(baseR, 8, true);
        EXPECT_TRUE(ripresa.NonInterrotta);
        EXPECT_EQ(ripresa.Messaggio, uno.Messaggio);
        EXPECT_EQ(ripresa.Totali.Falliti, uno.Totali.Falliti);
        EXPECT_EQ(ripresa.Totali.Superati, uno.Totali.Superati);
        EXPECT_EQ(ripresa.Totali.NonVerificati, uno.Totali.NonVerificati);
        const TContenuto fR = LeggiCartella(fs::path(baseR).parent_path());
        ASSERT_EQ(f1.size(), fR.size());
        for (const auto& [nome, dati] : f1) {
            SCOPED_TRACE(nome);
            ASSERT_TRUE(fR.count(nome));
            EXPECT_TRUE(fR.at(nome) == dati);
        }
    }
}

TEST_P(VerificheEsempi, DallaFinestraPoiModelloCambiatoRifiutato)
{
    QTimer t;
    RispondiFinestre(t);
    actCalcoloExecute(*programma, w->Azione(QStringLiteral("actCalcolo")));
    ASSERT_EQ(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    fs::remove(Base() + ".Ovrum");
    EXPECT_EQ(actVerificheExecute(*programma), TEsitoAzioneVerifiche::Eseguita);
    t.stop();
    EXPECT_EQ(finestreVerifiche, 1);
    EXPECT_TRUE(ultimaRiga == QStringLiteral("VERIFICHE COMPLETATE CON ESITO NEGATIVO") ||
                ultimaRiga == QStringLiteral("VERIFICHE COMPLETATE CON ESITO POSITIVO"))
        << ultimaRiga.toStdString();
    EXPECT_GT(totali.Elementi, 0);
    EXPECT_EQ(totali.Superati + totali.Falliti + totali.NonVerificati + totali.NonRichiesti, totali.Elementi);
    const uint8_t stato = programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche;
    // The run went through: the checks are done whatever their outcome (the
    // report and the result windows show the failed elements).
    EXPECT_EQ(stato, 2);
    report::TStatiLimite r;
    std::string motivo;
    EXPECT_TRUE(r.LeggiFile(Base() + ".Ovrum", &motivo)) << motivo;
    for (const auto& m : dialoghi->mostrati)
        ADD_FAILURE() << m.testo;
    dialoghi->mostrati.clear();

    // The model changed after its calculation: the action says so in
    // Italian, offers the calculation ("No" here) and writes nothing.
    programma->Modello().ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX += 0.1f; });
    ASSERT_NE(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    const TContenuto prima = LeggiCartella(fs::path(Base()).parent_path());
    dialoghi->risposte.push_back(vantor::TRisposta::No);
    EXPECT_EQ(actVerificheExecute(*programma), TEsitoAzioneVerifiche::RisultatiNonValidi);
    ASSERT_EQ(dialoghi->mostrati.size(), 1u);
    const std::string& testo = dialoghi->mostrati[0].testo;
    // A change of the model removes its results: the action names the file.
    EXPECT_NE(testo.find("\"Archivio.mvq.calcolazione\""), std::string::npos) << testo;
    EXPECT_NE(testo.find("Eseguire di nuovo il calcolo della struttura?"), std::string::npos) << testo;
    EXPECT_EQ(LeggiCartella(fs::path(Base()).parent_path()), prima);
}

INSTANTIATE_TEST_SUITE_P(Esempi, VerificheEsempi,
                         ::testing::Values("esempio.mvq", "esempio_pareti.mvq", "esempio_muratura.mvq"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string n = i.param;
                             return n.substr(0, n.find('.'));
                         });

} // namespace
