#include "platform/vantor/RtfScrittura.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <span>

namespace vantor {

namespace {

class Emettitore {
public:
    // The fixed table of the report's colour indices comes first, so the
    // indices of a document do not depend on what it holds.
    explicit Emettitore(const RtfDocumento& d) : doc_(d) { RaccogliColori(); }

    std::string Emetti()
    {
        std::string corpo;
        for (const auto& b : doc_.blocchi) std::visit([&](const auto& x) { Blocco(corpo, x); }, b);
        std::string r = Intestazione();
        r += corpo;
        r += "}\n";
        return r;
    }

    // The document's opening, up to its body: its font and colour tables
    // hold what the body written so far named.
    std::string Intestazione()
    {
        const auto& imp = doc_.impostazioni;
        std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
        r += "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}"
             "{\\f2\\fmodern\\fcharset0 Courier New;}{\\f3\\ftech\\fcharset2 Symbol;}";
        for (std::size_t k = 0; k < fontExtra_.size(); ++k) {
            r += "{\\f" + std::to_string(k + 4) + "\\fnil\\fcharset0 ";
            Testo(r, fontExtra_[k]);
            r += ";}";
        }
        r += "}\n";
        r += "{\\colortbl;";
        for (TColor c : colori_) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "\\red%d\\green%d\\blue%d;", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
            r += buf;
        }
        r += "}\n{\\info{\\title Movra}}\n";
        int w = kLarghezzaA4Twip, h = kAltezzaA4Twip;
        if (imp.orizzontale) std::swap(w, h);
        r += "\\paperw" + std::to_string(w) + "\\paperh" + std::to_string(h);
        r += "\\margl" + std::to_string(CmInTwip(imp.margineSx)) + "\\margr" + std::to_string(CmInTwip(imp.margineDx));
        r += "\\margt" + std::to_string(CmInTwip(imp.margineSup)) + "\\margb" + std::to_string(CmInTwip(imp.margineInf));
        if (imp.orizzontale) r += "\\landscape";
        r += "\\pgnstart" + std::to_string(imp.primaPagina) + "\n";
        r += "\\sectd\\pgwsxn" + std::to_string(w) + "\\pghsxn" + std::to_string(h);
        if (imp.orizzontale) r += "\\lndscpsxn";
        r += "\\pgnstarts" + std::to_string(imp.primaPagina) + "\\pgnrestart";
        const bool haPie = imp.numeriPagina || !imp.piePagina.empty();
        if (!imp.intestazionePrimaPagina && (haPie || !imp.intestazione.empty())) r += "\\titlepg";
        r += "\n";
        if (!imp.intestazione.empty()) {
            r += "{\\header\\pard\\plain\\ql\\brdrb\\brdrs\\brdrw10\\brsp20\\f0\\fs18 ";
            Testo(r, imp.intestazione);
            r += "\\par}\n";
        }
        if (haPie) {
            r += "{\\footer\\pard\\plain\\qc\\f0\\fs18 ";
            if (!imp.piePagina.empty() && imp.piePagina != ".") {
                Testo(r, imp.piePagina);
                r += " - ";
            }
            if (imp.numeriPagina || imp.piePagina == ".") r += "Pag. {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
            r += "\\par}\n";
        }
        if (!imp.intestazionePrimaPagina && (haPie || !imp.intestazione.empty()))
            r += "{\\headerf\\pard\\plain\\par}{\\footerf\\pard\\plain\\par}\n";
        return r;
    }

    void BloccoQualsiasi(std::string& r, const RtfBlocco& b)
    {
        std::visit([&](const auto& x) { Blocco(r, x); }, b);
    }

private:
    const RtfDocumento& doc_;
    // Stacking order of the drawn shapes: each one above those written
    // before it, so that a text box drawn over its filled frame shows.
    int zForma_ = 0;
    std::vector<TColor> colori_;
    std::vector<std::string> fontExtra_; // faces after the four fixed ones, numbered from 4

