#pragma once
// Steel member check: section class, cross-section resistance, member
// stability (flexural buckling, lateral-torsional buckling, bending with
// compression) and deflection of a rolled I or H member or of a built-up
// column of two such profiles, to EN 1993-1-1 and the Italian code (D.M.
// 2008, NTC 2018 §4.2). Forces come from the member input (TAsta_Class);
// results go to the stored output record.
//
// Simplifications of this check, stated where they matter to the user:
// the moment factor C1 of lateral-torsional buckling is 1 (uniform moment,
// on the safe side); torsion is not checked; class-4 sections are not
// checked and reported so; the built-up column is checked as one section
// (the chord checks of the lacing or battens are not made).
#include <array>
#include <cstdint>
#include <string>

#include "platform/quarnet/Delmor_variabili.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/quarnet/Supp_15_classebase_inputasta.h"

namespace quarnet {

constexpr int MaxColonneDeformata = 50;

// Design code of the steel check as its stored integer holds it (0..4): the
// two codes below 2 are the older Italian decree's two methods.
enum class TNormaAcciaio : int { Eurocodice3 = 2, DM2008 = 3, DM2018 = 4 };

// Deflection data: per base action the vertical displacement (cm × 100) and,
// for beams, the limits L/Umax and L/Uvar and the counter-camber (mm).
struct TPontar_DeFo {
    std::array<float, MaxColonneDeformata> Spostamenti{};
    int32_t Umax = 0, Uvar = 0, Controfreccia = 0;
    bool operator==(const TPontar_DeFo&) const = default;
};

// Stability data: kind 2 with the member's critical axial force (daN) from a
// buckling analysis and that mode's load multiplier; kind 0 uses the
// effective lengths. The second byte is always 5.
struct TPontar_DatiStab {
    uint8_t Tipo = 0;
    uint8_t Secondo = 5;
    float ValoreCritico = 0;
    float Moltiplicatore = 0;
    bool operator==(const TPontar_DatiStab&) const = default;
};

// General data of the steel check.
struct TPontar_DtGen {
    std::array<float, 3> Materiale{};       // fy, fu, E of the member's steel
    bool Dissipativa = false;
    bool Imperf_Dir_Y = false, Imperf_Dir_Z = false, Imperf_Ver_Res = false, Imperf_Ver_Sta = false;
    bool Imperf_Ver_ResSta = false;         // both of the last two
    int32_t Imperf_Ecc_Den = 0;
    bool Ft = false, Qt = false, Rt = false, Fd = false, Qd = false, Rd = false;
    bool Ver_Stab_Pres_Fles = false, Ver_Stab_Fles_Tors = false, Ver_Stab_Pann_Anim = false;
    float ValorePiano = 0;
    bool Gerarchia = false;
    std::array<float, 3> GerarchiaTravi{};  // columns: capacity-design values of the beams at the node
    bool operator==(const TPontar_DtGen&) const = default;
};

// Lacing and battens of a built-up column (kept for the report).
struct TPontar_Reticolare {
    uint8_t Tipo = 0;
    std::array<float, 3> Valori{};
};
struct TPontar_Calastrello {
    bool Calastrellata = false;
    std::array<float, 4> Valori{};
    bool Flag = false;
};

// Structural steel as the check takes it (N/mm²).
struct TMatSteel {
    std::string Nome;
    double fy = 0, fu = 0, E = 210000, GammaM0 = 1.05;
};

// Where the check writes what is not at a fixed place of the output.
struct TPontar_OffsetOutput {
    static constexpr std::size_t RapportoTaglio = 2;          // single
    static constexpr std::size_t CombResistenza = 6;          // int16, from 1
    static constexpr std::size_t SezResistenza = 8;           // int16, from 1
    static constexpr std::size_t NplRd = 10;                  // singles, N and N·mm
    static constexpr std::size_t MplyRd = 14;
    static constexpr std::size_t MplzRd = 18;
    static constexpr std::size_t VplzRd = 22;
    static constexpr std::size_t Chi_y = 620;                 // singles
    static constexpr std::size_t Chi_z = 624;
    static constexpr std::size_t Chi_LT = 628;
    static constexpr std::size_t NbRd = 632;
    static constexpr std::size_t MbRd = 636;
    static constexpr std::size_t LambdaY = 640;
    static constexpr std::size_t LambdaZ = 644;
    static constexpr std::size_t CombStabilita = 648;         // int16
    static constexpr std::size_t FrecciaMax = 1614;           // single, mm
    static constexpr std::size_t CombDeformabilita = 1618;    // int16
    static constexpr std::size_t Gerarchia = 1700;            // boolean
    static constexpr std::size_t GerarchiaValori = 1704;      // three singles: Ω, Mpl,Rd (daNm), γov
    // Set when a column of a dissipative frame could not take the 1.1 γov Ω
    // of its seismic forces (its forces are combination envelopes): the
    // member then counts as not checked.
    static constexpr std::size_t GerarchiaNonApplicata = 1716; // byte
    // A thin deck sheet's own checks (the floor module writes them; the
    // member check leaves them 0): the bits of LamieraVerifiche (1 bending
    // with shear, 2 supports, 4 a support width assumed, 8 webs outside the
    // crippling formula's range), the two ratios, and at the governing
    // support its reaction, the webs' Rw,Rd (N), the moment there (N·mm),
    // the bearing length (mm) and the node (from 1).
    static constexpr std::size_t LamieraVerifiche = 1720;     // byte
    static constexpr std::size_t RapportoFlessioneTaglio = 1724;
    static constexpr std::size_t RapportoAppoggio = 1728;
    static constexpr std::size_t ReazioneAppoggio = 1732;
    static constexpr std::size_t RwRdAppoggio = 1736;
    static constexpr std::size_t MomentoAppoggio = 1740;
    static constexpr std::size_t LaAppoggio = 1744;
    static constexpr std::size_t NodoAppoggio = 1748;         // int16
    // Capacity-design checks of a dissipative frame on its seismic ultimate
    // combinations (0 in records written before them: not made). A beam:
    // MEd / Mpl,Rd, NEd / (0.15 Npl,Rd) and (VEd,G + VEd,M) / (0.5 Vpl,Rd)
    // with VEd,M = 2 Mpl,Rd / L; a column: VEd / (0.5 Vpl,Rd) under its
    // amplified forces. Ratios are singles, VEd in N, the combination from 1.
    static constexpr std::size_t GerarchiaVerificheEseguite = 1752; // byte: 1 beam, 2 column
    static constexpr std::size_t RapportoGerarchiaMomento = 1756;
    static constexpr std::size_t RapportoGerarchiaAssiale = 1760;
    static constexpr std::size_t RapportoGerarchiaTaglio = 1764;
    static constexpr std::size_t TaglioGerarchia = 1768;           // VEd (N)
    static constexpr std::size_t TaglioGerarchiaMomenti = 1772;    // VEd,M (N), beams
    static constexpr std::size_t CombGerarchia = 1776;             // int16
};

// Failure codes of the output (byte 94).
enum TPontar_CodiceErrore : uint8_t {
    PontarOk = 0,
    PontarClasse4 = 1,
    PontarResistenza = 2,
    PontarTaglio = 3,
    PontarStabilita = 4,
    PontarDeformabilita = 5,
    PontarSnellezza = 6,
    PontarDatiMancanti = 7,
    PontarGerarchiaNonApplicata = 8,
    PontarGerarchiaTrave = 9,
    PontarGerarchiaTaglioColonna = 10,
    PontarGerarchiaTraviMancanti = 11,
};
std::string Pontar_StringaErr(int codice);
// The reason a column's capacity design was not applied (its output's flag
// set): its forces taken as whole envelopes, or no checked dissipative beam
// at its nodes.
int CodiceGerarchiaNonApplicata(const TPontar_Output& o);

// Overstrength of the steel of a dissipative zone, γov, for the steel check's
// code (its stored integer) and the steel's nominal yield strength fy
// (N/mm²): by grade under NTC 2018 (§7.5.1: 1.25 for S235, S275 and S355,
// 1.15 for S420 and S460, whose thick plates keep yield strengths above
// 355); 1.25 under D.M. 2008 (§7.5.1), the Eurocode (EN 1998-1 6.2(3),
// recommended value) and for a steel stronger than S460, which the code
// does not name.
double FattoreSovraresistenzaAcciaio(int norma, double fy);

class TPontar_BClasse : public TAsta_Class {
public:
    explicit TPontar_BClasse(int tipo = 1);

