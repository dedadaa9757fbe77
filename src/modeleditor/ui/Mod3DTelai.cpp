/*
 * Runs the window of the 3D model editor: it turns mouse, key and button events into calls on the
 * shared state `Stato`, and shows what the state and the model hold afterwards. The 3D panel keeps
 * a reference to the window and reads `Stato` and the frame and storey filter through it. A click
 * goes from the panel to CliccatoPannello, where the pick code is decoded and the state's handlers
 * act. Then the pick buffer is dropped, Ridisegna rebuilds the scene and Sincronizza copies the
 * state into the widgets. Changes of the model come back through the OnModifica subscription made
 * in Prepara and end in aggiorna. Prepara must bind a model first: without one Ridisegna draws
 * nothing.
 */
#include "modeleditor/ui/Mod3DTelai.h"

#include <algorithm>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QMouseEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QVBoxLayout>
#include <cmath>

#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UPuntiMod3D.h"
#include "modeleditor/UVincoliCarichiMod3D.h"
#include "modeleditor/ui/UFormSchemaPiantaMod3D.h"
#include "modeleditor/ui/UFrameAllineaQuote.h"
#include "modeleditor/ui/UFrameArcarecci.h"
#include "modeleditor/ui/UFrameCopiaProprieta.h"
#include "modeleditor/ui/UFrameFiltro.h"
#include "modeleditor/ui/UFrameAste.h"
#include "modeleditor/ui/UFrameCarichi.h"
#include "modeleditor/ui/UFrameNodi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace modeleditor {

using enum TBottoneMod3D;
using enum TTipoElemMod3d;

