#pragma once
// The report driver: writes the ticked paragraphs in one fixed order, and the
// report run that writes the RTF file.
#include <filesystem>
#include <string>
#include <vector>

#include "report/URegistroParagrafi.h"

namespace report {

// The driver: writes the ticked paragraphs into the open document.
void ScriviRelazione();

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
TEsitoRelazione CreaRelazioneSuFile(const std::filesystem::path& file, int primoCapitolo = 1, int primaPagina = 1);

// Lines of the skipped-paragraph notice ("Paragrafi non scritti: ...").
std::string DescriviParagrafiSaltati(const std::vector<TParagrafoSaltato>& saltati);

// The closing chapter of a report that left ticked paragraphs out: their
// titles and reasons, so that the document says what it lacks (the run
// goes on to the document without stopping on a message). Nothing when
// the list is empty.
inline constexpr const char* TitoloParagrafiNonScritti = "Paragrafi non scritti";
void StampaParagrafiNonScritti(const std::vector<TParagrafoSaltato>& saltati);

} // namespace report
