#include "checks/ui/UFormDominio.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/vantor/Dialoghi.h"

namespace {

// Step of the grid: 1, 2 or 5 times a power of ten, about `n` steps over the span.
double PassoGrigliaDominio(double span, int n)
{
    if (!(span > 0))
        return 1;
    const double grezzo = span / n;
    const double p = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (grezzo <= m * p)
            return m * p;
    return 10 * p;
}

QString NumeroDominio(double v, int decimali = 0)
{
    return QLocale(QLocale::Italian).toString(v, 'f', decimali);
}

} // namespace

TGraficoDominio::TGraficoDominio(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

QColor TGraficoDominio::ColoreCampo(int campo)
{
    // The strain fields in the colours engineers know from the section
    // programs; no known field (0) and field 6 in silver.
    switch (campo) {
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(255, 255, 0);
    case 3: return QColor(0, 255, 255);
    case 4: return QColor(0, 0, 255);
    case 5: return QColor(255, 0, 255);
    case 7: return QColor(128, 128, 128);
    default: return QColor(192, 192, 192);
    }
}
QColor TGraficoDominio::ColoreSenzaRinforzi() { return QColor(45, 55, 23); }
QColor TGraficoDominio::ColoreRinforzato() { return QColor(251, 125, 0); }
QColor TGraficoDominio::ColoreDentro() { return QColor(0, 150, 0); }
QColor TGraficoDominio::ColoreFuori() { return QColor(210, 0, 0); }

void TGraficoDominio::Imposta(const checks::TDominioCA& d)
{
    dominio_ = d;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    auto include = [&](double x, double y) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    };
    for (const auto& p : d.Punti)
        include(p.X, p.Y);
    for (const auto& p : d.PuntiRinforzati)
        include(p.X, p.Y);
    for (const auto& p : d.Altri)
        include(p.X, p.Y);
    // A slice no combination stands on has no demand point (NaN).
    if (std::isfinite(d.Domanda.X) && std::isfinite(d.Domanda.Y))
        include(d.Domanda.X, d.Domanda.Y);
    if (!d.NM) {
        // Moments about x and y at one scale: the domain's true shape.
        const double m = std::max({std::fabs(x0), x1, std::fabs(y0), y1, 1.0});
        x0 = y0 = -m, x1 = y1 = m;
    }
    const double mx = 0.08 * std::max(x1 - x0, 1.0), my = 0.08 * std::max(y1 - y0, 1.0);
    xMin_ = x0 - mx, xMax_ = x1 + mx, yMin_ = y0 - my, yMax_ = y1 + my;
    VistaIntera();
}

void TGraficoDominio::VistaIntera()
{
    cx_ = (xMin_ + xMax_) / 2, cy_ = (yMin_ + yMax_) / 2, zoom_ = 1;
    update();
}

QRectF TGraficoDominio::AreaGrafico() const
{
    return QRectF(70, 20, std::max(10, width() - 90), std::max(10, height() - 60));
}

QPointF TGraficoDominio::ASchermo(double x, double y) const
{
    const QRectF a = AreaGrafico();
    double sx = a.width() / (xMax_ - xMin_) * zoom_, sy = a.height() / (yMax_ - yMin_) * zoom_;
    if (!dominio_.NM)
        sx = sy = std::min(sx, sy);
    return {a.center().x() + (x - cx_) * sx, a.center().y() - (y - cy_) * sy};
}

QPointF TGraficoDominio::ADati(QPointF p) const
{
    const QRectF a = AreaGrafico();
    double sx = a.width() / (xMax_ - xMin_) * zoom_, sy = a.height() / (yMax_ - yMin_) * zoom_;
    if (!dominio_.NM)
        sx = sy = std::min(sx, sy);
    return {cx_ + (p.x() - a.center().x()) / sx, cy_ - (p.y() - a.center().y()) / sy};
}

