/*
 * Shows one group of a data table, lets the user edit it and writes it back whole. `Carica` reads
 * the group into `t_` and fills the widgets; `TabellaCorrente` rebuilds a table from the widgets,
 * and `Applica` hands it to the model. `cambiata_` marks edits since the last read or write and
 * decides whether OK or a change of group has to write; `caricando_` keeps the code's own filling
 * from counting as an edit. Locked rows are marked on their header items, so the mark follows the
 * row when others are deleted.
 */
#include "app/ui/input/UFormDatiStruttura.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace {

QString QDS(const std::string& s)
{
    return QString::fromStdString(s);
}

// Set on the vertical header item of a row, true when the row itself is locked. A read-only table
// does not set it by itself.
constexpr int RuoloRigaBloccata = Qt::UserRole + 1;

} // namespace

// The model is held by reference and must outlive the window. The buttons and the signal
// connections have to exist before `Carica(0)`, which fills the table and sets the buttons' state.
TFormDatiStruttura::TFormDatiStruttura(nubrel::TInputMovra& modello, movra::TFormaDatiStruttura forma, QWidget* parent)
    : QDialog(parent), m_(modello), forma_(forma)
{
    setObjectName(QStringLiteral("FormDatiStruttura"));
    auto* v = new QVBoxLayout(this);
    Nota = new QLabel;
    Nota->setWordWrap(true);
    v->addWidget(Nota);
    ComboGruppi = new QComboBox;
    v->addWidget(ComboGruppi);
    Tabella = new QTableWidget(this);
    Tabella->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Tabella->horizontalHeader()->setStretchLastSection(true);
    Tabella->horizontalHeader()->setMinimumSectionSize(70);
    Tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(Tabella, 1);
    auto* righe = new QHBoxLayout;
    BtnAggiungi = new QPushButton("Aggiungi riga");
    BtnElimina = new QPushButton("Elimina riga");
    righe->addWidget(BtnAggiungi);
    righe->addWidget(BtnElimina);
    righe->addStretch(1);
    v->addLayout(righe);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    BtnOk = bottoni->button(QDialogButtonBox::Ok);
    bottoni->button(QDialogButtonBox::Cancel)->setText("Annulla");
    v->addWidget(bottoni);
    // `accept` is virtual, so the connection through QDialog reaches this class's override, which
    // writes the table before closing.
    connect(bottoni, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(BtnAggiungi, &QPushButton::clicked, this, [this] {
        if (t_.MaxRighe == 0 || static_cast<std::size_t>(Tabella->rowCount()) >= t_.MaxRighe) {
            vantor::dialoghi().Messaggio("Si possono avere al massimo " + std::to_string(t_.MaxRighe) + " righe",
                                         vantor::TTipoMessaggio::Avviso);
            return;
        }
        // Filling the new cells raises cellChanged; the flag silences it, and the edit is recorded
        // once, below.
        caricando_ = true;
        const int r = Tabella->rowCount();
        Tabella->insertRow(r);
        auto* h = new QTableWidgetItem(QStringLiteral("Nuova %1").arg(r + 1));
        h->setData(RuoloRigaBloccata, false);
        Tabella->setVerticalHeaderItem(r, h);
        // Columns beyond the default row given by the model start empty.
        for (int c = 0; c < Tabella->columnCount(); ++c)
            Tabella->setItem(r, c, new QTableWidgetItem(c < static_cast<int>(t_.RigaNuova.size()) ? QDS(t_.RigaNuova[c]) : QString()));
        caricando_ = false;
        cambiata_ = true;
        Tabella->resizeColumnsToContents();
        Tabella->setCurrentCell(r, 0);
        AggiornaPulsanti();
    });
    connect(BtnElimina, &QPushButton::clicked, this, [this] {
        // -1 when no cell is current: there is nothing to delete.
        const int r = Tabella->currentRow();
        if (r < 0)
            return;
        const QTableWidgetItem* h = Tabella->verticalHeaderItem(r);
        const bool bloccata = h && h->data(RuoloRigaBloccata).toBool();
        // Rows added in this window may go; of the model's rows only those
        // no element refers to (the user's combinations).
        if (bloccata || (static_cast<std::size_t>(r) < righeModello_ && !t_.RigheEliminabili)) {
            vantor::dialoghi().Messaggio(bloccata ? "Le combinazioni della normativa non si possono eliminare"
                                                  : "Un tipo già definito non si può eliminare: gli elementi vi fanno "
                                                    "riferimento per numero",
                                         vantor::TTipoMessaggio::Avviso);
            return;
        }
        Tabella->removeRow(r);
        // New rows are appended, so the indexes below `righeModello_` are the model's rows. With 5
        // of them and one added at index 5, deleting row 2 moves the added one to index 4; the
        // count drops to 4, and that row still counts as added.
        if (static_cast<std::size_t>(r) < righeModello_)
            --righeModello_;
        cambiata_ = true;
        AggiornaPulsanti();
    });
    connect(Tabella, &QTableWidget::cellChanged, this, [this](int, int) {
        if (!caricando_)
            cambiata_ = true;
    });
    connect(ComboGruppi, &QComboBox::currentIndexChanged, this, [this](int g) { CambiaGruppo(g); });
    Carica(0);
    resize(900, 520);
}

void TFormDatiStruttura::Carica(int gruppo)
{
    caricando_ = true;
    t_ = movra::LeggiFormaDati(m_, forma_, gruppo);
    setWindowTitle(QDS(t_.Titolo));
    Nota->setText(QDS(t_.Nota));
    Nota->setVisible(!t_.Nota.empty());
    {
        // Clearing and refilling the combo would raise currentIndexChanged and call `CambiaGruppo`
        // in the middle of the load.
        const QSignalBlocker b(ComboGruppi);
        ComboGruppi->clear();
        for (const auto& g : t_.Gruppi)
            ComboGruppi->addItem(QDS(g));
        ComboGruppi->setCurrentIndex(t_.Gruppo);
    }
    ComboGruppi->setVisible(!t_.Gruppi.empty());
    Tabella->clear();
    Tabella->setColumnCount(static_cast<int>(t_.Colonne.size()));
    Tabella->setRowCount(static_cast<int>(t_.Celle.size()));
    QStringList titoli;
    for (const auto& c : t_.Colonne)
        titoli << QDS(c.Titolo);
    Tabella->setHorizontalHeaderLabels(titoli);
    for (int r = 0; r < Tabella->rowCount(); ++r) {
        const std::size_t rs = static_cast<std::size_t>(r);
        // Two reasons to forbid editing, but the header role below records the row's own lock
        // only, since `TabellaCorrente` gives it back as `RigheBloccate`.
        const bool bloccata = t_.SolaLettura || (rs < t_.RigheBloccate.size() && t_.RigheBloccate[rs]);
        auto* h = new QTableWidgetItem(rs < t_.TitoliRighe.size() ? QDS(t_.TitoliRighe[rs]) : QString::number(r + 1));
        h->setData(RuoloRigaBloccata, rs < t_.RigheBloccate.size() && t_.RigheBloccate[rs]);
        Tabella->setVerticalHeaderItem(r, h);
        for (int c = 0; c < Tabella->columnCount(); ++c) {
            const std::size_t cs = static_cast<std::size_t>(c);
            auto* it = new QTableWidgetItem(cs < t_.Celle[rs].size() ? QDS(t_.Celle[rs][cs]) : QString());
            if (bloccata) {
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
                // The grey background tells locked rows from editable ones; in a read-only table
                // there is nothing to tell apart.
                if (!t_.SolaLettura)
                    it->setBackground(palette().color(QPalette::Window));
            }
            Tabella->setItem(r, c, it);
        }
    }
    Tabella->resizeColumnsToContents();
    // From here on rows and edits are counted against what was just read. The flags are reset
    // last, because setItem raises cellChanged too.
    righeModello_ = t_.Celle.size();
    caricando_ = false;
    cambiata_ = false;
    AggiornaPulsanti();
}

void TFormDatiStruttura::CambiaGruppo(int gruppo)
{
    // A negative index means the combo has no current item; the same index means the group is
    // already in the table.
    if (gruppo < 0 || gruppo == t_.Gruppo)
        return;
    // What was typed in the table left is written first: a refused value
    // keeps the window on it.
    if (cambiata_ && !t_.SolaLettura && !Applica()) {
        // The combo already shows the new group, so it is put back on the one whose values are
        // still in the table.
        const QSignalBlocker b(ComboGruppi);
        ComboGruppi->setCurrentIndex(t_.Gruppo);
        return;
    }
    try {
        Carica(gruppo);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}

// With `MaxRighe` at 0 the rows are fixed and both row buttons are hidden; with 10, adding is
// disabled once the table has 10 rows. A read-only table has no OK, and its Cancel button reads
// "Chiudi".
void TFormDatiStruttura::AggiornaPulsanti()
{
    BtnAggiungi->setVisible(!t_.SolaLettura && t_.MaxRighe > 0);
    BtnAggiungi->setEnabled(static_cast<std::size_t>(Tabella->rowCount()) < t_.MaxRighe);
    BtnElimina->setVisible(!t_.SolaLettura && t_.MaxRighe > 0);
    if (t_.SolaLettura)
        if (auto* b = findChild<QDialogButtonBox*>())
            if (QPushButton* annulla = b->button(QDialogButtonBox::Cancel))
                annulla->setText("Chiudi");
    BtnOk->setVisible(!t_.SolaLettura);
}

// Copies `t_` to keep columns, limits and group, then rebuilds the per-row lists from the widgets.
// The locks come from the headers because the old indexes no longer fit after a deletion: locks
// true, false, true become true, true when the middle row goes. A missing item counts as empty
// text.
movra::TTabellaDati TFormDatiStruttura::TabellaCorrente() const
{
    movra::TTabellaDati t = t_;
    t.Gruppo = t_.Gruppo;
    t.Celle.clear();
    t.TitoliRighe.clear();
    t.RigheBloccate.clear();
    for (int r = 0; r < Tabella->rowCount(); ++r) {
        const QTableWidgetItem* h = Tabella->verticalHeaderItem(r);
        t.TitoliRighe.push_back(h ? h->text().toStdString() : std::to_string(r + 1));
        t.RigheBloccate.push_back(h && h->data(RuoloRigaBloccata).toBool());
        std::vector<std::string> riga;
        for (int c = 0; c < Tabella->columnCount(); ++c) {
            const QTableWidgetItem* it = Tabella->item(r, c);
            riga.push_back(it ? it->text().toStdString() : std::string());
        }
        t.Celle.push_back(std::move(riga));
    }
    return t;
}

bool TFormDatiStruttura::Applica()
{
    if (t_.SolaLettura)
        return true;
    try {
        movra::ScriviFormaDati(m_, forma_, TabellaCorrente());
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    // Not reset afterwards: a group written on a change of group stays in the model even if the
    // window is then cancelled, and `ModelloModificato` still tells the caller. On a refusal
    // `cambiata_` stays true, so the next OK tries again.
    modificato_ = true;
    cambiata_ = false;
    return true;
}

void TFormDatiStruttura::accept()
{
    // An untouched table closes without writing, which leaves `ModelloModificato` as it was.
    if (!cambiata_ || Applica())
        QDialog::accept();
}
