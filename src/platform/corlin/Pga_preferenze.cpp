/*
 * Reads, checks and writes the calculation preferences, kept either as the non-linear part alone
 * or as a whole file with a fixed record followed by that part. Readers test the signature,
 * version, CRC and then the fields, and throw on the first mismatch; a file that does not exist
 * gives default values. Writers build all bytes in memory, add the CRC last and replace the target
 * through a temporary file, then raise a per-path write count guarded by a mutex. The field order
 * in BytesBloccoNL and LeggiCampiNL must stay the same. ValoreNonValidoPreferenzePGA holds the
 * rules for the fixed record and serves both reading and writing.
 */
#include "platform/corlin/Pga_preferenze.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Grafica.h"

namespace corlin {

namespace {

// The non-linear part alone (the format of earlier releases, and the part's
// own bytes inside the whole file).
constexpr char FirmaPrefNL[4] = {'M', 'V', 'N', 'L'};
// Written into each new block and also the highest version accepted. The fields carry no tags, so
// a change in their order or width needs a new number here and a branch in the reader.
constexpr uint16_t VersionePrefNL = 2;
// The whole preferences.
constexpr char FirmaPrefPGA[4] = {'M', 'V', 'P', 'G'};
constexpr uint16_t VersionePrefPGA = 3;
// From version 3 the walls' switch of the axial tension is read by the
// checks: an older file's value was read by none, so it reads as
// "consider" (the safe side).
constexpr uint16_t VersioneTrazionePareti = 3;
// From version 2 on both end with the CRC-32 of the bytes before it: most
// values are accepted over a wide range, so a changed bit would otherwise
// pass as a different preference (a PGA step of 0.009996 for 0.01).
constexpr uint16_t VersioneConCrc = 2;
// Must equal the size of the uint32_t the CRC is copied to and from.
constexpr std::size_t DimCrc = 4;

// Covers the half-open range from `inizio` to `fine`, so a block inside a larger buffer can be
// checked by itself.
uint32_t CrcPrefPGA(const std::string& buf, std::size_t inizio, std::size_t fine)
{
    return vantor::Crc32(reinterpret_cast<const uint8_t*>(buf.data()) + inizio, fine - inizio);
}

bool CrcPrefPGAValido(const std::string& buf, std::size_t inizio, std::size_t fine)
{
    // Needs `fine` not below `inizio`, as the difference is unsigned. For a range of 100 bytes the
    // CRC is computed over bytes 0 to 95 and compared with the value in 96 to 99.
    if (fine - inizio < DimCrc)
        return false;
    uint32_t letto = 0;
    std::memcpy(&letto, buf.data() + fine - DimCrc, DimCrc);
    return CrcPrefPGA(buf, inizio, fine - DimCrc) == letto;
}

// Has to be the last thing added to a block: the reader takes the final four bytes as the CRC, so
// anything appended later would make the check fail.
void AggiungiCrcPrefPGA(std::string& buf, std::size_t inizio)
{
    const uint32_t crc = CrcPrefPGA(buf, inizio, buf.size());
    buf.append(reinterpret_cast<const char*>(&crc), DimCrc);
}

// Builds the exception without throwing it, so that LettorePrefPGA can hold it ready and the same
// message serves every failure in the part.
vantor::EFileDanneggiato PrefNLDanneggiato(const std::filesystem::path& file)
{
    return vantor::EFileDanneggiato("Il file delle preferenze di calcolo non lineare \"" + file.string() +
                              "\" è danneggiato");
}

vantor::EFileDanneggiato PrefPGADanneggiato(const std::filesystem::path& file)
{
    return vantor::EFileDanneggiato("Il file delle preferenze di calcolo \"" + file.string() + "\" è danneggiato");
}

// Appends values as raw bytes in memory order. The argument's type decides how many are written,
// so the casts where it is called are part of the file format: dropping a uint8_t or int32_t cast
// could shift every field after it.
class ScrittorePrefPGA {
public:
    template <class T> void operator()(const T& v)
    {
        const auto* p = reinterpret_cast<const char*>(&v);
        buf.insert(buf.end(), p, p + sizeof(T));
    }
    void Byte(const void* p, std::size_t n) { buf.append(static_cast<const char*>(p), n); }
    std::string buf;
};

// Reads little-endian fields from a buffer; running past its end is a
// damaged file (the error given by `danno`).
class LettorePrefPGA {
public:
    // Keeps a reference to the buffer, which must outlive the reader. The limits are checked once
    // here, so that fine_ - pos_ cannot wrap around later.
    LettorePrefPGA(const std::string& b, std::size_t inizio, std::size_t fine, vantor::EFileDanneggiato danno)
        : buf_(b), pos_(inizio), fine_(fine), danno_(std::move(danno))
    {
        if (pos_ > fine_ || fine_ > buf_.size())
            throw danno_;
    }
    template <class T> T Leggi()
    {
        // Compares the size with what is left instead of adding to the position, which rules out
        // overflow. The copy goes through memcpy because fields lie at unaligned offsets.
        if (fine_ - pos_ < sizeof(T))
            throw danno_;
        T v;
        std::memcpy(&v, buf_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    bool Booleano()
    {
        const auto b = Leggi<uint8_t>();
        // Only 0 and 1 are accepted; a 2 counts as damage instead of being read as true.
        if (b > 1)
            throw danno_;
        return b == 1;
    }
    double Positivo()
    {
        const auto v = Leggi<double>();
        // The finite test is needed as well: a NaN would get past `v <= 0`, since that comparison
        // is false for it.
        if (!std::isfinite(v) || v <= 0)
            throw danno_;
        return v;
    }
    std::size_t Posizione() const { return pos_; }
    std::size_t Restanti() const { return fine_ - pos_; }
    void Salta(std::size_t n)
    {
        if (Restanti() < n)
            throw danno_;
        pos_ += n;
    }

private:
    const std::string& buf_;
    std::size_t pos_, fine_;
    vantor::EFileDanneggiato danno_;
};

// `esiste` tells a missing file, for which callers use defaults, from an existing empty one, which
// they go on to parse and refuse. `cosa` is put straight into the message, so it carries its own
// leading space.
std::string ContenutoFilePrefPGA(const std::filesystem::path& file, bool& esiste, const char* cosa)
{
    std::error_code ec;
    esiste = std::filesystem::exists(file, ec);
    if (!esiste)
        return {};
    std::ifstream f(file, std::ios::binary);
    if (!f)
        throw vantor::EErroreIO(std::string("Impossibile leggere il file delle preferenze di calcolo") + cosa + " \"" +
                                 file.string() + "\"");
    return {std::istreambuf_iterator<char>(f), {}};
}

// The size is tested first, so a buffer shorter than a signature gives false and is not read past
// its end.
bool IniziaConPrefPGA(const std::string& buf, const char (&firma)[4])
{
    return buf.size() >= 4 && std::memcmp(buf.data(), firma, 4) == 0;
}

// Writes made by this program to each preference file: a reader that keeps
// the values in memory compares the count (the file's time may not change
// between two quick writes).
std::mutex MutexScrittureprefPGA;
// Every access takes MutexScrittureprefPGA and uses a key from ChiavePrefPGA. The counts exist
// only while the program runs.
std::map<std::string, uint64_t> ScrittureprefPGA;

// Makes different spellings of a path share one count, such as a relative path and its absolute
// form, or one with "..". The cleaning works on the text alone, so links are not resolved. If the
// absolute path cannot be found, the given one is used.
std::string ChiavePrefPGA(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto assoluto = std::filesystem::absolute(file, ec);
    return (ec ? file : assoluto).lexically_normal().string();
}

// The target is only touched by the final rename, so a failed write leaves the previous contents
// in place. The temporary name is the full name plus ".tmp", in the same directory, which keeps
// the rename within one file system.
void ScriviAtomicoPrefPGA(const std::filesystem::path& file, const std::string& dati, const char* cosa)
{
    auto tmp = file;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(dati.data(), std::streamsize(dati.size()));
        // Closed before the test because buffered data may reach the disk only now; testing
        // earlier would miss a full disk.
        f.close();
        if (!f) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            throw vantor::EErroreIO(std::string("Impossibile scrivere il file delle preferenze di calcolo") + cosa +
                                     " \"" + file.string() + "\"");
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        throw vantor::EErroreIO(std::string("Impossibile scrivere il file delle preferenze di calcolo") + cosa +
                                 " \"" + file.string() + "\"");
    }
    // Counted only after the rename has succeeded, so a higher count means that new contents are
    // in place.
    std::lock_guard<std::mutex> l(MutexScrittureprefPGA);
    ++ScrittureprefPGA[ChiavePrefPGA(file)];
}

TPGA_PreferenzeCalcoloNL LeggiCampiNL(const std::string& buf, std::size_t inizio, std::size_t fine,
                                      const std::filesystem::path& file);

// The non-linear part from buf[inizio, fine).
TPGA_PreferenzeCalcoloNL LeggiBloccoNL(const std::string& buf, std::size_t inizio, std::size_t fine,
                                       const std::filesystem::path& file)
{
    // The signature is read a byte at a time through the reader, so a block that is too short ends
    // as a damaged file too.
    LettorePrefPGA r(buf, inizio, fine, PrefNLDanneggiato(file));
    for (char c : FirmaPrefNL)
        if (r.Leggi<char>() != c)
            throw PrefNLDanneggiato(file);
    const auto versione = r.Leggi<uint16_t>();
    if (versione == 0)
        throw PrefNLDanneggiato(file);
    // Tested before the CRC, so a file from a newer program is reported as newer and not as
    // damaged.
    if (versione > VersionePrefNL)
        throw vantor::EVersioneFile("Il file delle preferenze di calcolo non lineare \"" + file.string() +
                                    "\" è di una versione più recente del programma");
    // Version 1 has no CRC and its fields run up to `fine`; from version 2 they end four bytes
    // earlier. Handing over the right end matters, because LeggiCampiNL refuses leftover bytes.
    if (versione >= VersioneConCrc) {
        if (!CrcPrefPGAValido(buf, inizio, fine))
            throw PrefNLDanneggiato(file);
        return LeggiCampiNL(buf, r.Posizione(), fine - DimCrc, file);
    }
    return LeggiCampiNL(buf, r.Posizione(), fine, file);
}

// The fields of the non-linear part, after its signature and version, up to
// `fine` (its CRC excluded); nothing may follow them.
TPGA_PreferenzeCalcoloNL LeggiCampiNL(const std::string& buf, std::size_t inizio, std::size_t fine,
                                      const std::filesystem::path& file)
{
    TPGA_PreferenzeCalcoloNL p;
    LettorePrefPGA r(buf, inizio, fine, PrefNLDanneggiato(file));
    // Each analysis takes one byte, so a count above the remaining bytes cannot be genuine and is
    // refused before the loop.
    const auto n = r.Leggi<uint16_t>();
    if (n > NumDirAnalisiNL || n > r.Restanti())
        throw PrefNLDanneggiato(file);
    // Cleared so that the file's list replaces whatever a new object holds. A count of 0 leaves it
    // empty, which Esegui takes as the predefined set.
    p.Analisi.clear();
    for (int i = 0; i < n; ++i) {
        const auto d = r.Leggi<uint8_t>();
        if (!DirAnalisiNLValida(d))
            throw PrefNLDanneggiato(file);
        p.Analisi.push_back(TDirAnalisiNL(d));
    }
    // From here on the reads follow BytesBloccoNL field by field, with the same widths. Swapping
    // two fields of equal width would go unnoticed by the CRC and by most of the checks.
    p.VerificaNodiNL = r.Booleano();
    p.ScalaForzaRiferimento = r.Leggi<uint8_t>();
    p.SistemaMatriciNL = r.Leggi<uint8_t>();
    p.ArrestoDecadimentoTaglio = r.Booleano();
    p.PercDecadimentoTaglio = r.Leggi<uint8_t>();
    p.UsaPassoSpostamento = r.Leggi<uint8_t>();
    p.PassoSpostamento = r.Leggi<float>();
    p.CalcolaIrregolaritaPianta = r.Booleano();
    p.PercentualeOrtogonale = r.Leggi<uint8_t>();
    p.TrasformazionePilastriNL = r.Booleano();
    p.TrasformazioneTraviNL = r.Booleano();
    p.ConfinamentoStaffeNL = r.Booleano();
    p.ApplicaRinforziNL = r.Booleano();
    p.ConfinamentoRinforziNL = r.Booleano();
    p.FormulaCernieraNL = r.Leggi<uint8_t>();
    p.DimensioneFibra = r.Positivo();
    p.DimensioneFibraLunghi = r.Positivo();
    p.TipoPuntoControllo = r.Leggi<uint8_t>();
    p.PianoControllo = r.Leggi<int32_t>();
    p.NodoControllo = r.Leggi<int32_t>();
    for (auto& b : p.VerificaStati)
        b = r.Booleano();
    for (auto& b : p.RicercaPGA)
        b = r.Booleano();
    // Positivo already keeps all three above zero. The check further down allows equal ends: 0.1
    // to 0.1 passes, while 0.2 to 0.1 is treated as damage.
    p.PGAInizio = r.Positivo();
    p.PGAFine = r.Positivo();
    p.PGAPasso = r.Positivo();
    for (auto& t : p.TRDomanda)
        t = r.Positivo();
    // Values that would make the run loop without end or divide by zero.
    if (p.SistemaMatriciNL > 2 || p.PercDecadimentoTaglio > 100 || p.UsaPassoSpostamento > 1 ||
        !std::isfinite(p.PassoSpostamento) || p.PassoSpostamento <= 0 || p.PercentualeOrtogonale > 100 ||
        p.TipoPuntoControllo > 3 || p.PGAFine < p.PGAInizio || r.Restanti() != 0)
        throw PrefNLDanneggiato(file);
    return p;
}

std::string BytesBloccoNL(const TPGA_PreferenzeCalcoloNL& p)
{
    ScrittorePrefPGA w;
    for (char c : FirmaPrefNL)
        w(c);
    w(VersionePrefNL);
    // Esegui drops invalid and repeated directions, so the written list has no duplicates. Its
    // code argument does not affect the result.
    const auto analisi = p.Esegui(vantor::TNormativa::DM2018);
    // An empty choice is stored as a count of 0 and not as the predefined list written out, so it
    // is still "no choice" when read back.
    const bool scelte = !p.Analisi.empty();
    w(uint16_t(scelte ? analisi.size() : 0));
    if (scelte)
        for (auto d : analisi)
            w(uint8_t(d));
    w(uint8_t(p.VerificaNodiNL));
    w(p.ScalaForzaRiferimento);
    w(p.SistemaMatriciNL);
    w(uint8_t(p.ArrestoDecadimentoTaglio));
    w(p.PercDecadimentoTaglio);
    w(p.UsaPassoSpostamento);
    w(p.PassoSpostamento);
    w(uint8_t(p.CalcolaIrregolaritaPianta));
    w(p.PercentualeOrtogonale);
    w(uint8_t(p.TrasformazionePilastriNL));
    w(uint8_t(p.TrasformazioneTraviNL));
    w(uint8_t(p.ConfinamentoStaffeNL));
    w(uint8_t(p.ApplicaRinforziNL));
    w(uint8_t(p.ConfinamentoRinforziNL));
    w(p.FormulaCernieraNL);
    w(p.DimensioneFibra);
    w(p.DimensioneFibraLunghi);
    w(p.TipoPuntoControllo);
    w(int32_t(p.PianoControllo));
    w(int32_t(p.NodoControllo));
    for (bool b : p.VerificaStati)
        w(uint8_t(b));
    for (bool b : p.RicercaPGA)
        w(uint8_t(b));
    w(p.PGAInizio);
    w(p.PGAFine);
    w(p.PGAPasso);
    for (double t : p.TRDomanda)
        w(t);
    // The block starts at byte 0 of its own buffer. It keeps this CRC when placed inside a whole
    // file, whose own CRC then covers it as well.
    AggiungiCrcPrefPGA(w.buf, 0);
    return w.buf;
}

// The whole file: signature, version, block size and block, size of the
// non-linear part and its bytes, nothing after.
TPGA_PreferenzeCalcolo LeggiPrefPGADaBuffer(const std::string& buf, const std::filesystem::path& file)
{
    LettorePrefPGA r(buf, 0, buf.size(), PrefPGADanneggiato(file));
    // The signature is skipped without a look: callers must have recognised it beforehand with
    // IniziaConPrefPGA, or have built the bytes with BytesPrefPGA.
    r.Salta(4);
    const auto versione = r.Leggi<uint16_t>();
    if (versione == 0)
        throw PrefPGADanneggiato(file);
    if (versione > VersionePrefPGA)
        throw vantor::EVersioneFile("Il file delle preferenze di calcolo \"" + file.string() +
                                    "\" è di una versione più recente del programma");
    const bool conCrc = versione >= VersioneConCrc;
    if (conCrc && !CrcPrefPGAValido(buf, 0, buf.size()))
        throw PrefPGADanneggiato(file);
    // The subtraction cannot wrap, because the CRC check has already refused a buffer shorter than
    // four bytes.
    const std::size_t fine = conCrc ? buf.size() - DimCrc : buf.size();
    const auto dimBlocco = r.Leggi<uint32_t>();
    // The record is copied as it lies in memory, so its stored size has to match this program's
    // exactly. After the signature (4 bytes), the version (2) and this size (4) it starts at
    // offset 10.
    if (dimBlocco != sizeof(TPGA_PreferenzeCalcoloBlocco) || r.Restanti() < dimBlocco)
        throw PrefPGADanneggiato(file);
    TPGA_PreferenzeCalcolo p;
    // A reference to the base part limits the copy to the fixed record; copying over the whole
    // object would overwrite NL, which has its own members.
    TPGA_PreferenzeCalcoloBlocco& blocco = p;
    std::memcpy(&blocco, buf.data() + r.Posizione(), dimBlocco);
    r.Salta(dimBlocco);
    const auto dimNL = r.Leggi<uint32_t>();
    // The reader's range includes the CRC, so its position can pass `fine`. That is tested first,
    // because the unsigned difference would otherwise wrap. The size must then match exactly,
    // leaving no room for extra bytes.
    if (r.Posizione() > fine || dimNL != fine - r.Posizione())
        throw PrefPGADanneggiato(file);
    p.NL = LeggiBloccoNL(buf, r.Posizione(), fine, file);
    // Reserved bytes carry nothing: they read as zero whatever the file held.
    p.Riservato31 = p.Riservato141 = p.Riservato145 = p.Riservato579 = 0;
    p.Riservato126 = {};
    p.Riservato150 = {};
    p.Riservato157 = {};
    p.Riservato389 = {};
    p.Riservato544 = {};
    p.Riservato554 = {};
    p.Riservato585 = {};
    p.Riservato818 = {};
    p.Riservato824 = {};
    // Versions 1 and 2 get 1 whatever they stored. This comes before the validity check, so an odd
    // old value in this switch does not cause a refusal.
    if (versione < VersioneTrazionePareti)
        p.PareteCA_ConsideraSNtraz = 1;
    if (!ValoreNonValidoPreferenzePGA(p).empty())
        throw PrefPGADanneggiato(file);
    return p;
}

// Does not validate anything: ControllaPreferenzePGA does that before a write. The layout has to
// mirror LeggiPrefPGADaBuffer.
std::string BytesPrefPGA(const TPGA_PreferenzeCalcolo& p)
{
    ScrittorePrefPGA w;
    w.Byte(FirmaPrefPGA, 4);
    w(VersionePrefPGA);
    w(uint32_t(sizeof(TPGA_PreferenzeCalcoloBlocco)));
    // Taken as the base type so that sizeof and the copied bytes cover the fixed record only; NL
    // follows in its own format.
    const TPGA_PreferenzeCalcoloBlocco& blocco = p;
    w.Byte(&blocco, sizeof blocco);
    const std::string nl = BytesBloccoNL(p.NL);
    w(uint32_t(nl.size()));
    w.buf += nl;
    AggiungiCrcPrefPGA(w.buf, 0);
    return w.buf;
}

} // namespace

// Two profiles, two directions, two signs and two eccentricities give 16 analyses. The innermost
// loop varies fastest, so the first two differ only in eccentricity.
std::vector<TDirAnalisiNL> TPGA_PreferenzeCalcoloNL::AnalisiPredefinite()
{
    std::vector<TDirAnalisiNL> v;
    for (int profilo : {0, 1})
        for (bool x : {true, false})
            for (int segno : {1, -1})
                for (int ecc : {1, -1})
                    v.push_back(DirAnalisiNL(profilo, x, segno, ecc, 0));
    return v;
}

// Keeps the order in which directions first appear: with A and B valid, a list of B, A, B gives B,
// A. If nothing valid remains, the predefined set is returned, so the result is not empty.
std::vector<TDirAnalisiNL> TPGA_PreferenzeCalcoloNL::Esegui(vantor::TNormativa) const
{
    // Every code that admits a pushover asks for the same two pattern groups;
    // the code does not change the set.
    std::vector<TDirAnalisiNL> v;
    std::array<bool, NumDirAnalisiNL> vista{};
    // The validity test must stay ahead of the lookup, since `d` is used as an index into `vista`.
    for (auto d : Analisi)
        if (DirAnalisiNLValida(d) && !vista[d]) {
            vista[d] = true;
            v.push_back(d);
        }
    return v.empty() ? AnalisiPredefinite() : v;
}

TPGA_PreferenzeCalcoloNL LeggiPreferenzeCalcoloNL(const std::filesystem::path& file)
{
    bool esiste = false;
    const std::string buf = ContenutoFilePrefPGA(file, esiste, " non lineare");
    if (!esiste)
        return {};
    return PreferenzeCalcoloNLDaBytes(buf, file);
}

// For a whole file everything is checked, the fixed record included, even though only NL is
// returned. Any other content goes to the block reader, which refuses a wrong signature.
TPGA_PreferenzeCalcoloNL PreferenzeCalcoloNLDaBytes(const std::string& buf, const std::filesystem::path& file)
{
    if (IniziaConPrefPGA(buf, FirmaPrefPGA))
        return LeggiPrefPGADaBuffer(buf, file).NL;
    return LeggiBloccoNL(buf, 0, buf.size(), file);
}

void ScriviPreferenzeCalcoloNL(const std::filesystem::path& file, const TPGA_PreferenzeCalcoloNL& p)
{
    // A file of the whole preferences keeps its fixed part; a damaged one
    // stops the write before anything is lost.
    bool esiste = false;
    std::string esistente;
    try {
        esistente = ContenutoFilePrefPGA(file, esiste, " non lineare");
    } catch (const std::runtime_error&) {
        esiste = false;
    }
    // This reading is outside the try block, so the exception for a damaged or newer file reaches
    // the caller with the file untouched. An older whole file is rewritten in the current version.
    if (esiste && IniziaConPrefPGA(esistente, FirmaPrefPGA)) {
        TPGA_PreferenzeCalcolo tutto = LeggiPrefPGADaBuffer(esistente, file);
        tutto.NL = p;
        ScriviAtomicoPrefPGA(file, BytesPrefPGA(tutto), " non lineare");
        return;
    }
    ScriviAtomicoPrefPGA(file, BytesBloccoNL(p), " non lineare");
}

// Gives 0 for a path this program has not written since it started. The lock is needed because a
// write on another thread may be changing the map.
uint64_t ScrittureFilePreferenzePGA(const std::filesystem::path& file)
{
    std::lock_guard<std::mutex> l(MutexScrittureprefPGA);
    const auto i = ScrittureprefPGA.find(ChiavePrefPGA(file));
    return i == ScrittureprefPGA.end() ? 0 : i->second;
}

uint8_t TPGA_PreferenzeCalcolo::Byte(std::size_t offset) const
{
    // The limit is the size of the fixed record, so the non-linear part cannot be reached by
    // offset.
    if (offset >= sizeof(TPGA_PreferenzeCalcoloBlocco))
        throw vantor::ERangeError("posizione " + std::to_string(offset) + " fuori dal record delle preferenze di calcolo");
    const TPGA_PreferenzeCalcoloBlocco& b = *this;
    return reinterpret_cast<const uint8_t*>(&b)[offset];
}

// The fixed record is compared by bytes, not by value: 0.0 and -0.0 count as different, while two
// NaNs with the same bits count as equal.
bool TPGA_PreferenzeCalcolo::operator==(const TPGA_PreferenzeCalcolo& b) const
{
    const TPGA_PreferenzeCalcoloBlocco& x = *this;
    const TPGA_PreferenzeCalcoloBlocco& y = b;
    return std::memcmp(&x, &y, sizeof x) == 0 && NL == b.NL;
}

// Returns the text of the first rule broken, or an empty string when all hold. The reader turns
// any text into a damaged-file error, while ControllaPreferenzePGA shows it to the user, so each
// message must make sense as the end of a sentence.
std::string ValoreNonValidoPreferenzePGA(const TPGA_PreferenzeCalcolo& p)
{
    // Switches: 0 or 1.
    const uint8_t interruttori[] = {
        p.VerificaAsteCA, p.VerificaAsteAcciaio, p.VerificaAsteLegno, p.VerificaPareteCA,
        p.VerificaPareteMuratura, p.VerificaPareteLegno, p.SaltaElementiTrovati, p.RiverificaStatiLimite,
        p.VerificaSLCPGA, p.VerificaSLOPGA, p.VerificaSLDResPGA, p.FlessCompRettaPGA, p.LivelliAccelerazionePGA,
        p.ValutaConfinamentoNodi, p.MomentiNodiPGA, p.RinforziNodiPGA, p.StaffeNodiPGA, p.RinforziNodiNL,
        p.ClassificazioneImposta, p.ClassificazioneImpostaPareti, p.CriterioTaglioFlessionePareti,
        p.SalvaRotazioneParetiOgniPasso, p.Esegui_Verifica_capacita_portante, p.Calc_Port_Da_Strat,
        p.Fondazioni_miste_6_4_3_3, p.ConsideraEffettoInerzialeFondazione, p.ConsideraEffettoCinematicoSottosuolo,
        p.PilasMe_EseguiVerificaTorsione, p.PilasMe_Ver_Stab_Pres_Fles, p.TraveCA_ConsideraM12,
        p.TraveCA_ConsideraSNcopressione, p.TraveCA_ConsideraSNtrazioneTraviFond,
        p.TraveCA_ConsideraSNtrazioneTraviElev, p.TraveMe_Ver_Stab_Fles_Tors, p.TraveMe_Ver_Stab_Pann_Anim,
        p.PareteCA_EseguiVerTag, p.PareteCA_ConsideraSNtraz, p.PareteMur_VerTaglDiag,
        p.PlateaCA_MediaSollecitazioni, p.FattoreStrutturaPerElemento, p.StrutturaRegolare, p.TaglioEsistentiQ15,
        p.TaglioRinforzatiQ15, p.VerTaglio_C8_7_2_8, p.ApplicaRinforzi, p.ConfinamentoRinforzoTraveFine,
        p.ConfinamentoRinforzoPilastroPiede, p.ConfinamentoRinforzoTraveInizio,
        p.ConfinamentoRinforzoPilastroTesta, p.EspulsioneTamponamentiPGA, p.VerificaApplicabilitaLineare};
    for (uint8_t b : interruttori)
        if (b > 1)
            return "un'opzione ha un valore diverso da sì o no";
    // Tested ahead of the limits because comparisons with NaN are false, and a NaN would pass them
    // all. The parameter is taken by value, which also suits the packed record.
    auto finito = [](float x) { return std::isfinite(x); };
    const float qF = p.FattoreStrutturaFragili, qD = p.FattoreStrutturaDuttili;
    // Factors of 1.5 for brittle and 3 for ductile elements pass; 3 and 1.5 do not, and neither
    // does anything below 1. Equal values are allowed.
    if (!finito(qF) || !finito(qD) || qF < 1 || qD < qF)
        return "i fattori di comportamento devono valere almeno 1, quello degli elementi duttili non meno di "
               "quello degli elementi fragili";
    if (p.CarichiGravitaPGA > 2)
        return "l'opzione dei carichi verticali deve valere 0, 1 o 2";
    if (p.TipoInterventoPGA > 6)
        return "il tipo di intervento deve valere da 0 a 6";
    if (p.TrRiferimentoSLVPGA <= 0 || p.TrRiferimentoSLDPGA <= 0 || p.TrRiferimentoSLCPGA <= 0 ||
        p.TrRiferimentoSLOPGA <= 0)
        return "i periodi di ritorno di riferimento devono essere positivi";
    // Zero is accepted here, unlike the return periods above, which must be greater than zero.
    for (float ag : {p.AgRiferimentoSLVPGA, p.AgRiferimentoSLDPGA, p.AgRiferimentoSLCPGA, p.AgRiferimentoSLOPGA})
        if (!finito(ag) || ag < 0)
            return "le accelerazioni di riferimento non possono essere negative";
    for (float q : {p.qlimd_Slc_bt_A1, p.qlimd_Slc_lt_A1, p.qlimd_Slc_bt_A2, p.qlimd_Slc_lt_A2, p.qlimd_Sld_bt_A1,
                    p.qlimd_Sld_lt_A1, p.qlimd_Sld_bt_A2, p.qlimd_Sld_lt_A2})
        if (!finito(q) || q <= 0)
            return "i coefficienti di capacità portante devono essere positivi";
    if (!finito(p.Sld_Drp) || p.Sld_Drp <= 0)
        return "il limite di spostamento di interpiano deve essere positivo";
    // Copied out by value: the record is packed, a reference would be misaligned.
    auto coppia = [](float a, float b) { return std::pair<float, float>(a, b); };
    const std::pair<float, float> cot[] = {coppia(p.PilasCA_CotTetaMin, p.PilasCA_CotTetaMax),
                                           coppia(p.TraveCA_CotTetaMin, p.TraveCA_CotTetaMax),
                                           coppia(p.PareteCA_CotTetaMin, p.PareteCA_CotTetaMax)};
    // The lower limit must be above zero, and the two may be equal: 1 to 2.5 and 2 to 2 pass, 2.5
    // to 1 does not.
    for (const auto& [lo, hi] : cot)
        if (!finito(lo) || !finito(hi) || lo <= 0 || hi < lo)
            return "i limiti di cotg θ devono essere positivi e il minimo non oltre il massimo";
    if (!finito(p.PareteMur_VerEC6_CarVento) || p.PareteMur_VerEC6_CarVento < 0 || !finito(p.PareteMur_FsuHmin) ||
        p.PareteMur_FsuHmin < 0)
        return "i parametri delle pareti in muratura non possono essere negativi";
    // Zero is refused because the value is used as a divisor, as the message says.
    if (p.Stc_MomMaxCamp <= 0)
        return "il divisore del momento massimo di campata deve essere positivo";
    return {};
}

TPGA_PreferenzeCalcolo LeggiPreferenzeCalcoloPGA(const std::filesystem::path& file)
{
    bool esiste = false;
    const std::string buf = ContenutoFilePrefPGA(file, esiste, "");
    if (!esiste)
        return {};
    return PreferenzeCalcoloPGADaBytes(buf, file);
}

// Accepts both layouts. From a non-linear block only NL is filled and the fixed record keeps its
// defaults; content with neither signature, an empty file included, is refused as damaged.
TPGA_PreferenzeCalcolo PreferenzeCalcoloPGADaBytes(const std::string& buf, const std::filesystem::path& file)
{
    if (IniziaConPrefPGA(buf, FirmaPrefNL)) {
        TPGA_PreferenzeCalcolo p;
        p.NL = LeggiBloccoNL(buf, 0, buf.size(), file);
        return p;
    }
    if (!IniziaConPrefPGA(buf, FirmaPrefPGA))
        throw PrefPGADanneggiato(file);
    return LeggiPrefPGADaBuffer(buf, file);
}

void ControllaPreferenzePGA(const TPGA_PreferenzeCalcolo& p)
{
    // Run on its own first so that the user gets the specific reason. The round trip below would
    // report the same fault only as a damaged file.
    const std::string errore = ValoreNonValidoPreferenzePGA(p);
    if (!errore.empty())
        throw vantor::EMovra("Preferenze di calcolo non valide: " + errore);
    // What could not be read back is refused: the non-linear part is checked
    // by its reader.
    try {
        (void)LeggiPrefPGADaBuffer(BytesPrefPGA(p), {});
    } catch (const std::runtime_error&) {
        throw vantor::EMovra("Preferenze di calcolo non valide: un valore del calcolo non lineare è fuori campo");
    }
}

void ScriviPreferenzeCalcoloPGA(const std::filesystem::path& file, const TPGA_PreferenzeCalcolo& p)
{
    // Comes before anything touches the disk, so refused values leave the existing file and its
    // write count as they were.
    ControllaPreferenzePGA(p);
    ScriviAtomicoPrefPGA(file, BytesPrefPGA(p), "");
}

} // namespace corlin
