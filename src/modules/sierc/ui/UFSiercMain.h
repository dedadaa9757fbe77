#pragma once
// The SI-ERC module window ("SIERC - vers 1.0.0"): the regional data file
// of Calabria reviewed and completed page by page before filing. A column
// of categories leads to eighteen pages; the categories of the beams,
// columns and walls list one item per member, which opens its page. A
// category shows red while a required field of its page waits for the
// engineer and light blue once complete. On leaving, with changes, the
// engineer is asked whether to import them; only then is the file
// rewritten. The rules live in TModuloSierc and the Sierc* units; the
// window shows them.
#include <QDialog>

#include <array>
#include <functional>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "modules/sierc/UCompilaSierc.h"
#include "modules/sierc/UModuloSierc.h"
#include "modules/sierc/USiercEsportazioni.h"
#include "modules/sierc/USiercMembri.h"
#include "modules/sierc/USiercPagine.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace sierc {

class TFSiercMain : public QDialog {
    Q_OBJECT
public:
    explicit TFSiercMain(QWidget* owner = nullptr);
    ~TFSiercMain() override;

    // Opens the data file, lays its pages and shows the window modally:
    // RisultatoModificheImportate when the engineer imported the changes
    // (the file was rewritten), RisultatoNessunaModifica otherwise.
    // `nomeCalcolo`: the calculation's result file, whose pushover analyses
    // the identification page lists for a non-linear static analysis.
    int Showmodal(const std::filesystem::path& nomeFile, const std::filesystem::path& nomeCalcolo = {});

    // The steps of the window, also for tests: the file read into the
    // module ("Apri"), the pages filled from it ("Compila": the module's
    // one compile, CompilaPagineSierc, whose stop is said to the engineer
    // and leaves the pages closed), a category or a member chosen, a page
    // shown.
    void Apri(const std::filesystem::path& nomeFile);
    void ImpostaCalcolo(const std::filesystem::path& nomeCalcolo) { nomeCalcolo_ = nomeCalcolo; }
    void Compila();
    void CategoryButtons1Click(int categoria);
    void pulsanteClicktravi(int indice);
    void pulsanteClick(int indice);
    void pulsanteClickPareti(int indice);
    void VaiAPagina(int pagina);
    // "Pagina indietro" (−1) and "Pagina avanti" (+1): the next page the
    // building has, its category chosen in the column.
    void Sfoglia(int passo);
    int PaginaCorrente() const;
    // The leaving question answered: the result of Showmodal.
    int Esci(bool importa);

    bool CategoriaCompleta(int categoria) const;
    // The reason the last entry was refused, as the window's status line
    // says it (empty once an entry stands).
    QString AvvisoDati() const;
    // What the compile gave the pages (their values, grids, lists, counts).
    const TPagineSierc& PagineCompilate() const { return compilate_; }
    TModuloSierc& Modulo() { return modulo_; }
    const TModuloSierc& Modulo() const { return modulo_; }
    QTreeWidget* Categorie() const { return categorie_; }
    QStackedWidget* Pagine() const { return pagine_; }
    QWidget* Pagina(int pagina) const;
    // Every page, each member's page after its list, into a PDF file:
    // the number of pages printed.
    int StampaTutteLePagine(const std::filesystem::path& pdf);
    // What prints: the compile over the data as it stands, with the marks
    // the engineer confirmed here, laid as the print sheets.
    TPagineSierc PagineInStampa() const;
    // The pages a compile starts from (see Compila).
    TPagineSierc PagineDaCompilare() const;
    std::vector<TFoglioStampaSierc> FogliInStampa() const;
    // What "Stampa pagina corrente" prints of page `pagina`, titled `titolo`.
    std::vector<TFoglioStampaSierc> FogliPagina(int pagina, const std::string& titolo) const;

