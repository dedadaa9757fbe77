// The general report's editor as an engineer meets it, on each of the five
// example projects: opened over the imported report, one field typed or
// ticked on every kind of panel, closed answering "Sì" with the archive's
// name, opened again: every field is there; changed and closed answering
// "No": the saved report is unchanged. The work folder is gone after each
// closing, a chapter chosen in the tree slides its panel to its place, a
// topic added to the responsibilities is red until it is assigned and is
// there when the editor opens again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QMenu>
#include <QAction>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <regex>

#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/ui/UFImpStampa.h"
#include "modules/ovrum/ui/UFOrdineCapitoli.h"
#include "modules/ovrum/ui/UFOvrum.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/Zip.h"
#include "support/cartella_prova.h"
#include "support/esegui_comando.h"

using namespace ovrum;
namespace fs = std::filesystem;

namespace {

// Runs `passo` once inside the window's modal loop, then closes it.
int Apri(TFOvrum& f, const fs::path& cartellaProgetto, const std::string& nome, const fs::path& tmp,
         const nubrel::TInputMovra& m, const std::function<void(TFOvrum&)>& passo)
{
    bool fatto = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!fatto && f.isVisible()) {
            fatto = true;
            passo(f);
            f.close();
        }
    });
    t.start();
    f.ImpostaCartellaArchivio(cartellaProgetto);
    f.ImpostaCartellaProgramma(cartellaProgetto.parent_path() / "exe");
    return f.showModal(nome, (tmp / "Archivio.mvq").string(), m, "mvq");
}

template <class W>
W* C(TFOvrum& f, const char* nome)
{
    auto* w = qobject_cast<W*>(f.Controllo(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

void Scrivi(TFOvrum& f, const char* nome, const QString& testo)
{
    if (auto* e = C<QLineEdit>(f, nome)) {
        e->clear();
        QTest::keyClicks(e, testo);
    }
}

// The fields the test fills, one or more on each kind of panel, and what
// the reopened window must show.
struct TCampo {
    const char* nome;
    std::function<void(TFOvrum&)> imposta;
    std::function<bool(TFOvrum&)> verifica;
};

std::vector<TCampo> Campi(const std::string& esempio)
{
    const QString e = QString::fromStdString(esempio);
    auto righe = [](const char* n, QString t) {
        return TCampo{n, [n, t](TFOvrum& f) { C<QPlainTextEdit>(f, n)->setPlainText(t); },
                      [n, t](TFOvrum& f) { return C<QPlainTextEdit>(f, n)->toPlainText() == t; }};
    };
    auto testo = [](const char* n, QString t) {
        return TCampo{n, [n, t](TFOvrum& f) { Scrivi(f, n, t); },
                      [n, t](TFOvrum& f) { return C<QLineEdit>(f, n)->text() == t; }};
    };
    auto spunta = [](const char* n) {
        return TCampo{n, [n](TFOvrum& f) { auto* b = C<QAbstractButton>(f, n); b->setChecked(!b->isChecked()); },
                      nullptr};
    };
    auto voce = [](const char* n, int i) {
        return TCampo{n, [n, i](TFOvrum& f) { C<QListWidget>(f, n)->item(i)->setCheckState(Qt::Checked); },
                      [n, i](TFOvrum& f) { return C<QListWidget>(f, n)->item(i)->checkState() == Qt::Checked; }};
    };
    auto gruppo = [](const char* n, int i) {
        return TCampo{n,
                      [n, i](TFOvrum& f) { C<QGroupBox>(f, n)->findChildren<QRadioButton*>()[i]->setChecked(true); },
                      [n, i](TFOvrum& f) { return C<QGroupBox>(f, n)->findChildren<QRadioButton*>()[i]->isChecked(); }};
    };
    return {
        righe("RichEdit1", "Relazione di " + e + "\nseconda riga"),
        testo("Edit4", "Committente di " + e),
        testo("Edit48", "0965 1234"),
        testo("Edit3", "Via del " + e),
        testo("Edit8", "125"),
        spunta("CheckBox5"),
        testo("Edit24", "12.5"),
        righe("RichEdit3", "Prospetto principale"),
        righe("RichEdit11", "A sud la strada"),
        righe("RichEdit16", "Cavi interrati"),
        righe("RichEdit20", "Depositi alluvionali"),
        righe("RichEdit30", "Norme tecniche per le costruzioni"),
        spunta("CheckBox48"),
        testo("Edit12", "0.35"),
        gruppo("RadioGroup4", 2),
        gruppo("RadioGroup5", 3),
        righe("RichEdit26", "Vento zona 4"),
        testo("Edit_Smorz", "0.07"),
        voce("CheckListBox9", 1),
        spunta("CheckBox9"),
        spunta("CheckBox61"),
        spunta("CheckBox7"),
        righe("RichEdit23", "Tamponamento in laterizio"),
        // The limit value is typed once the check is asked and the infills
        // designed not to be damaged chosen, which enable it (their place
        // in the list is the code's: second under 2008, third under 2018).
        TCampo{"Edit37",
               [](TFOvrum& f) {
                   auto* b = C<QComboBox>(f, "ComboBox2");
                   const QString senzaDanni = QString::fromUtf8(TamponamentiSenzaDanni);
                   EXPECT_EQ(C<QLineEdit>(f, "Edit37")->isEnabled(),
                             C<QCheckBox>(f, "CheckBox6")->isChecked() && b->currentText() == senzaDanni);
                   if (!C<QCheckBox>(f, "CheckBox6")->isChecked())
                       C<QCheckBox>(f, "CheckBox6")->click();
                   const int i = b->findText(senzaDanni);
                   ASSERT_GE(i, 1);
                   b->setCurrentIndex(i);
                   emit b->activated(i);
                   EXPECT_TRUE(C<QLineEdit>(f, "Edit37")->isEnabled());
                   EXPECT_EQ(C<QLineEdit>(f, "Edit37")->text(), QStringLiteral("10"));
                   Scrivi(f, "Edit37", "0.005");
               },
               [](TFOvrum& f) { return C<QLineEdit>(f, "Edit37")->text() == "0.005"; }},
        righe("RichEdit22", "Analisi dinamica lineare"),
        righe("RichEdit28", "Metodo semiprobabilistico"),
        righe("RichEdit29", "Combinazioni di norma"),
        testo("Edit32", "Movra"),
        righe("RichEdit21", "Solutore agli elementi finiti"),
        voce("CheckListBox15", 4),
    };
}

class FinestraRelazione : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(FinestraRelazione, CompilaSalvaRiapre)
{
    const std::string esempio = GetParam();
    cartella_prova::TCartellaProva cartella("FinestraRelazione-" + esempio);
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    fs::create_directories(tmp);
    fs::create_directories(prog);
    fs::create_directories(cartella / "exe");
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / (esempio + ".mvq"), tmp, {});
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esitoApertura = 0;
    ASSERT_TRUE(m->ApriFile(tmp / "Archivio.mvq", false, conv, esitoApertura)) << m->MessaggioApertura();

    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    const auto campi = Campi(esempio);
    std::map<std::string, bool> spunte;

    // 1. Filled and saved under the name the save asks.
    dialoghi->risposte = {vantor::TRisposta::Si};
    dialoghi->file = {prog / (esempio + ".rgc")};
    fs::path lavoro;
    {
        TFOvrum f;
        Apri(f, prog, esempio, tmp, *m, [&](TFOvrum& w) {
            lavoro = CartelleRelazione.CartellaLavoro;
            EXPECT_TRUE(fs::is_directory(lavoro));
            EXPECT_FALSE(w.FlagMod()) << esempio;
            for (const auto& c : campi) {
                c.imposta(w);
                if (!c.verifica)
                    spunte[c.nome] = C<QAbstractButton>(w, c.nome)->isChecked();
            }
            // A new topic of the responsibilities, assigned to nobody, is
            // red with its note; given to the client it is not.
            QTableWidget* g = w.GrigliaCompetenze();
            EXPECT_EQ(g->rowCount(), 14);
            EXPECT_FALSE(w.NotaCompetenze()->isVisibleTo(&w));
            dialoghi->testi = {std::string("Collaudo statico")};
            w.InserisciArgomento();
            ASSERT_EQ(g->rowCount(), 15);
            EXPECT_EQ(g->item(14, 0)->text(), QStringLiteral("Collaudo statico"));
            EXPECT_EQ(g->item(14, 0)->background().color(), QColor(Qt::red));
            EXPECT_TRUE(w.NotaCompetenze()->isVisibleTo(&w));
            g->item(14, 1)->setCheckState(Qt::Checked);
            EXPECT_EQ(g->item(14, 0)->background().color(), QColor(Qt::white));
            EXPECT_FALSE(w.NotaCompetenze()->isVisibleTo(&w));
            EXPECT_TRUE(w.FlagMod());
            // "Combinazioni di carico" falls to the designer: its cells are
            // not the user's and the topic is not removed.
            EXPECT_EQ(g->item(4, 0)->text(), QStringLiteral("Combinazioni di carico"));
            EXPECT_FALSE(g->item(4, 1)->flags() & Qt::ItemIsUserCheckable);
            EXPECT_FALSE(g->item(4, 2)->flags() & Qt::ItemIsUserCheckable);
            EXPECT_TRUE(g->item(0, 1)->flags() & Qt::ItemIsUserCheckable);
            g->setCurrentCell(4, 0);
            w.findChild<QPushButton*>(QStringLiteral("ToolButton19"))->click();
            EXPECT_EQ(g->rowCount(), 15);
            EXPECT_EQ(g->item(4, 0)->text(), QStringLiteral("Combinazioni di carico"));
            // A chapter chosen slides in and ends at its place.
            w.SelezionaNodo(2);
            EXPECT_TRUE(w.ScorrimentoInCorso());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !w.ScorrimentoInCorso(); }, 5000));
            EXPECT_EQ(w.Pannello("Pan_Loc")->x(), 322);
            EXPECT_TRUE(w.isEnabled());
            // "Sì" with no name chosen writes no archive: the window stays
            // open and the next save asks the name again.
            dialoghi->risposte = {vantor::TRisposta::Si};
            dialoghi->file = {std::nullopt};
            w.close();
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(fs::is_directory(lavoro));
            EXPECT_TRUE(dialoghi->file.empty());
            dialoghi->mostrati.clear();
            dialoghi->risposte = {vantor::TRisposta::Si};
            dialoghi->file = {prog / (esempio + ".rgc")};
        });
        EXPECT_TRUE(dialoghi->HaMostrato("Vuoi salvare le modifiche a " + esempio + ".rgc?"));
        EXPECT_EQ(f.NomeFileArchivio(), prog / (esempio + ".rgc"));
    }
    EXPECT_FALSE(fs::exists(lavoro));
    ASSERT_TRUE(fs::exists(prog / (esempio + ".rgc")));
    for (const auto& s : dialoghi->mostrati)
        if (s.tipo == vantor::TTipoMessaggio::Errore || s.tipo == vantor::TTipoMessaggio::Avviso)
            ADD_FAILURE() << s.testo;
    dialoghi->mostrati.clear();

    // 2. Reopened: every field as typed; nothing changed, nothing asked.
    {
        TFOvrum f;
        Apri(f, prog, esempio, tmp, *m, [&](TFOvrum& w) {
            for (const auto& c : campi) {
                if (c.verifica)
                    EXPECT_TRUE(c.verifica(w)) << esempio << ": " << c.nome;
                else
                    EXPECT_EQ(C<QAbstractButton>(w, c.nome)->isChecked(), spunte[c.nome]) << esempio << ": " << c.nome;
            }
            EXPECT_FALSE(w.FlagMod());
            // A slab type selected shows its checks, read-only; looking
            // changes nothing.
            auto* solai = C<QListWidget>(w, "CheckListBox14");
            auto* verifiche = C<QListWidget>(w, "CheckListBox26");
            EXPECT_EQ(verifiche->count(), 0);
            solai->setCurrentRow(3);
            ASSERT_EQ(verifiche->count(), 2) << esempio;
            EXPECT_EQ(verifiche->item(0)->text(), QStringLiteral("Flessione Composta"));
            EXPECT_EQ(verifiche->item(1)->text(), QStringLiteral("Taglio"));
            EXPECT_FALSE(verifiche->item(0)->flags() & Qt::ItemIsUserCheckable);
            EXPECT_EQ(solai->currentRow(), 3);
            solai->setCurrentRow(10);
            EXPECT_EQ(verifiche->count(), 20);
            EXPECT_EQ(verifiche->item(0)->text(), QStringLiteral("Resistenza normale - SLV"));
            EXPECT_FALSE(w.FlagMod());
            // The project is as it was saved with: nothing said to be stale.
            const QStatusBar* barra = w.findChild<QStatusBar*>();
            ASSERT_NE(barra, nullptr);
            EXPECT_FALSE(barra->findChildren<QLabel*>().value(1)->text().startsWith(QStringLiteral("Il progetto non ha")))
                << esempio << ": " << barra->findChildren<QLabel*>().value(1)->text().toStdString();
            // The responsibilities as the user left them.
            QTableWidget* g = w.GrigliaCompetenze();
            ASSERT_EQ(g->rowCount(), 15);
            EXPECT_EQ(g->item(14, 0)->text(), QStringLiteral("Collaudo statico"));
            EXPECT_EQ(g->item(14, 1)->checkState(), Qt::Checked);
            EXPECT_EQ(g->item(14, 2)->checkState(), Qt::Unchecked);
            // The seismic page: the site's values shown, not typed; another
            // soil category on the page changes the SLV coefficient S.
            EXPECT_FALSE(C<QLineEdit>(w, "EditEx2")->isEnabled());
            auto* suolo = C<QComboBox>(w, "cmbSuoloFond");
            auto* S = C<QLabel>(w, "StaticText17");
            const QString prima = S->text();
            EXPECT_NE(prima, QStringLiteral("...")) << esempio;
            suolo->setCurrentIndex(suolo->currentIndex() == 0 ? 3 : 0);
            emit suolo->activated(suolo->currentIndex());
            EXPECT_NE(S->text(), prima) << esempio;
            // Changed, then left without saving.
            Scrivi(w, "Edit3", "Da non salvare");
        });
    }
    EXPECT_TRUE(dialoghi->HaMostrato("Vuoi salvare le modifiche"));
    dialoghi->mostrati.clear();

    // 3. The saved report is as it was.
    {
        TFOvrum f;
        Apri(f, prog, esempio, tmp, *m, [&](TFOvrum& w) {
            EXPECT_EQ(C<QLineEdit>(w, "Edit3")->text(), "Via del " + QString::fromStdString(esempio));
        });
    }
    EXPECT_TRUE(dialoghi->mostrati.empty());
    vantor::InstallaDialoghi(std::move(vecchi));
}

