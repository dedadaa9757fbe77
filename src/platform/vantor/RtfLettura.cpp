#include "platform/vantor/RtfLettura.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string_view>

#include "platform/vantor/Errori.h"
#include "platform/vantor/RtfModello.h"
#include "platform/vantor/RtfScrittura.h"

namespace vantor {

namespace {

enum class Dest {
    Corpo,
    Salta,
    Intestazione,
    PiePagina,
    Istruzione,
    TabellaFont,
    TabellaColori,
    Immagine,
    Segnalibro,
    // A drawing object of the body, its property names and values, its text.
    Forma,
    FormaNome,
    FormaValore,
    FormaTesto
};

// Paragraph properties: like character properties they belong to the group.
struct FormatoParagrafo {
    int allineamento = 0;
    std::vector<double> tabulazioniCm;
    std::vector<int> tipiTabulazione;
    int tipoTabulazione = 0; // kind of the next \tx: its \tqX comes before it
    TColor sfondo = clNone;
    int spessoreBordo = 0;
    bool bordoSopra = false, bordoSotto = false, bordoSinistra = false, bordoDestra = false;
    int rientroSinistro = 0, rientroDestro = 0, rientroPrimaRiga = 0;
    int spazioPrima = 0, spazioDopo = 0;
    int interlineaTwip = 0;
    bool interlineaMultipla = false;
    bool saltoPrima = false;
    bool tieniConSeguente = false;
    char bordoCorrente = 0; // side the next border words apply to
};

struct Gruppo {
    Dest dest = Dest::Corpo;
    int uc = 1;
    bool grassetto = false;
    bool sommario = false;      // inside the result of a TOC field
    bool risultatoPagina = false; // inside the result of a PAGE field
    int font = 0;
    RtfFormatoCarattere formato{RtfFont::TimesNewRoman, 12};
    FormatoParagrafo par;
};

// Properties of one cell as the row definition gives them.
struct DefCella {
    int destra = 0; // right edge, twips from the row's left
    bool unioneInizio = false, unioneSegue = false;
    bool bordi = false;
    TColor sfondo = clNone;
    int allineamentoVerticale = 0;
};

[[noreturn]] void Danneggiato(const std::string& perche)
{
    throw EFileDanneggiato("File RTF danneggiato: " + perche);
}

double TwipInCm(long long t) { return static_cast<double>(t) * 2.54 / 1440.0; }

class Lettore {
public:
    explicit Lettore(std::string_view s, TControlloLetturaRtf controllo = {}) : s_(s), controllo_(controllo) {}

