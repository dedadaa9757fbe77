#include "platform/vantor/Rtfdoc.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <unistd.h>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/RtfScrittura.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace vantor {

int StampaCharSize = 10;
bool StampaBold = false, StampaItalic = false, StampaUnderline = false, StampaPedice = false, StampaApice = false;
int StampaAlign = 0;
int StampaColor = 0;
bool StampaVoceToc = false;
bool StampaTieniConSeguente = false;

const std::string Rtf_B1 = "\xFF\x01", Rtf_B0 = "\xFF\x02", Rtf_I1 = "\xFF\x03", Rtf_I0 = "\xFF\x04";
const std::string Rtf_BI1 = "\xFF\x05", Rtf_BI0 = "\xFF\x06", Rtf_S1 = "\xFF\x07", Rtf_S0 = "\xFF\x08";
const std::string Rtf_P1 = "\xFF\x09", Rtf_P0 = "\xFF\x0A", Rtf_A1 = "\xFF\x0B", Rtf_A0 = "\xFF\x0C";
const std::string Rtf_N = "\xFF\x0D", Rtf_Fs = "\xFF\x0E";
const std::string Rtf_Ft = "\xFF\x14", Rtf_Fa = "\xFF\x18", Rtf_Fc = "\xFF\x15", Rtf_Fn = "\xFF\x15";

IRtfEditorInterno* Srv = nullptr;
std::string NomeFileComp;
int numChPnts = 0;
std::vector<std::string> stringheSommario;
std::vector<int> numPagSomm;

namespace {

constexpr char32_t kToggleSimbolo = 0x017E; // "ž"
constexpr int kMaxColonne = 51;
// The rows of a long table held in memory while it grows (and that a
// vertical join may still reach): the title page joins 14.
constexpr std::size_t kRigheTenute = 1000;

// Attributes switched by markers; unset ones follow the style state.
struct Marcatori {
    std::optional<bool> grassetto, corsivo, sottolineato, pedice, apice;
    std::optional<RtfFont> font;
};

// A file of the document being written, through a buffer of a few
// megabytes, by the system's own calls: a full disk answers at the write
// that meets it, not at the close, so a report that cannot be written stops
// at once instead of being made whole for nothing. It can be read back (the
// part that follows a table of contents, a file made again with another
// opening). Removed with the object unless it took its name.
class TFileDocumento {
public:
    static constexpr std::size_t kBuffer = std::size_t{4} << 20;

    explicit TFileDocumento(std::filesystem::path percorso) : percorso_(std::move(percorso))
    {
        fd_ = ::open(percorso_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ < 0) errore_ = errno == 0 ? EIO : errno;
        buffer_.reserve(kBuffer + (kBuffer >> 2));
    }
    ~TFileDocumento()
    {
        if (fd_ >= 0) ::close(fd_);
        if (!rinominato_) {
            std::error_code ec;
            std::filesystem::remove(percorso_, ec);
        }
    }
    TFileDocumento(const TFileDocumento&) = delete;
    TFileDocumento& operator=(const TFileDocumento&) = delete;

    // A private name beside `file`: "~" keeps a leftover out of the project
    // archive, the process and a counter keep two writers apart; a long
    // name is cut (the counter keeps it private).
    static std::filesystem::path Accanto(const std::filesystem::path& file, const char* suffisso)
    {
        static std::atomic<unsigned> contatore{0};
        return file.parent_path() / ("~" + file.filename().string().substr(0, 200) + "." +
                                     std::to_string(::getpid()) + "." + std::to_string(contatore++) + suffisso);
    }

    int Errore() const { return errore_; }
    // Bytes of the file so far, those still buffered included.
    uint64_t Dimensione() const { return scritti_ + buffer_.size(); }
    std::string& Buffer() { return buffer_; }
    bool ScaricaSeGrande() { return buffer_.size() < kBuffer || Scarica(); }
    bool Scarica()
    {
        const char* c = buffer_.data();
        std::size_t n = buffer_.size();
        while (errore_ == 0 && n > 0) {
            const ssize_t k = ::write(fd_, c, n);
            if (k < 0 && errno == EINTR) continue;
            if (k <= 0) {
                errore_ = k < 0 && errno != 0 ? errno : EIO;
                break;
            }
            c += k;
            n -= static_cast<std::size_t>(k);
        }
        scritti_ += buffer_.size();
        buffer_.clear();
        return errore_ == 0;
    }
    // Appends this file's bytes [da, a) to `uscita`.
    bool Copia(uint64_t da, uint64_t a, TFileDocumento& uscita)
    {
        if (!Scarica()) return false;
        auto& b = uscita.buffer_;
        while (da < a && uscita.errore_ == 0) {
            const std::size_t inizio = b.size();
            const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(a - da, kBuffer));
            b.resize(inizio + n);
            const ssize_t k = ::pread(fd_, b.data() + inizio, n, static_cast<off_t>(da));
            if (k < 0 && errno == EINTR) {
                b.resize(inizio);
                continue;
            }
            if (k <= 0) {
                b.resize(inizio);
                errore_ = k < 0 && errno != 0 ? errno : EIO;
                return false;
            }
            b.resize(inizio + static_cast<std::size_t>(k));
            da += static_cast<uint64_t>(k);
            if (!uscita.ScaricaSeGrande()) return false;
        }
        return uscita.errore_ == 0;
    }
    // The whole file forced to the disk and renamed `destinazione`.
    bool Conferma(const std::filesystem::path& destinazione)
    {
        if (!Scarica()) return false;
        int rc;
        do
            rc = ::fsync(fd_);
        while (rc != 0 && errno == EINTR);
        if (rc != 0) errore_ = errno == 0 ? EIO : errno;
        if (::close(fd_) != 0 && errore_ == 0) errore_ = errno == EINTR ? 0 : (errno == 0 ? EIO : errno);
        fd_ = -1;
        if (errore_ != 0) return false;
        std::error_code ec;
        std::filesystem::rename(percorso_, destinazione, ec);
        if (ec) {
            errore_ = ec.value();
            return false;
        }
        rinominato_ = true;
        return true;
    }

private:
    std::filesystem::path percorso_;
    int fd_ = -1;
    std::string buffer_;
    uint64_t scritti_ = 0;
    int errore_ = 0;
    bool rinominato_ = false;
};

