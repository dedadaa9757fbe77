// The strap-strengthening workbook, read back by openpyxl.
#include <gtest/gtest.h>

#include <fstream>

#include "CartellaLavoro.h"
#include "EsecuzioneEsterna.h"
#include "checkdata/strengthening/UConsolidamentiCAM.h"

using namespace checkdata;

namespace cam_prova {

std::string PythonOpenpyxl() { return PythonCon("openpyxl"); }

// Prints one line per fact the tests look at.
const char* Lettore = R"(import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
print("fogli", ",".join(wb.sheetnames))
for ws in wb.worksheets:
    n = ws.title
    for rg in sorted(str(r) for r in ws.merged_cells.ranges):
        print(n, "unione", rg)
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                print(n, "cella", c.coordinate, repr(c.value))
    print(n, "grassetto", ws["A4"].font.b, ws["A6"].font.b if ws.max_row >= 6 else None)
    print(n, "bordoE6", ws["E6"].border.left.style, ws["E6"].border.top.style)
    print(n, "allineaA6", ws["A6"].alignment.horizontal, ws["B6"].alignment.horizontal)
    print(n, "larghezzaA", round(ws.column_dimensions["A"].width, 1))
)";

class TabellaCAM : public CartellaLavoro {
protected:
    std::string Leggi(const std::filesystem::path& f)
    {
        const auto py = PythonOpenpyxl();
        if (py.empty())
            return {};
        const auto script = dir_ / "leggi.py";
        std::ofstream(script) << Lettore;
        return EseguiComando(py + " " + script.string() + " " + f.string());
    }
};

TEST_F(TabellaCAM, PilastriETraviRilettiDaOpenpyxl)
{
    if (PythonOpenpyxl().empty()) {
        GTEST_SKIP() << "openpyxl non disponibile";
    }
    TZonaPilastroCAM z;
    z.Nastri = {25, 4, 5, 2, 1.5f, 100, 5100, 3550};
    z.SpigoliLarghezza = 6;
    z.SpigoliSpessore = 8;
    z.Connettori = TConnettoriCAM{4, 12};
    std::vector<TRigaPilastroCAM> p(3);
    p[0] = {1, "Piano terra", 7, false, true, z, z};
    p[1] = {1, "Piano terra", 8, true, false, z, z}; // one block: second group empty
    p[2] = {2, "Primo piano", 9, false, false, std::nullopt, z};
    TZonaTraveCAM t;
    t.Nastri = {30, 3, 4, 1, 2, 90, 4000, 2750};
    t.Estradosso = {false, 10, 6, {2, 16}};
    t.Intradosso = {true, 12, 8, {3, 14}};
    std::vector<TRigaTraveCAM> tr{{1, "Piano terra", 3, 4, true, false, true, 24, t, t}};
    const auto file = NomeFileConsolidamentiCAM();
    EXPECT_EQ(file.filename().string(), "Archivio.mvr.ConsolidamentiCAM.xlsx");
    ScriviTabellaConsolidamentiCAM(file, p, tr);
    const std::string out = Leggi(file);
    auto ha = [&](const std::string& s) { return out.find(s + "\n") != std::string::npos; };
    EXPECT_TRUE(ha("fogli Pilastri,Travi")) << out;
    EXPECT_TRUE(ha("Pilastri unione E1:O1"));
    EXPECT_TRUE(ha("Pilastri unione F2:L2"));
    EXPECT_TRUE(ha("Pilastri unione X3:Z3"));
    EXPECT_TRUE(ha("Pilastri cella E1 'Testa'"));
    EXPECT_TRUE(ha("Pilastri cella P1 'Piede'"));
    EXPECT_TRUE(ha("Pilastri cella K4 'ftk'"));
    EXPECT_TRUE(ha("Pilastri cella K5 'daN/cm²'"));
    EXPECT_TRUE(ha("Pilastri cella A6 'Piano terra'"));
    EXPECT_FALSE(ha("Pilastri cella A7 'Piano terra'")); // storey name on the first row of its run only
    EXPECT_TRUE(ha("Pilastri cella A8 'Primo piano'"));
    EXPECT_TRUE(ha("Pilastri cella B6 '7'"));
    EXPECT_TRUE(ha("Pilastri cella D6 'SI'"));
    EXPECT_TRUE(ha("Pilastri cella E6 '25'"));
    EXPECT_TRUE(ha("Pilastri cella G6 '5.00'"));
    EXPECT_TRUE(ha("Pilastri cella O6 '4Ø12'"));
    EXPECT_TRUE(ha("Pilastri cella C7 'SI'"));
    EXPECT_FALSE(out.find("Pilastri cella P7 ") != std::string::npos); // one block: foot group empty
    EXPECT_FALSE(out.find("Pilastri cella E8 ") != std::string::npos); // no top zone
    EXPECT_TRUE(ha("Pilastri cella P8 '25'"));
    EXPECT_TRUE(ha("Pilastri grassetto True False"));
    EXPECT_TRUE(ha("Pilastri bordoE6 medium thin"));
    EXPECT_TRUE(ha("Pilastri allineaA6 left right"));
    EXPECT_TRUE(ha("Pilastri larghezzaA 17.6") || ha("Pilastri larghezzaA 18.3")) << out;
    EXPECT_TRUE(ha("Travi unione G1:W1"));
    EXPECT_TRUE(ha("Travi unione AG3:AJ3"));
    EXPECT_TRUE(ha("Travi cella B6 '3-4'"));
    EXPECT_TRUE(ha("Travi cella C6 'Sopra solaio'"));
    EXPECT_TRUE(ha("Travi cella O6 'Piatti'"));
    EXPECT_TRUE(ha("Travi cella P6 'NO'"));
    EXPECT_FALSE(out.find("Travi cella S6 ") != std::string::npos); // dissipative top connectors: empty
    EXPECT_TRUE(ha("Travi cella W6 '3Ø14'"));
    EXPECT_TRUE(ha("Travi cella X6 '30'"));
}

