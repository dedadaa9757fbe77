#pragma once
// The report driver: writes the ticked paragraphs in one fixed order, and the
// report run that writes the RTF file.
#include <filesystem>
#include <string>
#include <vector>

#include "report/URegistroParagrafi.h"

namespace report {

// What a run writes: the single document with every table ("Crea Elaborato
// Unico"), or one of the two documents of a document list ("Crea Lista
// Elaborati"): the main report, whose results and check chapters refer to
// their tables ("Vedi tabella n.I"), and the results listing, which holds
// those tables under the same numbers.
enum class TElaborato { Unico, Relazione, Tabulati };
inline constexpr const char* SuffissoRelazione = ".Relazione.rtf";
inline constexpr const char* SuffissoTabulati = ".Tabulati.rtf";
inline constexpr const char* TitoloTabulatiCalcolo = "TABULATI DI CALCOLO";

// The driver: writes the ticked paragraphs into the open document.
void ScriviRelazione(TElaborato elaborato = TElaborato::Unico);

struct TEsitoRelazione {
    bool scritto = false;   // the file holds the new report
    bool interrotto = false;
    std::filesystem::path file;
    std::vector<TParagrafoSaltato> saltati;
};

// A whole run into `file`: settings of the record, first chapter number and
// first page; the document is written beside the file and renamed over it
// only when complete, so a failed run (a writer's error, a full disk, a
// folder that cannot be written) leaves the earlier report as it was. Errors
// reach the caller as EMovra with an Italian message.
TEsitoRelazione CreaRelazioneSuFile(const std::filesystem::path& file, int primoCapitolo = 1, int primaPagina = 1,
                                    TElaborato elaborato = TElaborato::Unico);

// The document list: `base` + ".Relazione.rtf" and `base` + ".Tabulati.rtf"
// (the listing numbers its pages from 1). Both are written beside the old
// ones and take their names only when both are complete: a failed run
// leaves the earlier pair as it was. A run stopped by the user in the main
// report keeps what it wrote and writes no listing (an older one is
// removed: its tables would not match the new references).
struct TEsitoListaElaborati {
    TEsitoRelazione relazione, tabulati;
};
TEsitoListaElaborati CreaListaElaborati(const std::filesystem::path& base, int primoCapitolo = 1,
                                        int primaPagina = 1);

// Lines of the skipped-paragraph notice ("Paragrafi non scritti: ...").
std::string DescriviParagrafiSaltati(const std::vector<TParagrafoSaltato>& saltati);

// The closing chapter of a report that left ticked paragraphs out: their
// titles and reasons, so that the document says what it lacks (the run
// goes on to the document without stopping on a message). Nothing when
// the list is empty.
inline constexpr const char* TitoloParagrafiNonScritti = "Paragrafi non scritti";
void StampaParagrafiNonScritti(const std::vector<TParagrafoSaltato>& saltati);

} // namespace report
