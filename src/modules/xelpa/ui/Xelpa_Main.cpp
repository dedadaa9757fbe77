/*
 * Builds the windows of the panel check with Qt: the main window, its input dialogs, the two
 * drawing views and the splash. The main window holds one input, in_, and a check object, wd_,
 * which resetta() rebuilds from it after an accepted edit and leaves null when the data are
 * refused. The editing dialogs validate in Leggi() or GetTabellaStrati() and write to the caller's
 * data only once everything has passed. The check commands run on wd_, set its VerificaEs flag and
 * print through scriviriepilogoverifica(); the report asks for that flag, which resetta() clears.
 * Unsaved changes are found by comparing DatiFileXelpa(in_) with salvato_.
 */
#include "modules/xelpa/ui/Xelpa_Main.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "modules/xelpa/Xelpa_DisegnoSezione.h"
#include "modules/xelpa/Xelpa_File.h"
#include "modules/xelpa/Xelpa_Relazione.h"
#include "modules/xelpa/Xelpa_utils.h"
#include "modules/xelpa/ui/Xelpa_Sollecitazioni.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace xelpa {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// QString::number writes a decimal point whatever the system's language, and LeggiNumero() reads
// that text back.
QString Fmt2(double v) { return QString::number(v, 'f', 2); }

// Reads a number written with a point or a comma; false when it is none.
bool LeggiNumero(const QString& t, double& v)
{
    QString s = t.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    v = s.toDouble(&ok);
    return ok && std::isfinite(v);
}

// The bounding box of the outline widened by 5 % on each side.
QRectF Estensione(const checkdata::TBordo& b)
{
    // An empty outline still gives a box with a size, so no caller has to divide by a zero width.
    if (b.Nodi.empty())
        return {0, 0, 1, 1};
    double x0 = b.Nodi[0].x, x1 = x0, y0 = b.Nodi[0].y, y1 = y0;
    for (const auto& p : b.Nodi) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // A flat outline counts as at least 1 wide and 1 high. For x from 0 to 300 the box starts at
    // -15 and is 330 wide. The least y is passed as the rectangle's top, so top() is the lower
    // limit of the model and bottom() the upper one.
    const double dx = std::max(x1 - x0, 1.0), dy = std::max(y1 - y0, 1.0);
    return {x0 - 0.05 * dx, y0 - 0.05 * dy, 1.1 * dx, 1.1 * dy};
}

} // namespace

// The sample panel that "Nuovo File" opens: a wall of 300 by 300 with an opening, five layers, two
// base actions and four combinations. It is built in memory alone, so it needs no file, and every
// call returns the same data.
checkdata::TXelpa_Verifiche_Input ProvaInput()
{
    checkdata::TXelpa_Verifiche_Input in;
    in.mat.Nome = "C24";
    in.mat.GammaM = 1.45f;
    in.mat.Profilo = {24, 14.5f, 0.4f, 21, 2.5f, 4.0f, 11000, 7400, 370, 690, 350, 420};
    in.ClasseServ = 1;
    in.Normativa = NX_DM2018;
    in.NomeElem = "Parete campione";
    in.STA_BXY = 1;
    in.destUso = checkdata::Xelpa_Parete;
    in.lim = {300, 250, 200};
    in.consideraResistenza = {false, false, false};
    in.gammaConImposto = true;
    in.gammaCon = 1.45f;
    // The layers add up to 160 mm and are symmetric about the middle one, with the grain turning
    // by 90 degrees from one layer to the next.
    const float sp[5] = {30, 30, 40, 30, 30}, gr[5] = {90, 0, 90, 0, 90};
    for (int i = 0; i < 5; ++i) {
        checkdata::TXelpa_Lamina l;
        l.spessore = sp[i];
        l.orditura = gr[i];
        // Each layer takes a copy of in.mat, which must therefore be complete before this loop.
        // The match also matters later: MaterialeExecute() changes the layers whose timber equals
        // the panel's.
        l.materiale = in.mat;
        in.Laminato.push_back(l);
    }
    in.bx = in.by = checkdata::LarghezzaLamellaXlam;
    in.Geometria.ContornoEsterno = checkdata::BordoDaPoligono({{0, 0}, {300, 0}, {300, 300}, {0, 300}});
    // Standing on its foundation: the bottom side held.
    in.Geometria.ContornoEsterno.Lati[0].Vincoli = {1, 1, 1, 0, 0, 0};
    // The opening starts at y = 0, on the bottom side itself, so it is shaped like a door 80 wide
    // and 210 high.
    in.Geometria.Fori.push_back(checkdata::BordoDaPoligono({{110, 0}, {190, 0}, {190, 210}, {110, 210}}));
    in.AzBase.resize(2);
    in.AzBase[0].Durata = 0;
    in.AzBase[1].Durata = 2;
    in.AzBase[1].Psi2 = 0.3f;
    // The two coefficients belong to the base actions at positions 0 and 1; a combination refers
    // to its actions by position and not by name.
    auto comb = [](const char* nome, uint8_t tipo, float g, float q, uint8_t durata, bool attiva) {
        checkdata::TCombinazioneAsta c;
        c.Nome = nome;
        c.Attiva = attiva;
        c.Tipo = tipo;
        c.Coeff[0] = g;
        c.Coeff[1] = q;
        c.Durata = durata;
        return c;
    };
    // The third combination is inactive, so the list of the main window has three lines for four
    // combinations and its last line stands for combination 4. combLoc_ keeps that link.
    in.comb = {comb("SLU Comb. 1", 6, 1.3f, 1.5f, 2, true), comb("SLU Comb. 2", 6, 1.0f, 0, 0, true),
               comb("SLU Comb. 3", 6, 9, 9, 2, false), comb("SLE Rara Comb. 1", 2, 1, 1, 2, true)};
    in.Mesh.Nodi = {{11, 50, 100}, {12, 250, 150}};
    auto S = [](int id, std::array<double, 8> sg) { return checkdata::TSollecitazioni{id, "", 0, sg}; };
    in.Mesh.SollecitazioniNodi = {
        {S(1, {0, -300, 20, 1500, 0, 0, 0, 15}), S(2, {-20, -200, 30, 2000, 300, 0, 3, 10})},
        {S(1, {0, -150, 10, 500, 0, 0, 0, 5}), S(2, {0, -100, 60, 800, 0, 0, 0, 40})}};
    in.Mesh.SpostamentiNodi = {{{1, "", 0, {0, 0, 0.1}}, {2, "", 0, {0, 0, 0.2}}},
                               {{1, "", 0, {0, 0, 0.3}}, {2, "", 0, {0, 0, 0.4}}}};
    return in;
}

// ---------------------------------------------------------------- views

TVistaPannello::TVistaPannello(QColor sfondo, QWidget* parent)
    : vantor::TInputGrQt(parent, vantor::ColoreDaQt(sfondo)), sfondo_(vantor::ColoreDaQt(sfondo))
{
    setMinimumSize(200, 150);
    auto& c = Controllo();
    c.Margini(8, 0);
    // The control asks here for the area to fit. False, with the four limits untouched, says that
    // there is no panel to fit. Estensione() already adds the 5 % border round the outline.
    c.OnIngDis = [this](double& x1, double& y1, double& x2, double& y2) {
        if (!g_ || g_->ContornoEsterno.Nodi.empty())
            return false;
        const QRectF e = Estensione(g_->ContornoEsterno);
        x1 = e.left(), y1 = e.top(), x2 = e.right(), y2 = e.bottom();
        return true;
    };
    c.OnPaint = [this](vantor::TInputGr& d) { Disegna(d); };
}

void TVistaPannello::Imposta(const checkdata::TGeometriaXlam* g, const checkdata::TMeshXlam* m)
{
    // The view keeps the addresses and copies nothing, so both objects must live as long as the
    // view or until the next call. This is also why a change made in place shows at the next
    // repaint. A null geometry leaves the view blank.
    g_ = g;
    m_ = m;
    Controllo().RicalcolaIngombro();
    update();
}

// Paints from back to front: outline, openings, mesh, restraints, axes, vertex numbers. Later
// items cover earlier ones, so the order is part of the result. The public switches mesh, vincoli,
// ucs and vertici choose the optional parts, and whoever changes them must ask for a repaint.
void TVistaPannello::Disegna(vantor::TInputGr& d)
{
    if (!g_ || g_->ContornoEsterno.Nodi.empty())
        return;
    // The outline may have changed in place since the last fit.
    d.AdattaEstensione();
    auto punti = [](const checkdata::TBordo& b) {
        std::vector<vantor::TPointD> p;
        for (const auto& n : b.Nodi)
            p.push_back({n.x, n.y});
        return p;
    };
    // The timber fill is left out when the mesh is shown. The openings are not cut out of the
    // panel but painted over it in the background colour, so they have to come after the outline
    // and before the mesh.
    const vantor::TColor legno = vantor::ColoreDaQt(QColor(222, 184, 135));
    d.DisPolyLinea(punti(g_->ContornoEsterno), true, 1.5, vantor::clBlack, vantor::TStileLinea::Continua, legno,
                   mesh ? vantor::TStileRiempimento::Vuoto : vantor::TStileRiempimento::Pieno);
    for (const auto& f : g_->Fori)
        d.DisPolyLinea(punti(f), true, 1.5, vantor::clBlack, vantor::TStileLinea::Continua, sfondo_,
                       vantor::TStileRiempimento::Pieno);
    // Pixels per unit of the model. Dividing by it gives a size that stays the same on the screen
    // at any zoom, as for the 2.5 pixel radius of the nodes below.
    const double scala = d.R_Scala();
    if (mesh && m_) {
        // The elements' corners are positions in the node list.
        for (const auto& el : m_->Connettivita) {
            std::vector<vantor::TPointD> q;
            // An index outside the node list is skipped and the polygon is drawn with the corners
            // that remain.
            for (int i : el)
                if (i >= 0 && i < static_cast<int>(m_->Nodi.size()))
                    q.push_back({m_->Nodi[std::size_t(i)].x, m_->Nodi[std::size_t(i)].y});
            d.DisPolyLinea(q, true, 0.7, vantor::clBlack);
        }
        for (const auto& n : m_->Nodi)
            d.DisCerchio(n.x, n.y, 2.5 / scala, 0.7, vantor::clBlack, vantor::clBlack);
    }
    // Sizes in the model's units, as the symbols scale with the panel.
    const QRectF e = Estensione(g_->ContornoEsterno);
    // Dividing by 1.1 takes the border of Estensione() off again: 330 becomes 300. A panel 300
    // wide then has symbols of 10 units, placed with a spacing of 20, so its bottom side carries
    // 16 of them.
    const double h = std::max(e.width() / 1.1, 1.0);
    if (vincoli) {
        const double a = h / 30 * scala;
        const auto& b = g_->ContornoEsterno;
        for (const auto& lato : b.Lati) {
            const int i = lato.Connettivita[0], j = lato.Connettivita[1];
            // A side whose ends do not point into the node list has no position and is passed
            // over.
            if (i < 0 || j < 0 || i >= static_cast<int>(b.Nodi.size()) || j >= static_cast<int>(b.Nodi.size()))
                continue;
            // Of the six restraint flags those at 0, 1 and 5 have a symbol; a side held by the
            // others alone shows nothing.
            const bool ux = lato.Vincoli[0], uy = lato.Vincoli[1], rz = lato.Vincoli[5];
            if (!ux && !uy && !rz)
                continue;
            const checkdata::TPuntoPiano A{b.Nodi[std::size_t(i)].x, b.Nodi[std::size_t(i)].y},
                B{b.Nodi[std::size_t(j)].x, b.Nodi[std::size_t(j)].y};
            const double ang = AngoloVincoliLato(A, B);
            for (const auto& q : PuntiVincoliLato(A, B, 2 * h / 30))
                vantor::IGR_VincoloEsterno2D(d, q.x, q.y, a, ux, uy, rz, ang, vantor::ColoreDaQt(QColor(0, 0, 160)),
                                             vantor::ColoreDaQt(QColor(180, 200, 255)));
        }
    }
    // The axes at the origin of the panel's coordinates.
    if (ucs)
        vantor::IGr_UCS_LFissa(d, 0, 0, std::max(30.0, h / 8 * scala), "X", "Y",
                               vantor::ColoreDaQt(QColor(255, 255, 0)), vantor::ColoreDaQt(QColor(0, 0, 128)));
    // Numbers start from 1 and follow the order of the nodes, so they match the ID column of the
    // table in TFoGeometria. The offset of 3 pixels keeps the text off the corner.
    if (vertici)
        for (std::size_t k = 0; k < g_->ContornoEsterno.Nodi.size(); ++k) {
            const auto& n = g_->ContornoEsterno.Nodi[k];
            d.DisTestoPixel(n.x + 3 / scala, n.y + 3 / scala, std::to_string(k + 1), 'L', 0, vantor::clBlack);
        }
}

