// The report editor's page settings (the page setup and the header
// dialogs, the margins dragged on the rulers, each change one step of the
// document's undo history) and the paragraph dialog.
#include "report/ui/UEditorMain.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <cmath>

#include "report/ui/UEditorDocumento.h"
#include "report/ui/URighello.h"

// Applies page settings and paragraph formats to the open document. The two page dialogs and the
// rulers change a copy of impostazioni_ and hand it to ApplicaImpostazioni, which lets
// impostaPagina put it in force and then appends an undo item; undo and redo go straight to
// impostaPagina, so they add no step of their own. Paragraph formats take another path:
// FormatoParagrafo reads the caret's paragraph into twips, dialogoParagrafo shows it, and
// ApplicaFormatoParagrafo checks the new values and writes them to the selected paragraphs under
// Qt's own undo.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

// A change of the page settings in the document's undo history: Qt's text
// commands and this one undo in the order they were made.
class TAnnullaImpostazioni : public QAbstractUndoItem {
public:
    // Holds complete copies of the settings on both sides of the change, so undo and redo need no
    // other state. e_ is not owned and must live as long as the document's history.
    TAnnullaImpostazioni(TFEditorBrivonMain* e, vantor::RtfImpostazioni prima, vantor::RtfImpostazioni dopo,
                         bool primaModificato)
        : e_(e), prima_(std::move(prima)), dopo_(std::move(dopo)), primaModificato_(primaModificato)
    {
    }
    void undo() override
    {
        // Not ApplicaImpostazioni, which would append a new item in the middle of an undo.
        // impostaPagina marks the document modified, so the flag has to be cleared after this
        // call, not before.
        e_->impostaPagina(prima_);
        // Every later step is undone already: the document is as it was
        // before this one.
        if (!primaModificato_)
            e_->Editor()->document()->setModified(false);
    }
    void redo() override { e_->impostaPagina(dopo_); }

private:
    TFEditorBrivonMain* e_;
    vantor::RtfImpostazioni prima_, dopo_;
    bool primaModificato_;
};

// The route for changes the user makes. Appending an item does not run its redo, so the settings
// are applied here first. They are not compared with the current ones: equal settings still add a
// step.
void TFEditorBrivonMain::ApplicaImpostazioni(const vantor::RtfImpostazioni& imp)
{
    QTextDocument* doc = editor_->document();
    // The flag and the old settings are taken before impostaPagina, which overwrites both.
    const bool modificato = doc->isModified();
    const vantor::RtfImpostazioni prima = impostazioni_;
    impostaPagina(imp);
    // With undo switched off the change stays in force but is not recorded.
    if (doc->isUndoRedoEnabled())
        doc->appendUndoItem(new TAnnullaImpostazioni(this, prima, imp, modificato));
}

// margine1 is the left or top margin and margine2 the right or bottom one, both in twips; the pair
// of the other direction keeps its values.
void TFEditorBrivonMain::ApplicaMarginiRighello(Qt::Orientation o, double margine1, double margine2)
{
    if (anteprima || editor_->isReadOnly()) {
        AggiornaRighelli(); // the ruler back to the page as it is
        return;
    }
    // The rulers count twips; the page settings centimetres (1 cm = 1440 / 2.54 twips).
    constexpr double kTwipPerCm = 1440.0 / 2.54;
    vantor::RtfImpostazioni imp = impostazioni_;
    if (o == Qt::Horizontal) {
        // For example 1134 twips / 566.93 gives 2.00 cm.
        imp.margineSx = margine1 / kTwipPerCm;
        imp.margineDx = margine2 / kTwipPerCm;
    } else {
        imp.margineSup = margine1 / kTwipPerCm;
        imp.margineInf = margine2 / kTwipPerCm;
    }
    ApplicaImpostazioni(imp);
}

// Puts the settings in force without recording them, which is what lets undo and redo call it.
// impostazioni_ is assigned first because the page computed below is derived from it.
void TFEditorBrivonMain::impostaPagina(const vantor::RtfImpostazioni& imp)
{
    impostazioni_ = imp;
    if (azioneOrizzontale_) {
        // setChecked would emit toggled, and a slot connected to it would run for a change that
        // did not come from the user's click.
        const QSignalBlocker blocco(azioneOrizzontale_);
        azioneOrizzontale_->setChecked(imp.orizzontale);
    }
    AggiornaRighelli();
    const auto pagina = editorrel::PaginaDi(impostazioni_);
    // The page is in pixels here. The cast drops the fraction, so a text width of 642.5 wraps at
    // 642 and lines never run wider than the page's text area.
    editor_->setLineWrapColumnOrWidth(static_cast<int>(pagina.dimensione.width() - pagina.margineSx - pagina.margineDx));
    impaginato_.reset();
    timerPagine_->stop();
    // Starting a timer that is already running begins its interval again, so changes in quick
    // succession, such as several undo steps, are answered once they stop.
    ritardoPagine_->start();
    // Saved with the document: a change to be saved like any edit.
    editor_->document()->setModified(true);
    if (InVistaPagine())
        mostraPagine();
    aggiornaStato();
}

