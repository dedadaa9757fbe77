/*
 * Shows one element's check results as a tree of rows beside a panel with the section's picture
 * and the bar and stirrup editors. Mostra fills the tree and the tabs, then loads the span editor
 * and the picture for the current tab. An edit goes from a spin box through the editor's
 * OnModifica to a callback of the window, and the error text it returns goes to
 * EsitoModificaFerri. Mostra reads the callbacks to decide which buttons and editors appear, so
 * they are set before it. AdattaColonnaVoci measures the rows and DividiRighePannello shares the
 * space out from that measure.
 */
#include "checks/ui/UFormRisultati.h"

#include "checks/ui/UFormDock.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The panel of a result window's picture and editors. Alone the window
// keeps it at its whole least size, as the panel itself asks; docked in
// the frame's splitter it gives way to the rows down to a strip and
// scrolls.
class TPannelloScorrevole : public QScrollArea {
public:
    // The window is kept apart from the parent because the splitter becomes the panel's parent
    // once the panel is added to it, while the docking test in minimumSizeHint has to look at the
    // parent of the whole window.
    TPannelloScorrevole(QWidget* finestra) : QScrollArea(finestra), finestra_(finestra) {}
    QSize minimumSizeHint() const override
    {
        if (!widget())
            return QScrollArea::minimumSizeHint();
        // The hint depends on where the panel stands and not on its content alone: a small square
        // under the rows, a small width at full height when the window is docked, the content's
        // own least size otherwise. Qt cannot notice such a change by itself, so code that moves
        // the window or turns the splitter calls updateGeometry on the panel.
        const QSize m = widget()->minimumSizeHint();
        // Under the rows it scrolls down in what they leave.
        const auto* split = qobject_cast<QSplitter*>(parentWidget());
        if (split && split->orientation() == Qt::Vertical)
            return {TFormRisultatiElemento::MinimoPannello, TFormRisultatiElemento::MinimoPannello};
        if (qobject_cast<QSplitter*>(finestra_->parentWidget()))
            return {TFormRisultatiElemento::MinimoPannello, m.height()};
        return m;
    }
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }

private:
    QWidget* finestra_;
};

// Draws the tick or the cross on first use and keeps one icon for each outcome, since every marked
// row of every result window shares them. Drawing is put off to the first call because a pixmap
// needs the application object to exist.
QIcon IconaEsitoRisultati(bool ok)
{
    static QIcon icone[2];
    QIcon& i = icone[ok ? 1 : 0];
    if (i.isNull()) {
        QPixmap p(14, 14);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(ok ? QColor(0, 150, 0) : QColor(210, 0, 0));
        g.drawEllipse(QRectF(1, 1, 12, 12));
        g.setPen(QPen(Qt::white, 2));
        if (ok) {
            g.drawLine(QPointF(4, 7.5), QPointF(6, 10));
            g.drawLine(QPointF(6, 10), QPointF(10.5, 4.5));
        } else {
            g.drawLine(QPointF(4.5, 4.5), QPointF(9.5, 9.5));
            g.drawLine(QPointF(9.5, 4.5), QPointF(4.5, 9.5));
        }
        // Painting ends before the icon takes the pixmap, so that the icon is built from a
        // finished picture with no painter open on it.
        g.end();
        i = QIcon(p);
    }
    return i;
}

} // namespace

// Marks a row by its outcome: 1 is a failure and turns the whole row red with the cross, 0 is a
// pass and gets only the tick, any other value leaves the row as it is. A null item is ignored.
void MarcaRigaRisultato(QTreeWidgetItem* it, int esito)
{
    if (!it)
        return;
    if (esito == 1) {
        it->setIcon(0, IconaEsitoRisultati(false));
        QFont f = it->font(0);
        f.setBold(true);
        // The tree's own column count is used so that the red reaches the last column: five in the
        // list of load cases, two in the result rows. The item must already belong to its tree,
        // otherwise only two columns are coloured.
        const int colonne = it->treeWidget() ? std::max(2, it->treeWidget()->columnCount()) : 2;
        for (int c = 0; c < colonne; ++c) {
            it->setBackground(c, QColor(255, 0, 0));
            it->setForeground(c, Qt::white);
            it->setFont(c, f);
        }
    } else if (esito == 0) {
        it->setIcon(0, IconaEsitoRisultati(true));
    }
}

// ---------------------------------------------------------------------------

TDisegnoSezioneCA::TDisegnoSezioneCA(QWidget* parent) : QWidget(parent) { setMinimumSize(160, 160); }

// Takes a plain concrete section. Emptying the steel flags and clearing composta_ gives the
// polygons their concrete colours and the bars their colours by diameter. The strips are left as
// they were, so a caller whose section has its own calls ImpostaFrp as well, as ImpostaFette does.
void TDisegnoSezioneCA::Imposta(const quarnet::TSezioneNew& s, const QString& didascalia)
{
    sez_ = s;
    acciaio_.clear();
    composta_ = false;
    testo_ = didascalia;
    vuota_ = false;
    update();
}

// Turns a composite section into the plain section type so that one painter serves both. The steel
// flags are pushed together with the polygons and share their index; a polygon added without its
// flag would shift the colours of those after it. The strips are dropped here.
void TDisegnoSezioneCA::Imposta(const checks::TDisegnoComposta& s, const QString& didascalia)
{
    // The painter's own section: each part a polygon, the bars as bars.
    sez_ = {};
    acciaio_.clear();
    composta_ = true;
    for (const auto& p : s.Parti) {
        quarnet::TPoligonoSezione q;
        for (const auto& [x, y] : p.Vertici)
            q.Vertici.push_back({static_cast<float>(x), static_cast<float>(y)});
        sez_.Poligoni.push_back(std::move(q));
        acciaio_.push_back(p.Acciaio);
    }
    for (const auto& b : s.Barre) {
        quarnet::TFerroSezione f;
        f.X = static_cast<float>(b.x), f.Y = static_cast<float>(b.y);
        f.Diam = static_cast<float>(b.d);
        // The nominal diameter has one byte, so it is rounded and held within 0 and 255: 15.9
        // becomes 16. A bar that rounds to 0 is still drawn, because the painter then falls back
        // on Diam.
        f.DiamNom = static_cast<uint8_t>(std::clamp(std::lround(b.d), 0L, 255L));
        sez_.Ferri.push_back(f);
    }
    frp_.clear();
    testo_ = didascalia;
    vuota_ = false;
    update();
}

void TDisegnoSezioneCA::ImpostaFrp(const quarnet::TListaPuntiFrp& frp)
{
    frp_ = frp;
    update();
}

// Replaces the drawing with a message. The flag vuota_ makes the painter stop after the caption,
// and it stays set until one of the Imposta calls gives a new section.
void TDisegnoSezioneCA::Svuota(const QString& messaggio)
{
    sez_ = {};
    acciaio_.clear();
    frp_.clear();
    testo_ = messaggio;
    vuota_ = true;
    update();
}

