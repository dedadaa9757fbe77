#pragma once
// "Manipolazione Armature": the modal window in which the engineer changes
// the designed bars of one beam line and sees its check outcomes. The
// canvas shows the elevation in editor mode with its bar tracks and the
// overlay of the check sections; the toolbar picks what the overlay shows
// and what the next click does (insert a top or bottom bar along its track
// with two clicks, open a bar's count and diameter, delete a bar, measure);
// beside it the bar list, the count-and-diameter panel, the stirrup panel
// of a span ("Gestione staffe": diameter, legs and each block's spacing),
// the outcome tree and the values of the section under the cursor. Everything the window
// does is the editing session's (drawings/editor); closing with changes
// asks whether to save, and saving writes the edited bars and the span
// records both or neither.
#include <QDialog>
#include <functional>
#include <memory>

#include "drawings/editor/UManipolazioneTravate.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace drawings {

inline constexpr const char* kDomandaSoloNumeroEDiametro =
    "La modifica della geometria dell'armatura non consentirà di creare gli ancoraggi calcolati da normativa.\r\r"
    "Cliccare SI per modificare solo numero e diametro dell'armatura.\r"
    "Cliccare NO per modifica completa.";

class TCanvasArmature;
class TFUManipolaTravataCA;

class TFUManipolazioneTravateCA : public QDialog {
    Q_OBJECT
public:
    explicit TFUManipolazioneTravateCA(QWidget* parent = nullptr);
    ~TFUManipolazioneTravateCA() override;

    // Loads beam line NumTelaio (its record in ".Travate") of the working
    // files checkdata::NomeFileTmp() and shows the window modally; in
    // restore mode the line's edited bars go and its span records are put
    // back as generated, without showing the window, and 6 is returned.
    int Showmodal(const nubrel::TInputMovra& inputF, TArrayFerriTelai& VFerriTelai, bool FlagRipristina,
                  int NumTelaio);
    // What Showmodal does before the window runs (normal mode).
    void Prepara(const nubrel::TInputMovra& inputF, TArrayFerriTelai& VFerriTelai, int NumTelaio);

    // Called after a save: the caller marks its archive modified.
    std::function<void()> SegnaArchivioModificato;

    TSessioneManipolazioneTravata* Sessione() const { return sessione_.get(); }
    TFUManipolazioneTravateCA_OP op = TFUManipolazioneTravateCA_OP::none;
    int FeSel = -1;
    int FeMod = -1;
    bool FlagRipristina = false;

    // The handlers, as the canvas and the buttons call them.
    void DXFInputGr1DXF_MouseMove(float X, float Y);
    void DXFInputGr1DXF_FineInput(const std::vector<vantor::TPointS>& punti);
    void ImpostaOperazione(TFUManipolazioneTravateCA_OP o);
    void SpeedButton3Click();
    // The stirrup panel: span k (1..) loaded into it; "Aggiorna staffe"
    // writes it into the span (false, with the message shown, when the
    // input is refused); "Blocchi A e C uguali" disables block C's spacing.
    void CaricaStaffeCampata(int k);
    bool AggiornaStaffeCampata(int k);
    void SpeedButton2Click();
    void CheckBox1Click();
    // Block B's length: what A and C leave of the span's length.
    void AggiornaLunghezzaBloccoB();
    int CampCorr = -1; // the span in the stirrup panel
    // The single-bar editor ("Manipolazione ferri") on bar `a` of the
    // session (-1 with `nuovo`: the bar just laid) or on the web bars at P
    // (span piece FeSel for a new group); its answer merged into the line,
    // which is checked again. False when it was cancelled or refused.
    // Bar `a` (-1: `f` is a new bar, appended on "Ok") through the single-bar
    // window; for a generated bar with the check's anchorages (preference
    // "PersAncor_Attiva") the user is first asked whether to change only
    // its count and diameter.
    bool ModificaFerroSingolo(int a, const checkdata::TFerroTravata& f, bool nuovo);
    bool GestioneFerriParete(vantor::TPointS P, int Tratto);
    // How the single-bar window runs: modally unless a caller (a test)
    // drives it; true for "Ok".
    std::function<bool(TFUManipolaTravataCA&)> EseguiFerroSingolo;
    // "Annulla modifica": the last edit undone.
    void AnnullaModifica();
    // The close question: false when the window must stay open.
    bool FormCloseQuery();

