#pragma once
// The printing windows of frame schemes and diagrams, and the page
// composition they share: drawings of a size fixed in millimetres laid out
// in order on the printer's sheets (margins, gap), one tab per sheet, the
// sheets printed (range, copies), written as PDF or saved as one picture
// per sheet. The options are kept in a settings file per window.
#include <QByteArray>
#include <QDialog>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "checks/results/UStampaPagine.h"
#include "checks/results/UStampaSchemiTelai.h"

class QCheckBox;
class QColor;
class QComboBox;
class QFormLayout;
class QLabel;
class QPainter;
class QPrinter;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QVBoxLayout;
class QWidget;

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TPreferenzeVerifiche;
}
namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
}

namespace checks {

// One drawing of a printing window: its size and how to draw it into a
// rectangle of the page (`pxMm`: device pixels per millimetre).
struct TDisegnoStampa {
    double LarghezzaMm = 0, AltezzaMm = 0;
    std::function<void(QPainter&, const QRectF&, double pxMm)> Disegna;
};

// A sheet's picture in pixel format `formato` of "Formato pixel" (0 to 7):
// 0 and 7 as drawn (32 bits), 1 one bit (black and white), 2 sixteen
// colours, 3 256 colours (8 bits), 4 15 bits, 5 16 bits, 6 24 bits.
QImage ImmagineFormatoPixel(const QImage& img, int formato);

// Options of the frame-scheme drawing.
struct TOpzioniSchemaTelaio {
    double FontIntMm = 4, FontFFMm = 4, FontNodiMm = 3, FontCarMm = 3, FontAsteMm = 3, BordoMm = 10;
    bool NumeriFili = true, NumeriNodi = true, NumeriAste = true, SezioniAste = true, Carichi = true;
    bool RiempimentoPareti = true, CarichiConcentrati = true;
};
// Options of a wall or raft diagram.
struct TOpzioniMappaPiastra {
    int NumColori = 10;
    int NumSfumature = 0;     // shades inside each band (0: flat bands)
    int NumDivisioniMesh = 2; // each element cut into this many cells a side
    bool Grigi = false, Legenda = false, Isolinee = false;
    int TestoOgni = 2;  // a value every this many isolines
    double FontMm = 4;  // heading; the legend and labels at 0.55 of it
};
// Draws a wall or raft diagram into `area`: border and title, every element
// cut into the mesh divisions' cells, each cell filled with the colour of
// its mean value among the bands between the least and largest value
// (shaded inside its band with shades, grey with `Grigi`), the elements'
// outlines, and with `Legenda` the bands' values on the right. With
// `Isolinee` the elements stay white and the isolines at the bands' borders
// are drawn instead, a value written on every `TestoOgni`-th of them.
void DisegnaDiagrammaPiastra(QPainter& p, const QRectF& area, double pxMm, const TDiagrammaPiastraStampa& d,
                             const TOpzioniMappaPiastra& o);
void DisegnaDiagrammaPiastra(QPainter& p, const QRectF& area, double pxMm, const TDiagrammaPiastraStampa& d,
                             int numColori, bool grigi, bool legenda, bool isolinee = false, int testoOgni = 2);
// Colour of band k of n (0 the least value).
QColor ColoreBandaPiastra(int k, int n, bool grigi);
// Colour of shade `sfumatura` (0..numSfumature) of band k of n: from the
// band's colour half-way to the next band's.
QColor ColoreSfumaturaPiastra(int k, int n, int sfumatura, int numSfumature, bool grigi);

// Draws a frame scheme into `area`: border, heading, members (with their
// section width when asked), nodes, numbers, and the distributed loads.
void DisegnaSchemaTelaio(QPainter& p, const QRectF& area, double pxMm, const TSchemaTelaio& s,
                         const TOpzioniSchemaTelaio& o);

class TFormStampaFogli : public QDialog {
    Q_OBJECT
public:
    TFormStampaFogli(QWidget* parent, const QString& titolo, std::filesystem::path fileImpostazioni, bool utf16);
    ~TFormStampaFogli() override;

    // Drawing phase of the sheets: FD_None laid out only, each sheet drawn
    // when it is shown; FD_Anteprima every sheet drawn for the preview while
    // it is generated ("Anteprima" ticked), so that browsing draws nothing
    // again; FD_Stampa drawn for printing or saving, until the next "Genera".
    // (Not the drawing phases of the DXF sheets.)
    enum TFaseDisegno { FD_None, FD_Anteprima, FD_Stampa };
    TFaseDisegno FaseDisegno = FD_None;

