#pragma once
// The step multipliers that the damage-limit chord-rotation checks of a PGA
// assessment leave on the solver elements: when a beam span, column or wall
// fails at a step and its capacity PGA of the limit state (SLD or SLO) is
// lowered, the step's multiplier is written on every solver element of its
// members or on every solver plate of its walls, so that the capacity of
// the limit state can be shown element by element.
#include <vector>

#include "checks/walls/UVerificaPareteCA.h"
#include "platform/corlin/Pga_strutturedati.h"

namespace checkdata {
struct TListaElem;
}

namespace checks {

// A multiplier not reached (as the capacity records keep it).
inline constexpr double LamdaPGANonTrovato = 100000.0;
// Limit-state code of the operational limit (SLO); any other code is the
// damage limit (SLD).
inline constexpr int CodicePGA_SLO = 9;

// The output of the assessment per solver member element (entry 0 empty),
// as the run stores it.
using TDatiAstaPGA = corlin::TPGA_DatiAsta;
using TVetDatiAstaPGA = std::vector<TDatiAstaPGA>;

// From solver member element `elemento` on, for the elements that follow it
// while they belong to the same model member (and are within the solver's
// member elements): the SLD multiplier (`codice` other than 9) or the SLO
// one (9) := `lamda`. `dati` is grown to the solver's member count when
// shorter. An element out of range sets nothing. Returns the elements set.
int AssegnaLamdaAste(const corlin::TSefInput& sef, int codice, int elemento, double lamda, TVetDatiAstaPGA& dati);
// The same over the solver plates that follow plate `piastra` while they
// belong to the same wall, in `dati`.
int AssegnaLamdaPiastre(const corlin::TSefInput& sef, int codice, int piastra, double lamda,
                        TVetDatiPiastraPGA& dati);

// Every member of a beam span's or column's member list from its first
// solver element (AssegnaLamdaAste); a member without mesh is left out.
int AssegnaLamdaMembriPGA(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                          const checkdata::TListaElem& aste, int codice, double lamda, TVetDatiAstaPGA& dati);
// The class of a classified beam span or column on every solver element of
// its members (ductile flag, and its behaviour factor when not 0).
int ImpostaDatiAstaPGA(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, const checkdata::TListaElem& aste,
                       bool duttile, double q, TVetDatiAstaPGA& dati);
// Every model wall of a wall record's element list from its first solver
// plate (AssegnaLamdaPiastre).
int AssegnaLamdaPiastreParete(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                              const checkdata::TListaElem& elem, int codice, double lamda, TVetDatiPiastraPGA& dati);

} // namespace checks
