#pragma once
// Reinforced-concrete walls of generic shape (walls of an existing building
// whose storey stack is not a regular rectangle between equal columns),
// checked as a membrane: the shell results of the wall's plates at the
// element vertices are turned into stresses on both faces, the vertical
// and horizontal bar layers are designed for the tension the concrete
// cannot carry (the orthogonal-reinforcement rule of EN 1992-1-1 Annex F,
// F.1-F.5, as the membrane design of plates), the concrete is checked in
// compression and in shear, and the bars chosen by the wall's layout rules.
//
// Axes: X feeds the vertical bar layer, Y the horizontal one. The solver
// lays a wall's plate elements with local x along the wall and y up, so a
// nodal state (Nx Ny Nxy Mx My Mxy Qx Qy) gives `fxx` = Nx (along the wall),
// `fyy` = Ny (vertical), `m_yy` = My (vertical stress on the faces).
//
// Units: cm, daN, daN/cm² (stresses and strengths), plate forces daN/cm and
// moments daN·cm/cm; bar diameters in whole mm. Ratios are pure numbers
// inside the routines and percentages (x 100) where stored. Tension is
// positive.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/UPareteGenericaBlocco.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
} // namespace corlin

namespace checks {

struct TContestoPareti;

// One stress state of a result point: membrane forces, moments, shears.
struct TCarichi_LasPia {
    float fxx = 0, fyy = 0, f_XY = 0;
    float m_xx = 0, m_yy = 0, m_xy = 0;
    float Vxz = 0, Vyz = 0;
};
using TArrayCarichi_LasPia = std::vector<TCarichi_LasPia>;

// The state of a solver plate node (Nx Ny Nxy Mx My Mxy Qx Qy, the wall's
// local axes: x along the wall, y up) appended as a stress state.
void AggiungiCaricoLastraParete(TArrayCarichi_LasPia& lista, const std::array<double, 8>& d);

// The user's limits of one bar layer and its steel.
struct TDatiArmaturaLastra {
    uint8_t FiMinUtente = 10, FiMaxUtente = 24, FiSup = 30;
    bool BEstendiFiMax = false;
    double InteraxMin_Utente = 10, InteraxMax_Utente = 25;
};
struct TDatiResistenzaAcciaio {
    double fyd = 0;      // design strength (or allowable stress)
};
struct TDatiResistenzaCls {
    double fck = 0;      // characteristic cylinder strength
    double fcd = 0;      // design strength (limit states)
    double SigmaAmm = 0; // allowable compressive stress (allowable stresses)
};
struct TDtiInput_Materiali {
    TDatiArmaturaLastra ArmaturaVerticale, ArmaturaOrizzontale;
    double copriferro = 3;
    double Coeff_Omog = 15;
    TDatiResistenzaAcciaio Dati_RES_ArmaturaVerticale, Dati_RES_ArmaturaOrizz;
    TDatiResistenzaCls Dati_RES_Cls;
};
struct TDatiGeometrici_Input {
    int32_t NumeroFilofissoIniz = 0, NumeroFilofissoFin = 0;
    int NumeroImpalcato = 0;
    double Spessore = 0, LunghezzaBase = 0, AltezzaTotale = 0, AltezzaElem = 0;
    uint8_t ZonaCritica = 0, Byte_SezioneBase = 1, BTRaveDiCollegamento = 0;
};

struct TDAtiInputLastra_Ec2 {
    bool BVerSLimite = true;
    vantor::TNormativa BTipo_Norm = vantor::TNormativa::DM2018;
    bool BAll_Circ10Apr97 = false;
    bool B_Ver_Capac_Sopp_CombTens = true;
    bool BEffVer_Taglio = true;
    bool B_TrascuraPrescr_Armatura = false;
    TDtiInput_Materiali Dati_Materiali;
    TArrayCarichi_LasPia ArrayCarichi_Las;
    TDatiGeometrici_Input DatiGeometrici_Input;
    char C_ClasseDuct = 'N';
    bool ContattoTerreno = false;
    bool B_Coprif_Da_DatiDurabilita = false;
};

// Stresses of one state (`TensioniLastraDaCarichi`).
struct TTensLas {
    double sigma_X_f = 0, sigma_Y_f = 0, Tau_XY_f = 0;
    double sigma_X_M = 0, sigma_Y_M = 0;
};

struct TDatiTensioni_Ec2 {
    int NumCdC = -1;
    double sigmaX = 0, SigmaY = 0, TauX_Y = 0, ftdx = 0, ftdy = 0, SigmaC = 0;
};
struct T_VerArm {
    double sigmaMax = 0, sigmaLim = 0, coeffSic = 0;
};
struct TDatiArmaturaPar_Ec2 {
    TDatiTensioni_Ec2 DatiTensioni;
    double ftd_Prog = 0;
    double RoArmMin_da_ftd_Prog = 0, RoArmMinNec = 0, RoArmEffDisp = 0, RoMax = 0;
    uint8_t DiametroProgetto = 0;
    double InteraxProgetto = 0;
    uint8_t codiceErrorDiametro = 0;
    T_VerArm Ver_Armatura;
};
struct TDatiLegatureLastra {
    uint8_t NumLegature_X_mq = 0, Diametro = 0;
    double Interax_Vert_ZonaConf = 0, Interax_Vert_NOTNOTConf = 0;
    int NumBarreNonLegate_ZonaConf = 0;
};
struct TDatiProgettoArmaturaPar_Ec2 {
    TDatiArmaturaPar_Ec2 DatiProgArmaturaVerticale, DatiProgArmaturaOrizzontale;
    TDatiLegatureLastra DatiArmLegature;
};

// One stress check: the point that governs it and its comparison.
struct TTensLas_Prover {
    double sigmaX = 0, sigmaY = 0, tau = 0, ftdx = 0, ftdy = 0, sigmaC = 0, fcd = 0;
};
struct T_Ver_Tensioni {
    int nunCdc = -1;
    TTensLas_Prover TensLas_Prover;
    double ValoreCalc = 1000, ValoreConfronto = 1000, coeffSic = 1000;
};
struct TRecordVerCapPortante {
    T_Ver_Tensioni T_SigmaC_Max, T_Tau_XY_MAx, T_SigmaX_fcd, T_SigmaY_fcd, T_SigmaX_ftdx, T_SigmaY_ftdy, T_A218,
        T_A219;
};

// The thirteen result codes, in the order of `checkdata::TPareteGen::Codice`.
using TRecordCodiciErrori_Par_Ec2 = std::array<uint8_t, 13>;

// The bar layer of the section record (drawings and bar count).
struct TDatiSez_Res_NewCalc {
    double M_B1_N = 0, M_DB1_N = 0, M_D_B1_Dx_N = 0;
    int M_n1_N = 0;
    uint8_t M_Fi1_N = 0;
    double Interax_Ton1_N = 0;
    double M_B2_N = 0, M_DB2_N = 0, M_D_B2_Dx_N = 0, Interax_Ton2_N = 0;
    int M_n2_N = 0;
};

struct TDatiOutProgParete_Ec2 {
    TDatiProgettoArmaturaPar_Ec2 DatiProgettoArmaturaPar_Ec2;
    TRecordVerCapPortante RecordVerCapPortante;
    TRecordCodiciErrori_Par_Ec2 RecordCodiciErrori{};
    TDatiSez_Res_NewCalc DatiSez_Res;
    // Whether the codes that fail the wall are all zero (the diameter and
    // spacing codes are warnings).
    bool Verificata() const;
};

// Codes of the plate-model check (the concrete checks' message table).
inline constexpr uint8_t CodLastraTensioni = 71, CodLastraPercVert = 72, CodLastraPercOrizz = 73,
                         CodLastraDispVert = 74, CodLastraDispOrizz = 75, CodLastraFiVert = 76,
                         CodLastraFiOrizz = 77, CodLastraCls = 78, CodLastraTau = 79, CodLastraPassoVert = 98,
                         CodLastraPassoOrizz = 99;
// Codes of the wall's own data (beside those of UVerificaPareteCA.h).
inline constexpr uint8_t CodLastraSenzaRisultati = 48, CodLastraGeometria = 49;
// Italian text of a code of this check ("" for 0).
std::string TestoCodiceLastraParete(uint8_t codice);
// A block refused before any check (no forces, no model wall, bad data, an
// existing wall's bars unreadable): its code at byte_Ris_Prog_Vert, every
// other field blank, so no finding of it reads as passed.
bool PareteGenericaRifiutata(const checkdata::TPareteGen& g);

// ---------------------------------------------------------------------------
// Layout rules of the plate-model wall.

struct TLimitiPercentualiLastra {
    double RoVMin = 0, RoVMax = 0, RoHMin = 0, RoHMax = 0;
};
TLimitiPercentualiLastra PercentualiLimiteArmaturaLastra(vantor::TNormativa selettore, bool circ10Apr97, bool ignora, double H,
                                                         double L, double t);
struct TLimitiDiametro {
    uint8_t Min = 0, Max = 0, Sup = 0;
};
TLimitiDiametro LimitiDiametroArmaturaVerticale(uint8_t fiMin, uint8_t fiMax, bool estendi, bool limita, bool ignora,
                                               vantor::TNormativa selettore, double t);
TLimitiDiametro LimitiDiametroArmaturaOrizzontale(uint8_t fiMin, uint8_t fiMax, bool estendi, bool ignora,
                                                 vantor::TNormativa selettore, double t);
// Limited largest and least spacing.
void LimitiInterasseArmaturaLastra(vantor::TNormativa selettore, bool ignora, bool cap30, bool cap3t, double t,
                                   double& interMax, double& interMin);
// Bars of diameter d every s over a length l, on one face, as a ratio of
// that face's share of the wall: floor(l/s) pi (d/20)² / (l min(30, t));
// the two faces together give twice this over the whole thickness (the
// thickness counted is capped at 30 cm). 0 for a spacing or length not
// positive.
double PercentualeArmaturaPerFaccia(int d, double s, double t, double l);
struct TSceltaInterasse {
    bool Trovato = false;
    double Interasse = 0, Percentuale = 0;
};
TSceltaInterasse ScegliInterasseBarre(int d, int fiMaxUtente, double t, double interMax, double interMinUtente,
                                      double metaRichiesta);
struct TLimitiStrato {
    TLimitiDiametro Fi;
    double InterMax = 0, InterMin = 0;
    uint8_t FiMaxUtente = 0;
};
struct TProgettoStrati {
    uint8_t FiV = 0, FiH = 0;
    double PassoV = 0, PassoH = 0, RoFacciaV = 0, RoFacciaH = 0;
    uint8_t Cod74 = 0, Cod75 = 0, Cod76 = 0, Cod77 = 0, Cod98 = 0, Cod99 = 0;
};
TProgettoStrati ProgettaDiametriEInterassi(const TLimitiStrato& v, const TLimitiStrato& h, double t, double metaRoV,
                                           double roVMax, double metaRoH, double roHMax);
TDatiLegatureLastra ProgettaLegatureLastra(const TDAtiInputLastra_Ec2& in, const TDatiOutProgParete_Ec2& out);

// ---------------------------------------------------------------------------
// The stress loop and the two entries.

std::vector<TTensLas> TensioniLastraDaCarichi(const TArrayCarichi_LasPia& carichi, double t);

// Reinforcement stresses of one face (EN 1992-1-1 F.1-F.5 with the
// steel in both directions at 45°, the rule of the Annex's F.2/F.3 written
// with σmin/σmax): ftdx, ftdy and the concrete stress σc.
void ArmaturaMembranaDaTensioni(double sx, double sy, double tau, double& ftdx, double& ftdy, double& sc);

double RckDaTensioneAmmissibile(double sigmaAmm);
void TauC0TauC1(double Rck, double& tauC0, double& tauC1);
// Shear-stress limit of the concrete of the selector's rule.
double TauLimiteLastra(vantor::TNormativa selettore, bool statiLimite, double fck, double fcd, double sigmaAmm);

// The loop over every stress state: fills the stress records and the
// governing states of both layers, sets codes 78, 79 and 71; returns the
// two largest reinforcement stresses.
void VerificaTensioniLastra(const TDAtiInputLastra_Ec2& in, const std::vector<TTensLas>& tens, double fck,
                            double fcd, TDatiOutProgParete_Ec2& out, double& ftdxMax, double& ftdyMax);

// The capacity tests of a face under the 2003 ordinance: the concrete
// (σc ≤ fcd), the shear, and the yield conditions (A2.18), (A2.19) of
// EN 1992-2 (codes 78, 79, 71 into `out`; the two values returned).
bool ControlloTensioniCls(double sigmaC, double fcd);
void ControlloFormuleA218A219(const TTensLas_Prover& q, double fcd, double& a218, double& a219);
void ControlloCapacitaPortanteLastra(const TTensLas_Prover& q, double fck, double fcd, TDatiOutProgParete_Ec2& out,
                                     double& a218, double& a219);

// The storey's amplification of the actions on the states (a factor not
// above 1 leaves them).
void AmplificaSollecitazioniPiastraComb(double fattore, TArrayCarichi_LasPia& stati);

// Ratios the stresses ask: min(30, t) ftd / (fyd t).
void PercentualiArmaturaDaFtd(double t, double ftdxMax, double ftdyMax, double fydV, double fydH, double& roV,
                              double& roH);

// Steel stress of a layer: (ρreq/ρprov) ftd,max against fyd.
T_VerArm VerificaTensioniArmatura(double roReq, double roProv, double ftdMax, double fyd);

// Design and check of both layers.
void VerificaLastraParetePiastre(const TDAtiInputLastra_Ec2& in, TDatiOutProgParete_Ec2& out);
// Check of the bars already in `out` (diameter and spacing of each layer).
void CalcolaArmaturaLastraParete(const TDAtiInputLastra_Ec2& in, TDatiOutProgParete_Ec2& out);


// ---------------------------------------------------------------------------
// Walls meeting at their ends (an L, T, C or U core) as one section: the
// section engine's polygons and bars of the group, biaxial bending with
// axial force against its ultimate strain planes, the shear of each wall
// as a web of its own (NTC 2018 §4.1.2.3.5.2 and §7.4.4.5). Coordinates in
// plan, cm; axial forces positive in compression; the moments about the
// group's concrete centroid as the section engine takes them (MxEd =
// -∫σc y dA, MyEd = -∫σc x dA with σc positive in compression, x and y
// from the centroid).

struct TPareteGruppoSezione {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // the wall's centreline in plan
    double t = 0;
    uint8_t FiVerticali = 0;               // vertical bars on each face
    double PassoVerticali = 0;
    uint8_t FiOrizzontali = 0;             // horizontal bars on both faces
    double PassoOrizzontali = 0;
};
struct TDatiSezioneGruppoPareti {
    std::vector<TPareteGruppoSezione> Pareti;
    double Copriferro = 3;                 // to the bars' surface
    double fck = 0, fcd = 0, EpsC2 = 0.002, EpsCu = 0.0035;
    double fyd = 0, Es = 2.0e6, EpsUd = 0.0675; // the vertical bars' steel
    // The horizontal bars' steel, which the webs' shear reads: a storey may
    // name another steel for them than for the vertical bars (0: the
    // vertical bars' one).
    double fydO = 0;
    double FydOrizzontali() const { return fydO > 0 ? fydO : fyd; }
    double CotMin = 1, CotMax = 2.5;
    // A core of class "N" walls bends by the elastic limit (first yield of
    // its bars with the axial force, or the compressed edge at εc2), as its
    // walls' own checks do; the damage state and an assessment keep the
    // ultimate planes.
    bool LimiteElastico = false;
};
// Forces of the group's section; per wall its in-plane shear and its own
// axial force (compression positive), for its web check.
struct TSollSezioneGruppoPareti {
    double N = 0, Mx = 0, My = 0;
    std::vector<double> V, NParete;
};
struct TTaglioAnimaGruppo {
    double VEd = 0, VRd = 0, VRdMax = 0, VRds = 0, CotTeta = 0, Coeff = 0;
    uint8_t Codice = 0;
};
struct TRisultatoSezioneGruppoPareti {
    uint8_t CodDati = 0, CodFlessione = 0, CodTaglio = 0;
    double Area = 0, xG = 0, yG = 0, AreaBarre = 0;
    double NRd = 0, MRx = 0, MRy = 0, CoeffFlessione = 0;
    std::vector<TTaglioAnimaGruppo> Anime;
    bool Verificata() const { return CodDati == 0 && CodFlessione == 0 && CodTaglio == 0; }
};
inline constexpr uint8_t CodGruppoSenzaBarre = 50, CodGruppoGeometria = 51;

// The group's polygons (one rectangle a wall; where walls meet at an end,
// the first of them in the list runs on by half its thickness and the
// others stop at its face, so that the corner is filled once) and the
// vertical bars of each wall's two faces at the cover plus half a bar,
// evenly spaced at most `PassoVerticali` apart. Code 51 for a wall of no
// length or thickness, 50 when the group has no bar.
quarnet::TSezioneNew SezioneGruppoPareti(const TDatiSezioneGruppoPareti& d, uint8_t& codice);

TRisultatoSezioneGruppoPareti VerificaSezioneGruppoPareti(const TDatiSezioneGruppoPareti& d,
                                                          const TSollSezioneGruppoPareti& s);

// The forces of one load condition at the base of the group (or, with
// `sommita`, at its top): each wall's border (its plate group `gruppi[k]`,
// the nodal forces of its elements at the border: exact by equilibrium)
// turned into plan axes and summed about (xG, yG) at the border's height,
// as the section check takes them (the top border's forces are those the
// group passes up: their signs turned, so that the section's are what the
// part above passes down).
TSollSezioneGruppoPareti ForzeBaseGruppoPareti(corlin::TDatiCalcoloSEF& calcolo, const std::vector<int>& gruppi,
                                               int condizione, corlin::TTipoVerifica tipo, double xG, double yG,
                                               bool sommita = false);
// Every combination of check kind `tipo`: one force set, or with seismic
// terms every corner of N, Mx, My between their extremes; the webs' shears
// as their larger magnitudes and their axial forces at the least
// compression.
std::vector<TSollSezioneGruppoPareti> SollecitazioniSezioneGruppoPareti(corlin::TDatiCalcoloSEF& calcolo,
                                                                        corlin::TPreparaDatiInviluppo& inviluppi,
                                                                        const std::vector<int>& gruppi,
                                                                        corlin::TTipoVerifica tipo, double xG,
                                                                        double yG, bool sommita = false);
// The group under every force set: the least bending factor's result, with
// each web's least shear factor and the first code met.
TRisultatoSezioneGruppoPareti VerificaGruppoPareti(const TDatiSezioneGruppoPareti& d,
                                                   const std::vector<TSollSezioneGruppoPareti>& sollecitazioni);

// ---------------------------------------------------------------------------
// The wall of the check run.

// The stress states of the vertices of every element of a plate group, for
// each combination of a check kind. A combination with seismic terms gives
// each component between two extremes: every corner of the five components
// the check uses is a state, so that the design covers them whatever their
// signs.
class IStatiPiastreParete {
public:
    virtual ~IStatiPiastreParete() = default;
    virtual TArrayCarichi_LasPia StatiPiastra(int gruppo, corlin::TTipoVerifica tipo) = 0;
};

class TStatiPiastrePareteSolver : public IStatiPiastreParete {
public:
    TStatiPiastrePareteSolver(corlin::TDatiCalcoloSEF& calcolo, corlin::TPreparaDatiInviluppo& inviluppi);
    TArrayCarichi_LasPia StatiPiastra(int gruppo, corlin::TTipoVerifica tipo) override;

private:
    corlin::TDatiCalcoloSEF& calcolo_;
    corlin::TPreparaDatiInviluppo& inviluppi_;
};

// The states of one load condition at the vertices of the elements of a
// plate group, element by element (a triangle gives three).
TArrayCarichi_LasPia StatiPiastraCondizione(corlin::TDatiCalcoloSEF& calcolo, int gruppo, int condizione,
                                            corlin::TTipoVerifica tipo);

// Offsets of the results in the generic block (checkdata::ParGen).
namespace ParGen = checkdata::ParGen;

// The grids an existing wall of generic shape is checked on under an
// assessment, never bars designed for its demand (which it would always
// pass). The membrane check knows one grid each way over the whole wall,
// so each way the weakest grid (least area per unit length) met in any
// zone of any of its model walls' found bars (GriglieRilevateTrattoPareteCA
// over each model wall's length); a wall none of whose model walls has
// found bars the weakest grids of the least bars the code asks of a wall of
// its length `Luce` and thickness `Spess` (FerriMinimiPareteCA: the 0.2 %
// between the end zones, the horizontal bars at 0.2 %), `Minime` set.
// Refused, nothing set: CodPareteCAFerriRilevati when only some of its
// model walls have found bars or a record cannot be laid (a grid missing,
// a spacing below its bars' diameter), CodLastraGeometria for a wall whose
// length, thickness or cover leaves no least bars.
struct TGriglieEsistentePareteGenerica {
    TGriglieRilevateParete Griglie;
    bool Minime = false;
    uint8_t Codice = 0;
};
TGriglieEsistentePareteGenerica GriglieEsistentePareteGenerica(const nubrel::TInputMovra& m,
                                                               const checkdata::TParete& parete,
                                                               double copriferro);

// The wall (`FormaGenerica` set, `NewVer` clear): the input from the
// model, the preferences and the wall record, the states of every plate of
// its elements; in a new design its bars designed (VerificaLastraParetePiastre),
// under an assessment the grids above checked (CalcolaArmaturaLastraParete,
// the messages noting a wall on the least bars); both into the block of the
// check kind and the wall's bar fields, the outcome into `EsitoVerifica`.
// False when it failed.
bool VerificaPareteCAGenerica(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                              std::vector<std::string>* messaggi = nullptr,
                              TDatiOutProgParete_Ec2* uscita = nullptr);

} // namespace checks
