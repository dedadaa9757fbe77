/*
 * Shows a model's check results in a 3D view coloured by outcome or value, with lists to choose
 * material, group, result, families, storey and frame. The choices lead to Aggiorna, which reloads
 * the results into dati_, works out opzioni_ and scala_ and ends in Ridisegna; Ridisegna rebuilds
 * the scene from those without reading the results again. TPannelloVisVer paints the scene and
 * reports clicks through hooks, which the window answers with a highlight and the element's
 * results. The flag faseGeneraInterfaccia_ keeps the lists' signals from starting a reload while
 * the code fills them. Closing goes through done, which exports the collected views and saves the
 * ticks.
 */
#include "checks/ui/UFormVisualizzatoreVerifiche.h"

#include <QScreen>
#include <QGuiApplication>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/ui/UFormSchemaPiantaVisVer.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/ui/FormEsportaBitmap.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

// Set from outside to open an element's results: it receives the family, the number from 1 and the
// folder of the project's files. While it is empty the viewer shows a plain message instead.
std::function<void(TVisVerSelElem, int32_t, const std::string&)> ApriRisultatiElemento;

namespace {

// The viewer built last, returned by Aperto. The destructor clears it just when it still points to
// that same window, so closing an older viewer does not hide a newer one.
TFormVisualizzaRisultatiVerifiche* VisualizzatoreApertoVisVer = nullptr;

QColor QColoreVisVer(vantor::TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace

// ---------------------------------------------------------------------------
// The panel.

TPannelloVisVer::TPannelloVisVer(QWidget* parent) : TPanel3D(parent)
{
    // Without tracking, move events arrive only while a button is held, and no element could be
    // named under a resting mouse. The focus policy lets the panel receive its keys.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// CercaElemento, when set, is asked first. If it returns 0 the search goes on in the scene through
// the camera, so the hook may answer for part of the elements.
int32_t TPannelloVisVer::ElementoIn(double x, double y) const
{
    if (CercaElemento)
        if (const int32_t id = CercaElemento(x, y))
            return id;
    return ElementoSottoPuntoVisVer(ScenaVisVer, Camera, width(), height(), x, y);
}

// Paints the scene with QPainter from back to front, without a depth buffer: faces, then failed
// see-through faces again, then segments and axes. The order of these passes decides what covers
// what.
void TPannelloVisVer::Disegna(QPainter& p, int w, int h) const
{
    p.fillRect(0, 0, w, h, Qt::white);
    const auto& s = Scena();
    const corlin::TProiettorePlot pr(Camera, s.Minimo, s.Massimo, w, h);
    const auto& chiuse = ScenaVisVer.Chiuse;
    // Chiuse runs parallel to Poligoni and is used when the sizes agree; otherwise every face is
    // treated as an open one. Here codes 1 and 2 mark faces that can be skipped when seen from
    // behind, 2 also those left out while the view moves, and 3 a face cut along seams.
    const bool conChiuse = chiuse.size() == s.Poligoni.size();
    if (!s.Poligoni.empty()) {
        // Faces from the farthest, so that nearer ones cover them; the faces
        // of one element share its centre and keep their order.
        std::vector<std::pair<double, std::size_t>> ordine;
        ordine.reserve(s.Poligoni.size());
        for (std::size_t i = 0; i < s.Poligoni.size(); ++i) {
            const auto& f = s.Poligoni[i];
            if (InMovimento && (!f.Riempito || (conChiuse && chiuse[i] == 2)))
                continue;
            // A closed solid hides its own back faces, so leaving them out does not change the
            // picture and shortens the sort and the painting.
            if (conChiuse && (chiuse[i] == 1 || chiuse[i] == 2) && !pr.FacciaVisibile(f.p))
                continue;
            ordine.emplace_back(pr.Profondita(f.Centro), i);
        }
        // Pairs sort by depth and then by index, so faces of equal depth keep the scene's order.
        // Without the index, faces sharing a centre could swap places.
        std::sort(ordine.begin(), ordine.end());
        p.setRenderHint(QPainter::Antialiasing, false);
        QPolygonF poly;
        for (const auto& [dd, i] : ordine) {
            const auto& f = s.Poligoni[i];
            poly.clear();
            for (const auto& q : f.p) {
                const auto a = pr(q);
                poly << QPointF(a[0], a[1]);
            }
            const QColor c = QColor::fromRgba(f.colore);
            // A wall's face cut along seams is filled alone too: its
            // outline would draw the seams across it.
            const bool cucita = conChiuse && chiuse[i] == 3;
            // Holds for any code but 0 and 3. Such faces are filled without an outline, while
            // seam-cut ones, also filled alone, still go through drawPolygon below.
            const bool solido = conChiuse && chiuse[i] && !cucita;
            if (f.Riempito) {
                // The faces of a solid meet edge to edge: no outline to
                // stroke, half the work of a face.
                if (solido || cucita)
                    p.setPen(Qt::NoPen);
                else
                    p.setPen(QPen(c, 0.5));
                p.setBrush(c);
            } else {
                p.setPen(QPen(c, 1.0));
                p.setBrush(Qt::NoBrush);
            }
            // The convex routine is quicker but its result is undefined for a concave shape, so
            // faces with more than four points go to drawPolygon.
            if (solido && poly.size() <= 4)   // a prism's side: a convex quadrilateral
                p.drawConvexPolygon(poly);
            else
                p.drawPolygon(poly);
        }
        // A failed element behind see-through ones (walls, slabs) must read
        // red, not the blend of its red with their green: from the first
        // failed see-through face on, the failed faces are drawn again
        // opaque, and after them only what hides them for real (opaque
        // faces, outlines), never the see-through faces in front.
        constexpr uint32_t RossoKo = (ColoreEsitoKo & 0xFF) << 16 | (ColoreEsitoKo & 0xFF00) | (ColoreEsitoKo >> 16 & 0xFF);
        // Finds filled faces in the failure colour that are not fully opaque. RossoKo is
        // ColoreEsitoKo with its red and blue bytes swapped, since TColor holds red in the low
        // byte and the face colour holds it in the third: 0x0000FF becomes 0xFF0000.
        auto nonVerificata = [](const corlin::TPoligonoPlot& f) {
            return f.Riempito && (f.colore & 0xFFFFFFu) == RossoKo && (f.colore >> 24) < 0xFF;
        };
        // With no such face `primo` is the end and the second pass does nothing. Faces before it
        // lie farther away, so they are correct as already painted.
        auto primo = std::find_if(ordine.begin(), ordine.end(),
                                  [&](const auto& o) { return nonVerificata(s.Poligoni[o.second]); });
        for (auto it = primo; it != ordine.end(); ++it) {
            const auto& f = s.Poligoni[it->second];
            const bool ko = nonVerificata(f);
            if (f.Riempito && !ko && (f.colore >> 24) < 0xFF)
                continue;
            poly.clear();
            for (const auto& q : f.p) {
                const auto a = pr(q);
                poly << QPointF(a[0], a[1]);
            }
            // The failed face gets full alpha and keeps its red; the other faces repeated here
            // keep their colour as it is.
            const QColor c = QColor::fromRgba(ko ? (f.colore | 0xFF000000u) : f.colore);
            if (f.Riempito) {
                if (conChiuse && chiuse[it->second] == 3)
                    p.setPen(Qt::NoPen);
                else
                    p.setPen(QPen(c, 0.5));
                p.setBrush(c);
            } else {
                p.setPen(QPen(c, 1.0));
                p.setBrush(Qt::NoBrush);
            }
            p.drawPolygon(poly);
        }
        p.setBrush(Qt::NoBrush);
    }
    // Lines are smoothed when the view is at rest and left rough during a drag, where speed
    // matters more.
    p.setRenderHint(QPainter::Antialiasing, !InMovimento);
    // While the view moves, these lines are drawn too; the faces with code 2 were left out above.
    if (InMovimento)
        for (const auto& g : ScenaVisVer.AssiMovimento) {
            const auto a = pr(g.a);
            const auto b = pr(g.b);
            QPen pen(QColor::fromRgba(g.colore));
            pen.setWidthF(g.spessore);
            p.setPen(pen);
            p.drawLine(QPointF(a[0], a[1]), QPointF(b[0], b[1]));
        }
    for (const auto& g : s.Segmenti) {
        const auto a = pr(g.a);
        const auto b = pr(g.b);
        // A segment of no length is the 3D panel's sphere (a hinge, a
        // monitored node): its round dot.
        if (g.a == g.b) {
            DisegnaPuntoPlot(p, QPointF(a[0], a[1]), g.colore, g.spessore);
            continue;
        }
        QPen pen(QColor::fromRgba(g.colore));
        pen.setWidthF(g.spessore);
        p.setPen(pen);
        p.drawLine(QPointF(a[0], a[1]), QPointF(b[0], b[1]));
    }
    // The panel's axes at the model's lower corner, on this picture's
    // projection.
    DisegnaAssi(p, pr);
}

void TPannelloVisVer::paintEvent(QPaintEvent*)
{
    QElapsedTimer orologio;
    orologio.start();
    // The destructor writes the elapsed time on leaving paintEvent. As this object is declared
    // before the painter it is destroyed after it, so the time includes the painter's own closing.
    struct TMisura {
        QElapsedTimer& o;
        double& ms;
        ~TMisura() { ms = static_cast<double>(o.nsecsElapsed()) / 1e6; }
    } misura{orologio, ultimoDisegnoMs_};
    QPainter p(this);
    if (DisegnoPlot)
        TPanel3D::Disegna(p, width(), height());
    else
        Disegna(p, width(), height());
    // The overlay runs before DisegnaHud because the window's overlay fills the heads-up label
    // that DisegnaHud then paints. In the other order the label would lag one paint behind.
    if (Sovrapposizione)
        Sovrapposizione(p, width(), height());
    DisegnaHud(p);
}

void TPannelloVisVer::mousePressEvent(QMouseEvent* e)
{
    // Remembered so that mouseMoveEvent can tell a click with a slight tremor from a drag.
    premuto_ = e->position().toPoint();
    trascina_ = false;
    TPanel3D::mousePressEvent(e);
}

void TPannelloVisVer::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::NoButton) {
        // More than 3 pixels, across and down added, make a drag: a move of (2, 1) is still a
        // click, (2, 2) is not. Once set, the flag holds until the release, even if the mouse
        // comes back.
        if ((e->position().toPoint() - premuto_).manhattanLength() > 3)
            trascina_ = true;
        InMovimento = trascina_;
        IdSottoMouse = 0;   // nothing is named while the view moves
        TPanel3D::mouseMoveEvent(e);
        return;
    }
    PosMouse = e->position().toPoint();
    const int32_t id = ElementoIn(PosMouse.x(), PosMouse.y());
    // The label follows the mouse, so over an element each move repaints. Over empty ground a
    // repaint is needed once, when the last element is left.
    if (id != IdSottoMouse || id > 0) {
        IdSottoMouse = id;
        update();
    }
}

void TPannelloVisVer::mouseReleaseEvent(QMouseEvent* e)
{
    // A left click on empty ground still calls Selezione, with id 0, and that is how a selection
    // is dropped.
    if (e->button() == Qt::LeftButton && !trascina_ && Selezione) {
        const QPoint p = e->position().toPoint();
        Selezione(ElementoIn(p.x(), p.y()));
    }
    // A right click (not a drag, which moves the view) ends the operation
    // in hand, as Escape does.
    if (e->button() == Qt::RightButton && !trascina_ && TerminaFunzioneOperativa) {
        // The hook is given a variable; what it may write there is not read back.
        bool termina = true;
        TerminaFunzioneOperativa(termina);
    }
    // Reset after the two tests above, which need to know whether this release ends a drag.
    trascina_ = false;
    if (InMovimento) {
        // The view at rest again: drawn whole.
        InMovimento = false;
        update();
    }
}

// The keys handled here change the camera and fall through to the repaint at the end. Other keys,
// and Escape when no operation is in hand, go to the base class and return without that repaint.
void TPannelloVisVer::keyPressEvent(QKeyEvent* e)
{
    // The view tools from the keyboard: arrows turn, + and - zoom, Home fits.
    switch (e->key()) {
    case Qt::Key_Left: RuotaVisVer(Camera, -15, 0); break;
    case Qt::Key_Right: RuotaVisVer(Camera, 15, 0); break;
    case Qt::Key_Up: RuotaVisVer(Camera, 0, 15); break;
    case Qt::Key_Down: RuotaVisVer(Camera, 0, -15); break;
    case Qt::Key_Plus: ZoomVisVer(Camera, 1.25); break;
    case Qt::Key_Minus: ZoomVisVer(Camera, 0.8); break;
    case Qt::Key_Home: AdattaVisVer(Camera); break;
    case Qt::Key_Escape:
        // The end of the operation in hand (a pick asked by the host).
        if (TerminaFunzioneOperativa) {
            bool termina = true;
            TerminaFunzioneOperativa(termina);
            return;
        }
        TPanel3D::keyPressEvent(e);
        return;
    default: TPanel3D::keyPressEvent(e); return;
    }
    update();
}

void TPannelloVisVer::enterEvent(QEnterEvent* e)
{
    TPanel3D::enterEvent(e);
    if (MouseEntrato)
        MouseEntrato();
}

// Without this the label of the last element would stay on the view after the mouse has gone.
void TPannelloVisVer::leaveEvent(QEvent*)
{
    if (IdSottoMouse != 0) {
        IdSottoMouse = 0;
        update();
    }
}

// ---------------------------------------------------------------------------
// The window.

TFormVisualizzaRisultatiVerifiche::TFormVisualizzaRisultatiVerifiche(nubrel::TInputMovra& modello, std::string base,
                                                                     std::string filePreferenze, QWidget* parent)
    : QDialog(parent), modello_(modello), base_(std::move(base)), filePreferenze_(std::move(filePreferenze))
{
    // The flag is on while the lists are built. It goes off before the signals are connected and
    // on again for the last filling, so that opening the window loads the results once.
    faseGeneraInterfaccia_ = true;
    VisualizzatoreApertoVisVer = this;
    FormEsportaBitmap = new vantor::TFormEsportaBitmap("RisVer", this);
    setObjectName(QStringLiteral("FormVisRisVer"));
    setWindowTitle(QCoreApplication::applicationName().isEmpty()
                       ? QStringLiteral("Visualizza Risultati Verifiche")
                       : QCoreApplication::applicationName() + QStringLiteral(" - Visualizza Risultati Verifiche"));
    resize(1300, 860);
    auto* h = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    Panel3D1 = new TPannelloVisVer(this);
    Panel3D1->setToolTip(QString());
    DivisoreDettaglio = new QSplitter(Qt::Horizontal, this);
    // The divider cannot squeeze either side to nothing, so the view and the results stay
    // reachable.
    DivisoreDettaglio->setChildrenCollapsible(false);
    DivisoreDettaglio->addWidget(Panel3D1);
    PanelDettaglio = new QWidget(DivisoreDettaglio);
    PanelDettaglio->setObjectName(QStringLiteral("PanelDettaglio"));
    auto* ld = new QVBoxLayout(PanelDettaglio);
    ld->setContentsMargins(0, 0, 0, 0);
    PanelDettaglio->setMinimumWidth(380);
    DivisoreDettaglio->addWidget(PanelDettaglio);
    DivisoreDettaglio->setStretchFactor(0, 3);
    DivisoreDettaglio->setStretchFactor(1, 2);
    PanelDettaglio->hide();
    PanelDettaglio->installEventFilter(this);
    sinistra->addWidget(DivisoreDettaglio, 1);
    auto* basso = new QHBoxLayout;
    StaticText1 = new QLabel(this);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setToolTip(QStringLiteral("Valore dell'elemento selezionato"));
    StaticText1->setMinimumWidth(200);
    Button1 = new QPushButton(QStringLiteral("Chiudi"), this);
    basso->addWidget(StaticText1, 1);
    basso->addWidget(Button1);
    sinistra->addLayout(basso);
    h->addLayout(sinistra, 1);

    auto* destra = new QWidget(this);
    Panel5 = destra;
    // Panel5 is a plain widget, so the window learns through its filter that the mouse has entered
    // it.
    destra->installEventFilter(this);
    destra->setFixedWidth(300);
    auto* v = new QVBoxLayout(destra);
    v->setContentsMargins(2, 2, 2, 2);

    auto* evid = new QGroupBox(QStringLiteral("Evidenzia"), destra);
    auto* he = new QHBoxLayout(evid);
    EditEx2 = new QSpinBox(evid);
    EditEx2->setRange(0, 1000000);
    EditEx2->setPrefix(QStringLiteral("Num "));
    CB_Evid_Elem = new QComboBox(evid);
    SpeedButton2 = new QPushButton(QStringLiteral("Trova"), evid);
    SpeedButton2->setToolTip(QStringLiteral("Trova elemento"));
    he->addWidget(EditEx2);
    he->addWidget(CB_Evid_Elem, 1);
    he->addWidget(SpeedButton2);
    v->addWidget(evid);

    v->addWidget(new QLabel(QStringLiteral("Considera elementi"), destra));
    CLB_Elementi = new QListWidget(destra);
    CLB_Elementi->setFlow(QListView::LeftToRight);
    CLB_Elementi->setWrapping(true);
    CLB_Elementi->setMaximumHeight(90);
    v->addWidget(CLB_Elementi);

    auto* mat = new QGroupBox(QStringLiteral("Materiale"), destra);
    auto* hm = new QHBoxLayout(mat);
    RG_Materiale = new QButtonGroup(this);
    // The button's id is its place in this list, 0 to 3, and Materiale returns that id to the
    // functions that build the lists. A new material has to keep these places.
    int k = 0;
    for (const char* t : {"C.A.", "Acciaio", "Legno", "Muratura"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), mat);
        RG_Materiale->addButton(r, k++);
        hm->addWidget(r);
    }
    // Masonry walls have results of their own: offered when the model has
    // any, and first when nothing of concrete, steel or timber is checked
    // beside them.
    bool muratura = false;
    // Storeys run from 0 to numPiani included and walls from 1, and the search stops at the first
    // masonry wall. A wall with Tamponamento other than 0 does not count, so a model whose masonry
    // is infill does not offer the button.
    for (int s = 0; s <= modello_.Muri.numPiani() && !muratura; ++s)
        for (int n = 1; n <= modello_.Muri.numElementi(s) && !muratura; ++n)
            muratura = modello_.Muri.Elem(s, n).Tamponamento == 0 &&
                       modello_.Muri.Elem(s, n).TipoMateriale == checkdata::MatMuratura;
    RG_Materiale->button(MaterialeMuraturaVisVer)->setVisible(muratura);
    RG_Materiale->button(0)->setChecked(true);
    v->addWidget(mat);

