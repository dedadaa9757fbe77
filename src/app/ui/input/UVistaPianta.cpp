/*
 * Draws the plan of one storey of the structural model and turns mouse input into selections, pans
 * and zooms. Aggiorna rebuilds a flat list of drawable elements from the model, and painting, hit
 * testing, counting and fitting all work on that list, so a model change shows only after Aggiorna
 * has run again. The order of the list is the drawing order, from rafts up to fixed lines.
 * Geometry stays in model centimetres; ASchermo and DaSchermo convert it with a shared centre and
 * scale. The view refits itself on each rebuild or resize until a zoom or pan switches that off,
 * and AdattaVista switches it on again.
 */
#include "app/ui/input/UVistaPianta.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/nubrel/Inputmovra.h"

using movra::TTipoElementoPianta;

namespace {

// Width (cm) of a section seen in plan: its bounding box across the member.
double LarghezzaSezione(const nubrel::TInputMovra& m, int sezione)
{
    // Section numbers start at 1. A number out of range, an empty outline, a zero width or an
    // error from the section editor gives 20 cm, so the member is still drawn.
    if (sezione < 1 || sezione > m.EditorTipologie.numTipologie())
        return 20;
    try {
        const auto v = m.EditorTipologie.getVerticiSezione(sezione);
        if (v.empty() || v.front().empty())
            return 20;
        // Only the first contour and its X extent count: X from 5 to 35 gives a width of 30.
        float lo = v.front().front().X, hi = lo;
        for (const auto& p : v.front()) {
            lo = std::min(lo, p.X);
            hi = std::max(hi, p.X);
        }
        return hi > lo ? hi - lo : 20;
    } catch (const vantor::EMovra&) {
        return 20;
    }
}

// A band of width w around the segment a-b.
QPolygonF Fascia(QPointF a, QPointF b, double w)
{
    const QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    // Coincident ends have no direction to offset from; the empty polygon avoids a division by
    // zero.
    if (l <= 0)
        return {};
    // Normal to the segment, half the width long. For a = (0,0), b = (400,0), w = 30 it is (0,15),
    // and the corners are (0,15), (400,15), (400,-15), (0,-15). ElementoIn relies on this order:
    // corners 0 and 3 lie at a, 1 and 2 at b.
    const QPointF n(-d.y() / l * w / 2, d.x() / l * w / 2);
    return QPolygonF({a + n, b + n, b - n, a - n});
}

double DistanzaSegmento(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l2 = d.x() * d.x() + d.y() * d.y();
    double t = l2 > 0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

} // namespace

TVistaPianta::TVistaPianta(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(300, 240);
    setMouseTracking(false);
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(false);
}

// Keeps the bare pointer and reads through it on later rebuilds and fits, so the model must
// outlive its use here. Null empties the plan. A new model also turns automatic fitting back on.
void TVistaPianta::setModello(const nubrel::TInputMovra* m)
{
    m_ = m;
    adattaAutomatico_ = true;
    Aggiorna();
}

void TVistaPianta::setPiano(int piano)
{
    if (piano == piano_)
        return;
    // Element numbers restart on each storey, so the old selection would point at an unrelated
    // element. The list is rebuilt before the signal, so that slots already see the new storey.
    piano_ = piano;
    selTipo_ = TTipoElementoPianta::Nessuno;
    selNum_ = 0;
    Aggiorna();
    emit selezioneCambiata(static_cast<int>(selTipo_), selNum_);
}

// Appends the storey's rafts or floors; m_ must not be null, which Aggiorna checks first. An
// element keeps its model number even when an earlier one was skipped.
void TVistaPianta::AggiungiSolai(bool platee)
{
    const auto& c = platee ? m_->SolaiPlatee : m_->SolaiMaglie;
    for (int n = 1; n <= c.numElementi(piano_); ++n) {
        TElemento e;
        e.Tipo = platee ? TTipoElementoPianta::Platea : TTipoElementoPianta::Solaio;
        e.Num = n;
        try {
            for (const auto& p : c.getPoligono2D(n, piano_))
                e.Forma << QPointF(p.X, p.Y);
        } catch (const vantor::EMovra&) {
            continue; // an outline on a missing fixed line is not drawn
        }
        e.Etichetta = QString::number(n);
        elementi_.push_back(std::move(e));
    }
}

void TVistaPianta::Aggiorna()
{
    elementi_.clear();
    // Without a model, or with a storey out of range, the list stays empty.
    if (m_ && piano_ >= 0 && piano_ <= nubrel::MaxPiani) {
        const auto& m = *m_;
        // Rafts go in before floors: painting follows this order, and ElementoIn searches it
        // backwards for these two types.
        AggiungiSolai(true);
        AggiungiSolai(false);
        for (int n = 1; n <= m.Muri.numElementi(piano_); ++n) {
            const auto w = m.Muri.getMuro(n, piano_);
            TElemento e;
            e.Tipo = TTipoElementoPianta::Muro;
            e.Num = n;
            // A wall thinner than 1 cm is drawn 1 cm wide so that it stays visible.
            e.Forma = Fascia({w.X1, w.Y1}, {w.X2, w.Y2}, std::max(1.0f, w.Spessore));
            elementi_.push_back(std::move(e));
        }
        // Finds a node's plan position, or returns false when storey or number is out of range;
        // the caller then leaves the member out. The storey is a parameter because a member's two
        // ends each carry their own.
        auto posNodo = [&](int piano, int nodo, QPointF& p) {
            if (piano < 0 || piano > nubrel::MaxPiani || nodo < 1 || nodo > m.GestioneNodi.numElementi(piano))
                return false;
            const auto n = m.GestioneNodi.getNodo(piano, nodo);
            p = QPointF(n.X, n.Y);
            return true;
        };
        // Beams first, columns over them.
        for (int pass = 0; pass < 2; ++pass)
            for (int n = 1; n <= m.GestioneAste.numElementi(piano_); ++n) {
                const auto a = m.GestioneAste.getAsta1(piano_, n);
                const bool orizzontale = nubrel::AstaOrizzontale(a.TipoAsta);
                // Pass 0 keeps the horizontal members, pass 1 the others.
                if (orizzontale != (pass == 0))
                    continue;
                TElemento e;
                e.Num = n;
                if (orizzontale) {
                    QPointF p1, p2;
                    if (!posNodo(a.Piano1, a.Filo1, p1) || !posNodo(a.Piano2, a.Filo2, p2))
                        continue;
                    e.Tipo = TTipoElementoPianta::Trave;
                    e.Forma = Fascia(p1, p2, LarghezzaSezione(m, a.Sezione));
                } else {
                    // A column is placed at its second end, the node given by Piano2 and Filo2.
                    QPointF p;
                    if (!posNodo(a.Piano2, a.Filo2, p))
                        continue;
                    e.Tipo = TTipoElementoPianta::Pilastro;
                    e.Punto = p;
                    // The section's outline around its centre, turned by the
                    // section's and the column's angles.
                    vantor::TMatPointS v;
                    double ang = 0;
                    if (a.Sezione >= 1 && a.Sezione <= m.EditorTipologie.numTipologie()) {
                        try {
                            v = m.EditorTipologie.getVerticiSezione(a.Sezione);
                        } catch (const vantor::EMovra&) {
                        }
                        ang = m.EditorTipologie.getAngle(a.Sezione) + m.Pilastri.getPilastro(a.Filo2, piano_).Rotazione;
                    }
                    // An invalid section, a failed read or an outline with fewer than three points
                    // is replaced by a 20 cm square.
                    if (v.empty() || v.front().size() < 3)
                        v = {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}};
                    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
                    for (const auto& q : v.front()) {
                        x0 = std::min<double>(x0, q.X); x1 = std::max<double>(x1, q.X);
                        y0 = std::min<double>(y0, q.Y); y1 = std::max<double>(y1, q.Y);
                    }
                    const double c = std::cos(ang * std::numbers::pi / 180), s = std::sin(ang * std::numbers::pi / 180);
                    for (const auto& q : v.front()) {
                        // The centre is that of the bounding box, not the centroid, and it lands
                        // on the node. For a 30 x 50 section turned by 90 degrees, corner (30,50)
                        // has offset (15,25) and ends at (-25,15) from the node.
                        const double x = q.X - (x0 + x1) / 2, y = q.Y - (y0 + y1) / 2;
                        e.Forma << p + QPointF(x * c - y * s, x * s + y * c);
                    }
                }
                elementi_.push_back(std::move(e));
            }
        for (int n = 1; n <= m.GestioneNodi.numElementi(piano_); ++n) {
            const auto x = m.GestioneNodi.getNodo(piano_, n);
            TElemento e;
            e.Tipo = TTipoElementoPianta::Nodo;
            e.Num = n;
            e.Punto = QPointF(x.X, x.Y);
            elementi_.push_back(std::move(e));
        }
        // Fixed lines belong to the whole model, so they appear on every valid storey. Being last,
        // they are drawn over everything else.
        for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
            const auto x = m.FiliFissi.getFilo(f);
            TElemento e;
            e.Tipo = TTipoElementoPianta::Filo;
            e.Num = f;
            e.Punto = QPointF(x.X, x.Y);
            e.Etichetta = QString::number(f);
            elementi_.push_back(std::move(e));
        }
    }
    // The selection is held as type and number, so it survives a rebuild as long as an element
    // with both is still in the list.
    if (!Selezionato()) {
        selTipo_ = TTipoElementoPianta::Nessuno;
        selNum_ = 0;
    }
    // Until the user zooms or pans, the view follows the model.
    if (adattaAutomatico_)
        AdattaVista();
    update();
}

