// The program's objects wired as the program starts them: the main window,
// the archive manager and the graphic-input window with the model, on the
// example archive given on the command line, in a private executable folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QDropEvent>
#include <QUrl>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QPointer>
#include <QLineEdit>
#include <QTimer>
#include <atomic>
#include <deque>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/program/UAzioni.h"
#include "app/model/UCollegamentiModello.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "app/ui/window/UAbout.h"
#include "app/ui/archives/UFormAnteprima.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/input/UFormInputGrafico.h"
#include "app/ui/window/UFormPrincipale.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/ModelloFile.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Flussi.h"
#include "platform/ui/DialoghiQt.h"

namespace fs = std::filesystem;

namespace {

std::string Comando(const std::string& c)
{
    std::string out;
    if (FILE* p = ::popen(c.c_str(), "r")) {
        char b[4096];
        for (std::size_t n; (n = std::fread(b, 1, sizeof b, p)) > 0;)
            out.append(b, n);
        ::pclose(p);
    }
    return out;
}

class Programma : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFormSplash::IntervalloSplash = 1;
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("collegamenti-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        esempio = radice / "prog" / "esempio.mvq";
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", esempio);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
    }
    void TearDown() override
    {
        w.reset();
        programma.reset();
        vantor::InstallaDialoghi(std::move(vecchi));
        TFormSplash::IntervalloSplash = 3000;
        fs::remove_all(radice);
    }

    // As the program's entry does, with `parametri` as its command line.
    void Avvia(std::vector<std::string> parametri)
    {
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        a.parametri = std::move(parametri);
        programma = std::make_unique<TProgrammaMovra>(a);
        w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        // File choosers answered by the scripted dialogs.
        Archivi().GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        w->show();
    }
    TFormGestioneArchivi& Archivi() { return *programma->FormGestioneArchivi(); }
    nubrel::TInputMovra& M() { return programma->Modello(); }
    bool Abilitata(const char* azione) { return w->Azione(QLatin1String(azione))->isEnabled(); }

    fs::path radice, esempio;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    std::unique_ptr<TFormPrincipale> w;
};

TEST_F(Programma, AvvioSullArchivioDiEsempio)
{
    Avvia({esempio.string()});
    if (const char* cattura = std::getenv("MOVRA_CATTURA")) // a picture of the window, on request
        w->grab().save(QString::fromLocal8Bit(cattura));
    EXPECT_TRUE(dialoghi->mostrati.empty()) << dialoghi->mostrati.front().testo;
    EXPECT_TRUE(w->archivioInizializzato);
    EXPECT_EQ(Archivi().NomeFile(), esempio.string());
    EXPECT_TRUE(fs::exists(Archivi().NomeFileTmp() + nubrel::SuffissoFileModello));
    // the archive's name in the status bar and as the graphic-input caption
    EXPECT_EQ(w->StatusBar1->findChild<QLabel*>("ArchivioCorrente")->text().toStdString(), esempio.string());
    EXPECT_EQ(programma->FormInputGrafico()->windowTitle().toStdString(), esempio.string());
    EXPECT_EQ(w->windowTitle().toStdString(), std::string("esempio.mvq - ") + movra::kCaptionPrincipale);

    // the example's content, as the generator makes it
    nubrel::TInputMovra atteso;
    nubrel::CreaEdificioEsempio(atteso);
    ASSERT_GT(atteso.GestioneAste.getNumElemsGlob(), 0);
    EXPECT_EQ(M().GestioneAste.getNumElemsGlob(), atteso.GestioneAste.getNumElemsGlob());
    EXPECT_EQ(M().SolaiMaglie.getNumElemsGlob(), atteso.SolaiMaglie.getNumElemsGlob());
    EXPECT_EQ(M().FiliFissi.numFili(), atteso.FiliFissi.numFili());
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.NumPiani, 3);
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.Codici.TipoCalcolo, atteso.DatiGenModello.StrutturaDatiGenerali.Codici.TipoCalcolo);
    // the graphic-input window shows the members of its current storey
    TFormInputGrafico& f = *programma->FormInputGrafico();
    EXPECT_EQ(f.TabellaTravi->rowCount() + f.TabellaPilastri->rowCount(), M().GestioneAste.numElementi(f.PianoCorrente()));

    // elements and general data: calculation yes; checks only after one
    EXPECT_TRUE(Abilitata("actCalcolo"));
    EXPECT_TRUE(Abilitata("actDatiGenerali"));
    EXPECT_TRUE(Abilitata("actSalvaConNome"));
    EXPECT_FALSE(Abilitata("actVerifiche"));
    EXPECT_FALSE(Abilitata("actSalva"));
    EXPECT_FALSE(w->Voce("Annulla1")->isEnabled());
    EXPECT_EQ(w->Ultimifile1->actions().front()->data().toString().toStdString(), esempio.string());
}

