#include "checks/ui/UFormVisualizzaSezioniDiVerifica.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "checks/ui/UFormRisultati.h"

TFormVisualizzaSezioniDiVerifica::TFormVisualizzaSezioniDiVerifica(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Visualizza Sezioni Di Verifica");
    resize(862, 613);
    auto* h = new QHBoxLayout(this);
    InputGr1 = new TDisegnoSezioneCA(this);
    InputGr1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    h->addWidget(InputGr1, 1);
    auto* destra = new QWidget(this);
    destra->setFixedWidth(220);
    auto* v = new QVBoxLayout(destra);
    v->setContentsMargins(0, 0, 0, 0);
    ComboBox2 = new QComboBox(destra);
    v->addWidget(ComboBox2);
    Memo1 = new QPlainTextEdit(destra);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    v->addWidget(Memo1, 1);
    LabelEsito = new QLabel(destra);
    LabelEsito->setAlignment(Qt::AlignCenter);
    LabelEsito->setAutoFillBackground(true);
    v->addWidget(LabelEsito);
    for (auto*& l : StaticText) {
        l = new QLabel(destra);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        v->addWidget(l);
    }
    Button1 = new QPushButton("Chiudi", destra);
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
    v->addWidget(Button1);
    h->addWidget(destra);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox2Change(); });
}

void TFormVisualizzaSezioniDiVerifica::Imposta(const checks::TSezioniDiVerifica& s, int numSez)
{
    sezioni_ = s;
    const QSignalBlocker blocco(ComboBox2);
    ComboBox2->clear();
    for (const auto& z : sezioni_.Sezioni)
        ComboBox2->addItem(QString::fromStdString(z.Voce));
    if (!sezioni_.Sezioni.empty())
        ComboBox2->setCurrentIndex(checks::SezionePreselezionata(sezioni_, numSez));
    ComboBox2Change();
}

void TFormVisualizzaSezioniDiVerifica::ComboBox2Change()
{
    auto etichetta = [](QLabel* l, const QString& testo, const QColor& fondo) {
        l->setText(testo);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, fondo);
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    };
    const int k = ComboBox2->currentIndex();
    if (k < 0 || k >= static_cast<int>(sezioni_.Sezioni.size())) {
        InputGr1->Svuota(QString::fromStdString(sezioni_.Avviso));
        Memo1->clear();
        etichetta(LabelEsito, QString(), Qt::white);
        for (auto* l : StaticText)
            etichetta(l, QString(), Qt::white);
        return;
    }
    const auto& z = sezioni_.Sezioni[static_cast<std::size_t>(k)];
    if (z.Disegno.Poligoni.empty())
        InputGr1->Svuota(QString::fromStdString(z.Avviso));
    else
        InputGr1->Imposta(z.Disegno, QString::fromStdString(sezioni_.Tipo + " - " + z.Voce));
    QStringList righe;
    for (const auto& r : z.Testo)
        righe << QString::fromStdString(r);
    Memo1->setPlainText(righe.join('\n'));
    const int e = z.Esito();
    etichetta(LabelEsito, e < 0 ? "Senza sollecitazioni" : e == 0 ? "VERIFICATA" : "NON VERIFICATA",
              e < 0 ? QColor(128, 128, 128) : e == 0 ? QColor(0, 128, 0) : QColor(200, 0, 0));
    // Six diameters at most have their own colour; beyond that every bar is
    // green and the labels stay empty.
    const bool legenda = z.Diametri.size() <= 6;
    for (std::size_t i = 0; i < 6; ++i) {
        if (legenda && i < z.Diametri.size() && z.Diametri[i].NumFer > 0 && z.Diametri[i].Diam > 0)
            etichetta(StaticText[i],
                      QString::number(z.Diametri[i].NumFer) + "Ø" + QString::number(z.Diametri[i].Diam),
                      ColoreDiametroSezione(z.Disegno, z.Diametri[i].Diam));
        else
            etichetta(StaticText[i], QString(), Qt::white);
    }
}

TFormVisualizzaSezioniDiVerifica* ApriSezioniDiVerifica(QWidget* parent, const checks::TSezioniDiVerifica& s,
                                                        int numSez)
{
    auto* w = new TFormVisualizzaSezioniDiVerifica(parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    w->Imposta(s, numSez);
    w->show();
    return w;
}
