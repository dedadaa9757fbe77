#pragma once
// Forces of the check sections of beams and columns: the envelope readers of
// a check section, the end forces of a check element moved to the face of
// its supports, capacity-design shears, and the load cases that the section
// checks take (from one force record, from two envelope records, at a column
// end under a structural node), with their sorting, padding and
// capacity-design amplification.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/corlin/Pga_duttili.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace checkdata {

struct TNodoAmpl;
struct TElemsAsteVerif;

using corlin::TInviluppoDiagAsta;
using corlin::TSollAsta;
using corlin::TSollConciAsta;

// Positions of a member force record.
constexpr int PosN = 3, PosT = 4, PosMa = 5, PosVa = 6, PosMb = 7, PosVb = 8;

// One load case of a section check (32 bytes).
#pragma pack(push, 1)
struct TCarichiSEZIONE {
    float N = 0, M1 = 0, M2 = 0, V2 = 0, V1 = 0, T = 0; // offsets 0..20
    float Etichetta = 0;                                // 24
    int32_t Ordinale = 0;                               // 28
    bool operator==(const TCarichiSEZIONE&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(TCarichiSEZIONE) == 32);
using TListaCarichiSezione = std::vector<TCarichiSEZIONE>;
// Per member, per section, one list.
using TMatCarichiSezioni = std::vector<std::vector<TListaCarichiSezione>>;

using TTabSollSezioniFwd = std::vector<std::vector<std::vector<double>>>;

// Rounding of the run-time library to a multiple of 10^cifra, halves away
// from zero.
double SimpleRoundTo(double v, int cifra = -2);
// Rounding to whole units, halves away from zero.
double ArrotondaIntero(double v);
// Per check section of an element, its list of load cases.
using TCARICHIELEMENTO = std::vector<TListaCarichiSezione>;

// Positions along a solver member (cm from its first node).
using TSefVettoreD = std::vector<double>;
// Per combination (entry c - 1 holds combination c) the forces at one
// section, as the combination is written (seismic actions with their sign).
using TVetSollAsta = std::vector<TSollAsta>;
// Per combination the deformations of a member at its stations.
using TVetDiagDefAsta = std::vector<corlin::TDefoConciAsta>;

// ---------------------------------------------------------------------------
// Check sections of an element (the fields the readers use).
struct TSezVerAste {
    float Xtot = 0;
    int32_t Elem = 0; // 1-based member of the member list
    float Xrel = 0;
    bool Media = false;
    TInviluppoDiagAsta DiagSlu{}, DiagSld{}, DiagCV{}, DiagSleR{}, DiagSleF{}, DiagSleP{}, DiagSluEla{},
        DiagSluSis{}, DiagSldSis{};
    // Per combination of the group: both blocks hold the combination's values.
    std::vector<TInviluppoDiagAsta> DiagSluCmb, DiagSlcCmb, DiagSldCmb, DiagSleRCmb, DiagSleFCmb, DiagSlePCmb;
    TSollConciAsta AzioniCarPerm{}, AzioniCarPermNs{}, AzioniCarAcc{};
    // Seismic assessment: the forces of every combination, their elastic
    // counterpart, which combinations are seismic (entry 0 unused) and the
    // permanent loads alone.
    TVetSollAsta DiagSluPga, DiagSluPgaElas;
    std::vector<bool> DiagSluPgaSism;
    TSollAsta DiagSluPgag{};
    corlin::TPGA_VetDatiVerElDuttili DatiVerDuttX, DatiVerDuttY; // ductile-member demands, first section of a row
    // Towards the next section of its row: how far the static part of the
    // combinations' moment (PosMa) runs above ({0}) and below ({1}) the
    // straight line between the two sections at mid-interval, the largest
    // over the combinations (>= 0; FrecceMomentoSezVerAste).
    std::array<double, 2> FrecciaMomento{};
};
using TVetSezVerAste = std::vector<std::vector<TSezVerAste>>;
void LiberaSezVerAste(TVetSezVerAste& m);

// Force scaling by an amplification factor: nothing unless it exceeds 1.
void AmplificaSollecitazioniSezioni(double f, TInviluppoDiagAsta& d);
void AmplificaDiagrammiCombinazioni(double f, std::vector<TSollConciAsta>& d);
void AmplificaCoppiaSollecitazioniParete(double f, std::array<double, 18>& a, std::array<double, 18>& b);
void AmplificaListaSollAsta(double f, std::vector<TSollAsta>& l);
void AmplificaMatriceSollecitazioni(double f, TTabSollSezioniFwd& m);
using TSoll4x8 = std::array<std::array<double, 8>, 4>;
void AmplificaListeSollecitazioni4x8(double f, std::vector<std::vector<TSoll4x8>>& l);
void AmplificaDueListeSollecitazioni4x8(double f, std::vector<TSoll4x8>& a, std::vector<TSoll4x8>& b);

// Check sections of a column: `conteggio` regular sections between the beam
// faces (or over the whole length with `interaLunghezza`), then the extra
// heights; each placed on its member. Returns one row.
std::vector<TSezVerAste> CollocaSezioniColonna(int conteggio, const std::vector<float>& luciSef, float hTesta,
                                               float hPiede, bool interaLunghezza,
                                               const std::vector<float>& altezzeExtra);
// What the column's sections need from the solver.
struct TRichiesteSezioniColonna {
    corlin::TTipoVerifica Tipo = 0;
    bool Slc = false, Sld = false, SleR = false, SleF = false, SleP = false;
    bool Sismiche = false;     // seismic-combination envelopes (C8.7.2.8 shear)
    bool CalcestruzzoArmato = false;
    int PosPermanenti = 0, PosVariabili = 0, PosPermanentiNs = 0; // action positions (0 = none)
    double FattorePiano = 1;   // the storey's action-increase factor
    // The elastic response curve: when given, DiagSluEla gets the envelope
    // computed with it (the capacity-design shear's elastic limit), the
    // vertical component's on the vertical one when that is given too.
    const corlin::TSpettro* CurvaElastica = nullptr;
    const corlin::TSpettro* CurvaElasticaVerticale = nullptr;
};
// Fills the envelopes and combination lists of every section (outside a
// seismic assessment).
void RiempiSezioniColonna(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                          const TElemsAsteVerif& el, const TRichiesteSezioniColonna& r, TVetSezVerAste& m);

// Abscissa of a section along its solver member (cm from the member's first
// node): Xrel, or the member length minus Xrel for an inverted member.
std::vector<double> PosizioneSezioneVerifica(const TVetSezVerAste& m, const TElemsAsteVerif& el, int riga, int sez);
// Envelope of check kind `tipo` at the section.
void InviluppoSezioneVerifica(corlin::TPreparaDatiInviluppo& inv, const TElemsAsteVerif& el, int riga, int sez,
                              corlin::TTipoVerifica tipo, TInviluppoDiagAsta& out, const TVetSezVerAste& m);
// Envelope of check kind `tipo` at the section computed with the elastic
// response curve in place of the design one (`curvaVerticale`, when given,
// the vertical component's).
void InviluppoElasticoSezioneVerifica(corlin::TPreparaDatiInviluppo& inv, const TElemsAsteVerif& el, int riga,
                                      int sez, corlin::TTipoVerifica tipo, const corlin::TSpettro& curva,
                                      TInviluppoDiagAsta& out, const TVetSezVerAste& m,
                                      const corlin::TSpettro* curvaVerticale = nullptr);
// Envelope over the seismic combinations of `tipo`; only when the
// preference (VerTaglio_C8_7_2_8) asks for it, otherwise `out` is untouched.
void InviluppoSismicoSezioneVerifica(corlin::TPreparaDatiInviluppo& inv, const TElemsAsteVerif& el, int riga, int sez,
                                     corlin::TTipoVerifica tipo, bool verTaglioC8, TInviluppoDiagAsta& out,
                                     const TVetSezVerAste& m);
// Diagram of one action at the section; zeros when the check kind is not
// valid for the model or the solver cannot give it.
void DiagrammaAzioneSezioneVerifica(corlin::TDatiCalcoloSEF& calc, bool tipoValido, TSollConciAsta& out,
                                    corlin::TTipoVerifica tipo, int tipiSoluzione, int posAzione, int sez, int riga,
                                    const TVetSezVerAste& m, const TElemsAsteVerif& el);

// The forces of every combination of check kind `tipo` at abscissa
// `posizioni`[0] of solver member `asta`, times `fattore`: the sum of the
// load conditions' forces with the combination's coefficients (element
// group 4). Extremes over this list are those of the envelope for
// combinations without seismic actions.
TVetSollAsta GetCombDiagAsta(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                             corlin::TTipoVerifica tipo, const TSefVettoreD& posizioni, double fattore);
// The moment (PosMa) of every combination of kind `tipo` (element group 4)
// at each of `posizioni` (at most 20, cm from the member's start node) of
// solver member `asta`, [combination][position]: `Statico` from the
// combination's static conditions alone (read exactly at any abscissa from
// the member's end forces and loads and, on soil, the soil's pressure);
// `Sismico` the sum of its seismic conditions' (kinds 4 to 8) magnitudes
// |k M|, at least what they add either way.
struct TMomentiCombinazioniAsta {
    std::vector<std::vector<double>> Statico, Sismico;
};
TMomentiCombinazioniAsta MomentiCombinazioniAsta(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                                 int asta, corlin::TTipoVerifica tipo, const TSefVettoreD& posizioni);
// The same with the seismic conditions (kinds 4 to 8) of the analysis
// replaced by those of the elastic response curve `curva` (cm/s², as the
// input's curves) divided by the behaviour factor `q`; the other conditions
// as the analysis gives them. With q = 1.5: the demand on the brittle
// mechanisms of an existing building (Circolare 2019 C8.7.2.2.1).
inline constexpr double QMeccanismiFragiliPGA = 1.5;
// `curvaVerticale`, when given, is the vertical elastic curve of the
// vertical condition's modes.
TVetSollAsta GetCombDiagAstaElastica(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                                     corlin::TTipoVerifica tipo, const TSefVettoreD& posizioni,
                                     const corlin::TSpettro& curva, double q,
                                     const corlin::TSpettro* curvaVerticale = nullptr);
// The forces of every combination of kind `tipo` at a step of the
// assessment, as the envelopes combine them: the static part plus each
// seismic condition by its magnitude, then each seismic combination again
// with its seismic part reversed (`diag`); with `curva`, the same with the
// elastic forces for q = 1.5 (`elastiche`, else emptied). Returns, entry k
// for combination k, whether it is seismic (the reversed ones not counted).
std::vector<bool> CombinazioniPGAInModulo(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                                          corlin::TTipoVerifica tipo, const TSefVettoreD& pos,
                                          const corlin::TSpettro* curva, const corlin::TSpettro* curvaVerticale,
                                          TVetSollAsta& diag, TVetSollAsta& elastiche);
// The corners of a seismic combination's box. The modal response keeps no
// sign: of a seismic combination only its two senses `a` and `b` (S - |E|
// and S + |E|, either way round) are known, and its axial force and its two
// moments each lie anywhere between them (NTC 2018 §7.3.5 with
// §4.1.2.3.4.2). Corner `maschera` takes N from `b` when bit 0 is set, Ma
// when bit 1 is, Mb when bit 2 is, else from `a`; its shears and torsion
// are the larger magnitude of the two senses, its coordinates `a`'s.
TSollAsta AngoloScatolaSismica(const TSollAsta& a, const TSollAsta& b, int maschera);
// The masks (1 to 6, in order) of the corners other than the two senses,
// each distinct (N, Ma, Mb) once.
std::vector<int> AltriAngoliScatolaSismica(const TSollAsta& a, const TSollAsta& b);
// The same for any three parts of a box (the axial force and the two
// bending planes' demands): `uguali`[j] tells that part j is the same in
// the two senses, so that the corners differing in it alone are one.
std::vector<int> AltriAngoliScatola(const std::array<bool, 3>& uguali);
// The other corners of every seismic combination's box at a step of the
// assessment: `l` holds the `n` combinations, then each seismic one of them
// (`sismiche`, entry k for combination k) again with its seismic part
// reversed, in their order; the box of a combination and its reverse adds
// its other corners once, after them. `elastiche`, when given and as long
// as `l`, takes the same corners of its own records, so that the two lists
// stay parallel.
void AggiungiAngoliCombinazioniPGA(std::size_t n, const std::vector<bool>& sismiche, TVetSollAsta& l,
                                   TVetSollAsta* elastiche = nullptr);
// The combinations of a step of the seismic assessment at every check
// section of `m`: DiagSluPga (each combination of kind `tipo`, then each
// seismic one again with its seismic part reversed: the action acts both
// ways, as the envelopes take it; with `angoli`, a column's, then the other
// corners of each seismic box), the seismic flags DiagSluPgaSism (entry
// k for combination k) and, when `curva` is given, DiagSluPgaElas (the
// elastic forces with q = 1.5, in the same order); the forces times the
// storey's factor `fattore` when it exceeds 1.
void RiempiCombinazioniSezioniPGA(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                  const TElemsAsteVerif& el, corlin::TTipoVerifica tipo,
                                  const corlin::TSpettro* curva, double fattore, TVetSezVerAste& m,
                                  const corlin::TSpettro* curvaVerticale = nullptr, bool angoli = false);
// Per combination the deformations of solver member `asta`.
TVetDiagDefAsta GetCombDefoAsta(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta,
                                corlin::TTipoVerifica tipo);
// The per-combination forces at a check section, entry c - 1 for
// combination c: `Prima` each combination with its seismic terms added by
// magnitude (static part + sum of |k E|), `Seconda` the same with the
// seismic part reversed (the action acts both ways, as the envelopes take
// it). A kind without seismic combinations holds one list, shared by both.
struct TCoppiaVetSollAsta {
    std::shared_ptr<TVetSollAsta> Prima, Seconda;
};
void InviluppoSollecitazioniAstePrem(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                     const TElemsAsteVerif& el, TCoppiaVetSollAsta& out, corlin::TTipoVerifica tipo,
                                     int sez, int riga, const TVetSezVerAste& m);
void InviluppoDeformazioniAstePrem(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                   const TElemsAsteVerif& el, TVetDiagDefAsta& out, corlin::TTipoVerifica tipo,
                                   int sez, int riga, const TVetSezVerAste& m);
// Extremes of one force component (3..8) over a per-combination list, with
// the combination (from 1) of each; 0 for an empty list.
struct TEstremoComb {
    double Min = 0, Max = 0;
    int CombMin = 0, CombMax = 0;
};
TEstremoComb EstremiCombinazioni(const TVetSollAsta& l, int componente);

// ---------------------------------------------------------------------------
// Face-of-support reduction of one value: e at the node, v at the
// neighbouring station l away, face at x.
double ValoreFiloAppoggio(double e, double v, double l, double x);
struct TComponentiFilo {
    bool N = true, M = true, V = true, T = false;
};
// Applies the reduction to a record from the neighbouring station's record.
void RiduciRecordFiloAppoggio(TSollAsta& r, const TSollAsta& vicino, double l, double x, const TComponentiFilo& c);

// Where the face-of-support reduction reads the neighbouring station: the
// envelopes of the check kind and, when a definition is given, the
// vertical-load envelope; under a seismic assessment, the forces of one
// combination of the linear calculation stand for all three envelopes.
struct TSorgentiFiloAppoggio {
    corlin::TPreparaDatiInviluppo* Inv = nullptr;
    corlin::TDatiCalcoloSEF* Calc = nullptr;
    bool Valutazione = false;
    // None: the vertical-load record is left as it is.
    const corlin::TDatiInviluppo* DefinizioneCV = nullptr;
};
// Moves the end values of the minimum, maximum and vertical-load records of
// station `s` of element `k` to the face of the support, `x` from the node.
// Under an assessment (`Valutazione`) entry `comb` of the step's list
// (CombinazioniPGAInModulo: the combinations, then the seismic ones
// reversed) at the neighbouring station stands for all three.
// The first acts only at station 1 of element 1, the second only at the last
// station `n` of the last element, each when x > 0 and `appoggio` is 1. A
// member of fewer than two stations has no neighbouring station and keeps its
// values.
void SollecitazioniFiloAppoggioPrimoEstremo(corlin::TTipoVerifica tipo, const TSorgentiFiloAppoggio& src, float L,
                                            int n, bool nonInv, int astaSef, int k, int s, int comb, float x,
                                            int appoggio, TSollAsta& mn, TSollAsta& mx, TSollAsta& cv,
                                            const TComponentiFilo& comp);
void SollecitazioniFiloAppoggioSecondoEstremo(corlin::TTipoVerifica tipo, const TSorgentiFiloAppoggio& src, float L,
                                              int n, bool nonInv, int astaSef, int k, int numElementi, int s, int comb,
                                              float x, int appoggio, TSollAsta& mn, TSollAsta& mx, TSollAsta& cv,
                                              const TComponentiFilo& comp);
// The same for the minimum and maximum records only (no vertical-load
// envelope is read).
void InviluppoSezioneAstaPrimoEstremo(corlin::TTipoVerifica tipo, const TSorgentiFiloAppoggio& src, float L, int n,
                                      bool nonInv, int astaSef, int k, int s, int comb, float x, int appoggio,
                                      TSollAsta& mn, TSollAsta& mx, const TComponentiFilo& comp);
void InviluppoSezioneAstaSecondoEstremo(corlin::TTipoVerifica tipo, const TSorgentiFiloAppoggio& src, float L, int n,
                                        bool nonInv, int astaSef, int k, int numElementi, int s, int comb, float x,
                                        int appoggio, TSollAsta& mn, TSollAsta& mx, const TComponentiFilo& comp);

// End forces of a check element: 15 singles per end.
struct TSollEstremiElemento {
    std::array<float, 30> V{};
};
// Fills one end (`fine` false: first end, from 0; true: last, from 15) from
// the envelope blocks, the permanent, variable and non-structural permanent
// diagrams at `stazione` (1..20), with the use-category coefficient.
void RiempiEstremoElemento(TSollEstremiElemento& r, bool fine, const TInviluppoDiagAsta& inv,
                           const TSollConciAsta& perm, const TSollConciAsta& acc, const TSollConciAsta* permNs,
                           int stazione, float psiDestUso);
// One end of a check element: its finite-element member, stations,
// orientation and length.
struct TEstremoElemento {
    int AstaSef = 0;
    int NSez = 0;
    bool NonInv = true;
    float Luce = 0;
};
// Face-of-support data of a beam span's two ends.
struct TFiloAppoggioCampata {
    bool SpostaSollI = false, SpostaSollF = false;
    float ConIn = 0, ConFi = 0;
    bool PilCaIn = false, PilCaFi = false; // the support is a concrete column
};
// Action positions of the permanent, variable and non-structural permanent
// loads (0 = none), with the use-category coefficient of each end.
struct TAzioniEstremi {
    int PosPermanenti = 0, PosVariabili = 0, PosPermanentiNs = 0;
    float PsiPrimo = 0, PsiUltimo = 0;
};
// End forces of a check element from the solver (no check sections): the
// first end at station 1 (n when inverted), the last at station n (1 when
// inverted); beams move the moments to the face of the support.
void SollecitazioniEstremiElemento(bool trave, corlin::TTipoVerifica tipo, corlin::TPreparaDatiInviluppo& inv,
                                   corlin::TDatiCalcoloSEF& calc, const TEstremoElemento& primo,
                                   const TEstremoElemento& ultimo, const TAzioniEstremi& az,
                                   const TFiloAppoggioCampata& filo, TSollEstremiElemento& out);

// The same from the check sections when given (first section of the first
// element and last section of the last element, both at station 1), else
// from the solver. The first end is moved to the face only at station 1 and
// the last only at station n, as the element's own ends.
void SollecitazioniEstremiElemento(bool trave, const TVetSezVerAste* sezioni, corlin::TTipoVerifica tipo,
                                   const TSorgentiFiloAppoggio& src, const TEstremoElemento& primo,
                                   const TEstremoElemento& ultimo, int numElementi, const TAzioniEstremi& az,
                                   const TFiloAppoggioCampata& filo, TSollEstremiElemento& out);

// Resisting moments in place of the envelope moments: four values of a beam
// (unless the shape is 'F') or eight of a column.
void MomentiResistentiTrave(TSollEstremiElemento& r, char16_t forma, const std::array<float, 4>& R);
void MomentiResistentiColonna(TSollEstremiElemento& r, const std::array<float, 8>& R);

// Capacity-design shear: 8 values (per end: minimum plane 1, minimum plane 2,
// maximum plane 1, maximum plane 2). False when nothing was computed.
double FattoreSovraresistenza(vantor::TNormativa codiceNorma, int classeDuttilita, bool trave);
bool CalcolaTaglioGerarchiaResistenze(std::array<float, 8>& cd, const TSollEstremiElemento& r, float L,
                                      vantor::TNormativa codiceNorma, int classeDuttilita, bool trave);
bool CalcolaTaglioGerarchiaElemento(bool trave, vantor::TNormativa codiceNorma, int classeDuttilita, std::array<float, 8>& cd,
                                    const TSollEstremiElemento& r, float luceNetta);
// Capacity shears into a section-force table (per element, per section, the
// values; positions 3, 4, 6, 7 are shears in the table's units of 10).
using TTabSollSezioni = std::vector<std::vector<std::vector<double>>>;
void ApplicaTaglioGerarchiaTabella(const std::array<float, 8>& cd, TTabSollSezioni& t);
// Capacity shears into the load cases of the first and last sections.
void ApplicaTaglioGerarchiaCarichi(const std::array<float, 8>& cd, TMatCarichiSezioni& c);
// What capacity design of one element reads from the model and the
// preferences.
struct TDatiGerarchiaElemento {
    bool Attiva = false;          // capacity design applies to the element
    vantor::TNormativa CodiceNorma = vantor::TNormativa::DM2018;
    int ClasseDuttilita = 2;      // 1 high, 2 low
    bool LunghezzaIntera = false; // the clear length is the members' full length
};
// The element's data for the capacity-design step: where the section forces
// come from, its two ends and the lengths that make its clear length.
struct TElementoGerarchia {
    bool Trave = true;
    const TVetSezVerAste* Sezioni = nullptr;
    corlin::TTipoVerifica Tipo = 0;
    TSorgentiFiloAppoggio Sorgenti;
    TEstremoElemento Primo, Ultimo;
    int NumElementi = 1;
    TAzioniEstremi Azioni;
    TFiloAppoggioCampata Filo;
    std::vector<float> LuciReali; // the real members added up
    float LunghezzaDaDedurre = 0;
};
// The model's capacity-design data for one element; the three flags exclude
// it (the callers' own reasons).
struct TPreferenzeVerifiche;
TDatiGerarchiaElemento DatiGerarchiaElemento(const nubrel::TInputMovra& modello, const TPreferenzeVerifiche& p,
                                             bool escl1, bool escl2, bool escl3);
// Clear length of the element: the real members' lengths, less the given
// length unless the full length counts.
double LuceNettaElemento(const TDatiGerarchiaElemento& g, const TElementoGerarchia& e);
// Capacity-design shears of an element into its section-force table (units
// of 10 of the shears): the end forces with the resisting moments of the
// element (four of a beam unless its shape is 'F', eight of a column), the
// capacity shears, then the first and last sections. True when the table
// changed.
bool CalcolaSollecitazioniSezioniAsta(const TDatiGerarchiaElemento& g, const TElementoGerarchia& e, char16_t forma,
                                      const std::array<float, 4>& momResTrave,
                                      const std::array<float, 8>& momResColonna, TTabSollSezioni& t);
// The same into the load cases of a beam element's sections, the end moments
// staying those of the envelopes.
bool CalcolaSollecitazioniSezioniTrave(const TDatiGerarchiaElemento& g, const TElementoGerarchia& e,
                                       TMatCarichiSezioni& c);
// Capacity shears never above the reference table's.
void CombinaSollecitazioniSezione(const TTabSollSezioni& rif, TTabSollSezioni& t);

// ---------------------------------------------------------------------------
// Load cases from member forces.
struct TStatoCarichi {
    double Torsione = 0;       // the torsion last used
    double TorsioneMaxColonna = 0;
    double Va = 0, Vb = 0;     // shears of the last envelope cases
    int ContaCasiNodo = 0;     // largest count of node cases at one end
};
void AggiungiCaricoSezioneSegno(TListaCarichiSezione& l, bool assoluto, double N, double Ma, double Mb, double Va,
                                double Vb, double T);
// `verifSoloTestaPiede`: the column preference; when not 0 the torsion is the
// column's largest.
void AggiungiCasoSezione(const TSollAsta& r, bool torsione, int verifSoloTestaPiede, TListaCarichiSezione& l,
                         TStatoCarichi& st);
void AggiungiCasiEstremiSezione(const TSollAsta& mn, const TSollAsta& mx, const TSollAsta& cv, bool accoppiaCV,
                                bool accoppiaMomenti, bool torsione, int verifSoloTestaPiede, TListaCarichiSezione& l,
                                TStatoCarichi& st);
void EstendiCarichiSezione(std::size_t n, TListaCarichiSezione& l);
// Cases of a column end at a structural node; `nodo` is the node's
// capacity-design block (none = not done).
void AggiungiCasiNodoColonna(int astaSef, bool torsione, int verifSoloTestaPiede, const TNodoAmpl* nodo,
                             const TSollAsta& mn, const TSollAsta& mx, TListaCarichiSezione& l, TStatoCarichi& st);

// Load cases from envelopes (beams).
struct TPrefCarichiTrave {
    bool ConsideraSNcompressione = true;
    bool ConsideraSNtrazioneTraviFond = true, ConsideraSNtrazioneTraviElev = true;
    bool ConsideraM12 = false;
};
void AggiungiCaricoSezione(TListaCarichiSezione& l, float etichetta, double N, double M5, double M7, double V6,
                           double V8, double T);
void GeneraCarichiSezioneDaInviluppo(char16_t forma, const TSollAsta& X, const TSollAsta& Y, float etichetta,
                                     bool torsione, const TPrefCarichiTrave& p, TListaCarichiSezione& l);
void OrdinaCarichiSezione(TListaCarichiSezione& l);
void AllungaCarichiSezione(std::size_t n, TListaCarichiSezione& l);
// Sorts every list of A and B, of C, D, E when their flags ask, and pads them
// all to the longest.
void OrdinaCarichiSezioni(TMatCarichiSezioni& A, TMatCarichiSezioni& B, TMatCarichiSezioni& C,
                          TMatCarichiSezioni& D, TMatCarichiSezioni& E, const std::array<bool, 9>& flag);
// Overstrength of the column above for amplifying a column's forces.
double FattoreGerarchiaColonna(vantor::TNormativa codiceNorma, char codiceDuttilita, double qX, double qY);
// Multiplies positions 4..8 of both records by min(R, gamma), R the largest of
// 1 and the four resisting moments.
void AmplificaSollecitazioniGerarchia(double gamma, const std::array<double, 4>& momentiResistenti, TSollAsta& r1,
                                      TSollAsta& r2);
// The same from the check record of the column above, already read: the
// safety ratio of its end at the node (its foot unless its head is there)
// bounds the factor of the design code and ductility class. Design code 1
// leaves both records unchanged.
struct TColonna;
void AmplificaSollecitazioniGerarchia(const TColonna& colonnaSopra, int filo, int piano, vantor::TNormativa codiceNorma,
                                      char codiceDuttilita, double qX, double qY, TSollAsta& r1, TSollAsta& r2);

} // namespace checkdata
