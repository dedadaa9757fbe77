// The lattice-beam exchange records: their binary forms with the sizes on
// disk and the older versions, the ".prm" beam-line file written and read
// back field by field (ANSI, CR LF, "."), a file as the outside tool writes
// it read, the deflections made relative to the supports, the zone indices
// of a span, and "generale.prem". The figures by hand:
// riferimenti/travate_prem.py.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace prem;
namespace fs = std::filesystem;

namespace {

// The tests here share one folder under the test area. Nothing empties it, so files of an earlier
// run stay; the round trips hold because each test writes its file before reading it. The names
// "manca.bin" and "manca.prm" must never be written here, as two tests need them absent.
fs::path CartellaFile()
{
    const fs::path p = fs::path(MOVRA_TEST_TMP) / "prem_file";
    fs::create_directories(p);
    return p;
}

// Reads in binary mode so that CR LF and ANSI bytes arrive unconverted and the byte positions
// checked by the callers hold on any platform. A file that cannot be opened gives an empty string,
// not an error.
std::string Contenuto(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Kinds of load table that hold service rows, with a deflection and any number of combinations.
bool Sle(int t) { return t == TS_SLE_quasiperm || t == TS_SLE_frequenti || t == TS_SLE_rare; }
// Kinds of ultimate table filled by CampataProva. The test is on ranges of the enumeration, so it
// depends on the order of the enumerators: one inserted inside a range would be filled too. Kinds
// in neither this set nor Sle, such as fire and exceptional, get no table.
bool Tabella0(int t) { return (t >= TS_SLU_ini && t <= TS_SLU_sism_M3_min) || (t >= TS_SLD_N_max && t <= TS_SLD_M3_min); }

// A span whose values survive the file's formats exactly: lengths with one
// decimal, forces with four significant digits, deflections zero at the
// supports and outside them (the reader makes them relative).
TTPREM_Campata CampataProva(int k)
{
    // k changes the name, the category, the concrete class and the length, so two spans swapped or
    // read twice do not compare equal.
    TTPREM_Campata c;
    c.NomeCampata = "Campata_" + std::to_string(k + 1);
    c.Categoria = static_cast<uint8_t>(1 + k), c.Fondello = 2;
    c.Esposizione = "XC1 (è)";
    c.Rck_Fondello = 300, c.Rck_Opera = static_cast<int16_t>(350 + k);
    c.Acciaiobarre = 1;
    c.LuTeo = 500.5f + 100 * k, c.LuAppSx = 15, c.LuAppDx = 20.5f;
    c.RidAppSx = 0.85f, c.RidAppDx = 1;
    c.Geo_B = 30, c.Geo_H = 40.5f, c.Geo_BsupSx = 10, c.Geo_HsupSx = 5, c.Geo_BsupDx = 12, c.Geo_HsupDx = 5;
    c.Geo_BinfSx = 1, c.Geo_HinfSx = 2, c.Geo_BinfDx = 3, c.Geo_HinfDx = 4;
    c.J2 = 160000, c.Jtors = 1234.5f;
    // The flag stays false because a load's row in the text file carries just a position and a
    // force; a true flag could not be expected back from it.
    c.CarCon = {{100, 1000.25f, false}, {200.5f, -1500, false}};
    c.x_Q1_a = 0.125f, c.Q1_a = 4.25f, c.x_Q1_b = 600.5f, c.Q1_b = 4.125f;
    c.x_Q2_a = 0, c.Q2_a = 20, c.x_Q2_b = 600, c.Q2_b = -20.5f;
    c.MRdTr_Sx_Pos = 500000, c.MRdTr_Sx_Neg = -1500000, c.MRdTr_Dx_Pos = 500000.5f, c.MRdTr_Dx_Neg = -1500000;
    c.MRdCol_Sx_Ora = 3500000, c.MRdCol_Sx_AntOr = -3500000, c.MRdCol_Dx_Ora = 1, c.MRdCol_Dx_AntOr = -1;
    c.VSdgrav_max_Sx = 12000, c.VSdgrav_min_Sx = 11000, c.VSdgrav_max_Dx = -12000, c.VSdgrav_min_Dx = 0;
    // "S" and "D" name the support sections, at indices 1 and 3. Index 2 is the only section
    // between them, which the deflections below rely on.
    c.Ax = {{"1", 0}, {"S", 15}, {"2", 100.25f}, {"D", 485.5f}, {"3", 500.5f}};
    // Starts at 1, so kind 0 gets no table.
    for (int t = 1; t < NumTipiSoll; ++t) {
        if (Tabella0(t)) {
            c.Soll[t].assign(1, {});
            if (t % 5 == 0)
                continue; // some kinds with an empty sub-table
            for (int i = 0; i < c.NumSez(); ++i) {
                TTPREM_Soll r;
                r.NS = c.Ax[i].Cod;
                // Each value fits the four digits of the exponent format: 1235 is written
                // 1.235E+03 and the last section's 6175 as 6.175E+03. A value such as 12345 would
                // come back as 12340 or 12350 and break the exact comparison.
                r.N = 1235.0f * (i + 1), r.V2 = -0.45f, r.V3 = 0, r.M1 = 12.5f * t, r.M2 = -3.25e6f, r.M3 = 4.5e-3f;
                r.CMB = static_cast<uint8_t>(t), r.GAM = 1.3f;
                c.Soll[t][0].push_back(r);
            }
        } else if (Sle(t)) {
            // Two, one and no tables for the three service kinds, so that the count written ahead
            // of the tables is tried with each of these values.
            c.Soll[t].resize(t == TS_SLE_quasiperm ? 2 : t == TS_SLE_rare ? 1 : 0);
            for (auto& tab : c.Soll[t])
                for (int i = 0; i < c.NumSez(); ++i) {
                    TTPREM_Soll r;
                    r.NS = c.Ax[i].Cod;
                    r.N = -1.5f * i, r.M2 = 0, r.M3 = 2.5e5f, r.CMB = static_cast<uint8_t>(i);
                    // Both supports have zero deflection, so the chord the reader subtracts is
                    // zero and -0.7125 returns unchanged.
                    r.FRE = i == 2 ? -0.7125f : 0;
                    tab.push_back(r);
                }
        }
    }
    return c;
}

TTPREM_Travata TravataProva()
{
    // Three spans need four nodes. The inner two are 0 because the text file keeps just the end
    // nodes and the reader fills the others with 0; other numbers would survive the binary form
    // but not the text one.
    TTPREM_Travata t;
    t.NameTrav = "00312007";
    t.Nodi = {11, 0, 0, 44};
    t.gerarchia = 1;
    for (int k = 0; k < 3; ++k)
        t.Camp.push_back(CampataProva(k));
    return t;
}

void ConfrontaCampate(const TTPREM_Campata& a, const TTPREM_Campata& b)
{
    // The larger fields are compared one by one first, so that a failure names the field or the
    // kind of table. The closing == covers the rest. EXPECT lets the later comparisons run after a
    // mismatch.
    EXPECT_EQ(a.NomeCampata, b.NomeCampata);
    EXPECT_EQ(a.Esposizione, b.Esposizione);
    EXPECT_EQ(a.Categoria, b.Categoria);
    EXPECT_EQ(a.Rck_Opera, b.Rck_Opera);
    EXPECT_EQ(a.CarCon, b.CarCon);
    EXPECT_EQ(a.Ax, b.Ax);
    for (int t = 0; t < NumTipiSoll; ++t)
        EXPECT_EQ(a.Soll[t], b.Soll[t]) << NomeTipoSoll(static_cast<TPREM_TipoSoll>(t));
    EXPECT_TRUE(a == b) << "a field outside those above differs";
}

} // namespace

// Writes default-built records to a fresh memory stream and compares the length. A size that
// changes here means that files already saved no longer match the layout.
TEST(RecordPrem, DimensioniSuDisco)
{
    struct Caso {
        const char* nome;
        std::function<void(vantor::TFlusso&)> scrivi;
        int64_t byte;
    };
    // Sizes in bytes. The empty span is 53 + 37 x 4 + 2 x 4 + 40 x 4 = 369. The beam line is
    // version 4, name 21 (a length byte and 20 characters), node count 4, two nodes 8, hierarchy 4
    // and span count 4, in all 45. Each file name of the general data also takes 21, hence the 42.
    const Caso casi[] = {
        {"riga SLU", [](auto& s) { TTPREM_Soll{}.StreamScriveSlu(s); }, 36},
        {"riga SLE", [](auto& s) { TTPREM_Soll{}.StreamScriveSle(s); }, 28},
        {"sezione", [](auto& s) { TTPREM_Ax{}.StreamScrive(s); }, 11},
        {"carico", [](auto& s) { TTPREM_CarCon{}.StreamScrive(s); }, 13},
        // 53 of names and classes, 17 + 20 singles, 2 counts, 37 + 3 table counts
        {"campata vuota", [](auto& s) { TTPREM_Campata{}.StreamScrive(s); }, 369},
        {"travata di 2 nodi", [](auto& s) { TTPREM_Travata t; t.Nodi = {1, 2}; t.StreamScrive(s); }, 45},
        {"dati generali, 2 nomi",
         [](auto& s) { TTPREM_DatiGen d; d.Nomifilestravate = {"a", "b"}; d.StreamScrive(s); }, 318 + 42},
    };
    for (const auto& c : casi) {
        vantor::TFlussoMemoria m;
        c.scrivi(m);
        EXPECT_EQ(m.Dimensione(), c.byte) << c.nome;
    }
}

TEST(RecordPrem, FlussoBinarioAndataERitorno)
{
    const TTPREM_Travata t = TravataProva();
    const fs::path f = CartellaFile() / "travata.bin";
    t.FileSalva(f);
    TTPREM_Travata l;
    l.FileLegge(f);
    // ASSERT, not EXPECT: the loop below indexes the spans read and would run past the end if
    // fewer came back.
    ASSERT_EQ(l.NumCampate(), 3);
    for (int k = 0; k < 3; ++k)
        ConfrontaCampate(t.Camp[k], l.Camp[k]);
    EXPECT_TRUE(l == t);

    TTPREM_DatiGen d;
    d.Modello = "/progetti/edificio.mvq";
    d.Normativa = 2, d.Vita = 50, d.Uso = 2;
    d.Nomifilestravate = {"00312007", "00312008"};
    d.FileSalva(CartellaFile() / "dati.bin");
    TTPREM_DatiGen e;
    e.FileLegge(CartellaFile() / "dati.bin");
    EXPECT_TRUE(e == d);

    // A missing file clears the record.
    l.FileLegge(CartellaFile() / "manca.bin");
    // l still held the three spans read above, so equality with a new record shows that they were
    // removed and not just that nothing was read.
    EXPECT_TRUE(l == TTPREM_Travata{});
}

TEST(RecordPrem, VersioniPrecedentiERecente)
{
    // Version 1 of a beam line: exactly two nodes, no count.
    vantor::TFlussoMemoria v1;
    // The fields follow in the order the reader takes them: version, name, the two nodes,
    // hierarchy, number of spans.
    v1.ScriviInteger(1);
    v1.ScriviShortString("vecchia", 20);
    v1.ScriviInteger(7), v1.ScriviInteger(9);
    v1.ScriviInteger(1); // gerarchia
    v1.ScriviInteger(0); // spans
    // Writing leaves the position at the end of the stream; without going back to 0 the reader
    // would find no data.
    v1.Posiziona(0);
    TTPREM_Travata t;
    t.StreamLegge(v1);
    EXPECT_EQ(t.NameTrav, "vecchia");
    EXPECT_EQ(t.Nodi, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(t.gerarchia, 1);

    // A load of version 2 has no flag and keeps the one it had.
    vantor::TFlussoMemoria v2;
    v2.ScriviInteger(2), v2.ScriviSingle(1.5f), v2.ScriviSingle(-2);
    v2.Posiziona(0);
    TTPREM_CarCon c;
    // Set before reading, so that a reader that reset the flag to false would be caught.
    c.PilInFalso = true;
    c.StreamLegge(v2);
    EXPECT_EQ(c.x, 1.5f);
    EXPECT_EQ(c.F, -2.0f);
    EXPECT_TRUE(c.PilInFalso);

    // A newer version and a stream cut short are refused with their messages.
    vantor::TFlussoMemoria v4;
    v4.ScriviInteger(4);
    // Filler after the version number, so that the refusal comes from the version and not from the
    // stream running out.
    v4.ScriviZeri(64);
    v4.Posiziona(0);
    EXPECT_THROW(t.StreamLegge(v4), vantor::EVersioneFile);
    vantor::TFlussoMemoria corto;
    TravataProva().StreamScrive(corto);
    // Half of a valid stream: the version and the name are sound, and the data ends inside the
    // spans.
    corto.Dati().resize(corto.Dati().size() / 2);
    corto.Posiziona(0);
    EXPECT_THROW(t.StreamLegge(corto), vantor::EFileDanneggiato);
}

TEST(FilePrm, AndataERitornoDiTreCampate)
{
    const TTPREM_Travata t = TravataProva();
    const fs::path f = CartellaFile() / "00312007.prm";
    t.PremEsporta(f);
    TTPREM_Travata l;
    l.PremImporta(f);
    EXPECT_EQ(l.NameTrav, t.NameTrav);
    EXPECT_EQ(l.gerarchia, 1);
    // The file holds the two ends; the reader widens them to four nodes.
    EXPECT_EQ(l.Nodi, t.Nodi);
    // An inner node with number 0 is named "a" and its position counted from one, so index 1 gives
    // "a2"; a node with a number is named by it.
    EXPECT_EQ(l.NomeNodo(1), "a2");
    EXPECT_EQ(l.NomeNodo(2), "a3");
    EXPECT_EQ(l.NomeNodo(3), "44");
    ASSERT_EQ(l.NumCampate(), 3);
    for (int k = 0; k < 3; ++k)
        ConfrontaCampate(t.Camp[k], l.Camp[k]);
    // The fire and exceptional kinds stay empty.
    EXPECT_FALSE(l.Camp[0].Soll_OK(TS_SLU_fuoco_N_Max));
    EXPECT_FALSE(l.Camp[0].Soll_OK(TS_SLU_eccez_M3_Min));
}

TEST(FilePrm, RigheScritte)
{
    TTPREM_Travata t;
    t.NameTrav = "00312007";
    t.Nodi = {5, 8};
    TTPREM_Campata c;
    c.NomeCampata = "Campata_3";
    c.Esposizione = "XC1 (è)";
    c.Rck_Fondello = 300, c.Rck_Opera = 250;
    c.Ax = {{"S", 15}, {"12", 350}};
    // The values follow the order of the record's fields: section, N, V2, V3, M1, M2, M3,
    // combination and factor, then two that an ultimate row does not write. M1 goes to the column
    // headed MT.
    c.Soll[TS_SLU_ini].push_back({{"S", 1235, -0.45f, 0, 0, 0, 0, 1, 1.3f, 0, 0}});
    TTPREM_Soll sle;
    sle.NS = "S", sle.N = -2, sle.M3 = 1.5e4f, sle.CMB = 3, sle.QP_COMB = 1;
    c.Soll[TS_SLE_rare].push_back({sle});
    t.Camp.push_back(c);
    std::vector<std::string> r;
    t.PremEsporta(r);
    // Gives the line k places below the first line equal to the tag, so k = 1 is the one right
    // under it. A missing tag, or one too near the end, gives a text that shows up in the failed
    // comparison.
    auto dopo = [&](const std::string& tag, int k) {
        for (std::size_t i = 0; i + k < r.size(); ++i)
            if (r[i] == tag)
                return r[i + k];
        return std::string("(manca " + tag + ")");
    };
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 9),
              (std::vector<std::string>{"/nometravata", "00312007", "", "/numnodi", "5 8", "", "/gerarchia", "0", ""}));
    EXPECT_EQ(dopo("/calcestruzzo", 1), "300.0 250.0");
    EXPECT_EQ(dopo("/dimensioni", 1), "0.0 0.0 0.0");
    EXPECT_EQ(dopo("/carichiconcentratiprimafase", 1), "");
    EXPECT_EQ(dopo("/carichidistribuitiprimafase", 1), "0.000 0.000 0.0 0.000");
    // Five blanks follow the name whatever its length, so the numbers do not line up between "S"
    // and "12".
    EXPECT_EQ(dopo("/ascissesezioni", 1), "S     15.00");
    EXPECT_EQ(dopo("/ascissesezioni", 2), "12     350.00");
    EXPECT_EQ(dopo("/SLUini", 2), "# NS    N            V2\t\t V3\t\tMT          M2\t\t M3      CMB  GAM");
    // Positive forces with a leading blank, zero and negatives without.
    EXPECT_EQ(dopo("/SLUini", 4), "S    1.235E+03   -4.500E-01   0.000E+00   0.000E+00   0.000E+00   0.000E+00   1   1.3");
    EXPECT_EQ(dopo("/SLUnosismNmax", 1), "");
    EXPECT_EQ(dopo("/SLUfuocoNMax", 1), "");
    // A kind without tables is its tag and one blank line, and the next tag follows at once.
    EXPECT_EQ(dopo("/SLUfuocoNMax", 2), "/SLUfuocoNMin");
    // Service kinds write the number of tables under the tag, which moves the heading and the
    // first row one line further down than in an ultimate kind.
    EXPECT_EQ(dopo("/SLErare", 1), "1");
    EXPECT_EQ(dopo("/SLErare", 3), "# NS       N           M2            M3     CMB   QP/R    FRE");
    EXPECT_EQ(dopo("/SLErare", 5), "  S   -2.000E+00   0.000E+00    1.500E+04   3    1.000E+00   0.000E+00");
    // The last force row ends the file, with no blank line after it.
    EXPECT_EQ(r.back(), "  S   -2.000E+00   0.000E+00    1.500E+04   3    1.000E+00   0.000E+00");

