#pragma once
// What the result windows show of one element's check record: a tree of
// rows (caption with its unit, value, passed or failed mark, message),
// built here without Qt so that tests can read it against the record; and
// the resistance domain of a concrete section with the demand points the
// record keeps, from the section engine.
//
// Units shown: forces daN, moments daN·m, areas cm², lengths cm; the
// records keep moments in daN·cm and the shear blocks N and N·mm.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TCampata;
struct TColonna;
struct TParete;
struct TNodoStru;
struct TPLatea;
struct TDatiOutput_Pia;
struct TSolaiTraveContinua;
struct TBalcone;
}

namespace checks {

// A row's mark in a result tree: a plain row, a passed or a failed check.
enum TEsitoRiga : int8_t { EsitoRigaSemplice = -1, EsitoRigaSuperata = 0, EsitoRigaFallita = 1 };

// One row of a result tree.
struct TRigaRisultato {
    int Padre = -1;             // index of the parent row; -1 at the top
    std::string Didascalia;     // caption, its unit in brackets: "Nsd [daN]"
    std::string Valore;
    int8_t Esito = EsitoRigaSemplice; // a TEsitoRiga
    std::string Messaggio;      // shown in the message strip when the row is chosen
    int Sezione = 0;            // check section (1..3) the row belongs to; 0 none
    int Dominio = -1;           // 0..2: the row opens the domain of that section entry
    int BloccoDominio = 0;      // the record's block of that entry: 0 ultimate, 1 "Slc", 2 "Sld res"
    bool Espansa = false;
};

struct TRisultatiElemento {
    std::string Titolo;                 // the window's caption
    std::vector<std::string> Sezioni;   // names of the check sections (tabs), entry order
    std::vector<TRigaRisultato> Righe;

