#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Errori.h"

using namespace nubrel;

namespace {
int32_t Info(int op, int sub, int qual = 0) { return sub + 256 * op + 65536 * qual; }
bool Contiene(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
} // namespace

TEST(Invalidazione, TabellaLivelli)
{
    struct Caso { int op, sub, qual; bool pga; int livello; };
    const Caso casi[] = {
        {0, 5, 0, false, 0},
        {0, 5, 0, true, 2},    // under PGA assessment every change clears the calculation
        {3, 0, 0, false, 0}, {3, 2, 0, false, 0}, {3, 1, 0, false, 2},
        {6, 4, 0, false, 2}, {10, 2, 0, false, 0}, {15, 5, 0, false, 2},
        {4, 0, 0, false, 0}, {4, 3, 0, false, 2},
        {12, 4, 1, false, 1}, {12, 4, 2, false, 2}, {13, 4, 1, false, 1}, {13, 0, 1, false, 2},
        {14, 0, 0, false, 4}, {28, 0, 0, false, 3}, {29, 7, 0, false, 3},
        {1, 0, 0, false, 2}, {16, 4, 1, false, 2}, {33, 13, 64, false, 2},
    };
    for (const auto& c : casi)
        EXPECT_EQ(LivelloInvalidazione(Info(c.op, c.sub, c.qual), c.pga), c.livello) << c.op << "/" << c.sub << "/" << c.qual;
}

TEST(Invalidazione, StatiAzzeratiEFileEliminati)
{
    struct Caso { int livello; TStatiAzzerati stati; };
    const Caso casi[] = {
        {0, {false, false, false, false, false}},
        {1, {false, false, false, true, false}},
        {2, {true, true, true, true, true}},
        {3, {false, false, true, true, true}},
        {4, {false, true, true, true, true}},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(StatiDelLivello(c.livello), c.stati) << c.livello;
        TStrutturaDatiGenerali d;
        d.Stati = {1, 2, 2, 2, 2, 2, 0, 0};
        const int32_t info = c.livello == 0 ? Info(0, 0) : c.livello == 1 ? Info(12, 4, 1) : c.livello == 2 ? Info(11, 4)
                           : c.livello == 3 ? Info(28, 0) : Info(14, 0);
        ApplicaModifica(d, info);
        EXPECT_EQ(d.Stati.StatoCalcolo == 0, c.stati.Calcolo) << c.livello;
        EXPECT_EQ(d.Stati.StatoMeccanismiLocali == 0, c.stati.MeccanismiLocali) << c.livello;
        EXPECT_EQ(d.Stati.StatoVerifiche == 0, c.stati.Verifiche) << c.livello;
        EXPECT_EQ(d.Stati.StatoGraficizzazione == 0, c.stati.Graficizzazione) << c.livello;
        EXPECT_EQ(d.Stati.StatoUnioniForza == 0, c.stati.UnioniForza) << c.livello;
        const auto f = SuffissiDaEliminare(d);
        EXPECT_EQ(Contiene(f, ".calcolazione*"), c.stati.Calcolo) << c.livello;
        EXPECT_EQ(Contiene(f, ".calcCatCin"), c.stati.MeccanismiLocali) << c.livello;
        EXPECT_EQ(Contiene(f, ".Campate"), c.stati.Verifiche) << c.livello;
        EXPECT_EQ(Contiene(f, ".DistintaFerri"), c.stati.Graficizzazione) << c.livello;
        EXPECT_EQ(Contiene(f, ".UnioniDiForza"), c.stati.UnioniForza) << c.livello;
    }
}

TEST(Invalidazione, QualificatoreDatiGenerali)
{
    struct Caso { int qual; bool reset, pga; };
    const Caso casi[] = {{0, false, false}, {2, true, true}, {4, true, true}, {16, false, true}, {32, false, true}, {8, false, false}, {1, false, false}};
    for (const auto& c : casi) {
        const auto e = ValutaModifica(Info(1, 4, c.qual), false);
        EXPECT_EQ(e.ResetPreferenzeVerifiche, c.reset) << c.qual;
        EXPECT_EQ(e.AggiornaPreferenzePGA, c.pga) << c.qual;
    }
    EXPECT_FALSE(ValutaModifica(Info(12, 4, 2), false).ResetPreferenzeVerifiche);
}

TEST(Invalidazione, ElencoVerificheEDatiSierc)
{
    const auto lineare = SuffissiFileVerifiche(0), pushover = SuffissiFileVerifiche(2);
    EXPECT_TRUE(Contiene(lineare, ".DatiSierc"));
    EXPECT_FALSE(Contiene(pushover, ".DatiSierc"));
    EXPECT_EQ(lineare.size(), pushover.size() + 1);
    // 56 named suffixes (with the check run's stamp and its marker of a run
    // under way, the joint stirrups' legs and the steel nodes' steps) and
    // the pattern, then drawings; the force connections are no check
    // results.
    EXPECT_EQ(lineare.size(), 57u + SuffissiFileGraficizzazione().size());
    for (const auto& u : SuffissiFileUDF()) {
        EXPECT_FALSE(Contiene(lineare, u)) << u;
        EXPECT_FALSE(Contiene(SuffissiFileCalcolo(0), u)) << u;
    }
    EXPECT_TRUE(Contiene(lineare, ".TimbroVerifiche"));
    EXPECT_TRUE(Contiene(lineare, ".VerificheInCorso"));
    // The columns' least end moments go with the column records, the joint
    // stirrups' legs with the node records.
    EXPECT_TRUE(Contiene(lineare, ".ColonneMomMin"));
    EXPECT_TRUE(Contiene(lineare, ".NodiStaffe"));
    EXPECT_TRUE(Contiene(lineare, ".NodiStruPassi"));
    EXPECT_TRUE(Contiene(SuffissiFileCalcolo(0), ".iet"));
    EXPECT_TRUE(Contiene(SuffissiFileCalcolo(0), ".Campate"));
}

// What a change does to the stored joints: (element, operation, under
// assessment) -> effect. A change of the forces alone keeps them to be
// checked again; one of members, nodes, sections or general data drops them.
TEST(Invalidazione, EffettoDelleModificheSulleUnioni)
{
    using E = TEffettoUnioni;
    struct Caso { int op, sub; bool pga; E effetto; };
    const Caso casi[] = {
        {0, 5, false, E::Nessuno},          {12, 4, false, E::Annullate}, // a member changed
        {12, 2, false, E::Annullate},       {11, 4, false, E::Annullate}, // a member removed, a node moved
        {10, 2, false, E::Nessuno},         {10, 4, false, E::Annullate}, // a storey removed; changed
        {12, 4 + 65536, false, E::Nessuno}, // drawing data only (level 1)
        {1, 0, false, E::Annullate},        // general data
        {19, 4, false, E::DaVerificare},    // loads
        {14, 0, false, E::DaVerificare},    // check data
        {28, 0, false, E::DaVerificare},    {29, 7, false, E::DaVerificare}, // strengthening, bars
        {0, 5, true, E::DaVerificare},      // under assessment: only the calculation cleared
        {10, 2, true, E::DaVerificare},     {12, 4, true, E::Annullate},
    };
    for (const auto& c : casi) {
        const int32_t info = c.sub % 65536 + 256 * c.op + (c.sub / 65536) * 65536;
        EXPECT_EQ(EffettoModificaSulleUnioni(info, c.pga), c.effetto) << c.op << "/" << c.sub << "/" << c.pga;
        EXPECT_EQ(ValutaModifica(info, c.pga).Unioni, c.effetto) << c.op << "/" << c.sub;
    }
}

// The checks reset: the joints' files stay byte for byte, with the mark of
// joints to be checked again; without joints no mark.
TEST(Invalidazione, UnioniConservateAllAzzeramentoDelleVerifiche)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "nubrel_unioni_conservate";
    fs::remove_all(dir);
    fs::create_directories(dir / "Kalder");
    const fs::path base = dir / "Archivio.mvq";
    std::string contenuto = {10, 0, 0, 0};
    for (int i = 0; i < 300; ++i)
        contenuto.push_back(static_cast<char>(i * 7));
    const std::vector<std::string> file = {".UnioniDiForza", ".3dUnioniN", ".Unione4.rtf", ".Unione4.dxf"};
    for (const auto& s : file)
        std::ofstream(base.string() + s, std::ios::binary) << contenuto;
    std::ofstream(FileDatiUnioniLegno(dir), std::ios::binary) << "MOVRA UNIONI LEGNO 14\n0\n0\n0\n";
    std::ofstream(base.string() + ".Campate") << "c";
    TStrutturaDatiGenerali d;
    d.Stati = {1, 0, 0, 0, 2, 2, 0, 0};
    EXPECT_EQ(EliminaFileSuffissi(base, SuffissiDaEliminare(d)), 1);
    EXPECT_EQ(EliminaFileSuffissi(base, SuffissiFileCalcolo(0)), 0);
    EXPECT_TRUE(SegnaUnioniDaVerificare(base, MotivoUnioniDaVerificareRisultati));
    auto leggi = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    for (const auto& s : file)
        EXPECT_EQ(leggi(base.string() + s), contenuto) << s;
    EXPECT_EQ(leggi(FileDatiUnioniLegno(dir)), "MOVRA UNIONI LEGNO 14\n0\n0\n0\n");
    EXPECT_EQ(TestoSegnoUnioni(FileUnioniDaVerificare(base)),
              "Unioni di forza progettate conservate, da verificare di nuovo: risultati del calcolo o delle verifiche "
              "azzerati");
    // Dropped by a change of the members: the mark says so, in place of the
    // one of joints to be checked.
    EliminaFileUnioniDiForza(base);
    EXPECT_FALSE(fs::exists(base.string() + ".UnioniDiForza"));
    EXPECT_FALSE(fs::exists(FileUnioniDaVerificare(base)));
    EXPECT_EQ(TestoSegnoUnioni(FileUnioniAnnullate(base)),
              "Unioni di forza in acciaio eliminate: il modello è stato modificato dopo il loro progetto (aste, nodi, "
              "sezioni o dati generali); progettarle di nuovo.");
    // No joints: nothing to mark, and a second deletion leaves the mark.
    EXPECT_FALSE(SegnaUnioniDaVerificare(base, "x"));
    EXPECT_FALSE(fs::exists(FileUnioniDaVerificare(base)));
    EliminaFileUnioniDiForza(base);
    EXPECT_TRUE(fs::exists(FileUnioniAnnullate(base)));
    // The timber designer's data alone are joints kept.
    fs::remove(FileUnioniAnnullate(base));
    std::ofstream(FileDatiUnioniLegno(dir)) << "MOVRA UNIONI LEGNO 14\n";
    EXPECT_TRUE(SegnaUnioniDaVerificare(base, "x"));
    // A mark that cannot be written is an error, the joints untouched.
    std::ofstream(base.string() + ".UnioniDiForza", std::ios::binary) << contenuto;
    fs::remove(FileUnioniDaVerificare(base));
    fs::create_directories(FileUnioniAnnullate(base) / "dentro");
    EXPECT_THROW(EliminaFileUnioniDiForza(base), vantor::EErroreIO);
    EXPECT_EQ(leggi(base.string() + ".UnioniDiForza"), contenuto);
    fs::remove_all(dir);
}

