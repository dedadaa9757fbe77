// Conversion of projects of the predecessor program, on small old projects
// made here record by record.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "app/archive/UConvertiArchiviOld.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;

namespace {

// Records the model operations; refuses what it is told to.
struct ModelloFinto : app::TModelloImportazione {
    std::map<int, double> generali;
    int zona = 0, piani = 0;
    // An empty optional stands for a steel value the conversion didn't recognise, so a test can
    // tell it apart from a known grade number.
    std::map<app::TAcciaioOld, std::optional<int>> acciai;
    std::vector<std::array<double, 5>> fili;
    // 1-based number of the fixed line to refuse. The default 0 refuses nothing, because the count
    // compared with it is at least 1.
    int rifiutaFilo = 0;
    std::map<int, app::TTipoSezioneOld> tipi;
    std::vector<std::vector<int>> telai;
    std::vector<std::array<int, 4>> pilastri;
    std::vector<std::array<int, 3>> travi;
    std::string committente;

    void DatoGenerale(int r, double v) override { generali[r] = v; }
    void ZonaSismica(int z) override { zona = z; }
    void AggiungiPiani(int n) override { piani = n; }
    void DatoPiano(int, int, double) override {}
    void PreferenzaPiano(int, int, uint8_t) override {}
    void ClasseCalcestruzzo(int) override {}
    std::string GradoAcciaio(app::TAcciaioOld a, std::optional<int> g, bool) override
    {
        acciai[a] = g;
        // This name ends up in the note about the unknown stirrup steel, so the expected texts
        // depend on it.
        return "B450C";
    }
    int TipologiaTamponamento(double) override { return 1; }
    double PesoSolaioDefault() override { return 320; }
    void Intestazione(const std::string& c, const std::array<std::string, 8>&) override { committente = c; }
    bool AggiungiFilo(double x, double y, double z, double a, int at) override
    {
        // The line is stored before the check, so the size is already its 1-based number and a
        // refused line stays in the list too. With rifiutaFilo = 2 the first call gives 1 and is
        // accepted, the second gives 2 and is refused.
        fili.push_back({x, y, z, a, double(at)});
        return static_cast<int>(fili.size()) != rifiutaFilo;
    }
    bool AggiungiTelaio(const std::vector<int>& f) override
    {
        telai.push_back(f);
        return true;
    }
    // Exact comparison: a name still carrying its padding blanks would not be found.
    bool ProfiloEsiste(const std::string& n) override { return n == "HEA200"; }
    bool TipoSezione(int n, const app::TTipoSezioneOld& t) override
    {
        tipi[n] = t;
        return true;
    }
    bool TipoPlinto(int, const app::TTipoPlintoOld&) override { return true; }
    bool Plinto(int, int) override { return true; }
    bool Pilastro(int f, int p, int t, int d) override
    {
        pilastri.push_back({f, p, t, d});
        return true;
    }
    void AltezzaPilastro(int, int, double) override {}
    bool Trave(int f1, int f2, int p, int) override
    {
        travi.push_back({f1, f2, p});
        return true;
    }
    int Muro(int, int, int, const std::vector<uint8_t>&, const std::vector<uint8_t>*) override { return 0; }
    void Carichi(int, int, int, const std::array<app::TCaricoOld, 6>&, bool) override {}
    bool TraveOMuroEsiste(int, int, int) override { return false; }
    void Tamponamento(int, int, int, int, double, double) override {}
    void Carichi45(int, int, int, double) override {}
    bool Platea(const app::TPlateaOld&, const std::array<double, 4>&) override { return true; }
};

// An old project "abc" of two fixed lines, one storey, one beam, one column.
class FixtureOld : public ::testing::Test {
public:
    void SetUp() override
    {
        // The process id separates test programs running at the same time, the counter separates
        // tests within one process. The folder is still emptied first, since a process id can come
        // round again after an interrupted run.
        static std::atomic<int> n{0};
        cartella = fs::path(MOVRA_TEST_TMP) / ("old-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(cartella);
        fs::create_directories(cartella);
        // Room for 4300 two-byte values, so R() accepts indices 0 to 4299.
        gene.assign(4300 * 2, 0);
        R(0, 900);   // seismic degree 9
        R(5, 2);     // fixed lines
        R(6, 1);     // storeys
        R(7, 1);     // frames
        R(10, 2150); // rebar steel
        R(11, 2200); // stirrup steel: unknown
        R(16, 1700);
        R(28, 1);
        R(29, 1);
        R(44, 250);
        R(100, 2); // frame 1: two fixed lines
        R(102, 1);
        R(103, 2);
        // One type record: sides 30 and 50 at offsets 3 and 5, angle 90 at offset 7.
        tipi = Tipo('R', {{3, 30}, {5, 50}, {7, 90}});
        trav.assign(180, 0);
        // Offsets 2 and 4 hold the fixed lines at the two ends of the beam, 1 and 2.
        I16(trav, 2, 1);
        I16(trav, 4, 2);
        I16(trav, 6, 1);
        I16(trav, 8, 1);
        pila.assign(140, 0);
        I16(pila, 0, 1);
        I16(pila, 6, 1);
        I16(pila, 8, 1);
        I16(pila, 22, 300);
        // Ten bytes per fixed line. The first line stays all zero; offsets 10 and 16 are the x and
        // the angle of the second.
        fili.assign(20, 0);
        I16(fili, 10, 500);
        I16(fili, 16, 90);
    }
    void TearDown() override { fs::remove_all(cartella); }

    static void I16(std::vector<uint8_t>& b, std::size_t off, int v)
    {
        // Low byte first: 900 is 0x0384 and is stored as 84 03. The buffer must already hold off +
        // 2 bytes, as nothing here enlarges it.
        b[off] = static_cast<uint8_t>(v & 0xFF);
        b[off + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    }
    void R(int i, int v) { I16(gene, static_cast<std::size_t>(i) * 2, v); }
    static std::vector<uint8_t> Tipo(char forma, std::vector<std::pair<int, int>> campi)
    {
        // Each type record takes 116 bytes, so records can be appended one after another and are
        // numbered from 1 by position.
        std::vector<uint8_t> t(116, 0);
        t[0] = static_cast<uint8_t>(forma);
        for (auto [o, v] : campi)
            I16(t, static_cast<std::size_t>(o), v);
        return t;
    }
    void ScriviTutto()
    {
        auto w = [&](const std::string& n, const std::vector<uint8_t>& b) {
            // The temporary stream is closed at the end of the statement, so the file is complete
            // on disk before the conversion opens it.
            std::ofstream(cartella / n, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
        };
        w("3dgene.abc", gene);
        w("3dTrav.abc", trav);
        w("3dFili.abc", fili);
        // An empty buffer only skips the writing; a file left by an earlier call in the same test
        // stays until the test removes it.
        if (!tipi.empty())
            w("3dTipi2.abc", tipi);
        w("3dPila.abc", pila);
        std::ofstream(cartella / "3DScri.abc") << "Comune di Assisi\r\nScuola\r\n";
    }
    bool Converti()
    {
        // Rewrites the files from the buffers at every call, so a test changes the buffers, not
        // the files. The model m is not reset here and keeps what earlier conversions added.
        ScriviTutto();
        return app::ConvertiArchivioOld({}, cartella, note, m, false, "abc");
    }
    bool HaNota(const std::string& n) const { return std::find(note.begin(), note.end(), n) != note.end(); }

    fs::path cartella;
    std::vector<uint8_t> gene, trav, fili, tipi, pila;
    app::TVetNote note;
    ModelloFinto m;
};

TEST_F(FixtureOld, SmallProjectIsConverted)
{
    ASSERT_TRUE(Converti());
    EXPECT_EQ(m.zona, 2);
    EXPECT_EQ(m.piani, 1);
    EXPECT_EQ(m.acciai[app::TAcciaioOld::Tondini], 2);
    EXPECT_FALSE(m.acciai[app::TAcciaioOld::Staffe].has_value());
    EXPECT_TRUE(HaNota("Impossibile importare il tipo di acciaio delle staffe. Assegnata tipologia B450C"));
    EXPECT_EQ(m.acciai[app::TAcciaioOld::Carpenteria], 1);
    // Must stop the test on failure, since the next checks index the second line.
    ASSERT_EQ(m.fili.size(), 2u);
    EXPECT_EQ(m.fili[1][0], 500);
    EXPECT_EQ(m.fili[1][3], 270) << "angle (360 - a) mod 360";
    EXPECT_EQ(m.telai, (std::vector<std::vector<int>>{std::vector<int>{1, 2}}));
    ASSERT_EQ(m.tipi.count(1), 1u);
    EXPECT_EQ(m.tipi[1].gruppo1, (std::vector<double>{50, 30})) << "R turned by 90 swaps its sides";
    EXPECT_EQ(m.travi, (std::vector<std::array<int, 3>>{std::array<int, 3>{1, 2, 1}}));
    EXPECT_EQ(m.pilastri, (std::vector<std::array<int, 4>>{std::array<int, 4>{1, 1, 1, 3}}));
    EXPECT_EQ(m.committente, "Comune di Assisi");
    EXPECT_EQ(note.front(), "Impossibile importare il tipo di acciaio delle staffe. Assegnata tipologia B450C");
    EXPECT_EQ(note.back(), "Modifiche effettuate nella modellazione telai non importate");
    EXPECT_TRUE(HaNota("Peso proprio dei solai e dei balconi posto pari al peso della tipologia di default (320 daN/m²)"));
}

TEST_F(FixtureOld, SeismicDegreeGivesTheZone)
{
    // The pairs sit at the ends of the bands: 0-2 gives zone 4, 3-6 zone 3, 7-9 zone 2, 10-12 zone
    // 1. The file holds hundredths, so degree 7 is written as 700 and must reach the model as 7.
    for (auto [grado, zona] : std::vector<std::pair<int, int>>{{0, 4}, {2, 4}, {3, 3}, {6, 3}, {7, 2}, {9, 2}, {10, 1}, {12, 1}}) {
        R(0, grado * 100);
        m = ModelloFinto();
        ASSERT_TRUE(Converti());
        EXPECT_EQ(m.zona, zona) << grado;
        EXPECT_EQ(m.generali[0], grado);
    }
}

TEST_F(FixtureOld, WholeArchiveChecksFail)
{
    trav.push_back(0); // 181 bytes
    EXPECT_FALSE(Converti());
    EXPECT_EQ(note, (app::TVetNote{"Formato dell'archivio non valido"}));

    trav.pop_back();
    m.rifiutaFilo = 2;
    EXPECT_FALSE(Converti());
    EXPECT_EQ(note.back(), "Errore nell'importazione del filo fisso 2");

    // A new model drops both the refusal and the stored lines, leaving the missing types file as
    // the only cause of failure.
    m = ModelloFinto();
    tipi.clear();
    fs::remove(cartella / "3dTipi2.abc");
    EXPECT_FALSE(Converti());
    EXPECT_EQ(note.back(), "Impossibile importare le tipologie.Formato dell'archivio non supportato");
}

TEST_F(FixtureOld, SectionTypesThatCannotBeCarried)
{
    auto composto = Tipo('M', {{65, 1}});
    auto assente = Tipo('M', {});
    std::memcpy(assente.data() + 5, "IPE999", 6);
    auto presente = Tipo('M', {{3, 90}});
    // Twelve characters, blanks included and without the terminating zero. The name must arrive
    // trimmed to be found among the profiles.
    std::memcpy(presente.data() + 5, "HEA200      ", 12);
    auto legno = Tipo('T', {});
    legno[53] = 'L';
    // Appended after the R type of SetUp, which is number 1, so these become types 2 to 5 in this
    // order.
    for (const auto* t : {&composto, &assente, &presente, &legno})
        tipi.insert(tipi.end(), t->begin(), t->end());
    // A type that can't be carried over leaves a note and the conversion still succeeds.
    ASSERT_TRUE(Converti());
    EXPECT_TRUE(HaNota("Tipologia 2 composta non importabile"));
    EXPECT_TRUE(HaNota("Tipologia 3 metallica non importabile. Non è presente nel profilatario."));
    EXPECT_TRUE(HaNota("Tipologia 5 non importabile. Tipologie in legno di questa forma non ammesse"));
    // Checked before reading, because operator[] would create a missing type.
    ASSERT_EQ(m.tipi.count(4), 1u);
    EXPECT_EQ(m.tipi[4].profilo, "HEA200");
    EXPECT_EQ(m.tipi[4].tipoMateriale, 2);
    // Same turn as for fixed lines: (360 - 90) mod 360.
    EXPECT_EQ(m.tipi[4].angolo, 270);
}

TEST_F(FixtureOld, MissingMainFileIsAnError)
{
    ScriviTutto();
    fs::remove(cartella / "3dgene.abc");
    // Called directly because Converti() would write the removed file again. A missing main file
    // throws, unlike the missing types file, which gives false and a note.
    EXPECT_THROW(app::ConvertiArchivioOld({}, cartella, note, m, false, "abc"), vantor::EErroreIO);
}

} // namespace
