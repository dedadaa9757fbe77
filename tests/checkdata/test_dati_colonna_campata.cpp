// Column serviceability results into the column record, the rebar-lift
// values of the span member list, the span check sections and the column
// design input of the section-check package.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "CartellaLavoro.h"
#include "checkdata/preparation/UDatiInputPilastri.h"
#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaSezioniCampata.h"
#include "checkdata/sections/URisultatiSezioni.h"
#include "platform/corlin/Modelli.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"
#include "Valore.h"

using namespace checkdata;

namespace datcol_prova {

TTensioniSezione Tens(float v)
{
    TTensioniSezione t;
    t.Set<float>(0, v);       // a stress: sign turned by the copy
    t.Set<float>(28, v + 100); // the ratio: copied as it is
    return t;
}
TFessurazioneSezione Fess(float v)
{
    TFessurazioneSezione f;
    f.Set<float>(4, v);
    f.Set<float>(20, v + 100);
    return f;
}

} // namespace datcol_prova

TEST(DatiColonna, TensioniEFessurazioniSleTreSezioni)
{
    using namespace datcol_prova;
    auto rec = std::make_unique<std::array<uint8_t, 620>>();
    rec->fill(0xAA);
    TColonnaSLE sle(rec->data());
    std::array<std::vector<std::vector<TTensioniSezione>>, 3> t;
    for (int i = 0; i < 5; ++i)
        t[0].push_back({Tens(static_cast<float>(i + 1))});
    t[1] = t[0];
    TOpzioniSleColonna o;
    o.Luce = 400;
    o.Esegui = {true, false, true}; // frequent off; quasi-permanent on but no entries
    SalvaTensioniSleColonna({5}, {400}, t, o, sle);
    const auto T = [&](int c, int k, std::size_t off) {
        return sle.Get<float>(TColonnaSLE::Tensioni + TColonnaSLE::DimTens * static_cast<std::size_t>(c) + 1 +
                              40 * static_cast<std::size_t>(k) + off);
    };
    EXPECT_TRUE(sle.Bool(TColonnaSLE::Tensioni));
    EXPECT_EQ(T(0, 0, 0), -1.0f);
    EXPECT_EQ(T(0, 1, 0), -3.0f); // the middle one of five stations
    EXPECT_EQ(T(0, 2, 0), -5.0f);
    EXPECT_EQ(T(0, 2, 28), 105.0f);
    for (int c : {1, 2}) {
        EXPECT_FALSE(sle.Bool(TColonnaSLE::Tensioni + TColonnaSLE::DimTens * static_cast<std::size_t>(c)));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(T(c, k, 28), 0.0f);
    }
    // The crack widths leave the stress block alone; four stations, one
    // member: the later of the two central stations.
    std::array<std::vector<std::vector<TFessurazioneSezione>>, 3> f;
    for (int i = 0; i < 4; ++i)
        f[2].push_back({Fess(static_cast<float>(i + 1))});
    o.Esegui = {false, false, true};
    SalvaFessurazioniSleColonna({4}, {400}, f, o, sle);
    const std::size_t q = TColonnaSLE::Fessurazioni + 2 * TColonnaSLE::DimFess;
    EXPECT_TRUE(sle.Bool(q));
    EXPECT_EQ(sle.Get<float>(q + 1 + 28 + 4), -3.0f);
    EXPECT_EQ(sle.Get<float>(q + 1 + 28 + 20), 103.0f);
    EXPECT_EQ(sle.Get<float>(q + 1 + 56 + 4), -4.0f);
    EXPECT_FALSE(sle.Bool(TColonnaSLE::Fessurazioni));
    EXPECT_EQ(T(0, 1, 0), -3.0f);
    EXPECT_EQ((*rec)[618], 0xAA); // nothing past the 618-byte block

    // Head and foot only: the middle entries keep what they had.
    o.VerifSoloTestaPiede = 1;
    std::array<std::vector<std::vector<TFessurazioneSezione>>, 3> due;
    due[2] = {{Fess(7)}, {Fess(8)}};
    SalvaFessurazioniSleColonna({2}, {400}, due, o, sle);
    EXPECT_EQ(sle.Get<float>(q + 1 + 28 + 4), -3.0f);
    EXPECT_EQ(sle.Get<float>(q + 1 + 56 + 4), -8.0f);
    // Head, foot and mid-height: the middle from the second entry.
    o.VerifSoloTestaPiede = 2;
    due[2] = {{Fess(7)}, {Fess(9)}, {Fess(8)}};
    SalvaFessurazioniSleColonna({2}, {400}, due, o, sle);
    EXPECT_EQ(sle.Get<float>(q + 1 + 28 + 4), -9.0f);
}

TEST(DatiColonna, SezioneMediaSuPiuAste)
{
    // Two members of 200 cm, 3 stations each: abscissae 0, 100, 200, 300,
    // 400, 500 (the running abscissa is not reset); mid-height 200 is met at
    // the third station.
    const auto m = SezioneMediaColonna({3, 3}, {200, 200}, 400, 6);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->Indice, 2u);
    EXPECT_DOUBLE_EQ(m->X, 200);
    EXPECT_THROW(SezioneMediaColonna({0}, {200}, 400, 6), std::exception);
}