    CB_TipoVerifica = new QComboBox(destra);
    v->addWidget(CB_TipoVerifica);
    RG_Verifica = new QListWidget(destra);
    RG_Verifica->setSelectionMode(QAbstractItemView::SingleSelection);
    v->addWidget(RG_Verifica, 1);

    CB_SoloMaxMin = new QCheckBox(QStringLiteral("Solo massimo e minimo"), destra);
    CB_Range_0_1 = new QCheckBox(QStringLiteral("Range colore 0~1"), destra);
    v->addWidget(CB_SoloMaxMin);
    v->addWidget(CB_Range_0_1);

    auto* lim = new QHBoxLayout;
    EditExMinVal = new QLineEdit(destra);
    EditExMaxVal = new QLineEdit(destra);
    EditExMinVal->setPlaceholderText(QStringLiteral("Min"));
    EditExMaxVal->setPlaceholderText(QStringLiteral("Max"));
    SpeedButton4 = new QPushButton(QStringLiteral(">>"), destra);
    SpeedButton4->setToolTip(QStringLiteral("Modifica estremi"));
    SpeedButton5 = new QPushButton(QStringLiteral("Resetta valori"), destra);
    SpeedButton5->setToolTip(QStringLiteral("Resetta valori"));
    lim->addWidget(new QLabel(QStringLiteral("Min"), destra));
    lim->addWidget(EditExMinVal);
    lim->addWidget(new QLabel(QStringLiteral("Max"), destra));
    lim->addWidget(EditExMaxVal);
    lim->addWidget(SpeedButton4);
    v->addLayout(lim);
    v->addWidget(SpeedButton5);

