#pragma once
// The general report's editor ("Relazione Generale"): the chapter tree on
// the left with its completion images, one panel per chapter on the right
// (built from the panels' table of the engine), sliding in or switched into
// view, the chapter menu, and the save of the report archive. The panels'
// controls are the working copy of the report; the engine copies them to
// and from the record (EditToVar / VarToEdit) and computes the images.
#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "modules/ovrum/UOvrumCapitoli.h"
#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumPannelli.h"
#include "modules/ovrum/UOvrumStampa.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace nubrel {
class TInputMovra;
}

namespace ovrum {

class TFImpStampa;

class TFOvrum : public QDialog {
    Q_OBJECT
public:
    explicit TFOvrum(QWidget* owner = nullptr);
    ~TFOvrum() override;

    // Opens the editor on the project: `nomeFileArch` the project archive
    // without extension, `nomeFileTemp` the main program's working base
    // name (its temporary folder + "Archivio." + the extension), `modello`
    // the main program's model, `extArch` the archive's extension. The work
    // folder is made, the project imported (and the report saved beside
    // the project read back over it), the window shown modally; on return
    // the work folder is removed, also after an error.
    int showModal(const std::string& nomeFileArch, const std::string& nomeFileTemp, const nubrel::TInputMovra& modello,
                  const std::string& extArch);

    // The folder of the project archive, where the report archive is
    // proposed and looked for (`nomeFileArch` carries no folder).
    void ImpostaCartellaArchivio(const std::filesystem::path& c) { cartellaArchivio_ = c; }
    // The program's folder, where the list of responsibilities is kept
    // (the executable's folder unless told).
    void ImpostaCartellaProgramma(const std::filesystem::path& c) { cartellaProgramma_ = c; }
    std::filesystem::path FileCompetenze() const;

    // The panels' controls copied into the record (before a save or a
    // refresh) and the record shown in the controls.
    void EditToVar();
    void VarToEdit();
    // The save of the report archive ("Salva archivio"): asks the name the
    // first time. True when an archive was written.
    bool ToolButton3Click();
    // "Relazione Generale" and "Relazione sui materiali" of the "Output"
    // menu and of the "Lista Relazioni" button: the print-settings window
    // for that document, whose "Crea Relazione" writes it.
    int GeneraDocumento(TDocumentoRelazione documento);
    // The run of a document: the panels and the settings of `finestra`
    // (the record's, or their defaults, without one) into the record, the
    // document written into the work folder (the general report in the
    // chapter order in force) and opened; the pictures left out are told
    // afterwards.
    TEsitoRelazione EseguiDocumento(TDocumentoRelazione documento, TFImpStampa* finestra);
    // The general report's run with the record's settings.
    TEsitoRelazione RelazioneGeneraleClick() { return EseguiDocumento(TDocumentoRelazione::Generale, nullptr); }
    TFImpStampa* FinestraStampa() const { return impStampa_; }
    // "Dichiarazione di responsabilità" of the "Lista Relazioni" button:
    // the letter with the responsibilities' table written into the work
    // folder and opened; a file that cannot be created is told and nothing
    // is written. True when written.
    bool DichiarazioneResponsabilitaClick();
    // "Ordine dei capitoli...": the chapter order window on the program's
    // folder, where the orders are kept.
    void OrdineCapitoliClick();
    std::filesystem::path CartellaOrdini() const;
    // Marks the report changed (every control's change calls it).
    void Modificato();
    // Marks the report saved (the save, the report just opened).
    void AzzeraModificato() { flagMod_ = false; }
    bool FlagMod() const { return flagMod_; }

