#pragma once
// The 1,928-byte check entry of one member of a floor strip or of a balcony
// (the entries of the ".StcRis" and ".BalRis" result blocks), written from
// and read back into the slab checks' own result (`TVerificaCampataSolaio`).
//
// Layout (this program's own; little-endian, no padding rules of any
// compiler: every field is copied at its offset):
//      0  head: the bars and bands the balcony drawing reads (offsets of
//         TDatiVerBalcone), then
//     48  15 outcome codes (bytes, 0 satisfied): Slu, SluPreTensFless,
//         SluTaglio, SleR/F/Qp_defo, SleR/F/Qp_fess, SleR/F/Qp_tens,
//         SluPreTensFlessSolC, SluTaglioSolC, SluScorrSolC; 63 EsitoPunz
//     64  num_FerriLongInf, num_MonconeSx_inf, num_MonconeDx_inf, num_Sag
//         (int16); 72 lung_SagSx, 76 lung_SagDx, 80 tao_Punz, 84 Vrp,
//         88 CsPunz (single); 92 SismaZ (double)
//    100  prestressed joists: 100 anchorage diameter, 101..104 top left,
//         top right, bottom left, bottom right anchorage counts (bytes);
//         105 the member's warning code (byte, 0 none: an entry written
//         before warnings were kept has 0 there); 106 the entry's version
//         (byte: 0 in every entry written before it was kept, 1 from the
//         version that keeps the allowable stresses below); 108..120 their
//         lengths, 124 and 128 the bottom stubs' lengths (singles, cm)
//    132  lattice girders' casting stage: 132..136 its five codes
//         (geometry, chords, buckling, diagonals, deflection), 137 added
//         bars' diameter, 138 top and 139 bottom count; 140 least safety
//         ratio, 144 prop spacing (cm), 148 deflection between props (cm)
//         (singles); all 0 where the stage is not checked
//    152  dati_Slu: 3 sections (start, mid-span, end) of 264 bytes:
//           0 bottom and 1 top bar count (bytes), 4 resisting shear V1,
//           8 section kind (byte), 16..64 NMax, MMax, VMax, NMin, MMin,
//           VMin, UzMin (doubles), 72 acting shear Vsd, 76 NEd, 80 MEd,
//           84 NRd, 88 MRd, 92 bending safety factor, 96 neutral axis,
//           100 lattice, 104 top, 108 bottom bar areas, 112 FRP area,
//           116 ffdd, 120 εfdd (singles); 124 the connected topping's
//           NEd, MEd, NRd, MRd, factor, neutral axis, 148 its shear Vsd,
//           152 its resistance, 156 its factor, 160 the connector force,
//           164 PRd,c, 168 PRd, 172 the connectors' factor (singles), 176
//           the connectors' outcome (byte, 1 failed); in the first
//           section's block only, from version 1: 180 the allowable
//           concrete stress, 184 the allowable steel stress, 188 the
//           allowable shear stress τc0 the allowable-stress check used
//           (singles, daN/cm²; 0 under limit states)
//    944  dati_Sle: 3 combinations x 3 sections of 96 bytes (crack width
//         double, cracking factor, σc, σs, stress factor, Nsd, Msd; at 32
//         the combination's envelope NMax, MMax, VMax, NMin, MMin, VMin,
//         UzMin (doubles) and at 88 its flag, 1 when kept: 0 in an entry
//         written before, whose envelope is unknown)
//   1808  dati_Sle_defo: per combination two deflection ratios and the
//         factor (doubles)
//   1880  dati_TA: per section σc, σs, the allowable-stress factor and the
//         largest shear stress (singles)
// The bending factor of a section is the single at 152 + 264 s + 92 and its
// shear ratio V1 / Vsd the singles at + 4 and + 72: the readers of the
// report's summary tables take them from there.
#include <cstddef>

#include "checkdata/records/USolaiVerifiche.h"
#include "checks/floors/UVerificaSolaioTraveCont.h"

