/*
 * Checks that values written through the stream classes come back equal, that their bytes match
 * known images, and that bad input ends in the expected exception. Memory streams cover the field
 * formats, and file streams add buffering, seeking, reopening and holes. The random tests keep a
 * byte vector beside the file and apply each operation to both, so the vector says what the file
 * must hold. Tests that create files start from an emptied folder of their own, which lets them
 * count directory entries to find leftovers. Some tests change process-wide state, such as the
 * file-size limit and a signal handler, and must put it back before going on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <fcntl.h>
#include <sys/stat.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <limits>

#include "platform/vantor/Flussi.h"
#include "platform/vantor/Sistemaoperativo.h"

using namespace vantor;
namespace fs = std::filesystem;

namespace {

// Takes ints so that values above 127 and character literals can share one list without narrowing
// errors; the cast keeps the low eight bits of each.
std::vector<uint8_t> B(std::initializer_list<int> v)
{
    std::vector<uint8_t> r;
    for (int x : v)
        r.push_back(static_cast<uint8_t>(x));
    return r;
}

fs::path CartellaTemp(const std::string& nome)
{
    const fs::path p = fs::path(MOVRA_TEST_TMP) / "vantor" / nome;
    // Files left by an earlier run would upset the entry counts and sizes checked later, so the
    // folder is emptied first. Two tests using the same name would delete each other's files.
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

} // namespace

TEST(Flussi, OgniLarghezzaTornaUgualeConLaSuaDimensione)
{
    TFlussoMemoria m;
    m.ScriviByte(0xFE);
    m.ScriviBoolean(true);
    m.ScriviShortInt(-5);
    m.ScriviSmallInt(-12345);
    m.ScriviWord(54321);
    m.ScriviInteger(-2000000000);
    m.ScriviCardinal(4000000000u);
    m.ScriviInt64(-9000000000000000000LL);
    m.ScriviSingle(1.5f);
    m.ScriviDouble(-0.1);
    m.ScriviExtended(123.456);
    // The terms follow the order of the writes and add up to 45. There is no room for type tags or
    // padding, so a reader has to ask for the same types in the same order.
    EXPECT_EQ(m.Dimensione(), 1 + 1 + 1 + 2 + 2 + 4 + 4 + 8 + 4 + 8 + 10);

    m.Posiziona(0);
    EXPECT_EQ(m.LeggiByte(), 0xFE);
    EXPECT_TRUE(m.LeggiBoolean());
    EXPECT_EQ(m.LeggiShortInt(), -5);
    EXPECT_EQ(m.LeggiSmallInt(), -12345);
    EXPECT_EQ(m.LeggiWord(), 54321);
    EXPECT_EQ(m.LeggiInteger(), -2000000000);
    EXPECT_EQ(m.LeggiCardinal(), 4000000000u);
    EXPECT_EQ(m.LeggiInt64(), -9000000000000000000LL);
    EXPECT_EQ(m.LeggiSingle(), 1.5f);
    EXPECT_EQ(m.LeggiDouble(), -0.1);
    // Exact equality is right even for 123.456: the extended's 64-bit mantissa holds all 53 bits
    // of a double, so the round trip loses nothing.
    EXPECT_EQ(m.LeggiExtended(), 123.456);
    EXPECT_TRUE(m.Fine());
}

TEST(Flussi, InteriInLittleEndian)
{
    TFlussoMemoria m;
    m.ScriviInteger(0x01020304);
    m.ScriviSmallInt(-2);
    m.ScriviSingle(1.0f);
    // The negative value shows two's complement, -2 being 0xFFFE and stored as FE FF. The float
    // 1.0 is 0x3F800000, stored as 00 00 80 3F.
    EXPECT_EQ(m.Dati(), B({0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0x00, 0x00, 0x80, 0x3F}));
}

TEST(Flussi, ExtendedImmaginiNote)
{
    struct Caso {
        double valore;
        std::vector<uint8_t> byte;
    };
    // Eight mantissa bytes come first, lowest first and with the leading 1 stored explicitly, then
    // two bytes of sign and exponent biased by 0x3FFF. For example 10 is 1.25 * 2^3: the top
    // mantissa byte is 0xA0 and the exponent 0x3FFF + 3 = 0x4002, stored as 02 40.
    const Caso casi[] = {
        {1.0, B({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {-2.0, B({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
        {0.5, B({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F})},
        {10.0, B({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x02, 0x40})},
        {0.0, B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {M_PI, B({0x00, 0xC0, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40})},
    };
    for (const auto& c : casi) {
        // Each direction is compared with the fixed bytes, not only with the other one; a mistake
        // made alike in both conversions would cancel out in a plain round trip.
        const auto b = DoubleToExtended(c.valore);
        EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.end()), c.byte) << c.valore;
        EXPECT_EQ(ExtendedToDouble(c.byte.data()), c.valore);
    }
}

TEST(Flussi, ExtendedScrittoDaAltriArrotondaAlDoublePiuVicino)
{
    // pi at the full 64-bit mantissa of the 80-bit format
    const auto pi = B({0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40});
    // Going from 64 to 53 mantissa bits drops the lowest 11. Here they are 0x235 = 565, less than
    // half of 2048, so the value rounds down and the low bytes 35 C2 become 00 C0, as in the image
    // of M_PI above.
    EXPECT_EQ(ExtendedToDouble(pi.data()), M_PI);
}

TEST(Flussi, ExtendedValoriEstremi)
{
    const double valori[] = {-0.0,
                             1e308,
                             -1e-300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -123456789.125,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double v : valori) {
        const auto b = DoubleToExtended(v);
        const double r = ExtendedToDouble(b.data());
        EXPECT_EQ(r, v);
        // -0.0 == 0.0 is true, so the comparison of values alone would miss a lost sign.
        EXPECT_EQ(std::signbit(r), std::signbit(v));
    }
    // NaN differs from itself, so it can't go through the equality loop above.
    EXPECT_TRUE(std::isnan(ExtendedToDouble(DoubleToExtended(std::nan("")).data())));

    // Beyond the double range an extended becomes infinite; below it, zero.
    const auto enorme = B({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F});
    // The exponent field is 0x7FFE, one below the value kept for infinities and NaN: a finite
    // extended that overflows a double, not an infinity being copied.
    EXPECT_EQ(ExtendedToDouble(enorme.data()), std::numeric_limits<double>::infinity());
    const auto minuscolo = B({0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x80});
    // The last two bytes give 0x8001, the sign bit plus the smallest normal exponent. The
    // magnitude underflows to zero but the sign must survive, giving -0.0.
    const double z = ExtendedToDouble(minuscolo.data());
    EXPECT_EQ(z, 0.0);
    EXPECT_TRUE(std::signbit(z));
}

TEST(Flussi, ShortStringCasiLimite)
{
    // The text read back is listed apart from the text written because cutting to the field and
    // replacing characters both lose information.
    struct Caso {
        std::string testo;
        int n;
        std::vector<uint8_t> byte;
        std::string riletto;
    };
    // A field takes n + 1 bytes whatever the text: a length byte, the characters, then zeros. Text
    // is converted from UTF-8 to one byte per character before it is cut, so five accented letters
    // in a field of 2 keep two whole letters, not two UTF-8 bytes. A character with no one-byte
    // form, such as the omega, becomes '?'.
    const Caso casi[] = {
        {"", 3, B({0, 0, 0, 0}), ""},
        {"abc", 3, B({3, 'a', 'b', 'c'}), "abc"},
        {"abcdef", 3, B({3, 'a', 'b', 'c'}), "abc"},
        {"a", 4, B({1, 'a', 0, 0, 0}), "a"},
        {"è€ß", 5, B({3, 0xE8, 0x80, 0xDF, 0, 0}), "è€ß"},
        {"àèìòù", 2, B({2, 0xE0, 0xE8}), "àè"},
        {"Ω", 2, B({1, '?', 0}), "?"},
    };
    for (const auto& c : casi) {
        TFlussoMemoria m;
        m.ScriviShortString(c.testo, c.n);
        EXPECT_EQ(m.Dati(), c.byte) << c.testo;
        m.Posiziona(0);
        EXPECT_EQ(m.LeggiShortString(c.n), c.riletto);
        EXPECT_TRUE(m.Fine());
    }
    TFlussoMemoria lunga;
    lunga.ScriviShortString(std::string(300, 'x'));
    // With no length given the field holds 255 characters, the most a length byte can state; 300
    // are cut to 255 and the total is 1 + 255.
    EXPECT_EQ(lunga.Dimensione(), 256);
    EXPECT_EQ(lunga.Dati()[0], 255);
}

TEST(Flussi, ShortStringConLunghezzaDanneggiataNonEsceDalCampo)
{
    TFlussoMemoria m(B({200, 'a', 'b', 'c', 'X'}));
    // The stored length of 200 is limited to the declared 3, and exactly 1 + 3 bytes are consumed.
    // Trusting the 200 would run past the field and put later reads out of step.
    EXPECT_EQ(m.LeggiShortString(3), "abc");
    EXPECT_EQ(m.LeggiByte(), 'X'); // the next field is where it belongs
}

TEST(Flussi, ShortStringLunghezzaDichiarataNonValida)
{
    TFlussoMemoria m;
    // Both values lie just outside what is accepted: an empty field, and a length that doesn't fit
    // the one-byte prefix.
    EXPECT_THROW(m.ScriviShortString("a", 0), ERangeError);
    EXPECT_THROW(m.ScriviShortString("a", 256), ERangeError);
}

TEST(Flussi, StringheConLunghezza)
{
    TFlussoMemoria m;
    m.ScriviAnsiString("perché €");
    m.ScriviStringaUtf16("𝄞 ok");
    // Each string has a four-byte count in front. The first has 8 characters of one byte each; in
    // the second the musical clef lies outside the 16-bit range and takes a surrogate pair, so
    // there are 2 + 3 = 5 units of two bytes.
    EXPECT_EQ(m.Dimensione(), 4 + 8 + 4 + 2 * 5);
    m.Posiziona(0);
    EXPECT_EQ(m.LeggiAnsiString(), "perché €");
    EXPECT_EQ(m.LeggiStringaUtf16(), "𝄞 ok");
}

TEST(Flussi, DatiTroncatiODanneggiatiLancianoFileDanneggiato)
{
    // Gives each case a fresh stream at position 0 that owns its bytes. The callbacks take the
    // base TFlusso, so the checks go through the common interface.
    auto leggi = [](std::vector<uint8_t> dati, auto f) {
        TFlussoMemoria m(std::move(dati));
        f(m);
    };
    EXPECT_THROW(leggi(B({1, 2, 3}), [](TFlusso& s) { s.LeggiInteger(); }), EFileDanneggiato);
    // Nine bytes, one short of the ten an extended needs; a partial value must not be returned.
    EXPECT_THROW(leggi(B({1, 2, 3, 4, 5, 6, 7, 8, 9}), [](TFlusso& s) { s.LeggiExtended(); }), EFileDanneggiato);
    EXPECT_THROW(leggi(B({3, 'a'}), [](TFlusso& s) { s.LeggiShortString(3); }), EFileDanneggiato);
    EXPECT_THROW(leggi(B({}), [](TFlusso& s) { s.LeggiByte(); }), EFileDanneggiato);
    // a count larger than what remains is refused before allocating
    EXPECT_THROW(leggi(B({0xFF, 0xFF, 0xFF, 0x7F, 'a'}), [](TFlusso& s) { s.LeggiAnsiString(); }), EFileDanneggiato);
    // These four bytes are refused whether taken as -1 or as 4294967295, since nothing follows
    // them.
    EXPECT_THROW(leggi(B({0xFF, 0xFF, 0xFF, 0xFF}), [](TFlusso& s) { s.LeggiConteggio(1); }), EFileDanneggiato);
    EXPECT_THROW(leggi(B({1, 2}), [](TFlusso& s) { s.Salta(3); }), EFileDanneggiato);
}

TEST(Flussi, FileSuDiscoEDatiTroncati)
{
    const fs::path dir = CartellaTemp("file");
    const fs::path p = dir / "prova.bin";
    {
        TFlussoFile f(p, TFlussoFile::Modo::Crea);
        f.ScriviInteger(7);
        f.ScriviExtended(-1.0);
        f.ScriviShortString("abc", 4);
    }
    // The short string takes 5 bytes though "abc" has only three characters. The size is read
    // after the inner scope has closed the stream, so no data is still waiting in its buffer.
    EXPECT_EQ(fs::file_size(p), 4u + 10u + 5u);
    {
        TFlussoFile f(p, TFlussoFile::Modo::Leggi);
        EXPECT_EQ(f.Dimensione(), 19);
        EXPECT_EQ(f.LeggiInteger(), 7);
        EXPECT_EQ(f.LeggiExtended(), -1.0);
        EXPECT_EQ(f.LeggiShortString(4), "abc");
        EXPECT_THROW(f.LeggiByte(), EFileDanneggiato);
        // Writing to a stream opened for reading is an EErroreIO, kept apart from the
        // EFileDanneggiato that running out of data gives.
        EXPECT_THROW(f.ScriviByte(1), EErroreIO);
    }
    // Eight bytes leave the integer whole and only 4 of the extended's 10, so the failure must
    // come at the second read and not at opening.
    fs::resize_file(p, 8);
    TFlussoFile f(p, TFlussoFile::Modo::Leggi);
    f.LeggiInteger();
    EXPECT_THROW(f.LeggiExtended(), EFileDanneggiato);
    EXPECT_THROW(TFlussoFile(dir / "manca.bin", TFlussoFile::Modo::Leggi), EErroreIO);
}

TEST(Flussi, FileInLetturaEScritturaAlternate)
{
    const fs::path p = CartellaTemp("alterna") / "dati.bin";
    {
        TFlussoFile f(p, TFlussoFile::Modo::Crea);
        f.ScriviInteger(1);
        f.ScriviInteger(2);
        f.Posiziona(0);
        EXPECT_EQ(f.LeggiInteger(), 1);
        f.ScriviInteger(20); // straight after a read
        // The read left the position at 4, so the write replaces the 2 and ends at 8. A write
        // placed where read-ahead had left the underlying file would land elsewhere.
        EXPECT_EQ(f.Posizione(), 8);
        f.ScriviInteger(3);
        f.Posiziona(4);
        EXPECT_EQ(f.LeggiInteger(), 20);
        EXPECT_EQ(f.LeggiInteger(), 3);
    }
    // Unlike Crea, this mode keeps the existing content: the 12 bytes are still there and only the
    // last integer changes.
    TFlussoFile f(p, TFlussoFile::Modo::LeggiScrivi);
    f.Posiziona(8);
    f.ScriviInteger(30);
    EXPECT_EQ(f.Dimensione(), 12); // rewritten in place
    f.Posiziona(0);
    EXPECT_EQ(f.LeggiInteger(), 1);
}

TEST(Flussi, DimensioneContaIDatiNonAncoraSuDiscoESenzaSpostareLaPosizione)
{
    const fs::path p = CartellaTemp("dimensione") / "dati.bin";
    TFlussoFile f(p, TFlussoFile::Modo::Crea);
    EXPECT_EQ(f.Dimensione(), 0);
    f.ScriviInteger(1);
    f.ScriviInteger(2);
    EXPECT_EQ(f.Dimensione(), 8); // still in the stream's buffer
    f.Posiziona(2);
    f.ScriviByte(9); // inside the file: the size stays
    EXPECT_EQ(f.Dimensione(), 8);
    EXPECT_EQ(f.Posizione(), 3);
    f.Posiziona(4);
    EXPECT_EQ(f.LeggiInteger(), 2);
    EXPECT_EQ(f.Rimanenti(), 0);
    EXPECT_TRUE(f.Fine());
    f.Posiziona(20);
    f.ScriviByte(1); // past the end: the gap counts
    EXPECT_EQ(f.Dimensione(), 21);
}

TEST(Flussi, SalvaFileSicuroNonLasciaFileTroncati)
{
    const fs::path dir = CartellaTemp("sicuro");
    const fs::path p = dir / "dati.dat";
    const std::string primo = "contenuto vecchio";
    SalvaFileSicuro(p, primo.data(), primo.size());
    EXPECT_EQ(CaricaFile(p).size(), primo.size());

    // The disk refuses the new data (a file-size limit stands for a full
    // disk): the write fails and the old content stays whole.
    const std::string secondo = "nuovo";
    {
        rlimit vecchio{};
        getrlimit(RLIMIT_FSIZE, &vecchio);
        rlimit limite = vecchio;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the limit
        // again without privileges.
        limite.rlim_cur = 2;
        // By default SIGXFSZ ends the process when a write passes the limit. Once ignored, the
        // write fails with an error that the code under test can report.
        const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limite);
        bool eccezione = false;
        try {
            SalvaFileSicuro(p, secondo.data(), secondo.size());
        } catch (const EErroreIO&) {
            eccezione = true;
        }
        // The limit holds for the whole process, the test program's own output files included, so
        // it is restored before any check that may print or write.
        setrlimit(RLIMIT_FSIZE, &vecchio);
        std::signal(SIGXFSZ, segnale);
        EXPECT_TRUE(eccezione);
    }
    const auto letto = CaricaFile(p);
    EXPECT_EQ(std::string(letto.begin(), letto.end()), primo);
    // A single entry means that the failed save left no temporary beside the old file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    SalvaFileSicuro(p, secondo.data(), secondo.size());
    const auto nuovo = CaricaFile(p);
    EXPECT_EQ(std::string(nuovo.begin(), nuovo.end()), secondo);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A sheet written in place inside a run's own folder: its bytes, a shorter
// content over a longer one, a refused write (a file-size limit stands for
// a full disk) and a missing folder each said and leaving no file; the
// whole file system forced to the disk at once, a missing folder refused.
TEST(Flussi, SalvaFileDirettoEForzaTuttoInUnaVolta)
{
    const fs::path dir = CartellaTemp("diretto");
    const fs::path p = dir / "foglio_01.dxf";
    const std::string lungo(5000, 'x'), corto = "0\nEOF\n";
    SalvaFileDiretto(p, lungo.data(), lungo.size());
    SalvaFileDiretto(p, corto.data(), corto.size());
    const auto letto = CaricaFile(p);
    // The second write has 6 bytes against 5000, so equality also proves that the tail of the
    // longer content was cut off.
    EXPECT_EQ(std::string(letto.begin(), letto.end()), corto);
    EXPECT_NO_THROW(ForzaFileSystemSuDisco(dir));
    {
        rlimit vecchio{};
        getrlimit(RLIMIT_FSIZE, &vecchio);
        rlimit limite = vecchio;
        limite.rlim_cur = 2;
        const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limite);
        std::string messaggio;
        try {
            SalvaFileDiretto(dir / "foglio_02.dxf", lungo.data(), lungo.size());
        } catch (const EErroreIO& e) {
            messaggio = e.what();
        }
        setrlimit(RLIMIT_FSIZE, &vecchio);
        std::signal(SIGXFSZ, segnale);
        // rfind with position 0 asks whether the message starts with this text. What follows the
        // colon is the system's reason and is left unchecked.
        EXPECT_EQ(messaggio.rfind("Impossibile scrivere il file \"" + (dir / "foglio_02.dxf").string() + "\": ", 0), 0u)
            << messaggio;
    }
    EXPECT_FALSE(fs::exists(dir / "foglio_02.dxf"));
    EXPECT_THROW(SalvaFileDiretto(dir / "manca" / "foglio.dxf", corto.data(), corto.size()), EErroreIO);
    EXPECT_THROW(ForzaFileSystemSuDisco(dir / "manca"), EErroreIO);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Names up to the 255 bytes a name holds (a sheet of an archive with a
// long name): each written whole through its temporary, none left behind.
TEST(Flussi, SalvaFileSicuroConNomiLunghi)
{
    const fs::path dir = CartellaTemp("sicuro_nomi_lunghi");
    // At 255 bytes the name is already as long as a file name may be, so a temporary made by
    // adding a suffix to it could not be created.
    for (std::size_t n : {200u, 231u, 244u, 255u}) {
        SCOPED_TRACE(n);
        const std::string nome = std::string(n - 4, 'a') + ".dxf";
        const fs::path p = dir / nome;
        const std::string testo = "foglio di " + std::to_string(n);
        SalvaFileSicuro(p, testo.data(), testo.size());
        const auto letto = CaricaFile(p);
        EXPECT_EQ(std::string(letto.begin(), letto.end()), testo);
        // With the target removed, a count of zero shows that nothing else was left, and the next
        // length starts from an empty folder.
        fs::remove(p);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0);
    }
}

// Two programs writing the same settings file at once: each rename puts a
// whole file in place, so the file is always one of the two contents.
TEST(Flussi, SalvaFileSicuroDaDueProcessiNonMescolaIContenuti)
{
    const fs::path dir = CartellaTemp("sicuro-concorrente");
    const fs::path p = dir / "UltimiFile.dat";
    // The contents differ in both length and letter, so a mixed or a cut file matches neither.
    const std::string lungo(4000, 'a'), corto(10, 'b');
    auto scriviMolte = [&](const std::string& t) {
        for (int i = 0; i < 100; ++i)
            SalvaFileSicuro(p, t.data(), t.size());
    };
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    // The child reports only through its exit status and leaves with _exit: returning would run
    // the rest of the tests a second time, and a normal exit would flush output buffers copied
    // from the parent.
    if (figlio == 0) {
        int esito = 0;
        try {
            scriviMolte(lungo);
        } catch (...) {
            esito = 1;
        }
        ::_exit(esito);
    }
    bool errore = false;
    std::string visto;
    try {
        for (int i = 0; i < 100; ++i) {
            SalvaFileSicuro(p, corto.data(), corto.size());
            const auto b = CaricaFile(p);
            const std::string t(b.begin(), b.end());
            if (t != lungo && t != corto)
                visto = t;
        }
    } catch (...) {
        // The failure is only noted here, so the child is still waited for before any check is
        // made.
        errore = true;
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    EXPECT_FALSE(errore);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "the other program's writes failed";
    EXPECT_TRUE(visto.empty()) << "mixed content of " << visto.size() << " bytes";
    const auto b = CaricaFile(p);
    const std::string fine(b.begin(), b.end());
    EXPECT_TRUE(fine == lungo || fine == corto);
}

// /dev/full answers every write with ENOSPC, as a full disk does: the error
// says so.
TEST(Flussi, DiscoPienoDettoComeTale)
{
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "/dev/full non disponibile";
    }
    {
        TFlussoFile f("/dev/full", TFlussoFile::Modo::LeggiScrivi);
        // The bytes stay in the stream's buffer, so this call must succeed; the error appears when
        // Svuota passes them to the device.
        f.ScriviInteger(7);
        try {
            f.Svuota();
            ADD_FAILURE() << "scrittura riuscita su /dev/full";
        } catch (const EErroreSistema& e) {
            EXPECT_EQ(e.Causa(), "disco pieno");
            EXPECT_NE(std::string(e.what()).find("disco pieno"), std::string::npos) << e.what();
        }
    }
}

TEST(Flussi, ImmagineByteGetSetAgliOffset)
{
    TImmagineByte<16> r;
    r.Set<int32_t>(0, -1);
    r.SetExtended(4, 1.0);
    r.SetBoolean(14, true);
    EXPECT_EQ(r.Get<int32_t>(0), -1);
    EXPECT_EQ(r.GetExtended(4), 1.0);
    // The extended starts at offset 4, so its top mantissa byte is at 4 + 7 = 11 and its last byte
    // at 4 + 9 = 13.
    EXPECT_EQ(r.data()[11], 0x80);
    EXPECT_EQ(r.data()[13], 0x3F);
    EXPECT_TRUE(r.GetBoolean(14));
    const std::size_t oltre = std::stoul("13"); // not a constant: the check runs at run time
    // Both accesses would end one byte past the 16: 13 + 4 = 17 here, and 7 + 10 = 17 for the
    // extended below.
    EXPECT_THROW(r.Get<int32_t>(oltre), ERangeError);
    EXPECT_THROW(r.SetExtended(oltre - 6, 0.0), ERangeError);

    TFlussoMemoria m;
    r.Scrivi(m);
    EXPECT_EQ(m.Dimensione(), 16);
    m.Posiziona(0);
    TImmagineByte<16> s;
    s.Leggi(m);
    EXPECT_EQ(s, r);
}

// Seeks, reads and writes of every size, in and past the file, against the
// same operations on a byte vector; the file is checked after a flush and
// again after reopening it. Large writes are mostly zero pages, which the
// stream leaves out past the end of the file.
TEST(Flussi, FileComeUnVettoreDiByte)
{
    const fs::path p = CartellaTemp("casuale") / "dati.bin";
    // A fixed seed repeats the same sequence at each run, so a failing step can be reproduced.
    std::mt19937 rnd(12345);
    auto tra = [&](int64_t a, int64_t b) { return std::uniform_int_distribution<int64_t>(a, b)(rnd); };
    std::vector<uint8_t> atteso;
    // Reads through a standard stream rather than TFlussoFile, so an error in the class under test
    // can't hide itself. It sees only data already handed to the system.
    auto suDisco = [&] {
        std::ifstream in(p, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // An ASSERT inside this lambda leaves only the lambda, not the test; the comparisons after the
    // call still run.
    auto esegui = [&](TFlussoFile& f, int passi) {
        for (int i = 0; i < passi; ++i) {
            const int64_t dim = static_cast<int64_t>(atteso.size());
            ASSERT_EQ(f.Dimensione(), dim);
            const int scelta = static_cast<int>(tra(0, 9));
            if (scelta < 5) {
                // Writes: small, a page or so, or a large mostly-zero block.
                const int64_t pos = tra(0, 9) == 0 ? dim + tra(0, 20000) : tra(0, dim);
                // Choices 0 and 1 write up to 16 bytes, 2 and 3 up to 9000, and 4 up to 300000.
                // One write in ten starts up to 20000 bytes past the end, the others within the
                // file or right at its end.
                const int64_t n = scelta < 2 ? tra(1, 16) : scelta < 4 ? tra(100, 9000) : tra(8192, 300000);
                std::vector<uint8_t> v(static_cast<std::size_t>(n));
                for (auto& b : v)
                    b = scelta == 4 && tra(0, 2000) != 0 ? 0 : static_cast<uint8_t>(tra(0, 255));
                f.Posiziona(pos);
                f.ScriviBytes(v.data(), v.size());
                // resize fills with zeros, which is also what the file must show in a gap left by
                // a write past its end.
                if (atteso.size() < static_cast<std::size_t>(pos + n))
                    atteso.resize(static_cast<std::size_t>(pos + n));
                std::copy(v.begin(), v.end(), atteso.begin() + pos);
                ASSERT_EQ(f.Posizione(), pos + n);
            } else if (dim > 0) {
                const int64_t pos = tra(0, dim - 1);
                const int64_t n = tra(1, std::min<int64_t>(dim - pos, scelta < 8 ? 64 : 200000));
                std::vector<uint8_t> v(static_cast<std::size_t>(n));
                f.Posiziona(pos);
                f.LeggiBytes(v.data(), v.size());
                ASSERT_TRUE(std::equal(v.begin(), v.end(), atteso.begin() + pos)) << "passo " << i;
                f.Posiziona(dim);
                // After this refused read the same stream goes on to the next step, so the failure
                // must not leave it unusable.
                EXPECT_THROW(f.LeggiByte(), EFileDanneggiato);
            }
        }
    };
    {
        TFlussoFile f(p, TFlussoFile::Modo::Crea);
        esegui(f, 400);
        f.Svuota();
        // The stream is still open here, so this checks Svuota; the same comparison after the
        // scope checks closing.
        EXPECT_EQ(suDisco(), atteso);
    }
    EXPECT_EQ(suDisco(), atteso);
    {
        TFlussoFile f(p, TFlussoFile::Modo::LeggiScrivi);
        esegui(f, 400);
    }
    EXPECT_EQ(suDisco(), atteso);
    TFlussoFile f(p, TFlussoFile::Modo::Leggi);
    std::vector<uint8_t> tutto(atteso.size());
    f.LeggiBytes(tutto.data(), tutto.size());
    EXPECT_EQ(tutto, atteso);
}

TEST(Flussi, PagineDiZeriInFondoNonScritte)
{
    const fs::path p = CartellaTemp("buchi") / "dati.bin";
    {
        TFlussoFile f(p, TFlussoFile::Modo::Crea);
        f.ScriviInteger(7);
        f.ScriviZeri(8 << 20);
        f.ScriviInteger(9);
        f.ScriviZeri(1 << 20); // zeros to the very end
        EXPECT_EQ(f.Dimensione(), 4 + (8 << 20) + 4 + (1 << 20));
        f.Posiziona(4 + (8 << 20));
        EXPECT_EQ(f.LeggiInteger(), 9);
        EXPECT_EQ(f.LeggiInteger(), 0);
    }
    // The final zeros count in the length even though no data need be stored for them; losing them
    // would shorten the file.
    EXPECT_EQ(fs::file_size(p), 4u + (8u << 20) + 4u + (1u << 20));
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    // st_blocks counts units of 512 bytes actually allocated. The file is over 9 MiB long but must
    // take less than 1 MiB, which needs a file system that supports holes.
    EXPECT_LT(static_cast<int64_t>(st.st_blocks) * 512, 1 << 20);
    TFlussoFile f(p, TFlussoFile::Modo::Leggi);
    std::vector<uint8_t> v(static_cast<std::size_t>(f.Dimensione()));
    f.LeggiBytes(v.data(), v.size());
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[4 + (8 << 20)], 9);
    // In little endian 7 and 9 have one nonzero byte each, so everything but those two bytes must
    // read as zero.
    EXPECT_EQ(std::count(v.begin(), v.end(), 0), static_cast<std::ptrdiff_t>(v.size()) - 2);
}

// Reads over a file with holes (zero pages left to the file system) and
// data written into them a moment before, still in the cache: every range,
// across holes and data, read as the bytes written, by the stream and by
// the plain reading call against pread; a read past the end still refused.
TEST(Flussi, LettureAttraversoIBuchiUgualiAiByteScritti)
{
    const fs::path p = CartellaTemp("letture_buchi") / "dati.bin";
    std::mt19937 g(12345);
    std::vector<uint8_t> atteso;
    // Setting the lowest bit makes every data byte nonzero, so data wrongly taken for a hole can't
    // match by chance.
    const auto casuali = [&](std::size_t n) {
        std::vector<uint8_t> v(n);
        for (auto& x : v)
            x = static_cast<uint8_t>(g() | 1u);
        return v;
    };
    {
        TFlussoFile f(p, TFlussoFile::Modo::Crea);
        for (int i = 0; i < 12; ++i) {
            const auto v = casuali(static_cast<std::size_t>(1 + g() % 20000));
            f.ScriviBytes(v.data(), v.size());
            atteso.insert(atteso.end(), v.begin(), v.end());
            const std::size_t zeri = static_cast<std::size_t>(g() % (600 * 1024));
            f.ScriviZeri(static_cast<int64_t>(zeri));
            atteso.resize(atteso.size() + zeri, 0);
        }
        f.ScriviZeri(300 * 1024); // a hole to the end
        atteso.resize(atteso.size() + 300 * 1024, 0);
    }
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    ASSERT_EQ(static_cast<std::size_t>(st.st_size), atteso.size());
    // The file has holes (on file systems that make them).
    EXPECT_LT(static_cast<std::size_t>(st.st_blocks) * 512, atteso.size() / 2);
    TFlussoFile f(p, TFlussoFile::Modo::LeggiScrivi);
    const int fd = ::open(p.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    for (int giro = 0; giro < 200; ++giro) {
        SCOPED_TRACE(giro);
        if (giro % 4 == 0) {
            // Data into a hole, handed to the system and read at once.
            const auto da = static_cast<std::size_t>(g() % atteso.size());
            const auto v = casuali(std::min<std::size_t>(1 + g() % 70000, atteso.size() - da));
            f.Posiziona(static_cast<int64_t>(da));
            f.ScriviBytes(v.data(), v.size());
            std::copy(v.begin(), v.end(), atteso.begin() + static_cast<std::ptrdiff_t>(da));
            // The descriptor opened apart sees only what has reached the system; without this
            // flush its reads would still show the hole.
            f.Svuota();
        }
        const auto da = static_cast<std::size_t>(g() % atteso.size());
        const auto n = std::min<std::size_t>(SogliaLetturaConBuchi + g() % (3u << 20), atteso.size() - da);
        // The buffer starts out nonzero, so a hole that is skipped without being cleared shows up
        // as a mismatch.
        std::vector<uint8_t> letti(n, 0xAA);
        f.Posiziona(static_cast<int64_t>(da));
        f.LeggiBytes(letti.data(), n);
        ASSERT_TRUE(std::equal(letti.begin(), letti.end(), atteso.begin() + static_cast<std::ptrdiff_t>(da)));
        // The call alone, pread's answer: as many bytes as it says, those
        // of the file.
        std::vector<uint8_t> diretti(n, 0xAA), pread(n, 0x55);
        // The two buffers start with different fills, 0xAA and 0x55, so a byte counted as read but
        // never written can't compare equal.
        const long long k = LeggiFileConBuchi(fd, diretti.data(), n, static_cast<int64_t>(da));
        ASSERT_GT(k, 0);
        ASSERT_LE(static_cast<std::size_t>(k), n);
        // Fewer bytes than requested are allowed, as with pread, so the reference asks for exactly
        // k. The local vector hides the function's name, hence the :: in front.
        ASSERT_EQ(::pread(fd, pread.data(), static_cast<std::size_t>(k), static_cast<off_t>(da)), k);
        ASSERT_TRUE(std::equal(diretti.begin(), diretti.begin() + k, pread.begin()));
    }
    // At and past the end: nothing, as pread.
    std::vector<uint8_t> b(64 * 1024);
    EXPECT_EQ(LeggiFileConBuchi(fd, b.data(), b.size(), static_cast<int64_t>(atteso.size())), 0);
    EXPECT_EQ(LeggiFileConBuchi(fd, b.data(), b.size(), static_cast<int64_t>(atteso.size()) + 5), 0);
    // A read from the last hole over the end: the bytes up to it.
    EXPECT_EQ(LeggiFileConBuchi(fd, b.data(), b.size(), static_cast<int64_t>(atteso.size()) - 1000), 1000);
    ::close(fd);
    f.Posiziona(static_cast<int64_t>(atteso.size()) - 1000);
    // Only 1000 bytes remain of the 65536 requested. The plain call returns the short count, while
    // the stream treats it as damaged data.
    EXPECT_THROW(f.LeggiBytes(b.data(), b.size()), EFileDanneggiato);
}
