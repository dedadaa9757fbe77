// The second drawing back-end over the shared drawing model.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <filesystem>

#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/DxfLettura.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace kestra;
using vantor::DxfTipo;

namespace {

std::filesystem::path Cartella()
{
    auto p = std::filesystem::path(MOVRA_TEST_TMP) / "kestra";
    std::filesystem::create_directories(p);
    return p;
}

struct Conteggi {
    int linee = 0, polilinee = 0, testi = 0, archi = 0, riempimenti = 0;
};

// Counts the calls a drawing makes, as the program's rasteriser would receive them.
class RasterizzatoreFinto : public vantor::IRasterizzatore {
public:
    explicit RasterizzatoreFinto(Conteggi& c) : c_(c) {}
    void Inizia(int l, int a, vantor::TColor) override { w = l, h = a; }
    void Penna(vantor::TColor, double) override {}
    void Linea(double, double, double, double) override { ++c_.linee; }
    void Polilinea(const std::vector<vantor::TPointD>&, bool) override { ++c_.polilinee; }
    void Riempi(const std::vector<vantor::TPointD>&, vantor::TColor) override { ++c_.riempimenti; }
    void Arco(double, double, double, double, double) override { ++c_.archi; }
    void Testo(double, double, const std::string&, double, double, vantor::TColor) override { ++c_.testi; }
    vantor::TBitmap Termina() override { return vantor::TBitmap(w, h); }

private:
    Conteggi& c_;
    int w = 0, h = 0;
};

} // namespace

TEST(Kestra, DisponibileEPesiDiLinea)
{
    EXPECT_TRUE(VectorDrawInstallato());
    struct Caso {
        double mm;
        int peso;
    } casi[] = {{0.0, -3}, {0.25, 25}, {0.3, 30}, {0.33, 35}, {0.5, 50}, {0.51, 50}, {1.0, 100}, {5.0, 211}, {-1, -3}};
    for (auto c : casi) EXPECT_EQ(CheckLineWeight(c.mm), c.peso) << c.mm;
    EXPECT_EQ(TDXFReaderD_vd::Conv_VersioneDxf_Old(12), 0);
    EXPECT_EQ(TDXFReaderD_vd::Conv_VersioneDxf_Old(14), 1);
    EXPECT_EQ(TDXFReaderD_vd::Conv_VersioneDxf_Old(2000), 2);
}

