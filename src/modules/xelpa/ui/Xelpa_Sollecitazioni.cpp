/*
 * Paints one generalised force of a panel as a colour map over its mesh, with the colour scale
 * below, and opens the stress diagram of a chosen node. The dialog holds its own copies of the
 * input and the layup; a new choice of case, component or grid recomputes the map and scale
 * members and hands their addresses to the view, which repaints from them. The view reports a
 * clicked node through a callback, and a typed identifier ends in the same method. Nothing is
 * mapped until Carica has run, since the constructor computes no map.
 */
#include "modules/xelpa/ui/Xelpa_Sollecitazioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "modules/xelpa/ui/Xelpa_SforziInterni.h"
#include "platform/vantor/Dialoghi.h"

namespace xelpa {

namespace {

QString QS(const std::string& s) { return QString::fromStdString(s); }

QColor ColoreQ(const std::array<int, 3>& c) { return QColor(c[0], c[1], c[2]); }

} // namespace

// ---------------------------------------------------------------- view

TVistaMappa::TVistaMappa(QWidget* parent) : vantor::TInputGrQt(parent, vantor::clBlack)
{
    setMinimumSize(300, 200);
    auto& c = Controllo();
    c.Margini(8, 0);
    // The control asks here for the extent to fit; est_ holds it as x1, y1, x2, y2 and stays the
    // unit square until a mesh is set.
    c.OnIngDis = [this](double& x1, double& y1, double& x2, double& y2) {
        x1 = est_[0], y1 = est_[1], x2 = est_[2], y2 = est_[3];
        return true;
    };
    c.OnPaint = [this](vantor::TInputGr& g) { Disegna(g); };
    // Highlighting works only while the mesh is drawn, because the highlight is a node circle of
    // that drawing.
    c.OnMouseMove = [this](double x, double y, double, double) {
        if (!mesh_ || !Mesh)
            return;
        const int n = NodoSullaSelezione(*mesh_, {static_cast<float>(x), static_cast<float>(y)},
                                         static_cast<float>(toll_ * 2));
        // Repainting only when the node changes keeps mouse movement from redrawing the whole map
        // each time.
        if (n != NodoEvidenziato) {
            NodoEvidenziato = n;
            update();
        }
    };
    c.setFunzInput(vantor::TFunzioneInput::Selezione);
    // Unlike the highlight, a left click does not depend on the Mesh flag: nodes can be picked
    // with the mesh hidden.
    c.OnElemSelez = [this](double x, double y, vantor::TPulsanteInputGr b) {
        if (!mesh_ || b != vantor::TPulsanteInputGr::Sinistro)
            return;
        const int n = NodoSullaSelezione(*mesh_, {static_cast<float>(x), static_cast<float>(y)},
                                         static_cast<float>(toll_ * 2));
        if (n >= 0 && NodoCliccato)
            NodoCliccato(n);
    };
}

// Keeps the pointers without copying, so the three objects must outlive the view or be replaced by
// another call. The dialog passes its own members, whose addresses do not change when they are
// recomputed.
void TVistaMappa::Imposta(const checkdata::TMeshXlam* mesh, const TMappaSollecitazioni* mappa,
                          const TScalaColoriMappa* scala)
{
    mesh_ = mesh;
    mappa_ = mappa;
    scala_ = scala;
    // The extent has to be renewed before RicalcolaIngombro, which fits the drawing to what
    // OnIngDis returns. Without a mesh the previous extent stays.
    if (mesh_)
        est_ = EstensioneMappa(*mesh_, toll_);
    Controllo().RicalcolaIngombro();
    update();
}

QPointF TVistaMappa::PuntoVista(double x, double y) const
{
    const auto q = Vista().ConvDisToVid(x, y);
    return {q.X, q.Y};
}

vantor::TPointS TVistaMappa::PuntoDisegno(QPointF p) const
{
    const auto q = Vista().ConvVidToDis(p.x(), p.y());
    return {static_cast<float>(q.X), static_cast<float>(q.Y)};
}

// Paints from back to front: filled cells, grid, elements, nodes, axes. Whatever is drawn later
// covers what came before, so the order of the blocks matters. With no data set, or no painter
// active, it draws nothing.
void TVistaMappa::Disegna(vantor::TInputGr& g)
{
    QPainter* pp = Pittore();
    if (!mesh_ || !mappa_ || !scala_ || !pp)
        return;
    QPainter& p = *pp;
    auto punti = [](const std::vector<vantor::TPointS>& v) {
        std::vector<vantor::TPointD> q;
        for (const auto& x : v)
            q.push_back({x.X, x.Y});
        return q;
    };
    for (const auto& el : mappa_->Celle)
        for (const auto& c : el) {
            // The outline takes the colour of the fill, so cell borders show only when the grid is
            // asked for.
            const vantor::TColor col = vantor::ColoreDaQt(ColoreQ(ColoreMappa(*scala_, c.Valore)));
            g.DisPolyLinea(punti(c.Punti), true, 2, col, vantor::TStileLinea::Continua, col,
                           vantor::TStileRiempimento::Pieno);
        }
    // A second pass over the cells, after all the fills: drawn in the first loop, a black outline
    // would be partly covered by the fill of the next cell.
    if (Griglia)
        for (const auto& el : mappa_->Celle)
            for (const auto& c : el)
                g.DisPolyLinea(punti(c.Punti), true, 0, vantor::clBlack);
    const double s = g.R_Scala();
    // Node radius in pixels: toll_ measured on the screen, but at least 2 so that nodes stay
    // visible when zoomed out. DisCerchio gets it divided by the scale, back in drawing units.
    // With toll_ 5 and 0.1 pixels per unit, 0.5 is raised to 2 pixels, which is 20 units.
    const double raggio = std::max(2.0, std::fabs(g.ConvDisToVid(est_[0] + toll_, 0).X - g.ConvDisToVid(est_[0], 0).X));
    if (Mesh) {
        for (const auto& el : mesh_->Connettivita) {
            std::vector<vantor::TPointD> q;
            // Connectivity entries are positions in the node list, not identifiers. One out of
            // range is skipped and the outline closes over the remaining nodes.
            for (int i : el)
                if (i >= 0 && static_cast<std::size_t>(i) < mesh_->Nodi.size()) {
                    const auto& n = mesh_->Nodi[static_cast<std::size_t>(i)];
                    q.push_back({n.x, n.y});
                }
            g.DisPolyLinea(q, true, 2, vantor::clWhite);
        }
        for (std::size_t n = 0; n < mesh_->Nodi.size(); ++n) {
            const vantor::TColor col =
                static_cast<int>(n) == NodoEvidenziato ? vantor::ColoreDaQt(QColor(255, 128, 255)) : vantor::clWhite;
            g.DisCerchio(mesh_->Nodi[n].x, mesh_->Nodi[n].y, raggio / s, 1, col, col);
        }
    }
    // The axes in a corner of the view, whatever the zoom.
    if (Assi) {
        // Widget pixels, drawn straight with the painter and not through the drawing's
        // transformation; y grows downwards there, so the Y axis goes to -50.
        const QPointF o(30, height() - 30);
        p.setPen(QPen(QColor(255, 255, 0), 2));
        p.drawLine(o, o + QPointF(50, 0));
        p.drawText(o + QPointF(54, 4), QStringLiteral("X"));
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.drawLine(o, o + QPointF(0, -50));
        p.drawText(o + QPointF(-4, -54), QStringLiteral("Y"));
    }
}

// ---------------------------------------------------------------- scale

TScalaColori::TScalaColori(QWidget* parent) : QWidget(parent) { setMinimumHeight(46); }

void TScalaColori::Imposta(const TScalaColoriMappa& s)
{
    s_ = s;
    update();
}

void TScalaColori::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Whole pixels per band, with 20 left free at each side for the end labels. A width of 645
    // gives 605 / 10 = 60, and the 5 pixels left over stay blank on the right. The minimum of 1
    // avoids a division by zero below.
    const int w = std::max(1, (width() - 40) / 10);
    const int x0 = 20;
    for (int b = 0; b < 10; ++b)
        for (int c = 0; c < w; ++c) {
            // Value at the centre of the pixel column. With a scale from 0 to 100 and w = 50, band
            // 3 and column 24 give 100 * (3 + 24.5 / 50) / 10 = 34.9.
            const double v = s_.Minimo + (s_.Massimo - s_.Minimo) * (b + (c + 0.5) / w) / 10.0;
            p.setPen(ColoreQ(ColoreMappa(s_, v)));
            p.drawLine(x0 + b * w + c, 0, x0 + b * w + c, 22);
        }
    p.setPen(Qt::black);
    // Eleven labels for ten bands: label k is centred on the left edge of band k, and the last on
    // the right end of the gradient.
    for (int k = 0; k <= 10; ++k)
        p.drawText(QRectF(x0 + k * w - 30, 24, 60, 18), Qt::AlignHCenter, QS(s_.Etichette[static_cast<std::size_t>(k)]));
}

