// The document list ("Crea Lista Elaborati") on the framed example after its
// calculation and checks: the main report refers to the tables of the
// results and check chapters ("Vedi tabella n.I") and the results listing
// holds them, each under the number that the single document ("Crea
// Elaborato Unico") gives the same table, with the same rows. A listing
// that cannot be written leaves the earlier pair as it was; a run stopped
// in the main report writes no listing and leaves no older one beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "EsempioRelazione.h"
#include "EsempioRelazioneCondivisa.h"
#include "app/tools/URiepilogoEsempio.h"
#include "platform/vantor/Errori.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> RigheLista(const std::string& testo)
{
    std::vector<std::string> r;
    std::istringstream s(testo);
    for (std::string l; std::getline(s, l);)
        r.push_back(l);
    return r;
}

// Each table label of the text ("Tabella 12.I") with the lines that follow
// it up to the next label or heading-like line of plain text after the
// table: the table's own rows (the lines holding cells).
std::map<std::string, std::vector<std::string>> TabelleEtichettate(const std::string& testo)
{
    static const std::regex etichetta(R"(^Tabella (\d+\.[IVX]+)$)");
    std::map<std::string, std::vector<std::string>> t;
    const auto righe = RigheLista(testo);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(righe[i], m, etichetta))
            continue;
        auto& celle = t[m[1].str()];
        // Legend lines may stand between the label and its table: the rows
        // start at the first line holding cells.
        std::size_t k = i + 1;
        while (k < righe.size() && righe[k].find('|') == std::string::npos &&
               !std::regex_match(righe[k], etichetta))
            ++k;
        for (; k < righe.size() && righe[k].find('|') != std::string::npos; ++k)
            celle.push_back(righe[k]);
    }
    return t;
}

std::set<std::string> Rimandi(const std::string& testo)
{
    static const std::regex rimando(R"(Vedi tabella (\d+\.[IVX]+))");
    std::set<std::string> r;
    for (auto it = std::sregex_iterator(testo.begin(), testo.end(), rimando); it != std::sregex_iterator(); ++it)
        r.insert((*it)[1].str());
    return r;
}

using esempio_relazione::TListaEsempio;

// Each example's run once per build of the test program, shared with the
// report's suites; read once per test program.
const TListaEsempio& ListaEsempio(const std::string& archivio = "esempio.mvq")
{
    static std::map<std::string, TListaEsempio> fatte;
    auto it = fatte.find(archivio);
    if (it == fatte.end()) {
        TListaEsempio x = esempio_relazione::ListaEsempioCondivisa(archivio);
        // MOVRA_LISTA_ELABORATI names a folder where the three documents are
        // kept for paging.
        if (const char* tieni = std::getenv("MOVRA_LISTA_ELABORATI"); tieni && x.lista.relazione.scritto) {
            std::error_code ec;
            const fs::path cartella = fs::path(tieni) / fs::path(archivio).stem();
            fs::create_directories(cartella, ec);
            const fs::path lista = x.lista.relazione.file.parent_path();
            fs::copy_file(lista.parent_path() / (fs::path(archivio).stem().string() + ".rtf"), cartella / "unico.rtf",
                          fs::copy_options::overwrite_existing, ec);
            for (const char* f : {"Casa.Relazione.rtf", "Casa.Tabulati.rtf"})
                fs::copy_file(lista / f, cartella / f, fs::copy_options::overwrite_existing, ec);
        }
        it = fatte.emplace(archivio, std::move(x)).first;
    }
    return it->second;
}

class ListaElaboratiEsempi : public ::testing::TestWithParam<const char*> {};


