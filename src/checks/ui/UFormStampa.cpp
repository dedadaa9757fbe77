/*
 * Turns a list of drawings into printed sheets: a dialog takes the options, lays the drawings out,
 * shows the sheets and sends them to a printer, a PDF or picture files. The windows built on
 * TFormStampaFogli override Disegni(), which gives for each drawing a size in millimetres and a
 * function that paints it. Genera places those sizes, and DisegnaFoglio replays the functions at
 * the resolution in use, so preview, print and files share one layout. Changing a registered
 * option empties that layout. Long work runs between DisabilitaComandi and RipristinaComandi and
 * polls the Interrompi flag while window events are handled.
 */
#include "checks/ui/UFormStampa.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/UStampaDiagrammiCasi.h"
#include "checks/results/UStampaDiagrammiElementi.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace checks {

namespace {

// Resolution of the sheets in the preview.
constexpr int DpiAnteprimaStampa = 60;
// The option panel is never narrower (pixels).
constexpr int PannelloLarghezzaMinima = 330;

// Dimensions of the sheet options in whole millimetres.
QSpinBox* SpinMmStampa(QWidget* parent, int massimo)
{
    auto* s = new QSpinBox(parent);
    // The box clamps whatever it is given to this range, so a stored value above `massimo` is cut
    // to it when the settings are read. It starts at 0; the real default comes later from
    // Predefiniti.
    s->setRange(0, massimo);
    s->setSuffix(QStringLiteral(" mm"));
    return s;
}

// Font whose pixel size is a height in millimetres rounded to whole pixels, so text keeps its size
// on paper at each resolution. 4 mm at 60 dpi (2.36 px per mm) gives 9 px, at 300 dpi (11.81) it
// gives 47 px. Qt refuses a pixel size of 0, hence the lower limit of 1.
QFont FontMmStampa(double mm, double pxMm)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(mm * pxMm))));
    return f;
}

QString NomeOpzioneStampa(QString t)
{
    // Names of the check boxes made at run time, as the settings keep them.
    for (QChar c : {QChar(' '), QChar('.'), QChar('('), QChar(')')})
        t.replace(c, QChar('_'));
    // The sign has to survive as a letter, or two captions differing only in + and - would share
    // one stored name: "Sisma +X (1)" becomes "Sisma_pX__1_" and "Sisma -X (1)" becomes
    // "Sisma_nX__1_". As the name comes from the caption, a changed caption no longer finds its
    // stored value.
    t.replace(QChar('+'), QChar('p'));
    t.replace(QChar('-'), QChar('n'));
    return t;
}

// The frame's drawing transform: model (s, z) to the page.
struct TTrasformaSchema {
    // `scala` is in pixels per model unit; (cx, cy) is the page point where the model point (s0,
    // z0) falls. Page y grows downwards while z grows upwards, so the height is subtracted.
    double scala = 1, cx = 0, cy = 0, s0 = 0, z0 = 0;
    QPointF operator()(double s, double z) const { return {cx + (s - s0) * scala, cy - (z - z0) * scala}; }
};

// Fits the frame into `area` with one scale for both directions, leaving `riserva` pixels free in
// all, half on each side. In an area of 400 x 300 with a reserve of 100, a frame of 600 x 200 gets
// min(300/600, 200/200) = 0.5: it is drawn 300 x 100 and centred.
TTrasformaSchema AdattaSchema(const TSchemaTelaio& s, const QRectF& area, double riserva)
{
    TTrasformaSchema t;
    // A frame with no width or no height (a single column, a single beam line) counts as 1 unit
    // wide or high, which keeps the divisions below valid.
    const double W = std::max(s.SMax - s.SMin, 1.0), H = std::max(s.ZMax - s.ZMin, 1.0);
    // The floor keeps the scale positive when the reserve is larger than the area, as with a very
    // small drawing size; otherwise the frame would come out mirrored.
    t.scala = std::max(1e-6, std::min((area.width() - riserva) / W, (area.height() - riserva) / H));
    t.s0 = s.SMin;
    t.z0 = s.ZMin;
    // The left edge and, on the next line, the bottom edge of the centred frame: they are the page
    // position of the smallest abscissa and the smallest height stored just above.
    t.cx = area.center().x() - W / 2 * t.scala;
    t.cy = area.center().y() + H / 2 * t.scala;
    return t;
}

// Border and heading; returns the drawing area left below the heading.
QRectF CorniceSchema(QPainter& p, const QRectF& area, double pxMm, double bordoMm, double fontMm, const QString& titolo)
{
    // The border is kept free on all four sides, and the heading takes a band twice its font
    // height. With a 10 mm border and a 4 mm font, a drawing 130 mm high leaves 130 - 20 - 8 = 102
    // mm below the heading.
    const double B = bordoMm * pxMm, h = fontMm * pxMm;
    const QRectF cornice = area.adjusted(B, B, -B, -B);
    p.setPen(QPen(Qt::black, std::max(1.0, 0.2 * pxMm)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cornice);
    // A heading longer than the frame is made smaller, down to 60 % of its
    // height, then cut with an ellipsis: the frame is never overrun.
    QFont font = FontMmStampa(fontMm, pxMm);
    // The heading keeps 5 pixels free on each side, hence the 10 taken off the width.
    const double spazio = std::max(1.0, cornice.width() - 10);
    // Measured at full size first. A heading of 500 px in 400 px of room is scaled by 0.8 and
    // fits; one of 1000 px would need 0.4, stops at 0.6 and is then shortened by elidedText, which
    // measures with the reduced font.
    const double largo = QFontMetricsF(font).horizontalAdvance(titolo);
    if (largo > spazio)
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * std::max(0.6, spazio / largo)))));
    p.setFont(font);
    p.drawText(QRectF(cornice.left() + 5, cornice.top(), spazio, 2 * h), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(font).elidedText(titolo, Qt::ElideRight, spazio));
    p.drawLine(QPointF(cornice.left(), cornice.top() + 2 * h), QPointF(cornice.right(), cornice.top() + 2 * h));
    // A drawing smaller than its borders and heading gives a rectangle of zero or negative size
    // here. Whoever divides by it or scales to it must allow for that, as AdattaSchema does with
    // its smallest scale and the plate diagram with its early exit.
    return QRectF(cornice.left(), cornice.top() + 2 * h, cornice.width(), cornice.height() - 2 * h);
}

} // namespace

// ---------------------------------------------------------------------------
// Frame-scheme drawing.

