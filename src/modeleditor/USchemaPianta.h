#pragma once
// The floor-plan schema beside the 3D editor, engine side: the plan box of
// the fixed lines, the fixed line and the frame near a plan point, and the
// status text of the schema.
#include <string>

namespace nubrel {
class TInputMovra;
}

namespace modeleditor {

// Plan distance (cm) within which a fixed line or a frame is found.
inline constexpr float TolleranzaSchemaPianta = 40;

// Minimum and maximum x and y of the fixed lines (0..1000 without any),
// widened by 150 on each side.
void ingombroFili(const nubrel::TInputMovra& m, double& minX, double& minY, double& maxX, double& maxY);
// The fixed line within `tolleranza` of (x, y), 0 none.
int IdentificaFilo(const nubrel::TInputMovra& m, float x, float y, float tolleranza = TolleranzaSchemaPianta);
// The frame one of whose sides (between consecutive fixed lines) passes
// within `tolleranza` of (x, y), 0 none.
int IdentificaTelaio(const nubrel::TInputMovra& m, float x, float y, float tolleranza = TolleranzaSchemaPianta);
// "FF N." + fixed line + "  " and/or "Tel N." + frame.
std::string TestoStatoSchemaPianta(int filo, int telaio);

} // namespace modeleditor
