#pragma once
// Helpers of the bracing control: the multi-file result tables with their
// ".iet" file, the classification of the controlled members and the action
// kinds seen by the control.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/corlin/Sef_variabili.h"

namespace corlin {

using T_Ar1dStr = std::vector<std::string>;
using T_Ar2dStr = std::vector<std::vector<std::string>>;
using T_Ar2dI = std::vector<std::vector<int32_t>>;
using T_ArTTV = std::vector<TTipoVerifica>;

// Which result file holds which combination. One row per check kind
// (`arTTV` gives its kind): `mapNm` the files that kind uses, `mapInd` for
// combination c (index c - 1) the index in `mapNm` of the file that holds
// it. `names` lists every distinct file once.
struct TTabelleMFRC {
    T_Ar2dStr mapNm;
    T_Ar1dStr names;
    T_Ar2dI mapInd;
    T_ArTTV arTTV;
    bool empty() const { return mapNm.empty() && names.empty() && mapInd.empty() && arTTV.empty(); }
};

// The file of combination `comb` (from 1) of check kind `tipo`, or an empty
// string when the tables do not map it (the standard result file holds it).
std::string FileCombinazioneMFRC(const TTabelleMFRC& t, TTipoVerifica tipo, int comb);

// The ".iet" file: four tables, little-endian, no header; names kept
// without their folder, cut to 50 characters. Writing throws on a failed
// write; reading answers false when the file does not exist and throws a
// read error (Italian text) on a short or damaged file, leaving `t`
// untouched. Names read back are put in `cartella`.
void ScriviFileIeT(const std::filesystem::path& file, const TTabelleMFRC& t);
bool LeggiFileIeT(const std::filesystem::path& file, const std::filesystem::path& cartella, TTabelleMFRC& t);

// Function codes of the controlled members.
inline constexpr int FunzioneTirante = 3;        // tension-only brace
inline constexpr int FunzioneDissipativa = 6;    // dissipative steel brace

// The groups of compressed members to control, from per-member function
// codes, material classes and groups (indexed by solver member, entry 0
// unused). A member with function 3 or 6 and material class 2 is controlled;
// members of one group (>= 0) are switched off together, a member without
// group (-1) is a group of its own. Each group lists its members in
// increasing order; groups come in order of their number, then the
// ungrouped members.
std::vector<std::vector<int32_t>> ctv_e_tiranti_AC_compressi2ctrl(const std::vector<int32_t>& funzioni,
                                                                  const std::vector<int32_t>& classi,
                                                                  const std::vector<int32_t>& gruppi);
// How many members carry function `codice`.
int quante(const std::vector<int32_t>& funzioni, int codice);
// Whether the control has anything to do: tension-only braces always, the
// dissipative braces only when the input holds a seismic action.
bool ctv_dissip(const TSefInput& input, int numDissipative, int numTiranti);

// Action kind of the control: 1 seismic (the solver's kinds 4 to 8), 0
// every other.
int converti_tipo_1(uint8_t tipoAzione);

// Appends `riga` to an open log with the elapsed time from `inizio` (taken
// now when `inizio` is 0); returns the start time (seconds since the epoch).
double scrivi_su_file(std::FILE* f, const std::string& riga, double inizio = 0);

} // namespace corlin
