#pragma once
// Outlines of the concrete sections given by a shape letter and a dimension
// vector (the last value is the cover), in the section's own frame: the
// origin at the lower left corner of the web (of the stem for a cross, of the
// bounding square for a circle).
#include <cstdint>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace quarnet {

// Dimension vector of a shape (its last value is the cover).
using TVettS = std::vector<float>;
// Further arrays of the package: flags, 16-bit matrices (one row per member,
// one value per segment; the three-level form per span, segment, section)
// and point lists of coordinates in cm.
using TVettBool = std::vector<uint8_t>;
using TMatSmallInt = std::vector<std::vector<int16_t>>;
using TMatSmallInt3 = std::vector<TMatSmallInt>;
using TArrayCoordinate = vantor::TVetPointS;
using TMatCoordinate = std::vector<TArrayCoordinate>;

// Vertices of the outline, counter-clockwise, not repeated at the end; an
// unknown letter or a vector shorter than its layout gives no vertices.
//   R: B, H, c                      C: D, c (a 72-gon through the circle)
//   T: bw, b1, b2, hf, hw, c (flange on top)   F: the same, turned half a turn
//   I: bw, bt1, bt2, bb1, bb2, hft, hw, hfb, c
//   +: a0, a1, a2, a3, a4, a5, c
vantor::TVetPointD CalcolaVerticiSezione(char Forma, const TVettS& Dimensioni);

// Outer polygon of an outline: the outlines of these shapes are single
// polygons, so the outline itself, without repeated points.
vantor::TVetPointD CoordPoligonoEsterno(const vantor::TVetPointD& Vertici, char Forma);

} // namespace quarnet
