// The interaction-domain window's copy, print and export: the plot goes to
// the clipboard as drawn, one printed page holds the title, the demand
// point's values and the plot, and the picture is proposed under the name
// of its two axes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>
#include <QPrinter>
#include <QPushButton>
#include <cmath>
#include <filesystem>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/ui/UVisDominiCA.h"
#include "checks/ui/UFormDominioSezione.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/ui/UFormRisultati.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Tipologie.h"

namespace fs = std::filesystem;

namespace {

// A square domain about the origin with the demand point inside.
checks::TDominioCA DominioQuadratoDom()
{
    checks::TDominioCA d;
    d.DominioNM = true;
    d.LabelAsseX = "N", d.UMAsseX = "daN", d.LabelAsseY = "M", d.UMAsseY = "daNm";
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
    TFormVisDominiCA w;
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
    EXPECT_EQ(dn->proposti[0], fs::path("Dominio N - M.bmp"));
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
        TFormVisDominiCA w;
        auto d = DominioQuadratoDom();
        d.Domanda = {c.x, c.y, 0};
        w.Imposta(d);
        EXPECT_EQ(w.Grafico->PuntoOltreEstensione(), c.oltre) << c.x << " " << c.y;
    }
    // A curve wholly on the negative N side: its extent is |least N|.
    {
        TFormVisDominiCA w;
        auto d = DominioQuadratoDom();
        d.Punti = {{-1000, -500, 1}, {-200, -500, 2}, {-200, 500, 3}, {-1000, 500, 4}};
        d.Domanda = {900, 100, 0};
        w.Imposta(d);
        EXPECT_FALSE(w.Grafico->PuntoOltreEstensione());
        d.Domanda = {1100, 100, 0};
        w.Imposta(d);
        EXPECT_TRUE(w.Grafico->PuntoOltreEstensione());
    }
    TFormVisDominiCA w;
    w.Imposta(DominioQuadratoDom());
    w.resize(900, 560);
    w.show();
    QApplication::processEvents();
    const QPointF p = w.Grafico->ASchermo(200, 100);
    const QString t = w.Grafico->TestoPunto(p + QPointF(2, 1));
    EXPECT_EQ(t, QString("N[daN]=200.0\nM[daNm]=100.0")) << t.toStdString();

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "finestre_dominio_bmp";
    fs::create_directories(dir);
    for (const char* nome : {"Dominio.bmp", "Dominio.png"}) {
        const fs::path f = dir / nome;
        fs::remove(f);
        ASSERT_TRUE(w.EsportaImmagine(QString::fromStdString(f.string()))) << nome;
        const auto b = vantor::CaricaFile(f);
        ASSERT_GT(b.size(), 100u);
        if (std::string(nome).ends_with(".bmp")) {
            EXPECT_EQ(std::string(b.begin(), b.begin() + 2), "BM");
        } else {
            EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 4), "PNG");
        }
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

