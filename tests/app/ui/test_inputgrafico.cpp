// The graphic-input window on the example building: the plan, selection,
// input through the panels with undo, refused values, and the answers to
// the model's events.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/model/UInputModello.h"
#include "app/ui/input/UDialogInputTravatura.h"
#include "app/ui/input/UDialogoTerrenoMuro.h"
#include "app/ui/input/UDialogoTipoSolaio.h"
#include "app/ui/input/UDialogoRinforziNodi.h"
#include "app/ui/input/UFormInputGrafico.h"
#include "app/ui/input/UVistaPianta.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;
using movra::TTipoElementoPianta;

namespace {

class InputGrafico : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::path(MOVRA_TEST_TMP) / "inputgrafico" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));

        TCollegamentiInputGrafico c;
        c.Modifiche.ImpostaFlagModifiche = [this] { ++flagModifiche; };
        c.Modifiche.GestionePulsanti = [this] { ++gestionePulsanti; };
        movra::AganciEliminazioneDaCartella(c.Modifiche, [this] { return dir / "Archivio.mvq"; }, [] { return uint8_t{1}; });
        c.actSalva = [this] { ++salva; };
        c.actModellazione3D = [this] { ++modellazione3D; };
        c.NomeFile = [] { return std::string("Esempio.mvq"); };
        c.NomeFileTmp = [this] { return dir / "Archivio.mvq"; };
        c.SalvaFileTempSuCambioForm = [this] { return salvaTemp; };
        c.AbilitaVoceAssonometrica = [this](bool a) { voceAssonometrica = a; };
        form = std::make_unique<TFormInputGrafico>(std::move(c));
        nubrel::CreaEdificioEsempio(*form->InputMovra1);
        form->Aggiorna();
        form->resize(1200, 800);
        form->show();
        form->setPianoCorrente(1);
        flagModifiche = gestionePulsanti = 0;
    }
    void TearDown() override
    {
        form.reset();
        vantor::InstallaDialoghi(std::move(vecchi));
        fs::remove_all(dir);
    }
    nubrel::TInputMovra& M() { return *form->InputMovra1; }
    void Clic(QPointF modello)
    {
        QTest::mouseClick(form->Vista, Qt::LeftButton, {}, form->Vista->ASchermo(modello).toPoint());
    }
    void Premi(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    fs::path dir;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TFormInputGrafico> form;
    int flagModifiche = 0, gestionePulsanti = 0, salva = 0, modellazione3D = 0;
    bool salvaTemp = false;
    bool voceAssonometrica = true;
};

TEST_F(InputGrafico, MostraLaPiantaDellEdificioEsempio)
{
    EXPECT_EQ(form->windowTitle(), "Input Grafico - Esempio.mvq");
    EXPECT_FALSE(voceAssonometrica);
    ASSERT_EQ(form->ComboPiano->count(), 4);
    EXPECT_EQ(form->PianoCorrente(), 1);
    const auto* v = form->Vista;
    EXPECT_EQ(v->Piano(), 1);
    EXPECT_EQ(v->NumDisegnati(TTipoElementoPianta::Pilastro), 9);
    EXPECT_EQ(v->NumDisegnati(TTipoElementoPianta::Trave), 12);
    EXPECT_EQ(v->NumDisegnati(TTipoElementoPianta::Solaio), 4);
    EXPECT_EQ(v->NumDisegnati(TTipoElementoPianta::Filo), 9);
    EXPECT_EQ(v->NumDisegnati(TTipoElementoPianta::Nodo), 9);
    EXPECT_EQ(form->TabellaPilastri->rowCount(), 9);
    EXPECT_EQ(form->TabellaTravi->rowCount(), 12);
    EXPECT_EQ(form->TabellaSezioni->rowCount(), 2);

    // A 50x50 column is drawn 50 cm wide around its fixed line.
    for (const auto& e : v->Elementi())
        if (e.Tipo == TTipoElementoPianta::Pilastro && e.Num == 1) {
            EXPECT_NEAR(e.Forma.boundingRect().width(), 50, 1e-3);
            EXPECT_NEAR(e.Forma.boundingRect().center().x(), e.Punto.x(), 1e-3);
        }

    // The foundation level holds beams and no columns.
    form->setPianoCorrente(0);
    EXPECT_EQ(form->Vista->NumDisegnati(TTipoElementoPianta::Pilastro), 0);
    EXPECT_EQ(form->Vista->NumDisegnati(TTipoElementoPianta::Trave), 12);
    form->setPianoCorrente(1);

    // The whole building fits the window.
    for (const auto& e : v->Elementi()) {
        if (e.Tipo == TTipoElementoPianta::Filo) {
            EXPECT_TRUE(v->rect().contains(v->ASchermo(e.Punto).toPoint())) << e.Num;
        }
    }

    const QPixmap immagine = form->grab();
    EXPECT_FALSE(immagine.isNull());
    immagine.save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "inputgrafico_piano1.png").string()));
}

TEST_F(InputGrafico, SelezioneConClicEZoom)
{
    Clic({500, 450}); // the column on fixed line 5
    EXPECT_EQ(form->Vista->TipoSelezionato(), TTipoElementoPianta::Pilastro);
    EXPECT_NE(form->DatiSelezione->text().indexOf("Filo fisso 5"), -1) << form->DatiSelezione->text().toStdString();
    Clic({250, 0}); // the beam between 1 and 2
    EXPECT_EQ(form->Vista->TipoSelezionato(), TTipoElementoPianta::Trave);
    EXPECT_NE(form->DatiSelezione->text().indexOf("Fili fissi 1 - 2"), -1);
    Clic({250, 225}); // inside the first bay
    EXPECT_EQ(form->Vista->TipoSelezionato(), TTipoElementoPianta::Solaio);
    Clic({-2000, -2000});
    EXPECT_EQ(form->Vista->TipoSelezionato(), TTipoElementoPianta::Nessuno);
    EXPECT_EQ(form->DatiSelezione->text(), "Nessun elemento selezionato");

    const double s = form->Vista->Scala();
    const QPointF centro(form->Vista->width() / 2.0, form->Vista->height() / 2.0);
    const QPointF fisso = form->Vista->DaSchermo(centro + QPointF(40, 30));
    form->Vista->Zoom(2, centro + QPointF(40, 30));
    EXPECT_DOUBLE_EQ(form->Vista->Scala(), 2 * s);
    const QPointF dopo = form->Vista->ASchermo(fisso);
    EXPECT_NEAR(dopo.x(), centro.x() + 40, 1e-6);
    EXPECT_NEAR(dopo.y(), centro.y() + 30, 1e-6);
    form->Vista->AdattaVista();
    EXPECT_NEAR(form->Vista->Scala(), s, 1e-9);
}

