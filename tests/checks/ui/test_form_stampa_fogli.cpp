// The page composition of the printing windows as a window: the sheets
// printed to PDF stay inside the printer's printable rectangle and the
// margins (hand layout in riferimenti/stampa_pagine.py), the preview drawn
// while generating, "Interrompi" during generation and printing, the busy
// state, and a drawing larger than the sheet named instead of silently
// dropped.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormStampa.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

// A printing window with a sequence of plain drawings: each fills its
// rectangle with grey inside a black frame on its edge and tries to draw a
// line 60 mm past its right and bottom sides (the composition must keep
// it inside the drawing's place). `Chiamate` counts the drawings drawn.
class TFinestraFogliProva : public TFormStampaFogli {
public:
    explicit TFinestraFogliProva(std::vector<std::pair<double, double>> dimensioni, fs::path impostazioni = {})
        : TFormStampaFogli(nullptr, QStringLiteral("Prova fogli"), std::move(impostazioni), false),
          Chiamate(dimensioni.size(), 0), dimensioni_(std::move(dimensioni))
    {
        PannelloPronto();
        Predefiniti(); // as on opening
    }
    std::vector<int> Chiamate;
    QColor Riempimento = QColor(150, 150, 150);
    // Called with the drawing's index while it is drawn.
    std::function<void(std::size_t)> AlDisegno;

protected:
    std::vector<TDisegnoStampa> Disegni() override
    {
        std::vector<TDisegnoStampa> r;
        for (std::size_t i = 0; i < dimensioni_.size(); ++i)
            r.push_back({dimensioni_[i].first, dimensioni_[i].second, [this, i](QPainter& p, const QRectF& a, double pxMm) {
                             ++Chiamate[i];
                             if (AlDisegno)
                                 AlDisegno(i);
                             p.fillRect(a, Riempimento);
                             p.setPen(QPen(Qt::black, 1.0 * pxMm));
                             p.drawRect(a.adjusted(0.5 * pxMm, 0.5 * pxMm, -0.5 * pxMm, -0.5 * pxMm));
                             p.drawLine(a.center(), a.bottomRight() + QPointF(60 * pxMm, 60 * pxMm));
                         }});
        return r;
    }
    void PredefinitiFinestra() override {}

private:
    std::vector<std::pair<double, double>> dimensioni_;
};

std::string EseguiFogli(const std::string& comando)
{
    const fs::path out = fs::path(MOVRA_TEST_TMP) / "stampa_fogli_uscita.txt";
    if (std::system((comando + " > \"" + out.string() + "\" 2>/dev/null").c_str()) != 0)
        return {};
    std::ifstream f(out);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int PagineFogliPdf(const fs::path& pdf)
{
    const std::string info = EseguiFogli("pdfinfo \"" + pdf.string() + "\"");
    const auto p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::atoi(info.c_str() + p + 6);
}

// Page `pagina` of the PDF rendered at `dpi` (a null image when poppler fails).
QImage PaginaFogliPdf(const fs::path& pdf, int pagina, int dpi)
{
    const fs::path base = pdf.parent_path() / (pdf.stem().string() + "_p" + std::to_string(pagina));
    EseguiFogli("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile -f " + std::to_string(pagina) + " -l " +
                std::to_string(pagina) + " \"" + pdf.string() + "\" \"" + base.string() + "\"");
    return QImage(QString::fromStdString(base.string() + ".png"));
}

// Bits per pixel written in a BMP file's header (0 when unreadable).
int BitBmp(const fs::path& nome)
{
    std::ifstream f(nome, std::ios::binary);
    unsigned char h[30] = {};
    if (!f.read(reinterpret_cast<char*>(h), sizeof h) || h[0] != 'B' || h[1] != 'M')
        return 0;
    return h[28] | (h[29] << 8);
}

bool PopplerFogli()
{
    return std::system("pdfinfo -v > /dev/null 2>&1") == 0 && std::system("pdftoppm -v > /dev/null 2>&1") == 0;
}

// Pixels with ink of `img` outside the rectangle `dentro` (mm from the
// page's top left corner, rendered at `dpi`), a pixel's tolerance kept.
int InchiostroFuori(const QImage& img, const QRectF& dentro, int dpi)
{
    const double k = dpi / 25.4;
    const QRectF r(dentro.left() * k - 1, dentro.top() * k - 1, dentro.width() * k + 2, dentro.height() * k + 2);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).lightness() < 240 && !r.contains(x + 0.5, y + 0.5))
                ++n;
    return n;
}

} // namespace

