#pragma once
// The steel-profile catalogue of the reference data (one CSV table per
// family, a header row naming the columns, the designation first): one
// reader for every user of it (the profile table window, the bills' unit
// weights, the composite columns' tubes, the steel-section engine), so that
// all of them find a profile by the same key and say the same thing about a
// damaged table. A table is read once per process and read again only when
// its file changes.
#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

enum class TFamigliaProfili { I, U, L, CHS, RHS };

struct TDescrFamigliaProfili {
    TFamigliaProfili Famiglia;
    const char* Nome; // as the profile window lists it
    const char* File; // in the reference data folder
};
const std::array<TDescrFamigliaProfili, 5>& FamiglieProfili();

// The key a designation is found by: capitals, no blanks ("hea 200" and
// "HEA200" are the same profile).
std::string ChiaveProfilo(const std::string& designazione);

struct TTabellaProfili {
    std::filesystem::path File;
    std::vector<std::string> Colonne;             // the header, trimmed
    std::vector<std::vector<std::string>> Righe;  // trimmed cells, blank rows left out

    // The index of a column by its header name; none when absent.
    std::optional<std::size_t> Colonna(const std::string& nome) const;
    // Like Colonna, but a table without it is damaged (EFileDanneggiato).
    std::size_t ColonnaRichiesta(const std::string& nome) const;
    // The row of a designation (by ChiaveProfilo); none when absent.
    const std::vector<std::string>* Riga(const std::string& designazione) const;
    // The number in a cell: a cell missing or not a finite number throws
    // EFileDanneggiato naming the file, the profile and the column.
    double Numero(const std::vector<std::string>& riga, std::size_t colonna) const;
};

// A family's table, shared with the other callers. Throws EDatiMancanti
// when the data folder lacks it, EErroreIO when it cannot be read,
// EFileDanneggiato when it has no header.
std::shared_ptr<const TTabellaProfili> TabellaProfili(TFamigliaProfili f);

} // namespace vantor