void TFEditorBrivonMain::dialogoPagina()
{
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Imposta pagina"));
    auto* form = new QFormLayout(&d);
    // Range and decimals come before the value, because the spin box clamps and rounds what
    // setValue gives it: 2.126 cm becomes 2.13. The boxes belong to the dialog and go with it.
    auto margine = [&](const QString& nome, double v) {
        auto* s = new QDoubleSpinBox(&d);
        s->setRange(0.0, 8.0);
        s->setDecimals(2);
        s->setSingleStep(0.25);
        s->setSuffix(QStringLiteral(" cm"));
        s->setValue(v);
        form->addRow(nome, s);
        return s;
    };
    auto* sx = margine(QStringLiteral("Margine sinistro"), impostazioni_.margineSx);
    auto* dx = margine(QStringLiteral("Margine destro"), impostazioni_.margineDx);
    auto* su = margine(QStringLiteral("Margine superiore"), impostazioni_.margineSup);
    auto* giu = margine(QStringLiteral("Margine inferiore"), impostazioni_.margineInf);
    auto* orient = new QComboBox(&d);
    // The order of the items matters: index 1 means landscape both when the box is filled and when
    // it is read back.
    orient->addItems({QStringLiteral("Verticale"), QStringLiteral("Orizzontale")});
    orient->setCurrentIndex(impostazioni_.orizzontale ? 1 : 0);
    form->addRow(QStringLiteral("Orientamento"), orient);
    AggiungiOkAnnulla(d, form);
    if (d.exec() != QDialog::Accepted)
        return;
    // Starting from a copy keeps the settings this dialog does not show, such as header and
    // footer.
    vantor::RtfImpostazioni imp = impostazioni_;
    imp.margineSx = sx->value();
    imp.margineDx = dx->value();
    imp.margineSup = su->value();
    imp.margineInf = giu->value();
    imp.orizzontale = orient->currentIndex() == 1;
    // A text column narrower than 3 cm is no page to write a report on.
    const double larghezza = (imp.orizzontale ? 29.7 : 21.0) - imp.margineSx - imp.margineDx;
    // The sides of the A4 sheet swap with the orientation: landscape with margins of 2 and 2.5 cm
    // leaves 21.0 - 4.5 = 16.5 cm of height.
    const double altezza = (imp.orizzontale ? 21.0 : 29.7) - imp.margineSup - imp.margineInf;
    if (larghezza < 3.0 || altezza < 3.0) {
        MostraInformazione("Margini troppo ampi: lo spazio per il testo sarebbe inferiore a 3 cm.", "Imposta pagina");
        return;
    }
    ApplicaImpostazioni(imp);
}

void TFEditorBrivonMain::dialogoIntestazione()
{
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Intestazione e piè di pagina"));
    auto* form = new QFormLayout(&d);
    auto* testa = new QLineEdit(QString::fromStdString(impostazioni_.intestazione), &d);
    // A footer of a single "." stands for page numbers: the field is shown empty and the box below
    // ticked. After Ok the same document has an empty footer and numeriPagina true, so the dot is
    // replaced by the flag.
    auto* pie = new QLineEdit(impostazioni_.piePagina == "." ? QString() : QString::fromStdString(impostazioni_.piePagina), &d);
    auto* numeri = new QCheckBox(QStringLiteral("Numeri di pagina"), &d);
    numeri->setChecked(impostazioni_.numeriPagina || impostazioni_.piePagina == ".");
    auto* prima = new QCheckBox(QStringLiteral("Intestazione anche sulla prima pagina"), &d);
    prima->setChecked(impostazioni_.intestazionePrimaPagina);
    form->addRow(QStringLiteral("Intestazione"), testa);
    form->addRow(QStringLiteral("Piè di pagina"), pie);
    form->addRow(numeri);
    form->addRow(prima);
    AggiungiOkAnnulla(d, form);
    // Done after the buttons are added, so that the size hint counts all the rows.
    d.resize(520, d.sizeHint().height());
    if (d.exec() != QDialog::Accepted)
        return;
    vantor::RtfImpostazioni imp = impostazioni_;
    imp.intestazione = testa->text().toStdString();
    imp.piePagina = pie->text().toStdString();
    imp.numeriPagina = numeri->isChecked();
    imp.intestazionePrimaPagina = prima->isChecked();
    ApplicaImpostazioni(imp);
}