    auto* vis = new QHBoxLayout;
    CB_VisioneSolida = new QCheckBox(QStringLiteral("Visione solida"), destra);
    CB_VisioneSolida->setChecked(true);
    CB_Vista = new QComboBox(destra);
    for (const char* n : NomiVisteAssiVisVer())
        CB_Vista->addItem(QString::fromUtf8(n));
    CB_Prospettiva = new QCheckBox(QStringLiteral("Prospettiva"), destra);
    CB_Sezioni = new QCheckBox(QStringLiteral("Sezioni aste"), destra);
    CB_Sezioni->setToolTip(QStringLiteral("Travi e pilastri disegnati con la loro sezione"));
    CB_Sezioni->setChecked(true);
    vis->addWidget(CB_VisioneSolida);
    vis->addWidget(CB_Prospettiva);
    v->addLayout(vis);
    v->addWidget(CB_Sezioni);
    v->addWidget(CB_Vista);
    // Zoom, fit and turns by steps, beside the mouse (left button turns,
    // right or middle button moves, the wheel zooms).
    auto* strumenti = new QHBoxLayout;
    strumenti->setSpacing(1);
    // The button is created through a reference to the member pointer, so one call both fills the
    // field and adds the button to the row.
    auto bottone = [&](QPushButton*& b, const char* testo, const char* suggerimento) {
        b = new QPushButton(QString::fromUtf8(testo), destra);
        b->setToolTip(QString::fromUtf8(suggerimento));
        b->setMaximumWidth(40);
        strumenti->addWidget(b);
    };
    bottone(BtZoomPiu, "+", "Zoom avanti");
    bottone(BtZoomMeno, "\u2212", "Zoom indietro");
    bottone(BtAdatta, "[ ]", "Adatta alla finestra");
    bottone(BtRuotaSx, "\u21b6", "Ruota a sinistra");
    bottone(BtRuotaDx, "\u21b7", "Ruota a destra");
    bottone(BtRuotaSu, "\u2191", "Ruota verso l'alto");
    bottone(BtRuotaGiu, "\u2193", "Ruota verso il basso");
    v->addLayout(strumenti);
    auto* filtri = new QHBoxLayout;
    CB_Piani = new QComboBox(destra);
    CB_Telai = new QComboBox(destra);
    CB_Piani->setToolTip(QStringLiteral("Piano visualizzato"));
    CB_Telai->setToolTip(QStringLiteral("Telaio visualizzato"));
    for (const auto& t : ElencoPianiVisVer(modello_))
        CB_Piani->addItem(QString::fromStdString(t));
    for (const auto& t : ElencoTelaiVisVer(modello_))
        CB_Telai->addItem(QString::fromStdString(t));
    filtri->addWidget(CB_Piani, 1);
    filtri->addWidget(CB_Telai, 1);
    v->addLayout(filtri);
    auto* comandi = new QHBoxLayout;
    BtRicarica = new QPushButton(QStringLiteral("Ricarica risultati"), destra);
    SpeedButton3 = new QPushButton(QStringLiteral("Esporta viste"), destra);
    SpeedButton3->setToolTip(QStringLiteral("Esporta viste"));
    SpeedButton1 = new QPushButton(QStringLiteral("Schema pianta"), destra);
    SpeedButton1->setToolTip(QStringLiteral("Visualizza schema pianta"));
    SpeedButton1->setCheckable(true);
    comandi->addWidget(BtRicarica);
    comandi->addWidget(SpeedButton3);
    v->addLayout(comandi);
    v->addWidget(SpeedButton1);

    // The floor-plan schema: a tool window over the viewer, a 4.2th of the
    // screen each way, hidden until asked for.
    FormSchemaPiantaMod3D = new TFormSchemaPiantaVisVer(this);
    // On a 1920 by 1080 screen this gives 457 by 257. Below about 1218 pixels of width the floor
    // of 290 takes over. Without a primary screen the schema keeps its own size.
    if (const QScreen* sc = QGuiApplication::primaryScreen()) {
        const QSize d = sc->size();
        FormSchemaPiantaMod3D->resize(std::max(290, static_cast<int>(std::nearbyint(d.width() / 4.2))),
                                      std::max(233, static_cast<int>(std::nearbyint(d.height() / 4.2))));
    }
    {
        std::vector<std::string> piani = ElencoPianiVisVer(modello_);
        // The first entry stands for every storey and has no plan of its own. From here on entry i
        // of CB_Piani is entry i - 1 of the schema's list, a shift the handlers below rely on.
        piani.erase(piani.begin());   // one storey at a time
        // Starts on the second storey of the list when there is more than one, otherwise on the
        // first.
        FormSchemaPiantaMod3D->ImpostaPiani(piani, piani.size() > 1 ? 1 : 0);
    }
    FormSchemaPiantaMod3D->PianoCambiato = [this](int) { AggiornaSchema(); };
    FormSchemaPiantaMod3D->ElementoSelezionato = [this](int32_t id) { Panel3D1Selezione(id); };
    // A frame picked in the schema is shown alone in 3D (none: every frame).
    FormSchemaPiantaMod3D->TelaioSelezionato = [this](int t) {
        // The index is checked because -1 or a frame not in the list must leave the choice alone.
        // Setting the combo raises its signal, which redraws the view.
        if (t >= 0 && t < CB_Telai->count())
            CB_Telai->setCurrentIndex(t);
    };
    FormSchemaPiantaMod3D->hide();
    h->addWidget(destra);

