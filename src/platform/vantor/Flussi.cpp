#include "platform/vantor/Flussi.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <cstring>
#include <limits>
#include <unistd.h>

#include "platform/vantor/Codifica.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace vantor {

namespace fs = std::filesystem;

namespace {

// The system's reason travels with the error: a full disk must read as such,
// not as a damaged file.
[[noreturn]] void ErroreScrittura(const fs::path& p, int codice)
{
    const std::string causa = DescrizioneErroreApi(codice == 0 ? EIO : codice);
    throw EErroreSistema("Errore di scrittura sul file \"" + p.string() + "\": " + causa, causa);
}

} // namespace

std::array<uint8_t, 10> DoubleToExtended(double v)
{
    std::array<uint8_t, 10> b{};
    uint16_t segnoEsp = std::signbit(v) ? 0x8000 : 0;
    uint64_t mant = 0;
    if (std::isnan(v)) {
        segnoEsp |= 0x7FFF;
        mant = 0xC000000000000000ull;
    } else if (std::isinf(v)) {
        segnoEsp |= 0x7FFF;
        mant = 0x8000000000000000ull;
    } else if (v != 0.0) {
        int e = 0;
        const double m = std::frexp(std::fabs(v), &e); // v = m * 2^e, 0.5 <= m < 1
        mant = static_cast<uint64_t>(std::ldexp(m, 64)); // exact: m has at most 53 bits
        segnoEsp |= static_cast<uint16_t>(e - 1 + 16383);
    }
    std::memcpy(b.data(), &mant, 8);
    std::memcpy(b.data() + 8, &segnoEsp, 2);
    return b;
}

double ExtendedToDouble(const uint8_t* b)
{
    uint64_t mant;
    uint16_t segnoEsp;
    std::memcpy(&mant, b, 8);
    std::memcpy(&segnoEsp, b + 8, 2);
    const bool negativo = (segnoEsp & 0x8000) != 0;
    const int esp = segnoEsp & 0x7FFF;
    double v;
    if (esp == 0x7FFF) {
        v = (mant << 1) == 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    } else if (mant == 0) {
        v = 0.0;
    } else {
        v = std::ldexp(static_cast<double>(mant), esp - 16383 - 63);
    }
    return negativo ? -v : v;
}

void TFlusso::ScriviExtended(double v)
{
    const auto b = DoubleToExtended(v);
    ScriviBytes(b.data(), b.size());
}

double TFlusso::LeggiExtended()
{
    uint8_t b[10];
    LeggiBytes(b, 10);
    return ExtendedToDouble(b);
}

void TFlusso::ScriviShortString(std::string_view utf8, int n)
{
    if (n < 1 || n > 255)
        throw ERangeError("lunghezza di ShortString " + std::to_string(n));
    std::string a = Utf8ToAnsi(utf8);
    if (a.size() > static_cast<std::size_t>(n))
        a.resize(static_cast<std::size_t>(n));
    ScriviByte(static_cast<uint8_t>(a.size()));
    ScriviBytes(a.data(), a.size());
    ScriviZeri(static_cast<std::size_t>(n) - a.size());
}

std::string TFlusso::LeggiShortString(int n)
{
    if (n < 1 || n > 255)
        throw ERangeError("lunghezza di ShortString " + std::to_string(n));
    uint8_t buf[256];
    LeggiBytes(buf, static_cast<std::size_t>(n) + 1);
    // A length byte beyond the declared size comes from a damaged file: keep
    // what the field can hold.
    const std::size_t len = std::min<std::size_t>(buf[0], static_cast<std::size_t>(n));
    return AnsiToUtf8(std::string_view(reinterpret_cast<const char*>(buf + 1), len));
}

void TFlusso::ScriviAnsiString(std::string_view utf8)
{
    const std::string a = Utf8ToAnsi(utf8);
    if (a.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw EIntOverflow("stringa troppo lunga");
    ScriviInteger(static_cast<int32_t>(a.size()));
    ScriviBytes(a.data(), a.size());
}

std::string TFlusso::LeggiAnsiString()
{
    const int32_t n = LeggiConteggio(1);
    std::string a(static_cast<std::size_t>(n), '\0');
    LeggiBytes(a.data(), a.size());
    return AnsiToUtf8(a);
}

void TFlusso::ScriviStringaUtf16(std::string_view utf8)
{
    const std::u16string u = Utf8ToUtf16(utf8);
    if (u.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 2))
        throw EIntOverflow("stringa troppo lunga");
    ScriviInteger(static_cast<int32_t>(u.size()));
    for (char16_t c : u)
        ScriviWord(static_cast<uint16_t>(c));
}