struct Stato {
    bool aperto = false;
    std::filesystem::path file;
    // Of the document, the blocks not yet written (the last table, while
    // cells may still be merged, and what follows it), the settings and the
    // table of contents.
    RtfDocumento doc;
    // The file being made beside `file`: the opening as the settings and
    // the fixed font and colour tables give it at the open, then each
    // block's RTF as soon as no later write can change it, up to the first
    // table of contents. What follows that goes to `seguito` until the
    // entries are known at the close (in a report, the blank lines after
    // its last page's table).
    std::unique_ptr<TFileDocumento> uscita, seguito;
    std::string apertura;
    std::unique_ptr<RtfEmissioneProgressiva> emissione;
    // Where in `seguito` each table of contents goes.
    std::vector<uint64_t> posizioniSommario;
    // The system's code of the first write that failed (0 none): the files
    // are gone and nothing more is written.
    int errore = 0;
    std::function<void(const RtfBlocco&)> osservatore;
    std::optional<RtfParagrafo> paragrafo;
    Marcatori marcatori;
    std::vector<double> tab;
    std::array<int, 6> contatori{};
    int livello = 1;
    int ultimoAllineamento = 0;
    bool paginaVuota = true;
    int vuoteTenute = 0; // blank lines in a row kept with the heading above them
    // Rows of the last table already in the file (a long table leaves
    // memory as it grows), and, for an observer only, those rows kept to
    // hand it the table whole.
    std::size_t righeScritte = 0;
    std::vector<RtfRiga> righeOsservate;
    // Layout of the last table opened.
    bool layout = false;
    bool tabellaInCorso = false; // the last block is the table rows go into
    bool bordi = true;
    int tabAlign = 0;
    int numCol = 0;
    std::span<const int32_t> larghezze, allineamenti, minime;
    std::span<const bool> grassetto;
    RtfFont fontTabella = RtfFont::TimesNewRoman;
};

Stato& S()
{
    static Stato s;
    return s;
}

[[noreturn]] void ErroreScrittura(int codice)
{
    auto& s = S();
    if (s.errore == 0) s.errore = codice == 0 ? EIO : codice;
    // A full disk gets its room back at once.
    s.uscita.reset();
    s.seguito.reset();
    const std::string causa = DescrizioneErroreApi(s.errore);
    throw EErroreSistema("Impossibile scrivere il file \"" + s.file.string() + "\": " + causa, causa);
}

// The first `n` pending blocks written to the file, in order.
void ScriviBlocchi(std::size_t n)
{
    auto& s = S();
    auto& blocchi = s.doc.blocchi;
    n = std::min(n, blocchi.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (s.osservatore) {
            if (const auto* t = std::get_if<RtfTabella>(&blocchi[k]); t && !s.righeOsservate.empty()) {
                RtfTabella intera = *t;
                intera.righe.insert(intera.righe.begin(), std::make_move_iterator(s.righeOsservate.begin()),
                                    std::make_move_iterator(s.righeOsservate.end()));
                s.righeOsservate.clear();
                s.osservatore(intera);
            } else {
                s.osservatore(blocchi[k]);
            }
        }
        if (s.errore != 0) continue;
        if (std::holds_alternative<RtfSommario>(blocchi[k])) {
            if (!s.seguito) {
                s.seguito = std::make_unique<TFileDocumento>(TFileDocumento::Accanto(s.file, ".seguito"));
                if (s.seguito->Errore() != 0) ErroreScrittura(s.seguito->Errore());
            }
            s.posizioniSommario.push_back(s.seguito->Dimensione());
            continue;
        }
        TFileDocumento& f = s.seguito ? *s.seguito : *s.uscita;
        s.emissione->Blocco(f.Buffer(), blocchi[k]);
        if (!f.ScaricaSeGrande()) ErroreScrittura(f.Errore());
    }
    blocchi.erase(blocchi.begin(), blocchi.begin() + static_cast<std::ptrdiff_t>(n));
}

// After a block is added: what no later write can change goes to the file.
// A table stays while rows may still be added to it or its cells merged,
// until the next table starts; past a few hundred blocks after it, it goes
// too.
void ScriviBlocchiFiniti()
{
    auto& s = S();
    auto& blocchi = s.doc.blocchi;
    if (blocchi.empty()) return;
    const bool tabella = std::holds_alternative<RtfTabella>(blocchi.front());
    if (!tabella || (!s.tabellaInCorso && blocchi.size() > 256)) {
        // The last paragraph waits for the next block: a table that follows
        // it keeps it on its page.
        const bool attende = std::holds_alternative<RtfParagrafo>(blocchi.back());
        ScriviBlocchi(blocchi.size() - (attende ? 1 : 0));
    }
}

