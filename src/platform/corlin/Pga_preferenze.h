#pragma once
// The preferences of the seismic assessment of an existing building: which
// elements and limit states are checked and how, the behaviour factors and
// the classification of the members, the reference hazard of each limit
// state, the options that the check preferences take over, and the
// non-linear (pushover) part.
//
// The checks read the fixed part by field name, and some of them by its byte
// offset from the start of the record: the fixed part is a packed block whose
// fields sit at those offsets (the static_asserts below hold them there).
// Bytes between fields are reserved, zero, and ignored on reading.
//
// The preferences live in the calculation's preference file (the one the
// assessment object is given with setNomeFilePreferenze): a small header, the
// fixed block, and the non-linear part in its own format. A file that holds
// only the non-linear part (written by earlier releases) still reads: the
// fixed block then takes its defaults.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/vantor/Strutture.h"

namespace corlin {

// ---------------------------------------------------------------------------
// Non-linear part: which pushover analyses run (pattern, axis, sense,
// eccentricity sign and orthogonal action of each), the pattern scale, the
// joint checks on the gravity state, the push step and its end on the drop
// of the base shear, the fibre sizes, the hinge-length formula, the
// geometric transformations, and the bilinearisation and limit-state
// searches.
struct TPGA_PreferenzeCalcoloNL {
    // The analyses chosen by the user, in the order they run.
    std::vector<TDirAnalisiNL> Analisi = AnalisiPredefinite();
    bool VerificaNodiNL = false;
    uint8_t ScalaForzaRiferimento = 0; // 0: reference force 200, else 20 × this
    uint8_t SistemaMatriciNL = 0;      // 0 automatic, 1 and 2 the engine's other two systems
    bool ArrestoDecadimentoTaglio = true;
    uint8_t PercDecadimentoTaglio = 15;
    uint8_t UsaPassoSpostamento = 0;
    float PassoSpostamento = 0.5f; // cm
    bool CalcolaIrregolaritaPianta = false;
    uint8_t PercentualeOrtogonale = 30;
    bool TrasformazionePilastriNL = false, TrasformazioneTraviNL = false;
    // The stirrups confine the core (its ultimate strain by Kent and Park).
    bool ConfinamentoStaffeNL = true;
    bool ApplicaRinforziNL = true, ConfinamentoRinforziNL = true;
    uint8_t FormulaCernieraNL = 0;
    // Fibre sizes (cm) of sides shorter than 100 cm and of longer ones.
    double DimensioneFibra = 2.5, DimensioneFibraLunghi = 5;
    // Control point: 0 automatic, 1 storey with centre of mass, 2 nodes of a
    // storey, 3 chosen node. The run copies them from the general data.
    uint8_t TipoPuntoControllo = 0;
    int PianoControllo = 0, NodoControllo = 0;
    // The two per-limit-state switch sets (SLC, SLV, SLD, SLO): the limit
    // state is checked on the bilinear curve, and its capacity PGA searched.
    std::array<bool, 4> VerificaStati{true, true, true, true};
    std::array<bool, 4> RicercaPGA{true, true, true, true};
    double PGAInizio = 0.01, PGAFine = 2.0, PGAPasso = 0.01;
    std::array<double, 4> TRDomanda{975, 475, 50, 30};

    // The analyses to run under a design code: the chosen ones in their
    // order, without repeats; when none is chosen, the code's own set (see
    // AnalisiPredefinite).
    std::vector<TDirAnalisiNL> Esegui(vantor::TNormativa normativa) const;

    // The codes' set: a pattern of the first group (the static seismic
    // forces) and one of the second (the storey masses), each along ±X and
    // ±Y with both signs of the accidental eccentricity: 16 analyses.
    static std::vector<TDirAnalisiNL> AnalisiPredefinite();

