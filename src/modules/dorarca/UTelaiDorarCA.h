#pragma once
// The two plane frames of the DORAR.CA filing, one per direction: their
// grid lines and the grid line they share.
#include <cstdint>
#include <string>
#include <vector>

namespace nubrel {
class TTelai;
class TInputMovra;
}

namespace dorarca {

struct TFiliTelai {
    std::vector<int32_t> FiliTel1, FiliTel2;
    // The first grid line of frame 1 that frame 2 holds too, when both
    // frames are chosen and differ; 0 otherwise.
    int32_t FiloCom = 0;
};
// Frame numbers from 1; 0, or a number beyond the model's frames, chooses
// none.
TFiliTelai CalcolaFiliTelai(const nubrel::TTelai& telai, int numTelaio1, int numTelaio2);
// The same on the model's frames; when both frames are chosen and differ,
// each keeps, besides the common line, only the lines that stand on the
// ground on some storey (`NodoSulTerreno`) and carry a column, a vertical
// member or a wall: a line whose columns start on a transfer beam is no
// line of the frame. The lines kept keep their order.
TFiliTelai CalcolaFiliTelai(const nubrel::TInputMovra& modello, int numTelaio1, int numTelaio2);
// Whether the fixed line stands on the ground on some storey and a column,
// vertical member or wall has an end on it.
bool FiloPortanteTelaio(const nubrel::TInputMovra& modello, int32_t filo);

// The items of a frame box: "Scegli", then "Telaio 1" ... "Telaio n".
std::vector<std::string> VociTelai(int numTelai);
// A stored frame number as the box's item: 0 when outside 1..numTelai.
inline int VoceTelaio(int numTelaio, int numTelai) { return numTelaio >= 1 && numTelaio <= numTelai ? numTelaio : 0; }

} // namespace dorarca
