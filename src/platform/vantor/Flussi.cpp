#include "platform/vantor/Flussi.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <limits>
#include <unistd.h>

#include "platform/vantor/Codifica.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace vantor {

namespace fs = std::filesystem;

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
    static const uint8_t zeri[256] = {};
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
    const char* m = modo == Modo::Crea ? "w+b" : modo == Modo::Leggi ? "rb" : "r+b";
    scrittura_ = modo != Modo::Leggi;
    f_ = std::fopen(p.c_str(), m);
    if (!f_)
        throw EErroreIO("Impossibile aprire il file \"" + p.string() + "\"");
}

TFlussoFile::~TFlussoFile()
{
    if (f_)
        std::fclose(f_);
}

void TFlussoFile::ScriviBytes(const void* dati, std::size_t n)
{
    if (!scrittura_)
        throw EErroreIO("Il file \"" + percorso_.string() + "\" è aperto in sola lettura");
    if (ultima_ == Operazione::Lettura)
        fseeko(f_, 0, SEEK_CUR);
    ultima_ = Operazione::Scrittura;
    if (n > 0 && std::fwrite(dati, 1, n, f_) != n)
        throw EErroreIO("Errore di scrittura sul file \"" + percorso_.string() + "\"");
    scrittoFinoA_ = std::max<int64_t>(scrittoFinoA_, Posizione());
}

void TFlussoFile::LeggiBytes(void* dati, std::size_t n)
{
    if (ultima_ == Operazione::Scrittura)
        fseeko(f_, 0, SEEK_CUR);
    ultima_ = Operazione::Lettura;
    if (n > 0 && std::fread(dati, 1, n, f_) != n)
        throw EFileDanneggiato("File danneggiato o incompleto: \"" + percorso_.filename().string() + "\"");
}

int64_t TFlussoFile::Posizione() const
{
    return static_cast<int64_t>(ftello(f_));
}

void TFlussoFile::Posiziona(int64_t pos)
{
    if (pos < 0 || fseeko(f_, static_cast<off_t>(pos), SEEK_SET) != 0)
        throw ERangeError("posizione " + std::to_string(pos));
    ultima_ = Operazione::Nessuna;
}

int64_t TFlussoFile::Dimensione() const
{
    // Seeking to the end and back would throw away stdio's read buffer at
    // every call; the size on disk plus what we wrote past it and stdio still
    // holds is the same answer without touching the position.
    struct stat st {};
    if (fstat(fileno(f_), &st) != 0)
        throw EErroreIO("Impossibile leggere la dimensione del file \"" + percorso_.string() + "\"");
    return std::max<int64_t>(static_cast<int64_t>(st.st_size), scrittoFinoA_);
}

void TFlussoFile::Svuota()
{
    if (std::fflush(f_) != 0)
        throw EErroreIO("Errore di scrittura sul file \"" + percorso_.string() + "\"");
}

// ---------------------------------------------------------------------------

void SalvaFileSicuro(const fs::path& p, const void* dati, std::size_t n)
{
    // The "~" prefix keeps a leftover temporary out of the project archive.
    const fs::path tmp = p.parent_path() / ("~" + p.filename().string() + ".tmp");
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        throw EErroreIO("Impossibile scrivere il file \"" + p.string() + "\"");
    bool ok = (n == 0 || std::fwrite(dati, 1, n, f) == n) && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, p, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        throw EErroreIO("Impossibile scrivere il file \"" + p.string() + "\"");
    }
    ForzaCartellaSuDisco(p.parent_path().empty() ? fs::path(".") : p.parent_path());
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
