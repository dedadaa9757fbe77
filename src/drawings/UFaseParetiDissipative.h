#pragma once
// The phase "Pareti dissipative" of the drawing window: the layered sheet
// of the chosen wall record, from its drawing-data record, drawn onto the
// window's drawing.
namespace drawings {

// Registers the phase (also done at start; calling again is harmless).
void RegistraFaseParetiDissipative();

} // namespace drawings
