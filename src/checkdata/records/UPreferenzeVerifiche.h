#pragma once
// The program-wide check preferences: which checks run, their limits and
// coefficients, bar-layout options per storey, foundation, settlement,
// pounding, capacity-design, regularity, sliding and overturning options.
// One instance exists for the whole program; it travels with the project as
// the versioned working file ".PreferenzeVerifiche".
//
// The record is packed: every section is stored in the file as its exact
// image, spare areas included, so the layout below is the file's.
#include <cstdint>
#include <filesystem>
#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {

#pragma pack(push, 1)

struct TPuntoS {
    float X = 0, Y = 0;
};

// Per-storey bar-layout and check options (4,932 bytes), stored in twelve
// sections A to L.
struct TPreferenzeVerifichePiano {
    uint8_t b[4932] = {};
};

struct TPreferenzeVerifiche_Sld {
    TBool ModoOndulatorio;
    uint8_t ValoreLimiteSL = 0;
    float Drp = 0;
    uint8_t TipoVerifica = 0;
    uint8_t ValoreLimiteTA = 0;
    TBool EseguiVerifica, VisSempreIlForm, EseguiResistenza, EseguiVerificaR;
    float Drp_ca_r = 0;
    TBool EseguiVerificaF;
    float Drp_ca_f = 0;
    TBool EseguiVerificaQ;
    float Drp_ca_q = 0;
    float Drp_acc_r = 0, Drp_acc_f = 0, Drp_acc_q = 0, Drp_acc_rT = 0, Drp_acc_fT = 0, Drp_acc_qT = 0;
    uint8_t Persi[362] = {};
};