// Paints in layers, each over the one before: caption, polygons in list order, dimensions, bars,
// strips. The order matters for a hole, which is only a white polygon and shows as a hole just
// when it comes after the outline it cuts.
void TDisegnoSezioneCA::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.fillRect(rect(), Qt::white);
    // Room below for the width under the outline and the caption under it.
    const QRectF area = QRectF(rect()).adjusted(14, 14, -14, -46);
    g.setPen(QColor(60, 60, 60));
    g.drawText(QRectF(4, height() - 30, width() - 8, 26), Qt::AlignCenter | Qt::TextWordWrap, testo_);
    if (vuota_)
        return;
    // The extremes start reversed, so a section without vertices leaves x1 below x0 and the test
    // after the loop stops the painting with the caption alone. The same test keeps a section of
    // no width or height from dividing by zero in the scale.
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    for (const auto& p : sez_.Poligoni)
        for (const auto& v : p.Vertici)
            x0 = std::min<double>(x0, v.X), x1 = std::max<double>(x1, v.X), y0 = std::min<double>(y0, v.Y),
            y1 = std::max<double>(y1, v.Y);
    if (!(x1 > x0 && y1 > y0))
        return;
    // The smaller ratio wins so that the section keeps its proportions. In a widget of 160 by 160
    // the area is 132 by 100 pixels; a section 30 by 50 gives min(4.4, 2) = 2 pixels per cm and is
    // drawn 60 by 100.
    const double sc = std::min(area.width() / (x1 - x0), area.height() / (y1 - y0));
    // Maps section coordinates to the screen about the centre of both. The y term is subtracted
    // because section heights grow upwards while screen ones grow downwards.
    auto pt = [&](double x, double y) {
        return QPointF(area.center().x() + (x - (x0 + x1) / 2) * sc, area.center().y() - (y - (y0 + y1) / 2) * sc);
    };
    for (std::size_t i = 0; i < sez_.Poligoni.size(); ++i) {
        const auto& p = sez_.Poligoni[i];
        QPolygonF poly;
        for (const auto& v : p.Vertici)
            poly << pt(v.X, v.Y);
        // A plain section has no steel flags at all, so the index is checked against the flags'
        // own size before they are read.
        const bool acciaio = i < acciaio_.size() && acciaio_[i];
        g.setPen(QPen(QColor(90, 90, 90), acciaio ? 1.0 : 1.5));
        g.setBrush(acciaio ? QColor(70, 96, 140)
                           : p.TipoPoligono == quarnet::PoligonoForo ? QColor(Qt::white) : QColor(215, 215, 205));
        g.drawPolygon(poly);
    }
    // Overall width and height beside the outline (cm).
    g.setPen(QColor(60, 60, 60));
    const QPointF basso = pt(x0, y0), alto = pt(x1, y1);
    g.drawText(QRectF(basso.x(), basso.y() + 1, alto.x() - basso.x(), 13), Qt::AlignCenter,
               QString::number(x1 - x0, 'f', 0));
    g.save();
    g.translate(basso.x() - 2, (basso.y() + alto.y()) / 2);
    g.rotate(-90);
    g.drawText(QRectF(-60, -13, 120, 13), Qt::AlignCenter, QString::number(y1 - y0, 'f', 0));
    g.restore();
    // Bars coloured by diameter, as the caption lists them (a composite
    // section's all in red).
    g.setPen(Qt::NoPen);
    for (const auto& f : sez_.Ferri) {
        g.setBrush(ColoreFerro(f.DiamNom));
        // Diameters are in mm and the outline in cm, so dividing by 20 gives the radius in cm. At
        // 2 pixels per cm a Ø20 has a radius of 2 pixels, and a Ø16, which would have 1.6, is
        // raised to the floor of 2 to stay visible.
        const double r = std::max(2.0, (f.DiamNom > 0 ? f.DiamNom : f.Diam) / 20.0 * sc);
        g.drawEllipse(pt(f.X, f.Y), r, r);
    }
    // The strips: an orange band along the face they lie on.
    for (const auto& q : frp_) {
        // The strip's height against the middle of the section tells which face it lies on. The
        // band is then moved 2.5 pixels towards the inside, so that its 4 pixels of thickness do
        // not cover the outline.
        const bool sotto = q.Y <= (y0 + y1) / 2;
        const QPointF a = pt(x0 + 0.1 * (x1 - x0), q.Y), b = pt(x1 - 0.1 * (x1 - x0), q.Y);
        const QPointF d(0, sotto ? -2.5 : 2.5);
        g.setPen(QPen(QColor(251, 125, 0), 4, Qt::SolidLine, Qt::FlatCap));
        g.drawLine(a + d, b + d);
    }
}

QColor TDisegnoSezioneCA::ColoreFerro(int diam) const
{
    // A composite section's bars are one kind among the steel of its
    // profile: they stand out in red from the concrete and the profile.
    return composta_ ? QColor(255, 0, 0) : ColoreDiametroSezione(sez_, diam);
}

// Ranks the distinct nominal diameters of the section and picks the colour by rank, so the same
// diameter can have another colour in another section. With bars of 12, 16 and 20 mm, 16 has rank
// 1 and is fuchsia.
QColor ColoreDiametroSezione(const quarnet::TSezioneNew& s, int diam)
{
    // Green, fuchsia, maroon, blue, sky blue, aqua by ascending diameter;
    // a seventh diameter and beyond in green.
    static const QColor colori[6] = {QColor(0, 128, 0),   QColor(255, 0, 255),   QColor(128, 0, 0),
                                     QColor(0, 0, 255),   QColor(166, 202, 240), QColor(0, 255, 255)};
    std::vector<int> d;
    for (const auto& f : s.Ferri)
        if (std::find(d.begin(), d.end(), f.DiamNom) == d.end())
            d.push_back(f.DiamNom);
    std::sort(d.begin(), d.end());
    const auto i = std::find(d.begin(), d.end(), diam) - d.begin();
    // The colour by rank applies up to six distinct diameters. With more than six, or for a
    // diameter the section does not have, the first colour is returned.
    return d.size() <= 6 && i < static_cast<long>(d.size()) ? colori[i] : colori[0];
}

// ---------------------------------------------------------------------------

TEditorFerriColonna::TEditorFerriColonna(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Gruppo = new QGroupBox("Armature longitudinali (piede, mezzeria, testa)", this);
    v->addWidget(Gruppo);
    auto* f = new QFormLayout(Gruppo);
    auto diametro = [this](const QString& aiuto) {
        auto* b = new QSpinBox(Gruppo);
        b->setRange(6, 40);
        b->setSingleStep(2);
        b->setSuffix(" mm");
        b->setPrefix("Ø");
        b->setToolTip(aiuto);
        return b;
    };
    auto numero = [this](const QString& aiuto) {
        auto* b = new QSpinBox(Gruppo);
        b->setRange(0, 40);
        b->setToolTip(aiuto);
        return b;
    };
    DiamSpigoli = diametro("Diametro delle barre d'angolo (quattro nel rettangolo, una per spigolo nelle "
                           "sezioni a T, a doppio T, a L e a croce)");
    NumLato1 = numero("Barre intermedie su ciascun lato parallelo a x (oltre a quelle d'angolo); nelle sezioni a "
                      "T, a doppio T, a L e a croce sul lato più lungo, gli altri con passo non maggiore");
    DiamLato1 = diametro("Diametro delle barre intermedie dei lati paralleli a x");
    NumLato2 = numero("Barre intermedie su ciascun lato parallelo a y (oltre a quelle d'angolo); nelle sezioni a "
                      "T, a doppio T, a L e a croce sul lato più lungo, gli altri con passo non maggiore");
    DiamLato2 = diametro("Diametro delle barre intermedie dei lati paralleli a y");
    auto riga = [this](QSpinBox* n, QSpinBox* d) {
        auto* w = new QWidget(Gruppo);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(n);
        h->addWidget(d);
        return w;
    };
    f->addRow("Barre d'angolo", DiamSpigoli);
    f->addRow("Lati // x, per lato", riga(NumLato1, DiamLato1));
    f->addRow("Lati // y, per lato", riga(NumLato2, DiamLato2));
    BtRipristina = new QPushButton("Ripristina", Gruppo);
    BtRipristina->setToolTip("Torna alle armature del risultato mostrato");
    f->addRow(BtRipristina);
    // The diameter of a side counts only when the side has bars, so its field follows the
    // number's. The fields are brought up to date before OnModifica runs.
    for (auto* b : {DiamSpigoli, NumLato1, DiamLato1, NumLato2, DiamLato2})
        connect(b, qOverload<int>(&QSpinBox::valueChanged), this, [this](int) {
            DiamLato1->setEnabled(NumLato1->value() > 0);
            DiamLato2->setEnabled(NumLato2->value() > 0);
            if (OnModifica)
                OnModifica();
        });
    // Imposta fills the fields with their signals blocked, so nothing is reported while they
    // change one after the other. OnModifica is called once afterwards, when all the values are
    // consistent again.
    connect(BtRipristina, &QPushButton::clicked, this, [this] {
        Imposta(iniziale_);
        if (OnModifica)
            OnModifica();
    });
}

