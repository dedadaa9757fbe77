#pragma once
// What the result window shows of a cross-laminated timber wall or plate:
// the panel block of its record (the twelve governing cases of the panel
// checks: normal stresses, shear, rolling shear, stability, deflection),
// each with its utilisation, node, combination and the stress terms that
// make it up. Built without Qt so that tests read it against the record.
//
// Units shown: stresses N/mm² as the panel check keeps them.
#include "checks/results/URisultatiElementi.h"

namespace checkdata {
struct TXlam;
struct TXelpa_Verifiche_Input;
}

namespace checks {

// The rows of a panel block. `titolo` is the window's caption, `dati` the
// element's identification rows (caption, value) shown first; `esito` the
// record's outcome (EV_None: not checked). A damaged block (a flag that is
// no Boolean, a utilisation that is no number, more stress terms than the
// record holds) raises vantor::EMovra with the Italian reason; nothing is
// ever shown as passed that the record does not say was checked.
TRisultatiElemento RisultatiXlam(const checkdata::TXlam& x, bool parete, uint8_t esito, const std::string& titolo,
                                 const std::vector<std::pair<std::string, std::string>>& dati);
// A timber wall (record material 3) and a timber plate of ".Platee".
TRisultatiElemento RisultatiPareteXlam(const checkdata::TParete& p);
TRisultatiElemento RisultatiPlateaXlam(const TPlateaRisultati& p);

// The cross-laminated panel module's input for a stored timber wall or
// plate of the working base name `base`, from the calculation's plate
// results ("Modulo Xlam" of the result window): the module works on its own
// copy and nothing of it returns to the record. Italian error as the
// re-checks give.
checkdata::TXelpa_Verifiche_Input InputModuloXlamParete(const nubrel::TInputMovra& m, const checkdata::TParete& p,
                                                         const std::string& base);
checkdata::TXelpa_Verifiche_Input InputModuloXlamPlatea(const nubrel::TInputMovra& m, const TPlateaRisultati& p,
                                                         const std::string& base);

} // namespace checks
