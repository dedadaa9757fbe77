#pragma once
// The report editor's document engine, apart from its window: a report in
// the writer's model <-> Qt rich text, and the split of the text into the
// pages it prints on. The window, the page view, the printer and the tests
// all go through these, so what is shown is what is printed and saved.
#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QTextFormat>
#include <QTextOption>
#include <functional>
#include <memory>
#include <vector>

#include "platform/vantor/RtfModello.h"

class QObject;
class QTextDocument;
class QPainter;
class QPagedPaintDevice;

namespace editorrel {

// Properties kept in the rich text for what Qt does not show itself.
enum Proprieta : int {
    PropLivello = 0x100000 + 1,   // block: outline level of a heading
    PropSommario = 0x100000 + 2,  // table frame: the table of contents
    PropBordi = 0x100000 + 3,     // block: borders, bits 1 top 2 bottom 4 left 8 right
    PropSpessoreBordo = 0x100000 + 4,
    PropPng = 0x100000 + 5, // image: the PNG it was read from, written back unchanged
    PropForme = 0x100000 + 6, // block: its drawing objects (boxes, lines, text boxes), serialised
    // A long table is shown as a run of tables of a few rows each (Qt lays a
    // table out at once, in time growing faster than its rows): every piece
    // carries the table's number, the pieces after the first are marked, and
    // saving joins them back into the one table they came from.
    PropTabellaLunga = 0x100000 + 7, // table frame: number of the long table it is a piece of
    PropSegueTabella = 0x100000 + 8, // table frame: a piece after the first
    PropGiunto = 0x100000 + 9,       // block: the empty paragraph between two pieces
    PropTieniConSeguente = 0x100000 + 10, // block: kept on the page of the next paragraph (a heading)
};

// Rows of a piece of a long table (more when a vertical merge would be cut).
constexpr int kRigheBloccoTabella = 100;

// Qt measures a paragraph's tab stops from where each of its lines starts
// and keeps one list of stops for the paragraph; the file and the ruler
// measure them from the text area's edge: the twips from the text area's
// edge where Qt's stops start on the first line (left indent plus first-line
// indent). On the later lines of a paragraph with a first-line indent the
// stops would sit that indent off: the pages' copy divides such a paragraph
// after its first line (TImpaginato), the editable draft keeps Qt's one list.
double OrigineTabulazioniTwip(const QTextBlockFormat& bf);

// A tab stop of the file's kind (0 left, 1 centre, 2 right, 3 decimal) at
// `posizionePx`, and the kind of a Qt stop: the ruler adds and shows them.
QTextOption::Tab TabDi(double posizionePx, int tipo);
int TipoTab(const QTextOption::Tab& t);

// The drawing objects of a paragraph in a block property and back; the page
// view draws them where the report places them.
QByteArray SerializzaForme(const std::vector<vantor::RtfForma>& forme);
std::vector<vantor::RtfForma> DeserializzaForme(const QByteArray& dati);

// Fills `doc` (emptied first) with the document. Page breaks start the
// next block on a new page; the table of contents becomes a table marked
// PropSommario whose page numbers `AggiornaSommario` writes.
// `conSommario` false leaves the table of contents out. Tables longer than
// kRigheBloccoTabella rows are shown as a run of pieces that never cut a
// vertical merge (`righeBlocco` rows, 0: tables kept whole). `avanzamento`,
// when given, is told the share done (0-1) now and then.
void DocumentoInTesto(const vantor::RtfDocumento& d, QTextDocument& doc, bool conSommario = true,
                      const std::function<void(double)>& avanzamento = {}, int righeBlocco = kRigheBloccoTabella);

// The rows where the pieces of a table start (the first is 0): at most
// `righe` rows a piece, a piece boundary never inside a vertical merge.
std::vector<int> InizioBlocchiTabella(const vantor::RtfTabella& t, int righe = kRigheBloccoTabella);

// True when the document holds a table of contents to be given page numbers.
bool HaSommario(const QTextDocument& doc);

// The edited text back in the writer's model, with `impostazioni` as the
// page settings. Headings are numbered again as table-of-contents entries.
vantor::RtfDocumento TestoInDocumento(const QTextDocument& doc, const vantor::RtfImpostazioni& impostazioni);

// Page size and margins of a document on paper, in screen pixels.
struct TPagina {
    QSizeF dimensione;
    double margineSx = 0, margineDx = 0, margineSup = 0, margineInf = 0;
};
TPagina PaginaDi(const vantor::RtfImpostazioni& imp);

// A copy of the document laid out on pages. Page numbers count from 1.
// Laid out at once, or (`subito` false) a stretch at a time by Avanza, so
// that a long document is laid out with the window alive; the questions
// below finish the layout first when it is not complete.
class TImpaginato {
public:
    TImpaginato(const QTextDocument& doc, const TPagina& pagina, bool subito = true);
    // Lays out `copia` itself (a document built apart, from the same report,
    // spares the copy of a long one).
    TImpaginato(std::unique_ptr<QTextDocument> copia, const TPagina& pagina, bool subito = true);
    ~TImpaginato();
    // Lays out the next stretch, for about `millisecondi`; true when the
    // whole document is laid out.
    bool Avanza(int millisecondi);
    bool Completo() const { return completo_; }
    // Share of the document laid out, 0 to 1.
    double Avanzamento() const;
    int NumeroPagine() const;
    // The page a document position (of the original document) falls on.
    int PaginaDi(int posizione) const;
    // Text of one page, blocks separated by '\n' (cells too).
    QString TestoPagina(int pagina) const;
    // Draws page `pagina` with its header and footer into `painter`,
    // whose device is `larghezzaPx` pixels wide for the whole sheet. With
    // `margini` the text area is outlined (a dotted grey frame at the
    // margins), for the page view on the screen only.
    void DisegnaPagina(QPainter& painter, int pagina, double scala, const QString& intestazione,
                       const QString& piePagina, bool intestazioneQui, bool margini = false) const;
    // Prints every page on `stampante` (a printer or a PDF writer); false
    // when the device could not be opened or written.
    // `pagina`, when given, is told each page drawn and may stop the print by
    // returning false (the print then reports failure). `margini` as in
    // DisegnaPagina: the screen's page view, never a print or a PDF.
    bool Stampa(QPagedPaintDevice& stampante, const vantor::RtfImpostazioni& imp,
                const std::function<bool(int pagina, int pagine)>& pagina = {}, bool margini = false) const;

