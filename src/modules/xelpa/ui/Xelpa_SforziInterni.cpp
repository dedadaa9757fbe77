/*
 * Draws the stresses through the thickness of a laminate over its hatched section, in a dialog
 * that also lists the eight generalized forces behind them. Loading a laminate and its forces, or
 * changing either combo box, recomputes the whole diagram through DiagrammaTensioni and hands it
 * to the view. The view stores it, refits its extents and repaints. The dialog is read-only, so
 * nothing is returned to the caller except the dialog code.
 */
#include "modules/xelpa/ui/Xelpa_SforziInterni.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace xelpa {

TVistaDiagrammaTensioni::TVistaDiagrammaTensioni(QWidget* parent) : vantor::TInputGrQt(parent, vantor::clBlack)
{
    auto& c = Controllo();
    c.Margini(10, 0);
    // The extents are read from d_ each time the control asks for them, and false is returned
    // while the diagram has no width or no height, as before the first Imposta.
    c.OnIngDis = [this](double& x1, double& y1, double& x2, double& y2) {
        x1 = d_.Min.X, y1 = d_.Min.Y, x2 = d_.Max.X, y2 = d_.Max.Y;
        return x2 - x1 > 0 && y2 - y1 > 0;
    };
    c.OnPaint = [this](vantor::TInputGr& g) { Disegna(g); };
}

void TVistaDiagrammaTensioni::Imposta(const TDiagrammaTensioni& d)
{
    // The diagram must be stored before RicalcolaIngombro, whose extents come from d_; the other
    // way round the new diagram would be fitted to the old one's box.
    d_ = d;
    Controllo().RicalcolaIngombro();
    update();
}

void TVistaDiagrammaTensioni::Disegna(vantor::TInputGr& c)
{
    QPainter* pp = Pittore();
    const double w = d_.Max.X - d_.Min.X, h = d_.Max.Y - d_.Min.Y;
    // Written as !(w > 0) so that a NaN extent is turned away along with zero and negative ones.
    if (!(w > 0) || !(h > 0) || !pp || !c.Adattata())
        return;
    QPainter& g = *pp;
    const double sc = c.R_Scala();
    // Shapes go through the control in drawing units, but text goes straight to the painter, which
    // needs pixels; this converts a point from one to the other.
    auto P = [&](double x, double y) {
        const auto q = c.ConvDisToVid(x, y);
        return QPointF(q.X, q.Y);
    };
    const QColor colore0 = Qt::white;
    const vantor::TColor bianco = vantor::clWhite, blu = vantor::ColoreDaQt(QColor(0, 0, 255));
    // The section is drawn as wide as it is thick, centred on x = 0: with t = 160 it runs from -80
    // to 80, and the plane's name sits just above it at y = 83.2.
    const double t = d_.t;

    // The section: the layers with their grain, in the plane drawn.
    for (const auto& s : d_.Strati)
        c.DisRettangolo(-t / 2, s.zSup, t / 2, s.zInf, 1, bianco,
                        s.FibreNelPiano ? vantor::TStileRiempimento::Orizzontale : vantor::TStileRiempimento::Croce,
                        vantor::ColoreDaQt(QColor(150, 110, 60)));
    const QString piano = d_.Piano == P_YZ ? QStringLiteral("Y-Z") : QStringLiteral("X-Z");
    g.setPen(colore0);
    g.drawText(P(-t / 2, t / 2 + 0.02 * t), piano);

    // Drawn after the layers so that the stress areas lie over the section; the outlines, the axis
    // and the texts follow on top of them.
    for (const auto& p : d_.Poligoni) {
        std::vector<vantor::TPointD> poly;
        for (const auto& v : p)
            poly.push_back({v.X, v.Y});
        c.DisPolyLinea(poly, true, 1, blu, vantor::TStileLinea::Continua, blu, vantor::TStileRiempimento::Orizzontale);
    }
    for (const auto& l : d_.Linee)
        c.DisLinea(l.A.X, l.A.Y, l.B.X, l.B.Y, l.Spessore, bianco,
                   l.Tratteggiata ? vantor::TStileLinea::Tratteggiata : vantor::TStileLinea::Continua);
    // The stress axis, its head twice as long as wide.
    const double xb = d_.Freccia.X + d_.LunghezzaFreccia, yb = d_.Freccia.Y, pf = d_.PuntaFreccia;
    c.DisLinea(d_.Freccia.X, yb, xb, yb, 1, bianco);
    c.DisLinea(xb, yb, xb - 2 * pf, yb + pf, 1, bianco);
    c.DisLinea(xb, yb, xb - 2 * pf, yb - pf, 1, bianco);
    for (const auto& tx : d_.Testi) {
        QFont f = g.font();
        // Text follows the zoom but never drops below 8 pixels: a height of 5 at scale 2.5 gives
        // 12.5, cut to 12, while at scale 1 it gives 8 instead of 5.
        f.setPixelSize(std::max(8, static_cast<int>(tx.Altezza * sc)));
        g.setFont(f);
        g.setPen(tx.Bianco ? QColor(Qt::white) : colore0);
        const QPointF p = P(tx.P.X, tx.P.Y);
        const QFontMetricsF m(f);
        const double lw = m.horizontalAdvance(QString::fromStdString(tx.Testo)), lh = m.height();
        double x = p.x(), y = p.y();
        // The first anchor character places the text horizontally: R ends it at the point, C
        // centres it, anything else starts it there.
        if (tx.Ancora[0] == 'R')
            x -= lw;
        else if (tx.Ancora[0] == 'C')
            x -= lw / 2;
        // drawText takes the baseline and pixel y grows downwards, so T moves down by the ascent.
        // For C, with ascent 12 and descent 4, the baseline lands 8 - 4 = 4 pixels below the point
        // and the text spans 8 pixels either side of it.
        if (tx.Ancora[1] == 'T')
            y += m.ascent();
        else if (tx.Ancora[1] == 'C')
            y += lh / 2 - m.descent();
        g.drawText(QPointF(x, y), QString::fromStdString(tx.Testo));
    }
}

