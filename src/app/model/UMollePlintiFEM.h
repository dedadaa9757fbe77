#pragma once
// The graphic input's answer to "compute the springs of this plinth type by
// finite elements": the options the user chose (strata column, method, pile
// mesh step, fixed base, horizontal modulus varying with depth) and the six
// stiffnesses of the plinth-only model solved for its six unit actions in
// the archive's working folder.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "femprep/UFormStratiPerPlinti_Dati.h"
#include "femprep/UPreparaDatiCalcolo_MollePlinti.h"
#include "platform/vantor/Controlli.h"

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

// The plinth type of the model as the spring model reads it. A plinth on
// ground is a block footing B x L x H; a cap on 1 to 7 piles is the cap of
// that many piles (four on a square, seven as six around a centre one),
// with the piles at half a diameter from the cap's edge on the circle that
// the smaller plan side leaves. Kind 0 (nothing to compute) for a type
// without plan sides, height or piles; an Italian error for a cap too small
// for its piles.
femprep::TDatiPlintoFEM DatiPlintoFEMDaTipologia(const vantor2::TTipologiaPlinti& t);

// The options the user chose, nullopt when the dialog was cancelled.
using TChiediScelteMollePlinti = std::function<std::optional<femprep::TScelteStratiPlinti>(
    const vantor2::TDatiStrati&, const femprep::TScelteStratiPlinti& iniziali)>;

// The graphic input's answer to the model's request for the springs of a
// plinth: the options are asked once per plinth type, soil and concrete,
// and the six runs made once for them; the preparation asks for every
// plinth of the building, which should not open the dialog each time.
class TRispostaMollePlinti {
public:
    // Fills k (Kx, Ky, Kz daN/cm, Kfx, Kfy, Kfz daN·cm/rad) for `tipo` on
    // concrete `cls`. A cancelled dialog leaves k as it is (and is not
    // asked again for the same type); errors propagate.
    void Calcola(nubrel::TInputMovra& m, const std::string& cartella, const vantor2::TTipologiaPlinti& tipo,
                 const vantor2::TMaterCls& cls, const TChiediScelteMollePlinti& chiedi,
                 vantor::TArrayChk<float, 1, 6>& k);
    // Forgets every answer (another model was opened).
    void Svuota() { noti_.clear(); }

private:
    struct Noto {
        vantor2::TTipologiaPlinti Tipo;
        vantor2::TMaterCls Cls;
        int NumColonne = 0;
        vantor::TArrayChk<vantor2::TColStrato, 1, vantor2::TDatiStrati::MaxColonne> Colonne{};
        std::optional<std::array<double, 6>> K; // none: cancelled
    };
    std::vector<Noto> noti_;
    femprep::TScelteStratiPlinti ultime_;
};

} // namespace movra
