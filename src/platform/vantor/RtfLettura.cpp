#include "platform/vantor/RtfLettura.h"

#include <cctype>

#include "platform/vantor/Errori.h"
#include "platform/vantor/RtfModello.h"

namespace vantor {

namespace {

enum class Dest { Corpo, Salta, Intestazione, PiePagina, Istruzione, Risultato };

struct Gruppo {
    Dest dest = Dest::Corpo;
    int uc = 1;
    bool grassetto = false;
    bool sommario = false; // inside the result of a TOC field
};

[[noreturn]] void Danneggiato(const std::string& perche)
{
    throw EFileDanneggiato("File RTF danneggiato: " + perche);
}

class Lettore {
public:
    explicit Lettore(std::string_view s) : s_(s) {}

    RtfLetto Leggi()
    {
        std::size_t inizio = 0;
        while (inizio < s_.size() && std::isspace(static_cast<unsigned char>(s_[inizio]))) ++inizio;
        if (s_.substr(inizio, 5) != "{\\rtf") throw EFileDanneggiato("Il file non è un documento RTF");
        i_ = inizio;
        bool chiuso = false;
        while (i_ < s_.size()) {
            char c = s_[i_];
            if (c == '{') {
                if (pila_.size() >= 500) Danneggiato("gruppi annidati oltre il limite");
                pila_.push_back(pila_.empty() ? Gruppo{} : pila_.back());
                ++i_;
            } else if (c == '}') {
                if (pila_.empty()) Danneggiato("parentesi di chiusura in eccesso");
                // A last paragraph without \par ends with the document, in
                // the document's own group.
                if (pila_.size() == 1 && !paragrafo_.empty()) FineParagrafo();
                ChiudiGruppo();
                ++i_;
                if (pila_.empty()) {
                    chiuso = true;
                    break;
                }
            } else if (c == '\\') {
                ControlWord();
            } else if (c == '\r' || c == '\n') {
                ++i_;
            } else {
                if (pila_.empty()) Danneggiato("testo fuori dal documento");
                ++i_;
                Carattere(static_cast<uint8_t>(c));
            }
        }
        if (!chiuso) Danneggiato("gruppi non chiusi (file troncato)");
        return std::move(r_);
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    std::vector<Gruppo> pila_;
    RtfLetto r_;
    std::string paragrafo_;
    bool grassettoPar_ = false;
    int livello_ = 0;
    bool inTabella_ = false;
    std::string cella_;
    std::vector<std::string> riga_;
    bool tabellaAperta_ = false;
    int daSaltare_ = 0;
    std::string istruzione_;

    Gruppo& G()
    {
        if (pila_.empty()) Danneggiato("testo fuori dal documento");
        return pila_.back();
    }

    void ChiudiGruppo()
    {
        Dest d = G().dest;
        pila_.pop_back();
        if (d == Dest::Istruzione && (pila_.empty() || pila_.back().dest != Dest::Istruzione)) {
            // The instruction decides how the field's result is read.
            auto k = istruzione_.find_first_not_of(' ');
            campoSommario_ = k != std::string::npos && istruzione_.compare(k, 3, "TOC") == 0;
            istruzione_.clear();
        }
    }

    bool campoSommario_ = false;

    void Testo(char32_t c)
    {
        if (pila_.empty()) Danneggiato("testo fuori dal documento");
        if (daSaltare_ > 0) {
            --daSaltare_;
            return;
        }
        auto& g = G();
        switch (g.dest) {
        case Dest::Salta: return;
        case Dest::Istruzione: AggiungiUtf8(istruzione_, c); return;
        case Dest::Intestazione: AggiungiUtf8(r_.intestazione, c); return;
        case Dest::PiePagina: AggiungiUtf8(r_.piePagina, c); return;
        default: break;
        }
        if (inTabella_) {
            AggiungiUtf8(cella_, c);
        } else {
            AggiungiUtf8(paragrafo_, c);
            if (g.grassetto && c != ' ') grassettoPar_ = true;
        }
    }

    void Carattere(uint8_t b) { Testo(DaByteWindows1252(b)); }

    void FineParagrafo()
    {
        auto& g = G();
        if (g.dest == Dest::Intestazione || g.dest == Dest::PiePagina || g.dest == Dest::Salta ||
            g.dest == Dest::Istruzione)
            return;
        if (inTabella_) {
            if (!cella_.empty()) cella_ += '\n';
            return;
        }
        if (g.sommario) {
            r_.sommario.push_back(paragrafo_);
        } else {
            r_.blocchi.emplace_back(RtfLettoParagrafo{paragrafo_, livello_, grassettoPar_});
            tabellaAperta_ = false;
        }
        paragrafo_.clear();
        grassettoPar_ = false;
    }

    void ControlWord()
    {
        ++i_; // backslash
        if (i_ >= s_.size()) Danneggiato("sequenza di controllo troncata");
        char c = s_[i_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++i_;
            if (c == '\'') {
                if (i_ + 2 > s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[i_])) ||
                    !std::isxdigit(static_cast<unsigned char>(s_[i_ + 1])))
                    Danneggiato("carattere esadecimale non valido");
                Carattere(static_cast<uint8_t>(std::stoi(std::string(s_.substr(i_, 2)), nullptr, 16)));
                i_ += 2;
            } else if (c == '\\' || c == '{' || c == '}') {
                Testo(static_cast<unsigned char>(c));
            } else if (c == '~') {
                Testo(0xA0);
            } else if (c == '*') {
                if (!pila_.empty()) G().dest = G().dest == Dest::Istruzione ? Dest::Istruzione : Dest::Salta;
            } else if (c == '\n' || c == '\r') {
                FineParagrafo();
            }
            return;
        }
        std::size_t k = i_;
        while (k < s_.size() && std::isalpha(static_cast<unsigned char>(s_[k])) && k - i_ <= 32) ++k;
        if (k - i_ > 32) Danneggiato("parola di controllo troppo lunga");
        std::string parola(s_.substr(i_, k - i_));
        bool haParam = false;
        long long param = 0;
        bool neg = false;
        if (k < s_.size() && s_[k] == '-') {
            neg = true;
            ++k;
        }
        std::size_t cifre = k;
        while (k < s_.size() && std::isdigit(static_cast<unsigned char>(s_[k]))) {
            if (k - cifre >= 10) Danneggiato("parametro numerico troppo lungo");
            param = param * 10 + (s_[k] - '0');
            ++k;
            haParam = true;
        }
        if (neg) param = -param;
        if (k < s_.size() && s_[k] == ' ') ++k;
        i_ = k;
        if (pila_.empty()) Danneggiato("parola di controllo fuori dal documento");
        Esegui(parola, haParam, param);
    }

