#pragma once
// Centres of mass and stiffness of each floor, as the viewer shows them
// after a linear calculation: both centres, their offset and distance, the
// floor weights (permanent and quasi-permanent variable), the lateral and
// torsional stiffnesses, the stiffness ellipse, and a quick pre-design of a
// base-isolation system (total mass, stiffness for a design period, the
// theoretical displacement at the collapse state).
//
// Nothing structural is computed here: the centres and stiffnesses are the
// solver's (rigid-floor flexibilities), the weights those the preparation
// of the calculation kept per real floor. This file only puts them per
// floor and derives the quantities the viewer prints.
//
// Units: cm, daN, daN/cm, daN·cm (torsional stiffness), s.
#include <string>
#include <vector>

#include "platform/corlin/Plot3d_scena.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

struct TBaricentroPiano {
    int Piano = 0;            // real floor (0 = base)
    bool Calcolato = false;   // the solver gave centres for this floor (it has a rigid floor)
    vantor::TPointD CentroMasse, CentroRigidezze;
    double QuotaCentroMasse = 0;
    // Stiffness centre minus mass centre, and their plan distance.
    double DeltaX = 0, DeltaY = 0, Distanza = 0;
    double KX = 0, KY = 0, KT = 0; // daN/cm, daN/cm, daN·cm/rad about the stiffness centre
    // Torsional radii (semi-axes of the stiffness ellipse, centred on the
    // stiffness centre): along X rx = sqrt(KT / KY), along Y ry = sqrt(KT / KX)
    // (EN 1998-1 4.2.3.2: rx is set against the eccentricity along X,
    // which a force along Y turns into torsion).
    double RaggioX = 0, RaggioY = 0;
    double PesoG = 0, PesoQ = 0, PesoW = 0; // G1+G2, psi2·Qk, W (daN)
    double PesoG2 = 0;                      // the G2 share of PesoG (daN)
    // A rigid floor whose stiffness is nil (or unreadable) in a direction:
    // its centre of mass still stands, its centre of stiffness and its
    // ellipse do not; the reason, as the viewer names it ("rigidezza nulla
    // in Y"), empty otherwise.
    bool MasseCalcolate = false;
    std::string SenzaRigidezza;
};

struct TBaricentri {
    double Gravita = 981.0; // cm/s^2, from the solver input
    std::vector<TBaricentroPiano> Piani; // one per real floor, index = floor
    // Per real floor the outline of its stiffness ellipse (the solver's
    // GetEllisseRig, 72 points), empty for a floor without stiffness.
    std::vector<std::vector<corlin::TSefPunto2D>> Ellisse;
    // Results of a run that kept G2 inside G1 (corlin::PesiG2NonSeparati):
    // PesoG2 is unknown and reads 0.
    bool PesiG2NonSeparati = false;
    // Highest floor number (the floor list runs 0..NumPianiUsati).
    int NumPianiUsati() const { return static_cast<int>(Piani.size()) - 1; }
};

// Per real floor of the solver input, the solver's floor data placed by
// their master's real floor and the weights of the input; the ellipses from
// the centres of stiffness and the three stiffnesses (corlin::GetEllisseRig).
TBaricentri CalcolaBaricentri(const corlin::TSefInput& sef, const std::vector<corlin::TSefDatoPiano>& piani);
// The same reading the solver's stored results (first check kind of the run).
TBaricentri CalcolaBaricentri(const corlin::TSefInput& sef, corlin::TDatiCalcoloSEF& calc);

// The solver nodes the centres view shows for floor `piano` (entry i for
// node i): those the solver input puts on that real floor. Empty when no
// node is on it (results without floor numbers): the whole structure.
std::vector<char> MatNodiVis(const corlin::TSefInput& sef, int piano);

// The 3D view of the centres: of the undeformed structure of the solver
// input what reaches the nodes of floor `piano` (MatNodiVis: its members
// and plate elements, the columns and walls below and above it), and above
// the top of that drawing (z_top + 30 cm) for the floor `piano` (every floor with
// `tutti`) the stiffness ellipse as a yellow outline over a green face
// (70 % transparent), the centre of stiffness "R(P<n>)" in yellow and the
// centre of mass "M(P<n>)" in red: a ring of radius d = max(30, least plan
// extent / 40), halved on the other floors, with two crossing bars of half
// length 1.5 d on the chosen floor; the label 1.5 d away, towards +x -y for
// the mass and -x -y for the stiffness. Floors without centres draw
// nothing. The box of the scene takes in the markers and the ellipses.
corlin::TScenaPlot ScenaBaricentri(const corlin::TSefInput& sef, corlin::TDatiCalcoloSEF& calc, const TBaricentri& b,
                                   int piano, bool tutti);
// Marker size of the view for a structure of plan extents ex, ey (cm).
double DimensioneSegnoBaricentri(double ex, double ey);

// Texts of the centres box for one floor (mass centre, stiffness centre,
// offset, distance), numbers in a field of 7 with one decimal.
std::vector<std::string> TestiBaricentriPiano(const TBaricentroPiano& p);

// Isolation pre-design from the total weight W of the floors included and
// a design period T: M = W / g, K = (2π / T)^2 · M, S = (T / 2π)^2 · Sa(T).
struct TParametriIsolamento {
    bool PeriodoValido = false;
    double Peso = 0;         // daN
    double Massa = 0;        // daN·s²/cm (= tonnes)
    double Rigidezza = 0;    // daN/cm
    double Sa = 0;           // cm/s²
    double Spostamento = 0;  // cm
};
TParametriIsolamento CalcolaParametriIsolamento(double peso, double gravita, double periodo, double sa);
// Spectral acceleration (cm/s²) of the model's elastic spectrum of the
// collapse state (SLC) at period T, with the model's damping.
double AccelerazioneSpettraleSLC(const nubrel::TInputMovra& m, double gravita, double periodo);

} // namespace checks