    // For tests and the show program.
    QTreeWidget* Albero() const { return albero_; }
    QTreeWidgetItem* Nodo(int indice) const;
    QFrame* Pannello(const std::string& nome) const;
    QWidget* Controllo(const std::string& nome) const;
    const TStatoAlbero& StatoAlbero() const { return statoAlbero_; }
    const TDisposizionePannelli& Disposizione() const { return disp_; }
    const TPannelliOvrum& StatoPannelli() const { return pannelli_; }
    const std::filesystem::path& NomeFileArchivio() const { return nomeFile_; }
    bool ScorrimentoInCorso() const;
    int ContestoAiutoCorrente() const { return contestoAiuto_; }
    // Selects a chapter as a click in the tree does.
    void SelezionaNodo(int indice);
    // The chapter command of the drop-down menu's item n (1 to 48).
    void VoceMenuCapitoloClick(int n);
    QMenu* MenuCapitoli() const { return menuCapitoli_; }
    QAction* Azione(const QString& nome) const;
    // The responsibilities grid ("Argomento", "Committente", "Progettista").
    QTableWidget* GrigliaCompetenze() const { return griglia_; }
    QLabel* NotaCompetenze() const { return notaComp_; }
    // The grid's commands: a new topic (asks its name), the selected row
    // removed, the selected topic renamed (not the 14 default ones).
    void InserisciArgomento();
    void EliminaArgomento();
    void ModificaArgomento();
    // "Allega immagine" beside the picture caption `didascalia`: a bitmap
    // chosen, fitted into 600 x 600 when the user agrees, copied into the
    // work folder. False when nothing was attached.
    bool AllegaImmagine(const std::string& didascalia);
    // A click on the picture caption `didascalia`: the picture's file in the
    // work folder opened in the desktop's editor for its type, without
    // waiting. Nothing happens when the caption names no file there (no
    // picture, or a name that leaves the folder). True when asked to open.
    bool ApriImmagineClick(const std::string& didascalia);
    // The result views' ticks at once: every view ("Seleziona tutte"),
    // none ("Deseleziona tutte"), each inverted ("Inverti selezione").
    void SpeedButton75Click();
    void SpeedButton76Click();
    void SpeedButton77Click();
    // The view of line `riga` of the list shown on its page (ScegliVista).
    void CheckListBox6Click(int riga);
    // A double click on a result view of the list: its picture in the work
    // folder opened in the desktop's editor in the same way. True when
    // asked to open.
    bool ApriVistaClick(int riga);
    // A strata column chosen ("Colonna stratigrafica"): the geology text
    // written for it (asked first when the box holds another text) and the
    // strata page shown drawn for it, unless it holds a picture attached
    // by hand. False when no column is chosen.
    bool ComboBox9Change();
    // The model's strata editor, handed by the application (the report's
    // window does not own the model): it returns true when it changed the
    // model's strata columns. Without it "Editor Strati" is off and its
    // tooltip says why.
    using TEditorStratiModello = std::function<bool()>;
    void ImpostaEditorStrati(TEditorStratiModello editor);
    // "Editor Strati": the model's strata editor; when it changed the
    // columns, the strata under the foundations are read again from the
    // model (the report's columns, pages and drawings; a picture attached
    // by hand stays) and the geology text replaced, asked first when it
    // holds text. True when the report changed.
    bool SpeedButton11Click();
    QPushButton* BottoneEditorStrati() const { return bottoneStrati_; }
    // "Rinomina pagina" of the levels, sections, axonometric and other
    // views and of the elevations: the page shown renamed as typed (a
    // cancel, or the same name, changes nothing). True when renamed.
    bool RinominaPaginaClick(const std::string& pagina);
    // "Allega file" of the snow, wind and thermal pages: the action's data
    // file chosen, read and copied into the work folder; one refused is
    // told and changes nothing, and so does a cancel.
    bool AllegaFileAzione(TFileAzione azione);
    // "Allega immagine da dxf" of the geometric description's pictures:
    // the drawing of a DXF file as a bitmap of at most 600 pixels a side in
    // the work folder, named after the file (".bmp"); a file that cannot
    // be read is told and nothing changes.
    bool AllegaImmagineDxf(const std::string& didascalia);
    // "Allega file txt": a text file chosen into the text box `righe`, its
    // name in `didascalia`; a file refused is told and changes nothing.
    bool AllegaFileTesto(const std::string& righe, QLabel* didascalia);
    // A click on a building-type list ("ListBox1", "ListBox9", "ListBox8"):
    // its "altro" entry selected asks the name it takes. True when named.
    bool VoceAltroClick(const std::string& lista);
    // Sliding (true) or switching the panels, for every window of the run.
    static bool PannelliAScomparsa;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void CostruisciFinestra();
    void CostruisciPannelli();
    QPushButton* BottoneRinominaPagina(const std::string& pagina, QWidget* genitore);
    QWidget* CreaControllo(const TDescrControllo& c, QWidget* genitore);
    void LeggiControlli();
    void ScriviControlli();
    void CreaMenuCapitoli();
    void AggiornaIcone();
    void MostraIcone();
    void ApplicaDisposizione();
    void DisponiPannelli();
    void TreeView1Change(QTreeWidgetItem* item);
    void Timer1Timer();
    void ToolButton28Click(bool premuto);
    void ApriTuttoLAlbero();
    void ChiudiTuttoLAlbero();
    void SalvaConNomeClick();
    void MostraDatiImportati();
    bool ChiediSalvataggio();
    void PaginaMostrata(QTabWidget* t, int pagina);
    void Gestore(const std::function<void(TPannelliOvrum&)>& g);
    void GrigliaCompetenzeInRecord();
    void RecordInGrigliaCompetenze();
    void ControllaTabellaCompetenze();
    void SalvaCompetenze();

    TPannelliOvrum pannelli_;
    TStatoAlbero statoAlbero_;
    TDisposizionePannelli disp_;
    TEditoriRelazione editori_;
    QTreeWidget* albero_ = nullptr;
    QWidget* pannelloAlbero_ = nullptr;
    QLabel* immagineIniziale_ = nullptr;
    QStatusBar* stato_ = nullptr;
    QMenu* menuCapitoli_ = nullptr;
    QTimer* timer1_ = nullptr;
    QToolButton *bottone16_ = nullptr, *bottone17_ = nullptr, *bottone28_ = nullptr;
    std::map<std::string, QFrame*> pannelliW_;
    std::map<std::string, QWidget*> controlli_;
    std::map<std::string, QButtonGroup*> gruppi_;
    // Page controls by "panel/name" and the page names of each.
    std::map<std::string, QTabWidget*> schede_;
    std::map<std::string, std::pair<QTabWidget*, int>> pagine_;
    std::map<QString, QAction*> azioni_;
    bool eseguito_ = false, nuovoFile_ = true, flagMod_ = false, aperto_ = false, caricamento_ = false;
    bool flagAzSism_ = false, flagSLD_ = false, chiusuraConfermata_ = false;
    std::string nomeFileMovra_;
    std::filesystem::path nomeFile_, cartellaArchivio_, cartellaProgramma_;
    QTableWidget* griglia_ = nullptr;
    QLabel* notaComp_ = nullptr;
    std::string estensioneFile_ = "rgc";
    TFImpStampa* impStampa_ = nullptr;
    QToolButton* bottone24_ = nullptr;
    QPushButton* bottoneStrati_ = nullptr;
    TEditorStratiModello editorStrati_;
    // The element families the import found (the print settings' defaults).
    std::array<bool, NumElementiRelazione> elementiImportati_{};
    int contestoAiuto_ = 0;
    int dpi_ = 96;
};

} // namespace ovrum
