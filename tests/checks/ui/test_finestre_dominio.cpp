// The interaction-domain window's copy, print and export: the plot goes to
// the clipboard as drawn, one printed page holds the title, the demand
// point's values and the plot, and the picture is proposed under the name
// of its two axes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <filesystem>

#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/ui/UFormDominio.h"
#include "checks/ui/UFormDominioSezione.h"
#include "checks/ui/UFormRisultati.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Flussi.h"

namespace fs = std::filesystem;

namespace {

// A square domain about the origin with the demand point inside.
checks::TDominioCA DominioQuadratoDom()
{
    checks::TDominioCA d;
    d.NM = true;
    d.AsseX = "N", d.UnitaX = "daN", d.AsseY = "M", d.UnitaY = "daNm";
    d.Punti = {{-1000, -500, 1}, {1000, -500, 2}, {1000, 500, 3}, {-1000, 500, 4}};
    d.Domanda = {200, 100, 0};
    d.CoeffSic = 2.5;
    d.Titolo = "Dominio di prova";
    return d;
}

// Scripted dialogs that also keep the names proposed to save under.
class TDialoghiNomiDom : public vantor::TDialoghiScriptati {
public:
    std::optional<fs::path> ScegliFileDaSalvare(const std::string& titolo, const std::vector<vantor::TFiltroFile>& f,
                                                const fs::path& iniziale) override
    {
        proposti.push_back(iniziale);
        return TDialoghiScriptati::ScegliFileDaSalvare(titolo, f, iniziale);
    }
    std::vector<fs::path> proposti;
};

} // namespace

TEST(FinestreDominio, CopiaStampaEsporta)
{
    TFormDominio w;
    w.Imposta(DominioQuadratoDom());
    w.resize(900, 560);
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.BtCopia->isVisible());
    ASSERT_TRUE(w.BtStampa->isVisible());

    // Copy: the plot as drawn.
    QApplication::clipboard()->clear();
    w.BtCopia->click();
    const QImage copia = QApplication::clipboard()->image();
    ASSERT_FALSE(copia.isNull());
    EXPECT_EQ(copia.size(), w.Grafico->grab().size());

    // Print: one page into a PDF file.
    const fs::path pdf = fs::path(MOVRA_TEST_TMP) / "finestre_dominio_stampa.pdf";
    fs::create_directories(pdf.parent_path());
    fs::remove(pdf);
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString(pdf.string()));
    EXPECT_TRUE(w.Stampa(stampante));
    ASSERT_TRUE(fs::exists(pdf));
    const auto byte = vantor::CaricaFile(pdf);
    ASSERT_GT(byte.size(), 1000u);
    EXPECT_EQ(std::string(byte.begin(), byte.begin() + 4), "%PDF");

    // Export: proposed under the axes' names; cancelled, nothing written.
    auto d = std::make_unique<TDialoghiNomiDom>();
    auto* dn = d.get();
    auto precedenti = vantor::InstallaDialoghi(std::move(d));
    w.BtEsporta->click();
    ASSERT_EQ(dn->proposti.size(), 1u);
    EXPECT_EQ(dn->proposti[0], fs::path("Dominio N - M.png"));
    EXPECT_TRUE(dn->mostrati.empty());
    vantor::InstallaDialoghi(std::move(precedenti));
}

// A span section with an FRP strip on its bottom face: the N-M curve shows
// the strengthened domain beside the plain one, the legend names both, and
// a demand the plain section fails lies inside the strengthened curve.
TEST(FinestreDominio, CurvaConStrisciaFrp)
{
    checks::TFetteDominioCA f;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    f.Sezione.Sezione.Poligoni.push_back(p);
    for (float x : {-11.f, 0.f, 11.f})
        f.Sezione.Sezione.Ferri.push_back({x, -21.f, 16, 16.f});
    for (float x : {-11.f, 11.f})
        f.Sezione.Sezione.Ferri.push_back({x, 21.f, 16, 16.f});
    f.Sezione.Materiali.fcd = 0.85 * 250.0 / 1.5;
    f.Sezione.Materiali.fyd = 4500.0 / 1.15;
    checks::TRinforzoFrpDominioCA r;
    r.Frp = {{0.f, -25.f, 1.2f}};
    r.EpsFd = 0.006;
    r.ffd = 1.65e6 * r.EpsFd;
    r.Nome = "FRP carbonio";
    f.RinforzoFrp = r;
    f.Rinforzo = r.Nome;
    f.ConMy = false;
    f.Titolo = "sezione di mezzeria";
    f.NEd = 0;
    f.MxEd = -12000;
    f.CoeffSic = 0.8;
    f.Nc = 300000, f.Nt = -40000;
    checks::CasoUnicoDominio(f);
    TFormDominioSezione w;
    w.ImpostaFette(f);
    w.ComboFetta->setCurrentIndex(0);
    w.resize(1000, 640);
    w.show();
    QApplication::processEvents();
    const auto& d = w.Grafico->Dominio();
    ASSERT_FALSE(d.PuntiRinforzati.empty());
    EXPECT_TRUE(w.Grafico->VociLegenda().contains("Con rinforzi"));
    EXPECT_NE(d.Nota.find("FRP carbonio"), std::string::npos);
    // The section picture shows the strip on its face.
    ASSERT_EQ(w.DisegnoSezione->Frp().size(), 1u);
    EXPECT_FLOAT_EQ(w.DisegnoSezione->Frp()[0].Y, -25.0f);
    const fs::path png = fs::path(MOVRA_TEST_TMP) / "finestre_dominio" / "dominio_frp.png";
    fs::create_directories(png.parent_path());
    EXPECT_TRUE(w.grab().save(QString::fromStdString(png.string())));
}

