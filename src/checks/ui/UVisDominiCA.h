#pragma once
// The interaction-domain window: the resistance domain of a concrete
// section drawn with its axes and units, each piece of the curve coloured by
// its strain field over an underlay in the colour of the section (as built,
// strengthened), the demand point P marked with its values, the point's
// values and safety factor beside the plot, the factor green when it passes
// and red when it fails. An axial-force and bending domain is drawn with
// its horizontal axis rescaled so that the domain is 1.25 times as tall as
// wide (forces and moments have no common scale); a biaxial one at one
// scale, its true shape. The wheel zooms about the cursor, a drag moves the
// view, a double click shows the whole domain again; the cursor over the
// curve reads out the point that starts the side under it.
#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "checks/results/URisultatiElementi.h"
#include "platform/vantor/Inputgr.h"

class QLabel;
class QPrinter;
class QPushButton;

// One piece of a domain curve: consecutive points of one strain field, from
// the first of them to the point where the field changes (that point, in
// the next field, starts the next piece), drawn in the field's colour over
// an underlay in the colour of its section.
struct TFormVisDominiCA_Segmento {
    bool Rinf = false;              // a piece of the strengthened section's curve
    std::vector<QPointF> Coord;     // the caller's units
    uint8_t Campo = 0;              // strain field, 0 unknown
};
using TFormVisDominiCA_Segmenti = std::vector<TFormVisDominiCA_Segmento>;

// Appends to `DatiCor` the pieces of the polyline `punti` (each point's
// field in its Campo): a piece runs from point i over the points of i's
// field to the first point of another field, or to the last point; the last
// point's own field starts no piece. Fewer than two points give none.
void AggiungiSegmenti(TFormVisDominiCA_Segmenti& DatiCor, bool Rinf, const std::vector<checks::TPuntoDominioCA>& punti);

// The plot alone.
class TGraficoDominio : public QWidget {
    Q_OBJECT
public:
    explicit TGraficoDominio(QWidget* parent = nullptr);

    void Imposta(const checks::TDominioCA& d);
    const checks::TDominioCA& Dominio() const { return dominio_; }

    // View in data units; zoom by `fattore` (> 1 closer) about the screen point.
    void Zoom(double fattore, QPointF centro);
    void VistaIntera();
    double FattoreZoom() const { return zoom_; }
    // From data to screen and back.
    QPointF ASchermo(double x, double y) const;
    QPointF ADati(QPointF p) const;
    // The read-out for the cursor at screen point p: on a side of a curve
    // (within 5 pixels) the values of the point that starts it and its
    // field, "N[daN]=…", "M[daNm]=…", "Campo=…" one a line (and, with a
    // strengthened domain drawn, which curve); near P its two values;
    // elsewhere empty.
    QString TestoPunto(QPointF p) const;
    // The cursor's own coordinates, for the status line where no point is read.
    QString TestoCursore(QPointF p) const;
    // The factor on every horizontal coordinate: for an axial-force and
    // bending domain |ΔM| / |ΔN| / 1.25 over the curves' points, so that
    // the drawn domain is 1.25 times as tall as wide; 1 for a biaxial
    // domain, and where the curves have no width or height.
    static double CalcolaFattScala(const checks::TDominioCA& d);
    double FattScalaX() const { return fattX_; }
    // An axis caption: the quantity and its unit, "N[daN]".
    static QString DidascaliaAsse(const std::string& asse, const std::string& unita);
    // Where an axis's caption of size `testo` goes: beyond the tip of the
    // arrow from `o` along `dir` (a unit vector along +x or -y) of length
    // `lung` with a head `H` long and wide; where frame `a` leaves no room
    // there, beside the arrow, clear of its head.
    static QRectF RettangoloDidascaliaAsse(QPointF o, QPointF dir, double lung, double H, QSizeF testo, QRectF a);
    // The pieces drawn: the curve of the section as built, then the
    // strengthened one, each closed back to its first point.
    const TFormVisDominiCA_Segmenti& DatiCor() const { return datiCor_; }
    // Colour of a strain field (shared with the legend).
    static QColor ColoreCampo(int campo);
    // Underlay of the section as built and of the strengthened section.
    static QColor ColoreSenzaRinforzi();
    static QColor ColoreRinforzato();
    static QColor ColoreDentro();
    static QColor ColoreFuori();
    // The demand point's marks and texts, and the fill of its discs.
    static QColor ColorePunto();
    static QColor ColoreFondoPunto();
    // The demand point passes: by its safety factor as the check printed
    // it, or where no factor is given by where it lies.
    bool PuntoVerificato() const;
    // The demand point lies beyond the curves' positive extent along either
    // axis: it is marked with its coordinates alone, "P=(x, y)", since the
    // lines down to the axes would run outside the domain's frame of
    // reference; inside it, dotted lines down to both axes carry its
    // values there.
    bool PuntoOltreEstensione() const;
    // The text of P beside it when it lies beyond the extent, "P=(x,y)",
    // its values as the inspector shows them.
    QString TestoPuntoOltre() const;
    // The legend's entries in order: "Senza rinforzi" and "Con rinforzi"
    // when a strengthened domain is drawn, then "Campo n" of each strain
    // field 1 to 7 met on the curves, in increasing order (none for points
    // of no known field, code 0).
    QStringList VociLegenda() const;

