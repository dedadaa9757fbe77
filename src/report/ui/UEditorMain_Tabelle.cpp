// The report editor's table commands at the caret: rows and columns added
// and deleted, cells selected, filled, aligned, merged and split, the grid.
#include "report/ui/UEditorMain.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <set>
#include <vector>

#include "report/ui/UEditorDocumento.h"

// Runs the table commands on the table that holds the editor's caret, and returns false when there
// is none. Inserting goes by the caret's cell and its spans, while deleting, colouring and
// aligning cover the selected block of cells, or the caret's cell when no block is selected. A
// long table may be kept as several tables in a row: TabellaElimina and TabellaGriglia gather
// these pieces through PezziTabellaLunga and treat them as one, while the other commands work on
// the piece at the caret. Deleting all the rows or columns ends in TabellaElimina.
bool TFEditorBrivonMain::TabellaInserisciRiga(bool sotto)
{
    QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return false;
    const QTextTableCell cella = t->cellAt(c);
    // A merged cell is passed as a whole: one covering rows 2 and 3 puts the new row at 4 when
    // inserting below, at 2 when inserting above.
    t->insertRows(sotto ? cella.row() + cella.rowSpan() : cella.row(), 1);
    return true;
}

bool TFEditorBrivonMain::TabellaInserisciColonna(bool destra)
{
    QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return false;
    const QTextTableCell cella = t->cellAt(c);
    const int dove = destra ? cella.column() + cella.columnSpan() : cella.column();
    // The new column takes the width of the one beside it.
    QTextTableFormat tf = t->format();
    auto vincoli = tf.columnWidthConstraints();
    t->insertColumns(dove, 1);
    // An empty list means that no column has a width set, and it stays empty.
    if (!vincoli.isEmpty()) {
        const int da = std::clamp(cella.column(), 0, static_cast<int>(vincoli.size()) - 1);
        // The place may equal the size, which appends: with three widths and a new last column,
        // the insertion is at 3 while the index read stops at 2.
        vincoli.insert(std::clamp(dove, 0, static_cast<int>(vincoli.size())), vincoli[da]);
        // Read anew, because the earlier copy describes the table with its old number of columns.
        tf = t->format();
        tf.setColumnWidthConstraints(vincoli);
        t->setFormat(tf);
    }
    return true;
}

namespace {

// The cells a table command works on: the selected block, else the cell
// at the caret.
struct TCelleScelte {
    // First index and count, not first and last: rows 2 to 4 are riga 2, righe 3.
    int riga = 0, righe = 1, colonna = 0, colonne = 1;
};

// t must be the table c stands in. Without a block of cells the counts stay 1, even if the caret's
// cell is merged over several rows or columns.
TCelleScelte CelleScelte(const QTextCursor& c, QTextTable* t)
{
    TCelleScelte s;
    if (c.hasComplexSelection()) {
        c.selectedTableCells(&s.riga, &s.righe, &s.colonna, &s.colonne);
    } else {
        const QTextTableCell cella = t->cellAt(c);
        s.riga = cella.row();
        s.colonna = cella.column();
    }
    return s;
}

} // namespace

bool TFEditorBrivonMain::TabellaEliminaRiga()
{
    const QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return false;
    const TCelleScelte s = CelleScelte(c, t);
    // A table cannot be left without rows, so choosing all of them removes the table itself;
    // TabellaElimina finds it again from the caret.
    if (s.righe >= t->rows())
        return TabellaElimina();
    t->removeRows(s.riga, s.righe);
    return true;
}

bool TFEditorBrivonMain::TabellaEliminaColonna()
{
    const QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return false;
    const TCelleScelte s = CelleScelte(c, t);
    if (s.colonne >= t->columns())
        return TabellaElimina();
    QTextTableFormat tf = t->format();
    // Copied before the removal, while the column indexes in s still match: taking columns 1 and 2
    // out of widths a, b, c, d leaves a, d.
    auto vincoli = tf.columnWidthConstraints();
    t->removeColumns(s.colonna, s.colonne);
    // A list too short to cover the removed columns is not touched.
    if (vincoli.size() >= s.colonna + s.colonne) {
        vincoli.remove(s.colonna, s.colonne);
        tf = t->format();
        tf.setColumnWidthConstraints(vincoli);
        t->setFormat(tf);
    }
    return true;
}