    int Aggiungi(int padre, std::string didascalia, std::string valore = {}, int8_t esito = -1,
                 std::string messaggio = {});
    std::vector<int> Figli(int riga) const;
    // The first row with that caption under `padre` (-1: the top level), or -1.
    int Cerca(int padre, const std::string& didascalia) const;
    // The row reached by captions from the top ("Slv/Flessione Composta/Mezzeria"), or -1.
    int Percorso(const std::string& percorso) const;
    // The section a row belongs to: its own or the first of its parents'; 0 none.
    int SezioneRiga(int riga) const;
};

// Whether a row is a safety-factor row: captioned "S" or "S ..." (the
// checks' factors), or "Sxy" / "Sxz" (the shear factors of a stirrup block
// in its two planes, of beams and columns alike).
bool RigaCoeffSicurezza(const TRigaRisultato& riga);

// The smallest safety factor under group row `riga`: of the factor rows
// below it (RigaCoeffSicurezza) whose value is a number (the "no demand"
// "-" left out), with the text it is printed with; -1 when there is none.
// A group shows it beside its caption, so that a closed group tells how
// far it is from failing.
int CoeffMinimoFigli(const TRisultatiElemento& r, int riga);

// True when `coef` stands to `limite` as `op` (">=", ">", "<", "<=") says,
// compared as the format prints it: a factor shown as "1.00" passes ">= 1".
bool EsitoCoefSic(const char* formato, double coef, const char* op, double limite);
// A value with a printf format; "-" for a factor that means "no demand".
std::string FormatoValore(const char* formato, double v);
// Whether a factor is the record's "no demand" value: a number printed "-"
// (FormatoValore), or infinite (a resistance over a nought demand). Such a
// factor is no check that passed.
bool FattoreSenzaDomanda(double s);
// The mark of a row whose outcome is the factor `s` against 1 as `formato`
// prints it: none for a factor without demand, else passed or failed.
int8_t EsitoFattoreSicurezza(const char* formato, double s);
// The hint of a factor row without demand.
extern const char* const TestoNonSollecitato;
// A factor row `didascalia` under `padre`: the factor as `formato` prints
// it, passed when it stands at 1 or above, failed with `msg` below; a
// factor without demand reads "Non sollecitato", unmarked, with its hint,
// and so never counts toward a group's least factor (CoeffMinimoFigli).
int AggiungiRigaFattore(TRisultatiElemento& r, int padre, const std::string& didascalia, double s,
                        const std::string& msg, const char* formato = "%7.2f");
// The same row where the check also keeps a verdict of its own:
// `fallita` (the checker's code against it) fails the row with `msg`
// whatever the factor says ("-" where the factor is the no-demand one);
// a clear verdict leaves the row to its factor as above, so that a factor
// without demand reads "Non sollecitato", unmarked, under a clear code.
int AggiungiRigaFattoreCodice(TRisultatiElemento& r, int padre, const std::string& didascalia, double s,
                              bool fallita, const std::string& msg, const char* formato = "%7.2f");
// The mark of such a row: failed by its verdict, else EsitoFattoreSicurezza.
int8_t EsitoFattoreCodice(const char* formato, double s, bool fallita);
// The mark a check group takes from its verdict before its rows give
// theirs: failed by a code, else none (EsitoGruppoDaiFigli then marks it
// passed when one of its rows passed), so that a group whose every factor
// had no demand carries no pass.
inline int8_t EsitoCodiceGruppo(bool fallito) { return fallito ? EsitoRigaFallita : EsitoRigaSemplice; }
// A value with a printf format, without leading blanks and never "-0".
std::string FormatoNumeroRisultato(const char* formato, double v);

// The strengthening types a member's shear records name (Frp_Id, Cam_Id),
// by their number in the model's strengthening list: a strengthened end
// shows the layers, their thickness and the strips laid in the zone its
// check took. A type not here shows "-" in those rows.
struct TRinforziRisultati {
    std::map<int32_t, checkdata::TRinforzoAsta> Tipi;
};
// The types the shear blocks of every limit state of the record name, from
// the model; a number outside the model's list is left out.
TRinforziRisultati RinforziTaglioCampataModello(const nubrel::TInputMovra& m, const checkdata::TCampata& c);
TRinforziRisultati RinforziTaglioColonnaModello(const nubrel::TInputMovra& m, const checkdata::TColonna& c);

// What a strengthened end lays, as its zone of the type gives it: layers
// (an FRP's plies, a strap's windings), a layer's thickness (mm), and for
// strips their width (cm) and count. `colonna` a column's head (`estremo`
// 0) or foot (2), else a span's start (0), middle (1, with the record's
// reference end `rif`) or end (2); `cam` steel straps, else FRP wrapping
// or a steel jacket's battens (`camicia`).
struct TStratiRinforzoTaglio {
    int Strati = 0;
    double Spessore = 0;
    bool Fasce = false;
    double Larghezza = 0;
    int NumFasce = 0;
    // Zoned straps of a span: the share of the span (percent) of the zone
    // the block lies in; below 0 when the straps are not zoned.
    double QuotaZona = -1;
};
std::optional<TStratiRinforzoTaglio> StratiRinforzoTaglio(const checkdata::TRinforzoAsta& r, bool colonna, bool cam,
                                                          bool camicia, int estremo, int32_t rif);

// Rows of a reinforced-concrete beam span and of a reinforced-concrete
// column. `nuovaNorma`: design code 2008 or 2018 (groups "Slv"), else "Slu".
// A span's service checks (group "Sle": deflection, stresses, crack widths
// of the combinations the run checked) take their captions from the design
// code `normativa` (3 Eurocodes: "Caratteristica"; 6 NTC 2018).
// `esistente`: the model is an assessment; "Dati" then says whether the
// element is ductile or brittle and its capacity PGA per limit state.
// A strengthened member's shear: the strengthened ends first ("Taglio
// FRP", "Taglio CAM" of a span, "Taglio Cons." of a column), with what
// `rinforzi` says each lays; the stirrup blocks they cover are left out of
// the plain check, which is then "Taglio non cons.".
TRisultatiElemento RisultatiCampataCA(const checkdata::TCampata& c, bool nuovaNorma = true, vantor::TNormativa normativa = vantor::TNormativa::DM2018,
                                      bool esistente = false, const TRinforziRisultati& rinforzi = {});
// A column's service stresses and crack widths ("Sle") likewise.
TRisultatiElemento RisultatiColonnaCA(const checkdata::TColonna& c, bool nuovaNorma = true, vantor::TNormativa normativa = vantor::TNormativa::DM2018,
                                      bool esistente = false, const TRinforziRisultati& rinforzi = {});
// Rows of a concrete wall (its bottom and top sections) and of a plain
// masonry wall checked to the current rules (one group per pier; the tabs
// are the piers). `esistente`: the building is under assessment (diagonal
// shear shown, lateral compression not).
TRisultatiElemento RisultatiPareteCA(const checkdata::TParete& p);
TRisultatiElemento RisultatiPareteMuratura(const checkdata::TParete& p, bool esistente = false);
// What the masonry rows take of the preferences besides the record: the
// reinforced masonry's block length (cm; the edge bars lie half a block
// from the pier's ends) and bar layout (1: edge bars only); whether the
// slenderness is checked (`VerSnell`: the checker writes the ratio either
// way, but marks it only when asked, and never under assessment); whether
// the assessment checks the diagonal shear (`VerTaglDiag`, a setting of the
// assessment's own preferences: the record keeps no mark of it).
struct TOpzioniMuraturaRisultati {
    bool Esistente = false;
    double BloccoLung = 0;
    int TipoDispArm = 0;
    bool VerSnell = true;
    bool VerTaglDiag = true;
};
TOpzioniMuraturaRisultati OpzioniMuraturaPreferenze(bool esistente);
// Why a reinforced-masonry pier failed in bending, from its bending code:
// the table's text, a section too short for its two rows of bars by the
// wall section's own text, any other code by the masonry texts.
std::string TestoFlessioneMuraturaArmata(uint8_t codice);
// Plain masonry under the current rules (one group per limit state), under
// the older rules and the Eurocode ("Slu"), and reinforced masonry
// ("Armature" and "Slu" with bending in both directions and shear).
TRisultatiElemento RisultatiPareteMuratura(const checkdata::TParete& p, const TOpzioniMuraturaRisultati& o);

// Record `indice` (from 0) of a family from the result files of the working
// base name `base`, the project's own base name left as it was. Throws
// vantor::EMovra with the Italian text for the user when the file is
// missing, the element is not in it, or its record is damaged or was
// written by an older run; and, before any record is read, when the
// family's records are not this model's and this calculation's results
// (checkdata::ControllaFamigliaRecord, with `modello` when given), with the
// family's message. The other families' readers below do the same.
std::unique_ptr<checkdata::TCampata> LeggiCampataRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello = nullptr);
std::unique_ptr<checkdata::TColonna> LeggiColonnaRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello = nullptr);
std::unique_ptr<checkdata::TParete> LeggiPareteRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello = nullptr);
std::unique_ptr<checkdata::TNodoStru> LeggiNodoStruRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello = nullptr);

