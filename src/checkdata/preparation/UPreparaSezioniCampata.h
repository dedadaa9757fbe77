#pragma once
// The check sections of a beam span: the solver result file that applies to
// the span, the sections laid out along it (a straight concrete span as one
// continuous element over its clear length) and the envelopes each section
// must resist.
#include <string>
#include <vector>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
struct TPGA_PreferenzeCalcolo;
} // namespace corlin

namespace checkdata {

// Result file of the span in memory: the linear solution, or, for the
// lattice-beam module (`premFase2`) on a self-supporting lattice-beam span,
// the second construction phase. Given to the calculation data, and to the
// envelope object's calculation data (`calcInv`, may be absent) outside a
// seismic assessment, only when it differs from the one in use.
std::string NomeFileCalcoloCampata(bool premFase2, const TCampata& c, bool premAutoportante);
void ImpostaFileCalcoloCampata(bool premFase2, const TCampata& c, bool premAutoportante, bool valutazione,
                               corlin::TDatiCalcoloSEF& calc, corlin::TDatiCalcoloSEF* calcInv);

struct TOpzioniSezioniCampata {
    corlin::TTipoVerifica TipoBase = 0;
    bool LuciIntere = false;         // general data: support half widths kept
    bool Valutazione = false;        // seismic assessment
    bool PremAutoportante = false;   // lattice-beam type of the span self-supporting
    // The elastic envelope (DiagSluEla) wanted, with the elastic response
    // curve it is computed with (none given: not computed); under an
    // assessment the same curve gives the elastic forces (DiagSluPgaElas).
    bool LimitaTaglioSpEl = false;
    const corlin::TSpettro* CurvaElastica = nullptr;
    // The vertical elastic curve of the vertical component's modes in the
    // elastic envelope (none: the one above).
    const corlin::TSpettro* CurvaElasticaVerticale = nullptr;
    bool VerTaglioC8 = false;        // seismic-combination envelopes
    bool EseguiResistenzaSld = false;
    bool TipoValido0 = true;         // check kind 0 among the model's valid kinds
    // Action positions of the permanent (1), variable (2) and non-structural
    // permanent (14) action kinds, 0 when the model has none.
    int PosAzione1 = 0, PosAzione2 = 0, PosAzione14 = 0;
    // Seismic assessment (PGA preferences): the elastic forces wanted too,
    // and the permanent loads kept apart (0 no, 1 structural, 2 structural
    // and non-structural).
    bool PgaElastico = false;
    uint8_t PgaPermanenti = 0;
    // An RC span checked at abscissae of the caller's choosing (cm from the
    // span's start face, ascending, the first 0 and the last the clear
    // span; the rebar editor's sections at bar and block ends) instead of
    // the evenly spaced ones; on a broken span each goes to the row of the
    // member holding it. Empty: the evenly spaced ones.
    std::vector<float> AscisseDate;
    // The bound of the moment between the sections from the envelopes
    // (FrecceMomentoSezVerAste); off where the caller bounds it from other
    // lists (a step of the assessment: FrecceMomentoPassoPGA).
    bool FrecceInviluppo = true;
};
// How far (cm, along the member) the check sections of span `c` start past
// its first node (`inizio`) or end short of its last one: half the width of
// a column support (its 3D length along a sloping member), whose half is
// no part of the span's clear length (NTC 2018 §4.1.2.3.5, EN 1992-1-1
// 6.1(8), 9.2.1.3: the support's face is the design section); 0 at any
// other support. The beam line's bar stations start and end at the same
// points, so that a bar is designed for the section it is checked at.
float FiloAppoggioCampata(const TCampata& c, bool inizio);

// The assessment options from the assessment preferences, as for columns.
void ImpostaOpzioniPGA(TOpzioniSezioniCampata& o, const corlin::TPGA_PreferenzeCalcolo& p);

// Lays out the sections of span `c` and fills their envelopes; `el` is
// collapsed to one entry for a straight concrete span (copy it first when the
// full list is needed). `c.SpostaSollI`/`SpostaSollF` are cleared. Under a
// seismic assessment the sections are laid out and the ordinary envelopes
// left as they were: each section gets instead the forces of every
// combination, which of them are seismic, their elastic counterpart (x 1.5)
// and the permanent loads, as the options ask. The section forces are read from the lattice-beam
// module's file choice (second phase for a self-supporting lattice beam).
// The joint sections of TBS spans make no difference: no span is one.
void PreparaSezVerAsteCampata(const TOpzioniSezioniCampata& o, TVetSezVerAste& m,
                              TElemsAsteVerif& el, TCampata& c, corlin::TPreparaDatiInviluppo& inv,
                              corlin::TDatiCalcoloSEF& calc, corlin::TDatiCalcoloSEF* calcInv);
// How far each combination's moment may run beyond the envelope's line
// between each pair of neighbouring sections of a row of `m`
// (TSezVerAste::FrecciaMomento), from the combinations of kind `tipo`, on
// the members of `el` (the list before a straight span is collapsed). The
// span check reads the envelope between two sections on the line through
// their values plus 4 f t (1 - t); f is the least that holds every
// combination all along the interval. Each interval is split where its
// members meet (a node between two sections may carry a concentrated
// force: the moment kinks there and may pass both sections' values), and
// each piece read on its own member: the static part exactly at its ends,
// quarter and middle (the cubic of its loads, which vary linearly along
// it at most), the seismic part as
// the combined magnitudes of its conditions at the piece's ends, a line
// between them (each mode's moment is linear along the piece, so their
// magnitude lies under its chord). Against a point load P the parabola
// meets the moment's peak P s t (1 - t) at the load (f = P s / 4) and
// runs above it elsewhere; against a load q spread along it f = q s^2 / 8;
// against one rising from 0 to q across the interval f = q s^2 / 12,
// where the cubic leaves its far section. A member on
// soil keeps the seismic part's linear reading (its modal forces curve
// between its stations: no finer reading is stored).
void FrecceMomentoSezVerAste(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                             const TElemsAsteVerif& el, corlin::TTipoVerifica tipo, TVetSezVerAste& m);
// The same at a step of the seismic assessment, once its combinations are
// at the sections (DiagSluPga, RiempiCombinazioniSezioniPGA): the envelope
// at each section is that of the entries the step checks (`usate`, entry
// k for DiagSluPga[k]: each combination, then each seismic one reversed),
// the bound from those combinations alone, with the step's own forces
// (its seismic part scaled by the step's analysis).
void FrecceMomentoPassoPGA(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                           const TElemsAsteVerif& el, corlin::TTipoVerifica tipo, TVetSezVerAste& m,
                           const std::vector<bool>& usate);
void RiempiSezVerAsteCampata(const TOpzioniSezioniCampata& o, TVetSezVerAste& m, const TElemsAsteVerif& el,
                             const TCampata& c, corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                             corlin::TDatiCalcoloSEF* calcInv);

} // namespace checkdata