void TGraficoDominio::Zoom(double fattore, QPointF centro)
{
    const QPointF prima = ADati(centro);
    zoom_ = std::clamp(zoom_ * fattore, 0.2, 500.0);
    const QPointF dopo = ADati(centro);
    cx_ += prima.x() - dopo.x();
    cy_ += prima.y() - dopo.y();
    update();
}

QString TGraficoDominio::TestoPunto(QPointF p) const
{
    const auto& d = dominio_;
    const checks::TPuntoDominioCA* vicino = nullptr;
    bool rinforzato = false;
    double dist = 8.0;
    for (const auto* curva : {&d.Punti, &d.PuntiRinforzati})
        for (const auto& q : *curva) {
            const QPointF s = AschermoConst(q);
            const double dd = std::hypot(s.x() - p.x(), s.y() - p.y());
            if (dd < dist)
                dist = dd, vicino = &q, rinforzato = curva == &d.PuntiRinforzati;
        }
    const QString ax = QString::fromStdString(d.AsseX + " [" + d.UnitaX + "]");
    const QString ay = QString::fromStdString(d.AsseY + " [" + d.UnitaY + "]");
    if (vicino) {
        QString t = ax + " = " + NumeroDominio(vicino->X, d.NM ? 0 : 2) + "   " + ay + " = " +
                    NumeroDominio(vicino->Y, 2);
        if (vicino->Campo > 0)
            t += "   campo " + QString::number(vicino->Campo);
        if (!d.PuntiRinforzati.empty())
            t += rinforzato ? "   (con rinforzi)" : "   (senza rinforzi)";
        return t;
    }
    // The demand point under the cursor: its values and its factor.
    if (std::isfinite(d.Domanda.X) && std::isfinite(d.Domanda.Y)) {
        const QPointF s = AschermoConst(d.Domanda);
        if (std::hypot(s.x() - p.x(), s.y() - p.y()) < 8.0) {
            // The factor in the same Italian figures as the point's values;
            // "-" where nothing acts.
            QString fs;
            if (std::isfinite(d.CoeffSic)) {
                const QString v = QString::fromStdString(checks::FormatoValore("%7.2f", d.CoeffSic)).trimmed();
                fs = "   S = " + (v == "-" ? v : NumeroDominio(d.CoeffSic, 2));
            }
            return "P: " + ax + " = " + NumeroDominio(d.Domanda.X, d.NM ? 0 : 2) + "   " + ay + " = " +
                   NumeroDominio(d.Domanda.Y, 2) + fs;
        }
    }
    const QPointF q = ADati(p);
    return "Cursore: " + ax + " = " + NumeroDominio(q.x(), d.NM ? 0 : 2) + "   " + ay + " = " + NumeroDominio(q.y(), 2);
}

