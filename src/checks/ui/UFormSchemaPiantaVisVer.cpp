#include "checks/ui/UFormSchemaPiantaVisVer.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

namespace checks {

namespace {

QColor QColoreSchemaVisVer(vantor::TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The plan fitted to a picture w x h on the 2D drawing control, 4 pixels
// within its edges, the same scale both ways; a side shorter than 1 cm
// counts 1 cm, from the plan's left and top.
vantor::TInputGr VistaSchemaVisVer(const TSchemaPiantaVisVer& s, int w, int h)
{
    vantor::TInputGr g(w, h);
    g.Margini(4, 0);
    const double dx = std::max(s.MaxX - s.MinX, 1.0), dy = std::max(s.MaxY - s.MinY, 1.0);
    g.CalcolaScala(s.MinX, s.MaxY - dy, s.MinX + dx, s.MaxY);
    return g;
}

} // namespace

TDisegnoSchemaPiantaVisVer::TDisegnoSchemaPiantaVisVer(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(160, 120);
}

QPointF TDisegnoSchemaPiantaVisVer::PuntoPianta(QPointF px, int w, int h) const
{
    const auto q = VistaSchemaVisVer(Schema, w, h).ConvVidToDis(px.x(), px.y());
    return {q.X, q.Y};
}

QPointF TDisegnoSchemaPiantaVisVer::PixelDaPianta(double x, double y, int w, int h) const
{
    const auto q = VistaSchemaVisVer(Schema, w, h).ConvDisToVid(x, y);
    return {q.X, q.Y};
}

void TDisegnoSchemaPiantaVisVer::Disegna(QPainter& p, int w, int h) const
{
    p.fillRect(0, 0, w, h, Qt::black);
    p.setRenderHint(QPainter::Antialiasing, true);
    const auto& s = Schema;
    vantor::TInputGr g = VistaSchemaVisVer(s, w, h);
    vantor::TSuperficieQt superficie(p);
    g.Disegna(superficie, [&](vantor::TInputGr& d) { DisegnaSu(d, p); });
}

void TDisegnoSchemaPiantaVisVer::DisegnaSu(vantor::TInputGr& g, QPainter& p) const
{
    const auto& s = Schema;
    auto px = [&](double x, double y) {
        const auto q = g.ConvDisToVid(x, y);
        return QPointF(q.X, q.Y);
    };
    // Frames under everything, as lines between their fixed lines.
    auto fil = [&](int n) -> const auto* {
        return n >= 1 && n <= static_cast<int>(s.Fili.size()) ? &s.Fili[static_cast<std::size_t>(n - 1)] : nullptr;
    };
    for (const auto& t : s.Telai) {
        const vantor::TColor c = t.Visibile ? ColoreTelaioVisibileSchema : ColoreTelaioNascostoSchema;
        for (std::size_t k = 0; k + 1 < t.Fili.size(); ++k) {
            const auto *a = fil(t.Fili[k]), *b = fil(t.Fili[k + 1]);
            if (a && b)
                g.DisLinea(a->X, a->Y, b->X, b->Y, 2, c);
        }
    }
    // The storey's elements, the largest first.
    // Floors, plates, balconies and vaults are see-through, so that the
    // frames and the members under them show.
    p.setPen(QPen(QColor(20, 20, 20), 1));
    for (const auto& c : s.Celle) {
        QPolygonF poly;
        for (const auto& q : c.Contorno)
            poly << px(q[0], q[1]);
        TVisVerSelElem f;
        int32_t n;
        DecodificaNumElem(c.Id, f, n);
        QColor colore = QColoreSchemaVisVer(c.Colore);
        if (f == TVisVerSelElem::SelElem_Solai || f == TVisVerSelElem::SelElem_Platee ||
            f == TVisVerSelElem::SelElem_Balconi || f == TVisVerSelElem::SelElem_Volte)
            colore.setAlpha(90);
        if (f == TVisVerSelElem::SelElem_NodiStru) {
            // A joint: the outline of its mark around its column.
            p.setPen(QPen(colore, 2));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(poly);
            p.setPen(QPen(QColor(20, 20, 20), 1));
            continue;
        }
        p.setBrush(colore);
        p.drawPolygon(poly);
    }
    // Fixed lines: a small silver dot and the number beside it (red means a
    // failed check here, and a square would hide the column's colour).
    const double k = g.R_Scala();
    QFont f = p.font();
    f.setPixelSize(std::clamp(static_cast<int>(40 * k), 8, 12));
    p.setFont(f);
    const vantor::TColor argento = vantor::ColoreDaQt(QColor(192, 192, 192));
    for (const auto& fl : s.Fili) {
        const QPointF q = px(fl.X, fl.Y);
        g.DisCerchio(fl.X, fl.Y, 1.5 / k, 1, argento, argento);
        const double d = std::max(25 * k, 3.0);
        p.drawText(QPointF(q.x() + d + 2, q.y() - d - 2), QString::number(fl.Num));
    }
}

void TDisegnoSchemaPiantaVisVer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Disegna(p, width(), height());
}

void TDisegnoSchemaPiantaVisVer::mouseMoveEvent(QMouseEvent* e)
{
    if (Movimento) {
        const QPointF q = PuntoPianta(e->position(), width(), height());
        Movimento(q.x(), q.y());
    }
}

void TDisegnoSchemaPiantaVisVer::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && Click) {
        const QPointF q = PuntoPianta(e->position(), width(), height());
        Click(q.x(), q.y());
    }
}

