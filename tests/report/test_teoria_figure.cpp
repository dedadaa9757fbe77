// The pictures of the verification-procedure chapters and of the buckling
// section: their content, their size at print, their place in the text and
// how the document that carries them reads back in LibreOffice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "report/input/URelazione_Teoria.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

std::string LeggiFig(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sizes and offsets of the pictures of an RTF text, in order.
struct TPictFig {
    int w, h;
    std::size_t pos;
};
std::vector<TPictFig> ImmaginiRtfFig(const std::string& rtf)
{
    const std::regex pict(R"(\\pict\\pngblip\\picw(\d+)\\pich(\d+))");
    std::vector<TPictFig> r;
    for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), pict); it != std::sregex_iterator(); ++it)
        r.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), static_cast<std::size_t>(it->position())});
    return r;
}

int InchiostroFig(const vantor::TBitmap& b)
{
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += b.Pixel(x, y) != vantor::clWhite;
    return n;
}

// The document converted by LibreOffice; empty when LibreOffice is missing.
fs::path InPdfFig(const fs::path& file, const fs::path& cartella)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        return {};
    const std::string cmd = "HOME='" + cartella.string() + "' timeout 180 soffice -env:UserInstallation=file://" +
                            (cartella / "profilo").string() + " --headless --convert-to pdf --outdir '" +
                            cartella.string() + "' '" + file.string() + "' >'" + (cartella / "lo.log").string() +
                            "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << LeggiFig(cartella / "lo.log");
    fs::path pdf = file;
    pdf.replace_extension(".pdf");
    EXPECT_TRUE(fs::exists(pdf));
    return pdf;
}

// Images of a PDF file.
std::size_t ImmaginiPdfFig(const std::string& p)
{
    std::size_t n = 0;
    for (const char* chiave : {"/Subtype/Image", "/Subtype /Image"})
        for (auto k = p.find(chiave); k != std::string::npos; k = p.find(chiave, k + 1))
            ++n;
    return n;
}

class TeoriaFigure : public EsempioRelazione {
protected:
    void SetUp() override
    {
        EsempioRelazione::SetUp();
        preferenze = checkdata::PreferenzeVerifiche();
    }
    void TearDown() override
    {
        checkdata::PreferenzeVerifiche() = preferenze;
        EsempioRelazione::TearDown();
    }
    fs::path ScriviCapitoli(const std::string& nome, const std::function<void()>& scrittore)
    {
        const fs::path file = cartella / nome;
        EXPECT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
        vantor::StampaInitVar(0);
        scrittore();
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        return file;
    }
    checkdata::TPreferenzeVerifiche preferenze;
};


