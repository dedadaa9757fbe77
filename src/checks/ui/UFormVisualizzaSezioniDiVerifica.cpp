/*
 * Shows the check sections of one element, chosen from a list, as a drawing with its text, outcome
 * and bar colours. Imposta copies the sections, fills the selector with its signals blocked and
 * then calls ComboBox2Change itself; later choices arrive there through the selector's signal.
 * ComboBox2Change shows one of two drawing widgets, TDisegnoPoligoniParete for a wall that has
 * drawing items and InputGr1 otherwise, and rewrites the fields that the previous choice filled.
 * TDisegnoPoligoniParete keeps its own copy of the items and works out their scale at each paint,
 * so a resize needs no further call.
 */
#include "checks/ui/UFormVisualizzaSezioniDiVerifica.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <limits>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "checks/ui/UFormRisultati.h"
#include "platform/ui/InputGrQt.h"

namespace {

// The brush codes of the section records: solid, clear, horizontal,
// vertical, forward and backward diagonal, cross, diagonal cross.
vantor::TStileRiempimento PennelloVsv(const checks::TGrafPoligono& g)
{
    using R = vantor::TStileRiempimento;
    // The position in the table is the code, so the entries cannot be reordered: 0 gives Pieno, 4
    // gives DiagonaleInversa, 7 gives Incrociato.
    static const R stili[] = {R::Pieno,           R::Vuoto,     R::Orizzontale, R::Verticale,
                              R::DiagonaleInversa, R::Diagonale, R::Croce,       R::Incrociato};
    // The unsigned cast lets one test catch both a negative code and one of 8 or more; either
    // gives Vuoto, so the outline is still drawn without a fill.
    const auto i = static_cast<std::size_t>(g.Brush_Style);
    return i < std::size(stili) ? stili[i] : R::Vuoto;
}

} // namespace

TDisegnoPoligoniParete::TDisegnoPoligoniParete(QWidget* parent) : QWidget(parent) { setMinimumSize(160, 160); }

void TDisegnoPoligoniParete::Imposta(const checks::TGrafPoligoni& p, const QString& didascalia)
{
    poligoni_ = p;
    didascalia_ = didascalia;
    update();
}

