/*
 * Edits a truss as two tables, nodes and members, and turns the cell texts back into a
 * TTravaturaEdit on request. Carica fills the tables and keeps the same truss in originale_, from
 * which Travatura takes the values that have no column. Genera replaces the whole content through
 * Carica, while accept lets the window close only when Travatura can read the cells. Reading
 * errors travel as EMovra exceptions and end as text in Messaggio.
 */
#include "app/ui/input/UDialogInputTravatura.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/vantor/Errori.h"

namespace {

// The table owns its items and setItem deletes the one it replaces, so a cell can be refilled
// freely.
void Cella(QTableWidget* t, int r, int c, const QString& testo)
{
    t->setItem(r, c, new QTableWidgetItem(testo));
}

void CellaSpunta(QTableWidget* t, int r, int c, bool v)
{
    auto* it = new QTableWidgetItem;
    // Without ItemIsEditable the cell takes a tick but no typed text.
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    it->setCheckState(v ? Qt::Checked : Qt::Unchecked);
    t->setItem(r, c, it);
}

// The girder's nodes are numbered from 0, as the members refer to them.
void NumeraDaZero(QTableWidget* t)
{
    // Qt labels rows from 1 by default, so the labels are set for the whole table: three rows read
    // 0, 1, 2. It has to run again after a row is added; removing the last row leaves the other
    // labels right.
    QStringList n;
    for (int i = 0; i < t->rowCount(); ++i)
        n << QString::number(i);
    t->setVerticalHeaderLabels(n);
}

// A cell that was never filled has no item and reads as an empty string.
std::string Testo(const QTableWidget* t, int r, int c)
{
    const auto* it = t->item(r, c);
    return it ? it->text().toStdString() : std::string();
}

} // namespace

// Builds the widgets, connects them and calls Carica last, since it writes into both tables. The
// section names serve only for the label at the top and for their count.
TDialogInputTravatura::TDialogInputTravatura(const movra::TTravaturaEdit& t, std::vector<std::string> nomiSezioni, QWidget* parent)
    : QDialog(parent), originale_(t)
{
    setWindowTitle("Travatura reticolare");
    resize(760, 560);
    auto* v = new QVBoxLayout(this);
    QString sezioni = "Sezioni ammesse (numero: tipologia): ";
    // Sections are numbered from 1, unlike nodes: two names A and B read "1: A, 2: B", and these
    // are the numbers typed in the Sezione column.
    for (std::size_t i = 0; i < nomiSezioni.size(); ++i)
        sezioni += (i ? ", " : "") + QString::number(i + 1) + ": " + QString::fromStdString(nomiSezioni[i]);
    auto* l = new QLabel(nomiSezioni.empty() ? QString("Non ci sono sezioni ammesse per le travature") : sezioni);
    l->setWordWrap(true);
    v->addWidget(l);
    // Kept as the highest section number that Genera accepts.
    numeroSezioni_ = static_cast<int>(nomiSezioni.size());
    auto* bg = new QHBoxLayout;
    auto* genera = new QPushButton("Genera travatura...");
    genera->setToolTip("Sostituisce nodi e aste con una travatura a correnti paralleli (Pratt, Howe o Warren)");
    bg->addWidget(genera);
    bg->addStretch(1);
    v->addLayout(bg);

    v->addWidget(new QLabel("Nodi (numerati da 0): coordinate in cm, due appoggi"));
    TabellaNodi = new QTableWidget(static_cast<int>(t.Nodi.size()), 3, this);
    TabellaNodi->setHorizontalHeaderLabels({"X [cm]", "Y [cm]", "Appoggio"});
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
        // The tick item must be created too, as the third column has no text to read.
        CellaSpunta(TabellaNodi, r, 2, false);
        NumeraDaZero(TabellaNodi);
    });
    // Only the last node can be removed, so the numbers of the others, which the members refer to,
    // never shift.
    connect(elimNodo, &QPushButton::clicked, this, [this] {
        if (TabellaNodi->rowCount() > 0)
            TabellaNodi->removeRow(TabellaNodi->rowCount() - 1);
    });
    connect(aggAsta, &QPushButton::clicked, this, [this] {
        const int r = TabellaAste->rowCount();
        TabellaAste->insertRow(r);
        Cella(TabellaAste, r, 0, "0");
        // A new member starts as a valid pattern: from node 0 to node 1 with section 1, the first
        // of the list.
        Cella(TabellaAste, r, 1, "1");
        Cella(TabellaAste, r, 2, "1");
    });
    connect(elimAsta, &QPushButton::clicked, this, [this] {
        if (TabellaAste->rowCount() > 0)
            TabellaAste->removeRow(TabellaAste->rowCount() - 1);
    });
    connect(genera, &QPushButton::clicked, this, [this] { ChiediGenerazione(); });
    // Goes to the class's own accept, which can refuse to close; Annulla rejects directly without
    // reading the cells.
    connect(bottoni, &QDialogButtonBox::accepted, this, &TDialogInputTravatura::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Carica(t);
}

