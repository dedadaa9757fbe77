/*
 * Draws the plan of one storey at a time, shows it, and stores it when the user changes storey or
 * closes the window. Prepara builds carp_ for a model and fills the storey list, and the first
 * show event starts the first drawing; storey changes and redraws then pass through
 * GeneraCarpenteria, which ends in Mostra. Progress reports let events run while a plan is drawn,
 * so inGenerazione_ turns away calls that arrive meanwhile and interrompi_ carries a request to
 * stop. A plan that can't be stored keeps its storey on screen.
 */
#include "drawings/ui/UFormCarpenterie.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "checkdata/ui/UFormInputFerriBalconi.h"
#include "drawings/ui/UAnteprimaDisegno.h"
#include "drawings/ui/UFormCarpenterieFerriSolai.h"
#include "drawings/ui/UFormCarpenteriePreferenze.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace drawings {

TFormCarpent::TFormCarpent(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Movra - Piante carpenterie"));
    resize(1200, 800);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBarInpGra"));
    ToolBarInpGra = barra;
    ActOriginale = barra->addAction(QStringLiteral("Carica Originale"));
    ActOriginale->setToolTip(QStringLiteral("Carica Originale"));
    connect(ActOriginale, &QAction::triggered, this, [this] { CaricaOriginale(); });
    ActInterrompi = barra->addAction(QStringLiteral("Interrompi"));
    ActInterrompi->setToolTip(QStringLiteral("Interrompe il disegno della pianta"));
    ActInterrompi->setEnabled(false);
    // Raises a flag and no more; the drawing learns of it from the next progress report.
    connect(ActInterrompi, &QAction::triggered, this, [this] { interrompi_ = true; });
    ActLivelliPredefiniti = barra->addAction(QStringLiteral("Livelli predefiniti"));
    ActLivelliPredefiniti->setToolTip(
        QStringLiteral("Riporta colori e spessori dei livelli ai valori predefiniti, per questa pianta e per le "
                       "prossime"));
    connect(ActLivelliPredefiniti, &QAction::triggered, this, [this] { RipristinaLivelliPredefiniti(); });
    barra->addSeparator();
    Livelli = new QComboBox(barra);
    Livelli->setToolTip(QStringLiteral("Piani Lavoro"));
    Livelli->setMinimumWidth(180);
    barra->addWidget(Livelli);
    l->addWidget(barra);
    Nota = new QLabel(this);
    Nota->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; padding: 4px; }"));
    Nota->setVisible(false);
    l->addWidget(Nota);
    Vista = new TAnteprimaDisegno(this);
    CreaEditor();
    StatusBar1 = new QStatusBar(this);
    ProgressBar1 = new QProgressBar(StatusBar1);
    ProgressBar1->setMaximumWidth(240);
    ProgressBar1->setVisible(false);
    StatusBar1->addPermanentWidget(ProgressBar1);
    // The information panel: what the editor's pointer is over.
    InfoStato = new QLabel(StatusBar1);
    InfoStato->setObjectName(QStringLiteral("InfoStato"));
    InfoStato->setMinimumWidth(220);
    StatusBar1->addPermanentWidget(InfoStato);
    l->addWidget(StatusBar1);
    Preferenze = new TFormCarpent_Preferenze(this);
    connect(Livelli, &QComboBox::currentIndexChanged, this, [this](int i) { LivelliChange(i); });
}

TFormCarpent::~TFormCarpent() = default;

