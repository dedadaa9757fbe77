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

TVistaDiagrammaTensioni::TVistaDiagrammaTensioni(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

void TVistaDiagrammaTensioni::Imposta(const TDiagrammaTensioni& d)
{
    d_ = d;
    update();
}

void TVistaDiagrammaTensioni::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
    const double w = d_.Max.X - d_.Min.X, h = d_.Max.Y - d_.Min.Y;
    if (!(w > 0) || !(h > 0))
        return;
    g.setRenderHint(QPainter::Antialiasing);
    const double sc = std::min((width() - 20) / w, (height() - 20) / h);
    const double ox = (width() - sc * w) / 2, oy = (height() - sc * h) / 2;
    auto P = [&](double x, double y) { return QPointF(ox + (x - d_.Min.X) * sc, oy + (d_.Max.Y - y) * sc); };
    const QColor colore0 = Qt::white, blu(0, 0, 255);
    const double t = d_.t;

    // The section: the layers with their grain, in the plane drawn.
    for (const auto& s : d_.Strati) {
        const QRectF r(P(-t / 2, s.zSup), P(t / 2, s.zInf));
        g.setPen(QPen(colore0, 1));
        g.setBrush(QBrush(QColor(150, 110, 60), s.FibreNelPiano ? Qt::HorPattern : Qt::CrossPattern));
        g.drawRect(r.normalized());
    }
    g.setBrush(Qt::NoBrush);
    const QString piano = d_.Piano == P_YZ ? QStringLiteral("Y-Z") : QStringLiteral("X-Z");
    g.setPen(colore0);
    g.drawText(P(-t / 2, t / 2 + 0.02 * t), piano);

    for (const auto& p : d_.Poligoni) {
        QPolygonF poly;
        for (const auto& v : p)
            poly << P(v.X, v.Y);
        g.setPen(QPen(blu, 1));
        g.setBrush(QBrush(blu, Qt::HorPattern));
        g.drawPolygon(poly);
    }
    g.setBrush(Qt::NoBrush);
    for (const auto& l : d_.Linee) {
        QPen pen(colore0, l.Spessore);
        if (l.Tratteggiata)
            pen.setStyle(Qt::DashLine);
        g.setPen(pen);
        g.drawLine(P(l.A.X, l.A.Y), P(l.B.X, l.B.Y));
    }
    // The stress axis.
    g.setPen(QPen(colore0, 1));
    const QPointF a = P(d_.Freccia.X, d_.Freccia.Y), b = P(d_.Freccia.X + d_.LunghezzaFreccia, d_.Freccia.Y);
    g.drawLine(a, b);
    const double punta = d_.PuntaFreccia * sc;
    g.drawLine(b, b + QPointF(-2 * punta, -punta));
    g.drawLine(b, b + QPointF(-2 * punta, punta));
    for (const auto& tx : d_.Testi) {
        QFont f = g.font();
        f.setPixelSize(std::max(8, static_cast<int>(tx.Altezza * sc)));
        g.setFont(f);
        g.setPen(tx.Bianco ? QColor(Qt::white) : colore0);
        const QPointF p = P(tx.P.X, tx.P.Y);
        const QFontMetricsF m(f);
        const double lw = m.horizontalAdvance(QString::fromStdString(tx.Testo)), lh = m.height();
        double x = p.x(), y = p.y();
        if (tx.Ancora[0] == 'R')
            x -= lw;
        else if (tx.Ancora[0] == 'C')
            x -= lw / 2;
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
    ImpostaTesti();
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { diagramma(); });
    setWindowState(Qt::WindowMaximized);
}

void TFoSforziInterni::ImpostaTesti()
{
    setWindowTitle(QStringLiteral("Sforzi Interni"));
    const QSignalBlocker b1(ComboBox1), b2(ComboBox2);
    ComboBox1->addItems({QStringLiteral("Membranali"), QStringLiteral("Flessionali")});
    ComboBox2->addItems({QStringLiteral("Sigma X"), QStringLiteral("Sigma Y"), QStringLiteral("Tau XY")});
    SpeedButton1->setText(QStringLiteral("ANNULLA"));
    SpeedButton2->setText(QStringLiteral("OK"));
    SpeedButton3->setText(QStringLiteral("MODIFICA"));
}

void TFoSforziInterni::ComboBox1Change()
{
    {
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
    for (std::size_t i = 0; i < 8; ++i)
        Edit[i]->setText(QString::number(sforzi[i], 'f', 2));
    diagramma();
}

int TFoSforziInterni::showmodal(const TXelpa_Laminato& laminato, const TSforziGeneralizzati& sforzi)
{
    Carica(laminato, sforzi);
    return exec();
}

} // namespace xelpa