    bool operator==(const TPGA_PreferenzeCalcoloNL&) const = default;
};

// Reads the non-linear part from a preference file, whether it holds only
// that part or the whole preferences; a file that does not exist gives the
// defaults. A damaged file, a value out of range or a newer version raises
// std::runtime_error with an Italian message; nothing is changed then.
TPGA_PreferenzeCalcoloNL LeggiPreferenzeCalcoloNL(const std::filesystem::path& file);
// The same from the bytes of such a file (an archive entry read in memory);
// `file` only names it in the messages.
TPGA_PreferenzeCalcoloNL PreferenzeCalcoloNLDaBytes(const std::string& dati, const std::filesystem::path& file);
// Writes the non-linear part into a temporary file beside `file` and then
// renames it over `file`, so that a failed write leaves the old preferences.
// When `file` holds the whole preferences, the other part is kept.
void ScriviPreferenzeCalcoloNL(const std::filesystem::path& file, const TPGA_PreferenzeCalcoloNL& p);

// ---------------------------------------------------------------------------
// Fixed part (1,024 bytes). Switches are bytes, 0 or 1.
#pragma pack(push, 1)
struct TPGA_PreferenzeCalcoloBlocco {
    // Families admitted to the assessment checks, by material.
    // 0: concrete members, with their joints, foundation beams, plinths and
    // concrete rafts
    uint8_t VerificaAsteCA = 1;          // 0
    uint8_t VerificaAsteAcciaio = 1;     // 1
    uint8_t VerificaAsteLegno = 1;       // 2
    uint8_t VerificaPareteCA = 1;        // 3
    uint8_t VerificaPareteMuratura = 1;  // 4
    uint8_t VerificaPareteLegno = 1;     // 5
    // An element whose capacity at the limit state is found is not checked
    // again on later steps.
    uint8_t SaltaElementiTrovati = 1;    // 6
    // A limit state that has failed is checked again on later steps.
    uint8_t RiverificaStatiLimite = 0;   // 7
    uint8_t VerificaSLCPGA = 0;          // 8: collapse element checks
    uint8_t VerificaSLOPGA = 0;          // 9: operational drift check
    uint8_t VerificaSLDResPGA = 0;       // 10: damage element checks (resistance)
    // Columns checked in uniaxial bending about each axis instead of biaxial.
    uint8_t FlessCompRettaPGA = 1;       // 11
    // Ductile mechanisms: 0 chord rotation or bending with axial force in one
    // mechanism, 1 both apart, other values bending with axial force only.
    uint8_t TipoVerificaDuttiliPGA = 0;  // 12
    uint8_t LivelliAccelerazionePGA = 0; // 13: capacity of each mechanism
    // 1-5 upgrading (cases a-e), 6 improvement; 0 not stated.
    uint8_t TipoInterventoPGA = 0;       // 14
    // Plastic-hinge length: 0 the code's formula, 1 Roride & Vudurudid,
    // 2 Eurocode 8-3 A.9, others Panagiotakos & Fardis.
    uint8_t FormulaCernieraPGA = 0;      // 15
    // Beam-column joints: confinement by the converging elements judged
    // (off: every joint confined), members' moments and resisting moments,
    // FRP strengthening in the linear and in the non-linear check, stirrups
    // of an unstrengthened joint.
    uint8_t ValutaConfinamentoNodi = 1;  // 16
    uint8_t MomentiNodiPGA = 1;          // 17
    uint8_t RinforziNodiPGA = 1;         // 18
    uint8_t StaffeNodiPGA = 1;           // 19
    uint8_t RinforziNodiNL = 1;          // 20
    float FattoreStrutturaFragili = 1.5f; // 21: q of a brittle member, qF
    // One class for every concrete member (bytes 25, 146) instead of the
    // classification criterion; the same for walls.
    uint8_t ClassificazioneImposta = 0;       // 25
    uint8_t ClassificazioneImpostaPareti = 0; // 26
    uint8_t ClasseImpostaPareti = 0;          // 27: 0 brittle, else ductile
    uint8_t CriterioTaglioFlessionePareti = 1; // 28: shear before bending makes a wall brittle
    // The wall chord-rotation results are stored at every step, not only at
    // the first.
    uint8_t SalvaRotazioneParetiOgniPasso = 0; // 29
    uint8_t CapacitaRotazionePareti = 0;       // 30: passed to the wall chord-rotation check
    uint8_t Riservato31 = 0;
    // Options that the check preferences take over (foundations, damage
    // limitation, columns, beams, walls, rafts, floors).
    uint8_t Esegui_Verifica_capacita_portante = 1; // 32
    uint8_t Calc_Port_Da_Strat = 1;
    uint8_t Metodo_verifica_capacita_portante = 3;
    uint8_t Fondazioni_miste_6_4_3_3 = 0;
    uint8_t ConsideraEffettoInerzialeFondazione = 1;
    uint8_t ConsideraEffettoCinematicoSottosuolo = 1;
    float qlimd_Slc_bt_A1 = 1, qlimd_Slc_lt_A1 = 1, qlimd_Slc_bt_A2 = 1, qlimd_Slc_lt_A2 = 1; // 38
    float qlimd_Sld_bt_A1 = 1, qlimd_Sld_lt_A1 = 1, qlimd_Sld_bt_A2 = 1, qlimd_Sld_lt_A2 = 1; // 54
    uint8_t Sld_ValoreLimiteSL = 0; // 70
    uint8_t Sld_TipoVerifica = 1;
    float Sld_Drp = 0.0075f;        // 72: drift limit
    uint8_t PilasCA_VerifSoloTestaPiede = 1; // 76: 1 top and foot only
    float PilasCA_CotTetaMin = 1, PilasCA_CotTetaMax = 2.5f; // 77
    uint8_t PilasMe_EseguiVerificaTorsione = 1; // 85
    uint8_t PilasMe_Ver_Stab_Pres_Fles = 0;
    uint8_t TraveCA_ConsideraM12 = 0; // 87
    uint8_t TraveCA_ConsideraSNcopressione = 0;
    uint8_t TraveCA_ConsideraSNtrazioneTraviFond = 0;
    uint8_t TraveCA_ConsideraSNtrazioneTraviElev = 0;
    float TraveCA_CotTetaMin = 1, TraveCA_CotTetaMax = 2.5f; // 91
    uint8_t TraveMe_Ver_Stab_Fles_Tors = 0; // 99
    uint8_t TraveMe_Ver_Stab_Pann_Anim = 0;
    uint8_t PareteCA_EseguiVerTag = 1; // 101
    uint8_t PareteCA_ConsideraSNtraz = 1; // the walls' axial tension counts
    float PareteCA_CotTetaMin = 1, PareteCA_CotTetaMax = 2.5f; // 103
    float PareteMur_VerEC6_CarVento = 60, PareteMur_FsuHmin = 0.3f; // 111
    uint8_t PareteMur_VerTaglDiag = 1; // 119: diagonal shear of masonry piers
    uint8_t PlateaCA_MediaSollecitazioni = 1; // 120
    uint8_t Stc_TipoVincolo = 0;              // 121
    int32_t Stc_MomMaxCamp = 12;              // 122
    std::array<uint8_t, 11> Riservato126{};
    float FattoreStrutturaDuttili = 3.0f; // 137: q of a ductile member, qD
    uint8_t Riservato141 = 0;
    // Classification criterion: 0 ductility requirements, 1 capacity against
    // demand (strength hierarchy), other values every concrete member brittle.
    uint8_t ClassificazionePerResistenze = 0; // 142
    // q of a ductile member from its deformation capacity, between qF and qD.
    uint8_t FattoreStrutturaPerElemento = 0;  // 143
    // The structure is regular: that q is not multiplied by 0.8.
    uint8_t StrutturaRegolare = 0;            // 144
    uint8_t Riservato145 = 0;
    int32_t ClasseImposta = 0; // 146: the class of byte 25, 0 brittle, else ductile
    std::array<uint8_t, 5> Riservato150{};
    // Shear demand of existing and of strengthened members from the elastic
    // forces with q = 1.5.
    uint8_t TaglioEsistentiQ15 = 1;  // 155
    uint8_t TaglioRinforzatiQ15 = 1; // 156
    std::array<uint8_t, 231> Riservato157{};
    // Cyclic shear degradation of the stirrups at the member ends.
    uint8_t VerTaglio_C8_7_2_8 = 0; // 388
    std::array<uint8_t, 131> Riservato389{};
    // Reference (demand) return periods in years and ag in g of each limit
    // state; an ag of 0 stands for the site's.
    int32_t TrRiferimentoSLVPGA = 475, TrRiferimentoSLDPGA = 50; // 520
    int32_t TrRiferimentoSLCPGA = 975, TrRiferimentoSLOPGA = 30; // 528
    float AgRiferimentoSLVPGA = 0; // 536
    float AgRiferimentoSLDPGA = 0; // 540
    std::array<uint8_t, 2> Riservato544{};
    float AgRiferimentoSLCPGA = 0; // 546
    float AgRiferimentoSLOPGA = 0; // 550
    std::array<uint8_t, 24> Riservato554{};
    // Moments of the gravity loads kept apart: 0 no, 1 structural permanent,
    // 2 structural and non-structural permanent.
    uint8_t CarichiGravitaPGA = 2; // 578
    uint8_t Riservato579 = 0;
    // Strengthened members are assessed with their strengthening (FRP,
    // steel straps, jacketing).
    uint8_t ApplicaRinforzi = 1; // 580
    // The strengthening confines the concrete in the deformation capacity of
    // a beam's final and initial end and of a column's foot and top.
    uint8_t ConfinamentoRinforzoTraveFine = 1;      // 581
    uint8_t ConfinamentoRinforzoPilastroPiede = 1;  // 582
    uint8_t ConfinamentoRinforzoTraveInizio = 1;    // 583
    uint8_t ConfinamentoRinforzoPilastroTesta = 1;  // 584
    std::array<uint8_t, 232> Riservato585{};
    uint8_t EspulsioneTamponamentiPGA = 0; // 817: infill expulsion checks
    std::array<uint8_t, 5> Riservato818{};
    // The applicability test of linear analysis from the demand-to-capacity
    // ratios of the ductile elements.
    uint8_t VerificaApplicabilitaLineare = 1; // 823
    std::array<uint8_t, 200> Riservato824{};
};
#pragma pack(pop)

static_assert(sizeof(TPGA_PreferenzeCalcoloBlocco) == 1024);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, FattoreStrutturaFragili) == 21);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, ClassificazioneImposta) == 25);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, Esegui_Verifica_capacita_portante) == 32);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, Stc_MomMaxCamp) == 122);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, FattoreStrutturaDuttili) == 137);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, ClassificazionePerResistenze) == 142);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, FattoreStrutturaPerElemento) == 143);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, StrutturaRegolare) == 144);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, ClasseImposta) == 146);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, TaglioEsistentiQ15) == 155);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, TaglioRinforzatiQ15) == 156);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, VerTaglio_C8_7_2_8) == 388);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, TrRiferimentoSLVPGA) == 520);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, AgRiferimentoSLVPGA) == 536);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, AgRiferimentoSLDPGA) == 540);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, AgRiferimentoSLCPGA) == 546);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, AgRiferimentoSLOPGA) == 550);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, CarichiGravitaPGA) == 578);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, ApplicaRinforzi) == 580);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, ConfinamentoRinforzoPilastroTesta) == 584);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, EspulsioneTamponamentiPGA) == 817);
static_assert(offsetof(TPGA_PreferenzeCalcoloBlocco, VerificaApplicabilitaLineare) == 823);

