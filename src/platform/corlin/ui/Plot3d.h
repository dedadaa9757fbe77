#pragma once
// The result-plot window of the solver: the model undeformed or deformed,
// mode shapes, member diagrams and reactions of the linear calculation, per
// load condition, combination, envelope or mode, and of the other result
// sets (buckling, lattice-beam phases); rotate with the left button, pan
// with the right or middle one, zoom with the wheel; named views; pictures
// saved for the reports.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QListWidget>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/corlin/Panel3d.h"
#include "platform/corlin/Plot3d_scena.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
} // namespace corlin

// Places the labels of a picture so that no two overlap: each label, in
// order, goes where it is wanted (`caselle`, its text's box at its point)
// if that is free; otherwise one label height up, then down, then two up,
// two down; a label that finds no free place is left out (an empty box).
// Nearby values of a diagram are the same numbers read twice, so a value
// left out loses nothing that a click on the member does not give.
std::vector<QRectF> PosizionaEtichettePlot(const std::vector<QRectF>& caselle);

// A sphere of the scene (a segment of no length): a round dot `larghezza`
// pixels across at `centro`, in `colore` (ARGB). A pen would draw it square
// (or not at all with a round cap).
void DisegnaPuntoPlot(QPainter& p, const QPointF& centro, uint32_t colore, double larghezza);

// The drawing surface.
class TPanel3D : public QWidget {
    Q_OBJECT
public:
    explicit TPanel3D(QWidget* parent = nullptr);
    void ImpostaScena(corlin::TScenaPlot s);
    const corlin::TScenaPlot& Scena() const { return scena_; }
    corlin::TCameraPlot Camera;
    // Draws the scene on any paint device (the screen or a picture); a
    // panel that draws its own scene draws it here, and its saved views
    // follow.
    virtual void Disegna(QPainter& p, int w, int h) const;
    // Saves the view as a picture of w × h pixels (0 for the panel's own
    // size): the scene as Disegna draws it, then `sopra` over it (a
    // legend, a title), never the heads-up items of the screen. The format
    // follows the extension (".bmp", ".png", ...). Written beside and moved
    // into place, so that a failed write leaves what the name held before.
    // False for a size of none or above 30 000 pixels a side, or a file
    // that cannot be written.
    bool SalvaVistaBMP(const std::filesystem::path& file, int w = 0, int h = 0,
                       const std::function<void(QPainter&, int w, int h)>& sopra = {}) const;
    // The global axes drawn at the corner of the model's box (on by default).
    void SetShowAssi(bool mostra);
    bool ShowAssi() const { return showAssi_; }
    double UltimoDisegnoMs() const { return ultimoMs_; }
    // The boxes of the labels drawn last (pixels), in the scene's order;
    // an empty box for a label left out.
    const std::vector<QRectF>& UltimeEtichette() const { return etichette_; }
    // The view that frames the whole scene from the south-west, above,
    // keeping the projection.
    void PosizioneIniziale();
    // The whole scene framed again, the direction of view kept.
    void DistanzaIniziale();
    static double Distanza3D(const corlin::TPunto3& a, const corlin::TPunto3& b);

    // The property tables: which element kinds and materials are shown and
    // which drawn see-through. GeneraTabelle makes them anew, each entry's
    // default asked of OnXPropDefault (none: the panel's own, every entry
    // shown, slabs and rafts see-through); the options frame changes them;
    // an owner applies them to its scene (ApplicaTabelleProprieta).
    corlin::TXPropDefaultPanel3D OnXPropDefault;
    void GeneraTabelle();
    corlin::TTabelleProprietaPanel3D TabelleProprieta = corlin::GeneraTabelleProprieta();