TEST(Kestra, FormeDiChiamataDelleTavole)
{
    TDXFReaderD_vd d;
    d.AddLayer("QUOTE", 233, 2, CheckLineWeight(0.25));
    d.AddLayer("CONTORNI", 170, 2, CheckLineWeight(0.5));
    auto& doc = d.Get_ActiveDocument();
    auto& s = doc.AggiungiStileQuota("DimBrivon1");
    s.freccia = 3;
    s.altezzaTesto = 4;
    doc.AttivaStileQuota("DimBrivon1");
    EXPECT_THROW(doc.AttivaStileQuota("Nessuno"), vantor::EMovra);

    EXPECT_EQ(d.AddLinea(0, 0, 100, 0, "CONTORNI", 0.0f, -1, 2, 1.0f), 1);
    d.AddLineaT(0, 10, 100, 10, "CONTORNI", 0.0f, -1, 25.0f);
    d.AddBox(0, 0, 100, 50, "CONTORNI", 0.0f, -1, 2, 1.0f);
    std::array<TPointS, 3> p{{{0, 0}, {10, 0}, {10, 10}}};
    d.AddPoly(3, p, 0, "CONTORNI", 0, -3.0f, -1, 2, 1.0f, 100.0, 0.0);
    d.AddTesto(5, 5, "Trave", "CC", 10, 450, "CONTORNI", 0.0f, -1, "");
    // Horizontal and vertical dimensions (the vertical offset comes negated).
    int q1 = d.AddEntQuota(0, 0, 100, 0, 10, 5, "QUOTE", "100", 0.0f, -1);
    int q2 = d.AddEntQuota(0, 0, 0, 50, -10, 5, "QUOTE", "50", 0.0f, -1);
    int q3 = d.AddEntQuota("", 0, 0, 0.0f, 30, 40, 0.0f, 5, 0, "QUOTE", "", 0.0f, -1);
    auto& e1 = d.Base().Entity(q1);
    auto& e2 = d.Base().Entity(q2);
    auto& e3 = d.Base().Entity(q3);
    EXPECT_DOUBLE_EQ(e1.punti[0].Y, 10);  // above the measured points
    EXPECT_DOUBLE_EQ(e2.punti[0].X, -10); // to their left
    EXPECT_DOUBLE_EQ(e2.rotazione, 90);
    EXPECT_EQ(e3.testo, "50");            // measured length, whole
    EXPECT_DOUBLE_EQ(e3.altezza, 4);      // from the active style
    EXPECT_DOUBLE_EQ(e3.freccia, 3);
    EXPECT_DOUBLE_EQ(d.Base().Entity(5).rotazione, 270); // 450 clockwise

    // Hatch of the region around a point: the box.
    int h = d.AddPolyDaContorno(50, 30, "CONTORNI", 2);
    ASSERT_GT(h, 0);
    EXPECT_EQ(d.Base().Entity(h).tipo, DxfTipo::Tratteggio);
    EXPECT_EQ(d.Base().Entity(h).punti.size(), 4u);
    EXPECT_EQ(d.AddPolyDaContorno(500, 500, "CONTORNI"), 0);

    double m1, m2;
    d.GetIngombroTesto("ABCDE", 10, 360, m1, m2);
    EXPECT_DOUBLE_EQ(m2, 40);
    EXPECT_DOUBLE_EQ(m1, 10);
    d.GetIngombroTesto("ABCDE", 10, 450, m1, m2);
    EXPECT_NEAR(m2, 10, 1e-9);

    double tw, th;
    int t = d.AddTabella(200, 100, 2, "0", {{"Palo", "x", "y"}, {"1", "10.5", "20.0"}}, tw, th);
    EXPECT_GT(tw, 0);
    EXPECT_DOUBLE_EQ(th, 8);
    EXPECT_EQ(d.Base().Entity(t).tipo, DxfTipo::Linea);

    d.SendToBack(h);
    EXPECT_EQ(d.Base().Entity(1).tipo, DxfTipo::Tratteggio);

    d.AddLayer("VUOTO", 1, 2, 25);
    d.CreaBlocco("INUTILE", 0, 0, "0");
    d.Purge();
    EXPECT_EQ(d.Disegno().TrovaLayer("VUOTO"), nullptr);
    EXPECT_EQ(d.Disegno().TrovaBlocco("INUTILE"), nullptr);
    EXPECT_NE(d.Disegno().TrovaLayer("QUOTE"), nullptr);

    // Written and read back: the same entities.
    auto file = Cartella() / "tavola.dxf";
    ASSERT_TRUE(d.WriteDXF(file.string()));
    TDXFReaderD_vd r;
    ASSERT_TRUE(r.ReadDXF(file.string())) << r.UltimoErrore();
    EXPECT_EQ(r.Base().Count(), d.Base().Count());
}