TFoSforziInterni::TFoSforziInterni(QWidget* parent) : QDialog(parent)
{
    auto* radice = new QHBoxLayout(this);
    IGR_VistaSEZ = new TVistaDiagrammaTensioni(this);
    radice->addWidget(IGR_VistaSEZ, 3);
    auto* destra = new QVBoxLayout();
    radice->addLayout(destra, 1);

    auto* info = new QGroupBox(QStringLiteral("INFO NODO"), this);
    auto* fi = new QFormLayout(info);
    for (QLineEdit** e : {&IDNodo, &AscissaNodo, &OrdinataNodo}) {
        *e = new QLineEdit(info);
        (*e)->setReadOnly(true);
    }
    fi->addRow(QStringLiteral("ID Nodo:"), IDNodo);
    fi->addRow(QStringLiteral("Ascissa [cm]"), AscissaNodo);
    fi->addRow(QStringLiteral("Ordinata [cm]"), OrdinataNodo);
    destra->addWidget(info);

    auto* vis = new QGroupBox(QStringLiteral("VISUALIZZAZIONE TENSIONI"), this);
    auto* fv = new QFormLayout(vis);
    ComboBox1 = new QComboBox(vis);
    ComboBox2 = new QComboBox(vis);
    fv->addRow(QStringLiteral("Tipo di sollecitazioni:"), ComboBox1);
    fv->addRow(QStringLiteral("Tensione:"), ComboBox2);
    destra->addWidget(vis);

    auto* sol = new QGroupBox(QStringLiteral("Sollecitazioni"), this);
    auto* fs = new QFormLayout(sol);
    // The labels follow the index order of TSforziGeneralizzati, since Carica writes sforzi[i]
    // into Edit[i]; reordering one without the other would mislabel the forces.
    static const char* const etichette[8] = {"Nx [N/mm]:",     "Ny [N/mm]:",     "Nxy [N/mm]:",
                                             "Mx [N*mm/mm]:",  "My [N*mm/mm]:",  "Mxy [N*mm/mm]:",
                                             "Tx [N/mm]:",     "Ty [N/mm]:"};
    for (std::size_t i = 0; i < 8; ++i) {
        Edit[i] = new QLineEdit(sol);
        Edit[i]->setReadOnly(true);
        fs->addRow(QString::fromUtf8(etichette[i]), Edit[i]);
    }
    destra->addWidget(sol);
    destra->addStretch(1);
    auto* bottoni = new QHBoxLayout();
    SpeedButton1 = new QPushButton(this);
    SpeedButton2 = new QPushButton(this);
    SpeedButton3 = new QPushButton(this);
    bottoni->addWidget(SpeedButton1);
    bottoni->addWidget(SpeedButton3);
    bottoni->addWidget(SpeedButton2);
    destra->addLayout(bottoni);
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    // A viewer: closing leaves the caller as it was.
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { reject(); });
    // The combo boxes are filled before their signals are connected, so no diagram is computed
    // while there is no laminate yet.
    ImpostaTesti();
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { diagramma(); });
    setWindowState(Qt::WindowMaximized);
}

