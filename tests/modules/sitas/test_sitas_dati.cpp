// The annex form data and its ".sitas" file: the fields at the offsets of
// the record's table, laid here byte by byte without our writer, the older
// 5077-byte form, the round trip, and every file that is not a whole record
// refused with the record left as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "modules/sitas/UDatiSITAS.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace fs = std::filesystem;
using sitas::TDatiSITAS;

namespace {

fs::path CartellaDati(const std::string& nome)
{
    // Each test passes its own name, so emptying the folder here cannot remove another test's
    // files.
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "sitas_dati" / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

void Scrivi(const fs::path& f, const std::vector<uint8_t>& b)
{
    // Binary mode keeps a byte equal to a newline from being expanded on Windows, which would
    // change the file size that the tests depend on.
    std::ofstream o(f, std::ios::binary);
    o.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A short string laid at its offset: length byte, then Windows-1252 bytes.
void Testo(std::vector<uint8_t>& b, std::size_t off, const std::string& ansi)
{
    // The length takes one byte, so a string holds at most 255 characters. "Rieti" at 66 puts 5 in
    // byte 66 and its letters in 67 to 71; the rest of the field stays zero.
    b.at(off) = static_cast<uint8_t>(ansi.size());
    std::memcpy(b.data() + off + 1, ansi.data(), ansi.size());
}

void Intero(std::vector<uint8_t>& b, std::size_t off, int32_t v)
{
    // Lowest byte first. The cast to unsigned gives negative values a defined bit pattern: -3 is
    // laid as FD FF FF FF.
    for (int i = 0; i < 4; ++i) b.at(off + i) = static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

// Fields of the current layout at the offsets of the table, `d` bytes earlier
// in the older form (which starts at DataRegolamento).
std::vector<uint8_t> FileAMano(std::size_t dimensione, std::size_t d)
{
    std::vector<uint8_t> b(dimensione, 0);
    // The older form lacks the first 15 bytes: the four of the version and the eleven of the
    // number, a length byte and ten characters. Callers therefore pass 15 with sizes around 5077
    // and 0 with sizes around 5092, and DataRegolamento lands at 0 in the older form.
    if (d == 0) {
        Intero(b, 0, 1);
        Testo(b, 4, "17");
    }
    Testo(b, 15 - d, "12/03/2024");
    Testo(b, 66 - d, "Rieti");
    Testo(b, 368 - d, "2A");
    Testo(b, 404 - d, "urto di veicoli");
    b.at(763 - d) = 1;                 // IndaginiCertificate
    Testo(b, 768 - d, "420");          // Vs30
    Intero(b, 812 - d, 4);             // NumCampateX
    Intero(b, 816 - d, 3);
    b.at(904 - d) = 1;                 // CopertureSpingenti
    Testo(b, 939 - d, "giunti \xE8 reti"); // Windows-1252 è
    b.at(1207 - d) = 1;                // UnitaStrutturaleNo
    b.at(1208 - d) = 2;                // LC2
    b.at(1209 - d) = 1;
    Testo(b, 1746 - d, "q da 7.3.1");
    b.at(2015 - d) = 1;                // ConfrontiEffettuati
    // The rows of a text array are 256 bytes apart, a length byte and 255 characters, so adding
    // 256 reaches the second row and 512 the third.
    Testo(b, 2273 - d + 256, "seconda riga");
    b.at(4323 - d) = 1;                // Giudizio
    Testo(b, 4324 - d + 512, "terza riga");
    return b;
}

// Shared by both forms, so it leaves out Versione and NumeroRegolamento, which each caller checks
// for itself.
void ControllaCampiAMano(const TDatiSITAS& r)
{
    EXPECT_EQ(r.DataRegolamento, "12/03/2024");
    EXPECT_EQ(r.Comune, "Rieti");
    EXPECT_EQ(r.SottoZona, "2A");
    EXPECT_EQ(r.CarichiEccezionali, "urto di veicoli");
    // Never set in the hand-laid bytes: a flag read from a neighbouring position could show up
    // here.
    EXPECT_FALSE(r.SezioneStratigrafica);
    EXPECT_TRUE(r.IndaginiCertificate);
    EXPECT_EQ(r.Vs30, "420");
    EXPECT_EQ(r.NumCampateX, 4);
    EXPECT_EQ(r.NumCampateY, 3);
    EXPECT_TRUE(r.CopertureSpingenti);
    // The single byte E8 in the file must come back as the letter è.
    EXPECT_EQ(r.TestoTamponature, "giunti è reti");
    EXPECT_EQ(r.UnitaStrutturaleNo, 1);
    EXPECT_EQ(r.LivelloConoscenza, 2);
    EXPECT_EQ(r.VoceConoscenza, 1);
    EXPECT_EQ(r.GiustificazioneQ, "q da 7.3.1");
    EXPECT_TRUE(r.ConfrontiEffettuati);
    EXPECT_EQ(r.TestoControlli[0], "");
    EXPECT_EQ(r.TestoControlli[1], "seconda riga");
    EXPECT_TRUE(r.Giudizio);
    EXPECT_EQ(r.TestoGiudizio[2], "terza riga");
}

} // namespace

TEST(DatiSITAS, PredefinitiSegnanoICampiDaRiempire)
{
    const auto dir = CartellaDati("predefiniti");
    TDatiSITAS d;
    // A value that must disappear: reading a missing file replaces the record with the defaults
    // and is not an error.
    d.Comune = "x";
    sitas::LeggiFileSITAS(d, dir / "Archivio.mvq");  // no file
    EXPECT_EQ(d.Versione, 1);
    EXPECT_EQ(d.NumeroRegolamento, std::string(8, '.'));
    EXPECT_EQ(d.Comune, std::string(19, '.'));
    EXPECT_EQ(d.SottoZona, "..");
    EXPECT_EQ(d.CaricoNeve, std::string(9, '.'));
    EXPECT_EQ(d.CuNonDrenata, std::string(10, '.'));
    EXPECT_EQ(d.PGAAnteOperam, std::string(10, '.'));
    EXPECT_EQ(d.TestoControlli[1], std::string(19, '.'));
    // The third rows start empty, without the dots of the rows to be filled in.
    EXPECT_EQ(d.TestoControlli[2], "");
    EXPECT_EQ(d.TestoIllustrazione[2], "");
    EXPECT_EQ(d.TestoGiudizio[2], "");
    EXPECT_EQ(d.TestoComparazione[1], std::string(19, '.'));
    EXPECT_EQ(d.LivelloConoscenza, 0);
    EXPECT_FALSE(d.Giudizio);
    // Reading must not create the file. The suffix is added to the whole archive name, so ".mvq"
    // stays.
    EXPECT_FALSE(fs::exists(dir / "Archivio.mvq.sitas"));
}

TEST(DatiSITAS, CampiAlleLoroPosizioni)
{
    const auto dir = CartellaDati("posizioni");
    const auto base = dir / "Archivio.mvq";
    Scrivi(sitas::FileSITAS(base), FileAMano(5092, 0));
    TDatiSITAS r;
    sitas::LeggiFileSITAS(r, base);
    EXPECT_EQ(r.Versione, 1);
    EXPECT_EQ(r.NumeroRegolamento, "17");
    ControllaCampiAMano(r);

    // Written back, every byte the hand-laid file held is where it was.
    sitas::ScriviFileSITAS(r, base);
    const auto b = vantor::CaricaFile(sitas::FileSITAS(base));
    ASSERT_EQ(b.size(), 5092u);
    const auto atteso = FileAMano(5092, 0);
    // For a text the offset is that of its length byte, for an integer that of its lowest byte:
    // byte 66 must be 5, byte 812 must be 4.
    for (std::size_t off : {0u, 4u, 15u, 66u, 368u, 763u, 812u, 816u, 904u, 1207u, 1208u, 1209u, 2015u, 4323u})
        EXPECT_EQ(b[off], atteso[off]) << "byte " << off;
    // The text starts one byte after its length at 939. It is 13 bytes long only if è is written
    // as one byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[940]), 13), "giunti \xE8 reti");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[4324 + 512 + 1]), 10), "terza riga");
}

TEST(DatiSITAS, FileVecchioDi5077Byte)
{
    const auto dir = CartellaDati("vecchio");
    const auto base = dir / "Archivio.mvq";
    Scrivi(sitas::FileSITAS(base), FileAMano(5077, 15));
    TDatiSITAS r;
    sitas::LeggiFileSITAS(r, base);
    // Version 0 in memory marks a record read from the older form, and the missing number takes
    // its default dots.
    EXPECT_EQ(r.Versione, 0);
    EXPECT_EQ(r.NumeroRegolamento, std::string(8, '.'));
    ControllaCampiAMano(r);
    // Saved again it takes the current form.
    sitas::ScriviFileSITAS(r, base);
    EXPECT_EQ(fs::file_size(sitas::FileSITAS(base)), 5092u);
    TDatiSITAS s;
    sitas::LeggiFileSITAS(s, base);
    // The 0 held in r must not reach the file: a full-size file with version 0 is refused, as the
    // damaged cases below show.
    EXPECT_EQ(s.Versione, 1);
    ControllaCampiAMano(s);
}

TEST(DatiSITAS, AndataERitorno)
{
    const auto dir = CartellaDati("ritorno");
    const auto base = dir / "Archivio.mvq";
    TDatiSITAS d = sitas::DatiSITASPredefiniti();
    d.NumeroRegolamento = "0123456789ABC";   // cut to 10
    d.Comune = "Roma";
    d.Municipio = "XX - Isola amministrativa";
    d.SottoZona = "3B";
    d.CaricoNeve = "120";
    d.ProveSottosuolo = d.IndaginiGeofisicheIndirette = true;
    d.NumCampateY = 7;
    d.ProvvedimentiTamponature = true;
    d.LivelloConoscenza = d.VoceConoscenza = 4;
    d.CarichiVerticaliPostPositiva = true;
    d.RaffrontoAntePost2 = std::string(300, 'z');  // cut to 255
    // Empty rows must come back empty and not be filled with the default dots.
    d.TestoIllustrazione = {"a", "", ""};
    d.Comparazione = true;
    d.TestoComparazione = {"città", "più"};
    d.RappresentazioneSollecitazioni = true;
    sitas::ScriviFileSITAS(d, base);
    EXPECT_EQ(fs::file_size(sitas::FileSITAS(base)), sitas::DimensioneFileSITAS);
    TDatiSITAS r;
    sitas::LeggiFileSITAS(r, base);
    EXPECT_EQ(r.NumeroRegolamento, "0123456789");
    EXPECT_EQ(r.RaffrontoAntePost2, std::string(255, 'z'));
    // The two cut texts are shortened in d as well, so a single comparison can then cover the
    // whole record.
    d.NumeroRegolamento = "0123456789";
    d.RaffrontoAntePost2 = std::string(255, 'z');
    EXPECT_EQ(r, d);
}

TEST(DatiSITAS, FileNonInteriRifiutati)
{
    const auto dir = CartellaDati("danneggiati");
    const auto base = dir / "Archivio.mvq";
    struct TCaso {
        std::vector<uint8_t> byte;
        bool piuRecente;
        const char* cosa;
    };
    auto versione = [](int32_t v) {
        auto b = FileAMano(5092, 0);
        Intero(b, 0, v);
        return b;
    };
    // Sizes one byte off either form are refused, so the length must match exactly. The last three
    // have the right size and fail on the version alone; only a version above the current 1 counts
    // as more recent. An empty file is damaged, unlike a missing one, which gives the defaults.
    const std::vector<TCaso> casi = {
        {{}, false, "vuoto"},
        {std::vector<uint8_t>(100, 0), false, "troncato"},
        {FileAMano(5076, 15), false, "più corto del vecchio"},
        {FileAMano(5078, 0), false, "tra le due forme"},
        {FileAMano(5091, 0), false, "un byte in meno"},
        {FileAMano(5093, 0), false, "un byte in più"},
        {versione(2), true, "più recente"},
        {versione(0), false, "versione nulla"},
        {versione(-3), false, "versione negativa"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        Scrivi(sitas::FileSITAS(base), c.byte);
        TDatiSITAS d = sitas::DatiSITASPredefiniti();
        // Differs from the defaults, so a failed read that reset the record would be noticed, as
        // would one that filled it in part.
        d.Comune = "Sora";
        const TDatiSITAS prima = d;
        try {
            sitas::LeggiFileSITAS(d, base);
            ADD_FAILURE() << "letto";
        } catch (const vantor::EVersioneFile& e) {
            // The kind of exception must match the case: a newer file has its own error and is not
            // reported as damaged.
            EXPECT_TRUE(c.piuRecente) << e.what();
            EXPECT_NE(std::string(e.what()).find("versione più recente"), std::string::npos) << e.what();
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_FALSE(c.piuRecente) << e.what();
            EXPECT_NE(std::string(e.what()).find("danneggiato"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Archivio.mvq.sitas"), std::string::npos) << e.what();
        }
        EXPECT_EQ(d, prima);
        // The refused file is left as it was.
        EXPECT_EQ(fs::file_size(sitas::FileSITAS(base)), c.byte.size());
    }
}
