// The rib bars of cast floors: bars laid from the designed counts, grouped
// and written back, and drawn with their anchorages and end strokes.
// Figures by hand in riferimenti/ferri_solaio.py.
#include <gtest/gtest.h>

#include <random>

#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_FerriSolaio.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "modules/pendrel/pdl_class.h"

using namespace pendrel;

namespace {

// Precast panels 50, blocks 160, topping 50 (H 260), two ribs; covers 20;
// spans of the given lengths on 200 mm supports; C25/30, B450C.
Tpdl_DatiInput_ProgTCont StrisciaFerri(const std::vector<float>& L, int moduli = 2)
{
    Tpdl_DatiInput_ProgTCont in;
    Tpdl_class m;
    m.Clear();
    in.DatiGen = m.DatiGen();
    in.DatiGen.CopriferroSup(20);
    in.DatiGen.CopriferroInf(20);
    in.DatiGen.SagomatiAmmessi(0);
    in.Solaio.TipoSolaioGrufo(3);
    in.Solaio.NumModuli(static_cast<uint8_t>(moduli));
    in.Solaio.SpessoreLamiera(50);
    in.Solaio.AltezzaNervatura(160);
    in.Solaio.SpessoreSoletta(50);
    in.Cls.fck(25);
    in.Cls.Rck(30);
    in.Cls.GammaC(1.5f);
    in.Barre.fyk(450);
    in.Barre.Gamma(1.15f);
    in.NumAste = static_cast<uint8_t>(L.size());
    float x = 0;
    for (std::size_t i = 0; i <= L.size(); ++i) {
        TPDL_Nodo n;
        n.x = x;
        n.Vincolo = Tpdl_VincE::VE_Cerniera;
        n.LarghezzaAppoggio = 200;
        in.Nodi.push_back(n);
        if (i < L.size()) {
            x += L[i];
            TDatiAstaVerifica a;
            a.L = L[i];
            in.Aste.push_back(a);
        }
    }
    return in;
}

quarnet::Tpdl_ArmProgCamp ConteggiFerri(const std::array<int, 9>& sup, const std::array<int, 9>& inf)
{
    quarnet::Tpdl_ArmProgCamp c(9);
    for (std::size_t j = 0; j < 9; ++j)
        c[j] = ImpaccaArmProg(sup[j], 12, inf[j], 12);
    return c;
}

std::array<int, 9> SuperioriFerri(const quarnet::Tpdl_ArmProgCamp& c)
{
    std::array<int, 9> r{};
    for (std::size_t j = 0; j < 9; ++j) {
        int ns = 0, ps = 0, ni = 0, pi = 0;
        SpacchettaArmProg(c[j], ns, ps, ni, pi);
        r[j] = ns;
    }
    return r;
}

void PuntoFerroVicino(const TPuntoFerro& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 0.01);
    EXPECT_NEAR(p.y, y, 0.01);
}

} // namespace

