#pragma once
// Where the plinth calculator's results lie in a limit-state block of the
// plinth record (".Plinti"): the block's run flag at its byte 0, the
// calculator's packed result record from byte 1 (311,379 bytes). The
// offsets below are those of that result record; they are part of the file
// format, read by the result window, the report and the drawings.
//
// The run's outcome codes stay where the check run has always kept them
// (bytes 1..36 of the block, checkdata::plinto); the result record's own
// code fields repeat them for the readers of the record.
//
// Units: forces daN, moments daN·cm, lengths cm, areas cm², stresses
// daN/cm², crack widths mm.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace checks {

struct TCalcoloPlintoRun;

namespace ris_plinto {

constexpr std::size_t Inizio = 1;   // from the start of a limit-state block

// Codes.
constexpr std::size_t CodeErrorSlu = 56245, CodeErrorFlessione = 56246, CodeErrorTaglio = 56247,
                      CodeErrorSleRStatoTens = 56248, CodeErrorSleRFess = 56249, CodeErrorSleFStatoTens = 56250,
                      CodeErrorSleFFess = 56251, CodeErrorSleQpermStatoTens = 56252, CodeErrorSleQpermFess = 56253,
                      CodeErrorFlessione_Sld = 56254, CodeErrorTaglio_Sld = 56255;
// Limits and geometry.
constexpr std::size_t wklim_sleR = 56283, sigmaLimCls_sleR = 56295, sigmaLimAcc_sleR = 56307;   // then F, Qp
constexpr std::size_t Tipo = 56319, Ax_R = 56323, Ay_Rp = 56327, Bx_Ra = 56331, By = 56335, Hc = 56351;
// Socket stresses and crack widths per set (entries 1..3 of four singles).
constexpr std::size_t SigmasH = 131263, SigmasV = 131279, WH = 131295, WV = 131311;
// Bars and steel areas.
constexpr std::size_t Aft = 131331, Afc = 131335, AfTag = 131339, KtMax = 131343, Aftx = 131355, Afty = 131359,
                      Afcx = 131363, Afcy = 131367, AfTagX = 131379, AfTagY = 131383, AfOri = 131395;
constexpr std::size_t SagNum = 131427, SagDia = 131431, NStafX = 131455, FiDirX = 131459, NDirX = 131463,
                      NFtagX = 131467, FiTagX = 131471, NStafY = 131475, FiDirY = 131479, NDirY = 131483,
                      NFtagY = 131487, FiTagY = 131491, FiOri = 131495;
constexpr std::size_t AltFittX = 131539, AltFittY = 131543, BaseFittX = 131547, BaseFittY = 131551;
constexpr std::size_t NVerBicX = 131563, NVerBicY = 131567, NOrizBic = 131575;
constexpr std::size_t DiamPlinto1 = 131712, NPlinto1 = 131716, Base1 = 131728, Alt1 = 131732, AfPlinto1 = 131736;
// Section checks.
constexpr std::size_t Nsoll = 131753, Momsoll = 131757, Coeff_sicSez = 131761, N_Res = 131765, Mom_res = 131769;
constexpr std::size_t MomsollX = 131777, Coeff_sicSezX = 131781, Mom_resX = 131789, MomsollY = 131797,
                      Coeff_sicSezY = 131801, Mom_resY = 131809;
constexpr std::size_t Vd = 131813, Tau_Vrd = 131817, Vdx = 131821, TauX_Vrdx = 131825, Vdy = 131829,
                      TauY_Vrdy = 131833;
// Socket.
constexpr std::size_t NsdOrB = 132048, NsdVerXB = 132052, NsdVerYB = 132056, NrdOrB = 132060, NrdVerXB = 132064,
                      NrdVerYB = 132068, AfVerX = 132072, AfVerY = 132076, FiVerBicch = 132080, FHB = 132088,
                      FVB = 132104;
constexpr std::size_t CoeffSic_TaglioX = 132120, CoeffSic_TaglioY = 132124;
constexpr std::size_t CoeffSicB = 132189, CoeffSicBTensR = 132223, CoeffSicBFessR = 132235;   // then F, Qp
constexpr std::size_t VerificaPali = 132247, CodeErrorSlu_B = 132248, CodeErrorRes_B = 132249,
                      CodeErrorSleRStatoTens_B = 132250;   // then RFess, FStatoTens, FFess, QpStatoTens, QpFess
constexpr std::size_t SigmaAmm_Fe = 132256, SigmaAmm_Cls = 132260, Sigma_FeX = 132264, Sigma_ClsX = 132268,
                      SigmaV_FeXB = 132272, SigmaV_FeYB = 132276, Sigma_FeY = 132280, Sigma_ClsY = 132284,
                      SigmaO_FeB = 132288, Tau_Co = 132292, Tau_C1 = 132296;
// Service stresses of a cap: moments and pile loads, stresses, factors
// (rare, frequent, quasi-permanent every 4 bytes).
constexpr std::size_t MomMax_sleR = 131837, Rpmax_sleR = 131849, SigmaMaxCls_sleR = 131885,
                      SigmaMaxAcciaio_sleR = 131921, CoeffSicStatoTens_sleRX = 132140;
// Settlements (TDatiCed: immediate, consolidation, total, pile shortening;
// three singles each).
constexpr std::size_t CedPli = 311299;
// Sliding terms (19 bytes: TaglioMax, Nmaxslitt, Frd, CoeffSicSlitt, Eseguita, Esito, CodError).
constexpr std::size_t SlittBt = 273564, SlittLt = 273583;
// Bearing-capacity terms (Nd, Rdlim, Rdamm, CSCarLim, Eseguita, Esito, CodError, then the detail).
constexpr std::size_t QlimBt = 273621, QlimLt = 273972, QlimSldBt = 274323, QlimSldLt = 274674;
// A plinth on piles keeps the pile values of the seismic report block in
// the short-term bearing term's factors (its head stays empty): three
// integers (pile kind, soil test kind, soil profiles) and nine reals (cu at
// the tip and along the shaft, unit base and shaft resistances, the two
// correlation factors, the unit lateral resistance, the subgrade modulus),
// stresses in kPa.
constexpr std::size_t EsportazionePaloInteri = QlimBt + 19 + 124 + 56, EsportazionePaloReali = QlimBt + 19 + 124 + 68;
constexpr std::size_t KtMax_SleR = 275025, KtMax_SleF = 275029, KtMax_SleQp = 275033;
// Largest soil pressure of the ultimate combinations of set A2 (KtMax is set
// A1's); a record written before kept the larger of the two in KtMax and 0 here.
constexpr std::size_t Ktmax_A2 = 275049;

// The pile record at the start of the result record (its fields from the
// result record's byte 0): the most stressed pile of the cap.
namespace palo {
constexpr std::size_t Numtratti = 0, FiStaffe = 872, DistMinStaffe = 873,
                      DistMaxStaffe = 874, Lambda = 880, FattEffPalificata = 887, NmaxCalcolo = 891,
                      CapacitaPortanteBase = 896, CapacitaPortanteLaterale = 900, CaricoLimitePalo = 904,
                      CoeffSicCaricoLimite = 912, Hult = 916, TagliomaxH = 920, CoeffSicHult = 924,
                      NsdCritico = 928, PkCaricoCritico = 932, csCaricoCritico = 936, SezioniZ = 4141;
// The critical length Lc of the pile in the soil (cm) and its behaviour
// (1 flexible, Lc <= L; 0 rigid). A record written before kept 0 in both:
// readers take Lc = 0 as "not stored".
constexpr std::size_t Lcritica = 875, PaloFlessibile = 879;
// 1 when the actions along the pile hold the kinematic moments of the
// layer interfaces.
constexpr std::size_t ConsideroAzCinematich = 940;
// The head actions of a kinematic push per ultimate combination (soil
// resultant along X and Y, head moments from each; Tvett of 200 Singles).
// The check takes the kinematic bending where the soil imposes it, at the
// interfaces of the layers (`cinematiche` below); these head values are
// reported beside them where their expression holds (`testa_cinematica`).
constexpr std::size_t PhX = 941, PhY = 1741, MomPhX = 2541, MomPhY = 3341;
constexpr std::size_t NumeroFerriLong = 45765, FiArmLong = 45769, ArmaturaTesa = 45770, Tau_Vrd = 45774, VsdX = 46574, VsdY = 47374,
                      CsTaglio = 48174, Tau_Vrd_Sld = 48974, VsdX_Sld = 49774, VsdY_Sld = 50574,
                      CsTaglio_Sld = 51374, LunghZonaCritica = 52174, PassoAsCerchZonaCritica = 52178,
                      PassoAsCerch = 52182;
// Governing section, upper (or uniform) stretch: N, Mx, My per family
// (Slu, SleR, SleF, SleQp, Sld), resistances.
constexpr std::size_t Nsd = 52199, MsdX = 52219, MsdY = 52239;
constexpr std::size_t Nrd_Sld = 52259, MrdX_Sld = 52263, MrdY_Sld = 52267, CoeffSic_Sld = 52271, Nrd_Slu = 52275,
                      MrdX_Slu = 52279, MrdY_Slu = 52283, CoeffSic_Slu = 52287;
constexpr std::size_t SigmaCls_SleR = 52291, SigmaFe_SleR = 52295;   // then F, Qp every 12 bytes
constexpr std::size_t CoeffSicTens_SleR = 52327;                     // then F, Qp
constexpr std::size_t Sigma_Cls = 52339, Sigma_Fe = 52343;
constexpr std::size_t CodeErrorSlu = 52347, CodeErrorPressoFlessione = 52348, CodeErrorTaglio = 52349,
                      CodeErrorCaricoLimite = 52350, CodeErrorCaricoUltTrasv = 52351,
                      CodeErrorCaricocritico = 52352, CodeErrorSleRStatoTens = 52353,   // F 52355, Qp 52357
                      CodeErrorPressoFlessione_SLD = 52359, CodeErrorTaglio_SLD = 52360,
                      CodeErrorCaricoLimite_SLD = 52361, cop = 52362, Arm_Long_Pali_Unif = 52366,
                      LunghPaloINF = 52367, NumeroFerriLongINF = 52371, PassoArmCerchINF = 52375, Sez_SLU_TA = 52527, SezSLER = 52531, TipologiaPali = 54544,
                      VettCotanTeta = 54545;
// The actions along the pile, section by section (at most 18 from the
// head, their depths in SezioniZ), for the seven groups of the record
// (ultimate A1, rare, frequent, quasi-permanent, ultimate A2, damage limit
// A1 and A2): nine matrices of [section][group][9] singles. Of the nine
// columns the record keeps the envelope over the group's combinations,
// which may be many more than nine: 1 the largest value, 2 its combination
// (from 1), 3 the least value, 4 its combination; the rest 0. A group is
// kept when its bit (group − 1) is set in ris_plinto::AzioniLungoPalo.
constexpr std::size_t NsdCalc = 4941, MxdCalc = 9477, TxdCalc = 14013, MYdCalc = 18549, TYdCalc = 23085,
                      Rotazionex = 27621, SpostamentoAssex = 32157, Rotazioney = 36693, SpostamentoAssey = 41229;
constexpr std::size_t SezioniLungoPalo = 18, GruppiLungoPalo = 7, ColonneLungoPalo = 9;
// The same rows by family (every 4 bytes: ultimate, rare, frequent,
// quasi-permanent, damage limit), the service stresses of the three
// service families (every 12 bytes), their factors and depths (every 4).
constexpr std::size_t Nsd_Slu = Nsd, Nsd_SleR = Nsd + 4, Nsd_SleF = Nsd + 8, Nsd_SleQp = Nsd + 12;
constexpr std::size_t MsdX_Slu = MsdX, MsdX_SleR = MsdX + 4, MsdX_SleF = MsdX + 8, MsdX_SleQp = MsdX + 12;
constexpr std::size_t MsdY_Slu = MsdY, MsdY_SleR = MsdY + 4, MsdY_SleF = MsdY + 8, MsdY_SleQp = MsdY + 12;
constexpr std::size_t SigmaCls_SleF = SigmaCls_SleR + 12, SigmaFe_SleF = SigmaFe_SleR + 12,
                      SigmaCls_SleQp = SigmaCls_SleR + 24, SigmaFe_SleQp = SigmaFe_SleR + 24;
constexpr std::size_t CoeffSicTens_SleF = CoeffSicTens_SleR + 4, CoeffSicTens_SleQP = CoeffSicTens_SleR + 8;
constexpr std::size_t SezSLEF = SezSLER + 4, SezSLEqp = SezSLER + 8;
// Lower stretch.
constexpr std::size_t NsdINF = 52379, MsdXINF = 52399, MsdYINF = 52419;
constexpr std::size_t Nrd_SluINF = 52439, MrdX_SluINF = 52443, MrdY_SluINF = 52447, CoeffSic_SluINF = 52451,
                      Nrd_SldINF = 52455, MrdX_SldINF = 52459, MrdY_SldINF = 52463, CoeffSic_SldINF = 52467,
                      SigmaCls_SleRINF = 52471, SigmaFe_SleRINF = 52475, CoeffSicTens_SleRINF = 52507,
                      Sigma_ClsINF = 52519, Sigma_FeINF = 52523;
// The lower stretch's rows by family, as the upper stretch's.
constexpr std::size_t Nsd_SluINF = NsdINF, Nsd_SleRINF = NsdINF + 4, Nsd_SleFINF = NsdINF + 8,
                      Nsd_SleQpINF = NsdINF + 12, Nsd_SldINf = NsdINF + 16;
constexpr std::size_t MsdX_SluINF = MsdXINF, MsdX_SleRINF = MsdXINF + 4, MsdX_SleFINF = MsdXINF + 8,
                      MsdX_SleQpINF = MsdXINF + 12, MsdX_SldINF = MsdXINF + 16;
constexpr std::size_t MsdY_SluINF = MsdYINF, MsdY_SleRINF = MsdYINF + 4, MsdY_SleFINF = MsdYINF + 8,
                      MsdY_SleQpINF = MsdYINF + 12, MsdY_SldINF = MsdYINF + 16;
constexpr std::size_t SigmaCls_SleFINF = SigmaCls_SleRINF + 12, SigmaFe_SleFINF = SigmaFe_SleRINF + 12,
                      SigmaCls_SleQpINF = SigmaCls_SleRINF + 24, SigmaFe_SleQpINF = SigmaFe_SleRINF + 24;
constexpr std::size_t CoeffSicTens_SleFINF = CoeffSicTens_SleRINF + 4,
                      CoeffSicTens_SleQPINF = CoeffSicTens_SleRINF + 8;
static_assert(CoeffSicTens_SleQP + 4 == Sigma_Cls && CoeffSicTens_SleQPINF + 4 == Sigma_ClsINF,
              "the service factors of the three families come right before the allowable-stress rows");
// Depths of the lower stretch's governing sections (ultimate or allowable
// stresses, rare, frequent, quasi-permanent, damage limit).
constexpr std::size_t Sez_SLU_TA_INF = 52547, SezSLER_INF = 52551, SezSLEF_INF = 52555, SezSLEqp_INF = 52559,
                      SezSLD_INF = 52563;
// Axial capacity at the damage limit state (TQlimVPalo) and the plain
// concrete compression checks (TVerNAssPalo: area, N, NRd, factor, run,
// passed, code).
constexpr std::size_t QlimVertSld = 56145, VerNsd = 56207, VerNsdSld = 56226;
// The damage-limit rows of the governing section: N, Mx, My (as the
// ultimate ones, 16 bytes on), its depth, the codes.
constexpr std::size_t Nsd_Sld = 52215, MsdX_Sld = 52235, MsdY_Sld = 52255, Sez_SLD = 52543;
static_assert(Nsd_Slu + 16 == Nsd_Sld && MsdX_Slu + 16 == MsdX_Sld && MsdY_Slu + 16 == MsdY_Sld,
              "the damage-limit rows follow the four other families");
// The micropiles (the `Microp` area of the pile record): a performed flag
// (0 in a record written before: "not performed"), the casing as given,
// the axial capacity of the grout body, then the tube's ultimate and
// damage-limit summaries of `TRisultatiMicropalo` fields below.
namespace microp {
constexpr std::size_t Inizio = 52644;
constexpr std::size_t Eseguita = Inizio, D_Cam = Inizio + 1, Spes_MinCam = Inizio + 5, Spes_MAxCam = Inizio + 9,
                      Rcd = Inizio + 13, Rtd = Inizio + 17, Qs = Inizio + 21, Qb = Inizio + 25, Nc = Inizio + 29,
                      Nt = Inizio + 33, CoeffSicCapacita = Inizio + 37;
constexpr std::size_t RisultSLU = Inizio + 41, RisultSLD = RisultSLU + 64;
// One summary: the run flag, then Singles.
constexpr std::size_t R_Eseguita = 0, R_Spes_Cam = 1, R_Area = 5, R_Nsd = 9, R_Msd = 13, R_NRd = 17, R_MRd = 21,
                      R_CoeffSicPreFle = 25, R_Vsd = 29, R_VRd = 33, R_CoeffSicTaglio = 37, R_Ncr = 41, R_NbRd = 45,
                      R_CoeffSicInstabilita = 49, R_CoeffSicAssiale = 53, R_CodicePreFle = 57, R_CodiceTaglio = 58,
                      R_CodiceInstabilita = 59, R_CodiceCamicia = 60;
// The service stresses of the rare, frequent and quasi-permanent families,
// one row each: the run flag, then Singles (wall, governing N and M, grout
// stress, tube stresses at the pressed and at the other fibre, the limits,
// the safety factor) and the code.
constexpr std::size_t RisultSLE_R = RisultSLD + 64, RisultSLE_F = RisultSLE_R + 64, RisultSLE_QP = RisultSLE_F + 64;
constexpr std::size_t RisultSLE[3] = {RisultSLE_R, RisultSLE_F, RisultSLE_QP};
constexpr std::size_t E_Eseguita = 0, E_Spes_Cam = 1, E_Nsd = 5, E_Msd = 9, E_SigmaCls = 13, E_SigmaAccMax = 17,
                      E_SigmaAccMin = 21, SigmaLim_Cls = 25, SigmaLimAcc = 29, E_CoeffSic = 33, E_Codice = 37;
// Then the tube's shear in service: the shear, its stress, the allowed
// stress and the factor (0 in a record written before).
constexpr std::size_t E_Vsd = 38, E_Tau = 42, E_TauAmm = 46, E_CoeffSicTaglio = 50;
constexpr std::size_t Fine = RisultSLE_QP + 64;
static_assert(Fine <= 54544, "the micropile rows must stay inside the pile record's micropile area");
} // namespace microp
// The kinematic moments of the layer interfaces, kept apart from the
// actions along the pile (which hold them added, ConsideroAzCinematich) in
// the part of the micropile area the micropile rows leave free, for bored
// piles and micropiles alike: a stored flag (0 in a record written before:
// not stored), then the ultimate and the damage-limit series, each its run
// flag, the acceleration amax (g) and the count of interfaces, then per
// interface its depth below the head (cm), the moment (daN·cm), the
// free-field shear stress τc (daN/cm²) and the shear-wave velocity ratio
// V2/V1 of the two layers (Singles).
namespace cinematiche {
constexpr std::size_t MaxInterfacce = 14, DimInterfaccia = 16;
constexpr std::size_t I_z = 0, I_M = 4, I_tauC = 8, I_rapportoVs = 12;
constexpr std::size_t S_Eseguita = 0, S_amax = 1, S_Numero = 5, S_Interfacce = 6;
constexpr std::size_t DimSerie = S_Interfacce + MaxInterfacce * DimInterfaccia;
constexpr std::size_t Tenuto = microp::Fine, Slu = Tenuto + 1, Sld = Slu + DimSerie, Fine = Sld + DimSerie;
static_assert(Fine <= TipologiaPali, "the kinematic moments must stay inside the pile record's micropile area");
} // namespace cinematiche
// The moment - axial force domain of a micropile's grout-filled tube (the
// points A to E as fractions of Mpl,Rd and Npl,Rd) of the ultimate and of
// the damage-limit check, after the kinematic moments: a stored flag (0 in a
// record written before), then the Singles of each block in the order MA,
// NA, MB, NB, MC, NC, MD, ND, ME, NE.
namespace dominio {
constexpr std::size_t MA = 0, NA = 4, MB = 8, NB = 12, MC = 16, NC = 20, MD = 24, ND = 28, ME = 32, NE = 36,
                      DimBlocco = 40;
constexpr std::size_t Tenuto = cinematiche::Fine, Slu = Tenuto + 1, Sld = Slu + DimBlocco, Fine = Sld + DimBlocco;
static_assert(Fine <= TipologiaPali, "the micropile domain must stay inside the pile record's micropile area");
} // namespace dominio
// The casing's length with its anchorage into the cap (cm, Single), after
// the domain: a stored flag (0 in a record written before: not kept, the
// bill then takes the micropile's own length).
namespace camicia {
constexpr std::size_t Tenuto = dominio::Fine, LunghCamicia = Tenuto + 1, Fine = LunghCamicia + 4;
static_assert(Fine <= TipologiaPali, "the casing length must stay inside the pile record's micropile area");
} // namespace camicia
// Whether the kinematic push on the head (`PhX` … `MomPhY`) was worked out:
// 0 in a record written before or where it was not asked (the head values
// are 0), 1 in the range of its expression, 2 outside it (the values 0: the
// interface moments govern), then 1 − 0.01·D·Kh·L³/EJ (Single).
namespace testa_cinematica {
constexpr std::size_t Stato = camicia::Fine, Denominatore = Stato + 1, Fine = Denominatore + 4;
constexpr uint8_t NonCalcolata = 0, Calcolata = 1, FuoriCampo = 2;
static_assert(Fine <= TipologiaPali, "the kinematic head state must stay inside the pile record's micropile area");
} // namespace testa_cinematica
// The pile's installation kind and the horizontal subgrade modulus the
// check worked with. Their own fields at bytes 11..16 of the pile record
// hold the run's outcome codes of the block (bytes 1..36), so the check
// keeps them here, behind a version byte: 0 in a record written before
// (kind and modulus not kept: the readers print "-"), 1 since. Kind 0
// bored, 1 driven (the plinth preferences' pile kind); `Kwinklervariabile`
// 1 when Kh came from the soil's moduli along the pile, 0 when given
// constant; `Kwinkler` Kh in daN/cm³ (0: no modulus, the shaft unchecked).
namespace terreno {
constexpr uint8_t VersioneCorrente = 1;
constexpr std::size_t Versione = testa_cinematica::Fine, TipologiaPalo = Versione + 1,
                      Kwinklervariabile = TipologiaPalo + 1, Kwinkler = Kwinklervariabile + 1, Fine = Kwinkler + 4;
static_assert(Fine <= TipologiaPali, "the pile's kind and modulus must stay inside the pile record's micropile area");
} // namespace terreno
// The partial factors the pile's soil checks were made with, behind a
// version byte (0 in a record written before: not kept, the readers print
// "-"): the set of the governing axial check (checks::TInsiemeFattoriGeo),
// its resistance factors of base, shaft and tension, the set of the
// governing lateral check and its γT (Singles); since version 2 the
// correlation factor ξ the lateral capacity took besides γT (a record of
// version 1 keeps none: the readers print "-").
namespace fattori {
constexpr uint8_t VersioneCorrente = 2;
constexpr std::size_t Versione = terreno::Fine, InsiemeVerticale = Versione + 1, GammaRBase = InsiemeVerticale + 1,
                      GammaRLaterale = GammaRBase + 4, GammaRTrazione = GammaRLaterale + 4,
                      InsiemeTrasversale = GammaRTrazione + 4, GammaT = InsiemeTrasversale + 1,
                      XiTrasversale = GammaT + 4, Fine = XiTrasversale + 4;
static_assert(Fine <= TipologiaPali, "the pile's partial factors must stay inside the pile record's micropile area");
} // namespace fattori
} // namespace palo

// The body's damage-limit check (strengths, governing section, shear); the
// strength Fcd_Sld is 0 in a record whose damage-limit check did not run
// or that was written before it existed.
constexpr std::size_t Fcd_Sld = 311142, Fyd_Sld = 311150, Nsoll_Sld = 311166, Momsoll_Sld = 311170,
                      Coeff_sicSez_Sld = 311174, Mom_res_Sld = 311182, JesitoSLUX_SLD = 311186,
                      KtMaxSld_A1 = 311188, KtMaxSld_A2 = 311192;
// A direct footing's damage-limit bending (x: the section of width Bx, y:
// By) and shear.
constexpr std::size_t JesitoSLUY_SLD = 311187, Vd_Sld = 311196, CoeffSic_TaglioX_Sld = 311204,
                      CoeffSic_TaglioY_SLD = 311208, MomsollY_SLD = 311228, Coeff_sicSezY_SLD = 311232,
                      Mom_resY_SLD = 311240, MomsollX_SLD = 311248, Coeff_sicSezX_SLD = 311252,
                      Mom_resX_SLD = 311260, TauX_VrdX_SLD = 311264, Tauy_Vrdy_SLD = 311268, Vdx_SLD = 311272,
                      Vdy_SLD = 311276;
// The socket: its flag (1 when designed), wall kind, outer sizes and
// height, joint, actions, bars and the results of its checks.
constexpr std::size_t S = 56359, CopBic = 56407, Bicchiere = 131555, Tipoparete = 131559,
                      DistMaxVerBic = 131571, Ax_R_Aus = 131583, Ay_Rp_Aus = 131587, Ht_Hb_Aus = 131591,
                      NOrizBicB = 131595, NBic = 131599, TBic = 131615, MBic = 131631,   // then rare, frequent, Qp
                      DiamMinArmBic = 131680, DiamMaxArmBic = 131684, FiVerX = 131688, FiVerY = 131692,
                      Ecc = 131700, FiOriB = 131704, DiamMaxArmBicVert = 131748, NverBic = 132084, GiuntoB = 132044,
                      JEsitoB = 132188, JesitoBTensioniR = 132217, JesitoBFessR = 132220;   // then F, Qp
constexpr std::size_t CoeffSicStatoTens_sleRB = 132193, CoeffSicFess_sleRB = 132205;   // then F, Qp

// The bars of a direct footing and their service checks (x: the section
// of width Bx, y: By; rare, frequent, quasi-permanent every 4 bytes, the
// crack widths every 8, the flags every byte).
constexpr std::size_t MmaxX_sleR = 131861, MmaxY_sleR = 131873,
                      SigmaMaxCls_sleRX = 131897, SigmaMaxCls_sleRY = 131909, SigmaMaxAcciaio_sleRX = 131933,
                      SigmaMaxAcciaio_sleRY = 131945, JEsitoStatoTens_Rare = 131957, JEsitoFess_Rare = 131960,
                      wk_sleRX = 131996, wk_sleRY = 132020, JEsitoStatoTens_RareY = 132134,
                      JEsitoFess_RareY = 132137, CoeffSicStatoTens_sleRY = 132152, CoeffSicFess_sleRX = 132164,
                      CoeffSicFess_sleRY = 132176;



// The actions per load combination of each family (at most
// `MaxCombinazioni` each): the count (int32), the column's N, Mx, My, Tx,
// Ty (Singles, daN and daN·m, as the run received them), the base
// resultants (ten Singles per combination: N, 0, ex, ey, Mx, My, Tx, Ty,
// x, y; daN, cm, daN·cm), the pile loads (ten piles per combination, daN)
// and the pile-head moments (ten piles of two components: from My, from
// Mx; daN·m). The damage-limit sets share one count.
namespace azioni {
constexpr std::size_t MaxCombinazioni = 100, MaxPali = 10;
struct TPosizioniFamiglia {
    std::size_t Ncc, CarSn, CarMx, CarMy, CarTx, CarTy, NTMxy, Ktp, MomPli;
};
// In the order of the run's families (rare, frequent, quasi-permanent,
// A2, damage-limit A1 and A2, ultimate A1).
constexpr TPosizioniFamiglia Famiglie[7] = {
    {58419, 58423, 58823, 59223, 59623, 60023, 68431, 84431, 104431},
    {60423, 60427, 60827, 61227, 61627, 62027, 72431, 88431, 112431},
    {62427, 62431, 62831, 63231, 63631, 64031, 76431, 92431, 120431},
    {132304, 132308, 132708, 133108, 133508, 133908, 134308, 138308, 142308},
    {275138, 275142, 275942, 276742, 277542, 278342, 279142, 287142, 295142},
    {275138, 275542, 276342, 277142, 277942, 278742, 283142, 291142, 303142},
    {56415, 56419, 56819, 57219, 57619, 58019, 64431, 80431, 96431},
};
// One byte per family in the record's reserved bytes: 1 when the family
// held more combinations than the record keeps (0 in a record written
// before: nothing was cut).
constexpr std::size_t Troncate = 275069;
} // namespace azioni

// The last reserved byte: which groups of the actions along the pile the
// record keeps (0 in a record written before: none).
constexpr std::size_t AzioniLungoPalo = 275137;

// The rows of the frequent and quasi-permanent service sets under their
// own names, after the rare set's (the layout above: Singles every 4 bytes,
// crack widths every 8, outcome flags every byte, codes every 2).
constexpr std::size_t wklim_sleF = wklim_sleR + 4, wklim_sleQp = wklim_sleR + 8;
constexpr std::size_t sigmaLimCls_sleF = sigmaLimCls_sleR + 4, sigmaLimCls_sleqp = sigmaLimCls_sleR + 8;
constexpr std::size_t sigmaLimAcc_sleF = sigmaLimAcc_sleR + 4, sigmaLimAcc_sleqp = sigmaLimAcc_sleR + 8;
constexpr std::size_t MomMax_sleF = MomMax_sleR + 4, MomMax_sleQp = MomMax_sleR + 8;
constexpr std::size_t Rpmax_sleF = Rpmax_sleR + 4, Rpmax_sleQp = Rpmax_sleR + 8;
constexpr std::size_t SigmaMaxCls_sleF = SigmaMaxCls_sleR + 4, SigmaMaxCls_sleQp = SigmaMaxCls_sleR + 8;
constexpr std::size_t SigmaMaxAcciaio_sleF = SigmaMaxAcciaio_sleR + 4, SigmaMaxAcciaio_sleQp = SigmaMaxAcciaio_sleR + 8;
constexpr std::size_t CoeffSicStatoTens_sleFX = CoeffSicStatoTens_sleRX + 4,
                      CoeffSicStatoTens_sleQpX = CoeffSicStatoTens_sleRX + 8,
                      CoeffSicStatoTens_sleFY = CoeffSicStatoTens_sleRY + 4,
                      CoeffSicStatoTens_sleQpY = CoeffSicStatoTens_sleRY + 8;
constexpr std::size_t CoeffSicFess_sleFX = CoeffSicFess_sleRX + 4, CoeffSicFess_sleQpX = CoeffSicFess_sleRX + 8,
                      CoeffSicFess_sleFY = CoeffSicFess_sleRY + 4, CoeffSicFess_sleQpY = CoeffSicFess_sleRY + 8;
constexpr std::size_t MmaxX_sleF = MmaxX_sleR + 4, MmaxX_sleQp = MmaxX_sleR + 8, MmaxY_sleF = MmaxY_sleR + 4,
                      MmaxY_sleQp = MmaxY_sleR + 8;
constexpr std::size_t SigmaMaxCls_sleFX = SigmaMaxCls_sleRX + 4, SigmaMaxCls_sleQpX = SigmaMaxCls_sleRX + 8,
                      SigmaMaxCls_sleFY = SigmaMaxCls_sleRY + 4, SigmaMaxCls_sleQpY = SigmaMaxCls_sleRY + 8,
                      SigmaMaxAcciaio_sleFX = SigmaMaxAcciaio_sleRX + 4,
                      SigmaMaxAcciaio_sleQpX = SigmaMaxAcciaio_sleRX + 8,
                      SigmaMaxAcciaio_sleFY = SigmaMaxAcciaio_sleRY + 4,
                      SigmaMaxAcciaio_sleQpY = SigmaMaxAcciaio_sleRY + 8;
constexpr std::size_t wk_sleFX = wk_sleRX + 8, wk_sleQpX = wk_sleRX + 16, wk_sleFY = wk_sleRY + 8,
                      wk_sleQpY = wk_sleRY + 16;
constexpr std::size_t JEsitoStatoTens_Freq = JEsitoStatoTens_Rare + 1, JEsitoStatoTens_QPerm = JEsitoStatoTens_Rare + 2,
                      JEsitoFess_Freq = JEsitoFess_Rare + 1, JEsitoFess_QPerm = JEsitoFess_Rare + 2,
                      JEsitoStatoTens_FreqY = JEsitoStatoTens_RareY + 1,
                      JEsitoStatoTens_QpermY = JEsitoStatoTens_RareY + 2, JEsitoFess_FreqY = JEsitoFess_RareY + 1,
                      JEsitoFess_QpermY = JEsitoFess_RareY + 2;
// The socket's service rows: actions (the ultimate set's first, then rare,
// frequent, quasi-permanent), factors, outcomes and codes.
constexpr std::size_t NBic_SleR = NBic + 4, NBic_SleF = NBic + 8, NBic_SleQp = NBic + 12, TBic_SleR = TBic + 4,
                      TBic_SleF = TBic + 8, TBic_SleQp = TBic + 12, MBic_sleR = MBic + 4, MBic_sleF = MBic + 8,
                      MBic_sleQp = MBic + 12;
constexpr std::size_t CoeffSicBTensF = CoeffSicBTensR + 4, CoeffSicBTensQp = CoeffSicBTensR + 8,
                      CoeffSicBFessF = CoeffSicBFessR + 4, CoeffSicBFessQp = CoeffSicBFessR + 8;
constexpr std::size_t JesitoBTensioniF = JesitoBTensioniR + 1, JesitoBTensioniQp = JesitoBTensioniR + 2,
                      JesitoBFessF = JesitoBFessR + 1, JesitoBFessQp = JesitoBFessR + 2;
constexpr std::size_t CodeErrorSleRFess_B = CodeErrorSleRStatoTens_B + 1,
                      CodeErrorSleFStatoTens_B = CodeErrorSleRStatoTens_B + 2,
                      CodeErrorSleFFess_B = CodeErrorSleRStatoTens_B + 3,
                      CodeErrorSleQpermStatoTens_B = CodeErrorSleRStatoTens_B + 4,
                      CodeErrorSleQpermFess_B = CodeErrorSleRStatoTens_B + 5;
// The action arrays of each family under their own names (the order of
// `azioni::Famiglie`: rare, frequent, quasi-permanent, A2, damage limit A1
// and A2, ultimate A1).
namespace azioni {
constexpr std::size_t Ncc_sleR = Famiglie[0].Ncc, Ncc_sleF = Famiglie[1].Ncc, Ncc_sleQp = Famiglie[2].Ncc,
                      Ncc_A2 = Famiglie[3].Ncc, NccSLD = Famiglie[4].Ncc, Ncc = Famiglie[6].Ncc;
constexpr std::size_t CarSn_sleR = Famiglie[0].CarSn, CarSn_sleF = Famiglie[1].CarSn, CarSn_sleQp = Famiglie[2].CarSn,
                      CarSn_A2 = Famiglie[3].CarSn, CarSnSLD_A1 = Famiglie[4].CarSn, CarSnSLD_A2 = Famiglie[5].CarSn;
constexpr std::size_t CarMx_sleR = Famiglie[0].CarMx, CarMx_sleF = Famiglie[1].CarMx, CarMx_sleQp = Famiglie[2].CarMx,
                      CarMx_A2 = Famiglie[3].CarMx, CarMxSLD_A1 = Famiglie[4].CarMx, CarMxSLD_A2 = Famiglie[5].CarMx;
constexpr std::size_t CarMy_sleR = Famiglie[0].CarMy, CarMy_sleF = Famiglie[1].CarMy, CarMy_sleQp = Famiglie[2].CarMy,
                      CarMy_A2 = Famiglie[3].CarMy, CarMySLD_A1 = Famiglie[4].CarMy, CarMySLD_A2 = Famiglie[5].CarMy;
constexpr std::size_t CarTx_sleR = Famiglie[0].CarTx, CarTx_sleF = Famiglie[1].CarTx, CarTx_sleQp = Famiglie[2].CarTx,
                      CarTx_A2 = Famiglie[3].CarTx, CarTxSLD_A1 = Famiglie[4].CarTx, CarTxSLD_A2 = Famiglie[5].CarTx;
constexpr std::size_t CarTy_sleR = Famiglie[0].CarTy, CarTy_sleF = Famiglie[1].CarTy, CarTy_sleQp = Famiglie[2].CarTy,
                      CarTy_A2 = Famiglie[3].CarTy, CarTySLD_A1 = Famiglie[4].CarTy, CarTySLD_A2 = Famiglie[5].CarTy;
constexpr std::size_t NTMxy_sleR = Famiglie[0].NTMxy, NTMxy_sleF = Famiglie[1].NTMxy,
                      NTMxy_sleQp = Famiglie[2].NTMxy, NTMxy_A2 = Famiglie[3].NTMxy,
                      NTMxySLD_A1 = Famiglie[4].NTMxy, NTMxySLD_A2 = Famiglie[5].NTMxy;
constexpr std::size_t Ktp_sleR = Famiglie[0].Ktp, Ktp_sleF = Famiglie[1].Ktp, Ktp_sleQp = Famiglie[2].Ktp,
                      Ktp_A2 = Famiglie[3].Ktp, KtpSLD_A1 = Famiglie[4].Ktp, KtpSLD_A2 = Famiglie[5].Ktp;
constexpr std::size_t MomPli_sleR = Famiglie[0].MomPli, MomPli_sleF = Famiglie[1].MomPli,
                      MomPli_sleQp = Famiglie[2].MomPli, MomPli_A2 = Famiglie[3].MomPli,
                      MomPliSLD_A1 = Famiglie[4].MomPli, MomPliSLD_A2 = Famiglie[5].MomPli;
} // namespace azioni

} // namespace ris_plinto

