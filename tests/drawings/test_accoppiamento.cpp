// The coupling-beam sheet: anchorage, the two diagonal bundles and their
// ties, the two cross-sections, the bar schedules, a beam without diagonals
// and one too shallow for them, the sheet through the DXF check, and the
// phase drawing a span's coupling beam from its check record. Expected
// values from riferimenti/accoppiamento.py (worked by hand from the cases).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/archive/UGestioneArchivi.h"
#include "app/tools/URiepilogoEsempio.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/members/UTraveAccoppiamento.h"
#include "drawings/UDxfTraveAccoppiamento.h"
#include "drawings/distinte/UDisegnoDistintaFerri.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFaseTraviAccoppiamento.h"
#include "drawings/UGraficizzazioneEntita.h"
#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "drawings/accoppiamento/UDisegnoTraveAccoppiamento.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/vantor2/Materiali.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"
#include "support/guardia_preferenze.h"

using namespace drawings;
using namespace drawings::accoppiamento;
namespace fs = std::filesystem;

namespace accoppiamento_test {

const fs::path kScript = fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/accoppiamento.py";

// The reference values: "key v1 v2 ..." a line.
const std::map<std::string, std::vector<double>>& Riferimento()
{
    static const auto v = [] {
        std::map<std::string, std::vector<double>> m;
        FILE* f = popen((std::string(controllo_dxf::kPython) + " '" + kScript.string() + "' valori").c_str(), "r");
        if (!f) return m;
        char riga[512];
        while (fgets(riga, sizeof riga, f)) {
            std::istringstream in(riga);
            std::string k;
            in >> k;
            for (double x; in >> x;) m[k].push_back(x);
        }
        pclose(f);
        return m;
    }();
    return v;
}
// The check's cage axis and the drawn bars of a beam of the example,
// worked by the script from its geometry and the check's cage.
std::map<std::string, std::vector<double>> RiferimentoAsse(const TInpDisegnoTraveAcc& in)
{
    std::map<std::string, std::vector<double>> m;
    std::ostringstream cmd;
    cmd << controllo_dxf::kPython << " '" << kScript.string() << "' asse " << in.L << ' ' << in.H << ' ' << in.c << ' '
        << int(in.DiamDiag) << ' ' << in.DistanzaLembi << ' ' << (in.UltimoPiano ? 1 : 0) << ' ' << in.Cls.fck / 10
        << ' ' << in.AcciaioLong.fyk / 10;
    FILE* f = popen(cmd.str().c_str(), "r");
    if (!f) return m;
    char riga[512];
    while (fgets(riga, sizeof riga, f)) {
        std::istringstream r(riga);
        std::string k;
        r >> k;
        for (double x; r >> x;) m[k].push_back(x);
    }
    pclose(f);
    return m;
}

double Rif(const std::string& k, std::size_t i = 0)
{
    const auto& m = Riferimento();
    const auto it = m.find(k);
    if (it == m.end() || i >= it->second.size()) {
        ADD_FAILURE() << "valore di riferimento mancante: " << k;
        return NAN;
    }
    return it->second[i];
}

// The cases of the script: "diag", "ultimo", "senza", "bassa".
TInpDisegnoTraveAcc Caso(const std::string& nome)
{
    TInpDisegnoTraveAcc in;
    in.L = 120, in.H = 80, in.B = 30, in.c = 3, in.Lsx = 200, in.Ldx = 200;
    in.DiamSup = 16, in.DiamInf = 16, in.NumSup = 3, in.NumInf = 4, in.DiamPelle = 12;
    in.DiamStaffePelle = 8, in.PassoStaffePelle = 10;
    in.DiamDiag = 20, in.BarreLarghezza = 2, in.BarreIntermedie = 0, in.DistanzaLembi = 10, in.LarghezzaFascio = 16;
    in.DiamStaffeDiag = 10, in.PassoStaffeDiag = 10;
    in.SenoAlfa = static_cast<float>(Rif("diag.sena"));
    in.Cls = vantor2::MaterClsDaClasse(25, 30);
    in.AcciaioLong.Nome = "B450C";
    in.AcciaioLong.fyk = 4500;
    in.AcciaioTrasv = in.AcciaioLong;
    in.Ni = 11, in.Nf = 12, in.Zi = 300;
    in.NomePiano = "Piano 1";
    if (nome == "ultimo") in.UltimoPiano = true;
    if (nome == "senza") in.DiamDiag = 0;
    if (nome == "bassa") in.H = 25;
    return in;
}

TGraficizzTAcc Disegno(const std::string& nome)
{
    TGraficizzTAcc g;
    DisegnaTraveAccoppiamento(Caso(nome), g);
    return g;
}

float YIn(const TArrayPoints& b, float x) { return b[0].Y + (b[1].Y - b[0].Y) * (x - b[0].X) / (b[1].X - b[0].X); }

// How far a bar runs past the wall faces (along itself).
std::pair<float, float> FuoriFacce(const TArrayPoints& b, float L)
{
    return {DistanzaPunti(b[0].X, b[0].Y, 0, YIn(b, 0)), DistanzaPunti(b[1].X, b[1].Y, L, YIn(b, L))};
}

std::string Etichetta(double n, double phi, double l)
{
    return std::to_string(std::lround(n)) + "Ø" + std::to_string(std::lround(phi)) + "  L = " +
           std::to_string(static_cast<long long>(std::nearbyint(l)));
}

TEST(TraveAccoppiamentoDisegno, Ancoraggio)
{
    const auto in = Caso("diag");
    EXPECT_NEAR(AncoraggioTraveAcc(in, 16), Rif("anc.16"), 2e-3);
    EXPECT_NEAR(AncoraggioTraveAcc(in, 20), Rif("anc.20"), 2e-3);
    // No concrete strength, no bond: 1.5 times the 40 diameters.
    {
        TInpDisegnoTraveAcc senza;
        senza.AcciaioLong.fyk = 4500;
        EXPECT_FLOAT_EQ(AncoraggioTraveAcc(senza, 20), 120);
    }
    // A diagonal bar's end: 1.5 lbd of its bond, good and poor.
    EXPECT_NEAR(AncoraggioDiagonaleTraveAcc(in, 20, true), Rif("diag.anc_regola", 0), 2e-3);
    EXPECT_NEAR(AncoraggioDiagonaleTraveAcc(in, 20, false), Rif("diag.anc_regola", 1), 2e-3);
    // Poor bond under the Eurocodes: eta1 0.7 (the Italian codes: fbd / 1.5).
    {
        auto ec = in;
        ec.Aderenza.Norma = vantor::TNormativa::Eurocodici;
        EXPECT_NEAR(AncoraggioDiagonaleTraveAcc(ec, 20, false), Rif("diag.anc_regola_ec"), 2e-3);
        EXPECT_LT(AncoraggioDiagonaleTraveAcc(ec, 20, false), AncoraggioDiagonaleTraveAcc(in, 20, false));
    }
    // The bond at the faces of the 80 deep beam: 30 cm below its top.
    EXPECT_TRUE(BuonaAderenzaDiagonale(in, 16.25f));
    EXPECT_TRUE(BuonaAderenzaDiagonale(in, 50));
    EXPECT_FALSE(BuonaAderenzaDiagonale(in, 50.1f));
    EXPECT_FALSE(BuonaAderenzaDiagonale(in, 74.88f));
}

TEST(TraveAccoppiamentoDisegno, FasciDiagonali)
{
    for (const std::string nome : {"diag", "ultimo"}) {
        SCOPED_TRACE(nome);
        const auto in = Caso(nome);
        const auto g = Disegno(nome);
        const auto& b = g.Arm_Long_SiArDia_Lembi.VPol;
        ASSERT_EQ(b.size(), 4u);
        EXPECT_TRUE(g.Arm_Long_SiArDia_Par.VPol.empty()); // no intermediate row
        EXPECT_TRUE(g.Avvisi.empty());
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(b[i].size(), 2u);
            const std::string k = std::to_string(i + 1);
            if (nome == "diag") {
                EXPECT_NEAR(b[i][0].X, Rif("diag.b" + k, 0), 2e-3);
                EXPECT_NEAR(b[i][0].Y, Rif("diag.b" + k, 1), 2e-3);
                EXPECT_NEAR(b[i][1].X, Rif("diag.b" + k, 2), 2e-3);
                EXPECT_NEAR(b[i][1].Y, Rif("diag.b" + k, 3), 2e-3);
                // L / cos α plus the runs past the two faces.
                EXPECT_NEAR(LunghezzaSpezzata(b[i]), Rif("diag.lung"), 2e-3);
            }
            // The inclination the record gives, on the top storey too.
            const float alfa = std::atan(std::fabs(b[i][1].Y - b[i][0].Y) / (b[i][1].X - b[i][0].X));
            EXPECT_NEAR(alfa * 180 / 3.14159265f, Rif("diag.alfa_gradi"), 1e-3);
            // Anchored beyond each wall face by at least 1.5 lbd of the
            // bond there: the low end in good bond, the high one in poor.
            const auto [sx, dx] = FuoriFacce(b[i], in.L);
            EXPECT_NEAR(sx, Rif(nome + ".fuori" + k, 0), 2e-3);
            EXPECT_NEAR(dx, Rif(nome + ".fuori" + k, 1), 2e-3);
            const bool sale = i < 2;
            EXPECT_GE(sx, Rif("diag.anc", sale ? 0 : 1) - 2e-3); // float rounding
            EXPECT_GE(dx, Rif("diag.anc", sale ? 1 : 0) - 2e-3);
            EXPECT_GE(std::min(sx, dx), Rif("ntc.anc20") - 2e-3);
            // Inside the concrete over the clear span.
            for (float x : {0.0f, in.L}) {
                EXPECT_GE(YIn(b[i], x), in.DiamDiag / 20.0f);
                EXPECT_LE(YIn(b[i], x), in.H - in.DiamDiag / 20.0f);
            }
        }
    }
}