void DisegnaSchemaTelaio(QPainter& p, const QRectF& area, double pxMm, const TSchemaTelaio& s,
                         const TOpzioniSchemaTelaio& o)
{
    // What is painted later covers what came before: walls, member bands and axes, loads, nodes,
    // forces, then the numbers. The painter's state is saved here and restored at the end, so the
    // caller's pen, brush and font come back unchanged.
    p.save();
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF zona =
        CorniceSchema(p, area, pxMm, o.BordoMm, o.FontIntMm, QString::fromStdString(s.Titolo));
    bool conCarichi = false;
    double qMax = 0;
    for (const auto& a : s.Aste)
        qMax = std::max({qMax, std::abs(a.CaricoIni), std::abs(a.CaricoFin)});
    // Loads are drawn only if they are asked for and at least one end value differs from zero.
    // This also guarantees qMax > 0 where the band depth is divided by it further down.
    conCarichi = o.Carichi && qMax > 0;
    // Room around the frame for the numbers and the loads.
    const double riserva = (conCarichi ? 40.0 : 30.0) * pxMm;
    // The reserve is shared by two opposite sides: 40 mm leaves 20 mm beyond each edge of the
    // frame when the height or width decides the scale, enough for a 10 mm load band and its
    // label.
    const TTrasformaSchema T = AdattaSchema(s, zona, riserva);

    // Walls: dotted outline, filled with a pattern when asked.
    for (const auto& w : s.Pareti) {
        QPolygonF q;
        // The corners go round the outline in order; taken in another order the four sides would
        // cross.
        q << T(w.S1, w.ZBasso) << T(w.S1, w.ZAlto) << T(w.S2, w.ZAlto) << T(w.S2, w.ZBasso);
        p.setPen(QPen(Qt::black, std::max(1.0, 0.15 * pxMm), Qt::DotLine));
        p.setBrush(o.RiempimentoPareti ? QBrush(QColor(128, 128, 128), Qt::Dense6Pattern) : QBrush(Qt::NoBrush));
        p.drawPolygon(q);
    }
    // Members, with their section width when asked.
    for (const auto& a : s.Aste) {
        const QPointF P1 = T(a.S1, a.Z1), P2 = T(a.S2, a.Z2);
        // The section width is in the same unit as the frame's coordinates, so the same scale
        // applies: 30 units at 0.2 px per unit make 6 px. Widths of 2 px or less are left out
        // below, since the axis line alone would cover them.
        const double spessore = o.SezioniAste && a.Spessore > 0 ? a.Spessore * T.scala : 0.0;
        if (spessore > 2) {
            const QLineF l(P1, P2);
            // Unit vector across the member. The lower limit on the length avoids a division by
            // zero for a member whose two ends fall on the same point; its band then has no width.
            const QPointF n = QPointF(-l.dy(), l.dx()) / std::max(l.length(), 1e-9);
            // Columns centred on their axis, beams hanging below their line.
            const QPointF d1 = a.Pilastro ? n * (spessore / 2) : QPointF(0, 0);
            const QPointF d2 = a.Pilastro ? -n * (spessore / 2) : QPointF(0, spessore);
            QPolygonF banda;
            banda << P1 + d1 << P2 + d1 << P2 + d2 << P1 + d2;
            p.setPen(QPen(Qt::black, std::max(1.0, 0.15 * pxMm)));
            p.setBrush(QColor(235, 235, 235));
            p.drawPolygon(banda);
        }
        // The axis comes after the band, which is filled and would otherwise hide it.
        p.setPen(QPen(Qt::black, std::max(1.0, 0.35 * pxMm)));
        p.drawLine(P1, P2);
    }
    // Distributed loads: a band above each loaded beam and on the right of
    // each loaded column, the largest 10 mm deep, every band on the same
    // side whatever the sign (the label gives it).
    if (conCarichi) {
        p.setFont(FontMmStampa(o.FontCarMm, pxMm));
        for (const auto& a : s.Aste) {
            if (a.CaricoIni == 0 && a.CaricoFin == 0)
                continue;
            const QPointF P1 = T(a.S1, a.Z1), P2 = T(a.S2, a.Z2);
            // One scale for the whole frame, so that bands of different members can be compared:
            // with a largest load of 2000 daN/m drawn 10 mm deep, 500 daN/m is 2.5 mm deep.
            const double k = 10 * pxMm / qMax;
            const QPointF Q1 = a.Pilastro ? P1 + QPointF(std::abs(a.CaricoIni) * k, 0)
                                          : P1 - QPointF(0, std::abs(a.CaricoIni) * k);
            const QPointF Q2 = a.Pilastro ? P2 + QPointF(std::abs(a.CaricoFin) * k, 0)
                                          : P2 - QPointF(0, std::abs(a.CaricoFin) * k);
            QPolygonF poli;
            // The four points follow the outline, and each end has its own depth, so a load that
            // varies along the member shows as a trapezium and one that starts from zero as a
            // triangle.
            poli << P1 << Q1 << Q2 << P2;
            p.setPen(QPen(QColor(0, 0, 160), std::max(1.0, 0.15 * pxMm)));
            p.setBrush(QColor(0, 0, 160, 40));
            p.drawPolygon(poli);
            // Equal ends are written once ("1500 daN/m"), different ones as a pair ("1500 / 800
            // daN/m"). The comparison is made on the full values, before they are rounded to whole
            // numbers, and the sign appears here though the band does not show it.
            const QString testo = a.CaricoIni == a.CaricoFin
                                      ? QStringLiteral("%1 daN/m").arg(a.CaricoIni, 0, 'f', 0)
                                      : QStringLiteral("%1 / %2 daN/m").arg(a.CaricoIni, 0, 'f', 0).arg(a.CaricoFin, 0, 'f', 0);
            const QPointF m = (Q1 + Q2) / 2;
            p.setPen(QColor(0, 0, 160));
            p.drawText(QRectF(m.x() - 40 * pxMm, m.y() - o.FontCarMm * pxMm * 1.6, 80 * pxMm, o.FontCarMm * pxMm * 1.5),
                       Qt::AlignCenter, testo);
        }
    }
    // Nodes and their numbers.
    const double rn = 0.7 * pxMm;
    p.setFont(FontMmStampa(o.FontNodiMm, pxMm));
    for (const auto& n : s.Nodi) {
        const QPointF P = T(n.S, n.Z);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(P, rn, rn);
        // A node whose number is zero or less still gets its dot, without a number.
        if (o.NumeriNodi && n.Numero > 0) {
            p.setPen(Qt::black);
            p.drawText(P + QPointF(rn + 0.5 * pxMm, -rn - 0.5 * pxMm), QString::number(n.Numero));
        }
    }
    // Concentrated forces of a user action: an arrow pointing at the node
    // from the side of its tail, the value at the tail.
    if (o.CarichiConcentrati) {
        p.setFont(FontMmStampa(o.FontCarMm, pxMm));
        const double L = 10 * pxMm, punta = 2 * pxMm;
        // Draws one arrow ending at P. `dir` must be a unit vector in page coordinates, because
        // the tail lies 10 mm back along it and the head is built from it and its perpendicular.
        // The length is the same for every force; the size is told by the label alone.
        const auto freccia = [&](const QPointF& P, const QPointF& dir, double valore) {
            const QPointF coda = P - dir * L;
            p.setPen(QPen(QColor(0, 0, 160), std::max(1.0, 0.25 * pxMm)));
            p.drawLine(coda, P);
            const QPointF nrm(-dir.y(), dir.x());
            QPolygonF testa;
            testa << P << P - dir * punta + nrm * (punta / 2) << P - dir * punta - nrm * (punta / 2);
            p.setBrush(QColor(0, 0, 160));
            p.drawPolygon(testa);
            p.drawText(QRectF(coda.x() - 20 * pxMm, coda.y() - 1.6 * o.FontCarMm * pxMm, 40 * pxMm,
                              1.5 * o.FontCarMm * pxMm),
                       Qt::AlignCenter, QStringLiteral("%1 daN").arg(valore, 0, 'f', 0));
        };
        for (const auto& n : s.Nodi) {
            // The two components are tested separately, so a node loaded in both directions gets
            // two arrows that meet at it.
            const QPointF P = T(n.S, n.Z);
            // Screen y grows downwards: a downward force points along +y.
            if (n.ForzaVerticale != 0)
                freccia(P, QPointF(0, n.ForzaVerticale < 0 ? 1 : -1), n.ForzaVerticale);
            if (n.ForzaOrizzontale != 0)
                freccia(P, QPointF(n.ForzaOrizzontale > 0 ? 1 : -1, 0), n.ForzaOrizzontale);
        }
    }
    // Member numbers at mid length.
    if (o.NumeriAste) {
        p.setFont(FontMmStampa(o.FontAsteMm, pxMm));
        p.setPen(QColor(150, 0, 0));
        for (const auto& a : s.Aste) {
            const QPointF m = (T(a.S1, a.Z1) + T(a.S2, a.Z2)) / 2;
            // The number stands to the right of a column and above a beam, clear of the axis; the
            // page's y is reduced to move up.
            p.drawText(m + QPointF(0.8 * pxMm, a.Pilastro ? 0.0 : -0.8 * pxMm), QString::number(a.Numero));
        }
    }
    // Fixed-line numbers along the bottom edge.
    if (o.NumeriFili) {
        p.setFont(FontMmStampa(o.FontFFMm, pxMm));
        p.setPen(Qt::black);
        const double h = o.FontFFMm * pxMm * 1.4;
        // Numbers and abscissas are two parallel lists; stopping at the shorter one keeps both
        // indices valid. Each number is centred on its line's abscissa but stands at the bottom of
        // the drawing area, whatever the height of the frame.
        for (std::size_t k = 0; k < s.Fili.size() && k < s.AscisseFili.size(); ++k) {
            const double x = T(s.AscisseFili[k], s.ZMin).x();
            p.drawText(QRectF(x - 15 * pxMm, zona.bottom() - h, 30 * pxMm, h), Qt::AlignHCenter | Qt::AlignBottom,
                       QString::number(s.Fili[k]));
        }
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// Page composition.

TFormStampaFogli::TFormStampaFogli(QWidget* parent, const QString& titolo, std::filesystem::path fileImpostazioni,
                                   bool utf16)
    : QDialog(parent), fileImpostazioni_(std::move(fileImpostazioni)), utf16_(utf16),
      stampante_(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    setWindowTitle(titolo);
    resize(1200, 800);
    // This printer object also holds the page format: layout, preview and PDF take the sheet size
    // from it, and the page and print dialogs write into it. Creating it once here keeps them all
    // on the same sheet.
    stampante_->setPageSize(QPageSize(QPageSize::A4));
    stampante_->setPageOrientation(QPageLayout::Portrait);
    stampante_->setResolution(300);

    auto* radice = new QHBoxLayout(this);
    auto* scorri = new QScrollArea(this);
    scorri->setWidgetResizable(true);
    scorri->setObjectName(QStringLiteral("PannelloOpzioni"));
    scorri->setMinimumWidth(PannelloLarghezzaMinima);
    auto* pannello = new QWidget(scorri);
    auto* colonna = new QVBoxLayout(pannello);
    auto* foglio = new QGroupBox(QStringLiteral("Foglio"), pannello);
    auto* ff = new QFormLayout(foglio);
    auto* pagina = new QPushButton(foglio);
    // The object name is how exec and PaginaButtonClick find this button again to refresh its
    // text.
    pagina->setObjectName(QStringLiteral("Pagina"));
    pagina->setText(stampante_->pageLayout().pageSize().name());
    connect(pagina, &QPushButton::clicked, this, &TFormStampaFogli::PaginaButtonClick);
    FormatoPixel = new QComboBox(foglio);
    // The position of an item is its meaning: ImmagineFormatoPixel, MostraFoglio and StampaFogli
    // test the index. The text is what the settings file keeps, and LeggiImpostazioni looks it up
    // literally, so rewording an item makes a stored choice fall back to the default.
    FormatoPixel->addItems({QStringLiteral("Device driver"), QStringLiteral("Bianco e nero"),
                            QStringLiteral("16 colori"), QStringLiteral("256 colori"),
                            QStringLiteral("16,8 milioni di colri (15 bit)"),
                            QStringLiteral("16,8 milioni di colri (16 bit)"),
                            QStringLiteral("16,8 milioni di colri (24 bit)"),
                            QStringLiteral("16,8 milioni di colri (32 bit)")});
    FormatoPixel->setCurrentIndex(1);
    ff->addRow(QStringLiteral("Formato pixel"), FormatoPixel);
    ff->addRow(QStringLiteral("Pagina"), pagina);
    SpazioFraDisegni = SpinMmStampa(foglio, 100);
    ff->addRow(QStringLiteral("Spazio fra i disegni"), SpazioFraDisegni);
    MargL = SpinMmStampa(foglio, 100);
    MargR = SpinMmStampa(foglio, 100);
    MargT = SpinMmStampa(foglio, 100);
    MargB = SpinMmStampa(foglio, 100);
    ff->addRow(QStringLiteral("Sinistro"), MargL);
    ff->addRow(QStringLiteral("Destro"), MargR);
    ff->addRow(QStringLiteral("Superiore"), MargT);
    ff->addRow(QStringLiteral("Inferiore"), MargB);
    colonna->addWidget(foglio);
    auto* disegno = new QGroupBox(QStringLiteral("Disegno"), pannello);
    // This form layout and the selection column below start empty; the constructors of the derived
    // windows fill them through `Opzioni` and `Selezione`.
    Opzioni = new QFormLayout(disegno);
    colonna->addWidget(disegno);
    auto* selezione = new QGroupBox(QStringLiteral("Selezione"), pannello);
    Selezione = new QVBoxLayout(selezione);
    colonna->addWidget(selezione);
    colonna->addStretch();
    // The panel is not yet placed inside the scroll area: PannelloPronto does it once the derived
    // window has added its rows, because the width is measured from them.
    scorri_ = scorri;
    pannello_ = pannello;

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(scorri, 1);
    auto* pulsanti = new QGridLayout;
    BtGenera = new QPushButton(QStringLiteral("Genera"), this);
    BtStampa = new QPushButton(QStringLiteral("Stampa"), this);
    auto* salva = new QPushButton(QStringLiteral("Salva bmp"), this);
    auto* predefiniti = new QPushButton(QStringLiteral("Predefiniti"), this);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    CBAnteprima = new QCheckBox(QStringLiteral("Anteprima"), this);
    BtInterrompi = new QPushButton(QStringLiteral("Interrompi"), this);
    // The stop button works the other way round from the rest: it is enabled only while the window
    // is busy, and it is therefore absent from `comandi_`.
    BtInterrompi->setEnabled(false);
    pulsanti->addWidget(BtGenera, 0, 0);
    pulsanti->addWidget(BtStampa, 0, 1);
    pulsanti->addWidget(salva, 1, 0);
    pulsanti->addWidget(predefiniti, 1, 1);
    pulsanti->addWidget(CBAnteprima, 2, 0);
    pulsanti->addWidget(chiudi, 2, 1);
    pulsanti->addWidget(BtInterrompi, 3, 0, 1, 2);
    sinistra->addLayout(pulsanti);
    radice->addLayout(sinistra, 0);

    auto* destra = new QVBoxLayout;
    auto* nav = new QHBoxLayout;
    auto* primo = BtPrimo = new QPushButton(QStringLiteral("<<"), this);
    auto* prec = BtPrecedente = new QPushButton(QStringLiteral("<"), this);
    auto* succ = BtSuccessivo = new QPushButton(QStringLiteral(">"), this);
    auto* ultimo = BtUltimo = new QPushButton(QStringLiteral(">>"), this);
    TestoFoglio = new QLabel(this);
    TestoFoglio->setAlignment(Qt::AlignCenter);
    // A long note beside the sheet number wraps: it never widens the
    // window past the screen.
    TestoFoglio->setWordWrap(true);
    TestoFoglio->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nav->addWidget(primo);
    nav->addWidget(prec);
    nav->addWidget(TestoFoglio, 1);
    nav->addWidget(succ);
    nav->addWidget(ultimo);
    destra->addLayout(nav);
    Schede = new QTabBar(this);
    destra->addWidget(Schede);
    auto* vista = new QScrollArea(this);
    Anteprima = new QLabel(vista);
    Anteprima->setAlignment(Qt::AlignCenter);
    vista->setWidget(Anteprima);
    vista->setWidgetResizable(true);
    vista->setBackgroundRole(QPalette::Dark);
    destra->addWidget(vista, 1);
    radice->addLayout(destra, 1);

    connect(BtGenera, &QPushButton::clicked, this, &TFormStampaFogli::Button1Click);
    connect(BtStampa, &QPushButton::clicked, this, &TFormStampaFogli::Bt_StampaClick);
    connect(salva, &QPushButton::clicked, this, &TFormStampaFogli::Bt_Salva_BmpClick);
    // Controls that already hold their default send no change signal, so the sheets are cleared
    // explicitly after the defaults are set.
    connect(predefiniti, &QPushButton::clicked, this, [this] {
        Predefiniti();
        OpzioniCambiate();
    });
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtInterrompi, &QPushButton::clicked, this, &TFormStampaFogli::Button9Click);
    // Tabs count from 0 and sheets from 1. Removing or adding tabs also changes the current one,
    // so the signal is ignored while FlagFaseGenerazione is set; the index is -1 when no tab is
    // left.
    connect(Schede, &QTabBar::currentChanged, this, [this](int i) {
        if (!FlagFaseGenerazione && i >= 0)
            MostraFoglio(i + 1);
    });
    // The four arrows just move the current tab; the tab bar's signal then shows the sheet. The
    // limits on the next two keep the index within the tabs at the first and the last sheet.
    connect(primo, &QPushButton::clicked, this, [this] { Schede->setCurrentIndex(0); });
    connect(prec, &QPushButton::clicked, this, [this] { Schede->setCurrentIndex(std::max(0, Schede->currentIndex() - 1)); });
    connect(succ, &QPushButton::clicked, this,
            [this] { Schede->setCurrentIndex(std::min(Schede->count() - 1, Schede->currentIndex() + 1)); });
    connect(ultimo, &QPushButton::clicked, this, [this] { Schede->setCurrentIndex(Schede->count() - 1); });
    // Registered after the tabs, the labels and the arrows are made, because a change to a
    // registered option runs OpzioniCambiate, which uses all of them.
    for (auto [nome, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"FormatoPixel", FormatoPixel}, {"SpazioFraDisegni", SpazioFraDisegni}, {"MargL", MargL}, {"MargR", MargR}, {"MargT", MargT}, {"MargB", MargB}})
        RegistraOpzione(nome, w);
    // What the busy state disables: the left panel, the tabs, the sheet
    // navigation and the sheet view.
    comandi_ = {scorri, BtGenera, BtStampa, salva, predefiniti, chiudi, CBAnteprima, Schede,
                primo, prec, succ, ultimo, vista};
}

