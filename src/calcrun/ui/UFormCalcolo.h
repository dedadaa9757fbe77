#pragma once
// The modal window in which a linear calculation runs: status line, gauge,
// "&Interrompi", the message list with its icons, and the buttons "&Chiudi",
// "C&ontinua (n)" and "Salva report". The phase machine (calcrun/UCalcolo)
// does the work; the window shows its state and forwards the clicks.
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pushover/UPushoverVistaFrame.h"
#include "platform/corlin/Plot3d_scena.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class QFrame;

class TPanel3D;
class TFramePushoverPassi;
class TFrameVis3D;
class QSplitter;

namespace corlin {
class TDatiCalcoloSEF;
class TFeCalcolo_Nl_Dati;
}
namespace calcrun {
struct TVistaPushover;
struct TModelloPushover;
struct TInquadraturaPushover;
}
namespace nubrel {
class TInputMovra;
}
namespace femprep {
class TFrameVis3D;
}

class TFormCalcolo : public QDialog {
    Q_OBJECT
public:
    explicit TFormCalcolo(QWidget* parent = nullptr);
    ~TFormCalcolo() override;

    // Runs the calculation of `inputMovra` into the linear object's result
    // file and returns when the user closes the window (or it closes by
    // itself after a run with no message). True when the run succeeded.
    // Without `eseguicalcolo` nothing runs: the window opens on the
    // pushover analyses stored with the linear result file, to browse.
    // `aggiungiPassi` binds further phases (the pushover analyses of a
    // non-linear model) to the run's steps and context before it starts.
    using TAggiungiPassi = std::function<void(calcrun::TPassiCalcolo&, calcrun::TContestoCalcolo&)>;
    bool showModal(nubrel::TInputMovra& inputMovra, bool Vis_Orto, corlin::TDatiCalcoloSEF& DatiCalcoloLinMesh,
                   bool eseguicalcolo = true, const TAggiungiPassi& aggiungiPassi = {});

    calcrun::TMotoreCalcolo* Motore() const { return motore_.get(); }

    // Controls, by the form's names.
    QFrame* PanelBottoni = nullptr;
    QPushButton* BtnUscita = nullptr;
    QPushButton* BtnContinua = nullptr;
    QPushButton* Bt_SalvaReport = nullptr;
    QListWidget* LBMessaggi = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* TimerContinua = nullptr;

    void Bt_SalvaReportClick();

    // The pushover analyses show their progress here: the status line, and
    // the 3D view of the deformed shape that follows the steps (hidden
    // until a pushover draws in it).
    void CollegaVistaPushover(calcrun::TVistaPushover& vista);
    void GeneraDisegno(const calcrun::TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d);
    // Frames a part of the model (inactive: the whole model); the centre
    // alone moves the framed box, its size kept.
    void SettaIngombro(const calcrun::TInquadraturaPushover& inquadratura);
    void SettaCentroIngombro(const std::array<double, 3>& centro);
    void UpdateShape();
    TPanel3D* FrameVis3D1 = nullptr;   // the panel of FrameNonLineare
    // The view frame in its non-linear mode, around FrameVis3D1.
    TFrameVis3D* FrameNonLineare = nullptr;
    // The model while a calculation runs: the members and walls that the
    // preparation's errors name are marked on it (red for an error, yellow
    // for a warning), the others grey.
    TFrameVis3D* FrameModello = nullptr;
    // The pushover results beside the 3D view: the capacity curve and the
    // step grid while the analyses run, then the stored analyses to browse.
    TFramePushoverPassi* FramePushover = nullptr;
    QSplitter* PanelPushover = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void AggiornaPannello();
    // The list box from the message list, with "Calcolo non eseguito" last
    // when an error is present.
    void AggiornaListaMessaggi();
    void FormClose();

    std::unique_ptr<calcrun::TContestoCalcolo> contesto_;
    corlin::TScenaPlot scenaIntera_;
    // The non-linear view: what it shows besides the shape (the grid menu's
    // stages, the member or hinge picked, the crosses), the scene of the
    // step drawn last with its spheres, and the model's geometry, kept from
    // the run to draw the stored analyses the chooser opens.
    calcrun::TOpzioniFrameNL OpzioniVistaNL() const;
    // The scene of the results in hand drawn again (after a pick, a stage
    // switch, an analysis chosen); `intera`: the whole model framed.
    void RidisegnaVistaNL(bool intera);
    void MostraScenaNL(calcrun::TScenaFrameNL nl, bool intera);
    void SelezioneVistaNL(int tipo, int32_t num);
    std::unique_ptr<calcrun::TScenaFrameNL> scenaNL_;
    std::unique_ptr<calcrun::TModelloPushover> geometriaNL_;
    // The numbering stored with the analysis chosen (none when it cannot
    // be used), the linear model's scene that stands in for it when the
    // stored analyses are opened to browse, and the status line's note
    // saying why.
    void ScegliNumerazioneNL();
    void MostraScenaLineare();
    std::unique_ptr<calcrun::TModelloPushover> numerazioneNL_;
    std::unique_ptr<corlin::TScenaPlot> scenaLineare_;
    QString notaNL_;
    int32_t idSceltoNL_ = 0;
    bool inquadraNL_ = false;
    // The results the view draws: the run's, then the analysis chosen.
    const corlin::TFeCalcolo_Nl_Dati* datiNL_ = nullptr;
    void MostraPushover();
    void ApriConsultazione(corlin::TDatiCalcoloSEF& lin);
    bool soloConsultazione_ = false;
    bool pushover_ = false, risultatiPushover_ = false;
    // Chiudi was pressed (the window goes); after a pushover run that ends
    // without messages the window stays on its results instead, and
    // Button1 becomes its Chiudi (consultazione_).
    bool chiusuraRichiesta_ = false, consultazione_ = false;
    QElapsedTimer orologioCurva_, orologioGriglia_;
    std::string nomeCalcolo_;
    std::unique_ptr<calcrun::TMotoreCalcolo> motore_;
    std::unique_ptr<femprep::TFrameVis3D> vistaPreparazione_;
};
