#pragma once
// Elastic rigidities of a steel member's profile, alone or as the pair of
// profiles that its section type assembles, turned at the member's angle.
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

// Section type `s` (its profile name, own rotation, and for an 'M' type
// with D7 set the second profile at D8 cm between the webs), material
// record `mat` (its E, daN/cm²) and the member's angle (degrees). At angle
// 0 the profile's strong axis lies along the section's x axis. Results:
// first E·A (daN), second E·It, third E·Jx, fourth E·Jy (daN·cm²), Jx and
// Jy about the section's axes after the summed rotation. An unknown profile
// or a missing spacing is an Italian error.
void CalcolaCaratteristicheProfiloComposito(const vantor2::TSezione& s, const vantor2::TMaterGenerico& mat,
                                            double& primo, float angolo, double& secondo, double& terzo,
                                            double& quarto);

} // namespace checkdata