void TDisegnoPoligoniParete::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::black);
    // The caption, and on its second line why bars are missing.
    // Its height is what the words take at this width: a narrow window
    // wraps the reason onto a third line, which must not be cut.
    const int flagTesto = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRect testo =
        g.boundingRect(QRect(6, 4, std::max(1, width() - 12), std::max(1, height() - 8)), flagTesto, didascalia_);
    g.drawText(QRect(6, 4, std::max(1, width() - 12), testo.height()), flagTesto, didascalia_);
    // The drawing starts at least 44 pixels down, so a short caption does not change its scale: a
    // caption ending at 20 still gives 44, one ending at 50 gives 58.
    const int sottoTesto = std::max(44, testo.bottom() + 8);
    // The extents over every point of every item (a circle: its centre and radius).
    constexpr double Grande = std::numeric_limits<double>::max();
    // The limits start inverted, so the first point replaces both ends. If no item has a usable
    // point they stay inverted, and the test after the loop leaves just the caption on the white
    // ground.
    double x0 = Grande, x1 = -Grande, y0 = Grande, y1 = -Grande;
    for (const auto& e : poligoni_) {
        if (e.TipoElemGrafPoligono == checks::TEGP_Cerchio) {
            // A circle stores its centre in Vert[0] and its radius in Vert[1].X, so with fewer
            // than two points it is skipped, here and again when drawing.
            if (e.Vert.size() < 2)
                continue;
            // A tied bar counts 1 more in its radius, so that its outer ring is inside the extents
            // as well.
            const double r = e.Vert[1].X + (e.legatura ? 1 : 0);
            x0 = std::min(x0, e.Vert[0].X - r), x1 = std::max(x1, e.Vert[0].X + r);
            y0 = std::min(y0, e.Vert[0].Y - r), y1 = std::max(y1, e.Vert[0].Y + r);
            continue;
        }
        for (const auto& q : e.Vert) {
            x0 = std::min(x0, double(q.X)), x1 = std::max(x1, double(q.X));
            y0 = std::min(y0, double(q.Y)), y1 = std::max(y1, double(q.Y));
        }
    }
    if (x0 > x1 || y0 > y1)
        return;
    // The items fitted to the area under the caption, 12 pixels within the
    // other edges.
    vantor::TInputGr vista(width(), height());
    vista.Margini(12, sottoTesto, 12, 12, 0);
    vista.CalcolaScala(x0, y0, x1, y1);
    // Pixels per unit of the drawing, needed below to set least sizes in pixels and turn them back
    // into drawing units.
    const double scala = vista.R_Scala();
    vantor::TSuperficieQt superficie(g);
    vista.Disegna(superficie, [&](vantor::TInputGr& d) {
        for (const auto& e : poligoni_) {
            std::vector<vantor::TPointD> pol;
            for (const auto& q : e.Vert)
                pol.push_back({q.X, q.Y});
            switch (e.TipoElemGrafPoligono) {
            case checks::TEGP_Poligono:
                d.DisPolyLinea(pol, true, 1, e.Pen_Color, vantor::TStileLinea::Continua, e.Brush_Color, PennelloVsv(e));
                break;
            case checks::TEGP_Linea: d.DisPolyLinea(pol, false, 1, e.Pen_Color); break;
            case checks::TEGP_Cerchio: {
                if (e.Vert.size() < 2)
                    break;
                // Never below 1.5 px, so that a bar stays visible on a whole wall.
                const double r = std::max(1.5, scala * e.Vert[1].X);
                // DisCerchio is given a radius in drawing units, hence the division. With a scale
                // of 0.5 and a bar radius of 0.8 the bar would take 0.4 pixels; it is raised to
                // 1.5, and 3.0 units are passed.
                d.DisCerchio(e.Vert[0].X, e.Vert[0].Y, r / scala, 1, e.Pen_Color, e.Brush_Color, PennelloVsv(e));
                if (e.legatura) {
                    // The ring is 1 unit wider than the bar but at least one pixel outside it, or
                    // it would merge with the bar at small scales. In the same example 0.5 * 1.8
                    // is 0.9, so the ring goes to 2.5 pixels.
                    const double rl = std::max(r + 1.0, scala * (e.Vert[1].X + 1));
                    d.DisCerchio(e.Vert[0].X, e.Vert[0].Y, rl / scala, 1, e.Pen_Color, e.Brush_Color,
                                 vantor::TStileRiempimento::Vuoto);
                }
                break;
            }
            }
        }
    });
}

TFormVisualizzaSezioniDiVerifica::TFormVisualizzaSezioniDiVerifica(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Visualizza Sezioni Di Verifica");
    resize(862, 613);
    auto* h = new QHBoxLayout(this);
    InputGr1 = new TDisegnoSezioneCA(this);
    InputGr1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    h->addWidget(InputGr1, 1);
    InputGrParete = new TDisegnoPoligoniParete(this);
    InputGrParete->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    InputGrParete->hide();
    h->addWidget(InputGrParete, 1);
    auto* destra = new QWidget(this);
    destra->setFixedWidth(220);
    auto* v = new QVBoxLayout(destra);
    v->setContentsMargins(0, 0, 0, 0);
    ComboBox2 = new QComboBox(destra);
    v->addWidget(ComboBox2);
    Memo1 = new QPlainTextEdit(destra);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    v->addWidget(Memo1, 1);
    LabelEsito = new QLabel(destra);
    LabelEsito->setAlignment(Qt::AlignCenter);
    LabelEsito->setAutoFillBackground(true);
    v->addWidget(LabelEsito);
    // The loop variable is a reference to the pointer, which is how each new label ends up in
    // StaticText.
    for (auto*& l : StaticText) {
        l = new QLabel(destra);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        v->addWidget(l);
    }
    Button1 = new QPushButton("Chiudi", destra);
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
    v->addWidget(Button1);
    h->addWidget(destra);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox2Change(); });
}

void TFormVisualizzaSezioniDiVerifica::Imposta(const checks::TSezioniDiVerifica& s, int numSez)
{
    // The window works on its own copy, so the caller may drop `s` afterwards.
    sezioni_ = s;
    // Clearing and filling the selector changes its current index, and each change would run
    // ComboBox2Change on a half-filled list. The block lasts to the end of the method, which is
    // why the call at the end is explicit.
    const QSignalBlocker blocco(ComboBox2);
    ComboBox2->clear();
    for (const auto& z : sezioni_.Sezioni)
        ComboBox2->addItem(QString::fromStdString(z.Voce));
    if (!sezioni_.Sezioni.empty())
        ComboBox2->setCurrentIndex(checks::SezionePreselezionata(sezioni_, numSez));
    ComboBox2Change();
}