// Enters the busy state. Calls may be nested: the first one records which controls were enabled
// and disables them, the others only count. If an inner call recorded again it would find
// everything disabled, and the window would stay so afterwards.
void TFormStampaFogli::DisabilitaComandi()
{
    if (occupato_++ > 0)
        return;
    VetCompOldEnabled.clear();
    for (QWidget* w : comandi_) {
        VetCompOldEnabled.push_back(w->isEnabled());
        w->setEnabled(false);
    }
    BtInterrompi->setEnabled(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// Leaves the busy state, once for each DisabilitaComandi. With two calls open, the first return
// lowers the count to 1 and changes nothing, the second restores the controls. A call too many,
// with the count at 0, is ignored.
void TFormStampaFogli::RipristinaComandi()
{
    if (occupato_ == 0 || --occupato_ > 0)
        return;
    // States are matched to controls by position, so `comandi_` must keep its order and content
    // while the window is busy.
    for (std::size_t i = 0; i < comandi_.size() && i < VetCompOldEnabled.size(); ++i)
        comandi_[i]->setEnabled(VetCompOldEnabled[i]);
    BtInterrompi->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

void TFormStampaFogli::Button9Click()
{
    // Nothing stops here: the flag is read by the loops that generate, print and save, which end
    // at their next check and then clear it.
    Interrompi = true;
}

// Called by Disegni() before each slow reading; true means stop and return the drawings finished
// so far. `letti` is the number of those drawings, passed on to the AllaLettura callback if one is
// set.
bool TFormStampaFogli::LetturaInterrotta(std::size_t letti)
{
    if (AllaLettura)
        AllaLettura(static_cast<int>(letti));
    // The window answers the button a few times a second: letting it do so
    // at every member would slow a long reading down.
    const qint64 ora = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    // Events are handled at the first call after Genera, which sets the time to -1, and then at
    // least 50 ms apart: of calls at 0, 20, 49 and 55 ms the first and the last do it. The flag is
    // returned by every call, so a stop already received is not missed in between.
    if (ultimiEventi_ < 0 || ora - ultimiEventi_ >= 50) {
        ultimiEventi_ = ora;
        QCoreApplication::processEvents();
    }
    return Interrompi;
}

// The note shown beside the sheet number, empty when everything was laid out. The cases are tried
// from the earliest stage to the last: reading stopped, generation stopped after some sheets,
// generation stopped before the first, and finally a drawing too large for the sheet.
QString TFormStampaFogli::AvvisoImpaginazione() const
{
    if (letturaInterrotta_) {
        const std::size_t n = disegni_.size();
        QString t = n == 0 ? QStringLiteral("lettura %1 interrotta prima del primo disegno: nessun disegno impaginato")
                                 .arg(CosaLegge)
                           : QStringLiteral("lettura %1 interrotta dopo %2 %3: i disegni seguenti non sono letti "
                                            "né impaginati")
                                 .arg(CosaLegge)
                                 .arg(n)
                                 .arg(n == 1 ? QStringLiteral("disegno") : QStringLiteral("disegni"));
        // Those read may not all fit either.
        if (const QString f = AvvisoDisegnoFuoriFoglio(); !f.isEmpty())
            t += QStringLiteral("; ") + f;
        return t;
    }
    // This holds the last sheet kept. A stop before the first sheet leaves it at 0, which looks
    // the same as no stop at all; the separate flag tested next tells the two apart.
    if (interrottoAlFoglio_ > 0)
        return QStringLiteral("generazione interrotta dopo il foglio %1: i disegni seguenti non sono impaginati")
            .arg(interrottoAlFoglio_);
    if (generazioneInterrotta_)
        return QStringLiteral("generazione interrotta prima del primo foglio: nessun disegno impaginato");
    return AvvisoDisegnoFuoriFoglio();
}

QString TFormStampaFogli::AvvisoDisegnoFuoriFoglio() const
{
    if (impaginazione_.Completo)
        return {};
    // The layout keeps the order: it stopped at the first drawing left out.
    std::size_t posti = 0;
    for (const auto& f : impaginazione_.Fogli)
        posti += f.size();
    // With the order kept, the number of drawings placed is also the index of the first one left
    // out: sheets with 4 and 3 drawings make 7, and disegni_[7] is the eighth. This test protects
    // that access.
    if (posti >= disegni_.size())
        return {};
    const auto& d = disegni_[posti];
    const QSizeF mm = stampante_->pageLayout().paintRect(QPageLayout::Millimeter).size();
    // The room a drawing really has: the printable area less the margins, the same figures that
    // Foglio gives to the layout. Margins wider than the sheet would make it negative, so the
    // message shows 0 instead.
    const double w = mm.width() - MargL->value() - MargR->value(), h = mm.height() - MargT->value() - MargB->value();
    return QStringLiteral("il disegno %1 di %2 (%3 x %4 mm) non entra nel foglio (%5 x %6 mm utili): "
                          "i disegni dal %1 in poi non sono impaginati")
        .arg(posti + 1)
        .arg(disegni_.size())
        .arg(d.LarghezzaMm, 0, 'f', 0)
        .arg(d.AltezzaMm, 0, 'f', 0)
        .arg(std::max(0.0, w), 0, 'f', 0)
        .arg(std::max(0.0, h), 0, 'f', 0);
}

// A unique_ptr can only delete a complete type; QPrinter is complete here.
TFormStampaFogli::~TFormStampaFogli() = default;

// Puts the filled option panel into the scroll area and sets its width. A derived constructor
// calls it last, after its rows exist, because the width comes from what the panel contains at
// that moment.
void TFormStampaFogli::PannelloPronto()
{
    if (!scorri_ || !pannello_)
        return;
    if (scorri_->widget() != pannello_)
        scorri_->setWidget(pannello_);
    // The option panel as wide as its widest row and the vertical bar
    // beside it: nothing cut, no sideways scrolling. Only a panel wider
    // than half the screen (options of very long names) scrolls sideways.
    const int barra = scorri_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scorri_);
    int largo = pannello_->minimumSizeHint().width() + barra + 2 * scorri_->frameWidth();
    if (const QScreen* schermo = screen())
        largo = std::min(largo, schermo->availableGeometry().width() / 2);
    // The fixed minimum is applied after the half-screen limit and so prevails: a panel needing
    // 400 px on a screen 600 px wide is first limited to 300 and then raised to 330.
    scorri_->setMinimumWidth(std::max(PannelloLarghezzaMinima, largo));
}

// Makes a control part of the stored options under `nome` and clears the sheets whenever it
// changes. Spin boxes, buttons (check and radio) and combo boxes are handled; another kind of
// widget would be listed but neither watched, written nor read. Names are the keys of the settings
// file, so within one window they must differ.
void TFormStampaFogli::RegistraOpzione(const std::string& nome, QWidget* w)
{
    opzioni_.emplace_back(nome, w);
    if (auto* s = qobject_cast<QSpinBox*>(w))
        connect(s, &QSpinBox::valueChanged, this, &TFormStampaFogli::OpzioniCambiate);
    else if (auto* c = qobject_cast<QAbstractButton*>(w))
        connect(c, &QAbstractButton::toggled, this, &TFormStampaFogli::OpzioniCambiate);
    else if (auto* b = qobject_cast<QComboBox*>(w))
        connect(b, &QComboBox::currentIndexChanged, this, &TFormStampaFogli::OpzioniCambiate);
}

void TFormStampaFogli::OpzioniCambiate()
{
    // The sheets no longer match the options: they must be generated again.
    if (FlagFaseGenerazione)
        return;
    impaginazione_ = {};
    anteprime_.clear();
    interrottoAlFoglio_ = 0;
    generazioneInterrotta_ = letturaInterrotta_ = false;
    // The flag is raised just to keep the tab signal from drawing sheets while the tabs go. It is
    // known to be false before, since the method returns at once during a generation.
    FlagFaseGenerazione = true;
    while (Schede->count() > 0)
        Schede->removeTab(0);
    FlagFaseGenerazione = false;
    TestoFoglio->clear();
    Anteprima->clear();
    // Tabs and arrows stay disabled until Genera makes new sheets.
    Schede->setEnabled(false);
    for (QPushButton* b : {BtPrimo, BtPrecedente, BtSuccessivo, BtUltimo})
        b->setEnabled(false);
}

// Sets the defaults shared by all the windows, then those of the window itself through
// PredefinitiFinestra. That method uses controls made in the derived constructor, so the derived
// constructors call this at their end; the base constructor could not, as a virtual call there
// does not reach the derived class.
void TFormStampaFogli::Predefiniti()
{
    FormatoPixel->setCurrentIndex(1);
    SpazioFraDisegni->setValue(4);
    MargL->setValue(0);
    MargR->setValue(0);
    MargT->setValue(0);
    MargB->setValue(0);
    PredefinitiFinestra();
}

// Collects the options as name and text: spin boxes as numbers, check and radio buttons as "true"
// or "false", combo boxes as the text of the chosen item. Page name and orientation belong to the
// printer, not to a control, and are added by hand. LeggiImpostazioni uses the same set as its
// starting point.
TImpostazioniStampa TFormStampaFogli::ImpostazioniCorrenti() const
{
    TImpostazioniStampa s;
    s.Imposta("Pagina", stampante_->pageLayout().pageSize().name().toStdString());
    s.Imposta("Orientamento", stampante_->pageLayout().orientation() == QPageLayout::Landscape ? "1" : "0");
    for (const auto& [nome, w] : opzioni_) {
        if (auto* sp = qobject_cast<QSpinBox*>(w))
            s.Imposta(nome, std::to_string(sp->value()));
        else if (auto* c = qobject_cast<QAbstractButton*>(w))
            s.Imposta(nome, c->isChecked() ? "true" : "false");
        else if (auto* b = qobject_cast<QComboBox*>(w))
            s.Imposta(nome, b->currentText().toStdString());
    }
    return s;
}

void TFormStampaFogli::ScriviImpostazioni() const
{
    // An empty path means that options are not kept; the derived windows pass one when they are
    // given no settings folder.
    if (fileImpostazioni_.empty())
        return;
    try {
        ScriviImpostazioniStampa(fileImpostazioni_, ImpostazioniCorrenti(), utf16_);
    } catch (const std::exception&) {
        // Options that cannot be kept are given again next time: the
        // printout itself is not affected.
    }
}

// Starts from the defaults, so that an option not found in the file keeps its default. Names used
// by earlier files are entered with an empty value before the reading, which lets
// ImpostazioniPrecedenti see whether the file gave them.
void TFormStampaFogli::LeggiImpostazioni()
{
    Predefiniti();
    TImpostazioniStampa s = ImpostazioniCorrenti();
    for (const std::string& nome : NomiPrecedenti())
        s.Imposta(nome, "");
    if (fileImpostazioni_.empty() || !LeggiImpostazioniStampa(fileImpostazioni_, s, utf16_))
        return;
    // The order of the tests matters: a radio button is also a QAbstractButton and has to be
    // recognised first. Setting one to false would be no way to choose another in its group, so
    // only the one stored as true is acted upon.
    for (const auto& [nome, w] : opzioni_) {
        const std::string v = s.Valore(nome);
        if (auto* sp = qobject_cast<QSpinBox*>(w))
            sp->setValue(s.ValoreIntero(nome, sp->value()));
        else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            // A choice among several: the one chosen is named true, the
            // others follow it (the defaults cleared the sub-choices).
            if (s.ValoreBool(nome, r->isChecked()))
                r->setChecked(true);
        } else if (auto* c = qobject_cast<QAbstractButton*>(w))
            c->setChecked(s.ValoreBool(nome, c->isChecked()));
        else if (auto* b = qobject_cast<QComboBox*>(w)) {
            // A text that is no longer among the items gives -1 and leaves the default. That is
            // also what happens to an old "true" or "false" stored for a choice that is now a
            // list; ImpostazioniPrecedenti translates it afterwards.
            const int i = b->findText(QString::fromStdString(v));
            if (i >= 0)
                b->setCurrentIndex(i);
        }
    }
    // The file keeps the page by its name, so the identifier is found by comparing the name of
    // each size; a name that matches none gives A4.
    const QPageSize::PageSizeId id = [&] {
        for (int k = 0; k < QPageSize::LastPageSize; ++k)
            if (QPageSize(static_cast<QPageSize::PageSizeId>(k)).name().toStdString() == s.Valore("Pagina"))
                return static_cast<QPageSize::PageSizeId>(k);
        return QPageSize::A4;
    }();
    stampante_->setPageSize(QPageSize(id));
    stampante_->setPageOrientation(s.Valore("Orientamento") == "1" ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Last on purpose: the values of earlier files correct the controls already set above, and
    // would be overwritten if they were applied sooner.
    ImpostazioniPrecedenti(s);
}

// Reads the stored options, runs the dialog and writes the options back however it was closed,
// since the result is not looked at. The page button needs refreshing because the constructor
// wrote its text before the stored page was known.
int TFormStampaFogli::exec()
{
    LeggiImpostazioni();
    if (auto* b = findChild<QPushButton*>(QStringLiteral("Pagina")))
        b->setText(stampante_->pageLayout().pageSize().name());
    // Opened over the whole screen: the sheet as large as it can be.
    setWindowState(windowState() | Qt::WindowMaximized);
    const int r = QDialog::exec();
    ScriviImpostazioni();
    return r;
}

// Describes the sheet to the layout in units of 1/pxMm millimetres. Genera passes 10, so lengths
// become tenths of a millimetre: a 5 mm margin is 50 and a printable width of 190.5 mm is 1905.
TImpaginaDisegni TFormStampaFogli::Foglio(double pxMm) const
{
    const QSizeF mm = stampante_->pageLayout().paintRect(QPageLayout::Millimeter).size();
    TImpaginaDisegni f;
    const auto px = [&](double v) { return static_cast<int>(std::lround(v * pxMm)); };
    f.SettaFoglio(px(mm.width()), px(mm.height()), px(MargL->value()), px(MargR->value()), px(MargT->value()),
                  px(MargB->value()), px(SpazioFraDisegni->value()));
    return f;
}

// Makes the sheets: gets the drawings from Disegni(), lays them out and, with the preview box
// ticked, paints each sheet at once. Returns the number of sheets. While it runs,
// FlagFaseGenerazione silences option changes and tab signals, and the commands are disabled. All
// results of the previous run are dropped first, together with the reason it may have stopped.
int TFormStampaFogli::Genera()
{
    DisabilitaComandi();
    FlagFaseGenerazione = true;
    Interrompi = false;
    FaseDisegno = CBAnteprima->isChecked() ? FD_Anteprima : FD_None;
    AvvisoNessunDisegno.clear();
    anteprime_.clear();
    interrottoAlFoglio_ = 0;
    generazioneInterrotta_ = letturaInterrotta_ = false;
    // A negative time makes the first LetturaInterrotta handle events without waiting 50 ms.
    ultimiEventi_ = -1;
    impaginazione_ = {};
    disegni_.clear();
    while (Schede->count() > 0)
        Schede->removeTab(0);
    try {
        disegni_ = Disegni();
        // "Interrompi" during the reading: the drawings read whole are laid
        // out, none drawn for the preview, and the note says where it stopped.
        letturaInterrotta_ = Interrompi;
        if (letturaInterrotta_)
            FaseDisegno = FD_None;
        // The layout in tenths of a millimetre: the same on every device.
        std::vector<std::pair<int, int>> dim;
        for (const auto& d : disegni_)
            dim.emplace_back(static_cast<int>(std::lround(d.LarghezzaMm * 10)),
                             static_cast<int>(std::lround(d.AltezzaMm * 10)));
        // Only sizes go into the layout, in the order of the drawings; it returns placements by
        // drawing index. From here on `disegni_` must stay as it is, because DisegnaFoglio follows
        // those indices.
        impaginazione_ = ImpaginaSequenza(Foglio(10.0), dim);
        if (FaseDisegno == FD_Anteprima) {
            // Each sheet drawn as it comes, under its tab; "Interrompi"
            // keeps the sheets drawn so far.
            for (int f = 1; f <= NumFogli(); ++f) {
                // Lets a click on the stop button arrive before each sheet. If it is seen when
                // sheet 3 is due, f - 1 = 2 sheets are kept and the layout is cut to those two, so
                // that the drawings of the others cannot be printed by mistake.
                QCoreApplication::processEvents();
                if (Interrompi) {
                    interrottoAlFoglio_ = f - 1;
                    generazioneInterrotta_ = true;
                    impaginazione_.Fogli.resize(static_cast<std::size_t>(f - 1));
                    break;
                }
                Schede->addTab(QString::number(f));
                Schede->setCurrentIndex(f - 1);
                QByteArray png;
                QBuffer b(&png);
                b.open(QIODevice::WriteOnly);
                // Each preview is kept as a PNG in memory, which loses nothing and takes less room
                // than the open picture. Sheet f sits at index f - 1, where MostraFoglio, called
                // just after, looks for it.
                ImmagineFoglio(f, DpiAnteprimaStampa).save(&b, "PNG");
                anteprime_.push_back(std::move(png));
                MostraFoglio(f);
            }
        }
    } catch (...) {
        // After an error nothing half-made remains: no layout, drawings or previews, and the
        // window is usable again. The exception goes on to the caller; Button1Click turns it into
        // a message.
        impaginazione_ = {};
        disegni_.clear();
        letturaInterrotta_ = generazioneInterrotta_ = false;
        anteprime_.clear();
        FlagFaseGenerazione = false;
        Interrompi = false;
        RipristinaComandi();
        throw;
    }
    // The tabs are rebuilt for every outcome: without a preview none has been added yet, and after
    // a stop their number must match the sheets kept. The generation flag is still set, so the tab
    // signals draw nothing.
    while (Schede->count() > 0)
        Schede->removeTab(0);
    for (int i = 1; i <= NumFogli(); ++i)
        Schede->addTab(QString::number(i));
    if (NumFogli() == 0)
        Schede->addTab(QStringLiteral("1")); // nothing placed: one empty sheet
    // The flag goes down and the commands come back before the first sheet is shown, because
    // MostraFoglio adds the layout note only outside a generation and sets the arrows only when
    // the window is not busy.
    FlagFaseGenerazione = false;
    Interrompi = false;
    RipristinaComandi();
    // RipristinaComandi gives back the state recorded at the start, which is disabled if an option
    // was changed before; now that there are sheets the tabs are enabled in any case.
    Schede->setEnabled(true);
    Schede->setCurrentIndex(0);
    MostraFoglio(1);
    return NumFogli();
}

// Paints one sheet, counted from 1, by calling each drawing's own function with its rectangle. A
// number outside the layout paints nothing, which is how the single empty sheet of a layout
// without drawings comes out white.
void TFormStampaFogli::DisegnaFoglio(QPainter& p, int foglio, double pxMm) const
{
    if (foglio < 1 || foglio > NumFogli())
        return;
    for (const auto& [i, r] : impaginazione_.Fogli[static_cast<std::size_t>(foglio - 1)]) {
        const auto& d = disegni_[static_cast<std::size_t>(i)];
        // Placements are in tenths of a millimetre.
        const QRectF area(r.X * pxMm / 10, r.Y * pxMm / 10, r.W * pxMm / 10, r.H * pxMm / 10);
        p.save();
        // Each drawing is clipped to its place, so that long labels cannot run into a neighbour;
        // restoring the painter removes the clip before the next one.
        p.setClipRect(area);
        if (d.Disegna)
            d.Disegna(p, area, pxMm);
        p.restore();
    }
}

// The picture covers the printable area, not the whole paper, since the placements start from its
// corner. At 60 dpi a millimetre is 2.36 px, so 200 mm give 472 px. The lower limit of one pixel
// avoids an empty picture, on which nothing could be painted.
QImage TFormStampaFogli::ImmagineFoglio(int foglio, int dpi) const
{
    const QSizeF mm = stampante_->pageLayout().paintRect(QPageLayout::Millimeter).size();
    const double pxMm = dpi / 25.4;
    QImage img(std::max(1, static_cast<int>(mm.width() * pxMm)), std::max(1, static_cast<int>(mm.height() * pxMm)),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    DisegnaFoglio(p, foglio, pxMm);
    return img;
}

// Converts a picture to the pixel format at position `formato` of the FormatoPixel list. Positions
// 0 (device driver) and 7 (32 bit) have no case of their own and end in the default, as would -1
// for no selection.
QImage ImmagineFormatoPixel(const QImage& img, int formato)
{
    switch (formato) {
    // One bit per pixel: grey and colour become patterns of black dots by error diffusion.
    case 1: return img.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::DiffuseDither);
    case 2: {
        // The sixteen colours of the standard palette.
        static const QList<QRgb> sedici = {
            qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
        // There is no four-bit picture format in Qt, so the sixteen colours are stored one byte
        // per pixel with a table of sixteen entries.
        return img.convertToFormat(QImage::Format_Indexed8, sedici, Qt::DiffuseDither);
    }
    case 3: return img.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    case 4: return img.convertToFormat(QImage::Format_RGB555);
    case 5: return img.convertToFormat(QImage::Format_RGB16);
    case 6: return img.convertToFormat(QImage::Format_RGB888);
    default: return img.convertToFormat(QImage::Format_RGB32);
    }
}

QImage TFormStampaFogli::ImmagineFoglioFormato(int foglio, int dpi) const
{
    return ImmagineFormatoPixel(ImmagineFoglio(foglio, dpi), FormatoPixel->currentIndex());
}

// Shows a sheet with its number, any note and the arrows. It also runs during the generation, for
// the sheet just drawn: then the layout note is left out, because the outcome is not yet known,
// and the arrows are not touched, because enabling them would undo the busy state.
void TFormStampaFogli::MostraFoglio(int foglio)
{
    if (FaseDisegno == FD_None)
        FaseDisegno = FD_Anteprima;
    TestoFoglio->setText(QStringLiteral("%1/%2").arg(foglio).arg(std::max(1, Schede->count())));
    // The reason given by Disegni() for finding nothing is shown only if there really are no
    // sheets.
    if (NumFogli() == 0 && !AvvisoNessunDisegno.isEmpty())
        TestoFoglio->setText(TestoFoglio->text() + QStringLiteral(" - ") + AvvisoNessunDisegno);
    if (const QString a = AvvisoImpaginazione(); !a.isEmpty() && !FlagFaseGenerazione)
        TestoFoglio->setText(TestoFoglio->text() + QStringLiteral(" - ") + a);
    if (occupato_ == 0) {
        BtPrimo->setEnabled(foglio > 1);
        BtPrecedente->setEnabled(foglio > 1);
        BtSuccessivo->setEnabled(foglio < Schede->count());
        BtUltimo->setEnabled(foglio < Schede->count());
    }
    // A sheet drawn while generating is not drawn again.
    QImage img;
    // Stored previews exist only for sheets generated with the preview box ticked. In the other
    // cases the picture stays null and the sheet is drawn now from its functions.
    if (foglio >= 1 && foglio <= static_cast<int>(anteprime_.size()))
        img.loadFromData(anteprime_[static_cast<std::size_t>(foglio - 1)], "PNG");
    if (img.isNull())
        img = ImmagineFoglio(foglio, DpiAnteprimaStampa);
    // In black and white the sheets print in grey tones: so they are shown.
    if (FormatoPixel->currentIndex() == 1)
        img = img.convertToFormat(QImage::Format_Grayscale8);
    img = img.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.setPen(Qt::gray);
    // One pixel less on the right and below: Qt draws the far sides of a rectangle just outside
    // its size, where they would fall off the picture.
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    p.end();
    Anteprima->setPixmap(QPixmap::fromImage(img));
}

// Writes sheets `da` to `a` to a PDF; `a` of 0 or less means up to the last, so 2 and 0 with five
// sheets give 2 to 5. Sheets already made are used as they are. Otherwise Genera runs first, and
// an interruption or an empty result returns false without creating the document. Exceptions from
// Genera are not caught here.
bool TFormStampaFogli::StampaPdf(const std::filesystem::path& nome, int da, int a)
{
    if (NumFogli() == 0 && (Genera(), GenerazioneInterrotta()))
        return false;
    if (NumFogli() == 0)
        return false;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QString::fromStdString(nome.string()));
    // The PDF takes the page layout of the window's printer, for which the placements were
    // computed; another page size would put the drawings in the wrong place.
    pdf.setPageLayout(stampante_->pageLayout());
    pdf.setResolution(300);
    pdf.setDocName(windowTitle());
    return StampaFogli(pdf, da, a <= 0 ? NumFogli() : a);
}

// Saves each sheet as "Pagina 1.bmp", "Pagina 2.bmp" and so on at 150 dpi, in the chosen pixel
// format. The first file that cannot be written ends the work and returns false. A stop by the
// user ends it after the file in hand, leaves the files already written and is not reported as a
// failure.
bool TFormStampaFogli::SalvaImmagini(const std::filesystem::path& cartella)
{
    if (NumFogli() == 0 && (Genera(), GenerazioneInterrotta()))
        return false;
    FaseDisegno = FD_Stampa;
    DisabilitaComandi();
    Interrompi = false;
    bool ok = true;
    for (int f = 1; f <= NumFogli() && ok; ++f) {
        const auto nome = cartella / ("Pagina " + std::to_string(f) + ".bmp");
        ok = ImmagineFoglioFormato(f, 150).save(QString::fromStdString(nome.string()), "BMP");
        // This is the moment when a click on the stop button is received; the other commands are
        // disabled, so the sheets cannot be regenerated under the loop.
        QCoreApplication::processEvents();
        if (Interrompi)
            break;
    }
    Interrompi = false;
    RipristinaComandi();
    return ok;
}

void TFormStampaFogli::Button1Click()
{
    // Override cursors are stacked: this one and the one of DisabilitaComandi are each removed by
    // their own call. It is taken off before any message, so that the message box does not show
    // the waiting cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Genera();
    } catch (const std::exception& e) {
        // Results that cannot be read: nothing laid out, the window stays.
        OpzioniCambiate();
        QApplication::restoreOverrideCursor();
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return;
    }
    QApplication::restoreOverrideCursor();
    // Drawings left off the sheets are said, never printed as if complete
    // (an interrupted generation says so beside the sheet number).
    if (!impaginazione_.Completo && !GenerazioneInterrotta())
        vantor::dialoghi().Messaggio("Impaginazione incompleta: " + AvvisoImpaginazione().toStdString() +
                                         ". Ridurre il disegno o i margini, oppure scegliere un foglio più grande.",
                                     vantor::TTipoMessaggio::Avviso);
}

void TFormStampaFogli::Bt_StampaClick()
{
    // Sheets generated here and interrupted are not printed: the user
    // stopped the job.
    if (NumFogli() == 0) {
        // Generating through the button's handler, and not through Genera, means that errors and
        // incomplete layouts are reported before the print dialog opens.
        Button1Click();
        if (GenerazioneInterrotta())
            return;
    }
    if (NumFogli() == 0)
        return;
    QPrintDialog d(stampante_.get(), this);
    d.setOption(QAbstractPrintDialog::PrintPageRange);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage);
    d.setMinMax(1, NumFogli());
    d.setFromTo(1, NumFogli());
    if (d.exec() != QDialog::Accepted)
        return;
    int da = 1, a = NumFogli();
    if (d.printRange() == QAbstractPrintDialog::PageRange) {
        // The dialog gives 0 for a limit that was not filled in. With five sheets, 3 to 0 becomes
        // 3 to 5 and 2 to 9 becomes 2 to 5.
        da = std::max(1, stampante_->fromPage());
        a = std::min(NumFogli(), stampante_->toPage() > 0 ? stampante_->toPage() : NumFogli());
    } else if (d.printRange() == QAbstractPrintDialog::CurrentPage) {
        // The current page is the sheet shown; tabs count from 0.
        da = a = Schede->currentIndex() + 1;
    }
    if (!StampaFogli(*stampante_, da, a))
        vantor::dialoghi().Messaggio("Impossibile avviare la stampa.", vantor::TTipoMessaggio::Errore);
}

