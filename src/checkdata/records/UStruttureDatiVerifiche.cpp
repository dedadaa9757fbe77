#include "checkdata/records/UStruttureDatiVerifiche.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <map>

#include "checkdata/records/UGuardiaFileDellaFase.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"

namespace checkdata {

namespace fs = std::filesystem;
using vantor::EFileDanneggiato;
using vantor::ERangeError;
using vantor::TFlusso;
using vantor::TFlussoFile;

namespace {
fs::path& BaseLavoro()
{
    static fs::path base;
    return base;
}
} // namespace

void ImpostaNomeFileTmp(const fs::path& base)
{
    // A family still open on the last project's folder would be read and
    // written in place of this one's: a new base closes them.
    if (base != BaseLavoro())
        for (auto* f : {&FileCampate(), &FileColonne(), &FileColonneMod(), &FilePareti(), &FileNodiStru(),
                        &FileTravate(), &FileTabPil()})
            if (f->Aperto())
                f->Chiudi();
    BaseLavoro() = base;
}
const fs::path& NomeFileTmp() { return BaseLavoro(); }

fs::path NomeFileLavoro(const std::string& suffisso)
{
    if (BaseLavoro().empty())
        throw vantor::EMovra("Nessun archivio aperto: cartella di lavoro non definita");
    return fs::path(BaseLavoro().string() + suffisso);
}

// ---------------------------------------------------------------------------
// PGA record.

void TPGALamda::Azzera()
{
    // Indexed, never through a double&: the record is packed and its values
    // may sit off their natural alignment.
    for (int i = 0; i < 6; ++i)
        VetPga[i] = std::numeric_limits<double>::max();
}

double TPGALamda::Pga() const
{
    double m = std::numeric_limits<double>::max();
    for (int i = 0; i < 6; ++i)
        m = std::min(m, double{VetPga[i]});
    return m;
}

bool TPGALamda::Trovata() const { return Pga() < SogliaTrovata; }

bool TPGALamda::Trovata(uint8_t indice) const
{
    if (indice > 5)
        vantor::LanciaRangeError(indice, 0, 5);
    return VetPga[indice] < SogliaTrovata;
}

std::string TPGALamda::AsString() const
{
    if (!Trovata())
        return "Non trovato";
    static const char* const etichette[6] = {"PreFle", "TaglioTors", "CapDef", "PortFond", "Nodo", "Tamponamento"};
    std::string s = vantor::Format("%5.3fg (", {Pga()});
    bool primo = true;
    for (int i = 0; i < 6; ++i) {
        if (VetPga[i] < SogliaTrovata) {
            if (!primo)
                s += ",";
            s += etichette[i];
            primo = false;
        }
    }
    return s + ")";
}

void TPGALamda::Scrivi(TFlusso& s) const
{
    for (int i = 0; i < 6; ++i)
        s.ScriviDouble(VetPga[i]);
}

void TPGALamda::Leggi(TFlusso& s)
{
    for (int i = 0; i < 6; ++i)
        VetPga[i] = s.LeggiDouble();
}

bool AggiornaPGALamda(const TConversionePGA& pga, uint8_t tipoVerifica, uint8_t maschera, double x, TPGALamda& lamda)
{
    if ((pga.TipoIntervento == 1 || pga.TipoIntervento == 2) && pga.PgaAncoratiSpettro)
        x = pga.PgaAncoratiSpettro(x, tipoVerifica, pga.Contesto);
    bool abbassato = false;
    for (int i = 0; i < 6; ++i) {
        if ((maschera & (1u << i)) == 0)
            continue;
        // An undecided comparison (a NaN on either side) stores X as well.
        if (!(lamda.VetPga[i] <= x)) {
            lamda.VetPga[i] = x;
            abbassato = true;
        }
    }
    return abbassato;
}

std::string DescrizioneStatoTensionale(vantor::TNormativa codice)
{
    return codice == vantor::TNormativa::DM2018 ? "Stato limite di limitazione delle tensioni" : "Stato Tensionale";
}

bool RapportoSleSuperato(float rapporto)
{
    return vantor::Matematica::confrS(rapporto, 1.0, 2) >= 0;
}

// ---------------------------------------------------------------------------
// Member lists.

int32_t TListaElem::Conta() const
{
    return std::max<int32_t>(0, static_cast<int32_t>(Id.size()) - 1);
}

void TListaElem::SettaLen(int32_t n)
{
    if (n < 0)
        throw ERangeError("numero di aste " + std::to_string(n));
    const auto m = static_cast<std::size_t>(n) + 1;
    Id.resize(m);
    Luci.resize(m);
    NSez.resize(m);
    AlzoRad.resize(m);
    NonInvert.resize(m);
    Segmenti.resize(m);
    Quote.resize(m + 1);
    Nodi.resize(m + 1);
}

void TListaElem::FileWrite(TFlusso& s) const
{
    const int32_t n = Conta();
    s.ScriviInteger(n);
    if (n <= 0)
        return;
    for (int32_t i = 1; i <= n; ++i) {
        const auto& id = vantor::At(Id, i);
        s.ScriviInteger(id.Glob);
        s.ScriviInteger(id.LocPia);
        s.ScriviInteger(id.LocNum);
        s.ScriviSingle(vantor::At(Luci, i));
        s.ScriviByte(vantor::At(NSez, i));
        s.ScriviSingle(vantor::At(AlzoRad, i));
        s.ScriviBoolean(vantor::At(NonInvert, i) != 0);
        s.ScriviByte(vantor::At(Segmenti, i));
    }
    for (int32_t j = 1; j <= n + 1; ++j) {
        s.ScriviSingle(vantor::At(Quote, j));
        s.ScriviInteger(vantor::At(Nodi, j));
    }
}

void TListaElem::FileRead(TFlusso& s)
{
    Azzera();
    const int32_t n = s.LeggiInteger();
    if (n < 0)
        throw EFileDanneggiato("File danneggiato: numero di aste negativo (" + std::to_string(n) + ")");
    if (n == 0)
        return;
    // 23 bytes per member and 8 per end: a count beyond the remaining bytes
    // comes from a damaged file.
    if (static_cast<int64_t>(n) * 31 + 8 > s.Rimanenti())
        throw EFileDanneggiato("File danneggiato o incompleto: numero di aste non valido (" + std::to_string(n) + ")");
    SettaLen(n);
    for (int32_t i = 1; i <= n; ++i) {
        auto& id = Id[static_cast<std::size_t>(i)];
        id.Glob = s.LeggiInteger();
        id.LocPia = s.LeggiInteger();
        id.LocNum = s.LeggiInteger();
        Luci[static_cast<std::size_t>(i)] = s.LeggiSingle();
        NSez[static_cast<std::size_t>(i)] = s.LeggiByte();
        AlzoRad[static_cast<std::size_t>(i)] = s.LeggiSingle();
        NonInvert[static_cast<std::size_t>(i)] = s.LeggiByte();
        Segmenti[static_cast<std::size_t>(i)] = s.LeggiByte();
    }
    for (int32_t j = 1; j <= n + 1; ++j) {
        Quote[static_cast<std::size_t>(j)] = s.LeggiSingle();
        Nodi[static_cast<std::size_t>(j)] = s.LeggiInteger();
    }
}

void TElemsAsteVerif::Alloca()
{
    if (Num < 0)
        throw ERangeError("numero di aste " + std::to_string(Num));
    const auto n = static_cast<std::size_t>(Num);
    IdGlob.resize(n);
    NSez.resize(n);
    Luci.resize(n);
    LuciSef.resize(n);
    LuciAssi.resize(n);
    IndSef.resize(n);
    AstaNonInv.resize(n);
    AlzoRad.resize(n);
    NodiInp.resize(n > 0 ? n + 1 : 0);
}

void TElemsAsteVerif::Ridimenziona(int32_t n)
{
    Num = n;
    Alloca();
}

void TElemsAsteVerif::Incrementa()
{
    Num = vantor::SommaChk(Num, 1);
    Alloca();
}

void TElemsAsteVerif::Decrementa()
{
    Num = vantor::DifferenzaChk(Num, 1);
    Alloca();
}

void TElemsAsteVerif::Clear()
{
    Num = 0;
    Alloca();
}

// ---------------------------------------------------------------------------
// Result files.

TFileRisultati::TFileRisultati(std::string suffisso, std::string suffissoCompagno)
    : suffisso_(std::move(suffisso)), suffissoCompagno_(std::move(suffissoCompagno))
{
}

TFileRisultati::~TFileRisultati() = default;

void TFileRisultati::ControllaIndice(int64_t numrec)
{
    if (numrec < 0 || numrec >= MaxRecord)
        throw ERangeError("indice di record " + std::to_string(numrec) + " fuori dall'intervallo 0..9999");
}

void TFileRisultati::Apri(bool azzera)
{
    if (Aperto())
        return;
    const fs::path nome = NomeFileLavoro(suffisso_);
    const bool crea = azzera || !fs::exists(nome);
    if (crea) {
        ContaScritturaRecordVerifiche(nome);
        ContaCreazioneFileRecord(nome);
    }
    const auto modo = crea ? TFlussoFile::Modo::Crea : TFlussoFile::Modo::LeggiScrivi;
    auto f = std::make_unique<TFlussoFile>(nome, modo);
    if (crea)
        f->ScriviZeri(static_cast<std::size_t>(DimIntestazione));
    else if (f->Dimensione() < DimIntestazione)
        throw EFileDanneggiato("File danneggiato o incompleto: \"" + nome.filename().string() +
                               "\" non contiene l'indice dei record");
    std::unique_ptr<TFlussoFile> c;
    if (!suffissoCompagno_.empty())
        c = std::make_unique<TFlussoFile>(NomeFileLavoro(suffissoCompagno_), modo);
    flusso_ = std::move(f);
    compagno_ = std::move(c);
    daCopia_ = false;
    DimenticaSlot();
    liberi_.clear();
}

void TFileRisultati::ApriCopiandoSlot(bool azzera, TFileRisultati* origine)
{
    const fs::path nome = NomeFileLavoro(suffisso_);
    std::unique_ptr<TFlussoFile> f;
    if (azzera) {
        if (!origine || !origine->Aperto())
            throw vantor::EMovra("Il file \"" + (origine ? origine->Suffisso() : std::string("?")) +
                                 "\" deve essere aperto per crearne la copia \"" + suffisso_ + "\"");
        std::vector<uint8_t> slot(static_cast<std::size_t>(DimIntestazione));
        auto& o = origine->Flusso();
        o.Posiziona(0);
        o.LeggiBytes(slot.data(), slot.size());
        f = std::make_unique<TFlussoFile>(nome, TFlussoFile::Modo::Crea);
        f->ScriviBytes(slot.data(), slot.size());
    } else if (fs::exists(nome)) {
        f = std::make_unique<TFlussoFile>(nome, TFlussoFile::Modo::LeggiScrivi);
    } else {
        // Created empty: its first write finds no slot table and is refused
        // as damaged instead of writing into nothing.
        f = std::make_unique<TFlussoFile>(nome, TFlussoFile::Modo::Crea);
    }
    flusso_ = std::move(f);
    daCopia_ = true;
    DimenticaSlot();
    liberi_.clear();
}

void TFileRisultati::DimenticaSlot()
{
    std::lock_guard<std::mutex> g(riempimentoSlot_);
    slotPronti_.store(false, std::memory_order_release);
    slot_.clear();
}

namespace {
std::mutex mutexErroriChiusura;
std::map<std::string, std::string>& ErroriChiusura()
{
    static std::map<std::string, std::string> m;
    return m;
}
} // namespace

std::optional<std::string> ErroreChiusuraRecord(const fs::path& file)
{
    std::lock_guard<std::mutex> l(mutexErroriChiusura);
    auto& m = ErroriChiusura();
    const auto it = m.find(file.string());
    if (it == m.end())
        return std::nullopt;
    std::string e = std::move(it->second);
    m.erase(it);
    return e;
}

void TFileRisultati::Chiudi()
{
    DimenticaSlot();
    liberi_.clear();
    // The streams' own destructors would drop a failed last write unseen.
    std::string errore;
    std::vector<fs::path> file;
    for (auto* f : {&flusso_, &compagno_}) {
        if (!*f)
            continue;
        file.push_back((*f)->Percorso());
        try {
            (*f)->Svuota();
        } catch (const std::exception& e) {
            if (errore.empty())
                errore = e.what();
        }
        f->reset();
    }
    if (errore.empty())
        return;
    // Half written: emptied, so that no reader takes it for whole (an empty
    // family file is built again by the next run).
    std::error_code ec;
    for (const auto& p : file)
        fs::resize_file(p, 0, ec);
    try {
        std::lock_guard<std::mutex> l(mutexErroriChiusura);
        ErroriChiusura()[NomeFileLavoro(suffisso_).string()] = errore;
    } catch (...) {
    }
}

void TFileRisultati::Svuota()
{
    if (flusso_)
        flusso_->Svuota();
    if (compagno_)
        compagno_->Svuota();
}

namespace {
thread_local const TFileRisultati* fileDellaFase = nullptr;
} // namespace

TGuardiaFileDellaFase::TGuardiaFileDellaFase(const TFileRisultati* f) : prima_(fileDellaFase) { fileDellaFase = f; }

TGuardiaFileDellaFase::~TGuardiaFileDellaFase() { fileDellaFase = prima_; }

void ControllaGuardiaFileDellaFase(const TFileRisultati* f, const std::string& suffisso)
{
    if (fileDellaFase == f)
        throw ELetturaFileDellaFase("Errore interno: una verifica legge il file \"" + suffisso +
                                    "\" che la sua stessa fase sta scrivendo");
}

TFlussoFile& TFileRisultati::Flusso()
{
    ControllaGuardiaFileDellaFase(this, suffisso_);
    if (!flusso_)
        throw vantor::EMovra("File dei risultati \"" + suffisso_ + "\" non aperto");
    return *flusso_;
}

TFlussoFile& TFileRisultati::Compagno()
{
    ControllaGuardiaFileDellaFase(this, suffisso_);
    if (!compagno_)
        throw vantor::EMovra("File dei risultati \"" + suffissoCompagno_ + "\" non aperto");
    return *compagno_;
}

int64_t TFileRisultati::LeggiSlot(int64_t k)
{
    ControllaGuardiaFileDellaFase(this, suffisso_);
    if (k < 0 || k >= NumSlot)
        throw ERangeError("indice " + std::to_string(k) + " nella tabella dei record");
    if (!slotPronti_.load(std::memory_order_acquire)) {
        // Only the fill is locked: the stream is read once, by one worker,
        // and the others wait for the table it publishes.
        std::lock_guard<std::mutex> g(riempimentoSlot_);
        if (!slotPronti_.load(std::memory_order_relaxed)) {
            auto& s = Flusso();
            if (s.Dimensione() < DimIntestazione)
                throw EFileDanneggiato("File danneggiato o incompleto: \"" + s.Percorso().filename().string() +
                                       "\" non contiene l'indice dei record");
            std::vector<int64_t> t(static_cast<std::size_t>(NumSlot));
            static_assert(std::endian::native == std::endian::little, "little-endian host expected");
            s.Posiziona(0);
            s.LeggiBytes(t.data(), static_cast<std::size_t>(DimIntestazione));
            slot_ = std::move(t);
            slotPronti_.store(true, std::memory_order_release);
        }
    }
    return slot_[static_cast<std::size_t>(k)];
}

void TFileRisultati::ScriviSlot(int64_t k, int64_t v)
{
    auto& s = Flusso();
    s.Posiziona(8 * k);
    s.ScriviInt64(v);
    // Writes come from the file's own phase alone, never beside its readers.
    if (slotPronti_.load(std::memory_order_acquire))
        slot_[static_cast<std::size_t>(k)] = v;
}

int64_t TFileRisultati::Conteggio()
{
    const int64_t c = LeggiSlot(0);
    if (c < 0 || c > MaxRecord)
        throw EFileDanneggiato("File danneggiato: numero di record non valido (" + std::to_string(c) + ") in \"" +
                               Flusso().Percorso().filename().string() + "\"");
    return c;
}

void TFileRisultati::ScriviConteggio(int64_t n)
{
    if (n < 0 || n > MaxRecord)
        throw ERangeError("numero di record " + std::to_string(n) + " fuori dall'intervallo 0..10000");
    ScriviSlot(0, n);
}

int64_t TFileRisultati::SlotRecord(int64_t numrec)
{
    ControllaIndice(numrec);
    const int64_t p = LeggiSlot(numrec + 1);
    if (p < 0 || (p > 0 && p < DimIntestazione))
        throw EFileDanneggiato("File danneggiato: posizione non valida del record " + std::to_string(numrec) +
                               " in \"" + Flusso().Percorso().filename().string() + "\"");
    return p;
}

int64_t TFileRisultati::PosizioneLettura(int64_t numrec)
{
    ControllaIndice(numrec);
    const int64_t c = Conteggio();
    if (numrec > c)
        return 0;
    const int64_t p = SlotRecord(numrec);
    if (p == 0)
        return 0;
    if (p >= Flusso().Dimensione()) {
        // A file made from another family's slot table holds records that
        // were never copied: they read as absent.
        if (daCopia_)
            return 0;
        throw EFileDanneggiato("File danneggiato o incompleto: il record " + std::to_string(numrec) + " di \"" +
                               Flusso().Percorso().filename().string() + "\" è oltre la fine del file");
    }
    return p;
}

int64_t TFileRisultati::AssegnaPosizione(int64_t numrec)
{
    ControllaIndice(numrec);
    const int64_t c = Conteggio();
    // A rewrite leaves the count as it is in the table in memory, which the
    // run's workers read beside the writer; the file still gets it first, so
    // that a full disk stops the write there, before the record's bytes are
    // pending in the stream (a family file whose close fails is emptied).
    if (numrec + 1 > c) {
        ScriviSlot(0, numrec + 1);
    } else {
        auto& s = Flusso();
        s.Posiziona(0);
        s.ScriviInt64(c);
    }
    int64_t p = SlotRecord(numrec);
    if (p == 0) {
        p = Flusso().Dimensione();
        ScriviSlot(numrec + 1, p);
    }
    return p;
}

int64_t TFileRisultati::RicollocaCresciuto(int64_t numrec, int64_t vecchia, int64_t lunghezzaVecchia,
                                           int64_t lunghezza)
{
    ControllaIndice(numrec);
    const int64_t dim = Flusso().Dimensione();
    // The old place joins the free ones it touches.
    int64_t a = vecchia, b = std::min(dim, vecchia + lunghezzaVecchia);
    auto it = std::lower_bound(liberi_.begin(), liberi_.end(), std::pair{a, a});
    if (it != liberi_.begin() && std::prev(it)->second >= a)
        --it;
    auto fine = it;
    while (fine != liberi_.end() && fine->first <= b) {
        a = std::min(a, fine->first);
        b = std::max(b, fine->second);
        ++fine;
    }
    it = liberi_.insert(liberi_.erase(it, fine), {a, b});
    const auto tiene = [&](const std::pair<int64_t, int64_t>& l) {
        return l.second - l.first >= lunghezza || l.second >= dim;
    };
    // Its own place joined to its neighbours' first. What it leaves there
    // stays on the side of its old place: a run checks a line's spans one
    // after another, either way, and the next to grow is that neighbour.
    int64_t p = dim;
    if (tiene(*it)) {
        p = it->second < dim && vecchia == it->first ? it->second - lunghezza : it->first;
    } else {
        // Else the first that holds it; one reaching the end holds any.
        const auto l = std::find_if(liberi_.begin(), liberi_.end(), tiene);
        if (l != liberi_.end()) {
            it = l;
            p = l->first;
        }
    }
    if (p < dim) {
        // Taken from its start, or up to (or past) its end.
        if (p + lunghezza >= it->second)
            it->second = p;
        else
            it->first = p + lunghezza;
        if (it->second <= it->first)
            liberi_.erase(it);
    }
    ScriviSlot(numrec + 1, p);
    return p;
}

TAperturaAutomatica::TAperturaAutomatica(TFileRisultati& f) : f_(f), aperto_(!f.Aperto())
{
    if (aperto_)
        f_.Apri(false);
}

TAperturaAutomatica::~TAperturaAutomatica()
{
    if (aperto_)
        f_.Chiudi();
}

namespace {
// True when the n bytes at p of s are all zero (a gap never written).
bool RegioneVuota(TFlusso& s, int64_t p, int64_t n)
{
    const int64_t fine = std::min(s.Dimensione(), p + n);
    if (p >= fine)
        return true;
    std::vector<uint8_t> buf(static_cast<std::size_t>(fine - p));
    s.Posiziona(p);
    s.LeggiBytes(buf.data(), buf.size());
    return std::all_of(buf.begin(), buf.end(), [](uint8_t b) { return b == 0; });
}

// Writes the n bytes of `dati` at p, handing the operating system only the
// pages of the file whose bytes change: a check fills a few of a span's
// several hundred kilobytes, and writing the rest again costs as much as
// the check (zeros never written stay holes of the file). What is on the
// file at p is taken from the record's reader (`suFile`) or read first; the
// bytes past its end are written as they are.
// The file ends holding the same bytes as after a plain write of all n.
void ScriviCambiati(TFlussoFile& s, int64_t p, const uint8_t* dati, std::size_t n, const TImmagineRecord* suFile)
{
    constexpr int64_t Pagina = 4096;
    const int64_t dim = s.Dimensione();
    const std::size_t dentro = p < dim ? static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(n), dim - p)) : 0;
    // A small record is written whole: one page or two cost less than
    // reading them first.
    if (dentro < static_cast<std::size_t>(4 * Pagina)) {
        s.Posiziona(p);
        s.ScriviBytes(dati, n);
        return;
    }
    // What is on the file: as the record's reader took it, or read here.
    static thread_local std::vector<uint8_t> letti;
    const uint8_t* vecchi = nullptr;
    if (suFile && suFile->Posizione == p && suFile->Byte.size() >= dentro) {
        vecchi = suFile->Byte.data();
    } else {
        letti.resize(dentro);
        s.Posiziona(p);
        s.LeggiBytes(letti.data(), dentro);
        vecchi = letti.data();
    }
    const auto scrivi = [&](std::size_t da, std::size_t a) {
        s.Posiziona(p + static_cast<int64_t>(da));
        s.ScriviBytes(dati + da, a - da);
    };
    // Pages of the file, not of the record: a page written is a page the
    // file system handles whole.
    std::size_t inizioCambiati = dentro; // start of the changed run in hand
    for (std::size_t i = 0; i < dentro;) {
        const auto fine = static_cast<std::size_t>(
            std::min<int64_t>(static_cast<int64_t>(dentro), ((p + static_cast<int64_t>(i)) / Pagina + 1) * Pagina - p));
        const bool cambiato = std::memcmp(dati + i, vecchi + i, fine - i) != 0;
        if (cambiato && inizioCambiati == dentro)
            inizioCambiati = i;
        else if (!cambiato && inizioCambiati != dentro) {
            scrivi(inizioCambiati, i);
            inizioCambiati = dentro;
        }
        i = fine;
    }
    if (inizioCambiati != dentro)
        scrivi(inizioCambiati, dentro);
    if (dentro < n)
        scrivi(dentro, n);
    s.Posiziona(p + static_cast<int64_t>(n));
}
} // namespace

