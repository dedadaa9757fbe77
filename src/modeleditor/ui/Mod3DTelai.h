#pragma once
// TFormMod3D: the 3D frame-model editor window. The element-kind bar on the
// left, the command bar on top, the 3D panel (the shared TPanel3D, with the
// pick buffer of its items) in the middle, the side panel with
// the input frame of the command on the right, and the two-panel status
// bar (the prompt, the element under the cursor). The editing state and
// every decision live in TStatoMod3D; the window mirrors it.
#include <QDialog>
#include <QRect>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "modeleditor/UDisegnoMod3D.h"
#include "modeleditor/UStatoMod3D.h"
#include "platform/corlin/ui/Plot3d.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QSpinBox;
class QToolBar;
class QComboBox;

namespace modeleditor {

class TFormSchemaPiantaMod3D;
class TFrameNodo;
class TFrameCopiaProprieta;
class TFrameAste;
class TFrameCarichi;
class TFrameAllineaQuote;
class TFrameArcarecci;
class TFrameFiltro;
class TFormMod3D;

// The editor's 3D panel: the shared panel, plus the pick buffer under the
// cursor, the load HUD and the selection window as the panel's heads-up
// items, and the right click that ends a command.
class TPanel3DMod3D : public TPanel3D {
    Q_OBJECT
public:
    explicit TPanel3DMod3D(TFormMod3D& owner, QWidget* parent);
    // The pick code at a pixel (0 nothing), from the pick pass of the
    // current view.
    int32_t CodiceAlPunto(int x, int y);
    void InvalidaSelezione() { bufferValido_ = false; }
    int UltimoCodice = 0;
    QPoint PosizioneMouse;

    // ---- the panel's services to its owner
    // 0 idle, 1 single pick, 2 window selection, 3 point input of `a` points at most.
    void SettaFunzioneOperativa(int funzione, int a, int b);
    TFunzioneOperativa FunzioneOperativa;
    // Whether an item of a frame (0 none) on a level (storey) is shown by
    // the frame and storey filters.
    bool VerificaSeVisibile(int tipo, int mater, int telaio, int livello) const;
    bool VerificaSeTelaioVisibile(int telaio) const;
    void VisualizzaSoloIlTelaio(int telaio);
    void VisualizzaSoloIlLivello(int piano);
    // Lifts one of the two filters, the other kept.
    void VisualizzaTuttiILivelli();
    void VisualizzaTuttiITelai();
    void VisualizzaTutto();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TFormMod3D& owner_;
    std::vector<int32_t> buffer_;
    bool bufferValido_ = false;
    corlin::TCameraPlot cameraBuffer_;
    QSize dimBuffer_;
    QPoint premutoDestro_, premuto_;
    // The window being drawn while the function is window selection.
    bool finestra_ = false;
    QRect rettangolo_;
};

// The status bar drawn by the window: panel 0 (650 pixels) the prompt,
// panel 1 (150 pixels) the element under the cursor.
class TBarraStatoMod3D : public QWidget {
    Q_OBJECT
public:
    explicit TBarraStatoMod3D(QWidget* parent);
    void ImpostaTesto(int pannello, const QString& t);
    QString Testo(int pannello) const { return testi_[pannello]; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString testi_[2];
};

class TFormMod3D : public QDialog {
    Q_OBJECT
public:
    explicit TFormMod3D(QWidget* parent = nullptr);
    ~TFormMod3D() override;

    // Runs the editor on a model (modal); returns the dialog's result.
    // `MainMenu`, the main window's menu bar, is the editor's own while it
    // runs, shown in a bar of its own (the axonometric item of "Opzioni"
    // given to the panel and disabled); the bar is empty once it closes.
    int ShowModal(const std::string& NomeFile, nubrel::TInputMovra& inpF, QMenuBar* MainMenu = nullptr);
    // The editor's bar of the main menus (null until ShowModal is given them).
    QMenuBar* MenuPrestato = nullptr;
    // Shows the editor on a model without the modal loop (tests, pictures).
    void Prepara(const std::string& NomeFile, nubrel::TInputMovra& inpF);
    void aggiorna(nubrel::TEventoModifica_Info info);
    void terminaOpTemp(bool annulla);
    void done(int r) override;

