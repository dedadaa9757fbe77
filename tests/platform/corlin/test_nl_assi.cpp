// The fibre engine and the linear solver bend a member in the same planes:
// an elastic column of unequal inertias, turned by its angle, pushed along
// X and along Y at its top, moves the same in both programs when the
// engine's Iz takes the linear section's second moment for bending in the
// local x-y plane (its third geometric value) and Iy the one for the x-z
// plane (its fourth), with the orientation vector (cos α, sin α, 0).
#include <cmath>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/corlin/TFeCalcolo_Nl.h"

namespace corlin {
namespace test_nl_assi {

using namespace prova;

TEST(NlAssi, MensolaComeIlSolutoreLineare)
{
    const double L = 300, F = 1000;
    for (double angolo : {0.0, 30.0, 90.0})
        for (int dir = 0; dir < 2; ++dir) {
            SCOPED_TRACE(std::to_string(angolo) + (dir ? " Y" : " X"));
            // Linear: section Geo = {A, 0, Idebole (x-y), Iforte (x-z), Jt}.
            TSefInput s = Vuoto(1, false);
            Nodo(s, 0, 0, 0, true);
            Nodo(s, 0, 0, L);
            Asta(s, 1, 2);
            s.Aste[1].Angolo = angolo;
            (dir ? s.Nodi[2].Forze[1].Y : s.Nodi[2].Forze[1].X) = F;
            const auto r = Calcolazione(s);
            ASSERT_EQ(r.Esito.Codice, 0);
            const double ux = r.Spostamenti[1][2][0], uy = r.Spostamenti[1][2][1];
            // The engine, elastic column and hinge column with elastic sections.
            for (int tipo = 0; tipo < 2; ++tipo) {
                TFeCalcolo_Nl m;
                ASSERT_TRUE(m.Inizializza("", "assi"));
                ASSERT_TRUE(m.Aggiungi_Nodo(1, 0, 0, 0));
                ASSERT_TRUE(m.Aggiungi_Nodo(2, 0, 0, L));
                for (int g = 1; g <= 6; ++g)
                    ASSERT_TRUE(m.Aggiungi_VincoloFisso(1, g));
                const double a = angolo * std::acos(-1.0) / 180;
                ASSERT_TRUE(m.Aggiungi_Trasformazione_Geom(1, 1, std::cos(a), std::sin(a), 0, 0, 0, 0, 0, 0, 0));
                const double Iz = Idebole, Iy = Iforte;
                if (tipo == 0) {
                    ASSERT_TRUE(m.Aggiungi_Elemento_Beam_Ela_Column(1, 1, 2, A, E, G, Jt, Iz, Iy, 1));
                } else {
                    ASSERT_TRUE(m.Aggiungi_Materiale_ELA_01(1, E * Iz, 0));
                    ASSERT_TRUE(m.Aggiungi_Materiale_ELA_01(2, E * A, 0));
                    ASSERT_TRUE(m.Aggiungi_Materiale_ELA_01(3, E * Iy, 0));
                    ASSERT_TRUE(m.Aggiungi_Sezione_Aggregatore(1, {1, 2, 3}, {1, 2, 4}, -1));
                    ASSERT_TRUE(m.Aggiungi_Elemento_Beam_Hinges_3D(1, 1, 2, 1, 30, 1, 30, E, A, Iz, Iy, G, Jt, 1));
                }
                ASSERT_TRUE(m.Aggiungi_TimeSerie_Lineare(1));
                ASSERT_TRUE(m.Aggiungi_Carico_Plain_Start(1, 1));
                ASSERT_TRUE(m.Aggiungi_Carico_Plain_Load(2, dir ? 0 : F, dir ? F : 0, 0, 0, 0, 0));
                ASSERT_TRUE(m.Aggiungi_Carico_Plain_End());
                ASSERT_TRUE(m.Definisci_Tipo_Convergenza(1, 1e-10, 10));
                ASSERT_TRUE(m.Definisci_Tipo_Algoritmo(1, 0));
                ASSERT_TRUE(m.Definisci_Integratore_LoadControl(1.0, 1, 1, 1));
                int c;
                ASSERT_TRUE(m.Analisi(1, 0, 0, 0, 0, c)) << m.OUT_LeggiLog();
                const double scala = F * L * L * L / (3 * E * Idebole);
                EXPECT_NEAR(m.Info_Nodo(2, 1), ux, 1e-9 * scala) << tipo;
                EXPECT_NEAR(m.Info_Nodo(2, 2), uy, 1e-9 * scala) << tipo;
            }
            // And the closed form: along the weak direction of the section
            // (local y, at angle α + 90° from X) the load bends Idebole.
            const double a = angolo * std::acos(-1.0) / 180;
            const double fy = dir ? std::cos(a) : -std::sin(a); // component along local y (±)
            const double fz = dir ? std::sin(a) : std::cos(a);  // along local z (±)
            const double dy = F * fy * L * L * L / (3 * E * Idebole), dz = F * fz * L * L * L / (3 * E * Iforte);
            EXPECT_NEAR(std::hypot(ux, uy), std::hypot(dy, dz), 1e-9 * std::hypot(dy, dz));
        }
}

} // namespace test_nl_assi
} // namespace corlin