TEST(TraveAccoppiamentoDisegno, StaffeDeiFasci)
{
    const auto in = Caso("diag");
    const auto g = Disegno("diag");
    const auto& s = g.Staffe_AL_X.VPol;
    ASSERT_EQ(static_cast<double>(s.size()), Rif("staffe.n"));
    // The central tie: vertical through the crossing.
    EXPECT_NEAR(s[0][0].X, in.L / 2, 1e-3);
    EXPECT_NEAR(s[0][1].X, in.L / 2, 1e-3);
    EXPECT_NEAR(LunghezzaSpezzata(s[0]), Rif("staffe.centrale"), 2e-3);
    const float sa = in.SenoAlfa, ca = std::sqrt(1 - sa * sa);
    const std::size_t m = (s.size() - 1) / 2; // ties of one bundle
    for (std::size_t i = 1; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        // Square to its bundle (the rising one first), from edge bar to edge bar.
        const float dx = s[i][1].X - s[i][0].X, dy = s[i][1].Y - s[i][0].Y;
        const float lungo = i <= m ? dx * ca + dy * sa : dx * ca - dy * sa;
        EXPECT_NEAR(lungo, 0, 1e-3);
        EXPECT_NEAR(LunghezzaSpezzata(s[i]), Rif("staffe.lung"), 2e-3);
        // In the beam, not in the walls.
        const float xm = (s[i][0].X + s[i][1].X) / 2;
        EXPECT_GT(xm, 0);
        EXPECT_LT(xm, in.L);
    }
    // The detail shows the rising bundle's ties.
    EXPECT_EQ(g.Arm_Trasv_SiArDia_Particol.VPol.size(), m);
    EXPECT_EQ(g.Arm_Long_SiArDia_Particol.VPol.size(), 2u);
}

