// Check-section forces: envelope readers and load cases on a member solved
// by the solver, capacity-design shears against the NTC 2018 formulas worked
// by hand, face-of-support reduction, sorting, padding and amplification.
#include <gtest/gtest.h>

#include <cmath>

#include "checkdata/preparation/USollecitazioniColonna.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Modelli.h"

using namespace checkdata;

namespace sollsez_prova {

// A cantilever of 300 cm fixed at node 1: G 5 daN/cm along it, Q 1000 daN
// and E 500 daN (both downward) at the tip. Combinations: 1) 1.3 G + 1.5 Q;
// 2) G + 0.3 Q +- E; 3) G.
class MensolaRisolta : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace corlin;
        using namespace corlin::prova;
        TSefInput s = Vuoto(3, false);
        s.Azioni[1].Tipo = 1;
        s.Azioni[2].Tipo = 2;
        s.Azioni[3].Tipo = 4;
        Nodo(s, 0, 0, 0, true);
        Nodo(s, 300, 0, 0);
        Asta(s, 1, 2);
        s.Aste[1].CarichiGlobali[1].Zi = s.Aste[1].CarichiGlobali[1].Zf = -5;
        s.Nodi[2].Forze[2].Z = -1000;
        s.Nodi[2].Forze[3].Z = -500;
        calc.setNomeFileCalcolo(FileProva("sollsez.calc"));
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        auto def = std::make_unique<TVetDatiInviluppo>();
        TDatiInviluppo& d = (*def)[0];
        d.PosAzioni = {-1, 1, 2, 3};
        d.NumComb = 3;
        d.C(4, 1, 0) = 1.3f, d.C(4, 2, 0) = 1.5f;
        d.C(4, 1, 1) = 1.0f, d.C(4, 2, 1) = 0.3f, d.C(4, 3, 1) = 1.0f;
        d.C(4, 1, 2) = 1.0f;
        inv.inizializza(*def, &calc);

        el.Num = 1;
        el.IndSef = {1};
        el.Luci = {300};
        el.AstaNonInv = {1};
        sez.assign(1, std::vector<TSezVerAste>(1));
        sez[0][0].Elem = 1;
        sez[0][0].Xrel = 100;
    }
    corlin::TDatiCalcoloSEF calc;
    corlin::TPreparaDatiInviluppo inv;
    TElemsAsteVerif el;
    TVetSezVerAste sez;
};

// Hand enumeration at x = 100 cm (200 cm of cantilever beyond the section):
// M_G = -5 * 200^2 / 2 = -100000, M_Q = -200000, M_E = -100000 (both signs);
// |V_G| = 1000, |V_Q| = 1000, |V_E| = 500.
TEST_F(MensolaRisolta, InviluppoDellaSezioneEContributi)
{
    const double c13 = 1.3f, c15 = 1.5f, c03 = 0.3f;
    const double M[3] = {c13 * -100000 + c15 * -200000, -100000 + c03 * -200000, -100000};
    // Combination 2 with E of both signs: -160000 -+ 100000.
    const double minAtteso = std::min({M[0], M[1] - 100000, M[2]});
    const double maxAtteso = std::max({M[0], M[1] + 100000, M[2]});
    EXPECT_DOUBLE_EQ(minAtteso, M[0]);
    EXPECT_DOUBLE_EQ(maxAtteso, M[1] + 100000);

    TInviluppoDiagAsta e{};
    InviluppoSezioneVerifica(inv, el, 0, 0, 0, e, sez);
    const double tol = 1e-9 * 500000;
    EXPECT_NEAR(e.Min.Valori[0][PosMa], minAtteso, tol);
    EXPECT_EQ(e.Min.Combinazioni[0][2], 1);
    EXPECT_NEAR(e.Max.Valori[0][PosMa], maxAtteso, tol);
    EXPECT_EQ(e.Max.Combinazioni[0][2], 2);
    // Shear: 2800 (comb. 1) and 1000 + 300 - 500 = 800 (comb. 2) in magnitude.
    const double vmin = e.Min.Valori[0][PosVa], vmax = e.Max.Valori[0][PosVa];
    const double vgrande = std::abs(vmin) > std::abs(vmax) ? vmin : vmax;
    const double vpiccolo = std::abs(vmin) > std::abs(vmax) ? vmax : vmin;
    EXPECT_NEAR(std::abs(vgrande), c13 * 1000 + c15 * 1000, 1e-9 * 3000);
    EXPECT_NEAR(std::abs(vpiccolo), 1000 + c03 * 1000 - 500, 1e-9 * 3000);

    // An inverted member reads the same section from its other end.
    TElemsAsteVerif inv2 = el;
    inv2.AstaNonInv = {0};
    auto sez2 = sez;
    sez2[0][0].Xrel = 200;
    TInviluppoDiagAsta e2{};
    InviluppoSezioneVerifica(inv, inv2, 0, 0, 0, e2, sez2);
    EXPECT_NEAR(e2.Min.Valori[0][PosMa], minAtteso, tol);

    // Seismic-combination envelope: only when asked; then combination 2 alone.
    TInviluppoDiagAsta s{};
    s.Min.Valori[0][PosMa] = 7;
    InviluppoSismicoSezioneVerifica(inv, el, 0, 0, 0, false, s, sez);
    EXPECT_EQ(s.Min.Valori[0][PosMa], 7);
    InviluppoSismicoSezioneVerifica(inv, el, 0, 0, 0, true, s, sez);
    EXPECT_NEAR(s.Min.Valori[0][PosMa], M[1] - 100000, tol);
    EXPECT_NEAR(s.Max.Valori[0][PosMa], M[1] + 100000, tol);

    // Diagram of the permanent action; zeros for a check kind not valid.
    TSollConciAsta g{};
    DiagrammaAzioneSezioneVerifica(calc, true, g, 0, 0, 1, 0, 0, sez, el);
    EXPECT_NEAR(g[0][PosMa], -100000, tol);
    DiagrammaAzioneSezioneVerifica(calc, false, g, 0, 0, 1, 0, 0, sez, el);
    EXPECT_EQ(g[0][PosMa], 0);
    // A section outside the matrix is a range error.
    EXPECT_THROW(InviluppoSezioneVerifica(inv, el, 0, 1, 0, e, sez), vantor::ERangeError);
}

