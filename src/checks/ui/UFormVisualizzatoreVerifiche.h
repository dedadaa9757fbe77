#pragma once
// The check-results viewer: the structure in 3D coloured by one check result
// chosen by limit-state group, material and result; the families to show,
// the colour scale with its limits, the legend, the value of the element
// under the mouse, the element search, the named views, and the detailed
// results of a clicked element. It reads the record files of the working
// folder on every reload and writes only its ticks file "PrefVisRisVer.dat".
#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/corlin/ui/Plot3d.h"

class QButtonGroup;
class QPainter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace nubrel {
class TInputMovra;
}
namespace vantor {
class TFormEsportaBitmap;
}

namespace checks {

class TFormSchemaPiantaVisVer;

// Opens the detailed results of element `numero` (from 1: record numero - 1
// of the family's result file) of family `famiglia`, from the check results
// in the working folder `cartellaRun`. Filled by the result windows'
// dispatcher; while it is empty the viewer shows the element's value,
// outcome and messages in a plain dialog.
extern std::function<void(TVisVerSelElem famiglia, int32_t numero, const std::string& cartellaRun)>
    ApriRisultatiElemento;

// The drawing surface: the result plot's panel with the legend and the
// label of the element under the mouse drawn over it; a click (press and
// release without dragging) picks an element; the arrow keys turn the view,
// + and - zoom, Home fits the model in the picture.
class TPannelloVisVer : public TPanel3D {
    Q_OBJECT
public:
    explicit TPannelloVisVer(QWidget* parent = nullptr);
    checks::TScenaVisVer ScenaVisVer;   // pick identifiers of the scene drawn
    std::function<void(QPainter&, int w, int h)> Sovrapposizione;
    std::function<void(int32_t id)> Selezione;
    // Escape ends the operation in hand (`TerminaInput` as the host leaves
    // it); the mouse entering the panel.
    std::function<void(bool& TerminaInput)> TerminaFunzioneOperativa;
    std::function<void()> MouseEntrato;
    int32_t IdSottoMouse = 0;
    QPoint PosMouse;
    // The element under pixel (x, y) of the panel.
    int32_t ElementoIn(double x, double y) const;
    // When set, asked first for the element under a pixel (0: none, the
    // scene's lines and faces are looked at): a host whose scene holds
    // what the lines would hide, as the hinge spheres on a member.
    std::function<int32_t(double x, double y)> CercaElemento;
    // Draws the scene as the result plot's panel does, without the faces of
    // solids turned away from the viewer; while the view is being turned
    // or moved, without outlines and smoothing, so that it follows the
    // mouse on a large building.
    void Disegna(QPainter& p, int w, int h) const override;
    bool InMovimento = false;
    // A scene set by a host through ImpostaScena (the pushover's deformed
    // shape, with its texts) drawn as the result plot's panel draws it.
    bool DisegnoPlot = false;
    // How long the last picture took to paint, milliseconds (a host that
    // paints again while a run goes on spaces its pictures by it).
    double UltimoDisegnoMs() const { return ultimoDisegnoMs_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    double ultimoDisegnoMs_ = 0;
    QPoint premuto_;
    bool trascina_ = false;
};

class TFormVisualizzaRisultatiVerifiche : public QDialog {
    Q_OBJECT
public:
    // The families refused when the window opened, as the window says them.
    const std::vector<std::string>& AvvisiRecord() const { return controlli_.Avvisi; }
    // `base`: the working base name of the record files. `filePreferenze`:
    // the ticks file ("" none: the ticks are not kept).
    TFormVisualizzaRisultatiVerifiche(nubrel::TInputMovra& modello, std::string base, std::string filePreferenze,
                                      QWidget* parent = nullptr);
    ~TFormVisualizzaRisultatiVerifiche() override;

    // Orthographic or perspective view, then modal.
    int showModal(bool visOrto);

    // Reload, scale, redraw (after a change of any control, or of results).
    void Aggiorna(bool manuale = false);
    // Called by a detailed window after it saved changes: the project is
    // marked changed by the caller; here the results are read again and
    // recoloured.
    void AggiornaRisultati();
    // The viewer open now (it is modal: one at a time), or null; for the
    // result windows that report saved changes.
    static TFormVisualizzaRisultatiVerifiche* Aperto();
    // The element's shown value, outcome and messages in a plain dialog:
    // what a click shows for a family without a result window.
    void MostraElementoSemplice(TVisVerSelElem f, int32_t numero);
    bool FlagModificheInterattive = false;

    // The chosen result ("" none) and what the window holds.
    TVisVerifiche VerificaScelta() const;
    bool HaVerificaScelta() const;
    const TDatiVer& DatiVer() const { return dati_; }
    const TScalaColoriVisVer& Scala() const { return scala_; }
    const TOpzioniScalaVisVer& OpzioniScala() const { return opzioni_; }
    // A click on element `id` (as the panel reports it).
    void Panel3D1Selezione(int32_t id);
    int32_t IdElemCorr = 0;
    // The side panel of the choices. When the mouse enters it and the
    // detailed window of the element last clicked is gone, that element's
    // highlight goes.
    QWidget* Panel5 = nullptr;
    void Panel5Enter();
    // Where the detailed result window of a clicked element docks: beside
    // the view, shown while a window is docked in it, gone with the last
    // one put away. The result windows' dispatcher is given it as the host
    // (`ospite`) while the viewer is open; on close the windows docked are
    // hidden and floated out, since the dispatcher keeps them.
    QWidget* PanelDettaglio = nullptr;
    class QSplitter* DivisoreDettaglio = nullptr;
    // The windows docked now and shown.
    int FinestreAgganciate() const;
    // Families listed, in list order.
    const std::vector<TVisVerSelElem>& FamiglieElencate() const { return famiglie_; }
    // Saves the current picture with its legend (PNG or BMP by extension).
    bool SalvaImmagine(const std::string& file, int w = 1400, int h = 1000);

