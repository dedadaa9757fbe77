// A report with every feature of the writer, read back by unrtf and by our reader.
#include <gtest/gtest.h>


#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "support/disco_pieno.h"
#include "support/esegui_comando.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/RtfScrittura.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Sistemaoperativo.h"

using namespace vantor;

namespace {

std::filesystem::path CartellaRtf()
{
    auto p = std::filesystem::path(MOVRA_TEST_TMP) / "rtf";
    std::filesystem::create_directories(p);
    return p;
}

std::string Leggi(const std::filesystem::path& f)
{
    std::ifstream s(f, std::ios::binary);
    std::stringstream b;
    b << s.rdbuf();
    return b.str();
}

// Table buffers live as long as the document, as the report's do.
std::array<int32_t, 51> larghezze{};
std::array<int32_t, 51> allineamenti{};
std::array<bool, 51> grassetto{};
std::array<std::string, 51> celle;
std::array<bool, 51> unione{};

void Titolo(int livello, const std::string& testo)
{
    IncrementaParagrafo(livello);
    StampaCharSize = livello == 1 ? 14 : 12;
    StampaVoceToc = true;
    Rtf_AggiungiTab(0.4f, 0);
    StampaGenCr3(Rtf_B1 + GeneraIndiceParagrafo() + testo + Rtf_B0);
    Rtf_CancellaTab();
    StampaVoceToc = false;
    StampaCharSize = 10;
}

std::filesystem::path ScriviRelazione()
{
    auto file = CartellaRtf() / "relazione.rtf";
    EXPECT_TRUE(Rtf_OpenDoc(file.string(), "Relazione di calcolo", ".", 2, 1.5f, 2, 2, false, false, 0, 0, 4, 1,
                            std::string(107, ' '), false, true));
    Titolo(1, " Dati generali");
    StampaAlign = 3;
    StampaCr3("Calcestruzzo: è à ° ² ³ · ÷ ´ ’ • fine.");
    StampaCr3("Tensione žsž = 12 daN/cm² žaž"); // the toggle shows sigma
    StampaGenCr3("Coefficiente " + Rtf_Fs + "g" + Rtf_Ft + "M0 = 1.05 " + Rtf_I1 + "corsivo" + Rtf_I0);
    StampaSymbolCr("a£b");
    Titolo(2, " Materiali");
    // A table: heading with two joined columns, then rows, a vertical join.
    larghezze.fill(1000);
    allineamenti.fill(1);
    grassetto.fill(false);
    grassetto[0] = true;
    Rtf_ApriTabella(true, 1, 3, larghezze, allineamenti, grassetto, "Times New Roman", clNone, false, false);
    celle[0] = "Materiale";
    celle[1] = "Resistenze";
    celle[2] = "";
    unione.fill(false);
    unione[1] = true;
    Rtf_RigaTabella(celle, unione, true, ColoreRtf(15), false, false);
    celle = {};
    celle[0] = "C25/30";
    celle[1] = "fck";
    celle[2] = "25";
    Rtf_RigaTabella(celle, false, clNone, false, false);
    celle[0] = "";
    celle[1] = "žgžc";
    celle[2] = "1.5";
    Rtf_RigaTabella(celle, false, clNone, false, false);
    Rtf_UnisciCelle(1, 0, 1, 2);
    Rtf_ChiudiTabella();
    Rtf_ChiudiTabella(); // a second close writes nothing
    StampaCr3("");
    TBitmap im(20, 10, clWhite);
    for (int x = 0; x < 20; ++x) im.SetPixel(x, 5, clRed);
    Rtf_StampaImmagineCR(im, 2, 0, 0, false, clNone, 0, clNone, 0, false, false, false, false, 100);
    StampaSaltoPagina();
    Rtf_Dis_TextBox(6.5f, 0, 10.5f, 0.75f, "SOMMARIO", true, 0, 0, 0xC0C0C0, 0, 1);
    Rtf_Dis_Rettangolo(6.5f, 0, 10.5f, 0.75f, 0.05f, 0, 0, 0, 0);
    Rtf_Dis_Linea(0, 1, 17, 1, 0.02f, clBlue, 0);
    StampaCr3("");
    Rtf_InserisciSommarioTOC();
    Rtf_CloseDoc(false, false, nullptr, true);
    return file;
}

} // namespace

TEST(RtfDocumento, LettoDalNostroLettore)
{
    auto file = ScriviRelazione();
    auto r = LeggiRtf(Leggi(file));
    std::vector<std::string> titoli;
    std::vector<std::string> testi;
    std::vector<RtfLettoTabella> tabelle;
    for (const auto& b : r.blocchi) {
        if (auto p = std::get_if<RtfLettoParagrafo>(&b)) {
            testi.push_back(p->testo);
            if (p->livelloSommario) titoli.push_back(std::to_string(p->livelloSommario) + ":" + p->testo);
        } else {
            tabelle.push_back(std::get<RtfLettoTabella>(b));
        }
    }
    EXPECT_EQ(titoli, (std::vector<std::string>{"1:5 Dati generali", "2:5.1 Materiali"}));
    ASSERT_GE(testi.size(), 5u);
    EXPECT_EQ(testi[1], "Calcestruzzo: è à ° ² ³ · ÷ ´ ’ • fine.");
    EXPECT_EQ(testi[2], "Tensione σ = 12 daN/cm² α");
    EXPECT_EQ(testi[3], "Coefficiente γM0 = 1.05 corsivo");
    EXPECT_EQ(testi[4], "α≤β");
    ASSERT_EQ(tabelle.size(), 1u);
    const auto& t = tabelle[0].righe;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (std::vector<std::string>{"Materiale", "Resistenze"})); // joined heading
    EXPECT_EQ(t[1], (std::vector<std::string>{"C25/30", "fck", "25"}));
    EXPECT_EQ(t[2], (std::vector<std::string>{"", "γc", "1.5"})); // vertically joined: the first text shows
    EXPECT_EQ(r.immagini, 1);
    EXPECT_EQ(r.forme, 3);
    EXPECT_EQ(r.saltiPagina, 1);
    EXPECT_EQ(r.sommario, (std::vector<std::string>{"5 Dati generali\t-", "5.1 Materiali\t-"}));
    EXPECT_NE(r.intestazione.find("Relazione di calcolo"), std::string::npos);
    EXPECT_NE(r.piePagina.find("Pag."), std::string::npos);
    EXPECT_EQ(numChPnts, 2);
    EXPECT_EQ(stringheSommario, (std::vector<std::string>{"5 Dati generali", "5.1 Materiali"}));
}

