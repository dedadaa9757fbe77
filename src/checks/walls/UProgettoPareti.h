#pragma once
// Storey design of a reinforced-concrete wall pier: the vertical bars in
// two end bands (the confined zones of the critical height, NTC 2018
// §7.4.6.2.4) and a web band, or uniform over the pier elsewhere, within
// the least and largest ratios and spacings of NTC 2018 §4.1.6.1.4 and
// §7.4.6.2.4; the horizontal bars and the ties; the detailing comparisons
// against the norm's diameters and spacings; then every check of the
// designed bars: bending with axial force and shear at the ultimate limit
// state (UVerificaPareteCA.h), the same at the damage state, and the
// service stresses and crack widths (EN 1992-1-1 7.2, 7.3.4).
//
// Units: daN, cm, daN·cm, daN/cm²; diameters in mm; crack widths in mm.
// Axial forces positive in compression.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "checks/sections/UArmatureComuni.h"
#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// --- Layout rules --------------------------------------------------------

// Least and largest ratio of the vertical bars inside the confined end
// zones and outside them, those of a pier of a wall with openings
// (RapportiVerticaliAperture): 1 % in the confined ends under the Italian
// rules, 0.5 % in a DCM or DCH wall's boundary elements under Eurocode 8.
// `ignora`: the user set the norm's prescriptions aside; `esente`: a large
// lightly reinforced wall (no confined ends).
struct TPercentualiVerticaliParete {
    double MinConf = 0, MaxConf = 0, MinNonConf = 0, MaxNonConf = 0;
};
TPercentualiVerticaliParete PercentualiArmaturaVerticaleParete(bool ignora, vantor::TNormativa norma, bool sismica,
                                                               bool esente, char classe);

// End-band length lc, the norm's confined end (LunghezzaConfinataProgAp:
// max(0.2 L, 1.5 s) under the Italian rules, max(0.15 L, 1.5 s) under
// Eurocode 8), and web length L - 2 lc; a uniform pier is one band of
// length L.
void LunghezzeZoneParete(vantor::TNormativa norma, bool uniforme, double s, double L, double& lc, double& lm);

// Largest spacing of the vertical bars: 30 cm in a seismic zone, 50 cm
// elsewhere (Eurocode: min(3 s, 40)); the user's value when the
// prescriptions are set aside.
double InterasseMaxArmVerticale(vantor::TNormativa norma, bool sismica, bool ignora, double maxUtente, double s);

// Bar crossings left without a tie: k = floor(100/sh) floor(100/sv)
// crossings per m² and n ties per m² leave floor(k/n) - 1 (0 when k <= n).
int NumeroBarreNonLegate(int n, double sv, double sh);

// Ties per m²: 9 (D.M. 2008) or 6 (the other norms' least; NTC 2018
// §7.4.6.2.4 asks 9 in a seismic zone, which the design lays).
int NumeroLegatureParete(vantor::TNormativa norma);

// A wall whose critical storey takes the high-ductility boundary elements:
// class DCH under Eurocode 8 (EN 1998-1 5.5.3.4.5), CD"A" under NTC 2018
// (§7.4.6.2.4).
bool ConfinamentoAltaDuttilitaParete(vantor::TNormativa norma, char classe);

// Largest vertical diameter of the norm: the thickness in cm taken as mm
// (made even, at least 6) for the national norms in a seismic zone, else 30.
int DiametroMaxVerticaleParete(vantor::TNormativa norma, bool sismica, double s);

// Edge-thickening bars of D.M. 2008 walls: extra horizontal bars at the
// wall's two ends within the critical height, for a wall that is not large
// and lightly reinforced, on a storey starting below h_cr.
bool RichiedeInfittimentoBordi(vantor::TNormativa norma, bool grandeDebolmenteArmata, double quotaBase, double hcr);
// Height of the critical zone above the storey's base (0 when none).
double AltezzaResiduaZonaCritica(vantor::TNormativa norma, double quotaBase, double hcr);
// Least horizontal length of the edge bars for thickness s and length l:
// g = max(1.5 s, 0.2 l) (D.M. 2008; 0.15 l for the other norms); when g
// passes 0.5 l - 10 the ends would meet: max(s, 0.2 l) (or 0.15 l).
double SviluppoMinInfittimento(vantor::TNormativa norma, double s, double l);

