#pragma once
// The report settings window: page settings, storeys to print, the chapter
// tree of the paragraphs that apply to the project, print combinations and
// the generation buttons with their progress panel.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
class QRadioButton;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TFEditorBrivonMain;
class TFDxfReader;

namespace nubrel {
class TInputMovra;
}
namespace corlin {
struct TSefInput;
}

struct TParametriRelazione {
    nubrel::TInputMovra* modello = nullptr;
    // Solver input of the last calculation, shared with the caller's reader
    // of the results file, or none.
    std::shared_ptr<const corlin::TSefInput> sef;
    std::string nomeFileTmp;                 // working base name
    std::string nomeArch;                    // archive name without folder and extension
    std::filesystem::path pathExe;           // folder of the print combinations
    // The results windows the picture tree adds pictures from: each opens
    // modally with `cartella` (created beforehand) as the folder the user
    // saves his views into. The program installs them; the command of a
    // window not installed is not offered.
    std::function<void(const std::filesystem::path& cartella)> ImmaginiDaRisultati;
    std::function<void(const std::filesystem::path& cartella)> ImmaginiDaVerifiche;
};

// While a results window is open to take views for a report paragraph, its
// "save picture" question proposes a free name in the paragraph's folder
// and the file is kept there as a bitmap, the only kind the report inserts.
// The dialogs in use before come back when the object goes.
class TCartellaViste {
public:
    explicit TCartellaViste(std::filesystem::path cartella);
    ~TCartellaViste();
    TCartellaViste(const TCartellaViste&) = delete;
    TCartellaViste& operator=(const TCartellaViste&) = delete;

private:
    class Dialoghi;
    Dialoghi* dialoghi_ = nullptr; // installed, owned by the dialogs registry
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
    // and shows it; "Crea Elaborato Minimo" the same with the minimal
    // selection ("Relazione Minima" ticked); "Salva Elaborato Unico" writes a
    // chosen file without showing it. False when the run failed (reported).
    bool CreaElaboratoUnico();
    bool CreaElaboratoMinimo();
    bool SalvaElaboratoUnico(const std::filesystem::path& file);
    // "Crea Lista Elaborati": the full report as two documents, the main
    // report (working base name + ".Relazione.rtf"), whose results and check
    // chapters refer to their tables, and the results listing (+
    // ".Tabulati.rtf") that holds them; the main report is shown.
    bool CreaListaElaborati();
    void ToolButton2Click();
    void ToolButton1Click();
    void ToolButton3Click();
    void ToolButton38Click();
    // A run of the full report into `file` ("Relazione Minima" cleared first).
    bool CreaRelazioneSuFile(const std::filesystem::path& file, bool mostra);
    // A run into NomeFileRelazione with the tree as it stands: storey ticks
    // and geotechnical texts stored, panel locked, document written, window
    // unlocked whatever happens, document shown when asked and not stopped.
    // `lista`: the document list, NomeFileRelazione being its main report.
    bool AvviaCreazioneRelazione(bool mostra, bool lista = false);
    // Shows a finished report in the chosen viewer.
    void VisualizzaRTF(const std::filesystem::path& NomeFileRtf);
    QCheckBox* RelazioneMinima() const { return relazioneMinima_; }
    // Window controls -> settings record and back.
    // The controls into the settings record. In a single document
    // (`relUnica`) the header title is the window's choice; for one part of
    // a split report it is fixed by the part's number `indRel` (1 report,
    // 2 tables, 3 annexes, 4 geotechnical, 5 foundations).
    void EditToVar(bool relUnica = true, uint8_t indRel = 0);
    // Progress of a long preparation, as a fraction from 0 to 1.
    void AggiornaProgresso(double x);
    void VarToEdit();
    void RiempiAlbero();
    void SalvaTickAlbero();
    bool SalvaCombinazioneStampa();
    // "Valori di default": the default print combination, the default
    // geotechnical settings and every paragraph ticked.
    void ImpostaCombinazioneDefault();
    // "Elimina Combinazione" on the chosen entry, after the question.
    void EliminaCombinazione();
    // Loads entry `indice` of the combination list (0 the placeholder).
    void CaricaCombinazione(int indice);
    // Geotechnical page <-> record.
    void EditToImpGeo();
    void ImpGeoToEdit();
    void MostraPianteFondazioni();
    // "Allega Immagine" / "Allega Immagine da DXF" / "Elimina Immagine" on
    // foundation plan `slot` (0-based) with the file chosen; false when
    // nothing was attached.
    bool AllegaImmaginePianta(int slot, const std::filesystem::path& bitmap);
    bool AllegaImmaginePiantaDaDxf(int slot, const std::filesystem::path& dxf);
    void EliminaImmaginePianta(int slot);
    QLabel* EtichettaPianta() const { return etichettaPianta_; }
    QLabel* ImmaginePianta() const { return anteprimaPianta_; }
    // The DXF picture window of the last "Allega Immagine da DXF".
    TFDxfReader* DxfReader = nullptr;
    // Picture page: marks of the picture tree, pictures of its current node.
    void ColoraAlberoImmagini();
    void MostraImmaginiNodo();
    void EliminaImmagineSelezionata();
    // The popup command of the picture tree: bitmaps chosen by the user are
    // copied into the paragraph's folder and the node is marked.
    void AggiungiImmaginiDaFile();
    // "Aggiungi immagini da Risultati (Plot3D)" / "... Verifiche" on the
    // highlighted paragraph: the window is hidden while the results window
    // is open, then the paragraph's pictures are listed again.
    void AggiungiImmaginiDaRisultati(bool verifiche);
    void AddImmRisClick() { AggiungiImmaginiDaRisultati(false); }
    void AddImmVerClick() { AggiungiImmaginiDaRisultati(true); }
    // The views the results window saved into the paragraph's folder at the
    // last add command (also when it ended with an error); `nomeViste`
    // holds `numViste` + 1 entries, the names from entry 1.
    int numViste = 0;
    std::vector<std::string> nomeViste;
    void AggiungiImmaginiParagrafo(QTreeWidgetItem* voce, const std::vector<std::filesystem::path>& file);
    // Writes the picture marks and the geotechnical settings beside the
    // working files, deletes the plan pictures (on every close).
    void SalvaFileLavoro();