TEST(RtfDocumento, LettoDaUnrtf)
{
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0) { GTEST_SKIP() << "unrtf non installato"; }
    auto file = ScriviRelazione();
    // The HTML form keeps every character (as an entity) whatever the locale.
    // unrtf leaves the pictures it finds in its working folder.
    std::string out = EseguiComando("cd '" + CartellaRtf().string() + "' && unrtf --html '" + file.string() + "' 2>/dev/null");
    std::size_t pos = 0;
    // In order: headings, texts, table cells, table of contents.
    for (const char* atteso :
         {"<b>5 Dati generali</b>",
          "Calcestruzzo: &egrave; &agrave; &deg; &sup2; &sup3; &middot; &divide; &acute; &rsquo; &bull; fine.",
          "Tensione &sigma; = 12 daN/cm&sup2; &alpha;", "Coefficiente &gamma;M0 = 1.05", "<i>corsivo</i>",
          "&alpha;&le;&beta;", "<b>5.1 Materiali</b>", "<table", "<b>Materiale</b>", "<b>Resistenze</b>", "C25/30",
          "fck", "25", "&gamma;c", "1.5", "</table>", "5 Dati generali", "5.1 Materiali"}) {
        auto k = out.find(atteso, pos);
        EXPECT_NE(k, std::string::npos) << atteso << "\n" << out;
        if (k != std::string::npos) pos = k + 1;
    }
}

