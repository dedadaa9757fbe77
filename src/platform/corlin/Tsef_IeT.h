#pragma once
// The bracing control: a linear calculation in which braces that can only
// carry tension (and, under seismic actions, dissipative steel braces) are
// switched off where a combination compresses them. Each combination is
// iterated: solve with the braces still on, combine the load conditions with
// the combination's coefficients, switch off the groups whose combined axial
// force is compressive, and solve again until no active group is
// compressed. The set of switches-off is monotone, so a combination needs at
// most one solve per group plus one.
//
// The load conditions enter with the coefficients of the combination as
// they stand: the spectral results of a seismic condition are unsigned, so
// the seismic term is controlled with the sign the combination gives it
// and not with the opposite one.
//
// Every distinct set of switched-off groups is solved once, in a result file
// of its own; the tables (TTabelleMFRC) say which file holds which
// combination of which check kind. The object's own file keeps the standard
// solution with every brace on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/corlin/Sef_iet_utils.h"
#include "platform/corlin/Sef_udaticalcolo.h"

namespace corlin {

// The combination coefficients handed to the control: ten check kinds, each
// 480 rows by 200 columns of singles; the coefficient of load condition r
// (from 1) in combination c (from 1) sits at row 59 + r, column c - 1.
inline constexpr int RigheCoeffIeT = 480, ColonneCoeffIeT = 200, TipiCoeffIeT = 10;
inline constexpr std::size_t ByteCoeffIeT = std::size_t{TipiCoeffIeT} * RigheCoeffIeT * ColonneCoeffIeT * 4;
inline std::size_t IndiceCoeffIeT(int tipo, int condizione, int comb)
{
    return (static_cast<std::size_t>(tipo) * RigheCoeffIeT + static_cast<std::size_t>(59 + condizione)) *
               ColonneCoeffIeT + static_cast<std::size_t>(comb - 1);
}

// Option byte of the control: bit 0 switches off only the most compressed
// group at each pass instead of every compressed group at once (slower,
// kinder to structures whose braces unload one another).
inline constexpr uint8_t OpzioneIeTUnoAllaVolta = 1;

// The name of the result file of switch-off set k (from 1) beside `base`:
// "<base file name>_IeT<k>", shortened to "IeT<k>.calcolazione" when the
// tables could not keep the longer name whole.
std::string NomeFileIeT(const std::string& base, int k);

class Tsef_IeT : public TDatiCalcoloSEF {
public:
    // Runs the control. `tipiAzione` gives per load condition (entry 0
    // unused) the kind of converti_tipo_1; `numComb` the combinations of
    // each check kind; `funzioni` the function code of every solver member;
    // `compressi` the groups to control (ctv_e_tiranti_AC_compressi2ctrl);
    // `coeff` the coefficients (IndiceCoeffIeT). Returns true when every
    // solve succeeded; the outcome of the failed one is in
    // GetInfoUscitaIeT(). A log of the passes is written beside the results
    // ("_IeT_ct.info").
    bool calcolo_IeT(const TSefInput& input, const TNodiEstremiMuro* nodiBordo, const TPlot3DDatiGr& plot,
                     TSefDatiPianiCalcolo* piani, const TSefCallbackAvanzamento& avanzamento,
                     const TSefCallbackMessaggio& messaggio, const std::vector<int>& tipiAzione,
                     const std::array<int32_t, 10>& numComb, const std::vector<int32_t>& funzioni,
                     const std::vector<std::vector<int32_t>>& compressi, const std::vector<float>& coeff,
                     uint8_t opzione, bool inviluppoBase);

    // The tables of the last control (empty after a standard run).
    TTabelleMFRC Tabelle;
    const TSefInfoUscita& GetInfoUscitaIeT() const { return info_.Codice != 0 ? info_ : GetInfoUscita(); }
    // The groups switched off in result file k (from 1; 0 is the standard).
    const std::vector<std::vector<bool>>& InsiemiSpenti() const { return insiemi_; }

private:
    TSefInfoUscita info_;
    std::vector<std::vector<bool>> insiemi_;
};

} // namespace corlin
