#pragma once
// Floor strips and balconies solved as continuous beams.
//
// A floor strip (one rib module of a joist floor, or a one-metre strip of a
// solid slab, across several supports) and a balcony are modelled as a plane
// continuous beam: one node per support and per cantilever tip, one member
// between consecutive nodes, the rib module as cross-section. Every load
// pattern is a load condition of its own; the solver solves them together
// and the results at nine sections per member (ends and eighths) are combined
// into the envelopes of five check kinds (ultimate, rare, frequent,
// quasi-permanent, allowable stress). The checks (UVerificaSolaioTraveCont.h)
// read those envelopes.
//
// Units: daN, cm, daN*cm; loads of the strip record in daN/m² until the
// calculation turns them into daN/cm of rib. Signs: z upwards, downward loads
// and displacements negative, a positive moment puts the bottom in tension,
// V = dM/dx along the member, N positive in tension.
//
// One calculator serves one strip; calculators of different strips share
// nothing and may run on different threads.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/sections/USolaiSezioni.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {

// Check kinds of the envelopes, in this order.
enum TTipoVerSolai : uint8_t { TSlu = 0, TSleRare = 1, TSleFreq = 2, TSleQuasiperm = 3, TTensAmm = 4 };
constexpr int NumTipiVerSolai = 5;

// Kind the user gives to each added load action of a strip.
enum class TTipoAzioneSolBal : uint8_t { Tignora = 0, Tgperms, Tgpermns, Tese, Tvento, Tneve };
extern const std::array<const char*, 6> DescrTipoAzioneSolBal;
// Index 0 is the first user action.
using TVetTipoAzioneSolBal = std::vector<TTipoAzioneSolBal>;
constexpr int MaxAzioniUtenteSolaio = 20;
constexpr int MaxAlternativeSolaio = 10;

// Load of a user action on the floor beside a support (daN/m²): along the
// strip, across it, vertical.
struct TCaricoUtente {
    float Qx = 0, Qy = 0, Qz = 0;
    bool operator==(const TCaricoUtente&) const = default;
};

// The strip as the calculator reads it. The model's continuous-joist record
// (nubrel::TSolaiATrCont) keeps fewer fields; `StrisciaDaModello` turns it
// into this one.
struct TSolaiATrContAppoggio {
    float X = 0, Y = 0, Z = 0;          // support axis (cm)
    float Larghezza = 0;                // support width (cm); half of it reaches the face
    float AltezzaAppoggio = 0;          // support depth (cm)
    float G1Sx = 0, G1Dx = 0;           // structural permanent load left/right (daN/m²)
    float G2Sx = 0, G2Dx = 0;           // non-structural permanent load
    float QSx = 0, QDx = 0;             // imposed load
    vantor::TArrayChk<TCaricoUtente, 1, MaxAzioniUtenteSolaio> CarUtSx{}, CarUtDx{};
    float Psi0 = 0;                     // accompanying imposed load (first support only)
    float Psi1Sx = 0, Psi1Dx = 0, Psi2Sx = 0, Psi2Dx = 0;
    bool operator==(const TSolaiATrContAppoggio&) const = default;
};

struct TSolaiATrContSbalzo {
    bool Presente = false;
    float X = 0, Y = 0, Z = 0;          // free end (cm)
    int32_t CaricoParapetto = 0;        // parapet line load along the free edge (daN/m)
    float BraccioParapetto = 0;         // its arm to the support section (cm)
    float CaricoMomento = 0;            // railing load (daN/m) ...
    float BraccioMomento = 0;           // ... times its arm: a constant moment per metre of width
    float CaricoConc = 0;               // concentrated service load (daN)
    bool operator==(const TSolaiATrContSbalzo&) const = default;
};

struct TSolaiATrCont {
    static constexpr int MaxAppoggi = 30;
    int32_t NumAppoggi = 0;
    vantor::TArrayChk<TSolaiATrContAppoggio, 1, MaxAppoggi> Appoggi{};
    TSolaiATrContSbalzo SbalzoSx, SbalzoDx;
    vantor::TArrayChk<float, 1, MaxAppoggi - 1> CaricoConcCampata{}; // span i: supports i, i+1 (daN)
    bool operator==(const TSolaiATrCont&) const = default;
};

// The model's continuous joist as the calculator's strip. The model keeps
// per support its position, width and loads, and per cantilever its length,
// loads, a tip load and a tip moment: the cantilever's loads go to the outer
// side of its support, its tip lies on the line of the strip at its length
// (along x for a strip of one support), the tip load becomes the parapet
// load with no arm and the tip moment the railing moment with arm 1 cm.
// The user loads of the load conditions beside each support are copied;
// the model has no ψ factors nor span point loads: they stay 0.
TSolaiATrCont StrisciaDaModello(const nubrel::TSolaiATrCont& g);

