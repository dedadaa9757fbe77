/*
 * Builds workbooks in memory and writes them out through libxlsxwriter. Sheets gather values,
 * looks, merged ranges and widths under 1-based rows and columns; nothing reaches the library
 * until the workbook is saved, so what the library refuses surfaces only then. Saving goes sheet
 * by sheet: widths, merged ranges, then cells, with one cache of formats shared by the whole
 * workbook. The result goes to a partial file that takes the final name only once it is complete.
 */
#include "app/results/UFoglioXlsx.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <system_error>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace app {

namespace fs = std::filesystem;

std::string RiferimentoXlsx(int riga, int colonna)
{
    std::string lettere;
    // Letters count in base 26 without a zero, hence the c - 1 in both places. Column 28: 27 % 26
    // = 1 gives B, then 27 / 26 = 1 gives A, so "AB". A column below 1 yields no letters.
    for (int c = colonna; c > 0; c = (c - 1) / 26)
        lettere.insert(lettere.begin(), static_cast<char>('A' + (c - 1) % 26));
    return lettere + std::to_string(riga);
}

// Creates the cell if it is new; otherwise replaces its number or text and leaves its look alone.
void TFoglioXlsx::Numero(int riga, int colonna, double v) { celle_[{riga, colonna}].Valore = v; }

void TFoglioXlsx::Testo(int riga, int colonna, const std::string& t) { celle_[{riga, colonna}].Valore = t; }

void TFoglioXlsx::Stile(int riga, int colonna, const TStileXlsx& s)
{
    auto& c = celle_[{riga, colonna}];
    // The first look is taken whole; later ones are merged and can only add or replace, so a
    // border or centring once set stays on.
    if (!c.ConStile) {
        c.Stile = s;
        c.ConStile = true;
        return;
    }
    auto& d = c.Stile;
    if (s.Sfondato)
        d.Sfondato = true, d.Sfondo = s.Sfondo;
    if (!s.Formato.empty())
        d.Formato = s.Formato;
    d.Centrato = d.Centrato || s.Centrato;
    d.BordoSx = d.BordoSx || s.BordoSx;
    d.BordoDx = d.BordoDx || s.BordoDx;
    d.BordoSu = d.BordoSu || s.BordoSu;
    d.BordoGiu = d.BordoGiu || s.BordoGiu;
}

// The two corners may come in any order: they are sorted when the sheet is written.
void TFoglioXlsx::Unisci(int riga1, int colonna1, int riga2, int colonna2)
{
    unioni_.push_back({riga1, colonna1, riga2, colonna2});
}

void TFoglioXlsx::Larghezza(int colonna, double caratteri) { larghezze_[colonna] = caratteri; }

// The sheets live in a vector, so adding another may move them: use the returned reference only
// until the next call.
TFoglioXlsx& TCartellaXlsx::Aggiungi(const std::string& nome)
{
    if (nome.empty() || nome.size() > 31 || nome.find_first_of(":\\/?*[]") != std::string::npos)
        throw vantor::EMovra("Nome del foglio non valido: \"" + nome + "\".");
    for (const auto& f : fogli_)
        if (f.Nome == nome)
            throw vantor::EMovra("Foglio \"" + nome + "\" già presente nella cartella di lavoro.");
    fogli_.emplace_back(nome);
    return fogli_.back();
}

namespace {

// Names the final file, not the partial one being written.
[[noreturn]] void ErroreXlsx(const fs::path& file, const std::string& motivo)
{
    throw vantor::EErroreIO("Impossibile scrivere il foglio di calcolo \"" + file.string() + "\": " + motivo + ".");
}

void VerificaXlsx(const fs::path& file, lxw_error e)
{
    if (e != LXW_NO_ERROR)
        ErroreXlsx(file, lxw_strerror(e));
}

// One libxlsxwriter format per distinct look; the plain look is none.
class TFormatiXlsx {
public:
    // The workbook owns the formats and frees them when closed; the map only borrows the pointers.
    explicit TFormatiXlsx(lxw_workbook* wb) : wb_(wb) {}
    lxw_format* Di(const TFoglioXlsx::TCella& c)
    {
        if (!c.ConStile)
            return nullptr;
        // The key ignores the colour of a fill that is not set, so looks that draw alike share one
        // format.
        const auto k = c.Stile.Chiave();
        if (k == TStileXlsx{}.Chiave())
            return nullptr;
        if (const auto it = formati_.find(k); it != formati_.end())
            return it->second;
        lxw_format* f = workbook_add_format(wb_);
        if (!f)
            throw std::bad_alloc();
        const TStileXlsx& s = c.Stile;
        if (s.Sfondato) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            // 0 is libxlsxwriter's "no colour": black has a code of its own.
            const uint32_t rgb = s.Sfondo & 0xFFFFFFu;
            format_set_bg_color(f, rgb ? static_cast<lxw_color_t>(rgb) : LXW_COLOR_BLACK);
        }
        if (s.BordoSx)
            format_set_left(f, LXW_BORDER_THIN);
        if (s.BordoDx)
            format_set_right(f, LXW_BORDER_THIN);
        if (s.BordoSu)
            format_set_top(f, LXW_BORDER_THIN);
        if (s.BordoGiu)
            format_set_bottom(f, LXW_BORDER_THIN);
        if (!s.Formato.empty())
            format_set_num_format(f, s.Formato.c_str());
        if (s.Centrato)
            format_set_align(f, LXW_ALIGN_CENTER);
        formati_.emplace(k, f);
        return f;
    }

private:
    lxw_workbook* wb_;
    std::map<decltype(TStileXlsx{}.Chiave()), lxw_format*> formati_;
};

