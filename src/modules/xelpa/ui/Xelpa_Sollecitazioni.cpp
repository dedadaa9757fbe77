#include "modules/xelpa/ui/Xelpa_Sollecitazioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "modules/xelpa/ui/Xelpa_SforziInterni.h"
#include "platform/vantor/Dialoghi.h"

namespace xelpa {

namespace {

QString QS(const std::string& s) { return QString::fromStdString(s); }

QColor ColoreQ(const std::array<int, 3>& c) { return QColor(c[0], c[1], c[2]); }

} // namespace

// ---------------------------------------------------------------- view

TVistaMappa::TVistaMappa(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setMouseTracking(true);
    setMinimumSize(300, 200);
}

void TVistaMappa::Imposta(const checkdata::TMeshXlam* mesh, const TMappaSollecitazioni* mappa,
                          const TScalaColoriMappa* scala)
{
    mesh_ = mesh;
    mappa_ = mappa;
    scala_ = scala;
    if (mesh_)
        est_ = EstensioneMappa(*mesh_, toll_);
    update();
}

QPointF TVistaMappa::PuntoVista(double x, double y) const
{
    const double w = std::max(est_[2] - est_[0], 1e-9), h = std::max(est_[3] - est_[1], 1e-9);
    const double s = std::min((width() - 16) / w, (height() - 16) / h);
    const double ox = (width() - s * w) / 2, oy = (height() - s * h) / 2;
    return {ox + (x - est_[0]) * s, height() - oy - (y - est_[1]) * s};
}

vantor::TPointS TVistaMappa::PuntoDisegno(QPointF p) const
{
    const double w = std::max(est_[2] - est_[0], 1e-9), h = std::max(est_[3] - est_[1], 1e-9);
    const double s = std::min((width() - 16) / w, (height() - 16) / h);
    const double ox = (width() - s * w) / 2, oy = (height() - s * h) / 2;
    return {static_cast<float>(est_[0] + (p.x() - ox) / s), static_cast<float>(est_[1] + (height() - oy - p.y()) / s)};
}

void TVistaMappa::paintEvent(QPaintEvent*)
{
    if (!mesh_ || !mappa_ || !scala_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& el : mappa_->Celle)
        for (const auto& c : el) {
            QPolygonF q;
            for (const auto& v : c.Punti)
                q << PuntoVista(v.X, v.Y);
            const QColor col = ColoreQ(ColoreMappa(*scala_, c.Valore));
            p.setPen(QPen(col, 2));
            p.setBrush(col);
            p.drawPolygon(q);
        }
    if (Griglia) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        for (const auto& el : mappa_->Celle)
            for (const auto& c : el) {
                QPolygonF q;
                for (const auto& v : c.Punti)
                    q << PuntoVista(v.X, v.Y);
                p.drawPolygon(q);
            }
    }
    const double raggio = std::max(2.0, std::fabs(PuntoVista(est_[0] + toll_, 0).x() - PuntoVista(est_[0], 0).x()));
    if (Mesh) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        for (const auto& el : mesh_->Connettivita) {
            QPolygonF q;
            for (int i : el)
                if (i >= 0 && static_cast<std::size_t>(i) < mesh_->Nodi.size())
                    q << PuntoVista(mesh_->Nodi[static_cast<std::size_t>(i)].x, mesh_->Nodi[static_cast<std::size_t>(i)].y);
            p.drawPolygon(q);
        }
        p.setPen(QPen(Qt::white, 1));
        for (std::size_t n = 0; n < mesh_->Nodi.size(); ++n) {
            const bool evidenziato = static_cast<int>(n) == NodoEvidenziato;
            p.setBrush(evidenziato ? QColor(255, 128, 255) : QColor(Qt::white));
            p.setPen(evidenziato ? QColor(255, 128, 255) : QColor(Qt::white));
            p.drawEllipse(PuntoVista(mesh_->Nodi[n].x, mesh_->Nodi[n].y), raggio, raggio);
        }
    }
    if (Assi) {
        const QPointF o(30, height() - 30);
        p.setPen(QPen(QColor(255, 255, 0), 2));
        p.drawLine(o, o + QPointF(50, 0));
        p.drawText(o + QPointF(54, 4), QStringLiteral("X"));
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.drawLine(o, o + QPointF(0, -50));
        p.drawText(o + QPointF(-4, -54), QStringLiteral("Y"));
    }
}