TEST_F(MensolaRisolta, CasiDiCaricoDagliInviluppi)
{
    TInviluppoDiagAsta e{};
    InviluppoSezioneVerifica(inv, el, 0, 0, 0, e, sez);
    const auto& mn = e.Min.Valori[0];
    const auto& mx = e.Max.Valori[0];
    // Beam cases: N = 0 (one axial value), M5a = -430000 and M5b = -60000.
    TListaCarichiSezione l;
    GeneraCarichiSezioneDaInviluppo(u'R', mn, mx, 100.0f, false, {}, l);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_FLOAT_EQ(l[0].M1, -std::round(mn[PosMa]));
    EXPECT_FLOAT_EQ(l[1].M1, -std::round(mx[PosMa]));
    EXPECT_FLOAT_EQ(l[0].V1, 2800);
    EXPECT_EQ(l[1].Ordinale, 2);
    EXPECT_EQ(l[1].Etichetta, 100.0f);

    // Column cases: eight, the maximum record's N first, shears as magnitudes.
    TListaCarichiSezione c;
    TStatoCarichi st;
    AggiungiCasiEstremiSezione(mn, mx, mn, true, true, false, 0, c, st);
    ASSERT_EQ(c.size(), 8u);
    EXPECT_FLOAT_EQ(c[0].M1, -std::round(mx[PosMa]));
    EXPECT_FLOAT_EQ(c[2].M1, -std::round(mn[PosMa]));
    for (const auto& k : c) {
        EXPECT_GE(k.V1, 0);
        EXPECT_FLOAT_EQ(k.V1, 2800);
    }
}


