// The design actions of the timber planking of a dry floor. Figures by hand
// in riferimenti/tavolato.py.
#include <gtest/gtest.h>

#include "checkdata/records/UMaterialiVerifica.h"
#include "modules/pendrel/Pdl_Tavolato.h"
#include "modules/pendrel/Pdl_VerificheSecco.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/quarnet/Qorva_class.h"

using namespace pendrel;

namespace {

// Boards 25 mm thick (370 daN/m³) under a 40 mm screed (2000 daN/m³) of a
// one-phase floor, G2 100 and Q 200 daN/m² in the module's own fields,
// factors 1.3 / 1.0, 1.5 / 0, 1.5 / 0.
Tpdl_DatiInput_ProgTCont Tavolato(float L, float a)
{
    Tpdl_DatiInput_ProgTCont in;
    in.TySolaio = 1;
    in.Solaio.TipoSolaioGrufo(8);
    in.Solaio.SpessoreLamiera(25);
    in.Solaio.AltezzaNervatura(40);
    in.Solaio.PesoGettoCompletamento(2000);
    in.Solaio.Interasse(L);
    in.Solaio.LarghezzaTravetto(a);
    in.Tavolato.PesoSpecifico(370);
    auto& g = in.DatiGen;
    g.PermPortatiFase1(100);
    g.CaricoEsercizio(200);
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
    in.DatiGen.PermPortatiFase1(0);
    in.DatiGen.CaricoEsercizio(-50);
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

// The boards carry the loads of the solver's conditions, whichever fields
// hold them: a one-phase floor its carried and service loads; a two-phase
// one both phases' carried loads and the service phase's service load. The
// check road's copies alone, which the solver never reads, leave G1 only;
// the other phase's fields of a floor are not its loads.
TEST(PdlTavolato, CaricoDalleCondizioniDelCalcolo)
{
    struct Caso {
        uint8_t kind;
        int32_t perm1, perm2, eser1, eser2, g2Secco, qSecco;
        float q;
    };
    for (const auto& c : {Caso{1, 100, 0, 200, 0, 0, 0, 566.025f}, Caso{0, 40, 60, 0, 200, 0, 0, 566.025f},
                          Caso{0, 0, 100, 999, 200, 0, 0, 566.025f}, Caso{1, 0, 0, 0, 0, 100, 200, 116.025f},
                          Caso{1, 0, 100, 0, 200, 0, 0, 116.025f}}) {
        auto in = Tavolato(500, 100);
        in.TySolaio = c.kind;
        auto& g = in.DatiGen;
        g.PermPortatiFase1(c.perm1);
        g.PermPortatiFase2(c.perm2);
        g.CaricoEsercizio(c.eser1);
        g.CaricoEsercizioFase2(c.eser2);
        g.CaricoG2Secco(c.g2Secco);
        g.CaricoQSecco(c.qSecco);
        EXPECT_NEAR(CaricoTavolato(in), c.q, 1e-3) << int(c.kind) << " " << c.perm1 << " " << c.eser1;
    }
}

// A timber floor with planking whose loads were entered in the module's own
// fields: C24 boards 25 mm (350 daN/m³) over 500 mm between 100 mm beams
// (simply supported), service class 1. The boards' bending and shear
// ratios from the floor's G2 1.0 and Q 2.0 kN/m², as the hand calculation
// gives them, on one and on two phases; with only the check road's copies
// of the loads they carry their own weight alone.
TEST(PdlTavolato, VerificaConICarichiDelModulo)
{
    struct Caso {
        uint8_t kind;
        int32_t perm1, perm2, eser1, eser2, g2Secco, qSecco;
        float sigma, flessione, taglio;
    };
    for (const auto& c : {Caso{1, 100, 0, 200, 0, 0, 0, 1.38413f, 0.0831809f, 0.0484183f},
                          Caso{0, 0, 100, 0, 200, 0, 0, 1.38413f, 0.0831809f, 0.0484183f},
                          Caso{1, 0, 0, 0, 0, 100, 200, 0.0341250f, 0.00205078f, 0.00119374f}}) {
        Tpdl_class m;
        m.Clear();
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(8);
        s.LarghezzaStriscia(500);
        s.Interasse(500);
        s.LarghezzaTravetto(100);
        s.MisuraProfilo(200);
        s.SpessoreLamiera(25);
        s.NumModuli(1);
        m.solaio(s);
        m.TySolaio(c.kind);
        const auto c24 = LegnoDaVerifica(checkdata::def_Wood(5, "", {}, false));
        m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), c24, c24);
        m.SetPt(1, 4000, 0);
        auto g = m.DatiGen();
        g.PermPortatiFase1(c.perm1);
        g.PermPortatiFase2(c.perm2);
        g.CaricoEsercizio(c.eser1);
        g.CaricoEsercizioFase2(c.eser2);
        g.CaricoG2Secco(c.g2Secco);
        g.CaricoQSecco(c.qSecco);
        g.B.Set<int32_t>(508, 1);
        m.DatiGen(g);
        const auto v = VerificaTavolato(m);
        using O = quarnet::TQORVA_OffsetOutput;
        EXPECT_NEAR(v.Get<float>(O::SigmaM), c.sigma, 2e-5) << int(c.kind);
        EXPECT_NEAR(v.Get<float>(O::FmD), 16.64, 1e-4);
        EXPECT_NEAR(v.Get<float>(O::RapportoFlessione), c.flessione, 2e-6) << int(c.kind);
        EXPECT_NEAR(v.Get<float>(O::RapportoTaglio), c.taglio, 2e-6) << int(c.kind);
    }
}