// Replaces the whole content. originale_ changes together with the tables because Travatura pairs
// them by row: values left from a former truss would otherwise end up in the new rows.
void TDialogInputTravatura::Carica(const movra::TTravaturaEdit& t)
{
    originale_ = t;
    // The row count is set first, since the loop below runs on it and surplus rows of a longer
    // former truss must go.
    TabellaNodi->setRowCount(static_cast<int>(t.Nodi.size()));
    for (int i = 0; i < TabellaNodi->rowCount(); ++i) {
        const auto& n = t.Nodi[static_cast<std::size_t>(i)];
        Cella(TabellaNodi, i, 0, QString::number(n.X));
        Cella(TabellaNodi, i, 1, QString::number(n.Y));
        CellaSpunta(TabellaNodi, i, 2, n.Appoggio);
    }
    NumeraDaZero(TabellaNodi);
    TabellaAste->setRowCount(static_cast<int>(t.Aste.size()));
    for (int i = 0; i < TabellaAste->rowCount(); ++i) {
        const auto& a = t.Aste[static_cast<std::size_t>(i)];
        Cella(TabellaAste, i, 0, QString::number(a.Ni));
        Cella(TabellaAste, i, 1, QString::number(a.Nf));
        Cella(TabellaAste, i, 2, QString::number(a.Sezione));
    }
}

// Returns true when the generated truss has replaced the tables. Carica comes after both the
// generation and the section check, so on an EMovra the tables and originale_ stay as they were
// and the reason is left in Messaggio.
bool TDialogInputTravatura::Genera(const movra::TDatiGenerazioneTravatura& g)
{
    try {
        const auto t = movra::GeneraTravatura(g);
        // With two admitted sections, number 3 is refused; with none, even 1 is.
        if (g.SezioneCorrenti > numeroSezioni_ || g.SezioneParete > numeroSezioni_)
            throw vantor::EMovra("Le sezioni scelte non sono tra quelle ammesse (da 1 a " + std::to_string(numeroSezioni_) + ")");
        Carica(t);
    } catch (const vantor::EMovra& e) {
        Messaggio->setText(QString::fromUtf8(e.what()));
        return false;
    }
    Messaggio->clear();
    return true;
}

