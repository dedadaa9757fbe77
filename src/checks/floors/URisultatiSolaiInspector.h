#pragma once
// The stored floor-module results of one strip span or balcony as the tree
// that the result windows show in their property inspector: rows with a
// caption, a value text and a failing mark, groups that carry up the
// smallest safety factor and the failing marks of their rows.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "checks/floors/Nxinspector_utility.h"
#include "platform/quarnet/Pdl_tipi.h"

namespace checkdata {

// The floor model as the tree needs it, and the timber-concrete entries of
// a composite timber floor (kind 13) at time zero and at infinite time: five
// safety factors (compressed edge, tensioned edge, bending, shear,
// connector) as singles from byte 0, the outcome byte at 20 and, at
// infinite time, the deflection factors (rare, frequent, quasi-permanent)
// from byte 24.
struct TDatiInspectorSolaio {
    uint8_t TipoSolaio = 0;
    int CodiceTipoSolaio = 0; // of the floor model (11 strengthened)
    int Campata = 0;          // 0-based span (0 for a balcony)
    const std::vector<quarnet::Tbrask_RisVerAstaWood>* RisLegno = nullptr;
    const std::vector<quarnet::Tbrask_RisVerAstaSteel>* RisAcciaio = nullptr;
    std::array<uint8_t, 11> Codici{};
    std::string Messaggio;
    const quarnet::Tpdl_Dati_Output_ProgTCont* Output = nullptr;
};
void MostraRisultatiSolaioInInspector(TNextInspector& ins, const TDatiInspectorSolaio& d);

// The dry-floor check results of one member under `padre`: a row "Asta n"
// marked passed or failed, with the checks that ran below it. Steel: the
// section class and the ratios of the resistance, stability and deflection
// checks, and the number of failed checks; timber: whether the check
// completed, and its outcome word.
TNxPropertyItem* VisualizzaRisultatiVerifiche(TNextInspector& ins, TNxPropertyItem* padre,
                                              const quarnet::Tbrask_RisVerAstaSteel& r);
TNxPropertyItem* VisualizzaRisultatiVerifiche(TNextInspector& ins, TNxPropertyItem* padre,
                                              const quarnet::Tbrask_RisVerAstaWood& r);

} // namespace checkdata