TEST_P(ListaElaboratiEsempi, RelazioneRimandaAiTabulatiConGliStessiNumeri)
{
    const auto& x = ListaEsempio(GetParam());
    ASSERT_FALSE(x.unico.empty()) << "relazione unica dell'esempio non scritta";
    ASSERT_TRUE(x.lista.relazione.scritto);
    ASSERT_TRUE(x.lista.tabulati.scritto);
    EXPECT_FALSE(x.lista.relazione.interrotto);
    EXPECT_EQ(x.lista.relazione.file.filename().string(), "Casa.Relazione.rtf");
    EXPECT_EQ(x.lista.tabulati.file.filename().string(), "Casa.Tabulati.rtf");

    // The main report says where its tables are.
    EXPECT_NE(x.relazione.find("N.B. Le tabelle richiamate ai vari riferimenti sono contenute nell’allegato "
                               "\"Tabulati di Calcolo\""),
              std::string::npos);
    EXPECT_EQ(x.unico.find("Le tabelle richiamate ai vari riferimenti"), std::string::npos);
    // The listing opens with its own title page.
    EXPECT_NE(x.tabulati.find(report::TitoloTabulatiCalcolo), std::string::npos);

    // Every table label of the single document stands once (a raft's soil
    // pressures once took the number of the drift table before them).
    {
        static const std::regex etichetta(R"(^Tabella (\d+\.[IVX]+)$)");
        std::map<std::string, int> volte;
        for (const auto& r : RigheLista(x.unico))
            if (std::smatch m; std::regex_match(r, m, etichetta))
                ++volte[m[1].str()];
        for (const auto& [n, k] : volte)
            EXPECT_EQ(k, 1) << "Tabella " << n;
    }
    const auto tabUnico = TabelleEtichettate(x.unico);
    const auto tabTabulati = TabelleEtichettate(x.tabulati);
    const auto rimandi = Rimandi(x.relazione);
    // The framed example's results and checks: the per-condition tables,
    // envelopes, combinations, soil pressures, column and beam checks; the
    // existing building's: its results by limit state and the checks of
    // its SLV, SLC and SLD Res blocks.
    EXPECT_GE(rimandi.size(), std::string(GetParam()) == "esempio.mvq" ? 40u : 10u);
    EXPECT_TRUE(Rimandi(x.unico).empty());
    EXPECT_TRUE(Rimandi(x.tabulati).empty());
    for (const auto& n : rimandi) {
        SCOPED_TRACE("Tabella " + n);
        // Every reference of the main report finds its table in the
        // listing, under the number the single document gives it, with the
        // very rows of the single document.
        const auto t = tabTabulati.find(n);
        ASSERT_NE(t, tabTabulati.end());
        const auto u = tabUnico.find(n);
        ASSERT_NE(u, tabUnico.end());
        EXPECT_EQ(t->second, u->second);
        // The main report carries no table under that number.
        EXPECT_EQ(x.relazione.find("Tabella " + n + "\n"), std::string::npos);
    }
    // Every table of the listing is referred to by the main report, and no
    // table stands in both documents: what the main report still carries
    // is its own (the foundation report's soil pressures).
    const auto tabRelazione = TabelleEtichettate(x.relazione);
    for (const auto& [n, righe] : tabTabulati) {
        SCOPED_TRACE("Tabella " + n);
        EXPECT_EQ(rimandi.count(n), 1u);
        EXPECT_EQ(tabRelazione.count(n), 0u);
        const auto u = tabUnico.find(n);
        ASSERT_NE(u, tabUnico.end());
        EXPECT_EQ(righe, u->second);
    }
    // Between them the two documents hold every table of the single one.
    for (const auto& [n, righe] : tabUnico) {
        SCOPED_TRACE("Tabella " + n);
        EXPECT_EQ(tabTabulati.count(n) + tabRelazione.count(n), 1u);
    }
    // The main report's references and its own tables number 1, 2, 3 ...
    // without a gap: a chapter whose records hold no check writes its line
    // in both documents and takes no number in either.
    {
        std::set<int> numeri;
        for (const auto& n : rimandi)
            numeri.insert(std::stoi(n));
        for (const auto& [n, righe] : tabRelazione)
            numeri.insert(std::stoi(n));
        int atteso = 1;
        for (const int k : numeri)
            EXPECT_EQ(k, atteso++) << GetParam();
    }
    // The main report is the shorter by the tables it sends to the listing,
    // and keeps the chapters of input and the annexes.
    EXPECT_LT(x.relazione.size() * 2, x.unico.size());
    EXPECT_NE(x.relazione.find("Materiali"), std::string::npos);
    EXPECT_EQ(x.tabulati.find("Materiali"), std::string::npos);
}

