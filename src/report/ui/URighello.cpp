/*
 * Draws one ruler and turns mouse drags on it into new margins, indents and tab stops, all held in
 * twips. A press asks marcatore which marker lies under the pointer and keeps its code in
 * trascinato_; moves and the release pass that code to sposta, which snaps and limits the value.
 * The release then emits one signal if something changed. Pagina and Paragrafo bring values in
 * from outside, and both hold off while a drag could be overwritten. Painting and hit testing
 * share XDiTwip, so a marker is grabbed where it is drawn.
 */
#include "report/ui/URighello.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace editorrel {

const std::vector<QString>& NomiUnita()
{
    static const std::vector<QString> nomi = {QStringLiteral("pollici"), QStringLiteral("mm"),
                                              QStringLiteral("cm"),      QStringLiteral("pica"),
                                              QStringLiteral("pixel"),   QStringLiteral("punti")};
    return nomi;
}

double TwipPerUnita(TUnitaRighello u)
{
    // All factors derive from 1440 twips to the inch: 1 cm is 1440 / 2.54, about 566.9 twips, a
    // pica is a sixth of an inch and a point a seventy-second.
    switch (u) {
    case TUnitaRighello::Pollici: return 1440.0;
    case TUnitaRighello::Millimetri: return 1440.0 / 25.4;
    case TUnitaRighello::Centimetri: return 1440.0 / 2.54;
    case TUnitaRighello::Pica: return 240.0;
    case TUnitaRighello::Pixel: return 15.0;
    case TUnitaRighello::Punti: return 20.0;
    }
    // Reached only by a value outside the enumeration; 1 keeps the division in TwipInUnita
    // defined.
    return 1.0;
}

double TwipInUnita(double twip, TUnitaRighello u) { return twip / TwipPerUnita(u); }
double UnitaInTwip(double valore, TUnitaRighello u) { return valore * TwipPerUnita(u); }

namespace {
// The scale's numbered step and the number of ticks between numbers.
struct TScala {
    double numerato; // in units
    int suddivisioni;
};
// paintEvent divides by suddivisioni and takes remainders with it, so it must not be zero. For
// points, {72, 8} puts a number every 72 points and a tick every 9, that is 180 twips.
TScala ScalaDi(TUnitaRighello u)
{
    switch (u) {
    case TUnitaRighello::Pollici: return {1, 8};
    case TUnitaRighello::Millimetri: return {10, 10};
    case TUnitaRighello::Centimetri: return {1, 4};
    case TUnitaRighello::Pica: return {6, 6};
    case TUnitaRighello::Pixel: return {100, 10};
    case TUnitaRighello::Punti: return {72, 8};
    }
    return {1, 4};
}
// Equals the half width of the triangles drawn in paintEvent, so a marker can be taken over its
// whole base.
constexpr double kPresa = 5.0; // pixels around a marker that take it
} // namespace

TRighello::TRighello(Qt::Orientation o, QWidget* parent) : QWidget(parent), orientamento_(o)
{
    // Without tracking, move events come only with a button held, and the pointer would not change
    // over a margin's edge.
    setMouseTracking(true);
    if (o == Qt::Horizontal)
        setFixedHeight(26);
    else
        setFixedWidth(26);
}

QSize TRighello::sizeHint() const { return orientamento_ == Qt::Horizontal ? QSize(600, 26) : QSize(26, 600); }

void TRighello::Pagina(double lunghezza, double margine1, double margine2)
{
    if (trascinato_ == 3 || trascinato_ == 4)
        return; // the margin being dragged holds its place
    // At least one twip, because XDiTwip divides by the length. The first margin is limited before
    // the second, which gets only what is left: on a length of 1000, margins of 700 and 500 become
    // 700 and 300.
    lunghezza_ = std::max(1.0, lunghezza);
    margine1_ = std::clamp(margine1, 0.0, lunghezza_);
    margine2_ = std::clamp(margine2, 0.0, lunghezza_ - margine1_);
    update();
}

void TRighello::Unita(TUnitaRighello u)
{
    unita_ = u;
    update();
}

