#pragma once
// "Piante carpenterie": the formwork plan of a building storey by storey. The
// storey chooser shows one storey's plan: read from its stored drawing, or
// drawn afresh by the plan driver after the options dialog. Leaving a storey
// or closing the window stores its drawing; a plan stored before the model
// changed is shown with a note and the offer to draw it again.
#include <QDialog>
#include <filesystem>
#include <memory>

#include "drawings/UCarpenteria.h"

class QComboBox;
class QLabel;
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
    bool InGenerazione() const { return inGenerazione_; }
    TAnteprimaDisegno* Vista = nullptr;
    TFormCarpent_Preferenze* Preferenze = nullptr;

protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<carpenterie::TCarpenteria> carp_;
    std::filesystem::path fileOpzioni_;
    bool inCambio_ = false;
    bool inGenerazione_ = false;
    bool interrompi_ = false;
    bool primoDisegno_ = false;
    void Mostra();
};

} // namespace drawings
