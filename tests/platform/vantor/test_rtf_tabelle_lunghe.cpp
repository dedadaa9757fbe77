// A long table is written as pieces that LibreOffice imports quickly (its
// import grows with the square of a table's rows), each piece opening with
// the heading rows; our reader joins the pieces back into the one table,
// unrtf and LibreOffice show every row once.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/RtfScrittura.h"

using namespace vantor;

namespace {

std::filesystem::path CartellaTabelleLunghe()
{
    auto p = std::filesystem::path(MOVRA_TEST_TMP) / "rtf-tabelle-lunghe";
    std::filesystem::create_directories(p);
    return p;
}

std::string EseguiTabelleLunghe(const std::string& comando)
{
    std::string out;
    FILE* f = popen(comando.c_str(), "r");
    if (!f) return out;
    std::array<char, 4096> buf;
    while (auto n = fread(buf.data(), 1, buf.size(), f)) out.append(buf.data(), n);
    pclose(f);
    return out;
}

RtfCella CellaTL(const std::string& testo, int larghezza = 1500)
{
    RtfCella c;
    c.larghezza = larghezza;
    c.allineamento = 2;
    RtfRun r;
    r.testo = testo;
    r.formato.dimensione = 8;
    c.runs.push_back(r);
    return c;
}

// A nodal listing: two heading rows (titles, units), `righe` body rows
// "N<k>" with three figures.
RtfTabella TabellaNodi(std::size_t righe)
{
    RtfTabella t;
    RtfRiga h1, h2;
    h1.intestazione = h2.intestazione = true;
    for (const char* s : {"Nodo", "Ux", "Uy", "Uz"}) h1.celle.push_back(CellaTL(s));
    for (const char* s : {"", "[cm]", "[cm]", "[cm]"}) h2.celle.push_back(CellaTL(s));
    t.righe = {h1, h2};
    for (std::size_t k = 1; k <= righe; ++k) {
        RtfRiga r;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4f", 0.0001 * static_cast<double>(k));
        for (const std::string& s : {"N" + std::to_string(k), std::string(buf), std::string("0.0000"), std::string("-0.0120")})
            r.celle.push_back(CellaTL(s));
        t.righe.push_back(r);
    }
    return t;
}

RtfDocumento DocumentoConTabella(const RtfTabella& t)
{
    RtfDocumento d;
    RtfParagrafo prima, dopo;
    prima.elementi.push_back(RtfRun{"Cinematismi nodali.", {}});
    dopo.elementi.push_back(RtfRun{"Fine della tabella.", {}});
    d.blocchi = {prima, t, dopo};
    return d;
}

std::string TestoCella(const RtfCella& c)
{
    std::string s;
    for (const auto& r : c.runs) s += r.testo;
    return s;
}

std::size_t Conta(const std::string& s, const std::string& che)
{
    std::size_t n = 0;
    for (std::size_t k = s.find(che); k != std::string::npos; k = s.find(che, k + che.size())) ++n;
    return n;
}

} // namespace

