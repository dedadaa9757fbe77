// The settings record, its print-combination file and the text helpers.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/input/URelazione_Input.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

// Checks that print-combination files restore the settings record in both accepted layouts, a
// versioned stream and a raw image of the record, and that a refused file leaves the record
// untouched. The file tests start from RecordDiProva, write into a folder of their own and remove
// it at the end. The remaining tests cover small text and data helpers, one of which reads the
// global ImpostazioniRelazione and so must put it back.
fs::path CartellaProva(const std::string& nome)
{
    static std::atomic<int> n{0};
    fs::path p = fs::path(MOVRA_TEST_TMP) / ("report-" + nome + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    // The process id and counter keep concurrent runs and repeated calls apart; clearing the
    // folder handles leftovers from an earlier process with the same id.
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::vector<uint8_t> Leggi(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Starts from the defaults and then changes entries far apart in the record, up to
// NodiParagrafi[4000] and StampaPiano[1000], so that a shifted offset shows up. Riservato20125 is
// set too because, unlike the fillers, it must survive the file.
TImpostazioniRelazione RecordDiProva()
{
    TImpostazioniRelazione r;
    ImpostazioniDefault(r);
    r.NodiParagrafi[1] = 7;
    r.NodiParagrafi[4000] = -3;
    r.SelezioneParagrafi[850] = 0;
    r.TestoIntestazione.Imposta("RELAZIONE - Comune di Pistoia");
    r.TestoPiePagina.Imposta("Archivio.mvq");
    r.TitoloTestata.Imposta("RELAZIONE DI CALCOLO");
    r.ColoriPer = 2;
    r.EscludiPlatee = true;
    r.StampaPiano[1000] = 0;
    r.EditorInterno = 1;
    r.AnteprimaStampa = true;
    r.Riservato20125 = 9;
    return r;
}

} // namespace

TEST(CombinazioneStampa, FileCorrenteLungoEVersionato)
{
    const fs::path d = CartellaProva("opz");
    const auto r = RecordDiProva();
    ScriviCombinazioneStampa(r, d / "prova.opz");
    const auto b = Leggi(d / "prova.opz");
    ASSERT_EQ(b.size(), 21412u);
    // The first four bytes hold the version, low byte first: 0x65 is 101.
    EXPECT_EQ(b[0], 0x65);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(b[3], 0);
    // VerificaTbs sits between the two byte groups in the file.
    EXPECT_EQ(b[20143], 2);
    TImpostazioniRelazione letto;
    LeggiCombinazioneStampa(letto, d / "prova.opz");
    EXPECT_EQ(letto.TestoIntestazione.Testo(), "RELAZIONE - Comune di Pistoia");
    // Every field comes back; the fillers are not part of the file.
    auto atteso = r;
    // The fillers are copied from the record just read, which takes them out of the comparison
    // while every other field still has to match.
    atteso.Riempitivo20003 = letto.Riempitivo20003;
    atteso.Riempitivo21409 = letto.Riempitivo21409;
    EXPECT_TRUE(letto == atteso);
    fs::remove_all(d);
}

TEST(CombinazioneStampa, Versione100LeggeRidottaVera)
{
    const fs::path d = CartellaProva("opz100");
    auto r = RecordDiProva();
    // Saved as false, so the true found after loading can only come from the rule for version 100,
    // not from the file.
    r.RidottaNonSoddisfatta = false;
    vantor::TFlussoMemoria m;
    ScriviCombinazioneStampaStream(r, m);
    auto b = m.Dati();
    b.pop_back(); // version 100 has no last byte
    // Changing one byte is enough, since the other three bytes of the version are zero.
    b[0] = 100;
    {
        std::ofstream f(d / "v100.opz", std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    TImpostazioniRelazione letto;
    LeggiCombinazioneStampa(letto, d / "v100.opz");
    EXPECT_TRUE(letto.RidottaNonSoddisfatta);
    EXPECT_EQ(letto.ColoriPer, 2);
    fs::remove_all(d);
}

TEST(CombinazioneStampa, VecchioFormatoImmagineGrezza)
{
    const fs::path d = CartellaProva("opzold");
    auto r = RecordDiProva();
    r.NodiParagrafi[1] = 0; // the first 32-bit value below 100: the old layout
    const auto img = ImmagineImpostazioni(r);
    // The raw image is as long as a current file, so length cannot tell the layouts apart; the
    // first 32-bit value does.
    ASSERT_EQ(img.size(), 21412u);
    // The same offset holds VerificaTbs in the versioned file, so reading one layout as the other
    // would mix up these fields.
    EXPECT_EQ(img[20143], r.FiltraElementi ? 1 : 0);
    EXPECT_EQ(img[21407], 2); // VerificaTbs in memory order
    {
        std::ofstream f(d / "vecchio.opz", std::ios::binary);
        f.write(reinterpret_cast<const char*>(img.data()), static_cast<std::streamsize>(img.size()));
    }
    TImpostazioniRelazione letto;
    LeggiCombinazioneStampa(letto, d / "vecchio.opz");
    // No filler adjustment is needed here: the image carries every byte of the record.
    EXPECT_TRUE(letto == r);
    // One byte more: not a record image.
    {
        std::ofstream f(d / "vecchio.opz", std::ios::binary | std::ios::app);
        f.put(0);
    }
    // A fresh record with NodiParagrafi[1] at 7, while the file holds 0, so a partial load would
    // be noticed.
    TImpostazioniRelazione altro = RecordDiProva();
    try {
        LeggiCombinazioneStampa(altro, d / "vecchio.opz");
        FAIL() << "un file troppo lungo non è valido";
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "File non valido");
    }
    EXPECT_TRUE(altro == RecordDiProva()); // the settings are left as they were
    fs::remove_all(d);
}

TEST(CombinazioneStampa, FileTroncatoNonCambiaLeImpostazioni)
{
    const fs::path d = CartellaProva("opztronco");
    vantor::TFlussoMemoria m;
    auto r = RecordDiProva();
    r.DimTesto = 18;
    ScriviCombinazioneStampaStream(r, m);
    auto b = m.Dati();
    // The version is still valid and the data stops 1312 bytes early, so the failure comes after
    // reading has begun.
    b.resize(20100);
    {
        std::ofstream f(d / "tronco.opz", std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    TImpostazioniRelazione corrente = RecordDiProva();
    EXPECT_THROW(LeggiCombinazioneStampa(corrente, d / "tronco.opz"), vantor::EMovra);
    EXPECT_TRUE(corrente == RecordDiProva());
    // A missing file raises the same exception type as a damaged one, so callers need a single
    // handler.
    EXPECT_THROW(LeggiCombinazioneStampa(corrente, d / "manca.opz"), vantor::EMovra);
    fs::remove_all(d);
}

TEST(AiutiTesto, LetteraNumerazione)
{
    // Numbering starts at 1, with 0 also giving the first letter; 26 reaches Z. The flag selects
    // lower case.
    EXPECT_EQ(LetteraNumerazione(0, true), "a");
    EXPECT_EQ(LetteraNumerazione(1, false), "A");
    EXPECT_EQ(LetteraNumerazione(26, false), "Z");
}

TEST(AiutiTesto, SpezzaRigaTesto)
{
    struct Caso {
        int colonna;
        std::string sorgente, riga, resto;
    };
    const Caso casi[] = {
        {10, "abc efghijklm op", "abc ", "efghijklm op"}, // blanks at 4th and 14th characters
        {10, "abcdefghijklmn", "abcdefghij", "klmn"},     // no blank: cut at the column
        {10, "abcdefghij", "abcdefghij", ""},             // fits whole
        {4, "àèìò ù", "àèìò", " ù"},                      // columns count characters, not bytes
    };
    for (const auto& c : casi) {
        std::string s = c.sorgente, r;
        // The source string is both input and output: on return it holds only the text still to be
        // placed. A break at a blank leaves that blank at the end of the line, as in "abc ".
        SpezzaRigaTesto(c.colonna, s, r);
        EXPECT_EQ(r, c.riga) << c.sorgente;
        EXPECT_EQ(s, c.resto) << c.sorgente;
    }
    std::string s = "testo", r = "x";
    // With column 0 the line is emptied and the source stays whole, so a loop that runs until
    // nothing remains needs a positive column.
    SpezzaRigaTesto(0, s, r);
    EXPECT_EQ(r, "");
    EXPECT_EQ(s, "testo");
}

TEST(AiutiDati, VitaRiferimentoECoefficienti)
{
    EXPECT_EQ(CalcolaVitaRiferimento(50, 2), 50);
    // Ten years in class 1 are raised to the minimum of 35. For 50 years, classes 2, 3 and 4
    // multiply by 1, 1.5 and 2, giving 50, 75 and 100.
    EXPECT_EQ(CalcolaVitaRiferimento(10, 1), 35);
    EXPECT_EQ(CalcolaVitaRiferimento(50, 4), 100);
    EXPECT_EQ(CalcolaVitaRiferimento(50, 3), 75);
    // When the flag is true the number is ignored and only the wording is returned.
    EXPECT_EQ(DescrizioneCoeffRiduzione(true, 0.5f), "da Carico Assiale");
    EXPECT_EQ(DescrizioneCoeffRiduzione(false, 0.5f), ": 0.50");
    std::vector<double> v{1.0, 2.004};
    // The search uses a tolerance: 2.0 matches the stored 2.004 and returns its index without
    // adding. The value 3.0 matches nothing and is appended at index 2, hence the final size of 3.
    EXPECT_EQ(CercaOAggiungiValoreVetDouble(v, 2.0), 1);
    EXPECT_EQ(CercaOAggiungiValoreVetDouble(v, 3.0), 2);
    EXPECT_EQ(v.size(), 3u);
}

TEST(AiutiDati, FiltroEsito)
{
    auto& r = ImpostazioniRelazione;
    // The filter reads the global record, so a copy is kept and written back through the reference
    // at the end. The checks in between use EXPECT, which does not leave the test before that
    // restore.
    const auto salva = r;
    r.FiltraElementi = false;
    EXPECT_TRUE(FiltroEsitoElemento(false));
    r.FiltraElementi = true;
    r.SoloVerificati = true;
    EXPECT_TRUE(FiltroEsitoElemento(true));
    EXPECT_FALSE(FiltroEsitoElemento(false));
    // With the filter on and this flag off, elements that fail their check pass the filter.
    r.SoloVerificati = false;
    EXPECT_TRUE(FiltroEsitoElemento(false));
    r = salva;
}
