#pragma once
// The soil pressures of the direct plinths for the soil-pressure chapter,
// read from the plinth check records (".Plinti") of the report's project.
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace report {

struct TTensionePlintoRel {
    int Numero = 0;    // record number in the file, from 1
    int Filo = 0;      // fixed line of the plinth
    // daN/cm²: ultimate (life-safety under the Italian codes) sets A1 and A2,
    // damage-limit sets A1 and A2, service characteristic, frequent,
    // quasi-permanent.
    double SluA1 = 0, SluA2 = 0, SldA1 = 0, SldA2 = 0;
    double Sle[3] = {0, 0, 0};
};

// The direct plinths (kinds 11 and 12) that the check run reached, in file
// order. Without a file: no plinths and no message. A file that is damaged
// or older than the calculation: no plinths and the Italian line the chapter
// writes instead of the table.
std::vector<TTensionePlintoRel> LeggiTensioniPlintiRel(const nubrel::TInputMovra& m, std::string& messaggio);

} // namespace report
