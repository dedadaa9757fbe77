#include "checkdata/records/UTimbroVerifiche.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <fstream>
#include <utility>
#include <map>
#include <mutex>
#include <sstream>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/TempiFile.h"

namespace fs = std::filesystem;

namespace checkdata {

namespace {

// The slot table of an indexed record file: the count, then one offset per
// record (0 = never written).
constexpr int64_t NumSlotIndicizzato = TFileRisultati::NumSlot;
constexpr int64_t DimIntestazioneIndicizzato = TFileRisultati::DimIntestazione;
constexpr int64_t MaxRecordIndicizzato = TFileRisultati::MaxRecord;

// A 64-bit hash over 8-byte words: each step is a bijection of the running
// value for a fixed word and of the word for a fixed running value, so a
// change confined to one word (any number of flipped bits in it) always
// changes the result; the length goes into the last step.
class TImpronta64 {
public:
    void Aggiungi(const uint8_t* p, std::size_t n)
    {
        n_ += n;
        if (k_ > 0) {
            while (k_ < 8 && n > 0)
                buf_[k_++] = *p++, --n;
            if (k_ < 8)
                return;
            Parola(Parola64(buf_.data()));
            k_ = 0;
        }
        for (; n >= 8; p += 8, n -= 8)
            Parola(Parola64(p));
        while (n > 0)
            buf_[k_++] = *p++, --n;
    }
    void Aggiungi(const std::string& s) { Aggiungi(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }
    template <class T>
    void Valore(T v)
    {
        static_assert(std::is_integral_v<T>);
        const auto w = static_cast<int64_t>(v);
        uint8_t b[8];
        std::memcpy(b, &w, 8);
        Aggiungi(b, 8);
    }
    uint64_t Fine() const
    {
        TImpronta64 c = *this;
        std::array<uint8_t, 8> resto{};
        std::memcpy(resto.data(), c.buf_.data(), c.k_);
        c.Parola(Parola64(resto.data()));
        c.Parola(c.n_);
        uint64_t h = c.h_;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return h;
    }

private:
    static uint64_t Parola64(const uint8_t* p)
    {
        uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    void Parola(uint64_t w) { h_ = std::rotl(h_ ^ (w * 0x9E3779B185EBCA87ull), 31) * 0xC2B2AE3D27D4EB4Full; }

    uint64_t h_ = 0x243F6A8885A308D3ull;
    uint64_t n_ = 0;
    std::array<uint8_t, 8> buf_{};
    std::size_t k_ = 0;
};

std::string Esadecimale(uint64_t v)
{
    static const char* cifre = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4)
        s[static_cast<std::size_t>(i)] = cifre[v & 0xF];
    return s;
}

std::optional<uint64_t> DaEsadecimale(const std::string& s)
{
    if (s.size() != 16)
        return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return std::nullopt;
        v = v << 4 | static_cast<uint64_t>(d);
    }
    return v;
}

bool EsisteFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

fs::path FileDi(const fs::path& base, const std::string& suffisso) { return fs::path(base.string() + suffisso); }

// ---------------------------------------------------------------------------
// The stamp of the calculation.

struct TTimbroCalcolo {
    uint64_t Serie = 0;
    uint64_t Dimensione = 0;
    uint64_t Testa = 0, Coda = 0; // hashes of the first and last 64 KiB of ".calcolazione"
    bool operator==(const TTimbroCalcolo&) const = default;
};

constexpr const char* IntestazioneSerieCalcolo = "MOVRA TIMBRO CALCOLO 1";

std::optional<uint64_t> LeggiSerieCalcolo(const fs::path& base)
{
    std::ifstream in(FileDi(base, SuffissoTimbroCalcolo));
    std::string riga, valore;
    if (!in || !std::getline(in, riga) || riga != IntestazioneSerieCalcolo || !std::getline(in, valore))
        return std::nullopt;
    return DaEsadecimale(valore);
}

// The serial of a calculation's results: the hash of their whole file, so
// that the same results give the same serial (a run on one thread and on
// eight leave the same files), never 0.
uint64_t NuovaSerie(const fs::path& calcolo)
{
    const uint64_t v = ImprontaFile(calcolo);
    return v != 0 ? v : 1;
}

// The stamp of the calculation in the folder; none without results, and a
// serial 0 when the results have no serial yet.
std::optional<TTimbroCalcolo> TimbroCalcoloAttuale(const fs::path& base)
{
    const fs::path calcolo = FileDi(base, ".calcolazione");
    std::error_code ec;
    const auto dim = fs::file_size(calcolo, ec);
    if (ec || !fs::is_regular_file(calcolo, ec))
        return std::nullopt;
    TTimbroCalcolo t;
    t.Serie = LeggiSerieCalcolo(base).value_or(0);
    t.Dimensione = dim;
    std::ifstream in(calcolo, std::ios::binary);
    if (!in)
        return std::nullopt;
    constexpr std::size_t Blocco = 64 * 1024;
    std::vector<uint8_t> b(static_cast<std::size_t>(std::min<uintmax_t>(dim, Blocco)));
    auto impronta = [&](uintmax_t da) -> std::optional<uint64_t> {
        in.clear();
        in.seekg(static_cast<std::streamoff>(da));
        if (!in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size())))
            return std::nullopt;
        TImpronta64 h;
        h.Aggiungi(b.data(), b.size());
        return h.Fine();
    };
    const auto testa = impronta(0), coda = impronta(dim - b.size());
    if (!testa || !coda)
        return std::nullopt;
    t.Testa = *testa;
    t.Coda = *coda;
    return t;
}

// ---------------------------------------------------------------------------
// The stamp file.

// Version 1 keeps each file's hash of its bytes in one sequence
// (ImprontaFile); version 2, written since, the hash of the hashes of its
// blocks (ImprontaFileBlocchi), which all the cores make at once. A stamp
// of either is read: older archives keep theirs.
constexpr const char* IntestazioneTimbro1 = "MOVRA TIMBRO VERIFICHE 1";
constexpr const char* IntestazioneTimbro2 = "MOVRA TIMBRO VERIFICHE 2";
constexpr int VersioneTimbro = 2;