// The edge-thickening bars of a D.M. 2008 wall's storey (D.M. 2008
// §7.4.6.2.4): horizontal bars of diameter `Diametro` every `Interasse`
// from `QuotaIniziale` over `SviluppoVerticale` above the storey's base,
// reaching `SviluppoSx` / `SviluppoDx` from the wall's left and right ends
// (each the reach to the vertical row at or past the least length, plus a
// vertical and an edge bar's diameter). All zero when none are laid.
struct TInfittimentoBordiPareteCA {
    double QuotaIniziale = 0, Interasse = 0, SviluppoSx = 0, SviluppoDx = 0, SviluppoVerticale = 0;
    int Diametro = 0;
    bool PresenzaSx = false, PresenzaDx = false;
    bool Presente() const { return PresenzaSx || PresenzaDx; }
};

// Reach of the least length x along a wall's vertical rows (positions from
// the left end, ascending): from the first row to the first row at least x
// away, and from the last row back to the first at least x away (the whole
// row when none is that far). Rows fewer than two: 0, 0.
struct TSviluppoBordiParete {
    double Sx = 0, Dx = 0;
};
TSviluppoBordiParete SviluppoEffettivoBordi(const std::vector<double>& posizioni, double x);

// What the edge-thickening design of a wall of one piece needs.
struct TDatiInfittimentoBordiParete {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2008;
    bool Richiesto = false;   // RichiedeInfittimentoBordi
    bool Sismica = false, ZonaCritica = false, IgnoraPrescrizioni = false;
    char Classe = 'B';
    double t = 0, L = 0;
    int FiVerticali = 0;                 // mm, of the rows laid
    std::vector<double> PosizioniVerticali;
    double AltezzaBordi = 0;             // height of the critical zone left above the base, within the storey
    int FiMinOrizzUtente = 0;            // the user's horizontal limits (0: none)
    double PassoMaxOrizzUtente = 30, PassoMinOrizzUtente = 0;
};
// The diameter is the norm's least horizontal one (for a 12 mm vertical
// bar), or the user's least when it lies within the norm's range; the
// spacing the largest horizontal spacing of the norm at the vertical
// diameter laid (in a seismic critical zone min(8 φv, 10 cm)), else the
// user's largest. None when not required, when half the wall is not
// longer than the least length, or when the two ends would meet.
TInfittimentoBordiPareteCA ProgettaInfittimentoBordi(const TDatiInfittimentoBordiParete& d);

// Where the wall sheet reads the edge bars in a panel's element result
// (26 bytes from `ElemPareteBordi::Blocco`): the starting height, a byte
// left 0, the diameter, the spacing, the left and right reach, the height,
// the two presence bytes.
namespace ElemPareteBordi {
inline constexpr std::size_t Blocco = 148, QuotaIniziale = 0, NumTondini = 4, Diametro = 5, Interasse = 8,
                             SviluppoSx = 12, SviluppoDx = 16, SviluppoVerticale = 20, PresenzaSx = 24,
                             PresenzaDx = 25, Fine = 26;
}
void ScriviInfittimentoBordiPareteCA(const TInfittimentoBordiPareteCA& b, uint8_t* e);
// The same 26 bytes at `x` itself (a pier's record keeps them elsewhere),
// and read back (an all-zero block: none).
void ScriviBloccoInfittimentoBordi(const TInfittimentoBordiPareteCA& b, uint8_t* x);
TInfittimentoBordiPareteCA LeggiBloccoInfittimentoBordi(const uint8_t* x);

// The edge-thickening bars of the piers of a D.M. 2008 wall storey with
// openings. Every pier, between the wall's ends and the openings' sides,
// is a wall of its own length whose two ends get the bars by the rule of
// ProgettaInfittimentoBordi with its own least length, rows and vertical
// diameter; a pier too short for two end zones gets none, unless it
// stands at an end of the wall (`EstremoSx`, `EstremoDx`): the wall's end
// is then the edge that needs them, and the pier carries the zone at that
// end alone, as long as half the wall (`parete.L`, the whole wall's
// length) is longer than the pier's least length. `parete` the storey's
// data (norm, zone, class, thickness, height, the user's limits; its rows
// unused), per pier its length, its vertical diameter and the axes of its
// rows from its start.
struct TMaschioInfittimentoBordi {
    double L = 0;
    int FiVerticali = 0;
    std::vector<double> Posizioni;
    bool EstremoSx = false, EstremoDx = false; // the pier starts / ends at the wall's end
};
std::vector<TInfittimentoBordiPareteCA>
ProgettaInfittimentoBordiMaschi(const TDatiInfittimentoBordiParete& parete,
                                const std::vector<TMaschioInfittimentoBordi>& maschi);
