// The static vertical seismic loads (condition kind 6) of every limit state:
// the preparation sizes each beam's loads on the SLV vertical design curve
// at the beam's own vertical period; the other states take each beam's
// loads at their own vertical curve's ordinate over the SLV one at that
// period. Reference values: riferimenti/sisma_verticale_stati.py (NTC 2018
// §3.2.3.2.2, §3.2.3.5, §7.3.3.2; three-moment equation). By modes, the
// vertical condition is read on each state's own vertical curve:
// riferimenti/modale_verticale_stati.py (§3.2.3.2.2, §3.2.3.5, §7.3.3.1).
// The elastic envelope of the static condition: sisma_verticale_stati.py
// (§7.2.2, §7.3.3.2: the action with q = 1).
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Fem_Calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"

namespace corlin {
namespace {

using namespace prova;

// Vertical curve of NTC 2018 (3.2.8) with Fv = 1.35 F0 (ag/g)^0.5, Ss = 1,
// St = 1, TB 0.05, TC 0.15, TD 1.0 s; eta = 1/q (q = 1 elastic), sampled
// every 0.001 s up to 4 s (cm/s²).
TSpettro CurvaVerticale(double ag, double F0, double q)
{
    const double g = 981.0, TB = 0.05, TC = 0.15, TD = 1.0;
    const double Fv = 1.35 * F0 * std::sqrt(ag), a = ag * g, eta = 1.0 / q;
    TSpettro s;
    for (int i = 0; i <= 4000; ++i) {
        const double T = i * 0.001;
        double v;
        if (T < TB)
            v = a * eta * Fv * (T / TB + 1.0 / (eta * Fv) * (1 - T / TB));
        else if (T < TC)
            v = a * eta * Fv;
        else if (T < TD)
            v = a * eta * Fv * TC / T;
        else
            v = a * eta * Fv * TC * TD / (T * T);
        s.Periodi.push_back(T);
        s.Accelerazioni.push_back(v);
    }
    return s;
}

// A beam on three supports along X, spans 600 and 400 cm, condition 1 the
// vertical seismic one: 2.0 daN/cm on the first span (its own vertical
// period 0.02 s, below TB) and 3.0 daN/cm on the second (0.10 s, on the
// plateau), both sized at SLV; the curves of the four states.
TSefInput TraveContinuaSismaVerticale()
{
    TSefInput s = Vuoto(1, false);
    s.Azioni[1].Tipo = 6;
    s.TipiVerifica = {0, 1, 8, 9};
    const int a = Nodo(s, 0, 0, 0), b = Nodo(s, 600, 0, 0), c = Nodo(s, 1000, 0, 0);
    s.Nodi[static_cast<std::size_t>(a)].Vincoli = {1, 1, 1, 1, 0, 1};
    s.Nodi[static_cast<std::size_t>(b)].Vincoli = {0, 1, 1, 1, 0, 1};
    s.Nodi[static_cast<std::size_t>(c)].Vincoli = {0, 1, 1, 1, 0, 1};
    const int m1 = Asta(s, a, b), m2 = Asta(s, b, c);
    s.Aste[static_cast<std::size_t>(m1)].CarichiGlobali[1].Zi = s.Aste[static_cast<std::size_t>(m1)].CarichiGlobali[1].Zf = -2.0;
    s.Aste[static_cast<std::size_t>(m2)].CarichiGlobali[1].Zi = s.Aste[static_cast<std::size_t>(m2)].CarichiGlobali[1].Zf = -3.0;
    s.Aste[static_cast<std::size_t>(m1)].PeriodoVerticale = 0.02;
    s.Aste[static_cast<std::size_t>(m2)].PeriodoVerticale = 0.10;
    s.SpettriVerticali[0] = CurvaVerticale(0.261, 2.399, 1.5);
    s.SpettriVerticali[1] = CurvaVerticale(0.104, 2.351, 1.0);
    s.SpettriVerticali[2] = CurvaVerticale(0.334, 2.400, 1.5);
    s.SpettriVerticali[3] = CurvaVerticale(0.082, 2.340, 1.0);
    return s;
}

std::unique_ptr<TDatiCalcoloSEF> CalcolaSismaVerticale(const TSefInput& s, const std::string& nome)
{
    auto c = std::make_unique<TDatiCalcoloSEF>();
    c->setNomeFileCalcolo(FileProva(nome));
    EXPECT_TRUE(c->AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr)) << c->GetInfoUscita().Dettaglio;
    return c;
}

// The bending moment of a station (the plane the vertical loads bend).
double MomentoSismaVerticale(TDatiCalcoloSEF& c, int asta, TTipoVerifica tipo, int stazione)
{
    const auto d = c.GetDiagAsta(asta, 1, tipo, 0, nullptr, 1.0)[static_cast<std::size_t>(stazione)];
    return std::max(std::abs(d[5]), std::abs(d[7]));
}

TEST(SismaVerticale, OgniTraveAlRapportoDelleCurveAlSuoPeriodo)
{
    const auto c = CalcolaSismaVerticale(TraveContinuaSismaVerticale(), "sisma_verticale.calc");
    EXPECT_TRUE(c->GetInfoUscita().Avvisi.empty());
    // SLV: the loads as sized, M_B = (q1 L1³ + q2 L2³) / (8 (L1 + L2)).
    EXPECT_NEAR(MomentoSismaVerticale(*c, 1, TV_SLV, 8), 78000.0, 1e-6 * 78000.0);
    EXPECT_NEAR(MomentoSismaVerticale(*c, 2, TV_SLV, 0), 78000.0, 1e-6 * 78000.0);
    EXPECT_NEAR(std::abs(c->GetReazNodi(1, TV_SLV)[2][2]), 1525.0, 1e-6 * 1525.0);
    // The first span at its ratio below TB, the second at the plateau's:
    // moment over the middle support, its reaction and the first span's
    // midspan moment, which needs the span's own load at the state's size.
    struct Caso {
        TTipoVerifica tipo;
        double f1, f2, MB, RB, M1;
    };
    for (const Caso& k : {Caso{TV_SLD, 0.386296, 0.369745, 29733.90, 577.516, 19899.73},
                          Caso{TV_SLC, 1.351114, 1.448238, 107717.89, 2128.436, 67741.36},
                          Caso{TV_SLO, 0.290225, 0.257654, 21855.84, 419.793, 15192.32}}) {
        SCOPED_TRACE(static_cast<int>(k.tipo));
        const TSefInput& s = *c->GetPSefInput();
        EXPECT_NEAR(fem::FattoreSismaVerticale(s, k.tipo, 1, 1), k.f1, 1e-6);
        EXPECT_NEAR(fem::FattoreSismaVerticale(s, k.tipo, 1, 2), k.f2, 1e-6);
        EXPECT_NEAR(MomentoSismaVerticale(*c, 1, k.tipo, 8), k.MB, 2e-6 * k.MB);
        EXPECT_NEAR(MomentoSismaVerticale(*c, 2, k.tipo, 0), k.MB, 2e-6 * k.MB);
        EXPECT_NEAR(std::abs(c->GetReazNodi(1, k.tipo)[2][2]), k.RB, 2e-6 * k.RB);
        EXPECT_NEAR(MomentoSismaVerticale(*c, 1, k.tipo, 4), k.M1, 2e-6 * k.M1);
        // Read back from the file by another reader: the same figures.
        TDatiCalcoloSEF l;
        l.setNomeFileCalcolo(FileProva("sisma_verticale.calc"));
        EXPECT_NEAR(MomentoSismaVerticale(l, 1, k.tipo, 4), k.M1, 2e-6 * k.M1);
    }
    // The SLV factor is 1; a member without a vertical period of its own,
    // or another condition, is not scaled.
    EXPECT_EQ(fem::FattoreSismaVerticale(*c->GetPSefInput(), TV_SLV, 1, 1), 1.0);
    TSefInput s = TraveContinuaSismaVerticale();
    s.Aste[1].PeriodoVerticale = 0;
    EXPECT_EQ(fem::FattoreSismaVerticale(s, TV_SLD, 1, 1), 1.0);
    s.Azioni[1].Tipo = 9;
    EXPECT_EQ(fem::FattoreSismaVerticale(s, TV_SLD, 1, 2), 1.0);
}

TEST(SismaVerticale, SenzaLaCurvaVerticaleDelloStatoLimite)
{
    // A damage state without its vertical curve cannot size the loads:
    // they stay as given (never a factor of zero) and the run says so.
    TSefInput s = TraveContinuaSismaVerticale();
    s.SpettriVerticali[1] = TSpettro{};
    const auto c = CalcolaSismaVerticale(s, "sisma_verticale_senza_curva.calc");
    EXPECT_NEAR(MomentoSismaVerticale(*c, 1, TV_SLD, 8), 78000.0, 1e-6 * 78000.0);
    EXPECT_NEAR(MomentoSismaVerticale(*c, 1, TV_SLC, 8), 107717.89, 2e-6 * 107717.89);
    const auto& avvisi = c->GetInfoUscita().Avvisi;
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0], "Stato limite SLD: manca lo spettro di risposta verticale dello stato limite, le azioni "
                         "sismiche verticali statiche delle travi non possono esservi commisurate e restano quelle "
                         "dello SLV: sollecitazioni sismiche verticali dello SLD non attendibili");
}

