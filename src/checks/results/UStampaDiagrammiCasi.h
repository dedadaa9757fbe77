#pragma once
// The load cases of the printed diagrams (load conditions, load
// combinations, envelopes of the combinations, for the ultimate or
// allowable-stress kind and for the serviceability kinds the checks use)
// and the member forces of one load case along a solver member.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "checks/results/UStampaSchemiTelai.h"
#include "platform/corlin/Sef_udaticalcolo.h"

namespace checkdata {
struct TPreferenzeVerifiche;
}

namespace checks {

// A load case of any diagram: the one plate diagrams take.
using TCasoStampaDiagramma = TCasoPiastraStampa;

// The kind the diagrams start from: 5 (allowable stresses) when the model's
// check method is 1, else 0 (ultimate limit states).
corlin::TTipoVerifica TipoBaseStampaDiagrammi(int metodoVerifica);

// Families of elements whose checks decide the serviceability kinds drawn.
enum class TFamigliaStampaDiagrammi : uint8_t {
    Tutte,         // every family (load cases drawn for all elements at once)
    Campata,       // a beam span of the material `mater`
    ColonnaParete, // a column or a wall of the material `mater`
    Platea         // a raft or a plate panel
};
// Whether serviceability kind `tipo` (2 rare, 3 frequent, 4 quasi-permanent)
// is drawn for a family: only under the limit-state method (`metodoVerifica`
// 0) and when a serviceability check of that family uses the kind (beam
// spans: deflection, cracking or stresses of concrete, deflection of
// timber; columns and walls: stresses of concrete; rafts: stresses).
bool TipoSleStampaDiagrammi(const checkdata::TPreferenzeVerifiche& p, int metodoVerifica, corlin::TTipoVerifica tipo,
                            TFamigliaStampaDiagrammi famiglia, uint8_t mater = 0);
// The kinds of combinations and envelopes drawn: the base kind, then 2, 3
// and 4 where the family's checks use them.
std::vector<corlin::TTipoVerifica> TipiVerificaStampaDiagrammi(const checkdata::TPreferenzeVerifiche& p,
                                                               int metodoVerifica, TFamigliaStampaDiagrammi famiglia,
                                                               uint8_t mater = 0);

// The load cases in drawing order: the conditions (with the first kind of
// `tipi`), then the combinations of every kind of `tipi` (1 to
// `numComb(kind)`; a seismic combination, `sismica`, twice: the seismic
// terms with the sign that raises the values, `Parte` 0, then with the one
// that lowers them, 1), then the envelopes of every kind that has
// combinations (largest values, then least).
std::vector<TCasoStampaDiagramma> CasiStampaDiagrammi(const std::vector<int>& condizioni, bool combinazioni,
                                                      bool inviluppi, const std::vector<corlin::TTipoVerifica>& tipi,
                                                      const std::function<int(corlin::TTipoVerifica)>& numComb,
                                                      const std::function<bool(corlin::TTipoVerifica, int)>& sismica);

// The text of a load case in titles: "cond. 2", "comb. 3", "comb. 3 max",
// "inviluppo min"; a kind other than `base` is named after it ("comb. 1 Sle
// frequenti").
std::string DescrizioneCasoStampa(const TCasoStampaDiagramma& caso, bool sismica, corlin::TTipoVerifica base);

// Element group of the combination tables that governs a member of the
// check records' material `mater` (concrete, steel, timber, masonry).
int GruppoInviluppoAstaStampa(uint8_t mater);

// The stations of solver member `asta` under a load case: x y z (cm), N Mt
// Mxz Txz Mxy Txy as the solver gives them. A condition is the solver's
// diagram; a combination is the sum of the conditions times the
// combination's coefficients of element group `gruppo`, the seismic terms
// with the sign of `Parte` (0 the largest, 1 the least); an envelope takes
// at every station and component the largest (`Parte` 0) or least (1) value
// over the kind's combinations. Combinations and envelopes need
// `inviluppi`; without it, with a member or combination out of range, or
// with results that cannot be read, the result is not valid (nothing to
// draw), never an error.
struct TStazioniAstaStampa {
    bool Valido = false;
    int NumStazioni = 0; // stations used (the member's divisions plus one)
    corlin::TSollConciAsta Valori{};
};
TStazioniAstaStampa StazioniAstaStampa(const corlin::TSefInput& in, corlin::TDatiCalcoloSEF& calc,
                                       corlin::TPreparaDatiInviluppo* inviluppi, int asta,
                                       const TCasoStampaDiagramma& caso, int gruppo);

} // namespace checks
