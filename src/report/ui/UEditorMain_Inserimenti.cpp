// The report editor's insertions and text commands at the caret: the
// horizontal rule, links (made from a typed address or the word under the
// caret, followed when they can be opened), case changes, the highlight
// colour, symbols and the move to the next object. Part of the editor
// window (UEditorMain.cpp), apart for its size.
#include "report/ui/UEditorMain.h"

#include <QApplication>
#include <QColor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include "report/ui/UEditorDocumento.h"

// Works on a copy of the caret, which is handed back at the end so that typing goes on below the
// line. The edit block makes both insertions one step to undo.
void TFEditorBrivonMain::InserisciLineaOrizzontale()
{
    QTextCursor c = editor_->textCursor();
    c.beginEditBlock();
    QTextBlockFormat f;
    f.setProperty(editorrel::PropBordi, 2);
    f.setProperty(editorrel::PropSpessoreBordo, 1);
    // Drawn by Qt as the block's bottom rule; kept as a bottom border.
    f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    // The first new block carries the rule and the second is plain, so the rule stays on an empty
    // paragraph of its own. With the caret between "ab" and "cd" the result is "ab", the ruled
    // block, then "cd".
    c.insertBlock(f);
    c.insertBlock(QTextBlockFormat());
    c.endEditBlock();
    editor_->setTextCursor(c);
}

// One method both sets and removes links: an empty `indirizzo` means removal. `testo` counts only
// when there is neither a selection nor a word at the caret; otherwise the text already there
// becomes the link.
bool TFEditorBrivonMain::InserisciCollegamento(const QString& indirizzo, const QString& testo)
{
    // The whole address is checked before the edit block opens, so a refusal leaves neither a
    // change nor an empty undo step.
    for (const QChar ch : indirizzo)
        if (ch == QLatin1Char('"') || ch.category() == QChar::Other_Control || ch == QChar::LineSeparator ||
            ch == QChar::ParagraphSeparator)
            return false;
    QTextCursor c = editor_->textCursor();
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    c.beginEditBlock();
    // Takes the link's properties out of a copy of a format and leaves font, size and the rest.
    // Used for removing links and for the text typed after a new one.
    const auto senzaCollegamento = [](QTextCharFormat g) {
        g.setAnchor(false);
        g.clearProperty(QTextFormat::AnchorHref);
        g.setFontUnderline(false);
        g.clearForeground();
        return g;
    };
    if (indirizzo.isEmpty()) {
        // The link taken away, run by run: each keeps its own look but for
        // the link's underline and colour.
        const int inizio = c.selectionStart(), fine = c.selectionEnd();
        for (QTextBlock b = editor_->document()->findBlock(inizio); b.isValid() && b.position() <= fine;
             b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                // The run is cut to the selection: with 5 to 12 selected and a link run from 8 to
                // 20, only 8 to 12 changes and the rest stays a link.
                const int a = std::max(inizio, fr.position()), z = std::min(fine, fr.position() + fr.length());
                if (a >= z || !fr.charFormat().isAnchor())
                    continue;
                QTextCursor pezzo(editor_->document());
                pezzo.setPosition(a);
                pezzo.setPosition(z, QTextCursor::KeepAnchor);
                // The format is set, not merged: a merge can add or overwrite properties but
                // cannot drop the ones cleared here.
                pezzo.setCharFormat(senzaCollegamento(fr.charFormat()));
            }
        // This branch returns early, so it has to close the edit block itself.
        c.endEditBlock();
        return true;
    }
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(indirizzo);
    f.setFontUnderline(true);
    f.setForeground(QColor(0, 0, 255));
    if (c.hasSelection()) {
        // Merging changes only the four link properties, so bold, size or font that vary inside
        // the selection survive.
        c.mergeCharFormat(f);
    } else {
        QTextCharFormat g = c.charFormat();
        g.merge(f);
        c.insertText(testo.isEmpty() ? indirizzo : testo, g);
        // What is typed after the link is plain text.
        editor_->setTextCursor(c);
        // Has to follow setTextCursor, because moving the caret takes the typing format from the
        // character before it, which here is the link's last one.
        editor_->setCurrentCharFormat(senzaCollegamento(c.charFormat()));
    }
    c.endEditBlock();
    return true;
}

