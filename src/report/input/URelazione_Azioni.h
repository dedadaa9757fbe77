#pragma once
// Report chapters of the wind action and of the thermal loads on elements,
// the table of the infill struts and the beam-bar diameter prescription.
namespace nubrel {
class TInputMovra;
struct TVento;
} // namespace nubrel

namespace report {

// The wind-action calculation of the site: speeds, kinetic pressure,
// exposure and the pressure of each pressure coefficient.
void RelDiCalcVento(const nubrel::TVento& vento);
void StampaAzioneVento(const nubrel::TInputMovra& m);
// Thermal loads of the members and walls of the report's solver input.
void StampaCarichiTermiciAste(const nubrel::TInputMovra& m);
// The equivalent struts of the infill panels: the solver input's members
// that come from no model member.
void StampaBielleTamponamenti();
// Written when the check preferences ask for the beam-bar diameter check
// and every node checked satisfies it in both directions.
void StampaPrescrizioneDiametroTravi();

} // namespace report