void PrendiImmagineRecord(TFlusso& s, int64_t p, TImmagineRecord& img)
{
    const int64_t fine = s.Posizione();
    img.Posizione = 0;
    img.Byte.resize(static_cast<std::size_t>(fine - p));
    s.Posiziona(p);
    s.LeggiBytes(img.Byte.data(), img.Byte.size());
    img.Posizione = p;
}

void ScriviRecordSerializzatoImpl(TFileRisultati& f, int64_t numrec, TScrittoreRecord& w,
                                  int64_t (*misura)(TFlusso&, int64_t, void*), void* ctx, const TImmagineRecord* suFile)
{
    auto& s = f.Flusso();
    ContaScritturaRecordVerifiche(s.Percorso());
    const int64_t len = w.Corpo.Dimensione();
    int64_t p = f.SlotRecord(numrec);
    // A rewrite must fit in the place of the first version, unless the
    // record may grow: then it moves to a place left free or to the end.
    bool inCoda = false;
    int64_t vecchia = 0;
    if (p > 0 && p < s.Dimensione() && !(f.DaCopiaSlot() && RegioneVuota(s, p, len))) {
        vecchia = misura(s, p, ctx);
        inCoda = len > vecchia && w.PuoCrescere && !f.DaCopiaSlot();
        if (len > vecchia && !inCoda)
            throw vantor::EMovra("Impossibile riscrivere il record " + std::to_string(numrec) + " di \"" +
                                 s.Percorso().filename().string() + "\": la nuova versione (" +
                                 std::to_string(len) + " byte) è più lunga della precedente (" +
                                 std::to_string(vecchia) + " byte)");
    }
    // A payload rewritten in place must keep its section count.
    for (const auto& pl : w.Payload) {
        const int64_t vecchio = *pl.IndRis;
        if (vecchio <= 0)
            continue;
        // In a copy made from another family's slots a payload may not have
        // been copied yet: its place is still a gap of zeros.
        if (f.DaCopiaSlot() && RegioneVuota(s, vecchio, static_cast<int64_t>(pl.Dati.size())))
            continue;
        if (vecchio + static_cast<int64_t>(pl.Dati.size()) > s.Dimensione() && vecchio < s.Dimensione())
            throw EFileDanneggiato("File danneggiato: risultati di un'asta oltre la fine del file");
        if (vecchio < s.Dimensione()) {
            s.Posiziona(vecchio + static_cast<int64_t>(pl.OffNumSez));
            const uint8_t nVecchio = s.LeggiByte();
            if (nVecchio != pl.Dati[pl.OffNumSez])
                throw vantor::EMovra("Impossibile riscrivere i risultati dell'asta: il numero di sezioni è cambiato (" +
                                     std::to_string(nVecchio) + " -> " + std::to_string(pl.Dati[pl.OffNumSez]) + ")");
        }
    }
    p = f.AssegnaPosizione(numrec);
    if (inCoda)
        p = f.RicollocaCresciuto(numrec, p, vecchia, len);
    // New payloads go after every byte of the record and of the file.
    int64_t base = std::max(s.Dimensione(), p + len);
    for (auto& pl : w.Payload) {
        if (*pl.IndRis == 0) {
            *pl.IndRis = base;
            base += static_cast<int64_t>(pl.Dati.size());
        }
        w.Corpo.Posiziona(static_cast<int64_t>(pl.PosIndRis));
        w.Corpo.ScriviInt64(*pl.IndRis);
    }
    ScriviCambiati(s, p, w.Corpo.Dati().data(), w.Corpo.Dati().size(), suFile);
    for (const auto& pl : w.Payload) {
        if (*pl.IndRis > s.Dimensione()) {
            // Zeros up to the payload's place, as a file extended by a seek.
            s.Posiziona(s.Dimensione());
            s.ScriviZeri(static_cast<std::size_t>(*pl.IndRis - s.Dimensione()));
        }
        s.Posiziona(*pl.IndRis);
        s.ScriviBytes(pl.Dati.data(), pl.Dati.size());
    }
}

