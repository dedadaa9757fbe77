// The example building's site hazard comes from the national grid through
// the model's own site routine; the reference values are computed apart, by
// ref/pericolosita_esempio.py from the grid file (ref/pericolosita_esempio.txt).
#include <gtest/gtest.h>

#include "platform/nubrel/EsempioEdificio.h"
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
    // python3 ref/pericolosita_esempio.py data/ntc_seismic_hazard_grid.csv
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