    // Lays the drawings out again; returns the number of sheets. With
    // "Anteprima" ticked the sheets are drawn one by one as they come, and
    // "Interrompi" keeps those drawn so far.
    int Genera();
    // Why the layout holds fewer drawings than the sequence: a drawing
    // larger than an empty sheet (the layout stops there, keeping the
    // order), or a generation interrupted; "" when every drawing is on a sheet.
    QString AvvisoImpaginazione() const;
    int NumFogli() const { return static_cast<int>(impaginazione_.Fogli.size()); }
    const TImpaginazione& Impaginazione() const { return impaginazione_; }
    // Writes sheets da..a (1-based; a = 0 the last) as a PDF file.
    bool StampaPdf(const std::filesystem::path& nome, int da = 1, int a = 0);
    // Prints sheets da..a (1-based, clamped to the sheets there are) on
    // `dest` with its copy count and collation; where the device cannot
    // make copies itself (a PDF file, a printer without a spooler that
    // does) the sheets are drawn once per copy: the whole range per copy
    // when collated, else each sheet that many times. False when the
    // device cannot be opened.
    bool StampaFogli(QPrinter& dest, int da, int a);
    // One picture per sheet, "Pagina n.bmp", in the folder.
    bool SalvaImmagini(const std::filesystem::path& cartella);
    // A sheet drawn at `dpi`, in colour.
    QImage ImmagineFoglio(int foglio, int dpi) const;
    // The same in the pixel format chosen ("Formato pixel"), as "Salva bmp"
    // writes it.
    QImage ImmagineFoglioFormato(int foglio, int dpi) const;
    void Predefiniti();
    void LeggiImpostazioni();
    void ScriviImpostazioni() const;
    int exec() override;

    QPrinter* Stampante() const { return stampante_.get(); }
    QTabBar* Schede = nullptr;
    QLabel* TestoFoglio = nullptr;
    QLabel* Anteprima = nullptr;
    // "Formato pixel": the pixel format of the sheets, 0 "Device driver"
    // (as the device gives), 1 "Bianco e nero" (printed in grey tones,
    // pictures of 1 bit), 2 and 3 16 and 256 colours, 4 to 7 15, 16, 24
    // and 32 bits a pixel.
    QComboBox* FormatoPixel = nullptr;
    QSpinBox* SpazioFraDisegni = nullptr;
    QSpinBox* MargL = nullptr;
    QSpinBox* MargR = nullptr;
    QSpinBox* MargT = nullptr;
    QSpinBox* MargB = nullptr;
    QPushButton* BtGenera = nullptr;
    QPushButton* BtStampa = nullptr;
    QCheckBox* CBAnteprima = nullptr;     // "Anteprima"
    // "Interrompi": enabled only while the window is busy; generation,
    // printing and saving stop after the sheet in hand.
    QPushButton* BtInterrompi = nullptr;
    bool Interrompi = false;
    // "<<", "<", ">", ">>": enabled where there is a sheet to go to.
    QPushButton* BtPrimo = nullptr;
    QPushButton* BtPrecedente = nullptr;
    QPushButton* BtSuccessivo = nullptr;
    QPushButton* BtUltimo = nullptr;

public slots:
    void Button1Click();   // "Genera"
    void Bt_StampaClick(); // "Stampa"
    void Bt_Salva_BmpClick();
    void PaginaButtonClick();
    void OpzioniCambiate();
    void Button9Click(); // "Interrompi"

protected:
    // The window's drawing sequence, in order.
    virtual std::vector<TDisegnoStampa> Disegni() = 0;
    // Why a sequence is empty, told beside the sheet number (set by
    // Disegni, "" when there is nothing to say).
    QString AvvisoNessunDisegno;
    // Names a window still reads from older settings files but no longer
    // writes, and what it makes of them once the options are read ("" for
    // a name the file did not hold).
    virtual std::vector<std::string> NomiPrecedenti() const { return {}; }
    virtual void ImpostazioniPrecedenti(const TImpostazioniStampa&) {}
    virtual void PredefinitiFinestra() = 0;
    // Options of the window: name, widget (spin box, check box or combo box).
    void RegistraOpzione(const std::string& nome, QWidget* w);
    QFormLayout* Opzioni = nullptr;
    QVBoxLayout* Selezione = nullptr;
    // Puts the option panel into its scroll area: called by the windows once
    // they have added their options (a scroll area shows only the children
    // its widget holds when it is set).
    void PannelloPronto();

private:
    // Busy state: the controls of the left panel and the sheet view
    // disabled (their state kept in VetCompOldEnabled), "Interrompi"
    // enabled; RipristinaComandi gives every control its state back.
    void DisabilitaComandi();
    void RipristinaComandi();
    std::vector<QWidget*> comandi_;
    std::vector<bool> VetCompOldEnabled;
    int occupato_ = 0;
    // Sheets drawn for the preview while generating (FD_Anteprima), as PNG.
    std::vector<QByteArray> anteprime_;
    int interrottoAlFoglio_ = 0; // the generation stopped after this sheet (0: not)
    void MostraFoglio(int foglio);
    void DisegnaFoglio(QPainter& p, int foglio, double pxMm) const;
    TImpaginaDisegni Foglio(double pxMm) const;
    TImpostazioniStampa ImpostazioniCorrenti() const;