TEST(RtfDocumento, EmissioneRtf)
{
    auto testo = Leggi(ScriviRelazione());
    EXPECT_EQ(testo.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    for (const char* atteso : {"\\paperw11906\\paperh16838", "\\margl1134\\margr850", "\\titlepg", "\\pgnstarts1",
                               "\\clvmgf", "\\clvmrg", "\\pngblip", "\\shp", "PAGEREF _Toc1",
                               "\\u963\\'3f", "\\'e8", "{\\*\\bkmkstart _Toc2}"}) {
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;
    }
    // The entries' page numbers are page references that word processors
    // fill, marked to be refreshed; no TOC field, whose stored result they
    // would show as it is.
    EXPECT_NE(testo.find("{\\field\\flddirty{\\*\\fldinst PAGEREF _Toc2 \\\\h}"), std::string::npos);
    EXPECT_EQ(testo.find("fldinst TOC"), std::string::npos);
    EXPECT_NE(testo.find(std::string("{\\*\\bkmkstart ") + kSegnalibroSommario + "}"), std::string::npos);
    EXPECT_NE(testo.find("\\cellx2000\\"), std::string::npos); // the joined heading spans two columns
}

TEST(RtfDocumento, NumerazioneDeiParagrafi)
{
    auto file = CartellaRtf() / "numeri.rtf";
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    struct Passo {
        int livello;
        const char* atteso;
    } passi[] = {{1, "1"}, {2, "1.1"}, {2, "1.2"}, {3, "1.2.1"}, {2, "1.3"}, {1, "2"}, {3, "2.0.1"}, {6, "2.0.1.0.0.1"}};
    for (auto p : passi) {
        IncrementaParagrafo(p.livello);
        EXPECT_EQ(GeneraIndiceParagrafo(), p.atteso);
    }
    EXPECT_THROW(IncrementaParagrafo(7), ERangeError);
    EXPECT_THROW(IncrementaParagrafo(0), ERangeError);
    StampaInitVar(4);
    IncrementaParagrafo(1);
    EXPECT_EQ(GeneraIndiceParagrafo(), "5");
    Rtf_CloseDoc(false, false, nullptr, true);
}

TEST(RtfDocumento, ErroriEdApertura)
{
    EXPECT_FALSE(Rtf_OpenDoc((CartellaRtf() / "manca" / "x.rtf").string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1,
                             "", false, false));
    EXPECT_FALSE(Rtf_DocumentoAperto());
    // No name, or a folder's: nothing to write into.
    EXPECT_FALSE(Rtf_OpenDoc("", "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    EXPECT_FALSE(Rtf_OpenDoc(CartellaRtf().string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    EXPECT_FALSE(Rtf_DocumentoAperto());
    auto file = CartellaRtf() / "tabelle.rtf";
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", "", 2, 2, 2, 2, true, true, 0, 0, 0, 1, "", false, false));
    std::array<int32_t, 60> l{};
    std::array<int32_t, 60> a{};
    std::array<bool, 60> g{};
    std::array<std::string, 60> c{};
    EXPECT_THROW(Rtf_RigaTabella(c, false), ESituazioneNonPrevista); // no layout yet
    EXPECT_THROW(Rtf_ApriTabella(true, 1, 52, l, a, g), ERangeError);
    EXPECT_THROW(Rtf_ApriTabella(true, 1, 5, std::span<const int32_t>(l.data(), 3), a, g), ERangeError);
    l.fill(800);
    Rtf_ApriTabella(true, 1, 2, l, a, g);
    c[0] = "a";
    c[1] = "b";
    Rtf_RigaTabella(c, false);
    Rtf_ChiudiTabella();
    // After a close, rows continue with the last layout, and see the arrays as they are now.
    l[0] = 3000;
    Rtf_RigaTabella(c, false);
    EXPECT_THROW(Rtf_UnisciCelle(1, 0, 0, 5), ERangeError);
    Rtf_CloseDoc(false, false, nullptr, true);
    auto testo = Leggi(file);
    EXPECT_NE(testo.find("\\landscape"), std::string::npos);
    EXPECT_NE(testo.find("\\cellx3000\\"), std::string::npos);
    auto r = LeggiRtf(testo);
    // Tables with no paragraph between them read as one.
    ASSERT_EQ(r.blocchi.size(), 1u);
    EXPECT_EQ(std::get<RtfLettoTabella>(r.blocchi[0]).righe.size(), 2u);
}

TEST(RtfDocumento, SaltoPaginaSoloSeNecessario)
{
    auto file = CartellaRtf() / "salti.rtf";
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    StampaSaltoPaginaSeNecessario(); // empty page: nothing
    StampaCr3("uno");
    StampaSaltoPaginaSeNecessario();
    StampaSaltoPaginaSeNecessario();
    StampaCr3("due");
    Rtf_CloseDoc(false, false, nullptr, true);
    EXPECT_EQ(LeggiRtf(Leggi(file)).saltiPagina, 1);
}

TEST(RtfDocumento, MarcatoriInLinea)
{
    // The font markers are stored in data files: their bytes are fixed.
    EXPECT_EQ(Rtf_Fa, "\xFF\x18");
    EXPECT_EQ(Rtf_Ft, "\xFF\x14");
    EXPECT_EQ(Rtf_Fc, "\xFF\x15");
    EXPECT_EQ(Rtf_Fn, Rtf_Fc);
    struct Caso {
        std::string testo;
        const char* atteso;
    } casi[] = {
        {Rtf_B1 + "g" + Rtf_B0, "{\\f0\\fs20\\b g}"},
        {Rtf_I1 + "i" + Rtf_I0, "{\\f0\\fs20\\i i}"},
        {Rtf_BI1 + "bi" + Rtf_BI0, "{\\f0\\fs20\\b\\i bi}"},
        {Rtf_S1 + "s" + Rtf_S0, "{\\f0\\fs20\\ul s}"},
        {"x" + Rtf_P1 + "p" + Rtf_P0, "{\\f0\\fs20\\sub p}"},
        {"m" + Rtf_A1 + "2" + Rtf_A0, "{\\f0\\fs20\\super 2}"},
        {Rtf_Fa + "Arial" + Rtf_Ft, "{\\f1\\fs20 Arial}"},
        {Rtf_Fc + "Courier" + Rtf_Ft, "{\\f2\\fs20 Courier}"},
        {Rtf_B1 + Rtf_I1 + Rtf_N + "n", "{\\f0\\fs20 n}"},
        {Rtf_Fs + "p" + Rtf_Ft, "{\\f0\\fs20 \\u960\\'3f}"},
        {"a{b}\\c\td", "{\\f0\\fs20 a\\{b\\}\\\\c\\tab d}"},
    };
    for (const auto& c : casi) {
        auto file = CartellaRtf() / "marcatori.rtf";
        ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
        StampaCharSize = 10;
        StampaGenCr3(c.testo);
        // The plain write shows the text only: markers are not its business.
        StampaCr3(Rtf_B1 + "piano");
        Rtf_CloseDoc(false, false, nullptr, true);
        auto testo = Leggi(file);
        EXPECT_NE(testo.find(c.atteso), std::string::npos) << c.atteso << "\n" << testo;
        EXPECT_NE(testo.find("{\\f0\\fs20 piano}"), std::string::npos);
    }
    // Cells of the markup-aware rows.
    auto file = CartellaRtf() / "celle.rtf";
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    std::array<int32_t, 2> l{500, 500};
    std::array<int32_t, 2> a{0, 2};
    std::array<bool, 2> g{false, false};
    Rtf_ApriTabella(false, 0, 2, l, a, g);
    std::array<std::string, 2> c{"N" + Rtf_P1 + "Ed", Rtf_B1 + "x"};
    Rtf_RigaTabellaGen(c, false);
    // A row whose first cell is left empty (a storey's name written only on
    // its first row): the empty cell's paragraph mark takes the row's type
    // size, else the row would stand taller than the rows of text.
    std::array<std::string, 2> vuota{"", "y"};
    Rtf_RigaTabellaGen(vuota, false);
    Rtf_CloseDoc(false, false, nullptr, true);
    auto testo = Leggi(file);
    EXPECT_NE(testo.find("{\\f0\\fs20\\sub Ed}"), std::string::npos) << testo;
    EXPECT_NE(testo.find("\\qr\\f0\\fs20 {\\f0\\fs20\\b x}"), std::string::npos) << testo;
    EXPECT_NE(testo.find("\\intbl\\ql\\f0\\fs20 \\cell"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("\\clbrdrt"), std::string::npos); // no borders asked
}

TEST(RtfDocumento, TabellaPiuLargaDelTestoRistretta)
{
    // Twenty columns of 1000 twips on an A4 page with 2 cm margins: the
    // text is 11906 − 2·1134 = 9638 twips wide, so every column becomes
    // 1000·9638/20000 wide and the table ends at the right margin. A table
    // that fits keeps its widths.
    auto file = CartellaRtf() / "larga.rtf";
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    std::array<int32_t, 60> l{};
    std::array<int32_t, 60> a{};
    std::array<bool, 60> g{};
    std::array<std::string, 60> c{};
    l.fill(1000);
    Rtf_ApriTabella(true, 1, 20, l, a, g);
    Rtf_RigaTabella(c, false);
    Rtf_ChiudiTabella();
    StampaCr3("");
    Rtf_ApriTabella(true, 1, 3, l, a, g);
    Rtf_RigaTabella(c, false);
    Rtf_ChiudiTabella();
    Rtf_CloseDoc(false, false, nullptr, true);
    const auto testo = Leggi(file);
    EXPECT_NE(testo.find("\\cellx481\\"), std::string::npos);
    EXPECT_NE(testo.find("\\cellx9638\n"), std::string::npos);
    EXPECT_EQ(testo.find("\\cellx10000"), std::string::npos);
    EXPECT_NE(testo.find("\\cellx3000\n"), std::string::npos);
}

TEST(RtfDocumento, FormeUnaSopraLAltraNellOrdineScritto)
{
    // A filled frame, then the text box over it: the later shape lies above
    // the earlier, or word processors hide the text behind the fill.
    auto file = CartellaRtf() / "forme.rtf";
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    Rtf_Dis_Rettangolo(1, 1, 10, 3, 0.05f, clBlack, 0xC0C0C0, 0, 1);
    Rtf_Dis_TextBox(1.2f, 1.2f, 9.8f, 2.8f, "COMUNE", false, 0, clNone, clNone, 5, 0);
    Rtf_CloseDoc(false, false, nullptr, true);
    const auto testo = Leggi(file);
    const auto z0 = testo.find("\\shpz0"), z1 = testo.find("\\shpz1");
    ASSERT_NE(z0, std::string::npos);
    ASSERT_NE(z1, std::string::npos);
    EXPECT_LT(z0, z1);
    EXPECT_LT(z1, testo.find("COMUNE"));
}

// LibreOffice lays the report out and fills the table of contents with the
// pages its headings fall on: the title page is page 1, the three headings
// open pages 2, 3 and 4, the table of contents stands on page 5.
TEST(RtfDocumento, SommarioConLePagineInLibreOffice)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0 ||
        std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice o pdftotext non installati";
    }
    const auto cartella = CartellaRtf() / "sommario-lo";
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    const auto file = cartella / "sommario.rtf";
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", ".", 2, 2, 2, 2, true, false, 0, 0, 4, 1, "", false, false));
    StampaCr3("Frontespizio");
    for (auto [livello, testo] : {std::pair{1, " Dati generali"}, {2, " Materiali"}, {1, " Risultati"}}) {
        StampaSaltoPagina();
        Titolo(livello, testo);
        StampaCr3("Testo del paragrafo.");
    }
    StampaSaltoPagina();
    Rtf_InserisciSommarioTOC();
    Rtf_CloseDoc(false, false, nullptr, true);
    const std::string profilo = (cartella / "profilo").string();
    const std::string cmd = "cd '" + cartella.string() + "' && HOME='" + cartella.string() +
                            "' timeout 180 soffice -env:UserInstallation=file://" + profilo +
                            " --headless --convert-to pdf --outdir '" + cartella.string() + "' '" + file.string() +
                            "' > lo.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << Leggi(cartella / "lo.log");
    const std::string testo = EseguiComando("pdftotext -layout '" + (cartella / "sommario.pdf").string() + "' -");
    // The last page holds the table; each entry ends in its page.
    const std::string ultima = testo.substr(testo.rfind("5 Dati generali"));
    auto pagina = [&](const std::string& voce) {
        const auto k = ultima.find(voce);
        if (k == std::string::npos) return std::string("assente");
        const auto fine = ultima.find('\n', k);
        std::string riga = ultima.substr(k, fine - k);
        while (!riga.empty() && riga.back() == ' ') riga.pop_back();
        return riga.substr(riga.find_last_of(". ") + 1);
    };
    EXPECT_EQ(pagina("5 Dati generali"), "2") << testo;
    EXPECT_EQ(pagina("5.1 Materiali"), "3") << testo;
    EXPECT_EQ(pagina("6 Risultati"), "4") << testo;
    EXPECT_EQ(ultima.find(" -\n"), std::string::npos) << ultima;
}

namespace {

constexpr TColor kGiallo = 0x00FFFF; // red and green
constexpr TColor kCiano = 0xFFFF00;  // green and blue

// A paragraph with two highlighted runs and a row whose cells hold their
// text at the top, the centre and the bottom beside a cell of four lines.
RtfDocumento DocumentoEvidenziatoEAllineato()
{
    RtfDocumento d;
    RtfParagrafo p;
    auto run = [](const std::string& t, TColor ev) {
        RtfRun r;
        r.testo = t;
        r.formato.dimensione = 10;
        r.formato.evidenziato = ev;
        return r;
    };
    p.elementi = {run("normale ", clNone), run("giallo", kGiallo), run(" e ", clNone), run("ciano", kCiano)};
    RtfRun sito = run(" sito", clNone);
    sito.formato.collegamento = "https://www.example.org/norme?anno=2018";
    sito.formato.sottolineato = true;
    p.elementi.push_back(sito);
    d.blocchi.emplace_back(p);
    RtfTabella t;
    RtfRiga riga;
    for (auto [testo, verticale] : {std::pair{"alfa\nbeta\ngamma\ndelta", 0}, {"alto", 0}, {"centro", 1}, {"basso", 2}}) {
        RtfCella c;
        c.larghezza = 2000;
        c.allineamentoVerticale = verticale;
        c.runs = {run(testo, clNone)};
        riga.celle.push_back(c);
    }
    t.righe.push_back(riga);
    d.blocchi.emplace_back(t);
    return d;
}

void ControllaEvidenziatoEAllineato(const RtfDocumento& d)
{
    ASSERT_GE(d.blocchi.size(), 2u);
    const auto* p = std::get_if<RtfParagrafo>(&d.blocchi[0]);
    ASSERT_NE(p, nullptr);
    std::map<std::string, TColor> sfondi;
    for (const auto& e : p->elementi)
        if (const auto* r = std::get_if<RtfRun>(&e)) sfondi[r->testo] = r->formato.evidenziato;
    EXPECT_EQ(sfondi["normale "], clNone);
    EXPECT_EQ(sfondi["giallo"], kGiallo);
    EXPECT_EQ(sfondi[" e "], clNone);
    EXPECT_EQ(sfondi["ciano"], kCiano);
    std::string indirizzo;
    for (const auto& e : p->elementi)
        if (const auto* r = std::get_if<RtfRun>(&e))
            if (r->testo == " sito" || r->testo == "sito") indirizzo = r->formato.collegamento;
    EXPECT_EQ(indirizzo, "https://www.example.org/norme?anno=2018");
    for (const auto& e : p->elementi)
        if (const auto* r = std::get_if<RtfRun>(&e))
            if (r->testo.find("sito") == std::string::npos) { EXPECT_EQ(r->formato.collegamento, "") << r->testo; }
    const RtfTabella* t = nullptr;
    for (const auto& b : d.blocchi)
        if (!t) t = std::get_if<RtfTabella>(&b);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->righe.size(), 1u);
    ASSERT_EQ(t->righe[0].celle.size(), 4u);
    const int attesi[4] = {0, 0, 1, 2};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t->righe[0].celle[k].allineamentoVerticale, attesi[k]) << k;
}

} // namespace

