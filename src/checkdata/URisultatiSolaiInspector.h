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

#include "platform/quarnet/Pdl_tipi.h"

namespace checkdata {

// One row of the inspector.
struct TNxPropertyItem {
    std::string Caption, Valore;
    int Esito = -1;         // image index: 0 passed, 1 failed, -1 none
    bool Espanso = false;
    bool ConCoef = false;   // a safety-factor row
    double Coef = 0;
    std::string Relazione, Formato;
    std::vector<std::unique_ptr<TNxPropertyItem>> Figli;
    TNxPropertyItem* Figlio(const std::string& caption) const;
};

// The inspector's rows (the roots).
struct TNextInspector {
    TNxPropertyItem Radice;
    void Clear() { Radice = TNxPropertyItem{}; }
};

// Helpers of the inspector. `padre` null: a root row.
TNxPropertyItem* AggiungiVoce(TNextInspector& ins, TNxPropertyItem* padre, const std::string& caption,
                              const std::string& valore = {}, int esito = -1);
// A safety-factor row: its value is the factor in `formato`, marked passed
// when the factor, as shown, stands in `relazione` (">" or ">=") to 1.
TNxPropertyItem* AggiungiVoceCoefSic(TNextInspector& ins, TNxPropertyItem* padre, const std::string& caption,
                                     double coef, const std::string& relazione, const std::string& formato);
// The factor rounded as `formato` shows it, compared with the limit.
bool EsitoCoefSic(const std::string& formato, const std::string& relazione, double limite, double coef);
// The group shows the smallest safety factor of its rows (nothing when it
// has none).
void CercaCoefMinNeiFigli(TNxPropertyItem& gruppo);
// The group is failed when a row below it is, passed when one is passed.
void CercaImageIndexNeiFigli(TNxPropertyItem& gruppo);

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

} // namespace checkdata
