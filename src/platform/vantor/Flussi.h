#pragma once
// Binary streams with the field widths of the stored files: little-endian
// Byte, Boolean, ShortInt, SmallInt, Word, Integer, Cardinal, Int64, Single,
// Double, Extended (10 bytes), ShortString[N], AnsiString and UTF-16 strings.
// A read past the end of the data throws EFileDanneggiato: a short or damaged
// file is reported, never read as garbage.
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vantor/Errori.h"

namespace vantor {

// 80-bit extended precision <-> double. Values beyond the double range become
// infinities; denormal extended values become 0 or double denormals.
std::array<uint8_t, 10> DoubleToExtended(double v);
double ExtendedToDouble(const uint8_t* b);

class TFlusso {
public:
    virtual ~TFlusso() = default;

    virtual void ScriviBytes(const void* dati, std::size_t n) = 0;
    // Reads exactly n bytes or throws EFileDanneggiato.
    virtual void LeggiBytes(void* dati, std::size_t n) = 0;
    virtual int64_t Posizione() const = 0;
    virtual void Posiziona(int64_t pos) = 0;
    virtual int64_t Dimensione() const = 0;
    int64_t Rimanenti() const { return Dimensione() - Posizione(); }
    bool Fine() const { return Posizione() >= Dimensione(); }

    void ScriviByte(uint8_t v) { ScriviBytes(&v, 1); }
    void ScriviBoolean(bool v) { ScriviByte(v ? 1 : 0); }
    void ScriviShortInt(int8_t v) { ScriviBytes(&v, 1); }
    void ScriviSmallInt(int16_t v) { ScriviLE(v); }
    void ScriviWord(uint16_t v) { ScriviLE(v); }
    void ScriviInteger(int32_t v) { ScriviLE(v); }
    void ScriviCardinal(uint32_t v) { ScriviLE(v); }
    void ScriviInt64(int64_t v) { ScriviLE(v); }
    void ScriviSingle(float v) { ScriviLE(v); }
    void ScriviDouble(double v) { ScriviLE(v); }
    void ScriviExtended(double v);
    // ShortString[N]: a length byte, then N bytes (the text in Windows-1252,
    // padded with zeros). A longer text is cut to N characters.
    void ScriviShortString(std::string_view utf8, int n = 255);
    // 32-bit byte count, then the text in Windows-1252.
    void ScriviAnsiString(std::string_view utf8);
    // 32-bit count of UTF-16 code units, then the text in UTF-16LE.
    void ScriviStringaUtf16(std::string_view utf8);
    void ScriviZeri(std::size_t n);

    uint8_t LeggiByte() { uint8_t v; LeggiBytes(&v, 1); return v; }
    bool LeggiBoolean() { return LeggiByte() != 0; }
    int8_t LeggiShortInt() { int8_t v; LeggiBytes(&v, 1); return v; }
    int16_t LeggiSmallInt() { return LeggiLE<int16_t>(); }
    uint16_t LeggiWord() { return LeggiLE<uint16_t>(); }
    int32_t LeggiInteger() { return LeggiLE<int32_t>(); }
    uint32_t LeggiCardinal() { return LeggiLE<uint32_t>(); }
    int64_t LeggiInt64() { return LeggiLE<int64_t>(); }
    float LeggiSingle() { return LeggiLE<float>(); }
    double LeggiDouble() { return LeggiLE<double>(); }
    double LeggiExtended();
    std::string LeggiShortString(int n = 255);
    std::string LeggiAnsiString();
    std::string LeggiStringaUtf16();
    void Salta(int64_t n);

    // A count read from the file, bounded by the bytes that remain: each
    // element takes at least `byteMinimi` bytes.
    int32_t LeggiConteggio(std::size_t byteMinimi);

private:
    template <class T>
    void ScriviLE(T v)
    {
        static_assert(std::endian::native == std::endian::little, "little-endian host expected");
        ScriviBytes(&v, sizeof v);
    }
    template <class T>
    T LeggiLE()
    {
        T v;
        LeggiBytes(&v, sizeof v);
        return v;
    }
};

// A stream over a byte buffer in memory.
class TFlussoMemoria : public TFlusso {
public:
    TFlussoMemoria() = default;
    explicit TFlussoMemoria(std::vector<uint8_t> dati) : dati_(std::move(dati)) {}