TEST(TraveAccoppiamentoDisegno, Sezioni)
{
    const auto in = Caso("diag");
    const auto g = Disegno("diag");
    const auto& l = g.SezTrasv_L;
    ASSERT_EQ(l.Sez_Cls.size(), 1u);
    const float x0 = l.Sez_Cls[0][0].X;
    EXPECT_NEAR(x0, Rif("sezL.x0"), 2e-3);
    EXPECT_EQ(l.VettArmInSez.size(), static_cast<std::size_t>(in.NumSup + in.NumInf));
    ASSERT_EQ(l.Staffe.size(), 1u);
    EXPECT_EQ(l.Staffe[0].size(), 25u);
    EXPECT_EQ(l.Quote.size(), 2u);
    EXPECT_TRUE(l.Staffe_AL_X.empty());
    for (int i = 0; i < in.NumInf; ++i) EXPECT_NEAR(l.VettArmInSez[i].p.X - x0, Rif("sezA.x_inf", i), 1e-3);

    const auto& a = g.Sez_Trasv_A;
    ASSERT_EQ(a.Sez_Cls.size(), 1u);
    const float X0 = a.Sez_Cls[0][0].X, Y0 = a.Sez_Cls[0][0].Y;
    EXPECT_NEAR(X0, Rif("sezA.origine", 0), 1e-3);
    EXPECT_NEAR(Y0, Rif("sezA.origine", 1), 1e-3);
    ASSERT_EQ(static_cast<double>(a.VettArmInSez.size()), Rif("sezA.barre"));
    // Skin bars: two a row, at the elevation's heights.
    const std::size_t p0 = in.NumInf + in.NumSup;
    for (std::size_t r = 0; r < 7; ++r) {
        EXPECT_NEAR(a.VettArmInSez[p0 + 2 * r].p.Y - Y0, Rif("pelle.righe", r), 1e-3);
        EXPECT_NEAR(a.VettArmInSez[p0 + 2 * r + 1].p.Y - Y0, Rif("pelle.righe", r), 1e-3);
    }
    // The diagonal bars the cut meets: 4 rows of 2, the heights of the four edge rows.
    std::vector<float> quote;
    for (std::size_t i = p0 + 14; i < a.VettArmInSez.size(); ++i) {
        const auto& v = a.VettArmInSez[i];
        EXPECT_EQ(v.d, 20);
        const int j = static_cast<int>((i - p0 - 14) % 2);
        EXPECT_NEAR(v.p.X, Rif("sezA.x_diag", j), 1e-3);
        if (j == 0) quote.push_back(v.p.Y - Y0);
    }
    std::sort(quote.begin(), quote.end());
    ASSERT_EQ(quote.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(quote[i], Rif("sezA.quote", i), 2e-3);
    // One tie around each bundle, each closed by its two hooks.
    ASSERT_EQ(a.Staffe_AL_X.size(), 2u);
    for (std::size_t t = 0; t < 2; ++t) {
        EXPECT_EQ(a.Staffe_AL_X[t].size(), 25u);
        float ymin = 1e9, ymax = -1e9;
        for (const auto& p : a.Staffe_AL_X[t]) ymin = std::min(ymin, p.Y - Y0), ymax = std::max(ymax, p.Y - Y0);
        EXPECT_LT(ymin, quote[2 * t]);
        EXPECT_GT(ymax, quote[2 * t + 1]);
        if (t == 0) {
            EXPECT_LT(ymax, quote[2]);
        }
    }
}

TEST(TraveAccoppiamentoDisegno, Distinte)
{
    const auto g = Disegno("diag");
    struct Caso {
        const TDatiGraf_Distinta_Arm* d;
        const char* chiave;
        bool lunghezza; // the stirrups: count and diameter only
    };
    const Caso casi[] = {
        {&g.Distinta_AL_ESTR, "dist.sup", true},          {&g.Distinta_AL_Intr, "dist.inf", true},
        {&g.Distinta_AL_Pelle, "dist.pelle", true},       {&g.Distinta_AL_SiArDia, "dist.diag", true},
        {&g.Distinta_ATrasv_SiArDia, "dist.staffediag", false}, {&g.Distinta_ATrasv_Pelle, "dist.staffepelle", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.chiave);
        ASSERT_FALSE(c.d->Quotatura.empty());
        EXPECT_EQ(c.d->NumBarre, Rif(c.chiave, 0));
        EXPECT_EQ(c.d->FiBarre, Rif(c.chiave, 1));
        if (c.lunghezza) {
            EXPECT_NEAR(c.d->LungPol, Rif(c.chiave, 2), 2e-3);
            EXPECT_EQ(c.d->Quotatura[0].Testo, Etichetta(Rif(c.chiave, 0), Rif(c.chiave, 1), Rif(c.chiave, 2)));
        } else {
            EXPECT_EQ(c.d->Quotatura.size(), 3u);
            EXPECT_EQ(c.d->Quotatura[0].Testo, Etichetta(c.d->NumBarre, c.d->FiBarre, c.d->LungPol));
        }
    }
    EXPECT_EQ(static_cast<double>(g.ArmTrasv_Pelle.VPol.size()), Rif("pelle.staffe"));
    // The skin stirrups' text and the frame around the detail with its title.
    EXPECT_EQ(g.QuotatureGen.Quotatura[0].Testo, "Ø8/10");
    EXPECT_EQ(g.Riquadro_Particol.VPol.size(), 1u);
    EXPECT_EQ(g.QuotatureGen.Quotatura.back().Testo, "Particolari Sistema di Armatura Diagonale");
}

// The skin stirrups' text says the spacing the check designed, never a
// whole cm wider: under the Eurocodes it is the least of a third of the
// cage's width and depth, 12.5 cm and six diagonal diameters (EN 1998-1
// 5.5.3.5(3)b): 18 mm bars give 6 x 1.8 = 10.8 cm, read "Ø8/11" before; a
// third of 22 cm, 7.33 (to the hundredth, as the wall sheets print theirs).
TEST(TraveAccoppiamentoDisegno, PassoStaffeDiPelleComeProgettato)
{
    const struct {
        float passo;
        const char* testo;
    } casi[] = {{10.0f, "Ø8/10"}, {10.8f, "Ø8/10.8"}, {12.5f, "Ø8/12.5"}, {22.0f / 3, "Ø8/7.33"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        auto in = Caso("diag");
        in.PassoStaffePelle = c.passo;
        TGraficizzTAcc g;
        DisegnaTraveAccoppiamento(in, g);
        ASSERT_FALSE(g.QuotatureGen.Quotatura.empty());
        EXPECT_EQ(g.QuotatureGen.Quotatura[0].Testo, c.testo);
        // Drawn at that spacing: pairs L/2 -+ (s/2 + k s) within L/2 = 60.
        const auto& v = g.ArmTrasv_Pelle.VPol;
        ASSERT_GE(v.size(), 2u);
        EXPECT_NEAR(v[1][0].X - v[0][0].X, c.passo, 1e-4);
        EXPECT_EQ(v.size(), 2 * static_cast<std::size_t>(std::floor((60 - c.passo / 2) / c.passo + 1e-6) + 1));
    }
}

// A beam without diagonal bars, and one too shallow for its bundles.
TEST(TraveAccoppiamentoDisegno, SenzaDiagonali)
{
    for (const std::string nome : {"senza", "bassa"}) {
        SCOPED_TRACE(nome);
        const auto g = Disegno(nome);
        EXPECT_TRUE(g.Arm_Long_SiArDia_Lembi.VPol.empty());
        EXPECT_TRUE(g.Arm_Long_SiArDia_Par.VPol.empty());
        EXPECT_TRUE(g.Staffe_AL_X.VPol.empty());
        EXPECT_TRUE(g.Arm_Long_SiArDia_Particol.VPol.empty());
        EXPECT_TRUE(g.Riquadro_Particol.VPol.empty());
        EXPECT_TRUE(g.Distinta_AL_SiArDia.pol.empty());
        EXPECT_TRUE(g.Distinta_ATrasv_SiArDia.pol.empty());
        EXPECT_TRUE(g.Sez_Trasv_A.Staffe_AL_X.empty());
        EXPECT_EQ(g.Sez_Trasv_A.Sez_Cls.size(), 1u);
        EXPECT_EQ(g.SezTrasv_L.Sez_Cls.size(), 1u);
        EXPECT_EQ(g.ArmLong_Inf.VPol.size(), 1u);
        if (nome == "bassa") {
            EXPECT_EQ(Rif("bassa.dentro"), 0);
            ASSERT_EQ(g.Avvisi.size(), 1u);
            EXPECT_NE(g.Avvisi[0].find("troppo corta o troppo bassa"), std::string::npos);
        } else {
            EXPECT_TRUE(g.Avvisi.empty());
        }
    }
}

// A short wall turns the bars at its far face; a wall whose length the
// check record does not hold (0) leaves no face to turn at: no leg inside
// the beam, the bars run straight into the wall and a note says so.
TEST(TraveAccoppiamentoDisegno, PareteCortaONonNota)
{
    auto in = Caso("senza");
    in.Lsx = 60;
    TGraficizzTAcc g;
    DisegnaTraveAccoppiamento(in, g);
    const auto& p = g.ArmLong_Inf.VPol.at(0);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].X, Rif("parete60.inf", 0), 1e-3);
    EXPECT_NEAR(p[1].X, Rif("parete60.inf", 0), 1e-3);
    EXPECT_NEAR(p[0].Y, Rif("parete60.inf", 1), 1e-3);
    EXPECT_TRUE(g.Avvisi.empty());

    in.Lsx = 0;
    DisegnaTraveAccoppiamento(in, g);
    const auto& inf = g.ArmLong_Inf.VPol.at(0);
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_NEAR(inf.front().X, -Rif("anc.16"), 2e-3);
    EXPECT_NEAR(g.ArmLong_Sup.VPol.at(0).front().X, -Rif("anc.16"), 2e-3);
    ASSERT_EQ(g.Avvisi.size(), 1u);
    EXPECT_NE(g.Avvisi[0].find("parete sinistra non nota"), std::string::npos);
}

