#pragma once
// The municipalities of Lazio and their seismic sub-zones ("1", "2A", "2B",
// "3A", "3B"), read from the reference data (the Lazio rows of
// "italian_municipalities.csv" and "lazio_seismic_subzones.csv"), the
// lookups of a municipality in the model's texts and the choice that fixes
// the sub-zone of the six municipalities split between two sub-zones.
#include <filesystem>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace sitas {

// One choice of a split municipality: the text offered and its sub-zone.
struct TParteComune {
    std::string Testo;
    std::string Zona;
};

struct TComuneLazio {
    std::string Nome;
    std::string Zona;                    // empty for a split municipality
    std::vector<TParteComune> Parti;     // its choices, in the order offered
};

// The table, rows 1 to 378 in ISTAT order (index 0 holds nothing). Read once
// from the reference data; a damaged or missing file throws EMovra with the
// file's name and the row at fault.
const std::vector<TComuneLazio>& ComuniLazio();
// The table read from given files (for tests).
std::vector<TComuneLazio> LeggiComuniLazio(const std::filesystem::path& comuni,
                                           const std::filesystem::path& sottozone);

// Index of the row whose name, upper-cased, equals the text trimmed and
// upper-cased; -1 when none.
int CercaComuneEsatto(const std::string& testo);
// Index of the one row whose name occurs in the text as a separate word
// (blanks, commas and full stops around it); -1 when none or more than one.
int CercaComuneNelTesto(const std::string& testo);

struct TIdentificazioneComune {
    int Indice = -1;                     // row of the table, -1 when not in Lazio
    std::string Comune;                  // the row's name, or the project's text as typed
    std::string SottoZona;               // empty when not in Lazio
    std::vector<std::string> Scelte;     // the choices of a split municipality
};

// The municipality of the model: the seismic site's text first, then the
// project's, each exactly and then by word. Not found: the project's text is
// kept as typed (cut to 200 characters), with no sub-zone and no choice.
TIdentificazioneComune IdentificaComuneLazio(const nubrel::TInputMovra& modello);
TIdentificazioneComune IdentificaComuneLazio(const std::string& comuneSito, const std::string& comuneProgetto);

// The sub-zone of choice `scelta` (0-based, -1 none) of municipality
// `comune`; `attuale` when the municipality has no choice, or when nothing
// is chosen among more than two parts (Rome).
std::string SottoZonaDaScelta(const std::string& comune, int scelta, const std::string& attuale);

// The municipi of Rome offered by the window ("I" ... "XX - Isola amministrativa").
const std::vector<std::string>& MunicipiRoma();

} // namespace sitas