    void SetNome(const std::string& n) { nome_ = n.substr(0, 20); }
    void SetIncrAZ08(float v) { incrAZ08_ = v; }
    // 0, 1 older Italian codes, 2 Eurocode 3, 3 D.M. 2008, 4 NTC 2018.
    void SetTyNorma(int v);
    void SetMatSteel(const TMatSteel& m) { mat_ = m; }
    // 0 elastic resistance everywhere, 4 plastic where the class allows.
    void SetMetodoVer(int v) { metodo_ = v; }
    void SetLimiteSnell(bool v) { limiteSnell_ = v; }
    void SetZonaSismica(int v) { zonaSismica_ = v; }
    void SetFunzElem(int v) { funzione_ = v; }
    void SetSezOmbrik(const TSezOmbrik& s) { sez_ = s; }
    void SetTyInPut(int v) { tipoInput_ = v; }
    void SetTipoSezComp(int v) { tipoSezComp_ = v; }
    void SetSezRot(int v) { sezRot_ = v; }
    void Setq0(float v) { q0_ = v; }
    void SetUsaEC3_6_41(bool v) { usaEC3_6_41_ = v; }
    void SetRet(const TPontar_Reticolare& r) { ret_ = r; }
    void SetPassoColleg(float v) { passoColleg_ = v; }
    void SetCalX(const TPontar_Calastrello& c) { cal_ = c; }
    void SetDEF(const TPontar_DeFo& d) { def_ = d; }
    void SetDatiGen(const TPontar_DtGen& g) { gen_ = g; }
    const TPontar_DtGen& GetDatiGen() const { return gen_; }
    void SetSTAB(const TPontar_DatiStab& s) { stab_ = s; }
    // Effective-length factors about y and z, and of lateral-torsional
    // buckling, on the chain length (1 by default).
    void SetLunghezzeLibere(double betaY, double betaZ, double betaLT = 1.0);
    // Sizes the working arrays to the sections and combinations held.
    void DimIRR();