TEST_F(Programma, ModificaSalvataggioConNomeERiapertura)
{
    Avvia({esempio.string()});
    M().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
    w->GestionePulsanti();
    ASSERT_TRUE(Abilitata("actVerifiche"));

    // A change through the graphic-input window: the results are stale, the
    // archive is modified and can be saved, the change can be undone.
    programma->FormInputGrafico()->Input().ModificaPiano(1, "Piano terra", 320);
    EXPECT_TRUE(Archivi().FlagModifiche());
    EXPECT_TRUE(Abilitata("actSalva"));
    EXPECT_FALSE(Abilitata("actVerifiche"));
    EXPECT_TRUE(w->Voce("Annulla1")->isEnabled());

    const fs::path copia = radice / "prog" / "copia.mvq";
    dialoghi->file.push_back(copia);
    programma->actSalvaConNomeExecute();
    ASSERT_TRUE(fs::exists(copia));
    EXPECT_EQ(Archivi().NomeFile(), copia.string());
    EXPECT_FALSE(Archivi().FlagModifiche());
    EXPECT_FALSE(Abilitata("actSalva"));
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->Ultimifile1->actions().front()->data().toString().toStdString(), copia.string());
    const std::string elenco = Comando("unzip -l '" + copia.string() + "'");
    EXPECT_NE(elenco.find("Archivio.mvq.Modello"), std::string::npos) << elenco;
    EXPECT_NE(elenco.find("Archivio.mvq.PreferenzeVerifiche"), std::string::npos);
    // the preview picture: the plan of the top storey, not a blank square
    const std::string bmp = Comando("unzip -p '" + copia.string() + "' Archivio.mvq.Preview.bmp");
    QImage anteprima;
    ASSERT_TRUE(anteprima.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()), "BMP"));
    EXPECT_EQ(anteprima.size(), QSize(300, 300));
    if (const char* cattura = std::getenv("MOVRA_CATTURA"))
        anteprima.save(QString::fromLocal8Bit(cattura) + ".anteprima.png");
    int colorati = 0;
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 300; x += 3)
            colorati += anteprima.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(colorati, 100);

    // The model as it was saved, to compare with the reopened one.
    const fs::path riferimento = radice / "riferimento";
    M().SalvaFile(riferimento);
    nubrel::TInputMovra atteso;
    bool convertito = false;
    int esito = -1;
    ASSERT_TRUE(atteso.ApriFile(riferimento, true, convertito, esito));

    // A new archive empties the model; the copy reopened from the recent menu
    // gives back the saved one.
    programma->actNuovoExecute(w->Azione("actNuovo"));
    EXPECT_EQ(M().FiliFissi.numFili(), 0);
    EXPECT_FALSE(Abilitata("actCalcolo"));
    w->Ultimifile1->actions().front()->trigger();
    EXPECT_EQ(Archivi().NomeFile(), copia.string());
    EXPECT_TRUE(M().DatiUguali(atteso));
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.Piani[1].Altezza, 320.0f);
    EXPECT_TRUE(Abilitata("actCalcolo"));
    EXPECT_EQ(programma->FormInputGrafico()->TabellaPiani->item(1, 2)->text(), "320");
}

