#pragma once
// "Piante carpenterie": the formwork plan of a building storey by storey. The
// storey chooser shows one storey's plan: read from its stored drawing, or
// drawn afresh by the plan driver after the options dialog. Leaving a storey
// or closing the window stores its drawing; a plan stored before the model
// changed is shown with a note and the offer to draw it again.
//
// The window's CAD editor (UFormCarpenterieEditor.cpp): the tool bars and
// menus start a command; clicks on the plan give its points, snapped to
// the end, middle or crossing points chosen; the engine's editor carries it
// out and the plan is stored at once, so an edit survives leaving the
// storey or closing the window. A command that cannot apply says why in the
// status bar and changes nothing; Esc ends the command.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/carpenterie/UEditorCarpenteria.h"

class QComboBox;
class QGraphicsItem;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QAction;

namespace nubrel {
class TInputMovra;
}

namespace drawings {

class TAnteprimaDisegno;
class TFormCarpent_Preferenze;

class TFormCarpent : public QDialog {
    Q_OBJECT
public:
    explicit TFormCarpent(QWidget* parent = nullptr);
    ~TFormCarpent() override;

    // The model, the project's working base name and the user's settings
    // folder (the options file); the result is the modal result.
    int ShowModal(const nubrel::TInputMovra& modello, const std::filesystem::path& nomeFileTmp,
                  const std::filesystem::path& cartellaImpostazioni);
    // What ShowModal does before the window runs (also for a test that
    // drives the window without its loop).
    void Prepara(const nubrel::TInputMovra& modello, const std::filesystem::path& nomeFileTmp,
                 const std::filesystem::path& cartellaImpostazioni);

    // Shows PianoCorrente: its stored plan, or drawn afresh (Forza, or no
    // stored plan). The options dialog runs before a fresh drawing unless
    // ChiediOpzioni is off (a test, a batch).
    void GeneraCarpenteria(bool Forza);
    // The chooser moved to `indice`: the storey left is stored first; when
    // that fails the chooser goes back and the storey stays on screen.
    void LivelliChange(int indice);
    // Stores the storey on screen; false (after saying why) when it fails.
    bool SalvaDisegnoPiano();
    // "Carica Originale": the plan drawn afresh after the confirmation.
    void CaricaOriginale();

    carpenterie::TCarpenteria* Carpenteria() { return carp_.get(); }
    int PianoCorrente() const { return carp_ ? carp_->PianoCorrente : 0; }
    bool ChiediOpzioni = true;

    QComboBox* Livelli = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Nota = nullptr;
    QAction* ActOriginale = nullptr;
    // Stops a plan being drawn after the step under way (the plan stays as
    // far as it got).
    QAction* ActInterrompi = nullptr;
    // The layers' colours and widths back to their defaults, in the table
    // (for the plans drawn from now on) and in the plan shown.
    QAction* ActLivelliPredefiniti = nullptr;
    void RipristinaLivelliPredefiniti();
    bool InGenerazione() const { return inGenerazione_; }
    TAnteprimaDisegno* Vista = nullptr;
    TFormCarpent_Preferenze* Preferenze = nullptr;