TVistaSezione::TVistaSezione(QWidget* parent) : vantor::TInputGrQt(parent)
{
    setMinimumSize(200, 200);
    auto& c = Controllo();
    c.Margini(8, 0);
    // Unlike the panel view this one gives no extent to the control: Disegna() works out the scale
    // itself from the layers it finds.
    c.OnPaint = [this](vantor::TInputGr& g) { Disegna(g); };
}

void TVistaSezione::Imposta(const std::vector<checkdata::TXelpa_Lamina>* l, int piano)
{
    // The address of the caller's vector is kept, so the vector must outlive the view. Assigning
    // new layers to that same vector is fine, as TFoSezTrasv does. `piano` goes on to
    // DisegnaSezionePannello(); the dialog passes 1 for X-Z and 2 for Y-Z.
    l_ = l;
    piano_ = piano;
    update();
}

void TVistaSezione::Disegna(vantor::TInputGr& g)
{
    // Shapes go through the control in model coordinates, texts through the QPainter in pixels.
    // Without a painter there is nothing to draw on, and the whole picture is skipped.
    QPainter* pp = Pittore();
    if (!l_ || l_->empty() || !pp)
        return;
    QPainter& p = *pp;
    TXelpa_Laminato lam;
    lam.bx = bx, lam.by = by;
    for (const auto& s : *l_) {
        TXelpa_Lamina x;
        // Just thickness and grain are needed for the picture. A negative thickness counts as 0 so
        // that it cannot fold the stack back on itself.
        x.spessore = std::max(0.0f, s.spessore);
        x.orditura = s.orditura;
        lam.lamine.push_back(x);
    }
    const TDisegnoSezionePannello d = DisegnaSezionePannello(lam, piano_);
    const double t = d.Spessore;
    // The test is negated so that NaN stops here as well: the window is measured in multiples of t
    // and would have no size without it.
    if (!(t > 0))
        return;
    // The layup changes with the table: fitted at every repaint.
    g.CalcolaScala(-0.6 * t, -0.6 * t, 0.6 * t, 0.7 * t);
    // Needed for the texts alone: the painter places them in screen pixels, where y grows
    // downwards.
    auto px = [&](double x, double y) {
        const auto q = g.ConvDisToVid(x, y);
        return QPointF(q.X, q.Y);
    };
    const vantor::TColor legno = vantor::ColoreDaQt(QColor(183, 91, 0));
    for (const auto& z : d.Pezzi) {
        using R = vantor::TStileRiempimento;
        // The last branch takes every hatch kind not named above it, so a new kind would appear
        // crossed until it gets its own line.
        const R stile = z.Tratteggio == TTratteggioStrato::Orizzontale         ? R::Orizzontale
                        : z.Tratteggio == TTratteggioStrato::DiagonaleAvanti   ? R::DiagonaleInversa
                        : z.Tratteggio == TTratteggioStrato::DiagonaleIndietro ? R::Diagonale
                                                                               : R::Incrociato;
        g.DisRettangolo(z.x0, z.z0, z.x1, z.z1, 1, legno, stile, legno);
    }
    for (const auto& l : d.Linee) {
        if (l.Stile == TLineaSezione::Tipo::Taglio)
            g.DisLinea(l.x0, l.z0, l.x1, l.z1, 3, vantor::ColoreDaQt(QColor(Qt::red)));
        else
            g.DisLinea(l.x0, l.z0, l.x1, l.z1, 1, vantor::clBlack,
                       l.Stile == TLineaSezione::Tipo::MezzeriaTratteggiata ? vantor::TStileLinea::Tratteggiata
                                                                            : vantor::TStileLinea::Continua);
    }
    for (const auto& x : d.Testi) {
        QFont f = p.font();
        // Letters grow with the drawing but never fall below 8 pixels, where they could no longer
        // be read.
        f.setPixelSize(std::max(8, static_cast<int>(std::lround(x.altezza * g.R_Scala()))));
        p.setFont(f);
        const QPointF q = px(x.x, x.z);
        const QRectF rt = p.fontMetrics().boundingRect(QString::fromStdString(x.testo));
        if (x.centrato) {
            p.setPen(Qt::black);
            // drawText at a point puts the baseline there, not the middle of the text; moving down
            // by a third of the height centres it by eye.
            p.drawText(QPointF(q.x() - rt.width() / 2, q.y() + rt.height() / 3), QString::fromStdString(x.testo));
        } else {
            // The thickness on a white ground, legible over the hatch.
            const QRectF box(q.x(), q.y() - rt.height() / 2, rt.width() + 4, rt.height());
            p.fillRect(box, Qt::white);
            p.setPen(Qt::black);
            p.drawText(box, Qt::AlignCenter, QString::fromStdString(x.testo));
        }
    }
    // An empty axis name switches the whole axis mark off.
    if (!d.AsseOrizzontale.empty()) {
        // The axes: the plane's horizontal axis yellow, z navy.
        const QPointF o = px(-0.57 * t, -0.57 * t);
        const double k = 1 / g.R_Scala();
        g.DisLinea(-0.57 * t, -0.57 * t, -0.57 * t + 30 * k, -0.57 * t, 2, vantor::ColoreDaQt(QColor(255, 200, 0)));
        // The offset is in pixels: the line is 30 long and the name starts 3 beyond its end. For Z
        // the offset is negative because screen y grows downwards.
        p.drawText(o + QPointF(33, 4), QString::fromStdString(d.AsseOrizzontale));
        g.DisLinea(-0.57 * t, -0.57 * t, -0.57 * t, -0.57 * t + 30 * k, 2, vantor::ColoreDaQt(QColor(0, 0, 128)));
        p.drawText(o + QPointF(-4, -33), QStringLiteral("Z"));
    }
}

// --------------------------------------------------------- general data

QPixmap ImmagineBeta()
{
    // A strip of length L hinged at both ends, straight and buckled, with
    // its buckling length β·L beside it.
    QPixmap px(96, 132);
    // A new QPixmap has undefined contents, so it must be filled before anything is drawn on it.
    px.fill(Qt::white);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const double x0 = 34, yTop = 16, yBot = 112;
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(QPointF(x0, yTop), QPointF(x0, yBot));
    QPainterPath curva;
    curva.moveTo(x0, yTop);
    for (int k = 1; k <= 24; ++k) {
        const double t = k / 24.0;
        // Half a sine wave in 24 straight pieces: no shift at the two hinges and 12 pixels at
        // mid-height, where k is 12 and t is 0.5.
        curva.lineTo(x0 + 12 * std::sin(M_PI * t), yTop + t * (yBot - yTop));
    }
    p.setPen(QPen(QColor(160, 82, 45), 3));
    p.drawPath(curva);
    // The hinges, and the load on the top one.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    for (double y : {yTop, yBot})
        p.drawEllipse(QPointF(x0, y), 3, 3);
    p.setBrush(Qt::black);
    // The lower triangle is the support under the bottom hinge; the line and the small triangle
    // further down are the load arrow, whose point stops 4 pixels above the top hinge.
    p.drawPolygon(QPolygonF({QPointF(x0, yBot + 3), QPointF(x0 - 7, yBot + 14), QPointF(x0 + 7, yBot + 14)}));
    p.drawLine(QPointF(x0, 2), QPointF(x0, yTop - 4));
    p.drawPolygon(QPolygonF({QPointF(x0, yTop - 4), QPointF(x0 - 3, yTop - 10), QPointF(x0 + 3, yTop - 10)}));
    // The dimension β·L.
    const double xq = 66;
    p.drawLine(QPointF(xq, yTop), QPointF(xq, yBot));
    for (double y : {yTop, yBot})
        p.drawLine(QPointF(xq - 4, y), QPointF(xq + 4, y));
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRectF(xq + 2, (yTop + yBot) / 2 - 8, 30, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("βL"));
    return px;
}

QPixmap ImmagineSezioneLegno(bool lamellare)
{
    QPixmap px(44, 32);
    // The transparent ground lets the colour of the dialog show round the section; it also clears
    // the undefined contents of a new pixmap.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, 40, 28);
    p.setBrush(QColor(222, 184, 135));
    p.setPen(QPen(QColor(110, 70, 30), 1));
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    if (lamellare) {
        // The glued laminations.
        for (int k = 1; k < 5; ++k)
            p.drawLine(QPointF(r.left(), r.top() + k * r.height() / 5), QPointF(r.right(), r.top() + k * r.height() / 5));
    } else {
        // The growth rings round a pith off the section.
        p.setClipRect(r);
        for (int k = 1; k <= 5; ++k)
            p.drawEllipse(QPointF(r.left() + 8, r.bottom() + 6), 9.0 * k, 7.0 * k);
    }
    return px;
}