void TGraficoDominio::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing, true);
    const QRectF a = AreaGrafico();
    g.fillRect(rect(), Qt::white);
    const auto& d = dominio_;
    const QPointF c0 = ADati(a.topLeft()), c1 = ADati(a.bottomRight());
    const double vx0 = c0.x(), vx1 = c1.x(), vy0 = c1.y(), vy1 = c0.y();

    // Grid with its values.
    g.setClipRect(a.adjusted(-1, -1, 1, 1));
    // As many steps as the values written under the axis leave room for:
    // a narrow plot must not run its figures into one another.
    const QFontMetricsF fmg(font());
    const double largo =
        std::max({fmg.horizontalAdvance(NumeroDominio(vx0)), fmg.horizontalAdvance(NumeroDominio(vx1)),
                  fmg.horizontalAdvance(NumeroDominio(-std::max(std::fabs(vx0), std::fabs(vx1))))}) +
        14;
    const int nx = std::clamp(static_cast<int>(a.width() / std::max(largo, 1.0)), 2, 8);
    const int ny = std::clamp(static_cast<int>(a.height() / std::max(2.2 * fmg.height(), 1.0)), 2, 8);
    const double px = PassoGrigliaDominio(vx1 - vx0, nx), py = PassoGrigliaDominio(vy1 - vy0, ny);
    g.setPen(QPen(QColor(225, 225, 225), 1));
    for (double x = std::ceil(vx0 / px) * px; x <= vx1; x += px)
        g.drawLine(AschermoConst({x, vy0, 0}), AschermoConst({x, vy1, 0}));
    for (double y = std::ceil(vy0 / py) * py; y <= vy1; y += py)
        g.drawLine(AschermoConst({vx0, y, 0}), AschermoConst({vx1, y, 0}));
    // Axes through the origin.
    g.setPen(QPen(QColor(0, 0, 128), 1.5));
    g.drawLine(AschermoConst({vx0, 0, 0}), AschermoConst({vx1, 0, 0}));
    g.drawLine(AschermoConst({0, vy0, 0}), AschermoConst({0, vy1, 0}));

    // The curves: an underlay in the colour of the section's kind (as
    // built, strengthened), then each piece in its field's colour.
    const auto curva = [&](const std::vector<checks::TPuntoDominioCA>& pt, const QColor& base, const QColor& fondo) {
        const std::size_t n = pt.size();
        if (n < 2)
            return;
        QPainterPath path;
        path.moveTo(AschermoConst(pt[0]));
        for (std::size_t i = 1; i < n; ++i)
            path.lineTo(AschermoConst(pt[i]));
        path.closeSubpath();
        g.setPen(QPen(base, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setBrush(fondo);
        g.drawPath(path);
        g.setBrush(Qt::NoBrush);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& p = pt[i];
            const auto& q = pt[(i + 1) % n];
            // A piece runs from a point to the next in the field of its
            // first point: where the field changes, the boundary point
            // starts the next piece.
            g.setPen(QPen(ColoreCampo(p.Campo), 2.5, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(AschermoConst(p), AschermoConst(q));
        }
    };
    // The strengthened domain is the larger: drawn first, the section as
    // built over it.
    curva(d.PuntiRinforzati, ColoreRinforzato(), QColor(255, 243, 230));
    curva(d.Punti, ColoreSenzaRinforzi(), d.PuntiRinforzati.empty() ? QColor(240, 245, 235) : QColor(240, 245, 235, 170));
    // The other load cases: small rings, red where the case fails.
    for (const auto& q : d.Altri) {
        g.setPen(QPen(q.Campo ? ColoreFuori() : QColor(90, 90, 90), 1.2));
        g.setBrush(q.Campo ? QColor(255, 200, 200) : QColor(255, 255, 255));
        g.drawEllipse(AschermoConst(q), 3, 3);
    }
    g.setBrush(Qt::NoBrush);
    // The demand point, its colour saying inside or outside as the check's
    // outcome does.
    const bool conPunto = std::isfinite(d.Domanda.X) && std::isfinite(d.Domanda.Y);
    const bool dentro = PuntoVerificato();
    const QColor cp = dentro ? ColoreDentro() : ColoreFuori();
    const QPointF sp = AschermoConst(d.Domanda);
    QFont f = font();
    f.setBold(true);
    if (conPunto) {
        // On a biaxial slice the factor is read along the ray from the
        // origin through P: drawn dashed.
        if (!d.NM) {
            g.setPen(QPen(cp, 1, Qt::DashLine));
            g.drawLine(AschermoConst({0, 0, 0}), sp);
        }
        const bool oltre = PuntoOltreEstensione();
        const QPointF px = AschermoConst({d.Domanda.X, 0, 0}), py = AschermoConst({0, d.Domanda.Y, 0});
        if (!oltre) {
            // Dotted lines down to both axes, their feet marked and the
            // point's values written there (below the horizontal axis,
            // left of the vertical one); a point on an axis has no line
            // down to the other one.
            const QPointF s0 = AschermoConst({0, 0, 0});
            const bool suX = std::fabs(sp.y() - s0.y()) < 3, suY = std::fabs(sp.x() - s0.x()) < 3;
            const QFontMetricsF fmp(font());
            g.setPen(QPen(cp, 1, Qt::DotLine));
            if (!suX)
                g.drawLine(px, sp);
            if (!suY)
                g.drawLine(py, sp);
            g.setPen(QPen(cp.darker(130), 1));
            g.setBrush(cp.lighter(160));
            if (!suX && !suY) {
                g.drawEllipse(px, 3, 3);
                g.drawEllipse(py, 3, 3);
            }
            g.setBrush(Qt::NoBrush);
            g.setPen(cp.darker(130));
            if (!suY) {
                const QString tx = NumeroDominio(d.Domanda.X, d.NM ? 0 : 2);
                g.drawText(px + QPointF(-fmp.horizontalAdvance(tx) / 2, fmp.ascent() + 6), tx);
            }
            if (!suX) {
                const QString ty = NumeroDominio(d.Domanda.Y, 2);
                g.save();
                g.translate(py + QPointF(-6, fmp.horizontalAdvance(ty) / 2));
                g.rotate(-90);
                g.drawText(QPointF(0, 0), ty);
                g.restore();
            }
        }
        g.setPen(QPen(cp.darker(130), 1.5));
        g.setBrush(cp);
        g.drawEllipse(sp, 5, 5);
        g.setBrush(Qt::NoBrush);
        g.setFont(f);
        g.drawText(sp + QPointF(8, -8), oltre ? "P=(" + NumeroDominio(d.Domanda.X, d.NM ? 0 : 2) + ", " +
                                                    NumeroDominio(d.Domanda.Y, 2) + ")"
                                              : QString("P"));
        g.setFont(font());
    }
    g.setClipping(false);

    // Tick values and axis captions with their units.
    g.setPen(QColor(60, 60, 60));
    const QFontMetrics fm(font());
    for (double x = std::ceil(vx0 / px) * px; x <= vx1; x += px) {
        const QString t = NumeroDominio(std::fabs(x) < px * 1e-6 ? 0 : x);
        const double sx = AschermoConst({x, 0, 0}).x();
        g.drawText(QPointF(sx - fm.horizontalAdvance(t) / 2.0, a.bottom() + fm.height()), t);
    }
    for (double y = std::ceil(vy0 / py) * py; y <= vy1; y += py) {
        const QString t = NumeroDominio(std::fabs(y) < py * 1e-6 ? 0 : y);
        const double sy = AschermoConst({0, y, 0}).y();
        g.drawText(QPointF(a.left() - 6 - fm.horizontalAdvance(t), sy + fm.ascent() / 2.0), t);
    }
    g.setPen(QColor(0, 0, 128));
    g.setFont(f);
    const QString ax = QString::fromStdString(d.AsseX + " [" + d.UnitaX + "]");
    const QString ay = QString::fromStdString(d.AsseY + " [" + d.UnitaY + "]");
    g.drawText(QPointF(a.right() - fm.horizontalAdvance(ax) - 4, a.bottom() + 2.2 * fm.height()), ax);
    g.drawText(QPointF(4, a.top() - 4), ay);
    g.setFont(font());
    g.setPen(QColor(90, 90, 90));
    g.drawRect(a);

    // Legend: the two sections when there are two, the fields met on the curves.
    const QStringList voci = VociLegenda();
    double yl = a.top() + 8;
    const double xl = a.right() - 110;
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, 220));
    g.drawRect(QRectF(xl - 6, yl - 4, 112, (voci.size() + (d.Altri.empty() ? 1 : 2)) * (fm.height() + 2) + 8));
    for (const QString& voce : voci) {
        QColor col;
        if (voce == "Senza rinforzi")
            col = ColoreSenzaRinforzi();
        else if (voce == "Con rinforzi")
            col = ColoreRinforzato();
        else
            col = ColoreCampo(voce.startsWith("Campo ") ? voce.mid(6).toInt() : 0);
        g.setPen(QPen(col, voce.startsWith("Campo") ? 3 : 5));
        g.drawLine(QPointF(xl, yl + fm.height() / 2.0), QPointF(xl + 22, yl + fm.height() / 2.0));
        g.setPen(Qt::black);
        g.drawText(QPointF(xl + 28, yl + fm.ascent()), voce);
        yl += fm.height() + 2;
    }
    g.setPen(cp.darker(130));
    g.setBrush(cp);
    g.drawEllipse(QPointF(xl + 11, yl + fm.height() / 2.0), 4, 4);
    g.setPen(Qt::black);
    g.drawText(QPointF(xl + 28, yl + fm.ascent()), dentro ? "P interno" : "P esterno");
    if (!d.Altri.empty()) {
        yl += fm.height() + 2;
        g.setPen(QPen(QColor(90, 90, 90), 1.2));
        g.setBrush(Qt::white);
        g.drawEllipse(QPointF(xl + 11, yl + fm.height() / 2.0), 3, 3);
        g.setPen(Qt::black);
        g.drawText(QPointF(xl + 28, yl + fm.ascent()), "Altri casi");
    }
}

