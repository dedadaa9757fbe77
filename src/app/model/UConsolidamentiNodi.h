#pragma once
// Entering the steel strengthening of beam-column joints of an existing
// building (straps round the joint and steel plates bonded on its panel),
// without the window. The joint checks share the panel's shear with the
// plates; the report lists straps and plates. Each change is one operation
// of the model that makes the checks stale (the calculation does not read
// it).
#include <optional>
#include <string>
#include <vector>

#include "checkdata/strengthening/UConsolidamentiCAM.h"

namespace nubrel {
class TInputMovra;
}

namespace movra {

struct TNodoRinforzabile {
    int Piano = 0, Nodo = 0;
    std::string Descrizione;   // "Piano 1 - Nodo 3 (x 500, y 0)"
    bool Rinforzato = false;   // it has a steel-strap strengthening now
};

// The nodes where a column meets the storey above its foot (a joint), in
// storey and node order.
std::vector<TNodoRinforzabile> NodiRinforzabili(const nubrel::TInputMovra& m);

// The node's steel-strap strengthening, none when it has none; throws
// vantor::EMovra when its record is of another kind (FRP), which this
// editor does not replace.
std::optional<checkdata::TNodoCAM> RinforzoNodo(const nubrel::TInputMovra& m, int piano, int nodo);

// Throws vantor::EMovra naming the value that cannot be stored.
void ControllaRinforzoNodo(const checkdata::TNodoCAM& n);

// Gives the node its strengthening (nullopt removes it): one undoable step.
void ImpostaRinforzoNodo(nubrel::TInputMovra& m, int piano, int nodo, const std::optional<checkdata::TNodoCAM>& n);

} // namespace movra