    TPannelloVisVer* Panel3D1 = nullptr;
    QComboBox* CB_TipoVerifica = nullptr;
    QButtonGroup* RG_Materiale = nullptr;
    QListWidget* RG_Verifica = nullptr;
    QListWidget* CLB_Elementi = nullptr;
    QCheckBox* CB_SoloMaxMin = nullptr;
    QCheckBox* CB_Range_0_1 = nullptr;
    QCheckBox* CB_VisioneSolida = nullptr;
    // In the solid view, beams and columns as their sections (off: as
    // lines, the lighter picture of a very large building).
    QCheckBox* CB_Sezioni = nullptr;
    QLineEdit* EditExMinVal = nullptr;
    QLineEdit* EditExMaxVal = nullptr;
    QPushButton* SpeedButton4 = nullptr;   // ">>" "Modifica estremi"
    QPushButton* SpeedButton5 = nullptr;   // "Resetta valori"
    QSpinBox* EditEx2 = nullptr;           // "Num"
    QComboBox* CB_Evid_Elem = nullptr;
    QPushButton* SpeedButton2 = nullptr;   // "Trova elemento"
    QComboBox* CB_Vista = nullptr;         // views from the axes
    QCheckBox* CB_Prospettiva = nullptr;
    QPushButton* BtZoomPiu = nullptr;
    QPushButton* BtZoomMeno = nullptr;
    QPushButton* BtAdatta = nullptr;
    QPushButton* BtRuotaSx = nullptr;
    QPushButton* BtRuotaDx = nullptr;
    QPushButton* BtRuotaSu = nullptr;
    QPushButton* BtRuotaGiu = nullptr;
    QComboBox* CB_Piani = nullptr;         // "Tutti i piani", "Piano 0", ...
    QComboBox* CB_Telai = nullptr;         // "Tutti i telai", "Telaio 1", ...
    QPushButton* BtRicarica = nullptr;
    QPushButton* SpeedButton3 = nullptr;   // "Esporta viste": the view with its legend into the collection
    // The views collected with "Esporta viste" (owned by the viewer).
    vantor::TFormEsportaBitmap* FormEsportaBitmap = nullptr;
    // Adds the current view, with its legend, to the collection and shows
    // the collection; false when the picture could not be made.
    bool SpeedButton3Click(bool mostra = true);
    // The folder the collected views are written into on close ("": the
    // viewer was not opened to take pictures for a report paragraph, and
    // nothing is written); on close, the count and the file names of the
    // views written.
    std::string pathViste;
    // The project's archive as the user knows it ("Telaio.mvq"), named by
    // the messages instead of the working files ("" none).
    std::string NomeArchivio;
    int numViste = 0;
    std::vector<std::string> nomiViste;
    QPushButton* SpeedButton1 = nullptr;   // "Schema pianta": shows or hides the schema
    TFormSchemaPiantaVisVer* FormSchemaPiantaMod3D = nullptr;
    // Shows or hides the floor-plan schema at the view's top-right corner.
    void SpeedButton1Click();
    // The schema of its storey with the result shown now.
    void AggiornaSchema();
    QPushButton* Button1 = nullptr;        // "Chiudi"
    QLabel* StaticText1 = nullptr;

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreaElencoElementi();
    void CreaElencoTipiVerifica();
    void CreaElencoVerifiche();
    void CaricaRisultatiScelti();
    void Ridisegna();
    void DisegnaSovrapposizione(QPainter& p, int w, int h);
    int Materiale() const;
    void ScriviPreferenze();
    void AggiornaPannelloDettaglio();
    void SganciaDettagli();

    nubrel::TInputMovra& modello_;
    std::string base_, filePreferenze_;
    TStatoVisVerifiche stato_;
    // The families' records checked once, when the window opens.
    TControlliRecordVisVer controlli_;
    std::vector<TGruppoVisVer> gruppi_;
    std::vector<TVisVerifiche> verifiche_;
    std::vector<TVisVerSelElem> famiglie_;
    TDatiVer dati_;
    TScalaColoriVisVer scala_;
    TOpzioniScalaVisVer opzioni_;
    TMartellamentoVisVer martellamento_{};
    bool faseGeneraInterfaccia_ = false;
    bool perImmagine_ = false;
    QPointer<QWidget> finestraDettaglio_;
    bool visteEsportate_ = false;   // the detailed window opened by the last click   // painting a saved picture: its title lines, black texts
};

// The viewer opened on the project's working files: from the main window
// (`pathViste` empty), or to take pictures for a report paragraph, whose
// folder `pathViste` receives the views collected; returns the names of the
// views written there. `modificheInterattive`, when given, says whether the
// user changed designed bars from the viewer's result windows.
std::vector<std::string> MostraRisultatiVerifiche(QWidget* parent, nubrel::TInputMovra& modello,
                                                  const std::string& base, const std::string& pathViste = {},
                                                  bool* modificheInterattive = nullptr,
                                                  const std::string& nomeArchivio = {});

} // namespace checks
