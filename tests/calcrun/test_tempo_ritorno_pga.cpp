// Return period at the site of a capacity PGA: the inverse of the hazard
// interpolation of NTC 2018 Annex A, ln TR linear in ln ag between the grid's
// return periods, checked by hand on a node of the reference grid; a site
// the grid does not cover leaves the bilinear results standing.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "calcrun/pushover/UAnalisiCurveBilineariNL.h"
#include "platform/nubrel/SpettriSito.h"

using namespace calcrun;

namespace test_tempo_ritorno_pga {

// Grid node 13111 (lon 6.544813, lat 45.13446) of
// data/ntc_seismic_hazard_grid.csv: ag (g) at TR 30, 50 = 0.026297,
// 0.034013; at 475, 975, 2475 = 0.094255, 0.12666, 0.17672.
constexpr double Lat = 45.13446, Lon = 6.544813;

TEST(TempoRitornoPGA, InterpolazioneAllegatoA)
{
    struct Caso {
        double pga, tr;
    };
    const Caso casi[] = {
        // ln TR = ln 475 + ln(975/475)·ln(0.11/0.094255)/ln(0.12666/0.094255)
        // = 6.163315 + 0.719123·0.154476/0.295502 = 6.539242: TR = 691.762.
        {0.11, 691.7623425},
        // The grid's own values give back the grid's periods.
        {0.094255, 475.0},
        {0.12666, 975.0},
        {0.17672, 2475.0},
        // Below the grid's periods the first segment goes on (log-log):
        // 30·exp(ln(50/30)·ln(0.02/0.026297)/ln(0.034013/0.026297)) = 17.422;
        // above the longest period the capacity stays at 2475 years (the
        // extended segment would give 3498.6, which the hazard does not hold).
        {0.02, 17.42214347},
        {0.20, 2475.0},
    };
    for (const auto& c : casi) {
        EXPECT_NEAR(CalcolaTempoRitornoDaPGA_dll(Lat, Lon, c.pga), c.tr, 1e-5 * c.tr) << c.pga;
        EXPECT_NEAR(TempoRitornoDaPGA(nubrel::TGrigliaPericolosita::Default(), Lat, Lon, c.pga), c.tr, 1e-5 * c.tr);
    }
    // No capacity, no return period.
    EXPECT_EQ(CalcolaTempoRitornoDaPGA_dll(Lat, Lon, 0.0), 0.0);
    // The inverse agrees with the hazard of the site for a period between
    // grid values (a node: no spatial mean in between).
    const double ag600 = nubrel::TGrigliaPericolosita::Default().Parametri(Lat, Lon, 600).ag;
    EXPECT_NEAR(CalcolaTempoRitornoDaPGA_dll(Lat, Lon, ag600), 600, 1e-6 * 600);
}

TEST(TempoRitornoPGA, SitoFuoriReticolo)
{
    // Open sea far from every node: refused with the grid's Italian message.
    try {
        CalcolaTempoRitornoDaPGA_dll(40.0, 20.5, 0.2);
        FAIL() << "atteso un errore";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("fuori dal reticolo"), std::string::npos) << e.what();
    }
}

// The bilinear reduction of a site the grid refuses: every result but the
// return periods is there, TR,C and ζ,TR are 0 and the reason is given.
TEST(TempoRitornoPGA, PeriodoNonCalcolabileNonPerdeIRisultati)
{
    TVetPointD curva = {{0, 0}, {1, 100}, {2, 150}, {4, 160}, {6, 140}, {8, 100}};
    TParametriAnalisiBilineare p;
    for (auto& s : p.Spettri) {
        s.Sito.g = 981;
        s.Sito.ag = 0.2;
        s.Sito.F0 = 2.5;
        s.Sito.SsOrizz = 1.2;
        s.Sito.St = 1.0;
        s.Sito.TBOrizz = 0.15;
        s.Sito.TCOrizz = 0.5;
        s.Sito.TDOrizz = 2.4;
    }
    p.Verifica = {true, true, false, false};
    p.RicercaPGA = {true, true, false, false};
    p.PGAFine = 1.0;
    p.MStar = 1.0;
    p.TRDomanda = {975, 475, 50, 30};
    p.TempoRitornoDaPGA = [](double pga) { return CalcolaTempoRitornoDaPGA_dll(40.0, 20.5, pga); };
    TRisultatoBilineare r;
    TVetPointD eq, bil;
    std::string avviso;
    ASSERT_NO_THROW(AnalisiCurvaBilineare(curva, p, r, eq, bil, &avviso));
    EXPECT_EQ(avviso.rfind("Periodo di ritorno della PGA di capacità non calcolato: ", 0), 0u) << avviso;
    EXPECT_GT(r.FyStar, 0);
    for (int sl : {SL_SLC, SL_SLV}) {
        const auto& b = BloccoStato(r, sl);
        EXPECT_EQ(b.Verificato, 1);
        EXPECT_GT(b.AgCapacita, 0);
        EXPECT_EQ(b.TrCapacita, 0);
        EXPECT_EQ(b.RapportoTr, 0.0f);
        EXPECT_GT(b.TrDomanda, 0);
    }
}

} // namespace test_tempo_ritorno_pga
