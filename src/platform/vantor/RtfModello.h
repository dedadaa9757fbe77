#pragma once
// In-memory form of a report document: what the writer procedures of Rtfdoc
// build and what the emitter turns into RTF. Texts are UTF-8 and already free
// of in-band markers; styles are resolved per run.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/vantor/Strutture.h"

#include "platform/vantor/Codifica.h"

namespace vantor {

enum class RtfFont : uint8_t { TimesNewRoman = 0, Arial = 1, CourierNew = 2, Symbol = 3 };

struct RtfFormatoCarattere {
    RtfFont font = RtfFont::TimesNewRoman;
    int dimensione = 10; // points
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    bool pedice = false;
    bool apice = false;
    TColor colore = clBlack;
    bool barrato = false;
    // A face other than the four above (a document edited by the user);
    // empty: `font` names it.
    std::string nomeFont;
    // The text's own background (highlighting); clNone: none.
    TColor evidenziato = clNone;
    // The address the text links to (a HYPERLINK field around the run;
    // "#name" for a bookmark of the document); empty: no link. Kept, never
    // followed by the program.
    std::string collegamento;
    bool operator==(const RtfFormatoCarattere&) const = default;
};

struct RtfRun {
    std::string testo; // UTF-8; '\t' is a tab
    RtfFormatoCarattere formato;
};

// A bitmap placed in the text, already encoded as PNG.
struct RtfImmagine {
    std::vector<uint8_t> png;
    int larghezzaPx = 0;
    int altezzaPx = 0;
    int scala = 100; // percent
};

// A drawing object anchored to its paragraph (rectangle, line, text box).
struct RtfForma {
    enum class Tipo { Rettangolo, Linea, TestoBox } tipo = Tipo::Rettangolo;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // cm from the left margin and the paragraph top
    double spessoreCm = 0.0;
    TColor coloreLinea = clBlack;
    TColor coloreRiempimento = clNone;
    int stilePenna = 0; // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    bool riempito = false;
    bool verticale = false;
    std::vector<RtfRun> testo; // text boxes only
    int allineamentoTesto = 0;
};

using RtfElemento = std::variant<RtfRun, RtfImmagine, RtfForma>;

struct RtfParagrafo {
    int allineamento = 0; // 0 left, 1 right, 2 centre, 3 justified
    std::vector<double> tabulazioniCm;
    // Kind of each stop, by index (a stop past the end is a left one):
    // 0 left, 1 centre (\tqc), 2 right (\tqr), 3 decimal (\tqdec).
    std::vector<int> tipiTabulazione;
    TColor sfondo = clNone;
    int spessoreBordo = 0;
    bool bordoSopra = false, bordoSotto = false, bordoSinistra = false, bordoDestra = false;
    int livelloSommario = 0; // 1..6 when the paragraph is a table-of-contents entry
    int segnalibro = 0;      // number of its bookmark when it is an entry
    // Indents and spacing in twips; line spacing in percent of single (0 = single).
    int rientroSinistro = 0, rientroDestro = 0, rientroPrimaRiga = 0;
    int spazioPrima = 0, spazioDopo = 0;
    int interlinea = 0;
    // Kept on the page of the paragraph that follows (a heading never left
    // alone at a page's foot).
    bool tieniConSeguente = false;
    std::vector<RtfElemento> elementi;
};

struct RtfCella {
    int larghezza = 0; // twips
    int allineamento = 0;
    int allineamentoVerticale = 0; // 0 top, 1 centre, 2 bottom
    TColor sfondo = clNone;
    bool unioneVerticaleInizio = false;
    bool unioneVerticaleSegue = false;
    std::vector<RtfRun> runs;
};

struct RtfRiga {
    bool intestazione = false;
    std::vector<RtfCella> celle;
};

struct RtfTabella {
    bool bordi = true;
    int allineamento = 0; // 0 left, 1 centre, 2 right
    std::vector<RtfRiga> righe;
};

struct RtfSaltoPagina {};

// Where the table of contents goes.
struct RtfSommario {};

// The hidden bookmark (Word hides the names that start with "_") that marks
// the place of the table of contents in the written file; its entries are
// the paragraphs that end in a PAGEREF field to a heading's "_Toc" bookmark.
inline constexpr const char* kSegnalibroSommario = "_SommarioRelazione";

using RtfBlocco = std::variant<RtfParagrafo, RtfTabella, RtfSaltoPagina, RtfSommario>;

struct RtfVoceSommario {
    std::string testo;
    int livello = 1;
    int segnalibro = 0;
};

struct RtfImpostazioni {
    std::string intestazione;
    std::string piePagina;   // "." = page numbers only
    bool numeriPagina = false;
    double margineSx = 2, margineDx = 2, margineSup = 2, margineInf = 2; // cm
    bool intestazionePrimaPagina = true;
    bool orizzontale = false;
    int primaPagina = 1;
};

struct RtfDocumento {
    RtfImpostazioni impostazioni;
    std::vector<RtfBlocco> blocchi;
    std::vector<RtfVoceSommario> sommario;
};

} // namespace vantor

namespace vantor {

// The character that a Symbol-font byte shows (Greek letters, relations).
char32_t DaSimbolo(char32_t c);

} // namespace vantor