QStringList TGraficoDominio::VociLegenda() const
{
    const auto& d = dominio_;
    QStringList voci;
    if (d.PuntiRinforzati.size() >= 2)
        voci << "Senza rinforzi" << "Con rinforzi";
    std::vector<int> campi;
    for (const auto* curva : {&d.Punti, &d.PuntiRinforzati})
        for (const auto& p : *curva)
            if (std::find(campi.begin(), campi.end(), p.Campo) == campi.end())
                campi.push_back(p.Campo);
    std::sort(campi.begin(), campi.end());
    // Points of no known field have no entry: their silver says nothing
    // the reader needs a key for.
    for (int c : campi)
        if (c > 0)
            voci << "Campo " + QString::number(c);
    return voci;
}

bool TGraficoDominio::PuntoOltreEstensione() const
{
    const auto& d = dominio_;
    if (!std::isfinite(d.Domanda.X) || !std::isfinite(d.Domanda.Y))
        return false;
    // The positive extent of each axis: the largest coordinate of the
    // curves, or the magnitude of the least where the curves lie wholly on
    // the negative side.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool punti = false;
    for (const auto* curva : {&d.Punti, &d.PuntiRinforzati})
        for (const auto& q : *curva) {
            x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
            punti = true;
        }
    if (!punti)
        return false;
    const double ex = x1 > 0 ? x1 : std::fabs(x0), ey = y1 > 0 ? y1 : std::fabs(y0);
    // Compared as printed to two decimals, so that a point on the extent is
    // not beyond it.
    const auto oltre = [](double v, double e) { return std::round(v * 100) > std::round(e * 100); };
    return oltre(d.Domanda.X, ex) || oltre(d.Domanda.Y, ey);
}

