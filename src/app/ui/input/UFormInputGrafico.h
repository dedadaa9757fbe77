#pragma once
// The graphic-input window: owns the model (InputMovra1) for the program's
// life, shows the plan of the current storey, hosts the input panels with
// which the model is entered, and answers the model's events (stale results,
// result viewers, save and 3D-modelling requests).
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/model/UInputModello.h"
#include "app/model/UMollePlintiFEM.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolBar;
class TVistaPianta;

namespace nubrel {
class TInputMovra;
}

// What the window reaches outside itself, filled by the program; an empty
// entry is skipped.
struct TCollegamentiInputGrafico {
    // Reactions to a model change (modified flag, action enabling, deletion
    // of stale working files, 3D editor, preferences).
    movra::TAganciModifiche Modifiche;
    std::function<void()> actSalva;
    std::function<void()> actModellazione3D;
    std::function<std::string()> NomeFile;                  // the archive's NomeFile, for the caption
    std::function<std::filesystem::path()> NomeFileTmp;     // the working base name
    std::function<bool()> SalvaFileTempSuCambioForm;        // option "Salva file temp su cambio form (Solo brivon)"
    std::function<bool()> VisioneAssonometrica;             // checked state of "Utilizza visione assonometrica"
    std::function<void(bool)> AbilitaVoceAssonometrica;     // that menu item, disabled while this window is in use
    std::function<void(int tipoElem, int id)> ApriVisualizzatoreRisultati;
    std::function<void()> TerminaOpTemp3D;                  // the 3D editor's pending operation ends
    std::function<void(const std::vector<std::filesystem::path>&)> onDropFile;
};

class TFormInputGrafico : public QWidget {
    Q_OBJECT
public:
    explicit TFormInputGrafico(TCollegamentiInputGrafico collegamenti = {}, QWidget* parent = nullptr);
    ~TFormInputGrafico() override;

    // The model every subsystem reads.
    std::unique_ptr<nubrel::TInputMovra> InputMovra1;
    // The user opened a check-result viewer since the window was shown.
    bool FlagModificheInterattive = false;
    // Strata column chosen for the plinths' finite-element model (0 none).
    int ColonnaStratiPlintiFEM = 0;
    // Axonometric view switch handed over at show (the plan is 2D).
    bool VisioneAssonometrica = false;

    TCollegamentiInputGrafico& Collegamenti() { return c_; }
    movra::TInputModello& Input() { return input_; }

    // The model's undo and redo, for the main window's "Annulla" / "Ripeti".
    QAction* AzioneUndo = nullptr;
    QAction* AzioneRedo = nullptr;

    // Refreshes the plan, the storey selector and the panels from the model
    // (after a model was opened or emptied, which raise no change event).
    // The general-data panel is refilled only when asked, so that values
    // being typed there survive other changes.
    void Aggiorna(bool datiGenerali = true);
    // Cancels the input in progress (fixed lines picked on the plan, the
    // selection, the message).
    void annullaInputCorrente();
    void resettaInterfaccia();
    int PianoCorrente() const;
    void setPianoCorrente(int piano);

    // Handlers of the model's events.
    void InputMovra1Modifica(int32_t info, bool ultimaOpGruppo);
    void InputMovra1Salva();
    void InputMovra1ModelTelai();
    bool InputMovra1VisRisultati(int tipoElem, int id);
    void InputMovra1AnnullaOpTemp();
    void InputMovra1AfterApriFile(const std::string& nomeFile);
    void InputMovra1TipologiaStratiEliminaColonna(int codice, bool& usata);
    void InputMovra1InputTravRet(bool conversione, nubrel::TTRV_Dati& datiQuillet, bool& struttQuilletModificata);

    void InputMovra1CalcolaMollePlinti(const vantor2::TTipologiaPlinti& tipo, const vantor2::TMaterCls& cls,
                                       vantor::TArrayChk<float, 1, 6>& k);

    // The plinth-spring options ("Opzioni calcolo molle"): by default the
    // dialog, modal over this window; nullopt when cancelled.
    movra::TChiediScelteMollePlinti SceltaMollePlinti;

    // The girder editor: edits the girder and returns true when confirmed.
    // By default the girder window; tests put a scripted editor here.
    std::function<bool(movra::TTravaturaEdit&, const std::vector<int>& mappa)> EditorTravatura;

    // Controls (public for the program's wiring and for tests).
    QToolBar* Barra = nullptr;
    QComboBox* ComboPiano = nullptr;
    TVistaPianta* Vista = nullptr;
    QLabel* DatiSelezione = nullptr;
    QLabel* Messaggio = nullptr;
    QTabWidget* Pannelli = nullptr;
    QAction* AzioneAdatta = nullptr;
    QAction* AzioneEliminaSelezione = nullptr;
    // "Visualizza risultati": while down, the element clicked on the plan
    // asks for its check results (Esc or a second press ends it).
    QAction* AzioneRisultati = nullptr;