// Two spans hogging over the centre, a little at the end supports, no top
// bars needed inside the spans: two U-bars over the centre (four to
// sections 7 and 1, two over the support), a stub at each end support,
// bottom bars through both spans; the counts written back cover the
// designed ones at every section.
TEST(PdlFerri, DueCampateCavallottiEMonconi)
{
    auto in = StrisciaFerri({4000, 4000});
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    out.ArmProgCamp = {ConteggiFerri({2, 2, 0, 0, 0, 0, 0, 4, 6}, {2, 4, 4, 4, 4, 4, 2, 2, 2}),
                       ConteggiFerri({6, 4, 0, 0, 0, 0, 0, 2, 2}, {2, 2, 2, 4, 4, 4, 4, 4, 2})};
    const auto progetto = out.ArmProgCamp;
    T_Param_Pro_Graf g;
    g.Fi_Prog = 12;
    PreparaGeometriaFerri(in, g);
    EXPECT_NEAR(g.Lung_Anc_ZTesa, 653.82, 5e-3);
    EXPECT_FLOAT_EQ(g.Spess_Sol, 260);
    // A level strip: the lines at H − 20 and 20 + 50, from the outer faces
    // of the end supports moved in by the cover; nothing anchored at kinks.
    ASSERT_EQ(g.Punti_Binario_SUP.size(), 3u);
    PuntoFerroVicino(g.Punti_Binario_SUP[0], -80, 240);
    PuntoFerroVicino(g.Punti_Binario_SUP[1], 4000, 240);
    PuntoFerroVicino(g.Punti_Binario_INF[2], 8080, 70);
    EXPECT_EQ(g.AncorIncr_Sup_DX, (std::vector<bool>{false, false}));
    EXPECT_EQ(g.Estendi_Dx, (std::vector<bool>{true, false}));

    GeneraFerriSolaio(in, g, out, OpzioniFerriSolaio(in));
    EXPECT_EQ(g.Cavallotti, (std::vector<T_Cavallotto>{{1, 7, 1, 4}, {1, 8, 0, 2}}));
    EXPECT_EQ(g.Monconi_SUP, (std::vector<T_Moncone>{{0, 1, 2, false}, {1, 7, 2, true}}));
    EXPECT_TRUE(g.Filanti_Sup.empty());
    EXPECT_EQ(g.Filanti_Inf, (std::vector<T_Filante>{{0, 2, 4}}));
    EXPECT_TRUE(g.Sagomati.empty());
    EXPECT_TRUE(g.FilEtMonc_Sup.empty());
    EXPECT_EQ(SuperioriFerri(out.ArmProgCamp[0]), (std::array<int, 9>{2, 2, 0, 0, 0, 0, 0, 4, 6}));
    for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t j = 0; j < 9; ++j) {
            int a = 0, pa = 0, b = 0, pb = 0, c = 0, pc = 0, d = 0, pd = 0;
            SpacchettaArmProg(progetto[k][j], a, pa, b, pb);
            SpacchettaArmProg(out.ArmProgCamp[k][j], c, pc, d, pd);
            EXPECT_GE(c, a) << k << "," << j;
            EXPECT_GE(d, b) << k << "," << j;
            EXPECT_EQ(pc, 12);
            EXPECT_EQ(pd, 12);
        }

    const auto grafici = CostruisciGraficiBarre(g, OpzioniFerriSolaio(in));
    ASSERT_EQ(grafici.size(), 5u);
    struct Atteso {
        uint8_t tipo;
        int numero;
        std::size_t punti;
        double lunghezza;
    };
    const Atteso attesi[] = {
        {BarraCavallotto, 4, 5, 3027.64},    {BarraCavallotto, 2, 5, 2227.64}, {BarraSuperiore, 2, 5, 2327.64},
        {BarraSuperioreFine, 2, 5, 2327.64}, {BarraInferiore, 4, 7, 9107.64},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(grafici[i].Tipo, attesi[i].tipo);
        EXPECT_EQ(grafici[i].Numero, attesi[i].numero);
        EXPECT_EQ(grafici[i].Diametro, 12);
        EXPECT_EQ(grafici[i].Punti.size(), attesi[i].punti);
        EXPECT_NEAR(grafici[i].Lunghezza(), attesi[i].lunghezza, 0.05);
        EXPECT_EQ(GraficoBarraDaImmagine(ImmagineGraficoBarra(grafici[i])), grafici[i]);
    }
    // The first U-bar: stroke, free end lb + H before section 7, the node,
    // the free end past section 1 of the next span, stroke.
    const auto& u = grafici[0].Punti;
    PuntoFerroVicino(u[0], 2515.47, 169.29);
    PuntoFerroVicino(u[1], 2586.18, 240);
    PuntoFerroVicino(u[2], 4000, 240);
    PuntoFerroVicino(u[3], 5413.82, 240);
    PuntoFerroVicino(grafici[1].Punti[1], 2986.18, 240);
    // The start stub turns down at the end support and runs back 563.82.
    const auto& s = grafici[2].Punti;
    PuntoFerroVicino(s[0], -80 + 563.82, 70);
    PuntoFerroVicino(s[1], -80, 70);
    PuntoFerroVicino(s[2], -80, 240);
    PuntoFerroVicino(s[3], 1413.82, 240);
    // The bottom bar turns up to the top line and back 303.82.
    const auto& f = grafici[4].Punti;
    PuntoFerroVicino(f[0], -80 + 303.82, 240);
    PuntoFerroVicino(f[3], 4000, 70);
    PuntoFerroVicino(f[6], 8080 - 303.82, 240);
}

