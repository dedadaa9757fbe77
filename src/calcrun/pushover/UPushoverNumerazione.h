#pragma once
// The fibre model's numbering kept with the pushover results: for each
// stored analysis, the nodes, the rigid bodies and the elements of the
// model the engine pushed (each element with its model member and its two
// nodes, each node and body with the model node it stands for), so that the
// analyses browsed after the run are drawn on the members they were
// computed on, not on a model rebuilt since.
//
// The file sits beside the results, `<calculation>.NLnum`: a signature, a
// version, the size and the CRC-32 of its content, then one entry per
// analysis direction. It is written whole beside itself and renamed into
// place; a run that resets the results removes it. A reader never trusts
// it: every count is bounded by the bytes that remain, every node and body
// an entry names must exist, and the entry's counts must be the analysis'.
// A file that fails any of this is not drawn on: the caller keeps the
// linear model and says why.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "calcrun/pushover/UPushover.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

namespace calcrun {

inline constexpr const char* SuffissoNumerazionePushover = ".NLnum";
// The layout's version; a file of a higher one is not read.
inline constexpr uint32_t VersioneNumerazionePushover = 1;

std::filesystem::path NomeFileNumerazionePushover(const std::filesystem::path& nomeCalcolo);

// Stores the numbering of `m` as that of the analysis of direction `dir`:
// it replaces an entry of the same direction, otherwise it is added. An
// existing file that cannot be read is replaced by one holding this entry
// only (a run removes the file before its first analysis: what it finds
// was written by the run itself). Throws EErroreIO when it cannot write.
void SalvaNumerazionePushover(const std::filesystem::path& nomeCalcolo, corlin::TDirAnalisiNL dir,
                              const TModelloPushover& m);
// Removes the file; nothing when there is none. Throws EErroreIO when it
// stays.
void CancellaNumerazionePushover(const std::filesystem::path& nomeCalcolo);

// The byte image of a file holding these entries (what SalvaNumerazionePushover
// writes).
struct TVoceNumerazionePushover {
    corlin::TDirAnalisiNL Direzione{};
    TModelloPushover Geometria;
};
std::vector<uint8_t> ImmagineNumerazionePushover(const std::vector<TVoceNumerazionePushover>& voci);

enum class TStatoNumerazionePushover : uint8_t {
    Valida,
    Mancante,    // no file: results of an earlier version
    Recente,     // written by a newer version
    Danneggiata, // empty, truncated, altered, not ours, or naming what does not exist
    Estranea,    // another model's: its counts are not the analysis'
};

struct TNumerazionePushover {
    TStatoNumerazionePushover Stato = TStatoNumerazionePushover::Mancante;
    // Why it cannot be drawn on (empty when valid), in Italian.
    std::string Motivo;
    // The model's geometry as the 3D view draws it (GeometriaFrameNL's
    // fields), when valid.
    TModelloPushover Geometria;
    bool Valida() const { return Stato == TStatoNumerazionePushover::Valida; }
};

// The numbering of the analysis held in `d` (its direction), checked
// against d's counts of nodes, bodies and elements. Never throws on what
// the file holds.
TNumerazionePushover LeggiNumerazionePushover(const std::filesystem::path& nomeCalcolo,
                                              const corlin::TFeCalcolo_Nl_Dati& d);

// The status line's note for a numbering that cannot be drawn on ("Nota:
// ..."); empty for a valid one.
std::string NotaNumerazionePushover(const TNumerazionePushover& n);

} // namespace calcrun
