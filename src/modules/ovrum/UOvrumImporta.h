#pragma once
// The import of the general report's data from the open project: the model
// and its general data, the check preferences, the check summary and the
// solver results that the main program left in its working folder. The
// values go straight into the record (the report window shows them from
// there); every item imported, missing or faulty is written to the import
// log in the order the import fills the report.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumStruttureDati.h"

namespace nubrel {
class TInputMovra;
class TGrigliaPericolosita;
}

namespace ovrum {

// The source texts of the log entries.
inline constexpr const char* SorgenteMaiuscola = "DA \"Movra\"";
inline constexpr const char* SorgenteMinuscola = "da Movra";
// The errors of a missing check summary (followed by the small-form source)
// and of missing solver results (followed by the capital-form source and "!").
extern const char* const TestoRiepilogoNonImportato;
extern const char* const TestoCalcoloNonEffettuato;

// Site hazard of one limit state as the report keeps it in `DatiSpettro`
// (return period in years, ag in g, F0, Tc* in s).
struct TPericolositaRelazione {
    double TR = 0, ag = 0, F0 = 0, TcStar = 0;
    bool operator==(const TPericolositaRelazione&) const = default;
};
// Limit states of `DatiSpettro`, in the order of the site's hazard.
enum TStatoSpettro : int { SS_SLO, SS_SLD, SS_SLV, SS_SLC, NumStatiSpettro };
TPericolositaRelazione LeggiPericolosita(const TOvrum& r, TStatoSpettro s);
void ScriviPericolosita(TOvrum& r, TStatoSpettro s, const TPericolositaRelazione& p);

// The provinces of the reference data in alphabetical order, as the site
// and parties panels list them.
std::vector<std::string> CaricaProvince();

// What the import takes beside the model.
struct TOpzioniImportazione {
    std::string extArch = "mvq";
    // The hazard grid (nullptr: the program's reference data); the site's
    // hazard is taken from it when the site has coordinates inside it.
    const nubrel::TGrigliaPericolosita* griglia = nullptr;
    // The municipality and province lists of the site panel (empty: the
    // program's reference data).
    std::vector<std::string> comuni, province;
};

// What the import found that the print settings and the geotechnical
// check list read.
struct TEsitoImportazione {
    std::array<bool, NumElementiRelazione> ElementiPresenti{};
    std::array<bool, 4> FondazioniTrovate{};  // foundation beams, rafts, direct plinths, plinths on piles
    int ColonneStratigrafiche = 0;            // strata columns found under the foundations
};

// Fills the record (reset for the model's design code) and the editors;
// the log is emptied first. Missing data are log entries, never errors; an
// error of the model or of a file write ends the import with its message.
TEsitoImportazione ImportaDatiModello(const nubrel::TInputMovra& modello, const TCartelleRelazione& cartelle,
                                      TOvrum& r, TEditoriRelazione& editori, TRegistroImportazione& registro,
                                      const TOpzioniImportazione& opzioni = {});

// The solver's model from its results: nodes, master nodes with their
// coordinates, members, plates, counts and first period. With `copia` the
// main program's file is first copied into the work folder, and the storey
// names, each member's model member, each wall plate's wall and each plate
// panel's panel with its fixed lines, and the last member's internal
// restraints reach the record too; without, the copy in the work folder is
// read again and those stay as the data file gave them (no copy: nothing
// happens). A missing or unreadable file logs the missing calculation's
// error; the fields read before the fault keep their new values.
void ImportaRisultatiCalcolo(bool copia, const nubrel::TInputMovra* modello, const TCartelleRelazione& cartelle,
                             TOvrum& r, TRegistroImportazione& registro);

// The regularity in plan of the project's global checks (the record
// `base` + ".CtrlStru"): 1 regular, 0 not, -1 not known: no record, one
// the family's stamp refuses (another calculation or model, a run that did
// not end, changed since), one of another layout, or the empty record a
// run writes without the check.
int8_t RegolaritaPiantaDelleVerifiche(const nubrel::TInputMovra& m, const std::filesystem::path& base);

// The geology text's opening lines, and the whole text of one strata
// column: those lines, "Colonna: " and its name, then each stratum's data
// (NSPT, Qc and the oedometric modulus only when above 0), the lines cut
// at the report's 73 characters.
std::vector<std::string> IntestazioneTestoStratigrafia();
std::vector<std::string> TestoStratigrafia(const vantor2::TColStrato& col);

// The strata part of the import: the model's strata columns under the
// record's foundations (the positions `BoolFondPres` marks, each with its
// column `NumCol`), each column once, storey by storey and fixed line by
// fixed line, at most ten (ERangeError beyond): the geology text (its
// opening lines, then each column's), one strata page per column with its
// drawing saved in the work folder as "Stratigrafia k.bmp", the report's
// strata editor holding those columns; the model's columns all, and their
// count as the pages' count, as the import keeps them. The record is only
// read (its geologist's name is kept in the pages).
struct TStratiFondazioni {
    std::vector<std::string> Testo;
    TInDatiStrati Pagine;
    vantor2::TDatiStrati Colonne;
    vantor2::TEditorStrati Strati;
    int Trovate = 0;
};
TStratiFondazioni StratiSottoLeFondazioni(const nubrel::TInputMovra& m, const TCartelleRelazione& c, const TOvrum& r);

// A strata page's picture that is a column's drawing ("Stratigrafia N.bmp")
// or no picture ("", "..."), not one attached by hand.
bool ImmagineStratiDisegnata(const std::string& nome);

// The strata read again after the model's strata editor, `st` of
// StratiSottoLeFondazioni on the record: the report's strata editor, the
// model's columns and the pages' count, columns and drawings as `st` gives
// them, but a page holding a picture attached by hand keeps it; the
// geology text becomes `st`'s only with `sostituisciTesto` (the caller asks
// when the record's text is another). True when the record or the editor
// changed.
bool AggiornaStratiRelazione(TOvrum& r, TEditoriRelazione& ed, const TStratiFondazioni& st, bool sostituisciTesto);
// The question before the geology text is replaced by the columns' text,
// and why "Editor Strati" is off in a window the main program did not open.
inline constexpr const char* TestoSostituireGeologia =
    "Le colonne stratigrafiche del modello sono cambiate: sostituire il testo delle caratteristiche geologiche con "
    "quello delle colonne sotto le fondazioni?";
inline constexpr const char* TestoEditorStratiNonAttivo =
    "\"Editor Strati\" non è attivo: la relazione non è stata aperta dalla finestra principale del programma, che "
    "modifica le colonne stratigrafiche del modello.";

// The drawing of a strata column of the report's editor, as the import
// and the geotechnical report draw it, saved as `file`: the model's column
// holding the same data is drawn. False, nothing written, when the model
// has no such column.
bool SalvaDisegnoColonnaStratigrafica(const nubrel::TInputMovra& m, const vantor2::TColStrato& col,
                                      const std::filesystem::path& file);

// The foundation elements at a fixed line of a storey: the flags that
// arrive true stay true (a foundation beam and a raft only ever set their
// flag, the plinth flags are set from the plinth when they arrive false).
// Without a model the record's stored flags.
void CercaElemento(const nubrel::TInputMovra* modello, TOvrum& r, int piano, int filo, bool& traveFond, bool& platea,
                   bool& plintoDir, bool& plintoPali);

// The text of the reference norms a report of the code `normativa` starts
// from (the chapter "Normative di riferimento"): the introduction, then
// each norm's name and title, the last one the code's decree ("D.M.
// 17/01/2018:", "D.M. 14/01/2008:", an empty line for another code), as
// the report's lines.
std::vector<std::string> TestoNormative(vantor::TNormativa normativa);

// The slab-type codes the model uses (panels and balcony loads), as the
// slab check list holds them: byte i the code of item i when used, else 3.
std::array<uint8_t, 11> CercaTipoSolaio(const nubrel::TInputMovra& modello);

} // namespace ovrum
