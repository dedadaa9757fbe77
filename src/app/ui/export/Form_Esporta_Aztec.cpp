/*
 * Asks for a lower and an upper height in centimetres and gives them back only when they pass the
 * validity check. The OK button goes through ButtonOKClick, which either shows an error and leaves
 * the dialog open or accepts it; ShowModal then copies the fields to the caller's variables.
 */
#include "app/ui/export/Form_Esporta_Aztec.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/results/UEsportaReazioniProgetto.h"
#include "platform/vantor/Dialoghi.h"

namespace {

// Negative heights are allowed, down to -100000 cm. The spin box keeps three decimals, so the
// value read back is rounded to them.
QDoubleSpinBox* CampoQuota(const char* nome, QWidget* parent)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(QLatin1String(nome));
    e->setRange(-100000, 1e9);
    e->setDecimals(3);
    e->setValue(0);
    e->setSuffix(QStringLiteral(" cm"));
    return e;
}

} // namespace

TFormEsportaAztec::TFormEsportaAztec(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEsportaAztec"));
    setWindowTitle(QStringLiteral("Opzioni di esportazione"));
    EditExZmin = CampoQuota("EditExZmin", this);
    EditExZmax = CampoQuota("EditExZmax", this);
    auto* campi = new QFormLayout;
    campi->addRow(QStringLiteral("Zmin"), EditExZmin);
    campi->addRow(QStringLiteral("Zmax"), EditExZmax);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    ButtonOK->setDefault(true);
    // OK is not tied to accept directly, because the check must be able to keep the dialog open.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonAnnulla);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campi);
    l->addLayout(pulsanti);
}

void TFormEsportaAztec::ButtonOKClick()
{
    if (!app::QuoteAztecValide(EditExZmin->value(), EditExZmax->value())) {
        vantor::dialoghi().Messaggio(app::MsgZminMaggioreZmax, vantor::TTipoMessaggio::Errore);
        return;
    }
    accept();
}

// The arguments are outputs only: their incoming values are not shown, and Cancel leaves them
// unchanged.
int TFormEsportaAztec::ShowModal(double& zmin, double& zmax)
{
    const int r = exec();
    if (r == QDialog::Accepted) {
        zmin = EditExZmin->value();
        zmax = EditExZmax->value();
    }
    return r;
}
