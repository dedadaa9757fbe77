#pragma once
// A second example building with plates: a reinforced-concrete stair core,
// a perimeter wall with openings and a foundation raft on elastic soil,
// made with the model's own operations.
namespace nubrel {

class TInputMovra;

// Replaces the model with the example (one undo group per step; the
// journal is emptied at the end).
void CreaEdificioPareti(TInputMovra& m);

} // namespace nubrel