    // The pages of the headings of its copy, in order (for the summary).
    std::vector<int> PagineTitoli() const;
    // Writes the summary's page numbers into the copy too, as in the document.
    void ScriviSommario(const std::vector<int>& pagine);

private:
    void prepara(bool subito);
    void completa() const;
    struct TForma {
        int pagina;
        double y;
        QByteArray dati;
    };
    const std::vector<TForma>& forme() const;
    // The paragraphs with a first-line indent and a tab after their first
    // line divided after it, in the copy; returns how many.
    int dividiPrimeRighe() const;

    std::unique_ptr<QTextDocument> copia_;
    std::unique_ptr<QObject> fermaTimer_;
    TPagina pagina_;
    mutable bool completo_ = false;
    int fatto_ = 0;      // characters laid out so far
    int passo_ = 4000; // characters a stretch, tuned to the time asked
    // The paragraphs that carry drawing objects, found once.
    mutable bool formeTrovate_ = false;
    mutable std::vector<TForma> forme_;
};

// Replaces every occurrence of `cerca` with `con` as one undo step;
// returns how many were replaced.
int SostituisciTutto(QTextDocument& doc, const QString& cerca, const QString& con, int opzioniRicerca);

// The summary tables of `doc` take the page of each heading as laid out
// on `pagina`; returns the number of entries written. A document without a
// table of contents is not laid out for it.
int AggiornaSommario(QTextDocument& doc, const TPagina& pagina);
// The same with `doc` already laid out in `pagine`.
int AggiornaSommario(QTextDocument& doc, const TImpaginato& pagine);
// Writes `pagine` (a page a heading, in order) into the summary tables.
int ScriviPagineSommario(QTextDocument& doc, const std::vector<int>& pagine);

} // namespace editorrel