// The envelope of the actions along the pile of one group as the record
// keeps it: per section its depth and, for N, Mx, My, Tx, Ty, Ux, Uy,
// RotX, RotY (in this order; moments daN·cm), the largest and least value
// with their combinations (from 1).
struct TAzioniLungoPaloGruppo {
    bool tenuto = false;
    struct TEstremo {
        float max = 0, min = 0;
        int combMax = 0, combMin = 0;
    };
    struct TSezione {
        float z = 0;
        std::array<TEstremo, 9> v{};
    };
    std::vector<TSezione> sezioni;
};
// The group in the record's numbering (1 ultimate A1 ... 7 damage limit
// A2) of a family of the run, and back (-1 outside).
int GruppoLungoPaloDaFamiglia(int famiglia);
int FamigliaDaGruppoLungoPalo(int gruppo);
// `gruppo` 1..7; nothing kept (tenuto false) in a block never checked, in
// a record written before, or where the figures are not finite or the
// combinations out of range (a damaged record).
TAzioniLungoPaloGruppo LeggiAzioniLungoPalo(const uint8_t* blocco, int gruppo);

// The kinematic moments of the interfaces as the record keeps them (depths
// below the pile head; nothing kept in a record written before, or where
// a count or a figure is out of range: a damaged record).
struct TCinematichePaloRecord {
    bool tenuto = false;
    struct TInterfaccia {
        float z = 0, M = 0, tauC = 0, rapportoVs = 0;
    };
    struct TSerie {
        bool eseguita = false;
        float amax = 0;
        std::vector<TInterfaccia> interfacce;
    };
    TSerie slu, sld;
};
TCinematichePaloRecord LeggiCinematichePalo(const uint8_t* blocco);
struct TAzioniCinematichePalo;
void ScriviCinematichePalo(uint8_t* blocco, const TAzioniCinematichePalo& slu, const TAzioniCinematichePalo& sld);

