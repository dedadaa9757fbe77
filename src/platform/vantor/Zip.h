#pragma once
// ZIP containers of a folder: packing the files of a base folder that match a
// set of masks, and unpacking the matching entries into a folder. Archives are
// plain ZIP files (deflate or stored), readable by any standard tool.
//
// Unpacking never writes outside its base folder: an entry whose name is
// absolute, climbs with "..", or is a link is refused and the whole extraction
// fails, so that the caller can discard what it unpacked.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/vantor/Errori.h"

namespace vantor {

// A ZIP file that cannot be read or written. The message is Italian and ready
// to be shown.
class EZip : public EMovra {
public:
    explicit EZip(const std::string& messaggio) : EMovra(messaggio) {}
};

// Phases of the overall progress callback.
enum class TFaseZip { Inizio, Elaborazione, Fine };
// percent 0..100, phase
using TProgressoZip = std::function<void(double, TFaseZip)>;

// DOS-style file mask: "*" any run, "?" one character, letter case ignored.
// "*.*" matches every name, also one without a dot, as it did on Windows.
bool CorrispondeMaschera(const std::string& nome, const std::string& maschera);
bool CorrispondeAlcuna(const std::string& nome, const std::vector<std::string>& maschere);

// An entry name is safe when it is relative, does not climb and names a file.
// Backslashes count as separators. Returns the normalised relative path, or
// nothing for an unsafe name.
std::optional<std::filesystem::path> NomeVoceSicuro(const std::string& nome);

// What an archive may unpack to, at most: a project of this program is far
// below it, a "zip bomb" far above.
constexpr uint64_t LimiteEstrazioneZip = uint64_t(1) << 30; // 1 GiB

struct TOpzioniZip {
    std::vector<std::string> maschere{"*.*"};
    std::vector<std::string> esclusioni;
    int livello = 9; // 0 stores, 1..9 deflate level
    bool sottocartelle = true;
    TProgressoZip progresso;
    // The archive's name in messages, when the file written or read is a
    // temporary one (empty: the path given).
    std::string nomeMostrato;
    // Unpacking: the most bytes the matching entries may hold together.
    uint64_t limiteEstrazione = LimiteEstrazioneZip;
};

// Packs the files of `base` (and of its sub-folders when asked) that match a
// mask and no exclusion, named relative to `base` with "/" separators. Masks
// are tested on the file's own name. Writes `archivio` directly: callers that
// replace an existing archive write to a temporary name first.
void ZipCreaDaCartella(const std::filesystem::path& archivio, const std::filesystem::path& base,
                       const TOpzioniZip& opzioni);

// Names of the entries, as stored. Throws EZip on a damaged file.
std::vector<std::string> ZipElenco(const std::filesystem::path& archivio);

// Writes the matching entries of `archivio` into `base` (which must exist).
// Every entry's data is checked against its checksum; any error or unsafe
// name throws EZip after the files already written are left in `base`.
// Before anything is written, the entries' declared sizes are added up and
// checked against `limiteEstrazione` and the free space of `base`; while
// unpacking, an entry that holds more than it declared is refused.
void ZipEstrai(const std::filesystem::path& archivio, const std::filesystem::path& base,
               const TOpzioniZip& opzioni);

// The data of the entry named `nomeVoce` (letter case ignored), or nothing
// when there is no such entry. Throws EZip on a damaged archive or an entry
// larger than `limite` bytes.
std::optional<std::vector<uint8_t>> ZipLeggiVoce(const std::filesystem::path& archivio,
                                                 const std::string& nomeVoce,
                                                 uint64_t limite = uint64_t(64) << 20);

} // namespace vantor