namespace checkdata {

struct TOffVoceVerSolaio {
    static constexpr std::size_t Codici = 48, EsitoPunz = 63, num_FerriLongInf = 64, num_MonconeSx_inf = 66,
                                 num_MonconeDx_inf = 68, num_Sag = 70, lung_SagSx = 72, lung_SagDx = 76,
                                 tao_Punz = 80, Vrp = 84, CsPunz = 88, SismaZ = 92, f1_Ancoraggi = 100,
                                 num_Ancoraggi = 101, CodiceAvviso = 105, lung_Ancoraggi = 108, lung_MonconeSx_inf = 124,
                                 lung_MonconeDx_inf = 128, Fase1Codici = 132, Fase1FiArmsuppl = 137,
                                 Fase1NumFiSup = 138, Fase1NumFiInf = 139, Fase1Cs = 140,
                                 Fase1InterassePuntelli = 144, Fase1Freccia = 148;
    static constexpr std::size_t Slu = 152, DimSlu = 264, Sle = 944, DimSle = 96, SleDefo = 1808, DimSleDefo = 24,
                                 TA = 1880, DimTA = 16;
    // The entry's version and, from version 1, the allowable stresses of
    // the allowable-stress check (the first section block's spare bytes).
    static constexpr std::size_t Versione = 106, SigmaAmmCls = Slu + 180, SigmaAmmAcc = Slu + 184,
                                 TauC0 = Slu + 188;
    // Within a dati_Slu section.
    static constexpr std::size_t SluV1 = 4, SluTipoSez = 8, SluNMax = 16, SluVsd = 72, SluNEd = 76, SluMEd = 80,
                                 SluNRd = 84, SluMRd = 88, SluCs = 92, SluX = 96, SluAflsup = 104, SluAflinf = 108,
                                 SluAfRinf = 112, SluFfdd = 116, SluEpsfdd = 120, SluSolC = 124,
                                 SluTmaxSolC = 148, SluControlloTaglioSolC = 152, SluCsTaglioSolC = 156,
                                 SluTScorrC = 160, SluPrdCls = 164, SluPrdC = 168, SluCsScorrC = 172,
                                 SluEsitoScorrC = 176;
    // Within a dati_Sle block (combination c, section s at Sle + DimSle (3 c + s)).
    static constexpr std::size_t SleWk = 0, SleCsFess = 8, SleSigmaC = 12, SleSigmaS = 16, SleCsTens = 20,
                                 SleN = 24, SleM = 28, SleInv = 32, SleInvFlag = 88,
                                 SleLatoFess = 89;
};
static_assert(TOffVoceVerSolaio::TA + 3 * TOffVoceVerSolaio::DimTA == TDatiVerSolaio::Dimensione);
static_assert(TOffVoceVerSolaio::CodiceAvviso < TOffVoceVerSolaio::Versione &&
              TOffVoceVerSolaio::Versione < TOffVoceVerSolaio::lung_Ancoraggi);
static_assert(TOffVoceVerSolaio::SigmaAmmCls > TOffVoceVerSolaio::Slu + TOffVoceVerSolaio::SluEsitoScorrC &&
              TOffVoceVerSolaio::TauC0 + 4 <= TOffVoceVerSolaio::Slu + TOffVoceVerSolaio::DimSlu);
// The version this program writes.
constexpr uint8_t VersioneVoceVerSolaio = 1;

// The fields of a section's ultimate block, of a service block and of a
// deflection block under the names the report's writers read them by
// (offsets within the block; the layout above is unchanged: where a name
// has a field of its own above, the two are the same place).
// A section's service results of one combination as the entry keeps them.
using TDatiVerSolaioSle = TDatiSleSezioneSolaio;
struct TCampiVerSolaioSlu {
    static constexpr std::size_t num_FerriInf = 0, num_FerriSup = 1, Vrd = TOffVoceVerSolaio::SluV1,
                                 N_max = TOffVoceVerSolaio::SluNMax, M_max = N_max + 8, T_max = N_max + 16,
                                 N_min = N_max + 24, M_min = N_max + 32, T_min = N_max + 40, Vz_max = N_max + 48,
                                 Vsd = TOffVoceVerSolaio::SluVsd, Nsd = TOffVoceVerSolaio::SluNEd,
                                 Msd = TOffVoceVerSolaio::SluMEd, Nrd = TOffVoceVerSolaio::SluNRd,
                                 Mrd = TOffVoceVerSolaio::SluMRd, Cs = TOffVoceVerSolaio::SluCs,
                                 Afl_Tral = 100 /* lattice area: not kept, 0 */, Afl_Sup = TOffVoceVerSolaio::SluAflsup,
                                 Afl_Inf = TOffVoceVerSolaio::SluAflinf, Afl_Rinf = TOffVoceVerSolaio::SluAfRinf,
                                 Ffdd = TOffVoceVerSolaio::SluFfdd, Epsfdd = TOffVoceVerSolaio::SluEpsfdd,
                                 Nsd_SolC = TOffVoceVerSolaio::SluSolC, Msd_SolC = Nsd_SolC + 4,
                                 Nrd_SolC = Nsd_SolC + 8, Mrd_SolC = Nsd_SolC + 12, Cs_SolC = Nsd_SolC + 16,
                                 Vsd_SolC = TOffVoceVerSolaio::SluTmaxSolC,
                                 Vrd_SolC = TOffVoceVerSolaio::SluControlloTaglioSolC,
                                 CsTaglio_SolC = TOffVoceVerSolaio::SluCsTaglioSolC,
                                 Pd_Scorr = TOffVoceVerSolaio::SluTScorrC, PrCls_Scorr = TOffVoceVerSolaio::SluPrdCls,
                                 Prdc_Scorr = TOffVoceVerSolaio::SluPrdC, Cs_Scorr = TOffVoceVerSolaio::SluCsScorrC;
};
struct TCampiVerSolaioSle {
    static constexpr std::size_t Wk = TOffVoceVerSolaio::SleWk, CsFess = TOffVoceVerSolaio::SleCsFess,
                                 SigmaC = TOffVoceVerSolaio::SleSigmaC, SigmaS = TOffVoceVerSolaio::SleSigmaS,
                                 CsTens = TOffVoceVerSolaio::SleCsTens, Nsd = TOffVoceVerSolaio::SleN,
                                 Msd = TOffVoceVerSolaio::SleM, N_max = TOffVoceVerSolaio::SleInv, M_max = N_max + 8,
                                 T_max = N_max + 16, N_min = N_max + 24, M_min = N_max + 32, T_min = N_max + 40,
                                 Vz_max = N_max + 48,
                                 // The side of the wider crack: 1 when the cracking check was
                                 // made under the least moment (`FessMmin`), 2 the largest.
                                 FessMmin = TOffVoceVerSolaio::SleLatoFess;
};
struct TCampiVerSolaioDefo {
    static constexpr std::size_t FrecciaA = 0, FrecciaB = 8, CsDefo = 16;
};
// The envelope's seven doubles end where the stress and shear fields of
// the connected topping begin, and in a service block at its flag.
static_assert(TCampiVerSolaioSlu::Vz_max + 8 == TCampiVerSolaioSlu::Vsd);
static_assert(TCampiVerSolaioSlu::Afl_Tral + 4 == TCampiVerSolaioSlu::Afl_Sup);
static_assert(TCampiVerSolaioSlu::Afl_Sup + 4 == TCampiVerSolaioSlu::Afl_Inf);
static_assert(TCampiVerSolaioSlu::Afl_Inf + 4 == TCampiVerSolaioSlu::Afl_Rinf);
static_assert(TCampiVerSolaioSlu::Cs_SolC + 8 == TCampiVerSolaioSlu::Vsd_SolC);
static_assert(TCampiVerSolaioSlu::Cs_Scorr + 4 == TOffVoceVerSolaio::SluEsitoScorrC);
static_assert(TCampiVerSolaioSlu::Cs_Scorr + 4 < TOffVoceVerSolaio::DimSlu);
static_assert(TCampiVerSolaioSle::Vz_max + 8 == TOffVoceVerSolaio::SleInvFlag);
static_assert(TCampiVerSolaioSle::FessMmin < TOffVoceVerSolaio::DimSle);
static_assert(TCampiVerSolaioDefo::CsDefo + 8 == TOffVoceVerSolaio::DimSleDefo);

// The named fields of a checked section (its ultimate result and, per
// service combination, its crack and stress results) as the entry keeps
// them: the accessors the report's tables use.
inline float Afl_Inf(const TDatiVerSolaioSlu& s) { return s.Aflinf; }
inline float Afl_Sup(const TDatiVerSolaioSlu& s) { return s.Aflsup; }
inline double M_max(const TDatiVerSolaioSlu& s) { return s.MMax; }
inline double M_min(const TDatiVerSolaioSlu& s) { return s.MMin; }
inline double N_max(const TDatiVerSolaioSlu& s) { return s.NMax; }
inline double N_min(const TDatiVerSolaioSlu& s) { return s.NMin; }
inline double T_max(const TDatiVerSolaioSlu& s) { return s.VMax; }
inline double T_min(const TDatiVerSolaioSlu& s) { return s.VMin; }
inline double Vz_max(const TDatiVerSolaioSlu& s) { return s.UzMin; }
inline float Vrd(const TDatiVerSolaioSlu& s) { return s.ControlloTaglio; }
inline float Vsd(const TDatiVerSolaioSlu& s) { return s.Tmax; }

// Outcome codes in the order of the entry.
enum TCodiceVoceSolaio : int {
    CVS_Slu = 0, CVS_SluPreTensFless, CVS_SluTaglio, CVS_SleR_defo, CVS_SleF_defo, CVS_SleQp_defo, CVS_SleR_fess,
    CVS_SleF_fess, CVS_SleQp_fess, CVS_SleR_tens, CVS_SleF_tens, CVS_SleQp_tens, CVS_SluPreTensFlessSolC,
    CVS_SluTaglioSolC, CVS_SluScorrSolC, CVS_NumCodici
};

// The entry of one member; `copriferro` is the cover the checks used (cm).
TDatiVerSolaio VoceVerSolaio(const TVerificaCampataSolaio& e, float copriferro);
// What the entry holds of the checks' result (the inverse of the above for
// the fields the checks compute).
TVerificaCampataSolaio LeggiVoceVerSolaio(const TDatiVerSolaio& d);
// One outcome code of an entry.
uint8_t CodiceVoceSolaio(const TDatiVerSolaio& d, TCodiceVoceSolaio c);
// The entry's warning code (0 none).
uint8_t AvvisoVoceSolaio(const TDatiVerSolaio& d);
// The entry's version (0: written before the allowable stresses were kept).
uint8_t VersioneVoceSolaio(const TDatiVerSolaio& d);

} // namespace checkdata