// A storey, a column (its fixed line picked on the plan) and a beam entered
// in the panels; each is undone by one "Annulla".
TEST_F(InputGrafico, InputDaiPannelliEAnnulla)
{
    form->EditNomePiano->setText("Copertura");
    form->EditAltezzaPiano->setText("280");
    Premi(form->BtnAggiungiPiano);
    ASSERT_EQ(M().DatiGenModello.StrutturaDatiGenerali.NumPiani, 4);
    EXPECT_EQ(form->PianoCorrente(), 4);
    EXPECT_EQ(M().DatiGenModello.getNomePiano(4), "Copertura");
    EXPECT_TRUE(form->AzioneUndo->isEnabled());
    EXPECT_EQ(flagModifiche, 1);
    EXPECT_EQ(gestionePulsanti, 1);

    form->Pannelli->setCurrentIndex(2);
    Clic({500, 450});
    EXPECT_EQ(form->EditFiloPilastro->text(), "5");
    Premi(form->BtnInserisciPilastro);
    EXPECT_EQ(M().Pilastri.getPilastro(5, 4).Sezione, 1);
    EXPECT_EQ(form->Vista->NumDisegnati(TTipoElementoPianta::Pilastro), 1);

    form->Pannelli->setCurrentIndex(3);
    Clic({500, 0});
    Clic({500, 450});
    EXPECT_EQ(form->EditFilo1Trave->text(), "2");
    EXPECT_EQ(form->EditFilo2Trave->text(), "5");
    form->ComboSezioneTrave->setCurrentIndex(1);
    Premi(form->BtnInserisciTrave);
    EXPECT_EQ(M().Travi.getNumTraveFF(2, 5, 4), 1);
    EXPECT_EQ(form->Vista->NumDisegnati(TTipoElementoPianta::Trave), 1);
    EXPECT_EQ(M().GestioneAste.getAsta1(4, 2).Sezione, 2);

    form->AzioneUndo->trigger();
    EXPECT_EQ(M().Travi.getNumTraveFF(2, 5, 4), 0);
    EXPECT_EQ(form->Vista->NumDisegnati(TTipoElementoPianta::Trave), 0);
    EXPECT_EQ(form->Vista->NumDisegnati(TTipoElementoPianta::Pilastro), 1);
    form->AzioneUndo->trigger();
    EXPECT_EQ(form->Vista->NumDisegnati(TTipoElementoPianta::Pilastro), 0);
    EXPECT_TRUE(form->AzioneRedo->isEnabled());
    form->AzioneUndo->trigger();
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.NumPiani, 3);
    EXPECT_EQ(form->ComboPiano->count(), 4);
    EXPECT_FALSE(form->AzioneUndo->isEnabled());
    form->AzioneRedo->trigger();
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.NumPiani, 4);
    EXPECT_TRUE(dialoghi->mostrati.empty());
}

TEST_F(InputGrafico, ValoreNonValidoRifiutatoConIlSuoMessaggio)
{
    auto gemello = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*gemello);
    const struct {
        QString altezza;
        std::string messaggio;
    } casi[] = {
        {"0", "L'altezza del piano deve essere maggiore di zero"},
        {"-3", "L'altezza del piano deve essere maggiore di zero"},
        {"tre metri", "Il valore di altezza del piano non è un numero valido: \"tre metri\""},
    };
    for (const auto& c : casi) {
        dialoghi->mostrati.clear();
        form->EditAltezzaPiano->setText(c.altezza);
        Premi(form->BtnAggiungiPiano);
        EXPECT_EQ(form->Messaggio->text().toStdString(), c.messaggio);
        ASSERT_EQ(dialoghi->mostrati.size(), 1u);
        EXPECT_EQ(dialoghi->mostrati[0].testo, c.messaggio);
        EXPECT_EQ(dialoghi->mostrati[0].tipo, vantor::TTipoMessaggio::Errore);
        EXPECT_TRUE(M().DatiUguali(*gemello));
    }
    // A refused height typed in the storey table goes back to the model's value.
    form->TabellaPiani->item(2, 2)->setText("0");
    EXPECT_EQ(form->Messaggio->text().toStdString(), "L'altezza del piano deve essere maggiore di zero");
    EXPECT_EQ(form->TabellaPiani->item(2, 2)->text(), "320");
    EXPECT_TRUE(M().DatiUguali(*gemello));
    EXPECT_FALSE(form->AzioneUndo->isEnabled());
    EXPECT_EQ(flagModifiche, 0);

    // An accepted one changes the storey in one undo group.
    form->TabellaPiani->item(2, 2)->setText("350");
    EXPECT_FLOAT_EQ(M().DatiGenModello.StrutturaDatiGenerali.Piani[2].Altezza, 350);
    EXPECT_FLOAT_EQ(M().GestioneNodi.getNodo(3, 1).Z, 320 + 350 + 320);
    form->AzioneUndo->trigger();
    EXPECT_TRUE(M().DatiUguali(*gemello));
}

// A change of operation code 14 keeps the calculation but clears the checks
// and what follows them, and deletes their files.
TEST_F(InputGrafico, ModificaCodice14TieneIlCalcolo)
{
    for (const char* s : {".calcolazione", ".Campate", ".calcCatCin", ".DistintaFerri"})
        std::ofstream((dir / "Archivio.mvq").string() + s) << "x";
    auto& st = M().DatiGenModello.StrutturaDatiGenerali.Stati;
    st.StatoCalcolo = st.StatoVerifiche = st.StatoMeccanismiLocali = st.StatoGraficizzazione = st.StatoUnioniForza = 2;
    form->FlagModificheInterattive = true;

    M().terminaGruppoOpInput(nubrel::GetEventoModifica_Info(14, 4));
    EXPECT_EQ(st.StatoCalcolo, 2);
    EXPECT_EQ(st.StatoVerifiche, 0);
    EXPECT_EQ(st.StatoMeccanismiLocali, 0);
    EXPECT_EQ(st.StatoGraficizzazione, 0);
    EXPECT_EQ(st.StatoUnioniForza, 0);
    EXPECT_FALSE(form->FlagModificheInterattive);
    EXPECT_EQ(flagModifiche, 1);
    EXPECT_EQ(gestionePulsanti, 1);
    EXPECT_TRUE(fs::exists((dir / "Archivio.mvq").string() + ".calcolazione"));
    for (const char* s : {".Campate", ".calcCatCin", ".DistintaFerri"})
        EXPECT_FALSE(fs::exists((dir / "Archivio.mvq").string() + s)) << s;

    // The results of an element before the checks.
    EXPECT_FALSE(M().RichiediRisultati(1, 3));
    ASSERT_EQ(dialoghi->mostrati.size(), 1u);
    EXPECT_EQ(dialoghi->mostrati[0].testo, "Verifica non effettuata");
}

