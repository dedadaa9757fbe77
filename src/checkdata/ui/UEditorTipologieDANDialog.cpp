#include "checkdata/ui/UEditorTipologieDANDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "platform/vantor/Editortipologiedandialog.h"

namespace checkdata {

using vantor::FattoreMassimoDAN;
using vantor::FattoreMinimoDAN;

namespace {
// Each block of the window groups the factor sets that share their meaning;
// the headers name the factors of the block's columns.
struct TBloccoDAN {
    const char* titolo;
    const char* nota;
    int primo, ultimo;
};
constexpr TBloccoDAN BlocchiDAN[] = {
    {"Parametri geotecnici (γM)", "Coefficienti parziali dei parametri del terreno", 1, 2},
    {"Fondazioni superficiali (γR)", "Coefficienti parziali delle resistenze delle fondazioni superficiali", 3, 5},
    {"Pali (γR)", "Coefficienti parziali delle resistenze dei pali", 6, 9},
};
} // namespace

bool TEditorTipologieDANDialog::ValoreModificabile(int gruppo, int valore)
{
    return valore <= vantor::NumFattoriGruppoDAN(gruppo);
}

TEditorTipologieDANDialog::TEditorTipologieDANDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Parametri nazionali (DAN)");
    auto* principale = new QVBoxLayout(this);
    principale->addWidget(new QLabel("Coefficienti parziali delle verifiche di portanza, scorrimento e resistenza "
                                     "dei pali."));
    for (const TBloccoDAN& b : BlocchiDAN) {
        auto* riquadro = new QGroupBox(QString::fromUtf8(b.titolo));
        riquadro->setToolTip(QString::fromUtf8(b.nota));
        auto* griglia = new QGridLayout(riquadro);
        const int n = vantor::NumFattoriGruppoDAN(b.primo);
        for (int v = 1; v <= n; ++v) {
            // Long names on two lines: a fixed break keeps the header's
            // height right, where word wrapping may cut it.
            QString nome = QString::fromStdString(vantor::NomeFattoreDAN(b.primo, v));
            if (nome.size() > 18 && nome.lastIndexOf(' ') > 0)
                nome[nome.lastIndexOf(' ')] = '\n';
            auto* t = new QLabel(nome);
            t->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            griglia->addWidget(t, 0, v);
            griglia->setColumnStretch(v, 1);
        }
        for (int g = b.primo; g <= b.ultimo; ++g) {
            const std::string nome = vantor::NomeGruppoDAN(g);
            // The block's title already says what the set is for.
            griglia->addWidget(new QLabel(QString::fromStdString(nome.substr(nome.rfind(' ') + 1))), g - b.primo + 1, 0);
            for (int v = 1; v <= 4; ++v) {
                auto* s = new QDoubleSpinBox(riquadro);
                s->setLocale(QLocale::c()); // the program writes numbers with "."
                s->setDecimals(2);
                s->setSingleStep(0.05);
                s->setRange(0, FattoreMassimoDAN);
                s->setObjectName(QString("Fattore_%1_%2").arg(g).arg(v));
                s->setToolTip(QString::fromStdString(nome));
                if (ValoreModificabile(g, v)) {
                    griglia->addWidget(s, g - b.primo + 1, v);
                } else {
                    // A place of the record the group does not use: kept as
                    // it came in, never shown.
                    s->setEnabled(false);
                    s->hide();
                }
                fattori_[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(v - 1)] = s;
            }
        }
        principale->addWidget(riquadro);
    }
    soloApproccio2_ = new QCheckBox("Esegui solo l'approccio 2");
    soloApproccio2_->setObjectName("SoloApproccio2");
    principale->addWidget(soloApproccio2_);
    messaggio_ = new QLabel;
    messaggio_->setObjectName("Messaggio");
    messaggio_->setStyleSheet("color: #b00000");
    messaggio_->setWordWrap(true);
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
            if (!s->isEnabled())
                continue;
            const bool basso = s->value() < FattoreMinimoDAN, alto = s->value() > FattoreMassimoDAN;
            if (basso || alto) {
                const int gruppo = static_cast<int>(g) + 1, fattore = static_cast<int>(v) + 1;
                messaggio_->setText(QString("Il coefficiente \"%1\" del gruppo \"%2\" deve essere %3 %4.")
                                        .arg(QString::fromStdString(vantor::NomeFattoreDAN(gruppo, fattore)),
                                             QString::fromStdString(vantor::NomeGruppoDAN(gruppo)),
                                             basso ? QString("almeno") : QString("al massimo"))
                                        .arg(static_cast<double>(basso ? FattoreMinimoDAN : FattoreMassimoDAN), 0, 'f', 2));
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
