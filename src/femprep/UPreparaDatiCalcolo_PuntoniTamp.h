#pragma once
// Masonry infills as pairs of compression diagonals (Al-Chaar, with the
// FEMA 273 diagram): the strut width, its two-branch resistance diagram,
// the frame strength and the strut elements appended to the solver input.
#include <vector>

#include "platform/corlin/Sef_variabili.h"

namespace nubrel {
class TInputMovra;
}

namespace femprep {

struct TDiagResTamp {
    double Res = 0; // resistance (daN)
    double d1 = 0;  // shortening at Res (cm)
    double du = 0;  // ultimate shortening (cm), never below d1
};

struct TTampNL {
    int Piano = 0;  // storey index, or the group's position for a grouped panel
    int IndCar = 0; // infill load number, 0 for a grouped panel
    int Asta1Sef = 0, Asta2Sef = 0;
    int IndSezSef1 = 0, IndSezSef2 = 0;
    TDiagResTamp Res1, Res2;
};
using TVetTampNL = std::vector<TTampNL>;

// Stiffness reduction for openings from the solid-area ratio x.
double CoefficienteRiduzioneAperture(double x);
// Equivalent width w and inclination theta of the strut between two nodes
// (Em masonry modulus, t thickness, Ec and Ic modulus and inertia of the
// frame's columns); a strut with no height has w = theta = 0.
void LarghezzaPuntoneEquivalente(const corlin::TSefNodo& a, const corlin::TSefNodo& b, double Em, double t, double Ec,
                                 double Ic, double& w, double& theta);
// Ultimate drift (%) for the ratio r = L/h from the band's values at r = 2,
// r = 1 and r = 0.5.
double DriftUltimoPerRapportoLH(double r, double d2, double d1, double d05);
double ResistenzaTelaio(double A1, double f1, double A2, double f2);
TDiagResTamp DiagrammaResistenzaPuntone(double theta, double d, double w, double t, double R1, double Em, double fk,
                                        double v, double L, double h, double Vfre);
// Second moments about axes turned by alfa (radians): Iu, Iv, Iuv.
void RuotaMomentiInerzia(double Ix, double Iy, double Ixy, double alfa, double& Iu, double& Iv, double& Iuv);
// Appends a strut's section and its pin-ended element between nodes i and
// j, with its plot entry; returns the element index (section in `sezione`).
int AggiungiPuntone(corlin::TSefInput& s, corlin::TPlot3DDatiGr& plot, int i, int j, double Em, double Gm, double R1,
                    double t, double w, int& sezione);

// One side of an infill panel's frame: a column, or a wall (lower and upper
// wall shell of the side), with the two nodes the struts start from.
struct TLatoTamponamento {
    int tipo = 0; // 0 none, 1 column, 2 wall
    int nodoSopra = 0, nodoSotto = 0; // solver nodes: the struts' ends on this side
    int sezione = 0;                  // column: section type
    int pianoMuro = 0, muro = 0;      // wall: the lower wall (storey, number)
    int gruppoSopra = 0;              // wall: plate group of the upper wall
};

// A beam line of storey `piano` that passes over fixed lines o and m in
// plan (within 1 cm of its segment, ends included): a beam between them or
// one continuous over them. Its number, 0 when none.
int CercaTravataContinuaFili(const nubrel::TInputMovra& m, int o, int mm, int piano);

// The frame of the infill between fixed lines o and m above storey s (the
// panel between the levels of s and s + 1): the lowest beam over it (a
// beam between o and m, or a beam line continuous over both) and its two
// sides. With `ModelloLineare` a side without a column may be a
// wall (its border nodes from `bordo`, which may be absent). True when the
// beam and both sides are found.
bool CercaElementiContornoTamponamento(const nubrel::TInputMovra& m, const corlin::TNodiEstremiMuro* bordo,
                                       const corlin::TSefInput& s, bool ModelloLineare, int o, int mm, int piano,
                                       TLatoTamponamento& lato1, TLatoTamponamento& lato2);

// Masonry infills of the model as pairs of equivalent diagonal struts: for
// every infill load whose solid-area ratio is at least 0.4, whose typology
// is not a generic one and whose frame is found, two pin-ended struts (with
// their sections and plot entries) and one TTampNL entry. `ModelloLineare`
// halves the masonry moduli and lets a side be a wall. The masonry modulus
// is the typology's (Em = 1000 fk, Gm = 0.4 Em), the shear strength 2
// daN/cm². A typology number outside the model's list is a range error.
void GeneraPuntoniTamponamentiNL(const nubrel::TInputMovra& m, const corlin::TNodiEstremiMuro* bordo,
                                 corlin::TSefInput& s, bool ModelloLineare, TVetTampNL& tamp,
                                 corlin::TPlot3DDatiGr& plot);

} // namespace femprep
