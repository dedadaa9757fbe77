#pragma once
// "Importa archivio": picks a project of the predecessor program by its
// "3dgene." file, converts it into the model and saves it as a new project
// archive in the chosen folder, listing the notes of the conversion.
#include <QDialog>
#include <functional>
#include <string>

#include "app/archive/UConvertiArchiviOld.h"

class QCheckBox;
class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTreeView;
class TFormGestioneArchivi;

class TFormImporta : public QDialog {
    Q_OBJECT
public:
    TFormImporta(TFormGestioneArchivi& archivi, QWidget* parent = nullptr);
    ~TFormImporta() override;

    // Shows the window for the model component; the result is the dialog's.
    int ShowModal(app::TModelloImportazione* modello);

    // Set when an import started a new archive.
    bool vArchivioInizializzato = false;
    app::TModelloImportazione* inpF = nullptr;

    // After a successful conversion: zoom to the whole model; close the model
    // component's group of input operations with its change notice.
    std::function<void()> ZoomTutto;
    std::function<void()> TerminaGruppoOpInput;
    // Opens the help at this window's context.
    std::function<void()> ApriHelp;

    // Folders and the file chosen (the file list shows "3dgene.*" only).
    void SettaCartellaSorgente(const QString& cartella);
    void SettaCartellaDestinazione(const QString& cartella);
    QString CartellaSorgente() const { return sorgente_; }
    QString CartellaDestinazione() const { return destinazione_; }

    void FileListBox1Change();
    void Button1Click(); // "&Importa"
    void Button3Click(); // "Stampa "
    void AzzeraNote();

    QListWidget* FileListBox1 = nullptr;
    QCheckBox* CheckSer = nullptr;
    QLineEdit* Ditta = nullptr;
    QPlainTextEdit* Progetto = nullptr;
    QTextEdit* Note = nullptr;
    QProgressBar* BarraGenerale = nullptr;
    QProgressBar* BarraDettaglio = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* Button3 = nullptr;

private:
    void AggiungiRiga(const QString& testo, bool grassetto);
    void RiempiFile();
    QString FileOpt() const;

    TFormGestioneArchivi& archivi_;
    QFileSystemModel* modelloSorgente_ = nullptr;
    QFileSystemModel* modelloDestinazione_ = nullptr;
    QTreeView* vistaSorgente_ = nullptr;
    QTreeView* vistaDestinazione_ = nullptr;
    QString sorgente_, destinazione_;
};
