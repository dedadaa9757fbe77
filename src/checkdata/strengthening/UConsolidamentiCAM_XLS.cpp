/*
 * Builds spreadsheets in memory and writes them to disk through libxlsxwriter. Ranges are
 * short-lived views that put borders, alignment and font into the cells of their sheet, and a cell
 * comes into being when it is first touched. The area helpers work on the sheet's current cell
 * area, which must be set before they are called. Nothing reaches the library until Write, which
 * sends each sheet's widths, merged areas and cells in that order, sharing formats between equal
 * cells. Bad coordinates, styles and values raise EErroreIO at the call that gives them, not at
 * writing.
 */
#include "checkdata/strengthening/UConsolidamentiCAM_XLS.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <tuple>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace checkdata {

namespace {

// Bounds of a sheet: those of the xlsx format.
constexpr int MaxColonne = 16384, MaxRighe = 1048576;

// Indices start from 0, so the last valid column is 16383 and the last valid row 1048575.
void ControllaCella(int c, int r)
{
    if (c < 0 || c >= MaxColonne || r < 0 || r >= MaxRighe)
        throw vantor::EErroreIO("Cella fuori dal foglio (colonna " + std::to_string(c) + ", riga " +
                                std::to_string(r) + ")");
}

// The style is unsigned, so only the upper bound needs a test: 3 is refused.
void ControllaStile(uint8_t s)
{
    if (s > xbsMedium)
        throw vantor::EErroreIO("Stile di bordo non valido: " + std::to_string(s));
}

} // namespace

// ---------------------------------------------------------------------------

TXLSRange::TXLSRange(TXLSWorksheet& s, int c1, int r1, int c2, int r2)
    : s_(s), c1_(std::min(c1, c2)), r1_(std::min(r1, r2)), c2_(std::max(c1, c2)), r2_(std::max(r1, r2))
{
    // The corners may come in any order: columns 5 and 2 become 2 to 5. Once ordered, checking the
    // two extreme corners covers the whole rectangle. The range keeps a reference to the sheet and
    // must not outlive it.
    ControllaCella(c1_, r1_);
    ControllaCella(c2_, r2_);
}

// Calls f(column, row, cell) on the rectangle row by row. Cells not yet in the sheet are created,
// so formatting a large range stores every one of its cells.
template <class F>
void TXLSRange::Ogni(F f)
{
    for (int r = r1_; r <= r2_; ++r)
        for (int c = c1_; c <= c2_; ++c)
            f(c, r, s_.Cella(c, r));
}

void TXLSRange::SetBorderLeftStyle(uint8_t st)
{
    // Checked before the loop, so a refused style leaves the cells untouched.
    ControllaStile(st);
    for (int r = r1_; r <= r2_; ++r)
        s_.Cella(c1_, r).BordoSx = st;
}
void TXLSRange::SetBorderRightStyle(uint8_t st)
{
    ControllaStile(st);
    for (int r = r1_; r <= r2_; ++r)
        s_.Cella(c2_, r).BordoDx = st;
}
void TXLSRange::SetBorderTopStyle(uint8_t st)
{
    ControllaStile(st);
    for (int c = c1_; c <= c2_; ++c)
        s_.Cella(c, r1_).BordoSu = st;
}
void TXLSRange::SetBorderBottomStyle(uint8_t st)
{
    ControllaStile(st);
    for (int c = c1_; c <= c2_; ++c)
        s_.Cella(c, r2_).BordoGiu = st;
}
void TXLSRange::SetHorizAlignment(uint8_t a)
{
    if (a > chaRight)
        throw vantor::EErroreIO("Allineamento non valido: " + std::to_string(a));
    Ogni([&](int, int, TXLSCella& x) { x.Allinea = a; });
}
void TXLSRange::SetFontStyle(bool grassetto)
{
    Ogni([&](int, int, TXLSCella& x) { x.Grassetto = grassetto; });
}

void TXLSRange::SetRotation(int gradi)
{
    // The limit also guarantees that the cast to int16_t below loses nothing.
    if (gradi < -90 || gradi > 90)
        throw vantor::EErroreIO("Rotazione del testo non valida: " + std::to_string(gradi));
    Ogni([&](int, int, TXLSCella& x) { x.Rotazione = static_cast<int16_t>(gradi); });
}