    // The overlay hook is what puts the legend and the label on the panel; it runs at each paint,
    // so it reads the current state and needs no call when that changes.
    Panel3D1->Sovrapposizione = [this](QPainter& p, int w, int hh) { DisegnaSovrapposizione(p, w, hh); };
    Panel3D1->Selezione = [this](int32_t id) { Panel3D1Selezione(id); };

    // What the window starts from: the model, the preferences, the families
    // that hold records, every family ticked, then the stored ticks.
    stato_ = TStatoVisVerifiche::DaModello(modello_, checkdata::PreferenzeVerifiche());
    // Comes before CreaElencoElementi, which passes these controls to the loader and asks stato_
    // whether the building is being assessed.
    controlli_ = ControlliRecordVisVer(base_, &modello_);
    CreaElencoElementi();
    for (int i = 0; i < CLB_Elementi->count(); ++i)
        CLB_Elementi->item(i)->setCheckState(Qt::Checked);
    if (!filePreferenze_.empty()) {
        std::vector<std::string> nomi;
        // Names and ticks run parallel to famiglie_, and so to the rows of CLB_Elementi. The ticks
        // start true, so a family without a stored value can stay shown.
        std::vector<bool> spunte(famiglie_.size(), true);
        for (auto f : famiglie_)
            nomi.push_back(NomiFamiglie[static_cast<std::size_t>(f)]);
        LeggiPrefVisRisVer(filePreferenze_, nomi, spunte);
        for (std::size_t i = 0; i < spunte.size(); ++i)
            CLB_Elementi->item(static_cast<int>(i))->setCheckState(spunte[i] ? Qt::Checked : Qt::Unchecked);
    }
    if (muratura) {
        bool altri = false;
        for (auto f : famiglie_)
            altri = altri || (f != TVisVerSelElem::SelElem_Pareti && f != TVisVerSelElem::SelElem_Solai &&
                              f != TVisVerSelElem::SelElem_Tamponamenti);
        // When the families with records are just walls, slabs or infills, masonry is chosen from
        // the start. This has to precede CreaElencoTipiVerifica, which builds the groups for the
        // chosen material.
        if (!altri)
            RG_Materiale->button(MaterialeMuraturaVisVer)->setChecked(true);
    }
    CreaElencoTipiVerifica();
    faseGeneraInterfaccia_ = false;

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(CB_TipoVerifica, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!faseGeneraInterfaccia_)
            CreaElencoVerifiche();
    });
    // idClicked answers to the user's click and not to setChecked, so the choices made above do
    // not reach it. For an assessed building the groups stay as they are and just the list of
    // results is rebuilt.
    connect(RG_Materiale, &QButtonGroup::idClicked, this, [this](int) {
        if (faseGeneraInterfaccia_)
            return;
        if (!stato_.Valutazione())
            CreaElencoTipiVerifica();
        CreaElencoVerifiche();
    });
    // A change of the row is what normally loads a result; CreaElencoVerifiche relies on it when
    // it selects row 0.
    connect(RG_Verifica, &QListWidget::currentRowChanged, this, [this](int) {
        if (!faseGeneraInterfaccia_)
            Aggiorna();
    });
    connect(CLB_Elementi, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (!faseGeneraInterfaccia_)
            Aggiorna();
    });
    for (auto* c : {CB_SoloMaxMin, CB_Range_0_1})
        connect(c, &QCheckBox::toggled, this, [this](bool) { Aggiorna(); });
    connect(CB_Evid_Elem, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!faseGeneraInterfaccia_)
            Aggiorna();
    });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { Aggiorna(); });
    // The one call that takes the limits typed by the user. The other buttons call Aggiorna
    // without them, so pressing any of those brings back the computed limits.
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { Aggiorna(true); });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { Aggiorna(); });
    connect(BtRicarica, &QPushButton::clicked, this, [this] { Aggiorna(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(CB_VisioneSolida, &QCheckBox::toggled, this, [this](bool b) {
        CB_Sezioni->setEnabled(b);
        Ridisegna();
    });
    connect(CB_Sezioni, &QCheckBox::toggled, this, [this](bool) { Ridisegna(); });
    // `activated` comes with each choice of the user, even of the entry already shown, so a view
    // turned by hand can be brought back by choosing it again.
    connect(CB_Vista, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(NomiVisteAssiVisVer().size())) {
            VistaDaAssiVisVer(Panel3D1->Camera, static_cast<TVistaAssiVisVer>(i));
            Panel3D1->update();
        }
    });
    // Camera changes need just a repaint: the scene is projected anew at each paint and is not
    // rebuilt.
    connect(CB_Prospettiva, &QCheckBox::toggled, this, [this](bool b) {
        Panel3D1->Camera.Ortografica = !b;
        Panel3D1->update();
    });
    // Connects a button to an operation on the camera. The operation is captured by copy because
    // the connection outlives this constructor.
    auto camera = [this](QPushButton* b, std::function<void(corlin::TCameraPlot&)> op) {
        connect(b, &QPushButton::clicked, this, [this, op] {
            op(Panel3D1->Camera);
            Panel3D1->update();
        });
    };
    camera(BtZoomPiu, [](corlin::TCameraPlot& c) { ZoomVisVer(c, 1.25); });
    camera(BtZoomMeno, [](corlin::TCameraPlot& c) { ZoomVisVer(c, 0.8); });
    camera(BtAdatta, [](corlin::TCameraPlot& c) { AdattaVisVer(c); });
    camera(BtRuotaSx, [](corlin::TCameraPlot& c) { RuotaVisVer(c, -15, 0); });
    camera(BtRuotaDx, [](corlin::TCameraPlot& c) { RuotaVisVer(c, 15, 0); });
    camera(BtRuotaSu, [](corlin::TCameraPlot& c) { RuotaVisVer(c, 0, 15); });
    camera(BtRuotaGiu, [](corlin::TCameraPlot& c) { RuotaVisVer(c, 0, -15); });
    for (auto* c : {CB_Piani, CB_Telai})
        connect(c, &QComboBox::currentIndexChanged, this, [this](int) {
            if (!faseGeneraInterfaccia_)
                Ridisegna();
        });
    // A storey shown alone in 3D is the schema's storey too.
    connect(CB_Piani, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Entry 3 here is entry 2 in the schema. The "every storey" entry has no counterpart, so
        // with i = 0 the schema keeps its storey.
        if (i > 0 && FormSchemaPiantaMod3D && FormSchemaPiantaMod3D->CB_Piano->currentIndex() != i - 1) {
            // With the signals blocked the schema's combo does not report the change back, and the
            // redraw below is asked for once, and just if the schema is visible.
            const QSignalBlocker blocco(FormSchemaPiantaMod3D->CB_Piano);
            FormSchemaPiantaMod3D->CB_Piano->setCurrentIndex(i - 1);
            if (FormSchemaPiantaMod3D->isVisible())
                AggiornaSchema();
        }
    });

    // With the flag on, selecting the first result does not load it; the single Aggiorna below
    // does. Otherwise the results would be read twice on opening.
    faseGeneraInterfaccia_ = true;
    CreaElencoVerifiche();
    faseGeneraInterfaccia_ = false;
    Aggiorna();
}

TFormVisualizzaRisultatiVerifiche::~TFormVisualizzaRisultatiVerifiche()
{
    // Runs before the base class deletes the children, so that the docked result windows are no
    // longer among them.
    SganciaDettagli();
    if (VisualizzatoreApertoVisVer == this)
        VisualizzatoreApertoVisVer = nullptr;
}

TFormVisualizzaRisultatiVerifiche* TFormVisualizzaRisultatiVerifiche::Aperto() { return VisualizzatoreApertoVisVer; }

// The camera is set directly as well as through the tick: setChecked raises its signal just when
// the state changes, so asking for the orthographic view with the box already unticked would raise
// none.
int TFormVisualizzaRisultatiVerifiche::showModal(bool visOrto)
{
    Panel3D1->Camera.Ortografica = visOrto;
    CB_Prospettiva->setChecked(!visOrto);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The families whose records are not this model's results, said once:
    // they are drawn as not checked.
    if (const auto& avvisi = controlli_.Avvisi; !avvisi.empty()) {
        std::string testo;
        for (const auto& a : avvisi)
            testo += (testo.empty() ? "" : "\n") + a + ".";
        vantor::dialoghi().Messaggio(testo, vantor::TTipoMessaggio::Avviso);
    }
    return exec();
}