TEST_F(MensolaRisolta, CarichiColonnaDagliInviluppi)
{
    // The solved member as a one-member column piece: 9 stations.
    el.NSez = {9};
    TOpzioniSollColonna o;
    TColonnaSollecitazioni col;
    TCarichiColonna out;
    CalcolaSollecitazioniColonna(&inv, nullptr, o, col, el, {}, out);
    ASSERT_EQ(out.Slu.size(), 9u);
    for (const auto& l : out.Slu)
        EXPECT_EQ(l.size(), 8u);
    EXPECT_TRUE(out.Sld.empty());
    // Station 1 (fixed end): minimum moment of combination 1, by hand
    // 1.3 x (-225000) + 1.5 x (-300000); the case carries minus the moment.
    const double mMin = double(1.3f) * -225000 + double(1.5f) * -300000;
    EXPECT_FLOAT_EQ(out.Slu[0][2].M1, -std::round(mMin));
    // Head and foot only; then also the mid-height station (x = 150, station 5).
    o.VerifSoloTestaPiede = 1;
    CalcolaSollecitazioniColonna(&inv, nullptr, o, col, el, {}, out);
    EXPECT_EQ(out.Slu.size(), 2u);
    o.VerifSoloTestaPiede = 2;
    CalcolaSollecitazioniColonna(&inv, nullptr, o, col, el, {}, out);
    ASSERT_EQ(out.Slu.size(), 3u);
    // At x = 150: M_G = -56250, M_Q = -150000: combination 1 gives the minimum.
    EXPECT_FLOAT_EQ(out.Slu[1][2].M1, -std::round(double(1.3f) * -56250 + double(1.5f) * -150000));
    // An inverted member reads its stations the other way round.
    TElemsAsteVerif inv2 = el;
    inv2.AstaNonInv = {0};
    o.VerifSoloTestaPiede = 0;
    CalcolaSollecitazioniColonna(&inv, nullptr, o, col, inv2, {}, out);
    EXPECT_FLOAT_EQ(out.Slu[8][2].M1, -std::round(mMin));

    // With check sections: one case per combination, the nominal node cases at
    // head and foot, then every list padded to one length.
    TVetSezVerAste m{CollocaSezioniColonna(3, {300}, 0, 0, true, {})};
    TRichiesteSezioniColonna r;
    r.CalcestruzzoArmato = true;
    r.PosPermanenti = 1;
    RiempiSezioniColonna(inv, calc, el, r, m);
    ASSERT_EQ(m[0][0].DiagSluCmb.size(), 3u);
    TElemsAsteVerif uno = el;
    uno.NSez = {3};
    EXPECT_NEAR(m[0][1].AzioniCarPerm[0][PosMa], -5 * 150 * 150 / 2.0, 1e-6); // permanent load at mid-length
    CalcolaSollecitazioniColonna(&inv, &m, o, col, uno, {}, out);
    ASSERT_EQ(out.Slu.size(), 3u);
    EXPECT_EQ(out.ContaCasiNodo, 4);
    // 3 combinations, the first with its two extremes (its variable load
    // is favourable to some values: least and greatest differ), + 4 node
    // cases at the ends.
    for (const auto& c : out.Slu)
        EXPECT_EQ(c.size(), 8u);
    EXPECT_FLOAT_EQ(out.Slu[0][0].M1, -std::round(mMin));
    EXPECT_NE(out.Slu[1][3], TCarichiSEZIONE{});
    EXPECT_EQ(out.Slu[1][4], TCarichiSEZIONE{}); // padding of the middle section
    o.Valutazione = true;
    CalcolaSollecitazioniColonna(&inv, &m, o, col, uno, {}, out);
    EXPECT_EQ(out.Slu[0].size(), 4u);
}


TEST_F(MensolaRisolta, EstremiDellElementoETaglioDiGerarchia)
{
    // The cantilever as a one-member element: first end at the fixed end.
    const TEstremoElemento e{1, 9, true, 300};
    TAzioniEstremi az;
    az.PosPermanenti = 1;
    az.PosVariabili = 2;
    az.PsiPrimo = az.PsiUltimo = 0.3f;
    TSollEstremiElemento r;
    SollecitazioniEstremiElemento(true, 0, inv, calc, e, e, az, {}, r);
    const double mMin = double(1.3f) * -225000 + double(1.5f) * -300000;
    EXPECT_NEAR(r.V[0], mMin, 1);
    EXPECT_NEAR(std::abs(r.V[9]), 1500, 1e-3); // permanent shear at the fixed end: 5 x 300
    EXPECT_NEAR(std::abs(r.V[11]), 1000, 1e-3); // variable shear
    EXPECT_NEAR(r.V[15], 0, 1e-3);              // free end: no moment
    EXPECT_FLOAT_EQ(r.V[14], 0.3f);
    // Face of a concrete column 40 cm wide at the start: moment at 20 cm, by
    // interpolation towards the next station (37.5 cm away).
    TFiloAppoggioCampata f;
    f.SpostaSollI = true;
    f.ConIn = 40;
    f.PilCaIn = true;
    TSollEstremiElemento rf;
    SollecitazioniEstremiElemento(true, 0, inv, calc, e, e, az, f, rf);
    const double m2 = double(1.3f) * -5 * 262.5 * 262.5 / 2 + double(1.5f) * -1000 * 262.5;
    EXPECT_NEAR(rf.V[0], mMin + (m2 - mMin) * 20 / 37.5, 1);
    EXPECT_NEAR(rf.V[9], r.V[9], 1e-6); // shears unchanged
    // The same support not a concrete column: unchanged.
    f.PilCaIn = false;
    SollecitazioniEstremiElemento(true, 0, inv, calc, e, e, az, f, rf);
    EXPECT_NEAR(rf.V[0], r.V[0], 1e-6);
}