bool HaTesto(const RtfParagrafo& p)
{
    for (const auto& e : p.elementi) {
        const auto* r = std::get_if<RtfRun>(&e);
        if (!r || r->testo.find_first_not_of(" \t") != std::string::npos) return true;
    }
    return false;
}

// A paragraph of text only, the block before a table: the table's caption
// or its introduction, never left at a page's foot without it. A picture
// is left free: moving it with the table could empty most of a page.
void TieniConLaTabella(RtfBlocco& precedente)
{
    auto* p = std::get_if<RtfParagrafo>(&precedente);
    if (!p || !HaTesto(*p)) return;
    for (const auto& e : p->elementi)
        if (!std::holds_alternative<RtfRun>(e)) return;
    p->tieniConSeguente = true;
}

int Allineamento()
{
    if (StampaAlign >= 0 && StampaAlign <= 3) S().ultimoAllineamento = StampaAlign;
    return S().ultimoAllineamento;
}

RtfFormatoCarattere FormatoCorrente(const Marcatori& m)
{
    RtfFormatoCarattere f;
    f.dimensione = std::clamp(StampaCharSize, 1, 1638);
    f.grassetto = m.grassetto.value_or(StampaBold);
    f.corsivo = m.corsivo.value_or(StampaItalic);
    f.sottolineato = m.sottolineato.value_or(StampaUnderline);
    f.pedice = m.pedice.value_or(StampaPedice);
    f.apice = m.apice.value_or(StampaApice);
    f.font = m.font.value_or(RtfFont::TimesNewRoman);
    f.colore = ColoreRtf(StampaColor);
    return f;
}

void Aggiungi(std::vector<RtfRun>& runs, const RtfFormatoCarattere& f, const std::string& t)
{
    if (t.empty()) return;
    if (!runs.empty() && runs.back().formato == f) runs.back().testo += t;
    else runs.push_back({t, f});
}

void ApplicaMarcatore(Marcatori& m, uint8_t codice)
{
    switch (codice) {
    case 0x01: m.grassetto = true; break;
    case 0x02: m.grassetto = false; break;
    case 0x03: m.corsivo = true; break;
    case 0x04: m.corsivo = false; break;
    case 0x05: m.grassetto = m.corsivo = true; break;
    case 0x06: m.grassetto = m.corsivo = false; break;
    case 0x07: m.sottolineato = true; break;
    case 0x08: m.sottolineato = false; break;
    case 0x09: m.pedice = true; m.apice = false; break;
    case 0x0A: m.pedice = false; break;
    case 0x0B: m.apice = true; m.pedice = false; break;
    case 0x0C: m.apice = false; break;
    case 0x0D: m.grassetto = m.corsivo = m.sottolineato = m.pedice = m.apice = false; break;
    case 0x0E: m.font = RtfFont::Symbol; break;
    case 0x14: m.font = RtfFont::TimesNewRoman; break;
    case 0x15: m.font = RtfFont::CourierNew; break;
    case 0x18: m.font = RtfFont::Arial; break;
    default: break;
    }
}

// Turns a text of the callers into runs: markers (markup-aware writes only),
// the "ž" toggle of the Symbol font, and Symbol characters mapped to Unicode
// so that the document reads right where no Symbol font is installed.
void Converti(std::vector<RtfRun>& runs, std::string_view testo, bool marcatori, bool tuttoSimbolo,
              Marcatori& m, RtfFormatoCarattere base, bool daStile)
{
    bool simbolo = false;
    std::string pezzo;
    RtfFormatoCarattere f = daStile ? FormatoCorrente(m) : base;
    auto chiudi = [&] {
        Aggiungi(runs, f, pezzo);
        pezzo.clear();
    };
    for (std::size_t i = 0; i < testo.size();) {
        if (static_cast<uint8_t>(testo[i]) == 0xFF) {
            uint8_t codice = i + 1 < testo.size() ? static_cast<uint8_t>(testo[i + 1]) : 0;
            i += 2;
            if (!marcatori) continue;
            chiudi();
            ApplicaMarcatore(m, codice);
            if (daStile) {
                f = FormatoCorrente(m);
            } else {
                f = base;
                if (m.grassetto) f.grassetto = *m.grassetto;
                if (m.corsivo) f.corsivo = *m.corsivo;
                if (m.sottolineato) f.sottolineato = *m.sottolineato;
                if (m.pedice) f.pedice = *m.pedice;
                if (m.apice) f.apice = *m.apice;
                if (m.font) f.font = *m.font;
            }
            continue;
        }
        char32_t c = LeggiCarattereUtf8(testo, i);
        if (c == kToggleSimbolo) {
            simbolo = !simbolo;
            continue;
        }
        if (c == '\r') continue;
        const bool inSimbolo = tuttoSimbolo || simbolo || f.font == RtfFont::Symbol;
        if (inSimbolo) {
            int b = ByteWindows1252(c);
            if (b >= 0) c = DaSimbolo(static_cast<char32_t>(b));
        }
        AggiungiUtf8(pezzo, c);
    }
    chiudi();
    // The Symbol font is never named in the output: its characters are Unicode.
    for (auto& r : runs)
        if (r.formato.font == RtfFont::Symbol) r.formato.font = RtfFont::TimesNewRoman;
}

