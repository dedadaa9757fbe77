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
// Sliding terms (19 bytes: TaglioMax, Nmaxslitt, Frd, CoeffSicSlitt, Eseguita, Esito, CodError).
constexpr std::size_t SlittBt = 273564, SlittLt = 273583;
// Bearing-capacity terms (Nd, Rdlim, Rdamm, CSCarLim, Eseguita, Esito, CodError, then the detail).
constexpr std::size_t QlimBt = 273621, QlimLt = 273972, QlimSldBt = 274323, QlimSldLt = 274674;
constexpr std::size_t KtMax_SleR = 275025, KtMax_SleF = 275029, KtMax_SleQp = 275033;

} // namespace ris_plinto

// The calculator's results of a direct footing into block `blocco` (the
// block's first byte, its run flag, is left alone): geometry, bending and
// shear of the two directions, sliding and the bearing capacity of the
// governing combination, the largest soil pressures, the codes.
void ScriviRisultatiPlintoDiretto(uint8_t* blocco, const TCalcoloPlintoRun& run);

} // namespace checks