// Horizontal curve of NTC 2018 (3.2.2) on soil A (S = 1, TB = TC / 3,
// TD = 4 ag + 1.6), eta = 1/q with the design floor 0.2 ag when q > 1,
// sampled as CurvaVerticale.
TSpettro CurvaOrizzontale(double ag, double F0, double TC, double q)
{
    const double g = 981.0, TB = TC / 3, TD = 4 * ag + 1.6, a = ag * g, eta = 1.0 / q;
    TSpettro s;
    for (int i = 0; i <= 4000; ++i) {
        const double T = i * 0.001;
        double v;
        if (T < TB)
            v = a * eta * F0 * (T / TB + 1.0 / (eta * F0) * (1 - T / TB));
        else if (T < TC)
            v = a * eta * F0;
        else if (T < TD)
            v = a * eta * F0 * TC / T;
        else
            v = a * eta * F0 * TC * TD / (T * T);
        s.Periodi.push_back(T);
        s.Accelerazioni.push_back(q > 1 ? std::max(v, 0.2 * a) : v);
    }
    return s;
}

// A massless simply supported beam along X, span 600 cm, with 30 daN s²/cm
// at midspan free only to move vertically: one vertical mode, T = 0.23843
// s. Condition 1 the vertical seismic one by modes; SLV and SLD with their
// horizontal (q = 3.9 at SLV) and vertical (q = 1.5 at SLV) curves.
TSefInput TraveModaleVerticale()
{
    TSefInput s = Vuoto(1, false);
    s.Azioni[1].Tipo = 6;
    s.TipoAnalisiV = 2;
    s.TipiVerifica = {0, 1};
    s.Smorzamento = 5;
    s.MassaModaleMinima = 100.0;
    const int a = Nodo(s, 0, 0, 0), b = Nodo(s, 300, 0, 0), c = Nodo(s, 600, 0, 0);
    s.Nodi[static_cast<std::size_t>(a)].Vincoli = {1, 1, 1, 1, 0, 1};
    s.Nodi[static_cast<std::size_t>(b)].Vincoli = {1, 1, 0, 1, 0, 1};
    s.Nodi[static_cast<std::size_t>(c)].Vincoli = {0, 1, 1, 1, 0, 1};
    s.Nodi[static_cast<std::size_t>(b)].Masse[0] = 30.0;
    Asta(s, a, b);
    Asta(s, b, c);
    s.Spettri[0] = CurvaOrizzontale(0.261, 2.399, 0.30, 3.9);
    s.Spettri[1] = CurvaOrizzontale(0.104, 2.351, 0.26, 1.0);
    s.SpettriVerticali[0] = CurvaVerticale(0.261, 2.399, 1.5);
    s.SpettriVerticali[1] = CurvaVerticale(0.104, 2.351, 1.0);
    return s;
}

