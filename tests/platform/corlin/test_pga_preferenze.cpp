// The assessment preferences: the fixed block's layout, its defaults, its
// file (with the older files of the non-linear part only) and what the
// assessment object does with a changed or damaged file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/vantor/Errori.h"

using namespace corlin;
namespace fs = std::filesystem;

namespace {

fs::path CartellaPrefPGA(const char* nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

std::string ContenutoPrefPGA(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void ScriviPrefPGATest(const fs::path& f, const std::string& s)
{
    std::ofstream out(f, std::ios::binary | std::ios::trunc);
    out << s;
}

// CRC-32 of ZIP and PNG, bit by bit (check value of "123456789": CBF43926).
uint32_t Crc32Test(const std::string& s, std::size_t da, std::size_t a)
{
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = da; i < a; ++i) {
        c ^= static_cast<uint8_t>(s[i]);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    }
    return ~c;
}

std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string U16(uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); }
uint32_t LeggiU32(const std::string& s, std::size_t pos)
{
    uint32_t v = 0;
    std::memcpy(&v, s.data() + pos, 4);
    return v;
}

// The file with its closing CRC made right again, so that a changed value
// reaches the range checks.
std::string ConCrc(std::string s)
{
    s.resize(s.size() - 4);
    return s + U32(Crc32Test(s, 0, s.size()));
}

// Byte offsets of the whole file: header 0-9, fixed block 10-1033, size of
// the non-linear part 1034-1037, the part (signature, version, fields, its
// own CRC) from 1038, the file's CRC in the last 4 bytes.
constexpr std::size_t InizioNL = 1038;

// The same preferences as a file of the first release (version 1 of both
// parts, no CRC).
std::string ComeVersione1(const std::string& v2)
{
    const std::string nl2 = v2.substr(InizioNL, v2.size() - 4 - InizioNL);
    const std::string nl1 = nl2.substr(0, 4) + U16(1) + nl2.substr(6, nl2.size() - 6 - 4);
    return v2.substr(0, 4) + U16(1) + v2.substr(6, 1034 - 6) + U32(static_cast<uint32_t>(nl1.size())) + nl1;
}

} // namespace