INSTANTIATE_TEST_SUITE_P(Esempi, FinestraRelazione,
                         ::testing::Values("esempio", "esempio_pareti", "esempio_esistente", "esempio_muratura",
                                           "esempio_plinti"));

TEST(FinestraRelazioneNavigazione, MenuAlberoEModi)
{
    TFOvrum f;
    // The tree: 48 nodes, the design images, the parents closed.
    int nodi = 0;
    for (QTreeWidgetItemIterator it(f.Albero()); *it; ++it) ++nodi;
    EXPECT_EQ(nodi, 48);
    EXPECT_EQ(f.Nodo(38)->text(0), QStringLiteral("Verifiche geotecniche"));
    // The drop-down holds the 23 top-level chapters, built once.
    EXPECT_EQ(f.MenuCapitoli()->actions().size(), 23);
    // "Apri tutto l'albero" selects "Oggetto"; "Chiudi tutto" keeps the panel.
    f.Azione(QStringLiteral("Aprituttolalbero1"))->trigger();
    EXPECT_EQ(f.Albero()->currentItem(), f.Nodo(0));
    EXPECT_FALSE(f.Azione(QStringLiteral("Aprituttolalbero1"))->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.ScorrimentoInCorso(); }, 5000));
    EXPECT_EQ(f.Pannello("Pan_Oggetto")->x(), 322);
    f.Azione(QStringLiteral("Chiudituttolalbero1"))->trigger();
    EXPECT_EQ(f.Pannello("Pan_Oggetto")->x(), 322);
    // The chapter menu's item 17 shows the actions; its help context 23.
    f.VoceMenuCapitoloClick(17);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.ScorrimentoInCorso(); }, 5000));
    EXPECT_EQ(f.Pannello("Pan_AzStrut")->x(), 322);
    EXPECT_EQ(f.Pannello("Pan_Oggetto")->x(), -338);
    EXPECT_EQ(f.ContestoAiutoCorrente(), 23);
    // A chapter inside a closed folder: the folder opens, the chapter asked
    // for stays selected and its panel comes in.
    f.SelezionaNodo(6);
    EXPECT_EQ(f.Albero()->currentItem(), f.Nodo(6));
    EXPECT_TRUE(f.Nodo(4)->isExpanded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.ScorrimentoInCorso(); }, 5000));
    EXPECT_EQ(f.Pannello("Pan_DescrGeomProsp")->x(), 322);
    EXPECT_EQ(f.Pannello("Pan_DescrGeomLiv")->x(), -338);
    // Switching mode: panels shown and hidden at 322.
    f.findChild<QAbstractButton*>(QStringLiteral("ToolButton28"))->click();
    EXPECT_FALSE(TFOvrum::PannelliAScomparsa);
    f.SelezionaNodo(8);
    EXPECT_FALSE(f.ScorrimentoInCorso());
    EXPECT_TRUE(f.Pannello("Pan_Conf")->isVisibleTo(&f));
    EXPECT_FALSE(f.Pannello("Pan_AzStrut")->isVisibleTo(&f));
    EXPECT_EQ(f.Pannello("Pan_Conf")->x(), 322);
    f.findChild<QAbstractButton*>(QStringLiteral("ToolButton28"))->click();
    EXPECT_TRUE(TFOvrum::PannelliAScomparsa);
}