    // On disk: ANSI (è is one byte 0xE8), CR LF after every line, no mark.
    const fs::path f = CartellaFile() / "righe.prm";
    t.PremEsporta(f);
    const std::string b = Contenuto(f);
    EXPECT_EQ(b.substr(0, 14), "/nometravata\r\n");
    EXPECT_NE(b.find("XC1 (\xE8)\r\n"), std::string::npos);
    EXPECT_EQ(b.substr(b.size() - 2), "\r\n");
    // Blank lines are CR LF as well, so two line feeds never touch.
    EXPECT_EQ(b.find("\n\n"), std::string::npos);
}

// A file as the outside tool hands it back: tabs between values, a byte-order
// mark, a tag line overwritten by the next, a force row of one piece, a kind
// with only its tag, fire tags with nothing, and deflections measured from
// the horizontal that the reader takes from the chord of the supports.
TEST(FilePrm, FileDelProgrammaEsterno)
{
    const char* testo =
        "\xEF\xBB\xBF/nometravata\r\n00100002\r\n\r\n/numnodi\r\n3\t17\r\n\r\n/gerarchia\r\n0\r\n\r\n"
        "/nometrave\r\nCampata_9\r\n\r\n/categoria\r\n2\r\n\r\n/esposizione\r\nXC2\r\n\r\n"
        "/calcestruzzo\r\n300.5 302.5\r\n\r\n/dimensioni\r\n500.0\t15.0\t15.0\r\n\r\n"
        "/vecchiotag\r\n/inerzia\r\n160000.0 0.0\r\n\r\n"
        "/carichiconcentratiprimafase\r\n100 1000\r\n\r\n"
        "/ascissesezioni\r\n1      0.00\r\nS      15.00\r\n2      100.00\r\n3      250.00\r\nD      485.00\r\n"
        "4      500.00\r\n\r\n"
        "/SLUini\r\n#\r\n# NS N ...\r\n#\r\n1 1 2 3 4 5 6 1 1.3\r\n--\r\nS 10 20 30 40 50 60 2 1.5\r\n\r\n"
        "/SLUnosismNmax\r\n\r\n/SLUfuocoNMax\r\n\r\n"
        "/SLEquasiperm\r\n1\r\n#\r\n# NS N M2 M3\r\n#\r\n"
        "1 0 0 0 1 0 0.3\r\nS 0 0 0 1 0 -0.2\r\n2 0 0 0 1 0 -1.0\r\n3 0 0 0 1 0 -1.5\r\n"
        "D 0 0 0 1 0 -0.4\r\n4 0 0 0 1 0 0.1\r\n\r\n/SLErare\r\n0\r\n";
    const fs::path f = CartellaFile() / "esterno.prm";
    {
        std::ofstream o(f, std::ios::binary);
        o << testo;
    }
    TTPREM_Travata t;
    t.PremImporta(f);
    EXPECT_EQ(t.NameTrav, "00100002");
    EXPECT_EQ(t.Nodi, (std::vector<int32_t>{3, 17}));
    ASSERT_EQ(t.NumCampate(), 1);
    const auto& c = t.Camp[0];
    EXPECT_EQ(c.Categoria, 2);
    // Halves to the even neighbour.
    EXPECT_EQ(c.Rck_Fondello, 300);
    EXPECT_EQ(c.Rck_Opera, 302);
    EXPECT_EQ(c.LuTeo, 500.0f);
    EXPECT_EQ(c.J2, 160000.0f);
    ASSERT_EQ(c.CarCon.size(), 1u);
    EXPECT_EQ(c.CarCon[0].F, 1000.0f);
    ASSERT_EQ(c.NumSez(), 6);
    ASSERT_EQ(c.Soll[TS_SLU_ini].size(), 1u);
    // The "--" line between the two rows is skipped and adds no row.
    ASSERT_EQ(c.Soll[TS_SLU_ini][0].size(), 2u);
    EXPECT_EQ(c.Soll[TS_SLU_ini][1 - 1][1].M1, 40.0f);
    EXPECT_EQ(c.Soll[TS_SLU_ini][0][1].CMB, 2);
    // A tag with nothing under it gives an ultimate kind one empty table, while a fire kind
    // written the same way gets none. A kind whose tag is absent stays without tables too.
    ASSERT_EQ(c.Soll[TS_SLU_nosism_N_max].size(), 1u);
    EXPECT_TRUE(c.Soll[TS_SLU_nosism_N_max][0].empty());
    EXPECT_FALSE(c.Soll_OK(TS_SLU_fuoco_N_Max));
    EXPECT_FALSE(c.Soll_OK(TS_SLU_sism_N_max));
    ASSERT_EQ(c.NumCC_SLE_QP(), 1);
    EXPECT_EQ(c.NumCC_SLE_RARE(), 0);
    const auto& q = c.Soll[TS_SLE_quasiperm][0];
    ASSERT_EQ(q.size(), 6u);
    // Zero at and outside the supports; within, less the chord through
    // (15, -0.2) and (485, -0.4).
    const float attese[] = {0.0f, 0.0f, -0.7638298f, -1.2f, 0.0f, 0.0f};
    // At x = 100 the chord is -0.2 - 0.2 x 85 / 470 = -0.23617, so -1.0 becomes -0.76383. At 250,
    // halfway, it is -0.3 and -1.5 becomes -1.2.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(q[i].FRE, attese[i], 1e-6) << "sezione " << i;

    std::vector<std::string> lista;
    t.CaricaListaInviluppi(lista);
    // The list opens with "Nessuno" and then names the kinds that have a table, even an empty one
    // such as SLU nosism N Max. The rare kind, with a count of 0, is left out.
    EXPECT_EQ(lista, (std::vector<std::string>{"Nessuno", "SLU ini", "SLU nosism N Max", "SLE Quasiperm"}));
}