    void Leggi()
    {
        std::size_t inizio = 0;
        while (inizio < s_.size() && std::isspace(static_cast<unsigned char>(s_[inizio]))) ++inizio;
        if (s_.substr(inizio, 5) != "{\\rtf") throw EFileDanneggiato("Il file non è un documento RTF");
        i_ = inizio;
        bool chiuso = false;
        std::size_t prossimoControllo = 0;
        while (i_ < s_.size()) {
            if (i_ >= prossimoControllo && (controllo_.interrompi || controllo_.avanzamento)) {
                // Every 256 KiB: a few hundred looks at the flag per second.
                prossimoControllo = i_ + (std::size_t{1} << 18);
                if (controllo_.interrompi && controllo_.interrompi->load(std::memory_order_relaxed))
                    throw EInterrotto();
                if (controllo_.avanzamento)
                    controllo_.avanzamento->store(static_cast<double>(i_) / static_cast<double>(s_.size()),
                                                  std::memory_order_relaxed);
            }
            char c = s_[i_];
            if (c == '{') {
                if (pila_.size() >= 500) Danneggiato("gruppi annidati oltre il limite");
                pila_.push_back(pila_.empty() ? Gruppo{} : pila_.back());
                ++i_;
            } else if (c == '}') {
                if (pila_.empty()) Danneggiato("parentesi di chiusura in eccesso");
                // A last paragraph without \par ends with the document, in
                // the document's own group.
                if (pila_.size() == 1 && (!paragrafo_.empty() || !parD_.elementi.empty())) FineParagrafo();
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
        // The first part of a document ends where it was cut: what is open
        // there is not complete and stays out.
        if (!chiuso && !controllo_.soloInizio) Danneggiato("gruppi non chiusi (file troncato)");
        // A page break after the last text gives an empty last page; a
        // section ending with the document does not.
        if (saltoPagina_ && chiuso) ApriBlocco();
        Concludi();
    }

    RtfLetto r_;
    RtfDocumento d_;

private:
    std::string_view s_;
    TControlloLetturaRtf controllo_;
    std::size_t i_ = 0;
    std::vector<Gruppo> pila_;
    std::string paragrafo_;
    bool grassettoPar_ = false;
    int livello_ = 0;
    bool inTabella_ = false;
    std::string cella_;
    std::vector<std::string> riga_;
    bool tabellaAperta_ = false;
    int daSaltare_ = 0;
    std::string istruzione_;
    bool campoSommario_ = false;
    bool campoPagina_ = false;
    std::string collegamentoCampo_; // address of the HYPERLINK field being read
    char32_t alto_ = 0;

    // The document model being built.
    RtfParagrafo parD_;
    int segnalibro_ = 0;
    std::string testoSegnalibro_;
    std::vector<RtfRun> cellaD_;
    std::vector<std::pair<std::vector<RtfRun>, int>> rigaD_;
    std::vector<DefCella> defCelle_;
    DefCella defCorrente_;
    bool rigaIntestazione_ = false;
    int allineamentoTabella_ = 0;
    long long sinistraRiga_ = 0;
    bool tabellaDAperta_ = false;
    // The paragraph being read joins two pieces of one long table (the mark
    // of our writer); the heading rows that open the next piece are the
    // table's own and are not read twice.
    bool seguitoTabella_ = false;
    std::size_t intestazioniDaSaltare_ = 0;
    // Page breaks waiting for the next block.
    bool saltoPagina_ = false;
    bool saltoSezione_ = false;
    bool sezionePagina_ = true;
    // Font and colour tables.
    std::map<int, std::string> font_;
    int fontCorrente_ = 0;
    std::string nomeFont_;
    std::vector<TColor> colori_;
    int rosso_ = 0, verde_ = 0, blu_ = 0;
    bool coloreImpostato_ = false;
    // Picture being read.
    std::vector<uint8_t> png_;
    int mezzoByte_ = -1;
    bool formatoPng_ = false;
    long long picw_ = 0, pich_ = 0, picwgoal_ = 0;
    // Table of contents entry being read.
    std::string vocetesto_;
    bool voceTab_ = false;
    int voceSegnalibro_ = 0;
    long long voceRientro_ = 0;
    bool sommarioAperto_ = false;
    // The paragraph being read ends in a page reference to a heading after
    // a tab: an entry of a table of contents written as plain paragraphs.
    bool voceConRiferimento_ = false;
    std::string pieD_;
    bool piePagina_ = false;
    // Drawing object being read.
    RtfForma forma_;
    long long formaSx_ = 0, formaSu_ = 0, formaDx_ = 0, formaGiu_ = 0;
    bool formaCapovolta_ = false, formaRiempimentoLetto_ = false;
    std::string nomeProprieta_, valoreProprieta_;

    Gruppo& G()
    {
        if (pila_.empty()) Danneggiato("testo fuori dal documento");
        return pila_.back();
    }

    bool saltoInAttesa() const { return saltoPagina_ || (saltoSezione_ && sezionePagina_); }

    // A block is about to be added: the pending page break goes before it.
    void ApriBlocco()
    {
        if (!saltoInAttesa()) return;
        saltoPagina_ = saltoSezione_ = false;
        sezionePagina_ = true;
        r_.posizioniSaltiPagina.push_back(r_.blocchi.size());
        d_.blocchi.emplace_back(RtfSaltoPagina{});
        tabellaAperta_ = tabellaDAperta_ = false;
    }

    // The table of contents starts here, once per document.
    void ApriSommario()
    {
        if (sommarioAperto_) return;
        ApriBlocco();
        d_.blocchi.emplace_back(RtfSommario{});
        sommarioAperto_ = true;
    }

    void Concludi()
    {
        d_.impostazioni.intestazione = r_.intestazione;
        std::string pie = pieD_;
        while (!pie.empty() && pie.back() == ' ') pie.pop_back();
        if (piePagina_) {
            if (pie.size() >= 4 && pie.compare(pie.size() - 4, 4, "Pag.") == 0) pie.erase(pie.size() - 4);
            while (!pie.empty() && pie.back() == ' ') pie.pop_back();
            if (pie.size() >= 1 && pie.back() == '-') pie.pop_back();
            while (!pie.empty() && pie.back() == ' ') pie.pop_back();
            d_.impostazioni.numeriPagina = true;
        }
        d_.impostazioni.piePagina = pie;
    }

    TColor Colore(long long n) const
    {
        // Entry 0 is the automatic colour.
        if (n <= 0 || static_cast<std::size_t>(n) >= colori_.size()) return clBlack;
        return colori_[static_cast<std::size_t>(n)];
    }

    void ChiudiGruppo()
    {
        Gruppo chiuso = G();
        pila_.pop_back();
        const bool padreUguale = !pila_.empty() && pila_.back().dest == chiuso.dest;
        if (chiuso.dest == Dest::Istruzione && !padreUguale) {
            // The instruction decides how the field's result is read.
            auto k = istruzione_.find_first_not_of(' ');
            std::string istr = k == std::string::npos ? std::string() : istruzione_.substr(k);
            campoSommario_ = istr.compare(0, 3, "TOC") == 0;
            campoPagina_ = istr == "PAGE" || istr.compare(0, 5, "PAGE ") == 0;
            collegamentoCampo_ = istr.compare(0, 10, "HYPERLINK ") == 0 ? Collegamento(istr.substr(10)) : std::string();
            if (istr.compare(0, 12, "PAGEREF _Toc") == 0) {
                voceSegnalibro_ = std::atoi(istr.c_str() + 12);
                if (!pila_.empty() && pila_.back().dest == Dest::Corpo && !pila_.back().sommario && !inTabella_ &&
                    paragrafo_.find('\t') != std::string::npos)
                    voceConRiferimento_ = true;
            }
            istruzione_.clear();
        } else if (chiuso.dest == Dest::Immagine && !padreUguale) {
            FineImmagine();
        } else if (chiuso.dest == Dest::FormaValore && !padreUguale) {
            ProprietaForma();
        } else if (chiuso.dest == Dest::Forma && !padreUguale) {
            FineForma();
        } else if (chiuso.dest == Dest::Segnalibro && !padreUguale) {
            if (testoSegnalibro_.compare(0, 4, "_Toc") == 0) segnalibro_ = std::atoi(testoSegnalibro_.c_str() + 4);
            if (testoSegnalibro_ == kSegnalibroSommario && !pila_.empty() && pila_.back().dest == Dest::Corpo &&
                !pila_.back().sommario && !inTabella_)
                ApriSommario();
            testoSegnalibro_.clear();
        }
    }

    // The address of a HYPERLINK instruction: its first argument, quoted or
    // not; "\\l name" (a place in the document) as "#name". Other switches
    // (\\o tip, \\t frame) are dropped.
    static std::string Collegamento(const std::string& argomenti)
    {
        std::string indirizzo;
        bool interno = false;
        std::size_t k = 0;
        while (k < argomenti.size()) {
            while (k < argomenti.size() && argomenti[k] == ' ') ++k;
            if (k >= argomenti.size()) break;
            if (argomenti[k] == '\\') {
                const char sw = k + 1 < argomenti.size() ? argomenti[k + 1] : 0;
                k += 2;
                if (sw == 'l') interno = true;
                else if (sw == 'o' || sw == 't' || sw == 'm') {
                    // Skip the switch's own argument.
                    while (k < argomenti.size() && argomenti[k] == ' ') ++k;
                    if (k < argomenti.size() && argomenti[k] == '"') {
                        const auto fine = argomenti.find('"', k + 1);
                        k = fine == std::string::npos ? argomenti.size() : fine + 1;
                    } else {
                        while (k < argomenti.size() && argomenti[k] != ' ') ++k;
                    }
                }
                continue;
            }
            std::string parola;
            if (argomenti[k] == '"') {
                const auto fine = argomenti.find('"', k + 1);
                parola = argomenti.substr(k + 1, fine == std::string::npos ? std::string::npos : fine - k - 1);
                k = fine == std::string::npos ? argomenti.size() : fine + 1;
            } else {
                const auto fine = argomenti.find(' ', k);
                parola = argomenti.substr(k, fine == std::string::npos ? std::string::npos : fine - k);
                k = fine == std::string::npos ? argomenti.size() : fine;
            }
            if (indirizzo.empty()) indirizzo = parola;
        }
        if (indirizzo.empty()) return {};
        return interno && indirizzo.front() != '#' ? "#" + indirizzo : indirizzo;
    }

    void ProprietaForma()
    {
        long long v = 0;
        bool numero = !valoreProprieta_.empty() && valoreProprieta_.size() < 12;
        for (std::size_t k = 0; numero && k < valoreProprieta_.size(); ++k) {
            const char c = valoreProprieta_[k];
            if (c == '-' && k == 0) continue;
            if (!std::isdigit(static_cast<unsigned char>(c))) numero = false;
        }
        if (numero) v = std::stoll(valoreProprieta_);
        const std::string& n = nomeProprieta_;
        if (!numero) {
        } else if (n == "shapeType") {
            forma_.tipo = v == 20 ? RtfForma::Tipo::Linea : v == 202 ? RtfForma::Tipo::TestoBox : RtfForma::Tipo::Rettangolo;
        } else if (n == "fFilled") {
            forma_.riempito = v != 0;
        } else if (n == "fillColor") {
            forma_.coloreRiempimento = static_cast<TColor>(v & 0xFFFFFF);
            formaRiempimentoLetto_ = true;
        } else if (n == "fLine") {
            if (v == 0) forma_.stilePenna = 5;
        } else if (n == "lineColor") {
            forma_.coloreLinea = static_cast<TColor>(v & 0xFFFFFF);
        } else if (n == "lineWidth") {
            forma_.spessoreCm = static_cast<double>(std::clamp<long long>(v, 0, 36000000)) / 360000.0;
        } else if (n == "lineDashing") {
            if (forma_.stilePenna != 5) forma_.stilePenna = static_cast<int>(std::clamp<long long>(v, 0, 4));
        } else if (n == "txflTextFlow") {
            forma_.verticale = v == 2;
        } else if (n == "fFlipV") {
            formaCapovolta_ = v != 0;
        }
        nomeProprieta_.clear();
        valoreProprieta_.clear();
    }

    // A finished drawing object goes with the paragraph it is anchored to,
    // so that a report read back keeps its title-page boxes and their texts.
    void FineForma()
    {
        if (forma_.riempito && !formaRiempimentoLetto_) forma_.coloreRiempimento = clWhite;
        if (!forma_.riempito) forma_.coloreRiempimento = clNone;
        forma_.x1 = TwipInCm(formaSx_);
        forma_.x2 = TwipInCm(formaDx_);
        forma_.y1 = TwipInCm(formaCapovolta_ ? formaGiu_ : formaSu_);
        forma_.y2 = TwipInCm(formaCapovolta_ ? formaSu_ : formaGiu_);
        while (!forma_.testo.empty() && !forma_.testo.back().testo.empty() && forma_.testo.back().testo.back() == '\n') {
            forma_.testo.back().testo.pop_back();
            if (forma_.testo.back().testo.empty()) forma_.testo.pop_back();
        }
        if (parD_.elementi.size() < 10000) parD_.elementi.emplace_back(std::move(forma_));
        forma_ = {};
    }

    void FineImmagine()
    {
        if (formatoPng_ && !png_.empty() && picw_ > 0 && pich_ > 0 && picw_ < 100000 && pich_ < 100000 &&
            !inTabella_) {
            RtfImmagine im;
            im.png = std::move(png_);
            im.larghezzaPx = static_cast<int>(picw_);
            im.altezzaPx = static_cast<int>(pich_);
            im.scala = picwgoal_ > 0 ? static_cast<int>(std::lround(static_cast<double>(picwgoal_) * 100.0 /
                                                                    (static_cast<double>(picw_) * 15.0)))
                                     : 100;
            if (im.scala <= 0) im.scala = 100;
            parD_.elementi.emplace_back(std::move(im));
        }
        png_.clear();
        mezzoByte_ = -1;
        formatoPng_ = false;
        picw_ = pich_ = picwgoal_ = 0;
    }

    RtfFormatoCarattere FormatoCorrente(const Gruppo& g) const
    {
        RtfFormatoCarattere f = g.formato;
        auto it = font_.find(g.font);
        if (it != font_.end()) {
            static const char* fissi[4] = {"Times New Roman", "Arial", "Courier New", "Symbol"};
            f.nomeFont = it->second;
            for (int k = 0; k < 4; ++k)
                if (it->second == fissi[k]) {
                    f.font = static_cast<RtfFont>(k);
                    f.nomeFont.clear();
                }
        }
        return f;
    }

    static void AggiungiA(std::vector<RtfRun>& runs, char32_t c, const RtfFormatoCarattere& f)
    {
        if (runs.empty() || !(runs.back().formato == f)) runs.push_back({{}, f});
        AggiungiUtf8(runs.back().testo, c);
    }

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
        case Dest::PiePagina:
            AggiungiUtf8(r_.piePagina, c);
            if (!g.risultatoPagina) AggiungiUtf8(pieD_, c);
            return;
        case Dest::Segnalibro:
            if (testoSegnalibro_.size() < 256) AggiungiUtf8(testoSegnalibro_, c);
            return;
        case Dest::Forma: return;
        case Dest::FormaNome:
            if (nomeProprieta_.size() < 64) AggiungiUtf8(nomeProprieta_, c);
            return;
        case Dest::FormaValore:
            if (valoreProprieta_.size() < 64) AggiungiUtf8(valoreProprieta_, c);
            return;
        case Dest::FormaTesto:
            forma_.allineamentoTesto = g.par.allineamento;
            if (forma_.testo.size() < 10000) AggiungiA(forma_.testo, c, FormatoCorrente(g));
            return;
        case Dest::TabellaFont:
            if (c == ';') {
                while (!nomeFont_.empty() && nomeFont_.back() == ' ') nomeFont_.pop_back();
                font_[fontCorrente_] = nomeFont_;
                nomeFont_.clear();
            } else if (nomeFont_.size() < 256) {
                AggiungiUtf8(nomeFont_, c);
            }
            return;
        case Dest::TabellaColori:
            if (c == ';') {
                colori_.push_back(coloreImpostato_ ? (rosso_ & 0xFF) | ((verde_ & 0xFF) << 8) | ((blu_ & 0xFF) << 16)
                                                   : clBlack);
                rosso_ = verde_ = blu_ = 0;
                coloreImpostato_ = false;
            }
            return;
        case Dest::Immagine: {
            int v = c >= '0' && c <= '9' ? int(c - '0') : c >= 'a' && c <= 'f' ? int(c - 'a' + 10)
                                                  : c >= 'A' && c <= 'F' ? int(c - 'A' + 10) : -1;
            if (v < 0) return;
            if (mezzoByte_ < 0) {
                mezzoByte_ = v;
            } else {
                png_.push_back(static_cast<uint8_t>(mezzoByte_ * 16 + v));
                mezzoByte_ = -1;
            }
            return;
        }
        default: break;
        }
        if (inTabella_) {
            AggiungiUtf8(cella_, c);
            AggiungiA(cellaD_, c, FormatoCorrente(g));
        } else {
            AggiungiUtf8(paragrafo_, c);
            if (g.grassetto && c != ' ') grassettoPar_ = true;
            if (g.sommario) {
                if (c == '\t') voceTab_ = true;
                else if (!voceTab_) AggiungiUtf8(vocetesto_, c);
                voceRientro_ = g.par.rientroSinistro;
            } else {
                // Runs keep their format; a run of another format starts anew.
                if (!parD_.elementi.empty())
                    if (auto* run = std::get_if<RtfRun>(&parD_.elementi.back()))
                        if (run->formato == FormatoCorrente(g)) {
                            AggiungiUtf8(run->testo, c);
                            return;
                        }
                RtfRun run{{}, FormatoCorrente(g)};
                AggiungiUtf8(run.testo, c);
                parD_.elementi.emplace_back(std::move(run));
            }
        }
    }