TFileRisultati& FileCampate()
{
    static TFileRisultati f(".Campate", ".Campate2");
    return f;
}
TFileRisultati& FileColonne()
{
    static TFileRisultati f(".Colonne");
    return f;
}
TFileRisultati& FileColonneMod()
{
    static TFileRisultati f(".ColonneMod");
    return f;
}
TFileRisultati& FilePareti()
{
    static TFileRisultati f(".Pareti", ".Pareti_RisVer");
    return f;
}
TFileRisultati& FileNodiStru()
{
    static TFileRisultati f(".NodiStru");
    return f;
}
TFileRisultati& FileTravate()
{
    static TFileRisultati f(".Travate");
    return f;
}
TFileRisultati& FileTabPil()
{
    static TFileRisultati f(".TabPil");
    return f;
}

// ---------------------------------------------------------------------------
// Steel and timber blocks.

namespace {
void ScriviPayload(TScrittoreRecord& w, int64_t& indRis, std::size_t posIndRis, const vantor::TFlussoMemoria& m,
                   std::size_t offNumSez)
{
    w.Payload.push_back({posIndRis, &indRis, m.Dati(), offNumSez});
}

// Moves to a block's payload and back again.
class TSaltoPayload {
public:
    TSaltoPayload(TFlusso& s, int64_t ind) : s_(s), ritorno_(s.Posizione())
    {
        if (ind >= s.Dimensione())
            throw EFileDanneggiato("File danneggiato o incompleto: risultati di un'asta oltre la fine del file");
        s.Posiziona(ind);
    }
    ~TSaltoPayload() { s_.Posiziona(ritorno_); }

private:
    TFlusso& s_;
    int64_t ritorno_;
};
} // namespace