TEST(DatiCampata, AlzoRadNellaListaAste)
{
    using namespace corlin::prova;
    auto sef = Vuoto(1, false);
    for (double x : {0.0, 100.0, 200.0})
        Nodo(sef, x, 0, 0);
    Asta(sef, 1, 2);
    Asta(sef, 2, 3);
    TListaElem aste;
    aste.SettaLen(1);
    aste.Id[1].Glob = 3, aste.Luci[1] = 200, aste.Segmenti[1] = 2, aste.NonInvert[1] = 1, aste.AlzoRad[1] = 12.5f;
    aste.Nodi = {0, 4, 5};
    TElemsAsteVerif el;
    RiempiElemsAsteVerifCampata(sef, [](int32_t) { return TAstaModelloSef{1, 4}; }, aste, el);
    ASSERT_EQ(el.Num, 2);
    EXPECT_EQ(el.AlzoRad, (std::vector<float>{12.5f, 12.5f}));
    TElemsAsteVerif copia;
    CopiaElemsAsteVerif(el, copia);
    EXPECT_EQ(copia.AlzoRad, el.AlzoRad);
}

// A cantilever of two solver members of 150 cm, fixed at node 1: G 5 daN/cm
// along it and Q 1000 daN at the tip (both downward). Combinations:
// 1) 1.3 G + 1.5 Q; 2) G. Solved into the project's ".calcolazione" file.
class CampataRisolta : public CartellaLavoro {
protected:
    void SetUp() override
    {
        CartellaLavoro::SetUp();
        using namespace corlin;
        using namespace corlin::prova;
        TSefInput s = Vuoto(2, false);
        s.Azioni[1].Tipo = 1;
        s.Azioni[2].Tipo = 2;
        Nodo(s, 0, 0, 0, true);
        Nodo(s, 150, 0, 0);
        Nodo(s, 300, 0, 0);
        Asta(s, 1, 2);
        Asta(s, 2, 3);
        for (int a : {1, 2})
            s.Aste[a].CarichiGlobali[1].Zi = s.Aste[a].CarichiGlobali[1].Zf = -5;
        s.Nodi[3].Forze[2].Z = -1000;
        calc.setNomeFileCalcolo(File(".calcolazione").string());
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        auto def = std::make_unique<TVetDatiInviluppo>();
        TDatiInviluppo& d = (*def)[0];
        d.PosAzioni = {-1, 1, 2};
        d.NumComb = 2;
        d.C(4, 1, 0) = 1.3f, d.C(4, 2, 0) = 1.5f;
        d.C(4, 1, 1) = 1.0f;
        inv.inizializza(*def, &calc);

        el.Num = 2;
        el.Alloca();
        el.IdGlob = {7, 7};
        el.IndSef = {1, 2};
        el.Luci = {150, 150};
        el.NSez = {5, 5};
        el.AstaNonInv = {1, 1};
        el.NodiInp = {10, 0, 11};
        c.AndaturaO = c.AndaturaV = TC_Lineare;
        c.Mater = MatCA;
        c.Luce = 300;
        c.NatPilIn = NP_PilCa;
        c.ConIn3D = 40;
        c.SpostaSollI = c.SpostaSollF = true;
        o.PosAzione1 = 1;
        o.PosAzione2 = 2;
    }
    // The minimum moment of the first combination at x cm from the fixed end.
    static double MinAtteso(double x)
    {
        const double l = 300 - x;
        return double(1.3f) * (-5 * l * l / 2) + double(1.5f) * (-1000 * l);
    }
    corlin::TDatiCalcoloSEF calc;
    corlin::TPreparaDatiInviluppo inv;
    TElemsAsteVerif el;
    TCampata c;
    TOpzioniSezioniCampata o;
    TVetSezVerAste m;
};

TEST_F(CampataRisolta, CampataDirittaInCalcestruzzo)
{
    PreparaSezVerAsteCampata(o, m, el, c, inv, calc, nullptr);
    // 280 cm of clear span from the face of the first support, in 4 steps.
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(m[0].size(), 5u);
    const float xtot[5] = {20, 90, 160, 230, 300};
    const int elem[5] = {1, 1, 2, 2, 2};
    const float xrel[5] = {20, 90, 10, 80, 150};
    for (std::size_t b = 0; b < 5; ++b) {
        EXPECT_FLOAT_EQ(m[0][b].Xtot, xtot[b]) << b;
        EXPECT_EQ(m[0][b].Elem, elem[b]) << b;
        EXPECT_FLOAT_EQ(m[0][b].Xrel, xrel[b]) << b;
        EXPECT_FALSE(m[0][b].Media);
        EXPECT_NEAR(m[0][b].DiagSlu.Min.Valori[0][PosMa], MinAtteso(xtot[b]), 1e-6 * 500000) << b;
    }
    EXPECT_EQ(m[0][1].DiagSlu.Min.Combinazioni[0][2], 1);
    // The permanent-action diagram at x = 160: -5 x 140^2 / 2.
    EXPECT_NEAR(m[0][2].AzioniCarPerm[0][PosMa], -5 * 140.0 * 140 / 2, 1e-6);
    EXPECT_NEAR(m[0][2].AzioniCarAcc[0][PosMa], -1000 * 140.0, 1e-6);
    // No serviceability switch: those envelopes stay empty.
    EXPECT_EQ(m[0][2].DiagSleR.Min.Valori[0][PosMa], 0.0);
    // Collapsed to one element over the clear span.
    EXPECT_EQ(el.Num, 1);
    EXPECT_FLOAT_EQ(el.Luci[0], 280);
    EXPECT_EQ(el.NodiInp, (std::vector<int32_t>{10, 11}));
    EXPECT_FALSE(c.SpostaSollI);
    EXPECT_FALSE(c.SpostaSollF);
    EXPECT_EQ(calc.getNomeFileCalcolo(), File(".calcolazione").string());
}