struct TPreferenzeVerifiche_Slu_TraveCA {
    TBool ConsideraM12, EseguiVerificaTorsione, ConsideraSNcopressione, EseguiVerificaTaglioTorsione,
        ConsideraSNtrazioneTraviFond, ConsideraSNtrazioneTraviElev;
    float CotTetaMin = 0, CotTetaMax = 0;
    TBool ProgFondSupCampoElas, LimitaTaglioSpEl, StrND_ApplicaRaffStaffeEstr;
    float StrND_PassoMaxStaffeEstr = 0;
    TBool FondiBlocchiConsideraResistenze;
    uint8_t Persi[383] = {};
};
struct TPreferenzeVerifiche_Slu_TraveMe {
    TBool Perso;
    int32_t Controfreccia = 0, Uvar = 0, Umax = 0;
    TBool Imperf_Dir_Y, Imperf_Dir_Z, Imperf_Ver_Res, Imperf_Ver_Sta;
    int32_t Imperf_Ecc_Den = 0;
    TBool Ver_Stab_Fles_Tors, Ver_Stab_Pann_Anim, Ver_Res_Ela, UsaEC3_6_41;
    uint8_t Persi[380] = {};
};
struct TPreferenzeVerifiche_Slu_TraveLe {
    uint8_t TipoControllo = 0;
    int32_t Controfreccia = 0, Ui = 0, Ufn = 0, Uf = 0;
    uint8_t Persi[863] = {};
};
struct TPreferenzeVerifiche_Slu_PilasCA {
    uint8_t VerifSoloTestaPiede = 0;
    TBool EseguiVerificaTorsione, EseguiFlessCompRetta;
    uint8_t PercRirMomRes = 0;
    TBool EseguiVerificaTaglioTorsione;
    float CotTetaMin = 0, CotTetaMax = 0;
    TBool LimitaTaglioSpEl;
    float PassoMaxLeg = 0;
    TBool StrND_ApplicaRaffStaffeEstr;
    float StrND_PassoMaxStaffeEstr = 0;
    TBool FondiBlocchiConsideraResistenze;
    uint8_t Persi[381] = {};
};
struct TPreferenzeVerifiche_Slu_PilasMe {
    TBool EseguiVerificaTorsione, Imperf_Dir_Y, Imperf_Dir_Z, Imperf_Ver_Res, Imperf_Ver_Sta;
    int32_t Imperf_Ecc_Den = 0;
    TBool Ver_Stab_Pres_Fles, Ver_Res_Ela, UsaEC3_6_41;
    uint8_t Persi[393] = {};
};
struct TPreferenzeVerifiche_Slu_BloccoCassero {
    uint8_t PERSI_Opzioni[476] = {};
    TBool ConsideraFormulazioneDM2018;
    uint8_t Persi[403] = {};
};
struct TPreferenzeVerifiche_Slu_IsolatoreSismico {
    TBool EseguiVerifica3274;
    uint8_t PianoMaxIso = 0;
    TBool ConsSovrastruZona4, AmplificaSpost20;
    float CoefSicNsism = 0, CoefSicNEse = 0;
    TBool TrazMaxAuto;
    float ValUtenteTraz = 0;
    uint8_t Persi[388] = {};
};
struct TPreferenzeVerifiche_Slu_PareteCA {
    // The walls' shear check is on, and their axial tension counts, unless
    // the user switches them off: also in preferences that no file or
    // default has filled yet.
    TBool EseguiVerTag = true, ConsideraSNtraz = true;
    uint8_t MaxRappMaxMin = 0;
    TBool ConsStressTermVerCompr;
    float CotTetaMin = 0, CotTetaMax = 0;
    TBool Disp_Arm_Unif, UniformaDiametri, UniformaInterassi, UsaDueDiametri, InfittBordiConPil,
        UsaSpettroEl_NonDiss;
    uint8_t Persi[387] = {};
};
struct TPreferenzeVerifiche_Slu_PareteMur {
    TBool VerEC6;
    float VerEC6_CarVento = 0;
    int16_t VerEC6_EccAcc = 0;
    uint8_t SchemaPreFleFP = 0;
    TBool VerTaglDiag, EseguiVerificaFuoriPiano, VerCarVertVento, VerSnell, VerEccen;
    float FsuHmin = 0;
    TBool EscludiElementiNonIdonei;
    uint8_t Persi[399] = {};
};
struct TPreferenzeVerifiche_Slu_PareteMurDM96NL {
    TBool EseguiCarVertVen;
    float CarVento = 0;
    TBool EseguiPreFle, EseguiTaglio, EseguiEccentricita;
    float RappAmmEffParOrt = 0;
    TBool EseguiAzOrt;
    uint8_t Persi[400] = {};
};
struct TPreferenzeVerifiche_Slu_PareteMurDM08NL {
    TBool EseguiCarVertVen, EseguiEccentricita, EseguiVerificaFuoriPiano, EseguiPreFle, EseguiTaglio;
};
struct TPreferenzeVerifiche_Slu_PareteMurArm {
    int16_t BloccoLung = 0, BloccoAlt = 0;
    uint8_t TipoDispArm = 0;
    TBool Arm_Gerarchia_Resistenze;
    float Arm_Coef_Ampl_Mom_Res = 0;
    uint8_t Persi[399] = {};
};
struct TPreferenzeVerifiche_Slu_PlateaCA {
    TBool EsegueVerSezPor, MediaSollecitazioni;
    float CotTetaMin = 0, CotTetaMax = 0;
    TBool ProgFondSupCampoElas;
    uint8_t Persi[394] = {};
};
struct TRFP {
    TBool Rara, Freq, Perm;
};
struct TPreferenzeVerifiche_Slu_Stc_ACC_Def_Ele {
    int32_t Controfreccia = 0, Uvar = 0, Umax = 0;
};
struct TPreferenzeVerifiche_Slu_Stc_Legno_Def_Ele {
    int32_t Controfreccia = 0, Ui = 0, Ufn = 0, Uf = 0;
};
struct TPreferenzeVerifiche_Slu_Stc_Acc {
    TRFP Res;
    struct {
        TBool Rara, Freq, Perm;
        TPreferenzeVerifiche_Slu_Stc_ACC_Def_Ele Campata, Sbalzo;
    } Def;
};
struct TPreferenzeVerifiche_Slu_Stc_Legno {
    uint8_t PERSO_ClasseServizio = 0;
    TRFP Res;
    struct {
        TBool Rara, Freq, Perm;
        uint8_t TipoControllo = 0;
        TPreferenzeVerifiche_Slu_Stc_Legno_Def_Ele Campata, Sbalzo;
    } Def;
};
struct TPreferenzeVerifiche_Slu_Stc {
    int32_t MomMaxCamp = 12;      // least span moment q L² / MomMaxCamp (0: none)
    TBool ControllaHMin;
    uint8_t TipoVincolo = 0;
    TBool SoloFerriDiritti, UsaMonconiSuperiori;
    TBool Perso_Acc_Rara, Perso_Acc_Freq, Perso_Acc_Perm;
    int32_t Perso_Acc_Controfreccia = 0, Perso_Acc_Uvar = 0, Perso_Acc_Umax = 0;
    TBool Perso_Leg_Rara, Perso_Leg_Freq, Perso_Leg_Perm;
    uint8_t Perso_Leg_TipoControllo = 0;
    int32_t Perso_Leg_Controfreccia = 0, Perso_Leg_Ui = 0, Perso_Leg_Ufn = 0, Perso_Leg_Uf = 0;
    TPreferenzeVerifiche_Slu_Stc_Acc Acc_Putr_Tav, Acc_Lam_Gre, Acc_Pro_Aff;
    TPreferenzeVerifiche_Slu_Stc_Legno Legno;
    uint8_t Persi[238] = {};
};
struct TPreferenzeVerifiche_Slu_TraveSer {
    TBool VeRitiro, VeDt, VeConnessioni, Tranciamento, ContrGeomArm, AddConn, PassOtt, CarPermPrec, VerIncSezMista,
        VerCamSezMista, VerSoloElementiSER, StaffeAggSimm, TrascRetFase2;
    float Teta = 0;
    TBool Sle_r_esegui;
    float Sle_r_freccia = 0;
    TBool Sle_f_esegui;
    float Sle_f_freccia = 0;
    TBool Sle_p_esegui;
    float Sle_p_freccia = 0;
    TBool DettagliNTC, TagliodaMult, FuoriPiano;
    uint8_t Persi[377] = {};
};
struct TPreferenzeVerifiche_Slu_TraveTbs2 {
    TBool EffRitiro, EffViscosita, VeConnessioni, PassOtt, CrociSAndrea, Perso_01, AnalSpettrEla;
    int32_t Dist_I_Staffa = 0;
    float Coef_Beta_Corr = 0, Coef_Beta_Diag = 0;
    TBool ConsContrTral;
    float CtgTetaMin = 0;
    float FsDefFase1 = 0;
    TBool ModGrecaDefo;
    uint8_t Persi[391] = {};
};
struct TPreferenzeVerifiche_Slu_PilCompAccCls {
    TBool TagSoloAcc;
    int16_t NumMaxBarre = 0;
    uint8_t DiaMaxBarre = 0;
    int16_t NumMinBarre = 0;
    uint8_t DiaMinBarre = 0;
    // Creep coefficient φt of the concrete for the long-term stiffness of
    // the composite columns (EN 1994-1-1 (6.41)); 0, as older files read,
    // leaves the long-term effects out.
    float FiT = 0;
    uint8_t Persi[394] = {};
};
struct TPreferenzeVerifiche_Slu {
    TPreferenzeVerifiche_Slu_TraveCA TraveCA;
    TPreferenzeVerifiche_Slu_TraveMe TraveMe;
    TPreferenzeVerifiche_Slu_TraveLe TraveLe;
    TPreferenzeVerifiche_Slu_PilasCA PilasCA;
    TPreferenzeVerifiche_Slu_PilasMe PilasMe;
    TPreferenzeVerifiche_Slu_BloccoCassero BloccoCassero;
    TPreferenzeVerifiche_Slu_IsolatoreSismico IsolatoreSismico;
    TPreferenzeVerifiche_Slu_PareteCA PareteCA;
    TPreferenzeVerifiche_Slu_PareteMur PareteMur;
    TPreferenzeVerifiche_Slu_PareteMurDM96NL PareteMurDM96NL;
    TPreferenzeVerifiche_Slu_PareteMurDM08NL PareteMurDM08NL;
    TPreferenzeVerifiche_Slu_PareteMurArm PareteMurArm;
    TPreferenzeVerifiche_Slu_PlateaCA PlateaCA;
    TPreferenzeVerifiche_Slu_Stc Stc;
    TPreferenzeVerifiche_Slu_TraveSer TraveSer;
    TPreferenzeVerifiche_Slu_TraveTbs2 TraveTbs2;
    TPreferenzeVerifiche_Slu_PilCompAccCls PilCompAccCls;
};