// Asks for the generation data in a modal window that closes on OK only if Genera succeeds. The
// window lives on the stack and owns the widgets placed in its layout, so they go with it on
// return.
void TDialogInputTravatura::ChiediGenerazione()
{
    QDialog d(this);
    d.setWindowTitle("Genera travatura");
    auto* f = new QFormLayout(&d);
    auto* schema = new QComboBox;
    // The position of each entry is cast to TSchemaTravatura on OK, so the order here must follow
    // that of the enum.
    schema->addItems({"Pratt (diagonali tese, con montanti)", "Howe (diagonali compresse, con montanti)",
                      "Warren (senza montanti)"});
    // The span of the beam, else that of the girder in the tables.
    double luce = luceTrave_;
    // Without a positive beam span the largest X of the truss last loaded is taken: nodes at 0,
    // 300 and 600 propose 600.
    if (!(luce > 0))
        for (const auto& n : originale_.Nodi)
            luce = std::max(luce, n.X);
    auto* eLuce = new QLineEdit(QString::number(luce > 0 ? luce : 1000));
    // Proposes a height of a tenth of the span, rounded to the centimetre: 1234 gives 123. With no
    // span known, 1000 and 100 keep the same ratio.
    auto* eAltezza = new QLineEdit(QString::number(luce > 0 ? std::round(luce / 10) : 100));
    auto* eCampi = new QLineEdit("6");
    auto* eCorr = new QLineEdit("1");
    // The web members get the second section when there is one, otherwise the same as the chords.
    auto* eParete = new QLineEdit(numeroSezioni_ > 1 ? "2" : "1");
    f->addRow("Schema", schema);
    f->addRow("Luce [cm]", eLuce);
    f->addRow("Altezza [cm]", eAltezza);
    f->addRow("Numero di campi", eCampi);
    f->addRow("Sezione dei correnti", eCorr);
    f->addRow("Sezione di montanti e diagonali", eParete);
    auto* errore = new QLabel;
    errore->setStyleSheet("color: #b00000;");
    errore->setWordWrap(true);
    f->addRow(errore);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    bottoni->button(QDialogButtonBox::Cancel)->setText("Annulla");
    f->addRow(bottoni);
    connect(bottoni, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // Capturing the local variables by reference is sound because exec returns before they go out
    // of scope.
    connect(bottoni, &QDialogButtonBox::accepted, &d, [&] {
        movra::TDatiGenerazioneTravatura g;
        try {
            g.Schema = static_cast<movra::TSchemaTravatura>(schema->currentIndex());
            g.Luce = movra::LeggiNumero(eLuce->text().toStdString(), "luce");
            g.Altezza = movra::LeggiNumero(eAltezza->text().toStdString(), "altezza");
            g.Campi = movra::LeggiIntero(eCampi->text().toStdString(), "numero di campi");
            g.SezioneCorrenti = movra::LeggiIntero(eCorr->text().toStdString(), "sezione dei correnti");
            g.SezioneParete = movra::LeggiIntero(eParete->text().toStdString(), "sezione di montanti e diagonali");
        } catch (const vantor::EMovra& e) {
            errore->setText(QString::fromUtf8(e.what()));
            // Leaves before Genera, so a field that cannot be read changes nothing and the window
            // stays open for correction.
            return;
        }
        if (Genera(g))
            d.accept();
        else
            errore->setText(Messaggio->text());
    });
    d.exec();
}

// Reads nodes first, then members, row by row, and throws EMovra at the first cell that cannot be
// read; no partial truss is returned.
movra::TTravaturaEdit TDialogInputTravatura::Travatura() const
{
    movra::TTravaturaEdit t;
    for (int i = 0; i < TabellaNodi->rowCount(); ++i) {
        movra::TTravaturaEdit::Nodo n;
        // Rows that existed keep the editor values this window does not show.
        if (i < static_cast<int>(originale_.Nodi.size()))
            n = originale_.Nodi[static_cast<std::size_t>(i)];
        // The name given in errors follows the row labels: nodes count from 0.
        const std::string r = " del nodo " + std::to_string(i);
        n.X = movra::LeggiNumero(Testo(TabellaNodi, i, 0), "X" + r);
        n.Y = movra::LeggiNumero(Testo(TabellaNodi, i, 1), "Y" + r);
        const auto* sp = TabellaNodi->item(i, 2);
        // A missing item counts as no support.
        n.Appoggio = sp && sp->checkState() == Qt::Checked;
        t.Nodi.push_back(n);
    }
    for (int i = 0; i < TabellaAste->rowCount(); ++i) {
        movra::TTravaturaEdit::Asta a;
        // Rows beyond the loaded truss start from a default Asta instead.
        if (i < static_cast<int>(originale_.Aste.size()))
            a = originale_.Aste[static_cast<std::size_t>(i)];
        // Members count from 1 here because their table keeps Qt's default row labels: the first
        // row is member 1.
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
        // Called only for its exceptions; the truss it builds is discarded.
        Travatura();
    } catch (const vantor::EMovra& e) {
        Messaggio->setText(QString::fromUtf8(e.what()));
        // Returning without QDialog::accept keeps the window open with the typed values intact.
        return;
    }
    QDialog::accept();
}
