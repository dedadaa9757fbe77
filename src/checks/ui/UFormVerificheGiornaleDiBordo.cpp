/*
 * Shows the lines of a TGiornaleVerifiche in a read-only text and remembers which element each
 * text block belongs to. Collega replays the lines the log already holds and then hooks it, so
 * that later lines reach AggiungiRiga one by one; Scollega takes the hooks off, and the destructor
 * calls it so that they do not outlive the window. AggiungiRiga writes a block and its entry in
 * elementi_ together, which is what lets eventFilter turn a double click into a call of
 * ApriElemento. Printing takes the text on the page, while saving goes back to the linked log.
 */
#include "checks/ui/UFormVerificheGiornaleDiBordo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/vantor/Dialoghi.h"

namespace {

QColor ColoreQtGiornale(vantor::TColor c)
{
    // TColor is 0x00BBGGRR.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

TFormVerificheGiornaleDiBordo::TFormVerificheGiornaleDiBordo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormVerificheGiornaleDiBordo"));
    setWindowTitle(QStringLiteral("Risultati verifiche"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A text edit receives its mouse events on its viewport, so the filter sits there and not on
    // RichEdit1 itself.
    RichEdit1->viewport()->installEventFilter(this);
    RichEdit1->setToolTip(QStringLiteral("Doppio clic su un elemento per vederne i risultati"));
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(9);
    RichEdit1->setFont(f);
    l->addWidget(RichEdit1, 1);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* b = new QHBoxLayout(Panel1);
    b->setContentsMargins(4, 4, 4, 4);
    Button2 = new QPushButton(QStringLiteral("Stampa"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Salva"), Panel1);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button1 = new QPushButton(QStringLiteral("Chiudi"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Docked, "Salva" and "Stampa" stand on the right where "Chiudi" is.
    b->addStretch(1);
    b->addWidget(Button3);
    b->addWidget(Button2);
    b->addWidget(Button1);
    l->addWidget(Panel1);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { close(); });
}

TFormVerificheGiornaleDiBordo::~TFormVerificheGiornaleDiBordo() { Scollega(); }

void TFormVerificheGiornaleDiBordo::Collega(checks::TGiornaleVerifiche& g)
{
    // A log linked before must lose its hooks first, or two logs would write into the same page.
    // The new log has to outlive the link, because Scollega writes through the stored pointer.
    Scollega();
    giornale_ = &g;
    RichEdit1->clear();
    for (const auto& r : g.Righe())
        AggiungiRiga(r);
    g.OnRiga = [this](const checks::TRigaGiornale& r) { AggiungiRiga(r); };
    g.OnInizializza = [this] {
        RichEdit1->clear();
        elementi_.clear();
    };
}

void TFormVerificheGiornaleDiBordo::Scollega()
{
    if (giornale_) {
        giornale_->OnRiga = nullptr;
        giornale_->OnInizializza = nullptr;
    }
    giornale_ = nullptr;
}

void TFormVerificheGiornaleDiBordo::AggiungiRiga(const checks::TRigaGiornale& r)
{
    QTextCursor c(RichEdit1->document());
    c.movePosition(QTextCursor::End);
    QTextBlockFormat bf;
    if (!r.Titolo) {
        bf.setTextIndent(10);
        bf.setLeftMargin(20);
    }
    QTextCharFormat cf;
    cf.setForeground(ColoreQtGiornale(r.Colore));
    cf.setFontWeight(r.Titolo ? QFont::Bold : QFont::Normal);
    // An empty document already has one block, so the first line formats that block; inserting
    // another would leave a blank line on top and shift the block numbers. Entries left from an
    // earlier text are dropped here too.
    if (RichEdit1->document()->isEmpty()) {
        c.setBlockFormat(bf);
        elementi_.clear();
    } else {
        c.insertBlock(bf);
    }
    c.insertText(QString::fromStdString(r.Testo), cf);
    const auto blocco = static_cast<std::size_t>(c.blockNumber());
    // The vector is indexed by block number: with blocks 0 to 3 filled, a line in block 4 grows it
    // to five entries before its own is set.
    if (elementi_.size() <= blocco)
        elementi_.resize(blocco + 1, {-1, -1});
    elementi_[blocco] = {r.Famiglia, r.Indice};
}

std::pair<int, int64_t> TFormVerificheGiornaleDiBordo::ElementoRiga(int riga) const
{
    if (riga < 0 || static_cast<std::size_t>(riga) >= elementi_.size())
        return {-1, -1};
    return elementi_[static_cast<std::size_t>(riga)];
}

bool TFormVerificheGiornaleDiBordo::eventFilter(QObject* o, QEvent* e)
{
    // The hook is tested because calling an empty std::function throws. The event's position is in
    // viewport coordinates, which cursorForPosition expects.
    if (o == RichEdit1->viewport() && e->type() == QEvent::MouseButtonDblClick && ApriElemento) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const auto [famiglia, indice] = ElementoRiga(RichEdit1->cursorForPosition(m->position().toPoint()).blockNumber());
        if (famiglia >= 0 && indice >= 0) {
            ApriElemento(famiglia, indice);
            // Taking the event keeps the text edit from also selecting the word under the mouse.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TFormVerificheGiornaleDiBordo::Posiziona_A_Fine_Pagina()
{
    RichEdit1->moveCursor(QTextCursor::End);
    RichEdit1->ensureCursorVisible();
    if (auto* s = RichEdit1->verticalScrollBar())
        s->setValue(s->maximum());
}

void TFormVerificheGiornaleDiBordo::SalvaRtf(const std::string& file) const
{
    // Without a linked log nothing is written and no error is raised.
    if (giornale_)
        checks::SalvaGiornaleRtf(*giornale_, file);
}

void TFormVerificheGiornaleDiBordo::ImpostaAgganciato(bool agganciato)
{
    agganciato_ = agganciato;
    Button1->setVisible(!agganciato);
}

void TFormVerificheGiornaleDiBordo::closeEvent(QCloseEvent* e)
{
    // Docked in the check window, the log closes with it only.
    if (agganciato_)
        e->ignore();
    else
        QWidget::closeEvent(e);
}

void TFormVerificheGiornaleDiBordo::Button2Click()
{
    QPrinter stampante;
    stampante.setDocName(QStringLiteral("Esito Verifiche"));
    QPrintDialog d(&stampante, this);
    // Nothing is printed when the print dialog is cancelled.
    if (d.exec() == QDialog::Accepted)
        RichEdit1->document()->print(&stampante);
}

void TFormVerificheGiornaleDiBordo::Button3Click()
{
    const auto f = vantor::dialoghi().ScegliFileDaSalvare("Salva", {{"Rich Text Format (*.rtf)", {"*.rtf"}}}, {});
    if (!f)
        return;
    // A name typed without an extension gets one: "esiti" becomes "esiti.rtf", while "esiti.txt"
    // is kept as typed.
    std::filesystem::path p = *f;
    if (p.extension().empty())
        p += ".rtf";
    // A failed save ends in a message here, since an exception must not leave a slot called by Qt.
    try {
        SalvaRtf(p.string());
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}