// Both corners are checked before any field changes, so a refused size keeps the previous area.
// They are not put in order here; TXLSRange and MergeCells do that when the area is used.
void TCellArea::SetSize(int c1, int r1, int c2, int r2)
{
    ControllaCella(c1, r1);
    ControllaCella(c2, r2);
    Col1 = c1;
    Row1 = r1;
    Col2 = c2;
    Row2 = r2;
}

// Limits the width to 255 characters: 300 * 256 = 76800 becomes 65280.
void TXLSColumn::SetWidth(int w) { larghezza_ = std::clamp(w, 0, 255 * 256); }

// An existing column keeps its width; a new one starts from 0 and is written with that width
// unless SetWidth follows. The reference stays valid when other columns are added, since the map
// doesn't move its elements.
TXLSColumn& TXLSColumns::AddIfNone(int c)
{
    ControllaCella(c, 0);
    return colonne_[c];
}

TXLSColumn& TXLSColumns::GetItems(int c)
{
    auto it = colonne_.find(c);
    if (it == colonne_.end())
        throw vantor::EErroreIO("Colonna " + std::to_string(c) + " non definita nel foglio");
    return it->second;
}

// Creates the cell when it is missing. The key puts the row first, so the map is walked row by
// row, the order in which ScriviFoglio writes.
TXLSCella& TXLSWorksheet::Cella(int c, int r)
{
    ControllaCella(c, r);
    return celle_[{r, c}];
}

// Text and number exclude each other: setting one drops the other, while alignment, borders and
// font remain.
void TXLSWorksheet::SetAsString(int c, int r, const std::string& t)
{
    TXLSCella& x = Cella(c, r);
    x.Testo = t;
    x.ConTesto = true;
    x.ConNumero = false;
}

void TXLSWorksheet::SetAsFloat(int c, int r, double v)
{
    // Tested before Cella, so a refused value doesn't create an empty cell.
    if (!std::isfinite(v))
        throw vantor::EErroreIO("Valore non numerico nella cella (colonna " + std::to_string(c) + ", riga " +
                                std::to_string(r) + ")");
    TXLSCella& x = Cella(c, r);
    x.Testo.clear();
    x.ConTesto = false;
    x.ConNumero = true;
    x.Numero = v;
}

double TXLSWorksheet::AsFloat(int c, int r) const
{
    // Looks up with find because Cella would add the cell. A text cell gives 0 even when its text
    // is "12".
    auto it = celle_.find({r, c});
    return it == celle_.end() || !it->second.ConNumero ? 0.0 : it->second.Numero;
}

// References to cells or columns taken earlier are no longer valid after this call.
void TXLSWorksheet::ClearData()
{
    celle_.clear();
    unioni_.clear();
    colonne_ = TXLSColumns();
    area_ = TCellArea();
}

std::string TXLSWorksheet::AsString(int c, int r) const
{
    auto it = celle_.find({r, c});
    // A number cell gives an empty text, since SetAsFloat clears Testo.
    return it == celle_.end() ? std::string() : it->second.Testo;
}

void TXLSWorksheet::ClearCell(int c, int r)
{
    TXLSCella& x = Cella(c, r);
    x.Testo.clear();
    x.ConTesto = false;
    x.ConNumero = false;
}

void TXLSWorksheet::MergeCells(int c1, int r1, int c2, int r2)
{
    TXLSUnione u{std::min(c1, c2), std::min(r1, r2), std::max(c1, c2), std::max(r1, r2)};
    ControllaCella(u.Col1, u.Row1);
    ControllaCella(u.Col2, u.Row2);
    if (u.Col1 == u.Col2 && u.Row1 == u.Row2)
        return; // one cell: nothing to merge
    // Two rectangles overlap when both their column and row spans meet. On the same row, columns 0
    // to 2 and 2 to 3 share column 2 and are refused; 0 to 2 and 3 to 4 pass.
    for (const auto& v : unioni_)
        if (u.Col1 <= v.Col2 && v.Col1 <= u.Col2 && u.Row1 <= v.Row2 && v.Row1 <= u.Row2)
            throw vantor::EErroreIO("Area unita sovrapposta a un'altra nel foglio \"" + nome_ + "\"");
    unioni_.push_back(u);
}

TXLSWorksheet& TXLSWorkbook::Add()
{
    // Sheets are held by pointer, so references returned earlier stay valid when the list grows.
    fogli_.push_back(std::make_unique<TXLSWorksheet>());
    return *fogli_.back();
}