// Prints sheets `da` to `a`, limited to those that exist, on the printer or PDF given. Returns
// false if the range is empty, the job cannot be started or it cannot be closed properly. A stop
// by the user still closes the job, with the sheets already sent, and counts as success.
bool TFormStampaFogli::StampaFogli(QPrinter& dest, int da, int a)
{
    da = std::max(1, da);
    a = std::min(a, NumFogli());
    if (da > a)
        return false;
    const int copie = std::max(1, dest.copyCount());
    // Who repeats the sheets: the device, if it can make copies by itself, or the loops below. For
    // PDF output it is always the loops.
    const bool proprie = copie > 1 && (!dest.supportsMultipleCopies() || dest.outputFormat() == QPrinter::PdfFormat);
    const bool fascicola = dest.collateCopies();
    // The sheets in the order they come out of the printer.
    std::vector<int> fogli;
    // Three copies of sheets 1 and 2 made here give 1 2 1 2 1 2 when collated and 1 1 1 2 2 2 when
    // not. When the device makes the copies, the list holds each sheet once.
    if (!proprie)
        for (int f = da; f <= a; ++f)
            fogli.push_back(f);
    else if (fascicola)
        for (int c = 0; c < copie; ++c)
            for (int f = da; f <= a; ++f)
                fogli.push_back(f);
    else
        for (int f = da; f <= a; ++f)
            for (int c = 0; c < copie; ++c)
                fogli.push_back(f);
    // With the repetitions already in the list, the device must make one copy of it, or they would
    // be multiplied. The count is put back at the end.
    if (proprie)
        dest.setCopyCount(1);
    dest.setDocName(windowTitle());
    FaseDisegno = FD_Stampa;
    DisabilitaComandi();
    Interrompi = false;
    // "Bianco e nero" prints in grey tones; the device's own mode comes back after.
    const QPrinter::ColorMode modo = dest.colorMode();
    if (FormatoPixel->currentIndex() == 1)
        dest.setColorMode(QPrinter::GrayScale);
    QPainter p;
    // Copy count and colour mode are set before this point because the job starts here. If it does
    // not open, no sheet is drawn, but everything changed on the printer and in the window is
    // still put back below.
    const bool aperto = p.begin(&dest);
    if (aperto) {
        const double pxMm = dest.resolution() / 25.4;
        for (std::size_t i = 0; i < fogli.size(); ++i) {
            // Opening the job already provides the first page, so a new one is asked for only from
            // the second sheet; asking each time would put a blank page in front.
            if (i > 0)
                dest.newPage();
            DisegnaFoglio(p, fogli[i], pxMm);
            // "Interrompi" ends the job after the sheet in hand.
            QCoreApplication::processEvents();
            if (Interrompi)
                break;
        }
    }
    // Closing is tried only on an open job, and its outcome counts too. The colour mode is put
    // back after the job is closed, so that the change does not touch the sheets printed.
    const bool ok = aperto && p.end();
    dest.setColorMode(modo);
    Interrompi = false;
    RipristinaComandi();
    // The user's count stays for the next print.
    if (proprie)
        dest.setCopyCount(copie);
    return ok;
}

void TFormStampaFogli::Bt_Salva_BmpClick()
{
    if (NumFogli() == 0) {
        Button1Click();
        if (GenerazioneInterrotta())
            return;
    }
    if (NumFogli() == 0)
        return;
    // A cancelled choice gives an empty name: nothing is saved and no message appears.
    const QString c = QFileDialog::getExistingDirectory(this, QStringLiteral("Cartella delle pagine"));
    if (!c.isEmpty() && !SalvaImmagini(c.toStdString()))
        vantor::dialoghi().Messaggio("Impossibile salvare le pagine nella cartella \"" + c.toStdString() + "\".",
                                     vantor::TTipoMessaggio::Errore);
}

void TFormStampaFogli::PaginaButtonClick()
{
    QPageSetupDialog d(stampante_.get(), this);
    if (d.exec() == QDialog::Accepted) {
        if (auto* b = findChild<QPushButton*>(QStringLiteral("Pagina")))
            b->setText(stampante_->pageLayout().pageSize().name());
        // The page belongs to the printer and is not a registered option, so the sheets laid out
        // for the old size have to be cleared by hand.
        OpzioniCambiate();
    }
}

// ---------------------------------------------------------------------------
// Frame schemes.

TFormStampaSchemiTelai::TFormStampaSchemiTelai(QWidget* parent, const nubrel::TInputMovra& modello,
                                               std::filesystem::path cartellaImpostazioni)
    : TFormStampaFogli(parent, QStringLiteral("Stampa schemi telai"),
                       cartellaImpostazioni.empty() ? std::filesystem::path()
                                                    : cartellaImpostazioni / "StampaSchemiTelai.dat",
                       true),
      modello_(modello)
{
    // Completes the interruption note, which then reads "lettura dei telai interrotta ...".
    CosaLegge = QStringLiteral("dei telai");
    Telaio_W = SpinMmStampa(Opzioni->parentWidget(), 1000);
    Telaio_H = SpinMmStampa(Opzioni->parentWidget(), 1000);
    bordo_ = SpinMmStampa(Opzioni->parentWidget(), 100);
    fontInt_ = SpinMmStampa(Opzioni->parentWidget(), 50);
    fontFF_ = SpinMmStampa(Opzioni->parentWidget(), 50);
    fontNodi_ = SpinMmStampa(Opzioni->parentWidget(), 50);
    fontCar_ = SpinMmStampa(Opzioni->parentWidget(), 50);
    fontAste_ = SpinMmStampa(Opzioni->parentWidget(), 50);
    numFili_ = new QCheckBox(QStringLiteral("Numeri fili fissi"), Opzioni->parentWidget());
    numNodi_ = new QCheckBox(QStringLiteral("Numeri nodi"), Opzioni->parentWidget());
    numAste_ = new QCheckBox(QStringLiteral("Numeri aste"), Opzioni->parentWidget());
    sezioni_ = new QCheckBox(QStringLiteral("Sezioni Aste"), Opzioni->parentWidget());
    CaricoRipartito = new QComboBox(Opzioni->parentWidget());
    // The order of the items follows the DCS_ constants: the index is compared with DCS_Nessuno
    // and handed to SchemaTelaio as it is. The texts are what the settings file keeps.
    CaricoRipartito->addItems({QStringLiteral("Nessuno"), QStringLiteral("Locale X"), QStringLiteral("Locale Y"),
                               QStringLiteral("Locale Z"), QStringLiteral("Globale X"), QStringLiteral("Globale Y"),
                               QStringLiteral("Globale Z")});
    pareti_ = new QCheckBox(QStringLiteral("Riempimento pareti"), Opzioni->parentWidget());
    concentrati_ = new QCheckBox(QStringLiteral("Carico conc. verticale"), Opzioni->parentWidget());
    Opzioni->addRow(QStringLiteral("Larghezza"), Telaio_W);
    Opzioni->addRow(QStringLiteral("Altezza"), Telaio_H);
    Opzioni->addRow(QStringLiteral("Bordo "), bordo_);
    Opzioni->addRow(QStringLiteral("Intestazione"), fontInt_);
    Opzioni->addRow(QStringLiteral("Fili fissi"), fontFF_);
    Opzioni->addRow(QStringLiteral("Nodi"), fontNodi_);
    Opzioni->addRow(QStringLiteral("Carichi"), fontCar_);
    Opzioni->addRow(QStringLiteral("Aste"), fontAste_);
    for (QCheckBox* c : {numFili_, numNodi_, numAste_, sezioni_})
        Opzioni->addRow(c);
    Opzioni->addRow(QStringLiteral("Carico ripartito"), CaricoRipartito);
    for (QCheckBox* c : {pareti_, concentrati_})
        Opzioni->addRow(c);
    // These names are the keys of this window's own file. The diagram window uses some of the same
    // ones, such as "Telaio_W", but in a file of its own, so the two do not mix.
    RegistraOpzione("Telaio_W", Telaio_W);
    RegistraOpzione("Telaio_H", Telaio_H);
    RegistraOpzione("Telaio_B", bordo_);
    RegistraOpzione("Telaio_Font_Int", fontInt_);
    RegistraOpzione("Telaio_Font_FF", fontFF_);
    RegistraOpzione("Telaio_Font_Nodi", fontNodi_);
    RegistraOpzione("Telaio_Font_Car", fontCar_);
    RegistraOpzione("Telaio_Font_Aste", fontAste_);
    RegistraOpzione("NxCB_Pref_Vis_FF", numFili_);
    RegistraOpzione("NxCB_Pref_Vis_Nodi", numNodi_);
    RegistraOpzione("NxCB_Pref_Vis_Aste", numAste_);
    RegistraOpzione("NxCB_Pref_Vis_Sez", sezioni_);
    RegistraOpzione("NxCB_Pref_Vis_Car_Rip", CaricoRipartito);
    RegistraOpzione("NxCB_Pref_Vis_Par_Fil", pareti_);
    RegistraOpzione("NxCB_Pref_Vis_Car_Con_V", concentrati_);

    Selezione->addWidget(new QLabel(QStringLiteral("Azioni"), Selezione->parentWidget()));
    // `Azioni` and `CheckAzioni` run in parallel: box j belongs to action j, and Disegni relies on
    // it. The stored name of a box comes from the action's description, so a choice follows the
    // description and not the position.
    Azioni = AzioniSchemiTelai(modello_);
    for (const auto& a : Azioni) {
        auto* c = new QCheckBox(QString::fromStdString(a.Descrizione), Selezione->parentWidget());
        Selezione->addWidget(c);
        CheckAzioni.push_back(c);
        RegistraOpzione(NomeOpzioneStampa(c->text()).toStdString(), c);
    }
    Selezione->addWidget(new QLabel(QStringLiteral("Telai"), Selezione->parentWidget()));
    // Frames count from 1 and the boxes from 0: CheckTelai[0] is "Telaio 1".
    for (int i = 1; i <= modello_.Telai.numElems(); ++i) {
        auto* c = new QCheckBox(QStringLiteral("Telaio %1").arg(i), Selezione->parentWidget());
        c->setChecked(true);
        Selezione->addWidget(c);
        CheckTelai.push_back(c);
        RegistraOpzione(NomeOpzioneStampa(c->text()).toStdString(), c);
    }
    // These two calls close the constructor, in this order: the defaults touch every control made
    // above, and the panel is measured once nothing more is added.
    Predefiniti();
    PannelloPronto();
}

