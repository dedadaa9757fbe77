#pragma once
// The compile of the SI-ERC module window, without the window: the values
// of the 23 section arrays of TModuloSierc brought onto the 18 pages, the
// required marks and category colours that tell the engineer what is still
// to review, the lists of beam types, columns and walls, and the order in
// which every page lays (and prints) its controls.
//
// TPagineSierc holds what the window's controls hold, keyed by the
// controls' names, so that the window fills a widget by name and the
// compile keeps the controls' own rule: a value the data does not set keeps
// what the control already showed (the form's design state, or an earlier
// compile's). The compile reads the module's arrays as they stand, so a
// second compile keeps the values edited since the file was opened.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sierc {

class TModuloSierc;

// The sections by name (their place in the file).
namespace sezione {
inline constexpr int DatiGenerali = 0, InputSismico = 1, CondStratTop = 2, Geomorfologia = 3, TipDestDuso = 4,
                     CarEComb = 5, Fondazioni = 6, Geometria = 7, Regolarita = 8, Identificazione = 9,
                     CADatiStrutturali = 10, CADatiTravi = 11, ArmLongTravi = 12, ArmTrasvTravi = 13,
                     TraviRisult = 14, CAPilastri = 15, CADatiPilastri = 16, ArmLongPilastri = 17,
                     ArmTrasvPilastri = 18, PilastriRisult = 19, CAPareti = 20, CADatiPareti = 21,
                     Tamponature = 22;
} // namespace sezione

// The plan regularity of a file written without the checks' finding of
// regularity (its regularity section holds no values): the typology's
// answer is the engineer's, and the page and the print say where it
// comes from (the check box's text).
inline constexpr const char* TestoRegolaritaPiantaNonNota =
    "senza l'esito del controllo di regolarità della struttura";

inline constexpr int NumPagineModuloSierc = 18;
inline constexpr int NumCategorieModuloSierc = 14;
// The page each category shows, and the captions of categories and pages.
extern const std::array<int, NumCategorieModuloSierc> PaginaCategoriaModuloSierc;
extern const std::array<const char*, NumCategorieModuloSierc> TitoliCategorieModuloSierc;
extern const std::array<const char*, NumPagineModuloSierc> TitoliPagineModuloSierc;

// A category complete is light blue, one with open items red.
inline constexpr uint8_t ColoreCompletoR = 194, ColoreCompletoG = 217, ColoreCompletoB = 240;

struct TControlloSierc {
    std::string Testo;              // an edit's or memo's text
    int Voce = -1;                  // a combo box's item index (−1 none)
    std::vector<std::string> Voci;  // its items, where the compile fills them
    bool Spuntato = false;          // a check box or radio button
    bool Visibile = true;
    bool Abilitato = true;
    int Larghezza = 0;              // a spacer's width in pixels (0: the form's)
};

// A required mark: red while its field is to be reviewed; cleared by
// painting it white or by hiding it.
struct TSegnoSierc {
    bool Rosso = true;
    bool Visibile = true;
};

struct TGrigliaPaginaSierc {
    std::vector<std::string> Intestazioni;           // the heading row
    std::vector<std::string> IntestazioniRighe;      // column 0 of a matrix, per data row
    std::vector<int> Larghezze;                      // per column, 0 the grid's own
    std::vector<int> TipoColonna;                    // per column: 4 takes numbers
    std::vector<std::vector<std::string>> Righe;     // the data rows
    bool Visibile = true;
    int RigaCorrente = 0;                            // 0 the heading row
};

struct TCategoriaPagineSierc {
    std::string Titolo;
    bool Rossa = false;
    bool Presente = true;
    std::vector<std::string> Voci;                   // element buttons' captions
};

// One non-linear static analysis of the results, as its direction's
// information gives it.
struct TCalcoloNLSierc {
    std::string Descrizione;
    bool DirezioneX = true;
    int Segno = 1;                                   // −1 or +1
    bool Secondaria = false;                         // the secondary load distribution
};

class TPagineSierc {
public:
    // The form's design state: every required mark red, the "No" answer of
    // every yes/no question ticked, nothing filled.
    TPagineSierc();