// libxlsxwriter takes a column's width as the characters it shows and adds
// the cell's padding (5 pixels of the default font's 7 a character) to what
// it stores; our widths are what the file stores, as the program's tables
// give them, so the padding is taken off first and the column comes out
// the same to the pixel.
double LarghezzaLxw(double caratteri)
{
    constexpr double PixelCarattere = 7, PixelMargine = 5;
    const double mostrati = caratteri - PixelMargine / PixelCarattere;
    // A stored width of 10 becomes 10 - 5/7 = 9.29. Below one shown character the library scales
    // by 12 pixels instead of adding 5, so 1.2 becomes 1.2 * 7 / 12 = 0.7. The two branches meet
    // at 12/7.
    return mostrati >= 1 ? mostrati : std::max(0.0, caratteri * PixelCarattere / (PixelCarattere + PixelMargine));
}

void ScriviFoglioXlsx(lxw_workbook* wb, TFormatiXlsx& formati, const TFoglioXlsx& f, const fs::path& file)
{
    lxw_worksheet* ws = workbook_add_worksheet(wb, f.Nome.c_str());
    if (!ws)
        ErroreXlsx(file, "nome del foglio \"" + f.Nome + "\" non accettato");
    for (const auto& [c, w] : f.Larghezze())
        VerificaXlsx(file, worksheet_set_column(ws, static_cast<lxw_col_t>(c - 1), static_cast<lxw_col_t>(c - 1),
                                                LarghezzaLxw(w), nullptr));
    // The merged ranges first, empty and without a look: the cells written
    // after them keep their own values and looks, as in any other place.
    for (const auto& u : f.Unioni())
        VerificaXlsx(file, worksheet_merge_range(ws, static_cast<lxw_row_t>(std::min(u[0], u[2]) - 1),
                                                 static_cast<lxw_col_t>(std::min(u[1], u[3]) - 1),
                                                 static_cast<lxw_row_t>(std::max(u[0], u[2]) - 1),
                                                 static_cast<lxw_col_t>(std::max(u[1], u[3]) - 1), "", nullptr));
    for (const auto& [rc, cella] : f.Celle()) {
        const auto r = static_cast<lxw_row_t>(rc.first - 1);
        const auto c = static_cast<lxw_col_t>(rc.second - 1);
        lxw_format* stile = formati.Di(cella);
        // A workbook cell cannot hold NaN or infinity, so these are written as 0.
        if (const auto* v = std::get_if<double>(&cella.Valore))
            VerificaXlsx(file, worksheet_write_number(ws, r, c, std::isfinite(*v) ? *v : 0.0, stile));
        else if (const auto* t = std::get_if<std::string>(&cella.Valore))
            VerificaXlsx(file, worksheet_write_string(ws, r, c, t->c_str(), stile));
        else
            VerificaXlsx(file, worksheet_write_blank(ws, r, c, stile));
    }
}

} // namespace

void TCartellaXlsx::Salva(const fs::path& file) const
{
    std::vector<TFoglioXlsx> vuota;
    if (fogli_.empty())
        vuota.emplace_back("Foglio 1");
    const auto& fogli = fogli_.empty() ? vuota : fogli_;
    // In the same folder, so that the final rename stays within one file system.
    const fs::path parziale = file.string() + ".parziale";
    std::error_code ec;
    fs::remove(parziale, ec);
    // Removes the partial file on every way out, exceptions included, until disarmed after the
    // rename.
    struct TPulisci {
        const fs::path& p;
        bool attivo = true;
        ~TPulisci()
        {
            std::error_code e;
            if (attivo)
                fs::remove(p, e);
        }
    } pulisci{parziale};
    // Its numbers and widths with a decimal point in any locale.
    const vantor::TNumeriC numeri;
    lxw_workbook* wb = workbook_new(parziale.c_str());
    if (!wb)
        ErroreXlsx(file, "cartella di lavoro non creata");
    try {
        TFormatiXlsx formati(wb);
        for (const auto& f : fogli)
            ScriviFoglioXlsx(wb, formati, f, file);
    } catch (...) {
        // Closing is what frees the workbook. Its result is ignored because the first error is the
        // one to report.
        workbook_close(wb);
        throw;
    }
    // The library writes the file here and frees the workbook even on failure. The call stays
    // outside the try so that an error does not close it twice.
    VerificaXlsx(file, workbook_close(wb));
    fs::rename(parziale, file, ec);
    if (ec)
        ErroreXlsx(file, ec.message());
    pulisci.attivo = false;
}

} // namespace app