// Serviceability conditions: beam type (423 bytes) and column/wall type (413).
struct TPreferenzeVerificheSleTraveCond {
    TBool TensioniEse;
    float CoefTensLimCLS = 0, CoefTensLimACC = 0;
    TBool Deformabilita;
    float FrecciaMax = 0;
    TBool Fessurazione;
    float AmpiezzaMax = 0;
    uint8_t Persi[404] = {};
};
struct TPreferenzeVerificheSlePilasCond {
    TBool TensioniEse;
    float CoefTensLimCLS = 0, CoefTensLimACC = 0;
    TBool Fessurazione;
    float AmpiezzaMax = 0;
    uint8_t Persi[399] = {};
};
struct TPreferenzeVerificheSleTrave {
    TPreferenzeVerificheSleTraveCond Rara, Freq, Perm;
};
struct TPreferenzeVerificheSlePilas {
    TPreferenzeVerificheSlePilasCond Rara, Freq, Perm;
};
struct TPendrelCond {
    TBool Perso_Fase1_Def_Esegui;
    float Perso_Fase1_Def_Freccia = 0, Perso_Fase1_Def_Freccia_Sbalzi = 0;
    TBool Fase2_Def_Esegui;
    float Fase2_Def_Freccia = 0, Fase2_Def_Freccia_Sbalzi = 0;
};
struct TPreferenzeVerifiche_Sle_Stc_Pendrel {
    float AmpMaxFessFreq = 0, AmpMaxFessPerm = 0;
    TBool Fase1_Def_Esegui;
    float Fase1_Def_Freccia = 0;
    TPendrelCond Carat, Freq, Perm;
    TBool PresSagomati;
};
struct TPreferenzeVerifiche_Sle {
    TPreferenzeVerificheSleTrave TraveCA, TraveLe;
    TPreferenzeVerificheSlePilas PilasCA;
    TPreferenzeVerificheSleTrave PlateeCA, Stc;
    TPreferenzeVerificheSlePilas PilasME;
    TPreferenzeVerificheSleTrave TraveME;
    TPreferenzeVerifiche_Sle_Stc_Pendrel Stc_Pendrel;
    TPreferenzeVerificheSlePilas PareteCA;
};

