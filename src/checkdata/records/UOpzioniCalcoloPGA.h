#pragma once
// The options of the assessment preferences that the check preferences take
// over when the model is under assessment or pushover analysis.
#include "checkdata/records/UPreferenzeVerifiche.h"

namespace corlin {
struct TPGA_PreferenzeCalcolo;
}

namespace checkdata {

TOpzioniCalcoloPGA OpzioniCalcoloDaPreferenzePGA(const corlin::TPGA_PreferenzeCalcolo& p);

} // namespace checkdata
