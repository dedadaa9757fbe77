#pragma once
// The records of prefabricated lattice beams exchanged with the outside
// lattice-beam tool: a beam line of lattice spans with geometry, materials,
// first-phase loads, resisting moments, check sections and force tables
// (`TTPREM_Travata`, `TTPREM_Campata`), the general data of one export
// (`TTPREM_DatiGen`), their versioned binary forms, their text exchange
// files (".prm" for a beam line, "generale.prem" for the export) and the
// geometry helpers of a beam line (section abscissas, clear spans, lattice
// nodes, support outlines). Units as the span records give them: cm, daN,
// daN*cm; the geometry helpers answer in mm.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/quarnet/Variabili_steel.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Strutture.h"

namespace prem {

// The kinds of force tables of a span, stored as one byte. Within each group
// of twelve: N, V2, V3, MT, M2, M3, each maximum then minimum.
enum TPREM_TipoSoll : uint8_t {
    TS_Nessuno = 0,
    TS_SLU_ini,
    TS_SLU_nosism_N_max, TS_SLU_nosism_N_min, TS_SLU_nosism_V2_max, TS_SLU_nosism_V2_min,
    TS_SLU_nosism_V3_max, TS_SLU_nosism_V3_min, TS_SLU_nosism_MT_max, TS_SLU_nosism_MT_min,
    TS_SLU_nosism_M2_max, TS_SLU_nosism_M2_min, TS_SLU_nosism_M3_max, TS_SLU_nosism_M3_min,
    TS_SLU_sism_N_max, TS_SLU_sism_N_min, TS_SLU_sism_V2_max, TS_SLU_sism_V2_min,
    TS_SLU_sism_V3_max, TS_SLU_sism_V3_min, TS_SLU_sism_MT_max, TS_SLU_sism_MT_min,
    TS_SLU_sism_M2_max, TS_SLU_sism_M2_min, TS_SLU_sism_M3_max, TS_SLU_sism_M3_min,
    TS_SLU_fuoco_N_Max, TS_SLU_fuoco_N_Min, TS_SLU_fuoco_V2_Max, TS_SLU_fuoco_V2_Min,
    TS_SLU_fuoco_V3_Max, TS_SLU_fuoco_V3_Min, TS_SLU_fuoco_MT_Max, TS_SLU_fuoco_MT_Min,
    TS_SLU_fuoco_M2_Max, TS_SLU_fuoco_M2_Min, TS_SLU_fuoco_M3_Max, TS_SLU_fuoco_M3_Min,
    TS_SLU_eccez_N_Max, TS_SLU_eccez_N_Min, TS_SLU_eccez_V2_Max, TS_SLU_eccez_V2_Min,
    TS_SLU_eccez_V3_Max, TS_SLU_eccez_V3_Min, TS_SLU_eccez_MT_Max, TS_SLU_eccez_MT_Min,
    TS_SLU_eccez_M2_Max, TS_SLU_eccez_M2_Min, TS_SLU_eccez_M3_Max, TS_SLU_eccez_M3_Min,
    TS_SLD_N_max, TS_SLD_N_min, TS_SLD_V2_max, TS_SLD_V2_min,
    TS_SLD_V3_max, TS_SLD_V3_min, TS_SLD_MT_max, TS_SLD_MT_min,
    TS_SLD_M2_max, TS_SLD_M2_min, TS_SLD_M3_max, TS_SLD_M3_min,
    TS_SLE_quasiperm, TS_SLE_frequenti, TS_SLE_rare,
};
inline constexpr int NumTipiSoll = 65;

// "Nessuno", "SLU ini", "SLU nosism N Max", ... "SLE Rare".
std::string NomeTipoSoll(TPREM_TipoSoll t);
// The tag of the kind in a ".prm" file ("/SLUini", "/SLUnosismNmax", ...).
std::string TagTipoSoll(TPREM_TipoSoll t);

enum class TTPREM_Campata_ZonaDati { ZD_Appoggi, ZD_Mezzeria, ZD_Campata, ZD_EstAncor };

// Texts of the records are UTF-8 here and fixed short strings on disk; a
// setter cuts them to the record's capacity in characters.
std::string TagliaTesto(const std::string& s, std::size_t n);

// One check section: "S" at the start support, "D" at the end one,
// otherwise its number as text.
struct TTPREM_Ax {
    std::string Cod; // at most 2
    float x = 0;
    bool operator==(const TTPREM_Ax&) const = default;
    void StreamLegge(vantor::TFlusso& s);
    void StreamScrive(vantor::TFlusso& s) const;
};

// One row of forces at a section.
struct TTPREM_Soll {
    std::string NS; // at most 2
    float N = 0, V2 = 0, V3 = 0, M1 = 0, M2 = 0, M3 = 0;
    uint8_t CMB = 0;
    float GAM = 0;
    float QP_COMB = 0;
    float FRE = 0;
    bool operator==(const TTPREM_Soll&) const = default;
    void StreamLeggeSlu(vantor::TFlusso& s);
    void StreamScriveSlu(vantor::TFlusso& s) const;
    void StreamLeggeSle(vantor::TFlusso& s);
    void StreamScriveSle(vantor::TFlusso& s) const;
};

// One first-phase concentrated load.
struct TTPREM_CarCon {
    float x = 0;
    float F = 0;
    bool PilInFalso = false; // from a column standing on the beam with none below
    bool operator==(const TTPREM_CarCon&) const = default;
    void Clear() { *this = {}; }
    void StreamLegge(vantor::TFlusso& s);
    void StreamScrive(vantor::TFlusso& s) const;
};

using TTPREM_TabellaSoll = std::vector<TTPREM_Soll>;
// Per kind: a list of sub-tables, each one row per check section.
using TTPREM_VetSoll = std::array<std::vector<TTPREM_TabellaSoll>, NumTipiSoll>;

struct TTPREM_Campata {
    std::string NomeCampata; // at most 20
    uint8_t Categoria = 0;   // 1 composite, 2 reinforced concrete, 3 hybrid
    uint8_t Fondello = 0;
    std::string Esposizione; // at most 20
    int16_t Rck_Fondello = 0;
    int16_t Rck_Opera = 0;
    uint8_t Acciaiobarre = 0; // 1 B450C, 2 B450A, 3 B500C, 4 B500B, 5 B500A, 6 other
    float LuTeo = 0, LuAppSx = 0, LuAppDx = 0;
    float RidAppSx = 0, RidAppDx = 0;
    float Geo_B = 0, Geo_H = 0;
    float Geo_BsupSx = 0, Geo_HsupSx = 0, Geo_BsupDx = 0, Geo_HsupDx = 0;
    float Geo_BinfSx = 0, Geo_HinfSx = 0, Geo_BinfDx = 0, Geo_HinfDx = 0;
    float J2 = 0, Jtors = 0;
    std::vector<TTPREM_CarCon> CarCon;
    float x_Q1_a = 0, Q1_a = 0, x_Q1_b = 0, Q1_b = 0;
    float x_Q2_a = 0, Q2_a = 0, x_Q2_b = 0, Q2_b = 0;
    float MRdTr_Sx_Pos = 0, MRdTr_Sx_Neg = 0, MRdTr_Dx_Pos = 0, MRdTr_Dx_Neg = 0;
    float MRdCol_Sx_Ora = 0, MRdCol_Sx_AntOr = 0, MRdCol_Dx_Ora = 0, MRdCol_Dx_AntOr = 0;
    float VSdgrav_max_Sx = 0, VSdgrav_min_Sx = 0, VSdgrav_max_Dx = 0, VSdgrav_min_Dx = 0;
    std::vector<TTPREM_Ax> Ax;
    TTPREM_VetSoll Soll;