TEditorFerriComposta::TEditorFerriComposta(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Gruppo = new QGroupBox("Armature longitudinali della sezione composta", this);
    v->addWidget(Gruppo);
    auto* f = new QFormLayout(Gruppo);
    Numero = new QSpinBox(Gruppo);
    Numero->setRange(0, 200);
    Numero->setToolTip("Numero delle barre longitudinali (0 nessuna; almeno 4, in numero pari nelle sezioni "
                       "rettangolari e nei profili parzialmente rivestiti)");
    Diametro = new QSpinBox(Gruppo);
    Diametro->setRange(6, 40);
    Diametro->setSingleStep(2);
    Diametro->setPrefix("Ø");
    Diametro->setSuffix(" mm");
    Diametro->setToolTip("Diametro delle barre longitudinali");
    Copriferro = new QDoubleSpinBox(Gruppo);
    Copriferro->setRange(0.5, 100);
    Copriferro->setDecimals(1);
    Copriferro->setSingleStep(0.5);
    Copriferro->setSuffix(" cm");
    Copriferro->setToolTip("Distanza dei centri delle barre dal bordo del calcestruzzo (dalla faccia interna del "
                           "tubo nei tubi riempiti)");
    f->addRow("Numero barre", Numero);
    f->addRow("Diametro", Diametro);
    f->addRow("Copriferro (asse barre)", Copriferro);
    NonConsiderate = new QCheckBox("Barre non considerate nel calcolo", Gruppo);
    NonConsiderate->setToolTip("Barre disposte ma escluse dalla resistenza della sezione: restano soggette ai "
                               "dettagli costruttivi (Ø8 a interasse non maggiore di 250 mm, staffe Ø6 a passo non "
                               "maggiore di 200 mm, EN 1994-1-1 §6.7.5.2(4))");
    f->addRow(NonConsiderate);
    BtRipristina = new QPushButton("Ripristina", Gruppo);
    BtRipristina->setToolTip("Torna alle armature del risultato mostrato");
    f->addRow(BtRipristina);
    // One handler serves the numbers, the cover and the check box. With no bars the other three
    // fields have no meaning and are disabled, in step with Ferri, which does not read them in
    // that case.
    auto modifica = [this] {
        Diametro->setEnabled(Numero->value() > 0);
        Copriferro->setEnabled(Numero->value() > 0);
        NonConsiderate->setEnabled(Numero->value() > 0);
        if (OnModifica)
            OnModifica();
    };
    for (auto* b : {Numero, Diametro})
        connect(b, qOverload<int>(&QSpinBox::valueChanged), this, modifica);
    connect(NonConsiderate, &QCheckBox::toggled, this, modifica);
    connect(Copriferro, qOverload<double>(&QDoubleSpinBox::valueChanged), this, modifica);
    connect(BtRipristina, &QPushButton::clicked, this, [this] {
        Imposta(iniziale_);
        if (OnModifica)
            OnModifica();
    });
}

// Loads the bars and keeps them as the reference for Ripristina and Modificata. Signals are
// blocked so that loading is not taken for an edit; the enabled states, normally set by the
// handler, are therefore set by hand at the end. Without bars the fields offer Ø16 and a cover of
// 4.0 cm as a start for whoever raises the number.
void TEditorFerriComposta::Imposta(const checks::TFerriColonnaComposta& f)
{
    iniziale_ = f;
    for (auto* b : std::initializer_list<QWidget*>{Numero, Diametro, Copriferro, NonConsiderate})
        b->blockSignals(true);
    Numero->setValue(f.Numero);
    Diametro->setValue(f.Numero > 0 ? f.Diametro : 16);
    Copriferro->setValue(f.Numero > 0 ? f.Copriferro : 4.0);
    NonConsiderate->setChecked(f.Numero > 0 && f.NonConsiderate);
    for (auto* b : std::initializer_list<QWidget*>{Numero, Diametro, Copriferro, NonConsiderate})
        b->blockSignals(false);
    Diametro->setEnabled(f.Numero > 0);
    Copriferro->setEnabled(f.Numero > 0);
    NonConsiderate->setEnabled(f.Numero > 0);
}

// Builds the bars from a fresh record. With a number of 0 the diameter, cover and flag keep the
// record's defaults, so the values shown in the disabled fields do not leak into the result.
checks::TFerriColonnaComposta TEditorFerriComposta::Ferri() const
{
    checks::TFerriColonnaComposta f;
    f.Numero = Numero->value();
    if (f.Numero > 0) {
        f.Diametro = Diametro->value();
        f.Copriferro = static_cast<float>(Copriferro->value());
        f.NonConsiderate = NonConsiderate->isChecked();
    }
    return f;
}

// Two sets without bars are equal whatever their other data. The cover is compared with a
// tolerance because it passes from float to the one-decimal field and back.
bool TEditorFerriComposta::Modificata() const
{
    const auto f = Ferri();
    return f.Numero != iniziale_.Numero ||
           (f.Numero > 0 && (f.Diametro != iniziale_.Diametro || f.NonConsiderate != iniziale_.NonConsiderate ||
                             std::fabs(f.Copriferro - iniziale_.Copriferro) > 1e-4f));
}

// Loads the bars without reporting an edit. A side without intermediate bars shows the corner
// diameter, so that raising its number from 0 starts from a sensible size: with Ø16 corners and no
// bars along x the disabled field shows 16.
void TEditorFerriColonna::Imposta(const checks::TArmaturaPilastro& a)
{
    iniziale_ = a;
    const std::pair<QSpinBox*, int> valori[] = {{DiamSpigoli, a.DiamSpigoli}, {NumLato1, a.NumLato1},
                                                {DiamLato1, a.NumLato1 > 0 ? a.DiamLato1 : a.DiamSpigoli},
                                                {NumLato2, a.NumLato2},
                                                {DiamLato2, a.NumLato2 > 0 ? a.DiamLato2 : a.DiamSpigoli}};
    for (const auto& [b, x] : valori) {
        b->blockSignals(true);
        b->setValue(x);
        b->blockSignals(false);
    }
    DiamLato1->setEnabled(a.NumLato1 > 0);
    DiamLato2->setEnabled(a.NumLato2 > 0);
}

// Starts from a copy of the loaded bars, so whatever the record holds beyond these five values
// passes through unchanged. The diameter of a side without bars is written too, which is why
// Modificata has to ignore it.
checks::TArmaturaPilastro TEditorFerriColonna::Armatura() const
{
    checks::TArmaturaPilastro a = iniziale_;
    a.DiamSpigoli = static_cast<uint8_t>(DiamSpigoli->value());
    a.NumLato1 = NumLato1->value();
    a.DiamLato1 = static_cast<uint8_t>(DiamLato1->value());
    a.NumLato2 = NumLato2->value();
    a.DiamLato2 = static_cast<uint8_t>(DiamLato2->value());
    return a;
}

// A side's diameter is compared only when the side has bars. With NumLato1 at 0 and a loaded
// DiamLato1 of 0, Armatura returns the corner diameter put there by Imposta, and that must not
// count as an edit.
bool TEditorFerriColonna::Modificata() const
{
    const auto a = Armatura();
    const auto& b = iniziale_;
    return a.DiamSpigoli != b.DiamSpigoli || a.NumLato1 != b.NumLato1 || a.NumLato2 != b.NumLato2 ||
           (a.NumLato1 > 0 && a.DiamLato1 != b.DiamLato1) || (a.NumLato2 > 0 && a.DiamLato2 != b.DiamLato2);
}

// ---------------------------------------------------------------------------