// The axes of `righe` uniform rows `passo` apart, centred on a pier `L`
// long, as the wall-section check lays them; fewer than two rows, or a
// spacing that is not positive: none.
std::vector<double> PosizioniUniformiMaschio(double L, int righe, double passo);

// --- Storey design ---------------------------------------------------------

// The vertical bars of one pier: per face, `BarreBordo` bars in each end
// band and `BarreCentro` in the web (a uniform pier: all in band 1).
struct TArmaturaVerticalePareteCA {
    bool Uniforme = true;
    double lc = 0, lm = 0;        // band lengths (uniform: lc = L, lm = 0)
    int Fi = 0;                   // mm
    double PassoBordo = 0, PassoCentro = 0;       // largest spacings the design allowed
    double PassoEffBordo = 0, PassoEffCentro = 0; // spacings of the bars laid
    int BarreBordo = 0, BarreCentro = 0;
    double Bordo = 0;             // axis of the end bars from the pier's ends
    std::vector<double> Posizioni; // every row of two bars, along the pier
    double AreaBordo() const;     // both faces of one end band
    double AreaCentro() const;
    double Area() const;
};

// Rows of the layout: end bands from `Bordo`, the web's bars evenly inside.
void PosizioniArmaturaVerticale(double L, TArmaturaVerticalePareteCA& a);

// Service stresses of a cracked rectangular section (concrete without
// tension, steel n times the concrete), bent in the wall's plane.
struct TTensioniPareteCA {
    double N = 0, M = 0;
    double SigmaC = 0, SigmaS = 0; // largest concrete compression, largest steel tension
    double x = 0;                  // neutral axis from the compressed end
    bool Valida = false;
};
TTensioniPareteCA TensioniSezioneFessurataParete(double L, double t, const std::vector<double>& posizioni, int fi,
                                                double n, double N, double M);
// The same with a diameter per row (`diametri` as `posizioni`).
TTensioniPareteCA TensioniSezioneFessurataParete(double L, double t, const std::vector<double>& posizioni,
                                                const std::vector<int>& diametri, double n, double N, double M);

// Crack width by EN 1992-1-1 7.3.4 (k1 0.8, k2 0.5, kt 0.4) at the wall's
// tensioned end: effective area hc,eff t with hc,eff = min(2.5 (L - d),
// (L - x)/3, L/2), the bars inside it; c the cover of the vertical bars.
// The same section under its in-plane moment M and the moment across it
// Mf at once (compression positive, magnitudes; daN, daN·cm): the bars of
// the designed layout `x` (`PosizioniVerticali`, inside the horizontal
// bars), the concrete without tension, the steel n times it: the largest
// concrete compression and steel tension of the doubly bent cracked
// section (NTC 2018 §4.1.2.2.5). Its neutral axis is not given (x 0).
TTensioniPareteCA TensioniDueMomentiParete(const TDatiPareteCA& x, double n, double N, double M, double Mf);

struct TFessurePareteCA {
    double sr = 0, Rho = 0, DeltaEps = 0, wk = 0; // sr cm, wk mm
};
TFessurePareteCA AperturaFessureParete(double L, double t, const std::vector<double>& posizioni, int fi, double c,
                                       double Es, double Ecm, double fctm, const TTensioniPareteCA& s);
// The same with a diameter per row: the spacing term on the equivalent
// diameter Σφ²/Σφ of the bars in the effective area (EN 1992-1-1 (7.12)).
TFessurePareteCA AperturaFessureParete(double L, double t, const std::vector<double>& posizioni,
                                       const std::vector<int>& diametri, double c, double Es, double Ecm, double fctm,
                                       const TTensioniPareteCA& s);

// One serviceability combination's section forces.
struct TSollEsercizioPareteCA {
    double z = 0, N = 0, M = 0, MFuoriPiano = 0;
};

