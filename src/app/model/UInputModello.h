#pragma once
// Model input of the graphic-input window, without the window: the checks of
// every value an engineer types (each refusal an Italian message, thrown as
// vantor::EMovra before the model is touched), the input operations that
// change the model through its own operations in one undo group each, and the
// host's answers to the model's events (what a change makes stale, the
// results-viewer request, the strata-column deletion).
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Strutture.h"

namespace movra {

// ---------------------------------------------------------------- values

// A number typed by the user: "." or "," as decimal separator, blanks around
// allowed. Throws "Il valore di <campo> non è un numero valido: "<testo>"".
double LeggiNumero(const std::string& testo, const std::string& campo);
// An integer (no decimals). Same message as LeggiNumero.
int LeggiIntero(const std::string& testo, const std::string& campo);
// A list of integers separated by blanks, commas, semicolons or dashes
// ("1-2-5-4", "1 2 5 4").
std::vector<int> LeggiElencoInteri(const std::string& testo, const std::string& campo);

// ---------------------------------------------------------------- checks
// Each throws vantor::EMovra with the Italian reason; nothing is changed.

void ControllaAltezzaPiano(double altezza);
void ControllaNomePiano(const std::string& nome);
void ControllaPianoEsistente(const nubrel::TInputMovra& m, int piano, int minimo);
void ControllaFiloEsistente(const nubrel::TInputMovra& m, int filo);
void ControllaPosizioneFilo(const nubrel::TInputMovra& m, double x, double y);
void ControllaSezioneEsistente(const nubrel::TInputMovra& m, int sezione);
void ControllaTipoSolaioEsistente(const nubrel::TInputMovra& m, int tipo);
void ControllaNumeroMateriale(int numero);
void ControllaSpessoreMuro(double spessore);
// Outline of a slab: 3..30 distinct existing fixed lines, not all on one line.
void ControllaContornoSolaio(const nubrel::TInputMovra& m, const std::vector<int>& fili);
// Section type: shape R, C, T, L or I with positive dimensions that fit each
// other, material 1..10, name 1..40 characters not used by another type.
void ControllaSezione(const nubrel::TInputMovra& m, const vantor2::TSezione& s);
// Concrete by fck and Rck (MPa, decimals allowed): both positive,
// 8 <= fck <= 90, fck < Rck <= 2·fck.
void ControllaClasseCls(double fck, double Rck);
// Concrete `prima` moved to the class of fck and Rck (MPa). What the class
// derives from fck (Ec, G, fctm, fctk,0.05, εc2, εcu, the class name) is
// recomputed only where `prima` still held its own class's value; a value
// entered by hand (a measured Ec, a name) stays, as do γc, αcc, ν, the
// weight and αT, which fck does not give; fcd = αcc·fck/γc with them. An fck
// equal to `prima`'s to the 0.01 MPa the panel shows keeps its digits. An
// empty record takes the whole class. `Mantenuti`: the derived values kept.
struct TClsDaClasse {
    vantor2::TMaterCls Cls;
    std::vector<std::string> Mantenuti;
};
TClsDaClasse ClsConClasse(const vantor2::TMaterCls& prima, double fck, double Rck);
// Reinforcing steel: 200 <= fyk <= 10000 daN/cm², ftk >= fyk, Es > 0, γs >= 1.
void ControllaAcciaioArmature(const vantor2::TMaterAcciaioArmature& a);
// Floor type: name 1..20 characters, thickness 4..200 cm, loads >= 0; the
// rib (topping under the thickness, rib width under the spacing for the
// ribbed kinds), the joists, girders, given bars and strengthening finite
// and not negative, diameters 0 or 5..40 mm, lengths as fractions 0..1;
// the timber-concrete data not negative, their timbers 0..10, 1..10
// connectors to a row.
void ControllaTipoSolaio(const nubrel::TTipoSolaio& t);

// What the general-data panel edits.
struct TDatiGeneraliInput {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    uint8_t MetodoVerifica = 0;        // 0 limit states, 1 allowable stresses
    uint8_t TipoAnalisi = 1;           // 0 linear static, 1 linear dynamic, 2 non-linear static
    uint8_t ClasseDuttilita = 2;       // 1 high, 2 low, 4 non-dissipative
    uint8_t ZonaSismica = 0;           // 0 not seismic, 1..4
    uint8_t CategoriaSuolo = 0;        // 0 none, 1 A .. 5 E
    uint8_t CategoriaTopografica = 1;  // 1..4
    uint8_t ClasseUso = 2;             // 1..4
    int VitaNominale = 50;             // years
    double Smorzamento = 5;            // %
    double Latitudine = 0, Longitudine = 0;
    std::string Comune, Provincia;
    // ag (g), F0, Tc* (s) for SLO, SLD, SLV, SLC.
    double ag[4] = {0, 0, 0, 0}, F0[4] = {0, 0, 0, 0}, TcStar[4] = {0, 0, 0, 0};
    double qX = 1, qY = 1;
    // RC walls designed as dissipative along X and Y: a wall structure with
    // a behaviour factor above 1.5 needs them.
    bool PareteDissipativaX = false, PareteDissipativaY = false;
    double PassoMeshPareti = 100, PassoMeshPlatee = 100; // cm
    // Walls cut under the beam or slab at their top: meshed up to its
    // soffit and tied to it by a rigid, weightless strip.
    bool TaglioPareti = false;
    bool RigidezzeFessurate = false;
    bool EseguiBuckling = false;
    // Bracing control: compressed braces switched off; optionally one group
    // of braces at a time.
    bool ControlloIeT = false;
    bool IeTUnGruppoAllaVolta = false;
};
TDatiGeneraliInput LeggiDatiGenerali(const nubrel::TStrutturaDatiGenerali& d);
void ControllaDatiGenerali(const TDatiGeneraliInput& g);

// Qualifier bits of a general-data change notice, set by the field groups
// that changed: 1 design code or check method, 2 seismic site or use class,
// 4 analysis kind or options, 5 ductility class. A change of 1 or 2 resets
// the check preferences; 1, 2, 4 or 5 updates the PGA preferences.
std::vector<int> CampiDatiGeneraliModificati(const nubrel::TStrutturaDatiGenerali& prima, const TDatiGeneraliInput& dopo);

// ---------------------------------------------------------------- input

// The element kinds of the plan.
enum class TTipoElementoPianta { Nessuno, Filo, Nodo, Pilastro, Trave, Muro, Solaio, Platea };

// Text shown for the selected element (Italian, one fact a line).
std::string DescriviElemento(const nubrel::TInputMovra& m, TTipoElementoPianta tipo, int piano, int num);

// Input operations. Each checks every value first, then changes the model
// through its operations as one undo group (one Annulla undoes it); when an
// operation of the model refuses halfway, what the group had done is taken
// back and the refusal is passed on.
// The soil data of a wall (the wall record's fields of the same names):
// pressures and thrusts daN/cm² (static foot, static head, seismic foot,
// seismic head), levels cm, slope degrees, surcharge daN/m².
struct TDatiTerrenoMuro {
    std::array<double, 4> Pressioni{}, Spinte{};
    double QuotaTerreno = 0, PendenzaTerreno = 0, Sovraccarico = 0, BetaM = 0;
    bool ARiposo = false;
    int ColonnaStrati = 0;
};
TDatiTerrenoMuro LeggiTerrenoMuro(const nubrel::TMur& w);

class TInputModello {
public:
    explicit TInputModello(nubrel::TInputMovra& m) : m_(m) {}

