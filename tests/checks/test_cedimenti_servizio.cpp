// Service settlements of foundation beams and rafts (the Winkler part of the
// analysis and the consolidation of the layered column), their differential
// check, and the damage-limit residual settlement of a raft, by hand.
// References: tests/checks/riferimenti/cedimenti_servizio.py.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/plates/UVerificaPiastre.h"

using namespace checks;

namespace {

// Sand 150 cm (E 200 daN/cm²), then a cohesive clay 1000 cm (Eedo 80), the
// base 50 cm below the top.
TarrayColStra ColonnaCedimentiServizio()
{
    TarrayColStra c;
    c.Strati.resize(3);
    auto& a = c.Strati[1];
    a.id = 1;
    a.Sp = 150;
    a.Ps = 1800;
    a.Psfalda = 800;
    a.fi = 30;
    a.E = 200;
    a.ni = 0.3f;
    a.Tipo = 2;
    auto& b = c.Strati[2];
    b.id = 2;
    b.Sp = 1000;
    b.Ps = 1900;
    b.Psfalda = 900;
    b.fi = 0;
    b.cndr = 0.5f;
    b.E = 150;
    b.Eedo = 80;
    b.ni = 0.45f;
    b.Tipo = 1;
    c.PesoAcqua = 1000;
    c.ProfPFond = 50;
    return c;
}

} // namespace

// One point: p/k and the consolidation of the area after 10 years (creep
// factor 1.4), for the metre square, a 50 × 100 beam span and a raft's plan.
TEST(CedimentiServizio, PuntoComeAMano)
{
    const auto col = ColonnaCedimentiServizio();
    struct Caso {
        double L, B, p, ist, con;
    };
    for (const Caso& k : {Caso{100, 100, 1.2, 0.48, 0.753853}, Caso{50, 100, 0.8, 0.32, 0.524801},
                          Caso{100, 100, 0.5, 0.2, 0.314105},
                          // A raft's whole plan: the influence depth passes the
                          // column's foot (the uniform rectangle by Holl gives
                          // 7.7447 and 11.2897: the lumping is within 1.5 %).
                          Caso{1000, 900, 0.686, 0.2744, 7.631664}, Caso{1000, 900, 1.0, 0.4, 11.124874}}) {
        SCOPED_TRACE(k.L);
        const auto c = CedimentoPuntoFondazione(col, 2.5, 10, k.L, k.B, k.p);
        EXPECT_TRUE(c.Calcolato);
        EXPECT_NEAR(c.Immediato, k.ist, 1e-9);
        EXPECT_NEAR(c.Consolidazione, k.con, 1e-5);
    }
    // A point that lifts (negative pressure) settles nothing; without a
    // modulus there is no immediate part.
    const auto su = CedimentoPuntoFondazione(col, 2.5, 10, 100, 100, -0.3);
    EXPECT_TRUE(su.Calcolato);
    EXPECT_EQ(su.Immediato, 0);
    EXPECT_EQ(su.Consolidazione, 0);
    EXPECT_EQ(CedimentoPuntoFondazione(col, 0, 10, 100, 100, 1.2).Immediato, 0);
    // No strata: not computed.
    EXPECT_FALSE(CedimentoPuntoFondazione(TarrayColStra{}, 2.5, 10, 100, 100, 1.2).Calcolato);
}

// Three points of a raft, each a metre square: A (0, 0) 1.2, B (300, 400)
// 0.5, C (100, 0) 0.8 daN/cm². A settles most, B least, 500 cm apart.
TEST(CedimentiServizio, DifferenzialeSuTrePunti)
{
    const auto col = ColonnaCedimentiServizio();
    const std::vector<TPuntoCedimento> punti = {{0, 0, 0, 1.2}, {300, 400, 0, 0.5}, {100, 0, 0, 0.8}};
    struct Caso {
        uint8_t millesimi;
        double limite, cs;
        uint8_t codice;
    };
    for (const Caso& k : {Caso{4, 2.0, 2.778753, 0}, Caso{1, 0.5, 0.694688, 8}}) {
        SCOPED_TRACE(static_cast<int>(k.millesimi));
        // Both reset states: zeros, and the raft record's reset (the smallest
        // total at the lowest single, the largest at 0), which before kept
        // the largest settlement from ever being taken (difference 3.4e38,
        // ratio 0: every raft failed).
        for (const bool azzeraPlatea : {false, true}) {
            checkdata::TCedimentoSL r{};
            if (azzeraPlatea) {
                r.Maggiore.Tot = std::numeric_limits<float>::lowest();
                r.Minore.Tot = 0;
            }
            CedimentiServizio(r, 8, k.millesimi, punti, col, 2.5, 10, 100, 100);
            EXPECT_EQ(r.Eseguito, 1);
            EXPECT_FLOAT_EQ(r.Maggiore.x, 0);    // the larger settlement, sign reversed
            EXPECT_NEAR(r.Maggiore.Tot, -1.233853, 1e-5);
            EXPECT_NEAR(r.Maggiore.Ist, -0.48, 1e-6);
            EXPECT_NEAR(r.Maggiore.Con, -0.753853, 1e-5);
            EXPECT_FLOAT_EQ(r.Minore.x, 300);
            EXPECT_FLOAT_EQ(r.Minore.y, 400);
            EXPECT_NEAR(r.Minore.Tot, -0.514105, 1e-5);
            EXPECT_FLOAT_EQ(r.DistCM, 500);
            EXPECT_NEAR(r.LimiteCM, k.limite, 1e-5);
            EXPECT_NEAR(r.DiffCM, 0.719747, 1e-5);
            EXPECT_NEAR(r.CoeffSic, k.cs, 1e-4);
            EXPECT_EQ(r.Code, k.codice);
        }
    }
    // A point that cannot be computed fails the record: not passed.
    checkdata::TCedimentoSL r{};
    CedimentiServizio(r, 6, 4, punti, TarrayColStra{}, 2.5, 10, 100, 100);
    // The record is packed: its fields are copied out before comparing.
    const uint8_t eseguito = r.Eseguito, codice = r.Code;
    const float cs = r.CoeffSic;
    EXPECT_EQ(eseguito, 1);
    EXPECT_EQ(codice, 6);
    EXPECT_EQ(cs, 0);
    // Into the raft record's quasi-permanent block, which the raft's outcome
    // reads.
    auto p = std::make_unique<checkdata::TPLatea>();
    p->Set<uint8_t>(checkdata::TPLatea::Mater, checkdata::MatCA);
    p->AzzeraRisultatiVerifiche();
    CedimentiServizioPlatea(*p, 2, 8, 1, punti, ColonnaCedimentiServizio(), 2.5, 10, 100, 100);
    const std::size_t o = checkdata::TPLatea::Sle + 2 * checkdata::TPLatea::DimCedimentoSL;
    EXPECT_TRUE(p->GetBoolean(o));
    EXPECT_NEAR(p->Get<float>(o + 57), 0.719747, 1e-5);
    EXPECT_EQ(p->Get<uint8_t>(o + 61), 8);
    EXPECT_FALSE(p->EsitoVerifiche(true));
}