namespace {

// The pieces of the long table `t` belongs to, in order (`t` alone when it is
// a table of its own): the pieces of one table follow one another in the
// root frame, each after the first marked as following.
std::vector<QTextTable*> PezziTabellaLunga(QTextTable* t)
{
    // A format without the property gives 0, which marks a table of its own.
    const int numero = t->format().property(editorrel::PropTabellaLunga).toInt();
    if (numero <= 0 || t->parentFrame() == nullptr)
        return {t};
    const QList<QTextFrame*> figli = t->parentFrame()->childFrames();
    const auto qui = figli.indexOf(t);
    // Null for a frame that is not a table, or is a table with another number.
    auto diQuesta = [&](qsizetype i) {
        auto* x = qobject_cast<QTextTable*>(figli[i]);
        return x && x->format().property(editorrel::PropTabellaLunga).toInt() == numero ? x : nullptr;
    };
    qsizetype da = qui, a = qui;
    // Going back asks whether the current piece is marked as following, going forward whether the
    // next one is. The number alone is not enough: in A, B and C (both following), then D with the
    // same number but no mark, starting from B gives A to C and leaves D out.
    while (da > 0 && figli[da]->format().property(editorrel::PropSegueTabella).toBool() && diQuesta(da - 1))
        --da;
    while (a + 1 < figli.size() && diQuesta(a + 1) && figli[a + 1]->format().property(editorrel::PropSegueTabella).toBool())
        ++a;
    std::vector<QTextTable*> pezzi;
    for (qsizetype i = da; i <= a; ++i)
        pezzi.push_back(qobject_cast<QTextTable*>(figli[i]));
    return pezzi;
}

} // namespace

bool TFEditorBrivonMain::TabellaElimina()
{
    QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return false;
    // A long table shown in pieces goes whole, as one step to undo.
    const std::vector<QTextTable*> pezzi = PezziTabellaLunga(t);
    QTextCursor tutto(editor_->document());
    // The positions one before the first cell and one past the end take in the table's own
    // boundary characters, so the table goes and not just its text. Whatever lies between the
    // pieces goes with them.
    tutto.setPosition(pezzi.front()->firstPosition() - 1);
    tutto.setPosition(pezzi.back()->lastPosition() + 1, QTextCursor::KeepAnchor);
    tutto.removeSelectedText();
    return true;
}

