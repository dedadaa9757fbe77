#pragma once
// Regular reinforced-concrete walls (neither of the newer kind nor of
// generic shape): the check input of the structural-wall routines, its
// per-piece load lists (the sections at the top and at the bottom of each
// piece, per family of combinations), the design of the bars of every
// piece (end bands and web, NTC 2018 §7.4.6.2.4, within the ratios of
// §4.1.6.1.4) with the re-check of the bars laid, and the check of given
// bars.
//
// Units: daN, cm, daN·cm, daN/cm²; bar diameters in mm. The load lists
// keep the solver's axial force with its sign reversed (compression
// positive), as single-precision values.
#include <array>
#include <cstdint>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteCA.h"

namespace checks {

// One section of a piece's load list: the two cases' axial forces
// (compression positive), in-plane moments and shears, the out-of-plane
// moment of larger magnitude with its sign.
struct TCarSoll_Sez_Lastra {
    float z = 0;
    float N1_Soll = 0, N2_Soll = 0;
    float MomFlex = 0, MomFlex_XX_Max = 0;
    float Vsd = 0, Vsd_X_Max = 0;
    float MomFlex_Y = 0, Vsd_Y = 0;
};
using TArrayCarSoll_Lastra = std::vector<TCarSoll_Sez_Lastra>;

// The load lists of one piece: ultimate (and seismic) sections, the
// extreme moments at the wall's base and top, the damage-limitation and
// the three serviceability lists.
struct TCarichiLastra {
    float N_Soll_CarichiPerm = 0;
    TArrayCarSoll_Lastra ArrayCarSoll_Lastra_3274;
    float Momento_Min_BaseParete = 3.2e8f, Momento_Min_EstremoParete = 3.2e8f;
    float Momento_Max_BaseParete = -3.2e8f, Momento_Max_EstremoParete = -3.2e8f;
    float Taglio_Max_BAse_Parete = 0;
    TArrayCarSoll_Lastra ArrayCarSoll_Lastra_SLD, ArrayCarSoll_Lastra_SLE_R, ArrayCarSoll_Lastra_SLE_F,
        ArrayCarSoll_Lastra_SLE_QP;
};

// Appends one section at height z to a list of the piece: a1..a4 the axial
// force (solver sign, compression negative), in-plane moment, out-of-plane
// moment and shear of the case of the largest in-plane moment, a5..a8 those
// of the case of the least. N1 = -a1, N2 = -a5, MomFlex_XX_Max = a2,
// MomFlex = a6, MomFlex_Y = the one of a3 and a7 of larger magnitude,
// Vsd_X_Max = a4, Vsd = a8.
void AggiungiSollecitazioneSezioneSLU(TCarichiLastra& c, double z, float a1, float a2, float a3, float a4, float a5,
                                      float a6, float a7, float a8);
void AggiungiSollecitazioneSezioneSLD(TCarichiLastra& c, double z, float a1, float a2, float a3, float a4, float a5,
                                      float a6, float a7, float a8);
void AggiungiSollecitazioneSezioneSLERara(TCarichiLastra& c, double z, float a1, float a2, float a3, float a4,
                                          float a5, float a6, float a7, float a8);
void AggiungiSollecitazioneSezioneSLEFrequente(TCarichiLastra& c, double z, float a1, float a2, float a3, float a4,
                                               float a5, float a6, float a7, float a8);
void AggiungiSollecitazioneSezioneSLEQuasiPermanente(TCarichiLastra& c, double z, float a1, float a2, float a3,
                                                     float a4, float a5, float a6, float a7, float a8);

// The two end sections of an envelope matrix (TMatriceSollMaschio: rows 1
// and 2 the least and the greatest, or one row per combination under an
// assessment) appended to a list, top section then bottom section per row
// pair: `aggiungi` one of the routines above. `H` the top section's height.
using TAggiungiSezioneLastra = void (*)(TCarichiLastra&, double, float, float, float, float, float, float, float,
                                        float);
void AggiungiInviluppoLastra(TCarichiLastra& c, const std::vector<std::vector<std::vector<double>>>& m, double H,
                             bool valutazione, TAggiungiSezioneLastra aggiungi);

// The forces of the bottom (k = 0) or top (k = 1) section of a list as the
// section checks read them: compression positive, the larger and the
// smaller compression, the largest magnitudes. A list whose sections are
// stored top then bottom (AggiungiInviluppoLastra). False when the list
// holds no section of that end.
bool SezioneDaListaLastra(const TArrayCarSoll_Lastra& l, std::size_t k, TSollSezionePareteCA& s);

// The storey's amplification of a wall's edge forces (nothing unless the
// factor exceeds 1, then once): the plate-edge envelope's two 18-value
// blocks (the least and the largest in-plane moment; values 1 to 8 of the
// top and bottom edges and the further axial forces 11 and 15, 1-based),
// and under an assessment the combinations' edge forces (entry 0 empty;
// values 1 to 4 of the top edge and 6 to 9 of the bottom, 1-based).
using TInviluppoDiagBordoPiastra = std::array<std::array<double, 18>, 2>;
using TAzioniBordoPiastra = std::vector<std::array<double, 10>>;
void AmplificaInviluppoBordoPiastra(double f, TInviluppoDiagBordoPiastra& d);
void AmplificaAzioniBordoPiastra(double f, TAzioniBordoPiastra& a);

struct TDatiGeometriciLastra_M2 {
    double Spessore = 0, LunghezzaBase = 0;
    int NumeroImpalcato = 0;
    std::vector<double> VectAltezze;
    double AltezzaTotale = 0, AltezzaElem = 0;
    uint8_t ZonaCritica = 0, Byte_SezioneBase = 1;
    std::vector<double> VettLung_Sezioni; // length of each piece
};

// The given bars of a wall that carries its own (assessment).
struct TArmatureDateLastra_M2 {
    checkdata::TDatiArm ArmVert{}, Arm_Orizz{};
};

// The check input of a regular wall.
struct TDatiImputLastra_M2 {
    uint8_t TipoParete = 1;
    int NumBlocchiImpalcato = 0; // pieces
    bool BTypoVerSlu = true;
    vantor::TNormativa B_Tipo_Norm = vantor::TNormativa::DM2018;
    double q_FactorStructur = 1;
    TDatiGeometriciLastra_M2 DatiGeometrici_Input;
    std::vector<TCarichiLastra> CarSoll; // one per piece
    bool BEffettuaVer_Taglio = true;
    bool BEffettuaVer_TensEser_SLD = false, BEffettuaVer_Taglio_SLD = false;
    bool Bool_DispArmUnif_Vert = false;
    bool Bool_Zona_Sismica = false;
    bool Bol_GrandePar_DebolmenteArmata = false;
    bool BTrascuraPrescr_Armatura = false;
    // The user neglects the walls' axial tension: a tensile N of a
    // section is taken as 0 in every list the checks read.
    bool BTrascuraSfNormTrazione = false;
    double Cot_Teta_min = 1, Cot_Teta_MAx = 2.5;
    // Materials, code and seismic values of the wall in the form the
    // section checks read (its length is each piece's).
    TDatiPareteCA Parete;
    // The user's limits of the vertical bars.
    int FiMinV = 10, FiMaxV = 26;
    double PassoMinV = 10, PassoMaxV = 30;
    TArmatureDateLastra_M2 ArmatureDate;
    // Service checks asked, per combination (characteristic, frequent,
    // quasi-permanent): stresses and crack widths. A check asked whose
    // list of the piece is empty is not made and fails the piece.
    bool BEffettuaVer_TensEser_SLE_RR = false, BEffettuaVer_TensEser_SLE_FF = false,
         BEffettuaVer_TensEser_SLE_QP = false;
    bool BEffettuaVer_Fess_SLE_RR = false, BEffettuaVer_Fess_SLE_FF = false, BEffettuaVer_Fess_SLE_QP = false;
    // Their limits (daN/cm², mm; 0: that limit is not checked), the
    // homogenisation coefficient and the materials' service values.
    double M_SigmaLimiteCls_RR = 0, M_SigmaLimiteCls_FF = 0, M_SigmaLimiteCls_QP = 0;
    double M_SigmaLimiteAcciaio_RR = 0, M_SigmaLimiteAcciaio_FF = 0, M_SigmaLimiteAcciaio_QP = 0;
    double M_wklim_RR = 0, M_wklim_FF = 0, M_wklim_QP = 0;
    double Coeff_Omog = 15;
    double fyk = 0, Ecm = 0, fctm = 0;
};

// Which checks of a piece were made (the 16 flags an element result keeps,
// in its order).
struct TBoolVer_Effect {
    bool Bool_Efc_VerFlex = false, Bool_Efc_Ver_SLD = false, Bool_Efc_VerTaglio = false,
         Bool_Efc_VerTaglio_SLD = false, Bool_Efc_SforzoAxialNorm = false, Bool_Efc_ControlSpess = false,
         Bool_Efc_Ver_TE_SLE_RR = false, Bool_Efc_Ver_TE_SLE_FF = false, Bool_Efc_Ver_TE_SLE_QP = false,
         Bool_Efc_Ver_Fess_SLE_RR = false, Bool_Efc_Ver_Fess_SLE_FF = false, Bool_Efc_Ver_Fess_SLE_QP = false,
         Bool_Efc_Ver_Res_ElemAcc_Durisol = false, Bool_Efc_Ver_CapDef = false, Bool_Efc_Ver_DuttConf = false,
         Bool_Efc_Ver_DuttDett = false;
};
// The axial-force limit of a piece at its most compressed section (NTC 2018
// §7.4.4.5.2.1, EN 1998-1 5.4.3.4.1(2), 5.5.3.4.2(1)): νd = NEd/(Ac fcd),
// its limit (0.35 in the high class, else 0.40; 0 when the limit does not
// apply: a wall that is not dissipative), the compression, Ac, and the
// limit over νd (1000 when not made or without compression).
struct TDatiControlloSfAxNorm {
    double Ni_d = 0, Ni_lim = 0, NSd_MAx_CarVert = 0, area = 0, Coef_SIC = 1000;
    bool Eseguito = false, Verificato = true;
};
// The shear of a piece at its governing section (least factor): the
// analysis shear, the amplification ε, the design shear ε·V, the governing
// resistance, the web's crushing and the horizontal bars' resistances, the
// sliding resistances of dowels and friction, cot θ, the factor (1000 when
// not made) and the web's code.
struct TDatiOutVerificaTaglioParete_M2 {
    double VSd_ = 0, coeffAmplTaglio = 1, VSd_Prog_Ampl = 0, VRD_2 = 0, VRD_3 = 0, VRd_s = 0;
    double Vdd = 0, Vfd = 0, Cotg_Teta = 0, Coef_SIC = 1000;
    uint8_t byteVerComprexAnima = 0;
};
// The two records from a piece's section results; the flags from what the
// input asked and the sections checked.
TDatiControlloSfAxNorm ControlloSforzoNormalizzatoParete(const TDatiPareteCA& d,
                                                         const std::vector<TRisultatoSezionePareteCA>& sezioni);
TDatiOutVerificaTaglioParete_M2 VerificaTaglioPareteRecord(const std::vector<TRisultatoSezionePareteCA>& sezioni,
                                                           bool eseguita);

// The design and check output: per piece its design and its section
// results, the codes of design and checks (35 bytes, the storey design's
// layout: ByteProgParete), and the bars of the wall.
struct TDatiOut_ProgettoEVerificaParete_M2_New {
    std::vector<std::array<uint8_t, 35>> ByteRisProgEtVer;
    std::vector<TArmaturaVerticalePareteCA> DatiArmSezRes_FlexComp;
    std::vector<std::vector<TRisultatoSezionePareteCA>> Ver_FlexComp_Out, Ver_FlexComp_Out_SLD;
    std::vector<TProgettoPianoPareteCA> Progetti;
    // Per piece: the checks made, the axial-force limit, the shear at the
    // ultimate and at the damage limit state (not made: empty record).
    std::vector<TBoolVer_Effect> BoolVer_Effect;
    std::vector<TDatiControlloSfAxNorm> VerSforzoAxialNorm;
    std::vector<TDatiOutVerificaTaglioParete_M2> VerTaglio_Out, VerTaglio_Out_SLD;
    checkdata::TDatiArm ArmVert{}, Arm_Orizz{};
    checkdata::TDatiArmLegature DatiArmLegature{};
    float Coprif_Prog = 0;
    bool BDispUnifArm = false, BoolZonaCritica = false;
    // True when every piece passed (CodiciPezzoPareteSoddisfatti); with
    // `prescrizioni` false the steel against the norm's least and largest
    // is reported only (an assessment, whose bars stand for the existing
    // ones and are judged by their capacity).
    bool Verificata(bool prescrizioni = true) const;
};

// Designs the vertical, horizontal and tie bars of every piece and checks
// every piece with the bars laid (bending with axial force, shear, axial
// force and thickness, damage state and service stresses and crack widths
// as the input asks: the storey design's cracked-section routines on each
// end section of the service lists, both axial forces with the largest
// moment).
void ProgettaVerificaSezioniPareteCA(const TDatiImputLastra_M2& in, TDatiOut_ProgettoEVerificaParete_M2_New& out);

// Checks every piece with the given bars of `ArmatureDate` instead of
// designing them (uniform vertical bars on both faces).
void VerificaParetiStrutturaliCA(const TDatiImputLastra_M2& in, TDatiOut_ProgettoEVerificaParete_M2_New& out,
                                 bool pga);

} // namespace checks
