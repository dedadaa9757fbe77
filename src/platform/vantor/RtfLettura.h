#pragma once
// A reader of the RTF that Rtfdoc writes (and of plain RTF of other writers,
// as far as text, tables and headings go). Damaged input gives
// EFileDanneggiato with an Italian message, never a crash.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
};

RtfLetto LeggiRtf(std::string_view rtf);

} // namespace vantor
