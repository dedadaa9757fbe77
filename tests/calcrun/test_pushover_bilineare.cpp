// Equivalent bilinear system of a capacity curve, worked by hand to the
// procedure of NTC 2018 C7.3.4.2 (equal energy, secant at 0.6 F*max,
// ultimate point at a 15 % shear drop), the displacement demand and the
// capacity PGA of the limit states, and the plan-irregularity coefficient.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "calcrun/pushover/UAnalisiCurveBilineariNL.h"
#include "platform/vantor/Errori.h"

using namespace calcrun;

namespace {

// The equivalent curve of the hand calculation.
TVetPointD CurvaMano()
{
    return {{0, 0}, {1, 100}, {2, 150}, {4, 160}, {6, 140}, {8, 100}};
}

TSpettroNL SpettroProva(double ag = 0.2)
{
    TSpettroNL s;
    s.Sito.g = 981;
    s.Sito.ag = ag;
    s.Sito.F0 = 2.5;
    s.Sito.SsOrizz = 1.2;
    s.Sito.St = 1.0;
    s.Sito.TBOrizz = 0.15;
    s.Sito.TCOrizz = 0.5;
    s.Sito.TDOrizz = 2.4;
    return s;
}

} // namespace

// By hand: peak 160 at d = 4; 0.85·160 = 136 is reached between (6, 140)
// and (8, 100) at d*u = 6.2; area to d*u = 50 + 125 + 310 + 300 + 27.6 =
// 812.6; the secant at 96 meets the first segment at 0.96, k* = 100;
// F*y = k*·d*u − sqrt((k*·d*u)² − 2·k*·A) = 620 − sqrt(221880) = 148.9586.
TEST(PushoverBilineare, CurvaConRamoDiscendente)
{
    bool discendente = false;
    const auto eq = CurvaSistemaEquivalente(CurvaMano(), 1.0, discendente);
    EXPECT_TRUE(discendente);
    const TBilineare b = BilinearizzaCurva(eq, 15);
    EXPECT_NEAR(b.FStarMax, 160, 1e-12);
    EXPECT_NEAR(b.DStarU, 6.2, 1e-12);
    EXPECT_NEAR(b.Area, 812.6, 1e-9);
    EXPECT_NEAR(b.KStar, 100, 1e-10);
    EXPECT_NEAR(b.FStarY, 148.95860054555715, 1e-9);
    EXPECT_NEAR(b.DStarY, 1.4895860054555715, 1e-11);
    // Equal energy: the bilinear encloses the same area.
    EXPECT_NEAR(b.FStarY * (b.DStarU - b.DStarY / 2), b.Area, 1e-9);
    const auto bil = CurvaBilineare(b);
    ASSERT_EQ(bil.size(), 3u);
    EXPECT_NEAR(bil[2].X, 6.2, 1e-12);
    EXPECT_NEAR(bil[2].Y, b.FStarY, 1e-12);
}

// Equal-energy yield force of secant k, ultimate displacement du, area A.
double KF(double k, double du, double A)
{
    return k * du - std::sqrt(k * k * du * du - 2 * k * A);
}