void RichiediAperto()
{
    if (!S().aperto) throw ESituazioneNonPrevista("documento RTF non aperto");
}

void ChiudiTabellaInCorso()
{
    S().tabellaInCorso = false;
}

RtfParagrafo& Paragrafo(TColor colore, int bordo, bool bs, bool bi, bool bsx, bool bdx)
{
    auto& s = S();
    ChiudiTabellaInCorso();
    if (!s.paragrafo) {
        RtfParagrafo p;
        p.allineamento = Allineamento();
        p.sfondo = colore;
        p.spessoreBordo = bordo;
        p.bordoSopra = bs;
        p.bordoSotto = bi;
        p.bordoSinistra = bsx;
        p.bordoDestra = bdx;
        s.paragrafo = std::move(p);
    }
    auto& p = *s.paragrafo;
    for (double t : s.tab)
        if (std::find(p.tabulazioniCm.begin(), p.tabulazioniCm.end(), t) == p.tabulazioniCm.end())
            p.tabulazioniCm.push_back(t);
    if (StampaVoceToc && p.livelloSommario == 0) p.livelloSommario = s.livello;
    if (StampaTieniConSeguente) p.tieniConSeguente = true;
    s.paginaVuota = false;
    return p;
}

void FineParagrafo()
{
    auto& s = S();
    if (!s.paragrafo) return;
    RtfParagrafo p = std::move(*s.paragrafo);
    s.paragrafo.reset();
    s.marcatori = {};
    std::sort(p.tabulazioniCm.begin(), p.tabulazioniCm.end());
    if (p.livelloSommario > 0) {
        std::string testo;
        for (const auto& e : p.elementi)
            if (auto r = std::get_if<RtfRun>(&e)) testo += r->testo;
        std::replace(testo.begin(), testo.end(), '\t', ' ');
        auto a = testo.find_first_not_of(' ');
        auto b = testo.find_last_not_of(' ');
        testo = a == std::string::npos ? std::string() : testo.substr(a, b - a + 1);
        p.segnalibro = static_cast<int>(s.doc.sommario.size()) + 1;
        s.doc.sommario.push_back({testo, p.livelloSommario, p.segnalibro});
        stringheSommario.push_back(testo);
        numPagSomm.push_back(0);
        numChPnts = static_cast<int>(stringheSommario.size());
    }
    // The blank lines under a heading go with it, or the heading would
    // still end a page with only its spacing after it; two at most: a
    // heading over a long run of blank lines (the room left for a picture
    // not given) would otherwise drag a whole page's worth with it.
    const bool vuoto = !HaTesto(p);
    if (!p.tieniConSeguente && vuoto && s.vuoteTenute < 2 && !s.doc.blocchi.empty())
        if (const auto* prima = std::get_if<RtfParagrafo>(&s.doc.blocchi.back()); prima && prima->tieniConSeguente) {
            p.tieniConSeguente = true;
            ++s.vuoteTenute;
        }
    if (!vuoto || !p.tieniConSeguente) s.vuoteTenute = 0;
    s.doc.blocchi.emplace_back(std::move(p));
    ScriviBlocchiFiniti();
}

void Scrivi(const std::string& testo, bool marcatori, bool simbolo, bool cr, TColor colore, int bordo, bool bs,
            bool bi, bool bsx, bool bdx)
{
    RichiediAperto();
    auto& s = S();
    if (!testo.empty() || cr) {
        auto& p = Paragrafo(colore, bordo, bs, bi, bsx, bdx);
        std::vector<RtfRun> runs;
        Converti(runs, testo, marcatori, simbolo, s.marcatori, {}, true);
        for (auto& r : runs) {
            if (!p.elementi.empty())
                if (auto ultimo = std::get_if<RtfRun>(&p.elementi.back()); ultimo && ultimo->formato == r.formato) {
                    ultimo->testo += r.testo;
                    continue;
                }
            p.elementi.emplace_back(std::move(r));
        }
    }
    if (cr) FineParagrafo();
}

void Immagine(const TBitmap& im, int allineamento, bool cr, TColor sfondo, int bordo, bool bs, bool bi, bool bsx,
              bool bdx, int scala)
{
    RichiediAperto();
    auto& s = S();
    const bool nuovo = !s.paragrafo;
    auto& p = Paragrafo(sfondo, bordo, bs, bi, bsx, bdx);
    if (nuovo && allineamento == 2) p.allineamento = 2;
    RtfImmagine r;
    r.png = im.Png();
    r.larghezzaPx = im.Width();
    r.altezzaPx = im.Height();
    r.scala = scala > 0 ? scala : 100;
    p.elementi.emplace_back(std::move(r));
    if (cr) FineParagrafo();
}

