#pragma once
// The bar tracks of a beam line: the lines at the cover from the top and
// bottom faces along which the editor lets the user lay and move
// longitudinal bars, with the outline of the zone inside the covers. One
// bottom and one top track per piece first (CalcolaBinariFerriTravata), then
// merged where consecutive pieces continue each other and cut along the
// pieces that are supports rather than beam (IntersecaBinariAppoggiTravata).
// Coordinates as the elevation's drawing data: cm, abscissa along the line,
// level up.
#include <cstdint>
#include <vector>

#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/vantor/Strutture.h"

namespace drawings {

enum TBinarioType : uint8_t { TBin_superiore = 0, TBin_parete = 1, TBin_inferiore = 2 };

struct TBinario {
    TBinarioType tipo = TBin_superiore;
    uint8_t Mater = 0; // of the piece's span record: 0 concrete, 2 steel, 3 timber
    vantor::TVetPointS coo;
};
using TVettBinari = std::vector<TBinario>;

void AggiungiPuntoBinario(const vantor::TPointS& p, vantor::TVetPointS& v);

// From the beam line laid out in `t` (its span records in t.Campate): c
// the cover per piece (1..NumTratti), q per support (1..NumTratti+1),
// entry 0 unused. binari: 2n two-point tracks, element i-1 the bottom of
// piece i, element n+i-1 its top, left end first. Ing: the outline inside
// the covers, bottom side first, left to right, then the top back;
// UltimoPuntoInf: the index in Ing of the bottom line's right end (kept
// when no point of Ing is that end). A line without pieces gives nothing.
void CalcolaBinariFerriTravata(const TDatiTravata& t, const std::vector<float>& c, const std::vector<float>& q,
                               TVettBinari& binari, vantor::TVetPointS& Ing, int& UltimoPuntoInf);

// The tracks of CalcolaBinariFerriTravata merged, kind and material alike,
// where one continues the next (shared end, or a rising track crossing the
// falling one after it), then cut along every piece whose span has no beam
// section type (TipoTra 0): the parts along those pieces go, the parts on
// either side become tracks of their own at the end of the list.
void IntersecaBinariAppoggiTravata(const TDatiTravata& t, TVettBinari& binari);

// Both steps with every cover the line's `Cop`, as the editor rebuilds them.
void BinariTravata(const TDatiTravata& t, TVettBinari& binari, vantor::TVetPointS& Ing, int& UltimoPuntoInf);

} // namespace drawings