namespace {

// A small picture for a button: the initials of its hint.
// Undo and redo: the usual bent arrow, to the left or to the right.
QIcon IconaAnnullaRipeti(bool ripeti)
{
    QPixmap p(28, 28);
    // A new QPixmap holds undefined pixels, so it is cleared before anything is painted; the
    // corners left unpainted stay transparent.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The mirror maps x to 28 - x, so the arrow head drawn between x 3 and 11 lands between 25 and
    // 17. One path serves both directions.
    if (ripeti)
        g.setTransform(QTransform(-1, 0, 0, 1, 28, 0));
    QPen penna(QColor(40, 70, 140), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    g.setPen(penna);
    QPainterPath arco;
    arco.moveTo(8, 12);
    arco.cubicTo(14, 6, 24, 8, 23, 17);
    arco.cubicTo(22, 22, 17, 23, 14, 23);
    g.drawPath(arco);
    g.setBrush(QColor(40, 70, 140));
    g.setPen(Qt::NoPen);
    g.drawPolygon(QPolygonF({QPointF(3, 12), QPointF(11, 6), QPointF(11, 17)}));
    return QIcon(p);
}

// The letters come from the hint, so a changed hint changes the picture as well. Undo and redo are
// the exception and get drawn arrows.
QIcon IconaBottone(TBottoneMod3D b)
{
    if (b == TBottoneMod3D::TB_Undo || b == TBottoneMod3D::TB_Redo)
        return IconaAnnullaRipeti(b == TBottoneMod3D::TB_Redo);
    const QString h = QString::fromStdString(HintBottone(b));
    QString sigla;
    // Words of one or two letters are skipped and three initials are the limit: a hint "Nodo di
    // fondazione" would give "NF".
    for (const auto& w : h.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (w.size() > 2 && sigla.size() < 3)
            sigla += w.at(0).toUpper();
    // A hint made of short words only has no initials; its first two characters stand in, so the
    // button is not left blank.
    if (sigla.isEmpty())
        sigla = h.left(2);
    QPixmap p(28, 28);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The face colour tells the two families apart: bluish for the element kinds, yellowish for
    // the commands. ClickBottone splits them by the same test.
    const bool tipo = eBottoneTipo(b);
    g.setBrush(tipo ? QColor(220, 232, 245) : QColor(235, 235, 220));
    g.setPen(QColor(90, 90, 110));
    g.drawRoundedRect(QRectF(1, 1, 26, 26), 4, 4);
    QFont f = g.font();
    // Three letters need the smaller size to fit the 26 pixel square; one or two can be larger.
    f.setPixelSize(sigla.size() > 2 ? 9 : 11);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRectF(0, 0, 28, 28), Qt::AlignCenter, sigla);
    return QIcon(p);
}

} // namespace

// ------------------------------------------------------------------ 3D panel

TPanel3DMod3D::TPanel3DMod3D(TFormMod3D& owner, QWidget* parent) : TPanel3D(parent), owner_(owner)
{
    setObjectName(QStringLiteral("Panel3D1"));
    // Without tracking Qt sends move events only while a button is held, and the pick under a
    // hovering cursor in mouseMoveEvent would not run.
    setMouseTracking(true);
    setToolTip(QStringLiteral("Serve per intercettare quando si ferma il mouse"));
    Camera.Ortografica = false;
}

// Gives the code of the element drawn at a pixel, 0 outside the panel. The buffer of codes is
// rebuilt only on demand: after an invalidation, a camera change or a resize. Over a still view a
// hover therefore costs one array read.
int32_t TPanel3DMod3D::CodiceAlPunto(int x, int y)
{
    // Compares the camera field by field with the one the buffer was made for. A further camera
    // field that alters the projection has to be compared here too, or picks would be read from a
    // picture of the old view.
    const bool stessaVista = cameraBuffer_.Azimut == Camera.Azimut && cameraBuffer_.Elevazione == Camera.Elevazione &&
                             cameraBuffer_.Zoom == Camera.Zoom && cameraBuffer_.PanX == Camera.PanX &&
                             cameraBuffer_.PanY == Camera.PanY && cameraBuffer_.Ortografica == Camera.Ortografica;
    if (!bufferValido_ || !stessaVista || dimBuffer_ != size()) {
        // The scene comes from the window with the frame and storey filter already applied, so an
        // element filtered out of the view cannot be picked.
        const auto s = owner_.ScenaSelezione();
        buffer_ = BufferSelezione(s, Camera, width(), height());
        cameraBuffer_ = Camera;
        dimBuffer_ = size();
        bufferValido_ = true;
    }
    // While a button is held Qt keeps sending positions beyond the widget's edges, which would
    // index outside the buffer.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    // The buffer is stored row by row: in a panel 800 pixels wide the pixel (10, 2) is entry 2 *
    // 800 + 10 = 1610.
    return buffer_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
}

// The overlay is built anew for each paint, and before the base class paints: first the old items
// are cleared, then the selection window and the text box are added.
void TPanel3DMod3D::paintEvent(QPaintEvent* e)
{
    CancellaHud();
    if (finestra_) {
        // A window dragged up or to the left has a negative width or height; normalized() turns it
        // into an ordinary rectangle.
        const QRectF r = QRectF(rettangolo_.normalized());
        DisegnaHudPoligono(QPolygonF(r), QColor(), QPen(Qt::black, 1, Qt::DashLine));
    }
    const auto hud = owner_.Stato.inpF ? Panel3D1PaintHUD(*owner_.Stato.inpF, owner_.Stato) : THudMod3D{};
    if (hud.Visibile) {
        // The box sits 15 pixels right of and below the cursor, so the cursor does not cover its
        // text. The first baseline is 20 pixels below the box's top and the next ones 15 apart:
        // the third is at y0 + 50.
        const int x0 = PosizioneMouse.x() + 15, y0 = PosizioneMouse.y() + 15;
        DisegnaHudPoligono(QPolygonF(QRectF(x0, y0, hud.Larghezza, hud.Altezza)), QColor(128, 128, 128, 200));
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(11);
        int y = y0 + 10 + 10;
        for (const auto& r : hud.Righe) {
            DisegnaHudTesto2D(QPointF(x0 + 6, y), QString::fromStdString(r), Qt::white, f);
            y += 15;
        }
    }
    TPanel3D::paintEvent(e);
}

// Serves three cases: stretching the selection window, turning or moving the view, and hovering.
// The first returns before the base class sees the event, so the view stands still while the
// window is drawn.
void TPanel3DMod3D::mouseMoveEvent(QMouseEvent* e)
{
    if (finestra_) {
        rettangolo_.setBottomRight(e->position().toPoint());
        update();
        return;
    }
    // While the view turns or moves the labels and symbols wait for it to stop.
    if (e->buttons() != Qt::NoButton && !owner_.Stato.FlagDisInMovimento &&
        (e->position().toPoint() - premuto_).manhattanLength() > 3) {
        // The threshold keeps the small shake of a click from counting as a drag: a shift of (2,
        // 1) sums to 3 and is still a click, (2, 2) sums to 4 and starts the movement. The flag is
        // set once per drag and mouseReleaseEvent clears it.
        owner_.Stato.FlagDisInMovimento = true;
        owner_.Ridisegna();
    }
    TPanel3D::mouseMoveEvent(e);
    // paintEvent places the text box by this position, so it must be stored before
    // MouseSulPannello leads to a redraw.
    PosizioneMouse = e->position().toPoint();
    if (e->buttons() == Qt::NoButton) {
        const int c = CodiceAlPunto(PosizioneMouse.x(), PosizioneMouse.y());
        // Normally the scene is rebuilt only when the code under the cursor changes, which keeps
        // hovering cheap. With either distributed load button down each move is passed on, even
        // within one element.
        if (c != UltimoCodice || owner_.Stato.Giu(TB_CarichiRipAste) || owner_.Stato.Giu(TB_CarichiRipPiastre)) {
            UltimoCodice = c;
            owner_.MouseSulPannello(c);
        }
    }
}

void TPanel3DMod3D::mousePressEvent(QMouseEvent* e)
{
    // Window selection: the left button draws the window instead of turning the view.
    if (FunzioneOperativa.funzione == 2 && e->button() == Qt::LeftButton) {
        // The base class is not told of this press, and mouseReleaseEvent keeps the matching
        // release from it too, so it does not see half of a click.
        finestra_ = true;
        rettangolo_ = QRect(e->position().toPoint(), e->position().toPoint());
        return;
    }
    TPanel3D::mousePressEvent(e);
    // Two press points are kept: this one, of the latest button, measures the drag in
    // mouseMoveEvent. The one below is of the right button only, so a left press in between does
    // not shift the measure of a right click.
    premuto_ = e->position().toPoint();
    if (e->button() == Qt::RightButton)
        premutoDestro_ = e->position().toPoint();
}

void TPanel3DMod3D::mouseReleaseEvent(QMouseEvent* e)
{
    if (finestra_ && e->button() == Qt::LeftButton) {
        // The flag is cleared before the window is handled, so a repaint during the handling, such
        // as one behind a message box, no longer shows the dashed rectangle.
        finestra_ = false;
        update();
        owner_.FinestraPannello(rettangolo_.normalized());
        return;
    }
    TPanel3D::mouseReleaseEvent(e);
    // The drag is over: this redraw builds the scene with the flag down, so what was held back
    // during the movement returns.
    if (owner_.Stato.FlagDisInMovimento) {
        owner_.Stato.FlagDisInMovimento = false;
        owner_.Ridisegna();
    }
    // A right release within 3 pixels of its press is a click and ends an input or a command; a
    // longer way was a movement of the view and must not end anything.
    if (e->button() == Qt::RightButton && (e->position().toPoint() - premutoDestro_).manhattanLength() <= 3)
        owner_.DestroPannello();
}

// Receives the state's current function from Sincronizza. Function 2 makes the left button draw a
// window, function 3 collects points and shows the cross cursor; `a` and `b` are the point counts
// that CliccatoPannello and DestroPannello test.
void TPanel3DMod3D::SettaFunzioneOperativa(int funzione, int a, int b)
{
    FunzioneOperativa = {funzione, a, b};
    setCursor(funzione == 3 ? Qt::CrossCursor : Qt::ArrowCursor);
}

// A TelaioSolo of 0 or less means no frame filter, frames being numbered from 1.
bool TPanel3DMod3D::VerificaSeTelaioVisibile(int telaio) const
{
    return owner_.TelaioSolo <= 0 || owner_.TelaioSolo == telaio;
}

// Both filters must let the element through. Storey 0 exists, so "no storey filter" is a negative
// PianoSolo. An element with frame 0 belongs to no frame and passes any frame filter: with
// TelaioSolo 2, frames 0 and 2 are shown and 3 is not.
bool TPanel3DMod3D::VerificaSeVisibile(int, int, int telaio, int livello) const
{
    return (owner_.PianoSolo < 0 || owner_.PianoSolo == livello) &&
           (owner_.TelaioSolo <= 0 || telaio == 0 || owner_.TelaioSolo == telaio);
}

// Choosing a frame drops the storey filter, and choosing a storey below drops the frame filter.
// The list is told of the choice as well, since it may have come from the plan schema and not from
// the list.
void TPanel3DMod3D::VisualizzaSoloIlTelaio(int telaio)
{
    owner_.TelaioSolo = telaio;
    owner_.PianoSolo = -1;
    if (owner_.FPanel3D_Frame_Telai_Piani)
        owner_.FPanel3D_Frame_Telai_Piani->MostraScelta(telaio, -1);
    owner_.Ridisegna();
}

void TPanel3DMod3D::VisualizzaSoloIlLivello(int piano)
{
    owner_.TelaioSolo = 0;
    owner_.PianoSolo = piano;
    if (owner_.FPanel3D_Frame_Telai_Piani)
        owner_.FPanel3D_Frame_Telai_Piani->MostraScelta(0, piano);
    owner_.Ridisegna();
}

// Lifts the storey filter alone; a chosen frame stays chosen. VisualizzaTuttiITelai does the
// reverse, and VisualizzaTutto lifts both.
void TPanel3DMod3D::VisualizzaTuttiILivelli()
{
    owner_.PianoSolo = -1;
    if (owner_.FPanel3D_Frame_Telai_Piani)
        owner_.FPanel3D_Frame_Telai_Piani->MostraScelta(owner_.TelaioSolo, -1);
    owner_.Ridisegna();
}

void TPanel3DMod3D::VisualizzaTuttiITelai()
{
    owner_.TelaioSolo = 0;
    if (owner_.FPanel3D_Frame_Telai_Piani)
        owner_.FPanel3D_Frame_Telai_Piani->MostraScelta(0, owner_.PianoSolo);
    owner_.Ridisegna();
}

void TPanel3DMod3D::VisualizzaTutto()
{
    owner_.TelaioSolo = 0;
    owner_.PianoSolo = -1;
    if (owner_.FPanel3D_Frame_Telai_Piani)
        owner_.FPanel3D_Frame_Telai_Piani->MostraScelta(0, -1);
    owner_.Ridisegna();
}

// ---------------------------------------------------------------- status bar

TBarraStatoMod3D::TBarraStatoMod3D(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setFixedHeight(20);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

// `pannello` is 0 or 1, the two rectangles of paintEvent. Sincronizza calls this on hovering too,
// so an unchanged text causes no repaint.
void TBarraStatoMod3D::ImpostaTesto(int pannello, const QString& t)
{
    if (testi_[pannello] != t) {
        testi_[pannello] = t;
        update();
    }
}

void TBarraStatoMod3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Panel 0 covers x 0 to 649 and panel 1 starts at 652; the gap of two pixels separates them.
    const QRect r[2] = {QRect(0, 0, 650, height()), QRect(652, 0, 150, height())};
    for (int i = 0; i < 2; ++i) {
        // An empty panel in the button face; panel 1 with a text in grey.
        p.fillRect(r[i], testi_[i].isEmpty() || i == 0 ? palette().color(QPalette::Button) : QColor(128, 128, 128));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r[i].adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, testi_[i]);
    }
}

