#pragma once
// Tables of the fibre engine read by the pushover and its windows: the stage
// codes of an element end, the kinds of elements, the exception that stops a
// pushover phase.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace corlin {

// One stage code of an element end. Codes 1-6 come from the strains of the
// end's section (see Nl_sezioni.h for the rules); 7-11 are set by the
// pushover itself. Stages 3, 4 and 5 place the limit states SLD, SLV and SLC
// on the capacity curve.
struct TFeCalcolo_Nl_Stadio {
    const char* Descr;
    bool Rottura;             // the end has failed
    // Counts as the first significant event (the base shear α1 of the
    // overstrength ratio αu/α1): first yield, or a failure that comes first.
    bool PrimoEventoSignificativo;
    uint32_t Colore;          // 0xRRGGBB
};

constexpr int NumStadiNl = 12;

// The captions are those of the step grid's filter: 1-4 the bending stages
// (1 cracking, 2 concrete past its peak, 3 first yield, 4 three quarters of
// the ultimate strain: see Nl_sezioni.h).
inline const TFeCalcolo_Nl_Stadio FeCalcolo_Nl_Stadi_Dati[NumStadiNl] = {
    {"Elastico", false, false, 0x2E7D32},
    {"Stadio 1 Flessione", false, false, 0x9CCC65},
    {"Stadio 2 Flessione", false, false, 0xFBC02D},
    {"Stadio 3 Flessione", false, true, 0xFFA000},
    {"Stadio 4 Flessione", false, false, 0xF4511E},
    {"Rottura Flessione", true, true, 0xC62828},
    {"Rottura Compressione", true, true, 0x6A1B9A},
    {"Rottura Taglio", true, true, 0x1565C0},
    {"Rottura Taglio", true, true, 0x283593},
    {"Rottura Tamp. Compressione", true, false, 0x5D4037},
    {"Rottura Tamp. Trazione", true, false, 0x8D6E63},
    {"Crisi carichi verticali", true, true, 0x000000},
};

// Kinds of pushover elements: 0 beam, 1 column, 2 wall, 3 infill strut.
inline const char* const TTipoElem_NL_Descr[4] = {"Trave", "Pilastro", "Parete", "Puntone di tamponatura"};

// Raised by a pushover phase that must stop after reporting its messages.
class FeCalcolo_Nl_Exception : public std::runtime_error {
public:
    FeCalcolo_Nl_Exception() : std::runtime_error("esce") {}
};

} // namespace corlin