struct TVoceTimbro {
    int64_t Record = 0;
    uint64_t Byte = 0;
    uint64_t Impronta = 0;
};

struct TTimbro {
    int Versione = VersioneTimbro; // how its file hashes are made
    bool Completa = true;
    TTimbroCalcolo Calcolo;
    uint64_t Modello = 0;
    std::map<std::string, TVoceTimbro> File; // by suffix
};

std::string TestoTimbro(const TTimbro& t)
{
    std::ostringstream o;
    o << (t.Versione == 1 ? IntestazioneTimbro1 : IntestazioneTimbro2) << "\n";
    o << "Esecuzione " << (t.Completa ? "completa" : "interrotta") << "\n";
    o << "Calcolo " << Esadecimale(t.Calcolo.Serie) << " " << t.Calcolo.Dimensione << " "
      << Esadecimale(t.Calcolo.Testa) << " " << Esadecimale(t.Calcolo.Coda) << "\n";
    o << "Modello " << Esadecimale(t.Modello) << "\n";
    for (const auto& [s, v] : t.File)
        o << "File " << s << " " << v.Record << " " << v.Byte << " " << Esadecimale(v.Impronta) << "\n";
    std::string testo = o.str();
    TImpronta64 h;
    h.Aggiungi(testo);
    testo += "Controllo " + Esadecimale(h.Fine()) + "\n";
    return testo;
}

struct TLetturaTimbro {
    bool Presente = false;
    bool Integro = false;
    TTimbro Timbro;
};

TLetturaTimbro LeggiTimbro(const fs::path& base)
{
    TLetturaTimbro r;
    const fs::path file = FileDi(base, SuffissoTimbroVerifiche);
    if (!EsisteFile(file))
        return r;
    r.Presente = true;
    std::ifstream in(file, std::ios::binary);
    std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail())
        return r;
    // The last line is the hash of all the lines before it.
    const auto fineCorpo = testo.rfind("Controllo ");
    if (fineCorpo == std::string::npos || (fineCorpo > 0 && testo[fineCorpo - 1] != '\n'))
        return r;
    TImpronta64 h;
    h.Aggiungi(testo.substr(0, fineCorpo));
    std::string controllo = testo.substr(fineCorpo + 10);
    if (!controllo.empty() && controllo.back() == '\n')
        controllo.pop_back();
    if (DaEsadecimale(controllo) != h.Fine())
        return r;
    std::istringstream righe(testo.substr(0, fineCorpo));
    std::string riga;
    if (!std::getline(righe, riga) || (riga != IntestazioneTimbro1 && riga != IntestazioneTimbro2))
        return r;
    r.Timbro.Versione = riga == IntestazioneTimbro1 ? 1 : 2;
    bool esecuzione = false, calcolo = false, modello = false;
    while (std::getline(righe, riga)) {
        std::istringstream c(riga);
        std::string chiave;
        c >> chiave;
        if (chiave == "Esecuzione") {
            std::string v;
            c >> v;
            if (v != "completa" && v != "interrotta")
                return r;
            r.Timbro.Completa = v == "completa";
            esecuzione = true;
        } else if (chiave == "Calcolo") {
            std::string serie, testa, coda;
            c >> serie >> r.Timbro.Calcolo.Dimensione >> testa >> coda;
            const auto s = DaEsadecimale(serie), t = DaEsadecimale(testa), k = DaEsadecimale(coda);
            if (!c || !s || !t || !k)
                return r;
            r.Timbro.Calcolo.Serie = *s;
            r.Timbro.Calcolo.Testa = *t;
            r.Timbro.Calcolo.Coda = *k;
            calcolo = true;
        } else if (chiave == "Modello") {
            std::string v;
            c >> v;
            const auto m = DaEsadecimale(v);
            if (!m)
                return r;
            r.Timbro.Modello = *m;
            modello = true;
        } else if (chiave == "File") {
            std::string suffisso, impronta;
            TVoceTimbro v;
            c >> suffisso >> v.Record >> v.Byte >> impronta;
            const auto i = DaEsadecimale(impronta);
            if (!c || !i || suffisso.empty() || suffisso[0] != '.')
                return r;
            v.Impronta = *i;
            r.Timbro.File[suffisso] = v;
        } else {
            return r;
        }
    }
    r.Integro = esecuzione && calcolo && modello;
    return r;
}

void ScriviTimbro(const fs::path& base, const TTimbro& t)
{
    const std::string testo = TestoTimbro(t);
    vantor::SalvaFileSicuro(FileDi(base, SuffissoTimbroVerifiche), testo.data(), testo.size());
}

void Rimuovi(const fs::path& p)
{
    std::error_code ec;
    fs::remove(p, ec);
}

// The identity of a file by which this process knows it was not written
// since its hash was made: device, inode, size and the times of the last
// write and the last change in nanoseconds (a rename puts another inode in
// place; a write, a copy over it or a time set back by hand move the time
// of the change, which no program can set). "" while the file is too
// fresh: a write within the same tick of the file system's clock could
// leave its times as they are.
std::string IdentitaFile(const struct stat& st)
{
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
           std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ":" +
           std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec);
}

std::string IdentitaStabile(const fs::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return {};
    if (vantor::FileFresco(st))
        return {};
    return IdentitaFile(st);
}

// Waits (at most vantor::DurataFileFresco) until every file is past the tick within
// which a write could leave its times as they are, so that the hashes made
// next are remembered: the stamp's hashes at the end of a run would else
// be made again by the first reader, the span file's hundreds of megabytes
// among them.
void AttendiFileStabili(const std::vector<fs::path>& file)
{
    std::chrono::nanoseconds attesa{0};
    for (const auto& f : file) {
        struct stat st {};
        if (::stat(f.c_str(), &st) == 0)
            attesa = std::max(attesa, vantor::DurataFileFresco - vantor::EtaFile(st));
    }
    if (attesa > std::chrono::nanoseconds{0})
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(attesa, vantor::DurataFileFresco) +
                                    std::chrono::milliseconds(1));
}