// "Visualizza risultati" on the plan: the element clicked asks for the
// results of its check element; before the checks the model says so, an
// element the checks made nothing of is told apart, and Esc ends the
// command (a click then only selects).
TEST_F(InputGrafico, RisultatiDellElementoCliccato)
{
    std::vector<std::pair<int, int>> aperti;
    form->Collegamenti().ApriVisualizzatoreRisultati = [&](int t, int id) { aperti.emplace_back(t, id); };
    auto& ga = M().GestioneAste;
    const int colonna = M().Pilastri.getPilastro(5, 1).NumAsta;
    ASSERT_GE(colonna, 1);
    int trave = 0;
    for (int n = 1; n <= ga.numElementi(1) && !trave; ++n) {
        const auto a = ga.getAsta1(1, n);
        if (nubrel::AstaOrizzontale(a.TipoAsta) && std::min(a.Filo1, a.Filo2) == 1 && std::max(a.Filo1, a.Filo2) == 2)
            trave = n;
    }
    ASSERT_GE(trave, 1);
    ga.setIndiceVerifica(1, colonna, 3);
    ga.setIndiceVerifica(1, trave, 0);

    ASSERT_NE(form->AzioneRisultati, nullptr);
    EXPECT_EQ(form->AzioneRisultati->text(), "Visualizza risultati");
    form->AzioneRisultati->trigger();
    EXPECT_EQ(form->Messaggio->text(), "Indicare un elemento per visualizzare i risultati di verifica");
    Clic({500, 450}); // the column on fixed line 5
    ASSERT_EQ(dialoghi->mostrati.size(), 1u);
    EXPECT_EQ(dialoghi->mostrati[0].testo, "Verifica non effettuata");
    EXPECT_TRUE(aperti.empty());

    M().DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    Clic({-2000, -2000}); // nothing there: still waiting
    Clic({500, 450});
    EXPECT_EQ(aperti, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_TRUE(form->FlagModificheInterattive);
    EXPECT_EQ(dialoghi->mostrati.size(), 1u);
    Clic({250, 0}); // the beam between 1 and 2, which no check element holds
    EXPECT_EQ(aperti.size(), 1u);
    ASSERT_EQ(dialoghi->mostrati.size(), 2u);
    EXPECT_EQ(dialoghi->mostrati[1].testo, "Nessun risultato di verifica per l'elemento indicato: "
                                           "è escluso dalle verifiche o non ne fa parte");
    EXPECT_EQ(dialoghi->mostrati[1].tipo, vantor::TTipoMessaggio::Avviso);

    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->AzioneRisultati->isChecked());
    Clic({500, 450});
    EXPECT_EQ(form->Vista->TipoSelezionato(), TTipoElementoPianta::Pilastro);
    EXPECT_EQ(aperti.size(), 1u);
}

TEST_F(InputGrafico, RichiesteDelModelloEdEsc)
{
    M().RichiediSalvataggio();
    EXPECT_EQ(salva, 1);
    salvaTemp = true;
    M().RichiediModellazioneTelai();
    EXPECT_EQ(modellazione3D, 1);
    EXPECT_TRUE(fs::exists((dir / "Archivio.mvq").string() + nubrel::SuffissoFileModello));

    bool usata = false;
    form->ColonnaStratiPlintiFEM = 2;
    M().OnTipologiaStratiEliminaColonna.Emetti(1, usata);
    EXPECT_FALSE(usata);
    EXPECT_EQ(form->ColonnaStratiPlintiFEM, 1);

    form->Pannelli->setCurrentIndex(3);
    Clic({0, 0});
    EXPECT_EQ(form->EditFilo1Trave->text(), "1");
    EXPECT_EQ(form->Vista->TipoSelezionato(), TTipoElementoPianta::Pilastro);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->EditFilo1Trave->text().isEmpty());
    EXPECT_EQ(form->Vista->TipoSelezionato(), TTipoElementoPianta::Nessuno);
}

TEST_F(InputGrafico, TravaturaReticolareDellaTraveSelezionata)
{
    int chiamate = 0;
    form->EditorTravatura = [&](movra::TTravaturaEdit& t, const std::vector<int>& mappa) {
        ++chiamate;
        EXPECT_EQ(mappa, (std::vector<int>{1, 2}));
        t.Nodi = {{0, 0, 0, true}, {250, 80, 0, false}, {500, 0, 0, false}};
        t.Aste = {};
        movra::TTravaturaEdit::Asta a;
        a.Sezione = 2;
        a.Ni = 0; a.Nf = 1; t.Aste.push_back(a);
        a.Ni = 1; a.Nf = 2; t.Aste.push_back(a);
        return true;
    };
    form->Pannelli->setCurrentIndex(3);
    Clic({250, 0}); // the beam between 1 and 2
    const int num = form->Vista->NumSelezionato();
    ASSERT_EQ(form->Vista->TipoSelezionato(), TTipoElementoPianta::Trave);
    dialoghi->risposte.push_back(vantor::TRisposta::Si);
    Premi(form->BtnTravatura);
    EXPECT_EQ(chiamate, 1);
    const auto& e = M().GestioneAste.Elem(1, num);
    EXPECT_EQ(e.Asta.SottoTipo, nubrel::TTipoElementoAsta::Travatura);
    ASSERT_EQ(e.Travatura.size(), 1u);
    EXPECT_EQ(e.Travatura[0].Aste[0].Sezione, 2);
    // Stored, with the warning about the missing second support.
    ASSERT_EQ(dialoghi->mostrati.size(), 2u);
    EXPECT_EQ(dialoghi->mostrati[1].testo, "Il numero di attacchi deve essere pari a 2");
}

TEST_F(InputGrafico, FinestraDellaTravatura)
{
    movra::TTravaturaEdit t;
    t.Nodi = {{0, 0, 7, true}, {300, 0, 0, true}};
    movra::TTravaturaEdit::Asta a;
    a.Sezione = 1; a.Ni = 0; a.Nf = 1; a.Valori[3] = 1.5;
    t.Aste = {a};
    TDialogInputTravatura d(t, {"1 - Pilastro 30x30"});
    d.TabellaNodi->item(1, 0)->setText("450,5");
    const auto letta = d.Travatura();
    EXPECT_DOUBLE_EQ(letta.Nodi[1].X, 450.5);
    EXPECT_EQ(letta.Nodi[0].Flag, 7);               // kept from the record
    EXPECT_DOUBLE_EQ(letta.Aste[0].Valori[3], 1.5); // kept from the record
    EXPECT_TRUE(letta.Nodi[0].Appoggio);
    d.TabellaAste->item(0, 1)->setText("uno");
    try {
        d.Travatura();
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Il valore di nodo finale dell'asta 1 non è un numero intero valido: \"uno\"");
    }
}