// A curve's pieces: a piece runs over the points of one field to the first
// point of the next, which starts the next piece; the last point's own
// field starts none. The window closes each curve back to its first point,
// so that its last side is a piece of the last point's field, and lists the
// section as built before the strengthened one.
TEST(FinestreDominio, PezziDellaCurvaPerCampo)
{
    struct TPezzo {
        std::size_t da, a;
        uint8_t campo;
    };
    struct TCaso {
        const char* nome;
        std::vector<uint8_t> campi;
        std::vector<TPezzo> pezzi;
    } casi[] = {
        {"1,1,2,2,3", {1, 1, 2, 2, 3}, {{0, 2, 1}, {2, 4, 2}}},
        {"un solo campo", {4, 4, 4, 4}, {{0, 3, 4}}},
        {"due punti", {3, 5}, {{0, 1, 3}}},
        {"ritorno al primo campo", {1, 2, 1}, {{0, 1, 1}, {1, 2, 2}}},
        {"un punto", {2}, {}},
        {"nessun punto", {}, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<checks::TPuntoDominioCA> punti;
        for (std::size_t i = 0; i < c.campi.size(); ++i)
            punti.push_back({10.0 * i, -5.0 * i, c.campi[i]});
        TFormVisDominiCA_Segmenti s;
        AggiungiSegmenti(s, true, punti);
        ASSERT_EQ(s.size(), c.pezzi.size());
        for (std::size_t k = 0; k < s.size(); ++k) {
            EXPECT_TRUE(s[k].Rinf);
            EXPECT_EQ(s[k].Campo, c.pezzi[k].campo) << k;
            ASSERT_EQ(s[k].Coord.size(), c.pezzi[k].a - c.pezzi[k].da + 1) << k;
            EXPECT_EQ(s[k].Coord.front(), QPointF(10.0 * c.pezzi[k].da, -5.0 * c.pezzi[k].da)) << k;
            EXPECT_EQ(s[k].Coord.back(), QPointF(10.0 * c.pezzi[k].a, -5.0 * c.pezzi[k].a)) << k;
        }
    }
    // The window: the square's four fields give four pieces, the last from
    // its fourth corner back to the first; a strengthened curve of one field
    // one piece after them.
    auto d = DominioQuadratoDom();
    d.PuntiRinforzati = {{-2000, -900, 2}, {2000, -900, 2}, {2000, 900, 2}};
    TGraficoDominio g;
    g.Imposta(d);
    const auto& p = g.DatiCor();
    ASSERT_EQ(p.size(), 5u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_FALSE(p[k].Rinf);
        EXPECT_EQ(p[k].Campo, k + 1);
        ASSERT_EQ(p[k].Coord.size(), 2u);
    }
    EXPECT_EQ(p[3].Coord[0], QPointF(-1000, 500));
    EXPECT_EQ(p[3].Coord[1], QPointF(-1000, -500));
    EXPECT_TRUE(p[4].Rinf);
    EXPECT_EQ(p[4].Campo, 2);
    ASSERT_EQ(p[4].Coord.size(), 4u);
    EXPECT_EQ(p[4].Coord.back(), QPointF(-2000, -900));
    EXPECT_EQ(g.VociLegenda(), QStringList({"Senza rinforzi", "Con rinforzi", "Campo 1", "Campo 2", "Campo 3",
                                            "Campo 4"}));
}

// The negative side of the axes: from the origin a plain line in the axes'
// colour to the curves' least value along each axis, and no further; a
// curve wholly on the positive side of N has no negative N line.
TEST(FinestreDominio, LatoNegativoDegliAssi)
{
    struct TCaso {
        const char* nome;
        double nMin;        // the curve's least N
        double nDentro;     // a point of the line, or -1 where none
        double nFuori;      // beyond the line's end, inside the view
    } casi[] = {{"N da -1000", -1000, -600, -1060}, {"N da +200", 200, -1, -30}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto d = DominioQuadratoDom();
        d.Punti = {{c.nMin, -500, 1}, {1000, -500, 1}, {1000, 500, 1}, {c.nMin, 500, 1}};
        d.Domanda = {400, 300, 0};
        TGraficoDominio g;
        g.Imposta(d);
        g.resize(900, 700);
        g.show();
        QApplication::processEvents();
        const QImage im = g.grab().toImage();
        // The axis's pen, (0, 0, 128), on any of the pixels across the line.
        const auto asse = [&](double n, double m, bool orizzontale) {
            const QPoint q = g.ASchermo(n, m).toPoint();
            for (int k = -2; k <= 2; ++k) {
                const QColor col = im.pixelColor(q + (orizzontale ? QPoint(0, k) : QPoint(k, 0)));
                if (col.blue() > 90 && col.red() < 70 && col.green() < 70)
                    return true;
            }
            return false;
        };
        if (c.nDentro != -1) {
            EXPECT_TRUE(asse(c.nDentro, 0, true));
        }
        EXPECT_FALSE(asse(c.nFuori, 0, true));
        // M's negative side down to -500.
        EXPECT_TRUE(asse(0, -300, false));
        EXPECT_FALSE(asse(0, -560, false));
    }
}

// The drawing rules: an N-M domain drawn with its horizontal values times
// |ΔM| / |ΔN| / 1.25, so that it stands 1.25 times as tall as wide; a
// biaxial one at one scale. The cursor on a side reads the values of the
// point that starts it and its field; values shown are the caller's.
TEST(FinestreDominio, ScalaOrizzontaleELetturaDeiLati)
{
    TFormVisDominiCA w;
    w.Imposta(DominioQuadratoDom());
    w.resize(900, 560);
    w.show();
    QApplication::processEvents();
    auto* g = w.Grafico;
    // N from -1000 to 1000, M from -500 to 500: 1000 / 2000 / 1.25.
    EXPECT_DOUBLE_EQ(g->FattScalaX(), 0.4);
    const QPointF a = g->ASchermo(-1000, -500), b = g->ASchermo(1000, 500);
    EXPECT_NEAR(std::fabs(b.y() - a.y()) / std::fabs(b.x() - a.x()), 1.25, 1e-9);
    // Screen and data agree both ways, the horizontal value unscaled.
    const QPointF q = g->ADati(g->ASchermo(250, -125));
    EXPECT_NEAR(q.x(), 250, 1e-6);
    EXPECT_NEAR(q.y(), -125, 1e-6);

    // On the bottom side (from point 0, field 1), 3 pixels off: point 0.
    const QPointF lato = g->ASchermo(0, -500) + QPointF(0, 3);
    EXPECT_EQ(g->TestoPunto(lato), QString("N[daN]=-1000.0\nM[daNm]=-500.0\nCampo=1"));
    // On the closing side from the last point (field 4) back to the first.
    EXPECT_EQ(g->TestoPunto(g->ASchermo(-1000, 0) + QPointF(-2, 0)), QString("N[daN]=-1000.0\nM[daNm]=500.0\nCampo=4"));
    // 8 pixels off every side and away from P: nothing to read.
    EXPECT_TRUE(g->TestoPunto(g->ASchermo(0, -500) + QPointF(0, 8)).isEmpty());

    // P beyond the positive extent: "P=(x,y)" with the caller's values.
    auto d = DominioQuadratoDom();
    d.Domanda = {1500, 100, 0};
    w.Imposta(d);
    EXPECT_TRUE(g->PuntoOltreEstensione());
    EXPECT_EQ(g->TestoPuntoOltre(), QString("P=(1500.0,100.0)"));
    EXPECT_EQ(w.LabelAsseX->text(), QString("1500.0 daN"));
    EXPECT_EQ(w.LabelAsseY->text(), QString("100.0 daNm"));
    EXPECT_FALSE(w.LabelValAdd->isVisible());

    // A biaxial domain: one scale, the values as they are; N shown.
    checks::TDominioCA m;
    m.DominioNM = false;
    m.LabelAsseX = "Mx", m.UMAsseX = "daNm", m.LabelAsseY = "My", m.UMAsseY = "daNm";
    m.Punti = {{-800, -300, 2}, {800, -300, 2}, {800, 300, 3}, {-800, 300, 3}};
    m.N = 12345.67;
    m.Domanda = {100, 50, 0};
    m.CoeffSic = 3;
    w.Imposta(m);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(g->FattScalaX(), 1.0);
    const QPointF c = g->ASchermo(-800, -300), e = g->ASchermo(800, 300);
    EXPECT_NEAR(std::fabs(e.y() - c.y()) / std::fabs(e.x() - c.x()), 600.0 / 1600.0, 1e-9);
    EXPECT_TRUE(w.LabelValAdd->isVisible());
    EXPECT_EQ(w.LabelValAdd->text(), QString("12345.7 daN"));
    // A curve of no height: nothing to proportion.
    checks::TDominioCA piatto = DominioQuadratoDom();
    piatto.Punti = {{-1000, 0, 1}, {1000, 0, 1}};
    EXPECT_DOUBLE_EQ(TGraficoDominio::CalcolaFattScala(piatto), 1.0);
    EXPECT_EQ(TGraficoDominio::DidascaliaAsse("N", "daN"), QString("N[daN]"));
}

// The factor's colour and hint follow the factor as printed to two
// decimals: 0.995 reads 1.00 and passes, 0.994 reads 0.99 and fails. The
// caption carries the program's name before the domain's title.
TEST(FinestreDominio, ColoreDelCoefficienteETitolo)
{
    const QString nome = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Movra");
    struct TCaso {
        double s;
        const char* testo;
        bool ok;
    } casi[] = {{2.5, "2.50", true}, {1.0, "1.00", true}, {0.999, "1.00", true}, {0.996, "1.00", true},
                {0.994, "0.99", false}, {0.5, "0.50", false}};
    for (const auto& c : casi) {
        TFormVisDominiCA w;
        auto d = DominioQuadratoDom();
        d.CoeffSic = c.s;
        w.Imposta(d);
        EXPECT_EQ(w.LabelS->text(), QString(c.testo)) << c.s;
        EXPECT_EQ(w.LabelS->toolTip(), QString(c.ok ? "Verifica superata" : "Verifica non superata")) << c.s;
        EXPECT_TRUE(w.LabelS->styleSheet().contains(c.ok ? "rgb(0, 255, 0)" : "rgb(255, 0, 0)")) << c.s;
        EXPECT_EQ(w.windowTitle(), QString("Movra - Dominio di prova"));
    }
    QCoreApplication::setApplicationName(nome);
}

// The demand point's colours, whatever the outcome; the legend in boxes of
// each colour, none for points of a single-point curve.
TEST(FinestreDominio, ColoriDelPuntoDiDomanda)
{
    EXPECT_EQ(TGraficoDominio::ColorePunto(), QColor(176, 0, 0));
    EXPECT_EQ(TGraficoDominio::ColoreFondoPunto(), QColor(255, 130, 130));
    for (double s : {2.5, 0.5}) {
        TGraficoDominio g;
        auto d = DominioQuadratoDom();
        d.CoeffSic = s;
        d.Domanda = {-300, 200, 0};
        g.Imposta(d);
        // Large enough for a disc of some 10 pixels.
        g.resize(1600, 1200);
        g.show();
        QApplication::processEvents();
        const QImage im = g.grab().toImage();
        // The cross through P in its pen, the disc's fill beside it.
        const QPoint c = g.ASchermo(-300, 200).toPoint();
        EXPECT_EQ(im.pixelColor(c), QColor(176, 0, 0)) << s;
        EXPECT_EQ(im.pixelColor(c + QPoint(3, 3)), QColor(255, 130, 130)) << s;
    }
    checks::TDominioCA d = DominioQuadratoDom();
    d.PuntiRinforzati = {{-2000, -900, 5}};
    TGraficoDominio g;
    g.Imposta(d);
    EXPECT_EQ(g.VociLegenda(), QStringList({"Campo 1", "Campo 2", "Campo 3", "Campo 4"}));
    d.PuntiRinforzati = {{-2000, -900, 5}, {2000, -900, 5}, {2000, 900, 1}, {-2000, 900, 8}};
    g.Imposta(d);
    EXPECT_EQ(g.VociLegenda(), QStringList({"Senza rinforzi", "Con rinforzi", "Campo 1", "Campo 2", "Campo 3",
                                            "Campo 4", "Campo 5"}));
}

// An axis's caption never touches its arrow: beyond the tip where the frame
// has room, otherwise beside the arrow, a few pixels clear of the head and
// inside the frame (the "Mx[daNm]" caption of a wide domain once sat on the
// head's corner at the right edge).
TEST(FinestreDominio, DidascalieDegliAssiStaccateDallaFreccia)
{
    const QRectF area(0, 0, 600, 400);
    const QPointF o(300, 200);
    const double H = 12;
    const QSizeF testo(70, 16);
    struct TCaso {
        QPointF dir;
        double lung;
        bool oltre;   // beyond the tip
    };
    const TCaso casi[] = {
        {QPointF(1, 0), 150, true},   // tip at 450: 450 + 6 + 70 < 598
        {QPointF(1, 0), 290, false},  // tip at 590: no room to its right
        {QPointF(0, -1), 100, true},  // tip at 100: 100 - 6 - 16 > 0
        {QPointF(0, -1), 195, false}, // tip at 5: no room above
    };
    for (const auto& c : casi) {
        const QPointF punta = o + c.dir * c.lung;
        const QRectF r = TGraficoDominio::RettangoloDidascaliaAsse(o, c.dir, c.lung, H, testo, area);
        EXPECT_EQ(r.size(), testo);
        // The arrow's head: from H before the tip to the tip, H wide.
        const QPointF base = o + c.dir * (c.lung - H), n(-c.dir.y(), c.dir.x());
        const QRectF testa = QRectF(base + n * (H / 2), punta).normalized() | QRectF(base - n * (H / 2), punta).normalized();
        EXPECT_FALSE(r.intersects(testa.adjusted(-2, -2, 2, 2))) << c.lung;
        // Nor the shaft.
        const QRectF asta = QRectF(o, base).normalized().adjusted(-1, -1, 1, 1);
        EXPECT_FALSE(r.intersects(asta)) << c.lung;
        EXPECT_TRUE(area.contains(r)) << c.lung;
        if (c.dir.x() > 0) {
            EXPECT_EQ(r.left() > punta.x(), c.oltre) << c.lung;
        } else {
            EXPECT_EQ(r.bottom() < punta.y(), c.oltre) << c.lung;
        }
    }
}

// The window's N-M curve of a 30 x 50 section, C25/30 and B450C, 4 φ16 at
// 4 cm from each long face (riferimenti/dominio_finestra.py): the drawn
// points reach the hand figures at N = 0 and at the balanced point, the
// drawing is 1.25 times as tall as wide, and a demand beyond the curves is
// labelled "P=(N,M)".
TEST(FinestreDominio, CurvaNMControCalcoloAMano)
{
    checks::TFetteDominioCA f;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    f.Sezione.Sezione.Poligoni.push_back(p);
    for (float y : {-21.f, 21.f})
        for (float x : {-11.f, -11.f / 3, 11.f / 3, 11.f})
            f.Sezione.Sezione.Ferri.push_back({x, y, 16, 16.f});
    f.Sezione.Materiali.fcd = 0.85 * 250.0 / 1.5;
    f.Sezione.Materiali.fyd = 4500.0 / 1.15;
    f.ConMy = false;
    f.Titolo = "sezione 30x50";
    f.NEd = 60000;
    f.MxEd = 40000; // beyond the curve at any N
    f.CoeffSic = 0.6;
    f.Nc = 300000, f.Nt = -70000;
    checks::CasoUnicoDominio(f);
    TFormDominioSezione w;
    w.ImpostaFette(f);
    w.ScegliFetta(0);
    const auto& d = w.Grafico->Dominio();
    ASSERT_TRUE(d.DominioNM);
    struct {
        const char* nome;
        double N, M; // daN, daNm (script)
    } casi[] = {{"N = 0", 0.0, 13544.8}, {"punto bilanciato", 100375.0, 25897.6}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_TRUE(d.Contiene(c.N, 0.985 * c.M));
        EXPECT_FALSE(d.Contiene(c.N, 1.015 * c.M));
        EXPECT_TRUE(d.Contiene(c.N, -0.985 * c.M)); // symmetric bars
        EXPECT_FALSE(d.Contiene(c.N, -1.015 * c.M));
    }
    // Drawn 1.25 times as tall as wide: the horizontal factor on the
    // curves' extent.
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    for (const auto& q : d.Punti)
        x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
    const double fx = TGraficoDominio::CalcolaFattScala(d);
    EXPECT_NEAR((y1 - y0) / ((x1 - x0) * fx), 1.25, 1e-9);
    EXPECT_DOUBLE_EQ(w.Grafico->FattScalaX(), fx);
    // The demand beyond the curves: marked by its coordinates.
    EXPECT_TRUE(w.Grafico->PuntoOltreEstensione());
    EXPECT_EQ(w.Grafico->TestoPuntoOltre(), "P=(60000.0,40000.0)");
    EXPECT_FALSE(w.Grafico->PuntoVerificato());
}

// A column of the existing example checked at the collapse state ("Slc")
// and the residual damage state ("Sld res"): each button shows the domain
// of its own block's entry, on the materials the assessment checks with
// (the mean strengths divided by FC = 1.20, partial factors 1, as the
// model keeps them), and the record's demand scaled by its factor lies on
// the curve (riferimenti/dominio_finestra.py: MRd = 12101.2 daNm at
// N = 30000 daN).
TEST(FinestreDominio, DominiSlcESldResDellaValutazione)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    int tipo = 0;
    for (int t = 1; t <= m.EditorTipologie.numTipologie(); ++t)
        if (m.EditorTipologie.Tipologia(t).Nome == "Pilastro 30x40")
            tipo = t;
    ASSERT_GT(tipo, 0);
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->Tipologia = static_cast<uint8_t>(tipo);
    c->Piano = 1;
    // 4 corner bars φ16 and one more on each face of width 30, their axes
    // 4 cm from the faces (2.4 cover, ties φ8).
    c->Cop = 2.4f;
    {
        auto pf = c->Mat_CA.PreFle(0);
        for (std::size_t s = 0; s < 3; ++s) {
            uint8_t* q = pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s;
            auto a = checks::TArmInSezTrasv::Leggi(q);
            a.NumFerriA1 = 4;
            a.DiamA1 = 16;
            a.NumFerriContInf = a.NumFerriContSup = 1;
            a.DiamCont = 16;
            a.Scrivi(q);
        }
    }
    // The record's entries, tension positive: block 1 at the foot with
    // S = 1.25, block 2 with S = 2.
    const double MRd = 12101.2;
    struct {
        int blocco;
        double S;
        const char* stato;
    } stati[] = {{1, 1.25, "Slc"}, {2, 2.0, "Sld res"}};
    for (const auto& st : stati) {
        auto pf = c->Mat_CA.PreFle(st.blocco);
        pf.SetBool(checkdata::TColonnaPreFleSLU::Eseguita, true);
        const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave;
        pf.Set<float>(o + checks::MomRes::N, -30000.f);
        pf.Set<float>(o + checks::MomRes::Mx, static_cast<float>(-MRd / st.S * 100.0));
        pf.Set<float>(o + checks::MomRes::My, 0.f);
        pf.Set<float>(o + checks::MomRes::CoeffSic, static_cast<float>(st.S));
    }
    for (const auto& st : stati) {
        SCOPED_TRACE(st.stato);
        const auto f = checks::FetteDominioColonnaCA(m, *c, 0, st.blocco);
        // The section as the script takes it: 30 wide, 40 deep, 3 φ16 at
        // 4 cm from each face of width 30.
        int sopra = 0, sotto = 0;
        for (const auto& b : f.Sezione.Sezione.Ferri) {
            EXPECT_NEAR(std::fabs(b.Y), 16.0, 1e-4);
            (b.Y > 0 ? sopra : sotto) += 1;
        }
        EXPECT_EQ(sopra, 3);
        EXPECT_EQ(sotto, 3);
        // The materials the assessment checks with.
        EXPECT_NEAR(f.Sezione.Materiali.fcd, 200.0 / 1.2, 1e-3);
        EXPECT_NEAR(f.Sezione.Materiali.fyd, 4400.0 / 1.2, 1e-2);
        EXPECT_NE(f.NotaDomanda.find(std::string("allo ") + st.stato), std::string::npos) << f.NotaDomanda;
        EXPECT_NE(f.NotaDomanda.find("fcd = 166.67"), std::string::npos) << f.NotaDomanda;
        EXPECT_NE(f.Titolo.find(st.stato), std::string::npos);
        // The block's own demand.
        EXPECT_NEAR(f.NEd, 30000.0, 1e-6);
        EXPECT_NEAR(f.MxEd, MRd / st.S, 0.01);
        EXPECT_NEAR(f.CoeffSic, st.S, 1e-6);
        // The point scaled by the record's factor lies on the curve.
        TFormDominioSezione w;
        w.ImpostaFette(f);
        w.ScegliFetta(0);
        EXPECT_EQ(w.ComboFetta->currentIndex(), 0); // the chooser names the curve shown
        // Figures written as everywhere else in the window: a point for the
        // decimals, no thousands separator ("30.000" read as 30 once).
        EXPECT_TRUE(w.ComboFetta->itemText(1).startsWith("Mx-My a N = 30000 daN")) << w.ComboFetta->itemText(1).toStdString();
        ASSERT_GE(w.ListaCasi->topLevelItemCount(), 1);
        EXPECT_EQ(w.ListaCasi->topLevelItem(0)->text(1), QString("30000"));
        EXPECT_EQ(w.ListaCasi->topLevelItem(0)->text(2), QString::number(MRd / st.S, 'f', 2));
        const auto& d = w.Grafico->Dominio();
        ASSERT_TRUE(d.DominioNM);
        EXPECT_TRUE(d.Contiene(f.NEd, f.MxEd));
        EXPECT_TRUE(d.Contiene(f.NEd, 0.985 * f.MxEd * st.S));
        EXPECT_FALSE(d.Contiene(f.NEd, 1.015 * f.MxEd * st.S));
        // Pure bending and the axial limits on the same materials
        // (riferimenti/dominio_finestra.py, part 5): MRd = 7464.4 daNm at
        // N = 0, NRd = 244233.6 daN in compression, -44233.6 daN in tension.
        for (double segno : {1.0, -1.0}) {
            EXPECT_TRUE(d.Contiene(0.0, segno * 0.985 * 7464.4));
            EXPECT_FALSE(d.Contiene(0.0, segno * 1.015 * 7464.4));
        }
        EXPECT_NEAR(f.Nc, 244233.6, 1.0);
        EXPECT_NEAR(f.Nt, -44233.6, 1.0);
        double nMin = 1e30, nMax = -1e30;
        for (const auto& q : d.Punti)
            nMin = std::min(nMin, q.X), nMax = std::max(nMax, q.X);
        EXPECT_NEAR(nMax, 244233.6, 0.005 * 244233.6);
        EXPECT_NEAR(nMin, -44233.6, 0.005 * 44233.6);
        w.resize(1000, 640);
        w.show();
        QApplication::processEvents();
        // The factor's column of the list of cases in sight, unscrolled.
        const auto* h = w.ListaCasi->header();
        EXPECT_GE(h->sectionViewportPosition(4), 0);
        EXPECT_LE(h->sectionViewportPosition(4) + h->sectionSize(4), w.ListaCasi->viewport()->width());
        const fs::path png = fs::path(MOVRA_TEST_TMP) / "finestre_dominio" / (std::string("dominio_") + st.stato + ".png");
        fs::create_directories(png.parent_path());
        EXPECT_TRUE(w.grab().save(QString::fromStdString(png.string())));
    }
    // A block the run did not check has no domain.
    auto vuota = std::make_unique<checkdata::TColonna>(*c);
    vuota->Mat_CA.PreFle(2).SetBool(checkdata::TColonnaPreFleSLU::Eseguita, false);
    EXPECT_THROW(checks::FetteDominioColonnaCA(m, *vuota, 0, 2), vantor::EMovra);
}

