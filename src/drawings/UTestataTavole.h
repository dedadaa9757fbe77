#pragma once
// The title block ("testata") at the head of the drawing sheets: the
// project's municipality and province, the firm, the materials of the
// elements drawn, the description, the title of the phase or storey,
// "ESECUTIVI DI CANTIERE" and the three signatures. Two layouts: the fixed
// one drawn line by line (first back-end) and the template with variable
// places of the second back-end's title-block manager, whose default layout
// is DisegnaModelloTestata. Both are drawn in sheet millimetres divided by
// 10 (drawing units), so that the sheet copy maps them like every drawing.
#include <string>
#include <vector>

#include "drawings/UGraficizzazioneEntita.h"
#include "drawings/UMaterialiUsati.h"
#include "platform/kestra/GestioneTestate_vd.h"

namespace nubrel {
class TInputMovra;
}
namespace kestra {
class TDXFReaderD_vd;
}

namespace drawings {

// The project data of a title block, trimmed.
struct TDatiTestata {
    std::string Comune, Provincia, Ditta;
    std::vector<std::string> Oggetto; // eight lines
    std::string Progettista, Calcolatore, DirettoreLavori;
    std::string QualificaProgettista, QualificaCalcolatore, QualificaDirettoreLavori;
    std::string Data; // dd/mm/yyyy
    // The scale of the drawings ("1:50"; empty: not known). The scales,
    // the sheet's number, the set's count and the revision are written as
    // the sheet output's marks (vantor::kSegnoScala, kSegnoFoglio ...),
    // which it replaces with the figures of its title box.
    std::string Scala;
};
TDatiTestata DatiTestata(const nubrel::TInputMovra& m);

// Width of every title block (mm) and its height on a sheet `altezzaFoglio`
// mm high: the smaller of that height less 15 and 260.
inline constexpr double kLarghezzaTestata = 190;
double AltezzaTestata(double altezzaFoglio);

// The title of a phase or, with the sheets paged by storey, of the storey.
std::string GetTestoTestataCorrente(TFaseDisegno fase, const std::string& nomePiano, bool impaginaPerPiano);

// The fixed title block, line by line, into the drawing (which it clears).
void DisegnaTestata_DxfReader(TGraficizzazioneEntita& d, const TDatiTestata& dati,
                              const std::vector<TRigaMateriali>& materiali, const std::string& titolo,
                              double altezzaFoglio);

// The variables the template's places receive, in the manager's order:
// comune, provincia, titolo, oggetto, ditta, data, materiali, piano-fase,
// progettista, Calcolatore, Direttore, scala, foglio, revisione. An empty
// value shows "--------".
kestra::TVariabiliTestata PreparaVariabiliTestata(const TDatiTestata& dati,
                                                  const std::vector<TRigaMateriali>& materiali,
                                                  const std::string& titolo);
// The materials text of the template: each header on its line, each
// material on its own line indented by four blanks.
std::string TestoMaterialiTestata(const std::vector<TRigaMateriali>& materiali);

// The default template, in sheet millimetres: 190 wide whatever the
// `larghezza`, as high as AltezzaTestata(`altezza`); variable k of the list
// goes to its place (a missing one leaves its place empty).
void DisegnaModelloTestata(kestra::TDXFReaderD_vd& Reader, double Larghezza, double Altezza,
                           const kestra::TVariabiliTestata& Variabili,
                           const checkdata::TPreferenzeGraficizzazione* pref = nullptr);

} // namespace drawings
