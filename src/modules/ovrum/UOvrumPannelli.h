#pragma once
// The chapter panels of the general report's editor as data: which controls
// each panel holds (the window builds its widgets from this table), the
// state of those controls by name (the window's working copy of the
// report), and the two copies between that state and the record:
// `EditToVar` (controls -> record, before a save, a report run and every
// refresh of the completion icons) and `VarToEdit` (record -> controls,
// after an import or a read). Without Qt, so that the copies are tested
// field by field without a window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumListe.h"
#include "modules/ovrum/UOvrumStruttureDati.h"
#include "platform/vantor2/Materiali.h"

namespace ovrum {

// Kinds of control.
enum class TTipoControllo {
    Etichetta,    // a text shown, never stored (the no-material hints)
    Testo,        // one-line edit
    Numero,       // numeric edit: its text, read with "." as separator
    Righe,        // multi-line text
    Spunta,       // check box
    Opzione,      // radio button (one of the panel's radio buttons)
    Gruppo,       // radio group: its item index
    Scelta,       // drop-down list: its item index (and the item's text)
    SceltaLibera, // drop-down list the user may also type into: its text
    Elenco,       // list box: its item index
    ElencoSpunte, // list with a check box per item
    Contatore,    // spin box: its value
    Nome,         // the name shown beside a picture or a data file ("..." for none)
    Schede        // a bar of tabs over one editor (levels, sections, ...): the tab shown
};

struct TDescrPannello {
    std::string nome, titolo;
};
// A page of a panel's page control; the page's caption is stored by some
// panels (the elevations, "Altro", the infills) under the page's name.
struct TDescrPagina {
    std::string pannello, schede, nome, titolo;
};
struct TDescrControllo {
    std::string pannello, pagina; // the page's name, empty on the panel itself
    TTipoControllo tipo;
    std::string nome, etichetta;
    std::vector<std::string> voci;
    int minimo = 0, massimo = 0;
};

// The 38 chapter panels in the order the chapter tree first names them.
const std::vector<TDescrPannello>& Pannelli();
const std::vector<TDescrPagina>& PaginePannelli();
const std::vector<TDescrControllo>& ControlliPannelli();
// The control named `nome`; nullptr when the table has none.
const TDescrControllo* Controllo(const std::string& nome);

// The state of the panels' controls, by control name.
struct TPannelliOvrum {
    static constexpr int MaxViste = TDescrGeom::MaxViste, MaxMiscele = TCarMateriali::NumMiscele;
    std::map<std::string, std::string> Testi;               // Testo, Numero, SceltaLibera, Nome, page captions
    std::map<std::string, std::vector<std::string>> Righe;  // Righe
    std::map<std::string, bool> Spunte;                     // Spunta, Opzione
    std::map<std::string, int> Indici;                      // Gruppo, Scelta, Elenco, Contatore, Schede (-1 none)
    std::map<std::string, std::vector<std::string>> Voci;   // items of lists, tabs of Schede
    std::map<std::string, std::vector<bool>> SpunteVoci;    // ElencoSpunte
    std::map<std::string, bool> Visibili;                   // Etichetta hints
    std::map<std::string, bool> Abilitati;                  // absent: enabled

    // The window's arrays of the tabs not shown (entries 1 to 30).
    std::array<std::string, MaxViste + 1> NomiLivelli{}, ImmLivelli{}, NomeSez{}, ImmSez{}, NomeAss{}, ImmAss{},
        NomeAltro{}, ImmAlt{};
    std::array<int32_t, TInDatiStrati::MaxColonne> IndiceColStrati{};
    std::array<std::string, TInDatiStrati::MaxColonne> ImmStrati{};
    std::array<std::string, MaxMiscele> TipoCemento{}, Consistenza{}, Cemento{}, SabbiaCongl{}, Ghiaia{},
        AcquaCongl{}, classeEspo{}, dimMAxAgg{}, KMod{};
    std::vector<std::string> ImmVisione = std::vector<std::string>(TRisultati::MaxViste + 1);
    // The action data last loaded (snow and wind of the model component,
    // the thermal file) and the spectrum the seismic page shows.
    nubrel::TNeve Neve;
    nubrel::TVento Vento;
    TTemperatura DatiTermiciCorrenti;
    TBlocco<1535> DatiSpettroCorrente;