// Every field that the checks read by its byte offset sits there, and only
// that byte (or those of its width) changes when it is set.
TEST(PreferenzePGA, CampiAlleLoroPosizioni)
{
    EXPECT_EQ(sizeof(TPGA_PreferenzeCalcoloBlocco), 1024u);
    struct Caso {
        std::size_t offset;
        std::size_t larghezza;
        std::function<void(TPGA_PreferenzeCalcolo&)> imposta;
        std::vector<uint8_t> atteso; // little-endian bytes
    };
    const float q = 2.25f; // 0x40100000
    const float ag = 0.125f; // 0x3E000000
    const Caso casi[] = {
        {21, 4, [&](auto& p) { p.FattoreStrutturaFragili = q; }, {0x00, 0x00, 0x10, 0x40}},
        {25, 1, [](auto& p) { p.ClassificazioneImposta = 1; }, {1}},
        {137, 4, [&](auto& p) { p.FattoreStrutturaDuttili = q; }, {0x00, 0x00, 0x10, 0x40}},
        {142, 1, [](auto& p) { p.ClassificazionePerResistenze = 2; }, {2}},
        {143, 1, [](auto& p) { p.FattoreStrutturaPerElemento = 1; }, {1}},
        {144, 1, [](auto& p) { p.StrutturaRegolare = 1; }, {1}},
        {146, 4, [](auto& p) { p.ClasseImposta = 0x01020304; }, {4, 3, 2, 1}},
        {155, 1, [](auto& p) { p.TaglioEsistentiQ15 = 0; }, {0}},
        {156, 1, [](auto& p) { p.TaglioRinforzatiQ15 = 0; }, {0}},
        {388, 1, [](auto& p) { p.VerTaglio_C8_7_2_8 = 1; }, {1}},
        {520, 4, [](auto& p) { p.TrRiferimentoSLVPGA = 712; }, {0xC8, 0x02, 0, 0}},
        {536, 4, [&](auto& p) { p.AgRiferimentoSLVPGA = ag; }, {0, 0, 0, 0x3E}},
        {540, 4, [&](auto& p) { p.AgRiferimentoSLDPGA = ag; }, {0, 0, 0, 0x3E}},
        {546, 4, [&](auto& p) { p.AgRiferimentoSLCPGA = ag; }, {0, 0, 0, 0x3E}},
        {550, 4, [&](auto& p) { p.AgRiferimentoSLOPGA = ag; }, {0, 0, 0, 0x3E}},
        {578, 1, [](auto& p) { p.CarichiGravitaPGA = 1; }, {1}},
        {580, 1, [](auto& p) { p.ApplicaRinforzi = 0; }, {0}},
        {581, 1, [](auto& p) { p.ConfinamentoRinforzoTraveFine = 0; }, {0}},
        {582, 1, [](auto& p) { p.ConfinamentoRinforzoPilastroPiede = 0; }, {0}},
        {583, 1, [](auto& p) { p.ConfinamentoRinforzoTraveInizio = 0; }, {0}},
        {584, 1, [](auto& p) { p.ConfinamentoRinforzoPilastroTesta = 0; }, {0}},
        {817, 1, [](auto& p) { p.EspulsioneTamponamentiPGA = 1; }, {1}},
        {823, 1, [](auto& p) { p.VerificaApplicabilitaLineare = 0; }, {0}},
    };
    const TPGA_PreferenzeCalcolo base;
    for (const auto& c : casi) {
        TPGA_PreferenzeCalcolo p;
        c.imposta(p);
        for (std::size_t i = 0; i < c.larghezza; ++i)
            EXPECT_EQ(p.Byte(c.offset + i), c.atteso[i]) << "byte " << c.offset + i;
        for (std::size_t b = 0; b < sizeof(TPGA_PreferenzeCalcoloBlocco); ++b)
            if (b < c.offset || b >= c.offset + c.larghezza) {
                ASSERT_EQ(p.Byte(b), base.Byte(b)) << "byte " << b << " changed by the field at " << c.offset;
            }
    }
    EXPECT_THROW((void)base.Byte(1024), vantor::ERangeError);
}

// Defaults of an assessment under NTC 2018 chapter 8 and its Circolare.
TEST(PreferenzePGA, ValoriPredefiniti)
{
    const TPGA_PreferenzeCalcolo p;
    EXPECT_EQ(ValoreNonValidoPreferenzePGA(p), "");
    // Behaviour factors of C8.7.2.2.1: brittle 1.5, ductile at most 3.
    EXPECT_FLOAT_EQ(p.FattoreStrutturaFragili, 1.5f);
    EXPECT_FLOAT_EQ(p.FattoreStrutturaDuttili, 3.0f);
    // Return periods TR = -VR / ln(1 - PVR) with VR = VN·CU = 50 years and
    // PVR 10 % (SLV), 63 % (SLD), 5 % (SLC), 81 % (SLO) of NTC 2018 3.2.1:
    // 474.6, 50.3, 974.8, 30.1 years, rounded.
    const double VR = 50;
    auto tr = [&](double pvr) { return int(std::lround(-VR / std::log(1 - pvr))); };
    EXPECT_EQ(p.TrRiferimentoSLVPGA, tr(0.10));
    EXPECT_EQ(p.TrRiferimentoSLDPGA, tr(0.63));
    EXPECT_EQ(p.TrRiferimentoSLCPGA, tr(0.05));
    EXPECT_EQ(p.TrRiferimentoSLOPGA, tr(0.81));
    // Every family checked, strengthening applied, the SLV alone assessed.
    EXPECT_EQ(p.VerificaAsteCA + p.VerificaAsteAcciaio + p.VerificaAsteLegno + p.VerificaPareteCA +
                  p.VerificaPareteMuratura + p.VerificaPareteLegno,
              6);
    EXPECT_EQ(p.ApplicaRinforzi, 1);
    EXPECT_EQ(p.VerificaSLCPGA + p.VerificaSLOPGA + p.VerificaSLDResPGA, 0);
    // Reserved bytes are zero.
    for (std::size_t b : {31u, 126u, 141u, 145u, 150u, 157u, 389u, 544u, 554u, 579u, 585u, 818u, 824u, 1023u})
        EXPECT_EQ(p.Byte(b), 0) << b;
    EXPECT_TRUE(p.VerificaNLSLVPGA() && p.VerificaNLSLDPGA() && p.VerificaNLSLCPGA() && p.VerificaNLSLOPGA());
}

