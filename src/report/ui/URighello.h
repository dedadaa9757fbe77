#pragma once
// The editor's rulers: the horizontal one over the text shows the page's
// text area between the margins, the paragraph's indents and its tab stops;
// the vertical one beside it the top and bottom margins. Lengths are held in
// twips, as the RTF stores them; the unit only changes what the scale reads.
#include <QWidget>
#include <vector>

class QPainter;

namespace editorrel {

enum class TUnitaRighello { Pollici, Millimetri, Centimetri, Pica, Pixel, Punti };

// The unit box's names, in the order of TUnitaRighello.
const std::vector<QString>& NomiUnita();
// Twips in one unit (a pixel at 96 dpi is 15 twips).
double TwipPerUnita(TUnitaRighello u);
// The length in twips read in the unit, and back.
double TwipInUnita(double twip, TUnitaRighello u);
double UnitaInTwip(double valore, TUnitaRighello u);

// The paragraph's indents and tab stops as the ruler shows them (twips, from
// the left edge of the text area).
struct TParagrafoRighello {
    double sinistro = 0, primaRiga = 0, destro = 0;
    std::vector<double> tabulazioni;
    // Kind of each stop by index (0 left, 1 centre, 2 right, 3 decimal; a
    // stop past the end is a left one).
    std::vector<int> tipi;
    int TipoDi(std::size_t k) const { return k < tipi.size() ? tipi[k] : 0; }
    bool operator==(const TParagrafoRighello&) const = default;
};

class TRighello : public QWidget {
    Q_OBJECT
public:
    explicit TRighello(Qt::Orientation o, QWidget* parent = nullptr);
    Qt::Orientation Orientamento() const { return orientamento_; }
    // The page's length along the ruler and its two margins, in twips (a
    // margin being dragged keeps its place until it is let go).
    void Pagina(double lunghezza, double margine1, double margine2);
    double Lunghezza() const { return lunghezza_; }
    double Margine1() const { return margine1_; }
    double Margine2() const { return margine2_; }
    // The ruler drawn to the text's scale (pixels per twip) with the page's
    // edge at `origine` on the widget, so that its marks stand over the text;
    // a scale of 0 fits the page into the ruler.
    void Scala(double pxPerTwip, double origine);
    void Unita(TUnitaRighello u);
    TUnitaRighello UnitaCorrente() const { return unita_; }
    void Paragrafo(const TParagrafoRighello& p);
    // The kind of stop a click on the ruler adds (0 left .. 3 decimal).
    void TipoNuovaTabulazione(int tipo) { tipoNuovo_ = tipo; }
    int TipoNuovaTabulazione() const { return tipoNuovo_; }
    const TParagrafoRighello& ParagrafoCorrente() const { return paragrafo_; }
    // The place on the widget of a length in twips from the page's edge, and
    // back; the page fills the ruler's length.
    double XDiTwip(double twip) const;
    double TwipDiX(double x) const;
    // The narrowest text area a dragged margin leaves: 3 cm, as the page
    // setup asks, and on the horizontal ruler room for the paragraph's
    // indents as well, so that its text never has a negative width.
    double TestoMinimo() const;
    // The step a dragged marker snaps to: a millimetre, a sixteenth of an
    // inch, a point, a pixel, a twelfth of a pica.
    double Passo() const;
    // The text a scale's label reads at `twip` from the text area's edge.
    QString Etichetta(double twip) const;
    QSize sizeHint() const override;

signals:
    // A marker dragged (or a tab stop added by a click, or dragged off the
    // ruler to remove it): the paragraph as it now is.
    void ParagrafoCambiato(const TParagrafoRighello& p);
    // A margin dragged to its new place: the two margins, in twips (left and
    // right on the horizontal ruler, top and bottom on the vertical one).
    void MarginiCambiati(double margine1, double margine2);
    // A double click on a margin: the page setup.
    void MargineDoppioClic();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    double posizione(const QPointF& p) const;
    double lunghezzaWidget() const;
    // -1 none, 0 left, 1 first line, 2 right, 3 and 4 the first and second
    // margin, 10+k tab stop k.
    int marcatore(const QPointF& p) const;
    // The marker taken to `twip` from the page's edge along the ruler.
    void sposta(int marcatore, double twip);
    Qt::Orientation orientamento_;
    double lunghezza_ = 11906, margine1_ = 1134, margine2_ = 1134;
    double scala_ = 0, origine_ = 0;
    TUnitaRighello unita_ = TUnitaRighello::Centimetri;
    TParagrafoRighello paragrafo_;
    TParagrafoRighello inizioTrascinamento_;
    double margine1Iniziale_ = 0, margine2Iniziale_ = 0;
    int trascinato_ = -1;
    bool fuori_ = false;
    int tipoNuovo_ = 0;
};

// The stop's sign as the ruler and its kind selector draw it, with its foot
// at `piede` and `altezza` high.
void DisegnaTabulazione(QPainter& p, int tipo, QPointF piede, double altezza);

} // namespace editorrel
