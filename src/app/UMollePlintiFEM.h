#pragma once
// The graphic input's answer to "compute the springs of this plinth type by
// finite elements": the options the user chose (strata column, method, pile
// mesh step, fixed base, horizontal modulus varying with depth) and the six
// stiffnesses of the plinth-only model solved for its six unit actions in
// the archive's working folder.
#include <array>
#include <string>

#include "femprep/UPreparaDatiCalcolo_MollePlinti.h"

namespace nubrel {
class TInputMovra;
}

namespace movra {

struct TSceltaMollePlinto {
    int NumCol = 0; // strata column, 1 to the model's count; 0 the model's own choice
    femprep::TOpzioniMollePlinto Opzioni;
};

// The strata column the plinth model uses: `NumCol` when given, else the
// column recorded in the model for the plinths' model; an Italian error
// when the model has no such column.
int ColonnaMollePlinto(const nubrel::TInputMovra& m, int NumCol);

// Kx, Ky, Kz (daN/cm), Kfx, Kfy, Kfz (daN·cm/rad) of `tipoPlinto` on the
// model's concrete and the chosen strata column. The six "MollePlinti.sef"
// working files live in `pathArchTmp` only during the call, also when it
// fails; a plinth type of kind 0 leaves K untouched. The chosen column
// becomes the model's column for the plinths' model.
void InputMovra1TipologiePlintoModelloFEM(nubrel::TInputMovra& m, const std::string& pathArchTmp,
                                          const TSceltaMollePlinto& scelta, const femprep::TDatiPlintoFEM& tipoPlinto,
                                          std::array<double, 6>& K, const femprep::TVisualizzaMollePlinto& VisPlot = {});

} // namespace movra
