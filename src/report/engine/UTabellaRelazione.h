#pragma once
// The report's tables: a table described as its columns (title, unit,
// figure format, width, alignment) and rows of typed cells (text, figure,
// safety ratio, outcome of the check record, "-" for a value that does not
// apply). One place opens the table at its first row with its header rows
// (flagged as header rows, so that the word processor repeats them on every
// page), writes the legend lines and the caption, and closes the table on
// every way out of its writer. Each table keeps its own cells: no writer
// shares cell buffers with another.
//
// An outcome cell prints what the check record says of the row (its code,
// its flag, or the checker's own rule on the ratio it stored, in one place
// below): a chapter never decides a pass mark of its own.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "report/engine/URelazioneProcedureComuni.h"

namespace report {

// What the check record says of a row.
enum class TEsitoRel : uint8_t { Superata, NonSuperata, NonApplicabile };

// The record's outcome from its failure code (0 passed) or its passed flag.
inline TEsitoRel EsitoCodiceRel(int codice) { return codice == 0 ? TEsitoRel::Superata : TEsitoRel::NonSuperata; }
inline TEsitoRel EsitoFlagRel(bool superata) { return superata ? TEsitoRel::Superata : TEsitoRel::NonSuperata; }
// The same for a ratio of demand to capacity (steel and timber members):
// it holds up to 1.
TEsitoRel EsitoRapportoDomandaRel(double r);
// The record's outcome of a row that keeps only its safety ratio (capacity
// over demand): the checkers fail a row whose ratio is below 1 (a demand
// equal to the capacity holds), and a ratio that is not a number is one no
// check produced, which never reads as passed.
TEsitoRel EsitoCoefficienteRel(float s);
// The outcome of a concrete wall section's direction across its plane,
// whose record keeps no code of its own (the piece's bending code covers
// both directions): the section check fails it unless its factor, as
// stored, is above 1.001 (a factor of exactly 1.001 fails, a factor that is
// not a number fails).
TEsitoRel EsitoSezioneParetiRel(float s);
// The outcome of a floor section, whose record keeps no code for it: the
// floor check's own rule, a factor below 1 fails (a factor of exactly 1
// holds; a factor that is not a number gets no failure code from the
// check, so it reads as the check leaves it).
TEsitoRel EsitoCoefficienteSolaioRel(double cs);
// The outcome of several rows read together: passed when every one passed.
TEsitoRel EsitoInsiemeRel(std::initializer_list<TEsitoRel> esiti);

// One column of a table.
struct TColonnaRel {
    std::string Titolo;          // may hold RTF markup (subscripts)
    std::string Unita;           // "" none, else the title reads "Titolo [unità]"
    int Larghezza = 1000;        // twips
    int Allineamento = 1;        // 0 left, 1 centre, 2 right, 3 justified
    const char* Formato = "%f";  // of the column's figures (FormatoRel; "%f" two decimals)
    bool Grassetto = false;      // the column's body cells bold (the first one as the style says)
    // The longest word the column holds, in thousandths of the type size
    // (LarghezzaParolaPiuLungaRel; 0 none): narrowed to the text, a table
    // keeps the column that wide at its size, with the cell's margins (see
    // Rtf_LarghezzeMinimeTabella).
    int Minima = 0;
};

// The longest word of any of `testi` (UTF-8) set in Times New Roman (bold
// or not), in thousandths of the type size; 0 with no word.
int LarghezzaParolaPiuLungaRel(const std::vector<std::string>& testi, bool grassetto = false);
// A column's least width at `punti` points from its longest word: the
// word with the cell's gap each side and 5 twips for the borders.
int LarghezzaMinimaColonnaRel(int parola, int punti);

// Columns given by their widths only (a table whose writer gives its header
// rows as rows of its own), centred, none bold but as the style says.
std::vector<TColonnaRel> ColonneRel(std::initializer_list<int> larghezze);
std::vector<TColonnaRel> ColonneRel(const std::vector<int>& larghezze);

// A chord rotation's capacity over its demand, two decimals. The run keeps
// 10000 both where a member end has no rotation demand and as the ratio's
// cap, so the demand tells them apart: "-" without demand (as every
// no-demand factor of the report), ">100" for the cap (not a computed
// ratio: the report's print of a factor past any meaning), a computed
// ratio below it as it is; "-" also where the ratio was never computed
// (NaN, above 10000).
std::string TestoRapportoCordaRel(float s, float domanda);

// One cell of a row.
class TCellaRel {
public:
    TCellaRel() = default;
    TCellaRel(std::string testo) : testo_(std::move(testo)) {} // NOLINT: a text cell
    TCellaRel(const char* testo) : testo_(testo) {}            // NOLINT
    static TCellaRel Testo(std::string t) { return TCellaRel(std::move(t)); }
    static TCellaRel Intero(long long v);
    // A figure in the column's format, or in `formato` when given.
    static TCellaRel Numero(double v, const char* formato = nullptr);
    // A safety ratio in the column's format; "-" where the check found no
    // demand (kept as more than 10000) or produced no number.
    static TCellaRel Coefficiente(float s, const char* formato = nullptr);
    // A chord rotation's capacity over its demand (TestoRapportoCordaRel).
    static TCellaRel RapportoCorda(float s, float domanda) { return TCellaRel(TestoRapportoCordaRel(s, domanda)); }
    // The record's outcome: "V", "NV", "-".
    static TCellaRel Esito(TEsitoRel e);
    // "-": the value does not apply to the row.
    static TCellaRel NonApplicabile() { return TCellaRel("-"); }

