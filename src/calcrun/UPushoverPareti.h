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
#include "calcrun/UPushover.h"

namespace calcrun {

// Most bars a fibre section takes.
inline constexpr int MaxBarreSezioneMuro = 100;

// The rectangular section of a wall member whose solver section has area
// `area`: B along the wall (local y), H across it (local z), bars in section
// coordinates (centre of the strip). A strip with more than
// MaxBarreSezioneMuro bars is a range error.
TSezioneCAPushover SezioneMuro(const TMuroPushover& muro, double area);

// The stress at which a strut's material crushes: its strength (a force)
// spread over the strut's area, negative (compression).
double TensioneRotturaPuntone(double resistenza, double area);

} // namespace calcrun
