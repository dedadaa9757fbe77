// Chord rotation of walls on their own sections through the walls' walk:
// an L wall (each bending sense, and the lesser of the two when the sense
// is not known), the cores of a pier cast in formwork blocks, and the
// not-passed outcome of a section the engine cannot work out.
// Reference values: riferimenti/rotazione_pareti_pacchetto.py (numpy fibre
// integration of the yield and collapse planes, the wall formulas of
// Circolare 2019 C8.7.2.3.2 by hand).
#include <gtest/gtest.h>

#include <cmath>

#include "checks/walls/UPareteCassero.h"
#include "checks/existing/URotazioniCorda.h"
#include "platform/vantor2/Tipologie.h"

namespace test_rotazione_pareti_pacchetto {

using namespace checks;

quarnet::TFerroSezione FerroPk(double x, double y, int d)
{
    quarnet::TFerroSezione f;
    f.X = float(x);
    f.Y = float(y);
    f.DiamNom = uint8_t(d);
    f.Diam = float(d);
    return f;
}

// Web 25 × 200 along y, flange 100 × 25 at its foot; Ø12 on both faces.
quarnet::TSezioneNew SezioneL()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{0, 0}, {100, 0}, {100, 25}, {25, 25}, {25, 200}, {0, 200}};
    s.Poligoni.push_back(p);
    for (double y = 4; y < 197; y += 16)
        for (double x : {4.0, 21.0})
            s.Ferri.push_back(FerroPk(x, y, 12));
    for (double x : {37.0, 52.0, 67.0, 82.0, 96.0})
        for (double y : {4.0, 21.0})
            s.Ferri.push_back(FerroPk(x, y, 12));
    return s;
}

TMembroCordaParete MembroPk(const quarnet::TSezioneNew& sez, double h, double fc, double fy, double N, double M,
                            double Lv, double delta)
{
    TMembroCordaParete m;
    m.t = 25; // read only by the rectangle
    m.Materiali.fc = fc;
    m.Materiali.fy = fy;
    m.Opzioni.R2 = false; // no seismic detailing: × 0.85
    TSegmentoCordaParete s;
    s.L = h;
    s.Sezione = sez;
    s.h = h;
    for (auto& e : s.Estremi)
        e.push_back({N, M, 0, Lv, delta, 0, 0});
    m.Segmenti.push_back(s);
    return m;
}

struct TCasoPk {
    const char* Nome;
    bool Incerto, TreQuarti;
    double M;
    double PhiY, ThetaY, RapportoY; // the script's figures
    double PhiU, ThetaU, RapportoU;
};

TEST(RotazioneParetiPacchetto, PareteL)
{
    const TCasoPk casi[] = {
        {"anima compressa", false, false, -2e7, 1.436621e-05, 3.782862e-03, 1.418573, 7.772554e-05, 3.394698e-03,
         1.273012},
        {"ala compressa", false, false, 2e7, 1.122630e-05, 3.270255e-03, 1.226346, 3.244977e-04, 1.131855e-02,
         4.244457},
        // Sense unknown: θy of the flange side, θu of the web side.
        {"verso incerto", true, false, -2e7, 1.122630e-05, 3.270255e-03, 1.226346, 7.772554e-05, 3.394698e-03,
         1.273012},
        {"salvaguardia 3/4", false, true, -2e7, 1.436621e-05, 3.782862e-03, 1.418573, 7.772554e-05, 2.546023e-03,
         0.954759},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        TMembroCordaParete m = MembroPk(SezioneL(), 200, 200, 3800, 80000, c.M, 450, 1.2);
        m.Segmenti[0].VersoIncerto = c.Incerto;
        m.Opzioni.R1 = c.TreQuarti;
        const TVerCapCordaParete y = VerificaRotazioneSnervamentoParete(m);
        const TVerCapCordaParete u = VerificaRotazioneUltimaParete(m);
        ASSERT_EQ(y.Voci.size(), 1u);
        EXPECT_EQ(y.NonConvergenti, 0);
        EXPECT_TRUE(y.Verificata);
        EXPECT_EQ(u.Verificata, c.RapportoU >= 1);
        for (int e = 0; e < 2; ++e) {
            const auto& vy = y.Voci[0][std::size_t(e)];
            const auto& vu = u.Voci[0][std::size_t(e)];
            EXPECT_EQ(vy.Sezione, e + 1);
            EXPECT_NEAR(vy.PhiY, c.PhiY, 0.01 * c.PhiY);
            EXPECT_NEAR(vy.Capacita, c.ThetaY, 0.005 * c.ThetaY);
            EXPECT_NEAR(vy.Rapporto, c.RapportoY, 0.005 * c.RapportoY);
            EXPECT_NEAR(vu.Lpl, 103.471528, 1e-4);
            EXPECT_NEAR(vu.PhiU, c.PhiU, 0.01 * c.PhiU);
            EXPECT_NEAR(vu.Capacita, c.ThetaU, 0.01 * c.ThetaU);
            EXPECT_NEAR(vu.Rapporto, c.RapportoU, 0.01 * c.RapportoU);
        }
    }
}

