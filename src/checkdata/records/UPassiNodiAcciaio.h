#pragma once
// The steps of the PGA assessment at which a steel node's stored joints were
// checked, one row each, in their own file beside the node records
// (".NodiStruPassi"): the node's record keeps only the last step's
// multiplier and ratio in its block, and its layout stays as it is. The run
// deletes the file with the node records; a project without it (older, or
// checked without the steps) reports the record's last step alone.
//
// Layout (little-endian): version (int32, 1), then rows of 16 bytes: the
// node's solver index (int32), the limit state (uint8, corlin::TTipoVerifica),
// the governing joint's kind (uint8), whether the node held (uint8), 1 when
// a joint of the node could not be computed at the step ("non calcolata":
// the node neither held nor failed; rows of earlier runs hold 0 there),
// the step's multiplier and the governing ratio (float32 each; 0 for a row
// not computed).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace checkdata {

inline constexpr int32_t VersionePassiNodiAcciaio = 1;

struct TPassoNodoAcciaio {
    int32_t IndSef = 0;
    uint8_t StatoLimite = 0;
    uint8_t Tipo = 0;
    bool Verificato = false;
    float Lamda = 0;
    float Rapporto = 0;
    // False: a joint could not be computed at the step (the kind is that
    // joint's); `Verificato` is then false and `Rapporto` means nothing.
    bool Calcolata = true;
};

// The file of the working base `base`.
std::filesystem::path FilePassiNodiAcciaio(const std::filesystem::path& base);
// Appends a row (the file made when missing); safe from the node checkers'
// workers. A row that cannot be written is an EErroreIO error.
void AggiungiPassoNodoAcciaio(const std::filesystem::path& base, const TPassoNodoAcciaio& p);
// Every row, in the order written; none without the file. Another version
// or a cut row is EFileDanneggiato, naming the file.
std::vector<TPassoNodoAcciaio> LeggiPassiNodiAcciaio(const std::filesystem::path& base);

} // namespace checkdata
