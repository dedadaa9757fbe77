#pragma once
// The rows of the span and column windows that an existing building's
// assessment and the seismic detailing fill: the chord-rotation
// (deformation-capacity) checks at the element's ends, the confinement
// check of the critical zones ("Duttilità (dettagli)", EN 1998-1
// 5.4.3.2.2(8)).
#include "checks/results/URisultatiElementi.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {
struct TCampata;
struct TColonna;
}

namespace checks {

// The span's chord rotation at its two ends under the ultimate group `slu`
// (the life-safety block's check), and the groups "Slc" and "Sld res" of
// the collapse and damage blocks' checks when the assessment ran them;
// then the chord rotation at yield θy of the damage limit ("Sld", or "Dl"
// for the older codes: the ultimate block's `VerCapDefDl`) and of the
// operational limit ("Slo": the collapse block's). An assessed span whose
// record holds no damage-limit rotation shows a row saying so, neither
// passed nor failed. Shown only when the record says the check ran;
// `normativa` the design code (5 and 6 name the groups "Slv"/"Sld", the
// others "DS"/"DL").
void AggiungiCapacitaDeformazioneCampata(TRisultatiElemento& r, int slu, const checkdata::TCampata& c, vantor::TNormativa normativa);
void AggiungiCapacitaDeformazioneCampataStati(TRisultatiElemento& r, const checkdata::TCampata& c, vantor::TNormativa normativa);
// The same of a column: head and foot, each in both directions; the
// chord rotation at yield of the damage-limitation ("Sld") and operational
// ("Slo") states too.
void AggiungiCapacitaDeformazioneColonna(TRisultatiElemento& r, int slu, const checkdata::TColonna& c, vantor::TNormativa normativa);
void AggiungiCapacitaDeformazioneColonnaStati(TRisultatiElemento& r, const checkdata::TColonna& c, vantor::TNormativa normativa);
// The foot's own deformation capacity of bending block `ls` (0 SLU, 1 SLC,
// 2 SLD), kept beside the block with its own flag and code: a group
// "Capacità deformazione" under `padre` with the foot's two directions,
// without section and combination numbers, "Non verificato" on S when its
// code is not 0. The two routines above call it after each ultimate
// capacity group; nothing when the run did not check it.
void AggiungiCapacitaDeformazionePiede(TRisultatiElemento& r, int padre, const checkdata::TColonna& c, int ls,
                                       vantor::TNormativa normativa);
// True when block `ls` holds the foot's own capacity check.
bool CapacitaDeformazionePiedeEseguita(const checkdata::TColonna& c, int ls);

// The confinement of the critical zone kept in the ultimate shear block:
// α·ω_wd against 30·μ_ϕ·ν_d·ε_sy,d·bc/b0 − 0.035 (EN 1998-1 (5.15)). The
// span shows the terms and its outcome, the column also both sides of the
// inequality and their ratio. Nothing when the record holds no such check.
void AggiungiDuttilitaDettagliCampata(TRisultatiElemento& r, int padre, const checkdata::TCampata& c);
void AggiungiDuttilitaDettagliColonna(TRisultatiElemento& r, int padre, const checkdata::TColonna& c);

} // namespace checks