std::atomic<uint64_t> ByteImprontati{0};
std::atomic<uint64_t> ScrittureRecord{0};
// Writes counted without their file: they make every file's count stale.
std::atomic<uint64_t> ScrittureSenzaFile{0};

// The hash of a file's bytes with the identity it had throughout ("" when
// it changed meanwhile or is too fresh).
uint64_t ImprontaVersione(const fs::path& file, int versione)
{
    return versione == 1 ? ImprontaFile(file) : ImprontaFileBlocchi(file);
}

std::pair<uint64_t, std::string> ImprontaConIdentita(const fs::path& file, int versione)
{
    const std::string prima = IdentitaStabile(file);
    const uint64_t h = ImprontaVersione(file, versione);
    const std::string dopo = IdentitaStabile(file);
    return {h, prima == dopo ? dopo : std::string()};
}

// The hashes this process made of files it has not seen written since, by
// path, identity and the writes this process counted on the file: the
// stamp's hash of a family is what the readers after the run compare, and
// a family hashed once by a reader (the working folder of an archive just
// opened) is not read again by the next one.
uint64_t ImprontaNota(const fs::path& file, int versione)
{
    static std::mutex m;
    static std::map<std::string, std::pair<std::string, uint64_t>> note;
    const std::string chiave = std::to_string(versione) + ":" + file.lexically_normal().string();
    const auto scritture = [&file] {
        return "|" + std::to_string(ScrittureRecordVerifiche(file)) + "+" + std::to_string(ScrittureSenzaFile.load());
    };
    const std::string identita = IdentitaStabile(file) + scritture();
    if (identita.front() != '|') {
        std::lock_guard<std::mutex> l(m);
        if (const auto it = note.find(chiave); it != note.end() && it->second.first == identita)
            return it->second.second;
    }
    const std::string prima = scritture();
    const auto [h, dopo] = ImprontaConIdentita(file, versione);
    std::lock_guard<std::mutex> l(m);
    if (!dopo.empty() && scritture() == prima)
        note[chiave] = {dopo + prima, h};
    else
        note.erase(chiave);
    return h;
}

TVoceTimbro VoceDelFile(const fs::path& file, const std::string& suffisso, int versione)
{
    TVoceTimbro v;
    std::error_code ec;
    v.Byte = fs::file_size(file, ec);
    if (const auto f = FamigliaDelFile(suffisso))
        v.Record = RecordDelFile(file, *f).value_or(-1);
    // A file this process hashed and has not seen written since (a family
    // the run did not rewrite) is not read again; the hash made here is
    // known to the readers after the run.
    v.Impronta = ImprontaNota(file, versione);
    return v;
}

const std::vector<TFamigliaRecord>& TutteLeFamiglie()
{
    static const std::vector<TFamigliaRecord> v = [] {
        std::vector<TFamigliaRecord> r;
        for (int i = 0; i < NumFamiglieRecord; ++i)
            r.push_back(static_cast<TFamigliaRecord>(i));
        return r;
    }();
    return v;
}

// The check of a family's files against the stamp; "" when they match.
std::string ConfrontaConTimbro(const fs::path& base, const TDescrFamigliaRecord& d, const TTimbro& t)
{
    for (const auto& s : d.Suffissi) {
        const fs::path file = FileDi(base, s);
        const bool presente = EsisteFile(file);
        const auto it = t.File.find(s);
        const std::string nome = "\"" + file.filename().string() + "\"";
        if (presente && it == t.File.end())
            return "il file " + nome + " non è stato scritto dall'esecuzione delle verifiche";
        if (!presente && it != t.File.end())
            return "manca il file " + nome;
        if (!presente)
            continue;
        std::error_code ec;
        const auto dim = fs::file_size(file, ec);
        if (ec || dim != it->second.Byte)
            return "il file " + nome + " è lungo " + std::to_string(dim) + " byte invece di " +
                   std::to_string(it->second.Byte);
        if (ImprontaNota(file, t.Versione) != it->second.Impronta)
            return "il contenuto del file " + nome + " non è quello scritto dalle verifiche";
    }
    return {};
}

std::string MotivoFileNonIntero(const fs::path& file, const TDescrFamigliaRecord& d)
{
    return d.Tipo == TTipoFileRecord::Tipizzato
               ? "la lunghezza del file \"" + file.filename().string() + "\" non è un multiplo di " +
                     std::to_string(d.DimRecord) + " byte"
               : "l'indice dei record del file \"" + file.filename().string() + "\" è danneggiato o incompleto";
}

template <class C, class F>
void PerOgniElemento(const C& collezione, F f)
{
    for (int p = 0; p <= nubrel::MaxPiani; ++p)
        for (int n = 1; n <= collezione.numElementi(p); ++n)
            f(p, n, collezione.Elem(p, n));
}

} // namespace

// ---------------------------------------------------------------------------

const TDescrFamigliaRecord& DescrFamigliaRecord(TFamigliaRecord f)
{
    using T = TTipoFileRecord;
    static const std::array<TDescrFamigliaRecord, NumFamiglieRecord> d = {{
        {"delle travi", {".Campate", ".Campate2"}, T::Indicizzato, 0},
        {"dei pilastri", {".Colonne"}, T::Indicizzato, 0},
        {"delle pareti", {".Pareti", ".Pareti_RisVer"}, T::Indicizzato, 0},
        {"dei nodi strutturali", {".NodiStru"}, T::Indicizzato, 0},
        {"delle platee e piastre", {".Platee", ".PlateeRis"}, T::Tipizzato, TPLatea::Dimensione},
        {"dei solai", {".SolaiTC", ".StcRis"}, T::Tipizzato, TSolaiTraveContinua::Dimensione},
        {"dei balconi", {".Balconi", ".BalRis"}, T::Tipizzato, TBalcone::Dimensione},
        {"dei plinti e dei pali", {".Plinti"}, T::Tipizzato, plinto::Dimensione},
        // The infill, vault and arch records of the check engine.
        {"dei tamponamenti", {".Tamponamenti"}, T::Tipizzato, 1687},
        {"delle volte", {".volte"}, T::Tipizzato, 33},
        {"degli archi", {".archi"}, T::Tipizzato, 21},
        {"delle travate", {".Travate"}, T::Indicizzato, 0},
        {"dei controlli della struttura", {".CtrlStru"}, T::Libero, 0},
        {"degli spostamenti",
         {".VerificaSLD", ".VerificaSLD2", ".VerificaSLO2", ".VerificaSLEr2", ".VerificaSLEf2", ".VerificaSLEq2",
          ".VerificaSLD3", ".VerificaSLO3", ".VerificaSLEr3", ".VerificaSLEf3", ".VerificaSLEq3"},
         T::Libero, 0},
        {"dell'equilibrio globale", {".Eq_Globale"}, T::Libero, 0},
    }};
    const auto i = static_cast<std::size_t>(f);
    if (i >= d.size())
        vantor::LanciaRangeError(static_cast<int64_t>(i), 0, NumFamiglieRecord - 1);
    return d[i];
}