TXLSWorksheet& TXLSWorkbook::GetItems(int i) { return *vantor::At(fogli_, i); }

// ---------------------------------------------------------------------------
// Writing

namespace {

// Turns the library's error codes into exceptions, which lets Write clean up in one place.
void Verifica(lxw_error e)
{
    if (e != LXW_NO_ERROR)
        throw vantor::EErroreIO(std::string("Errore nella scrittura del foglio di calcolo: ") + lxw_strerror(e));
}

// One library format for each distinct combination of cell attributes. The formats belong to the
// workbook and are freed with it, so the cache serves one workbook only and must not be used after
// workbook_close.
class TFormati {
public:
    explicit TFormati(lxw_workbook* wb) : wb_(wb) {}
    lxw_format* Get(const TXLSCella& x)
    {
        // Each attribute applied below must be in this key; otherwise cells that differ only in it
        // would share the first one's format.
        const auto k = std::make_tuple(x.Allinea, x.BordoSx, x.BordoDx, x.BordoSu, x.BordoGiu, x.Grassetto, x.Rotazione);
        auto it = cache_.find(k);
        if (it != cache_.end())
            return it->second;
        lxw_format* f = workbook_add_format(wb_);
        if (!f)
            throw vantor::EErroreIO("Memoria insufficiente per i formati del foglio di calcolo");
        switch (x.Allinea) {
        case chaLeft: format_set_align(f, LXW_ALIGN_LEFT); break;
        case chaCenter: format_set_align(f, LXW_ALIGN_CENTER); break;
        case chaRight: format_set_align(f, LXW_ALIGN_RIGHT); break;
        default: break;
        }
        auto b = [](uint8_t s) -> uint8_t {
            return s == xbsMedium ? LXW_BORDER_MEDIUM : s == xbsThin ? LXW_BORDER_THIN : LXW_BORDER_NONE;
        };
        format_set_left(f, b(x.BordoSx));
        format_set_right(f, b(x.BordoDx));
        format_set_top(f, b(x.BordoSu));
        format_set_bottom(f, b(x.BordoGiu));
        if (x.Grassetto)
            format_set_bold(f);
        if (x.Rotazione != 0)
            format_set_rotation(f, x.Rotazione);
        cache_[k] = f;
        return f;
    }

private:
    lxw_workbook* wb_;
    std::map<std::tuple<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool, int16_t>, lxw_format*> cache_;
};

void ScriviFoglio(lxw_workbook* wb, TFormati& fm, const TXLSWorksheet& s)
{
    const std::string nome = s.GetName();
    // With a null name the library numbers the sheet itself.
    lxw_worksheet* ws = workbook_add_worksheet(wb, nome.empty() ? nullptr : nome.c_str());
    if (!ws)
        throw vantor::EErroreIO("Impossibile creare il foglio \"" + nome + "\"");
    for (const auto& [c, col] : s.GetColumns().Elenco())
        Verifica(worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                      col.GetWidth() / 256.0, nullptr));
    // Stands in for cells absent from the map. It is static because the lambda returns it by
    // reference.
    static const TXLSCella vuota;
    auto cella = [&](int c, int r) -> const TXLSCella& {
        auto it = s.Celle().find({r, c});
        return it == s.Celle().end() ? vuota : it->second;
    };
    // A merged area shows the text of its first cell; each of its cells
    // keeps its own borders.
    for (const auto& u : s.Unioni()) {
        const TXLSCella& p = cella(u.Col1, u.Row1);
        Verifica(worksheet_merge_range(ws, static_cast<lxw_row_t>(u.Row1), static_cast<lxw_col_t>(u.Col1),
                                       static_cast<lxw_row_t>(u.Row2), static_cast<lxw_col_t>(u.Col2),
                                       p.Testo.c_str(), fm.Get(p)));
    }
    auto inUnione = [&](int c, int r) {
        for (const auto& u : s.Unioni())
            if (c >= u.Col1 && c <= u.Col2 && r >= u.Row1 && r <= u.Row2)
                return &u;
        // The cast gives both returns the same pointer type, as the deduced return type requires.
        // At most one area can match, because MergeCells refuses overlaps.
        return static_cast<const TXLSUnione*>(nullptr);
    };
    for (const auto& [k, x] : s.Celle()) {
        const auto [r, c] = k;
        const auto rr = static_cast<lxw_row_t>(r);
        const auto cc = static_cast<lxw_col_t>(c);
        if (const TXLSUnione* u = inUnione(c, r)) {
            if (c == u->Col1 && r == u->Row1)
                continue; // written with its area
            // Only the format is written; text or numbers held by the inner cells of an area don't
            // appear.
            Verifica(worksheet_write_blank(ws, rr, cc, fm.Get(x)));
        } else if (x.ConNumero)
            Verifica(worksheet_write_number(ws, rr, cc, x.Numero, fm.Get(x)));
        else if (x.ConTesto && !x.Testo.empty())
            Verifica(worksheet_write_string(ws, rr, cc, x.Testo.c_str(), fm.Get(x)));
        else
            Verifica(worksheet_write_blank(ws, rr, cc, fm.Get(x)));
    }
}

} // namespace