// Pounding options: four 17-byte entries.
struct TOpzioniMartellamentoEntry {
    float V0 = 0;
    uint8_t B4 = 0;
    float V5 = 0, V9 = 0, V13 = 0;
};
struct TOpzioniMartellamento {
    TOpzioniMartellamentoEntry E[4];
};

struct TPreferenzeVerifiche_Varie {
    uint8_t Metodo_verifica_capacita_portante = 0;
    TBool Calc_Port_Da_Strat;
    float qlimd_Slv_bt_A1 = 0, qlimd_Slv_lt_A1 = 0;
    TBool Esegui_Verifica_capacita_portante;
    float qlimd_Slv_bt_A2 = 0, qlimd_Slv_lt_A2 = 0;
    uint8_t AnniCedimenti = 0, LimCedimentiMillesimi = 0;
    TBool Cedimenti_TA, Cedimenti_Rara, Cedimenti_Freq, Cedimenti_Perm, Perso, Esegui_Verifica_cedimenti,
        Esegui_Verifica_Port_Bt, Esegui_Martellamento, PERSO_VerMartVisSempreIlForm;
    int32_t SpessoreGiunto = 0;
    TBool Esegui_Solo_Approccio_2, Gerarchia_Resistenze_Progetta, Gerarchia_Resistenze_Verifica,
        Gerarchia_Resistenze_UltPiaAcc, ControlloRegolatita_Esegui, ControlloRegolatita_VisSempreIlForm,
        ControlloRegolatita_StimaTipologia, ConsideraEffettoInerzialeFondazione,
        ConsideraEffettoCinematicoSottosuolo, Fondazioni_miste_6_4_3_3, Scorrimento_Esegui;
    float Scorrimento_Delta = 0, Scorrimento_AderDren = 0, Scorrimento_AderNoDren = 0;
    TBool Scorrimento_Bt;
    float Scorrimento_GammaG1 = 0, Scorrimento_GammaG2 = 0, Scorrimento_GammaQ = 0, Scorrimento_SpintaPass = 0;
    TBool Ribaltamento_Esegui;
    float Ribaltamento_GammaG1 = 0, Ribaltamento_GammaG2 = 0, Ribaltamento_GammaQ = 0, Ribaltamento_SpintaPass = 0;
    TPuntoS Ribaltamento_SismaXpos, Ribaltamento_SismaXneg, Ribaltamento_SismaYpos, Ribaltamento_SismaYneg;
    TBool PersAncor_Attiva, Gerarchia_Resistenze_DirezSisma, PersAncor_CalcDaMateriali;
    uint8_t PersAncor_NumDiam = 0;
    TBool PersAncor_FerSupInMezzeria, PersAncor_FerInfInMezzeria, PersAncor_FerSupDoppiaPiega,
        PersAncor_FerInfDoppiaPiega, PersAncor_6fiFacciaPil, ControlloRegolatita_EffettoImperfezioni,
        CalcolaCoeffTeta;
    int32_t NumModoBuckling = 0;
    uint8_t ModelloTamponamenti = 0, ValutazioneAzioneSismicaTamponamenti = 0;
    TBool ControlloRegolatita_LsAvanzato;
    TOpzioniMartellamento DatiMartel;
    TBool Cedimenti_SLD;
    float CedimLimSLD = 0;
    uint8_t PersAncor_TipoNormativa = 0;
    float qlimd_Slc_bt_A1 = 0, qlimd_Slc_lt_A1 = 0, qlimd_Slc_bt_A2 = 0, qlimd_Slc_lt_A2 = 0;
    TBool Esegui_Verifica_capacita_portante_Sld;
    float qlimd_Sld_bt_A1 = 0, qlimd_Sld_lt_A1 = 0, qlimd_Sld_bt_A2 = 0, qlimd_Sld_lt_A2 = 0;
    TBool VerificaNodiPiede;
    uint8_t TipoVerificaDuttilita = 0;
    TBool VerTaglio_C8_7_2_8;
    uint8_t Persi[205] = {};
};