// What the storey design reads besides `TDatiPareteCA`.
struct TDatiProgettoPianoPareteCA {
    bool Sismica = false;          // the wall is dissipative
    bool ZonaCritica = false;      // the storey starts inside the critical height
    bool Uniforme = false;         // the user asks for uniform vertical bars
    bool IgnoraPrescrizioni = false;
    bool GrandeDebolmenteArmata = false;
    int FiMinV = 10, FiMaxV = 20;  // user limits of the vertical bars
    double PassoMinV = 10, PassoMaxV = 30;
    // The range the bars are grown in under the uniform bars of the wall's
    // pile (0: the user's limits above): the least diameter raised, the
    // largest spacing lowered (LimitiUniformiAperture).
    int FiMinUniforme = 0, FiMaxUniforme = 0;
    double PassoMaxUniforme = 0;
    // The storey's height, over which the horizontal bars are counted
    // against their least ratio (0: the first storey's, `hs`).
    double AltezzaPiano = 0;
    double fck = 0, fyk = 0, Ecm = 0, fctm = 0, n = 15;
    // Service limits (0: that check is not asked): rare, frequent,
    // quasi-permanent.
    std::array<double, 3> SigmaCLim{}, SigmaSLim{}, WkLim{};
    std::vector<TSollSezionePareteCA> Slu, Sld;
    std::array<std::vector<TSollEsercizioPareteCA>, 3> Sle;
    // D.M. 2008 edge-thickening bars (RichiedeInfittimentoBordi) over
    // `AltezzaBordi` above the base, and the user's horizontal limits.
    bool InfittimentoBordi = false;
    double AltezzaBordi = 0;
    int FiMinOrizzUtente = 0;
    double PassoMinOrizzUtente = 0, PassoMaxOrizzUtente = 30;
    // The user's bar limits of the storey, against which the horizontal
    // bars laid are compared (codes 125, 126, 129, 130; none when not
    // `Presenti`).
    TLimitiUtenteAperture LimitiUtente;
};

// The governing service result of one combination kind.
struct TEsercizioPareteCA {
    bool Eseguita = false;
    TTensioniPareteCA T;
    TFessurePareteCA F;
    double SigmaCLim = 0, SigmaSLim = 0, WkLim = 0, MFuoriPiano = 0;
    double CoeffTensioni = 100000, CoeffFessure = 100000;
};

// Outcome bytes of the storey, in the order of the wall's outcome record.
namespace ByteProgParete {
inline constexpr std::size_t SforzoNormale = 0, Flessione = 1, Taglio = 2, Spessore = 3, Tens = 4, Fess = 7, Sld = 10,
                             TaglioSld = 11, FiVertUtente = 12, FiVertNorma = 13, PassoVertUtente = 14,
                             PassoVertNorma = 15, QuantitaVertNorma = 16, QuantitaVertNecessNorma = 17,
                             FiOrizUtente = 18, FiOrizNorma = 19, PassoOrizUtente = 20, PassoOrizNorma = 21,
                             QuantitaOrizNorma = 22, FiLegature = 25, NumLegature = 26;
}

// Whether a piece's outcome bytes let it pass: the checks (bytes 0 to 10)
// and the steel against the norm's least and largest (the vertical bars
// below the least or above the largest, bytes 16 and 17; the horizontal
// bars below the least, byte 22) all 0. The other detailing comparisons
// are reported without failing the piece.
bool CodiciPezzoPareteSoddisfatti(const std::array<uint8_t, 35>& c);

