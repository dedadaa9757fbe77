// The soil-pressure pictures of the storeys with foundations, saved for the
// geotechnical report: the building with walls and raft calculated through
// the calculation engine, one bitmap per limit state that the report's
// bitmap reader takes, coloured where the raft presses on the soil.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <iterator>

#include "../CalcoloPareti.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

using namespace calcrun;
namespace fs = std::filesystem;

TEST(ImmaginiTerreno, NomiDelleImmaginiDiUnPiano)
{
    const auto r = ImmaginiTensioniTerrenoPiano("/tmp/x/", 0);
    ASSERT_EQ(r.size(), 8u);
    const char* attesi[8] = {"/tmp/x/invSLV_piano0.bmp",  "/tmp/x/invSLD_piano0.bmp",  "/tmp/x/invSLER_piano0.bmp",
                             "/tmp/x/invSLEF_piano0.bmp", "/tmp/x/invSLEP_piano0.bmp", "",
                             "/tmp/x/invSLC_piano0.bmp",  "/tmp/x/invSLO_piano0.bmp"};
    const int tipi[8] = {0, 1, 2, 3, 4, 7, 8, 9};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(r[i].first, attesi[i]);
        EXPECT_EQ(r[i].second.Verifica, tipi[i]);
        EXPECT_EQ(r[i].second.Piano, 0);
        EXPECT_EQ(r[i].second.Sorgente, corlin::TSorgentePlot::Inviluppo);
        EXPECT_EQ(r[i].second.Risultato, corlin::TRisultatoPlot::TensioniTerreno);
    }
    EXPECT_EQ(ImmaginiTensioniTerrenoPiano("", 12)[0].first, "invSLV_piano12.bmp");
}

TEST(ImmaginiTerreno, PianiConFondazioniEBitmapPerLaRelazione)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_immagini_terreno";
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    ASSERT_TRUE(prova::CalcolaEdificioPareti("calcrun_immagini_terreno", m, lin));
    // The raft lies at the foundation storey only.
    EXPECT_EQ(PianiConFondazioni(*lin.GetPSefInput()), std::vector<int>{0});

    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &lin);
    const std::string cartella = (dir / "").string();
    const auto immagini = ImmaginiTensioniTerrenoPiano(cartella, 0);
    ASSERT_TRUE(SalvaImmaginiPlot3D(lin, &inv, immagini, "3D", false));
    int salvate = 0;
    for (const auto& [file, o] : immagini) {
        if (file.empty())
            continue;
        ASSERT_TRUE(fs::exists(file)) << file;
        ++salvate;
        // What the report's bitmap reader takes: "BM", 24 or 32 bits,
        // uncompressed (or bit fields at 32 bits).
        std::ifstream f(file, std::ios::binary);
        const std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_GT(b.size(), 54u);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        uint16_t bpp = 0;
        uint32_t compressione = 0;
        std::memcpy(&bpp, b.data() + 28, 2);
        std::memcpy(&compressione, b.data() + 30, 4);
        EXPECT_TRUE(bpp == 24 || bpp == 32) << bpp;
        EXPECT_TRUE(compressione == 0 || (compressione == 3 && bpp == 32)) << compressione;
    }
    EXPECT_EQ(salvate, 7);
    // The ultimate-state picture shows the raft in colour: many saturated
    // pixels, not only the grey model on white.
    QImage img(QString::fromStdString(immagini[0].first));
    ASSERT_FALSE(img.isNull());
    int colorati = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            colorati += QColor(img.pixel(x, y)).hsvSaturation() > 120 ? 1 : 0;
    EXPECT_GT(colorati, 2000);
    // A copy for a developer's look.
    img.save(QString::fromStdString((dir / "invSLV_piano0.png").string()));
}

TEST(ImmaginiTerreno, PareteDelNucleoColorataSottoLeLineeDellaMesh)
{
    // The plate contours of the walls example drawn small, as in the plot
    // window: the near walls of the stair core show their colours, not the
    // mesh lines of the walls behind them.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_plot_nucleo";
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    ASSERT_TRUE(prova::CalcolaEdificioPareti("calcrun_plot_nucleo", m, lin));
    const auto& in = *lin.GetPSefInput();
    corlin::TOpzioniPlot o;
    o.Risultato = corlin::TRisultatoPlot::PiastraMx;
    TPanel3D p;
    p.Camera.ImpostaVista("3D");
    p.ImpostaScena(corlin::CreaScenaPlot(in, lin, nullptr, o));
    const int w = 520, h = 400;
    QImage img(w, h, QImage::Format_RGB32);
    {
        QPainter q(&img);
        p.Disegna(q, w, h);
    }
    img.save(QString::fromStdString((dir / "nucleo.png").string()));
    // The core's two walls that face the 3D view: its walls in the planes
    // y = 100 and x = 850 of the first storey.
    int campioni = 0, colorati = 0;
    for (int g = 1; g <= in.NumPiastre; ++g) {
        const auto& pg = in.Piastre[static_cast<std::size_t>(g)];
        for (std::size_t e = 1; e < pg.Elementi.size(); ++e) {
            const auto& el = pg.Elementi[e];
            corlin::TPunto3 cc{0, 0, 0};
            for (int v = 0; v < el.NumVertici(); ++v) {
                const auto& n = in.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(v)])];
                cc[0] += n.X / el.NumVertici();
                cc[1] += n.Y / el.NumVertici();
                cc[2] += n.Z / el.NumVertici();
            }
            const bool fronte = (std::abs(cc[1] - 100) < 1 && cc[0] > 600 && cc[0] < 850) ||
                                (std::abs(cc[0] - 850) < 1 && cc[1] > 100 && cc[1] < 350);
            if (!fronte || cc[2] > 290)
                continue;
            const auto s = p.Camera.Proietta(cc, p.Scena().Minimo, p.Scena().Massimo, w, h);
            ++campioni;
            colorati += QColor(img.pixel(static_cast<int>(s[0]), static_cast<int>(s[1]))).hsvSaturation() > 100 ? 1 : 0;
        }
    }
    ASSERT_GT(campioni, 20);
    EXPECT_GT(colorati, campioni * 9 / 10) << colorati << " su " << campioni;
}