TXelpa_FoDatiGenerali::TXelpa_FoDatiGenerali(const checkdata::TXelpa_Verifiche_Input& in, QWidget* parent)
    : QDialog(parent), in_(in)
{
    setWindowTitle(QStringLiteral("Dati generali"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Led_Nome = new QLineEdit(Q(in.NomeElem).trimmed());
    // Leggi() cuts the name to the same 20 characters, so the two limits have to change together.
    Led_Nome->setMaxLength(20);
    f->addRow(QStringLiteral("Nome dell'elemento"), Led_Nome);
    v->addLayout(f);

    auto* clima = new QGroupBox(QStringLiteral("CONDIZIONI CLIMATICHE"));
    auto* fc = new QFormLayout(clima);
    Cbx_ClasseServizio = new QComboBox;
    Cbx_ClasseServizio->addItems({QStringLiteral("CLASSE DI SERVIZIO 1"), QStringLiteral("CLASSE DI SERVIZIO 2"),
                                  QStringLiteral("CLASSE DI SERVIZIO 3")});
    // Classes run from 1 and combo lines from 0. A class out of range is shown as the nearest one,
    // and OK then stores the class that is shown: 0 becomes 1.
    Cbx_ClasseServizio->setCurrentIndex(std::clamp<int>(in.ClasseServ, 1, 3) - 1);
    fc->addRow(Cbx_ClasseServizio);
    Ste_DefClasseServizio = new QLabel;
    Ste_DefClasseServizio->setWordWrap(true);
    auto classe = [this] {
        Ste_DefClasseServizio->setText(Q(Def_ClasseServizio(Cbx_ClasseServizio->currentIndex() + 1)));
    };
    // Called once by hand because the index was set before the signal was connected; the
    // description would otherwise stay empty until the first change.
    classe();
    connect(Cbx_ClasseServizio, &QComboBox::currentIndexChanged, this, classe);
    fc->addRow(Ste_DefClasseServizio);
    // Shown for information: the field cannot be edited and Leggi() does not write it, so an
    // imposed k_mod passes through the dialog unchanged. The same holds for the imposed γM further
    // down.
    auto* kmod = new QLineEdit(in.kModImposto ? Fmt2(in.kMod) : QString());
    kmod->setReadOnly(true);
    auto* chk = new QCheckBox(QStringLiteral("Coefficiente utente"));
    chk->setChecked(in.kModImposto);
    chk->setEnabled(false);
    auto* hk = new QHBoxLayout;
    hk->addWidget(chk);
    hk->addWidget(kmod);
    fc->addRow(QStringLiteral("Kmod"), hk);
    v->addWidget(clima);

    auto* norma = new QGroupBox(QStringLiteral("Normativa di riferimento"));
    auto* fn = new QFormLayout(norma);
    Cbx_Normativa = new QComboBox;
    Cbx_Normativa->setToolTip(QStringLiteral("Normativa di riferimento"));
    Cbx_Normativa->addItems({QStringLiteral("D.M.2008"), QStringLiteral("EuroCodice 5"), QStringLiteral("D.M.2018")});
    // The lines stand in the order of the codes 0, 1 and 2 that GammaMNormaXlam() expects, so the
    // index is the code. A code above 2 shows the last line.
    Cbx_Normativa->setCurrentIndex(std::min<int>(in.Normativa, 2));
    fn->addRow(Cbx_Normativa);
    auto* gam = new QLineEdit(in.gammaConImposto ? Fmt2(in.gammaCon) : QString());
    gam->setReadOnly(true);
    auto* chg = new QCheckBox(QStringLiteral("Coefficiente utente"));
    chg->setChecked(in.gammaConImposto);
    chg->setEnabled(false);
    auto* hg = new QHBoxLayout;
    hg->addWidget(chg);
    hg->addWidget(gam);
    fn->addRow(QStringLiteral("γM"), hg);
    // The code's own factors beside the one the input imposes.
    Led_GammaMassiccio = new QLineEdit;
    Led_GammaLamellare = new QLineEdit;
    for (auto* e : {Led_GammaMassiccio, Led_GammaLamellare})
        e->setReadOnly(true);
    // Puts a picture and a field on one row. The label comes in by reference, so the member
    // pointer of the dialog is set here.
    auto conImmagine = [](QLabel*& im, const QPixmap& px, QLineEdit* e) {
        auto* r = new QHBoxLayout;
        im = new QLabel;
        im->setPixmap(px);
        r->addWidget(im);
        r->addWidget(e, 1);
        return r;
    };
    fn->addRow(QStringLiteral("Resistenza per legno massiccio"),
               conImmagine(Img_GammaMassiccio, ImmagineSezioneLegno(false), Led_GammaMassiccio));
    fn->addRow(QStringLiteral("Resistenza per legno lamellare"),
               conImmagine(Img_GammaLamellare, ImmagineSezioneLegno(true), Led_GammaLamellare));
    // Both fields follow the standard chosen in the combo at once, before OK. They are not read
    // back: the pair is derived from the standard and not stored.
    auto gammaNorma = [this] {
        const auto g = GammaMNormaXlam(Cbx_Normativa->currentIndex());
        Led_GammaMassiccio->setText(Fmt2(g[0]));
        Led_GammaLamellare->setText(Fmt2(g[1]));
    };
    gammaNorma();
    connect(Cbx_Normativa, &QComboBox::currentIndexChanged, this, gammaNorma);
    v->addWidget(norma);

    auto* uso = new QGroupBox(QStringLiteral("Destinazione d'uso"));
    auto* fu = new QVBoxLayout(uso);
    Cbx_DestUSO = new QComboBox;
    Cbx_DestUSO->addItems({QStringLiteral("Generico"), QStringLiteral("Parete"), QStringLiteral("Solaio")});
    Cbx_DestUSO->setCurrentIndex(std::min<int>(in.destUso, 2));
    fu->addWidget(Cbx_DestUSO);
    v->addWidget(uso);

    // The input keeps characteristic, frequent, quasi-permanent; the window
    // lists frequent, quasi-permanent, characteristic.
    static const int ordine[3] = {1, 2, 0};
    const QString testi[3] = {QStringLiteral("Considera S.L.E. frequenti"),
                              QStringLiteral("Considera S.L.E. Quasi Permanenenti"),
                              QStringLiteral("Considera S.L.E. Caratteristiche (Rare)")};
    auto* res = new QGroupBox(QStringLiteral("VERIFICHE DI RESISTENZA"));
    auto* vr = new QVBoxLayout(res);
    for (int k = 0; k < 3; ++k) {
        Resistenza[std::size_t(k)] = new QCheckBox(testi[k]);
        Resistenza[std::size_t(k)]->setChecked(in.consideraResistenza[std::size_t(ordine[k])]);
        vr->addWidget(Resistenza[std::size_t(k)]);
    }
    v->addWidget(res);
    auto* def = new QGroupBox(QStringLiteral("VERIFICHE DI DEFORMABILITA"));
    auto* fd = new QFormLayout(def);
    const QString lim[3] = {QStringLiteral("Limitazione Uist...........1/"),
                            QStringLiteral("Limitazione Unettofin....1/"),
                            QStringLiteral("Limitazione Ufin...........1/")};
    for (int k = 0; k < 3; ++k) {
        Lim[std::size_t(k)] = new QLineEdit(QString::number(in.lim[std::size_t(k)]));
        fd->addRow(lim[k], Lim[std::size_t(k)]);
    }
    for (int k = 0; k < 3; ++k) {
        Deformabilita[std::size_t(k)] = new QCheckBox(testi[k]);
        Deformabilita[std::size_t(k)]->setChecked(in.consideraDeformabilita[std::size_t(ordine[k])]);
        fd->addRow(Deformabilita[std::size_t(k)]);
    }
    v->addWidget(def);
    auto* sta = new QGroupBox(QStringLiteral("VERIFICHE DI STABILITA' "));
    auto* fs = new QFormLayout(sta);
    Rdb_Beta_Geom = new QRadioButton(QStringLiteral("Coefficienti Beta da Geometria"));
    Rdb_Beta_Manual = new QRadioButton(QStringLiteral("Coefficienti Beta Manuali"));
    Rdb_Beta_Ncr = new QRadioButton(QStringLiteral("Coefficienti Beta da carico Critico (Buckling)"));
    // Two of the modes are hidden but still take the value of the input. A panel that comes with
    // mode 1 or 2 has a hidden button checked, and OK stores that mode again unless the geometry
    // button is clicked.
    Rdb_Beta_Manual->hide();
    Rdb_Beta_Ncr->hide();
    Rdb_Beta_Ncr->setEnabled(false);
    Rdb_Beta_Geom->setChecked(in.STA_CalcBeta == 0);
    Rdb_Beta_Manual->setChecked(in.STA_CalcBeta == 1);
    Rdb_Beta_Ncr->setChecked(in.STA_CalcBeta == 2);
    fs->addRow(Rdb_Beta_Geom);
    fs->addRow(Rdb_Beta_Manual);
    fs->addRow(Rdb_Beta_Ncr);
    // The buckling length the factor gives, drawn beside it.
    auto* box = new QGroupBox;
    auto* hb = new QHBoxLayout(box);
    Img_Beta = new QLabel;
    Img_Beta->setPixmap(ImmagineBeta());
    hb->addWidget(Img_Beta);
    auto* fb = new QFormLayout;
    Ed_BXY = new QLineEdit(Fmt2(in.STA_BXY));
    fb->addRow(QStringLiteral("β"), Ed_BXY);
    Lbl_NotaBeta = new QLabel;
    Lbl_NotaBeta->setWordWrap(true);
    Lbl_NotaBeta->setStyleSheet(QStringLiteral("color: rgb(0, 0, 160);"));
    fb->addRow(Lbl_NotaBeta);
    hb->addLayout(fb, 1);
    fs->addRow(box);
    v->addWidget(sta);
    // The note depends on the number and on the mode, so both call for it. A change of mode raises
    // the signal twice, for the button left and for the one taken; the note is simply worked out
    // again.
    connect(Ed_BXY, &QLineEdit::textChanged, this, &TXelpa_FoDatiGenerali::AggiornaNotaBeta);
    for (auto* r : {Rdb_Beta_Geom, Rdb_Beta_Manual, Rdb_Beta_Ncr})
        connect(r, &QRadioButton::toggled, this, &TXelpa_FoDatiGenerali::AggiornaNotaBeta);
    // The fields were filled before the connections were made, so the first note has to be asked
    // for here.
    AggiornaNotaBeta();

    auto* b = new QDialogButtonBox;
    b->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    b->addButton(QStringLiteral("ANNULLA"), QDialogButtonBox::RejectRole);
    v->addWidget(b);
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK reads into a scratch copy to see whether the fields are valid. If not, Leggi() has shown
    // its message and the dialog stays open with the text as typed. After closing, the caller
    // calls Leggi() again on its own data.
    connect(b, &QDialogButtonBox::accepted, this, [this] {
        checkdata::TXelpa_Verifiche_Input prova = in_;
        if (Leggi(prova))
            accept();
    });
}

void TXelpa_FoDatiGenerali::AggiornaNotaBeta()
{
    double beta = 0;
    // The mode the OK would store: a later button wins, none keeps the input's.
    uint8_t modo = in_.STA_CalcBeta;
    if (Rdb_Beta_Geom->isChecked())
        modo = 0;
    if (Rdb_Beta_Manual->isChecked())
        modo = 1;
    if (Rdb_Beta_Ncr->isChecked())
        modo = 2;
    // A number that cannot be read gives no note, and the label is then hidden so that it takes no
    // room while the user is typing.
    const std::string nota =
        LeggiNumero(Ed_BXY->text(), beta) ? TXelpa_Verifiche::NotaBetaGeometria(beta, modo) : std::string();
    Lbl_NotaBeta->setText(Q(nota));
    Lbl_NotaBeta->setVisible(!nota.empty());
}

// Copies the fields into `in`. All the tests come before the first assignment, so a false result
// leaves `in` as it was. Fields without an editor here, such as layers, actions and mesh, are not
// touched, and callers therefore pass a copy of the full input.
bool TXelpa_FoDatiGenerali::Leggi(checkdata::TXelpa_Verifiche_Input& in)
{
    std::array<int32_t, 3> lim{};
    for (std::size_t k = 0; k < 3; ++k) {
        bool ok = false;
        // A limit is the denominator of 1/n: whole and positive. "300" passes, while "300.5", "0"
        // and an empty field are refused with a message that quotes the text.
        lim[k] = Lim[k]->text().trimmed().toInt(&ok);
        if (!ok || lim[k] <= 0) {
            vantor::dialoghi().Messaggio("La limitazione di deformabilità \"" + Lim[k]->text().toStdString() +
                                             "\" non è un numero intero positivo!",
                                         vantor::TTipoMessaggio::Errore);
            return false;
        }
    }
    // A factor given by hand is applied as it is and must not be below
    // 0.1; with β from the geometry (0: not given, 1) the check takes no
    // less than the shortest buckling length of a panel held at its edges
    // (TXelpa_Verifiche::BetaSbandamento).
    double beta = 0;
    // 0.05 is accepted with the geometry mode and refused with the manual one; -1 and text that is
    // no number are refused in both.
    if (!LeggiNumero(Ed_BXY->text(), beta) || beta < 0 || (beta < 0.1 && Rdb_Beta_Manual->isChecked())) {
        vantor::dialoghi().Messaggio("Il valore di Bxy non è corretto!", vantor::TTipoMessaggio::Errore);
        return false;
    }
    // The inverse of the order used when the boxes were filled in the constructor.
    static const int ordine[3] = {1, 2, 0};
    in.destUso = static_cast<uint8_t>(Cbx_DestUSO->currentIndex());
    in.lim = lim;
    in.NomeElem = Led_Nome->text().left(20).toStdString();
    in.ClasseServ = static_cast<uint8_t>(Cbx_ClasseServizio->currentIndex() + 1);
    in.Normativa = static_cast<uint8_t>(Cbx_Normativa->currentIndex());
    for (std::size_t k = 0; k < 3; ++k) {
        in.consideraResistenza[std::size_t(ordine[k])] = Resistenza[k]->isChecked();
        in.consideraDeformabilita[std::size_t(ordine[k])] = Deformabilita[k]->isChecked();
    }
    in.STA_BXY = static_cast<float>(beta);
    // A later button wins; none checked keeps the mode the input came with.
    if (Rdb_Beta_Geom->isChecked())
        in.STA_CalcBeta = 0;
    if (Rdb_Beta_Manual->isChecked())
        in.STA_CalcBeta = 1;
    if (Rdb_Beta_Ncr->isChecked())
        in.STA_CalcBeta = 2;
    return true;
}

// ------------------------------------------------------------- geometry

TFoGeometria::TFoGeometria(const checkdata::TGeometriaXlam& g, const checkdata::TMeshXlam& m, QWidget* parent)
    : QDialog(parent), g_(g), m_(m)
{
    setWindowTitle(QStringLiteral("Geometria dell'elemento"));
    auto* h = new QHBoxLayout(this);
    auto* sx = new QVBoxLayout;
    auto* opz = new QGroupBox(QStringLiteral("OPZIONI VISTA"));
    auto* vo = new QVBoxLayout(opz);
    CkBx_Sezioni = new QCheckBox(QStringLiteral("Mesh"));
    CkBx_Sezioni->setToolTip(QStringLiteral("visualizza la mesh adottata nel modello FEM"));
    CkBx_Vertici = new QCheckBox(QStringLiteral("Numerazione Vertici"));
    CkBx_Vertici->setToolTip(QStringLiteral("visualizza la numerazione dei vertici della parete"));
    CkBx_VincoliEst = new QCheckBox(QStringLiteral("Vincoli"));
    CkBx_VincoliEst->setToolTip(QStringLiteral("Visualizza i vincoli esterni"));
    CkBx_VUCSLocal = new QCheckBox(QStringLiteral("UCS"));
    CkBx_VUCSLocal->setToolTip(QStringLiteral("Visualizza il sistema di riferimento "));
    // Set before the signals are connected, so it takes effect through the direct call of
    // ridisegna() below.
    CkBx_VUCSLocal->setChecked(true);
    vo->addWidget(CkBx_Sezioni);
    vo->addWidget(CkBx_Vertici);
    vo->addWidget(CkBx_VincoliEst);
    vo->addWidget(CkBx_VUCSLocal);
    sx->addWidget(opz);
    auto* cv = new QGroupBox(QStringLiteral("COORDINATE VERTICI"));
    auto* vc = new QVBoxLayout(cv);
    // One row for each corner of the outer outline; the openings are not listed.
    ContornoEsterno = new QTableWidget(static_cast<int>(g_.ContornoEsterno.Nodi.size()), 3);
    ContornoEsterno->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("X [cm]"), QStringLiteral("Y [cm]")});
    ContornoEsterno->verticalHeader()->hide();
    ContornoEsterno->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int k = 0; k < ContornoEsterno->rowCount(); ++k) {
        const auto& n = g_.ContornoEsterno.Nodi[std::size_t(k)];
        ContornoEsterno->setItem(k, 0, new QTableWidgetItem(QString::number(k + 1)));
        ContornoEsterno->setItem(k, 1, new QTableWidgetItem(Fmt2(n.x)));
        ContornoEsterno->setItem(k, 2, new QTableWidgetItem(Fmt2(n.y)));
    }
    ContornoEsterno->resizeColumnsToContents();
    ContornoEsterno->setMinimumWidth(300);
    ContornoEsterno->horizontalHeader()->setStretchLastSection(true);
    vc->addWidget(ContornoEsterno);
    sx->addWidget(cv);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    sx->addWidget(ok);
    // OK only closes: the geometry is shown, not edited.
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    h->addLayout(sx);
    Vista = new TVistaPannello(Qt::white);
    // The view keeps addresses, so it gets the dialog's members and not the constructor's
    // arguments.
    Vista->Imposta(&g_, &m_);
    h->addWidget(Vista, 1);
    // Hands the four ticks to the view together. Every box is connected to it, so no box needs a
    // handler of its own, and update() merely queues the repaint.
    auto ridisegna = [this] {
        Vista->mesh = CkBx_Sezioni->isChecked();
        Vista->vertici = CkBx_Vertici->isChecked();
        Vista->vincoli = CkBx_VincoliEst->isChecked();
        Vista->ucs = CkBx_VUCSLocal->isChecked();
        Vista->update();
    };
    ridisegna();
    for (auto* c : {CkBx_Sezioni, CkBx_Vertici, CkBx_VincoliEst, CkBx_VUCSLocal})
        connect(c, &QCheckBox::toggled, this, ridisegna);
}

