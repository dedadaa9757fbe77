#pragma once
// Walls and infills of the pushover model.
//
// A reinforced-concrete wall is pushed as a vertical fibre member: its
// section is the wall strip (width = solver area / thickness, depth = the
// thickness) with the wall's vertical bars that fall inside the strip,
// completed at each end of the strip by a pair of end bars when no bar lies
// within four covers of it. The member's two hinges cover its whole height.
//
// An infill panel is pushed as two pin-ended diagonal struts that carry
// compression only and crush at the panel's strength.
#include "calcrun/pushover/UPushover.h"

namespace pelsor {
struct TIFE_FerriSezioni;
}

namespace calcrun {

// Most bars a fibre section takes.
inline constexpr int MaxBarreSezioneMuro = 100;

// The rectangular section of a wall member whose solver section has area
// `area`: B along the wall (local y), H across it (local z), bars in section
// coordinates (centre of the strip). A strip with more than
// MaxBarreSezioneMuro bars is a range error.
TSezioneCAPushover SezioneMuro(const TMuroPushover& muro, double area);

// Lays in `muro` (thickness, length and cover set) the least bars a
// concrete wall may have, for a model that holds none of its own: those the
// wall checks take for an existing wall without found bars
// (checks::FerriMinimiPareteCA, laid by checks::BarreRilevatePareteCA: at
// each end a confined zone of max(0.2 L, 1.5 t) with 1 % of its area,
// elsewhere 0.2 %, rows no more than 30 cm apart on both faces), with its
// horizontal bars as the transverse bars. Marks the wall as reinforced by
// the minimum (ArmaturaMinima); none for a wall too short for its end rows.
void ArmaturaMinimaMuro(TMuroPushover& muro);

// The distributed vertical bars of a wall of length Lw and thickness t
// (cm) from its rebar set: on each face, at the set's cover plus half a bar,
// bars of the set's diameter at its spacing along [x0, x0 + Lw], centred
// on the length; positions along the wall from its first point and across
// it from its face (cm), diameters mm. Empty when the set has no
// distributed vertical bars.
std::vector<TBarraMuroPushover> getFerriPiastra(const pelsor::TIFE_FerriSezioni& set, double x0, double Lw,
                                                 double t);
// The wall's bars from its rebar set when the set has them (Armato, not
// ArmaturaMinima), else the code's least bars (ArmaturaMinimaMuro); the
// transverse bars of the set replace the wall's when it gives them.
void BarreMuro(const pelsor::TIFE_FerriSezioni* set, TMuroPushover& muro);

// The stress at which a strut's material crushes: its strength (a force)
// spread over the strut's area, negative (compression).
double TensioneRotturaPuntone(double resistenza, double area);

} // namespace calcrun