    // The cell's text in column `c`'s format.
    std::string Testo(const TColonnaRel& c) const;

private:
    enum class Tipo : uint8_t { Testo, Numero, Coefficiente } tipo_ = Tipo::Testo;
    std::string testo_;
    double valore_ = 0;
    const char* formato_ = nullptr;
};

// The text of an outcome cell.
const char* TestoEsitoRel(TEsitoRel e);

// How a table is set.
struct TStileTabellaRel {
    // The character size of the report's tables (settings), else the 6
    // points of the wide check tables.
    bool CarattereTabelle = false;
    // First column bold.
    bool PrimaGrassetto = true;
    // The column titles may hold RTF control words (subscripts).
    bool TitoliConMarcatori = true;
    // A size of its own (points), in place of the two above; 0 none, -1
    // the size of the text around it.
    int Punti = 0;
    const char* Font = "Times New Roman";
};

// A table: opened at its first row (with its header), closed once by
// Chiudi or on the way out of its writer (an exception included), the
// body text size restored.
class TTabellaRel {
public:
    explicit TTabellaRel(std::vector<TColonnaRel> colonne, TStileTabellaRel stile = {});
    ~TTabellaRel();
    TTabellaRel(const TTabellaRel&) = delete;
    TTabellaRel& operator=(const TTabellaRel&) = delete;