void TCampataColonnaMeSlu::ScriveDati(TScrittoreRecord& w)
{
    w.Corpo.ScriviBoolean(Eseguita);
    const auto pos = static_cast<std::size_t>(w.Corpo.Posizione());
    w.Corpo.ScriviInt64(IndRis);
    if (!Eseguita)
        return;
    vantor::TFlussoMemoria m;
    Input.Scrivi(m);
    Geom.Scrivi(m);
    Az.Scrivi(m, Geom.NumSez());
    quarnet::Salva_Stream_OutPut(m, Output);
    Range.Scrivi(m);
    ScriviPayload(w, IndRis, pos, m, quarnet::TPontar_Input::Dimensione + 16);
}

void TCampataColonnaMeSlu::LeggeDati(TFlusso& s, bool conPayload)
{
    const bool eseguita = s.LeggiBoolean();
    const int64_t indRis = s.LeggiInt64();
    if (!conPayload) {
        Eseguita = eseguita, IndRis = indRis;
        return;
    }
    // A block without results on disk leaves none of an earlier record's
    // in memory either.
    if (!eseguita || indRis <= 0) {
        Clear();
        Eseguita = eseguita, IndRis = indRis;
        return;
    }
    Eseguita = eseguita, IndRis = indRis;
    TSaltoPayload salto(s, IndRis);
    Input.Leggi(s);
    Geom.Leggi(s);
    Az.Leggi(s, Geom.NumSez());
    quarnet::Apri_Stream_OutPut(s, Output);
    Range.Leggi(s);
}