// A span of the 30 x 50 section of the first curve (C25/30, B450C, 4 φ16
// at 4 cm from each face) in a model under each code and ductility class:
// a non-dissipative model under D.M. 2008 or NTC 2018 checks its spans
// within first yield, and the window draws that domain; under the
// Eurocodes or a dissipative class the ultimate one
// (riferimenti/dominio_finestra.py, part 3: the model's B450C with
// Es = 210000 MPa).
TEST(FinestreDominio, CurvaNMDellaCampataSecondoNormaEClasse)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    vantor2::TSezione t;
    t.Forma = 'R';
    t.Nome = "Trave 30x50";
    t.NumMateriale = t.NumMateriale2 = 1;
    t.D[1] = 30;
    t.D[2] = 50;
    const int tipo = m.AggiungiTipologia(t);
    auto c = std::make_unique<checkdata::TCampata>();
    c->Mater = checkdata::MatCA;
    c->Tipologia = static_cast<uint8_t>(tipo);
    c->Piano = 1;
    c->Cop = 3;
    c->EsitoVerifica = checkdata::EV_OK;
    c->Mat_CA.PreFle(0).SetBool(checkdata::TCampataPreFleSLU::Eseguita, true);
    checks::TFerriFacceSezione ff;
    ff.NumSup = ff.NumInf = 4;
    ff.DiamSup = ff.DiamInf = 16;
    ff.Copriferro = 4;
    const std::size_t scelte[3] = {0, 1, 2};
    checks::ScriviFerriFacceCampata(*c, {3}, {ff, ff, ff}, scelte);
    {
        auto pf = c->Mat_CA.PreFle(0);
        pf.Set<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + checks::MomRes::Mx, 500000.f);
        pf.Set<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + checks::MomRes::CoeffSic, 2.5f);
    }
    // MRd (daN·m) at N = 0 and at N = 100 375 daN (script).
    constexpr double ultimo[2] = {13545.6, 25897.6}, snervamento[2] = {13023.7, 21388.4};
    const double N[2] = {0.0, 100375.0};
    struct {
        vantor::TNormativa norma;
        uint8_t classe; // 0 non-dissipative, 2 low ductility
        bool primoSnervamento;
    } casi[] = {{vantor::TNormativa::DM2018, 0, true},
                {vantor::TNormativa::DM2008, 0, true},
                {vantor::TNormativa::DM2018, 2, false},
                {vantor::TNormativa::Eurocodici, 0, false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.norma)) + " classe " + std::to_string(k.classe));
        auto& cod = m.DatiGenModello.StrutturaDatiGenerali.Codici;
        cod.Normativa = k.norma;
        cod.ClasseDuttilita = k.classe;
        const auto f = checks::FetteDominioCampataCA(m, *c, 0);
        EXPECT_NEAR(f.Sezione.Materiali.fcd, 0.85 * 250.0 / 1.5, 1e-3);
        EXPECT_NEAR(f.Sezione.Materiali.fyd, 4500.0 / 1.15, 1e-2);
        EXPECT_EQ(f.Sezione.NonDissipativo, k.primoSnervamento);
        const auto d = f.CurvaNM();
        const auto dc = checks::DominioCampataCA(m, *c, 0);
        for (int i = 0; i < 2; ++i) {
            const double M = k.primoSnervamento ? snervamento[i] : ultimo[i];
            for (const auto* dom : {&d, &dc})
                for (double segno : {1.0, -1.0}) {
                    EXPECT_TRUE(dom->Contiene(N[i], 0.985 * segno * M)) << N[i];
                    EXPECT_FALSE(dom->Contiene(N[i], 1.015 * segno * M)) << N[i];
                }
        }
    }
}