TEST(PreferenzePGA, FileScrittoERiletto)
{
    const auto d = CartellaPrefPGA("preferenze_pga_file");
    const fs::path f = d / "Archivio.prefCalPGA";
    EXPECT_EQ(LeggiPreferenzeCalcoloPGA(f), TPGA_PreferenzeCalcolo{});

    TPGA_PreferenzeCalcolo p;
    p.VerificaSLCPGA = 1;
    p.VerificaSLOPGA = 1;
    p.FattoreStrutturaFragili = 1.25f;
    p.AgRiferimentoSLCPGA = 0.31f;
    p.TrRiferimentoSLOPGA = 45;
    p.CarichiGravitaPGA = 1;
    p.qlimd_Sld_lt_A2 = 0.8f;
    p.NL.DimensioneFibra = 3;
    p.NL.RicercaPGA = {false, true, true, false};
    ScriviPreferenzeCalcoloPGA(f, p);
    EXPECT_FALSE(fs::exists(d / "Archivio.prefCalPGA.tmp"));
    // Header 4 + 2 + 4, block 1,024, size 4, then the non-linear part.
    const std::string s = ContenutoPrefPGA(f);
    ASSERT_GT(s.size(), 1038u);
    EXPECT_EQ(s.substr(0, 4), "MVPG");
    EXPECT_EQ(uint8_t(s[10 + 8]), 1);   // VerificaSLCPGA
    EXPECT_EQ(uint8_t(s[10 + 578]), 1); // CarichiGravitaPGA
    EXPECT_EQ(s.substr(1038, 4), "MVNL");
    const auto r = LeggiPreferenzeCalcoloPGA(f);
    EXPECT_EQ(r, p);
    // The pushover reads its part from the same file.
    EXPECT_EQ(LeggiPreferenzeCalcoloNL(f), p.NL);

    // Writing the non-linear part alone keeps the fixed block.
    TPGA_PreferenzeCalcoloNL nl;
    nl.PercDecadimentoTaglio = 20;
    ScriviPreferenzeCalcoloNL(f, nl);
    auto atteso = p;
    atteso.NL = nl;
    EXPECT_EQ(LeggiPreferenzeCalcoloPGA(f), atteso);
}

// A file of the earlier releases holds the non-linear part only.
TEST(PreferenzePGA, FileDelSoloCalcoloNonLineare)
{
    const auto d = CartellaPrefPGA("preferenze_pga_nl");
    const fs::path f = d / "p.prefCalPGA";
    TPGA_PreferenzeCalcoloNL nl;
    nl.SistemaMatriciNL = 2;
    nl.TRDomanda = {2475, 712, 75, 45};
    ScriviPreferenzeCalcoloNL(f, nl);
    EXPECT_EQ(ContenutoPrefPGA(f).substr(0, 4), "MVNL");
    const auto p = LeggiPreferenzeCalcoloPGA(f);
    TPGA_PreferenzeCalcolo atteso;
    atteso.NL = nl;
    EXPECT_EQ(p, atteso);
}

