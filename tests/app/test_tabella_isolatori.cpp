// The isolator spreadsheets on the framed example calculated, four of its
// ground-floor columns taken as isolators in its solver input (the sheets
// read only the members' kind there): a sheet per isolator named after the
// member and its line, the combinations of the limit state across, the
// member's points down each of the six blocks; one force worked by hand
// from the result file (the combination's factors times the members'
// diagrams of its load conditions); the workbook opens in LibreOffice; a
// workbook that cannot be written leaves no half file.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "app/results/UFoglioXlsx.h"
#include "app/model/UTabellaIsolatori.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Zip.h"

namespace fs = std::filesystem;

namespace {

std::string VoceXlsxTi(const fs::path& file, const std::string& voce)
{
    const auto b = vantor::ZipLeggiVoce(file, voce);
    return b ? std::string(b->begin(), b->end()) : std::string();
}

// The number a sheet's XML holds in cell `ref`; NaN when it holds none (a
// text cell holds none either).
double NumeroCellaTi(const std::string& xml, const std::string& ref)
{
    const std::regex re("<c r=\"" + ref + "\"(?: s=\"[0-9]+\")?><v>([^<]*)</v>");
    std::smatch m;
    return std::regex_search(xml, m, re) ? std::stod(m[1].str()) : std::nan("");
}

// The text of cell `ref`: held in the cell itself or, by its index, among
// the workbook's shared strings (`condivisi`, the part xl/sharedStrings.xml).
std::string TestoCellaTi(const std::string& xml, const std::string& condivisi, const std::string& ref)
{
    std::smatch m;
    if (std::regex_search(xml, m, std::regex("<c r=\"" + ref + "\"[^>]*t=\"inlineStr\"><is><t[^>]*>([^<]*)</t>")))
        return m[1].str();
    if (!std::regex_search(xml, m, std::regex("<c r=\"" + ref + "\"[^>]*t=\"s\"><v>([0-9]+)</v>")))
        return {};
    const std::regex voce("<si><t[^>]*>([^<]*)</t></si>");
    auto it = std::sregex_iterator(condivisi.begin(), condivisi.end(), voce);
    for (long i = std::stol(m[1].str()); i > 0 && it != std::sregex_iterator(); --i)
        ++it;
    return it == std::sregex_iterator() ? std::string() : (*it)[1].str();
}

} // namespace