std::string TFlusso::LeggiStringaUtf16()
{
    const int32_t n = LeggiConteggio(2);
    std::u16string u(static_cast<std::size_t>(n), u'\0');
    for (auto& c : u)
        c = static_cast<char16_t>(LeggiWord());
    return Utf16ToUtf8(u);
}

void TFlusso::ScriviZeri(std::size_t n)
{
    // Large blocks: a file stream leaves whole zero pages past its end to
    // the file system.
    static const uint8_t zeri[64 * 1024] = {};
    while (n > 0) {
        const std::size_t k = std::min<std::size_t>(n, sizeof zeri);
        ScriviBytes(zeri, k);
        n -= k;
    }
}

void TFlusso::Salta(int64_t n)
{
    if (n < 0 || n > Rimanenti())
        throw EFileDanneggiato("File danneggiato o incompleto: dati mancanti");
    Posiziona(Posizione() + n);
}

int32_t TFlusso::LeggiConteggio(std::size_t byteMinimi)
{
    const int32_t n = LeggiInteger();
    if (n < 0 || static_cast<uint64_t>(n) * std::max<std::size_t>(byteMinimi, 1) > static_cast<uint64_t>(Rimanenti()))
        throw EFileDanneggiato("File danneggiato o incompleto: numero di elementi non valido (" + std::to_string(n) + ")");
    return n;
}

// ---------------------------------------------------------------------------

void TFlussoMemoria::ScriviBytes(const void* dati, std::size_t n)
{
    const auto fine = static_cast<std::size_t>(pos_) + n;
    if (fine > dati_.size())
        dati_.resize(fine);
    if (n > 0)
        std::memcpy(dati_.data() + pos_, dati, n);
    pos_ = static_cast<int64_t>(fine);
}

void TFlussoMemoria::LeggiBytes(void* dati, std::size_t n)
{
    if (n > static_cast<std::size_t>(Rimanenti()))
        throw EFileDanneggiato("File danneggiato o incompleto: fine dei dati raggiunta");
    if (n > 0)
        std::memcpy(dati, dati_.data() + pos_, n);
    pos_ += static_cast<int64_t>(n);
}

void TFlussoMemoria::Posiziona(int64_t pos)
{
    if (pos < 0)
        throw ERangeError("posizione " + std::to_string(pos));
    if (static_cast<uint64_t>(pos) > dati_.size())
        dati_.resize(static_cast<std::size_t>(pos));
    pos_ = pos;
}

void TFlussoMemoria::CaricaDaFile(const fs::path& p)
{
    dati_ = CaricaFile(p);
    pos_ = 0;
}

void TFlussoMemoria::SalvaSuFile(const fs::path& p) const
{
    SalvaFileSicuro(p, dati_.data(), dati_.size());
}

// ---------------------------------------------------------------------------

TFlussoFile::TFlussoFile(const fs::path& p, Modo modo) : percorso_(p)
{
    const int flag = modo == Modo::Crea ? O_RDWR | O_CREAT | O_TRUNC : modo == Modo::Leggi ? O_RDONLY : O_RDWR;
    scrittura_ = modo != Modo::Leggi;
    do
        fd_ = ::open(p.c_str(), flag | O_CLOEXEC, 0666);
    while (fd_ < 0 && errno == EINTR);
    struct stat st {};
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ < 0)
        throw EErroreIO("Impossibile aprire il file \"" + p.string() + "\"");
    dimensione_ = suDisco_ = static_cast<int64_t>(st.st_size);
}

TFlussoFile::~TFlussoFile()
{
    try {
        Svuota();
    } catch (...) {
        // A destructor cannot report: callers that must know call Svuota().
    }
    ::close(fd_);
}

void TFlussoFile::ScriviSuDisco(int64_t off, const uint8_t* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t k = ::pwrite(fd_, p, n, static_cast<off_t>(off));
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            ErroreScrittura(percorso_, k < 0 ? errno : EIO);
        p += k;
        off += k;
        n -= static_cast<std::size_t>(k);
        suDisco_ = std::max(suDisco_, off);
    }
}

void TFlussoFile::SvuotaScrittura()
{
    if (bufScrittura_.empty())
        return;
    // Emptied first: a failed write is reported once, not again at close.
    std::vector<uint8_t> b;
    b.swap(bufScrittura_);
    bufScrittura_.reserve(DimBuffer);
    ScriviSuDisco(inizioScrittura_, b.data(), b.size());
}

