/*
 * Lays drawings out on printer sheets and stores a window's options in a small binary file.
 * TImpaginaDisegni keeps a cursor, the height of the open row and the rectangles placed so far;
 * Prossimo computes a position from them without changing them, so the test and the placement
 * agree. SettaFoglio must come first, because a sheet of the initial size 0 takes no drawing. The
 * integer and text helpers fix the byte layout that writing and reading the options share.
 */
#include "checks/results/UStampaPagine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace checks {

namespace {

// The top bits of the first byte tell how many bytes make the character, and each later byte adds
// 6 bits: C3 A8 gives (3 << 6) | 0x28, that is U+00E8.
std::u16string Utf8InUtf16Stampa(const std::string& s)
{
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        int n = 0;
        if (c < 0x80) cp = c, n = 1;
        else if ((c >> 5) == 6) cp = c & 0x1F, n = 2;
        else if ((c >> 4) == 14) cp = c & 0x0F, n = 3;
        else cp = c & 0x07, n = 4;
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(n);
        // Above U+FFFF a surrogate pair is needed: U+1F600 less 0x10000 leaves 0xF600, split into
        // D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string Utf16InUtf8Stampa(const std::u16string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        // The ++i inside the expression takes the second unit of the pair, so the loop does not
        // encode it again.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size())
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[++i] - 0xDC00);
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Least significant byte first whatever the machine: 258 becomes 02 01 00 00.
void ScriviInteroStampa(std::string& b, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF));
}

void ScriviTestoStampa(std::string& b, const std::string& t, bool utf16)
{
    if (!utf16) {
        ScriviInteroStampa(b, static_cast<int32_t>(t.size()));
        b += t;
        return;
    }
    const std::u16string u = Utf8InUtf16Stampa(t);
    ScriviInteroStampa(b, static_cast<int32_t>(u.size()));
    for (char16_t c : u) {
        b.push_back(static_cast<char>(c & 0xFF));
        b.push_back(static_cast<char>(c >> 8));
    }
}

// Reads from a string it only refers to, which must outlive it. p never passes the end of b, so
// b.size() - p cannot wrap; each read checks what is left before it moves p.
struct TLettoreStampa {
    const std::string& b;
    std::size_t p = 0;
    bool Intero(int32_t& v)
    {
        if (b.size() - p < 4)
            return false;
        uint32_t u = 0;
        for (int k = 0; k < 4; ++k)
            u |= static_cast<uint32_t>(static_cast<unsigned char>(b[p + static_cast<std::size_t>(k)])) << (8 * k);
        p += 4;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool Testo(std::string& t, bool utf16)
    {
        int32_t n = 0;
        if (!Intero(n))
            return false;
        t.clear();
        if (n <= 0)
            return true;
        const std::size_t byte = static_cast<std::size_t>(n) * (utf16 ? 2 : 1);
        // Checked before the text is built, so a huge length in a damaged file fails here without
        // a large allocation.
        if (b.size() - p < byte)
            return false;
        if (!utf16) {
            t.assign(b, p, byte);
        } else {
            std::u16string u;
            for (std::size_t k = 0; k < byte; k += 2)
                u.push_back(static_cast<char16_t>(static_cast<unsigned char>(b[p + k]) |
                                                  (static_cast<unsigned char>(b[p + k + 1]) << 8)));
            t = Utf16InUtf8Stampa(u);
        }
        p += byte;
        return true;
    }
};

} // namespace

int MillimetriInPixel(double mm, int dpi)
{
    return static_cast<int>(std::lround(mm * dpi / 25.4));
}

void TImpaginaDisegni::SettaFoglio(int larghezza, int altezza, int margL, int margR, int margT, int margB, int spazio)
{
    larghezza_ = larghezza;
    altezza_ = altezza;
    margL_ = std::max(0, margL);
    margR_ = std::max(0, margR);
    margT_ = std::max(0, margT);
    margB_ = std::max(0, margB);
    spazio_ = std::max(0, spazio);
    CambiaFoglio();
}

void TImpaginaDisegni::CambiaFoglio()
{
    x_ = margL_;
    y_ = margT_;
    altezzaRiga_ = 0;
    posti_.clear();
}

bool TImpaginaDisegni::Prossimo(int w, int h, int& x, int& y) const
{
    if (w <= 0 || h <= 0)
        return false;
    const int destra = larghezza_ - margR_, fondo = altezza_ - margB_;
    // Beside the last drawing of the row, else at the start of a new row.
    x = x_;
    y = y_;
    // With width 100, margins 10, gap 5 and a first drawing 50 wide, x_ is 65; one 40 wide would
    // end at 105, past 90, and goes to the next row. The x > margL_ test leaves the first drawing
    // of a row where it is, since a lower row is no wider.
    if (x + w > destra && x > margL_) {
        x = margL_;
        y = y_ + altezzaRiga_ + spazio_;
    }
    return x + w <= destra && y + h <= fondo;
}

