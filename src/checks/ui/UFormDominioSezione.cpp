#include "checks/ui/UFormDominioSezione.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <map>

#include "checks/ui/UFormRisultati.h"
#include "platform/vantor/Errori.h"

namespace {

// A figure as the rest of the window writes it (the plot, "Dati Punto", the
// note's strengths): a point for the decimals and no thousands separator,
// so that "N = 3400 daN" beside "fcd = 166.67" is never read as 3.4.
QString CifraDominio(double v, int decimali)
{
    QString t = QString::number(v, 'f', decimali);
    if (t.startsWith('-') && t.mid(1).toDouble() == 0)
        t = t.mid(1);
    return t;
}

} // namespace

TFormDominioSezione::TFormDominioSezione(QWidget* parent) : TFormVisDominiCA(parent)
{
    resize(1360, 660);
    auto* v = static_cast<QVBoxLayout*>(layout());
    auto* alto = qobject_cast<QHBoxLayout*>(v->itemAt(0)->layout());
    auto* sezione = new QWidget(this);
    sezione->setMaximumWidth(480);
    auto* vs = new QVBoxLayout(sezione);
    vs->setContentsMargins(0, 0, 0, 0);
    DisegnoSezione = new TDisegnoSezioneCA(sezione);
    DisegnoSezione->setMinimumSize(200, 160);
    LabelNota = new QLabel(sezione);
    LabelNota->setWordWrap(true);
    LabelNota->setStyleSheet("color: #444;");
    ListaCasi = new QTreeWidget(sezione);
    ListaCasi->setRootIsDecorated(false);
    ListaCasi->setAlternatingRowColors(false);
    ListaCasi->setHeaderLabels({"Caso", "N [daN]", "Mx [daNm]", "My [daNm]", "S"});
    ListaCasi->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The case's name gives way (elided) to its forces and factor, which
    // must stay in sight without scrolling.
    ListaCasi->header()->setStretchLastSection(false);
    ListaCasi->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ListaCasi->setMinimumHeight(160);
    ListaCasi->setMinimumWidth(460);
    vs->addWidget(DisegnoSezione, 2);
    vs->addWidget(LabelNota);
    vs->addWidget(new QLabel("Casi di carico della sezione:", sezione));
    vs->addWidget(ListaCasi, 3);
    if (alto)
        alto->addWidget(sezione);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel("Fetta del dominio:", this));
    ComboFetta = new QComboBox(this);
    ComboFetta->setMinimumWidth(360);
    barra->addWidget(ComboFetta);
    barra->addStretch(1);
    v->insertLayout(0, barra);
    connect(ComboFetta, &QComboBox::currentIndexChanged, this, [this](int i) { ScegliFetta(i); });
    connect(ListaCasi, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it, QTreeWidgetItem*) {
        if (it)
            ScegliCaso(it->data(0, Qt::UserRole).toInt());
    });
}

double TFormDominioSezione::NFetta(int i) const
{
    if (i == 1 && caso_ >= 0 && caso_ < static_cast<int>(fette_.Casi.size()))
        return fette_.Casi[static_cast<std::size_t>(caso_)].N;
    if (i < 2 || i - 2 >= static_cast<int>(valoriN_.size()))
        return std::nan("");
    return valoriN_[static_cast<std::size_t>(i - 2)];
}

void TFormDominioSezione::TestoFettaCaso()
{
    if (caso_ < 0 || caso_ >= static_cast<int>(fette_.Casi.size()))
        return;
    const auto& c = fette_.Casi[static_cast<std::size_t>(caso_)];
    ComboFetta->setItemText(1, "Mx-My a N = " + CifraDominio(c.N, 0) + " daN (" +
                                   QString::fromStdString(c.Nome()) + (c.Governa && c.Numero > 0 ? ", governa" : "") +
                                   ")");
}

