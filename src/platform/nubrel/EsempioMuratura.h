#pragma once
// A third example building: a two-storey box of load-bearing brick masonry,
// 8 x 6 m in plan, made with the model's own operations.
namespace nubrel {

class TInputMovra;
class TGrigliaPericolosita;

// Replaces the model with the example (one undo group per step; the
// journal is emptied at the end). The site, Foligno, takes its hazard from
// the grid through the model's own site routine (without a grid: the
// program's reference data, vantor::EDatiMancanti when they are missing).
void CreaEdificioMuratura(TInputMovra& m);
void CreaEdificioMuratura(TInputMovra& m, const TGrigliaPericolosita& griglia);

// The example's masonry: solid clay bricks and mortar M10, fk = 6 MPa,
// fvk0 = 0.3 MPa (NTC 2018 Tab. 11.10.VIII: solid and semi-solid clay units
// with ordinary mortar M10-M20), E = 1000 fk, G = 0.4 E, gamma_M = 2,
// 1800 daN/m³ (NTC 2018 §11.10.3, §7.8.1.1), values in daN/cm².
inline constexpr float FkMuraturaEsempio = 60, Fvk0MuraturaEsempio = 3, GammaMMuraturaEsempio = 2;
inline constexpr float PesoMuraturaEsempio = 1800;
// Plan 800 x 600 cm, storeys of 300 cm, walls 30 cm.
inline constexpr float LxMuraturaEsempio = 800, LyMuraturaEsempio = 600, HPianoMuraturaEsempio = 300;
inline constexpr float SpessoreMuraturaEsempio = 30;
// The floors' ring beam on every wall, 30 x 24 cm of concrete (daN/cm), as
// loads on the wall's head every 50 cm, the walls' mesh pitch.
inline constexpr float CordoloMuraturaEsempio = 0.30f * 0.24f * 2500 / 100, PassoCordoloMuraturaEsempio = 50;

} // namespace nubrel