TEST(FilePrm, ErroriDiLettura)
{
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
    };
    // In each case the faulty text is the fourth line, counted from one, since the check below
    // looks for "riga 4" in the message.
    const Caso casi[] = {
        {"numero non valido", {"/nometrave", "C", "/dimensioni", "500 quindici 15", "", "/fine"}},
        {"byte fuori intervallo", {"/nometrave", "C", "/categoria", "256", "", "/fine"}},
        {"valori mancanti", {"/nometrave", "C", "/geometria", "30 40", "", "/fine"}},
        {"riga di forze corta", {"/nometrave", "C", "/SLUini", "S 1 2 3", "", "/fine"}},
        {"classe fuori intervallo", {"/nometrave", "C", "/calcestruzzo", "40000 300", "", "/fine"}},
    };
    for (const auto& c : casi) {
        TTPREM_Travata t;
        // A plain try is used because the message is examined too. Reading without an error is
        // reported as a failure, and an exception of another type leaves the test and fails it.
        try {
            t.PremImporta(c.righe);
            ADD_FAILURE() << c.nome << ": letto senza errore";
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find("riga 4"), std::string::npos) << c.nome << ": " << e.what();
        }
    }
    // A missing file gives a cleared beam line.
    TTPREM_Travata t = TravataProva();
    t.PremImporta(CartellaFile() / "manca.prm");
    EXPECT_TRUE(t == TTPREM_Travata{});
}