void TFormStampaSchemiTelai::PredefinitiFinestra()
{
    // Two drawings of 130 mm, one above the other with the default gap of 4 mm, take 264 mm of the
    // sheet's height. With no action ticked, as below, the defaults give each frame once and
    // without loads.
    Telaio_W->setValue(179);
    Telaio_H->setValue(130);
    bordo_->setValue(10);
    fontInt_->setValue(4);
    fontFF_->setValue(4);
    fontNodi_->setValue(3);
    fontCar_->setValue(3);
    fontAste_->setValue(3);
    for (QCheckBox* c : {numFili_, numNodi_, numAste_, sezioni_, pareti_, concentrati_})
        c->setChecked(true);
    CaricoRipartito->setCurrentIndex(DCS_Nessuno);
    for (QCheckBox* c : CheckAzioni)
        c->setChecked(false);
    for (QCheckBox* c : CheckTelai)
        c->setChecked(true);
}

void TFormStampaSchemiTelai::ImpostazioniPrecedenti(const TImpostazioniStampa& s)
{
    // Earlier versions kept "Carico ripartito" as a check box of the
    // vertical global loads.
    const std::string v = s.Valore("NxCB_Pref_Vis_Car_Rip");
    // Newer files hold the text of an item, such as "Globale Z", which is neither word, so the
    // list keeps what LeggiImpostazioni has just set.
    if (v == "true")
        CaricoRipartito->setCurrentIndex(DCS_GlobaleZ);
    else if (v == "false")
        CaricoRipartito->setCurrentIndex(DCS_Nessuno);
}

// A copy of the options as they are now. Each drawing function keeps its own copy, so a sheet
// painted later, at another resolution, does not depend on the controls. `Carichi` only says
// whether loads are shown; which component they are is decided when the scheme is read.
TOpzioniSchemaTelaio TFormStampaSchemiTelai::OpzioniDisegno() const
{
    TOpzioniSchemaTelaio o;
    o.BordoMm = bordo_->value();
    o.FontIntMm = fontInt_->value();
    o.FontFFMm = fontFF_->value();
    o.FontNodiMm = fontNodi_->value();
    o.FontCarMm = fontCar_->value();
    o.FontAsteMm = fontAste_->value();
    o.NumeriFili = numFili_->isChecked();
    o.NumeriNodi = numNodi_->isChecked();
    o.NumeriAste = numAste_->isChecked();
    o.SezioniAste = sezioni_->isChecked();
    o.Carichi = CaricoRipartito->currentIndex() != DCS_Nessuno;
    o.RiempimentoPareti = pareti_->isChecked();
    o.CarichiConcentrati = concentrati_->isChecked();
    return o;
}

std::vector<TDisegnoStampa> TFormStampaSchemiTelai::Disegni()
{
    // The action is the outer loop: with actions A and B and frames 1 and 2 the drawings come as
    // A1, A2, B1, B2, and the layout keeps that order.
    std::vector<TDisegnoStampa> r;
    const TOpzioniSchemaTelaio o = OpzioniDisegno();
    std::vector<const TAzioneSchemaTelaio*> azioni;
    for (std::size_t j = 0; j < Azioni.size(); ++j)
        if (CheckAzioni[j]->isChecked())
            azioni.push_back(&Azioni[j]);
    // No action chosen: every frame once, without loads.
    if (azioni.empty())
        azioni.push_back(nullptr);
    for (const TAzioneSchemaTelaio* a : azioni)
        for (std::size_t i = 0; i < CheckTelai.size(); ++i) {
            if (!CheckTelai[i]->isChecked())
                continue;
            // Checked before a frame is read, so the list returned after a stop holds finished
            // drawings and nothing partial.
            if (LetturaInterrotta(r.size()))
                return r;
            // The scheme is read now and shared with the drawing function, which outlives this
            // method: it is called again for each preview and print.
            auto s = std::make_shared<TSchemaTelaio>(
                SchemaTelaio(modello_, static_cast<int>(i) + 1, a, CaricoRipartito->currentIndex()));
            // A frame with nothing to show under this action takes no place on the sheets.
            if (s->Vuoto())
                continue;
            r.push_back({static_cast<double>(Telaio_W->value()), static_cast<double>(Telaio_H->value()),
                         [s, o](QPainter& p, const QRectF& area, double pxMm) { DisegnaSchemaTelaio(p, area, pxMm, *s, o); }});
        }
    return r;
}

// ---------------------------------------------------------------------------
// Diagrams.

TFormStampaSchemiDiagrammi::TControlliMappa TFormStampaSchemiDiagrammi::CreaMappa(const std::string& prefisso,
                                                                                 const QString& gruppo)
{
    // Builds one set of map controls, for walls or for rafts, adds their rows and registers them
    // under the prefix, as in "Parete_NumColori" and "Platea_NumColori". The caller keeps the
    // returned pointers; the widgets belong to the option panel.
    QWidget* w = Opzioni->parentWidget();
    TControlliMappa m;
    m.Fh = SpinMmStampa(w, 50);
    m.GeneraIsolinee = new QComboBox(w);
    // Position 0 is the colour map and 1 the isolines; OpzioniMappa, the defaults and the reading
    // of earlier files rely on it.
    m.GeneraIsolinee->addItems({QStringLiteral("Mappa colore"), QStringLiteral("Isolinee")});
    m.NumDivisioniMesh = new QSpinBox(w);
    m.NumDivisioniMesh->setRange(0, 10);
    m.NumColori = new QSpinBox(w);
    // The same limits that DisegnaDiagrammaPiastra applies to the number of bands.
    m.NumColori->setRange(2, 20);
    // 0 shades: flat bands.
    m.NumSfumature = new QSpinBox(w);
    m.NumSfumature->setRange(0, 20);
    m.UsaScalaDiGrigi = new QCheckBox(QStringLiteral("Usa scala di grigi"), w);
    m.DisegnaLegenda = new QCheckBox(QStringLiteral("Disegna legenda"), w);
    m.TestoOgni = new QSpinBox(w);
    // At least 1, because the level number is divided by it to choose which isolines are labelled.
    m.TestoOgni->setRange(1, 10);
    Opzioni->addRow(new QLabel(QStringLiteral("<b>%1</b>").arg(gruppo), w));
    Opzioni->addRow(QStringLiteral("Font altezza"), m.Fh);
    Opzioni->addRow(QStringLiteral("Disegno"), m.GeneraIsolinee);
    Opzioni->addRow(QStringLiteral("Numero Divisioni Mesh"), m.NumDivisioniMesh);
    Opzioni->addRow(QStringLiteral("Numero Colori"), m.NumColori);
    Opzioni->addRow(QStringLiteral("Numero Sfumature"), m.NumSfumature);
    Opzioni->addRow(m.UsaScalaDiGrigi);
    Opzioni->addRow(m.DisegnaLegenda);
    Opzioni->addRow(QStringLiteral("Testo Ogni"), m.TestoOgni);
    RegistraOpzione(prefisso + "_Fh", m.Fh);
    RegistraOpzione(prefisso + "_GeneraIsolinee", m.GeneraIsolinee);
    RegistraOpzione(prefisso + "_NumDivisioniMesh", m.NumDivisioniMesh);
    RegistraOpzione(prefisso + "_NumColori", m.NumColori);
    RegistraOpzione(prefisso + "_NumSfumature", m.NumSfumature);
    RegistraOpzione(prefisso + "_UsaScalaDiGrigi", m.UsaScalaDiGrigi);
    RegistraOpzione(prefisso + "_DisegnaLegenda", m.DisegnaLegenda);
    RegistraOpzione(prefisso + "_TestoOgni", m.TestoOgni);
    return m;
}

TFormStampaSchemiDiagrammi::TFormStampaSchemiDiagrammi(QWidget* parent, const nubrel::TInputMovra& modello,
                                                       corlin::TDatiCalcoloSEF& calcolo,
                                                       std::filesystem::path cartellaImpostazioni)
    : TFormStampaFogli(parent, QStringLiteral("Stampa diagrammi"),
                       cartellaImpostazioni.empty() ? std::filesystem::path()
                                                    : cartellaImpostazioni / "StampaSchemiDiagrammi.dat",
                       false),
      modello_(modello), calcolo_(calcolo)
{
    QWidget* w = Opzioni->parentWidget();
    // Order of the drawings.
    OrdinaPerElemento = new QRadioButton(QStringLiteral("Elemento"), w);
    OrdinaPerCondizione = new QRadioButton(QStringLiteral("Condizione/Inviluppo"), w);
    OrdinaCondizionePerElemento = new QRadioButton(QStringLiteral("Elemento"), w);
    OrdinaCondizionePerTelaio = new QRadioButton(QStringLiteral("Telaio"), w);
    // Radio buttons under one parent exclude one another by default. Two explicit groups keep the
    // main order and its sub-choice independent, so that one button can be on in each.
    ordine_ = new QButtonGroup(this);
    ordine_->addButton(OrdinaPerElemento);
    ordine_->addButton(OrdinaPerCondizione);
    ordineCondizione_ = new QButtonGroup(this);
    ordineCondizione_->addButton(OrdinaCondizionePerElemento);
    ordineCondizione_->addButton(OrdinaCondizionePerTelaio);
    Opzioni->addRow(new QLabel(QStringLiteral("<b>Ordinamento e Generazione per</b>"), w));
    Opzioni->addRow(OrdinaPerElemento);
    Opzioni->addRow(OrdinaPerCondizione);
    auto* sotto = new QWidget(w);
    auto* so = new QHBoxLayout(sotto);
    so->setContentsMargins(20, 0, 0, 0);
    so->addWidget(OrdinaCondizionePerElemento);
    so->addWidget(OrdinaCondizionePerTelaio);
    Opzioni->addRow(sotto);
    RegistraOpzione("OrdinaPerElemento", OrdinaPerElemento);
    RegistraOpzione("OrdinaPerCondizione", OrdinaPerCondizione);
    RegistraOpzione("OrdinaCondizionePerElemento", OrdinaCondizionePerElemento);
    RegistraOpzione("OrdinaCondizionePerTelaio", OrdinaCondizionePerTelaio);
    for (QRadioButton* r : {OrdinaPerElemento, OrdinaPerCondizione, OrdinaCondizionePerElemento, OrdinaCondizionePerTelaio})
        connect(r, &QRadioButton::toggled, this, [this] { OrdineCambiato(); });

    // What is drawn.
    static const char* const nomiComponenti[6] = {"N", "Mt", "Mxz", "Txz", "Mxy", "Txy"};
    // Names and units follow the order of the values in a solver station after the three
    // coordinates: Mxz, at position 2, is value 3 + 2 = 5. The names are also part of the stored
    // keys and the first word of each caption, by which older files are matched.
    static const char* const unitaComponenti[6] = {"daN", "daN·cm", "daN·cm", "daN", "daN·cm", "daN"};
    auto* gComp = new QWidget(w);
    auto* lComp = new QGridLayout(gComp);
    lComp->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < 6; ++c) {
        Componenti[static_cast<std::size_t>(c)] = new QCheckBox(
            QStringLiteral("%1 [%2]").arg(QLatin1String(nomiComponenti[c]), QString::fromUtf8(unitaComponenti[c])), gComp);
        // Two columns, filled row by row: component 3 goes to row 1, column 1.
        lComp->addWidget(Componenti[static_cast<std::size_t>(c)], c / 2, c % 2);
    }
    auto* gCompP = new QWidget(w);
    auto* lCompP = new QGridLayout(gCompP);
    lCompP->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < NumComponentiPiastraStampa; ++c) {
        ComponentiPiastre[static_cast<std::size_t>(c)] =
            new QCheckBox(QStringLiteral("%1 [%2]").arg(QString::fromLatin1(NomeComponentePiastraStampa(c)),
                                                        QString::fromLatin1(UnitaComponentePiastraStampa(c))),
                          gCompP);
        lCompP->addWidget(ComponentiPiastre[static_cast<std::size_t>(c)], c / 2, c % 2);
    }
    Elemento_Asta = new QCheckBox(QStringLiteral("Aste"), w);
    Elemento_Parete = new QCheckBox(QStringLiteral("Pareti"), w);
    Elemento_Platea = new QCheckBox(QStringLiteral("Platee"), w);
    Combinazioni = new QCheckBox(QStringLiteral("Combinazioni"), w);
    Inviluppi = new QCheckBox(QStringLiteral("Inviluppi"), w);
    Opzioni->addRow(new QLabel(QStringLiteral("<b>Elementi</b>"), w));
    Opzioni->addRow(Elemento_Asta);
    Opzioni->addRow(Elemento_Parete);
    Opzioni->addRow(Elemento_Platea);
    Opzioni->addRow(new QLabel(QStringLiteral("<b>Azioni</b>"), w));
    Opzioni->addRow(Combinazioni);
    Opzioni->addRow(Inviluppi);
    Opzioni->addRow(new QLabel(QStringLiteral("<b>Sollecitazioni aste</b>"), w));
    Opzioni->addRow(gComp);
    Opzioni->addRow(new QLabel(QStringLiteral("<b>Sollecitazioni pareti e platee</b>"), w));
    Opzioni->addRow(gCompP);
    RegistraOpzione("Elemento_Asta", Elemento_Asta);
    RegistraOpzione("Elemento_Parete", Elemento_Parete);
    RegistraOpzione("Elemento_Platea", Elemento_Platea);
    RegistraOpzione("Combinazioni", Combinazioni);
    RegistraOpzione("Inviluppi", Inviluppi);
    for (int c = 0; c < 6; ++c)
        RegistraOpzione(std::string("Sollecitazione_") + nomiComponenti[c], Componenti[static_cast<std::size_t>(c)]);
    for (int c = 0; c < NumComponentiPiastraStampa; ++c)
        RegistraOpzione(std::string("SollecitazionePiastre_") + NomeComponentePiastraStampa(c),
                        ComponentiPiastre[static_cast<std::size_t>(c)]);

    // Sizes and fonts of each family's drawing.
    Asta_W = SpinMmStampa(w, 1000);
    Asta_H = SpinMmStampa(w, 1000);
    Asta_Fh = SpinMmStampa(w, 50);
    Opzioni->addRow(new QLabel(QStringLiteral("<b>Disegno Asta</b>"), w));
    Opzioni->addRow(QStringLiteral("Larghezza"), Asta_W);
    Opzioni->addRow(QStringLiteral("Altezza"), Asta_H);
    Opzioni->addRow(QStringLiteral("Font altezza"), Asta_Fh);
    RegistraOpzione("Asta_W", Asta_W);
    RegistraOpzione("Asta_H", Asta_H);
    RegistraOpzione("Asta_Fh", Asta_Fh);
    Parete_W = SpinMmStampa(w, 1000);
    Parete_H = SpinMmStampa(w, 1000);
    Opzioni->addRow(new QLabel(QStringLiteral("<b>Disegno Parete</b>"), w));
    Opzioni->addRow(QStringLiteral("Larghezza"), Parete_W);
    Opzioni->addRow(QStringLiteral("Altezza"), Parete_H);
    RegistraOpzione("Parete_W", Parete_W);
    RegistraOpzione("Parete_H", Parete_H);
    MappaParete = CreaMappa("Parete", QStringLiteral("Mappa pareti"));
    Platea_W = SpinMmStampa(w, 1000);
    Platea_H = SpinMmStampa(w, 1000);
    Opzioni->addRow(new QLabel(QStringLiteral("<b>Disegno Platea</b>"), w));
    Opzioni->addRow(QStringLiteral("Larghezza"), Platea_W);
    Opzioni->addRow(QStringLiteral("Altezza"), Platea_H);
    RegistraOpzione("Platea_W", Platea_W);
    RegistraOpzione("Platea_H", Platea_H);
    MappaPlatea = CreaMappa("Platea", QStringLiteral("Mappa platee"));
    // Second names for the wall map's controls, not further controls: a change through either
    // pointer is seen by both.
    Parete_NumColori = MappaParete.NumColori;
    Parete_UsaScalaDiGrigi = MappaParete.UsaScalaDiGrigi;
    Parete_DisegnaLegenda = MappaParete.DisegnaLegenda;
    Parete_GeneraIsolinee = MappaParete.GeneraIsolinee;
    Parete_TestoOgni = MappaParete.TestoOgni;
    Parete_NumDivisioniMesh = MappaParete.NumDivisioniMesh;
    Parete_NumSfumature = MappaParete.NumSfumature;
    Telaio_W = SpinMmStampa(w, 1000);
    Telaio_H = SpinMmStampa(w, 1000);
    Telaio_Fh = SpinMmStampa(w, 50);
    Telaio_B = SpinMmStampa(w, 100);
    DiagrammiAste = new QCheckBox(QStringLiteral("Diagrammi delle singole aste"), w);
    Opzioni->addRow(new QLabel(QStringLiteral("<b>Disegno Telaio</b>"), w));
    Opzioni->addRow(QStringLiteral("Larghezza"), Telaio_W);
    Opzioni->addRow(QStringLiteral("Altezza"), Telaio_H);
    Opzioni->addRow(QStringLiteral("Font altezza"), Telaio_Fh);
    Opzioni->addRow(QStringLiteral("Bordo"), Telaio_B);
    Opzioni->addRow(DiagrammiAste);
    RegistraOpzione("Telaio_W", Telaio_W);
    RegistraOpzione("Telaio_H", Telaio_H);
    RegistraOpzione("Telaio_Fh", Telaio_Fh);
    RegistraOpzione("Telaio_B", Telaio_B);
    RegistraOpzione("Aste", DiagrammiAste);

    // Without solver data no load conditions are listed, and Disegni returns no drawings; the
    // frames come from the model and are listed all the same.
    const corlin::TSefInput* sef = calcolo_.GetPSefInput();
    Selezione->addWidget(new QLabel(QStringLiteral("Condizioni"), Selezione->parentWidget()));
    if (sef)
        for (int c = 1; c <= sef->NumAzioni(); ++c) {
            const int tipo = sef->Azioni[static_cast<std::size_t>(c)].Tipo;
            std::string d = nubrel::getDescrTipoAzione(tipo);
            if (d.empty())
                d = "Condizione " + std::to_string(c);
            auto* cb = new QCheckBox(QStringLiteral("%1 - %2").arg(c).arg(QString::fromStdString(d)), Selezione->parentWidget());
            Selezione->addWidget(cb);
            CheckCondizioni.push_back(cb);
            // Stored by number and not by description, so the choice stays with the condition's
            // position even if its text changes. CheckCondizioni[0] is condition 1.
            RegistraOpzione("Condizione_" + std::to_string(c), cb);
        }
    Selezione->addWidget(new QLabel(QStringLiteral("Telai"), Selezione->parentWidget()));
    for (int i = 1; i <= modello_.Telai.numElems(); ++i) {
        auto* c = new QCheckBox(QStringLiteral("Telaio %1").arg(i), Selezione->parentWidget());
        Selezione->addWidget(c);
        CheckTelai.push_back(c);
        RegistraOpzione(NomeOpzioneStampa(c->text()).toStdString(), c);
    }
    Predefiniti();
    PannelloPronto();
}