bool TGraficoDominio::PuntoVerificato() const
{
    const auto& d = dominio_;
    // The check's own outcome; the drawing agrees with it on a slice, and on
    // the N-Mx curve of a case with My the outcome is the one that counts.
    if (std::isfinite(d.CoeffSic))
        return checks::EsitoCoefSic("%7.2f", d.CoeffSic, ">=", 1.0);
    return d.Contiene(d.Domanda.X, d.Domanda.Y);
}

void TGraficoDominio::wheelEvent(QWheelEvent* e)
{
    Zoom(e->angleDelta().y() > 0 ? 1.25 : 0.8, e->position());
    e->accept();
}

void TGraficoDominio::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        trascina_ = true, ultimo_ = e->position();
}

void TGraficoDominio::mouseMoveEvent(QMouseEvent* e)
{
    if (trascina_) {
        const QPointF a = ADati(ultimo_), b = ADati(e->position());
        cx_ -= b.x() - a.x(), cy_ -= b.y() - a.y();
        ultimo_ = e->position();
        update();
    }
    if (OnPunto)
        OnPunto(TestoPunto(e->position()));
}

void TGraficoDominio::mouseReleaseEvent(QMouseEvent*) { trascina_ = false; }
void TGraficoDominio::mouseDoubleClickEvent(QMouseEvent*) { VistaIntera(); }

