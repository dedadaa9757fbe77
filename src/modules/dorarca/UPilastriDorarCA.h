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
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/quarnet/Ombrik_variabili.h"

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

// An assessment or upgrade of an existing building: every member of it is
// an existing one in the export's tables.
bool InterventoSuEsistente(const nubrel::TInputMovra& m);

// An existing building's column, as its assessment stored it: the axial
// force and the resisting moments of the check's head section in each
// direction's plane (`pX`: Mxz, the section's x moment, bends it in frame
// 1's plane), the last stirrup zone's shear resistances; `Imp` untouched.
void VerificaPilastroEsistente(const checkdata::TColonna& c, bool pX, TVerificaPilastroDorarCA& v);

// Frame 1's plan direction (degrees from X): its first grid line to its
// last; 0 for a frame of fewer than two known grid lines.
double AngoloTelaio(const nubrel::TInputMovra& modello, const std::vector<int32_t>& fili);

// A concrete column of the check records on the frames' common grid line,
// as the column tables take it.
struct TPilastroSulFiloDorarCA {
    const checkdata::TColonna* Colonna = nullptr;
    int Imp = 0;                 // the level of its foot
    bool PrimoNelPiano1 = false; // Mxz of its last element bends it in frame 1's plane
    int Elemento = 0;            // the last solver element of its last member
    std::size_t Stazione = 0;    // and that element's last station
    std::string Nome;            // the table and the column, for the log
};
// The storeys the column tables keep of the ascending `piani`: all of
// five or fewer; of more, the first three and the last two, and between
// them, from the fourth on, runs of three left out alternating with two
// kept.
std::vector<int> ScegliPianiPilastri(const std::vector<int>& piani);
// Calls `f` for each column of material `materiale` (the check records'
// code: 0 concrete, 2 steel) of the column records on grid line `filoCom`
// (composite and member-less records skipped) at the storeys
// ScegliPianiPilastri keeps of theirs, frame 1 at
// `theta` degrees; a column without solver elements is named in `omessi`
// after `tabella`. The record file is closed whatever `f` throws.
void PerOgniPilastroSulFilo(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, int filoCom,
                            double theta, const std::string& tabella, std::vector<std::string>& omessi,
                            const std::function<void(const TPilastroSulFiloDorarCA&)>& f,
                            uint8_t materiale = 0);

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

// The steel columns' table of the same grid line ("F4_ACC_COL_VER", the
// concrete table's columns): at the seismic extremes of the axial force
// the plastic moments of the column's profile reduced by it (EN 1993-1-1
// 6.2.9.1) about the axis each frame bends, the plastic shear resistances
// along each frame (6.2.6), the steel as the member check takes it.
void ScriviTabellaVerifichePilastriAcciaio(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                           int filoCom, const std::vector<int32_t>& filiTel1,
                                           const std::filesystem::path& cartella, std::vector<std::string>& log,
                                           std::vector<std::string>& omessi);

// The timber columns' table of the same grid line ("F4_LEG_COL_VER", the
// steel table's columns): the filing takes no timber resistances, so it
// keeps its header only and is not written; each timber column it would
// hold is named in `omessi`.
void ScriviTabellaVerifichePilastriLegno(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                         int filoCom, const std::vector<int32_t>& filiTel1,
                                         const std::filesystem::path& cartella, std::vector<std::string>& log,
                                         std::vector<std::string>& omessi);

// A steel member's profile (the catalogue's, of its section type) with
// its steel: shear resistances along the web (z) and across it
// (y), daN; the plastic moment about the strong (y) or weak (z) axis
// reduced by the axial force N (daN, either sign), daN·cm.
struct TResistenzeProfiloDorarCA {
    quarnet::TSezOmbrik Sezione;
    double fy = 0, GammaM0 = 1;
    double VzRd = 0, VyRd = 0;
    double MomentoRidotto(char asse, double N) const;
};
// Raises an Italian error when the section type names no catalogue
// profile or its steel is not defined.
TResistenzeProfiloDorarCA ResistenzeProfiloAsta(const nubrel::TInputMovra& modello, int glob);

} // namespace dorarca