TEST(Kestra, CopiaDisegnoEBitmap)
{
    TDXFReaderD_vd sorgente, dest;
    sorgente.AddLayer("A", 1, 2, 25);
    sorgente.AddLinea(0, 0, 10, 10, "A");
    sorgente.AddCerchio(5, 5, 2, "A", 1);
    sorgente.AddTesto(0, 0, "x", "LD", 1, 360, "A");
    sorgente.CopiaDisegno(dest, "GIUNTO", 100, 50, 0, 0, 2);
    ASSERT_NE(dest.Disegno().TrovaBlocco("GIUNTO"), nullptr);
    EXPECT_EQ(dest.Disegno().TrovaBlocco("GIUNTO")->entita.size(), 4u);
    ASSERT_EQ(dest.Base().Count(), 1);
    double x0, y0, x1, y1;
    dest.FindLimits(x0, y0, x1, y1);
    EXPECT_NEAR(x0, 100, 1e-9);
    EXPECT_NEAR(x1, 120, 1e-9);

    auto r12 = Cartella() / "vecchio.dxf";
    ASSERT_TRUE(sorgente.WriteDXF(r12.string(), TDXFReaderD_vd::Conv_VersioneDxf_Old(12)));
    EXPECT_NE(vantor::CaricaFile(r12).size(), 0u);
    auto letto = vantor::CaricaDxf(r12);
    EXPECT_EQ(letto.entita.size(), 3u + 72u - 2u); // line, circle, text, the hatch as 70 triangles
    // Version 20 writes a picture through the installed rasteriser.
    auto file = Cartella() / "disegno.bmp";
    vantor::InstallaRasterizzatore({});
    EXPECT_FALSE(sorgente.WriteDXF(file.string(), 20));
    EXPECT_EQ(sorgente.UltimoErrore(), "Nessun dispositivo di disegno disponibile");
    Conteggi c;
    vantor::InstallaRasterizzatore([&] { return std::make_unique<RasterizzatoreFinto>(c); });
    ASSERT_TRUE(sorgente.WriteDXF(file.string(), 20)) << sorgente.UltimoErrore();
    EXPECT_EQ(c.linee, 1);
    EXPECT_EQ(c.archi, 1);
    EXPECT_EQ(c.riempimenti, 1);
    EXPECT_EQ(c.testi, 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    vantor::InstallaRasterizzatore({});
}

// A table of cells: a title joined over three columns, a row of texts left,
// centre and right aligned, heights times the factor. Widths: each column
// its widest single text (0.8 h a character) plus 2 h; rows twice their
// tallest text. Worked by hand: h = 10 x 1.5 = 15 (title 12 x 1.5 = 18);
// "AAAA" 4 x 0.8 x 15 + 30 = 78, "B" 12 + 30 = 42 (at least 2 h = 36,
// the tallest cell's), "CC" 24 + 30 = 54; the title 20 x 0.8 x 18 + 36 =
// 324 > 78 + 42 + 54 = 174 widens the last column by 150 to 204; width
// 324; rows 36 and 30, height 66.
TEST(Kestra, TabellaConCelleUniteEAllineamenti)
{
    TDXFReaderD_vd d;
    const TVetCelle_vd celle = {
        {{"Titolo della tabella", "CC", 12, true}, {"", "CC", 10, true}, {"", "CC", 10, false}},
        {{"AAAA", "LC", 10, false}, {"B", "CC", 10, false}, {"CC", "RC", 10, false}},
    };
    double w = 0, h = 0;
    const int prima = d.AddTabella(100, 500, 1.5, "0", celle, w, h);
    EXPECT_NEAR(w, 324, 1e-9);
    EXPECT_NEAR(h, 66, 1e-9);
    const auto& ent = d.Disegno().entita;
    int croci = 0;
    std::map<std::string, const vantor::DxfEntita*> testi;
    for (std::size_t k = static_cast<std::size_t>(prima - 1); k < ent.size(); ++k) {
        const auto& e = ent[k];
        if (e.tipo == DxfTipo::Testo)
            testi[e.testo] = &e;
        // No line between the columns crosses the title's row (y 464 .. 500).
        if (e.tipo == DxfTipo::Linea && e.punti[0].X == e.punti[1].X && e.punti[0].X > 100.01 &&
            e.punti[0].X < 423.99 && std::max(e.punti[0].Y, e.punti[1].Y) > 464.01)
            ++croci;
    }
    EXPECT_EQ(croci, 0);
    ASSERT_EQ(testi.size(), 4u);
    EXPECT_NEAR(testi["Titolo della tabella"]->punti[0].X, 100 + 324 / 2.0, 1e-4);
    EXPECT_NEAR(testi["Titolo della tabella"]->punti[0].Y, 500 - 18, 1e-4);
    EXPECT_NEAR(testi["Titolo della tabella"]->altezza, 18, 1e-6);
    // Left: half a height in from the cell's left side; right: from its right.
    EXPECT_NEAR(testi["AAAA"]->punti[0].X, 100 + 7.5, 1e-4);
    EXPECT_EQ(testi["AAAA"]->allineaH, 0);
    EXPECT_NEAR(testi["B"]->punti[0].X, 100 + 78 + 21, 1e-4);
    EXPECT_NEAR(testi["CC"]->punti[0].X, 100 + 324 - 7.5, 1e-4);
    EXPECT_EQ(testi["CC"]->allineaH, 2);
    EXPECT_NEAR(testi["CC"]->punti[0].Y, 500 - 36 - 15, 1e-4);
}