    TStatoMod3D Stato;
    TPanel3DMod3D* Panel3D1 = nullptr;
    QToolBar* ToolBar1 = nullptr;  // element kinds
    QToolBar* ToolBar2 = nullptr;  // commands
    TBarraStatoMod3D* StatusBar1 = nullptr;
    QSpinBox* SE_FattScala = nullptr;
    QCheckBox* CBNodoSuAsse = nullptr;
    TFPanel3D_Frame_Telai_Piani* FPanel3D_Frame_Telai_Piani = nullptr;
    // "Proprietà": the panel's property tables (kinds and materials shown,
    // see-through), in a pop-up from the view bar; a change draws again.
    TFPanel3D_Frame_Opzioni* FrameOpzioni = nullptr;
    QAction* AzioneOpzioni = nullptr;
    QLabel* LbFrame = nullptr;
    // The node frame, shown while a node is inserted or moved.
    TFrameNodo* FrameNodo = nullptr;
    TFrameCopiaProprieta* FrameCopiaProprieta = nullptr;
    // The member frame: type, cantilever, split and bracing values.
    TFrameAste* FrameAste = nullptr;
    // The load and support frames (a page each).
    TFrameCarichi* FrameCarichi = nullptr;
    // The height alignment of a row of fixed lines.
    TFrameAllineaQuote* FrameAllineaQuote = nullptr;
    // The purlins' section, scheme, loads and spacing.
    TFrameArcarecci* FrameArcarecci = nullptr;
    // The filter's choice ("Evidenzia elementi").
    TFrameFiltro* FrameFiltro = nullptr;
    QComboBox* CbVista = nullptr;
    QAction* SpeedButton1 = nullptr;
    TFormSchemaPiantaMod3D* FormSchemaPiantaMod3D = nullptr;
    QAction* Bottone(TBottoneMod3D b) const { return bottoni_.at(b); }

    // Rebuilds the scene and repaints (the panel's UpdateShape).
    void Ridisegna();
    // Saves the panel's picture (PNG by extension).
    bool SalvaImmagine(const QString& file, int w, int h);
    // The visible scene drawn last (tests).
    const corlin::TScenaPanel3D& UltimaScena() const { return scena_; }
    // The pick-pass scene (built on demand).
    corlin::TScenaPanel3D ScenaSelezione();
    // The frame shown alone in 3D (0 all).
    int TelaioSolo = 0;
    // The storey shown alone (-1 all).
    int PianoSolo = -1;
    void CliccatoPannello(double x, double y);
    // A window drawn on the panel (pixels): the command applies to every
    // element it holds whole.
    void FinestraPannello(const QRect& r);
    void DestroPannello();
    void MouseSulPannello(int codice);
    // The pick codes of the point input so far.
    const std::vector<int32_t>& PuntiInput() const { return puntiInput_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void impostaTesti();
    void Sincronizza();
    void ClickBottone(TBottoneMod3D b);
    void FiltraTelaio(corlin::TScenaPanel3D& s) const;
    // Runs the point handler on the points entered.
    void EseguiInput();
    std::vector<int32_t> puntiInput_;
    std::string nomeFrameCarichi_;
    int cancellaFrameCarichi_ = 0; // bit 1 a deletion, 2 the load from an area, 4, 8, 16 each window command
    std::map<TBottoneMod3D, QAction*> bottoni_;
    corlin::TScenaPanel3D scena_;
    int chiaveModifica_ = 0;
    // The notices of the open group, shown when it closes.
    std::vector<int32_t> notificheInSospeso_;
    bool sincronizzando_ = false;
    bool soloEvidenziazione_ = false;
};

} // namespace modeleditor
