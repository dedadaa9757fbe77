// Chord rotation at yield and at collapse of an existing RC wall: the
// segment's section and bars, θy with the wall formula, θu by the plastic
// hinge ÷ 1.6, the walk over segments, ends and combinations.
// Reference values: riferimenti/rotazioni_corda_pareti.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/existing/URotazioniCorda.h"

namespace test_rotazioni_corda_pareti {

using namespace checks;

// The one-section routine's own path (parabolic search, εc ≤ 0.0035).
constexpr double RifPhiY = 1.46015396e-05;
// The walls' walk on the section engine: the yield plane (first bar at
// fy/Es, edge ≤ εc2), the collapse plane (εcu 0.0035 or εsu 0.075).
constexpr double RifPhiYMotore = 1.46015479e-05, RifThetaY = 4.39441955e-03;
constexpr double RifPhiU = 1.15456690e-04, RifLpl = 122.335453;
constexpr double RifThetaU = 6.44781270e-03, RifThetaUSenzaDettagli = 5.48064079e-03,
                 RifThetaUTreQuarti = 4.11048060e-03;

TMembroCordaParete ParetePGA()
{
    TMembroCordaParete m;
    m.t = 25;
    m.Copriferro = 3;
    m.PassoMax = 20;
    m.DiamVerticali = 12;
    m.DiamOrizzontali = 8;
    m.PassoOrizzontali = 20;
    m.Materiali.fc = 200;
    m.Materiali.fy = 4400;
    m.Materiali.Ec = 3.0e5;
    m.Opzioni.R2 = true;
    TSegmentoCordaParete s;
    s.L = 200;
    for (auto& e : s.Estremi) {
        TCombinazioneCorda c;
        c.N = 50000;
        c.M1 = 3.0e6;
        c.Lv1 = 600;
        c.Delta1 = 1.8;
        e.push_back(c);
        c.Delta1 = 3.0;
        e.push_back(c);
    }
    m.Segmenti.push_back(s);
    return m;
}

TEST(RotazioniCordaPareti, SezioneDelSegmento)
{
    const auto s = SezioneCordaParete(200, 25, 3, 20, 12, 8);
    // 11 bars a face, 19.12 cm apart, axes 4.4 cm from the faces and ends.
    ASSERT_EQ(s.Ferri.size(), 22u);
    ASSERT_EQ(s.Poligoni.size(), 1u);
    EXPECT_FLOAT_EQ(s.Ferri[0].X, -8.1f);
    EXPECT_FLOAT_EQ(s.Ferri[1].X, 8.1f);
    EXPECT_FLOAT_EQ(s.Ferri[0].Y, -95.6f);
    EXPECT_NEAR(s.Ferri[2].Y - s.Ferri[0].Y, 19.12, 1e-4);
    EXPECT_FLOAT_EQ(s.Ferri[21].Y, 95.6f);
    EXPECT_EQ(s.Ferri[5].DiamNom, 12);
    // Nothing to lay: no section.
    EXPECT_TRUE(SezioneCordaParete(8, 25, 3, 20, 12, 8).Ferri.empty());
    EXPECT_TRUE(SezioneCordaParete(200, 25, 3, 20, 0, 8).Ferri.empty());
    EXPECT_TRUE(SezioneCordaParete(200, 8, 3, 20, 12, 8).Ferri.empty());
    EXPECT_TRUE(SezioneCordaParete(NAN, 25, 3, 20, 12, 8).Ferri.empty());
}

TEST(RotazioniCordaPareti, SnervamentoFormulaDellaParete)
{
    const auto r = VerificaRotazioneSnervamentoParete(ParetePGA());
    ASSERT_EQ(r.Voci.size(), 1u);
    EXPECT_FALSE(r.Verificata); // δ 3.0 cm: 0.005 against θy 0.0044
    for (const auto& v : r.Voci[0]) {
        EXPECT_EQ(v.Combinazione, 2);
        EXPECT_NEAR(v.Capacita, RifThetaY, 2e-4 * RifThetaY);
        EXPECT_NEAR(v.PhiY, RifPhiYMotore, 2e-4 * RifPhiYMotore);
        EXPECT_NEAR(v.Rapporto, 0.87888391, 2e-4);
        EXPECT_DOUBLE_EQ(v.Domanda, 0.005);
    }
    EXPECT_EQ(r.Voci[0][1].Sezione, 2);
    // The first combination alone passes with 1.4648.
    auto m = ParetePGA();
    for (auto& e : m.Segmenti[0].Estremi)
        e.pop_back();
    const auto p = VerificaRotazioneSnervamentoParete(m);
    EXPECT_TRUE(p.Verificata);
    EXPECT_NEAR(p.Voci[0][0].Rapporto, 1.46480652, 3e-4);
    // The same section through the one-section routine: φy.
    TDomandaCorda d{50000, 3.0e6, 600, 1.8};
    const auto e = VerificaRotazioneSnervamentoSezione(SezioneCordaParete(200, 25, 3, 20, 12, 8), false, false, false,
                                                       m.Materiali, 25, 200, 0, d);
    EXPECT_NEAR(e.PhiY, RifPhiY, 2e-4 * RifPhiY);
}

TEST(RotazioniCordaPareti, CollassoCernieraPlasticaDivisaPer16)
{
    auto m = ParetePGA();
    auto r = VerificaRotazioneUltimaParete(m);
    EXPECT_TRUE(r.Verificata); // δ 3.0 cm: 0.005 against θu 0.00645
    const auto& v = r.Voci[0][0];
    EXPECT_EQ(v.Combinazione, 2);
    EXPECT_NEAR(v.Capacita, RifThetaU, 2e-3 * RifThetaU);
    EXPECT_NEAR(v.PhiU, RifPhiU, 2e-3 * RifPhiU);
    EXPECT_NEAR(v.Lpl, RifLpl, 1e-4);
    EXPECT_NEAR(v.ThetaY, RifThetaY, 2e-4 * RifThetaY);
    EXPECT_NEAR(v.Rapporto, 1.28956254, 2e-3 * 1.28956254);
    // Without seismic detailing × 0.85, at the life-safety state × 0.75:
    // the second combination fails.
    m.Opzioni.R2 = false;
    m.Opzioni.R1 = true;
    r = VerificaRotazioneUltimaParete(m);
    EXPECT_FALSE(r.Verificata);
    EXPECT_NEAR(r.Voci[0][1].Capacita, RifThetaUTreQuarti, 2e-3 * RifThetaUTreQuarti);
    EXPECT_NEAR(r.Voci[0][1].Rapporto, 0.82209612, 2e-3 * 0.82209612);
    // Without detailing only, one combination: passes.
    m.Opzioni.R1 = false;
    for (auto& e : m.Segmenti[0].Estremi)
        e.pop_back();
    r = VerificaRotazioneUltimaParete(m);
    EXPECT_TRUE(r.Verificata);
    EXPECT_NEAR(r.Voci[0][1].Capacita, RifThetaUSenzaDettagli, 2e-3 * RifThetaUSenzaDettagli);
    EXPECT_NEAR(r.Voci[0][1].Rapporto, 1.82688026, 2e-3 * 1.82688026);
}

TEST(RotazioniCordaPareti, CasiLimite)
{
    // A shear span of 1 cm or less: not checked, the entry stays unwritten.
    auto m = ParetePGA();
    for (auto& e : m.Segmenti[0].Estremi)
        for (auto& c : e)
            c.Lv1 = 1;
    auto r = VerificaRotazioneSnervamentoParete(m);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.Voci[0][0].Combinazione, 0);
    EXPECT_EQ(r.Voci[0][0].Rapporto, RapportoRotazioneNonCalcolato);
    // A segment whose bars cannot be laid is not passed.
    m = ParetePGA();
    m.Segmenti.push_back(m.Segmenti[0]);
    m.Segmenti[1].L = 5;
    r = VerificaRotazioneUltimaParete(m);
    ASSERT_EQ(r.Voci.size(), 2u);
    EXPECT_FALSE(r.Verificata);
    EXPECT_EQ(r.Voci[1][0].Combinazione, 0);
    // An axial force beyond the whole section at εc2: the engine finds no
    // plane; not checked, so not passed, and no entry written.
    m = ParetePGA();
    for (auto& e : m.Segmenti[0].Estremi)
        for (auto& c : e)
            c.N = 1e8;
    for (const auto& nc : {VerificaRotazioneSnervamentoParete(m), VerificaRotazioneUltimaParete(m)}) {
        EXPECT_FALSE(nc.Verificata);
        EXPECT_EQ(nc.NonConvergenti, 4);
        EXPECT_EQ(nc.Voci[0][0].Combinazione, 0);
        EXPECT_EQ(nc.Voci[0][1].Rapporto, RapportoRotazioneNonCalcolato);
    }
    // No segments: nothing checked, so not passed.
    m.Segmenti.clear();
    const auto vuota = VerificaRotazioneUltimaParete(m);
    EXPECT_TRUE(vuota.Voci.empty());
    EXPECT_FALSE(vuota.Verificata);
}

} // namespace test_rotazioni_corda_pareti