// Result of one section: displacements (cm), N, M, V (daN, daN*cm).
struct TRisSezSolaio {
    double Ux = 0, Uy = 0, Uz = 0, N = 0, M = 0, V = 0;
    double& operator[](int k);
    double operator[](int k) const;
};
// Sections 1..9 of a member (index 0 unused).
using TRisAstaSolaio = std::array<TRisSezSolaio, 10>;
using TVetSolSpo = std::vector<TRisAstaSolaio>;      // by member, from 1
using TVetAzioniSolaio = std::vector<TVetSolSpo>;    // by load action, from 1
struct TMinMaxSezSolaio {
    TRisSezSolaio Min, Max;
};
using TInvAstaSolaio = std::array<TMinMaxSezSolaio, 10>;
using TInvAsteTratti = std::vector<TInvAstaSolaio>;  // by member, from 1
using TInvSolSpo = std::vector<TInvAsteTratti>;
using TVetInvSolaio = std::array<TInvAsteTratti, NumTipiVerSolai>;

// User actions counted by kind; the wind and snow actions (1-based numbers)
// become alternatives of their own.
struct TInfoAzioniUtente {
    int NumAzUt = 0;
    int Cgk1 = 0, Cgk2 = 0, Ces = 0, Cn = 0, Cv = 0;
    std::array<int, MaxAlternativeSolaio> AzioniVent{}, AzioniNeve{};
};

// Coefficients [combination][action] of the user wind and snow alternatives.
struct TMatCoeff {
    int NAz = 0, NComb = 0;
    std::vector<std::vector<double>> Coeff;
};

// Lattice-girder floors (kind 4): the floor type's girder values (the
// model's floor-type record keeps none of them). Lengths cm, diameters mm,
// the diagonals' angle in degrees.
struct TTipoSolaioTralicciato {
    std::string Nome;
    bool DueTralicci = false;     // two girders per rib
    float Hp = 0, Lap = 0, Lup = 0, Btral = 0, Hs = 0, Hfondello = 0, Htral = 0;
    uint8_t FiSup = 0, FiInf = 0, FiDiag = 0; // top chord, each bottom chord, diagonals
    uint8_t NumAgg = 0, FiAgg = 0;            // added bottom bars per girder
    float AlfaGradi = 0;
};
// The working record of a lattice-girder floor.
struct TSolTraliccioDati {
    std::string Nome;
    uint8_t NumTral = 1;
    float Lap = 0, Lup = 0, Hp = 0, Htral = 0, Btral = 0, Hs = 0;
    uint8_t FiTral = 0;
    float AlfaTral = 0;           // radians
    uint8_t FiLongInfTral = 0, FiLongSupTral = 0, FiLonginf = 0, NumFi = 0;
    uint8_t FiFeAggMin = 10, FiFeAggMax = 20;
    float Cop = 1.5f, Hfondello = 0, SovraccPermFase1 = 100;
    uint8_t NumPuntelli = 3;
    float AlfaTravetto = 0;
    float AreaFeLong = 0;         // bottom steel of one rib: chords and added bars (cm²)
};
// Equivalent I-section of one girder: dimensions mm, Jx, Jy cm⁴, xg, yg cm
// from the middle of the web, chord areas mm².
struct TsezProfIPE {
    float SpessAlaSup_t2 = 0, Basesup_C = 0, SpessAlaInf_t3 = 0, Baseinf_B = 0, SpessAnima_t1 = 0, Altezza_A = 0;
    float Jx = 0, Jy = 0, xg = 0, yg = 0, Afsup = 0, Afinf = 0;
};
// Outcome codes of the girders' casting-stage checks, one byte each (0
// passed, else the outcome code of the failure; see TCalcSolaioTraveCont::
// IdentificaErrore): the girder's geometry, the chords' strength, the
// compressed chords' buckling (the girder is not self-supporting), the
// diagonals under the shear, the deflection between the props.
struct TCodError {
    uint8_t CodErrGeometria = 0, CodErrResitenzaSlu = 0, CodErrAutoportanza = 0, CodErrTaglio = 0, CodErrDeform = 0;
    bool Verificato() const
    {
        return CodErrGeometria == 0 && CodErrResitenzaSlu == 0 && CodErrAutoportanza == 0 && CodErrTaglio == 0 &&
               CodErrDeform == 0;
    }
    // The first failure in the order above; 0 when every check passed.
    uint8_t PrimoErrore() const
    {
        for (const uint8_t c : {CodErrGeometria, CodErrResitenzaSlu, CodErrAutoportanza, CodErrTaglio, CodErrDeform})
            if (c != 0)
                return c;
        return 0;
    }
    bool operator==(const TCodError&) const = default;
};
// Outcome of the casting-stage checks and the bars they add (diameter, top
// and bottom count per girder; 0 when no bar is designed for that stage).
struct TSolTraliccioDatiOut {
    TCodError CodError;
    uint8_t FiArmsuppl = 0, NumFiSup = 0, NumFiInf = 0;
    bool operator==(const TSolTraliccioDatiOut&) const = default;
};
struct TSolTraliccio {
    TSolTraliccioDati SolTraliccioDati;
    TSolTraliccioDatiOut SolTraliccioDatiOut;
    TsezProfIPE SezProfIPE;
};
void PreparaDatiSolaioTralicciato(const TTipoSolaioTralicciato& t, TSolTraliccio& r);
// Penetration of prestressed joists into the end supports of a span (cm):
// the bond length of the support shear and of the support moment less 5 cm,
// rounded up, at least 5; only at section 1 (left, FSx) and 9 (right, FDx).
void CalcolaPenetrazioneTravettiCAP(uint8_t s, bool FSx, bool FDx, float VSx, float VDx, float HTrav, float d,
                                    float Taob, float MSx, float MDx, float Perim, float& PenSx, float& PenDx);
