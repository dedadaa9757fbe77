// The isolator force workbook read back by openpyxl, and the base-reaction
// exchange file of a small frame checked line by line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../platform/corlin/Modelli.h"
#include "calcrun/linear/UEsportaRisultati.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

using namespace calcrun;
using namespace corlin;
namespace fs = std::filesystem;

namespace {

// Shared by the tests below and, unlike a fresh folder, never emptied: files of an earlier run are
// still there.
fs::path Cartella()
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "calcrun_esportazioni";
    fs::create_directories(d);
    return d;
}

// Collects what the command writes to standard output, in pieces of at most 511 characters. The
// exit status is dropped and a pipe that does not open gives an empty string, so a failing script
// shows up as a text mismatch in the caller.
std::string Esegui(const std::string& comando)
{
    std::string out;
    if (FILE* p = ::popen(comando.c_str(), "r")) {
        char b[512];
        while (std::fgets(b, sizeof b, p))
            out += b;
        ::pclose(p);
    }
    return out;
}

// A block on one isolator 40 cm high of 4 segments, over one column;
// conditions: 1 permanent, 2 sideways. Two combinations of kind 0:
// 1.3 G + 1.5 H and G alone.
struct Modello {
    // Declared in this order so that calc, whose address goes to inv in the constructor, is
    // destroyed after it.
    TSefInput s;
    TDatiCalcoloSEF calc;
    TPreparaDatiInviluppo inv;
    Modello(const std::string& nome)
    {
        initZeroSefInput(s, 0);
        // Conditions are counted from 1, so two of them need three entries; entry 0 is a filler,
        // as it is for the sections.
        s.Azioni.resize(3);
        s.Azioni[1].Tipo = 1;
        s.Azioni[2].Tipo = 9;
        s.TipiVerifica = {0};
        TSefSezione col;
        col.E = 300000;
        col.G = 125000;
        col.Geo = {900, 0, 67500, 67500, 114000, 0, 0};
        TSefSezione iso;
        iso.Isolatore = {100, 100, 1e6};
        s.Sezioni = {TSefSezione{}, col, iso};
        s.NumSezioni = 2;
        const int a = prova::Nodo(s, 0, 0, 0, true), b = prova::Nodo(s, 0, 0, 300), c = prova::Nodo(s, 0, 0, 340);
        // The top node may move but its last three freedoms are held, so the isolator bends
        // equally at both ends and its shear acts at mid-height.
        s.Nodi[c].Vincoli = {0, 0, 0, 1, 1, 1};
        auto asta = [&](int i, int j, int sez, int tipo) {
            TSefAsta x;
            x.NodoI = i;
            x.NodoJ = j;
            x.Sezione = sez;
            x.Tipo = tipo;
            x.Suddivisioni = 4;
            // Taken before the push, so it equals the index the member is about to get: 1 for the
            // column, 2 for the isolator.
            x.AstaModello = static_cast<int>(s.Aste.size());
            SetLengthZero(x.CarichiGlobali, s);
            SetLengthZero(x.CarichiLocali, s);
            s.Aste.push_back(x);
            // The count leaves out entry 0.
            s.NumAste = static_cast<int>(s.Aste.size()) - 1;
        };
        asta(a, b, 1, 1);
        asta(c, b, 2, 3);
        // Both loads act on the top node. With the factors below, combination 1 gives 1.3 x 10000
        // = 13000 daN down and 1.5 x 500 = 750 daN sideways; over half the isolator's height that
        // is 750 x 20 = 15000 daN cm, or 150 daN m.
        s.Nodi[c].Forze[1].Z = -10000;
        s.Nodi[c].Forze[2].X = 500;
        calc.setNomeFileCalcolo((Cartella() / nome).string());
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        TVetDatiInviluppo def;
        auto& d = def[0];
        d.PosAzioni = {-1, 1, 2};
        d.NumComb = 2;
        // Every element group gets the same factors. The last index counts combinations from 0,
        // while the exports number them from 1; the sideways condition gets no factor in the
        // second one.
        for (int g = 0; g < NumTipiElementoInviluppo; ++g) {
            d.C(g, 1, 0) = 1.3f;
            d.C(g, 2, 0) = 1.5f;
            d.C(g, 1, 1) = 1.0f;
        }
        inv.inizializza(def, &calc);
    }
};

} // namespace