    QTableWidget* TabellaPiani = nullptr;
    QLineEdit *EditNomePiano = nullptr, *EditAltezzaPiano = nullptr;
    QPushButton* BtnAggiungiPiano = nullptr;

    QTableWidget* TabellaFili = nullptr;
    QLineEdit *EditXFilo = nullptr, *EditYFilo = nullptr;
    QPushButton *BtnAggiungiFilo = nullptr, *BtnEliminaFilo = nullptr;

    QTableWidget* TabellaPilastri = nullptr;
    QLineEdit* EditFiloPilastro = nullptr;
    QComboBox* ComboSezionePilastro = nullptr;
    QPushButton* BtnInserisciPilastro = nullptr;

    QTableWidget* TabellaTravi = nullptr;
    QLineEdit *EditFilo1Trave = nullptr, *EditFilo2Trave = nullptr;
    QComboBox* ComboSezioneTrave = nullptr;
    QPushButton* BtnInserisciTrave = nullptr;
    QComboBox* ComboAzioneTrave = nullptr;
    QLineEdit* EditCaricoTrave = nullptr;
    QPushButton* BtnCaricoTrave = nullptr;
    QPushButton* BtnTravatura = nullptr;

    QTableWidget* TabellaMuri = nullptr;
    QLineEdit *EditFilo1Muro = nullptr, *EditFilo2Muro = nullptr, *EditSpessoreMuro = nullptr;
    QComboBox* ComboMaterialeMuro = nullptr;
    QSpinBox* SpinNumMatMuro = nullptr;
    QPushButton* BtnInserisciMuro = nullptr;
    QPushButton* BtnTerrenoMuro = nullptr;

    QTableWidget* TabellaSolai = nullptr;
    QLineEdit* EditFiliSolaio = nullptr;
    QComboBox* ComboTipoSolaio = nullptr;
    QCheckBox* CheckPlatea = nullptr;
    QPushButton* BtnInserisciSolaio = nullptr;
    QTableWidget* TabellaTipiSolaio = nullptr;
    QLineEdit *EditNomeTipoSolaio = nullptr, *EditSpessoreTipoSolaio = nullptr, *EditPesoTipoSolaio = nullptr,
              *EditG2TipoSolaio = nullptr, *EditQTipoSolaio = nullptr;
    QSpinBox* SpinClsTipoSolaio = nullptr;
    QPushButton* BtnAggiungiTipoSolaio = nullptr;
    QPushButton* BtnDatiTipoSolaio = nullptr;

    QTableWidget* TabellaCarichi = nullptr;
    QLineEdit *EditFilo1Carico = nullptr, *EditFilo2Carico = nullptr, *EditLuceSx = nullptr, *EditLuceDx = nullptr;
    QComboBox* ComboTipoSolaioCarico = nullptr;
    QPushButton* BtnInserisciCarico = nullptr;
    QLineEdit *EditNodoCarico = nullptr, *EditAzioneCarico = nullptr, *EditFx = nullptr, *EditFy = nullptr, *EditFz = nullptr;
    QPushButton* BtnCaricoNodale = nullptr;

    QTableWidget* TabellaCls = nullptr;
    QSpinBox* SpinNumCls = nullptr;
    QLineEdit *EditFck = nullptr, *EditRck = nullptr;
    QCheckBox* CheckClsEsistente = nullptr;
    QLineEdit *EditFCCls = nullptr, *EditFcm = nullptr;
    QPushButton* BtnImpostaCls = nullptr;
    QTableWidget* TabellaAcciai = nullptr;
    QSpinBox* SpinNumAcciaio = nullptr;
    QLineEdit *EditNomeAcciaio = nullptr, *EditFyk = nullptr, *EditFtk = nullptr, *EditEs = nullptr, *EditGammaS = nullptr;
    QPushButton* BtnImpostaAcciaio = nullptr;
    QCheckBox* CheckAcciaioEsistente = nullptr;
    QLineEdit *EditFCAcciaio = nullptr, *EditFym = nullptr;
    // A structural steel's or timber's record as an existing building's:
    // the flag, FC and the tests' mean strength (its other values come
    // from the archive or the section editors).
    struct TCampiMaterialeEsistente {
        QSpinBox* Numero = nullptr;
        QLabel* Nome = nullptr;
        QCheckBox* Esistente = nullptr;
        QLineEdit *FC = nullptr, *fm = nullptr;
        QPushButton* Imposta = nullptr;
    };
    TCampiMaterialeEsistente CampiCarpenteria, CampiLegno;
    QSpinBox* SpinNumMuratura = nullptr;
    QLabel* LabelNomeMuratura = nullptr;
    QComboBox* ComboMaltaMuratura = nullptr;
    QPushButton* BtnImpostaMalta = nullptr;
    QTableWidget* TabellaFrp = nullptr;
    QSpinBox* SpinNumFrp = nullptr;
    QComboBox *ComboFibraFrp = nullptr, *ComboApplicazioneFrp = nullptr, *ComboEsposizioneFrp = nullptr,
              *ComboSistemaFrp = nullptr;
    QLineEdit *EditNomeFrp = nullptr, *EditEfFrp = nullptr, *EditEfdFrp = nullptr, *EditEpsFkFrp = nullptr,
              *EditEtaAFrp = nullptr, *EditGammaFFrp = nullptr, *EditGammaFdFrp = nullptr, *EditFfdFrp = nullptr,
              *EditPesoFrp = nullptr;
    QPushButton *BtnImpostaFrp = nullptr, *BtnCalcolaFfd = nullptr;

