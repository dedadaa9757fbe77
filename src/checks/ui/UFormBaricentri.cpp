/*
 * Shows, floor by floor, the centres of mass and stiffness of a structure, draws them in plan and
 * in 3D, and works out isolation figures from the floors left ticked. Prepara is the entry point:
 * it reads the solver's input, computes the centres, fills the two tables, hands the plan pointers
 * to the dialog's own data, and then runs the two handlers that the controls trigger later. A
 * change of floor refreshes the labels and both views, while a tick or a new period redoes the
 * totals and the isolation figures. The riempiendo_ flag keeps those handlers quiet while code,
 * not the user, is writing into the controls.
 */
#include "checks/ui/UFormBaricentri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace checks {

namespace {

// The weights grid: floor, G1, G2, psi2·Q, W, then the include box.
constexpr int ColonnaIncluso = 5;

// Fixed notation with a decimal point whatever the system locale, so large weights never turn into
// exponents: 1234.56 with 0 decimals gives "1235".
QString NumeroBaricentri(double v, int decimali)
{
    return QString::number(v, 'f', decimali);
}

// The cell comes back without an owner; the table takes it over in setItem. A cell that is not
// modifiable keeps only the enabled flag, so it can be neither edited nor selected, yet it is not
// greyed out.
QTableWidgetItem* CellaBaricentri(const QString& t, bool modificabile = false)
{
    auto* c = new QTableWidgetItem(t);
    c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!modificabile)
        c->setFlags(Qt::ItemIsEnabled);
    return c;
}

} // namespace

// ---------------------------------------------------------------------------

TPiantaBaricentri::TPiantaBaricentri(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(420, 360);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

// Only the pointers are kept, so both objects must outlive their use here. The repaint is merely
// scheduled, which lets the caller set the floor afterwards without a stale plan showing first.
// With either pointer null the plan is just a white area.
void TPiantaBaricentri::Imposta(const corlin::TSefInput* sef, const TBaricentri* b)
{
    sef_ = sef;
    bar_ = b;
    update();
}

void TPiantaBaricentri::setPiano(int piano, bool tutti)
{
    piano_ = piano;
    tutti_ = tutti;
    update();
}

void TPiantaBaricentri::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Disegna(p, rect());
}

