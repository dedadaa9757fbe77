/*
 * Shows one node's position in the fields and sends the edited values back to the model.
 * Visualizza binds the model and the node and picks the panel by the node's type code; Aggiorna
 * fills the fields from the model, Valori gathers them, and BtnApplicaClick hands them to
 * ApplicaFrameNodo. The frame keeps only a pointer to the model, which must live as long as the
 * frame may use it. Stack pages, tabs and combo entries are told apart by index, so their order
 * matters.
 */
#include "modeleditor/ui/UFrameNodi.h"
#include "modeleditor/ui/UPiedeFrameMod3D.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace modeleditor {

namespace {

// A length field with one decimal: a value set from the model is rounded to it, so Valori reads
// back 12.3 where the model held 12.34.
QDoubleSpinBox* Campo(double min, double max)
{
    auto* e = new QDoubleSpinBox;
    e->setRange(min, max);
    e->setDecimals(1);
    e->setSuffix(" cm");
    e->setToolTip("[cm]");
    return e;
}

// Index 0 is the initial end; Aggiorna and Valori both test for it.
QComboBox* Riferimento()
{
    auto* c = new QComboBox;
    c->addItems({"INIZIALE", "FINALE"});
    return c;
}

// Pads each coordinate to six characters with one decimal, so 5 becomes "   5.0".
QString Punto(const vantor::TPoint3DS& p)
{
    return QString("X %1  Y %2  Z %3").arg(p.X, 6, 'f', 1).arg(p.Y, 6, 'f', 1).arg(p.Z, 6, 'f', 1);
}

} // namespace

