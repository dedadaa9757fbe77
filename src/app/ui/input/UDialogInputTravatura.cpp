#include "app/ui/input/UDialogInputTravatura.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/vantor/Errori.h"

namespace {

void Cella(QTableWidget* t, int r, int c, const QString& testo)
{
    t->setItem(r, c, new QTableWidgetItem(testo));
}

void CellaSpunta(QTableWidget* t, int r, int c, bool v)
{
    auto* it = new QTableWidgetItem;
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    it->setCheckState(v ? Qt::Checked : Qt::Unchecked);
    t->setItem(r, c, it);
}

// The girder's nodes are numbered from 0, as the members refer to them.
void NumeraDaZero(QTableWidget* t)
{
    QStringList n;
    for (int i = 0; i < t->rowCount(); ++i)
        n << QString::number(i);
    t->setVerticalHeaderLabels(n);
}

std::string Testo(const QTableWidget* t, int r, int c)
{
    const auto* it = t->item(r, c);
    return it ? it->text().toStdString() : std::string();
}

} // namespace

TDialogInputTravatura::TDialogInputTravatura(const movra::TTravaturaEdit& t, std::vector<std::string> nomiSezioni, QWidget* parent)
    : QDialog(parent), originale_(t)
{
    setWindowTitle("Travatura reticolare");
    resize(760, 560);
    auto* v = new QVBoxLayout(this);
    QString sezioni = "Sezioni ammesse (numero: tipologia): ";
    for (std::size_t i = 0; i < nomiSezioni.size(); ++i)
        sezioni += (i ? ", " : "") + QString::number(i + 1) + ": " + QString::fromStdString(nomiSezioni[i]);
    auto* l = new QLabel(nomiSezioni.empty() ? QString("Non ci sono sezioni ammesse per le travature") : sezioni);
    l->setWordWrap(true);
    v->addWidget(l);

    v->addWidget(new QLabel("Nodi (numerati da 0): coordinate in cm, due appoggi"));
    TabellaNodi = new QTableWidget(static_cast<int>(t.Nodi.size()), 3, this);
    TabellaNodi->setHorizontalHeaderLabels({"X [cm]", "Y [cm]", "Appoggio"});
    for (int i = 0; i < TabellaNodi->rowCount(); ++i) {
        const auto& n = t.Nodi[static_cast<std::size_t>(i)];
        Cella(TabellaNodi, i, 0, QString::number(n.X));
        Cella(TabellaNodi, i, 1, QString::number(n.Y));
        CellaSpunta(TabellaNodi, i, 2, n.Appoggio);
    }
    NumeraDaZero(TabellaNodi);
    v->addWidget(TabellaNodi, 1);
    auto* bn = new QHBoxLayout;
    auto* aggNodo = new QPushButton("Aggiungi nodo");
    auto* elimNodo = new QPushButton("Elimina ultimo nodo");
    bn->addWidget(aggNodo);
    bn->addWidget(elimNodo);
    bn->addStretch(1);
    v->addLayout(bn);

    v->addWidget(new QLabel("Aste: nodo iniziale, nodo finale, sezione"));
    TabellaAste = new QTableWidget(static_cast<int>(t.Aste.size()), 3, this);
    TabellaAste->setHorizontalHeaderLabels({"Nodo iniziale", "Nodo finale", "Sezione"});
    for (int i = 0; i < TabellaAste->rowCount(); ++i) {
        const auto& a = t.Aste[static_cast<std::size_t>(i)];
        Cella(TabellaAste, i, 0, QString::number(a.Ni));
        Cella(TabellaAste, i, 1, QString::number(a.Nf));
        Cella(TabellaAste, i, 2, QString::number(a.Sezione));
    }
    v->addWidget(TabellaAste, 1);
    auto* ba = new QHBoxLayout;
    auto* aggAsta = new QPushButton("Aggiungi asta");
    auto* elimAsta = new QPushButton("Elimina ultima asta");
    ba->addWidget(aggAsta);
    ba->addWidget(elimAsta);
    ba->addStretch(1);
    v->addLayout(ba);

    Messaggio = new QLabel;
    Messaggio->setStyleSheet("color: #b00000;");
    Messaggio->setWordWrap(true);
    v->addWidget(Messaggio);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    bottoni->button(QDialogButtonBox::Cancel)->setText("Annulla");
    v->addWidget(bottoni);

    connect(aggNodo, &QPushButton::clicked, this, [this] {
        const int r = TabellaNodi->rowCount();
        TabellaNodi->insertRow(r);
        Cella(TabellaNodi, r, 0, "0");
        Cella(TabellaNodi, r, 1, "0");
        CellaSpunta(TabellaNodi, r, 2, false);
        NumeraDaZero(TabellaNodi);
    });
    connect(elimNodo, &QPushButton::clicked, this, [this] {
        if (TabellaNodi->rowCount() > 0)
            TabellaNodi->removeRow(TabellaNodi->rowCount() - 1);
    });
    connect(aggAsta, &QPushButton::clicked, this, [this] {
        const int r = TabellaAste->rowCount();
        TabellaAste->insertRow(r);
        Cella(TabellaAste, r, 0, "0");
        Cella(TabellaAste, r, 1, "1");
        Cella(TabellaAste, r, 2, "1");
    });
    connect(elimAsta, &QPushButton::clicked, this, [this] {
        if (TabellaAste->rowCount() > 0)
            TabellaAste->removeRow(TabellaAste->rowCount() - 1);
    });
    connect(bottoni, &QDialogButtonBox::accepted, this, &TDialogInputTravatura::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

movra::TTravaturaEdit TDialogInputTravatura::Travatura() const
{
    movra::TTravaturaEdit t;
    for (int i = 0; i < TabellaNodi->rowCount(); ++i) {
        movra::TTravaturaEdit::Nodo n;
        // Rows that existed keep the editor values this window does not show.
        if (i < static_cast<int>(originale_.Nodi.size()))
            n = originale_.Nodi[static_cast<std::size_t>(i)];
        const std::string r = " del nodo " + std::to_string(i);
        n.X = movra::LeggiNumero(Testo(TabellaNodi, i, 0), "X" + r);
        n.Y = movra::LeggiNumero(Testo(TabellaNodi, i, 1), "Y" + r);
        const auto* sp = TabellaNodi->item(i, 2);
        n.Appoggio = sp && sp->checkState() == Qt::Checked;
        t.Nodi.push_back(n);
    }
    for (int i = 0; i < TabellaAste->rowCount(); ++i) {
        movra::TTravaturaEdit::Asta a;
        if (i < static_cast<int>(originale_.Aste.size()))
            a = originale_.Aste[static_cast<std::size_t>(i)];
        const std::string r = " dell'asta " + std::to_string(i + 1);
        a.Ni = movra::LeggiIntero(Testo(TabellaAste, i, 0), "nodo iniziale" + r);
        a.Nf = movra::LeggiIntero(Testo(TabellaAste, i, 1), "nodo finale" + r);
        a.Sezione = movra::LeggiIntero(Testo(TabellaAste, i, 2), "sezione" + r);
        t.Aste.push_back(a);
    }
    return t;
}

void TDialogInputTravatura::accept()
{
    try {
        Travatura();
    } catch (const vantor::EMovra& e) {
        Messaggio->setText(QString::fromUtf8(e.what()));
        return;
    }
    QDialog::accept();
}
