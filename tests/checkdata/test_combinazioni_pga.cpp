// The combinations of a step of the seismic assessment with the elastic
// forces of the brittle mechanisms (Circolare 2019 C8.7.2.2.1: the seismic
// conditions from the elastic response curve divided by q = 1.5, the others
// as the analysis gives them). Hand figures: riferimenti/combinazioni_pga.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "checkdata/preparation/UPreparaSezioniColonna.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Modelli.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Errori.h"

namespace test_combinazioni_pga {

// riferimenti/combinazioni_pga.py: ground-storey column shear of the static
// force (F/4) and of the response curve (CQC of the two modes).
constexpr double RifG = 2500.0, RifE = 4745.7496, RifEElasticoQ15 = 9491.4992;

TEST(CombinazioniPGA, SismaDalloSpettroElasticoDivisoPerQ)
{
    using namespace corlin;
    using namespace corlin::prova;
    TSefInput s = TelaioShearTypeSpettrale(2, 50.0, 300.0, 200.0, 0.05);
    s.Master[2].Forze[1].X = 10000.0;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("combinazioni_pga.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;
    // 1) C1 + C2 (seismic); 2) 1.3 C1.
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1, 2};
    d.NumComb = 2;
    d.C(4, 1, 0) = 1.0f, d.C(4, 2, 0) = 1.0f;
    d.C(4, 1, 1) = 1.3f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    TSpettro elastica;
    elastica.Periodi = {0.0, 4.0};
    elastica.Accelerazioni = {600.0, 600.0};

    const checkdata::TSefVettoreD pos = {0.0};
    const auto progetto = checkdata::GetCombDiagAsta(inv, calc, 1, TV_SLV, pos, 1.0);
    const auto el = checkdata::GetCombDiagAstaElastica(inv, calc, 1, TV_SLV, pos, elastica,
                                                       checkdata::QMeccanismiFragiliPGA);
    ASSERT_EQ(progetto.size(), 2u);
    ASSERT_EQ(el.size(), 2u);
    const std::size_t V = checkdata::PosVa;
    // The combination without seismic actions is the analysis' one.
    EXPECT_NEAR(std::abs(progetto[1][V]), 1.3 * RifG, 1e-3);
    EXPECT_NEAR(el[1][V], progetto[1][V], 1e-9);
    // The static part's sign is the solver's; the response curve's part
    // adds its magnitude.
    const double g = std::copysign(RifG, progetto[1][V]);
    EXPECT_NEAR(progetto[0][V], g + RifE, 1e-3);
    EXPECT_NEAR(el[0][V], g + RifEElasticoQ15, 2e-3);
    // The coordinates of the section stay the design ones.
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(el[0][k], progetto[0][k]) << k;
    // At a check section the step's list: each combination, then the seismic
    // one with its seismic part reversed (the action acts both ways).
    checkdata::TElemsAsteVerif ea;
    ea.Num = 1;
    ea.Alloca();
    ea.IdGlob = {1};
    ea.IndSef = {1};
    ea.Luci = ea.LuciSef = {300};
    ea.NSez = {5};
    ea.AstaNonInv = {1};
    checkdata::TVetSezVerAste m(1, std::vector<checkdata::TSezVerAste>(1));
    m[0][0].Elem = 1;
    m[0][0].Xrel = 0;
    checkdata::RiempiCombinazioniSezioniPGA(inv, calc, ea, TV_SLV, &elastica, 1.0, m);
    const auto& z = m[0][0];
    ASSERT_EQ(z.DiagSluPga.size(), 3u);
    EXPECT_EQ(z.DiagSluPgaSism, (std::vector<bool>{false, true, false, true}));
    EXPECT_NEAR(z.DiagSluPga[0][V], g + RifE, 1e-3);
    EXPECT_NEAR(z.DiagSluPga[1][V], 1.3 * g, 1e-3);
    EXPECT_NEAR(z.DiagSluPga[2][V], g - RifE, 1e-3);
    ASSERT_EQ(z.DiagSluPgaElas.size(), 3u);
    EXPECT_NEAR(z.DiagSluPgaElas[0][V], g + RifEElasticoQ15, 2e-3);
    EXPECT_NEAR(z.DiagSluPgaElas[2][V], g - RifEElasticoQ15, 2e-3);
    // A column's list goes on with the other corners of the seismic box
    // (its N with either sense of each moment), the elastic list alike, all
    // seismic; the shear of a corner is the larger of the two senses'.
    {
        auto mc = m;
        checkdata::RiempiCombinazioniSezioniPGA(inv, calc, ea, TV_SLV, &elastica, 1.0, mc, nullptr, true);
        const auto& c = mc[0][0];
        // The plane frame's column: its two senses differ in N and Ma.
        const auto k = checkdata::AltriAngoliScatolaSismica(z.DiagSluPga[0], z.DiagSluPga[2]);
        ASSERT_EQ(k.size(), static_cast<std::size_t>(z.DiagSluPga[0][checkdata::PosN] != z.DiagSluPga[2][checkdata::PosN] &&
                                                      z.DiagSluPga[0][checkdata::PosMa] != z.DiagSluPga[2][checkdata::PosMa]
                                                  ? 2
                                                  : 0));
        ASSERT_EQ(c.DiagSluPga.size(), 3 + k.size());
        ASSERT_EQ(c.DiagSluPgaElas.size(), c.DiagSluPga.size());
        ASSERT_EQ(c.DiagSluPgaSism.size(), c.DiagSluPga.size() + 1);
        for (std::size_t i = 3; i < c.DiagSluPga.size(); ++i) {
            EXPECT_TRUE(c.DiagSluPgaSism[i + 1]);
            EXPECT_NEAR(c.DiagSluPga[i][V], std::copysign(std::abs(g) + RifE, g), 1e-3);
            EXPECT_NEAR(c.DiagSluPgaElas[i][V], std::copysign(std::abs(g) + RifEElasticoQ15, g), 2e-3);
        }
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(c.DiagSluPga[i], z.DiagSluPga[i]);
    }
    // A storey's action-increase factor scales the forces, not the positions.
    checkdata::RiempiCombinazioniSezioniPGA(inv, calc, ea, TV_SLV, nullptr, 1.2, m);
    EXPECT_NEAR(m[0][0].DiagSluPga[2][V], 1.2 * (g - RifE), 2e-3);
    EXPECT_EQ(m[0][0].DiagSluPga[2][2], progetto[0][2]);
    EXPECT_TRUE(m[0][0].DiagSluPgaElas.empty());

    // No behaviour factor, no elastic forces.
    EXPECT_THROW(checkdata::GetCombDiagAstaElastica(inv, calc, 1, TV_SLV, pos, elastica, 0.0), vantor::EMovra);
    EXPECT_THROW(checkdata::GetCombDiagAstaElastica(inv, calc, 1, TV_SLV, pos, elastica, std::nan("")),
                 vantor::EMovra);
}

// A combination with two seismic terms of opposite sign (the response
// curve's forces + 1.0 E and - 0.3 E): the step's combination and its
// reverse at a check section are G + t and G - t with t = |1.0 E| +
// |-0.3 E|, the envelope's extremes; a signed sum would give G + 0.7 E,
// under the envelope. riferimenti/combinazioni_pga.py.
TEST(CombinazioniPGA, TerminiSismiciSommatiInModuloComeNellInviluppo)
{
    using namespace corlin;
    using namespace corlin::prova;
    TSefInput s = TelaioShearTypeSpettrale(2, 50.0, 300.0, 200.0, 0.05);
    s.Master[2].Forze[1].X = 10000.0;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("combinazioni_pga_moduli.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;
    // 1) C1 + C2 - 0.3 C2 (two seismic rows of one condition); 2) 1.3 C1.
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1, 2, 2};
    d.NumComb = 2;
    d.C(4, 1, 0) = 1.0f, d.C(4, 2, 0) = 1.0f, d.C(4, 3, 0) = -0.3f;
    d.C(4, 1, 1) = 1.3f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    checkdata::TElemsAsteVerif ea;
    ea.Num = 1;
    ea.Alloca();
    ea.IdGlob = {1};
    ea.IndSef = {1};
    ea.Luci = ea.LuciSef = {300};
    ea.NSez = {5};
    ea.AstaNonInv = {1};
    checkdata::TVetSezVerAste m(1, std::vector<checkdata::TSezVerAste>(1));
    m[0][0].Elem = 1;
    m[0][0].Xrel = 0;
    checkdata::RiempiCombinazioniSezioniPGA(inv, calc, ea, TV_SLV, nullptr, 1.0, m);
    const auto& z = m[0][0];
    const std::size_t V = checkdata::PosVa;
    ASSERT_EQ(z.DiagSluPga.size(), 3u);
    const double g = std::copysign(RifG, z.DiagSluPga[1][V]);
    EXPECT_NEAR(std::abs(z.DiagSluPga[1][V]), 1.3 * RifG, 1e-3);
    constexpr double RifT = 6169.47448;
    EXPECT_NEAR(z.DiagSluPga[0][V], g + RifT, 2e-3);
    EXPECT_NEAR(z.DiagSluPga[2][V], g - RifT, 2e-3);
    // The envelope the plain check reads at the same section.
    const checkdata::TSefVettoreD pos = {0.0};
    const auto env = inv.GetDiagAsta(1, TV_SLV, 4, &pos, 1.0);
    EXPECT_NEAR(env.Max.Valori[0][V], std::max(z.DiagSluPga[0][V], 1.3 * g), 1e-6);
    EXPECT_NEAR(env.Min.Valori[0][V], std::min(z.DiagSluPga[2][V], 1.3 * g), 1e-6);
}

// The same two seismic terms of opposite sign on the sections of a column
// under the assessment: at each section the column's combination and its
// reverse are G + t and G - t (t = |1.0 E| + |-0.3 E|), the envelope's
// extremes there; the signed sum G + 0.7 E came out under it.
// riferimenti/combinazioni_pga.py.
TEST(CombinazioniPGA, TerminiSismiciInModuloNelleSezioniDellaColonna)
{
    using namespace corlin;
    using namespace corlin::prova;
    TSefInput s = TelaioShearTypeSpettrale(2, 50.0, 300.0, 200.0, 0.05);
    s.Master[2].Forze[1].X = 10000.0;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("combinazioni_pga_colonna.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1, 2, 2};
    d.NumComb = 2;
    d.C(4, 1, 0) = 1.0f, d.C(4, 2, 0) = 1.0f, d.C(4, 3, 0) = -0.3f;
    d.C(4, 1, 1) = 1.3f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    checkdata::TElemsAsteVerif ea;
    ea.Num = 1;
    ea.Alloca();
    ea.IdGlob = {1};
    ea.IndSef = {1};
    ea.Luci = ea.LuciSef = {300};
    ea.NSez = {5};
    ea.AstaNonInv = {1};
    checkdata::TColonna col;
    col.Luce = 300;
    checkdata::TOpzioniSezioniColonna o;
    o.Valutazione = true;
    o.Richieste.Tipo = TV_SLV;
    int n = 3;
    checkdata::TVetSezVerAste m;
    checkdata::PreparaSezVerAsteColonna(o, n, {}, col, ea, inv, calc, m);
    ASSERT_EQ(m.size(), 1u);
    ASSERT_GE(m[0].size(), 2u);
    constexpr double RifT = 6169.47448;
    const std::size_t V = checkdata::PosVa;
    for (std::size_t j = 0; j < m[0].size(); ++j) {
        const auto& z = m[0][j];
        ASSERT_EQ(z.DiagSluPga.size(), 3u) << j;
        ASSERT_EQ(z.DiagSluPgaSism.size(), 4u) << j;
        EXPECT_TRUE(z.DiagSluPgaSism[1] && !z.DiagSluPgaSism[2] && z.DiagSluPgaSism[3]) << j;
        const double g = std::copysign(RifG, z.DiagSluPga[1][V]);
        EXPECT_NEAR(std::abs(z.DiagSluPga[1][V]), 1.3 * RifG, 1e-3) << j;
        EXPECT_NEAR(z.DiagSluPga[0][V], g + RifT, 2e-3) << j;
        EXPECT_NEAR(z.DiagSluPga[2][V], g - RifT, 2e-3) << j;
        // Every force's extremes over the list are the envelope's at the
        // same section.
        const auto pos = checkdata::PosizioneSezioneVerifica(m, ea, 0, static_cast<int>(j));
        const auto env = inv.GetDiagAsta(1, TV_SLV, 4, &pos, 1.0);
        for (std::size_t k = 3; k < 9; ++k) {
            double mx = -1e300, mn = 1e300;
            for (const auto& c : z.DiagSluPga)
                mx = std::max(mx, c[k]), mn = std::min(mn, c[k]);
            EXPECT_NEAR(mx, env.Max.Valori[0][k], 1e-6 * (1 + std::abs(mx))) << j << " " << k;
            EXPECT_NEAR(mn, env.Min.Valori[0][k], 1e-6 * (1 + std::abs(mn))) << j << " " << k;
        }
    }
}

// The face of the support under the assessment, on the ground column of the
// same frame and the same two seismic terms of opposite sign (+ 1.0 E,
// - 0.3 E): the neighbouring station (75 cm from the end, the face 20 cm)
// is read as the step's combinations are made, G + t and, at the entry
// after the combinations, G - t. The column's shear is the same along it,
// so the face keeps G +- t (the signed sum read G + 0.7 E at the neighbour
// and brought the shear at the face under the step's); its moment is
// linear (contraflexure at mid-height), so the face's is the moment at
// 20 cm, (G +- t) 130. riferimenti/combinazioni_pga.py.
TEST(CombinazioniPGA, FiloAppoggioConITerminiSismiciInModulo)
{
    using namespace corlin;
    using namespace corlin::prova;
    TSefInput s = TelaioShearTypeSpettrale(2, 50.0, 300.0, 200.0, 0.05);
    s.Master[2].Forze[1].X = 10000.0;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("combinazioni_pga_filo.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1, 2, 2};
    d.NumComb = 2;
    d.C(4, 1, 0) = 1.0f, d.C(4, 2, 0) = 1.0f, d.C(4, 3, 0) = -0.3f;
    d.C(4, 1, 1) = 1.3f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    // The end's records: the step's list at the end station.
    checkdata::TVetSollAsta capo, el;
    const auto sism = checkdata::CombinazioniPGAInModulo(inv, calc, 1, TV_SLV, {0.0}, nullptr, nullptr, capo, el);
    ASSERT_EQ(sism, (std::vector<bool>{false, true, false}));
    ASSERT_EQ(capo.size(), 3u);
    const std::size_t V = checkdata::PosVa, M = checkdata::PosMa;
    const double g = std::copysign(RifG, capo[1][V]), gm = std::copysign(1.0, capo[1][M]);
    constexpr double RifT = 6169.47448, RifMFiloPiu = 1127031.6824, RifMFiloMeno = 477031.6824;
    checkdata::TSorgentiFiloAppoggio src;
    src.Inv = &inv;
    src.Calc = &calc;
    src.Valutazione = true;
    const checkdata::TComponentiFilo comp{true, true, true, false};
    // Entry 0: the combination, G + t; entry 2: its reverse, G - t.
    const struct {
        int comb;
        double segno;
    } casi[] = {{0, 1.0}, {2, -1.0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.comb);
        checkdata::TSollAsta mn = capo[std::size_t(c.comb)], mx = mn, cv = mn;
        checkdata::SollecitazioniFiloAppoggioPrimoEstremo(TV_SLV, src, 300, 5, true, 1, 1, 1, c.comb, 20, 1, mn, mx,
                                                          cv, comp);
        for (const auto* r : {&mn, &mx, &cv}) {
            EXPECT_NEAR((*r)[V], g + c.segno * RifT, 2e-3);
            EXPECT_NEAR(std::abs((*r)[M]), gm * c.segno > 0 ? RifMFiloPiu : RifMFiloMeno, 0.3);
            EXPECT_NEAR((*r)[M], capo[std::size_t(c.comb)][M] * 130.0 / 150.0, 1e-6 * std::abs((*r)[M]));
        }
    }
    // Past the list: a range error, as before.
    checkdata::TSollAsta a = capo[0], b = a, w = a;
    EXPECT_THROW(checkdata::SollecitazioniFiloAppoggioPrimoEstremo(TV_SLV, src, 300, 5, true, 1, 1, 1, 3, 20, 1, a, b,
                                                                   w, comp),
                 vantor::ERangeError);
}

} // namespace test_combinazioni_pga
