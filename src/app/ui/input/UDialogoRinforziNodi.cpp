/*
 * Lists the beam-column joints of the model and edits the steel strengthening of one at a time.
 * Carica fills the list and nodi_ side by side, MostraNodo copies the chosen joint into the form,
 * and Applica reads the form, writes it to the model and loads the list again. Eleven text fields
 * are handled by position, so their order is shared by the labels, the values shown and the values
 * read. AggiornaAbilitazioni derives which fields are open from the check boxes and has to run
 * after these are set by code.
 */
#include "app/ui/input/UDialogoRinforziNodi.h"

#include <cmath>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/model/UConsolidamentiNodi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace {

// One order for everything: entry i labels Campi[i], is its object name and names it in error
// messages. Entries 0 to 6 are the straps and their steel, 7 to 10 the plates.
const char* kEtichetteNodo[] = {"Num. nastri X",      "Num. nastri Y",      "Larghezza nastri [cm]",
                                "Spessore nastri [mm]", "Resistenza [%]",     "ftk [daN/cm²]",
                                "fyk [daN/cm²]",      "Larg. Dir. X [cm]",  "Spess. Dir. X [mm]",
                                "Larg. Dir. Y [cm]",  "Spess. Dir. Y [mm]"};

// Steel straps of S355 (EN 10025-2): what an engineer starts from.
checkdata::TNodoCAM RinforzoNodoIniziale()
{
    // Widths are in cm and thicknesses in mm, as in the labels. Strengths are in daN/cm², so 3550
    // is the 355 N/mm² of the steel. The plate sizes are not set here and keep the defaults of the
    // type.
    checkdata::TNodoCAM n;
    n.NumNastriX = n.NumNastriY = 2;
    n.LarghezzaNastro = 5;
    n.SpessoreNastro = 1.5f;
    n.Resistenza = 100;
    n.ftk = 5100;
    n.fyk = 3550;
    return n;
}

double LeggiCampoNodo(const QLineEdit* e, const char* nome)
{
    bool ok = false;
    const double v = e->text().trimmed().replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw vantor::EMovra(std::string("\"") + nome + "\": \"" + e->text().toStdString() + "\" non è un numero");
    return v;
}

int InteroCampoNodo(const QLineEdit* e, const char* nome)
{
    const double v = LeggiCampoNodo(e, nome);
    // Refuses 2.5 instead of cutting it to 2 without a word; "2,0" passes.
    if (v != std::floor(v))
        throw vantor::EMovra(std::string("\"") + nome + "\" deve essere un numero intero");
    // Converting a double beyond the range of int is undefined, so the value is limited first:
    // 1e12 becomes 1000 and -7 becomes -1.
    return static_cast<int>(std::clamp(v, -1.0, 1000.0));
}

} // namespace

TDialogoRinforziNodi::TDialogoRinforziNodi(nubrel::TInputMovra& modello, QWidget* parent)
    : QDialog(parent), m_(modello)
{
    setWindowTitle("Rinforzi dei nodi");
    resize(820, 560);
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    auto* sx = new QVBoxLayout;
    sx->addWidget(new QLabel("Nodi trave-pilastro"));
    ListaNodi = new QListWidget;
    sx->addWidget(ListaNodi, 1);
    h->addLayout(sx, 2);
    auto* dx = new QVBoxLayout;
    CheckRinforzo = new QCheckBox("Nodo rinforzato con nastri e piastre in acciaio");
    dx->addWidget(CheckRinforzo);
    auto* f = new QFormLayout;
    // Creates the fields in label order; MostraNodo and Applica count on exactly these eleven
    // positions.
    for (int i = 0; i < 11; ++i) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromUtf8(kEtichetteNodo[i]));
        Campi.push_back(e);
        // Puts the plates' check box just above the first plate field, so it heads the four fields
        // it opens.
        if (i == 7) {
            CheckPiastre = new QCheckBox("Piastre presenti");
            f->addRow(CheckPiastre);
        }
        f->addRow(QString::fromUtf8(kEtichetteNodo[i]), e);
    }
    CheckNonFessurate = new QCheckBox("Verifica in condizioni non fessurate");
    f->addRow(CheckNonFessurate);
    dx->addLayout(f);
    Nota = new QLabel("Le piastre collaborano al taglio del pannello nella verifica del nodo; i nastri sono "
                      "riportati in relazione.");
    Nota->setWordWrap(true);
    dx->addWidget(Nota);
    dx->addStretch(1);
    BtnApplica = new QPushButton("Applica al nodo");
    dx->addWidget(BtnApplica, 0, Qt::AlignRight);
    h->addLayout(dx, 3);
    v->addLayout(h, 1);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Close);
    bb->button(QDialogButtonBox::Close)->setText("Chiudi");
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(bb);

    connect(ListaNodi, &QListWidget::currentRowChanged, this, [this](int r) { MostraNodo(r); });
    connect(CheckRinforzo, &QCheckBox::toggled, this, [this] { AggiornaAbilitazioni(); });
    connect(CheckPiastre, &QCheckBox::toggled, this, [this] { AggiornaAbilitazioni(); });
    connect(BtnApplica, &QPushButton::clicked, this, [this] { Applica(); });
    Carica(0);
}