// The per-combination forces at the section against the same hand
// enumeration: each combination with its seismic term by magnitude
// (combination 2: -160000 + 100000), and the pair's second list the same
// with the seismic part reversed (-160000 - 100000), in the combinations'
// numbering; over both lists the extremes and their combination numbers
// are the envelope's. A list as written (E with its sign, downward) gave
// combination 2 one sense only, -260000, and its greatest moment -100000
// of combination 3: under the envelope's -60000.
// riferimenti/sollecitazioni_prem_sisma.py.
TEST_F(MensolaRisolta, SollecitazioniPerCombinazione)
{
    const double c13 = 1.3f, c15 = 1.5f, c03 = 0.3f;
    const double M[3] = {c13 * -100000 + c15 * -200000, -100000 + c03 * -200000 + 100000, -100000};
    const double Mopposta[3] = {M[0], -100000 + c03 * -200000 - 100000, M[2]};
    EXPECT_NEAR(M[1], -60000, 0.01);
    EXPECT_NEAR(Mopposta[1], -260000, 0.01);
    TCoppiaVetSollAsta coppia;
    InviluppoSollecitazioniAstePrem(inv, calc, el, coppia, 0, 0, 0, sez);
    ASSERT_TRUE(coppia.Prima);
    ASSERT_TRUE(coppia.Seconda);
    const TVetSollAsta& l = *coppia.Prima;
    const TVetSollAsta& lo = *coppia.Seconda;
    ASSERT_EQ(l.size(), 3u);
    ASSERT_EQ(lo.size(), 3u);
    const double tol = 1e-9 * 500000;
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(l[static_cast<std::size_t>(c)][PosMa], M[c], tol) << c + 1;
        EXPECT_NEAR(lo[static_cast<std::size_t>(c)][PosMa], Mopposta[c], tol) << c + 1;
    }
    // The combinations without seismic action are the same in both.
    EXPECT_EQ(l[0], lo[0]);
    EXPECT_EQ(l[2], lo[2]);
    // The seismic shear 500 either way about 1000 + 0.3 x 1000.
    EXPECT_NEAR(std::abs(l[1][PosVa] - lo[1][PosVa]), 2 * 500, 1e-9 * 3000);
    EXPECT_NEAR(std::abs(l[1][PosVa] + lo[1][PosVa]), 2 * (1000 + c03 * 1000), 1e-9 * 3000);
    EXPECT_NEAR(l[0][0], 100, 1e-9); // the section's position
    EXPECT_NEAR(lo[1][0], 100, 1e-9);
    const auto e = EstremiCombinazioni(l, PosMa), eo = EstremiCombinazioni(lo, PosMa);
    EXPECT_EQ(e.CombMin, 1);
    EXPECT_EQ(e.CombMax, 2);
    EXPECT_EQ(eo.CombMin, 1);
    TInviluppoDiagAsta inviluppo{};
    InviluppoSezioneVerifica(inv, el, 0, 0, 0, inviluppo, sez);
    for (std::size_t k = 3; k < 9; ++k) {
        EXPECT_NEAR(std::min(EstremiCombinazioni(l, int(k)).Min, EstremiCombinazioni(lo, int(k)).Min),
                    inviluppo.Min.Valori[0][k], tol) << k;
        EXPECT_NEAR(std::max(EstremiCombinazioni(l, int(k)).Max, EstremiCombinazioni(lo, int(k)).Max),
                    inviluppo.Max.Valori[0][k], tol) << k;
    }
    EXPECT_EQ(e.CombMin, inviluppo.Min.Combinazioni[0][2]);
    EXPECT_EQ(e.CombMax, inviluppo.Max.Combinazioni[0][2]);
    // Shear of combination 1: 1.3 x 1000 + 1.5 x 1000 in magnitude.
    EXPECT_NEAR(std::abs(l[0][PosVa]), c13 * 1000 + c15 * 1000, 1e-9 * 3000);
    // A factor scales the forces, not the position.
    const auto f = GetCombDiagAsta(inv, calc, 1, 0, {100}, 1.5);
    EXPECT_NEAR(f[2][PosMa], 1.5 * -100000, tol);
    EXPECT_NEAR(f[2][0], 100, 1e-9);
    EXPECT_THROW(EstremiCombinazioni(l, 9), vantor::ERangeError);

    // Deformations per combination: combination 3 is G alone, combination 1
    // is 1.3 G + 1.5 Q at every station.
    TVetDiagDefAsta d;
    InviluppoDeformazioniAstePrem(inv, calc, el, d, 0, 0, 0, sez);
    ASSERT_EQ(d.size(), 3u);
    const auto g = calc.GetDefoAsta(1, 1, 0), q = calc.GetDefoAsta(1, 2, 0);
    double piuBasso = 0, scala = 0;
    for (std::size_t s = 0; s < 20; ++s) {
        piuBasso = std::min(piuBasso, g[s][2]);
        scala = std::max(scala, std::abs(q[s][2]));
    }
    ASSERT_LT(piuBasso, 0); // the cantilever goes down
    for (std::size_t s = 0; s < 20; ++s) {
        EXPECT_NEAR(d[2][s][2], g[s][2], 1e-12);
        EXPECT_NEAR(d[0][s][2], c13 * g[s][2] + c15 * q[s][2], 1e-9 * scala);
    }
}

} // namespace sollsez_prova