// ---------------------------------------------------------------- window

std::function<void(QDialog&)> TFoSollecitazioni::EseguiDiagramma = [](QDialog& d) { d.exec(); };

TFoSollecitazioni::TFoSollecitazioni(QWidget* parent) : QDialog(parent)
{
    auto* v = new QVBoxLayout(this);
    auto* sopra = new QHBoxLayout;
    auto* gv = new QGroupBox;
    auto* lv = new QHBoxLayout(gv);
    ComboBox4 = new QComboBox;
    // CalcolaMappa reads the number back from the text, so each entry must be a plain whole
    // number.
    for (const char* s : {"1", "2", "4", "8", "16", "32"})
        ComboBox4->addItem(QString::fromLatin1(s));
    auto* lg = new QLabel;
    lg->setObjectName(QStringLiteral("PuntiGriglia"));
    lv->addWidget(lg);
    lv->addWidget(ComboBox4);
    CkBx_Sezioni = new QCheckBox;
    CkBx_VUCSLocal = new QCheckBox;
    CheckBox1 = new QCheckBox;
    // All start checked to match the initial flags of the view, which are copied from the boxes
    // only after a click.
    for (auto* c : {CkBx_Sezioni, CkBx_VUCSLocal, CheckBox1}) {
        c->setChecked(true);
        lv->addWidget(c);
    }
    gv->setObjectName(QStringLiteral("OpzioniVista"));
    sopra->addWidget(gv);
    auto* gs = new QGroupBox;
    gs->setObjectName(QStringLiteral("PlotSollecitazioni"));
    auto* ls = new QHBoxLayout(gs);
    ComboBox1 = new QComboBox;
    ComboBox2 = new QComboBox;
    ComboBox3 = new QComboBox;
    ComboBox3->setMinimumContentsLength(18);
    ls->addWidget(ComboBox1);
    ls->addWidget(ComboBox2);
    ls->addWidget(ComboBox3);
    sopra->addWidget(gs);
    auto* gt = new QGroupBox;
    gt->setObjectName(QStringLiteral("PlotTensioni"));
    auto* lt = new QHBoxLayout(gt);
    auto* li = new QLabel;
    li->setObjectName(QStringLiteral("IdNodo"));
    Edit1 = new QLineEdit;
    Edit1->setMaximumWidth(80);
    SpeedButton4 = new QPushButton;
    lt->addWidget(li);
    lt->addWidget(Edit1);
    lt->addWidget(SpeedButton4);
    sopra->addWidget(gt);
    sopra->addStretch();
    v->addLayout(sopra);
    InputGr = new TVistaMappa;
    v->addWidget(InputGr, 1);
    Image1 = new TScalaColori;
    v->addWidget(Image1);
    auto* sotto = new QHBoxLayout;
    sotto->addStretch();
    SpeedButton2 = new QPushButton;
    SpeedButton1 = new QPushButton;
    SpeedButton3 = new QPushButton;
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    for (auto* b : {SpeedButton2, SpeedButton1, SpeedButton3})
        sotto->addWidget(b);
    v->addLayout(sotto);
    // The texts look up the groups and labels by object name with findChild, so this must follow
    // the naming and the joining of the layouts to the window, which makes the widgets its
    // children.
    ImpostaTesti();

    auto ridisegna = [this] {
        InputGr->Mesh = CkBx_Sezioni->isChecked();
        InputGr->Assi = CkBx_VUCSLocal->isChecked();
        InputGr->Griglia = CheckBox1->isChecked();
        // With the mesh hidden the mouse handler returns early and could no longer clear the
        // highlight; an old node would reappear marked when the mesh is shown again.
        if (!InputGr->Mesh)
            InputGr->NodoEvidenziato = -1;
        InputGr->update();
    };
    for (auto* c : {CkBx_Sezioni, CkBx_VUCSLocal, CheckBox1})
        connect(c, &QCheckBox::clicked, this, ridisegna);
    // A change of kind changes the list of cases, so it is refilled first and the map follows from
    // there. The activated signal comes only from the user: code that calls setCurrentIndex must
    // call CalcolaMappa itself.
    connect(ComboBox1, &QComboBox::activated, this, [this] { CaricaElencoCasi(); });
    for (auto* c : {ComboBox2, ComboBox3, ComboBox4})
        connect(c, &QComboBox::activated, this, [this] { CalcolaMappa(); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { ApriNodoDaId(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { reject(); });
    InputGr->NodoCliccato = [this](int n) { VisualizzaFosforziInterni(n); };
}

void TFoSollecitazioni::ImpostaTesti()
{
    setWindowTitle(QStringLiteral("FoSollecitazioni"));
    findChild<QGroupBox*>(QStringLiteral("OpzioniVista"))->setTitle(QStringLiteral("OPZIONI VISTA"));
    findChild<QGroupBox*>(QStringLiteral("PlotSollecitazioni"))->setTitle(QStringLiteral("PLOT SOLLECITAZIONI"));
    findChild<QGroupBox*>(QStringLiteral("PlotTensioni"))->setTitle(QStringLiteral("PLOT TENSIONI"));
    findChild<QLabel*>(QStringLiteral("PuntiGriglia"))->setText(QStringLiteral("Punti griglia:"));
    findChild<QLabel*>(QStringLiteral("IdNodo"))->setText(QStringLiteral("ID Nodo:"));
    CkBx_Sezioni->setText(QStringLiteral("Mesh"));
    CkBx_Sezioni->setToolTip(QStringLiteral("visualizza la mesh adottata nel modello FEM"));
    CkBx_VUCSLocal->setText(QStringLiteral("UCS"));
    CkBx_VUCSLocal->setToolTip(QStringLiteral("Visualizza il sistema di riferimento "));
    CheckBox1->setText(QStringLiteral("Griglia"));
    CheckBox1->setToolTip(QStringLiteral("Visualizza il sistema di riferimento "));
    ComboBox1->addItems({QStringLiteral("Condizione"), QStringLiteral("Combinazione")});
    // The order must be that of TComponentiSforziGeneralizzati, because CalcolaMappa casts the
    // index to it.
    ComboBox2->addItems({QStringLiteral("Nx [N/mm]"), QStringLiteral("Ny [N/mm]"), QStringLiteral("Nxy [N/mm] "),
                         QStringLiteral("Mx [N * mm/mm]"), QStringLiteral("My [N * mm/mm]"),
                         QStringLiteral("Mxy [N * mm/mm]"), QStringLiteral("Tx [N/mm]"), QStringLiteral("Ty [N/mm]")});
    SpeedButton4->setText(QStringLiteral("Diagramma"));
    SpeedButton2->setText(QStringLiteral("OK"));
    SpeedButton1->setText(QStringLiteral("ANNULLA"));
    SpeedButton3->setText(QStringLiteral("MODIFICA"));
}

TTipoCasoMappa TFoSollecitazioni::TipoCaso() const
{
    // Anything but index 1, no selection included, counts as Condizione.
    return ComboBox1->currentIndex() == 1 ? TTipoCasoMappa::Combinazione : TTipoCasoMappa::Condizione;
}

void TFoSollecitazioni::Carica(const checkdata::TXelpa_Verifiche_Input& in, const TXelpa_Laminato& laminato)
{
    in_ = in;
    laminato_ = laminato;
    CaricaElencoCasi();
}

int TFoSollecitazioni::showmodal(const checkdata::TXelpa_Verifiche_Input& in, const TXelpa_Laminato& laminato)
{
    Carica(in, laminato);
    setWindowState(Qt::WindowMaximized);
    return exec();
}

void TFoSollecitazioni::CaricaElencoCasi()
{
    // Clearing leaves the index at -1, and it stays so when there are no cases; otherwise each
    // refill goes back to the first case.
    ComboBox3->clear();
    for (const auto& s : ElencoCasiMappa(in_, TipoCaso()))
        ComboBox3->addItem(QS(s));
    if (ComboBox3->count() > 0)
        ComboBox3->setCurrentIndex(0);
    CalcolaMappa();
}

void TFoSollecitazioni::CalcolaMappa()
{
    const int celle = ComboBox4->currentText().toInt();
    mappa_ = CalcolaMappaSollecitazioni(in_, static_cast<TComponentiSforziGeneralizzati>(ComboBox2->currentIndex()),
                                        TipoCaso(), ComboBox3->currentIndex(), celle);
    double mx = 0, mn = 0;
    // Mind the order of the extremes: the greatest comes first here, while the scale takes the
    // least first.
    EstremiMappa(mappa_, mx, mn);
    scala_ = ScalaColoriMappa(mn, mx, 0);
    Image1->Imposta(scala_);
    InputGr->Imposta(&in_.Mesh, &mappa_, &scala_);
}

// Takes a position in the node list, not an identifier; positions outside the list are ignored.
// The forces are read for the kind and case now selected, so they match the map on show.
void TFoSollecitazioni::VisualizzaFosforziInterni(int n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= in_.Mesh.Nodi.size())
        return;
    const auto& q = in_.Mesh.Nodi[static_cast<std::size_t>(n)];
    TFoSforziInterni d(this);
    d.setWindowTitle(QStringLiteral("Sforzi Interni Nodo: ") + QString::number(q.id));
    d.Carica(laminato_, SforziNodoMappa(in_, n, TipoCaso(), ComboBox3->currentIndex()));
    d.IDNodo->setText(QString::number(q.id));
    d.AscissaNodo->setText(QString::number(q.x, 'f', 2));
    d.OrdinataNodo->setText(QString::number(q.y, 'f', 2));
    // The dialog is local and is destroyed on return, so a replacement for EseguiDiagramma must
    // finish with it before returning.
    EseguiDiagramma(d);
}

void TFoSollecitazioni::ApriNodoDaId()
{
    bool ok = false;
    const int id = Edit1->text().trimmed().toInt(&ok);
    // Cleared before the text is judged, so an invalid or unknown identifier leaves no earlier
    // node marked.
    InputGr->NodoEvidenziato = -1;
    InputGr->update();
    if (!ok) {
        // A text that is no whole number names no node.
        vantor::dialoghi().Messaggio("Identificativo del nodo non valido: \"" + Edit1->text().toStdString() + "\"",
                                     vantor::TTipoMessaggio::Errore);
        return;
    }
    // Turns the identifier into a position: in a list numbered from 100 upwards, 107 is position
    // 7. The loop goes on after a match, so nodes sharing an identifier open one after the other,
    // each highlighted before its diagram.
    for (std::size_t n = 0; n < in_.Mesh.Nodi.size(); ++n)
        if (in_.Mesh.Nodi[n].id == id) {
            InputGr->NodoEvidenziato = static_cast<int>(n);
            InputGr->update();
            VisualizzaFosforziInterni(static_cast<int>(n));
        }
}

} // namespace xelpa