    bool operator==(const TTPREM_Campata&) const = default;
    void Clear() { *this = {}; }
    int NumSez() const { return static_cast<int>(Ax.size()); }
    bool Soll_OK(TPREM_TipoSoll t) const { return !Soll[t].empty(); }
    // The M3 of every row of sub-table 0 of the kind (empty without one).
    void Carica_Soll(TPREM_TipoSoll t, std::vector<float>& valori) const;
    int NumCC_SLE_QP() const { return static_cast<int>(Soll[TS_SLE_quasiperm].size()); }
    int NumCC_SLE_FRE() const { return static_cast<int>(Soll[TS_SLE_frequenti].size()); }
    int NumCC_SLE_RARE() const { return static_cast<int>(Soll[TS_SLE_rare].size()); }
    int Id_Sez_S(TTPREM_Campata_ZonaDati zona, bool predefinito, float dist) const;
    int Id_Sez_D(TTPREM_Campata_ZonaDati zona, bool predefinito, float dist) const;
    void StreamLegge(vantor::TFlusso& s);
    void StreamScrive(vantor::TFlusso& s) const;

    // The 17 singles LuTeo .. Jtors and the 20 singles x_Q1_a .. VSdgrav_min_Dx,
    // in field order: the binary form and the text file walk them as one list.
    std::array<float*, 17> RealiGeometria();
    std::array<float*, 20> RealiCarichi();
};

struct TTPREM_Travata {
    std::string NameTrav; // at most 20; also the name of its ".prm" file
    std::vector<int32_t> Nodi;
    int32_t gerarchia = 0;
    std::vector<TTPREM_Campata> Camp;