void TextBox(RtfFont font, float x1, float y1, float x2, float y2, const std::string& testo, int orientamento,
             TColor bordo, TColor riempimento, int stilePenna, int tipoRiempimento)
{
    RichiediAperto();
    RtfForma f;
    f.tipo = RtfForma::Tipo::TestoBox;
    f.x1 = x1;
    f.y1 = y1;
    f.x2 = x2;
    f.y2 = y2;
    f.spessoreCm = 0.02;
    f.coloreLinea = bordo;
    f.coloreRiempimento = riempimento;
    f.stilePenna = stilePenna;
    f.riempito = tipoRiempimento == 1;
    f.verticale = orientamento == 2;
    f.allineamentoTesto = Allineamento();
    Marcatori m;
    m.font = font;
    Converti(f.testo, testo, false, false, m, FormatoCorrente(m), false);
    for (auto& r : f.testo) r.formato.font = font;
    Paragrafo(clNone, 0, false, false, false, false).elementi.emplace_back(std::move(f));
}

// The columns' widths of a row: those given, unless the table is wider
// than the text and some column would fall under its least width when the
// writer narrows every column in proportion. Then those columns keep their
// least width (none more than its own), the others share the rest of the
// text's width in proportion, and the writer narrows nothing more. Decided
// on the columns, not the cells, so that joined cells keep their edges.
std::vector<int> LarghezzeColonneRiga(const Stato& s)
{
    const auto n = static_cast<std::size_t>(s.numCol);
    std::vector<int> w(n);
    long totale = 0;
    for (std::size_t j = 0; j < n; ++j) {
        w[j] = std::max(0, s.larghezze[j]);
        totale += w[j];
    }
    const long testo = LarghezzaTestoTwip(s.doc.impostazioni);
    if (s.minime.size() < n || totale <= testo)
        return w;
    const auto minima = [&](std::size_t j) { return std::clamp<long>(s.minime[j], 0, w[j]); };
    std::vector<bool> fissa(n, false);
    long fisso = 0, libero = totale;
    for (bool nuova = true; nuova;) {
        nuova = false;
        for (std::size_t j = 0; j < n; ++j)
            if (!fissa[j] && minima(j) > 0 && libero > 0 && w[j] * (testo - fisso) < minima(j) * libero) {
                fissa[j] = true;
                fisso += minima(j);
                libero -= w[j];
                nuova = true;
            }
        // More least widths than the text holds: narrowed as before.
        if (fisso >= testo || libero <= 0)
            return w;
    }
    if (fisso == 0)
        return w;
    std::vector<int> r(n);
    long cumFisso = 0, cumLibero = 0, prima = 0;
    for (std::size_t j = 0; j < n; ++j) {
        if (fissa[j])
            cumFisso += minima(j);
        else
            cumLibero += w[j];
        const long x = cumFisso + cumLibero * (testo - fisso) / libero;
        r[j] = static_cast<int>(x - prima);
        prima = x;
    }
    return r;
}

void Riga(std::span<const std::string> celle, std::span<const bool> unione, bool intestazione, TColor colore,
          bool marcatori)
{
    RichiediAperto();
    auto& s = S();
    if (!s.layout) throw ESituazioneNonPrevista("riga di tabella senza tabella aperta");
    if (s.numCol < 1 || s.numCol > kMaxColonne || static_cast<std::size_t>(s.numCol) > s.larghezze.size() ||
        static_cast<std::size_t>(s.numCol) > s.allineamenti.size() ||
        static_cast<std::size_t>(s.numCol) > s.grassetto.size() || static_cast<std::size_t>(s.numCol) > celle.size() ||
        (!unione.empty() && unione.size() + 1 < static_cast<std::size_t>(s.numCol)))
        throw ERangeError("colonne della tabella");
    if (s.paragrafo) FineParagrafo();
    if (!s.tabellaInCorso) {
        if (!s.doc.blocchi.empty()) TieniConLaTabella(s.doc.blocchi.back());
        ScriviBlocchi(s.doc.blocchi.size());
        RtfTabella t;
        t.bordi = s.bordi;
        t.allineamento = s.tabAlign;
        s.doc.blocchi.emplace_back(std::move(t));
        s.tabellaInCorso = true;
        s.righeScritte = 0;
    }
    auto& tab = std::get<RtfTabella>(s.doc.blocchi.back());
    RtfRiga riga;
    riga.intestazione = intestazione;
    const std::vector<int> larghezze = LarghezzeColonneRiga(s);
    for (int k = 0; k < s.numCol;) {
        int fine = k;
        while (!unione.empty() && fine + 1 < s.numCol && unione[fine]) ++fine;
        RtfCella c;
        for (int j = k; j <= fine; ++j) c.larghezza += larghezze[static_cast<std::size_t>(j)];
        int a = s.allineamenti[k];
        c.allineamento = a == 0 ? 0 : a == 2 ? 1 : a == 3 ? 3 : 2;
        c.sfondo = colore;
        RtfFormatoCarattere f;
        f.font = s.fontTabella;
        f.dimensione = std::clamp(StampaCharSize, 1, 1638);
        f.grassetto = intestazione || s.grassetto[k];
        Marcatori m;
        Converti(c.runs, celle[k], marcatori, false, m, f, false);
        riga.celle.push_back(std::move(c));
        k = fine + 1;
    }
    tab.righe.push_back(std::move(riga));
    s.paginaVuota = false;
    // A long table leaves memory as it grows: all but its last kRigheTenute
    // rows go to the file (no join reaches further back).
    if (tab.righe.size() >= 2 * kRigheTenute && s.doc.blocchi.size() == 1 && s.errore == 0) {
        const std::size_t n = tab.righe.size() - kRigheTenute;
        TFileDocumento& f = s.seguito ? *s.seguito : *s.uscita;
        if (s.emissione->PrimeRigheTabella(f.Buffer(), tab, n)) {
            const auto fine = tab.righe.begin() + static_cast<std::ptrdiff_t>(n);
            if (s.osservatore)
                s.righeOsservate.insert(s.righeOsservate.end(), std::make_move_iterator(tab.righe.begin()),
                                        std::make_move_iterator(fine));
            tab.righe.erase(tab.righe.begin(), fine);
            s.righeScritte += n;
            if (!f.ScaricaSeGrande()) ErroreScrittura(f.Errore());
        }
    }
}

} // namespace

