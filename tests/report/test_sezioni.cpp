// The cross-section chapter: headings, drawings to scale and properties.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/vantor/Formato.h"
#include "platform/vantor/RtfLettura.h"
#include "report/EsempioRelazione.h"
#include "report/engine/URelazione_Disegno.h"
#include "report/input/URelazione_Input.h"
#include "report/input/URelazione_Teoria.h"

using namespace report;
namespace fs = std::filesystem;

namespace {

class Sezioni : public EsempioRelazione {
protected:
    // A used member of the example gets section type `s`; returns its number.
    int Usa(const vantor2::TSezione& s)
    {
        const int t = modello.EditorTipologie.Aggiungi(s);
        for (int p = 0; p <= modello.GestioneAste.numPiani(); ++p)
            if (modello.GestioneAste.numElementi(p) > 0) {
                modello.GestioneAste.setTipSezione(p, 1, t);
                return t;
            }
        ADD_FAILURE() << "nessuna asta";
        return t;
    }
    std::string Scrivi()
    {
        const fs::path f = cartella / "s.rtf";
        EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
        StampaElencoSezioniTrasversali(modello);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        rtf = LeggiFile(f);
        return TestoDocumentoRtf(f);
    }
    static std::string LeggiFile(const fs::path& f)
    {
        std::ifstream i(f, std::ios::binary);
        std::ostringstream s;
        s << i.rdbuf();
        return s.str();
    }
    std::string rtf;
};

int PixelScuri(const vantor::TBitmap& b, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += b.Pixel(x, y) == 0;
    return n;
}


// A 30 x 50 cm rectangle: drawn 75 x 125 pixels about the centre (scale
// 250/50 halved), its outline black, its inside white.
TEST(DisegnoSezione, RettangoloAScala)
{
    vantor2::TSezione s;
    s.Forma = 'R';
    s.D[1] = 30;
    s.D[2] = 50;
    const auto b = DisegnoSezione(s);
    ASSERT_EQ(b.Width(), 250);
    ASSERT_EQ(b.Height(), 250);
    // Left and right edges at x = 87.5 and 162.5, top and bottom at y = 62.5 and 187.5.
    EXPECT_GT(PixelScuri(b, 86, 90, 89, 110), 15);
    EXPECT_GT(PixelScuri(b, 161, 90, 164, 110), 15);
    EXPECT_GT(PixelScuri(b, 100, 61, 110, 64), 8);
    EXPECT_GT(PixelScuri(b, 100, 186, 110, 189), 8);
    EXPECT_EQ(PixelScuri(b, 95, 70, 155, 120), 0);
    // Nothing black far outside the outline but the dimension figures.
    EXPECT_EQ(PixelScuri(b, 0, 0, 60, 40), 0);
}

// A circle and a T: the circle touches the extent on all four sides; the
// T's flange spans the whole width at the top.
TEST(DisegnoSezione, CerchioET)
{
    vantor2::TSezione c;
    c.Forma = 'C';
    c.D[1] = 40;
    const auto b = DisegnoSezione(c);
    // Radius 40/2 x 250/40 / 2 = 62.5 pixels about the centre.
    EXPECT_GT(PixelScuri(b, 61, 115, 64, 135), 0);
    EXPECT_GT(PixelScuri(b, 186, 115, 189, 135), 0);
    EXPECT_GT(PixelScuri(b, 115, 61, 135, 64), 0);
    EXPECT_EQ(PixelScuri(b, 95, 80, 115, 100), 0);

    vantor2::TSezione t;
    t.Forma = 'T';
    t.D[1] = 20; // web
    t.D[2] = 60; // height
    t.D[3] = 60; // flange width
    t.D[4] = 12; // flange thickness
    const auto bt = DisegnoSezione(t);
    // Copies for looking at them (MOVRA_DISEGNI=folder).
    if (const char* dove = std::getenv("MOVRA_DISEGNI")) {
        for (const auto& [nome, bmp] : {std::pair{"cerchio.png", b}, std::pair{"t.png", bt}}) {
            const auto png = bmp.Png();
            std::ofstream(fs::path(dove) / nome, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }
    // Scale 250/60 halved: the flange top at y = 125 - 30 * 2.083 = 62.5,
    // from x = 62.5 to 187.5; the web 41.7 px wide about the centre.
    EXPECT_GT(PixelScuri(bt, 65, 61, 185, 64), 100);
    EXPECT_EQ(PixelScuri(bt, 65, 120, 95, 180), 0);
    EXPECT_GT(PixelScuri(bt, 102, 150, 106, 180), 20);
}

// The drawing's text: digits and letters of the stroke font.
TEST(DisegnoSoftware, TestoECaratteriIgnoti)
{
    TDisegnoSoftware d;
    d.Inizia(120, 40, vantor::clWhite);
    d.Testo(2, 2, "σ 12.5 εcu", 12, 0, 0);
    d.Testo(90, 2, "\x01", 12, 0, 0); // not in the font: a box
    const auto b = d.Termina();
    EXPECT_GT(PixelScuri(b, 0, 0, 80, 20), 40);
    EXPECT_GT(PixelScuri(b, 90, 0, 100, 20), 10);
    EXPECT_NEAR(TDisegnoSoftware::LarghezzaTesto("12", 12), 22.0, 1e-9);
}

// The chapter: a heading per used type, its picture, A, J, material and
// weight by the formula weight = unit weight x A / 10000.
TEST_F(Sezioni, CapitoloConDisegniEProprieta)
{
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "Trave 30x50";
    s.D[1] = 30;
    s.D[2] = 50;
    s.NumMateriale = 1;
    s.TipoMateriale = 0;
    const int t = Usa(s);
    vantor2::TSezione nonUsata = s;
    nonUsata.Nome = "Mai usata";
    modello.EditorTipologie.Aggiungi(nonUsata);
    const std::string testo = Scrivi();
    EXPECT_NE(testo.find(vantor::Format("Tipologia N.%d (Sezione Rettangolare)", {t})), std::string::npos);
    EXPECT_NE(testo.find("Nome\t\t= Trave 30x50"), std::string::npos);
    EXPECT_NE(testo.find("A\t\t= 1500 cm²"), std::string::npos);
    // Jx = 30 * 50³ / 12 = 312500, Jy = 50 * 30³ / 12 = 112500.
    EXPECT_NE(testo.find("Jx\t\t= 312500 cm4"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Jy\t\t= 112500 cm4"), std::string::npos);
    const double peso = modello.EditorMateriali.Cls(1).GetPesoSP() * 1500.0 / 10000.0;
    EXPECT_NE(testo.find(vantor::Format("Peso\t\t= %1.0f daN/m", {peso})), std::string::npos);
    EXPECT_EQ(testo.find("Mai usata"), std::string::npos);
    // One picture per used type, as PNG.
    int immagini = 0;
    for (std::size_t k = rtf.find("\\pngblip"); k != std::string::npos; k = rtf.find("\\pngblip", k + 1))
        ++immagini;
    EXPECT_EQ(immagini, static_cast<int>(TipologieUsate(modello).size()));
    // No shaded paragraph behind the pictures (LibreOffice painted it black).
    EXPECT_EQ(rtf.find("\\cbpat"), std::string::npos);
}

// The figures of the concrete theory: their sizes, the parabola's peak at
// εck = 0.002 of the 0.0035 span, and the three of them in the chapter.
TEST(FigureTeoria, DimensioniEContenuto)
{
    const auto pr = DiagrammaParabolaRettangolo();
    const auto ac = DiagrammaAcciaio();
    const auto cr = DiagrammaCampiRottura();
    const auto ks = DiagrammaCoefficienteSistema();
    const auto nm = DiagrammaInterazioneNM();
    const auto kp = DiagrammaKentPark();
    const auto mi = DiagrammaAcciaioBilineare(true);
    const auto mp = DiagrammaAcciaioBilineare(false);
    const auto ef = DiagrammaTaglioElastoFragile();
    EXPECT_EQ(kp.Width(), 302);
    EXPECT_EQ(kp.Height(), 209);
    EXPECT_EQ(mi.Width(), 371);
    EXPECT_EQ(mp.Width(), 351);
    EXPECT_EQ(mi.Height(), 336);
    EXPECT_EQ(ef.Width(), 314);
    EXPECT_EQ(ef.Height(), 259);
    // Perfectly plastic: the branch beyond yield is flat (y = 180 - 80 at the right end).
    EXPECT_EQ(mp.Pixel(175 + 130, 100), 0xA03000);
    const auto cc = DisegnoColonnaCircolare();
    EXPECT_EQ(nm.Width(), 678);
    EXPECT_EQ(nm.Height(), 509);
    EXPECT_EQ(cc.Width(), 169);
    EXPECT_EQ(cc.Height(), 160);
    EXPECT_EQ(ks.Width(), 419);
    EXPECT_EQ(ks.Height(), 278);
    // Line 2 reaches 1,2 at n = 8 (x = 50 + 7·36 = 302, y = 40) and stays there.
    EXPECT_EQ(ks.Pixel(330, 40), 0x0000C0);
    EXPECT_EQ(ks.Pixel(302, 40), 0x0000C0);
    EXPECT_EQ(pr.Width(), 256);
    EXPECT_EQ(pr.Height(), 171);
    EXPECT_EQ(ac.Width(), 325);
    EXPECT_EQ(ac.Height(), 256);
    EXPECT_EQ(cr.Width(), 506);
    EXPECT_EQ(cr.Height(), 251);
    // The constant branch at y = 45 from x = 30 + 190·0.002/0.0035 ≈ 138.6 to 220.
    int blu = 0;
    for (int x = 145; x <= 215; ++x)
        blu += pr.Pixel(x, 45) == 0xA03000;
    EXPECT_GT(blu, 65);
    // The parabola is below the peak before εck: nothing on y = 45 at x = 60.
    EXPECT_NE(pr.Pixel(60, 45), 0xA03000);
    if (const char* dove = std::getenv("MOVRA_DISEGNI"))
        for (const auto& [nome, bmp] : {std::pair{"pr.png", pr}, std::pair{"ac.png", ac}, std::pair{"cr.png", cr}, std::pair{"ks.png", ks}, std::pair{"nm.png", nm}, std::pair{"cc.png", cc}, std::pair{"kp.png", kp}, std::pair{"mi.png", mi}, std::pair{"mp.png", mp}, std::pair{"ef.png", ef}}) {
            const auto png = bmp.Png();
            std::ofstream(fs::path(dove) / nome, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
}

// The composite-column chapter: its sections in order, the slenderness
// table, its two figures and its nine formula pictures (slenderness, the
// two plastic resistances, the slenderness limit of confinement, the six
// confinement coefficients in one picture, buckling reduction and its Φ,
// second-order factor, the two biaxial checks in one picture).
TEST_F(Sezioni, TeoriaColonneComposte)
{
    const fs::path f = cartella / "cc.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
    StampaTeoriaColonneComposte();
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    const std::string t = TestoDocumentoRtf(f);
    const auto l = vantor::LeggiRtf(LeggiFile(f));
    EXPECT_EQ(l.immagini, 11);
    std::size_t prec = 0;
    for (const char* s : {"Colonne composte di acciaio - calcestruzzo.", "- Considerazioni generali.",
                          "Sezione circolare cava riempita di calcestruzzo: d/t limite|",
                          "- Resistenza a compressione della sezione.", "- Resistenza a taglio della sezione.",
                          "- Stabilità delle membrature - Colonne compresse.",
                          "- Stabilità delle membrature - Colonne presso inflesse.",
                          "- Resistenza allo scorrimento fra i componenti.", "0.55 MPa",
                          "- Resistenza plastica delle zone dissipative.", "- Analisi strutturale."}) {
        const auto k = t.find(s, prec);
        ASSERT_NE(k, std::string::npos) << s;
        prec = k;
    }
}

} // namespace
