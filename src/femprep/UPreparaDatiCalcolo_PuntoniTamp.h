#pragma once
// Masonry infills as pairs of compression diagonals (Al-Chaar, with the
// FEMA 273 diagram): the strut width, its two-branch resistance diagram,
// the frame strength and the strut elements appended to the solver input.
#include <vector>

#include "platform/corlin/Sef_variabili.h"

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

} // namespace femprep