    std::filesystem::path fileImpostazioni_;
    bool utf16_ = false;
    std::unique_ptr<QPrinter> stampante_;
    std::vector<std::pair<std::string, QWidget*>> opzioni_;
    std::vector<TDisegnoStampa> disegni_;
    TImpaginazione impaginazione_;
    bool FlagFaseGenerazione = false;
    class QScrollArea* scorri_ = nullptr;
    QWidget* pannello_ = nullptr;
};

// "Stampa schemi telai": the frames of the model, each under the load
// actions chosen.
class TFormStampaSchemiTelai : public TFormStampaFogli {
    Q_OBJECT
public:
    TFormStampaSchemiTelai(QWidget* parent, const nubrel::TInputMovra& modello,
                           std::filesystem::path cartellaImpostazioni);

    std::vector<QCheckBox*> CheckAzioni; // same order as Azioni
    std::vector<QCheckBox*> CheckTelai;  // frame i at i - 1
    std::vector<TAzioneSchemaTelaio> Azioni;
    QSpinBox* Telaio_W = nullptr;
    QSpinBox* Telaio_H = nullptr;
    // "Carico ripartito": the direction of the distributed loads drawn,
    // "Nessuno", "Locale X".."Locale Z", "Globale X".."Globale Z" (the
    // index is a TDirezioneCaricoSchema).
    QComboBox* CaricoRipartito = nullptr;

protected:
    std::vector<TDisegnoStampa> Disegni() override;
    void PredefinitiFinestra() override;
    void ImpostazioniPrecedenti(const TImpostazioniStampa& s) override;

private:
    const nubrel::TInputMovra& modello_;
    TOpzioniSchemaTelaio OpzioniDisegno() const;
    QSpinBox* bordo_ = nullptr;
    QSpinBox* fontInt_ = nullptr;
    QSpinBox* fontFF_ = nullptr;
    QSpinBox* fontNodi_ = nullptr;
    QSpinBox* fontCar_ = nullptr;
    QSpinBox* fontAste_ = nullptr;
    QCheckBox* numFili_ = nullptr;
    QCheckBox* numNodi_ = nullptr;
    QCheckBox* numAste_ = nullptr;
    QCheckBox* sezioni_ = nullptr;
    QCheckBox* pareti_ = nullptr;
    QCheckBox* concentrati_ = nullptr;
};

// "Stampa diagrammi": the diagrams of the members of the frames chosen and
// of the walls and rafts, per load case (condition, combination,
// envelope), ordered by load case or by element.
class TFormStampaSchemiDiagrammi : public TFormStampaFogli {
    Q_OBJECT
public:
    TFormStampaSchemiDiagrammi(QWidget* parent, const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo,
                               std::filesystem::path cartellaImpostazioni);