// ---------------------------------------------------------------------------

TFormDominio::TFormDominio(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Dominio");
    resize(900, 560);
    Grafico = new TGraficoDominio(this);
    auto* destra = new QVBoxLayout;
    auto* gb = new QGroupBox("Dati Punto", this);
    auto* fl = new QFormLayout(gb);
    LabelValAdd = new QLabel(gb);
    LabelAsseX = new QLabel(gb);
    LabelAsseY = new QLabel(gb);
    LabelS = new QLabel(gb);
    LabelEsito = new QLabel(gb);
    LabelEsito->setWordWrap(true);
    // A long note wraps within the column instead of narrowing the plot.
    gb->setMaximumWidth(300);
    fl->addRow("N", LabelValAdd);
    fl->addRow("X", LabelAsseX);
    fl->addRow("Y", LabelAsseY);
    fl->addRow("S", LabelS);
    fl->addRow(LabelEsito);
    destra->addWidget(gb);
    auto* aiuto = new QLabel("Rotella: zoom\nTrascinamento: sposta\nDoppio clic: dominio intero", this);
    aiuto->setStyleSheet("color: #555;");
    destra->addWidget(aiuto);
    destra->addStretch(1);
    BtEsporta = new QPushButton("Esporta immagine", this);
    BtCopia = new QPushButton("Copia", this);
    BtCopia->setToolTip("Copia il disegno del dominio negli appunti");
    BtStampa = new QPushButton("Stampa", this);
    BtChiudi = new QPushButton("Chiudi", this);
    destra->addWidget(BtEsporta);
    destra->addWidget(BtCopia);
    destra->addWidget(BtStampa);
    destra->addWidget(BtChiudi);
    auto* alto = new QHBoxLayout;
    alto->addWidget(Grafico, 1);
    alto->addLayout(destra);
    Stato = new QLabel("Muovi il mouse sui punti delle curve per ottenere il valore", this);
    Stato->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(alto, 1);
    v->addWidget(Stato);
    Grafico->OnPunto = [this](const QString& t) { Stato->setText(t); };
    connect(BtChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtEsporta, &QPushButton::clicked, this, [this] { EsportaClick(); });
    connect(BtCopia, &QPushButton::clicked, this, [this] { CopiaImmagine(); });
    connect(BtStampa, &QPushButton::clicked, this, [this] { StampaClick(); });
}

void TFormDominio::Imposta(const checks::TDominioCA& d)
{
    Grafico->Imposta(d);
    setWindowTitle(QString::fromStdString(d.Titolo.empty() ? std::string("Dominio") : d.Titolo));
    auto* fl = static_cast<QFormLayout*>(LabelValAdd->parentWidget()->layout());
    const bool conN = !d.NM;
    LabelValAdd->setVisible(conN);
    if (auto* l = fl->labelForField(LabelValAdd))
        l->setVisible(conN);
    LabelValAdd->setText(QLocale(QLocale::Italian).toString(d.N, 'f', 0) + " daN");
    if (auto* l = qobject_cast<QLabel*>(fl->labelForField(LabelAsseX)))
        l->setText(QString::fromStdString(d.AsseX));
    if (auto* l = qobject_cast<QLabel*>(fl->labelForField(LabelAsseY)))
        l->setText(QString::fromStdString(d.AsseY));
    LabelAsseX->setText(QLocale(QLocale::Italian).toString(d.Domanda.X, 'f', d.NM ? 0 : 2) + " " +
                        QString::fromStdString(d.UnitaX));
    LabelAsseY->setText(QLocale(QLocale::Italian).toString(d.Domanda.Y, 'f', 2) + " " +
                        QString::fromStdString(d.UnitaY));
    const bool ok = checks::EsitoCoefSic("%7.2f", d.CoeffSic, ">=", 1.0);
    LabelS->setText(QString::fromStdString(checks::FormatoValore("%7.2f", d.CoeffSic)));
    LabelS->setStyleSheet(ok ? "color: white; background: #009600; font-weight: bold; padding: 2px;"
                             : "color: white; background: #d20000; font-weight: bold; padding: 2px;");
    const bool dentro = Grafico->PuntoVerificato();
    QString esito = dentro ? "Punto interno al dominio" : "Punto esterno al dominio";
    if (!d.Nota.empty())
        esito += "\n" + QString::fromStdString(d.Nota);
    LabelEsito->setText(esito);
    LabelEsito->setStyleSheet(dentro ? "color: #009600; font-weight: bold;" : "color: #d20000; font-weight: bold;");
}

