// The RTF reader on other writers' constructs and on damaged input.
#include <gtest/gtest.h>

#include <random>

#include "platform/vantor/Errori.h"
#include "platform/vantor/RtfLettura.h"

using namespace vantor;

namespace {

const std::string kCampione =
    "{\\rtf1\\ansi\\ansicpg1252\\uc1{\\fonttbl{\\f0 Times;}}{\\colortbl;\\red0\\green0\\blue0;}"
    "{\\header\\pard Testa\\par}"
    "\\pard\\outlinelevel0{\\b 1 Titolo}\\par"
    "\\pard caff\\'e8 \\u963\\'3f\\u8804?x {\\*\\ignota dati} \\{graffe\\}\\tab fine\\par"
    "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row"
    "\\pard{\\pict\\pngblip\\bin4 \x01\x02}\x03\x04}\\par"
    "\\pard dopo\\par}";

} // namespace

TEST(RtfLettura, TestoTabelleTitoli)
{
    auto r = LeggiRtf(kCampione);
    ASSERT_EQ(r.blocchi.size(), 5u);
    auto& t = std::get<RtfLettoParagrafo>(r.blocchi[0]);
    EXPECT_EQ(t.testo, "1 Titolo");
    EXPECT_EQ(t.livelloSommario, 1);
    EXPECT_TRUE(t.grassetto);
    EXPECT_EQ(std::get<RtfLettoParagrafo>(r.blocchi[1]).testo, "caffè σ≤x  {graffe}\tfine");
    EXPECT_EQ(std::get<RtfLettoTabella>(r.blocchi[2]).righe, (std::vector<std::vector<std::string>>{{"a", "b"}}));
    EXPECT_EQ(std::get<RtfLettoParagrafo>(r.blocchi[4]).testo, "dopo");
    EXPECT_EQ(r.intestazione, "Testa");
    EXPECT_EQ(r.immagini, 1);
}

TEST(RtfLettura, DanneggiatoDaErroreItaliano)
{
    struct Caso {
        const char* nome;
        std::string testo;
        const char* messaggio;
    } casi[] = {
        {"non rtf", "ciao", "non è un documento RTF"},
        {"vuoto", "", "non è un documento RTF"},
        {"troncato", "{\\rtf1 testo", "gruppi non chiusi"},
        {"chiusura in eccesso", "{\\rtf1 a}}", ""},
        {"hex troncato", "{\\rtf1 a\\'e", "esadecimale"},
        {"bin oltre la fine", "{\\rtf1 {\\pict\\bin999999 ab}}", "binario oltre la fine"},
        {"annidamento", "{\\rtf1 " + std::string(600, '{'), "annidati"},
        {"parametro enorme", "{\\rtf1 \\fs99999999999999 a}", "parametro"},
    };
    for (const auto& c : casi) {
        try {
            LeggiRtf(c.testo);
            // A closing brace after the document's end is ignored.
            EXPECT_STREQ(c.nome, "chiusura in eccesso");
        } catch (const EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << c.nome << ": " << e.what();
        }
    }
}

TEST(RtfLettura, TroncatoEAlteratoMaiCrash)
{
    for (std::size_t n = 0; n < kCampione.size(); ++n) {
        try {
            LeggiRtf(kCampione.substr(0, n));
            ADD_FAILURE() << "troncato a " << n << " letto senza errore";
        } catch (const EFileDanneggiato&) {
        }
    }
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::size_t> pos(0, kCampione.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int prova = 0; prova < 500; ++prova) {
        std::string t = kCampione;
        for (int k = 0; k < 3; ++k) t[pos(gen)] = static_cast<char>(byte(gen));
        try {
            LeggiRtf(t);
        } catch (const EFileDanneggiato&) {
        }
    }
}

// A last paragraph without \par ends with the document (it was read after the
// group stack had emptied).
TEST(RtfLettura, UltimoParagrafoSenzaPar)
{
    auto r = LeggiRtf("{\\rtf1 a}");
    ASSERT_EQ(r.blocchi.size(), 1u);
    EXPECT_EQ(std::get<RtfLettoParagrafo>(r.blocchi[0]).testo, "a");
    r = LeggiRtf("{\\rtf1\\pard uno\\par{\\b due}}");
    ASSERT_EQ(r.blocchi.size(), 2u);
    EXPECT_EQ(std::get<RtfLettoParagrafo>(r.blocchi[1]).testo, "due");
    EXPECT_TRUE(std::get<RtfLettoParagrafo>(r.blocchi[1]).grassetto);
}