QString TFEditorBrivonMain::IndirizzoDellaParola(const QString& parola)
{
    static const QRegularExpression posta(QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"));
    for (const QChar ch : parola)
        if (ch == QLatin1Char('"') || ch == QLatin1Char('<') || ch == QLatin1Char('>') || ch.isSpace() ||
            ch.category() == QChar::Other_Control)
            return {};
    const auto inizia = [&parola](const char* p) { return parola.startsWith(QLatin1String(p), Qt::CaseInsensitive); };
    if ((inizia("http://") && parola.size() > 7) || (inizia("https://") && parola.size() > 8))
        return parola;
    if (inizia("www.") && parola.indexOf(QLatin1Char('.'), 4) > 4)
        return QStringLiteral("http://") + parola;
    if (inizia("mailto:") && parola.size() > 7)
        return parola;
    if (posta.match(parola).hasMatch())
        return QStringLiteral("mailto:") + parola;
    return {};
}

// Called from eventFilter before the editor receives the key, so the caret still stands right
// after the word and the space or new line is not yet in the text.
bool TFEditorBrivonMain::CollegaIndirizzoDigitato()
{
    if (anteprima || editor_->isReadOnly())
        return false;
    QTextCursor c = editor_->textCursor();
    if (c.hasSelection())
        return false;
    const QTextBlock b = c.block();
    const QString testo = b.text();
    const int fine = c.position() - b.position();
    int inizio = fine;
    while (inizio > 0 && !testo.at(inizio - 1).isSpace())
        --inizio;
    // The punctuation that ends a sentence is not part of the address.
    int z = fine;
    while (z > inizio && QStringLiteral(".,;:!?)]'").contains(testo.at(z - 1)))
        --z;
    if (z <= inizio)
        return false;
    const QString indirizzo = IndirizzoDellaParola(testo.mid(inizio, z - inizio));
    if (indirizzo.isEmpty())
        return false;
    QTextCursor parola(editor_->document());
    parola.setPosition(b.position() + inizio);
    parola.setPosition(b.position() + z, QTextCursor::KeepAnchor);
    for (int k = inizio; k < z; ++k) {
        QTextCursor uno(editor_->document());
        // A cursor's charFormat() is that of the character before it, hence the + 1 to read
        // character k. One character already in a link is enough to leave the word alone.
        uno.setPosition(b.position() + k + 1);
        if (uno.charFormat().isAnchor())
            return false;
    }
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(indirizzo);
    f.setFontUnderline(true);
    f.setForeground(QColor(0, 0, 255));
    parola.mergeCharFormat(f);
    // What is typed next is plain text.
    QTextCharFormat dopo = editor_->currentCharFormat();
    dopo.setAnchor(false);
    dopo.clearProperty(QTextFormat::AnchorHref);
    dopo.setFontUnderline(false);
    dopo.clearForeground();
    // With punctuation between the address and the caret, the character before the caret is
    // already outside the link, and the typing format needs no reset.
    if (z == fine)
        editor_->setCurrentCharFormat(dopo);
    return true;
}

bool TFEditorBrivonMain::CollegamentoApribile(const QString& indirizzo)
{
    const QUrl u(indirizzo, QUrl::StrictMode);
    const QString schema = u.scheme().toLower();
    if (!u.isValid())
        return false;
    // A mail address has no host; its recipient is in the path, so that is what must not be empty.
    if (schema == QLatin1String("mailto"))
        return !u.path().isEmpty();
    return (schema == QLatin1String("http") || schema == QLatin1String("https")) && !u.host().isEmpty();
}

bool TFEditorBrivonMain::SeguiCollegamento(const QString& indirizzo)
{
    if (!CollegamentoApribile(indirizzo)) {
        stato_->setText(QStringLiteral("Collegamento non aperto: si aprono solo indirizzi web (http, https) e di "
                                       "posta (mailto)."));
        return false;
    }
    // An unset `ApriIndirizzo` counts as a failed opening and is reported as such in the status
    // bar.
    const bool ok = ApriIndirizzo && ApriIndirizzo(QUrl(indirizzo, QUrl::StrictMode));
    stato_->setText(ok ? QStringLiteral("Collegamento aperto: ") + indirizzo
                       : QStringLiteral("Impossibile aprire il collegamento: ") + indirizzo);
    return ok;
}

bool TFEditorBrivonMain::eventFilter(QObject* o, QEvent* e)
{
    // An address typed and ended by a space, a tab or a new line is a link.
    if (o == editor_ && e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        // The key is not consumed: it goes on to the editor, which inserts the space or new line
        // after the link is made.
        if (tasto == Qt::Key_Space || tasto == Qt::Key_Tab || tasto == Qt::Key_Return || tasto == Qt::Key_Enter)
            CollegaIndirizzoDigitato();
    }
    // The page view fits its sheets to a new size after this event.
    if (e->type() == QEvent::Resize && o != editor_->viewport())
        QTimer::singleShot(0, this, [this] { AggiornaRighelli(); });
    // Acts on the release of the button. The event is consumed whenever there is a link under the
    // pointer, even if SeguiCollegamento refuses it; a Ctrl+click elsewhere goes on as usual.
    if (o == editor_->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ControlModifier)) {
            const QString a = editor_->anchorAt(m->position().toPoint());
            if (!a.isEmpty()) {
                SeguiCollegamento(a);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void TFEditorBrivonMain::CambiaMaiuscole()
{
    QTextCursor c = editor_->textCursor();
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    const QString t = c.selectedText();
    if (t.isEmpty())
        return;
    QString nuovo;
    // Text without letters, such as "123", equals both its cases; the second test sends it to the
    // next branch, where nothing changes. Repeated calls turn "Trave rc" into "TRAVE RC", "trave
    // rc", "Trave Rc" and then capitals again.
    if (t == t.toUpper() && t != t.toLower()) {
        nuovo = t.toLower();
    } else if (t == t.toLower()) {
        nuovo = t;
        bool inizio = true;
        for (QChar& ch : nuovo) {
            if (inizio && ch.isLetter())
                ch = ch.toUpper();
            // A digit continues a word and any other sign ends it: "2a trave" becomes "2a Trave",
            // "l'asse" becomes "L'Asse".
            inizio = !ch.isLetterOrNumber();
        }
    } else {
        nuovo = t.toUpper();
    }
    // Letter by letter, so that every character keeps its own format.
    const int da = c.selectionStart();
    c.beginEditBlock();
    for (int k = 0; k < nuovo.size(); ++k) {
        if (nuovo[k] == t[k])
            continue;
        // One character replaces one character, so da + k stays valid for the letters that follow.
        QTextCursor l(editor_->document());
        l.setPosition(da + k);
        l.setPosition(da + k + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat f = l.charFormat();
        l.insertText(QString(nuovo[k]), f);
    }
    c.endEditBlock();
    // The text is left selected, so that the next call works on the same characters and moves on
    // to the next case.
    QTextCursor sel(editor_->document());
    sel.setPosition(da);
    sel.setPosition(da + static_cast<int>(nuovo.size()), QTextCursor::KeepAnchor);
    editor_->setTextCursor(sel);
}

void TFEditorBrivonMain::ColoreEvidenziato(const QColor& colore)
{
    QTextCharFormat f;
    // No brush reads back as no background.
    f.setBackground(colore.isValid() ? QBrush(colore) : QBrush(Qt::NoBrush));
    unisciFormato(f);
}

void TFEditorBrivonMain::inserisciSimbolo()
{
    // The symbols of structural reports: Greek letters, relations, units.
    static const char* const simboli[] = {"α", "β", "γ", "δ", "ε", "η", "θ", "λ", "μ", "ν", "ξ", "π", "ρ", "σ",
                                          "τ", "φ", "χ", "ψ", "ω", "Δ", "Σ", "Φ", "Ψ", "Ω", "≤", "≥", "≠", "≈",
                                          "±", "×", "÷", "√", "∞", "°", "²", "³", "½", "→", "∅", "∑", "∫", "‰"};
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Simbolo"));
    auto* g = new QGridLayout(&d);
    int k = 0;
    for (const char* s : simboli) {
        auto* b = new QPushButton(QString::fromUtf8(s), &d);
        b->setFixedSize(34, 30);
        // The dialog can be captured by reference because exec() below does not return until it
        // closes. Choosing one symbol inserts it and closes the dialog.
        connect(b, &QPushButton::clicked, &d, [this, &d, s] {
            editor_->textCursor().insertText(QString::fromUtf8(s));
            d.accept();
        });
        // Ten buttons to a row: the symbol with k = 23 goes to row 2, column 3, both counted from
        // 0.
        g->addWidget(b, k / 10, k % 10);
        ++k;
    }
    d.exec();
}

// Pages and the searched text are handled at once. For the other kinds the start positions are
// collected in ascending order, the nearest one on the wanted side of the caret is picked, and
// only then do the view and the caret change.
bool TFEditorBrivonMain::SpostaAOggetto(int tipo, bool avanti)
{
    if (tipo <= 0) {
        const int p = PaginaCorrente() + (avanti ? 1 : -1);
        if (p < 1 || p > NumeroPagine())
            return false;
        VistaPagine(true);
        VaiAPagina(p);
        return true;
    }
    if (tipo == 5) {
        // The text of the find dialog, searched again that way.
        if (!testoTrova_ || testoTrova_->text().isEmpty())
            return false;
        return Trova(testoTrova_->text(), !avanti, maiuscole_->isChecked(), parolaIntera_->isChecked());
    }
    QTextDocument* doc = editor_->document();
    const int qui = editor_->textCursor().position();
    // Positions where each object of the kind starts, in document order.
    std::vector<int> posizioni;
    if (tipo == 4) {
        // A link split in runs of several looks is one link.
        QString href;
        int fineLink = -1;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                if (!fr.isValid())
                    continue;
                const QTextCharFormat f = fr.charFormat();
                if (!f.isAnchor() || f.anchorHref().isEmpty()) {
                    fineLink = -1;
                    continue;
                }
                // A run continues the link before it only with the same address and no gap. Runs
                // at 10 to 14 and 14 to 20 give one entry, 10. The paragraph end takes a position
                // too, so a link going on in the next paragraph is counted again.
                if (f.anchorHref() != href || fr.position() != fineLink)
                    posizioni.push_back(fr.position());
                href = f.anchorHref();
                fineLink = fr.position() + fr.length();
            }
    } else if (tipo == 1) {
        // A std::function because it calls itself: tables nested in the cells of other tables are
        // found too.
        std::function<void(QTextFrame*)> visita = [&](QTextFrame* f) {
            for (QTextFrame* figlio : f->childFrames()) {
                if (qobject_cast<QTextTable*>(figlio))
                    posizioni.push_back(figlio->firstPosition());
                visita(figlio);
            }
        };
        visita(doc->rootFrame());
        std::sort(posizioni.begin(), posizioni.end());
    } else {
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (tipo == 3) {
                // A block without the property reads as 0 and is no heading.
                if (b.blockFormat().property(editorrel::PropLivello).toInt() > 0)
                    posizioni.push_back(b.position());
                continue;
            }
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().isValid() && it.fragment().charFormat().isImageFormat())
                    posizioni.push_back(it.fragment().position());
        }
    }
    int meta = -1;
    if (avanti) {
        // Strictly after the caret going forward, strictly before it going back, so an object at
        // the caret is passed over. With objects at 3, 10 and 25 and the caret at 10, forward
        // gives 25 and back gives 3.
        const auto it = std::upper_bound(posizioni.begin(), posizioni.end(), qui);
        if (it != posizioni.end())
            meta = *it;
    } else {
        auto it = std::lower_bound(posizioni.begin(), posizioni.end(), qui);
        if (it != posizioni.begin())
            meta = *std::prev(it);
    }
    if (meta < 0)
        return false;
    // In the pages the caret is not shown: go to the draft, where it is.
    if (InVistaPagine())
        VistaPagine(false);
    QTextCursor c(doc);
    c.setPosition(meta);
    editor_->setTextCursor(c);
    editor_->ensureCursorVisible();
    return true;
}