// Between each section and the next, how far the envelope's line must be
// raised at mid-interval to hold every combination: the combination G
// alone is the envelope's upper side (the least hogging) all along, its
// sag q s² / 8 (5 daN/cm over 70 cm) at every interval, the one across the
// two members' node too (no load there); 1.3 G + 1.5 Q sags more but lies
// far below it (it asks nothing); a downward load bends no parabola the
// other way. The row's last section has none.
// References: riferimenti/freccia_momento_sezioni.py.
TEST_F(CampataRisolta, FrecciaDelMomentoTraLeSezioni)
{
    TElemsAsteVerif copia;
    CopiaElemsAsteVerif(el, copia);
    PreparaSezVerAsteCampata(o, m, el, c, inv, calc, nullptr);
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(m[0].size(), 5u);
    for (std::size_t b = 0; b < 4; ++b) {
        EXPECT_NEAR(m[0][b].FrecciaMomento[0], 3062.5, 1e-2) << b;
        EXPECT_NEAR(m[0][b].FrecciaMomento[1], 0.0, 1e-6) << b;
    }
    EXPECT_EQ(m[0][4].FrecciaMomento[0], 0.0);
    // At the caller's abscissae on the members: 100 and 80 cm apart.
    o.AscisseDate = {0, 100, 180};
    PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr);
    ASSERT_EQ(m[0].size(), 3u);
    EXPECT_NEAR(m[0][0].FrecciaMomento[0], 6250.0, 1e-2);
    EXPECT_NEAR(m[0][1].FrecciaMomento[0], 4000.0, 1e-2);
}

