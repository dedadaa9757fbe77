#pragma once
// Set-up of the steel, timber and composite member checks (their materials
// in UMaterialiVerifica.h): base actions and combinations of the member-check
// records, the placing of the check sections along a member chain, the
// member function and dissipative rules, the storey dissipative regime and the default
// geotechnical factors of the foundation checks.
#include <array>
#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/records/URegimeDissipativo.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/quarnet/Qorva_tipi.h"
#include "platform/vantor/Editortipologiedandialog.h"
#include "platform/vantor/Strutture.h"

namespace corlin {
struct TSefInput;
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
} // namespace corlin

namespace nubrel {
class TDatiGen;
class TInputMovra;
class TTabellaCombinazioni;
} // namespace nubrel

namespace vantor2 {
struct TMaterCls;
struct TMaterGenerico;
struct TClassificazioneLegno;
} // namespace vantor2

namespace checkdata {

// ---------------------------------------------------------------------------
// Base actions and combinations (layouts of the member-check records).

// Base action (43 bytes): active 0, name ShortString[20] 1, duration class 22,
// number int16 23, seismic 25, seismic kind 4 26, load factor 27, psi0..2
// 31, 35, 39.
struct TAzioneBase {
    bool Attiva = true;
    std::string Nome;
    uint8_t Durata = 0;
    int16_t Numero = 0;
    bool Sismica = false, SismicaTipo4 = false;
    float FattoreCarico = 1.0f;
    float Psi0 = 0, Psi1 = 0, Psi2 = 0;
    quarnet::TQORVA_AzBaseSingola Immagine() const;
    static TAzioneBase DaImmagine(const quarnet::TQORVA_AzBaseSingola& img);
};
// Combination (243 bytes): active 0, type code 1, number int16 2, 50
// coefficients from 4, duration class 204, name ShortString[20] 205, the
// corner of its box 226 and its response-curve terms from 227
// (quarnet::TCombinazioneCarico says how the check reads them).
struct TCombinazioneAsta {
    bool Attiva = true;
    uint8_t Tipo = 0;
    int16_t Numero = 0;
    std::array<float, 50> Coeff{};
    uint8_t Durata = 0;
    std::string Nome;
    uint8_t Angolo = 0;    // 0 as written, else 1 + the corner's mask
    uint64_t Moduli = 0;   // bit a: base action a a response-curve term
    quarnet::TQORVA_CombSingola Immagine() const;
    static TCombinazioneAsta DaImmagine(const quarnet::TQORVA_CombSingola& img);
};

// Combination-type code of a solver check type under a design code (5 D.M.
// 2008, 6 NTC 2018, 3 Eurocode-style) and in assessment mode.
uint8_t TipoCombinazionePerVerifica(int tipoVerifica, vantor::TNormativa codiceNorma, bool valutazione);
// Short texts of the combination-type codes (0..11) and duration classes (0..4).
std::string Def_SiglaINV(uint8_t tipo);
std::string Def_SiglaDTime(uint8_t durata);
// Duration class of a combination: the shortest-lasting class (the highest
// code) among the base actions with a coefficient, 0 when there is none.
uint8_t Durata_COMB(const std::vector<TAzioneBase>& azioni, const TCombinazioneAsta& c);
// Name "Comb k <type> <duration>", cut to 20 characters.
std::string NomeCombinazioneAsta(int k, uint8_t tipo, uint8_t durata);

// Envelope mode: every combination of every listed check type becomes one
// base action (at most 50), each checked alone by a combination of its own.
struct TTipoVerificaInviluppo {
    int TipoVerifica = 0;
    int NumCombinazioni = 0;
    std::string Descrizione;  // the solver's description of the check type
    // Per combination (0-based) the largest duration class of the model's
    // actions with a coefficient above 0.02.
    std::vector<uint8_t> DurataComb;
    // Per combination (0-based) 1 when it holds seismic conditions, 0 when
    // not; empty when not known. A combination known to be seismic gives
    // two base actions, its non-seismic part and its seismic part (each
    // value's magnitude), and two combinations, one per sense of the seismic
    // part, so that a check can amplify the seismic part alone; one known
    // not to be seismic gives one non-seismic action. Not known: one action,
    // seismic when the caller says so, its parts no longer told apart.
    std::vector<uint8_t> SismicaComb;
};
// Which part of an envelope combination a force column holds.
enum class TParteInviluppo : uint8_t { Intera, NonSismica, Sismica };
struct TColonnaInviluppo {
    std::size_t Tipo = 0; // index in the check-type list
    int Comb = 0;         // from 1
    TParteInviluppo Parte = TParteInviluppo::Intera;
    bool Nota = false;    // whether the combination holds seismic conditions is known
};
// The force columns of envelope mode in their order, at most 50: a
// combination whose columns do not all fit is left out with those after
// it. A `SismicaComb` whose size is not the type's number of combinations
// is a range error.
std::vector<TColonnaInviluppo> ColonneInviluppo(const std::vector<TTipoVerificaInviluppo>& tipi);
void PreparaAzioniECombinazioniInviluppo(const std::vector<TTipoVerificaInviluppo>& tipi, bool azioneSismica,
                                         bool azioneSismicaTipo4, vantor::TNormativa codiceNorma, bool valutazione,
                                         std::vector<TAzioneBase>& azioni, std::vector<TCombinazioneAsta>& comb);

// Action mode: base action i is the model's action i.
struct TAzioneModello {
    std::string Nome;
    int TipoSef = 0;       // the solver's action kind
    bool Sismica = false, SismicaTipo4 = false;
    uint8_t Durata = 0;    // timber duration class
};
struct TFattoriAzioni {
    float FattoreTipo1 = 1, FattoreVariabili = 1, FattoreTipo14 = 1;
    // ψ values of the storey's use category for the design code: the six of
    // the general data in their order.
    std::array<float, 6> Psi{};
};
std::vector<TAzioneBase> AzioniBaseDaModello(const std::vector<TAzioneModello>& azioni, const TFattoriAzioni& f);
// Seismic kinds of the solver's load conditions (indexed by kind 0..14):
// directions 4, 5, 6 and accidental torsion 7, 8.
using TVetTipoAzioneSismica = std::array<bool, 15>;
const TVetTipoAzioneSismica& TipiAzioneSismica();
// Action mode read from the model: base action i is the model's load
// condition i (the solver's order) on storey `piano`, with the partial
// factors of the ultimate set for element group `gruppo` (1 steel, 2
// timber) as load factors and the ψ values the model's own combinations use
// for that action. `tipi` is the check-type list; its first entry names the
// actions. More than 50 conditions is a range error.
std::vector<TAzioneBase> PreparaAzioniBaseVerificaAsta(const nubrel::TInputMovra& m, int piano, int gruppo,
                                                       const std::vector<int>& tipi);
// Action mode: the combinations of one check type from the table's column
// of the chosen group; `valide` lists the 1-based model actions valid for the
// type, `coeff(j, k)` the table value of valid action j (from 0) in
// combination k (from 0).
void CombinazioniDaTabella(int tipoVerifica, vantor::TNormativa codiceNorma, bool valutazione, int numComb,
                           const std::vector<int>& valide, const std::function<float(int, int)>& coeff,
                           const std::vector<TAzioneBase>& azioni, std::vector<TCombinazioneAsta>& comb);

// The model's combination tables (3.84 MB each), one per storey used,
// fetched on first use and kept for the rest of the run.
class TVetComb {
public:
    explicit TVetComb(int numPianiUsati);
    ~TVetComb();
    const nubrel::TTabellaCombinazioni& Tabella(const nubrel::TDatiGen& g, int piano);

private:
    std::vector<std::unique_ptr<nubrel::TTabellaCombinazioni>> t_;
};
// Action mode: the combinations of the listed check types from the table of
// `piano`, element group `gruppo` (1 steel, 2 timber), each with its fixed
// and user combinations over the kind's valid actions. More than 300 is a
// range error.
void PreparaCombinazioniVerificaAsta(const nubrel::TDatiGen& g, int piano, int gruppo, TVetComb& cache,
                                     const std::vector<int>& tipi, vantor::TNormativa codiceNorma, bool valutazione,
                                     const std::vector<TAzioneBase>& azioni, std::vector<TCombinazioneAsta>& comb);

// ---------------------------------------------------------------------------
// Sections along a member chain.
struct TSezioneCatena {
    int TipoEstremo = 0;   // 0 chain end, 1 joint, 2 intermediate
    int Membro = 0;        // 1-based member of the chain
    int Nodo = 0;          // 0 = not tied to a node; 1 start, 2 end of the member
    double AscissaLocale = 0; // cm, along the solver member
    double PosizioneMm = 0;   // along the chain
};
// Places the sections: the two ends of every member (without search), then n
// equally spaced sections (`nSez` >= 1) or one per member middle, each added
// only when no section lies within the member tolerance min(500, L/20) mm.
std::vector<TSezioneCatena> CollocaSezioniCatena(const std::vector<float>& luciCm, const std::vector<uint8_t>& nonInv,
                                                 int nSez);
// Positions turned into distances from the previous section.
std::vector<double> DistanzeSezioni(const std::vector<TSezioneCatena>& s);

// ---------------------------------------------------------------------------
// Members.
struct TAstaInfo {
    uint8_t Tipo = 0;    // member kind: 1 or 3 vertical
    uint8_t Ruolo = 0;   // member role
    bool EsclusaDissipativa1 = false, EsclusaDissipativa2 = false;
};
bool AstaVerticale(const TAstaInfo& a);
int CodiceFunzioneAcciaio(const TAstaInfo& a);
int CodiceFunzioneLegno(const TAstaInfo& a);
bool AstaDissipativa(const TAstaInfo& a, double qX, double qY, bool valutazione);
// Steel code of the steel check from the general data's design code.
int CodiceNormaAcciaio(vantor::TNormativa codiceNorma, bool metodoVerifica);
int TipoSezComposta(int tipoCollegamento);
// Timber code: 1 for design code 3, 0 for 5, 2 otherwise.
int CodiceNormaLegno(vantor::TNormativa codiceNorma);
// Composite-column code and name ("Filo - storey", 30 characters).
int CodiceNormaColonnaMista(vantor::TNormativa codiceNorma);
std::string NomeColonnaMista(int filo, const std::string& nomePiano);

// ---------------------------------------------------------------------------
// Storey dissipative regime (TDatiRegime, RegimeDissipativoPiano: with the
// records, checkdata/records/URegimeDissipativo.h) and geotechnical defaults.

// National-annex factors of the foundation checks: nine groups in record
// order (platform/vantor/Editortipologiedandialog.h says what each holds).
using TDatiDAN = vantor::TDatiDAN;
void ImpostaDatiPortanzaDefault(const TDatiDAN& predefinito, vantor::TNormativa codiceNorma, bool eseguiSoloApproccio2,
                                int codiceApproccio, TDatiDAN& out);
// The same from the model: its default DAN type, its design code and the
// check preferences' approach-2-only switch.
void ImpostaDatiPortanzaDefault(const nubrel::TInputMovra& m, int codiceApproccio, TDatiDAN& out);

// ---------------------------------------------------------------------------
// Steel, timber and composite check set-up records.

constexpr int MaxColonneForze = 50;

// Vertical displacements of the deflection check: per member of the chain
// its values (cm) in each force column (a combination envelope, or the mean
// of its two end displacements in an action). A member without a solver
// number contributes 0.
struct TSpostamentiMembro {
    bool ConNumeroSolver = true;
    std::vector<double> Valori;
};
// Per column the value of largest magnitude over the members, sign kept,
// times 100. More than 50 columns is a range error.
std::array<float, MaxColonneForze> SpostamentiVerticaliCatena(const std::vector<TSpostamentiMembro>& membri,
                                                              int numColonne);
// Action mode: the mean of the vertical displacement at the member's first
// node and at its second.
double SpostamentoMedioMembro(double uzNodo1, double uzNodo2);
// Envelope mode: the vertical displacement (cm) of solver member `asta` in
// combination `comb` (from 1) of check type `tipo`, coefficients of element
// group `gruppo`: the mean of its two ends' z translations, each seismic
// term of the combination with the sign that adds to the magnitude.
double getPz(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc, int asta, int tipo, int comb,
             int gruppo = 4);
struct TElemsAsteVerif;
struct TTipoVerificaInviluppo;
// The 50 vertical displacements of a chain for the deflection check, one per
// force column: each combination of each listed check type in turn
// (envelope mode), or each of the solver's actions 1..`numAzioni` of check
// type `tipo` (action mode).
std::array<float, MaxColonneForze> SpostamentiVerticaliInviluppo(corlin::TPreparaDatiInviluppo& inv,
                                                                 corlin::TDatiCalcoloSEF& calc,
                                                                 const TElemsAsteVerif& el,
                                                                 const std::vector<TTipoVerificaInviluppo>& tipi,
                                                                 int gruppo = 4);
std::array<float, MaxColonneForze> SpostamentiVerticaliAzioni(corlin::TDatiCalcoloSEF& calc, const TElemsAsteVerif& el,
                                                              int numAzioni, int tipo = 0);

// Deflection data of the steel check: beams take their limits and
// counter-camber from the steel-beam preferences, columns none.
using quarnet::TPontar_DeFo;
struct TPreferenzeVerifiche_Slu_TraveMe;
struct TPreferenzeVerifiche_Slu_PilasMe;
struct TPreferenzeVerifiche_Slu_TraveLe;
struct TCampataColonnaVerSle;
TPontar_DeFo DatiDeformabilitaAcciaio(bool colonna, const TPreferenzeVerifiche_Slu_TraveMe& trave,
                                      const std::array<float, MaxColonneForze>& spostamenti);

// Stability data: kind 2 with the member's critical value and the mode's
// load multiplier when a buckling analysis gives data for the member, kind
// 0 and zeros otherwise; the second byte is always 5.
using quarnet::TPontar_DatiStab;
TPontar_DatiStab DatiStabilitaAsta(bool conBuckling, bool datiAsta, double valoreCritico, double moltiplicatore);

// The stored steel-check output of a dissipative steel beam at the end that
// meets a column: its capacity-design flag and three values.
struct TGerarchiaTraveAcciaio {
    bool Gerarchia = false;
    std::array<float, 3> Valori{};
};
// Among the outputs with the flag set and Ω above 0, Ω and Mpl,Rd of the
// one with the smallest Ω and the largest γov of them all; zeros when none.
std::array<float, 3> ValoriGerarchiaTraviAcciaio(const std::vector<TGerarchiaTraveAcciaio>& travi);

// General data of the steel check.
using quarnet::TPontar_DtGen;
struct TDatiGeneraliAcciaioIn {
    bool Colonna = false;
    std::array<float, 3> Materiale{};
    bool Dissipativa = false;
    vantor::TNormativa CodiceNorma = vantor::TNormativa::DM2018;
    char CodiceDuttilita = 'N';
    bool Valutazione = false;
    bool EsclusaAlNodo = false;             // a member at the element's node carries the second exclusion flag
    float ValorePiano = 0;
    std::vector<TGerarchiaTraveAcciaio> TraviNodo;
};
TPontar_DtGen DatiGeneraliAcciaio(const TDatiGeneraliAcciaioIn& in, const TPreferenzeVerifiche_Slu_TraveMe& trave,
                                  const TPreferenzeVerifiche_Slu_PilasMe& pilastro, const TCampataColonnaVerSle& sle);

// Timber check: deflection data and the one section of the list
// (first dimension x 5 on both sides, second x 10, mm).
using quarnet::TQORVA_DatiDEFo;
TQORVA_DatiDEFo DatiDeformabilitaLegno(const TPreferenzeVerifiche_Slu_TraveLe& p,
                                       const std::array<float, MaxColonneForze>& spostamenti);
struct TSezioneLegno {
    bool Attiva = true;
    float SemiBaseSx = 0, SemiBaseDx = 0, Altezza = 0; // mm
};
TSezioneLegno SezioneListaLegno(float d1, float d2);

// Composite column: one force entry of the check record.
struct TSollecitazioneColonnaMista {
    bool Attiva = true;
    std::array<float, 6> Forze{};  // N, the two shears, the two moments (daNm), torsion, in the check's order
    uint8_t Tipo = 0;              // 0 section forces, 1 capacity-design moment
    bool Massimo = false;
    uint8_t Sei = 6;
    uint8_t Estremo = 0;           // 1 head, 0 foot
    // The axial force of the permanent loads at the same station (daN, the
    // sign of Forze[0]), for the concrete's long-term stiffness; 0 unknown.
    float NG = 0;
    bool operator==(const TSollecitazioneColonnaMista&) const = default;
};
using TSollecitazioniColonnaMista = std::vector<TSollecitazioneColonnaMista>;
// One entry from the six diagram components c1..c6 of the solver (daN,
// daNcm): c1, c6, c4, c3/100, c5/100, c2/100.
void AggiungiSollecitazioneColonnaMista(uint8_t estremo, const std::array<double, 6>& c, bool massimo, uint8_t tipo,
                                        TSollecitazioniColonnaMista& r);
// Stored capacity-design moments of a column end node: four entries of kind
// 1, each with one moment (y ones in the fourth place, z ones in the fifth).
struct TMomentiGerarchiaNodo {
    bool Eseguito = false;
    double MomMiny = 0, MomMaxy = 0, MomMinz = 0, MomMaxz = 0; // daNcm
};
void AggiungiMomentiGerarchiaNodo(uint8_t estremo, const TMomentiGerarchiaNodo& n, TSollecitazioniColonnaMista& r);
// The same from the capacity-design block of a node's check record.
struct TNodoAmpl;
void AggiungiMomentiGerarchiaNodo(uint8_t estremo, const TNodoAmpl& gerRes, TSollecitazioniColonnaMista& r);
// The minimum and then the maximum diagram of the ultimate envelope of a
// check section at station `stazione` (1..20): c1..c6 are the station's
// N, Mt, Mxz, Txz, Mxy, Txy; with the axial force of the section's
// permanent loads at the station when the section carries them.
struct TSezVerAste;
void AggiungiSollecitazioneSezioneColonna(uint8_t estremo, const TSezVerAste& sezione, int stazione,
                                          TSollecitazioniColonnaMista& r);
// The other corners of the same envelope's box (AltriAngoliScatolaSismica:
// its axial force with either extreme of each moment, the shears at their
// larger magnitude), `Massimo` telling which record gives the N; the
// permanent N as above.
void AggiungiAngoliSezioneColonna(uint8_t estremo, const TSezVerAste& sezione, int stazione,
                                  TSollecitazioniColonnaMista& r);

// ---------------------------------------------------------------------------
// Sections and forces of a member chain handed to the member check, and the
// steel and timber set-up that drives it.

// The force entries at one place of a solver member, one per force column
// (a base action of the member check): the solver's diagram entries.
using TForzeColonneAsta = std::function<std::vector<std::array<double, 9>>(int astaSef, double ascissaCm)>;
// Action mode: load actions 1 .. `ultimaAzione` of the solver in columns 0 ..
// of check kind `tipo`.
TForzeColonneAsta ForzeAzioniCalcolo(corlin::TDatiCalcoloSEF& calc, int ultimaAzione, uint8_t tipo = 0);
// Envelope mode: the columns of ColonneInviluppo. A combination with
// seismic terms has two extremes, min = G - |E| and max = G + |E| value by
// value: kept apart, its columns are G = (max + min) / 2 and |E| = (max -
// min) / 2; taken whole, the extreme with the larger moment.
TForzeColonneAsta ForzeInviluppiComb(corlin::TPreparaDatiInviluppo& inv, const std::vector<TTipoVerificaInviluppo>& tipi,
                                     int gruppo = 4);
// Fills each type's `SismicaComb` from the envelope definitions.
void SismicheInviluppo(const corlin::TPreparaDatiInviluppo& inv, std::vector<TTipoVerificaInviluppo>& tipi);
// Number of solver members meeting at a node.
int CercaAsteNodo(const corlin::TSefInput& sef, int nodo);
// Restraint flags (ux uy uz rx ry rz, 1 restrained) of solver node `nodo`
// as the end of solver member `asta` that a chain end stands on. A node
// that is not an end of the member is a range error.
std::array<uint8_t, 6> GeneraVincoliNodoAsta(const corlin::TSefInput& sef, int nodo, int asta);
// One force state of the member check from a diagram entry (the six
// components c1..c6 in the order c1, c6, c4, c3/100, c5/100, c2/100).
quarnet::TQORVA_StatiSez StatiDaDiagrammi(const std::vector<std::array<double, 9>>& diagrammi);

struct TElemsAsteVerif;
// One section of the chain, appended to the geometry and action records:
// end kind 0 (chain end: the node's restraints, or all `vincoliCatena` when
// that is 0 or 1), 1 (joint: marked when more than two members meet at the
// node) or 2 (intermediate), its distance from the previous section (mm)
// and its forces at the local abscissa of the solver member.
void AggiungiSezioneVerificaAsta(const corlin::TSefInput& sef, const TForzeColonneAsta& forze, int numColonne,
                                 int tipoEstremo, int astaSef, int nodo, double ascissaLocaleCm, float distanzaMm,
                                 int vincoliCatena, quarnet::TQORVA_Geometria& geom, quarnet::TQORVA_Azioni& az);
// Sections of the chain (ends, joints, intermediate sections) with their
// restraints and forces, into the geometry and action records and the
// member-input object. `catenaFissa`: the chain is fixed at its first
// section only. More than 50 force columns or a member outside the solver's
// arrays is a range error.
void PreparaSezioniVerificaAsta(const corlin::TSefInput& sef, const TForzeColonneAsta& forze, int numColonne,
                                const TElemsAsteVerif& el, bool catenaFissa, quarnet::TQORVA_Geometria& geom,
                                quarnet::TQORVA_Azioni& az, quarnet::TAsta_Class& asta);

// What the steel and timber set-ups share.
struct TDatiVerificaAsta {
    std::string Titolo;
    TAstaInfo Asta;                      // first member of the chain
    bool Dissipativa = false;
    const corlin::TSefInput* Sef = nullptr;
    const TElemsAsteVerif* El = nullptr;
    TForzeColonneAsta Forze;
    int NumColonne = 0;
    bool CatenaFissa = false;
    std::vector<TAzioneBase> Azioni;     // base actions (one per force column)
    std::vector<TCombinazioneAsta> Comb; // combinations (at most 300)
    std::array<float, MaxColonneForze> Spostamenti{}; // vertical displacements, cm x 100
    double BetaY = 1, BetaZ = 1;         // effective-length factors
    TPontar_DatiStab Stab;
    // The model the chain belongs to: when the caller gives no profile (no
    // timber section), the set-ups read the section, the member flags and
    // the dissipative flag of the chain's first member from it.
    const nubrel::TInputMovra* Modello = nullptr;
};
// Base actions and combinations into the action record, sections and forces,
// and everything handed over to the member-input object.
void PreparaInputVerificaAsta(const TDatiVerificaAsta& d, quarnet::TQORVA_Geometria& geom, quarnet::TQORVA_Azioni& az,
                              quarnet::TAsta_Class& asta);

// ---------------------------------------------------------------------------
// Member data read from the model for the steel and timber checks.

// A member of the model as the member checks see it. A steel section type
// names its catalogue profile in its name; an 'M' (steel profile) type is
// built up of two equal profiles when its seventh value (the coupling kind)
// is not 0, its eighth value the distance between their webs (cm). A timber
// section type is a rectangle, width D1 by depth D2 (cm).
struct TDatiAstaModello {
    int Piano = 0, Num = 0, IdGlob = 0;
    int Sezione = 0;                     // section type
    uint8_t TipoMateriale = 0;           // 2 steel, 3 timber
    int NumMateriale = 0;
    std::string NomeSezione;
    TAstaInfo Asta;
    bool Verticale = false, Controvento = false;
    int FunzioneAcciaio = 1, FunzioneLegno = 1;
    bool Dissipativa = false;
    std::string Profilo1, Profilo2;      // steel: Profilo2 empty for a single profile
    double Interasse = 0;                // built-up: mm between the webs
    float Dim1 = 0, Dim2 = 0;            // timber: width and depth (cm)
    uint8_t ClasseServizio = 0;
    int Filo1 = 0, Piano1 = 0, Filo2 = 0, Piano2 = 0; // end nodes: fixed line and storey
    double LuceCm = 0;                   // distance between the end nodes
};
// Member `num` of storey `piano`. Raises an Italian error naming the member
// when its section type is neither steel nor timber, when a steel type names
// no profile of the catalogue, or when a timber type is no rectangle.
TDatiAstaModello DatiAstaModello(const nubrel::TInputMovra& m, int piano, int num);
TDatiAstaModello DatiAstaModelloGlob(const nubrel::TInputMovra& m, int idGlob);
// The members of a chain by global number, which must share one section
// type (the check takes one section for the whole chain).
std::vector<TDatiAstaModello> DatiCatenaModello(const nubrel::TInputMovra& m, const std::vector<int32_t>& idGlob);

struct TDatiVerificaAcciaio;
struct TDatiVerificaLegno;
// The check data of the chain's first member from the model: member flags
// and dissipative flag into `d`, and the profile(s) or the timber section.
void CompletaVerificaAstaAcciaio(const TDatiAstaModello& a, TDatiVerificaAsta& d, TDatiVerificaAcciaio& s);
void CompletaVerificaAstaLegno(const TDatiAstaModello& a, TDatiVerificaAsta& d, TDatiVerificaLegno& l);

struct TDatiVerificaAcciaio {
    vantor::TNormativa CodiceNorma = vantor::TNormativa::DM2018;
    bool MetodoVerifica = false;         // the general data's check-method byte
    TECSteel Acciaio;
    std::string NomeSezione;
    std::string Profilo1, Profilo2;      // Profilo2 empty: single profile
    double Interasse = 0;                // built-up: mm between the webs
    int TipoCollegamento = 0;
    float IncrAZ08 = 0;
    float q0 = 1;
    bool VerResEla = false, UsaEC3_6_41 = false;
    TPontar_DtGen DatiGen;
    TPontar_DeFo DeFo;
};
void PreparaVerificaAstaAcciaio(const TDatiVerificaAsta& d, const TDatiVerificaAcciaio& a, quarnet::TPontar_BClasse& cl,
                                quarnet::TQORVA_Geometria& geom, quarnet::TQORVA_Azioni& az);

struct TDatiVerificaLegno {
    vantor::TNormativa CodiceNorma = vantor::TNormativa::DM2018;
    TMaterialeLegnoVerifica Legno;
    float Dim1 = 0, Dim2 = 0;            // section type: width and depth (cm)
    uint8_t ClasseServizio = 1;
    TQORVA_DatiDEFo DeFo;
};
void PreparaVerificaAstaLegno(const TDatiVerificaAsta& d, const TDatiVerificaLegno& l, quarnet::TQORVA_Cl& cl,
                              quarnet::TQORVA_Geometria& geom, quarnet::TQORVA_Azioni& az);

// ---------------------------------------------------------------------------
// Composite steel-concrete column: the input record of its check.

// Reinforcing bars and concrete as the composite check takes them (N/mm²).
struct TMatBarraM {
    float GammaS = 1.15f, fyk = 450, ftk = 540, Es = 210000;
    bool operator==(const TMatBarraM&) const = default;
};
TMatBarraM Def_BarraM(float gammaS, float fyk, float ftk);
struct TMatClsMista {
    float fck = 0, fcd = 0, fctm = 0, Ecm = 0, GammaC = 1.5f, EpsCu = 3.5f;
    bool operator==(const TMatClsMista&) const = default;
};
// From the model's concrete record (daN/cm² to N/mm²).
TMatClsMista DefCls_Movra(const vantor2::TMaterCls& c);

// What the record holds, gathered by the caller from the column record, its
// section type and the preferences.
struct TDatiColonnaMista {
    std::string Nome;                     // "Filo - storey", 30 characters
    int Codice = 4;                       // CodiceNormaColonnaMista
    bool SezioneComposta = false;         // 3 composite section types, else 2
    TECSteel Acciaio;
    TMatBarraM Barre;
    TMatClsMista Cls;
    std::string Profilo;                  // the steel profile of the catalogue
    float LuceCm = 0;
    float q = 1;                          // the smaller behaviour factor
    std::array<float, 5> ValoriSezione{}; // five values of the section type
    bool TagSoloAcc = false;
    int32_t NumMinBarre = 0, DiaMinBarre = 0, NumMaxBarre = 0, DiaMaxBarre = 0;
    // Long-term effects on the concrete: the creep coefficient φt of the
    // preferences (0 none), or the older codes' rule (codes before D.M.
    // 14/01/2008 other than the Eurocodes; see FlagViscositaColonnaMista).
    float FiT = 0;
    bool FlagViscosita = false;
    // The kind of composite section (the engine's numbering: 1 filled
    // circular tube, 2 filled rectangular tube, 3 encased I, 4 partially
    // encased I, 5 I in a concrete circle, 6 I in a filled circular tube; 0
    // reads as 3). A filled tube (1, 2) has no I-profile: its geometry is
    // `Tubo`; kind 6 takes its tube wall from `Tubo` too.
    uint8_t TipoComposta = 0;
    // The catalogue name of the steel part, kept for the report (empty:
    // none kept).
    std::string NomeAcciaio;
    // The tube (mm, cm², cm⁴, cm³): outer depth H (the diameter of a
    // circular one), outer width B, wall t, outer corner radius Ro, area,
    // second moments and plastic moduli about the two axes (Iy about the
    // axis along B), inner corner radius Ri (0 when not known).
    struct TTubo {
        float H = 0, B = 0, t = 0, Ro = 0, A = 0, Iy = 0, Iz = 0, Wply = 0, Wplz = 0;
        float Ri = 0;
    } Tubo;
    // The column's cover (cm) and the least hoop of its joint (mm) that
    // the bars' cover is held to (0: not held; see TGrufoOffset).
    float CopriferroColonna = 0;
    uint8_t StaffaCopriferro = 0;
    // The exposure class of the building's durability data (the model's
    // number, NomeClasseEsposizione; -1 none given) and the least cover for
    // durability it asks of the column's links (mm, CopriferroMinimoDurabilita;
    // 0 none).
    int8_t ClasseEsposizione = -1;
    uint8_t CopriferroDurabilita = 0;
    // Bars the engineer leaves out of the resistance: laid and detailed, not
    // counted (EN 1994-1-1 6.7.5.2 (4)).
    bool BarreNonConsiderate = false;
};
// True for the design codes whose composite columns take the older
// long-term rule (1 − 0.5·NG/N)·Ec instead of the creep coefficient.
bool FlagViscositaColonnaMista(vantor::TNormativa norma);
// Offsets of our layout of the 206,924-byte record (the section count byte
// at 0 stays where the stored files keep it).
struct TGrufoOffset {
    static constexpr std::size_t Nome = 1, Codice = 32, TipoSezione = 33, Due = 34, NumSollecitazioni = 35,
                                 Acciaio = 39, Barre = 55, Cls = 71, FlagGeometria = 95, Sezione = 96, Luce = 136,
                                 q = 140, ValoriSezione = 144, LimitiBarre = 164, FiT = 184, FlagViscosita = 188,
                                 Sollecitazioni = 200, DimSollecitazione = 101, SollecitazioneNG = 29;
    // The kind of composite section (0 in the older records: the encased I),
    // the tube's wall and outer corner radius (mm), in the free bytes
    // before the force entries.
    static constexpr std::size_t TipoComposta = 189, SpessoreTubo = 190, RaggioTubo = 194;
    static constexpr std::size_t MaxSollecitazioni = (206924 - Sollecitazioni) / DimSollecitazione;
    // The catalogue name of the steel part (the tube of a filled tube, the
    // I profile of the other kinds): a length byte and at most 40
    // characters, in the bytes after the last force entry the record could
    // hold (zeros in the older records: no name).
    static constexpr std::size_t NomeAcciaio = Sollecitazioni + DimSollecitazione * MaxSollecitazioni;
    static constexpr std::size_t MaxNomeAcciaio = 40;
    // The rectangular tube's inner corner radius (mm, float; 0 in the older
    // records: Ro − t).
    static constexpr std::size_t RaggioInternoTubo = NomeAcciaio + 1 + MaxNomeAcciaio;
    // What the bars' cover is held to: the column's own cover (cm, float)
    // and the least hoop the joint wraps the bars with (mm, byte), written
    // by the run from the column and its storey (zeros in the older records
    // and in inputs prepared by other callers: not held to any).
    static constexpr std::size_t CopriferroColonna = RaggioInternoTubo + 4;
    static constexpr std::size_t StaffaCopriferro = CopriferroColonna + 4;
    // The exposure class (byte: the model's number plus one, 0 none given)
    // and its least cover for durability (mm, byte), written by the run
    // where the model's durability data give a class; the bars left out of
    // the resistance (byte 1; 0 in the older records: every bar counted).
    static constexpr std::size_t ClasseEsposizione = StaffaCopriferro + 1;
    static constexpr std::size_t CopriferroDurabilita = ClasseEsposizione + 1;
    static constexpr std::size_t BarreNonConsiderate = CopriferroDurabilita + 1;
};
static_assert(TGrufoOffset::BarreNonConsiderate + 1 <= 206924,
              "the steel's name, the tube's inner radius and the cover's figures must stay inside the composite "
              "column's record");
// Force entries of the record: the column's ultimate envelope at its head
// (first station of the first member, end flag 1) and foot (last station of
// the last member, end flag 0), then, with capacity design, the moments of
// its two end nodes' check records (`testa`, `piede`; none for a node below
// 1), then the other corners of the head's and the foot's envelope box. The
// profile's properties through the steel-section routines.
void PreparaVerificaColonnaMista(const TDatiColonnaMista& d, const TSezVerAste& sezTesta, int stazioneTesta,
                                 const TSezVerAste& sezPiede, int stazionePiede, const TNodoAmpl* testa,
                                 const TNodoAmpl* piede, quarnet::TGRUFO& out);
// The entries back from the record.
TSollecitazioniColonnaMista SollecitazioniColonnaMista(const quarnet::TGRUFO& r);
// The catalogue name of the steel part the record keeps; empty for an older
// record or a length past the field's.
std::string NomeAcciaioColonnaMista(const quarnet::TGRUFO& r);
// The capacity-design moments of a node's check record in the node results
// file: by its record number (from 1; below 1 nothing), or by storey and node
// (nothing when no record is that node). The file is opened and closed here
// unless it is already open.
void AggiungiMomentiGerarchiaNodo(uint8_t estremo, int32_t numNodoVerifica, TSollecitazioniColonnaMista& r);
void AggiungiMomentiGerarchiaColonna(uint8_t estremo, int32_t piano, int32_t nodo, TSollecitazioniColonnaMista& r);

} // namespace checkdata