TEST(Esportazioni, FoglioIsolatoriRilettoDaOpenpyxl)
{
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) {
        GTEST_SKIP() << "python3-openpyxl non installato";
    }
    Modello m("iso_xls.calcolazione");
    const std::string file = (Cartella() / "Archivio.IsolatoriSLU.xlsx").string();
    // The return value is the number of isolators written. The callback supplies the grid line of
    // the sheet title: member 2 gives 10 + 2 = 12.
    EXPECT_EQ(CreaFileExcelIsolatori(file, m.s, m.inv, 0, 1, 1, [](int a) { return 10 + a; }), 1);
    // Each print makes one line, and the getline calls below must follow the same order. Every
    // force takes five rows, one per end of the 4 segments, so the labels stand at rows 3, 8, 13
    // and so on to 28. The moment is printed without its sign.
    const std::string py =
        "import sys,openpyxl\n"
        "wb=openpyxl.load_workbook(sys.argv[1])\n"
        "print(wb.sheetnames)\n"
        "ws=wb.worksheets[0]\n"
        "print(ws['A1'].value, ws['B1'].value, ws['C1'].value, ws['C2'].value, ws['D2'].value)\n"
        "print([ws.cell(row=r,column=2).value for r in range(3,8)])\n"
        "print(ws['A3'].value, ws['A8'].value, ws['A13'].value, ws['A28'].value)\n"
        "print('%.2f %.2f %.2f' % (ws['C3'].value, ws['D3'].value, abs(ws['C13'].value)), ws['B3'].number_format)\n"
        "print([str(r) for r in ws.merged_cells.ranges])\n";
    std::ofstream(Cartella() / "leggi.py") << py;
    const std::string out = Esegui("/usr/bin/python3 " + (Cartella() / "leggi.py").string() + " " + file);
    std::istringstream r(out);
    std::string l;
    std::getline(r, l);
    EXPECT_EQ(l, "['Isolatore Asta 2 - Filo 12']");
    std::getline(r, l);
    EXPECT_EQ(l, "Sollecitazioni ASCISSA [cm] Combinazioni 1 U 1");
    std::getline(r, l);
    // 40 cm in 4 segments: a station every 10 cm, both ends included.
    EXPECT_EQ(l, "[0, 10, 20, 30, 40]");
    std::getline(r, l);
    EXPECT_EQ(l, "N [daN] Mt [daNm] M 1-3 [daNm] T 1-2 [daN]");
    // The isolator carries 1.3 x 10000 in combination 1 and 10000 in
    // combination 2 (compression negative).
    std::getline(r, l);
    // Combination 1 pushes 1.5 x 500 at the link's mid-height, 20 cm above
    // its lower node, and the moment of the lower node is read in daN m.
    EXPECT_EQ(l.substr(0, 22), "-13000.00 -10000.00 15");
    EXPECT_NE(l.find("###0.00"), std::string::npos);
    std::getline(r, l);
    // The combinations' heading spans one column for each of the two combinations.
    EXPECT_EQ(l, "['C1:D1']");
}

TEST(Esportazioni, SenzaIsolatoriUnSoloFoglioVuoto)
{
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) {
        GTEST_SKIP() << "python3-openpyxl non installato";
    }
    Modello m("iso_vuoto.calcolazione");
    // The isolator becomes an ordinary column member after the solve, and only in the input passed
    // to the export; the stored results stay as they are. The workbook is still written, with one
    // sheet, and the count is 0.
    m.s.Aste[2].Tipo = 1;
    m.s.Aste[2].Sezione = 1;
    const std::string file = (Cartella() / "vuoto.xlsx").string();
    EXPECT_EQ(CreaFileExcelIsolatori(file, m.s, m.inv, 0, 1, 1, {}), 0);
    EXPECT_EQ(Esegui("/usr/bin/python3 -c 'import sys,openpyxl; print(openpyxl.load_workbook(sys.argv[1]).sheetnames)' " + file),
              "['Foglio 1']\n");
}

TEST(Esportazioni, ReazioniPerIlProgrammaGeotecnico)
{
    Modello m("aztec.calcolazione");
    const std::string file = (Cartella() / "reazioni.txt").string();
    // A file left by an earlier run would make the check that none is written fail.
    fs::remove(file);
    // Nothing between 100 and 200 cm: no file.
    EXPECT_FALSE(EsportaReazioniAztec(" ", 2, {0, 0}, m.inv, m.calc, 200, 100, file, 1, vantor::TNormativa::DM2018));
    EXPECT_FALSE(fs::exists(file));
    // Design code 2: two families of the ultimate combinations.
    ASSERT_TRUE(EsportaReazioniAztec(" ", 2, {0, 0}, m.inv, m.calc, 0, 0, file, 1, vantor::TNormativa::Norm2));
    // Read as binary so that the CR LF line ends are compared as they are in the file.
    std::ifstream f(file, std::ios::binary);
    std::string t((std::istreambuf_iterator<char>(f)), {});
    // The header is exactly 49 characters, line ends included; a longer expected text needs the
    // length changed with it.
    EXPECT_EQ(t.substr(0, 49), "1\r\n4\r\ndaN\r\ncm\r\n0.00 0.00 0.00 0.00\r\n1 0.00 0.00\r\n");
    // Combination 1: Fz = 13000, Fx = -750 (the base holds the push), My =
    // 750 x 320, the isolator's shear acting at its mid-height.
    EXPECT_NE(t.find("A1M1_AP1\r\n13000.00 -750.00 0.00 0.00 -240000.00 0.00\r\n"), std::string::npos) << t;
    // Only the name of the second family is looked for, not its forces.
    EXPECT_NE(t.find("A2M2_AP1\r\n"), std::string::npos);
    // The third argument picks the family and the fourth numbers the combination, so 1 and 2 give
    // A1M1 and AP2. Kind 5 gives a bare name without a number, and the Eurocodes give an empty
    // one.
    EXPECT_EQ(NomeCombinazioneAztec(vantor::TNormativa::DM2008, 0, 1, 2), "A1M1_AP2");
    EXPECT_EQ(NomeCombinazioneAztec(vantor::TNormativa::Norm1, 5, 1, 1), "TAMM");
    EXPECT_EQ(NomeCombinazioneAztec(vantor::TNormativa::Eurocodici, 0, 1, 1), "");
}
