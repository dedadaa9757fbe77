// The PREM beam line in memory: the example beam line with its zones and
// capacity-design shears, the envelopes of a span with forces laid by hand,
// its own file, and the check lines printed to the report (read back by
// unrtf) and shown in an inspector. The figures by hand:
// riferimenti/classe_prem.py.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "modules/prem/TTPREM_class.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Rtfdoc.h"

using namespace prem;
namespace fs = std::filesystem;
using Z = TTPREM_Campata_ZonaDati;

namespace {

fs::path CartellaClasse()
{
    const fs::path p = fs::path(MOVRA_TEST_TMP) / "prem_classe";
    fs::create_directories(p);
    return p;
}

// The example's span with shears rising along it in one ultimate kind:
// V2 = 1000 (k + 1) at section k, GAM 1.3 (design shear = |V2|), and in a
// second kind 2500 at the "S" section only.
TTPREM_CL ConTagli()
{
    TTPREM_CL p(true, false);
    auto& c = p.Travate.Camp[0];
    for (int k = 0; k < 8; ++k)
        c.Soll[TS_SLU_nosism_V2_max][0][k].V2 = -1000.0f * (k + 1);
    c.Soll[TS_SLU_sism_V2_max][0][1].V2 = 2500;
    for (int k = 0; k < 8; ++k) {
        c.Soll[TS_SLU_ini][0][k].V2 = 100.0f * (k + 1);
        c.Soll[TS_SLU_ini][0][k].M3 = 13000.0f * (k % 4);
        c.Soll[TS_SLE_rare][0][k].M3 = k == 5 ? -7000.0f : 300.0f * k;
        c.Soll[TS_SLE_quasiperm][0][k].FRE = k == 2 ? -0.35f : 0.1f * k;
    }
    c.Soll[TS_SLU_ini][0][1].N = -400;
    c.Soll[TS_SLU_ini][0][6].N = 250;
    return p;
}

} // namespace

TEST(ClassePrem, TravataDiEsempio)
{
    TTPREM_CL vuota;
    EXPECT_EQ(vuota.ReleaseFilePREM, 3);
    EXPECT_EQ(vuota.P_NumCampate(), 0);
    EXPECT_EQ(vuota.NumComb(TS_SLU_ini), 0);

    const TTPREM_CL p(true, false);
    EXPECT_EQ(p.Travate.NameTrav, "New_Travata");
    EXPECT_EQ(p.P_NumCampate(), 1);
    EXPECT_FLOAT_EQ(p.Get_BsezCampata(1), 300.0f);
    EXPECT_FLOAT_EQ(p.Get_HsezCampata(1), 400.0f);
    struct Caso {
        Z zona;
        int s, d;
    };
    for (const Caso& k : {Caso{Z::ZD_Appoggi, 1, 6}, Caso{Z::ZD_Campata, 2, 5}, Caso{Z::ZD_Mezzeria, 3, 4}}) {
        EXPECT_EQ(p.IdSezInizio(1, k.zona, 0), k.s);
        EXPECT_EQ(p.IdSezFine(1, k.zona, 0), k.d);
    }
    for (int t = 0; t < NumTipiSoll; ++t)
        EXPECT_EQ(p.NumComb(static_cast<TPREM_TipoSoll>(t)), 1);
    EXPECT_EQ(p.MomMaxSLU(1, Z::ZD_Campata, 0), 0.0f);
    EXPECT_EQ(p.NormaleEstremi(1), 0.0f);
    float vIn, vFi;
    p.TaglioGerarchia(1, vIn, vFi);
    // Vm1 = 1e6 / 500 = 2000, Vm2 = 3e6 / 500 = 6000, gravity shear 12000
    EXPECT_FLOAT_EQ(vIn, 18000.0f);
    EXPECT_FLOAT_EQ(vFi, 10000.0f);
    EXPECT_THROW(p.Get_BsezCampata(2), vantor::ERangeError);

    // The random example: the same forces on every run, within their ranges.
    const TTPREM_CL a(true, true), b(true, true);
    EXPECT_TRUE(a.Travate == b.Travate);
    for (const auto& r : a.Travate.Camp[0].Soll[TS_SLE_rare][0]) {
        EXPECT_GE(r.M3, 0.0f);
        EXPECT_LT(r.FRE, 100.0f);
        EXPECT_GE(r.FRE, -100.0f);
    }
}