TEST_F(Programma, IlModelloChiedeIlSalvataggio)
{
    Avvia({esempio.string()});
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const std::vector<uint8_t> prima = vantor::CaricaFile(esempio);
    programma->FormInputGrafico()->Input().ModificaPiano(2, "Secondo", 300);
    ASSERT_TRUE(Abilitata("actSalva"));
    M().RichiediSalvataggio(); // runs the main window's "Salva"
    EXPECT_FALSE(Archivi().FlagModifiche());
    EXPECT_FALSE(Abilitata("actSalva"));
    EXPECT_NE(vantor::CaricaFile(esempio), prima);
    EXPECT_TRUE(dialoghi->mostrati.empty());
}

// An archive whose column record an older program left with another type
// than its member: the program corrects it on opening, says so once, and
// shows the project as modified (title, "Salva", the question on closing)
// without touching the archive; once saved, it opens as it was saved.
TEST_F(Programma, ArchivioCorrettoAllAperturaRisultaModificato)
{
    Avvia({esempio.string()});
    const int tipo = M().GestioneAste.getAsta1(1, 5).Sezione;
    ASSERT_GE(M().EditorTipologie.numTipologie(), 2);
    const int altro = tipo == 1 ? 2 : 1;
    ASSERT_EQ(M().Pilastri.getPilastro(5, 1).Sezione, tipo);
    M().Pilastri.Mut(5, 1).Sezione = static_cast<int16_t>(altro);
    programma->actSalvaExecute();
    const std::vector<uint8_t> guasto = vantor::CaricaFile(esempio);
    if (const char* cattura = std::getenv("MOVRA_CATTURA")) // the archive, to open in the program on request
        fs::copy_file(esempio, std::string(cattura) + ".mvq", fs::copy_options::overwrite_existing);
    const std::string titolo = "esempio.mvq - " + std::string(movra::kCaptionPrincipale);
    const std::string riga = "Pilastro del filo 5 al piano 1: il filo aveva la tipologia " + std::to_string(altro);
    auto riapri = [&] {
        w.reset();
        programma.reset();
        dialoghi->mostrati.clear();
        Avvia({esempio.string()});
        return std::count_if(dialoghi->mostrati.begin(), dialoghi->mostrati.end(),
                             [&](const auto& d) { return d.testo.find(riga) != std::string::npos; });
    };

    EXPECT_EQ(riapri(), 1);
    EXPECT_EQ(M().Pilastri.getPilastro(5, 1).Sezione, tipo);
    EXPECT_TRUE(Archivi().FlagModifiche());
    EXPECT_TRUE(Abilitata("actSalva"));
    EXPECT_EQ(w->windowTitle().toStdString(), "esempio.mvq* - " + std::string(movra::kCaptionPrincipale));
    EXPECT_EQ(vantor::CaricaFile(esempio), guasto);
    dialoghi->risposte.push_back(vantor::TRisposta::No);
    EXPECT_TRUE(Archivi().DialogSalvaModifiche());
    EXPECT_TRUE(dialoghi->HaMostrato("Salvare le modifiche all'archivio " + esempio.string()));
    EXPECT_EQ(vantor::CaricaFile(esempio), guasto);

    programma->actSalvaExecute();
    EXPECT_FALSE(Archivi().FlagModifiche());
    EXPECT_FALSE(Abilitata("actSalva"));
    EXPECT_EQ(w->windowTitle().toStdString(), titolo);
    EXPECT_NE(vantor::CaricaFile(esempio), guasto);

    EXPECT_EQ(riapri(), 0);
    EXPECT_TRUE(dialoghi->mostrati.empty()) << dialoghi->mostrati.front().testo;
    EXPECT_EQ(M().Pilastri.getPilastro(5, 1).Sezione, tipo);
    EXPECT_FALSE(Archivi().FlagModifiche());
    EXPECT_FALSE(Abilitata("actSalva"));
    EXPECT_EQ(w->windowTitle().toStdString(), titolo);
}

