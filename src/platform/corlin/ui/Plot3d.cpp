/*
 * Draws calculation results as a 3D picture, lets the user turn, pan and pick in it, and saves it
 * as an image. The result window turns its controls into an options record, builds a scene from
 * the calculation and passes it to the panel, which projects and paints it through its camera. A
 * click travels back: the panel reports the pixel, the window finds the nearest element, rebuilds
 * the scene with it marked and fills the value table. While it reads, the window switches the
 * result file name of the calculation, and then puts the original name back.
 */
#include "platform/corlin/ui/Plot3d.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QDoubleSpinBox>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QSignalBlocker>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <tuple>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/corlin/Sef_buckling.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Dialoghi.h"

using namespace corlin;

// Greedy placement in input order: an earlier box keeps its place and later ones give way, so
// callers put fixed boxes first. The result has one entry per input at the same index; an empty
// rectangle means that the box was invalid or found no free place and must not be drawn.
std::vector<QRectF> PosizionaEtichettePlot(const std::vector<QRectF>& caselle)
{
    std::vector<QRectF> fuori(caselle.size());
    // The boxes placed, by the cells of a coarse grid they touch, so that a
    // building with thousands of labels does not compare each with all.
    constexpr double Cella = 64;
    std::unordered_map<long long, std::vector<std::size_t>> griglia;
    // Packs a cell's two indices into one key. The mask keeps only the low 32 bits of j, so that a
    // negative j, whose upper bits are all ones, does not disturb the half that holds i.
    auto chiave = [](long long i, long long j) { return (i << 32) ^ (j & 0xFFFFFFFFLL); };
    // Calls `fai` for the cells the box touches until it returns true. A box from x = 60 to x = 70
    // touches columns 0 and 1, so it is entered in both and is found from either.
    auto celle = [&](const QRectF& r, auto&& fai) {
        const long long i0 = static_cast<long long>(std::floor(r.left() / Cella)),
                        i1 = static_cast<long long>(std::floor(r.right() / Cella)),
                        j0 = static_cast<long long>(std::floor(r.top() / Cella)),
                        j1 = static_cast<long long>(std::floor(r.bottom() / Cella));
        for (long long i = i0; i <= i1; ++i)
            for (long long j = j0; j <= j1; ++j)
                if (fai(chiave(i, j)))
                    return true;
        return false;
    };
    // Boxes that only touch along a side do not overlap.
    auto sovrapposte = [](const QRectF& a, const QRectF& b) {
        return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
    };
    for (std::size_t k = 0; k < caselle.size(); ++k) {
        const QRectF& r = caselle[k];
        // The negated test drops NaN sizes as well as zero and negative ones. Infinite positions
        // must go too, because `celle` converts the coordinates to integers and loops between
        // them.
        if (!(r.width() > 0 && r.height() > 0) || !std::isfinite(r.left() + r.top() + r.width() + r.height()))
            continue;
        // Tries the wanted place, then one height up, one down, two up and two down. A box 10 high
        // with its top at 100 is tried at 100, 90, 110, 80 and 120, and is dropped if all five are
        // taken.
        for (const double passo : {0.0, -1.0, 1.0, -2.0, 2.0}) {
            const QRectF prova = r.translated(0, passo * r.height());
            const bool occupata = celle(prova, [&](long long c) {
                // find() instead of operator[], so that probing does not fill the grid with empty
                // cells.
                const auto it = griglia.find(c);
                if (it == griglia.end())
                    return false;
                for (const std::size_t i : it->second)
                    if (sovrapposte(prova, fuori[i]))
                        return true;
                return false;
            });
            if (occupata)
                continue;
            fuori[k] = prova;
            // The callback returns false on purpose: true would stop the walk at the first cell
            // and leave the box unregistered in the others.
            celle(prova, [&](long long c) {
                griglia[c].push_back(k);
                return false;
            });
            break;
        }
    }
    return fuori;
}

// `larghezza` is the diameter in pixels. The painter's state is saved and restored because Disegna
// calls this in the middle of its segments and goes on with its own pen and brush.
void DisegnaPuntoPlot(QPainter& p, const QPointF& centro, uint32_t colore, double larghezza)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(colore));
    p.drawEllipse(centro, larghezza / 2, larghezza / 2);
    p.restore();
}

TPanel3D::TPanel3D(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(400, 300);
    // Without tracking, move events arrive only while a button is held, so mouseMoveEvent can
    // treat a movement as a drag.
    setMouseTracking(false);
    setFocusPolicy(Qt::WheelFocus);
}

// The camera is left alone, so the viewing angle, zoom and pan survive a change of result.
void TPanel3D::ImpostaScena(TScenaPlot s)
{
    scena_ = std::move(s);
    update();
}