std::optional<TFamigliaRecord> FamigliaDelFile(const std::string& suffisso)
{
    for (TFamigliaRecord f : TutteLeFamiglie())
        if (DescrFamigliaRecord(f).Suffissi.front() == suffisso)
            return f;
    return std::nullopt;
}

std::optional<TFamigliaRecord> FamigliaConFile(const std::string& suffisso)
{
    for (TFamigliaRecord f : TutteLeFamiglie())
        for (const auto& s : DescrFamigliaRecord(f).Suffissi)
            if (s == suffisso)
                return f;
    return std::nullopt;
}

std::string MessaggioRecordNonValidi(TFamigliaRecord f)
{
    return std::string("Risultati delle verifiche ") + DescrFamigliaRecord(f).Elementi +
           " non validi per questo modello: eseguire di nuovo le verifiche";
}

std::string MessaggioControlloRecord(TFamigliaRecord f, const TControlloFamigliaRecord& c)
{
    switch (c.Stato) {
    case TStatoFamigliaRecord::Obsoleti:
        return std::string("Risultati delle verifiche ") + DescrFamigliaRecord(f).Elementi +
               " precedenti all'ultimo calcolo: eseguire di nuovo le verifiche";
    case TStatoFamigliaRecord::NonValidi:
        if (c.Rimossi)
            return std::string("Risultati delle verifiche ") + DescrFamigliaRecord(f).Elementi +
                   " mancanti: eseguire di nuovo le verifiche";
        return MessaggioRecordNonValidi(f);
    default: return {};
    }
}

uint64_t ImprontaFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw vantor::EErroreIO("Impossibile aprire il file \"" + file.filename().string() + "\"");
    TImpronta64 h;
    std::vector<char> b(1 << 20);
    while (in) {
        in.read(b.data(), static_cast<std::streamsize>(b.size()));
        const auto n = in.gcount();
        if (n > 0) {
            h.Aggiungi(reinterpret_cast<const uint8_t*>(b.data()), static_cast<std::size_t>(n));
            ByteImprontati += static_cast<uint64_t>(n);
        }
    }
    if (!in.eof())
        throw vantor::EErroreIO("Errore di lettura del file \"" + file.filename().string() + "\"");
    return h.Fine();
}

uint64_t ImprontaFileBlocchi(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw vantor::EErroreIO("Impossibile aprire il file \"" + file.filename().string() + "\"");
    struct TChiudiFd {
        int fd;
        ~TChiudiFd() { ::close(fd); }
    } chiudi{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw vantor::EErroreIO("Errore di lettura del file \"" + file.filename().string() + "\"");
    const auto dim = static_cast<uint64_t>(st.st_size);
    const uint64_t blocchi = (dim + DimBloccoImpronta - 1) / DimBloccoImpronta;
    std::vector<uint64_t> h(static_cast<std::size_t>(blocchi));
    // Each thread a stretch of whole blocks, read with pread on the shared
    // descriptor (no shared position); the hashes of the blocks do not
    // depend on which thread made them.
    const auto hw = std::max(1u, std::thread::hardware_concurrency());
    const uint64_t fili = std::min<uint64_t>({blocchi, hw, 16});
    std::atomic<bool> errore{false};
    std::atomic<uint64_t> letti{0};
    const auto tratto = [&](uint64_t da, uint64_t a) {
        std::vector<uint8_t> b(static_cast<std::size_t>(DimBloccoImpronta));
        for (uint64_t k = da; k < a && !errore; ++k) {
            const uint64_t inizio = k * DimBloccoImpronta;
            const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(DimBloccoImpronta, dim - inizio));
            std::size_t fatti = 0;
            while (fatti < n) {
                const long long r = vantor::LeggiFileConBuchi(fd, b.data() + fatti, n - fatti,
                                                              static_cast<int64_t>(inizio + fatti));
                if (r <= 0) {
                    if (r < 0 && errno == EINTR)
                        continue;
                    errore = true;
                    return;
                }
                fatti += static_cast<std::size_t>(r);
            }
            TImpronta64 x;
            x.Aggiungi(b.data(), n);
            h[static_cast<std::size_t>(k)] = x.Fine();
            letti += n;
        }
    };
    if (fili <= 1) {
        tratto(0, blocchi);
    } else {
        std::vector<std::thread> th;
        for (uint64_t i = 0; i < fili; ++i)
            th.emplace_back(tratto, blocchi * i / fili, blocchi * (i + 1) / fili);
        for (auto& t : th)
            t.join();
    }
    ByteImprontati += letti.load();
    if (errore)
        throw vantor::EErroreIO("Errore di lettura del file \"" + file.filename().string() + "\"");
    TImpronta64 tutto;
    for (uint64_t v : h)
        tutto.Valore(v);
    tutto.Valore(dim);
    return tutto.Fine();
}

uint64_t ByteLettiPerImpronte() { return ByteImprontati.load(); }