TEST(Invalidazione, EliminaFileDellaCartella)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "nubrel_invalidazione";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio.mvq";
    for (const char* s : {".Campate", ".calcolazione3", ".Carpenteria_P1", ".Unione12.rtf", ".Modello", ".calcCatCin", ".DatiSierc"})
        std::ofstream(base.string() + s) << "x";
    std::ofstream((dir / "Altro.Campate").string()) << "x";
    TStrutturaDatiGenerali d;
    d.Stati = {1, 0, 0, 2, 0, 0, 0, 0};
    d.Codici.TipoAnalisi = 2;
    EXPECT_EQ(EliminaFileSuffissi(base, SuffissiDaEliminare(d)), 4);
    EXPECT_TRUE(fs::exists(base.string() + ".Modello"));
    EXPECT_TRUE(fs::exists(base.string() + ".calcCatCin")); // local mechanisms still valid
    EXPECT_TRUE(fs::exists(base.string() + ".DatiSierc"));  // kept under non-linear static analysis
    EXPECT_TRUE(fs::exists(dir / "Altro.Campate"));
    EXPECT_FALSE(fs::exists(base.string() + ".Carpenteria_P1"));
    EXPECT_EQ(EliminaFileSuffissi(dir / "manca" / "x", {".Campate"}), 0);
}