    bool operator==(const TTPREM_Travata&) const = default;
    void Clear() { *this = {}; }
    int NumCampate() const { return static_cast<int>(Camp.size()); }
    // "a" + (Index + 1) for a node not recorded, else its number.
    std::string NomeNodo(int indice) const;
    void StreamLegge(vantor::TFlusso& s);
    void StreamScrive(vantor::TFlusso& s) const;
    // A missing file clears the record.
    void FileLegge(const std::filesystem::path& nome);
    void FileSalva(const std::filesystem::path& nome) const;
    // The ".prm" text exchange file: lines in UTF-8 here, ANSI with CR LF on disk.
    void PremEsporta(std::vector<std::string>& righe) const;
    void PremEsporta(const std::filesystem::path& nome) const;
    void PremImporta(const std::vector<std::string>& righe);
    void PremImporta(const std::filesystem::path& nome);
    // "Nessuno", then the name of every kind some span holds a sub-table of.
    void CaricaListaInviluppi(std::vector<std::string>& lista) const;
};

struct TTPREM_DatiGen {
    std::string Revisione = "201806"; // at most 20
    std::string Modello;              // at most 250
    std::string Data;                 // "yyyymmdd hhnn", at most 20
    uint8_t Normativa = 1;
    uint8_t Um = 1;
    uint8_t Metodo = 1;
    uint8_t Approccio = 1;
    int32_t Vita = 0;
    int32_t Uso = 0;
    int32_t Sezioni = 9;
    uint8_t Duttilita = 2;
    std::vector<std::string> Nomifilestravate; // each at most 20

    bool operator==(const TTPREM_DatiGen&) const = default;
    // The cleared values, with Data the moment of clearing.
    void Clear();
    void StreamLegge(vantor::TFlusso& s);
    void StreamScrive(vantor::TFlusso& s) const;
    void FileLegge(const std::filesystem::path& nome);
    void FileSalva(const std::filesystem::path& nome) const;
    // "generale.prem".
    void PremEsporta(std::vector<std::string>& righe) const;
    void PremEsporta(const std::filesystem::path& nome) const;
    void PremImporta(const std::vector<std::string>& righe);
    void PremImporta(const std::filesystem::path& nome);
};

// The text lines of one check of a lattice beam: a heading with the check's
// name, its factor ("S= ...") and its outcome image, one line per quantity,
// a closing outcome line; printed to the open report or shown in an
// inspector.
struct TPREM_DatoVer {
    std::string Descr, Um, Valore;
    int ImgId = -1;  // image of the line: 0 satisfied, 1 failed, -1 none
    int CodErr = -1; // error code of the line, -1 none
    bool operator==(const TPREM_DatoVer&) const = default;
};
using TPREM_DatiVer = std::vector<TPREM_DatoVer>;

// What the lines are shown in: the result window's inspector answers it.
class IInspectorPrem {
public:
    struct Voce;
    virtual ~IInspectorPrem() = default;
    // A row under `padre` (null: a root row); the answer is the new row.
    virtual Voce* AggiungiVoce(Voce* padre, const std::string& caption, const std::string& valore, int imgId,
                               int codErr) = 0;
    virtual void Collassa(Voce* voce) = 0;
};

struct TPREM_ClassDatiVer {
    TPREM_DatiVer Dati;
    void Add(const std::string& descr, const std::string& um, const std::string& valore, int imgId, int codErr)
    {
        Dati.push_back({descr, um, valore, imgId, codErr});
    }
    void Clear() { Dati.clear(); }
    // To the report the driver holds open: the bold heading, then one tabbed
    // line per quantity ("\t" Descr "\t: " Valore "\t" Um).
    void StampaRtf() const;
    // The heading as a group, every line below it.
    void VisVer(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
};

// ---- TBS lattice beams ----

enum class TTBS2_DatiGen_TipoRel : uint8_t { Ridotta = 0, Estesa = 1, Tabellare = 2 };

// The general design data of a TBS beam line; lengths in mm.
struct TTBS2_DatiGen {
    uint8_t UmiditaRel = 0; // relative humidity, %
    uint8_t COMOG = 0;      // steel to concrete modular ratio
    std::string Data;       // at most 10
    std::string Commessa;   // 20
    std::string Cantiere, Ditta, Citta; // 30 each
    std::string Controlli;  // 50
    bool PassOtt = false, EffRitiro = false, EffViscosita = false, VeConnessioni = false, CrossQuimbra = false;
    int32_t dPrimaStaffa = 0;
    float Gm0_Steel = 0, Gm1_Steel = 0, Gm2_Steel = 0, BetaCorrenti = 0, BetaPuntone = 0;
    bool SpettroElastico = false;
    TTBS2_DatiGen_TipoRel TipoRelazione = TTBS2_DatiGen_TipoRel::Ridotta;
    bool ContPerDiametri = false;
    std::string NomePiano, NomeScheda; // 10 each
    int32_t NumeroPezzi = 0, SpondeSpess = 0, HSolSx = 0, HSolDx = 0, Prof_b = 0, Prof_t = 0;
    bool BarreAggPres = false;
    int32_t BarreAggFi = 0, BarreAggPasso = 0;
    bool ConsArmAncor = false;
    float Rollio = 0;
    bool VerTagAnimEquiv = false, UsaRiempimenti = false;
    float CtgTetaMin = 0, FsDefFase1 = 0;
    bool ModGrecaDefo = false, EseVerTagApp = false, Tbs1_ProgVerDefFase1 = false;