void TDisegnoSchemaPiantaVisVer::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && DoppioClick) {
        const QPointF q = PuntoPianta(e->position(), width(), height());
        DoppioClick(q.x(), q.y());
    }
}

TFormSchemaPiantaVisVer::TFormSchemaPiantaVisVer(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormSchemaPiantaMod3D"));
    setWindowTitle(QStringLiteral("Schema pianta"));
    resize(290, 233);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    CB_Piano = new QComboBox(this);
    CB_Piano->setToolTip(QStringLiteral("Piano dello schema"));
    Disegno = new TDisegnoSchemaPiantaVisVer(this);
    StatusBar1 = new QLabel(this);
    v->addWidget(CB_Piano);
    v->addWidget(Disegno, 1);
    v->addWidget(StatusBar1);
    connect(CB_Piano, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && PianoCambiato)
            PianoCambiato(i);
    });
    Disegno->Movimento = [this](double x, double y) {
        int f = 0, t = 0;
        IdentificaSchemaVisVer(Disegno->Schema, x, y, f, t);
        QString testo;
        if (f > 0)
            testo += QStringLiteral("FF N.") + QString::number(f) + QStringLiteral("  ");
        if (t > 0)
            testo += QStringLiteral("Tel N.") + QString::number(t) + QStringLiteral("  ");
        const int32_t id = CellaSchemaVisVer(Disegno->Schema, x, y);
        if (id > 0) {
            TVisVerSelElem fam;
            int32_t n;
            DecodificaNumElem(id, fam, n);
            testo += QString::fromUtf8(NomiFamiglieSing[static_cast<std::size_t>(fam)]) + QStringLiteral(" ") +
                     QString::number(n);
        }
        StatusBar1->setText(testo);
    };
    Disegno->Click = [this](double x, double y) {
        const int32_t id = CellaSchemaVisVer(Disegno->Schema, x, y);
        if (id > 0 && ElementoSelezionato)
            ElementoSelezionato(id);
    };
    Disegno->DoppioClick = [this](double x, double y) {
        int f = 0, t = 0;
        IdentificaSchemaVisVer(Disegno->Schema, x, y, f, t);
        if (TelaioSelezionato)
            TelaioSelezionato(t);
    };
}

void TFormSchemaPiantaVisVer::ImpostaPiani(const std::vector<std::string>& piani, int piano)
{
    const QSignalBlocker blocco(CB_Piano);
    CB_Piano->clear();
    for (const auto& t : piani)
        CB_Piano->addItem(QString::fromStdString(t));
    CB_Piano->setCurrentIndex(std::clamp(piano, 0, std::max(CB_Piano->count() - 1, 0)));
}

int TFormSchemaPiantaVisVer::Piano() const { return std::max(CB_Piano->currentIndex(), 0); }

void TFormSchemaPiantaVisVer::ImpostaSchema(TSchemaPiantaVisVer s)
{
    Disegno->Schema = std::move(s);
    Disegno->update();
}

const TSchemaPiantaVisVer& TFormSchemaPiantaVisVer::Schema() const { return Disegno->Schema; }

QImage TFormSchemaPiantaVisVer::Immagine(int w, int h) const
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    Disegno->Disegna(p, w, h);
    return img;
}

} // namespace checks