TEST_F(TabellaCAM, SoloTraviEFallimentoSenzaDanni)
{
    if (PythonOpenpyxl().empty()) {
        GTEST_SKIP() << "openpyxl non disponibile";
    }
    const auto file = NomeFileConsolidamentiCAM();
    std::vector<TRigaTraveCAM> tr{{0, "Fondazione", 1, 2, false, true, false, 0, TZonaTraveCAM{}, TZonaTraveCAM{}}};
    ScriviTabellaConsolidamentiCAM(file, {}, tr);
    const std::string out = Leggi(file);
    EXPECT_NE(out.find("fogli Travi\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Travi cella C6 'Sotto solaio'\n"), std::string::npos);
    const auto prima = std::filesystem::file_size(file);
    // A write that fails (its temporary file cannot be made) reports an
    // Italian error and leaves the earlier workbook as it was.
    const std::filesystem::path blocco = file.string() + ".tmp";
    std::filesystem::create_directories(blocco / "occupato");
    try {
        ScriviTabellaConsolidamentiCAM(file, {}, {});
        FAIL();
    } catch (const vantor::EErroreIO& e) {
        EXPECT_NE(std::string(e.what()).find("Errore nella scrittura"), std::string::npos) << e.what();
    }
    EXPECT_EQ(std::filesystem::file_size(file), prima);
    EXPECT_NE(Leggi(file).find("fogli Travi\n"), std::string::npos);
    std::filesystem::remove_all(blocco);
    // Nothing strengthened: an empty workbook that still opens.
    ScriviTabellaConsolidamentiCAM(file, {}, {});
    EXPECT_NE(Leggi(file).find("fogli "), std::string::npos);
}

} // namespace cam_prova

#include "checkdata/strengthening/UConsolidamentiCAM_XLS.h"

namespace cam_prova {

// Styles are read from a read-only load: a normal load gives the cells of
// a merged area the borders of its first cell, not those the file holds.
const char* LettoreBordi = R"(import sys, openpyxl
from openpyxl.utils.cell import coordinate_from_string, column_index_from_string
wb = openpyxl.load_workbook(sys.argv[1])
ro = openpyxl.load_workbook(sys.argv[1], read_only=True)
for ws in wb.worksheets:
    for rg in sorted(str(r) for r in ws.merged_cells.ranges):
        print(ws.title, "unione", rg)
    wr = ro[ws.title]
    for ref in sys.argv[2:]:
        col, row = coordinate_from_string(ref)
        ci = column_index_from_string(col)
        c = next(wr.iter_rows(min_row=row, max_row=row, min_col=ci, max_col=ci))[0]
        b = c.border
        v = c.value if c.value != "" else None
        print(ws.title, ref, repr(v), b.left.style, b.right.style, b.top.style, b.bottom.style,
              c.alignment.horizontal, c.font.b)
    print(ws.title, "larghezzaB", round(ws.column_dimensions["B"].width, 2))
)";

