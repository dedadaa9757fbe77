// The check-results viewer as a user meets it on the checked framed example:
// the families and groups listed, the structure coloured by the outcome of
// its records, a click on a member opening its detailed results through the
// hook (or, without one, a plain dialog with its outcome), and the ticks kept
// from one opening to the next.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <fstream>
#include <QLineEdit>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/esempi_risultati.h"
#include "checks/generation/URecordTamponamento.h"
#include "checks/ui/UFormSchemaPiantaVisVer.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UMostraRisultati.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/ui/FormEsportaBitmap.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Flussi.h"

namespace fs = std::filesystem;
using namespace checks;

namespace {

// Clears the viewer's hook into the result window when the test leaves its
// scope, also when an assertion ends it early: the hook captures the test's
// own locals, which a later test would otherwise call once they are gone.
struct TRipristinaApriRisultati {
    TRipristinaApriRisultati() = default;
    TRipristinaApriRisultati(const TRipristinaApriRisultati&) = delete;
    TRipristinaApriRisultati& operator=(const TRipristinaApriRisultati&) = delete;
    ~TRipristinaApriRisultati() { ApriRisultatiElemento = nullptr; }
};

esempio_test::TEsempioCalcolato& EsempioFormVisVer()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = esempio_test::EsempioCondiviso("form_visver");
        checkdata::ImpostaNomeFileTmp(e->Base);
        GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
        TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        mv.NumThread = 2;
        mv.Esegui(false);
    }
    return *e;
}

std::string FilePrefVisVer()
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "form_visver_pref";
    fs::create_directories(d);
    return (d / "PrefVisRisVer.dat").string();
}

// The pixel of the panel at the middle of the longest span on screen.
QPoint PuntoCampataVisVer(const TFormVisualizzaRisultatiVerifiche& f, int32_t& id)
{
    const auto& s = f.Panel3D1->ScenaVisVer;
    const int w = f.Panel3D1->width(), h = f.Panel3D1->height();
    double lmax = -1;
    QPoint p;
    for (std::size_t i = 0; i < s.Scena.Segmenti.size(); ++i) {
        if (s.IdSegmenti[i] <= 0 || s.IdSegmenti[i] >= 100000)
            continue;
        const auto a = f.Panel3D1->Camera.Proietta(s.Scena.Segmenti[i].a, s.Scena.Minimo, s.Scena.Massimo, w, h);
        const auto b = f.Panel3D1->Camera.Proietta(s.Scena.Segmenti[i].b, s.Scena.Minimo, s.Scena.Massimo, w, h);
        const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
        if (l > lmax) {
            lmax = l;
            p = QPoint(static_cast<int>(std::lround((a[0] + b[0]) / 2)), static_cast<int>(std::lround((a[1] + b[1]) / 2)));
        }
    }
    id = f.Panel3D1->ElementoIn(p.x(), p.y());
    return p;
}

} // namespace

TEST(FormVisualizzatore, ElenchiEColoriDelleVerifiche)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    fs::remove(FilePrefVisVer());
    TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, FilePrefVisVer());
    // Members as lines (the boxes of their sections: AsteInSezione... below).
    f.CB_Sezioni->setChecked(false);
    f.resize(1200, 800);
    f.show();
    QApplication::processEvents();
    ASSERT_GE(f.CLB_Elementi->count(), 2);
    EXPECT_EQ(f.CLB_Elementi->item(0)->text(), QStringLiteral("Travi"));
    EXPECT_EQ(f.CLB_Elementi->item(1)->text(), QStringLiteral("Pilastri"));
    EXPECT_EQ(f.CB_Evid_Elem->count(), f.CLB_Elementi->count());
    EXPECT_EQ(f.CB_TipoVerifica->itemText(0), QStringLiteral("Varie"));
    ASSERT_TRUE(f.HaVerificaScelta());
    EXPECT_EQ(f.VerificaScelta(), Vis_Esito_Verifiche);
    EXPECT_EQ(f.RG_Verifica->item(0)->text(), QStringLiteral("Esito Verifiche"));
    // Every drawn span has the colour of the outcome of its record.
    const auto& s = f.Panel3D1->ScenaVisVer;
    const auto& dt = f.DatiVer()[IndiceFamiglia(TVisVerSelElem::SelElem_Travi)];
    int verdi = 0;
    for (std::size_t i = 0; i < s.Scena.Segmenti.size(); ++i) {
        const int32_t id = s.IdSegmenti[i];
        if (id <= 0 || id >= 100000)
            continue;
        const auto c = ColoreEsito(Vis_Esito_Verifiche, dt[static_cast<std::size_t>(id)]);
        EXPECT_EQ(QColor::fromRgba(s.Scena.Segmenti[i].colore), QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        verdi += c == ColoreEsitoOk;
    }
    EXPECT_GT(verdi, 0);
    // A ratio result: the edits show the range, the failing classes red.
    f.CB_TipoVerifica->setCurrentIndex(f.CB_TipoVerifica->findText(QStringLiteral("SLV")));
    ASSERT_TRUE(f.HaVerificaScelta());
    EXPECT_EQ(f.VerificaScelta(), Vis_SLU_Esito_Verifiche);
    f.RG_Verifica->setCurrentRow(1);
    EXPECT_EQ(f.VerificaScelta(), Vis_SLU_Pre_Fle_Coef_Sic);
    EXPECT_EQ(f.EditExMinVal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(f.Scala().PassiColore[0], RgbVisVer(255, 15, 15));
    // Steel: no ultimate group for a model that is not assessed.
    f.RG_Materiale->button(1)->click();
    EXPECT_EQ(f.CB_TipoVerifica->findText(QStringLiteral("SLV")), -1);
    const fs::path img = fs::path(MOVRA_TEST_TMP) / "form_visver.png";
    EXPECT_TRUE(f.SalvaImmagine(img.string(), 600, 400));
    EXPECT_GT(fs::file_size(img), 1000u);
}

TEST(FormVisualizzatore, SelezioneApreIRisultatiDellElemento)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    f.CB_Sezioni->setChecked(false);   // members as lines, picked along them
    f.resize(1200, 800);
    f.show();
    QApplication::processEvents();
    int32_t id = 0;
    const QPoint p = PuntoCampataVisVer(f, id);
    ASSERT_GT(id, 0);
    // Resting the mouse on it names it, with its outcome in the status text
    // (the cursor is the process's: moved in from a corner, so that one left
    // at that point by an earlier window still moves onto it).
    QTest::mouseMove(f.Panel3D1, QPoint(1, 1));
    QTest::mouseMove(f.Panel3D1, p);
    EXPECT_EQ(f.Panel3D1->IdSottoMouse, id);
    f.Panel3D1->grab();
    EXPECT_TRUE(f.StaticText1->text() == QStringLiteral("Verifiche OK") ||
                f.StaticText1->text() == QStringLiteral("Verifiche KO"))
        << f.StaticText1->text().toStdString();
    TVisVerSelElem fam{};
    int32_t num = -1;
    std::string cartella;
    const TRipristinaApriRisultati ripristinaApri;
    ApriRisultatiElemento = [&](TVisVerSelElem a, int32_t n, const std::string& c) { fam = a, num = n, cartella = c; };
    QTest::mouseClick(f.Panel3D1, Qt::LeftButton, {}, p);
    ApriRisultatiElemento = nullptr;
    TVisVerSelElem fa;
    int32_t na;
    DecodificaNumElem(id, fa, na);
    EXPECT_EQ(fam, fa);
    EXPECT_EQ(num, na);
    EXPECT_EQ(f.IdElemCorr, id);
    EXPECT_EQ(fs::path(cartella), fs::path(e.Base).parent_path());
    // The result window reports saved changes to the open viewer.
    ASSERT_EQ(TFormVisualizzaRisultatiVerifiche::Aperto(), &f);
    TFormVisualizzaRisultatiVerifiche::Aperto()->AggiornaRisultati();
    EXPECT_TRUE(f.FlagModificheInterattive);
    // The element is highlighted: a halo segment under it.
    const auto& s = f.Panel3D1->ScenaVisVer;
    EXPECT_NE(std::find_if(s.Scena.Segmenti.begin(), s.Scena.Segmenti.end(),
                           [](const corlin::TSegmentoPlot& g) { return g.colore == 0xFFFFD800u; }),
              s.Scena.Segmenti.end());
    auto alone = [&f] {
        const auto& g = f.Panel3D1->ScenaVisVer.Scena.Segmenti;
        return std::any_of(g.begin(), g.end(), [](const corlin::TSegmentoPlot& x) { return x.colore == 0xFFFFD800u; });
    };
    // While its detailed window is open the highlight stays when the mouse
    // goes into the side panel; once the window is gone, it goes.
    QWidget dettaglio;
    dettaglio.setWindowModality(Qt::ApplicationModal);
    ApriRisultatiElemento = [&](TVisVerSelElem, int32_t, const std::string&) { dettaglio.show(); };
    f.Panel3D1Selezione(id);
    ApriRisultatiElemento = nullptr;
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(f.Panel5, &entra);
    EXPECT_EQ(f.IdElemCorr, id);
    EXPECT_TRUE(alone());
    dettaglio.hide();
    QApplication::sendEvent(f.Panel5, &entra);
    EXPECT_EQ(f.IdElemCorr, 0);
    EXPECT_FALSE(alone());

    // Without a dispatcher: a plain dialog with the element's outcome.
    auto prima = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    auto& d = static_cast<vantor::TDialoghiScriptati&>(vantor::dialoghi());
    f.Panel3D1Selezione(id);
    ASSERT_EQ(d.mostrati.size(), 1u);
    const std::string& t = d.mostrati[0].testo;
    EXPECT_NE(t.find(std::string(NomiFamiglieSing[static_cast<std::size_t>(fa)]) + " " + std::to_string(na)),
              std::string::npos);
    EXPECT_NE(t.find("Esito: Verifiche"), std::string::npos) << t;
    // "Esporta viste" collects the view with its legend; nothing is
    // written until the viewer closes.
    ASSERT_TRUE(f.SpeedButton3Click(false));
    ASSERT_TRUE(f.SpeedButton3Click(false));
    ASSERT_EQ(f.FormEsportaBitmap->NumViste(), 2);
    EXPECT_EQ(f.FormEsportaBitmap->Vista(0).width(), 1400);
    EXPECT_EQ(f.FormEsportaBitmap->Vista(0).height(), 1000);
    EXPECT_EQ(d.mostrati.size(), 1u);
    vantor::InstallaDialoghi(std::move(prima));
}

