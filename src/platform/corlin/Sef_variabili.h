#pragma once
// The solver input and its element records. Every list is 1-based: entry 0 is
// a dummy and the counts hold the highest used number. Units: cm, daN, daN*cm,
// daN/cm, daN/cm^2; masses are weights divided by agrav (cm/s^2).
//
// The records are named-field structs with std::vector lists. The callers
// that address the original layout by byte offset find the same fields by
// name; the offsets they use are kept as constants below (and checked by the
// tests through the byte images of Sef_immagini.h) so that a port written
// from an offset table has one place to look.
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "platform/vantor/Strutture.h"

namespace corlin {

// Gravity acceleration used to turn weights into masses (cm/s^2).
inline constexpr double agrav = 981.0;
// End-connection value that means "rigid": written into the twelve values of
// struts, rigid links and pile elements.
inline constexpr double VincInternoMax = 1.0e20;

// Check (envelope) kinds: 0 SLV, 1 SLD, 2-4 SLE (rare, frequent, quasi
// permanent), 5 allowable stress, 7 casting phase, 8 SLC, 9 SLO.
using TTipoVerifica = uint8_t;
using TVetTipoVerifica = std::vector<TTipoVerifica>;

// One load condition: 5 bytes on the stored layout.
struct TSefAzione {
    uint8_t Tipo = 0;       // TTipoAzione code: 1, 2, 14 gravity; 3; 4/5 seismic X/Y; 6 vertical; 7/8 torsion; 9 user
    uint8_t Flag = 0;       // per-action flag of the general data
    uint8_t Utente6 = 0;    // user condition of kind 6 (settlements)
    uint8_t Utente7 = 0;    // user condition of kind 7 (tie pretension)
    uint8_t Valutazione = 0;// condition of the seismic assessment
};
static_assert(sizeof(TSefAzione) == 5);
using TSefListaAzioni = std::vector<TSefAzione>; // entry 0 dummy, at most 60 conditions
inline constexpr int MaxAzioniSef = 60;

struct TSefPunto3D {
    double X = 0, Y = 0, Z = 0;
    bool operator==(const TSefPunto3D&) const = default;
};
static_assert(sizeof(TSefPunto3D) == 24);
using TVetSefPunto3D = std::vector<TSefPunto3D>; // per load condition
struct TSefPunto2D {
    double X = 0, Y = 0;
};
using TVetSefPunto2D = std::vector<TSefPunto2D>;

// Imposed displacements of a node in one condition: ux uy uz (cm), rx ry rz (rad).
using TSefSpostamentiImposti = std::array<double, 6>;
using TVetSefSpostamentiImposti = std::vector<TSefSpostamentiImposti>;

// Distributed load of a member in one condition (64 bytes): X, Y, Z at the
// start, X, Y, Z at the end (daN/cm); in the local set the last pair is the
// distributed torque (daN*cm/cm) at the start and end with its sign reversed.
struct TSefCarico {
    double Xi = 0, Yi = 0, Zi = 0, Xf = 0, Yf = 0, Zf = 0, Ti = 0, Tf = 0;
    bool operator==(const TSefCarico&) const = default;
};
static_assert(sizeof(TSefCarico) == 64);
using TSefVetCarico = std::vector<TSefCarico>;

// Member-end connection (96 bytes): a pair (start, end) per freedom in the
// order ux, uy, uz, rx, ry, rz of the member's local axes.
struct TGradoVincIntSef {
    std::array<double, 12> V{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double& Ini(int k) { return V.at(static_cast<std::size_t>(2 * k)); }
    double& Fin(int k) { return V.at(static_cast<std::size_t>(2 * k + 1)); }
    double Ini(int k) const { return V.at(static_cast<std::size_t>(2 * k)); }
    double Fin(int k) const { return V.at(static_cast<std::size_t>(2 * k + 1)); }
    bool operator==(const TGradoVincIntSef&) const = default;
};
static_assert(sizeof(TGradoVincIntSef) == 96);

using TSefVettoreI = std::vector<int32_t>;
using TSefMatriceI = std::vector<TSefVettoreI>; // [condition][envelope kind]
using TSefVettoreB = std::vector<bool>;

// Per-storey coefficient block (8 x 10 x 15 singles, 4,800 bytes); empty
// until the preparation fills it.
using TBloccoCoeffPiano = std::vector<float>;
inline constexpr std::size_t DimBloccoCoeffPiano = 8 * 10 * 15;

struct TSefNodo {
    double X = 0, Y = 0, Z = 0;
    int32_t Piano = 0;
    int32_t Riservato28 = 0;          // copied from a neighbouring node for mesh nodes
    int32_t PianoReale = -1;
    int32_t NodoModello = 0;          // model node (the floor module writes its node number)
    std::array<int32_t, 6> Vincoli{}; // 1 = restrained: ux uy uz rx ry rz
    std::array<double, 6> Molle{};    // daN/cm, daN*cm/rad
    TVetSefPunto3D Forze;             // per condition (daN)
    TVetSefPunto3D Momenti;           // per condition (daN*cm)
    std::array<double, 4> Masse{};    // mass, mass moments of inertia about x, y, z
    TVetSefSpostamentiImposti Spostamenti; // per condition
    int32_t Master = 0;               // master node it is bound to, 0 none
    int32_t PilastroSotto = 0;        // column member whose upper end is this node
    bool Fondazione = false;
    uint8_t Plinto = 0;
    TBloccoCoeffPiano BloccoCoeff;
    bool operator==(const TSefNodo&) const = default;
};
using TSefVetNodi = std::vector<TSefNodo>;

// Master kinds: 0 rigid floor (ux, uy, rz of the bound nodes), 2 rigid body
// (all six freedoms), 3 part of a rigid body whose parent is Dipende.
struct TSefNodoMaster {
    uint8_t Tipo = 0;
    uint8_t Flag = 0;
    uint8_t PosizioneCalcolata = 0;
    int32_t Dipende = 0;
    double X = 0, Y = 0, Z = 0;
    int32_t Piano = -1;
    int32_t PianoReale = -1;
    int32_t NodoModello = 0;
    std::array<int32_t, 6> Vincoli{};
    std::array<double, 6> Molle{};
    TVetSefPunto3D Forze;
    TVetSefPunto3D Momenti;
    std::array<double, 4> Masse{};
    TVetSefSpostamentiImposti Spostamenti;
    TBloccoCoeffPiano BloccoCoeff;
    bool operator==(const TSefNodoMaster&) const = default;
};
using TSefVetNodiMaster = std::vector<TSefNodoMaster>;

// Section record (109 bytes on the stored layout). Geometric reals:
// 0 area, 1 shear area (0 = no shear deformation), 2 second moment for
// bending in the local x-y plane, 3 second moment for bending in the local
// x-z plane, 4 torsion constant, 5 and 6 lateral extents of the section.
// The members' own inertias, when not zero, take the place of 2 and 3.
struct TSefSezione {
    double E = 0, G = 0, Peso = 0;
    std::array<double, 7> Geo{};
    std::array<double, 3> Isolatore{}; // 11th-13th reals: two shear stiffnesses, axial stiffness
    uint8_t CodiceFondazione = 0;
    int32_t NumeroTipo = 0;            // minus the element number for a wall section
};
using TSefVetSezioni = std::vector<TSefSezione>;

struct TSefTerreno {
    std::array<double, 6> K{};
};
using TSefVetTerreni = std::vector<TSefTerreno>;

// Cracked-stiffness set: factors on EA, EI (x-z plane), EI (x-y plane), GJ.
struct TSefTipParamRigFes {
    std::array<double, 4> F{1, 1, 1, 1};
};
using TSefVetTipParamRigFes = std::vector<TSefTipParamRigFes>;

// Element codes of a member: 0/1/2 beam kinds, 3 isolator, 4 slider.
struct TSefAsta {
    int32_t Tipo = 1;
    int32_t NodoI = 0, NodoJ = 0;
    int32_t Terreno = 0;
    int32_t Sezione = 0;
    uint8_t Origine = 0;
    bool Pilastro = false;
    int32_t AstaModello = 0;
    uint8_t Suddivisioni = 8;    // stations of the diagrams minus one (at most 19)
    bool Fondazione = false;
    double J1 = 0;               // second moment for bending in the local x-z plane
    double J2 = 0;               // second moment for bending in the local x-y plane
    TSefVetCarico CarichiGlobali; // per condition, global axes, per unit length of the member
    TSefVetCarico CarichiLocali;  // per condition, local axes
    // Concentrated end actions per condition (global axes): force and moment
    // at the start node, force and moment at the end node.
    std::array<TVetSefPunto3D, 4> CarichiEstremi;
    std::array<double, 12> DatiGravita{};
    TGradoVincIntSef VincInt;
    bool VincIntFattori = true;  // true: fixity factors 0..1; false: spring stiffnesses
    double Angolo = 0;           // section rotation about the member axis (degrees)
    double Angolo2 = 0;
    std::array<double, 2> ValoriSezione{};
    std::array<double, 6> Attributi{};
    double MassaLin = 0;         // mass per unit length added to the nodes
    TSefMatriceI RigFes;         // [condition][envelope kind] -> cracked-stiffness set, 0 none
    bool Truss = false;
    TBloccoCoeffPiano BloccoCoeff;
    std::vector<double> ValoriUtente;
    double ZonaRigidaIni = 0;    // rigid end lengths along the axis (cm)
    double ZonaRigidaFin = 0;
    // The member's own first vertical period (s) at which the preparation
    // sized its static vertical seismic loads (condition kind 6) on the SLV
    // curve; 0 for a member without them.
    double PeriodoVerticale = 0;
    bool operator==(const TSefAsta&) const = default;
};
using TSefVetAste = std::vector<TSefAsta>;

// One layer of a layered orthotropic shell section: top and bottom level
// from the mid-plane (cm), fibre angle (degrees) and orthotropic material.
struct TSefSezLamOrto {
    double ZSup = 0, ZInf = 0, Angolo = 0;
    int32_t Materiale = 0;
    bool operator==(const TSefSezLamOrto&) const = default;
};
// Layered sections, each a list of layers; entry 0 stays empty.
using TSefVetSezLamOrto = std::vector<std::vector<TSefSezLamOrto>>;
// Orthotropic material: E1, E2, nu12, G12, G13, G23, unit weight (daN/cm3),
// and the two thermal expansion coefficients.
using TSefMatOrto = std::array<double, 9>;
using TSefVetMatOrto = std::vector<TSefMatOrto>; // entry 0 stays empty

// One plate element: kind 3 triangle or 4 quadrilateral, its solver nodes
// (a triangle leaves the fourth 0), surface loads of its own per condition
// (daN/cm^2, added to those of its group) and the edge factors: kind * 6 + 1
// values, six per side (ux uy uz rx ry rz of the side's connection, 1 joined,
// 0 released) after a leading one.
struct TElemPiastra {
    uint8_t Tipo = 4;
    std::array<int32_t, 4> Nodi{};
    TVetSefPunto3D CarichiGlobali; // per condition
    TVetSefPunto3D CarichiLocali;  // per condition, in the group's axes
    std::vector<double> FattoriLati;
    int NumVertici() const { return Tipo == 3 ? 3 : 4; }
    bool operator==(const TElemPiastra&) const = default;
};
using TVetElemPiastra = std::vector<TElemPiastra>; // entry 0 empty

// Line load along the segment A-B of a plate group's edge (116 bytes on the
// stored layout). Per condition: x y z at A, x y z at B (daN/cm) and a
// distributed moment about the line A->B with its sign reversed (daN*cm/cm)
// at A and at B. Four mass groups (1 permanent, 2 non-structural, 3
// variable, separated) with their coefficients and masses per unit length at
// A and B.
struct TCarLatoPiastra {
    int32_t NodoA = 0, NodoB = 0;
    TSefVetCarico CarichiGlobali;
    TSefVetCarico CarichiLocali; // in the group's axes
    std::array<double, 4> CoeffMasse{};
    std::array<double, 8> Masse{}; // group 1 A, B; group 2 A, B; group 3 A, B; separated A, B
    bool operator==(const TCarLatoPiastra&) const = default;
};
using TVetCarLatiPiastra = std::vector<TCarLatoPiastra>; // entry 0 empty

// Plate group: one wall strip, plate panel or vault (5,058 bytes on the
// stored layout). E, Nu: isotropic section; a layered orthotropic section
// (SezLamOrto > 0) takes their place. Surface loads per condition (daN/cm^2)
// in global axes and in the group's axes; masses per unit area of three
// groups, each scaled by its coefficient; the group's axes (x, y, z), all
// zero for "from the element".
struct TSefPiastra {
    int32_t NumeroGlobale = 0;
    uint8_t Tipo = 1;          // 1 wall, 2 plate panel, 3 vault, 4 auxiliary plate model
    int32_t Terreno = 0;       // soil record (Winkler moduli per unit area), 0 none
    int32_t UltimoCarLato = 0; // last entry of CarLati
    int32_t NumElementi = 0;
    TVetElemPiastra Elementi = TVetElemPiastra(1);
    TVetCarLatiPiastra CarLati = TVetCarLatiPiastra(1);
    double E = 0, Nu = 0;      // daN/cm^2, Poisson's ratio
    double Peso = 0;           // unit weight (daN/cm^3)
    double Alfa = 0;           // thermal expansion coefficient
    double Spessore = 0;       // cm
    double Valore16 = 0;
    TVetSefPunto3D CarichiGlobali;
    TVetSefPunto3D CarichiLocali;
    std::array<double, 3> Masse{};     // per unit area
    std::array<double, 3> Inerzie{};   // rotational inertia per unit area (m t^3 / 12)
    std::array<double, 3> CoeffMasse{};
    std::array<std::array<double, 3>, 3> Assi{};
    uint8_t CodiceElemento = 0; // 4 foundation panel
    TBloccoCoeffPiano BloccoCoeff;
    int32_t SezLamOrto = 0;     // layered section, 0 none
    TSefMatriceI Condizioni;    // load-condition matrix of the stored layout
    TSefMatriceI RigFes;        // [condition][envelope kind] -> cracked-stiffness set (factor 0 membrane, 1 bending, 3 shear)
    bool operator==(const TSefPiastra&) const = default;
};
using TSefVetPiastre = std::vector<TSefPiastra>; // entry 0 empty

// Design response spectrum: ordinates in cm/s^2 at increasing periods (s).
struct TSpettro {
    std::vector<double> Periodi;
    std::vector<double> Accelerazioni;
};
// The ordinate at period T: linear between the samples, the end values
// outside them; 0 for a curve without samples.
double OrdinataSpettro(const TSpettro& spettro, double T);
struct TSpettroDM {
    double ag = 0, F0 = 0, Tb = 0, Tc = 0, Td = 0, S = 0, q = 1;
};

struct TSefInput {
    uint8_t TipoAnalisiH = 1;  // 1 static, 2 dynamic
    uint8_t TipoAnalisiV = 1;
    uint8_t TipoAnalisi3 = 0;
    uint8_t Riservato = 0;
    vantor::TNormativa Normativa = vantor::TNormativa::Norm0;     // design code (4 in auxiliary models)
    int32_t NumNodi = 0, NumSezioni = 0, NumTerreni = 0, NumAste = 0, NumPiastre = 0, NumMaster = 0;
    int32_t NumTipParamRigFes = 0;
    int32_t NumPianiReali = 0;
    int32_t NumPiani = 0;
    TSefListaAzioni Azioni;        // entry 0 dummy
    TVetTipoVerifica TipiVerifica; // check kinds of this run
    double Gravita = agrav;
    double Smorzamento = 5.0;      // per cent
    double RealeSismico = 0;
    double CoeffProt = 1;
    int32_t Impostazione1 = 0;
    uint8_t Impostazione2 = 0;
    int32_t Impostazione3 = 1000;
    std::array<double, 3> Opzionali{};
    double MassaModaleMinima = 85.0; // per cent
    uint8_t CodiceDM = 0;
    double RealeDM = 1.0;
    std::array<uint8_t, 2> ByteAnalisi{};
    bool Valutazione = false;
    uint8_t TipoCalcoloPGA = 0;
    uint8_t TipoIntervento = 0;
    std::array<TSpettro, 4> Spettri; // 0 SLV, 1 SLD, 2 SLC, 3 SLO (horizontal)
    std::array<TSpettro, 4> SpettriVerticali; // the vertical ones, same order (empty: none)
    TSpettroDM SpettroDM;
    int32_t NumModiMax = 0;          // cap on the modes of one modal analysis (0: up to 200)