// 450 body rows under two heading rows: pieces of 200, 200 and 50 rows, the
// heading rows at the top of each (6 rows marked to repeat on every page),
// two joining paragraphs; our reader gives back the one table of 452 rows
// and the document writes again byte for byte.
TEST(RtfTabelleLunghe, TabellaLungaInPezziRilettaIntera)
{
    ASSERT_EQ(kRigheTabellaSegmento, 200u);
    const RtfTabella t = TabellaNodi(450);
    const RtfDocumento d = DocumentoConTabella(t);
    const std::string rtf = ScriviRtf(d);
    EXPECT_EQ(Conta(rtf, kParagrafoSeguitoTabella), 2u);
    EXPECT_EQ(Conta(rtf, "\\trhdr"), 6u);
    EXPECT_EQ(Conta(rtf, "\\row\n"), 456u);
    // Each joining paragraph stands after row 200 (400) and before the
    // headings; the next body row is 201 (401).
    for (int dopo : {200, 400}) {
        const auto k = rtf.find("N" + std::to_string(dopo) + "}");
        ASSERT_NE(k, std::string::npos);
        const auto giunto = rtf.find(kParagrafoSeguitoTabella, k);
        ASSERT_NE(giunto, std::string::npos);
        EXPECT_LT(giunto, rtf.find("N" + std::to_string(dopo + 1) + "}"));
        EXPECT_EQ(rtf.find("\\trowd", giunto), rtf.find("\\trowd\\trgaph30\\trleft0\\trhdr", giunto));
        EXPECT_LT(rtf.find("{\\f0\\fs16 Nodo}", giunto), rtf.find("N" + std::to_string(dopo + 1) + "}"));
    }
    // A short table is written as it always was.
    const std::string corta = ScriviRtf(DocumentoConTabella(TabellaNodi(200)));
    EXPECT_EQ(Conta(corta, kParagrafoSeguitoTabella), 0u);
    EXPECT_EQ(Conta(corta, "\\trhdr"), 2u);

    const RtfDocumento letto = LeggiDocumentoRtf(rtf);
    ASSERT_EQ(letto.blocchi.size(), 3u);
    const auto& tl = std::get<RtfTabella>(letto.blocchi[1]);
    ASSERT_EQ(tl.righe.size(), 452u);
    for (std::size_t k = 0; k < tl.righe.size(); ++k) {
        EXPECT_EQ(tl.righe[k].intestazione, k < 2) << k;
        ASSERT_EQ(tl.righe[k].celle.size(), 4u);
        EXPECT_EQ(TestoCella(tl.righe[k].celle[1]), TestoCella(t.righe[k].celle[1])) << k;
    }
    EXPECT_EQ(ScriviRtf(letto), rtf);

    const RtfLetto testo = LeggiRtf(rtf);
    ASSERT_EQ(testo.blocchi.size(), 3u);
    const auto& righe = std::get<RtfLettoTabella>(testo.blocchi[1]).righe;
    ASSERT_EQ(righe.size(), 452u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"Nodo", "Ux", "Uy", "Uz"}));
    EXPECT_EQ(righe[202], (std::vector<std::string>{"N201", "0.0201", "0.0000", "-0.0120"}));
    EXPECT_EQ(righe[451], (std::vector<std::string>{"N450", "0.0450", "0.0000", "-0.0120"}));
    EXPECT_EQ(std::get<RtfLettoParagrafo>(testo.blocchi[2]).testo, "Fine della tabella.");
}

// A cut never splits a vertical merge (the next piece could not go on with
// it); a table without heading rows is cut too, and two such tables with a
// line between them read back as two.
TEST(RtfTabelleLunghe, TaglioFuoriDalleCelleUnite)
{
    RtfTabella t = TabellaNodi(260);
    // Rows 199 to 203 (body rows) share their first cell.
    t.righe[2 + 198].celle[0].unioneVerticaleInizio = true;
    for (std::size_t k = 199; k <= 202; ++k) t.righe[2 + k].celle[0].unioneVerticaleSegue = true;
    const std::string rtf = ScriviRtf(DocumentoConTabella(t));
    ASSERT_EQ(Conta(rtf, kParagrafoSeguitoTabella), 1u);
    const auto giunto = rtf.find(kParagrafoSeguitoTabella);
    // (A merged cell's text is written in its first row only: the rows are
    // found by their Ux.)
    EXPECT_GT(giunto, rtf.find("0.0203}"));
    EXPECT_LT(giunto, rtf.find("0.0204}"));
    const auto letto = LeggiDocumentoRtf(rtf);
    ASSERT_EQ(letto.blocchi.size(), 3u);
    const auto& tl = std::get<RtfTabella>(letto.blocchi[1]);
    ASSERT_EQ(tl.righe.size(), 262u);
    EXPECT_TRUE(tl.righe[2 + 198].celle[0].unioneVerticaleInizio);
    EXPECT_TRUE(tl.righe[2 + 202].celle[0].unioneVerticaleSegue);
    EXPECT_FALSE(tl.righe[2 + 203].celle[0].unioneVerticaleSegue);

    RtfTabella senza = TabellaNodi(401);
    senza.righe.erase(senza.righe.begin(), senza.righe.begin() + 2);
    RtfDocumento due;
    RtfParagrafo tra;
    tra.elementi.push_back(RtfRun{"Tabella 2.I", {}});
    due.blocchi = {senza, tra, senza};
    const std::string rtf2 = ScriviRtf(due);
    EXPECT_EQ(Conta(rtf2, kParagrafoSeguitoTabella), 4u);
    const auto letti = LeggiDocumentoRtf(rtf2);
    ASSERT_EQ(letti.blocchi.size(), 3u);
    EXPECT_EQ(std::get<RtfTabella>(letti.blocchi[0]).righe.size(), 401u);
    EXPECT_EQ(std::get<RtfTabella>(letti.blocchi[2]).righe.size(), 401u);
    EXPECT_EQ(ScriviRtf(letti), rtf2);
}

