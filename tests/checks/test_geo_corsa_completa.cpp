// The framed example on its nine plinths over the site's soil column, as
// the example archive holds it: the whole check run (every phase, in its
// order) leaves each direct footing the bearing capacity that the plinth
// phase run alone gives it, and a capacity that is not nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Zip.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

// Image of one bearing outcome as the record stores it: four 4-byte floats at offsets 0, 4, 8 and
// 12, then three single bytes at 16, 17 and 18. The fields are filled one at a time, so the
// compiler's padding of this struct doesn't matter.
struct TTerminePortanzaGeo {
    float agente = 0, limite = 0, progetto = 0, cs = 0;
    uint8_t eseguito = 0, verificato = 0, codice = 0;
};

// The long-term bearing term of every plinth record of `base`.
std::vector<TTerminePortanzaGeo> TerminiPortanzaPlinti(const std::string& base)
{
    const auto p = vantor::CaricaFile(base + ".Plinti");
    std::vector<TTerminePortanzaGeo> out;
    // The bound asks for a whole record, so a shorter tail is ignored and an empty file gives an
    // empty vector.
    for (std::size_t o = 0; o + checkdata::plinto::Dimensione <= p.size(); o += checkdata::plinto::Dimensione) {
        // The offset is built in steps: start of the record, its first block, the results area of
        // that block, then the long-term entry.
        const uint8_t* t = p.data() + o + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + ris_plinto::QlimLt;
        TTerminePortanzaGeo x;
        // Copied with memcpy because a position in the byte buffer need not be aligned for a
        // float.
        std::memcpy(&x.agente, t, 4);
        std::memcpy(&x.limite, t + 4, 4);
        std::memcpy(&x.progetto, t + 8, 4);
        std::memcpy(&x.cs, t + 12, 4);
        x.eseguito = t[16];
        x.verificato = t[17];
        x.codice = t[18];
        out.push_back(x);
    }
    return out;
}

// Copies the regular files beside `base` into `dove`, without subfolders, and returns the same
// base name there: `x/nome` copied to `y` gives `y/nome`. `dove` is deleted first, so it must
// never be the source folder or one of its parents.
std::string CopiaCartellaGeo(const std::string& base, const fs::path& dove)
{
    fs::remove_all(dove);
    fs::create_directories(dove);
    for (const auto& e : fs::directory_iterator(fs::path(base).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dove / e.path().filename());
    return (dove / fs::path(base).filename()).string();
}

} // namespace

class GeoCorsaCompleta : public ::testing::TestWithParam<bool> {};

// false: the example made here with the preferences the archive is written
// with; true: the model and the preferences of the example archive itself,
// as the program opens them.
TEST_P(GeoCorsaCompleta, PortanzaPlintiComeNellaSolaFaseDeiPlinti)
{
    auto& pref = checkdata::PreferenzeVerifiche();
    // `pref` refers to the shared preferences, while `auto` without & makes `salva` a real copy to
    // restore from.
    const auto salva = pref;
    const bool archivio = GetParam();
    esempio_test::TEsempioCalcolato e;
    const fs::path estratto = fs::path(MOVRA_TEST_TMP) / "geo_corsa_completa_archivio";
    if (archivio) {
        // Emptied first so that files of an earlier extraction don't mix with these.
        fs::remove_all(estratto);
        fs::create_directories(estratto);
        vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", estratto, {});
    }
    esempio_test::CalcolaModello(e, archivio ? "geo_corsa_completa_a" : "geo_corsa_completa",
                                 [&](nubrel::TInputMovra& m) {
                                     if (!archivio) {
                                         nubrel::CreaEdificioEsempio(m);
                                         nubrel::PlintiSuStratiEsempio(m);
                                         return;
                                     }
                                     bool convertita = false;
                                     int esito = 0;
                                     // A failed ASSERT here leaves the lambda only, not the test.
                                     ASSERT_TRUE(m.ApriFile(estratto / "Archivio.mvq", false, convertita, esito))
                                         << esito;
                                 });
    ASSERT_TRUE(e.Riuscito);
    if (archivio)
        checkdata::LeggiPreferenzeVerifiche(e.Modello, estratto / "Archivio.mvq", true);
    else
        checkdata::ImpostaPreferenzeVerificheDefault(e.Modello, false);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    // Two levels up from the base name, so the copies become siblings of the calculated folder.
    const fs::path radice = fs::path(e.Base).parent_path().parent_path();
    const std::string nome = archivio ? "geo_corsa_completa_a" : "geo_corsa_completa";
    // Both copies are taken after the elements are generated and before any check, so each run
    // starts from the same records and neither can read what the other wrote.
    const std::string baseSola = CopiaCartellaGeo(e.Base, radice / (nome + "_sola"));
    const std::string baseTutta = CopiaCartellaGeo(e.Base, radice / (nome + "_tutta"));

    {
        // The temporary file name and the engine must point to the same copy. The block ends the
        // engine's life before its records are read.
        checkdata::ImpostaNomeFileTmp(baseSola);
        TMotoreVerifiche mv(e.Modello, baseSola, baseSola + calcrun::SuffissoCalcolo);
        mv.NumThread = 2;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    }
    const auto sola = TerminiPortanzaPlinti(baseSola);
    std::string giornale;
    {
        checkdata::ImpostaNomeFileTmp(baseTutta);
        TMotoreVerifiche mv(e.Modello, baseTutta, baseTutta + calcrun::SuffissoCalcolo);
        mv.NumThread = 2;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        ASSERT_TRUE(mv.Esegui(false));
        // The log's text is kept outside the block because `g` ends with it; it is printed if a
        // limit turns out not positive.
        giornale = g.Testo();
        // Every phase of the road ran, the plinths among them.
        EXPECT_EQ(mv.PerFase[TTipoFaseVerifica::FaseVerPlinti].Elementi, 9);
        EXPECT_GT(mv.PerFase[TTipoFaseVerifica::FaseVerColonne].Elementi, 0);
        EXPECT_GT(mv.PerFase[TTipoFaseVerifica::FaseVerCampateElev].Elementi, 0);
    }
    const auto tutta = TerminiPortanzaPlinti(baseTutta);
    // Restored before the ASSERTs on the sizes, which would leave the test at once.
    pref = salva;
    ASSERT_EQ(sola.size(), 9u);
    // Equal sizes let the loop below index both vectors with `i`.
    ASSERT_EQ(tutta.size(), sola.size());
    for (std::size_t i = 0; i < sola.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sola[i].eseguito, 1);
        // Positive values are required as well as equal ones, otherwise two runs that both left
        // zeros would agree.
        EXPECT_GT(sola[i].limite, 0.0f);
        EXPECT_GT(sola[i].progetto, 0.0f);
        EXPECT_EQ(tutta[i].eseguito, 1);
        EXPECT_GT(tutta[i].limite, 0.0f) << giornale;
        EXPECT_FLOAT_EQ(tutta[i].limite, sola[i].limite);
        EXPECT_FLOAT_EQ(tutta[i].progetto, sola[i].progetto);
        EXPECT_FLOAT_EQ(tutta[i].agente, sola[i].agente);
        EXPECT_FLOAT_EQ(tutta[i].cs, sola[i].cs);
        EXPECT_EQ(tutta[i].codice, sola[i].codice);
        EXPECT_NE(tutta[i].codice, 138);
    }
}

// The values number the instances: `/0` is the example built here, `/1` the archive.
INSTANTIATE_TEST_SUITE_P(Esempio, GeoCorsaCompleta, ::testing::Values(false, true));