TEST(PreferenzePGA, FileDanneggiato)
{
    const auto d = CartellaPrefPGA("preferenze_pga_danni");
    const fs::path f = d / "p.prefCalPGA";
    ScriviPreferenzeCalcoloPGA(f, TPGA_PreferenzeCalcolo{});
    const std::string buono = ContenutoPrefPGA(f);
    auto cambia = [&](std::size_t pos, char c) {
        std::string s = buono;
        s[pos] = c;
        return s;
    };
    auto float_a = [&](std::size_t pos, float v) {
        std::string s = buono;
        std::memcpy(s.data() + pos, &v, 4);
        return s;
    };
    struct Caso {
        const char* nome;
        std::string dati;
        const char* atteso;
    };
    const Caso casi[] = {
        {"vuoto", "", "danneggiato"},
        {"firma sconosciuta", "ABCDEFGH", "danneggiato"},
        {"solo intestazione", buono.substr(0, 10), "danneggiato"},
        {"blocco troncato", buono.substr(0, 500), "danneggiato"},
        {"parte non lineare troncata", buono.substr(0, buono.size() - 3), "danneggiato"},
        {"byte in più", buono + "x", "danneggiato"},
        {"versione futura", cambia(4, char(4)), "versione più recente"},
        {"dimensione del blocco", ConCrc(cambia(7, char(0))), "danneggiato"},
        {"interruttore non valido", ConCrc(cambia(10 + 8, char(7))), "danneggiato"},
        {"fattore fragili sotto 1", ConCrc(float_a(10 + 21, 0.5f)), "danneggiato"},
        {"fattore duttili non numero", ConCrc(float_a(10 + 137, std::nanf(""))), "danneggiato"},
        {"carichi verticali fuori campo", ConCrc(cambia(10 + 578, char(3))), "danneggiato"},
        {"parte non lineare danneggiata", ConCrc(cambia(1038, 'X')), "danneggiato"},
        {"CRC del file", cambia(buono.size() - 1, char(buono.back() ^ 1)), "danneggiato"},
        {"CRC lasciato fuori", buono.substr(0, buono.size() - 4), "danneggiato"},
    };
    for (const auto& c : casi) {
        ScriviPrefPGATest(f, c.dati);
        try {
            (void)LeggiPreferenzeCalcoloPGA(f);
            ADD_FAILURE() << c.nome;
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find(c.atteso), std::string::npos) << c.nome << ": " << e.what();
        }
        // The non-linear part of a damaged file is not overwritten either.
        if (c.dati.size() >= 4 && c.dati.substr(0, 4) == "MVPG") {
            EXPECT_THROW(ScriviPreferenzeCalcoloNL(f, {}), vantor::EFileDanneggiato) << c.nome;
            EXPECT_EQ(ContenutoPrefPGA(f), c.dati) << c.nome;
        }
    }
    // Reserved bytes are not read.
    ScriviPrefPGATest(f, ConCrc(cambia(10 + 200, char(9))));
    EXPECT_EQ(LeggiPreferenzeCalcoloPGA(f), TPGA_PreferenzeCalcolo{});
}