    int IndiceFont(const RtfFormatoCarattere& f)
    {
        if (f.nomeFont.empty()) return static_cast<int>(f.font);
        auto it = std::find(fontExtra_.begin(), fontExtra_.end(), f.nomeFont);
        if (it == fontExtra_.end()) {
            fontExtra_.push_back(f.nomeFont);
            return static_cast<int>(fontExtra_.size()) + 3;
        }
        return static_cast<int>(it - fontExtra_.begin()) + 4;
    }

    int IndiceColore(TColor c)
    {
        auto it = std::find(colori_.begin(), colori_.end(), c & 0xFFFFFF);
        if (it == colori_.end()) {
            colori_.push_back(c & 0xFFFFFF);
            return static_cast<int>(colori_.size());
        }
        return static_cast<int>(it - colori_.begin()) + 1;
    }

    void RaccogliColori()
    {
        for (TColor c : {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0xFF00FF, 0x0000FF, 0x00FFFF, 0xFFFFFF,
                         0x800000, 0x808000, 0x008000, 0x800080, 0x000080, 0x008080, 0x808080, 0xC0C0C0})
            IndiceColore(c);
    }

    static void Carattere(std::string& r, char32_t c)
    {
        switch (c) {
        case '\\': r += "\\\\"; return;
        case '{': r += "\\{"; return;
        case '}': r += "\\}"; return;
        case '\t': r += "\\tab "; return;
        case '\n': r += "\\line "; return;
        default: break;
        }
        if (c < 0x20) return;
        if (c < 0x80) {
            r += static_cast<char>(c);
            return;
        }
        int b = ByteWindows1252(c);
        char buf[32];
        if (b >= 0 && !(b >= 0x80 && b <= 0x9F && DaByteWindows1252(uint8_t(b)) < 0x100)) {
            std::snprintf(buf, sizeof buf, "\\'%02x", b);
            r += buf;
            return;
        }
        auto u16 = [&](unsigned v) {
            // The fallback as a hex escape: some readers take a bare "?" and
            // the letters after it as one token.
            std::snprintf(buf, sizeof buf, "\\u%d\\'3f", static_cast<int>(static_cast<int16_t>(v)));
            r += buf;
        };
        if (c >= 0x10000) {
            char32_t v = c - 0x10000;
            u16(0xD800 + (v >> 10));
            u16(0xDC00 + (v & 0x3FF));
        } else {
            u16(c);
        }
    }

public:
    static void Testo(std::string& r, std::string_view s)
    {
        for (std::size_t i = 0; i < s.size();) Carattere(r, LeggiCarattereUtf8(s, i));
    }

private:
    void Run(std::string& r, const RtfRun& run)
    {
        if (run.testo.empty()) return;
        const auto& f = run.formato;
        if (!f.collegamento.empty()) {
            // The address as the field's quoted argument: a quote inside it
            // would end it early.
            std::string indirizzo = f.collegamento;
            std::erase(indirizzo, '"');
            RtfRun semplice = run;
            semplice.formato.collegamento.clear();
            if (indirizzo.empty() || indirizzo == "#") return Run(r, semplice);
            const bool interno = indirizzo.front() == '#';
            r += interno ? "{\\field{\\*\\fldinst HYPERLINK \\\\l \"" : "{\\field{\\*\\fldinst HYPERLINK \"";
            Testo(r, interno ? std::string_view(indirizzo).substr(1) : std::string_view(indirizzo));
            r += "\"}{\\fldrslt ";
            Run(r, semplice);
            r += "}}";
            return;
        }
        r += "{\\f" + std::to_string(IndiceFont(f)) + "\\fs" + std::to_string(std::clamp(f.dimensione, 1, 1638) * 2);
        if (f.grassetto) r += "\\b";
        if (f.corsivo) r += "\\i";
        if (f.sottolineato) r += "\\ul";
        if (f.barrato) r += "\\strike";
        if (f.pedice) r += "\\sub";
        if (f.apice) r += "\\super";
        if ((f.colore & 0xFFFFFF) != 0 && f.colore != clNone) r += "\\cf" + std::to_string(IndiceColore(f.colore));
        // The text's background as shading (\chcbpat, any colour) and as
        // the highlighter's mark (\highlight): readers that know only one
        // of the two still show it.
        if (f.evidenziato != clNone) {
            const std::string n = std::to_string(IndiceColore(f.evidenziato));
            r += "\\chcbpat" + n + "\\highlight" + n;
        }
        r += ' ';
        Testo(r, run.testo);
        r += "}";
    }

