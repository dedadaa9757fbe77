#pragma once
// The height alignment of the 3D frame-model editor without its widgets
// ("Modifica quote lineare"): the fixed-line nodes picked in a row of one
// storey, their present values (column heights, fixed-line levels or the
// columns' top levels), the values of a straight line between a first and
// a last one, and their writing as one undo step.
#include <string>
#include <vector>

#include "modeleditor/ModTel3D_DefTipi.h"

namespace nubrel {
class TInputMovra;
}

namespace modeleditor {

// What the values are: the item index of the frame's "Elementi" choice.
enum class TModoAllineaQuote : uint8_t { Pilastri = 0, FiliFissi = 1, Quota = 2 };

struct TDatiAllineaQuote {
    std::vector<int> numeriFili; // the picked nodes in picking order (their fixed lines)
    int pianoCor = 0;
    TModoAllineaQuote Modo = TModoAllineaQuote::Pilastri;
};

// Takes the picked nodes (slot 0 holds nothing): at least two ("E' necessario
// selezionare almeno due nodi"), of one storey ("E' necessario selezionare
// nodi appartenenti allo stessi piano"), each on a fixed line ("E' necessario
// selezionare nodi generati da fili fissi"). On storey 0 only the fixed-line
// levels can be aligned: the mode becomes FiliFissi there.
TDatiAllineaQuote AssegnaDatiAllineaQuote(const nubrel::TInputMovra& m, const std::vector<TInfoElemMod3d>& sel,
                                          TModoAllineaQuote modo);
// The mode the data are shown in (FiliFissi on storey 0, else the chosen one).
TModoAllineaQuote ModoEffettivo(const TDatiAllineaQuote& d);
// The present value of each element, in cm: the height of the column on
// the line at the storey, the fixed line's level, or the column's top level
// (its base level plus its height).
std::vector<float> ValoriAllineaQuote(const nubrel::TInputMovra& m, const TDatiAllineaQuote& d);
// "Pilastro " or "Filo ", and the two grid headings, by mode.
std::string PrefissoAllineaQuote(TModoAllineaQuote modo);
std::vector<std::string> IntestazioniAllineaQuote(TModoAllineaQuote modo);
// "&Elabora": the values of a straight line from the first to the last
// element, each by its plan position projected on the line joining the two
// ends. Refused when the two ends share their plan position.
std::vector<float> CalcolaQuote(const nubrel::TInputMovra& m, const TDatiAllineaQuote& d, float primo, float ultimo);
// "&Applica": writes one value per element (column heights, fixed-line
// levels, or top levels through the column heights), one undo group with
// the notice of the nodes. The node at the column's top (on storey 0 the
// line's foot, at the storey's level plus the line's level) goes to the new
// level, so that the solver's model, made of the nodes, has the columns'
// geometry; a column standing on the node keeps its top and takes the rest
// of the height. Refused, nothing written, for a missing column, a negative
// height (of either column), a count that is not the elements', or a raft,
// plate or vault panel of the storey that a moved corner would take off
// the plane of its vertices (the calculation meshes those panels on that
// plane, within 1 cm, and refuses the others).
void AssegnaQuote(nubrel::TInputMovra& m, const TDatiAllineaQuote& d, const std::vector<float>& valori);

} // namespace modeleditor