// The file ends with the CRC-32 of what precedes it, and so does its
// non-linear part: no single changed bit loads as other preferences (without
// it 38 flips in 40 did, one turning the PGA step 0.01 into 0.009996). Files
// of the first release, without CRC, still open.
TEST(PreferenzePGA, OgniBitCambiatoERifiutato)
{
    ASSERT_EQ(Crc32Test("123456789", 0, 9), 0xCBF43926u);
    const auto d = CartellaPrefPGA("preferenze_pga_bit");
    const fs::path f = d / "p.prefCalPGA";
    TPGA_PreferenzeCalcolo p;
    p.VerificaSLCPGA = 1;
    p.FattoreStrutturaFragili = 1.25f;
    p.NL.PGAPasso = 0.01;
    p.NL.DimensioneFibra = 3;
    ScriviPreferenzeCalcoloPGA(f, p);
    const std::string buono = ContenutoPrefPGA(f);
    ASSERT_GT(buono.size(), InizioNL + 10);
    EXPECT_EQ(buono.substr(InizioNL, 4), "MVNL");
    EXPECT_EQ(LeggiU32(buono, buono.size() - 4), Crc32Test(buono, 0, buono.size() - 4));
    EXPECT_EQ(LeggiU32(buono, buono.size() - 8), Crc32Test(buono, InizioNL, buono.size() - 8));

    const fs::path g = d / "nl.prefCalPGA";
    ScriviPreferenzeCalcoloNL(g, p.NL);
    const std::string soloNL = ContenutoPrefPGA(g);
    EXPECT_EQ(LeggiU32(soloNL, soloNL.size() - 4), Crc32Test(soloNL, 0, soloNL.size() - 4));

    // In memory, both readers: the file readers read the same bytes.
    auto accetta = [&](const std::string& s) {
        bool letto = false;
        try {
            (void)PreferenzeCalcoloPGADaBytes(s, f);
            letto = true;
        } catch (const vantor::EFileDanneggiato&) {
        }
        try {
            (void)PreferenzeCalcoloNLDaBytes(s, f);
            letto = true;
        } catch (const vantor::EFileDanneggiato&) {
        }
        return letto;
    };
    for (const std::string* dati : {&buono, &soloNL}) {
        ASSERT_TRUE(accetta(*dati));
        int accettati = 0;
        for (std::size_t i = 0; i < dati->size() && accettati < 5; ++i)
            for (int b = 0; b < 8; ++b) {
                std::string s = *dati;
                s[i] = static_cast<char>(s[i] ^ (1 << b));
                if (accetta(s)) {
                    ++accettati;
                    ADD_FAILURE() << "bit " << b << " del byte " << i << " di " << dati->size() << " accettato";
                }
            }
    }

    // A file of the first release reads as written, and is written back in
    // the current format.
    ScriviPrefPGATest(f, ComeVersione1(buono));
    EXPECT_EQ(LeggiPreferenzeCalcoloPGA(f), p);
    const std::string nl1 = ComeVersione1(buono).substr(InizioNL);
    ScriviPrefPGATest(g, nl1);
    EXPECT_EQ(LeggiPreferenzeCalcoloNL(g), p.NL);
    ScriviPreferenzeCalcoloNL(g, p.NL);
    EXPECT_EQ(ContenutoPrefPGA(g), soloNL);
}

// The walls' switch of the axial tension became a check input with version
// 3: a file written before it reads as "consider" whatever it held, a file
// of version 3 keeps the user's "neglect".
TEST(PreferenzePGA, TrazionePareti)
{
    constexpr std::size_t off = 10 + 102; // PareteCA_ConsideraSNtraz
    EXPECT_EQ(TPGA_PreferenzeCalcolo{}.PareteCA_ConsideraSNtraz, 1);
    TPGA_PreferenzeCalcolo p;
    p.PareteCA_ConsideraSNtraz = 0;
    const fs::path f = CartellaPrefPGA("preferenze_pga_trazione") / "p.prefCalPGA";
    ScriviPreferenzeCalcoloPGA(f, p);
    const std::string v3 = ContenutoPrefPGA(f);
    ASSERT_EQ(uint8_t(v3[off]), 0);
    ASSERT_EQ(uint8_t(v3[4]), 3);
    EXPECT_EQ(PreferenzeCalcoloPGADaBytes(v3, f).PareteCA_ConsideraSNtraz, 0);
    std::string v2 = v3;
    v2[4] = char(2);
    v2 = ConCrc(v2);
    EXPECT_EQ(PreferenzeCalcoloPGADaBytes(v2, f).PareteCA_ConsideraSNtraz, 1);
    EXPECT_EQ(PreferenzeCalcoloPGADaBytes(ComeVersione1(v3), f).PareteCA_ConsideraSNtraz, 1);
}

