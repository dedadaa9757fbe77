#pragma once
// The snow-load record of the calculator and its ".nev" file: the record's
// 108-byte image, no header. An older 96-byte layout is converted on reading.
#include <cstdint>
#include <filesystem>
#include <string>

namespace neve {

#pragma pack(push, 1)
struct TNeve {
    int32_t TipoCopertura = 1; // roof shape under the 1996 code, 1..8
    int32_t Zona = -1;         // 1..3 (0 none) under codes 1, 2; 0..3 (-1 none) under code 3
    float Alfa1 = 0, Alfa2 = 0; // roof angles, degrees
    float Quota = 0;            // altitude above sea level, m
    float H = 0, L = 0, D = 0, B1 = 0, B2 = 0; // cm (m under the 1996 code)
    float PesoNeve = 1000;      // unit weight of snow, N/m³
    float Ris1 = 0, Ris2 = 0, Ris3 = 0, Ris4 = 0, Ris5 = 0, Ris6 = 0, Ris7 = 0; // daN/m², daN/m
    uint8_t Normativa = 3;      // 1 "L64/DM 96", 2 NTC 2005, 3 NTC 2008
    uint8_t Esposizione = 2;    // 1 windswept, 2 normal, 3 sheltered
    uint8_t TipoCoperturaNTC = 1;
    uint8_t Riempimento = 0;
    float CoeffTermico = 1;
    float HParapetto = 0;       // cm
    int32_t PeriodoRitorno = 50;
    float Ls = 0;               // drift length, m
    uint8_t NeveImpedita = 0;
    uint8_t Riservati[15] = {};
};
#pragma pack(pop)
static_assert(sizeof(TNeve) == 108, "the .nev record is 108 bytes");

constexpr std::size_t DimensioneNeveOld = 96;

// The values of a new record ("Nuovo"); Ris7, Ls, NeveImpedita and the
// reserved bytes keep what `n` held.
void NuoviDatiNeve(TNeve& n);

// Writes the record through a temporary file and a rename. Throws
// vantor::EErroreIO.
void SalvaFileNeve(const std::filesystem::path& file, const TNeve& n);
// Reads a ".nev" file of the current or the older layout. A missing, short,
// oversize or implausible file throws vantor::EFileDanneggiato with an
// Italian message; `n` is then unchanged.
void LeggiFileNeve(const std::filesystem::path& file, TNeve& n);
// The older 96-byte record into the current one (its return period 50 reads 200).
TNeve convertiArchivioNeve(const uint8_t (&vecchio)[DimensioneNeveOld]);

} // namespace neve
