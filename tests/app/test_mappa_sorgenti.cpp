// The map of the source tree for newcomers names every folder of src/ that
// has a CMakeLists.txt, by its path from src/ ("checks/walls",
// "app/ui/input"), so that a folder added or renamed without a word there is
// noticed and two folders of one name ("results", "walls") are each
// described.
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
        ++cartelle;
        const std::string voce = "**" + fs::relative(e.path(), src).generic_string() + "**";
        EXPECT_NE(mappa.find(voce), std::string::npos) << "cartella senza paragrafo: " << e.path();
    }
    EXPECT_GT(cartelle, 80);
}