// The columns' and beams' bending chapters of the main report print the
// least safety factor of the summary; the listing's table under the number
// they give holds it as the least of its "S" column.
INSTANTIATE_TEST_SUITE_P(Esempi, ListaElaboratiEsempi, ::testing::Values("esempio.mvq", "esempio_esistente.mvq", "esempio_plinti.mvq",
                                                                   "esempio_muratura.mvq", "esempio_pareti.mvq"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string s = fs::path(i.param).stem().string();
                             for (auto& c : s)
                                 if (c == '_')
                                     c = 'X';
                             return s;
                         });

TEST(ListaElaborati, MinimoDelRiepilogoEquivaleAllaTabella)
{
    const auto& x = ListaEsempio();
    ASSERT_FALSE(x.unico.empty());
    const auto tabTabulati = TabelleEtichettate(x.tabulati);
    static const std::regex blocco(
        R"(Verifiche SLV - Flessione Composta\n+Il coefficiente di sicurezza minimo della verifica effettuata presenta )"
        R"(valore di ([0-9.]+)\n+Vedi tabella (\d+\.I)\n)");
    int visti = 0;
    for (auto it = std::sregex_iterator(x.relazione.begin(), x.relazione.end(), blocco); it != std::sregex_iterator();
         ++it) {
        const std::string minimo = (*it)[1].str(), n = (*it)[2].str();
        SCOPED_TRACE("Tabella " + n);
        const auto t = tabTabulati.find(n);
        ASSERT_NE(t, tabTabulati.end());
        // The header row that names the column "S", then every figure of
        // that column in the rows of as many cells.
        std::size_t colonna = std::string::npos, celle = 0;
        double piccolo = 1e30;
        for (const auto& riga : t->second) {
            std::vector<std::string> c;
            std::size_t a = 0;
            for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
                c.push_back(riga.substr(a, b - a));
            if (colonna == std::string::npos) {
                for (std::size_t k = 0; k < c.size(); ++k)
                    if (c[k] == "S")
                        colonna = k, celle = c.size();
                continue;
            }
            if (c.size() != celle || c[colonna].empty())
                continue;
            char* fine = nullptr;
            const double v = std::strtod(c[colonna].c_str(), &fine);
            if (fine != c[colonna].c_str() && *fine == '\0')
                piccolo = std::min(piccolo, v);
        }
        ASSERT_NE(colonna, std::string::npos) << t->second.front();
        ASSERT_LT(piccolo, 1e30);
        char testo[32];
        std::snprintf(testo, sizeof testo, "%.2f", piccolo);
        EXPECT_EQ(minimo, testo);
        ++visti;
    }
    // The columns' chapter and the beams'.
    EXPECT_EQ(visti, 2);
}

TEST(ListaElaborati, TabulatiNonScrittiLascianoLaCoppiaPrecedente)
{
    const auto& x = ListaEsempio();
    ASSERT_FALSE(x.unico.empty());
    EXPECT_NE(x.erroreTabulati.find("Altra.Tabulati.rtf"), std::string::npos) << x.erroreTabulati;
    EXPECT_EQ(x.relazioneDopo, x.relazionePrima);
    EXPECT_EQ(x.tabulatiDopo, x.tabulatiPrima);
    EXPECT_FALSE(x.temporaneoRimasto);
}

TEST(ListaElaborati, RelazioneInterrottaSenzaTabulati)
{
    const auto& x = ListaEsempio();
    ASSERT_FALSE(x.unico.empty());
    EXPECT_TRUE(x.fermata.relazione.interrotto);
    EXPECT_TRUE(x.fermata.relazione.scritto);
    EXPECT_TRUE(x.relazioneFermataScritta);
    EXPECT_FALSE(x.fermata.tabulati.scritto);
    EXPECT_FALSE(x.tabulatiVecchiRimasti);
}

} // namespace