TEST(TabellaIsolatori, QuattroIsolatoriUnFoglioCiascuno)
{
    auto e = esempio_test::EsempioCondiviso("app_tabella_isolatori");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    corlin::TSefInput sef = *e->Calcolo.GetPSefInput();
    // The vertical members standing on the lowest level.
    auto verticale = [&](const corlin::TSefAsta& a) {
        const auto& i = sef.Nodi[static_cast<std::size_t>(a.NodoI)];
        const auto& j = sef.Nodi[static_cast<std::size_t>(a.NodoJ)];
        return std::fabs(i.X - j.X) < 1e-6 && std::fabs(i.Y - j.Y) < 1e-6 && std::fabs(i.Z - j.Z) > 1;
    };
    double zMin = 1e30;
    for (int k = 1; k <= sef.NumAste; ++k)
        if (const auto& a = sef.Aste[static_cast<std::size_t>(k)]; verticale(a))
            zMin = std::min({zMin, sef.Nodi[static_cast<std::size_t>(a.NodoI)].Z,
                             sef.Nodi[static_cast<std::size_t>(a.NodoJ)].Z});
    std::vector<int> isolatori;
    for (int k = 1; k <= sef.NumAste && isolatori.size() < 4; ++k) {
        auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (verticale(a) && std::min(sef.Nodi[static_cast<std::size_t>(a.NodoI)].Z,
                                     sef.Nodi[static_cast<std::size_t>(a.NodoJ)].Z) == zMin) {
            a.Tipo = 3;
            isolatori.push_back(k);
        }
    }
    ASSERT_EQ(isolatori.size(), 4u);
    // The last one a slider, the first one cut into four segments.
    sef.Aste[static_cast<std::size_t>(isolatori[3])].Tipo = 4;
    sef.Aste[static_cast<std::size_t>(isolatori[0])].Suddivisioni = 4;

    corlin::TVetDatiInviluppo definizioni;
    m.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(definizioni, &e->Calcolo);
    const int k = inv.getDatiInviluppi(corlin::TV_SLV);
    const int fisse = m.DatiGenModello.GetNumCombinazioniFisse(0);
    ASSERT_GT(k, 0);

    const auto cartella = app::CartellaIsolatori(m, sef, inv, 0);
    ASSERT_EQ(cartella.Fogli().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& a = sef.Aste[static_cast<std::size_t>(isolatori[i])];
        const int filo = m.GestioneAste.getAstaGlob(a.AstaModello).Filo1;
        EXPECT_EQ(cartella.Fogli()[i].Nome, std::string(i == 3 ? "Scivolatore" : "Isolatore") + " Asta " +
                                                std::to_string(isolatori[i]) + " - Filo " + std::to_string(filo));
    }
    const fs::path file = e->Base + ".IsolatoriSLU.xlsx";
    cartella.Salva(file);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + ".parziale"));
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(VoceXlsxTi(file, "xl/worksheets/sheet" + std::to_string(s) + ".xml").empty()) << s;
    EXPECT_TRUE(VoceXlsxTi(file, "xl/worksheets/sheet5.xml").empty());

    // The first sheet: headings, labels, the four segments' abscissae.
    const std::string x = VoceXlsxTi(file, "xl/worksheets/sheet1.xml");
    const std::string ss = VoceXlsxTi(file, "xl/sharedStrings.xml");
    EXPECT_EQ(TestoCellaTi(x, ss, "A1"), "Sollecitazioni");
    EXPECT_EQ(TestoCellaTi(x, ss, "B1"), "ASCISSA [cm]");
    EXPECT_EQ(TestoCellaTi(x, ss, "C1"), "Combinazioni");
    EXPECT_NE(x.find("<mergeCell ref=\"C1:" + app::RiferimentoXlsx(1, k + 2) + "\"/>"), std::string::npos);
    EXPECT_EQ(NumeroCellaTi(x, "C2"), 1);
    const char* blocchi[6] = {"A3", "A8", "A13", "A18", "A23", "A28"};
    const char* nomi[6] = {"N [daN]", "Mt [daNm]", "M 1-3 [daNm]", "T 1-3 [daN]", "M 1-2 [daNm]", "T 1-2 [daN]"};
    for (int q = 0; q < 6; ++q)
        EXPECT_EQ(TestoCellaTi(x, ss, blocchi[q]), nomi[q]);
    const auto& a0 = sef.Aste[static_cast<std::size_t>(isolatori[0])];
    const auto& ni = sef.Nodi[static_cast<std::size_t>(a0.NodoI)];
    const auto& nj = sef.Nodi[static_cast<std::size_t>(a0.NodoJ)];
    const double l = std::hypot(nj.X - ni.X, nj.Y - ni.Y, nj.Z - ni.Z);
    for (int j = 0; j <= 4; ++j)
        EXPECT_NEAR(NumeroCellaTi(x, "B" + std::to_string(3 + j)), j * l / 4, 1e-9) << j;
    EXPECT_TRUE(std::isnan(NumeroCellaTi(x, "B8")) || NumeroCellaTi(x, "B8") == 0);

    // By hand: the first combination without seismic terms, N at the foot
    // and M 1-3 at the head of the first isolator: the combination's
    // factors of the steel group times the diagrams of its conditions.
    int c = 0;
    for (int i = 1; i <= k && c == 0; ++i)
        if (!inv.CombSismica(corlin::TV_SLV, i))
            c = i;
    ASSERT_GT(c, 0);
    const auto& d = definizioni[0];
    const std::vector<double> pos{0, l / 4, l / 2, 3 * l / 4, l};
    double n0 = 0, m4 = 0;
    for (std::size_t r = 1; r < d.PosAzioni.size(); ++r) {
        const float f = d.C(corlin::IE_StrutturaAcciaio, static_cast<int>(r), c - 1);
        if (f == 0)
            continue;
        const auto diag = e->Calcolo.GetDiagAsta(isolatori[0], d.PosAzioni[r], corlin::TV_SLV, 0, &pos, 1.0);
        n0 += f * diag[0][3];
        m4 += f * diag[4][5];
    }
    EXPECT_NEAR(NumeroCellaTi(x, app::RiferimentoXlsx(3, c + 2)), n0, 1e-6 * std::max(1.0, std::fabs(n0)));
    EXPECT_NEAR(NumeroCellaTi(x, app::RiferimentoXlsx(17, c + 2)), m4 / 100, 1e-6 * std::max(1.0, std::fabs(m4 / 100)));
    EXPECT_GT(std::fabs(n0), 100.0); // a column of the example carries its floors
    // The user's combinations after the code's, labelled "U n".
    if (k > fisse) {
        EXPECT_EQ(TestoCellaTi(x, ss, app::RiferimentoXlsx(2, fisse + 3)), "U 1");
    }

    // LibreOffice reads it: its first sheet as text as the cells show it,
    // the foot's N in the "###0.00" format.
    if (std::system("command -v soffice >/dev/null 2>&1") == 0 &&
        std::system("test -e /usr/lib/libreoffice/program/libsclo.so") == 0) {
        const fs::path dir = fs::path(e->Base).parent_path();
        const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                                "' timeout 180 soffice -env:UserInstallation=file://" + (dir / "profilo").string() +
                                " --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true'"
                                " --outdir '" + dir.string() + "' '" + file.string() + "' > lo.log 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream csv(dir / "Archivio.IsolatoriSLU.csv");
        ASSERT_TRUE(csv) << VoceXlsxTi(file, "[Content_Types].xml");
        std::vector<std::string> righe;
        for (std::string r; std::getline(csv, r);)
            righe.push_back(r);
        ASSERT_GE(righe.size(), 8u);
        EXPECT_EQ(righe[0].rfind("Sollecitazioni,ASCISSA [cm],Combinazioni", 0), 0u) << righe[0];
        auto campi = [&](std::size_t r) {
            std::vector<std::string> v;
            std::stringstream s(righe[r]);
            for (std::string x; std::getline(s, x, ',');)
                v.push_back(x);
            return v;
        };
        const auto piede = campi(2);
        ASSERT_GT(piede.size(), static_cast<std::size_t>(c + 1));
        char atteso[64];
        std::snprintf(atteso, sizeof atteso, "%.2f", n0);
        EXPECT_EQ(piede[static_cast<std::size_t>(c + 1)], atteso);
        EXPECT_EQ(piede[0], "N [daN]");
        EXPECT_EQ(piede[1], "0.00");
        char testa[64];
        std::snprintf(testa, sizeof testa, "%.2f", l);
        EXPECT_EQ(campi(6)[1], testa);
    } else {
        std::printf("LibreOffice Calc non installato: il foglio non è aperto con LibreOffice.\n");
    }

    // A workbook that cannot be written: into a folder that does not exist,
    // or over a folder. No file is left, the folder stays.
    EXPECT_THROW(cartella.Salva(fs::path(e->Base).parent_path() / "manca" / "x.xlsx"), vantor::EErroreIO);
    EXPECT_FALSE(fs::exists(fs::path(e->Base).parent_path() / "manca"));
    const fs::path cartellaOstacolo = fs::path(e->Base).parent_path() / "ostacolo.xlsx";
    fs::create_directories(cartellaOstacolo / "dentro");
    EXPECT_THROW(cartella.Salva(cartellaOstacolo), vantor::EErroreIO);
    EXPECT_TRUE(fs::is_directory(cartellaOstacolo / "dentro"));
    EXPECT_FALSE(fs::exists(cartellaOstacolo.string() + ".parziale"));

    // A model without isolators: the single empty sheet "Foglio 1".
    const auto vuota = app::CartellaIsolatori(m, *e->Calcolo.GetPSefInput(), inv, 0);
    EXPECT_TRUE(vuota.Fogli().empty());
    const fs::path fv = e->Base + ".IsolatoriVuoto.xlsx";
    vuota.Salva(fv);
    EXPECT_NE(VoceXlsxTi(fv, "xl/workbook.xml").find("<sheet name=\"Foglio 1\""), std::string::npos);
}