// Opened to take pictures for a report paragraph, the viewer writes the
// views collected into the paragraph's folder on close and says how many;
// opened from the main window it writes none.
TEST(FormVisualizzatore, VisteEsportateAllaChiusura)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    const fs::path cartella = fs::path(MOVRA_TEST_TMP) / "form_visver_viste" / "ImmRel" / "23";
    fs::remove_all(cartella.parent_path().parent_path());
    {
        TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
        f.pathViste = cartella.string();
        ASSERT_TRUE(f.SpeedButton3Click(false));
        ASSERT_TRUE(f.SpeedButton3Click(false));
        f.Button1->click();
        EXPECT_EQ(f.numViste, 2);
        EXPECT_EQ(f.nomiViste, (std::vector<std::string>{"RisVer1.bmp", "RisVer2.bmp"}));
        // Closed again: no second copy of the views.
        f.done(0);
        EXPECT_EQ(f.numViste, 2);
    }
    for (const char* n : {"RisVer1.bmp", "RisVer2.bmp"}) {
        QImage img;
        ASSERT_TRUE(img.load(QString::fromStdString((cartella / n).string()), "BMP")) << n;
        EXPECT_EQ(img.width(), 1400);
        EXPECT_EQ(img.height(), 1000);
    }
    {
        // From the main window: the views stay in the collection only.
        const fs::path altra = fs::path(MOVRA_TEST_TMP) / "form_visver_viste" / "principale";
        TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
        ASSERT_TRUE(f.SpeedButton3Click(false));
        f.Button1->click();
        EXPECT_EQ(f.numViste, 0);
        EXPECT_TRUE(f.nomiViste.empty());
        EXPECT_FALSE(fs::exists(altra));
        // The folder holds exactly the two pictures of before.
        int n = 0;
        for ([[maybe_unused]] const auto& x : fs::directory_iterator(cartella))
            ++n;
        EXPECT_EQ(n, 2);
    }
}

TEST(FormVisualizzatore, SpunteConservate)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    fs::remove(FilePrefVisVer());
    {
        TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, FilePrefVisVer());
        ASSERT_EQ(f.CLB_Elementi->item(1)->text(), QStringLiteral("Pilastri"));
        f.CLB_Elementi->item(1)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(f.OpzioniScala().Spuntate[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)]);
        f.Button1->click();
    }
    TFormVisualizzaRisultatiVerifiche g(e.Modello, e.Base, FilePrefVisVer());
    EXPECT_EQ(g.CLB_Elementi->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(g.CLB_Elementi->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(g.OpzioniScala().Spuntate[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)]);
}