void TFlussoFile::ScriviContigui(int64_t off, const uint8_t* p, std::size_t n)
{
    const int64_t fineBuf = inizioScrittura_ + static_cast<int64_t>(bufScrittura_.size());
    if (!bufScrittura_.empty() && off >= inizioScrittura_ && off <= fineBuf &&
        static_cast<std::size_t>(off - inizioScrittura_) + n <= DimBuffer) {
        const auto da = static_cast<std::size_t>(off - inizioScrittura_);
        if (da + n > bufScrittura_.size())
            bufScrittura_.resize(da + n);
        std::memcpy(bufScrittura_.data() + da, p, n);
        return;
    }
    SvuotaScrittura();
    if (n >= DimBuffer) {
        ScriviSuDisco(off, p, n);
        return;
    }
    if (bufScrittura_.capacity() < DimBuffer)
        bufScrittura_.reserve(DimBuffer);
    inizioScrittura_ = off;
    bufScrittura_.assign(p, p + n);
}

void TFlussoFile::ScriviBytes(const void* dati, std::size_t n)
{
    if (!scrittura_)
        throw EErroreIO("Il file \"" + percorso_.string() + "\" è aperto in sola lettura");
    if (n == 0)
        return;
    const auto* p = static_cast<const uint8_t*>(dati);
    const int64_t inizio = pos_, fine = pos_ + static_cast<int64_t>(n);
    // Bytes read before and now overwritten.
    if (!bufLettura_.empty() && inizio < inizioLettura_ + static_cast<int64_t>(bufLettura_.size()) &&
        fine > inizioLettura_)
        bufLettura_.clear();
    if (inizio >= dimensione_ && n >= 2 * Pagina) {
        // Past the end: whole zero pages are left to the file system.
        static const uint8_t zeri[Pagina] = {};
        int64_t off = inizio;
        std::size_t da = 0; // start of the bytes still to write
        while (off < fine) {
            const int64_t pagina = (off / static_cast<int64_t>(Pagina) + 1) * static_cast<int64_t>(Pagina);
            const int64_t finePagina = std::min(pagina, fine);
            const std::size_t i = static_cast<std::size_t>(off - inizio), k = static_cast<std::size_t>(finePagina - off);
            if (k == Pagina && std::memcmp(p + i, zeri, Pagina) == 0) {
                if (i > da)
                    ScriviContigui(inizio + static_cast<int64_t>(da), p + da, i - da);
                da = i + Pagina;
            }
            off = finePagina;
        }
        if (n > da)
            ScriviContigui(inizio + static_cast<int64_t>(da), p + da, n - da);
    } else {
        ScriviContigui(inizio, p, n);
    }
    pos_ = fine;
    dimensione_ = std::max(dimensione_, fine);
}

namespace {

// The file systems whose SEEK_DATA and SEEK_HOLE report as data what is
// still only in the page cache (delayed allocation included); elsewhere
// (network file systems, ZFS, FUSE) the map is not trusted.
bool MappaBuchiEsatta(int fd)
{
    struct statfs f {};
    if (::fstatfs(fd, &f) != 0)
        return false;
    switch (static_cast<unsigned long>(f.f_type)) {
    case 0xEF53ul:     // ext2, ext3, ext4
    case 0x58465342ul: // XFS
    case 0x9123683Eul: // Btrfs
    case 0x01021994ul: // tmpfs
        return true;
    default:
        return false;
    }
}

} // namespace

long long LeggiFileConBuchi(int fd, void* dati, std::size_t n, int64_t off)
{
    const auto leggi = [&](std::size_t k) { return static_cast<long long>(::pread(fd, dati, k, static_cast<off_t>(off))); };
    if (n < SogliaLetturaConBuchi || off < 0 || !MappaBuchiEsatta(fd))
        return leggi(n);
    // lseek moves the descriptor's offset, which no pread reads.
    const off_t conDati = ::lseek(fd, static_cast<off_t>(off), SEEK_DATA);
    int64_t buco = -1; // the hole from `off` ends here
    if (conDati < 0) {
        if (errno != ENXIO)
            return leggi(n);
        // No data from `off` on: a hole to the end, or the end itself.
        struct stat st {};
        if (::fstat(fd, &st) != 0)
            return leggi(n);
        if (off >= static_cast<int64_t>(st.st_size))
            return 0;
        buco = static_cast<int64_t>(st.st_size);
    } else if (static_cast<int64_t>(conDati) > off) {
        buco = static_cast<int64_t>(conDati);
    }
    if (buco > off) {
        const auto k = static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(n), buco - off));
        std::memset(dati, 0, k);
        return static_cast<long long>(k);
    }
    // Data at `off`: read up to the next hole.
    const off_t fineDati = ::lseek(fd, static_cast<off_t>(off), SEEK_HOLE);
    if (fineDati > static_cast<off_t>(off))
        return leggi(static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(n), fineDati - off)));
    return leggi(n);
}