// What a limit-state block holds of the checks added to the plinth record
// later: each "performed" flag reads false in a record written before.
struct TRisultatiPlintoAggiunti {
    bool sldCapo = false;               // the body under the damage-limit combinations
    float CoeffSicSezSld = 0;
    uint8_t CodeErrorFlessioneSld = 0;
    // A direct footing: its shear too (the least of the two directions).
    float CoeffSicTaglioSld = 0;
    uint8_t CodeErrorTaglioSld = 0;
    bool sldCaricoLimitePali = false;   // the piles' axial capacity (damage limit)
    float CoeffSicCaricoLimiteSld = 0;
    uint8_t CodeErrorCaricoLimiteSld = 0;
    bool sldCompressionePali = false;   // the compression of the pile section (damage limit)
    float CoeffSicCompressioneSld = 0;
    bool micropali = false;             // micropile rows
    float CoeffSicCapacitaMicropali = 0, SpessoreCamicia = 0;
    bool micropaliSld = false;
    std::array<bool, 3> micropaliSle{};  // service stresses: rare, frequent, quasi-permanent
    std::array<float, 3> CoeffSicSleMicropali{};
    bool bicchiere = false;             // the socket designed and checked
    float CoeffSicBicchiere = 0;
    bool EsitoBicchiere = false;
    uint8_t CodeErrorSlu_B = 0, CodeErrorRes_B = 0;
};
TRisultatiPlintoAggiunti LeggiRisultatiPlintoAggiunti(const uint8_t* blocco);

