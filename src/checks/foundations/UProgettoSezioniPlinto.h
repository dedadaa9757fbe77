#pragma once
// Bars and ultimate check of a rectangular section of a plinth (a pile cap
// or a footing strip): four corner bars and the intermediate bars of the
// two bending faces, checked in bending with axial force for a list of
// load entries; the layout stays in the section for the service checks.
//
// Units: cm, daN, daN*cm; bar diameters in whole mm; the bar arrays in mm
// and mm². Forces in the section engine's signs (N compression positive).
#include <cstdint>
#include <vector>

#include "checks/sections/UArmatureComuni.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// Symmetry flags of a shape for the biaxial section routines: about the
// vertical axis (left and right overhangs equal) and about the horizontal
// one (a rectangle or a circle, or equal top and bottom parts).
void Simmetrie_Sezioni(char forma, float b, float h, float sbSupSx, float sbSupDx, float sbInfSx, float sbInfDx,
                       float hSup, float hMed, float hInf, bool& simmVerticale, bool& simmOrizzontale);

// Four corner bars of a rectangle b x h with their axes at e from both faces.
// Replaces nothing: the bars are added. Returns their area (cm²).
float DisponiArmSpigoli(float b, float h, float e, uint8_t diam, quarnet::TSezioneNew& sez);

// Intermediate bars of the two faces parallel to x of a rectangle b x h:
// nSup on the top face and nInf on the bottom one, evenly between the
// corners, axes at eSup and eInf from their faces. Feasible when the clear
// spacing of each face (with its corner bars of diamSpigoli) is at least
// max(φ, 2 cm) (NTC 2018 §4.1.6.1.3, EN 1992-1-1 8.2). Returns the area
// added (cm²).
float DisponiArm_Travi_PrexFlex(float b, float h, float eSup, float eInf, uint8_t diam, uint8_t diamSpigoli, int nSup,
                                int nInf, quarnet::TSezioneNew& sez, bool& fattibile);

// One load entry: N, M.
struct TCaricoSezionePlinto {
    double N = 0, M = 0;
};

struct TDatiSezionePlinto {
    bool Elastico = false;      // first-yield check instead of the ultimate one
    float B = 0, H = 0;         // width (along x) and height (along y)
    float Copriferro = 0;       // cover to the stirrups
    uint8_t DiamStaffe = 0, DiamSpigoli = 0, DiamBarre = 0;
    int nSup = 0, nInf = 0;     // intermediate bars of the two faces
    quarnet::TMaterialiSLU Mat;
};

struct TEsitoSezionePlinto {
    bool Esito = false;         // feasible layout and smallest safety above 1
    bool Fattibile = false;
    double Cs = 1000000;        // smallest safety factor
    double N = 0, M = 0;        // the governing entry
    double NRd = 0, MRd = 0;
    quarnet::TSezioneNew Sezione;
    TVettSArm Dimensioni;       // dimension list of the rectangle (mm, then the axis distance)
    TVettSArm Diametri, Aree;   // mm, mm²
    vantor::TVetPointD Centri;  // mm
};

// Lays out the bars (axes at stirrup/10 + cover + corner diameter/20 from
// the faces) and checks every entry. An empty list or more than 256 entries
// is a range error. A safety factor that is not a number fails.
void DisponiArmaturaSezioneGenerica(const TDatiSezionePlinto& d, const std::vector<TCaricoSezionePlinto>& carichi,
                                    TEsitoSezionePlinto& r);

} // namespace checks
