// The regularity window: when it closes by itself, the countdown, "Sospendi"
// and "Annulla", and the labels of the 2018 form.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTableWidget>
#include <QTimer>

#include <cmath>
#include <cstdlib>

#include "checks/sections/UBaricentri.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UForm_Controllo_Regolarita.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

// A record in order: every criterion met, frame structure.
TdatiStruCA RecordRegolareFR()
{
    TdatiStruCA r;
    r.Versione = 3;
    r.RegPia.Esito = {true, true, true, true};
    r.RegPia.EsitoGen = true;
    r.RegAlt.Esito = {true, true, true, true};
    r.RegAlt.EsitoGen = true;
    r.StruCA.Tipo = 4;
    r.StruCA.Rapp = {0, 2.1f, 2.05f, 2.2f};
    r.DatiImp.Esito = true;
    r.DatiImp.RisImpX = r.DatiImp.RisImpY = {0, 0.3, 0.3, 0.3};
    r.DatiTeta.Esito = true;
    r.DatiTeta.P = {0, 1, 1, 1};
    r.DatiTeta.TetaX = r.DatiTeta.TetaY = {0, 0.02, 0.01, 0.005};
    r.DatiTeta.dx = r.DatiTeta.dy = r.DatiTeta.Vx = r.DatiTeta.Vy = r.DatiTeta.H = {0, 1, 1, 1};
    r.esito = true;
    return r;
}

struct FixtureRegolarita : ::testing::Test {
    nubrel::TInputMovra m;
    void SetUp() override
    {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.DatiQX.KR = d.Sito.DatiQY.KR = 1.0f;
            d.Sito.DatiQX.Tipologia = 0;
        });
    }
};

TEST_F(FixtureRegolarita, ClosesAtOnceOrCountsDown)
{
    TFormRegolarita f;
    const auto r = RecordRegolareFR();
    EXPECT_EQ(f.ShowModal(false, true, true, true, m, false, r), 0);
    EXPECT_EQ(f.Contenuto().Avvisi, 0);
    EXPECT_EQ(f.Contenuto().TestoTipologia, "Struttura a telaio.\nr²/Ls² min = 2.05 - Impalcato 2");

    // Shown always: the button counts 9 down to 0 and the run goes on.
    QStringList testi;
    QTimer::singleShot(0, &f, [&] {
        for (int i = 0; i < 10 && f.isVisible(); ++i) {
            f.Timer1Timer();
            testi << f.Button1->text();
        }
    });
    EXPECT_EQ(f.ShowModal(false, true, true, true, m, true, r), 1);
    ASSERT_EQ(testi.size(), 10);
    EXPECT_EQ(testi.front(), "C&ontinua (9)");
    EXPECT_EQ(testi.back(), "C&ontinua (0)");
}

TEST_F(FixtureRegolarita, WarningSuspendAndCancel)
{
    // Computed irregular in height while KR declares it regular: a warning,
    // the window stays; "Sospendi" stops the countdown, "Annulla" gives 2.
    auto r = RecordRegolareFR();
    r.RegAlt.Esito[1] = false;
    r.RegAlt.EsitoGen = false;
    TFormRegolarita f;
    bool attivoPrima = false, attivoDopo = true;
    QTimer::singleShot(0, &f, [&] {
        attivoPrima = f.ContoAttivo();
        f.Timer1Timer();
        f.Button3->click();
        attivoDopo = f.ContoAttivo();
        f.Button2->click();
    });
    EXPECT_EQ(f.ShowModal(false, true, true, true, m, false, r), 2);
    EXPECT_TRUE(attivoPrima);
    EXPECT_FALSE(attivoDopo);
    EXPECT_EQ(f.ContaSecondi, 0);
    EXPECT_EQ(f.Button1->text(), "C&ontinua");
    EXPECT_TRUE(f.Contenuto().AvvisoAltezza);
    EXPECT_EQ(f.Contenuto().FraseAltezza, "La costruzione non è regolare in altezza.");
    // The 2018 form: plan a) to c), height d) to g), c) of 2008 gone.
    EXPECT_EQ(f.Contenuto().Etichette[3], "c)");
    EXPECT_EQ(f.Contenuto().Etichette[4], "d)");
    EXPECT_EQ(f.Contenuto().Definizioni[2], "");

    // Type mismatch and second-order warning texts.
    r = RecordRegolareFR();
    r.StruCA.Tipo = 2;
    r.DatiTeta.Code = 1;
    r.DatiTeta.Esito = false;
    r.DatiTeta.TetaX = {0, 0.15, 0.1, 0.05};
    const auto c = ContenutoFinestraRegolarita({}, m, r);
    EXPECT_EQ(c.Avvisi, 2);
    EXPECT_NE(c.TestoTipologia.find("Verificare i dati di input del fattore di strutture."), std::string::npos);
    bool fattore = false;
    for (const auto& x : c.Risultati)
        fattore = fattore || x.Testo.find("del fattore 1.176") != std::string::npos;
    EXPECT_TRUE(fattore);
}