struct TPreferenzeVerifiche_Ovrum {
    TBool EseguiValidita, Valid_Auto;
    int32_t Valid_Trave_Filoi = 0, Valid_Trave_Filof = 0, Valid_Trave_Piano = 0;
    int32_t Valid_Pilastro_Filo = 0, Valid_Pilastro_Piano = 0;
    uint8_t Persi[401] = {};
};

struct TPreferenzeVerifiche_Xlam {
    float STA_BXY = 0;
    int32_t lim_VD_Istantanea = 0, lim_VD_FinaleNetta = 0, lim_VD_Finale = 0;
    TBool Def_R, Def_F, Def_P, Res_R, Res_F, Res_P;
};

// Plinth preferences, owned by the plinth data: sections Varie (73), Slu
// (29), Sle (195), Strati (502); layout version at byte 22.
struct TPlintiVer {
    uint8_t b[799] = {};
    static constexpr std::size_t OffVersione = 22, OffStratiNs = 297;
    int32_t Versione() const;
    void SetVersione(int32_t v);
    int32_t StratiNs() const;
    void SetStratiNs(int32_t v);
};

struct TPreferenzeVerifiche {
    int32_t Versione = 0;
    TPreferenzeVerifichePiano Piano[52];
    TPreferenzeVerifiche_Sld Sld;
    TPreferenzeVerifiche_Slu Slu;
    TPreferenzeVerifiche_Sle Sle;
    TPreferenzeVerifiche_Varie Varie;
    TPreferenzeVerifiche_Ovrum Ovrum;
    TPreferenzeVerifiche_Xlam Xlam;
    int32_t LungCommFer = 0;
    uint8_t perso = 0;
    TPlintiVer Plinti;
    TBool EstensMaxDiam;
    float TelSpezzaSeDyMax = 0;
    TBool Graficizza_Aste_Acciaio, GeneraSTC, GeneraSTC_Rettilineo;
    uint8_t OLD_DurAzElemLegno[50][2] = {};
    TBool VerDiamTravi, VerNodoUsaCirc_7_2019;
};