class FoglioDxf : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(FoglioDxf, ControlloDxf)
{
    const std::string nome = GetParam().first, be = GetParam().second;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / ("accoppiamento_" + nome + "_" + be);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / ("trave_acc_" + nome + ".dxf");
    TContestoDisegno ctx;
    ctx.FaseDisegnoCorrente = Fase_TraviAccoppiamento;
    if (be == "gr") {
        vantor::TDXFReaderD d;
        DisegnaTraveAccoppiamentoDxf(ctx, TControlloDxf(d), Caso(nome));
        ASSERT_TRUE(d.WriteDXF(dxf.string(), false, 4, 2000)) << d.UltimoErrore();
    } else {
        kestra::TDXFReaderD_vd d;
        DisegnaTraveAccoppiamentoDxf(ctx, TControlloDxf(d), Caso(nome));
        ASSERT_TRUE(d.WriteDXF(dxf.string(), 2)) << d.UltimoErrore();
    }
    const fs::path atteso = dir / "atteso.json";
    std::string log;
    ASSERT_TRUE(controllo_dxf::EseguiRiferimento(kScript, "dxf " + nome, atteso, log)) << log;
    controllo_dxf::TControlliRinviati::Aggiungi(dxf, atteso);
}

INSTANTIATE_TEST_SUITE_P(TraveAccoppiamento, FoglioDxf,
                         ::testing::Values(std::pair{"diag", "gr"}, std::pair{"diag", "vd"}, std::pair{"senza", "gr"}));

// A layer the user renamed in the preferences gets the polylines and the bar
// dots under its new name; the texts keep the layer's standard name.
TEST(TraveAccoppiamentoDisegno, LivelloRinominato)
{
    checkdata::TPreferenzeGraficizzazione pref;
    pref.Livelli[checkdata::GDL_LIV_SEZIONI].Nome = "SEZ_UTENTE";
    TContestoDisegno ctx;
    ctx.Pref = &pref;
    vantor::TDXFReaderD d;
    DisegnaTraveAccoppiamentoDxf(ctx, TControlloDxf(d), Caso("diag"));
    int cerchi = 0, poli = 0, testiUtente = 0, testi = 0;
    for (int i = 1; i <= d.Count(); ++i) {
        const auto& e = d.Entity(i);
        const bool testo = e.tipo == vantor::DxfTipo::Testo;
        if (e.layer == "SEZ_UTENTE") testo ? ++testiUtente : e.tipo == vantor::DxfTipo::Cerchio ? ++cerchi : ++poli;
        if (e.layer == "SEZIONI" && testo) ++testi;
    }
    EXPECT_EQ(cerchi, Rif("dxf.sezioni", 0));
    EXPECT_EQ(poli, Rif("dxf.sezioni", 1));
    EXPECT_EQ(testi, Rif("dxf.sezioni", 2));
    EXPECT_EQ(testiUtente, 0);
}