    // Page counters of the required marks still red.
    TSegniObbligatori erroreGeoMorf, erroreTipologia, erroreGeom, erroreIdentificazione;

protected:
    // The wheel over a box of the pages that the engineer has not chosen
    // scrolls the page, never the box's value.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Every box of the pages made choosable by click and keys only while
    // not chosen (see eventFilter).
    void ProteggiSceltePagine();
    struct TVoceGenerica {
        int Sezione;
        std::size_t Indice;
    };
    // What the compile gave the control that shows value `indice` of
    // `sezione`: the pages show it (an empty control where no control
    // shows that value).
    const TControlloSierc& Compilato(int sezione, std::size_t indice) const;
    QWidget* NuovaPagina(int pagina, QVBoxLayout*& corpo);
    void SvuotaPagina(int pagina);
    // `rifiuto`: the page's own rule on a typed value (its Italian reason,
    // empty when it stands), asked before the value is written.
    QTableWidget* TabellaValori(QWidget* padre, int sezione, const std::vector<std::size_t>& esclusi,
                                std::function<std::string(std::size_t, const std::string&)> rifiuto = {});
    // A grid of a page, read-only or not by its name's rule.
    QTableWidget* Griglia(QWidget* padre, const QString& nome, const std::vector<const char*>& intestazioni,
                          const TGrigliaSierc& righe);
    QPushButton* BottoneEsporta(QWidget* padre, QVBoxLayout* corpo, const QString& testo,
                                std::function<void(const std::filesystem::path&)> scrivi, const std::string& nome,
                                bool testo_ = false);
    // The save dialog on `nome`, the file written, the engineer asked
    // whether to open it; an error said in Italian, nothing left half done.
    void Esporta(const std::string& nome, bool testo, const std::function<void(const std::filesystem::path&)>& scrivi);
    // A required mark; `nome` the compile's name of it, which the print reads.
    QLabel* Segno(QWidget* padre, bool rosso, const std::string& nome = {});
    void TogliSegnoObbligatorio(QLabel* segno, int categoria);
    // An entry refused: the field (or cell) shows the old value, red, with
    // the reason, which the status line repeats; nothing is written.
    void Rifiuta(QLineEdit* campo, const QString& vecchio, const std::string& perche);
    void Rifiuta(QTableWidgetItem* cella, const QString& vecchio, const std::string& perche);
    void Accetta(QLineEdit* campo);
    // The strata's rule of page 2: every speed given, the bases in order
    // down the column (the cells out of order shown red).
    bool StratigrafiaInRegola();
    void SegnoBianco(QLabel* segno, TSegniObbligatori& contatore, int categoria);
    void ColoraCategoria(int categoria, bool completa);
    void CompilaDatiGenerali();
    void CompilaInputSismico();
    void CompilaStratigrafia();
    void CompilaGeomorfologia();
    void CompilaTipologia();
    void CompilaCarichi();
    void CompilaFondazioni();
    // A yes/no question (its "Si" and "No" buttons named as the compile
    // names them) and a box of the form's items, each writing its value.
    QWidget* DomandaSiNo(QWidget* padre, int sezione, std::size_t indice, const std::string& si, const std::string& no);
    // A list item shown read-only on a row of its page with "Conferma" and
    // its mark (the mark counted in contatore for the page's category).
    QLineEdit* VoceDaConfermare(QWidget* padre, QFormLayout* form, const char* controllo, const QString& didascalia,
                                QLabel* segno, TSegniObbligatori& contatore, int categoria);
    QComboBox* SceltaDaElenco(QWidget* padre, int sezione, std::size_t indice, const std::string& nome);
    void CompilaGeometria();
    void CompilaRegolarita();
    void CompilaIdentificazione();
    void CompilaDatiStrutturali();
    void CompilaListe();
    void MostraMembro(const TPaginaMembroSierc& p);
    void ScriviCella(int sezione, std::size_t indice, QTableWidget* t, int riga, int colonna, bool numero);
    void ChiediApriFile(const std::filesystem::path& file);
    void AggiornaNavigazione();
    std::array<bool, NumCategorieSierc> CategoriePresenti() const;
    void StampaPagina(QPrinter& pr, int pagina, const QString& titolo) const;

    TModuloSierc modulo_;
    TPagineSierc compilate_;
    bool ChiamanteEsterno = false;
    bool primavolta = true;
    std::size_t NumTraviCA = 0, NumPilastriCA = 0;
    QTreeWidget* categorie_ = nullptr;
    QStackedWidget* pagine_ = nullptr;
    QPushButton *indietro_ = nullptr, *avanti_ = nullptr, *stampa_ = nullptr, *stampaTutte_ = nullptr;
    QAction *menuIndietro_ = nullptr, *menuAvanti_ = nullptr, *menuStampa_ = nullptr;
    QLabel* stato_ = nullptr;
    QLabel* avviso_ = nullptr;
    std::array<QWidget*, NumPagineSierc> VetPagineRV{}; // each page's content, as it shows and prints
    std::array<bool, NumCategorieSierc> completa_{};
    // One item per member under its category, opening its page.
    using TButtonItem = QTreeWidgetItem;
    std::vector<TButtonItem*> VociTravi, VociPilastri, VociPareti;
    std::map<QLabel*, int> segniNascosti_; // mark → its category
    // The lap lengths typed on the beam, rectangular and circular column
    // pages (one field each), read by their workbooks and prints.
    std::string sovrapposizioneTrave_, sovrapposizioneRett_, sovrapposizioneCirc_;
    // The field of page `pagina`'s lap length (12, 14, 15), else none.
    static std::string TFSiercMain::*SovrapposizioneDellaPagina(int pagina);
    TPaginaMembroSierc membroMostrato_; // the member page last shown
    std::filesystem::path nomeCalcolo_;
};

} // namespace sierc