    TControlloSierc& C(const std::string& nome) { return Controlli[nome]; }
    TSegnoSierc& S(const std::string& nome) { return Segni[nome]; }
    TGrigliaPaginaSierc& G(const std::string& nome) { return Griglie[nome]; }
    const TControlloSierc& C(const std::string& nome) const;
    const TSegnoSierc& S(const std::string& nome) const;
    const TGrigliaPaginaSierc& G(const std::string& nome) const;

    std::map<std::string, TControlloSierc> Controlli;
    std::map<std::string, TSegnoSierc> Segni;
    std::map<std::string, TGrigliaPaginaSierc> Griglie;
    std::array<TCategoriaPagineSierc, NumCategorieModuloSierc> Categorie;
    int PaginaAttiva = 0, CategoriaSelezionata = 0;
    bool CategorieAbilitate = false, NavigazioneAbilitata = false;

    // Open items of the pages "Geomorfologia", "Tipologia/Destinazione
    // d'uso" and "Geometria".
    int erroreGeoMorf = 0, erroreTipologia = 0, erroreGeom = 0;
    // Positions in the geometry array of the six values typed on page 7.
    std::array<int, 6> indGeom{};
    // Counts and positions the window's other commands read.
    int NumPareti = 0, PrimaParete = 0;
    int NumModi = 0, InizioModi = 0;
    int NumTraviCA = 0, NumPilastriCA = 0;
    int NumPuntiSpettro = 0;
    std::vector<std::vector<std::string>> Spettri;   // per spectrum row its periods, then its ordinates
    // The non-linear analyses and the two the results mark (set by the window).
    std::vector<TCalcoloNLSierc> VetCalcoliNL;
    int IndCombo1 = 0, IndCombo2 = 0;
    bool primavolta = true;
    // The laid pages: per page the controls in the order it shows and
    // prints them; empty until the page was laid once.
    std::array<std::vector<std::string>, NumPagineModuloSierc> VetPagineRV;
    // The last message the compile gave the engineer (empty: none).
    std::string Messaggio;
};

// The heading rows of the pages' grids, as the window and the print show
// them (the spectra's last column holds each spectrum's "Salva txt").
extern const std::vector<const char*> IntestazioniSpettriSierc;
extern const std::vector<const char*> IntestazioniStratigrafiaSierc;
extern const std::vector<const char*> IntestazioniPianiSierc;
extern const std::vector<const char*> IntestazioniParetiGeometriaSierc;
extern const std::vector<const char*> IntestazioniModiSierc;
// The storey displacements: "Piano", then "Sx (S) [m]", "Sy (S) [m]" for
// each limit state S used, in the order SLO, SLD, SLV, SLC.
std::vector<std::string> IntestazioniSpostamentiSierc(const std::vector<std::string>& stati);

// The intervention code (general data value 4) as the pages compare it.
std::string CodiceInterventoSierc(const TModuloSierc& m);
// A structural system without sub-types (items 1, 7, 9, 11, 12, 14).
bool SistemaSenzaSottotipi(int sistema);
// Fills the sub-type combo of a system: shown with its mark, its first item
// selected, or hidden with its mark for a system without sub-types; page 4
// is laid again.
void ElencoSottotipologie(TPagineSierc& p, const TModuloSierc& m, int sistema, const std::string& combo,
                          const std::string& segno);
// The headings and widths of the non-structural walls grid of page 8.
void IntestaGrigliaTamponature(TPagineSierc& p);

// The foundation kinds (page 6: 2 "plinti", 3 "pali e micropali", 4 "miste
// superficiali/profonde") whose data says whether tie beams join them.
bool FondazioneConTraviCollegamentoSierc(int tipologia);

// The design concrete value (daN/cm²) to the class item of page 10:
// 0 "C 8/10" ... 10 "C 50/60".
int ClasseCalcestruzzoSierc(double valore);

struct TEsitoCompilaSierc {
    bool Completata = false;
    std::string Messaggio;        // why it stopped (Italian), empty when completed
};