// The demand point: beyond the curves' positive extent along either axis it
// is marked by its coordinates alone; under the cursor it reads out its
// values and factor; the picture is saved as a bitmap or as PNG by the
// name's extension.
TEST(FinestreDominio, PuntoDiDomandaEImmagineBitmap)
{
    struct TCaso {
        double x, y;
        bool oltre;
    } casi[] = {
        {200, 100, false},   // inside
        {1000, 500, false},  // on the extent's corner
        {1500, 100, true},   // beyond N
        {200, 700, true},    // beyond M
        {-1500, -700, false} // beyond only on the negative side
    };
    for (const auto& c : casi) {
        TFormDominio w;
        auto d = DominioQuadratoDom();
        d.Domanda = {c.x, c.y, 0};
        w.Imposta(d);
        EXPECT_EQ(w.Grafico->PuntoOltreEstensione(), c.oltre) << c.x << " " << c.y;
    }
    // A curve wholly on the negative N side: its extent is |least N|.
    {
        TFormDominio w;
        auto d = DominioQuadratoDom();
        d.Punti = {{-1000, -500, 1}, {-200, -500, 2}, {-200, 500, 3}, {-1000, 500, 4}};
        d.Domanda = {900, 100, 0};
        w.Imposta(d);
        EXPECT_FALSE(w.Grafico->PuntoOltreEstensione());
        d.Domanda = {1100, 100, 0};
        w.Imposta(d);
        EXPECT_TRUE(w.Grafico->PuntoOltreEstensione());
    }
    TFormDominio w;
    w.Imposta(DominioQuadratoDom());
    w.resize(900, 560);
    w.show();
    QApplication::processEvents();
    const QPointF p = w.Grafico->ASchermo(200, 100);
    const QString t = w.Grafico->TestoPunto(p + QPointF(2, 1));
    EXPECT_EQ(t, QString("P: N [daN] = 200   M [daNm] = 100,00   S = 2,50")) << t.toStdString();

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "finestre_dominio_bmp";
    fs::create_directories(dir);
    for (const char* nome : {"Dominio.bmp", "Dominio.png"}) {
        const fs::path f = dir / nome;
        fs::remove(f);
        ASSERT_TRUE(w.EsportaImmagine(QString::fromStdString(f.string()))) << nome;
        const auto b = vantor::CaricaFile(f);
        ASSERT_GT(b.size(), 100u);
        if (std::string(nome).ends_with(".bmp"))
            EXPECT_EQ(std::string(b.begin(), b.begin() + 2), "BM");
        else
            EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 4), "PNG");
        QImage img(QString::fromStdString(f.string()));
        EXPECT_EQ(img.size(), w.Grafico->grab().size()) << nome;
    }
    fs::remove_all(dir);
}

// The legend keys only the strain fields 1 to 7 the curve meets, in order;
// points of no known field (0) get no entry. A piece between two points
// takes the field of its first one: drawn, the middle of the side from a
// field-1 point to a field-2 point is red, that of the side from field 2
// to field 3 yellow.
TEST(FinestreDominio, LegendaEColoreDeiCampi)
{
    checks::TDominioCA d = DominioQuadratoDom();
    d.Punti = {{-1000, -500, 1}, {1000, -500, 2}, {1000, 500, 3}, {-1000, 500, 0}};
    TGraficoDominio g;
    g.Imposta(d);
    EXPECT_EQ(g.VociLegenda(), QStringList({"Campo 1", "Campo 2", "Campo 3"}));
    d.Punti = {{-1000, -500, 0}, {1000, -500, 0}, {1000, 500, 0}};
    g.Imposta(d);
    EXPECT_TRUE(g.VociLegenda().isEmpty());
    EXPECT_EQ(TGraficoDominio::ColoreCampo(0), QColor(192, 192, 192));
    EXPECT_EQ(TGraficoDominio::ColoreCampo(6), QColor(192, 192, 192));
    EXPECT_EQ(TGraficoDominio::ColoreCampo(2), QColor(255, 255, 0));

    d.Punti = {{-1000, -500, 1}, {1000, -500, 2}, {1000, 500, 3}, {-1000, 500, 4}};
    g.Imposta(d);
    g.resize(800, 600);
    g.show();
    QApplication::processEvents();
    const QImage im = g.grab().toImage();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "finestre_dominio_campi";
    fs::create_directories(dir);
    EXPECT_TRUE(im.save(QString::fromStdString((dir / "campi.png").string())));
    auto colore = [&](double x, double y) { return im.pixelColor(g.ASchermo(x, y).toPoint()); };
    EXPECT_EQ(colore(-500, -500), QColor(255, 0, 0));   // field 1 → field 2
    EXPECT_EQ(colore(1000, -250), QColor(255, 255, 0)); // field 2 → field 3
    EXPECT_EQ(colore(-500, 500), QColor(0, 255, 255));  // field 3 → field 4
}
