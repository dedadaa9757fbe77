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

// The number a sheet's XML holds in cell `ref`; NaN when it holds none.
double NumeroCellaTi(const std::string& xml, const std::string& ref)
{
    const std::regex re("<c r=\"" + ref + "\"[^>]*><v>([^<]*)</v>");
    std::smatch m;
    return std::regex_search(xml, m, re) ? std::stod(m[1].str()) : std::nan("");
}

std::string TestoCellaTi(const std::string& xml, const std::string& ref)
{
    const std::regex re("<c r=\"" + ref + "\"[^>]*t=\"inlineStr\"><is><t[^>]*>([^<]*)</t>");
    std::smatch m;
    return std::regex_search(xml, m, re) ? m[1].str() : std::string();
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
    EXPECT_EQ(TestoCellaTi(x, "A1"), "Sollecitazioni");
    EXPECT_EQ(TestoCellaTi(x, "B1"), "ASCISSA [cm]");
    EXPECT_EQ(TestoCellaTi(x, "C1"), "Combinazioni");
    EXPECT_NE(x.find("<mergeCell ref=\"C1:" + app::RiferimentoXlsx(1, k + 2) + "\"/>"), std::string::npos);
    EXPECT_EQ(NumeroCellaTi(x, "C2"), 1);
    const char* blocchi[6] = {"A3", "A8", "A13", "A18", "A23", "A28"};
    const char* nomi[6] = {"N [daN]", "Mt [daNm]", "M 1-3 [daNm]", "T 1-3 [daN]", "M 1-2 [daNm]", "T 1-2 [daN]"};
    for (int q = 0; q < 6; ++q)
        EXPECT_EQ(TestoCellaTi(x, blocchi[q]), nomi[q]);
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
        EXPECT_EQ(TestoCellaTi(x, app::RiferimentoXlsx(2, fisse + 3)), "U 1");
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
