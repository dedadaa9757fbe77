#pragma once
// The rows of a property inspector as the result windows fill it: a caption,
// a value text and a failing mark per row, safety-factor rows that compare
// the factor as shown with its limit, and groups that carry up the smallest
// factor and the failing marks of the rows below them.
#include <memory>
#include <string>
#include <vector>

namespace checkdata {
namespace Nxinspector_utility {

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

} // namespace Nxinspector_utility

using Nxinspector_utility::AggiungiVoce;
using Nxinspector_utility::AggiungiVoceCoefSic;
using Nxinspector_utility::CercaCoefMinNeiFigli;
using Nxinspector_utility::CercaImageIndexNeiFigli;
using Nxinspector_utility::EsitoCoefSic;
using Nxinspector_utility::TNextInspector;
using Nxinspector_utility::TNxPropertyItem;

} // namespace checkdata