// Pictures attached and fitted, and further interferences with their own
// texts, kept through a save and a new opening.
TEST(FinestraRelazioneImmagini, AllegaAdattaESalva)
{
    cartella_prova::TCartellaProva cartella;
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    fs::create_directories(tmp);
    fs::create_directories(prog);
    fs::create_directories(cartella / "exe");
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", tmp, {});
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esitoApertura = 0;
    ASSERT_TRUE(m->ApriFile(tmp / "Archivio.mvq", false, conv, esitoApertura));
    auto bitmap = [&](const char* nome, int l, int h) {
        QImage i(l, h, QImage::Format_RGB32);
        i.fill(QColor(10, 120, 200));
        const fs::path f = prog / nome;
        EXPECT_TRUE(i.save(QString::fromStdString(f.string()), "BMP"));
        return f;
    };
    const fs::path grande = bitmap("prospetto.bmp", 1200, 800), quadrata = bitmap("sezione.bmp", 600, 600),
                   larga = bitmap("striscia.bmp", 601, 10), duepunti = bitmap("foto.casa.bmp", 30, 20);
    fs::create_directories(prog / "viste");
    fs::copy_file(quadrata, prog / "viste" / "Deformata_sismica_x.bmp");
    fs::copy_file(duepunti, prog / "viste" / "Momenti_della_combinazione_1.bmp");
    { std::ofstream(prog / "rotta.bmp") << "non una bitmap"; }
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    auto caption = [](TFOvrum& w, const char* n) { return C<QLabel>(w, n)->text(); };
    {
        TFOvrum f;
        Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
            const fs::path lavoro = CartelleRelazione.CartellaLavoro;
            // The levels' tabs are there to be seen and chosen.
            auto* livelli = C<QTabBar>(w, "TabControl1");
            EXPECT_EQ(livelli->count(), 4);
            EXPECT_GE(livelli->height(), livelli->sizeHint().height());
            // 1200 x 800, fitted: 600 x 400 in the work folder.
            dialoghi->file = {grande};
            dialoghi->risposte = {vantor::TRisposta::Si};
            EXPECT_TRUE(w.AllegaImmagine("StaticText10"));
            EXPECT_TRUE(dialoghi->HaMostrato("Adattarla automaticamente?"));
            EXPECT_EQ(QImage(QString::fromStdString((lavoro / "prospetto.bmp").string())).size(), QSize(600, 400));
            EXPECT_EQ(caption(w, "StaticText10"), QStringLiteral("prospetto.bmp"));
            dialoghi->mostrati.clear();
            // 600 x 600: attached whole, nothing asked.
            dialoghi->file = {quadrata};
            EXPECT_TRUE(w.AllegaImmagine("StaticText14"));
            EXPECT_TRUE(dialoghi->mostrati.empty());
            EXPECT_EQ(QImage(QString::fromStdString((lavoro / "sezione.bmp").string())).size(), QSize(600, 600));
            // 601 x 10 asks; "No" attaches nothing.
            dialoghi->file = {larga};
            dialoghi->risposte = {vantor::TRisposta::No};
            EXPECT_FALSE(w.AllegaImmagine("StaticText11"));
            EXPECT_TRUE(dialoghi->HaMostrato("Adattarla automaticamente?"));
            EXPECT_EQ(caption(w, "StaticText11"), QStringLiteral("..."));
            EXPECT_FALSE(fs::exists(lavoro / "striscia.bmp"));
            // A file that is no picture is refused with a message.
            dialoghi->mostrati.clear();
            dialoghi->file = {prog / "rotta.bmp"};
            EXPECT_FALSE(w.AllegaImmagine("StaticText12"));
            EXPECT_TRUE(dialoghi->HaMostrato("non si può leggere"));
            EXPECT_EQ(caption(w, "StaticText12"), QStringLiteral("..."));
            // A name with a dot of its own is renamed under the archive's
            // name at the first save: the caption follows it.
            dialoghi->file = {duepunti};
            EXPECT_TRUE(w.AllegaImmagine("StaticText13"));
            // The result views from a folder, each found under the name kept.
            dialoghi->file = {prog / "viste"};
            w.findChild<QPushButton*>(QStringLiteral("SpeedButton74"))->click();
            EXPECT_EQ(C<QListWidget>(w, "CheckListBox6")->count(), 2);
            // The page "Altro" of the actions asks its name: none brings the
            // first page back, "Urti" names it.
            auto* azioni = w.Pannello("Pan_AzStrut")->findChild<QTabWidget*>(QStringLiteral("PageControl5"));
            dialoghi->testi = {std::optional<std::string>()};
            azioni->setCurrentIndex(4);
            EXPECT_EQ(azioni->currentIndex(), 0);
            dialoghi->testi = {std::string("Urti")};
            azioni->setCurrentIndex(4);
            EXPECT_EQ(azioni->currentIndex(), 4);
            EXPECT_EQ(azioni->tabText(4), QStringLiteral("Urti"));
            // Two further interferences, each page with its own text.
            auto* tabs = C<QTabBar>(w, "TabControl5");
            auto* testo = C<QPlainTextEdit>(w, "RichEdit18");
            dialoghi->testi = {std::string("Fibra ottica"), std::string("Teleriscaldamento")};
            w.findChild<QPushButton*>(QStringLiteral("ToolButton13"))->click();
            testo->setPlainText(QStringLiteral("Lungo il lato nord"));
            w.findChild<QPushButton*>(QStringLiteral("ToolButton13"))->click();
            ASSERT_EQ(tabs->count(), 2);
            tabs->setCurrentIndex(1);
            EXPECT_TRUE(testo->toPlainText().isEmpty());
            testo->setPlainText(QStringLiteral("Sotto il cortile"));
            tabs->setCurrentIndex(0);
            EXPECT_EQ(testo->toPlainText(), QStringLiteral("Lungo il lato nord"));
            tabs->setCurrentIndex(1);
            EXPECT_EQ(testo->toPlainText(), QStringLiteral("Sotto il cortile"));
            // The views' ticks all at once, and each view chosen in the
            // list shown on its page with its own text.
            auto* viste = C<QListWidget>(w, "CheckListBox6");
            auto spunte = [&] {
                std::vector<bool> s;
                for (int i = 0; i < viste->count(); ++i) s.push_back(viste->item(i)->checkState() == Qt::Checked);
                return s;
            };
            auto premi = [&](const char* n) { w.findChild<QPushButton*>(QString::fromLatin1(n))->click(); };
            EXPECT_EQ(spunte(), (std::vector<bool>{true, true}));
            premi("SpeedButton76");
            EXPECT_EQ(spunte(), (std::vector<bool>{false, false}));
            viste->item(1)->setCheckState(Qt::Checked);
            premi("SpeedButton77");
            EXPECT_EQ(spunte(), (std::vector<bool>{true, false}));
            premi("SpeedButton75");
            EXPECT_EQ(spunte(), (std::vector<bool>{true, true}));
            premi("SpeedButton77");
            viste->item(0)->setCheckState(Qt::Checked);
            auto* pagineViste = C<QTabBar>(w, "TabControl9");
            auto* testoVista = C<QPlainTextEdit>(w, "RichEdit32");
            viste->setCurrentRow(1);
            EXPECT_EQ(pagineViste->currentIndex(), 1);
            testoVista->setPlainText(QStringLiteral("Momenti flettenti"));
            viste->setCurrentRow(0);
            EXPECT_EQ(pagineViste->currentIndex(), 0);
            EXPECT_TRUE(testoVista->toPlainText().isEmpty());
            testoVista->setPlainText(QStringLiteral("Deformata"));
            viste->setCurrentRow(1);
            EXPECT_EQ(testoVista->toPlainText(), QStringLiteral("Momenti flettenti"));
            pagineViste->setCurrentIndex(0);
            EXPECT_EQ(viste->currentRow(), 0);
            EXPECT_EQ(testoVista->toPlainText(), QStringLiteral("Deformata"));
            dialoghi->risposte = {vantor::TRisposta::Si};
            dialoghi->file = {prog / "esempio.rgc"};
        });
    }
    ASSERT_TRUE(fs::exists(prog / "esempio.rgc"));
    {
        TFOvrum f;
        Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
            EXPECT_EQ(caption(w, "StaticText10"), QStringLiteral("prospetto.bmp"));
            EXPECT_EQ(caption(w, "StaticText14"), QStringLiteral("sezione.bmp"));
            EXPECT_EQ(w.Pannello("Pan_AzStrut")->findChild<QTabWidget*>(QStringLiteral("PageControl5"))->tabText(4),
                      QStringLiteral("Urti"));
            auto* tabs = C<QTabBar>(w, "TabControl5");
            ASSERT_EQ(tabs->count(), 2);
            EXPECT_EQ(tabs->tabText(1), QStringLiteral("Teleriscaldamento"));
            EXPECT_EQ(C<QPlainTextEdit>(w, "RichEdit18")->toPlainText(), QStringLiteral("Lungo il lato nord"));
            tabs->setCurrentIndex(1);
            EXPECT_EQ(C<QPlainTextEdit>(w, "RichEdit18")->toPlainText(), QStringLiteral("Sotto il cortile"));
            EXPECT_EQ(QImage(QString::fromStdString((CartelleRelazione.CartellaLavoro / "prospetto.bmp").string())).size(),
                      QSize(600, 400));
            const fs::path lavoro = CartelleRelazione.CartellaLavoro;
            EXPECT_EQ(caption(w, "StaticText13"), QStringLiteral("Archivio.rgc.casa.bmp"));
            EXPECT_EQ(QImage(QString::fromStdString((lavoro / "Archivio.rgc.casa.bmp").string())).size(), QSize(30, 20));
            auto* viste = C<QListWidget>(w, "CheckListBox6");
            ASSERT_EQ(viste->count(), 2);
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(fs::exists(lavoro / viste->item(i)->text().toStdString())) << viste->item(i)->text().toStdString();
            EXPECT_EQ(viste->item(1)->text(), QStringLiteral("Momenti_della_co.bmp"));
            EXPECT_EQ(viste->item(0)->checkState(), Qt::Checked);
            EXPECT_EQ(viste->item(1)->checkState(), Qt::Unchecked);
            EXPECT_EQ(C<QPlainTextEdit>(w, "RichEdit32")->toPlainText(), QStringLiteral("Deformata"));
            EXPECT_EQ(viste->currentRow(), 0);
            viste->setCurrentRow(1);
            EXPECT_EQ(C<QPlainTextEdit>(w, "RichEdit32")->toPlainText(), QStringLiteral("Momenti flettenti"));
            // A double click opens the view's picture of the work folder,
            // without waiting; nothing outside the list.
            std::vector<std::pair<fs::path, bool>> aperti;
            auto vecchioApri = vantor::InstallaApriConProgramma([&](const fs::path& f, bool attendi) {
                aperti.emplace_back(f, attendi);
                return true;
            });
            const bool primaMod = w.FlagMod();
            emit viste->itemDoubleClicked(viste->item(0));
            ASSERT_EQ(aperti.size(), 1u);
            EXPECT_EQ(aperti[0].first, lavoro / "Deformata_sismic.bmp");
            EXPECT_FALSE(aperti[0].second);
            EXPECT_FALSE(w.ApriVistaClick(2));
            EXPECT_FALSE(w.ApriVistaClick(-1));
            EXPECT_EQ(aperti.size(), 1u);
            EXPECT_EQ(w.FlagMod(), primaMod);
            vantor::InstallaApriConProgramma(std::move(vecchioApri));
            // "Cancella immagine": the caption empty, the copy gone.
            w.findChild<QPushButton*>(QStringLiteral("Cancella_StaticText14"))->click();
            EXPECT_EQ(caption(w, "StaticText14"), QStringLiteral("..."));
            EXPECT_FALSE(fs::exists(lavoro / "sezione.bmp"));
        });
    }
    vantor::InstallaDialoghi(std::move(vecchi));
}

