#pragma once
// The load cases of a column piece, one list per check section and
// limit-state family: from the check sections already prepared for the piece
// or straight from the solver's envelopes, with the capacity-design cases of
// the structural nodes at its two ends, all brought to one length.
#include <functional>
#include <memory>

#include "checkdata/preparation/USollecitazioniSezioni.h"

namespace checkdata {

// The column record's fields this step reads.
struct TColonnaSollecitazioni {
    int32_t Nt = 0, PNt = 0, Np = 0, PNp = 0; // head and foot node with their storeys
    bool SpostaSollTesta = false, SpostaSollPiede = false;
    float HMaxTraCaTesta = 0, HMaxTraCaPiede = 0;
    bool NodoPiedeFondazione = false;
};

struct TOpzioniSollColonna {
    corlin::TTipoVerifica TipoBase = 0;
    int VerifSoloTestaPiede = 0; // 0 every station, 1 head and foot, 2 also mid-height
    bool EseguiResistenzaSld = false;
    bool SleR = false, SleF = false, SleP = false;
    // Seismic assessment: no node cases, and the face of the support reads
    // the first combination of the linear calculation `Calc`.
    bool Valutazione = false;
    corlin::TDatiCalcoloSEF* Calc = nullptr;
    std::vector<bool> Torsione;    // per member: torsion to be verified
    // Definition of the vertical-load envelope (none: zero vertical loads).
    const corlin::TDatiInviluppo* DefinizioneCV = nullptr;
};

struct TCarichiColonna {
    TCARICHIELEMENTO Slu, Slc, Sld, SleR, SleF, SleP;
    int ContaCasiNodo = 0;
};

// The capacity-design block of the structural node of a model node (storey,
// node), or none.
using TNodoStruDi = std::function<const TNodoAmpl*(int piano, int nodo)>;

// `sezioni`: the piece's check sections (row = member, entry = station), or
// none to read the solver's envelopes at the members' stations.
void CalcolaSollecitazioniColonna(corlin::TPreparaDatiInviluppo* inv, const TVetSezVerAste* sezioni,
                                  const TOpzioniSollColonna& o, const TColonnaSollecitazioni& col,
                                  const TElemsAsteVerif& el, const TNodoStruDi& nodoStru, TCarichiColonna& out);

} // namespace checkdata