// The timber joint designer's kept data go with the joints' files, a mark
// left in their place for its window; a second change before the window
// is opened keeps the mark; nothing kept, nothing marked. Cases: (data
// kept, mark already there) -> (mark after, data after).
TEST(Invalidazione, UnioniInLegnoAnnullate)
{
    namespace fs = std::filesystem;
    struct Caso {
        bool dati, segno, segnoDopo;
    };
    for (const Caso& c : {Caso{true, false, true}, Caso{false, true, true}, Caso{true, true, true},
                          Caso{false, false, false}}) {
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "nubrel_unioni_legno";
        fs::remove_all(dir);
        fs::create_directories(dir / "Kalder");
        const fs::path base = dir / "Archivio.mvq";
        std::ofstream(base.string() + ".UnioniDiForza") << "x";
        std::ofstream(dir / "Kalder" / "Unione_N3.dxf") << "x";
        std::ofstream(dir / "Kalder" / "Tavola del tetto.dxf") << "x";
        EXPECT_EQ(FileDatiUnioniLegno(dir), dir / "Kalder" / "kdq_udf.gen");
        if (c.dati)
            std::ofstream(FileDatiUnioniLegno(dir)) << "MOVRA UNIONI LEGNO 14\n0\n0\n0\n";
        if (c.segno)
            SegnaUnioniLegnoAnnullate(dir);
        EXPECT_NO_THROW(EliminaFileUnioniDiForza(base));
        EXPECT_FALSE(fs::exists(base.string() + ".UnioniDiForza"));
        EXPECT_FALSE(fs::exists(FileDatiUnioniLegno(dir))) << c.dati << c.segno;
        EXPECT_EQ(fs::exists(FileUnioniLegnoAnnullate(dir)), c.segnoDopo) << c.dati << c.segno;
        // The designer's sheet of the old geometry goes; the engineer's
        // own file stays.
        EXPECT_FALSE(fs::exists(dir / "Kalder" / "Unione_N3.dxf"));
        EXPECT_TRUE(fs::exists(dir / "Kalder" / "Tavola del tetto.dxf"));
        // A second change: the mark stays.
        EliminaFileUnioniDiForza(base);
        EXPECT_EQ(fs::exists(FileUnioniLegnoAnnullate(dir)), c.segnoDopo);
    }
    // Which files are the designer's.
    for (const auto& [nome, proprio] : std::vector<std::pair<std::string, bool>>{
             {"kdq_udf.gen", true}, {"kdq_udf.annullate", true}, {"Unione_N3.dxf", true},
             {"Unione_N3_piastra_base.dxf", true}, {"Unione.rtf", true}, {"Tavola.dxf", false},
             {"unione_N3.dxf", false}, {"Unione_N3.dwg", false}, {"kdq.gen", false}})
        EXPECT_EQ(FileDelProgettistaLegno(nome), proprio) << nome;
    // The mark where no folder can be made: said.
    const fs::path occupato = fs::path(MOVRA_TEST_TMP) / "nubrel_unioni_legno_occupato";
    fs::remove_all(occupato);
    fs::create_directories(occupato);
    std::ofstream(occupato / "Kalder") << "x";
    EXPECT_THROW(SegnaUnioniLegnoAnnullate(occupato), vantor::EMovra);
}