// A simply supported beam of 400 cm, two solver members meeting at a node
// `a` cm from the first support: G 5 daN/cm along it, Q 1000 daN and a
// static seismic condition E 500 daN at the node, all downward. Sections
// every 100 cm (no column support). Combinations 1) 1.3 G + 1.5 Q, 2) G
// and, with `sisma`, 2) G + 2 E (the seismic part scaled as at a step of
// the assessment).
struct TTraveCaricoConcentrato {
    corlin::TDatiCalcoloSEF calc;
    corlin::TPreparaDatiInviluppo inv;
    TElemsAsteVerif el;
    TCampata c;
    TOpzioniSezioniCampata o;
    TVetSezVerAste m;
    TTraveCaricoConcentrato(const std::filesystem::path& file, double a, bool sisma)
    {
        using namespace corlin;
        using namespace corlin::prova;
        TSefInput s = Vuoto(3, false);
        s.Azioni[1].Tipo = 1;
        s.Azioni[2].Tipo = 2;
        s.Azioni[3].Tipo = 4;
        Nodo(s, 0, 0, 0);
        Nodo(s, a, 0, 0);
        Nodo(s, 400, 0, 0);
        s.Nodi[1].Vincoli = {1, 1, 1, 1, 0, 0};
        s.Nodi[3].Vincoli = {0, 1, 1, 0, 0, 0};
        Asta(s, 1, 2);
        Asta(s, 2, 3);
        for (int k : {1, 2})
            s.Aste[k].CarichiGlobali[1].Zi = s.Aste[k].CarichiGlobali[1].Zf = -5;
        s.Nodi[2].Forze[2].Z = -1000;
        s.Nodi[2].Forze[3].Z = -500;
        calc.setNomeFileCalcolo(file.string());
        if (!calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
            throw std::runtime_error("calcolo non riuscito");
        auto def = std::make_unique<TVetDatiInviluppo>();
        TDatiInviluppo& d = (*def)[0];
        d.PosAzioni = {-1, 1, 2, 3};
        d.NumComb = 2;
        d.C(4, 1, 0) = 1.3f, d.C(4, 2, 0) = 1.5f;
        d.C(4, 1, 1) = 1.0f;
        if (sisma)
            d.C(4, 3, 1) = 2.0f;
        inv.inizializza(*def, &calc);
        el.Num = 2;
        el.Alloca();
        el.IdGlob = {7, 7};
        el.IndSef = {1, 2};
        el.Luci = {static_cast<float>(a), static_cast<float>(400 - a)};
        el.NSez = {5, 5};
        el.AstaNonInv = {1, 1};
        el.NodiInp = {10, 0, 11};
        c.AndaturaO = c.AndaturaV = TC_Lineare;
        c.Mater = MatCA;
        c.Luce = 400;
        o.PosAzione1 = 1;
        o.PosAzione2 = 2;
    }
};

// A point load between two check sections kinks the moment there: it may
// pass both sections' values, and the line between them misses it. The
// bound between the sections takes the interval piece by piece where its
// members meet: against 1.5 P at t_p it is 1.5 P s / 4 (37500) wherever the
// load lies, with the parabola 1.3 q s^2 / 8 (8125) of the distributed load,
// and the reading meets the moment's peak at the load; the mid-interval
// reading alone gave 26875 with the load at a quarter of the interval.
// The intervals without the node keep the parabola; downward loads bend
// none the other way.
// References: riferimenti/freccia_carico_concentrato.py.
class TraveCaricoConcentrato : public CartellaLavoro {};

TEST_F(TraveCaricoConcentrato, FrecciaColCaricoConcentratoTraLeSezioni)
{
    for (const double a : {150.0, 125.0}) {
        SCOPED_TRACE(a);
        TTraveCaricoConcentrato t(File(".calcolazione"), a, false);
        PreparaSezVerAsteCampata(t.o, t.m, t.el, t.c, t.inv, t.calc, nullptr);
        ASSERT_EQ(t.m.size(), 1u);
        ASSERT_EQ(t.m[0].size(), 5u);
        const double su[4] = {8125.0, 45625.0, 8125.0, 8125.0};
        for (std::size_t b = 0; b < 4; ++b) {
            EXPECT_NEAR(t.m[0][b].FrecciaMomento[0], su[b], 0.05) << b;
            EXPECT_NEAR(t.m[0][b].FrecciaMomento[1], 0.0, 1e-3) << b;
        }
    }
}

// At a step of the assessment the bound comes from the step's own
// combinations and its envelope at the sections (their extremes, each
// seismic one both ways), the seismic part as the step scales it. The
// first step checks G + 2 E alone: above, q s^2 / 8 + 2 E s / 4 (6250 +
// 25000); below, the reversed seismic part's kink less the parabola (25000
// - 6250), none where no node lies between the sections. A later step
// checks 1.3 G + 1.5 Q too, which governs above (45625).
// References: riferimenti/freccia_carico_concentrato.py.
TEST_F(TraveCaricoConcentrato, FrecciaAlPassoDellaValutazione)
{
    TTraveCaricoConcentrato t(File(".calcolazione"), 125, true);
    const TElemsAsteVerif aste = t.el;
    t.o.FrecceInviluppo = false;
    PreparaSezVerAsteCampata(t.o, t.m, t.el, t.c, t.inv, t.calc, nullptr);
    EXPECT_EQ(t.m[0][1].FrecciaMomento[0], 0.0);
    RiempiCombinazioniSezioniPGA(t.inv, t.calc, aste, 0, nullptr, 1.0, t.m, nullptr, false);
    ASSERT_EQ(t.m[0][1].DiagSluPga.size(), 3u);
    struct TCaso {
        std::vector<bool> usate;
        double sopra, sotto, sopraSenzaNodo;
    };
    const TCaso casi[] = {{{false, true, true}, 31250.0, 18750.0, 6250.0},
                          {{true, true, true}, 45625.0, 18750.0, 8125.0}};
    for (const auto& k : casi) {
        FrecceMomentoPassoPGA(t.inv, t.calc, aste, 0, t.m, k.usate);
        EXPECT_NEAR(t.m[0][1].FrecciaMomento[0], k.sopra, 0.05);
        EXPECT_NEAR(t.m[0][1].FrecciaMomento[1], k.sotto, 0.05);
        EXPECT_NEAR(t.m[0][0].FrecciaMomento[0], k.sopraSenzaNodo, 0.05);
        EXPECT_NEAR(t.m[0][0].FrecciaMomento[1], 0.0, 1e-3);
    }
}

// A load varying linearly along one interval (a simply supported 400 cm
// beam, members 0-100, 100-200, 200-400, sections every 100 cm, G alone on
// the middle member from qi to qf daN/cm downward): its moment less the
// chord is a cubic, read at the quarter as well as the middle. Rising from
// 0 to q it is q s^2 / 6 (t - t^3) and the bound q s^2 / 12 (8333.33) where
// it leaves the far section; the parabola through the middle alone gave
// q s^2 / 16 (6250), passed near the far end. The intervals without load
// are straight.
// References: riferimenti/freccia_carico_lineare.py.
TEST_F(TraveCaricoConcentrato, FrecciaColCaricoLinearmenteVariabile)
{
    struct TCaso {
        float qi, qf;
        double f;
    };
    const TCaso casi[] = {{0, -10, 8333.33}, {-10, 0, 8333.33}, {-5, -10, 10416.67}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.qi);
        using namespace corlin;
        using namespace corlin::prova;
        TSefInput s = Vuoto(1, false);
        s.Azioni[1].Tipo = 1;
        for (const double x : {0.0, 100.0, 200.0, 400.0})
            Nodo(s, x, 0, 0);
        s.Nodi[1].Vincoli = {1, 1, 1, 1, 0, 0};
        s.Nodi[4].Vincoli = {0, 1, 1, 0, 0, 0};
        for (int a : {1, 2, 3})
            Asta(s, a, a + 1);
        s.Aste[2].CarichiGlobali[1].Zi = k.qi;
        s.Aste[2].CarichiGlobali[1].Zf = k.qf;
        TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo(File(".calcolazione").string());
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        auto def = std::make_unique<TVetDatiInviluppo>();
        TDatiInviluppo& d = (*def)[0];
        d.PosAzioni = {-1, 1};
        d.NumComb = 1;
        d.C(4, 1, 0) = 1.0f;
        TPreparaDatiInviluppo inv;
        inv.inizializza(*def, &calc);
        TElemsAsteVerif el;
        el.Num = 3;
        el.Alloca();
        el.IdGlob = {7, 7, 7};
        el.IndSef = {1, 2, 3};
        el.Luci = {100, 100, 200};
        el.NSez = {5, 5, 5};
        el.AstaNonInv = {1, 1, 1};
        el.NodiInp = {10, 0, 0, 11};
        TCampata c;
        c.AndaturaO = c.AndaturaV = TC_Lineare;
        c.Mater = MatCA;
        c.Luce = 400;
        TOpzioniSezioniCampata o;
        o.PosAzione1 = 1;
        o.PosAzione2 = 1;
        TVetSezVerAste m;
        PreparaSezVerAsteCampata(o, m, el, c, inv, calc, nullptr);
        ASSERT_EQ(m.size(), 1u);
        ASSERT_EQ(m[0].size(), 5u);
        for (std::size_t b = 0; b < 4; ++b) {
            EXPECT_NEAR(m[0][b].FrecciaMomento[0], b == 1 ? k.f : 0.0, b == 1 ? 0.05 : 1e-3) << b;
            EXPECT_NEAR(m[0][b].FrecciaMomento[1], 0.0, 1e-3) << b;
        }
    }
}

