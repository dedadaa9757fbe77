#pragma once
// The ".nev" file of the snow-load calculator: the 108-byte image of the
// model package's snow record, no header; the older 96-byte layout is
// converted on reading.
#include <cstdint>
#include <filesystem>

#include "platform/nubrel/Carneve_struttdati.h"

namespace neve {

using nubrel::TNeve;

// The code of the record's `Normativa` byte: the three Italian snow codes of
// the calculator, in the order of its selector.
enum class TNormativaNeve : uint8_t {
    DM96 = 1,    // "L64/DM 96"
    NTC2005 = 2, // "N.T.C. - D.M. 14/09/2005"
    NTC2008 = 3, // "N.T.C. - D.M. 14/01/2008"
};
constexpr TNormativaNeve NormativaNeve(int codice) { return static_cast<TNormativaNeve>(codice); }

// The values of a new record ("Nuovo"); Ris7, Ls, NeveImpedita and the
// reserved bytes keep what `n` held.
void NuoviDatiNeve(TNeve& n);

// Writes the record through a temporary file and a rename. Throws
// vantor::EErroreIO.
void SalvaFileNeve(const std::filesystem::path& file, const TNeve& n);
// Reads a ".nev" file of the current or the older layout (whose return
// period 50 reads 200). A missing, short, oversize or implausible file
// throws vantor::EFileDanneggiato with an Italian message; `n` is then
// unchanged.
void LeggiFileNeve(const std::filesystem::path& file, TNeve& n);

} // namespace neve
