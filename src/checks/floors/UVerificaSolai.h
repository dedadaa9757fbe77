#pragma once
// The floor-strip and balcony checkers of the check run: each takes one
// record of its family (".SolaiTC", ".Balconi"), solves it as a continuous
// beam with the slab calculator, checks it, sets its outcome and per-span
// outcomes, and leaves the appending of its result block (".StcRis",
// ".BalRis") to the run, which does it in record order.
#include <cstdint>
#include <vector>

#include "checks/floors/UCalcSolaioTraveCont.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checks/floors/UVerificaSolaioTraveCont.h"

#include "platform/nubrel/Inputmovra_deftipi.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

class TRisorseVerifica;
class TRegistroVerificatori;

// Width of a strip's support as its check takes it (cm), from support
// entry `carico` (the load line the strip rests on, its NumElemento): the
// base of the beam on that load line, the thickness of a wall on it; 0 (the
// axis) when neither is found. The support entry's own Larghezza holds the
// length of that line, not its width. (x, y) is the support's point on the
// strip (cm): on a beam the editor split, the piece there gives the width.
float LarghezzaAppoggioSolai(const nubrel::TInputMovra& m, int piano, int carico, double x, double y);

// The data the slab calculator and its checks get for a strip of the model
// (`balcone`: a balcony's single cantilever). Raises vantor::EMovra with an
// Italian message for a floor type or material the model does not define.
struct TDatiStrisciaModello {
    checkdata::TDatiCalcoloSolaio Calcolo;
    checkdata::TDatiVerificaSolaio Verifica;
    checkdata::TSleAbilitateSolaio Sle;
};
TDatiStrisciaModello DatiStrisciaDaModello(const nubrel::TInputMovra& m, const nubrel::TSolaiATrCont& striscia,
                                           int numTipoSolaio, int piano, bool balcone);

// The strengthening of an existing floor of floor type `ts`: the
// strengthening type of the model that the floor type names (its byte 438,
// from 1) when that is a floor strengthening (kinds 20 FRP, 21 steel plate,
// 22 connected topping), else the floor type's own strengthening data. When
// both are given the named type wins: it is the one the report and the
// drawings of the strengthened floors show, and the check must be of the
// strengthening they describe. `daEditor` (when given) tells which was taken.
nubrel::TRinforzoSolaioDati RinforzoSolaioModello(const nubrel::TInputMovra& m, const nubrel::TTipoSolaio& ts,
                                                  bool* daEditor = nullptr);

// The checkers (true when satisfied). A floor kind the slab calculator does
// not solve (dry floors of steel or timber) raises ENonVerificabile: the
// element stays unchecked.
bool VerificaStrisciaSolaioRecord(std::vector<uint8_t>& rec, TRisorseVerifica& r);
// A floor kind the floor module calculates and checks: its strips and
// balconies store the module's floor, not the slab calculator's entries.
bool TipoSolaioDelModulo(int tipo);
bool VerificaBalconeRecord(std::vector<uint8_t>& rec, TRisorseVerifica& r);

void RegistraVerificatoriSolai(TRegistroVerificatori& reg);

} // namespace checks