// A stiff foundation beam of 400 cm on soil (90 daN/cm per cm every way),
// free, its mass m = 4 daN s^2/cm lumped half at each end, shaken across
// its axis in the plane of its strong bending by a flat curve Sa = 250
// cm/s^2: one mode, a uniform shift m Sa / (k L), the soil's pressure
// m Sa / L all along against the ends' inertia m Sa / 2. Its moment
// (m Sa / 2) x (1 - x / L) is a parabola, stored at the solver's stations
// every 50 cm and read straight between them. Sections every 100 cm hold
// a station at their middle: the chord of the sections passed 3125 daN cm
// under it, with no bound (0); the bound is the station's lead over it.
// References: riferimenti/freccia_trave_su_terreno.py.
TEST_F(TraveCaricoConcentrato, FrecciaSulTerrenoAlleStazioniDelCalcolo)
{
    using namespace corlin;
    using namespace corlin::prova;
    TSefInput s = Vuoto(0, false);
    s.TipoAnalisiH = 2;
    s.Azioni.push_back({5, 0, 0, 0, 0}); // condition 1: seismic Y
    s.Sezioni[1].E *= 1e4;
    s.Terreni.resize(1);
    s.Terreni.push_back({{90.0, 90.0, 90.0, 0.9, 0.9, 0.9}});
    s.NumTerreni = 1;
    Nodo(s, 0, 0, 0);
    Nodo(s, 400, 0, 0);
    const int a = Asta(s, 1, 2);
    s.Aste[static_cast<std::size_t>(a)].Terreno = 1;
    // The strong bending in the horizontal plane.
    s.Aste[static_cast<std::size_t>(a)].Angolo = 90;
    for (int i : {1, 2})
        s.Nodi[static_cast<std::size_t>(i)].Masse[0] = 2.0;
    s.Spettri[0].Periodi = {0.0, 4.0};
    s.Spettri[0].Accelerazioni = {250.0, 250.0};
    s.MassaModaleMinima = 100.0;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(File(".calcolazione").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
    // The stations as the solver gives them: the parabola.
    const auto st = calc.GetDiagAsta(1, 1, 0, 0, nullptr, 1.0);
    const double stazione[5] = {0.0, 21875.0, 37500.0, 46875.0, 50000.0};
    for (std::size_t i = 0; i < 5; ++i)
        ASSERT_NEAR(std::abs(st[i][PosMa]), stazione[i], 1e-3 * 50000) << i;
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1};
    d.NumComb = 1;
    d.C(4, 1, 0) = 1.0f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    TElemsAsteVerif el;
    el.Num = 1;
    el.Alloca();
    el.IdGlob = {7};
    el.IndSef = {1};
    el.Luci = {400};
    el.NSez = {5};
    el.AstaNonInv = {1};
    el.NodiInp = {10, 11};
    TCampata c;
    c.AndaturaO = c.AndaturaV = TC_Lineare;
    c.Mater = MatCA;
    c.Luce = 400;
    TOpzioniSezioniCampata o;
    o.PosAzione1 = o.PosAzione2 = 1;
    for (const bool inverti : {false, true}) {
        SCOPED_TRACE(inverti ? "asta percorsa a rovescio" : "asta nel verso della campata");
        TElemsAsteVerif e;
        CopiaElemsAsteVerif(el, e);
        if (inverti) {
            // The same beam run from its far node: the parabola is symmetric.
            e.AstaNonInv = {0};
        }
        TVetSezVerAste m;
        PreparaSezVerAsteCampata(o, m, e, c, inv, calc, nullptr);
        ASSERT_EQ(m.size(), 1u);
        ASSERT_EQ(m[0].size(), 5u);
        for (std::size_t b = 0; b < 4; ++b)
            for (std::size_t v : {0u, 1u})
                EXPECT_NEAR(m[0][b].FrecciaMomento[v], 3125.0, 1e-3 * 3125) << b << " " << v;
        EXPECT_EQ(m[0][4].FrecciaMomento[0], 0.0);
    }
}

