#pragma once
// Result chapters of the further analyses of a calculation: the members'
// critical loads and free buckling lengths of the linear buckling analysis.
#include <vector>

#include "platform/corlin/Sef_buckling.h"

namespace report {

// The members' buckling data of mode `modo` (1 = lowest multiplier). The
// stored results hold them for the first mode; a higher mode scales the
// same axial forces by its own multiplier, so its critical loads grow by
// lambda_k / lambda_1 and its free lengths (pi * sqrt(EI / Ncr)) shrink by
// the square root of that ratio. Empty when the mode is not in the results.
std::vector<corlin::TSefAstaBuckling> DatiBucklingAsteModo(const corlin::TSefRisultatiBuckling& r, int modo);

// Paragraph 535: heading, legend and the members' table of the mode chosen
// in the check preferences (mode 1 when the calculation has not that one,
// with a line saying so). Without readable buckling results the heading is
// followed by one Italian line and the paragraph is listed among the
// skipped ones.
void StampaRisultatiBuckling();

} // namespace report