TEditorFerriCampata::TEditorFerriCampata(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Gruppo = new QGroupBox(this);
    v->addWidget(Gruppo);
    auto* f = new QFormLayout(Gruppo);
    // Builds the number and diameter fields of one face side by side. The pointers are taken by
    // reference because the lambda creates the widgets and stores them in the members, which the
    // connections further down rely on.
    auto coppia = [this](QSpinBox*& n, QSpinBox*& d, const QString& faccia) {
        n = new QSpinBox(Gruppo);
        n->setRange(2, 40);
        n->setToolTip("Numero di barre " + faccia);
        d = new QSpinBox(Gruppo);
        d->setRange(6, 40);
        d->setSingleStep(2);
        d->setPrefix("Ø");
        d->setSuffix(" mm");
        d->setToolTip("Diametro delle barre " + faccia);
        auto* w = new QWidget(Gruppo);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(n);
        h->addWidget(d);
        return w;
    };
    f->addRow("Superiori", coppia(NumSup, DiamSup, "superiori"));
    f->addRow("Inferiori", coppia(NumInf, DiamInf, "inferiori"));
    auto* ripristina = new QPushButton("Ripristina", Gruppo);
    ripristina->setToolTip("Torna alle armature del risultato mostrato");
    f->addRow(ripristina);
    for (auto* b : {NumInf, DiamInf, NumSup, DiamSup})
        connect(b, qOverload<int>(&QSpinBox::valueChanged), this, [this](int) {
            if (OnModifica)
                OnModifica();
        });
    // Imposta also needs the section's name, which is read back from the group's title: the part
    // after the first ": ". The name may hold another ": " and still comes back whole.
    connect(ripristina, &QPushButton::clicked, this, [this] {
        Imposta(iniziale_, Gruppo->title().section(": ", 1));
        if (OnModifica)
            OnModifica();
    });
}

void TEditorFerriCampata::Imposta(const checks::TFerriFacceSezione& f, const QString& sezione)
{
    iniziale_ = f;
    Gruppo->setTitle("Armature della sezione: " + sezione);
    const std::pair<QSpinBox*, int> valori[] = {
        {NumInf, f.NumInf}, {DiamInf, f.DiamInf}, {NumSup, f.NumSup}, {DiamSup, f.DiamSup}};
    for (const auto& [b, x] : valori) {
        b->blockSignals(true);
        b->setValue(x);
        b->blockSignals(false);
    }
}

// The four values are written over a copy of the loaded record, so its other data, if it has any,
// stays with the bars.
checks::TFerriFacceSezione TEditorFerriCampata::Ferri() const
{
    auto f = iniziale_;
    f.NumInf = NumInf->value();
    f.DiamInf = static_cast<uint8_t>(DiamInf->value());
    f.NumSup = NumSup->value();
    f.DiamSup = static_cast<uint8_t>(DiamSup->value());
    return f;
}

bool TEditorFerriCampata::Modificata() const
{
    const auto f = Ferri();
    return f.NumInf != iniziale_.NumInf || f.DiamInf != iniziale_.DiamInf || f.NumSup != iniziale_.NumSup ||
           f.DiamSup != iniziale_.DiamSup;
}

// ---------------------------------------------------------------------------

TEditorStaffe::TEditorStaffe(QWidget* parent) : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Gruppo = new QGroupBox("Staffe", this);
    v->addWidget(Gruppo);
    auto* f = new QFormLayout(Gruppo);
    Diametro = new QSpinBox(Gruppo);
    Diametro->setRange(6, 20);
    Diametro->setSingleStep(2);
    Diametro->setPrefix("Ø");
    Diametro->setSuffix(" mm");
    Diametro->setToolTip("Diametro delle staffe, lo stesso in tutte le zone");
    Bracci = new QSpinBox(Gruppo);
    Bracci->setRange(2, 10);
    BracciY = new QSpinBox(Gruppo);
    BracciY->setRange(2, 10);
    BracciY->setToolTip("Bracci delle staffe che portano il taglio lungo x");
    f->addRow("Diametro", Diametro);
    EtichettaBracci = new QLabel("Bracci", Gruppo);
    f->addRow(EtichettaBracci, Bracci);
    EtichettaBracciY = new QLabel("Bracci // x", Gruppo);
    f->addRow(EtichettaBracciY, BracciY);
    // The rows for three zones are created once and kept for good. Imposta names them and hides
    // those beyond the element's number of zones, so they need not be rebuilt for each element.
    for (std::size_t k = 0; k < 3; ++k) {
        auto* p = new QSpinBox(Gruppo);
        p->setRange(50, 400);
        p->setSingleStep(10);
        p->setSuffix(" mm");
        p->setToolTip("Passo delle staffe della zona");
        Passi[k] = p;
        NomiZone[k] = new QLabel(Gruppo);
        f->addRow(NomiZone[k], p);
    }
    auto* ripristina = new QPushButton("Ripristina", Gruppo);
    ripristina->setToolTip("Torna alle staffe del risultato mostrato");
    f->addRow(ripristina);
    for (auto* b : {Diametro, Bracci, BracciY, Passi[0], Passi[1], Passi[2]})
        connect(b, qOverload<int>(&QSpinBox::valueChanged), this, [this](int) {
            if (OnModifica)
                OnModifica();
        });
    // Puts the values back without going through Imposta, since titles, labels and visible zones
    // do not change. All signals stay blocked until the last field is set, so the callback sees
    // one complete set of stirrups.
    connect(ripristina, &QPushButton::clicked, this, [this] {
        for (auto* b : {Diametro, Bracci, BracciY, Passi[0], Passi[1], Passi[2]})
            b->blockSignals(true);
        Diametro->setValue(iniziale_.Diametro);
        Bracci->setValue(iniziale_.Bracci);
        BracciY->setValue(iniziale_.BracciY);
        for (std::size_t k = 0; k < 3; ++k)
            Passi[k]->setValue(static_cast<int>(std::lround(iniziale_.Passi[k])));
        for (auto* b : {Diametro, Bracci, BracciY, Passi[0], Passi[1], Passi[2]})
            b->blockSignals(false);
        if (OnModifica)
            OnModifica();
    });
}

// Adapts one editor to beams and columns: a column has arms along both axes and zones named from
// head to foot, a beam one number of arms and zones along its span. When bracci is false the arms
// are shown but cannot be changed, and Staffe then leaves them as loaded.
void TEditorStaffe::Imposta(const checks::TStaffeElementoCA& s, bool colonna, bool bracci)
{
    iniziale_ = s;
    Gruppo->setTitle(s.Date ? "Staffe (assegnate)" : "Staffe (progettate dalla verifica)");
    for (auto* b : {Diametro, Bracci, BracciY, Passi[0], Passi[1], Passi[2]})
        b->blockSignals(true);
    Diametro->setValue(s.Diametro);
    // The fields hold 2 to 10 arms, so a loaded 12 is shown as 10. This touches the display alone:
    // the loaded number stays in iniziale_.
    Bracci->setValue(std::clamp(s.Bracci, 2, 10));
    BracciY->setValue(std::clamp(s.BracciY, 2, 10));
    Bracci->setEnabled(bracci);
    BracciY->setEnabled(bracci);
    Bracci->setToolTip(colonna ? "Bracci delle staffe che portano il taglio lungo y"
                               : "Bracci verticali delle staffe");
    EtichettaBracci->setText(colonna ? "Bracci // y" : "Bracci");
    BracciY->setVisible(colonna);
    EtichettaBracciY->setVisible(colonna);
    const char* nomiCampata[3] = {"Inizio", "Mezzeria", "Fine"};
    const char* nomiColonna[3] = {"Testa", "Mezzeria", "Piede"};
    for (std::size_t k = 0; k < 3; ++k) {
        // Zones from NumZone on are hidden. An element with a single zone has it named after its
        // whole length: a beam zone of 450 cm reads "Tutta la luce (450 cm)".
        const bool c = static_cast<int>(k) < s.NumZone;
        Passi[k]->setValue(static_cast<int>(std::lround(s.Passi[k])));
        Passi[k]->setVisible(c);
        NomiZone[k]->setVisible(c);
        const char* nome = s.NumZone == 1 ? (colonna ? "Tutta l'altezza" : "Tutta la luce")
                                           : (colonna ? nomiColonna[k] : nomiCampata[k]);
        NomiZone[k]->setText(QString("%1 (%2 cm)").arg(nome).arg(std::lround(s.Lunghezze[k])));
    }
    for (auto* b : {Diametro, Bracci, BracciY, Passi[0], Passi[1], Passi[2]})
        b->blockSignals(false);
}

// Writes the fields over a copy of the loaded stirrups. Arms are taken only from enabled fields,
// because a disabled one may show a clamped number; spacings only for the zones the element has,
// so the hidden ones keep their loaded values.
checks::TStaffeElementoCA TEditorStaffe::Staffe() const
{
    auto s = iniziale_;
    s.Diametro = Diametro->value();
    if (Bracci->isEnabled()) {
        s.Bracci = Bracci->value();
        s.BracciY = BracciY->value();
    }
    for (std::size_t k = 0; k < 3; ++k)
        if (static_cast<int>(k) < s.NumZone)
            s.Passi[k] = static_cast<float>(Passi[k]->value());
    return s;
}