// The re-check of one element from its result window ("Verifica"): the
// check run's checker of its family and material runs on a copy of the
// record given (bars edited in the window included), with the calculation
// and the envelope of the working base name `base`, as the run would check
// it. Nothing is written: the window shows `Record`, and the Salva...
// routines write it into the element's slot only when the user confirms.
template <class R>
struct TRiverifica {
    std::shared_ptr<R> Record;
    TEsitoElemento Esito = TEsitoElemento::NonVerificato;
    std::string Messaggio;      // why it failed by an error, or why it was not checked
};
TRiverifica<checkdata::TColonna> RiverificaColonna(const nubrel::TInputMovra& m, const checkdata::TColonna& c,
                                                    const std::string& base);
TRiverifica<checkdata::TCampata> RiverificaCampata(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                    const std::string& base);
// The same, `sezioni` receiving the bending of every check section of a
// reinforced-concrete span as the checker found it (empty when it did not
// get that far): the rebar editor's live checks. With `date` the span is
// checked at those sections with their bars instead (its record then not
// one to keep). With `barre` (the span's bars bar by bar as its line lays
// them) the span is checked where they change as well.
TRiverifica<checkdata::TCampata> RiverificaCampataSezioni(
    const nubrel::TInputMovra& m, const checkdata::TCampata& c, const std::string& base,
    std::vector<TRisorseVerifica::TSezioneFlessione>& sezioni,
    const std::vector<TRisorseVerifica::TSezioneData>* date = nullptr, const TBarreLineaCampata* barre = nullptr);
TRiverifica<checkdata::TParete> RiverificaParete(const nubrel::TInputMovra& m, const checkdata::TParete& p,
                                                  const std::string& base);