    void ScriviBytes(const void* dati, std::size_t n) override;
    void LeggiBytes(void* dati, std::size_t n) override;
    int64_t Posizione() const override { return pos_; }
    void Posiziona(int64_t pos) override;
    int64_t Dimensione() const override { return static_cast<int64_t>(dati_.size()); }

    const std::vector<uint8_t>& Dati() const { return dati_; }
    std::vector<uint8_t>& Dati() { return dati_; }
    void CaricaDaFile(const std::filesystem::path& p);
    // Writes the buffer to p through a temporary file and a rename, so that a
    // failure never leaves p truncated.
    void SalvaSuFile(const std::filesystem::path& p) const;

private:
    std::vector<uint8_t> dati_;
    int64_t pos_ = 0;
};

// A stream over a file on disk with random access. It keeps its own
// position, size and buffers (one for reads, one for a run of contiguous
// writes), so that seeking costs nothing and the file is touched only when a
// buffer fills or a read needs bytes not yet on disk. Runs of whole zero
// pages written past the end of the file are not written at all: the file
// is extended over them and reads them back as zeros, as the same bytes
// written would. The stream assumes it is the only writer of its file while
// it is open.
class TFlussoFile : public TFlusso {
public:
    enum class Modo { Crea, Leggi, LeggiScrivi };
    TFlussoFile(const std::filesystem::path& p, Modo modo);
    ~TFlussoFile() override;
    TFlussoFile(const TFlussoFile&) = delete;
    TFlussoFile& operator=(const TFlussoFile&) = delete;

    void ScriviBytes(const void* dati, std::size_t n) override;
    void LeggiBytes(void* dati, std::size_t n) override;
    int64_t Posizione() const override { return pos_; }
    void Posiziona(int64_t pos) override;
    int64_t Dimensione() const override { return dimensione_; }
    // Hands every write to the operating system, the file's full length
    // included.
    void Svuota();
    const std::filesystem::path& Percorso() const { return percorso_; }

private:
    static constexpr std::size_t DimBuffer = 64 * 1024;
    static constexpr std::size_t Pagina = 4096;

    void ScriviContigui(int64_t off, const uint8_t* p, std::size_t n);
    void ScriviSuDisco(int64_t off, const uint8_t* p, std::size_t n);
    void SvuotaScrittura();
    void LeggiDaDisco(int64_t off, uint8_t* p, std::size_t n);