// -------------------------------------------------------- cross-section

TFoSezTrasv::TFoSezTrasv(const checkdata::TXelpa_Verifiche_Input& in, QWidget* parent)
    : QDialog(parent), in_(in), laminato_(in.Laminato)
{
    setWindowTitle(QStringLiteral("Definizione Sezione Trasversale"));
    auto* h = new QHBoxLayout(this);
    auto* sx = new QVBoxLayout;
    // The table starts from laminato_, the layup the drawing shows, while GetTabellaStrati() goes
    // back to in_ for what the table has no column for.
    DefSezioni_ListaStrati = new QTableWidget(static_cast<int>(laminato_.size()), 3);
    DefSezioni_ListaStrati->setHorizontalHeaderLabels(
        {QStringLiteral("IDStrato"), QStringLiteral("Spessore [mm]"), QStringLiteral("Orditura [°]")});
    DefSezioni_ListaStrati->verticalHeader()->hide();
    for (int k = 0; k < DefSezioni_ListaStrati->rowCount(); ++k) {
        const auto& l = laminato_[std::size_t(k)];
        auto* id = new QTableWidgetItem(QString::number(k + 1));
        // The number is the position of the layer in the stack, so it is not open to editing.
        id->setFlags(id->flags() & ~Qt::ItemIsEditable);
        DefSezioni_ListaStrati->setItem(k, 0, id);
        DefSezioni_ListaStrati->setItem(k, 1, new QTableWidgetItem(Fmt2(l.spessore)));
        DefSezioni_ListaStrati->setItem(k, 2, new QTableWidgetItem(Fmt2(l.orditura)));
    }
    DefSezioni_ListaStrati->resizeColumnsToContents();
    DefSezioni_ListaStrati->setMinimumWidth(320);
    DefSezioni_ListaStrati->horizontalHeader()->setStretchLastSection(true);
    sx->addWidget(DefSezioni_ListaStrati);
    auto* dim = new QGroupBox(QStringLiteral("DIMENSIONI LAMELLE"));
    auto* fd = new QFormLayout(dim);
    bx = new QLineEdit(Fmt2(in.bx));
    by = new QLineEdit(Fmt2(in.by));
    // The widths of the boards are shown and not read back; an accepted layup leaves bx and by of
    // the input alone.
    bx->setEnabled(false);
    by->setEnabled(false);
    fd->addRow(QStringLiteral("b,x [mm]:"), bx);
    fd->addRow(QStringLiteral("b,y [mm]:"), by);
    sx->addWidget(dim);
    auto* opz = new QGroupBox(QStringLiteral("OPZIONI VISTA"));
    auto* fo = new QFormLayout(opz);
    ComboBox3 = new QComboBox;
    ComboBox3->addItems({QStringLiteral("X-Z"), QStringLiteral("Y-Z")});
    fo->addRow(QStringLiteral("Piano sezione:"), ComboBox3);
    sx->addWidget(opz);
    auto* b = new QDialogButtonBox;
    b->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    auto* mod = b->addButton(QStringLiteral("MODIFICA"), QDialogButtonBox::ActionRole);
    b->addButton(QStringLiteral("ANNULLA"), QDialogButtonBox::RejectRole);
    sx->addWidget(b);
    h->addLayout(sx);
    Vista = new TVistaSezione;
    // A width of 0 or less in the input is replaced by the standard board width for the drawing;
    // the field above still shows what the input holds.
    Vista->bx = in.bx > 0 ? in.bx : checkdata::LarghezzaLamellaXlam;
    Vista->by = in.by > 0 ? in.by : checkdata::LarghezzaLamellaXlam;
    // Plane 1 is the first line of the combo, X-Z, hence the + 1 in the other two calls.
    Vista->Imposta(&laminato_, 1);
    h->addWidget(Vista, 1);
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this](int i) { Vista->Imposta(&laminato_, i + 1); });
    // "MODIFICA" shows the edited table in the drawing without closing. The layers are assigned
    // into the vector the view already points to. If a row is wrong, the message appears and the
    // drawing keeps the last good layup. The panel itself changes only in SezioneExecute().
    connect(mod, &QPushButton::clicked, this, [this] {
        std::vector<checkdata::TXelpa_Lamina> l;
        if (GetTabellaStrati(l)) {
            laminato_ = l;
            Vista->Imposta(&laminato_, ComboBox3->currentIndex() + 1);
        }
    });
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Validation alone: the layers read here are dropped, and SezioneExecute() reads the table
    // again once the dialog has closed.
    connect(b, &QDialogButtonBox::accepted, this, [this] {
        std::vector<checkdata::TXelpa_Lamina> l;
        if (GetTabellaStrati(l))
            accept();
    });
}

// Reads the table into a new list and hands it over only when every row is valid, so on false
// `laminato` is unchanged. Errors are reported for the first bad row, numbered as in the table.
bool TFoSezTrasv::GetTabellaStrati(std::vector<checkdata::TXelpa_Lamina>& laminato)
{
    const int n = DefSezioni_ListaStrati->rowCount();
    std::vector<checkdata::TXelpa_Lamina> l(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        auto& s = l[std::size_t(k)];
        // A layer starts as a copy of the input's, which keeps its timber and anything else the
        // table does not show. A row beyond the input's layers gets the timber of the panel.
        if (std::size_t(k) < in_.Laminato.size())
            s = in_.Laminato[std::size_t(k)];
        else
            s.materiale = in_.mat;
        auto testo = [&](int c) {
            // A table cell can have no item at all; it then reads as empty text, which
            // LeggiNumero() refuses.
            const auto* it = DefSezioni_ListaStrati->item(k, c);
            return it ? it->text() : QString();
        };
        double t = 0, o = 0;
        if (!LeggiNumero(testo(1), t) || !LeggiNumero(testo(2), o)) {
            vantor::dialoghi().Messaggio("Lo strato " + std::to_string(k + 1) +
                                             " ha spessore o orditura che non sono numeri!",
                                         vantor::TTipoMessaggio::Errore);
            return false;
        }
        if (t <= 0) {
            vantor::dialoghi().Messaggio("Lo strato " + std::to_string(k + 1) +
                                             " ha spessore nullo: ogni strato deve avere uno spessore positivo!",
                                         vantor::TTipoMessaggio::Errore);
            return false;
        }
        // As the table shows them: two decimals.
        s.spessore = static_cast<float>(std::round(t * 100) / 100);
        s.orditura = static_cast<float>(std::round(o * 100) / 100);
    }
    if (l.empty()) {
        vantor::dialoghi().Messaggio("Il pannello non ha strati!", vantor::TTipoMessaggio::Errore);
        return false;
    }
    laminato = std::move(l);
    return true;
}

// ----------------------------------------------------------- main window

std::function<int(QDialog&)> TXelpa_FoMain::EseguiDialogo = [](QDialog& d) { return d.exec(); };

