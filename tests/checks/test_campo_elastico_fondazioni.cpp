// Foundations held in the elastic range (NTC 2018 §7.2.5): a foundation
// beam's span checked and designed against the first-yield moment of its
// bars, a plinth section's bars grown until their first yield carries the
// design moment, and the section engine's first-yield plane of a two-layer
// rectangle under axial force. Hand references:
// riferimenti/campo_elastico_fondazioni.py (plane sections, parabola-
// rectangle concrete, elastic-plastic bars, NTC 2018 §4.1.2.3.4).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/members/UVerificaCampataCA.h"
#include "platform/quarnet/UCurvaturaSnervamento.h"

using namespace checks;

namespace {

constexpr double FcdCef = 0.85 * 250 / 1.5, FydCef = 4500 / 1.15;

// riferimenti/campo_elastico_fondazioni.py, case 1.
constexpr double MRdTraveCef = 3583644.8, MyTraveCef = 3438796.1;

double AreaCef(int n, double fi) { return n * std::numbers::pi * fi * fi / 400; }

// A foundation beam 40 × 80, bar axes 4 cm from the faces, C25/30 and
// B450C, 600 cm long, five sections all under the moment M (bottom in
// tension) and no shear; `fi` 20 mm bars, four on each face (0: designed).
TDatiCampataCA TraveCef(double M, int barre)
{
    TDatiCampataCA in;
    in.B = 40, in.H = 80;
    in.Copriferro = 4;
    in.Materiali.fcd = FcdCef;
    in.Materiali.fyd = FydCef;
    in.Materiali.Es = 2.0e6;
    in.Luce = 600;
    in.DiamMin = in.DiamMax = 20;
    in.Inferiori = {barre, 20};
    in.Superiori = {barre, 20};
    for (int i = 0; i < 5; ++i) {
        in.Ascisse.push_back(150.0f * float(i));
        in.Carichi.push_back({{0, float(M), 0, 0, 0, 0, 0, 0}});
    }
    return in;
}

double AreaInferioreCef(const TEsitoCampataCA& out)
{
    int n = 0;
    for (const auto& s : out.Sezioni)
        n = std::max(n, s.NInf);
    return AreaCef(n, out.DiamInf);
}

} // namespace

// The same bars under M = √(MRd·My): they pass at the ultimate state and
// fail held elastic, by the ratio of the two moments either way.
TEST(CampoElasticoFondazioni, TraveVerificataAlPrimoSnervamento)
{
    const double M = std::sqrt(MRdTraveCef * MyTraveCef);
    const struct {
        bool elastico;
        double MRd, coeff;
        bool verificata;
    } casi[] = {{false, MRdTraveCef, 1.020844, true}, {true, MyTraveCef, 0.979582, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.elastico);
        auto in = TraveCef(M, 4);
        in.CampoElastico = c.elastico;
        auto cam = std::make_unique<checkdata::TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(in, *cam, out);
        ASSERT_EQ(out.Sezioni.size(), 5u);
        for (const auto& s : out.Sezioni) {
            EXPECT_NEAR(s.MRd, c.MRd, 2e-5 * c.MRd);
            EXPECT_NEAR(s.Coeff, c.coeff, 2e-5);
        }
        EXPECT_EQ(out.VerificataFlessione, c.verificata);
    }
}

// Designed held elastic, the span lays more steel than at the ultimate
// state, and its bars pass the elastic check where the ultimate design's
// fail it: the span's own design and the whole-beam design alike.
TEST(CampoElasticoFondazioni, ProgettoTraveAlPrimoSnervamento)
{
    const double M = std::sqrt(MRdTraveCef * MyTraveCef);
    for (bool intera : {false, true}) {
        SCOPED_TRACE(intera);
        double area[2] = {};
        int barre[2] = {};
        for (bool elastico : {false, true}) {
            auto in = TraveCef(M, 0);
            in.CampoElastico = elastico;
            if (intera) {
                TProgettoCampataCA p;
                p.Classe = 'B';
                p.CampoElastico = elastico;
                TEsitoProgettoCampataCA ep;
                ASSERT_TRUE(ProgettaFerriCampataCA(in, p, ep)) << ep.Avviso;
            }
            auto cam = std::make_unique<checkdata::TCampata>();
            TEsitoCampataCA out;
            VerificaCampataCA(in, *cam, out);
            EXPECT_TRUE(out.VerificataFlessione) << elastico;
            area[elastico] = AreaInferioreCef(out);
            barre[elastico] = 0;
            for (const auto& s : out.Sezioni)
                barre[elastico] = std::max(barre[elastico], s.NInf);
            ASSERT_GT(out.DiamInf, 0);
        }
        EXPECT_GT(area[1], area[0]);
        // The ultimate design's bottom bars, checked held elastic.
        auto in = TraveCef(M, 0);
        in.Inferiori = {barre[0], 20};
        in.Superiori = {2, 20};
        in.CampoElastico = true;
        auto cam = std::make_unique<checkdata::TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(in, *cam, out);
        EXPECT_FALSE(out.VerificataFlessione);
    }
}

