#pragma once
// A small spreadsheet layer over libxlsxwriter: a workbook of sheets kept in
// memory (texts, per-cell alignment, borders and bold, merged areas and
// column widths) and written in one go. Cells are addressed by column and
// row from 0. Alignment codes: 0 general, 1 left, 2 centre, 3 right; border
// styles 0 none, 1 thin, 2 medium.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace checkdata {

enum TXLSStileBordo : uint8_t { xbsNone = 0, xbsThin = 1, xbsMedium = 2 };
enum TXLSAllineamentoOrizz : uint8_t { chaGeneral = 0, chaLeft = 1, chaCenter = 2, chaRight = 3 };

struct TXLSCella {
    std::string Testo;
    bool ConTesto = false;
    uint8_t Allinea = chaGeneral;
    uint8_t BordoSx = xbsNone, BordoDx = xbsNone, BordoSu = xbsNone, BordoGiu = xbsNone;
    bool Grassetto = false;
    // A number cell (written as a number, not as its text).
    bool ConNumero = false;
    double Numero = 0;
    // Text rotation in degrees, −90..90 (0 horizontal).
    int16_t Rotazione = 0;
};

class TXLSWorksheet;

// A rectangle of cells of one sheet. The border styles act on its outline:
// the left style on its first column, the right on its last, the top on its
// first row, the bottom on its last; alignment and font on every cell.
class TXLSRange {
public:
    TXLSRange(TXLSWorksheet& s, int c1, int r1, int c2, int r2);
    void SetBorderLeftStyle(uint8_t stile);
    void SetBorderRightStyle(uint8_t stile);
    void SetBorderTopStyle(uint8_t stile);
    void SetBorderBottomStyle(uint8_t stile);
    void SetHorizAlignment(uint8_t allinea);
    void SetFontStyle(bool grassetto);
    // Text rotated by the given degrees (−90..90).
    void SetRotation(int gradi);

private:
    template <class F>
    void Ogni(F f);
    TXLSWorksheet& s_;
    int c1_, r1_, c2_, r2_;
};

// The sheet's current cell area, the target of the area helpers.
struct TCellArea {
    int Col1 = 0, Row1 = 0, Col2 = 0, Row2 = 0;
    void SetSize(int c1, int r1, int c2, int r2);
};

class TXLSColumn {
public:
    // Width in 1/256 of the width of a character.
    void SetWidth(int w);
    int GetWidth() const { return larghezza_; }

private:
    int larghezza_ = 0;
};

class TXLSColumns {
public:
    // Makes sure column c exists; returns it.
    TXLSColumn& AddIfNone(int c);
    TXLSColumn& GetItems(int c);
    const std::map<int, TXLSColumn>& Elenco() const { return colonne_; }

private:
    std::map<int, TXLSColumn> colonne_;
};

struct TXLSUnione {
    int Col1, Row1, Col2, Row2;
};

class TXLSWorksheet {
public:
    void SetName(const std::string& n) { nome_ = n; }
    const std::string& GetName() const { return nome_; }
    TXLSColumns& GetColumns() { return colonne_; }
    const TXLSColumns& GetColumns() const { return colonne_; }
    void SetAsString(int c, int r, const std::string& t);
    // A number cell; a value that is not finite is refused (EErroreIO).
    void SetAsFloat(int c, int r, double v);
    // The number of a number cell, 0 for any other.
    double AsFloat(int c, int r) const;
    // Empties the sheet: cells, merged areas and widths (its name stays).
    void ClearData();
    std::string AsString(int c, int r) const;
    // Clears the text of a cell and keeps its format.
    void ClearCell(int c, int r);
    // Merges the cells of the rectangle; overlapping an earlier merged area
    // is refused (EErroreIO).
    void MergeCells(int c1, int r1, int c2, int r2);
    TXLSRange GetCell(int c, int r) { return TXLSRange(*this, c, r, c, r); }
    TXLSRange GetRange(int c1, int r1, int c2, int r2) { return TXLSRange(*this, c1, r1, c2, r2); }
    TCellArea& CellArea() { return area_; }
    TXLSRange AreaRange() { return GetRange(area_.Col1, area_.Row1, area_.Col2, area_.Row2); }
    TXLSCella& Cella(int c, int r);
    const std::map<std::pair<int, int>, TXLSCella>& Celle() const { return celle_; } // key (row, column)
    const std::vector<TXLSUnione>& Unioni() const { return unioni_; }

private:
    std::string nome_;
    TXLSColumns colonne_;
    std::map<std::pair<int, int>, TXLSCella> celle_;
    std::vector<TXLSUnione> unioni_;
    TCellArea area_;
};

class TXLSWorkbook {
public:
    int Count() const { return static_cast<int>(fogli_.size()); }
    TXLSWorksheet& Add();
    TXLSWorksheet& GetItems(int i);
    void Clear() { fogli_.clear(); }

private:
    std::vector<std::unique_ptr<TXLSWorksheet>> fogli_;
};

// The workbook object: a file name and the sheets to write.
class TXLSReadWriteII5 {
public:
    void SetFilename(const std::filesystem::path& f) { file_ = f; }
    const std::filesystem::path& GetFilename() const { return file_; }
    TXLSWorkbook& GetSheets() { return fogli_; }
    void Clear() { fogli_.Clear(); }
    // Writes the file through a temporary file and a rename: a failed write
    // leaves any earlier file whole. A workbook without sheets gets one empty
    // sheet, so that it opens. Throws EErroreIO.
    void Write();

private:
    std::filesystem::path file_;
    TXLSWorkbook fogli_;
};

// Cell helpers on sheet S.
void AllineaCella(TXLSWorksheet& S, int colonna, int riga, uint8_t allineamento);
void BordiCella(TXLSWorksheet& S, int colonna, int riga, uint8_t sotto, uint8_t sopra, uint8_t destra, uint8_t sinistra);
// The four border styles of the sheet's current cell area.
void BordiArea(TXLSWorksheet& S, uint8_t sinistra, uint8_t destra, uint8_t sotto, uint8_t sopra);
// Centre when `centrato`, otherwise the given alignment.
uint8_t AllineamentoRiga(bool centrato, uint8_t allineamento);
// Merges the cells of the sheet's current cell area.
void UnisciArea(TXLSWorksheet& S);

} // namespace checkdata
