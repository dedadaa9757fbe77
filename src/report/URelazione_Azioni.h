#pragma once
// Report chapters of the wind action and of the thermal loads on elements.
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

} // namespace report