// The detail page on the calculated example (a regular frame): one row per
// storey with the record's figures; a storey made irregular by hand shows
// its failing cells in yellow.
// What stops the countdown and what does not: a label, a definition, a
// status text or the structural type's frame leave it running; the plan
// group, the structural-type text and the result text stop it. The
// definitions sit in their named memos (2018 text of a), c) hidden).
TEST_F(FixtureRegolarita, ClicCheFermanoIlConteggio)
{
    auto r = RecordRegolareFR();
    r.RegAlt.Esito[1] = false;
    r.RegAlt.EsitoGen = false;
    TFormRegolarita f;
    struct Clic {
        QWidget* w;
        bool ferma;
    };
    std::vector<std::pair<std::string, bool>> esiti;
    QTimer::singleShot(0, &f, [&] {
        const Clic clic[] = {{f.Label1, false},         {f.MemoDefA->viewport(), false}, {f.StaticTextA, false},
                             {f.LabelRegP, false},      {f.GBTipoStru, false},           {f.GroupBox1, true},
                             {f.StaticTextTipoStru, true}, {f.RichEdit1->viewport(), true}, {f.GroupBox2, true}};
        for (const auto& c : clic) {
            f.Timer1Timer();
            QTest::mouseClick(c.w, Qt::LeftButton, {}, QPoint(3, 3));
            esiti.emplace_back(c.w->objectName().toStdString() + "/" + c.w->metaObject()->className(),
                               f.ContoAttivo() == !c.ferma);
            if (!f.ContoAttivo())
                f.Timer1->start();
            f.ContaSecondi = 0;
        }
        f.Button2->click();
    });
    EXPECT_EQ(f.ShowModal(false, true, true, true, m, false, r), 2);
    ASSERT_EQ(esiti.size(), 9u);
    for (std::size_t i = 0; i < esiti.size(); ++i)
        EXPECT_TRUE(esiti[i].second) << i << " " << esiti[i].first;
    EXPECT_EQ(f.MemoDefA->toPlainText().left(29), "la distribuzione di masse e r");
    EXPECT_FALSE(f.MemoDefC->isVisibleTo(&f));
    EXPECT_EQ(f.StaticTextF->text(), "NO");
    EXPECT_EQ(f.Label5->text(), "d)");
}

