// What the report settings window keeps besides the settings record:
// combinations printed per limit state, picture marks and their file,
// geotechnical settings and foundation plans, result files found.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "EsempioRelazione.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Grafica.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

// Drives the functions behind the settings window on the example model supplied by the
// EsempioRelazione fixture, then checks what they leave in shared report arrays and in files.
// Marks live in globals such as CombinazioniStampate and StatoImmaginiParagrafi, so order matters
// within a test: lists are filled and the paragraph tree is rebuilt before any mark is read.
// Binary files are checked by exact size, by round trip and with damaged copies that must be
// refused.
class DatiFinestra : public EsempioRelazione {};

// A file that cannot be opened yields an empty vector, so callers check the size before indexing.
std::vector<uint8_t> LeggiByte(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}


TEST_F(DatiFinestra, ListeCombinazioniPerStatoLimite)
{
    const auto& t = StatiLimiteStampa();
    EXPECT_STREQ(t[1].didascalia, "SLC");
    EXPECT_EQ(t[1].s, 8);
    EXPECT_STREQ(t[6].pagina, "SLE    ");
    // Two user combinations of the SLV set after the fixed ones.
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Combinazioni.clear();
        for (int i = 0; i < 2; ++i) {
            nubrel::TCombinazioneUtente c;
            c.Famiglia = 0;
            d.Combinazioni.push_back(c);
        }
    });
    // Both counts come from the model, so the checks below hold for whatever number of fixed
    // combinations the example has.
    const int f = modello.DatiGenModello.GetNumCombinazioniFisse(0);
    const int u = modello.DatiGenModello.getNumCombinazioniUtente(0);
    ASSERT_GT(f, 0);
    // Filling the list also sizes the print marks for set 0, one per entry and all on, which the
    // checks on CombinazioniStampate rely on.
    const auto voci = RiempiCombinazioniStatoLimite(modello, 0, 0);
    ASSERT_EQ(static_cast<int>(voci.size()), f + u);
    EXPECT_EQ(voci.front(), "Comb. 1");
    // Positions are zero-based and labels one-based: position f - 1 reads "Comb. f". User
    // combinations follow at position f and restart their own count at U1.
    EXPECT_EQ(voci[static_cast<std::size_t>(f - 1)], "Comb. " + std::to_string(f));
    if (u > 0) {
        EXPECT_EQ(voci[static_cast<std::size_t>(f)], "Comb. U1");
    }
    ASSERT_EQ(CombinazioniStampate.size(), 7u);
    EXPECT_EQ(CombinazioniStampate[0], std::vector<uint8_t>(static_cast<std::size_t>(f + u), 1));

    // The setter takes a zero-based list position, the query a one-based combination number.
    // Clearing position 1 therefore turns off combination 2 and leaves combination 1 on.
    ImpostaCombinazioneStampata(0, 1, false);
    EXPECT_FALSE(CombinazioneStampata(0, 2));
    EXPECT_TRUE(CombinazioneStampata(0, 1));
    const auto prima = CombinazioniStampate[0];
    InvertiSelezione(0);
    EXPECT_TRUE(CombinazioneStampata(0, 2));
    EXPECT_FALSE(CombinazioneStampata(0, 1));
    // A second inversion must restore the exact earlier marks, not merely switch everything on.
    InvertiSelezione(0);
    EXPECT_EQ(CombinazioniStampate[0], prima);
    DeselezionaTutti(0);
    EXPECT_FALSE(CombinazioneStampata(0, f));
    SelezionaTutti(0);
    EXPECT_TRUE(CombinazioneStampata(0, f));
    // The storey list's use: no set, nothing stored.
    SelezionaTutti(-1);
    // A click outside the set is refused.
    EXPECT_THROW(ImpostaCombinazioneStampata(0, f + u, true), vantor::ERangeError);
    // The valid positions are 0 to f + u - 1. A negative set is an error here, although
    // SelezionaTutti accepts -1 and does nothing.
    EXPECT_THROW(ImpostaCombinazioneStampata(-1, 0, true), vantor::ERangeError);
    // A set the window never filled prints everything.
    EXPECT_TRUE(CombinazioneStampata(4, 3));
    AttivaStatoLimite(5);
    EXPECT_EQ(StatiLimiteStampati[5], 1);
}

TEST_F(DatiFinestra, FileMarcheImmagini)
{
    StatoImmaginiParagrafi[0] = 50;
    StatoImmaginiParagrafi[2000] = 7;
    const fs::path f = NomeFileImpImm();
    EXPECT_EQ(f.filename(), "Archivio.mvq.impImm");
    ScriviImpImm(f);
    const auto b = LeggiByte(f);
    // The file is 2001 marks of four bytes, low byte first: mark 2000 starts at byte 8000, and
    // 2001 * 4 = 8004.
    ASSERT_EQ(b.size(), 8004u);
    EXPECT_EQ(b[0], 50);
    EXPECT_EQ(b[8000], 7);
    // Wiping the marks first proves that the values checked next come from the file.
    StatoImmaginiParagrafi.fill(0);
    LeggiImpImm(f);
    EXPECT_EQ(StatoImmaginiParagrafi[0], 50);
    EXPECT_EQ(StatoImmaginiParagrafi[2000], 7);
    // A short file changes nothing.
    { std::ofstream(cartella / "corto", std::ios::binary) << std::string(8003, '\0'); }
    // The file is one byte short and all zeros, so a read that stored data before checking the
    // length would turn the 50 into 0.
    EXPECT_THROW(LeggiImpImm(cartella / "corto"), vantor::EMovra);
    EXPECT_EQ(StatoImmaginiParagrafi[0], 50);
}

