// The contact pressure of a square footing inside and outside the kern, and
// the footing whose contact area vanishes (the load outside its footprint).
// Expected values: tests/checks/riferimenti/pressioni_contatto_plinto.py.
#include <gtest/gtest.h>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"

using namespace checks;

namespace {

// 200 × 200 cm, no own weight, N = 60000 daN with My = N·e.
TDatiCalcoloPlinto PlintoQuadrato(double My)
{
    TDatiCalcoloPlinto d;
    d.geometria.tipo = 12;
    d.geometria.Bx = d.geometria.By = 200;
    d.geometria.Hc = d.geometria.H = 60;
    d.geometria.pesoProprio = false;
    d.pilastroX = d.pilastroY = 40;
    d.famiglie[FamSluA1] = {TAzioneColonna{60000, 0, My, 0, 0}};
    d.normativa = vantor::TNormativa::DM2018;
    d.metodo = 0;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.cop = 5;
    d.taglio.fck = 250;
    d.fi = 30;
    return d;
}

} // namespace

TEST(PressioniContattoPlinto, DentroEFuoriDalNocciolo)
{
    struct Caso {
        double e, My, pMax, pMin, area;
    };
    const Caso casi[] = {{25, 15000, 2.625, 0.375, 40000}, {45, 27000, 3.636364, 0, 33000}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.e);
        const TRisultatiPlinto r = CalcoloPlinto(PlintoQuadrato(c.My));
        ASSERT_TRUE(r.completato) << r.messaggio;
        EXPECT_EQ(r.CodeErrorSlu, 0);
        const TRisFamigliaPlinto& f = r.famiglie[FamSluA1];
        EXPECT_NEAR(f.base[1].ex, c.e, 1e-9);
        EXPECT_NEAR(f.pMax, c.pMax, 1e-3);
        // The pressures of one combination over the whole footprint.
        const TGeometriaPlinto& g = r.geometria;
        TPressioniContatto pc;
        uint8_t codice = 0;
        ASSERT_TRUE(CalcolaPressioniParzializzate(12, 1e10, codice, static_cast<int>(g.anelli.size()) - 1, g.vertici,
                                                  g.anelli, -60000, -60000 * c.e, 0, TPuntoXY{}, pc));
        EXPECT_NEAR(pc.pMax, c.pMax, 1e-3);
        EXPECT_NEAR(pc.pMin, c.pMin, 1e-3);
        EXPECT_NEAR(pc.area, c.area, 0.5);
    }
}

// The resultant outside the footprint leaves no contact to balance it: the
// plinth stops with its code and its Italian text, and no later phase runs.
TEST(PressioniContattoPlinto, AreaDiContattoNullaFermaIlPlinto)
{
    const TRisultatiPlinto r = CalcoloPlinto(PlintoQuadrato(60000 * 1.20));  // e = 120 cm > B/2
    EXPECT_FALSE(r.completato);
    EXPECT_EQ(r.CodeErrorSlu, 14);
    EXPECT_EQ(r.messaggio, "Le dimensioni del plinto non sono sufficienti per l'equilibrio");
    EXPECT_EQ(r.CodeErrorFlessione, 101);
    EXPECT_FALSE(r.SlittLt.Eseguita);
}