// The text's background and the cells' vertical alignment come back from
// what we write; a document that uses neither is written as before.
TEST(RtfDocumento, EvidenziatoEAllineamentoVerticale)
{
    const RtfDocumento d = DocumentoEvidenziatoEAllineato();
    const std::string rtf = ScriviRtf(d);
    // Yellow and cyan are the seventh and third of the fixed colours.
    EXPECT_NE(rtf.find("\\chcbpat7\\highlight7 giallo"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\chcbpat3\\highlight3 ciano"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\clvertalc"), std::string::npos);
    EXPECT_NE(rtf.find("\\clvertalb"), std::string::npos);
    ControllaEvidenziatoEAllineato(LeggiDocumentoRtf(rtf));

    RtfDocumento semplice = d;
    std::get<RtfParagrafo>(semplice.blocchi[0]).elementi.resize(1);
    for (auto& c : std::get<RtfTabella>(semplice.blocchi[1]).righe[0].celle) c.allineamentoVerticale = 0;
    const std::string s = ScriviRtf(semplice);
    for (const char* parola : {"\\highlight", "\\chcbpat", "\\clvertal", "HYPERLINK"})
        EXPECT_EQ(s.find(parola), std::string::npos) << parola;

    // Other writers' words: shading alone, a highlight taken off by index 0,
    // a cell at the top said outright.
    const std::string altro =
        "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\pard {\\chcbpat1 rosso}{\\highlight1 x\\highlight0 y}\\par"
        "\\trowd\\clvertalt\\cellx1000\\clvertalc\\cellx2000\\pard\\intbl a\\cell b\\cell\\row}";
    const RtfDocumento l = LeggiDocumentoRtf(altro);
    const auto& el = std::get<RtfParagrafo>(l.blocchi.at(0)).elementi;
    ASSERT_EQ(el.size(), 2u);
    EXPECT_EQ(std::get<RtfRun>(el[0]).testo, "rossox");
    EXPECT_EQ(std::get<RtfRun>(el[0]).formato.evidenziato, TColor(0x0000FF));
    EXPECT_EQ(std::get<RtfRun>(el[1]).testo, "y");
    EXPECT_EQ(std::get<RtfRun>(el[1]).formato.evidenziato, clNone);
    const auto& celle = std::get<RtfTabella>(l.blocchi.at(1)).righe.at(0).celle;
    EXPECT_EQ(celle.at(0).allineamentoVerticale, 0);
    EXPECT_EQ(celle.at(1).allineamentoVerticale, 1);
}