std::optional<int64_t> RecordDelFile(const fs::path& file, TFamigliaRecord f)
{
    const auto& d = DescrFamigliaRecord(f);
    std::error_code ec;
    const auto dim = fs::file_size(file, ec);
    if (ec)
        return std::nullopt;
    switch (d.Tipo) {
    case TTipoFileRecord::Tipizzato:
        if (dim % d.DimRecord != 0)
            return std::nullopt;
        return static_cast<int64_t>(dim / d.DimRecord);
    case TTipoFileRecord::Indicizzato: {
        if (dim < static_cast<uintmax_t>(DimIntestazioneIndicizzato))
            return std::nullopt;
        std::vector<int64_t> slot(static_cast<std::size_t>(NumSlotIndicizzato));
        std::ifstream in(file, std::ios::binary);
        static_assert(std::endian::native == std::endian::little, "little-endian host expected");
        if (!in.read(reinterpret_cast<char*>(slot.data()), DimIntestazioneIndicizzato))
            return std::nullopt;
        const int64_t n = slot[0];
        if (n < 0 || n > MaxRecordIndicizzato)
            return std::nullopt;
        // Every record written lies after the table and starts inside the file.
        for (int64_t k = 1; k <= n; ++k) {
            const int64_t p = slot[static_cast<std::size_t>(k)];
            if (p != 0 && (p < DimIntestazioneIndicizzato || static_cast<uintmax_t>(p) >= dim))
                return std::nullopt;
        }
        return n;
    }
    case TTipoFileRecord::Libero: return 0;
    }
    return std::nullopt;
}

namespace {

struct TModelliFermi {
    std::mutex m;
    int vivi = 0;
    uint64_t tenuta = 0, ultimaTenuta = 0; // the hold that lives (0: none), the last one given
    std::map<const nubrel::TInputMovra*, uint64_t> timbri;
};
TModelliFermi& ModelliFermi()
{
    static TModelliFermi f;
    return f;
}

uint64_t CalcolaTimbroModello(const nubrel::TInputMovra& m);

} // namespace

TModelloFermoVerifiche::TModelloFermoVerifiche()
{
    auto& f = ModelliFermi();
    std::lock_guard<std::mutex> l(f.m);
    if (f.vivi++ == 0)
        f.tenuta = ++f.ultimaTenuta;
}

uint64_t TenutaModelloFermoVerifiche()
{
    auto& f = ModelliFermi();
    std::lock_guard<std::mutex> l(f.m);
    return f.tenuta;
}

TModelloFermoVerifiche::~TModelloFermoVerifiche()
{
    auto& f = ModelliFermi();
    std::lock_guard<std::mutex> l(f.m);
    if (--f.vivi == 0) {
        f.timbri.clear();
        f.tenuta = 0;
    }
}

uint64_t TimbroModelloVerifiche(const nubrel::TInputMovra& m)
{
    auto& f = ModelliFermi();
    {
        std::lock_guard<std::mutex> l(f.m);
        if (const auto it = f.timbri.find(&m); f.vivi > 0 && it != f.timbri.end())
            return it->second;
    }
    const uint64_t t = CalcolaTimbroModello(m);
    std::lock_guard<std::mutex> l(f.m);
    if (f.vivi > 0)
        f.timbri[&m] = t;
    return t;
}

namespace {

uint64_t CalcolaTimbroModello(const nubrel::TInputMovra& m)
{
    TImpronta64 h;
    h.Aggiungi(std::string("aste"));
    PerOgniElemento(m.GestioneAste, [&](int p, int n, const nubrel::TElementoAsta& e) {
        const auto& a = e.Asta;
        if (a.IndiceVerifica == 0)
            return;
        h.Valore(p), h.Valore(n), h.Valore(static_cast<int>(a.TipoAsta)), h.Valore(a.IndiceVerifica);
        h.Valore(a.Piano1), h.Valore(a.Filo1), h.Valore(a.Piano2), h.Valore(a.Filo2);
    });
    h.Aggiungi(std::string("muri"));
    PerOgniElemento(m.Muri, [&](int p, int n, const nubrel::TMur& w) {
        if (w.IndiceVerifica == 0)
            return;
        h.Valore(p), h.Valore(n), h.Valore(w.IndiceVerifica), h.Valore(w.Filo1), h.Valore(w.Filo2);
    });
    h.Aggiungi(std::string("nodi"));
    PerOgniElemento(m.GestioneNodi, [&](int p, int n, const nubrel::TNodo& x) {
        if (x.IndiceVer == 0 && x.IndiceVerPlinto == 0)
            return;
        h.Valore(p), h.Valore(n), h.Valore(x.IndiceVer), h.Valore(x.IndiceVerPlinto);
    });
    for (const auto* solai : {&m.SolaiMaglie, &m.SolaiPlatee, &m.Volte}) {
        h.Aggiungi(std::string("solai"));
        PerOgniElemento(*solai, [&](int p, int n, const nubrel::TSol& s) {
            if (s.NumStc == 0 && s.NumPlat == 0)
                return;
            h.Valore(p), h.Valore(n), h.Valore(s.NumStc), h.Valore(s.NumPlat);
        });
    }
    h.Aggiungi(std::string("carichi"));
    PerOgniElemento(m.Carichi, [&](int p, int n, const nubrel::TCarico& c) {
        if (c.IndiceVerifica == 0 && c.IndiceVerificaMuro == 0)
            return;
        h.Valore(p), h.Valore(n), h.Valore(c.IndiceVerifica), h.Valore(c.IndiceVerificaMuro);
    });
    return h.Fine();
}

} // namespace