void TCampataColonnaMeSlu::AzzeraRisultatiVerifiche()
{
    Eseguita = false;
    IndRis = 0;
}

void TCampataColonnaMeSlu::Clear()
{
    Eseguita = false;
    IndRis = 0;
    Input.Azzera();
    Geom = {};
    Az.AzBase.Azzera();
    Az.StatiSez.clear();
    Az.Comb.Azzera();
    Az.Coda.Azzera();
    Az.Lavoro.Azzera();
    Output.Azzera();
    Range.Azzera();
}

int64_t TCampataColonnaMeSlu::DimensionePayload() const
{
    const int64_t n = Geom.NumSez();
    return quarnet::TPontar_Input::Dimensione + 17 + 33 * n + 2150 + 2200 * n + 72900 + 4 +
           quarnet::DimensioneStreamOutPut + quarnet::TGEN_fsRangeRECORD_Pontar::Dimensione;
}

void TCampataColonnaLeSlu::ScriveDati(TScrittoreRecord& w)
{
    w.Corpo.ScriviBoolean(Eseguita);
    const auto pos = static_cast<std::size_t>(w.Corpo.Posizione());
    w.Corpo.ScriviInt64(IndRis);
    if (!Eseguita)
        return;
    vantor::TFlussoMemoria m;
    Inp_Geom.Scrivi(m);
    Inp_Az.Scrivi(m, Inp_Geom.NumSez());
    Inp_DaGe.Scrivi(m);
    Inp_MatLegno.Scrivi(m);
    Inp_ArS.Scrivi(m);
    Inp_DEF.Scrivi(m);
    Risultati.Scrivi(m);
    Range.Scrivi(m);
    ScriviPayload(w, IndRis, pos, m, 16);
}