// The same 35 bytes by their names (0 satisfied or not made, else a code
// of the concrete checks' message table): axial force, bending, shear,
// thickness, the three stress and three crack checks, the damage state
// (the eleven checks that fail a piece), the damage state's shear, then
// the detailing comparisons (CodiciPezzoPareteSoddisfatti: the steel
// below the norm's least or above its largest fails the piece too).
struct TByteRisProgEtVer_PSCA {
    uint8_t ByteVerSForzoAssialeNorm_R = 0, BRisProgPrexFlex_R = 0, BRisProgTAglio = 0, ByteContrSpessMin_R = 0;
    uint8_t ByteRisVerTensEserc_SLE_RR = 0, ByteRisVerTensEserc_SLE_FF = 0, ByteRisVerTensEserc_SLE_QP = 0;
    uint8_t ByteRisVerFess_SLE_RR = 0, ByteRisVerFess_SLE_FF = 0, ByteRisVerFess_SLE_QP = 0;
    uint8_t ByteRisVer_SLD = 0, BRisProgTAglior_SLD = 0;
    uint8_t Byte_FiArmVert_Confr_DefUtente = 0, Byte_FiArmVert_Confr_PrescrNorm = 0,
            Byte_Interax_ArmVert_Confr_DefUtente = 0, Byte_Interax_ArmVert_Confr_PrescrNorm = 0,
            Byte_QArmVert_Confr_PrescrNorm = 0, Byte_QArmV_NecessConfr_PrescrNorm = 0;
    uint8_t Byte_FiArm_Orizz_Confr_DefUtente = 0, Byte_FiArm_Orizz_Confr_PrescrNorm = 0,
            Byte_Interax_Arm_Orizz_Confr_DefUtente = 0, Byte_Interax_Arm_Orizz_Confr_PrescrNorm = 0,
            Byte_QArm_Orizz_Confr_PrescrNorm = 0, Byte_QArmOriz_NecessConfr_PrescrNorm = 0,
            Byte_QArm_Oriz_Vert_Confr_PrescrNorm = 0;
    uint8_t ByteFiArmLegature = 0, ByteNumLegaturePro_mq = 0;
    uint8_t ByteFiArm_InfittimentoBordi = 0, ByteInteraxArm_InfittimentoBordi = 0,
            ByteSviluppoOrizzArm_InfittBordi = 0, ByteSviluppoVerticaleArm_InfitBordi = 0;
    uint8_t ByteRisVer_ElemAcc_DURISOL = 0, ByteRisVer_CapDef = 0, ByteRisVer_Dutt_Confinamento = 0,
            ByteRisVer_Dutt_ProgDettagli = 0;
    static TByteRisProgEtVer_PSCA Da(const std::array<uint8_t, 35>& b)
    {
        TByteRisProgEtVer_PSCA r;
        std::memcpy(&r, b.data(), 35);
        return r;
    }
    std::array<uint8_t, 35> Byte() const
    {
        std::array<uint8_t, 35> b{};
        std::memcpy(b.data(), this, 35);
        return b;
    }
    // The piece passes by CodiciPezzoPareteSoddisfatti.
    bool Soddisfatto() const { return CodiciPezzoPareteSoddisfatti(Byte()); }
};
static_assert(sizeof(TByteRisProgEtVer_PSCA) == 35);
static_assert(offsetof(TByteRisProgEtVer_PSCA, ByteRisVer_SLD) == ByteProgParete::Sld);
static_assert(offsetof(TByteRisProgEtVer_PSCA, Byte_FiArm_Orizz_Confr_PrescrNorm) == ByteProgParete::FiOrizNorma);
static_assert(offsetof(TByteRisProgEtVer_PSCA, ByteNumLegaturePro_mq) == ByteProgParete::NumLegature);
static_assert(offsetof(TByteRisProgEtVer_PSCA, Byte_FiArmVert_Confr_DefUtente) == ByteProgParete::FiVertUtente &&
              offsetof(TByteRisProgEtVer_PSCA, Byte_Interax_ArmVert_Confr_DefUtente) == ByteProgParete::PassoVertUtente &&
              offsetof(TByteRisProgEtVer_PSCA, Byte_FiArm_Orizz_Confr_DefUtente) == ByteProgParete::FiOrizUtente &&
              offsetof(TByteRisProgEtVer_PSCA, Byte_Interax_Arm_Orizz_Confr_DefUtente) ==
                  ByteProgParete::PassoOrizUtente);
static_assert(offsetof(TByteRisProgEtVer_PSCA, ByteRisVer_Dutt_ProgDettagli) == 34);

struct TProgettoPianoPareteCA {
    bool ZonaCritica = false;
    TArmaturaVerticalePareteCA Vert;
    TPercentualiVerticaliParete Rho;
    double AreaMinBordo = 0, AreaMaxBordo = 0, AreaMinCentro = 0, AreaMaxCentro = 0;
    double RhoBordo = 0, RhoCentro = 0; // reached ratios
    bool MinimoRispettato = false;
    int FiOrizz = 0;
    double PassoOrizz = 0;
    // Ties: per m², diameter, vertical bars left untied between two tied
    // ones out of the confined ends (the web's, or the uniform layout's)
    // and, in a critical storey, in the confined ends.
    int LegatureMq = 0, FiLegature = 0, BarreNonLegate = 0, BarreNonLegateConf = 0;
    // Each confined end of a critical storey by the norm (0 elsewhere); the
    // end bands of a banded layout are this long.
    double LunghezzaConfinata = 0;
    std::array<uint8_t, 35> Codici{};
    std::vector<TRisultatoSezionePareteCA> Slu, Sld;
    std::array<TEsercizioPareteCA, 3> Sle;
    TInfittimentoBordiPareteCA Bordi;
    bool Verificata() const;
};

// Designs the bars of a single pier and checks them. Never NaN: bad data
// give the data code of the sections.
TProgettoPianoPareteCA ProgettaVerificaPianoPareteCA(const TDatiPareteCA& d, const TDatiProgettoPianoPareteCA& p);