    // New storey above the last one; returns its number.
    int AggiungiPiano(const std::string& nome, double altezza);
    void ModificaPiano(int piano, const std::string& nome, double altezza);
    int AggiungiFiloFisso(double x, double y);
    void EliminaFiloFisso(int filo);
    // Column on a fixed line from storey piano−1 to piano; returns the member.
    int InserisciPilastro(int filo, int piano, int sezione);
    int InserisciTrave(int filo1, int filo2, int piano, int sezione);
    int InserisciMuro(int filo1, int filo2, int piano, double spessore, int tipoMateriale, int numMateriale);
    // The soil against a wall: its pressures, its thrusts on the earth-
    // pressure conditions and the data of the thrust of the global sliding
    // check. A wall with soil pressures needs its strata column.
    void ImpostaTerrenoMuro(int piano, int num, const TDatiTerrenoMuro& d);
    // A floor (platea false) or a raft (true) on the fixed lines of its outline.
    int InserisciSolaio(const std::vector<int>& fili, int piano, int tipoSolaio, bool platea);
    // Removes the element of the plan (column and beam members with their
    // records, walls, slabs and rafts).
    void EliminaElemento(TTipoElementoPianta tipo, int piano, int num);
    // Uniform load on a member, in daN/m downwards: action kind 1 permanent,
    // 14 non-structural permanent, 2 variable.
    void CaricoRipartitoAsta(int piano, int num, int tipoAzione, double q);
    // Floor panel carried by the beam between two fixed lines, with the floor
    // type and the spans on its two sides (cm).
    int InserisciCaricoSolaio(int filo1, int filo2, int piano, int tipoSolaio, double luceSx, double luceDx);
    // Nodal force of a user action (daN).
    void CaricoNodale(int piano, int nodo, int azioneUtente, double fx, double fy, double fz);
    int AggiungiTipoSolaio(const nubrel::TTipoSolaio& t);
    // Replaces floor type n (1-based) with `t`, keeping its number; its name
    // must not be another type's.
    void ModificaTipoSolaio(int n, const nubrel::TTipoSolaio& t);
    int AggiungiSezione(const vantor2::TSezione& s);
    // The bars of composite section type `tipo` ('K'): none (count 0), or 4
    // to 200 bars of 6 to 40 mm with their centres `Copriferro` cm inside
    // the concrete's outer face (the tube's inner face in a filled tube).
    void ImpostaFerriSezioneComposta(int tipo, const vantor2::TFerriSezioneComposta& f);
    // Concrete `numero` set to the class of fck and Rck (MPa, decimals
    // allowed: a surveyed strength) as `ClsConClasse` does; its used flag
    // kept, no undo step when nothing changes. Gives the derived values kept.
    std::vector<std::string> ImpostaCls(int numero, double fck, double Rck);
    void ImpostaAcciaioArmature(int numero, const vantor2::TMaterAcciaioArmature& a);
    // Marks concrete, reinforcing steel, structural steel or timber
    // `numero` as an existing building's, its properties from tests (the
    // wall and raft designs with a concrete or bar steel of it waive the
    // code's bar minima; an assessment checks its members at fm/FC), or as
    // new.
    void ImpostaMaterialeEsistente(vantor2::TTipoMateriale tipo, int numero, bool esistente);
    // The same with the confidence factor and the tests' mean strength
    // (daN/cm²; 0: the entered strength is already fm/FC). A record the
    // model cannot store (FC outside 1..2, fm negative) is refused with the
    // reason and changes nothing.
    void ImpostaMaterialeEsistente(vantor2::TTipoMateriale tipo, int numero, const vantor2::TMaterialeEsistente& e);
    void ImpostaDatiGenerali(const TDatiGeneraliInput& g);
    // Makes a beam member a lattice girder (its truss is entered afterwards).
    void ImpostaTravaturaReticolare(int piano, int num);