std::optional<int64_t> ElementiDelModello(const nubrel::TInputMovra& m, TFamigliaRecord f)
{
    int64_t n = 0;
    auto piega = [&n](int64_t v) { n = std::max(n, v); };
    switch (f) {
    case TFamigliaRecord::Travi:
    case TFamigliaRecord::Pilastri: {
        const bool travi = f == TFamigliaRecord::Travi;
        PerOgniElemento(m.GestioneAste, [&](int, int, const nubrel::TElementoAsta& e) {
            if (nubrel::AstaOrizzontale(e.Asta.TipoAsta) == travi)
                piega(e.Asta.IndiceVerifica);
        });
        return n;
    }
    case TFamigliaRecord::Pareti:
        PerOgniElemento(m.Muri, [&](int, int, const nubrel::TMur& w) { piega(w.IndiceVerifica); });
        return n;
    case TFamigliaRecord::NodiStru:
        PerOgniElemento(m.GestioneNodi, [&](int, int, const nubrel::TNodo& x) { piega(x.IndiceVer); });
        return n;
    case TFamigliaRecord::Plinti:
        PerOgniElemento(m.GestioneNodi, [&](int, int, const nubrel::TNodo& x) { piega(x.IndiceVerPlinto); });
        return n;
    case TFamigliaRecord::Platee:
        PerOgniElemento(m.SolaiPlatee, [&](int, int, const nubrel::TSol& s) { piega(s.NumPlat); });
        return n;
    case TFamigliaRecord::Solai:
        PerOgniElemento(m.SolaiMaglie, [&](int, int, const nubrel::TSol& s) { piega(s.NumStc); });
        return n;
    case TFamigliaRecord::Volte:
        PerOgniElemento(m.Volte, [&](int, int, const nubrel::TSol& s) { piega(s.NumPlat); });
        return n;
    case TFamigliaRecord::Tamponamenti:
        PerOgniElemento(m.Carichi, [&](int, int, const nubrel::TCarico& c) { piega(c.IndiceVerificaMuro); });
        return n;
    default: return std::nullopt;
    }
}

TControlloFamigliaRecord ControllaFamigliaRecord(const fs::path& base, TFamigliaRecord f,
                                                  const nubrel::TInputMovra* modello)
{
    TControlloFamigliaRecord r;
    const auto& d = DescrFamigliaRecord(f);
    const fs::path principale = FileDi(base, d.Suffissi.front());
    if (base.empty())
        return r;
    // A family of records is read from its main file; one of files of
    // their own layout (the drift files) from whichever of them is there.
    if (d.Tipo != TTipoFileRecord::Libero ? !EsisteFile(principale)
                                          : std::none_of(d.Suffissi.begin(), d.Suffissi.end(), [&](const auto& s) {
                                                return EsisteFile(FileDi(base, s));
                                            })) {
        if (FileFamigliaNelTimbro(base, f)) {
            r.Stato = TStatoFamigliaRecord::NonValidi;
            r.Timbrata = true;
            r.Rimossi = true;
            r.Motivo = "il file \"" + principale.filename().string() + "\" scritto dalle verifiche non c'è più";
        }
        return r;
    }
    auto nonValidi = [&r](std::string motivo) {
        r.Stato = TStatoFamigliaRecord::NonValidi;
        r.Motivo = std::move(motivo);
        return r;
    };
    try {
        const TLetturaTimbro t = LeggiTimbro(base);
        if (t.Presente) {
            r.Timbrata = true;
            if (!t.Integro)
                return nonValidi("il timbro delle verifiche \"" + FileDi(base, SuffissoTimbroVerifiche).filename().string() +
                                 "\" è danneggiato");
            r.Completa = t.Timbro.Completa;
            const auto calcolo = TimbroCalcoloAttuale(base);
            if (!calcolo || !(*calcolo == t.Timbro.Calcolo)) {
                r.Stato = TStatoFamigliaRecord::Obsoleti;
                r.Motivo = calcolo ? "le verifiche sono state eseguite su un altro calcolo"
                                   : "mancano i risultati del calcolo su cui sono state eseguite le verifiche";
                return r;
            }
            if (modello && TimbroModelloVerifiche(*modello) != t.Timbro.Modello)
                return nonValidi("le verifiche sono state eseguite su un altro modello");
            if (auto motivo = ConfrontaConTimbro(base, d, t.Timbro); !motivo.empty())
                return nonValidi(std::move(motivo));
            if (d.Tipo != TTipoFileRecord::Libero && !RecordDelFile(principale, f))
                return nonValidi(MotivoFileNonIntero(principale, d));
            r.Stato = TStatoFamigliaRecord::Validi;
            return r;
        }
        // Without the stamp: records of an older archive, unless a run
        // under way left them.
        if (EsisteFile(FileDi(base, SuffissoVerificheInCorso)))
            return nonValidi("le verifiche sono state interrotte prima della fine");
        if (d.Tipo == TTipoFileRecord::Libero) {
            r.Stato = TStatoFamigliaRecord::Validi;
            return r;
        }
        const auto n = RecordDelFile(principale, f);
        if (!n)
            return nonValidi(MotivoFileNonIntero(principale, d));
        if (modello) {
            // A model that numbers no element of the family has no list to
            // hold the file against.
            if (const auto atteso = ElementiDelModello(*modello, f); atteso && *atteso > 0 && *atteso != *n)
                return nonValidi("il file \"" + principale.filename().string() + "\" contiene " + std::to_string(*n) +
                                 " elementi, il modello " + std::to_string(*atteso));
        }
        r.Stato = TStatoFamigliaRecord::Validi;
        return r;
    } catch (const std::exception& e) {
        return nonValidi(e.what());
    }
}

bool FileFamigliaNelTimbro(const fs::path& base, TFamigliaRecord f)
{
    if (base.empty())
        return false;
    try {
        const TLetturaTimbro t = LeggiTimbro(base);
        if (!t.Presente || !t.Integro || !t.Timbro.Completa ||
            t.Timbro.File.count(DescrFamigliaRecord(f).Suffissi.front()) == 0)
            return false;
        // A stamp of another calculation speaks of records no longer due.
        const auto calcolo = TimbroCalcoloAttuale(base);
        return calcolo && *calcolo == t.Timbro.Calcolo;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// What tells a file apart from the one read before (see IdentitaFile): "-"
// when there is none, "" while it is within its tick (vantor::FileFresco),
// when a write in place could leave it as it was.
std::string IdentitaDaTenere(const fs::path& p)
{
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0)
        return "-";
    if (vantor::FileFresco(st))
        return {};
    return IdentitaFile(st);
}

} // namespace