TEST(PushoverBilineare, CasiParticolari)
{
    struct Caso {
        const char* nome;
        TVetPointD curva;
        double drop;
        double Fy, dy, du;
    };
    const Caso casi[] = {
        // Still rising: no drop, the ultimate point is the last point.
        {"elastoplastica", {{0, 0}, {1, 100}, {2, 100}}, 0, 100, 1, 2},
        // Falls after the peak but never below 85 %: ultimate at the last point;
        // area 50 + 145 + 97.5 + 97.5 = 390; the secant at 120 meets the second
        // segment at 11/9, k* = 1080/11; F*y = 3k* − sqrt(9k*² − 780k*).
        {"caduta lieve", {{0, 0}, {1, 100}, {2, 190}, {2.5, 200}, {3, 190}}, 15, KF(1080.0 / 11, 3, 390),
         KF(1080.0 / 11, 3, 390) / (1080.0 / 11), 3},
        // Non-positive discriminant: secant k* = 30, A = 156 > k*·du²/2.
        {"discriminante negativo", {{0, 0}, {2, 60}, {2.2, 100}, {3, 100}}, 0, 90, 3, 3},
    };
    for (const auto& c : casi) {
        const TBilineare b = BilinearizzaCurva(c.curva, c.drop);
        EXPECT_NEAR(b.FStarY, c.Fy, 1e-9) << c.nome;
        EXPECT_NEAR(b.DStarY, c.dy, 1e-9) << c.nome;
        EXPECT_NEAR(b.DStarU, c.du, 1e-12) << c.nome;
    }
    EXPECT_THROW(BilinearizzaCurva({{0, 0}}, 15), vantor::EMovra);
    EXPECT_THROW(BilinearizzaCurva({{0, 0}, {0, 10}}, 15), vantor::EMovra);
}

TEST(PushoverBilineare, DomandaDiSpostamento)
{
    // T* ≥ TC: equal displacement.
    EXPECT_NEAR(SpostamentoRichiesto(0.6, 0.5, 400, 3), 400 * std::pow(0.6 / (2 * M_PI), 2), 1e-12);
    // T* < TC, q* > 1: de,max/q*·(1 + (q* − 1)·TC/T*).
    const double T = 2 * M_PI * std::sqrt(0.003), de = 588.6 * 0.003, q = 1.1854;
    EXPECT_NEAR(SpostamentoRichiesto(T, 0.5, 588.6, q), de / q * (1 + (q - 1) * 0.5 / T), 1e-12);
    // q* ≤ 1 (two decimals) and T* = TC (two decimals): the elastic demand.
    EXPECT_NEAR(SpostamentoRichiesto(T, 0.5, 588.6, 1.004), de, 1e-12);
    EXPECT_NEAR(SpostamentoRichiesto(0.497, 0.5, 588.6, 3), 588.6 * std::pow(0.497 / (2 * M_PI), 2), 1e-12);
}

