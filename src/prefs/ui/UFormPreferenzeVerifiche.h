#pragma once
// The check-preferences dialog: the category bar on the left, the page of
// the selected category on the right, defaults, import, export, OK and
// "Annulla". Every rule lives in the dialog engine and its pages.
#include <QDialog>
#include <memory>

#include "prefs/UFormPreferenzeVerifiche_Modello.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QWidget;
class TFramePrefVer;

class TFormPreferenzeVerifiche : public QDialog {
    Q_OBJECT
public:
    explicit TFormPreferenzeVerifiche(QWidget* parent = nullptr);
    ~TFormPreferenzeVerifiche() override;

    // Opens the dialog on the model: `preferenze` is the project's preference
    // file that OK writes (empty: none), `eliminaRisultati` deletes the check
    // result files, `verificheEseguite` is the model's checks-done flag,
    // cleared when the checks must run afresh. Returns the modal result.
    int ShowModal(const prefs::TContestoModello& contesto, bool flagVisOvrum, const std::filesystem::path& preferenze,
                  std::function<void()> eliminaRisultati, bool& verificheEseguite);
    // The same without running the modal loop (the window is shown).
    void Prepara(const prefs::TContestoModello& contesto, bool flagVisOvrum, const std::filesystem::path& preferenze,
                 std::function<void()> eliminaRisultati, bool verificheEseguite);

    prefs::TDialogoPreferenzeVerifiche* Motore() { return motore_.get(); }
    TFramePrefVer* FrameLoc() { return frame_; }
    QListWidget* CategoryButtons = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    void CambiaPagina(int categoria);
    void Button1Click(); // "&Ok"
    void Button2Click(); // "&Annulla"
    void Button3Click(); // "&Predefiniti"
    void Importa(const std::filesystem::path& file);
    void Esporta(const std::filesystem::path& file);

private:
    void MostraPagina();
    void done(int r) override;

    std::unique_ptr<prefs::TDialogoPreferenzeVerifiche> motore_;
    QWidget* Panel2 = nullptr;
    TFramePrefVer* frame_ = nullptr;
    bool chiuso_ = false;
};