bool RecordVerificheDaLeggere(const fs::path& base, TFamigliaRecord f, const nubrel::TInputMovra* modello)
{
    const auto& d = DescrFamigliaRecord(f);
    std::string chiave = (modello ? Esadecimale(TimbroModelloVerifiche(*modello)) : std::string("-")) + "|" +
                         std::to_string(ScrittureRecordVerifiche());
    // An answer made while one of the files is within its tick is not kept:
    // a record written in place within it would else be read as checked.
    bool daTenere = true;
    const auto aggiungi = [&](const fs::path& p) {
        const std::string i = IdentitaDaTenere(p);
        daTenere = daTenere && !i.empty();
        chiave += "|" + i;
    };
    for (const auto& s : d.Suffissi)
        aggiungi(FileDi(base, s));
    for (const char* s : {SuffissoTimbroVerifiche, SuffissoVerificheInCorso, SuffissoTimbroCalcolo, ".calcolazione"})
        aggiungi(FileDi(base, s));
    static std::mutex m;
    static std::map<std::pair<std::string, int>, std::pair<std::string, TControlloFamigliaRecord>> visti;
    TControlloFamigliaRecord k;
    const std::pair<std::string, int> chi{base.string(), static_cast<int>(f)};
    bool trovato = false;
    if (daTenere) {
        std::lock_guard<std::mutex> l(m);
        if (const auto it = visti.find(chi); it != visti.end() && it->second.first == chiave) {
            k = it->second.second;
            trovato = true;
        }
    }
    if (!trovato) {
        k = ControllaFamigliaRecord(base, f, modello);
        std::lock_guard<std::mutex> l(m);
        if (daTenere)
            visti[chi] = {chiave, k};
        else
            visti.erase(chi);
    }
    if (k.Stato == TStatoFamigliaRecord::Mancanti)
        return false;
    if (!k.Valida())
        throw vantor::EFileDanneggiato(MessaggioControlloRecord(f, k) + ".");
    return true;
}

std::vector<std::vector<uint8_t>> LeggiRecordVerifiche(const fs::path& base, TFamigliaRecord f,
                                                       const nubrel::TInputMovra* modello)
{
    const auto& d = DescrFamigliaRecord(f);
    if (d.Tipo != TTipoFileRecord::Tipizzato || d.DimRecord == 0)
        throw vantor::ESituazioneNonPrevista("famiglia di record non tipizzata");
    std::vector<std::vector<uint8_t>> r;
    if (!RecordVerificheDaLeggere(base, f, modello))
        return r;
    const fs::path file = FileDi(base, d.Suffissi.front());
    const std::vector<uint8_t> b = vantor::CaricaFile(file);
    // Changed between the check and the read: never half a record.
    if (b.size() % d.DimRecord != 0)
        throw vantor::EFileDanneggiato(MessaggioRecordNonValidi(f) + ".");
    for (std::size_t o = 0; o < b.size(); o += d.DimRecord)
        r.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(o), b.begin() + static_cast<std::ptrdiff_t>(o + d.DimRecord));
    return r;
}

// ---------------------------------------------------------------------------

void AvviaTimbroVerifiche(const fs::path& base)
{
    Rimuovi(FileDi(base, SuffissoTimbroVerifiche));
    static const std::string testo = "Verifiche in corso\n";
    vantor::SalvaFileSicuro(FileDi(base, SuffissoVerificheInCorso), testo.data(), testo.size());
}

bool TimbroVerifichePresente(const fs::path& base) { return EsisteFile(FileDi(base, SuffissoTimbroVerifiche)); }

void ScriviTimbroVerifiche(const fs::path& base, const nubrel::TInputMovra& modello, bool completa)
{
    if (!LeggiSerieCalcolo(base) && EsisteFile(FileDi(base, ".calcolazione"))) {
        const std::string testo =
            std::string(IntestazioneSerieCalcolo) + "\n" + Esadecimale(NuovaSerie(FileDi(base, ".calcolazione"))) + "\n";
        vantor::SalvaFileSicuro(FileDi(base, SuffissoTimbroCalcolo), testo.data(), testo.size());
    }
    TTimbro t;
    t.Completa = completa;
    t.Calcolo = TimbroCalcoloAttuale(base).value_or(TTimbroCalcolo{});
    t.Modello = TimbroModelloVerifiche(modello);
    // Each file hashed on a thread of its own: the span file alone is most
    // of the bytes, the others are read beside it instead of after it.
    std::vector<std::pair<std::string, fs::path>> presenti;
    for (TFamigliaRecord f : TutteLeFamiglie())
        for (const auto& s : DescrFamigliaRecord(f).Suffissi)
            if (const fs::path file = FileDi(base, s); EsisteFile(file))
                presenti.emplace_back(s, file);
    {
        std::vector<fs::path> file;
        for (const auto& [s, p] : presenti)
            file.push_back(p);
        AttendiFileStabili(file);
    }
    // One file after the other: each is hashed on all the cores, the span
    // file's hundreds of megabytes among them.
    for (const auto& [s, file] : presenti)
        t.File[s] = VoceDelFile(file, s, t.Versione);
    ScriviTimbro(base, t);
    Rimuovi(FileDi(base, SuffissoVerificheInCorso));
}

TRiscritturaRecord::TRiscritturaRecord(fs::path base, std::vector<TFamigliaRecord> famiglie,
                                       const nubrel::TInputMovra* modello)
    : base_(std::move(base)), famiglie_(std::move(famiglie))
{
    for (TFamigliaRecord f : famiglie_)
        prima_.push_back(ControllaFamigliaRecord(base_, f, modello));
}

void TRiscritturaRecord::Conferma()
{
    std::vector<TFamigliaRecord> valide;
    for (std::size_t i = 0; i < famiglie_.size(); ++i)
        if (prima_[i].Valida() && prima_[i].Timbrata)
            valide.push_back(famiglie_[i]);
    RinnovaTimbroFamiglie(base_, valide);
}

void RinnovaTimbroFamiglie(const fs::path& base, const std::vector<TFamigliaRecord>& famiglie)
{
    TLetturaTimbro t = LeggiTimbro(base);
    if (!t.Presente || !t.Integro || famiglie.empty())
        return;
    // The stamp keeps its version: the families not stamped again keep
    // the hashes it holds, made its way.
    for (TFamigliaRecord f : famiglie)
        for (const auto& s : DescrFamigliaRecord(f).Suffissi) {
            const fs::path file = FileDi(base, s);
            if (EsisteFile(file))
                t.Timbro.File[s] = VoceDelFile(file, s, t.Timbro.Versione);
            else
                t.Timbro.File.erase(s);
        }
    ScriviTimbro(base, t.Timbro);
}