// "Rinomina pagina" on a level and an elevation, and the thermal page's
// data file attached, kept through a save and a new opening; a cancel of
// the name keeps the page's name.
TEST(FinestraRelazioneImmagini, RinominaPagineEFileDelleAzioni)
{
    cartella_prova::TCartellaProva cartella;
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    fs::create_directories(tmp);
    fs::create_directories(prog);
    fs::create_directories(cartella / "exe");
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", tmp, {});
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esitoApertura = 0;
    ASSERT_TRUE(m->ApriFile(tmp / "Archivio.mvq", false, conv, esitoApertura));
    TTemperatura t;
    t.Stagione = 1;
    t.TempMax = 35;
    t.TempIni = 10;
    const auto b = ScriviRecordTermico(t);
    const fs::path trm = prog / "estate.trm";
    std::ofstream(trm, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                               static_cast<std::streamsize>(b.size()));
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    QString livello;
    {
        TFOvrum f;
        Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
            auto* livelli = C<QTabBar>(w, "TabControl1");
            ASSERT_GE(livelli->count(), 2);
            livelli->setCurrentIndex(1);
            livello = livelli->tabText(1);
            dialoghi->testi = {std::optional<std::string>()};
            w.findChild<QPushButton*>(QStringLiteral("Rinomina_TabControl1"))->click();
            EXPECT_EQ(livelli->tabText(1), livello) << "cancelled";
            dialoghi->testi = {std::string("Primo impalcato")};
            w.findChild<QPushButton*>(QStringLiteral("Rinomina_TabControl1"))->click();
            EXPECT_EQ(livelli->tabText(1), QStringLiteral("Primo impalcato"));
            dialoghi->testi = {std::string("Prospetto Sud")};
            w.findChild<QPushButton*>(QStringLiteral("Rinomina_TabSheet2"))->click();
            dialoghi->file = {trm};
            w.findChild<QPushButton*>(QStringLiteral("SpeedButton15"))->click();
            EXPECT_EQ(C<QLabel>(w, "StaticText7")->text(), QStringLiteral("estate.trm"));
            EXPECT_TRUE(fs::exists(CartelleRelazione.CartellaLavoro / "estate.trm"));
            EXPECT_TRUE(w.FlagMod());
            dialoghi->risposte = {vantor::TRisposta::Si};
            dialoghi->file = {prog / "esempio.rgc"};
        });
    }
    ASSERT_TRUE(fs::exists(prog / "esempio.rgc"));
    {
        TFOvrum f;
        Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
            auto* livelli = C<QTabBar>(w, "TabControl1");
            EXPECT_EQ(livelli->tabText(1), QStringLiteral("Primo impalcato"));
            auto* prospetti = w.Pannello("Pan_DescrGeomProsp")->findChild<QTabWidget*>();
            ASSERT_NE(prospetti, nullptr);
            EXPECT_EQ(prospetti->tabText(1), QStringLiteral("Prospetto Sud"));
            EXPECT_EQ(C<QLabel>(w, "StaticText7")->text(), QStringLiteral("estate.trm"));
            EXPECT_TRUE(fs::exists(CartelleRelazione.CartellaLavoro / "estate.trm"));
            EXPECT_EQ(w.StatoPannelli().DatiTermiciCorrenti, t);
        });
    }
    vantor::InstallaDialoghi(std::move(vecchi));
}

// "Allega immagine da dxf": the drawing of a DXF file as a bitmap of 600
// pixels on its longer side in the work folder, named after the file; a
// file that is no drawing is told and the caption stays.
TEST(FinestraRelazioneImmagini, ImmagineDaDxf)
{
    cartella_prova::TCartellaProva cartella;
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    fs::create_directories(tmp);
    fs::create_directories(prog);
    fs::create_directories(cartella / "exe");
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", tmp, {});
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esitoApertura = 0;
    ASSERT_TRUE(m->ApriFile(tmp / "Archivio.mvq", false, conv, esitoApertura));
    // A 200 x 100 rectangle.
    const fs::path dxf = prog / "pianta.dxf";
    {
        std::ofstream f(dxf);
        f << "0\nSECTION\n2\nENTITIES\n";
        const double p[5][2] = {{0, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 0}};
        for (int i = 0; i < 4; ++i)
            f << "0\nLINE\n8\n0\n10\n" << p[i][0] << "\n20\n" << p[i][1] << "\n30\n0\n11\n" << p[i + 1][0]
              << "\n21\n" << p[i + 1][1] << "\n31\n0\n";
        f << "0\nENDSEC\n0\nEOF\n";
    }
    { std::ofstream(prog / "rotto.dxf") << "non un disegno"; }
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    TFOvrum f;
    Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
        const fs::path lavoro = CartelleRelazione.CartellaLavoro;
        dialoghi->file = {dxf};
        w.findChild<QPushButton*>(QStringLiteral("AllegaDxf_StaticText14"))->click();
        EXPECT_EQ(C<QLabel>(w, "StaticText14")->text(), QStringLiteral("pianta.bmp"));
        const QImage img(QString::fromStdString((lavoro / "pianta.bmp").string()));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(std::max(img.width(), img.height()), 600);
        EXPECT_GT(img.width(), img.height());
        EXPECT_TRUE(w.FlagMod());
        dialoghi->file = {prog / "rotto.dxf"};
        dialoghi->mostrati.clear();
        const QString prima = C<QLabel>(w, "StaticText15")->text();  // the import's view of the structure
        EXPECT_FALSE(w.AllegaImmagineDxf("StaticText15"));
        EXPECT_FALSE(dialoghi->mostrati.empty());
        EXPECT_EQ(C<QLabel>(w, "StaticText15")->text(), prima);
        EXPECT_FALSE(fs::exists(lavoro / "rotto.bmp"));
        dialoghi->risposte = {vantor::TRisposta::No};
    });
    vantor::InstallaDialoghi(std::move(vecchi));
}

// A click on a picture's caption opens the work folder's file in the
// outside editor, never a name that leaves the folder nor a file not there.
TEST(FinestraRelazioneImmagini, ClicSullaDidascaliaApreLImmagine)
{
    cartella_prova::TCartellaProva cartella;
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    fs::create_directories(tmp);
    fs::create_directories(prog);
    fs::create_directories(cartella / "exe");
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", tmp, {});
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esitoApertura = 0;
    ASSERT_TRUE(m->ApriFile(tmp / "Archivio.mvq", false, conv, esitoApertura));
    std::vector<std::pair<fs::path, bool>> aperti;
    auto vecchioApri = vantor::InstallaApriConProgramma([&](const fs::path& f, bool attendi) {
        aperti.emplace_back(f, attendi);
        return true;
    });
    TFOvrum f;
    Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
        const fs::path lavoro = CartelleRelazione.CartellaLavoro;
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(QString::fromStdString((lavoro / "pianta piano terra.bmp").string()), "BMP"));
        ASSERT_TRUE(img.save(QString::fromStdString((cartella / "fuori.bmp").string()), "BMP"));
        const bool primaMod = w.FlagMod();
        struct TCaso {
            const char* didascalia;
            QString testo;
            bool apre;
        };
        const TCaso casi[] = {
            {"StaticText10", QStringLiteral("pianta piano terra.bmp"), true},
            {"StaticText11", QStringLiteral("..."), false},
            {"StaticText12", QStringLiteral("assente.bmp"), false},
            {"StaticText13", QStringLiteral("../../fuori.bmp"), false},
        };
        for (const auto& c : casi) {
            SCOPED_TRACE(c.didascalia);
            aperti.clear();
            auto* l = C<QLabel>(w, c.didascalia);
            l->setText(c.testo);
            QTest::mouseClick(l, Qt::LeftButton);
            if (c.apre) {
                ASSERT_EQ(aperti.size(), 1u);
                EXPECT_EQ(aperti[0].first, lavoro / c.testo.toStdString());
                EXPECT_FALSE(aperti[0].second);  // the window does not wait for the editor
            } else {
                EXPECT_TRUE(aperti.empty());
            }
        }
        // Opening a picture changes nothing in the report.
        EXPECT_EQ(w.FlagMod(), primaMod);
    });
    vantor::InstallaApriConProgramma(std::move(vecchioApri));
}

// The plinths example unpacked as the main program keeps it (its working
// files in "tmp", the project's folder "prog", the program's "exe"), its
// model read; none when it cannot be read.
static std::unique_ptr<nubrel::TInputMovra> EsempioPlinti(const fs::path& cartella)
{
    for (const char* d : {"tmp", "prog", "exe"})
        fs::create_directories(cartella / d);
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_plinti.mvq", cartella / "tmp", {});
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esito = 0;
    if (!m->ApriFile(cartella / "tmp" / "Archivio.mvq", false, conv, esito))
        return nullptr;
    return m;
}

// A strata column chosen on the plinths example: the strata page drawn
// again as the import drew it, the geology text replaced only when the user
// agrees.
TEST(FinestraRelazioneImmagini, ColonnaStratigraficaScelta)
{
    cartella_prova::TCartellaProva cartella;
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    auto m = EsempioPlinti(cartella.Percorso());
    ASSERT_TRUE(m);
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    TFOvrum f;
    Apri(f, prog, "esempio_plinti", tmp, *m, [&](TFOvrum& w) {
        const fs::path lavoro = CartelleRelazione.CartellaLavoro;
        const fs::path disegno = lavoro / "Stratigrafia 1.bmp";
        ASSERT_TRUE(fs::exists(disegno));
        std::ifstream in(disegno, std::ios::binary);
        const std::string importato((std::istreambuf_iterator<char>(in)), {});
        in.close();
        w.findChild<QPushButton*>(QStringLiteral("Cancella_StaticText68"))->click();
        EXPECT_FALSE(fs::exists(disegno));
        auto* testo = C<QPlainTextEdit>(w, "RichEdit20");
        testo->setPlainText(QStringLiteral("Terreno descritto dal geologo"));
        auto* colonna = C<QComboBox>(w, "ComboBox9");
        ASSERT_GE(colonna->count(), 1);
        colonna->setCurrentIndex(0);
        dialoghi->risposte = {vantor::TRisposta::No};
        emit colonna->activated(0);
        EXPECT_TRUE(dialoghi->HaMostrato("Sostituire il testo delle caratteristiche geologiche"));
        EXPECT_EQ(testo->toPlainText(), QStringLiteral("Terreno descritto dal geologo"));
        EXPECT_EQ(C<QLabel>(w, "StaticText68")->text(), QStringLiteral("Stratigrafia 1.bmp"));
        ASSERT_TRUE(fs::exists(disegno));
        std::ifstream di(disegno, std::ios::binary);
        EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(di)), {}) == importato) << "the import's drawing";
        dialoghi->risposte = {vantor::TRisposta::Si};
        emit colonna->activated(0);
        EXPECT_TRUE(testo->toPlainText().startsWith(QStringLiteral("Dalla Relazione Geologica")));
        EXPECT_TRUE(testo->toPlainText().contains(QStringLiteral("Colonna: ")));
        dialoghi->risposte = {vantor::TRisposta::No};
    });
    vantor::InstallaDialoghi(std::move(vecchi));
}

