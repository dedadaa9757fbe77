/*
 * Edits the heights of a row of fixed-line nodes in a table and writes them to the model. Data
 * comes in through AssegnaDati, which keeps a pointer to the editor state, and Riempi shows it.
 * From there Button1Click replaces the table's values with computed ones, and Button2Click reads
 * the table back and has it written. The table is thus the working copy between the two buttons,
 * and changing the mode reloads it from the model.
 */
#include "modeleditor/ui/UFrameAllineaQuote.h"
#include "modeleditor/ui/UPiedeFrameMod3D.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "modeleditor/UStatoMod3D.h"
#include "platform/vantor/Errori.h"

namespace modeleditor {

namespace {

// One decimal, padded with blanks to four characters: 5 becomes " 5.0". LeggiNumero trims the
// text, so a padded cell reads back as a number.
QString Valore1(double v) { return QString::asprintf("%4.1f", v); }

// A number with the point as separator; false when the text is not one.
bool LeggiNumero(const QString& t, float& v)
{
    bool ok = false;
    // An empty text leaves ok false, so a blank field counts as invalid and not as zero.
    v = QLocale::c().toFloat(t.trimmed(), &ok);
    return ok;
}

} // namespace

TFrameAllineaQuote::TFrameAllineaQuote(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    // Its caption, "Allinea altezza", is the side panel's heading.
    GroupBox1 = new QGroupBox;
    lay->addWidget(GroupBox1);
    auto* g = new QVBoxLayout(GroupBox1);
    auto* f = new QFormLayout;
    Label1 = new QLabel;
    Label2 = new QLabel;
    Edit1 = new QLineEdit;
    Edit2 = new QLineEdit;
    Edit1->setObjectName("Edit1");
    Edit2->setObjectName("Edit2");
    for (auto* e : {Edit1, Edit2})
        e->setToolTip("[cm]");
    f->addRow(Label1, Edit1);
    f->addRow(Label2, Edit2);
    g->addLayout(f);
    StringGrid1 = new QTableWidget(0, 2);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 60);
    StringGrid1->setColumnWidth(1, 80);
    g->addWidget(StringGrid1, 1);
    RadioGroup1 = new QGroupBox("Elementi");
    auto* r = new QVBoxLayout(RadioGroup1);
    const char* voci[3] = {"Pilastri", "Fili fissi", "Quota"};
    for (int i = 0; i < 3; ++i) {
        Modi[i] = new QRadioButton(voci[i]);
        r->addWidget(Modi[i]);
        // Switching mode toggles two buttons, the one left and the one taken; the test on "on"
        // lets just the second start a reload.
        connect(Modi[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) RadioGroup1Click(i); });
    }
    // This already emits toggled, but s_ is still null, so RadioGroup1Click returns at once.
    Modi[0]->setChecked(true);
    g->addWidget(RadioGroup1);
    Messaggio = NuovoMessaggioFrame();
    g->addWidget(Messaggio);
    Button1 = new QPushButton("&Elabora");
    Button2 = new QPushButton("&Applica");
    g->addLayout(RigaPulsantiFrame({Button1, Button2}));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TFrameAllineaQuote::AssegnaDati(TStatoMod3D& s)
{
    // Only the address is kept, so the state must outlive its use by this frame.
    s_ = &s;
    Messaggio->clear();
    Riempi(s.ValoriAllinea);
}