// The phase: a span's coupling beam from its check record and the model.
TEST(TraveAccoppiamentoFase, DallaCampata)
{
    const TGuardiaPreferenzeVerifiche guardia;
    RegistraFaseTraviAccoppiamento();
    EXPECT_TRUE(RoutineFaseRegistrata(Fase_TraviAccoppiamento));
    const TInpDisegnoTraveAcc atteso = Caso("diag");
    auto m = std::make_unique<nubrel::TInputMovra>();
    m->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = vantor::TNormativa::DM2018;
    m->DatiGenModello.StrutturaDatiGenerali.Piani[1].Nome = "Piano 1";
    m->EditorMateriali.Cls(1) = atteso.Cls;
    m->EditorMateriali.AcciaioArm(1) = atteso.AcciaioLong;
    vantor2::TSezione s;
    s.Forma = 'R';
    s.D[1] = atteso.B;
    s.D[2] = atteso.H;
    s.NumMateriale = 1;
    m->EditorTipologie.Aggiungi(s);
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Piano[1].b[4] = 1;
    pref->Piano[1].b[9] = 1;
    auto c = std::make_shared<checkdata::TCampata>();
    c->Piano = 1, c->Tipologia = 1, c->Luce = atteso.L, c->Ni = atteso.Ni, c->Nf = atteso.Nf, c->Pi.Z = atteso.Zi;
    const auto t = c->Mat_CA.TraAccB();
    using A = checkdata::TCampata_Mat_CA_Nor_TraAcc;
    t.SetBool(A::Valida, true);
    t.Set<float>(A::LungParSx, atteso.Lsx);
    t.Set<float>(A::LungParDx, atteso.Ldx);
    t.SetBool(A::VerEseguita, true);
    checks::TDatiOutTraveAcc o;
    o.SenoInclinazione = atteso.SenoAlfa;
    o.DiamDiag = atteso.DiamDiag, o.BarreRiga = atteso.BarreLarghezza, o.BarreLato = atteso.BarreIntermedie;
    o.PassoStaffe2 = atteso.PassoStaffeDiag, o.DiamStaffe2 = atteso.DiamStaffeDiag;
    o.DiamStaffe1 = atteso.DiamStaffePelle, o.PassoStaffe1 = atteso.PassoStaffePelle;
    o.LarghezzaGabbia = atteso.LarghezzaFascio, o.AltezzaGabbia = atteso.DistanzaLembi;
    std::memcpy(t.data() + A::VerDatiOut, &o, sizeof o);
    const auto pf = c->Mat_CA.PreFle(0);
    pf.Set<float>(checkdata::TCampataPreFleSLU::SezCLS + 44, atteso.c);
    const std::size_t ex = checkdata::TCampataPreFleSLU::SezioniEx;
    // As the span check keeps them (checks::TArmInSezTrasv): top bars at 23
    // and 27, bottom bars at 22 and 26.
    pf.SetB(ex + 27, atteso.DiamSup), pf.SetB(ex + 26, atteso.DiamInf), pf.SetB(ex + 23, atteso.NumSup);
    pf.SetB(ex + 22, atteso.NumInf), pf.SetB(ex + 60, atteso.DiamPelle);

    std::vector<std::string> avvisi;
    const auto in = DatiDisegnoDaCampata(*m, *pref, *c, avvisi);
    EXPECT_TRUE(avvisi.empty());
    EXPECT_EQ(in.L, atteso.L);
    EXPECT_EQ(in.B, atteso.B);
    EXPECT_EQ(in.H, atteso.H);
    EXPECT_EQ(in.NumInf, atteso.NumInf);
    EXPECT_EQ(in.DiamPelle, atteso.DiamPelle);
    EXPECT_EQ(in.DistanzaLembi, atteso.DistanzaLembi);
    EXPECT_EQ(in.NomePiano, "Piano 1");
    // The bond of its anchorages: the span's concrete and the storey's bar
    // steel as the checks read them (a design: the records as entered).
    EXPECT_EQ(in.Aderenza.fck, atteso.Cls.fck);
    EXPECT_EQ(in.Aderenza.fyk, atteso.AcciaioLong.fyk);
    EXPECT_EQ(in.Aderenza.fctk, atteso.Cls.fctk005);

    // The routine draws it: the same entities as the sheet of the case.
    checkdata::PreferenzeVerifiche() = *pref;
    vantor::TDXFReaderD d;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis(ctx, TControlloDxf(d));
    TRichiestaDisegno r;
    r.Fase = Fase_TraviAccoppiamento;
    r.Disegno = &dis;
    r.Modello = m.get();
    r.Campata = c;
    accoppiamento::DisegnaFaseTraviAccoppiamento(r);
    vantor::TDXFReaderD d2;
    TContestoDisegno ctx2;
    DisegnaTraveAccoppiamentoDxf(ctx2, TControlloDxf(d2), atteso);
    EXPECT_EQ(d.Count(), d2.Count());

    // A beam the check found too short for its cage: the note, no diagonal bars.
    o.CodiceGeometria = 194;
    o.SenoInclinazione = 0;
    std::memcpy(t.data() + A::VerDatiOut, &o, sizeof o);
    const auto corta = DatiDisegnoDaCampata(*m, *pref, *c, avvisi);
    EXPECT_EQ(corta.DiamDiag, 0);
    ASSERT_EQ(avvisi.size(), 1u);

    // A section holding no skin bars: beside the diagonals each face takes
    // the mesh of the model's code (riferimenti/accoppiamento_rete_pelle.py),
    // its rows evenly between the top and the bottom bars' axes (4.6 and
    // 75.4), 15 into each wall, drawn, cut in the section and scheduled;
    // none under an older code, nor without diagonals.
    o.CodiceGeometria = 0;
    o.SenoInclinazione = atteso.SenoAlfa;
    std::memcpy(t.data() + A::VerDatiOut, &o, sizeof o);
    pf.SetB(ex + 60, 0);
    struct TCasoRete {
        vantor::TNormativa norma;
        int fi;
        float passo;
        std::vector<float> righe;
        int trasversali; // the mesh's own transverse bars, both faces (0: the stirrups serve)
    };
    const std::vector<TCasoRete> reti = {
        {vantor::TNormativa::DM2018, 10, 10, {13.45f, 22.3f, 31.15f, 40, 48.85f, 57.7f, 66.55f}, 24},
        {vantor::TNormativa::DM2008, 10, 10, {13.45f, 22.3f, 31.15f, 40, 48.85f, 57.7f, 66.55f}, 24},
        {vantor::TNormativa::Eurocodici, 8, 16, {18.76f, 32.92f, 47.08f, 61.24f}, 0},
        {vantor::TNormativa::Norm2, 0, 0, {}, 0},
    };
    for (const auto& k : reti) {
        SCOPED_TRACE(static_cast<int>(k.norma));
        m->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = k.norma;
        avvisi.clear();
        const auto ir = DatiDisegnoDaCampata(*m, *pref, *c, avvisi);
        EXPECT_EQ(ir.DiamPelle, k.fi);
        EXPECT_FLOAT_EQ(ir.PassoPelle, k.passo);
        TGraficizzTAcc gr;
        DisegnaTraveAccoppiamento(ir, gr);
        ASSERT_EQ(gr.ArmLong_Pelle.VPol.size(), k.righe.size());
        // Evenly between the bottom and the top bars' axes, those two left out.
        if (!k.righe.empty()) {
            const float passo = (75.4f - 4.6f) / static_cast<float>(k.righe.size() + 1);
            EXPECT_NEAR(k.righe.front() - 4.6f, passo, 1e-3);
            EXPECT_NEAR(75.4f - k.righe.back(), passo, 1e-3);
            EXPECT_LE(passo, k.passo + 1e-4);
        }
        for (std::size_t i = 0; i < k.righe.size(); ++i) {
            const auto& b = gr.ArmLong_Pelle.VPol[i];
            EXPECT_NEAR(b.front().Y, k.righe[i], 1e-3) << i;
            EXPECT_NEAR(b.front().X, -15, 1e-4);
            EXPECT_NEAR(b.back().X, 135, 1e-4);
        }
        if (k.fi == 0) continue;
        // Both faces: two bars a row, 150 long, in the schedule.
        EXPECT_EQ(gr.Distinta_AL_Pelle.NumBarre, 2 * static_cast<int>(k.righe.size()));
        EXPECT_EQ(gr.Distinta_AL_Pelle.FiBarre, k.fi);
        EXPECT_NEAR(gr.Distinta_AL_Pelle.LungPol, 150, 1e-3);
        // The stirrups phi 8 at 10 are no phi 10 at 10 mesh: its own
        // transverse bars from 5 to 115, 74 deep, scheduled; under the
        // Eurocodes a leg a face at 10 (5.03 cm2/m) gives the 3.0 asked.
        EXPECT_EQ(2 * static_cast<int>(gr.ArmTrasv_Rete.VPol.size()), k.trasversali);
        EXPECT_EQ(gr.Distinta_ATrasv_Rete.NumBarre, k.trasversali);
        if (k.trasversali > 0) {
            EXPECT_EQ(gr.Distinta_ATrasv_Rete.FiBarre, k.fi);
            EXPECT_NEAR(gr.Distinta_ATrasv_Rete.LungPol, 74, 1e-3);
            EXPECT_NEAR(gr.ArmTrasv_Rete.VPol.front().front().X, 5, 1e-4);
            EXPECT_NEAR(gr.ArmTrasv_Rete.VPol.back().front().X, 115, 1e-4);
        }
        int tagliate = 0;
        for (const auto& v : gr.Sez_Trasv_A.VettArmInSez) tagliate += v.d == k.fi;
        EXPECT_EQ(tagliate, 2 * static_cast<int>(k.righe.size()));
        // The sheet of it passes the DXF check.
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "accoppiamento_rete";
        fs::create_directories(dir);
        const fs::path dxf = dir / ("trave_acc_rete_" + std::to_string(static_cast<int>(k.norma)) + ".dxf");
        vantor::TDXFReaderD dr;
        TContestoDisegno cr;
        DisegnaTraveAccoppiamentoDxf(cr, TControlloDxf(dr), ir);
        ASSERT_TRUE(dr.WriteDXF(dxf.string(), false, 4, 2000)) << dr.UltimoErrore();
        const auto esito = controllo_dxf::Controlla(dxf);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    o.DiamDiag = 0;
    std::memcpy(t.data() + A::VerDatiOut, &o, sizeof o);
    m->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = vantor::TNormativa::DM2018;
    EXPECT_EQ(DatiDisegnoDaCampata(*m, *pref, *c, avvisi).DiamPelle, 0);
}

// A coupling beam of a real model: a copy of examples/esempio_pareti.mvq
// given, by the model's operations, a row of two dissipative walls at y 700
// inside the bay 4-5-8-7 (lines 14 (50, 700) - 15 (200, 700), 150 long, and
// 16 (350, 700) - 17 (450, 700), 100 long, 20 thick, on both storeys, each
// its own frame line) and between them, at both storeys, a 20 x 60 beam
// 15-16 marked as a coupling beam (clear span 150 < 3 x 60). The archive is
// saved, calculated and checked as the program does it; the phase draws each
// beam from the span record its check wrote. Geometry by hand in
// riferimenti/accoppiamento.py ("esempio").
void AggiungiTraviAccoppiamento(nubrel::TInputMovra& m)
{
    vantor2::TSezione t = m.EditorTipologie.Tipologia(2);
    t.Nome = "Trave accoppiamento 20x60";
    t.D[1] = 20;
    t.D[2] = 60;
    const int tipo = m.AggiungiTipologia(t);
    const int f14 = m.AggiungiFiloFisso(50, 700), f15 = m.AggiungiFiloFisso(200, 700);
    const int f16 = m.AggiungiFiloFisso(350, 700), f17 = m.AggiungiFiloFisso(450, 700);
    for (const int f : {f14, f15, f16, f17}) m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2);
    for (int s = 1; s <= 2; ++s) {
        m.InserisciMuro(f14, f15, s, 20, 0, 1);
        m.InserisciMuro(f16, f17, s, 20, 0, 1);
        const int n = m.InserisciTrave(f15, f16, s, tipo);
        m.GestioneAste.setSottoTipo(s, n, nubrel::TTipoElementoAsta::TraveAccoppiamento);
    }
    m.AggiungiTelaio({f14, f15});
    m.AggiungiTelaio({f16, f17});
}