// "Editor Strati" on the plinths example with a fake of the application's
// strata editor that renames the model's column under the plinths: the
// window reads the strata again, asks before the typed geology text is
// replaced, and marks the report changed; an editor that changes nothing
// changes nothing. Without the application's editor the button is off and
// says why.
TEST(FinestraRelazioneImmagini, EditorStratiDelModello)
{
    cartella_prova::TCartellaProva cartella;
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    auto m = EsempioPlinti(cartella.Percorso());
    ASSERT_TRUE(m);
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    {
        TFOvrum senza;
        ASSERT_NE(senza.BottoneEditorStrati(), nullptr);
        EXPECT_FALSE(senza.BottoneEditorStrati()->isEnabled());
        EXPECT_EQ(senza.BottoneEditorStrati()->toolTip(), QString::fromUtf8(TestoEditorStratiNonAttivo));
        EXPECT_FALSE(senza.SpeedButton11Click());
    }
    int aperture = 0;
    bool modifica = true;
    TFOvrum f;
    f.ImpostaEditorStrati([&] {
        ++aperture;
        if (!modifica)
            return false;
        auto& strati = *m->ColonneStratigrafiche;
        for (int i = 1; i <= strati.numColonne(); ++i) {
            vantor2::TColStrato c = strati.getColonna(i);
            c.Nome = "Ghiaie " + std::to_string(i);
            strati.modificaColonna(i, c);
        }
        return true;
    });
    EXPECT_TRUE(f.BottoneEditorStrati()->isEnabled());
    Apri(f, prog, "esempio_plinti", tmp, *m, [&](TFOvrum& w) {
        auto* colonna = C<QComboBox>(w, "ComboBox9");
        ASSERT_GE(colonna->count(), 1);
        EXPECT_FALSE(colonna->itemText(0).startsWith(QStringLiteral("Ghiaie")));
        auto* testo = C<QPlainTextEdit>(w, "RichEdit20");
        testo->setPlainText(QStringLiteral("Terreno descritto dal geologo"));
        w.AzzeraModificato();
        dialoghi->risposte = {vantor::TRisposta::No};
        w.BottoneEditorStrati()->click();
        EXPECT_EQ(aperture, 1);
        EXPECT_TRUE(dialoghi->HaMostrato("Le colonne stratigrafiche del modello sono cambiate"));
        EXPECT_EQ(testo->toPlainText(), QStringLiteral("Terreno descritto dal geologo"));
        EXPECT_TRUE(colonna->itemText(0).startsWith(QStringLiteral("Ghiaie "))) << colonna->itemText(0).toStdString();
        EXPECT_TRUE(w.FlagMod());
        EXPECT_TRUE(fs::exists(CartelleRelazione.CartellaLavoro / "Stratigrafia 1.bmp"));
        // Agreed: the text of the columns as the model has them now.
        dialoghi->risposte = {vantor::TRisposta::Si};
        EXPECT_TRUE(w.SpeedButton11Click());
        EXPECT_TRUE(testo->toPlainText().startsWith(QStringLiteral("Dalla Relazione Geologica")));
        EXPECT_TRUE(testo->toPlainText().contains(QStringLiteral("Colonna: Ghiaie "))) << testo->toPlainText().toStdString();
        // An editor closed without changes: no question, the report as it was.
        modifica = false;
        w.AzzeraModificato();
        const auto domande = dialoghi->mostrati.size();
        EXPECT_FALSE(w.SpeedButton11Click());
        EXPECT_EQ(aperture, 3);
        EXPECT_EQ(dialoghi->mostrati.size(), domande);
        EXPECT_FALSE(w.FlagMod());
        dialoghi->risposte = {vantor::TRisposta::No};
    });
    vantor::InstallaDialoghi(std::move(vecchi));
}

// The general report from the "Output" menu on the framed example: written
// into the work folder and opened; a picture the record names outside the
// work folder (as a damaged archive may) is left out and told to the user
// after the run. A text file loads into its text box; the model's
// concrete is not deleted from the materials. A save with a one-line text longer than its field is
// refused, naming it, and writes no archive; shortened, it is saved.
TEST(FinestraRelazioneStampa, RelazioneEImmaginiRifiutate)
{
    cartella_prova::TCartellaProva cartella;
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    fs::create_directories(tmp);
    fs::create_directories(prog);
    fs::create_directories(cartella / "exe");
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", tmp, {});
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esitoApertura = 0;
    ASSERT_TRUE(m->ApriFile(tmp / "Archivio.mvq", false, conv, esitoApertura));
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    std::vector<fs::path> aperti;
    auto vecchioApri = vantor::InstallaApriConProgramma([&](const fs::path& f, bool) {
        aperti.push_back(f);
        return true;
    });
    {
        TFOvrum f;
        Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
            const fs::path lavoro = CartelleRelazione.CartellaLavoro;
            C<QLabel>(w, "StaticText10")->setText(QStringLiteral("../fuori.bmp"));
            // A topic added just before the run is in its responsibilities.
            dialoghi->testi = {std::string("Collaudo in corso d'opera")};
            w.InserisciArgomento();
            ASSERT_EQ(w.GrigliaCompetenze()->rowCount(), 15);
            w.GrigliaCompetenze()->item(14, 2)->setCheckState(Qt::Checked);
            ASSERT_NE(w.findChild<QAction*>(QStringLiteral("RelazioneGenerale1")), nullptr);
            EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("RelazioneGenerale1"))->isEnabled());
            EXPECT_EQ(w.RelazioneGeneraleClick(), TEsitoRelazione::Creata);
            const fs::path rtf = lavoro / "Archivio.rgc.Relazione.rtf";
            EXPECT_TRUE(fs::is_regular_file(rtf));
            EXPECT_EQ(aperti, std::vector<fs::path>{rtf});
            EXPECT_TRUE(dialoghi->HaMostrato("Un'immagine non è stata stampata nella relazione:\n- Immagine di"));
            EXPECT_TRUE(dialoghi->HaMostrato("\"../fuori.bmp\" non è un file della cartella di lavoro"));
            ASSERT_GE(RespComp.NumArg, 15);
            EXPECT_EQ(RespComp.Argomento[14], "Collaudo in corso d'opera");
            EXPECT_TRUE(RespComp.Progettista[14]);  // ticked in the grid just before the run
            {
                std::ifstream in(rtf, std::ios::binary);
                const std::string t((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                EXPECT_NE(t.find("Collaudo in corso d"), std::string::npos);
            }
            C<QLabel>(w, "StaticText10")->setText(QStringLiteral("..."));
            dialoghi->mostrati.clear();

            // "Localizzazione" before "Oggetto" in the chapter order window,
            // saved under a new name: the next run writes those two
            // chapters in that order, then the table of contents.
            {
                TFo_RiordCap o(w.CartellaOrdini(), &w);
                o.show();
                o.SpeedButton3Click();
                for (const char* t : {"Localizzazione", "Oggetto"}) {
                    auto l = o.AlberoBase()->findItems(QString::fromUtf8(t), Qt::MatchExactly | Qt::MatchRecursive);
                    ASSERT_EQ(l.size(), 1);
                    o.AlberoBase()->setCurrentItem(l[0]);
                    o.SpeedButton2Click();
                }
                dialoghi->testi = {std::string("Breve")};
                o.ToolButton4Click();
                o.close();
            }
            aperti.clear();
            EXPECT_EQ(w.RelazioneGeneraleClick(), TEsitoRelazione::Creata);
            if (std::system("command -v unrtf >/dev/null 2>&1") == 0) {
                const std::string testo =
                    EseguiComando("unrtf --text '" + (lavoro / "Archivio.rgc.Relazione.rtf").string() + "' 2>/dev/null");
                std::vector<std::string> titoli;
                static const std::regex titolo(R"(^(\d+)\. ([^\t]*)\.\s*$)");
                std::istringstream in(testo);
                std::string riga;
                std::smatch mm;
                while (std::getline(in, riga))
                    if (std::regex_match(riga, mm, titolo))
                        titoli.push_back(mm[1].str() + ". " + mm[2].str());
                EXPECT_EQ(titoli, (std::vector<std::string>{"1. Localizzazione", "2. Oggetto", "1. Localizzazione",
                                                            "2. Oggetto"}))
                    << testo.substr(0, 2000);
            }
            dialoghi->mostrati.clear();

            // "Allega file txt" of the geology: the file's lines in the box,
            // its name beside the button.
            { std::ofstream(prog / "geologia.txt", std::ios::binary) << "Argille limose\r\nfalda a 3 m\r\n"; }
            dialoghi->file = {prog / "geologia.txt"};
            w.findChild<QPushButton*>(QStringLiteral("SpeedButton69"))->click();
            EXPECT_EQ(C<QPlainTextEdit>(w, "RichEdit20")->toPlainText(), QStringLiteral("Argille limose\nfalda a 3 m"));
            EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("StaticText51"))->text(), QStringLiteral("geologia.txt"));
            EXPECT_TRUE(w.FlagMod());

            // The model's concrete, chosen in its list, enables "Elimina",
            // which keeps it with the reason.
            auto* cls = C<QListWidget>(w, "LB_Mat_Cls");
            auto* elimina = w.findChild<QPushButton*>(QStringLiteral("SpeedButton19"));
            ASSERT_NE(elimina, nullptr);
            EXPECT_FALSE(elimina->isEnabled());
            QListWidgetItem* c2530 = cls->findItems(QStringLiteral("C25/30"), Qt::MatchExactly).value(0);
            ASSERT_NE(c2530, nullptr);
            cls->setCurrentItem(c2530);
            emit cls->itemClicked(c2530);
            EXPECT_TRUE(elimina->isEnabled());
            elimina->click();
            EXPECT_TRUE(dialoghi->HaMostrato("Il materiale C25/30 è usato dal modello"));
            EXPECT_FALSE(cls->findItems(QStringLiteral("C25/30"), Qt::MatchExactly).value(0)->isHidden());
            EXPECT_FALSE(elimina->isEnabled());
            dialoghi->mostrati.clear();

            // 201 characters where the address keeps 200.
            Scrivi(w, "Edit3", QString(201, QLatin1Char('v')));
            dialoghi->file = {prog / "esempio.rgc"};
            EXPECT_FALSE(w.ToolButton3Click());
            EXPECT_TRUE(dialoghi->HaMostrato("La relazione non è stata salvata: un testo non si può conservare"));
            EXPECT_TRUE(dialoghi->HaMostrato("- \"Indirizzo\" (Localizzazione): 201 caratteri, al più 200"));
            EXPECT_FALSE(fs::exists(prog / "esempio.rgc"));
            EXPECT_EQ(dialoghi->file.size(), 1u);  // refused before the name was asked
            Scrivi(w, "Edit3", QString(200, QLatin1Char('v')));
            EXPECT_TRUE(w.ToolButton3Click());
            EXPECT_TRUE(fs::exists(prog / "esempio.rgc"));
        });
    }
    vantor::InstallaApriConProgramma(std::move(vecchioApri));
    vantor::InstallaDialoghi(std::move(vecchi));
}