    int fd_ = -1;
    std::filesystem::path percorso_;
    bool scrittura_ = false;
    int64_t pos_ = 0;
    int64_t dimensione_ = 0; // the file's length, our writes included
    int64_t suDisco_ = 0;    // its length on disk
    std::vector<uint8_t> bufScrittura_;
    int64_t inizioScrittura_ = 0;
    std::vector<uint8_t> bufLettura_;
    int64_t inizioLettura_ = 0;
};

// pread(2) of `n` bytes at `off` of the open file `fd`, with the same
// answer (the count read, short at the end of the file or at a change
// below; 0 at the end; -1 with errno), where the file's holes (the whole
// zero pages a writer left to the file system, as TFlussoFile does) are
// filled with zeros here instead of being read: the kernel would make a
// page of zeros in its cache for each, and the check records are mostly
// such pages. Only on file systems whose map of holes counts the data not
// yet written back from the cache (ext4, XFS, Btrfs, tmpfs), and for reads
// of at least `SogliaLetturaConBuchi` bytes; otherwise, or when the map
// cannot be asked, a plain pread.
inline constexpr std::size_t SogliaLetturaConBuchi = 32 * 1024;
long long LeggiFileConBuchi(int fd, void* dati, std::size_t n, int64_t off);

// Writes `dati` to p through a temporary file beside it and a rename: p holds
// either its old content or the whole new one. The temporary's name is private
// to the process and the call, so two programs writing the same file at once
// never mix their contents. Throws EErroreIO.
void SalvaFileSicuro(const std::filesystem::path& p, const void* dati, std::size_t n);
// The same for a file written piece by piece: the pieces go to the private
// temporary, `Conferma` puts the whole file in place of p (and throws
// EErroreSistema, the temporary removed, when any write failed); without
// it the temporary is removed and p keeps its old content.
class TFileSicuro {
public:
    explicit TFileSicuro(const std::filesystem::path& p);
    ~TFileSicuro();
    TFileSicuro(const TFileSicuro&) = delete;
    TFileSicuro& operator=(const TFileSicuro&) = delete;
    void Scrivi(const void* dati, std::size_t n);
    void Conferma();

private:
    std::filesystem::path destinazione_, temporaneo_;
    std::FILE* f_ = nullptr;
    int codice_ = 0;
};
// Writes `dati` to p in place (no temporary, no forcing to the disk), for a
// file inside a folder that is itself put in place only once whole (the
// sheets of a run): ForzaFileSystemSuDisco forces them all at once before
// that. A failed write removes p and throws EErroreSistema with
// SalvaFileSicuro's message.
void SalvaFileDiretto(const std::filesystem::path& p, const void* dati, std::size_t n);
// Forces every file written on the file system holding `cartella` to the
// disk (one call for a whole folder of files written by SalvaFileDiretto).
// Throws EErroreIO when the file system refused.
void ForzaFileSystemSuDisco(const std::filesystem::path& cartella);
// Forces a written file's data to the disk before it replaces another by a
// rename, so that a power cut leaves the old or the new file, never a
// damaged one. Throws EErroreIO (with `nomeMostrato` in the message, else
// the path) when the data cannot be written.
void ForzaSuDisco(const std::filesystem::path& file, const std::string& nomeMostrato = {});
// Forces the entries of a folder (a rename into it) to the disk. Returns
// false when the file system refused; the rename itself has happened.
bool ForzaCartellaSuDisco(const std::filesystem::path& cartella);
std::vector<uint8_t> CaricaFile(const std::filesystem::path& p);

// A record known only by its size and field offsets, held as its exact bytes.
template <std::size_t N>
class TImmagineByte {
public:
    static constexpr std::size_t Dimensione = N;

    template <class T>
    T Get(std::size_t off) const
    {
        Controlla(off, sizeof(T));
        T v;
        std::memcpy(&v, byte_.data() + off, sizeof v);
        return v;
    }
    template <class T>
    void Set(std::size_t off, T v)
    {
        Controlla(off, sizeof(T));
        std::memcpy(byte_.data() + off, &v, sizeof v);
    }
    double GetExtended(std::size_t off) const
    {
        Controlla(off, 10);
        return ExtendedToDouble(byte_.data() + off);
    }
    void SetExtended(std::size_t off, double v)
    {
        Controlla(off, 10);
        const auto b = DoubleToExtended(v);
        std::memcpy(byte_.data() + off, b.data(), 10);
    }
    bool GetBoolean(std::size_t off) const { return Get<uint8_t>(off) != 0; }
    void SetBoolean(std::size_t off, bool v) { Set<uint8_t>(off, v ? 1 : 0); }

    void Scrivi(TFlusso& s) const { s.ScriviBytes(byte_.data(), N); }
    void Leggi(TFlusso& s) { s.LeggiBytes(byte_.data(), N); }
    void Azzera() { byte_.fill(0); }

    uint8_t* data() { return byte_.data(); }
    const uint8_t* data() const { return byte_.data(); }
    bool operator==(const TImmagineByte&) const = default;

private:
    static void Controlla(std::size_t off, std::size_t n)
    {
        if (off > N || n > N - off)
            throw ERangeError("offset " + std::to_string(off) + " in un record di " + std::to_string(N) + " byte");
    }
    std::array<uint8_t, N> byte_{};
};

} // namespace vantor
