#pragma once
// What the bills of the several materials share: the bounds of the steel
// tables, the weight of bars, the clear length of a span and the areas of
// outlines with their openings.
#include "platform/vantor/Strutture.h"

namespace checkdata {
struct TCampata;
}

namespace drawings::quantities {

// Steel materials 1..MaxMat, bar diameters 0..MaxFi mm.
inline constexpr int MaxMat = 10, MaxFi = 40;

// Weight of l m of bars of d mm.
double PesoFerri(int d, double l);
// A material or a diameter outside the tables aborts the bill.
void ControllaMatFi(int mat, int fi);

// Clear length of a span (cm): half of each end's connection taken off where
// the span rests on a column or frames into a wall across it; a foundation
// beam keeps its whole length.
double LuceNettaCampata(const checkdata::TCampata& c, char forma);

double AreaPoligono(const vantor::TVetPointS& p);
// The openings of an element cut to its outline: the concrete they take
// away, the face or faces they take from the formwork and, where a face is
// cast, their reveals.
void DeduciAperture(const vantor::TVetPointS& contorno, const vantor::TMatPointS& aperture, double fattore,
                    double spessore, double& vol, double& carp);

} // namespace drawings::quantities
