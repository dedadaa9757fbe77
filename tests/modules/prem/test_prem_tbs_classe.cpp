// The TBS beam line: a new and an example line, the bars of a span laid
// from its typology, the stirrups between the supports, where the lattice's
// halved pitch ends, the design steps, its own file by release and the
// ".prm" exchange. The figures by hand: riferimenti/tbs_classe.py.
#include <gtest/gtest.h>

#include <filesystem>

#include "modules/prem/TTBS2_class.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace prem;
namespace fs = std::filesystem;

namespace {

fs::path CartellaTbs()
{
    const fs::path p = fs::path(MOVRA_TEST_TMP) / "prem_tbs";
    fs::create_directories(p);
    return p;
}

// The example's span (500 cm, supports 30 cm wide, 30 x 40) as the only one.
TTBS2_CL Esempio()
{
    TTBS2_CL t;
    t.Inizializza(true, false);
    return t;
}

bool Uguali(const TTBS2_CL& a, const TTBS2_CL& b)
{
    return a.ReleaseFileTBS2 == b.ReleaseFileTBS2 && a.MatCLS == b.MatCLS && a.DG == b.DG &&
           a.Vett_IdParam == b.Vett_IdParam && a.Tipi == b.Tipi && a.Geo == b.Geo && a.VF1.Camp == b.VF1.Camp &&
           a.VF2.Camp == b.VF2.Camp && a.Travate.NameTrav == b.Travate.NameTrav &&
           a.Travate.Camp.size() == b.Travate.Camp.size();
}

} // namespace

TEST(ClasseTbs, NuovaEDiEsempio)
{
    const TTBS2_CL n;
    EXPECT_EQ(n.ReleaseFileTBS2, 18);
    EXPECT_TRUE(n.Vett_IdParam.empty());
    EXPECT_TRUE(n.Geo.empty());
    EXPECT_TRUE(n.VF1.Camp.empty());
    EXPECT_EQ(n.Tipi.Params[0].Nome, "Tbs3");
    EXPECT_EQ(n.Tipi.Params[1].Nome, "Tbs1");
    EXPECT_EQ(n.Tipi.Params[2].Nome, "Tbs2");
    EXPECT_EQ(n.Tipi.Params[3].Nome, "");
    EXPECT_EQ(n.MatCLS.PesoUnita, 2400.0f);
    EXPECT_EQ(n.DG.COMOG, 15);
    EXPECT_FLOAT_EQ(n.DG.Gm2_Steel, 1.25f);
    EXPECT_EQ(quarnet::SteelPackNomeFile, "Nuovo.sb2");

    const TTBS2_CL e = Esempio();
    ASSERT_EQ(e.Geo.size(), 1u);
    EXPECT_EQ(e.Vett_IdParam, std::vector<int32_t>{0});
    const auto& g = e.Geo[0];
    // TBS3: 400 - 25 - 30 mm high, 300 - 2 x 25 wide.
    EXPECT_FLOAT_EQ(g.Ret_H, 345.0f);
    EXPECT_FLOAT_EQ(g.Ret_B, 250.0f);
    EXPECT_EQ(g.Ret_NumVDim, 2);
    EXPECT_EQ(g.Pio_Step, 1000);
    EXPECT_EQ(g.Ret_Step, 400);
    EXPECT_EQ(g.Staf_c_Fi, 8);
    EXPECT_EQ(g.Staf_c_Step, 250);
    // Support stirrups: min(250, 225, (400 - 25) / 4 = 93.75 -> 94, 24 x 8, 8 x 16) = 94.
    EXPECT_EQ(g.Staf_Step, 94);
    EXPECT_EQ(g.Staf_Num, 7);
    // Running: (4700 - 2 x 6 x 94) / 250 = 14.288 -> 14, less 1.
    EXPECT_EQ(g.Staf_c_Num, 13);
    EXPECT_EQ(g.App_Num, 0);
    EXPECT_EQ(e.VF1.Camp.size(), 1u);
    EXPECT_EQ(e.VF2.Camp.size(), 1u);
}

TEST(ClasseTbs, BarreDallaTipologia)
{
    TTBS2_CL e = Esempio();
    // TBS2 takes the base's thickness for the lattice height.
    e.AggiornaTipologia(0, 2);
    EXPECT_FLOAT_EQ(e.Geo[0].Ret_H, 365.0f);
    EXPECT_EQ(e.Vett_IdParam[0], 2);
    struct Caso {
        int inf, app;
    };
    for (const Caso& k : {Caso{1, 1}, Caso{3, 1}, Caso{4, 0}, Caso{0, 2}}) {
        e.Tipi.Params[2].Inf_NumDef = k.inf;
        e.AggiornaTipologia(0, 2);
        EXPECT_EQ(e.Geo[0].App_Num, k.app) << k.inf;
    }
    e.VF1.Camp[0].V02_Fatta = true;
    e.AggiornaTipologia(0, 1);
    EXPECT_FALSE(e.VF1.Camp[0].V02_Fatta);
    EXPECT_THROW(e.AggiornaTipologia(0, 10), vantor::ERangeError);
    EXPECT_THROW(e.AggiornaTipologia(1, 0), vantor::ERangeError);
}

