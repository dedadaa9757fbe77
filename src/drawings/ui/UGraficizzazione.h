#pragma once
// The drawing window: one per run, it holds the drawing control on the
// back-end chosen at start (the second when kestra::VectorDrawInstallato())
// and offers the phases' drawing routines its entity methods, which forward
// to the engine (drawings/UGraficizzazioneEntita). The engineer picks a
// floor, a phase and an element and sees the drawing the sheets will hold;
// the lists and the dispatcher are the engine's (drawings/UElenchiGraficizzazione).
#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>

#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UGraficizzazioneEntita.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QStatusBar;
class QToolButton;
class QLabel;

namespace vantor {
class TDXFReaderD;
}
namespace kestra {
class TDXFReaderD_vd;
}
namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
}

namespace drawings {

class TAnteprimaDisegno;
class TFUManipolazioneTravateCA;
class TFUManipolazionePilastrateCA;
class TFormPreferenzeOutPutGraficizzazione;
struct TEsitoGenerazione;

class TFormGraficizzazione : public QDialog, public TGraficizzazioneEntita {
    Q_OBJECT
public:
    explicit TFormGraficizzazione(QWidget* parent = nullptr);
    ~TFormGraficizzazione() override;

    TContestoDisegno& ContestoFinestra() { return contesto_; }
    vantor::TDXFReaderD* DisegnoGr() const { return gr_.get(); }
    kestra::TDXFReaderD_vd* DisegnoVd() const { return vd_.get(); }

    // Shows the window modally on the model and its working files, in
    // display mode 0 (drawings), 1 (rebar schedules) or 2 (existing
    // building under assessment). Returns the dialog's result.
    int ShowModal(nubrel::TInputMovra& modello, int tipoVisualizzazione, corlin::TDatiCalcoloSEF* calcolo,
                  const std::filesystem::path& base);
    // What ShowModal does before the window runs: the drawing data
    // prepared, the floors, the phases and the first element drawn.
    void Prepara(nubrel::TInputMovra& modello, int tipoVisualizzazione, corlin::TDatiCalcoloSEF* calcolo,
                 const std::filesystem::path& base);

    void AggiornaElencoFasi();
    // Without `disegna` the first element is not drawn.
    void AggiornaElencoFasi(bool disegna);
    void AggiornaElementiFase();
    void DisegnaElementoCorrente(bool Tavola);
    void ElementoSuccessivo(bool Tavola);
    void ElementoPrecedente(bool Tavola);
    // Opens the drawing preferences; a change of the bar layout has the
    // drawing data built again.
    void Preferenze();
    // The progress text of long drawings, in the status bar.
    void Attenz(const std::string& testo);
    void Titolo(const std::string& testo);
    // The preview's layers and the preferences' table reset to the
    // built-in colours and weights (the preview's menu).
    void RipristinaLivelli();

    // Set when bars were changed or restored here during this showing.
    bool FlagModificheInterattive = false;
    // The lists say what the result files say (false when the preparation
    // of the drawing data failed at show time).
    bool ListeAggiornate = true;
    // The sheet generation (the button is off without it): by default
    // GeneraTavoleDxf.
    std::function<void(TFormGraficizzazione&)> GeneraTavole;
    // "Genera Tavole per Dxf e/o Stampa": the options dialog, then the
    // sheets of the ticked elements into the project's output folder, then
    // the list of the files written (and of the phases that failed).
    // False when the dialog was cancelled.
    bool GeneraTavoleDxf();
    // The archive the window shows (the sheets' folder is beside it and
    // their names start with its name); set before ShowModal.
    std::filesystem::path Archivio;
    // The folder the sheets go to (the dialog's choice; empty: beside the archive).
    std::filesystem::path CartellaTavole;
    TFormPreferenzeOutPutGraficizzazione* FormOpzioni = nullptr;
    // Shows the list of written files (modal); a test replaces it.
    std::function<void(const TEsitoGenerazione&)> MostraElencoTavole;
    // The outcome of the last sheet run.
    std::shared_ptr<TEsitoGenerazione> UltimoEsito;

    // Controls.
    QComboBox* CB_Piano = nullptr;
    QListWidget* ListBox1 = nullptr;
    QComboBox* CB_Elem_Corr = nullptr;
    QToolButton* SpeedButton1 = nullptr; // previous element
    QToolButton* SpeedButton2 = nullptr; // next element
    QPushButton* Button1 = nullptr;      // "Preferenze"
    QPushButton* Button2 = nullptr;      // "Modifica Travata"
    QPushButton* Button5 = nullptr;      // "Ripristina Travata"
    QPushButton* Button3 = nullptr;      // "Genera Tavole per Dxf e/o Stampa"
    QPushButton* Button4 = nullptr;      // "Gestione Testata"
    QPushButton* Button8 = nullptr;      // "Chiudi"
    QLabel* LabelStato = nullptr;        // above the lists: lists not up to date
    QStatusBar* StatusBar1 = nullptr;
    TAnteprimaDisegno* Anteprima = nullptr;

    int TipoVisualizzazione() const { return tipoVis_; }
    const TElencoElementi& Elementi() const { return elenco_; }
    const std::vector<TFaseDisegno>& FasiElencate() const { return contesto_.FasiElencoDisegni; }
    const TDispatcherDisegno& Dispatcher() const { return dispatcher_; }

    // The keys of the window: "C" draws the element again, "O" the
    // previous one, "P" the next one; false for any other key.
    bool FormKeyDown(int tasto);
    void CB_PianoChange();
    // The window's caption and the captions of its buttons.
    void ImpostaTestiFinestra();
    void ListBox1Click();
    void CB_Elem_CorrChange();
    void Button3Click();

    // "Modifica Travata" / "Ripristina Travata" on the beam line in the
    // element combo: the rebar editor on it (prepared, then run by
    // EseguiEditorTravata when set, else modally), or its designed bars
    // back; then the edited bars read again from their file and the line
    // drawn again. "Modifica Pilastrata" / "Ripristina Pilastrata" the same
    // on the column line (EseguiEditorPilastrata). Only in their phases, and
    // never on an existing building under assessment: there a click does
    // nothing but say why.
    void Button2Click();
    void Button5Click();
    std::function<int(TFUManipolazioneTravateCA&)> EseguiEditorTravata;
    std::function<int(TFUManipolazionePilastrateCA&)> EseguiEditorPilastrata;
    // Why the edit buttons do nothing here ("" when they act).
    std::string MotivoModificheNonAmmesse() const;

    // The phase whose elements are in the element combo.
    TFaseDisegno FaseCorrente() const { return contesto_.FaseDisegnoCorrente; }
    // The entry of the element combo drawn last.
    int ElemCorr = -1;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MostraAnteprima();
    TFontiElenchi Fonti() const;
    void Errore(const std::string& testo);

    TContestoDisegno contesto_;
    std::unique_ptr<vantor::TDXFReaderD> gr_;
    std::unique_ptr<kestra::TDXFReaderD_vd> vd_;
    nubrel::TInputMovra* modello_ = nullptr;
    corlin::TDatiCalcoloSEF* calcolo_ = nullptr;
    std::filesystem::path base_;
    int tipoVis_ = VisDisegni;
    TElencoElementi elenco_;
    TDispatcherDisegno dispatcher_;
    bool riempimento_ = false; // the lists are being filled: no drawing on their signals
};

} // namespace drawings