// Paints the scene for a picture of w by h pixels, which need not be the widget's size: both
// paintEvent and SalvaVistaBMP come here. Later layers cover earlier ones: faces, segments, axes,
// colour scale, labels. The method is const but records the label boxes and the elapsed time
// through const_cast.
void TPanel3D::Disegna(QPainter& p, int w, int h) const
{
    const auto t0 = std::chrono::steady_clock::now();
    p.fillRect(0, 0, w, h, Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    const auto& s = scena_;
    // Every point through the camera set up once for the picture.
    const TProiettorePlot pr(Camera, s.Minimo, s.Massimo, w, h);
    if (!s.Poligoni.empty()) {
        // Faces from the farthest, so that nearer ones cover them; the faces
        // of one element share its centre and keep their order, its outline
        // last. The see-through faces (slabs, rafts) after all the others,
        // from the farthest among themselves: sorted by their centre among
        // the members' faces, a slab's large panel would be laid over the
        // columns under it.
        std::vector<std::tuple<bool, double, std::size_t>> ordine;
        ordine.reserve(s.Poligoni.size());
        for (std::size_t i = 0; i < s.Poligoni.size(); ++i)
            ordine.emplace_back(s.Poligoni[i].Trasparente, Camera.Profondita(s.Poligoni[i].Centro), i);
        // The tuples sort by transparency (false before true), then by depth, then by index. Two
        // opaque faces with the same centre, 3 and 4, therefore stay in that order, and a
        // see-through face comes after both however far away it is.
        std::sort(ordine.begin(), ordine.end());
        // With antialiasing on, neighbouring filled faces would blend at their common edge and let
        // a thin line of the background show. It is switched on again for the lines that follow.
        p.setRenderHint(QPainter::Antialiasing, false);
        QPolygonF poly;
        for (const auto& [t, d, i] : ordine) {
            const auto& f = s.Poligoni[i];
            poly.clear();
            for (const auto& q : f.p) {
                const auto a = pr(q);
                poly << QPointF(a[0], a[1]);
            }
            const QColor c = QColor::fromRgba(f.colore);
            if (f.Riempito) {
                p.setPen(QPen(c, 0.5));
                p.setBrush(c);
                p.drawPolygon(poly);
            } else {
                p.setPen(QPen(c, 1.0));
                p.setBrush(Qt::NoBrush);
                p.drawPolygon(poly);
            }
        }
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, true);
    }
    // Segments are not sorted by depth: they are painted over the faces in the order of the scene.
    for (const auto& g : s.Segmenti) {
        const auto a = pr(g.a);
        const auto b = pr(g.b);
        // A segment of no length is a sphere (DisegnaSfera): a round dot of
        // its width, not a square.
        if (g.a == g.b) {
            DisegnaPuntoPlot(p, QPointF(a[0], a[1]), g.colore, g.spessore);
            continue;
        }
        QPen pen(QColor::fromRgba(g.colore));
        pen.setWidthF(g.spessore);
        p.setPen(pen);
        p.drawLine(QPointF(a[0], a[1]), QPointF(b[0], b[1]));
    }
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPointSizeF(7.5);
    p.setFont(f);
    DisegnaAssi(p, pr);
    // Colour scale of the values; its two numbers hold their place against
    // the labels.
    std::vector<QRectF> occupate;
    // Measured for the device being painted, so that text widths are right both on the screen and
    // in an image.
    const QFontMetricsF fm(f, p.device());
    // No scale is drawn when the two limits are equal. The bar has one line per pixel, from the
    // maximum at the top: for h = 600 it is max(60, 200) = 200 pixels high, and the line at i =
    // 100 has the colour of the middle value.
    if (s.ValoreMax > s.ValoreMin) {
        const int x0 = w - 30, y0 = 40, hh = std::max(60, h / 3);
        for (int i = 0; i < hh; ++i) {
            const double v = s.ValoreMax - (s.ValoreMax - s.ValoreMin) * i / hh;
            p.setPen(QColor::fromRgba(ColoreValore(v, s.ValoreMin, s.ValoreMax)));
            p.drawLine(x0, y0 + i, x0 + 14, y0 + i);
        }
        p.setPen(Qt::black);
        // The text is right-aligned in a wide box that ends at the bar's right edge, but only the
        // width it really covers is reserved, so labels can still use the space to its left.
        auto numero = [&](double v, double y) {
            char b[32];
            std::snprintf(b, sizeof b, "%.4g", v);
            const QString t = QString::fromLatin1(b);
            p.drawText(QRectF(x0 - 80, y, 94, 14), Qt::AlignRight, t);
            const double l = fm.horizontalAdvance(t);
            occupate.emplace_back(x0 + 14 - l, y, l, 14);
        };
        numero(s.ValoreMax, y0 - 16);
        numero(s.ValoreMin, y0 + hh + 2);
    }
    {
        // The values of a diagram sit at its ends, and the ends of members
        // meeting at a node fall on the same pixels: placed so that none
        // covers another.
        p.setPen(Qt::black);
        std::vector<QString> testi;
        // The scale's numbers go first and so hold their place; the labels of the scene are fitted
        // around them.
        std::vector<QRectF> caselle = occupate;
        testi.reserve(s.Testi.size());
        caselle.reserve(occupate.size() + s.Testi.size());
        for (const auto& t : s.Testi) {
            const auto a = pr(t.p);
            testi.push_back(QString::fromStdString(t.testo));
            // The text starts 3 pixels right of the point with its baseline 3 pixels above it. The
            // box is stored by its top, which is the baseline less the ascent; the drawing below
            // adds the ascent again.
            caselle.emplace_back(a[0] + 3, a[1] - 3 - fm.ascent(), fm.horizontalAdvance(testi.back()), fm.height());
        }
        auto& fatte = const_cast<TPanel3D*>(this)->etichette_;
        fatte = PosizionaEtichettePlot(caselle);
        // The leading entries belong to the scale's numbers, which are already drawn. Without
        // removing them, fatte[i] would no longer match testi[i].
        fatte.erase(fatte.begin(), fatte.begin() + static_cast<std::ptrdiff_t>(occupate.size()));
        for (std::size_t i = 0; i < fatte.size(); ++i)
            if (!fatte[i].isEmpty())
                p.drawText(QPointF(fatte[i].left(), fatte[i].top() + fm.ascent()), testi[i]);
    }
    const_cast<TPanel3D*>(this)->ultimoMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void TPanel3D::DisegnaAssi(QPainter& p, const std::function<std::array<double, 2>(const TPunto3&)>& proietta) const
{
    if (!showAssi_)
        return;
    const auto& s = scena_;
    QFont f = p.font();
    f.setPointSizeF(7.5);
    p.setFont(f);
    const TPunto3 o = s.Minimo;
    // The axes are an eighth of the model's largest side, measured in model units: sides of 1200,
    // 800 and 900 give 150. The lower limit of 1.0 keeps them visible for an empty scene or one
    // reduced to a point.
    const double l = std::max({s.Massimo[0] - s.Minimo[0], s.Massimo[1] - s.Minimo[1], s.Massimo[2] - s.Minimo[2], 1.0}) / 8;
    const char* nomi[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        TPunto3 e = o;
        e[static_cast<std::size_t>(k)] += l;
        const auto a = proietta(o);
        const auto b = proietta(e);
        p.setPen(QPen(k == 0 ? Qt::red : k == 1 ? Qt::darkGreen : Qt::blue, 1.5));
        p.drawLine(QPointF(a[0], a[1]), QPointF(b[0], b[1]));
        p.drawText(QPointF(b[0] + 2, b[1]), QString::fromLatin1(nomi[k]));
    }
}

// The overlay is painted here and not in Disegna, so saved images do not contain it unless the
// caller draws it through `sopra`.
void TPanel3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Disegna(p, width(), height());
    DisegnaHud(p);
}