TEST_F(DatiFinestra, MarcheDellAlberoEImmagini)
{
    // The rebuild fills NodiAlberoParagrafi, which maps a paragraph number to its tree node;
    // without it the lookup of paragraph 23 has no node to rely on.
    RipristinaAlberoParagrafi();
    // Node numbers start at 1, hence the check for a value above 0 and the h - 1 used to index
    // both the marks and the tree entries.
    const int h = NodiAlberoParagrafi[23];
    ASSERT_GT(h, 0);
    StatoImmaginiParagrafi[static_cast<std::size_t>(h - 1)] = MarcaImmaginiAssegnate;
    const auto marche = ColoraAlberoImmagini();
    ASSERT_EQ(marche.size(), AlberoParagrafi.Voci().size());
    EXPECT_EQ(marche[static_cast<std::size_t>(h - 1)], 50);
    // An entry without a mark gives -1, not 0.
    EXPECT_EQ(marche[0], -1);

    // A paragraph's pictures: only bitmaps, by name; deleting keeps the mark.
    EXPECT_TRUE(ImmaginiParagrafo(23).empty());
    const fs::path dir = CartellaImmaginiParagrafo(23);
    fs::create_directories(dir);
    vantor::TBitmap(10, 10).SalvaBmp(dir / "b.bmp");
    // The upper-case extension must be accepted too, and creating b before a shows that the list
    // is sorted rather than in creation order.
    vantor::TBitmap(10, 10).SalvaBmp(dir / "a.BMP");
    { std::ofstream(dir / "c.png") << "png"; }
    EXPECT_EQ(ImmaginiParagrafo(23), (std::vector<std::string>{"a.BMP", "b.bmp"}));
    EliminaImmagineParagrafo(23, "b.bmp");
    EXPECT_EQ(ImmaginiParagrafo(23), std::vector<std::string>{"a.BMP"});
    // A name that steps out of the paragraph's folder is refused before anything is deleted.
    EXPECT_THROW(EliminaImmagineParagrafo(23, "../c.png"), vantor::ERangeError);
    EXPECT_TRUE(fs::exists(dir / "c.png"));
    EXPECT_EQ(ColoraAlberoImmagini()[static_cast<std::size_t>(h - 1)], 50);
}

TEST_F(DatiFinestra, FileImpostazioniGeotecniche)
{
    TImpRelGeo g;
    g.modFile = true;
    g.nomePiano = {"Fondazione", "Piano 1"};
    g.sPiano = {"Fondazione", "Piano 1"};
    g.nomeGeo = "Dott. Geol. Mario Rossi";
    g.descrOpera = RigheImpGeo("riga uno\nriga due\nriga tre");
    // Three lines of text become four entries because RigheImpGeo closes the list with an empty
    // one; TestoImpGeo drops it again when joining.
    EXPECT_EQ(g.descrOpera.size(), 4u);
    EXPECT_EQ(g.descrOpera.back(), "");
    EXPECT_EQ(TestoImpGeo(g.descrOpera), "riga uno\nriga due\nriga tre");
    g.problGeo = RigheImpGeo("àèìòù " + std::string(300, 'x'));
    // The limit is 255 characters in the ANSI encoding, not UTF-8 bytes. The source has 306
    // characters, so it is cut here, before saving; otherwise the round trip below could not
    // compare equal.
    EXPECT_EQ(vantor::Utf8ToAnsi(g.problGeo[0]).size(), 255u);
    const fs::path f = NomeFileImpGeo();
    EXPECT_EQ(f.filename(), "Archivio.mvq.impGeo");
    ScriviImpGeoFile(g, f);
    // 1 + (4 + 2·256) + (4 + 2·256) + 256 + (4 + 4·256) + (4 + 2·256) + 3·(4 + 0)
    EXPECT_EQ(fs::file_size(f), 1u + 516 + 516 + 256 + 1028 + 516 + 12);
    EXPECT_EQ(LeggiImpGeoFile(f), g);
    // Empty arrays are their count alone.
    ScriviImpGeoFile(TImpRelGeo{}, f);
    EXPECT_EQ(fs::file_size(f), 1u + 4 + 4 + 256 + 5 * 4);
    EXPECT_EQ(LeggiImpGeoFile(f), TImpRelGeo{});
    // Truncated: refused with a message.
    auto b = LeggiByte(f);
    // With both plan counts at zero the name occupies bytes 9 to 264, so a cut at 100 falls inside
    // it.
    b.resize(100);
    { std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size())); }
    EXPECT_THROW(LeggiImpGeoFile(f), vantor::EMovra);
    // A count larger than the file.
    { std::ofstream(f, std::ios::binary) << std::string("\x01\xff\xff\xff\x7f", 5) << std::string(300, '\0'); }
    // The count reads as 2147483647 in a file of 305 bytes. Only EMovra passes, so a failed
    // allocation of that size would not satisfy the check.
    EXPECT_THROW(LeggiImpGeoFile(f), vantor::EMovra);
}