// The copy of the example with the beams, saved as an archive.
fs::path ArchivioPareteAccoppiata(const fs::path& dir)
{
    const fs::path cartella = dir / "modifica";
    for (const char* d : {"exe", "tmp", "prog"}) fs::create_directories(cartella / d);
    const fs::path copia = cartella / "prog" / "pareti_accoppiate.mvq";
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_pareti.mvq", copia);
    struct TRipristino {
        std::unique_ptr<vantor::Dialoghi> vecchi;
        ~TRipristino() { vantor::InstallaDialoghi(std::move(vecchi)); }
    } ripristino{vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>())};
    app::TAmbienteArchivi amb;
    amb.pathExe = (cartella / "exe").string();
    amb.cartellaTemp = (cartella / "tmp").string();
    amb.nomeProgramma = "movra";
    amb.leggiRigaComando = false;
    nubrel::TInputMovra m;
    app::TGestioneArchivi archivi("mvq", "Movra", {}, {}, false, false, amb);
    // The save asks where: the same archive.
    struct TStessoNome : app::TDialoghiArchivio {
        std::optional<fs::path> ScegliSalvataggio(app::TRichiestaSalvataggio& r) override { return r.iniziale; }
    };
    archivi.InstallaDialoghi(std::make_unique<TStessoNome>());
    int esito = -1;
    archivi.FOnEventLeggeFiles = [&](bool) {
        bool conv = false;
        m.ApriFile(archivi.NomeFileTmp(), false, conv, esito);
    };
    archivi.FOnEventSalvaFiles = [&](bool, const std::vector<bool>&, std::vector<std::string>&, int) {
        m.SalvaFile(archivi.NomeFileTmp());
    };
    archivi.SetNomeFile(copia.string());
    if (!archivi.ApriFile(false) || esito != 0) {
        ADD_FAILURE() << "apertura di " << copia << " non riuscita (" << esito << ")";
        return {};
    }
    AggiungiTraviAccoppiamento(m);
    archivi.SetFlagModifiche(true);
    if (!archivi.SalvaFile(false, false)) {
        ADD_FAILURE() << "salvataggio di " << copia << " non riuscito";
        return {};
    }
    return copia;
}