#pragma pack(pop)

static_assert(sizeof(TPreferenzeVerifiche_Sld) == 412);
static_assert(sizeof(TPreferenzeVerifiche_Slu_TraveCA) == 405 && sizeof(TPreferenzeVerifiche_Slu_TraveMe) == 405);
static_assert(sizeof(TPreferenzeVerifiche_Slu_TraveLe) == 880 && sizeof(TPreferenzeVerifiche_Slu_PilasCA) == 405);
static_assert(sizeof(TPreferenzeVerifiche_Slu_PilasMe) == 405 && sizeof(TPreferenzeVerifiche_Slu_BloccoCassero) == 880);
static_assert(sizeof(TPreferenzeVerifiche_Slu_IsolatoreSismico) == 405 && sizeof(TPreferenzeVerifiche_Slu_PareteCA) == 405);
static_assert(sizeof(TPreferenzeVerifiche_Slu_PareteMur) == 417 && sizeof(TPreferenzeVerifiche_Slu_PareteMurDM96NL) == 413);
static_assert(sizeof(TPreferenzeVerifiche_Slu_PareteMurDM08NL) == 5 && sizeof(TPreferenzeVerifiche_Slu_PareteMurArm) == 409);
static_assert(sizeof(TPreferenzeVerifiche_Slu_PlateaCA) == 405 && sizeof(TPreferenzeVerifiche_Slu_Stc) == 411);
static_assert(sizeof(TPreferenzeVerifiche_Slu_TraveSer) == 412 && sizeof(TPreferenzeVerifiche_Slu_TraveTbs2) == 420);
static_assert(sizeof(TPreferenzeVerifiche_Slu_PilCompAccCls) == 405 && sizeof(TPreferenzeVerifiche_Slu) == 7487);
static_assert(sizeof(TPreferenzeVerificheSleTrave) == 1269 && sizeof(TPreferenzeVerificheSlePilas) == 1239);
static_assert(sizeof(TPreferenzeVerifiche_Sle_Stc_Pendrel) == 68 && sizeof(TPreferenzeVerifiche_Sle) == 10130);
static_assert(sizeof(TOpzioniMartellamento) == 68 && sizeof(TPreferenzeVerifiche_Varie) == 456);
static_assert(sizeof(TPreferenzeVerifiche_Ovrum) == 423 && sizeof(TPreferenzeVerifiche_Xlam) == 22);
static_assert(sizeof(TPlintiVer) == 799 && sizeof(TPreferenzeVerifichePiano) == 4932);
static_assert(sizeof(TPreferenzeVerifiche) == 276312);

// From 115 on the walls' switch of the axial tension is read by the
// checks: files written before it held a switch that nothing read (most of
// them with its old default "neglect"), so they read as "consider", the
// safe side; a file from 115 on keeps the user's choice.
constexpr int32_t VersionePreferenzeCorrente = 115;

// The program's one instance.
TPreferenzeVerifiche& PreferenzeVerifiche();

// Whether the soil checks of shallow foundations and piles take design
// approach 2 alone (A1+M1+R3): as the preferences ask under NTC 2008 and
// the other codes, always under NTC 2018, which gives only that approach for
// them (§6.4.2.1 Tab. 6.4.I, §6.4.3.1 Tab. 6.4.II). The stored choice is
// kept: a model of NTC 2008 still takes it.
bool SoloApproccio2Fondazioni(const TPreferenzeVerifiche& p, vantor::TNormativa normativa);
// The check log's line when the preferences ask approach 1 and the code
// does not admit it for the foundations; empty otherwise.
std::string AvvisoApproccioFondazioni(const TPreferenzeVerifiche& p, vantor::TNormativa normativa);
inline constexpr const char* TestoApproccio1NonAmmesso =
    "Approccio 1 non ammesso dalla NTC 2018 per le fondazioni superficiali e su pali: le verifiche "
    "geotecniche delle fondazioni sono eseguite con l'Approccio 2 (A1+M1+R3)";

