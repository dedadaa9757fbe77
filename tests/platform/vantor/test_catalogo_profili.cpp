// The steel-profile catalogue read once for every user: profiles found by a
// key that ignores case and blanks, figures by column name as the tables
// print them (EN 10365 / EN 10210-2 values of data/), a damaged table said
// with the file, the profile and the column, a changed table read again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/vantor/CatalogoProfili.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;
using vantor::TFamigliaProfili;

TEST(CatalogoProfili, ProfiliDelleTabelleDeiDati)
{
    struct TCaso {
        TFamigliaProfili f;
        const char* nome;
        const char* colonna;
        double valore;
        const char* designazione;
    };
    // The rows of data/steel_profiles_*.csv as the tables print them.
    const TCaso casi[] = {
        {TFamigliaProfili::I, "IPE 300", "A_cm2", 53.81, "IPE 300"},
        {TFamigliaProfili::I, "he200b", "Iy_cm4", 5696, "HE 200 B"},
        {TFamigliaProfili::CHS, "CHS 114.3x4", "G_kg_m", 10.88, "CHS 114.3x4"},
        // Two rows share a tube's designation (hot-finished first).
        {TFamigliaProfili::RHS, "shs 100 x 100 x 5", "A_cm2", 18.73, "SHS 100x100x5"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto t = vantor::TabellaProfili(c.f);
        const auto* r = t->Riga(c.nome);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ((*r)[0], c.designazione);
        EXPECT_DOUBLE_EQ(t->Numero(*r, t->ColonnaRichiesta(c.colonna)), c.valore);
    }
    const auto t = vantor::TabellaProfili(TFamigliaProfili::I);
    EXPECT_EQ(t->Riga("IPE 301"), nullptr);
    EXPECT_EQ(t->Riga("  "), nullptr);
    EXPECT_FALSE(t->Colonna("nessuna"));
    EXPECT_THROW(t->ColonnaRichiesta("nessuna"), vantor::EFileDanneggiato);
    // Read once: the same table for the next caller.
    EXPECT_EQ(vantor::TabellaProfili(TFamigliaProfili::I).get(), t.get());
}

TEST(CatalogoProfili, TabellaDanneggiataOCambiata)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / ("catalogo-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::optional<std::string> salvato;
    if (const char* d = std::getenv("MOVRA_DATA_DIR"))
        salvato = d;
    ::setenv("MOVRA_DATA_DIR", dir.c_str(), 1);
    const fs::path file = dir / "steel_profiles_U.csv";
    std::ofstream(file) << "designation,h_mm,A_cm2\nUPN 100,100,13.5\nUPN 120,120,1x7\nUPN 140,140\n";
    {
        const auto t = vantor::TabellaProfili(TFamigliaProfili::U);
        EXPECT_EQ(t->File, file);
        EXPECT_DOUBLE_EQ(t->Numero(*t->Riga("UPN 100"), 2), 13.5);
        try {
            t->Numero(*t->Riga("UPN 120"), 2);
            ADD_FAILURE() << "valore non numerico accettato";
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_EQ(std::string(e.what()), "Catalogo dei profili steel_profiles_U.csv, profilo UPN 120, colonna "
                                             "A_cm2: valore non numerico \"1x7\"");
        }
        EXPECT_THROW(t->Numero(*t->Riga("UPN 140"), 2), vantor::EFileDanneggiato);
    }
    // Changed on disk (another size): read again.
    std::ofstream(file) << "designation,h_mm,A_cm2\nUPN 100,100,13.50\n";
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
    EXPECT_EQ(vantor::TabellaProfili(TFamigliaProfili::U)->Righe.size(), 1u);
    // Without a header.
    std::ofstream(file, std::ios::trunc) << "\n";
    EXPECT_THROW(vantor::TabellaProfili(TFamigliaProfili::U), vantor::EFileDanneggiato);
    if (salvato)
        ::setenv("MOVRA_DATA_DIR", salvato->c_str(), 1);
    else
        ::unsetenv("MOVRA_DATA_DIR");
    fs::remove_all(dir);
}
