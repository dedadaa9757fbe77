#pragma once
// The phase "Pareti non dissipative" of the drawing window: the sheet of
// the chosen wall record drawn onto the window's drawing.
namespace drawings {

// Registers the phase (also done at start; calling again is harmless).
void RegistraFaseParetiNonDissipative();

} // namespace drawings