// A beam of a non-dissipative model (class 'N' under NTC 2018): its
// whole-beam design holds it to first yield whatever the foundation
// preference, and the span check, given the flag the checker sets for such
// a model, checks it there too: the design lays the elastic design's bars
// and they pass.
TEST(CampoElasticoFondazioni, ClasseNonDissipativaProgettoEVerificaAlPrimoSnervamento)
{
    const double M = std::sqrt(MRdTraveCef * MyTraveCef);
    int barre[2] = {};
    for (int k = 0; k < 2; ++k) {
        auto in = TraveCef(M, 0);
        in.CampoElastico = true;
        TProgettoCampataCA p;
        p.Classe = k == 0 ? 'N' : 'B';
        p.CampoElastico = k == 1;
        TEsitoProgettoCampataCA ep;
        ASSERT_TRUE(ProgettaFerriCampataCA(in, p, ep)) << ep.Avviso;
        auto cam = std::make_unique<checkdata::TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(in, *cam, out);
        EXPECT_TRUE(out.VerificataFlessione) << k;
        for (const auto& s : out.Sezioni)
            barre[k] = std::max(barre[k], s.NInf);
    }
    EXPECT_EQ(barre[0], barre[1]);
    EXPECT_GT(barre[0], 0);
}

// A plinth section at the ultimate state and held elastic. The first
// estimate As = Md/(0.89·fyd·d) of the 100 × 40 section (about 1 % of
// steel, the neutral axis at the compression bars) carries less than Md by
// the section's equilibrium: its bars grow until they carry it. Held
// elastic, the bars grow until their first yield carries Md; bars that
// need not grow keep the ultimate design and are credited with the lesser
// of their first-yield and ultimate moments.
TEST(CampoElasticoFondazioni, SezionePlintoAlPrimoSnervamento)
{
    const struct {
        double B, H;
        double As, MRd, AsEl, MRdEl;
    } casi[] = {
        {100, 40, 34.3235, 4000000.0, 35.6461, 4000000.0},
        {200, 60, 21.2697, 4429653.3, 21.2697, 4157811.3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.B);
        uint8_t codice = 0;
        TProgettoFlessione r = ProgettoFlessioneSezioneRettangolareSLU(vantor::TNormativa::DM2018, FcdCef, FydCef, 6,
                                                                       c.H, c.B, 1, 4e6, codice, 2.0e6, 250);
        EXPECT_EQ(codice, 0);
        EXPECT_NEAR(r.As, c.As, 2e-4);
        EXPECT_NEAR(r.As1, std::max(c.As / 2, 0.001 * c.B * c.H), 2e-4);
        EXPECT_NEAR(r.MRd, c.MRd, 2e-5 * c.MRd);
        EXPECT_GE(r.cs, 1.0 - 1e-6);
        EXPECT_FALSE(r.campoElastico);
        ProgettoFlessioneCampoElastico(vantor::TNormativa::DM2018, FcdCef, FydCef, 2.0e6, 250, 6, c.H, c.B, 4e6, r);
        EXPECT_TRUE(r.campoElastico);
        EXPECT_NEAR(r.As, c.AsEl, 2e-4);
        EXPECT_NEAR(r.As1, std::max(c.AsEl / 2, 0.001 * c.B * c.H), 2e-4);
        EXPECT_NEAR(r.MRd, c.MRdEl, 2e-5 * c.MRdEl);
        EXPECT_NEAR(r.cs, c.MRdEl / 4e6, 2e-5);
    }
    // The first estimate of the 100 × 40 section by itself falls short of
    // Md = 4e6 (a stress-block formula crediting its compression bars with
    // fyd at the neutral axis fell shorter still, and was kept).
    quarnet::TMaterialiSLU m = MaterialiSezionePlinto(FcdCef, FydCef, 2.0e6, 250);
    EXPECT_NEAR(quarnet::MomentoUltimoRettangolo(100, 40, 33.7813, 34, 33.7813 / 2, 6, 0, m), 3941513.6,
                2e-5 * 3941513.6);
}

// The section engine's first-yield plane of the beam's rectangle, without
// and with compression.
TEST(CampoElasticoFondazioni, PrimoSnervamentoRettangoloDueStrati)
{
    quarnet::TMaterialiSLU m;
    m.fcd = FcdCef;
    m.fyd = FydCef;
    m.Es = 2.0e6;
    const double A = AreaCef(4, 20);
    const struct {
        double N, My;
    } casi[] = {{0, MyTraveCef}, {1.0e5, 6181905.3}, {3.0e5, 5614979.7}};
    for (const auto& c : casi)
        EXPECT_NEAR(quarnet::MomentoPrimoSnervamentoRettangolo(40, 80, A, 76, A, 4, c.N, 0.002, m), c.My, 2e-5 * c.My)
            << c.N;
    // No tension bars: no first yield.
    EXPECT_EQ(quarnet::MomentoPrimoSnervamentoRettangolo(40, 80, 0, 76, A, 4, 0, 0.002, m), 0.0);
}