// "Genera travatura...": the tables replaced by the laid-out girder, the
// values the window does not show not inherited from the old rows; data
// that give no girder leave the tables as they were.
TEST_F(InputGrafico, FinestraDellaTravaturaGenerata)
{
    movra::TTravaturaEdit t;
    t.Nodi = {{0, 0, 7, true}, {300, 0, 0, true}};
    movra::TTravaturaEdit::Asta a;
    a.Sezione = 1; a.Ni = 0; a.Nf = 1; a.Valori[3] = 1.5;
    t.Aste = {a};
    TDialogInputTravatura d(t, {"1 - HEA 160", "2 - L 60x6"});
    ASSERT_TRUE(d.Genera({movra::TSchemaTravatura::Warren, 600, 100, 2, 1, 2}));
    EXPECT_EQ(d.TabellaNodi->rowCount(), 5);
    EXPECT_EQ(d.TabellaAste->rowCount(), 7);
    EXPECT_EQ(d.TabellaNodi->item(3, 0)->text(), "150");
    EXPECT_EQ(d.TabellaNodi->item(3, 1)->text(), "100");
    EXPECT_EQ(d.TabellaAste->item(6, 2)->text(), "2");
    const auto letta = d.Travatura();
    EXPECT_EQ(letta.Nodi[0].Flag, 0);
    EXPECT_DOUBLE_EQ(letta.Aste[0].Valori[3], 0);
    EXPECT_TRUE(letta.Nodi[0].Appoggio && letta.Nodi[2].Appoggio && !letta.Nodi[1].Appoggio);
    d.resize(760, 560);
    d.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "inputgrafico_travatura_generata.png").string()));

    EXPECT_FALSE(d.Genera({movra::TSchemaTravatura::Pratt, 600, 100, 2, 1, 3}));
    EXPECT_EQ(d.Messaggio->text(), "Le sezioni scelte non sono tra quelle ammesse (da 1 a 2)");
    EXPECT_FALSE(d.Genera({movra::TSchemaTravatura::Pratt, 600, 100, 63, 1, 1}));
    EXPECT_EQ(d.Messaggio->text(), "Il numero di campi deve essere compreso tra 1 e 62");
    EXPECT_EQ(d.TabellaNodi->rowCount(), 5);
    EXPECT_EQ(d.TabellaAste->rowCount(), 7);

    // The data window offers the span of the girder in the tables; cancelled,
    // it changes nothing.
    QPushButton* genera = nullptr;
    for (auto* b : d.findChildren<QPushButton*>())
        if (b->text() == "Genera travatura...")
            genera = b;
    ASSERT_NE(genera, nullptr);
    auto luceOfferta = [&] {
        QString luce;
        QTimer::singleShot(0, [&] {
            auto* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            const auto campi = w->findChildren<QLineEdit*>();
            ASSERT_EQ(campi.size(), 5);
            luce = campi[0]->text();
            w->grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "inputgrafico_genera_travatura.png").string()));
            w->close();
        });
        genera->click();
        return luce;
    };
    EXPECT_EQ(luceOfferta(), "600");
    // The beam's own span comes first: the girder laid out again follows it.
    d.ImpostaLuceTrave(450);
    EXPECT_EQ(luceOfferta(), "450");
    EXPECT_EQ(d.TabellaNodi->rowCount(), 5);
}

TEST_F(InputGrafico, ImmagineDatiGeneraliESelezione)
{
    Clic({500, 225}); // the beam between 2 and 5
    EXPECT_NE(form->DatiSelezione->text().indexOf("Fili fissi 2 - 5"), -1);
    form->Pannelli->setCurrentIndex(9);
    form->grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "inputgrafico_datigenerali.png").string()));
    EXPECT_EQ(form->ComboZona->currentData().toInt(), 1);
    EXPECT_EQ(form->TabellaPericolosita->item(2, 0)->text(), "0.260657"); // SLV of the grid, 6 digits

    // Applied as shown: nothing changes, nothing becomes stale.
    int32_t info = -1;
    M().OnModifica.Sottoscrivi([&](int32_t i, bool ultima) { if (ultima) info = i; });
    Premi(form->BtnApplicaDatiGenerali);
    EXPECT_EQ(info, -1);
    EXPECT_FALSE(form->AzioneUndo->isEnabled());

    // General data changed in the panel: one group, site fields flagged.
    form->ComboClasseUso->setCurrentIndex(2);
    Premi(form->BtnApplicaDatiGenerali);
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.Sito.ClasseUso, 3);
    EXPECT_EQ((info >> 16) & 0xFF, 1 << 2);
    EXPECT_TRUE(form->AzioneUndo->isEnabled());
    form->TabellaPericolosita->item(2, 0)->setText("x");
    Premi(form->BtnApplicaDatiGenerali);
    EXPECT_EQ(form->Messaggio->text().toStdString(), "Il valore di ag di SLV non è un numero valido: \"x\"");
}

// The cut-wall option in the general-data panel: ticked and applied it
// sets the model's flag as an analysis option in one undo group; Annulla
// clears it and the panel shows it cleared; the saved file reopened shows
// it ticked again.
TEST_F(InputGrafico, PareteTagliataNelPannelloDatiGenerali)
{
    form->Pannelli->setCurrentIndex(9);
    ASSERT_NE(form->CheckTaglioPareti, nullptr);
    EXPECT_EQ(form->CheckTaglioPareti->text().toStdString(), "Pareti tagliate all'intradosso di travi e solai");
    EXPECT_FALSE(form->CheckTaglioPareti->isChecked());
    int32_t info = -1;
    M().OnModifica.Sottoscrivi([&](int32_t i, bool ultima) { if (ultima) info = i; });
    form->CheckTaglioPareti->setChecked(true);
    Premi(form->BtnApplicaDatiGenerali);
    const auto& d = M().DatiGenModello.StrutturaDatiGenerali;
    EXPECT_EQ(d.Opzioni.TaglioPareti, 1);
    EXPECT_EQ((info >> 16) & 0xFF, 1 << 4);
    form->grab().save(QString::fromStdString((dir / "taglio_pareti.png").string()));
    const fs::path salvato = dir / "Salvato.mvq";
    M().SalvaFile(salvato, 0);

    ASSERT_TRUE(form->AzioneUndo->isEnabled());
    form->AzioneUndo->trigger();
    EXPECT_EQ(d.Opzioni.TaglioPareti, 0);
    form->Aggiorna();
    EXPECT_FALSE(form->CheckTaglioPareti->isChecked());

    bool convertita = false;
    int esito = 0;
    ASSERT_TRUE(M().ApriFile(salvato, true, convertita, esito)) << M().MessaggioApertura();
    form->Aggiorna();
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.Opzioni.TaglioPareti, 1);
    EXPECT_TRUE(form->CheckTaglioPareti->isChecked());
}