// The view tools of the window move the panel's camera as the engine's
// tools do; the storey filter leaves only that storey's elements in the
// scene, and "Tutti i piani" brings them back.
TEST(FormVisualizzatore, StrumentiDiVistaEFiltri)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    f.resize(1200, 800);
    auto& cam = f.Panel3D1->Camera;
    // "Vista da X+" in the list of views.
    ASSERT_EQ(f.CB_Vista->itemText(3), QStringLiteral("Vista da X+"));
    f.CB_Vista->setCurrentIndex(3);
    emit f.CB_Vista->activated(3);
    EXPECT_DOUBLE_EQ(cam.Azimut, 0);
    EXPECT_DOUBLE_EQ(cam.Elevazione, 0);
    f.BtZoomPiu->click();
    EXPECT_DOUBLE_EQ(cam.Zoom, 1.25);
    f.BtRuotaDx->click();
    EXPECT_DOUBLE_EQ(cam.Azimut, 15);
    f.BtRuotaSu->click();
    EXPECT_DOUBLE_EQ(cam.Elevazione, 15);
    f.BtAdatta->click();
    EXPECT_DOUBLE_EQ(cam.Zoom, 1);
    // The same from the keyboard.
    QTest::keyClick(f.Panel3D1, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(cam.Azimut, 0);
    QTest::keyClick(f.Panel3D1, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(cam.Zoom, 1.25);
    QTest::keyClick(f.Panel3D1, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(cam.Zoom, 1);
    f.CB_Prospettiva->setChecked(true);
    EXPECT_FALSE(cam.Ortografica);
    f.CB_Prospettiva->setChecked(false);
    EXPECT_TRUE(cam.Ortografica);

    const int tutti = f.Panel3D1->ScenaVisVer.Elementi;
    ASSERT_GT(tutti, 0);
    ASSERT_GE(f.CB_Piani->count(), 3);
    EXPECT_EQ(f.CB_Piani->itemText(0), QStringLiteral("Tutti i piani"));
    const auto minimo = f.Panel3D1->Scena().Minimo, massimo = f.Panel3D1->Scena().Massimo;
    f.CB_Piani->setCurrentIndex(2);   // "Piano 1"
    const int uno = f.Panel3D1->ScenaVisVer.Elementi;
    // The view keeps framing the whole model (the joints' marks, drawn a
    // centimetre over their storey, are the only thing beyond it).
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(f.Panel3D1->Scena().Minimo[k], minimo[k], 1.0);
        EXPECT_NEAR(f.Panel3D1->Scena().Massimo[k], massimo[k], 1.0);
    }
    EXPECT_GT(uno, 0);
    EXPECT_LT(uno, tutti);
    f.CB_Piani->setCurrentIndex(0);
    EXPECT_EQ(f.Panel3D1->ScenaVisVer.Elementi, tutti);
}

// "Schema pianta" shows the floor-plan schema at the view's top-right
// corner and hides it again; its cells are the storey's elements in the
// colours of the 3D view; a click on a cell opens that element, a double
// click on a frame shows it alone in 3D.
TEST(FormVisualizzatore, SchemaPianta)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    f.resize(1200, 800);
    f.show();
    QApplication::processEvents();
    auto* sch = f.FormSchemaPiantaMod3D;
    ASSERT_NE(sch, nullptr);
    EXPECT_FALSE(sch->isVisible());
    EXPECT_EQ(sch->windowTitle(), QStringLiteral("Schema pianta"));
    f.SpeedButton1->click();
    QApplication::processEvents();
    ASSERT_TRUE(sch->isVisible());
    const QPoint angolo = f.Panel3D1->mapToGlobal(QPoint(f.Panel3D1->width() - sch->width(), 0));
    EXPECT_EQ(sch->pos(), angolo);
    const auto& s = sch->Schema();
    ASSERT_FALSE(s.Celle.empty());
    for (const auto& c : s.Celle) {
        TVisVerSelElem fam;
        int32_t n;
        DecodificaNumElem(c.Id, fam, n);
        EXPECT_EQ(c.Colore, ColoreElementoVisVer(fam, n, f.VerificaScelta(), f.DatiVer(), f.Scala(), f.OpzioniScala()));
    }
    // The picture shows the cells' colours: the pixel at a column's centre.
    const int w = sch->Disegno->width(), h = sch->Disegno->height();
    // A large picture of the plan, a few pixels a centimetre.
    const int W = 2400, H = 2400;
    const QImage img = sch->Immagine(W, H);
    int controllate = 0;
    for (const auto& c : s.Celle) {
        if (c.Id < 100000 || c.Id >= 200000 || c.Colore == 0)
            continue;
        double cx = 0, cy = 0;
        for (const auto& q : c.Contorno)
            cx += q[0] / static_cast<double>(c.Contorno.size()), cy += q[1] / static_cast<double>(c.Contorno.size());
        // Between the joint's mark and the column's edge.
        cx += 0.6 * (c.Contorno[0][0] - cx);
        cy += 0.6 * (c.Contorno[0][1] - cy);
        const QPointF px = sch->Disegno->PixelDaPianta(cx, cy, W, H);
        EXPECT_EQ(CellaSchemaVisVer(s, cx, cy), c.Id);
        const QColor q = img.pixelColor(static_cast<int>(px.x()), static_cast<int>(px.y()));
        EXPECT_EQ(q, QColor(c.Colore & 0xFF, (c.Colore >> 8) & 0xFF, (c.Colore >> 16) & 0xFF)) << c.Id;
        ++controllate;
    }
    // A click on a cell: the element's results.
    const auto& cella = s.Celle.back();
    double cx = 0, cy = 0;
    for (const auto& q : cella.Contorno)
        cx += q[0] / static_cast<double>(cella.Contorno.size()), cy += q[1] / static_cast<double>(cella.Contorno.size());
    TVisVerSelElem fam{};
    int32_t num = -1;
    const TRipristinaApriRisultati ripristinaApri;
    ApriRisultatiElemento = [&](TVisVerSelElem a, int32_t n, const std::string&) { fam = a, num = n; };
    const QPointF px = sch->Disegno->PixelDaPianta(cx, cy, w, h);
    QTest::mouseClick(sch->Disegno, Qt::LeftButton, {}, px.toPoint());
    ApriRisultatiElemento = nullptr;
    const int32_t atteso = CellaSchemaVisVer(s, sch->Disegno->PuntoPianta(px, w, h).x(), sch->Disegno->PuntoPianta(px, w, h).y());
    ASSERT_GT(atteso, 0);
    TVisVerSelElem fa;
    int32_t na;
    DecodificaNumElem(atteso, fa, na);
    EXPECT_EQ(fam, fa);
    EXPECT_EQ(num, na);
    EXPECT_EQ(f.IdElemCorr, atteso);
    // A double click on frame 1: only it in 3D, drawn teal in the schema.
    if (e.Modello.Telai.numElems() > 0) {
        const auto fili = e.Modello.Telai.getFili(1);
        if (fili.size() >= 2) {
            const auto a = e.Modello.FiliFissi.getFilo(fili[0]), b = e.Modello.FiliFissi.getFilo(fili[1]);
            const QPointF m = sch->Disegno->PixelDaPianta((a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0, w, h);
            QTest::mouseDClick(sch->Disegno, Qt::LeftButton, {}, m.toPoint());
            // QTest's double click leaves the button down (the process's
            // state): the second release a hand makes, so that the windows
            // of later tests see plain moves.
            QTest::mouseRelease(sch->Disegno, Qt::LeftButton, {}, m.toPoint());
            EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
            EXPECT_EQ(f.CB_Telai->currentIndex(), 1);
            ASSERT_FALSE(sch->Schema().Telai.empty());
            for (const auto& t : sch->Schema().Telai)
                EXPECT_EQ(t.Visibile, t.Num == 1);
        }
    }
    // A storey chosen alone in 3D becomes the schema's storey.
    f.CB_Piani->setCurrentIndex(3);   // "Piano 2"
    EXPECT_EQ(sch->Piano(), 2);
    f.SpeedButton1->click();
    EXPECT_FALSE(sch->isVisible());
    EXPECT_GT(controllate, 0);
}

// The picture of the view: written with the asked size, as PNG or BMP by the
// name (an uncompressed 24- or 32-bit bitmap, what the report includes); a
// name that cannot be written leaves nothing behind and says so.
TEST(FormVisualizzatore, EsportaVistaDimensioni)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    f.resize(1200, 800);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_visver_esporta";
    fs::create_directories(dir);
    const fs::path png = dir / "vista.png", bmp = dir / "Vista 1.bmp";
    fs::remove(png);
    fs::remove(bmp);
    ASSERT_TRUE(f.SalvaImmagine(png.string(), 640, 480));
    QImage a(QString::fromStdString(png.string()));
    EXPECT_EQ(a.size(), QSize(640, 480));
    ASSERT_TRUE(f.SalvaImmagine(bmp.string(), 800, 600));
    QImage b(QString::fromStdString(bmp.string()));
    EXPECT_EQ(b.size(), QSize(800, 600));
    std::ifstream in(bmp, std::ios::binary);
    std::vector<unsigned char> h(54);
    ASSERT_TRUE(in.read(reinterpret_cast<char*>(h.data()), 54));
    EXPECT_EQ(h[0], 'B');
    EXPECT_EQ(h[1], 'M');
    const int bpp = h[28] | (h[29] << 8);
    const unsigned compr = h[30] | (h[31] << 8) | (h[32] << 16) | (h[33] << 24);
    EXPECT_TRUE(bpp == 24 || bpp == 32) << bpp;
    EXPECT_TRUE(compr == 0 || (compr == 3 && bpp == 32)) << compr;
    // The legend is in the picture: under the overall outcome its first
    // band, "Verificato", green at the top left.
    EXPECT_EQ(b.pixelColor(20, 12), QColor(0, 220, 0));
    // A folder that does not exist.
    const fs::path errato = dir / "manca" / "vista.png";
    EXPECT_FALSE(f.SalvaImmagine(errato.string(), 100, 100));
    EXPECT_FALSE(fs::exists(errato));
    EXPECT_FALSE(fs::exists(fs::path(errato.string() + ".tmp")));
    EXPECT_FALSE(f.SalvaImmagine(png.string(), 0, 100));
}