// The assessment object: defaults, stored values, values changed by another
// object on the same file, values out of range and a damaged file.
TEST(PreferenzePGA, DatiCalcoloPGA)
{
    const auto d = CartellaPrefPGA("preferenze_pga_oggetto");
    const std::string f = (d / "Archivio.prefCalPGA").string();

    TDatiCalcoloPGA senzaFile;
    EXPECT_EQ(senzaFile.getPreferenze(), TPGA_PreferenzeCalcolo{});
    TPGA_PreferenzeCalcolo p;
    p.VerificaSLOPGA = 1;
    senzaFile.aggiornaValoriPreferenze(p);
    EXPECT_EQ(senzaFile.getPreferenze().VerificaSLOPGA, 1);

    TDatiCalcoloPGA a, b;
    a.setNomeFilePreferenze(f);
    b.setNomeFilePreferenze(f);
    EXPECT_EQ(a.getPreferenze(), TPGA_PreferenzeCalcolo{});
    EXPECT_FALSE(fs::exists(f));
    a.aggiornaValoriPreferenze(p);
    EXPECT_EQ(b.getPreferenze(), p);

    // b changes the file: a reads it again.
    p.FattoreStrutturaDuttili = 2.5f;
    p.NL.VerificaStati[3] = false;
    b.aggiornaValoriPreferenze(p);
    const auto letto = a.getPreferenze();
    EXPECT_FLOAT_EQ(letto.FattoreStrutturaDuttili, 2.5f);
    EXPECT_FALSE(letto.VerificaNLSLOPGA());

    // Values out of range: an error, the file and the object unchanged.
    const std::string prima = ContenutoPrefPGA(f);
    auto errato = p;
    errato.FattoreStrutturaFragili = 4; // above qD
    EXPECT_THROW(a.aggiornaValoriPreferenze(errato), vantor::EMovra);
    errato = p;
    errato.NL.PGAFine = 0.001; // below the start of the search
    EXPECT_THROW(a.aggiornaValoriPreferenze(errato), vantor::EMovra);
    EXPECT_EQ(ContenutoPrefPGA(f), prima);
    EXPECT_EQ(a.getPreferenze(), p);

    // A damaged file: the readers get the error, not the defaults.
    ScriviPrefPGATest(f, prima.substr(0, 700));
    EXPECT_THROW((void)a.getPreferenze(), vantor::EFileDanneggiato);
    TDatiCalcoloPGA c;
    c.setNomeFilePreferenze(f);
    EXPECT_THROW((void)c.getPreferenze(), vantor::EFileDanneggiato);
}

// The window the program installs: confirmed values are stored, a cancelled
// window changes nothing, and without a window the call is an error.
TEST(PreferenzePGA, FormPreferenze)
{
    const auto d = CartellaPrefPGA("preferenze_pga_form");
    TDatiCalcoloPGA pga;
    pga.setNomeFilePreferenze((d / "Archivio.prefCalPGA").string());
    TDatiCalcoloPGA::ImpostaFormPreferenze({});
    EXPECT_THROW(pga.visualizzaFormPreferenze(1, vantor::TNormativa::DM2018, 1, false), vantor::ESituazioneNonPrevista);

    int risposta = 0, normativaVista = -1;
    TDatiCalcoloPGA::ImpostaFormPreferenze([&](TPGA_PreferenzeCalcolo& p, int, vantor::TNormativa normativa, int, bool) {
        normativaVista = static_cast<int>(normativa);
        p.VerificaSLCPGA = 1;
        return risposta;
    });
    EXPECT_EQ(pga.visualizzaFormPreferenze(1, vantor::TNormativa::DM2018, 1, false), 0);
    EXPECT_EQ(normativaVista, 6);
    EXPECT_EQ(pga.getPreferenze().VerificaSLCPGA, 0);
    risposta = 1;
    EXPECT_EQ(pga.visualizzaFormPreferenze(1, vantor::TNormativa::DM2018, 1, false), 1);
    EXPECT_EQ(pga.getPreferenze().VerificaSLCPGA, 1);
    TDatiCalcoloPGA::ImpostaFormPreferenze({});
}

// Without a file the object keeps the values, and refuses the same values
// out of range as the file does.
TEST(PreferenzePGA, SenzaFileStessiControlli)
{
    TDatiCalcoloPGA pga;
    TPGA_PreferenzeCalcolo p;
    p.NL.SistemaMatriciNL = 7;
    EXPECT_THROW(pga.aggiornaValoriPreferenze(p), vantor::EMovra);
    p = {};
    p.CarichiGravitaPGA = 3;
    EXPECT_THROW(pga.aggiornaValoriPreferenze(p), vantor::EMovra);
    EXPECT_EQ(pga.getPreferenze(), TPGA_PreferenzeCalcolo{});
}
