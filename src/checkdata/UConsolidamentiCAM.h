#pragma once
// The site workbook of the steel-strap strengthening of existing concrete
// members: one sheet of strengthened columns ("Pilastri") and one of
// strengthened beams ("Travi"), one row per member, with the strengthening
// of each end. Written beside the working files as
// NomeFileTmp + ".ConsolidamentiCAM.xlsx".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
struct TRecordFrp;
} // namespace nubrel

namespace checkdata {

// Straps and corners of one zone of a member.
struct TZonaNastriCAM {
    float Luce = 0;          // extent, % of the member
    int32_t NumNastri = 0;
    float Larghezza = 0;     // cm
    int32_t Avvolgimenti = 0;
    float Spessore = 0;      // mm
    int32_t Resistenza = 0;  // %
    float ftk = 0, fyk = 0;  // daN/cm2
};
struct TConnettoriCAM {
    int32_t Numero = 0, Diametro = 0;
};
struct TZonaPilastroCAM {
    TZonaNastriCAM Nastri;
    float SpigoliLarghezza = 0, SpigoliSpessore = 0;
    std::optional<TConnettoriCAM> Connettori;
};
struct TPiattoCAM {
    bool ConnNoDiss = false;
    float Larghezza = 0, Spessore = 0;
    TConnettoriCAM Connettori;
};
struct TZonaTraveCAM {
    TZonaNastriCAM Nastri;
    int TipoElementi = 1; // 1 plates ("Piatti"), otherwise "Piastre imbutite"
    TPiattoCAM Estradosso, Intradosso;
};

struct TRigaPilastroCAM {
    int Piano = 0;
    std::string NomePiano;
    int32_t Filo = 0;
    bool UnicoBlocco = false, RinfTaglioAttivo = false;
    // With UnicoBlocco the whole-member zone goes in Testa.
    std::optional<TZonaPilastroCAM> Testa, Piede;
};
struct TRigaTraveCAM {
    int Piano = 0;
    std::string NomePiano;
    int32_t FiloI = 0, FiloF = 0;
    bool SopraSolaio = false, UnicoBlocco = false, RinfTaglioAttivo = false;
    float HSolaio = 0; // cm
    std::optional<TZonaTraveCAM> Inizio, Fine;
};

std::filesystem::path NomeFileConsolidamentiCAM();
// Writes the workbook through a temporary file and a rename: a failed write
// leaves any earlier workbook whole. Throws EErroreIO.
void ScriviTabellaConsolidamentiCAM(const std::filesystem::path& file, const std::vector<TRigaPilastroCAM>& pilastri,
                                    const std::vector<TRigaTraveCAM>& travi);

// Rows from the member strengthening record of a steel-strap strengthening
// (class 2): columns with zones at 8 (top), 247 (foot), 486 (whole member),
// beams with zones at 17 (start), 365 (end), 713 (whole member).
TRigaPilastroCAM RigaPilastroCAM(const nubrel::TRecordFrp& r, const std::string& nomePiano, int32_t filo);
TRigaTraveCAM RigaTraveCAM(const nubrel::TRecordFrp& r, const std::string& nomePiano, int32_t filoI, int32_t filoF);
// The members of the model with a steel-strap strengthening, in model
// order: beams (kind 0 or 2) and columns. A member whose strengthening number
// leads to no strap strengthening is skipped.
void RigheConsolidamentiCAM(const nubrel::TInputMovra& m, std::vector<TRigaPilastroCAM>& pilastri,
                            std::vector<TRigaTraveCAM>& travi);
// Writes the workbook beside the working files and opens it with the
// program the system associates with it; returns the file written.
std::filesystem::path EsportaTabellaConsolidamentiCAM(const nubrel::TInputMovra& m, bool apri = true);

} // namespace checkdata
