/*
 * Lets the user pick a steel profile by family and designation, in a modal dialog normally reached
 * through Scelta. The constructor builds the widgets, wires the signals and then looks for the
 * family that holds the profile chosen before. Carica refills the list from the table of the
 * current family, and typing in the search box hides the rows that do not match. Profilato reads
 * the result from the list's current row, so the list itself is the only record of the selection.
 * The position in the family box doubles as the index into famiglie_, and the two must stay in
 * step.
 */
#include "platform/ui/EditorProfilati.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace vantor {

TEditorProfilatiDialog::TEditorProfilatiDialog(QWidget* parent, std::vector<TFamigliaProfili> famiglie,
                                               const std::string& scelto)
    : QDialog(parent), famiglie_(std::move(famiglie))
{
    setWindowTitle(QStringLiteral("Sagomario dei profilati"));
    // An empty list of families means no restriction: all the known ones are offered.
    if (famiglie_.empty())
        for (const auto& f : FamiglieProfili())
            famiglie_.push_back(f.Famiglia);
    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    CBFamiglia = new QComboBox;
    // The outer loop runs over famiglie_ so that the box keeps its order; Carica uses the box's
    // index directly on that vector.
    for (const auto f : famiglie_)
        for (const auto& d : FamiglieProfili())
            if (d.Famiglia == f)
                CBFamiglia->addItem(QString::fromUtf8(d.Nome));
    form->addRow(QStringLiteral("Famiglia"), CBFamiglia);
    EditFiltro = new QLineEdit;
    EditFiltro->setPlaceholderText(QStringLiteral("es. IPE 120"));
    form->addRow(QStringLiteral("Cerca"), EditFiltro);
    lay->addLayout(form);
    Lista = new QListWidget;
    Lista->setMinimumSize(220, 280);
    lay->addWidget(Lista, 1);
    Messaggio = new QLabel;
    Messaggio->setWordWrap(true);
    Messaggio->setStyleSheet(QStringLiteral("color: #a00000"));
    lay->addWidget(Messaggio);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    bottoni->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    lay->addWidget(bottoni);
    // OK does nothing while no visible row is selected, and the dialog stays open.
    connect(bottoni, &QDialogButtonBox::accepted, this, [this] {
        if (!Profilato().empty())
            accept();
    });
    connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(CBFamiglia, &QComboBox::currentIndexChanged, this, [this] { Carica(); });
    // The filter by the designation's key: "ipe120" finds "IPE 120".
    connect(EditFiltro, &QLineEdit::textChanged, this, [this](const QString& t) {
        const std::string k = ChiaveProfilo(t.toStdString());
        // Matching is by substring of the normalised key, so a fragment is enough. An empty key is
        // found at position 0 of any text and shows all the rows.
        for (int i = 0; i < Lista->count(); ++i)
            Lista->item(i)->setHidden(ChiaveProfilo(Lista->item(i)->text().toStdString()).find(k) == std::string::npos);
    });
    // The family of the profile chosen before, and the profile.
    for (std::size_t i = 0; i < famiglie_.size() && !scelto.empty(); ++i) {
        // A table that cannot be read only rules out its own family here; the search goes on with
        // the next one.
        try {
            if (TabellaProfili(famiglie_[i])->Riga(scelto)) {
                CBFamiglia->setCurrentIndex(static_cast<int>(i));
                break;
            }
        } catch (const std::exception&) {
        }
    }
    // Needed even after setCurrentIndex: the box already stood at its first entry before the
    // signal was connected, so choosing index 0 emits no change and would leave the list empty.
    // The selection below must come after it, since Carica clears the list.
    Carica();
    for (int i = 0; i < Lista->count() && !scelto.empty(); ++i)
        if (ChiaveProfilo(Lista->item(i)->text().toStdString()) == ChiaveProfilo(scelto))
            Lista->setCurrentRow(i);
}

void TEditorProfilatiDialog::Carica()
{
    Lista->clear();
    Messaggio->clear();
    const int i = CBFamiglia->currentIndex();
    if (i < 0 || i >= static_cast<int>(famiglie_.size()))
        return;
    try {
        const auto tab = TabellaProfili(famiglie_[static_cast<std::size_t>(i)]);
        // The first cell of a row is the designation; rows without cells are skipped because
        // front() on them would be undefined.
        for (const auto& r : tab->Righe)
            if (!r.empty())
                Lista->addItem(QString::fromStdString(r.front()));
    } catch (const std::exception& e) {
        // The failure is shown inside the dialog, so the user can still switch to another family.
        Messaggio->setText(QString::fromUtf8(e.what()));
    }
}

std::string TEditorProfilatiDialog::Profilato() const
{
    const auto* it = Lista->currentItem();
    // A selected row that the filter has since hidden counts as no choice, which prevents
    // confirming a profile the user cannot see.
    return it && !it->isHidden() ? it->text().toStdString() : std::string();
}

// profilato serves both ways: on entry it is the profile to preselect, on success the new choice.
// When the dialog is cancelled it keeps its value and the result is false.
bool TEditorProfilatiDialog::Scelta(QWidget* parent, std::string& profilato, std::vector<TFamigliaProfili> famiglie)
{
    TEditorProfilatiDialog d(parent, std::move(famiglie), profilato);
    if (d.exec() != QDialog::Accepted || d.Profilato().empty())
        return false;
    profilato = d.Profilato();
    return true;
}

} // namespace vantor