// Rib geometry with the lattice girders' values for kind 4 when given.
void GeometriaNervaturaSolaio(const nubrel::TSolaio& dati, const TTipoSolaioTralicciato& tral, float& bo, float& bi,
                              float& s, float& h);

// Prestressed-joist floors (kind 12): the floor type's joist values as the
// producer declares them (the model's floor-type record keeps none of them).
// Lengths cm; the joists' service moment per metre of floor in daN*m/m and
// their service shear in daN/m; the contact perimeter between the joists and
// the cast concrete (cm) and the bond stress along it (daN/cm²).
struct TTipoSolaioCAP {
    std::string Nome;
    bool DueTravetti = false;     // two joists per rib
    float PesoProprio = 0, Hp = 0, Lap = 0, Lup = 0, BTrav = 0, HTrav = 0, Hs = 0;
    float MomServPerMetro = 0, TaglServPerMetro = 0, PerimContattoPerMetro = 0, Taob = 0;
    // The joists' checks apply only when the producer's values are given.
    bool Definito() const
    {
        return BTrav > 0 && HTrav > 0 && MomServPerMetro > 0 && TaglServPerMetro > 0 && PerimContattoPerMetro > 0 &&
               Taob > 0;
    }
};
// The working record of a prestressed-joist floor: the rib spacing Int
// (cm), the joists' service moment (daN*cm) and shear (daN) per rib.
struct TSolCAPDati {
    std::string Nome;
    float Lap = 0, Lup = 0, Hp = 0;
    uint8_t NumTrav = 1;
    float HTrav = 0, BTrav = 0, Hs = 0, Int = 0, Taob = 0, PerimContattoPerMetro = 0;
    uint8_t FiFeAggMin = 10, FiFeAggMax = 20;
    float Cop = 1.5f, PesoProprio = 0;
    float MomServPerMetro = 0, TaglServPerMetro = 0;   // daN*cm/m, daN/m
    float MomServPerTrav = 0, TaglServPerTrav = 0;     // per rib: x Int / 100
    float PerimContattoPerTrav = 0;                    // the declared perimeter, not scaled
};
void PreparaDatiSolaioCAP(const TTipoSolaioCAP& t, TSolCAPDati& r);
// Rib geometry with the lattice girders' values for kind 4 and the joists'
// values for kind 12 when given (rib of the joists' width, the clear width
// between ribs, their topping and height under it).
void GeometriaNervaturaSolaio(const nubrel::TSolaio& dati, const TTipoSolaioTralicciato& tral,
                              const TTipoSolaioCAP& cap, float& bo, float& bi, float& s, float& h);