// A wall's bars and base forces at a height, per metre of wall, for the
// regional building data: the storey whose span holds z (a height on a
// boundary goes to the lower storey; none: the first); the web's bars of a
// banded storey. Areas cm²/m, diameters mm, forces kN and kN·m.
struct TDatiLivelloParete {
    bool Trovato = false;
    int Piano = -1;               // 0-based storey chosen
    double AreaV = 0, BarreV = 0;
    int FiV = 0;
    double AreaO = 0, BarreO = 0;
    int FiO = 0;
    int LegatureMq = 0;
    double AreaBordo = 0;         // the bars of one end band
    int FiBordo = 0, BarreBordo = 0;
    // The D.M. 2008 edge-thickening bars at the wall's ends (0 without
    // them): diameter, spacing, and the two legs a stirrup round each
    // end holds (2 and 2).
    int FiInfittimento = 0;
    double PassoInfittimento = 0;
    int BracciInfittimento = 0, BracciInfittimentoBis = 0;
    double M = 0, V = 0, N = 0;   // at the storey's base
    // Read from a stored element only: the wall's critical height and the
    // storey's confined end length (cm, 0 out of the critical zone).
    double AltezzaCritica = 0, LunghezzaConfinata = 0;
    bool ZonaCritica = false;
};
TDatiLivelloParete DatiLivelloPareteAllaQuota(const std::vector<double>& altezze,
                                              const std::vector<TProgettoPianoPareteCA>& piani, double z);

// The bars of one confined end zone of a storey's layout (both faces; 0
// for a uniform layout), as the regional data count the wall's end column.
int BarrePilastrinoParete(const TArmaturaVerticalePareteCA& a);
// Writes the regional data into an element result: the end column's bars
// and diameter (clamped to a byte) and the element's forces.
void ScriviDatiSiercElementoParete(checkdata::TDatiOut_Elem& e, int numBarre, int fi,
                                   const checkdata::TDatiSoll_BaseElem& s);
// The same row read back from the base element of a storey's record (a
// pier of a wall with openings or a wall of one piece): the bars per metre
// of its web (the uniform layout's, or the central band's), the horizontal
// bars, the ties per m², the end column, the edge-thickening bars and the
// stored forces. `Trovato` false for a record of no designed bars.
TDatiLivelloParete DatiLivelloElementoParete(const checkdata::TDatiOut_Elem& e);
// The storey whose span holds z among the storeys' base elements
// (`elementi[k]` the base element of storey k, bottom first, with its
// height in `altezze`), read as DatiLivelloElementoParete.
TDatiLivelloParete DatiLivelloPareteAllaQuota(const std::vector<double>& altezze,
                                              const std::vector<const checkdata::TDatiOut_Elem*>& elementi, double z);

// Italian text of a detailing or service code of the storey ("" for 0).
std::string TestoCodiceProgettoParete(uint8_t codice);

// Offsets in a wall's element result (`TDatiOut_Elem`) of what the storey
// design keeps beside the section values: the bars, the service blocks
// (40-byte stresses: N, M in the plane, M across, σs,lim, σc,lim, σs, σc,
// S, the outcome byte at 36; 28-byte cracks: N, M in the plane, M across,
// wk,max, wk, S) and the flags of the checks that ran.
namespace ElemPareteCA {
inline constexpr std::size_t ArmOr = 80, ArmV = 92, TE_R = 372, TE_F = 412, TE_QP = 452, Fess_R = 492,
                             Fess_F = 520, Fess_QP = 548, Effettuate = 1012;
inline constexpr std::size_t EffFlex = 0, EffSld = 1, EffTaglio = 2, EffTaglioSld = 3, EffSforzo = 4,
                             EffSpessore = 5, EffTens = 6, EffFess = 9;
inline constexpr std::size_t LegatureElem = 132, ZonaConfElem = 1028;
// The confined ends' length of a critical storey (single, cm), where a
// pier of a wall with openings keeps its own; 0 elsewhere and in files
// written before.
inline constexpr std::size_t LungConfinataElem = 192;
} // namespace ElemPareteCA
static_assert(ElemPareteCA::ArmV + sizeof(checkdata::TDatiArm) <= ElemPareteCA::LegatureElem &&
              ElemPareteCA::LegatureElem + sizeof(checkdata::TDatiArmLegature) <= ElemPareteBordi::Blocco &&
              ElemPareteBordi::Blocco + ElemPareteBordi::Fine <= ElemPareteCA::LungConfinataElem &&
              ElemPareteCA::LungConfinataElem + 4 <= ElemPareteCA::TE_R &&
              ElemPareteCA::Effettuate + 16 <= ElemPareteCA::ZonaConfElem &&
              ElemPareteCA::ZonaConfElem < checkdata::TDatiOut_Elem::EsitoV);

