#pragma once
// The bracing-control road of the linear run: the model's braces classified
// for the control, the combination coefficients handed to it, and the run
// that falls back to the standard solve when nothing qualifies.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/corlin/Tsef_IeT.h"

namespace nubrel {
class TInputMovra;
class TDatiGen;
} // namespace nubrel

namespace calcrun {

class TMotoreCalcolo;
struct TContestoCalcolo;

// Per solver member (entry 0 unused): function code, material class and
// group. A model brace (sub-kind "Controvento") is a tension-only brace
// whose solver pieces form one group (numbered by the model member); every
// other member is not controlled.
struct TClassificazioneIeT {
    std::vector<int32_t> funzioni, classi, gruppi;
};
TClassificazioneIeT ClassificaAsteIeT(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef);

// Coefficients of the general data's combinations in the layout of the
// control (rows 1 to 60 of every check kind, 200 combinations).
std::vector<float> CoefficientiIeT(const nubrel::TDatiGen& dg);
// Per check kind: fixed plus user combinations of the valid kinds, 0 else.
std::array<int32_t, 10> NumCombinazioniIeT(const nubrel::TDatiGen& dg);

inline constexpr const char* MsgNessunControlloIeT =
    "Non sono presenti elementi su cui fare il controllo richiesto. Sarà perciò elaborata l'analisi standard.";

// The main solve with the bracing control into the linear result file of
// the context (base envelopes off, as the control needs every
// combination). Fills the context's tables (empty after a standard solve) and
// returns the outcome to report.
corlin::TSefInfoUscita CalcoloConControlloIeT(TMotoreCalcolo& m, TContestoCalcolo& c, const corlin::TSefInput& sef,
                                              const corlin::TPlot3DDatiGr& plot);

// The ".iet" file beside a linear result file "<base>.calcolazione":
// "<base>.iet".
std::string NomeFileIeTTabelle(const std::string& nomeFileCalcolo);

} // namespace calcrun
