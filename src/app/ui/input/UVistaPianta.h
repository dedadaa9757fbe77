#pragma once
// Plan of one storey of the model: slabs, walls, beams, columns, fixed lines
// and nodes drawn from the model's records, with zoom to fit, wheel zoom,
// panning and click selection.
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "app/model/UInputModello.h"

namespace nubrel {
class TInputMovra;
}

class TVistaPianta : public QWidget {
    Q_OBJECT
public:
    // One drawn element; geometry in model coordinates (cm, y upwards).
    struct TElemento {
        movra::TTipoElementoPianta Tipo = movra::TTipoElementoPianta::Nessuno;
        int Num = 0;              // element number in its collection (storey)
        QPolygonF Forma;          // outline (slabs, walls, beams, columns)
        QPointF Punto;            // position (fixed lines, nodes)
        QString Etichetta;
    };

    explicit TVistaPianta(QWidget* parent = nullptr);

    void setModello(const nubrel::TInputMovra* m);
    void setPiano(int piano);
    int Piano() const { return piano_; }
    // Rebuilds the drawing from the model (after every change).
    void Aggiorna();
    // Zoom and centre so that the whole model fits the window.
    void AdattaVista();
    // Multiplies the scale by `fattore`, keeping the model point under
    // `fisso` (screen coordinates) in place.
    void Zoom(double fattore, QPointF fisso);

    const std::vector<TElemento>& Elementi() const { return elementi_; }
    int NumDisegnati(movra::TTipoElementoPianta tipo) const;

    void Seleziona(movra::TTipoElementoPianta tipo, int num);
    movra::TTipoElementoPianta TipoSelezionato() const { return selTipo_; }
    int NumSelezionato() const { return selNum_; }
    // The element under a screen point, (Nessuno, 0) when none.
    std::pair<movra::TTipoElementoPianta, int> ElementoIn(QPointF schermo) const;
    // Fixed line within a few pixels of a screen point, 0 when none.
    int FiloIn(QPointF schermo) const;

    QPointF ASchermo(QPointF modello) const;
    QPointF DaSchermo(QPointF schermo) const;
    double Scala() const { return scala_; }

signals:
    void selezioneCambiata(int tipo, int num);
    void filoCliccato(int filo);

protected:
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void AggiungiSolai(bool platee);
    const TElemento* Selezionato() const;

    const nubrel::TInputMovra* m_ = nullptr;
    int piano_ = 0;
    std::vector<TElemento> elementi_;
    movra::TTipoElementoPianta selTipo_ = movra::TTipoElementoPianta::Nessuno;
    int selNum_ = 0;
    double scala_ = 0.5;          // pixels per cm
    QPointF centro_{0, 0};        // model point at the centre of the window
    bool adattaAutomatico_ = true; // refit on every change until the user zooms or pans
    QPointF premuto_, ultimo_;
    bool trascina_ = false, premutoSinistro_ = false;
};
