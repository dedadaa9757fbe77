#pragma once
// The report settings window: page settings, storeys to print, the chapter
// tree of the paragraphs that apply to the project, print combinations and
// the generation buttons with their progress panel.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class QLineEdit;
class TFEditorBrivonMain;

namespace nubrel {
class TInputMovra;
}
namespace corlin {
struct TSefInput;
}

struct TParametriRelazione {
    nubrel::TInputMovra* modello = nullptr;
    const corlin::TSefInput* sef = nullptr; // solver input of the last calculation, or none
    std::string nomeFileTmp;                 // working base name
    std::string nomeArch;                    // archive name without folder and extension
    std::filesystem::path pathExe;           // folder of the print combinations
};

class TFImpRel : public QDialog {
    Q_OBJECT
public:
    explicit TFImpRel(QWidget* parent = nullptr);
    ~TFImpRel() override;

    // Sets the context, applies the default combination, builds the tree
    // and shows the window modally (returns when it closes).
    int ShowModal(const TParametriRelazione& p);
    // The same without entering the modal loop (tests, screenshots).
    void Prepara(const TParametriRelazione& p);

    // Generation buttons. "Crea Elaborato Unico" writes the working report
    // and shows it; "Salva Elaborato Unico" writes a chosen file.
    bool CreaElaboratoUnico();
    bool SalvaElaboratoUnico(const std::filesystem::path& file);
    // Window controls -> settings record and back.
    void EditToVar();
    void VarToEdit();
    void RiempiAlbero();
    void SalvaTickAlbero();
    bool SalvaCombinazioneStampa();

    QTreeWidget* Albero() const { return albero_; }
    TFEditorBrivonMain* Editor() const { return editorRel_.get(); }
    // When set, the finished report is not shown (tests).
    bool NonMostrare = false;
    std::string UltimoMessaggio;

private:
    bool creaRelazioneSuFile(const std::filesystem::path& file, bool mostra);
    void aggiornaCombinazioni();
    void caricaCombinazione(int indice);
    void mostra(const std::string& testo, bool errore);

    TParametriRelazione par_;
    QTreeWidget* albero_ = nullptr;
    QListWidget* piani_ = nullptr;
    QWidget* pannelloImpostazioni_ = nullptr;
    QWidget* pannelloProgresso_ = nullptr;
    QLabel* stato_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QPushButton* interrompi_ = nullptr;
    QCheckBox* intestazione_ = nullptr;
    QCheckBox* numeriPagina_ = nullptr;
    QCheckBox* sommario_ = nullptr;
    QCheckBox* intestazionePrima_ = nullptr;
    QComboBox* titoloTestata_ = nullptr;
    QDoubleSpinBox* margini_[4] = {};
    QComboBox* dimCapitolo_ = nullptr;
    QComboBox* dimParagrafo_ = nullptr;
    QComboBox* dimTesto_ = nullptr;
    QComboBox* cmbCarTabelle_ = nullptr;
    QComboBox* viewer_ = nullptr;
    QSpinBox* numCapIni_ = nullptr;
    QSpinBox* numPagIni_ = nullptr;
    QComboBox* combinazioni_ = nullptr;
    QLabel* etichettaComb_ = nullptr;
    bool inCostruzione_ = false;
    std::unique_ptr<TFEditorBrivonMain> editorRel_;
};
