#pragma once
// Soil pressures under foundation members and plates on elastic soil, from
// the displacements of a stored calculation (Winkler: pressure = modulus x
// settlement). Pressures in daN/cm^2, compression positive; a point that
// lifts off gives a negative value (tension the soil cannot carry: the
// checks read it as detachment).
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"

namespace corlin {

struct TTensioneTerreno {
    TSefPunto3D Punto; // cm
    double Pressione = 0;
};
// Per member or plate element: its points in order.
using TVetTensioniTerreno = std::vector<TTensioneTerreno>;

// Under one member on soil: at its n + 1 diagram stations (n its
// subdivisions). The member's soil record gives force per unit length per
// unit displacement; the width of the footing is the distance between the
// section's two lateral extents (a section without them gives the force per
// unit length, daN/cm). Empty for a member not on soil.
TVetTensioniTerreno CalcoloTensioniTerrenoAsta(TDatiCalcoloSEF& calcolo, int asta, int condizione, TTipoVerifica tipo);
// Every member (entry 0 empty).
std::vector<TVetTensioniTerreno> CalcoloTensioniTerrenoAste(TDatiCalcoloSEF& calcolo, int condizione, TTipoVerifica tipo);
// Under the elements of one plate group on soil: per element (entry 0
// empty) its vertices in element order; the pressure is the modulus normal
// to the plate times the displacement into the soil (against the plate's
// upward normal for a raft).
std::vector<TVetTensioniTerreno> CalcoloTensioniTerrenoPiastra(TDatiCalcoloSEF& calcolo, int gruppo, int condizione,
                                                               TTipoVerifica tipo);
// Every plate group (entry 0 empty; a group not on soil has no entries).
std::vector<std::vector<TVetTensioniTerreno>> CalcoloTensioniTerrenoPiastre(TDatiCalcoloSEF& calcolo, int condizione,
                                                                            TTipoVerifica tipo);

} // namespace corlin
