// The rows of the steps a steel node's joints were checked at, in their own
// file beside the node records: written and read back as they were, in
// order, from several workers at once; a file of another version or with a
// cut row is refused naming it; none without the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "checkdata/records/UPassiNodiAcciaio.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;
using checkdata::TPassoNodoAcciaio;

TEST(PassiNodiAcciaio, ScrittiERilettiUguali)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "checkdata_passi_nodi_acciaio";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio.mvr";
    EXPECT_EQ(checkdata::FilePassiNodiAcciaio(base), fs::path(base.string() + ".NodiStruPassi"));
    EXPECT_TRUE(checkdata::LeggiPassiNodiAcciaio(base).empty());
    const std::vector<TPassoNodoAcciaio> righe = {
        {12, 1, 7, true, 0.1f, 0.4321f}, {12, 1, 7, false, 0.2f, 1.25f}, {-3, 8, 255, true, 1.5f, 0.0f}};
    for (const auto& r : righe)
        checkdata::AggiungiPassoNodoAcciaio(base, r);
    EXPECT_EQ(fs::file_size(checkdata::FilePassiNodiAcciaio(base)), 4u + 16u * righe.size());
    const auto letti = checkdata::LeggiPassiNodiAcciaio(base);
    ASSERT_EQ(letti.size(), righe.size());
    for (std::size_t k = 0; k < righe.size(); ++k) {
        EXPECT_EQ(letti[k].IndSef, righe[k].IndSef) << k;
        EXPECT_EQ(letti[k].StatoLimite, righe[k].StatoLimite) << k;
        EXPECT_EQ(letti[k].Tipo, righe[k].Tipo) << k;
        EXPECT_EQ(letti[k].Verificato, righe[k].Verificato) << k;
        EXPECT_EQ(letti[k].Lamda, righe[k].Lamda) << k;
        EXPECT_EQ(letti[k].Rapporto, righe[k].Rapporto) << k;
    }

    // The node checkers' workers write at once: every row whole.
    fs::remove(checkdata::FilePassiNodiAcciaio(base));
    std::vector<std::thread> t;
    for (int w = 0; w < 4; ++w)
        t.emplace_back([&, w] {
            for (int i = 0; i < 50; ++i)
                checkdata::AggiungiPassoNodoAcciaio(base, {w * 100 + i, 1, 7, true, 0.1f * i, 0.5f});
        });
    for (auto& x : t)
        x.join();
    const auto tutti = checkdata::LeggiPassiNodiAcciaio(base);
    ASSERT_EQ(tutti.size(), 200u);
    std::vector<int> visti(400, 0);
    for (const auto& r : tutti) {
        ASSERT_TRUE(r.IndSef >= 0 && r.IndSef < 400);
        EXPECT_EQ(r.Lamda, 0.1f * static_cast<float>(r.IndSef % 100));
        ++visti[static_cast<std::size_t>(r.IndSef)];
    }
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(visti[static_cast<std::size_t>(w * 100 + i)], 1);

    // Damaged: refused, naming the file.
    struct Caso {
        const char* nome;
        std::string contenuto;
        bool versione;
    };
    const std::vector<Caso> casi = {
        {"versione 2", std::string("\x02\x00\x00\x00", 4), true},
        {"riga tagliata", std::string("\x01\x00\x00\x00", 4) + std::string(10, '\0'), false},
        {"vuoto", "", false},
    };
    for (const auto& c : casi) {
        std::ofstream(checkdata::FilePassiNodiAcciaio(base), std::ios::binary | std::ios::trunc) << c.contenuto;
        try {
            checkdata::LeggiPassiNodiAcciaio(base);
            ADD_FAILURE() << c.nome;
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_EQ(dynamic_cast<const vantor::EVersioneFile*>(&e) != nullptr, c.versione) << c.nome;
            EXPECT_NE(e.Messaggio().find("Archivio.mvr.NodiStruPassi"), std::string::npos) << e.Messaggio();
        }
    }
    fs::remove_all(dir);
}

// A step at which a joint of the node could not be computed keeps its row,
// marked in the byte after the outcome: read back "non calcolata", never
// held, whatever the caller passed as outcome and ratio; a row of an
// earlier run (0 there) is a computed one.
TEST(PassiNodiAcciaio, PassoNonCalcolatoConLaSuaRiga)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "checkdata_passi_nodi_non_calcolati";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio.mvr";
    struct Caso {
        TPassoNodoAcciaio scritto;
        bool calcolata, verificato;
        float rapporto;
        std::string byte6e7;
    };
    TPassoNodoAcciaio nonCalcolata{21, 1, 2, true, 0.3f, 0.7f};
    nonCalcolata.Calcolata = false;
    const std::vector<Caso> casi = {
        {{21, 1, 2, true, 0.1f, 0.6f}, true, true, 0.6f, std::string("\x01\x00", 2)},
        {nonCalcolata, false, false, 0.0f, std::string("\x00\x01", 2)},
        {{21, 1, 2, false, 0.5f, 1.2f}, true, false, 1.2f, std::string("\x00\x00", 2)},
    };
    for (const auto& c : casi)
        checkdata::AggiungiPassoNodoAcciaio(base, c.scritto);
    std::ifstream in(checkdata::FilePassiNodiAcciaio(base), std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(s.size(), 4u + 16u * casi.size());
    const auto letti = checkdata::LeggiPassiNodiAcciaio(base);
    ASSERT_EQ(letti.size(), casi.size());
    for (std::size_t k = 0; k < casi.size(); ++k) {
        EXPECT_EQ(s.substr(4 + 16 * k + 6, 2), casi[k].byte6e7) << k;
        EXPECT_EQ(letti[k].Calcolata, casi[k].calcolata) << k;
        EXPECT_EQ(letti[k].Verificato, casi[k].verificato) << k;
        EXPECT_EQ(letti[k].Rapporto, casi[k].rapporto) << k;
        EXPECT_EQ(letti[k].Tipo, 2) << k;
        EXPECT_EQ(letti[k].Lamda, casi[k].scritto.Lamda) << k;
    }
    fs::remove_all(dir);
}