void TFlussoFile::LeggiDaDisco(int64_t off, uint8_t* p, std::size_t n)
{
    while (n > 0) {
        const auto k = LeggiFileConBuchi(fd_, p, n, off);
        if (k < 0 && errno == EINTR)
            continue;
        if (k < 0)
            throw EErroreIO("Errore di lettura del file \"" + percorso_.string() + "\"");
        if (k == 0)
            throw EFileDanneggiato("File danneggiato o incompleto: \"" + percorso_.filename().string() + "\"");
        p += k;
        off += k;
        n -= static_cast<std::size_t>(k);
    }
}

void TFlussoFile::LeggiBytes(void* dati, std::size_t n)
{
    if (n == 0)
        return;
    if (pos_ >= dimensione_ || n > static_cast<uint64_t>(dimensione_ - pos_))
        throw EFileDanneggiato("File danneggiato o incompleto: \"" + percorso_.filename().string() + "\"");
    auto* p = static_cast<uint8_t*>(dati);
    const int64_t fine = pos_ + static_cast<int64_t>(n);
    // Bytes still in our write buffer or past the length on disk.
    if ((!bufScrittura_.empty() && pos_ < inizioScrittura_ + static_cast<int64_t>(bufScrittura_.size()) &&
         fine > inizioScrittura_) ||
        fine > suDisco_)
        Svuota();
    if (!bufLettura_.empty() && pos_ >= inizioLettura_ &&
        fine <= inizioLettura_ + static_cast<int64_t>(bufLettura_.size())) {
        std::memcpy(p, bufLettura_.data() + (pos_ - inizioLettura_), n);
    } else if (n >= DimBuffer / 2) {
        LeggiDaDisco(pos_, p, n);
    } else {
        // A page for a read here and there (a record's head, one flag), up
        // to the whole buffer while the reads run on.
        const bool seguito = !bufLettura_.empty() && pos_ == inizioLettura_ + static_cast<int64_t>(bufLettura_.size());
        const std::size_t voluti = seguito ? std::min(DimBuffer, 2 * bufLettura_.size()) : Pagina;
        const auto k = static_cast<std::size_t>(
            std::min<int64_t>(static_cast<int64_t>(std::max(voluti, n)), suDisco_ - pos_));
        bufLettura_.resize(k);
        inizioLettura_ = pos_;
        try {
            LeggiDaDisco(pos_, bufLettura_.data(), k);
        } catch (...) {
            bufLettura_.clear();
            throw;
        }
        std::memcpy(p, bufLettura_.data(), n);
    }
    pos_ = fine;
}

void TFlussoFile::Posiziona(int64_t pos)
{
    if (pos < 0)
        throw ERangeError("posizione " + std::to_string(pos));
    pos_ = pos;
}

void TFlussoFile::Svuota()
{
    SvuotaScrittura();
    if (suDisco_ < dimensione_) {
        int rc;
        do
            rc = ::ftruncate(fd_, static_cast<off_t>(dimensione_));
        while (rc != 0 && errno == EINTR);
        if (rc != 0)
            ErroreScrittura(percorso_, errno);
        suDisco_ = dimensione_;
    }
}

// ---------------------------------------------------------------------------

namespace {
// Of the file's name, what its temporary keeps: with "~", the process, the
// counter and ".tmp" it stays well under the 255 bytes of a name.
constexpr std::size_t kNomeInTemporaneo = 200;
} // namespace

TFileSicuro::TFileSicuro(const fs::path& p) : destinazione_(p)
{
    // The "~" prefix keeps a leftover temporary out of the project archive.
    // The process and a counter make the name private: two copies of the
    // program writing the same settings file at once each rename a whole
    // file of their own, and the last one wins.
    // A long name is cut in the temporary's (the process and the counter
    // keep it private): a file whose own name fits is always written.
    static std::atomic<unsigned> contatore{0};
    std::string nome = p.filename().string();
    if (nome.size() > kNomeInTemporaneo)
        nome.resize(kNomeInTemporaneo);
    temporaneo_ =
        p.parent_path() / ("~" + nome + "." + std::to_string(::getpid()) + "." + std::to_string(contatore++) + ".tmp");
    f_ = std::fopen(temporaneo_.c_str(), "wb");
    if (!f_) {
        const std::string causa = DescrizioneErroreApi(errno == 0 ? EIO : errno);
        throw EErroreSistema("Impossibile scrivere il file \"" + p.string() + "\": " + causa, causa);
    }
}