TEST(SollecitazioniSezioni, TaglioGerarchiaTraveNtc2018)
{
    // Beam, NTC 2018, ductility class B: gamma_Rd = 1.1, clear length 500 cm.
    TSollEstremiElemento r;
    MomentiResistentiTrave(r, u'R', {1.5e6f, 1.0e6f, 1.2e6f, 0.8e6f});
    r.V[8] = 3000, r.V[12] = 500, r.V[10] = 2000, r.V[14] = 0.3f;  // first end, plane 1
    r.V[9] = 4000, r.V[13] = 0, r.V[11] = 1000;                    // plane 2
    r.V[2] = -5000, r.V[6] = 6000, r.V[3] = -7000, r.V[7] = 7500;  // analysis shears
    std::array<float, 8> cd{};
    ASSERT_TRUE(CalcolaTaglioGerarchiaElemento(true, vantor::TNormativa::DM2018, 2, cd, r, 500));
    // V_Ed = gamma_Rd (M_Rd,1 + M_Rd,2) / l_cl + V(G + psi Q) = 1.1 x 2.3e6 / 500 + 4300.
    const double vEd = 1.1 * (1.5e6 + 0.8e6) / 500 + (4000 + 0.3 * 1000);
    EXPECT_NEAR(cd[3], vEd, 1e-3);
    EXPECT_NEAR(cd[3], 9360, 1e-3);
    EXPECT_NEAR(cd[1], 7000, 1e-3); // min(analysis, gravity + 4840)
    EXPECT_NEAR(cd[0], 4100, 1e-3); // gravity of plane 1 with no moment term
    EXPECT_NEAR(cd[2], 6000, 1e-3);
    // Clear length below 1: nothing.
    EXPECT_FALSE(CalcolaTaglioGerarchiaElemento(true, vantor::TNormativa::DM2018, 2, cd, r, 0.5f));
}