// A click on a column: the viewer's summary of it holds the record's own
// outcome and the value the loader read for it.
TEST(FormVisualizzatore, DettaglioDellElementoComeIlRecord)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    f.resize(1200, 800);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TColonna::FileApri(false);
    const int64_t n = checkdata::TColonna::FileSize();
    std::vector<uint8_t> esiti;
    for (int64_t k = 0; k < n; ++k) {
        auto r = std::make_unique<checkdata::TColonna>();
        r->FileRead(k);
        esiti.push_back(r->EsitoVerifica);
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_GT(n, 0);
    auto prima = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    auto& d = static_cast<vantor::TDialoghiScriptati&>(vantor::dialoghi());
    int viste = 0;
    for (int64_t k = 0; k < n && viste < 6; ++k) {
        if (esiti[static_cast<std::size_t>(k)] == checkdata::EV_None)
            continue;
        const int32_t num = static_cast<int32_t>(k + 1);
        d.mostrati.clear();
        f.Panel3D1Selezione(IdElementoVisVer(TVisVerSelElem::SelElem_Pilastri, num));
        ASSERT_EQ(d.mostrati.size(), 1u);
        const std::string& t = d.mostrati[0].testo;
        EXPECT_EQ(t.rfind("Pilastro " + std::to_string(num) + "\n", 0), 0u) << t;
        const bool ko = esiti[static_cast<std::size_t>(k)] == checkdata::EV_KO;
        EXPECT_NE(t.find(ko ? "Esito: Verifiche NON soddisfatte" : "Esito: Verifiche soddisfatte"), std::string::npos)
            << t;
        // The value line: what the viewer shows for it under the outcome.
        const auto righe = TestiElementoVisVer(IdElementoVisVer(TVisVerSelElem::SelElem_Pilastri, num), f.VerificaScelta(),
                                               f.DatiVer());
        ASSERT_GE(righe.size(), 2u);
        EXPECT_EQ(righe[1], ko ? "Verifiche KO" : "Verifiche OK");
        EXPECT_NE(t.find(righe[1]), std::string::npos) << t;
        ++viste;
    }
    EXPECT_GT(viste, 0);
    vantor::InstallaDialoghi(std::move(prima));
}

// A click on a span docks its detailed result window beside the view, as
// the program's hook does it (the dispatcher given the viewer's panel as
// host): the panel shows while the window is docked and shown, goes when
// the window is put away, and the highlight goes then on entering the side
// panel; closing the viewer leaves the window alive, hidden and floating,
// for the next opening.
TEST(FormVisualizzatore, DettaglioAgganciatoAccantoAllaVista)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    f.resize(1400, 900);
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.PanelDettaglio->isHidden());
    EXPECT_EQ(f.FinestreAgganciate(), 0);
    const TRipristinaApriRisultati ripristinaApri;
    ApriRisultatiElemento = [&](TVisVerSelElem, int32_t n, const std::string&) {
        ::MostraRisultatiElemento(TFamigliaVerifica::Campate, n - 1, e.Base, e.Modello, f.PanelDettaglio);
    };
    const int32_t id = IdElementoVisVer(TVisVerSelElem::SelElem_Travi, 1);
    f.Panel3D1Selezione(id);
    QApplication::processEvents();
    auto* w = ::FinestraRisultati(TFamigliaVerifica::Campate);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), f.PanelDettaglio);
    EXPECT_FALSE(f.PanelDettaglio->isHidden());
    EXPECT_EQ(f.FinestreAgganciate(), 1);
    EXPECT_EQ(f.IdElemCorr, id);
    EXPECT_TRUE(f.PanelDettaglio->isVisible());
    EXPECT_LT(f.Panel3D1->width(), 1400 - 300);
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(f.Panel5, &entra);
    EXPECT_EQ(f.IdElemCorr, id);   // its window still shown
    w->hide();
    QApplication::processEvents();
    EXPECT_TRUE(f.PanelDettaglio->isHidden());
    QApplication::sendEvent(f.Panel5, &entra);
    EXPECT_EQ(f.IdElemCorr, 0);
    // Docked again, then the viewer closed.
    f.Panel3D1Selezione(id);
    QApplication::processEvents();
    ApriRisultatiElemento = nullptr;
    EXPECT_EQ(w->parentWidget(), f.PanelDettaglio);
    f.done(QDialog::Accepted);
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_TRUE(w->isHidden());
}

