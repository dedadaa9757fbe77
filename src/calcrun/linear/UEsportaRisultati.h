#pragma once
// Exports of the calculation results: the isolator and slider force
// workbooks (one sheet per device, its forces along the member for every
// combination of a limit state) and the base-reaction exchange file for the
// geotechnical program.
#include <functional>
#include <string>
#include <vector>

#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor/Strutture.h"

namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
} // namespace corlin

namespace calcrun {

// Writes the workbook of limit state `tipoVer` with `C` fixed and `U` user
// combinations. `filo(astaModello)` gives the fixed line named in a sheet.
// Returns the number of sheets of devices (0: the single empty sheet
// "Foglio 1"). Write errors raise vantor::EErroreIO.
int CreaFileExcelIsolatori(const std::string& file, const corlin::TSefInput& sef, corlin::TPreparaDatiInviluppo& inv,
                           corlin::TTipoVerifica tipoVer, int C, int U, const std::function<int(int)>& filo);

// Name of a combination block for the geotechnical program (empty: none).
std::string NomeCombinazioneAztec(vantor::TNormativa normativa, int tipoVer, int famiglia, int approccio);
bool TipoVerEsportabile(int tipo);

// Writes the exchange file of the restrained nodes between zmin and zmax
// (cm) with their reactions for every combination of the given limit
// states (entry 0 of `tipiVerValidi` unused). False, with nothing written, when no node lies in the range.
bool EsportaReazioniAztec(const std::string& separatore, int decimali, const std::vector<int>& tipiVerValidi,
                          corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, double zmax, double zmin,
                          const std::string& file, int approccio, vantor::TNormativa normativa);

} // namespace calcrun