TFileSicuro::~TFileSicuro()
{
    if (f_) {
        std::fclose(f_);
        std::error_code ec;
        fs::remove(temporaneo_, ec);
    }
}

void TFileSicuro::Scrivi(const void* dati, std::size_t n)
{
    if (codice_ == 0 && n > 0 && std::fwrite(dati, 1, n, f_) != n)
        codice_ = errno == 0 ? EIO : errno;
}

void TFileSicuro::Conferma()
{
    if (!f_)
        return;
    auto passo = [this](bool riuscito) {
        if (!riuscito && codice_ == 0)
            codice_ = errno == 0 ? EIO : errno;
        return riuscito;
    };
    bool ok = codice_ == 0 && passo(std::fflush(f_) == 0) && passo(::fsync(fileno(f_)) == 0);
    ok = passo(std::fclose(f_) == 0) && ok;
    f_ = nullptr;
    std::error_code ec;
    if (ok) {
        fs::rename(temporaneo_, destinazione_, ec);
        ok = !ec;
        if (ec)
            codice_ = ec.value();
    }
    if (!ok) {
        fs::remove(temporaneo_, ec);
        const std::string causa = DescrizioneErroreApi(codice_ == 0 ? EIO : codice_);
        throw EErroreSistema("Impossibile scrivere il file \"" + destinazione_.string() + "\": " + causa, causa);
    }
    ForzaCartellaSuDisco(destinazione_.parent_path().empty() ? fs::path(".") : destinazione_.parent_path());
}

void SalvaFileSicuro(const fs::path& p, const void* dati, std::size_t n)
{
    TFileSicuro f(p);
    f.Scrivi(dati, n);
    f.Conferma();
}

void SalvaFileDiretto(const fs::path& p, const void* dati, std::size_t n)
{
    int codice = 0;
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        codice = errno == 0 ? EIO : errno;
    } else {
        const auto* c = static_cast<const char*>(dati);
        while (n > 0) {
            const ssize_t k = ::write(fd, c, n);
            if (k < 0 && errno == EINTR)
                continue;
            if (k <= 0) {
                codice = k < 0 && errno != 0 ? errno : EIO;
                break;
            }
            c += k;
            n -= static_cast<std::size_t>(k);
        }
        if (::close(fd) != 0 && codice == 0)
            codice = errno == 0 ? EIO : errno;
    }
    if (codice != 0) {
        std::error_code ec;
        fs::remove(p, ec);
        const std::string causa = DescrizioneErroreApi(codice);
        throw EErroreSistema("Impossibile scrivere il file \"" + p.string() + "\": " + causa, causa);
    }
}

void ForzaFileSystemSuDisco(const fs::path& cartella)
{
    const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int rc = fd < 0 ? -1 : 0;
    if (fd >= 0) {
        do
            rc = ::syncfs(fd);
        while (rc != 0 && errno == EINTR);
    }
    const int e = errno;
    if (fd >= 0)
        ::close(fd);
    if (rc != 0)
        throw EErroreIO("Errore nella scrittura dei file della cartella \"" + cartella.string() + "\": " +
                        DescrizioneErroreApi(e) + ".");
}

void ForzaSuDisco(const fs::path& file, const std::string& nomeMostrato)
{
    const std::string nome = nomeMostrato.empty() ? file.string() : nomeMostrato;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EErroreIO("Errore nella scrittura del file \"" + nome + "\": " + DescrizioneErroreApi(errno) + ".");
    int rc;
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    const int e = errno;
    ::close(fd);
    if (rc != 0)
        throw EErroreIO("Errore nella scrittura del file \"" + nome + "\": " + DescrizioneErroreApi(e) + ".");
}

bool ForzaCartellaSuDisco(const fs::path& cartella)
{
    const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int rc;
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    ::close(fd);
    // Some file systems cannot sync a folder (EINVAL): nothing more to do there.
    return rc == 0 || errno == EINVAL;
}

std::vector<uint8_t> CaricaFile(const fs::path& p)
{
    std::error_code ec;
    std::ifstream in;
    if (!fs::is_directory(p, ec))
        in.open(p, std::ios::binary);
    if (!in)
        throw EErroreIO("Impossibile aprire il file \"" + p.string() + "\"");
    try {
        std::vector<uint8_t> dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.bad())
            return dati;
    } catch (const std::ios_base::failure&) {
    }
    throw EErroreIO("Errore di lettura del file \"" + p.string() + "\"");
}

} // namespace vantor