TColor ColoreRtf(int indice)
{
    static constexpr TColor tabella[16] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0xFF00FF, 0x0000FF,
                                           0x00FFFF, 0xFFFFFF, 0x800000, 0x808000, 0x008000, 0x800080,
                                           0x000080, 0x008080, 0x808080, 0xC0C0C0};
    return indice >= 0 && indice < 16 ? tabella[indice] : clBlack;
}

bool Rtf_OpenDoc(const std::string& file, const std::string& intestazione, const std::string& piePagina,
                 float margineSx, float margineDx, float margineSup, float margineInf, bool intestazionePrimaPagina,
                 bool orizzontale, double, double, int primoCapitoloMenoUno, int primaPagina, const std::string&,
                 bool, bool, IRtfEditorInterno*, const void*, const void*)
{
    std::filesystem::path p(file);
    // The name must be one we may write: a file already there is opened
    // for writing, untouched; one that is not is made and removed at once,
    // so that nothing stands under the name before the document is whole.
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) {
        std::ofstream prova(p, std::ios::binary | std::ios::app);
        if (!prova) return false;
    } else {
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        ::close(fd);
        std::filesystem::remove(p, ec);
    }
    auto uscita = std::make_unique<TFileDocumento>(TFileDocumento::Accanto(p, ".tmp"));
    if (uscita->Errore() != 0) return false;
    auto& s = S();
    auto osservatore = std::move(s.osservatore);
    s = Stato{};
    s.osservatore = std::move(osservatore);
    s.aperto = true;
    s.file = p;
    s.uscita = std::move(uscita);
    s.emissione = std::make_unique<RtfEmissioneProgressiva>(s.doc);
    auto& imp = s.doc.impostazioni;
    imp.intestazione = intestazione;
    imp.piePagina = piePagina;
    imp.numeriPagina = !piePagina.empty();
    imp.margineSx = std::max(0.0f, margineSx);
    imp.margineDx = std::max(0.0f, margineDx);
    imp.margineSup = std::max(0.0f, margineSup);
    imp.margineInf = std::max(0.0f, margineInf);
    imp.intestazionePrimaPagina = intestazionePrimaPagina;
    imp.orizzontale = orizzontale;
    imp.primaPagina = std::max(1, primaPagina);
    // The opening first: it holds the fixed fonts and colours, all a report
    // names; a colour first named in the body is put in at the close.
    s.apertura = s.emissione->Intestazione();
    s.uscita->Buffer() = s.apertura;
    NomeFileComp = file;
    stringheSommario.clear();
    numPagSomm.clear();
    numChPnts = 0;
    StampaInitVar(primoCapitoloMenoUno);
    return true;
}

void Rtf_CloseDoc(bool, bool editorInterno, IRtfEditorInterno* finestra, bool)
{
    auto& s = S();
    if (!s.aperto) return;
    if (s.paragrafo) FineParagrafo();
    s.aperto = false;
    ScriviBlocchi(s.doc.blocchi.size());
    if (s.errore != 0) ErroreScrittura(s.errore);
    // The opening as the whole body gives it: when a colour was first named
    // after the open, the file is made again behind the right one (a report
    // names none: it goes as it was written).
    TFileDocumento* f = s.uscita.get();
    std::unique_ptr<TFileDocumento> rifatto;
    if (const std::string apertura = s.emissione->Intestazione(); apertura != s.apertura) {
        rifatto = std::make_unique<TFileDocumento>(TFileDocumento::Accanto(s.file, ".tmp"));
        if (rifatto->Errore() != 0) ErroreScrittura(rifatto->Errore());
        rifatto->Buffer() = apertura;
        if (!s.uscita->Copia(s.apertura.size(), s.uscita->Dimensione(), *rifatto))
            ErroreScrittura(s.uscita->Errore() != 0 ? s.uscita->Errore() : rifatto->Errore());
        s.uscita.reset();
        f = rifatto.get();
    }
    // Each table of contents in its place, with what follows it.
    if (s.seguito) {
        std::string sommario;
        s.emissione->Blocco(sommario, RtfSommario{});
        uint64_t da = 0;
        for (uint64_t a : s.posizioniSommario) {
            if (!s.seguito->Copia(da, a, *f)) ErroreScrittura(s.seguito->Errore() != 0 ? s.seguito->Errore() : f->Errore());
            f->Buffer() += sommario;
            da = a;
        }
        if (!s.seguito->Copia(da, s.seguito->Dimensione(), *f))
            ErroreScrittura(s.seguito->Errore() != 0 ? s.seguito->Errore() : f->Errore());
        s.seguito.reset();
    }
    f->Buffer() += "}\n";
    if (!f->Conferma(s.file)) ErroreScrittura(f->Errore());
    s.uscita.reset();
    rifatto.reset();
    ForzaCartellaSuDisco(s.file.parent_path().empty() ? std::filesystem::path(".") : s.file.parent_path());
    if (editorInterno && finestra) finestra->MostraDocumento(s.file);
}