// Shows the row and its values. valori runs parallel to numeriFili and needs at least as many
// entries, since front, back and each row index are read from it.
void TFrameAllineaQuote::Riempi(const std::vector<float>& valori)
{
    if (!s_ || s_->AllineaQuote.numeriFili.empty() || inAggiornamento)
        return;
    // Checking the mode's button below emits toggled. While this flag is set RadioGroup1Click
    // ignores it; otherwise filling the frame would store a mode and recompute the values halfway
    // through.
    inAggiornamento = true;
    const auto& d = s_->AllineaQuote;
    // The mode shown comes from ModoEffettivo and may differ from the one stored in the state, so
    // buttons, labels and headings all use this value.
    const auto modo = ModoEffettivo(d);
    // On the foundation storey only the fixed lines' levels can be aligned.
    RadioGroup1->setVisible(d.pianoCor != 0);
    Modi[static_cast<int>(modo)]->setChecked(true);
    const auto pref = QString::fromStdString(PrefissoAllineaQuote(modo));
    const auto& n = d.numeriFili;
    Label1->setText(pref + QString::number(n.front()));
    Label2->setText(pref + QString::number(n.back()));
    Edit1->setText(Valore1(valori.front()));
    Edit2->setText(Valore1(valori.back()));
    const auto teste = IntestazioniAllineaQuote(modo);
    StringGrid1->setHorizontalHeaderLabels({QString::fromStdString(teste[0]), QString::fromStdString(teste[1])});
    StringGrid1->setRowCount(static_cast<int>(n.size()));
    for (int i = 0; i < static_cast<int>(n.size()); ++i) {
        auto* c0 = new QTableWidgetItem(QString::number(n[static_cast<std::size_t>(i)]));
        // The fixed line's number identifies the row and is locked; the value beside it stays
        // editable.
        c0->setFlags(c0->flags() & ~Qt::ItemIsEditable);
        StringGrid1->setItem(i, 0, c0);
        // The table takes ownership of the new item and deletes the one it replaces.
        StringGrid1->setItem(i, 1, new QTableWidgetItem(Valore1(valori[static_cast<std::size_t>(i)])));
    }
    show();
    inAggiornamento = false;
}

// The mode goes into the state first, because ValoriAllineaQuote reads it from there. Values typed
// in the table and not yet applied are replaced.
void TFrameAllineaQuote::RadioGroup1Click(int indice)
{
    if (!s_ || inAggiornamento || !s_->inpF || s_->AllineaQuote.numeriFili.empty())
        return;
    s_->AllineaQuote.Modo = static_cast<TModoAllineaQuote>(indice);
    s_->ValoriAllinea = ValoriAllineaQuote(*s_->inpF, s_->AllineaQuote);
    Riempi(s_->ValoriAllinea);
}

// Computes the row's values from the first and last ones and puts them in the second column, where
// they can still be corrected by hand before Button2Click reads them.
bool TFrameAllineaQuote::Button1Click()
{
    if (!s_ || !s_->inpF || s_->AllineaQuote.numeriFili.empty())
        return false;
    float primo = 0, ultimo = 0;
    if (!LeggiNumero(Edit1->text(), primo) || !LeggiNumero(Edit2->text(), ultimo)) {
        Messaggio->setText("Valore non valido: indicare il primo e l'ultimo valore in cm");
        return false;
    }
    try {
        const auto v = CalcolaQuote(*s_->inpF, s_->AllineaQuote, primo, ultimo);
        // Bounded by both the rows and the values, so a difference in length neither touches a
        // missing row nor reads past v.
        for (int i = 0; i < StringGrid1->rowCount() && i < static_cast<int>(v.size()); ++i)
            StringGrid1->item(i, 1)->setText(Valore1(v[static_cast<std::size_t>(i)]));
    } catch (const vantor::EMovra& e) {
        Messaggio->setText(QString::fromStdString(e.what()));
        return false;
    }
    Messaggio->clear();
    return true;
}

bool TFrameAllineaQuote::Button2Click()
{
    if (!s_ || !s_->inpF || s_->AllineaQuote.numeriFili.empty())
        return false;
    // Every row is read before anything is written, so one bad cell stops the operation with the
    // model untouched. Rows are counted from 1 in the message: index 2 is reported as row 3.
    std::vector<float> v;
    for (int i = 0; i < StringGrid1->rowCount(); ++i) {
        float x = 0;
        if (!StringGrid1->item(i, 1) || !LeggiNumero(StringGrid1->item(i, 1)->text(), x)) {
            Messaggio->setText(QString("Valore non valido alla riga %1: nessuna quota modificata").arg(i + 1));
            return false;
        }
        v.push_back(x);
    }
    try {
        AssegnaQuote(*s_->inpF, s_->AllineaQuote, v);
    } catch (const vantor::EMovra& e) {
        Messaggio->setText(QString::fromStdString(e.what()));
        return false;
    }
    Messaggio->clear();
    // The values are read again from the model, so the table shows what it now holds. The signal
    // comes last, when state and frame already agree.
    s_->ValoriAllinea = ValoriAllineaQuote(*s_->inpF, s_->AllineaQuote);
    Riempi(s_->ValoriAllinea);
    emit Applicato();
    return true;
}

} // namespace modeleditor
