#pragma once
// A fresh, empty folder under the tests' temporary folder.
#include <filesystem>
#include <string>

inline std::filesystem::path CartellaProva(const std::string& nome)
{
    const std::filesystem::path d = std::filesystem::path(MOVRA_TEST_TMP) / nome;
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}
