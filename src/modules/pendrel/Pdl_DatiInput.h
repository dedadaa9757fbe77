#pragma once
// The check input of a floor: a copy of the model (nodes, floor record,
// materials, general data) and, for every member and each of its nine check
// points (its start, 1/8, ..., its end), the section forces of every
// combination of each phase and check type and the largest deflections,
// gathered from the envelope objects of the two phases.
#include <array>
#include <cstdint>
#include <vector>

#include "modules/pendrel/pdl_class.h"

namespace corlin {
class TPreparaDatiInviluppo;
}

namespace pendrel {

constexpr int NumPuntiVerifica = 9;
// Per combination: N, Tz, My, Mz (the serviceability ones leave Mz at 0);
// for floor type 11 the phase-0 ultimate ones hold the composite section's
// shares instead: the topping's axial force, its shear, its moment and the
// connector force.
using Tpdl_CarSollSez = std::array<float, 4>;
using Tpdl_ArrayCarSollSez = std::vector<Tpdl_CarSollSez>;
using TPuntiSoll = std::array<Tpdl_ArrayCarSollSez, NumPuntiVerifica>;
using TPuntiDef = std::array<float, NumPuntiVerifica>;

struct TDatiAstaVerifica {
    float L = 0; // mm
    TPuntiSoll SollSluFaseGetto, SollSlu, SollRara, SollFrequente, SollQuasiPermanente;
    TPuntiDef DefFase0{}, DefRara{}, DefFrequente{}, DefQuasiPerm{};
    Tpdl_VincE VincIni = Tpdl_VincE::VE_Libero, VincFin = Tpdl_VincE::VE_Libero;
    int32_t LargIni = 0, LargFin = 0;
};

struct Tpdl_DatiInput_ProgTCont {
    uint8_t NumAste = 0;
    std::vector<TDatiAstaVerifica> Aste;
    std::vector<TPDL_Nodo> Nodi;
    // The model's kind byte: 0 a floor calculated in two phases (casting,
    // then service), any other value one phase.
    uint8_t TySolaio = 0;
    TGRUFO_Solaio Solaio;
    TMat_Concrete Cls;
    TECSteel Acciaio;
    TMat_BarraM Barre;
    WdT_MatWood Legno, Tavolato;
    TPDL_DatiGen DatiGen;
};

// `inv1` the envelopes of phase 1 (model phase 0), `inv2` those of phase 2;
// with `inclInv` false only the copies and the member geometry are filled.
Tpdl_DatiInput_ProgTCont BuildDatiInputVerifiche(const Tpdl_class& m, corlin::TPreparaDatiInviluppo* inv1,
                                                 corlin::TPreparaDatiInviluppo* inv2, bool inclInv);

} // namespace pendrel