// FRP materials in the materials panel: the defaults shown, a new sheet
// set with its design strength worked out (0.85·15 ‰·230 GPa/1.1 =
// 2665.9 MPa), undone in one step, and values the analyses cannot take
// refused with the model left as it was.
TEST_F(InputGrafico, MaterialeFrpDalPannello)
{
    form->SpinNumFrp->setValue(1);
    EXPECT_EQ(form->EditNomeFrp->text(), "CFRP 210C");
    EXPECT_EQ(form->EditEfFrp->text(), "210");
    EXPECT_EQ(form->TabellaFrp->rowCount(), 10);
    EXPECT_EQ(form->TabellaFrp->item(2, 1)->text(), "GFRP 60G");
    // Applied as shown, the material stays bit for bit as it was and
    // nothing is recorded.
    EXPECT_EQ(form->EditEtaAFrp->text(), "0.85");
    EXPECT_EQ(form->ComboSistemaFrp->currentText(), "Impregnato in situ");
    const auto primo = M().EditorMateriali.Frp(1);
    Premi(form->BtnImpostaFrp);
    EXPECT_EQ(M().EditorMateriali.Frp(1), primo);
    EXPECT_FALSE(form->AzioneUndo->isEnabled());

    form->SpinNumFrp->setValue(4);
    EXPECT_EQ(form->EditNomeFrp->text(), "");
    // A new material says nothing of its system until told: the weaker bond.
    EXPECT_EQ(form->ComboSistemaFrp->currentText(), "Non indicato (preso come preformato)");
    form->ComboSistemaFrp->setCurrentIndex(vantor2::SistemaFrpPreformato);
    form->EditNomeFrp->setText("Tessuto C");
    form->ComboFibraFrp->setCurrentIndex(3);
    form->EditEfFrp->setText("230");
    form->EditEfdFrp->setText("230");
    form->EditEpsFkFrp->setText("15");
    form->EditEtaAFrp->setText("0.85");
    form->EditGammaFFrp->setText("1.1");
    form->EditGammaFdFrp->setText("1.2");
    form->EditFfdFrp->setText("0");
    form->EditPesoFrp->setText("1.8");
    Premi(form->BtnCalcolaFfd);
    EXPECT_EQ(form->EditFfdFrp->text(), "2665.9");
    Premi(form->BtnImpostaFrp);
    const auto& f = M().EditorMateriali.Frp(4);
    EXPECT_EQ(f.Nome, "Tessuto C");
    EXPECT_EQ(f.TipoFibra, 3);
    EXPECT_EQ(f.Sistema, vantor2::SistemaFrpPreformato);
    EXPECT_FLOAT_EQ(f.Efd, 230);
    EXPECT_FLOAT_EQ(f.ffd, 2665.9f);
    EXPECT_EQ(form->TabellaFrp->item(3, 1)->text(), "Tessuto C");
    form->AzioneUndo->trigger();
    EXPECT_EQ(M().EditorMateriali.Frp(4), vantor2::TMaterFrp{});

    struct Caso {
        QLineEdit* campo;
        const char* valore;
        const char* messaggio;
    };
    const Caso casi[] = {
        {form->EditEtaAFrp, "1.2", "Il fattore di conversione ambientale ηa del materiale FRP 1"},
        {form->EditGammaFdFrp, "0.9", "Il coefficiente parziale γf,d del materiale FRP 1"},
        {form->EditEpsFkFrp, "-3", "La deformazione caratteristica a rottura εfk del materiale FRP 1"},
        {form->EditEfFrp, "abc", "Ef"},
    };
    for (const auto& c : casi) {
        form->SpinNumFrp->setValue(1);
        const auto prima = M().EditorMateriali;
        c.campo->setText(c.valore);
        Premi(form->BtnImpostaFrp);
        EXPECT_NE(form->Messaggio->text().toStdString().find(c.messaggio), std::string::npos)
            << form->Messaggio->text().toStdString();
        EXPECT_EQ(M().EditorMateriali, prima) << c.valore;
        form->SpinNumFrp->setValue(2); // shows the model's values again
    }
}

// A masonry's mortar class in the materials panel: not stated at first,
// applied unchanged without an undo step, set to M 10 in one step that
// "Annulla" takes back; the other masonries untouched.
TEST_F(InputGrafico, MaltaDellaMuraturaDalPannello)
{
    using vantor2::TTipoMateriale;
    // The example is a framed building: its masonries have no name.
    ASSERT_TRUE(M().EditorMateriali.Generico(TTipoMateriale::Muratura, 2).Nome.empty());
    form->SpinNumMuratura->setValue(2);
    EXPECT_EQ(form->LabelNomeMuratura->text(), "(senza nome)");
    EXPECT_EQ(form->ComboMaltaMuratura->currentText(), "non indicata");
    EXPECT_EQ(form->ComboMaltaMuratura->count(), 8);
    const auto prima = M().EditorMateriali;
    Premi(form->BtnImpostaMalta);
    EXPECT_FALSE(form->AzioneUndo->isEnabled());

    form->ComboMaltaMuratura->setCurrentText("M 10");
    Premi(form->BtnImpostaMalta);
    EXPECT_EQ(M().EditorMateriali.TaglioMuratura(2).Malta, 4);
    for (int n : {1, 3}) EXPECT_EQ(M().EditorMateriali.TaglioMuratura(n), prima.TaglioMuratura(n));
    form->SpinNumMuratura->setValue(1);
    EXPECT_EQ(form->ComboMaltaMuratura->currentText(), "non indicata");
    form->SpinNumMuratura->setValue(2);
    EXPECT_EQ(form->ComboMaltaMuratura->currentText(), "M 10");
    ASSERT_TRUE(form->AzioneUndo->isEnabled());
    form->AzioneUndo->trigger();
    EXPECT_EQ(M().EditorMateriali, prima);
    form->Aggiorna();
    EXPECT_EQ(form->ComboMaltaMuratura->currentText(), "non indicata");
    EXPECT_FALSE(form->AzioneUndo->isEnabled());
    M().ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Generico(TTipoMateriale::Muratura, 1).Nome = "Mattoni pieni"; });
    form->SpinNumMuratura->setValue(1);
    EXPECT_EQ(form->LabelNomeMuratura->text(), "Mattoni pieni");
}