TEST(FormRegolaritaDettagli, ExampleBuildingPerStorey)
{
    auto e = esempio_test::EsempioCondiviso("form_regolarita_dettagli");
    ASSERT_TRUE(e->Riuscito);
    corlin::TVetDatiInviluppo def;
    e->Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e->Calcolo);
    TdatiStruCA r;
    EseguiControlliStruttura(true, false, true, true, e->Modello, e->Calcolo, inv, r, nullptr);
    ASSERT_EQ(r.Versione, 3);

    TFormRegolarita f;
    f.ShowModal(false, true, true, true, e->Modello, false, r);
    EXPECT_EQ(f.Contenuto().FrasePianta, "La costruzione è regolare in pianta.");
    auto* t = f.TabellaDettagli;
    ASSERT_EQ(t->rowCount(), 3); // three storeys
    const auto giallo = [&](int riga, int col) { return t->item(riga, col)->background().color() == QColor(0xFF, 0xFF, 0x80); };
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(t->item(i - 1, 0)->text(), QString::number(i));
        EXPECT_EQ(t->item(i - 1, 1)->text(), QString::number(r.RegPia.DK[k].X, 'f', 1));
        EXPECT_EQ(t->item(i - 1, 4)->text(), QString::number(r.RegPia.DM[k].Y, 'f', 1));
        EXPECT_EQ(t->item(i - 1, 10)->text(), QString::number(r.StruCA.Rapp[k], 'f', 2));
        for (int c = 1; c <= 4; ++c)
            EXPECT_FALSE(giallo(i - 1, c)) << i << " " << c; // regular in plan
        EXPECT_FALSE(giallo(i - 1, 10)) << i;               // not torsionally deformable
    }
    // The symmetric frame: centres on the geometric centre within 0.5 cm.
    EXPECT_LT(r.RegPia.DM[2].X, 0.5);
    // Mass variations from the storey weights W of the preparation (a
    // second road to the solver's floor masses): storey 2 against 3, the
    // roof against storey 2, each over the storey's own weight.
    const auto b = CalcolaBaricentri(*e->Calcolo.GetPSefInput(), e->Calcolo);
    ASSERT_EQ(b.NumPianiUsati(), 3);
    const double W1 = b.Piani[1].PesoW, W2 = b.Piani[2].PesoW, W3 = b.Piani[3].PesoW;
    EXPECT_NEAR(t->item(1, 6)->text().toDouble(), 100 * std::max(std::fabs(W2 - W3), std::fabs(W2 - W1)) / W2, 0.15);
    EXPECT_NEAR(t->item(2, 6)->text().toDouble(), 100 * std::fabs(W3 - W2) / W3, 0.15);
    EXPECT_TRUE(giallo(2, 6)); // above 25 %: irregular in height by mass

    // Storey 2 made irregular: its stiffness centre 120 cm off along X.
    r.RegPia.DK[2].X = 120;
    r.RegPia.DK_Esito_X[2] = false;
    r.RegPia.Esito[0] = false;
    r.RegPia.EsitoGen = false;
    r.StruCA.Esito_Tors[2] = true;
    f.ShowModal(false, true, true, true, e->Modello, false, r);
    EXPECT_EQ(f.Contenuto().FrasePianta, "La costruzione non è regolare in pianta.");
    EXPECT_EQ(t->item(1, 1)->text(), QStringLiteral("120.0"));
    EXPECT_TRUE(giallo(1, 1));
    EXPECT_FALSE(giallo(0, 1));
    EXPECT_TRUE(giallo(1, 10));
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
        f.show();
        f.grab().save(QString(d) + QStringLiteral("/regolarita.png"));
        f.findChild<QTabWidget*>()->setCurrentIndex(1);
        f.grab().save(QString(d) + QStringLiteral("/regolarita_dettagli.png"));
    }
}

// A storey without stiffness (no drift under the seismic action): the
// detail page shows "-" for the variations it takes part in, never a fall
// of 100 %, and the result text names it in red. With MOVRA_SCREENSHOT_DIR
// set the window is left to its countdown, as a user sees it, and both
// pages are saved.
TEST_F(FixtureRegolarita, PianoSenzaRigidezza)
{
    auto r = RecordRegolareFR();
    r.RegAlt.VarMasse = {0, 0, 0, 0};
    r.RegAlt.VarRigX = {0, 12.5f, 0, 0};
    r.RegAlt.VarRigY = {0, 4.0f, 3.0f, 0};
    r.RegAlt.EsitoMasse = r.RegAlt.EsitoRigX = r.RegAlt.EsitoRigY = {true, true, true, true};
    r.RegAlt.SenzaRigX = {false, false, false, true};
    r.RegAlt.SenzaRigY = {false, false, false, false};
    TFormRegolarita f;
    const char* schermate = std::getenv("MOVRA_SCREENSHOT_DIR");
    if (!schermate)
        QTimer::singleShot(0, &f, [&] { f.Button2->click(); });
    else
        QTimer::singleShot(1500, &f, [&] {
            f.grab().save(QString(schermate) + QStringLiteral("/regolarita_senza_rigidezza.png"));
            f.PageControl1->setCurrentIndex(1);
            QTimer::singleShot(1500, &f, [&] {
                f.grab().save(QString(schermate) + QStringLiteral("/regolarita_senza_rigidezza_dettagli.png"));
            });
        });
    f.ShowModal(false, true, true, true, m, false, r);
    auto* t = f.TabellaDettagli;
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->item(0, 7)->text(), QStringLiteral("12.5"));
    EXPECT_EQ(t->item(1, 7)->text(), QStringLiteral("-"));   // storey 2 against storey 3
    EXPECT_EQ(t->item(2, 7)->text(), QStringLiteral("-"));   // storey 3 itself
    EXPECT_EQ(t->item(1, 8)->text(), QStringLiteral("3.0"));
    // Figures the record does not keep (no centres, no resistance ratios):
    // "-", never 0.
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("-"));
    EXPECT_EQ(t->item(0, 9)->text(), QStringLiteral("-"));
    EXPECT_EQ(t->item(0, 10)->text(), QStringLiteral("2.10"));
    const QString testo = f.RichEdit1->toPlainText();
    EXPECT_TRUE(testo.contains(QStringLiteral("Impalcato 3: rigidezza di piano non calcolabile in X"))) << testo.toStdString();
    EXPECT_GE(f.Contenuto().Avvisi, 1);
}

} // namespace
