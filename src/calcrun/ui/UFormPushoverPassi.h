#pragma once
// The pushover results of the calculation window: the chooser of the stored
// analyses (with their check outcomes), the capacity chart with the reduced,
// bilinear and equivalent linear curves, the limit-state points and the
// requested displacements, the grid of the stage changes step by step, and
// the force-deformation chart of one member end. The grid is filtered by
// stage code and by the member or member end picked (in the grid or in the
// 3D view). It reads the results object of the fibre engine
// (corlin::FeCalcolo_Nl_Dati) and keeps its display filter in the engine's
// working record (corlin::FeCalcolo_Nl_Temp).
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

class QAction;
class QActionGroup;
class QChartView;
class QComboBox;
class QMenu;
class QTableWidget;

class TFramePushoverPassi : public QWidget {
    Q_OBJECT
public:
    explicit TFramePushoverPassi(QWidget* parent = nullptr);
    ~TFramePushoverPassi() override;

    // Browse mode: the analyses stored for the calculation `nomeCalcolo`
    // (the linear result file name) fill the chooser. False, with the
    // error shown, when the result file cannot be read.
    bool Carica(const std::filesystem::path& nomeCalcolo);

    // Chooser, grid, charts (the handlers of the calculation window).
    void ComboBox1Change(int indice);
    void AggiornaGrigliaPassi();
    void DisegnaCurvaPushover();
    void DisegnaCurvaAsta(int asta, int estremo);
    // 3D view picks: kinds 0-2 select a member and clear the end, 3 and 5
    // select a member and keep the end; the right button clears.
    void SelezioneElemento3D(int tipoSelezione, int elemento);
    bool FineFunzioneOperativa3D();
    // Picks the grid row (as a click on it).
    void StringGridEx1SelectCell(int riga);
    // Cells are never selected for editing.
    bool StringGridEx1CanSelectCell(int, int) const { return false; }
    // The column of the member chart's component in light blue.
    void StringGridEx1CellColor();
    // Stage items of the grid menu, chart options of the chart menu.
    void Stadio1Flessione1Click();
    void Graficobilineare1Click();
    // Hints on the status line.
    void StringGridEx1MouseEnter();
    void Chart1MouseEnter();
    void ComboBox1MouseEnter();
    void FrameVis3D1MouseEnter();
    // Selects one end of a member and draws its chart (estremo 1 or 2).
    void SelezionaEstremo(int asta, int estremo);
    // The stages the 3D view shows hinges of, from the grid menu's items
    // (stage 0, the elastic one, never; 7 and 8 both by "Rottura Taglio";
    // 11, the gravity crisis, always).
    std::array<bool, corlin::NumStadiNl> StadiVisibili3D() const;

    // Commands.
    bool SalvaGrafico(const std::filesystem::path& file);
    int SalvaTuttiIGrafici(const std::filesystem::path& cartella);
    void Salvagrafico1Click();
    void Salvatuttiigrafici1Click();
    void Stampagrafico1Click();
    void Visualizzarisultati1Click();
    void Graficicoeffirregolaritpianta1Click();
    void Generafilexls1Click();

    // The limit-state points the engine marks during a run ("C.SLV",
    // "C.SLC", capacity-curve coordinates): the steps its assessment takes,
    // drawn until the analysis holds its assessment. The start of an
    // analysis clears them, and from then on SLV is no more drawn from the
    // fibres' stages (an existing building's SLV is a member end's chord
    // rotation); loading the stored analyses forgets the run.
    void SegnaStatoLimiteCalcolo(const std::string& titolo, double x, double y);
    void AzzeraStatiLimiteCalcolo();

    // Called when an analysis is chosen (the 3D view shows its model) and
    // when the selection changes (the 3D view redraws).
    std::function<void(corlin::TDirAnalisiNL)> AnalisiScelta;
    std::function<void()> RidisegnaVista3D;
    // Hints for the status line.
    std::function<void(const QString&)> Suggerimento;

    corlin::TDirAnalisiNL FaseCalcoloNL{};
    int P3d_tipodatodefo = 0; // 0 N, 1 My, 2 Mz, 3 Ty, 4 Tz, 5 Mt
    bool ScrivoCelle = false;
    bool P3d_AstaSelezionata = false; // a member is selected in the 3D view

    QComboBox* ComboBox1 = nullptr;
    QTableWidget* StringGridEx1 = nullptr;
    QChartView* Chart1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* PopupMenu3 = nullptr;
    // PopupMenu1
    QAction* Stadio1Flessione1 = nullptr;
    QAction* Stadio2Flessione1 = nullptr;
    QAction* Stadio3Flessione1 = nullptr;
    QAction* Stadio4Flessione1 = nullptr;
    QAction* RotturaFlessione1 = nullptr;
    QAction* RotturaCompressione1 = nullptr;
    QAction* RotturaTaglio1 = nullptr;
    QAction* RotturaTampCompressione1 = nullptr;
    QAction* RotturaTampTrazione1 = nullptr;
    // PopupMenu2
    QAction* Graficobilineare1 = nullptr;
    QAction* Graficolineareequivalente1 = nullptr;
    QAction* Graficocurvaridotta1 = nullptr;
    QAction* Spostamentirichiesti1 = nullptr;
    // PopupMenu3 (N, My, Mz, Ty, Tz, Mt)
    QAction* Componenti[6] = {};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreaMenu();
    void PopupMenu3Popup();
    void Sn1Click(int componente);
    // Appends the row of stage record `record` when the filter lets it pass.
    void AggiungiRighePasso(int record);
    void ScriviRigaPasso(int riga, int record);
    void AggiungiPunto(const QString& titolo, double x, double y, const QColor& colore, int dimensione,
                       bool cercaPerInizio, const QString& inizio);
    bool AnalisiScelta_() const;

    std::filesystem::path nomeCalcolo_;
    std::vector<int> righe_; // stage record of each grid row
    std::vector<corlin::TEsitoVerificheNL> esiti_;
    bool curvaAsta_ = false;
    std::map<std::string, vantor::TPointD> puntiCalcolo_;
    bool statiDalCalcolo_ = false;
};
