#pragma once
// The PGA values of an assessment, read from the calculation's PGA run:
// the site's PGA at the ground surface per limit state, the capacity PGA,
// their texts in the check headings, and the record block of a limit-state
// set. The check chapters of members, walls and existing buildings and the
// results chapters share them.
#include <string>

namespace nubrel {
class TInputMovra;
}

namespace report {

// The record block of a set in the concrete check records: 0 SLV, 1 SLC,
// 2 SLD.
int BloccoVerifichePGA(int s);

// The PGA at the ground surface of the site's action for selector k (0 SLV
// or DS, 1 SLD drift, 2 SLC, 3 SLO drift, 4 SLD Res): ag·S·ST, in g.
double PGARiferimentoRelazione(const nubrel::TInputMovra& m, int k);
// The capacity PGA of the assessment for selector k (as above), in g: the
// last multiplier of the seismic action at which every check of that limit
// state held, times the PGA at the ground surface of the limit state.
// Without a finished PGA run: 0.
double PGACapacitaRelazione(const nubrel::TInputMovra& m, int k);
// "PGA SLD = 0.1234 g." for the limit state named `stato` (selector k), or,
// without a finished PGA run, "PGA SLD non calcolata (nessun calcolo PGA).":
// a 0 would read as a building with no capacity.
std::string TestoCapacitaPGARelazione(const nubrel::TInputMovra& m, const std::string& stato, int k);
// The suffix of a check heading: " - PGA SLV = 0.1234 g." for an assessment
// by capacity PGA, " - SLV" for one at the limit states, the DS form under
// the Eurocode. `taglio`: the shear rule, which takes the DS form for every
// code other than 5 and 6 under an assessment at the limit states.
std::string SuffissoVerifichePGA(const nubrel::TInputMovra& m, int s, bool taglio);

} // namespace report