TEST(RecordPrem, IndiciDelleZone)
{
    using Z = TTPREM_Campata_ZonaDati;
    TTPREM_Campata c;
    // The supports are 470 apart. The quarter points are 15 + 117.5 and 485 - 117.5, so mid-span
    // runs from the section at 200 (index 3) to the one at 300 (index 4).
    c.Ax = {{"1", 0}, {"S", 15}, {"2", 100}, {"3", 200}, {"4", 300}, {"5", 400}, {"D", 485}, {"6", 500}};
    struct Caso {
        Z zona;
        bool predefinito;
        float dist;
        int s, d;
    };
    const Caso casi[] = {
        {Z::ZD_Appoggi, false, 0, 1, 6},
        {Z::ZD_Campata, true, 0, 2, 5},
        // past the quarter points 132.5 and 367.5
        {Z::ZD_Mezzeria, true, 0, 3, 4},
        // 50 past each support: 65 and 435
        {Z::ZD_EstAncor, true, 50, 2, 5},
    };
    for (const auto& k : casi) {
        EXPECT_EQ(c.Id_Sez_S(k.zona, k.predefinito, k.dist), k.s) << int(k.zona);
        EXPECT_EQ(c.Id_Sez_D(k.zona, k.predefinito, k.dist), k.d) << int(k.zona);
    }
    TTPREM_Campata senza;
    // No section is named "S" or "D". Without the default flag the search gives -1, which must not
    // be used as an index; with it, the first or last section stands in.
    senza.Ax = {{"1", 0}, {"2", 250}, {"3", 500}};
    EXPECT_EQ(senza.Id_Sez_S(Z::ZD_Appoggi, false, 0), -1);
    EXPECT_EQ(senza.Id_Sez_S(Z::ZD_Appoggi, true, 0), 0);
    EXPECT_EQ(senza.Id_Sez_D(Z::ZD_Appoggi, true, 0), 2);

    EXPECT_EQ(NomeTipoSoll(TS_SLU_nosism_N_max), "SLU nosism N Max");
    EXPECT_EQ(NomeTipoSoll(TS_SLU_sism_M3_min), "SLU sism M3 Min");
    EXPECT_EQ(NomeTipoSoll(TS_SLU_fuoco_MT_Max), "SLU fuoco MT Max");
    EXPECT_EQ(NomeTipoSoll(TS_SLD_V2_min), "SLD V2 Min");
    // The tag keeps each kind's own spelling, "Min" here and "min" in the next, whereas the names
    // above have a capital in both cases.
    EXPECT_EQ(TagTipoSoll(TS_SLU_eccez_M2_Min), "/SLUeccezM2Min");
    EXPECT_EQ(TagTipoSoll(TS_SLD_M3_min), "/SLDM3min");
    std::vector<std::string> lista;
    TTPREM_Travata{}.CaricaListaInviluppi(lista);
    EXPECT_EQ(lista, std::vector<std::string>{"Nessuno"});
}