bool Rtf_DocumentoAperto() { return S().aperto; }

const RtfDocumento& Rtf_Documento() { return S().doc; }

void Rtf_OsservaBlocchi(std::function<void(const RtfBlocco&)> osservatore)
{
    S().osservatore = std::move(osservatore);
}

void StampaInitVar(int n)
{
    auto& s = S();
    s.contatori.fill(0);
    s.contatori[0] = n;
    s.livello = 1;
}

#define RTF_ARGOMENTI const std::string &testo, TColor colore, int bordo, bool bs, bool bi, bool bsx, bool bdx
#define RTF_VALORI colore, bordo, bs, bi, bsx, bdx
void Stampa3(RTF_ARGOMENTI) { Scrivi(testo, false, false, false, RTF_VALORI); }
void StampaCr3(RTF_ARGOMENTI) { Scrivi(testo, false, false, true, RTF_VALORI); }
void StampaGen3(RTF_ARGOMENTI) { Scrivi(testo, true, false, false, RTF_VALORI); }
void StampaGenCr3(RTF_ARGOMENTI) { Scrivi(testo, true, false, true, RTF_VALORI); }
void StampaGen(RTF_ARGOMENTI) { Scrivi(testo, true, false, false, RTF_VALORI); }
void StampaGenCr(RTF_ARGOMENTI) { Scrivi(testo, true, false, true, RTF_VALORI); }
void Stampa(RTF_ARGOMENTI) { Scrivi(testo, false, false, false, RTF_VALORI); }
void StampaCr(RTF_ARGOMENTI) { Scrivi(testo, false, false, true, RTF_VALORI); }
void StampaSymbol(RTF_ARGOMENTI) { Scrivi(testo, false, true, false, RTF_VALORI); }
void StampaSymbolCr(RTF_ARGOMENTI) { Scrivi(testo, false, true, true, RTF_VALORI); }
#undef RTF_ARGOMENTI
#undef RTF_VALORI

void StampaSaltoPagina()
{
    RichiediAperto();
    auto& s = S();
    if (s.paragrafo) FineParagrafo();
    ChiudiTabellaInCorso();
    s.doc.blocchi.emplace_back(RtfSaltoPagina{});
    ScriviBlocchiFiniti();
    s.paginaVuota = true;
}

void Rtf_NuovaPagina() { StampaSaltoPagina(); }

void StampaSaltoPaginaSeNecessario()
{
    RichiediAperto();
    if (!S().paginaVuota || S().paragrafo) StampaSaltoPagina();
}

void IncrementaParagrafo(int livello)
{
    if (livello < 1 || livello > 6) throw ERangeError("livello di paragrafo " + std::to_string(livello));
    auto& s = S();
    s.contatori[livello - 1] = SommaChk(s.contatori[livello - 1], 1);
    for (int k = livello; k < 6; ++k) s.contatori[k] = 0;
    s.livello = livello;
}

std::string GeneraIndiceParagrafo()
{
    auto& s = S();
    std::string r;
    for (int k = 0; k < s.livello; ++k) {
        if (k) r += '.';
        r += std::to_string(s.contatori[k]);
    }
    return r;
}

void Rtf_AggiungiTab(float posizioneCm, uint8_t)
{
    S().tab.push_back(posizioneCm);
}

void Rtf_CancellaTab() { S().tab.clear(); }

void Rtf_StampaImmagine(const TBitmap& im, int allineamento, int, uint8_t, bool, TColor, int, TColor sfondo,
                        int spessoreBordo, bool bs, bool bi, bool bsx, bool bdx, int scala)
{
    Immagine(im, allineamento, false, sfondo, spessoreBordo, bs, bi, bsx, bdx, scala);
}

void Rtf_StampaImmagineCR(const TBitmap& im, int allineamento, int, uint8_t, bool, TColor, int, TColor sfondo,
                          int spessoreBordo, bool bs, bool bi, bool bsx, bool bdx, int scala)
{
    Immagine(im, allineamento, true, sfondo, spessoreBordo, bs, bi, bsx, bdx, scala);
}

void Rtf_Dis_Rettangolo(float x1, float y1, float x2, float y2, float spessore, TColor coloreLinea,
                        TColor coloreRiempimento, int stilePenna, int tipoRiempimento)
{
    RichiediAperto();
    RtfForma f;
    f.tipo = RtfForma::Tipo::Rettangolo;
    f.x1 = x1;
    f.y1 = y1;
    f.x2 = x2;
    f.y2 = y2;
    f.spessoreCm = spessore;
    f.coloreLinea = coloreLinea;
    f.coloreRiempimento = coloreRiempimento;
    f.stilePenna = stilePenna;
    f.riempito = tipoRiempimento == 1;
    Paragrafo(clNone, 0, false, false, false, false).elementi.emplace_back(std::move(f));
}

void Rtf_Dis_TextBox(float x1, float y1, float x2, float y2, const std::string& testo, bool, int orientamento,
                     TColor bordo, TColor riempimento, int stilePenna, int tipoRiempimento)
{
    TextBox(RtfFont::TimesNewRoman, x1, y1, x2, y2, testo, orientamento, bordo, riempimento, stilePenna,
            tipoRiempimento);
}