// Every look the writer offers, read back by openpyxl: numbers and texts
// (XML's own characters and an accented letter among them), a solid fill
// of a colour and of black, number format, centring, the four thin border
// sides (a second look on a cell adds its borders and replaces its format),
// merged ranges given either corner first, column widths, sheets in the
// order they were added; a number that is not finite is written as 0.
TEST(FoglioXlsx, OgniAspettoRilettoDaOpenpyxl)
{
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) {
        GTEST_SKIP() << "python3-openpyxl non installato";
    }
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "app_foglio_xlsx";
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::TCartellaXlsx c;
    auto& a = c.Aggiungi("Forze & <N>");
    a.Testo(1, 1, "Sollecitazioni");
    a.Testo(1, 2, " a & b < c > d \"q\" è");
    a.Numero(2, 1, 1234.5);
    a.Numero(2, 2, -0.125);
    a.Numero(2, 3, std::nan(""));
    a.Numero(2, 4, HUGE_VAL);
    a.Numero(3, 28, 7);
    app::TStileXlsx celeste;
    celeste.Sfondato = true;
    celeste.Sfondo = 0x87CEEB;
    a.Stile(1, 1, celeste);
    app::TStileXlsx nero;
    nero.Sfondato = true;
    a.Stile(1, 2, nero);
    app::TStileXlsx formato;
    formato.Formato = "###0.00";
    formato.BordoSx = true;
    a.Stile(2, 1, formato);
    app::TStileXlsx altro;
    altro.Formato = "0.000";
    altro.BordoGiu = altro.BordoSu = altro.BordoDx = true;
    a.Stile(2, 1, altro);
    app::TStileXlsx centro;
    centro.Centrato = true;
    a.Stile(1, 3, centro);
    a.Stile(4, 4, celeste); // a cell of a look only
    a.Unisci(1, 3, 1, 5);
    a.Unisci(6, 3, 5, 2);
    a.Larghezza(1, 4500 / 256.0);
    a.Larghezza(28, 3000 / 256.0);
    c.Aggiungi("Secondo").Testo(1, 1, "x");
    const fs::path file = dir / "prova.xlsx";
    c.Salva(file);

    const std::string py =
        "import sys,openpyxl\n"
        "wb=openpyxl.load_workbook(sys.argv[1])\n"
        "print(wb.sheetnames)\n"
        "ws=wb.worksheets[0]\n"
        "print(repr(ws['A1'].value), repr(ws['B1'].value), ws['A2'].value, ws['B2'].value, ws['C2'].value,"
        " ws['D2'].value, ws['AB3'].value, ws['D4'].value)\n"
        "def f(c): x=ws[c].fill; return '%s:%s' % (x.fill_type, x.fgColor.rgb if x.fill_type else '')\n"
        "print(f('A1'), f('B1'), f('D4'), f('A2'))\n"
        "def b(c): x=ws[c].border; return ','.join(str(s.style) for s in (x.left, x.right, x.top, x.bottom))\n"
        "print(b('A2'), b('B2'), ws['A2'].number_format, ws['B2'].number_format)\n"
        "print(ws['C1'].alignment.horizontal, ws['A1'].alignment.horizontal)\n"
        "print(sorted(str(r) for r in ws.merged_cells.ranges))\n"
        "print(round(ws.column_dimensions['A'].width*7), round(ws.column_dimensions['AB'].width*7))\n"
        "print(wb.worksheets[1]['A1'].value)\n";
    std::ofstream(dir / "leggi.py") << py;
    const std::string cmd = "/usr/bin/python3 '" + (dir / "leggi.py").string() + "' '" + file.string() + "'";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char b[512];
        while (std::fgets(b, sizeof b, p))
            out += b;
        ::pclose(p);
    }
    // Widths are compared in the pixels a sheet shows them at (seven a
    // character of the default font).
    EXPECT_EQ(out, "['Forze & <N>', 'Secondo']\n"
                   "'Sollecitazioni' ' a & b < c > d \"q\" è' 1234.5 -0.125 0 0 7 None\n"
                   "solid:FF87CEEB solid:FF000000 solid:FF87CEEB None:\n"
                   "thin,thin,thin,thin None,None,None,None 0.000 General\n"
                   "center None\n"
                   "['B5:C6', 'C1:E1']\n"
                   "123 82\n"
                   "x\n");
}