    // Reads: an absent name gives the empty value (index -1).
    const std::string& Testo(const std::string& n) const;
    const std::vector<std::string>& Linee(const std::string& n) const;
    bool Spunta(const std::string& n) const;
    int Indice(const std::string& n) const;
    const std::vector<std::string>& VociDi(const std::string& n) const;
    std::vector<bool> SpunteDi(const std::string& n) const; // one per item
    bool Abilitato(const std::string& n) const;
    // The selected item's text ("" without a selection).
    std::string VoceScelta(const std::string& n) const;
    bool operator==(const TPannelliOvrum&) const = default;
};

// The controls as a new window shows them: the fixed items of the lists,
// the pages' captions, "..." beside every picture, counts at their least.
TPannelliOvrum PannelliIniziali();

// Numbers as the numeric edits show them: the shortest text that reads
// back the same value, "." as separator; a text that is not a number reads
// as 0 (`ok` false).
std::string TestoNumero(double v);
std::string TestoNumero(float v);
double LeggiNumero(const std::string& s, bool* ok = nullptr);

// Handlers of the panels' choices that enable, tick or fill other controls.
// "Tipo Struttura": the building-type lists of the structure type (timber
// by the ductility class `classeDutt`), the first building type selected,
// the "Altro" text enabled only for "Altro".
void RadioGroup1Click(TPannelliOvrum& p, int classeDutt);
// "Classe d'uso": classes III and IV enable and tick "Effettuare anche in
// termini di resistenza", I and II disable and clear it.
void RadioGroup5Click(TPannelliOvrum& p);
// "Esegui la verifica": the damage-limit controls enabled by its state, the
// limit value only with the second drift limit chosen.
void CheckBox6Click(TPannelliOvrum& p);
// The kind of infill of the drift limit ("ComboBox2", the kinds of the
// report's code): the limit "Edit37" becomes that kind's (per mille of the
// storey height); it is enabled, for the user to type the infills' own
// limit, exactly for the infills designed not to be damaged, whether or
// not the check is ticked.
bool LimiteDigitato(const TPannelliOvrum& p);
void ComboBox2Change(TPannelliOvrum& p, vantor::TNormativa normativa);
// "Numero tamponamenti" ("SpinEdit5"): the infills' pages after the first
// shown up to the count (Visibili by page name).
void SpinEdit5Change(TPannelliOvrum& p);
// "Cambia nome tamponamento": the infill page `pagina` ("TabSheet70",
// "TabSheet71", "TabSheet80" to "TabSheet82") takes the name typed. False,
// nothing changed, for an empty name or another page.
inline constexpr std::array<const char*, 5> PagineTamponamenti{"TabSheet70", "TabSheet71", "TabSheet80",
                                                               "TabSheet81", "TabSheet82"};
inline constexpr const char* DomandaNomeTamponamento = "Inserire il nome del tamponamento:";
bool RinominaTamponamento(TPannelliOvrum& p, const std::string& pagina, const std::string& nome);

// A serviceability check box of the beams, columns, rafts, plinths and
// piles ("CheckBox20", ...): its limit edits (the concrete and steel
// factors, the deflection limit or the crack width) enabled by its tick.
// False for another name.
bool SpuntaVerificaSLE(TPannelliOvrum& p, const std::string& spunta);
// The serviceability check boxes with limit edits, in the panels' order.
std::vector<std::string> SpunteVerificheSLE();
// "Tipo di costruzione" ("RadioGroup4"): the nominal life "EditEx1" of the
// kind of work, 10, 50 or 100 years.
void RadioGroup4Click(TPannelliOvrum& p);
// The analysis panel: "Strutture in C.A. - Legno - Acciaio" enables the
// horizontal and vertical analysis kinds ("RadioGroup7", "RadioGroup8"),
// "Strutture in muratura" the masonry analysis kind ("RadioGroup9"), and
// the discretisation ("RadioGroup10") only with a non-linear static
// analysis of masonry, the one case the record keeps it for.
void TipoAnalisiClick(TPannelliOvrum& p);
// The reinforced-concrete columns' list ("CheckListBox2"): a column is
// checked either for biaxial or for uniaxial bending, so the tick of item
// `voce` (0 or 1) gives the other one the opposite tick.
void CheckListBox2ClickCheck(TPannelliOvrum& p, int voce);
// The attachments ("CheckListBox15"): the further attachments' list
// "ListBox7" and its commands ("SpeedButton3", "SpeedButton35",
// "SpeedButton36") are enabled only while "Altro" is ticked; a name added
// goes at the end (an empty one too), the selected one is renamed or
// removed (nothing selected: nothing changes, false).
void CheckListBox15Click(TPannelliOvrum& p);
inline constexpr const char* DomandaNomeAllegato = "Inserisci nuovo nome:";
void AggiungiAllegato(TPannelliOvrum& p, const std::string& nome);
bool RinominaAllegato(TPannelliOvrum& p, const std::string& nome);
bool EliminaAllegato(TPannelliOvrum& p);
// "Copia dati da progettista" of the structural designer's page
// ("TabSheet42") or of the works director's ("TabSheet43"): qualification,
// name, address, city, province and telephone of the designer's page
// copied onto it. False for another page.
bool CopiaDatiProgettista(TPannelliOvrum& p, const std::string& pagina);
// "Importa la Zona Sismica": the zone of the project selected in "cmbZona"
// (none when the project's is not one of the list).
void SpeedButton37Click(TPannelliOvrum& p, const TOvrum& r);
// The building-type lists ("ListBox1", "ListBox9", "ListBox8"): their
// "altro" entry selected, which takes the name the user types (an empty
// name changes nothing, false). The record keeps the name typed and shows
// it again at that place.
bool VoceAltroScelta(const TPannelliOvrum& p, const std::string& lista);
bool NomeVoceAltro(TPannelliOvrum& p, const std::string& lista, const std::string& nome);
inline constexpr const char* VoceAltroTipologie = "altro";
inline constexpr const char* DomandaSottosistema = "Inserire il tipo di Sotto sistema-strutturale:";
// The enabled and shown states the handlers above keep, worked from the
// controls (after the record is shown).
void AggiornaStatoGestori(TPannelliOvrum& p);

// The kinds of material ("CheckBox1" concrete, "CheckBox2" reinforcing
// steel, "CheckBox3" structural steel, "CheckBox4" timber, "CheckBox13"
// masonry): a kind not ticked has its list disabled; concrete not ticked
// disables the mix page, structural steel not ticked the bearing plates'
// mortar page; the timber factors are enabled while timber is ticked and
// has materials.
void SpuntaTipoMateriale(TPannelliOvrum& p, const std::string& spunta);
// The material kinds of the materials panel: the kind's check box, list,
// add and delete buttons and, for concrete and timber, the tabs of one
// material each. A list keeps the ten places of the material table (an
// empty place is no line), so that place k is tab k and entry k of the
// mixes and kmod.
struct TTipoMaterialePannello {
    const char *spunta, *lista, *aggiungi, *elimina, *schede;
    vantor2::TTipoMateriale tipo;
};
extern const std::array<TTipoMaterialePannello, 5> TipiMaterialePannello;
// "Aggiungi" of a kind: the list shows again every material of the kind in
// the project's table (the materials are defined in the model). A
// concrete or timber that was already listed at its place keeps its mix or
// kmod; a concrete newly listed gets the default mix of its strength, a
// timber an empty kmod; the first timber selects service class 1 when none
// is chosen. The tab shown stores its controls first and shows its entry
// afterwards.
void AggiungiMateriali(TPannelliOvrum& p, const vantor2::TEditorMaterialiDialog& m, const std::string& lista);
// "Elimina" of a kind: the selected material leaves the list, its tab and
// its mix or kmod (the other materials keep theirs, at their places); the
// delete button is disabled. A material the model uses stays in a report
// imported from the project, which must describe it: the Italian reason is
// returned. Nothing selected: nothing deleted, the button disabled.
std::string EliminaMateriale(TPannelliOvrum& p, const TOvrum& r, const std::string& lista);
// A click on a kind's list: its delete button enabled when a line is
// selected and the kind is ticked.
void SelezionaMateriale(TPannelliOvrum& p, const std::string& lista);

// "Presente" of a mortar page ("CheckBox48", "CheckBox49"): its edits
// enabled by its state (the bearing plates' mortar only with structural
// steel ticked).
void SpuntaMalta(TPannelliOvrum& p, const std::string& spunta);
// The concrete ("TabControl7") and timber ("TabControl6") tabs, one per
// material of the list, each with its own mix or kmod: leaving tab k
// stores the page's controls in entry k (whole: the save tells a text
// longer than its field; a combo without a selection stores ""), showing
// tab k fills the controls from entry k (a combo selects the item of that text, none when no item
// has it; an aggregate size that is not a number shows 1). Only the
// first ten materials have entries: the others store nothing and show
// empty controls. The timber service class is one for every tab.
void LasciaSchedaMateriale(TPannelliOvrum& p, const std::string& schede, int k);
void MostraSchedaMateriale(TPannelliOvrum& p, const std::string& schede, int k);

// The tabbed editors of pages of one kind (levels "TabControl1",
// sections "TabControl2", axonometric views "TabControl3", other views
// "TabControl4", further interferences "TabControl5", result views
// "TabControl9", strata pictures "TabControl8"). Leaving page k stores its
// lines in the record and its name and picture in the window's arrays (a
// strata page its column "ComboBox9" and picture "StaticText68"); showing
// page k fills the editor from them. A count changed rebuilds the tabs
// (the page shown is not stored): "SpinEdit1" to "SpinEdit4", "SpinEdit6"
// for the strata pictures.
void LasciaScheda(TPannelliOvrum& p, TOvrum& r, const std::string& schede, int k);
void MostraScheda(TPannelliOvrum& p, const TOvrum& r, const std::string& schede, int k);
void CambiaNumeroPagine(TPannelliOvrum& p, const TOvrum& r, const std::string& contatore);

// "Rinomina pagina": the page shown of the levels ("TabControl1"),
// sections ("TabControl2"), axonometric views ("TabControl3") or other
// views ("TabControl4") takes the name typed, kept in the window's array
// too so that a change of the page count keeps it; an elevation page
// ("TabSheet1" to "TabSheet4") takes it as its caption. False, nothing
// changed, for another page or no page shown.
inline constexpr std::array<const char*, 8> PagineRinominabili{"TabControl1", "TabControl2", "TabControl3",
                                                               "TabControl4", "TabSheet1",   "TabSheet2",
                                                               "TabSheet3",   "TabSheet4"};
bool RinominaPagina(TPannelliOvrum& p, const std::string& pagina, const std::string& nome);

// The geology text "RichEdit20" written for the column chosen in
// "ComboBox9" of the strata editor (TestoStratigrafia), with at least one
// strata picture ("SpinEdit6", never lowered). False, nothing changed,
// without a column.
bool ScriviTestoStratigrafia(TPannelliOvrum& p, const TOvrum& r, const TEditoriRelazione& ed);
// "Colonna stratigrafica" chosen ("ComboBox9") on the strata page shown:
// with `testo` the geology text "RichEdit20" becomes that column's of the
// strata editor (TestoStratigrafia); at least one strata picture is kept
// ("SpinEdit6", never lowered). Returns the picture the page is to show
// drawn for the column ("Stratigrafia " + page + ".bmp"), or "" when the
// page holds a picture attached by hand (kept) or no column is chosen.
std::string ScegliColonnaStratigrafica(TPannelliOvrum& p, const TOvrum& r, const TEditoriRelazione& ed, bool testo);

// The result views ("Riassunto dei risultati"): the commands beside
// "ALLEGA IMMAGINI" tick every view ("Seleziona tutte"), none
// ("Deseleziona tutte") or invert each tick ("Inverti selezione"); only
// the ticked views enter the report.
enum class TSpuntaViste { Tutte, Nessuna, Inverti };
inline constexpr std::array<const char*, 3> TestiSpuntaViste{"Seleziona tutte", "Deseleziona tutte",
                                                            "Inverti selezione"};
void SpuntaViste(TPannelliOvrum& p, TSpuntaViste s);
// A view chosen in the list "CheckListBox6": its page of "TabControl9" is
// shown with its own description. The page shown before keeps what was
// typed on it (it is stored first, as a change of tab does). A line
// outside the list changes nothing.
void ScegliVista(TPannelliOvrum& p, TOvrum& r, int k);

// Further interferences (page "Altro" of "Interferenze"): a new one named
// `nome` (false, nothing added, when 30 exist already), the shown one
// renamed or removed (the others keep their texts; the first is then shown).
inline constexpr int MaxInterferenze = TInterferenze::MaxInterf;
inline constexpr const char* TestoMaxInterferenze = "Il numero massimo di interferenze è 30!";
bool InserisciInterferenza(TPannelliOvrum& p, TOvrum& r, const std::string& nome);
void RinominaInterferenza(TPannelliOvrum& p, const std::string& nome);
void EliminaInterferenza(TPannelliOvrum& p, TOvrum& r);

// Pictures attached by hand: a side over 600 pixels asks whether to fit
// the picture into 600 x 600 (AdattaDimensioni600); the picture then goes
// into the work folder under its own name, which its caption shows.
inline bool ImmagineDaAdattare(int larghezza, int altezza) { return larghezza > 600 || altezza > 600; }
inline constexpr const char* DomandaAdattaImmagine =
    "Le dimensioni dell'immagine che si sta cercando di allegare sono maggiori di quelle consentite! Adattarla "
    "automaticamente?";
// The captions of the pictures that the "Allega immagine" buttons fill.
const std::vector<std::string>& DidascalieImmagini();
// Those of the geometric description (levels, elevations, sections,
// axonometric and other views), which also take a picture drawn from a
// DXF file ("Allega immagine da dxf").
inline constexpr std::array<const char*, 8> DidascalieImmaginiDxf{"StaticText8",  "StaticText10", "StaticText11",
                                                                  "StaticText12", "StaticText13", "StaticText14",
                                                                  "StaticText15", "StaticText16"};

// "Allega file txt" of the geology, analysis-type, check-theory and
// combinations panels: the button, the text box it fills and the caption
// that names the file loaded (shown, not stored).
struct TFileTestoPannello {
    const char *bottone, *righe, *didascalia;
};
inline constexpr std::array<TFileTestoPannello, 4> FileTestoPannelli{{{"SpeedButton69", "RichEdit20", "StaticText51"},
                                                                     {"SpeedButton70", "RichEdit22", "StaticText52"},
                                                                     {"SpeedButton72", "RichEdit28", "StaticText69"},
                                                                     {"SpeedButton73", "RichEdit29", "StaticText70"}}};
inline constexpr std::uintmax_t MassimoFileTesto = 1024 * 1024;
// The lines of a text file in the text box `righe`, whose lines it
// replaces: UTF-8 or Windows-1252 (also mixed, a byte that is no UTF-8
// taken as Windows-1252), line ends CR LF or LF, a UTF-8 mark dropped. A
// file that cannot be read, or of more than 1 MB, leaves the box as it was
// and returns the Italian reason; empty when loaded.
std::string CaricaFileTesto(TPannelliOvrum& p, const std::string& righe, const std::filesystem::path& file);

// The data files of the actions' pages: snow ".nev" (the snow
// calculator's file), wind ".ven" (its first 1,656-byte record), thermal
// ".trm" (its first 31-byte record). The record goes into the page's data,
// the file is copied into the work folder under its own name (a copy there
// replaced) and its name shown in the page's caption ("StaticText5",
// "StaticText6", "StaticText7"). A file that cannot be read, is too short
// or, for snow, no snow file, leaves the page and the folder as they were
// and returns the Italian reason; empty when attached.
enum class TFileAzione { Neve, Vento, Termica };
struct TDescrFileAzione {
    TFileAzione azione;
    const char *bottone, *didascalia, *filtro, *maschera, *cosa;
};
inline constexpr std::array<TDescrFileAzione, 3> FileAzioni{{
    {TFileAzione::Neve, "SpeedButton13", "StaticText5", "File Neve (*.nev)", "*.nev", "del carico neve"},
    {TFileAzione::Vento, "SpeedButton14", "StaticText6", "File Vento (*.ven)", "*.ven", "dell'azione del vento"},
    {TFileAzione::Termica, "SpeedButton15", "StaticText7", "Azione Termica (*.trm)", "*.trm",
     "dell'azione termica"},
}};
std::string AllegaFileAzione(TPannelliOvrum& p, TFileAzione azione, const std::filesystem::path& file,
                             const std::filesystem::path& cartellaLavoro);

// Controls -> record, every panel, in the order of the panels. A text
// longer than its field is cut there: a save asks TestiTroppoLunghi first.
void EditToVar(const TPannelliOvrum& p, TOvrum& r);
// The texts a save would not keep as typed: a one-line field (or an
// infill description) longer than its field, which EditToVar cuts, or a
// text with characters the stored code page (Windows-1252) has no place
// for, which the file turns into "?". Each with its control's label, page
// and panel, its length and its field's capacity (characters of the code
// page), and the characters not kept. The lines of the text boxes are
// never too long: they go on over more lines of their list (RigheNelCampo).
struct TTestoTroppoLungo {
    std::string campo;
    int caratteri = 0, capacita = 0;
    std::string nonConservati;  // each once, a space between
    bool operator==(const TTestoTroppoLungo&) const = default;
};
std::vector<TTestoTroppoLungo> TestiTroppoLunghi(const TPannelliOvrum& p, const TOvrum& r);
// The Italian message of a save refused for those texts, one line each.
std::string MessaggioTestiTroppoLunghi(const std::vector<TTestoTroppoLungo>& l);
// The seismic page from the site's hazard of the report (its spectrum
// data): the ag, F0 and Tc* of SLV, SLC, SLD and SLO shown (not typed:
// the project's), and each state's spectrum coefficients S (= Ss·St), TB,
// TC, TD of the horizontal and vertical components for the page's soil
// and topographic category, two decimals, as the seismic chapter works
// them. Run when the record is shown and when the page's soil,
// topography, damping, behaviour factors or zone change.
void aggiornaInterfaccia_DM2008(TPannelliOvrum& p);
// The limit-state panels from the record: every check list ticked from the
// summary's cells (steel and timber also from the kinds of check the
// results hold), the serviceability boxes, the slab types the record
// keeps (none selected), the floors' service page, the geotechnical and
// damage-limit panels with the drift limits of the report's code.
void ScriviVerificheSL(const TOvrum& r, TPannelliOvrum& p);
// A slab type selected in the slab list ("CheckListBox14", item `voce`,
// -1 none): its checks in "CheckListBox26", ticked as the summary holds
// them (VerificheTipoSolaio); shown, not stored.
void MostraVerificheSolaio(TPannelliOvrum& p, const report::TStatiLimite& sl, int voce);
// Record -> controls; the material and strata lists come from the editors.
void VarToEdit(const TOvrum& r, const TEditoriRelazione& ed, TPannelliOvrum& p);

} // namespace ovrum
