// One lookup of the reference data for every reader: the setting, the
// folder beside the program or its parent, the sources; an Italian message
// naming the file and the folders when none holds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "platform/vantor/DatiRiferimento.h"

namespace fs = std::filesystem;

namespace {

class DatiRiferimento : public ::testing::Test {
protected:
    void SetUp() override
    {
        radice = fs::path(MOVRA_TEST_TMP) / ("dati-" + std::to_string(::getpid()));
        fs::remove_all(radice);
        fs::create_directories(radice / "inst" / "bin");
        if (const char* d = std::getenv("MOVRA_DATA_DIR"))
            salvato = d;
        ::unsetenv("MOVRA_DATA_DIR");
    }
    void TearDown() override
    {
        if (salvato)
            ::setenv("MOVRA_DATA_DIR", salvato->c_str(), 1);
        else
            ::unsetenv("MOVRA_DATA_DIR");
        fs::remove_all(radice);
    }
    void Crea(const fs::path& p)
    {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    }
    fs::path radice;
    std::optional<std::string> salvato;
};

TEST_F(DatiRiferimento, FoundBesideTheProgramItsFolderOrThroughTheSetting)
{
    const fs::path exe = radice / "inst" / "bin" / "movra";
    // beside the program's folder (an installed tree: bin/ and data/)
    Crea(radice / "inst" / "data" / "prova.csv");
    EXPECT_EQ(vantor::FileDatiRiferimento("prova.csv", exe), radice / "inst" / "data" / "prova.csv");
    // in the program's own folder, which comes first
    Crea(radice / "inst" / "bin" / "data" / "prova.csv");
    EXPECT_EQ(vantor::FileDatiRiferimento("prova.csv", exe), radice / "inst" / "bin" / "data" / "prova.csv");
    // the setting comes before both
    Crea(radice / "altrove" / "prova.csv");
    ::setenv("MOVRA_DATA_DIR", (radice / "altrove").c_str(), 1);
    EXPECT_EQ(vantor::FileDatiRiferimento("prova.csv", exe), radice / "altrove" / "prova.csv");
    // a setting without the file does not hide the others
    fs::remove(radice / "altrove" / "prova.csv");
    EXPECT_EQ(vantor::FileDatiRiferimento("prova.csv", exe), radice / "inst" / "bin" / "data" / "prova.csv");
}

TEST_F(DatiRiferimento, TheSourcesDataAreFoundFromAnywhere)
{
    const fs::path f = vantor::FileDatiRiferimento("ntc_seismic_hazard_grid.csv", radice / "inst" / "bin" / "movra");
    EXPECT_TRUE(fs::is_regular_file(f));
}

TEST_F(DatiRiferimento, MissingDataAreSaidInItalian)
{
    ::setenv("MOVRA_DATA_DIR", (radice / "altrove").c_str(), 1);
    try {
        vantor::FileDatiRiferimento("manca.csv", radice / "inst" / "bin" / "movra");
        FAIL() << "the file does not exist";
    } catch (const vantor::EDatiMancanti& e) {
        const std::string m = e.Messaggio();
        EXPECT_NE(m.find("Mancano i dati di riferimento del programma: il file \"manca.csv\""), std::string::npos) << m;
        EXPECT_NE(m.find((radice / "altrove").string()), std::string::npos) << m;
        EXPECT_NE(m.find((radice / "inst" / "bin" / "data").string()), std::string::npos) << m;
        EXPECT_NE(m.find("MOVRA_DATA_DIR"), std::string::npos) << m;
    }
}

} // namespace
