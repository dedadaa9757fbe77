// The windows of the global checks on the calculated examples: the centres
// viewer's 3D view holds the chosen floor's centres and ellipse above the
// structure; the diagram printing lays out one colour map per wall and per
// raft under each condition chosen, after the frames.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QTabWidget>

#include <cstdlib>
#include <filesystem>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/UStampaSchemiTelai.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormBaricentri.h"
#include "checks/ui/UFormStampa.h"
#include "platform/corlin/ui/Plot3d.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

bool HaTestoGlob(const corlin::TScenaPlot& s, const std::string& t)
{
    for (const auto& x : s.Testi)
        if (x.testo == t)
            return true;
    return false;
}

// With MOVRA_SCREENSHOT_DIR set, the window stays on screen for a look
// (MOVRA_SCREENSHOT_SECS seconds, 0 without it) and is saved there.
void MostraPerFotoGlob(QWidget& w, const char* nome)
{
    const char* d = std::getenv("MOVRA_SCREENSHOT_DIR");
    if (!d)
        return;
    w.resize(1200, 720);
    w.show();
    const char* s = std::getenv("MOVRA_SCREENSHOT_SECS");
    QElapsedTimer t;
    t.start();
    const int ms = s ? std::atoi(s) * 1000 : 0;
    do
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    while (t.elapsed() < ms);
    w.grab().save(QString::fromStdString((fs::path(d) / nome).string()));
}

} // namespace

TEST(GlobaliFinestre, BaricentriVista3D)
{
    auto e = esempio_test::EsempioCondiviso("globali_finestre_baricentri");
    ASSERT_TRUE(e->Riuscito);
    TFormVisualizzaBaricentri f;
    f.Prepara(e->Modello, e->Calcolo);
    ASSERT_GE(f.Baricentri().NumPianiUsati(), 2);
    ASSERT_EQ(f.PG_Viste->count(), 2);
    EXPECT_EQ(f.PG_Viste->tabText(1), QStringLiteral("Vista 3D"));
    f.CBPiani->setCurrentIndex(2);
    f.CBPianiChange();
    EXPECT_TRUE(HaTestoGlob(f.Panel3D1->Scena(), "M(P2)"));
    EXPECT_TRUE(HaTestoGlob(f.Panel3D1->Scena(), "R(P2)"));
    EXPECT_FALSE(HaTestoGlob(f.Panel3D1->Scena(), "M(P1)"));
    f.CBVisTuttiIBaricentri->setChecked(true);
    EXPECT_TRUE(HaTestoGlob(f.Panel3D1->Scena(), "M(P1)"));
    f.PG_Viste->setCurrentIndex(1);
    f.Panel3D1->Camera.ImpostaVista("3D");
    // "Salva immagine" saves the view on show: here the 3D one, with the
    // green of the ellipse in it.
    const fs::path png = fs::path(MOVRA_TEST_TMP) / "globali_finestre_baricentri" / "vista3d.png";
    ASSERT_TRUE(f.SalvaImmagine(png));
    const QImage img(QString::fromStdString(png.string()));
    ASSERT_FALSE(img.isNull());
    int verdi = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            verdi += c.green() > 200 && c.red() < 160 && c.blue() < 160;
        }
    EXPECT_GT(verdi, 100);
    MostraPerFotoGlob(f, "baricentri_3d.png");
}

TEST(GlobaliFinestre, StampaDiagrammiPareteEPlatea)
{
    auto e = esempio_test::EsempioCondiviso("globali_finestre_stampa", true);
    ASSERT_TRUE(e->Riuscito);
    const corlin::TSefInput* sef = e->Calcolo.GetPSefInput();
    ASSERT_TRUE(sef);
    const auto pareti = GruppiPiastreStampa(*sef, true);
    const auto platee = GruppiPiastreStampa(*sef, false);
    ASSERT_FALSE(pareti.empty());
    ASSERT_FALSE(platee.empty());
    TFormStampaSchemiDiagrammi f(nullptr, e->Modello, e->Calcolo, {});
    // One component each, as before the components were chosen one by one.
    for (std::size_t c = 0; c < f.Componenti.size(); ++c)
        f.Componenti[c]->setChecked(c == 2);
    for (std::size_t c = 0; c < f.ComponentiPiastre.size(); ++c)
        f.ComponentiPiastre[c]->setChecked(c == 3);
    // Load case first, frame by frame: the solver's walls and rafts.
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerTelaio->setChecked(true);
    for (QCheckBox* c : f.CheckTelai)
        c->setChecked(false);
    const auto disegni = [&] {
        f.Genera();
        std::size_t n = 0;
        for (const auto& foglio : f.Impaginazione().Fogli)
            n += foglio.size();
        return n;
    };
    // One condition: a map per wall, then with the rafts a map per raft.
    f.Elemento_Platea->setChecked(false);
    EXPECT_EQ(disegni(), pareti.size());
    f.Elemento_Platea->setChecked(true);
    EXPECT_EQ(disegni(), pareti.size() + platee.size());
    // Two conditions: twice as many.
    ASSERT_GE(f.CheckCondizioni.size(), 2u);
    f.CheckCondizioni[1]->setChecked(true);
    EXPECT_EQ(disegni(), 2 * (pareti.size() + platee.size()));
    f.Elemento_Parete->setChecked(false);
    f.Elemento_Platea->setChecked(false);
    EXPECT_EQ(disegni(), 0u);
    f.Elemento_Parete->setChecked(true);
    f.Elemento_Platea->setChecked(true);
    f.CheckCondizioni[1]->setChecked(false);
    f.Parete_DisegnaLegenda->setChecked(true);
    ASSERT_GE(f.Genera(), 1);
    // The maps are coloured: more than white and the black of the texts.
    const QImage img = f.ImmagineFoglio(1, 60);
    int colorati = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) {
            const QColor c = img.pixelColor(x, y);
            if (c.saturation() > 100)
                ++colorati;
        }
    EXPECT_GT(colorati, 200);
    // The legend is the user's: "Predefiniti" leaves it.
    f.Predefiniti();
    EXPECT_TRUE(f.Parete_DisegnaLegenda->isChecked());
    // Element order without check records: nothing, and the reason shown.
    checkdata::ImpostaNomeFileTmp(e->Base);
    f.Genera();
    EXPECT_EQ(f.NumFogli(), 0);
    EXPECT_NE(f.TestoFoglio->text().indexOf(QStringLiteral("nessun elemento nei file delle verifiche")), -1);
    f.OrdinaPerCondizione->setChecked(true);
    f.OrdinaCondizionePerTelaio->setChecked(true);
    f.Genera();
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR"))
        f.ImmagineFoglio(1, 100).save(QString::fromStdString((fs::path(d) / "stampa_pareti_foglio1.png").string()));
    MostraPerFotoGlob(f, "stampa_diagrammi_pareti.png");
}