// Everything one strip calculation reads.
struct TDatiCalcoloSolaio {
    float Coeff_GammaI = 1;       // importance factor of the seismic action
    float fip = 1;                // φ of the storey (quasi-permanent share of the seismic masses)
    nubrel::TSolaio dati;         // floor type
    vantor2::TMaterCls MaterCls;  // concrete (Ec, Poisson)
    uint8_t TipoVincolo = 1;      // 0: supports restrain rotation; else hinges (balconies always clamp)
    TSolaiATrCont Solaio;
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;        // 1, 3, 5 (D.M. 2008), 6 (D.M. 2018) treated specially
    uint8_t MetodoVerifica = 0;   // 1 allowable stresses
    float Coeff_s = 0;            // code 1: seismic share of the service loads
    float Coeff_I_ProtSism = 1;   // code 1: protection coefficient
    uint8_t ZonaSismica = 0;      // 0: no seismic action at the site
    // Spectrum of the vertical seismic action (ordinates in cm/s²).
    corlin::TSpettro SpettroSLU;
    float FattoreAzioniDan = 1;   // code 3: national factor on the ultimate actions
    TVetTipoAzioneSolBal AzioniUtente;
    float Cop = 2;                // cover (cm)
    bool SoloBalcone = false;
    TTipoSolaioTralicciato Traliccio; // kind 4: the girders, whose steel stiffens the rib
    TTipoSolaioCAP TravettiCAP;       // kind 12: the prestressed joists
    // Existing floor strengthened by a concrete topping connected to it
    // (strengthening kind 22): the composite rib, by the γ method of the
    // connection over each member's length, is the members' bending
    // stiffness (in the floor concrete's modulus).
    bool SolaioEsistente = false;
    TRinforzoSolaioEsistente Rinforzo;
    TSolettaCollaborante Soletta;
};
// The effective second moment (cm⁴, floor concrete's modulus E) of the rib
// under a connected topping over the length L, by the γ method; 0 when the
// data hold no connected topping.
double RigidezzaSolettaCollaborante(const TDatiCalcoloSolaio& d, float bo, float bi, float s, float h, double E,
                                    double L);

// Rib geometry of a floor type: rib width bo, clear width between ribs bi,
// topping s, rib height under the topping h (cm), by the floor kind: 0 cast
// joists and blocks (11 + 49 cm module), 1, 4 and 12 ribs of the type's
// joist width and spacing, 9 (and 2) solid slab (1 m strip). Other kinds
// leave the four values as they were.
void GeometriaNervaturaSolaio(const nubrel::TSolaio& dati, float& bo, float& bi, float& s, float& h);
// Area, centroidal second moment about the horizontal axis (Iv) and about
// the vertical axis (Io) of the rib module (T shape).
void ProprietaSezioneNervatura(float bo, float bi, float s, float h, double& A, double& Iv, double& Io);

float RiduciResistenzaSpessoreSottile(uint8_t MetodoVerifica, vantor::TNormativa Normativa, float Spessore, float Resistenza);

// Service-stress limits of the floor checks (daN/cm²) from the check
// preferences' coefficient k of one combination. Codes 0, 1, 3, 5, 6:
// k fck (concrete) and k fyk (bars), NTC 2018 §4.1.2.2.5.1 and EN 1992-1-1
// 7.2 write the limits so. Code 2 (D.M. 09/01/1996) keeps its preferences
// as divisors of the strength (Rck / k, thin toppings reduced, and fyk / k),
// never above the strength they divide (a divisor below 1 is a multiplier
// typed for another code).
// Any other code number takes the rule of codes 5 and 6 rather than no
// limit, so that a stress check the user enabled still checks. k not
// positive gives 0, which the checks read as "no limit" (never a division
// by zero).
float CalcolaResistenzaClsSolaio(vantor::TNormativa Normativa, uint8_t MetodoVerifica, const nubrel::TSolaio& dati, float k,
                                 const vantor2::TMaterCls& cls);
float CalcolaResistenzaAcciaioSolaio(vantor::TNormativa Normativa, uint8_t MetodoVerifica, const nubrel::TSolaio& dati, float k,
                                     const vantor2::TMaterAcciaioArmature& acc);
// Eurocode (code 3): the limits come from the national choices of
// EN 1992-1-1 7.2, not from the check preferences: k1 fck under the
// characteristic (rare) combination (7.2(2)), k2 fck under the frequent and
// quasi-permanent ones (7.2(3)), k3 fyk for the bars under all three
// (7.2(5)); the recommended values are 0.6, 0.45 and 0.8.
struct TCoeffTensioniEsercizioEC2 {
    float k1 = 0.6f, k2 = 0.45f, k3 = 0.8f;
};
void TensioniLimiteEurocodiceSolaio(const TCoeffTensioniEsercizioEC2& k, const vantor2::TMaterCls& cls,
                                    const vantor2::TMaterAcciaioArmature& acc, std::array<float, 3>& limCls,
                                    std::array<float, 3>& limAcc);

void ClassificaAzioniUtente(const TSolaiATrCont& sol, const TVetTipoAzioneSolBal& azioni, TInfoAzioniUtente& info);