// Lays out the window and its commands. wd_ is not created here: until Apri() has run resetta()
// there is no check object, and the handlers that need one return without doing anything.
TXelpa_FoMain::TXelpa_FoMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Xelpa"));
    auto* centro = new QWidget;
    auto* h = new QHBoxLayout(centro);
    auto* sx = new QVBoxLayout;
    auto* info = new QGroupBox;
    auto* vi = new QVBoxLayout(info);
    // Creates a label, stores it through the reference in the member passed, and adds it to the
    // group. ScritturaVideo() fills in the texts later.
    auto etichetta = [&](QLabel*& l, const char* suggerimento) {
        l = new QLabel;
        l->setToolTip(QString::fromUtf8(suggerimento));
        vi->addWidget(l);
    };
    etichetta(Ste_DefGEN, "Xelpa");
    etichetta(Ste_NomeElemento, "Nome assegnato all'elemento da verificare");
    etichetta(Ste_TipoLegno, "Tipo di legno");
    etichetta(Ste_Destinazione, "Tipo di elemento");
    etichetta(Ste_Spessore, "Spessore dell'elemento");
    etichetta(Ste_Numero_AzioniCons, "Numero di azioni di carico considerate");
    etichetta(Ste_Numero_COMBCons, "Numero di combinazioni di carico considerate");
    etichetta(Ste_NormaTecnica, "Normativa utilizzata");
    sx->addWidget(info);
    LBx_COMB = new QListWidget;
    sx->addWidget(LBx_COMB, 1);
    h->addLayout(sx);
    auto* dx = new QSplitter(Qt::Vertical);
    InputGr1 = new TVistaPannello(QColor(255, 255, 230));
    dx->addWidget(InputGr1);
    REdM = new QTextEdit;
    REdM->setReadOnly(true);
    // The summary lines put their values after a tab: one column for all.
    REdM->setTabStopDistance(340);
    dx->addWidget(REdM);
    dx->setSizes({360, 420});
    h->addWidget(dx, 1);
    setCentralWidget(centro);
    statusBar()->showMessage(QString());
    // The signal is that of a click, so selecting the first line from code, as ScritturaVideo()
    // does, starts no check.
    connect(LBx_COMB, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { LBx_COMBClick(LBx_COMB->row(it)); });

    auto* file = menuBar()->addMenu(QStringLiteral("File"));
    auto* dati = menuBar()->addMenu(QStringLiteral("Dati"));
    auto* analisi = menuBar()->addMenu(QStringLiteral("Analisi"));
    auto* risultati = menuBar()->addMenu(QStringLiteral("Risultati"));
    auto* tb = addToolBar(QStringLiteral("Xelpa"));
    // One action serves both the menu and the toolbar, so its enabled state and its handler are
    // the same in both. A null menu puts it on the toolbar alone.
    auto metti = [&](QMenu* m, QAction* a) {
        if (m)
            m->addAction(a);
        tb->addAction(a);
    };
    metti(file, Azione(QStringLiteral("Nuovo File"), QStringLiteral("Crea un Nuovo File"),
                       &TXelpa_FoMain::Nuovo_FileExecute));
    tb->addSeparator();
    metti(file, Azione(QStringLiteral("Apri File"), QStringLiteral("Apre un file esistente"),
                       &TXelpa_FoMain::Apri_FileExecute));
    // The two save handlers return bool and do not fit the pointer type Azione() takes. They are
    // created without a handler, which leaves them disabled, and are then enabled and connected by
    // hand.
    auto* salva = Azione(QStringLiteral("Salva File"), QStringLiteral("Salva il lavoro su file"), nullptr);
    salva->setEnabled(true);
    connect(salva, &QAction::triggered, this, [this] { Salva_FileExecute(); });
    metti(file, salva);
    auto* salvaCome = Azione(QStringLiteral("Salva File con Nome"),
                             QStringLiteral("Salva il lavoro già salvato su un altro file"), nullptr);
    salvaCome->setEnabled(true);
    connect(salvaCome, &QAction::triggered, this, [this] { Salva_File_con_nomeExecute(); });
    metti(file, salvaCome);
    tb->addSeparator();
    metti(dati, Azione(QStringLiteral("Materiali"), QStringLiteral("Scelta del materiale legno"),
                       &TXelpa_FoMain::MaterialeExecute));
    metti(dati, Azione(QStringLiteral("Dati generali"), QStringLiteral("Dati generali"),
                       &TXelpa_FoMain::DatiGeneraliExecute));
    tb->addSeparator();
    metti(dati, Azione(QStringLiteral("Azioni di Carico"), QStringLiteral("Azioni di Carico sull'elemento"),
                       &TXelpa_FoMain::AzioniCaricoExecute));
    metti(dati, Azione(QStringLiteral("Combinazioni di Carico"), QStringLiteral("Combinazioni delle azioni di carico"),
                       &TXelpa_FoMain::CombinazioniCaricoExecute));
    dati->addSeparator();
    tb->addSeparator();
    metti(dati, Azione(QStringLiteral("Sezione"), QStringLiteral("Sezione"), &TXelpa_FoMain::SezioneExecute));
    metti(dati, Azione(QStringLiteral("GEOMETRIA"), QStringLiteral("Definizione della geometria dell'elemento"),
                       &TXelpa_FoMain::DefGeometriaExecute));
    metti(dati, Azione(QStringLiteral("Sforzi generalizzati"), QStringLiteral("Sforzi generalizzati"),
                       &TXelpa_FoMain::SollecitazioniExecute));
    dati->addSeparator();
    dati->addAction(Azione(QStringLiteral("Combinazioni azioni per deformabilità istantanea"),
                           QStringLiteral("Visualizza le combinazioni delle azioni utilizzate per le verifiche di "
                                          "deformabilità istantanea"),
                           &TXelpa_FoMain::Comb_DEF_istExecute));
    dati->addAction(Azione(QStringLiteral("Combinazioni azioni per deformabilità finale"),
                           QStringLiteral("Visualizza le combinazioni delle azioni utilizzate per le verifiche di "
                                          "deformabilità finale"),
                           &TXelpa_FoMain::Comb_DEF_TotExecute));
    tb->addSeparator();
    metti(analisi, Azione(QStringLiteral("Verifiche di Resistenza a Tensione Normale"),
                          QStringLiteral("Verifiche di resistenza delle tensioni normali"),
                          &TXelpa_FoMain::VResistenzaSigmaExecute));
    metti(analisi, Azione(QStringLiteral("Verifiche di Resistenza a Tensione Tangenziale"),
                          QStringLiteral("Verifiche di resistenza delle tensioni tangenziali"),
                          &TXelpa_FoMain::VResistenzaTauExecute));
    metti(analisi, Azione(QStringLiteral("Verifiche di Deformabilità"), QStringLiteral("Verifiche di Deformabilità"),
                          &TXelpa_FoMain::VDeformabilitaExecute));
    metti(analisi, Azione(QStringLiteral("Verifiche di stabilità"), QStringLiteral("Verifiche di stabilità euleriana"),
                          &TXelpa_FoMain::VStabilitaExecute));
    auto* completa = Azione(QStringLiteral("Analisi Completa"), QStringLiteral("Tutte le verifiche"),
                            &TXelpa_FoMain::AnalisiCompletaExecute);
    tb->addAction(completa);
    // The menu has an action of its own, with another text, that runs the same handler as the
    // toolbar's.
    analisi->addAction(QStringLiteral("Verifiche Complete"), this, &TXelpa_FoMain::AnalisiCompletaExecute);
    tb->addSeparator();
    metti(risultati, Azione(QStringLiteral("Relazione di Calcolo"), QStringLiteral("Creazione della relazione di calcolo"),
                            &TXelpa_FoMain::RelazioneExecute));
    tb->addSeparator();
    // The timer of the splash starts with its construction, even though nothing is shown yet;
    // AboutExecute() stops it before showing the window.
    splash_ = new TFSplash_Xelpa(this);
    metti(nullptr, Azione(QStringLiteral("About Xelpa"), QStringLiteral("About Xelpa"), &TXelpa_FoMain::AboutExecute));
    metti(nullptr, Azione(QStringLiteral("Esci"), QStringLiteral("Uscita"), nullptr));
    // back() is the action just added, so these two lines must directly follow it: anything put on
    // the toolbar in between would become the exit command.
    tb->actions().back()->setEnabled(true);
    connect(tb->actions().back(), &QAction::triggered, this, &QWidget::close);
    tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Taken from the input the window starts with, so an untouched window asks nothing on closing.
    salvato_ = DatiFileXelpa(in_);
}

TXelpa_FoMain::~TXelpa_FoMain() = default;

QAction* TXelpa_FoMain::Azione(const QString& testo, const QString& suggerimento, void (TXelpa_FoMain::*h)())
{
    auto* a = new QAction(testo, this);
    a->setToolTip(suggerimento);
    a->setStatusTip(suggerimento);
    // Actions without their window yet show disabled.
    a->setEnabled(h != nullptr);
    // A handler given here is connected and makes the action usable; without one the caller has to
    // enable and connect it.
    if (h)
        connect(a, &QAction::triggered, this, h);
    return a;
}

// Replaces the whole panel and counts it as saved. The file name is cleared, because the data may
// not come from a file, and that happens before SegnaSalvato(), which shows the name. A caller
// that has read a file sets the name afterwards.
void TXelpa_FoMain::Apri(const checkdata::TXelpa_Verifiche_Input& in)
{
    in_ = in;
    resetta();
    nomeFile_.clear();
    SegnaSalvato();
}

namespace {
const std::vector<vantor::TFiltroFile> FiltriXelpa = {{"File di Xelpa (*.xlm)", {"*.xlm"}}};
}

void TXelpa_FoMain::SegnaSalvato()
{
    // The state compared is what would be written to the file. It is to be called after a save
    // that succeeded or when a new panel has come in.
    salvato_ = DatiFileXelpa(in_);
    MostraNomeFile();
}

void TXelpa_FoMain::MostraNomeFile()
{
    statusBar()->showMessage(Q(nomeFile_.string()));
}

bool TXelpa_FoMain::Modificato() const
{
    // Compares the contents and keeps no flag for edits: a value changed and then changed back
    // counts as not modified, and no handler has to remember to mark anything.
    return DatiFileXelpa(in_) != salvato_;
}

// True means that the panel in the window may be given up: nothing has changed, it has been saved,
// or the user said no. Cancelling returns false, and so does a save that failed or whose file
// choice was cancelled, so the caller stops and nothing is lost.
bool TXelpa_FoMain::ChiediSalvataggio()
{
    if (!Modificato())
        return true;
    switch (vantor::dialoghi().Domanda("Il pannello è stato modificato. Salvare le modifiche?", true)) {
    case vantor::TRisposta::Si:
        return Salva_FileExecute();
    case vantor::TRisposta::No:
        return true;
    default:
        return false;
    }
}

void TXelpa_FoMain::Nuovo_FileExecute()
{
    if (!ChiediSalvataggio())
        return;
    Apri(ProvaInput());
}

void TXelpa_FoMain::Apri_FileExecute()
{
    if (!ChiediSalvataggio())
        return;
    // The file choice opens in the folder of the current file, or with an empty path when the
    // panel has no name yet.
    const auto scelto = vantor::dialoghi().ScegliFileDaAprire(
        "Apri File", FiltriXelpa, nomeFile_.empty() ? std::filesystem::path() : nomeFile_.parent_path());
    if (!scelto)
        return;
    checkdata::TXelpa_Verifiche_Input letto;
    try {
        letto = LeggiFileXelpa(*scelto);
        // A panel the check cannot load is refused before it replaces the
        // one in the window.
        TXelpa_Verifiche prova;
        // The trial object is dropped at the end of the block; resetta(), through Apri(), loads
        // the data again into the real one. An error in reading or loading ends in the same
        // message, with panel, name and saved state unchanged.
        prova.SetClasse(letto);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return;
    }
    Apri(letto);
    // Only after Apri(), which clears the name.
    nomeFile_ = *scelto;
    MostraNomeFile();
}

bool TXelpa_FoMain::Salva_FileExecute()
{
    // A panel without a name goes to the other save, and its answer is passed on, so
    // ChiediSalvataggio() also learns of a cancelled choice.
    if (nomeFile_.empty())
        return Salva_File_con_nomeExecute();
    try {
        SalvaFileXelpa(nomeFile_, in_);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        // The saved state is not renewed, so the panel still counts as modified and the question
        // comes again on closing.
        return false;
    }
    SegnaSalvato();
    return true;
}

