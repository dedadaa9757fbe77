#pragma once
// The base-reaction exchange file of the open project for the geotechnical
// program: the restrained nodes between two heights with their reactions
// for every combination of the model's limit states.
#include <string>

namespace corlin {
class TDatiCalcoloSEF;
}
namespace nubrel {
class TInputMovra;
}

namespace app {

// The text of the options window when Zmin lies above Zmax (to three
// decimals), and of the notice when no node lies between them.
inline constexpr const char* MsgZminMaggioreZmax = "Zmin maggiore di Zmax.";
inline constexpr const char* MsgNessunNodoAztec =
    "Non esistono nodi tra le quote inserite. File di scambio non creato.";

// Whether the range zmin..zmax (cm) is accepted: zmin <= zmax to three decimals.
bool QuoteAztecValide(double zmin, double zmax);

// Writes `file` (blank separator, 2 decimals) from the linear results `lin`.
// False, with no file, when no node lies between the heights. The text is
// written beside the file first and moved in place at the end, so a failed
// write leaves no half file (and the error goes on).
bool EsportaReazioniProgetto(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, double zmin, double zmax,
                             const std::string& file, bool approccio2);

} // namespace app