// A broken span at abscissae of the caller's choosing (the rebar editor's
// sections at bar ends): each on the member that holds it, in its row,
// along the whole span from the start node (the first member shortened by
// half its 40 cm support); the members not collapsed. The cantilever's
// moment by hand: q l^2 / 2 + P l, l from the free end.
TEST_F(CampataRisolta, CampataSpezzataAlleAscisseDate)
{
    c.AndaturaV = TC_Spezzata;
    o.AscisseDate = {0, 100, 200, 280};
    TElemsAsteVerif copia;
    CopiaElemsAsteVerif(el, copia);
    PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr);
    ASSERT_EQ(m.size(), 2u);
    ASSERT_EQ(m[0].size(), 2u);
    ASSERT_EQ(m[1].size(), 2u);
    const float xtot[4] = {20, 120, 220, 300}, xrel[4] = {20, 120, 70, 150};
    for (std::size_t q = 0; q < 4; ++q) {
        const auto& z = m[q / 2][q % 2];
        EXPECT_FLOAT_EQ(z.Xtot, xtot[q]) << q;
        EXPECT_FLOAT_EQ(z.Xrel, xrel[q]) << q;
        EXPECT_EQ(z.Elem, static_cast<int>(q / 2 + 1)) << q;
        EXPECT_NEAR(z.DiagSlu.Min.Valori[0][PosMa], MinAtteso(xtot[q]), 1e-6 * 500000) << q;
    }
    EXPECT_EQ(copia.Num, 2);
    // One abscissa on the second member alone: the first member's row empty.
    o.AscisseDate = {250};
    CopiaElemsAsteVerif(el, copia);
    PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(m[0].empty());
    ASSERT_EQ(m[1].size(), 1u);
    EXPECT_FLOAT_EQ(m[1][0].Xrel, 120);
    EXPECT_NEAR(m[1][0].DiagSlu.Min.Valori[0][PosMa], MinAtteso(270), 1e-6 * 500000);
}

TEST_F(CampataRisolta, LuciInteriEAltreCampate)
{
    // Full lengths kept: from 0, 300 cm in 4 steps.
    o.LuciIntere = true;
    TElemsAsteVerif copia;
    CopiaElemsAsteVerif(el, copia);
    PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr);
    EXPECT_FLOAT_EQ(m[0][0].Xtot, 0);
    EXPECT_FLOAT_EQ(m[0][1].Xtot, 75);
    EXPECT_EQ(m[0][2].Elem, 1);
    EXPECT_FLOAT_EQ(m[0][2].Xrel, 150);
    EXPECT_NEAR(m[0][0].DiagSlu.Min.Valori[0][PosMa], MinAtteso(0), 1e-6 * 500000);

    // A span that is not straight: one row per member, the first shortened
    // by half its support. A serviceability switch asks for an envelope the
    // run did not compute: the solver's error reaches the caller.
    o.LuciIntere = false;
    c.AndaturaV = TC_Spezzata;
    c.VerSle.Rf = true;
    CopiaElemsAsteVerif(el, copia);
    EXPECT_THROW(PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr), std::exception);
    c.VerSle.Rf = false;
    CopiaElemsAsteVerif(el, copia);
    PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_FLOAT_EQ(m[0][0].Xrel, 20);
    EXPECT_FLOAT_EQ(m[0][4].Xrel, 150);
    EXPECT_FLOAT_EQ(m[1][0].Xrel, 0);
    EXPECT_FLOAT_EQ(m[1][1].Xrel, 37.5f);
    EXPECT_EQ(m[1][1].Elem, 2);
    EXPECT_EQ(copia.Num, 2);
    EXPECT_NEAR(m[1][1].DiagSlu.Min.Valori[0][PosMa], MinAtteso(187.5), 1e-6 * 500000);

    // A steel span: sections but no envelopes.
    c.Mater = MatAcciaio;
    CopiaElemsAsteVerif(el, copia);
    PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1][1].DiagSlu.Min.Valori[0][PosMa], 0.0);
    // Under a seismic assessment only the layout.
    c.Mater = MatCA;
    o.Valutazione = true;
    CopiaElemsAsteVerif(el, copia);
    o.PgaPermanenti = 1;
    PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr);
    EXPECT_EQ(m[0][1].DiagSlu.Min.Valori[0][PosMa], 0.0);
    // ... and the forces of each combination at x = 20 + 130/4 = 52.5 of the
    // first member: 1.3 G + 1.5 Q, then G alone (247.5 cm of cantilever).
    ASSERT_FLOAT_EQ(m[0][1].Xrel, 52.5f);
    ASSERT_EQ(m[0][1].DiagSluPga.size(), 2u);
    EXPECT_NEAR(m[0][1].DiagSluPga[0][PosMa], MinAtteso(52.5), 1e-6 * 500000);
    EXPECT_NEAR(m[0][1].DiagSluPga[1][PosMa], -5 * 247.5 * 247.5 / 2, 1e-6);
    EXPECT_EQ(m[0][1].DiagSluPgaSism, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(m[0][1].DiagSluPgaElas.empty());
    EXPECT_NEAR(m[0][1].DiagSluPgag[PosMa], -5 * 247.5 * 247.5 / 2, 1e-6);
    // The ductile demands (entry c for combination c) on each row's first section only.
    for (const auto& riga : m)
        for (std::size_t j = 0; j < riga.size(); ++j) {
            EXPECT_EQ(riga[j].DatiVerDuttX.size(), j == 0 ? 3u : 0u) << j;
            EXPECT_EQ(riga[j].DatiVerDuttY.size(), j == 0 ? 3u : 0u) << j;
        }
    // The elastic forces need the elastic curve: none without it; with it the
    // combinations without seismic actions are those of the analysis (the
    // gravity loads are never amplified by the brittle mechanisms' q).
    o.PgaElastico = true;
    CopiaElemsAsteVerif(el, copia);
    PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr);
    EXPECT_TRUE(m[0][1].DiagSluPgaElas.empty());
    corlin::TSpettro curva;
    curva.Periodi = {0.0, 4.0};
    curva.Accelerazioni = {500.0, 500.0};
    o.CurvaElastica = &curva;
    CopiaElemsAsteVerif(el, copia);
    PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr);
    ASSERT_EQ(m[0][1].DiagSluPgaElas.size(), 2u);
    EXPECT_NEAR(m[0][1].DiagSluPgaElas[0][PosMa], MinAtteso(52.5), 1e-6 * 500000);
    EXPECT_NEAR(m[0][1].DiagSluPgaElas[1][PosMa], -5 * 247.5 * 247.5 / 2, 1e-6);
    o.CurvaElastica = nullptr;
    // Too few stations to lay sections out.
    copia.NSez[0] = 1;
    EXPECT_THROW(PreparaSezVerAsteCampata(o, m, copia, c, inv, calc, nullptr), std::exception);
}

