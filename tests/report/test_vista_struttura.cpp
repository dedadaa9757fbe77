// The structure picture of the title page: drawn by the model through the
// report's own rasteriser, inserted once, its temporary file cleaned up, the
// settings' picture options carried to the drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EsempioRelazione.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Vista3DModello.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/URelazione_Disegno.h"
#include "report/input/URelazione_Intro.h"

using namespace report;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exactly as written. A file that cannot be opened gives an empty
// string, not an error, so a missing document only shows in what the caller then expects of the
// parsed result.
std::string LeggiFileTesto(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Writes a document holding nothing but the title page and parses it back. The document has to be
// closed before it is read, as the parser works on the finished file. The opening is checked with
// EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
vantor::RtfLetto ScriviFrontespizio(const nubrel::TInputMovra& m, const fs::path& f)
{
    EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
    StampaFrontespizio(m, 1);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    return vantor::LeggiRtf(LeggiFileTesto(f));
}

// Exact comparison, with no tolerance on colours. Sizes are compared first, so the loops never ask
// b for a pixel outside its bounds.
bool StesseImmagini(const vantor::TBitmap& a, const vantor::TBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

} // namespace

using Frontespizio = EsempioRelazione;

TEST_F(Frontespizio, CarriesTheStructurePictureAndLeavesNoTemporaryFile)
{
    const auto l = ScriviFrontespizio(modello, cartella / "f.rtf");
    EXPECT_EQ(l.immagini, 1);
    EXPECT_FALSE(fs::exists(cartella / "temp.Bmp"));

    // Same model with only this setting turned off: the count falls from 1 to 0, which shows that
    // the picture counted above was the structure's.
    ImpostazioniRelazione.ImmagineStruttura = false;
    EXPECT_EQ(ScriviFrontespizio(modello, cartella / "g.rtf").immagini, 0);
}

TEST_F(Frontespizio, WholeReportHasThePictureOnItsTitlePage)
{
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "r.rtf").scritto);
    const auto l = vantor::LeggiRtf(LeggiFileTesto(cartella / "r.rtf"));
    // A lower bound, since other paragraphs of the whole report may bring pictures of their own.
    EXPECT_GE(l.immagini, 1);
    EXPECT_FALSE(fs::exists(cartella / "temp.Bmp"));
}

TEST_F(Frontespizio, SettingsPictureOptionsReachTheDrawing)
{
    auto& r = ImpostazioniRelazione;
    // Values picked to be recognisable in the options read back below; the flags left alone must
    // come back false, so a setting carried to the wrong flag is noticed.
    r.VisioneSolida = false;
    r.ColoriPer = 2;
    r.EscludiAste = true;
    r.EscludiPlatee = true;
    // Mode 2 keeps the file: it is the model's drawing with these options.
    ASSERT_TRUE(vantor::Rtf_OpenDoc((cartella / "x.rtf").string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "",
                                    false, true));
    StampaImmagineStruttura3D(cartella, 2, r, modello);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    EXPECT_EQ(vantor::LeggiRtf(LeggiFileTesto(cartella / "x.rtf")).immagini, 1);
    const auto salvata = CaricaBmp(cartella / "temp.Bmp");
    EXPECT_EQ(salvata.Width(), 487);
    EXPECT_EQ(salvata.Height(), 420);

    nubrel::TOpzioniVista3D o = OpzioniImmagineStruttura();
    EXPECT_FALSE(o.Solida);
    EXPECT_EQ(o.ColoriPer, 2);
    EXPECT_TRUE(o.EscludiAste && o.EscludiPlatee);
    EXPECT_FALSE(o.EscludiPareti || o.EscludiPlinti || o.EscludiSolai || o.EscludiBalconi || o.EscludiTamponamenti);
    TDisegnoSoftware d;
    // The reference drawing: same model, same options and the same 487 x 420 size as the saved
    // file. With another size StesseImmagini would return false before looking at a single pixel.
    const auto c = nubrel::DisegnaVista3D(modello, d, 487, 420, o);
    EXPECT_EQ(c.Aste, 0);
    EXPECT_TRUE(StesseImmagini(salvata, d.Termina()));
    // Counter-check: putting back the Aste alone must change the picture. Without it, the equality
    // above would also hold if the exclusion had no effect on the drawing.
    TDisegnoSoftware conAste;
    o.EscludiAste = false;
    nubrel::DisegnaVista3D(modello, conAste, 487, 420, o);
    EXPECT_FALSE(StesseImmagini(salvata, conAste.Termina()));
}