void TRighello::Paragrafo(const TParagrafoRighello& p)
{
    // Any drag blocks this, a margin's included. A tab stop is dragged by its index, so a new list
    // in mid-drag could put another stop under that index.
    if (trascinato_ >= 0)
        return; // the drag in progress holds the markers
    paragrafo_ = p;
    update();
}

double TRighello::lunghezzaWidget() const
{
    // Never below 1, since TwipDiX divides by it.
    return std::max(1, orientamento_ == Qt::Horizontal ? width() : height());
}
void TRighello::Scala(double pxPerTwip, double origine)
{
    // A negative scale becomes 0 and so selects the fitted mode.
    scala_ = std::max(0.0, pxPerTwip);
    origine_ = origine;
    update();
}
double TRighello::XDiTwip(double twip) const
{
    // In the fitted mode, on a widget 600 pixels long and a page of 11906 twips, a margin of 1134
    // twips falls at about pixel 57. TwipDiX must stay the exact inverse in both modes, or a
    // dragged marker would leave the pointer.
    return scala_ > 0 ? origine_ + twip * scala_ : twip / lunghezza_ * lunghezzaWidget();
}
double TRighello::TwipDiX(double x) const
{
    return scala_ > 0 ? (x - origine_) / scala_ : x / lunghezzaWidget() * lunghezza_;
}
double TRighello::posizione(const QPointF& p) const { return orientamento_ == Qt::Horizontal ? p.x() : p.y(); }

double TRighello::Passo() const
{
    switch (unita_) {
    case TUnitaRighello::Pollici: return 1440.0 / 16;
    case TUnitaRighello::Millimetri:
    case TUnitaRighello::Centimetri: return 1440.0 / 25.4;
    case TUnitaRighello::Pica: return 20.0;
    case TUnitaRighello::Pixel: return 15.0;
    case TUnitaRighello::Punti: return 20.0;
    }
    return 1.0;
}

QString TRighello::Etichetta(double twip) const
{
    const double v = TwipInUnita(twip, unita_);
    // Rounds to two decimals, and 'g' drops trailing zeros: 1134 twips are 2.0002 cm and read "2".
    return QString::number(std::round(v * 100.0) / 100.0, 'g', 6);
}

double TRighello::TestoMinimo() const
{
    double minimo = 3.0 * 1440.0 / 2.54;
    // A negative first line hangs back inside the left indent and needs no extra room, so only a
    // positive one is added.
    if (orientamento_ == Qt::Horizontal)
        minimo = std::max(minimo, paragrafo_.sinistro + std::max(0.0, paragrafo_.primaRiga) + paragrafo_.destro + Passo());
    return minimo;
}

int TRighello::marcatore(const QPointF& p) const
{
    const double x = posizione(p);
    auto vicino = [&](double twip) { return std::abs(XDiTwip(twip) - x) <= kPresa; };
    // The margin is looked up first, but on the horizontal ruler it is returned at once only in
    // the middle band; elsewhere it is the last resort. With all indents at zero, the same edge
    // gives the first line above, the margin in the middle and the left indent below.
    const int margine = vicino(margine1_) ? 3 : vicino(lunghezza_ - margine2_) ? 4 : -1;
    if (orientamento_ != Qt::Horizontal)
        return margine;
    // Between the first line's sign above and the indents' signs below, the
    // edge of the text area is the margin's.
    const double y = p.y();
    // At a height of 26 the band is y from 8 to 17, between the triangles that paintEvent draws.
    if (margine >= 0 && y >= 8 && y <= height() - 9)
        return margine;
    const bool alto = y < height() / 2.0;
    // Stops come before the indents, so one lying on an indent's sign is taken first; among stops
    // close together the lowest index wins.
    for (std::size_t k = 0; k < paragrafo_.tabulazioni.size(); ++k)
        if (vicino(margine1_ + paragrafo_.tabulazioni[k]) && !alto)
            return 10 + static_cast<int>(k);
    const double sx = margine1_ + paragrafo_.sinistro;
    if (alto && vicino(sx + paragrafo_.primaRiga))
        return 1;
    if (!alto && vicino(sx))
        return 0;
    if (vicino(lunghezza_ - margine2_ - paragrafo_.destro))
        return 2;
    // Only the lower half gets here with a match: the first line can be taken from there too when
    // nothing else is near.
    if (vicino(sx + paragrafo_.primaRiga))
        return 1;
    return margine;
}

