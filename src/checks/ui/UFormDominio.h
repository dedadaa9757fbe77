#pragma once
// The interaction-domain window: the resistance domain of a concrete
// section drawn with its axes and units, each piece of the curve coloured by
// its strain field, the demand point green when it lies inside and red when
// outside, the point's values and safety factor beside the plot. The wheel
// zooms about the cursor, a drag moves the view, a double click shows the
// whole domain again; the cursor over the curve reads out its points.
#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "checks/results/URisultatiElementi.h"

class QLabel;
class QPrinter;
class QPushButton;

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
    double Scala() const { return zoom_; }
    // From data to screen and back.
    QPointF ASchermo(double x, double y) const;
    QPointF ADati(QPointF p) const;
    // The text the status line shows for the cursor at screen point p.
    QString TestoPunto(QPointF p) const;
    // Colour of a strain field (shared with the legend).
    static QColor ColoreCampo(int campo);
    // Underlay of the section as built and of the strengthened section.
    static QColor ColoreSenzaRinforzi();
    static QColor ColoreRinforzato();
    static QColor ColoreDentro();
    static QColor ColoreFuori();
    // The demand point passes: by its safety factor as the check printed
    // it, or where no factor is given by where it lies.
    bool PuntoVerificato() const;
    // The demand point lies beyond the curves' positive extent along either
    // axis: it is marked with its coordinates alone, "P=(x, y)", since the
    // lines down to the axes would run outside the domain's frame of
    // reference; inside it, dotted lines down to both axes carry its
    // values there.
    bool PuntoOltreEstensione() const;
    // The legend's entries in order: "Senza rinforzi" and "Con rinforzi"
    // when a strengthened domain is drawn, then "Campo n" of each strain
    // field met on the curves, in increasing order (none for points of no
    // known field, code 0).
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
    double xMin_ = -1, xMax_ = 1, yMin_ = -1, yMax_ = 1;   // whole view
    double cx_ = 0, cy_ = 0, zoom_ = 1;                      // current view: centre and zoom
    bool trascina_ = false;
    QPointF ultimo_;
};

class TFormDominio : public QDialog {
    Q_OBJECT
public:
    explicit TFormDominio(QWidget* parent = nullptr);
    void Imposta(const checks::TDominioCA& d);
    // Saves the plot as a picture, BMP or PNG by the name's extension (PNG
    // for any other), what "Esporta immagine" does after its chooser.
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