    // ---- the CAD editor.
    // The editor on the plan shown (a new one, with no undo history, for
    // each plan shown).
    carpenterie::TEditorCarpenteria* Editor() { return editor_.get(); }
    QMenuBar* Menu = nullptr;
    QToolBar *ToolBarInpGra = nullptr, *ToolBarInput = nullptr, *ToolBarModifica = nullptr, *ToolBarCAD = nullptr,
             *ToolBar1 = nullptr;
    QAction *Act_Punto = nullptr, *Act_Linea = nullptr, *Act_Rettangolo = nullptr, *Act_Polilinea = nullptr,
            *Act_Cerchio_3P = nullptr, *Act_Cerchio_Centro_Raggio = nullptr, *Act_Arco_3P = nullptr,
            *Act_Arco_Centro_Inizio_Fine = nullptr, *Act_Testo = nullptr, *Act_Quota_Allineata = nullptr,
            *Act_Quota_Lineare = nullptr, *Act_Scala = nullptr;
    QAction *Act_Sposta = nullptr, *Act_Copia = nullptr, *Act_Ruota = nullptr, *Act_Cancella = nullptr,
            *Act_Offset = nullptr, *Act_Interseca = nullptr, *Act_Esplodi = nullptr, *Act_Annulla = nullptr,
            *Act_Crea_Blocco = nullptr, *Act_Inserisci_Blocco = nullptr;
    QAction *Act_Distanza = nullptr, *Act_Stili_quote = nullptr, *Act_Esporta_Dxf = nullptr, *Act_Stampa = nullptr;
    // The first editor's text and layer commands, and the move of a rebar
    // scheme block.
    QAction *Act_Sposta_Livello = nullptr, *Act_Ridimensiona_Testo = nullptr, *Act_Modifica_Testo = nullptr,
            *Act_Ridimensiona_Testo_Livello = nullptr, *Act_Sposta_Ferri = nullptr;
    // "Ferri Solaio", "Ferri Balcone": a click on a strip's panel (or a
    // balcony), then the scheme's top-left corner; the scheme placed as one
    // block. A strip or balcony that cannot have one says why in the status bar.
    QAction *Act_Ferri_Solaio = nullptr, *Act_Ferri_Balcone = nullptr;
    QToolBar* ToolBar2 = nullptr;
    // Snap of the points: "Fine", "Medio", "Intersezione", "Nessuno".
    QComboBox* Snap = nullptr;
    // The layer new entities go on (the plan's layers; "0" at first).
    QComboBox* Livello = nullptr;
    // The CAD version of the export: "AutoCAD 2000", "R12".
    QComboBox* VersioneCad = nullptr;
    // The side frames: rotation angle, parallel distance, new text, stair.
    QGroupBox *FrameRotazione = nullptr, *FrameParallela = nullptr, *FrameTesto = nullptr, *FrameScala = nullptr;
    QDoubleSpinBox *Angolo = nullptr, *Distanza = nullptr, *AltezzaTesto = nullptr;
    QLineEdit* TestoNuovo = nullptr;
    QSpinBox *Largh = nullptr, *NumGra = nullptr, *Pedata = nullptr, *PianSX = nullptr, *PianDX = nullptr,
             *Direz = nullptr;
    // "Modifica": one entity by its grips (small squares on the plan; a
    // click at one, then its new place) and by its frame (the kind's
    // caption, its layer, points and sizes; "Applica" gives it back).
    class TFrameEntita;
    TFrameEntita* FrameEntita = nullptr;
    QAction* Act_Modifica = nullptr;
    int NumEntity = -1;
    std::vector<vantor::TPointD> PuntiEvid;
    int PresaCorrente = -1;
    void MostraEntita(int e);
    void ApplicaEntita();
    // "Livelli": the plan's layers (name, colour, line type, weight) in a
    // dialog, then the layer chooser refilled. "Blocchi": the block
    // manager (rename, delete, insert, a new block from the selection).
    QAction *Act_Livelli = nullptr, *Act_Blocchi = nullptr;
    // "A tutto schermo" (Alt+T): the plan alone, bars and panels hidden.
    QAction* Act_Tutto_Schermo = nullptr;
    void MostraLivelli();
    void MostraBlocchi();
    // "&?": "Sommario" opens the contents of the program's help file
    // `FileHelp`, "Argomento" (F1) this window's topic (`ContestoHelp`), in
    // the viewer the desktop associates with it (`ApriFileHelp` instead, in
    // a test). Without the file the user is told it is missing.
    static constexpr int ContestoHelp = 173;
    static constexpr int ContestoSommario = 0;
    std::filesystem::path FileHelp;
    std::function<void(const std::filesystem::path&, int)> ApriFileHelp;
    QAction *Act_Sommario = nullptr, *Act_Argomento = nullptr;
    void Aiuto(int contesto);
    // ---- what the pointer is over. The entity the running command would
    // pick is named in the status bar's information panel and in the
    // pointer's tip; while "Ferri Solaio" or "Ferri Balcone" waits for its
    // slab, the slab or balcony under the pointer is lit up (green when it
    // can have its scheme, red with the reason when not), and while the
    // scheme's place is asked its name and frame corner follow the pointer.
    QLabel* InfoStato = nullptr;
    QString Suggerimento;
    void ScriviInfoEntita(const std::string& testo);
    // The pointer at drawing point p (`globale`: its screen position, for
    // the tip; none in a test).
    void Movimento(vantor::TPointD p, const QPoint* globale = nullptr);
    // The frame of the scheme being placed (its size measured when its slab
    // was picked; 0 when it could not be), drawn from the pointer.
    carpenterie::TEditorCarpenteria::TRiquadroSchema AnteprimaSchema;
    // The items lit up on the plan by the pointer.
    int NumeroEvidenziati() const { return static_cast<int>(evidenza_.size()); }
    // "Proprietà": the entities picked (right button to end) shown in the
    // frame "Proprietà" (how many, their kinds, the layer and colour they
    // share), whose "Applica" sets the layer and colour of them all.
    class TFrameProprieta;
    TFrameProprieta* FrameProprieta = nullptr;
    QAction* Act_Proprieta = nullptr;
    void MostraProprieta();
    void ApplicaProprieta();
    // The running command: the input code of its action, 0 none, -1 after Esc.
    int GMenu = 0;
    // "Sposta Ferri": the rebar scheme's insertion picked (-1 none), whether
    // it is one, and the slab angle it keeps (degrees), along which it moves.
    int EntSel = -1;
    bool EntSelValido = false;
    float AngSol = 0;
    // The stair symbol: its points from the two clicks, its sizes from the
    // frame "Scala"; JcorrPlatea 4 while its preview is on the plan.
    carpenterie::TScala Scala;
    int JcorrPlatea = 0;
    QPushButton *BtnScalaOK = nullptr, *BtnScalaApplica = nullptr, *BtnScalaAnnulla = nullptr;
    // The frame's buttons: 0 "OK" (the stair drawn), 1 "Applica" (the
    // preview with the frame's sizes), 2 "Annulla".
    void BtnScalaClick(int tag);
    // The preview drawn over the plan while JcorrPlatea is 4.
    void AnteprimaScala();
    // A click on the plan at drawing point p (right: the right button).
    void Clic(vantor::TPointD p, bool destro);
    // The prompt in the status bar (yellow while a command runs).
    void ScriviMessaggio(const std::string& testo);
    // Ends the command under way: the side frames hidden, points and
    // selection dropped.
    void NascondiInput();
    // Raises every action but the sender's.
    void RialzaPulsanti(QAction* sender);
    void nascondiERialza(QAction* sender);
    // The dimension style applied to every dimension of the plan.
    void ApplicaStileQuota(double altezzaTesto, double freccia, bool sopprimiEst1, bool sopprimiEst2);
    // The export of the plan to a file, in the version of VersioneCad.
    bool EsportaDxf(const std::filesystem::path& file);
    // The drawing point under a position of the view's viewport.
    vantor::TPointD PuntoDisegno(const QPoint& pos) const;

protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<carpenterie::TCarpenteria> carp_;
    // ---- the floor and balcony bar windows the rebar schemes open.
    std::unique_ptr<carpenterie::IFinestraFerriSolai> finestraSolai_;
    std::unique_ptr<checkdata::IFinestraFerriBalconi> finestraBalconi_;
    std::filesystem::path fileOpzioni_;
    bool inCambio_ = false;
    bool inGenerazione_ = false;
    bool interrompi_ = false;
    bool primoDisegno_ = false;
    void Mostra();
    // ---- the CAD editor.
    std::unique_ptr<carpenterie::TEditorCarpenteria> editor_;
    std::vector<vantor::TPointD> punti_;
    // Selection commands: picking (true) until the right button, then
    // their points.
    bool selezione_ = false;
    bool angoloFinestra_ = false;
    vantor::TPointD primoAngolo_{};
    // The block name of the block commands.
    std::string nomeBlocco_;
    // The strip (0-based) or balcony record picked by the scheme commands.
    int schemaScelto_ = -1;
    std::vector<QAction*> comandi_;
    // The pointer's marks on the scene (gone with every redraw) and the
    // strip or balcony they light up (-2 none yet).
    std::vector<QGraphicsItem*> evidenza_;
    int evidenzaIndice_ = -2;
    void TogliEvidenza();
    void CreaEditor();
    void NuovoEditor();
    void AvviaComando(QAction* a, int codice, const std::string& prompt);
    void EseguiComando();
    void Ridisegna();
    double Tolleranza() const;
    void StiliQuote();
    void EsportaDxfScelto();
    void Stampa();
    void Distanze(vantor::TPointD p1, vantor::TPointD p2);
};

} // namespace drawings