// Counts what is in the list, which can be less than the model holds, since elements with missing
// nodes or outlines are skipped.
int TVistaPianta::NumDisegnati(TTipoElementoPianta tipo) const
{
    return static_cast<int>(std::count_if(elementi_.begin(), elementi_.end(), [tipo](const TElemento& e) { return e.Tipo == tipo; }));
}

void TVistaPianta::AdattaVista()
{
    // The whole model (every fixed line and node of the storey), so that
    // changing storey keeps the frame.
    // Bounds by hand: QRectF::united ignores empty rectangles (single points).
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The first point sets the bounds; starting from the zeros above would always pull the origin
    // into the frame.
    bool primo = true;
    auto estendi = [&](QPointF p) {
        if (primo) { x0 = x1 = p.x(); y0 = y1 = p.y(); primo = false; }
        x0 = std::min(x0, p.x()); x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y()); y1 = std::max(y1, p.y());
    };
    for (const auto& e : elementi_) {
        // Nodes and fixed lines have no outline and count with their point.
        if (e.Forma.isEmpty()) estendi(e.Punto);
        for (const auto& p : e.Forma) estendi(p);
    }
    if (m_)
        for (int f = 1; f <= m_->FiliFissi.numFili(); ++f) {
            const auto x = m_->FiliFissi.getFilo(f);
            estendi(QPointF(x.X, x.Y));
        }
    adattaAutomatico_ = true;
    if (primo) {
        centro_ = {0, 0};
        scala_ = 0.5;
    } else {
        centro_ = QPointF((x0 + x1) / 2, (y0 + y1) / 2);
        // Extents below 1 m are raised to 1 m, so a single point does not cause a division by zero
        // or a huge scale.
        const double w = std::max(x1 - x0, 100.0), h = std::max(y1 - y0, 100.0);
        // Leaves 30 pixels on each side and takes the tighter direction. A 1000 x 500 cm plan in a
        // 600 x 400 widget gives min(540/1000, 340/500) = 0.54 pixels per cm.
        scala_ = std::min((width() - 60) / w, (height() - 60) / h);
        // A widget 60 pixels wide or less would give a zero or negative scale, which would break
        // DaSchermo and mirror the plan.
        if (!(scala_ > 0))
            scala_ = 0.5;
    }
    update();
}