// The raft at the damage limit: σ 1.0 daN/cm², k 2 daN/cm³, qd 3.0 (6.9
// with approach 2 only), 10 mm allowed.
TEST(CedimentiServizio, SpostamentoSldPlateaComeAMano)
{
    struct Caso {
        bool solo2;
        double sigmaLim, u, ur, cs;
    };
    for (const Caso& k : {Caso{false, 3.0, 7.5, 2.5, 4.0}, Caso{true, 6.9, 5.847458, 0.847458, 11.8}}) {
        SCOPED_TRACE(k.solo2);
        const auto e = SpostamentoSldPlatea(1.0, 3.0, k.solo2, 2.0, 10.0);
        EXPECT_TRUE(e.Eseguito);
        EXPECT_NEAR(e.SigmaLim, k.sigmaLim, 1e-9);
        EXPECT_NEAR(e.uTot, k.u, 1e-5);
        EXPECT_NEAR(e.uRes, k.ur, 1e-5);
        EXPECT_NEAR(e.CoeffSic, k.cs, 1e-9);
        EXPECT_EQ(e.Codice, 0);
    }
    // At or beyond the limit pressure: code 10, ratio 0.
    const auto oltre = SpostamentoSldPlatea(3.5, 3.0, false, 2.0, 10.0);
    EXPECT_EQ(oltre.Codice, 10);
    EXPECT_EQ(oltre.CoeffSic, 0);
    // A residual beyond the allowed one: code 11 (σ 2.0: u 30 mm, residual
    // 20 mm, ratio 0.5).
    const auto troppo = SpostamentoSldPlatea(2.0, 3.0, false, 2.0, 10.0);
    EXPECT_EQ(troppo.Codice, 11);
    EXPECT_NEAR(troppo.CoeffSic, 0.5, 1e-9);
    // Into the record: the raft fails.
    auto p = std::make_unique<checkdata::TPLatea>();
    p->Set<uint8_t>(checkdata::TPLatea::Mater, checkdata::MatCA);
    p->AzzeraRisultatiVerifiche();
    EXPECT_TRUE(p->EsitoVerifiche(true));
    ScriviSpostamentoSldPlatea(*p, troppo);
    EXPECT_TRUE(p->GetBoolean(checkdata::TPLatea::CedSLD + checkdata::TCedimentoSLD::eseguita));
    EXPECT_NEAR(p->Get<float>(checkdata::TPLatea::CedSLD + 4), 20.0, 1e-4);
    EXPECT_FALSE(p->EsitoVerifiche(true));
}

// The raft's plan as the loaded area of each point's settlement: its area
// with the proportions of its extents (points from 1, element 0 unused).
TEST(CedimentiServizio, RettangoloEquivalenteDellaPlatea)
{
    double L = 0, B = 0;
    RettangoloEquivalentePlatea({{}, {0, 0}, {1000, 0}, {1000, 900}, {0, 900}}, L, B);
    EXPECT_NEAR(L, 1000, 1e-9);
    EXPECT_NEAR(B, 900, 1e-9);
    // An L-shaped raft: A = 1000·400 + 400·500 = 600 000 cm², extents
    // 1000 × 900: L = √(A·10/9) = 816.497, B = A/L = 734.847.
    RettangoloEquivalentePlatea({{}, {0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 900}, {0, 900}}, L, B);
    EXPECT_NEAR(L, 816.4966, 1e-3);
    EXPECT_NEAR(B, 734.8469, 1e-3);
    EXPECT_NEAR(L * B, 600000, 1e-6);
    // Fewer than three points or no area: no rectangle.
    RettangoloEquivalentePlatea({{}, {0, 0}, {100, 0}}, L, B);
    EXPECT_EQ(L, 0);
    RettangoloEquivalentePlatea({{}, {0, 0}, {100, 0}, {200, 0}}, L, B);
    EXPECT_EQ(L, 0);
}
