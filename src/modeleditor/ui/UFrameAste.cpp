/*
 * Shows and edits the settings for inserting, splitting and changing members, with pages that
 * depend on the kind of input. Visualizza picks the pages and fills the widgets from the editor
 * state; after that each change is copied back by LeggiValori and followed by
 * AggiornaAbilitazioni. The flag caricando_ keeps the filling from being taken for input by the
 * user. Button1Click applies the settings to the selected elements and Button3Click assigns bars
 * to the selected members; both emit Applicato when they succeed and show the reason in the frame
 * when an EMovra stops them.
 */
#include "modeleditor/ui/UFrameAste.h"
#include "modeleditor/ui/UPiedeFrameMod3D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "modeleditor/UStatoMod3D.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace modeleditor {

namespace {

QDoubleSpinBox* CampoA(double min, double max)
{
    auto* e = new QDoubleSpinBox;
    e->setRange(min, max);
    e->setDecimals(1);
    e->setToolTip("[cm]");
    return e;
}

// The range comes before the value, because a new spin box would cut anything above 99.
QSpinBox* InteroA(int min, int max, int v)
{
    auto* e = new QSpinBox;
    e->setRange(min, max);
    e->setValue(v);
    return e;
}

} // namespace

TFrameAste::TFrameAste(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    // The tab widget stays empty here. The four pages are built once, kept as members, and put in
    // by Visualizza as the kind of input requires.
    PageControl1 = new QTabWidget;
    lay->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    auto* f1 = new QFormLayout(TabSheet1);
    CBTipologia = new QComboBox;
    CBTipologia->setObjectName("CBTipologia");
    f1->addRow("Tipologia", CBTipologia);

    TabSheet2 = new QWidget;
    auto* f2 = new QFormLayout(TabSheet2);
    Label4 = new QLabel;
    LabelRadice = new QLabel;
    f2->addRow("Nodo Iniziale", Label4);
    f2->addRow(LabelRadice);
    // Radio buttons with the same parent exclude each other. This pair lives on TabSheet2 and the
    // one for the split on TabSheet3, so the two choices are independent.
    RBLunghezza = new QRadioButton("&Lung. mensola");
    RBLunghezza->setChecked(true);
    EditLung = CampoA(0.001, 1000000);
    EditLung->setValue(100);
    f2->addRow(RBLunghezza, EditLung);
    RBCoordinate = new QRadioButton("&Nodo finale");
    f2->addRow(RBCoordinate);
    EditX = CampoA(-1000000, 1000000);
    EditY = CampoA(-1000000, 1000000);
    EditZ = CampoA(-1000000, 1000000);
    f2->addRow("X", EditX);
    f2->addRow("Y", EditY);
    f2->addRow("Z", EditZ);

    TabSheet3 = new QWidget;
    auto* f3 = new QFormLayout(TabSheet3);
    RBNTratti = new QRadioButton("N. tratti");
    RBNTratti->setToolTip("Numero di tratti");
    RBNTratti->setChecked(true);
    // At least 2, since a split into one segment would change nothing.
    EditNTratti = InteroA(2, 1000000, 5);
    f3->addRow(RBNTratti, EditNTratti);
    RBPassoTratti = new QRadioButton("Passo");
    RBPassoTratti->setToolTip("Lunghezza massima del tratto [cm]");
    EditPassoTratti = InteroA(2, 1000000, 100);
    f3->addRow(RBPassoTratti, EditPassoTratti);
    CBArco = new QCheckBox("Arco ");
    CBArco->setObjectName("CBArco");
    f3->addRow(CBArco);
    GBArco = new QGroupBox("Rispetto al nodo");
    auto* fa = new QFormLayout(GBArco);
    CBNodoDist3D = new QComboBox;
    CBNodoDist3D->addItems({"INIZIALE", "FINALE"});
    CBNodoDist3D->setCurrentIndex(0);
    fa->addRow(CBNodoDist3D);
    EditDeltaX = InteroA(0, 1000000, 0);
    EditDeltaX->setToolTip("[cm]");
    fa->addRow("DX Loc", EditDeltaX);
    // Despite its name this field holds the local Z offset: it is filled from DeltaZ and read back
    // into it. Unlike DX it accepts negative values.
    EditDeltaY = InteroA(-1000000, 1000000, 0);
    EditDeltaY->setToolTip("[cm]");
    fa->addRow("DZ Loc", EditDeltaY);
    f3->addRow(GBArco);

    TabSheet4 = new QWidget;
    auto* f4 = new QVBoxLayout(TabSheet4);
    CBNoCerniereNodoCentrale = new QCheckBox("Escludi cerniere al nodo centrale");
    CBNoNodoCentrale = new QCheckBox("Escludi nodo centrale");
    f4->addWidget(CBNoCerniereNodoCentrale);
    f4->addWidget(CBNoNodoCentrale);
    f4->addStretch();

    Messaggio = NuovoMessaggioFrame();
    lay->addWidget(Messaggio);
    Button1 = new QPushButton("&Applica");
    Button2 = new QPushButton("&Chiudi");
    Button3 = new QPushButton("A&rmatura");
    Button3->setObjectName("Button3");
    lay->addLayout(RigaPulsantiFrame({Button1, Button2, Button3}));

    // Shared by all the input widgets. While loading, the state is not written, but the enabling
    // still follows the widgets.
    auto cambia = [this] {
        if (!caricando_)
            LeggiValori();
        AggiornaAbilitazioni();
    };
    for (auto* r : {RBLunghezza, RBCoordinate, RBNTratti, RBPassoTratti})
        connect(r, &QRadioButton::toggled, this, cambia);
    for (auto* c : {CBNoCerniereNodoCentrale, CBNoNodoCentrale, CBArco})
        connect(c, &QCheckBox::toggled, this, cambia);
    for (auto* e : {EditLung, EditX, EditY, EditZ})
        connect(e, &QDoubleSpinBox::valueChanged, this, cambia);
    for (auto* e : {EditNTratti, EditPassoTratti, EditDeltaX, EditDeltaY})
        connect(e, &QSpinBox::valueChanged, this, cambia);
    connect(CBNodoDist3D, &QComboBox::currentIndexChanged, this, cambia);
    connect(CBTipologia, &QComboBox::currentIndexChanged, this, [this, cambia] {
        // A type the user picks is kept for the new members, whatever their lie.
        if (!caricando_ && s_)
            s_->FrameAste.SezioneScelta = true;
        // Runs after the flag above is set, and copies the new type number into the state.
        cambia();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::hide);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

// Shows the state's settings for the current kind of input. It can be called again at any time,
// since it rebuilds the type list and the tabs from scratch.
void TFrameAste::Visualizza(TStatoMod3D& s)
{
    s_ = &s;
    // v below refers to the live state, not to a copy. Without this flag the first signal would
    // make LeggiValori overwrite values not yet shown, and refilling the type list would count as
    // a choice by the user.
    caricando_ = true;
    const auto& v = s.FrameAste;
    Messaggio->clear();
    CBTipologia->clear();
    if (s.inpF)
        for (int t = 1; t <= s.inpF->EditorTipologie.numTipologie(); ++t)
            CBTipologia->addItem(QString("%1 - %2").arg(t).arg(QString::fromStdString(s.inpF->EditorTipologie.Tipologia(t).Nome)));
    // Types are numbered from 1 and entries from 0: type 3 is entry 2. A Sezione of 0 gives -1,
    // which leaves nothing selected.
    CBTipologia->setCurrentIndex(v.Sezione - 1);
    // Clearing removes the tabs but does not delete the pages, so the same widgets can be added
    // again below.
    PageControl1->clear();
    using enum TTipoInputFrameAste;
    // Splitting gets its own page alone. The other kinds start with the type page, under the
    // state's title; cantilevers add the geometry and bracings the options.
    if (v.Tipo != TIFA_Spezza)
        PageControl1->addTab(TabSheet1, QString::fromStdString(v.Titolo));
    if (v.Tipo == TIFA_Mensola)
        PageControl1->addTab(TabSheet2, "&Geometria");
    if (v.Tipo == TIFA_Spezza)
        PageControl1->addTab(TabSheet3, "&Spezza");
    if (v.Tipo == TIFA_Controventi)
        PageControl1->addTab(TabSheet4, "Opzioni");
    Label4->setText(QString::number(v.NodoRadice));
    LabelRadice->setText(QString("X %1  Y %2  Z %3").arg(v.Radice.X, 6, 'f', 1).arg(v.Radice.Y, 6, 'f', 1).arg(v.Radice.Z, 6, 'f', 1));
    // The checked button of an exclusive pair cannot be unchecked directly; it gives way when the
    // other is checked. Setting both means that one of the two calls does the change, whichever
    // way it goes.
    RBLunghezza->setChecked(v.PerLunghezza);
    RBCoordinate->setChecked(!v.PerLunghezza);
    RBCoordinate->setText(QString("Nodo finale  %1").arg(v.NodoFine));
    EditLung->setValue(v.Lunghezza);
    EditX->setValue(v.Fine.X);
    EditY->setValue(v.Fine.Y);
    EditZ->setValue(v.Fine.Z);
    RBNTratti->setChecked(v.PerNumero);
    RBPassoTratti->setChecked(!v.PerNumero);
    EditNTratti->setValue(v.NTratti);
    EditPassoTratti->setValue(v.Passo);
    CBArco->setChecked(v.Arco);
    CBNodoDist3D->setCurrentIndex(v.ArcoDaIniziale ? 0 : 1);
    EditDeltaX->setValue(v.DeltaX);
    EditDeltaY->setValue(v.DeltaZ);
    CBNoCerniereNodoCentrale->setChecked(v.NoCerniereNodoCentrale);
    CBNoNodoCentrale->setChecked(v.NoNodoCentrale);
    // Splitting has neither Apply nor Close in this frame.
    Button1->setVisible(v.Tipo != TIFA_Spezza);
    Button2->setVisible(v.Tipo != TIFA_Spezza);
    // As the window's bars button: shown when it is, usable when it is.
    Button3->setVisible(v.Tipo != TIFA_Spezza && s.Visibile[static_cast<std::size_t>(TBottoneMod3D::TB_Ferri)]);
    Button3->setEnabled(s.Attivo(TBottoneMod3D::TB_Ferri));
    caricando_ = false;
    // Needed even if no widget changed, because the Apply button depends on the selection and not
    // on a widget's signal.
    AggiornaAbilitazioni();
    PageControl1->setCurrentIndex(0);
    show();
}

// Copies the widgets of all the pages, including those not in a tab now. This loses nothing, since
// Visualizza filled them all from the same state.
void TFrameAste::LeggiValori()
{
    if (!s_)
        return;
    auto& v = s_->FrameAste;
    // With no entry selected the previous type is kept; otherwise -1 would be stored as type 0.
    if (CBTipologia->currentIndex() >= 0)
        v.Sezione = CBTipologia->currentIndex() + 1;
    v.PerLunghezza = RBLunghezza->isChecked();
    v.Lunghezza = static_cast<float>(EditLung->value());
    v.Fine = {static_cast<float>(EditX->value()), static_cast<float>(EditY->value()), static_cast<float>(EditZ->value())};
    v.PerNumero = RBNTratti->isChecked();
    v.NTratti = EditNTratti->value();
    v.Passo = EditPassoTratti->value();
    v.Arco = CBArco->isChecked();
    v.ArcoDaIniziale = CBNodoDist3D->currentIndex() == 0;
    v.DeltaX = EditDeltaX->value();
    v.DeltaZ = EditDeltaY->value();
    v.NoCerniereNodoCentrale = CBNoCerniereNodoCentrale->isChecked();
    v.NoNodoCentrale = CBNoNodoCentrale->isChecked();
}

// Of each pair of alternatives only the chosen one can be edited. Leaving out the central node
// also disables the option on its hinges, which would have no node to act on.
void TFrameAste::AggiornaAbilitazioni()
{
    EditLung->setEnabled(RBLunghezza->isChecked());
    for (auto* e : {EditX, EditY, EditZ})
        e->setEnabled(RBCoordinate->isChecked());
    EditNTratti->setEnabled(RBNTratti->isChecked());
    EditPassoTratti->setEnabled(RBPassoTratti->isChecked());
    GBArco->setEnabled(CBArco->isChecked());
    CBNoCerniereNodoCentrale->setEnabled(!CBNoNodoCentrale->isChecked());
    // The selection is looked at when this method runs; a later change of selection shows here at
    // the next call.
    Button1->setEnabled(s_ && s_->NumSel() >= 1);
}

// Applies the settings to the selection. The order matters: the widgets are read first, the model
// is changed next, and the type is remembered only if that succeeded.
bool TFrameAste::Button1Click()
{
    if (!s_ || !s_->inpF)
        return false;
    LeggiValori();
    try {
        ApplicaFrameAste(*s_->inpF, s_->FrameAste, s_->selElem);
    } catch (const vantor::EMovra& e) {
        // On an error the method ends here: no type is remembered, the user's choice stays pending
        // and no signal is sent.
        Messaggio->setText(QString::fromStdString(e.what()));
        return false;
    }
    // The type applied is the one the next member of the same lie takes (a
    // column inserted next still takes a column's type).
    nubrel::TVetPiano_Num aste;
    // selElem is used from index 1 to NumSel. Just the members are collected, each by storey and
    // number, as the selection may hold other kinds of element.
    for (int i = 1; i <= s_->NumSel(); ++i)
        if (s_->selElem[static_cast<std::size_t>(i)].tipo == TTipoElemMod3d::EM_Asta)
            aste.push_back({s_->selElem[static_cast<std::size_t>(i)].piano, s_->selElem[static_cast<std::size_t>(i)].num});
    s_->RicordaSezioni(aste);
    // The user's choice has been used, so the next members are no longer bound to it.
    s_->FrameAste.SezioneScelta = false;
    Messaggio->clear();
    emit Applicato();
    return true;
}

// Assigns bars to the selected members, skipping elements of other kinds. The settings in the
// frame play no part, so they are not read first.
bool TFrameAste::Button3Click()
{
    if (!s_ || !s_->inpF)
        return false;
    nubrel::TVetPiano_Num aste;
    for (int i = 1; i <= s_->NumSel(); ++i) {
        const auto& e = s_->selElem[static_cast<std::size_t>(i)];
        if (e.tipo == TTipoElemMod3d::EM_Asta)
            aste.push_back({e.piano, e.num});
    }
    try {
        AssegnaFerriAste(*s_->inpF, aste, true);
    } catch (const vantor::EMovra& e) {
        Messaggio->setText(QString::fromStdString(e.what()));
        return false;
    }
    // Clears the message of an earlier failed attempt, so that an old error does not stay beside a
    // successful result.
    Messaggio->clear();
    emit Applicato();
    return true;
}

} // namespace modeleditor
