// Unpacking archives: the sizes an archive declares bound what it may write,
// before anything is written and while its data are read; messages name the
// archive as the user knows it, in Italian.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/Zip.h"

namespace fs = std::filesystem;

namespace {

class Zip : public ::testing::Test {
protected:
    void SetUp() override
    {
        radice = fs::path(MOVRA_TEST_TMP) / ("zip-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(radice);
        fs::create_directories(radice / "sorgente");
        fs::create_directories(radice / "destinazione");
    }
    void TearDown() override { fs::remove_all(radice); }

    void Scrivi(const fs::path& p, const std::string& s)
    {
        std::ofstream(p, std::ios::binary) << s;
    }
    std::string Leggi(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // An archive of the given files (deflated).
    fs::path Archivio(const std::vector<std::pair<std::string, std::string>>& file)
    {
        for (const auto& [n, d] : file)
            Scrivi(radice / "sorgente" / n, d);
        const fs::path a = radice / "a.zip";
        vantor::ZipCreaDaCartella(a, radice / "sorgente", {});
        return a;
    }
    // Sets the uncompressed size that the local and central headers of the
    // (single) entry declare.
    void DichiaraDimensione(const fs::path& a, uint32_t dimensione)
    {
        std::string b = Leggi(a);
        auto poni = [&](const char* firma, std::size_t posizione) {
            const std::size_t i = b.find(firma, 0, 4);
            ASSERT_NE(i, std::string::npos);
            for (int k = 0; k < 4; ++k)
                b[i + posizione + k] = static_cast<char>((dimensione >> (8 * k)) & 0xFF);
        };
        poni("PK\x03\x04", 22);
        poni("PK\x01\x02", 24);
        Scrivi(a, b);
    }
    bool DestinazioneVuota() { return fs::is_empty(radice / "destinazione"); }

    fs::path radice;
};

std::string Messaggio(const fs::path& a, const fs::path& base, const vantor::TOpzioniZip& o)
{
    try {
        vantor::ZipEstrai(a, base, o);
    } catch (const vantor::EZip& e) {
        return e.Messaggio();
    }
    return {};
}

TEST_F(Zip, UnpackedTotalAboveTheLimitIsRefusedBeforeWriting)
{
    const fs::path a = Archivio({{"Archivio.mvq.Modello", "m"}, {"Archivio.mvq.Risultati", std::string(3 << 20, '\0')}});
    ASSERT_LT(fs::file_size(a), 100000u) << "highly compressed";
    vantor::TOpzioniZip o;
    o.limiteEstrazione = 2 << 20;
    o.nomeMostrato = "/progetti/Casa.mvq";
    const std::string m = Messaggio(a, radice / "destinazione", o);
    EXPECT_NE(m.find("L'archivio \"/progetti/Casa.mvq\" non viene aperto"), std::string::npos) << m;
    EXPECT_NE(m.find("3 MB, oltre il limite di 2 MB"), std::string::npos) << m;
    EXPECT_TRUE(DestinazioneVuota()) << "nothing written before the refusal";

    // within the limit it unpacks whole
    o.limiteEstrazione = 4 << 20;
    vantor::ZipEstrai(a, radice / "destinazione", o);
    EXPECT_EQ(fs::file_size(radice / "destinazione" / "Archivio.mvq.Risultati"), 3u << 20);
}

TEST_F(Zip, HugeDeclaredSizeIsRefusedAtOnceWithTheDefaultLimit)
{
    const fs::path a = Archivio({{"Archivio.mvq.Modello", std::string(1000, 'x')}});
    DichiaraDimensione(a, 0xFFFFFF00u); // about 4 GiB
    const std::string m = Messaggio(a, radice / "destinazione", {});
    EXPECT_NE(m.find("oltre il limite di 1024 MB"), std::string::npos) << m;
    EXPECT_TRUE(DestinazioneVuota());
    EXPECT_THROW(vantor::ZipLeggiVoce(a, "Archivio.mvq.Modello"), vantor::EZip);
}

TEST_F(Zip, EntryHoldingMoreThanItDeclaresIsRefused)
{
    const fs::path a = Archivio({{"Archivio.mvq.Modello", std::string(200000, 'y')}});
    DichiaraDimensione(a, 1000);
    const std::string m = Messaggio(a, radice / "destinazione", {});
    EXPECT_NE(m.find("danneggiato"), std::string::npos) << m;
    if (fs::exists(radice / "destinazione" / "Archivio.mvq.Modello")) {
        EXPECT_LE(fs::file_size(radice / "destinazione" / "Archivio.mvq.Modello"), 65536u + 1000u);
    }
}

TEST_F(Zip, WriteErrorsNameTheArchiveInItalian)
{
    Scrivi(radice / "sorgente" / "a.dat", "a");
    vantor::TOpzioniZip o;
    o.nomeMostrato = "/progetti/Casa.mvq";
    const fs::path temporaneo = radice / "manca" / ".~Casa.mvq.123.tmp";
    try {
        vantor::ZipCreaDaCartella(temporaneo, radice / "sorgente", o);
        FAIL() << "no folder to write in";
    } catch (const vantor::EZip& e) {
        const std::string m = e.Messaggio();
        EXPECT_NE(m.find("\"/progetti/Casa.mvq\""), std::string::npos) << m;
        EXPECT_EQ(m.find(".tmp"), std::string::npos) << m;
        EXPECT_EQ(m.find("errore "), std::string::npos) << "no bare codes: " << m;
    }
}

TEST(ErroriDiSistema, DescribedInItalian)
{
    const std::pair<int, const char*> casi[] = {
        {ENOSPC, "disco pieno"}, {EACCES, "permesso negato"}, {EROFS, "il disco è in sola lettura"},
        {ENOENT, "file o cartella inesistente"}, {EIO, "errore di lettura o scrittura sul disco"}};
    for (const auto& [codice, testo] : casi)
        EXPECT_EQ(vantor::DescrizioneErroreApi(codice), testo) << codice;
    // an unusual code still says what it is, in Italian
    EXPECT_EQ(vantor::DescrizioneErroreApi(EDOM).rfind("errore di sistema", 0), 0u);
}

} // namespace
