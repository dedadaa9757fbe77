#pragma once
// The member-check part of the calculation report: the member-check
// heading, the reinforced-concrete column chapters (biaxial bending with
// axial force, shear) and the reinforced-concrete beam chapters of the
// elevation beams (heading, introduction, combined bending, shear, torsion), read from the
// check records of the columns (".Colonne") and of the spans (".Campate").
//
// A chapter whose records are missing, damaged or older than the model
// writes one Italian line that says so instead of its table: a stale or
// empty table must never read as a check.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "report/engine/UStatoRecordVerifiche.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TCampata;
}

namespace report {

// Headings.
void StampaTitoloVerificaAste();
void StampaTitoloPilastri(const nubrel::TInputMovra& m);
void StampaIntroVerifichePilastriCA(const nubrel::TInputMovra& m);
void StampaTitoloTraviElevazione(const nubrel::TInputMovra& m);
void StampaIntroVerificheTraviElevazione(const nubrel::TInputMovra& m);

// Column check table of one kind: 0 biaxial bending, 1 shear. True when a
// row shows an acting value increased by 30% for a storey built over an
// existing one.
bool StampaTabellaVerifichePilastri(const nubrel::TInputMovra& m, int tipo);
// Column chapters (limit-state set 0). With `StampaTabulati` false (the
// main report of a run that writes the tables into a separate listing) a
// chapter writes its heading, the least safety factor of its check from
// the verification summary and "Vedi tabella n.I" for the table the listing
// holds under the same number. Records that cannot be used, or where no
// column holds the check, give one line and no table number in both
// documents alike. The one-argument forms write the tables.
void StampaVerificheFlessionePilastri(const nubrel::TInputMovra& m);
void StampaVerificheFlessionePilastri(const nubrel::TInputMovra& m, bool StampaTabulati);
void StampaVerificheTaglioPilastri(const nubrel::TInputMovra& m);
void StampaVerificheTaglioPilastri(const nubrel::TInputMovra& m, bool StampaTabulati);
// Shear of the RC columns on the seismic combinations alone (cyclic
// resistance, Circolare 2019 C8.7.2.3.5): the chapter and its table.
void StampaVerificheTaglioCiclicoPilastri(const nubrel::TInputMovra& m);
void StampaVerificheTaglioCiclicoPilastri(const nubrel::TInputMovra& m, bool StampaTabulati);
// The legend of a column shear table (identification, stirrup blocks,
// demands and resistances, outcome), then one empty line.
// The legend of the column shear tables; `ciclico`: of the check on the
// seismic combinations alone.
void LegendaTaglioPilastri(bool ciclico = false);
// Elevation-beam combined-bending chapter (limit-state set 0).
void StampaVerificheFlessioneTraviElevazione(const nubrel::TInputMovra& m);
// Elevation-beam shear chapter, ultimate state (limit-state set 0). The
// shear chapters of the beams take `StampaTabulati` as the column chapters
// do.
void StampaVerificheTaglioTraviElevazione(const nubrel::TInputMovra& m);
void StampaVerificheTaglioTraviElevazione(const nubrel::TInputMovra& m, bool StampaTabulati);
// The same chapter of the RC elevation spans.
void StampaVerificheTaglioCiclicoTraviElevazione(const nubrel::TInputMovra& m);
void StampaVerificheTaglioCiclicoTraviElevazione(const nubrel::TInputMovra& m, bool StampaTabulati);
// What follows it: the damage limit state's shear on its seismic
// combinations alone, a chapter only where the spans' records hold it (the
// run checks it beside the ultimate one). An assessment's cyclic chapter
// ends with it too.
void StampaVerificheSLDTaglioCiclicoTraviElevazione(const nubrel::TInputMovra& m, bool StampaTabulati);
// Elevation-beam shear chapter at the damage limit state (its resistance
// checked).
void StampaVerificheSLDTaglioTraviElevazione(const nubrel::TInputMovra& m);
void StampaVerificheSLDTaglioTraviElevazione(const nubrel::TInputMovra& m, bool StampaTabulati);
// Elevation-beam torsion chapter, `tipo` 1 the ultimate state, any other
// value the damage limit state: the spans checked for torsion (by the
// preference or by their own flag).
void StampaVerificheTorsioneTraviElevazione(const nubrel::TInputMovra& m, int tipo);
// Elevation-beam shear-torsion chapter (the strut's interaction of each
// stirrup block), `tipo` as above.
void StampaVerificheTaglioTorsioneTraviElevazione(const nubrel::TInputMovra& m, int tipo);

// Foundation beams (spans of shape 'F'): the same tables as the elevation
// beams, each writer told the family.
void StampaIntroVerificheTraviFondazione(const nubrel::TInputMovra& m);
void StampaVerificheFlessioneTraviFondazione(const nubrel::TInputMovra& m);
// `tipo` 1: ultimate shear; any other value: damage limit state.
void StampaVerificheTaglioTraviFondazione(const nubrel::TInputMovra& m, int tipo);
void StampaVerificheTaglioTraviFondazione(const nubrel::TInputMovra& m, int tipo, bool StampaTabulati);
void StampaVerificheTorsioneTraviFondazione(const nubrel::TInputMovra& m);
void StampaVerificheTaglioTorsioneTraviFondazione(const nubrel::TInputMovra& m);
// Table writers shared by both families (`fondazione`: spans of shape 'F').
void StampaTabellaFlessioneTraviCA(bool fondazione, const nubrel::TInputMovra& m, bool prefabbricata = false);
// The spans that table lists: concrete, of the family, lattice beams or
// not as asked, not strengthened, their bending check run.
bool SpanFlessioneElencataVer(const checkdata::TCampata& c, bool fondazione, bool prefabbricata);
void StampaTabellaTaglioTraviCA(bool fondazione, const nubrel::TInputMovra& m);
// Its twin for the check on the seismic combinations alone (elevation spans).
void StampaTabellaTaglioCiclicoTraviCA(const nubrel::TInputMovra& m);
// The damage limit state's twins: the SLD shear of the blocks, and the one
// on the damage limit state's seismic combinations alone; the spans whose
// records hold that check.
void StampaTabellaTaglioSLDTraviCA(bool fondazione, const nubrel::TInputMovra& m);
void StampaTabellaTaglioCiclicoSLDTraviCA(bool fondazione, const nubrel::TInputMovra& m);
// Torsion and shear-torsion tables, ultimate and damage limit state, one
// row per stirrup block.
void StampaTabellaTorsioneTraviCA(bool fondazione, const nubrel::TInputMovra& m);
void StampaTabellaTorsioneSLDTraviCA(bool fondazione, const nubrel::TInputMovra& m);
void StampaTabellaTaglioTorsioneTraviCA(bool fondazione, const nubrel::TInputMovra& m);
void StampaTabellaTaglioTorsioneSLDTraviCA(bool fondazione, const nubrel::TInputMovra& m);

} // namespace report
