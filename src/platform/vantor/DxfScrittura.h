#pragma once
// ASCII DXF of a drawing. CAD versions 13 and later (the drawing preferences'
// numbers: 13, 14, 2000 ... 2006) get the AutoCAD 2000 format (AC1015):
// LWPOLYLINE with widths, HATCH, line weights, dimensions with their "*Dn"
// blocks. Versions 10 to 12 get R12 (AC1009): POLYLINE/VERTEX, hatches drawn
// out as SOLID triangles or pattern lines, no line weights.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/vantor/DxfModello.h"

namespace vantor {

// avanzamento(total entities, done) is called while writing.
std::string ScriviDxf(const DxfDisegno& disegno, const std::function<void(int, int)>& avanzamento = {},
                      int versioneCad = 2000);
void SalvaDxf(const DxfDisegno& disegno, const std::filesystem::path& file,
              const std::function<void(int, int)>& avanzamento = {}, int versioneCad = 2000);

// The lines and triangles a hatch is drawn out with where the format has no HATCH.
std::vector<DxfEntita> EsplodiTratteggio(const DxfEntita& tratteggio);

// The entities a dimension is drawn with (its block): dimension line,
// extension lines, arrowhead inserts of the block "FrecciaBrivon", text.
std::vector<DxfEntita> GeometriaQuota(const DxfEntita& quota, bool sopprimiEst1, bool sopprimiEst2);
// The text a dimension shows when none is given: the measured length, whole.
std::string TestoMisura(double misura);

} // namespace vantor