// Spacings are compared after rounding to whole mm, as the fields show them. A designed spacing of
// 166.67 appears as 167 and comes back as 167; compared as it is, it would look edited by the
// user.
bool TEditorStaffe::Modificata() const
{
    const auto s = Staffe();
    bool diversa = s.Diametro != iniziale_.Diametro || s.Bracci != iniziale_.Bracci || s.BracciY != iniziale_.BracciY;
    for (std::size_t k = 0; k < 3; ++k)
        diversa = diversa || std::lround(s.Passi[k]) != std::lround(iniziale_.Passi[k]);
    return diversa;
}

// ---------------------------------------------------------------------------

TFormRisultatiElemento::TFormRisultatiElemento(QWidget* parent) : QWidget(parent)
{
    resize(640, 520);
    NextInspector1 = new QTreeWidget(this);
    NextInspector1->setColumnCount(2);
    NextInspector1->setHeaderLabels({"Voce", "Valore"});
    NextInspector1->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    NextInspector1->setColumnWidth(0, 290);
    NextInspector1->setAlternatingRowColors(false);
    connect(NextInspector1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem*) { AdattaColonnaVoci(); });
    // The viewport is watched, not the tree, because its width is what the columns have to share:
    // it also changes when a scroll bar appears while the tree keeps its size.
    NextInspector1->viewport()->installEventFilter(this);

    PanelErrore = new QFrame(this);
    auto* pe = new QHBoxLayout(PanelErrore);
    pe->setContentsMargins(0, 0, 0, 0);
    LabelErrore = new QLabel(PanelErrore);
    LabelErrore->setWordWrap(true);
    LabelErrore->setMargin(4);
    pe->addWidget(LabelErrore);
    PanelErrore->hide();

    auto* destra = new QWidget(this);
    destra_ = destra;
    auto* vd = new QVBoxLayout(destra);
    vd->setContentsMargins(0, 0, 0, 0);
    TabSet1 = new QTabBar(destra);
    Disegno = new TDisegnoSezioneCA(destra);
    Disegno->installEventFilter(this);
    EditorFerri = new TEditorFerriColonna(destra);
    EditorFerri->hide();
    EditorFerriCampata = new TEditorFerriCampata(destra);
    EditorFerriCampata->hide();
    EditorStaffe = new TEditorStaffe(destra);
    EditorStaffe->hide();
    EditorFerriComposta = new TEditorFerriComposta(destra);
    EditorFerriComposta->hide();
    vd->addWidget(TabSet1);
    vd->addWidget(Disegno, 1);
    vd->addWidget(EditorFerri);
    vd->addWidget(EditorFerriCampata);
    vd->addWidget(EditorStaffe);
    vd->addWidget(EditorFerriComposta);
    // Without the picture the tabs stay at the top.
    vd->addStretch(0);

    // The picture and its editors scroll: docked beside two other windows
    // their least width (the editors' ~290 px) left the rows' captions cut
    // to "…"; now the rows take what their captions need and the panel
    // scrolls sideways in the rest.
    auto* pannello = new TPannelloScorrevole(this);
    pannello_ = pannello;
    pannello->setWidget(destra);
    // Lets the content grow with the panel. When the panel gets narrower than the content's least
    // size, the content keeps that size and the scroll bars appear.
    pannello->setWidgetResizable(true);
    pannello->setFrameShape(QFrame::NoFrame);
    pannello->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* split = new QSplitter(this);
    split_ = split;
    // The rows keep room for their captions beside the picture and its
    // editors: docked between two other windows the tree was squeezed to
    // a strip of "…".
    NextInspector1->setMinimumWidth(190);
    split->setChildrenCollapsible(false);
    split->addWidget(NextInspector1);
    split->addWidget(pannello);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    BtNascondi = new QPushButton("Nascondi", this);
    Bt_Verifica = new QPushButton("Verifica", this);
    Bt_Verifica->setToolTip("Verifica di nuovo l'elemento; il risultato è salvato solo se confermato");
    Bt_Verifica->hide();
    BtSezioni = new QPushButton("Sezioni", this);
    BtSezioni->setToolTip("Le sezioni di verifica dell'elemento, con ferri e sollecitazioni");
    BtSezioni->hide();
    BtModuloXlam = new QPushButton("Modulo Xlam", this);
    BtModuloXlam->setToolTip("Apre il modulo dei pannelli Xlam sull'elemento (nulla torna al risultato)");
    BtModuloXlam->hide();
    auto* basso = new QHBoxLayout;
    basso->addWidget(Bt_Verifica);
    basso->addWidget(BtSezioni);
    basso->addWidget(BtModuloXlam);
    basso->addStretch(1);
    basso->addWidget(BtNascondi);
    auto* v = new QVBoxLayout(this);
    v->addWidget(split, 1);
    v->addWidget(PanelErrore);
    v->addLayout(basso);

    connect(BtNascondi, &QPushButton::clicked, this, &QWidget::hide);
    connect(Bt_Verifica, &QPushButton::clicked, this, [this] {
        // A copy: the call refills this window and may set a new one.
        if (auto f = OnVerifica)
            f();
    });
    connect(BtModuloXlam, &QPushButton::clicked, this, [this] {
        if (auto f = OnModuloXlam)
            f();
    });
    // The section passed on is numbered from 1, unlike the callbacks for the picture and the
    // span's bars, which count from 0. Without tabs the current index is -1 and becomes 0, so
    // section 1 is asked for.
    connect(BtSezioni, &QPushButton::clicked, this, [this] {
        if (auto f = OnSezioniVerifica)
            f(std::max(0, TabSet1->currentIndex()) + 1);
    });
    // Finds the row number from the item's pointer, since voci_ follows the order of the result's
    // rows. When the tree is cleared the current item becomes null, and nothing is selected.
    connect(NextInspector1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it, QTreeWidgetItem*) {
        const auto pos = std::find(voci_.begin(), voci_.end(), it);
        if (pos != voci_.end())
            SelezionaRiga(static_cast<int>(pos - voci_.begin()));
    });
    connect(TabSet1, &QTabBar::currentChanged, this, [this](int) {
        CaricaFerriCampata();
        AggiornaDisegno();
    });
    EditorFerri->OnModifica = [this] {
        if (OnFerriModificati)
            EsitoModificaFerri(OnFerriModificati(EditorFerri->Armatura()), EditorFerri->Modificata());
    };
    // The editor holds one section at a time and is refilled when the tab changes, so its own
    // Modificata speaks for the section in view. The flag modificateCampata_ adds the edits made
    // on the other tabs.
    EditorFerriCampata->OnModifica = [this] {
        if (OnFerriCampataModificati)
            EsitoModificaFerri(OnFerriCampataModificati(std::max(0, TabSet1->currentIndex()),
                                                        EditorFerriCampata->Ferri()),
                               EditorFerriCampata->Modificata() || modificateCampata_);
    };
    EditorFerriComposta->OnModifica = [this] {
        if (OnFerriCompostaModificati)
            EsitoModificaFerri(OnFerriCompostaModificati(EditorFerriComposta->Ferri()),
                               EditorFerriComposta->Modificata());
    };
    EditorStaffe->OnModifica = [this] {
        if (OnStaffeModificate)
            EsitoModificaFerri(OnStaffeModificate(EditorStaffe->Staffe()), EditorStaffe->Modificata());
    };
}