TEST(SollecitazioniSezioni, TaglioGerarchiaColonnaNtc2018)
{
    // Column, NTC 2018, class A: gamma_Rd = 1.3, height 300 cm, top and foot
    // resisting moments 2.0e6 and 2.4e6 daN cm.
    TSollEstremiElemento r;
    MomentiResistentiColonna(r, {1.8e6f, 2.0e6f, 0, 0, 2.4e6f, 2.2e6f, 0, 0});
    r.V[7] = 5000;
    std::array<float, 8> cd{};
    ASSERT_TRUE(CalcolaTaglioGerarchiaResistenze(cd, r, 300, vantor::TNormativa::DM2018, 1, false));
    const double vEd = 1.3 * (2.0e6 + 2.4e6) / 300;
    EXPECT_NEAR(cd[3], vEd, 1e-2);
    EXPECT_NEAR(cd[7], vEd, 1e-2);
    // The other sense: 1.3 (1.8e6 + 2.2e6) / 300, bounded below by the analysis shears (0).
    EXPECT_NEAR(cd[1], 0, 1e-6);
    // Overstrength table.
    EXPECT_EQ(FattoreSovraresistenza(vantor::TNormativa::DM2008, 2, true), 1.0);
    EXPECT_EQ(FattoreSovraresistenza(vantor::TNormativa::DM2008, 2, false), 1.1);
    EXPECT_EQ(FattoreSovraresistenza(vantor::TNormativa::DM2018, 1, true), 1.2);
    EXPECT_EQ(FattoreSovraresistenza(vantor::TNormativa::Eurocodici, 1, false), 1.3);
    EXPECT_EQ(FattoreSovraresistenza(vantor::TNormativa::Norm0, 1, false), 1.2);
    EXPECT_EQ(FattoreSovraresistenza(static_cast<vantor::TNormativa>(9), 1, false), 1.0);
}

TEST(SollecitazioniSezioni, TaglioGerarchiaNelleTabelle)
{
    const std::array<float, 8> cd{1, 2, 3, 4, 5, 6, 7, 8};
    // Two sections: first takes MaxAbs(cd3, cd1) = 4, last MaxAbs(cd7, cd5) = 8.
    TTabSollSezioni t{{{0, 0, 0, -1, 1, 0, 1, 0}, {0, 0, 0, 1, 1, 0, 1, 1}}};
    ApplicaTaglioGerarchiaTabella(cd, t);
    EXPECT_EQ(t[0][0][3], -40);
    EXPECT_EQ(t[0][0][4], 30);
    EXPECT_EQ(t[0][0][7], 0); // an old value of 0 stays 0
    EXPECT_EQ(t[0][1][3], 80);
    EXPECT_EQ(t[0][1][4], 70);
    // One section keeps the larger of the two ends' values.
    const std::array<float, 8> cd2{9, 2, 3, 1, 5, 6, 7, 3};
    TTabSollSezioni u{{{0, 0, 0, 1, -1, 0, 1, 1}}};
    ApplicaTaglioGerarchiaTabella(cd2, u);
    EXPECT_EQ(u[0][0][3], 60);  // max(20, 60)
    EXPECT_EQ(u[0][0][4], -90); // max(90, 70), sign of the section
    // Reference limits.
    TTabSollSezioni rif{{{0, 0, 0, 10, 10, 0, 10, 10}}};
    CombinaSollecitazioniSezione(rif, u);
    EXPECT_EQ(u[0][0][3], 10);
    EXPECT_EQ(u[0][0][4], -10);
    TTabSollSezioni vuota;
    EXPECT_THROW(ApplicaTaglioGerarchiaTabella(cd, vuota), vantor::ERangeError);
    // Load cases.
    TMatCarichiSezioni c(1, std::vector<TListaCarichiSezione>(2, TListaCarichiSezione(1)));
    c[0][0][0].V1 = -1, c[0][0][0].V2 = 1;
    c[0][1][0].V1 = 1;
    ApplicaTaglioGerarchiaCarichi(cd, c);
    EXPECT_EQ(c[0][0][0].V1, -4);
    EXPECT_EQ(c[0][0][0].V2, 3);
    EXPECT_EQ(c[0][1][0].V1, 8);
    EXPECT_EQ(c[0][1][0].V2, 0);
}

TEST(SollecitazioniSezioni, FiloAppoggio)
{
    EXPECT_DOUBLE_EQ(ValoreFiloAppoggio(100, 60, 50, 10), 92);
    EXPECT_DOUBLE_EQ(ValoreFiloAppoggio(100, 60, 50, 50), 60); // x at the spacing
    EXPECT_DOUBLE_EQ(ValoreFiloAppoggio(100, -400, 50, 20), 100); // crosses zero: node value
    TSollAsta r{}, v{};
    r[PosMa] = 100, v[PosMa] = 60, r[PosN] = 5, v[PosN] = 1;
    RiduciRecordFiloAppoggio(r, v, 50, 0, {});
    EXPECT_EQ(r[PosMa], 100); // x = 0: unchanged
    RiduciRecordFiloAppoggio(r, v, 50, 10, {false, true, false, false});
    EXPECT_DOUBLE_EQ(r[PosMa], 92);
    EXPECT_EQ(r[PosN], 5);
}