// The materials panel shows the selected material, so that "Imposta acciaio"
// without edits changes nothing; the beams panel starts with a beam section.
TEST_F(InputGrafico, PannelliMostranoIlMaterialeSceltoELaSezioneDiTrave)
{
    EXPECT_EQ(form->ComboSezioneTrave->currentData().toInt(), 2); // "Trave 30x50"
    EXPECT_EQ(form->ComboSezionePilastro->currentData().toInt(), 1);

    form->SpinNumAcciaio->setValue(1);
    EXPECT_EQ(form->EditNomeAcciaio->text(), "B450C");
    EXPECT_EQ(form->EditEs->text(), "2100000");
    const auto prima = M().EditorMateriali.AcciaioArm(1);
    Premi(form->BtnImpostaAcciaio);
    const auto dopo = M().EditorMateriali.AcciaioArm(1);
    EXPECT_EQ(dopo.Es, prima.Es);
    EXPECT_EQ(dopo.epsUk, prima.epsUk);
    EXPECT_EQ(dopo.fyk, prima.fyk);
    EXPECT_EQ(dopo.PesoSpecifico, prima.PesoSpecifico);

    // an empty slot proposes B450C with its own modulus
    form->SpinNumAcciaio->setValue(2);
    EXPECT_EQ(form->EditEs->text(), "2100000");
    form->SpinNumCls->setValue(1);
    EXPECT_EQ(form->EditFck->text(), "25");
    EXPECT_EQ(form->EditRck->text(), "30");
}

// FC and the tests' mean of a material from tests: enabled only with the
// flag, fcm entered in MPa and stored in daN/cm², an FC past LC1's 1.35
// stored with a warning, one below 1 refused with nothing changed.
TEST_F(InputGrafico, FattoreDiConfidenzaEMediaDelMaterialeEsistente)
{
    form->SpinNumCls->setValue(1);
    EXPECT_FALSE(form->EditFCCls->isEnabled());
    EXPECT_FALSE(form->EditFcm->isEnabled());
    form->CheckClsEsistente->setChecked(true);
    EXPECT_TRUE(form->EditFCCls->isEnabled());
    EXPECT_TRUE(form->EditFcm->isEnabled());
    form->EditFCCls->setText("1.2");
    form->EditFcm->setText("20");
    Premi(form->BtnImpostaCls);
    EXPECT_EQ(M().EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::Cls, 1),
              (vantor2::TMaterialeEsistente{true, 1.2f, 200.0f}));
    EXPECT_EQ(form->Messaggio->text().toStdString().find("Attenzione"), std::string::npos);

    form->CheckAcciaioEsistente->setChecked(true);
    form->EditFCAcciaio->setText("1.5");
    form->EditFym->setText("4400");
    Premi(form->BtnImpostaAcciaio);
    EXPECT_EQ(M().EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1),
              (vantor2::TMaterialeEsistente{true, 1.5f, 4400.0f}));
    EXPECT_NE(form->Messaggio->text().toStdString().find("FC = 1.50"), std::string::npos)
        << form->Messaggio->text().toStdString();

    const auto prima = M().EditorMateriali;
    form->EditFCCls->setText("0.9");
    Premi(form->BtnImpostaCls);
    EXPECT_NE(form->Messaggio->text().toStdString().find("fattore di confidenza"), std::string::npos)
        << form->Messaggio->text().toStdString();
    EXPECT_EQ(M().EditorMateriali, prima);
}

// The same for a structural steel and a timber, by table: the fields
// enabled by the flag, the record stored with one undo step, the name shown
// with its strength, the other kind and number untouched; FC past 1.35
// stored with the warning, FC below 1 or a negative mean refused with
// nothing changed; unchanged fields add no undo step.
TEST_F(InputGrafico, AcciaioDaCarpenteriaELegnoEsistenti)
{
    using T = vantor2::TTipoMateriale;
    M().ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& s = e.Generico(T::AcciaioCarpenteria, 2);
        s.Nome = "S275", s.fk = 2750;
        auto& l = e.Generico(T::Legno, 3);
        l.Nome = "GL24h", l.fk = 240;
    });
    M().SvuotaStoria();
    form->Aggiorna();
    struct Caso {
        const char* nome;
        TFormInputGrafico::TCampiMaterialeEsistente TFormInputGrafico::*campi;
        T tipo;
        int n;
        const char *FC, *fm;
        vantor2::TMaterialeEsistente atteso;
        const char *etichetta, *messaggio;
    };
    const Caso casi[] = {
        {"acciaio LC1", &TFormInputGrafico::CampiCarpenteria, T::AcciaioCarpenteria, 2, "1.35", "3000",
         {true, 1.35f, 3000.0f}, "S275 - fy 2750 daN/cm²", "Impostato l'acciaio da carpenteria 2"},
        {"legno LC3", &TFormInputGrafico::CampiLegno, T::Legno, 3, "1", "320", {true, 1.0f, 320.0f},
         "GL24h - fm,k 240 daN/cm²", "Impostato il legno 3"},
        {"legno FC oltre LC1", &TFormInputGrafico::CampiLegno, T::Legno, 3, "1.5", "320", {true, 1.5f, 320.0f},
         "GL24h - fm,k 240 daN/cm²", "FC = 1.50"},
        {"FC sotto 1", &TFormInputGrafico::CampiCarpenteria, T::AcciaioCarpenteria, 2, "0.9", "3000", {},
         "S275 - fy 2750 daN/cm²", "Il fattore di confidenza FC deve essere compreso fra 1 e 2"},
        {"media negativa", &TFormInputGrafico::CampiLegno, T::Legno, 3, "1.2", "-5", {}, "GL24h - fm,k 240 daN/cm²",
         "La resistenza media da prove non può essere negativa"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto& f = form.get()->*c.campi;
        f.Esistente->setChecked(false);
        f.Numero->setValue(c.n == 2 ? 3 : 2);
        f.Numero->setValue(c.n);
        EXPECT_EQ(f.Nome->text().toStdString(), c.etichetta);
        f.Esistente->setChecked(false);
        EXPECT_FALSE(f.FC->isEnabled());
        f.Esistente->setChecked(true);
        EXPECT_TRUE(f.FC->isEnabled());
        EXPECT_TRUE(f.fm->isEnabled());
        f.FC->setText(c.FC);
        f.fm->setText(c.fm);
        const auto prima = M().EditorMateriali;
        Premi(f.Imposta);
        EXPECT_NE(form->Messaggio->text().toStdString().find(c.messaggio), std::string::npos)
            << form->Messaggio->text().toStdString();
        if (!c.atteso.Esistente) {
            EXPECT_EQ(M().EditorMateriali, prima);
            continue;
        }
        EXPECT_EQ(M().EditorMateriali.MaterialeEsistente(c.tipo, c.n), c.atteso);
        for (const T t : {T::Cls, T::AcciaioArmature, T::AcciaioCarpenteria, T::Legno})
            for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n)
                if (t != c.tipo || n != c.n)
                    EXPECT_EQ(M().EditorMateriali.MaterialeEsistente(t, n), prima.MaterialeEsistente(t, n));
        // Shown again, and pressed again unchanged: no further undo step.
        f.Numero->setValue(c.n == 2 ? 3 : 2);
        f.Numero->setValue(c.n);
        EXPECT_TRUE(f.Esistente->isChecked());
        EXPECT_EQ(f.FC->text().toStdString(), c.FC);
        ASSERT_TRUE(form->AzioneUndo->isEnabled());
        form->AzioneUndo->trigger();
        EXPECT_EQ(M().EditorMateriali, prima);
        form->AzioneRedo->trigger();
        EXPECT_EQ(M().EditorMateriali.MaterialeEsistente(c.tipo, c.n), c.atteso);
        const auto dopo = M().EditorMateriali;
        Premi(f.Imposta);
        EXPECT_EQ(M().EditorMateriali, dopo);
    }
}