void TCampataColonnaLeSlu::LeggeDati(TFlusso& s, bool conPayload)
{
    const bool eseguita = s.LeggiBoolean();
    const int64_t indRis = s.LeggiInt64();
    if (!conPayload) {
        Eseguita = eseguita, IndRis = indRis;
        return;
    }
    // A block without results on disk leaves none of an earlier record's
    // in memory either.
    if (!eseguita || indRis <= 0) {
        Clear();
        Eseguita = eseguita, IndRis = indRis;
        return;
    }
    Eseguita = eseguita, IndRis = indRis;
    TSaltoPayload salto(s, IndRis);
    Inp_Geom.Leggi(s);
    Inp_Az.Leggi(s, Inp_Geom.NumSez());
    Inp_DaGe.Leggi(s);
    Inp_MatLegno.Leggi(s);
    Inp_ArS.Leggi(s);
    Inp_DEF.Leggi(s);
    Risultati.Leggi(s);
    Range.Leggi(s);
}

void TCampataColonnaLeSlu::AzzeraRisultatiVerifiche()
{
    Eseguita = false;
    IndRis = 0;
}

void TCampataColonnaLeSlu::Clear()
{
    Eseguita = false;
    IndRis = 0;
    Inp_Geom = {};
    Inp_Az.AzBase.Azzera();
    Inp_Az.StatiSez.clear();
    Inp_Az.Comb.Azzera();
    Inp_Az.Coda.Azzera();
    Inp_Az.Lavoro.Azzera();
    Inp_DaGe.Azzera();
    Inp_MatLegno.Azzera();
    Inp_ArS.Azzera();
    Inp_DEF.Azzera();
    Risultati.Azzera();
    Range.Azzera();
}