void TFormStampaSchemiDiagrammi::OrdineCambiato()
{
    // The two sub-choices belong to the load-case order; with it chosen and
    // neither of them, element by element.
    const bool perCondizione = OrdinaPerCondizione->isChecked();
    OrdinaCondizionePerElemento->setEnabled(perCondizione);
    OrdinaCondizionePerTelaio->setEnabled(perCondizione);
    if (perCondizione && !OrdinaCondizionePerElemento->isChecked() && !OrdinaCondizionePerTelaio->isChecked())
        OrdinaCondizionePerElemento->setChecked(true);
}

// "Parete_GeneraIsolinee" and "Platea_GeneraIsolinee" are not listed because they are still
// registered names: they now hold the text of a list item, and ImpostazioniPrecedenti tells the
// old "true" and "false" from it.
std::vector<std::string> TFormStampaSchemiDiagrammi::NomiPrecedenti() const
{
    // "Ordine": the single order list of earlier versions; the map or
    // isoline choice as the two radio items "..._GeneraMappaColore" and
    // "..._GeneraIsolinee" holding "true" or "false".
    // "Sollecitazione" and "SollecitazionePiastre": the single component
    // (list index) of the member and of the plate diagrams.
    return {"Ordine", "Parete_GeneraMappaColore", "Platea_GeneraMappaColore", "Sollecitazione",
            "SollecitazionePiastre"};
}

void TFormStampaSchemiDiagrammi::ImpostazioniPrecedenti(const TImpostazioniStampa& s)
{
    const std::string ordine = s.Valore("Ordine");
    if (ordine == "Per condizione") {
        // Ticking this one makes OrdineCambiato choose the order by element, as neither sub-choice
        // is on yet; the next line then moves the choice to the order by frame. In the other
        // sequence it would work too, but the sub-choice would be set while disabled.
        OrdinaPerCondizione->setChecked(true);
        OrdinaCondizionePerTelaio->setChecked(true);
    } else if (ordine == "Per elemento") {
        OrdinaPerElemento->setChecked(true);
    }
    // A file that chose one component (by its caption) keeps that one
    // alone; a caption of no component leaves the choice as it is.
    const auto unaComponente = [&](const std::string& nome, auto& caselle) {
        // Only the word before the first space counts, so "Mxz [daN·cm]" is matched as "Mxz" and a
        // different unit text does no harm.
        const QString v = QString::fromStdString(s.Valore(nome)).section(QLatin1Char(' '), 0, 0);
        if (v.isEmpty())
            return;
        const auto k = std::find_if(caselle.begin(), caselle.end(),
                                    [&](QCheckBox* c) { return c->text().section(QLatin1Char(' '), 0, 0) == v; });
        if (k == caselle.end())
            return;
        // Exactly one box remains ticked. This is done only after a match was found, so an unknown
        // caption cannot clear them all.
        for (QCheckBox* c : caselle)
            c->setChecked(c == *k);
    };
    unaComponente("Sollecitazione", Componenti);
    unaComponente("SollecitazionePiastre", ComponentiPiastre);
    for (const auto& [prefisso, m] : {std::pair{std::string("Parete"), &MappaParete}, {std::string("Platea"), &MappaPlatea}}) {
        const std::string mappa = s.Valore(prefisso + "_GeneraMappaColore");
        const std::string isolinee = s.Valore(prefisso + "_GeneraIsolinee");
        // Either of the two old items is enough, for they were opposites. The current texts "Mappa
        // colore" and "Isolinee" match neither word and leave the list alone.
        if (mappa == "true" || isolinee == "false")
            m->GeneraIsolinee->setCurrentIndex(0);
        else if (mappa == "false" || isolinee == "true")
            m->GeneraIsolinee->setCurrentIndex(1);
    }
}

void TFormStampaSchemiDiagrammi::PredefinitiFinestra()
{
    OrdinaPerElemento->setChecked(true);
    // An exclusive group does not let its ticked button be cleared, so the rule is lifted while
    // both sub-choices are switched off and then put back.
    ordineCondizione_->setExclusive(false);
    OrdinaCondizionePerElemento->setChecked(false);
    OrdinaCondizionePerTelaio->setChecked(false);
    ordineCondizione_->setExclusive(true);
    // Called directly because ticking a button that is already on sends no signal; the sub-choices
    // still need to be enabled or disabled to match.
    OrdineCambiato();
    Elemento_Asta->setChecked(true);
    Elemento_Parete->setChecked(true);
    Elemento_Platea->setChecked(true);
    Combinazioni->setChecked(false);
    Inviluppi->setChecked(false);
    for (QCheckBox* c : Componenti)
        c->setChecked(true);
    for (QCheckBox* c : ComponentiPiastre)
        c->setChecked(true);
    for (std::size_t c = 0; c < CheckCondizioni.size(); ++c)
        CheckCondizioni[c]->setChecked(c == 0);
    for (QCheckBox* c : CheckTelai)
        c->setChecked(true);
    Asta_W->setValue(100);
    Asta_H->setValue(50);
    Asta_Fh->setValue(4);
    Parete_W->setValue(100);
    Parete_H->setValue(50);
    Platea_W->setValue(100);
    Platea_H->setValue(100);
    for (TControlliMappa* m : {&MappaParete, &MappaPlatea}) {
        m->Fh->setValue(4);
        m->GeneraIsolinee->setCurrentIndex(1);
        m->NumDivisioniMesh->setValue(2);
        m->NumColori->setValue(10);
        m->NumSfumature->setValue(0);
        m->UsaScalaDiGrigi->setChecked(false);
        m->TestoOgni->setValue(2);
        // The legend keeps what the user chose.
    }
    Telaio_W->setValue(179);
    Telaio_H->setValue(130);
    Telaio_Fh->setValue(4);
    Telaio_B->setValue(10);
    DiagrammiAste->setChecked(false);
}

// Copies the controls of the wall or raft map into plain values, which the drawing functions keep;
// later changes to the controls do not reach drawings already made.
TOpzioniMappaPiastra TFormStampaSchemiDiagrammi::OpzioniMappa(bool pareti) const
{
    const TControlliMappa& m = pareti ? MappaParete : MappaPlatea;
    TOpzioniMappaPiastra o;
    o.FontMm = m.Fh->value();
    o.Isolinee = m.GeneraIsolinee->currentIndex() == 1;
    o.NumDivisioniMesh = m.NumDivisioniMesh->value();
    o.NumColori = m.NumColori->value();
    o.NumSfumature = m.NumSfumature->value();
    o.Grigi = m.UsaScalaDiGrigi->isChecked();
    o.Legenda = m.DisegnaLegenda->isChecked();
    o.TestoOgni = m.TestoOgni->value();
    return o;
}
// Here TPreparaDatiInviluppo is a complete type, as the unique_ptr that holds it needs in order to
// delete it.
TFormStampaSchemiDiagrammi::~TFormStampaSchemiDiagrammi() = default;

// Colour of band k of n. The position t runs from 0 to 1: with ten bands k = 0 is blue (hue 240),
// k = 3 has t = 1/3 and hue 160, and k = 9 is red. In grey it goes from light 230 to dark 50. A k
// beyond the last band is held at the end, and a single band takes the middle, which avoids
// dividing by zero.
QColor ColoreBandaPiastra(int k, int n, bool grigi)
{
    const double t = n > 1 ? std::clamp(static_cast<double>(k) / (n - 1), 0.0, 1.0) : 0.5;
    if (grigi) {
        const int g = static_cast<int>(std::lround(230 - 180 * t));
        return QColor(g, g, g);
    }
    // Blue (least) through cyan, green, yellow to red (largest).
    return QColor::fromHsvF(std::clamp((1.0 - t) * 240.0 / 360.0, 0.0, 1.0), 0.85, 0.95);
}