// "Imposta calcestruzzo" with a surveyed strength: decimals with a dot or a
// comma (the existing example's fm/FC 16.67 MPa), whole grades as before;
// a value that does not parse or is not positive refused with nothing
// changed. Reference values: riferimenti/cls_resistenze_decimali.py.
TEST_F(InputGrafico, CalcestruzzoConResistenzeDecimali)
{
    struct Caso {
        QString fck, Rck;
        const char* nome;
        float fckDaN;
        int RckDaN;
        double fcd, Ec;
        const char* errore;
    };
    const Caso casi[] = {
        {"16.67", "20,8", "C16.67/20.8", 166.7f, 208, 94.463, 288450, nullptr},
        {"16,67", "20.8", "C16.67/20.8", 166.7f, 208, 94.463, 288450, nullptr},
        {"25", "30", "C25/30", 250.0f, 300, 141.667, 314760, nullptr},
        {"abc", "30", "", 0, 0, 0, 0, "Il valore di fck non è un numero valido: \"abc\""},
        {"-3", "30", "", 0, 0, 0, 0, "La resistenza caratteristica fck deve essere maggiore di zero"},
        {"0", "30", "", 0, 0, 0, 0, "La resistenza caratteristica fck deve essere maggiore di zero"},
    };
    form->SpinNumCls->setValue(2);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.fck.toStdString());
        const auto prima = M().EditorMateriali;
        form->EditFck->setText(c.fck);
        form->EditRck->setText(c.Rck);
        Premi(form->BtnImpostaCls);
        if (c.errore) {
            EXPECT_EQ(form->Messaggio->text().toStdString(), c.errore);
            EXPECT_EQ(M().EditorMateriali, prima);
            continue;
        }
        const auto& cls = M().EditorMateriali.Cls(2);
        EXPECT_EQ(cls.Nome, c.nome);
        EXPECT_FLOAT_EQ(cls.fck, c.fckDaN);
        EXPECT_EQ(cls.Rck, c.RckDaN);
        EXPECT_NEAR(cls.fcd, c.fcd, 1e-3);
        EXPECT_FLOAT_EQ(cls.Ec, static_cast<float>(c.Ec));
        // Shown again as it is kept, to 0.01 MPa and 0.1 MPa.
        form->SpinNumCls->setValue(1);
        form->SpinNumCls->setValue(2);
        EXPECT_EQ(form->EditFck->text(), QString(c.fck).replace(',', '.'));
        EXPECT_EQ(form->EditRck->text(), QString(c.Rck).replace(',', '.'));
    }
}

// A concrete entered as fm/FC with a measured Ec: "Imposta calcestruzzo"
// as the panel shows it changes nothing (before, the class's Ec 288 450 and
// γc 1.5 replaced them); a new fck keeps the measured Ec and says so. The
// table shows the strengths to 0.1 daN/cm² (166.7, 3666.7, not 166.66667).
// Reference: tests/app/riferimenti/cls_classe_valori_inseriti.py.
TEST_F(InputGrafico, CalcestruzzoEsistenteMantieneIValoriMisurati)
{
    vantor2::TMaterCls c = vantor2::MaterClsDaClasse(20, 25);
    c.Nome = "Cls esist.";
    c.fck = c.fcd = 200.0f / 1.2f;
    c.Ec = 270850;
    c.GammaMc = c.AlfaCC = 1;
    c.Usato = true;
    vantor2::TMaterAcciaioArmature a = vantor2::AcciaioB450C();
    a.fyk = 4400.0f / 1.2f;
    M().ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(2) = c;
        e.AcciaioArm(2) = a;
    });
    form->Aggiorna();
    EXPECT_EQ(form->TabellaCls->item(1, 2)->text(), "166.7");
    EXPECT_EQ(form->TabellaCls->item(1, 3)->text(), "270850");
    EXPECT_EQ(form->TabellaAcciai->item(1, 2)->text(), "3666.7");
    form->SpinNumCls->setValue(2);
    EXPECT_EQ(form->EditFck->text(), "16.67");
    Premi(form->BtnImpostaCls);
    EXPECT_EQ(form->Messaggio->text(), "Impostato il calcestruzzo 2");
    EXPECT_EQ(M().EditorMateriali.Cls(2), c);

    form->EditFck->setText("18");
    Premi(form->BtnImpostaCls);
    EXPECT_EQ(form->Messaggio->text().toStdString(),
              "Impostato il calcestruzzo 2 - mantenuti i valori inseriti di Ec, G, fctm, fctk,0.05 (non ricalcolati "
              "da fck)");
    const auto& d = M().EditorMateriali.Cls(2);
    EXPECT_FLOAT_EQ(d.fck, 180);
    EXPECT_FLOAT_EQ(d.fcd, 180);
    EXPECT_FLOAT_EQ(d.Ec, 270850);
    EXPECT_FLOAT_EQ(d.GammaMc, 1);
    EXPECT_EQ(d.Nome, "Cls esist.");
}

