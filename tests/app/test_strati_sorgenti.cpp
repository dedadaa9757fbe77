// The source folders keep to the layers they declare. Every library folder
// names the libraries it includes (movra_library DEPS: only those, as a
// library is linked only with those); a library laid out
// in stage and family folders names, in each folder's list, the sibling
// folders it uses (movra_folder USES). Each include of our own headers must
// stay inside what its folder declared, and neither graph may close a
// cycle: a folder that reaches one above it on the data road is the first
// step of the knot this layout exists to prevent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string LeggiStrati(const fs::path& p)
{
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The words of a CMake call's keyword list: from the keyword to the next
// keyword in capitals or the closing parenthesis.
std::vector<std::string> ListaParolaStrati(const std::string& chiamata, const std::string& parola)
{
    std::vector<std::string> out;
    std::istringstream in(chiamata);
    std::string t;
    bool dentro = false;
    while (in >> t) {
        const bool chiude = !t.empty() && t.back() == ')';
        if (chiude)
            t.pop_back();
        if (t == parola) {
            dentro = true;
        } else if (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) || c == '_'; })) {
            dentro = false;
        } else if (dentro && !t.empty()) {
            out.push_back(t);
        }
        if (chiude)
            break;
    }
    return out;
}

// The text of the first call of `funzione` in a CMake list, comments out.
std::string ChiamataStrati(const std::string& testo, const std::string& funzione)
{
    std::string senza;
    std::istringstream in(testo);
    for (std::string r; std::getline(in, r);) {
        const auto c = r.find('#');
        senza += (c == std::string::npos ? r : r.substr(0, c)) + "\n";
    }
    const auto i = senza.find(funzione + "(");
    if (i == std::string::npos)
        return {};
    const auto j = senza.find(')', i);
    const auto inizio = i + funzione.size() + 1;
    return senza.substr(inizio, j == std::string::npos ? std::string::npos : j - inizio);
}

struct TCartella {
    std::string libreria;            // the library's folder (itself for a library folder)
    std::set<std::string> usa;       // declared: libraries (DEPS) or sibling folders (USES)
    bool sottocartella = false;      // a stage or family folder of a library
};

struct TStrati {
    std::map<std::string, TCartella> cartelle; // by folder, relative to src/
    std::vector<std::string> violazioni;
    std::set<std::string> senzaPosto; // folders of sources that declare nothing
};

std::string RelativoStrati(const fs::path& p, const fs::path& src) { return p.lexically_relative(src).generic_string(); }

// Every cycle of a graph, each reported once by its first member.
void CicliStrati(const std::map<std::string, std::set<std::string>>& g, const std::string& tipo, std::vector<std::string>& out)
{
    std::map<std::string, int> stato; // 0 new, 1 on the path, 2 done
    std::vector<std::string> cammino;
    std::function<void(const std::string&)> visita = [&](const std::string& v) {
        stato[v] = 1;
        cammino.push_back(v);
        const auto it = g.find(v);
        if (it != g.end()) {
            for (const auto& w : it->second) {
                if (stato[w] == 1) {
                    std::string c;
                    for (auto k = std::find(cammino.begin(), cammino.end(), w); k != cammino.end(); ++k)
                        c += *k + " -> ";
                    out.push_back("ciclo di " + tipo + ": " + c + w);
                } else if (stato[w] == 0) {
                    visita(w);
                }
            }
        }
        cammino.pop_back();
        stato[v] = 2;
    };
    for (const auto& [v, _] : g)
        if (stato[v] == 0)
            visita(v);
}

using TArchiAmmessi = std::set<std::pair<std::string, std::string>>;

