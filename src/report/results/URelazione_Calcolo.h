#pragma once
// What the report reads of the calculation: the calculation objects opened
// once per report run from the result files (linear results, envelopes,
// buckling, seismic assessment, verification summary), the soil pressures
// prepared before the document is opened, and the chapters that describe
// the calculation (accidental eccentricities, storey stiffnesses and
// centroids, equivalent static forces, modes, buckling) and list the soil
// pressures under the foundations.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/corlin/Sef_variabili.h"
#include "platform/quarnet/Delmor_variabili.h"
#include "platform/quarnet/Qorva_tipi.h"
#include "platform/vantor/Grafica.h"
#include "report/engine/UDatiValidazione.h"
#include "report/engine/URelazioneDatiCalcolo.h"

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class Tsef_IeT;
class TDatiCalcoloSEF;
class TDatiCalcoloBuckling;
class TPreparaDatiInviluppo;
class TDatiCalcoloPGA;
}

namespace report {

// ---------------------------------------------------------------------------
// Verification summary per element family and limit state (working file
// ".Ovrum"), written by the check run and read by the reports.

struct TVerSL_gen {
    bool Eseguita = false;
    float CoeffSMin = 100000.0f;
    float CoeffSMax = 0.0f;
    // Records a safety coefficient: the check ran, the extremes widen.
    void Assegna(float c);
    bool operator==(const TVerSL_gen&) const = default;
};

// Columns of a family: the seismic limit states and the three
// serviceability combinations.
enum TStatoLimiteRiepilogo : int { SR_SLV, SR_SLC, SR_SLD, SR_SLO, SR_SLERara, SR_SLEFreq, SR_SLEQuasiPerm, NumStatiRiepilogo };
enum TFamigliaRiepilogo : int {
    FR_TraveCA, FR_TraveCAelev, FR_TraveCAfond, FR_PilastroCA, FR_PareteCA, FR_Platea, FR_TraveME, FR_PilastroME,
    FR_TraveLE, FR_PilastroLE, FR_PareteMur, FR_PareteMur_Arm, FR_PlintiP, FR_PlintiD, FR_Pali, NumFamiglieRiepilogo
};
inline constexpr int NumSlotSolai = 14;

// The kinds of check a summary cell is kept for, per family and limit state:
// bending with axial force, uniaxial bending, shear, seismic (capacity
// design) shear, torsion, shear with torsion, ductility, masonry compression
// with bending, sliding shear, lateral compression, out-of-plane bending,
// member stability, service stresses, deflection, cracking, bearing
// capacity of the ground (footings, piles). New kinds go at the end: the
// file keeps the cells in this order.
enum TVerificaRiepilogo : int {
    VR_FlessComp, VR_FlessRett, VR_Taglio, VR_TaglioSis, VR_Torsione, VR_TaglioTorsione, VR_Duttilita, VR_PrexFlex,
    VR_TaglioScorr, VR_ComprLat, VR_FuoriPiano, VR_StabEl, VR_TensEser, VR_Deform, VR_Fess, VR_CarLim,
    NumVerificheRiepilogo
};
// The kinds a version 9 file kept per state (all but the bearing capacity).
inline constexpr int NumVerificheRiepilogoV9 = VR_CarLim;

// How many elements of a family passed, failed or were never checked at one
// limit state (or over all of them). An element whose check did not run is
// counted apart: never as passed.
enum TEsitoElementoRiepilogo : int { ER_Superato, ER_NonSuperato, ER_NonEseguito };
struct TConteggioEsiti {
    int32_t Superati = 0, NonSuperati = 0, NonEseguiti = 0;
    void Conta(TEsitoElementoRiepilogo e);
    int32_t Totale() const { return Superati + NonSuperati + NonEseguiti; }
    bool operator==(const TConteggioEsiti&) const = default;
};
// The outcome of one element from its least safety coefficient at a state
// (capacity over demand, NessunCoefficiente when nothing ran there) and the
// failure codes of its checks: passed only at 1 or more and with no code set;
// a coefficient that is not a number fails.
TEsitoElementoRiepilogo EsitoDaCoefficienteRiepilogo(bool eseguito, float coeffMin, bool codiciSuperati = true);

// The range records of the steel and timber member checks: 12-byte cells
// (largest ratio, least ratio, count) of demand over capacity, which the
// member check writes into the block of each member; steel: resistance,
// stability, deformability and the section class, then cells no check
// writes yet; timber: bending, shear, stability, deflection, then the same.
// Merging takes, cell by cell, the source's count where it holds one, the
// smaller least and the larger largest ratio (a target cell with no count
// takes the source's pair: its zeros are no ratios); a source cell with no
// count leaves the target as it is.
void UnisciRangeAcciaio(quarnet::TGEN_fsRangeRECORD_Pontar& a, const quarnet::TGEN_fsRangeRECORD_Pontar& da);
void UnisciRangeLegno(quarnet::TGEN_fsRangeRECORD& a, const quarnet::TGEN_fsRangeRECORD& da);
// Steel members of one family: the merge of their ultimate blocks' ranges.
struct TVerAcciaio {
    quarnet::TGEN_fsRangeRECORD_Pontar VerAcciaio;
    // The least safety factor (capacity over demand, the inverse of the
    // largest ratio) over the ratio cells that hold a count; 10000 for a
    // ratio 0 (nothing acts), NessunCoefficiente when none holds one.
    float GetCoeffMinSic() const;
    bool operator==(const TVerAcciaio&) const = default;
};
struct TVerLegno {
    quarnet::TGEN_fsRangeRECORD Legno;
    float GetCoeffMinSic() const;
    bool operator==(const TVerLegno&) const = default;
};

// The floor module's own records of a floor slot: the dry floors' steel
// or timber range records (each floor's as the module stored it with the
// floor: its governing member's), merged over the slot's strips and
// balconies. Their least factor also goes into the slot's SLV cell, as the
// steel and timber members' do into their families'.
// Cell by cell merge of the floor module's outcome cells: a source cell
// whose check applies marks the target so and keeps the smaller least and
// the larger largest factor; the others leave the target as it is.
void UnisciIntervallo(quarnet::TDati_Solaio_Ovrum& a, const quarnet::TDati_Solaio_Ovrum& da);
// The least safety factor over the outcome cells that hold factors
// (NessunCoefficiente when none holds one).
float CoeffMinSicIntervallo(const quarnet::TDati_Solaio_Ovrum& d);
// The cells of a cast floor by the summary's column they belong to: the
// casting phase's sheet stress and the final floor's bending, shear and
// punching are ultimate checks (SLV); the casting phase's deflection is
// taken under the unfactored loads (characteristic); cracking and
// deflection go to their own combination.
inline constexpr int NumCelleSolaioGettato = 11;
TStatoLimiteRiepilogo StatoCellaSolaioGettato(int cella);
// What one cell holds: no check (its flag clear), a check that met no
// demand (the flag set on a range that holds no factor, the least still
// above the largest as an empty range keeps them: 3.4e38 and 0; the module
// no longer writes it, older summaries hold it), or a range of factors (a
// least that is not a number included: it fails wherever read).
enum class TContenutoCellaSolaio { NonEseguita, NonSollecitata, Fattori };
TContenutoCellaSolaio ContenutoCellaSolaio(const quarnet::TDati_Solaio_Ovrum& d, int cella);
// The same least over the cells of one column only.
float CoeffMinSicIntervallo(const quarnet::TDati_Solaio_Ovrum& d, TStatoLimiteRiepilogo stato);

struct TVerSolaiModulo {
    // The slot holds dry floors checked by the floor module.
    bool ModuloSolai = false;
    // The cast floors' outcome cells, merged over the slot's floors: phase 1
    // sheet stress and deflection, phase 2 bending, shear, punching, and
    // cracking and deflection per combination.
    quarnet::TDati_Solaio_Ovrum DatiSolaio;
    TVerAcciaio VerAcciaio;
    TVerLegno Legno;
    // The least of the three (NessunCoefficiente when none holds a factor).
    float GetCoeffMinSic() const;
    bool operator==(const TVerSolaiModulo&) const = default;
};

// The range records a dry floor checked by the floor module keeps with its
// stored floor (the entry at `offset` of the floors' blob `blob`): false,
// and both left as they are, when the blob holds no entry there. A damaged
// entry throws.
bool LeggiRangeSolaioSecco(const std::filesystem::path& blob, int64_t offset, TVerAcciaio& acciaio, TVerLegno& legno);
// The outcome cells a cast floor checked by the floor module keeps with its
// stored floor (its output's), the same way; a damaged entry throws. The
// service deflection the module checked per combination, which its cells
// do not carry, is taken from the stored output's deflection results of
// that combination (where the module ran it) into the combination's cell.
bool LeggiCelleSolaioGettato(const std::filesystem::path& blob, int64_t offset, quarnet::TDati_Solaio_Ovrum& dati);

struct TStatiLimite {
    // 8: the validation records in full (7 kept only whether they were made).
    // 9: the cells per kind of check and the element counts.
    // 10: the bearing-capacity cell after the fifteen kinds of version 9.
    // 11: the steel and timber members' range records, the composite
    // columns' cells and the factor the piles' axial bearing capacity is
    // checked against.
    // 12: the state of each family's records when the summary was made.
    // 13: the floor slots' records of the floor module (SolaiModulo).
    // 14: the cast floors' outcome cells of those records (DatiSolaio).
    static constexpr int32_t Versione = 14;
    static constexpr int32_t VersioneMinima = 4;
    std::array<std::array<TVerSL_gen, NumStatiRiepilogo>, NumFamiglieRiepilogo> Famiglie{};
    std::array<std::array<TVerSL_gen, NumStatiRiepilogo>, NumSlotSolai> Solai{};
    // Per floor slot, the records of the floors the floor module checked
    // (empty when read from a file before version 13).
    std::array<TVerSolaiModulo, NumSlotSolai> SolaiModulo{};
    TdatiValid_Trave datiValid_Trave;
    TdatiValid_Pilastro datiValid_Pilastro;
    bool stampaT1 = false;
    float T1x = 0, T1y = 0, dx = 0, dy = 0;
    int32_t NumPiani = 0;
    // The same outcomes cell by cell per kind of check: the family cell above
    // is the least over its kinds.
    std::array<std::array<std::array<TVerSL_gen, NumVerificheRiepilogo>, NumStatiRiepilogo>, NumFamiglieRiepilogo>
        Verifiche{};
    // Elements counted per family and state, and over all states (the
    // element's own outcome, as the check run stored it); floor strips per
    // slot the same way.
    std::array<std::array<TConteggioEsiti, NumStatiRiepilogo>, NumFamiglieRiepilogo> EsitiStati{};
    std::array<TConteggioEsiti, NumFamiglieRiepilogo> Esiti{};
    std::array<std::array<TConteggioEsiti, NumStatiRiepilogo>, NumSlotSolai> EsitiStatiSolai{};
    std::array<TConteggioEsiti, NumSlotSolai> EsitiSolai{};
    // Steel and timber beams and columns by their range records (empty
    // when read from a file before version 11).
    TVerAcciaio TraveME, PilastroME;
    TVerLegno TraveLE, PilastroLE;
    // Composite steel-concrete columns by kind of check and state: counted
    // with the concrete columns and in their family cell, their kinds kept
    // apart, as they have tables of their own (empty when read from a file
    // before version 11).
    std::array<std::array<TVerSL_gen, NumVerificheRiepilogo>, NumStatiRiepilogo> PilastroComposto{};
    float CoeffMinComposto(TStatoLimiteRiepilogo s, TVerificaRiepilogo v) const;
    // The factor the piles' axial bearing capacity was checked against (the
    // plinth preferences'): the piles' bearing cell keeps the capacity factor
    // over it, so 1 is at the limit. 0 when not known (no pile checked, or
    // a file before version 11).
    float CoeffPortanzaPali = 0;
    // What is to be written beside the piles' bearing factor: the factor it
    // is the ratio to ("" when not known).
    std::string TestoCoeffPortanzaPali() const;
    // Whether a family's records could be read when the summary was made:
    // records a finished check run wrote and that are now gone, or records
    // damaged, cut short, of another model or of another calculation,
    // leave the family's cells empty (never a least factor made of what
    // was not read) and the family marked, so that its cells say so
    // instead of reading as not checked. Floor strips and balconies share
    // one mark. All read (RF_Letti) in a file before version 12.
    enum TStatoRecordRiepilogo : uint8_t { RF_Letti, RF_Mancanti, RF_NonValidi };
    std::array<uint8_t, NumFamiglieRiepilogo> StatoRecord{};
    uint8_t StatoRecordSolai = RF_Letti;
    // What the family's cells are to say in place of a factor ("" when its
    // records were read).
    std::string TestoStatoRecord(TFamigliaRiepilogo f) const;
    std::string TestoStatoRecordSolai() const;

