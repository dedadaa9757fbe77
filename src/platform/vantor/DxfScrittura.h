#pragma once
// ASCII DXF of a drawing. CAD versions 13 and later (the drawing preferences'
// numbers: 13, 14, 2000 ... 2006) get the AutoCAD 2000 format (AC1015):
// LWPOLYLINE with widths, HATCH, line weights, dimensions with their "*Dn"
// blocks. Versions 10 to 12 get R12 (AC1009): POLYLINE/VERTEX, hatches drawn
// out as SOLID triangles or pattern lines, no line weights.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/vantor/DxfModello.h"

namespace vantor {

// avanzamento(total entities, done) is called while writing.
std::string ScriviDxf(const DxfDisegno& disegno, const std::function<void(int, int)>& avanzamento = {},
                      int versioneCad = 2000);
void SalvaDxf(const DxfDisegno& disegno, const std::filesystem::path& file,
              const std::function<void(int, int)>& avanzamento = {}, int versioneCad = 2000);

// One line family of a hatch pattern at scale 1: the lines' angle
// (degrees counter-clockwise), a point the first one passes through, the
// step from one line to the next (along the lines, then across them,
// towards the left of their direction) and the dashes along each line
// (> 0 drawn, < 0 a gap, 0 a dot); without dashes the lines are continuous.
struct TRigaMotivo {
    double angolo = 0, x0 = 0, y0 = 0, lungo = 0, traverso = 0;
    std::vector<double> trattini;
};
// The line families of a pattern by its name: "ANSI31" (45 degree lines,
// 3.175 apart), "ANSI37" (the same crossed), "ANSI32" (pairs of them
// 3.175 apart every 9.525, the second dashed), "BRICK" (courses 50 high of
// bricks 100 long), "SACNCR" (45 degree lines 17.68 apart with a dashed
// line between them), "AR-PARQ1" (squares of 50 with six strips each,
// turned from square to square); any other name is drawn as "ANSI31".
const std::vector<TRigaMotivo>& RigheMotivo(const std::string& nome);

// The lines, dots and triangles (or four-sided pieces) a hatch is drawn
// out with where the format has no HATCH; its islands stay empty.
std::vector<DxfEntita> EsplodiTratteggio(const DxfEntita& tratteggio);

// Where a dimension's figure that does not fit between its extension lines
// stands: beside the second one, beside the first one, over the middle on
// the side of the dimension line away from the measured points (a
// dimension chained on both ends), or over the middle as if it fitted
// (nowhere else is free).
enum class LatoFiguraQuota { Dopo, Prima, Oltre, Mezzo };

// The entities a dimension is drawn with (its block): dimension line,
// extension lines, arrowhead inserts of the block "FrecciaBrivon", text,
// all on the dimension's layer. A figure longer than the room between the
// extension lines stands outside them, on the side `lato` says.
std::vector<DxfEntita> GeometriaQuota(const DxfEntita& quota, bool sopprimiEst1, bool sopprimiEst2,
                                      LatoFiguraQuota lato = LatoFiguraQuota::Dopo);
// True when the dimension's figure does not fit between its extension
// lines, so that `GeometriaQuota` lays it outside them.
bool FiguraQuotaFuori(const DxfEntita& quota);
// For each entity of `entita` (one drawing's or one block's), the side of
// its figure: the first of beside the second extension line, beside the
// first one (each unless another dimension of the same line goes on from
// that end: a chain) and beyond the dimension line where the figure meets
// no text, no other figure and no line of `entita` (dimensions' own lines
// too); over the middle when none is free. Entities other than dimensions,
// and figures that fit, get `Dopo`.
std::vector<LatoFiguraQuota> LatiFigureQuote(const std::vector<DxfEntita>& entita);
// The text a dimension shows when none is given: the measured length, whole.
std::string TestoMisura(double misura);

} // namespace vantor