// -------------------------------------------------------------------- window

TFormMod3D::TFormMod3D(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMod3D"));
    resize(1008, 741);
    setMinimumSize(1024, 780);
    QFont fo(QStringLiteral("Arial"));
    fo.setPointSize(8);
    setFont(fo);
    // The state has no access to the widgets; it asks for a redraw through this callback.
    Stato.Ridisegna = [this] { Ridisegna(); };

    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(0, 0, 0, 0);
    principale->setSpacing(0);

    // Panel2: the view controls and the plan schema button.
    auto* panel2 = new QToolBar(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFixedHeight(28);
    panel2->addWidget(new QLabel(QStringLiteral(" Vista: "), panel2));
    CbVista = new QComboBox(panel2);
    CbVista->setObjectName(QStringLiteral("FPanel3D_Frame_Viste1"));
    for (const auto& n : corlin::TCameraPlot::NomiViste())
        CbVista->addItem(QString::fromStdString(n));
    panel2->addWidget(CbVista);
    auto* ortografica = panel2->addAction(QStringLiteral("Ortogonale"));
    // ShowModal finds this action by its object name to set the projection, so a new name has to
    // be changed there too.
    ortografica->setObjectName(QStringLiteral("FPanel3D_Frame_Opzioni1"));
    ortografica->setCheckable(true);
    auto* tutto = panel2->addAction(QStringLiteral("Vista iniziale"));
    tutto->setObjectName(QStringLiteral("FPanel3D_Frame_Spostamenti1"));
    panel2->addSeparator();
    SpeedButton1 = panel2->addAction(QStringLiteral("Visualizza schema pianta"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    principale->addWidget(panel2);

    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setIconSize(QSize(24, 24));
    principale->addWidget(ToolBar2);

    auto* centro = new QHBoxLayout();
    centro->setSpacing(0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setOrientation(Qt::Vertical);
    ToolBar1->setIconSize(QSize(20, 20));
    centro->addWidget(ToolBar1);
    Panel3D1 = new TPanel3DMod3D(*this, this);
    centro->addWidget(Panel3D1, 1);
    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedWidth(230);
    auto* lp = new QVBoxLayout(panel1);
    lp->setContentsMargins(3, 5, 3, 3);
    FPanel3D_Frame_Telai_Piani = new TFPanel3D_Frame_Telai_Piani(panel1);
    lp->addWidget(FPanel3D_Frame_Telai_Piani, 1);
    CBNodoSuAsse = new QCheckBox(panel1);
    CBNodoSuAsse->setObjectName(QStringLiteral("CBNodoSuAsse"));
    // Sincronizza shows the box only while the node button is the active kind.
    CBNodoSuAsse->setVisible(false);
    lp->addWidget(CBNodoSuAsse);
    LbFrame = new QLabel(panel1);
    LbFrame->setObjectName(QStringLiteral("FrameInput"));
    LbFrame->setWordWrap(true);
    lp->addWidget(LbFrame);
    // The input frames share this column and start hidden. `Stato.FrameMostrato` names the one in
    // use, and Sincronizza hides the others.
    FrameNodo = new TFrameNodo(panel1);
    FrameNodo->setObjectName(QStringLiteral("FrameNodo"));
    FrameNodo->hide();
    lp->addWidget(FrameNodo);
    // A position applied from the frame ends the node's insertion or move:
    // the node stays where it was put, in one undo step with it.
    connect(FrameNodo, &TFrameNodo::Applicato, this, [this] {
        Stato.ConfermaOpTemp();
        Ridisegna();
    });
    connect(FrameNodo, &TFrameNodo::Confermato, this, [this] {
        // The name is cleared before Sincronizza runs, because that is where a frame no longer
        // named gets hidden.
        Stato.FrameMostrato.clear();
        Stato.azzeraSelezione();
        Sincronizza();
        Ridisegna();
    });
    // Goes through the window's own terminaOpTemp and not the state's, so the widgets are
    // synchronised after the cancellation.
    connect(FrameNodo, &TFrameNodo::Annullato, this, [this] { terminaOpTemp(true); });
    FrameAste = new TFrameAste(panel1);
    FrameAste->setObjectName(QStringLiteral("FrameAste"));
    FrameAste->hide();
    lp->addWidget(FrameAste);
    FrameCarichi = new TFrameCarichi(panel1);
    FrameCarichi->setObjectName(QStringLiteral("FrameCarichi"));
    FrameCarichi->hide();
    lp->addWidget(FrameCarichi);
    connect(FrameCarichi, &TFrameCarichi::Applicato, this, [this] { Ridisegna(); });
    connect(FrameCarichi, &TFrameCarichi::OggettiCambiati, this, [this] {
        Panel3D1->InvalidaSelezione();
        Ridisegna();
    });
    FrameAllineaQuote = new TFrameAllineaQuote(panel1);
    FrameAllineaQuote->setObjectName(QStringLiteral("FrameAllineaQuote"));
    FrameAllineaQuote->hide();
    lp->addWidget(FrameAllineaQuote);
    connect(FrameAllineaQuote, &TFrameAllineaQuote::Applicato, this, [this] { Ridisegna(); });
    FrameArcarecci = new TFrameArcarecci(panel1);
    FrameArcarecci->setObjectName(QStringLiteral("FrameArcarecci"));
    FrameArcarecci->hide();
    lp->addWidget(FrameArcarecci);
    FrameFiltro = new TFrameFiltro(panel1);
    FrameFiltro->setObjectName(QStringLiteral("FrameFiltro"));
    FrameFiltro->hide();
    lp->addWidget(FrameFiltro);
    connect(FrameFiltro, &TFrameFiltro::Cambiato, this, [this] { Ridisegna(); });
    FrameCopiaProprieta = new TFrameCopiaProprieta(panel1);
    FrameCopiaProprieta->setObjectName(QStringLiteral("FrameCopiaProprieta"));
    FrameCopiaProprieta->hide();
    lp->addWidget(FrameCopiaProprieta);
    // A steel purlin asked for without a profile: the frame's chooser opens.
    Stato.SceltaProfilatoArcarecci = [this] { return FrameArcarecci->BtnSceltaProfClick(); };
    // The state holds the member parameters in a field of its own; they are reread from the model
    // before the redraw uses them.
    connect(FrameAste, &TFrameAste::Applicato, this, [this] {
        Stato.ParametriAste = caricaParametriAste(*Stato.inpF);
        Ridisegna();
    });
    centro->addWidget(panel1);
    principale->addLayout(centro, 1);

    StatusBar1 = new TBarraStatoMod3D(this);
    principale->addWidget(StatusBar1);

    // The buttons of the two bars.
    for (auto b : BottoniBarraTipi()) {
        if (b == TB_Vis3D)
            ToolBar1->addSeparator();
        // The text is left empty here; impostaTesti fills in texts and tooltips for the whole map
        // at the end of the constructor.
        QAction* a = ToolBar1->addAction(IconaBottone(b), QString());
        a->setObjectName(QString::fromStdString(NomeBottone(b)));
        // TB_Vis3D is a plain push button. The other kinds stay down while they are active.
        a->setCheckable(b != TB_Vis3D);
        // Sincronizza and ClickBottone look buttons up with at(), which throws for a missing key.
        // A button named there must therefore come from one of the two bar lists.
        bottoni_[b] = a;
        // Connected to triggered and not to toggled: setChecked from Sincronizza emits only the
        // latter, so copying the state into the buttons does not run the commands again.
        connect(a, &QAction::triggered, this, [this, b] { ClickBottone(b); });
        if (b == TB_PuntoControllo || b == TB_Arcarecci || b == TB_PianiReali || b == TB_AllineaQuote ||
            b == TB_CarichiRipPiastre)
            ToolBar1->addSeparator();
    }
    for (auto b : BottoniBarraComandi()) {
        if (b == TB_CancellaCerniereArc || b == TB_Undo || b == TB_Visione_Solida)
            ToolBar2->addSeparator();
        QAction* a = ToolBar2->addAction(IconaBottone(b), QString());
        a->setObjectName(QString::fromStdString(NomeBottone(b)));
        // Undo, redo and the two hinge commands act once and have no down state; ClickBottone
        // treats them as up.
        a->setCheckable(b != TB_Undo && b != TB_Redo && b != TB_CancellaCerniereArc && b != TB_InserisciCerniereArc);
        // The usual keys, inside the editor's window.
        if (b == TB_Undo)
            a->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
        if (b == TB_Redo)
            a->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
        if (b == TB_Undo || b == TB_Redo)
            a->setShortcutContext(Qt::WindowShortcut);
        bottoni_[b] = a;
        connect(a, &QAction::triggered, this, [this, b] { ClickBottone(b); });
    }
    ToolBar2->addWidget(new QLabel(QStringLiteral("   Scala simboli   "), ToolBar2));
    SE_FattScala = new QSpinBox(ToolBar2);
    SE_FattScala->setObjectName(QStringLiteral("SE_FattScala"));
    SE_FattScala->setRange(1, 100);
    SE_FattScala->setValue(1);
    ToolBar2->addWidget(SE_FattScala);
    // Connected after setValue, so the starting value does not run the slot while the window is
    // still being built.
    connect(SE_FattScala, &QSpinBox::valueChanged, this, [this](int v) {
        Stato.fattoreScala = v;
        Ridisegna();
    });

    FormSchemaPiantaMod3D = new TFormSchemaPiantaMod3D(this);
    // primaryScreen() is null when no screen is attached. The plan schema takes 1/4.2 of each
    // side: 457 by 257 on a screen of 1920 by 1080.
    if (const QScreen* sc = QGuiApplication::primaryScreen())
        FormSchemaPiantaMod3D->resize(qRound(sc->size().width() / 4.2), qRound(sc->size().height() / 4.2));
    auto* fr = FormSchemaPiantaMod3D->FrameSchemaPianta1;
    // The link between the two views runs both ways: the line under the cursor in the plan goes to
    // the state here, and the one found in the 3D view is highlighted in the plan by
    // fonDisegnaFilo. Only a change of line causes a redraw, as mouse moves are far more frequent.
    fr->fonMouseMove = [this](QObject*, float, float, int filo, int) {
        if (filo != Stato.filoTrovatoScPianta) {
            Stato.filoTrovatoScPianta = filo;
            Ridisegna();
        }
    };
    // Frames are numbered from 1, so a pick with a lower number has no frame to isolate and leaves
    // the filter alone.
    fr->fonElemSelez = [this](QObject*, int, int telaio) {
        if (telaio > 0)
            Panel3D1->VisualizzaSoloIlTelaio(telaio);
    };
    // Frames hidden by the filter turn grey in the plan, by the same test the panel offers for
    // visibility.
    fr->fonDisegnaTelaio = [this](QObject*, int telaio, QColor& c) {
        c = Panel3D1->VerificaSeTelaioVisibile(telaio) ? QColor(0, 128, 128) : QColor(192, 192, 192);
    };
    fr->fonDisegnaFilo = [this](QObject*, int filo, QColor& c, float& dim) {
        if (filo == Stato.filoTrovatoVis3D) {
            c = Qt::yellow;
            dim *= 2;
        } else {
            c = Qt::red;
        }
    };
    connect(SpeedButton1, &QAction::triggered, this,
            [this] { FormSchemaPiantaMod3D->setVisible(!FormSchemaPiantaMod3D->isVisible()); });
    connect(CbVista, &QComboBox::currentTextChanged, this, [this](const QString& v) {
        Panel3D1->Camera.ImpostaVista(v.toStdString());
        Panel3D1->update();
    });
    connect(ortografica, &QAction::toggled, this, [this](bool o) {
        Panel3D1->Camera.Ortografica = o;
        Panel3D1->update();
    });
    connect(tutto, &QAction::triggered, this, [this] {
        Panel3D1->PosizioneIniziale();
        Panel3D1->VisualizzaTutto();
    });
    {
        auto* menu = new QMenu(this);
        FrameOpzioni = new TFPanel3D_Frame_Opzioni(Panel3D1, menu);
        // A menu shows only actions; QWidgetAction wraps the options frame so that it can open as
        // a popup.
        auto* wa = new QWidgetAction(menu);
        wa->setDefaultWidget(FrameOpzioni);
        menu->addAction(wa);
        AzioneOpzioni = new QAction(QStringLiteral("Proprietà"), this);
        AzioneOpzioni->setObjectName(QStringLiteral("AzioneOpzioni"));
        AzioneOpzioni->setMenu(menu);
        // Inserted before the schema button and not appended, because the options frame needs
        // Panel3D1, which did not exist yet when the bar was filled.
        panel2->insertAction(SpeedButton1, AzioneOpzioni);
        // The action has no slot of its own, so a plain click must open the menu at once and not
        // only after a long press.
        if (auto* b = qobject_cast<QToolButton*>(panel2->widgetForAction(AzioneOpzioni)))
            b->setPopupMode(QToolButton::InstantPopup);
        connect(FrameOpzioni, &TFPanel3D_Frame_Opzioni::Cambiato, this, [this] { Ridisegna(); });
    }
    connect(Panel3D1, &TPanel3D::Cliccato, this, &TFormMod3D::CliccatoPannello);
    connect(CBNodoSuAsse, &QCheckBox::toggled, this, [this](bool v) { Stato.SpezzaSoloSuAsse = v; });
    // The frame and storey list: all, one frame, or one storey.
    connect(FPanel3D_Frame_Telai_Piani, &TFPanel3D_Frame_Telai_Piani::Scelta, this, [this](int telaio, int piano) {
        if (!Stato.inpF)
            return;
        // Frames start at 1 and storeys at 0, hence the two different tests. A frame wins when
        // both are given; (0, -1) shows the whole model.
        if (telaio > 0)
            Panel3D1->VisualizzaSoloIlTelaio(telaio);
        else if (piano >= 0)
            Panel3D1->VisualizzaSoloIlLivello(piano);
        else
            Panel3D1->VisualizzaTutto();
    });
    impostaTesti();
}

// The subscription captures `this` and the model can outlive the window, so it must be revoked or
// a later change would call into a destroyed object. A key of 0 means there is no subscription.
TFormMod3D::~TFormMod3D()
{
    if (Stato.inpF && chiaveModifica_)
        Stato.inpF->OnModifica.Revoca(chiaveModifica_);
}

void TFormMod3D::impostaTesti()
{
    setWindowTitle(QStringLiteral("Modellazione 3D"));
    CBNodoSuAsse->setText(QStringLiteral("Spezza asta solo su asse"));
    for (const auto& [b, a] : bottoni_) {
        const QString h = QString::fromStdString(HintBottone(b));
        a->setText(h);
        a->setToolTip(b == TB_Undo   ? h + QStringLiteral(" l'ultima modifica (Ctrl+Z)")
                      : b == TB_Redo ? h + QStringLiteral(" la modifica annullata (Ctrl+Y)")
                                     : h);
    }
}

// Binds the window to a model and must run before it is shown. It can be called again for another
// model: the old subscription is revoked while `Stato.inpF` still points to the old model, since
// Apri replaces that pointer.
void TFormMod3D::Prepara(const std::string& NomeFile, nubrel::TInputMovra& inpF)
{
    if (Stato.inpF && chiaveModifica_)
        Stato.inpF->OnModifica.Revoca(chiaveModifica_);
    Stato.Apri(inpF);
    // A change made anywhere (here, in the plan editor, an undo) reaches the
    // editor at once.
    // The model is whole only when a group closes: in the middle of an edit
    // (a node gone before its members are renumbered) the views must not
    // read it, so the group's notices are shown together at its end.
    chiaveModifica_ = inpF.OnModifica.Sottoscrivi([this](int32_t info, bool ultima) {
        // Repeated notices of a group are kept once, in the order of their first arrival: 5, 5, 7
        // with the last one closing the group runs aggiorna(5) and then aggiorna(7).
        if (std::find(notificheInSospeso_.begin(), notificheInSospeso_.end(), info) == notificheInSospeso_.end())
            notificheInSospeso_.push_back(info);
        if (!ultima)
            return;
        // The list is emptied before the notices are handled, so that one raised during aggiorna
        // starts a new list and does not alter the one being walked. The clear() gives the moved
        // vector a defined content.
        const auto notifiche = std::move(notificheInSospeso_);
        notificheInSospeso_.clear();
        for (const int32_t i : notifiche)
            aggiorna(i);
    });
    FormSchemaPiantaMod3D->FrameSchemaPianta1->inpF = &inpF;
    setWindowTitle(QStringLiteral("Modellazione 3D - ") + QString::fromStdString(NomeFile));
    {
        // Frames are listed from 1 and storeys from 0 up to and including NumPiani, so a model
        // with 2 storeys has three storey rows.
        std::vector<QString> telai, piani;
        for (int t = 1; t <= inpF.Telai.numElems(); ++t)
            telai.push_back(QStringLiteral("Telaio %1").arg(t));
        for (int p = 0; p <= inpF.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++p)
            piani.push_back(QStringLiteral("Piano %1").arg(p));
        FPanel3D_Frame_Telai_Piani->CreaElenco(telai, piani);
    }
    Stato.azzeraInterfaccia();
    Sincronizza();
}

namespace {

// The "Utilizza visione assonometrica" item: the fourth of the "Opzioni" menu.
QAction* VoceAssonometrica(QMenuBar* barra)
{
    for (QAction* a : barra->actions()) {
        QMenu* m = a->menu();
        // The title is compared without its "&", the mark of the keyboard mnemonic: "&Opzioni"
        // matches too. Actions without a submenu are passed over.
        if (!m || QString(a->text()).remove(QLatin1Char('&')) != QStringLiteral("Opzioni"))
            continue;
        // Separators are actions as well; they are left out so that only real items count. The
        // fourth item has index 3, and a shorter menu gives null.
        QList<QAction*> voci;
        for (QAction* v : m->actions())
            if (!v->isSeparator())
                voci.push_back(v);
        return voci.size() > 3 ? voci[3] : nullptr;
    }
    return nullptr;
}

} // namespace

int TFormMod3D::ShowModal(const std::string& NomeFile, nubrel::TInputMovra& inpF, QMenuBar* MainMenu)
{
    Prepara(NomeFile, inpF);
    // The main window's menus are the editor's while it is open: the modal
    // editor would otherwise leave the engineer without them (calculation,
    // saving, options) until it is closed. The same menus, in a bar of the
    // editor's own, as the graphic-input window shows them; they leave the
    // bar however the editor ends.
    struct TMenuPrestato {
        // Holds what was borrowed from the main window. Its destructor gives it back on each way
        // out of ShowModal, an exception included.
        QMenuBar* barra = nullptr;
        // The modal loop runs the main window's commands, which might delete this action; QPointer
        // then turns null and the restore is skipped.
        QPointer<QAction> assonometrica;
        bool abilitata = true;
        ~TMenuPrestato()
        {
            // actions() returns a copy of the list, so removing while walking it is sound.
            // removeAction only takes the action off the bar and does not delete it.
            if (barra)
                for (QAction* a : barra->actions())
                    barra->removeAction(a);
            if (assonometrica)
                assonometrica->setEnabled(abilitata);
        }
    } prestato;
    if (MainMenu && layout()) {
        // The bar is built at the first opening and reused; only its actions are exchanged after
        // that.
        if (!MenuPrestato) {
            MenuPrestato = new QMenuBar(this);
            MenuPrestato->setObjectName(QStringLiteral("MainMenu1"));
            layout()->setMenuBar(MenuPrestato);
        }
        prestato.barra = MenuPrestato;
        for (QAction* a : MenuPrestato->actions())
            MenuPrestato->removeAction(a);
        // These are the same QAction objects as in the main window, not copies, so choosing one
        // here runs the main window's own slots.
        MenuPrestato->addActions(MainMenu->actions());
        if (QAction* v = VoceAssonometrica(MainMenu)) {
            // The enabled state is saved before the item is disabled, so that an item already
            // disabled is not enabled on leaving.
            prestato.assonometrica = v;
            prestato.abilitata = v->isEnabled();
            // The panel's view follows the option, which cannot change while
            // the panel is shown.
            if (auto* o = findChild<QAction*>(QStringLiteral("FPanel3D_Frame_Opzioni1")))
                o->setChecked(v->isChecked());
            v->setEnabled(false);
        }
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    // exec() returns only when the editor is closed. The borrowed menus are given back after that,
    // when `prestato` goes out of scope.
    return exec();
}

void TFormMod3D::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Stato.EventoPanel3D1SelezioneFinestra = false;
    // The plan schema at the panel's top right corner.
    const QPoint p = Panel3D1->mapToGlobal(QPoint(Panel3D1->width() - FormSchemaPiantaMod3D->width(), 0));
    FormSchemaPiantaMod3D->move(p);
    Ridisegna();
}

void TFormMod3D::closeEvent(QCloseEvent* e)
{
    // A pending temporary operation is cancelled first, while the subscription still stands, so
    // the notices this raises can still reach the editor.
    Stato.terminaOpTemp(true);
    FormSchemaPiantaMod3D->hide();
    // The editor hears the model only while it is shown.
    if (Stato.inpF && chiaveModifica_)
        Stato.inpF->OnModifica.Revoca(chiaveModifica_);
    // QDialog::closeEvent leads on to done(), which revokes as well; the zero key keeps the same
    // subscription from being revoked twice, there and in the destructor.
    chiaveModifica_ = 0;
    QDialog::closeEvent(e);
}

// Ends the dialog also when accept() or reject() is called without a close event, so the
// revocation and the hiding of the schema are repeated here. Prepara subscribes anew at the next
// opening.
void TFormMod3D::done(int r)
{
    if (Stato.inpF && chiaveModifica_)
        Stato.inpF->OnModifica.Revoca(chiaveModifica_);
    chiaveModifica_ = 0;
    FormSchemaPiantaMod3D->hide();
    QDialog::done(r);
}

void TFormMod3D::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        Stato.terminaOpTemp(true);
        Sincronizza();
        return; // Esc does not close the editor
    }
    QDialog::keyPressEvent(e);
}

// Handles one notice from the model. The state is updated first, then the visible frame is
// refilled from the model, and last the picks, the widgets and the scene follow. The order
// matters: the frames read the selection the state has just put right.
void TFormMod3D::aggiorna(nubrel::TEventoModifica_Info info)
{
    Stato.aggiorna(info);
    // The panels follow the selection as the change left it (an undo may
    // have taken the selected member away, or changed its values).
    try {
        if (Stato.inpF && Stato.FrameMostrato == "FrameAste" && Stato.FrameAste.Tipo == TTipoInputFrameAste::TIFA_Aste) {
            // The member's caption and type as the model now holds them; with
            // nothing selected the type chosen for new members stays.
            const int sezione = Stato.FrameAste.Sezione;
            // ValoriFrameAste returns a whole new record, so the values it would overwrite are
            // saved first. The flag is put back in every case, the section only when nothing is
            // selected; otherwise the selected member's section must show.
            const bool scelta = Stato.FrameAste.SezioneScelta;
            Stato.FrameAste =
                ValoriFrameAste(*Stato.inpF, TTipoInputFrameAste::TIFA_Aste, Stato.selElem, Stato.UltimeSezioni);
            if (Stato.NumSel() == 0)
                Stato.FrameAste.Sezione = sezione;
            Stato.FrameAste.SezioneScelta = scelta;
            FrameAste->Visualizza(Stato);
        } else if (Stato.inpF && Stato.FrameMostrato == "FrameAste" && Stato.NumSel() >= 1) {
            FrameAste->Visualizza(Stato);
        }
        // The selection is counted from 1, entry 0 being unused, which is why NumSel() is tested
        // before entry 1 is read.
        if (Stato.inpF && Stato.FrameMostrato == "FrameNodo" && Stato.NumSel() >= 1)
            FrameNodo->Visualizza(*Stato.inpF, Stato.selElem[1].piano, Stato.selElem[1].num);
    } catch (const std::exception&) {
        // Reading an element that the change removed can throw. The selection then refers to
        // something gone and is dropped, and the update goes on.
        Stato.azzeraSelezione();
    }
    // The height alignment shows what the model holds now (after an undo too).
    if (Stato.FrameMostrato == "FrameAllineaQuote" && Stato.inpF && !Stato.AllineaQuote.numeriFili.empty()) {
        try {
            Stato.ValoriAllinea = ValoriAllineaQuote(*Stato.inpF, Stato.AllineaQuote);
            FrameAllineaQuote->AssegnaDati(Stato);
        } catch (const std::exception&) {
            // the row no longer exists in the model: the frame goes
            Stato.AllineaQuote = {};
            Stato.FrameMostrato.clear();
        }
    }
    // Comes after the frames, because the code above may have cleared FrameMostrato; Sincronizza
    // then hides the frame.
    Panel3D1->InvalidaSelezione();
    Sincronizza();
    Ridisegna();
}

void TFormMod3D::terminaOpTemp(bool annulla)
{
    Stato.terminaOpTemp(annulla);
    Sincronizza();
}

// Handles all buttons of both bars. The button's state is passed to `Stato`, the command runs, and
// at the end Sincronizza sets the buttons by what the state decided, which may differ from what
// was clicked.
void TFormMod3D::ClickBottone(TBottoneMod3D b)
{
    // Sincronizza is writing to the buttons at this moment, so what arrives now is not a choice of
    // the user.
    if (sincronizzando_)
        return;
    QAction* a = bottoni_.at(b);
    Stato.ImpostaGiu(b, a->isCheckable() && a->isChecked());
    // Another kind or command makes the points collected so far meaningless. Undo and redo cannot
    // be checked and leave them in place.
    if (a->isCheckable())
        puntiInput_.clear();
    try {
        switch (b) {
        case TB_Vis3D: break;
        case TB_Undo: if (Stato.inpF) Stato.inpF->Annulla(); break;
        case TB_Redo: if (Stato.inpF) Stato.inpF->Ripeti(); break;
        case TB_CancellaCerniereArc: case TB_InserisciCerniereArc: {
            const bool inserisci = b == TB_InserisciCerniereArc;
            // The conditions run from left to right: without a model nothing is asked, and the
            // model is changed only after a yes. The message appears when the change was confirmed
            // but found 0 purlins to act on.
            if (Stato.inpF &&
                vantor::dialoghi().Domanda(inserisci
                                               ? "Questa operazione inserirà le cerniere in tutti gli arcarecci. Proseguire?"
                                               : "Questa operazione cancellerà le cerniere in tutti gli arcarecci. Proseguire?") ==
                    vantor::TRisposta::Si &&
                IntroduciVincoliInterniArcarecci(*Stato.inpF, inserisci) == 0)
                vantor::dialoghi().Messaggio("Nessun arcareccio da modificare");
            break;
        }
        case TB_Visione_Solida: case TB_Visualizza_Nodi: case TB_Visualizza_NoNum: case TB_Nascondi_NonUsati:
        case TB_Visualizza_NumLocale: case TB_Visualizza_NumSEF: case TB_SRLocale: case TB_NascondiMuri:
        case TB_NascondiSolaiPlatee:
            // Local and SEF numbering exclude each other: pressing one lifts the other, while both
            // may be up.
            if (b == TB_Visualizza_NumLocale && Stato.Giu(b))
                Stato.ImpostaGiu(TB_Visualizza_NumSEF, false);
            if (b == TB_Visualizza_NumSEF && Stato.Giu(b))
                Stato.ImpostaGiu(TB_Visualizza_NumLocale, false);
            Ridisegna();
            break;
        default:
            if (eBottoneTipo(b))
                Stato.TBBarraVertClick(b);
            else
                Stato.ClickComando(b);
            break;
        }
    } catch (const std::exception& e) {
        // An error thrown by a command is shown and goes no further. The code below still runs, so
        // the buttons match the state after a refusal too.
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
    Panel3D1->InvalidaSelezione();
    Sincronizza();
}

// Copies the state into the widgets, in this direction only. It runs after nearly every event,
// hovering included, so a frame already open is mostly left as it is to keep what the user is
// typing.
void TFormMod3D::Sincronizza()
{
    // While this is set ClickBottone returns at once, so setting the buttons does not start
    // commands.
    sincronizzando_ = true;
    for (const auto& [b, a] : bottoni_) {
        a->setChecked(Stato.Giu(b));
        a->setVisible(Stato.Visibile[static_cast<std::size_t>(b)]);
        a->setEnabled(Stato.Abilitato[static_cast<std::size_t>(b)]);
    }
    // The node numbering buttons only while nodes are shown.
    const bool nodi = Stato.Giu(TB_Visualizza_Nodi);
    // Runs after the loop on purpose: for these four buttons it replaces the enabled state just
    // taken from `Stato.Abilitato`.
    for (auto b : {TB_Visualizza_NumLocale, TB_Visualizza_NumSEF, TB_Visualizza_NoNum, TB_Nascondi_NonUsati})
        bottoni_.at(b)->setEnabled(nodi);
    const auto k = Stato.tipoAttivo();
    bottoni_.at(TB_Cancella_Mul)->setToolTip(
        QString::fromStdString(HintBottone(TB_Cancella_Mul, k == TB_Master || k == TB_PianiReali)));
    CBNodoSuAsse->setVisible(k == TB_Nodi);
    StatusBar1->ImpostaTesto(0, QString::fromStdString(Stato.Messaggio));
    StatusBar1->ImpostaTesto(1, QString::fromStdString(Stato.Info));
    // The panel keeps its own copy of the function, which its mouse handlers and cursor depend on,
    // so it is renewed at each synchronisation.
    Panel3D1->SettaFunzioneOperativa(Stato.Funzione.funzione, Stato.Funzione.a, Stato.Funzione.b);
    LbFrame->setText(QString::fromStdString(Stato.TitoloFrameMostrato()));
    // This frame and the node frame are only hidden here; they are filled and shown where their
    // data change, as in aggiorna and the pick handlers.
    if (Stato.FrameMostrato != "FrameAllineaQuote")
        FrameAllineaQuote->hide();
    if (Stato.FrameMostrato != "FrameNodo")
        FrameNodo->hide();
    // The frame is filled only on its way from hidden to shown. isHidden() is used because it is
    // false for a frame that was shown inside a window not yet on screen, where isVisible() would
    // be false as well.
    if (Stato.FrameMostrato != "FrameFiltro")
        FrameFiltro->hide();
    else if (FrameFiltro->isHidden() && Stato.inpF)
        FrameFiltro->Visualizza(Stato);
    if (Stato.FrameMostrato != "FrameArcarecci")
        FrameArcarecci->hide();
    else if (FrameArcarecci->isHidden() && Stato.inpF)
        FrameArcarecci->Inizializza(Stato);
    // Shown anew on each command: nodes and members tick other kinds.
    if (Stato.FrameMostrato != "FrameCopiaProprieta")
        FrameCopiaProprieta->hide();
    else if (Stato.inpF)
        FrameCopiaProprieta->Inizializza(Stato);
    if (Stato.FrameMostrato != "FrameAste")
        FrameAste->hide();
    else if (FrameAste->isHidden() && Stato.inpF)
        FrameAste->Visualizza(Stato);
    // A deletion and an input show the same frame with other fields (0 and
    // read-only in a deletion), and so do the member loads and the load
    // from an area, and the window commands (the list of kinds in use): a
    // change between them shows it anew.
    const int cancella = (Stato.Giu(TBottoneMod3D::TB_Cancella) || Stato.Giu(TBottoneMod3D::TB_Cancella_Mul) ? 1 : 0) +
                         (Stato.Giu(TBottoneMod3D::TB_CaricoDaArea) ? 2 : 0) +
                         (Stato.Giu(TBottoneMod3D::TB_Introduci_Mul) ? 4 : 0) +
                         (Stato.Giu(TBottoneMod3D::TB_Cancella_Mul) ? 8 : 0) + (Stato.Giu(TBottoneMod3D::TB_Modifica_Mul) ? 16 : 0);
    // Each command state gives its own sum: deletion is 1, window deletion 1 + 8 = 9, window input
    // with the load from an area 4 + 2 = 6. Going from deletion to window deletion changes 1 to 9,
    // so the frame is hidden here and filled again just below.
    if (!FrameCarichi->isHidden() && (nomeFrameCarichi_ != Stato.FrameMostrato || cancellaFrameCarichi_ != cancella))
        FrameCarichi->hide();
    // Visualizza is offered whatever name is current and reports whether it shows it. Name and sum
    // are stored only on success, since the comparison above must describe the frame on screen.
    if (FrameCarichi->isHidden() && Stato.inpF && FrameCarichi->Visualizza(Stato, Stato.FrameMostrato)) {
        nomeFrameCarichi_ = Stato.FrameMostrato;
        cancellaFrameCarichi_ = cancella;
    }
    // The load and support frames name themselves in their group box.
    LbFrame->setVisible(!LbFrame->text().isEmpty() && FrameCarichi->isHidden() && FrameArcarecci->isHidden() &&
                        FrameFiltro->isHidden());
    sincronizzando_ = false;
}

// Both the drawn scene and the pick scene pass through here, so what can be clicked agrees with
// what is seen.
void TFormMod3D::FiltraTelaio(corlin::TScenaPanel3D& s) const
{
    if (Stato.inpF)
        FiltraPianoTelaio(*Stato.inpF, s, PianoSolo, TelaioSolo);
    corlin::ApplicaTabelleProprieta(s, Panel3D1->TabelleProprieta);
}

corlin::TScenaPanel3D TFormMod3D::ScenaSelezione()
{
    if (!Stato.inpF)
        return {};
    // The last argument selects the scene for picking; Ridisegna passes false for the one on
    // screen.
    auto s = Panel3D1Paint(*Stato.inpF, Stato, true);
    FiltraTelaio(s);
    return s;
}

// Builds the visible scene from the model and the state, filters it and hands it to the panel. If
// building fails the error is shown and the panel keeps its previous scene.
void TFormMod3D::Ridisegna()
{
    if (!Stato.inpF)
        return;
    try {
        scena_ = Panel3D1Paint(*Stato.inpF, Stato, false);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return;
    }
    FiltraTelaio(scena_);
    Panel3D1->ImpostaScena(ScenaPlot(scena_));
    // Hovering changes only the highlights: the pick pass of the view stays.
    if (!soloEvidenziazione_)
        Panel3D1->InvalidaSelezione();
    StatusBar1->ImpostaTesto(1, QString::fromStdString(Stato.Info));
    // The plan's colours depend on the frame filter and on the line found in the 3D view, so it is
    // repainted along with the scene, but only while it is shown.
    if (FormSchemaPiantaMod3D->isVisible())
        FormSchemaPiantaMod3D->FrameSchemaPianta1->update();
}

void TFormMod3D::MouseSulPannello(int codice)
{
    Stato.CodiceSottoCursore = codice;
    // The text of the previous element is cleared before the redraw, so it does not remain when
    // the cursor has moved to something that has none.
    Stato.Info.clear();
    // Tells Ridisegna to keep the pick buffer. The model has not changed, and dropping the buffer
    // would mean a new pick pass for each element the cursor crosses.
    soloEvidenziazione_ = true;
    Ridisegna();
    soloEvidenziazione_ = false;
    Sincronizza();
}

// A click has one of three uses, tried in this order: a point of a running input, a pick that
// edits the model, or an element that joins or leaves the selection. Elements of a kind not sought
// by `Stato.Cerca` are ignored before that.
void TFormMod3D::CliccatoPannello(double x, double y)
{
    const int c = Panel3D1->CodiceAlPunto(static_cast<int>(x), static_cast<int>(y));
    int32_t n = 0;
    TTipoElemMod3d t = EM_None;
    decodificaIdRef(c, n, t);
    if (t == EM_None || !Stato.Cerca.Contiene(t))
        return;
    // Point input: the picks are collected until the function's count or a
    // right click; then the point handler runs.
    if (Stato.inpF && Stato.Funzione.funzione == 3) {
        // The raw code is collected for every kind, while master and real-storey nodes do not
        // enter the element selection. EseguiInput later passes the collected codes to the point
        // handler.
        puntiInput_.push_back(c);
        if (t != EM_NodoMaster && t != EM_NodoPianoReale)
            Stato.aggiungiSelezione(t, n);
        Stato.Panel3D1ConfermaPunto(c);
        // `Funzione.a` is the number of points at which the input runs by itself; `Funzione.b`,
        // tested in DestroPannello, is the fewest a right click accepts.
        if (static_cast<int>(puntiInput_.size()) >= Stato.Funzione.a)
            EseguiInput();
        Panel3D1->InvalidaSelezione();
        Ridisegna();
        Sincronizza();
        return;
    }
    // Nodes, members, bracing, bars, the load and support kinds and the
    // control point: the pick edits the model.
    if (Stato.inpF && (Stato.Giu(TB_Nodi) || Stato.Giu(TB_Aste) || Stato.Giu(TB_Controventi) || Stato.Giu(TB_Ferri) ||
                       eTipoCarichiVincoli(Stato) || Stato.Giu(TB_PuntoControllo))) {
        try {
            // The handler gets a point in the model besides the code: on a member, the point of it
            // under the cursor; on a node, its coordinates. For other kinds it keeps its default
            // value.
            vantor::TPoint3DS cursore{};
            const auto el = infoElemDaIdGlob(*Stato.inpF, t, n);
            if (t == EM_Asta) {
                // The bounds of this scene go into the conversion from screen to model, so it must
                // be the scene the pick was made in, with the same filter.
                const auto s = ScenaSelezione();
                cursore = PuntoSuAstaDaSchermo(*Stato.inpF, el.piano, el.num, Panel3D1->Camera, s.Minimo, s.Massimo,
                                               Panel3D1->width(), Panel3D1->height(), x, y);
            } else if (t == EM_Nodo) {
                const auto nodo = Stato.inpF->GestioneNodi.getNodo(el.piano, el.num);
                cursore = {nodo.X, nodo.Y, nodo.Z};
            }
            // The frames below are refilled only after this call, because the pick may change the
            // selection and the values they show.
            Panel3D1Selezione(Stato, c, cursore);
            if (Stato.FrameMostrato == "FrameNodo" && Stato.NumSel() >= 1)
                FrameNodo->Visualizza(*Stato.inpF, Stato.selElem[1].piano, Stato.selElem[1].num);
            if (Stato.FrameMostrato == "FrameAste")
                FrameAste->Visualizza(Stato);
            if ((eTipoCarichiVincoli(Stato) || Stato.Giu(TB_PuntoControllo)) &&
                FrameCarichi->Visualizza(Stato, Stato.FrameMostrato))
                nomeFrameCarichi_ = Stato.FrameMostrato;
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
        // Reached after an error too: the pick may have changed the model or the selection before
        // it failed.
        Panel3D1->InvalidaSelezione();
        Ridisegna();
        Sincronizza();
        return;
    }
    if (!Stato.ModoSelezione)
        return;
    // The element joins the selection (a second click takes it out); the
    // commands' own pick handlers act on it.
    for (std::size_t i = 1; i < Stato.selElem.size(); ++i)
        if (Stato.selElem[i].tipo == t && Stato.selElem[i].idGlob == n) {
            // The function returns right after the removal, so the index is not used on the
            // shortened list and the element is not added again below.
            Stato.selElem.erase(Stato.selElem.begin() + static_cast<std::ptrdiff_t>(i));
            Ridisegna();
            return;
        }
    // Master and real-storey nodes go by number into a list of their own, which EseguiInput
    // resets; other elements join the common selection.
    if (t == EM_NodoMaster || t == EM_NodoPianoReale)
        Stato.numNodiMasterSelez.push_back(n);
    else
        Stato.aggiungiSelezione(t, n);
    Ridisegna();
}

// Takes the rectangle drawn in the panel, already normalised. Depending on the commands that are
// down, the elements inside are edited at once or only added to the selection.
void TFormMod3D::FinestraPannello(const QRect& r)
{
    if (!Stato.inpF)
        return;
    try {
        const auto s = ScenaSelezione();
        const auto codici = CodiciInFinestra(s, Panel3D1->Camera, Panel3D1->width(), Panel3D1->height(), r.left(),
                                             r.top(), r.right(), r.bottom());
        // These commands act on the window's elements directly. Copying properties does so only in
        // its second phase; before that the window just adds to the selection.
        const bool delEditor = Stato.Giu(TB_Cancella_Mul) || Stato.Giu(TB_Modifica_Mul) ||
                               (Stato.Giu(TB_CopiaProprieta_Mul) && Stato.CopiaProprietaFase2);
        if ((delEditor || Stato.Giu(TB_Introduci_Mul)) &&
            (Stato.Giu(TB_Aste) || Stato.Giu(TB_Nodi) || Stato.Giu(TB_Ferri) || eTipoCarichiVincoli(Stato))) {
            // Marks the time during which the state is handling a window. It must be lowered on
            // each way out, so the catch block below does it too.
            Stato.EventoPanel3D1SelezioneFinestra = true;
            Panel3D1SelezioneFinestra(Stato, codici);
            Stato.EventoPanel3D1SelezioneFinestra = false;
            if (Stato.FrameMostrato == "FrameAste")
                FrameAste->Visualizza(Stato);
            if (eTipoCarichiVincoli(Stato) && FrameCarichi->Visualizza(Stato, Stato.FrameMostrato))
                nomeFrameCarichi_ = Stato.FrameMostrato;
        } else {
            // The other commands take the elements as their selection.
            for (const auto& e : ElementiDaCodici(*Stato.inpF, codici))
                if (e.tipo != EM_NodoMaster && e.tipo != EM_NodoPianoReale)
                    Stato.aggiungiSelezione(e.tipo, e.idGlob);
        }
    } catch (const std::exception& e) {
        Stato.EventoPanel3D1SelezioneFinestra = false;
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
    Panel3D1->InvalidaSelezione();
    Ridisegna();
    Sincronizza();
}

void TFormMod3D::DestroPannello()
{
    try {
        // A right click ends the point input; with no point entered it ends
        // the command.
        if (Stato.Funzione.funzione == 3 && !puntiInput_.empty()) {
            // With `b` at 3, a right click after two points throws them away and leaves the
            // command active; after three or more it runs the input.
            if (static_cast<int>(puntiInput_.size()) >= Stato.Funzione.b)
                EseguiInput();
            else
                puntiInput_.clear();
            Panel3D1->InvalidaSelezione();
            Ridisegna();
        } else {
            // With no points waiting the right click ends the command itself. Leaving an input
            // halfway thus takes two right clicks: one for the points and one for the command.
            puntiInput_.clear();
            Stato.TerminaFunzioneOperativa();
        }
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
    Sincronizza();
}

// Runs the point handler on the collected codes, called when the count is reached or by a right
// click.
void TFormMod3D::EseguiInput()
{
    // The points are moved out first, so the list is already empty for the next input even when
    // the handler throws.
    const auto punti = std::move(puntiInput_);
    puntiInput_.clear();
    std::string messaggio;
    try {
        Panel3D1Input(Stato, punti, messaggio);
    } catch (const std::exception& e) {
        // A refusal may arrive as text or as an exception; both end in the same string and are
        // shown once, after the frames have been refreshed.
        messaggio = e.what();
    }
    // Back to the empty state of this list: a single 0 at index 0, the real entries following from
    // 1 as in the element selection.
    Stato.numNodiMasterSelez.assign(1, 0);
    if (Stato.FrameMostrato == "FrameAste")
        FrameAste->Visualizza(Stato);
    // The alignment frame is filled only when the input succeeded; after a refusal there are no
    // new values to show.
    if (Stato.FrameMostrato == "FrameAllineaQuote" && messaggio.empty())
        FrameAllineaQuote->AssegnaDati(Stato);
    if (!messaggio.empty())
        vantor::dialoghi().Messaggio(messaggio);
}

bool TFormMod3D::SalvaImmagine(const QString& file, int w, int h)
{
    return Panel3D1->SalvaVistaBMP(file.toStdString(), w, h);
}

} // namespace modeleditor
