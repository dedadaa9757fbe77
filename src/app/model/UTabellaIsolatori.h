#pragma once
// The spreadsheets of the forces in the seismic isolators and sliders: for
// one limit state, one sheet per isolator or slider member of the solver
// input, with its six forces at the points along it for every combination
// of that limit state. The window "Stampa Combinazioni Isolatori" writes
// them into the working folder and opens them.
#include <filesystem>
#include <string>
#include <vector>

#include "app/results/UFoglioXlsx.h"

namespace corlin {
struct TSefInput;
class TPreparaDatiInviluppo;
}
namespace nubrel {
class TInputMovra;
}

namespace app {

// One button of the window: its name, caption, file suffix (after the
// working base name) and limit-state index of the envelopes; whether it is
// shown and enabled under the model's design code.
struct TPulsanteIsolatori {
    std::string Nome, Caption, Suffisso;
    int TipoVer = 0;
    bool Visibile = true, Abilitato = true;
};
// The seven "Crea Combinazioni" buttons in the window's order.
std::vector<TPulsanteIsolatori> PulsantiIsolatori(const nubrel::TInputMovra& m);

// The sheets' names in member order: "Isolatore Asta n - Filo f" or
// "Scivolatore Asta n - Filo f" (n the member's position in the solver
// input, f the line of its model member).
std::vector<std::string> NomiFogliIsolatori(const corlin::TSefInput& sef, const nubrel::TInputMovra& m);

// The workbook of limit state `tipoVer`: a sheet per isolator or slider
// (the single empty sheet "Foglio 1" without them). Per sheet: A1
// "Sollecitazioni", B1 "ASCISSA [cm]", C1 onwards "Combinazioni" merged over
// the combinations, row 2 their labels (1 ... C, then "U 1" ... for the
// user's), and six blocks of five rows from row 3: N [daN], Mt [daNm],
// M 1-3 [daNm], T 1-3 [daN], M 1-2 [daNm], T 1-2 [daN] at the member's
// points (abscissa j·L/segments in column B), one column per combination.
// The value of a combination is the least of its envelope (its seismic
// terms with their unfavourable sign), of the structural-steel group the
// isolators are checked in; moments from daN·cm to daN·m.
TCartellaXlsx CartellaIsolatori(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                corlin::TPreparaDatiInviluppo& inviluppi, int tipoVer);

} // namespace app