TEST_F(DatiFinestra, PianteFondazioni)
{
    // The example stands on beams of an ordinary section: no foundation.
    EXPECT_TRUE(PianiConFondazioni(modello).empty());
    TImpRelGeo g;
    GeneraPianteFondazioni(g, modello, cartella);
    EXPECT_TRUE(g.sPiano.empty());
    // A footing on piles at line 5 of the base, a direct one at line 1.
    vantor2::TTipologiaPlinti pali;
    pali.Nome = "Plinto su pali";
    pali.Tipo = 1;
    // Aggiungi returns the index of the new type. That index goes into the footing's Tipo, whereas
    // the Tipo of the type itself tells piles from a direct footing.
    const int tp = modello.EditorTipologiePlinti.Aggiungi(pali);
    vantor2::TTipologiaPlinti diretto;
    diretto.Nome = "Plinto diretto";
    const int td = modello.EditorTipologiePlinti.Aggiungi(diretto);
    nubrel::TPlinto p;
    p.Tipo = tp;
    modello.ImpostaPlinto(5, 0, p);
    bool a = false, r = false, d = false, pl = false;
    // The storey comes before the line here, while ImpostaPlinto takes the line first. The flags
    // are only ever raised, so the caller must start them at false and can gather several lines in
    // one set.
    RilevaFondazioniFilo(0, 5, a, r, d, pl, modello);
    EXPECT_TRUE(pl);
    EXPECT_FALSE(d || a || r);
    p.Tipo = td;
    modello.ImpostaPlinto(1, 0, p);
    RilevaFondazioniFilo(0, 1, a, r, d, pl, modello);
    EXPECT_TRUE(d);
    EXPECT_TRUE(pl); // never cleared
    // Two footings on the same storey give that storey once.
    EXPECT_EQ(PianiConFondazioni(modello), std::vector<int>{0});
    GeneraPianteFondazioni(g, modello, cartella);
    ASSERT_EQ(g.nomePiano.size(), 1u);
    EXPECT_EQ(g.nomePiano, g.sPiano);
    // The stored plan name has no extension; the picture is found by adding ".bmp" in the folder
    // passed to GeneraPianteFondazioni.
    const auto pianta = CaricaBmp(cartella / (g.sPiano[0] + ".bmp"));
    EXPECT_EQ(pianta.Width(), 600);
    EXPECT_EQ(pianta.Height(), 600);
    // Both kinds of foundation are named in the default text.
    const auto t = TestoSceltaTipologieFondazione(modello);
    EXPECT_NE(t[0].find("si è proceduto alla scelta delle tipologie di fondazione sia superficiali che profonde"),
              std::string::npos);
    ImpGeoDefault(g, modello, cartella);
    EXPECT_FALSE(g.modFile);
    EXPECT_TRUE(g.nomeGeo.empty());
    EXPECT_EQ(g.descrOpera.back(), "");
    EXPECT_NE(TestoImpGeo(g.descrOpera).find("Edificio residenziale"), std::string::npos);
    EXPECT_NE(TestoImpGeo(g.problGeo).find("T1"), std::string::npos);
}

TEST_F(DatiFinestra, FileRisultatiESaltati)
{
    EXPECT_FALSE(RilevaFileRisultati(NomeFileTmpRel).Qualcuno());
    { std::ofstream(NomeFileTmpRel + ".Colonne") << "x"; }
    { std::ofstream(NomeFileTmpRel + ".Platee"); } // empty: no results
    // A result counts as present only when its file exists and is not empty, so the zero-length
    // one is ignored.
    const auto r = RilevaFileRisultati(NomeFileTmpRel);
    EXPECT_TRUE(r.Colonne);
    EXPECT_FALSE(r.Platee);
    EXPECT_TRUE(r.Qualcuno());
    // This stores the findings in the global FileRisultatiPresenti, whereas RilevaFileRisultati
    // only returns them.
    RilevaContenutiRelazione(modello);
    EXPECT_TRUE(FileRisultatiPresenti.Colonne);
    // Storey weights need the calculation: the reason says so.
    EXPECT_NE(MotivoParagrafoNonScrivibile(29).find("calcolo della struttura non è stato eseguito"), std::string::npos);
    // An empty reason means that the paragraph can be written.
    EXPECT_TRUE(MotivoParagrafoNonScrivibile(23).empty());
    // The reason follows the calculation state: with this value the message asks to repeat the
    // calculation instead of saying that it was never run.
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoCalcolo = 2; });
    EXPECT_NE(MotivoParagrafoNonScrivibile(29).find("ripetere il calcolo"), std::string::npos);
}

} // namespace