TEST(ClassePrem, InviluppiETagli)
{
    const TTPREM_CL p = ConTagli();
    float vIn, vFi, v;
    // Supports at sections 1 and 6, m = (1 + 6) / 2 = 3: rows 1..4 and 3..6.
    p.TaglioEstremiSLU(1, vIn, vFi);
    EXPECT_FLOAT_EQ(vIn, 5000.0f);
    EXPECT_FLOAT_EQ(vFi, 7000.0f);
    p.TaglioCampataSLU(1, v);
    EXPECT_FLOAT_EQ(v, 6000.0f);
    // At the supports the design shears of "S" and "D" (first phase: |V2| of
    // rows 1 and 6); inside, on the line from the support's section to the
    // first section past x.
    EXPECT_FLOAT_EQ(p.TaglioAscissaInizioIni(1, 0), 200.0f);
    EXPECT_FLOAT_EQ(p.TaglioAscissaFineIni(1, 0), 700.0f);
    EXPECT_NEAR(p.TaglioAscissaInizioIni(1, 150), 345.94595f, 1e-3);
    EXPECT_NEAR(p.TaglioAscissaFineIni(1, 350), 554.05405f, 1e-3);
    // Ultimate: the larger kind wins, and never below the support's own.
    EXPECT_FLOAT_EQ(p.TaglioAscissaInizio(1, 0), 2500.0f);
    EXPECT_NEAR(p.TaglioAscissaInizio(1, 150), 3459.4595f, 1e-2);
    EXPECT_NEAR(p.TaglioAscissaInizio(1, 350), 5480.5195f, 1e-2);
    EXPECT_NEAR(p.TaglioAscissaFine(1, 350), 7000.0f, 1e-3);
    // First-phase moment over the mid-span sections 3..4: |M3| x 1.3 / 1.3
    EXPECT_FLOAT_EQ(p.MomMaxMezzeriaIni(1), 39000.0f);
    EXPECT_FLOAT_EQ(p.NormaleEstremi(1), -4000.0f);
    // Rare moments: largest magnitude over 2..5 is -7000; at the supports
    // the larger of rows 1 and 6 (300, 1800).
    EXPECT_FLOAT_EQ(p.MomMaxRara(1, Z::ZD_Campata), -7000.0f);
    EXPECT_FLOAT_EQ(p.MomMaxRara(1, Z::ZD_Appoggi), 1800.0f);
    EXPECT_FLOAT_EQ(p.MomMinRara(1, Z::ZD_Appoggi), 0.0f);
    EXPECT_FLOAT_EQ(p.FrecciaMaxQP(1, Z::ZD_Campata), 0.5f);
    EXPECT_FLOAT_EQ(p.FrecciaMaxQP(1, Z::ZD_Mezzeria), 0.4f);
}

TEST(ClassePrem, FileProprio)
{
    const TTPREM_CL p = ConTagli();
    const fs::path f = CartellaClasse() / "travata.trp";
    p.FileSalva(f);
    TTPREM_CL l;
    EXPECT_EQ(l.FileApri(f), 0);
    EXPECT_EQ(l.ReleaseFilePREM, 1);
    // The stored form keeps neither the fire and exceptional kinds nor the
    // empty first one.
    TTPREM_Travata atteso = p.Travate;
    for (int t = TS_Nessuno; t <= TS_SLU_eccez_M3_Min; t = t == TS_Nessuno ? TS_SLU_fuoco_N_Max : t + 1)
        atteso.Camp[0].Soll[t].clear();
    // A serviceability row keeps N, M2, M3, CMB, QP/R and FRE only.
    for (int t : {TS_SLE_quasiperm, TS_SLE_frequenti, TS_SLE_rare})
        for (auto& r : atteso.Camp[0].Soll[t][0])
            r.V2 = r.V3 = r.M1 = r.GAM = 0;
    EXPECT_TRUE(l.Travate == atteso);

    // A stored release other than 1 is not read and leaves the object as it was.
    vantor::TFlussoMemoria m;
    p.StreamScrive(m);
    m.SalvaSuFile(CartellaClasse() / "release3.trp");
    TTPREM_CL e(true, false);
    EXPECT_EQ(e.FileApri(CartellaClasse() / "release3.trp"), 1);
    EXPECT_TRUE(e.Travate == TTPREM_CL(true, false).Travate);
    vantor::TFlussoMemoria r256;
    r256.ScriviInteger(256);
    r256.Posiziona(0);
    EXPECT_THROW(e.StreamLegge(r256), vantor::ERangeError);
}

