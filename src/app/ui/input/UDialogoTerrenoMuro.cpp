/*
 * Shows the soil data of a wall in a form and gives them back as a new record. The constructor
 * writes the values into the fields, and Dati reads them again on request; the dialog neither
 * keeps the record it was given nor touches a model. Pressures and thrusts are two sets of four
 * values in the same order of positions.
 */
#include "app/ui/input/UDialogoTerrenoMuro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/model/UFormeDatiStruttura.h"
#include "app/model/UInputModello.h"

namespace {

// Writes numbers with movra::TestoNumero, while Dati reads them with movra::LeggiNumero, so the
// text format stays in one place outside the dialog.
QString NumeroCampo(double v)
{
    return QString::fromStdString(movra::TestoNumero(v));
}

} // namespace

TDialogoTerrenoMuro::TDialogoTerrenoMuro(const movra::TDatiTerrenoMuro& d, const std::vector<std::string>& colonne,
                                         const QString& titolo, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(titolo);
    auto* v = new QVBoxLayout(this);
    // The order is that of the Pressioni and Spinte arrays: static at the foot and at the top,
    // then seismic at the foot and at the top. Dati repeats it for the names of the fields, so a
    // change here has to be made there too.
    const char* posizioni[4] = {"statica al piede", "statica in testa", "sismica al piede", "sismica in testa"};
    auto* gp = new QGroupBox("Pressioni del terreno [daN/cm²] (il segno dà il lato del terreno: positivo lungo la "
                             "normale del muro)");
    auto* fp = new QFormLayout(gp);
    auto* gs = new QGroupBox("Spinte sulle condizioni \"Spinta terr. stat.\" e \"Spinta terr. din. X / Y\" [daN/cm²]");
    auto* fs = new QFormLayout(gs);
    // Each pass makes the two fields of one position, a pressure and a thrust, in separate groups;
    // index 2 is the seismic value at the foot in both.
    for (std::size_t i = 0; i < 4; ++i) {
        EditPressioni[i] = new QLineEdit(NumeroCampo(d.Pressioni[i]));
        fp->addRow(QString::fromUtf8(posizioni[i]), EditPressioni[i]);
        EditSpinte[i] = new QLineEdit(NumeroCampo(d.Spinte[i]));
        fs->addRow(QString::fromUtf8(posizioni[i]), EditSpinte[i]);
    }
    v->addWidget(gp);
    v->addWidget(gs);
    auto* gd = new QGroupBox("Dati di calcolo della spinta (verifica a scorrimento e ribaltamento globale)");
    auto* fd = new QFormLayout(gd);
    EditQuota = new QLineEdit(NumeroCampo(d.QuotaTerreno));
    fd->addRow("Quota p.c. [cm]", EditQuota);
    EditPendenza = new QLineEdit(NumeroCampo(d.PendenzaTerreno));
    fd->addRow("Angolo incl. p.c. [°]", EditPendenza);
    EditSovraccarico = new QLineEdit(NumeroCampo(d.Sovraccarico));
    fd->addRow("Sovraccarico [daN/m²]", EditSovraccarico);
    EditBetaM = new QLineEdit(NumeroCampo(d.BetaM));
    fd->addRow(QString::fromUtf8("Coefficiente di riduzione dell’accelerazione βm"), EditBetaM);
    CheckRiposo = new QCheckBox("Coefficiente di spinta a riposo (Ko)");
    CheckRiposo->setChecked(d.ARiposo);
    fd->addRow(CheckRiposo);
    ComboColonna = new QComboBox;
    // Columns are numbered from 1 and 0 means none, so the first name in `colonne` gets the value
    // 1.
    ComboColonna->addItem("Nessuna", 0);
    for (std::size_t i = 0; i < colonne.size(); ++i)
        ComboColonna->addItem(QString::number(i + 1) + " - " + QString::fromStdString(colonne[i]),
                              static_cast<int>(i + 1));
    // A column number that is no longer in the list is not found, and "Nessuna" is shown in its
    // place.
    ComboColonna->setCurrentIndex(std::max(0, ComboColonna->findData(d.ColonnaStrati)));
    fd->addRow("Colonna strat.", ComboColonna);
    v->addWidget(gd);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    b->button(QDialogButtonBox::Cancel)->setText("Annulla");
    // Pressing OK closes the dialog without reading the fields; their text is turned into numbers
    // when Dati is called.
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(b);
}

// Starts from a default record, so a member without a field in this form comes back with its
// default, not with the value passed to the constructor.
movra::TDatiTerrenoMuro TDialogoTerrenoMuro::Dati() const
{
    movra::TDatiTerrenoMuro d;
    const char* posizioni[4] = {"statica al piede", "statica in testa", "sismica al piede", "sismica in testa"};
    for (std::size_t i = 0; i < 4; ++i) {
        // The second argument names the field in words, for example "pressione statica al piede",
        // which tells the two groups apart although their labels are the same.
        d.Pressioni[i] = movra::LeggiNumero(EditPressioni[i]->text().toStdString(),
                                            std::string("pressione ") + posizioni[i]);
        d.Spinte[i] = movra::LeggiNumero(EditSpinte[i]->text().toStdString(), std::string("spinta ") + posizioni[i]);
    }
    d.QuotaTerreno = movra::LeggiNumero(EditQuota->text().toStdString(), "quota del piano campagna");
    d.PendenzaTerreno = movra::LeggiNumero(EditPendenza->text().toStdString(), "inclinazione del piano campagna");
    d.Sovraccarico = movra::LeggiNumero(EditSovraccarico->text().toStdString(), "sovraccarico");
    d.BetaM = movra::LeggiNumero(EditBetaM->text().toStdString(), "coefficiente βm");
    d.ARiposo = CheckRiposo->isChecked();
    // Takes the number stored with the entry, not its position or text; "Nessuna" gives 0.
    d.ColonnaStrati = ComboColonna->currentData().toInt();
    return d;
}