    void Carattere(uint8_t b) { Testo(DaByteWindows1252(b)); }

    void FineParagrafo()
    {
        auto& g = G();
        if (g.dest == Dest::Intestazione || g.dest == Dest::PiePagina || g.dest == Dest::Salta ||
            g.dest == Dest::Istruzione || g.dest == Dest::TabellaFont || g.dest == Dest::TabellaColori ||
            g.dest == Dest::Immagine || g.dest == Dest::Segnalibro || g.dest == Dest::Forma ||
            g.dest == Dest::FormaNome || g.dest == Dest::FormaValore)
            return;
        if (g.dest == Dest::FormaTesto) {
            AggiungiA(forma_.testo, '\n', FormatoCorrente(g));
            return;
        }
        if (inTabella_) {
            if (!cella_.empty()) cella_ += '\n';
            if (!cellaD_.empty()) AggiungiA(cellaD_, '\n', cellaD_.back().formato);
            return;
        }
        if (g.sommario) {
            r_.sommario.push_back(paragrafo_);
            if (!vocetesto_.empty())
                d_.sommario.push_back({vocetesto_, static_cast<int>(std::clamp<long long>(voceRientro_ / 240 + 1, 1, 6)),
                                       voceSegnalibro_});
            vocetesto_.clear();
            voceTab_ = false;
            voceSegnalibro_ = 0;
        } else if (voceConRiferimento_) {
            // An entry of the table of contents: its text up to the tab, its
            // level from its indent; the page number is the word
            // processor's to fill.
            ApriSommario();
            r_.sommario.push_back(paragrafo_);
            std::string voce = paragrafo_.substr(0, paragrafo_.find('\t'));
            while (!voce.empty() && voce.back() == ' ') voce.pop_back();
            if (!voce.empty())
                d_.sommario.push_back(
                    {voce, static_cast<int>(std::clamp<long long>(g.par.rientroSinistro / 240 + 1, 1, 6)), voceSegnalibro_});
            parD_ = {};
            voceSegnalibro_ = 0;
        } else if (seguitoTabella_ && paragrafo_.empty() && parD_.elementi.empty() && !g.par.saltoPrima &&
                   !saltoInAttesa() && tabellaAperta_ && tabellaDAperta_ && !d_.blocchi.empty() &&
                   std::holds_alternative<RtfTabella>(d_.blocchi.back())) {
            // The table goes on after this paragraph: the rows that follow
            // join it, less the heading rows written again at their top.
            const auto& righe = std::get<RtfTabella>(d_.blocchi.back()).righe;
            intestazioniDaSaltare_ = 0;
            while (intestazioniDaSaltare_ < righe.size() && righe[intestazioniDaSaltare_].intestazione)
                ++intestazioniDaSaltare_;
            parD_ = {};
        } else {
            if (g.par.saltoPrima) saltoPagina_ = true;
            ApriBlocco();
            r_.blocchi.emplace_back(RtfLettoParagrafo{paragrafo_, livello_, grassettoPar_});
            tabellaAperta_ = false;
            const auto& f = g.par;
            parD_.allineamento = f.allineamento;
            parD_.tabulazioniCm = f.tabulazioniCm;
            parD_.tipiTabulazione = f.tipiTabulazione;
            while (!parD_.tipiTabulazione.empty() && parD_.tipiTabulazione.back() == 0) parD_.tipiTabulazione.pop_back();
            parD_.sfondo = f.sfondo;
            parD_.spessoreBordo = f.spessoreBordo;
            parD_.bordoSopra = f.bordoSopra;
            parD_.bordoSotto = f.bordoSotto;
            parD_.bordoSinistra = f.bordoSinistra;
            parD_.bordoDestra = f.bordoDestra;
            parD_.rientroSinistro = f.rientroSinistro;
            parD_.rientroDestro = f.rientroDestro;
            parD_.rientroPrimaRiga = f.rientroPrimaRiga;
            parD_.spazioPrima = f.spazioPrima;
            parD_.spazioDopo = f.spazioDopo;
            parD_.tieniConSeguente = f.tieniConSeguente;
            parD_.interlinea = f.interlineaMultipla && f.interlineaTwip > 0 ? f.interlineaTwip * 100 / 240 : 0;
            if (parD_.interlinea == 100) parD_.interlinea = 0;
            parD_.livelloSommario = livello_;
            parD_.segnalibro = livello_ > 0 ? segnalibro_ : 0;
            d_.blocchi.emplace_back(std::move(parD_));
            parD_ = {};
            tabellaDAperta_ = false;
        }
        segnalibro_ = 0;
        voceConRiferimento_ = false;
        seguitoTabella_ = false;
        paragrafo_.clear();
        grassettoPar_ = false;
    }