TEST(SollecitazioniSezioni, CasiNodoColonnaEPadding)
{
    TSollAsta mn{}, mx{};
    mn[PosN] = 1000, mx[PosN] = 2000, mn[PosVa] = 10;
    TListaCarichiSezione l;
    TStatoCarichi st;
    AggiungiCasiNodoColonna(3, false, 0, nullptr, mn, mx, l, st);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].M1, -100);
    EXPECT_EQ(l[1].M1, 100);
    EXPECT_EQ(l[2].M2, 100);
    EXPECT_EQ(l[0].N, -1000);
    EXPECT_EQ(st.ContaCasiNodo, 4);
    TNodoAmpl n;
    n.Eseguito = true;
    n.IndSefPil2 = 3;
    n.MomMiny = -5000, n.MomMaxy = 6000, n.MomMinz = -7000, n.MomMaxz = 8000;
    TListaCarichiSezione l2;
    AggiungiCasiNodoColonna(3, false, 0, &n, mn, mx, l2, st);
    ASSERT_EQ(l2.size(), 8u);
    EXPECT_EQ(l2[0].M1, 5000);
    EXPECT_EQ(l2[3].M2, 8000);
    EXPECT_EQ(st.ContaCasiNodo, 8);
    EstendiCarichiSezione(10, l2);
    EXPECT_EQ(l2.size(), 10u);
    EXPECT_EQ(l2[9], TCarichiSEZIONE{});
    EstendiCarichiSezione(2, l2);
    EXPECT_EQ(l2.size(), 2u);
    // Signed cases keep their signs.
    TListaCarichiSezione s;
    AggiungiCaricoSezioneSegno(s, false, 0, 0, 0, -2.5, -3.4, -1);
    EXPECT_EQ(s[0].V1, -3); // halves away from zero
    EXPECT_EQ(s[0].V2, -3);
    EXPECT_EQ(s[0].T, -1);
}

TEST(SollecitazioniSezioni, CarichiDaInviluppoCasiLimite)
{
    TSollAsta X{}, Y{};
    X[PosN] = -500, Y[PosN] = 300, X[PosMa] = 1000, Y[PosMa] = 1010, X[PosMb] = 20, Y[PosMb] = 40;
    TListaCarichiSezione l;
    // Identical records: one case per axial value.
    GeneraCarichiSezioneDaInviluppo(u'R', X, X, 0, false, {}, l);
    EXPECT_EQ(l.size(), 1u);
    // Differences of exactly 10 do not count; dN counts: two axial values.
    l.clear();
    GeneraCarichiSezioneDaInviluppo(u'R', X, Y, 0, false, {}, l);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].N, -300); // both considered: N2 first
    EXPECT_EQ(l[0].M1, -1010);
    // Neither considered: N = 0, biaxial gives at most four.
    TPrefCarichiTrave p{false, false, false, true};
    l.clear();
    GeneraCarichiSezioneDaInviluppo(u'R', X, Y, 0, false, p, l);
    ASSERT_EQ(l.size(), 2u); // dM7 = 20 > 10, dM5 = 10 not
    EXPECT_EQ(l[0].N, 0);
    EXPECT_EQ(l[0].M2, -40);
    // Foundation beam follows the foundation tension preference.
    TPrefCarichiTrave pf{false, true, false, false};
    l.clear();
    GeneraCarichiSezioneDaInviluppo(u'F', X, Y, 0, false, pf, l);
    EXPECT_EQ(l[0].N, -300);
    l.clear();
    GeneraCarichiSezioneDaInviluppo(u'R', X, Y, 0, false, pf, l);
    EXPECT_EQ(l[0].N, 0);

    // Sorting moves the values, not the labels and ordinals.
    TListaCarichiSezione s;
    AggiungiCaricoSezione(s, 1.0f, 0, 10, 0, 0, 0, 0);
    AggiungiCaricoSezione(s, 2.0f, 0, -30, 0, 0, 0, 0);
    AggiungiCaricoSezione(s, 3.0f, 0, 20, 0, 0, 0, 0);
    OrdinaCarichiSezione(s);
    EXPECT_EQ(s[0].M1, 30);
    EXPECT_EQ(s[1].M1, -20);
    EXPECT_EQ(s[0].Etichetta, 1.0f);
    EXPECT_EQ(s[0].Ordinale, 1);
    // Padding to the longest list among those enabled.
    TMatCarichiSezioni A{{s}}, B{{{}}}, C{{{}}}, D{{TListaCarichiSezione(5)}}, E{{{}}};
    OrdinaCarichiSezioni(A, B, C, D, E, {true, false, false, false, false, false, false, false, false});
    EXPECT_EQ(A[0][0].size(), 3u);
    EXPECT_EQ(B[0][0].size(), 3u);
    EXPECT_EQ(C[0][0].size(), 3u);
    EXPECT_EQ(D[0][0].size(), 5u); // not enabled: untouched

    // Capacity-design amplification of a column.
    EXPECT_EQ(FattoreGerarchiaColonna(vantor::TNormativa::DM2018, 'B', 3, 3), 1.3);
    EXPECT_EQ(FattoreGerarchiaColonna(vantor::TNormativa::DM2008, 'B', 3, 3), 1.1);
    EXPECT_EQ(FattoreGerarchiaColonna(vantor::TNormativa::Norm2, 'A', 2.5, 3.9), 3.9);
    EXPECT_EQ(FattoreGerarchiaColonna(vantor::TNormativa::Eurocodici, 'M', 3, 3), 1.1);
    TSollAsta r1{}, r2{};
    r1.fill(10), r2.fill(10);
    AmplificaSollecitazioniGerarchia(1.3, {0.2, 0.5, 0.1, 0.9}, r1, r2);
    EXPECT_EQ(r1[5], 10); // resisting values below 1: factor 1
    AmplificaSollecitazioniGerarchia(1.3, {5, 0, 0, 0}, r1, r2);
    EXPECT_DOUBLE_EQ(r1[5], 13);
    EXPECT_EQ(r1[3], 10);
    EXPECT_DOUBLE_EQ(r2[8], 13);
}