// Moves the colour of band k towards the next band, by less than half the way so that the bands
// remain distinct. With four shades the steps are 0.1, 0.2, 0.3 and 0.4; shade 0, or no shades at
// all, is the plain band colour.
QColor ColoreSfumaturaPiastra(int k, int n, int sfumatura, int numSfumature, bool grigi)
{
    const QColor a = ColoreBandaPiastra(k, n, grigi);
    if (numSfumature < 1 || sfumatura < 1)
        return a;
    // The last band has none after it, so its shades move towards a darker version of itself.
    const QColor b = k + 1 < n ? ColoreBandaPiastra(k + 1, n, grigi) : a.darker(130);
    const double t = 0.5 * std::clamp(sfumatura, 0, numSfumature) / (numSfumature + 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void DisegnaDiagrammaPiastra(QPainter& p, const QRectF& area, double pxMm, const TDiagrammaPiastraStampa& d,
                             int numColori, bool grigi, bool legenda, bool isolinee, int testoOgni)
{
    // Short form with a 3 mm font and undivided elements; options not set here keep the defaults
    // of the structure.
    TOpzioniMappaPiastra o;
    o.NumColori = numColori;
    o.Grigi = grigi;
    o.Legenda = legenda;
    o.Isolinee = isolinee;
    o.TestoOgni = testoOgni;
    o.NumDivisioniMesh = 1;
    o.FontMm = 3;
    DisegnaDiagrammaPiastra(p, area, pxMm, d, o);
}

void DisegnaDiagrammaPiastra(QPainter& p, const QRectF& area, double pxMm, const TDiagrammaPiastraStampa& d,
                             const TOpzioniMappaPiastra& o)
{
    // Isolines carry their values written on them, so the legend goes with the colour map alone,
    // even if it is ticked.
    const bool isolinee = o.Isolinee, grigi = o.Grigi, legenda = o.Legenda && !o.Isolinee;
    int numColori = o.NumColori, testoOgni = o.TestoOgni;
    const double fontMm = std::clamp(o.FontMm, 1.0, 50.0), fontPiccolo = 0.55 * fontMm;
    p.save();
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QString titolo = QString::fromStdString(d.Titolo) +
                           QStringLiteral("  min %1 max %2").arg(d.VMin, 0, 'g', 4).arg(d.VMax, 0, 'g', 4);
    QRectF zona = CorniceSchema(p, area, pxMm, 3, fontMm, titolo);
    numColori = std::clamp(numColori, 2, 20);
    // The legend's 22 mm are taken from the right before the scale is computed, so the map is
    // fitted to what remains and does not run under it.
    const double larghezzaLegenda = legenda ? 22 * pxMm : 0;
    zona.setRight(zona.right() - larghezzaLegenda);
    // With no elements or no room, the drawing keeps its frame and heading. The painter must be
    // restored on this way out too.
    if (d.Vuoto() || zona.width() <= 0 || zona.height() <= 0) {
        p.restore();
        return;
    }
    const double du = std::max(d.UMax - d.UMin, 1e-9), dw = std::max(d.WMax - d.WMin, 1e-9);
    // One scale for both directions, so the shape is not distorted; the room left over is split
    // evenly by the offsets on the next line. The vertical one is measured from the bottom because
    // page y grows downwards.
    const double k = std::min(zona.width() / du, zona.height() / dw);
    const double ox = zona.left() + (zona.width() - du * k) / 2, oy = zona.bottom() - (zona.height() - dw * k) / 2;
    const auto T = [&](const std::array<double, 2>& q) { return QPointF(ox + (q[0] - d.UMin) * k, oy - (q[1] - d.WMin) * k); };
    const double campo = d.VMax - d.VMin;
    if (!isolinee) {
        // The cells of the mesh divisions, each in the colour of its mean
        // value, without outline (the elements' outlines follow).
        p.setPen(Qt::NoPen);
        for (const auto& c : CelleMappaPiastraStampa(d, o.NumDivisioniMesh)) {
            if (c.Punti.size() < 3 || c.Valori.empty())
                continue;
            double m = 0;
            for (double v : c.Valori)
                m += v;
            m /= static_cast<double>(c.Valori.size());
            // The mean of the cell's corner values decides its colour: corners 10, 20, 30 and 40
            // give 25, which is then turned into a band and a shade within the range of the whole
            // diagram.
            const TLivelloMappaStampa l = LivelloMappaPiastraStampa(m, d.VMin, d.VMax, numColori, o.NumSfumature);
            QPolygonF poli;
            for (const auto& q : c.Punti)
                poli << T(q);
            const QColor colore = ColoreSfumaturaPiastra(l.Banda, numColori, l.Sfumatura, o.NumSfumature, grigi);
            p.setBrush(colore);
            // A hairline of the same colour closes the seams between cells.
            p.setPen(QPen(colore, 0));
            p.drawPolygon(poli);
        }
    }
    // Drawn after the coloured cells, which would cover them, and before the isolines.
    p.setPen(QPen(QColor(90, 90, 90), std::max(0.5, 0.1 * pxMm)));
    p.setBrush(Qt::NoBrush);
    for (const auto& f : d.Facce) {
        if (f.Punti.size() < 3)
            continue;
        QPolygonF poli;
        for (const auto& q : f.Punti)
            poli << T(q);
        p.drawPolygon(poli);
    }
    if (isolinee) {
        // Each isoline in the colour of the band above it; its value every
        // testoOgni-th level, on the middle of its longest segment whose
        // label does not cover one already written.
        testoOgni = std::clamp(testoOgni, 1, 10);
        const auto linee = IsolineePiastraStampa(d, LivelliIsolineePiastra(d.VMin, d.VMax, numColori));
        p.setFont(FontMmStampa(fontPiccolo, pxMm));
        // The largest absolute value decides how every label of this drawing is written: from 100
        // upwards without decimals, below that with three significant digits.
        const double grande = std::max(std::abs(d.VMin), std::abs(d.VMax));
        // Boxes of the labels written so far, over all levels, so that labels of different
        // isolines do not overlap either.
        std::vector<QRectF> scritte;
        for (std::size_t i = 0; i < linee.size(); ++i) {
            const auto& l = linee[i];
            const QColor c = ColoreBandaPiastra(static_cast<int>(i) + 1, numColori, grigi).darker(grigi ? 200 : 130);
            p.setPen(QPen(c, std::max(1.0, 0.25 * pxMm)));
            std::vector<std::pair<double, QPointF>> posti;
            for (const auto& sg : l.Segmenti) {
                const QPointF a = T(sg[0]), b = T(sg[1]);
                p.drawLine(a, b);
                posti.emplace_back(std::hypot(b.x() - a.x(), b.y() - a.y()), (a + b) / 2);
            }
            // With a step of 2 the second, fourth and sixth levels are labelled (i = 1, 3, 5). A
            // level without segments has no place for a label.
            if (posti.empty() || (i + 1) % static_cast<std::size_t>(testoOgni) != 0)
                continue;
            // Longest first: the first free place found below is then the one with the most line
            // around it. If every place is taken, the isoline stays without a value.
            std::sort(posti.begin(), posti.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
            const QString t = grande >= 100 ? QString::number(l.Livello, 'f', 0) : QString::number(l.Livello, 'g', 3);
            for (const auto& [lu, centro] : posti) {
                const QRectF r(centro.x() - 8 * pxMm, centro.y() - 0.7 * fontPiccolo * pxMm, 16 * pxMm, 1.4 * fontPiccolo * pxMm);
                // The overlap test uses the real extent of the text plus 0.3 mm on each side, and
                // not the fixed 16 mm box, which would reject places that are in fact free.
                const QRectF br = p.boundingRect(r, Qt::AlignCenter, t).adjusted(-0.3 * pxMm, 0, 0.3 * pxMm, 0);
                if (std::any_of(scritte.begin(), scritte.end(), [&](const QRectF& q) { return q.intersects(br); }))
                    continue;
                scritte.push_back(br);
                p.fillRect(br, Qt::white);
                p.setPen(Qt::black);
                p.drawText(r, Qt::AlignCenter, t);
                break;
            }
        }
    }
    if (legenda) {
        p.setFont(FontMmStampa(fontPiccolo, pxMm));
        // Each legend step is at most 6 mm high and shrinks to fit: ten colours in 100 mm of
        // height take 60 mm, in 40 mm they take 4 mm each.
        const double x = zona.right() + 3 * pxMm, h = std::min(zona.height() / numColori, 6 * pxMm);
        for (int b = 0; b < numColori; ++b) {
            // The lowest band stands at the bottom of the column.
            const double y = zona.top() + (numColori - 1 - b) * h;
            p.setPen(Qt::NoPen);
            p.setBrush(ColoreBandaPiastra(b, numColori, grigi));
            p.drawRect(QRectF(x, y, 4 * pxMm, h));
            p.setPen(Qt::black);
            // The number is the lower limit of the band: from 0 to 50 in ten bands, band 3 is
            // marked 15.
            p.drawText(QRectF(x + 5 * pxMm, y, 14 * pxMm, h), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::number(d.VMin + campo * b / numColori, 'g', 3));
        }
    }
    p.restore();
}

namespace {

// One frame's diagram of one condition: the frame's members in its plane,
// the component drawn across each member, the largest value 12 mm.
struct TDiagrammaTelaio {
    TSchemaTelaio Schema;
    std::string Titolo;
    // Per solver member: its stations in the frame plane and the values.
    std::vector<std::vector<std::pair<QPointF, double>>> Aste;
    // Largest absolute value over all the members of the frame, for this one component. It sets a
    // single scale, so members can be compared within a drawing, while each component has a scale
    // of its own.
    double Massimo = 0;
    double BordoMm = 10, FontMm = 4; // border, heading (values at 0.625 of it)
};

void DisegnaDiagrammaTelaio(QPainter& p, const QRectF& area, double pxMm, const TDiagrammaTelaio& d)
{
    p.save();
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF zona = CorniceSchema(p, area, pxMm, d.BordoMm, d.FontMm, QString::fromStdString(d.Titolo));
    // The 40 mm reserve leaves up to 20 mm at each side, for values drawn up to 12 mm from the
    // axis and their numbers.
    const TTrasformaSchema T = AdattaSchema(d.Schema, zona, 40 * pxMm);
    // The frame's walls: dotted outlines under the members.
    p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, 0.15 * pxMm), Qt::DotLine));
    p.setBrush(QColor(128, 128, 128, 40));
    for (const auto& w : d.Schema.Pareti) {
        QPolygonF q;
        q << T(w.S1, w.ZBasso) << T(w.S1, w.ZAlto) << T(w.S2, w.ZAlto) << T(w.S2, w.ZBasso);
        p.drawPolygon(q);
    }
    p.setPen(QPen(Qt::black, std::max(1.0, 0.35 * pxMm)));
    for (const auto& a : d.Schema.Aste)
        p.drawLine(T(a.S1, a.Z1), T(a.S2, a.Z2));
    // If all the values are zero the factor is 0 and the diagram lies flat on the axis, without a
    // division by zero.
    const double k = d.Massimo > 0 ? 12 * pxMm / d.Massimo : 0;
    p.setFont(FontMmStampa(0.625 * d.FontMm, pxMm));
    for (const auto& asta : d.Aste) {
        if (asta.size() < 2)
            continue;
        const QPointF A = T(asta.front().first.x(), asta.front().first.y());
        const QPointF B = T(asta.back().first.x(), asta.back().first.y());
        const QLineF l(A, B);
        // A member seen end-on in the frame's plane has no direction to draw across, and its
        // length is the divisor of the next line.
        if (l.length() < 1e-9)
            continue;
        // Unit vector across the member on the page. For a beam running left to right it points
        // down, so positive values appear below the beam; for a column going up it points right.
        // Reversing the stations would change the side.
        const QPointF n(-l.dy() / l.length(), l.dx() / l.length());
        QPolygonF poli;
        // The outline starts on the axis, follows the values and returns to the axis at the last
        // station, which closes the area between them.
        poli << A;
        std::size_t iMax = 0;
        for (std::size_t i = 0; i < asta.size(); ++i) {
            poli << T(asta[i].first.x(), asta[i].first.y()) + n * (asta[i].second * k);
            if (std::abs(asta[i].second) > std::abs(asta[iMax].second))
                iMax = i;
        }
        poli << B;
        p.setPen(QPen(QColor(180, 0, 0), std::max(1.0, 0.15 * pxMm)));
        p.setBrush(QColor(220, 0, 0, 50));
        p.drawPolygon(poli);
        // One number per member, at its largest absolute value. Values that are zero in practice,
        // compared with the largest of the frame, are not written.
        if (std::abs(asta[iMax].second) > 1e-9 * d.Massimo && d.Massimo > 0) {
            p.setPen(QColor(120, 0, 0));
            p.drawText(T(asta[iMax].first.x(), asta[iMax].first.y()) + n * (asta[iMax].second * k),
                       QString::number(asta[iMax].second, 'f', 0));
        }
    }
    p.restore();
}

// One member's diagram along its length: the axis, the values across it
// (the largest 35 % of the drawing's height), the end and largest values.
struct TDiagrammaAsta {
    std::string Titolo;
    std::vector<std::pair<double, double>> Punti; // abscissa from the start (cm), value
    double FontMm = 4; // heading; values at 0.625 of it
};

void DisegnaDiagrammaAsta(QPainter& p, const QRectF& area, double pxMm, const TDiagrammaAsta& d)
{
    p.save();
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF zona = CorniceSchema(p, area, pxMm, 3, d.FontMm, QString::fromStdString(d.Titolo));
    if (d.Punti.size() < 2) {
        p.restore();
        return;
    }
    // The last abscissa is taken as the member's length, so the points must be in increasing
    // order. The limit avoids dividing by zero.
    const double L = std::max(d.Punti.back().first, 1e-9);
    double vMax = 0;
    // Both start at the first point. If all the values have one sign, these are simply the largest
    // and the smallest, so the smallest is labelled too.
    std::size_t iPos = 0, iNeg = 0; // the largest value of each sign
    for (std::size_t i = 0; i < d.Punti.size(); ++i) {
        vMax = std::max(vMax, std::abs(d.Punti[i].second));
        if (d.Punti[i].second > d.Punti[iPos].second)
            iPos = i;
        if (d.Punti[i].second < d.Punti[iNeg].second)
            iNeg = i;
    }
    const double x0 = zona.left() + 8 * pxMm, x1 = zona.right() - 8 * pxMm, y0 = zona.center().y();
    // The values may go 35 % of the height to each side, which leaves the rest of the area for the
    // numbers beyond the curve.
    const double k = vMax > 0 ? 0.35 * zona.height() / vMax : 0;
    // Page y grows downwards, so a positive value lies below the axis, as in the frame diagrams
    // for a beam from left to right.
    const auto P = [&](double s, double v) { return QPointF(x0 + (x1 - x0) * s / L, y0 + v * k); };
    QPolygonF poli;
    poli << P(0, 0);
    for (const auto& [s, v] : d.Punti)
        poli << P(s, v);
    poli << P(L, 0);
    p.setPen(QPen(QColor(180, 0, 0), std::max(1.0, 0.15 * pxMm)));
    p.setBrush(QColor(220, 0, 0, 50));
    p.drawPolygon(poli);
    p.setPen(QPen(Qt::black, std::max(1.0, 0.3 * pxMm)));
    p.drawLine(P(0, 0), P(L, 0));
    p.setFont(FontMmStampa(0.625 * d.FontMm, pxMm));
    p.setPen(QColor(120, 0, 0));
    const auto scrivi = [&](std::size_t i) {
        const QPointF q = P(d.Punti[i].first, d.Punti[i].second);
        // Height of the label box. With a 4 mm heading it is 3.5 mm: for a positive value it
        // starts 0.5 mm below the point, for a negative one 4 mm above, so it ends 0.5 mm short of
        // it.
        const double hl = 0.875 * d.FontMm;
        p.drawText(QRectF(q.x() - 15 * pxMm, q.y() + (d.Punti[i].second >= 0 ? 0.5 : -(hl + 0.5)) * pxMm, 30 * pxMm, hl * pxMm),
                   Qt::AlignCenter, QString::number(d.Punti[i].second, 'f', 0));
    };
    scrivi(0);
    scrivi(d.Punti.size() - 1);
    // The ends are already written, so extremes that fall there are skipped. The two indices agree
    // only for a constant diagram, where both are the first point, so no value is written twice in
    // one place.
    for (std::size_t i : {iPos, iNeg})
        if (i != 0 && i != d.Punti.size() - 1)
            scrivi(i);
    p.restore();
}

} // namespace