int64_t TCampataColonnaLeSlu::DimensionePayload() const
{
    const int64_t n = Inp_Geom.NumSez();
    return 17 + 33 * n + 2150 + 2200 * n + 72900 + 4 + 131 + 184 + 260 + 217 + 1608 + 240;
}

bool EsitoVerificheAcciaio(const TCampata_MatAcciaioCarp& m)
{
    int64_t n = 0;
    for (const auto* b : {&m.Slu, &m.Slc, &m.Sld})
        if (b->Eseguita)
            n += b->Output.NumVerificheFallite();
    return n == 0;
}

bool EsitoVerificheLegno(const TCampata_MatLegno& m)
{
    for (const auto* b : {&m.Slu, &m.Slc, &m.Sld})
        if (b->Eseguita && !b->Risultati.Superata())
            return false;
    return true;
}

void TCampataColonnaVerSle::Scrivi(TFlusso& s) const
{
    for (bool b : {Rt, Rd, Rf, Ft, Fd, Ff, Qt, Qd, Qf})
        s.ScriviBoolean(b);
}

void TCampataColonnaVerSle::Leggi(TFlusso& s)
{
    for (bool* b : {&Rt, &Rd, &Rf, &Ft, &Fd, &Ff, &Qt, &Qd, &Qf})
        *b = s.LeggiBoolean();
}

