#pragma once
// A small real building made with the model's own operations: three storeys,
// two by two bays, reinforced-concrete frames with slabs and loads.
#include <functional>

#include "platform/nubrel/Inputmovra_deftipi.h"

namespace vantor2 {
struct TColStrato;
}

namespace nubrel {

class TInputMovra;
class TGrigliaPericolosita;

// One soil layer of the examples' columns: thickness cm, unit weights
// daN/m³, friction angle °, cohesions and moduli daN/cm², SPT blows.
struct TStratoEsempio {
    const char* nome;
    float sp, g, gs, fi, c, E, nu, G, OCR, Nspt, cu = 0;
};
// Fills layer `i` (1-based) of `c`; the oedometric modulus is 1.35 E.
void ImpostaStratoEsempio(vantor2::TColStrato& c, int i, const TStratoEsempio& d);
struct TTipoSolaio;
struct TSitoSismico;

// Replaces the model with the example building (one undo group per step;
// the journal is emptied at the end). The site's hazard comes from the grid
// through the model's own site routine (without a grid: the program's
// reference data, vantor::EDatiMancanti when they are missing).
void CreaEdificioEsempio(TInputMovra& m);
void CreaEdificioEsempio(TInputMovra& m, const TGrigliaPericolosita& griglia);

// The examples' floor type: joists and blocks 20+4, 300 daN/m², finishes
// 200 daN/m², residential 200 daN/m² (cat. A).
TTipoSolaio SolaioEsempio();

// The snow load on the example's flat roof at L'Aquila (zone II, 714 m):
// qs = μ1 qsk CE Ct [daN/m²].
float CaricoNeveEsempio();

// The examples' site: L'Aquila (42.35 N, 13.40 E), soil C, flat ground,
// class II, VN 50 years, with the hazard of its four limit states from the
// grid through the model's own site routine. The behaviour factors are the
// caller's.
void SitoEsempio(TSitoSismico& s, const TGrigliaPericolosita& griglia);
// The hazard of the site's four limit states from the national grid, for a
// site whose place, soil and class are already set.
void PericolositaSitoEsempio(TSitoSismico& s, const TGrigliaPericolosita& griglia);

// The types the example's steel and timber members take.
struct TTipiAcciaioLegnoEsempio {
    int HE = 0, ColonnaLegno = 0, IPE = 0, TraveLegno = 0;
};
// On the example building (after CreaEdificioEsempio): the top storey's
// columns of lines 1 and 3 of steel (HE 200 B, S275) and timber (GL24h
// 30 x 30), its beam 1-2 of steel (IPE 300) and its beam 1-4 of timber
// (GL24h 20 x 40). The steel types are I outlines (flange width, depth, web
// and flange thickness, cm) named after their catalogue profile: the
// solver's preparation takes the outline, the member check the profile.
TTipiAcciaioLegnoEsempio AcciaioLegnoUltimoPianoEsempio(TInputMovra& m);

// Replaces the model with a 30 x 30 column 300 cm high under 60,000 daN on a
// direct plinth 200 x 180 x 60 cm set 20 cm off the column along x, on 30 m
// of dense sand, φ' 34° (no seismic action).
void CreaPlintoIsolatoEsempio(TInputMovra& m);

// On the example building (after CreaEdificioEsempio): a direct plinth
// 300 x 300 x 80 cm under the column of every line, its top at the ground,
// on the site's soil column (50 cm of sandy silt over gravelly sand, the
// water table 800 cm down), so that the check run takes the plinths'
// bearing capacity, sliding and settlements on real strata.
void PlintiSuStratiEsempio(TInputMovra& m);

// Gives every rectangular concrete member of the model the bars that
// `ferri` lays out for its section (width B, depth H, cm).
void ArmaMembratureRettangolari(TInputMovra& m, const std::function<TFerriAsta(float B, float H)>& ferri);

// Bars of a rectangular section B × H (cm): one diameter (mm) in the
// corners and, when asked, at mid-side of the sides of 50 cm and more
// (`lungoH`: the two sides of depth H; `lungoB`: the two of width B), with
// two-legged stirrups in both directions, material 1.
struct TSchemaFerriRettangolo {
    float copriferro = 4, diametro = 16, diametroStaffe = 8, passoStaffe = 10;
    bool lungoH = false, lungoB = false;
};
TFerriAsta FerriRettangolo(float B, float H, const TSchemaFerriRettangolo& s);

// The examples' bars: Ø16 in the corners (with `intermedie`, also at
// mid-side of sides of 50 cm and more), Ø8 stirrups at 10 cm, cover 4 cm.
TFerriAsta FerriEsempio(float B, float H, bool intermedie);

} // namespace nubrel