// cosa is 0 for the whole table, 1 for the rows, 2 for the columns and 3 for the caret's cell;
// other values return false.
bool TFEditorBrivonMain::TabellaSeleziona(int cosa)
{
    QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    if (!t || cosa < 0 || cosa > 3)
        return false;
    // The rows and columns the caret or the selection covers.
    int riga = t->cellAt(c).row(), righe = 1, colonna = t->cellAt(c).column(), colonne = 1;
    if (c.hasComplexSelection())
        c.selectedTableCells(&riga, &righe, &colonna, &colonne);
    if (cosa == 0 || cosa == 2) {
        riga = 0;
        righe = t->rows();
    }
    // For example cosa 1 with the caret in row 2 of a four-column table selects from cell (2, 0)
    // to cell (2, 3).
    if (cosa == 0 || cosa == 1) {
        colonna = 0;
        colonne = t->columns();
    }
    // A selection of cells runs from the first cell to the start of the
    // last one (its end would reach into the next row); one cell alone is
    // its text.
    QTextCursor s = c;
    if (cosa == 3 || (righe == 1 && colonne == 1)) {
        const QTextTableCell cella = cosa == 3 ? t->cellAt(c) : t->cellAt(riga, colonna);
        s.setPosition(cella.firstCursorPosition().position());
        s.setPosition(cella.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    } else {
        s.setPosition(t->cellAt(riga, colonna).firstCursorPosition().position());
        s.setPosition(t->cellAt(riga + righe - 1, colonna + colonne - 1).firstCursorPosition().position(),
                      QTextCursor::KeepAnchor);
    }
    // textCursor() returned a copy, so the selection shows only once it is set back.
    editor_->setTextCursor(s);
    return true;
}

// An invalid colour removes the fill.
bool TFEditorBrivonMain::TabellaColoreCelle(const QColor& colore)
{
    QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return false;
    // For a merged cell these are its first row and column, so the test in the loop accepts it.
    int riga = t->cellAt(c).row(), righe = 1, colonna = t->cellAt(c).column(), colonne = 1;
    if (c.hasComplexSelection())
        c.selectedTableCells(&riga, &righe, &colonna, &colonne);
    // One step to undo for all the cells.
    c.beginEditBlock();
    for (int r = riga; r < riga + righe; ++r)
        for (int k = colonna; k < colonna + colonne; ++k) {
            QTextTableCell cella = t->cellAt(r, k);
            // A merged cell once, at its first row and column.
            if (cella.row() != r || cella.column() != k)
                continue;
            // Starting from the cell's present format keeps its other properties, such as padding
            // and vertical alignment.
            QTextTableCellFormat f = cella.format().toTableCellFormat();
            if (colore.isValid())
                f.setBackground(colore);
            else
                f.clearBackground();
            cella.setFormat(f);
        }
    c.endEditBlock();
    return true;
}

bool TFEditorBrivonMain::TabellaAllineamentoVerticale(int allineamento)
{
    QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return false;
    int riga = t->cellAt(c).row(), righe = 1, colonna = t->cellAt(c).column(), colonne = 1;
    if (c.hasComplexSelection())
        c.selectedTableCells(&riga, &righe, &colonna, &colonne);
    // 1 is middle, 2 bottom, and any other value top.
    const auto a = allineamento == 1   ? QTextCharFormat::AlignMiddle
                   : allineamento == 2 ? QTextCharFormat::AlignBottom
                                       : QTextCharFormat::AlignTop;
    c.beginEditBlock();
    for (int r = riga; r < riga + righe; ++r)
        for (int k = colonna; k < colonna + colonne; ++k) {
            QTextTableCell cella = t->cellAt(r, k);
            // cellAt returns a merged cell at each place it covers: one over columns 1 and 2 comes
            // up twice and is formatted at column 1.
            if (cella.row() != r || cella.column() != k)
                continue;
            QTextTableCellFormat f = cella.format().toTableCellFormat();
            f.setVerticalAlignment(a);
            cella.setFormat(f);
        }
    c.endEditBlock();
    return true;
}

bool TFEditorBrivonMain::TabellaUnisciCelle()
{
    QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    // A selection of text inside one cell is not a block of cells, so there is nothing to merge.
    if (!t || !c.hasComplexSelection())
        return false;
    t->mergeCells(c);
    return true;
}

bool TFEditorBrivonMain::TabellaDividiCella()
{
    QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return false;
    const QTextTableCell cella = t->cellAt(c);
    // Qt splits only cells that span several rows or columns.
    if (cella.rowSpan() == 1 && cella.columnSpan() == 1)
        return false;
    // The 1, 1 is the span left to each cell: one merged over 2 rows and 3 columns becomes six
    // single cells.
    t->splitCell(cella.row(), cella.column(), 1, 1);
    return true;
}

bool TFEditorBrivonMain::TabellaGriglia(bool visibile)
{
    QTextTable* t = editor_->textCursor().currentTable();
    if (!t)
        return false;
    // This cursor serves just to open the edit block, which makes the pieces' changes one undo
    // step; the user's caret and selection are not used for it.
    QTextCursor passo(editor_->document());
    passo.beginEditBlock();
    for (QTextTable* pezzo : PezziTabellaLunga(t)) {
        QTextTableFormat tf = pezzo->format();
        // The grid is the table's border width, and a width of 0 draws no lines.
        tf.setBorder(visibile ? 0.5 : 0);
        pezzo->setFormat(tf);
    }
    passo.endEditBlock();
    return true;
}