// Routines of the plinth data that the preferences call (defaults for a
// design code, upgrade of an older layout). The program installs them; until
// then the defaults only set the layout version and the upgrade sets the
// version and a strata count of at least 1.
struct TRoutinePlinti {
    void (*Default)(vantor::TNormativa normativa, uint8_t classeUso, uint8_t categoriaSuolo, bool mantieni, TPlintiVer& p,
                    float accelerazione) = nullptr;
    void (*Aggiorna)(TPlintiVer& p) = nullptr;
    // Pile efficiency and pile bearing safety factor set to 1 for a PGA run.
    void (*FattoriPaliUnitari)(TPlintiVer& p) = nullptr;
};
void ImpostaRoutinePlinti(const TRoutinePlinti& r);
// The documented defaults of the plinth block for a design code (0-6), use
// class, subsoil category (1 = A) and ag/g; `mantieni` keeps the user's bar,
// pile and soil choices and resets only what follows from the code.
void ImpostaPreferenzePlintiPredefinite(vantor::TNormativa normativa, uint8_t classeUso, uint8_t categoriaSuolo, bool mantieni,
                                        TPlintiVer& p, float accelerazione);
// Upgrade of a block written by an older layout version (up to 8).
void AggiornaVersionePreferenzePlinti(TPlintiVer& p);
// True for a block that no defaults ever filled (bar limits, strut angles
// and pile safety factor all zero), as older versions of the program saved.
bool PreferenzePlintiMaiImpostate(const TPlintiVer& p);

// Defaults for a model; `mantieniOpzioni` keeps the user's options and sets
// only what follows from the design code and the general data.
void ImpostaPreferenzeVerificheDefault(const TDatiModelloVerifiche& modello, bool mantieniOpzioni,
                                       TPreferenzeVerifiche& p);
void ImpostaPreferenzeVerificheDefault(const TDatiModelloVerifiche& modello, bool mantieniOpzioni);

// The options of the PGA calculation that the check preferences take over.
struct TOpzioniCalcoloPGA {
    bool Esegui_Verifica_capacita_portante = true, Calc_Port_Da_Strat = true;
    uint8_t Metodo_verifica_capacita_portante = 3;
    float qlimd_Slc_bt_A1 = 1, qlimd_Slc_lt_A1 = 1, qlimd_Slc_bt_A2 = 1, qlimd_Slc_lt_A2 = 1;
    float qlimd_Sld_bt_A1 = 1, qlimd_Sld_lt_A1 = 1, qlimd_Sld_bt_A2 = 1, qlimd_Sld_lt_A2 = 1;
    bool Fondazioni_miste_6_4_3_3 = false, ConsideraEffettoInerzialeFondazione = true,
         ConsideraEffettoCinematicoSottosuolo = true;
    uint8_t Sld_ValoreLimiteSL = 0, Sld_TipoVerifica = 1;
    float Sld_Drp = 0.0075f;
    uint8_t PilasCA_VerifSoloTestaPiede = 1; // 1 = top and foot only
    bool PilasCA_EseguiFlessCompRetta = true;
    float PilasCA_CotTetaMin = 1, PilasCA_CotTetaMax = 2.5f;
    bool PilasMe_EseguiVerificaTorsione = true, PilasMe_Ver_Stab_Pres_Fles = false;
    bool TraveCA_ConsideraM12 = false, TraveCA_ConsideraSNcopressione = false,
         TraveCA_ConsideraSNtrazioneTraviFond = false, TraveCA_ConsideraSNtrazioneTraviElev = false;
    float TraveCA_CotTetaMin = 1, TraveCA_CotTetaMax = 2.5f;
    bool TraveMe_Ver_Stab_Fles_Tors = false, TraveMe_Ver_Stab_Pann_Anim = false;
    bool PareteCA_EseguiVerTag = true, PareteCA_ConsideraSNtraz = true;
    float PareteCA_CotTetaMin = 1, PareteCA_CotTetaMax = 2.5f;
    float PareteMur_VerEC6_CarVento = 60, PareteMur_FsuHmin = 0.3f;
    bool PareteMur_VerTaglDiag = true;
    bool PlateaCA_MediaSollecitazioni = true;
    uint8_t Stc_TipoVincolo = 0;
    int32_t Stc_MomMaxCamp = 12;
    bool VerTaglio_C8_7_2_8 = false;
};
// Used by the calculation when the model is under PGA assessment or non-linear
// static analysis.
void CopiaOpzioniCalcoloInPreferenze(const TDatiModelloVerifiche& modello, const TOpzioniCalcoloPGA& o,
                                     TPreferenzeVerifiche& p);