TEST_F(Programma, ArchivioDanneggiatoSullaRigaDiComando)
{
    std::ofstream(radice / "prog" / "rotto.mvq", std::ios::binary) << "PK\x03\x04 non un archivio";
    Avvia({(radice / "prog" / "rotto.mvq").string()});
    ASSERT_FALSE(dialoghi->mostrati.empty());
    EXPECT_EQ(dialoghi->mostrati.front().tipo, vantor::TTipoMessaggio::Errore);
    // the program goes on with a new, empty archive
    EXPECT_TRUE(w->archivioInizializzato);
    EXPECT_EQ(fs::path(Archivi().NomeFile()).filename(), "nuovo.mvq");
    EXPECT_EQ(M().FiliFissi.numFili(), 0);
    EXPECT_FALSE(Abilitata("actCalcolo"));
    EXPECT_TRUE(Abilitata("actSalvaConNome"));

    // the example dropped on the window opens (only the first file counts)
    w->onDropFile({esempio, radice / "prog" / "rotto.mvq"});
    EXPECT_EQ(Archivi().NomeFile(), esempio.string());
    EXPECT_GT(M().FiliFissi.numFili(), 0);
    EXPECT_TRUE(Abilitata("actCalcolo"));
    EXPECT_EQ(w->Ultimifile1->actions().front()->data().toString().toStdString(), esempio.string());
}

TEST_F(Programma, InputGraficoPrendeIlMenuELoRestituisce)
{
    Avvia({esempio.string()});
    TFormInputGrafico* f = programma->FormInputGrafico();
    bool mostrata = false, conMenu = false, corrente = false, inputNascosta = false, chiudiVisibile = false;
    QTimer::singleShot(0, [&] {
        mostrata = f->isVisible() && !w->isVisible();
        QMenuBar* barra = f->findChild<QMenuBar*>("MainMenu1");
        conMenu = barra && barra->actions().size() == w->menuBar()->actions().size() &&
                  barra->actions().front()->text() == "&File";
        corrente = w->getFormCorrente() == f;
        inputNascosta = !w->Azione("actInputGr")->isVisible();
        chiudiVisibile = w->Voce("Chiudi1")->isVisible();
        if (const char* cattura = std::getenv("MOVRA_CATTURA"))
            f->grab().save(QString::fromLocal8Bit(cattura) + ".input.png");
        w->Chiudi1Click(); // "&Uscita" closes the window that holds the menu
    });
    programma->actInputGrExecute();
    EXPECT_TRUE(mostrata);
    EXPECT_TRUE(conMenu);
    EXPECT_TRUE(corrente);
    EXPECT_TRUE(inputNascosta);
    EXPECT_TRUE(chiudiVisibile);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->getFormCorrente(), w.get());
    EXPECT_TRUE(w->Azione("actInputGr")->isVisible());
    EXPECT_FALSE(w->Voce("Chiudi1")->isVisible());
    EXPECT_TRUE(f->findChild<QMenuBar*>("MainMenu1")->actions().isEmpty());
}