void TVistaPianta::Zoom(double fattore, QPointF fisso)
{
    adattaAutomatico_ = false;
    // Must be read before the scale changes, as it is the model point that has to stay put. With
    // width 600, centre x 0, scale 0.5 and the cursor at x 400, p.x is 200; after doubling, the
    // centre moves to 100 and 200 still maps to 400.
    const QPointF p = DaSchermo(fisso);
    scala_ = std::clamp(scala_ * fattore, 1e-4, 1e3);
    // Keep p under the same screen point.
    centro_ = p - QPointF((fisso.x() - width() / 2.0) / scala_, -(fisso.y() - height() / 2.0) / scala_);
    update();
}

// Model to widget pixels, with the centre in the middle of the widget. Y changes sign because it
// grows upwards in the plan and downwards on screen.
QPointF TVistaPianta::ASchermo(QPointF p) const
{
    return {(p.x() - centro_.x()) * scala_ + width() / 2.0, -(p.y() - centro_.y()) * scala_ + height() / 2.0};
}

// Exact inverse of ASchermo. It divides by the scale, which AdattaVista and Zoom keep above zero.
QPointF TVistaPianta::DaSchermo(QPointF s) const
{
    return {(s.x() - width() / 2.0) / scala_ + centro_.x(), -(s.y() - height() / 2.0) / scala_ + centro_.y()};
}