// All polygons come before all texts, whatever the order in which they were added, so a text is
// never hidden by a polygon. An invalid fill colour means an outline only.
void TPanel3D::DisegnaHud(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& h : hudPoligoni_) {
        p.setPen(h.Bordo);
        p.setBrush(h.Riempimento.isValid() ? QBrush(h.Riempimento) : QBrush(Qt::NoBrush));
        p.drawPolygon(h.Punti);
    }
    p.setBrush(Qt::NoBrush);
    for (const auto& t : hudTesti_) {
        p.setPen(t.Colore);
        p.setFont(t.Font);
        p.drawText(t.Punto, t.Testo);
    }
}

void TPanel3D::SetShowAssi(bool mostra)
{
    showAssi_ = mostra;
    update();
}

// Returns false for an impossible size or a failed write. The picture goes to a temporary file in
// the same folder and is then renamed, so a failure leaves an existing image as it was:
// "vista.png" is first written as "vista.tmp.png".
bool TPanel3D::SalvaVistaBMP(const std::filesystem::path& file, int w, int h,
                             const std::function<void(QPainter&, int, int)>& sopra) const
{
    // Only both sizes at zero mean the widget's own size; a single zero is refused by the next
    // test.
    if (w == 0 && h == 0) {
        w = width();
        h = height();
    }
    if (w <= 0 || h <= 0 || w > 30000 || h > 30000)
        return false;
    QImage img(w, h, QImage::Format_RGB32);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter p(&img);
        Disegna(p, w, h);
        if (sopra)
            sopra(p, w, h);
    }
    // The temporary keeps the extension, from which the format is taken.
    std::filesystem::path tmp = file;
    tmp.replace_filename(file.stem().string() + ".tmp" + file.extension().string());
    std::error_code ec;
    if (!img.save(QString::fromStdString(tmp.string()))) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

// Resets zoom and pan but keeps the viewing angles, unlike PosizioneIniziale, which resets the
// whole camera except the kind of projection.
void TPanel3D::DistanzaIniziale()
{
    Camera.Zoom = 1.0;
    Camera.PanX = Camera.PanY = 0;
    update();
}

void TPanel3D::PosizioneIniziale()
{
    const bool o = Camera.Ortografica;
    Camera = TCameraPlot{};
    Camera.Ortografica = o;
    update();
}

double TPanel3D::Distanza3D(const TPunto3& a, const TPunto3& b)
{
    return std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
}

// Neither this nor the two methods that add to the overlay asks for a repaint: the caller changes
// the lists as needed and then calls update() once.
void TPanel3D::CancellaHud()
{
    hudPoligoni_.clear();
    hudTesti_.clear();
}

void TPanel3D::DisegnaHudPoligono(QPolygonF punti, QColor riempimento, QPen bordo)
{
    hudPoligoni_.push_back({std::move(punti), riempimento, std::move(bordo)});
}

void TPanel3D::DisegnaHudTesto2D(QPointF punto, QString testo, QColor colore, QFont font)
{
    hudTesti_.push_back({punto, std::move(testo), colore, std::move(font)});
}

void TPanel3D::mousePressEvent(QMouseEvent* e)
{
    ultimo_ = premuto_ = e->position().toPoint();
    trascinato_ = false;
}

// A click is a left release without a drag since the press. The position is in widget pixels, the
// coordinates in which the scene was projected.
void TPanel3D::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && !trascinato_)
        emit Cliccato(e->position().x(), e->position().y());
}

void TPanel3D::mouseMoveEvent(QMouseEvent* e)
{
    // More than 3 pixels of horizontal plus vertical distance from the press make a drag, and it
    // stays one even if the pointer comes back. The view turns below that limit too, so a slightly
    // shaky click still selects.
    if ((e->position().toPoint() - premuto_).manhattanLength() > 3)
        trascinato_ = true;
    const QPoint d = e->position().toPoint() - ultimo_;
    ultimo_ = e->position().toPoint();
    if (e->buttons() & Qt::LeftButton) {
        // Half a degree per pixel: 100 pixels to the right take 50 degrees off the azimuth. The
        // elevation stops at straight up and straight down; the azimuth has no limit. With both
        // buttons held, turning wins over panning.
        Camera.Azimut -= d.x() * 0.5;
        Camera.Elevazione = std::clamp(Camera.Elevazione + d.y() * 0.5, -90.0, 90.0);
    } else if (e->buttons() & (Qt::RightButton | Qt::MiddleButton)) {
        Camera.PanX += d.x();
        Camera.PanY += d.y();
    }
    update();
}

void TPanel3D::wheelEvent(QWheelEvent* e)
{
    // One wheel notch is 120 units. The power makes steps cancel out: two notches up give 1.15 *
    // 1.15 = 1.3225, and two down return to the start unless a limit was reached. Fine-grained
    // wheels give fractions of a notch.
    const double passi = e->angleDelta().y() / 120.0;
    Camera.Zoom = std::clamp(Camera.Zoom * std::pow(1.15, passi), 0.05, 200.0);
    update();
}