// Ends every edit. An error text is shown in red and disables the check button, and the picture
// stays as it was. An empty text enables the button, shows or hides the notice that the results
// belong to the earlier bars, and redraws the section.
void TFormRisultatiElemento::EsitoModificaFerri(const std::string& errore, bool modificata)
{
    if (!errore.empty()) {
        LabelErrore->setText(QString::fromStdString(errore));
        LabelErrore->setStyleSheet("background: rgb(255,0,0); color: white; font-weight: bold;");
        PanelErrore->show();
        Bt_Verifica->setEnabled(false);
        return;
    }
    Bt_Verifica->setEnabled(true);
    if (modificata) {
        LabelErrore->setText("Armature modificate: premere \"Verifica\" per verificarle; i risultati mostrati "
                             "sono ancora quelli delle armature precedenti.");
        LabelErrore->setStyleSheet("background: rgb(255,255,225); color: black; font-weight: bold;");
        PanelErrore->show();
    } else {
        PanelErrore->hide();
    }
    // Remembered after the notice has been decided, for the edits that follow on other sections.
    // It stays set until Mostra loads a result again.
    if (EditorFerriCampata->Modificata())
        modificateCampata_ = true;
    AggiornaDisegno();
}

// Loads the bars of the current tab's section into the span editor. The editor appears only when
// the bars can be read, an edit can be reported and the section has bars to offer; otherwise it is
// hidden.
void TFormRisultatiElemento::CaricaFerriCampata()
{
    const int k = std::max(0, TabSet1->currentIndex());
    std::optional<checks::TFerriFacceSezione> f;
    if (FerriCampataDi && OnFerriCampataModificati)
        f = FerriCampataDi(k);
    EditorFerriCampata->setVisible(f.has_value());
    if (f)
        EditorFerriCampata->Imposta(*f, TabSet1->tabText(k));
}

void TFormRisultatiElemento::ImpostaFerri(const checks::TArmaturaPilastro& a)
{
    EditorFerri->Imposta(a);
    EditorFerri->show();
    Bt_Verifica->setEnabled(true);
}

// The picture is refreshed after the editor is shown, since AggiornaDisegno keeps the side panel
// open for this editor even when there is no section to draw.
void TFormRisultatiElemento::ImpostaFerriComposta(const checks::TFerriColonnaComposta& f)
{
    EditorFerriComposta->Imposta(f);
    EditorFerriComposta->show();
    Bt_Verifica->setEnabled(true);
    AggiornaDisegno();
}

void TFormRisultatiElemento::ImpostaStaffe(const checks::TStaffeElementoCA& s, bool colonna, bool bracci)
{
    EditorStaffe->Imposta(s, colonna, bracci);
    EditorStaffe->show();
}

// The callback is dropped together with the editor, so that a later Mostra finds it empty and
// keeps the editor hidden.
void TFormRisultatiElemento::NascondiFerri()
{
    EditorFerri->hide();
    OnFerriModificati = nullptr;
}

QTreeWidgetItem* TFormRisultatiElemento::Voce(int i) const
{
    return i >= 0 && i < static_cast<int>(voci_.size()) ? voci_[static_cast<std::size_t>(i)] : nullptr;
}

// Fills the window with a new result. The rows are made in two passes, then columns, tabs,
// buttons, editors and picture follow. Buttons appear according to the callbacks set at this
// moment, so a callback given afterwards does not show its button until the next call.
void TFormRisultatiElemento::Mostra(const checks::TRisultatiElemento& r)
{
    righe_ = r;
    setWindowTitle(QString::fromStdString(r.Titolo));
    NextInspector1->clear();
    voci_.assign(r.Righe.size(), nullptr);
    for (std::size_t i = 0; i < r.Righe.size(); ++i) {
        const auto& riga = r.Righe[i];
        // A parent has to come before its children in the list. The entry of a parent not made yet
        // is still null, and the row would end at the top level.
        QTreeWidgetItem* padre = riga.Padre >= 0 ? voci_[static_cast<std::size_t>(riga.Padre)] : nullptr;
        auto* it = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(NextInspector1);
        it->setText(0, QString::fromStdString(riga.Didascalia));
        if (riga.Dominio < 0)
            it->setText(1, QString::fromStdString(riga.Valore));
        // The whole caption and value stay readable where the column cuts them.
        it->setToolTip(0, QString::fromStdString(riga.Messaggio.empty() ? riga.Didascalia
                                                                          : riga.Didascalia + "\n" + riga.Messaggio));
        if (riga.Dominio < 0 && !riga.Valore.empty())
            it->setToolTip(1, QString::fromStdString(riga.Valore));
        MarcaRigaRisultato(it, riga.Esito);
        voci_[i] = it;
    }
    // The second pass needs the complete tree: a row knows its children only now, both for opening
    // it and for writing the smallest factor of a group.
    for (std::size_t i = 0; i < r.Righe.size(); ++i) {
        const auto& riga = r.Righe[i];
        if (riga.Dominio >= 0) {
            auto* b = new QPushButton(QString::fromStdString(riga.Valore));
            b->setEnabled(static_cast<bool>(OnDominio));
            if (!OnDominio)
                b->setToolTip("Dominio non disponibile: il risultato non registra la posizione delle armature");
            // The two numbers are copied into the button's handler, so it does not depend on the
            // row's place in a list that the next Mostra replaces. The tree takes ownership of the
            // button.
            const int k = riga.Dominio, blocco = riga.BloccoDominio;
            connect(b, &QPushButton::clicked, this, [this, k, blocco] {
                if (OnDominio)
                    OnDominio(k, blocco);
            });
            NextInspector1->setItemWidget(voci_[i], 1, b);
        }
        voci_[i]->setExpanded(riga.Espansa);
        // A group shows its smallest factor, read at a glance when closed.
        if (riga.Dominio < 0 && riga.Valore.empty() && voci_[i]->childCount() > 0) {
            const int m = checks::CoeffMinimoFigli(r, static_cast<int>(i));
            if (m >= 0)
                voci_[i]->setText(1, "S min " + QString::fromStdString(r.Righe[static_cast<std::size_t>(m)].Valore).trimmed());
        }
    }
    // Measured once more after the loop, because the "S min" texts have just been added and count
    // in the width of the values.
    AdattaColonnaVoci();
    // Removing and adding tabs would fire currentChanged at each step and ask the callbacks for
    // sections of a half-built bar. The editor and the picture are loaded once, at the end.
    TabSet1->blockSignals(true);
    while (TabSet1->count() > 0)
        TabSet1->removeTab(0);
    for (const auto& s : r.Sezioni)
        TabSet1->addTab(QString::fromStdString(s));
    TabSet1->setCurrentIndex(0);
    TabSet1->blockSignals(false);
    TabSet1->setMinimumHeight(TabSet1->sizeHint().height());
    PanelErrore->hide();
    Bt_Verifica->setVisible(static_cast<bool>(OnVerifica));
    Bt_Verifica->setEnabled(true);
    BtSezioni->setVisible(static_cast<bool>(OnSezioniVerifica));
    BtModuloXlam->setVisible(static_cast<bool>(OnModuloXlam));
    Disegno->setToolTip(OnSezioniVerifica ? "Clic: la sezione di verifica con ferri e sollecitazioni" : "");
    // A window of another element does not keep the editor of a column.
    if (!OnFerriModificati)
        EditorFerri->hide();
    if (!OnStaffeModificate)
        EditorStaffe->hide();
    if (!OnFerriCompostaModificati)
        EditorFerriComposta->hide();
    modificateCampata_ = false;
    CaricaFerriCampata();
    AggiornaDisegno();
}

