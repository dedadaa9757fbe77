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

class TXLSWorksheet;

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
    // One block over the whole member: straps spaced closer near the ends.
    bool PassoDifferenziato = false;
    float LuceIniziale = 0, LuceFinale = 0; // % of the member
    int32_t NumIniziale = 0, NumFinale = 0;
};

// The steel-strap strengthening of a beam-column node (node kind 7).
struct TNodoCAM {
    float LarghezzaNastro = 0, SpessoreNastro = 0; // cm, mm
    int32_t Resistenza = 0;                          // %
    float ftk = 0, fyk = 0;                          // daN/cm2
    bool Piastre = false;
    int32_t NumNastriX = 0, NumNastriY = 0;
    float LarghezzaPiastraX = 0, LarghezzaPiastraY = 0; // cm
    float SpessorePiastraX = 0, SpessorePiastraY = 0;   // mm
    bool CondNonFessurate = false;                      // check type 1
};

std::filesystem::path NomeFileConsolidamentiCAM();
// Alignment (per column, or centred) and borders (thin at the sides, medium
// at the outer edges of each end group; top and bottom as given) of every
// cell of one row of the column sheet (columns 0 to 25) or of the beam sheet
// (columns 0 to 39).
void FormattaRigaPilastri(TXLSWorksheet& S, int riga, bool centrato, uint8_t sotto, uint8_t sopra);
void FormattaRigaTravi(TXLSWorksheet& S, int riga, bool centrato, uint8_t sotto, uint8_t sopra);
// Writes the workbook through a temporary file and a rename: a failed write
// leaves any earlier workbook whole. Throws EErroreIO.
void ScriviTabellaConsolidamentiCAM(const std::filesystem::path& file, const std::vector<TRigaPilastroCAM>& pilastri,
                                    const std::vector<TRigaTraveCAM>& travi);

// Rows from the member strengthening record of a steel-strap strengthening
// (class 2): columns with zones at 8 (top), 247 (foot), 486 (whole member),
// beams with zones at 17 (start), 365 (end), 713 (whole member).
TRigaPilastroCAM RigaPilastroCAM(const nubrel::TRecordFrp& r, const std::string& nomePiano, int32_t filo);
TRigaTraveCAM RigaTraveCAM(const nubrel::TRecordFrp& r, const std::string& nomePiano, int32_t filoI, int32_t filoF);
// Node records: kind (byte 6) 7, strap width 8, thickness 12, strength 16,
// ftk 17, fyk 21, plates 25, straps in X 26 and Y 27, plate widths 28 and
// 32, plate thicknesses 36 and 40, check type 44. Empty for another kind.
constexpr uint8_t TipoNodoCAM = 7;
std::optional<TNodoCAM> NodoCAM(const nubrel::TRecordFrp& r);
// The record of a node's steel-strap strengthening (kind 7, class 2 steel
// straps) that NodoCAM reads back.
nubrel::TRecordFrp RecordNodoCAM(const TNodoCAM& n);
// The members of the model with a steel-strap strengthening, in model
// order: beams (kind 0 or 2) and columns. A member whose strengthening number
// leads to no strap strengthening is skipped.
void RigheConsolidamentiCAM(const nubrel::TInputMovra& m, std::vector<TRigaPilastroCAM>& pilastri,
                            std::vector<TRigaTraveCAM>& travi);
// Writes the workbook beside the working files and opens it with the
// program the system associates with it; returns the file written.
std::filesystem::path EsportaTabellaConsolidamentiCAM(const nubrel::TInputMovra& m, bool apri = true);

} // namespace checkdata