void TFoSforziInterni::ImpostaTesti()
{
    setWindowTitle(QStringLiteral("Sforzi Interni"));
    // Entries are appended, so a second call would list them twice.
    const QSignalBlocker b1(ComboBox1), b2(ComboBox2);
    // The position in this list is cast to TTipoTensioniDiagramma, so the order here must match
    // that enumeration.
    ComboBox1->addItems({QStringLiteral("Membranali"), QStringLiteral("Flessionali")});
    ComboBox2->addItems({QStringLiteral("Sigma X"), QStringLiteral("Sigma Y"), QStringLiteral("Tau XY")});
    SpeedButton1->setText(QStringLiteral("ANNULLA"));
    SpeedButton2->setText(QStringLiteral("OK"));
    SpeedButton3->setText(QStringLiteral("MODIFICA"));
}

void TFoSforziInterni::ComboBox1Change()
{
    {
        // Without the blocker, clearing and refilling would each run diagramma, the first time
        // with index -1. The single call after the block draws the finished choice.
        const QSignalBlocker b(ComboBox2);
        ComboBox2->clear();
        for (const auto& v : VociComponentiDiagramma(static_cast<TTipoTensioniDiagramma>(ComboBox1->currentIndex())))
            ComboBox2->addItem(QString::fromStdString(v));
        ComboBox2->setCurrentIndex(0);
    }
    diagramma();
}

TComponentiTensioniInterne TFoSforziInterni::Componente() const
{
    // The same position in the second list can mean a different component for each stress type, so
    // both indices are needed.
    return ComponenteSelezionata(static_cast<TTipoTensioniDiagramma>(ComboBox1->currentIndex()),
                                 ComboBox2->currentIndex());
}

void TFoSforziInterni::diagramma()
{
    IGR_VistaSEZ->Imposta(DiagrammaTensioni(Laminato, SforziGeneralizzati,
                                            static_cast<TTipoTensioniDiagramma>(ComboBox1->currentIndex()),
                                            Componente()));
}

void TFoSforziInterni::Carica(const TXelpa_Laminato& laminato, const TSforziGeneralizzati& sforzi)
{
    Laminato = laminato;
    SforziGeneralizzati = sforzi;
    // The forces are shown with two decimals, while the diagram uses the full values. The node
    // fields are left as they are.
    for (std::size_t i = 0; i < 8; ++i)
        Edit[i]->setText(QString::number(sforzi[i], 'f', 2));
    diagramma();
}

// Closing with the OK button gives QDialog::Rejected, because that button calls reject(); the
// result must not be read as a confirmation.
int TFoSforziInterni::showmodal(const TXelpa_Laminato& laminato, const TSforziGeneralizzati& sforzi)
{
    Carica(laminato, sforzi);
    return exec();
}

} // namespace xelpa
