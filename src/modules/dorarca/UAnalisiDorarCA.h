#pragma once
// The analysis tables of the DORAR.CA filing: the modes of the modal
// analysis ("F3_ANL_MOD"), and per direction the pushover analyses stored
// beside the calculation's result file: their capacity curves
// ("F3_ANL_CCP_DIRX", "..Y") and equivalent bilinear systems
// ("F3_ANL_SNL_DIRX", "..Y"). Without pushover results those tables hold
// their header alone and no file results.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

namespace corlin {
class TDatiCalcoloSEF;
struct TSefDatiModi;
} // namespace corlin

namespace dorarca {

// The table's lines: the header and one row per mode 1..numModi of `modi`
// (participating masses in X, Y, Z as the solver gives them, in percent,
// and the period in seconds).
std::vector<std::string> TabellaModi(const corlin::TSefDatiModi& modi, int numModi);

// "F3_ANL_MOD" into `cartella` when the horizontal seismic action is
// analysed by modes (`dinamica`) and the calculation holds the modes of the
// life-safety check; else nothing is written.
void ScriviTabellaModi(corlin::TDatiCalcoloSEF* calcolo, bool dinamica, const std::filesystem::path& cartella,
                       std::vector<std::string>& log);

// One stored pushover analysis as the tables take it.
struct TPushoverDorarCA {
    corlin::TDirAnalisiNL Direzione{};
    vantor::TVetPointD Curva;                 // control displacement (cm), base shear (daN)
    corlin::TRisultatoAnalisiBilineare Risultato;
};
// The analyses stored beside the result file `nomeCalcolo` that push along
// X (`direzione` 'x') or Y ('y'), in their stored order; none without the
// file. A damaged file throws vantor::EFileDanneggiato.
std::vector<TPushoverDorarCA> AnalisiPushoverDorarCA(const std::filesystem::path& nomeCalcolo, char direzione);

// "F3_ANL_CCP_DIR": per analysis (ID from 1 in the order above) its curve
// points, displacement in m and base shear in kN as magnitudes (the sense
// of the push is in the bilinear table), a point at the displacement of
// the one before left out (the gravity step's). "F3_ANL_SNL_DIR": per
// analysis ID, the load pattern (1 static forces, 2 masses, 3 first mode,
// 4 modal combination), the sense (1, -1), the eccentricity's sign (1, -1,
// 0), Γ, F*y (kN), d*y, d*u and the life-safety demand d*max (m), T* (s),
// q* and αu/α1. Displacements "%1.3f", the rest "%1.2f".
std::vector<std::string> TabellaCurvaCapacita(const std::vector<TPushoverDorarCA>& analisi = {});
std::vector<std::string> TabellaBilineare(const std::vector<TPushoverDorarCA>& analisi = {});
// The two tables of the direction's analyses of `nomeCalcolo` into
// `cartella` (empty `nomeCalcolo`: none, nothing written).
void ScriviTabellaCurvaCapacita(const std::filesystem::path& nomeCalcolo, const std::filesystem::path& cartella,
                                char direzione, std::vector<std::string>& log);
void ScriviTabellaBilineare(const std::filesystem::path& nomeCalcolo, const std::filesystem::path& cartella,
                            char direzione, std::vector<std::string>& log);

} // namespace dorarca