// The longitudinal bars of a checked rectangular column as its check takes
// them (the middle position: corner diameter, intermediate bars of each
// face parallel to x and to y with their diameters). Italian error when the
// record keeps none.
TArmaturaPilastro ArmaturaColonnaCA(const checkdata::TColonna& c);
// Bars edited by hand into the three positions of the record (the check
// run then checks them as given, it does not design them). The results
// stay those of the last check until the column is checked again. Italian
// error, record untouched, for a diameter outside 6 to 40 mm, a count
// outside 0 to 40, or bars that do not fit in the section of the model:
// a clear distance below the larger bar and 2 cm (EN 1992-1-1 8.2(2)).
void ImpostaArmaturaColonnaCA(const nubrel::TInputMovra& m, checkdata::TColonna& c, const TArmaturaPilastro& a);
// The bars of the section of result entry `k` (0 start, 1 middle, 2 end)
// of a checked RC span, and the same bars edited by hand: every check
// section's bars become the user's (the check run checks them where they
// lie, it no longer designs the span). Italian error, record untouched, for
// a record without section bars, a count outside 2 to 40, a diameter
// outside 6 to 40 mm, or bars closer than the larger bar and 2 cm.
TFerriFacceSezione FerriSezioneCampataCA(const checkdata::TCampata& c, int k);
void ImpostaFerriSezioneCampataCA(const nubrel::TInputMovra& m, checkdata::TCampata& c, int k,
                                  const TFerriFacceSezione& f);
// Writes a re-checked record into slot `indice` of its family's file of
// `base`; Italian error when the file is in use by a running check or the
// slot is not there. Nothing of a re-check reaches the working files before
// this: a column's least end moments, held by its re-check, follow the
// record saved (when they are those of its results).
void SalvaColonnaRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TColonna& c);
void SalvaCampataRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TCampata& c);
void SalvaPareteRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TParete& p);

// ---------------------------------------------------------------------------
// Rafts and plates, floor strips, beam-column joints.

// What the captions depend on of the model's general data: the design code
// (3 Eurocodes, 5 D.M. 2008, 6 NTC 2018), the check method (0 limit
// states, 1 allowable stresses), an existing building under assessment,
// the ductility class (1 high).
struct TNormaRisultati {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    int Metodo = 0;
    bool Esistente = false;
    int ClasseDuttilita = 2;
};
TNormaRisultati NormaRisultatiModello(const nubrel::TInputMovra& m);
// The ultimate group's caption: "Slv", "Slu", "Ta" or "Ds".
std::string DidascaliaStatoLimite(const TNormaRisultati& n);

// A raft record with the plate outputs of its limit states (null where that
// limit state did not run).
struct TPlateaRisultati {
    std::shared_ptr<checkdata::TPLatea> Record;
    std::shared_ptr<checkdata::TDatiOutput_Pia> Slu, Slc, Sld;
    // The fixed lines of its mesh's vertices, in order (read with the model).
    std::vector<int> Fili;
};
// Record `indice` of ".Platee" and its outputs in ".PlateeRis". Italian
// errors as the readers above.
TPlateaRisultati LeggiPlateaRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello = nullptr);
// Moments per metre shown in daN·m/m, shears per metre in daN/m.
TRisultatiElemento RisultatiPlateaCA(const TPlateaRisultati& p, const TNormaRisultati& n);

// Where the window sends the user for a floor the floor module checked: its
// figures are the module's, not span entries this window can show.
inline constexpr const char* TestoDettaglioSolaioModulo =
    "Solaio verificato dal modulo solai: il dettaglio delle verifiche è nell'allegato dei solai della relazione.";

// A floor strip with its block of span entries from ".StcRis" (null for a
// strip not checked, or checked by the floor module).
struct TStrisciaRisultati {
    std::shared_ptr<checkdata::TSolaiTraveContinua> Record;
    std::shared_ptr<vantor::TImmagineByte<57840>> Blocco;
    // The width of each support (cm, supports 1..numAppoggi at 1..; [0]
    // unused) as the check took it from the model: the record's own field
    // holds the length of the support's line. Empty when read without the
    // model: the clear spans are then not known.
    std::vector<float> LarghezzeAppoggi;
};
TStrisciaRisultati LeggiStrisciaRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello = nullptr);
// The tabs of a strip: "Men. SX", "Campata 2", ..., "Men. DX".
std::vector<std::string> NomiCampateStriscia(const checkdata::TSolaiTraveContinua& s);
// One group per member (its tab), the member's mark the checker's.
TRisultatiElemento RisultatiStrisciaSolaio(const TStrisciaRisultati& s, const TNormaRisultati& n);

// With the model, a column that is not a concrete rectangle nor circle
// (a tee, a composite column) also shows its own section beside the rectangle Lx × Ly the joint check takes
// (SezionePilastroNodo).
TRisultatiElemento RisultatiNodoStrutturale(const checkdata::TNodoStru& nodo, const TNormaRisultati& n,
                                            const nubrel::TInputMovra* modello = nullptr);