    static const char* Allinea(int a)
    {
        switch (a) {
        case 1: return "\\qr";
        case 2: return "\\qc";
        case 3: return "\\qj";
        default: return "\\ql";
        }
    }

    void Immagine(std::string& r, const RtfImmagine& im)
    {
        const int scala = im.scala > 0 ? im.scala : 100;
        r += "{\\pict\\pngblip\\picw" + std::to_string(im.larghezzaPx) + "\\pich" + std::to_string(im.altezzaPx);
        r += "\\picwgoal" + std::to_string(im.larghezzaPx * 15 * scala / 100) + "\\pichgoal" +
             std::to_string(im.altezzaPx * 15 * scala / 100) + "\n";
        static const char* esa = "0123456789abcdef";
        for (std::size_t i = 0; i < im.png.size(); ++i) {
            r += esa[im.png[i] >> 4];
            r += esa[im.png[i] & 15];
            if (i % 64 == 63) r += '\n';
        }
        r += "}";
    }

    static std::string Prop(const char* nome, long long v)
    {
        return std::string("{\\sp{\\sn ") + nome + "}{\\sv " + std::to_string(v) + "}}";
    }

    void Forma(std::string& r, const RtfForma& f)
    {
        int l = CmInTwip(std::min(f.x1, f.x2)), t = CmInTwip(std::min(f.y1, f.y2));
        int rr = CmInTwip(std::max(f.x1, f.x2)), b = CmInTwip(std::max(f.y1, f.y2));
        r += "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(l) + "\\shptop" + std::to_string(t) + "\\shpright" +
             std::to_string(rr) + "\\shpbottom" + std::to_string(b) +
             "\\shpfhdr0\\shpbxmargin\\shpbxignore\\shpbypara\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" +
             std::to_string(zForma_++);
        int tipo = f.tipo == RtfForma::Tipo::Linea ? 20 : f.tipo == RtfForma::Tipo::TestoBox ? 202 : 1;
        r += Prop("shapeType", tipo);
        if (f.tipo == RtfForma::Tipo::Linea) {
            if ((f.x2 < f.x1) != (f.y2 < f.y1)) r += Prop("fFlipV", 1);
        }
        const bool pieno = f.riempito && f.coloreRiempimento != clNone && f.tipo != RtfForma::Tipo::Linea;
        r += Prop("fFilled", pieno ? 1 : 0);
        if (pieno) r += Prop("fillColor", f.coloreRiempimento & 0xFFFFFF);
        if (f.stilePenna == 5) {
            r += Prop("fLine", 0);
        } else {
            r += Prop("fLine", 1);
            r += Prop("lineColor", f.coloreLinea == clNone ? 0 : f.coloreLinea & 0xFFFFFF);
            r += Prop("lineWidth", static_cast<long long>(std::max(0.0, f.spessoreCm) * 360000.0 + 0.5));
            static const int trattini[5] = {0, 1, 2, 3, 4};
            r += Prop("lineDashing", trattini[std::clamp(f.stilePenna, 0, 4)]);
        }
        if (f.tipo == RtfForma::Tipo::TestoBox) {
            if (f.verticale) r += Prop("txflTextFlow", 2);
            // The reports size their boxes to the line they hold (a 0.5 cm
            // box for a 12 pt label): the readers' default insets, 0.25 cm
            // a side and 0.13 cm above and below, would clip the text.
            r += Prop("dxTextLeft", 18000);
            r += Prop("dxTextRight", 18000);
            r += Prop("dyTextTop", 0);
            r += Prop("dyTextBottom", 0);
            r += "{\\shptxt\\pard\\plain";
            r += Allinea(f.allineamentoTesto);
            r += ' ';
            for (const auto& run : f.testo) Run(r, run);
            r += "\\par}";
        }
        r += "}}";
    }

