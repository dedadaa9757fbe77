/*
 * Keeps the purlin settings shown in the widgets and those in the editor state equal. Inizializza
 * copies the state into the widgets; afterwards each change by the user goes through one handler,
 * which calls LeggiValori to copy the widgets back and AggiornaAbilitazioni to adjust what can be
 * edited. The flag caricando_ separates the two directions, so that filling the widgets does not
 * write to the state. The profile name takes its own way, through BtnSceltaProfClick.
 */
#include "modeleditor/ui/UFrameArcarecci.h"
#include "modeleditor/ui/UPiedeFrameMod3D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "modeleditor/UStatoMod3D.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/ui/EditorProfilati.h"

namespace modeleditor {

namespace {

// The range must be set before the value: a new spin box stops at 99, so 150 would be cut down if
// it were set first.
QSpinBox* InteroArc(int min, int max, int v, const QString& unita)
{
    auto* e = new QSpinBox;
    e->setRange(min, max);
    e->setValue(v);
    e->setSuffix(" " + unita);
    return e;
}

} // namespace

TFrameArcarecci::TFrameArcarecci(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox("Arcarecci");
    lay->addWidget(GroupBox1);
    auto* g = new QVBoxLayout(GroupBox1);
    Label1 = new QLabel("I carichi calcolati in questa fase non sono aggiornati in caso di modifiche all'input "
                        "successive. Eventuali carichi già presenti sono sostituiti.");
    Label1->setWordWrap(true);
    g->addWidget(Label1);
    auto* f = new QFormLayout;
    CBMateriale = new QComboBox;
    CBMateriale->setObjectName("CBMateriale");
    CBMateriale->addItems({"Acciaio", "Legno rettangolare"});
    f->addRow(CBMateriale);
    BtnSceltaProf = new QPushButton("&Scegliere un profilato");
    BtnSceltaProf->setObjectName("BtnSceltaProf");
    f->addRow(BtnSceltaProf);
    EditB = InteroArc(0, 1000000, 30, "[cm]");
    EditH = InteroArc(0, 1000000, 50, "[cm]");
    f->addRow("B", EditB);
    f->addRow("H", EditH);
    CBSchema = new QComboBox;
    CBSchema->setObjectName("CBSchema");
    // The position in this list is cast to and from the enum in Inizializza and LeggiValori, so
    // the entries must keep the order of the enum's values. Index 1 is CernieraCerniera.
    for (auto t : {TTipoSchemaInputAutoArcarecci::IncastroIncastro, TTipoSchemaInputAutoArcarecci::CernieraCerniera,
                   TTipoSchemaInputAutoArcarecci::CernieraCarrello})
        CBSchema->addItem(QString::fromStdString(DescrTTipoSchemaInputAutoArcarecci(t)));
    CBSchema->setCurrentIndex(1);
    f->addRow("Schema", CBSchema);
    // The greatest spacing: the purlins cannot be placed without one.
    EditInterasse = InteroArc(1, 1000000, 150, "[cm]");
    EditInterasse->setObjectName("EditInterasse");
    f->addRow("Interasse max", EditInterasse);
    g->addLayout(f);
    CBCarDefault = new QCheckBox("Usa carichi di piano");
    CBCarDefault->setToolTip("Selezionare per considerare i carichi di default del piano della prima travatura "
                             "selezionata. Deselezionare per inserire i carichi manualmente");
    CBCarDefault->setChecked(true);
    g->addWidget(CBCarDefault);
    GroupBoxEx1 = new QGroupBox("Carichi");
    auto* fc = new QFormLayout(GroupBoxEx1);
    EditCP = InteroArc(0, 1000000, 200, "[daN/m²]");
    EditCA = InteroArc(0, 1000000, 200, "[daN/m²]");
    fc->addRow("Permanenti", EditCP);
    fc->addRow("Accidentali", EditCA);
    CBMateriali = new QComboBox;
    fc->addRow(CBMateriali);
    EditPP = InteroArc(0, 1000000, 0, "[daN/m²]");
    // A display field: MostraPesoProprio fills it from the floor type chosen above, and
    // LeggiValori does not read it.
    EditPP->setReadOnly(true);
    EditPP->setButtonSymbols(QAbstractSpinBox::NoButtons);
    fc->addRow("P. Proprio", EditPP);
    g->addWidget(GroupBoxEx1);
    CBSeguiFalda = new QCheckBox("Rot. assi automatica");
    CBSeguiFalda->setToolTip("Ruota l'asse della sezione in funzione dell'inclinazione delle travi");
    CBSeguiFalda->setChecked(true);
    g->addWidget(CBSeguiFalda);
    Button2 = new QPushButton("&Chiudi");
    lay->addLayout(RigaPulsantiFrame({Button2}));

    ScegliProfilato = [this](std::string& p) {
        return vantor::TEditorProfilatiDialog::Scelta(this, p, {vantor::TFamigliaProfili::I, vantor::TFamigliaProfili::L});
    };
    // Shared by the editable fields. The enabling is refreshed even while loading, because it
    // depends on the widgets alone and writes nothing to the state.
    auto cambia = [this] {
        if (!caricando_)
            LeggiValori();
        AggiornaAbilitazioni();
    };
    connect(CBMateriale, &QComboBox::currentIndexChanged, this, cambia);
    connect(CBSchema, &QComboBox::currentIndexChanged, this, cambia);
    connect(CBCarDefault, &QCheckBox::toggled, this, cambia);
    connect(CBSeguiFalda, &QCheckBox::toggled, this, cambia);
    for (auto* e : {EditB, EditH, EditInterasse, EditCP, EditCA})
        connect(e, &QSpinBox::valueChanged, this, cambia);
    connect(CBMateriali, &QComboBox::currentIndexChanged, this, [this, cambia] {
        MostraPesoProprio();
        cambia();
    });
    connect(BtnSceltaProf, &QPushButton::clicked, this, [this] { BtnSceltaProfClick(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::hide);
    // The initial values were set before the signals were connected, so the first enabling has to
    // be asked for here.
    AggiornaAbilitazioni();
}

void TFrameArcarecci::Inizializza(TStatoMod3D& s)
{
    s_ = &s;
    // Must be set before the first widget changes. Clearing the list already emits a signal, and
    // LeggiValori would then overwrite the state with old widget contents before they had been
    // replaced by the state's values.
    caricando_ = true;
    auto& v = s.FrameArcarecci;
    CBMateriali->clear();
    if (s.inpF)
        for (const auto& t : s.inpF->DatiGenModello.StrutturaDatiGenerali.TipiSolaio)
            CBMateriali->addItem(QString::fromStdString(t.Solaio.Nome));
    // The scheme is put back at every start, whatever was chosen the time before; the other fields
    // keep the state's values.
    v.Schema = TTipoSchemaInputAutoArcarecci::CernieraCerniera;
    // Floor types are numbered from 1, list entries from 0. A number the present model does not
    // have falls back to 1: with 3 types, 5 becomes 1 and entry 0 is selected.
    if (v.numMatSolaio < 1 || v.numMatSolaio > CBMateriali->count())
        v.numMatSolaio = 1;
    CBMateriale->setCurrentIndex(v.Materiale == TMaterialeArcarecci::Acciaio ? 0 : 1);
    BtnSceltaProf->setText(v.Profilato.empty() ? QString("&Scegliere un profilato") : QString::fromStdString(v.Profilato));
    EditB->setValue(v.B);
    EditH->setValue(v.H);
    CBSchema->setCurrentIndex(static_cast<int>(v.Schema));
    EditInterasse->setValue(v.InterasseMax);
    CBCarDefault->setChecked(v.CarDefault);
    CBSeguiFalda->setChecked(v.SeguiFalda);
    EditCP->setValue(v.carPerm);
    EditCA->setValue(v.carAcc);
    CBMateriali->setCurrentIndex(v.numMatSolaio - 1);
    // Called directly because setCurrentIndex emits nothing when the entry is already the current
    // one.
    MostraPesoProprio();
    caricando_ = false;
    AggiornaAbilitazioni();
    show();
}

// Copies all the widgets at once, whichever of them changed. Profilato is left alone, since the
// button's text may be its prompt and not a name.
void TFrameArcarecci::LeggiValori()
{
    if (!s_)
        return;
    auto& v = s_->FrameArcarecci;
    v.Materiale = CBMateriale->currentIndex() == 1 ? TMaterialeArcarecci::LegnoRettangolare : TMaterialeArcarecci::Acciaio;
    v.B = EditB->value();
    v.H = EditH->value();
    // A combo box with no selection gives -1, which is raised to 0 to stay within the enum.
    v.Schema = static_cast<TTipoSchemaInputAutoArcarecci>(std::max(0, CBSchema->currentIndex()));
    v.InterasseMax = EditInterasse->value();
    v.CarDefault = CBCarDefault->isChecked();
    v.carPerm = EditCP->value();
    v.carAcc = EditCA->value();
    // With no floor types the index is -1 and the number stored is 0, meaning none; Inizializza
    // turns it into 1 at the next start.
    v.numMatSolaio = CBMateriali->currentIndex() + 1;
    v.SeguiFalda = CBSeguiFalda->isChecked();
}

// Steel is chosen by profile, rectangular timber by B and H, so one of the two inputs is always
// disabled. The manual loads appear only when the floor's default loads are not used.
void TFrameArcarecci::AggiornaAbilitazioni()
{
    const bool acciaio = CBMateriale->currentIndex() == 0;
    BtnSceltaProf->setEnabled(acciaio);
    EditB->setEnabled(!acciaio);
    EditH->setEnabled(!acciaio);
    GroupBoxEx1->setVisible(!CBCarDefault->isChecked());
}

void TFrameArcarecci::MostraPesoProprio()
{
    int pp = 0;
    if (s_ && s_->inpF) {
        const auto& t = s_->inpF->DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
        const int i = CBMateriali->currentIndex();
        // Rounded up to whole daN/m², as the field holds integers: 123.2 is shown as 124. With no
        // valid type selected the weight shown is 0.
        if (i >= 0 && i < static_cast<int>(t.size()))
            pp = static_cast<int>(std::ceil(t[static_cast<std::size_t>(i)].Solaio.PesoProprio));
    }
    EditPP->setValue(pp);
}

bool TFrameArcarecci::BtnSceltaProfClick()
{
    if (!s_ || !ScegliProfilato)
        return false;
    // The chooser works on a copy, so cancelling or returning an empty name leaves both the state
    // and the button as they were.
    std::string p = s_->FrameArcarecci.Profilato;
    if (!ScegliProfilato(p) || p.empty())
        return false;
    s_->FrameArcarecci.Profilato = p;
    BtnSceltaProf->setText(QString::fromStdString(p));
    return true;
}

} // namespace modeleditor
