#pragma once
// Soil moduli of foundation members and rafts from the geotechnical data:
// vertical modulus of subgrade reaction by Vesic's formula, horizontal one
// by the ratio of Gazetas's static stiffnesses of the whole foundation.
#include <cstdint>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/vantor2/Strati.h"

namespace femprep {

// Plan box of the foundation elements on soil and their largest height.
void IngombroFondazione(const corlin::TSefInput& sef, const nubrel::TInputMovra& m, float& Hmax, double& xmin,
                        double& ymin, double& xmax, double& ymax);
// Thickness-weighted means of modulus, shear modulus and Poisson's ratio of
// a stratigraphic column from h - foundation plane down `campo` further.
void MediaParametriStrati(const vantor2::TColStrato& c, float& Es, float& G, float h, float campo, float& nu);
float ModuloReazioneVesic(float b, float Es, float nu, float E, float I);
float RapportoGazetas(float kv, float B, float L, float D, float h, float G, float nu);
// Appends a soil record per foundation member and raft on soil and points
// the element at it. `selettore` 2: Vesic. A member's record holds springs
// per unit length (the moduli times the section's width), a raft's the
// moduli per unit area, as the solver reads them.
void CalcolaMolleTerrenoFondazione(corlin::TSefInput& sef, const nubrel::TInputMovra& m, uint8_t selettore);

} // namespace femprep