void TFormDominioSezione::ImpostaFette(const checks::TFetteDominioCA& f)
{
    fette_ = f;
    if (fette_.Casi.empty())
        checks::CasoUnicoDominio(fette_);
    // The evenly spread slices; the governing N has its own entry.
    valoriN_.clear();
    for (double N : fette_.ValoriN())
        if (!(std::fabs(N - fette_.NEd) <= 1e-6 * std::max(1.0, std::fabs(fette_.NEd))))
            valoriN_.push_back(N);
    caso_ = std::max(0, fette_.CasoGovernante());
    ComboFetta->blockSignals(true);
    ComboFetta->clear();
    // A circle's curve holds the resultant moment.
    const QString nm = fette_.Sezione.Circolare ? "N-M" : "N-Mx";
    ComboFetta->addItem(fette_.Casi.size() > 1 ? nm + " (tutti i casi)" : nm);
    ComboFetta->addItem("");
    for (double N : valoriN_)
        ComboFetta->addItem("Mx-My a N = " + CifraDominio(N, 0) + " daN");
    TestoFettaCaso();
    ComboFetta->blockSignals(false);

    // The list of cases, the governing one marked; failing cases marked as
    // failed rows are everywhere.
    ListaCasi->blockSignals(true);
    ListaCasi->clear();
    QTreeWidgetItem* governa = nullptr;
    for (std::size_t i = 0; i < fette_.Casi.size(); ++i) {
        const auto& c = fette_.Casi[i];
        auto* r = new QTreeWidgetItem(ListaCasi);
        r->setText(0, QString::fromStdString(c.Nome()) + (c.Governa && c.Numero > 0 ? " ◄ governa" : ""));
        r->setText(1, CifraDominio(c.N, 0));
        r->setText(2, CifraDominio(c.Mx, 2));
        r->setText(3, fette_.ConMy ? CifraDominio(c.My, 2) : QString("-"));
        r->setText(4, QString::fromStdString(checks::FormatoValore("%7.2f", c.CoeffSic)).trimmed());
        r->setData(0, Qt::UserRole, static_cast<int>(i));
        for (int k = 1; k < 5; ++k)
            r->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        if (c.Governa) {
            QFont fb = r->font(0);
            fb.setBold(true);
            for (int k = 0; k < 5; ++k)
                r->setFont(k, fb);
            governa = r;
        }
        MarcaRigaRisultato(r, checks::EsitoCoefSic("%7.2f", c.CoeffSic, ">=", 1.0) ? 0 : 1);
    }
    if (governa)
        ListaCasi->setCurrentItem(governa);
    ListaCasi->blockSignals(false);

    // The section with its bars, as it stands (a span's is turned for the
    // engine).
    const quarnet::TSezioneNew& vista = f.Disegno.Poligoni.empty() ? f.Sezione.Sezione : f.Disegno;
    std::map<int, int> per;
    for (const auto& b : vista.Ferri)
        ++per[b.DiamNom];
    QString t;
    for (const auto& [d, c] : per)
        t += (t.isEmpty() ? "" : " + ") + QString::number(c) + "Ø" + QString::number(d);
    // The strips as they stand: a span's are turned with its section.
    quarnet::TListaPuntiFrp frp;
    if (f.RinforzoFrp) {
        frp = f.RinforzoFrp->Frp;
        if (!f.Disegno.Poligoni.empty())
            for (auto& q : frp)
                q.Y = -q.Y;
        t += " + FRP";
    }
    DisegnoSezione->Imposta(vista, t);
    DisegnoSezione->ImpostaFrp(frp);
    QString nota = QString::fromStdString(f.NotaDomanda);
    if (!fette_.NotaCasi.empty())
        nota += "\n" + QString::fromStdString(fette_.NotaCasi);
    LabelNota->setText(nota);
    // The governing case's slice when its N lies within the section's range.
    const double n0 = fette_.Casi[static_cast<std::size_t>(caso_)].N;
    const bool dentro = n0 > fette_.Nt && n0 < fette_.Nc;
    ComboFetta->blockSignals(true);
    ComboFetta->setCurrentIndex(dentro ? 1 : 0);
    ComboFetta->blockSignals(false);
    ScegliFetta(ComboFetta->currentIndex());
}

void TFormDominioSezione::ScegliCaso(int i)
{
    if (i < 0 || i >= static_cast<int>(fette_.Casi.size()))
        return;
    caso_ = i;
    TestoFettaCaso();
    if (auto* r = ListaCasi->topLevelItem(i); r && ListaCasi->currentItem() != r) {
        ListaCasi->blockSignals(true);
        ListaCasi->setCurrentItem(r);
        ListaCasi->blockSignals(false);
    }
    // On the N-Mx curve the case is shown among the others; elsewhere its slice.
    const int voce = ComboFetta->currentIndex() == 0 ? 0 : 1;
    ComboFetta->blockSignals(true);
    ComboFetta->setCurrentIndex(voce);
    ComboFetta->blockSignals(false);
    ScegliFetta(voce);
}

void TFormDominioSezione::ScegliFetta(int i)
{
    if (i < 0 || i >= ComboFetta->count())
        return;
    // The chooser names the curve in view, however it was chosen.
    if (ComboFetta->currentIndex() != i) {
        ComboFetta->blockSignals(true);
        ComboFetta->setCurrentIndex(i);
        ComboFetta->blockSignals(false);
    }
    checks::TDominioCA d;
    try {
        if (i == 0)
            d = fette_.CurvaNM(60, caso_);
        else if (i == 1)
            d = fette_.FettaCaso(static_cast<std::size_t>(std::max(caso_, 0)));
        else
            d = fette_.Fetta(NFetta(i));
    } catch (const std::exception& e) {
        // An axial force beyond the section's resistance has no slice.
        Stato->setText(QString::fromStdString(e.what()) + ": scegliere la curva N-Mx.");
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