    // The check's settings (code, material, section, lacing, deflection,
    // general and stability data, effective lengths) in the stored input
    // record; the geometry, actions and combinations are stored apart. A
    // record without the settings' mark (an empty one) leaves them as they
    // are; the bytes beyond them (the member kind at 88,437) are kept.
    TPontar_Input Get_I() const;
    void Set_I(const TPontar_Input& i);
    const TSezOmbrik& GetSezOmbrik() const { return sez_; }
    int GetTyNorma() const { return norma_; }
    int GetFunzElem() const { return funzione_; }

    // Runs every check (`esegui` false only clears the output). The raster
    // of the section is not needed by this check.
    void DelmorALL(bool esegui, int raster = 0);
    const TPontar_Output& GetOutput() const { return out_; }
    TGEN_fsRangeRECORD_Pontar GetOVRUM() const { return ovrum_; }
    int Get_PIRR_ALL() const { return numCombUltime_; }

    // Section class (1..4) of the section under compression `N` (N, positive
    // in compression) with bending about y, EN 1993-1-1 Table 5.2.
    int ClasseSezione(double Ncompr, double My) const;
    double GammaM1() const;
    // Reduction factor of flexural buckling for slenderness `lambda` and
    // imperfection factor `alfa` (EN 1993-1-1 6.49).
    static double Chi(double lambda, double alfa);
    // Imperfection factors of the rolled I section about y and z.
    double AlfaY() const;
    double AlfaZ() const;
    // Capacity-design factor of a column's seismic forces (1 when none).
    double FattoreGerarchiaColonna() const;
    // True for a column of a dissipative frame whose factor above cannot be
    // applied: every base action is seismic (combination envelopes taken
    // whole), so the seismic part of its seismic combinations is not known.
    bool GerarchiaColonnaNonApplicabile() const;
    // A column of a dissipative frame, under a seismic combination, without
    // the capacity-design values of the dissipative beams at its nodes.
    bool GerarchiaColonnaSenzaTravi() const;
    // An ultimate combination (0-based) holding a seismic base action.
    bool CombinazioneSismica(int c) const;

private:
    struct TRisultatoSezione;
    double UtilizzoResistenza(const TStatoSollecitazione& s, int classe, double& rapportoTaglio) const;
    TStatoSollecitazione Sollecitazione(int j, int c, double fGer) const;
    // What the member's stability reads of section j in combination c: the
    // forces as written; for a corner of a seismic box, its axial force and
    // the section's moments at their larger magnitude of the box's two
    // senses, each section its own (the modal response keeps no sign, so
    // the ends of a column may bend either way each).
    TStatoSollecitazione SollecitazioneStabilita(int j, int c, double fGer) const;

    std::string nome_;
    float incrAZ08_ = 0;
    int norma_ = 4;
    TMatSteel mat_;
    int metodo_ = 4;
    bool limiteSnell_ = false;
    int zonaSismica_ = 1;
    int funzione_ = 1;
    TSezOmbrik sez_;
    int tipoInput_ = 3, tipoSezComp_ = 0, sezRot_ = 0;
    float q0_ = 1;
    bool usaEC3_6_41_ = false;
    TPontar_Reticolare ret_;
    float passoColleg_ = 0;
    TPontar_Calastrello cal_;
    TPontar_DeFo def_;
    TPontar_DtGen gen_;
    TPontar_DatiStab stab_;
    double betaY_ = 1, betaZ_ = 1, betaLT_ = 1;
    int numCombUltime_ = 0;
    TPontar_Input input_;
    TPontar_Output out_;
    TGEN_fsRangeRECORD_Pontar ovrum_;
};

} // namespace quarnet
