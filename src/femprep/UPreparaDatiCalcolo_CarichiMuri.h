#pragma once
// Concentrated loads on walls: how the loads that the model places on a
// wall reach the pieces it is meshed in (a load over the gap between two
// pieces is shared between their nearest ends by the lever rule, one beyond
// the first or last piece moves onto it), and how they become forces and
// masses of the mesh nodes.
#include <vector>

#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Strutture.h"

namespace femprep {

using TVetCarichiConciMuro = std::vector<nubrel::TCaricoConcMuro>;

// Appends one load to the list.
void AccodaCaricoConcMuro(const nubrel::TCaricoConcMuro& carico, TVetCarichiConciMuro& lista);

// Lever rule between two supports at x1 and x2: with v the value A on
// entry, A := v (x2 - x) / (x2 - x1) and B := v (x - x1) / (x2 - x1).
// Coincident supports keep the whole value at A.
void RipartisciCaricoConc(float& valoreA, float& valoreB, double x1, double x2, double x);

// The height of a load point moved onto a piece is brought within the
// pieces' extent at its x: the lowest and highest vertex of any piece with
// that x; the nearer of the two when it lies outside (the highest on equal
// distance). Throws vantor::EMovra("Errore interno") when no vertex has
// that x.
void AdattaQuotaCaricoConc(vantor::TPointS& punto, const vantor::TMatPointS& pezzi);

// The wall's concentrated loads as they are applied to its pieces (in the
// wall's plane frame, x along the wall). An uncut wall passes them
// unchanged; a cut wall (pieces ordered along x) shares a load over a gap
// between the two pieces by the lever rule, moves a load before the first
// or beyond the last piece onto it, and keeps a load within a piece as it
// is. A moved load takes a height on the wall.
void DistribuisciCarichiConciMuro(bool tagliato, const TVetCarichiConciMuro& carichi, const vantor::TMatPointS& pezzi,
                                  TVetCarichiConciMuro& risultato);

// The loads of a wall record (its count bounded by the record's room).
TVetCarichiConciMuro CarichiConciMuro(const nubrel::TMur& muro);

} // namespace femprep