// LibreOffice shows both as we wrote them, and what it writes back reads
// as the same document.
TEST(RtfDocumento, EvidenziatoEAllineamentoVerticaleInLibreOffice)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0 ||
        std::system("command -v pdftotext >/dev/null 2>&1") != 0 ||
        std::system("command -v pdftoppm >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice o poppler non installati";
    }
    const auto cartella = CartellaRtf() / "evidenziato-lo";
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella / "rtf");
    const auto file = cartella / "evidenziato.rtf";
    {
        std::ofstream o(file, std::ios::binary);
        o << ScriviRtf(DocumentoEvidenziatoEAllineato());
    }
    const std::string profilo = (cartella / "profilo").string();
    const std::string lo = "cd '" + cartella.string() + "' && HOME='" + cartella.string() +
                           "' timeout 180 soffice -env:UserInstallation=file://" + profilo + " --headless ";
    ASSERT_EQ(std::system((lo + "--convert-to pdf --outdir '" + cartella.string() + "' '" + file.string() +
                           "' > lo.log 2>&1").c_str()),
              0)
        << Leggi(cartella / "lo.log");
    ASSERT_EQ(std::system((lo + "--convert-to 'rtf:Rich Text Format' --outdir '" + (cartella / "rtf").string() + "' '" +
                           file.string() + "' > lo2.log 2>&1").c_str()),
              0)
        << Leggi(cartella / "lo2.log");

    // Where the words stand: "alto" on the first line of the tall cell,
    // "centro" half way down it, "basso" on its last line.
    const std::string bbox = EseguiComando("pdftotext -bbox '" + (cartella / "evidenziato.pdf").string() + "' -");
    auto y = [&](const std::string& parola) {
        const auto k = bbox.find(">" + parola + "</word>");
        if (k == std::string::npos) return -1.0;
        const auto a = bbox.rfind("yMin=\"", k);
        return std::stod(bbox.substr(a + 6));
    };
    const double alfa = y("alfa"), delta = y("delta");
    ASSERT_GT(alfa, 0) << bbox;
    ASSERT_GT(delta, alfa + 20) << bbox;
    EXPECT_NEAR(y("alto"), alfa, 1.0);
    EXPECT_NEAR(y("centro"), (alfa + delta) / 2, 2.0);
    EXPECT_NEAR(y("basso"), delta, 1.0);

    // The highlighted words are painted yellow and cyan.
    ASSERT_EQ(std::system(("pdftoppm -r 50 -f 1 -l 1 '" + (cartella / "evidenziato.pdf").string() + "' '" +
                           (cartella / "pagina").string() + "'")
                              .c_str()),
              0);
    std::string ppm;
    for (const auto& e : std::filesystem::directory_iterator(cartella))
        if (e.path().extension() == ".ppm") ppm = Leggi(e.path());
    ASSERT_GT(ppm.size(), 100u);
    // P6 header: magic, width, height, maxval.
    std::istringstream h(ppm);
    std::string magia;
    int w = 0, hh = 0, mx = 0;
    h >> magia >> w >> hh >> mx;
    ASSERT_EQ(magia, "P6");
    const std::size_t dati = static_cast<std::size_t>(h.tellg()) + 1;
    int gialli = 0, ciani = 0;
    for (std::size_t k = dati; k + 2 < ppm.size(); k += 3) {
        const auto r = static_cast<uint8_t>(ppm[k]), g = static_cast<uint8_t>(ppm[k + 1]),
                   b = static_cast<uint8_t>(ppm[k + 2]);
        if (r > 200 && g > 200 && b < 80) ++gialli;
        if (r < 80 && g > 200 && b > 200) ++ciani;
    }
    EXPECT_GT(gialli, 30);
    EXPECT_GT(ciani, 30);

    ControllaEvidenziatoEAllineato(LeggiDocumentoRtf(Leggi(cartella / "rtf" / "evidenziato.rtf")));
    std::filesystem::remove_all(profilo);
}

// Links are kept as they were read and written: an address, a place in the
// document ("\l name" read as "#name"), a link whose text is several runs,
// and the switches of other writers' fields left out.
TEST(RtfDocumento, CollegamentiConservati)
{
    RtfDocumento d;
    RtfParagrafo p;
    RtfRun a{"sito", {}};
    a.formato.collegamento = "https://www.example.org/a\"b";
    RtfRun b{"paragrafo", {}};
    b.formato.collegamento = "#_Toc12";
    RtfRun c{" fuori", {}};
    p.elementi = {a, c, b};
    d.blocchi.emplace_back(p);
    const std::string rtf = ScriviRtf(d);
    EXPECT_NE(rtf.find("{\\field{\\*\\fldinst HYPERLINK \"https://www.example.org/ab\"}{\\fldrslt {\\f0\\fs20 sito}}}"),
              std::string::npos)
        << rtf;
    EXPECT_NE(rtf.find("HYPERLINK \\\\l \"_Toc12\""), std::string::npos) << rtf;
    const RtfDocumento letto = LeggiDocumentoRtf(rtf);
    const auto& el = std::get<RtfParagrafo>(letto.blocchi.at(0)).elementi;
    ASSERT_EQ(el.size(), 3u);
    EXPECT_EQ(std::get<RtfRun>(el[0]).formato.collegamento, "https://www.example.org/ab");
    EXPECT_EQ(std::get<RtfRun>(el[1]).formato.collegamento, "");
    EXPECT_EQ(std::get<RtfRun>(el[2]).formato.collegamento, "#_Toc12");
    EXPECT_EQ(std::get<RtfRun>(el[2]).testo, "paragrafo");

    const std::string altro =
        "{\\rtf1\\ansi\\pard prima {\\field{\\*\\fldinst { HYPERLINK \\\\o \"suggerimento\" \"http://x.it/p\" }}"
        "{\\fldrslt {\\b uno}{\\plain due}}} dopo\\par}";
    const RtfDocumento lettoAltro = LeggiDocumentoRtf(altro);
    const auto& al = std::get<RtfParagrafo>(lettoAltro.blocchi.at(0)).elementi;
    ASSERT_EQ(al.size(), 4u);
    EXPECT_EQ(std::get<RtfRun>(al[0]).formato.collegamento, "");
    EXPECT_EQ(std::get<RtfRun>(al[1]).testo, "uno");
    EXPECT_EQ(std::get<RtfRun>(al[1]).formato.collegamento, "http://x.it/p");
    EXPECT_EQ(std::get<RtfRun>(al[2]).testo, "due");
    EXPECT_EQ(std::get<RtfRun>(al[2]).formato.collegamento, "http://x.it/p");
    EXPECT_EQ(std::get<RtfRun>(al[3]).testo, " dopo");
    EXPECT_EQ(std::get<RtfRun>(al[3]).formato.collegamento, "");
}

