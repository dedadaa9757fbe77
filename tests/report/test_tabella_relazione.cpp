// The report's table helper: the outcome rules it keeps for the checkers
// whose records hold no code of their own (each compared with the checker's
// own comparison, written here as the checker writes it), and the table
// kind that carries its row from one row to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <numeric>
#include <string>
#include <variant>
#include <vector>

#include "checkdata/records/UEsitoFlag.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"

namespace fs = std::filesystem;
using report::TEsitoRel;

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

// The wall section check (UVerificaPareteCA, out-of-plane bending) sets
// its failure code unless its factor, a double, is above 1.001; the record
// keeps the factor as a float.
bool SezioneParetiSuperataDalVerificatore(double cf) { return cf > 1.001; }

TEST(TabellaRelazione, FuoriPianoDellaParetePerLaRegolaDelVerificatore)
{
    struct Caso {
        double cf;
        TEsitoRel atteso;
    };
    // The bound itself fails (1.001 stored as a float is the float nearest
    // 1.001, and the checker's double 1.001 is not above 1.001); just above
    // it passes; exactly 1 (a demand equal to the capacity) fails here,
    // unlike the plain factors; no number fails, an unbounded factor passes.
    const Caso casi[] = {{1.001, TEsitoRel::NonSuperata}, {1.0015, TEsitoRel::Superata},
                         {1.0, TEsitoRel::NonSuperata},   {0.5, TEsitoRel::NonSuperata},
                         {2.0, TEsitoRel::Superata},      {Inf, TEsitoRel::Superata},
                         {NaN, TEsitoRel::NonSuperata}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cf);
        EXPECT_EQ(report::EsitoSezioneParetiRel(static_cast<float>(c.cf)), c.atteso);
        // The same verdict as the checker's on the value it compared.
        EXPECT_EQ(report::EsitoSezioneParetiRel(static_cast<float>(c.cf)) == TEsitoRel::Superata,
                  SezioneParetiSuperataDalVerificatore(c.cf));
    }
    // The plain safety factors hold at exactly 1: the two rules differ
    // there, which is why the wall's is kept apart.
    EXPECT_EQ(report::EsitoCoefficienteRel(1.0f), TEsitoRel::Superata);
    EXPECT_EQ(report::EsitoCoefficienteRel(NaN), TEsitoRel::NonSuperata);
}

// The floor check (UProgettoSezioniSolaio) fails a section whose factor is
// below 1 and writes no code for a factor that is not a number.
bool SolaioSuperatoDalVerificatore(double cs) { return !(cs < 1); }

TEST(TabellaRelazione, FattoreDellaSezioneDelSolaio)
{
    for (double cs : {0.0, 0.999, 1.0, 1.5, static_cast<double>(Inf), static_cast<double>(NaN)}) {
        SCOPED_TRACE(cs);
        EXPECT_EQ(report::EsitoCoefficienteSolaioRel(cs) == TEsitoRel::Superata, SolaioSuperatoDalVerificatore(cs));
    }
    EXPECT_EQ(report::EsitoCoefficienteSolaioRel(1.0), TEsitoRel::Superata);
    EXPECT_EQ(report::EsitoCoefficienteSolaioRel(0.999), TEsitoRel::NonSuperata);
    EXPECT_STREQ(report::TestoEsitoRel(report::EsitoCoefficienteSolaioRel(0.999)), "NV");
}

// The chord-rotation checks (URotazioniCorda) keep 10000 both for an end
// without rotation demand (demand not above 1e-14) and as the ratio's cap;
// the tables tell them apart by the demand stored beside it.
TEST(TabellaRelazione, RapportoDiRotazioneRispettoAllaCorda)
{
    constexpr float Max = std::numeric_limits<float>::max();
    const struct {
        float s, domanda;
        const char* atteso;
    } casi[] = {
        {10000.0f, 0.0f, "-"},      {10000.0f, 1e-15f, "-"},   {10000.0f, 0.004f, ">100"}, {9999.5f, 0.004f, "9999.50"},
        {150.2f, 0.0001f, "150.20"},  {100.0f, 0.001f, "100.00"}, {1.96f, 0.004f, "1.96"},
        {0.654f, 0.012f, "0.65"},   {Max, 0.004f, "-"},        {NaN, 0.004f, "-"},
        {0.0f, 0.004f, "0.00"},     {2.5f, -0.004f, "2.50"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.s) + " / " + std::to_string(c.domanda));
        EXPECT_EQ(report::TestoRapportoCordaRel(c.s, c.domanda), c.atteso);
        report::TColonnaRel col;
        EXPECT_EQ(report::TCellaRel::RapportoCorda(c.s, c.domanda).Testo(col), c.atteso);
    }
}