// At the window's own size, a span's and a column's window docked beside
// the view show their rows whole: captions and values side by side with
// every branch open, no horizontal scrolling to reach the values. The
// column's editors and its rows do not stand side by side in the detail
// panel: they go under the rows (beside them the rows were squeezed and
// cut "Flessione Composta Deviata", "Resistenza a compressione").
TEST(FormVisualizzatore, DettaglioLeggibileSenzaScorrereDiLato)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    for (const auto [famiglia, sel] : {std::pair{TFamigliaVerifica::Campate, TVisVerSelElem::SelElem_Travi},
                                       std::pair{TFamigliaVerifica::Colonne, TVisVerSelElem::SelElem_Pilastri}}) {
        SCOPED_TRACE(static_cast<int>(famiglia));
        TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
        f.show();
        QApplication::processEvents();
        const TRipristinaApriRisultati ripristinaApri;
        ApriRisultatiElemento = [&, famiglia = famiglia](TVisVerSelElem, int32_t n, const std::string&) {
            ::MostraRisultatiElemento(famiglia, n - 1, e.Base, e.Modello, f.PanelDettaglio);
        };
        f.Panel3D1Selezione(IdElementoVisVer(sel, 1));
        QApplication::processEvents();
        ApriRisultatiElemento = nullptr;
        auto* w = ::FinestraRisultati(famiglia);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        auto* albero = w->findChild<QTreeWidget*>();
        ASSERT_NE(albero, nullptr);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(albero->horizontalScrollBar()->maximum(), 0) << "colonna voci " << albero->columnWidth(0)
                                                               << ", vista " << albero->viewport()->width();
        albero->expandAll();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(albero->horizontalScrollBar()->maximum(), 0) << "colonna voci " << albero->columnWidth(0)
                                                               << ", vista " << albero->viewport()->width();
        // Every caption and every value is read whole in its column.
        const QFontMetrics fm = albero->fontMetrics();
        int valori = 0;
        for (QTreeWidgetItemIterator i(albero); *i; ++i) {
            valori = std::max(valori, fm.horizontalAdvance((*i)->text(1)));
            int livello = 1;
            for (QTreeWidgetItem* p = (*i)->parent(); p; p = p->parent())
                ++livello;
            const QFontMetrics fv((*i)->font(0).resolve(albero->font()));
            EXPECT_LE(livello * albero->indentation() + ((*i)->icon(0).isNull() ? 0 : albero->iconSize().width() + 4) +
                          fv.horizontalAdvance((*i)->text(0)),
                      albero->columnWidth(0) + 2)
                << (*i)->text(0).toStdString();
        }
        EXPECT_GT(valori, 0);
        EXPECT_LE(albero->columnWidth(0) + valori, albero->viewport()->width());
        f.done(QDialog::Accepted);
    }
}

// In the solid view the members are boxes of their sections: every face
// of a span picks as the span, its top in the colour of its outcome; a
// click on the top of the longest span on screen, seen from above, opens
// that span.
TEST(FormVisualizzatore, AsteInSezioneColorateESelezionabili)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    f.resize(1200, 800);
    f.show();
    QApplication::processEvents();
    ASSERT_TRUE(f.CB_VisioneSolida->isChecked());
    ASSERT_TRUE(f.CB_Sezioni->isChecked());
    f.CB_Vista->setCurrentIndex(1);
    VistaDaAssiVisVer(f.Panel3D1->Camera, TVistaAssiVisVer::DallAlto);
    const auto& s = f.Panel3D1->ScenaVisVer;
    const auto& dt = f.DatiVer()[IndiceFamiglia(TVisVerSelElem::SelElem_Travi)];
    const int w = f.Panel3D1->width(), h = f.Panel3D1->height();
    const corlin::TProiettorePlot pr(f.Panel3D1->Camera, s.Scena.Minimo, s.Scena.Massimo, w, h);
    std::set<int32_t> travi;
    double lmax = -1, zCima = -1e30;
    QPoint punto;
    int32_t atteso = 0;
    for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i) {
        const int32_t id = s.IdPoligoni[i];
        const auto& q = s.Scena.Poligoni[i];
        if (id <= 0 || id >= 100000 || !q.Riempito)
            continue;
        travi.insert(id);
        double zmin = 1e30, zmax = -1e30;
        for (const auto& p : q.p)
            zmin = std::min(zmin, p[2]), zmax = std::max(zmax, p[2]);
        if (zmax - zmin > 1e-6 || q.p.size() != 4)
            continue;   // a side or a cap
        const auto c = ColoreEsito(Vis_Esito_Verifiche, dt[static_cast<std::size_t>(id)]);
        if (q.p[0][2] < zmax - 1e-6 || !pr.FacciaVisibile(q.p))
            continue;   // the bottom
        EXPECT_EQ(QColor::fromRgba(q.colore), QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF)) << id;
        // The spans of the top storey cover those below them.
        const auto a = pr(q.p[0]), b = pr(q.p[2]);
        const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
        if (zmax > zCima + 1e-6 || (std::fabs(zmax - zCima) <= 1e-6 && l > lmax)) {
            zCima = zmax;
            lmax = l;
            atteso = id;
            punto = QPoint(static_cast<int>(std::lround((a[0] + b[0]) / 2)), static_cast<int>(std::lround((a[1] + b[1]) / 2)));
        }
    }
    EXPECT_EQ(travi.size(), dt.size() - 1);
    ASSERT_GT(atteso, 0);
    int32_t aperto = 0;
    const TRipristinaApriRisultati ripristinaApri;
    ApriRisultatiElemento = [&](TVisVerSelElem, int32_t n, const std::string&) { aperto = n; };
    QTest::mouseClick(f.Panel3D1, Qt::LeftButton, {}, punto);
    ApriRisultatiElemento = nullptr;
    EXPECT_EQ(aperto, atteso);
    f.done(QDialog::Accepted);
}

// Results that cannot be read: the message names the project's archive and
// the family, never the working file the records are kept in.
TEST(FormVisualizzatore, LetturaNonRiuscitaNominaIlProgettoELaFamiglia)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_visver_illeggibile";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& x : fs::directory_iterator(fs::path(e.Base).parent_path()))
        if (x.is_regular_file())
            fs::copy_file(x.path(), dir / x.path().filename());
    const std::string base = (dir / fs::path(e.Base).filename()).string();
    // The spans' file cut short: its last records are beyond its end. The
    // family is refused whole (the check records' stamp), with its name, not
    // the working file's.
    const std::string campate = base + ".Campate";
    fs::resize_file(campate, fs::file_size(campate) * 9 / 10);
    auto prima = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    auto& d = static_cast<vantor::TDialoghiScriptati&>(vantor::dialoghi());
    {
        TFormVisualizzaRisultatiVerifiche f(e.Modello, base, FilePrefVisVer());
        f.NomeArchivio = "Telaio.mvq";
        f.show();
        QApplication::processEvents();
        f.Aggiorna();
        for (const auto& a : f.AvvisiRecord())
            d.mostrati.push_back({vantor::TTipoMessaggio::Avviso, a});
        f.close();
    }
    std::string t;
    for (const auto& m : d.mostrati)
        t += m.testo + "\n";
    vantor::InstallaDialoghi(std::move(prima));
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t.find("Risultati delle verifiche delle travi non validi per questo modello"), std::string::npos) << t;
    EXPECT_EQ(t.find(fs::path(base).filename().string()), std::string::npos) << t;
    EXPECT_EQ(t.find(dir.string()), std::string::npos) << t;
}

