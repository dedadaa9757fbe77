#pragma once
// The beam tables of the DORAR.CA filing: the spans of the two chosen
// frames that reach the grid line the frames share, each once, with the
// shear resistances at their two ends and the resisting moments of their
// end sections with the top and with the bottom in tension:
// "F4_CLS_TE_VER" the concrete spans as their check stored them,
// "F4_ACC_TE_VER" the steel spans from their catalogue profile.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
struct TSefInput;
} // namespace corlin
namespace checkdata {
struct TCampata;
}
namespace vantor2 {
struct Consolidamento_Record;
}

namespace dorarca {

struct TFiliTelai;

// One row in the table's units: kN, kN·m.
struct TVerificaTraveDorarCA {
    int Id = 0, Imp = 0;                     // span record number from 1, level
    double VRd1 = 0, MRd1S = 0, MRd1I = 0;   // start: shear, top and bottom in tension
    double VRd2 = 0, MRd2S = 0, MRd2I = 0;   // end
};
std::vector<std::string> TabellaVerificheTravi(const std::vector<TVerificaTraveDorarCA>& righe);

// A concrete span's row from its check: the first and last stirrup zones'
// resistances, the four end moments its bars give.
TVerificaTraveDorarCA VerificaTraveCA(const checkdata::TCampata& c);

// Calls `f` for each beam span record of material `materiale` (0
// concrete, 2 steel) of either frame (both ends on the frame's grid lines)
// with an end on the common grid line, with its record number (from 1)
// and its level (the higher of its first solver element's nodes').
void PerOgniCampataSulFilo(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, const TFiliTelai& telai,
                           uint8_t materiale, const std::function<void(const checkdata::TCampata&, int, int)>& f);

// A new concrete span's design row: sizes and lengths cm, areas cm²,
// stirrups cm²/m, diameters mm, spacings cm; E is its end on the common
// grid line.
struct TProgettoTraveDorarCA {
    int Id = 0, Imp = 0;
    bool Piatta = false;            // the floor at least as thick as the beam
    double B = 0, H = 0, Hs = 0, Ln = 0, Lc = 0;
    int MatBar = 0;
    double AscS = 0, AscI = 0, AslS = 0, AslI = 0; // top, bottom at E and mid-span
    double AstC = 0, AstL = 0;      // stirrups at E and in the middle zone
    int FiL1 = 0, FiL2 = 0, FiW = 0;
    double IWC = 0, IWL = 0, Cf = 0;
};
std::vector<std::string> TabellaProgettoTravi(const std::vector<TProgettoTraveDorarCA>& righe);

// The largest thickness (cm) of the floor types of the floor loads on
// either side of the span's members.
double SpessoreSolaioTrave(const nubrel::TInputMovra& modello, const checkdata::TCampata& c);

// "F4_CLS_TE_DSN", the new concrete spans of the same selection.
void ScriviTabellaProgettoTraviCA(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                  const TFiliTelai& telai, const std::filesystem::path& cartella,
                                  std::vector<std::string>& log, std::vector<std::string>& omessi);

// An existing concrete span's row; without a concrete jacket or
// enlargement (`Rinforzo` false) its fields take the filing's values for
// "none".
struct TTraveEsistenteDorarCA {
    int Id = 0, Imp = 0;
    double B1 = 0, H1 = 0, Hs = 0;
    int MatBar1 = 0;
    double Asl1S = 0, Asl1I = 0, Ast1 = 0, I1W = 0, Cf1 = 0;
    bool Rinforzo = false;
    double B2 = 0, H2 = 0;
    int MatBar2 = 0;
    double Asl2S = 0, Asl2I = 0, Ast2 = 0, I2W = 0, Cf2 = 0;
};
std::vector<std::string> TabellaTraviEsistenti(const std::vector<TTraveEsistenteDorarCA>& righe);
// The strengthening type `r` of a span of width B and depth H (cm), cover
// `cop`: the enlarged section and its new bars and stirrups (kinds 16 to 19;
// any other kind keeps the section and adds nothing).
void RinforzoTrave(const vantor2::Consolidamento_Record& r, double B, double H, float cop, TTraveEsistenteDorarCA& v);

// "F4_CLS_TE_DSE", the existing concrete spans of the same selection.
void ScriviTabellaTraviCAEsistenti(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                   const TFiliTelai& telai, const std::filesystem::path& cartella,
                                   std::vector<std::string>& log, std::vector<std::string>& omessi);

// The two tables into `cartella` (none without a common grid line, a
// calculation or the span records; a table without rows is not written).
void ScriviTabellaVerificheTraviCA(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                   const TFiliTelai& telai, const std::filesystem::path& cartella,
                                   std::vector<std::string>& log, std::vector<std::string>& omessi);
void ScriviTabellaVerificheTraviAcciaio(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                        const TFiliTelai& telai, const std::filesystem::path& cartella,
                                        std::vector<std::string>& log, std::vector<std::string>& omessi);

// The timber spans' table ("F4_LEG_TE_VER", the steel table's columns):
// the filing takes no timber resistances, so it keeps its header only and
// is not written; each timber span meeting the common grid line is named
// in `omessi`.
void ScriviTabellaVerificheTraviLegno(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                      const TFiliTelai& telai, const std::filesystem::path& cartella,
                                      std::vector<std::string>& log, std::vector<std::string>& omessi);

} // namespace dorarca
