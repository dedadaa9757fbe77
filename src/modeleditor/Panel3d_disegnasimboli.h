#pragma once
// The structural symbols the editor's 3D panel draws, as scene items of no
// pick code: restraint glyphs, springs, nodal masses, concentrated forces
// and distributed loads as arrows, released member ends as hinges and the
// local axes of an element. Every size is scaled by the symbol scale.
#include <array>
#include <cstdint>

#include "modeleditor/UDisegnoMod3D.h"

namespace modeleditor {

// An arrow of `lunghezza` cm ending at `punta` along the unit vector `d`.
void DisegnaFreccia(corlin::TScenaPanel3D& sc, const corlin::TPunto3& punta, const corlin::TPunto3& d, double lunghezza,
                    uint32_t colore);
// A pyramid under the node for fixed translations, with a plate under it
// when rotations are fixed too (restraint word: 1, 2, 4 translations; 8,
// 16, 32 rotations).
void DisegnaVincoloEsternoNodo(corlin::TScenaPanel3D& sc, const corlin::TPunto3& p, uint16_t vincoli, double scala);
// A zigzag spring along axis k (0 x, 1 y, 2 z) ending at the node.
void DisegnaMolle(corlin::TScenaPanel3D& sc, const corlin::TPunto3& p, int k, double scala);
// A nodal mass: a brown dot beside the node.
void DisegnaMasseNodali(corlin::TScenaPanel3D& sc, const corlin::TPunto3& p, double scala, int piano, int telaio);
// The three global components of a force (daN) as arrows onto the node.
void DisegnaCaricoConcentrato(corlin::TScenaPanel3D& sc, const corlin::TPunto3& p, const std::array<float, 3>& f, double scala);
// A concentrated moment: per non-zero component a double-headed arrow
// along its global axis (the right-hand rule's vector), away from the node.
void DisegnaCoppiaConcentrata(corlin::TScenaPanel3D& sc, const corlin::TPunto3& p, const std::array<float, 3>& m, double scala);
// A hinge a tenth of the way in from a released end of the member a-b.
void DisegnaVincoliInterni(corlin::TScenaPanel3D& sc, const corlin::TPunto3& a, const corlin::TPunto3& b, bool inizio, double scala,
                           int piano, int telaio);
// A distributed load (daN/m) along the unit direction `d` (global Z unless
// told), from q1 at a to q2 at b, as arrows at the ends and the middle
// pointing the way the load acts, 1 daN/m drawn 0.05 cm long.
void DisegnaCaricoRipartitoAsta(corlin::TScenaPanel3D& sc, const corlin::TPunto3& a, const corlin::TPunto3& b, double q1,
                                double q2, double scala, const corlin::TPunto3& d = {0, 0, 1});
// The local axes x (red), y (green), z (blue) of an element at `o`, each
// `dimensione` cm long, from the rows of the rotation matrix.
void DisegnaAssiRifLoc(corlin::TScenaPanel3D& sc, const corlin::TPunto3& o, const std::array<corlin::TPunto3, 3>& assi,
                       double dimensione);

} // namespace modeleditor
