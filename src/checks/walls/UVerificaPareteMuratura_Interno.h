#pragma once
// Helpers shared by the pier checks of the masonry wall check.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "checks/walls/UVerificaPareteMuratura.h"
#include "platform/vantor/Strutture.h"

namespace checks::murint {

inline constexpr float MassimoSingleMur = FLT_MAX;

inline void ScriviSingleMur(uint8_t* b, std::size_t off, double v)
{
    const float f = static_cast<float>(v);
    std::memcpy(b + off, &f, 4);
}
inline float LeggiSingleMur(const uint8_t* b, std::size_t off)
{
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}
// Divides a stored moment by 100 (daN·cm to daN·m).
inline void InMetriMur(uint8_t* b, std::size_t off) { ScriviSingleMur(b, off, LeggiSingleMur(b, off) / 100.0); }

// The stored ratio is replaced when it is greater than the new one or
// either is not a number.
inline bool RapportoDaSostituireMur(float vecchio, double nuovo)
{
    return std::isnan(vecchio) || std::isnan(nuovo) || vecchio > nuovo;
}

// The larger of two values in magnitude, with its sign.
inline double MaxAbsSgnMur(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// Data of one check call, read once from the model and the wall record.
struct TDatiMaschio {
    TMaterialeMaschio Mat;
    double t = 0, h = 0, L = 0;
    // The pier's free height for its in-plane checks: between the openings
    // beside it, the storey's height `h` in a wall without openings. The
    // slenderness, the vertical loads and the out-of-plane action keep the
    // storey's height, over which the wall spans between the floors.
    double hMaschio = 0;
    const TPezzoMaschio* Pezzo = nullptr; // the pier's strip of the plate group
    double Z = 0;               // height of the wall's mid-height above the base (cm)
    // The building's periods its out-of-plane action reads
    // (PeriodiFuoriPianoParete): the governing one kept.
    std::vector<double> PeriodiFuoriPiano;
    double Amplificazione = 1;  // the storey's force amplification factor
    bool Valutazione = false;
    int ModoValutazione = 0;
    int ClasseUso = 2;
    int Metodo = 0;             // 0 limit states
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
};
TDatiMaschio DatiMaschio(const TContestoPareti& c, const checkdata::TParete& parete, const TDatiMuroMaschi& w,
                         float L);
// A pier whose geometry or material leaves nothing to check: the code, 0 when
// the data are sound, and its message in the wall's messages.
uint8_t ControllaDatiMaschio(const TDatiMaschio& d, const checkdata::TParete& parete, const TDatiMuroMaschi& w,
                             int maschio);
// Forces of a kind, multiplied by the storey factor when it exceeds 1.
void SollecitazioniAmplificate(const TContestoPareti& c, const TDatiMaschio& d, int maschio,
                               corlin::TTipoVerifica tipo, bool combSingola, bool amplifica, TMatriceSollMaschio& m);

} // namespace checks::murint