    std::function<void(const QString&)> OnPunto;

protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    QSize sizeHint() const override { return {620, 480}; }

private:
    QRectF AreaGrafico() const;
    QPointF AschermoConst(const checks::TPuntoDominioCA& p) const { return ASchermo(p.X, p.Y); }
    checks::TDominioCA dominio_;
    TFormVisDominiCA_Segmenti datiCor_;
    // The axis captions, "N[daN]".
    QString LabelAsseXCor, LabelAsseYCor;
    double xMin_ = -1, xMax_ = 1, yMin_ = -1, yMax_ = 1;   // whole view
    double cx_ = 0, cy_ = 0, zoom_ = 1;                      // current view: centre and zoom
    double fattX_ = 1;                                       // horizontal factor of the drawing
    // The curves' extent in drawing units (horizontal values times the
    // factor), P left out.
    double IngMinX = 0, IngMaxX = 0, IngMinY = 0, IngMaxY = 0;
    double Scala() const;                                    // pixels per drawing unit
    // The view on the 2D drawing control, in drawing units, for the
    // widget's size: the whole view fitted into the plot's area, the centre
    // of the current view on the area's middle, zoomed about it.
    const vantor::TInputGr& Vista() const;
    mutable vantor::TInputGr vista_;
    bool trascina_ = false;
    QPointF ultimo_;
};

class TFormVisDominiCA : public QDialog {
    Q_OBJECT
public:
    explicit TFormVisDominiCA(QWidget* parent = nullptr);
    void Imposta(const checks::TDominioCA& d);
    // Saves the plot as a picture, BMP or PNG by the name's extension (PNG
    // for any other), what "Esporta file Bitmap" does after its chooser.
    bool EsportaImmagine(const QString& file) const;
    // The plot as drawn, put on the clipboard ("Copia").
    void CopiaImmagine() const;
    // The plot on one page of `stampante` with the window's title and the
    // demand point's values under it ("Stampa" after the print dialog).
    bool Stampa(QPrinter& stampante) const;

    TGraficoDominio* Grafico = nullptr;
    QLabel* LabelValAdd = nullptr;
    QLabel* LabelAsseX = nullptr;
    QLabel* LabelAsseY = nullptr;
    QLabel* LabelS = nullptr;
    QLabel* LabelEsito = nullptr;
    QLabel* Stato = nullptr;
    QPushButton* BtEsporta = nullptr;
    QPushButton* BtCopia = nullptr;
    QPushButton* BtStampa = nullptr;
    QPushButton* BtChiudi = nullptr;

private:
    void EsportaClick();
    void StampaClick();
};