    bool operator==(const TTBS2_DatiGen&) const = default;
    void Clear();
    // In the layout of file release `release`; a field the release lacks is
    // not read and takes its older default (or stays as it is).
    void StreamLegge(vantor::TFlusso& s, int32_t release);
    void StreamScrive(vantor::TFlusso& s, int32_t release) const;
};

// The bars of one span; diameters and lengths in mm.
struct TTBS2_Geometria {
    uint8_t Sup_Fi = 0;
    int32_t Sup_Num = 0;
    bool Sup_Spezzato = false;
    uint8_t Inf_Fi = 0;
    int32_t Inf_Num = 0;
    uint8_t Staf_Fi = 0;
    int32_t Staf_Step = 0, Staf_Num = 0;
    uint8_t Ret_Num = 0;
    int32_t Ret_NumVDim = 2; // halved-pitch points at each end of a lattice
    uint8_t Ret_Fi = 0;
    float Ret_H = 0, Ret_B = 0;
    int32_t Ret_Step = 0;
    bool Ret_Raddoppio = false;
    int32_t App_Num = 0, Pio_Step = 0, Pio_NumPerSez = 0;
    uint8_t Fond_FiStaffe = 0;
    int32_t Fond_StepStaffe = 0;
    uint8_t Fond_FiCorr = 0;
    uint8_t Staf_c_Fi = 0;
    int32_t Staf_c_Step = 0, Staf_c_Num = 0;

    bool operator==(const TTBS2_Geometria&) const = default;
    void Clear() { *this = {}; }
    void StreamLegge(vantor::TFlusso& s, int32_t versione);
    void StreamScrive(vantor::TFlusso& s, int32_t versione) const;
};

// One typology: bar limits, plates, studs and materials of the spans that
// take it; lengths in mm.
struct TTBS2_Parametri {
    std::string Nome; // at most 20
    int32_t CopriSup = 0, CopriLat = 0, SpessPiastra = 0, Ret_StepMin = 0, Ret_StepDef = 0;
    uint8_t Sup_FiMin = 0, Inf_FiMin = 0, Ret_FiMin = 0, Sup_FiMax = 0, Inf_FiMax = 0, Ret_FiMax = 0;
    int32_t Sup_NumDef = 0, Inf_NumDef = 0, Sup_NumMax = 0, Inf_NumMax = 0;
    uint8_t Ret_NumDef = 0, Ret_NumMax = 0;
    uint8_t Staf_FiDef = 0, Staf_FiMax = 0;
    int32_t Staf_StepMin = 0, Staf_c_StepDef = 0, Staf_NumMin = 0;
    uint8_t CTV_FiLong = 0, CTV_NumDiv = 0, CTV_FiTrasv = 0;
    int32_t LungAppoggio = 0, LungPiastra = 0;
    int32_t NonUsato = 0; // kept in the file, read by no routine
    int32_t SpessFondo = 0;
    quarnet::TPiolo Pioli;
    quarnet::TMat_Steel MatAccPioli, MatAccPiatto;
    int16_t LungAncoraggio = 500;
    uint8_t TipoTBS = 1; // 0 TBS1, 1 TBS2, 2 TBS3
    bool DueFasi = true;
    quarnet::TMat_Concrete MatClsFondo;
    bool Fond_Armato = false;
    uint8_t Fond_FiStaffeDef = 0;
    int32_t Fond_StepStaffeDef = 0;
    uint8_t Fond_FiCorrDef = 0;
    quarnet::TMat_BarraM MatBarre;
    bool ContrFrecciaAtt = false;
    float ContrFrecciaRag = 500; // camber radius, m