// The program runs in the user's locale (Qt sets it), where the C library
// prints numbers with the user's decimal comma; the workbook's numbers and
// widths keep their point all the same. An Italian locale is compiled into
// the test's folder when the system has none.
TEST(FoglioXlsx, NumeriColPuntoInLocaleItaliano)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "app_foglio_xlsx_locale";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string prima = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "it_IT.UTF-8")) {
        if (std::system("command -v localedef >/dev/null 2>&1") != 0 ||
            !fs::exists("/usr/share/i18n/locales/it_IT")) {
            GTEST_SKIP() << "nessuna locale italiana disponibile";
        }
        const std::string cmd = "localedef -i it_IT -f UTF-8 '" + (dir / "it_IT.UTF-8").string() + "' >/dev/null 2>&1";
        std::system(cmd.c_str());
        ::setenv("LOCPATH", dir.c_str(), 1);
        if (!std::setlocale(LC_NUMERIC, "it_IT.UTF-8")) {
            ::unsetenv("LOCPATH");
            GTEST_SKIP() << "locale italiana non compilata";
        }
    }
    char virgola[16];
    std::snprintf(virgola, sizeof virgola, "%.1f", 1.5);
    app::TCartellaXlsx c;
    auto& f = c.Aggiungi("Foglio");
    f.Numero(1, 1, 1234.5);
    f.Larghezza(1, 4500 / 256.0);
    const fs::path file = dir / "locale.xlsx";
    c.Salva(file);
    std::setlocale(LC_NUMERIC, prima.c_str());
    ::unsetenv("LOCPATH");
    EXPECT_STREQ(virgola, "1,5"); // the locale does bite the C library
    const std::string x = VoceXlsxTi(file, "xl/worksheets/sheet1.xml");
    EXPECT_NE(x.find("<v>1234.5</v>"), std::string::npos) << x;
    // 4500/256 characters are 123 pixels, stored as 123/7 characters in
    // 1/256 steps.
    EXPECT_NE(x.find("width=\"17.5703125\""), std::string::npos) << x;
}