// The document goes to disk as it is made: blocks leave memory once no
// later write can change them (a table when the next one starts, or a few
// hundred blocks after it), and the file is the same bytes as the whole
// document emitted at once, with a colour first named late in the body in
// the opening's table and the table of contents, written before its
// entries, in its place.
TEST(RtfDocumento, ScrittoSuDiscoMentreSiFa)
{
    const auto file = CartellaRtf() / "flusso.rtf";
    RtfDocumento atteso;
    Rtf_OsservaBlocchi([&](const RtfBlocco& b) { atteso.blocchi.push_back(b); });
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "Intestazione", ".", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false,
                            false));
    Rtf_InserisciSommarioTOC();
    std::size_t massimo = 0;
    for (int k = 0; k < 2000; ++k) {
        if (k % 500 == 0) Titolo(1, " Capitolo " + std::to_string(k / 500));
        StampaCr3("Riga " + std::to_string(k), k == 1500 ? TColor(0x123456) : clNone);
        massimo = std::max(massimo, Rtf_Documento().blocchi.size());
    }
    EXPECT_LE(massimo, 1u);
    larghezze.fill(1200);
    allineamenti.fill(0);
    grassetto.fill(false);
    Rtf_ApriTabella(true, 0, 3, larghezze, allineamenti, grassetto);
    for (int r = 0; r < 450; ++r) {
        for (int c = 0; c < 3; ++c) celle[static_cast<std::size_t>(c)] = std::to_string(r * 3 + c);
        Rtf_RigaTabella(celle, r == 0, r == 300 ? TColor(0x654321) : clNone);
    }
    Rtf_UnisciCelle(0, 1, 10, 12);
    Rtf_ChiudiTabella();
    ASSERT_FALSE(Rtf_Documento().blocchi.empty());
    EXPECT_TRUE(std::holds_alternative<RtfTabella>(Rtf_Documento().blocchi.front()));
    for (int k = 0; k < 300; ++k) StampaCr3("Dopo la tabella " + std::to_string(k));
    EXPECT_LT(Rtf_Documento().blocchi.size(), 100u);
    Rtf_Dis_Linea(0, 1, 17, 1, 0.02f, clBlue, 0);
    Titolo(2, " Ultimo");
    Rtf_CloseDoc(false, false, nullptr, true);
    Rtf_OsservaBlocchi({});
    atteso.impostazioni = Rtf_Documento().impostazioni;
    atteso.sommario = Rtf_Documento().sommario;
    EXPECT_EQ(atteso.sommario.size(), 5u);
    const std::string scritto = Leggi(file);
    EXPECT_EQ(scritto, ScriviRtf(atteso));
    EXPECT_NE(scritto.find("\\red86\\green52\\blue18;"), std::string::npos);
    // Nothing left beside the file.
    for (const auto& f : std::filesystem::directory_iterator(CartellaRtf()))
        EXPECT_NE(f.path().filename().string().rfind("~flusso", 0), 0u) << f.path();
}

