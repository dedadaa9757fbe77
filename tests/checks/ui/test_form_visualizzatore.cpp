// The check-results viewer as a user meets it on the checked framed example:
// the families and groups listed, the structure coloured by the outcome of
// its records, a click on a member opening its detailed results through the
// hook (or, without one, a plain dialog with its outcome), and the ticks kept
// from one opening to the next.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UGeneraElementiVerifiche.h"
#include "checks/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;
using namespace checks;

namespace {

esempio_test::TEsempioCalcolato& EsempioFormVisVer()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = esempio_test::CalcolaEsempio("form_visver");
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
    f.resize(1200, 800);
    f.show();
    QApplication::processEvents();
    int32_t id = 0;
    const QPoint p = PuntoCampataVisVer(f, id);
    ASSERT_GT(id, 0);
    // Resting the mouse on it names it, with its outcome in the status text.
    QTest::mouseMove(f.Panel3D1, p);
    EXPECT_EQ(f.Panel3D1->IdSottoMouse, id);
    f.Panel3D1->grab();
    EXPECT_TRUE(f.StaticText1->text() == QStringLiteral("Verifiche OK") ||
                f.StaticText1->text() == QStringLiteral("Verifiche KO"))
        << f.StaticText1->text().toStdString();
    TVisVerSelElem fam{};
    int32_t num = -1;
    std::string cartella;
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
    TFormVisualizzaRisultatiVerifiche::Aperto()->RisultatiModificati();
    EXPECT_TRUE(f.FlagModificheInterattive);
    // The element is highlighted: a halo segment under it.
    const auto& s = f.Panel3D1->ScenaVisVer;
    EXPECT_NE(std::find_if(s.Scena.Segmenti.begin(), s.Scena.Segmenti.end(),
                           [](const corlin::TSegmentoPlot& g) { return g.colore == 0xFFFFD800u; }),
              s.Scena.Segmenti.end());

    // Without a dispatcher: a plain dialog with the element's outcome.
    auto prima = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    auto& d = static_cast<vantor::TDialoghiScriptati&>(vantor::dialoghi());
    f.Panel3D1Selezione(id);
    ASSERT_EQ(d.mostrati.size(), 1u);
    const std::string& t = d.mostrati[0].testo;
    EXPECT_NE(t.find(std::string(NomiFamiglieSing[static_cast<std::size_t>(fa)]) + " " + std::to_string(na)),
              std::string::npos);
    EXPECT_NE(t.find("Esito: Verifiche"), std::string::npos) << t;
    // "Esporta vista" writes the picture where the user says.
    const fs::path img = fs::path(MOVRA_TEST_TMP) / "form_visver_vista.png";
    fs::remove(img);
    d.file.push_back(img);
    f.SpeedButton3->click();
    EXPECT_TRUE(fs::exists(img));
    EXPECT_EQ(d.mostrati.size(), 1u);
    vantor::InstallaDialoghi(std::move(prima));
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