int TFormVisualizzaRisultatiVerifiche::Materiale() const
{
    // checkedId is -1 when no button is checked; that counts as the first material.
    const int m = RG_Materiale->checkedId();
    return m < 0 ? 0 : m;
}

void TFormVisualizzaRisultatiVerifiche::CreaElencoElementi()
{
    TDatiVer conteggio;
    TSceltaVisVer c;
    c.Modello = &modello_;
    c.Controlli = &controlli_;
    // Asks for the counts without a result chosen, which is enough to know the families that have
    // records.
    CaricaRisultati(base_, c, true, conteggio);
    CLB_Elementi->clear();
    famiglie_.clear();
    CB_Evid_Elem->clear();
    for (int f = 0; f < NumFamiglieVisVer; ++f) {
        const auto fam = static_cast<TVisVerSelElem>(f);
        // Elements are numbered from 1 and slot 0 is unused, so a size of 1 still means no record.
        // A family with three records has size 4.
        if (conteggio[static_cast<std::size_t>(f)].size() <= 1)
            continue;
        // An assessed building has no balcony checks to show.
        if (fam == TVisVerSelElem::SelElem_Balconi && stato_.Valutazione())
            continue;
        auto* it = new QListWidgetItem(QString::fromUtf8(NomiFamiglie[static_cast<std::size_t>(f)]), CLB_Elementi);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
        // famiglie_, the rows of CLB_Elementi and the entries of CB_Evid_Elem grow together here.
        // The rest of the window goes from a row to its family by index, so the three must stay in
        // step.
        famiglie_.push_back(fam);
        CB_Evid_Elem->addItem(QString::fromUtf8(NomiFamiglie[static_cast<std::size_t>(f)]));
    }
}

void TFormVisualizzaRisultatiVerifiche::CreaElencoTipiVerifica()
{
    // The former value is put back at the end instead of false, because this runs both during the
    // construction, with the flag already on, and from a click.
    const bool fase = faseGeneraInterfaccia_;
    faseGeneraInterfaccia_ = true;
    gruppi_ = checks::CreaElencoTipiVerifica(stato_, Materiale());
    CB_TipoVerifica->clear();
    for (const auto& g : gruppi_)
        CB_TipoVerifica->addItem(QString::fromStdString(g.Testo));
    CB_TipoVerifica->setCurrentIndex(0);
    faseGeneraInterfaccia_ = fase;
}

void TFormVisualizzaRisultatiVerifiche::CreaElencoVerifiche()
{
    const bool fase = faseGeneraInterfaccia_;
    faseGeneraInterfaccia_ = true;
    // The index is -1 when there are no groups; the list of results is then empty.
    const int g = CB_TipoVerifica->currentIndex();
    verifiche_ = g >= 0 && g < static_cast<int>(gruppi_.size())
                     ? checks::CreaElencoVerifiche(stato_, gruppi_[static_cast<std::size_t>(g)].Codice, Materiale())
                     : std::vector<TVisVerifiche>{};
    RG_Verifica->clear();
    for (auto v : verifiche_)
        RG_Verifica->addItem(QString::fromUtf8(DescrVisVerifiche[v].Descr));
    // Put back before the row is chosen: from a handler, selecting row 0 must raise the reload,
    // while during the construction it must not. An empty list changes no row, hence the direct
    // call of Aggiorna further down.
    faseGeneraInterfaccia_ = fase;
    if (!verifiche_.empty())
        RG_Verifica->setCurrentRow(0);   // raises the reload when not filling
    else if (!faseGeneraInterfaccia_)
        Aggiorna();
}

bool TFormVisualizzaRisultatiVerifiche::HaVerificaScelta() const
{
    const int r = RG_Verifica->currentRow();
    return r >= 0 && r < static_cast<int>(verifiche_.size());
}

TVisVerifiche TFormVisualizzaRisultatiVerifiche::VerificaScelta() const
{
    // Falls back to the general outcome when no row is chosen. Callers that must tell the two
    // cases apart ask HaVerificaScelta first.
    return HaVerificaScelta() ? verifiche_[static_cast<std::size_t>(RG_Verifica->currentRow())] : Vis_Esito_Verifiche;
}