void TFormVisualizzaSezioniDiVerifica::ComboBox2Change()
{
    // Writes a label and its ground colour. The text is white, so an empty text on white gives a
    // blank label.
    auto etichetta = [](QLabel* l, const QString& testo, const QColor& fondo) {
        l->setText(testo);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, fondo);
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    };
    const int k = ComboBox2->currentIndex();
    // The index is -1 when the element has no sections: the drawing then shows the reason held in
    // Avviso, and the text and labels of an earlier element are emptied.
    if (k < 0 || k >= static_cast<int>(sezioni_.Sezioni.size())) {
        InputGrParete->hide();
        InputGr1->show();
        InputGr1->Svuota(QString::fromStdString(sezioni_.Avviso));
        Memo1->clear();
        etichetta(LabelEsito, QString(), Qt::white);
        for (auto* l : StaticText)
            etichetta(l, QString(), Qt::white);
        return;
    }
    const auto& z = sezioni_.Sezioni[static_cast<std::size_t>(k)];
    const bool parete = sezioni_.Tipo == "Parete";
    // One of the two pictures is visible at a time. A wall whose piece has no drawing items falls
    // back to InputGr1, which shows that section's Avviso or its Disegno.
    InputGr1->setVisible(!parete || z.Poligoni.empty());
    InputGrParete->setVisible(parete && !z.Poligoni.empty());
    if (parete && !z.Poligoni.empty())
        InputGrParete->Imposta(z.Poligoni, QString::fromStdString(sezioni_.Tipo + " - " + z.Voce +
                                                                  (z.Avviso.empty() ? "" : "\n" + z.Avviso)));
    else if (z.Disegno.Poligoni.empty())
        InputGr1->Svuota(QString::fromStdString(z.Avviso));
    else
        InputGr1->Imposta(z.Disegno, QString::fromStdString(sezioni_.Tipo + " - " + z.Voce));
    QStringList righe;
    for (const auto& r : z.Testo)
        righe << QString::fromStdString(r);
    Memo1->setPlainText(righe.join('\n'));
    // Negative means no forces to check, 0 verified, any other value not verified.
    const int e = z.Esito();
    // A wall: no outcome and no legend.
    LabelEsito->setVisible(!parete);
    for (auto* l : StaticText)
        l->setVisible(!parete);
    if (parete) {
        etichetta(LabelEsito, QString(), Qt::white);
        for (auto* l : StaticText)
            etichetta(l, QString(), Qt::white);
        return;
    }
    etichetta(LabelEsito, e < 0 ? "Senza sollecitazioni" : e == 0 ? "VERIFICATA" : "NON VERIFICATA",
              e < 0 ? QColor(128, 128, 128) : e == 0 ? QColor(0, 128, 0) : QColor(200, 0, 0));
    // Six diameters at most have their own colour; beyond that every bar is
    // green and the labels stay empty.
    const bool legenda = z.Diametri.size() <= 6;
    // The label's text joins count and diameter: 4 bars of 16 give "4Ø16". An entry with no bars
    // or no diameter leaves its label blank, and the colour is asked of the same function for the
    // same drawing, so that legend and picture agree.
    for (std::size_t i = 0; i < 6; ++i) {
        if (legenda && i < z.Diametri.size() && z.Diametri[i].NumFer > 0 && z.Diametri[i].Diam > 0)
            etichetta(StaticText[i],
                      QString::number(z.Diametri[i].NumFer) + "Ø" + QString::number(z.Diametri[i].Diam),
                      ColoreDiametroSezione(z.Disegno, z.Diametri[i].Diam));
        else
            etichetta(StaticText[i], QString(), Qt::white);
    }
}

TFormVisualizzaSezioniDiVerifica* ApriSezioniDiVerifica(QWidget* parent, const checks::TSezioniDiVerifica& s,
                                                        int numSez)
{
    auto* w = new TFormVisualizzaSezioniDiVerifica(parent);
    // The window deletes itself on closing, so the returned pointer must not be used after that.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    w->Imposta(s, numSez);
    w->show();
    return w;
}