void TPanel3D::GeneraTabelle() { TabelleProprieta = GeneraTabelleProprieta(OnXPropDefault); }

TFPanel3D_Frame_Opzioni::TFPanel3D_Frame_Opzioni(TPanel3D* pannello, QWidget* parent)
    : QWidget(parent), pannello_(pannello)
{
    setObjectName(QStringLiteral("TFPanel3D_Frame_Opzioni"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    Elenco = new QTreeWidget(this);
    Elenco->setColumnCount(3);
    Elenco->setHeaderLabels({QStringLiteral("Proprietà"), QStringLiteral("Visibile"), QStringLiteral("Trasparente")});
    Elenco->setRootIsDecorated(true);
    Elenco->setMinimumSize(340, 360);
    l->addWidget(Elenco);
    auto* predefinite = new QPushButton(QStringLiteral("Predefinite"), this);
    l->addWidget(predefinite);
    connect(predefinite, &QPushButton::clicked, this, [this] { Predefinite(); });
    connect(Elenco, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* v, int c) { Cambia(v, c); });
    Aggiorna();
}

// Rebuilds the tree from the panel's tables. The flag is up meanwhile because setting data and
// check states emits itemChanged, and Cambia would take the loading for edits by the user.
void TFPanel3D_Frame_Opzioni::Aggiorna()
{
    caricando_ = true;
    Elenco->clear();
    const auto& t = pannello_->TabelleProprieta;
    for (int tab = 0; tab < 2; ++tab) {
        auto* radice = new QTreeWidgetItem(Elenco, {tab == 0 ? QStringLiteral("Elementi") : QStringLiteral("Materiali")});
        const auto& voci = tab == 0 ? t.Tipi : t.Materiali;
        // An item of no material is shown by its kind alone: no line for it.
        for (std::size_t i = tab == 0 ? 0 : 1; i < voci.size(); ++i) {
            auto* v = new QTreeWidgetItem(radice, {QString::fromStdString(voci[i].Nome)});
            // A line remembers its table (0 kinds, 1 materials) and its index there. The row
            // cannot serve as index, since materials start from 1: the first material line shown
            // is entry 1.
            v->setData(0, Qt::UserRole, tab);
            v->setData(0, Qt::UserRole + 1, static_cast<int>(i));
            v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
            v->setCheckState(1, voci[i].Visibile ? Qt::Checked : Qt::Unchecked);
            v->setCheckState(2, voci[i].Trasparente ? Qt::Checked : Qt::Unchecked);
        }
        radice->setExpanded(true);
    }
    for (int c = 0; c < 3; ++c)
        Elenco->resizeColumnToContents(c);
    caricando_ = false;
}

void TFPanel3D_Frame_Opzioni::Predefinite()
{
    pannello_->GeneraTabelle();
    Aggiorna();
    emit Cambiato();
}

// Ignores changes made while loading, the two heading lines and the name column. The change is
// written into the panel's table and announced with Cambiato; the picture is not redrawn from
// here.
void TFPanel3D_Frame_Opzioni::Cambia(QTreeWidgetItem* voce, int colonna)
{
    if (caricando_ || !voce || !voce->parent() || (colonna != 1 && colonna != 2))
        return;
    auto& t = pannello_->TabelleProprieta;
    auto& voci = voce->data(0, Qt::UserRole).toInt() == 0 ? t.Tipi : t.Materiali;
    const auto i = static_cast<std::size_t>(voce->data(0, Qt::UserRole + 1).toInt());
    // Guards against a table that has become shorter since the tree was filled; a negative index
    // turns into a huge one and is refused too.
    if (i >= voci.size())
        return;
    (colonna == 1 ? voci[i].Visibile : voci[i].Trasparente) = voce->checkState(colonna) == Qt::Checked;
    emit Cambiato();
}

TFPanel3D_Frame_Telai_Piani::TFPanel3D_Frame_Telai_Piani(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("FPanel3D_Frame_Telai_Piani"));
    // Row 0 is the whole structure, then come the frames, numbered from 1, and the floors,
    // numbered from 0. With 3 frames and 2 floors, row 2 emits Scelta(2, -1) and row 5 emits
    // Scelta(0, 1). Row -1, no current row, emits nothing.
    connect(this, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 1 && r <= numTelai_)
            emit Scelta(r, -1);
        else if (r > numTelai_ && r <= numTelai_ + numPiani_)
            emit Scelta(0, r - numTelai_ - 1);
        else if (r == 0)
            emit Scelta(0, -1);
    });
}

void TFPanel3D_Frame_Telai_Piani::CreaElenco(const std::vector<QString>& telai, const std::vector<QString>& piani)
{
    // Signals are held back because clearing and refilling can move the current row while the
    // counts no longer match the list.
    const QSignalBlocker b(this);
    clear();
    numTelai_ = static_cast<int>(telai.size());
    numPiani_ = static_cast<int>(piani.size());
    addItem(QStringLiteral("Tutta la struttura"));
    for (const auto& t : telai)
        addItem(t);
    for (const auto& p : piani)
        addItem(p);
}

void TFPanel3D_Frame_Telai_Piani::VisualizzaTutto()
{
    // MostraScelta is silent, so the signal is sent by hand; it goes out even when the first row
    // was already current.
    MostraScelta(0, -1);
    emit Scelta(0, -1);
}

// Selects the row without emitting Scelta, so a choice made elsewhere can be shown here without
// coming back as a new one. A valid frame wins over a floor; anything out of range falls back to
// the whole structure. With 3 frames, (0, 1) selects row 3 + 1 + 1 = 5.
void TFPanel3D_Frame_Telai_Piani::MostraScelta(int telaio, int piano)
{
    const QSignalBlocker b(this);
    if (telaio >= 1 && telaio <= numTelai_)
        setCurrentRow(telaio);
    else if (telaio <= 0 && piano >= 0 && piano < numPiani_)
        setCurrentRow(numTelai_ + 1 + piano);
    else if (count() > 0)
        setCurrentRow(0);
}

