#pragma once
// Punching of the concrete above the ribs under one concentrated load (a
// square print of side c): steel-sheet floors by a design shear stress on
// a control perimeter with a size factor, precast-panel floors by the
// concrete's tensile strength on the perimeter at the load. Units N, mm,
// N/mm², forces of the results in kN.
#include <cstdint>

#include "modules/pendrel/Pdl_Verifiche.h"
#include "platform/quarnet/Pdl_tipi.h"

namespace pendrel {

struct TGRUFO_Solaio;

// τRd = 0.25 (0.7 × 0.23 fck^(2/3)) / 1.5 (N/mm²).
double TensioneTangenzialeRd(double fck);
// u = 4 (c + (π/2) min(d, hc) + |d − hc|) (mm).
double CalcolaPerimetroCriticoPunzonamento(double d, double hc, double c);
// VRd = (1.2 + 40 ρ) A τRd k, ρ = As / A ≤ 0.015, A = hc u,
// k = max(1, 1.6 − d/1000) (N).
double ResistenzaPunzonamento(double As, double c, double d, double hc, double fck);
// fctd = 0.48 × 0.7 √Rck / γ, γ = 1.6, 2.0 for a topping thinner than 50 mm.
double ResistenzaTrazioneCls(double Rck, double hc);
// The perimeter at the load of a precast-panel floor: u = 4 c + 4 h.
double PerimetroPunzonamento(double c, double h);
// VRd = 0.5 fctd u h (kN from N/mm² and mm).
double ResistenzaPunzonamentoLastra(double fctd, double u, double h);

// The depth that resists punching: the topping over the ribs (H2).
double SpessorePunzonamento(const TGRUFO_Solaio& s);
// The bottom bars' axis from the underside: the bottom cover and half the
// bars' diameter (mm).
double DistArmaturaInferiore(double copriferroInf, double phi);

// Each check writes the demand, the resistance and the safety factor into
// the output (100 without force, at most 100), marks the punching entry of
// the summary and widens it by the factor (not without force: the cap is
// no factor of the floor); 8 when the force passes the resistance, else 0. F in kN, the print's side c in mm.
// Steel-sheet floors (types 1, 2), by the shear stress on the control
// perimeter, d = rib depth + H2 − `distArmInf`, the bottom bars' distance
// from the underside (mm); no bars counted. A resistance of 0 gives 0.
uint8_t VerificaPunzonamentoLamiera(const TGRUFO_Solaio& s, double fck, double F, double c, double distArmInf,
                                    quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep);
// Precast-panel floors (types 3, 4), by the topping's tensile strength on
// the perimeter at the load.
uint8_t VerificaPunzonamentoPredalle(const TGRUFO_Solaio& s, double Rck, double F, double c,
                                     quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep);
// The one of the two the floor type takes; other types have no punching
// check and leave the output and the summary untouched (0).
uint8_t VerificaPunzonamento(const TGRUFO_Solaio& s, double fck, double Rck, double F, double c, double distArmInf,
                             quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep);

} // namespace pendrel