// The calculator's results of a direct footing into block `blocco` (the
// block's first byte, its run flag, is left alone): geometry, bending and
// shear of the two directions, sliding and the bearing capacity of the
// governing combination, the largest soil pressures, the codes.
void ScriviRisultatiPlintoDiretto(uint8_t* blocco, const TCalcoloPlintoRun& run);
// A cap on piles: its geometry, the piles' flag and codes, the most loaded
// pile's axial capacity (long term), lateral capacity and compression check.
void ScriviRisultatiPlintoSuPali(uint8_t* blocco, const TCalcoloPlintoRun& run);
// The damage-limit results of the body and of the piles, the micropile
// rows and the socket, after the writers above.
void ScriviRisultatiPlintoAggiunti(uint8_t* blocco, const TCalcoloPlintoRun& run);

// The actions per load combination of one family as the record holds
// them (combinations from 0). `troncata`: the run had more combinations
// than the record keeps and only the first ones are here.
struct TAzioniCombinazioniPlinto {
    std::size_t conteggio = 0;
    bool troncata = false;
    struct TCombinazione {
        float N = 0, Mx = 0, My = 0, Tx = 0, Ty = 0;            // the column's actions
        std::array<float, 10> base{};                          // the base resultant
        std::array<float, ris_plinto::azioni::MaxPali> Ktp{};  // pile loads
        std::array<std::array<float, 2>, ris_plinto::azioni::MaxPali> MomPli{};
    };
    std::vector<TCombinazione> combinazioni;
};
// `famiglia` in the run's order (0 rare ... 6 ultimate A1); a count out
// of the record's bounds (a damaged record) reads as none.
TAzioniCombinazioniPlinto LeggiAzioniCombinazioniPlinto(const uint8_t* blocco, int famiglia);
// The actions of every family of the run into block `blocco`; called by
// the writer of the added results.
void ScriviAzioniCombinazioniPlinto(uint8_t* blocco, const TCalcoloPlintoRun& run);
// The envelopes of the actions along the most stressed pile into the pile
// record of block `blocco` (result record from its byte 1); `z` the depths
// of the sections, as written in SezioniZ.
struct TRisSezionePaloPlinto;
void ScriviAzioniLungoPalo(uint8_t* blocco, const TRisSezionePaloPlinto& x);

} // namespace checks
