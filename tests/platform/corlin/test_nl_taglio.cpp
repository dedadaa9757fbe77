// The shear deformation of the engine's beam-columns: a cantilever's tip
// displacement under a force across its axis, bending plus shear on the
// member's shear area, in both planes, for the beam with hinges and the
// elastic beam-column (riferimenti/mensola_taglio_nl.py).
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/corlin/TFeCalcolo_Nl.h"

namespace corlin {
namespace test_nl_taglio {

constexpr double E = 3e5, G = 1.25e5, P = 1000;
constexpr double B = 30, H = 60, A = B * H, Iy = B * H * H * H / 12, Iz = H * B * B * B / 12, J = 0.2 * H * B * B * B;
constexpr double Lp = 20;

enum class Elemento { Cerniere, CerniereConMolle, Elastico };

// The tip displacement along the force (global X: shear along local z; Y:
// along local y) of a cantilever of length L standing on Z.
double Spostamento(Elemento tipo, double L, bool lungoX, double Avy, double Avz)
{
    TFeCalcolo_Nl m;
    std::string log;
    bool ok = m.Inizializza("", "mensola") && m.Aggiungi_Nodo(1, 0, 0, 0) && m.Aggiungi_Nodo(2, 0, 0, L);
    for (int g = 1; g <= 6; ++g)
        ok = ok && m.Aggiungi_VincoloFisso(1, g);
    // Hinge sections of elastic springs, as stiff as the member: with no
    // shear component the member's elastic shear holds all along; with
    // shear springs of G·A each hinge takes theirs over its length.
    ok = ok && m.Aggiungi_Materiale_ELA_01(1, E * Iz, 0) && m.Aggiungi_Materiale_ELA_01(2, E * A, 0) &&
         m.Aggiungi_Materiale_ELA_01(3, E * Iy, 0) && m.Aggiungi_Materiale_ELA_01(4, G * J, 0) &&
         m.Aggiungi_Materiale_ELA_01(5, G * A, 0);
    if (tipo == Elemento::CerniereConMolle)
        ok = ok && m.Aggiungi_Sezione_Aggregatore(1, {1, 2, 3, 4, 5, 5}, {1, 2, 4, 6, 3, 5}, -1);
    else
        ok = ok && m.Aggiungi_Sezione_Aggregatore(1, {1, 2, 3, 4}, {1, 2, 4, 6}, -1);
    ok = ok && m.Aggiungi_Trasformazione_Geom(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    if (tipo == Elemento::Elastico)
        ok = ok && m.Aggiungi_Elemento_Beam_Ela_Column(1, 1, 2, A, E, G, J, Iz, Iy, 1, Avy, Avz);
    else
        ok = ok && m.Aggiungi_Elemento_Beam_Hinges_3D(1, 1, 2, 1, Lp, 1, Lp, E, A, Iz, Iy, G, J, 1, 0, 10, 1e-12, 0,
                                                      Avy, Avz);
    ok = ok && m.Aggiungi_TimeSerie_Lineare(1) && m.Aggiungi_Carico_Plain_Start(1, 1) &&
         m.Aggiungi_Carico_Plain_Load(2, lungoX ? P : 0, lungoX ? 0 : P, 0, 0, 0, 0) &&
         m.Aggiungi_Carico_Plain_End() && m.Definisci_Tipo_Convergenza(1, 1e-12, 20) &&
         m.Definisci_Tipo_Algoritmo(1, 0) && m.Definisci_Integratore_LoadControl(1.0, 1, 1, 1) &&
         m.Definisci_Sistema_Matrici(2) && m.Definisci_Tipo_Rinumerazione(0) &&
         m.Definisci_Tipo_Gestione_Vincoli(3, 0, 0) && m.Definisci_Tipo_Analisi(0);
    int codice = 0;
    ok = ok && m.Analisi(1, 0, 0, 0, 0, codice);
    EXPECT_TRUE(ok) << m.OUT_LeggiLog();
    return std::abs(m.Info_Nodo(2, lungoX ? 1 : 2));
}

TEST(NlTaglio, MensolaConDeformazioneATaglio)
{
    constexpr double Avz = 1500, Avy = 1260; // 5/6 and 0.7 of the section
    const struct {
        const char* nome;
        double L;
        bool lungoX;
        double Avy, Avz;
        bool molle;
        double u; // riferimenti/mensola_taglio_nl.py
    } casi[] = {
        {"lunga, piano xz", 300, true, Avy, Avz, false, 0.0571555556},
        {"lunga, piano xy", 300, false, Avy, Avz, false, 0.2241269841},
        {"tozza, piano xz", 100, true, Avy, Avz, false, 0.0025909465},
        {"tozza, piano xy", 100, false, Avy, Avz, false, 0.0088653733},
        // No shear area: rigid in shear, as the members were before.
        {"tozza senza area a taglio", 100, true, 0, 0, false, 0.0020576132},
        {"tozza con molle a taglio", 100, true, Avy, Avz, true, 0.0025553909},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (!c.molle) {
            EXPECT_NEAR(Spostamento(Elemento::Elastico, c.L, c.lungoX, c.Avy, c.Avz), c.u, 1e-7 * c.u);
            EXPECT_NEAR(Spostamento(Elemento::Cerniere, c.L, c.lungoX, c.Avy, c.Avz), c.u, 1e-7 * c.u);
        } else {
            EXPECT_NEAR(Spostamento(Elemento::CerniereConMolle, c.L, c.lungoX, c.Avy, c.Avz), c.u, 1e-7 * c.u);
        }
    }
}

} // namespace test_nl_taglio
} // namespace corlin