// Lengths across the text are laid out at the horizontal resolution, the
// spaces between paragraphs and the tab stops at the vertical one, as the
// document engine reads them from the file.
static double PxPerTwipOrizz() { return qt_defaultDpiX() / 1440.0; }
// There are 1440 twips to the inch: at 96 dpi one twip is 0.067 pixels, and 240 twips are 16
// pixels.
static double PxPerTwipVert() { return qt_defaultDpiY() / 1440.0; }

// Reads the paragraph holding the caret, even when the selection covers several, and turns Qt's
// pixels back into the twips ApplicaFormatoParagrafo takes.
TFEditorBrivonMain::TFormatoParagrafo TFEditorBrivonMain::FormatoParagrafo() const
{
    const QTextBlockFormat bf = editor_->textCursor().blockFormat();
    TFormatoParagrafo f;
    f.sinistro = bf.leftMargin() / PxPerTwipOrizz();
    f.primaRiga = bf.textIndent() / PxPerTwipOrizz();
    f.destro = bf.rightMargin() / PxPerTwipOrizz();
    f.prima = bf.topMargin() / PxPerTwipVert();
    f.dopo = bf.bottomMargin() / PxPerTwipVert();
    // Line heights of another type, such as a fixed one, read as 100.
    f.interlinea = bf.lineHeightType() == QTextBlockFormat::ProportionalHeight ? static_cast<int>(std::lround(bf.lineHeight())) : 100;
    // The horizontal mask includes AlignAbsolute, which ApplicaFormatoParagrafo adds when writing,
    // so it is removed separately. A paragraph with no alignment set counts as left aligned.
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    f.allineamento = a ? a : Qt::AlignLeft;
    return f;
}

// The checks all come before the first write, so a refusal leaves the document as it was. motivo
// may be null.
bool TFEditorBrivonMain::ApplicaFormatoParagrafo(const TFormatoParagrafo& f, std::string* motivo)
{
    if (anteprima || editor_->isReadOnly())
        return false;
    const auto pagina = editorrel::PaginaDi(impostazioni_);
    // Width of the text area in twips, the unit of the indents it is compared with.
    const double testo = (pagina.dimensione.width() - pagina.margineSx - pagina.margineDx) / PxPerTwipOrizz();
    const double mm = 1440.0 / 25.4;
    auto rifiuta = [motivo](const char* perche) {
        if (motivo)
            *motivo = perche;
        return false;
    };
    if (f.sinistro < 0 || f.destro < 0 || f.prima < 0 || f.dopo < 0 || f.interlinea < 50 || f.interlinea > 500)
        return rifiuta("Valori non ammessi: rientri e spaziature non possono essere negativi, l'interlinea va da 50 a 500 %.");
    // A hanging first line may reach back to the margin but not past it; half a twip is allowed
    // for rounding. An indent of 567 with a first line of -567 passes, 283 with -567 does not.
    if (f.sinistro + f.primaRiga < -0.5)
        return rifiuta("Il rientro della prima riga porterebbe il testo oltre il margine sinistro.");
    // A negative first line does not narrow the other lines, hence the max. At least one
    // millimetre (56.7 twips) of text must remain: in an area of 9638 twips, 4000 + 600 + 5000 =
    // 9600 exceeds 9581.3 and is refused.
    if (f.sinistro + std::max(0.0, f.primaRiga) + f.destro > testo - mm)
        return rifiuta("Rientri troppo ampi: non resterebbe spazio per il testo.");
    QTextCursor c = editor_->textCursor();
    // The caret may stand before the anchor, so the ends are sorted. The end is inclusive: a
    // selection from 10 to 25 over paragraphs starting at 0, 12 and 25 formats all three.
    const int fine = std::max(c.position(), c.anchor());
    QTextCursor b(editor_->document());
    b.setPosition(std::min(c.position(), c.anchor()));
    // The edit block belongs to the document, so the changes made below through other cursors join
    // it as one undo step.
    c.beginEditBlock();
    for (QTextBlock blocco = b.block(); blocco.isValid() && blocco.position() <= fine; blocco = blocco.next()) {
        QTextBlockFormat bf = blocco.blockFormat();
        // The stops keep their place from the text area's edge: Qt's are
        // measured from where the first line starts, which moves.
        const double prima = editorrel::OrigineTabulazioniTwip(bf);
        // The old origin is measured above while bf still has its old indents; the setters below
        // move it.
        QList<QTextOption::Tab> tab = bf.tabPositions();
        bf.setLeftMargin(f.sinistro * PxPerTwipOrizz());
        bf.setTextIndent(f.primaRiga * PxPerTwipOrizz());
        bf.setRightMargin(f.destro * PxPerTwipOrizz());
        // If the origin moves from 0 to 567 twips, at 96 dpi the shift is -37.8 pixels, and a stop
        // at 100 goes to 62.2, the same place on the page.
        const double spostamento = (prima - editorrel::OrigineTabulazioniTwip(bf)) * PxPerTwipVert();
        for (QTextOption::Tab& t : tab)
            t.position += spostamento;
        bf.setTabPositions(tab);
        bf.setTopMargin(f.prima * PxPerTwipVert());
        bf.setBottomMargin(f.dopo * PxPerTwipVert());
        if (f.interlinea == 100)
            bf.setLineHeight(100, QTextBlockFormat::SingleHeight);
        else
            bf.setLineHeight(f.interlinea, QTextBlockFormat::ProportionalHeight);
        // Without AlignAbsolute Qt would swap left and right in right-to-left paragraphs.
        bf.setAlignment(f.allineamento | Qt::AlignAbsolute);
        // setBlockFormat replaces the whole format; bf began as the paragraph's own, so properties
        // not set here survive.
        QTextCursor(blocco).setBlockFormat(bf);
    }
    c.endEditBlock();
    AggiornaRighelli();
    return true;
}

