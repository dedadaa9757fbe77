#pragma once
// Array types and small records shared by the shear, torsion and detailing
// routines of the reinforced-concrete checks.
//
// Matrices hold one row per finite-element member of a check element and one
// value per segment of that member. A routine that keeps a result replaces it
// by a deep copy (plain assignment of these vectors is one).
//
// Units of every routine that uses these types: mm, mm², N, N·mm, N/mm².
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace checks {

using TVettS = std::vector<float>;
using TVettI = std::vector<int32_t>;
using TVettSmallInt = std::vector<int16_t>;
using TVettB = std::vector<uint8_t>;
using TMatS = std::vector<TVettS>;
using TMatB = std::vector<TVettB>;
using TMatI = std::vector<TVettI>;

// Action record of the shear and torsion routines: component 0 axial force
// (compression positive), 3 and 4 the shears of the two local directions, 5
// the torsional moment, 6 and 7 a second pair of shears; 1 and 2 not read.
using TAzione = std::array<double, 8>;
// Per member (or group), per point: one action record.
using TAzioni = std::vector<std::vector<TAzione>>;
// Three levels of doubles: group, point, component (at least eight).
using TAscissa3 = std::vector<std::vector<std::vector<double>>>;

// Section list of a member: one dimension vector (cover last) and one shape
// letter per finite-element member.
struct TSezioni {
    int32_t Num = 0;
    std::vector<TVettS> Dimensioni;
    std::vector<char> Forme;
};

// Closed stirrups of a section: per hoop its corner points (4 for a
// rectangular hoop, 1 holding the radius twice for a circular one), measured
// from the stirrup-axis corner of the bounding box.
struct TStaffe {
    uint8_t nStaffeSezione = 0;
    std::vector<vantor::TVetPointS> CoordinateStaffe;
};

// One row of the strut-inclination table: stirrup spacing, governing cot θ of
// direction 1 and the total resisting shears of the two directions in the
// first zone at that spacing.
struct TCtgTetaTaglioTorsioneRec {
    float Passo = 0.0f;
    float CtgTeta = 0.0f;
    float VR1 = 0.0f;
    float VR2 = 0.0f;
};
using TCtgTetaTaglioTorsione = std::vector<TCtgTetaTaglioTorsioneRec>;

// Outcome of the confinement check of a column's critical region (56 bytes
// in the column record: byte, eleven Singles, byte, int32 with Delphi
// alignment).
struct TVerificaDuttilita {
    uint8_t Eseguita = 0;
    float Alfa = 0.0f;
    float OmegaWd = 0.0f;
    float MuFi = 0.0f;
    float NuD = 0.0f;
    float Riservato = 0.0f;
    float EpsSyd = 0.0f;
    float Bc = 0.0f;
    float B0 = 0.0f;
    float AlfaOmega = 0.0f;
    float Richiesto = 0.0f;
    float Rapporto = 0.0f;
    uint8_t Soddisfatta = 0;
    int32_t Codice = 0;
};

// The national parameters of the Eurocodes that the shear routines read.
// The flags say that the value beside them is given by the user (then it is
// not computed).
struct TParametriNazionaliTaglio {
    uint8_t VminDato = 0;   // minimum concrete shear stress given
    float Vmin = 0.0f;      // N/mm²
    float k1 = 0.15f;       // coefficient of the axial stress
    uint8_t NuDato = 0;     // strut efficiency factor given
    float Nu = 0.0f;
    float AlfaCw = 1.0f;    // compressed-chord coefficient
};

// Element kind and force set of the check window's force callback.
enum TCallBack_Elem : uint8_t { TCallBack_Elem_Trave = 0, TCallBack_Elem_Pilas = 1 };
enum TCallBack_Soll : uint8_t { TCallBack_Soll_Base = 0, TCallBack_Soll_Sld = 1 };

// Extreme forces at one abscissa, as the callback returns them.
struct TEstremiSollecitazioni {
    float SNmax = 0.0f, SNmin = 0.0f;
    float TaglioXmax = 0.0f, TaglioXmin = 0.0f;
    float TaglioYmax = 0.0f, TaglioYmin = 0.0f;
    float TorsMax = 0.0f, TorsMin = 0.0f;
};

// The force callback of the check window: element kind, force set, abscissa
// (mm) -> the extremes there. A null pointer stands for no callback.
class TCallBackTaglioTorsione {
public:
    virtual ~TCallBackTaglioTorsione() = default;
    virtual TEstremiSollecitazioni CallBack_TaglioTorsione(TCallBack_Elem TipoElem, TCallBack_Soll TipoSoll,
                                                           float AscissaMM) = 0;
};

// Deep copies of matrices (a result is replaced only by a copy).
inline void copyMatS(const TMatS& da, TMatS& a) { a = da; }
inline void copyMatB(const TMatB& da, TMatB& a) { a = da; }

// Sentinels of the shear routines.
constexpr float RapportoNonVerificato = 100000.0f; // zero demand or check not run
constexpr float LimiteNonApplicabile = 1e11f;
constexpr float SingleMax = std::numeric_limits<float>::max();

} // namespace checks
