#pragma once
// The objects of the running program and their links: the archive manager,
// the graphic-input window that owns the model, and the main window's
// action handlers for the archive and the model input. The program builds
// one TProgrammaMovra, hands its links to the main window while creating
// it, then lets it connect the handlers:
//
//     TProgrammaMovra programma;
//     TFormPrincipale w(cartellaExe, programma.Collegamenti());
//     programma.Collega(w);
//     w.show();
//
// The main window frees the objects (LiberaOggetti) when it is destroyed;
// the program object must outlive it.
#include <QObject>
#include <QPointer>
#include <memory>

#include "app/program/UAbilitazioni.h"
#include "app/archive/UGestioneArchivi.h"
#include "app/risk/UInfoIeT.h"
#include "app/ui/window/UFormPrincipale.h"

class QAction;
class QLabel;
class QMenuBar;
class TFormGestioneArchivi;
namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
} // namespace corlin
class TFormInputGrafico;
namespace drawings {
class TFormGraficizzazione;
}
namespace modeleditor {
class TFormMod3D;
}

namespace nubrel {
class TInputMovra;
}

class TProgrammaMovra : public QObject {
    Q_OBJECT
public:
    // `ambiente`: where the archive manager lives; empty fields take the
    // running program's folder, the system's temporary folder and the
    // program's own command line.
    explicit TProgrammaMovra(app::TAmbienteArchivi ambiente = {});
    ~TProgrammaMovra() override;

    // The seams of the main window, bound to this program's objects.
    TCollegamentiPrincipale Collegamenti();
    // Connects the main window's handlers and the controls lent to the
    // archive manager; once, after the window is made and before its show.
    void Collega(TFormPrincipale& w);

    TFormPrincipale* FormPrincipale() const { return principale_; }
    // Made by the main window's creation; null before it and after its end.
    TFormGestioneArchivi* FormGestioneArchivi() const { return archivi_.get(); }
    TFormInputGrafico* FormInputGrafico() const { return inputGrafico_.get(); }
    // The model every subsystem reads (raises an error when the graphic-input
    // window does not exist).
    nubrel::TInputMovra& Modello() const;

    // The linear calculation object the program owns (null before the first
    // show).
    corlin::TDatiCalcoloSEF* DatiCalcoloLinMesh() const { return datiCalcoloLinMesh_.get(); }
    // The multi-file result tables of the open archive's run (empty after a
    // standard run), read back from its ".iet" file.
    const app::TInfoIeT& InfoIeT() const { return infoIeT_; }
    // Reads the ".iet" file of the open archive into the tables; a damaged
    // file is told, and the tables stay as they were.
    void leggiInfoIeT();

    // The check-results viewer on the project's working files.
    // `pathViste`: the report paragraph's folder the views collected are
    // written into on close ("" from the main window: none is written).
    void MostraRisultatiVerificheProgetto(const std::string& pathViste = {});
    // The capacity-design and joint pre-check on the current results: with
    // false before a viewer opens, with true after the user changed bars
    // interactively. A failure of its own is told, never thrown further.
    void ControllaGerarchiaResistenze(bool flagEseguiVerifica);

    // The drawing window on the working files: the drawings (or, for a
    // building under assessment, the assessment's drawings) or, with
    // `distinte`, the rebar schedules.
    void MostraGraficizzazione(bool distinte);

    // The state of the open project for the action enabling.
    movra::TStatoProgetto StatoProgetto() const;

    // Handlers of the main window's actions.
    void actNuovoExecute(QAction* sender);
    void actApriExecute();
    void actSalvaExecute();
    void actSalvaConNomeExecute();
    void actInputGrExecute();
    // The handler of the sixteen "Struttura" data-form commands.
    void actFormOpzioniExecute(QAction* sender);

    // The graphic-input window currently holds the main menu.
    bool InputGraficoCorrente() const { return inputCorrente_; }

private:
    void CreaGestioneArchivi(bool flagCreaFileBak, bool flagUsaCestino);
    void CreaFinestreModello();
    void PrestaRiferimenti();
    void CreaOggettiCalcolo();
    void GestionePulsanti();
    // The linear calculation bound to the open archive's results, or null
    // (after saying "Calcolo non eseguito") when there are none current.
    corlin::TDatiCalcoloSEF* CalcoloLineareCorrente();
    // Suspends the actions around an archive command and restores them also
    // after an error; then the enabling follows the new state.
    template <class F>
    void ComandoArchivio(F&& comando);

    app::TAmbienteArchivi ambiente_;
    TFormPrincipale* principale_ = nullptr;
    std::unique_ptr<TFormGestioneArchivi> archivi_;
    std::unique_ptr<TFormInputGrafico> inputGrafico_;
    // The solver-side objects the program owns for its whole run and lends to
    // the windows that calculate, check and report.
    std::unique_ptr<corlin::TDatiCalcoloSEF> datiCalcoloLinMesh_;
    std::unique_ptr<corlin::TDatiCalcoloSEF> datiCalcoloLinMeshBuckling_;
    std::unique_ptr<corlin::TPreparaDatiInviluppo> datiInviluppoLinMesh_;
    app::TInfoIeT infoIeT_;
    QMenuBar* menuInputGrafico_ = nullptr;
    QLabel* etichettaArchivio_ = nullptr;
    bool inputCorrente_ = false;
    // Created at its first showing, kept for the run (a child of the main window).
    QPointer<drawings::TFormGraficizzazione> graficizzazione_;
    // The 3D frame-model editor, created at its first showing and kept.
    QPointer<modeleditor::TFormMod3D> modellazione3D_;
};