    void Blocco(std::string& r, const RtfParagrafo& p)
    {
        r += "\\pard\\plain";
        r += Allinea(p.allineamento);
        for (std::size_t i = 0; i < p.tabulazioniCm.size(); ++i) {
            static const char* const kTipi[] = {"", "\\tqc", "\\tqr", "\\tqdec"};
            const int tipo = i < p.tipiTabulazione.size() ? p.tipiTabulazione[i] : 0;
            if (tipo > 0 && tipo <= 3) r += kTipi[tipo];
            r += "\\tx" + std::to_string(CmInTwip(p.tabulazioniCm[i]));
        }
        if (p.livelloSommario > 0) r += "\\outlinelevel" + std::to_string(p.livelloSommario - 1);
        if (p.tieniConSeguente) r += "\\keepn";
        if (p.rientroSinistro != 0) r += "\\li" + std::to_string(p.rientroSinistro);
        if (p.rientroDestro != 0) r += "\\ri" + std::to_string(p.rientroDestro);
        if (p.rientroPrimaRiga != 0) r += "\\fi" + std::to_string(p.rientroPrimaRiga);
        if (p.spazioPrima > 0) r += "\\sb" + std::to_string(p.spazioPrima);
        if (p.spazioDopo > 0) r += "\\sa" + std::to_string(p.spazioDopo);
        if (p.interlinea > 0 && p.interlinea != 100) r += "\\sl" + std::to_string(240 * p.interlinea / 100) + "\\slmult1";
        const int w = std::max(1, p.spessoreBordo) * 15;
        auto bordo = [&](bool si, const char* lato) {
            if (si) r += std::string("\\brdr") + lato + "\\brdrs\\brdrw" + std::to_string(std::min(w, 75));
        };
        bordo(p.bordoSopra, "t");
        bordo(p.bordoSotto, "b");
        bordo(p.bordoSinistra, "l");
        bordo(p.bordoDestra, "r");
        if (p.sfondo != clNone) r += "\\cbpat" + std::to_string(IndiceColore(p.sfondo));
        r += ' ';
        if (p.livelloSommario > 0) r += "{\\*\\bkmkstart _Toc" + std::to_string(p.segnalibro) + "}";
        for (const auto& e : p.elementi) {
            if (auto run = std::get_if<RtfRun>(&e)) Run(r, *run);
            else if (auto im = std::get_if<RtfImmagine>(&e)) Immagine(r, *im);
            else Forma(r, std::get<RtfForma>(e));
        }
        if (p.livelloSommario > 0) r += "{\\*\\bkmkend _Toc" + std::to_string(p.segnalibro) + "}";
        r += "\\par\n";
    }

    // Where a table being written stands: its leading heading rows (the
    // ones each piece repeats), the body rows of the piece under way, the
    // index of the next row.
    struct StatoTabella {
        std::vector<RtfRiga> testa; // a copy, for a table written in parts
        std::size_t intestazioni = 0;
        std::size_t corpo = 0;
        std::size_t k = 0;
    };
    std::optional<StatoTabella> inCorso_; // a table whose first rows are written