    nubrel::TInputMovra& Modello() { return m_; }

private:
    // Runs `f` with the model's operations told not to close their group,
    // then closes it with `info`; on a refusal takes the group back.
    template <class F>
    auto Gruppo(int32_t info, F&& f);
    nubrel::TInputMovra& m_;
};

// The warning for an existing material's record that is stored but lies
// outside the code's knowledge levels (FC from 1.00 to 1.35); empty when
// there is nothing to say.
std::string AvvisoMaterialeEsistente(const vantor2::TMaterialeEsistente& e);

// ---------------------------------------------------------------- events

// What the host does after a model change, supplied by the program (archive
// manager, main window, 3D editor, preferences); an empty entry is skipped.
struct TAganciModifiche {
    std::function<void()> ImpostaFlagModifiche;   // the archive manager's FlagModifiche := true
    std::function<void()> GestionePulsanti;       // the main window's action enabling
    std::function<void()> EliminaFileCalcolo;
    std::function<void()> EliminaFileCalcoloCatCin;
    std::function<void()> EliminaFileVerifiche;
    std::function<void()> EliminaFileGraficizzazione;
    std::function<void()> EliminaFileUDF;
    // The joints kept, marked to be checked again (a change of the forces).
    std::function<void()> SegnaUnioniDaVerificare;
    std::function<void(int32_t)> AggiornaEditor3D;      // low 24 bits of the notice
    std::function<void()> ImpostaPreferenzeVerificheDefault;
    std::function<void(bool qualificatore2)> AggiornaPreferenzePGA;
};
// Deletion entries that remove the working files of each family from the
// folder of the working base name (until the archive manager supplies its own).
void AganciEliminazioneDaCartella(TAganciModifiche& a, std::function<std::filesystem::path()> nomeFileTmp,
                                  std::function<uint8_t()> tipoAnalisi);

// The model-changed handler: only for the last operation of a group; clears
// the states of the invalidation level, marks the archive modified, updates
// the actions, deletes the files of every state now 0, refreshes the 3D
// editor and resets the preferences a general-data change asks for.
// Returns false (and does nothing) for an operation inside a group.
bool GestisciModificaModello(nubrel::TInputMovra& m, int32_t info, bool ultimaOpGruppo, const TAganciModifiche& a,
                             nubrel::TEsitoInvalidazione* esito = nullptr);

// Request of an element's check results: before the checks "Verifica non
// effettuata" is shown; an id <= 0 does nothing; otherwise the viewer opens.
// Returns the `ok` of the event.
bool GestisciRichiestaRisultati(const nubrel::TInputMovra& m, int tipoElem, int id,
                                const std::function<void(int tipoElem, int id)>& apriVisualizzatore);

// The request an element picked on the plan makes for its check results:
// the kind code (0 column, 1 or 2 beam span, 3 floor strip, 6 wall, 10 the
// infill panel a wall is drawn for, 7 raft or plate) and the number of its
// check element, counted from 1 (0 when the checks made none for it:
// excluded, not modelled). False
// for what has no results of its own (fixed lines, nodes, nothing).
struct TRichiestaRisultati {
    int TipoElem = 0;
    int Id = 0;
};
bool RichiestaRisultatiPianta(const nubrel::TInputMovra& m, TTipoElementoPianta tipo, int piano, int num,
                              TRichiestaRisultati& r);

// A strata column is deleted: in use when it is the column chosen for the
// plinths' finite-element model; deleting an earlier one moves that choice
// down by one.
void GestisciEliminaColonnaStrati(int& colonnaPlintiFEM, int codice, bool& usata);

// ---------------------------------------------------------------- panels

// The section a new member of kind `tipo` starts with: the one of the first
// member of that kind in the model; else the first section named after the
// kind ("Trave...", "Pilastro..."); else the first section (0 when none).
int SezionePredefinita(const nubrel::TInputMovra& m, nubrel::TTipoAsta tipo);
// The rebar steel the materials panel shows for slot `numero` (1..10): the
// model's own, or B450C for an empty slot. "Imposta acciaio" starts from it,
// so that what the panel does not show (εuk, weight) is kept.
vantor2::TMaterAcciaioArmature AcciaioDaMostrare(const nubrel::TInputMovra& m, int numero);

} // namespace movra

