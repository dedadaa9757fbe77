#pragma once
// The general report's work folder and its archive: the folder beside the
// main program's working files ("Ovrum"), the names its files take under
// an archive, and "Salva con nome", which writes the data file and packs
// the folder into a ZIP ".rgc".
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumPannelli.h"
#include "modules/ovrum/UOvrumStruttureDati.h"

namespace ovrum {

// Makes the work folder (empty) when the report window opens; removes it
// with everything in it when the window closes. A folder left by an
// earlier report that cannot be emptied throws EErroreIO with the Italian
// reason, so that none of its files joins the new report.
void CreaCartellaLavoro(const TCartelleRelazione& c);
void EliminaCartellaLavoro(const TCartelleRelazione& c);

// The name a work file takes in the archive with the extension `estensione`
// ("rgc"): its suffix is found from the end, the known picture, document,
// action-data and result suffixes joining it, and the file becomes
// "Archivio.rgc" + "." + suffix; the data file, the summary, the preview
// and files without a separating "." keep their names.
std::string NomeFileLavoroInArchivio(const std::string& nome, const std::string& estensione = "rgc");
// Renames the files of the folder to those names (a file whose new name is
// taken by another keeps its own) and returns each (old, new) name pair.
// EErroreIO when a rename fails.
using TFileRinominati = std::vector<std::pair<std::string, std::string>>;
TFileRinominati RinominaFileLavoro(const std::filesystem::path& cartella, const std::string& estensione = "rgc");
// The record's pictures and attached data files are named by their work
// file: each name that was renamed takes the new one, so that a renamed
// attachment is still found once the archive is opened again.
void RinominaRiferimentiFileLavoro(TOvrum& r, const TFileRinominati& rinominati);

// The name the first save proposes: the project archive's name + ".rgc"
// for a report imported from a project, otherwise the last name chosen.
std::string NomeArchivioProposto(bool importato, const std::string& nomeFileMovra, const std::string& nomeFile);

// "Salva con nome" once the name is chosen (empty: the dialog was
// cancelled): the work files take the archive's names when `nuovoNome`,
// the data file is written, and when the name ends with ".rgc" (any case)
// the archive is written whole beside it and renamed over it, so that an
// old archive is replaced by exactly the work folder's files. The record's
// names of renamed files follow them. Returns whether an archive was
// written.
bool SalvaConNome(const std::filesystem::path& nomeFile, bool nuovoNome, const TCartelleRelazione& c, TOvrum& r,
                  const TEditoriRelazione& editori);

// Opens a saved report archive into the work folder: the archive is
// unpacked beside the work folder and its data file read there first; only
// when both succeed do its files join the work folder (over the files of
// the same name) and the record and editors take what was read. A damaged
// archive, one with an entry that would land outside the folder, or a data
// file that cannot be read throws EFileDanneggiato with the Italian reason,
// leaving the work folder, the record and the editors as they were and the
// archive untouched.
TEsitoLettura ApriArchivioRelazione(const std::filesystem::path& archivio, const TCartelleRelazione& c, TOvrum& r,
                                    TEditoriRelazione& editori);

// What reopening a report beside its project took from the project.
// The levels' pages of a reopened report laid on the project's storeys:
// page k is storey k of the project (its line count in element k + 1 of
// NumLineeLiv, element 0 unused, NumeroLiv + 1 elements). A page goes with
// the storey of its name; a storey renamed in the project (a page and a
// storey left without a match at the same place) takes the page of its old
// name; a new storey gets an empty page with its plan. Pages of storeys no
// longer in the project are kept after the project's storeys, with their
// names, so that no text is lost (up to the 30 pages the report holds).
// A page keeps the picture the engineer gave it (or none); the plan the
// import drew for its old storey gives way to the project's.
struct TPaginePiani {
    std::vector<std::string> nuovi;                                // storeys without a page
    std::vector<std::pair<std::string, std::string>> rinominati;   // page's name, storey's new name
    std::vector<std::string> tolti;                                // pages kept after the storeys
    std::vector<std::string> persi;                                // pages beyond the 30, not kept
    bool Cambiati() const { return !nuovi.empty() || !rinominati.empty() || !tolti.empty() || !persi.empty(); }
};
TPaginePiani RimappaPaginePiani(const TDescrGeom& progetto, TDescrGeom& relazione);
// The Italian sentences of the notice for those pages ("" when none).
std::string AvvisoPaginePiani(const TPaginePiani& p);

struct TEsitoRiapertura {
    TEsitoLettura lettura;
    TPaginePiani piani;                 // the levels' pages laid on the project's storeys
    bool risultatiDalProgetto = false;  // the solver's results and model
    bool riepilogoDalProgetto = false;  // the check summary
    // The groups of project data the archive held otherwise: taken from
    // the project ("pericolosità sismica", "combinazioni", "tipo di
    // analisi"), or kept as the engineer chose them and told ("sito",
    // "vita nominale e classi", "azione sismica", "tipo di analisi").
    std::vector<std::string> datiDalProgetto, datiDiversi;
    std::string avviso;                 // the Italian line the window shows
};

// The report saved beside the project, opened over the fresh import
// `importato` with the editors `editoriImportati` (its results' copy
// already in the work folder, `registro` its log). The engineer's texts,
// pictures and choices come from the archive; what the program computes
// or the model defines belongs to the project: the materials' table and
// which materials the model uses always come from the import, and
// whenever the project has them the results' copy (FileCalcoloGenerale)
// with the solver's model, periods and the calculation's outcome, and the
// check summary with what the import derives from it (validation storeys
// and beams, infill types checked). The data the calculation used and no
// panel edits are the project's too (the site's hazard, the combinations,
// the model's kinds of analysis); those the panels edit (site, nominal life
// and classes, the seismic action's figures, the kinds of analysis the
// chapters describe) stay the report's. The line names the groups taken
// and those that differ from the project. The storeys' plans and the
// structure's views are the ones the import drew from the project (named
// "piante dei piani e viste della struttura" when the archive's differed);
// the levels' pages keep the engineer's texts and follow the project's
// storeys (RimappaPaginePiani), named "piani" when the project's storeys
// are others, and each page moved told.
// When the project has no results or summary, the archive's are kept and the line says they
// are the ones saved on the archive's date. Errors as ApriArchivioRelazione,
// leaving the record and the editors as they were.
TEsitoRiapertura RiapriRelazioneDelProgetto(const std::filesystem::path& archivio, const TCartelleRelazione& c,
                                            const TOvrum& importato, const TEditoriRelazione& editoriImportati,
                                            const TRegistroImportazione& registro, TOvrum& r,
                                            TEditoriRelazione& editori);

// The work file a record's name stands for: only a plain file name (no
// folder, no "." or "..", not "..." nor empty) names one, since a name
// read from an archive is not to be trusted to stay inside the folder.
std::optional<std::filesystem::path> FileDiLavoro(const std::filesystem::path& cartella, const std::string& nome);

// "Cancella immagine": the picture named by the caption `didascalia` is
// deleted from the work folder (when the name is one of its files) and the
// caption shows "..." again.
void CancellaImmagine(const std::filesystem::path& cartellaLavoro, TPannelliOvrum& p, const std::string& didascalia);

// "ALLEGA IMMAGINI" of the results summary: the bitmaps of `cartella`, in
// name order, become the views (list and tabs), each copied into the work
// folder unless a file of its name is there already (that copy is kept).
// The record keeps a view's picture in 20 characters: a longer name is
// copied under a shortened one ("~2" and on against a clash), so that the
// stored name still finds its picture. Every view ticked, the first
// selected. More bitmaps than the summary holds: the views up to the limit
// stay listed, unticked, and the Italian reason is returned (empty: done).
std::string AllegaImmaginiViste(const std::filesystem::path& cartella, const std::filesystem::path& cartellaLavoro,
                                TPannelliOvrum& p);
// "ALLEGA IMMAGINI" as the window runs it: the page shown is stored first,
// then the views are attached (AllegaImmaginiViste), and each text written
// for a view goes with the view of the same name, wherever the new list
// puts it; a view new to the list starts without text, the texts of views
// no longer listed are dropped. The first view is shown. A folder without
// a bitmap changes nothing: the Italian reason is returned.
std::string AllegaVisteRisultati(const std::filesystem::path& cartella, const std::filesystem::path& cartellaLavoro,
                                 TPannelliOvrum& p, TOvrum& r);
// The name a view's picture takes in the work folder (at most 20
// characters, the ".bmp" kept), unlike every name in `usati`.
std::string NomeVistaInCartella(const std::string& nome, const std::vector<std::string>& usati);

} // namespace ovrum