bool TImpaginaDisegni::TestaSeEntra(int w, int h) const
{
    int x, y;
    return Prossimo(w, h, x, y);
}

bool TImpaginaDisegni::Aggiungi(int w, int h)
{
    int x, y;
    if (!Prossimo(w, h, x, y))
        return false;
    // A new y means a new row: the row before holds a drawing of positive height, so the new y is
    // larger. The row height then starts from 0 again.
    if (y != y_)
        altezzaRiga_ = 0;
    posti_.push_back({x, y, w, h});
    x_ = x + w + spazio_;
    y_ = y;
    altezzaRiga_ = std::max(altezzaRiga_, h);
    return true;
}

TImpaginazione ImpaginaSequenza(const TImpaginaDisegni& foglio, const std::vector<std::pair<int, int>>& dimensioni)
{
    TImpaginazione r;
    // Works on a copy, so drawings already on `foglio` stay there and take no room here.
    TImpaginaDisegni f = foglio;
    std::size_t i = 0;
    while (i < dimensioni.size()) {
        f.CambiaFoglio();
        std::vector<std::pair<int, TRettangoloPagina>> foglioCorrente;
        // The index moves only after a placement, so the drawing that closes a sheet is the first
        // tried on the next.
        while (i < dimensioni.size() && f.Aggiungi(dimensioni[i].first, dimensioni[i].second)) {
            foglioCorrente.emplace_back(static_cast<int>(i), f.Posizioni().back());
            ++i;
        }
        // An empty sheet means i has not moved, so without the break the outer loop would never
        // end. The sheets filled before are kept.
        if (foglioCorrente.empty()) {
            // Larger than an empty sheet: the layout stops here.
            r.Completo = false;
            break;
        }
        r.Fogli.push_back(std::move(foglioCorrente));
    }
    return r;
}

std::string TImpostazioniStampa::Valore(const std::string& nome, const std::string& predefinito) const
{
    for (const auto& [n, v] : Voci)
        if (n == nome)
            return v;
    return predefinito;
}

// An existing name keeps its place in the list, which is also the order written to the file.
void TImpostazioniStampa::Imposta(const std::string& nome, const std::string& valore)
{
    for (auto& [n, v] : Voci)
        if (n == nome) {
            v = valore;
            return;
        }
    Voci.emplace_back(nome, valore);
}

int TImpostazioniStampa::ValoreIntero(const std::string& nome, int predefinito) const
{
    const std::string v = Valore(nome);
    try {
        std::size_t usati = 0;
        const int n = std::stoi(v, &usati);
        // "12mm" parses as 12 but uses 2 of 4 characters, so the default is returned. An absent
        // name gives an empty text, on which stoi throws, and ends at the default too.
        return usati == v.size() ? n : predefinito;
    } catch (const std::exception&) {
        return predefinito;
    }
}

bool TImpostazioniStampa::ValoreBool(const std::string& nome, bool predefinito) const
{
    const std::string v = Valore(nome);
    if (v == "true")
        return true;
    if (v == "false")
        return false;
    return predefinito;
}

void ScriviImpostazioniStampa(const std::filesystem::path& nome, const TImpostazioniStampa& s, bool utf16)
{
    std::string b;
    ScriviInteroStampa(b, static_cast<int32_t>(s.Voci.size()));
    for (const auto& [n, v] : s.Voci) {
        ScriviTestoStampa(b, n, utf16);
        ScriviTestoStampa(b, v, utf16);
    }
    // Whole or not at all: the settings read back are never half a file.
    vantor::SalvaFileSicuro(nome, b.data(), b.size());
}

// `utf16` must be the value the file was written with, as nothing in the file tells the two
// layouts apart. Bytes after the last pair are ignored.
bool LeggiImpostazioniStampa(const std::filesystem::path& nome, TImpostazioniStampa& s, bool utf16)
{
    std::ifstream f(nome, std::ios::binary);
    if (!f)
        return false;
    const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    TLettoreStampa r{b};
    int32_t n = 0;
    if (!r.Intero(n) || n < 0)
        return false;
    // Read every pair first: a file cut in the middle changes nothing.
    std::vector<std::pair<std::string, std::string>> lette;
    for (int32_t k = 0; k < n; ++k) {
        std::string a, v;
        if (!r.Testo(a, utf16) || !r.Testo(v, utf16))
            return false;
        lette.emplace_back(std::move(a), std::move(v));
    }
    // Pairs are applied in file order, so the later of two with one name wins. Entries of `s` the
    // file does not name keep their values.
    for (const auto& [a, v] : lette)
        for (auto& voce : s.Voci)
            if (voce.first == a) {
                voce.second = v;
                break;
            }
    return true;
}

} // namespace checks