TStrati AnalizzaStrati(const fs::path& src, const TArchiAmmessi& ammessi = {})
{
    TStrati s;
    std::map<std::string, std::string> cartellaDiLibreria; // movra_x -> folder
    std::map<std::string, std::vector<std::string>> dipendenze;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file() || e.path().filename() != "CMakeLists.txt")
            continue;
        const std::string testo = LeggiStrati(e.path());
        const std::string cartella = RelativoStrati(e.path().parent_path(), src);
        const std::string lib = ChiamataStrati(testo, "movra_library");
        if (!lib.empty()) {
            std::istringstream in(lib);
            std::string nome;
            in >> nome;
            cartellaDiLibreria[nome] = cartella;
            dipendenze[cartella] = ListaParolaStrati(lib, "DEPS");
            s.cartelle[cartella].libreria = cartella;
            continue;
        }
        // A library made with CMake's own call (the precompiled Qt header)
        // declares no library of ours: it may include none.
        if (testo.find("movra_folder(") == std::string::npos && testo.find("add_library(") != std::string::npos) {
            s.cartelle[cartella].libreria = cartella;
            continue;
        }
        if (testo.find("movra_folder(") != std::string::npos) {
            auto& c = s.cartelle[cartella];
            c.libreria = RelativoStrati(e.path().parent_path().parent_path(), src);
            c.sottocartella = true;
            const fs::path madre = fs::path(cartella).parent_path();
            for (const auto& u : ListaParolaStrati(ChiamataStrati(testo, "movra_folder"), "USES"))
                c.usa.insert((madre / u).generic_string());
        }
    }
    for (const auto& [cartella, deps] : dipendenze)
        for (const auto& d : deps)
            if (const auto it = cartellaDiLibreria.find(d); it != cartellaDiLibreria.end())
                s.cartelle[cartella].usa.insert(it->second);

    std::map<std::string, std::set<std::string>> grafoLib, grafoCartelle;
    for (const auto& [c, d] : s.cartelle)
        (d.sottocartella ? grafoCartelle : grafoLib)[c] = d.usa;
    // A use the tree still owes, named with its folders: left out of the
    // search for cycles, and reported once it is no longer declared, so
    // that the list only shrinks.
    for (const auto& [da, a] : ammessi) {
        auto it = grafoCartelle.find(da);
        if (it == grafoCartelle.end() || !it->second.erase(a))
            s.violazioni.push_back("eccezione non più necessaria: " + da + " -> " + a);
    }

    const std::regex inclusione(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file())
            continue;
        const auto est = e.path().extension();
        if (est != ".h" && est != ".cpp")
            continue;
        const std::string file = RelativoStrati(e.path(), src);
        // A folder's tools are programs of that folder: they keep to its
        // place, as its own units do.
        fs::path cartellaDa = e.path().parent_path();
        if (cartellaDa.filename() == "tools")
            cartellaDa = cartellaDa.parent_path();
        const std::string da = RelativoStrati(cartellaDa, src);
        const auto itDa = s.cartelle.find(da);
        if (itDa == s.cartelle.end()) {
            s.senzaPosto.insert(da);
            continue;
        }
        std::istringstream in(LeggiStrati(e.path()));
        for (std::string riga; std::getline(in, riga);) {
            std::smatch m;
            if (!std::regex_search(riga, m, inclusione))
                continue;
            // Our headers are named from src/: a path that climbs out of
            // its folder reaches what no declaration covers.
            if (m[1].str().find("..") != std::string::npos) {
                s.violazioni.push_back(file + " include " + m[1].str() + ": percorso relativo fuori da src/");
                continue;
            }
            const fs::path incluso = src / m[1].str();
            if (!fs::exists(incluso))
                continue; // a header of a library outside src/
            const auto itA = s.cartelle.find(RelativoStrati(incluso.parent_path(), src));
            if (itA == s.cartelle.end() || itA->first == da)
                continue;
            const TCartella& cDa = itDa->second;
            const TCartella& cA = itA->second;
            if (cDa.libreria != cA.libreria) {
                if (!s.cartelle[cDa.libreria].usa.count(cA.libreria))
                    s.violazioni.push_back(file + " include " + m[1].str() + ": la libreria " + cDa.libreria +
                                           " non dichiara " + cA.libreria);
            } else if (cDa.sottocartella && !cA.sottocartella) {
                // The library's own top (its driver) stands above its folders.
                s.violazioni.push_back(file + " include " + m[1].str() + ": la cartella " + da +
                                       " include la cima della sua libreria");
            } else if (cDa.sottocartella && cA.sottocartella && !cDa.usa.count(itA->first)) {
                s.violazioni.push_back(file + " include " + m[1].str() + ": la cartella " + da + " non dichiara " +
                                       itA->first);
            }
        }
    }
    for (const auto& c : s.senzaPosto)
        s.violazioni.push_back("la cartella " + c + " non dichiara il suo posto (movra_library o movra_folder)");
    CicliStrati(grafoLib, "librerie", s.violazioni);
    CicliStrati(grafoCartelle, "cartelle", s.violazioni);
    return s;
}

void ScriviStrati(const fs::path& p, const std::string& testo)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p) << testo;
}

std::string ElencoStrati(const std::vector<std::string>& v)
{
    std::string t;
    for (const auto& x : v)
        t += x + "\n";
    return t;
}

} // namespace

// Uses that close a cycle of folders, named here until they are undone
// (an entry no longer needed fails the test). None: the report's record
// state and table helpers live in its engine, the PGA values beside the
// calculation objects in its results folder, and the sub-drivers of the
// results and of the checks at its top.
const TArchiAmmessi ArchiDaSciogliere = {};

TEST(StratiSorgenti, OgniInclusioneRestaNelleDipendenzeDichiarate)
{
    const TStrati s = AnalizzaStrati(fs::path(MOVRA_SOURCE_DIR) / "src", ArchiDaSciogliere);
    EXPECT_GT(s.cartelle.size(), 30u);
    EXPECT_TRUE(s.violazioni.empty()) << s.violazioni.size() << " violazioni:\n" << ElencoStrati(s.violazioni);
}

