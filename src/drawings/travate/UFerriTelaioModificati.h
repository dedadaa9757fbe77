#pragma once
// The bars of beam lines that the user edited in the beam rebar editor: one
// entry per beam line (its index and its bars), kept beside the working
// files in Base + ".FerriTelaioMOD" so that they travel with the project.
// The drawing window reads the file when it lists the beam lines and drops
// the entries of beam lines the model no longer has; the editor writes it.
// The bars of one beam line are taken out of it as the bar list that the
// elevation and the schedules work with.
//
// File: version (int32, 1), entry count N (int32), then per entry its beam
// line (int32), its bar count M (int32) and M bar records of 202 bytes
// (count int32, diameter byte, vertex count byte, 21 points of two singles,
// kind byte, drawing offset single, section index int32, edited flag byte,
// start and end anchorage singles, two end flags, start and end added
// anchorage singles), little-endian, packed.
#include <filesystem>
#include <string>
#include <vector>

#include "checkdata/records/UDistintaFerri.h"

namespace drawings {

struct TFerriTelaio {
    int32_t idT = 0;
    std::vector<checkdata::TFerroTravata> fe;
};
using TArrayFerriTelai = std::vector<TFerriTelaio>;

inline constexpr const char* kEstensioneFerriTelaio = ".FerriTelaioMOD";
inline constexpr std::size_t kDimFerroTravataFile = checkdata::DimFerroTravataFile;

// The project's edited bars while it is open.
TArrayFerriTelai& FerriTelaiModificati();

// Empties Ferri and reads Base + ".FerriTelaioMOD"; false when there is no
// file. A version other than 1 gives true and no bars. A short or damaged
// file is not half-applied: Ferri stays empty and the error
// (vantor::EFileDanneggiato, Italian text naming the file) is thrown.
bool LeggiFerriTelaioModificati(const std::filesystem::path& Base, TArrayFerriTelai& Ferri);
// Writes the file through a temporary one renamed over the old file, so an
// interrupted write leaves the previous bars whole. True when written;
// throws vantor::EMovra with the reason otherwise.
bool SalvaFerriTelaioModificati(const std::filesystem::path& Base, const TArrayFerriTelai& Ferri);

// Drops the entries whose beam line is not among the `numTravate` of the
// model (0-based indices), so that they are never applied to another beam
// line; one Italian message per entry dropped, naming its beam line.
std::vector<std::string> EliminaFerriTelaiNonValidi(TArrayFerriTelai& Ferri, int numTravate);

// The bars of beam line `telaio` out of `Ferri` (the last entry for it
// decides); empty when it has none. Outside editor mode every polyline is
// cleaned of repeated and aligned vertices (a count above 255 is a range
// error); in editor mode the bars are copied exactly.
void ConvertiFerriTelaioInFerriTravata(const TArrayFerriTelai& Ferri, int telaio, bool ModoEditor,
                                       std::vector<checkdata::TFerroTravata>& bars);

} // namespace drawings
