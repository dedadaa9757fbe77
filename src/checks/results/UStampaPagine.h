#pragma once
// Page composition of the printing windows (diagrams, frame schemes): the
// drawings, each of a size fixed in millimetres, are placed in their order
// on the sheets of the printer: left to right in rows, rows top to bottom,
// inside the margins and with a gap between drawings. A sheet is closed at
// the first drawing that does not fit, so that the order is kept; a drawing
// larger than an empty sheet stops the layout there.
//
// Also the options file of a printing window (sheet and drawing options,
// check boxes), a list of name/value pairs.
//
// Sizes in whole printer pixels (the caller converts millimetres with
// mm × dpi / 25.4).
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace checks {

struct TRettangoloPagina {
    int X = 0, Y = 0, W = 0, H = 0;
    bool operator==(const TRettangoloPagina&) const = default;
};

// Pixels of a length in millimetres at a resolution, rounded to the nearest.
int MillimetriInPixel(double mm, int dpi);

class TImpaginaDisegni {
public:
    // Printable width and height of the sheet, margins and gap.
    void SettaFoglio(int larghezza, int altezza, int margL, int margR, int margT, int margB, int spazio);
    // Starts an empty sheet.
    void CambiaFoglio();
    // True when a drawing of w × h still fits on the current sheet.
    bool TestaSeEntra(int w, int h) const;
    // Places a drawing at the next free position; false when it does not fit.
    bool Aggiungi(int w, int h);
    // Rectangles of the drawings placed on the current sheet, in order.
    const std::vector<TRettangoloPagina>& Posizioni() const { return posti_; }

private:
    bool Prossimo(int w, int h, int& x, int& y) const;
    int larghezza_ = 0, altezza_ = 0, margL_ = 0, margR_ = 0, margT_ = 0, margB_ = 0, spazio_ = 0;
    int x_ = 0, y_ = 0, altezzaRiga_ = 0;
    std::vector<TRettangoloPagina> posti_;
};

// The whole layout of a sequence of drawing sizes: per sheet the indices of
// its drawings (into `dimensioni`) and their rectangles. Drawings after one
// that does not fit on an empty sheet are left out (`Completo` false).
struct TImpaginazione {
    std::vector<std::vector<std::pair<int, TRettangoloPagina>>> Fogli;
    bool Completo = true;
};
TImpaginazione ImpaginaSequenza(const TImpaginaDisegni& foglio, const std::vector<std::pair<int, int>>& dimensioni);

// Options of a printing window: ordered name/value pairs.
struct TImpostazioniStampa {
    std::vector<std::pair<std::string, std::string>> Voci;
    // Value of a name ("" when absent) and its setting (added when absent).
    std::string Valore(const std::string& nome, const std::string& predefinito = {}) const;
    void Imposta(const std::string& nome, const std::string& valore);
    int ValoreIntero(const std::string& nome, int predefinito) const;
    bool ValoreBool(const std::string& nome, bool predefinito) const;
};
// File: int32 count, then count name/value strings, each an int32 length and
// its bytes (UTF-8; `utf16`: length in characters and UTF-16LE code units).
// Scrivi throws vantor::EMovra naming the file when it cannot be written.
void ScriviImpostazioniStampa(const std::filesystem::path& nome, const TImpostazioniStampa& s, bool utf16);
// Reads the pairs over `s` (names not in `s` are skipped, `s` keeps its
// order); false with `s` untouched when the file is missing, cut short or
// damaged, so that the caller keeps its defaults.
bool LeggiImpostazioniStampa(const std::filesystem::path& nome, TImpostazioniStampa& s, bool utf16);

} // namespace checks
