#pragma once
// The panel module's own file ("*.xlm"): the whole panel input the module
// works on (timber, general data, base actions and combinations, layup,
// outline, mesh with its node forces and displacements), so that a panel
// taken from a building, or changed in the module, can be put aside and
// opened again without the building.
//
// File: 8 bytes "XELPAXLM", version (int32, 1), then the input field by
// field, little-endian: counts as int32, texts as UTF-16 strings (int32
// code-unit count), reals as singles where the input holds singles and as
// doubles where it holds doubles. Nothing may follow the last field.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "checkdata/walls/UPreparaXlamInput.h"

namespace xelpa {

inline constexpr const char* kEstensioneFileXelpa = ".xlm";
inline constexpr int32_t kVersioneFileXelpa = 1;

// The bytes of the file of `in` (what SalvaFileXelpa writes): two inputs
// with the same bytes hold the same panel.
std::vector<uint8_t> DatiFileXelpa(const checkdata::TXelpa_Verifiche_Input& in);

// Writes `in` to `file` through a temporary file renamed over it: an
// interrupted write leaves the previous file whole. Throws vantor::EErroreIO
// (Italian, naming the file) when it cannot be written.
void SalvaFileXelpa(const std::filesystem::path& file, const checkdata::TXelpa_Verifiche_Input& in);

// Reads a file written by SalvaFileXelpa. A file that is not the module's,
// short, longer than its fields, with a count beyond the module's limits
// (300 combinations, 50 base actions) or a real that is not a number throws
// vantor::EFileDanneggiato; one of a later version vantor::EVersioneFile;
// both with the Italian text naming the file. Nothing is returned half read.
checkdata::TXelpa_Verifiche_Input LeggiFileXelpa(const std::filesystem::path& file);

} // namespace xelpa