TEST(FileGenerale, ScritturaELettura)
{
    TTPREM_DatiGen d;
    d.Clear();
    EXPECT_EQ(d.Revisione, "201806");
    // Only the length is checked, 8 + 1 + 4 characters as in "20261231 1745"; a fixed date
    // replaces it before the text is compared.
    EXPECT_EQ(d.Data.size(), 13u);
    d.Modello = "/progetti/edificio.mvq";
    d.Data = "20261231 1745";
    d.Normativa = 2, d.Vita = 50, d.Uso = 3;
    d.Nomifilestravate = {"00312007", "00624008"};
    std::vector<std::string> r;
    d.PremEsporta(r);
    // Each block ends with a blank line except the names, which run straight to "/eof": a blank
    // there would be read as one more name.
    const std::vector<std::string> attese = {
        "/revisione", "201806", "", "/modello", "/progetti/edificio.mvq", "", "/data", "20261231 1745", "",
        "/normativa", "2", "", "/um", "1", "", "/metodo", "1", "", "/approccio", "1", "", "/vita", "50", "",
        "/uso", "3", "", "/sezioni", "9", "", "/duttilita", "2", "", "/nomifilestravate", "00312007", "00624008",
        "/eof"};
    EXPECT_EQ(r, attese);
    const fs::path f = CartellaFile() / "generale.prem";
    d.PremEsporta(f);
    EXPECT_EQ(Contenuto(f).substr(0, 12), "/revisione\r\n");
    TTPREM_DatiGen l;
    l.PremImporta(f);
    EXPECT_TRUE(l == d);

    // Without "/eof" the last name is lost; without "/revisione" the cleared one stays.
    l.PremImporta(std::vector<std::string>{"/vita", "60", "/nomifilestravate", "A", "", "B"});
    EXPECT_EQ(l.Vita, 60);
    EXPECT_EQ(l.Revisione, "201806");
    // The reader takes the last line as the end mark whatever it holds, so "B" is dropped. The
    // blank line does not end the list and is kept as an empty name.
    EXPECT_EQ(l.Nomifilestravate, (std::vector<std::string>{"A", ""}));
    l.PremImporta(std::vector<std::string>{"/modello", std::string(300, 'x'), "/eof"});
    // A text that is too long is cut to 250 characters without an error, unlike the numbers below,
    // which are refused.
    EXPECT_EQ(l.Modello.size(), 250u);
    EXPECT_THROW(l.PremImporta(std::vector<std::string>{"/um", "300", "/eof"}), vantor::EFileDanneggiato);
    EXPECT_THROW(l.PremImporta(std::vector<std::string>{"/vita", "cinquanta", "/eof"}), vantor::EFileDanneggiato);
}