// A span of the existing example checked at the collapse state ("Slc") and
// the residual damage state ("Sld res"): the rows of each state's bending
// open the domain of that block's own entry, on the materials the
// assessment checks with, and the record's demand scaled by its factor
// lies on the curve (riferimenti/dominio_finestra.py, part 4: 30 x 50,
// 4 φ16 a face, MRd = 12774.6 daNm at N = 0). An entry standing where the
// record keeps other bars, or a state the run did not check, has no domain.
TEST(FinestreDominio, DominiSlcESldResDellaCampata)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    vantor2::TSezione t;
    t.Forma = 'R';
    t.Nome = "Trave 30x50";
    t.NumMateriale = t.NumMateriale2 = 1;
    t.D[1] = 30;
    t.D[2] = 50;
    const int tipo = m.AggiungiTipologia(t);
    auto c = std::make_unique<checkdata::TCampata>();
    c->Mater = checkdata::MatCA;
    c->Tipologia = static_cast<uint8_t>(tipo);
    c->Piano = 1;
    c->Cop = 3;
    c->Luce = 500;
    c->EsitoVerifica = checkdata::EV_OK;
    c->Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::EseguireVerFlessione, true);
    c->Mat_CA.PreFle(0).SetBool(checkdata::TCampataPreFleSLU::Eseguita, true);
    checks::TFerriFacceSezione ff;
    ff.NumSup = ff.NumInf = 4;
    ff.DiamSup = ff.DiamInf = 16;
    ff.Copriferro = 4;
    const std::size_t scelte[3] = {0, 1, 2};
    checks::ScriviFerriFacceCampata(*c, {3}, {ff, ff, ff}, scelte);
    const double MRd = 12774.6;
    const float x[3] = {0.f, 250.f, 500.f};
    struct {
        int blocco;
        double S;
        const char* stato;
    } stati[] = {{1, 1.25, "Slc"}, {2, 2.0, "Sld res"}};
    for (int b = 0; b <= 2; ++b) {
        auto pf = c->Mat_CA.PreFle(static_cast<uint8_t>(b));
        pf.SetBool(checkdata::TCampataPreFleSLU::Eseguita, true);
        const double S = b == 0 ? 3.0 : stati[b - 1].S;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * k;
            pf.Set<float>(o + checks::MomRes::Mx, static_cast<float>(MRd / S * 100.0));
            pf.Set<float>(o + checks::MomRes::CoeffSic, static_cast<float>(S));
            pf.Set<float>(o + checks::MomRes::Ascissa, x[k]);
        }
    }
    const auto righe = checks::RisultatiCampataCA(*c, true, vantor::TNormativa::DM2018, true, {});
    for (const auto& st : stati) {
        SCOPED_TRACE(st.stato);
        // The button of the block's own middle entry.
        const int dom = righe.Percorso(std::string(st.stato) + "/Flessione Composta/Mezzeria/Dominio");
        ASSERT_GE(dom, 0);
        EXPECT_EQ(righe.Righe[static_cast<std::size_t>(dom)].Dominio, 1);
        EXPECT_EQ(righe.Righe[static_cast<std::size_t>(dom)].BloccoDominio, st.blocco);
        const auto f = checks::FetteDominioCampataCA(m, *c, 1, st.blocco);
        EXPECT_NEAR(f.Sezione.Materiali.fcd, 200.0 / 1.2, 1e-3);
        EXPECT_NEAR(f.Sezione.Materiali.fyd, 4400.0 / 1.2, 1e-2);
        EXPECT_FALSE(f.Sezione.NonDissipativo); // an assessment checks at the ultimate state
        EXPECT_NE(f.Titolo.find(st.stato), std::string::npos);
        EXPECT_NE(f.NotaDomanda.find(std::string("allo ") + st.stato), std::string::npos) << f.NotaDomanda;
        EXPECT_NEAR(f.MxEd, MRd / st.S, 0.01);
        EXPECT_NEAR(f.CoeffSic, st.S, 1e-6);
        TFormDominioSezione w;
        w.ImpostaFette(f);
        w.ScegliFetta(0);
        const auto& d = w.Grafico->Dominio();
        ASSERT_TRUE(d.DominioNM);
        EXPECT_TRUE(d.Contiene(f.NEd, f.MxEd));
        EXPECT_TRUE(d.Contiene(f.NEd, 0.985 * f.MxEd * st.S));
        EXPECT_FALSE(d.Contiene(f.NEd, 1.015 * f.MxEd * st.S));
        w.resize(1000, 640);
        w.show();
        QApplication::processEvents();
        const fs::path png =
            fs::path(MOVRA_TEST_TMP) / "finestre_dominio" / (std::string("dominio_campata_") + st.stato + ".png");
        fs::create_directories(png.parent_path());
        EXPECT_TRUE(w.grab().save(QString::fromStdString(png.string())));
    }
    // The collapse state's middle entry at another section: the bars there
    // are the record's only when every section holds the same.
    c->Mat_CA.PreFle(1).Set<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 + checks::MomRes::Ascissa, 200.f);
    EXPECT_NO_THROW(checks::FetteDominioCampataCA(m, *c, 1, 1));
    auto diversa = ff;
    diversa.NumInf = 5;
    checks::ScriviFerriFacceCampata(*c, {3}, {ff, diversa, ff}, scelte);
    EXPECT_THROW(checks::FetteDominioCampataCA(m, *c, 1, 1), vantor::EMovra);
    EXPECT_NO_THROW(checks::FetteDominioCampataCA(m, *c, 1, 0));
    // A state the run did not check.
    c->Mat_CA.PreFle(2).SetBool(checkdata::TCampataPreFleSLU::Eseguita, false);
    EXPECT_THROW(checks::FetteDominioCampataCA(m, *c, 0, 2), vantor::EMovra);
}
