#pragma once
// The built-in report editor ("Brivon Editor"): shows a finished RTF report
// page by page as it prints, lets the user edit and format it, find and
// replace, save it as RTF through our writer, print it and preview it. The
// document engine (RTF <-> rich text, pages) is UEditorDocumento.
#include <QDialog>
#include <QMainWindow>
#include <QStringList>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/vantor/RtfModello.h"
#include <functional>

class QTextEdit;
class QTextDocument;
class QStackedWidget;
class QPrintPreviewWidget;
class QPrinter;
class QLabel;
class QTimer;
class QProgressBar;
class QAction;
class QFontComboBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QCheckBox;
class QFormLayout;
class QTextCharFormat;
class QColor;
namespace editorrel {
class TImpaginato;
class TRighello;
struct TParagrafoRighello;
}

// The small window that says the report is being laid out in pages, with
// its gauge: a long report takes seconds to lay out.
class TFEditorAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFEditorAbout(QWidget* parent = nullptr);
    void Passo(const QString& testo, int avanzamento);
    QLabel* Label1 = nullptr;
    class QProgressBar* Gauge1 = nullptr;
};

class TFEditorBrivonMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFEditorBrivonMain(QWidget* parent = nullptr);
    ~TFEditorBrivonMain() override;

    // Loads an RTF file; false (after the message) when it cannot be read.
    bool LoadRTF(const std::filesystem::path& file);
    // The edited document in the writer's model, with the page settings
    // of the file it came from.
    vantor::RtfDocumento Documento() const;
    bool SalvaRtf(const std::filesystem::path& file);
    // "Nuovo": an empty document with the page settings kept.
    void Nuovo();
    void Clear();
    QTextEdit* Editor() const { return editor_; }
    const std::filesystem::path& NomeFile() const { return file_; }
    // Shows the window and returns when it closes.
    void ShowModal();

    // Page view: the document on its pages as it prints (read only); the
    // draft view is the editable flowing text.
    void VistaPagine(bool pagine);
    bool InVistaPagine() const;
    // "Layout web": the editable text with its lines as wide as the window
    // (no page width), for reading on screen; the document and its pages
    // do not change.
    void VistaWeb();
    bool InVistaWeb() const;
    int NumeroPagine() const;
    int PaginaCorrente() const;
    void VaiAPagina(int pagina);
    // Zoom of the page view in per cent, 25 to 500.
    void Zoom(int percento);
    int ZoomCorrente() const;
    QPrintPreviewWidget* Pagine() const { return pagine_; }
    // Prints every page on a printer or a PDF file; false when it failed.
    // A long document shows "Preparazione pagine in corso..." with its gauge
    // while its pages are laid out and drawn.
    bool StampaSu(QPrinter& stampante) const;
    // The same drawing for the page view on the screen, with the margins'
    // outline when "Visualizza margini" is on.
    bool StampaSuSchermo(QPrinter& stampante) const;
    // True once the pages of the document as it stands are laid out: a long
    // document is laid out in pages a stretch at a time after it opens, with
    // the window in use and the gauge in the status bar moving.
    bool PaginePronte() const;
    // True while the text or the pages are still being laid out behind the
    // window.
    bool ImpaginazioneInCorso() const;
    // The pages as they print, with header, footer and page numbers, into
    // a PDF file. Written beside it and renamed over it when complete, so a
    // failed write (reported to the user) leaves an earlier file as it was.
    bool SalvaPdf(const std::filesystem::path& file);

    // Find and replace in the draft text, from the caret; false when the
    // text is not found (the caret does not move).
    bool Trova(const QString& testo, bool indietro = false, bool maiuscole = false, bool parolaIntera = false);
    int SostituisciTutto(const QString& testo, const QString& con, bool maiuscole = false, bool parolaIntera = false);
    // Formatting of the selection (or of the word at the caret).
    void ApplicaFont(const QString& famiglia);
    bool ApplicaDimensione(const QString& punti);
    void ApplicaAllineamento(Qt::Alignment a);
    void ApplicaInterlinea(int percento);
    void CambiaRientro(int passi);
    void InserisciSaltoPagina();
    // "Rimuovi interruzione di pagina": the page break that starts the
    // paragraph (or the table) at the caret, or that ends the paragraph
    // before it, is removed, in one step to undo; false (nothing changes)
    // when no break stands there.
    bool RimuoviSaltoPagina();
    // A paragraph holding only a line across the text width.
    void InserisciLineaOrizzontale();
    // "Inserisci collegamento": the selected text (or the word at the caret)
    // made a link to `indirizzo` (a web or mail address, a file, or "#name"
    // for a bookmark of the document), shown underlined in blue and saved
    // as the RTF link field; with no text there `testo` (or the address
    // itself) is inserted as the link. An empty address takes the link
    // away from the text. The editor never opens the address. False (the
    // document unchanged) for an address with a quote, a line break or a
    // control character, which the RTF field cannot hold.
    bool InserisciCollegamento(const QString& indirizzo, const QString& testo = {});
    // Ctrl+click on a link follows it: web and mail addresses (http, https,
    // mailto) are handed to `ApriIndirizzo` (the system's programs by
    // default); any other kind (a file, a program, a script) is not
    // followed and the status bar says why. False when not followed.
    static bool CollegamentoApribile(const QString& indirizzo);
    // A web or mail address just typed (the word before the caret, when a
    // space, a tab or a new line follows it) becomes a link to itself, in a
    // step of its own to undo: "http://", "https://", "www." (linked with
    // "http://") or a mail address (with "mailto:"); the punctuation after it
    // stays plain text, and so does what is typed next. False when the word
    // is no such address or is a link already.
    bool CollegaIndirizzoDigitato();
    // The address a word stands for, or empty.
    static QString IndirizzoDellaParola(const QString& parola);
    bool SeguiCollegamento(const QString& indirizzo);
    std::function<bool(const QUrl&)> ApriIndirizzo;
    // Upper case, lower case, or each word capitalised, in turn.
    void CambiaMaiuscole();

    // Table commands at the caret; false when the caret is not in a table
    // (or the command does not apply there).
    bool TabellaInserisciRiga(bool sotto);
    bool TabellaInserisciColonna(bool destra);
    bool TabellaEliminaRiga();
    bool TabellaEliminaColonna();
    bool TabellaElimina();
    // "Seleziona": the cells of the table at the caret, 0 all of them, 1 the
    // whole rows and 2 the whole columns the caret or the selection touches,
    // 3 the text of the caret's cell (to copy them, or format them at once).
    bool TabellaSeleziona(int cosa);
    // "Colore di riempimento celle": the fill of the selected cells (or of
    // the caret's cell), saved with the table; an invalid colour takes the
    // fill away. False outside a table.
    bool TabellaColoreCelle(const QColor& colore);
    // "Allineamento verticale celle": the text of the selected cells (or of
    // the caret's cell) at the top (0), centre (1) or bottom (2) of the
    // cell, saved with the table. False outside a table.
    bool TabellaAllineamentoVerticale(int allineamento);
    // "Evidenzia testo": the background of the selected text (or of the
    // word at the caret), saved with its run; an invalid colour takes it away.
    void ColoreEvidenziato(const QColor& colore);
    bool TabellaUnisciCelle();
    bool TabellaDividiCella();
    bool TabellaGriglia(bool visibile);

    // Moves the caret to the next (or previous) object of a kind: 0 page,
    // 1 table, 2 picture, 3 heading, 4 link; 5 finds the find dialog's text
    // again that way. False when there is none that way.
    bool SpostaAOggetto(int tipo, bool avanti);

    // Page settings, header and footer of the document (saved with it).
    const vantor::RtfImpostazioni& Impostazioni() const { return impostazioni_; }
    // New page settings as one step of the document's undo history, in
    // turn with the edits of the text: "Annulla" takes back the last of
    // either. Undone to where the document was saved, it is no longer
    // marked changed.
    void ApplicaImpostazioni(const vantor::RtfImpostazioni& imp);
    // A margin dragged on a ruler: the horizontal one's left and right
    // margins, the vertical one's top and bottom, in twips from the page's
    // edges; saved as \margl, \margr, \margt, \margb.
    void ApplicaMarginiRighello(Qt::Orientation o, double margine1, double margine2);

    struct TVoceSommario {
        std::string titolo;
        int livello = 0;
        int pagina = 0;
    };
    // Headings of the document with the page each starts on, as printed.
    std::vector<TVoceSommario> TitoliConPagina() const;

    bool anteprima = false;
    bool mostraSommario = true;
    // The name the user knows the loaded document by (the archive the report
    // belongs to), shown in the title in place of the working file's; empty:
    // the file's own name. A document saved elsewhere shows its new name.
    std::string NomeDocumento;
    // The largest report the editor loads whole: the one whose loading would
    // take at most MemoriaMassimaEditor, and fit in the computer's memory
    // (MemoriaPerByteRelazione bytes of memory per byte of the file, as
    // measured on the examples' reports). Of a
    // larger one the first DimensioneInizio bytes are read and shown, read
    // only, with a notice above the text that names the size and offers the
    // word processor for the whole report; the file on disk is not touched.
    std::uintmax_t DimensioneMassima = DimensioneCaricabile();
    std::uintmax_t DimensioneInizio = std::uintmax_t{4} << 20;
    // True while the document shown is only the first part of its file.
    bool SoloInizio() const { return soloInizio_; }
    // The word processor found on PATH (LibreOffice), empty when none is.
    static QString ProgrammaVideoscrittura();
    // Starts a program with its arguments, no shell between (QProcess by
    // default); false when it could not start.
    std::function<bool(const QString&, const QStringList&)> AvviaProgramma;
    static constexpr std::uintmax_t MemoriaPerByteRelazione = 16;
    // The editor keeps within a gigabyte on any computer: the program and
    // the other windows stay usable beside it.
    static constexpr std::uintmax_t MemoriaMassimaEditor = std::uintmax_t{1} << 30;
    // The lesser of the physical memory and MemoriaMassimaEditor over
    // MemoriaPerByteRelazione (48 MB when the memory cannot be read).
    static std::uintmax_t DimensioneCaricabile();
    int VToolButtonIndex = -1;
    bool UpdatingCombos = false;

    // Event handlers named after the window's commands.
    void MostraInformazione(const std::string& testo, const std::string& titolo);
    void AggiornaTitolo();
    void SpeedButton74Click(); // "Salva PDF": asks the file, then SalvaPdf
    // The steps of the zoom menu.
    void N251Click() { Zoom(25); }
    void N501Click() { Zoom(50); }
    void N751Click() { Zoom(75); }
    void N1001Click() { Zoom(100); }
    void N1501Click() { Zoom(150); }
    void N2001Click() { Zoom(200); }
    void N5001Click() { Zoom(500); }
    void cmbFontClick();
    void cmbFontSizeClick();
    // True when the window may close: a changed document asks whether to
    // save it ("Salvare le modifiche alla relazione?"); Annulla, or a save
    // that fails, keeps it open.
    bool FormCloseQuery();
    // "Esci".
    void mitExitClick();
    void SpeedButton61Click() { mitExitClick(); }
    // "Miniature": every page side by side, or one page at a time.
    void SpeedButton75Click(bool miniature);
    // "Visualizza margini": the page view outlines the text area of every
    // page; printing and the PDF never show it.
    void SpeedButton45Click(bool visibili);
    bool MarginiVisibili() const { return margini_; }
    // "Caratteri non stampabili": the draft shows spaces, tabs and line
    // breaks with their signs, to see where the tabs of a paragraph are; the
    // pages, the print, the PDF and the saved file never show them.
    void CaratteriNonStampabili(bool visibili);
    bool MostraCaratteriNonStampabili() const;
    // The rulers: over the text the page's text area, the indents and tab
    // stops of the paragraph at the caret; beside it the top and bottom
    // margins. Both read in the unit of the unit box.
    editorrel::TRighello* SclRVRuler1() const { return righello1_; }
    editorrel::TRighello* SclRVRuler2() const { return righello2_; }
    QComboBox* cmbUnits() const { return cmbUnits_; }
    // The unit chosen in the box becomes the rulers' unit and is kept in the
    // user's settings for the next time the editor opens.
    void cmbUnitsClick();
    // The settings file of the editor in the user's configuration folder.
    static std::filesystem::path FileImpostazioniEditor();
    // "Paragrafo...": the paragraph's indents from the text area's edges and
    // its first-line indent from the left one, the space before and after it
    // (twips), its line spacing (per cent of single) and alignment.
    struct TFormatoParagrafo {
        double sinistro = 0, primaRiga = 0, destro = 0, prima = 0, dopo = 0;
        int interlinea = 100;
        Qt::Alignment allineamento = Qt::AlignLeft;
    };
    // Of the paragraph at the caret.
    TFormatoParagrafo FormatoParagrafo() const;
    // Given to the paragraphs of the selection (or the caret's) in one step
    // to undo; their tab stops stay where they are on the page. False (and
    // nothing changes) when the indents leave the text no room (less than a
    // millimetre) or put its first line before the text area's edge; the
    // reason goes to `motivo`.
    bool ApplicaFormatoParagrafo(const TFormatoParagrafo& f, std::string* motivo = nullptr);
    // The indents and tab stops from the ruler given to the paragraphs at the
    // caret or in the selection, in one step to undo.
    void ApplicaParagrafoRighello(const editorrel::TParagrafoRighello& p);
    // The rulers following the page settings and the paragraph at the caret.
    void AggiornaRighelli();
    // The find dialog's search from the caret with its options; when the
    // text is not there, "Testo non trovato" says so with the text searched.
    bool fdFind();
    // The status bar: the page shown and the page count; the caret's line and
    // column; the font boxes following the text at the caret.
    void SRichViewEdit1CurrentPageChange();
    void SRichViewEdit1CaretMove();
    void RichViewEdit1_CurTextStyleChanged();
    // The layout buttons: 0 draft, 1 web (the draft: the text flows
    // without pages), 2 the pages as they print.
    void SRichViewEdit1HMenuClickButton(int pulsante);
    // The buttons beside the vertical scroll bar: 0 previous and 2 next
    // object of the kind last chosen (VToolButtonIndex, -1 the page);
    // false when there is none that way.
    bool SRichViewEdit1VMenuClickButton(int pulsante);
    // The kind of object the previous and next buttons move to: 0 page, 1
    // table, 2 picture, 3 heading, 4 link; -1 (no button) back to the page;
    // then to the next such object. 5: the find dialog opens with the
    // selected text, and the buttons find it again up or down.
    void srvtwSearchClickButton(int pulsante);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class TAnnullaImpostazioni;
    // OK and Annulla at the foot of a small dialog's form.
    static void AggiungiOkAnnulla(QDialog& d, QFormLayout* form);
    // The page settings given to the text, the pages and the rulers, out of
    // the undo history (loading, and the undo history's own steps).
    void impostaPagina(const vantor::RtfImpostazioni& imp);
    void costruisciComandi();
    void collegaDocumento();
    const editorrel::TImpaginato& impaginato() const;
    // Starts laying the document out in pages in the background.
    void avviaImpaginazione();
    void passoImpaginazione();
    // The page view: the pages when they are laid out, else the notice that
    // they are being prepared (the view follows when they are).
    void mostraPagine();
    // Lays out whatever is left of the pages, with the notice and its gauge
    // in a small window when it takes more than a moment.
    void preparaPagineConAttesa() const;
    void aggiornaStato();
    void aggiornaCombo(const QTextCharFormat& f);
    void unisciFormato(const QTextCharFormat& f);
    void apriTrova(bool sostituisci);
    bool salvaConNome();
    bool salva();
    // The notice above the first part of a report too large to load whole.
    void mostraAvvisoInizio(const std::filesystem::path& file, std::uintmax_t dimensione);
    // "Apri con LibreOffice": the whole report in the word processor; a
    // project's report (a working file, gone when the program closes) is
    // first copied where the user chooses, and the copy is opened.
    void apriInVideoscrittura(const std::filesystem::path& file);
    // The read report into the editor and its pages; `passo` moves the gauge
    // and throws EInterrotto when the loading is stopped, before the editor
    // changes.
    bool CaricaDocumento(const std::filesystem::path& file, std::unique_ptr<vantor::RtfDocumento> d,
                         const std::function<void(const QString&, int)>& passo);
    void apri();
    void stampa();
    void anteprimaStampa();
    void inserisciImmagine();
    void inserisciTabella();
    void dialogoPagina();
    void dialogoParagrafo();
    void dialogoIntestazione();
    void inserisciSimbolo();
    bool puoChiudere();
    // Preview: only the commands that show, find, copy and print stay on;
    // every command that would change or write the document is off.
    void applicaAnteprima();

    bool stampaPagine(QPrinter& stampante, bool margini) const;
    QTextEdit* editor_ = nullptr;
    // Ctrl+click on the text: a link followed (SeguiCollegamento).
    bool eventFilter(QObject* o, QEvent* e) override;
    bool margini_ = false;
    editorrel::TRighello* righello1_ = nullptr;
    editorrel::TRighello* righello2_ = nullptr;
    QComboBox* cmbUnits_ = nullptr;
    QStackedWidget* pila_ = nullptr;
    QPrintPreviewWidget* pagine_ = nullptr;
    QPrinter* stampante_ = nullptr;
    QLabel* stato_ = nullptr;
    QLabel* statoCursore_ = nullptr;
    QAction* azionePagine_ = nullptr;
    QAction* azioneBozza_ = nullptr;
    QAction* azioneWeb_ = nullptr;
    QAction* azioneOrizzontale_ = nullptr;
    QAction* grassetto_ = nullptr;
    QAction* corsivo_ = nullptr;
    QAction* sottolineato_ = nullptr;
    QAction* barrato_ = nullptr;
    QFontComboBox* cmbFont_ = nullptr;
    QComboBox* cmbFontSize_ = nullptr;
    QComboBox* cmbZoom_ = nullptr;
    QDialog* trova_ = nullptr;
    QLineEdit* testoTrova_ = nullptr;
    QLineEdit* testoSostituisci_ = nullptr;
    QCheckBox* maiuscole_ = nullptr;
    QCheckBox* parolaIntera_ = nullptr;
    QCheckBox* indietro_ = nullptr;
    vantor::RtfImpostazioni impostazioni_;
    std::filesystem::path file_;
    std::filesystem::path fileCaricato_; // the file NomeDocumento names
    bool nuovo_ = false;
    mutable std::unique_ptr<editorrel::TImpaginato> impaginato_;
    QTimer* timerPagine_ = nullptr;    // a stretch of the background layout each tick
    QTimer* ritardoPagine_ = nullptr;  // after an edit, the layout starts again once typing pauses
    QProgressBar* barraPagine_ = nullptr;
    QLabel* attesaPagine_ = nullptr; // "Preparazione pagine in corso..." in place of the pages
    QWidget* avvisoInizio_ = nullptr; // the notice over the first part of a large report
    bool soloInizio_ = false;
    // The draft's own layout of a freshly opened document, a stretch at a
    // time (Qt would take steps of seconds on long tables): Qt's layout
    // timer is held back until it is complete.
    std::unique_ptr<QObject> fermaLayoutEditor_;
    int testoSteso_ = 0;
    int passoTesto_ = 4000;
};