// Every picture is drawn, fits the text width of an A4 page at the writer's
// 96 pixels per inch (18 cm = 680 pixels), and the drawn laws keep the
// sizes of the settings window's bitmaps.
TEST(FigureTeoriaDisegno, DimensioniEInchiostro)
{
    struct Caso {
        const char* nome;
        std::function<vantor::TBitmap()> f;
        int w, h; // 0: a formula, any size within the page
    } casi[] = {
        {"imgPushOv1", imgPushOv1, 302, 209},       {"img_MatIncr", img_MatIncr, 371, 336},
        {"img_MatPlast", img_MatPlast, 351, 336},   {"Image57", Image57, 362, 309},
        {"Image58", Image58, 0, 0},                 {"img_modSeizeMoehle", img_modSeizeMoehle, 314, 259},
        {"img_formSeizeMoehle", img_formSeizeMoehle, 0, 0},
        {"img_CernPlast1", img_CernPlast1, 0, 0},   {"img_CernPlast2", img_CernPlast2, 0, 0},
        {"img_CernPlast3", img_CernPlast3, 0, 0},   {"img_CernPlast4", img_CernPlast4, 0, 0},
        {"img_CernPlast5", img_CernPlast5, 0, 0},   {"Image3", Image3, 256, 171},
        {"Image11", Image11, 325, 256},             {"Image5", Image5, 506, 251},
        {"Image65", Image65, 0, 0},                 {"pilcomp1", pilcomp1, 0, 0},
        {"pilcomp2", pilcomp2, 0, 0},               {"pilcomp3", pilcomp3, 0, 0},
        {"pilcomp4", pilcomp4, 169, 160},           {"pilcomp5", pilcomp5, 0, 0},
        {"pilcomp6", pilcomp6, 0, 0},               {"pilcomp7", pilcomp7, 0, 0},
        {"pilcomp8", pilcomp8, 0, 0},               {"pilcomp9", pilcomp9, 0, 0},
        {"pilcomp10", pilcomp10, 678, 509},         {"pilcomp11", pilcomp11, 0, 0},
        {"Image22", Image22, 0, 0},                 {"Image23", Image23, 0, 0},
        {"Image24", Image24, 0, 0},                 {"Image25", Image25, 0, 0},
        {"Image27", Image27, 0, 0},                 {"Image28", Image28, 0, 0},
        {"Image29", Image29, 0, 0},                 {"Image30", Image30, 0, 0},
        {"Image31", Image31, 0, 0},                 {"Image32", Image32, 0, 0},
        {"Image34", Image34, 0, 0},                 {"Image35", Image35, 0, 0},
        {"Image36", Image36, 0, 0},
    };
    const char* dove = std::getenv("MOVRA_DISEGNI");
    for (const auto& c : casi) {
        const vantor::TBitmap b = c.f();
        if (c.w > 0) {
            EXPECT_EQ(b.Width(), c.w) << c.nome;
            EXPECT_EQ(b.Height(), c.h) << c.nome;
        }
        EXPECT_LE(b.Width(), 680) << c.nome;
        EXPECT_GE(b.Height(), 12) << c.nome;
        // Some ink, but a drawing on white: at most half the pixels.
        const int ink = InchiostroFig(b);
        EXPECT_GT(ink, 40) << c.nome;
        EXPECT_LT(ink, b.Width() * b.Height() / 2) << c.nome;
        if (dove) {
            const auto png = b.Png();
            std::ofstream(fs::path(dove) / (std::string(c.nome) + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }
    // Several lines make one picture: the confinement coefficients stand
    // taller than one of their lines alone.
    EXPECT_GT(pilcomp6().Height(), 5 * pilcomp5().Height());
    EXPECT_GT(Image58().Height(), 4 * img_CernPlast3().Height());
    // The filled tube names its wall thickness t, up to the right of the
    // section, beside the sketch it is drawn over.
    const auto tubo = pilcomp4();
    int t = 0;
    for (int y = 17; y <= 30; ++y)
        for (int x = 150; x <= 162; ++x)
            t += tubo.Pixel(x, y) != vantor::clWhite;
    EXPECT_GT(t, 5);
    // The two codes that use the norm's formula show the same formula.
    EXPECT_EQ(img_CernPlast1().Png(), img_CernPlast2().Png());
    EXPECT_NE(img_CernPlast3().Png(), img_CernPlast5().Png());
}

// The loops of the Menegotto-Pinto picture follow the law itself. With
// b = 0.08 and R0 = 20, in units of the yield strain and stress:
// - first loading at ε* = 1: σ* = 0.08 + 0.92 / 2^(1/20) = 0.92 / 1.035265 + 0.08 = 0.96866;
// - at ε = 4 the curve lies on its hardening asymptote: σ = 0.08·4 + 0.92
//   = 1.24 (the curved part is 4^-20 away);
// - the unloading elastic line σ = 1.24 + (ε − 4) meets the compression
//   asymptote σ = −1 + 0.08 (ε + 1) at ε0 = (4 − 1.24 − 1 + 0.08) / 0.92
//   = 2, σ0 = −0.76;
// - ξ1 = 4 − 1 = 3, R1 = 20 − 18.5·3 / (0.15 + 3) = 2.380952.
TEST(FigureTeoriaDisegno, MenegottoPinto)
{
    const ParametriMenegottoPinto p = CicliMenegottoPinto();
    EXPECT_NEAR(SigmaCicliMenegottoPinto(p, 0, 1.0), 0.08 + 0.92 / std::pow(2.0, 1.0 / 20), 1e-12);
    EXPECT_NEAR(SigmaCicliMenegottoPinto(p, 0, 1.0), 0.96866, 1e-5);
    EXPECT_NEAR(p.rami[1].er, 4.0, 1e-12);
    EXPECT_NEAR(p.rami[1].sr, 1.24, 1e-10);
    EXPECT_NEAR(p.rami[1].e0, 2.0, 1e-10);
    EXPECT_NEAR(p.rami[1].s0, -0.76, 1e-10);
    EXPECT_NEAR(p.xi[0], 3.0, 1e-12);
    EXPECT_NEAR(p.rami[1].R, 2.380952, 1e-6);
    // Each branch starts where the one before it turned back.
    for (int k = 1; k < 3; ++k)
        EXPECT_NEAR(SigmaCicliMenegottoPinto(p, k - 1, p.rami[k].er), p.rami[k].sr, 1e-12) << k;
    // A softer curve after a larger excursion: R2 < R1 < R0.
    EXPECT_GT(p.xi[1], p.xi[0]);
    EXPECT_LT(p.rami[2].R, p.rami[1].R);
    // The first reversal is drawn: x = 168 + 4·28 = 280, y = 158 − 1.24·70 ≈ 71.
    const auto b = Image57();
    int blu = 0;
    for (int y = 66; y <= 76; ++y)
        for (int x = 275; x <= 285; ++x)
            blu += b.Pixel(x, y) == 0xA03000;
    EXPECT_GT(blu, 5);
}

// Which hinge-length formula each design code and method gives.
TEST(FigureTeoriaDisegno, LunghezzaCerniera)
{
    struct Caso {
        vantor::TNormativa norma;
        uint8_t metodo;
        int immagine;
        const char* fonte;
    } casi[] = {
        {vantor::TNormativa::DM2008, 0, 1, "circ. 617/2009"},           {vantor::TNormativa::Eurocodici, 0, 2, "Eurocodice 8-3 par. A.5"},
        {vantor::TNormativa::DM2018, 0, 5, "Panagiotakos & Al. (2001)"}, {vantor::TNormativa::DM2008, 1, 3, "Roride & Vudurudid (1992)"},
        {vantor::TNormativa::Eurocodici, 2, 4, "Eurocodice 8-3 par. A.9"},   {vantor::TNormativa::DM2018, 3, 5, "Panagiotakos & Al. (2001)"},
        {vantor::TNormativa::DM2008, 2, 4, "Eurocodice 8-3 par. A.9"},
    };
    for (const auto& c : casi) {
        const auto r = LunghezzaCernieraPlasticaRel(c.norma, c.metodo);
        EXPECT_EQ(r.immagine, c.immagine) << static_cast<int>(c.norma) << " " << int(c.metodo);
        EXPECT_NE(r.frase.find(c.fonte), std::string::npos) << r.frase;
        EXPECT_EQ(r.frase.rfind("Il calcolo della lunghezza della cerniera plastica è stato effettuato", 0), 0u);
    }
}

// The chapters written one after the other: each picture in its place and
// at its size, then the document through LibreOffice.
TEST_F(TeoriaFigure, ImmaginiNeiCapitoli)
{
    auto& pref = checkdata::PreferenzeVerifiche();
    pref.Varie.VerTaglio_C8_7_2_8 = true;
    auto& codici = modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    codici.Normativa = vantor::TNormativa::DM2008;
    modello.EditorMateriali.AcciaioArm(1).Usato = true;
    const fs::path file = ScriviCapitoli("teoria.rtf", [&] {
        StampaTitoloProceduraVerifica();
        StampaProceduraVerificaNonLineare(modello);
        StampaTeoriaElementiCA(modello);
        StampaTeoriaElementiAcciaio(modello);
        StampaTeoriaColonneComposte();
        StampaTeoriaBuckling({4.71, 6.0});
    });
    const std::string rtf = LeggiFig(file);
    const vantor::TBitmap attese[] = {
        imgPushOv1(), img_MatPlast(), img_modSeizeMoehle(), img_formSeizeMoehle(), img_CernPlast1(), // pushover
        Image3(),     Image11(),      Image5(),           Image65(),                                 // concrete
        Image22(),    Image23(),      Image24(),          Image27(),  Image25(),                     // steel, LT
        Image28(),    Image29(),      Image30(),          Image31(),  Image32(),                     // web panels
        pilcomp1(),   pilcomp2(),     pilcomp4(),         pilcomp3(), pilcomp5(), pilcomp6(),        // composite
        pilcomp7(),   pilcomp8(),     pilcomp9(),         pilcomp10(), pilcomp11(),
        Image34(),    Image35(),      Image36(),                                                     // buckling
    };
    const auto trovate = ImmaginiRtfFig(rtf);
    ASSERT_EQ(trovate.size(), std::size(attese));
    for (std::size_t i = 0; i < trovate.size(); ++i) {
        EXPECT_EQ(trovate[i].w, attese[i].Width()) << i;
        EXPECT_EQ(trovate[i].h, attese[i].Height()) << i;
    }
    auto tra = [&](std::size_t k, const std::string& prima, const std::string& dopo) {
        const auto a = rtf.find(prima), b = rtf.find(dopo);
        ASSERT_NE(a, std::string::npos) << prima;
        ASSERT_NE(b, std::string::npos) << dopo;
        EXPECT_LT(a, trovate[k].pos) << k << " " << prima;
        EXPECT_GT(b, trovate[k].pos) << k << " " << dopo;
    };
    tra(0, "Kent & Park (1971)", "resistenza a compressione del calcestruzzo;");
    tra(1, "elastico-perfettamente plastico (K=0)", "modulo elastico dell");
    tra(3, "Sezen & Moehle (2005)", "1 per duttilit");
    tra(4, "circ. 617/2009", "Campo 1");
    tra(5, "parabola-rettangolo", "deformazione caratteristica;");
    tra(7, "sei diversi campi", "Campo 1");
    tra(8, "Eurocodice 8 parte 3", "Per il significato dei vari parametri");
    // The plateau slenderness opens its own line of text.
    tra(12, "dalla Tab. 4.2.VII.", "stato assunto pari a 0.4.");
    {
        const auto k = rtf.find("stato assunto pari a 0.4.");
        EXPECT_EQ(rtf.substr(trovate[12].pos, k - trovate[12].pos).find("\\par"), std::string::npos);
    }
    tra(14, "Ed essendo, inoltre:", "I pannelli non irrigiditi");
    tra(24, "I coefficienti", "- Resistenza a taglio della sezione.");
    tra(28, "Circolare 617/2009", "- Resistenza allo scorrimento");
    // The non-trivial solutions stand inside their sentence.
    tra(30, "il problema ammette soluzioni ", " dette ");
    tra(31, "seguente relazione:", "rappresenta un vettore");
    tra(32, "inflessione equivalente attraverso", "lunghezza libera di inflessione equivalente;");

    const fs::path pdf = InPdfFig(file, cartella);
    if (pdf.empty()) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    const std::string p = LeggiFig(pdf);
    EXPECT_EQ(p.substr(0, 5), "%PDF-");
    // Every picture reached the PDF as an image of its own (identical
    // pictures may be shared).
    EXPECT_GE(ImmaginiPdfFig(p), std::size(attese) - 3);
    if (const char* copia = std::getenv("MOVRA_COPIA_PDF_TEORIA"))
        fs::copy_file(pdf, copia, fs::copy_options::overwrite_existing);
}

// The whole report of the example with the concrete chapter ticked holds
// its three figures; with the cyclic shear check the formula picture too.
TEST_F(TeoriaFigure, RelazioneDellEsempio)
{
    checkdata::PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8 = true;
    RipristinaAlberoParagrafi();
    ASSERT_NE(NodiAlberoParagrafi[14], 0);
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[13], true);
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[14], true);
    const fs::path file = cartella / "r.rtf";
    ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
    const std::string rtf = LeggiFig(file);
    const auto im = ImmaginiRtfFig(rtf);
    const auto ca = rtf.find("Elementi in C.A. .");
    ASSERT_NE(ca, std::string::npos);
    std::vector<std::pair<int, int>> nelCapitolo;
    for (const auto& x : im)
        if (x.pos > ca)
            nelCapitolo.emplace_back(x.w, x.h);
    const std::vector<std::pair<int, int>> attese = {{256, 171}, {325, 256}, {506, 251},
                                                     {Image65().Width(), Image65().Height()}};
    ASSERT_GE(nelCapitolo.size(), attese.size());
    EXPECT_EQ(std::vector(nelCapitolo.begin(), nelCapitolo.begin() + 4), attese);
    // The whole report through LibreOffice, its pictures with it.
    const fs::path pdf = InPdfFig(file, cartella);
    if (pdf.empty()) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    const std::string p = LeggiFig(pdf);
    EXPECT_EQ(p.substr(0, 5), "%PDF-");
    EXPECT_GE(ImmaginiPdfFig(p), 4u);
}

} // namespace