bool TXelpa_FoMain::Salva_File_con_nomeExecute()
{
    auto scelto = vantor::dialoghi().ScegliFileDaSalvare("Salva File con Nome", FiltriXelpa, nomeFile_);
    if (!scelto)
        return false;
    // The extension is added after the whole name and does not replace another: a name ending in
    // .txt keeps it and gets the module's extension behind it.
    if (scelto->extension() != kEstensioneFileXelpa)
        *scelto += kEstensioneFileXelpa;
    try {
        SalvaFileXelpa(*scelto, in_);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    // The new name is taken over after the write has succeeded; a failed attempt leaves the window
    // tied to the earlier file.
    nomeFile_ = *scelto;
    SegnaSalvato();
    return true;
}

void TXelpa_FoMain::closeEvent(QCloseEvent* e)
{
    // The panel changed here is lost with the window unless saved: offered
    // once, "Annulla" keeps the window open.
    if (ChiediSalvataggio())
        e->accept();
    else
        e->ignore();
}

// Rebuilds everything that depends on in_: check object, text, drawing and labels. It must follow
// every change of in_, or the checks would go on with the old data. False means that the check
// refused the data; wd_ is then null and the drawing blank, and a caller that wants the earlier
// panel back restores in_ and calls again.
bool TXelpa_FoMain::resetta()
{
    auto w = std::make_unique<TXelpa_Verifiche>();
    bool ok = true;
    try {
        // The new object is loaded on the side and takes the place of wd_ only after SetClasse()
        // has accepted the data, so wd_ never holds a half-loaded panel.
        w->SetClasse(in_);
        wd_ = std::move(w);
    } catch (const EXlamDatiNonValidi& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        wd_.reset();
        ok = false;
    }
    if (wd_)
        wd_->VerificaEs = false;
    // Results printed for the earlier data are removed together with the flag, so the text shown
    // never belongs to another panel.
    REdM->clear();
    // The view gets addresses inside in_. They stay good when in_ is assigned, since the member
    // itself does not move.
    InputGr1->Imposta(wd_ ? &in_.Geometria : nullptr, &in_.Mesh);
    ScritturaVideo(true);
    return ok;
}

// Brings labels, counts and list in line with in_. With variaComb false the list of combinations
// and its selection are left as they are.
void TXelpa_FoMain::ScritturaVideo(bool variaComb)
{
    static const char* const norme[3] = {"NTC - D.M. 14/01/2008", "EUROCODICE 5", "NTC - D.M. 17/01/2018"};
    // The code is tested before it serves as an index; an unknown standard shows a question mark,
    // and an unknown use is shown as generic.
    Ste_NormaTecnica->setText(in_.Normativa < 3 ? QString::fromUtf8(norme[in_.Normativa]) : QStringLiteral(" ? "));
    static const char* const usi[3] = {"ELEMENTO GENERICO", "ELEMENTO PARETE", "ELEMENTO SOLAIO"};
    Ste_Destinazione->setText(QString::fromUtf8(usi[in_.destUso < 3 ? in_.destUso : 0]));
    Ste_TipoLegno->setText(Q(in_.mat.Nome));
    Ste_DefGEN->setText(in_.mat.Lamellare ? QStringLiteral("LAMELLARE") : QStringLiteral("MASSICCIO"));
    Ste_Spessore->setText(QStringLiteral("s = %1 mm").arg(
        Fmt2(wd_ ? TXelpa_Calcolo::CalcolaSpessoreSezione(wd_->Laminato) : 0.0)));
    Ste_NomeElemento->setText(Q(in_.NomeElem).trimmed());
    // An action counts once, when at least one active combination gives it a coefficient other
    // than 0; the break stops at the first. In the sample panel the first combination holds both
    // actions, so the count is 2, with 3 active combinations.
    int azioni = 0;
    for (std::size_t j = 0; j < in_.AzBase.size(); ++j)
        for (const auto& c : in_.comb)
            if (c.Attiva && c.Coeff[j] != 0) {
                ++azioni;
                break;
            }
    int attive = 0;
    for (const auto& c : in_.comb)
        attive += c.Attiva;
    Ste_Numero_AzioniCons->setText(QStringLiteral("AZIONI  : %1").arg(azioni));
    Ste_Numero_COMBCons->setText(QStringLiteral("COMBIN. : %1").arg(attive));
    if (variaComb) {
        combLoc_.clear();
        LBx_COMB->clear();
        for (std::size_t k = 0; k < in_.comb.size(); ++k)
            if (in_.comb[k].Attiva) {
                // Filled in step with the list: entry r is the number, from 1, of the combination
                // on line r. In the sample, with the third one inactive, it holds 1, 2 and 4.
                // LBx_COMBClick() depends on this match.
                combLoc_.push_back(static_cast<int>(k) + 1);
                LBx_COMB->addItem(Q(in_.comb[k].Nome.empty() ? "Combinazione " + std::to_string(k + 1)
                                                              : in_.comb[k].Nome));
            }
        if (LBx_COMB->count() > 0)
            LBx_COMB->setCurrentRow(0);
    }
    InputGr1->update();
}

// Prints the outcomes wd_ holds and computes nothing, so the checks have to run first. The four
// flags choose the groups: `n` RV_N, `t` RV_T and RV_R, `d` RV_D, `s` RV_Stab. The order on the
// page is fixed by the code below and not by the order in which the checks ran.
void TXelpa_FoMain::scriviriepilogoverifica(const QString& titolo, bool n, bool t, bool d, bool s)
{
    REdM->clear();
    QTextCursor c(REdM->document());
    QTextCharFormat ft;
    ft.setForeground(QColor(128, 0, 0));
    ft.setFontPointSize(16);
    ft.setFontWeight(QFont::Bold);
    c.insertText(titolo, ft);
    QTextCharFormat fn;
    fn.setForeground(Qt::black);
    fn.setFontPointSize(10);
    c.insertBlock();
    c.setCharFormat(fn);
    if (!wd_)
        return;
    // Pointers into wd_, good for the length of this call because nothing here replaces the
    // object.
    std::vector<const TRiepilogoVerifica*> r;
    if (n)
        r.insert(r.end(), {&wd_->RV_N[0], &wd_->RV_N[1]});
    if (t)
        r.insert(r.end(), {&wd_->RV_T[0], &wd_->RV_T[1], &wd_->RV_T[2], &wd_->RV_R[0], &wd_->RV_R[1]});
    if (d)
        r.insert(r.end(), {&wd_->RV_D[0], &wd_->RV_D[1], &wd_->RV_D[2]});
    if (s)
        r.insert(r.end(), {&wd_->RV_Stab[0], &wd_->RV_Stab[1]});
    for (const auto* v : r) {
        const auto righe = RigheRiepilogo(*wd_, *v);
        for (std::size_t k = 0; k < righe.size(); ++k) {
            c.insertBlock();
            QTextCharFormat f = fn;
            if (k == 0)
                f.setFontWeight(QFont::Bold);
            else if (k == 1 && v->effettuata)
                f.setForeground(v->esito ? QColor(0, 128, 0) : QColor(200, 0, 0));
            c.insertText(Q(righe[k]), f);
        }
        c.insertBlock();
    }
    // The text was written through a separate cursor; this puts the widget's own one at the top,
    // so the reader starts from the title.
    REdM->moveCursor(QTextCursor::Start);
}

void TXelpa_FoMain::DatiGeneraliExecute()
{
    TXelpa_FoDatiGenerali d(in_, this);
    // Dialogs are run through EseguiDialogo, a replaceable function that calls exec() by default.
    // Reading the fields after it returns works because the dialog object lives until the end of
    // this method.
    if (EseguiDialogo(d) == QDialog::Accepted) {
        // A copy of the whole input, since the dialog writes just the fields it edits and the rest
        // has to be kept.
        auto nuovo = in_;
        if (d.Leggi(nuovo)) {
            in_ = std::move(nuovo);
            resetta();
        }
    }
}

void TXelpa_FoMain::MaterialeExecute()
{
    TFoMaterialeXlam d(in_.mat, this);
    if (EseguiDialogo(d) != QDialog::Accepted)
        return;
    checkdata::TMaterialeLegnoVerifica m;
    if (!d.Leggi(m))
        return;
    // Timber and layers change together, so the whole input is kept for the way back.
    const auto vecchio = in_;
    // The layers of the panel's timber take the new one; a layer of another
    // timber keeps its own.
    for (auto& l : in_.Laminato)
        if (l.materiale == in_.mat)
            l.materiale = m;
    // Must come after the loop, which compares the layers with the old timber; set earlier, no
    // layer of that timber would be found.
    in_.mat = m;
    // When the check refuses the new timber, the old input returns and a second resetta() builds
    // wd_ again, which the first one had emptied.
    if (!resetta()) {
        in_ = vecchio;
        resetta();
    }
}

void TXelpa_FoMain::AzioniCaricoExecute()
{
    TFoAzioniCaricoXlam d(in_.AzBase, this);
    if (EseguiDialogo(d) != QDialog::Accepted)
        return;
    // Leggi() asks for a list as long as the one the dialog was opened with, and keeps the fields
    // without a column, so it gets a copy and not an empty list.
    auto az = in_.AzBase;
    if (!d.Leggi(az))
        return;
    // The actions have to be stored before the loop, as Durata_COMB() reads the durations from
    // in_.AzBase.
    in_.AzBase = std::move(az);
    // A changed duration changes the class of the combinations holding it.
    for (auto& c : in_.comb)
        c.Durata = checkdata::Durata_COMB(in_.AzBase, c);
    resetta();
}

void TXelpa_FoMain::CombinazioniCaricoExecute()
{
    TFoCombinazioniXlam d(in_.AzBase, in_.comb, QStringLiteral("Combinazioni di Carico"), this, true);
    if (EseguiDialogo(d) != QDialog::Accepted)
        return;
    // The dialog shows active combinations alone but finds them by their place in the full table.
    // It therefore needs a copy of all of them; the inactive ones pass through unchanged.
    auto c = in_.comb;
    if (!d.Leggi(c))
        return;
    in_.comb = std::move(c);
    resetta();
}

void TXelpa_FoMain::SezioneExecute()
{
    TFoSezTrasv d(in_, this);
    if (EseguiDialogo(d) == QDialog::Accepted) {
        std::vector<checkdata::TXelpa_Lamina> l;
        // The second reading of the table, this time kept: the one made on OK only tested it.
        if (!d.GetTabellaStrati(l))
            return;
        const auto vecchio = in_.Laminato;
        in_.Laminato = std::move(l);
        if (!resetta()) {
            // A layup the check refuses is not kept.
            in_.Laminato = vecchio;
            resetta();
        }
    }
}

void TXelpa_FoMain::SollecitazioniExecute()
{
    if (!wd_)
        return;
    if (in_.Mesh.Nodi.empty() || in_.Mesh.Connettivita.empty()) {
        vantor::dialoghi().Messaggio("Nessuna mesh con sollecitazioni per questo elemento",
                                     vantor::TTipoMessaggio::Errore);
        return;
    }
    TFoSollecitazioni d(this);
    // The layers come from the check object and not from in_, hence the test of wd_ at the top.
    d.Carica(in_, wd_->Laminato);
    d.setWindowState(Qt::WindowMaximized);
    EseguiDialogo(d);
}

// A table of the active combinations against the active base actions. As inactive rows and columns
// are left out, a cell's place is not its place in the data: righe_ and colonne_ hold the true
// positions, and Leggi() goes back through them. The columns are taken from the first 50 actions.
TFoCombinazioniXlam::TFoCombinazioniXlam(const std::vector<checkdata::TAzioneBase>& azioni,
                                         const std::vector<checkdata::TCombinazioneAsta>& comb, const QString& titolo,
                                         QWidget* parent, bool modificabile)
    : QDialog(parent), azioni_(azioni)
{
    setWindowTitle(titolo);
    auto* v = new QVBoxLayout(this);
    std::vector<std::size_t> colonne;
    QStringList intestazioni{QStringLiteral("Combinazione")};
    for (std::size_t j = 0; j < azioni.size() && j < 50; ++j)
        if (azioni[j].Attiva) {
            colonne.push_back(j);
            intestazioni << (azioni[j].Nome.empty() ? QStringLiteral("Azione %1").arg(j + 1)
                                                     : QString::fromStdString(azioni[j].Nome));
        }
    Tabella = new QTableWidget(0, static_cast<int>(colonne.size()) + 1);
    Tabella->setHorizontalHeaderLabels(intestazioni);
    if (!modificabile)
        Tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    colonne_ = colonne;
    for (std::size_t k = 0; k < comb.size(); ++k) {
        if (!comb[k].Attiva)
            continue;
        // With the third of four combinations inactive, righe_ becomes 0, 1, 3: row 2 of the table
        // is the fourth combination.
        righe_.push_back(k);
        const int r = Tabella->rowCount();
        Tabella->insertRow(r);
        Tabella->setItem(r, 0, new QTableWidgetItem(comb[k].Nome.empty() ? QStringLiteral("Combinazione %1").arg(k + 1)
                                                                         : QString::fromStdString(comb[k].Nome)));
        for (std::size_t c = 0; c < colonne.size(); ++c)
            Tabella->setItem(r, static_cast<int>(c) + 1,
                             new QTableWidgetItem(QString::number(comb[k].Coeff[colonne[c]], 'f', 3)));
    }
    Tabella->resizeColumnsToContents();
    v->addWidget(Tabella);
    auto* b = new QDialogButtonBox;
    if (modificabile) {
        b->addButton(QStringLiteral("ANNULLA"), QDialogButtonBox::RejectRole);
        b->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        connect(b, &QDialogButtonBox::accepted, this, [this] {
            // The dialog keeps no copy of the combinations, so OK tests on blank ones. There must
            // be enough to reach the last row's position: for rows 0, 1 and 3 that is 4 entries.
            // With no rows the list is empty and passes.
            auto prova = std::vector<checkdata::TCombinazioneAsta>(righe_.empty() ? 0 : righe_.back() + 1);
            if (Leggi(prova))
                accept();
        });
    } else
        b->addButton(QStringLiteral("OK"), QDialogButtonBox::RejectRole);
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(b);
    resize(640, 360);
}

bool TFoCombinazioniXlam::Leggi(std::vector<checkdata::TCombinazioneAsta>& comb) const
{
    // All the work is done on a copy that replaces `comb` at the end, so a bad cell in the last
    // row does not leave the earlier rows changed.
    auto nuovo = comb;
    for (std::size_t r = 0; r < righe_.size(); ++r) {
        const std::size_t k = righe_[r];
        // The list handed in is shorter than the one shown, so the row has no place to go. This
        // returns false without a message.
        if (k >= nuovo.size())
            return false;
        auto& c = nuovo[k];
        const auto* nome = Tabella->item(static_cast<int>(r), 0);
        const QString n = nome ? nome->text().trimmed() : QString();
        if (n.isEmpty()) {
            vantor::dialoghi().Messaggio("La combinazione " + std::to_string(k + 1) + " non ha nome!",
                                         vantor::TTipoMessaggio::Errore);
            return false;
        }
        // The name is a record field of at most 20 characters.
        c.Nome = n.left(20).toStdString();
        for (std::size_t j = 0; j < colonne_.size(); ++j) {
            const auto* it = Tabella->item(static_cast<int>(r), static_cast<int>(j) + 1);
            double v = 0;
            if (!it || !LeggiNumero(it->text(), v)) {
                vantor::dialoghi().Messaggio("Il coefficiente dell'azione " + std::to_string(colonne_[j] + 1) +
                                                 " nella combinazione " + n.toStdString() + " non è un numero!",
                                             vantor::TTipoMessaggio::Errore);
                return false;
            }
            // Only the columns shown are written; the coefficient of an inactive action keeps its
            // value.
            c.Coeff[colonne_[j]] = static_cast<float>(v);
        }
        // k_mod follows the shortest-lasting action the combination holds.
        c.Durata = checkdata::Durata_COMB(azioni_, c);
    }
    comb = std::move(nuovo);
    return true;
}

// ---------------------------------------------------------- base actions

TFoAzioniCaricoXlam::TFoAzioniCaricoXlam(const std::vector<checkdata::TAzioneBase>& azioni, QWidget* parent)
    : QDialog(parent), azioni_(azioni)
{
    setWindowTitle(QStringLiteral("Azioni di Carico"));
    auto* v = new QVBoxLayout(this);
    // Every action has its row here, the inactive ones in grey, so row r is action r and no table
    // of positions is needed.
    Tabella = new QTableWidget(static_cast<int>(azioni.size()), 6);
    Tabella->setHorizontalHeaderLabels({QStringLiteral("Azione"), QStringLiteral("Durata"), QStringLiteral("γ"),
                                        QStringLiteral("ψ0"), QStringLiteral("ψ1"), QStringLiteral("ψ2")});
    static const char* const durate[5] = {"Permanente", "Lunga durata", "Media durata", "Breve durata", "Istantanea"};
    for (int r = 0; r < Tabella->rowCount(); ++r) {
        const auto& a = azioni[std::size_t(r)];
        Tabella->setItem(r, 0, new QTableWidgetItem(a.Nome.empty() ? QStringLiteral("Azione %1").arg(r + 1)
                                                                   : QString::fromStdString(a.Nome)));
        auto* cb = new QComboBox;
        for (const char* d : durate)
            cb->addItem(QString::fromUtf8(d));
        // The index in this list is the stored duration code, 0 to 4; any other code is shown as
        // "Permanente".
        cb->setCurrentIndex(a.Durata < 5 ? a.Durata : 0);
        Tabella->setCellWidget(r, 1, cb);
        // The combos are collected in row order, which lets Leggi() pick one by row without asking
        // the table for its widget.
        Durata.push_back(cb);
        const float f[4] = {a.FattoreCarico, a.Psi0, a.Psi1, a.Psi2};
        for (int c = 0; c < 4; ++c)
            Tabella->setItem(r, c + 2, new QTableWidgetItem(QString::number(f[c], 'f', 2)));
        // Column 1 holds a combo and no item, hence the test on the pointer.
        if (!a.Attiva)
            for (int c = 0; c < 6; ++c)
                if (auto* it = Tabella->item(r, c))
                    it->setForeground(Qt::gray);
    }
    Tabella->resizeColumnsToContents();
    Tabella->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(Tabella);
    auto* b = new QDialogButtonBox;
    b->addButton(QStringLiteral("ANNULLA"), QDialogButtonBox::RejectRole);
    b->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    connect(b, &QDialogButtonBox::accepted, this, [this] {
        auto prova = azioni_;
        if (Leggi(prova))
            accept();
    });
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(b);
    resize(560, 300);
}

bool TFoAzioniCaricoXlam::Leggi(std::vector<checkdata::TAzioneBase>& azioni) const
{
    // Rows and actions are matched by position alone, so a list of another length is refused
    // without a message.
    if (azioni.size() != azioni_.size())
        return false;
    auto nuovo = azioni;
    static const char* const nomi[4] = {"γ", "ψ0", "ψ1", "ψ2"};
    for (std::size_t r = 0; r < nuovo.size(); ++r) {
        auto& a = nuovo[r];
        const auto* it = Tabella->item(static_cast<int>(r), 0);
        // The name may be left empty, in contrast to that of a combination: the windows then show
        // "Azione" and its number. A cell without an item keeps the earlier name.
        a.Nome = it ? it->text().trimmed().left(20).toStdString() : a.Nome;
        a.Durata = static_cast<uint8_t>(std::max(0, Durata[r]->currentIndex()));
        double f[4] = {};
        for (int c = 0; c < 4; ++c) {
            const auto* t = Tabella->item(static_cast<int>(r), c + 2);
            // Column 0 is γ, any number from 0 up; the three ψ must lie between 0 and 1. So 1.5
            // passes as γ and is refused as ψ0. The message names the coefficient and the limits
            // that apply to it.
            const bool ok = t && LeggiNumero(t->text(), f[c]) && f[c] >= 0 && (c == 0 || f[c] <= 1);
            if (!ok) {
                vantor::dialoghi().Messaggio(std::string("Il valore di ") + nomi[c] + " dell'azione " +
                                                 std::to_string(r + 1) + " non è corretto!" +
                                                 (c == 0 ? " (numero non negativo)" : " (tra 0 e 1)"),
                                             vantor::TTipoMessaggio::Errore);
                return false;
            }
        }
        // f follows the columns 2 to 5 of the table, in the order the constructor wrote them.
        a.FattoreCarico = static_cast<float>(f[0]);
        a.Psi0 = static_cast<float>(f[1]);
        a.Psi1 = static_cast<float>(f[2]);
        a.Psi2 = static_cast<float>(f[3]);
    }
    azioni = std::move(nuovo);
    return true;
}

// --------------------------------------------------------------- timber

namespace {
// The order here is shared by ValoriProfilo(), by the twelve fields and by the pointers in
// TFoMaterialeXlam::Leggi(). A new or moved entry has to be moved in all of them, or values would
// land under the wrong caption.
const char* const NomiProfilo[12] = {"fm,k [N/mm²]",   "ft,0,k [N/mm²]",  "ft,90,k [N/mm²]", "fc,0,k [N/mm²]",
                                     "fc,90,k [N/mm²]", "fv,k [N/mm²]",    "E0,mean [N/mm²]", "E0,05 [N/mm²]",
                                     "E90,mean [N/mm²]", "Gmean [N/mm²]",  "ρk [kg/m³]",      "ρmean [kg/m³]"};
// The code that stands for the user's own timber. It is kept out of the search for tabulated
// classes and added as the last entry of the list.
constexpr int CodiceUtente = 44;

std::array<float, 12> ValoriProfilo(const checkdata::TProfiloLegno& p)
{
    return {p.fmk, p.ft0k, p.ft90k, p.fc0k, p.fc90k, p.fvk, p.E0mean, p.E005, p.E90mean, p.Gmean, p.rhok, p.rhomean};
}
} // namespace

TFoMaterialeXlam::TFoMaterialeXlam(const checkdata::TMaterialeLegnoVerifica& m, QWidget* parent)
    : QDialog(parent), m_(m)
{
    setWindowTitle(QStringLiteral("TIPOLOGIA LEGNO"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Cbx_Classe = new QComboBox;
    // Tries the codes from 0 to 79 and lists those that have a table. The codes may have gaps, so
    // codici_ records the code behind each line of the combo; line and code are not the same
    // number.
    for (int c = 0; c < 80; ++c) {
        checkdata::TProfiloLegno p;
        std::string nome;
        if (c == CodiceUtente || !checkdata::ProfiloLegnoTabellato(c, p, nome))
            continue;
        codici_.push_back(c);
        Cbx_Classe->addItem(Q(nome));
    }
    codici_.push_back(CodiceUtente);
    Cbx_Classe->addItem(QStringLiteral("Legno definito dall'utente"));
    f->addRow(QStringLiteral("Classe di resistenza"), Cbx_Classe);
    Led_Nome = new QLineEdit(Q(m.Nome));
    Led_Nome->setMaxLength(30);
    f->addRow(QStringLiteral("Nome"), Led_Nome);
    Ch_Lamellare = new QCheckBox(QStringLiteral("Legno lamellare incollato"));
    f->addRow(QString(), Ch_Lamellare);
    for (int k = 0; k < 12; ++k) {
        Valori[std::size_t(k)] = new QLineEdit;
        f->addRow(QString::fromUtf8(NomiProfilo[k]), Valori[std::size_t(k)]);
    }
    v->addLayout(f);
    auto* b = new QDialogButtonBox;
    b->addButton(QStringLiteral("ANNULLA"), QDialogButtonBox::RejectRole);
    b->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    connect(b, &QDialogButtonBox::accepted, this, [this] {
        auto prova = m_;
        if (Leggi(prova))
            accept();
    });
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(b);
    // A timber opens on its class only when it holds that class's values;
    // any other (a code without its table's values included) opens as the
    // user's, with its own values kept.
    auto it = std::find(codici_.begin(), codici_.end(), int(m.Codice));
    checkdata::TProfiloLegno pt;
    std::string nt;
    // ProfiloLegnoTabellato() fills pt before the comparison on its right, an order that &&
    // guarantees.
    if (it != codici_.end() && !(checkdata::ProfiloLegnoTabellato(*it, pt, nt) && pt == m.Profilo))
        it = codici_.end();
    Cbx_Classe->setCurrentIndex(it == codici_.end() ? static_cast<int>(codici_.size()) - 1
                                                    : static_cast<int>(it - codici_.begin()));
    // The user's fields start from the panel's timber, whatever it is.
    const auto val = ValoriProfilo(m.Profilo);
    // Six significant digits show 0.4 for a value stored as a float, and 11000 without an
    // exponent.
    for (std::size_t k = 0; k < 12; ++k)
        valoriUtente_[k] = QString::number(val[k], 'g', 6);
    nomeUtente_ = Q(m.Nome);
    lamellareUtente_ = m.Lamellare;
    // Called by hand because nothing is connected yet. The user's values must be ready by now, as
    // they are what it shows when the last entry is chosen.
    MostraClasse();
    connect(Cbx_Classe, &QComboBox::currentIndexChanged, this, [this] { MostraClasse(); });
}

// Fills the fields for the entry chosen. Those of a tabulated class are locked; those of the
// user's timber can be edited and survive a look at other classes: type a value, pick a class,
// come back, and the value is there again.
void TFoMaterialeXlam::MostraClasse()
{
    const int c = codici_[std::size_t(std::max(0, Cbx_Classe->currentIndex()))];
    const bool utente = c == CodiceUtente;
    // The fields still hold the user's text from before the change, so it has to be saved before
    // it is overwritten. After a tabulated class there is nothing to save, and the step is
    // skipped.
    if (utenteMostrato_) {
        for (std::size_t k = 0; k < 12; ++k)
            valoriUtente_[k] = Valori[k]->text();
        nomeUtente_ = Led_Nome->text();
        lamellareUtente_ = Ch_Lamellare->isChecked();
    }
    if (utente) {
        for (std::size_t k = 0; k < 12; ++k)
            Valori[k]->setText(valoriUtente_[k]);
        Led_Nome->setText(nomeUtente_);
        Ch_Lamellare->setChecked(lamellareUtente_);
    } else {
        checkdata::TProfiloLegno p;
        std::string nome;
        checkdata::ProfiloLegnoTabellato(c, p, nome);
        const auto val = ValoriProfilo(p);
        for (std::size_t k = 0; k < 12; ++k)
            Valori[k]->setText(QString::number(val[k], 'g', 6));
        Led_Nome->setText(Q(nome));
        // The codes of the glued laminated classes start at 36.
        Ch_Lamellare->setChecked(c >= 36);
    }
    for (auto* e : Valori)
        e->setReadOnly(!utente);
    Led_Nome->setReadOnly(!utente);
    Ch_Lamellare->setEnabled(utente);
    // Set last: the next call uses it to know whose texts the fields hold.
    utenteMostrato_ = utente;
}

bool TFoMaterialeXlam::Leggi(checkdata::TMaterialeLegnoVerifica& m) const
{
    const int c = codici_[std::size_t(std::max(0, Cbx_Classe->currentIndex()))];
    // A tabulated class is built from its code and the locked fields are not read, so the timber
    // does not pass through their rounded text.
    if (c != CodiceUtente) {
        m = checkdata::def_Wood(c, "", {}, false);
        return true;
    }
    std::array<double, 12> v{};
    for (std::size_t k = 0; k < 12; ++k)
        // ρmean may stay 0 (the glued-laminated tables leave it out).
        if (!LeggiNumero(Valori[k]->text(), v[k]) || v[k] < 0 || (v[k] == 0 && k != 11)) {
            vantor::dialoghi().Messaggio(std::string("Il valore di ") + NomiProfilo[k] + " non è corretto!",
                                         vantor::TTipoMessaggio::Errore);
            return false;
        }
    checkdata::TProfiloLegno p;
    // The targets stand in the order of the fields, so that v[k] goes to the value captioned
    // NomiProfilo[k].
    float* d[12] = {&p.fmk, &p.ft0k, &p.ft90k, &p.fc0k, &p.fc90k, &p.fvk,
                    &p.E0mean, &p.E005, &p.E90mean, &p.Gmean, &p.rhok, &p.rhomean};
    for (std::size_t k = 0; k < 12; ++k)
        *d[k] = static_cast<float>(v[k]);
    // A blank name is not an error: the timber is then called "Utente".
    const QString nome = Led_Nome->text().trimmed();
    // The flag of the user's timber marks it solid.
    m = checkdata::def_Wood(CodiceUtente, nome.isEmpty() ? "Utente" : nome.toStdString(), p,
                            !Ch_Lamellare->isChecked());
    return true;
}

void TXelpa_FoMain::Comb_DEF_istExecute()
{
    if (!wd_)
        return;
    // The combinations are derived by the check from the loaded panel, so they are there to be
    // looked at and are not read back. `true` asks for the instantaneous deflection.
    TFoCombinazioniXlam d(in_.AzBase, wd_->Crea_COMB_DEF(true),
                          QStringLiteral("Combinazioni azioni per deformabilità istantanea"), this);
    EseguiDialogo(d);
}

void TXelpa_FoMain::Comb_DEF_TotExecute()
{
    if (!wd_)
        return;
    // The same window for the final deflection, which `false` selects.
    TFoCombinazioniXlam d(in_.AzBase, wd_->Crea_COMB_DEF(false),
                          QStringLiteral("Combinazioni azioni per deformabilità finale"), this);
    EseguiDialogo(d);
}

std::filesystem::path TXelpa_FoMain::CartellaRelazione;

void TXelpa_FoMain::RelazioneExecute()
{
    // Any one of the checks sets the flag, so a single check is enough to allow the report.
    // resetta() clears it, so a change of data calls for a new run.
    if (!wd_ || !wd_->VerificaEs) {
        vantor::dialoghi().Messaggio("Eseguire prima le verifiche!", vantor::TTipoMessaggio::Errore);
        return;
    }
    // Without a folder set in CartellaRelazione the report goes to the current directory. The file
    // name is fixed.
    const std::filesystem::path file =
        (CartellaRelazione.empty() ? std::filesystem::current_path() : CartellaRelazione) / "Nuovo.xelpa.rtf";
    // A file the writer cannot create: nothing written, nothing said.
    if (!ScriviRelazioneXlam(*wd_, file))
        return;
    vantor::EsegueEditor(file);
}

void TXelpa_FoMain::DefGeometriaExecute()
{
    // The dialog shows the input itself, so it also opens when the check has refused the panel and
    // wd_ is null.
    TFoGeometria d(in_.Geometria, in_.Mesh, this);
    d.setWindowState(Qt::WindowMaximized);
    EseguiDialogo(d);
}

void TXelpa_FoMain::VResistenzaSigmaExecute()
{
    if (!wd_)
        return;
    // The argument 0 stands for all the combinations; LBx_COMBClick() passes a number from 1 to
    // check a single one. The flag set next is what allows the report.
    wd_->VResistenzaSigma(0);
    wd_->VerificaEs = true;
    scriviriepilogoverifica(QStringLiteral("Tutte le combinazioni"), true, false, false, false);
}

void TXelpa_FoMain::VResistenzaTauExecute()
{
    if (!wd_)
        return;
    // This check fills two groups of outcomes, RV_T and RV_R, which one flag prints together.
    wd_->VResistenzaTau(0);
    wd_->VerificaEs = true;
    scriviriepilogoverifica(QStringLiteral("Tutte le combinazioni"), false, true, false, false);
}

void TXelpa_FoMain::VDeformabilitaExecute()
{
    if (!wd_)
        return;
    // Prints the deflection outcomes alone; those of checks run earlier stay in wd_ but are not
    // shown.
    wd_->VDeformabilita(0);
    wd_->VerificaEs = true;
    scriviriepilogoverifica(QStringLiteral("Tutte le combinazioni"), false, false, true, false);
}

void TXelpa_FoMain::VStabilitaExecute()
{
    if (!wd_)
        return;
    // Same steps as the other single checks: run over all combinations, set the flag, print the
    // one group.
    wd_->VStabilita(0);
    wd_->VerificaEs = true;
    scriviriepilogoverifica(QStringLiteral("Tutte le combinazioni"), false, false, false, true);
}

void TXelpa_FoMain::AnalisiCompletaExecute()
{
    if (!wd_)
        return;
    // The four checks one after the other over all combinations. The text lists deflection before
    // stability, whatever the order here.
    wd_->VResistenzaSigma(0);
    wd_->VResistenzaTau(0);
    wd_->VStabilita(0);
    wd_->VDeformabilita(0);
    wd_->VerificaEs = true;
    scriviriepilogoverifica(QStringLiteral("Tutte le combinazioni"), true, true, true, true);
}

void TXelpa_FoMain::AboutExecute()
{
    // With its timer running the splash would close by itself; stopped, it stays until it is
    // clicked. It is shown with show(), so the main window can still be used meanwhile.
    splash_->Timer1->stop();
    splash_->show();
    splash_->raise();
}

// --------------------------------------------------------------- splash

namespace {
// The picture: the module's name over a five-layer panel seen edge on.
QPixmap ImmagineSplash()
{
    QPixmap px(520, 300);
    px.fill(QColor(255, 255, 230));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 0, 0), 3));
    p.setBrush(Qt::NoBrush);
    // Drawn inside the edge by 2 pixels, so the 3 pixel pen is not cut off by the border of the
    // picture.
    p.drawRect(px.rect().adjusted(2, 2, -3, -3));
    // The layers of the sample panel at 0.6 pixels per mm: 160 mm become 96 pixels, from y = 150
    // to 246, just above the line of text at 250.
    const double sp[5] = {30, 30, 40, 30, 30};
    double y = 150;
    for (int k = 0; k < 5; ++k) {
        const QRectF r(60, y, 400, sp[k] * 0.6);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(k % 2 ? QColor(222, 184, 135) : QColor(205, 160, 100));
        p.drawRect(r);
        p.setPen(QPen(QColor(120, 80, 40), 0.8));
        if (k % 2) // grain along the panel: lines along it
            for (double yy = r.top() + 4; yy < r.bottom(); yy += 5)
                p.drawLine(QPointF(r.left(), yy), QPointF(r.right(), yy));
        else // grain across: the boards cut, one diagonal each
            for (double x = r.left(); x + 20 <= r.right(); x += 20)
                p.drawLine(QPointF(x, r.bottom()), QPointF(x + 20, r.top()));
        // Moves down by the same scaled thickness used for the rectangle, so the layers touch
        // without a gap.
        y += sp[k] * 0.6;
    }
    QFont f = p.font();
    f.setPointSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRectF(0, 20, 520, 70), Qt::AlignCenter, QStringLiteral("Xelpa"));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 90, 520, 40), Qt::AlignCenter,
               QStringLiteral("Verifica di pannelli di legno a strati incrociati (X-Lam)"));
    p.drawText(QRectF(0, 250, 520, 30), Qt::AlignCenter, QStringLiteral("Movra"));
    return px;
}
} // namespace

