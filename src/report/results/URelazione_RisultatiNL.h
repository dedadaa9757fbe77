#pragma once
// Result chapters of the further analyses of a calculation: the members'
// critical loads and free buckling lengths of the linear buckling analysis,
// and the stored pushover analyses (capacity curve events, equivalent
// bilinear system, global checks per seismic limit state).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/corlin/Sef_buckling.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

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

// ---------------------------------------------------------------------------
// Pushover results. `nomeCalcolo` is the linear result file of the
// calculation: the pushover analyses are stored beside it. The table
// writers take the next table number; with `tabulati` false they write only
// "Vedi tabella n.I". Each returns "" or, when the stored analyses cannot be
// read, the reason, after writing its heading and one Italian line saying so.

// Short caption of a direction, the row label of the summary tables.
std::string DescrizioneRidottaAnalisiNL(corlin::TDirAnalisiNL dir);
void StampaTitoloCalcoloNonLineare();
std::string StampaCurvaCapacita(const std::filesystem::path& nomeCalcolo, bool tabulati);
std::string StampaSistemaBilineareEquivalente(const std::filesystem::path& nomeCalcolo, bool tabulati);
void StampaTitoloVerificheNonLineare();
// One limit state: 0 SLV, 8 SLC, 1 SLD, 9 SLO (any other code reads as SLV).
// `normativa` 6 names q* the behaviour factor, any other the structure factor.
std::string StampaVerificheGlobaliPushover(int codice, const std::filesystem::path& nomeCalcolo, vantor::TNormativa normativa,
                                           bool tabulati);

} // namespace report
