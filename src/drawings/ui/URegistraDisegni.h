#pragma once
// Every drawing phase of the program with the bars the schedules take from
// the sheets (edited beam-line bars, floors, walls, coupling beams): what
// the program and the drawing tools register at start-up, before any check
// run lays a schedule. A test registers the phases it draws.
namespace drawings {

void RegistraDisegni();

} // namespace drawings