TEST(TabellaRelazione, FlagDiEsitoDiUnByte)
{
    using namespace checkdata;
    static_assert(sizeof(TEsitoFlag) == 1 && EF_NonSuperata == 0 && EF_Superata == 1);
    EXPECT_EQ(EsitoFlag(true), 1);
    EXPECT_EQ(EsitoFlag(false), 0);
    // Any byte but 0 read as passed, as the readers always took it.
    EXPECT_TRUE(FlagSuperata(1));
    EXPECT_TRUE(FlagSuperata(2));
    EXPECT_FALSE(FlagSuperata(0));
}

std::string TestoCella(const vantor::RtfCella& c)
{
    std::string t;
    for (const auto& r : c.runs)
        t += r.testo;
    return t;
}

// The last table of the document being written.
const vantor::RtfTabella* UltimaTabella()
{
    const auto& b = vantor::Rtf_Documento().blocchi;
    for (auto it = b.rbegin(); it != b.rend(); ++it)
        if (const auto* t = std::get_if<vantor::RtfTabella>(&*it))
            return t;
    return nullptr;
}

TEST(TabellaRelazione, LaRigaPassaDaUnaRigaAllaSeguente)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "tabella-relazione";
    fs::create_directories(dir);
    ASSERT_TRUE(vantor::Rtf_OpenDoc((dir / "righe.rtf").string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "",
                                    false, false));
    {
        report::TTabellaRigaRel t(report::ColonneRel({500, 1000, 1500}), report::TStileTabellaRel{true});
        // A title over the three columns, then two rows of one member: its
        // number written once, kept for the second row, then cleared.
        t[0] = "Titolo";
        t.Unisci(0, 2);
        t.Scrivi(true, true);
        t.Svuota();
        t.Celle({"1", "a", "b"});
        t.Scrivi();
        t[0].clear();
        t[2] = "c";
        t.Scrivi();
        t.Chiudi();
    }
    const auto* tab = UltimaTabella();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->righe.size(), 3u);
    // The title row: one cell as wide as the three.
    ASSERT_EQ(tab->righe[0].celle.size(), 1u);
    EXPECT_TRUE(tab->righe[0].intestazione);
    EXPECT_EQ(tab->righe[0].celle[0].larghezza, 3000);
    EXPECT_EQ(TestoCella(tab->righe[0].celle[0]), "Titolo");
    ASSERT_EQ(tab->righe[1].celle.size(), 3u);
    EXPECT_EQ(TestoCella(tab->righe[1].celle[0]), "1");
    EXPECT_EQ(TestoCella(tab->righe[1].celle[2]), "b");
    // The second row keeps what the writer left ("a") and what it changed.
    EXPECT_EQ(TestoCella(tab->righe[2].celle[0]), "");
    EXPECT_EQ(TestoCella(tab->righe[2].celle[1]), "a");
    EXPECT_EQ(TestoCella(tab->righe[2].celle[2]), "c");
    // Only the first column bold (the style's), the others as given.
    EXPECT_TRUE(tab->righe[1].celle[0].runs.at(0).formato.grassetto);
    EXPECT_FALSE(tab->righe[1].celle[1].runs.at(0).formato.grassetto);
    // A new table starts from an empty row: no other table sees this one's.
    {
        report::TTabellaRigaRel t(report::ColonneRel({1000, 1000}), report::TStileTabellaRel{true});
        t[1] = "x";
        t.Scrivi();
    }
    const auto* seconda = UltimaTabella();
    ASSERT_NE(seconda, nullptr);
    ASSERT_EQ(seconda->righe.size(), 1u);
    EXPECT_EQ(TestoCella(seconda->righe[0].celle[0]), "");
    EXPECT_EQ(TestoCella(seconda->righe[0].celle[1]), "x");
    vantor::Rtf_CloseDoc(false, false, nullptr, false);
}

TEST(TabellaRelazione, TabellaMaiApertaNonLasciaTraccia)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "tabella-relazione";
    fs::create_directories(dir);
    ASSERT_TRUE(vantor::Rtf_OpenDoc((dir / "vuota.rtf").string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "",
                                    false, false));
    const std::size_t blocchi = vantor::Rtf_Documento().blocchi.size();
    vantor::StampaCharSize = 13;
    {
        // A writer with no row to show: no table, the text size it found.
        report::TTabellaRigaRel t(report::ColonneRel({1000, 1000}), report::TStileTabellaRel{true});
        t[0] = "mai scritta";
    }
    EXPECT_EQ(vantor::StampaCharSize, 13);
    EXPECT_EQ(vantor::Rtf_Documento().blocchi.size(), blocchi);
    vantor::Rtf_CloseDoc(false, false, nullptr, false);
}

TEST(TabellaRelazione, CelleFuoriDallaRigaRifiutate)
{
    report::TTabellaRigaRel t(report::ColonneRel({1000}));
    EXPECT_THROW(t[report::MaxColonneTabella], std::out_of_range);
    EXPECT_THROW(t.Unione(report::MaxColonneTabella), std::out_of_range);
}

} // namespace

