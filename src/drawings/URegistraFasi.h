#pragma once
// The drawings of this library's phases and the bars they hand the
// schedules, registered by the program that wants them. Nothing registers
// itself at start-up: a tool that links the drawings only to read a file
// (the joints module, the bills) computes what it computed before, and its
// bar schedules take no floor, wall or coupling-beam bars it did not ask
// for. Calling it again changes nothing.
namespace drawings {

// Floors, plinths and piles, coupling beams, walls (both kinds, with the
// walls' bars for the schedules), FRP wraps and jackets of beams and
// columns.
void RegistraFasiDisegni();

} // namespace drawings
