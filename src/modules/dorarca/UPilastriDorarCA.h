#pragma once
// The column table of the DORAR.CA filing ("F4_CLS_PIL_VER"): for each
// reinforced-concrete column on the grid line the two chosen frames share,
// level by level, the greatest and least axial force of the seismic
// combinations in each frame's direction, the resisting moment of the
// column's checked section at each of those axial forces about the axis
// that bends it in that frame's plane, and the stirrups' shear resistance
// in that plane as the column check left it.
//
// "X" is the direction of frame 1 (its first grid line to its last), "Y"
// that of frame 2: the solver element's own axes decide which of its two
// bending moments, and which of the check's two shear resistances, belongs
// to each.
#include <filesystem>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
struct TSefInput;
} // namespace corlin

namespace dorarca {

// One row, in the model's units: axial forces daN (tension positive, as the
// solver gives them), moments daN·cm, shears daN.
struct TVerificaPilastroDorarCA {
    int Imp = 0;
    double N1X = 0, M1X = 0, N2X = 0, M2X = 0, VX = 0;
    double N1Y = 0, M1Y = 0, N2Y = 0, M2Y = 0, VY = 0;
};

// The table's lines: the header and one row per column.
std::vector<std::string> TabellaVerifichePilastri(const std::vector<TVerificaPilastroDorarCA>& righe);

// Whether Mxz (the first bending moment of solver element `elemento`'s
// force record) bends it in the vertical plane through the plan direction
// at `angolo` degrees from X; false: Mxy does.
bool PrimoMomentoNelPiano(const corlin::TSefInput& sef, int elemento, double angolo);

} // namespace dorarca
namespace checkdata {
struct TColonna;
}
namespace dorarca {

// An existing building's column, as its assessment stored it: the axial
// force and the resisting moments of the check's head section in each
// direction's plane (`pX`: Mxz, the section's x moment, bends it in frame
// 1's plane), the last stirrup zone's shear resistances; `Imp` untouched.
void VerificaPilastroEsistente(const checkdata::TColonna& c, bool pX, TVerificaPilastroDorarCA& v);

// The table into `cartella`: the columns of the check records on grid line
// `filoCom` (0: none, the table is not written); `filiTel1` gives frame 1's
// direction. An assessment or upgrade of an existing building takes each
// column's figures from its check (VerificaPilastroEsistente), a new
// building from the combinations. Steel columns are left out; a column the table cannot
// describe is named in `omessi`.
void ScriviTabellaVerifichePilastriCA(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                      int filoCom, const std::vector<int32_t>& filiTel1,
                                      const std::filesystem::path& cartella, std::vector<std::string>& log,
                                      std::vector<std::string>& omessi);

} // namespace dorarca
