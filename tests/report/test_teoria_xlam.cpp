// The cross-laminated chapter's pictures: which, where and how the document
// that carries them reads back elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include "EsempioRelazione.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/input/URelazione_Teoria.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

class TeoriaXlam : public EsempioRelazione {
protected:
    fs::path ScriviCapitolo()
    {
        const fs::path file = cartella / "xlam.rtf";
        EXPECT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
        vantor::StampaInitVar(0);
        StampaTeoriaElementiXlam();
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        return file;
    }
};

std::string Leggi(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}


// The fifteen pictures come in the order of the text, each at its size, and
// each next to the words it illustrates.
TEST_F(TeoriaXlam, ImmaginiInOrdine)
{
    const vantor::TBitmap attese[] = {Image38(), Image43(), Image44(), Image39(), Image40(), Image41(), Image42(),
                                      Image52(), Image45(), Image46(), Image47(), Image48(), Image49(), Image50(),
                                      Image51()};
    const std::string rtf = Leggi(ScriviCapitolo());
    const std::regex pict(R"(\\pict\\pngblip\\picw(\d+)\\pich(\d+))");
    std::vector<std::pair<int, int>> trovate;
    std::vector<std::size_t> posizioni;
    for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), pict); it != std::sregex_iterator(); ++it) {
        trovate.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
        posizioni.push_back(static_cast<std::size_t>(it->position()));
    }
    ASSERT_EQ(trovate.size(), std::size(attese));
    for (std::size_t i = 0; i < trovate.size(); ++i) {
        EXPECT_EQ(trovate[i].first, attese[i].Width()) << i;
        EXPECT_EQ(trovate[i].second, attese[i].Height()) << i;
    }
    EXPECT_EQ(attese[0].Width(), 633);
    EXPECT_EQ(attese[0].Height(), 327);
    EXPECT_EQ(attese[3].Width(), 419);
    // Where they stand: the plate after the list of forces, the graph before
    // its caption, the symbol inside its legend line, the rolling formulas last.
    auto prima = [&](std::size_t k, const std::string& testo) {
        const auto t = rtf.find(testo);
        ASSERT_NE(t, std::string::npos) << testo;
        EXPECT_LT(posizioni[k], t) << k << " " << testo;
    };
    auto dopo = [&](std::size_t k, const std::string& testo) {
        const auto t = rtf.find(testo);
        ASSERT_NE(t, std::string::npos) << testo;
        EXPECT_GT(posizioni[k], t) << k << " " << testo;
    };
    dopo(0, "M11, M22, M12, M21, V13, V23");
    prima(0, "La verifiche effettuate");
    prima(3, "Valori del coefficiente di sistema secondo il DIN 1052");
    dopo(3, "coefficiente di sistema;");
    prima(7, "momento flettente diretto secondo la direzione ortogonale");
    prima(7, "posizione dello strato i");
    dopo(7, "numero di strati con fibratura parallela");
    dopo(13, "Verifica di Rolling");
    prima(14, "Il valore del coefficiente di sistema si considera pari a 1.25.");
    // Pictures of the same formula are the same picture.
    EXPECT_EQ(Image47().Png(), Image49().Png());
}

// The sketch of the plate is drawn: both views hold the three layer colours
// and some ink on every third of the width.
TEST(TeoriaXlamDisegno, PiastraDisegnata)
{
    const auto b = Image38();
    int colorati = 0;
    for (int terzo = 0; terzo < 3; ++terzo) {
        int scuri = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = terzo * b.Width() / 3; x < (terzo + 1) * b.Width() / 3; ++x) {
                const auto c = b.Pixel(x, y);
                scuri += c == 0;
                colorati += c != 0 && c != vantor::clWhite;
            }
        EXPECT_GT(scuri, 200) << terzo;
    }
    EXPECT_GT(colorati, 5000);
}

// The chapter read back: our reader, unrtf and LibreOffice.
TEST_F(TeoriaXlam, LettoDaAltriProgrammi)
{
    const fs::path file = ScriviCapitolo();
    const std::string t = TestoDocumentoRtf(file);
    EXPECT_NE(t.find("Elementi in Xlam."), std::string::npos);
    EXPECT_NE(t.find(": momento flettente diretto secondo la direzione ortogonale alla fibratura dello strato da  "
                     "verificare;"),
              std::string::npos);
    if (std::system("command -v unrtf >/dev/null 2>&1") == 0) {
        const fs::path testo = cartella / "unrtf.txt";
        ASSERT_EQ(std::system(("unrtf --text '" + file.string() + "' > '" + testo.string() + "' 2>/dev/null").c_str()),
                  0);
        EXPECT_NE(Leggi(testo).find("Verifica di Rolling"), std::string::npos);
    }
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    const std::string cmd = "HOME='" + cartella.string() + "' timeout 180 soffice -env:UserInstallation=file://" +
                            (cartella / "profilo").string() + " --headless --convert-to pdf --outdir '" +
                            cartella.string() + "' '" + file.string() + "' >'" + (cartella / "lo.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << Leggi(cartella / "lo.log");
    const fs::path pdf = cartella / "xlam.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(Leggi(pdf).substr(0, 5), "%PDF-");
    if (const char* copia = std::getenv("MOVRA_COPIA_PDF_XLAM"))
        fs::copy_file(pdf, copia, fs::copy_options::overwrite_existing);
}

} // namespace