TInsiemeVerifiche InsiemeVerifiche(const fs::path& base)
{
    const TLetturaTimbro t = LeggiTimbro(base);
    bool record = false;
    for (TFamigliaRecord f : TutteLeFamiglie())
        for (const auto& s : DescrFamigliaRecord(f).Suffissi)
            record = record || EsisteFile(FileDi(base, s));
    if (!t.Presente) {
        if (EsisteFile(FileDi(base, SuffissoVerificheInCorso)))
            return TInsiemeVerifiche::Incompleto;
        return record ? TInsiemeVerifiche::SenzaTimbro : TInsiemeVerifiche::Nessuno;
    }
    if (!t.Integro || !t.Timbro.Completa)
        return TInsiemeVerifiche::Incompleto;
    try {
        const auto calcolo = TimbroCalcoloAttuale(base);
        if (!calcolo || !(*calcolo == t.Timbro.Calcolo))
            return TInsiemeVerifiche::Incompleto;
        for (TFamigliaRecord f : TutteLeFamiglie())
            if (!ConfrontaConTimbro(base, DescrFamigliaRecord(f), t.Timbro).empty())
                return TInsiemeVerifiche::Incompleto;
    } catch (const std::exception&) {
        return TInsiemeVerifiche::Incompleto;
    }
    return TInsiemeVerifiche::Completo;
}

namespace {
std::mutex& MutexScrittureFile()
{
    static std::mutex m;
    return m;
}
std::map<std::string, uint64_t>& ScrittureFile()
{
    static std::map<std::string, uint64_t> s;
    return s;
}
std::string NomeConteggio(const fs::path& file) { return file.lexically_normal().string(); }
} // namespace

uint64_t ScrittureRecordVerifiche() { return ScrittureRecord.load(); }
void ContaScritturaRecordVerifiche()
{
    ++ScrittureRecord;
    ++ScrittureSenzaFile;
}
uint64_t ScrittureRecordVerifiche(const fs::path& file)
{
    uint64_t n = 0;
    {
        std::lock_guard<std::mutex> l(MutexScrittureFile());
        const auto it = ScrittureFile().find(NomeConteggio(file));
        if (it != ScrittureFile().end())
            n = it->second;
    }
    return n;
}
void ContaScritturaRecordVerifiche(const fs::path& file)
{
    ++ScrittureRecord;
    std::lock_guard<std::mutex> l(MutexScrittureFile());
    ++ScrittureFile()[NomeConteggio(file)];
}

namespace {
struct TFileFatti {
    std::mutex m;
    std::map<std::string, bool> creati; // made anew by this process
    std::map<std::string, std::string> ricordati; // identity and counts when kept
};
TFileFatti& FileFatti()
{
    static TFileFatti f;
    return f;
}
// The identity of a file with the writes this process counted on it ("" when
// it cannot be read). Unlike the hashes' identity a fresh file is taken as it
// is: the file was made by this process, and what is kept is only that no
// one has changed it since.
std::string StatoFileFatto(const fs::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return {};
    return IdentitaFile(st) + "|" + std::to_string(ScrittureRecordVerifiche(file)) + "+" +
           std::to_string(ScrittureSenzaFile.load());
}
} // namespace

void ContaCreazioneFileRecord(const fs::path& file)
{
    auto& f = FileFatti();
    std::lock_guard<std::mutex> l(f.m);
    const std::string nome = NomeConteggio(file);
    f.creati[nome] = true;
    f.ricordati.erase(nome);
}

void RicordaFileRecordFatti(const std::vector<fs::path>& file)
{
    auto& f = FileFatti();
    for (const auto& p : file) {
        const std::string nome = NomeConteggio(p);
        const std::string stato = StatoFileFatto(p);
        std::lock_guard<std::mutex> l(f.m);
        if (f.creati.count(nome) > 0 && !stato.empty())
            f.ricordati[nome] = stato;
        else
            f.ricordati.erase(nome);
    }
    std::lock_guard<std::mutex> l(f.m);
    f.creati.clear();
}

bool FileRecordComeFatto(const fs::path& file)
{
    auto& f = FileFatti();
    const std::string nome = NomeConteggio(file);
    const std::string stato = StatoFileFatto(file);
    std::lock_guard<std::mutex> l(f.m);
    const auto it = f.ricordati.find(nome);
    return it != f.ricordati.end() && !stato.empty() && it->second == stato;
}

std::string ChiaveContenutoRecord(const fs::path& file)
{
    std::error_code ec;
    const auto dim = fs::file_size(file, ec);
    if (ec)
        return file.string() + "|-|" + std::to_string(ScrittureRecordVerifiche(file)) + "+" +
               std::to_string(ScrittureSenzaFile.load());
    std::ifstream in(file, std::ios::binary);
    std::vector<char> b(static_cast<std::size_t>(std::min<uintmax_t>(dim, DimIntestazioneIndicizzato)));
    in.read(b.data(), static_cast<std::streamsize>(b.size()));
    TImpronta64 h;
    h.Aggiungi(reinterpret_cast<const uint8_t*>(b.data()), static_cast<std::size_t>(in.gcount()));
    return file.string() + "|" + std::to_string(dim) + "|" + Esadecimale(h.Fine()) + "|" +
           std::to_string(ScrittureRecordVerifiche(file)) + "+" + std::to_string(ScrittureSenzaFile.load());
}

std::vector<std::string> SuffissiFileRecordVerifiche()
{
    std::vector<std::string> r;
    for (TFamigliaRecord f : TutteLeFamiglie())
        for (const auto& s : DescrFamigliaRecord(f).Suffissi)
            r.push_back(s);
    r.push_back(SuffissoTimbroVerifiche);
    r.push_back(SuffissoVerificheInCorso);
    return r;
}

} // namespace checkdata
