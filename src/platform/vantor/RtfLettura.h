#pragma once
// A reader of the RTF that Rtfdoc writes (and of plain RTF of other writers,
// as far as text, tables and headings go). Damaged input gives
// EFileDanneggiato with an Italian message, never a crash.
#include <atomic>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/vantor/RtfModello.h"

namespace vantor {

struct RtfLettoParagrafo {
    std::string testo;     // UTF-8; tabs as '\t'
    int livelloSommario = 0; // outline level + 1 of a heading, 0 for body text
    bool grassetto = false;  // some of its text is bold
};

struct RtfLettoTabella {
    std::vector<std::vector<std::string>> righe;
};

struct RtfLetto {
    std::vector<std::variant<RtfLettoParagrafo, RtfLettoTabella>> blocchi;
    std::string intestazione;
    std::string piePagina;
    std::vector<std::string> sommario; // entries of a table-of-contents field
    int immagini = 0;
    int forme = 0;
    int saltiPagina = 0;
    // Where the pages break (a page break, a paragraph that starts a page, a
    // section that starts on a new page): the index in `blocchi` of the block that opens the new
    // page, in order; blocchi.size() for a break after the last block.
    std::vector<std::size_t> posizioniSaltiPagina;
};

RtfLetto LeggiRtf(std::string_view rtf);

// The whole document in the writer's model, so that what is read can be
// shown, edited and written again: formatted runs, paragraph layout, tables
// with their cells, PNG pictures, page breaks in place, the table of
// contents with its entries, header, footer, margins and orientation, the
// drawing objects of the body (rectangles, lines, text boxes) with the
// paragraph they are anchored to. Pictures of other formats and drawing
// objects inside tables or headers are left out (counted by LeggiRtf).
RtfDocumento LeggiDocumentoRtf(std::string_view rtf);

// The same, for a reader beside a window: `avanzamento` (when given) follows
// the share of the text read, 0 to 1; `interrompi` set stops the reading
// with EInterrotto. `soloInizio`: the text is the first part of a longer
// document (read that far from its file), cut anywhere: a control word cut
// is left out, and so are the paragraph, the table row, the picture and the
// drawing object still open at the cut; the blocks before them are read as
// in the whole document.
struct TControlloLetturaRtf {
    const std::atomic<bool>* interrompi = nullptr;
    std::atomic<double>* avanzamento = nullptr;
    bool soloInizio = false;
};
RtfDocumento LeggiDocumentoRtf(std::string_view rtf, const TControlloLetturaRtf& controllo);

} // namespace vantor
