#include "checks/ui/UFormDominioSezione.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>
#include <map>

#include "checks/ui/UFormRisultati.h"
#include "platform/vantor/Errori.h"

TFormDominioSezione::TFormDominioSezione(QWidget* parent) : TFormDominio(parent)
{
    resize(1180, 600);
    auto* v = static_cast<QVBoxLayout*>(layout());
    auto* alto = qobject_cast<QHBoxLayout*>(v->itemAt(0)->layout());
    auto* sezione = new QWidget(this);
    auto* vs = new QVBoxLayout(sezione);
    vs->setContentsMargins(0, 0, 0, 0);
    DisegnoSezione = new TDisegnoSezioneCA(sezione);
    DisegnoSezione->setMinimumSize(220, 260);
    LabelNota = new QLabel(sezione);
    LabelNota->setWordWrap(true);
    LabelNota->setStyleSheet("color: #444;");
    LabelNota->setMaximumWidth(240);
    vs->addWidget(DisegnoSezione, 1);
    vs->addWidget(LabelNota);
    if (alto)
        alto->addWidget(sezione);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel("Fetta del dominio:", this));
    ComboFetta = new QComboBox(this);
    ComboFetta->setMinimumWidth(320);
    barra->addWidget(ComboFetta);
    barra->addStretch(1);
    v->insertLayout(0, barra);
    connect(ComboFetta, &QComboBox::currentIndexChanged, this, [this](int i) { ScegliFetta(i); });
}

double TFormDominioSezione::NFetta(int i) const
{
    if (i <= 0 || i > static_cast<int>(valoriN_.size()))
        return std::nan("");
    return valoriN_[static_cast<std::size_t>(i - 1)];
}

void TFormDominioSezione::ImpostaFette(const checks::TFetteDominioCA& f)
{
    fette_ = f;
    valoriN_ = f.ValoriN();
    const QLocale it(QLocale::Italian);
    ComboFetta->blockSignals(true);
    ComboFetta->clear();
    ComboFetta->addItem("N-Mx (combinazione: N = " + it.toString(f.NEd, 'f', 0) + " daN)");
    for (double N : valoriN_) {
        const bool comb = std::fabs(N - f.NEd) <= 1e-6 * std::max(1.0, std::fabs(f.NEd));
        ComboFetta->addItem("Mx-My a N = " + it.toString(N, 'f', 0) + " daN" + (comb ? " (combinazione)" : ""));
    }
    ComboFetta->blockSignals(false);
    // The section with its bars.
    std::map<int, int> per;
    for (const auto& b : f.Sezione.Sezione.Ferri)
        ++per[b.DiamNom];
    QString t;
    for (const auto& [d, c] : per)
        t += (t.isEmpty() ? "" : " + ") + QString::number(c) + "Ø" + QString::number(d);
    DisegnoSezione->Imposta(f.Sezione.Sezione, t);
    LabelNota->setText(QString::fromStdString(f.NotaDomanda));
    // The combination's slice when its N lies within the section's range.
    const bool dentro = f.NEd > f.Nt && f.NEd < f.Nc;
    ComboFetta->setCurrentIndex(dentro ? 1 : 0);
    ScegliFetta(ComboFetta->currentIndex());
}

void TFormDominioSezione::ScegliFetta(int i)
{
    if (i < 0)
        return;
    checks::TDominioCA d;
    try {
        d = i == 0 ? fette_.CurvaNM() : fette_.Fetta(NFetta(i));
    } catch (const std::exception& e) {
        Stato->setText(QString::fromStdString(e.what()));
        return;
    }
    Imposta(d);
    if (!std::isfinite(d.Domanda.X)) {
        // No combination stands on this slice.
        LabelAsseX->setText("-");
        LabelAsseY->setText("-");
        LabelS->setText("-");
        LabelS->setStyleSheet("");
        LabelEsito->setText("Nessuna combinazione su questa fetta");
        LabelEsito->setStyleSheet("color: #555;");
    }
}