// A frameless window holding one picture. Its two seconds are counted from construction, not from
// the moment it is shown.
TFSplash_Xelpa::TFSplash_Xelpa(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel;
    Image1->setPixmap(ImmagineSplash());
    v->addWidget(Image1);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &QDialog::accept);
    Timer1->start();
}

// If the time has already run out before the window opens, the timer is started again; otherwise
// nothing but the user would close it. The stop afterwards covers a window closed with Esc, which
// leaves the timer running.
int TFSplash_Xelpa::showmodalSPLASH()
{
    if (!Timer1->isActive())
        Timer1->start();
    const int r = exec();
    Timer1->stop();
    return r;
}

void TFSplash_Xelpa::mousePressEvent(QMouseEvent*)
{
    // A click ends the splash early; the timer is stopped so that it does not call accept() a
    // second time.
    Timer1->stop();
    accept();
}

// Checks one combination, the one on the line clicked, and prints all the groups for it. A row
// outside combLoc_ or a missing check object is ignored.
void TXelpa_FoMain::LBx_COMBClick(int riga)
{
    if (!wd_ || riga < 0 || riga >= static_cast<int>(combLoc_.size()))
        return;
    // The line's own combination: inactive ones are not listed, so the
    // line number is not the table number.
    const int cmb = combLoc_[std::size_t(riga)];
    // On the sample panel a click on the third line gives combination 4, and the title reads
    // "COMBINAZIONE 4". The outcomes in wd_ are now those of this combination, and they are what a
    // report written next starts from.
    wd_->VerificheTutte(cmb);
    wd_->VerificaEs = true;
    scriviriepilogoverifica(QStringLiteral("COMBINAZIONE %1").arg(cmb), true, true, true, true);
}

} // namespace xelpa