// ---------------------------------------------------------------- lattice girders

namespace movra {

// A lattice girder as its editor shows it: nodes with their support flag,
// members with the editor's section number (1-based in the list of section
// types offered for girders) and their twelve values as real numbers.
struct TTravaturaEdit {
    struct Nodo {
        double X = 0, Y = 0;
        uint8_t Flag = 0;
        bool Appoggio = false;
    };
    struct Asta {
        int Sezione = 0; // editor number
        int Ni = 0, Nf = 0;
        uint8_t Flag1 = 0, Flag2 = 0;
        double Valori[12] = {};
        uint8_t ConnIni = 0, ConnFin = 0;
    };
    std::vector<Nodo> Nodi;
    std::vector<Asta> Aste;
};

// Section types offered for girders, in type order: entry k-1 holds the type
// index of editor number k. Every type with a valid outline is offered.
std::vector<int> TipologieTravatura(const nubrel::TInputMovra& m);
// Editor number of a type index (0 when the type is not offered).
int NumeroEditorTravatura(const std::vector<int>& mappa, int tipo);
// The girder record as the editor shows it.
TTravaturaEdit DaTravatura(const nubrel::TTRV_Dati& dati, const std::vector<int>& mappa);

// Writes an edited girder back into its record. Over the limits (250
// members, 150 nodes) or with a member value outside 0..2.55 the record is
// left as it was and the reason returned with `scritta` false. Otherwise the
// record is rewritten (`scritta` true) and the text returned is empty or the
// warning about its supports or free nodes.
std::string ScriviTravatura(const TTravaturaEdit& t, const std::vector<int>& mappa, nubrel::TTRV_Dati& dati, bool& scritta);

// A parallel-chord girder laid out from its overall data: span and depth
// (cm, bottom chord at y 0 from x 0), number of panels, the editor numbers
// of the chords' section and of the web's. Pratt and Howe have a post at
// every panel point, their diagonals falling towards midspan (Pratt, in
// tension under gravity) or rising towards it (Howe, in compression);
// Warren has no posts, its top nodes over the panels' middles. The two
// ends of the bottom chord are the supports. Nodes: bottom chord left to
// right, then top chord; members: bottom chord, top chord, posts, web
// diagonals panel by panel. Every scheme is a simple truss (members = 2
// nodes - 3), so it carries its load without a mechanism.
enum class TSchemaTravatura { Pratt, Howe, Warren };
struct TDatiGenerazioneTravatura {
    TSchemaTravatura Schema = TSchemaTravatura::Pratt;
    double Luce = 0, Altezza = 0;
    int Campi = 0;
    int SezioneCorrenti = 1, SezioneParete = 1;
};
// The most panels a scheme can have within the girder record's limits.
int CampiMassimiTravatura(TSchemaTravatura schema);
// Throws vantor::EMovra with the Italian reason for data that give no girder.
TTravaturaEdit GeneraTravatura(const TDatiGenerazioneTravatura& g);

// The lattice-girder event: `modifica` is the editor (false when the user
// cancelled; not called for a conversion). Returns the message to show
// (empty when none) and sets `modificata` when the record was rewritten.
std::string GestisciInputTravatura(const nubrel::TInputMovra& m, bool conversione, nubrel::TTRV_Dati& dati, bool& modificata,
                                   const std::function<bool(TTravaturaEdit&, const std::vector<int>& mappa)>& modifica);

} // namespace movra