TFormPlot3Dsw::TFormPlot3Dsw(TDatiCalcoloSEF& calc, TPreparaDatiInviluppo* inviluppo, bool ortografica,
                             QWidget* parent)
    : QDialog(parent), calc_(calc), inviluppo_(inviluppo), fileOriginale_(calc.getNomeFileCalcolo()),
      ortografica_(ortografica)
{
    setObjectName(QStringLiteral("FormPlot3Dsw"));
    setWindowTitle(QStringLiteral("Risultati calcolo"));
    resize(1100, 760);
    auto* h = new QHBoxLayout(this);
    auto* comandi = new QWidget(this);
    comandi->setFixedWidth(260);
    auto* f = new QFormLayout(comandi);
    CbInsieme = new QComboBox(comandi);
    CbRisultato = new QComboBox(comandi);
    // Entries follow the numeric order of the enumeration, because Opzioni() and ImpostaOpzioni()
    // convert between index and value by a cast. The same holds for the three texts of CbSorgente.
    for (int r = 0; r < NumRisultatiPlot; ++r)
        CbRisultato->addItem(QString::fromStdString(DescrRisultatoPlot(static_cast<TRisultatoPlot>(r))));
    CbSorgente = new QComboBox(comandi);
    CbSorgente->addItems({QStringLiteral("Condizione di carico"), QStringLiteral("Combinazione"), QStringLiteral("Inviluppo")});
    SpCondizione = new QSpinBox(comandi);
    SpCondizione->setRange(1, 200);
    CbVerifica = new QComboBox(comandi);
    // These entries are not in a fixed relation to their index: the value travels as item data and
    // is found again with findData.
    for (TTipoVerifica t : {TV_SLV, TV_SLD, TV_SLE_Rara, TV_SLE_Frequente, TV_SLE_QuasiPermanente, TV_SLC, TV_SLO})
        CbVerifica->addItem(QString::fromStdString(DescrTipoVerifica(t)), static_cast<int>(t));
    SpModo = new QSpinBox(comandi);
    SpModo->setRange(1, 200);
    SpScala = new QDoubleSpinBox(comandi);
    SpScala->setRange(0, 1e9);
    SpScala->setDecimals(4);
    // The special text replaces the lowest value, so "Automatica" is how a scale of 0 appears.
    SpScala->setSpecialValueText(QStringLiteral("Automatica"));
    CbVista = new QComboBox(comandi);
    for (const auto& v : TCameraPlot::NomiViste())
        CbVista->addItem(QString::fromStdString(v));
    CbTelaio = new QComboBox(comandi);
    auto* adatta = new QPushButton(QStringLiteral("Adatta alla finestra"), comandi);
    BtSalva = new QPushButton(QStringLiteral("Salva immagine..."), comandi);
    f->addRow(QStringLiteral("Risultati"), CbInsieme);
    f->addRow(QStringLiteral("Grandezza"), CbRisultato);
    f->addRow(QStringLiteral("Origine"), CbSorgente);
    f->addRow(QStringLiteral("Numero"), SpCondizione);
    f->addRow(QStringLiteral("Verifica"), CbVerifica);
    f->addRow(QStringLiteral("Modo"), SpModo);
    f->addRow(QStringLiteral("Scala"), SpScala);
    f->addRow(QStringLiteral("Vista"), CbVista);
    f->addRow(QStringLiteral("Telaio"), CbTelaio);
    f->addRow(adatta);
    f->addRow(BtSalva);
    auto* destra = new QVBoxLayout;
    LbTitolo = new QLabel(this);
    LbTitolo->setWordWrap(true);
    Pannello = new TPanel3D(this);
    Pannello->Camera.Ortografica = ortografica;
    destra->addWidget(LbTitolo);
    destra->addWidget(Pannello, 1);
    // The numbers of the selected member or node, beside the view.
    auto* valori = new QWidget(this);
    valori->setFixedWidth(340);
    auto* v = new QVBoxLayout(valori);
    v->setContentsMargins(0, 0, 0, 0);
    LbValori = new QLabel(valori);
    LbValori->setObjectName(QStringLiteral("LbValori"));
    LbValori->setWordWrap(true);
    TbValori = new QTableWidget(valori);
    TbValori->setObjectName(QStringLiteral("TbValori"));
    TbValori->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TbValori->verticalHeader()->setVisible(false);
    TbValori->horizontalHeader()->setStretchLastSection(false);
    TbValori->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TbValori->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    BtCopiaValori = new QPushButton(QStringLiteral("Copia valori"), valori);
    BtCopiaValori->setToolTip(QStringLiteral("Copia la tabella negli appunti (testo separato da tabulazioni)"));
    v->addWidget(LbValori);
    v->addWidget(TbValori, 1);
    v->addWidget(BtCopiaValori);
    h->addWidget(comandi);
    h->addLayout(destra, 1);
    h->addWidget(valori);
    // The lists are filled before the signals are connected, and no scene is built in the
    // constructor: whoever creates the window calls Aggiorna() when it is ready.
    ImpostaInsiemi({{"Calcolo standard", calc.getNomeFileCalcolo(), 0}});
    ImpostaTelai({});

    auto aggiorna = [this] { Aggiorna(); };
    connect(CbInsieme, &QComboBox::currentIndexChanged, this, aggiorna);
    connect(CbRisultato, &QComboBox::currentIndexChanged, this, aggiorna);
    connect(CbSorgente, &QComboBox::currentIndexChanged, this, aggiorna);
    connect(CbVerifica, &QComboBox::currentIndexChanged, this, aggiorna);
    connect(SpCondizione, &QSpinBox::valueChanged, this, aggiorna);
    connect(SpModo, &QSpinBox::valueChanged, this, aggiorna);
    connect(SpScala, &QDoubleSpinBox::valueChanged, this, aggiorna);
    // A standard view changes only the camera, so a repaint is enough and the scene is not built
    // again.
    connect(CbVista, &QComboBox::currentTextChanged, this, [this](const QString& v) {
        Pannello->Camera.ImpostaVista(v.toStdString());
        Pannello->update();
    });
    connect(CbTelaio, &QComboBox::currentIndexChanged, this, [this](int i) { SceltaTelaio(i); });
    connect(adatta, &QPushButton::clicked, this, [this] {
        Pannello->Camera.Zoom = 1;
        Pannello->Camera.PanX = Pannello->Camera.PanY = 0;
        Pannello->update();
    });
    connect(BtSalva, &QPushButton::clicked, this, [this] {
        const vantor::TFiltroFile png{"Immagine PNG (*.png)", {"*.png"}}, bmp{"Bitmap (*.bmp)", {"*.bmp"}};
        // The first filter follows the proposed name: bitmap when CartellaImmagini is set, since
        // ImmagineProposta() then gives a .bmp name, otherwise PNG.
        const auto file = vantor::dialoghi().ScegliFileDaSalvare(
            "Salva immagine", CartellaImmagini.empty() ? std::vector{png, bmp} : std::vector{bmp, png},
            ImmagineProposta());
        if (file && !SalvaImmagine(file->string()))
            vantor::dialoghi().Messaggio("Impossibile salvare l'immagine \"" + file->string() + "\"",
                                         vantor::TTipoMessaggio::Errore);
    });
    connect(Pannello, &TPanel3D::Cliccato, this, [this](double x, double y) {
        try {
            const TSefInput* in = calc_.GetPSefInput();
            if (!in)
                return;
            const auto& sc = Pannello->Scena();
            // Picking uses the camera, the scene's limits and the panel's size, the same data that
            // Disegna projects with, so the element found is the one seen under the pointer.
            Seleziona(ElementoVicinoPlot(*in, Opzioni(), Pannello->Camera, sc.Minimo, sc.Massimo, Pannello->width(),
                                         Pannello->height(), x, y));
        } catch (const std::exception& e) {
            LbValori->setText(QString::fromStdString(std::string("Valori non disponibili: ") + e.what()));
        }
    });
    connect(BtCopiaValori, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(TestoValori()); });
    Pannello->Camera.ImpostaVista("3D");
    AggiornaValori();
}