// A table wider than the page's text keeps a column's least width when
// narrowed to it: the spans' bending table of the assessment (18 columns,
// 11 580 twips, on 9 638 of text) at 6 points, whose storey column (700,
// narrowed to 582) holds "Fondazione" (4 666 thousandths: 625 twips with the
// cell's margins) only with it; the others give the room, the heading
// joined over ten columns keeps the tenth's edge; a word the narrowed
// column holds ("Piano") changes nothing (colonne_larghezza_minima.py).
TEST(TabellaRelazione, ColonnaTenutaLargaQuantoLaSuaParolaPiuLunga)
{
    EXPECT_EQ(report::LarghezzaParolaPiuLungaRel({"Piano 1", "Fondazione", "Piano 10"}), 4666);
    EXPECT_EQ(report::LarghezzaParolaPiuLungaRel({"Piano 1", "Piano 12"}), 2278);
    EXPECT_EQ(report::LarghezzaMinimaColonnaRel(4666, 6), 625);
    EXPECT_EQ(report::LarghezzaMinimaColonnaRel(2278, 6), 339);
    EXPECT_EQ(report::LarghezzaMinimaColonnaRel(0, 6), 0);
    EXPECT_EQ(report::LarghezzaParolaPiuLungaRel({"", " "}), 0);
    // The accented vowels as their letters, bold wider.
    EXPECT_EQ(report::LarghezzaParolaPiuLungaRel({"Città"}), report::LarghezzaParolaPiuLungaRel({"Citta"}));
    EXPECT_GT(report::LarghezzaParolaPiuLungaRel({"Fondazione"}, true), 4666);

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "tabella-relazione";
    fs::create_directories(dir);
    const std::vector<int> w = {650, 500, 700, 600, 500, 700, 500, 500, 600, 500, 750, 790, 790, 800, 800, 800, 600, 500};
    const auto scrivi = [&](const char* nome, int parola, std::vector<int>& larghezze, int& testata) {
        const fs::path f = dir / nome;
        EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
        {
            std::vector<report::TColonnaRel> c;
            for (int x : w)
                c.push_back({"", "", x});
            c[2].Titolo = "Imp.";
            c[2].Minima = parola;
            report::TTabellaRel t(c, report::TStileTabellaRel{false, true, true, 6});
            std::vector<std::string> g(18);
            std::vector<bool> u(18, false);
            for (int k = 0; k < 9; ++k)
                u[static_cast<std::size_t>(k)] = true;
            t.Gruppi(g, u);
            t.RigaTesti(std::vector<std::string>(18, "x"));
            t.Chiudi();
        }
        const auto* tab = UltimaTabella();
        EXPECT_NE(tab, nullptr);
        larghezze.clear();
        testata = 0;
        if (tab && tab->righe.size() == 3) {
            for (const auto& cella : tab->righe.back().celle)
                larghezze.push_back(cella.larghezza);
            testata = tab->righe[0].celle.at(0).larghezza;
        }
        vantor::Rtf_CloseDoc(false, false, nullptr, false);
        std::ifstream s(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(s), {});
    };
    std::vector<int> l;
    int testata = 0;
    // "Fondazione": kept.
    std::string rtf = scrivi("minima.rtf", 4666, l, testata);
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[0], 538);
    EXPECT_EQ(l[1], 414);
    EXPECT_EQ(l[2], 625);
    EXPECT_EQ(std::accumulate(l.begin(), l.end(), 0), 9638);
    EXPECT_EQ(std::accumulate(l.begin(), l.begin() + 10, 0), 4808);
    EXPECT_EQ(testata, 4808);
    EXPECT_NE(rtf.find("\\cellx" + std::to_string(952) + "\\"), std::string::npos);
    EXPECT_NE(rtf.find("\\cellx" + std::to_string(1577) + "\\"), std::string::npos);
    EXPECT_NE(rtf.find("\\cellx" + std::to_string(9638) + "\n"), std::string::npos);
    // "Piano": held by the narrowed column, the table as without it.
    rtf = scrivi("senza.rtf", 2278, l, testata);
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l, w);
    // The storey column narrowed to 1539 - 957 = 582 twips.
    EXPECT_NE(rtf.find("\\cellx" + std::to_string(957) + "\\"), std::string::npos);
    EXPECT_NE(rtf.find("\\cellx" + std::to_string(1539) + "\\"), std::string::npos);
    EXPECT_EQ(rtf.find("\\cellx" + std::to_string(1577) + "\\"), std::string::npos);
    // No least width at all: the same.
    const std::string nessuna = scrivi("nessuna.rtf", 0, l, testata);
    EXPECT_EQ(l, w);
    EXPECT_EQ(nessuna.substr(nessuna.find("\\trowd")), rtf.substr(rtf.find("\\trowd")));
}