// Measures every row, closed ones included, sets the width of the caption column and breaks the
// values that do not fit. It runs on filling, on opening a group and when the viewport is resized
// or shown. The width it leaves in larghezzaRighe_ is what DividiRighePannello works from.
void TFormRisultatiElemento::AdattaColonnaVoci()
{
    // The captions as wide as they are ("Flessione Composta" read whole,
    // not "Flessione Com..."), as long as the values keep their whole width
    // beside them or the captions take no more than half the view: the rows
    // are read without scrolling sideways, in the narrow panel beside the
    // viewer too.
    int voci = 0, valori = 0;
    // Each row at its own font (a failed row is bold) and with its mark's
    // icon: measured at the tree's plain font, a failed caption such as
    // "Capacità della sezione" was cut.
    const QFontMetrics fmBase = NextInspector1->fontMetrics();
    auto metrica = [&](const QTreeWidgetItem* it, int c) {
        // A row without a font of its own is drawn at the tree's.
        return it->data(c, Qt::FontRole).isValid() ? QFontMetrics(it->font(c).resolve(NextInspector1->font())) : fmBase;
    };
    const int icona = NextInspector1->iconSize().isValid() ? NextInspector1->iconSize().width()
                                                           : NextInspector1->style()->pixelMetric(QStyle::PM_SmallIconSize);
    // A row's value as the rows give it (the tree's text may be wrapped).
    auto valore = [this](std::size_t k) {
        const auto& riga = righe_.Righe[k];
        return riga.Dominio < 0 && !riga.Valore.empty() ? QString::fromStdString(riga.Valore) : voci_[k]->text(1);
    };
    // Both sizes bound the loop and null entries are skipped, because the function can be called
    // by the tree's signals and events at times other than the end of Mostra.
    for (std::size_t k = 0; k < voci_.size() && k < righe_.Righe.size(); ++k) {
        if (!voci_[k])
            continue;
        // A top-level row is already indented once for its arrow, so the count starts from 1: a
        // child of a group stands two indentations in.
        int livello = 1;
        for (QTreeWidgetItem* p = voci_[k]->parent(); p; p = p->parent())
            ++livello;
        const int conIcona = voci_[k]->icon(0).isNull() ? 0 : icona + 4;
        voci = std::max(voci, livello * NextInspector1->indentation() + conIcona +
                                  metrica(voci_[k], 0).horizontalAdvance(voci_[k]->text(0)) + 12);
        valori = std::max(valori, metrica(voci_[k], 1).horizontalAdvance(valore(k)) + 12);
    }
    // What the rows need when docked: the captions whole and the values
    // beside them, a long value on as many lines as it needs (below).
    const bool agganciata = qobject_cast<QSplitter*>(parentWidget()) != nullptr;
    larghezzaRighe_ = voci + std::min(valori, MinimoValoriAgganciata);
    const int vista = NextInspector1->viewport()->width();
    // A long value goes on several lines (below): the captions keep at
    // least half the view beside it.
    // Docked, narrow, the captions stay whole down to a strip of values.
    const int limite = std::max({vista / 2, vista - valori, agganciata ? vista - MinimoValoriAgganciata : 0});
    const int colonna = std::max(40, std::min(voci, limite));
    NextInspector1->setColumnWidth(0, colonna);
    // A value longer than its column (a composite column's section beside
    // its joint) goes on as many lines as it needs, broken between words,
    // rather than cut at the window's edge; the tooltip keeps it on one.
    const int spazio = vista - colonna - 12;
    for (std::size_t k = 0; k < voci_.size() && k < righe_.Righe.size(); ++k) {
        const auto& riga = righe_.Righe[k];
        if (!voci_[k] || riga.Dominio >= 0 || riga.Valore.empty())
            continue;
        const QString intero = QString::fromStdString(riga.Valore);
        const QFontMetrics fm = metrica(voci_[k], 1);
        QString testo = intero;
        // Values are broken only in a visible window and where more than 40 pixels are left, since
        // otherwise the width is not yet the final one or is too small to be worth it. With 100
        // pixels and words of 60, 50 and 30, the first stays alone and the other two share the
        // second line. A single word wider than the space is not split.
        if (isVisible() && spazio > 40 && fm.horizontalAdvance(intero) > spazio) {
            testo.clear();
            QString linea;
            for (const QString& parola : intero.split(' ')) {
                const QString prova = linea.isEmpty() ? parola : linea + ' ' + parola;
                if (!linea.isEmpty() && fm.horizontalAdvance(prova) > spazio) {
                    testo += (testo.isEmpty() ? QString() : QString('\n')) + linea;
                    linea = parola;
                } else {
                    linea = prova;
                }
            }
            testo += (testo.isEmpty() ? QString() : QString('\n')) + linea;
        }
        // The text is set only when it differs, so that a pass which changes nothing does not make
        // the tree lay out its rows again.
        if (voci_[k]->text(1) != testo)
            voci_[k]->setText(1, testo);
    }
}

void TFormRisultatiElemento::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    DividiRighePannello();
}

void TFormRisultatiElemento::DividiRighePannello()
{
    // Docked beside others (the frame's splitter) the window is narrow:
    // the rows take the width
    // their captions and values need, the panel at least its least width,
    // and where there is room for both the panel its whole width.
    // Hosted in a plain panel (the check viewer's detail beside its view)
    // or floating, the window keeps its own layout unless the rows and the
    // editors do not stand side by side there: then they stack as when
    // docked. Beside the editors the rows never get less than their
    // captions and values need: at the splitter's own shares (3 to 1) a
    // column's window 640 px wide, floating over the model, cut
    // "Flessione Composta Deviata" and "Resistenza a compressione".
    const bool agganciata = qobject_cast<QSplitter*>(parentWidget()) != nullptr;
    const bool sola = isWindow();
    if ((!sola && !parentWidget()) || pannello_->isHidden() || !split_)
        return;
    // The handle takes its part of the splitter, so the two sizes given to setSizes add up to this
    // figure and not to the full width.
    const int totale = split_->width() - split_->handleWidth();
    if (totale <= 0)
        return;
    const int bordo = NextInspector1->frameWidth() * 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int righe = larghezzaRighe_ + bordo;
    const int intero = pannello_->widget() ? pannello_->widget()->sizeHint().width() : MinimoPannello;
    // Where the rows and the editors' least width do not stand side by
    // side (three windows docked in one frame), the picture and its
    // editors go under the rows at the window's whole width: beside them
    // they were a strip of ~120 px that cut every group's title and field.
    const int minimoEditori = pannello_->widget() ? pannello_->widget()->minimumSizeHint().width() : MinimoPannello;
    // Beside the rows the panel scrolls down: its bar comes out of its width.
    const int minimoAccanto = minimoEditori + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int affiancati = righe + split_->handleWidth() + minimoAccanto;
    // Floating, the window first widens, within its screen, until they do
    // (divided again on the resize that follows).
    if (sola && split_->width() < affiancati) {
        const QScreen* schermo = screen();
        const int massimo = schermo ? schermo->availableGeometry().width() : width();
        // The missing width is added to the window's own, which keeps the margins around the
        // splitter. A window of 640 with a splitter of 618 and 700 needed goes to 722, or to the
        // screen's width if that is less. The resize event brings control back here, and at the
        // screen's limit the function goes on with what there is.
        const int nuova = std::min(width() + affiancati - split_->width(), massimo);
        if (nuova > width()) {
            resize(nuova, height());
            return;
        }
    }
    const bool sotto = split_->width() < affiancati;
    if (!agganciata && !sotto) {
        if (split_->orientation() != Qt::Horizontal) {
            // Back beside the rows at the layout's own shares (3 to 1),
            // the panel never under its least width.
            split_->setOrientation(Qt::Horizontal);
            pannello_->updateGeometry();
            // A quarter of the width matches the stretch of 3 to 1: of 1000 pixels the panel gets
            // 250, or more if its editors need it.
            const int pannello = std::min(totale, std::max(minimoEditori, totale / 4));
            split_->setSizes({totale - pannello, pannello});
        }
        // What the user set is kept while both read whole; else the panel
        // its whole width where there is room, the rows the rest.
        if (const QList<int> d = split_->sizes(); d.size() == 2 && (d[0] < righe || d[1] < minimoAccanto)) {
            // The limits are in order because this branch is reached only when rows, handle and
            // panel fit side by side. With 800 to share, rows of 300 and a panel that would like
            // 400, each gets 400; if the panel would like 600, the rows stop at their 300 and it
            // gets 500.
            const int albero = std::clamp(totale - intero, righe, totale - minimoAccanto);
            split_->setSizes({albero, totale - albero});
        }
        return;
    }
    // The panel's least size depends on the splitter's direction, so its hint is refreshed after
    // each turn; with the old one the new sizes would be held to the wrong minimum.
    if (split_->orientation() != (sotto ? Qt::Vertical : Qt::Horizontal)) {
        split_->setOrientation(sotto ? Qt::Vertical : Qt::Horizontal);
        pannello_->updateGeometry();
    }
    if (sotto) {
        const int alto = split_->height() - split_->handleWidth();
        if (alto <= 0)
            return;
        // The rows as high as those in view need, between a few rows and
        // two fifths of the window; the picture and editors the rest.
        int visibili = 0;
        // A row is in view when all its ancestors are open, however deep it lies. Scrolling plays
        // no part here: the count serves to find the height that would avoid it.
        for (QTreeWidgetItemIterator it(NextInspector1); *it; ++it) {
            bool inVista = true;
            for (QTreeWidgetItem* p = (*it)->parent(); p && inVista; p = p->parent())
                inVista = p->isExpanded();
            visibili += inVista ? 1 : 0;
        }
        const int riga = NextInspector1->fontMetrics().height() + 4;
        const int serve = NextInspector1->header()->height() + visibili * riga + bordo;
        // With rows of 20 pixels and 400 to share, the tree gets between 100 and 160: if it needs
        // 300 it stops at 160 and the panel has 240. In a very low window the lower limit shrinks
        // to the height there is, which also keeps the two limits in order.
        const int albero = std::clamp(serve, std::min(alto, 5 * riga), std::max(5 * riga, alto * 2 / 5));
        split_->setSizes({albero, std::max(0, alto - albero)});
        return;
    }
    // The rows get what the panel does not need, or their own width if that is more, but leave the
    // panel its least strip. The clamp that follows takes the larger of its two bounds as the
    // upper one, so it stays valid when the splitter is narrower than both minimums together.
    int albero = std::max(totale - intero, std::min(righe, totale - MinimoPannello));
    albero = std::clamp(albero, NextInspector1->minimumWidth(), std::max(NextInspector1->minimumWidth(),
                                                                           totale - MinimoPannello));
    split_->setSizes({albero, totale - albero});
}