// Reads the results and returns the drawings in the chosen order. The lambdas below each add the
// drawings of one frame, one plate group or one element to `r`; the loops at the end decide in
// which sequence they run. After a stop, `r` is returned as it is.
std::vector<TDisegnoStampa> TFormStampaSchemiDiagrammi::Disegni()
{
    std::vector<TDisegnoStampa> r;
    const corlin::TSefInput* sef = calcolo_.GetPSefInput();
    if (!sef)
        return r;
    // The components chosen, each drawn in its own diagram; the values of
    // a station are N Mt Mxz Txz Mxy Txy after the position.
    std::vector<int> componenti, componentiPiastre;
    for (std::size_t c = 0; c < Componenti.size(); ++c)
        if (Componenti[c]->isChecked())
            componenti.push_back(static_cast<int>(c));
    for (std::size_t c = 0; c < ComponentiPiastre.size(); ++c)
        if (ComponentiPiastre[c]->isChecked())
            componentiPiastre.push_back(static_cast<int>(c));
    // The caption includes the unit, so the titles read like "Mxz [daN·cm]".
    const auto nomeComponente = [&](int c) { return Componenti[static_cast<std::size_t>(c)]->text().toStdString(); };
    std::vector<int> condizioni, telai;
    for (std::size_t c = 0; c < CheckCondizioni.size(); ++c)
        if (CheckCondizioni[c]->isChecked())
            condizioni.push_back(static_cast<int>(c) + 1);
    for (std::size_t i = 0; i < CheckTelai.size(); ++i)
        if (CheckTelai[i]->isChecked())
            telai.push_back(static_cast<int>(i) + 1);
    const bool aste = Elemento_Asta->isChecked();

    // The kind the load cases start from; the conditions are read with it
    // when the solver holds it, else with the solver's first kind.
    const int metodo = modello_.DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica;
    const corlin::TTipoVerifica base = TipoBaseStampaDiagrammi(metodo);
    const bool baseRisolta =
        std::find(sef->TipiVerifica.begin(), sef->TipiVerifica.end(), base) != sef->TipiVerifica.end();
    const corlin::TTipoVerifica tipoCond = baseRisolta || sef->TipiVerifica.empty() ? base : sef->TipiVerifica.front();
    const bool comb = Combinazioni->isChecked(), inv = Inviluppi->isChecked();
    // "Interrompi" is looked for before each reading of results; a drawing
    // is added only once all it shows is read, so an interrupted reading
    // returns whole drawings only.
    if (LetturaInterrotta(r.size()))
        return r;
    // Prepared at the first generation that needs combinations or envelopes and then kept for the
    // following ones in this window. Load conditions alone do without it, and the lambdas below
    // then answer with no combinations.
    if ((comb || inv) && !inviluppi_) {
        auto definizioni = std::make_unique<corlin::TVetDatiInviluppo>();
        modello_.DatiGenModello.getDatiInviluppi(*definizioni);
        inviluppi_ = std::make_unique<corlin::TPreparaDatiInviluppo>();
        inviluppi_->inizializza(*definizioni, &calcolo_);
    }
    const auto numComb = [&](corlin::TTipoVerifica t) { return inviluppi_ ? inviluppi_->getDatiInviluppi(t) : 0; };
    const auto sismica = [&](corlin::TTipoVerifica t, int n) { return inviluppi_ && inviluppi_->CombSismica(t, n); };
    const checkdata::TPreferenzeVerifiche& pref = Preferenze ? *Preferenze : checkdata::PreferenzeVerifiche();
    // The load cases of a family of elements: the conditions with the
    // conditions' kind, then the combinations and envelopes of the base kind
    // and of the serviceability kinds the family's checks use.
    const auto casiFamiglia = [&](TFamigliaStampaDiagrammi f, uint8_t mater) {
        // Gives first the ticked load conditions, then the combinations and envelopes that
        // CasiStampaDiagrammi lists for these kinds. In a case, Tipo 0 marks a load condition,
        // whose number is its position in the list counted from 1.
        auto tipi = TipiVerificaStampaDiagrammi(pref, metodo, f, mater);
        auto casi = CasiStampaDiagrammi({}, comb, inv, tipi, numComb, sismica);
        std::vector<TCasoStampaDiagramma> v;
        for (int c : condizioni)
            v.push_back({0, c, 0, tipoCond});
        v.insert(v.end(), casi.begin(), casi.end());
        return v;
    };
    const auto descrizione = [&](const TCasoStampaDiagramma& caso) {
        if (caso.Tipo == 0)
            return CheckCondizioni[static_cast<std::size_t>(caso.Numero - 1)]->text().toStdString();
        return DescrizioneCasoStampa(caso, caso.Tipo == 1 && sismica(caso.Verifica, caso.Numero), base);
    };
    // Shorter text for the small member drawings: "cond. 3" in place of the full caption of the
    // third condition.
    const auto testoBreve = [&](const TCasoStampaDiagramma& caso) {
        return caso.Tipo == 0 ? "cond. " + std::to_string(caso.Numero) : descrizione(caso);
    };
    // The frames' members follow the concrete structure's combination table.
    const int gruppoAste = GruppoInviluppoAstaStampa(checkdata::MatCA);
    const double astaW = Asta_W->value(), astaH = Asta_H->value(), astaFh = Asta_Fh->value();

    // Adds the drawings of one frame under one load case: for each component the whole frame and
    // then, if asked, its single members. Nothing is added until all the members are read, so a
    // stop in the middle leaves no partial frame behind.
    const auto uno = [&](int telaio, const TCasoStampaDiagramma& caso) {
        if (!aste || componenti.empty() || LetturaInterrotta(r.size()))
            return;
        // No action is passed: only the geometry is wanted here, and no applied loads are drawn
        // under the diagrams.
        TSchemaTelaio schema = SchemaTelaio(modello_, telaio, nullptr);
        if (schema.Vuoto())
            return;
        // The frame's walls that the solver meshes are drawn beside its
        // members; the others have no results to show.
        const auto pareti = PareteSolutoreTelaio(*sef, modello_, telaio);
        std::erase_if(schema.Pareti, [&](const TPareteSchemaTelaio& w) {
            return std::none_of(pareti.begin(), pareti.end(), [&](const auto& q) { return q.first == w.Numero; });
        });
        const std::string testoCaso = descrizione(caso);
        // The stations of the frame's solver members, read once for all
        // the components.
        const auto membri = AsteTelaio(modello_, telaio);
        std::vector<std::pair<int, TStazioniAstaStampa>> stazioni;
        // Solver members count from 1. Both limits are tested, the declared number and the size of
        // the list.
        for (int a = 1; a <= sef->NumAste && a < static_cast<int>(sef->Aste.size()); ++a) {
            const auto& as = sef->Aste[static_cast<std::size_t>(a)];
            if (std::find(membri.begin(), membri.end(), as.AstaModello) == membri.end())
                continue;
            if (LetturaInterrotta(r.size()))
                return; // the frame half read: none of its diagrams
            TStazioniAstaStampa st = StazioniAstaStampa(*sef, calcolo_, inviluppi_.get(), a, caso, gruppoAste);
            if (st.Valido)
                stazioni.emplace_back(as.AstaModello, std::move(st));
        }
        // A frame with neither members nor walls in the solver's results
        // gives no drawing.
        if (stazioni.empty() && schema.Pareti.empty())
            return;
        for (int componente : componenti) {
            // The first three values of a station are its position, so component 0 is at place 3.
            const std::size_t comp = 3 + static_cast<std::size_t>(componente);
            auto d = std::make_shared<TDiagrammaTelaio>();
            d->Schema = schema;
            d->BordoMm = Telaio_B->value();
            d->FontMm = Telaio_Fh->value();
            d->Titolo = "Telaio " + std::to_string(telaio) + " - " + testoCaso + " - " + nomeComponente(componente);
            std::vector<std::shared_ptr<TDiagrammaAsta>> diagAste;
            for (const auto& [astaModello, st] : stazioni) {
                const auto& diag = st.Valori;
                std::vector<std::pair<QPointF, double>> punti;
                for (std::size_t k = 0; k < static_cast<std::size_t>(st.NumStazioni); ++k) {
                    const auto& v = diag[k];
                    // The two plan coordinates become a distance along the frame and the third is
                    // the height, which are the coordinates the frame's transform expects.
                    punti.emplace_back(QPointF(d->Schema.Ascissa(v[0], v[1]), v[2]), v[comp]);
                    d->Massimo = std::max(d->Massimo, std::abs(v[comp]));
                }
                if (DiagrammiAste->isChecked() && !punti.empty()) {
                    auto da = std::make_shared<TDiagrammaAsta>();
                    // Short enough for a small drawing: member, load case, component.
                    da->Titolo = "Asta " + std::to_string(astaModello) + " - " + testoBreve(caso) + " - " +
                                 nomeComponente(componente);
                    da->FontMm = astaFh;
                    // A single member is passed as a chain of one, so the same function serves
                    // here and for the beam spans and columns made of several members.
                    da->Punti = PuntiCatenaStampa({st}, componente);
                    diagAste.push_back(std::move(da));
                }
                d->Aste.push_back(std::move(punti));
            }
            r.push_back({static_cast<double>(Telaio_W->value()), static_cast<double>(Telaio_H->value()),
                         [d](QPainter& p, const QRectF& area, double pxMm) { DisegnaDiagrammaTelaio(p, area, pxMm, *d); }});
            // The members' diagrams are gathered apart and added after their frame, so that on
            // paper they follow it.
            for (auto& da : diagAste)
                r.push_back({astaW, astaH,
                             [da](QPainter& p, const QRectF& area, double pxMm) { DisegnaDiagrammaAsta(p, area, pxMm, *da); }});
        }
    };
    // One wall or raft group under one load case: a colour map or isolines.
    const TOpzioniMappaPiastra mappaPareti = OpzioniMappa(true), mappaPlatee = OpzioniMappa(false);
    const auto piastra = [&](int g, const TCasoStampaDiagramma& caso, bool pareti) {
        if (!(pareti ? Elemento_Parete : Elemento_Platea)->isChecked())
            return;
        const double w = (pareti ? Parete_W : Platea_W)->value(), h = (pareti ? Parete_H : Platea_H)->value();
        for (int compPiastre : componentiPiastre) {
            if (LetturaInterrotta(r.size()))
                return;
            // An envelope of a large raft reads every load condition's
            // results: "Interrompi" is looked for before each of them.
            auto d = std::make_shared<TDiagrammaPiastraStampa>(
                DiagrammaPiastraStampa(*sef, calcolo_, inviluppi_.get(), g, caso, compPiastre,
                                       [&] { return LetturaInterrotta(r.size()); }));
            if (d->Vuoto())
                return; // no elements or no results: no component either
            // The kind of verification is added to the title only for combinations and envelopes
            // of a kind other than the base one, which would otherwise look the same as those of
            // the base kind.
            if (caso.Tipo != 0 && caso.Verifica != base) {
                const std::string& k = corlin::DescrTipoVerifica(caso.Verifica);
                d->Titolo += " - " + k;
            }
            const TOpzioniMappaPiastra o = pareti ? mappaPareti : mappaPlatee;
            r.push_back({w, h, [d, o](QPainter& p, const QRectF& area, double pxMm) {
                             DisegnaDiagrammaPiastra(p, area, pxMm, *d, o);
                         }});
        }
    };
    const auto piastreSolutore = [&](const TCasoStampaDiagramma& caso, bool pareti) {
        for (int g : GruppiPiastreStampa(*sef, pareti)) {
            piastra(g, caso, pareti);
            // The flag is read directly: `piastra` has already let the window handle its events,
            // so a stop received there is visible here.
            if (Interrompi)
                return;
        }
    };
    // One element of the check records under one load case: a beam span's
    // or column's diagram along its members, one drawing per wall or raft.
    const auto elemento = [&](const TElementoStampaDiagrammi& e, const TCasoStampaDiagramma& caso) {
        switch (e.Famiglia) {
        case TFamigliaElementoStampa::Campata:
        case TFamigliaElementoStampa::Colonna: {
            if (!aste || e.AsteSolutore.empty())
                return;
            // The combination table depends on the element's material, while the frames above use
            // a fixed one.
            const int gruppo = GruppoInviluppoAstaStampa(e.Mater);
            std::vector<TStazioniAstaStampa> st;
            // All the members of the span or column are read before the first component is drawn,
            // once for all of them.
            for (int a : e.AsteSolutore) {
                if (LetturaInterrotta(r.size()))
                    return; // the element half read: none of its diagrams
                st.push_back(StazioniAstaStampa(*sef, calcolo_, inviluppi_.get(), a, caso, gruppo));
            }
            for (int componente : componenti) {
                auto da = std::make_shared<TDiagrammaAsta>();
                da->Punti = PuntiCatenaStampa(st, componente);
                if (da->Punti.empty())
                    return; // nothing read: no component either
                da->FontMm = astaFh;
                // A title reads, for example, "Campata 12 piano 1 - cond. 3 - N [daN]".
                da->Titolo = std::string(e.Famiglia == TFamigliaElementoStampa::Campata ? "Campata " : "Colonna ") +
                             std::to_string(e.Record) + " piano " + std::to_string(e.Piano) + " - " + testoBreve(caso) +
                             " - " + nomeComponente(componente);
                r.push_back({astaW, astaH, [da](QPainter& p, const QRectF& area, double pxMm) {
                                 DisegnaDiagrammaAsta(p, area, pxMm, *da);
                             }});
            }
            return;
        }
        case TFamigliaElementoStampa::Parete:
        case TFamigliaElementoStampa::Platea:
            for (int g : e.GruppiSolutore)
                piastra(g, caso, e.Famiglia == TFamigliaElementoStampa::Parete);
            return;
        }
    };
    const auto famigliaCasi = [](const TElementoStampaDiagrammi& e) {
        switch (e.Famiglia) {
        case TFamigliaElementoStampa::Campata: return TFamigliaStampaDiagrammi::Campata;
        case TFamigliaElementoStampa::Colonna:
        case TFamigliaElementoStampa::Parete: return TFamigliaStampaDiagrammi::ColonnaParete;
        case TFamigliaElementoStampa::Platea: return TFamigliaStampaDiagrammi::Platea;
        }
        return TFamigliaStampaDiagrammi::Tutte;
    };

    // The frame choice and the single-member option act in this order only; the orders by element
    // below do not use them. With two cases and two frames the sequence is case 1 with frames 1
    // and 2, its walls, its rafts, then case 2 in the same way.
    if (OrdinaPerCondizione->isChecked() && OrdinaCondizionePerTelaio->isChecked()) {
        // Load case first, frame by frame, then the walls and rafts.
        for (const auto& caso : casiFamiglia(TFamigliaStampaDiagrammi::Tutte, checkdata::MatCA)) {
            for (int t : telai) {
                uno(t, caso);
                if (Interrompi)
                    return r;
            }
            for (const bool pareti : {true, false}) {
                piastreSolutore(caso, pareti);
                if (Interrompi)
                    return r;
            }
        }
        return r;
    }
    // The check records' elements: beam spans, columns, walls, rafts.
    const std::vector<TElementoStampaDiagrammi> elementi = ElementiStampaDiagrammi(*sef, modello_);
    if (LetturaInterrotta(r.size()))
        return r;
    // Only a reason is set here. With an empty list the loops below add nothing, and MostraFoglio
    // shows this text beside the empty sheet.
    if (elementi.empty())
        AvvisoNessunDisegno = QStringLiteral("nessun elemento nei file delle verifiche: eseguire le verifiche, "
                                             "oppure ordinare per Condizione/Inviluppo e Telaio");
    if (OrdinaPerCondizione->isChecked()) {
        // Load case first (the serviceability kinds that any check uses),
        // then element by element.
        for (const auto& caso : casiFamiglia(TFamigliaStampaDiagrammi::Tutte, checkdata::MatCA))
            for (const auto& e : elementi) {
                // The case is fixed while all the elements pass, so the drawings of one case stay
                // together; in the other order the element is fixed and its cases follow one
                // another.
                elemento(e, caso);
                if (Interrompi)
                    return r;
            }
    } else {
        // Element first, each with the kinds its own checks use.
        for (const auto& e : elementi)
            for (const auto& caso : casiFamiglia(famigliaCasi(e), e.Mater)) {
                // The cases were worked out for this element's family and material, so two
                // elements may have different lists of serviceability cases.
                elemento(e, caso);
                if (Interrompi)
                    return r;
            }
    }
    return r;
}

} // namespace checks
