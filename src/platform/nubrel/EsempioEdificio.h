#pragma once
// A small real building made with the model's own operations: three storeys,
// two by two bays, reinforced-concrete frames with slabs and loads.
namespace nubrel {

class TInputMovra;

// Replaces the model with the example building (one undo group per step;
// the journal is emptied at the end).
void CreaEdificioEsempio(TInputMovra& m);

} // namespace nubrel