namespace {

// The files of `cartella` whose names start with `inizio`.
std::vector<std::string> FileCheIniziano(const std::filesystem::path& cartella, const std::string& inizio)
{
    std::vector<std::string> r;
    for (const auto& f : std::filesystem::directory_iterator(cartella))
        if (f.path().filename().string().rfind(inizio, 0) == 0) r.push_back(f.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

// A report names only the fixed fonts and colours and ends with its table
// of contents: its file is made in one pass, the opening first, the body
// into the same file as it is made (no copy of it at the close), only the
// table of contents and what follows it held back. A colour named late, or
// a table of contents before the body, is put in place at the close. In
// every case the bytes of the whole document emitted at once, and nothing
// under the document's name before it is whole.
TEST(RtfDocumento, ScrittoInUnaPassataNelSuoFile)
{
    struct TCaso {
        const char* nome;
        bool coloreTardi, sommarioPrima;
    };
    for (const TCaso& c : {TCaso{"diretto", false, false}, TCaso{"colore", true, false}, TCaso{"sommario", false, true}}) {
        SCOPED_TRACE(c.nome);
        const auto cartella = CartellaRtf() / "passata";
        std::filesystem::remove_all(cartella);
        std::filesystem::create_directories(cartella);
        const auto file = cartella / (std::string(c.nome) + ".rtf");
        RtfDocumento atteso;
        Rtf_OsservaBlocchi([&](const RtfBlocco& b) { atteso.blocchi.push_back(b); });
        ASSERT_TRUE(Rtf_OpenDoc(file.string(), "Intestazione", ".", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false,
                                false));
        if (c.sommarioPrima) Rtf_InserisciSommarioTOC();
        // Some 5 MB of text: past the writer's buffer.
        const std::string riga(100, 'x');
        for (int k = 0; k < 40000; ++k) {
            if (k % 10000 == 0) Titolo(1, " Capitolo " + std::to_string(k / 10000));
            StampaCr3(riga + std::to_string(k), c.coloreTardi && k == 30000 ? TColor(0x123456) : clNone);
        }
        larghezze.fill(1200);
        allineamenti.fill(0);
        grassetto.fill(false);
        Rtf_ApriTabella(true, 0, 3, larghezze, allineamenti, grassetto);
        for (int r = 0; r < 450; ++r) {
            for (int k = 0; k < 3; ++k) celle[static_cast<std::size_t>(k)] = std::to_string(r * 3 + k);
            Rtf_RigaTabella(celle, r == 0);
        }
        Rtf_ChiudiTabella();
        StampaCr3("Fine");
        // While it is made: the file being made beside the document already
        // holds the body (after a table of contents, the part that follows
        // it beside), nothing is under the document's name.
        std::map<std::string, std::uintmax_t> accanto;
        for (const auto& f : FileCheIniziano(cartella, "~"))
            accanto[std::filesystem::path(f).extension().string()] = std::filesystem::file_size(cartella / f);
        EXPECT_EQ(accanto.size(), c.sommarioPrima ? 2u : 1u);
        EXPECT_GT(accanto[c.sommarioPrima ? ".seguito" : ".tmp"], 4000000u);
        EXPECT_FALSE(std::filesystem::exists(file));
        if (!c.sommarioPrima) {
            StampaSaltoPagina();
            Rtf_InserisciSommarioTOC();
            StampaCr3("");
        }
        Rtf_CloseDoc(false, false, nullptr, true);
        Rtf_OsservaBlocchi({});
        atteso.impostazioni = Rtf_Documento().impostazioni;
        atteso.sommario = Rtf_Documento().sommario;
        EXPECT_EQ(atteso.sommario.size(), 4u);
        const std::string scritto = Leggi(file);
        EXPECT_EQ(scritto.size(), ScriviRtf(atteso).size());
        EXPECT_TRUE(scritto == ScriviRtf(atteso));
        EXPECT_EQ(scritto.find("\\red86\\green52\\blue18;") != std::string::npos, c.coloreTardi);
        EXPECT_EQ(FileCheIniziano(cartella, ""), std::vector<std::string>{file.filename().string()});
    }
}

// A long table leaves memory as it grows: at most 2 000 of its rows are
// held, its earlier rows already in the file, in pieces of 200 body rows
// each under the table's two heading rows, a cut never inside a vertical
// join; the bytes are those of the table emitted whole. A join may reach
// back 1 000 rows; one that reaches a row already written is refused.
TEST(RtfDocumento, TabellaLungaLasciaLaMemoriaMentreCresce)
{
    const auto file = CartellaRtf() / "tabella_lunga.rtf";
    RtfDocumento atteso;
    Rtf_OsservaBlocchi([&](const RtfBlocco& b) { atteso.blocchi.push_back(b); });
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", ".", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    StampaCr3("Tabella dei nodi");
    larghezze.fill(1500);
    allineamenti.fill(2);
    grassetto.fill(false);
    Rtf_ApriTabella(true, 1, 4, larghezze, allineamenti, grassetto);
    std::size_t tenute = 0;
    constexpr int kRighe = 20002;
    for (int r = 0; r < kRighe; ++r) {
        for (int c = 0; c < 4; ++c) celle[static_cast<std::size_t>(c)] = std::to_string(r) + "." + std::to_string(c);
        Rtf_RigaTabella(celle, r < 2);
        // A join of three rows every 40, some of them across a piece's cut.
        if (r >= 4 && r % 40 == 3) Rtf_UnisciCelle(0, 0, r - 2, r);
        tenute = std::max(tenute, std::get<RtfTabella>(Rtf_Documento().blocchi.back()).righe.size());
    }
    EXPECT_LE(tenute, 2000u);
    Rtf_UnisciCelle(0, 1, kRighe - 1000, kRighe - 998);
    EXPECT_THROW(Rtf_UnisciCelle(0, 1, kRighe - 1500, kRighe - 1498), ESituazioneNonPrevista);
    Rtf_ChiudiTabella();
    StampaCr3("Dopo");
    Rtf_CloseDoc(false, false, nullptr, true);
    Rtf_OsservaBlocchi({});
    atteso.impostazioni = Rtf_Documento().impostazioni;
    ASSERT_EQ(atteso.blocchi.size(), 3u);
    ASSERT_EQ(std::get<RtfTabella>(atteso.blocchi[1]).righe.size(), static_cast<std::size_t>(kRighe));
    const std::string scritto = Leggi(file);
    EXPECT_EQ(scritto.size(), ScriviRtf(atteso).size());
    EXPECT_TRUE(scritto == ScriviRtf(atteso));
    // 20 000 body rows in pieces of 200 (a few longer by a join at the cut).
    std::size_t pezzi = 0;
    for (auto p = scritto.find(kParolaSeguitoTabella); p != std::string::npos;
         p = scritto.find(kParolaSeguitoTabella, p + 1))
        ++pezzi;
    EXPECT_GE(pezzi, 95u);
    EXPECT_LE(pezzi, 99u);
}

// A full disk is met at the write that meets it: the document stops there
// with the cause (not at its close, after the whole report was made for
// nothing), the files beside it are gone at once, and the file under its
// name is the one that was there.
TEST(RtfDocumento, DiscoPienoFermaLaScritturaQuandoArriva)
{
    const auto cartella = CartellaRtf() / "pieno";
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    const auto file = cartella / "pieno.rtf";
    { std::ofstream(file) << "{\\rtf1 precedente}"; }
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", ".", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    std::string causa, messaggio;
    int righe = 0;
    {
        disco_pieno::TDiscoPieno pieno(cartella.string());
        try {
            for (; righe < 200000; ++righe) StampaCr3(std::string(100, 'x'));
        } catch (const EErroreSistema& e) {
            causa = e.Causa();
            messaggio = e.Messaggio();
        }
        EXPECT_EQ(disco_pieno::Rifiutate.load(), 1);
    }
    EXPECT_EQ(causa, "disco pieno");
    EXPECT_EQ(messaggio, "Impossibile scrivere il file \"" + file.string() + "\": disco pieno");
    // At the first 4 MB of some 130-byte paragraphs.
    EXPECT_GT(righe, 28000);
    EXPECT_LT(righe, 34000);
    EXPECT_EQ(FileCheIniziano(cartella, ""), std::vector<std::string>{"pieno.rtf"});
    EXPECT_THROW(Rtf_CloseDoc(false, false, nullptr, true), EErroreSistema);
    EXPECT_FALSE(Rtf_DocumentoAperto());
    EXPECT_EQ(Leggi(file), "{\\rtf1 precedente}");
    // The next document is written whole.
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", ".", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    StampaCr3("Nuova");
    Rtf_CloseDoc(false, false, nullptr, true);
    EXPECT_NE(Leggi(file).find("Nuova"), std::string::npos);
    EXPECT_EQ(FileCheIniziano(cartella, ""), std::vector<std::string>{"pieno.rtf"});
}

namespace {

// The paragraph of the written RTF whose text starts with `testo`: its
// properties, from its \pard to the text.
std::string ProprietaParagrafo(const std::string& rtf, const std::string& testo)
{
    const auto k = rtf.find(" " + testo);
    if (k == std::string::npos) return "assente";
    return rtf.substr(rtf.rfind("\\pard", k), k - rtf.rfind("\\pard", k));
}

} // namespace

// A heading written as a heading, its blank lines and the caption just
// before a table stay with what follows them; body text, a picture before
// a table and a line after blank lines do not. Our reader keeps the mark.
TEST(RtfDocumento, TitoliTenutiConIlSeguito)
{
    const auto file = CartellaRtf() / "tieni.rtf";
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", ".", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    StampaTieniConSeguente = true;
    StampaCr3("Titolo del capitolo");
    StampaTieniConSeguente = false;
    StampaCr3("");
    StampaCr3("");
    StampaCr3("Testo del capitolo");
    StampaCr3("");
    StampaCr3("Dopo una riga vuota");
    StampaTieniConSeguente = true;
    StampaCr3("Sezione senza testo");
    StampaTieniConSeguente = false;
    for (int k = 0; k < 4; ++k) StampaCr3("");
    StampaCr3("Tabella 1.I");
    larghezze.fill(1500);
    allineamenti.fill(0);
    grassetto.fill(false);
    Rtf_ApriTabella(true, 0, 2, larghezze, allineamenti, grassetto);
    celle[0] = "Testa";
    celle[1] = "B";
    Rtf_RigaTabella(celle, true);
    celle[0] = "Prima riga";
    Rtf_RigaTabella(celle, false);
    Rtf_ChiudiTabella();
    const TBitmap im(4, 4);
    Rtf_StampaImmagineCR(im, 2, 0, 0, false, clBlack, 0, clNone, 0, false, false, false, false, 100);
    Rtf_ApriTabella(true, 0, 2, larghezze, allineamenti, grassetto);
    celle[0] = "Dopo la figura";
    Rtf_RigaTabella(celle, false);
    Rtf_ChiudiTabella();
    StampaCr3("Fine");
    Rtf_CloseDoc(false, false, nullptr, true);
    const std::string rtf = Leggi(file);
    EXPECT_NE(ProprietaParagrafo(rtf, "Titolo del capitolo").find("\\keepn"), std::string::npos) << rtf;
    EXPECT_NE(ProprietaParagrafo(rtf, "Tabella 1.I").find("\\keepn"), std::string::npos) << rtf;
    for (const char* t : {"Testo del capitolo", "Dopo una riga vuota", "Fine", "Prima riga"})
        EXPECT_EQ(ProprietaParagrafo(rtf, t).find("\\keepn"), std::string::npos) << t << "\n" << rtf;
    const RtfDocumento d = LeggiDocumentoRtf(rtf);
    std::vector<bool> tenuti;
    std::vector<std::size_t> immagini;
    for (const auto& b : d.blocchi)
        if (const auto* p = std::get_if<RtfParagrafo>(&b)) {
            tenuti.push_back(p->tieniConSeguente);
            if (!p->elementi.empty() && std::holds_alternative<RtfImmagine>(p->elementi.front()))
                immagini.push_back(tenuti.size() - 1);
        }
    // Title, two blank lines, text, blank, line; a title over four blank
    // lines, of which two go with it; caption, picture, end.
    ASSERT_EQ(tenuti.size(), 14u);
    EXPECT_EQ(tenuti, (std::vector<bool>{true, true, true, false, false, false, true, true, true, false, false, true,
                                         false, false}));
    EXPECT_EQ(immagini, std::vector<std::size_t>{12});
}

// In LibreOffice no heading, caption nor heading row ends a page: each
// starts a page, then as many lines of text as put the heading, in turn,
// on every one of the page's last lines.
TEST(RtfDocumento, TitoloMaiSoloInFondoAllaPaginaInLibreOffice)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0 ||
        std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice o pdftotext non installati";
    }
    const auto cartella = CartellaRtf() / "tieni-lo";
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    const auto file = cartella / "tieni.rtf";
    ASSERT_TRUE(Rtf_OpenDoc(file.string(), "", ".", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    larghezze.fill(3000);
    allineamenti.fill(0);
    grassetto.fill(false);
    // About 60 lines of 10 points fill an A4 page with 2 cm margins.
    constexpr int kDa = 50, kA = 70;
    for (int k = kDa; k < kA; ++k) {
        const std::string n = std::to_string(k);
        StampaSaltoPagina();
        for (int j = 0; j < k; ++j) StampaCr3("Testo " + n + "." + std::to_string(j));
        StampaTieniConSeguente = true;
        StampaCr3("Titolo" + n);
        StampaTieniConSeguente = false;
        StampaCr3("");
        StampaCr3("Seguito" + n);
        StampaSaltoPagina();
        for (int j = 0; j < k; ++j) StampaCr3("Testo " + n + "." + std::to_string(j));
        StampaCr3("Tabella" + n);
        Rtf_ApriTabella(true, 0, 2, larghezze, allineamenti, grassetto);
        celle[0] = "Testa" + n;
        celle[1] = "-";
        Rtf_RigaTabella(celle, true);
        celle[0] = "Riga" + n;
        Rtf_RigaTabella(celle, false);
        Rtf_ChiudiTabella();
    }
    Rtf_CloseDoc(false, false, nullptr, true);
    const std::string cmd = "cd '" + cartella.string() + "' && HOME='" + cartella.string() +
                            "' timeout 180 soffice -env:UserInstallation=file://" + (cartella / "profilo").string() +
                            " --headless --convert-to pdf --outdir '" + cartella.string() + "' '" + file.string() +
                            "' > lo.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << Leggi(cartella / "lo.log");
    const std::string testo = EseguiComando("pdftotext '" + (cartella / "tieni.pdf").string() + "' -");
    auto pagina = [&](const std::string& parola) {
        const auto k = testo.find(parola + "\n");
        return k == std::string::npos ? -1 : static_cast<int>(std::count(testo.begin(), testo.begin() + k, '\f'));
    };
    // The shortest sections fit their page, the longest do not.
    EXPECT_EQ(pagina("Seguito" + std::to_string(kDa)), pagina("Testo " + std::to_string(kDa) + ".0")) << testo;
    EXPECT_GT(pagina("Titolo" + std::to_string(kA - 1)), pagina("Testo " + std::to_string(kA - 1) + ".0"));
    for (int k = kDa; k < kA; ++k) {
        const std::string n = std::to_string(k);
        ASSERT_GE(pagina("Titolo" + n), 0) << testo;
        EXPECT_EQ(pagina("Titolo" + n), pagina("Seguito" + n)) << n;
        EXPECT_EQ(pagina("Tabella" + n), pagina("Riga" + n)) << n;
        EXPECT_EQ(pagina("Testa" + n), pagina("Riga" + n)) << n;
    }
}
