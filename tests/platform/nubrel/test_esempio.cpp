// The example building's site hazard comes from the national grid through
// the model's own site routine; the reference values are computed apart, by
// riferimenti/pericolosita_esempio.py from the grid file (riferimenti/pericolosita_esempio.txt).
#include <gtest/gtest.h>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"

using namespace nubrel;

TEST(EdificioEsempio, HazardOfItsFourLimitStatesFromTheGrid)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    const auto& s = m.DatiGenModello.StrutturaDatiGenerali.Sito;
    EXPECT_EQ(s.VitaNominale, 50);
    EXPECT_EQ(s.ClasseUso, 2);
    struct Atteso {
        const char* stato;
        double ag, F0, Tc;
    };
    // python3 riferimenti/pericolosita_esempio.py data/ntc_seismic_hazard_grid.csv
    const Atteso attesi[] = {{"SLO", 0.078935, 2.399518, 0.272180},
                             {"SLD", 0.104163, 2.332010, 0.281094},
                             {"SLV", 0.260657, 2.363505, 0.346496},
                             {"SLC", 0.334052, 2.399833, 0.363831}};
    for (int sl = 1; sl <= 4; ++sl) {
        const Atteso& a = attesi[sl - 1];
        const auto& p = s.Pericolosita[sl];
        // stored as floats: a few units of their last digit
        EXPECT_NEAR(p.ag, a.ag, 2e-6) << a.stato;
        EXPECT_NEAR(p.F0, a.F0, 2e-6) << a.stato;
        EXPECT_NEAR(p.TcStar, a.Tc, 2e-6) << a.stato;
    }
    // as the hazard tables give them for the serviceability states
    EXPECT_NEAR(s.Pericolosita[1].ag, 0.079, 5e-4);
    EXPECT_NEAR(s.Pericolosita[1].F0, 2.40, 5e-3);
    EXPECT_NEAR(s.Pericolosita[1].TcStar, 0.27, 5e-3);
    EXPECT_NEAR(s.Pericolosita[2].ag, 0.104, 5e-4);
    EXPECT_NEAR(s.Pericolosita[2].F0, 2.33, 5e-3);
    EXPECT_NEAR(s.Pericolosita[2].TcStar, 0.28, 5e-3);
}

// The walls example stands in Perugia: a seismic site (zone 2, soil B) whose
// hazard comes from the grid (riferimenti/pericolosita_pareti.txt, by the same
// script with the site's coordinates), with its raft on Winkler soil.
TEST(EdificioPareti, SitoSismicoEPlateaSuSuoloElastico)
{
    TInputMovra m;
    CreaEdificioPareti(m);
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const auto& s = d.Sito;
    EXPECT_EQ(s.Comune, "Perugia");
    EXPECT_EQ(s.ZonaSismica, 2);
    EXPECT_EQ(s.CategoriaSuolo, 2);
    EXPECT_FALSE(m.DatiGenModello.escludiCalcoloSismico());
    // python3 riferimenti/pericolosita_esempio.py data/ntc_seismic_hazard_grid.csv 43.112 12.389
    const double attesi[4][3] = {{0.062344, 2.477227, 0.268767},
                                 {0.077659, 2.469937, 0.277499},
                                 {0.188159, 2.422171, 0.306965},
                                 {0.236754, 2.448997, 0.317204}};
    // stored as floats: a few units of their last digits
    for (int sl = 1; sl <= 4; ++sl) {
        EXPECT_NEAR(s.Pericolosita[sl].ag, attesi[sl - 1][0], 5e-6) << sl;
        EXPECT_NEAR(s.Pericolosita[sl].F0, attesi[sl - 1][1], 5e-6) << sl;
        EXPECT_NEAR(s.Pericolosita[sl].TcStar, attesi[sl - 1][2], 5e-6) << sl;
    }
    int platee = 0;
    for (int p = 0; p <= MaxPiani; ++p)
        for (int n = 1; n <= m.SolaiPlatee.numElementi(p); ++n, ++platee) {
            EXPECT_NE(m.SolaiPlatee.getMaglia(n, p).PlateaFondazione, 0);
            EXPECT_GT(m.SolaiPlatee.getMaglia(n, p).Winkler, 0.0f);
        }
    EXPECT_EQ(platee, 1);
    EXPECT_GT(d.Materiali.WinklerTrasl, 0.0f);
}

// The beams of lines 4-7, 5-8 and 6-9 rest on the perimeter wall of line
// 7-9, where no column stands: none of the example's members is a
// cantilever.
TEST(EdificioPareti, TraviSulMuroNonSonoMensole)
{
    TInputMovra m;
    CreaEdificioPareti(m);
    int sulMuro = 0;
    for (int p = 0; p <= MaxPiani; ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const auto a = m.GestioneAste.getAsta1(p, n);
            SCOPED_TRACE(std::to_string(p) + ": " + std::to_string(a.Filo1) + "-" + std::to_string(a.Filo2));
            EXPECT_FALSE(m.GestioneAste.eMensola(p, n));
            if (a.TipoAsta == TTipoAsta::Trave && a.Filo2 >= 7 && a.Filo2 <= 9) {
                ++sulMuro;
                EXPECT_TRUE(m.getAsteNodo(a.Piano2, a.Filo2).size() == 1) << "nothing else ends there";
            }
        }
    EXPECT_EQ(sulMuro, 3 * m.DatiGenModello.StrutturaDatiGenerali.NumPiani);
}