void TXLSReadWriteII5::Write()
{
    if (file_.empty())
        throw vantor::EErroreIO("Nome del foglio di calcolo non indicato");
    // The temporary file sits beside the target, so the rename stays within one directory. A
    // leftover from an earlier run is removed first, and its absence is no error.
    const std::filesystem::path tmp = file_.string() + ".tmp";
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    // Its widths with a decimal point in any locale.
    const vantor::TNumeriC numeri;
    lxw_workbook* wb = workbook_new(tmp.string().c_str());
    if (!wb)
        throw vantor::EErroreIO("Impossibile creare il file \"" + file_.string() + "\"");
    try {
        TFormati fm(wb);
        for (int i = 0; i < fogli_.Count(); ++i)
            ScriviFoglio(wb, fm, fogli_.GetItems(i));
        if (fogli_.Count() == 0 && !workbook_add_worksheet(wb, nullptr))
            throw vantor::EErroreIO("Impossibile creare il foglio di calcolo");
    } catch (...) {
        // Closing is also what frees the workbook, so it is needed here too; its result is ignored
        // in favour of the exception being rethrown.
        workbook_close(wb);
        std::filesystem::remove(tmp, ec);
        throw;
    }
    // The library assembles and writes the file here, so most disk errors show up only now. The
    // workbook is freed even on failure and must not be touched afterwards.
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) {
        std::filesystem::remove(tmp, ec);
        throw vantor::EErroreIO("Errore nella scrittura del file \"" + file_.string() + "\": " + lxw_strerror(e));
    }
    std::filesystem::rename(tmp, file_, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        throw vantor::EErroreIO("Errore nella scrittura del file \"" + file_.string() + "\"");
    }
}

// ---------------------------------------------------------------------------

void AllineaCella(TXLSWorksheet& S, int colonna, int riga, uint8_t allineamento)
{
    S.GetCell(colonna, riga).SetHorizAlignment(allineamento);
}

// The order is bottom, top, right, left, unlike BordiArea, which takes left, right, bottom, top;
// all are uint8_t, so the compiler doesn't notice a swap. All four sides are set, and xbsNone
// clears an earlier border.
void BordiCella(TXLSWorksheet& S, int colonna, int riga, uint8_t sotto, uint8_t sopra, uint8_t destra, uint8_t sinistra)
{
    TXLSRange x = S.GetCell(colonna, riga);
    x.SetBorderBottomStyle(sotto);
    x.SetBorderTopStyle(sopra);
    x.SetBorderRightStyle(destra);
    x.SetBorderLeftStyle(sinistra);
}

void BordiArea(TXLSWorksheet& S, uint8_t sinistra, uint8_t destra, uint8_t sotto, uint8_t sopra)
{
    TXLSRange x = S.AreaRange();
    x.SetBorderLeftStyle(sinistra);
    x.SetBorderRightStyle(destra);
    x.SetBorderBottomStyle(sotto);
    x.SetBorderTopStyle(sopra);
}

uint8_t AllineamentoRiga(bool centrato, uint8_t allineamento) { return centrato ? chaCenter : allineamento; }

// An area of one cell merges nothing. A larger area can't be merged twice, since it would overlap
// itself, so the current area must be changed between calls.
void UnisciArea(TXLSWorksheet& S)
{
    const TCellArea& a = S.CellArea();
    S.MergeCells(a.Col1, a.Row1, a.Col2, a.Row2);
}

} // namespace checkdata