// The chapter order window on a folder without orders: "impostazioni.imp"
// with the 48 chapters is made and shown. "Soggetti interessati" moved up
// and "Applica e Salva": the file holds codes 2, 1, 3, ... A list of
// "Localizzazione" and "Oggetto" saved under a new name becomes the chosen
// order (the index file names it), the one the report run takes. The
// chosen file deleted after the question, the last one kept. Edits
// declined on closing leave the chosen order as it was.
TEST(FinestraOrdineCapitoli, ComandiEFile)
{
    cartella_prova::TCartellaProva prova;
    const fs::path cartella = prova / "exe";
    fs::create_directories(cartella);
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    {
        TFo_RiordCap f(cartella);
        f.show();
        ASSERT_TRUE(fs::is_regular_file(cartella / "impostazioni.imp"));
        EXPECT_EQ(f.ListaOrdini()->count(), 1);
        EXPECT_EQ(f.Elenco().Voci().size(), 48u);
        EXPECT_EQ(f.AlberoPersonalizzato()->topLevelItemCount(), 23);
        EXPECT_EQ(f.AlberoBase()->topLevelItemCount(), 23);
        EXPECT_FALSE(f.FlagMod());

        f.AlberoPersonalizzato()->setCurrentItem(f.AlberoPersonalizzato()->topLevelItem(1));
        f.MuoviCapitoloSu();
        EXPECT_TRUE(f.FlagMod());
        EXPECT_EQ(f.AlberoPersonalizzato()->currentItem()->text(0), QStringLiteral("Soggetti interessati"));
        f.ToolButton3Click();
        EXPECT_FALSE(f.FlagMod());
        const auto salvato = LeggiOrdineCapitoli(cartella / "impostazioni.imp");
        EXPECT_EQ(salvato.Codici[0], 2);
        EXPECT_EQ(salvato.Codici[1], 1);
        EXPECT_EQ(salvato.Codici[2], 3);
        EXPECT_EQ(salvato.Titoli[0], "Soggetti interessati");

        f.SpeedButton3Click();
        EXPECT_TRUE(f.Elenco().Voci().empty());
        for (const char* t : {"Localizzazione", "Oggetto"}) {
            auto l = f.AlberoBase()->findItems(QString::fromUtf8(t), Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(l.size(), 1);
            f.AlberoBase()->setCurrentItem(l[0]);
            f.SpeedButton2Click();
        }
        dialoghi->testi = {std::string("Breve")};
        f.ToolButton4Click();
        ASSERT_TRUE(fs::is_regular_file(cartella / "Breve.imp"));
        const int indice = LeggiIndiceOrdine(cartella, -5);
        ASSERT_GE(indice, 0);
        EXPECT_EQ(f.ListaOrdini()->itemText(indice), QStringLiteral("Breve.imp"));
        EXPECT_EQ(f.ListaOrdini()->currentIndex(), indice);
        const auto breve = OrdineInVigore(cartella, indice);
        EXPECT_EQ(breve.Codici[0], 3);
        EXPECT_EQ(breve.Codici[1], 1);
        EXPECT_EQ(breve.Codici[2], 0);

        // Edits declined on closing: the chosen order reloaded.
        f.AlberoPersonalizzato()->setCurrentItem(f.AlberoPersonalizzato()->topLevelItem(0));
        f.SpeedButton1Click();
        EXPECT_EQ(f.Elenco().Voci().size(), 1u);
        dialoghi->risposte = {vantor::TRisposta::No};
        f.close();
        EXPECT_TRUE(dialoghi->HaMostrato("Salvare le modifiche a Breve.imp?"));
        EXPECT_EQ(f.Elenco().Voci().size(), 2u);
        EXPECT_FALSE(f.FlagMod());
        EXPECT_EQ(LeggiOrdineCapitoli(cartella / "Breve.imp"), breve);
    }
    {
        TFo_RiordCap f(cartella);
        f.show();
        EXPECT_EQ(f.ListaOrdini()->currentText(), QStringLiteral("Breve.imp"));
        EXPECT_EQ(f.Elenco().Voci().size(), 2u);
        dialoghi->risposte = {vantor::TRisposta::Si};
        f.ToolButton1Click();
        EXPECT_TRUE(dialoghi->HaMostrato("Eliminare definitivamente \"Breve.imp\"?"));
        EXPECT_FALSE(fs::exists(cartella / "Breve.imp"));
        EXPECT_EQ(f.ListaOrdini()->count(), 1);
        EXPECT_EQ(LeggiIndiceOrdine(cartella, -5), 0);
        dialoghi->mostrati.clear();
        f.ToolButton1Click();
        EXPECT_TRUE(dialoghi->HaMostrato("il file predefinito non può essere eliminato!"));
        EXPECT_TRUE(fs::exists(cartella / "impostazioni.imp"));
        dialoghi->mostrati.clear();
        f.AlberoPersonalizzato()->setCurrentItem(nullptr);
        f.SpeedButton1Click();
        EXPECT_TRUE(dialoghi->HaMostrato("Selezionare l'elemento da eliminare"));
        dialoghi->risposte = {vantor::TRisposta::No};
        f.close();
    }
    vantor::InstallaDialoghi(std::move(vecchi));
}

namespace {

// Runs `passo` once inside the print-settings window opened for
// `documento`, then closes it.
void ConFinestraStampa(TFOvrum& w, TDocumentoRelazione documento, const std::function<void(TFImpStampa&)>& passo)
{
    TFImpStampa* f = w.FinestraStampa();
    bool fatto = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!fatto && f->isVisible()) {
            fatto = true;
            passo(*f);
            f->close();
        }
    });
    t.start();
    w.GeneraDocumento(documento);
    EXPECT_TRUE(fatto);
}

