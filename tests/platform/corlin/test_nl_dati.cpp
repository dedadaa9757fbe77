// The results object of the pushover analyses: direction table, stage-record
// links, member-end curves, the result file (round trip, replacement,
// damaged and truncated files) and the spreadsheet read back by openpyxl.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/vantor/Errori.h"

using namespace corlin;
namespace fs = std::filesystem;

namespace {

// Deletes whatever an earlier run left under this name before making the folder again, so a result
// file from the last run cannot add analyses to the ones a test counts. Each test needs a name of
// its own: two tests sharing one would wipe each other's files.
fs::path Cartella(const std::string& nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "nl_dati" / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Force and displacement are multiples of the step, so a record can be recognised from its
// numbers: step 2 gives 200 and 1. Estremo is 1 for the first end and 0 for the second, while the
// queries on the results object take the ends as 1 and 2.
RecordStadio Record(int el, int estremo, int stadio, int passo)
{
    RecordStadio r;
    r.Elemento = static_cast<int16_t>(el);
    r.TipoElemento = 1;
    r.Estremo = static_cast<uint8_t>(estremo);
    r.Stadio = static_cast<uint8_t>(stadio);
    r.Forza = 100.0f * passo;
    r.Spostamento = 0.5f * passo;
    r.IndiceDatiPasso = 0;
    r.Passo = passo;
    return r;
}

// An analysis with every field filled, different for each seed.
TFeCalcolo_Nl_Dati Analisi(int seme)
{
    TFeCalcolo_Nl_Dati d;
    // Several tests tell analyses apart by this number alone: seed 1 gives 41, seed 2 gives 42,
    // seed 3 gives 43.
    d.NodoControllo = 40 + seme;
    d.ControlloSuMaster = 1;
    d.XControllo = 250.5f;
    d.YControllo = -12.25f;
    d.ZControllo = 900.0f + seme;
    d.NodiMultiNodo = {3, 4, 5};
    d.TagNodiNL = {0, 1, 2, 3, 2};
    d.TagMasterNL = {0, 7};
    // An empty entry, a very small value and 1e300, which no float can hold, make the round trip
    // fail if a value were narrowed or an empty vector dropped on the way to the file.
    d.ValNodiNL = {{}, {1, 2, 3, 4, 5, 6}, {0.1, -0.2, 1e-9, 0, 0, 1e300}};
    d.ValMasterNL = {{}, {seme * 1.0, 0, 0, 0, 0, 0.001}};
    d.NodoSuMaster = {0, 0, 1, 1, 0};
    d.LunghezzeCernieraNL = {{0, 0}, {25.5f, 0}, {30, 31}};
    d.StadiElementi = {{0, 0, 0}, {3, 1, 0}, {5, 0, 2}};
    for (int p = 0; p < 3; ++p) {
        TVetStruAsteDati passo(3);
        // Within one element the 24 values all differ, so a swapped or shifted column shows up in
        // the comparison. Seed 1, step 2, element 1, column 3 gives 1 + 0.001 * 213 = 1.213.
        for (int e = 0; e < 3; ++e)
            for (int k = 0; k < 24; ++k)
                passo[e][k] = seme + 0.001 * (100 * p + 10 * e + k);
        d.DatiPassi.push_back(passo);
    }
    d.Stadi = {Record(1, 1, 1, 1), Record(2, 0, 3, 2), Record(1, 1, 3, 3), Record(1, 0, 5, 4)};
    // The links are computed from the whole list, so this comes after the records are in place.
    // Here only the first record gets a successor, the third one, which has the same element and
    // the same end.
    d.CollegaRecordStadio();
    d.CurvaCapacita = {{0, 0}, {0.5, 1000.0 + seme}, {1.0, 1500}, {2.0, 1600}};
    d.CurvaRidotta = {{0, 0}, {0.4, 800}};
    d.CurvaBilineare = {{0, 0}, {0.3, 1200}, {1.6, 1200}};
    d.Risultato.mStar = 12.5f;
    d.Risultato.Gamma = 1.25f;
    d.Risultato.kStar = 4000.125;
    d.Risultato.FyStar = 1200;
    // The three limit states are filled differently on purpose: SLV is checked with ratio 1.37,
    // SLD is checked with 0.82 and marked as not verified, and SLC keeps its defaults. The test on
    // the verdicts expects them as satisfied, present but not satisfied, and absent.
    d.Risultato.SLV.Verificato = 1;
    d.Risultato.SLV.Rapporto = 1.37f;
    d.Risultato.SLV.TrCapacita = 712;
    d.Risultato.SLD.Verificato = 1;
    d.Risultato.SLD.Rapporto = 0.82f;
    d.Risultato.SLD.NonVerificato = 1;
    d.Risultato.RapportoPicco = 1.21f;
    d.ValoreModaleX = 0.75f;
    d.ValoreModaleY = 0.5f;
    d.CurvaIrrModale = {{1, 0}, {1.2f, 500}};
    d.CurvaIrrPushover = {{1, 0}};
    d.CurvaIrrCorretta = {};
    d.CoeffIrregolarita = 1.08f;
    TStatiLimitePiano piano{};
    piano[1] = {1, 0.75};
    piano[8] = {1, 2.5};
    d.SpostamentiPiani = {piano, TStatiLimitePiano{}};
    // Odd seeds end without convergence and even seeds by shear decay. The test on the end of the
    // curve relies on this for seeds 1 and 2.
    d.FineCurva = seme % 2 ? TFineCurvaNL::NonConvergenza : TFineCurvaNL::DecadimentoTaglio;
    return d;
}

// CRC-32 (the polynomial of zip), for the blocks of a file written by hand.
uint32_t Crc32(const std::vector<uint8_t>& b)
{
    // The register starts with all bits set and is inverted at the end; each byte enters from the
    // low bit, which is why the polynomial is in its reflected form. Changing any of the three
    // gives another checksum, and the reader would refuse the file built by hand. An empty vector
    // gives 0.
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t x : b) {
        c ^= x;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// Copies the value's bytes as they lie in memory, so T must be a plain type. Callers name T
// explicitly to fix the width of the field in the file, whatever the type of the argument.
template <class T>
void Scrivi(std::ofstream& f, T v)
{
    f.write(reinterpret_cast<const char*>(&v), sizeof v);
}

void Tronca(const fs::path& f, uintmax_t n)
{
    fs::resize_file(f, n);
}

// Returns only what the command writes to its standard output; the exit status is dropped. A shell
// that cannot be started and a command that prints nothing both give an empty string, so callers
// judge success by the text. Lines longer than the buffer arrive in pieces and are joined again.
std::string Esegui(const std::string& comando)
{
    std::string out;
    if (FILE* p = popen(comando.c_str(), "r")) {
        char b[512];
        while (std::fgets(b, sizeof b, p))
            out += b;
        pclose(p);
    }
    return out;
}

// The Debian interpreter first: it has openpyxl.
std::string PythonConOpenpyxl()
{
    // The 1 is printed only after the import has succeeded, so finding it proves both that the
    // interpreter exists and that it has the module. If neither candidate answers, the empty
    // string makes the spreadsheet test skip itself.
    for (const char* p : {"/usr/bin/python3", "python3"})
        if (Esegui(std::string(p) + " -c 'import openpyxl; print(1)' 2>/dev/null").find('1') != std::string::npos)
            return p;
    return {};
}

} // namespace

TEST(NlDirezioni, TabellaCompletaEUnivoca)
{
    std::set<std::string> descr, rid;
    for (int p = 0; p < 4; ++p)
        for (bool x : {true, false})
            for (int s : {1, -1})
                for (int e : {1, -1})
                    for (int c : {0, 1, -1}) {
                        const TDirAnalisiNL d = DirAnalisiNL(p, x, s, e, c);
                        ASSERT_TRUE(DirAnalisiNLValida(d));
                        const auto& i = FeCalcolo_Nl_DirAnalisiNL_Info[d];
                        EXPECT_EQ(i.DirezioneX != 0, x);
                        EXPECT_EQ(i.Segno, s);
                        EXPECT_EQ(i.SegnoEccentricita, e);
                        EXPECT_EQ(i.CoeffOrtogonale, c);
                        EXPECT_EQ(i.TipoProfiloCarico, p);
                        descr.insert(i.Descr);
                        rid.insert(i.DescrRid);
                    }
    // The loops make 4 * 2 * 2 * 2 * 3 = 96 combinations, and a set drops repeats. A text shared
    // by two directions would leave fewer than 96 entries, which the checks inside the loops would
    // not notice.
    EXPECT_EQ(descr.size(), static_cast<std::size_t>(NumDirAnalisiNL));
    EXPECT_EQ(rid.size(), static_cast<std::size_t>(NumDirAnalisiNL));
    EXPECT_EQ(FeCalcolo_Nl_DirAnalisiNL_Info[DirAnalisiNL(0, true, 1, 1)].Descr, "Sisma X+ ecc.+ - Forze statiche");
    // The short text is built in the order direction, eccentricity, orthogonal part, load profile:
    // Y with sign -1 gives Y-, eccentricity -1 gives e-, orthogonal coefficient 1 gives X+, and
    // profile 1 gives M.
    EXPECT_EQ(FeCalcolo_Nl_DirAnalisiNL_Info[DirAnalisiNL(1, false, -1, -1, 1)].DescrRid, "Y-e-X+ M");
}

TEST(NlDati, RecordStadioOccupa25ByteSuFile)
{
    TFeCalcolo_Nl_Dati d;
    // Subtracting the size of an empty object cancels the fixed part of the block and leaves the
    // record alone. The size of the struct in memory would not do, since it may include padding.
    const auto vuoto = d.Serializza().size();
    d.Stadi.push_back(Record(1, 1, 3, 1));
    EXPECT_EQ(d.Serializza().size() - vuoto, 25u);
}

TEST(NlDati, CollegamentiSeparatiPerEstremo)
{
    TFeCalcolo_Nl_Dati d;
    // element 7 end 1 at 0, 2, 5; element 7 end 2 at 1, 4; element 8 end 1 at 3
    d.Stadi = {Record(7, 1, 1, 1), Record(7, 0, 1, 1), Record(7, 1, 2, 2),
               Record(8, 1, 1, 2), Record(7, 0, 3, 3), Record(7, 1, 3, 4)};
    d.CollegaRecordStadio();
    // Successivo is the index in Stadi of the next record of the same element and end. Element 7
    // end 1 runs 0, 2, 5 and its end 2 runs 1, 4. Links only go forward, so record 0 can never be
    // a successor and 0 is free to mean the end of the chain.
    const int atteso[] = {2, 4, 5, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(+d.Stadi[i].Successivo, atteso[i]) << i;
}

TEST(NlDati, PuntoCurvaDaForzeEDeformazioniDelMotore)
{
    // Engine order: forces N, Ty, Tz, Mt, My, Mz per end; deformations ε, κz, κy, γy, γz, θ.
    const double f[12] = {-100, 2, 3, 4, 5, 6, -101, 8, 9, 10, 11, 12.123456789};
    const double e1[6] = {1e-4, 2e-5, 3e-5, 4e-6, 5e-6, 6e-7};
    const double e2[6] = {-1e-4, -2e-5, -3e-5, -4e-6, -5e-6, -6e-7};
    TFeCalcolo_Nl_Dati d;
    // The element number is used directly as the index, so element 1 needs two slots and slot 0
    // stays unused here.
    d.DatiPassi = {TVetStruAsteDati(2)};
    d.DatiPassi[0][1] = TFeCalcolo_Nl_Dati::ComponiDatiAsta(f, e1, e2);
    // The rounding concerns the forces. The deformations checked below go down to 6e-7 and must
    // come back unchanged; four decimals would turn them into 0.
    EXPECT_DOUBLE_EQ(d.DatiPassi[0][1][11], 12.1235); // rounded to 4 decimals
    // A component pairs a deformation with its own force, and the two arrays are not in the same
    // order: component 1 is κy with My, component 2 is κz with Mz, then γy with Ty, γz with Tz and
    // θ with Mt. For end 2, component 1 therefore takes e2[2] = -3e-5 and f[10] = 11.
    struct Caso {
        int estremo, comp;
        double x, y;
    } casi[] = {{1, 0, 1e-4, -100}, {1, 1, 3e-5, 5},    {1, 2, 2e-5, 6},      {1, 3, 4e-6, 2},
                {1, 4, 5e-6, 3},    {1, 5, 6e-7, 4},    {2, 0, -1e-4, -101},  {2, 1, -3e-5, 11},
                {2, 2, -2e-5, 12.1235}, {2, 3, -4e-6, 8}, {2, 4, -5e-6, 9},   {2, 5, -6e-7, 10}};
    for (const auto& c : casi) {
        double x, y;
        ASSERT_TRUE(d.GetPosCurva(1, c.estremo, c.comp, 0, x, y));
        EXPECT_DOUBLE_EQ(x, c.x) << c.estremo << " " << c.comp;
        EXPECT_DOUBLE_EQ(y, c.y) << c.estremo << " " << c.comp;
    }
    double x, y;
    EXPECT_FALSE(d.GetPosCurva(2, 1, 0, 0, x, y)); // no such element
    EXPECT_FALSE(d.GetPosCurva(1, 1, 0, 1, x, y)); // no such step
    EXPECT_FALSE(d.GetPosCurva(1, 3, 0, 0, x, y)); // no such end
}

TEST(NlDati, PrimoCambioStadio)
{
    TFeCalcolo_Nl_Dati d;
    d.Stadi = {Record(1, 1, 1, 1), Record(2, 1, 3, 2), Record(3, 1, 3, 3)};
    float f, u;
    int i;
    // Two records reach stage 3 and the earlier one in the list wins: index 1, step 2, force 100 *
    // 2 = 200. The index pointer may be left out, as in the call that finds nothing.
    ASSERT_TRUE(d.CercaPrimoCambioStadio(3, f, u, &i));
    EXPECT_EQ(i, 1);
    EXPECT_FLOAT_EQ(f, 200);
    EXPECT_FALSE(d.CercaPrimoCambioStadio(4, f, u));
}

TEST(NlFile, AnalisiSalvateERiletteNellOrdine)
{
    const fs::path base = Cartella("ordine") / "calcolo";
    // Leaves a valid file that holds no analyses. The list then reads as true and empty, unlike a
    // missing file, for which the same call returns false.
    TFeCalcolo_Nl_Dati::AzzeraFile(base);
    std::vector<TDirAnalisiNL> elenco;
    EXPECT_TRUE(TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(base, elenco));
    EXPECT_TRUE(elenco.empty());

    const TDirAnalisiNL dirs[3] = {DirAnalisiNL(0, true, 1, 1), DirAnalisiNL(1, false, -1, 1),
                                   DirAnalisiNL(3, true, -1, -1, -1)};
    for (int k = 0; k < 3; ++k) {
        auto a = Analisi(k);
        a.SalvaSuFile(base, dirs[k]);
    }
    ASSERT_TRUE(TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(base, elenco));
    ASSERT_EQ(elenco.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(elenco[k], dirs[k]);
        TFeCalcolo_Nl_Dati letta;
        TDirAnalisiNL dir{};
        // Positions in the file count from 1, in the order of saving, so 0 and 4 lie outside the
        // three analyses and give false, not an exception.
        ASSERT_TRUE(letta.LeggeDaFile(base, k + 1, dir));
        EXPECT_EQ(dir, dirs[k]);
        auto attesa = Analisi(k);
        // The builder does not set the direction, while an analysis read back carries the one it
        // was saved under. Without this line the comparison would fail on that field alone.
        attesa.Direzione = dirs[k];
        EXPECT_TRUE(letta == attesa) << k;
    }
    TFeCalcolo_Nl_Dati d;
    TDirAnalisiNL dir{};
    EXPECT_FALSE(d.LeggeDaFile(base, 0, dir));
    EXPECT_FALSE(d.LeggeDaFile(base, 4, dir));

    TEsitoVerificheNL esito;
    ASSERT_TRUE(TFeCalcolo_Nl_Dati::LeggeEsitoVerifiche(base, 2, esito));
    EXPECT_TRUE(esito[0].Presente); // SLV
    EXPECT_TRUE(esito[0].Soddisfatta);
    EXPECT_FLOAT_EQ(esito[0].Valore, 1.37f);
    EXPECT_FALSE(esito[1].Presente); // SLC
    EXPECT_TRUE(esito[2].Presente);  // SLD
    EXPECT_FALSE(esito[2].Soddisfatta);
}

TEST(NlFile, StessaDirezioneSostituitaAlSuoPosto)
{
    const fs::path base = Cartella("sostituzione") / "calcolo";
    TFeCalcolo_Nl_Dati::AzzeraFile(base);
    const TDirAnalisiNL a = DirAnalisiNL(0, true, 1, 1), b = DirAnalisiNL(0, false, 1, 1);
    Analisi(1).SalvaSuFile(base, a);
    Analisi(2).SalvaSuFile(base, b);
    auto nuova = Analisi(3);
    // The extra record makes the new block 25 bytes longer than the one it replaces, so the
    // analysis stored after it cannot stay where it was. Reading position 2 afterwards and finding
    // node 42 shows that it was moved intact.
    nuova.Stadi.push_back(Record(9, 1, 5, 9)); // a different size
    nuova.SalvaSuFile(base, a);
    std::vector<TDirAnalisiNL> elenco;
    TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(base, elenco);
    ASSERT_EQ(elenco.size(), 2u);
    EXPECT_EQ(elenco[0], a);
    TFeCalcolo_Nl_Dati d;
    TDirAnalisiNL dir{};
    ASSERT_TRUE(d.LeggeDaFile(base, 1, dir));
    EXPECT_EQ(d.NodoControllo, 43);
    EXPECT_EQ(d.Stadi.size(), 5u);
    ASSERT_TRUE(d.LeggeDaFile(base, 2, dir));
    EXPECT_EQ(d.NodoControllo, 42);
}

TEST(NlFile, FileAssenteOVuotoSenzaAnalisi)
{
    const fs::path base = Cartella("assente") / "calcolo";
    // The list starts with one entry to show that the call clears it even when it returns false;
    // stale directions would otherwise survive in the caller.
    std::vector<TDirAnalisiNL> elenco{TDirAnalisiNL{}};
    EXPECT_FALSE(TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(base, elenco));
    EXPECT_TRUE(elenco.empty());
    TFeCalcolo_Nl_Dati d;
    TDirAnalisiNL dir{};
    EXPECT_FALSE(d.LeggeDaFile(base, 1, dir));
    // A save on no file creates it.
    Analisi(0).SalvaSuFile(base, DirAnalisiNL(2, true, 1, 1));
    EXPECT_TRUE(d.LeggeDaFile(base, 1, dir));
}

TEST(NlFile, FileTroncatoDaErroreItalianoMaiDatiErrati)
{
    const fs::path dir = Cartella("troncato");
    const fs::path base = dir / "calcolo";
    TFeCalcolo_Nl_Dati::AzzeraFile(base);
    Analisi(0).SalvaSuFile(base, DirAnalisiNL(0, true, 1, 1));
    Analisi(1).SalvaSuFile(base, DirAnalisiNL(0, true, -1, 1));
    const fs::path f = TFeCalcolo_Nl_Dati::NomeFile(base);
    const auto dim = fs::file_size(f);
    const fs::path copia = dir / "originale";
    fs::copy_file(f, copia);
    int errori = 0;
    // Every length up to 64 is tried, then one in 97 to keep the run short. In the layout written
    // by hand further down, the file header takes 8 + 4 + 4 = 16 bytes and a block header 1 + 8 +
    // 4 = 13, so the dense part cuts inside each of their fields.
    for (uintmax_t n = 1; n < dim; n += (n < 64 ? 1 : 97)) {
        // The cut is made in place, so the whole file has to be restored before each round.
        fs::copy_file(copia, f, fs::copy_options::overwrite_existing);
        Tronca(f, n);
        try {
            std::vector<TDirAnalisiNL> elenco;
            TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(base, elenco);
            TFeCalcolo_Nl_Dati d;
            TDirAnalisiNL dd{};
            // The second analysis is the last in the file, so any cut that the list did not notice
            // must be noticed here. The failure below is reached only if neither call threw; an
            // exception of another type leaves the loop and fails the test too.
            d.LeggeDaFile(base, 2, dd);
            ADD_FAILURE() << "troncato a " << n << " byte e letto senza errore";
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find("danneggiato o incompleto"), std::string::npos) << e.what();
            ++errori;
        }
    }
    // Without this check the test would also pass if the loop never ran.
    EXPECT_GT(errori, 10);
}

TEST(NlFile, ByteAlteratoRilevato)
{
    const fs::path base = Cartella("alterato") / "calcolo";
    TFeCalcolo_Nl_Dati::AzzeraFile(base);
    Analisi(0).SalvaSuFile(base, DirAnalisiNL(0, true, 1, 1));
    const fs::path f = TFeCalcolo_Nl_Dati::NomeFile(base);
    {
        // Opening for both reading and writing keeps the content; output alone would empty the
        // file.
        std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
        // A hundred bytes from the end is well inside the data of the only analysis, past its
        // header, so the damage lies in the values and not in the structure of the file.
        s.seekp(static_cast<std::streamoff>(fs::file_size(f) - 100));
        s.put('\x5A');
    }
    TFeCalcolo_Nl_Dati d;
    const auto prima = d;
    TDirAnalisiNL dir{};
    EXPECT_THROW(d.LeggeDaFile(base, 1, dir), vantor::EFileDanneggiato);
    EXPECT_TRUE(d == prima); // nothing half-loaded
    TEsitoVerificheNL esito;
    // This call returns only the verdicts, yet it too must refuse a damaged block and not report
    // results taken from it.
    EXPECT_THROW(TFeCalcolo_Nl_Dati::LeggeEsitoVerifiche(base, 1, esito), vantor::EFileDanneggiato);
}

TEST(NlFile, SalvataggioInterrottoNonContaESiRiprende)
{
    const fs::path base = Cartella("interrotto") / "calcolo";
    TFeCalcolo_Nl_Dati::AzzeraFile(base);
    Analisi(0).SalvaSuFile(base, DirAnalisiNL(0, true, 1, 1));
    const fs::path f = TFeCalcolo_Nl_Dati::NomeFile(base);
    {
        // A block whose write was cut short: the count was not updated.
        std::ofstream s(f, std::ios::app | std::ios::binary);
        s << "\x01\xff\xff\x00\x00\x00\x00\x00\x00garbage";
    }
    std::vector<TDirAnalisiNL> elenco;
    TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(base, elenco);
    EXPECT_EQ(elenco.size(), 1u);
    // The new block has to begin where the counted analyses end. Placed after the leftover bytes,
    // it would not be found at position 2.
    Analisi(1).SalvaSuFile(base, DirAnalisiNL(1, true, 1, 1));
    TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(base, elenco);
    ASSERT_EQ(elenco.size(), 2u);
    TFeCalcolo_Nl_Dati d;
    TDirAnalisiNL dir{};
    ASSERT_TRUE(d.LeggeDaFile(base, 2, dir));
    EXPECT_EQ(d.NodoControllo, 41);
}

// How the curve ended is the last byte of an analysis: a result file of
// the first version, whose blocks end before it, still reads (the end then
// unknown, which does not bar the capacity), and an analysis appended to it
// keeps its own.
TEST(NlFile, FineDellaCurvaEFileDellaPrimaVersione)
{
    auto a = Analisi(1);
    ASSERT_EQ(a.FineCurva, TFineCurvaNL::NonConvergenza);
    auto blocco = a.Serializza();
    TFeCalcolo_Nl_Dati letta;
    letta.Deserializza(blocco);
    EXPECT_TRUE(letta == a);
    // The first value past the valid range, written over the last byte, must be refused and not
    // cast into the enumeration.
    blocco.back() = NumFineCurvaNL;
    EXPECT_THROW(letta.Deserializza(blocco), vantor::EFileDanneggiato);
    blocco.pop_back();
    // The same object held NonConvergenza from the first read, so this also shows that a block
    // without the last byte resets the field and does not leave the old value in it.
    letta.Deserializza(blocco);
    EXPECT_EQ(letta.FineCurva, TFineCurvaNL::NonRegistrata);
    a.FineCurva = TFineCurvaNL::NonRegistrata;
    EXPECT_TRUE(letta == a);

    // The whole file of the first version, as it wrote it.
    const fs::path base = Cartella("versione1") / "calcolo";
    const TDirAnalisiNL dir1 = DirAnalisiNL(0, true, 1, 1), dir2 = DirAnalisiNL(1, true, -1, 1);
    // Set here so that the comparison with the analysis read from the file, which carries this
    // direction, can hold.
    a.Direzione = dir1;
    blocco = a.Serializza();
    blocco.pop_back();
    {
        std::ofstream f(TFeCalcolo_Nl_Dati::NomeFile(base), std::ios::binary);
        f.write("MOVRA-NL", 8);
        Scrivi<uint32_t>(f, 1); // version
        Scrivi<uint32_t>(f, 1); // analyses
        Scrivi<uint8_t>(f, dir1);
        // Length and checksum are taken after the last byte was removed, because they must
        // describe the block as it stands in the file.
        Scrivi<int64_t>(f, static_cast<int64_t>(blocco.size()));
        Scrivi<uint32_t>(f, Crc32(blocco));
        f.write(reinterpret_cast<const char*>(blocco.data()), static_cast<std::streamsize>(blocco.size()));
    }
    TDirAnalisiNL dir{};
    ASSERT_TRUE(letta.LeggeDaFile(base, 1, dir));
    EXPECT_EQ(dir, dir1);
    EXPECT_EQ(letta.FineCurva, TFineCurvaNL::NonRegistrata);
    EXPECT_TRUE(FineCurvaDaCapacitaNL(letta.FineCurva));
    EXPECT_TRUE(letta == a);
    auto b = Analisi(2);
    b.SalvaSuFile(base, dir2);
    std::vector<TDirAnalisiNL> elenco;
    ASSERT_TRUE(TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(base, elenco));
    ASSERT_EQ(elenco.size(), 2u);
    // Adding to the file must not give the older analysis an end it never recorded: the first
    // stays NonRegistrata, while the second, with an even seed, reads as DecadimentoTaglio.
    ASSERT_TRUE(letta.LeggeDaFile(base, 1, dir));
    EXPECT_EQ(letta.FineCurva, TFineCurvaNL::NonRegistrata);
    ASSERT_TRUE(letta.LeggeDaFile(base, 2, dir));
    EXPECT_EQ(letta.FineCurva, TFineCurvaNL::DecadimentoTaglio);
    // Which ends give the structure's capacity.
    for (int k = 0; k < NumFineCurvaNL; ++k) {
        const auto f = static_cast<TFineCurvaNL>(k);
        // The loop covers each value of the enumeration, so one added later is expected to give
        // the capacity unless it is listed here as truncated.
        const bool troncata = f == TFineCurvaNL::NonConvergenza || f == TFineCurvaNL::Interrotta ||
                              f == TFineCurvaNL::Regresso;
        EXPECT_EQ(FineCurvaDaCapacitaNL(f), !troncata) << DescrFineCurvaNL(f);
    }
}

TEST(NlFile, FileDiAltroTipoOVersioneFutura)
{
    const fs::path base = Cartella("tipo") / "calcolo";
    const fs::path f = TFeCalcolo_Nl_Dati::NomeFile(base);
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next call reads it.
    std::ofstream(f, std::ios::binary) << "questo non e' un file di risultati";
    std::vector<TDirAnalisiNL> elenco;
    EXPECT_THROW(TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(base, elenco), vantor::EFileDanneggiato);
    TFeCalcolo_Nl_Dati::AzzeraFile(base);
    {
        std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
        // The version follows the eight bytes of the file's mark, so offset 8 is its first byte. A
        // file from a later version gets its own exception type, which lets a caller tell it from
        // a damaged one.
        s.seekp(8);
        s.put('\x07');
    }
    EXPECT_THROW(TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(base, elenco), vantor::EVersioneFile);
}

TEST(NlFile, FoglioDiCalcoloRilettoDaOpenpyxl)
{
    const std::string py = PythonConOpenpyxl();
    if (py.empty()) {
        GTEST_SKIP() << "openpyxl non disponibile";
    }
    const fs::path dir = Cartella("xls");
    const fs::path base = dir / "calcolo";
    TFeCalcolo_Nl_Dati::AzzeraFile(base);
    Analisi(0).SalvaSuFile(base, DirAnalisiNL(0, true, 1, 1));
    Analisi(1).SalvaSuFile(base, DirAnalisiNL(1, false, -1, 1));
    const fs::path xls = dir / "nuovo.xlsx";
    TFeCalcolo_Nl_Dati::GeneraXls(base, xls, 1, 2);
    const std::string script = "import openpyxl\n"
                               "wb = openpyxl.load_workbook('" + xls.string() + "')\n"
                               "print(','.join(wb.sheetnames))\n"
                               "ws = wb['Analisi 2']\n"
                               "print(ws['A1'].value)\n"
                               "print(ws['B7'].value, ws['E7'].value)\n"
                               "print(ws['I5'].value)\n";
    // The script must be complete on disk before the interpreter starts, and closing the temporary
    // stream at the end of this statement ensures it.
    std::ofstream(dir / "leggi.py") << script;
    const std::string out = Esegui(py + " " + (dir / "leggi.py").string());
    // Sheet 2 comes from seed 1, so its second capacity point is 1000 + 1 = 1001 and its second
    // bilinear point lies at 0.3. On failure the whole output of the script is shown.
    EXPECT_NE(out.find("Analisi 1,Analisi 2"), std::string::npos) << out;
    EXPECT_NE(out.find("Sisma Y- ecc.+ - Masse"), std::string::npos) << out;
    EXPECT_NE(out.find("1001 0.3"), std::string::npos) << out; // curve point, bilinear yield displacement
    EXPECT_NE(out.find("1.25"), std::string::npos) << out;     // Gamma
}

TEST(NlGriglia, FiltroPerStadioCatenaAstaEdEstremo)
{
    TFeCalcolo_Nl_Dati d;
    // element 1 end 1: 1, 3, 5 (bending failure); element 2 end 1: 3, 7 (shear);
    // element 2 end 2: 4; element 3 end 1: 1
    d.Stadi = {Record(1, 1, 1, 1), Record(2, 1, 3, 2), Record(1, 1, 3, 3), Record(2, 0, 4, 4),
               Record(2, 1, 7, 5), Record(1, 1, 5, 6), Record(3, 1, 1, 6)};
    d.CollegaRecordStadio();
    // switches as the grid menu gives them: 0 off, 1-4 stages, 5, 6, 7+8 shear, 9, 10 off
    std::array<uint8_t, 11> tutti{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    // The result lists indices into Stadi, in list order. Element 0 stands for all elements, and
    // with the third argument false the end given last is ignored.
    EXPECT_EQ(d.RecordGriglia(tutti, 0, false, 1), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    std::array<uint8_t, 11> rotture{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0};
    EXPECT_EQ(d.RecordGriglia(rotture, 0, false, 1), (std::vector<int>{4, 5}));
    // stages on, shear off: element 2 end 1 reaches shear, so its stage 3 is hidden too
    std::array<uint8_t, 11> senzaTaglio{0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0};
    // Element 2 end 1 holds records 1 and 4, and both disappear. Its other end, record 3, is a
    // separate chain and stays.
    EXPECT_EQ(d.RecordGriglia(senzaTaglio, 0, false, 1), (std::vector<int>{0, 2, 3, 5, 6}));
    // one member, then one of its ends
    EXPECT_EQ(d.RecordGriglia(tutti, 2, false, 1), (std::vector<int>{1, 3, 4}));
    // The end is asked for as 2, while the record stores it as 0; of the element's records 1, 3
    // and 4 only the third in the list of ends matches, index 3.
    EXPECT_EQ(d.RecordGriglia(tutti, 2, true, 2), (std::vector<int>{3}));
    std::array<uint8_t, 11> nessuno{};
    EXPECT_TRUE(d.RecordGriglia(nessuno, 0, false, 1).empty());
}

TEST(NlGriglia, TestiDellaRiga)
{
    TFeCalcolo_Nl_Dati d;
    d.LunghezzeCernieraNL = {{0, 0}, {0, 32.5f}};
    d.DatiPassi = {TVetStruAsteDati(2)};
    const double f[12] = {-1000, 20, 30, 40, 50, 60, -1001, 21, 31, 41, 51, 61};
    const double e[6] = {};
    d.DatiPassi[0][1] = TFeCalcolo_Nl_Dati::ComponiDatiAsta(f, e, e);
    d.Stadi = {Record(1, 1, 3, 7), Record(1, 0, 5, 8)};
    const auto r = d.RigaGriglia(1);
    // The row number is the index plus one and the step is padded to five characters. Force and
    // displacement are 100 * 8 and 0.5 * 8. The record is at the second end, so the length is 32.5
    // and the forces come from the second half of f, in the order N, My, Mz, Ty, Tz; the torsion,
    // 41, is not shown.
    const std::array<std::string, 15> atteso = {"2",      "    8",        "800.000",   "4.0",     "1",
                                                "Pilastro", "-",          "32.5",      "FINALE",  "Rottura Flessione",
                                                "-1001.000", "51.000",    "61.000",    "21.000",  "31.000"};
    EXPECT_EQ(r, atteso);
    // Step indices count from 0, so with one step stored the last one is 0.
    EXPECT_EQ(d.UltimoPassoCurvaAsta(1, 2), 0);
    // A row beyond the two records gives empty text and does not fail.
    EXPECT_EQ(d.RigaGriglia(5)[0], "");
}