TEST_F(InputGrafico, RinforziDeiNodiSoloPerEdificiEsistentiEDallaFinestra)
{
    // A building being designed has nothing to strengthen.
    EXPECT_FALSE(form->BtnRinforziNodi->isEnabled());
    EXPECT_FALSE(form->BtnConsolidamentiSezioni->isEnabled());
    M().DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    form->Aggiorna();
    EXPECT_TRUE(form->BtnRinforziNodi->isEnabled());

    TDialogoRinforziNodi d(M(), form.get());
    ASSERT_GT(d.ListaNodi->count(), 0);
    d.ListaNodi->setCurrentRow(0);
    EXPECT_FALSE(d.CheckRinforzo->isChecked());
    d.CheckRinforzo->setChecked(true);
    d.CheckPiastre->setChecked(true);
    auto campo = [&](const char* nome) { return d.findChild<QLineEdit*>(QString::fromUtf8(nome)); };
    ASSERT_NE(campo("Spess. Dir. X [mm]"), nullptr);
    EXPECT_TRUE(campo("Spess. Dir. X [mm]")->isEnabled());
    campo("Larg. Dir. X [cm]")->setText("40");
    campo("Spess. Dir. X [mm]")->setText("sei");
    EXPECT_FALSE(d.Applica());
    EXPECT_EQ(M().GestioneFrp.Conta(), 0);
    campo("Spess. Dir. X [mm]")->setText("6");
    EXPECT_TRUE(d.Applica());
    EXPECT_TRUE(d.ListaNodi->item(0)->text().endsWith("[rinforzato]"));
    ASSERT_EQ(M().GestioneFrp.Conta(), 1);
    bool detto = false;
    for (const auto& m : dialoghi->mostrati)
        detto = detto || m.testo.find("\"Spess. Dir. X [mm]\"") != std::string::npos;
    EXPECT_TRUE(detto);
    M().Annulla();
    EXPECT_EQ(M().GestioneFrp.Conta(), 0);
}

// The soil against a wall from the walls' panel: the dialog shows the
// record, reads the typed values back, and the panel writes them in one
// step; a text that is not a number is named.
TEST_F(InputGrafico, TerrenoControIlMuroSelezionato)
{
    movra::TDatiTerrenoMuro d;
    d.Pressioni = {0.05, 0, 0, 0};
    d.ColonnaStrati = 1;
    d.BetaM = 0.38;
    TDialogoTerrenoMuro dlg(d, {"Sito esempio"}, "Terreno contro il muro 1");
    EXPECT_EQ(dlg.ComboColonna->currentText(), "1 - Sito esempio");
    EXPECT_EQ(dlg.EditBetaM->text(), "0.38");
    dlg.EditQuota->setText("250");
    dlg.EditSpinte[2]->setText("0,25");
    dlg.CheckRiposo->setChecked(true);
    const auto letti = dlg.Dati();
    EXPECT_DOUBLE_EQ(letti.QuotaTerreno, 250);
    EXPECT_DOUBLE_EQ(letti.Spinte[2], 0.25);
    EXPECT_TRUE(letti.ARiposo);
    EXPECT_EQ(letti.ColonnaStrati, 1);
    EXPECT_NEAR(letti.Pressioni[0], 0.05, 1e-7);
    dlg.EditSovraccarico->setText("molto");
    EXPECT_THROW(dlg.Dati(), vantor::EMovra);

    // From the panel: a wall of the table, the dialog confirmed.
    nubrel::PlintiSuStratiEsempio(M());
    movra::TInputModello in(M());
    const int n = in.InserisciMuro(1, 2, 1, 30, 0, 1);
    form->Aggiorna();
    form->TabellaMuri->setCurrentCell(n - 1, 0);
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TDialogoTerrenoMuro*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->EditPressioni[0]->setText("0.06");
        f->EditQuota->setText("300");
        f->ComboColonna->setCurrentIndex(1);
        f->accept();
    });
    Premi(form->BtnTerrenoMuro);
    const nubrel::TMur w = M().Muri.getMuro(n, 1);
    EXPECT_FLOAT_EQ(w.PressioniTerreno[1], 0.06f);
    EXPECT_FLOAT_EQ(w.QuotaTerreno, 300);
    EXPECT_EQ(w.ColonnaStrati, 1);
}

// A timber-concrete floor type in its dialog: its kind listed as such, each
// of its timber and connector fields read back into its own member; a row
// of two and a half connectors refused with the field's name.
TEST(DialoghiModello, TipoSolaioLegnoCls)
{
    auto t = nubrel::SolaioEsempio();
    t.Solaio.Tipo = 13;
    t.LegnoCls = {3, 4, 22.5f, 40, 130, 14, 55, 95, 2};
    TDialogoTipoSolaio d(t);
    auto* schede = d.findChild<QTabWidget*>();
    ASSERT_NE(schede, nullptr);
    int scheda = -1;
    for (int i = 0; i < schede->count(); ++i)
        if (schede->tabText(i) == "Legno-cls")
            scheda = i;
    ASSERT_GE(scheda, 0);
    auto* tipo = schede->widget(0)->findChild<QComboBox*>();
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo->currentData().toInt(), 13);
    EXPECT_TRUE(tipo->currentText().startsWith("13 - Solaio composto legno-cls"));
    const auto letto = d.Tipo();
    EXPECT_TRUE(letto.LegnoCls == t.LegnoCls);
    EXPECT_EQ(letto.Solaio.Tipo, 13);
    const auto campi = schede->widget(scheda)->findChildren<QLineEdit*>();
    ASSERT_EQ(campi.size(), 9);
    campi.back()->setText("2.5");
    try {
        (void)d.Tipo();
        ADD_FAILURE() << "accettato";
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Valore non valido per \"Connettori per fila\"");
    }
}

// The model dialogs' confirm and cancel buttons read the program's Italian
// texts also without Qt's translations installed (this test installs none).
TEST(DialoghiModello, PulsantiConfermaEAnnullaInItaliano)
{
    auto leggi = [](QDialog& d) {
        QStringList t;
        for (auto* bb : d.findChildren<QDialogButtonBox*>())
            for (auto* b : bb->buttons())
                t << b->text().remove(QLatin1Char('&'));
        t.sort();
        return t;
    };
    TDialogoTipoSolaio solaio(nubrel::SolaioEsempio());
    EXPECT_EQ(leggi(solaio), QStringList({"Annulla", "OK"}));
    TDialogoTerrenoMuro terreno(movra::TDatiTerrenoMuro{}, {"Sito esempio"}, "Terreno contro il muro 1");
    EXPECT_EQ(leggi(terreno), QStringList({"Annulla", "OK"}));
}

} // namespace