void TFormCarpent::Prepara(const nubrel::TInputMovra& modello, const std::filesystem::path& nomeFileTmp,
                           const std::filesystem::path& cartellaImpostazioni)
{
    // Replaced before the windows below, so an earlier carp_ is gone before the windows it pointed
    // to.
    carp_ = std::make_unique<carpenterie::TCarpenteria>(modello);
    carp_->NomeFileTmp = nomeFileTmp;
    finestraSolai_ = std::make_unique<TFinestraFerriSolaiQt>(this);
    auto balconi = std::make_unique<checkdata::TFinestraFerriBalconiQt>(this);
    // Taken before the move empties balconi. The lambda below uses it to reach Tralicciato, and it
    // stays valid while finestraBalconi_ owns the window.
    auto* finestraBalconi = balconi.get();
    finestraBalconi_ = std::move(balconi);
    // Plain pointers: the form keeps ownership of both windows.
    carp_->FinestraFerriSolai = finestraSolai_.get();
    carp_->FinestraFerriBalconi = finestraBalconi_.get();
    // A lattice floor behind the balcony: the window shows straight lower bars.
    carp_->BalconeTralicciato = [finestraBalconi](bool t) { finestraBalconi->Tralicciato = t; };
    fileOpzioni_ = cartellaImpostazioni / carpenterie::NomeFileOpzioniCarpenterie;
    try {
        carp_->CarpentOpz.LeggeDaFile(fileOpzioni_);
    } catch (const vantor::EMovra& e) {
        carp_->CarpentOpz.OpzioniPredefinite();
        vantor::dialoghi().Messaggio(e.Messaggio() + " Si usano le opzioni predefinite.", vantor::TTipoMessaggio::Avviso);
    }
    const int n = carp_->NumPiani();
    // Starts on storey 1, or on 0 when the model has no more: n = 3 gives 1, n = 0 gives 0.
    carp_->PianoCorrente = std::min(1, n);
    // Filling the list would emit currentIndexChanged, and LivelliChange would store or draw a
    // plan too early.
    QSignalBlocker b(Livelli);
    Livelli->clear();
    // The row index is the storey number, as LivelliChange relies on, so n storeys take n + 1
    // rows: with n = 2 and no names, Fondazione, Piano 1 and Piano 2.
    for (int i = 0; i <= n; ++i) {
        const std::string nome = modello.DatiGenModello.getNomePiano(i);
        Livelli->addItem(QString::fromStdString(nome.empty() ? (i == 0 ? std::string("Fondazione") : "Piano " + std::to_string(i)) : nome));
    }
    Livelli->setCurrentIndex(carp_->PianoCorrente);
    StatusBar1->clearMessage();
    primoDisegno_ = true;
}

int TFormCarpent::ShowModal(const nubrel::TInputMovra& modello, const std::filesystem::path& nomeFileTmp,
                            const std::filesystem::path& cartellaImpostazioni)
{
    // Before exec, which shows the window: showEvent needs carp_ ready for the first drawing.
    Prepara(modello, nomeFileTmp, cartellaImpostazioni);
    return exec();
}

void TFormCarpent::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The first plan is drawn once the window is on screen.
    if (primoDisegno_) {
        // Cleared first, so showing the window again does not start another drawing.
        primoDisegno_ = false;
        QTimer::singleShot(0, this, [this] { GeneraCarpenteria(false); });
    }
}

void TFormCarpent::Mostra()
{
    NuovoEditor();
    Vista->Mostra(carp_->DXFReader1.Disegno());
    // One label serves both: the notice of an outdated plan wins over the warnings.
    if (carp_->DisegnoSuperato) {
        Nota->setText(QStringLiteral("La carpenteria salvata di questo piano è stata disegnata prima delle ultime "
                                     "modifiche del modello: non è aggiornata. \"Carica Originale\" la ridisegna."));
        Nota->setVisible(true);
    } else if (!carp_->Avvisi.empty()) {
        // What the plan just drawn could not show, said above it.
        std::string t;
        for (const auto& a : carp_->Avvisi)
            t += (t.empty() ? "" : "\n") + a;
        Nota->setText(QString::fromStdString(t));
        Nota->setVisible(true);
    } else {
        Nota->setVisible(false);
    }
}