// The whole reduction with Γ = 1.25 and m* = 1 daN·s²/cm: the bilinear of
// the hand case, T* = 2π·sqrt(1/100) = 0.6283 s > TC; Se = 0.2·981·1.2·2.5·
// 0.5/0.6283 = 468.393 cm/s²; q* = 468.393/148.9586 = 3.14445; d*max = Se·
// (T*/2π)² = 4.68393; SLC capacity 6.2, ratio 1.32. Capacity PGA: the
// demand is 23.42·ag, beyond 6.2 first at ag = 0.27 (6.323 against 6.089
// at 0.26); the structure withstands up to 6.2/23.42 = 0.264735 g
// (riferimenti/pga_capacita.py), and ζE = 1.3237 is d,cap/d,max.
TEST(PushoverBilineare, AnalisiCompleta)
{
    TVetPointD curva = CurvaMano();
    for (auto& p : curva)
        p = {p.X * 1.25, p.Y * 1.25};
    TParametriAnalisiBilineare p;
    for (auto& s : p.Spettri)
        s = SpettroProva();
    p.Spettri[1].Sito.ag = 0.08; // SLD
    p.Verifica = {true, true, true, false};
    p.RicercaPGA = {true, false, false, false};
    p.PGAInizio = 0.01;
    p.PGAFine = 1.0;
    p.PGAPasso = 0.01;
    p.Gamma = 1.25;
    p.MStar = -1.0;
    p.DSLD = 1.25 * 2.0; // the SLD limit at 2.0 cm of the equivalent system
    p.TRDomanda = {975.7, 475, 50, 30};
    p.TempoRitornoDaPGA = [](double pga) { return 1000 * pga; };
    TRisultatoBilineare r;
    TVetPointD eq, bil;
    AnalisiCurvaBilineare(curva, p, r, eq, bil);
    EXPECT_FLOAT_EQ(r.Gamma, 1.25f);
    EXPECT_FLOAT_EQ(r.mStar, 1.0f);
    EXPECT_NEAR(r.FyStar, 148.95860054555715, 1e-8);
    EXPECT_NEAR(r.TStar, 0.6283185, 1e-6);
    EXPECT_NEAR(r.SeTStar, 468.393, 1e-3);
    EXPECT_NEAR(r.qStar, 3.14445, 1e-5);
    const auto& slc = BloccoStato(r, SL_SLC);
    EXPECT_EQ(slc.Verificato, 1);
    EXPECT_NEAR(slc.DMax, 4.68393, 1e-5);
    EXPECT_FLOAT_EQ(slc.DCap, 6.2f);
    EXPECT_FLOAT_EQ(slc.Rapporto, 1.32f);
    EXPECT_EQ(slc.NonVerificato, 0);
    EXPECT_EQ(slc.PGATrovata, 1);
    EXPECT_NEAR(slc.AgCapacita, 0.264734957, 1e-6);
    EXPECT_NEAR(slc.AgDomanda, 0.2, 1e-7);
    EXPECT_NEAR(slc.PGACapacita, 0.317681948, 1e-6);
    EXPECT_EQ(slc.TrCapacita, 264);
    EXPECT_EQ(slc.TrDomanda, 975);
    EXPECT_NEAR(slc.RapportoPGA, 1.323674784, 1e-5);
    EXPECT_NEAR(slc.RapportoTr, 0.584119593, 1e-6);
    // SLD: its own spectrum (ag 0.08) and the capacity of its limit.
    const auto& sld = BloccoStato(r, SL_SLD);
    EXPECT_FLOAT_EQ(sld.DCap, 2.0f);
    EXPECT_NEAR(sld.DMax, 4.68393 * 0.4, 1e-5);
    EXPECT_EQ(sld.RicercaPGA, 0);
    EXPECT_EQ(sld.AgCapacita, 0.0f);
    EXPECT_EQ(BloccoStato(r, SL_SLO).Verificato, 0);
    // Equivalent linear system: T* ≥ TC, equal displacement.
    EXPECT_NEAR(r.de, 6.2, 1e-6);
    EXPECT_NEAR(r.Fe, 620, 1e-3);
    ASSERT_EQ(eq.size(), curva.size());
    EXPECT_NEAR(eq[3].Y, 160, 1e-12);
}

// The capacity PGA is the largest PGA the structure withstands: where the
// demand reaches the capacity between the last scanned PGA that holds and
// the first that fails, never the failing one. Values from
// riferimenti/pga_capacita.py (NTC 2018 §3.2.3.2.1 and C7.3.4.2).
TEST(PushoverBilineare, PGADiCapacitaAllIncrocioDellaDomanda)
{
    const double Tmano = 0.6283185307179586;
    struct Caso {
        const char* nome;
        double TStar, qStar, alfa, capacita, inizio, fine, passo;
        double pga;
        bool trovata;
    };
    const Caso casi[] = {
        // Fails first at 0.27 g, which the old search returned.
        {"mano SLC", Tmano, 3.14445, 1.0, 6.2, 0.01, 1.0, 0.01, 0.264734957, true},
        // T* < TC with q* > 1 and α = 1.2 on a coarse scan (fails first at 0.10 g).
        {"rigido", 0.3, 2.5, 1.2, 1.0, 0.05, 2.0, 0.05, 0.088719214, true},
        // The first PGA of the scan fails already.
        {"sotto il primo", Tmano, 3.14445, 1.0, 1.0, 0.1, 1.0, 0.1, 0.042699187, true},
        // Demand 23.42·ag never exceeds 100 cm up to 1.0 g: the capacity is
        // at least the last PGA checked, not the first one past the bound.
        {"oltre il limite", Tmano, 3.14445, 1.0, 100, 0.1, 1.0, 0.1, 1.0, false},
    };
    for (const auto& c : casi) {
        bool trovata = !c.trovata;
        const double pga = CercaPGACapacita(SpettroProva(), c.TStar, c.qStar, c.alfa, c.capacita, c.inizio, c.fine,
                                            c.passo, trovata);
        EXPECT_EQ(trovata, c.trovata) << c.nome;
        EXPECT_NEAR(pga, c.pga, 1e-6) << c.nome;
        // What is returned is withstood: its demand does not exceed the capacity.
        const auto s = SpettroProva(pga);
        EXPECT_LE(SpostamentoRichiesto(c.TStar, s.TC(), s.Se(c.TStar), c.qStar) * c.alfa, c.capacita * (1 + 1e-9))
            << c.nome;
    }
}