// Six drawings of 100 x 80 mm on A4 upright, the printer's own margins
// 12, 8, 15, 10 mm (left, right, top, bottom) and the window's margins of
// 5 mm, gap 4: 180 x 262 mm usable, one drawing a row, three rows, two
// sheets; drawing k of a sheet at 17 mm from the page's left and
// 20 + 84 k mm from its top. Nothing is printed outside the printable
// rectangle, nor outside the drawings' places.
TEST(FormStampaFogli, PdfDentroIlRettangoloStampabile)
{
    if (!PopplerFogli()) {
        GTEST_SKIP() << "pdfinfo/pdftoppm non disponibili";
    }
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_stampa_fogli";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TFinestraFogliProva f(std::vector<std::pair<double, double>>(6, {100, 80}));
    f.Stampante()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(12, 15, 8, 10), QPageLayout::Millimeter));
    for (QSpinBox* m : {f.MargL, f.MargR, f.MargT, f.MargB})
        m->setValue(5);
    EXPECT_EQ(f.SpazioFraDisegni->value(), 4);
    ASSERT_EQ(f.Genera(), 2);
    EXPECT_TRUE(f.AvvisoImpaginazione().isEmpty());
    for (int s = 0; s < 2; ++s) {
        const auto& foglio = f.Impaginazione().Fogli[static_cast<std::size_t>(s)];
        ASSERT_EQ(foglio.size(), 3u) << s;
        for (int k = 0; k < 3; ++k) {
            // Tenths of a millimetre from the printable rectangle's corner.
            EXPECT_EQ(foglio[static_cast<std::size_t>(k)].second, (TRettangoloPagina{50, 50 + 840 * k, 1000, 800}))
                << s << " " << k;
        }
    }
    const fs::path pdf = dir / "fogli.pdf";
    ASSERT_TRUE(f.StampaPdf(pdf));
    EXPECT_EQ(PagineFogliPdf(pdf), 2);
    const int dpi = 50;
    for (int pagina = 1; pagina <= 2; ++pagina) {
        const QImage img = PaginaFogliPdf(pdf, pagina, dpi);
        ASSERT_FALSE(img.isNull()) << pagina;
        // The whole A4 page.
        EXPECT_NEAR(img.width(), 210 * dpi / 25.4, 1.5);
        EXPECT_NEAR(img.height(), 297 * dpi / 25.4, 1.5);
        // Nothing outside the printable rectangle, nor outside its margins.
        EXPECT_EQ(InchiostroFuori(img, QRectF(12, 15, 190, 272), dpi), 0) << pagina;
        EXPECT_EQ(InchiostroFuori(img, QRectF(17, 20, 100, 248), dpi), 0) << pagina;
        // Each place holds its drawing: grey in the middle, the frame dark.
        for (int k = 0; k < 3; ++k) {
            const double k0 = dpi / 25.4;
            const QColor centro = img.pixelColor(static_cast<int>(67 * k0), static_cast<int>((60 + 84 * k - 10) * k0));
            EXPECT_LT(centro.lightness(), 200) << pagina << " " << k;
            const QColor bordo = img.pixelColor(static_cast<int>(17.5 * k0), static_cast<int>((60 + 84 * k) * k0));
            EXPECT_LT(bordo.lightness(), 80) << pagina << " " << k;
        }
        // The gap between the drawings stays white.
        EXPECT_GT(img.pixelColor(static_cast<int>(67 * dpi / 25.4), static_cast<int>(102 * dpi / 25.4)).lightness(), 240);
    }
}