TEST(TraveAccoppiamentoFase, EsempioPareti)
{
    RegistraFaseTraviAccoppiamento();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "accoppiamento_esempio";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path archivio = ArchivioPareteAccoppiata(dir);
    ASSERT_FALSE(archivio.empty());
    int disegnate = 0;
    const TGuardiaPreferenzeVerifiche guardia;
    app::RiepilogoEsempio(archivio, dir / "corsa", [&](app::TProgettoVerificato& p) {
        // The linear run took the beams (before, under NTC 2018 it refused
        // them: "non è valida (Errore non documentato)").
        for (const auto& t : p.Messaggi()) EXPECT_EQ(t.find("trave di accoppiamento"), std::string::npos) << t;
        const auto& m = p.Modello;
        TFontiElenchi fonti;
        fonti.Base = p.Base;
        fonti.Modello = &m;
        const auto elenco = CreaElencoElementi(Fase_TraviAccoppiamento, fonti, TuttiIPiani);
        ASSERT_EQ(elenco.NumTotElem(), 2);
        checkdata::ImpostaNomeFileTmp(p.Base);
        // Each beam's schedule as its sheet lists it: (record, count,
        // diameter, length in hundredths of a cm).
        std::map<std::array<long, 3>, long> foglio; // (record, diameter, length) -> bars
        double pesoFogli = 0;
        std::vector<std::shared_ptr<checkdata::TCampata>> campate;
        checkdata::TCampata::FileApri(false);
        for (const int k : elenco.ListaIndici) {
            campate.push_back(std::make_shared<checkdata::TCampata>());
            campate.back()->FileRead(k - 1);
        }
        checkdata::TCampata::FileChiudi();
        for (std::size_t j = 0; j < campate.size(); ++j) {
            const int k = elenco.ListaIndici[j];
            const auto& c = campate[j];
            SCOPED_TRACE(c->Piano);
            ASSERT_TRUE(c->eDiAccoppiamento());
            std::vector<std::string> avvisi;
            const auto in = DatiDisegnoDaCampata(m, checkdata::PreferenzeVerifiche(), *c, avvisi);
            EXPECT_TRUE(avvisi.empty());
            EXPECT_NEAR(in.L, Rif("esempio.luce"), 1e-3);
            EXPECT_NEAR(in.B, Rif("esempio.sezione", 0), 1e-3);
            EXPECT_NEAR(in.H, Rif("esempio.sezione", 1), 1e-3);
            EXPECT_NEAR(in.Lsx, Rif("esempio.pareti", 0), 1e-3);
            EXPECT_NEAR(in.Ldx, Rif("esempio.pareti", 1), 1e-3);
            EXPECT_EQ(in.UltimoPiano, c->Piano == 2);
            // The top and bottom bars the span check designed: at least two
            // of at least 14 mm on each face (NTC 2018 §7.4.6.2.1; before,
            // the sheet read the added bars' counts, 0, and drew "0Ø14").
            EXPECT_GE(in.NumSup, 2);
            EXPECT_GE(in.NumInf, 2);
            EXPECT_GE(in.DiamSup, 14);
            EXPECT_GE(in.DiamInf, 14);
            // The shear check designed the diagonal system it stored.
            ASSERT_TRUE(c->Mat_CA.TraAccB().Bool(checkdata::TCampata_Mat_CA_Nor_TraAcc::VerEseguita));
            ASSERT_GT(in.DiamDiag, 0);
            ASSERT_GT(in.SenoAlfa, 0);
            TGraficizzTAcc g;
            DisegnaTraveAccoppiamento(in, g);
            const auto& b = g.Arm_Long_SiArDia_Lembi.VPol;
            ASSERT_EQ(b.size(), 4u);
            // The bars the check designed, where it put them: its inclination
            // (before, the sheet fitted its own: storey 1 sin α 0.2757 against
            // the check's 0.2572, storey 2 0.1517 against 0.1324) and its cage
            // axis at o from the corners it joins (on the top storey the
            // corners moved out by the lap), the edge rows hc/2 either side.
            const auto ra = RiferimentoAsse(in);
            ASSERT_EQ(ra.count("sena"), 1u);
            ASSERT_EQ(ra.at("lung").size(), 4u);
            EXPECT_NEAR(in.SenoAlfa, ra.at("sena")[0], 1e-4);
            const float l0 = in.UltimoPiano ? static_cast<float>(ra.at("l0")[0]) : 0.0f;
            const float o = static_cast<float>(ra.at("o")[0]);
            for (std::size_t i = 0; i < 4; ++i) {
                SCOPED_TRACE(i);
                const auto& bar = b[i];
                const float lb = LunghezzaSpezzata(bar);
                const float ux = (bar[1].X - bar[0].X) / lb, uy = (bar[1].Y - bar[0].Y) / lb;
                EXPECT_NEAR(std::fabs(uy), in.SenoAlfa, 1e-4);
                // Signed distance of the corner the bundle starts from, square to the bar.
                const TPointS k{-l0, i < 2 ? 0.0f : in.H};
                const float d = ux * (k.Y - bar[0].Y) - uy * (k.X - bar[0].X);
                // Edge rows hc/2 either side of the axis at o.
                EXPECT_NEAR(std::fabs(d), o + (i % 2 == (i < 2 ? 0u : 1u) ? 1 : -1) * in.DistanzaLembi / 2, 2e-3);
                // Lengths and the runs past the faces (at least 1.5 lbd of
                // each end's bond) by hand.
                EXPECT_NEAR(lb, ra.at("lung")[i], 5e-3);
                const auto [sx, dx] = FuoriFacce(bar, in.L);
                EXPECT_NEAR(sx, ra.at("fuori" + std::to_string(i + 1))[0], 5e-3);
                EXPECT_NEAR(dx, ra.at("fuori" + std::to_string(i + 1))[1], 5e-3);
                ASSERT_EQ(ra.at("anc").size(), 2u);
                EXPECT_GE(sx, ra.at("anc")[i < 2 ? 0 : 1] - 5e-3);
                EXPECT_GE(dx, ra.at("anc")[i < 2 ? 1 : 0] - 5e-3);
                // Inside the concrete over the clear span.
                for (float x : {0.0f, in.L}) {
                    EXPECT_GE(YIn(bar, x), in.DiamDiag / 20.0f);
                    EXPECT_LE(YIn(bar, x), in.H - in.DiamDiag / 20.0f);
                }
            }
            // The schedule names the bars' length.
            EXPECT_NEAR(g.Distinta_AL_SiArDia.LungPol, ra.at("lung")[0], 5e-3);
            for (const auto* v : {&g.Distinta_AL_ESTR, &g.Distinta_AL_Intr, &g.Distinta_AL_Pelle, &g.Distinta_ATrasv_Rete,
                                  &g.Distinta_AL_SiArDia, &g.Distinta_ATrasv_Pelle, &g.Distinta_ATrasv_SiArDia})
                if (v->pol.size() >= 2 && v->NumBarre > 0) {
                    foglio[{k, v->FiBarre, std::lround(v->LungPol * 100)}] += v->NumBarre;
                    pesoFogli += checkdata::PesoFerri(v->FiBarre, v->NumBarre * v->LungPol / 100.0);
                }
            // The phase through the dispatcher, as the drawing window asks for it.
            vantor::TDXFReaderD d;
            TContestoDisegno ctx;
            TGraficizzazioneEntita dis(ctx, TControlloDxf(d));
            TDispatcherDisegno disp;
            disp.Modello = &m;
            ASSERT_EQ(disp.DisegnaElemento(Fase_TraviAccoppiamento, k, false, VisDisegni, p.Base, dis),
                      TEsitoDisegno::Disegnato)
                << disp.Messaggio();
            int lungo = 0, trasv = 0;
            for (int i = 1; i <= d.Count(); ++i) {
                lungo += d.Entity(i).layer == "TRA_ACC_LONG";
                trasv += d.Entity(i).layer == "TRA_ACC_TRASV";
            }
            EXPECT_EQ(lungo, 4 + 2 * in.BarreIntermedie + 1);
            EXPECT_GT(trasv, 1);
            const fs::path dxf = dir / ("trave_acc_piano" + std::to_string(c->Piano) + ".dxf");
            ASSERT_TRUE(d.WriteDXF(dxf.string(), false, 4, 2000)) << d.UltimoErrore();
            const auto esito = controllo_dxf::Controlla(dxf);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
            ++disegnate;
        }
        // The beams' bars in the schedule, and so in the steel bill, as
        // their sheets list them, each beam's apart on its storey (before,
        // kept out of the beam lines, they were in no schedule nor bill):
        // the diagonal bundles at the length worked by hand above.
        checks::CreaDistinteFerri(const_cast<nubrel::TInputMovra&>(m), nullptr);
        std::map<std::array<long, 3>, long> distinta;
        const auto voci = checkdata::LeggiDistintaFerri();
        for (const auto& v : voci)
            if (v.TipoFerro == checkdata::TDF_TraviAccoppiamento) {
                distinta[{v.Elemento, v.Ferro.fi, std::lround(v.Luce * 100)}] += v.Ferro.Num;
                // All on the beam's own storey.
                const auto c = std::find(elenco.ListaIndici.begin(), elenco.ListaIndici.end(), v.Elemento);
                ASSERT_NE(c, elenco.ListaIndici.end()) << v.Elemento;
                const int piano = campate[static_cast<std::size_t>(c - elenco.ListaIndici.begin())]->Piano;
                ASSERT_LT(static_cast<std::size_t>(piano), v.NumPerPiano.size());
                EXPECT_EQ(v.NumPerPiano[static_cast<std::size_t>(piano)], v.Ferro.Num) << v.Elemento;
            }
        EXPECT_EQ(distinta, foglio);
        EXPECT_FALSE(foglio.empty());
        // Their schedule cards, through the DXF check.
        std::vector<fs::path> schede;
        for (const auto& v : voci)
            if (v.TipoFerro == checkdata::TDF_TraviAccoppiamento) {
                vantor::TDXFReaderD d;
                TContestoDisegno ctx;
                TGraficizzazioneEntita dis(ctx, TControlloDxf(d));
                ASSERT_TRUE(DisegnaDistintaFerri(dis, v, "B450C"));
                EXPECT_EQ(TestoPosizioneDistinta(v), "Campata " + std::to_string(v.Elemento));
                schede.push_back(dir / ("distinta_trave_acc_" + std::to_string(schede.size() + 1) + ".dxf"));
                ASSERT_TRUE(d.WriteDXF(schede.back().string(), false, 4, 12));
            }
        // Each card held to no text over another.
        const fs::path nessuno = dir / "nessun_testo_sovrapposto.json";
        std::ofstream(nessuno) << "{\"sovrapposti\": []}\n";
        const auto esiti = controllo_dxf::ControllaTutti(schede, std::vector<fs::path>(schede.size(), nessuno));
        for (std::size_t i = 0; i < esiti.size(); ++i)
            if (!esiti[i].saltato) {
                EXPECT_TRUE(esiti[i].ok) << schede[i] << "\n" << esiti[i].log;
            }
        EXPECT_NEAR(checks::PesoDistintaFerri(voci, checkdata::TDF_TraviAccoppiamento), pesoFogli, 1e-6 * pesoFogli);
        std::printf("coupling beams: %zu schedule entries, %.3f kg\n", distinta.size(), pesoFogli);
    });
    EXPECT_EQ(disegnate, 2);
}