    // A row of group titles over the columns, written before the columns'
    // titles: each group spans its count of columns (merged cells).
    void Gruppi(const std::vector<std::pair<std::string, int>>& gruppi);
    // The same row given cell by cell: `unione` joins a cell with the next.
    void Gruppi(std::vector<std::string> testi, std::vector<bool> unione);
    // No row of column titles (a table whose header rows the writer gives
    // as rows of its own).
    void SenzaTitoli() { titoli_ = false; }
    // A row; missing trailing cells are empty, `unione` joins a cell with
    // the next; `intestazione`: a header row (repeated on every page).
    // Opens the table first.
    void Riga(const std::vector<TCellaRel>& celle, const std::vector<bool>& unione = {}, bool intestazione = false);
    // The same for cells holding RTF control words.
    void RigaRtf(const std::vector<TCellaRel>& celle, const std::vector<bool>& unione = {}, bool intestazione = false);
    // A row of ready texts (a writer that fills its own row of cells).
    void RigaTesti(const std::vector<std::string>& celle, bool intestazione = false);
    // Opens the table (its size, its header rows) if not open yet.
    void Apri();
    void Chiudi();
    // Closes it leaving the character size as the table set it (a writer
    // that sets its own text size after the table).
    void ChiudiSenzaTesto();
    bool Aperta() const { return aperta_; }
    int Colonne() const { return static_cast<int>(colonne_.size()); }

protected:
    // A table never opened is done with: nothing left to close.
    void Abbandona()
    {
        if (!aperta_)
            chiusa_ = true;
    }

private:
    void ScriviRiga(const std::vector<TCellaRel>& celle, const std::vector<bool>& unione, bool intestazione,
                    bool markup);
    std::vector<TColonnaRel> colonne_;
    TStileTabellaRel stile_;
    std::vector<std::string> gruppi_;
    std::vector<bool> unioneGruppi_;
    bool titoli_ = true, aperta_ = false, chiusa_ = false;
    // The writer reads these at each row: they live as long as the table.
    std::array<int32_t, MaxColonneTabella> larghezze_{}, allineamenti_{}, minime_{};
    bool conMinime_ = false;
    std::array<bool, MaxColonneTabella> grassetto_{}, unione_{};
    std::array<std::string, MaxColonneTabella> celle_{};
};

// A table whose writer fills one row of cells at a time and keeps what it
// leaves in them for the next row: an identity written once over a group of
// rows, a row built over several steps. The row belongs to the table: it
// starts empty and no other table sees it. Opened at its first row, or by
// Apri where the table must exist with no row; a row of column titles only
// with `titoli` (else the writer gives its header rows as rows of its own).
class TTabellaRigaRel : public TTabellaRel {
public:
    explicit TTabellaRigaRel(std::vector<TColonnaRel> colonne, TStileTabellaRel stile = {}, bool titoli = false);
    // A table never opened leaves the document and the text size as they
    // are (a writer that had no row to show).
    ~TTabellaRigaRel();
    TTabellaRigaRel(const TTabellaRigaRel&) = delete;
    TTabellaRigaRel& operator=(const TTabellaRigaRel&) = delete;
    // Cell c of the row being filled.
    std::string& operator[](std::size_t c) { return testi_.at(c); }
    // Whether cell c is joined with the next (kept like the texts).
    bool& Unione(std::size_t c) { return unione_.at(c); }
    // The first cells of the row, in order (the others as they stand).
    void Celle(std::initializer_list<std::string> testi);
    // Joins cells primo..ultimo-1 with their next: one merged cell from
    // primo to ultimo.
    void Unisci(std::size_t primo, std::size_t ultimo);
    // Writes the row as it stands, its cells kept: `unione` with its joins,
    // `rtf` reading the cells' RTF control words.
    void Scrivi(bool intestazione = false, bool unione = false, bool rtf = false);
    // Empties every text and join; the texts of cells primo..ultimo; the joins.
    void Svuota();
    void SvuotaTesti(std::size_t primo, std::size_t ultimo);
    void SvuotaUnioni() { unione_.fill(false); }

private:
    std::array<std::string, MaxColonneTabella> testi_{};
    std::array<bool, MaxColonneTabella> unione_{};
};

// Legend lines: plain text, or text holding RTF control words.
void LegendaRel(std::initializer_list<std::string> righe);
void LegendaRtfRel(std::initializer_list<std::string> righe);
// The legend of an outcome column.
void LegendaEsitoRel();
// The caption over a table: "Tabella <n>.I" (or the given suffix).
void DidascaliaTabellaRel(int n, const std::string& suffisso = ".I");
// The Roman numeral of a table's number within its chapter (1..20, else "").
std::string NumeroRomano(int n);

} // namespace report
