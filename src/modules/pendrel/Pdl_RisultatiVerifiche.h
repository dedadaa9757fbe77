#pragma once
// What the floor module's check-results window shows, worked out without a
// window: the check run of one floor model, the texts of the outcome codes,
// the labels of the nine check points, the outcome of a check point, the
// groups of values of one member at one point with their safety factors,
// the messages of the failed checks, the stretches of the member diagram,
// and the two hand-overs of the window: the model exported as an "Archivio
// Pendrel" and the reduced report written into a document of its own.
// Units as the output record keeps them: daN, daN·cm (shown in daN·m),
// daN/cm², mm, kN for punching.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "modules/pendrel/Pdl_AnimeLamiera.h"
#include "modules/pendrel/Pdl_DatiInput.h"
#include "modules/pendrel/Pdl_TestoLegnoCls.h"
#include "platform/quarnet/Pdl_tipi.h"
#include "platform/vantor/DxfModello.h"
#include "platform/vantor/Grafica.h"

namespace corlin {
class TPreparaDatiInviluppo;
}
namespace kestra {
class TDXFReaderD_vd;
}

namespace pendrel {

class Tpdl_class;

// The check of the floor on its envelopes (phase 2 may be absent): the check
// input of the model with the support widths always checked, the diameters
// the general data admit; `ingresso`, when given, receives that input.
quarnet::Tpdl_Dati_Output_ProgTCont EseguiVerificaSolaio(const Tpdl_class& m, corlin::TPreparaDatiInviluppo* inv1,
                                                         corlin::TPreparaDatiInviluppo* inv2,
                                                         Tpdl_DatiInput_ProgTCont* ingresso = nullptr);

// The text of an outcome code 0 to 16; empty for any other code.
std::string MessaggioVerificaSolaio(int codice);
// A one-phase floor's note in the checks' window: its members' checks are
// in the dry floors' window, not among the groups.
inline constexpr const char* TestoVerificheASecco =
    "Verifiche delle membrature del solaio a secco nella finestra \"Verifiche Solai a Secco\".";
// "Iniziale", "a 1/8", ..., "mezzeria", ..., "Finale" for points 1 to 9;
// empty for any other.
std::string NomePuntoVerifica(int codice);
// A factor passes as the checks pass it (at least 1).
bool FattoreVerificato(float fs);
// ">100" above 100, else two decimals.
std::string TestoFattoreSicurezza(float fs);
// The nine stretches of a member of length d, one per check point: d/16,
// seven of d/8, d/16.
std::array<float, 9> LunghezzeTratti(float d);
// The span (from 0) of a timber-concrete floor that member `asta` lies in:
// the nodes inside the strip before its end node that hold it.
int CampataDellAsta(const Tpdl_class& m, int asta);

// Outcome of check point j (0 to 8) of member `asta` (of its span for a
// timber-concrete floor): every check made there and the member's
// deflections pass. An index with no result passes nothing of it.
bool EsitoPunto(const Tpdl_class& m, const quarnet::Tpdl_Dati_Output_ProgTCont& out, int asta, int j);

// Whether a check point met any demand: a check made there with an action
// to check, or a deflection made with a displacement. The window colours a
// stretch without demand neither as passed nor as failed.
enum class TStatoPunto { Verificato, NonVerificato, NonSollecitato };
TStatoPunto StatoPunto(const Tpdl_class& m, const quarnet::Tpdl_Dati_Output_ProgTCont& out, int asta, int j);

// Checks that met no demand, one rule for the window and the report: each
// keeps the check's cap, no factor of the floor, and neither passes nor
// fails. Bending without moment (without axial force too, off a steel
// deck), shear of the solver's round-off (1 daN at most), a crack width
// without hogging moment, a stud without force, punching without load, a
// deflection without displacement. The sheet's casting-phase checks:
// SenzaDomandaLamieraFase1 and its parts (Pdl_Verifiche.h).
bool SenzaDomandaFlessione(const quarnet::Tpdl_RisVer_Flex_ValRes_Camp& e, bool lamiera);
bool SenzaDomandaTaglio(const quarnet::Tpdl_RisVer_Taglio_Elem& e);
bool SenzaDomandaFessurazione(const quarnet::Tpdl_RisVer_Fessuraz_Elem& f);
bool SenzaDomandaConnettore(const quarnet::Tpdl_RisVer_Fessuraz_Elem& p);
bool SenzaDomandaPunzonamento(const quarnet::Tpdl_Dati_Output_ProgTCont& out);
bool SenzaDomandaFreccia(const quarnet::Tpdl_RisVer_Deform_TravCont& r);
// Their text in the report, as the building's result windows write such a
// factor.
inline constexpr const char* TestoNonSollecitato = "Non sollecitato";

// One group of the results panel: its title, column heads (none for a
// plain list), rows of a caption and one text per column, and its safety
// factor when it has one.
struct TRigaRisultato {
    std::string Voce;
    std::vector<std::string> Valori;
    bool operator==(const TRigaRisultato&) const = default;
};
struct TGruppoRisultati {
    std::string Titolo;
    std::vector<std::string> Colonne;
    std::vector<TRigaRisultato> Righe;
    bool ConFattore = false;
    float Fs = 0;
    // The check met no demand (no moment, no shear, no load to punch): its
    // factor is the check's cap, no figure of the floor, and the group
    // neither passes nor fails (the window shows it as the building's
    // result windows show a factor without demand).
    bool SenzaDomanda = false;
    // The same, column by column, for a group with columns: the columns
    // whose check met no demand; their "F.S." cell is left empty and the
    // group's factor is the least of the others'.
    std::vector<bool> ColonneSenzaDomanda;
};
enum class TColoreMessaggi { Grigio, Rosso, Verde };
struct TRisultatiPunto {
    std::vector<TGruppoRisultati> Gruppi;
    std::vector<std::string> Messaggi;
    TColoreMessaggi Colore = TColoreMessaggi::Grigio;
    // A timber-concrete floor: the written check of the member's span.
    bool LegnoCls = false;
    std::vector<TRigaTesto> Testo;
    const TGruppoRisultati* Gruppo(const std::string& titolo) const;
};
// The groups one by one: a steel deck's phase-1 stresses and phase-2
// bending, its crack widths (frequent and quasi-permanent; the group's
// factor the worse of those with a hogging moment), a precast panel's casting-phase required resistances
// and phase-2 bending, shear, the added bars of a point (top and bottom
// count and diameter), punching, and a member's deflections (one column
// per family, "-" where not made, the factor the least of those made).
// The sheet's strength `a`: by allowable stresses its row reads "σ amm" and
// the sheet's own checks say their resistances are divided by fy / σ amm.
TGruppoRisultati MostraResistenzaLamiera(const quarnet::Tpdl_RisVer_Resist_Elem& e,
                                         const TResistenzaAcciaioLamiera& a = {});
// The sheet's own phase-1 checks at the point, those made there: bending
// with shear, and over a support the reaction on the webs with the moment.
std::vector<TGruppoRisultati> MostraVerificheLamiera(const quarnet::Tpdl_RisVer_Resist_Elem& e,
                                                     const TResistenzaAcciaioLamiera& a = {});
// The note of the sheet's resistances by allowable stresses:
// "Resistenze divise per fy/σ amm = 1.47".
std::string NotaResistenzeAmmissibili(const TResistenzaAcciaioLamiera& a);
TGruppoRisultati MostraFlessioneLamiera(const quarnet::Tpdl_RisVer_Flex_ValRes_Camp& e);
TGruppoRisultati MostraFessurazione(const quarnet::Tpdl_RisVer_Fessuraz_Elem& frequente,
                                    const quarnet::Tpdl_RisVer_Fessuraz_Elem& quasiPermanente);
TGruppoRisultati MostraResistenzaFase1(const quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1& p);
TGruppoRisultati MostraResistenzaFase2(const quarnet::Tpdl_RisVer_Flex_ValRes_Camp& e);
TGruppoRisultati MostraTaglio(const quarnet::Tpdl_RisVer_Taglio_Elem& e);
TGruppoRisultati MostraArmaturaAggiuntiva(int32_t armatura);
TGruppoRisultati MostraPunzonamento(const quarnet::Tpdl_Dati_Output_ProgTCont& out);
TGruppoRisultati MostraDeformabilita(const quarnet::Tpdl_Dati_Output_ProgTCont& out, int asta, bool duefasi);

// The groups and messages of member `asta` at check point j (0 to 8), by
// the floor's type and whether it is cast in two phases.
TRisultatiPunto RisultatiPunto(const Tpdl_class& m, const quarnet::Tpdl_Dati_Output_ProgTCont& out, int asta, int j);

// The cross-section of the floor as its sheet draws it, into `doc`: a cast
// floor (steel deck with its topping, precast panels with lattices, blocks
// and topping) with its base mesh, a dry steel deck, steel profiles side by
// side or with hollow tiles, timber joists with planking, with a topping
// on studs or a composite slab. With a check output, at point j of member
// `asta` a precast-panel floor shows the blocks the shear check left there
// (narrowed or none near the supports). False, nothing drawn, for a type
// no sheet draws.
bool DisegnaSezioneTrasversale(kestra::TDXFReaderD_vd& doc, const Tpdl_class& m,
                               const quarnet::Tpdl_Dati_Output_ProgTCont* out = nullptr, int asta = 0, int j = 0);
// Its picture, `larghezza` × `altezza` pixels, fitted; an empty bitmap when
// the type has no such section or the program has no rasteriser.
vantor::TBitmap ImmagineSezioneTrasversale(const Tpdl_class& m, int larghezza, int altezza,
                                           const quarnet::Tpdl_Dati_Output_ProgTCont* out = nullptr, int asta = 0,
                                           int j = 0);

// The floor type's sketch (the type at a glance, drawn from the floor
// record's sizes). The sketches are the windows' drawings: the program's
// windows install the routine that draws one; without it, or for a type
// with no sketch, an empty bitmap.
using TSchizzoTipoSolaio = std::function<vantor::TBitmap(int tipo, const TGRUFO_Solaio& s, int larghezza, int altezza)>;
void InstallaSchizzoTipoSolaio(TSchizzoTipoSolaio disegna);
vantor::TBitmap SchizzoTipoSolaio(int tipo, const TGRUFO_Solaio& s, int larghezza, int altezza);

// A drawing's picture fitted to its texts too (the plain picture fits the
// texts' insertion points, cutting a right-aligned or centred text at the
// edge).
void RasterizzaFigura(const vantor::DxfDisegno& d, vantor::IRasterizzatore& r, int larghezza, int altezza);

// The scheme of the strip: its members along the axis, the node numbers
// and the restraints (hinges and rollers, fixed ends, temporary props,
// springs), at true proportions; its picture as the report's title page
// shows it (empty without a rasteriser or without members).
void DisegnaSchemaStruttura(kestra::TDXFReaderD_vd& doc, const Tpdl_class& m);
vantor::TBitmap ImmagineStruttura(const Tpdl_class& m, int larghezza, int altezza);

// The checks of one dry-floor member as the window and the report list
// them: each check made, its demand-to-capacity ratio and whether it passes
// (a ratio of at most 1; a steel section of class 4, which the check cannot
// take, fails the resistance whatever the ratio of the other sections). A
// passing ratio of 0 is a check that met no demand (no force, no
// deflection: the checks give a failure a ratio, never 0): "Non
// sollecitato", not a pass. A steel member the check failed without a
// ratio (its slenderness over the limit, its section or steel missing, or
// any failure no other row shows) has a failing row naming why, without a
// ratio (`SenzaRapporto`).
struct TRigaMembratura {
    std::string Verifica;
    float Rapporto = 0;
    bool Ok = true;
    bool SenzaDomanda = false;
    bool SenzaRapporto = false;
    bool operator==(const TRigaMembratura&) const = default;
};
// A timber member whose check stopped before its end has one failing row:
// its section, timber or check sections not valid (the check's own outcome),
// else the check not completed.
std::vector<TRigaMembratura> RigheVerificaLegno(const quarnet::TQORVA_Result_Verifiche& v);
inline constexpr const char* TestoLegnoDatiNonValidi =
    "Dati della sezione o del legno mancanti: verifica non eseguita";
inline constexpr const char* TestoLegnoNonCompletata = "Verifica non completata";
std::vector<TRigaMembratura> RigheVerificaAcciaio(const quarnet::TPontar_Output& o);
// Whether rows of checks met no demand at all: at least one row, and none
// with a demand (none failed either). A member, or a whole dry floor, of
// such rows passed no check: it is "non sollecitato", never verified.
bool RigheSenzaDomanda(const std::vector<TRigaMembratura>& righe);
bool MembratureSenzaDomanda(const std::vector<quarnet::Tbrask_RisVerAstaSteel>& acciaio,
                            const std::vector<quarnet::Tbrask_RisVerAstaWood>& legno);
// The status of a dry floor whose members met no demand.
inline constexpr const char* TestoMembratureSenzaDomanda =
    "Membrature non sollecitate (nessun carico): nessuna verifica eseguita.";

// The model, its added loads turned into user actions of the service phase,
// written as its ".gen" file inside a ZIP archive (".PDL"); the caller's
// model is not changed. False with the Italian reason on a failure (the
// archive is then not left half written).
bool EsportaArchivioPendrel(const Tpdl_class& m, const std::filesystem::path& archivio, std::string& errore);
// The reduced report of the floor into an RTF document of its own, opened
// and closed here with the report's default settings. False with the
// Italian reason when it cannot be written.
bool ScriviRelazioneRidottaSolaio(const Tpdl_class& m, const quarnet::Tpdl_Dati_Output_ProgTCont& out,
                                  const std::filesystem::path& rtf, std::string& errore);

} // namespace pendrel