void TFormVisualizzaRisultatiVerifiche::CaricaRisultatiScelti()
{
    // Override cursors are stacked, so this one must be taken off exactly once on each way out: in
    // the catch, which returns, or at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        TSceltaVisVer c;
        c.Verifica = VerificaScelta();
        const int g = CB_TipoVerifica->currentIndex();
        c.Gruppo = g >= 0 && g < static_cast<int>(gruppi_.size()) ? gruppi_[static_cast<std::size_t>(g)].Codice : 0;
        c.Stato = stato_;
        c.Modello = &modello_;
        c.Controlli = &controlli_;
        c.FileCalcolo = base_ + ".calcolazione";   // where the check run read the solver's results
        // Gives the area of a section type, numbered from 1, as the product of its two sides. For
        // example 30 by 50 gives 1500. A number outside the list or a shape that is not
        // rectangular gives 0.
        c.AreaSezione = [this](int t) -> double {
            if (t <= 0 || t > modello_.EditorTipologie.numTipologie())
                return 0;
            const auto& s = modello_.EditorTipologie.Tipologia(t);
            return vantor2::FormaTipologia(s.Forma) == vantor2::TFormaTipologia::Rettangolare ? static_cast<double>(s.D[1]) * s.D[2] : 0.0;
        };
        if (!HaVerificaScelta()) {
            // No result for this material in this group: counts only.
            CaricaRisultati(base_, c, true, dati_);
        } else
            CaricaRisultati(base_, c, false, dati_);
    } catch (const std::exception& e) {
        // Taken off before the message, which would otherwise appear under the waiting cursor.
        QApplication::restoreOverrideCursor();
        // The loader may have filled some families before it failed. Emptying each of them keeps
        // half a reading off the view, which the caller goes on to draw without values.
        for (auto& d : dati_)
            d.clear();
        const std::string progetto = NomeArchivio.empty() ? std::string() : " del progetto \"" + NomeArchivio + "\"";
        vantor::dialoghi().Messaggio("Lettura dei risultati delle verifiche" + progetto + " non riuscita:\n" +
                                         TestoErroreVisVer(e.what(), base_),
                                     vantor::TTipoMessaggio::Errore);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TFormVisualizzaRisultatiVerifiche::Aggiorna(bool manuale)
{
    // The order matters: the colour scale is worked out from the loaded values and the options,
    // and the drawing needs all three. A failed load has already given its message and continues
    // with empty data.
    CaricaRisultatiScelti();
    // Starts from default options, so a family that is not in the list keeps the default tick.
    opzioni_ = {};
    for (int i = 0; i < CLB_Elementi->count() && i < static_cast<int>(famiglie_.size()); ++i)
        opzioni_.Spuntate[static_cast<std::size_t>(famiglie_[static_cast<std::size_t>(i)])] =
            CLB_Elementi->item(i)->checkState() == Qt::Checked;
    opzioni_.SoloMaxMin = CB_SoloMaxMin->isChecked();
    opzioni_.Range01 = CB_Range_0_1->isChecked();
    opzioni_.Manuale = manuale;
    if (manuale) {
        // A limit that is no number counts as 0.
        opzioni_.MinManuale = EditExMinVal->text().replace(',', '.').toFloat();
        opzioni_.MaxManuale = EditExMaxVal->text().replace(',', '.').toFloat();
    }
    scala_ = AggiornaScalaColori(VerificaScelta(), dati_, opzioni_, stato_);
    martellamento_ = LeggiMartellamentoVisVer(base_, &modello_, &controlli_);
    // The computed limits go into the fields, ready to be edited; with typed limits the fields are
    // left as the user wrote them.
    if (!manuale) {
        EditExMinVal->setText(QString::number(scala_.Min, 'f', scala_.Decimali));
        EditExMaxVal->setText(QString::number(scala_.Max, 'f', scala_.Decimali));
    }
    Ridisegna();
}

// Rebuilds the scene from the results in memory. The filters, the solid view and the highlight
// call it directly, since none of them changes dati_ or scala_.
void TFormVisualizzaRisultatiVerifiche::Ridisegna()
{
    TOpzioniDisegnoVisVer d;
    d.Controlli = &controlli_;
    d.Solida = CB_VisioneSolida->isChecked();
    d.Sezioni = CB_Sezioni->isChecked();
    d.IdEvidenziato = IdElemCorr;
    const int fe = CB_Evid_Elem->currentIndex();
    // The family to find comes from CB_Evid_Elem by index into famiglie_, the number from the
    // field beside it. With no family in the list the search fields keep their defaults.
    if (fe >= 0 && fe < static_cast<int>(famiglie_.size())) {
        d.FamigliaCercata = famiglie_[static_cast<std::size_t>(fe)];
        d.NumeroCercato = EditEx2->value();
    }
    // The filters: "Tutti ..." first in each list.
    d.Piano = CB_Piani->currentIndex() > 0 ? CB_Piani->currentIndex() - 1 : -1;
    // The two filters count differently. A storey is passed from 0 with -1 for every storey, a
    // frame as its place in the list with 0 for every frame: the fourth entry gives Piano 2 but
    // Telaio 3.
    d.Telaio = std::max(CB_Telai->currentIndex(), 0);
    // Has to be read before the scene is replaced. It is true at the first drawing, when the view
    // still needs its starting direction.
    const bool primo = Panel3D1->ScenaVisVer.Scena.Segmenti.empty() && Panel3D1->ScenaVisVer.Scena.Poligoni.empty();
    try {
        Panel3D1->ScenaVisVer = CreaScenaVisVer(modello_, base_, HaVerificaScelta() ? VerificaScelta() : Vis_Esito_Verifiche,
                                                dati_, scala_, opzioni_, d);
    } catch (const std::exception& e) {
        // A scene that could not be built is replaced by an empty one, so that the old picture
        // does not stay on under the new choices.
        Panel3D1->ScenaVisVer = {};
        vantor::dialoghi().Messaggio(std::string("Disegno della struttura non riuscito:\n") + e.what(),
                                     vantor::TTipoMessaggio::Errore);
    }
    // The view frames the whole model (beam depths included), whatever the
    // filters show, so that choosing a storey or a frame does not move it.
    TIngombroVisVer ing;
    IngombroModelloVisVer(modello_, ing);
    auto& sc = Panel3D1->ScenaVisVer.Scena;
    if (!ing.Vuoto()) {
        // An empty scene has no extents to join, so it takes the model's box as it is; otherwise
        // the two boxes are merged side by side on each axis.
        const bool vuota = sc.Segmenti.empty() && sc.Poligoni.empty();
        const corlin::TPunto3 a{ing.MinIngX, ing.MinIngY, ing.MinIngZ}, b{ing.MaxIngX, ing.MaxIngY, ing.MaxIngZ};
        for (std::size_t k = 0; k < 3; ++k) {
            sc.Minimo[k] = vuota ? a[k] : std::min(sc.Minimo[k], a[k]);
            sc.Massimo[k] = vuota ? b[k] : std::max(sc.Massimo[k], b[k]);
        }
    }
    Panel3D1->ImpostaScena(sc);
    // Later redraws skip this, so choosing another result or filter keeps the direction the user
    // has turned the view to.
    if (primo)
        VistaDaAssiVisVer(Panel3D1->Camera, TVistaAssiVisVer::Assonometrica);
    // A hidden schema is not kept up to date; SpeedButton1Click rebuilds it before showing it.
    if (FormSchemaPiantaMod3D && FormSchemaPiantaMod3D->isVisible())
        AggiornaSchema();
}

void TFormVisualizzaRisultatiVerifiche::AggiornaSchema()
{
    if (!FormSchemaPiantaMod3D)
        return;
    try {
        FormSchemaPiantaMod3D->ImpostaSchema(CreaSchemaPiantaVisVer(
            modello_, base_, FormSchemaPiantaMod3D->Piano(), std::max(CB_Telai->currentIndex(), 0),
            HaVerificaScelta() ? VerificaScelta() : Vis_Esito_Verifiche, dati_, scala_, opzioni_));
    } catch (const std::exception& e) {
        // As in the 3D view, an empty schema replaces one that no longer matches the choices.
        FormSchemaPiantaMod3D->ImpostaSchema({});
        vantor::dialoghi().Messaggio(std::string("Disegno dello schema pianta non riuscito:\n") + e.what(),
                                     vantor::TTipoMessaggio::Errore);
    }
}

void TFormVisualizzaRisultatiVerifiche::SpeedButton1Click()
{
    auto* f = FormSchemaPiantaMod3D;
    if (f->isVisible()) {
        f->hide();
        // Set explicitly, because the click has already flipped the checkable button. setChecked
        // does not raise `clicked`, so this method is not entered again.
        SpeedButton1->setChecked(false);
        return;
    }
    // Built before the window appears, since changes made while it was hidden were not drawn in
    // it.
    AggiornaSchema();
    // Its top-left corner at the panel's point (panel width - schema width, 0).
    const QPoint q = Panel3D1->mapToGlobal(QPoint(Panel3D1->width() - f->width(), 0));
    f->move(q);
    f->show();
    SpeedButton1->setChecked(true);
}

// Draws the title, the legend and the label of the element under the mouse. It serves both the
// screen and saved pictures, told apart by perImmagine_. `y` moves down with each row drawn, so a
// part that is absent leaves no gap.
void TFormVisualizzaRisultatiVerifiche::DisegnaSovrapposizione(QPainter& p, int, int)
{
    const bool risultato = HaVerificaScelta();
    const TVisVerifiche v = VerificaScelta();
    // The panel's texts are black on its light background, and black in a
    // saved picture.
    const QColor testo = Qt::black;
    QFont f = p.font();
    f.setPointSizeF(8.5);
    p.setFont(f);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int W = 30, H = 16, x0 = 5;
    int y = 5;
    p.setPen(testo);
    if (perImmagine_) {
        // A saved picture names what it shows: the group and the result,
        // then the storey and the frame shown alone, if any.
        const QString titolo = CB_TipoVerifica->currentText() +
                               (risultato ? QStringLiteral(" - ") + RG_Verifica->currentItem()->text() : QString());
        p.drawText(132, 14, titolo);
        QString filtro;
        if (CB_Piani->currentIndex() > 0)
            filtro = CB_Piani->currentText();
        if (CB_Telai->currentIndex() > 0)
            filtro += (filtro.isEmpty() ? QString() : QStringLiteral(" - ")) + CB_Telai->currentText();
        if (!filtro.isEmpty())
            p.drawText(132, 26, filtro);
    }
    if (risultato) {
        const TLegendaVisVer l = LegendaVisVer(v, Materiale(), scala_);
        // Outcome results have named colours in place of a scale. Vis_VerDiamTra has a pair of its
        // own, grey and blue, for the same two outcomes.
        if (VerificaEsito(v)) {
            // The outcome colours, named.
            const std::pair<vantor::TColor, const char*> voci[] = {
                {v == Vis_VerDiamTra ? RgbVisVer(192, 192, 192) : ColoreEsitoOk, "Verificato"},
                {v == Vis_VerDiamTra ? RgbVisVer(0, 0, 220) : ColoreEsitoKo, "Non verificato"},
                {ColoreNonVerificato, "Senza verifica"}};
            for (const auto& [c, t] : voci) {
                p.fillRect(x0, y, W, H, QColoreVisVer(c));
                p.setPen(testo);
                p.drawRect(x0, y, W, H);
                p.drawText(x0 + W + 4, y + 12, QString::fromUtf8(t));
                y += H;
            }
        } else {
            if (!l.Unita.empty()) {
                p.drawText(x0 + W, y + 12, QString::fromUtf8(l.Unita));
                y += H;
            }
            for (const auto& b : l.Bande) {
                // An empty band is skipped without moving `y`, so the bands that remain touch each
                // other.
                if (b.Vuota)
                    continue;
                p.fillRect(x0, y, W, H, QColoreVisVer(b.Colore));
                p.setPen(testo);
                p.drawLine(x0, y, x0, y + H);
                p.drawLine(x0 + W, y, x0 + W, y + H);
                if (!b.Testo.empty()) {
                    // On a scale the text is the limit at the band's upper edge, marked by a tick;
                    // for classes it names the band and stands inside it. For a band at y = 21 the
                    // baselines are 25 and 33.
                    if (!l.Classi) {
                        p.drawLine(x0, y, x0 + W + 3, y);
                        p.drawText(x0 + W + 5, y + 4, QString::fromUtf8(b.Testo));
                    } else
                        p.drawText(x0 + W + 5, y + 12, QString::fromUtf8(b.Testo));
                }
                y += H;
            }
            // Closes the lowest band, whose lower edge no other band draws.
            p.drawLine(x0, y, x0 + W, y);
            if (Panel3D1->ScenaVisVer.SenzaValore) {
                y += 4;
                p.fillRect(x0, y, W, H, QColoreVisVer(ColoreDisattivatoVisVer));
                p.setPen(testo);
                p.drawRect(x0, y, W, H);
                p.drawText(x0 + W + 4, y + 12, QStringLiteral("Senza valore"));
                y += H;
            }
        }
    }
    // The strengthening marked in the picture, by the colour of its outline.
    for (const auto& r : Panel3D1->ScenaVisVer.Rinforzi) { p.setPen(QPen(QColoreVisVer(r.Colore), 3)); p.drawRect(x0 + 2, y + 6, W - 4, H - 4); p.setPen(testo); p.drawText(x0 + W + 4, y + 18, QString::fromUtf8(r.Testo)); y += H; }
    // The element under the mouse, named on the screen only: the panel's
    // heads-up label, as the 3D editor's, which a saved picture never
    // holds; the status text is the screen's too.
    if (perImmagine_)
        return;
    // The label is emptied at each paint and filled again when an element is under the mouse, so
    // old positions do not pile up.
    Panel3D1->CancellaHud();
    const int32_t id = Panel3D1->IdSottoMouse;
    if (id > 0) {
        const auto righe = TestiElementoVisVer(id, v, dati_, &martellamento_);
        // Without a chosen result just the first line, the element's name, is shown; the second
        // line, where there is one, is the value and goes to the status text too.
        const std::vector<std::string> mostrate = risultato ? righe : std::vector<std::string>{righe.front()};
        StaticText1->setText(mostrate.size() >= 2 ? QString::fromUtf8(mostrate[1]) : QString());
        const QPoint m = Panel3D1->PosMouse + QPoint(12, 12);
        // The box is 16 pixels high for each line, so three lines take 48, and it stands 12 pixels
        // off the mouse on both axes.
        Panel3D1->DisegnaHudPoligono(QPolygonF(QRectF(m.x(), m.y(), 150, 16 * static_cast<int>(mostrate.size()))),
                                     QColor(128, 128, 128, 200));
        for (std::size_t k = 0; k < mostrate.size(); ++k)
            Panel3D1->DisegnaHudTesto2D(QPointF(m.x() + 3, m.y() + 13 + 16 * static_cast<int>(k)),
                                        QString::fromUtf8(mostrate[k]), Qt::white, p.font());
    } else
        StaticText1->clear();
}

// Answers a click in the 3D view or in the schema. Id 0, a click on empty ground, clears the
// highlight and stops after the redraw.
void TFormVisualizzaRisultatiVerifiche::Panel3D1Selezione(int32_t id)
{
    IdElemCorr = id;
    TVisVerSelElem f;
    int32_t n;
    DecodificaNumElem(id, f, n);
    // Redrawn before the results open, because a window opened there may be modal and the
    // highlight should already be in place.
    Ridisegna();
    if (n <= 0)
        return;
    const std::string cartella = std::filesystem::path(base_).parent_path().string();
    finestraDettaglio_ = nullptr;
    if (ApriRisultatiElemento) {
        ApriRisultatiElemento(f, n, cartella);
        // Has to come before the search below: it shows the panel when the hook has docked a
        // window in it. The last child that is not hidden becomes finestraDettaglio_, and a modal
        // window is looked for when there is none.
        AggiornaPannelloDettaglio();
        // Docked beside the view; else a window opened modal over the
        // viewer: the one on top.
        for (auto* w : PanelDettaglio->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                finestraDettaglio_ = w;
        if (!finestraDettaglio_)
            if (QWidget* w = QApplication::activeModalWidget(); w && w != this && w->isVisible())
                finestraDettaglio_ = w;
    } else
        MostraElementoSemplice(f, n);
}

// Tests isHidden and not isVisible: while the panel itself is hidden a docked window shown in it
// is not visible yet, so counting visible ones would never open the panel.
int TFormVisualizzaRisultatiVerifiche::FinestreAgganciate() const
{
    int n = 0;
    for (auto* w : PanelDettaglio->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        n += w->isHidden() ? 0 : 1;
    return n;
}

// Fits the panel to the windows docked in it. Installing the same filter again does not double it,
// so this can run after every change.
void TFormVisualizzaRisultatiVerifiche::AggiornaPannelloDettaglio()
{
    // Every window docked is watched: put away, the panel may go.
    for (auto* w : PanelDettaglio->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->installEventFilter(this);
    const bool mostra = FinestreAgganciate() > 0;
    // Acts just when the panel has to appear or go, so a divider moved by the user stays put when
    // a second window is docked.
    if (mostra != !PanelDettaglio->isHidden()) {
        PanelDettaglio->setVisible(mostra);
        // A result window needs its rows (captions and values) and its
        // section side by side: the panel opens on three fifths of the
        // width, the view keeps the rest; the divider moves them.
        const int tutta = DivisoreDettaglio->width();
        if (mostra && tutta > 0) {
            // With 1000 pixels in all the results take 600 and the view 400. With 500, three
            // fifths would be 300, so the least width of 380 wins and the view keeps 120.
            const int dettaglio = std::max(PanelDettaglio->minimumWidth(), tutta * 3 / 5);
            DivisoreDettaglio->setSizes({std::max(1, tutta - dettaglio), dettaglio});
        }
    }
}

void TFormVisualizzaRisultatiVerifiche::SganciaDettagli()
{
    if (!PanelDettaglio)
        return;
    // The dispatcher keeps its windows for the next opening: they leave
    // the viewer hidden and floating, never freed with it.
    for (auto* w : PanelDettaglio->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The filter goes first; otherwise hiding the window would queue another update of the
        // panel.
        w->removeEventFilter(this);
        w->hide();
        // Without a parent the window is not deleted together with the viewer's children.
        w->setParent(nullptr);
    }
    finestraDettaglio_ = nullptr;
}

void TFormVisualizzaRisultatiVerifiche::Panel5Enter()
{
    // Moving the mouse to the controls drops the highlight, unless the element's result window is
    // still open: then the highlight shows which element it belongs to.
    if (IdElemCorr <= 0 || (finestraDettaglio_ && finestraDettaglio_->isVisible()))
        return;
    IdElemCorr = 0;
    finestraDettaglio_ = nullptr;
    Ridisegna();
}

bool TFormVisualizzaRisultatiVerifiche::eventFilter(QObject* o, QEvent* e)
{
    if (o == Panel5 && e->type() == QEvent::Enter)
        Panel5Enter();
    // Watches the docked windows, the direct children of the panel. The update is queued and runs
    // once the event has been dealt with, so the panel is not shown or hidden in the middle of its
    // child's own change.
    if (PanelDettaglio && o != PanelDettaglio && o->parent() == PanelDettaglio &&
        (e->type() == QEvent::Hide || e->type() == QEvent::Show))
        QTimer::singleShot(0, this, [this] { AggiornaPannelloDettaglio(); });
    return QDialog::eventFilter(o, e);
}

// Used when no hook is set. It puts together the element's name, its value for the chosen result,
// the stored outcome and the check messages. Beams and columns are read from their records, which
// also give the messages; the other families go through their loaders and give the outcome alone.
void TFormVisualizzaRisultatiVerifiche::MostraElementoSemplice(TVisVerSelElem f, int32_t n)
{
    std::string t = std::string(NomiFamiglieSing[static_cast<std::size_t>(f)]) + " " + std::to_string(n) + "\n";
    const TVisVerifiche v = VerificaScelta();
    if (HaVerificaScelta()) {
        const auto righe = TestiElementoVisVer(IdElementoVisVer(f, n), v, dati_);
        std::string d = DescrVisVerifiche[v].Descr;
        t += d + ": " + (righe.size() >= 2 ? righe[1] : std::string("nessun valore")) + "\n";
    }
    // The outcome the check run stored, and its messages.
    TSceltaVisVer c;
    c.Stato = stato_;
    TDatiVerFamiglia esito;
    std::string messaggi;
    try {
        // The record files are opened under a name shared by the program, so it is set when it
        // differs from this viewer's project.
        if (checkdata::NomeFileTmp() != std::filesystem::path(base_))
            checkdata::ImpostaNomeFileTmp(base_);
        if (f == TVisVerSelElem::SelElem_Travi && std::filesystem::exists(base_ + ".Campate")) {
            checkdata::TCampata::FileApri(false);
            auto r = std::make_unique<checkdata::TCampata>();
            // Elements count from 1 and records from 0, so element 5 is record 4. A number beyond
            // the file leaves `esito` empty, which reads below as a check not run.
            if (n <= checkdata::TCampata::FileSize()) {
                r->FileRead(n - 1);
                esito.assign(static_cast<std::size_t>(n) + 1, {});
                const uint8_t e = r->EsitoVerifica;
                // The first value is 0 for a failed check and 1 otherwise; the second tells
                // whether there was a check at all, so a record with EV_None does not pass for
                // verified.
                esito[static_cast<std::size_t>(n)] = {e == checkdata::EV_KO ? 0.0f : 1.0f, e != checkdata::EV_None};
                // The messages are not stored as text: they are written again from the record into
                // a temporary log, and just for a failed element.
                TGiornaleVerifiche g;
                if (e == checkdata::EV_KO)
                    VisualizzaErroriCampata(*r, g);
                messaggi = g.Testo();
            }
            checkdata::TCampata::FileChiudi();
        } else if (f == TVisVerSelElem::SelElem_Pilastri && std::filesystem::exists(base_ + ".Colonne")) {
            checkdata::TColonna::FileApri(false);
            auto r = std::make_unique<checkdata::TColonna>();
            if (n <= checkdata::TColonna::FileSize()) {
                r->FileRead(n - 1);
                esito.assign(static_cast<std::size_t>(n) + 1, {});
                const uint8_t e = r->EsitoVerifica;
                // The same pair as for beams: value 0 or 1, and whether the check was run.
                esito[static_cast<std::size_t>(n)] = {e == checkdata::EV_KO ? 0.0f : 1.0f, e != checkdata::EV_None};
                TGiornaleVerifiche g;
                if (e == checkdata::EV_KO)
                    VisualizzaErroriColonna(*r, g);
                messaggi = g.Testo();
            }
            checkdata::TColonna::FileChiudi();
        } else {
            using L = void (*)(const std::string&, const TSceltaVisVer&, bool, TDatiVerFamiglia&);
            // Indexed by the family, so the loaders must stand in the order of TVisVerSelElem. A
            // new family needs its entry in the same place.
            static const L caricatori[NumFamiglieVisVer] = {
                CaricaRisultatiTravi,   CaricaRisultatiPilastri, CaricaRisultatiPareti,     CaricaRisultatiPlatee,
                CaricaRisultatiSolai,   CaricaRisultatiBalconi,  CaricaRisultatiPlinti,     CaricaRisultatiPali,
                CaricaRisultatiNodiStru, CaricaRisultatiTamponamenti, CaricaRisultatiVolte};
            caricatori[static_cast<std::size_t>(f)](base_, c, false, esito);
        }
    } catch (const std::exception& e) {
        // A record that cannot be read does not stop the message: the reason takes the place of
        // the check's messages, above which the outcome is still given.
        messaggi = e.what();
    }
    std::string es = "Verifica non eseguita";
    // The size is tested before the element is read, since `esito` may be empty. Pre comes next,
    // because Val means nothing without a check.
    if (static_cast<std::size_t>(n) < esito.size() && esito[static_cast<std::size_t>(n)].Pre)
        es = esito[static_cast<std::size_t>(n)].Val >= 1 ? "Verifiche soddisfatte" : "Verifiche NON soddisfatte";
    t += "Esito: " + es;
    if (!messaggi.empty())
        t += "\n\n" + messaggi;
    vantor::dialoghi().Messaggio(t, vantor::TTipoMessaggio::Informazione);
}

void TFormVisualizzaRisultatiVerifiche::AggiornaRisultati()
{
    // MostraRisultatiVerifiche hands this flag to its caller, who learns from it that results
    // changed while the viewer was open.
    FlagModificheInterattive = true;
    Aggiorna();
}

bool TFormVisualizzaRisultatiVerifiche::SalvaImmagine(const std::string& file, int w, int h)
{
    if (w <= 0 || h <= 0)
        return false;
    // The element under the mouse is the panel's heads-up label, never
    // part of a saved view.
    return Panel3D1->SalvaVistaBMP(file, w, h, [this](QPainter& p, int w, int h) {
        // On just while the overlay is painted into the picture: it adds the title and leaves out
        // the label under the mouse, then the screen goes back to its own form.
        perImmagine_ = true;
        DisegnaSovrapposizione(p, w, h);
        perImmagine_ = false;
    });
}

void TFormVisualizzaRisultatiVerifiche::ScriviPreferenze()
{
    // Without a file name the ticks are not kept.
    if (filePreferenze_.empty())
        return;
    std::vector<std::string> nomi;
    std::vector<bool> spunte;
    // Goes by the shorter of the two lists, so names and ticks stay paired.
    for (int i = 0; i < CLB_Elementi->count() && i < static_cast<int>(famiglie_.size()); ++i) {
        nomi.push_back(NomiFamiglie[static_cast<std::size_t>(famiglie_[static_cast<std::size_t>(i)])]);
        spunte.push_back(CLB_Elementi->item(i)->checkState() == Qt::Checked);
    }
    ScriviPrefVisRisVer(filePreferenze_, nomi, spunte);
}

bool TFormVisualizzaRisultatiVerifiche::SpeedButton3Click(bool mostra)
{
    // Through a picture in the temporary folder, as any 3D window hands its
    // view to the collection; the collection keeps its own copy.
    // The process's own name: two programs open at once do not share it.
    const std::filesystem::path file = std::filesystem::path(QDir::tempPath().toStdString()) /
                                       ("vista-" + std::to_string(QCoreApplication::applicationPid()) + ".bmp");
    // The view is added just if the picture was written, as && stops at the first failure.
    const bool fatto = SalvaImmagine(file.string()) && FormEsportaBitmap->AggiungiVista(file);
    std::error_code ec;
    // Removed whether or not the view was added. The form with an error code does not throw, so a
    // file that cannot be deleted does not break the export.
    std::filesystem::remove(file, ec);
    if (!fatto) {
        vantor::dialoghi().Messaggio("Impossibile creare l'immagine della vista", vantor::TTipoMessaggio::Errore);
        return false;
    }
    // With `mostra` false the view joins the collection without opening its window.
    if (mostra)
        FormEsportaBitmap->exec();
    return true;
}

void TFormVisualizzaRisultatiVerifiche::done(int r)
{
    // However the window closes ("Chiudi", Esc, its close box). The views
    // go into the report paragraph's folder first: a failure is said and
    // the window closes all the same (the views written stay).
    // Written once: a second close of the same window writes no copies.
    if (!pathViste.empty() && !visteEsportate_ && FormEsportaBitmap->NumViste() > 0) {
        // Set before the export starts, so a failed export is not tried again by a second close
        // either.
        visteEsportate_ = true;
        try {
            nomiViste = FormEsportaBitmap->EsportaViste(pathViste);
        } catch (const vantor::EMovra& e) {
            vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Errore);
            // After a failure the list is empty and numViste becomes 0, so the caller does not
            // name views from an incomplete export.
            nomiViste.clear();
        }
        numViste = static_cast<int>(nomiViste.size());
    }
    // The window closes all the same: the ticks saved before stay.
    try {
        // Comes after the export and has its own try, so that neither failure prevents the other
        // step or the closing.
        ScriviPreferenze();
    } catch (const vantor::EMovra& e) {
        vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Avviso);
    }
    if (FormSchemaPiantaMod3D)
        FormSchemaPiantaMod3D->hide();
    // Lets the result windows go before the panel is hidden and while the viewer still exists; the
    // destructor repeats the call, which then finds nothing to release.
    SganciaDettagli();
    PanelDettaglio->hide();
    // Comes last because it ends the modal loop started by showModal.
    QDialog::done(r);
}

// Opens the viewer and waits for it to close. It returns the names of the exported views, an empty
// list when no folder was given, no view was collected or the export failed.
std::vector<std::string> MostraRisultatiVerifiche(QWidget* parent, nubrel::TInputMovra& modello,
                                                  const std::string& base, const std::string& pathViste,
                                                  bool* modificheInterattive, const std::string& nomeArchivio)
{
    const std::string pref =
        (std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "PrefVisRisVer.dat").string();
    // The window lives in this function, so the flag and the names are read after showModal
    // returns and before it is destroyed.
    TFormVisualizzaRisultatiVerifiche f(modello, base, pref, parent);
    f.pathViste = pathViste;
    f.NomeArchivio = nomeArchivio;
    // Opens in the orthographic view; the perspective is left to the tick in the window.
    f.showModal(true);
    // The caller may pass null when it does not need to know about changes.
    if (modificheInterattive)
        *modificheInterattive = f.FlagModificheInterattive;
    return f.nomiViste;
}

} // namespace checks