// ---------------------------------------------------------------------------
// Solver-node identity and equivalent bars.

int32_t NodoOMasterSef(const TNodiSef& sef, int flag, int32_t nodo)
{
    if (flag != 0)
        return nodo;
    const int32_t m = vantor::At(sef.MasterDelNodo, nodo);
    if (m == 0)
        return nodo;
    return vantor::At(sef.TipoMaster, m) == 2 ? m : nodo;
}

bool StessoNodoSef(const TNodiSef& sef, int flag1, int32_t n1, int flag2, int32_t n2)
{
    auto identita = [&](int flag, int32_t n) -> std::pair<int, int32_t> {
        if (flag == 0) {
            const int32_t m = vantor::At(sef.MasterDelNodo, n);
            if (m != 0 && vantor::At(sef.TipoMaster, m) == 2)
                return {2, m};
            return {0, n};
        }
        if (flag == 1)
            return {2, n};
        return {0, n};
    };
    return identita(flag1, n1) == identita(flag2, n2);
}

bool AstaToccaNodoSef(const TNodiSef& sef, int32_t asta, int flag, int32_t nodo)
{
    const int32_t n = NodoOMasterSef(sef, flag, nodo);
    return n == NodoOMasterSef(sef, 0, vantor::At(sef.NodoIAsta, asta)) ||
           n == NodoOMasterSef(sef, 0, vantor::At(sef.NodoFAsta, asta));
}

void AggiungiBarraEquivalente(float x, float y, float valore, TBarreEquivalentiRinforzo& lista)
{
    auto& b = lista.Barre[lista.Num]; // range error past entry 100
    b = {x, y, valore};
    lista.Num = vantor::SommaChk(lista.Num, 1);
}

} // namespace checkdata