// Refills the rows and nodi_ together, so that a row number is also the index of its storey and
// node.
void TDialogoRinforziNodi::Carica(int riga)
{
    // Filling the list would otherwise call MostraNodo through the row signal while nodi_ is still
    // incomplete; it is called once at the end instead.
    const QSignalBlocker b(ListaNodi);
    ListaNodi->clear();
    nodi_.clear();
    for (const auto& n : movra::NodiRinforzabili(m_)) {
        ListaNodi->addItem(QString::fromStdString(n.Descrizione) + (n.Rinforzato ? "  [rinforzato]" : ""));
        nodi_.emplace_back(n.Piano, n.Nodo);
    }
    if (nodi_.empty()) {
        // This row has no entry in nodi_, so the range checks in MostraNodo and Applica turn it
        // away. Disabling CheckRinforzo before AggiornaAbilitazioni also closes the fields.
        ListaNodi->addItem("Il modello non ha nodi trave-pilastro");
        CheckRinforzo->setEnabled(false);
        BtnApplica->setEnabled(false);
        AggiornaAbilitazioni();
        return;
    }
    const int r = std::clamp(riga, 0, static_cast<int>(nodi_.size()) - 1);
    ListaNodi->setCurrentRow(r);
    MostraNodo(r);
}

// Three outcomes: a strengthening is found and shown, none is found and the starting values are
// offered, or reading throws and the reason appears in the note with the form locked.
void TDialogoRinforziNodi::MostraNodo(int riga)
{
    if (riga < 0 || riga >= static_cast<int>(nodi_.size()))
        return;
    std::optional<checkdata::TNodoCAM> c;
    bool altro = false;
    try {
        c = movra::RinforzoNodo(m_, nodi_[riga].first, nodi_[riga].second);
    } catch (const std::exception& e) {
        altro = true;
        Nota->setText(QString::fromStdString(e.what()));
    }
    // For a joint without strengthening the fields hold the starting values but stay closed;
    // ticking the box opens them ready for use.
    const checkdata::TNodoCAM n = c.value_or(RinforzoNodoIniziale());
    // Same order as kEtichetteNodo, one value for each entry of Campi.
    const double valori[] = {double(n.NumNastriX),  double(n.NumNastriY),  n.LarghezzaNastro,  n.SpessoreNastro,
                             double(n.Resistenza),  n.ftk,                 n.fyk,              n.LarghezzaPiastraX,
                             n.SpessorePiastraX,    n.LarghezzaPiastraY,   n.SpessorePiastraY};
    for (std::size_t i = 0; i < Campi.size(); ++i)
        Campi[i]->setText(QString::number(valori[i], 'g', 8));
    // Holds back the toggled signals while the boxes are set, as the state is half old and half
    // new until then; the call at the end does the work once.
    const QSignalBlocker b1(CheckRinforzo), b2(CheckPiastre);
    CheckRinforzo->setChecked(c.has_value());
    CheckPiastre->setChecked(n.Piastre);
    CheckNonFessurate->setChecked(n.CondNonFessurate);
    CheckRinforzo->setEnabled(!altro);
    BtnApplica->setEnabled(!altro);
    AggiornaAbilitazioni();
}

void TDialogoRinforziNodi::AggiornaAbilitazioni()
{
    // A ticked box that is itself disabled does not count, so a joint whose data could not be read
    // keeps its fields closed.
    const bool on = CheckRinforzo->isChecked() && CheckRinforzo->isEnabled();
    // Plate fields need both boxes: with only the first one ticked, fields 0 to 6 are open and 7
    // to 10 closed.
    for (std::size_t i = 0; i < Campi.size(); ++i)
        Campi[i]->setEnabled(on && (i < 7 || CheckPiastre->isChecked()));
    CheckPiastre->setEnabled(on);
    CheckNonFessurate->setEnabled(on);
}

bool TDialogoRinforziNodi::Applica()
{
    const int riga = ListaNodi->currentRow();
    if (riga < 0 || riga >= static_cast<int>(nodi_.size()))
        return false;
    try {
        // Stays empty when the box is not ticked, and the model then receives no strengthening for
        // the joint. The whole form is read before the model is called, so an unreadable field
        // stops the operation before anything changes.
        std::optional<checkdata::TNodoCAM> n;
        if (CheckRinforzo->isChecked()) {
            checkdata::TNodoCAM c;
            c.NumNastriX = InteroCampoNodo(Campi[0], kEtichetteNodo[0]);
            c.NumNastriY = InteroCampoNodo(Campi[1], kEtichetteNodo[1]);
            c.LarghezzaNastro = static_cast<float>(LeggiCampoNodo(Campi[2], kEtichetteNodo[2]));
            c.SpessoreNastro = static_cast<float>(LeggiCampoNodo(Campi[3], kEtichetteNodo[3]));
            c.Resistenza = InteroCampoNodo(Campi[4], kEtichetteNodo[4]);
            c.ftk = static_cast<float>(LeggiCampoNodo(Campi[5], kEtichetteNodo[5]));
            c.fyk = static_cast<float>(LeggiCampoNodo(Campi[6], kEtichetteNodo[6]));
            c.Piastre = CheckPiastre->isChecked();
            // Closed plate fields are not read, so odd text left in them cannot block the straps.
            if (c.Piastre) {
                c.LarghezzaPiastraX = static_cast<float>(LeggiCampoNodo(Campi[7], kEtichetteNodo[7]));
                c.SpessorePiastraX = static_cast<float>(LeggiCampoNodo(Campi[8], kEtichetteNodo[8]));
                c.LarghezzaPiastraY = static_cast<float>(LeggiCampoNodo(Campi[9], kEtichetteNodo[9]));
                c.SpessorePiastraY = static_cast<float>(LeggiCampoNodo(Campi[10], kEtichetteNodo[10]));
            }
            c.CondNonFessurate = CheckNonFessurate->isChecked();
            n = c;
        }
        movra::ImpostaRinforzoNodo(m_, nodi_[riga].first, nodi_[riga].second, n);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    modificato_ = true;
    // Refreshes the "[rinforzato]" mark and the form from the model, staying on the same row.
    Carica(riga);
    return true;
}
