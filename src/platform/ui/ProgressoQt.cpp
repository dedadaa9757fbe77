#include "platform/ui/ProgressoQt.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantor {

TJvProgressDlg::TJvProgressDlg() = default;

TJvProgressDlg::~TJvProgressDlg()
{
    delete finestra_;
}

void TJvProgressDlg::crea()
{
    if (finestra_)
        return;
    finestra_ = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    finestra_->setModal(false);
    finestra_->setObjectName(QStringLiteral("JvProgressDlg1"));
    finestra_->setWindowTitle(QStringLiteral("Movra"));
    finestra_->setMinimumWidth(360);
    auto* l = new QVBoxLayout(finestra_);
    testo_ = new QLabel(QString::fromStdString(testoCorrente_), finestra_);
    testo_->setWordWrap(true);
    barra_ = new QProgressBar(finestra_);
    barra_->setRange(0, massimo_);
    barra_->setValue(valore_);
    interrompi_ = new QPushButton(QStringLiteral("Interrompi"), finestra_);
    interrompi_->setObjectName(QStringLiteral("Interrompi"));
    interrompi_->setVisible(interrompibile_);
    QObject::connect(interrompi_, &QPushButton::clicked, finestra_, [this] {
        interrotto_ = true;
        interrompi_->setEnabled(false);
    });
    l->addWidget(testo_);
    l->addWidget(barra_);
    l->addWidget(interrompi_, 0, Qt::AlignRight);
}

void TJvProgressDlg::ridisegna()
{
    // Long runs hold the GUI thread: paint now rather than at the next pump.
    if (finestra_ && finestra_->isVisible())
        finestra_->repaint();
}

void TJvProgressDlg::Show()
{
    crea();
    if (QWidget* w = QApplication::activeWindow(); w && w != finestra_)
        finestra_->move(w->geometry().center() - finestra_->rect().center());
    finestra_->show();
    finestra_->raise();
    ridisegna();
}

void TJvProgressDlg::Close()
{
    if (finestra_)
        finestra_->hide();
}

void TJvProgressDlg::SetText(const std::string& testo)
{
    testoCorrente_ = testo;
    if (testo_)
        testo_->setText(QString::fromStdString(testo));
    ridisegna();
}

void TJvProgressDlg::SetMaximum(int massimo)
{
    massimo_ = massimo;
    if (barra_)
        barra_->setMaximum(massimo);
    ridisegna();
}

void TJvProgressDlg::SetValue(int valore)
{
    valore_ = valore;
    if (barra_)
        barra_->setValue(valore);
    ridisegna();
}

bool TJvProgressDlg::GetShowing() const
{
    return finestra_ && finestra_->isVisible();
}

std::string TJvProgressDlg::GetText() const
{
    return testoCorrente_;
}

int TJvProgressDlg::GetMaximum() const
{
    return massimo_;
}

int TJvProgressDlg::GetValue() const
{
    return valore_;
}

void TJvProgressDlg::ConsentiInterruzione(bool si)
{
    interrompibile_ = si;
    interrotto_ = false;
    if (interrompi_) {
        interrompi_->setVisible(si);
        interrompi_->setEnabled(true);
    }
    ridisegna();
}

bool TJvProgressDlg::Interrotto() const
{
    return interrompibile_ && interrotto_;
}

QProgressBar* TJvProgressDlg::GetGauge()
{
    crea();
    return barra_;
}

QDialog* TJvProgressDlg::Finestra()
{
    crea();
    return finestra_;
}

} // namespace vantor