    QTableWidget* TabellaSezioni = nullptr;
    QLineEdit* EditNomeSezione = nullptr;
    QComboBox *ComboFormaSezione = nullptr, *ComboMaterialeSezione = nullptr;
    QLineEdit *EditD1 = nullptr, *EditD2 = nullptr, *EditD3 = nullptr, *EditD4 = nullptr;
    QSpinBox* SpinMatSezione = nullptr;
    QPushButton* BtnAggiungiSezione = nullptr;
    QPushButton* BtnConsolidamentiSezioni = nullptr;
    // The bars of a composite ('K') section type.
    QSpinBox *SpinTipoComposta = nullptr, *SpinNumFerriComposta = nullptr, *SpinDiamFerriComposta = nullptr;
    QLineEdit* EditCopFerriComposta = nullptr;
    QCheckBox* CheckFerriCompostaNonConsiderate = nullptr;
    QPushButton* BtnFerriComposta = nullptr;
    QPushButton* BtnRinforziNodi = nullptr;

    QComboBox *ComboNormativa = nullptr, *ComboMetodo = nullptr, *ComboAnalisi = nullptr, *ComboDuttilita = nullptr,
              *ComboZona = nullptr, *ComboSuolo = nullptr, *ComboTopografia = nullptr, *ComboClasseUso = nullptr;
    QLineEdit *EditVitaNominale = nullptr, *EditSmorzamento = nullptr, *EditLatitudine = nullptr,
              *EditLongitudine = nullptr, *EditComune = nullptr, *EditProvincia = nullptr, *EditQX = nullptr,
              *EditQY = nullptr, *EditPassoPareti = nullptr, *EditPassoPlatee = nullptr;
    QCheckBox *CheckPareteDissipativaX = nullptr, *CheckPareteDissipativaY = nullptr;
    QTableWidget* TabellaPericolosita = nullptr;
    QCheckBox *CheckTaglioPareti = nullptr, *CheckFessurate = nullptr, *CheckBuckling = nullptr;
    QCheckBox *CheckControlloIeT = nullptr, *CheckIeTUnGruppo = nullptr;
    QPushButton *BtnApplicaDatiGenerali = nullptr, *BtnRipristinaDatiGenerali = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    movra::TRispostaMollePlinti rispostaMolle_;
    void FormCreate();
    void FormShow();
    void FormClose();
    QWidget* CreaPannelloPiani();
    QWidget* CreaPannelloFili();
    QWidget* CreaPannelloPilastri();
    QWidget* CreaPannelloTravi();
    QWidget* CreaPannelloMuri();
    QWidget* CreaPannelloSolai();
    QWidget* CreaPannelloCarichi();
    QWidget* CreaPannelloMateriali();
    QWidget* CreaPannelloSezioni();
    QWidget* CreaPannelloDatiGenerali();
    void AggiornaPiani();
    void AggiornaTabelle();
    void AggiornaDatiGenerali();
    // The materials panel's fields show the selected concrete and steel.
    void MostraMaterialiSelezionati();
    void AggiornaAzioni();
    void AggiornaSelezione();
    void FiloCliccato(int filo);
    void RichiediRisultatiSelezione();
    // Runs an input; a refusal is shown with its message. True when done.
    bool Esegui(const std::function<void()>& f);
    void MostraErrore(const std::string& testo);
    void MostraEsito(const QString& testo);
    void SalvaTempSeRichiesto();
    void CellaPianoModificata(int riga, int colonna);

    TCollegamentiInputGrafico c_;
    movra::TInputModello input_;
    std::vector<int> chiaviEventi_;
    bool aggiornando_ = false;
};