template <class W>
W* CS(TFImpStampa& f, const char* nome)
{
    auto* w = qobject_cast<W*>(f.Controllo(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

std::string Contenuto(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Bitmap(const fs::path& f, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(QString::fromStdString(f.string()), "BMP"));
}

} // namespace

// The print-settings window from "Relazione Generale" on the framed
// example: the defaults (the import's element families, today's date); the
// font, a margin, the title colour and the table of contents changed:
// "Crea Relazione" writes them into the record and into the document
// (Courier New body text, the left margin of 3.5 cm in twips, no "SOMMARIO";
// riferimenti/impostazioni_stampa.py), which is opened; shown again, the
// window keeps the stored choices, the colour too; "Interrompi" stops a
// run, whose document is not opened. The title-block picture
// of 652 x 290 fitted to 326 x 145 on "Sì", a second one of the same name
// stored with ".bmp" added; "Cancella immagine" removes it. A changed date
// marks the report changed. "Relazione sui
// materiali" hides "Avanzate" and writes its own file; "Dichiarazione di
// responsabilità" writes the letter, or tells a file it cannot create.
TEST(FinestraImpostazioniStampa, SceltePortateNelDocumento)
{
    cartella_prova::TCartellaProva cartella;
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    fs::create_directories(tmp);
    fs::create_directories(prog);
    fs::create_directories(cartella / "exe");
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", tmp, {});
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esitoApertura = 0;
    ASSERT_TRUE(m->ApriFile(tmp / "Archivio.mvq", false, conv, esitoApertura));
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    std::vector<fs::path> aperti;
    auto vecchioApri = vantor::InstallaApriConProgramma([&](const fs::path& f, bool) {
        aperti.push_back(f);
        return true;
    });
    {
        TFOvrum f;
        Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
            const fs::path lavoro = CartelleRelazione.CartellaLavoro;
            ConFinestraStampa(w, TDocumentoRelazione::Generale, [&](TFImpStampa& s) {
                EXPECT_EQ(s.windowTitle(), QStringLiteral("Impostazioni di stampa"));
                EXPECT_TRUE(s.Pagine()->isTabVisible(2));
                EXPECT_EQ(s.Pagine()->tabText(0), QStringLiteral("Opzioni di Stampa"));
                EXPECT_EQ(s.ContestoAiuto(), 47);
                EXPECT_TRUE(CS<QCheckBox>(s, "CheckBox1")->isChecked());
                EXPECT_EQ(CS<QComboBox>(s, "ComboFont")->currentText(), QStringLiteral("Times New Roman"));
                EXPECT_EQ(CS<QComboBox>(s, "ComboBox4")->currentText(), QStringLiteral("10"));
                EXPECT_DOUBLE_EQ(CS<QDoubleSpinBox>(s, "EditEx1")->value(), 2.5);
                EXPECT_EQ(CS<QDateEdit>(s, "DateTimePicker1")->date(), QDate::currentDate());
                // The framed example has beams, columns, floors and plinths.
                for (const auto& [nome, spuntato] : std::vector<std::pair<const char*, bool>>{
                         {"CheckBox6", true}, {"CheckBox7", true}, {"CheckBox8", false}, {"CheckBox10", true}})
                    EXPECT_EQ(CS<QCheckBox>(s, nome)->isChecked(), spuntato) << nome;
                s.Pagine()->setCurrentIndex(1);
                EXPECT_EQ(s.ContestoAiuto(), 1008);
                s.Pagine()->setCurrentIndex(2);
                EXPECT_EQ(s.ContestoAiuto(), 1009);
                EXPECT_NE(s.OrdineCapitoli(), nullptr);
                s.Pagine()->setCurrentIndex(0);
                EXPECT_EQ(s.OrdineCapitoli(), nullptr);
                CS<QComboBox>(s, "ComboFont")->setCurrentIndex(1);
                CS<QDoubleSpinBox>(s, "EditEx3")->setValue(3.5);
                CS<QComboBox>(s, "ComboBoxEx1")->setCurrentIndex(5);
                CS<QCheckBox>(s, "CheckBox3")->setChecked(false);
                EXPECT_TRUE(w.FlagMod());
                aperti.clear();
                EXPECT_EQ(s.ToolButton1Click(), TEsitoRelazione::Creata);
                EXPECT_FALSE(s.ProgressoVisibile());
                const fs::path rtf = lavoro / "Archivio.rgc.Relazione.rtf";
                EXPECT_EQ(aperti, std::vector<fs::path>{rtf});
                const std::string t = Contenuto(rtf);
                std::smatch margine;
                ASSERT_TRUE(std::regex_search(t, margine, std::regex(R"(\\margl(\d+)\\)")));
                EXPECT_EQ(std::stoi(margine[1].str()), 1984);
                EXPECT_NE(t.find("\\f2\\fs20 Nell'ambito del progetto"), std::string::npos);
                EXPECT_EQ(t.find("SOMMARIO"), std::string::npos);
            });
            const TOvrum& r = DatiRelazione();
            EXPECT_EQ(r.Imp.indiceCar, 1);
            EXPECT_FLOAT_EQ(r.Imp.MargSx, 3.5f);
            EXPECT_EQ(r.Imp.ColoreTesto, 5);
            EXPECT_FALSE(r.Imp.InsSomm);
            EXPECT_GT(r.Imp.Data, 45000);

            ConFinestraStampa(w, TDocumentoRelazione::Generale, [&](TFImpStampa& s) {
                EXPECT_EQ(CS<QComboBox>(s, "ComboFont")->currentText(), QStringLiteral("Courier New"));
                EXPECT_EQ(CS<QComboBox>(s, "ComboBoxEx1")->currentText(), QStringLiteral("Viola"));
                EXPECT_FALSE(CS<QCheckBox>(s, "CheckBox3")->isChecked());
                // "Interrompi" seen at the first stop question: the document
                // is closed and not opened; the next run starts afresh.
                aperti.clear();
                QTimer::singleShot(0, &s, [&] {
                    EXPECT_TRUE(s.ProgressoVisibile());
                    CS<QPushButton>(s, "BitBtn1")->click();
                });
                EXPECT_EQ(s.ToolButton1Click(), TEsitoRelazione::Interrotta);
                EXPECT_TRUE(aperti.empty());
                EXPECT_EQ(s.ToolButton1Click(), TEsitoRelazione::Creata);
                EXPECT_EQ(aperti.size(), 1u);
                // The title-block picture.
                Bitmap(prog / "logo.bmp", 652, 290);
                dialoghi->file = {prog / "logo.bmp"};
                dialoghi->risposte = {vantor::TRisposta::Si};
                EXPECT_TRUE(s.SpeedButton5Click());
                EXPECT_TRUE(dialoghi->HaMostrato("Le dimensioni dell'immagine che si sta cercando di allegare sono "
                                                 "maggiori di quelle consentite! Adattarla automaticamente?"));
                QImage copia(QString::fromStdString((lavoro / "logo.bmp").string()));
                EXPECT_EQ(copia.width(), 326);
                EXPECT_EQ(copia.height(), 145);
                EXPECT_EQ(CS<QLabel>(s, "StaticText14")->text(), QStringLiteral("logo.bmp"));
                Bitmap(prog / "logo.bmp", 326, 290);
                dialoghi->file = {prog / "logo.bmp"};
                dialoghi->mostrati.clear();
                EXPECT_TRUE(s.SpeedButton5Click());
                EXPECT_TRUE(dialoghi->mostrati.empty()) << "326 x 290 is stored without asking";
                EXPECT_EQ(CS<QLabel>(s, "StaticText14")->text(), QStringLiteral("logo.bmp.bmp"));
                EXPECT_TRUE(fs::exists(lavoro / "logo.bmp.bmp"));
                s.SpeedButton50Click();
                EXPECT_FALSE(fs::exists(lavoro / "logo.bmp.bmp"));
                EXPECT_EQ(CS<QLabel>(s, "StaticText14")->text(), QStringLiteral("..."));
            });
            EXPECT_EQ(DatiRelazione().Imp.Immagine, "...");

            // Saved, then only the date changed: the report is marked
            // changed, so that closing asks to keep it.
            dialoghi->file = {prog / "esempio.rgc"};
            ASSERT_TRUE(w.ToolButton3Click());
            ASSERT_FALSE(w.FlagMod());
            ConFinestraStampa(w, TDocumentoRelazione::Materiali, [&](TFImpStampa& s) {
                auto* data = CS<QDateEdit>(s, "DateTimePicker1");
                data->setDate(data->date().addDays(-1));
                EXPECT_TRUE(w.FlagMod());
                EXPECT_FALSE(s.Pagine()->isTabVisible(2));
                aperti.clear();
                EXPECT_EQ(s.ToolButton1Click(), TEsitoRelazione::Creata);
                const fs::path rtf = lavoro / "Archivio.rgc.RelMater.rtf";
                EXPECT_EQ(aperti, std::vector<fs::path>{rtf});
                EXPECT_NE(Contenuto(rtf).find("RELAZIONE SUI MATERIALI"), std::string::npos);
            });
            EXPECT_EQ(w.findChild<QToolButton*>(QStringLiteral("ToolButton24"))->text(),
                      QStringLiteral("Relazione sui materiali"));
            EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("Relazionesuimateriali1"))->isEnabled());

            // The declaration of responsibility from the same button; a
            // file that cannot be created is told and nothing opened.
            const fs::path lettera = lavoro / "Archivio.rgc.Responsabilità.rtf";
            aperti.clear();
            EXPECT_TRUE(w.DichiarazioneResponsabilitaClick());
            EXPECT_EQ(aperti, std::vector<fs::path>{lettera});
            EXPECT_NE(Contenuto(lettera).find("I SOTTOSCRITTI:"), std::string::npos);
            fs::remove(lettera);
            fs::create_directory(lettera);
            aperti.clear();
            dialoghi->mostrati.clear();
            EXPECT_FALSE(w.DichiarazioneResponsabilitaClick());
            EXPECT_TRUE(dialoghi->HaMostrato("Relazione già aperta, chiuderla prima di ricrearla!"));
            EXPECT_TRUE(aperti.empty());
            fs::remove(lettera);
            dialoghi->risposte = {vantor::TRisposta::No};
        });
    }
    vantor::InstallaApriConProgramma(std::move(vecchioApri));
    vantor::InstallaDialoghi(std::move(vecchi));
}

// The panels' commands that fill or open other fields, used as an engineer
// does on the framed example: "Altro" of the attachments opens the further
// list, whose names are added and renamed; the designer's data copied onto
// the structural designer's page; three infills show three pages, one
// renamed; a serviceability tick opens its limit; the kind of work sets the
// nominal life. Saved and opened again, everything is there.
TEST(FinestraRelazioneGestori, AllegatiSoggettiTamponamentiEVita)
{
    cartella_prova::TCartellaProva cartella;
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    fs::create_directories(tmp);
    fs::create_directories(prog);
    fs::create_directories(cartella / "exe");
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", tmp, {});
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esitoApertura = 0;
    ASSERT_TRUE(m->ApriFile(tmp / "Archivio.mvq", false, conv, esitoApertura));
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    auto bottone = [](TFOvrum& w, const char* n) {
        auto* b = w.findChild<QPushButton*>(QString::fromLatin1(n));
        EXPECT_NE(b, nullptr) << n;
        return b;
    };
    auto schedaTamp = [](TFOvrum& w, const char* pagina) -> std::pair<QTabWidget*, int> {
        for (auto* t : w.Pannello("Pan_SLD")->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                if (t->widget(i)->objectName() == QString::fromLatin1(pagina))
                    return {t, i};
        ADD_FAILURE() << pagina;
        return {nullptr, -1};
    };
    {
        TFOvrum f;
        Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
            // Attachments: the further list is closed until "Altro" is ticked.
            auto* allegati = C<QListWidget>(w, "CheckListBox15");
            allegati->item(6)->setCheckState(Qt::Unchecked);
            QTest::qWait(20);
            EXPECT_FALSE(bottone(w, "SpeedButton3")->isEnabled());
            EXPECT_FALSE(C<QListWidget>(w, "ListBox7")->isEnabled());
            allegati->item(6)->setCheckState(Qt::Checked);
            QTest::qWait(20);
            ASSERT_TRUE(bottone(w, "SpeedButton3")->isEnabled());
            EXPECT_TRUE(C<QListWidget>(w, "ListBox7")->isEnabled());
            const int prima = C<QListWidget>(w, "ListBox7")->count();
            dialoghi->testi = {std::string("Relazione geotecnica"), std::string("Computo metrico")};
            bottone(w, "SpeedButton3")->click();
            bottone(w, "SpeedButton3")->click();
            auto* altri = C<QListWidget>(w, "ListBox7");
            ASSERT_EQ(altri->count(), prima + 2);
            altri->setCurrentRow(prima + 1);
            dialoghi->testi = {std::string("Tavole esecutive")};
            bottone(w, "SpeedButton35")->click();
            EXPECT_EQ(altri->item(prima + 1)->text(), QStringLiteral("Tavole esecutive"));
            // The designer's data onto the structural designer's page.
            Scrivi(w, "Edit5", QStringLiteral("Maria Rossi"));
            Scrivi(w, "Edit16", QStringLiteral("0583 111222"));
            bottone(w, "SpeedButton34")->click();
            EXPECT_EQ(C<QLineEdit>(w, "Edit45")->text(), QStringLiteral("Maria Rossi"));
            EXPECT_EQ(C<QLineEdit>(w, "Edit48")->text(), QStringLiteral("0583 111222"));
            // Three infills: three pages; the third renamed.
            C<QSpinBox>(w, "SpinEdit5")->setValue(3);
            for (const auto& [pagina, vista] : {std::pair{"TabSheet71", true}, {"TabSheet80", true},
                                                {"TabSheet81", false}, {"TabSheet82", false}}) {
                const auto [t, i] = schedaTamp(w, pagina);
                ASSERT_NE(t, nullptr);
                EXPECT_EQ(t->isTabVisible(i), vista) << pagina;
            }
            dialoghi->testi = {std::string("Blocchi in calcestruzzo")};
            bottone(w, "SpeedButton78_TabSheet80")->click();
            EXPECT_EQ(schedaTamp(w, "TabSheet80").first->tabText(schedaTamp(w, "TabSheet80").second),
                      QStringLiteral("Blocchi in calcestruzzo"));
            // A serviceability tick opens its crack width.
            auto* fess = C<QCheckBox>(w, "CheckBox41");
            if (fess->isChecked())
                fess->click();
            EXPECT_FALSE(C<QLineEdit>(w, "EditEx24")->isEnabled());
            fess->click();
            EXPECT_TRUE(C<QLineEdit>(w, "EditEx24")->isEnabled());
            // The steel and timber lists show what the results hold, which
            // the report does not keep as ticks: not the user's to tick. The
            // masonry list is.
            for (const char* n : {"CheckListBox27", "CheckListBox5", "CheckListBox7", "CheckListBox8"}) {
                auto* l = C<QListWidget>(w, n);
                ASSERT_GT(l->count(), 0) << n;
                for (int i = 0; i < l->count(); ++i)
                    EXPECT_FALSE(l->item(i)->flags() & Qt::ItemIsUserCheckable) << n << " " << i;
            }
            EXPECT_TRUE(C<QListWidget>(w, "CheckListBox9")->item(0)->flags() & Qt::ItemIsUserCheckable);
            // The "altro" building type takes the name typed.
            auto* tipi = C<QListWidget>(w, "ListBox1");
            ASSERT_GT(tipi->count(), 1);
            const int altro = tipi->count() - 1;
            ASSERT_EQ(tipi->item(altro)->text(), QStringLiteral("altro"));
            tipi->setCurrentRow(altro);
            dialoghi->testi = {std::string("Telaio con setti in c.a.")};
            emit tipi->itemClicked(tipi->item(altro));
            QTest::qWait(20);
            EXPECT_EQ(C<QListWidget>(w, "ListBox1")->item(altro)->text(), QStringLiteral("Telaio con setti in c.a."));
            // Biaxial and uniaxial bending of the columns: one or the other.
            auto* pilastri = C<QListWidget>(w, "CheckListBox2");
            const bool deviata = pilastri->item(0)->checkState() == Qt::Checked;
            pilastri->item(0)->setCheckState(deviata ? Qt::Unchecked : Qt::Checked);
            QTest::qWait(20);
            pilastri = C<QListWidget>(w, "CheckListBox2");
            EXPECT_NE(pilastri->item(0)->checkState(), pilastri->item(1)->checkState());
            EXPECT_EQ(pilastri->item(1)->checkState(), deviata ? Qt::Checked : Qt::Unchecked);
            // Temporary works: 10 years.
            C<QGroupBox>(w, "RadioGroup4")->findChildren<QRadioButton*>()[0]->click();
            EXPECT_EQ(C<QLineEdit>(w, "EditEx1")->text(), QStringLiteral("10"));
            EXPECT_TRUE(w.FlagMod());
            dialoghi->risposte = {vantor::TRisposta::Si};
            dialoghi->file = {prog / "esempio.rgc"};
        });
    }
    ASSERT_TRUE(fs::exists(prog / "esempio.rgc"));
    {
        TFOvrum f;
        Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
            auto* altri = C<QListWidget>(w, "ListBox7");
            ASSERT_GE(altri->count(), 2);
            EXPECT_EQ(altri->item(altri->count() - 2)->text(), QStringLiteral("Relazione geotecnica"));
            EXPECT_EQ(altri->item(altri->count() - 1)->text(), QStringLiteral("Tavole esecutive"));
            EXPECT_TRUE(bottone(w, "SpeedButton3")->isEnabled());
            EXPECT_EQ(C<QLineEdit>(w, "Edit45")->text(), QStringLiteral("Maria Rossi"));
            const auto [t, i] = schedaTamp(w, "TabSheet80");
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->tabText(i), QStringLiteral("Blocchi in calcestruzzo"));
            EXPECT_TRUE(t->isTabVisible(i));
            EXPECT_FALSE(schedaTamp(w, "TabSheet81").first->isTabVisible(schedaTamp(w, "TabSheet81").second));
            EXPECT_TRUE(C<QCheckBox>(w, "CheckBox41")->isChecked());
            EXPECT_TRUE(C<QLineEdit>(w, "EditEx24")->isEnabled());
            EXPECT_EQ(C<QLineEdit>(w, "EditEx1")->text(), QStringLiteral("10"));
            auto* tipi = C<QListWidget>(w, "ListBox1");
            ASSERT_GT(tipi->count(), 0);
            EXPECT_EQ(tipi->currentItem()->text(), QStringLiteral("Telaio con setti in c.a."));
        });
    }
    vantor::InstallaDialoghi(std::move(vecchi));
}