TEST(SismaVerticale, ModiCombinatiSullaCurvaVerticaleDelloStatoLimite)
{
    // The one mode at the vertical curve's ordinate of each state: the
    // midspan moment m Sv(T) L / 4 and each support's reaction m Sv(T) / 2.
    // The horizontal curves would give 708 741 at SLV (less: unsafe) and
    // 1 079 363 at SLD.
    const auto c = CalcolaSismaVerticale(TraveModaleVerticale(), "modale_verticale.calc");
    EXPECT_TRUE(c->GetInfoUscita().Avvisi.empty());
    // T = 2 pi (m L³ / (48 E I))^0.5, the whole mass in the one mode.
    const TSefDatiModi modi = c->GetDatiModi(TV_SLV);
    ASSERT_GE(modi.Modi.size(), 2u);
    EXPECT_NEAR(modi.Modi[1].Periodo, 0.238430, 5e-7);
    EXPECT_NEAR(modi.Modi[1].MassaPerc[2], 100.0, 1e-6);
    struct Caso {
        TTipoVerifica tipo;
        double M, R;
    };
    for (const Caso& k : {Caso{TV_SLV, 799549.18, 2665.1639}, Caso{TV_SLD, 295629.71, 985.4324}}) {
        SCOPED_TRACE(static_cast<int>(k.tipo));
        EXPECT_NEAR(MomentoSismaVerticale(*c, 1, k.tipo, 8), k.M, 1e-5 * k.M);
        EXPECT_NEAR(MomentoSismaVerticale(*c, 2, k.tipo, 0), k.M, 1e-5 * k.M);
        EXPECT_NEAR(std::abs(c->GetReazNodi(1, k.tipo)[1][2]), k.R, 1e-5 * k.R);
        EXPECT_NEAR(std::abs(c->GetReazNodi(1, k.tipo)[3][2]), k.R, 1e-5 * k.R);
    }
}