// A pushover assessment reaches the risk class when its PGA preferences ask
// for the SLV and SLD checks, as they do by default.
TEST(StatoProgettoModello, ClasseRischioDopoUnaValutazioneNonLineare)
{
    const fs::path cartella = fs::path(MOVRA_TEST_TMP) / ("rischio-nl-" + std::to_string(::getpid()));
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    d.Stati.StatoCalcolo = 2;
    d.Codici.TipoAnalisi = 2;
    d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    const std::string file = (cartella / "Archivio.mvq.prefCalPGA").string();

    // No file yet: the preferences' defaults ask for both.
    EXPECT_TRUE(app::StatoProgettoModello(m, true, false, file).classeRischioSismicoValido);
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFilePreferenze(file);
    auto p = pga.getPreferenze();
    p.NL.VerificaStati[2] = false; // SLD
    pga.aggiornaValoriPreferenze(p);
    EXPECT_FALSE(app::StatoProgettoModello(m, true, false, file).classeRischioSismicoValido);
    p.NL.VerificaStati[2] = true;
    pga.aggiornaValoriPreferenze(p);
    EXPECT_TRUE(app::StatoProgettoModello(m, true, false, file).classeRischioSismicoValido);
    // A damaged file does not open it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "xx";
    EXPECT_FALSE(app::StatoProgettoModello(m, true, false, file).classeRischioSismicoValido);
    // Linear analyses never read the file.
    d.Codici.TipoAnalisi = 0;
    EXPECT_TRUE(app::StatoProgettoModello(m, true, false, file).classeRischioSismicoValido);
    fs::remove_all(cartella);
}

// The state items of the enabling, from the model's collections.
TEST(StatoProgettoModello, ElementiPresentiAncheSoloConUnPlinto)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    EXPECT_FALSE(app::ElementiPresenti(m));

    nubrel::CreaEdificioEsempio(m);
    const movra::TStatoProgetto s = app::StatoProgettoModello(m, true, true);
    EXPECT_TRUE(s.elementiPresenti);
    EXPECT_TRUE(s.archivioInizializzato);
    EXPECT_TRUE(s.flagModifiche);
    EXPECT_NE(s.datiGenerali, 0);
    EXPECT_EQ(s.numeroPiani, 3);

    // only nodes: present when one carries a plinth
    auto svuota = [](auto& collezione) { collezione.Dati().assign(collezione.Dati().size(), {}); };
    svuota(m.GestioneAste);
    svuota(m.Muri);
    svuota(m.SolaiMaglie);
    svuota(m.SolaiPlatee);
    svuota(m.Volte);
    ASSERT_GT(m.GestioneNodi.numElementi(0), 0);
    EXPECT_FALSE(app::ElementiPresenti(m));
    m.GestioneNodi.setTipoPlinto(0, 1, 1);
    EXPECT_TRUE(app::ElementiPresenti(m));
}

// What the archive reactions read from and reset in the model.
TEST(AganciModello, StatoEAzzeramenti)
{
    nubrel::TInputMovra m;
    app::TAganciProgetto a;
    int caricamenti = 0;
    app::CollegaAganciModello(a, [&]() -> nubrel::TInputMovra& { return m; }, [&] { ++caricamenti; });
    a.NuovoModello(false);
    EXPECT_EQ(caricamenti, 1);
    // a model never read from an archive has no older version to warn about
    EXPECT_EQ(a.StatoModello().versioneModelloLetta, nubrel::VersioneModelloCorrente);

    auto& st = m.DatiGenModello.StrutturaDatiGenerali.Stati;
    struct Caso {
        app::TStatoDaAzzerare stato;
        uint8_t nubrel::TStatiModello::*byte;
    };
    for (const Caso& c : {Caso{app::TStatoDaAzzerare::Calcolo, &nubrel::TStatiModello::StatoCalcolo},
                          Caso{app::TStatoDaAzzerare::Verifiche, &nubrel::TStatiModello::StatoVerifiche},
                          Caso{app::TStatoDaAzzerare::Graficizzazione, &nubrel::TStatiModello::StatoGraficizzazione},
                          Caso{app::TStatoDaAzzerare::Unioni, &nubrel::TStatiModello::StatoUnioniForza},
                          Caso{app::TStatoDaAzzerare::Ulteriore, &nubrel::TStatiModello::StatoMeccanismiLocali}}) {
        st.StatoCalcolo = st.StatoVerifiche = st.StatoGraficizzazione = st.StatoUnioniForza = st.StatoMeccanismiLocali = 2;
        a.AzzeraStato(c.stato);
        EXPECT_EQ(st.*c.byte, 0);
        const int rimasti = (st.StatoCalcolo == 2) + (st.StatoVerifiche == 2) + (st.StatoGraficizzazione == 2) +
                            (st.StatoUnioniForza == 2) + (st.StatoMeccanismiLocali == 2);
        EXPECT_EQ(rimasti, 4);
    }

    // a refused model file: outcome 2 with its message, no refresh
    const fs::path base = fs::path(MOVRA_TEST_TMP) / ("aganci-" + std::to_string(::getpid()));
    fs::create_directories(base.parent_path());
    std::ofstream(base.string() + nubrel::SuffissoFileModello, std::ios::binary) << "danneggiato";
    bool convertito = true;
    std::string messaggio;
    EXPECT_EQ(a.ApriModello(base.string(), convertito, messaggio), 2);
    EXPECT_FALSE(messaggio.empty());
    EXPECT_EQ(caricamenti, 1);
    fs::remove(base.string() + nubrel::SuffissoFileModello);
}