// Counts falling along the strip (3, 2, 1 in three short spans, one bar
// per rib): after the runs over three and over two spans the third bar of
// the first span is still a bar of its own, never lost.
TEST(PdlFerri, FilantiCheNessunaCorsaPrendeRestanoBarre)
{
    auto in = StrisciaFerri({2000, 2000, 2000}, 1);
    T_Param_Pro_Graf g;
    g.Fi_Prog = 12;
    PreparaGeometriaFerri(in, g);
    g.Arm_N_FILANTI_EX = {3, 2, 1};
    GeneraFilantiSuperiori(in, g);
    EXPECT_EQ(g.Filanti_Sup, (std::vector<T_Filante>{{0, 3, 1}, {0, 2, 1}, {0, 1, 1}}));
    std::vector<quarnet::Tpdl_ArmProgCamp> arm;
    RicostruisciFerriProgetto(3, g, arm);
    EXPECT_EQ(SuperioriFerri(arm[0]), (std::array<int, 9>{3, 3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(SuperioriFerri(arm[2]), (std::array<int, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

// A continuous top bar of the middle of three spans between two stubs that
// end at its nodes: one bar lengthened back to the first stub's section
// and on to the second's, the stubs gone; the counts written back equal
// the designed ones.
TEST(PdlFerri, FilanteAllungatoNeiMonconi)
{
    auto in = StrisciaFerri({4000, 4000, 4000}, 1);
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    const std::array<int, 9> inf{1, 1, 1, 1, 1, 1, 1, 1, 1};
    out.ArmProgCamp = {ConteggiFerri({0, 0, 0, 0, 0, 0, 0, 1, 2}, inf), ConteggiFerri({2, 2, 1, 1, 1, 1, 1, 2, 2}, inf),
                       ConteggiFerri({2, 1, 0, 0, 0, 0, 0, 0, 0}, inf)};
    const auto progetto = out.ArmProgCamp;
    T_Param_Pro_Graf g;
    g.Fi_Prog = 12;
    PreparaGeometriaFerri(in, g);
    GeneraFerriSolaio(in, g, out, OpzioniFerriSolaio(in));
    EXPECT_EQ(g.Cavallotti, (std::vector<T_Cavallotto>{{1, 7, 1, 1}, {2, 7, 1, 1}}));
    EXPECT_TRUE(g.Monconi_SUP.empty());
    EXPECT_TRUE(g.Filanti_Sup.empty());
    EXPECT_EQ(g.FilEtMonc_Sup, (std::vector<TFilanteEtMonconi>{{1, 1, 2, true, 8, true, 0}}));
    // The bottom bar of one rib through three spans would pass the length
    // of a commercial bar: two spans, then one.
    EXPECT_EQ(g.Filanti_Inf, (std::vector<T_Filante>{{0, 2, 1}, {2, 3, 1}}));
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(SuperioriFerri(out.ArmProgCamp[k]), SuperioriFerri(progetto[k])) << k;
    const auto grafici = CostruisciGraficiBarre(g, OpzioniFerriSolaio(in));
    ASSERT_EQ(grafici.size(), 5u); // two U-bars, the lengthened bar, two bottom bars
    const auto& f = grafici[2];
    EXPECT_EQ(f.Tipo, BarraSuperioreFine);
    ASSERT_EQ(f.Punti.size(), 4u);
    PuntoFerroVicino(f.Punti[0], 2986.18, 240);
    PuntoFerroVicino(f.Punti[1], 4000, 240);
    PuntoFerroVicino(f.Punti[2], 8000, 240);
    PuntoFerroVicino(f.Punti[3], 9013.82, 240);
    EXPECT_NEAR(f.Lunghezza(), 6027.64, 0.05);
}

// A span whose design asks no bottom bar still gets one bar per rib along
// its bottom, unless no bar of the diameter fits in the ribs: then none is
// laid, and the section check finds the section without bars.
TEST(PdlFerri, BarreInferioriMinimeSoloDoveEntrano)
{
    for (const int max : {-1, 4, 0}) {
        SCOPED_TRACE(max);
        auto in = StrisciaFerri({4000});
        quarnet::Tpdl_Dati_Output_ProgTCont out;
        out.ArmProgCamp = {ConteggiFerri({0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0})};
        T_Param_Pro_Graf g;
        g.Fi_Prog = 12;
        PreparaGeometriaFerri(in, g);
        auto op = OpzioniFerriSolaio(in);
        op.MaxFerriInferiori = max;
        GeneraFerriSolaio(in, g, out, op);
        if (max == 0)
            EXPECT_TRUE(g.Filanti_Inf.empty());
        else
            EXPECT_EQ(g.Filanti_Inf, (std::vector<T_Filante>{{0, 1, 2}}));
        EXPECT_TRUE(g.Filanti_Sup.empty() && g.Cavallotti.empty() && g.Monconi_SUP.empty());
    }
}

// One span needing top bars at both supports and more bottom bars inside:
// with bent bars admitted two bars rise over both supports; without, the
// top needs become stubs and the bottom ones continuous bars.
TEST(PdlFerri, SagomatiSoloSeAmmessi)
{
    for (const bool ammessi : {true, false}) {
        SCOPED_TRACE(ammessi);
        auto in = StrisciaFerri({4000});
        in.DatiGen.SagomatiAmmessi(ammessi ? 1 : 0);
        quarnet::Tpdl_Dati_Output_ProgTCont out;
        out.ArmProgCamp = {ConteggiFerri({2, 0, 0, 0, 0, 0, 0, 0, 2}, {2, 4, 4, 4, 4, 4, 4, 4, 2})};
        T_Param_Pro_Graf g;
        g.Fi_Prog = 12;
        PreparaGeometriaFerri(in, g);
        GeneraFerriSolaio(in, g, out, OpzioniFerriSolaio(in));
        EXPECT_EQ(SuperioriFerri(out.ArmProgCamp[0]), (std::array<int, 9>{2, 0, 0, 0, 0, 0, 0, 0, 2}));
        if (!ammessi) {
            EXPECT_TRUE(g.Sagomati.empty());
            EXPECT_EQ(g.Monconi_SUP, (std::vector<T_Moncone>{{0, 0, 2, false}, {0, 8, 2, true}}));
            EXPECT_EQ(g.Filanti_Inf, (std::vector<T_Filante>{{0, 1, 4}}));
            continue;
        }
        EXPECT_EQ(g.Sagomati, (std::vector<T_Sagomato>{{0, 0, 8, 2}}));
        EXPECT_TRUE(g.Monconi_SUP.empty());
        EXPECT_EQ(g.Filanti_Inf, (std::vector<T_Filante>{{0, 1, 2}}));
        const auto grafici = CostruisciGraficiBarre(g, OpzioniFerriSolaio(in));
        ASSERT_EQ(grafici.size(), 2u);
        const auto& s = grafici[0];
        EXPECT_EQ(s.Tipo, BarraSuperiore);
        ASSERT_EQ(s.Punti.size(), 10u);
        PuntoFerroVicino(s.Punti[3], 165.0, 240);
        PuntoFerroVicino(s.Punti[4], 335, 70);
        PuntoFerroVicino(s.Punti[5], 3665.0, 70);
        PuntoFerroVicino(s.Punti[6], 3835, 240);
        EXPECT_NEAR(s.Lunghezza(), 5248.47, 0.05);
    }
}

// At most two groups of a kind meet at a support: the nearest two U-bars
// merge reaching the farther sections, stubs beside a U-bar go into it,
// the nearest two stubs of one side merge; nothing is lost.
TEST(PdlFerri, GruppiLimitatiAlloStessoAppoggio)
{
    auto in = StrisciaFerri({4000, 4000});
    T_Param_Pro_Graf g;
    g.Cavallotti = {{1, 5, 3, 2}, {1, 7, 1, 2}, {1, 8, 0, 2}};
    LimitaCavallottiAppoggio(in, g);
    EXPECT_EQ(g.Cavallotti, (std::vector<T_Cavallotto>{{1, 5, 3, 2}, {1, 7, 1, 4}}));

    g.Cavallotti = {{1, 7, 1, 4}};
    g.Monconi_SUP = {{0, 6, 2, true}, {1, 2, 2, false}, {1, 3, 2, false}};
    AssorbiMonconiInCavallotti(in, g);
    EXPECT_EQ(g.Cavallotti, (std::vector<T_Cavallotto>{{1, 6, 2, 8}}));
    EXPECT_EQ(g.Monconi_SUP, (std::vector<T_Moncone>{{1, 3, 2, false}}));

    g.Cavallotti.clear();
    g.Monconi_SUP = {{0, 5, 1, true}, {0, 6, 1, true}, {0, 8, 1, true}};
    LimitaMonconiAppoggio(in, g);
    EXPECT_EQ(g.Monconi_SUP, (std::vector<T_Moncone>{{0, 8, 1, true}, {0, 5, 2, true}}));
}

// A strip turning upwards over a 150 mm support: the top bars of both spans
// are anchored at the kink (no U-bar over it, no bar through it), the bar
// lines meet on the kink's bisector, and the stubs run straight on past the
// node by their anchorage into the neighbouring span's concrete.
TEST(PdlFerri, StrisciaPiegataAncoraLeBarreSuperiori)
{
    auto in = StrisciaFerri({4000, 4000});
    in.Nodi[1].LarghezzaAppoggio = 150;
    in.Nodi[2].y = 400;
    T_Param_Pro_Graf g;
    g.Fi_Prog = 12;
    PreparaGeometriaFerri(in, g);
    EXPECT_EQ(g.Array_Bool_Concav_Sup, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(g.Array_Bool_Concav_INF, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(g.AncorIncr_Sup_DX, (std::vector<bool>{true, false}));
    EXPECT_EQ(g.AncorIncr_Sup_SX, (std::vector<bool>{false, true}));
    EXPECT_EQ(g.AncorIncr_Inf_DX, (std::vector<bool>{false, false}));
    PuntoFerroVicino(g.Punti_Binario_SUP[1], 3988.03, 240);

    quarnet::Tpdl_Dati_Output_ProgTCont out;
    const std::array<int, 9> inf{2, 2, 2, 2, 2, 2, 2, 2, 2};
    out.ArmProgCamp = {ConteggiFerri({0, 0, 0, 0, 0, 0, 0, 0, 2}, inf), ConteggiFerri({2, 0, 0, 0, 0, 0, 0, 0, 0}, inf)};
    GeneraFerriSolaio(in, g, out, OpzioniFerriSolaio(in));
    EXPECT_TRUE(g.Cavallotti.empty());
    EXPECT_EQ(g.Monconi_SUP, (std::vector<T_Moncone>{{0, 8, 2, true}, {1, 0, 2, false}}));
    const auto grafici = CostruisciGraficiBarre(g, OpzioniFerriSolaio(in));
    ASSERT_GE(grafici.size(), 2u);
    const auto& fine = grafici[0].Punti;
    ASSERT_EQ(fine.size(), 4u); // stroke, free end, node, tip
    PuntoFerroVicino(fine[2], 3988.03, 240);
    PuntoFerroVicino(fine[3], 4901.85, 240);
    const auto& inizio = grafici[1].Punti;
    ASSERT_EQ(inizio.size(), 4u); // tip, node, free end, stroke
    PuntoFerroVicino(inizio[0], 3078.75, 149.07);
    PuntoFerroVicino(inizio[1], 3988.03, 240);
}

// Whatever the designed counts, on strips of one to four spans of any
// length, with or without an end cantilever and bent bars: the bars laid
// give every section at least its designed bars, and every group is a
// polyline of two to 51 points.
TEST(PdlFerri, MaiMenoBarreDelProgetto)
{
    std::mt19937 gen(137);
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    for (int caso = 0; caso < 400; ++caso) {
        const int nc = tra(1, 4), moduli = tra(1, 3);
        std::vector<float> L;
        for (int k = 0; k < nc; ++k)
            L.push_back(static_cast<float>(tra(8, tra(0, 1) == 0 ? 30 : 70) * 100));
        auto in = StrisciaFerri(L, moduli);
        in.DatiGen.SagomatiAmmessi(static_cast<uint8_t>(tra(0, 1)));
        if (nc > 1 && tra(0, 1) == 1) {
            in.Nodi.back().Vincolo = Tpdl_VincE::VE_Libero;
            in.Nodi.back().LarghezzaAppoggio = 0;
        }
        quarnet::Tpdl_Dati_Output_ProgTCont out;
        for (int k = 0; k < nc; ++k) {
            std::array<int, 9> s{}, i{};
            for (int j = 0; j < 9; ++j) {
                s[j] = moduli * tra(0, 4) * (tra(0, 2) == 0 ? 0 : 1);
                i[j] = moduli * tra(0, 4);
            }
            out.ArmProgCamp.push_back(ConteggiFerri(s, i));
        }
        const auto progetto = out.ArmProgCamp;
        T_Param_Pro_Graf g;
        g.Fi_Prog = 12;
        PreparaGeometriaFerri(in, g);
        GeneraFerriSolaio(in, g, out, OpzioniFerriSolaio(in));
        for (int k = 0; k < nc; ++k)
            for (std::size_t j = 0; j < 9; ++j) {
                int a = 0, pa = 0, b = 0, pb = 0, c = 0, pc = 0, d = 0, pd = 0;
                SpacchettaArmProg(progetto[k][j], a, pa, b, pb);
                SpacchettaArmProg(out.ArmProgCamp[k][j], c, pc, d, pd);
                ASSERT_GE(c, a) << "caso " << caso << " campata " << k << " sezione " << j;
                ASSERT_GE(d, b) << "caso " << caso << " campata " << k << " sezione " << j;
            }
        for (const auto& b : CostruisciGraficiBarre(g, OpzioniFerriSolaio(in))) {
            ASSERT_GE(b.Punti.size(), 2u) << "caso " << caso;
            ASSERT_GT(b.Numero, 0) << "caso " << caso;
        }
    }
}
