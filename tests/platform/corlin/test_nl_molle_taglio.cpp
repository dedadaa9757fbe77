// The shear springs of the hinge sections break only on a converged state:
// a Newton iterate that passes the spring's strength on the way to an
// equilibrium below it leaves the spring whole.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/corlin/TFeCalcolo_Nl.h"

namespace corlin {
namespace test_nl_molle_taglio {

constexpr double E = 3e5, G = 1.25e5, A = 1500, Iz = 112500, Iy = 312500, J = 300000, L = 300;
constexpr double Mp = 2e6;

// A cantilever column pushed along X by displacement control: its hinge
// sections bend about local y elastic-perfectly plastic (Mp) and carry the
// shear along local z on a spring that breaks at Vlim.
void Mensola(TFeCalcolo_Nl& m, double Vlim)
{
    ASSERT_TRUE(m.Inizializza("", "mensola"));
    ASSERT_TRUE(m.Aggiungi_Nodo(1, 0, 0, 0));
    ASSERT_TRUE(m.Aggiungi_Nodo(2, 0, 0, L));
    for (int g = 1; g <= 6; ++g)
        ASSERT_TRUE(m.Aggiungi_VincoloFisso(1, g));
    ASSERT_TRUE(m.Aggiungi_Materiale_ELA_01(1, E * Iz, 0));
    ASSERT_TRUE(m.Aggiungi_Materiale_ELA_01(2, E * A, 0));
    ASSERT_TRUE(m.Aggiungi_Materiale_EPP_01(3, E * Iy, Mp / (E * Iy)));
    ASSERT_TRUE(m.Aggiungi_Materiale_ELA_01(4, G * A, 0));
    ASSERT_TRUE(m.Aggiungi_Materiale_MinMax(5, 4, -Vlim / (G * A), Vlim / (G * A)));
    ASSERT_TRUE(m.Aggiungi_Materiale_ELA_01(6, G * J, 0));
    ASSERT_TRUE(m.Aggiungi_Sezione_Aggregatore(1, {1, 2, 3, 4, 5, 6}, {1, 2, 4, 3, 5, 6}, -1));
    ASSERT_TRUE(m.Aggiungi_Trasformazione_Geom(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_TRUE(m.Aggiungi_Elemento_Beam_Hinges_3D(1, 1, 2, 1, 30, 1, 30, E, A, Iz, Iy, G, J, 1));
    ASSERT_TRUE(m.Aggiungi_TimeSerie_Lineare(1));
    ASSERT_TRUE(m.Aggiungi_Carico_Plain_Start(1, 1));
    ASSERT_TRUE(m.Aggiungi_Carico_Plain_Load(2, 1, 0, 0, 0, 0, 0));
    ASSERT_TRUE(m.Aggiungi_Carico_Plain_End());
    ASSERT_TRUE(m.Definisci_Tipo_Convergenza(1, 1e-8, 20));
    ASSERT_TRUE(m.Definisci_Tipo_Algoritmo(1, 0));
    ASSERT_TRUE(m.Definisci_Sistema_Matrici(2));
    ASSERT_TRUE(m.Definisci_Tipo_Rinumerazione(0));
    ASSERT_TRUE(m.Definisci_Tipo_Gestione_Vincoli(3, 0, 0));
    ASSERT_TRUE(m.Definisci_Tipo_Analisi(0));
}

TEST(NlMolleTaglio, RotturaSoloSulPassoConvergente)
{
    // One step to four times the yield displacement: the first iterate, on
    // the elastic tangent, asks the hinges for about 4·Mp/L of shear, past
    // the spring's 2·Mp/L; the converged state carries Mp/L.
    const double uy = Mp * L * L / (3 * E * Iy);
    TFeCalcolo_Nl m;
    Mensola(m, 2 * Mp / L);
    ASSERT_TRUE(m.Definisci_Integratore_LoadControl(2, 1, 4 * uy));
    int c = 0;
    ASSERT_TRUE(m.Analisi(1, 0, 0, 0, 0, c)) << m.OUT_LeggiLog();
    EXPECT_NEAR(m.Info_Ciclo(), Mp / L, 1e-5 * Mp / L);
    // Still whole: the next steps carry the same shear.
    ASSERT_TRUE(m.Analisi(2, 0, 0, 0, 0, c)) << m.OUT_LeggiLog();
    EXPECT_NEAR(m.Info_Ciclo(), Mp / L, 1e-5 * Mp / L);
    EXPECT_NEAR(m.Info_Nodo(2, 1), 12 * uy, 1e-9);
}

TEST(NlMolleTaglio, RotturaQuandoIlPassoConvergeOltreIlLimite)
{
    // A spring weaker than the plastic mechanism: the converged state is
    // past its strength, so it breaks, and the column carries no more shear.
    const double uy = Mp * L * L / (3 * E * Iy);
    TFeCalcolo_Nl m;
    Mensola(m, 0.5 * Mp / L);
    ASSERT_TRUE(m.Definisci_Integratore_LoadControl(2, 1, 0.25 * uy));
    int c = 0;
    ASSERT_TRUE(m.Analisi(1, 0, 0, 0, 0, c)) << m.OUT_LeggiLog();
    EXPECT_NEAR(m.Info_Ciclo(), 0.25 * Mp / L, 0.01 * Mp / L); // (the springs add some flexibility)
    double minimo = 1e300;
    for (int i = 0; i < 4; ++i) {
        m.Analisi(1, 0, 0, 0, 0, c);
        minimo = std::min(minimo, std::abs(m.Info_Ciclo()));
    }
    EXPECT_LT(minimo, 0.01 * Mp / L);
}

} // namespace test_nl_molle_taglio
} // namespace corlin