// "Anteprima" clear: generation only lays the sheets out (the first is
// drawn to be shown, each other one when its tab is chosen). Ticked:
// every sheet drawn once while generating, the window busy meanwhile, and
// browsing draws nothing again. "Interrompi" keeps the sheets drawn so far.
TEST(FormStampaFogli, AnteprimaEInterrompi)
{
    // 150 x 200 mm on A4 without margins: one drawing per sheet.
    TFinestraFogliProva f(std::vector<std::pair<double, double>>(6, {150, 200}));
    f.Stampante()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    EXPECT_FALSE(f.BtInterrompi->isEnabled());
    EXPECT_FALSE(f.CBAnteprima->isChecked());
    EXPECT_EQ(f.FaseDisegno, TFormStampaFogli::FD_None);

    ASSERT_EQ(f.Genera(), 6);
    EXPECT_EQ(f.Chiamate, (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(f.FaseDisegno, TFormStampaFogli::FD_Anteprima); // a sheet shown
    f.Schede->setCurrentIndex(3);
    EXPECT_EQ(f.Chiamate, (std::vector<int>{1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(f.TestoFoglio->text(), QStringLiteral("4/6"));

    f.CBAnteprima->setChecked(true);
    std::fill(f.Chiamate.begin(), f.Chiamate.end(), 0);
    bool occupata = true;
    f.AlDisegno = [&](std::size_t) {
        occupata = occupata && !f.BtGenera->isEnabled() && !f.BtStampa->isEnabled() && f.BtInterrompi->isEnabled();
    };
    ASSERT_EQ(f.Genera(), 6);
    EXPECT_TRUE(occupata);
    EXPECT_EQ(f.Chiamate, std::vector<int>(6, 1));
    f.Schede->setCurrentIndex(4);
    f.Schede->setCurrentIndex(0);
    EXPECT_EQ(f.Chiamate, std::vector<int>(6, 1)); // drawn while generating, not again
    EXPECT_TRUE(f.BtGenera->isEnabled());
    EXPECT_FALSE(f.BtInterrompi->isEnabled());
    EXPECT_TRUE(f.AvvisoImpaginazione().isEmpty());

    // "Interrompi" pressed while the third sheet is drawn: three sheets.
    f.AlDisegno = [&](std::size_t i) {
        if (i == 2)
            f.BtInterrompi->click();
    };
    ASSERT_EQ(f.Genera(), 3);
    EXPECT_EQ(f.Schede->count(), 3);
    EXPECT_FALSE(f.Interrompi);
    EXPECT_EQ(f.AvvisoImpaginazione(),
              QStringLiteral("generazione interrotta dopo il foglio 3: i disegni seguenti non sono impaginati"));
    EXPECT_TRUE(f.TestoFoglio->text().startsWith(QStringLiteral("1/3 - generazione interrotta")));
    EXPECT_TRUE(f.BtGenera->isEnabled());
    EXPECT_TRUE(f.BtSuccessivo->isEnabled());

    // Printing: "Interrompi" during the second sheet ends the job after it.
    f.CBAnteprima->setChecked(false);
    f.AlDisegno = {};
    ASSERT_EQ(f.Genera(), 6);
    if (PopplerFogli()) {
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_stampa_fogli_interrompi";
        fs::remove_all(dir);
        fs::create_directories(dir);
        f.AlDisegno = [&](std::size_t i) {
            if (i == 1)
                f.BtInterrompi->click();
        };
        ASSERT_TRUE(f.StampaPdf(dir / "interrotta.pdf"));
        EXPECT_EQ(PagineFogliPdf(dir / "interrotta.pdf"), 2);
        EXPECT_EQ(f.FaseDisegno, TFormStampaFogli::FD_Stampa);
        EXPECT_FALSE(f.BtInterrompi->isEnabled());
        EXPECT_TRUE(f.BtStampa->isEnabled());
    }
}

// A drawing larger than an empty sheet stops the layout there, the order
// kept; the window says which drawing and why, beside the sheet number.
TEST(FormStampaFogli, DisegnoPiuGrandeDelFoglioNominato)
{
    TFinestraFogliProva f({{100, 80}, {100, 80}, {250, 80}, {100, 80}});
    f.Stampante()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    for (QSpinBox* m : {f.MargL, f.MargR})
        m->setValue(10);
    ASSERT_EQ(f.Genera(), 1);
    EXPECT_FALSE(f.Impaginazione().Completo);
    ASSERT_EQ(f.Impaginazione().Fogli[0].size(), 2u);
    const QString atteso = QStringLiteral("il disegno 3 di 4 (250 x 80 mm) non entra nel foglio (190 x 297 mm utili): "
                                          "i disegni dal 3 in poi non sono impaginati");
    EXPECT_EQ(f.AvvisoImpaginazione(), atteso);
    EXPECT_EQ(f.TestoFoglio->text(), QStringLiteral("1/1 - ") + atteso);
    // An option changed: no sheets and nothing to say until the next "Genera".
    f.MargL->setValue(0);
    EXPECT_TRUE(f.AvvisoImpaginazione().isEmpty());
    EXPECT_TRUE(f.TestoFoglio->text().isEmpty());
}

// "Formato pixel": black and white by default, the sheets printed in grey
// tones and saved as pictures of one bit; 24 bits keep the colours; the
// choice is kept in the settings under its name.
TEST(FormStampaFogli, FormatoPixel)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_stampa_fogli_formato";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TFinestraFogliProva f({{100, 80}, {100, 80}}, dir / "Impostazioni.dat");
    f.Riempimento = QColor(230, 20, 20);
    f.Stampante()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    ASSERT_EQ(f.FormatoPixel->count(), 8);
    EXPECT_EQ(f.FormatoPixel->currentText(), QStringLiteral("Bianco e nero"));
    EXPECT_EQ(f.FormatoPixel->itemText(6), QStringLiteral("16,8 milioni di colri (24 bit)"));
    ASSERT_EQ(f.Genera(), 1);
    ASSERT_TRUE(f.SalvaImmagini(dir));
    EXPECT_EQ(BitBmp(dir / "Pagina 1.bmp"), 1);
    const bool poppler = PopplerFogli();
    // The middle of the first drawing, 50 mm from the left and 40 from the top.
    const auto centro = [&](const fs::path& pdf) {
        const QImage img = PaginaFogliPdf(pdf, 1, 50);
        return img.isNull() ? QColor() : img.pixelColor(static_cast<int>(50 * 50 / 25.4), static_cast<int>(30 * 50 / 25.4));
    };
    if (poppler) {
        ASSERT_TRUE(f.StampaPdf(dir / "grigi.pdf"));
        const QColor c = centro(dir / "grigi.pdf");
        ASSERT_TRUE(c.isValid());
        EXPECT_LT(c.lightness(), 200);
        EXPECT_LE(std::abs(c.red() - c.green()), 8) << c.name().toStdString();
        EXPECT_LE(std::abs(c.red() - c.blue()), 8) << c.name().toStdString();
    }
    f.FormatoPixel->setCurrentIndex(6);
    EXPECT_EQ(f.Schede->count(), 0); // an option changed: the sheets are gone
    ASSERT_EQ(f.Genera(), 1);
    ASSERT_TRUE(f.SalvaImmagini(dir));
    EXPECT_EQ(BitBmp(dir / "Pagina 1.bmp"), 24);
    if (poppler) {
        ASSERT_TRUE(f.StampaPdf(dir / "colori.pdf"));
        const QColor c = centro(dir / "colori.pdf");
        EXPECT_GT(c.red(), 200) << c.name().toStdString();
        EXPECT_LT(c.green(), 60) << c.name().toStdString();
    }
    // Sixteen colours: an indexed picture of at most 16 entries.
    const QImage sedici = ImmagineFormatoPixel(f.ImmagineFoglio(1, 30), 2);
    EXPECT_EQ(sedici.format(), QImage::Format_Indexed8);
    EXPECT_LE(sedici.colorCount(), 16);
    EXPECT_EQ(ImmagineFormatoPixel(f.ImmagineFoglio(1, 30), 4).format(), QImage::Format_RGB555);

    f.ScriviImpostazioni();
    TFinestraFogliProva g({{100, 80}}, dir / "Impostazioni.dat");
    g.LeggiImpostazioni();
    EXPECT_EQ(g.FormatoPixel->currentIndex(), 6);
    g.Predefiniti();
    EXPECT_EQ(g.FormatoPixel->currentIndex(), 1);
}

namespace {

class TTelaiProva : public TFormStampaSchemiTelai {
public:
    using TFormStampaSchemiTelai::Disegni;
    using TFormStampaSchemiTelai::TFormStampaSchemiTelai;
};
class TDiagrammiProva : public TFormStampaSchemiDiagrammi {
public:
    using TFormStampaSchemiDiagrammi::Disegni;
    using TFormStampaSchemiDiagrammi::TFormStampaSchemiDiagrammi;
};

// Ink a drawing puts outside its own place when nothing clips it: drawn at
// 100 dpi in the middle of a picture 20 mm larger on every side.
int InchiostroFuoriDalPosto(const TDisegnoStampa& d)
{
    const double k = 100 / 25.4, bordo = 20;
    QImage img(static_cast<int>((d.LarghezzaMm + 2 * bordo) * k), static_cast<int>((d.AltezzaMm + 2 * bordo) * k),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    const QRectF area(bordo * k, bordo * k, d.LarghezzaMm * k, d.AltezzaMm * k);
    {
        QPainter p(&img);
        d.Disegna(p, area, k);
    }
    const QRectF dentro = area.adjusted(-1, -1, 1, 1);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).lightness() < 240 && !dentro.contains(x + 0.5, y + 0.5))
                ++n;
    return n;
}

} // namespace

// Every drawing of the printing windows keeps its ink inside its own place
// on the sheet, so that the clip of the composition never cuts a label:
// the frame schemes of the example under two actions and its frames',
// members' and walls' diagrams.
TEST(FormStampaFogli, OgniDisegnoNelSuoPosto)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    TTelaiProva t(nullptr, m, {});
    ASSERT_GE(t.CheckAzioni.size(), 2u);
    t.CheckAzioni[1]->setChecked(true);
    t.CaricoRipartito->setCurrentIndex(DCS_GlobaleZ);
    const auto telai = t.Disegni();
    ASSERT_FALSE(telai.empty());
    for (std::size_t i = 0; i < telai.size(); ++i)
        EXPECT_EQ(InchiostroFuoriDalPosto(telai[i]), 0) << "schema " << i;

    for (bool pareti : {false, true}) {
        auto e = esempio_test::EsempioCondiviso(pareti ? "form_stampa_fogli_posto_pareti" : "form_stampa_fogli_posto",
                                                pareti);
        ASSERT_TRUE(e->Riuscito);
        TDiagrammiProva d(nullptr, e->Modello, e->Calcolo, {});
        d.OrdinaPerCondizione->setChecked(true);
        d.OrdinaCondizionePerTelaio->setChecked(true);
        d.DiagrammiAste->setChecked(true);
        const auto v = d.Disegni();
        ASSERT_FALSE(v.empty()) << pareti;
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(InchiostroFuoriDalPosto(v[i]), 0) << (pareti ? "pareti " : "telai ") << i;
    }
}
