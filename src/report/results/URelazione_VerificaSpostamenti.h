#pragma once
// The inter-storey drift checks of the damage (SLD) and operational (SLO)
// limit states in the calculation report, read from the drift check's files
// (".VerificaSLD", ".VerificaSLD2", ".VerificaSLO2"): the storey
// displacements, the rule with its limit, and the outcome per storey or per
// vertical element.
#include <string>

namespace nubrel {
class TInputMovra;
}

namespace report {

// The drift check of the limit state: `slo` false for SLD, true for SLO.
// Files missing or older than the calculation give one Italian line and the
// paragraph is listed among the skipped ones.
void StampaVerificaSpostamenti(const nubrel::TInputMovra& m, bool slo, bool conTabelle);
inline void StampaVerificaSpostamentiSLD(const nubrel::TInputMovra& m, bool conTabelle)
{
    StampaVerificaSpostamenti(m, false, conTabelle);
}
inline void StampaVerificaSpostamentiSLO(const nubrel::TInputMovra& m, bool conTabelle)
{
    StampaVerificaSpostamenti(m, true, conTabelle);
}

} // namespace report