    // Heads-up items in the panel's pixels, drawn over the scene on the
    // screen only (a saved picture holds the model alone); the owner adds
    // them anew before each repaint, after CancellaHud.
    struct THudPoligono {
        QPolygonF Punti;
        QColor Riempimento;
        QPen Bordo;
    };
    struct THudTesto {
        QPointF Punto; // the text's baseline start
        QString Testo;
        QColor Colore;
        QFont Font;
    };
    void CancellaHud();
    void DisegnaHudPoligono(QPolygonF punti, QColor riempimento, QPen bordo = QPen(Qt::NoPen));
    void DisegnaHudTesto2D(QPointF punto, QString testo, QColor colore, QFont font);
    const std::vector<THudPoligono>& HudPoligoni() const { return hudPoligoni_; }
    const std::vector<THudTesto>& HudTesti() const { return hudTesti_; }

signals:
    // A click without dragging, at a point of the widget (pixels).
    void Cliccato(double x, double y);

protected:
    // The global axes at the lower corner of the scene's box, X red, Y
    // green, Z blue, an eighth of its largest side long, named at their
    // tips; `proietta` is the projection of the picture being drawn.
    // Nothing when SetShowAssi(false). The panels that draw their scene
    // their own way draw the same axes through it.
    void DisegnaAssi(QPainter& p, const std::function<std::array<double, 2>(const corlin::TPunto3&)>& proietta) const;
    // The heads-up items over what is drawn (the screen's picture only):
    // for a panel that paints its screen its own way.
    void DisegnaHud(QPainter& p) const;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    corlin::TScenaPlot scena_;
    QPoint ultimo_, premuto_;
    bool trascinato_ = false;
    double ultimoMs_ = 0;
    std::vector<QRectF> etichette_;
    std::vector<THudPoligono> hudPoligoni_;
    std::vector<THudTesto> hudTesti_;
    bool showAssi_ = true;
};

// The frame and storey list beside a 3D panel: "Tutta la struttura", then
// one line per frame, then one per storey. Choosing a line asks for that
// frame (from 1) or storey (from 0) alone, the first line for everything;
// the list follows a choice made elsewhere (a frame picked on the plan), so
// that choosing a line always reaches the panel.
class TFPanel3D_Frame_Telai_Piani : public QListWidget {
    Q_OBJECT
public:
    explicit TFPanel3D_Frame_Telai_Piani(QWidget* parent = nullptr);
    void CreaElenco(const std::vector<QString>& telai, const std::vector<QString>& piani);
    // Back to the first line, and everything asked for.
    void VisualizzaTutto();
    // Shows the line of a frame (0 none) or a storey (-1 none) without
    // asking for it.
    void MostraScelta(int telaio, int piano);
signals:
    // telaio 0 and piano -1: everything.
    void Scelta(int telaio, int piano);

private:
    int numTelai_ = 0, numPiani_ = 0;
};

// The panel's options: its property tables as a list of the element kinds
// and of the materials, each with "Visibile" and "Trasparente" to tick.
// A tick changes the panel's tables and says so (Cambiato), for the owner
// to draw again.
class TFPanel3D_Frame_Opzioni : public QWidget {
    Q_OBJECT
public:
    explicit TFPanel3D_Frame_Opzioni(TPanel3D* pannello, QWidget* parent = nullptr);
    // The list from the panel's tables as they are.
    void Aggiorna();
    // "Predefinite": the tables made anew from their defaults.
    void Predefinite();
    QTreeWidget* Elenco = nullptr;
signals:
    void Cambiato();

private:
    void Cambia(QTreeWidgetItem* voce, int colonna);
    TPanel3D* pannello_;
    bool caricando_ = false;
};

// One result set offered in the window.
struct TInsiemeRisultatiPlot {
    std::string Descrizione; // "Calcolo standard", "Calcolo PREM Fase 1", ...
    std::string File;
    uint8_t Tipo = 0;        // 0 linear, 1 buckling, 2 lattice-beam phase
};

