// The non-linear calculation preferences: the analyses they list, their
// file and what a damaged file does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "calcrun/pushover/UPreferenzeCalcoloNL.h"

using namespace calcrun;
namespace fs = std::filesystem;

namespace {

fs::path Cartella(const char* nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

std::string Contenuto(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Scrivi(const fs::path& f, const std::string& s)
{
    std::ofstream out(f, std::ios::binary | std::ios::trunc);
    out << s;
}

} // namespace

TEST(PreferenzeCalcoloNL, AnalisiPredefiniteEScelte)
{
    const auto def = TPGA_PreferenzeCalcoloNL::AnalisiPredefinite();
    ASSERT_EQ(def.size(), 16u);
    // Static forces first, then masses; X before Y; + before −.
    const auto& i0 = corlin::FeCalcolo_Nl_DirAnalisiNL_Info[def[0]];
    EXPECT_EQ(i0.TipoProfiloCarico, 0);
    EXPECT_NE(i0.DirezioneX, 0);
    EXPECT_EQ(i0.Segno, 1);
    EXPECT_EQ(i0.SegnoEccentricita, 1);
    EXPECT_EQ(i0.CoeffOrtogonale, 0);
    const auto& i15 = corlin::FeCalcolo_Nl_DirAnalisiNL_Info[def[15]];
    EXPECT_EQ(i15.TipoProfiloCarico, 1);
    EXPECT_EQ(i15.DirezioneX, 0);
    EXPECT_EQ(i15.Segno, -1);
    EXPECT_EQ(i15.SegnoEccentricita, -1);

    TPGA_PreferenzeCalcoloNL p;
    EXPECT_EQ(p.Esegui(vantor::TNormativa::DM2018), def);
    // The user's order is kept, repeats and invalid bytes go.
    const auto a = corlin::DirAnalisiNL(2, false, -1, 1, 1), b = corlin::DirAnalisiNL(0, true, 1, -1, 0);
    p.Analisi = {a, b, a, corlin::TDirAnalisiNL(200)};
    EXPECT_EQ(p.Esegui(vantor::TNormativa::DM2008), (std::vector<corlin::TDirAnalisiNL>{a, b}));
    p.Analisi.clear();
    EXPECT_EQ(p.Esegui(vantor::TNormativa::Eurocodici), def);
}

TEST(PreferenzeCalcoloNL, FileScrittoERiletto)
{
    const auto d = Cartella("preferenze_nl");
    const fs::path f = d / "Archivio.prefCalPGA";
    // A missing file gives the defaults.
    EXPECT_EQ(LeggiPreferenzeCalcoloNL(f), TPGA_PreferenzeCalcoloNL{});

    TPGA_PreferenzeCalcoloNL p;
    p.Analisi = {corlin::DirAnalisiNL(3, false, -1, -1, -1), corlin::DirAnalisiNL(1, true, 1, 1, 1)};
    p.VerificaNodiNL = true;
    p.ScalaForzaRiferimento = 7;
    p.SistemaMatriciNL = 2;
    p.ArrestoDecadimentoTaglio = false;
    p.PercDecadimentoTaglio = 20;
    p.UsaPassoSpostamento = 1;
    p.PassoSpostamento = 0.25f;
    p.CalcolaIrregolaritaPianta = true;
    p.PercentualeOrtogonale = 0;
    p.TrasformazionePilastriNL = true;
    p.ConfinamentoStaffeNL = false;
    p.FormulaCernieraNL = 2;
    p.DimensioneFibra = 1.5;
    p.DimensioneFibraLunghi = 4;
    p.TipoPuntoControllo = 3;
    p.PianoControllo = 2;
    p.NodoControllo = 17;
    p.VerificaStati = {true, false, true, false};
    p.RicercaPGA = {false, true, false, true};
    p.PGAInizio = 0.02;
    p.PGAFine = 1.5;
    p.PGAPasso = 0.005;
    p.TRDomanda = {2475, 975, 72, 45};
    ScriviPreferenzeCalcoloNL(f, p);
    EXPECT_FALSE(fs::exists(d / "Archivio.prefCalPGA.tmp"));
    EXPECT_EQ(LeggiPreferenzeCalcoloNL(f), p);

    // No analysis chosen: the file says so and the codes' set runs.
    TPGA_PreferenzeCalcoloNL vuote;
    vuote.Analisi.clear();
    ScriviPreferenzeCalcoloNL(f, vuote);
    const auto r = LeggiPreferenzeCalcoloNL(f);
    EXPECT_TRUE(r.Analisi.empty());
    EXPECT_EQ(r.Esegui(vantor::TNormativa::DM2018).size(), 16u);
}

TEST(PreferenzeCalcoloNL, FileDanneggiato)
{
    const auto d = Cartella("preferenze_nl_danni");
    const fs::path f = d / "p.prefCalPGA";
    ScriviPreferenzeCalcoloNL(f, TPGA_PreferenzeCalcoloNL{});
    const std::string buono = Contenuto(f);
    // Byte offsets: signature 0-3, version 4-5, count 6-7, 16 analyses 8-23,
    // then VerificaNodiNL at 24, ScalaForza 25, SistemaMatrici 26.
    struct Caso {
        const char* nome;
        std::string dati;
        const char* atteso;
    };
    auto cambia = [&](std::size_t pos, char c) {
        std::string s = buono;
        s[pos] = c;
        return s;
    };
    const Caso casi[] = {
        {"vuoto", "", "danneggiato"},
        {"troncato", buono.substr(0, buono.size() - 3), "danneggiato"},
        {"firma", cambia(0, 'X'), "danneggiato"},
        {"versione futura", cambia(4, char(9)), "versione più recente"},
        {"conteggio oltre i byte", cambia(7, char(0x7f)), "danneggiato"},
        {"direzione non valida", cambia(8, char(200)), "danneggiato"},
        {"booleano non valido", cambia(24, char(5)), "danneggiato"},
        {"sistema fuori campo", cambia(26, char(9)), "danneggiato"},
    };
    for (const auto& c : casi) {
        Scrivi(f, c.dati);
        try {
            LeggiPreferenzeCalcoloNL(f);
            ADD_FAILURE() << c.nome;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.atteso), std::string::npos) << c.nome << ": " << e.what();
        }
    }
    // A write that cannot be made leaves the preferences that were there.
    Scrivi(f, buono);
    EXPECT_THROW(ScriviPreferenzeCalcoloNL(d / "manca" / "p.prefCalPGA", {}), std::runtime_error);
    EXPECT_EQ(Contenuto(f), buono);
}