void TFormPlot3Dsw::Seleziona(TSelezionePlot s)
{
    selezione_ = s;
    // A full update, because the highlight is part of the scene and not painted on top of it.
    Aggiorna();
}

namespace {

QString UnitaLeggibile(const std::string& u)
{
    return u == "daN*cm" ? QStringLiteral("daN·cm") : QString::fromStdString(u);
}

// Fixed decimals by unit, so that a column of forces or displacements reads
// at a glance and compares digit by digit.
QString NumeroValore(double x, const std::string& unita)
{
    char b[64];
    // Rounding noise such as -1e-15 would otherwise print as "-0.0".
    if (std::fabs(x) < 1e-12)
        x = 0;
    if (unita == "daN" || unita == "daN*cm")
        std::snprintf(b, sizeof b, "%.1f", x);
    else if (unita == "cm")
        std::snprintf(b, sizeof b, "%.4f", x);
    else if (unita == "rad")
        std::snprintf(b, sizeof b, "%.6f", x);
    else
        std::snprintf(b, sizeof b, "%.4g", x);
    return QString::fromLatin1(b);
}

} // namespace

// Fills the label and the table for the selected element. It reads the results through the file
// name that calc_ has at that moment, so Aggiorna() calls it before restoring the original name. A
// failure becomes a message in the label, with an empty table.
void TFormPlot3Dsw::AggiornaValori()
{
    TValoriElementoPlot v;
    const int k = CbInsieme->currentIndex();
    const bool lineare = k < 0 || k >= static_cast<int>(insiemi_.size()) || insiemi_[static_cast<std::size_t>(k)].Tipo != 1;
    try {
        // The input is not fetched when nothing is selected or a buckling set is shown. In the
        // first case the call further down gets an empty input and supplies only the title or
        // message.
        const TSefInput* in = selezione_.Tipo == TTipoSelezionePlot::Nessuna || !lineare ? nullptr : calc_.GetPSefInput();
        if (!lineare)
            v.Messaggio = "Valori disponibili per i risultati del calcolo lineare";
        else if (in)
            v = ValoriElementoPlot(*in, calc_, k >= 0 && k < static_cast<int>(insiemi_.size()) &&
                                                       insiemi_[static_cast<std::size_t>(k)].Tipo == 0
                                                   ? inviluppo_
                                                   : nullptr,
                                   Opzioni(), selezione_);
        else
            v = ValoriElementoPlot(TSefInput{}, calc_, nullptr, Opzioni(), selezione_);
    } catch (const std::exception& e) {
        v = {};
        v.Messaggio = std::string("Valori non disponibili: ") + e.what();
    }
    QString t = QString::fromStdString(v.Titolo);
    if (!v.Messaggio.empty())
        t += (t.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(v.Messaggio);
    else if (v.DueValori)
        t += QStringLiteral("\nValori: minimo / massimo");
    LbValori->setText(t);
    TbValori->clear();
    TbValori->setColumnCount(static_cast<int>(v.Colonne.size()) + 1);
    TbValori->setRowCount(static_cast<int>(v.Righe.size()));
    QStringList intest{QStringLiteral("Grandezza")};
    for (const auto& c : v.Colonne)
        intest << QString::fromStdString(c);
    TbValori->setHorizontalHeaderLabels(intest);
    for (int r = 0; r < static_cast<int>(v.Righe.size()); ++r) {
        const auto& riga = v.Righe[static_cast<std::size_t>(r)];
        QString nome = QString::fromStdString(riga.Grandezza);
        if (!riga.Unita.empty())
            nome += QStringLiteral(" [") + UnitaLeggibile(riga.Unita) + QStringLiteral("]");
        TbValori->setItem(r, 0, new QTableWidgetItem(nome));
        // Value c goes to column c + 1, since column 0 holds the name. With two values the cell
        // reads minimum first, as in "-120.0 / 85.5", and Min must then have as many entries as
        // Max.
        for (std::size_t c = 0; c < riga.Max.size(); ++c) {
            QString x = NumeroValore(riga.Max[c], riga.Unita);
            if (v.DueValori)
                x = NumeroValore(riga.Min[c], riga.Unita) + QStringLiteral(" / ") + x;
            auto* it = new QTableWidgetItem(x);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TbValori->setItem(r, static_cast<int>(c) + 1, it);
        }
    }
    TbValori->setVisible(!v.Righe.empty());
    BtCopiaValori->setEnabled(!v.Righe.empty());
}

// Tab-separated text as spreadsheets accept it: title, headings, then the rows. Only the first
// line of the label is taken, which leaves out the note about minimum and maximum. A missing cell
// gives an empty field, so the columns stay aligned.
QString TFormPlot3Dsw::TestoValori() const
{
    QString t = LbValori->text().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
    QStringList r;
    for (int c = 0; c < TbValori->columnCount(); ++c)
        r << (TbValori->horizontalHeaderItem(c) ? TbValori->horizontalHeaderItem(c)->text() : QString());
    t += r.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int i = 0; i < TbValori->rowCount(); ++i) {
        r.clear();
        for (int c = 0; c < TbValori->columnCount(); ++c)
            r << (TbValori->item(i, c) ? TbValori->item(i, c)->text() : QString());
        t += r.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return t;
}

// Positions in the combo box and in insiemi_ must match, so both are replaced together. Signals
// are blocked: the caller runs Aggiorna() to see the new sets.
void TFormPlot3Dsw::ImpostaInsiemi(std::vector<TInsiemeRisultatiPlot> insiemi)
{
    insiemi_ = std::move(insiemi);
    const QSignalBlocker b(CbInsieme);
    CbInsieme->clear();
    for (const auto& i : insiemi_)
        CbInsieme->addItem(QString::fromStdString(i.Descrizione));
}

void TFormPlot3Dsw::ImpostaTelai(std::vector<TTelaioPlot> telai)
{
    telaiModello_ = std::move(telai);
    // The frames of the model come first, then the alignments found in the input. Entry i of the
    // combo box is telai_[i - 1], because entry 0 is the whole structure.
    telai_ = telaiModello_;
    try {
        const TSefInput* in = calc_.GetPSefInput();
        if (in) {
            auto allineamenti = AllineamentiPlot(*in);
            telai_.insert(telai_.end(), allineamenti.begin(), allineamenti.end());
        }
    } catch (const std::exception&) {
        // Without results there is nothing to cut; the title says why.
    }
    const QSignalBlocker b(CbTelaio);
    CbTelaio->clear();
    CbTelaio->addItem(QStringLiteral("Tutta la struttura"));
    for (const auto& t : telai_)
        CbTelaio->addItem(QString::fromStdString(t.Nome));
    CbTelaio->setEnabled(!telai_.empty());
}

void TFormPlot3Dsw::SceltaTelaio(int indice)
{
    // One frame is looked at square and without perspective, like a
    // drawing of its elevation; the whole structure in the 3D view.
    const bool uno = indice > 0;
    // Leaving a frame returns to the projection the window was created with.
    Pannello->Camera.Ortografica = uno || ortografica_;
    const QString vista = uno ? QStringLiteral("Prospetto XZ") : QStringLiteral("3D");
    {
        // The view is set directly below and not through the combo box's signal, which would stay
        // silent if the text were already the right one.
        const QSignalBlocker b(CbVista);
        CbVista->setCurrentText(vista);
    }
    Pannello->Camera.ImpostaVista(vista.toStdString());
    Aggiorna();
}

// Signals of the six controls are blocked, otherwise a change to any of them would rebuild the
// scene with half of the options set; the caller runs Aggiorna() afterwards. The floor has no
// control and is kept in piano_. The frame stays as chosen in the window.
void TFormPlot3Dsw::ImpostaOpzioni(const TOpzioniPlot& o)
{
    const QSignalBlocker b1(CbRisultato), b2(CbSorgente), b3(SpCondizione), b4(SpModo), b5(SpScala), b6(CbVerifica);
    CbRisultato->setCurrentIndex(static_cast<int>(o.Risultato));
    CbSorgente->setCurrentIndex(static_cast<int>(o.Sorgente));
    SpCondizione->setValue(o.Condizione);
    SpModo->setValue(o.Modo);
    SpScala->setValue(o.Scala);
    // A check kind that is not in the list selects the first one.
    const int i = CbVerifica->findData(static_cast<int>(o.Verifica));
    CbVerifica->setCurrentIndex(i >= 0 ? i : 0);
    piano_ = o.Piano;
}

// Reads the controls back into an options record. A combo box without a selection reports -1,
// which is taken as entry 0. The frame is filled in only for a valid choice, so entry 0 leaves it
// at its default.
TOpzioniPlot TFormPlot3Dsw::Opzioni() const
{
    TOpzioniPlot o;
    o.Risultato = static_cast<TRisultatoPlot>(std::max(0, CbRisultato->currentIndex()));
    o.Sorgente = static_cast<TSorgentePlot>(std::max(0, CbSorgente->currentIndex()));
    o.Condizione = SpCondizione->value();
    o.Modo = SpModo->value();
    o.Scala = SpScala->value();
    o.Verifica = static_cast<TTipoVerifica>(CbVerifica->currentData().toInt());
    o.Piano = piano_;
    const int t = CbTelaio->currentIndex();
    if (t > 0 && t <= static_cast<int>(telai_.size()))
        o.Telaio = telai_[static_cast<std::size_t>(t - 1)];
    return o;
}

// Rebuilds title, scene and value table from the controls. calc_ reads from the file whose name it
// holds, so that name is switched to the chosen set for the duration and put back at the end. When
// a step of the scene throws, the reason replaces the title and the panel gets an empty scene.
void TFormPlot3Dsw::Aggiorna()
{
    const int k = CbInsieme->currentIndex();
    const TInsiemeRisultatiPlot insieme = k >= 0 && k < static_cast<int>(insiemi_.size()) ? insiemi_[static_cast<std::size_t>(k)]
                                                                                         : TInsiemeRisultatiPlot{};
    try {
        if (insieme.Tipo == 1) {
            // Buckling: the buckled shape of the chosen mode ("Modo").
            TDatiCalcoloBuckling b;
            b.setNomeFileCalcolo(insieme.File);
            const auto r = b.Leggi();
            // The buckling file is read by its own object; the geometry still comes from the
            // original calculation.
            calc_.setNomeFileCalcolo(fileOriginale_);
            TScenaPlot s = CreaScenaBuckling(*calc_.GetPSefInput(), r, SpModo->value(), SpScala->value());
            std::string t = "Calcolo Buckling - moltiplicatori critici:";
            char v[32];
            // The title lists at most the first six multipliers.
            for (std::size_t i = 0; i < r.Moltiplicatori.size() && i < 6; ++i) {
                std::snprintf(v, sizeof v, " %.3f", r.Moltiplicatori[i]);
                t += v;
            }
            s.Titolo = t + " - " + s.Titolo;
            LbTitolo->setText(QString::fromStdString(s.Titolo));
            Pannello->ImpostaScena(std::move(s));
            AggiornaValori();
            return;
        }
        calc_.setNomeFileCalcolo(insieme.File.empty() ? fileOriginale_ : insieme.File);
        const TSefInput* in = calc_.GetPSefInput();
        TScenaPlot s = CreaScenaPlot(*in, calc_, insieme.Tipo == 0 ? inviluppo_ : nullptr, Opzioni());
        EvidenziaSelezionePlot(*in, Opzioni(), selezione_, s);
        // The title must be read before the scene is moved into the panel on the next line.
        LbTitolo->setText(QString::fromStdString(insieme.Descrizione + " - " + s.Titolo));
        Pannello->ImpostaScena(std::move(s));
    } catch (const std::exception& e) {
        LbTitolo->setText(QString::fromStdString(std::string("Risultati non disponibili: ") + e.what()));
        Pannello->ImpostaScena({});
    }
    // The table reads through calc_ as well, so the set's file must still be the current one here;
    // restoring the name comes last.
    if (insieme.Tipo != 1 && !insieme.File.empty())
        calc_.setNomeFileCalcolo(insieme.File);
    AggiornaValori();
    calc_.setNomeFileCalcolo(fileOriginale_);
}

bool TFormPlot3Dsw::SalvaImmagine(const std::string& file, int w, int h) const
{
    // On screen the title is a label outside the panel, so it is drawn into the picture here. The
    // lambda's own w is the final picture width, already resolved when the sizes passed were zero.
    return Pannello->SalvaVistaBMP(file, w, h, [this](QPainter& p, int w, int) {
        p.setPen(Qt::black);
        p.drawText(QRect(10, 6, w - 20, 40), Qt::AlignLeft | Qt::TextWordWrap, LbTitolo->text());
    });
}

std::vector<std::string> TFormPlot3Dsw::NomiViste() const
{
    return TCameraPlot::NomiViste();
}

// Uses one window, never shown, for all the pictures, so they share the view set here. Entries
// without a file name are skipped and do not count as failures.
bool SalvaImmaginiPlot3D(TDatiCalcoloSEF& calc, TPreparaDatiInviluppo* inviluppo,
                         const std::vector<std::pair<std::string, TOpzioniPlot>>& immagini, const std::string& vista,
                         bool ortografica)
{
    TFormPlot3Dsw f(calc, inviluppo, ortografica);
    f.Pannello->Camera.ImpostaVista(vista);
    bool ok = true;
    for (const auto& [file, o] : immagini) {
        if (file.empty())
            continue;
        f.ImpostaOpzioni(o);
        f.Aggiorna();
        // The save stands to the left of && so that it runs even after an earlier failure: one bad
        // file does not stop the rest, but the result stays false.
        ok = f.SalvaImmagine(file) && ok;
    }
    return ok;
}

// Proposes the first name not yet taken: with Immagine_01.bmp and Immagine_02.bmp present it gives
// Immagine_03.bmp. Gaps are filled, and numbers above 99 simply get a third digit.
std::filesystem::path TFormPlot3Dsw::ImmagineProposta() const
{
    if (CartellaImmagini.empty())
        return "risultati.png";
    for (int n = 1;; ++n) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "Immagine_%02d.bmp", n);
        // A folder that cannot be read gives the first name; the chooser
        // then says what is wrong with it.
        std::error_code ec;
        const std::filesystem::path f = CartellaImmagini / nome;
        if (!std::filesystem::exists(f, ec))
            return f;
    }
}

// Starting options: the deformed shape of load condition 1. Scale 0 is the value the window shows
// as automatic, and floor -1 is the value the list of frames and floors sends when no floor is
// chosen.
TSEF_OpzioniVis getOpzioniVisDefault()
{
    TSEF_OpzioniVis o;
    o.Risultato = corlin::TRisultatoPlot::Deformata;
    o.Sorgente = corlin::TSorgentePlot::Condizione;
    o.Condizione = 1;
    o.Scala = 0;
    o.Piano = -1;
    return o;
}