TEST(ClasseTbs, StaffeEPassoDimezzato)
{
    TTBS2_CL e = Esempio();
    auto& c = e.Travate.Camp[0];
    // 45 cm deep, stirrups at 100: ceil(450 / 100) + 2 = 7, at least 8 when asked.
    c.Geo_H = 45;
    e.Geo[0].Staf_Step = 100;
    e.Calcola_Staf_Num(0);
    EXPECT_EQ(e.Geo[0].Staf_Num, 7);
    e.Tipi.Params[0].Staf_NumMin = 8;
    e.Calcola_Staf_Num(0);
    EXPECT_EQ(e.Geo[0].Staf_Num, 8);
    // Default pitch: min(400, 225), (500 - 25) / 4 = 118.75 -> 119, 24 x 8, 8 x 16.
    c.Geo_H = 50;
    e.Tipi.Params[0].Staf_c_StepDef = 400;
    e.Geo[0].Staf_c_Fi = 8, e.Geo[0].Sup_Fi = 16, e.Geo[0].Inf_Fi = 20;
    e.CalcolaDefaultStaffeAppoggio(0, true);
    EXPECT_EQ(e.Geo[0].Staf_Step, 119);

    // The halved pitch ends 2 x 100 + 2 x 120 mm past the lattice's start,
    // 90 mm before the "S" face; symmetric at the "D" face.
    TTBS2_CL f = Esempio();
    float sx = 0, dx = 0;
    f.TrovaAscisseFinePassoDimezzato(1, sx, dx);
    EXPECT_NEAR(sx, 50.0f, 1e-4);
    EXPECT_NEAR(dx, 450.0f, 1e-4);

    // Without support stretches ("S" and "D" the end sections): the whole
    // clear span for running stirrups, no halved-pitch ends.
    TTBS2_CL g = Esempio();
    g.Travate.Camp[0].Ax = {{"S", 0}, {"2", 250}, {"D", 500}};
    g.Calcola_Staf_c_Num(0);
    EXPECT_EQ(g.Geo[0].Staf_c_Num, 19); // 5000 / 250 - 1
    g.TrovaAscisseFinePassoDimezzato(1, sx, dx);
    EXPECT_EQ(sx, 0.0f);
    EXPECT_EQ(dx, 0.0f);
}

TEST(ClasseTbs, PassiDiProgetto)
{
    TTBS2_CL e = Esempio();
    auto& g = e.Geo[0];
    const auto& t = e.Tipi.Params[0];
    // Bottom bars: one short of the largest diameter, so one bar more at the smallest.
    g.Inf_Fi = static_cast<uint8_t>(t.Inf_FiMax - 1);
    g.Inf_Num = 3;
    EXPECT_TRUE(e.AumentaArmaturaInferiore(0));
    EXPECT_EQ(g.Inf_Num, 4);
    EXPECT_EQ(g.Inf_Fi, t.Inf_FiMin);
    EXPECT_EQ(g.App_Num, 0);
    g.Inf_Fi = t.Inf_FiMax;
    g.Inf_Num = t.Inf_NumMax;
    EXPECT_FALSE(e.AumentaArmaturaInferiore(0));

    g.Sup_Fi = t.Sup_FiMax, g.Sup_Num = 3, g.Ret_Fi = 18, g.Ret_Step = 370;
    EXPECT_TRUE(e.AumentaArmaturaSuperiore(0));
    EXPECT_EQ(g.Sup_Num, 4);
    EXPECT_EQ(g.Ret_Fi, t.Ret_FiMin);
    EXPECT_EQ(g.Ret_Step, t.Ret_StepDef);

    // The lattice's walk: halved points up to 5, doubled (the points grow
    // again), a larger diameter, then the pitch and one more lattice.
    g.Ret_NumVDim = 4, g.Ret_Raddoppio = false, g.Ret_Fi = 18, g.Ret_Step = 410, g.Ret_Num = 2;
    std::vector<std::string> passi;
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(e.AumentaReticolare(0, false));
        passi.push_back(std::to_string(g.Ret_NumVDim) + (g.Ret_Raddoppio ? "R" : "") + "/" + std::to_string(g.Ret_Fi) +
                        "/" + std::to_string(g.Ret_Step) + "/" + std::to_string(g.Ret_Num));
    }
    EXPECT_EQ(passi, (std::vector<std::string>{"5/18/410/2", "2R/18/410/2", "3R/18/410/2", "4R/18/410/2",
                                               "5R/18/410/2", "2/20/410/2"}));
    // At the largest diameter, doubled and with 5 points: the pitch, 10 mm down.
    g.Ret_NumVDim = 5, g.Ret_Raddoppio = true, g.Ret_Fi = t.Ret_FiMax, g.Ret_Step = 410;
    ASSERT_TRUE(e.AumentaReticolare(0, false));
    EXPECT_EQ(g.Ret_Step, 400);
    EXPECT_EQ(g.Ret_Fi, t.Ret_FiMin);
    EXPECT_EQ(g.Ret_NumVDim, 2);
    // At the least pitch: one lattice more, back to the starting pitch.
    g.Ret_NumVDim = 5, g.Ret_Raddoppio = true, g.Ret_Fi = t.Ret_FiMax, g.Ret_Step = t.Ret_StepMin;
    ASSERT_TRUE(e.AumentaReticolare(0, false));
    EXPECT_EQ(g.Ret_Num, 3);
    EXPECT_EQ(g.Ret_Step, t.Ret_StepDef);
    // Only the pitch: the halved points never grow, no lattice is added.
    g.Ret_NumVDim = 2, g.Ret_Step = 400, g.Ret_Num = 2;
    EXPECT_FALSE(e.AumentaReticolare(0, true));
    EXPECT_EQ(g.Ret_NumVDim, 2);
    EXPECT_TRUE(e.AumentaReticolare(0, false));
}