void Rtf_Dis_TextBoxA(float x1, float y1, float x2, float y2, const std::string& testo, bool, int orientamento,
                      TColor bordo, TColor riempimento, int stilePenna, int tipoRiempimento)
{
    TextBox(RtfFont::Arial, x1, y1, x2, y2, testo, orientamento, bordo, riempimento, stilePenna, tipoRiempimento);
}

void Rtf_Dis_TextBox_CN(float x1, float y1, float x2, float y2, const std::string& testo, bool, int orientamento,
                        TColor bordo, TColor riempimento, int stilePenna, int tipoRiempimento)
{
    TextBox(RtfFont::CourierNew, x1, y1, x2, y2, testo, orientamento, bordo, riempimento, stilePenna,
            tipoRiempimento);
}

void Rtf_Dis_Linea(float x1, float y1, float x2, float y2, float spessore, TColor colore, int stilePenna)
{
    RichiediAperto();
    RtfForma f;
    f.tipo = RtfForma::Tipo::Linea;
    f.x1 = x1;
    f.y1 = y1;
    f.x2 = x2;
    f.y2 = y2;
    f.spessoreCm = spessore;
    f.coloreLinea = colore;
    f.stilePenna = stilePenna;
    Paragrafo(clNone, 0, false, false, false, false).elementi.emplace_back(std::move(f));
}

void Rtf_InserisciSommarioTOC()
{
    RichiediAperto();
    auto& s = S();
    if (s.paragrafo) FineParagrafo();
    ChiudiTabellaInCorso();
    s.doc.blocchi.emplace_back(RtfSommario{});
    ScriviBlocchiFiniti();
    s.paginaVuota = false;
}

void Rtf_ApriTabella(bool flagBordi, int tabAlign, int numCol, std::span<const int32_t> larghezze,
                     std::span<const int32_t> allineamenti, std::span<const bool> colonneGrassetto,
                     const std::string& nomeFont, TColor, bool, bool)
{
    RichiediAperto();
    if (numCol < 1 || numCol > kMaxColonne || static_cast<std::size_t>(numCol) > larghezze.size() ||
        static_cast<std::size_t>(numCol) > allineamenti.size() ||
        static_cast<std::size_t>(numCol) > colonneGrassetto.size())
        throw ERangeError("colonne della tabella: " + std::to_string(numCol));
    auto& s = S();
    if (s.paragrafo) FineParagrafo();
    s.layout = true;
    s.tabellaInCorso = false;
    s.bordi = flagBordi;
    s.tabAlign = tabAlign;
    s.numCol = numCol;
    s.larghezze = larghezze;
    s.minime = {};
    s.allineamenti = allineamenti;
    s.grassetto = colonneGrassetto;
    s.fontTabella = nomeFont == "Arial" ? RtfFont::Arial
                    : nomeFont == "Courier New" ? RtfFont::CourierNew
                                                : RtfFont::TimesNewRoman;
}

void Rtf_LarghezzeMinimeTabella(std::span<const int32_t> minime)
{
    RichiediAperto();
    S().minime = minime;
}

void Rtf_RigaTabella(std::span<const std::string> celle, bool intestazione, TColor colore, bool, bool)
{
    Riga(celle, {}, intestazione, colore, false);
}

void Rtf_RigaTabella(std::span<const std::string> celle, std::span<const bool> unione, bool intestazione,
                     TColor colore, bool, bool)
{
    Riga(celle, unione, intestazione, colore, false);
}

void Rtf_RigaTabellaGen(std::span<const std::string> celle, bool intestazione, TColor colore, bool, bool)
{
    Riga(celle, {}, intestazione, colore, true);
}

void Rtf_RigaTabellaGen(std::span<const std::string> celle, std::span<const bool> unione, bool intestazione,
                        TColor colore, bool, bool)
{
    Riga(celle, unione, intestazione, colore, true);
}

void Rtf_UnisciCelle(int, int colonna, int rigaDa, int rigaA)
{
    RichiediAperto();
    auto& blocchi = S().doc.blocchi;
    auto it = std::find_if(blocchi.rbegin(), blocchi.rend(),
                           [](const RtfBlocco& b) { return std::holds_alternative<RtfTabella>(b); });
    if (it == blocchi.rend()) throw ESituazioneNonPrevista("unione di celle senza tabella");
    auto& righe = std::get<RtfTabella>(*it).righe;
    // Rows are counted from the table's first; those already in the file
    // are no longer here.
    const int scritte = static_cast<int>(S().righeScritte);
    if (rigaDa < 0 || rigaA < rigaDa || rigaA - scritte >= static_cast<int>(righe.size()) || colonna < 0)
        throw ERangeError("celle da unire");
    if (rigaDa < scritte) throw ESituazioneNonPrevista("unione di celle di righe già scritte nel file");
    rigaDa -= scritte;
    rigaA -= scritte;
    if (rigaA == rigaDa) return;
    for (int r = rigaDa; r <= rigaA; ++r) {
        auto& celle = righe[r].celle;
        if (colonna >= static_cast<int>(celle.size())) throw ERangeError("colonna da unire");
        celle[colonna].unioneVerticaleInizio = r == rigaDa;
        celle[colonna].unioneVerticaleSegue = r != rigaDa;
    }
}

void Rtf_ChiudiTabella()
{
    S().tabellaInCorso = false;
}

} // namespace vantor
