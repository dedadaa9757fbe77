#pragma once
// Section records of the reinforced-concrete section engine: concrete
// polygons (with cavities) and bars, in cm, bar diameters in mm.
#include <cstdint>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace quarnet {

// Limits of the working arrays of the section engine.
constexpr int MaxFerriSezione = 1501;
constexpr int MaxPoligoniSezione = 22;
constexpr int MaxVerticiPoligono = 50;
constexpr int MaxPuntiFrp = 101;

// Kind of a concrete polygon: solid concrete, or a cavity cut out of the
// solid polygons it lies in.
constexpr uint8_t PoligonoPieno = 0;
constexpr uint8_t PoligonoForo = 1;

// Shape of a member's section. The records keep it as its letter (one byte or
// a two-byte character, by record), so the values are those letters and a
// stored shape reads back through FormaSezione unchanged.
enum class TFormaSezione : char16_t {
    Rettangolare = u'R',
    Circolare = u'C',
    aT = u'T',       // tee, flange on top
    Fondazione = u'F', // foundation beam: inverted tee, flange below
    DoppioT = u'I',
    aL = u'L',
    aCroce = u'+',
};

// The shape of a stored letter; a letter that names no shape gives a value
// equal to none of the shapes.
template <class TLettera>
constexpr TFormaSezione FormaSezione(TLettera lettera)
{
    static_assert(sizeof(TLettera) <= sizeof(char16_t), "shape letter wider than its record field");
    return static_cast<TFormaSezione>(static_cast<char16_t>(lettera));
}

struct TFerroSezione {
    float X = 0.0f;       // cm
    float Y = 0.0f;       // cm
    uint8_t DiamNom = 0;  // nominal diameter, mm
    float Diam = 0.0f;    // diameter used for the area, mm
};
using TvetFerri = std::vector<TFerroSezione>;

struct TPoligonoSezione {
    uint8_t TipoPoligono = PoligonoPieno;
    vantor::TVetPointS Vertici; // cm, not repeated at the end
    int NumVertici() const { return static_cast<int>(Vertici.size()); }
};

struct TSezioneNew {
    TvetFerri Ferri;
    std::vector<TPoligonoSezione> Poligoni;
    int NumFerri() const { return static_cast<int>(Ferri.size()); }
    int NumPoligoni() const { return static_cast<int>(Poligoni.size()); }
};

// The section a bending check receives: the section, then the check's own data.
struct TSezTrasvNew : TSezioneNew {
    uint8_t VerificataDeformazioni = 0;
};

// FRP strengthening strips, as points with the FRP area lumped at each (cm, cm²).
struct TPuntoFrp {
    float X = 0.0f;
    float Y = 0.0f;
    float Area = 0.0f;
};
using TListaPuntiFrp = std::vector<TPuntoFrp>;

} // namespace quarnet
