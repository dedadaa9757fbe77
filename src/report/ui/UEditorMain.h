#pragma once
// The built-in report editor: shows a finished RTF report (read by our RTF
// reader into Qt rich text), lets the user edit it, save it as RTF and print
// it. Pictures are shown as a marker line: the reader does not return them.
#include <QMainWindow>
#include <filesystem>
#include <string>
#include <vector>

class QTextEdit;
class QTextDocument;
class QStackedWidget;
class QPrintPreviewWidget;
class QPrinter;
class QLabel;
class QAction;

namespace vantor {
struct RtfDocumento;
}

class TFEditorBrivonMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFEditorBrivonMain(QWidget* parent = nullptr);
    ~TFEditorBrivonMain() override;

    // Loads an RTF file; false (after the message) when it cannot be read.
    bool LoadRTF(const std::filesystem::path& file);
    // The edited document as our RTF writer writes it.
    static vantor::RtfDocumento DocumentoDaTesto(const QTextDocument& doc);
    bool SalvaRtf(const std::filesystem::path& file);
    void Clear();
    QTextEdit* Editor() const { return editor_; }
    // Shows the window and returns when it closes.
    void ShowModal();

    // Page view: the document laid out on A4 pages as it prints, one page
    // after the other; the draft view is the editable flowing text.
    void VistaPagine(bool pagine);
    bool InVistaPagine() const;
    int NumeroPagine() const;
    int PaginaCorrente() const;
    void VaiAPagina(int pagina);
    QPrintPreviewWidget* Pagine() const { return pagine_; }

    struct TVoceSommario {
        std::string titolo;
        int livello = 0;
        int pagina = 0;
    };
    // Headings of the document with the page each starts on, as printed.
    std::vector<TVoceSommario> TitoliConPagina() const;

    bool anteprima = false;
    bool mostraSommario = true;

private:
    void aggiornaStato();
    // The table of contents with page numbers at the end of the document,
    // where the report asked for its summary.
    void aggiungiSommarioPagine();

    void salvaConNome();
    void stampa();
    void anteprimaStampa();

    QTextEdit* editor_ = nullptr;
    QStackedWidget* pila_ = nullptr;
    QPrintPreviewWidget* pagine_ = nullptr;
    QPrinter* stampante_ = nullptr;
    QLabel* stato_ = nullptr;
    QAction* azionePagine_ = nullptr;
    QAction* azioneBozza_ = nullptr;
    std::filesystem::path file_;
};