// Vertical seismic action on a cantilever (mode 1: force at the tip; mode 2:
// line load), from its first period as a cantilever with a tip mass and its
// own distributed mass.
double AzioneSismicaVerticaleSbalzo(uint8_t modo, const corlin::TSpettro& spettro, float psi, float fip, float L,
                                    float G, float Q, float P, double E, double I);
double OrdinataSpettroSolaio(const corlin::TSpettro& spettro, double T);

// Envelope helpers (every update stores the new value also when the
// comparison is unordered).
void ImpostaRisSez(TRisSezSolaio& r, double v);
void AggiornaMinimo1(TRisSezSolaio& r, const TRisSezSolaio& a, double x);
void AggiornaMassimo1(TRisSezSolaio& r, const TRisSezSolaio& a, double x);
void AggiornaMinimo2(TRisSezSolaio& r, const TRisSezSolaio& a, const TRisSezSolaio& b, double x, double y);
void AggiornaMassimo2(TRisSezSolaio& r, const TRisSezSolaio& a, const TRisSezSolaio& b, double x, double y);
void AggiornaMinimo3(TRisSezSolaio& r, const TRisSezSolaio& a, const TRisSezSolaio& b, const TRisSezSolaio& c,
                     double x, double y, double z);
void AggiornaMassimo3(TRisSezSolaio& r, const TRisSezSolaio& a, const TRisSezSolaio& b, const TRisSezSolaio& c,
                      double x, double y, double z);
void SommaRisSez(TRisSezSolaio& r, const TRisSezSolaio& a, double x);
void InviluppoMinimoCombinazioni(TRisSezSolaio& r, int m, int s, const TVetAzioniSolaio& ris, const TMatCoeff& t);
void InviluppoMassimoCombinazioni(TRisSezSolaio& r, int m, int s, const TVetAzioniSolaio& ris, const TMatCoeff& t);
// The user wind and snow combinations of check kind t (0 ultimate, 1 rare,
// 2 frequent; other kinds get an all-zero table).
void CostruisciMatriceCoefficienti(int t, int Cv, int Cn, double psi0, double psi1, double psi2, int C, int Ctot,
                                   TMatCoeff& T);
// Support at section s (1 or 9) of member m; 0 at a free end.
void AppoggioEstremoAsta(bool Ls, bool Ld, int m, int s, int numAste, int& k);
// Concentrated load P on a member: kind 0 left cantilever, 1 right
// cantilever, 2 span; merged into sections 1, 5 and 9.
void EffettiCaricoConcentrato(int tipo, uint8_t TipoVincolo, TRisSezSolaio& R1, double P, double L, double E,
                              double I, double teta, TRisSezSolaio& R5, TRisSezSolaio& R9);

class TCalcSolaioTraveCont {
public:
    int UsaSismaZ = 0;       // 1: vertical seismic action in the calculation
    int GPermNonStrutt = 0;  // 1: G2 is a load action of its own (codes 5 and 6)
    corlin::TSefInput SefI;
    TVetInvSolaio Inviluppo;
    bool CalcoloOk = false;
    TVetAzioniSolaio RisCalcolo; // [action][member][section]
    TVetInvSolaio InviluppoF;    // the envelopes as the calculation left them

    // Builds and solves the model, combines the envelopes. Raises
    // vantor::EMovra (CalcoloOk stays false) on data beyond the records or a
    // solver failure.
    void CalcoloSolaiTraveContinua(const TDatiCalcoloSolaio& d);

    // Numbers of the strip model, valid after the calculation.
    int NumAste() const { return SefI.NumAste; }
    int NumAzioniBase() const { return C_; }
    int NumAzioniTotali() const { return Ctot_; }
    int SbalzoSinistro() const { return Ls_; }
    int SbalzoDestro() const { return Ld_; }
    float LarghezzaModulo() const { return b_; }
    double LunghezzaAsta(int m) const;
    // Vertical uniform load of action a on member m at its first node (daN/cm).
    double CaricoZAsta(int m, int a) const;

    // Factor of the variable loads of member m for check kind t.
    static float CoefficientePsiAsta(TTipoVerSolai t, int m, const TSolaiATrCont& sol);
    static void ValoreAFiloAppoggio(int n, float& out, double L, double a, double Vs, double Vn);
    // Italian text of an outcome code ("" for codes without one).
    static std::string IdentificaErrore(uint8_t iderrore);

private:
    int C_ = 0, Ctot_ = 0, Ls_ = 0, Ld_ = 0;
    float b_ = 0;
};

} // namespace checkdata