// A pier of two blocks (module 45, width 30, inner 5, cores 15 × 15 cm):
// its cores and bars as the block lays them, the chord rotation on them.
TEST(RotazioneParetiPacchetto, MaschioInBlocchiCassero)
{
    vantor2::TBloccoCassero b;
    b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
    b.L = 450;
    b.T = 300;
    b.I = 50;
    b.S = 250;
    b.IsoLung = 150;
    b.a = 60;
    b.b = 80;
    b.Barre = 2;
    b.FiVertMin = 12;
    b.FiVertMax = 16;
    b.FiOrizMin = 8;
    b.FiOrizMax = 10;
    TGeometriaBloccoCassero g;
    ASSERT_EQ(GeometriaBloccoCassero(b, g), 0);
    const auto nuclei = NucleiSezioneCassero(g, 90, 0, 90);
    ASSERT_EQ(nuclei.size(), 4u);
    const double attesi[4][2] = {{5, 20}, {25, 40}, {50, 65}, {70, 85}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(nuclei[k].first, attesi[k][0], 1e-9);
        EXPECT_NEAR(nuclei[k].second, attesi[k][1], 1e-9);
    }
    const auto pos = PosizioniBarreCassero(g, 90, 0, 90, 12, 8);
    const quarnet::TSezioneNew sez = SezioneCassero(g, nuclei, pos, 12, 8, 0, false);
    ASSERT_EQ(sez.Ferri.size(), 8u);
    EXPECT_NEAR(sez.Ferri[0].X, 12.9, 1e-5);
    EXPECT_NEAR(sez.Ferri[1].X, 22.1, 1e-5);
    EXPECT_NEAR(sez.Ferri[0].Y, 12.5, 1e-5);
    EXPECT_NEAR(sez.Ferri[7].Y, 77.5, 1e-5);

    TMembroCordaParete m = MembroPk(sez, 90, 250, 4500, 30000, -4e6, 300, 2.0);
    m.Segmenti[0].VersoIncerto = true;
    const TVerCapCordaParete y = VerificaRotazioneSnervamentoParete(m);
    const TVerCapCordaParete u = VerificaRotazioneUltimaParete(m);
    // δ/Lv 0.00667 beyond θy 0.00649 and θu 0.00575: both fail.
    EXPECT_FALSE(y.Verificata);
    EXPECT_FALSE(u.Verificata);
    const auto& vy = y.Voci[0][0];
    const auto& vu = u.Voci[0][1];
    EXPECT_NEAR(vy.PhiY, 4.664995e-05, 0.01 * 4.664995e-05);
    EXPECT_NEAR(vy.Capacita, 6.486626e-03, 0.005 * 6.486626e-03);
    EXPECT_NEAR(vy.Rapporto, 0.972994, 0.005 * 0.972994);
    EXPECT_NEAR(vu.Lpl, 71.22, 1e-4);
    EXPECT_NEAR(vu.PhiU, 2.020685e-04, 0.01 * 2.020685e-04);
    EXPECT_NEAR(vu.Capacita, 5.752253e-03, 0.01 * 5.752253e-03);
    EXPECT_NEAR(vu.Rapporto, 0.862838, 0.01 * 0.862838);
}

// What the engine cannot work out is never passed nor written as a ratio.
TEST(RotazioneParetiPacchetto, SezioneNonRisolta)
{
    quarnet::TSezioneNew senzaFerri = SezioneL();
    senzaFerri.Ferri.clear();
    struct TCasoNr {
        const char* Nome;
        quarnet::TSezioneNew Sez;
        double N;
        int NonConvergenti; // a section without bars is not laid at all
    };
    const TCasoNr casi[] = {{"N oltre la sezione", SezioneL(), 1e8, 2}, {"senza barre", senzaFerri, 80000, 0}};
    for (const auto& c : casi)
        for (bool incerto : {false, true}) {
            SCOPED_TRACE(c.Nome);
            TMembroCordaParete m = MembroPk(c.Sez, 200, 200, 3800, c.N, -2e7, 450, 1.2);
            m.Segmenti[0].VersoIncerto = incerto;
            for (const auto& r : {VerificaRotazioneSnervamentoParete(m), VerificaRotazioneUltimaParete(m)}) {
                EXPECT_FALSE(r.Verificata);
                EXPECT_EQ(r.NonConvergenti, c.NonConvergenti);
                EXPECT_EQ(r.Voci[0][0].Combinazione, 0);
                EXPECT_EQ(r.Voci[0][0].Rapporto, RapportoRotazioneNonCalcolato);
            }
        }
}

} // namespace test_rotazione_pareti_pacchetto