// Selects an element of the current list; one that is not there clears the selection instead. The
// signal goes out even when nothing changed.
void TVistaPianta::Seleziona(TTipoElementoPianta tipo, int num)
{
    selTipo_ = tipo;
    selNum_ = num;
    if (!Selezionato()) {
        selTipo_ = TTipoElementoPianta::Nessuno;
        selNum_ = 0;
    }
    update();
    emit selezioneCambiata(static_cast<int>(selTipo_), selNum_);
}

// The pointer refers into the element list, so it is valid only until the next Aggiorna.
const TVistaPianta::TElemento* TVistaPianta::Selezionato() const
{
    for (const auto& e : elementi_)
        if (e.Tipo == selTipo_ && e.Num == selNum_ && selTipo_ != TTipoElementoPianta::Nessuno)
            return &e;
    return nullptr;
}

// Nearest fixed line less than 9 pixels from s, or 0 when there is none. Distances are measured on
// screen, so picking is equally easy at every zoom. On a tie the lower number wins.
int TVistaPianta::FiloIn(QPointF s) const
{
    int migliore = 0;
    double d = 9;
    for (const auto& e : elementi_)
        if (e.Tipo == TTipoElementoPianta::Filo) {
            const QPointF q = ASchermo(e.Punto);
            const double x = std::hypot(q.x() - s.x(), q.y() - s.y());
            if (x < d) { d = x; migliore = e.Num; }
        }
    return migliore;
}