namespace {

struct InspectorProva : IInspectorPrem {
    struct Riga {
        int padre;
        std::string caption, valore;
        int img, err;
    };
    std::vector<Riga> righe;
    std::vector<int> collassate;
    Voce* AggiungiVoce(Voce* padre, const std::string& caption, const std::string& valore, int img, int err) override
    {
        righe.push_back({static_cast<int>(reinterpret_cast<intptr_t>(padre)) - 1, caption, valore, img, err});
        return reinterpret_cast<Voce*>(static_cast<intptr_t>(righe.size()));
    }
    void Collassa(Voce* v) override { collassate.push_back(static_cast<int>(reinterpret_cast<intptr_t>(v)) - 1); }
};

std::string Esegui(const std::string& comando)
{
    std::string out;
    if (FILE* p = popen(comando.c_str(), "r")) {
        std::array<char, 4096> b;
        while (std::size_t n = fread(b.data(), 1, b.size(), p))
            out.append(b.data(), n);
        pclose(p);
    }
    return out;
}

TPREM_ClassDatiVer RigheProva()
{
    TPREM_ClassDatiVer d;
    d.Add("Verifica a taglio del traliccio", "", "S= 1.250", 0, -1);
    d.Add("Taglio di calcolo", "[KN]", "12.50", -1, -1);
    d.Add("Coefficiente di sicurezza", "", "1.25", -1, 0);
    d.Add("Esito della verifica", "", "Verificato", -1, -1);
    return d;
}

} // namespace

TEST(RigheVerifica, InspectorERtf)
{
    const TPREM_ClassDatiVer d = RigheProva();
    InspectorProva ins;
    d.VisVer(ins, nullptr, true);
    ASSERT_EQ(ins.righe.size(), 4u);
    EXPECT_EQ(ins.righe[0].padre, -1);
    EXPECT_EQ(ins.righe[0].valore, "S= 1.250");
    EXPECT_EQ(ins.righe[0].img, 0);
    EXPECT_EQ(ins.righe[1].caption, "Taglio di calcolo [KN]");
    // An empty unit leaves a caption ending with one blank.
    EXPECT_EQ(ins.righe[2].caption, "Coefficiente di sicurezza ");
    EXPECT_EQ(ins.righe[2].err, 0);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(ins.righe[i].padre, 0);
    EXPECT_EQ(ins.collassate, std::vector<int>{0});
    EXPECT_THROW(TPREM_ClassDatiVer{}.VisVer(ins, nullptr, false), vantor::ERangeError);

    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf non installato";
    const fs::path f = CartellaClasse() / "righe.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2, 2, true, false, 0, 0, 0, 1, "", false, false));
    d.StampaRtf();
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    const std::string html = Esegui("unrtf --html '" + f.string() + "' 2>/dev/null");
    EXPECT_NE(html.find("<b>Verifica a taglio del traliccio</b>"), std::string::npos) << html;
    EXPECT_EQ(html.find("S= 1.250"), std::string::npos);
    EXPECT_NE(html.find("Taglio di calcolo"), std::string::npos);
    // Tab stops at 1, 12 and 14.5 cm (567, 6803, 8220 twips) and the lines
    // tab, description, tab ": " value, tab unit.
    std::ifstream in(f, std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), {}};
    const int tab1 = 567, tab12 = 6803, tab145 = 8220;
    EXPECT_NE(rtf.find("\\tx" + std::to_string(tab1) + "\\tx" + std::to_string(tab12) + "\\tx" + std::to_string(tab145)),
              std::string::npos);
    EXPECT_NE(rtf.find("\\tab Taglio di calcolo\\tab : 12.50\\tab [KN]"), std::string::npos);
    EXPECT_NE(rtf.find("\\tab Esito della verifica\\tab : Verificato\\tab "), std::string::npos);
}