    void Esegui(const std::string& w, bool haParam, long long p)
    {
        auto& g = G();
        if (w == "bin") {
            if (!haParam || p < 0 || static_cast<unsigned long long>(p) > s_.size() - i_)
                Danneggiato("blocco binario oltre la fine del file");
            i_ += static_cast<std::size_t>(p);
            return;
        }
        if (w == "fonttbl" || w == "colortbl" || w == "stylesheet" || w == "info" || w == "headerf" ||
            w == "footerf" || w == "shpinst" || w == "shprslt" || w == "nonshppict" || w == "themedata" ||
            w == "listtable" || w == "listoverridetable") {
            g.dest = Dest::Salta;
            if (w == "shpinst") ++r_.forme;
            return;
        }
        if (w == "pict") {
            if (g.dest != Dest::Salta) ++r_.immagini;
            g.dest = Dest::Salta;
            return;
        }
        if (w == "header" || w == "headerr" || w == "headerl") {
            g.dest = Dest::Intestazione;
            return;
        }
        if (w == "footer" || w == "footerr" || w == "footerl") {
            g.dest = Dest::PiePagina;
            return;
        }
        if (w == "fldinst") {
            g.dest = Dest::Istruzione;
            return;
        }
        if (w == "fldrslt") {
            if (campoSommario_) g.sommario = true;
            campoSommario_ = false;
            return;
        }
        if (w == "par") return FineParagrafo();
        if (w == "line") return Testo('\n');
        if (w == "tab") return Testo('\t');
        if (w == "page") {
            if (g.dest == Dest::Corpo) ++r_.saltiPagina;
            return;
        }
        if (w == "pard") {
            inTabella_ = false;
            livello_ = 0;
            return;
        }
        if (w == "intbl") {
            inTabella_ = true;
            return;
        }
        if (w == "outlinelevel") {
            livello_ = haParam && p >= 0 && p < 9 ? static_cast<int>(p) + 1 : 0;
            return;
        }
        if (w == "b") {
            g.grassetto = !haParam || p != 0;
            return;
        }
        if (w == "plain") {
            g.grassetto = false;
            return;
        }
        if (w == "uc") {
            g.uc = haParam && p >= 0 && p < 10 ? static_cast<int>(p) : 1;
            return;
        }
        if (w == "u") {
            if (!haParam) return;
            long v = static_cast<long>(p);
            if (v < 0) v += 65536;
            if (v < 0 || v > 0xFFFF) Danneggiato("carattere Unicode non valido");
            char32_t c = static_cast<char32_t>(v);
            if (c >= 0xD800 && c <= 0xDBFF) {
                alto_ = c;
            } else if (c >= 0xDC00 && c <= 0xDFFF && alto_) {
                Testo(0x10000 + ((alto_ - 0xD800) << 10) + (c - 0xDC00));
                alto_ = 0;
            } else {
                Testo(c);
            }
            daSaltare_ = g.uc;
            return;
        }
        if (w == "cell") {
            if (!inTabella_ && g.dest == Dest::Corpo) inTabella_ = true;
            while (!cella_.empty() && cella_.back() == '\n') cella_.pop_back();
            riga_.push_back(cella_);
            cella_.clear();
            return;
        }
        if (w == "row") {
            if (!tabellaAperta_ || r_.blocchi.empty() || !std::holds_alternative<RtfLettoTabella>(r_.blocchi.back()))
                r_.blocchi.emplace_back(RtfLettoTabella{});
            std::get<RtfLettoTabella>(r_.blocchi.back()).righe.push_back(std::move(riga_));
            riga_.clear();
            tabellaAperta_ = true;
            return;
        }
        if (w == "emdash") return Testo(0x2014);
        if (w == "endash") return Testo(0x2013);
        if (w == "bullet") return Testo(0x2022);
        if (w == "lquote") return Testo(0x2018);
        if (w == "rquote") return Testo(0x2019);
        if (w == "ldblquote") return Testo(0x201C);
        if (w == "rdblquote") return Testo(0x201D);
    }

    char32_t alto_ = 0;
};

} // namespace

RtfLetto LeggiRtf(std::string_view rtf)
{
    return Lettore(rtf).Leggi();
}

} // namespace vantor