// A small tree with a planted include of a higher folder, a library that
// includes one it does not declare, and a cycle of folders: each is found.
TEST(StratiSorgenti, TrovaInclusioniPiantateECicli)
{
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("strati-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(radice);
    const fs::path src = radice / "src";
    ScriviStrati(src / "base/CMakeLists.txt", "movra_library(movra_base)\n");
    ScriviStrati(src / "base/B.h", "#pragma once\n");
    ScriviStrati(src / "alto/CMakeLists.txt", "# the higher library\nmovra_library(movra_alto\n  FOLDERS giu su\n  DEPS movra_base Qt6::Widgets)\n");
    ScriviStrati(src / "alto/giu/CMakeLists.txt", "movra_folder()\n");
    ScriviStrati(src / "alto/su/CMakeLists.txt", "movra_folder(USES giu)\n");
    ScriviStrati(src / "alto/giu/G.h", "#pragma once\n#include \"base/B.h\"\n#include <vector>\n");
    ScriviStrati(src / "alto/su/S.h", "#pragma once\n#include \"alto/giu/G.h\"\n");
    ScriviStrati(src / "altro/CMakeLists.txt", "movra_library(movra_altro DEPS movra_base)\n");
    ScriviStrati(src / "altro/A.cpp", "#include \"base/B.h\"\n");
    {
        const TStrati s = AnalizzaStrati(src);
        EXPECT_TRUE(s.violazioni.empty()) << ElencoStrati(s.violazioni);
    }
    // The lower folder reaches the higher one; another library reaches one
    // it does not declare.
    ScriviStrati(src / "alto/giu/G.cpp", "#include \"alto/giu/G.h\"\n#include \"alto/su/S.h\"\n");
    ScriviStrati(src / "altro/A.cpp", "#include \"base/B.h\"\n#include \"alto/su/S.h\"\n");
    {
        const TStrati s = AnalizzaStrati(src);
        ASSERT_EQ(s.violazioni.size(), 2u) << ElencoStrati(s.violazioni);
        EXPECT_NE(ElencoStrati(s.violazioni).find("alto/giu/G.cpp include alto/su/S.h: la cartella alto/giu non dichiara alto/su"),
                  std::string::npos);
        EXPECT_NE(ElencoStrati(s.violazioni).find("altro/A.cpp include alto/su/S.h: la libreria altro non dichiara alto"),
                  std::string::npos);
    }
    // Declaring the upward use closes a cycle, which is found in its turn.
    ScriviStrati(src / "alto/giu/CMakeLists.txt", "movra_folder(USES su)\n");
    ScriviStrati(src / "altro/A.cpp", "#include \"base/B.h\"\n");
    {
        const TStrati s = AnalizzaStrati(src);
        ASSERT_EQ(s.violazioni.size(), 1u) << ElencoStrati(s.violazioni);
        EXPECT_NE(s.violazioni[0].find("ciclo di cartelle"), std::string::npos) << s.violazioni[0];
    }
    // A use named as still owed leaves the cycle out; one no longer
    // declared is reported, so the list of such uses only shrinks.
    EXPECT_TRUE(AnalizzaStrati(src, {{"alto/giu", "alto/su"}}).violazioni.empty());
    {
        const TStrati s = AnalizzaStrati(src, {{"alto/giu", "alto/su"}, {"alto/su", "altro"}});
        ASSERT_EQ(s.violazioni.size(), 1u) << ElencoStrati(s.violazioni);
        EXPECT_EQ(s.violazioni[0], "eccezione non più necessaria: alto/su -> altro");
    }
    // Tools keep to their folder's place; a folder of sources that declares
    // none, and a header reached by climbing out of src/, are found too.
    ScriviStrati(src / "alto/giu/CMakeLists.txt", "movra_folder()\n");
    ScriviStrati(src / "alto/giu/G.cpp", "#include \"alto/giu/G.h\"\n");
    ScriviStrati(src / "alto/tools/T.cpp", "#include \"alto/su/S.h\"\n#include \"base/B.h\"\n");
    EXPECT_TRUE(AnalizzaStrati(src).violazioni.empty()) << ElencoStrati(AnalizzaStrati(src).violazioni);
    ScriviStrati(src / "altro/tools/T.cpp", "#include \"alto/su/S.h\"\n");
    ScriviStrati(src / "alto/vaga/CMakeLists.txt", "# compiled by its library\n");
    ScriviStrati(src / "alto/vaga/V.cpp", "#include \"base/B.h\"\n");
    ScriviStrati(src / "alto/giu/G.cpp", "#include \"../../../bench/X.h\"\n");
    {
        const TStrati s = AnalizzaStrati(src);
        const std::string v = ElencoStrati(s.violazioni);
        ASSERT_EQ(s.violazioni.size(), 3u) << v;
        EXPECT_NE(v.find("altro/tools/T.cpp include alto/su/S.h: la libreria altro non dichiara alto"), std::string::npos) << v;
        EXPECT_NE(v.find("la cartella alto/vaga non dichiara il suo posto"), std::string::npos) << v;
        EXPECT_NE(v.find("alto/giu/G.cpp include ../../../bench/X.h: percorso relativo fuori da src/"), std::string::npos) << v;
    }
    fs::remove_all(radice);
}