void TFormCarpent::GeneraCarpenteria(bool Forza)
{
    if (!carp_ || inGenerazione_)
        return;
    // Must be set before avanzamento lets events run, or a second drawing could start inside the
    // first.
    inGenerazione_ = true;
    interrompi_ = false;
    Livelli->setEnabled(false);
    ActOriginale->setEnabled(false);
    ActInterrompi->setEnabled(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto opzioni = [this] {
        if (!ChiediOpzioni)
            return true;
        // Override cursors stack, so each set needs its restore; the normal cursor comes back for
        // the options window and the wait cursor returns after it.
        QApplication::restoreOverrideCursor();
        Preferenze->ShowModal(true, carp_->CarpentOpz, carp_->Scala);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return true;
    };
    const auto avanzamento = [this](int pos, int max, const std::string& stato) {
        ProgressBar1->setVisible(true);
        ProgressBar1->setMaximum(max);
        ProgressBar1->setValue(pos);
        StatusBar1->showMessage(QString::fromStdString(stato));
        // The window repaints and "Interrompi" can be pressed.
        QApplication::processEvents();
        // False asks carp_ to stop drawing.
        return !interrompi_;
    };
    try {
        // A failure is shown and the code goes on, so the cursor, the buttons and the list are
        // still given back below.
        carp_->GeneraCarpenteria(Forza, opzioni, avanzamento);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ProgressBar1->setVisible(false);
    StatusBar1->clearMessage();
    if (interrompi_)
        StatusBar1->showMessage(QStringLiteral("Disegno della pianta interrotto"));
    Mostra();
    QApplication::restoreOverrideCursor();
    inGenerazione_ = false;
    ActInterrompi->setEnabled(false);
    ActOriginale->setEnabled(true);
    Livelli->setEnabled(true);
    Livelli->setFocus();
    // Asked with inGenerazione_ already cleared, or the nested call would return at once.
    if (carp_->DisegnoSuperato &&
        vantor::dialoghi().Domanda("La carpenteria salvata di questo piano è precedente alle ultime modifiche del "
                                   "modello. Ridisegnarla? Le eventuali modifiche apportate al disegno andranno perse.") ==
            vantor::TRisposta::Si)
        GeneraCarpenteria(true);
}

void TFormCarpent::RipristinaLivelliPredefiniti()
{
    if (!carp_ || inGenerazione_)
        return;
    if (vantor::dialoghi().Domanda("I colori e gli spessori di tutti i livelli torneranno quelli predefiniti, in questa "
                                   "pianta e in quelle che si disegneranno. Proseguire?") != vantor::TRisposta::Si)
        return;
    carp_->RipristinaLivelliPredefiniti();
    // The plan shown keeps its new colours when the storey is left.
    SalvaDisegnoPiano();
    Mostra();
    StatusBar1->showMessage(QStringLiteral("Livelli riportati ai valori predefiniti"));
}

bool TFormCarpent::SalvaDisegnoPiano()
{
    // Nothing to store counts as success, so the caller can go on.
    if (!carp_)
        return true;
    try {
        carp_->SalvaDisegnoPiano();
        return true;
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(std::string(e.what()) + "\nIl piano resta aperto: il disegno non è stato perso.",
                                     vantor::TTipoMessaggio::Errore);
        return false;
    }
}

void TFormCarpent::LivelliChange(int indice)
{
    // Skips the calls that ask for no change: no model yet, the reset below, an empty list's index
    // -1, or the storey already shown.
    if (!carp_ || inCambio_ || indice < 0 || indice == carp_->PianoCorrente)
        return;
    // Both saves run while PianoCorrente still names the storey being left; it moves on after the
    // plan is stored.
    carp_->SalvaLivelliInTabella();
    if (!SalvaDisegnoPiano()) {
        // The storey left could not be stored: it stays on screen.
        inCambio_ = true;
        // setCurrentIndex emits the signal again, and the flag turns that nested call away.
        Livelli->setCurrentIndex(carp_->PianoCorrente);
        inCambio_ = false;
        return;
    }
    carp_->PianoCorrente = indice;
    GeneraCarpenteria(false);
}

void TFormCarpent::CaricaOriginale()
{
    if (vantor::dialoghi().Domanda("Caricando il disegno originale si perderanno le eventuali modifiche apportate "
                                   "precedentemente in questo impalcato. Proseguire?") == vantor::TRisposta::Si)
        GeneraCarpenteria(true);
}

void TFormCarpent::done(int r)
{
    // Accept, reject and the title bar's close all come through done. During a drawing it raises
    // the flag and leaves the window open; once the drawing is over, a new request closes it.
    if (inGenerazione_) {
        // Closed while a plan is drawn: the drawing stops first.
        interrompi_ = true;
        return;
    }
    if (carp_) {
        carp_->SalvaLivelliInTabella();
        if (!SalvaDisegnoPiano())
            return; // the window stays open on the storey
        // Options that can't be written bring a warning but, unlike the plan, don't hold the
        // window open.
        try {
            carp_->CarpentOpz.SalvaSuFile(fileOpzioni_);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Avviso);
        }
    }
    QDialog::done(r);
}

} // namespace drawings