// Reads the preferences file; whatever goes wrong leaves the defaults. When
// `conSuffisso` and no ".PreferenzeVerifiche" file exists, a project of an
// older release may hold them under ".PrefVer".
void LeggiPreferenzeVerifiche(const TDatiModelloVerifiche& modello, const std::filesystem::path& nome,
                              bool conSuffisso, TPreferenzeVerifiche& p);
void LeggiPreferenzeVerifiche(const TDatiModelloVerifiche& modello, const std::filesystem::path& nome,
                              bool conSuffisso);
// The first group of records holding a switch other than 0 or 1 or a real
// that is not a number ("verifiche SLU"), or empty.
std::string ValoreNonValidoPreferenzeVerifiche(const TPreferenzeVerifiche& p);
// The reader's work: throws on a damaged or short file, and on values no
// program writes.
void LeggiPreferenzeVerificheDaFlusso(const TDatiModelloVerifiche& modello, vantor::TFlusso& s,
                                      TPreferenzeVerifiche& p);

// Writes the preferences for `versioneTarget` (0 = current) through a
// temporary file and a rename; errors propagate.
void ScriviPreferenzeVerifiche(const TDatiModelloVerifiche& modello, int32_t versioneTarget, bool conSuffisso,
                               const std::filesystem::path& nome, TPreferenzeVerifiche& p);
void ScriviPreferenzeVerifiche(const TDatiModelloVerifiche& modello, int32_t versioneTarget, bool conSuffisso,
                               const std::filesystem::path& nome);
void ScriviPreferenzeVerificheSuFlusso(const TDatiModelloVerifiche& modello, int32_t versioneTarget,
                                       vantor::TFlusso& s, TPreferenzeVerifiche& p);

// The Varie section and the pounding options, field by field for a version.
void TPreferenzeVerifiche_Varie_Leggi(const TDatiModelloVerifiche& modello, vantor::TFlusso& s, int32_t versione,
                                      TPreferenzeVerifiche_Varie& v);
void TPreferenzeVerifiche_Varie_Scrivi(vantor::TFlusso& s, int32_t versione, const TPreferenzeVerifiche_Varie& v);

// Small predicates and helpers.
bool NormativaConTaglioTorsione(vantor::TNormativa normativa);
bool NormativaConFlessioneRetta(vantor::TNormativa normativa);
bool VerificaTorsionePilastroRichiesta(bool torsioneColonna, bool valutazionePGA);
bool VerificaTorsioneTraveRichiesta(bool torsioneTrave, bool valutazionePGA);
bool VerificaSLOSpostamentiAttiva(const TDatiModelloVerifiche& modello);
bool VerificaTaglioC8728Attiva(char16_t forma);
uint8_t AnniCedimentiDefault(const TDatiModelloVerifiche& modello);
// Storeys with isolator columns (section-type letter 'S' or 'P'), from the top
// down; the lowest found is kept.
void CercaPianoIsolatori(const TDatiModelloVerifiche& modello, const std::vector<int>& pianiConIsolatori);
std::vector<uint8_t> GetDurAzElemLegnoUtente(const TDatiModelloVerifiche& modello);
// Enable flag of one check from the preferences (walls: kind 6; condition 0
// rare, 1 frequent, 2 quasi-permanent; group 0 stresses, 2 cracks).
bool VerificaAttivaDaPreferenze(int tipoElemento, int condizione, int gruppo, bool valutazione);

// Crack-width limit for a combination (1 frequent, 2 quasi-permanent).
float LimiteAperturaFessureDefault(vantor::TNormativa normativa, int combinazione);

} // namespace checkdata