// The whole record: the fixed block at offset 0, then the non-linear part.
struct TPGA_PreferenzeCalcolo : TPGA_PreferenzeCalcoloBlocco {
    TPGA_PreferenzeCalcoloNL NL;

    // The first switch set of the non-linear analysis by limit state.
    bool VerificaNLSLCPGA() const { return NL.VerificaStati[0]; }
    bool VerificaNLSLVPGA() const { return NL.VerificaStati[1]; }
    bool VerificaNLSLDPGA() const { return NL.VerificaStati[2]; }
    bool VerificaNLSLOPGA() const { return NL.VerificaStati[3]; }
    // The byte at `offset` of the fixed block.
    uint8_t Byte(std::size_t offset) const;

    bool operator==(const TPGA_PreferenzeCalcolo& b) const;
};

// The first value out of range, as an Italian sentence; empty when none.
std::string ValoreNonValidoPreferenzePGA(const TPGA_PreferenzeCalcolo& p);

// Raises vantor::EMovra with an Italian message when a value is out of range
// (of the fixed block or of the non-linear part).
void ControllaPreferenzePGA(const TPGA_PreferenzeCalcolo& p);

// Reads the whole preferences; a file that does not exist gives the
// defaults, one of the non-linear part only gives the defaults of the rest.
// A damaged or short file, a value out of range or a newer version raises
// std::runtime_error with an Italian message.
TPGA_PreferenzeCalcolo LeggiPreferenzeCalcoloPGA(const std::filesystem::path& file);
// The same from the bytes of such a file; an empty one is damaged.
TPGA_PreferenzeCalcolo PreferenzeCalcoloPGADaBytes(const std::string& dati, const std::filesystem::path& file);
// Writes the whole preferences through a temporary file and a rename. A
// value out of range raises std::runtime_error and writes nothing.
void ScriviPreferenzeCalcoloPGA(const std::filesystem::path& file, const TPGA_PreferenzeCalcolo& p);

// How many writes this program has made to `file` (through the two writers
// above): readers that keep the values compare it with the file's time.
uint64_t ScrittureFilePreferenzePGA(const std::filesystem::path& file);

} // namespace corlin
