#pragma once
// A second example building with plates: a reinforced-concrete stair core,
// a perimeter wall with openings and a foundation raft on elastic soil,
// made with the model's own operations.
namespace nubrel {

class TInputMovra;
class TGrigliaPericolosita;

// Replaces the model with the example (one undo group per step; the
// journal is emptied at the end). The site, Perugia, takes its hazard from
// the grid through the model's own site routine (without a grid: the
// program's reference data, vantor::EDatiMancanti when they are missing).
void CreaEdificioPareti(TInputMovra& m);
void CreaEdificioPareti(TInputMovra& m, const TGrigliaPericolosita& griglia);

} // namespace nubrel