// Watches the tree's viewport and the section's picture. Both events are passed on after use, so
// the widgets still handle them in their own way. The click goes through the button so that the
// same handler works out the section from the current tab.
bool TFormRisultatiElemento::eventFilter(QObject* o, QEvent* e)
{
    if (o == NextInspector1->viewport() && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
        AdattaColonnaVoci();
    // A click on the section's picture opens the check-section viewer on
    // that section, as "Sezioni" does.
    if (o == Disegno && e->type() == QEvent::MouseButtonRelease && OnSezioniVerifica)
        BtSezioni->click();
    return QWidget::eventFilter(o, e);
}

// Hands the row to the docking form's helpers together with the message panel and the tabs. If the
// tab changes as a result, its signal reloads the span editor and the picture. A row outside the
// result is ignored.
void TFormRisultatiElemento::SelezionaRiga(int i)
{
    if (i < 0 || i >= static_cast<int>(righe_.Righe.size()))
        return;
    TFormDock::MostraMessaggioVoce(righe_, i, PanelErrore, LabelErrore);
    TFormDock::AllineaTabSetAVoce(righe_, i, TabSet1);
}

// Decides whether the side panel is needed, moves the tabs accordingly and draws the current
// section. DisegnoCompostaDi comes first when both sources are set. Either source may throw, and
// the exception's text then takes the place of the picture.
void TFormRisultatiElemento::AggiornaDisegno()
{
    // Without tabs the element has one section: entry 0.
    const bool schede = TabSet1->count() > 0;
    const int k = schede ? TabSet1->currentIndex() : 0;
    // A window whose element has no section picture gives its rows the room.
    Disegno->setVisible(static_cast<bool>(SezioneDi));
    // The composite column's bar editor stands there without a picture;
    // tabs without a picture go over the rows.
    const bool pannello = SezioneDi || DisegnoCompostaDi || !EditorFerriComposta->isHidden();
    PosizionaSchede(pannello);
    destra_->setVisible(pannello);
    pannello_->setVisible(pannello);
    if (DisegnoCompostaDi) {
        Disegno->setVisible(true);
        try {
            const auto s = DisegnoCompostaDi();
            // The map keeps the diameters in ascending order: four bars of 20 and two of 16 read
            // "2Ø16 + 4Ø20".
            std::map<int, int> per;
            for (const auto& b : s.Barre)
                ++per[static_cast<int>(std::lround(b.d))];
            QString t;
            for (const auto& [d, c] : per)
                t += (t.isEmpty() ? "" : " + ") + QString::number(c) + "Ø" + QString::number(d);
            Disegno->Imposta(s, t.isEmpty() ? QString("senza barre") : t);
        } catch (const std::exception& e) {
            Disegno->Svuota(QString::fromStdString(e.what()));
        }
        return;
    }
    // A negative index means that there are tabs but none is current, so there is no section to
    // ask for.
    if (!SezioneDi || k < 0) {
        Disegno->Svuota("Disegno della sezione non disponibile");
        return;
    }
    try {
        const auto s = SezioneDi(k);
        int n = 0;
        std::map<int, int> per;
        for (const auto& f : s.Ferri)
            ++per[f.DiamNom], ++n;
        QString t;
        for (const auto& [d, c] : per)
            t += (t.isEmpty() ? "" : " + ") + QString::number(c) + "Ø" + QString::number(d);
        if (NotaSezioneDi)
            if (const std::string nota = NotaSezioneDi(k); !nota.empty())
                t += (t.isEmpty() ? "" : "; ") + QString::fromStdString(nota);
        Disegno->Imposta(s, schede ? TabSet1->tabText(k) + ": " + t : t);
    } catch (const std::exception& e) {
        Disegno->Svuota(QString::fromStdString(e.what()));
    }
}

// The tabs live above the picture or, when the side panel is hidden, above the rows: left inside
// the hidden panel they would vanish with it and the sections could not be chosen. If they already
// stand in the right place, only their visibility is updated.
void TFormRisultatiElemento::PosizionaSchede(bool conDisegno)
{
    auto* v = qobject_cast<QVBoxLayout*>(layout());
    auto* vd = qobject_cast<QVBoxLayout*>(destra_->layout());
    if (!v || !vd)
        return;
    QWidget* dove = conDisegno ? destra_ : this;
    TabSet1->setVisible(TabSet1->count() > 0);
    if (TabSet1->parentWidget() == dove)
        return;
    // Moving the bar must not look like a change of tab, which would call AggiornaDisegno again
    // while it is still running.
    const QSignalBlocker blocca(TabSet1);
    if (conDisegno) {
        v->removeWidget(TabSet1);
        TabSet1->setParent(destra_);
        vd->insertWidget(0, TabSet1);
    } else {
        vd->removeWidget(TabSet1);
        TabSet1->setParent(this);
        v->insertWidget(v->indexOf(split_), TabSet1);
    }
    // Qt hides a widget when it gets a new parent, so the bar has to be shown again after the
    // move.
    TabSet1->setVisible(TabSet1->count() > 0);
}

// Shows the window inside a host. A splitter keeps the windows it already has beside this one; any
// other host shows one result window at a time. With a null host the window is simply shown where
// it is.
void TFormRisultatiElemento::MostraIn(QWidget* ospite)
{
    // A splitter host (the docking frame) keeps its windows side by side.
    if (auto* fila = qobject_cast<QSplitter*>(ospite)) {
        if (parentWidget() != fila) {
            hide();
            fila->addWidget(this);
            // The parent has changed, and with it the panel's least size and the limits of the
            // caption column, so both are worked out again for the docked state.
            pannello_->updateGeometry();
            AdattaColonnaVoci();
        }
        show();
        fila->window()->show();
        fila->window()->raise();
        return;
    }
    if (ospite) {
        if (parentWidget() != ospite) {
            hide();
            setParent(ospite);
            if (!ospite->layout()) {
                auto* l = new QVBoxLayout(ospite);
                l->setContentsMargins(0, 0, 0, 0);
            }
            ospite->layout()->addWidget(this);
            pannello_->updateGeometry();
        }
        // Only the host's direct children are searched, so result windows nested deeper in other
        // widgets are left alone.
        for (auto* altra : ospite->findChildren<TFormRisultatiElemento*>(Qt::FindDirectChildrenOnly))
            if (altra != this)
                altra->hide();
    }
    show();
    raise();
    // Refilled in place (a re-check) the rows may need another width.
    DividiRighePannello();
}

// A window with a parent refuses to close and stays where it is; one standing alone closes as
// usual.
void TFormRisultatiElemento::closeEvent(QCloseEvent* e)
{
    // Docked, the window is put away with "Nascondi".
    if (parentWidget())
        e->ignore();
    else
        e->accept();
}