    TSefVetNodi Nodi;
    TSefVetNodiMaster Master;
    TSefVetSezioni Sezioni;
    TSefVetTerreni Terreni;
    TSefVetAste Aste;
    TSefVetPiastre Piastre = TSefVetPiastre(1);
    TSefVetTipParamRigFes ParamRigFes;
    TSefVetSezLamOrto SezLamOrto = TSefVetSezLamOrto(1);
    TSefVetMatOrto MatOrto = TSefVetMatOrto(1);

    // Per real floor (daN): PesoG the permanent weight G1 + G2, Peso3 its
    // G2 share (zeros in files of older runs), PesoQ ψ2 Qk, PesoW = PesoG +
    // PesoQ the seismic weight.
    std::vector<double> PesoG, PesoQ, Peso3, PesoW, ForzaStaticaX, ForzaStaticaY;
    std::vector<uint8_t> PianoConElementi;
    double CoeffPeriodoX = 0, T1X = 0, CoeffPeriodoY = 0, T1Y = 0;

    int NumAzioni() const { return Azioni.empty() ? 0 : static_cast<int>(Azioni.size()) - 1; }
};

// 3D plot data of the solver model.
struct TPlot3DDatiAsta {
    std::array<int32_t, 10> V{};
};
struct TPlot3DDatiPiastra {
    int32_t Piano = 0;
    int32_t Visione = 0;
    uint8_t Materiale = 0;
    uint8_t TipoElem = 0;
    double OffsetZ = 0;
};
struct TPlot3DAzione {
    std::string Descrizione; // at most 20 characters
    bool Visibile = false;
};
struct TPlot3DDatiGr {
    std::vector<TPlot3DDatiAsta> Aste;
    std::vector<std::array<int32_t, 8>> ElementiPiastre;
    std::vector<TPlot3DDatiPiastra> Piastre;
    std::vector<int32_t> TipiPlot;  // TVetTipPlot3D
    std::vector<TPlot3DAzione> Azioni; // entry 0 dummy
    bool Switch1 = false, Switch2 = false;
};

// Wall border nodes of one plate group.
struct TNodiEstremiMuroGruppo {
    std::vector<int32_t> NodiSopra;
    std::vector<uint8_t> CoppieSopra;
    std::vector<int32_t> NodiSotto;
    std::vector<uint8_t> CoppieSotto;
    int32_t Piano = 0;
};
using TNodiEstremiMuro = std::vector<TNodiEstremiMuroGruppo>;

// Empties the input and gives room for `numMaster` masters (entries 0..n).
void initZeroSefInput(TSefInput& s, int numMaster);
// Empties the input and sizes its node, section and member lists (entries
// 0..count); the further arguments of the original call are accepted and
// only the counts are used.
void initZeroSefInput(int numNodi, int numSezioni, int numTerreni, int numAste, int numPiastre, int numMaster,
                      const void* riservato1, const void* riservato2, TSefInput& s, bool riservato3);
void initZeroDatiPlot(int numAste, int numPiastre, TPlot3DDatiGr& p);
void CopiaDatiPlot(const TPlot3DDatiGr& da, TPlot3DDatiGr& a);
// Sizes a per-condition array to the conditions of `s` (entries 0..n), all zero.
template <class V>
void SetLengthZero(V& v, const TSefInput& s)
{
    v.assign(static_cast<std::size_t>(s.NumAzioni() + 1), typename V::value_type{});
}
// Appends a condition name (cut to 20 characters) to the plot data.
void addAzione(const std::string& nome, bool visibile, TPlot3DDatiGr& p);
void copiaSefInput(const TSefInput& da, TSefInput& a);
// Copies the input and resizes every per-condition array to its condition list.
void copiaSefInput_ridimensionaVettoriCarichi(const TSefInput& da, TSefInput& a);
// The same, and the per-condition entries from `primaDaAzzerare` on are
// zeroed (0: every load goes; the last index: only a new condition starts empty).
void copiaSefInput_ridimensionaVettoriCarichi(const TSefInput& da, TSefInput& a, int primaDaAzzerare);
void copiaMatrice(const TSefMatriceI& da, TSefMatriceI& a);
TSefTipParamRigFes getParamRigFesDefault();
// Column of a check kind in the cracked-stiffness matrices of members and
// plates ([condition][column], the columns in the order of TipiVerifica);
// -1 when the run has no such kind.
int getPosTipoVerDinamica(const TSefInput& in, TTipoVerifica tipo);

} // namespace corlin
