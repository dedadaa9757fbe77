#pragma once
// Design input of a reinforced-concrete seismic wall read from the model:
// general seismic data, materials, check and reinforcement preferences per
// level, and (when an envelope object is given) the section forces of each
// level's reference cuts.
#include <cfloat>
#include <cstdint>
#include <vector>

#include "checkdata/walls/UDatiPareteSismica.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/strengthening/UVerificheEsistenti.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
}
namespace vantor2 {
struct TMaterCls;
struct TMaterAcciaioArmature;
struct TTipoMuraturaArmata;
} // namespace vantor2

namespace checkdata {

struct TParete;
struct TPreferenzeVerifiche;

struct TDGenPareteSismica {
    char ClasDutt = 0;
    vantor::TNormativa Normativa = vantor::TNormativa::Norm0;
    bool ZonaSismica = false;
    float q_Factor = 1;
    float Se_Tc = 0, Se_T1 = 0; // left 0 without calculation results
    bool BGrandeParDebolmArm = false, BPareteDuttile = true, B_PareteSismica = false;
    int32_t VarCor = 0;         // the model's exposure-class number
    TDatiDAN DatiDAN;           // the default national-annex type
    bool TerrenoTrattato = false, ContattoTerreno = false, Coprif_DaDurabilita = false;
    bool BSistemiDoppi = false, BElemDiParAcc = false, B_Chiamante_PGA = false, B_ArmMonoStrato_PaCA = false;
    bool B_DURISOL = false;
    const vantor2::TTipoMuraturaArmata* Dt_DURISOL = nullptr;
};

// The materials are references into the model's archive, not copies.
struct TMatPareteSismica {
    const vantor2::TMaterAcciaioArmature* M_Arm_V = nullptr;
    const vantor2::TMaterAcciaioArmature* M_Arm_O = nullptr;
    const vantor2::TMaterCls* M_Cls = nullptr;
    float M_CoeffOmo = 15;
    float M_SigmaLimiteCls_RR = 0, M_SigmaLimiteCls_FF = 0, M_SigmaLimiteCls_QP = 0;
    float M_SigmaLimiteAcciaio_RR = 0, M_SigmaLimiteAcciaio_FF = 0, M_SigmaLimiteAcciaio_QP = 0;
    float wklim_RR = 0, wklim_FF = 0, wklim_QP = 0;
    uint8_t AV_TipoAcciaio = 4;
    float M_RappModElCls = 0;
    // The model's numbers of the concrete and of the vertical bars' steel
    // above (0: none).
    int NumCls = 0, NumArmV = 0;
    // The bond the sheets lay the bars' anchorages and laps with (daN/cm²):
    // the concrete's fck and fctk,0.05 over γc, the vertical bars' fyk over
    // γs, as the checks read the two materials (an existing one of an
    // assessment at fm/FC, the bond over the brittle γc); filled by the
    // sheets, fck 0: the records above as entered. With them the model's
    // code, whose bond rule the anchorages read.
    struct TAderenza {
        float fck = 0, fctk = 0, GammaC = 1.5f, fyk = 0, GammaS = 1.15f;
        vantor::TNormativa Norma = vantor::TNormativa::Eurocodici;
    } Aderenza;
};

struct TGeomForo {
    vantor::TPointS P_S;
    float L_B = 0, L_H = 0;
    bool BPil = false;
};
struct TGeoPareteSismicaLivello {
    float Spess = 0;
    std::vector<TGeomForo> GeomForo;
    bool BPil_CA_Sx = false, BPil_CA_Dx = false;
    float Lung_PilSx = 0, Lung_Pil_Dx = 0;
    bool BPolRettangolare = false;
    vantor::TVetPointS Profilo_Sup;
    float Rientro_Sez = 0;
};

struct TDatiInp_Elem {
    int NumImp = 0;
    TMatPareteSismica Mat;
    TPrefArmPareteSismica PrefArm;
    TGeoPareteSismicaLivello Geo;
    std::vector<TDISollSez> Soll_S;
    bool PresTravAcc = false;
};

struct TGeomPareteSismica {
    float Coprif = 0;
    std::vector<float> VAltezze;
    float Base = 0;
    bool PresFond_Base = false;
    float H_Fond = FLT_MAX, Fi_Staffa_Fond = 0;
    float H_TraveCA_Testa = 0;
    bool B_PresPareteTesta = false;
    float H_PareteTesta = FLT_MAX;
    // In one byte, as the record keeps it: set it through
    // ImpostaFattoreAncoraggio, read it through FattoreAncoraggio.
    uint8_t Factor_Fi_ProAncor = 40;
    TArrayPolElem Pol_ElemTraviSup, Pol_ElemTraviInf, Pol_ElemParSup, Pol_ElemParInf;
    std::vector<bool> Pol_TraviSup_CA, Pol_TraviInf_CA;
    TArrayPolElem Pol_Elem_Pil_SX, Pol_Elem_Pil_DX, Pol_Elem_CA_Pareti_SX, Pol_Elem_CA_Pareti_DX;
    std::vector<bool> Pol_Pil_SX_CA, Pol_Pil_DX_CA;
};

// The anchorage length of the wall's bars in bar diameters, as the
// geometry keeps it (one byte): a factor outside 1-255 would wrap into
// another length unseen, so it is refused with "Fattore di ancoraggio delle
// barre della parete non valido: N diametri (ammessi da 1 a 255)".
inline constexpr int kFattoreAncoraggioMinimo = 1, kFattoreAncoraggioMassimo = 255;
void ImpostaFattoreAncoraggio(TGeomPareteSismica& g, int diametri);
inline int FattoreAncoraggio(const TGeomPareteSismica& g) { return g.Factor_Fi_ProAncor; }

struct TInputPSCA {
    int32_t N_FiloFisso_Sx = 0, N_FiloFisso_Dx = 0;
    // Drawing data of the wall design: not asked for here, left zero.
    uint8_t PrefGraficiz = 0;
    bool DistintaEstesa = false;
    std::vector<int32_t> VetElem_Travi_Dur;
    std::vector<int32_t> Vet_NumFF;
    std::vector<float> Vet_AscisseFF;
    TDGenPareteSismica DGen;
    TGeomPareteSismica Geom;
    TPrefVerPareteSismica PrefVer;
    TPrefCriPareteSismica PrefCriP;
    bool BEstentiArm_IntradossoFond = false, BNodoPiedeFondazione = false;
    TDATIVerDuttilita DATIInVerDuttilita;
    std::vector<TDatiInp_Elem> DIP;
};

// Code of a rebar grade name: "FeB22K" 0, "FeB32K" 1, "FeB38K" 2, "FeB44K",
// "B450C", "B450A" 3, any other 4.
uint8_t CodiceTipoAcciaioParete(const std::string& grado);

// The national-annex type a new model starts with (the Italian annex, whose
// factors are those of the Italian code); the checks read the model's own
// (TInputMovra::EditorTipologieDAN).
TDatiDAN getTipoDefault();

// The first periods of the structure as the solver gives them (first along
// X, second along Y): for the check kind of the section forces and for the
// ultimate limit state (kind 0).
struct TPeriodiParete {
    double T1 = 0, T2 = 0;
    double T1Slv = 0, T2Slv = 0;
};
TPeriodiParete PeriodiDaCalcolo(corlin::TDatiCalcoloSEF& calcolo, int tipoVerifica);

// Elastic ordinates of the site's ultimate-state (SLV) spectrum, horizontal
// component, in cm/s² (the model's own spectrum): at the corner period TC
// and at the first period in the wall's direction from (xi, yi) to (xf, yf)
// (the ellipse of the periods T1 along X and T2 along Y). With isolators the
// second takes their damping correction.
struct TSpettroParete {
    float Se_Tc = 0, Se_T1 = 0;
};
TSpettroParete SpettroParete(const nubrel::TInputMovra& m, double xi, double yi, double xf, double yf, double T1,
                             double T2);

// The drawing preferences' wall options that the design input reads.
struct TOpzioniDisegnoParete {
    bool FerriDaFondazione = false;      // vertical bars start from the foundation
    bool FerriDaElementoSotto = false;   // vertical bars start from the element below
    bool EstendiIntradossoFondazione = false;
};

// The foundation (or, with `fondazione` false, the element) under the
// pieces of the wall: a beam on the wall's line in the storey below, a plate
// panel along it or one holding both its ends. Sets `PresFond_Base`,
// `H_Fond` (cm) and `Fi_Staffa_Fond` (mm, the stirrups of a concrete beam
// checked for shear, read from ".Campate", kept open when `campateAperto`).
void CercaFondazioneParete(const nubrel::TInputMovra& m, const TParete& p, bool fondazione, bool campateAperto,
                           TGeomPareteSismica& g);

// Fills `out` for the wall check record `p`: its geometry is built from the
// model. `periodi` (none: no spectrum values and no ductility data) are the
// solver's first periods; `tipoVerifica` the check kind of the section
// forces; without an envelope object `E` no section force is read.
// `fattoreAncoraggio`: anchorage length in bar diameters (1-255, else the
// error of ImpostaFattoreAncoraggio). A wall on a
// block-formwork type that is not of kind 2 raises "GeneraDatiPareteSismica
// caso non previsto"; a level without pieces or a bad index, a range error.
void GeneraDatiPareteSismica(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TParete& p,
                             int tipoVerifica, const TPeriodiParete* periodi, ITagliSezionePareti* E,
                             TInputPSCA& out, bool campateAperto, int fattoreAncoraggio,
                             const TOpzioniDisegnoParete& disegno = {});
// The same on a geometry already built.
void GeneraDatiPareteSismica(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TParete& p,
                             const TDatiPareteSismica& geo, int tipoVerifica, ITagliSezionePareti* E,
                             int fattoreAncoraggio, TInputPSCA& out, const TPeriodiParete* periodi = nullptr,
                             bool campateAperto = false, const TOpzioniDisegnoParete& disegno = {});

} // namespace checkdata