// Answers the program's real Qt dialogs as a user would: a message box with
// the button of the given text, a file chooser with the given name ("" is
// Cancel).
class TUtente {
public:
    std::deque<QString> pulsanti;
    std::deque<QString> file;
    QStringList visti;
    TUtente()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Rispondi(); });
        timer_.start();
    }

private:
    template <class T>
    static T* Prossimo(std::deque<T>& coda, T& valore)
    {
        if (coda.empty())
            return nullptr;
        valore = coda.front();
        coda.pop_front();
        return &valore;
    }
    void Rispondi()
    {
        QWidget* m = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            visti.push_back(box->text());
            QString p = QStringLiteral("Annulla");
            Prossimo(pulsanti, p);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == p)
                    return b->click();
            return box->reject();
        }
        QFileDialog* fd = nullptr;
        if (auto* a = qobject_cast<TOpenDialogEx*>(m))
            fd = a->Dialogo();
        else if (auto* s = qobject_cast<TSaveDialogEx*>(m))
            fd = s->Dialogo();
        if (!fd)
            return;
        QString f;
        Prossimo(file, f);
        if (f.isEmpty()) {
            visti.push_back(QStringLiteral("file"));
            return static_cast<QDialog*>(m)->reject();
        }
        // The chooser reads its folder in the background: on a loaded
        // machine the name may not be selected yet, and accepting then
        // would return the chooser's first proposal. The name is chosen once
        // per chooser (choosing it again restarts the folder's reading) and
        // the chooser is accepted when it shows it; if it has not after two
        // seconds, the name is typed as a user would.
        if (fd != chooser_) {
            chooser_ = fd;
            attese_ = 0;
            fd->selectFile(f);
        }
        const QStringList scelti = fd->selectedFiles();
        if ((scelti.size() != 1 || QFileInfo(scelti.front()) != QFileInfo(f)) && ++attese_ < 200) {
            file.push_front(f);
            return;
        }
        if (attese_ >= 200)
            if (auto* riga = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                riga->setText(f);
        chooser_ = nullptr;
        visti.push_back(QStringLiteral("file"));
        QMetaObject::invokeMethod(fd, "accept");
    }
    QTimer timer_;
    QPointer<QFileDialog> chooser_;
    int attese_ = 0;
};