// The compile: pages 0 to 17 filled from the module's arrays, the element
// lists built, and on the first compile after loading the 18 pages laid.
// It stops with the reason, leaving the pages as filled so far and not
// laid, without general data, with RC beam data but no beam type, or on a
// value that is not the number its position holds.
TEsitoCompilaSierc CompilaPagineSierc(TModuloSierc& m, TPagineSierc& p);

// The controls of page `pagina` (0..17) in the order it shows and prints
// them, for the state of the pages and the data.
std::vector<std::string> ControlliPaginaSierc(int pagina, const TPagineSierc& p, const TModuloSierc& m);
// Whether page `pagina` as laid shows control `controllo`: the page laid
// it (itself, or the panel that holds it: the pushover fields in their
// panel, the regularity answers in theirs) and the compile did not hide
// it. A value whose control the page leaves out (the intervention's kinds
// for a new building, the behaviour factors of a pushover, the isolator
// of a building without isolation) is not asked on that page.
bool ControlloInPaginaSierc(const TPagineSierc& p, int pagina, const std::string& controllo);
// Lays one page (its list rebuilt whole) and keeps it in VetPagineRV.
void AssegnaPaginaSierc(int pagina, TPagineSierc& p, const TModuloSierc& m);

// The caption of a page's control and, for a combo box, its items as the
// pages list them (none where the pages give no list); nothing for a
// control without a caption of its own.
struct TDidascaliaSierc {
    std::string Testo;
    std::vector<std::string> Voci;
};
std::optional<TDidascaliaSierc> DidascaliaControlloSierc(const std::string& controllo);
// The page control that shows each single value of a section, as the
// compile reads it (value → control), for the pages that list a section's
// values one by one. The values of grids, lists and member blocks are not
// in it; a section too short for a position leaves that position out.
std::map<std::size_t, std::string> ControlliDeiValoriSierc(const TModuloSierc& m, int sezione);

// The pages as they print, without the window: each page's fields in the
// order the page lays them (caption, value, "da completare" beside a red
// mark) and its tables; the window's print and the document below read
// the same sheets.
struct TVoceStampaSierc {
    std::string Testo;            // a field's caption (":" ended), a table's caption, a member's title
    std::string Valore;           // a field's value
    bool DaCompletare = false;    // its required mark still red
    bool Tabella = false;
    bool RigaVuotaPrima = false;  // a table set off by an empty line (with its caption)
    bool Titolo = false;          // a member page's own title line
    TGrigliaPaginaSierc Griglia;  // a table's headings and rows
};
struct TFoglioStampaSierc {
    std::string Titolo;
    bool Disposta = false;        // false for a page never laid: nothing to print
    std::vector<TVoceStampaSierc> Voci;
};
struct TPaginaMembroSierc;
// Page `pagina` (0..17) as the compile laid it, titled `titolo`.
TFoglioStampaSierc FoglioPaginaSierc(const TPagineSierc& p, int pagina, const std::string& titolo);
// A beam's, column's or wall's page: its title, then each field with its value.
TFoglioStampaSierc FoglioMembroSierc(const TPaginaMembroSierc& membro, const std::string& titolo);
// Every page in the order "Stampa tutte le pagine" prints them: each
// category present, its page titled "SIERC - " and the category's caption,
// after a member list each member's page titled "SIERC - " and its item's
// caption. `sovrapposizioni`: the lap lengths typed on the rectangular
// column, the circular column and the beam pages (empty: the file's).
std::vector<TFoglioStampaSierc> FogliStampaSierc(const TPagineSierc& p, const TModuloSierc& m,
                                                 const std::array<std::string, 3>& sovrapposizioni = {});

// The pages laid so far written as a document through the report writer:
// each page's title, then its fields in their order (caption, value, "da
// completare" beside a red mark) and its tables. The pages of one beam,
// column or wall are left to the window, which prints them element by
// element. False when the file cannot be created.
bool StampaPagineSierc(const TPagineSierc& p, const TModuloSierc& m, const std::filesystem::path& file);

} // namespace sierc