// Finds the element under a screen point by priority: columns, walls and beams, fixed lines,
// nodes, then floors and rafts. Small elements come before the surfaces they lie on, which would
// otherwise hide them from the mouse.
std::pair<TTipoElementoPianta, int> TVistaPianta::ElementoIn(QPointF s) const
{
    const QPointF p = DaSchermo(s);
    // Four pixels expressed in model units, 8 cm at scale 0.5.
    const double tol = 4 / scala_;
    for (const auto& e : elementi_)
        if (e.Tipo == TTipoElementoPianta::Pilastro && e.Forma.containsPoint(p, Qt::OddEvenFill))
            return {e.Tipo, e.Num};
    for (const auto& e : elementi_)
        if ((e.Tipo == TTipoElementoPianta::Trave || e.Tipo == TTipoElementoPianta::Muro) && e.Forma.size() == 4) {
            // Rebuilds the axis and half width from the band's corners. A 30 cm beam at scale 0.5
            // is hit up to 15 + 8 = 23 cm from its axis, so thin members can still be clicked when
            // zoomed out.
            const QPointF a = (e.Forma[0] + e.Forma[3]) / 2, b = (e.Forma[1] + e.Forma[2]) / 2;
            const double mezza = std::hypot(e.Forma[0].x() - e.Forma[3].x(), e.Forma[0].y() - e.Forma[3].y()) / 2;
            if (DistanzaSegmento(p, a, b) <= mezza + tol)
                return {e.Tipo, e.Num};
        }
    if (const int f = FiloIn(s))
        return {TTipoElementoPianta::Filo, f};
    for (const auto& e : elementi_)
        if (e.Tipo == TTipoElementoPianta::Nodo && std::hypot(p.x() - e.Punto.x(), p.y() - e.Punto.y()) <= 2 * tol)
            return {e.Tipo, e.Num};
    // Floors over rafts: the last drawn is on top.
    for (auto it = elementi_.rbegin(); it != elementi_.rend(); ++it)
        if ((it->Tipo == TTipoElementoPianta::Solaio || it->Tipo == TTipoElementoPianta::Platea) &&
            it->Forma.containsPoint(p, Qt::OddEvenFill))
            return {it->Tipo, it->Num};
    return {TTipoElementoPianta::Nessuno, 0};
}

void TVistaPianta::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(250, 250, 246));
    g.setRenderHint(QPainter::Antialiasing, true);
    auto schermo = [&](const QPolygonF& f) {
        QPolygonF r;
        for (const auto& p : f) r << ASchermo(p);
        return r;
    };
    QFont piccolo = font();
    // A font sized in pixels reports a point size of -1; the lower bound of 6 covers that too.
    piccolo.setPointSizeF(std::max(6.0, piccolo.pointSizeF() * 0.8));
    g.setFont(piccolo);

    for (const auto& e : elementi_) {
        switch (e.Tipo) {
        case TTipoElementoPianta::Platea:
            g.setPen(QPen(QColor(120, 110, 90), 1));
            g.setBrush(QBrush(QColor(200, 190, 170), Qt::BDiagPattern));
            g.drawPolygon(schermo(e.Forma));
            break;
        case TTipoElementoPianta::Solaio: {
            g.setPen(QPen(QColor(170, 150, 80), 1, Qt::DashLine));
            g.setBrush(QColor(250, 236, 180, 150));
            const QPolygonF s = schermo(e.Forma);
            g.drawPolygon(s);
            g.setPen(QColor(130, 110, 40));
            g.drawText(s.boundingRect(), Qt::AlignCenter, "S" + e.Etichetta);
            break;
        }
        case TTipoElementoPianta::Muro:
            g.setPen(QPen(QColor(60, 60, 60), 1));
            g.setBrush(QColor(150, 150, 150));
            g.drawPolygon(schermo(e.Forma));
            break;
        case TTipoElementoPianta::Trave:
            g.setPen(QPen(QColor(30, 70, 150), 1));
            g.setBrush(QColor(150, 185, 230));
            g.drawPolygon(schermo(e.Forma));
            break;
        case TTipoElementoPianta::Pilastro:
            g.setPen(QPen(QColor(20, 20, 20), 1));
            g.setBrush(QColor(70, 70, 80));
            g.drawPolygon(schermo(e.Forma));
            break;
        case TTipoElementoPianta::Nodo:
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0, 130, 0));
            // Node and fixed-line marks have sizes in pixels, so they do not grow with the zoom.
            g.drawEllipse(ASchermo(e.Punto), 2.0, 2.0);
            break;
        case TTipoElementoPianta::Filo: {
            const QPointF q = ASchermo(e.Punto);
            g.setPen(QPen(QColor(200, 40, 40), 1));
            g.drawLine(q - QPointF(6, 0), q + QPointF(6, 0));
            g.drawLine(q - QPointF(0, 6), q + QPointF(0, 6));
            g.setBrush(QColor(255, 255, 255, 220));
            const QRectF r(q + QPointF(6, -22), QSizeF(18, 14));
            g.drawEllipse(r);
            g.drawText(r, Qt::AlignCenter, e.Etichetta);
            break;
        }
        case TTipoElementoPianta::Nessuno:
            break;
        }
    }
    // Drawn after all the elements, so that the highlight is not covered by them.
    if (const TElemento* s = Selezionato()) {
        g.setPen(QPen(QColor(230, 0, 0), 3));
        g.setBrush(QColor(255, 60, 60, 70));
        if (!s->Forma.isEmpty())
            g.drawPolygon(schermo(s->Forma));
        else
            g.drawEllipse(ASchermo(s->Punto), 7.0, 7.0);
    }
    // Scale bar: 1 m.
    const double unMetro = 100 * scala_;
    // The bar is left out when too short to read or at least half as wide as the widget.
    if (unMetro >= 8 && unMetro < width() / 2.0) {
        g.setPen(QPen(Qt::black, 1));
        const QPointF a(12, height() - 12.0);
        g.drawLine(a, a + QPointF(unMetro, 0));
        g.drawText(a + QPointF(0, -4), "1 m");
    }
}