void TRighello::sposta(int m, double assoluto)
{
    if (m == 3 || m == 4) {
        // A margin snaps from its page edge; it stops where the text area
        // would become narrower than it may be.
        const double passo = Passo();
        if (m == 3) {
            // The floor of 0 keeps the clamp's bounds in order on a page too short for the minimum
            // text; the margin then goes to 0.
            const double massimo = std::max(0.0, lunghezza_ - margine2_ - TestoMinimo());
            // Snapping comes before the limit, so a margin stopped by the limit may lie off the
            // grid. In centimetres the step is about 56.7 twips, and 1500 snaps to 26 steps, about
            // 1474.
            margine1_ = std::clamp(std::round(assoluto / passo) * passo, 0.0, massimo);
        } else {
            const double massimo = std::max(0.0, lunghezza_ - margine1_ - TestoMinimo());
            margine2_ = std::clamp(std::round((lunghezza_ - assoluto) / passo) * passo, 0.0, massimo);
        }
        return;
    }
    const double testo = lunghezza_ - margine1_ - margine2_;
    // Indents and stops snap on a grid that starts at the text area's edge, not at the page's.
    double t = std::round((assoluto - margine1_) / Passo()) * Passo();
    switch (m) {
    case 0:
        // The left indent carries the first line with it (that is measured from it).
        paragrafo_.sinistro = std::clamp(t, 0.0, testo - paragrafo_.destro - Passo());
        break;
    // Stored relative to the left indent, so it may be negative: with that indent at 567, dragging
    // the sign to the edge gives -567, a hanging first line.
    case 1: paragrafo_.primaRiga = std::clamp(t, 0.0, testo) - paragrafo_.sinistro; break;
    case 2: paragrafo_.destro = std::clamp(testo - t, 0.0, testo - paragrafo_.sinistro - Passo()); break;
    default:
        // Codes from 10 up carry the stop's index; the bounds test ignores a code without a stop.
        if (m >= 10 && m - 10 < static_cast<int>(paragrafo_.tabulazioni.size()))
            paragrafo_.tabulazioni[m - 10] = std::clamp(t, 0.0, testo);
    }
}

void TRighello::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    // Taken before a click adds its stop; otherwise the release would compare the paragraph with
    // one already holding it and a plain click would emit nothing.
    inizioTrascinamento_ = paragrafo_;
    margine1Iniziale_ = margine1_;
    margine2Iniziale_ = margine2_;
    trascinato_ = marcatore(e->position());
    fuori_ = false;
    const double t = TwipDiX(posizione(e->position()));
    if (trascinato_ < 0 && orientamento_ == Qt::Horizontal && t > margine1_ && t < lunghezza_ - margine2_) {
        // A click in the text area sets a tab stop there.
        paragrafo_.tipi.resize(paragrafo_.tabulazioni.size(), 0);
        // The 0 only makes room: sposta below writes the snapped position. The kinds were padded
        // just before, so that the new kind lands at the new stop's index.
        paragrafo_.tabulazioni.push_back(0);
        paragrafo_.tipi.push_back(tipoNuovo_);
        trascinato_ = 10 + static_cast<int>(paragrafo_.tabulazioni.size()) - 1;
        sposta(trascinato_, t);
    }
    update();
}