// Two see-through walls one behind the other, the far one failed (red),
// the near one verified (green), both with the walls' transparency: where
// they overlap the picture reads the failed red, not a blend of the two
// (before: red 27, green 197); a failed wall in front is drawn opaque.
TEST(FormVisualizzatore, ParetiNonVerificateRosseAttraversoLeTrasparenti)
{
    TPannelloVisVer pan;
    pan.Camera.ImpostaVista("Prospetto XZ");
    auto muro = [](double y, uint32_t colore) {
        corlin::TPoligonoPlot f;
        f.p = {{0, y, 0}, {100, y, 0}, {100, y, 100}, {0, y, 100}};
        f.colore = colore;
        f.Centro = {50, y, 50};
        return f;
    };
    auto argb = [](vantor::TColor c, uint32_t alfa) {
        return alfa << 24 | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    };
    // Which of the two planes is nearer in this view.
    const bool y0Vicino = pan.Camera.Profondita({50, 0, 50}) > pan.Camera.Profondita({50, 100, 50});
    const double lontano = y0Vicino ? 100 : 0, vicino = y0Vicino ? 0 : 100;
    corlin::TScenaPlot s;
    s.Poligoni = {muro(vicino, argb(ColoreEsitoOk, 0xE0)), muro(lontano, argb(ColoreEsitoKo, 0xE0))};
    s.Minimo = {0, 0, 0};
    s.Massimo = {100, 100, 100};
    pan.ImpostaScena(s);
    QImage img(200, 200, QImage::Format_RGB32);
    {
        QPainter p(&img);
        pan.Disegna(p, 200, 200);
    }
    const QColor c = img.pixelColor(100, 100);
    EXPECT_GE(c.red(), 200) << c.red() << " " << c.green() << " " << c.blue();
    EXPECT_LE(c.green(), 40) << c.red() << " " << c.green() << " " << c.blue();
    // The failed wall in front: drawn opaque, the green behind does not tint it.
    s.Poligoni = {muro(vicino, argb(ColoreEsitoKo, 0xE0)), muro(lontano, argb(ColoreEsitoOk, 0xE0))};
    pan.ImpostaScena(s);
    {
        QPainter p(&img);
        pan.Disegna(p, 200, 200);
    }
    const QColor d = img.pixelColor(100, 100);
    EXPECT_GE(d.red(), 200);
    EXPECT_LE(d.green(), 40);
}

// On the brick masonry box the viewer offers the masonry walls' own results
// (the material "Muratura", chosen since nothing else is checked): the
// outcome, the in-plane compression-bending and shear ratios and the shear,
// none of the concrete quantities (bars, stirrups, hierarchy); a ratio
// chosen colours the walls by their values.
TEST(FormVisualizzatore, MuraturaOffreLeSueGrandezze)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "form_visver_muratura", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioMuratura(m); });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.Esegui(false);
    }
    TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    f.show();
    QApplication::processEvents();
    QAbstractButton* muratura = f.RG_Materiale->button(MaterialeMuraturaVisVer);
    ASSERT_NE(muratura, nullptr);
    EXPECT_TRUE(muratura->isVisible());
    EXPECT_TRUE(muratura->isChecked());
    auto voci = [&] {
        std::set<std::string> t;
        for (int i = 0; i < f.RG_Verifica->count(); ++i)
            t.insert(f.RG_Verifica->item(i)->text().toStdString());
        return t;
    };
    ASSERT_GE(f.CB_TipoVerifica->count(), 2);
    f.CB_TipoVerifica->setCurrentIndex(0);
    EXPECT_EQ(voci(), (std::set<std::string>{"Esito Verifiche"}));
    int slu = -1;
    for (int g = 0; g < f.CB_TipoVerifica->count(); ++g) {
        EXPECT_NE(f.CB_TipoVerifica->itemText(g), QStringLiteral("SLE"));
        if (f.CB_TipoVerifica->itemText(g).startsWith(QStringLiteral("SL")) &&
            f.CB_TipoVerifica->itemText(g) != QStringLiteral("SLD"))
            slu = g;
    }
    ASSERT_GE(slu, 0);
    f.CB_TipoVerifica->setCurrentIndex(slu);
    const auto l = voci();
    for (const char* v : {"Esito Verifiche", "Pre-Fle Coef. Sic.", "Taglio Coef. Sic.", "Taglio Val"})
        EXPECT_EQ(l.count(v), 1u) << v;
    for (const char* v : {"Area Ferri", "Torsione Coef. Sic.", "Tensioni CLS Coef. Sic.", "Stabilità Coef. Sic."})
        EXPECT_EQ(l.count(v), 0u) << v;
    // The compression-bending ratio of the walls, read from their records.
    for (int i = 0; i < f.RG_Verifica->count(); ++i)
        if (f.RG_Verifica->item(i)->text() == QStringLiteral("Pre-Fle Coef. Sic."))
            f.RG_Verifica->setCurrentRow(i);
    QApplication::processEvents();
    ASSERT_EQ(f.VerificaScelta(), Vis_SLU_Pre_Fle_Coef_Sic);
    const auto& pareti = f.DatiVer()[static_cast<std::size_t>(TVisVerSelElem::SelElem_Pareti)];
    int conValore = 0;
    for (std::size_t i = 1; i < pareti.size(); ++i)
        conValore += pareti[i].Pre && pareti[i].Val > 0 ? 1 : 0;
    EXPECT_GT(conValore, 0);
    f.done(QDialog::Accepted);
}