    QTreeWidget* Albero() const { return albero_; }
    QTreeWidget* AlberoImmagini() const { return alberoImm_; }
    QListWidget* ListaImmagini() const { return listaImm_; }
    QListWidget* ListaCombinazioni(int c) const { return listeComb_[c]; }
    QListWidget* Piante() const { return piante_; }
    QComboBox* Combinazioni() const { return combinazioni_; }
    QLabel* EtichettaCombinazione() const { return etichettaComb_; }
    QTabWidget* Schede() const { return schede_; }
    QTabWidget* SchedeAvanzate() const { return avanzate_; }
    // A control of the window by its object name (tests).
    template <class T>
    T* Controllo(const char* nome) const { return findChild<T*>(QString::fromLatin1(nome)); }
    QLineEdit* NomeGeologo() const { return nomeGeo_; }
    QPlainTextEdit* TestoGeo(int i) const { return testiGeo_[i]; }
    // The soil columns of the model, by name, and the drawing of column k
    // (1 to 10) as the geotechnical report prints it.
    QComboBox* ColonneStrati() const { return colonneStrati_; }
    QLabel* ImmagineStrati() const { return immagineStrati_; }
    void CaricaColonneStratigrafiche();
    void MostraColonnaStratigrafica(int k);
    TFEditorBrivonMain* Editor() const { return editorRel_.get(); }
    // When set, the finished report is not shown (tests).
    bool NonMostrare = false;
    std::string UltimoMessaggio;
    // The window's log: how each run ended (the file written, the ticked
    // paragraphs it left out and why), shown under the pages once there is
    // something to say; a run never stops on a message for them.
    QPlainTextEdit* Registro() const { return registro_; }

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void impostaRelazioneMinima(bool minima, bool ricostruisci);
    void aggiornaCombinazioni();
    void mostra(const std::string& testo, bool errore);
    void registra(const std::string& testo);
    QWidget* creaPaginaCombinazioni();
    QWidget* creaPaginaImmagini();
    QWidget* creaPaginaGeotecnica();
    void riempiCombinazioniStatiLimite();
    void riempiTestiGeoDefault(int pagina);

    TParametriRelazione par_;
    QTreeWidget* albero_ = nullptr;
    QListWidget* piani_ = nullptr;
    QWidget* pannelloImpostazioni_ = nullptr;
    QWidget* pannelloProgresso_ = nullptr;
    QLabel* stato_ = nullptr;
    QPlainTextEdit* registro_ = nullptr;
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
    QCheckBox* immagineStruttura_ = nullptr;
    QCheckBox* visioneSolida_ = nullptr;
    QComboBox* coloriPer_ = nullptr;
    QCheckBox* escludi_[7] = {}; // Aste, Pareti, Plinti, Tamponamenti, Solai, Balconi, Platee
    std::vector<QRadioButton*> rbSolai_, rbAcciaio_, rbSer_, rbTbs_, rbFiltra_, rbEditor_;
    QCheckBox* ridottaNV_ = nullptr;
    QCheckBox* fattoriPortanza_ = nullptr;
    QCheckBox* numCombInviluppi_ = nullptr;
    QCheckBox* immSezPilastri_ = nullptr;
    QCheckBox* filtra_ = nullptr;
    QCheckBox* stampaImmagini_ = nullptr;
    QCheckBox* anteprimaStampa_ = nullptr;
    QCheckBox* relazioneMinima_ = nullptr;
    QWidget* gruppoFondazioni_ = nullptr;
    QTabWidget* avanzate_ = nullptr;
    QSpinBox* numCapIni_ = nullptr;
    QSpinBox* numPagIni_ = nullptr;
    QComboBox* combinazioni_ = nullptr;
    QLabel* etichettaComb_ = nullptr;
    QTabWidget* schede_ = nullptr;
    QWidget* paginaComb_ = nullptr;
    QListWidget* listeComb_[7] = {};
    QTreeWidget* alberoImm_ = nullptr;
    QListWidget* listaImm_ = nullptr;
    QLabel* anteprimaImm_ = nullptr;
    QLineEdit* nomeGeo_ = nullptr;
    QPlainTextEdit* testiGeo_[5] = {};
    QListWidget* piante_ = nullptr;
    QLabel* anteprimaPianta_ = nullptr;
    QLabel* etichettaPianta_ = nullptr;
    QComboBox* colonneStrati_ = nullptr;
    QLabel* immagineStrati_ = nullptr;
    void mostraPianta(int slot);
    bool inCostruzione_ = false;
    std::unique_ptr<TFEditorBrivonMain> editorRel_;
};