void TRighello::mouseMoveEvent(QMouseEvent* e)
{
    if (trascinato_ < 0) {
        // Over a margin's edge the pointer says it can be dragged.
        const int m = e->buttons() == Qt::NoButton ? marcatore(e->position()) : -1;
        if (m == 3 || m == 4)
            setCursor(orientamento_ == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        else
            unsetCursor();
        return;
    }
    // A tab stop dragged well off the ruler goes away on release.
    fuori_ = trascinato_ >= 10 && (e->position().y() < -20 || e->position().y() > height() + 20);
    sposta(trascinato_, TwipDiX(posizione(e->position())));
    update();
}

void TRighello::mouseReleaseEvent(QMouseEvent* e)
{
    if (trascinato_ < 0 || e->button() != Qt::LeftButton)
        return;
    sposta(trascinato_, TwipDiX(posizione(e->position())));
    if (trascinato_ == 3 || trascinato_ == 4) {
        // Cleared before the signal, so that a slot answering with Pagina is not turned away.
        trascinato_ = -1;
        // A click that did not move the margin leaves the page as it was.
        if (std::abs(margine1_ - margine1Iniziale_) < 1.0 && std::abs(margine2_ - margine2Iniziale_) < 1.0) {
            // Snapping alone can shift a margin slightly: 1134 twips become 1133.86 on the
            // millimetre grid. The exact starting values are put back and no signal is sent.
            margine1_ = margine1Iniziale_;
            margine2_ = margine2Iniziale_;
            update();
            return;
        }
        update();
        emit MarginiCambiati(margine1_, margine2_);
        return;
    }
    // The stops in order with their kinds; two at one place are one.
    std::vector<std::pair<double, int>> stop;
    for (std::size_t k = 0; k < paragrafo_.tabulazioni.size(); ++k)
        if (!(fuori_ && static_cast<int>(k) == trascinato_ - 10))
            stop.emplace_back(paragrafo_.tabulazioni[k], paragrafo_.TipoDi(k));
    // Being stable, the sort leaves stops at an equal position in index order, and the removal
    // below keeps the first of them with its kind.
    std::stable_sort(stop.begin(), stop.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    stop.erase(std::unique(stop.begin(), stop.end(), [](const auto& a, const auto& b) { return std::abs(a.first - b.first) < 1.0; }),
               stop.end());
    paragrafo_.tabulazioni.clear();
    paragrafo_.tipi.clear();
    for (const auto& [t, tipo] : stop) {
        paragrafo_.tabulazioni.push_back(t);
        paragrafo_.tipi.push_back(tipo);
    }
    // Left stops at the end need no entry, as TipoDi reads a missing one as 0: {0, 2, 0} becomes
    // {0, 2}. Without the trim, an untouched paragraph with no kinds listed would compare as
    // changed.
    while (!paragrafo_.tipi.empty() && paragrafo_.tipi.back() == 0)
        paragrafo_.tipi.pop_back();
    // The drag ends before the signal, so a slot may call Paragrafo at once.
    trascinato_ = -1;
    fuori_ = false;
    update();
    if (!(paragrafo_ == inizioTrascinamento_))
        emit ParagrafoCambiato(paragrafo_);
}

void TRighello::mouseDoubleClickEvent(QMouseEvent* e)
{
    // No drag starts here, so the release that ends the double click finds trascinato_ at -1 and
    // returns.
    const double t = TwipDiX(posizione(e->position()));
    if (t < margine1_ || t > lunghezza_ - margine2_)
        emit MargineDoppioClic();
}

void TRighello::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool orizz = orientamento_ == Qt::Horizontal;
    const double spessore = orizz ? height() : width();
    auto rett = [&](double da, double a) {
        return orizz ? QRectF(da, 0, a - da, spessore) : QRectF(0, da, spessore, a - da);
    };
    p.fillRect(rect(), QColor(170, 170, 170));
    // The text area white, the margins grey.
    p.fillRect(rett(XDiTwip(margine1_), XDiTwip(lunghezza_ - margine2_)), Qt::white);
    p.setPen(QColor(60, 60, 60));
    QFont f = font();
    f.setPixelSize(9);
    p.setFont(f);
    // The scale counts from the text area's edge both ways, as the paragraph's lengths do.
    const TScala s = ScalaDi(unita_);
    const double passoTwip = UnitaInTwip(s.numerato, unita_) / s.suddivisioni;
    const double pxPasso = passoTwip * (scala_ > 0 ? scala_ : lunghezzaWidget() / lunghezza_);
    int ogni = 1;
    // Doubles the gap between numbers until they stand at least 28 pixels apart. In centimetres at
    // 7.14 pixels a tick, four ticks make 28.6 and every number stays; at half that scale every
    // second one does. The cap bounds the loop at tiny scales.
    while (pxPasso > 0 && pxPasso * s.suddivisioni * ogni < 28 && ogni < 1024)
        ogni *= 2;
    for (int verso : {-1, 1}) {
        // The backward pass starts at 1 so that the edge's own tick is not drawn twice.
        for (int k = (verso < 0 ? 1 : 0);; ++k) {
            const double t = margine1_ + verso * k * passoTwip;
            if (t < 0 || t > lunghezza_)
                break;
            const double x = XDiTwip(t);
            const bool numerato = k % s.suddivisioni == 0;
            // True at whole steps as well, so the zero and the numbers skipped by `ogni` get a
            // long tick instead.
            const bool meta = s.suddivisioni % 2 == 0 && k % (s.suddivisioni / 2) == 0;
            if (numerato && (k / s.suddivisioni) % ogni == 0 && k != 0) {
                const QString n = QString::number((k / s.suddivisioni) * s.numerato);
                if (orizz)
                    p.drawText(QRectF(x - 20, 2, 40, spessore - 4), Qt::AlignCenter, n);
                else
                    p.drawText(QRectF(0, x - 6, spessore, 12), Qt::AlignCenter, n);
            } else if (pxPasso >= 3 || meta) {
                // Short ticks appear only when at least 3 pixels apart; the long ones are drawn at
                // any scale.
                const double l = meta ? spessore * 0.3 : spessore * 0.15;
                if (orizz)
                    p.drawLine(QPointF(x, spessore / 2 - l / 2), QPointF(x, spessore / 2 + l / 2));
                else
                    p.drawLine(QPointF(spessore / 2 - l / 2, x), QPointF(spessore / 2 + l / 2, x));
            }
        }
    }
    if (!orizz)
        return;
    // The paragraph's markers: first line above, left and right indents below, tab stops as L.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(230, 230, 230));
    const double h = spessore;
    const double sx = XDiTwip(margine1_ + paragrafo_.sinistro);
    const double pr = XDiTwip(margine1_ + paragrafo_.sinistro + paragrafo_.primaRiga);
    const double dx = XDiTwip(lunghezza_ - margine2_ - paragrafo_.destro);
    p.drawPolygon(QPolygonF({QPointF(pr - 5, 0), QPointF(pr + 5, 0), QPointF(pr, 7)}));
    p.drawPolygon(QPolygonF({QPointF(sx - 5, h - 1), QPointF(sx + 5, h - 1), QPointF(sx, h - 8)}));
    p.drawPolygon(QPolygonF({QPointF(dx - 5, h - 1), QPointF(dx + 5, h - 1), QPointF(dx, h - 8)}));
    QPen penna(Qt::black, 2);
    p.setPen(penna);
    // Drawn last, so stops lie over the indents' signs, in line with marcatore taking them first.
    for (std::size_t k = 0; k < paragrafo_.tabulazioni.size(); ++k)
        DisegnaTabulazione(p, paragrafo_.TipoDi(k), QPointF(XDiTwip(margine1_ + paragrafo_.tabulazioni[k]), h - 3), 7);
}

// The word processors' signs: an L for a left stop, its mirror for a right
// one, an inverted T for a centred one and that with a dot for a decimal one.
void DisegnaTabulazione(QPainter& p, int tipo, QPointF piede, double altezza)
{
    // The foot's length is six sevenths of the height: 6 pixels for the 7 used on the ruler.
    const double x = piede.x(), y = piede.y(), a = altezza, l = altezza * 6.0 / 7.0;
    p.drawLine(QPointF(x, y - a), QPointF(x, y));
    switch (tipo) {
    case 1: p.drawLine(QPointF(x - l / 2, y), QPointF(x + l / 2, y)); break;
    case 2: p.drawLine(QPointF(x - l, y), QPointF(x, y)); break;
    case 3:
        p.drawLine(QPointF(x - l / 2, y), QPointF(x + l / 2, y));
        p.drawEllipse(QPointF(x + l / 2, y - a / 2), 1.0, 1.0);
        break;
    // Kind 0 and any unknown kind are drawn as a left stop.
    default: p.drawLine(QPointF(x, y), QPointF(x + l, y));
    }
}

} // namespace editorrel
