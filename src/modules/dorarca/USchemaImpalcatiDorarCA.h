#pragma once
// The storey-scheme table of the DORAR.CA filing ("F2_SCH_IMP2"): level by
// level the plan size, the height, the weight, the stiffnesses, the
// centres of mass and stiffness and the accidental eccentricities, as the
// linear calculation left them (the centres viewer's figures), and the
// storey shears of the seismic conditions by a horizontal cut just above
// the storey's base.
//
// What the calculation does not give us yet is written as zero and named
// in the log: the plan outlines (perimeter, floor and slab areas), the
// infill lengths, the pile-cap rows
// and the regularity indicators (the header then carries "$3" after them,
// the filing's mark for indicators not computed).
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace corlin {
class TDatiCalcoloSEF;
struct TSefInput;
} // namespace corlin
namespace checks {
struct TBaricentri;
}

namespace dorarca {

// One written level, in the model's units (cm, daN, daN/cm, daN·cm).
struct TLivelloSchema {
    int Id = 0;                 // real storey, 0 the base
    bool Fondazione = false;    // the base: no weight, stiffness nor centre of stiffness
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0; // plan extent of its nodes
    double ZMax = 0;            // highest node
    double W = 0;               // seismic weight
    double KX = 0, KY = 0, KT = 0;
    double XG = 0, YG = 0, XR = 0, YR = 0;
    bool Centri = false;        // the solver gave the level's centres
    bool PianoRigido = false;   // a node of the level is bound to a rigid floor
    double QX = 0, QY = 0;      // storey shears of the seismic conditions X and Y
};

// The storey shears (daN) of the first seismic conditions along X and Y
// (kinds 4 and 5): the force along each axis on a horizontal cut of the
// whole model at elevation `z` (cm), in magnitude; a missing condition
// gives 0.
std::pair<double, double> TagliPiano(corlin::TDatiCalcoloSEF& calcolo, const corlin::TSefInput& sef, double z);

// The levels of the solver input that hold nodes, with the centres
// viewer's floor data (`bar`, one entry per real storey).
std::vector<TLivelloSchema> LivelliSchemaImpalcati(const corlin::TSefInput& sef, const checks::TBaricentri& bar);

// The table's lines: the header and one row per level, `eccentricita` the
// accidental eccentricity in per cent of the plan extent.
std::vector<std::string> TabellaSchemaImpalcati(const std::vector<TLivelloSchema>& livelli, double eccentricita);

// The table into `cartella` from the stored linear calculation (none: the
// table is not written and the log says why); the columns left at zero
// are added to `omessi`.
void ScriviTabellaSchemaImpalcati(corlin::TDatiCalcoloSEF* calcolo, double eccentricita,
                                  const std::filesystem::path& cartella, std::vector<std::string>& log,
                                  std::vector<std::string>& omessi);

} // namespace dorarca