TFrameNodo::TFrameNodo(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox("Nodo");
    lay->addWidget(GroupBox1);
    auto* g = new QVBoxLayout(GroupBox1);
    // The pages are added in the order Visualizza counts on: 0 node on a member, 1 cantilever end,
    // 2 the note for the other nodes.
    pannelli_ = new QStackedWidget;
    g->addWidget(pannelli_);

    // A node on a member.
    auto* intAsta = new QWidget;
    auto* li = new QVBoxLayout(intAsta);
    li->setContentsMargins(0, 0, 0, 0);
    estremi_ = new QLabel;
    li->addWidget(estremi_);
    // The tab order must match TPaginaFrameNodo, because Valori casts the current index to it.
    Pagine = new QTabWidget;
    li->addWidget(Pagine);
    auto* pXY = new QWidget;
    auto* fXY = new QFormLayout(pXY);
    CBNodoDistXY = Riferimento();
    EditDistXY = Campo(0, 1000000);
    EditQuota = Campo(-1000000, 1000000);
    fXY->addRow("Rispetto al nodo", CBNodoDistXY);
    fXY->addRow("Dist XY", EditDistXY);
    fXY->addRow("Quota", EditQuota);
    Pagine->addTab(pXY, "Dist. &XY e quota");
    auto* p3D = new QWidget;
    auto* f3D = new QFormLayout(p3D);
    CBNodoDist3D = Riferimento();
    EditDist3D = Campo(0, 1000000);
    f3D->addRow("Rispetto al nodo", CBNodoDist3D);
    f3D->addRow("Distanza", EditDist3D);
    Pagine->addTab(p3D, "&Dist. 3D");
    auto* pC = new QWidget;
    auto* fC = new QFormLayout(pC);
    EditX = Campo(-1000000, 1000000);
    EditY = Campo(-1000000, 1000000);
    EditZ = Campo(-1000000, 1000000);
    fC->addRow("X", EditX);
    fC->addRow("Y", EditY);
    fC->addRow("Z", EditZ);
    Pagine->addTab(pC, "&Coordinate");
    pannelli_->addWidget(intAsta);

    // A cantilever end.
    auto* mens = new QWidget;
    auto* lm = new QFormLayout(mens);
    radice_ = new QLabel;
    lm->addRow(radice_);
    RBLungMens = new QRadioButton("&Lung. mensola");
    RBLungMens->setChecked(true);
    EditLungMens = Campo(0.001, 1000000);
    lm->addRow(RBLungMens, EditLungMens);
    RBCoordMens = new QRadioButton("&Coordinate");
    lm->addRow(RBCoordMens);
    EditXMens = Campo(-1000000, 1000000);
    EditYMens = Campo(-1000000, 1000000);
    EditZMens = Campo(-1000000, 1000000);
    lm->addRow("X", EditXMens);
    lm->addRow("Y", EditYMens);
    lm->addRow("Z", EditZMens);
    // Enables just the fields of the chosen way to place the end. The two radio buttons share a
    // parent and so exclude each other, which is why listening to one of them is enough.
    auto abilita = [this] {
        EditLungMens->setEnabled(RBLungMens->isChecked());
        for (auto* e : {EditXMens, EditYMens, EditZMens}) e->setEnabled(RBCoordMens->isChecked());
    };
    connect(RBLungMens, &QRadioButton::toggled, this, abilita);
    // The length button was checked before the connection existed, so the first state has to be
    // set by hand.
    abilita();
    pannelli_->addWidget(mens);

    // A fixed-line node: it moves with its line in the plan.
    pannelli_->addWidget(new QLabel("Nodo di filo fisso:\nsi sposta dalla pianta dei fili fissi"));

    CBTipoConfinamento = new QComboBox;
    CBTipoConfinamento->setObjectName("CBTipoConfinamento");
    CBTipoConfinamento->addItems({"Automatico", "Confinato", "Non confinato"});
    g->addWidget(new QLabel("Tipo confinamento"));
    g->addWidget(CBTipoConfinamento);

    Messaggio = NuovoMessaggioFrame();
    g->addWidget(Messaggio);
    BtnApplica = new QPushButton("A&pplica");
    BtnOk = new QPushButton("&OK");
    BtnAnnulla = new QPushButton("&Annulla");
    BtnApplica->setDefault(true);
    g->addLayout(RigaPulsantiFrame({BtnApplica, BtnOk, BtnAnnulla}));
    connect(BtnApplica, &QPushButton::clicked, this, [this] { BtnApplicaClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] {
        if (BtnApplicaClick()) {
            hide();
            emit Confermato();
        }
    });
    connect(BtnAnnulla, &QPushButton::clicked, this, [this] { hide(); emit Annullato(); });
    // A new reference end changes the distances to show. Aggiorna reloads all the fields, so
    // figures typed but not yet applied give way to the model's.
    connect(CBNodoDistXY, &QComboBox::currentIndexChanged, this, [this] { Aggiorna(); });
    connect(CBNodoDist3D, &QComboBox::currentIndexChanged, this, [this] { Aggiorna(); });
}

// The model, storey and number are stored first because Aggiorna, called near the end, reads them.
// The type code is taken here once and steers the panel, the buttons and later Valori and
// BtnApplicaClick, so call this again if the node's type may have changed.
void TFrameNodo::Visualizza(nubrel::TInputMovra& m, int piano, int num)
{
    m_ = &m;
    piano_ = piano;
    num_ = num;
    codiceNodo = m.GestioneNodi.getNodo(piano, num).Tipo;
    GroupBox1->setTitle("Nodo " + QString::number(m.GestioneNodi.getIdGlobale(piano, num)));
    // Every node takes its confinement type; only those on a member and
    // the cantilever ends move here.
    const bool editabile = codiceNodo >= 0 && codiceNodo <= 3;
    BtnApplica->setEnabled(editabile);
    BtnOk->setEnabled(editabile);
    // Code 1 opens page 0 and code 3 page 1; any other code, such as 0 or 2, gets the note on page
    // 2.
    pannelli_->setCurrentIndex(codiceNodo == 1 ? 0 : codiceNodo == 3 ? 1 : 2);
    vantor::TPoint3DS pi, pf;
    EstremiFrameNodo(m, piano, num, pi, pf);
    estremi_->setText("INIZIALE  " + Punto(pi) + "\nFINALE    " + Punto(pf));
    radice_->setText("INIZIALE  " + Punto(pi));
    Messaggio->clear();
    Aggiorna();
    show();
}