// The joint's column section (the one below, else the one above) as the
// window names it: "<type>: <width> × <height>, nodo su <Lx> × <Ly>" (cm,
// as TestoMisuraAcciaio prints them) in the node's axes; a composite
// column "<steel>, <kind>: <D1> × <D2> (or Ø <D1>), nodo su <Lx> × <Ly>";
// empty for a concrete rectangle or circle, or a column the model does not
// give.
std::string SezionePilastroNodo(const checkdata::TNodoStru& nodo, const nubrel::TInputMovra& m);


// ---------------------------------------------------------------------------
// Plinths (body, socket, piles), steel and timber members, balconies and
// infill panels.

// A plinth record of ".Plinti" as the run wrote it: the head and three
// limit-state blocks, each a run flag followed by the calculator's results
// at their fixed places (URecordPlinto.h).
struct TPlintoRisultati {
    std::vector<uint8_t> Record;
};
TPlintoRisultati LeggiPlintoRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello = nullptr);
// The re-check of a plinth from its window: the run's plinth checker on a
// copy of the record shown (nothing written), and the confirmed result
// written into slot `indice` of ".Plinti" of `base` (Italian error, file
// untouched, when the slot is not there or the record is not a plinth's).
TRiverifica<TPlintoRisultati> RiverificaPlinto(const nubrel::TInputMovra& m, const TPlintoRisultati& p,
                                               const std::string& base);
void SalvaPlintoRisultati(const std::filesystem::path& base, int64_t indice, const TPlintoRisultati& p);

// What the plinth rows need of the model and of the preferences.
struct TOpzioniPlintoRisultati {
    std::string NomeTipologia;          // the plinth type's name
    bool Bicchiere = false;             // the type has a socket
    bool Incastro = false;              // the plinth's node is fixed (else it rests on its springs)
    int TipoPalo = 0;                   // 0 concrete pile, 1 micropile, 2 bearing capacity only
    bool SldResistenza = false;         // damage-limitation strength checks asked
    bool TensioniEse[3] = {};           // service stresses asked: rare, frequent, quasi-permanent
    bool Fessurazione[3] = {};          // crack checks asked
    bool ArmaturaUniformePalo = true;   // one longitudinal reinforcement along the pile
    // The pile's section was checked (bars, buckling, bending, shear,
    // service stresses): the run checks the piles' capacities and their
    // compression only, so these groups stay out unless set.
    bool SezionePalo = false;
};
TOpzioniPlintoRisultati OpzioniPlintoModello(const nubrel::TInputMovra& m, const std::vector<uint8_t>& rec);
// Bars as "4Ø16 + 2Ø12"; empty when the first count is not positive.
std::string TestoBarrePlinto(int num1, int diam1, int num2, int diam2);
TRisultatiElemento RisultatiPlinto(const TPlintoRisultati& p, const TNormaRisultati& n,
                                   const TOpzioniPlintoRisultati& o);

// Steel and timber beam spans and columns: the element's data, and per
// limit state that ran ("Slv" or the top level, "Slc", "Sld Res") the
// member check's figures and ratios. Rows read the record only.
TRisultatiElemento RisultatiCampataAcciaio(const checkdata::TCampata& c, const TNormaRisultati& n);
TRisultatiElemento RisultatiColonnaAcciaio(const checkdata::TColonna& c, const TNormaRisultati& n);
TRisultatiElemento RisultatiCampataLegno(const checkdata::TCampata& c, const TNormaRisultati& n);
TRisultatiElemento RisultatiColonnaLegno(const checkdata::TColonna& c, const TNormaRisultati& n);
// Their material when it is an existing building's under assessment
// (MaterialeEsistenteAsta), as rows of "Dati": its name, FC, the tests'
// mean and the strength and factors its ductile and brittle mechanisms
// took. Nothing for any other material.
struct TMaterialeEsistenteAsta;
void AggiungiMaterialeEsistenteAsta(TRisultatiElemento& r, const TMaterialeEsistenteAsta& e);

// A composite steel-concrete column: the section's resistances and
// slenderness and every stored action (the governing one marked) with the
// factor of each check.
TRisultatiElemento RisultatiColonnaComposta(const checkdata::TColonna& c, const TNormaRisultati& n);