// "Aggiungi" of a kind of material opens the materials editor on the
// project's table: a row it cannot store keeps it open with the reason,
// "Annulla" leaves the list as it was, a concrete added is listed at its
// place when the editor is confirmed (with the default mix of its class).
// The serviceability limit typed beside a check is in the report saved
// and opened again. Hand figures in riferimenti/limiti_esercizio_file.py.
TEST(FinestraRelazioneGestori, AggiungiApreLEditorDeiMaterialiELimitiSalvati)
{
    cartella_prova::TCartellaProva cartella;
    const fs::path tmp = cartella / "tmp", prog = cartella / "prog";
    fs::create_directories(tmp);
    fs::create_directories(prog);
    fs::create_directories(cartella / "exe");
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", tmp, {});
    auto m = std::make_unique<nubrel::TInputMovra>();
    bool conv = false;
    int esitoApertura = 0;
    ASSERT_TRUE(m->ApriFile(tmp / "Archivio.mvq", false, conv, esitoApertura));
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    // Runs `passo` on the editor once it is shown, inside the button's
    // modal loop.
    auto conEditor = [](QPushButton* b, const std::function<void(QDialog&, QTableWidget&)>& passo) {
        bool visto = false;
        QTimer::singleShot(50, [&] {
            auto* e = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->objectName(), QStringLiteral("EditorMaterialiDialog1"));
            auto* t = e->findChild<QTableWidget*>(QStringLiteral("TabellaMateriali"));
            ASSERT_NE(t, nullptr);
            visto = true;
            passo(*e, *t);
            if (e->isVisible())
                e->reject();
        });
        b->click();
        EXPECT_TRUE(visto);
    };
    int posto = -1;
    {
        TFOvrum f;
        Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
            auto* cls = C<QListWidget>(w, "LB_Mat_Cls");
            auto* aggiungi = w.findChild<QPushButton*>(QStringLiteral("SpeedButton18"));
            ASSERT_NE(aggiungi, nullptr);
            ASSERT_TRUE(aggiungi->isEnabled());
            const auto nomi = [&] {
                QStringList l;
                for (int i = 0; i < cls->count(); ++i)
                    if (!cls->item(i)->isHidden())
                        l << cls->item(i)->text();
                return l;
            };
            const QStringList prima = nomi();
            ASSERT_TRUE(prima.contains(QStringLiteral("C25/30")));
            ASSERT_FALSE(prima.contains(QStringLiteral("C32/40")));
            const struct {
                const char* fck;
                const char* rck;
                const char* motivo;
            } rifiutate[] = {{"5", "10", "tra 8 e 90"}, {"32", "30", "maggiore di fck"}, {"32", "70", "non è compatibile"},
                             {"trenta", "40", "numeri non negativi"}};
            for (const auto& x : rifiutate)
                conEditor(aggiungi, [&](QDialog& e, QTableWidget& t) {
                    for (int r = 0; r < t.rowCount(); ++r)
                        if (t.item(r, 0)->text().isEmpty()) {
                            t.item(r, 0)->setText(QStringLiteral("C32/40"));
                            t.item(r, 1)->setText(QString::fromUtf8(x.fck));
                            t.item(r, 2)->setText(QString::fromUtf8(x.rck));
                            break;
                        }
                    e.accept();
                    EXPECT_TRUE(e.isVisible()) << x.fck << " " << x.rck;
                    auto* err = e.findChild<QLabel*>(QStringLiteral("ErroreMateriali"));
                    ASSERT_NE(err, nullptr);
                    EXPECT_TRUE(err->text().contains(QString::fromUtf8(x.motivo))) << err->text().toStdString();
                });
            EXPECT_EQ(nomi(), prima) << "editor annullato: la lista resta com'era";
            conEditor(aggiungi, [&](QDialog& e, QTableWidget& t) {
                for (int r = 0; r < t.rowCount(); ++r)
                    if (t.item(r, 0)->text().isEmpty()) {
                        posto = r;
                        t.item(r, 1)->setText(QStringLiteral("32"));
                        t.item(r, 2)->setText(QStringLiteral("40"));
                        break;
                    }
                e.accept();
                EXPECT_FALSE(e.isVisible());
            });
            ASSERT_GE(posto, 0);
            EXPECT_TRUE(nomi().contains(QStringLiteral("C32/40"))) << nomi().join(",").toStdString();
            EXPECT_EQ(cls->item(posto)->text(), QStringLiteral("C32/40"));
            EXPECT_TRUE(w.FlagMod());
            // A deflection limit of 1/250 typed beside the beams' check.
            C<QLineEdit>(w, "EditEx6")->setText(QStringLiteral("0.004"));
            dialoghi->risposte = {vantor::TRisposta::Si};
            dialoghi->file = {prog / "esempio.rgc"};
        });
    }
    ASSERT_TRUE(fs::exists(prog / "esempio.rgc"));
    // The saved report holds the concrete added (class C32/40: fck 320,
    // Rck 400 daN/cm²) and the limit typed.
    {
        const fs::path lettura = cartella / "lettura";
        fs::create_directories(lettura);
        const auto c = TCartelleRelazione::DaArchivio(lettura / "Archivio.mvq");
        fs::create_directories(c.CartellaLavoro);
        auto r = std::make_unique<TOvrum>();
        TEditoriRelazione ed;
        ApriArchivioRelazione(prog / "esempio.rgc", c, *r, ed);
        const auto& cls = ed.Materiali.Cls(posto + 1);
        EXPECT_EQ(cls.Nome, "C32/40");
        EXPECT_FLOAT_EQ(cls.fck, 320.0f);
        EXPECT_EQ(cls.Rck, 400);
        EXPECT_FLOAT_EQ(r->LimitiSLE[report::FR_TraveCA][0].freccia, 0.004f);
    }
    // Opened again over the project: the limit is the report's, the
    // materials' table the project's (the report describes the materials
    // the model is made of).
    {
        TFOvrum f;
        Apri(f, prog, "esempio", tmp, *m, [&](TFOvrum& w) {
            EXPECT_EQ(C<QLineEdit>(w, "EditEx6")->text(), QStringLiteral("0.004"));
            auto* cls = C<QListWidget>(w, "LB_Mat_Cls");
            EXPECT_TRUE(cls->findItems(QStringLiteral("C25/30"), Qt::MatchExactly).value(0) != nullptr);
        });
    }
    vantor::InstallaDialoghi(std::move(vecchi));
}