class TFormPlot3Dsw : public QDialog {
    Q_OBJECT
public:
    // `calc` is the linear calculation whose results are shown; `inviluppo`
    // (may be null) gives combinations and envelopes.
    TFormPlot3Dsw(corlin::TDatiCalcoloSEF& calc, corlin::TPreparaDatiInviluppo* inviluppo, bool ortografica,
                  QWidget* parent = nullptr);

    void ImpostaInsiemi(std::vector<TInsiemeRisultatiPlot> insiemi);
    // The frames offered in "Telaio" before the grid lines of the solver
    // model (which the window finds itself). Choosing one shows it alone,
    // flat and square; "Tutta la struttura" goes back to the 3D view.
    void ImpostaTelai(std::vector<corlin::TTelaioPlot> telai);
    void ImpostaOpzioni(const corlin::TOpzioniPlot& o);
    corlin::TOpzioniPlot Opzioni() const;
    // Redraws from the controls; a result that cannot be read is shown as
    // the message in the title line, never as a stale picture.
    void Aggiorna();
    // Saves the current picture (PNG or BMP by extension).
    bool SalvaImmagine(const std::string& file, int w = 1200, int h = 900) const;
    // Where "Salva immagine..." saves: set, a new bitmap of this folder,
    // numbered after those already there ("Immagine_01.bmp", ...), since
    // the attachments of the regional annexes are made from the bitmaps of
    // their folders; empty, "risultati.png" where the file chooser opens.
    std::filesystem::path CartellaImmagini;
    std::filesystem::path ImmagineProposta() const;
    // Shows the numbers of a member or node beside the view and marks it in
    // the picture; a click on the view selects what lies under it.
    void Seleziona(corlin::TSelezionePlot s);
    corlin::TSelezionePlot Selezione() const { return selezione_; }
    // The values of the selection as tab-separated text (heading first).
    QString TestoValori() const;
    // Names of the views the user defined.
    std::vector<std::string> NomiViste() const;

    TPanel3D* Pannello = nullptr;
    QComboBox* CbInsieme = nullptr;
    QComboBox* CbRisultato = nullptr;
    QComboBox* CbSorgente = nullptr;
    QSpinBox* SpCondizione = nullptr;
    QComboBox* CbVerifica = nullptr;
    QSpinBox* SpModo = nullptr;
    QDoubleSpinBox* SpScala = nullptr;
    QComboBox* CbVista = nullptr;
    QComboBox* CbTelaio = nullptr;
    QPushButton* BtSalva = nullptr;
    QLabel* LbTitolo = nullptr;
    QLabel* LbValori = nullptr;
    QTableWidget* TbValori = nullptr;
    QPushButton* BtCopiaValori = nullptr;

private:
    corlin::TDatiCalcoloSEF& calc_;
    corlin::TPreparaDatiInviluppo* inviluppo_;
    std::vector<TInsiemeRisultatiPlot> insiemi_;
    std::string fileOriginale_;
    int piano_ = -1; // storey of the soil pressures (no control of its own)
    std::vector<corlin::TTelaioPlot> telaiModello_, telai_;
    bool ortografica_ = true;
    corlin::TSelezionePlot selezione_;
    void SceltaTelaio(int indice);
    void AggiornaValori();
};

// The view options of the plot under the solver's name, and the options
// the plot opens with: the deformed shape of the first load condition at
// the automatic scale, every storey, the whole structure. The report's
// paragraph pictures and the plain "Risultati calcolo" command start from
// them.
using TSEF_OpzioniVis = corlin::TOpzioniPlot;
TSEF_OpzioniVis getOpzioniVisDefault();

// Saves one picture per options record without showing anything; a record
// without a file name makes no picture.
bool SalvaImmaginiPlot3D(corlin::TDatiCalcoloSEF& calc, corlin::TPreparaDatiInviluppo* inviluppo,
                         const std::vector<std::pair<std::string, corlin::TOpzioniPlot>>& immagini,
                         const std::string& vista, bool ortografica);