class FileCampata : public CartellaLavoro {};

TEST_F(FileCampata, FileDiCalcoloDellaCampata)
{
    TCampata c;
    c.Forma = u'Z';
    EXPECT_EQ(NomeFileCalcoloCampata(true, c, true), NomeFileLavoro(".calcolazionePREM2").string());
    EXPECT_EQ(NomeFileCalcoloCampata(true, c, false), NomeFileLavoro(".calcolazione").string());
    EXPECT_EQ(NomeFileCalcoloCampata(false, c, true), NomeFileLavoro(".calcolazione").string());
    c.Forma = u'R';
    EXPECT_EQ(NomeFileCalcoloCampata(true, c, true), NomeFileLavoro(".calcolazione").string());
}

TEST(DatiColonna, BloccoElementoDelProgettoSezione)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    const int pil = nubrel::AstaTraDueNodi(*m, 5, 0, 5, 1, false, false);
    ASSERT_GT(pil, 0);
    auto& cls = m->EditorMateriali.Cls(2);
    cls.fck = 250, cls.Ec = 300000, cls.G = 125000, cls.fctk005 = 18, cls.GammaMc = 1.5f, cls.EctSuEc = 0.5f;
    auto& acc = m->EditorMateriali.AcciaioArm(3);
    acc.fyk = 4500, acc.Nome = "B450A";
    m->DatiGenModello.setMateriali(&m->EditorMateriali);
    vantor2::TSezione sez;
    sez.Forma = 'R';
    sez.NumMateriale = 2;
    for (int i = 1; i <= 8; ++i)
        sez.D[i] = static_cast<float>(10 * i);
    TColonna col;
    col.Forma = u'R';
    col.Cop = 3.5f;
    col.VerSle.Rt = true, col.VerSle.Qf = true;
    TPreferenzeColonnaPiano pp;
    pp.DiamMin = 14, pp.DiamMax = 24, pp.MaxInter = 25, pp.DistMin = 5, pp.DistMax = 25, pp.PassoIter = 10,
    pp.DistBra = 30;
    auto pref = std::make_unique<TPreferenzeVerifiche>();
    auto& pc = pref->Sle.PilasCA;
    pc.Rara.CoefTensLimCLS = 0.6f, pc.Rara.CoefTensLimACC = 0.8f, pc.Perm.CoefTensLimCLS = 0.45f;
    pc.Freq.AmpiezzaMax = 0.3f;
    pref->Slu.PilasCA.CotTetaMin = 1, pref->Slu.PilasCA.CotTetaMax = 2.5f;
    TElemsAsteVerif el;
    el.Num = 2;
    el.Alloca();
    el.IdGlob = {pil, pil};
    el.Luci = {150, 170};
    TDatiInputPilastriElem out;
    CalcolaDatiMaterialeColonna(*m, col, sez, pp, {}, *pref, out, el, 3, 2);
    using E = TDatiInputPilastriElem;
    const auto& b = out.B;
    EXPECT_EQ(b.Get<int32_t>(E::Num), 2);
    EXPECT_EQ(out.Luci, (std::vector<float>{150, 170}));
    EXPECT_EQ(b.Get<char16_t>(8), u'R');
    EXPECT_EQ(b.Get<uint8_t>(10), 3); // "B450A"
    EXPECT_EQ(b.Get<int16_t>(12), 80);
    EXPECT_EQ(b.Get<float>(24), 3.5f);
    EXPECT_EQ(b.Get<float>(28), 10.0f);
    EXPECT_EQ(b.Get<float>(32), 10.0f);
    EXPECT_EQ(b.Get<float>(36), 60.0f);
    EXPECT_EQ(b.Get<float>(40), 20.0f);
    EXPECT_EQ(b.Get<float>(52), 50.0f);
    EXPECT_EQ(b.Get<float>(56), 60.0f);
    EXPECT_EQ(b.Get<float>(64), 80.0f);
    EXPECT_EQ(b.Get<float>(68), 25.0f);
    EXPECT_EQ(b.Get<int32_t>(72), 14);
    EXPECT_EQ(b.Get<int32_t>(76), 24);
    EXPECT_EQ(out.Acciaio, &m->EditorMateriali.AcciaioArm(3));
    EXPECT_EQ(out.Cls, &m->EditorMateriali.Cls(2));
    EXPECT_EQ(b.Get<uint8_t>(92), 1);
    EXPECT_EQ(b.Get<uint8_t>(93), 0);
    EXPECT_EQ(b.Get<uint8_t>(97), 1);
    EXPECT_EQ(b.Get<float>(104), 0.3f);
    EXPECT_EQ(b.Get<float>(112), static_cast<float>(m->DatiGenModello.StrutturaDatiGenerali.Materiali.CoeffOmogeneizzazione));
    // NTC 2018 4.1.2.2.5: 0.60 fck and 0.8 fyk (characteristic), 0.45 fck
    // (quasi-permanent).
    EXPECT_FLOAT_EQ(b.Get<float>(116), 0.6f * 250);
    EXPECT_FLOAT_EQ(b.Get<float>(120), 0.8f * 4500);
    EXPECT_FLOAT_EQ(b.Get<float>(132), 0.45f * 250);
    EXPECT_FLOAT_EQ(b.Get<float>(148), 18 / 1.5f); // fctd = fctk,0.05 / γc
    EXPECT_EQ(b.Get<float>(152), 300000.0f);
    EXPECT_EQ(b.Get<float>(156), 2060000.0f);
    EXPECT_EQ(b.Get<float>(160), 0.5f);
    EXPECT_EQ(b.Get<float>(164), 30.0f);
    EXPECT_EQ(b.Get<float>(168), 250.0f); // "Dist. max" 25 cm
    EXPECT_EQ(b.Get<float>(172), 50.0f);  // "Dist. min" 5 cm
    EXPECT_EQ(b.Get<float>(176), 10.0f);
    EXPECT_EQ(b.Get<float>(188), 2.5f);
    EXPECT_EQ(Val(pc.Rara.CoefTensLimCLS), 0.6f); // not Eurocode-style: untouched

    // Eurocode-style data: the column coefficients are rewritten; the second
    // modulus replaces Ec under the other check method.
    m->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = vantor::TNormativa::Eurocodici;
    m->DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica = 1;
    TDatiLimitiEC ec;
    ec.FlagAnnesso = 1, ec.ClasseEsposizione = 6, ec.LimiteTens1 = 0.55f, ec.LimiteTens2 = 0.4f;
    CalcolaDatiMaterialeColonna(*m, col, sez, pp, ec, *pref, out, el, 3, 2);
    EXPECT_EQ(Val(pc.Rara.CoefTensLimCLS), 0.55f);
    EXPECT_EQ(pc.Perm.CoefTensLimCLS, 0.4f);
    EXPECT_EQ(Val(pc.Freq.CoefTensLimACC), 1.0f);
    EXPECT_FLOAT_EQ(out.B.Get<float>(116), 0.55f * 250);
    EXPECT_EQ(out.B.Get<float>(152), 125000.0f);
    // Material numbers outside the tables.
    EXPECT_THROW(CalcolaDatiMaterialeColonna(*m, col, sez, pp, ec, *pref, out, el, 0, 2), std::exception);
    EXPECT_THROW(CalcolaDatiMaterialeColonna(*m, col, sez, pp, ec, *pref, out, el, 3, 11), std::exception);
}

TEST(DatiColonna, ClasseAcciaioEDatiEC)
{
    const std::pair<const char*, int> casi[] = {{"FeB22K", 0}, {"FeB32K", 1}, {"FeB38K", 2}, {"FeB44k", 3},
                                                {"B450C", 3},  {"B450A", 3},  {"S500", 4},   {"", 4}};
    for (const auto& [n, c] : casi)
        EXPECT_EQ(ClasseAcciaioPilastri(n), c) << n;
    float v[6];
    ImpostaCoefficientiLimitiTensioneEC(1, 4, 0.55f, 0.4f, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[0], 1.0f); // class outside 5..10
    EXPECT_EQ(v[1], 0.8f);
    EXPECT_EQ(v[2], 0.4f);
    ImpostaCoefficientiLimitiTensioneEC(0, 7, 0.55f, 0.4f, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[0], 1.0f); // flag off
}