// The end bands' length of a banded storey as its element result `e`
// keeps it, within (0, L/2]; a record written before it was kept: the rule
// storeys were then designed with, max(0.2 L, 1.5 s), at most L/2.
double LunghezzaConfinataElementoParete(const uint8_t* e, double s, double L);
// The same from the value read (`registrata`, 0 when none).
double LunghezzaConfinataRegistrataParete(double registrata, double s, double L);

// Writes the storey's bars, ties, service results and flags into element
// result `e` (1,056 bytes) of section `k` (0 base, 1 top); the service
// results, the storey's governing ones, with section 0 only. The ties go
// to the 16-byte block at `LegatureElem` (TDatiArmLegature), the critical
// storey's flag to `ZonaConfElem`.
void ScriviProgettoElementoPareteCA(const TProgettoPianoPareteCA& p, std::size_t k, uint8_t* e);

// --- Ductility and deformation capacity ----------------------------------

//
// Where the element result keeps them: the deformation-capacity block
// (52 bytes), the curvature-ductility block (24 bytes) and the
// detailing-ductility block (56 bytes); their run flags among the flags
// at `Effettuate`; their codes among the codes (`ByteRisProgEtVer`).
namespace ElemPareteCA {
inline constexpr std::size_t CapDef = 880, DuttConf = 932, DuttDett = 956;
inline constexpr std::size_t EffCapDef = 13, EffDuttConf = 14, EffDuttDett = 15;
inline constexpr std::size_t CodCapDef = 32, CodDuttConf = 33, CodDuttDett = 34;
} // namespace ElemPareteCA
// Singles of the deformation-capacity block: N (compression positive), M
// at the bottom end, the rotation demand, the
// capacity θu, the factor; then θy, φy, φu, Lv, Lpl and the limit state
// the capacity is of (byte: 0 SLV, 1 SLD, 8 SLC).
namespace BloccoCapDefParete {
inline constexpr std::size_t Nsd = 4, Msd = 8, Domanda = 12, ThetaU = 16, Coeff = 20, ThetaY = 24, PhiY = 28,
                             PhiU = 32, Lv = 36, Lpl = 40, Stato = 44;
}
// Singles of the curvature-ductility block.
namespace BloccoDuttConfParete {
inline constexpr std::size_t Nsd = 0, PhiY = 4, PhiU = 8, MuPhi = 12, MuEd = 16, Coeff = 20;
}
// Singles of the detailing block (bc the gross width, b0 the confined
// core's), then the ties' spacing, the outcome byte, the ties' diameter.
namespace BloccoDuttDettParete {
inline constexpr std::size_t Alfa = 4, OmegaWd = 8, MuEd = 12, NuD = 16, OmegaV = 20, EpsSyd = 24, Bc = 28, B0 = 32,
                             AlfaOmega = 36, Richiesto = 40, Passo = 44, Esito = 48, FiStaffe = 49;
}
inline constexpr uint8_t CodPareteCACapacitaDeformazione = 218;
inline constexpr uint8_t CodPareteCADuttilitaCurvatura = 219;
inline constexpr uint8_t CodPareteCADuttilitaDettagli = CodDuttilita; // as the piers of walls with openings

// Curvature-ductility demand of a wall's critical section (NTC 2018
// (7.4.3)): 1.2 (2 q0' − 1) for T1 ≥ TC, else 1.2 (1 + 2 (q0' − 1) TC/T1),
// with q0' = q0 MEd/MRd (EN 1998-1 5.4.3.4.2(2)), never below 1.
double DomandaDuttilitaCurvaturaParete(double q0, double MEd, double MRd, double TC, double T1);

// The available curvature ductility of the wall section bent in its plane
// (the designed layout of `d`, rows of two bars): φy at first yield (the
// most tensioned bar at fyd/Es or the edge at εc2), φy* = φy Mu/My, φu at
// the ultimate plane with the confined edge strain
// εcu2,c = εcu2 + 0.1 α ωwd (EN 1998-1 (5.21)); μφ = φu/φy*; factor
// μφ/μEd. Bad data or an axial force beyond the section: not verified,
// factor 0, never NaN.
struct TDuttilitaCurvaturaParete {
    bool Eseguita = false, Verificata = false;
    double N = 0, PhiY = 0, PhiYEquiv = 0, PhiU = 0, MuPhi = 0, MuEd = 0, Coeff = 0;
    double EpsCuConf = 0;
};
TDuttilitaCurvaturaParete DuttilitaCurvaturaParete(const TDatiPareteCA& d, double NEd, double MuEd,
                                                   double alfaOmegaWd);

