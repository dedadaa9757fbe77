#pragma once
// The report editor's document engine, apart from its window: a report in
// the writer's model <-> Qt rich text, and the split of the text into the
// pages it prints on. The window, the page view, the printer and the tests
// all go through these, so what is shown is what is printed and saved.
#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "platform/vantor/RtfModello.h"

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
};

// The drawing objects of a paragraph in a block property and back; the page
// view draws them where the report places them.
QByteArray SerializzaForme(const std::vector<vantor::RtfForma>& forme);
std::vector<vantor::RtfForma> DeserializzaForme(const QByteArray& dati);

// Fills `doc` (emptied first) with the document. Page breaks start the
// next block on a new page; the table of contents becomes a table marked
// PropSommario whose page numbers `AggiornaSommario` writes.
// `conSommario` false leaves the table of contents out.
void DocumentoInTesto(const vantor::RtfDocumento& d, QTextDocument& doc, bool conSommario = true);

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
class TImpaginato {
public:
    TImpaginato(const QTextDocument& doc, const TPagina& pagina);
    ~TImpaginato();
    int NumeroPagine() const;
    // The page a document position (of the original document) falls on.
    int PaginaDi(int posizione) const;
    // Text of one page, blocks separated by '\n' (cells too).
    QString TestoPagina(int pagina) const;
    // Draws page `pagina` with its header and footer into `painter`,
    // whose device is `larghezzaPx` pixels wide for the whole sheet.
    void DisegnaPagina(QPainter& painter, int pagina, double scala, const QString& intestazione,
                       const QString& piePagina, bool intestazioneQui) const;
    // Prints every page on `stampante` (a printer or a PDF writer); false
    // when the device could not be opened or written.
    bool Stampa(QPagedPaintDevice& stampante, const vantor::RtfImpostazioni& imp) const;

private:
    std::unique_ptr<QTextDocument> copia_;
    TPagina pagina_;
};

// Replaces every occurrence of `cerca` with `con` as one undo step;
// returns how many were replaced.
int SostituisciTutto(QTextDocument& doc, const QString& cerca, const QString& con, int opzioniRicerca);

// The summary tables of `doc` take the page of each heading as laid out
// on `pagina`; returns the number of entries written.
int AggiornaSommario(QTextDocument& doc, const TPagina& pagina);

} // namespace editorrel
