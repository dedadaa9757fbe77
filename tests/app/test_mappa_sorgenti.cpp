// The map of the source tree for newcomers names every library folder of
// src/, so that a folder added or renamed without a word there is noticed.
// A folder inside another library folder (the stages and families of the
// check engine and of the report, the modules) is named by its path from
// that folder, so that two folders of one name ("results", "walls") are
// each described.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

TEST(MappaSorgenti, OgniCartellaHaIlSuoParagrafo)
{
    const fs::path src = fs::path(MOVRA_SOURCE_DIR) / "src";
    std::ifstream f(src / "ARCHITECTURE.md");
    ASSERT_TRUE(f) << "src/ARCHITECTURE.md mancante";
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string mappa = ss.str();
    int cartelle = 0;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_directory() || !fs::exists(e.path() / "CMakeLists.txt"))
            continue;
        // A window folder is described with the folder it belongs to.
        const std::string nome = e.path().filename().string();
        if (nome == "ui" && e.path().parent_path() != src / "platform")
            continue;
        ++cartelle;
        const fs::path padre = e.path().parent_path();
        const bool annidata = padre != src && padre != src / "platform";
        const std::string voce =
            "**" + (annidata ? padre.filename().string() + "/" + nome : nome) + "**";
        EXPECT_NE(mappa.find(voce), std::string::npos) << "cartella senza paragrafo: " << e.path();
    }
    EXPECT_GT(cartelle, 15);
}
