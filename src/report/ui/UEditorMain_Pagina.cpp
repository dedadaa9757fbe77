// The report editor's page settings: the page setup and the header
// dialogs, the margins dragged on the rulers, each change one step of the
// document's undo history.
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
#include <QTimer>

#include "report/ui/UEditorDocumento.h"
#include "report/ui/URighello.h"

// A change of the page settings in the document's undo history: Qt's text
// commands and this one undo in the order they were made.
class TAnnullaImpostazioni : public QAbstractUndoItem {
public:
    TAnnullaImpostazioni(TFEditorBrivonMain* e, vantor::RtfImpostazioni prima, vantor::RtfImpostazioni dopo,
                         bool primaModificato)
        : e_(e), prima_(std::move(prima)), dopo_(std::move(dopo)), primaModificato_(primaModificato)
    {
    }
    void undo() override
    {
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

void TFEditorBrivonMain::ApplicaImpostazioni(const vantor::RtfImpostazioni& imp)
{
    QTextDocument* doc = editor_->document();
    const bool modificato = doc->isModified();
    const vantor::RtfImpostazioni prima = impostazioni_;
    impostaPagina(imp);
    if (doc->isUndoRedoEnabled())
        doc->appendUndoItem(new TAnnullaImpostazioni(this, prima, imp, modificato));
}

void TFEditorBrivonMain::ApplicaMarginiRighello(Qt::Orientation o, double margine1, double margine2)
{
    if (anteprima || editor_->isReadOnly())
        return;
    // The rulers count twips; the page settings centimetres (1 cm = 1440 / 2.54 twips).
    constexpr double kTwipPerCm = 1440.0 / 2.54;
    vantor::RtfImpostazioni imp = impostazioni_;
    if (o == Qt::Horizontal) {
        imp.margineSx = margine1 / kTwipPerCm;
        imp.margineDx = margine2 / kTwipPerCm;
    } else {
        imp.margineSup = margine1 / kTwipPerCm;
        imp.margineInf = margine2 / kTwipPerCm;
    }
    ApplicaImpostazioni(imp);
}

void TFEditorBrivonMain::impostaPagina(const vantor::RtfImpostazioni& imp)
{
    impostazioni_ = imp;
    if (azioneOrizzontale_) {
        const QSignalBlocker blocco(azioneOrizzontale_);
        azioneOrizzontale_->setChecked(imp.orizzontale);
    }
    AggiornaRighelli();
    const auto pagina = editorrel::PaginaDi(impostazioni_);
    editor_->setLineWrapColumnOrWidth(static_cast<int>(pagina.dimensione.width() - pagina.margineSx - pagina.margineDx));
    impaginato_.reset();
    timerPagine_->stop();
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
    orient->addItems({QStringLiteral("Verticale"), QStringLiteral("Orizzontale")});
    orient->setCurrentIndex(impostazioni_.orizzontale ? 1 : 0);
    form->addRow(QStringLiteral("Orientamento"), orient);
    AggiungiOkAnnulla(d, form);
    if (d.exec() != QDialog::Accepted)
        return;
    vantor::RtfImpostazioni imp = impostazioni_;
    imp.margineSx = sx->value();
    imp.margineDx = dx->value();
    imp.margineSup = su->value();
    imp.margineInf = giu->value();
    imp.orizzontale = orient->currentIndex() == 1;
    // A text column narrower than 3 cm is no page to write a report on.
    const double larghezza = (imp.orizzontale ? 29.7 : 21.0) - imp.margineSx - imp.margineDx;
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