// A seismic isolator (a steel column piece with an isolator section):
// its data and the vertical-load, displacement and, for elastomeric
// bearings checked in detail, steel-plate, shear-strain and buckling
// groups. `pendolo`: a friction pendulum (section shape 'P'); `tipo`: the
// isolator kind of the section (0 rectangular, 1 circular, 2 slider, 3 and
// 4 catalogue bearings); `verificaElastomeri`: the preference that asks the
// detailed checks of elastomeric bearings.
TRisultatiElemento RisultatiIsolatore(const checkdata::TColonna& c, const TNormaRisultati& n, bool pendolo, int tipo,
                                      bool verificaElastomeri);

// A balcony with its check entry from ".BalRis" (null: not checked, or a
// floor checked by the floor module).
struct TMotivoCampataSolaio;
struct TBalconeRisultati {
    std::shared_ptr<checkdata::TBalcone> Record;
    std::shared_ptr<vantor::TImmagineByte<1928>> Voce;
    // A checked dry balcony of the floor module: why each of its members
    // passed or not, read from its stored floor (none when it cannot be read).
    std::shared_ptr<const std::vector<TMotivoCampataSolaio>> MotiviSecco;
};
TBalconeRisultati LeggiBalconeRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello = nullptr);
TRisultatiElemento RisultatiBalcone(const TBalconeRisultati& b, const TNormaRisultati& n);

// An infill record of ".Tamponamenti" (1,687 bytes). `tipoIntervento`: 0
// new building, 1 or 2 the assessment's kinds (kind 1 shows no Hk check).
std::vector<uint8_t> LeggiTamponamentoRisultati(const std::filesystem::path& base, int64_t indice,
    const nubrel::TInputMovra* modello = nullptr);
TRisultatiElemento RisultatiTamponamento(const std::vector<uint8_t>& rec, const TNormaRisultati& n,
                                         int tipoIntervento = 0);
// The rows of one piece of an infill (`numero` from 1) at the top level of
// `r`, after the rows already there: the group "Pannello n." with the
// piece's figures, its seismic check and, with `hk`, its service-load
// check; failed rows carry the outcome's message. Returns the group's row.
struct TRifPanCalcXMovra;
int CompilaRisultatiTamponamento(TRisultatiElemento& r, int numero, const TRifPanCalcXMovra& p, bool hk);

// "Verifica" of the families whose checkers append their figures to a
// results file the family shares (floor strips ".StcRis", balconies
// ".BalRis", rafts ".PlateeRis"): the run's checker on a copy of the record
// shown, its figures appended to a scratch copy of that file removed at
// once, and kept in memory with the record. Nothing of `base` is written:
// the Salva... routines append the figures to the family's file of `base`
// and write the record, pointing at them, into slot `indice` only when the
// user confirms. A record re-checked into an error has no figures: it is
// shown failed with its message and not saved (Italian error).
TRiverifica<TStrisciaRisultati> RiverificaStriscia(const nubrel::TInputMovra& m, const TStrisciaRisultati& s,
                                                   const std::string& base);
void SalvaStrisciaRisultati(const std::filesystem::path& base, int64_t indice, const TStrisciaRisultati& s);
TRiverifica<TBalconeRisultati> RiverificaBalcone(const nubrel::TInputMovra& m, const TBalconeRisultati& b,
                                                 const std::string& base);
void SalvaBalconeRisultati(const std::filesystem::path& base, int64_t indice, const TBalconeRisultati& b);
TRiverifica<TPlateaRisultati> RiverificaPlatea(const nubrel::TInputMovra& m, const TPlateaRisultati& p,
                                               const std::string& base);
void SalvaPlateaRisultati(const std::filesystem::path& base, int64_t indice, const TPlateaRisultati& p);
// A beam-column joint through the run's three joint steps on a copy: the
// joint check, the hierarchy of strengths, the folded outcome; an error or
// an unchecked joint in a step ends it there, never folded into "passed".
TRiverifica<checkdata::TNodoStru> RiverificaNodoStru(const nubrel::TInputMovra& m, const checkdata::TNodoStru& n,
                                                     const std::string& base);
void SalvaNodoStruRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TNodoStru& n);
// An infill record (".Tamponamenti") through the run's infill checker.
TRiverifica<std::vector<uint8_t>> RiverificaTamponamento(const nubrel::TInputMovra& m, const std::vector<uint8_t>& rec,
                                                         const std::string& base);