TEST(SollecitazioniSezioni, SezioniColonnaEAmplificazioni)
{
    // Between the beam faces: first at the head beam depth, last at H - foot depth.
    auto s = CollocaSezioniColonna(3, {150, 150}, 40, 30, false, {});
    ASSERT_EQ(s.size(), 3u);
    EXPECT_FLOAT_EQ(s[0].Xtot, 40);
    EXPECT_FLOAT_EQ(s[2].Xtot, 270);
    EXPECT_EQ(s[2].Elem, 2);
    EXPECT_FLOAT_EQ(s[2].Xrel, 120);
    // An extra height equal to a regular section goes after it; one beyond the
    // length lands in the last member at its length.
    s = CollocaSezioniColonna(3, {150, 150}, 0, 0, true, {150, 500});
    ASSERT_EQ(s.size(), 5u);
    EXPECT_FLOAT_EQ(s[1].Xtot, 150);
    EXPECT_FLOAT_EQ(s[2].Xtot, 150);
    EXPECT_FLOAT_EQ(s[4].Xtot, 500);
    EXPECT_EQ(s[4].Elem, 2);
    EXPECT_FLOAT_EQ(s[4].Xrel, 150);

    TInviluppoDiagAsta d{};
    d.Min.Valori[3].fill(10);
    AmplificaSollecitazioniSezioni(1.0, d);
    EXPECT_EQ(d.Min.Valori[3][5], 10);
    AmplificaSollecitazioniSezioni(1.2, d);
    EXPECT_DOUBLE_EQ(d.Min.Valori[3][5], 12);
    EXPECT_EQ(d.Min.Valori[3][2], 10); // positions 0..2 carried
    std::vector<TSollAsta> l(1);
    l[0].fill(1);
    AmplificaListaSollAsta(2, l);
    EXPECT_EQ(l[0][4], 1);
    EXPECT_EQ(l[0][0], 2);
    std::array<double, 18> a{}, b{};
    a.fill(1), b.fill(1);
    AmplificaCoppiaSollecitazioniParete(2, a, b);
    EXPECT_EQ(a[10], 2);
    EXPECT_EQ(b[8], 1);
    std::vector<TSoll4x8> x(1), y(1);
    x[0][3][7] = 1;
    AmplificaDueListeSollecitazioni4x8(3, x, y);
    EXPECT_EQ(x[0][3][7], 3);
    EXPECT_EQ(y.size(), 1u);
    TVetSezVerAste m{{TSezVerAste{}}};
    m[0][0].DiagSluCmb.resize(4);
    LiberaSezVerAste(m);
    EXPECT_TRUE(m.empty());
}