// Every file command from the graphic-input window behaves as from the main
// window: Cancel cancels, an opened or saved archive leaves the window open,
// and the program never ends on its own (as it did when the choosers had the
// hidden main window, or no window, for parent).
TEST_F(Programma, ComandiFileDallInputGraficoNonChiudonoIlProgramma)
{
    Avvia({esempio.string()});
    vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiQt>());
    // the archive's own choosers, as the program installs them
    Archivi().GestioneArchivi().InstallaDialoghi(std::make_unique<TDialoghiArchivioQt>(
        nullptr, [](const QString&, QLabel*, QTextEdit*, bool&, bool&) {}));
    const fs::path altro = radice / "prog" / "altro.mvq";
    const fs::path copia = radice / "prog" / "copia.mvq";
    fs::copy_file(esempio, altro);
    int ultimaChiusa = 0;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, w.get(), [&] { ++ultimaChiusa; });
    TFormInputGrafico* f = programma->FormInputGrafico();
    TUtente u;
    struct Passo {
        const char* nome;
        bool visibile = false;
        std::string nomeFile;
        int ultimaChiusa = 0;
    };
    std::vector<Passo> passi;
    auto registra = [&](const char* nome) {
        passi.push_back({nome, f->isVisible() && programma->InputGraficoCorrente(), Archivi().NomeFile(), ultimaChiusa});
    };
    bool finito = false;
    QTimer::singleShot(0, [&] {
        programma->actInputGrExecute();
        finito = true;
        qApp->exit(0);
    });
    // The steps start once the graphic input is up and current, however
    // long a loaded machine takes to show it.
    QTimer attesa;
    attesa.setInterval(20);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        if (!(f->isVisible() && programma->InputGraficoCorrente()))
            return;
        attesa.stop();
        // Apri, "No" to the save question, Cancel in the chooser
        Archivi().SetFlagModifiche(true);
        u.pulsanti = {"No"};
        u.file = {""};
        programma->actApriExecute();
        registra("apri annullato");
        // Salva con nome, Cancel
        u.file = {""};
        programma->actSalvaConNomeExecute();
        registra("salva con nome annullato");
        // Apri with a file chosen
        Archivi().SetFlagModifiche(true);
        u.pulsanti = {"No"};
        u.file = {QString::fromStdString(altro.string())};
        programma->actApriExecute();
        registra("apri");
        // Salva con nome with a new name
        u.file = {QString::fromStdString(copia.string())};
        programma->actSalvaConNomeExecute();
        registra("salva con nome");
        w->Chiudi1Click();
    });
    attesa.start();
    // The guard dies with the test: a free single shot would end the event
    // loop of whatever test runs twenty seconds later.
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, [] { qApp->exit(1); });
    guardia.start(20000);
    qApp->exec();
    guardia.stop();
    EXPECT_TRUE(finito);
    ASSERT_EQ(passi.size(), 4u);
    const std::string attesi[] = {esempio.string(), esempio.string(), altro.string(), copia.string()};
    for (std::size_t i = 0; i < passi.size(); ++i) {
        SCOPED_TRACE(passi[i].nome);
        EXPECT_TRUE(passi[i].visibile);
        EXPECT_EQ(passi[i].nomeFile, attesi[i]) << u.visti.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(passi[i].ultimaChiusa, 0);
    }
    EXPECT_TRUE(fs::exists(copia));
    EXPECT_TRUE(w->isVisible());
}

// An archive dropped from the file manager opens on either window: the main
// window and the graphic-input window hand it to the same opening.
TEST_F(Programma, ArchivioTrascinatoSuEntrambeLeFinestre)
{
    Avvia({});
    const struct {
        const char* nome;
        QWidget* finestra;
    } casi[] = {{"principale", w.get()}, {"input grafico", programma->FormInputGrafico()}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        programma->actNuovoExecute(w->Azione("actNuovo"));
        ASSERT_EQ(fs::path(Archivi().NomeFile()).filename(), "nuovo.mvq");
        ASSERT_TRUE(k.finestra->acceptDrops());
        QMimeData dati;
        dati.setUrls({QUrl::fromLocalFile(QString::fromStdString(esempio.string()))});
        QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(k.finestra, &entra);
        EXPECT_TRUE(entra.isAccepted());
        QDropEvent lascia(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(k.finestra, &lascia);
        EXPECT_EQ(Archivi().NomeFile(), esempio.string());
        EXPECT_GT(M().FiliFissi.numFili(), 0);
        EXPECT_TRUE(Abilitata("actCalcolo"));
    }
}

} // namespace