TEST_F(Frontespizio, ModeOneKeepsTheLargerPictureWithoutInsertingIt)
{
    ASSERT_TRUE(vantor::Rtf_OpenDoc((cartella / "y.rtf").string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "",
                                    false, true));
    // This overload takes the options one by one instead of reading them from the settings. Mode 1
    // leaves temp.Bmp in the folder at 587 x 612, against the 487 x 420 of mode 2, and the
    // document stays without pictures.
    StampaImmagineStruttura3D(cartella, 1, true, 0, false, false, false, false, false, false, false, modello);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    EXPECT_EQ(vantor::LeggiRtf(LeggiFileTesto(cartella / "y.rtf")).immagini, 0);
    const auto b = CaricaBmp(cartella / "temp.Bmp");
    EXPECT_EQ(b.Width(), 587);
    EXPECT_EQ(b.Height(), 612);
}

// The same failure seen from two sides: called directly, the drawing throws EMovra, while the
// title page still gets written and carries a sentence in place of the picture. The empty last
// component gives the folder path its trailing separator.
TEST_F(Frontespizio, PictureThatCannotBeWrittenIsNamedOnThePage)
{
    // A working folder that does not exist: the picture cannot be saved.
    PathArchTmpRel = (cartella / "manca" / "").string();
    const auto l = ScriviFrontespizio(modello, cartella / "e.rtf");
    EXPECT_EQ(l.immagini, 0);
    EXPECT_NE(TestoDocumentoRtf(cartella / "e.rtf").find("Immagine della struttura non disponibile"), std::string::npos);
    EXPECT_THROW(StampaImmagineStruttura3D(cartella / "manca", 0, ImpostazioniRelazione, modello), vantor::EMovra);
}

TEST_F(Frontespizio, FigureOfAnImageControlPassesThroughTheWorkingFolder)
{
    ASSERT_TRUE(vantor::Rtf_OpenDoc((cartella / "z.rtf").string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "",
                                    false, true));
    // The name passed here becomes the name of the temporary file, Image22.bmp in PathArchTmpRel,
    // which must be gone once the figure is in the document.
    StampaFiguraImmagine(vantor::TBitmap(40, 30, vantor::clRed), "Image22", 2);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    EXPECT_EQ(vantor::LeggiRtf(LeggiFileTesto(cartella / "z.rtf")).immagini, 1);
    EXPECT_FALSE(fs::exists(fs::path(PathArchTmpRel) / "Image22.bmp"));
}

TEST_F(Frontespizio, ExternalWordProcessorLayoutDrawsBoxesAndThePictureWhenAsked)
{
    // Puts the global flag back to true when the test ends, even if it leaves early through an
    // exception, so that later tests don't inherit the other layout. It always sets true and
    // doesn't remember the earlier value.
    struct Ripristina {
        ~Ripristina() { EditorInternoScelto = true; }
    } ripristina;
    EditorInternoScelto = false;
    const auto l = ScriviFrontespizio(modello, cartella / "w.rtf");
    const std::string rtf = LeggiFileTesto(cartella / "w.rtf");
    EXPECT_GE(l.forme, 17);
    EXPECT_EQ(l.immagini, 1);
    EXPECT_EQ(l.saltiPagina, 2);
    EXPECT_NE(rtf.find("Comune"), std::string::npos);
    EXPECT_FALSE(fs::exists(cartella / "temp.Bmp"));

    ImpostazioniRelazione.ImmagineStruttura = false;
    const auto senza = ScriviFrontespizio(modello, cartella / "w2.rtf");
    EXPECT_EQ(senza.immagini, 0);
    // The page breaks stay at 2 without the picture too: leaving it out must not change the
    // pagination.
    EXPECT_EQ(senza.saltiPagina, 2);
}

// The subject lines are typed one by one: the title page and the description
// of the work join them with a space, as the user reads them.
TEST_F(Frontespizio, SubjectLinesKeepTheirWordsApart)
{
    // Covers three joins: two plain lines, an empty line and a line that already starts with a
    // space. "Edificio (anni '70)", "Valutazione", "" and " non lineare" must give "Edificio (anni
    // '70) Valutazione non lineare", with single spaces throughout.
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Intestazione.Oggetto[1] = "Edificio (anni '70)";
        d.Intestazione.Oggetto[2] = "Valutazione";
        d.Intestazione.Oggetto[3] = "";
        d.Intestazione.Oggetto[4] = " non lineare";
    });
    const fs::path f = cartella / "o.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
    StampaFrontespizio(modello, 1);
    StampaDescrizioneOpera(modello);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    const auto l = vantor::LeggiRtf(LeggiFileTesto(f));
    int trovati = 0;
    for (const auto& b : l.blocchi) {
        // Blocks are variants; get_if gives null for those that aren't paragraphs, and these are
        // skipped.
        const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b);
        if (!p)
            continue;
        EXPECT_EQ(p->testo.find("70)Valutazione"), std::string::npos) << p->testo;
        if (p->testo.find("Edificio (anni '70) Valutazione non lineare") != std::string::npos)
            ++trovati;
    }
    EXPECT_EQ(trovati, 2); // the title page's subject and the description's "Oggetto" line
}