    // Controls.
    TCanvasArmature* DXFInputGr1 = nullptr;
    QToolBar* ToolBar1 = nullptr;          // what the overlay shows
    QToolBar* ToolBarOperazioni = nullptr; // what the next click does
    QAction *TB_Esito = nullptr, *TB_M13 = nullptr, *TB_T13 = nullptr, *TB_S_FLessione = nullptr,
            *TB_S_Taglio = nullptr, *TB_S_Deformabilita = nullptr, *TB_S_StatoTens = nullptr,
            *TB_S_Fessurazione = nullptr;
    QAction *TB_Int_Fer_Sup = nullptr, *TB_Int_Fer_Par = nullptr, *TB_Int_Fer_Inf = nullptr,
            *TB_Gestione_Staffe = nullptr, *TB_Modifica = nullptr, *TB_Elimina = nullptr, *TB_Misura = nullptr,
            *TB_Annulla = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Chiudi"
    QWidget* PanModif = nullptr;
    QLabel* Label3 = nullptr; // "Numero armature"
    QSpinBox* edit_NFerri = nullptr;
    QLabel* Label2 = nullptr; // "Diametro"
    QComboBox* cmbDFerri = nullptr;
    QPushButton* SpeedButton3 = nullptr; // "Aggiorna"
    QWidget* PanStaffe = nullptr;
    QLabel* StaticText1 = nullptr;  // "Staffe per la campata k"
    QLabel* NxLuce = nullptr;       // free length (cm)
    QComboBox* NxComboBoxItem1 = nullptr; // "Diametro"
    QComboBox* NxNumbracci = nullptr;
    QLabel* NxNumBlocchi = nullptr;       // the check's blocks
    // Blocks A, B, C ("Blocco A" ...): their lengths (A and C given, B what
    // they leave of the span) and spacings (cm).
    QWidget *NxTextBA = nullptr, *NxTextBB = nullptr, *NxTextBC = nullptr;
    QDoubleSpinBox *NxlungA = nullptr, *NxlungB = nullptr, *NxlungC = nullptr;
    QDoubleSpinBox *NxPassoA = nullptr, *NxPassoB = nullptr, *NxPassoC = nullptr;
    QDoubleSpinBox* NxPasso(int b) const { return b == 0 ? NxPassoA : b == 1 ? NxPassoB : NxPassoC; }
    QDoubleSpinBox* Nxlung(int b) const { return b == 0 ? NxlungA : b == 1 ? NxlungB : NxlungC; }
    QWidget* NxTextB(int b) const { return b == 0 ? NxTextBA : b == 1 ? NxTextBB : NxTextBC; }
    QCheckBox* CheckBox1 = nullptr;      // "Blocchi A e C uguali"
    QPushButton* SpeedButton2 = nullptr; // "Aggiorna staffe"
    QListWidget* ListaFerri = nullptr;
    QTreeWidget* TreeViewEx1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QWidget* PanelSegnalazione = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void ImpostaTestiFinestra();
    // The list, the tree, the overlay and the canvas after a change.
    void Aggiorna();
    // The outcome tree from the live checks, with "Controllo minimi
    // normativa" as ticked; a click on a check's item selects its view.
    void AggiornaAlberoEsiti();
    void AlberoEsitiClick(QTreeWidgetItem* it);
    void AggiornaSchema();
    void Messaggio(const std::string& testo);

    std::unique_ptr<TSessioneManipolazioneTravata> sessione_;
    bool chiusuraConsentita_ = false;
    double luceStaffe_ = 0;    // the span's length between the stirrups, cm
    bool caricamento_ = false; // the panel being filled from the record
};

} // namespace drawings