// The window's buttons by design code: D.M. 2018 names the ultimate state
// SLV and adds SLO and SLC; the 1996 code has no SLE rare; the others keep
// SLU and leave SLO and SLC out.
TEST(TabellaIsolatori, PulsantiPerNormativa)
{
    struct TCasoTi {
        vantor::TNormativa norma;
        const char* primo;
        const char* terzo;
        bool terzoAbilitato, sloSlc;
    };
    const TCasoTi casi[] = {
        {vantor::TNormativa::DM2018, "Crea Combinazioni SLV", "Crea Combinazioni SLE caratteristiche", true, true},
        {vantor::TNormativa::DM2008, "Crea Combinazioni SLV", "Crea Combinazioni SLE caratteristiche", true, true},
        {vantor::TNormativa::Eurocodici, "Crea Combinazioni SLU", "Crea Combinazioni SLE caratteristiche", true, false},
        {vantor::TNormativa::Norm2, "Crea Combinazioni SLU", "Crea Combinazioni SLE rare", false, false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(int(k.norma));
        nubrel::TInputMovra m;
        m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = k.norma;
        const auto p = app::PulsantiIsolatori(m);
        ASSERT_EQ(p.size(), 7u);
        EXPECT_EQ(p[0].Caption, k.primo);
        EXPECT_EQ(p[0].Suffisso, ".IsolatoriSLU.xlsx");
        EXPECT_EQ(p[0].TipoVer, 0);
        EXPECT_EQ(p[2].Caption, k.terzo);
        EXPECT_EQ(p[2].Abilitato, k.terzoAbilitato);
        EXPECT_EQ(p[5].Suffisso, ".IsolatoriSLO.xlsx");
        EXPECT_EQ(p[5].TipoVer, 9);
        EXPECT_EQ(p[6].TipoVer, 8);
        EXPECT_EQ(p[5].Visibile, k.sloSlc);
        EXPECT_EQ(p[6].Visibile, k.sloSlc);
    }
}