    // LibreOffice's import of a table grows with the square of its rows
    // (a nodal listing of some thousand rows took it minutes to open), so
    // a long table is written as tables of at most kRigheTabellaSegmento
    // body rows, each beginning with the heading rows again, joined by a
    // paragraph one twip high that carries the mark a reader of ours
    // takes for "the table goes on". A cut never falls inside a
    // vertical merge, which the next table could not continue.
    void RigaInPezzi(std::string& r, const RtfTabella& t, std::span<const RtfRiga> testa, StatoTabella& st,
                     const RtfRiga& riga)
    {
        if (st.k >= st.intestazioni && st.corpo >= kRigheTabellaSegmento && !riga.intestazione &&
            std::none_of(riga.celle.begin(), riga.celle.end(), [](const RtfCella& c) { return c.unioneVerticaleSegue; })) {
            r += kParagrafoSeguitoTabella;
            for (const auto& h : testa) Riga(r, t, h);
            st.corpo = 0;
        }
        if (st.k >= st.intestazioni) ++st.corpo;
        Riga(r, t, riga);
        ++st.k;
    }

public:
    void Blocco(std::string& r, const RtfTabella& t)
    {
        if (inCorso_) {
            // The rest of a table whose first rows went before.
            for (const auto& riga : t.righe) RigaInPezzi(r, t, inCorso_->testa, *inCorso_, riga);
            inCorso_.reset();
        } else {
            StatoTabella st;
            while (st.intestazioni < t.righe.size() && t.righe[st.intestazioni].intestazione) ++st.intestazioni;
            const std::span<const RtfRiga> testa(t.righe.data(), st.intestazioni);
            for (const auto& riga : t.righe) RigaInPezzi(r, t, testa, st, riga);
        }
        r += "\\pard\\plain\n";
    }

    bool PrimeRighe(std::string& r, const RtfTabella& t, std::size_t n)
    {
        n = std::min(n, t.righe.size());
        if (!inCorso_) {
            std::size_t h = 0;
            while (h < t.righe.size() && t.righe[h].intestazione) ++h;
            // Until a body row follows them, the heading rows' count is not known.
            if (h >= n) return false;
            inCorso_.emplace();
            inCorso_->intestazioni = h;
            inCorso_->testa.assign(t.righe.begin(), t.righe.begin() + static_cast<std::ptrdiff_t>(h));
        }
        for (std::size_t k = 0; k < n; ++k) RigaInPezzi(r, t, inCorso_->testa, *inCorso_, t.righe[k]);
        return true;
    }

private:
    void Riga(std::string& r, const RtfTabella& t, const RtfRiga& riga)
    {
        // A narrow gap between a cell's border and its text: the check
        // tables hold twenty and more columns on a portrait page.
        r += "\\trowd\\trgaph30\\trleft0";
        if (t.allineamento == 1) r += "\\trqc";
        else if (t.allineamento == 2) r += "\\trqr";
        // A heading row is repeated atop each page and kept on the page of
        // the row after it: a table's heading never ends a page alone.
        if (riga.intestazione) r += "\\trhdr\\trkeepfollow";
        // A table wider than the text is narrowed to it, every column in
        // proportion: word processors would otherwise cut its sides off.
        long totale = 0;
        for (const auto& c : riga.celle) totale += std::max(c.larghezza, 1);
        const long testo = LarghezzaTestoTwip(doc_.impostazioni);
        long cumulata = 0;
        int x = 0;
        for (const auto& c : riga.celle) {
            if (c.unioneVerticaleInizio) r += "\\clvmgf";
            if (c.unioneVerticaleSegue) r += "\\clvmrg";
            if (t.bordi)
                r += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
            if (c.sfondo != clNone) r += "\\clcbpat" + std::to_string(IndiceColore(c.sfondo));
            if (c.allineamentoVerticale == 1) r += "\\clvertalc";
            else if (c.allineamentoVerticale == 2) r += "\\clvertalb";
            cumulata += std::max(c.larghezza, 1);
            x = static_cast<int>(totale > testo ? cumulata * testo / totale : cumulata);
            r += "\\cellx" + std::to_string(x);
        }
        r += "\n";
        // The row's type size also for the paragraph marks: an empty cell
        // would otherwise keep the default size and make its row taller
        // than the rows of text beside it.
        const RtfRun* modello = nullptr;
        for (const auto& c : riga.celle)
            for (const auto& run : c.runs)
                if (!modello && !run.testo.empty()) modello = &run;
        for (const auto& c : riga.celle) {
            r += "\\pard\\plain\\intbl";
            r += Allinea(c.allineamento);
            const RtfRun* m = !c.runs.empty() ? &c.runs.front() : modello;
            if (m)
                r += "\\f" + std::to_string(IndiceFont(m->formato)) + "\\fs" +
                     std::to_string(std::clamp(m->formato.dimensione, 1, 1638) * 2);
            if (riga.intestazione) r += "\\keepn";
            r += ' ';
            if (!c.unioneVerticaleSegue)
                for (const auto& run : c.runs) Run(r, run);
            r += "\\cell\n";
        }
        r += "\\row\n";
    }