TEST(ClasseTbs, FileEScambioPrm)
{
    TTBS2_CL e = Esempio();
    e.Geo[0].Sup_Num = 5;
    e.VF1.Camp[0].V03_Fatta = true, e.VF1.Camp[0].V03_fs = 1.2f;
    e.VF2.Camp[0].V04_Fatta = true;
    const fs::path f = CartellaTbs() / "Nuovo.sb2";
    e.FileSalva(f);
    TTBS2_CL l;
    EXPECT_EQ(l.FileApri(f), 0);
    EXPECT_TRUE(Uguali(l, e));
    EXPECT_TRUE(l.Travate == e.Travate || l.Travate.Camp[0].Ax == e.Travate.Camp[0].Ax);

    // A release-3 object is written again in its layout, with the 298 zero bytes after the concrete.
    TTBS2_CL v3 = Esempio();
    v3.ReleaseFileTBS2 = 3;
    vantor::TFlussoMemoria m;
    v3.StreamScrive(m);
    vantor::TFlussoMemoria solo;
    static_cast<const TTPREM_CL&>(v3).StreamScrive(solo);
    const std::size_t dopoCls = 4 + solo.Dati().size() + 156;
    EXPECT_TRUE(std::all_of(m.Dati().begin() + dopoCls, m.Dati().begin() + dopoCls + 298, [](uint8_t b) { return b == 0; }));
    m.Posiziona(0);
    TTBS2_CL l3;
    l3.StreamLegge(m);
    EXPECT_TRUE(m.Fine());
    EXPECT_EQ(l3.ReleaseFileTBS2, 3);
    EXPECT_EQ(l3.Geo[0].Staf_c_Num, 0); // not in a release-3 layout
    EXPECT_EQ(l3.Geo[0].Sup_Num, v3.Geo[0].Sup_Num);

    // A newer release or a damaged file leaves the object as it was.
    vantor::TFlussoMemoria nuovo;
    nuovo.ScriviInteger(19);
    nuovo.SalvaSuFile(CartellaTbs() / "nuovo.sb2");
    TTBS2_CL intatto = Esempio();
    EXPECT_THROW(intatto.FileApri(CartellaTbs() / "nuovo.sb2"), vantor::EVersioneFile);
    EXPECT_EQ(intatto.Geo.size(), 1u);

    // ".prm": four spans, every one of typology 0.
    TTPREM_Travata t;
    t.NameTrav = "00100001";
    t.Nodi = {1, 5};
    for (int k = 0; k < 4; ++k)
        t.Camp.push_back(Esempio().Travate.Camp[0]);
    t.PremEsporta(CartellaTbs() / "quattro.prm");
    TTBS2_CL p;
    p.PremImporta(CartellaTbs() / "quattro.prm");
    EXPECT_EQ(p.Vett_IdParam, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(p.Geo.size(), 4u);
    EXPECT_EQ(p.Travate.Nodi, (std::vector<int32_t>{1, 0, 0, 0, 5}));
    p.PremEsporta(CartellaTbs() / "ritorno.prm");
    TTPREM_Travata r;
    r.PremImporta(CartellaTbs() / "ritorno.prm");
    EXPECT_EQ(r.NumCampate(), 4);
    EXPECT_EQ(r.Camp[3].Ax, t.Camp[3].Ax);
}
