#pragma once
// Outlines and bar layouts of the check sections that the reinforcement
// design hands to the section engine: the concrete outline of a shape letter
// (a circle as a regular polygon), the bars of a circular column on the
// circle of their axes, the bars of a rectangular column (corners, then the
// intermediate bars of the two pairs of faces).
//
// Units: cm; bar diameters in mm. Outlines are centred on the middle of the
// shape's bounding box, x across the width, y along the height; the first
// vertex is not repeated.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/quarnet/Ustrutturedatislu.h"

namespace quarnet {

// Number of sides of the polygon that stands for a circular outline.
constexpr int LatiPoligonoCircolare = 24;

// Outline of a shape letter ('R', 'C', 'T', 'F', 'I', '+'), dimensions as
// the concrete shape holds them (cm): b, h, radius, the four overhangs
// (top-left, top-right, bottom-left, bottom-right) and the three depths
// (upper, middle, lower); an 'F' (the tee turned half a turn) keeps its
// left overhang on the left. Replaces the section's polygons; bars untouched.
// False for an unknown letter or a shape without area.
bool DisponiVerticiSezioneGen(char forma, float b, float h, float raggio, float sbSupSx, float sbSupDx,
                              float sbInfSx, float sbInfDx, float hSup, float hMed, float hInf, TSezioneNew& sez);
// Regular polygon of nLati vertices on the circle of the given diameter,
// the first at angle 0.
void DisponiVertPilCirc(float diametro, int nLati, TSezioneNew& sez);
// n bars of nominal diameter diam (area from diamEquivalente, mm) evenly on
// the circle at distance z from the outer edge of a circle of the given
// diameter, the first at angle 90° so that a pair lies on each axis when n
// is a multiple of 4. Replaces the bars. Returns a layout error byte: 0 laid
// out, 1 n outside 1..1500, 2 the circle of the axes has no radius.
uint8_t DisponiArmPilCirc(float diamEquivalente, uint8_t diam, float diametro, float z, int n, TSezioneNew& sez);

// Bars of a rectangular column b x h: four corner bars with their axes at z
// from both faces; nLato1 intermediate bars (diamLato1) on each face
// parallel to x (top and bottom), nLato2 (diamLato2) on each face parallel
// to y, evenly between the corners. Replaces the bars. Returns the area
// laid out (cm²).
float DisponiArmPilRett(float b, float h, float z, uint8_t diamSpigoli, int nLato1, uint8_t diamLato1, int nLato2,
                        uint8_t diamLato2, TSezioneNew& sez);

// The polygon of the bar axes of a column whose outline (the section's first
// polygon) has every edge parallel to x or to y (tee, double tee, cross):
// each edge moved inwards by z, counter-clockwise, without repeated or
// collinear vertices. False when an edge is slanted or an arm of the
// outline is no thicker than 2 z (an edge would vanish or turn over).
bool PoligonoAssiBarrePil(const TSezioneNew& sez, float z, vantor::TVetPointS& assi);
// The runs of that polygon between the bars that hold the ties, in order
// round it: each arm of the section (the web across the flanges, each
// flange, each arm of a cross) has a closed tie of its own whose edges
// carry on the edges that meet at the re-entrant corners; where such an
// edge reaches the far face away from a corner (the web's tie on the
// flange's outer face) the tie bends round a bar there, and the edge is
// split. Each run goes from one such bar or corner to the next.
std::vector<std::pair<vantor::TPointS, vantor::TPointS>> TrattiAssiBarrePil(const vantor::TVetPointS& assi);
// The closed tie of each arm of that polygon, on the bar axes: the largest
// rectangles that fit inside it, each bounded on every side by a face or by
// the edge of another arm carried past a re-entrant corner (a tee: the web's
// over the whole depth and the flange's over the whole width; a double tee
// three; a cross and an angle two). Each corner is (a bar at) a corner of
// the polygon or a bend of TrattiAssiBarrePil. Corners counter-clockwise
// from the lower left; ordered by their lower then their left side.
std::vector<std::array<vantor::TPointS, 4>> StaffeBracciAssiBarrePil(const vantor::TVetPointS& assi);
// The longest run parallel to x (lato1) and to y (lato2) of that polygon.
void LatiMassimiAssiBarrePil(const vantor::TVetPointS& assi, float& lato1, float& lato2);
// Intermediate bars of one run of length l when the longest run of its
// direction, lMax, holds n of them: the fewest that keep every bay within
// lMax / (n + 1), so that the bays of the whole direction share one bound.
int BarreLatoAssiPil(float l, float lMax, int n);
// Bars of such a column: one bar of diamSpigoli at every corner of the
// polygon of the bar axes, convex or re-entrant, and at every bend of an
// arm's tie (TrattiAssiBarrePil); on every run parallel to x the bars of
// diamLato1 that BarreLatoAssiPil gives for nLato1 on the longest one,
// evenly between its ends; on the runs parallel to y the same with nLato2
// and diamLato2. Replaces the bars. Returns the area laid out (cm²), or -1
// when PoligonoAssiBarrePil refuses the outline.
float DisponiArmPilPoligonale(float z, uint8_t diamSpigoli, int nLato1, uint8_t diamLato1, int nLato2,
                              uint8_t diamLato2, TSezioneNew& sez);
// How many bars DisponiArmPilPoligonale lays round that polygon: one at
// the start of each run (a corner or a tie's bend), and the intermediate
// bars of all the runs parallel to x (lato1) and of all those parallel to
// y (lato2).
void ContaBarrePilPoligonale(const vantor::TVetPointS& assi, int nLato1, int nLato2, int& spigoli, int& lato1,
                             int& lato2);

} // namespace quarnet