// The anchorages the walls' and coupling beams' sheets lay for the bars of
// an existing building under assessment: on the bond the checks read
// (checks::MaterialiAderenzaCA: the steel at fym/FC, the concrete's fctk
// from fm/FC over the brittle γc), not on the records as entered.
// Hand references: riferimenti (checks) valutazione_prove.py, section 7.
// The existing example's concrete entered as a C25/30 (fck 250, γc 1.5),
// the tests' means fm 200 and fym 4400 at FC 1.2 stored with concrete and
// steel; under assessment or in a design.
void ImpostaEsistente(nubrel::TInputMovra& m, bool valutazione)
{
    const auto v = nubrel::DatiValutazioneEsistente();
    m.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
        const float Ec = e.Cls(1).Ec;
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.Cls(1).AlfaCC = 0.85f, e.Cls(1).GammaMc = 1.5f, e.Cls(1).fcd = 0.85f * e.Cls(1).fck / 1.5f;
        e.Cls(1).Ec = Ec;
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1,
                                {true, static_cast<float>(v.FC), static_cast<float>(v.fcm)});
        e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1,
                                {true, static_cast<float>(v.FC), static_cast<float>(v.fym)});
    });
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita
                                              : nubrel::TTipoCalcoloIndicatore::Progetto;
    });
}

// φ16 bars (cm): a wall panel's plain anchorage (never under its 40
// diameters), a lintel's bar into a pier and a coupling lintel's diagonal
// (good bond), a coupling beam's bar and diagonal on its own sheet. Under
// assessment 71.36, 71.36, 107.04, 107.04 and 107.04 cm, where the records
// gave 64, 64, 81.69, 71.03 (fyk/1.15 of a steel entered with γs 1) and
// 81.69 before; a design keeps its records (the coupling beam's bar at the
// steel's own γs).
TEST(AncoraggiEsistenti, ParetiETraviDiAccoppiamentoSulleResistenzeDellaValutazione)
{
    struct Caso {
        const char* nome;
        bool valutazione;
        double parete, architrave, diagonale, trave, diagonaleTrave;
    };
    const Caso casi[] = {
        {"valutazione", true, 71.360, 71.360, 107.040, 107.040, 107.040},
        {"progetto", false, 64.0, 64.0, 81.687, 81.687, 81.687},
    };
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsistente(*m);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ImpostaEsistente(*m, c.valutazione);
        checkdata::TInputPSCA in;
        checkdata::ImpostaFattoreAncoraggio(in.Geom, 40);
        in.DIP.resize(1);
        auto& mat = in.DIP[0].Mat;
        mat.M_Cls = &m->EditorMateriali.Cls(1);
        mat.M_Arm_V = mat.M_Arm_O = &m->EditorMateriali.AcciaioArm(1);
        mat.NumCls = mat.NumArmV = 1;
        drawings::pareti::AderenzaPannelloDaModello(*m, mat);
        EXPECT_NEAR(drawings::pareti::LunghezzaAncoraggioPannello(in, 0, 16), c.parete, 1e-3);
        EXPECT_NEAR(drawings::pareti::LunghezzaAncoraggioLongitudinaliPannello(in, 0, 16, true), c.architrave, 1e-3);
        EXPECT_NEAR(drawings::pareti::LunghezzaAncoraggioDiagonaliPannello(in, 0, 16, true), c.diagonale, 1e-3);

        drawings::accoppiamento::TInpDisegnoTraveAcc t;
        t.Cls = m->EditorMateriali.Cls(1);
        t.AcciaioLong = m->EditorMateriali.AcciaioArm(1);
        t.Aderenza = checks::MaterialiAderenzaCA(*m, 1, 1);
        EXPECT_NEAR(drawings::accoppiamento::AncoraggioTraveAcc(t, 16), c.trave, 1e-3);
        EXPECT_NEAR(drawings::accoppiamento::AncoraggioDiagonaleTraveAcc(t, 16, true), c.diagonaleTrave, 1e-3);
    }
    // Without the model's numbers the panel keeps the records.
    checkdata::TMatPareteSismica vuoto;
    drawings::pareti::AderenzaPannelloDaModello(*m, vuoto);
    EXPECT_EQ(vuoto.Aderenza.fck, 0.0f);
}

} // namespace accoppiamento_test
