#include "checkdata/ui/UEditorTipologieDANDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "checkdata/UDatiPareteSismicaInput.h"

namespace checkdata {

namespace {
// Partial factors below 1 would lower the resistances the checks rely on.
constexpr double FattoreMinimoDAN = 1.0, FattoreMassimoDAN = 10.0;
} // namespace

bool TEditorTipologieDANDialog::ValoreModificabile(int gruppo, int valore)
{
    return !(gruppo >= 3 && gruppo <= 5 && valore >= 3);
}

TEditorTipologieDANDialog::TEditorTipologieDANDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Parametri nazionali (DAN)");
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(new QLabel("Coefficienti parziali delle verifiche di portanza, scorrimento e resistenza "
                                     "dei pali, per gruppi nell'ordine del record."));
    auto* griglia = new QGridLayout;
    for (int v = 1; v <= 4; ++v)
        griglia->addWidget(new QLabel(QString("Coef. %1").arg(v)), 0, v, Qt::AlignHCenter);
    for (int g = 1; g <= 9; ++g) {
        griglia->addWidget(new QLabel(QString("Gruppo %1").arg(g)), g, 0);
        for (int v = 1; v <= 4; ++v) {
            auto* s = new QDoubleSpinBox;
            s->setLocale(QLocale::c()); // the program writes numbers with "."
            s->setDecimals(2);
            s->setSingleStep(0.05);
            s->setRange(0, FattoreMassimoDAN);
            s->setObjectName(QString("Fattore_%1_%2").arg(g).arg(v));
            if (!ValoreModificabile(g, v)) {
                s->setEnabled(false);
                s->setButtonSymbols(QAbstractSpinBox::NoButtons);
                // An empty place of the record reads as a dash, not as a
                // factor of 0.
                s->setSpecialValueText("-");
            }
            griglia->addWidget(s, g, v);
            fattori_[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(v - 1)] = s;
        }
    }
    principale->addLayout(griglia);
    soloApproccio2_ = new QCheckBox("Esegui solo l'approccio 2");
    soloApproccio2_->setObjectName("SoloApproccio2");
    principale->addWidget(soloApproccio2_);
    messaggio_ = new QLabel;
    messaggio_->setObjectName("Messaggio");
    messaggio_->setStyleSheet("color: #b00000");
    principale->addWidget(messaggio_);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pulsanti->button(QDialogButtonBox::Ok)->setText("OK");
    pulsanti->button(QDialogButtonBox::Cancel)->setText("Annulla");
    auto* predefiniti = pulsanti->addButton("Valori predefiniti", QDialogButtonBox::ResetRole);
    predefiniti->setObjectName("ValoriPredefiniti");
    connect(predefiniti, &QPushButton::clicked, this, [this] { AssegnaValoriDefault(); });
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    principale->addWidget(pulsanti);

    Imposta(getTipoDefault());
}

void TEditorTipologieDANDialog::Imposta(const TDatiDAN& d)
{
    dati_ = d;
    for (std::size_t g = 0; g < 9; ++g)
        for (std::size_t v = 0; v < 4; ++v) {
            // Every value is shown as it is, so that nothing changes
            // unseen; OK then refuses the factors that cannot stand.
            auto* s = fattori_[g][v];
            s->setRange(std::min<double>(0, d.Gruppi[g][v]), std::max<double>(FattoreMassimoDAN, d.Gruppi[g][v]));
            s->setValue(d.Gruppi[g][v]);
        }
    soloApproccio2_->setChecked(d.SoloApproccio2);
    messaggio_->clear();
}

void TEditorTipologieDANDialog::accept()
{
    for (std::size_t g = 0; g < 9; ++g)
        for (std::size_t v = 0; v < 4; ++v) {
            const auto* s = fattori_[g][v];
            if (s->isEnabled() && s->value() < FattoreMinimoDAN) {
                messaggio_->setText(QString("Il coefficiente %1 del gruppo %2 deve essere almeno %3.")
                                        .arg(v + 1)
                                        .arg(g + 1)
                                        .arg(FattoreMinimoDAN, 0, 'f', 2));
                return;
            }
        }
    messaggio_->clear();
    QDialog::accept();
}

QString TEditorTipologieDANDialog::Messaggio() const { return messaggio_->text(); }

TDatiDAN TEditorTipologieDANDialog::Dati() const
{
    TDatiDAN d = dati_;
    for (std::size_t g = 0; g < 9; ++g)
        for (std::size_t v = 0; v < 4; ++v)
            if (fattori_[g][v]->isEnabled())
                d.Gruppi[g][v] = static_cast<float>(fattori_[g][v]->value());
    d.SoloApproccio2 = soloApproccio2_->isChecked();
    return d;
}

TDatiDAN TEditorTipologieDANDialog::getTipoDefault() { return checkdata::getTipoDefault(); }

void TEditorTipologieDANDialog::AssegnaValoriDefault()
{
    TDatiDAN d = getTipoDefault();
    // The places not offered keep the record's own values.
    for (std::size_t g = 0; g < 9; ++g)
        for (std::size_t v = 0; v < 4; ++v)
            if (!ValoreModificabile(static_cast<int>(g) + 1, static_cast<int>(v) + 1))
                d.Gruppi[g][v] = dati_.Gruppi[g][v];
    Imposta(d);
}

} // namespace checkdata