TEST_F(TabellaCAM, FoglioDiCalcoloConAreeUniteEBordi)
{
    const auto py = PythonOpenpyxl();
    if (py.empty()) {
        GTEST_SKIP() << "openpyxl non disponibile";
    }
    TXLSReadWriteII5 xls;
    xls.SetFilename(dir_ / "prova.xlsx");
    TXLSWorksheet& s = xls.GetSheets().Add();
    s.SetName("Prova");
    s.GetColumns().AddIfNone(1).SetWidth(2560); // ten characters
    s.CellArea().SetSize(1, 0, 3, 1);
    s.SetAsString(1, 0, "Gruppo");
    UnisciArea(s);
    BordiArea(s, xbsMedium, xbsThin, xbsThin, xbsMedium);
    s.SetAsString(0, 2, "sinistra");
    AllineaCella(s, 0, 2, AllineamentoRiga(false, chaLeft));
    AllineaCella(s, 1, 2, AllineamentoRiga(true, chaLeft));
    BordiCella(s, 1, 2, xbsMedium, xbsNone, xbsThin, xbsNone);
    s.GetCell(1, 2).SetFontStyle(true);
    // Merged areas may not overlap; cells outside the sheet are refused.
    EXPECT_THROW(s.MergeCells(2, 1, 4, 1), vantor::EErroreIO);
    EXPECT_THROW(s.SetAsString(-1, 0, "x"), vantor::EErroreIO);
    EXPECT_THROW(s.GetColumns().GetItems(7), vantor::EErroreIO);
    xls.Write();
    const auto script = dir_ / "bordi.py";
    std::ofstream(script) << LettoreBordi;
    const std::string out =
        EseguiComando(py + " " + script.string() + " " + (dir_ / "prova.xlsx").string() + " B1 D1 B2 D2 A3 B3");
    auto ha = [&](const std::string& x) { return out.find(x + "\n") != std::string::npos; };
    EXPECT_TRUE(ha("Prova unione B1:D2")) << out;
    // The outline of the area: left and top on its first column and row,
    // right and bottom on its last.
    EXPECT_TRUE(ha("Prova B1 'Gruppo' medium None medium None None False")) << out;
    EXPECT_TRUE(ha("Prova D1 None None thin medium None None False")) << out;
    EXPECT_TRUE(ha("Prova B2 None medium None None thin None False")) << out;
    EXPECT_TRUE(ha("Prova D2 None None thin None thin None False")) << out;
    EXPECT_TRUE(ha("Prova A3 'sinistra' None None None None left False")) << out;
    EXPECT_TRUE(ha("Prova B3 None None thin None medium center True")) << out;
    EXPECT_TRUE(ha("Prova larghezzaB 10.0") || ha("Prova larghezzaB 10.71")) << out;
}

TEST_F(TabellaCAM, IntestazioniConBordiMediAgliEstremi)
{
    const auto py = PythonOpenpyxl();
    if (py.empty()) {
        GTEST_SKIP() << "openpyxl non disponibile";
    }
    TZonaPilastroCAM z;
    std::vector<TRigaPilastroCAM> p{{1, "Piano terra", 7, false, true, z, z}};
    const auto file = NomeFileConsolidamentiCAM();
    ScriviTabellaConsolidamentiCAM(file, p, {});
    const auto script = dir_ / "bordi.py";
    std::ofstream(script) << LettoreBordi;
    const std::string out = EseguiComando(py + " " + script.string() + " " + file.string() + " E1 O1 E2 F2 L2 M2 O2 Z6 A6");
    auto ha = [&](const std::string& x) { return out.find(x + "\n") != std::string::npos; };
    // Row 0: "Testa" framed medium at both sides, thin on top, bold, centred.
    EXPECT_TRUE(ha("Pilastri E1 'Testa' medium thin thin None center True")) << out;
    EXPECT_TRUE(ha("Pilastri O1 None thin medium thin None center True")) << out;
    // Row 1: the single cell at column 4 medium on the left; the groups thin,
    // the last of the end medium on the right.
    EXPECT_TRUE(ha("Pilastri E2 None medium thin None None center True")) << out;
    EXPECT_TRUE(ha("Pilastri F2 'Trasversali' thin thin None None center True")) << out;
    EXPECT_TRUE(ha("Pilastri L2 None thin thin None None center True")) << out;
    EXPECT_TRUE(ha("Pilastri O2 None thin medium None None center True")) << out;
    // Data: medium right border on the last column, storey name left aligned.
    EXPECT_TRUE(ha("Pilastri Z6 None thin medium thin thin center False")) << out;
    EXPECT_TRUE(ha("Pilastri A6 'Piano terra' thin thin thin thin left False")) << out;
}

} // namespace cam_prova