void TVistaPianta::wheelEvent(QWheelEvent* e)
{
    // One wheel notch is 120 units and scales by 1.2; a finer step of 60 scales by about 1.095. A
    // purely horizontal scroll gives 0 and leaves automatic fitting on.
    const double passi = e->angleDelta().y() / 120.0;
    if (passi != 0)
        Zoom(std::pow(1.2, passi), e->position());
    e->accept();
}

void TVistaPianta::mousePressEvent(QMouseEvent* e)
{
    premuto_ = ultimo_ = e->position();
    // The middle button pans at once. The left one starts as a click and becomes a pan only in
    // mouseMoveEvent.
    trascina_ = e->button() == Qt::MiddleButton;
    premutoSinistro_ = e->button() == Qt::LeftButton;
}

void TVistaPianta::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    // Up to 4 pixels of movement still count as a click, so a slightly shaky hand does not lose
    // the selection.
    if (premutoSinistro_ && !trascina_ && std::hypot(p.x() - premuto_.x(), p.y() - premuto_.y()) > 4)
        trascina_ = true;
    if (trascina_) {
        const QPointF d = p - ultimo_;
        // The centre moves against the pointer so that the plan follows it: 10 pixels to the right
        // at scale 0.5 shift the centre 20 cm to the left.
        centro_ -= QPointF(d.x() / scala_, -d.y() / scala_);
        adattaAutomatico_ = false;
        update();
    }
    ultimo_ = p;
}

void TVistaPianta::mouseReleaseEvent(QMouseEvent* e)
{
    // A left-button pan ends here without touching the selection.
    if (e->button() == Qt::LeftButton && !trascina_) {
        // Reported separately from the selection, because a column, beam or wall over the fixed
        // line takes precedence in ElementoIn.
        if (const int f = FiloIn(e->position()))
            emit filoCliccato(f);
        const auto [tipo, num] = ElementoIn(e->position());
        // A click on an empty spot arrives here as Nessuno and clears the selection.
        Seleziona(tipo, num);
    }
    trascina_ = false;
    premutoSinistro_ = false;
}

void TVistaPianta::mouseDoubleClickEvent(QMouseEvent*) { AdattaVista(); }

void TVistaPianta::resizeEvent(QResizeEvent*)
{
    // After a manual zoom or pan, a resize keeps scale and centre.
    if (adattaAutomatico_)
        AdattaVista();
}