    TTBS2_Parametri() { Clear(); }
    bool operator==(const TTBS2_Parametri&) const = default;
    void Clear();
    void DefaultTbs2();
    void DefaultTbs1();
    void DefaultTbs3();
    // Camber rise (mm) of a chord of L mm on the camber circle.
    int16_t Premonta(float L) const;
    void StreamLegge(vantor::TFlusso& s, int32_t versione);
    void StreamScrive(vantor::TFlusso& s, int32_t versione) const;
};

struct TTBS2_VetParametri {
    std::array<TTBS2_Parametri, 10> Params;
    bool operator==(const TTBS2_VetParametri&) const = default;
    void Clear();
    void StreamLegge(vantor::TFlusso& s, int32_t versione);
    void StreamScrive(vantor::TFlusso& s, int32_t versione) const;
};

// The element kinds of a TBS beam.
enum TT_ElemTipo_TBS2 : uint8_t {
    ET_Piatto_Acc = 0, ET_Piatto_Cls, ET_CorrSup, ET_CorrInf, ET_Sponde, ET_SpondeBarre, ET_StAdd, ET_Appoggi,
    ET_CTVLong, ET_CTVTrasv, ET_Ret, ET_Piolo, ET_Angolari, ET_StFond, ET_CorrFond,
};
inline constexpr int NumElemTipoTBS2 = 15;

// One straight bar (diameter Fi) or rectangular profile (B x H) in 3D, mm.
struct TBS2_Tondino {
    vantor::TPoint3DS Pi, Pf;
    float Fi = 0;
    bool Prof = false;
    float B = 0, H = 0;
    bool operator==(const TBS2_Tondino&) const = default;
    float AreaSez() const;
    float Luce() const;
    float Volume() const { return AreaSez() * Luce(); }
};
using TBS2_VetTondini = std::vector<TBS2_Tondino>;
using TBS2_MatTondini = std::vector<TBS2_VetTondini>;
using TBS2_Trave_MatTondini = std::array<TBS2_MatTondini, NumElemTipoTBS2>;
using TT_VetS_ElemTipo_TBS2 = std::array<float, NumElemTipoTBS2>;

// ---- phase-1 check results of a TBS span ----

// The position of a phase-1 check: the span, check 1 at the two supports,
// checks 2, 3, check 4 at the two ends, 5, 6, check 7 at the two ends.
enum TVerF1Pos : uint8_t {
    Vf1P_VerNone = 0, Vf1P_Ver1AppSx, Vf1P_Ver1AppDx, Vf1P_Ver2MezInf, Vf1P_Ver3MezSup, Vf1P_Ver4SezS,
    Vf1P_Ver4SezD, Vf1P_Ver5Def, Vf1P_Ver6FondCLS, Vf1P_Ver7SezS, Vf1P_Ver7SezD,
};
extern const char* const NomiVerificheF1[11];
extern const char* const NomiVerificheF1Brevi[11];

// The outcome of a factor against its limit and its text, the number format
// of the check texts ("." and the given decimals).
bool VerOK(double fs, double limite);
// The safety factor of a resistance over an action: |R| / |E|, at most 1000
// (a check without action keeps 1000).
float FSicurezza(double R, double E);
std::string VerOKtesto(bool ok);
std::string floatS(double v, int decimali);

struct TTBS2_Result_F1_CarCon {
    float x = 0;     // from the beam's first section, mm
    float F = 0;     // kN
    float delta = 0; // deflection of this load alone, mm
    bool operator==(const TTBS2_Result_F1_CarCon&) const = default;
    void Clear() {}
};

// The phase-1 checks of one span: steel lattice alone under the casting
// loads. kN, kNm, mm, MPa unless a field says otherwise; every _fs is
// resistance over demand, 1000 when not computed.
struct TTBS2_Result_F1 {
    int32_t V00_CdE = 0;
    bool V01_Fatta = false;
    float V01_AreaT = 0, V01_fy = 0, V01_GammaM0 = 0, V01_VcRd = 0, V01_VEd_In = 0, V01_VEd_Fi = 0,
          V01_fs_In = 1000, V01_fs_Fi = 1000;
    bool V01_OK = false;
    bool V02_Fatta = false, V02_Tbs1 = false;
    float V02_M3max = 0, V02_Braccio = 0, V02_Ned = 0, V02_AreaCorr = 0, V02_NcRd = 0, V02_fs = 1000;
    bool V02_OK = false;
    bool V03_Fatta = false;
    float V03_Ned = 0, V03_Lasta = 0, V03_AreaCorr = 0, V03_JCorr = 0, V03_Beta = 0, V03_Snell = 0, V03_Ncr = 0,
          V03_SnellAdim = 0, V03_alfa = 0, V03_Teta = 0, V03_Chi = 0, V03_NbRd = 0, V03_fs = 1000;
    bool V03_OK = false;
    // check 4: the diagonals at the supports
    bool V04_Fatta = false;
    float V04_RetAngLong = 0, V04_RetAngTrasv = 0, V04_Ved_Max = 0, V04_Ned = 0, V04_Lasta = 0, V04_AreaDiag = 0, V04_JDiag = 0, V04_Beta = 0, V04_Snell = 0, V04_Ncr = 0, V04_SnellAdim = 0, V04_alfa = 0, V04_Teta = 0, V04_Chi = 0, V04_NbRd = 0, V04_fs = 1000;
    bool V04_OK = false;
    bool V05_Fatta = false;
    float V05_L = 0, V05_q = 0;
    std::vector<TTBS2_Result_F1_CarCon> V05_CarCon;
    float V05_Ld = 0, V05_Ad = 0, V05_Aci = 0, V05_Acs = 0, V05_Aw = 0, V05_yg = 0, V05_J = 0, V05_delta_q = 0,
          V05_delta_Tag = 0;
    bool V05_ContrFrecciaAtt = false;
    float V05_ContrFrecciaRag = 0, V05_ContrFrecciaVal = 0;
    float V05_delta_TOT = 0, V05_delta_MaxNTC = 0, V05_MontaD = 0, V05_MontaRaggio = 0, V05_delta_FIN = 0,
          V05_fs = 1000;
    bool V05_OK = false;
    bool V06_fatta = false;
    float V06_G_LuceSbalzo = 0, V06_G_H_Sbalzo = 0, V06_G_Coprf = 0; // cm
    uint8_t V06_B_Fi = 0, V06_B_NumBarre = 0;
    float V06_F_Carico = 0, V06_fyd_barrefond = 0, V06_fcd_clsfond = 0, V06_V_sd = 0, V06_V_Rd = 0,
          V06_fsVerTaglio = 1000;
    bool V06_EsitoVerTaglio = false;
    float V06_M_Sd = 0, V06_M_RD_x = 0, V06_fsVerFlex = 1000;
    bool V06_EsitoVerFlex = false;
    float V06_fs = 1000;
    bool V06_OK = false;
    // check 7: the diagonals at the end of the halved pitch
    bool V07_Fatta = false;
    float V07_RetAngLong = 0, V07_RetAngTrasv = 0, V07_Ved_Max = 0, V07_Ned = 0, V07_Lasta = 0, V07_AreaDiag = 0, V07_JDiag = 0, V07_Beta = 0, V07_Snell = 0, V07_Ncr = 0, V07_SnellAdim = 0, V07_alfa = 0, V07_Teta = 0, V07_Chi = 0, V07_NbRd = 0, V07_fs = 1000;
    bool V07_OK = false;