// The fields start from the caret's paragraph, and Ok writes the full set of them to all the
// selected paragraphs, not just the fields that were changed.
void TFEditorBrivonMain::dialogoParagrafo()
{
    const TFormatoParagrafo f = FormatoParagrafo();
    constexpr double kTwipPerCm = 1440.0 / 2.54;
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Paragrafo"));
    auto* form = new QFormLayout(&d);
    auto numero = [&](const QString& nome, double v, double da, double a, const QString& unita, int decimali) {
        auto* s = new QDoubleSpinBox(&d);
        s->setRange(da, a);
        s->setDecimals(decimali);
        s->setSingleStep(decimali ? 0.25 : 1.0);
        s->setSuffix(unita);
        s->setValue(v);
        form->addRow(nome, s);
        return s;
    };
    auto* allinea = new QComboBox(&d);
    allinea->addItems({QStringLiteral("A sinistra"), QStringLiteral("Centrato"), QStringLiteral("A destra"),
                       QStringLiteral("Giustificato")});
    // The indexes follow the order of the items above and of kAllinea below; the three must change
    // together.
    allinea->setCurrentIndex(f.allineamento & Qt::AlignHCenter ? 1 : f.allineamento & Qt::AlignRight ? 2
                             : f.allineamento & Qt::AlignJustify                                    ? 3
                                                                                                      : 0);
    form->addRow(QStringLiteral("Allineamento"), allinea);
    auto* sx = numero(QStringLiteral("Rientro sinistro"), f.sinistro / kTwipPerCm, 0, 25, QStringLiteral(" cm"), 2);
    auto* dx = numero(QStringLiteral("Rientro destro"), f.destro / kTwipPerCm, 0, 25, QStringLiteral(" cm"), 2);
    auto* pr = numero(QStringLiteral("Prima riga"), f.primaRiga / kTwipPerCm, -25, 25, QStringLiteral(" cm"), 2);
    // A point is 20 twips, so 240 twips show as 12 pt.
    auto* su = numero(QStringLiteral("Spaziatura prima"), f.prima / 20.0, 0, 500, QStringLiteral(" pt"), 0);
    auto* giu = numero(QStringLiteral("Spaziatura dopo"), f.dopo / 20.0, 0, 500, QStringLiteral(" pt"), 0);
    auto* il = numero(QStringLiteral("Interlinea"), f.interlinea, 50, 500, QStringLiteral(" %"), 0);
    AggiungiOkAnnulla(d, form);
    if (d.exec() != QDialog::Accepted)
        return;
    TFormatoParagrafo n;
    n.sinistro = sx->value() * kTwipPerCm;
    n.destro = dx->value() * kTwipPerCm;
    n.primaRiga = pr->value() * kTwipPerCm;
    n.prima = su->value() * 20.0;
    n.dopo = giu->value() * 20.0;
    n.interlinea = static_cast<int>(std::lround(il->value()));
    static const Qt::Alignment kAllinea[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    // The clamp turns the index -1 of an empty choice into left alignment.
    n.allineamento = kAllinea[std::clamp(allinea->currentIndex(), 0, 3)];
    std::string motivo;
    if (!ApplicaFormatoParagrafo(n, &motivo))
        MostraInformazione(motivo, "Paragrafo");
}