// Chord rotation of a wall's storey (Circolare 2019 C8.7.2.3.2, EN 1998-3
// A.3.2): θy = φy Lv/3 + 0.002 (1 − 0.125 Lv/h) + 0.13 φy db fy/√fc
// (walls), θu by the plastic hinge (C8.7.2.5, γel 1.5) through the
// routines of the existing members (URotazioniCorda.h); the capacity of
// the limit state: θy at SLD, 3/4 θu at SLV, θu at SLC. Lv = M/V.
struct TDatiCapacitaDeformazioneParete {
    double N = 0, M = 0, V = 0; // compression positive; magnitudes
    double Domanda = 0;          // chord-rotation demand (rad)
    double fc = 0, fy = 0, Ec = 0; // mean strengths over the confidence factor (daN/cm²)
    uint8_t Stato = 0;           // 0 SLV, 1 SLD, 8 SLC
    bool DettagliSismici = true; // clear: θu × 0.85 (no seismic detailing)
};
struct TCapacitaDeformazioneParete {
    bool Eseguita = false, Verificata = false;
    double Lv = 0, Lpl = 0, PhiY = 0, PhiU = 0, ThetaY = 0, ThetaU = 0;
    double Capacita = 0, Domanda = 0, Coeff = 0;
};
TCapacitaDeformazioneParete CapacitaDeformazioneParete(const TDatiPareteCA& d,
                                                       const TDatiCapacitaDeformazioneParete& c);

// The three blocks of an element result from these results (the blocks
// of checks not made stay zero, their flags clear).
void ScriviDuttilitaElementoPareteCA(const TDuttilitaCurvaturaParete* curv, const TRisultatoDuttilitaAperture* dett,
                                     double bc, const TCapacitaDeformazioneParete* cap, const TDatiCapacitaDeformazioneParete* datiCap,
                                     uint8_t* e);

// The ductility of the base section of a dissipative wall's storey: the
// detailing rule on the edge ties (designed from the storey's ties and
// horizontal spacing), the curvature ductility with the concrete those
// ties confine. `s` the base section's forces, `p` its storey design.
// A DCM or DCH wall under Eurocode 8 (EN 1998-1 5.4.3.4.2(4), in DCH
// 5.5.3.4.5 where the hoops also give ωwd >= 0.12): the boundary
// element is at least xu (1 − εcu2/εcu2,c)
// long (5.4.3.4.2(6), xu = (νd + ων) lw bc/b0 (5.21), εcu2,c = 0.0035 +
// 0.1 α ωwd), at least max(0.15 lw, 1.5 bw), at most half the wall: the
// hoops designed again over a longer element until it holds.
// `LunghezzaConfinata` the boundary element's length the hoops were
// designed on.
struct TDuttilitaBasePareteCA {
    TRisultatoDuttilitaAperture Dettagli;
    TDuttilitaCurvaturaParete Curvatura;
    double LunghezzaConfinata = 0;
};
// Whether a wall under Eurocode 8 has its boundary elements' ductility
// checked: a ductile wall of class M (EN 1998-1 5.4.3.4.2(4)-(6)) or H
// (5.5.3.4.5, with the least ωwd 0.12).
bool DuttilitaBordiEc8PareteCA(vantor::TNormativa normativa, char classe);
// The boundary element's least length of such a wall with the hoops `r`
// (dd its data).
double LunghezzaConfinataDuttilitaEc8(const TDatiDuttilitaAperture& dd, const TRisultatoDuttilitaAperture& r);
TDuttilitaBasePareteCA DuttilitaBasePareteCA(const TDatiPareteCA& d, const TProgettoPianoPareteCA& p,
                                             const TSollSezionePareteCA& s, double TC, double T1);

// The ductile or brittle class of a wall under PGA assessment: the class
// the preferences impose, else ductile when the wall is not excluded, its
// least shear ratio VRd/VEd is not at or below its least bending factor
// (with the shear-before-bending criterion on) and N/(Ac fcd) ≤ 0.4.
uint8_t ClassePGAPareteCA(const corlin::TPGA_PreferenzeCalcolo& pref, bool escluso,
                          const std::vector<TRisultatoSezionePareteCA>& sezioni, double N, double Ac, double fcd);

} // namespace checks
