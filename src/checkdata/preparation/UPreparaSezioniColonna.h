#pragma once
// The check sections of a column piece: laid out between the beam faces
// (or over the whole length), the extra heights inserted, and each filled
// with the forces its checks need, from the envelopes or, under a seismic
// assessment, from every combination with the ductile-member demands.
#include <vector>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
struct TPGA_PreferenzeCalcolo;
} // namespace corlin

namespace checkdata {

struct TOpzioniSezioniColonna {
    bool Editor = false;      // the column rebar editor (the check also rewrites the first solver length)
    bool LuciIntere = false;  // general data: sections over the whole length, beam depths not deducted
    bool Valutazione = false; // seismic assessment
    // Outside an assessment: what the sections need (kind, groups, storey factor).
    TRichiesteSezioniColonna Richieste;
    // Assessment: the elastic forces wanted too (x 1.5), and the permanent
    // loads kept apart (0 no, 1 structural, 2 structural and non-structural).
    bool PgaElastico = false;
    uint8_t PgaPermanenti = 0;
};
// The assessment options from the assessment preferences: the elastic
// forces when either shear demand with q = 1.5 is asked (existing or
// strengthened members), the permanent loads as the preferences keep them.
void ImpostaOpzioniPGA(TOpzioniSezioniColonna& o, const corlin::TPGA_PreferenzeCalcolo& p);

// Lays out `conteggio` regular sections (the count grows by the extra
// heights) of column `col` over the members of `el`, fills their forces and
// leaves `el` as one element: its first length the clear length (`Luce`, or
// the whole length with `LuciIntere`), its count 1 (the other entries stay
// for the sections that name them). The column's force shifts are cleared:
// the sections already lie between the beam faces.
void PreparaSezVerAsteColonna(const TOpzioniSezioniColonna& o, int& conteggio, const std::vector<float>& altezzeExtra,
                              TColonna& col, TElemsAsteVerif& el, corlin::TPreparaDatiInviluppo& inv,
                              corlin::TDatiCalcoloSEF& calc, TVetSezVerAste& m);

} // namespace checkdata