// Two infill walls along the front row of the framed example, on storey 2,
// and their records in ".Tamponamenti" in the other order: record 1 names
// wall 2 (lines 2-3), record 2 is of an older file that names no wall and
// is matched by its lines (2-1, the wall's ends swapped) to wall 1. Each
// panel picked on screen opens its own record's window; before, every
// infill was drawn with no record and a click opened nothing.
TEST(FormVisualizzatore, TamponamentoSceltoApreIlSuoRecord)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_visver_tamponamenti";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    const int piano = 2;
    for (const auto& [f1, f2] : {std::pair{1, 2}, std::pair{2, 3}}) {
        const int n = m.InserisciMuro(f1, f2, piano, 30, 4, 1);
        m.Muri.MutElem(piano, n).Tamponamento = 1;
    }
    ASSERT_EQ(m.Muri.numElementi(piano), 2);
    struct TCaso {
        int Filo1, Filo2, PianoMuro, NumMuro, Muro;
    } casi[] = {{2, 3, piano, 2, 2}, {2, 1, 0, 0, 1}};
    std::vector<uint8_t> file;
    for (int32_t k = 1; k <= 2; ++k) {
        const auto& c = casi[k - 1];
        auto t = LeggiRecordTamponamento(esempi_risultati::RecordTamponamento());
        t.Filo1 = c.Filo1, t.Filo2 = c.Filo2, t.Piano = piano, t.NumGlobale = k;
        t.PianoMuro = c.PianoMuro, t.NumMuro = c.NumMuro;
        t.NumCarico = m.Carichi.getNumCaricoFF(c.Filo1, c.Filo2, piano - 1);
        ASSERT_GT(t.NumCarico, 0);
        m.Carichi.settaIndiceVerificheMuro(t.NumCarico, piano - 1, k);
        std::vector<uint8_t> rec(DimRecordTamponamento, 0);
        ScriviRecordTamponamento(t, rec);
        file.insert(file.end(), rec.begin(), rec.end());
    }
    vantor::SalvaFileSicuro(base + ".Tamponamenti", file.data(), file.size());
    EXPECT_EQ(NumeriTamponamentiVisVer(m, base), (std::map<std::pair<int, int>, int32_t>{{{piano, 1}, 2}, {{piano, 2}, 1}}));

    auto prima = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    auto& dialoghi = static_cast<vantor::TDialoghiScriptati&>(vantor::dialoghi());
    TFormVisualizzaRisultatiVerifiche f(m, base, "");
    f.resize(1200, 800);
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.FamiglieElencate(), std::vector<TVisVerSelElem>{TVisVerSelElem::SelElem_Tamponamenti});
    f.Panel3D1->Camera.ImpostaVista("Prospetto XZ");
    f.Aggiorna();
    QApplication::processEvents();
    // The panel's middle on screen, for each wall by its lines (the view
    // narrows once a window docks beside it).
    const auto& s = f.Panel3D1->ScenaVisVer;
    auto centro = [&](int filo1, int filo2) {
        QApplication::processEvents();
        const int w = f.Panel3D1->width(), h = f.Panel3D1->height();
        const auto a = m.FiliFissi.getFilo(filo1), b = m.FiliFissi.getFilo(filo2);
        const double z = m.DatiGenModello.getQuotaPiano(piano - 1) + m.DatiGenModello.getAltezzaPiano(piano) / 2;
        const auto q = f.Panel3D1->Camera.Proietta({(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0, z}, s.Scena.Minimo,
                                                   s.Scena.Massimo, w, h);
        return QPoint(static_cast<int>(std::lround(q[0])), static_cast<int>(std::lround(q[1])));
    };
    QWidget* aperta = nullptr;
    const TRipristinaApriRisultati ripristinaApri;
    ApriRisultatiElemento = [&](TVisVerSelElem fam, int32_t n, const std::string&) {
        aperta = MostraRisultatiElemento(FamigliaVerificaSelezione(fam), n - 1, base, m, f.PanelDettaglio);
    };
    struct TScelta {
        int Filo1, Filo2;
        int32_t Record;
    } scelte[] = {{1, 2, 2}, {2, 3, 1}};
    for (const auto& c : scelte) {
        SCOPED_TRACE(c.Record);
        aperta = nullptr;
        const QPoint p = centro(c.Filo1, c.Filo2);
        EXPECT_EQ(f.Panel3D1->ElementoIn(p.x(), p.y()), IdElementoVisVer(TVisVerSelElem::SelElem_Tamponamenti, c.Record));
        QTest::mouseClick(f.Panel3D1, Qt::LeftButton, {}, p);
        ASSERT_NE(aperta, nullptr) << (dialoghi.mostrati.empty() ? "" : dialoghi.mostrati.back().testo);
        EXPECT_EQ(aperta->windowTitle().toStdString(), "Tamponamento - tamponamento " + std::to_string(c.Record));
        EXPECT_EQ(f.FinestreAgganciate(), 1);
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
    // The picture as the user sees it, the last window docked beside it.
    EXPECT_TRUE(f.grab().save(QString::fromStdString((dir / "visualizzatore.png").string())));
    ApriRisultatiElemento = nullptr;
    f.done(QDialog::Accepted);
    vantor::InstallaDialoghi(std::move(prima));
}

// A column re-checked from its window docked beside the viewer and saved
// ("Sì"): the viewer, told through the callback its opening gave (as the
// program opens it), reads the outcomes of the file again and draws the
// column red at once; the window stays docked with the new figures. Before
// the save ("No") nothing in the view moves.
TEST(FormVisualizzatore, RiverificaSalvataRidisegnaLaVista)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_visver_riverifica";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& x : fs::directory_iterator(fs::path(e.Base).parent_path()))
        if (x.is_regular_file())
            fs::copy_file(x.path(), dir / x.path().filename());
    const std::string base = (dir / fs::path(e.Base).filename()).string();
    {
        // 12 mm corner bars alone in the three sections: the column fails
        // once checked again, its stored outcome still the passed one.
        auto c = LeggiColonnaRisultati(base, 0);
        ASSERT_EQ(c->EsitoVerifica, checkdata::EV_OK);
        auto pf = c->Mat_CA.PreFle(0);
        for (std::size_t s = 0; s < 3; ++s) {
            auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
            a.DiamA1 = 12;
            a.NumFerriContInf = a.NumFerriContSup = a.NumFerriCD = 0;
            std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &a, 96);
        }
        checkdata::ImpostaNomeFileTmp(base);
        c->FileWrite(0);
        checkdata::TColonna::FileChiudi();
        checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Pilastri});
    }
    auto prima = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    auto& d = static_cast<vantor::TDialoghiScriptati&>(vantor::dialoghi());
    TFormVisualizzaRisultatiVerifiche f(e.Modello, base, "");
    f.CB_Sezioni->setChecked(false);
    f.resize(1400, 900);
    f.show();
    QApplication::processEvents();
    const int32_t id = IdElementoVisVer(TVisVerSelElem::SelElem_Pilastri, 1);
    auto colore = [&f, id] {
        const auto& s = f.Panel3D1->ScenaVisVer;
        for (std::size_t i = 0; i < s.Scena.Segmenti.size(); ++i)
            if (s.IdSegmenti[i] == id)
                return QColor::fromRgba(s.Scena.Segmenti[i].colore);
        return QColor();
    };
    auto bgr = [](vantor::TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    ASSERT_TRUE(colore().isValid());
    EXPECT_EQ(colore(), bgr(ColoreEsitoOk));
    const TRipristinaApriRisultati ripristinaApri;
    ApriRisultatiElemento = [&](TVisVerSelElem fam, int32_t n, const std::string&) {
        ::MostraRisultatiElemento(FamigliaVerificaSelezione(fam), n - 1, base, e.Modello, f.PanelDettaglio, [] {
            if (auto* a = TFormVisualizzaRisultatiVerifiche::Aperto())
                a->AggiornaRisultati();
        });
    };
    f.Panel3D1Selezione(id);
    QApplication::processEvents();
    auto* w = ::FinestraRisultati(TFamigliaVerifica::Colonne);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->parentWidget(), f.PanelDettaglio);
    ASSERT_TRUE(w->Bt_Verifica->isVisibleTo(w));
    f.FlagModificheInterattive = false;
    d.risposte = {vantor::TRisposta::No};
    w->Bt_Verifica->click();
    QApplication::processEvents();
    EXPECT_EQ(colore(), bgr(ColoreEsitoOk));
    EXPECT_FALSE(f.FlagModificheInterattive);
    d.risposte = {vantor::TRisposta::Si};
    w->Bt_Verifica->click();
    QApplication::processEvents();
    EXPECT_EQ(colore(), bgr(ColoreEsitoKo));
    EXPECT_TRUE(f.FlagModificheInterattive);
    EXPECT_EQ(w->parentWidget(), f.PanelDettaglio);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Pilastro CA - pilastro 1");
    const int s = w->Righe().Percorso("Slv/Flessione Composta Deviata/Piede/S");
    ASSERT_GE(s, 0);
    EXPECT_EQ(w->Righe().Righe[static_cast<std::size_t>(s)].Esito, 1);
    ASSERT_EQ(d.mostrati.size(), 2u);
    EXPECT_EQ(d.mostrati[1].tipo, vantor::TTipoMessaggio::Domanda);
    EXPECT_TRUE(f.grab().save(QString::fromStdString((dir / "riverifica_salvata.png").string())));
    ApriRisultatiElemento = nullptr;
    f.done(QDialog::Accepted);
    vantor::InstallaDialoghi(std::move(prima));
    checkdata::ImpostaNomeFileTmp(e.Base);
}