    void ControlWord()
    {
        ++i_; // backslash
        // The first part of a document may be cut inside a control word:
        // what was cut is not read.
        auto taglio = [this] {
            if (!controllo_.soloInizio) return false;
            i_ = s_.size();
            return true;
        };
        if (i_ >= s_.size() && taglio()) return;
        if (i_ >= s_.size()) Danneggiato("sequenza di controllo troncata");
        char c = s_[i_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++i_;
            if (c == '\'') {
                if (i_ + 2 > s_.size() && taglio()) return;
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
        // A view into the document: the words are compared with a long list
        // of names, and a view tells a different length at once.
        const std::string_view parola = s_.substr(i_, k - i_);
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
        // A word or its number running to the end may go on past the cut.
        if (k >= s_.size() && taglio()) return;
        if (k < s_.size() && s_[k] == ' ') ++k;
        i_ = k;
        if (pila_.empty()) Danneggiato("parola di controllo fuori dal documento");
        Esegui(parola, haParam, param);
    }

    // Character and paragraph formatting; true when the word was one of them.
    bool Formato(Gruppo& g, std::string_view w, bool haParam, long long p)
    {
        auto& f = g.formato;
        auto& par = g.par;
        const bool acceso = !haParam || p != 0;
        const int n = static_cast<int>(std::clamp<long long>(p, -1000000, 1000000));
        if (w == "b") {
            g.grassetto = acceso;
            f.grassetto = acceso;
        } else if (w == "i") f.corsivo = acceso;
        else if (w == "ul") f.sottolineato = acceso;
        else if (w == "ulnone") f.sottolineato = false;
        else if (w == "strike") f.barrato = acceso;
        else if (w == "sub") f.pedice = true, f.apice = false;
        else if (w == "super") f.apice = true, f.pedice = false;
        else if (w == "nosupersub") f.apice = f.pedice = false;
        else if (w == "f") g.font = n;
        else if (w == "fs") f.dimensione = std::clamp(n / 2, 1, 1638);
        else if (w == "cf") f.colore = Colore(p);
        else if (w == "highlight" || w == "chcbpat") f.evidenziato = haParam && p > 0 ? Colore(p) : clNone;
        else if (w == "plain") {
            g.grassetto = false;
            // A link is the field's, not a character property.
            std::string collegamento = std::move(f.collegamento);
            f = RtfFormatoCarattere{RtfFont::TimesNewRoman, 12};
            f.collegamento = std::move(collegamento);
            g.font = 0;
        } else if (w == "ql") par.allineamento = 0;
        else if (w == "qr") par.allineamento = 1;
        else if (w == "qc") par.allineamento = 2;
        else if (w == "qj") par.allineamento = 3;
        else if (w == "tqc") par.tipoTabulazione = 1;
        else if (w == "tqr") par.tipoTabulazione = 2;
        else if (w == "tqdec") par.tipoTabulazione = 3;
        else if (w == "tx") {
            if (par.tabulazioniCm.size() < 64) {
                par.tabulazioniCm.push_back(TwipInCm(n));
                par.tipiTabulazione.resize(par.tabulazioniCm.size() - 1, 0);
                par.tipiTabulazione.push_back(par.tipoTabulazione);
            }
            par.tipoTabulazione = 0;
        } else if (w == "li") par.rientroSinistro = n;
        else if (w == "ri") par.rientroDestro = n;
        else if (w == "fi") par.rientroPrimaRiga = n;
        else if (w == "sb") par.spazioPrima = n;
        else if (w == "sa") par.spazioDopo = n;
        else if (w == "sl") par.interlineaTwip = n;
        else if (w == "slmult") par.interlineaMultipla = acceso;
        else if (w == "pagebb") par.saltoPrima = acceso;
        else if (w == "keepn") par.tieniConSeguente = acceso;
        else if (w == "cbpat") par.sfondo = Colore(p);
        else if (w == "brdrt" || w == "brdrb" || w == "brdrl" || w == "brdrr") {
            par.bordoCorrente = w[4];
            if (w[4] == 't') par.bordoSopra = true;
            if (w[4] == 'b') par.bordoSotto = true;
            if (w[4] == 'l') par.bordoSinistra = true;
            if (w[4] == 'r') par.bordoDestra = true;
        } else if (w == "brdrw") {
            if (par.bordoCorrente) par.spessoreBordo = std::clamp(n / 15, 0, 5);
        } else return false;
        return true;
    }

    void Esegui(std::string_view w, bool haParam, long long p)
    {
        auto& g = G();
        if (w == "bin") {
            if (haParam && p >= 0 && static_cast<unsigned long long>(p) > s_.size() - i_ && controllo_.soloInizio)
                return void(i_ = s_.size());
            if (!haParam || p < 0 || static_cast<unsigned long long>(p) > s_.size() - i_)
                Danneggiato("blocco binario oltre la fine del file");
            if (g.dest == Dest::Immagine)
                png_.insert(png_.end(), s_.begin() + static_cast<std::ptrdiff_t>(i_),
                            s_.begin() + static_cast<std::ptrdiff_t>(i_ + static_cast<std::size_t>(p)));
            i_ += static_cast<std::size_t>(p);
            return;
        }
        if (g.dest == Dest::Forma || g.dest == Dest::FormaNome || g.dest == Dest::FormaValore) {
            const long long n = std::clamp<long long>(p, -1000000, 1000000);
            if (g.dest != Dest::Forma) return;
            if (w == "shpleft") formaSx_ = n;
            else if (w == "shptop") formaSu_ = n;
            else if (w == "shpright") formaDx_ = n;
            else if (w == "shpbottom") formaGiu_ = n;
            else if (w == "sn") g.dest = Dest::FormaNome, nomeProprieta_.clear();
            else if (w == "sv") g.dest = Dest::FormaValore, valoreProprieta_.clear();
            else if (w == "shptxt") {
                g.dest = Dest::FormaTesto;
                g.par = FormatoParagrafo{};
            } else if (w == "shprslt" || w == "shppict" || w == "pict") g.dest = Dest::Salta;
            return;
        }
        if (g.dest == Dest::FormaTesto) {
            if (w == "par") return void(AggiungiA(forma_.testo, '\n', FormatoCorrente(g)));
            if (w == "line") return Testo('\n');
            if (w == "tab") return Testo('\t');
            if (w == "pict" || w == "shpinst" || w == "fldinst" || w == "bkmkstart") return void(g.dest = Dest::Salta);
            if (w == "pard") return void(g.par = FormatoParagrafo{});
            if (w == "u" || w == "uc" || Formato(g, w, haParam, p)) {
                if (w != "u" && w != "uc") return;
            } else {
                return;
            }
        }
        if (g.dest == Dest::TabellaFont) {
            if (w == "f" && haParam) fontCorrente_ = static_cast<int>(std::clamp<long long>(p, 0, 100000));
            return;
        }
        if (g.dest == Dest::TabellaColori) {
            const int v = static_cast<int>(std::clamp<long long>(p, 0, 255));
            if (w == "red") rosso_ = v, coloreImpostato_ = true;
            else if (w == "green") verde_ = v, coloreImpostato_ = true;
            else if (w == "blue") blu_ = v, coloreImpostato_ = true;
            return;
        }
        if (g.dest == Dest::Immagine) {
            if (w == "pngblip") formatoPng_ = true;
            else if (w == "picw") picw_ = p;
            else if (w == "pich") pich_ = p;
            else if (w == "picwgoal") picwgoal_ = p;
            return;
        }
        if (w == "fonttbl") {
            g.dest = Dest::TabellaFont;
            return;
        }
        if (w == "colortbl") {
            g.dest = Dest::TabellaColori;
            colori_.clear();
            return;
        }
        if (w == "shppict") {
            // The picture of a shape as its writer meant it: read it like a
            // plain one (the \* before it asked to skip it when unknown).
            if (pila_.size() >= 2) g.dest = pila_[pila_.size() - 2].dest;
            return;
        }
        if (w == kParolaSeguitoTabella) {
            if (pila_.size() >= 2 && pila_[pila_.size() - 2].dest == Dest::Corpo && !inTabella_) seguitoTabella_ = true;
            return;
        }
        if (w == "bkmkstart") {
            if (g.dest == Dest::Salta) g.dest = Dest::Segnalibro;
            testoSegnalibro_.clear();
            return;
        }
        if (w == "stylesheet" || w == "info" || w == "headerf" || w == "footerf" || w == "shpinst" ||
            w == "shprslt" || w == "nonshppict" || w == "themedata" || w == "listtable" || w == "listoverridetable") {
            g.dest = Dest::Salta;
            if (w == "shpinst") {
                ++r_.forme;
                // Objects of the body outside tables are kept; those of
                // headers, cells and other objects' texts are not.
                if (pila_.size() >= 2 && pila_[pila_.size() - 2].dest == Dest::Corpo && !pila_[pila_.size() - 2].sommario &&
                    !inTabella_) {
                    g.dest = Dest::Forma;
                    forma_ = {};
                    formaSx_ = formaSu_ = formaDx_ = formaGiu_ = 0;
                    formaCapovolta_ = formaRiempimentoLetto_ = false;
                }
            }
            return;
        }
        if (w == "pict") {
            if (g.dest != Dest::Salta) {
                ++r_.immagini;
                g.dest = Dest::Immagine;
                png_.clear();
                mezzoByte_ = -1;
                formatoPng_ = false;
                picw_ = pich_ = picwgoal_ = 0;
            }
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
            if (campoSommario_) {
                g.sommario = true;
                if (g.dest == Dest::Corpo) ApriSommario();
            }
            if (campoPagina_ && g.dest == Dest::PiePagina) {
                g.risultatoPagina = true;
                piePagina_ = true;
            }
            // The link's text keeps its address: the result's group and
            // the groups inside it.
            if (!collegamentoCampo_.empty()) g.formato.collegamento = collegamentoCampo_;
            collegamentoCampo_.clear();
            campoSommario_ = campoPagina_ = false;
            return;
        }
        if (w == "titlepg") {
            d_.impostazioni.intestazionePrimaPagina = false;
            return;
        }
        if (g.dest == Dest::Corpo && !g.sommario) {
            const int n = static_cast<int>(std::clamp<long long>(p, 0, 1000000));
            if (w == "margl") return void(d_.impostazioni.margineSx = TwipInCm(n));
            if (w == "margr") return void(d_.impostazioni.margineDx = TwipInCm(n));
            if (w == "margt") return void(d_.impostazioni.margineSup = TwipInCm(n));
            if (w == "margb") return void(d_.impostazioni.margineInf = TwipInCm(n));
            if (w == "landscape") return void(d_.impostazioni.orizzontale = true);
            if (w == "pgnstart") return void(d_.impostazioni.primaPagina = std::max(1, n));
        }
        if (w == "par") return FineParagrafo();
        if (w == "line") return Testo('\n');
        if (w == "tab") return Testo('\t');
        if (w == "page") {
            if (g.dest == Dest::Corpo && !g.sommario && !inTabella_) {
                ++r_.saltiPagina;
                // A break inside a paragraph ends it there.
                if (!paragrafo_.empty() || !parD_.elementi.empty()) FineParagrafo();
                saltoPagina_ = true;
            }
            return;
        }
        if (w == "sect") {
            if (g.dest == Dest::Corpo && !g.sommario) {
                if (!paragrafo_.empty() || !parD_.elementi.empty()) FineParagrafo();
                saltoSezione_ = true;
                sezionePagina_ = true;
            }
            return;
        }
        if (w == "sectd" || w == "sbkpage" || w == "sbkeven" || w == "sbkodd") {
            sezionePagina_ = true;
            return;
        }
        if (w == "sbknone" || w == "sbkcol") {
            sezionePagina_ = false;
            return;
        }
        if (w == "pard") {
            inTabella_ = false;
            livello_ = 0;
            g.par = FormatoParagrafo{};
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
        if (Formato(g, w, haParam, p)) return;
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
        // Row definition.
        if (w == "trowd") {
            // A row starts here, whether or not its paragraphs say \intbl
            // (several writers leave it out).
            if (g.dest == Dest::Corpo && !g.sommario) inTabella_ = true;
            defCelle_.clear();
            defCorrente_ = {};
            rigaIntestazione_ = false;
            allineamentoTabella_ = 0;
            sinistraRiga_ = 0;
            return;
        }
        if (w == "trleft") return void(sinistraRiga_ = p);
        if (w == "trhdr") return void(rigaIntestazione_ = true);
        if (w == "trqc") return void(allineamentoTabella_ = 1);
        if (w == "trqr") return void(allineamentoTabella_ = 2);
        if (w == "clvmgf") return void(defCorrente_.unioneInizio = true);
        if (w == "clvmrg") return void(defCorrente_.unioneSegue = true);
        if (w == "clcbpat") return void(defCorrente_.sfondo = Colore(p));
        if (w == "clvertalt") return void(defCorrente_.allineamentoVerticale = 0);
        if (w == "clvertalc") return void(defCorrente_.allineamentoVerticale = 1);
        if (w == "clvertalb") return void(defCorrente_.allineamentoVerticale = 2);
        if (w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr") return void(defCorrente_.bordi = true);
        if (w == "cellx") {
            if (defCelle_.size() < 1000) {
                defCorrente_.destra = static_cast<int>(std::clamp<long long>(p, -1000000, 1000000));
                defCelle_.push_back(defCorrente_);
            }
            defCorrente_ = {};
            return;
        }
        if (w == "cell") {
            if (!inTabella_ && g.dest == Dest::Corpo) inTabella_ = true;
            while (!cella_.empty() && cella_.back() == '\n') cella_.pop_back();
            riga_.push_back(cella_);
            cella_.clear();
            while (!cellaD_.empty() && !cellaD_.back().testo.empty() && cellaD_.back().testo.back() == '\n') {
                cellaD_.back().testo.pop_back();
                if (cellaD_.back().testo.empty()) cellaD_.pop_back();
            }
            rigaD_.emplace_back(std::move(cellaD_), g.par.allineamento);
            cellaD_.clear();
            return;
        }
        if (w == "row") {
            if (intestazioniDaSaltare_ > 0) {
                const bool ripetuta = rigaIntestazione_;
                --intestazioniDaSaltare_;
                if (!ripetuta) intestazioniDaSaltare_ = 0;
                if (ripetuta && tabellaAperta_ && tabellaDAperta_) {
                    riga_.clear();
                    rigaD_.clear();
                    inTabella_ = false;
                    return;
                }
            }
            if (saltoInAttesa() || !tabellaAperta_ || r_.blocchi.empty() ||
                !std::holds_alternative<RtfLettoTabella>(r_.blocchi.back())) {
                ApriBlocco();
                r_.blocchi.emplace_back(RtfLettoTabella{});
            }
            std::get<RtfLettoTabella>(r_.blocchi.back()).righe.push_back(std::move(riga_));
            riga_.clear();
            tabellaAperta_ = true;
            // The row is over: what follows is body text unless the next
            // row (\trowd) or paragraph (\intbl) says otherwise.
            inTabella_ = false;
            FineRigaDocumento();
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

    void FineRigaDocumento()
    {
        if (!tabellaDAperta_ || d_.blocchi.empty() || !std::holds_alternative<RtfTabella>(d_.blocchi.back())) {
            RtfTabella t;
            t.bordi = false;
            d_.blocchi.emplace_back(std::move(t));
            tabellaDAperta_ = true;
        }
        auto& t = std::get<RtfTabella>(d_.blocchi.back());
        RtfRiga riga;
        riga.intestazione = rigaIntestazione_;
        long long sinistra = sinistraRiga_;
        bool bordi = false;
        for (std::size_t k = 0; k < rigaD_.size(); ++k) {
            RtfCella c;
            c.runs = std::move(rigaD_[k].first);
            c.allineamento = rigaD_[k].second;
            if (k < defCelle_.size()) {
                const auto& d = defCelle_[k];
                c.larghezza = static_cast<int>(std::max<long long>(1, d.destra - sinistra));
                sinistra = d.destra;
                c.unioneVerticaleInizio = d.unioneInizio;
                c.unioneVerticaleSegue = d.unioneSegue;
                c.sfondo = d.sfondo;
                c.allineamentoVerticale = d.allineamentoVerticale;
                bordi = bordi || d.bordi;
            } else {
                c.larghezza = 1000;
            }
            riga.celle.push_back(std::move(c));
        }
        if (t.righe.empty()) {
            t.bordi = bordi;
            t.allineamento = allineamentoTabella_;
        }
        t.righe.push_back(std::move(riga));
        rigaD_.clear();
    }
};

} // namespace

RtfLetto LeggiRtf(std::string_view rtf)
{
    Lettore l(rtf);
    l.Leggi();
    return std::move(l.r_);
}

RtfDocumento LeggiDocumentoRtf(std::string_view rtf)
{
    Lettore l(rtf);
    l.Leggi();
    return std::move(l.d_);
}

RtfDocumento LeggiDocumentoRtf(std::string_view rtf, const TControlloLetturaRtf& controllo)
{
    Lettore l(rtf, controllo);
    l.Leggi();
    return std::move(l.d_);
}

} // namespace vantor
