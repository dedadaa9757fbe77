#pragma once
// What the seismic assessment of an existing building says of its
// mechanisms, from the run's output per solver element and the wall check
// records: how many solver members and walls have a ductile and how many a
// brittle mechanism (the ticks "DUTTILI" and "FRAGILI" of the assessment
// reports), and the least step multipliers at which a damage-limit (SLD) or
// operational (SLO) chord rotation failed.
#include <string>

#include "platform/corlin/Pga_strutturedati.h"

namespace checks {

struct TMeccanismiPGA {
    bool UscitaPresente = false; // the results kept the per-element output
    int AsteDuttili = 0, AsteFragili = 0;     // solver member elements
    int PareteDuttili = 0, PareteFragili = 0; // wall records (generic-shape walls left out)
    int Duttili() const { return AsteDuttili + PareteDuttili; }
    int Fragili() const { return AsteFragili + PareteFragili; }
    // Least multipliers over the members and plates (100000: never failed)
    // and the solver element that gave each (0: none).
    double LamdaSld = 100000.0, LamdaSlo = 100000.0;
    int AstaSld = 0, AstaSlo = 0;     // solver member element
    int PiastraSld = 0, PiastraSlo = 0; // solver plate, when a plate gave the least
};

// Members 1 to `numAste` of the solver input: a member whose output is
// ductile counts as ductile, any other as brittle (entries beyond the
// output are not counted). Walls: every record of ".Pareti" in the working
// folder (when the base name is set and the file exists) that is not of
// generic shape counts by its class; walls not assessed count in neither.
// A damaged wall file raises its reading error.
TMeccanismiPGA ContaMeccanismiDuttiliFragili(const corlin::TPGA_UscitaElementi& u, int numAste);

// One line for the user: "Meccanismi: duttili 12 (aste 10, pareti 2),
// fragili 3 (aste 3, pareti 0) - SLD: moltiplicatore minimo 0.400 (asta 5)
// - SLO: non raggiunto", or that the results kept no per-element output.
std::string DescrizioneMeccanismiPGA(const TMeccanismiPGA& m);

} // namespace checks
