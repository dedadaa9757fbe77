#pragma once
// The module's working file ".UnioniDiForza" (format version 10): the one
// definition of its layout, its writer and its reader. The formwork plans
// draw the base plates from it; the archive manager treats it as present
// only when its first integer is 10.
//
// Layout (little-endian): version (int32), 40 bytes of header (the highest
// joint group issued, int32, then zeros), node count and the nodes 1..N,
// member count and the members 1..M, joint count and the joints 0..C-1, the
// count of the welded and lapped joints' records and those records 0..E-1,
// design-data count and the steel-member designer records 0..U-1. Files
// written before the welded records were kept hold 0 in their count's place
// and read the same; the version stays 10. The timber designer records are
// not part of the file (they have their own).
#include <cstdint>
#include <filesystem>
#include <vector>

#include "modules/udf/UDF_unioni3dVar.h"

namespace udf {

constexpr int32_t VersioneFileUnioni = 10;
constexpr std::size_t IntestazioneFileUnioni = 40;

// The file's content, arrays numbered as in the joint model.
struct TFileUnioni {
    int32_t NumGruppoUnione = -1;
    std::vector<TUdf_Dati_Nodo> Nodi{1};       // 1..N, element 0 empty
    std::vector<TUdf_Dati_Asta> Aste{1};       // 1..M, element 0 empty
    std::vector<TUdf_Dati_DatiUnioni> Unioni;  // 0..C-1
    std::vector<TUdf_Dati_DatiUnioniUce> UnioniUce; // 0..E-1
    std::vector<TUdf_Dati_DatiUnioniUdf> UnioniUdf; // 0..U-1
};

// The working file of a project.
std::filesystem::path PercorsoFileUnioni(const std::filesystem::path& nomeFileTmp);

// The file's version: its first int32; throws EFileDanneggiato for a file
// shorter than four bytes, EErroreIO when it cannot be read.
int32_t VersioneFileUnioniSu(const std::filesystem::path& file);

// Writes the joint model's nodes, members and joints with their steel
// designer records, beside the target and renamed over it.
void ScriviFileUnioni(const TUdf_Dati& d, const std::filesystem::path& file);

// Reads the file. Another version is refused (EVersioneFile), a file shorter
// than its counts announce, with a kind out of range or a bolt count above
// its room is damaged (EFileDanneggiato); both name the file.
TFileUnioni LeggiFileUnioni(const std::filesystem::path& file);

// Puts what the file holds into the joint model in place of its nodes,
// members and joints (the types stay). Besides what the reader refuses, a
// welded or lapped joint whose stored record is missing is damage; refused,
// the model is left as it was.
void CaricaFileUnioni(TUdf_Dati& d, const std::filesystem::path& file);

// The project's joints' file (PercorsoFileUnioni of d.NomeFileTmp) put into
// the joint model rebuilt from the building, as the joints were left: the
// rebuilt members' ends as the model gives them are kept (the file, written
// from the same model, holds none: a change of the model deletes it), so
// that a deleted joint's member gets its end back. False when there is no
// such file; what CaricaFileUnioni refuses it throws, the model as it was.
bool CaricaUnioniProgetto(TUdf_Dati& d);

// What the marks beside the joints' file of `nomeFileTmp` say as the joints'
// window opens ("" without marks): the mark of dropped joints is said once
// (removed after reading), that of joints to be checked again stays until
// the joints are saved again (SalvaUnioni).
std::string AvvisoSegniUnioni(const std::filesystem::path& nomeFileTmp);

} // namespace udf