void SalvaTamponamentoRisultati(const std::filesystem::path& base, int64_t indice, const std::vector<uint8_t>& rec);

// ---------------------------------------------------------------------------
// Resistance domains.
struct TPuntoDominioCA {
    double X = 0, Y = 0;        // N [daN] and M [daN·m], or Mx and My [daN·m]
    uint8_t Campo = 0;          // strain field of the point (0 unknown)
};
struct TDominioCA {
    bool DominioNM = true;      // axial force and bending; false: biaxial at N
    std::string LabelAsseX, UMAsseX, LabelAsseY, UMAsseY;   // the axes' quantities and units
    std::vector<TPuntoDominioCA> Punti;   // a closed curve, last point not repeated
    // The domain of the strengthened section (jacket, FRP, added parts),
    // drawn with the one above; empty when the section has none.
    std::vector<TPuntoDominioCA> PuntiRinforzati;
    double N = 0;               // the axial force of a biaxial domain [daN]
    TPuntoDominioCA Domanda;    // the demand point
    double CoeffSic = 0;        // the record's safety factor of the demand
    // The other load cases of the section drawn on this curve (the chosen
    // one is `Domanda`); Campo 1 marks a case that fails.
    std::vector<TPuntoDominioCA> Altri;
    // A note on what the curve leaves out (the N-Mx curve of a case with My).
    std::string Nota;
    std::string Titolo;
    // True when P lies inside the closed curve (on it counts inside).
    bool Contiene(double x, double y) const;
};

// Axial force and bending about the section's x axis (M = Mx): for nPunti
// axial forces from the tensile to the compressive resistance, the
// resisting moment of both signs. N compression positive. The planes as
// CostruisciDomRott takes them for the design code `norma` and the
// non-dissipative flag: first yield for such a member under D.M. 2008 and
// NTC 2018, else ultimate.
TDominioCA DominioNMSezioneCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                              vantor::TNormativa norma, bool nonDissipativo, int nPunti = 60);
// Biaxial domain at axial force N (daN, compression positive).
TDominioCA DominioMxMySezioneCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m, double N,
                                int nPunti = 72);
// The same of a circular section as its checker reads it: the resultant
// moment against the one resistance MRd(N) of every direction, a circle of
// nPunti points (the first on the x axis). Italian error when N lies
// beyond the axial resistance.
TDominioCA DominioMxMyCircolareCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m, double N,
                                  int nPunti = 72);
// MRd(N) of a circular section in any direction (daN·cm): the checker's
// biaxial routine with the resultant laid along x.
double MomentoResistenteCircolareCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m, double N);

// The section of check entry `k` (0 foot, 1 middle, 2 head) of a checked
// concrete column (rectangle, circle, tee, double tee, angle, cross) as its
// checker built it: outline from the section type, bars from the record,
// centred on the outline's bounding box; and its materials. Throws an
// Italian error when the record holds no bars.
struct TSezioneVerificataCA {
    quarnet::TSezioneNew Sezione;
    quarnet::TMaterialiSLU Materiali;
    // A circle: its checker takes the resultant moment, its domain at one N
    // is a circle.
    bool Circolare = false;
    // The model's design code and whether the check held the section
    // within first yield as a non-dissipative member: the N-M domain is
    // drawn with them.
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    bool NonDissipativo = false;
    // The N-M domain of the section as its check took it.
    TDominioCA DominioNM(int nPunti = 60) const;
};
TSezioneVerificataCA SezioneColonnaCAVerificata(const nubrel::TInputMovra& m, const checkdata::TColonna& c, int k);

// The biaxial domain of column entry k at the axial force of its governing
// combination, with that combination's moments as the demand point (the
// checker's signs: N compression positive).
TDominioCA DominioColonnaCA(const nubrel::TInputMovra& m, const checkdata::TColonna& c, int k);

// The rectangular section of result entry `k` with its bars (outline about
// its centroid, the bars of each face spread evenly across the width at the
// recorded depth) and the span's materials. Throws an Italian error when
// the record keeps no bars or the section is not rectangular.
TSezioneVerificataCA SezioneCampataCAVerificata(const nubrel::TInputMovra& m, const checkdata::TCampata& c, int k);

// The N-M domain of result entry `k` with its governing combination as the
// demand point; the moment positive with the bottom in tension, as the
// span window shows it.
TDominioCA DominioCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c, int k);

} // namespace checks