    std::vector<QCheckBox*> CheckCondizioni; // condition c at c - 1
    std::vector<QCheckBox*> CheckTelai;
    // Order: element first (every beam span, column, wall and raft of the
    // check records, each with its load cases), or load case first, then
    // element by element or frame by frame (with neither: element by
    // element).
    QRadioButton* OrdinaPerElemento = nullptr;
    QRadioButton* OrdinaPerCondizione = nullptr;
    QRadioButton* OrdinaCondizionePerElemento = nullptr;
    QRadioButton* OrdinaCondizionePerTelaio = nullptr;
    // The member components drawn, one diagram each per element (or frame)
    // and load case, in the solver's order: 0 N, 1 Mt, 2 Mxz, 3 Txz,
    // 4 Mxy, 5 Txy.
    std::array<QCheckBox*, 6> Componenti{};
    QCheckBox* Elemento_Asta = nullptr; // beam spans, columns and frames drawn
    QSpinBox* Telaio_W = nullptr; // a frame's diagram
    QSpinBox* Telaio_H = nullptr;
    QSpinBox* Telaio_Fh = nullptr; // heading font height
    QSpinBox* Telaio_B = nullptr;  // border
    QCheckBox* DiagrammiAste = nullptr; // each member's diagram after its frame's
    QSpinBox* Asta_W = nullptr;
    QSpinBox* Asta_H = nullptr;
    QSpinBox* Asta_Fh = nullptr;
    // Walls and rafts: one colour map of a plate force per group and
    // condition, after the frames of the condition.
    QCheckBox* Elemento_Parete = nullptr;
    QCheckBox* Elemento_Platea = nullptr;
    // The plate components drawn, one map each per wall or raft and load
    // case: Nx Ny Nxy Mx My Mxy Qx Qy.
    std::array<QCheckBox*, NumComponentiPiastraStampa> ComponentiPiastre{};
    QSpinBox* Parete_W = nullptr;
    QSpinBox* Parete_H = nullptr;
    QSpinBox* Platea_W = nullptr;
    QSpinBox* Platea_H = nullptr;
    // The map options, one set for walls and one for rafts and plates.
    struct TControlliMappa {
        QSpinBox* Fh = nullptr;
        QComboBox* GeneraIsolinee = nullptr; // 0 "Mappa colore", 1 "Isolinee"
        QSpinBox* NumDivisioniMesh = nullptr;
        QSpinBox* NumColori = nullptr;
        QSpinBox* NumSfumature = nullptr;
        QCheckBox* UsaScalaDiGrigi = nullptr;
        QCheckBox* DisegnaLegenda = nullptr;
        QSpinBox* TestoOgni = nullptr;
    };
    TControlliMappa MappaParete, MappaPlatea;
    QSpinBox* Parete_NumColori = nullptr;
    QCheckBox* Parete_UsaScalaDiGrigi = nullptr;
    QCheckBox* Parete_DisegnaLegenda = nullptr;
    QComboBox* Parete_GeneraIsolinee = nullptr; // 0 "Mappa colore", 1 "Isolinee"
    QSpinBox* Parete_TestoOgni = nullptr;       // a value every this many isolines
    QSpinBox* Parete_NumDivisioniMesh = nullptr;
    QSpinBox* Parete_NumSfumature = nullptr;
    // The options of a wall (`pareti`) or raft diagram as the controls hold them.
    TOpzioniMappaPiastra OpzioniMappa(bool pareti) const;
    // Load cases besides the conditions, for frames, members, walls and
    // rafts: the combinations (a seismic one twice, max then min) and the
    // envelope (max, then min) of the base kind (ultimate or allowable
    // stresses), then those of the serviceability kinds (rare, frequent,
    // quasi-permanent) that the serviceability checks use.
    QCheckBox* Combinazioni = nullptr;
    QCheckBox* Inviluppi = nullptr;
    // The check preferences that choose the serviceability kinds (nullptr:
    // those of the working folder).
    const checkdata::TPreferenzeVerifiche* Preferenze = nullptr;
    ~TFormStampaSchemiDiagrammi() override;

protected:
    std::vector<TDisegnoStampa> Disegni() override;
    void PredefinitiFinestra() override;
    std::vector<std::string> NomiPrecedenti() const override;
    void ImpostazioniPrecedenti(const TImpostazioniStampa& s) override;

private:
    TControlliMappa CreaMappa(const std::string& prefisso, const QString& gruppo);
    void OrdineCambiato();
    const nubrel::TInputMovra& modello_;
    corlin::TDatiCalcoloSEF& calcolo_;
    QButtonGroup* ordine_ = nullptr;
    QButtonGroup* ordineCondizione_ = nullptr;
    // The envelopes of the model's combinations over calcolo_, made when
    // first needed.
    std::unique_ptr<corlin::TPreparaDatiInviluppo> inviluppi_;
};

} // namespace checks