// A joints' file a later release wrote: its version read from the first
// int32, only above the one this program reads; such a file stays byte for
// byte through the deletion a change of the model makes, with no mark that
// says it was dropped (the files made from it go).
TEST(Invalidazione, UnioniDiUnaVersionePiuRecenteConservate)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "nubrel_unioni_recenti";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio.mvq";
    const fs::path file = FileUnioniDiForza(base);
    EXPECT_EQ(file, fs::path(base.string() + ".UnioniDiForza"));
    EXPECT_EQ(VersioneUnioniPiuRecente(base), 0) << "no file";
    struct Caso {
        std::string testa;
        int32_t attesa;
    };
    const std::vector<Caso> casi = {
        {std::string("\x0A\x00\x00\x00", 4), 0},  {std::string("\x09\x00\x00\x00", 4), 0},
        {std::string("\x0B\x00\x00\x00", 4), 11}, {std::string("\xE8\x03\x00\x00", 4), 1000},
        {std::string("\xFF\xFF\xFF\xFF", 4), 0},  {std::string("\x0B\x00\x00", 3), 0},
        {"", 0},
    };
    for (const Caso& c : casi) {
        // A short file is its head alone.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << c.testa << std::string(c.testa.size() == 4 ? 20 : 0, 'z');
        EXPECT_EQ(VersioneUnioniPiuRecente(base), c.attesa) << c.testa.size();
    }
    std::string contenuto("\x0B\x00\x00\x00", 4);
    for (int i = 0; i < 300; ++i)
        contenuto.push_back(static_cast<char>(i * 13));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contenuto;
    for (const char* s : {".3dUnioniN", ".Unione4.rtf"})
        std::ofstream(base.string() + s) << "x";
    EXPECT_FALSE(SegnaUnioniAnnullate(base));
    EXPECT_NO_THROW(EliminaFileUnioniDiForza(base));
    std::ifstream f(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), contenuto);
    EXPECT_FALSE(fs::exists(FileUnioniAnnullate(base)));
    EXPECT_FALSE(fs::exists(base.string() + ".3dUnioniN"));
    EXPECT_FALSE(fs::exists(base.string() + ".Unione4.rtf"));
    EXPECT_EQ(TestoUnioniPiuRecenti(file, 11),
              "Il file delle unioni di forza \"" + file.string() +
                  "\" è stato scritto da una versione più recente del programma (versione 11, questa legge la 10): "
                  "non viene letto né modificato; le unioni dei nodi in acciaio restano non verificate");
    fs::remove_all(dir);
}