void TVistaMappa::mouseMoveEvent(QMouseEvent* e)
{
    if (!mesh_ || !Mesh)
        return;
    const int n = NodoSullaSelezione(*mesh_, PuntoDisegno(e->position()), static_cast<float>(toll_ * 2));
    if (n != NodoEvidenziato) {
        NodoEvidenziato = n;
        update();
    }
}

void TVistaMappa::mousePressEvent(QMouseEvent* e)
{
    if (!mesh_ || e->button() != Qt::LeftButton)
        return;
    const int n = NodoSullaSelezione(*mesh_, PuntoDisegno(e->position()), static_cast<float>(toll_ * 2));
    if (n >= 0 && NodoCliccato)
        NodoCliccato(n);
}

// ---------------------------------------------------------------- scale

TScalaColori::TScalaColori(QWidget* parent) : QWidget(parent) { setMinimumHeight(46); }

void TScalaColori::Imposta(const TScalaColoriMappa& s)
{
    s_ = s;
    update();
}

void TScalaColori::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = std::max(1, (width() - 40) / 10);
    const int x0 = 20;
    for (int b = 0; b < 10; ++b)
        for (int c = 0; c < w; ++c) {
            const double v = s_.Minimo + (s_.Massimo - s_.Minimo) * (b + (c + 0.5) / w) / 10.0;
            p.setPen(ColoreQ(ColoreMappa(s_, v)));
            p.drawLine(x0 + b * w + c, 0, x0 + b * w + c, 22);
        }
    p.setPen(Qt::black);
    for (int k = 0; k <= 10; ++k)
        p.drawText(QRectF(x0 + k * w - 30, 24, 60, 18), Qt::AlignHCenter, QS(s_.Etichette[static_cast<std::size_t>(k)]));
}

// ---------------------------------------------------------------- window

std::function<void(QDialog&)> TFoSollecitazioni::EseguiDiagramma = [](QDialog& d) { d.exec(); };

