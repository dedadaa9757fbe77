// The design actions of the timber planking of a dry floor. Figures by hand
// in riferimenti/tavolato.py.
#include <gtest/gtest.h>

#include "modules/pendrel/Pdl_Tavolato.h"
#include "modules/pendrel/pdl_class.h"

using namespace pendrel;

namespace {

// Boards 25 mm thick (370 daN/m³) under a 40 mm screed (2000 daN/m³), G2 100
// and Q 200 daN/m², factors 1.3 / 1.0, 1.5 / 0, 1.5 / 0.
Tpdl_DatiInput_ProgTCont Tavolato(float L, float a)
{
    Tpdl_DatiInput_ProgTCont in;
    in.Solaio.TipoSolaioGrufo(8);
    in.Solaio.SpessoreLamiera(25);
    in.Solaio.AltezzaNervatura(40);
    in.Solaio.PesoGettoCompletamento(2000);
    in.Solaio.Interasse(L);
    in.Solaio.LarghezzaTravetto(a);
    in.Tavolato.PesoSpecifico(370);
    auto& g = in.DatiGen;
    g.CaricoG2Secco(100);
    g.CaricoQSecco(200);
    g.GammaG1(1.3f);
    g.GammaG1Fav(1.0f);
    g.GammaG2(1.5f);
    g.GammaG2Fav(0);
    g.GammaQ(1.5f);
    g.GammaQFav(0);
    return in;
}

} // namespace

TEST(PdlTavolato, Carico)
{
    auto in = Tavolato(500, 100);
    EXPECT_NEAR(CaricoTavolato(in), 566.025, 1e-3);
    // Favourable factors larger than the unfavourable ones take the larger
    // sum; a negative variable load counts 0.
    in.DatiGen.CaricoG2Secco(0);
    in.DatiGen.CaricoQSecco(-50);
    in.DatiGen.GammaG1Fav(1.6f);
    EXPECT_NEAR(CaricoTavolato(in), 142.8, 1e-3);
}

// From a board fixed at both ends (r = L / (a/2) up to 4) to a simply
// supported one (from 10), linearly in between.
TEST(PdlTavolato, SollecitazioniPerRapporto)
{
    struct Caso {
        float L, a;
        float V, Msup, Mcamp;
    };
    for (const auto& c : {Caso{500, 500, 141.50625f, -11.792f, 5.8961f}, Caso{500, 250, 141.50625f, -11.792f, 5.8961f},
                          Caso{700, 200, 198.10875f, -11.556f, 23.112f}, Caso{500, 100, 141.50625f, 0.0f, 17.688f},
                          Caso{1000, 100, 283.0125f, 0.0f, 70.753f}}) {
        const auto t = CalcolaSollecitazioniTavolato(Tavolato(c.L, c.a));
        EXPECT_NEAR(t.V, c.V, 1e-3) << c.L << " " << c.a;
        EXPECT_NEAR(t.Msup, c.Msup, 1e-3) << c.L << " " << c.a;
        EXPECT_NEAR(t.Mcamp, c.Mcamp, 1e-3) << c.L << " " << c.a;
    }
}