bool TFormDominio::EsportaImmagine(const QString& file) const
{
    const bool bmp = file.endsWith(".bmp", Qt::CaseInsensitive);
    // A bitmap keeps no transparency: the plot on white, 24 bits.
    const QImage img = Grafico->grab().toImage().convertToFormat(bmp ? QImage::Format_RGB888 : QImage::Format_ARGB32);
    return img.save(file, bmp ? "BMP" : "PNG");
}

void TFormDominio::CopiaImmagine() const
{
    if (auto* c = QApplication::clipboard())
        c->setImage(Grafico->grab().toImage());
}

bool TFormDominio::Stampa(QPrinter& stampante) const
{
    QPainter p;
    if (!p.begin(&stampante))
        return false;
    const QRectF pagina = p.viewport();
    // The title and the demand point's read-out above the picture, the
    // picture as large as the page allows with its proportions.
    QFont f = p.font();
    f.setPointSizeF(11);
    p.setFont(f);
    const double riga = p.fontMetrics().height() * 1.3;
    const auto& d = Grafico->Dominio();
    QStringList testi;
    testi << windowTitle();
    QString punto = QString::fromStdString(d.AsseX) + " = " + LabelAsseX->text() + "    " +
                    QString::fromStdString(d.AsseY) + " = " + LabelAsseY->text();
    if (!d.NM)
        punto = "N = " + LabelValAdd->text() + "    " + punto;
    testi << punto << "S = " + LabelS->text().trimmed() + "    " + LabelEsito->text().replace('\n', "  ");
    double y = pagina.top();
    for (const auto& t : testi) {
        p.drawText(QRectF(pagina.left(), y, pagina.width(), riga), Qt::AlignLeft | Qt::AlignVCenter, t);
        y += riga;
    }
    const QImage img = Grafico->grab().toImage();
    if (img.isNull()) {
        p.end();
        return false;
    }
    QRectF area(pagina.left(), y + riga * 0.5, pagina.width(), pagina.bottom() - y - riga * 0.5);
    QSizeF dim = QSizeF(img.size()).scaled(area.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(area.topLeft(), dim), img);
    return p.end();
}

void TFormDominio::StampaClick()
{
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(windowTitle());
    QPrintDialog dlg(&stampante, const_cast<TFormDominio*>(this));
    dlg.setWindowTitle("Stampa dominio");
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (!Stampa(stampante))
        vantor::dialoghi().Messaggio("Stampa del dominio non riuscita.", vantor::TTipoMessaggio::Errore);
}

void TFormDominio::EsportaClick()
{
    const auto& d = Grafico->Dominio();
    const std::string nome = d.AsseX.empty() ? std::string("Dominio.png")
                                             : "Dominio " + d.AsseX + " - " + d.AsseY + ".png";
    const auto f = vantor::dialoghi().ScegliFileDaSalvare(
        "Esporta immagine", {{"Immagine PNG (*.png)", {"*.png"}}, {"Bitmap File (*.bmp)", {"*.bmp"}}}, nome);
    if (!f)
        return;
    if (!EsportaImmagine(QString::fromStdString(f->string())))
        vantor::dialoghi().Messaggio("Impossibile salvare l'immagine \"" + f->string() + "\".",
                                     vantor::TTipoMessaggio::Errore);
}
