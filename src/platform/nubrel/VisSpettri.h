#pragma once
// The plot of the response spectra of one direction, drawn into a bitmap
// file: the picture the spectra window shows and the report inserts.
#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Grafica.h"

namespace nubrel {

// Curves of the plot: 1 the design spectrum of the ultimate state (SLV,
// reduced by the behaviour factor of the direction), 2 the damage-limit
// spectrum (SLD), 3 the elastic spectrum of the ultimate state (an existing
// building is assessed against it), 4 the SLV spectrum of an isolated
// structure (its own damping), 5 the operational-limit spectrum (SLO) that
// use classes III and IV are checked against.
using TCurveSpettri = std::set<int>;

class TFormVisSpettri {
public:
    static constexpr int Larghezza = 400, Altezza = 335;

    // Draws the curves of direction 1 (X), 2 (Y) or 3 (vertical) with the
    // drawing device `r` and saves the picture to `file` as a bitmap.
    // `spettri` are the elastic spectra in the order SLV, SLD, SLC, SLO
    // (ordinates in the units of their g); `qDirezione` reduces curve 1.
    void VisualizzaBitmap(vantor::IRasterizzatore& r, int direzione, double qDirezione,
                          const std::array<TSpettroSito, 4>& spettri, const std::filesystem::path& file,
                          const TCurveSpettri& curve) const;

    // The ordinate of curve `c` at period T in m/s² (0 for an unknown curve).
    static double Ordinata(int c, int direzione, double qDirezione, const std::array<TSpettroSito, 4>& spettri,
                           double T);
    static std::string NomeCurva(int c);
};

} // namespace nubrel