    void InizializzaDati() { *this = TStatiLimite{}; }
    // One outcome of one kind of check: into its cell and its family's.
    void AssegnaVerifica(TFamigliaRiepilogo f, TStatoLimiteRiepilogo s, TVerificaRiepilogo v, float c);
    // The least coefficient of one kind of check of a family at a state.
    float CoeffMinVerifica(TFamigliaRiepilogo f, TStatoLimiteRiepilogo s, TVerificaRiepilogo v) const;
    // Least safety coefficient (capacity over demand) recorded at one limit
    // state: over the member families and the floor slots, the
    // serviceability state over its three combinations. The beams above
    // and below ground count once, in TraveCA, which holds every beam's
    // outcome. NessunCoefficiente when nothing was checked there.
    static constexpr float NessunCoefficiente = 3.4028235e38f;
    float GetCoeffMinSic_Slv() const;
    float GetCoeffMinSic_Slc() const;
    float GetCoeffMinSic_Sld() const;
    float GetCoeffMinSic_Slo() const;
    float GetCoeffMinSic_Sle() const;
    // The least of the five.
    float GetCoeffMinSic() const;
    // One family at one column of the summary (a cell never filled gives
    // NessunCoefficiente).
    float CoeffMinFamiglia(TFamigliaRiepilogo f, TStatoLimiteRiepilogo s) const;
    // Written beside the file and renamed over it: a failed write keeps the
    // old summary. EErroreIO when it cannot be written.
    void ScriviFile(const std::filesystem::path& file) const;
    // False, with the reason in `motivo` and the record untouched, for a
    // missing, short, damaged or older (below version 4) file.
    bool LeggiFile(const std::filesystem::path& file, std::string* motivo = nullptr);
    bool operator==(const TStatiLimite&) const = default;
};

// ---------------------------------------------------------------------------
// Calculation objects of the report run

extern std::unique_ptr<corlin::Tsef_IeT> DatiCalcoloRel;
extern std::unique_ptr<corlin::TDatiCalcoloBuckling> DatiCalcoloBucklingRel;
extern std::unique_ptr<corlin::TPreparaDatiInviluppo> DatiInviluppoRel;
extern std::unique_ptr<corlin::TDatiCalcoloPGA> DatiCalcoloPGARel;
extern TStatiLimite StatiLimiteRel;
extern bool StatiLimiteLetti;
// The list of beams strengthened by concrete enlargement was written in
// this document; cleared at the end of every run.
extern bool COSstampata;

// One result file the run could not use: which, and why.
struct TFileCalcoloNonUsabile {
    std::string file; // name without folder
    std::string motivo;
};
// The result files of the last opening that are missing or damaged.
extern std::vector<TFileCalcoloNonUsabile> FileCalcoloNonUsabili;

// Opens the calculation objects from the working files of the context
// (base name + ".calcolazione", + "Buckling", ".calcolazionePGA", ".Ovrum").
// Never throws: a file that is missing or damaged leaves its object empty
// and is listed in FileCalcoloNonUsabili. Only a calculated model looks for
// its result files.
void ApriCalcoliRelazione();
void ChiudiCalcoliRelazione();
// The file problem that keeps a paragraph from its data, as a reason for the
// list of skipped paragraphs ("" when the objects are usable).
std::string MotivoFileCalcolo(bool lineare, bool buckling = false);

// The names the chapters use for the context.
const corlin::TSefInput* DatiSefRelazione();
corlin::Tsef_IeT* CalcoloLineareRelazione();
corlin::TDatiCalcoloPGA* CalcoloPGARelazione();
// Real storeys above the base of the solved model (0 without a calculation).
int NumImpalcatiReali();

// ---------------------------------------------------------------------------
// Queries of the solved model

// Accidental eccentricities of real storey `piano` (cm): `frazione` (0.05
// for 5 %) of the storey's plan dimension along x and along y. The first
// shifts the storey force along y sideways in x, the second the force along
// x in y.
std::pair<double, double> GetEccentricitaAccidentali(const corlin::TSefInput& sef, double frazione, int piano);
// Centre of mass (3D) and centre of stiffness (2D) of each real storey
// (index = real storey, entry 0 the base, empty where no floor data).
void GetBaricentri(corlin::TDatiCalcoloSEF& calcolo, const corlin::TSefInput& sef, std::vector<corlin::TSefPunto3D>& cm,
                   std::vector<corlin::TSefPunto2D>& cr);
// Height of each real storey above the base (cm), from its nodes.
std::vector<double> QuoteImpalcatiReali(const corlin::TSefInput& sef);

// Nodal displacements of each action of the seismic directions, read by
// the mode table for the results chapters (entry = action position).
extern std::vector<std::vector<std::array<double, 6>>> CinematismiNodaliAzioni;
void LeggiCinematismiNodaliAzione(corlin::TDatiCalcoloSEF& calcolo, int riservato, int posizioneAzione,
                                  std::vector<std::vector<std::array<double, 6>>>& azioni,
                                  const nubrel::TInputMovra& modello);

// ---------------------------------------------------------------------------
// Table helpers of the calculation chapters

void ImpostaDimCarattereTabelle();
void ImpostaDimCarattereTesto();

// ---------------------------------------------------------------------------
// Calculation-type blocks (called by the calculation-type chapter)

// Accidental eccentricities, then stiffnesses and centroids per real storey.
void StampaTorsioniERigidezze(const nubrel::TInputMovra& modello);
// The equivalent static analysis: periods, spectrum, formulas and the
// storey forces with their totals.
void StampaAnalisiStaticaEquivalente(const nubrel::TInputMovra& modello);
// The modal block of one limit-state family (0 SLV/SLC, 1 SLD/SLO).
void StampaTabellaModiVibrare(const nubrel::TInputMovra& modello, int tipoVerifica);
// The linear buckling section (critical multipliers of the calculation).
void StampaAnalisiBucklingLineare();

// ---------------------------------------------------------------------------
// Soil pressures

// One block of a soil-pressure entry: the pressure (daN/cm², compression
// positive) at up to 40 stations and the combination that governs it.
struct TBloccoTensTer {
    std::array<double, 40> Valori{};
    int32_t Comb = 0;
};
// One foundation member or plate: its index in the solver lists, its
// stations (points, cm) and ten blocks by check kind (0 ultimate, 1 SLD,
// 2 characteristic, 3 frequent, 4 quasi-permanent, 8 SLC, 9 SLO).
struct TTensTerElemento {
    int32_t Indice = 0;
    int32_t NumStazioni = 0;
    std::vector<corlin::TSefPunto3D> Punti;
    std::array<TBloccoTensTer, 10> Blocchi{};
    std::array<bool, 10> Presente{}; // the calculation gave the block (its check kind has combinations)
};
using TMatTensTer = std::vector<TTensTerElemento>;

// Members of set A1 and A2, plates of set A1 and A2.
extern TMatTensTer TensTerAsteA1, TensTerPiastreA1, TensTerAsteA2, TensTerPiastreA2;

// The soil pressures of an assessed building combination by combination:
// one entry per foundation member (its stations) or plate on soil (one
// value, the peak over its elements' vertices); per check kind (0 SLV,
// 1 SLD, 8 SLC) one row per combination of the kind, from the first, of
// the pressures at the stations (daN/cm², compression positive; of a
// combination with seismic terms the sign that presses the soil more).
struct TTensTerCombElemento {
    int32_t Indice = 0;      // solver member, or solver plate record
    int32_t NumStazioni = 0; // member: segments + 1; plate: 1
    std::array<std::vector<std::vector<double>>, 10> Combinazioni;
};
using TMatTensTerComb = std::vector<TTensTerCombElemento>;
extern TMatTensTerComb ListaTensioniTerrenoAste, ListaTensioniTerrenoPiastre;
// Fills both lists from the linear calculation for the kinds given, on
// foundation set `insieme` (4: A1).
void TensioniTerrenoPerCombinazione(corlin::TDatiCalcoloSEF& calcolo, const corlin::TPreparaDatiInviluppo& inviluppo,
                                    const std::vector<corlin::TTipoVerifica>& tipi, int insieme,
                                    TMatTensTerComb& aste, TMatTensTerComb& piastre);
// The tables of one check kind `insieme` from the two lists: under the
// members ("Tensioni Terreno Aste": member, storey, grid lines, combination,
// X and pressure at the first, middle and last station) and under the
// plates ("Tensioni Terreno Piastre"). `massimi` false: every combination,
// the overall largest pressure marked " *"; true: only the rows that carry
// each element's largest pressure. `tabelle` false: the table references.
void StampaTensioniTerreno(int insieme, const nubrel::TInputMovra& modello, bool tabelle, bool massimi);

// Fills a matrix with the envelopes of the soil pressures under the
// foundation members (or the plates on soil) for foundation set 4 (A1) or 5
// (A2); `progresso` receives the fraction done.
void TensioniTerrenoTraviFondazione(const nubrel::TInputMovra& modello, corlin::TPreparaDatiInviluppo& inviluppo,
                                    const std::function<void(double)>& progresso, int insieme, TMatTensTer& matrice);
void TensioniTerrenoPiastreFondazione(const nubrel::TInputMovra& modello, corlin::TPreparaDatiInviluppo& inviluppo,
                                      const std::function<void(double)>& progresso, int insieme, TMatTensTer& matrice);


// The soil-pressure step of a report run: empties the four matrices and,
// when a soil-pressure paragraph (103, 1018, 2014, or the foundation
// report's structures 1998) is ticked and the
// calculation can be read, fills them. `progresso` gets the dialog text and
// the percentage. A result file that cannot be read is named in the list of
// skipped paragraphs.
void CalcolaTensioniTerreno(const std::function<void(const std::string&, int)>& progresso = {});

// Heading and legend of the soil-pressure paragraph for limit-state set 0,
// 8 or 1.
void StampaLegendaTensioniTerreno(int insieme, const nubrel::TInputMovra& modello, bool tabelle, std::string& idx,
                                  int riservato);
// The tables under foundation members, plates and direct plinths: codes 5
// and 6 by seismic limit state, the others by ultimate and serviceability
// combination.
void StampaTensioniTerrenoSismiche(const nubrel::TInputMovra& modello, bool tabelle, const std::string& idx);
void StampaTensioniTerrenoStatiche(const nubrel::TInputMovra& modello, bool tabelle, const std::string& idx);
// The paragraph of one limit-state set (the driver's rows 103, 1018, 2014;
// the foundation report's 1998 with set 0): `id` is the paragraph listed as
// skipped when the calculation cannot be read (0: the set's own row).
void StampaParagrafoTensioniTerreno(int insieme, const nubrel::TInputMovra& modello, int id = 0);

// The section on the critical load multiplier and the equivalent buckling
// length, with the table of the modes of the calculation.
void StampaTeoriaBuckling();
void StampaTeoriaBuckling(const std::vector<double>& moltiplicatori);
// Buckling section: the non-trivial solutions (inline), the geometric
// stiffness of a beam element, the equivalent buckling length.
vantor::TBitmap Image34();
vantor::TBitmap Image35();
vantor::TBitmap Image36();

} // namespace report