// A curve cut short (a step that converged in no way, the user, a control
// displacement going back) ends where the solver or the user stopped, not
// where the structure reached its limit: it is refused with the reason, the
// record left as it was; the ends the preferences ask for are reduced.
TEST(PushoverBilineare, CurvaTroncataNonDaCapacita)
{
    TParametriAnalisiBilineare p;
    for (auto& s : p.Spettri)
        s = SpettroProva();
    p.Verifica = {true, true, true, true};
    p.MStar = 1.0;
    for (int k = 0; k < corlin::NumFineCurvaNL; ++k) {
        p.FineCurva = static_cast<corlin::TFineCurvaNL>(k);
        TRisultatoBilineare r;
        TVetPointD eq, bil;
        if (corlin::FineCurvaDaCapacitaNL(p.FineCurva)) {
            EXPECT_NO_THROW(AnalisiCurvaBilineare(CurvaMano(), p, r, eq, bil)) << k;
            EXPECT_EQ(r.SLV.Verificato, 1) << k;
            continue;
        }
        try {
            AnalisiCurvaBilineare(CurvaMano(), p, r, eq, bil);
            ADD_FAILURE() << "curva accettata: " << corlin::DescrFineCurvaNL(p.FineCurva);
        } catch (const vantor::EMovra& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Capacità non valutata: la curva di capacità termina a 8.00 cm, con il taglio al "
                                  "62.5% del massimo, per ") +
                          corlin::DescrFineCurvaNL(p.FineCurva) + ", prima del decadimento del taglio");
        }
        EXPECT_TRUE(r == TRisultatoBilineare{}) << k;
        EXPECT_TRUE(bil.empty()) << k;
    }
}

TEST(PushoverBilineare, IrregolaritaInPianta)
{
    // Push along X, control at y = 500; the largest ratio 1.4 at y = 250 lies
    // on the side of the smallest-y node (ratio 1.1): the reference line at
    // y = 250 gives 1.05, so l = 0.35.
    auto calcola = [](double dy) {
        std::vector<TNodoProfilo> nodi = {{0, 0 + dy, 1.1, 0}, {0, 250 + dy, 1.4, 0}, {0, 1000 + dy, 0.8, 0}};
        std::array<TNodoEstremo, 4> est = {TNodoEstremo{0, 0 + dy, 2.2}, TNodoEstremo{0, 1000 + dy, -1.6},
                                           TNodoEstremo{}, TNodoEstremo{}};
        TVetPointS prof, rif, retta;
        const double a = ProfiloSpostamentiPiano(true, nodi, 0, 500 + dy, 2.0, est, prof, rif, retta);
        EXPECT_EQ(prof.size(), 4u);
        EXPECT_EQ(retta.size(), 2u);
        return a;
    };
    EXPECT_NEAR(calcola(0), 1.35, 1e-6);
    // Independent of the origin of the plan coordinates.
    EXPECT_NEAR(calcola(-3000), 1.35, 1e-5);
    // The largest ratio at the control itself: coefficient 1.
    std::vector<TNodoProfilo> nodi = {{0, 0, 0.9, 0}, {0, 1000, 0.8, 0}};
    std::array<TNodoEstremo, 4> est = {TNodoEstremo{0, 0, 1.8}, TNodoEstremo{0, 1000, 1.6}, TNodoEstremo{},
                                       TNodoEstremo{}};
    TVetPointS prof, rif, retta;
    EXPECT_DOUBLE_EQ(ProfiloSpostamentiPiano(true, nodi, 0, 500, 2.0, est, prof, rif, retta), 1.0);
}