// Does nothing until Visualizza has given a model. The model is asked twice because the plan
// distance and the 3D distance each have their own reference combo; the first answer also supplies
// the coordinates, the cantilever length and the confinement type.
void TFrameNodo::Aggiorna()
{
    if (!m_)
        return;
    const auto xy = ValoriFrameNodo(*m_, piano_, num_, TPaginaFrameNodo::DistXYQuota, CBNodoDistXY->currentIndex() == 0);
    const auto d3 = ValoriFrameNodo(*m_, piano_, num_, TPaginaFrameNodo::Dist3D, CBNodoDist3D->currentIndex() == 0);
    EditDistXY->setValue(xy.DistXY);
    EditQuota->setValue(xy.Quota);
    EditDist3D->setValue(d3.Dist3D);
    for (auto [e, v] : {std::pair{EditX, xy.P.X}, {EditY, xy.P.Y}, {EditZ, xy.P.Z}, {EditXMens, xy.P.X},
                        {EditYMens, xy.P.Y}, {EditZMens, xy.P.Z}})
        e->setValue(v);
    EditLungMens->setValue(xy.LungMensola);
    // A type above 2 has no entry in the combo and is shown as the first one.
    CBTipoConfinamento->setCurrentIndex(xy.TipoConfinamento <= 2 ? xy.TipoConfinamento : 0);
}

// Reads all the pages, not just the open one; Pagina, RispettoIniziale and LunghezzaMensola go
// along to say which choice was active.
TValoriFrameNodo TFrameNodo::Valori() const
{
    TValoriFrameNodo v;
    v.Pagina = static_cast<TPaginaFrameNodo>(Pagine->currentIndex());
    // The 3D page has its own reference combo; the other two pages, coordinates included, take the
    // one of the plan distance.
    v.RispettoIniziale = (v.Pagina == TPaginaFrameNodo::Dist3D ? CBNodoDist3D : CBNodoDistXY)->currentIndex() == 0;
    v.DistXY = static_cast<float>(EditDistXY->value());
    v.Quota = static_cast<float>(EditQuota->value());
    v.Dist3D = static_cast<float>(EditDist3D->value());
    v.LunghezzaMensola = RBLungMens->isChecked();
    v.LungMensola = static_cast<float>(EditLungMens->value());
    // A combo without a selection returns -1, which would turn into 255 in a uint8_t; it is raised
    // to 0.
    v.TipoConfinamento = static_cast<uint8_t>(std::max(0, CBTipoConfinamento->currentIndex()));
    // There are two sets of coordinate fields, and the cantilever end uses the one on its own
    // panel.
    if (codiceNodo == 3)
        v.P = {static_cast<float>(EditXMens->value()), static_cast<float>(EditYMens->value()),
               static_cast<float>(EditZMens->value())};
    else
        v.P = {static_cast<float>(EditX->value()), static_cast<float>(EditY->value()), static_cast<float>(EditZ->value())};
    return v;
}

// Repeats the range test that enables the buttons, since this method is public and can be called
// without them.
bool TFrameNodo::BtnApplicaClick()
{
    if (!m_ || codiceNodo < 0 || codiceNodo > 3)
        return false;
    try {
        ApplicaFrameNodo(*m_, piano_, num_, Valori());
    } catch (const vantor::EMovra& e) {
        Messaggio->setText(QString::fromStdString(e.what()));
        return false;
    }
    Messaggio->clear();
    // Reloads the fields from the model before Applicato goes out, so listeners find the frame
    // already showing the position the model holds.
    Aggiorna();
    emit Applicato();
    return true;
}

} // namespace modeleditor
