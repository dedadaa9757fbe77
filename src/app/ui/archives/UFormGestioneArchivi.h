#pragma once
// The archive manager as the rest of the program sees it: one instance for
// the program's life, made by the main window. Names and operations forward
// to the engine (app::TGestioneArchivi); the project's reactions to archive
// events are app::TReazioniProgetto, whose hooks (Reazioni().aganci) the
// program connects to the model component, the preference files and the
// solver. The window itself is "Gestione Ultimi Archivi", the recent-archives
// list with the preview of the selected archive.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "app/archive/UGestioneArchivi.h"
#include "app/results/UReazioniProgetto.h"

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTextEdit;

class TFormGestioneArchivi : public QDialog {
    Q_OBJECT
public:
    // The main window passes "mvq", "Movra" and the checked states of its
    // items "Genera file di BackUp" and "Usa il cestino per i files temporanei".
    TFormGestioneArchivi(QWidget* owner, const std::string& estensioneFile, const std::string& descrizioneProgramma,
                         bool flagCreaFileBak, bool flagUsaCestino, app::TAmbienteArchivi ambiente = {});
    ~TFormGestioneArchivi() override;

    // The six save options, in order, with their defaults.
    static const std::vector<std::string>& DidascalieOpzioni();
    static const std::vector<bool>& DefaultOpzioni();

    app::TGestioneArchivi& GestioneArchivi() { return *gestione_; }
    app::TReazioniProgetto& Reazioni() { return *reazioni_; }

    // Operations.
    bool NuovoFile(bool archivioDurisol);
    bool ApriFile(bool flagGestioneUltimoFile);
    bool ScegliEdApri(bool flagGestioneUltimoFile);
    bool SalvaFile(bool escludiFilePerEmail, bool salvaConNome, int flagVersionePrec);
    bool SalvaConNome();
    void SalvaFileImportato(const std::string& nomeFile);
    void RinominaArchivio(const std::string& path, const std::string& nuovoNome);
    bool DialogSalvaModifiche();
    bool ApriUltimoArchivio();
    bool GestioneCommandString();
    bool GestioneDropFile(const std::vector<std::string>& fileTrascinati);
    void GestioneArchivioIniziale(bool flagApriUltimoArchivio);
    // Opens one archive of the recent list: NomeFile := nome; ApriFile(true).
    bool ApriArchivio(const std::string& nome);
    bool ScegliDaUltimiFile();
    void SettaEstensione(const std::string& nomeProgramma, const std::string& estensioneFile);
    bool RegistraTipoFile();
    void visualizzaNomeFileControlli();
    // The main window's title: the archive's name, marked "*" while the
    // project holds changes its archive lacks.
    void MostraTitolo();
    void EliminaFileCalcolo();
    void EliminaFileCalcoloCatCin();
    void EliminaFileUDF();
    void SegnaUnioniDaVerificare();
    void EliminaFileVerifiche();
    void EliminaFileGraficizzazione();
    // Options of the main window's menu, forwarded as they change.
    void SetFlagCreaFileBak(bool f) { gestione_->SetFlagCreaFileBak(f); }
    void SetFlagUsaCestino(bool f) { gestione_->SetFlagUsaCestino(f); }

    // Fills the two controls with the preview of the archive `nomeFile`.
    void OpenDialogEx1EventPreview(const QString& nomeFile, QLabel* image, QTextEdit* richEdit, bool& ImageProcessata,
                                   bool& RichEditProcessata);

    // Properties.
    const std::string& NomeFileTmp() const { return gestione_->NomeFileTmp(); }
    const std::string& PathArchTmp() const { return gestione_->PathArchTmp(); }
    const std::string& PathExe() const { return gestione_->PathExe(); }
    const std::string& CartellaImpostazioni() const { return gestione_->CartellaImpostazioni(); }
    const std::string& CartellaArchivi() const { return gestione_->CartellaArchivi(); }
    const std::string& PathArchOrig() const { return gestione_->PathArchOrig(); }
    const std::string& NomeArch() const { return gestione_->NomeArch(); }
    const std::string& NomeFile() const { return gestione_->NomeFile(); }
    void SetNomeFile(const std::string& n) { gestione_->SetNomeFile(n); }
    const std::string& EstensioneFile() const { return gestione_->EstensioneFile(); }
    const std::string& NomeProgramma() const { return gestione_->NomeProgramma(); }
    const std::string& DescrizioneProgramma() const { return gestione_->DescrizioneProgramma(); }
    std::vector<std::string>& ElencoUltimiFile() { return gestione_->ElencoUltimiFile(); }
    bool FlagModifiche() const { return gestione_->FlagModifiche(); }
    void SetFlagModifiche(bool f) { gestione_->SetFlagModifiche(f); }
    bool SceltaOpzioni() const { return gestione_->SceltaOpzioni(); }
    void SetSceltaOpzioni(bool f) { gestione_->SetSceltaOpzioni(f); }

    // Lent by the main window at its first show; not owned.
    QAction* azSalva = nullptr;
    QStatusBar* StatusBar = nullptr;
    QWidget* CaptionForm = nullptr;
    // The main window, whose title shows the archive's name before its own.
    QWidget* FormTitolo = nullptr;

    // The recent-archives window.
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr; // "Apri"
    QPushButton* Button2 = nullptr; // "Annulla"
    QLabel* Image1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    bool EventPreviewInEsecuzione = false;

    void ListBox1Click();
    void Button1Click();

private:
    std::unique_ptr<app::TGestioneArchivi> gestione_;
    std::unique_ptr<app::TReazioniProgetto> reazioni_;
};