// The least ζE over all the analyses of a run governs each limit state; an
// analysis that did not search the capacity PGA of a state is left out.
TEST(PushoverBilineare, EsitoGovernanteSuTutteLeAnalisi)
{
    const std::filesystem::path nome =
        std::filesystem::path(MOVRA_TEST_TMP) / ("governante-" + std::to_string(::getpid()) + ".calc");
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(nome);
    // ζE of SLV and SLD in three analyses (0: not searched).
    struct Caso {
        corlin::TDirAnalisiNL dir;
        float slv, sld;
    } const casi[] = {{corlin::DirAnalisiNL(0, true, 1, 1), 0.80f, 0.0f},
                      {corlin::DirAnalisiNL(1, false, -1, -1), 0.55f, 1.30f},
                      {corlin::DirAnalisiNL(0, false, 1, -1), 0.61f, 0.90f}};
    for (const auto& c : casi) {
        corlin::TFeCalcolo_Nl_Dati d;
        d.FineCurva = corlin::TFineCurvaNL::DecadimentoTaglio;
        for (auto* s : {&d.Risultato.SLV, &d.Risultato.SLD}) {
            const float z = s == &d.Risultato.SLV ? c.slv : c.sld;
            s->Verificato = 1;
            s->RicercaPGA = z > 0;
            s->PGADomanda = 0.2f;
            s->PGACapacita = 0.2f * z;
            s->RapportoPGA = z;
        }
        d.SalvaSuFile(nome, c.dir);
    }
    // A fourth analysis cut short by a step that did not converge: not
    // assessed, and counted apart.
    {
        corlin::TFeCalcolo_Nl_Dati d;
        d.FineCurva = corlin::TFineCurvaNL::NonConvergenza;
        d.SalvaSuFile(nome, corlin::DirAnalisiNL(0, true, -1, 1));
    }
    const auto e = EsitiGovernantiNL(nome);
    for (const auto& g : e)
        EXPECT_EQ(g.NonValutate, 1);
    EXPECT_EQ(e[0].Analisi, 0); // SLC never checked
    EXPECT_EQ(e[1].Analisi, 2);
    EXPECT_EQ(e[1].Dir, casi[1].dir);
    EXPECT_FLOAT_EQ(e[1].RapportoPGA, 0.55f);
    EXPECT_FLOAT_EQ(e[1].PGACapacita, 0.11f);
    EXPECT_EQ(e[2].Analisi, 3);
    EXPECT_FLOAT_EQ(e[2].RapportoPGA, 0.90f);
    const std::string testo = TestoEsitoGovernanteNL("SLV", e[1], 4);
    EXPECT_EQ(testo.rfind("Pushover, SLV: ζE = 0.550 (PGA di capacità 0.1100 g) su 4 analisi, governa l'analisi 2 ", 0),
              0u)
        << testo;
    const std::string nota =
        "; 1 analisi non valutate (curva di capacità terminata per mancata convergenza o interruzione)";
    ASSERT_GE(testo.size(), nota.size());
    EXPECT_EQ(testo.substr(testo.size() - nota.size()), nota);
    auto senza = e[1];
    senza.NonValutate = 0;
    EXPECT_EQ(TestoEsitoGovernanteNL("SLV", senza, 3).find("non valutate"), std::string::npos);
    std::filesystem::remove(corlin::TFeCalcolo_Nl_Dati::NomeFile(nome));
}