// unrtf reads the pieces as tables one after the other, each with its
// headings, every body row once, and shows nothing of the joining mark.
TEST(RtfTabelleLunghe, LettaDaUnrtf)
{
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0) { GTEST_SKIP() << "unrtf non installato"; }
    const auto file = CartellaTabelleLunghe() / "unrtf.rtf";
    std::ofstream(file, std::ios::binary) << ScriviRtf(DocumentoConTabella(TabellaNodi(450)));
    const std::string html = EseguiTabelleLunghe("cd '" + CartellaTabelleLunghe().string() + "' && unrtf --html '" +
                                                 file.string() + "' 2>/dev/null");
    EXPECT_EQ(Conta(html, "<table"), 3u);
    EXPECT_EQ(Conta(html, ">Nodo<"), 3u);
    for (int k : {1, 200, 201, 400, 401, 450}) EXPECT_EQ(Conta(html, ">N" + std::to_string(k) + "<"), 1u) << k;
    EXPECT_EQ(html.find("mvtabellasegue"), std::string::npos);
    EXPECT_NE(html.find("Fine della tabella."), std::string::npos);
}

// LibreOffice converts the pieces to one run of rows: every body row once,
// in order, the headings at the top of each piece.
TEST(RtfTabelleLunghe, ConvertitaDaLibreOffice)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0 ||
        std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice o pdftotext non installati";
    }
    const auto cartella = CartellaTabelleLunghe() / "lo";
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    std::ofstream(cartella / "pezzi.rtf", std::ios::binary) << ScriviRtf(DocumentoConTabella(TabellaNodi(450)));
    const std::string cmd = "cd '" + cartella.string() + "' && HOME='" + cartella.string() +
                            "' timeout 300 soffice -env:UserInstallation=file://" + (cartella / "profilo").string() +
                            " --headless --convert-to pdf --outdir '" + cartella.string() + "' pezzi.rtf > lo.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string testo = EseguiTabelleLunghe("pdftotext -layout '" + (cartella / "pezzi.pdf").string() + "' -");
    std::size_t pos = 0;
    for (int k = 1; k <= 450; ++k) {
        const std::regex riga("(^|\\n)\\s*N" + std::to_string(k) + "\\s");
        std::smatch m;
        const std::string resto = testo.substr(pos);
        ASSERT_TRUE(std::regex_search(resto, m, riga)) << "N" << k << " mancante o fuori ordine";
        pos += static_cast<std::size_t>(m.position(0) + m.length(0));
    }
    const std::size_t pagine = Conta(testo, "\f") + (testo.empty() || testo.back() == '\f' ? 0 : 1);
    // The headings open each piece; LibreOffice (7.x) does not repeat
    // heading rows at the top of its pages, Word does.
    const std::size_t titoli = Conta(testo, "Nodo");
    EXPECT_GE(titoli, 3u);
    EXPECT_LE(titoli, pagine + 2);
    EXPECT_GE(pagine, 3u);
    EXPECT_NE(testo.find("Fine della tabella."), std::string::npos);
    std::filesystem::remove_all(cartella);
}