TEST(SismaVerticale, ModiSenzaLaCurvaVerticaleDelloStatoLimite)
{
    // A damage state without its vertical curve: the horizontal one, as
    // before, never a zero response, and the run says so; SLV unchanged.
    TSefInput s = TraveModaleVerticale();
    s.SpettriVerticali[1] = TSpettro{};
    const auto c = CalcolaSismaVerticale(s, "modale_verticale_senza_curva.calc");
    EXPECT_NEAR(MomentoSismaVerticale(*c, 1, TV_SLD, 8), 1079362.91, 1e-5 * 1079362.91);
    EXPECT_NEAR(MomentoSismaVerticale(*c, 1, TV_SLV, 8), 799549.18, 1e-5 * 799549.18);
    const auto& avvisi = c->GetInfoUscita().Avvisi;
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0], "Stato limite SLD: manca lo spettro di risposta verticale dello stato limite, i modi della "
                         "componente sismica verticale sono combinati sullo spettro orizzontale: sollecitazioni "
                         "sismiche verticali dello SLD non attendibili");
}

// The elastic envelope (the cap of the capacity-design shear) reads the
// vertical condition's modes on the vertical elastic curve when it is given
// and the state has its vertical design curve. The same beam with 1.9 daN
// s²/cm, T = 0.060004 s, on rock at ag = 0.35 g: there the horizontal
// elastic curve lies under the vertical one, and its reading would cap the
// shear about 10 % low.
TEST(SismaVerticale, InviluppoElasticoSullaCurvaVerticaleElastica)
{
    TSefInput s = TraveModaleVerticale();
    for (auto& n : s.Nodi)
        if (n.Masse[0] > 0)
            n.Masse[0] = 1.9;
    s.TipiVerifica = {0};
    s.Spettri[0] = CurvaOrizzontale(0.35, 2.4, 0.35, 3.9);
    s.SpettriVerticali[0] = CurvaVerticale(0.35, 2.4, 1.5);
    s.Spettri[1] = s.SpettriVerticali[1] = TSpettro{};
    const TSpettro orizzontale = CurvaOrizzontale(0.35, 2.4, 0.35, 1.0), verticale = CurvaVerticale(0.35, 2.4, 1.0);
    const auto c = CalcolaSismaVerticale(s, "modale_verticale_elastico.calc");
    EXPECT_NEAR(c->GetDatiModi(TV_SLV).Modi[1].Periodo, 0.060004, 5e-7);
    auto momento = [&](const TSpettro* v) {
        const auto d = c->GetDiagAstaElastica(1, 1, TV_SLV, orizzontale, nullptr, 1.0, v)[8];
        return std::max(std::abs(d[5]), std::abs(d[7]));
    };
    // riferimenti/modale_verticale_stati.py: m Se(T) L / 4 on either curve.
    EXPECT_NEAR(momento(&verticale), 187568.95, 1e-5 * 187568.95);
    EXPECT_NEAR(momento(nullptr), 168314.39, 1e-5 * 168314.39);
    // Asked again with the curve: not the reading kept without it.
    EXPECT_NEAR(momento(&verticale), 187568.95, 1e-5 * 187568.95);

    // A state without its vertical design curve combines the design modes on
    // the horizontal one: so does its elastic envelope.
    s.SpettriVerticali[0] = TSpettro{};
    const auto h = CalcolaSismaVerticale(s, "modale_verticale_elastico_senza_curva.calc");
    const auto d = h->GetDiagAstaElastica(1, 1, TV_SLV, orizzontale, nullptr, 1.0, &verticale)[8];
    EXPECT_NEAR(std::max(std::abs(d[5]), std::abs(d[7])), 168314.39, 1e-5 * 168314.39);
}