    bool operator==(const TTBS2_Result_F1&) const = default;
    void Clear() { *this = {}; }
    void CopiaDa(const TTBS2_Result_F1& sorg) { *this = sorg; }
    // Version 18 written; older data leave their later blocks as the Part's
    // release rules say.
    void StreamLegge(vantor::TFlusso& s);
    void StreamScrive(vantor::TFlusso& s) const;

    bool V00_Fatta() const;
    float V00_fs_Campata() const;
    TVerF1Pos V00_NomeVerifica() const;
    bool V00_OK() const;
    bool get_Fatta(TVerF1Pos ver) const;
    float get_Fs(TVerF1Pos ver) const;
    std::string get_NomeVerifica(TVerF1Pos ver) const;
    bool get_Ok(TVerF1Pos ver) const;

    void GenTxtVer00(TPREM_ClassDatiVer& d) const;
    void GenTxtVer01(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    void GenTxtVer02(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    void GenTxtVer03(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    void GenTxtVer04(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    void GenTxtVer05(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    void GenTxtVer06(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    void GenTxtVer07(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    // To the open report: every check (position none) or the one of `ver`;
    // each check prints nothing unless it was done.
    void StampaVer(TTBS2_DatiGen_TipoRel t, TVerF1Pos ver) const;
    void StampaVer01(TTBS2_DatiGen_TipoRel t) const;
    void StampaVer02(TTBS2_DatiGen_TipoRel t) const;
    void StampaVer03(TTBS2_DatiGen_TipoRel t) const;
    void StampaVer04(TTBS2_DatiGen_TipoRel t) const;
    void StampaVer05(TTBS2_DatiGen_TipoRel t) const;
    void StampaVer06(TTBS2_DatiGen_TipoRel t) const;
    void StampaVer07(TTBS2_DatiGen_TipoRel t) const;
    // To an inspector: the span's group with every check (position none),
    // or the one check of `ver` under `padre`.
    void VisVer(IInspectorPrem& ni, IInspectorPrem::Voce* padre, TVerF1Pos ver, bool collassa) const;
    // One check's rows of the extended report (the geometric control's
    // when check 1 was done); nothing for a check not done.
    void VisVer00(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer01(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer02(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer03(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer04(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer05(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer06(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer07(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;

    // Checks 4 and 7 share their fields' layout: the fields of one of them
    // by address, in record order (flag, 16 reals, outcome).
    struct TCampiDiagonali {
        bool* Fatta;
        std::array<float*, 16> Reali; // RetAngLong .. NbRd, fs
        bool* OK;
    };
    TCampiDiagonali CampiDiagonali(int verifica);
};

struct Ver_Fase1 {
    std::vector<TTBS2_Result_F1> Camp; // one per span
    void Clear() { Camp.clear(); }
    bool V_Fatta() const;
    float V_fs() const;
    bool V_OK() const;
};

// ---- phase-2 check results of a TBS span ----

enum TVerF2Pos : uint8_t { Vf2P_VerNone = 0, Vf2P_Ver1, Vf2P_Ver2, Vf2P_Ver3, Vf2P_Ver4, Vf2P_Ver5, Vf2P_Ver6 };
extern const char* const NomiVerificheF2[7];

// The phase-2 checks of one span: the hardened composite section. kN, kNm,
// mm, mm4, MPa; SezIn/SezFi the first and last check section of a check.
struct TTBS2_Result_F2 {
    bool V01_Fatta = false;
    float V01_Ns = 0, V01_Ni = 0, V01_Np_PERSO = 0, V01_NcMpos = 0, V01_NcMneg = 0, V01_xcMpos = 0, V01_xcMneg = 0,
          V01_MEdPos_F1_PERSO = 0, V01_MEdPos = 0, V01_MEdPos_Tot_PERSO = 0, V01_MEdNeg = 0, V01_MResPos = 0,
          V01_MResNeg = 0;
    int32_t V01_SezIn = 0, V01_SezFi = 0;
    float V01_fsMrPOS = 1000, V01_fsMrNEG = 1000;
    bool V01_OK = false;
    bool V02_Fatta = false;
    float V02_VEdIN_F1 = 0, V02_VEdFi_F1 = 0, V02_VEdIN_F2 = 0, V02_VEdFi_F2 = 0, V02_VEdIN_Tot = 0, V02_VEdFi_Tot = 0,
          V02_NEdIn = 0, V02_NEdFi = 0, V02_NRd = 0;
    int32_t V02_SezIn = 0, V02_SezFi = 0;
    float V02_fsIn = 1000, V02_fsFi = 1000;
    bool V02_Tbs3 = false;
    float V02_VRsd_tra = 0, V02_VRsd_st = 0, V02_VRcd_tra = 0, V02_VRcd_st = 0, V02_VRd = 0, V02_VEd_cam = 0,
          V02_VRsd_st_cam = 0, V02_VRd_cam = 0, V02_fs_cam = 1000;
    bool V02_OK = false;
    bool V03_Fatta = false;
    float V03_Rc = 0, V03_Rs = 0, V03_Vld = 0, V03_alfa = 0;
    int32_t V03_NumConn = 0;
    float V03_PRda_Ret = 0, V03_PRdc_Ret = 0, V03_PRda_Pio = 0, V03_PRdc_Pio = 0;
    int32_t V03_NumNelson = 0;
    float V03_RdSCORR_Ret = 0, V03_RdSCORR_Pio = 0, V03_RdSCORR_Tot = 0;
    int32_t V03_SezIn = 0, V03_SezFi = 0;
    float V03_fs = 1000;
    bool V03_OK = false;
    bool V04_Fatta = false;
    float V04_Yan_POS = 0, V04_Jxom_POS = 0, V04_Yan_NEG = 0, V04_Jxom_NEG = 0, V04_MEd_car_POS = 0, V04_MEd_qp_POS = 0,
          V04_MEd_car_NEG = 0, V04_MEd_qp_NEG = 0, V04_SIGcls_car = 0, V04_SIGsup_car = 0, V04_SIGinf_car = 0,
          V04_SIGpia_car = 0, V04_SIGcls_qp = 0, V04_SIG_LIM_cls_car = 0, V04_SIG_LIM_Bar_car = 0,
          V04_SIG_LIM_cls_qp = 0;
    int32_t V04_SezIn = 0, V04_SezFi = 0;
    float V04_fs_cls_car = 1000, V04_fs_sup_car = 1000, V04_fs_inf_car = 1000, V04_fs_pia_car = 1000,
          V04_fs_cls_qp = 1000, V04_fs = 1000;
    bool V04_OK = false;
    bool V05_Fatta = false;
    float V05_Mcr = 0, V05_M_SLEQP = 0, V05_EpsCd = 0, V05_EpsCa = 0, V05_EpsCs = 0, V05_EpsC0 = 0, V05_ho = 0,
          V05_Kh = 0, V05_Fi = 0, V05_neff = 0, V05_Eceff = 0, V05_J1 = 0, V05_J2 = 0, V05_Beta = 0, V05_fctmfl = 0,
          V05_f1_LT = 0, V05_f2_LT = 0, V05_f1_BT = 0, V05_f2_BT = 0, V05_fsh = 0, V05_fLT = 0, V05_fLT_TOT = 0,
          V05_fBT = 0, V05_flim = 0;
    int32_t V05_SezIn = 0, V05_SezFi = 0;
    float V05_fs = 1000;
    bool V05_OK = false;
    bool V06_Fatta = false;
    float V06_VEdIN_F1 = 0, V06_VEdFi_F1 = 0, V06_VEdIN_F2 = 0, V06_VEdFi_F2 = 0, V06_VEdIN_Tot = 0, V06_VEdFi_Tot = 0,
          V06_NEdIn = 0, V06_NEdFi = 0, V06_NRd = 0, V06_fsIn = 1000, V06_fsFi = 1000;
    bool V06_OK = false;

    bool operator==(const TTBS2_Result_F2&) const = default;
    void Clear() { *this = {}; }
    void CopiaDa(const TTBS2_Result_F2& sorg) { *this = sorg; }
    void StreamLegge(vantor::TFlusso& s);
    void StreamScrive(vantor::TFlusso& s) const;

    // The factor of check k (1..6).
    float FattoreVerifica(int k) const;
    bool V00_Fatta() const;
    float V00_fs_Campata() const;
    TVerF2Pos V00_NomeVerifica() const;
    bool V00_OK() const;
    bool get_Fatta(TVerF2Pos ver) const;
    float get_Fs(TVerF2Pos ver) const;
    std::string get_NomeVerifica(TVerF2Pos ver) const;
    bool get_Ok(TVerF2Pos ver) const;
    // Per check section: -1 the whole span, 1000..2000 the sections at the
    // end of the halved pitch.
    bool V00_Sez_Fatta(int numSez) const;
    float V00_Sez_fs_Campata(int numSez) const;
    std::string V00_Sez_NomeVerifica(int numSez) const;
    bool V00_Sez_OK(int numSez) const;

    void GenTxtVer01(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    void GenTxtVer02(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    // The alpha line in the report's symbol font when `usaCmdRft`.
    void GenTxtVer03(vantor::TNormativa n, TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d, bool usaCmdRft) const;
    void GenTxtVer04(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    void GenTxtVer05(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    void GenTxtVer06(TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d) const;
    void StampaVer(vantor::TNormativa n, TTBS2_DatiGen_TipoRel t, TVerF2Pos ver) const;
    void StampaVer01(TTBS2_DatiGen_TipoRel t) const;
    void StampaVer02(TTBS2_DatiGen_TipoRel t) const;
    void StampaVer03(vantor::TNormativa n, TTBS2_DatiGen_TipoRel t) const;
    void StampaVer04(TTBS2_DatiGen_TipoRel t) const;
    void StampaVer05(TTBS2_DatiGen_TipoRel t) const;
    void StampaVer06(TTBS2_DatiGen_TipoRel t) const;
    void VisVer(vantor::TNormativa n, IInspectorPrem& ni, IInspectorPrem::Voce* padre, TVerF2Pos ver,
                bool collassa) const;
    void VisVer01(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer02(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer03(vantor::TNormativa n, IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer04(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer05(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void VisVer06(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
    void V00_VisVer(vantor::TNormativa n, IInspectorPrem& ni, IInspectorPrem::Voce* padre, int numSez,
                    const std::string& codSez, bool collassa) const;

private:
    bool Applica(int k, int numSez) const;
    bool Fatta(int k) const;
    bool Ok(int k) const;
    void Testo(int k, vantor::TNormativa n, TTBS2_DatiGen_TipoRel t, TPREM_ClassDatiVer& d, bool usaCmdRft) const;
    void Stampa(int k, vantor::TNormativa n, TTBS2_DatiGen_TipoRel t) const;
    void Vis(int k, vantor::TNormativa n, IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const;
};

struct Ver_Fase2 {
    std::vector<TTBS2_Result_F2> Camp;
    void Clear() { Camp.clear(); }
    bool V_Fatta() const;
    float V_fs() const;
    bool V_OK() const;
};

// "yyyymmdd hhnn" of the local time now.
std::string DataOraPrem();

// ANSI text files with CR LF, written beside the target and renamed over it;
// on reading a byte-order mark of UTF-8 or UTF-16 is honoured.
void SalvaRigheAnsi(const std::filesystem::path& nome, const std::vector<std::string>& righe);
std::vector<std::string> CaricaRighe(const std::filesystem::path& nome);

// Geometry of a beam line, every length in mm (the records' cm x 10).
// Spans and sections are counted from 1.
float AscissaSezione(const TTPREM_Travata& t, int a, int b);
float Luce_SD(const TTPREM_Campata& c);
float AscissaSezioneS(const TTPREM_Travata& t, int a);
float AscissaSezioneD(const TTPREM_Travata& t, int a);
// The nodes of a lattice in elevation from P0.x to P0.x + L, bottom and top
// in turn, the pitch halved over n modules at each end and the remainder of
// L over the pitch shared by the n transition modules beside them.
void NodiReticolare(vantor::TPointS p0, int n, vantor::TVetPointS& nodi, float L, float H, float P);
float AltezzaMassimaTravata(const TTPREM_Travata& t);
float QuotaAsseTravata(vantor::TPointS p, const TTPREM_Travata& t);
// The outline of support b (1 .. span count + 1) in the line's elevation;
// empty when the support has no width.
void SagomaAppoggio(uint8_t modo, vantor::TPointS o, const TTPREM_Travata& t, float gl, float gr, int b,
                    vantor::TVetPointS& sagoma);
void TestoEsitoConnettori(int codice, std::string& testo);

} // namespace prem