namespace {

// Pixels of a picture near one colour (each channel within 40).
int PixelDelColoreVisVer(const QImage& img, QColor c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor q = img.pixelColor(x, y);
            n += std::abs(q.red() - c.red()) <= 40 && std::abs(q.green() - c.green()) <= 40 &&
                 std::abs(q.blue() - c.blue()) <= 40;
        }
    return n;
}

QImage ImmagineVisVer(const TPanel3D& p, int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    QPainter g(&img);
    p.Disegna(g, w, h);
    return img;
}

} // namespace

// The viewer's panel draws the 3D panel's global axes (X red, Y green, Z
// blue) on its own projection, pixel for pixel as the panel draws them on
// the same scene, and leaves them out with SetShowAssi(false) as the panel
// does; the model's lines stay where they were.
TEST(FormVisualizzatore, AssiDelPannello3D)
{
    corlin::TScenaPlot sc;
    sc.Segmenti.push_back({{300, 200, 150}, {600, 400, 300}, 0xFF000000u, 2.0f});
    sc.Minimo = {0, 0, 0};
    sc.Massimo = {600, 400, 300};
    TPannelloVisVer v;
    v.ScenaVisVer.Scena = sc;
    v.ScenaVisVer.IdSegmenti = {1};
    v.ImpostaScena(sc);
    TPanel3D p;
    p.ImpostaScena(sc);
    const QImage conV = ImmagineVisVer(v, 400, 300), conP = ImmagineVisVer(p, 400, 300);
    for (const QColor c : {QColor(Qt::red), QColor(Qt::darkGreen), QColor(Qt::blue)}) {
        EXPECT_GT(PixelDelColoreVisVer(conV, c), 10) << c.name().toStdString();
        EXPECT_EQ(PixelDelColoreVisVer(conV, c), PixelDelColoreVisVer(conP, c)) << c.name().toStdString();
    }
    // Pixel for pixel, within a step of smoothing.
    int diversi = 0;
    for (int y = 0; y < conV.height(); ++y)
        for (int x = 0; x < conV.width(); ++x) {
            const QColor a = conV.pixelColor(x, y), b = conP.pixelColor(x, y);
            diversi += std::abs(a.red() - b.red()) > 2 || std::abs(a.green() - b.green()) > 2 ||
                       std::abs(a.blue() - b.blue()) > 2;
        }
    EXPECT_EQ(diversi, 0);
    v.SetShowAssi(false);
    p.SetShowAssi(false);
    const QImage senzaV = ImmagineVisVer(v, 400, 300), senzaP = ImmagineVisVer(p, 400, 300);
    for (const QColor c : {QColor(Qt::red), QColor(Qt::darkGreen), QColor(Qt::blue)}) {
        EXPECT_EQ(PixelDelColoreVisVer(senzaV, c), 0) << c.name().toStdString();
        EXPECT_EQ(PixelDelColoreVisVer(senzaP, c), 0) << c.name().toStdString();
    }
    EXPECT_EQ(PixelDelColoreVisVer(senzaV, Qt::black), PixelDelColoreVisVer(conV, Qt::black));
}

// The label of the element under the mouse: a grey box at the mouse,
// 12 pixels right and down, with the element's lines in white, as the 3D
// editor's; the panel's heads-up items, so that it is on the screen only
// and a picture saved while the mouse rests on an element holds the model
// and its legend alone.
TEST(FormVisualizzatore, EtichettaSottoIlMouseDelPannello3D)
{
    auto& e = EsempioFormVisVer();
    ASSERT_TRUE(e.Riuscito);
    TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    f.CB_Sezioni->setChecked(false);
    f.resize(1200, 800);
    f.show();
    QApplication::processEvents();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_visver_etichetta";
    fs::create_directories(dir);
    ASSERT_TRUE(f.SalvaImmagine((dir / "senza_mouse.bmp").string(), 800, 600));
    int32_t id = 0;
    const QPoint p = PuntoCampataVisVer(f, id);
    ASSERT_GT(id, 0);
    QTest::mouseMove(f.Panel3D1, QPoint(1, 1));
    QTest::mouseMove(f.Panel3D1, p);
    ASSERT_EQ(f.Panel3D1->IdSottoMouse, id);
    const QImage schermo = f.Panel3D1->grab().toImage();
    schermo.save(QString::fromStdString((dir / "schermo.png").string()));
    const auto& box = f.Panel3D1->HudPoligoni();
    const auto& testi = f.Panel3D1->HudTesti();
    ASSERT_EQ(box.size(), 1u);
    ASSERT_GE(testi.size(), 1u);
    EXPECT_EQ(box[0].Punti.boundingRect(),
              QRectF(p.x() + 12, p.y() + 12, 150, 16 * static_cast<double>(testi.size())));
    EXPECT_EQ(box[0].Riempimento, QColor(128, 128, 128, 200));
    for (std::size_t k = 0; k < testi.size(); ++k) {
        EXPECT_EQ(testi[k].Colore, QColor(Qt::white));
        EXPECT_EQ(testi[k].Punto, QPointF(p.x() + 15, p.y() + 25 + 16 * static_cast<double>(k)));
    }
    EXPECT_EQ(testi[0].Testo.toStdString(), TestiElementoVisVer(id, f.VerificaScelta(), f.DatiVer()).front());
    // The label's grey box is on the screen, under the mouse.
    EXPECT_EQ(schermo.pixelColor(p.x() + 140, p.y() + 14).red(), schermo.pixelColor(p.x() + 140, p.y() + 14).blue());
    EXPECT_LT(schermo.pixelColor(p.x() + 140, p.y() + 14).red(), 200);
    const QString stato = f.StaticText1->text();
    ASSERT_TRUE(f.SalvaImmagine((dir / "con_mouse.bmp").string(), 800, 600));
    EXPECT_EQ(QImage(QString::fromStdString((dir / "con_mouse.bmp").string())),
              QImage(QString::fromStdString((dir / "senza_mouse.bmp").string())));
    // Saving leaves the status text of the element under the mouse.
    EXPECT_EQ(f.StaticText1->text(), stato);
    EXPECT_FALSE(stato.isEmpty());
}