// The elastic envelope of the static vertical seismic condition: each
// beam's loads at the elastic vertical curve of the state over the SLV
// design one at the beam's own period (riferimenti/sisma_verticale_stati.py):
// 1.211876 on the first span (0.02 s, below TB) and 1.5 on the second
// (plateau), so the condition is solved again; the design reading (M_B
// 78 000) would be up to 1.5 times low.
TEST(SismaVerticale, InviluppoElasticoDelleAzioniStaticheVerticali)
{
    const auto c = CalcolaSismaVerticale(TraveContinuaSismaVerticale(), "sisma_verticale_elastico.calc");
    const TSpettro orizzontale = CurvaOrizzontale(0.261, 2.399, 0.30, 1.0);
    struct Caso {
        TTipoVerifica tipo;
        TSpettro elastica;
        double MB, RB, M1;
    };
    const Caso casi[] = {{TV_SLV, CurvaVerticale(0.261, 2.399, 1.0), 101441.30, 2049.798, 58348.18},
                         {TV_SLC, CurvaVerticale(0.334, 2.400, 1.0), 141666.47, 2888.468, 78383.27},
                         // The damage state's curve is already elastic: its own reading.
                         {TV_SLD, CurvaVerticale(0.104, 2.351, 1.0), 29733.90, 577.516, 19899.73}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(static_cast<int>(k.tipo));
        auto momento = [&](int asta, int stazione, double fattore) {
            const auto d = c->GetDiagAstaElastica(asta, 1, k.tipo, orizzontale, nullptr, fattore,
                                                  &k.elastica)[static_cast<std::size_t>(stazione)];
            return std::max(std::abs(d[5]), std::abs(d[7]));
        };
        EXPECT_NEAR(momento(1, 8, 1.0), k.MB, 2e-6 * k.MB);
        EXPECT_NEAR(momento(2, 0, 1.0), k.MB, 2e-6 * k.MB);
        EXPECT_NEAR(momento(1, 4, 1.0), k.M1, 2e-6 * k.M1);
        // The middle support's reaction: the two shears either side of it.
        const auto v1 = c->GetDiagAstaElastica(1, 1, k.tipo, orizzontale, nullptr, 1.0, &k.elastica)[8];
        const auto v2 = c->GetDiagAstaElastica(2, 1, k.tipo, orizzontale, nullptr, 1.0, &k.elastica)[0];
        EXPECT_NEAR(std::max(std::abs(v1[6]), std::abs(v1[8])) + std::max(std::abs(v2[6]), std::abs(v2[8])), k.RB,
                    2e-6 * k.RB);
        // The caller's factor on top (1/q of an assessment).
        EXPECT_NEAR(momento(1, 8, 1.0 / 1.5), k.MB / 1.5, 2e-6 * k.MB);
    }
    // Without the elastic vertical curve the design reading stays.
    const auto d = c->GetDiagAstaElastica(1, 1, TV_SLV, orizzontale, nullptr, 1.0, nullptr)[8];
    EXPECT_NEAR(std::max(std::abs(d[5]), std::abs(d[7])), 78000.0, 1e-6 * 78000.0);

    // Both spans on the plateau: one ratio, 1.5, the state's diagram scaled.
    TSefInput s = TraveContinuaSismaVerticale();
    s.Aste[1].PeriodoVerticale = 0.12;
    const auto p = CalcolaSismaVerticale(s, "sisma_verticale_elastico_plateau.calc");
    const TSpettro e = CurvaVerticale(0.261, 2.399, 1.0);
    const auto m = p->GetDiagAstaElastica(1, 1, TV_SLV, orizzontale, nullptr, 1.0, &e)[8];
    EXPECT_NEAR(std::max(std::abs(m[5]), std::abs(m[7])), 117000.0, 1e-6 * 117000.0);
}

} // namespace
} // namespace corlin