TFoSollecitazioni::TFoSollecitazioni(QWidget* parent) : QDialog(parent)
{
    auto* v = new QVBoxLayout(this);
    auto* sopra = new QHBoxLayout;
    auto* gv = new QGroupBox;
    auto* lv = new QHBoxLayout(gv);
    ComboBox4 = new QComboBox;
    for (const char* s : {"1", "2", "4", "8", "16", "32"})
        ComboBox4->addItem(QString::fromLatin1(s));
    auto* lg = new QLabel;
    lg->setObjectName(QStringLiteral("PuntiGriglia"));
    lv->addWidget(lg);
    lv->addWidget(ComboBox4);
    CkBx_Sezioni = new QCheckBox;
    CkBx_VUCSLocal = new QCheckBox;
    CheckBox1 = new QCheckBox;
    for (auto* c : {CkBx_Sezioni, CkBx_VUCSLocal, CheckBox1}) {
        c->setChecked(true);
        lv->addWidget(c);
    }
    gv->setObjectName(QStringLiteral("OpzioniVista"));
    sopra->addWidget(gv);
    auto* gs = new QGroupBox;
    gs->setObjectName(QStringLiteral("PlotSollecitazioni"));
    auto* ls = new QHBoxLayout(gs);
    ComboBox1 = new QComboBox;
    ComboBox2 = new QComboBox;
    ComboBox3 = new QComboBox;
    ComboBox3->setMinimumContentsLength(18);
    ls->addWidget(ComboBox1);
    ls->addWidget(ComboBox2);
    ls->addWidget(ComboBox3);
    sopra->addWidget(gs);
    auto* gt = new QGroupBox;
    gt->setObjectName(QStringLiteral("PlotTensioni"));
    auto* lt = new QHBoxLayout(gt);
    auto* li = new QLabel;
    li->setObjectName(QStringLiteral("IdNodo"));
    Edit1 = new QLineEdit;
    Edit1->setMaximumWidth(80);
    SpeedButton4 = new QPushButton;
    lt->addWidget(li);
    lt->addWidget(Edit1);
    lt->addWidget(SpeedButton4);
    sopra->addWidget(gt);
    sopra->addStretch();
    v->addLayout(sopra);
    InputGr = new TVistaMappa;
    v->addWidget(InputGr, 1);
    Image1 = new TScalaColori;
    v->addWidget(Image1);
    auto* sotto = new QHBoxLayout;
    sotto->addStretch();
    SpeedButton2 = new QPushButton;
    SpeedButton1 = new QPushButton;
    SpeedButton3 = new QPushButton;
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    for (auto* b : {SpeedButton2, SpeedButton1, SpeedButton3})
        sotto->addWidget(b);
    v->addLayout(sotto);
    ImpostaTesti();

    auto ridisegna = [this] {
        InputGr->Mesh = CkBx_Sezioni->isChecked();
        InputGr->Assi = CkBx_VUCSLocal->isChecked();
        InputGr->Griglia = CheckBox1->isChecked();
        if (!InputGr->Mesh)
            InputGr->NodoEvidenziato = -1;
        InputGr->update();
    };
    for (auto* c : {CkBx_Sezioni, CkBx_VUCSLocal, CheckBox1})
        connect(c, &QCheckBox::clicked, this, ridisegna);
    connect(ComboBox1, &QComboBox::activated, this, [this] { CaricaElencoCasi(); });
    for (auto* c : {ComboBox2, ComboBox3, ComboBox4})
        connect(c, &QComboBox::activated, this, [this] { CalcolaMappa(); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { ApriNodoDaId(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { reject(); });
    InputGr->NodoCliccato = [this](int n) { VisualizzaFosforziInterni(n); };
}

void TFoSollecitazioni::ImpostaTesti()
{
    setWindowTitle(QStringLiteral("FoSollecitazioni"));
    findChild<QGroupBox*>(QStringLiteral("OpzioniVista"))->setTitle(QStringLiteral("OPZIONI VISTA"));
    findChild<QGroupBox*>(QStringLiteral("PlotSollecitazioni"))->setTitle(QStringLiteral("PLOT SOLLECITAZIONI"));
    findChild<QGroupBox*>(QStringLiteral("PlotTensioni"))->setTitle(QStringLiteral("PLOT TENSIONI"));
    findChild<QLabel*>(QStringLiteral("PuntiGriglia"))->setText(QStringLiteral("Punti griglia:"));
    findChild<QLabel*>(QStringLiteral("IdNodo"))->setText(QStringLiteral("ID Nodo:"));
    CkBx_Sezioni->setText(QStringLiteral("Mesh"));
    CkBx_Sezioni->setToolTip(QStringLiteral("visualizza la mesh adottata nel modello FEM"));
    CkBx_VUCSLocal->setText(QStringLiteral("UCS"));
    CkBx_VUCSLocal->setToolTip(QStringLiteral("Visualizza il sistema di riferimento "));
    CheckBox1->setText(QStringLiteral("Griglia"));
    CheckBox1->setToolTip(QStringLiteral("Visualizza il sistema di riferimento "));
    ComboBox1->addItems({QStringLiteral("Condizione"), QStringLiteral("Combinazione")});
    ComboBox2->addItems({QStringLiteral("Nx [N/mm]"), QStringLiteral("Ny [N/mm]"), QStringLiteral("Nxy [N/mm] "),
                         QStringLiteral("Mx [N * mm/mm]"), QStringLiteral("My [N * mm/mm]"),
                         QStringLiteral("Mxy [N * mm/mm]"), QStringLiteral("Tx [N/mm]"), QStringLiteral("Ty [N/mm]")});
    SpeedButton4->setText(QStringLiteral("Diagramma"));
    SpeedButton2->setText(QStringLiteral("OK"));
    SpeedButton1->setText(QStringLiteral("ANNULLA"));
    SpeedButton3->setText(QStringLiteral("MODIFICA"));
}

TTipoCasoMappa TFoSollecitazioni::TipoCaso() const
{
    return ComboBox1->currentIndex() == 1 ? TTipoCasoMappa::Combinazione : TTipoCasoMappa::Condizione;
}

void TFoSollecitazioni::Carica(const checkdata::TXelpa_Verifiche_Input& in, const TXelpa_Laminato& laminato)
{
    in_ = in;
    laminato_ = laminato;
    CaricaElencoCasi();
}

int TFoSollecitazioni::showmodal(const checkdata::TXelpa_Verifiche_Input& in, const TXelpa_Laminato& laminato)
{
    Carica(in, laminato);
    setWindowState(Qt::WindowMaximized);
    return exec();
}

void TFoSollecitazioni::CaricaElencoCasi()
{
    ComboBox3->clear();
    for (const auto& s : ElencoCasiMappa(in_, TipoCaso()))
        ComboBox3->addItem(QS(s));
    if (ComboBox3->count() > 0)
        ComboBox3->setCurrentIndex(0);
    CalcolaMappa();
}

void TFoSollecitazioni::CalcolaMappa()
{
    const int celle = ComboBox4->currentText().toInt();
    mappa_ = CalcolaMappaSollecitazioni(in_, static_cast<TComponentiSforziGeneralizzati>(ComboBox2->currentIndex()),
                                        TipoCaso(), ComboBox3->currentIndex(), celle);
    double mx = 0, mn = 0;
    EstremiMappa(mappa_, mx, mn);
    scala_ = ScalaColoriMappa(mn, mx, 0);
    Image1->Imposta(scala_);
    InputGr->Imposta(&in_.Mesh, &mappa_, &scala_);
}

void TFoSollecitazioni::VisualizzaFosforziInterni(int n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= in_.Mesh.Nodi.size())
        return;
    const auto& q = in_.Mesh.Nodi[static_cast<std::size_t>(n)];
    TFoSforziInterni d(this);
    d.setWindowTitle(QStringLiteral("Sforzi Interni Nodo: ") + QString::number(q.id));
    d.Carica(laminato_, SforziNodoMappa(in_, n, TipoCaso(), ComboBox3->currentIndex()));
    d.IDNodo->setText(QString::number(q.id));
    d.AscissaNodo->setText(QString::number(q.x, 'f', 2));
    d.OrdinataNodo->setText(QString::number(q.y, 'f', 2));
    EseguiDiagramma(d);
}

void TFoSollecitazioni::ApriNodoDaId()
{
    bool ok = false;
    const int id = Edit1->text().trimmed().toInt(&ok);
    InputGr->NodoEvidenziato = -1;
    InputGr->update();
    if (!ok) {
        // A text that is no whole number names no node.
        vantor::dialoghi().Messaggio("Identificativo del nodo non valido: \"" + Edit1->text().toStdString() + "\"",
                                     vantor::TTipoMessaggio::Errore);
        return;
    }
    for (std::size_t n = 0; n < in_.Mesh.Nodi.size(); ++n)
        if (in_.Mesh.Nodi[n].id == id) {
            InputGr->NodoEvidenziato = static_cast<int>(n);
            InputGr->update();
            VisualizzaFosforziInterni(static_cast<int>(n));
        }
}

} // namespace xelpa