// Works in three passes: find the extent in model coordinates, derive one scale and origin for it,
// then draw members, nodes and finally ellipses with their centres, so that the centres lie on
// top. It takes everything from `area` rather than from the widget's size, which is why the same
// code serves the window and a saved picture.
void TPiantaBaricentri::Disegna(QPainter& p, const QRect& area) const
{
    p.fillRect(area, Qt::white);
    if (!sef_ || !bar_)
        return;
    // Extent: the nodes of the floor shown, widened by every floor's ellipse.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    const auto allarga = [&](double x, double y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    };
    // Node and member arrays are used from index 1, so the loops run up to and including the
    // count; the extra test against size() stops them if the array is shorter than the count says.
    const auto nodoVisibile = [&](const corlin::TSefNodo& n) { return n.PianoReale == piano_; };
    for (int i = 1; i <= sef_->NumNodi && i < static_cast<int>(sef_->Nodi.size()); ++i)
        if (nodoVisibile(sef_->Nodi[static_cast<std::size_t>(i)]))
            allarga(sef_->Nodi[static_cast<std::size_t>(i)].X, sef_->Nodi[static_cast<std::size_t>(i)].Y);
    const auto& ellissi = bar_->Ellisse;
    // Floors not being drawn count too, so ticking the box for all floors never changes the scale
    // of the picture. Index 0 is left out here and in the drawing loop below: floor 0 gets no
    // ellipse and no centres.
    for (std::size_t k = 1; k < bar_->Piani.size() && k < ellissi.size(); ++k) {
        for (const auto& q : ellissi[k])
            allarga(q.X, q.Y);
        if (bar_->Piani[k].Calcolato)
            allarga(bar_->Piani[k].CentroMasse.X, bar_->Piani[k].CentroMasse.Y);
    }
    // The limits start inverted, so x0 is still above x1 only when no point at all was found;
    // going on would give a meaningless scale.
    if (x0 > x1)
        return;
    const double margine = 30;
    // At least one unit each way, so that nodes on a single line, or a single node, do not cause a
    // division by zero.
    const double dx = std::max(x1 - x0, 1.0), dy = std::max(y1 - y0, 1.0);
    // The smaller ratio is used for both axes, which keeps the plan undistorted. For an 800 x 600
    // area and a 1000 x 500 floor the ratios are 740/1000 = 0.74 and 540/500 = 1.08, so 0.74 is
    // taken.
    const double scala = std::min((area.width() - 2 * margine) / dx, (area.height() - 2 * margine) / dy);
    // Centres the drawing, with oy as the screen position of the lowest model Y, because P
    // subtracts Y to turn the upward model axis into the downward screen axis. In the example
    // above ox = 30 and oy = (600 + 370) / 2 = 485, so the highest point falls at 115.
    const double ox = area.left() + (area.width() - scala * dx) / 2, oy = area.top() + (area.height() + scala * dy) / 2;
    const auto P = [&](double x, double y) { return QPointF(ox + (x - x0) * scala, oy - (y - y0) * scala); };

    p.setRenderHint(QPainter::Antialiasing);
    // Members lying on the floor (beams) and the column tops.
    p.setPen(QPen(QColor(90, 90, 90), 2));
    for (int a = 1; a <= sef_->NumAste && a < static_cast<int>(sef_->Aste.size()); ++a) {
        const auto& as = sef_->Aste[static_cast<std::size_t>(a)];
        // Members pointing at node 0 or beyond the array are passed over before the nodes are
        // read.
        if (as.NodoI < 1 || as.NodoJ < 1 || as.NodoI >= static_cast<int>(sef_->Nodi.size()) ||
            as.NodoJ >= static_cast<int>(sef_->Nodi.size()))
            continue;
        const auto& ni = sef_->Nodi[static_cast<std::size_t>(as.NodoI)];
        const auto& nj = sef_->Nodi[static_cast<std::size_t>(as.NodoJ)];
        // Both ends must be on the floor. A column has only one end there, so it shows up just as
        // the dot of its node.
        if (nodoVisibile(ni) && nodoVisibile(nj))
            p.drawLine(P(ni.X, ni.Y), P(nj.X, nj.Y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    for (int i = 1; i <= sef_->NumNodi && i < static_cast<int>(sef_->Nodi.size()); ++i) {
        const auto& n = sef_->Nodi[static_cast<std::size_t>(i)];
        if (nodoVisibile(n))
            p.drawEllipse(P(n.X, n.Y), 3, 3);
    }

    // Marker radius, one fortieth of the shorter side but no less than 6: a 600 pixel side gives
    // 15. Floors other than the chosen one use half of it and get no cross.
    const double d = std::max(6.0, std::min(area.width(), area.height()) / 40.0);
    const auto marcatore = [&](const vantor::TPointD& c, const QColor& colore, const QString& testo, double sx,
                               double sy, bool scelto) {
        const double r = scelto ? d : d / 2, h = 1.5 * r;
        const QPointF q = P(c.X, c.Y);
        p.setPen(QPen(colore, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(q, r, r);
        if (scelto) {
            p.drawLine(q - QPointF(h, 0), q + QPointF(h, 0));
            p.drawLine(q - QPointF(0, h), q + QPointF(0, h));
        }
        p.setPen(colore.darker(130));
        // The signs pick the corner for the 60 x 16 label: a negative sx puts it to the left, a
        // negative sy below. Both calls pass sy = -1 with opposite sx, so the R and M labels stay
        // apart even where the two centres coincide.
        const QRectF box(q.x() + sx * h - (sx < 0 ? 60 : 0), q.y() - sy * h - (sy > 0 ? 16 : 0), 60, 16);
        p.drawText(box, (sx < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, testo);
    };
    for (std::size_t k = 1; k < bar_->Piani.size() && k < ellissi.size(); ++k) {
        const auto& b = bar_->Piani[k];
        // With floor 0 selected no k matches, so the ellipses appear only when all floors are
        // asked for, and all of them in the fainter style.
        const bool scelto = static_cast<int>(k) == piano_;
        if (!b.Calcolato || !(scelto || tutti_))
            continue;
        QPolygonF poli;
        for (const auto& q : ellissi[k])
            poli << P(q.X, q.Y);
        // A filled green face, seen through, under a yellow outline.
        p.setPen(QPen(QColor(200, 170, 0), 2));
        // Opacity out of 255: about 30% for the chosen floor and 12% for the others, so
        // overlapping ellipses stay readable.
        p.setBrush(QColor(0, 160, 0, scelto ? 77 : 30));
        p.drawPolygon(poli);
        marcatore(b.CentroRigidezze, QColor(200, 170, 0), QStringLiteral("R(P%1)").arg(k), -1, -1, scelto);
        marcatore(b.CentroMasse, QColor(220, 0, 0), QStringLiteral("M(P%1)").arg(k), +1, -1, scelto);
    }
}

// ---------------------------------------------------------------------------

TFormVisualizzaBaricentri::TFormVisualizzaBaricentri(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Visualizzazione baricentri"));
    resize(1100, 640);
    auto* radice = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    radice->addLayout(sinistra, 0);

    CBPiani = new QComboBox(this);
    sinistra->addWidget(CBPiani);

    auto* gb = new QGroupBox(QStringLiteral("Baricentri [cm]"), this);
    auto* lgb = new QVBoxLayout(gb);
    const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Goes through the addresses of the members so that one loop can create all four labels. The
    // fixed-width font keeps their figures lined up from one line to the next.
    for (QLabel** l : {&LabBarMasse, &LabBarRigid, &LabBarDelta, &LabBarDist}) {
        *l = new QLabel(gb);
        (*l)->setFont(mono);
        lgb->addWidget(*l);
    }
    sinistra->addWidget(gb);

    PG_FormBari = new QTabWidget(this);
    // Wide enough for every column of the weights without scrolling.
    PG_FormBari->setMinimumWidth(470);
    StringGridEx1 = new QTableWidget(PG_FormBari);
    StringGridEx1->setColumnCount(6);
    StringGridEx1->setHorizontalHeaderLabels({QStringLiteral("IMP."), QStringLiteral("G1ki [daN]"),
                                              QStringLiteral("G2ki [daN]"), QStringLiteral("Qki*Psi2 [daN]"),
                                              QStringLiteral("W [daN]"), QString()});
    StringGridEx1->horizontalHeaderItem(1)->setToolTip(QStringLiteral("Peso carichi permanenti strutturali"));
    StringGridEx1->horizontalHeaderItem(2)->setToolTip(QStringLiteral("Peso carichi permanenti non-strutturali"));
    StringGridEx1->horizontalHeaderItem(3)->setToolTip(QStringLiteral("Peso carichi di esercizio"));
    StringGridEx1->horizontalHeaderItem(4)->setToolTip(QStringLiteral("Peso totale"));
    StringGridEx1->horizontalHeaderItem(5)->setToolTip(QStringLiteral("Include/esclude dal totale"));
    StringGridEx1->verticalHeader()->hide();
    SG_rigidezze = new QTableWidget(PG_FormBari);
    SG_rigidezze->setColumnCount(6);
    SG_rigidezze->setHorizontalHeaderLabels({QStringLiteral("IMP."), QStringLiteral("Rxi [KN/cm]"),
                                             QStringLiteral("Ryi [KN/cm]"), QStringLiteral("Jr  [KNcm]"),
                                             QStringLiteral("rx [cm]"), QStringLiteral("ry [cm]")});
    SG_rigidezze->horizontalHeaderItem(1)->setToolTip(QStringLiteral("Rigidezza in direzione X"));
    SG_rigidezze->horizontalHeaderItem(2)->setToolTip(QStringLiteral("Rigidezza in direzione Y"));
    SG_rigidezze->horizontalHeaderItem(3)->setToolTip(QStringLiteral("Rigidezza torsionale"));
    SG_rigidezze->horizontalHeaderItem(4)->setToolTip(QStringLiteral("Semiasse X dell'ellisse delle rigidezze"));
    SG_rigidezze->horizontalHeaderItem(5)->setToolTip(QStringLiteral("Semiasse Y dell'ellisse delle rigidezze"));
    SG_rigidezze->verticalHeader()->hide();
    SG_rigidezze->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PG_FormBari->addTab(StringGridEx1, QStringLiteral("Pesi impalcati"));
    PG_FormBari->addTab(SG_rigidezze, QStringLiteral("Rigidezze"));
    sinistra->addWidget(PG_FormBari, 1);
    LabNotaPesi = new QLabel(this);
    LabNotaPesi->setWordWrap(true);
    LabNotaPesi->hide();
    sinistra->addWidget(LabNotaPesi);

    CBVisTuttiIBaricentri = new QCheckBox(QStringLiteral("&Visualizza i baricentri di tutti i piani"), this);
    sinistra->addWidget(CBVisTuttiIBaricentri);

    auto* iso = new QGroupBox(QStringLiteral("Parametri isolatori"), this);
    auto* liso = new QVBoxLayout(iso);
    LabMassaTot = new QLabel(iso);
    LabMassaTot->setToolTip(QStringLiteral("Massa totale della struttura"));
    LabKTot = new QLabel(iso);
    LabKTot->setToolTip(QStringLiteral("Rigidezza totale del sistema"));
    LabelSpostSLC = new QLabel(iso);
    LabelSpostSLC->setToolTip(QStringLiteral("Spostamento teorico allo SLC"));
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Periodo di progetto"), iso));
    EditPeriodo = new QLineEdit(QStringLiteral("2.00"), iso);
    EditPeriodo->setMaximumWidth(80);
    riga->addWidget(EditPeriodo);
    riga->addWidget(new QLabel(QStringLiteral("[s]"), iso));
    riga->addStretch();
    liso->addWidget(LabMassaTot);
    liso->addWidget(LabKTot);
    liso->addWidget(LabelSpostSLC);
    liso->addLayout(riga);
    sinistra->addWidget(iso);

    auto* destra = new QVBoxLayout;
    auto* barra = new QToolBar(this);
    barra->addAction(QStringLiteral("Ricentra"), this, &TFormVisualizzaBaricentri::ToolButton2Click)
        ->setToolTip(QStringLiteral("Inquadra di nuovo tutta la struttura nella vista 3D"));
    barra->addAction(QStringLiteral("Salva immagine..."), this, &TFormVisualizzaBaricentri::ToolButton3Click);
    destra->addWidget(barra);
    PG_Viste = new QTabWidget(this);
    Pianta = new TPiantaBaricentri(PG_Viste);
    Panel3D1 = new TPanel3D(PG_Viste);
    Panel3D1->setToolTip(QStringLiteral("Trascinare per ruotare, rotella per lo zoom"));
    PG_Viste->addTab(Pianta, QStringLiteral("Pianta"));
    PG_Viste->addTab(Panel3D1, QStringLiteral("Vista 3D"));
    destra->addWidget(PG_Viste, 1);
    radice->addLayout(destra, 1);

    // Connected only after every control exists and the period has its initial text, so nothing
    // done while building the window can reach a handler that expects filled tables.
    connect(CBPiani, &QComboBox::currentIndexChanged, this, &TFormVisualizzaBaricentri::CBPianiChange);
    connect(CBVisTuttiIBaricentri, &QCheckBox::toggled, this, &TFormVisualizzaBaricentri::CBPianiChange);
    connect(StringGridEx1, &QTableWidget::itemChanged, this, &TFormVisualizzaBaricentri::StringGridEx1Change);
    connect(EditPeriodo, &QLineEdit::textChanged, this, &TFormVisualizzaBaricentri::EditPeriodoChange);
}

// The model and the results are kept by pointer for the later recalculations, so the caller must
// keep them alive as long as the window is in use. Calling it again refills everything and ticks
// every floor once more.
void TFormVisualizzaBaricentri::Prepara(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo)
{
    modello_ = &modello;
    calcolo.GetSefInput(sef_);
    calcolo_ = &calcolo;
    bar_ = CalcolaBaricentri(sef_, calcolo);
    RiempiTabelle();
    Pianta->Imposta(&sef_, &bar_);
    // Clearing and refilling the combo box moves its current index, which would otherwise run the
    // handler on a half-filled list.
    riempiendo_ = true;
    CBPiani->clear();
    for (int i = 0; i <= bar_.NumPianiUsati(); ++i)
        CBPiani->addItem(QStringLiteral("IMP. %1").arg(i));
    riempiendo_ = false;
    CBPiani->setCurrentIndex(bar_.NumPianiUsati() >= 1 ? 1 : 0);
    // Called explicitly because setCurrentIndex signals only a real change: with floor 0 alone the
    // index is already 0 and nothing would be shown. The totals likewise have to be computed once
    // by hand, since the table was filled with its handler muted.
    CBPianiChange();
    StringGridEx1Change();
}

// The data is prepared before the window opens, so an exception from Prepara reaches the caller
// without any dialog having appeared.
int TFormVisualizzaBaricentri::ShowModal(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo)
{
    Prepara(modello, calcolo);
    return exec();
}

void TFormVisualizzaBaricentri::RiempiTabelle()
{
    // setItem and setText emit itemChanged even when called from code. Without the flag the totals
    // handler would run before the TOT row has its cells.
    riempiendo_ = true;
    const int n = bar_.NumPianiUsati();
    // One row for each floor from 0 to n, plus the total: with n = 3 there are five rows and TOT
    // is row 4.
    StringGridEx1->setRowCount(n + 2);
    for (int i = 0; i <= n; ++i) {
        const auto& p = bar_.Piani[static_cast<std::size_t>(i)];
        StringGridEx1->setItem(i, 0, CellaBaricentri(QString::number(i)));
        // G1 and G2 apart; results that kept them together show their sum
        // under a "G1ki+G2ki" heading and no G2.
        const bool uniti = bar_.PesiG2NonSeparati;
        // PesoG holds G1 and G2 together, so G1 is found by subtraction: PesoG = 1200 and PesoG2 =
        // 300 show as 900 and 300. The totals handler uses the same rule, and the two must change
        // together.
        StringGridEx1->setItem(i, 1, CellaBaricentri(NumeroBaricentri(uniti ? p.PesoG : p.PesoG - p.PesoG2, 0)));
        StringGridEx1->setItem(i, 2, CellaBaricentri(uniti ? QStringLiteral("-") : NumeroBaricentri(p.PesoG2, 0)));
        StringGridEx1->setItem(i, 3, CellaBaricentri(NumeroBaricentri(p.PesoQ, 0)));
        StringGridEx1->setItem(i, 4, CellaBaricentri(NumeroBaricentri(p.PesoW, 0)));
        auto* c = new QTableWidgetItem;
        c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        c->setCheckState(Qt::Checked);
        StringGridEx1->setItem(i, ColonnaIncluso, c);
    }
    // Written on every fill, in both cases, because the same window can be filled again with
    // results of the other kind.
    StringGridEx1->horizontalHeaderItem(1)->setText(bar_.PesiG2NonSeparati ? QStringLiteral("G1ki+G2ki [daN]")
                                                                           : QStringLiteral("G1ki [daN]"));
    LabNotaPesi->setText(bar_.PesiG2NonSeparati ? QString::fromUtf8(corlin::NotaPesiG2NonSeparati) : QString());
    LabNotaPesi->setVisible(bar_.PesiG2NonSeparati);
    StringGridEx1->setItem(n + 1, 0, CellaBaricentri(QStringLiteral("TOT")));
    // Empty cells are enough here, but they must exist: the totals handler writes into them
    // without checking for null.
    for (int c = 1; c < ColonnaIncluso; ++c)
        StringGridEx1->setItem(n + 1, c, CellaBaricentri(QString()));
    StringGridEx1->resizeColumnsToContents();

    // Floor 0 has no row in this table, so floor i sits in row i - 1, unlike the weights table
    // where row and floor agree.
    SG_rigidezze->setRowCount(std::max(0, n));
    for (int i = 1; i <= n; ++i) {
        const auto& p = bar_.Piani[static_cast<std::size_t>(i)];
        const int r = i - 1;
        SG_rigidezze->setItem(r, 0, CellaBaricentri(QString::number(i)));
        if (!p.Calcolato) {
            for (int c = 1; c <= 5; ++c)
                SG_rigidezze->setItem(r, c, CellaBaricentri(QStringLiteral("-")));
            continue;
        }
        // In kN/cm and kN·cm: the solver's daN figures divided by 100.
        SG_rigidezze->setItem(r, 1, CellaBaricentri(NumeroBaricentri(p.KX / 100.0, 1)));
        SG_rigidezze->setItem(r, 2, CellaBaricentri(NumeroBaricentri(p.KY / 100.0, 1)));
        SG_rigidezze->setItem(r, 3, CellaBaricentri(NumeroBaricentri(p.KT / 100.0, 0)));
        // The semi-axes are lengths already in cm, so they are not divided by 100 like the
        // stiffnesses.
        SG_rigidezze->setItem(r, 4, CellaBaricentri(NumeroBaricentri(p.RaggioX, 1)));
        SG_rigidezze->setItem(r, 5, CellaBaricentri(NumeroBaricentri(p.RaggioY, 1)));
    }
    SG_rigidezze->resizeColumnsToContents();
    riempiendo_ = false;
}

void TFormVisualizzaBaricentri::CBPianiChange()
{
    if (riempiendo_)
        return;
    const int i = CBPiani->currentIndex();
    // The index is -1 while the combo box is empty, and the floor number doubles as the index into
    // Piani.
    if (i < 0 || i >= static_cast<int>(bar_.Piani.size()))
        return;
    const auto t = TestiBaricentriPiano(bar_.Piani[static_cast<std::size_t>(i)]);
    LabBarMasse->setText(QString::fromStdString(t[0]));
    LabBarRigid->setText(QString::fromStdString(t[1]));
    LabBarDelta->setText(QString::fromStdString(t[2]));
    LabBarDist->setText(QString::fromStdString(t[3]));
    Pianta->setPiano(i, CBVisTuttiIBaricentri->isChecked());
    AggiornaVista3D();
}

void TFormVisualizzaBaricentri::AggiornaVista3D()
{
    if (!calcolo_)
        return;
    // Has to be read before the new scene is set: an empty old scene is what marks the first
    // opening, and afterwards the test would no longer tell. Later changes of floor then keep the
    // direction the user has chosen.
    const bool prima = Panel3D1->Scena().Segmenti.empty();
    Panel3D1->ImpostaScena(
        ScenaBaricentri(sef_, *calcolo_, bar_, CBPiani->currentIndex(), CBVisTuttiIBaricentri->isChecked()));
    // Opened on the plan from above, as the floor plans are read; dragging
    // turns it.
    if (prima)
        Panel3D1->Camera.ImpostaVista("Pianta XY");
    else
        Panel3D1->DistanzaIniziale(); // the new floor framed whole, seen as before
    Panel3D1->update();
}

// Sums the ticked floors into the TOT row, then derives the isolation figures from the total W. It
// also serves changes of the period, and it relies on RiempiTabelle having created the TOT cells.
void TFormVisualizzaBaricentri::StringGridEx1Change()
{
    if (riempiendo_)
        return;
    // Writing the totals emits itemChanged from this same table, which would call this method
    // again without end.
    riempiendo_ = true;
    const int n = bar_.NumPianiUsati();
    double g1 = 0, g2 = 0, q = 0, w = 0;
    for (int i = 0; i <= n; ++i) {
        const auto* c = StringGridEx1->item(i, ColonnaIncluso);
        // An unticked floor drops out of all four totals, and so out of the isolated mass as well.
        if (!c || c->checkState() != Qt::Checked)
            continue;
        const auto& p = bar_.Piani[static_cast<std::size_t>(i)];
        g1 += bar_.PesiG2NonSeparati ? p.PesoG : p.PesoG - p.PesoG2;
        g2 += p.PesoG2;
        q += p.PesoQ;
        w += p.PesoW;
    }
    StringGridEx1->item(n + 1, 1)->setText(NumeroBaricentri(g1, 0));
    StringGridEx1->item(n + 1, 2)->setText(bar_.PesiG2NonSeparati ? QStringLiteral("-") : NumeroBaricentri(g2, 0));
    StringGridEx1->item(n + 1, 3)->setText(NumeroBaricentri(q, 0));
    StringGridEx1->item(n + 1, 4)->setText(NumeroBaricentri(w, 0));
    riempiendo_ = false;

    bool ok = false;
    // Accepts a decimal comma as well as a point: " 2,5 " is read as 2.5. Text that is not a
    // number leaves ok false.
    const double T = EditPeriodo->text().trimmed().replace(',', '.').toDouble(&ok);
    double sa = 0;
    // The spectrum is consulted only for a period that is readable and not practically zero, and
    // only once a model has been set; otherwise the acceleration stays 0.
    if (ok && T >= 0.00001 && modello_)
        sa = AccelerazioneSpettraleSLC(*modello_, bar_.Gravita, T);
    iso_ = CalcolaParametriIsolamento(w, bar_.Gravita, ok ? T : 0.0, sa);
    // W [daN] / g [cm/s²] is a mass in daN·s²/cm, that is in tonnes.
    LabMassaTot->setText(QStringLiteral("Massa tot.: %1 t").arg(NumeroBaricentri(iso_.Massa, 2)));
    // The mass does not depend on the period, so it stays on show; the other two labels are
    // emptied so that figures from the previous period do not linger.
    if (!iso_.PeriodoValido) {
        LabKTot->clear();
        LabelSpostSLC->clear();
        return;
    }
    LabKTot->setText(QStringLiteral("K tot.: %1 daN/cm").arg(NumeroBaricentri(iso_.Rigidezza, 2)));
    LabelSpostSLC->setText(QStringLiteral("Sslc: %1 cm").arg(NumeroBaricentri(iso_.Spostamento, 2)));
}

void TFormVisualizzaBaricentri::EditPeriodoChange()
{
    StringGridEx1Change();
}

bool TFormVisualizzaBaricentri::SalvaImmagine(const std::filesystem::path& nome) const
{
    // The view on show: the plan, or the 3D view as the user turned it.
    const bool vista3D = PG_Viste->currentWidget() == Panel3D1;
    // Each side is raised to its minimum separately: a 500 x 900 view is saved as 800 x 900. The
    // plan is laid out afresh for that size rather than stretched.
    const QSize dim = (vista3D ? Panel3D1->size() : Pianta->size()).expandedTo(QSize(800, 600));
    if (vista3D)
        return Panel3D1->SalvaVistaBMP(nome, dim.width(), dim.height());
    QImage img(dim, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Pianta->Disegna(p, img.rect());
    // Painting must be finished before the image is written out.
    p.end();
    // The result is false when the extension names no supported format or the file cannot be
    // written; the caller turns that into the error message.
    return img.save(QString::fromStdString(nome.string()));
}

void TFormVisualizzaBaricentri::ToolButton2Click()
{
    Panel3D1->DistanzaIniziale();
    Panel3D1->update();
}

void TFormVisualizzaBaricentri::ToolButton3Click()
{
    const QString n = QFileDialog::getSaveFileName(this, QStringLiteral("Salva immagine"), QStringLiteral("Baricentri.png"),
                                                   QStringLiteral("Immagini PNG (*.png);;Bitmaps (*.bmp)"));
    // An empty name means the user cancelled the file dialog, so nothing is saved and no error is
    // shown.
    if (n.isEmpty())
        return;
    if (!SalvaImmagine(n.toStdString()))
        vantor::dialoghi().Messaggio("Impossibile salvare l'immagine \"" + n.toStdString() + "\".",
                                     vantor::TTipoMessaggio::Errore);
}

} // namespace checks
