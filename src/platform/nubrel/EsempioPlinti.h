#pragma once
// The example of direct footings on a layered soil: the framed example
// building (three storeys, two by two bays, foundation tie beams at storey
// 0) standing on a direct plinth under every column, on a soil column of
// three layers with the water table inside it.
namespace nubrel {

class TInputMovra;

// Replaces the model with the example building on footings: corner plinths
// 240 x 240 x 60 cm, edge plinths 270 x 270 x 70, the inner one 300 x 300 x
// 80, their top at the ground, on 120 cm of silty clay (cu 0.5 daN/cm², so
// that the short-term checks run) over 480 cm of medium sand and 2400 cm of
// gravelly sand, the water table 300 cm down.
void CreaEdificioPlinti(TInputMovra& m);

} // namespace nubrel