    void Blocco(std::string& r, const RtfSaltoPagina&) { r += "\\pard\\plain\\page\n"; }

    // The table of contents as entries that each end in a PAGEREF field to
    // the bookmark of their heading: word processors compute a PAGEREF from
    // the pages they lay out (LibreOffice on opening and converting; Word on
    // updating the fields, and on opening where it honours the dirty mark),
    // whereas a TOC field keeps the result it was written with until the
    // user rebuilds the table (a converted report showed "-" for every
    // page). The headings carry \outlinelevel: a table inserted in Word
    // gathers the same entries. An empty hidden bookmark marks where the
    // table stands, for our reader, also when it has no entries.
    void Blocco(std::string& r, const RtfSommario&)
    {
        const int destra = std::max(2000, (doc_.impostazioni.orizzontale ? kAltezzaA4Twip : kLarghezzaA4Twip) -
                                             CmInTwip(doc_.impostazioni.margineSx) - CmInTwip(doc_.impostazioni.margineDx));
        r += "\\pard\\plain{\\*\\bkmkstart " + std::string(kSegnalibroSommario) + "}{\\*\\bkmkend " +
             std::string(kSegnalibroSommario) + "}\n";
        for (const auto& v : doc_.sommario) {
            r += "\\pard\\plain\\ql\\li" + std::to_string((std::max(1, v.livello) - 1) * 240) + "\\tqr\\tldot\\tx" +
                 std::to_string(destra) + "{\\f0\\fs20 ";
            Testo(r, v.testo);
            r += "\\tab {\\field\\flddirty{\\*\\fldinst PAGEREF _Toc" + std::to_string(v.segnalibro) +
                 " \\\\h}{\\fldrslt -}}}\\par\n";
        }
        r += "\\pard\\plain\n";
    }
};

} // namespace

std::string ScriviRtf(const RtfDocumento& documento)
{
    return Emettitore(documento).Emetti();
}

struct RtfEmissioneProgressiva::Dati {
    explicit Dati(const RtfDocumento& d) : e(d) {}
    Emettitore e;
};

RtfEmissioneProgressiva::RtfEmissioneProgressiva(const RtfDocumento& documento)
    : dati_(std::make_unique<Dati>(documento))
{
}

RtfEmissioneProgressiva::~RtfEmissioneProgressiva() = default;

void RtfEmissioneProgressiva::Blocco(std::string& corpo, const RtfBlocco& b) { dati_->e.BloccoQualsiasi(corpo, b); }

bool RtfEmissioneProgressiva::PrimeRigheTabella(std::string& corpo, const RtfTabella& t, std::size_t n)
{
    return dati_->e.PrimeRighe(corpo, t, n);
}

std::string RtfEmissioneProgressiva::Intestazione() { return dati_->e.Intestazione(); }

} // namespace vantor
