// Stirrup design of a member by zones, from the element's actions to the
// zone spacings, and the check-element entry with the damage-limitation pass.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/sections/UVerificheSlu.h"

using namespace checks;

namespace {

// A simply supported beam 300 x 500 of 5 m made of two members of 2.5 m,
// uniform load q (N/mm): V(x) = q·(L/2 - x); actions at 11 points per member.
TProgettoStaffeIn TraveAppoggiata(double q, uint8_t norma = 6)
{
    TProgettoStaffeIn in;
    in.Norma = static_cast<vantor::TNormativa>(norma);
    in.TipoElemento = 1;
    in.NumAste = 2;
    in.NumElemIn = in.NumElemFi = 1;
    in.PassoMaxGambe = 400;
    in.CodiceDuttilita = norma == 3 ? 'M' : 'B';
    in.FlagDissipativo = 1;
    in.SezioniAsta.Num = 2;
    in.SezioniAsta.Forme = {'R', 'R'};
    in.SezioniAsta.Dimensioni = {{300, 500, 30}, {300, 500, 30}};
    in.AngoliSezioni = {0, 0};
    in.NumConci = 10;
    in.Luci = {2500, 2500};
    in.DiametroStaffe = 8;
    in.DiametroStaffeMax = 12;
    in.PassoMax = 300;
    in.PassoMin = 50;
    in.DiametroLong = 16;
    in.DiametroLongMax = 16;
    in.PassoArrotondamento = 10;
    in.fywd = in.fyd = 391.3f;
    in.fyk = 450;
    in.fck = 25;
    in.fcd = 14.17f;
    in.ValoreInizio = in.ValoreFine = 5; // keep both end zones
    const double L = 5000;
    in.Azioni.assign(2, {});
    in.ValoriA.assign(2, {});
    in.ValoriB.assign(2, {});
    for (int k = 0; k < 2; ++k)
        for (int m = 0; m <= 10; ++m) {
            const double x = k * 2500 + m * 250;
            in.Azioni[k].push_back(TAzione{0, 0, 0, q * (L / 2 - x), 0, 0, 0, 0});
            in.ValoriA[k].push_back(603);
            in.ValoriB[k].push_back(603);
        }
    in.Azioni2 = in.Azioni;
    in.AzioniSld = in.Azioni;
    return in;
}

} // namespace

// NTC 2018, class B, critical ends: the critical length of a beam is its
// height (500); the end zones take at most min(225, 8φL = 128, 24φw = 192,
// d/4 = 113.5) -> 110, the middle zone min(s1 = 220, 0.8 d, 333, 15φL) = 220.
// q = 60 N/mm: V = 150 kN at the ends, 120 kN at x = 500; at cot θ = 2.5
// the stirrups give 0.9·454·100.53·391.3·2.5/s = 365 kN at 110 and 183 kN at
// 220, so the detailing rules govern.
TEST(ProgettoStaffe, SimplySupportedBeamNtc2018)
{
    const TProgettoStaffeIn in = TraveAppoggiata(60);
    TProgettoStaffeOut out;
    ProgettaStaffeTaglioTorsione(in, out);
    EXPECT_EQ(out.CodiceErrore, 0);
    EXPECT_EQ(out.CodiceLunghezza, 0);
    EXPECT_EQ(out.LunghezzeZone, (TVettS{500, 4000, 500}));
    EXPECT_EQ(out.PassiZone, (TVettS{110, 220, 110}));
    EXPECT_EQ(out.AscisseZone, (TVettS{500, 4500}));
    EXPECT_FLOAT_EQ(out.DiametroProgetto, 8);
    ASSERT_EQ(out.Zone.CoeffZone1.size(), 3u);
    for (float r : out.Zone.CoeffZone1)
        EXPECT_GE(r, 1.0f);
    EXPECT_NEAR(out.Zone.TaglioZone1[0], 150000, 1);
    EXPECT_NEAR(out.Zone.TaglioZone1[1], 120000, 1);
    EXPECT_EQ(out.Staffe.nStaffeSezione, 1);
    EXPECT_EQ(out.GambeAngolo0, 2);
    EXPECT_EQ(out.AscisseConci.size(), 11u);
}

// A heavier load makes the stirrup resistance govern in the middle zone:
// q = 110 N/mm: V = 275 kN at the ends, V(500) = 220 kN. At cot θ = 2.5
// VRcd = 0.9·454·300·7.085·2.5/7.25 = 299.4 kN still carries the end shear,
// and VRsd = 0.9·454·100.53·391.3·2.5/s = 40 184 000/s N:
//   ends  s ≤ 146 -> the critical-region limit 110 governs;
//   middle s ≤ 182.6 -> 180 (steps of 10): 5 + 23 + 5 = 33 stirrups.
// The boundary search then moves both bounds by half a sub-segment (250):
// middle V(750) = 192.5 kN -> s ≤ 208.7 -> 200, stirrups 7 + 18 + 7 = 32 <
// 33: kept. The next move (bounds at 1000, V = 165 kN) reaches the ordinary
// limit 220 but needs 10 + 14 + 10 = 34: refused.
TEST(ProgettoStaffe, ResistanceGovernsTheMiddleZone)
{
    const TProgettoStaffeIn in = TraveAppoggiata(110);
    TProgettoStaffeOut out;
    ProgettaStaffeTaglioTorsione(in, out);
    EXPECT_EQ(out.CodiceErrore, 0);
    EXPECT_EQ(out.PassiZone, (TVettS{110, 200, 110}));
    EXPECT_EQ(out.LunghezzeZone, (TVettS{750, 3500, 750}));
    EXPECT_NEAR(out.Zone.TaglioZone1[1], 192500, 1);
    EXPECT_NEAR(out.Zone.CtgTeta1, 2.5, 1e-5);
    for (float r : out.Zone.CoeffZone1)
        EXPECT_GE(r, 1.0f);
}

// A load no stirrup of the allowed range can carry: the diameter grows by
// 2 mm up to the largest (12) and the shear outcome is 52.
TEST(ProgettoStaffe, FailingBeamRaisesTheDiameterAndReports52)
{
    TProgettoStaffeIn in = TraveAppoggiata(600);
    in.PassoMin = 100;
    TProgettoStaffeOut out;
    ProgettaStaffeTaglioTorsione(in, out);
    EXPECT_FLOAT_EQ(out.DiametroProgetto, 12);
    EXPECT_EQ(out.CodiceErrore, 52);
    EXPECT_STREQ(MessaggioVerificaCA(out.CodiceErrore), "La verifica a taglio ha avuto esito negativo");
}

TEST(ProgettoStaffe, ShortElementAndBadData)
{
    TProgettoStaffeIn in = TraveAppoggiata(60);
    in.Luci = {10, 20};
    TProgettoStaffeOut out;
    ProgettaStaffeTaglioTorsione(in, out);
    EXPECT_EQ(out.CodiceLunghezza, 39);
    EXPECT_EQ(out.CodiceErrore, 0);
    EXPECT_TRUE(out.PassiZone.empty());

    in = TraveAppoggiata(60);
    in.fcd = -14.17f;
    out = {};
    ProgettaStaffeTaglioTorsione(in, out);
    EXPECT_EQ(out.CodiceErrore, 7);
    in = TraveAppoggiata(60);
    in.SezioniAsta.Dimensioni = {{0, 500, 30}, {0, 500, 30}};
    out = {};
    ProgettaStaffeTaglioTorsione(in, out);
    EXPECT_EQ(out.CodiceErrore, 7);
    in = TraveAppoggiata(60);
    in.NumConci = 0;
    out = {};
    ProgettaStaffeTaglioTorsione(in, out);
    EXPECT_EQ(out.CodiceErrore, 7);
}

// EC2/EC8 DCM beam: the truss works at 45 degrees, VRd,s = 0.9·d·Asw·fyd/s
// = 16 073 600/s N with d = 454. End zones: V = 150 kN -> s ≤ 107 -> 100
// (below the DCM limit min(0.75 d, h/4 = 125, 24φw, 8φL = 128, 225));
// middle zone: V(500) = 120 kN -> s ≤ 133.9 -> 130 (6 + 31 + 6 = 43
// stirrups with the critical length h = 500). Moving the bounds to 750:
// V(750) = 105 kN -> 150, 8 + 24 + 8 = 40 stirrups: kept; to 1000: 170 and
// 11 + 18 + 11 = 40, no saving: refused.
TEST(ProgettoStaffe, EurocodeBeam)
{
    const TProgettoStaffeIn in = TraveAppoggiata(60, 3);
    TProgettoStaffeOut out;
    ProgettaStaffeTaglioTorsione(in, out);
    EXPECT_EQ(out.CodiceErrore, 0);
    EXPECT_EQ(out.PassiZone, (TVettS{100, 150, 100}));
    EXPECT_EQ(out.LunghezzeZone, (TVettS{750, 3500, 750}));
    for (float r : out.Zone.CoeffZone1)
        EXPECT_GE(r, 1.0f);
    // EC2 never designs for the interaction: 100000 everywhere.
    for (float r : out.Zone.CoeffZone4)
        EXPECT_EQ(r, RapportoNonVerificato);
}

TEST(ProgettoStaffe, MergeOfEqualZones)
{
    // Without critical ends the whole beam is one ordinary zone.
    TProgettoStaffeIn in = TraveAppoggiata(60);
    in.NumElemIn = in.NumElemFi = 0;
    in.AccorpaConci = 1;
    TProgettoStaffeOut out;
    ProgettaStaffeTaglioTorsione(in, out);
    EXPECT_EQ(out.PassiZone.size(), 1u);
    EXPECT_EQ(out.LunghezzeZone, (TVettS{5000}));
}

TEST(TaglioTorsioneConci, DamageLimitationPass)
{
    TTaglioTorsioneConciIn in;
    in.Progetto = TraveAppoggiata(60);
    in.Progetto.SubdividiSld = 1; // the callers pass the same preference twice
    in.SldResistenza = 1;
    in.AzioniSld1 = TraveAppoggiata(40).Azioni;
    in.AzioniSld2 = in.AzioniSld1;
    in.fywdSld = 450;
    in.fydSld = 450;
    in.fcdSld = 16.67f;
    TTaglioTorsioneConciOut out;
    VerificaTaglioTorsioneConci(in, out);
    // A smaller damage-limitation demand never needs closer stirrups: the
    // base family stays, the damage-limitation ratios come from the re-check.
    EXPECT_EQ(out.Base.PassiZone, (TVettS{110, 220, 110}));
    EXPECT_EQ(out.LunghezzeZone, (TVettS{500, 4000, 500}));
    ASSERT_EQ(out.Sld.CoeffZone1.size(), 3u);
    for (float r : out.Sld.CoeffZone1)
        EXPECT_GE(r, 1.0f);
    EXPECT_EQ(out.CodiceTaglioSld, 0);

    // A damage-limitation demand the stirrups cannot carry gives 52.
    in.AzioniSld1 = TraveAppoggiata(400).Azioni;
    in.AzioniSld2 = in.AzioniSld1;
    in.fywdSld = 100;
    out = {};
    VerificaTaglioTorsioneConci(in, out);
    ASSERT_FALSE(out.Base.PassiZone.empty());
    EXPECT_EQ(out.CodiceTaglioSld, 52);
    bool fallisce = false;
    for (float r : out.Sld.CoeffZone1)
        fallisce = fallisce || r < 1.0f;
    EXPECT_TRUE(fallisce);

    // Eurocodes: one pass, the damage-limitation family only sized.
    in.Progetto = TraveAppoggiata(60, 3);
    out = {};
    VerificaTaglioTorsioneConci(in, out);
    EXPECT_EQ(out.Sld.CoeffZone1, TVettS(out.Base.PassiZone.size(), 0.0f));
}

TEST(ProgettoStaffe, ColumnWithTorsionAndInteraction)
{
    // A column 400 x 400 of 3 m: shears in both directions and torsion,
    // D.M. 2018 class B with the shear-torsion interaction asked for.
    TProgettoStaffeIn in = TraveAppoggiata(0);
    in.TipoElemento = 0;
    in.TipoElem = TCallBack_Elem_Pilas;
    in.NumAste = 1;
    in.Luci = {3000};
    in.SezioniAsta.Num = 1;
    in.SezioniAsta.Forme = {'R'};
    in.SezioniAsta.Dimensioni = {{400, 400, 30}};
    in.AngoliSezioni = {0};
    in.FlagTorsione = 1;
    in.AreaLongTorsione = 8.04f;
    in.EseguiVerificaTaglioTorsione = 1;
    in.Azioni.assign(1, {});
    in.ValoriA.assign(1, TVettS(11, 804));
    in.ValoriB.assign(1, TVettS(11, 804));
    for (int m = 0; m <= 10; ++m)
        in.Azioni[0].push_back(TAzione{500000, 0, 0, 80000, 60000, 5e6, 0, 0});
    in.Azioni2.assign(1, std::vector<TAzione>(11, TAzione{}));
    TProgettoStaffeOut out;
    ProgettaStaffeTaglioTorsione(in, out);
    EXPECT_EQ(out.VerificaDirezione1, 1);
    EXPECT_EQ(out.VerificaDirezione2, 1);
    ASSERT_FALSE(out.PassiZone.empty());
    // Critical length max(450, 400, 3000/6) = 500 at both ends; D.M. 2018
    // class B column: ends min(b0/2 = 200, 175, 8φL = 128) -> 120, middle
    // min(250, 12φL = 192) -> 190; the torsion reserves part of the outer
    // legs so that |V/VR| + |T/TR| ≤ 1 holds. With the torsion tube A =
    // 300 x 300 (riferimenti/staffe_taglio_torsione_colonna.py) φ8 at 190
    // cannot (least sum 1.049): φ10 does (0.671).
    EXPECT_EQ(out.LunghezzeZone, (TVettS{500, 2000, 500}));
    EXPECT_EQ(out.PassiZone, (TVettS{120, 190, 120}));
    EXPECT_FLOAT_EQ(out.DiametroProgetto, 10);
    EXPECT_FLOAT_EQ(out.Zone.Torsione[0], 5e6f);
    for (const TVettS* v : {&out.Zone.CoeffZone1, &out.Zone.CoeffZone2, &out.Zone.CoeffZone3, &out.Zone.CoeffZone4})
        for (float r : *v)
            EXPECT_GE(r, 1.0f);
    EXPECT_EQ(out.CodiceErrore, 0);
    EXPECT_EQ(out.CodiceInterazione, 0);
    EXPECT_EQ(out.GambeAngolo0, 2);
}

TEST(ProgettoStaffe, SearchHelpers)
{
    EXPECT_EQ(PassoRicercaStaffe(10), 10);
    EXPECT_EQ(PassoRicercaStaffe(10.5f), 10);
    EXPECT_EQ(PassoRicercaStaffe(11), 20);
    EXPECT_EQ(PassoRicercaStaffe(0), 10); // a zero step would never end a search
    int32_t n = 0;
    ContaStaffeConci({100, 200, 100}, {500, 4000, 500}, n);
    EXPECT_EQ(n, 6 + 21 + 6);
    uint8_t c = 9;
    PassiStaffeCambiati({{100, 200}}, {{100, 200}}, c);
    EXPECT_EQ(c, 0);
    PassiStaffeCambiati({{100, NAN}}, {{100, 200}}, c);
    EXPECT_EQ(c, 1);
    // The inclination of the zones: an empty table gives min(c0, 1) when a
    // direction is checked, c0 when none is.
    float ctg = 0;
    ScegliCtgTetaConci(1, 0, {1000}, 2.5f, {0}, {}, ctg);
    EXPECT_FLOAT_EQ(ctg, 1.0f);
    ScegliCtgTetaConci(0, 0, {1000}, 2.5f, {0}, {}, ctg);
    EXPECT_FLOAT_EQ(ctg, 2.5f);
    // The first record (largest spacing) that carries the zone's shear.
    const TCtgTetaTaglioTorsione tab{{300, 2.5f, 100, 0}, {200, 2.2f, 180, 0}, {100, 1.6f, 300, 0}};
    ScegliCtgTetaConci(1, 0, {150, 250}, 2.5f, {0, 0}, tab, ctg);
    EXPECT_FLOAT_EQ(ctg, 1.6f);
    ScegliCtgTetaConci(1, 0, {150}, 2.5f, {0}, tab, ctg);
    EXPECT_FLOAT_EQ(ctg, 2.2f);
}

TEST(ProgettoStaffe, SegmentActionsOfTwoMembers)
{
    // Members of 300 and 100, n = 4: boundaries every 100; boundary 100 lies
    // between 75 and 150 of member 0 (factor 1/3), boundary 300 on member
    // 0's last point.
    TAzioni a(2);
    for (int k = 0; k < 2; ++k)
        for (int m = 0; m <= 4; ++m)
            a[k].push_back(TAzione{0, 0, 0, k * 1000.0 + m * 10.0, 0, 0, 0, 0});
    TAzioniPunti c1, c2;
    TVettS vA, vB;
    InterpolaAzioniConci(2, 0, 4, a, a, {300, 100}, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, {}, c1, c2, vA, vB);
    ASSERT_EQ(c1.size(), 5u);
    EXPECT_NEAR(c1[1][3], 10 + 10.0 / 3, 1e-4);
    EXPECT_NEAR(c1[3][3], 40, 1e-9);
    EXPECT_NEAR(c1[4][3], 1040, 1e-9);
    EXPECT_EQ(c2[2][3], 0); // the second set was not asked for
    EXPECT_EQ(vA[0], 1);
    EXPECT_EQ(vA[3], 5);
}

// Every shape, code and member kind ends with a defined outcome: ratios that
// are numbers, and a failing ratio always carries its code.
TEST(ProgettoStaffe, EveryShapeAndCodeEndsWithADefinedOutcome)
{
    struct Sezione {
        char forma;
        TVettS dim;
    };
    const Sezione sezioni[] = {
        {'R', {300, 500, 30}},
        {'T', {300, 200, 200, 150, 450, 30}},
        {'F', {300, 200, 200, 150, 450, 30}},
        {'I', {200, 100, 100, 150, 150, 120, 400, 150, 30}},
        {'+', {300, 200, 200, 150, 200, 150, 30}},
        {'C', {500, 30}},
    };
    for (const auto& sz : sezioni)
        for (uint8_t norma : {1, 3, 5, 6})
            for (int tipo : {0, 1, 3}) {
                SCOPED_TRACE(testing::Message() << sz.forma << " norma " << int(norma) << " tipo " << tipo);
                TProgettoStaffeIn in = TraveAppoggiata(80, norma);
                in.CodiceDuttilita = norma == 3 ? 'H' : 'A';
                in.TipoElemento = tipo;
                in.SezioniAsta.Forme = {sz.forma, sz.forma};
                in.SezioniAsta.Dimensioni = {sz.dim, sz.dim};
                in.FlagTorsione = 1;
                in.AreaLongTorsione = 6;
                for (auto& riga : in.Azioni)
                    for (auto& a : riga) {
                        a[4] = 0.3 * a[3];
                        a[5] = 2e6;
                    }
                TProgettoStaffeOut out;
                ProgettaStaffeTaglioTorsione(in, out);
                EXPECT_EQ(out.FormaSezione, sz.forma);
                for (const TVettS* v : {&out.Zone.CoeffZone1, &out.Zone.CoeffZone2, &out.Zone.CoeffZone3,
                                        &out.Zone.CoeffZone4, &out.PassiZone, &out.LunghezzeZone})
                    for (float x : *v)
                        EXPECT_FALSE(std::isnan(x));
                bool fallisce = false;
                for (const TVettS* v : {&out.Zone.CoeffZone1, &out.Zone.CoeffZone2})
                    for (float x : *v)
                        fallisce = fallisce || x < 1.0f;
                if (fallisce) {
                    EXPECT_EQ(out.CodiceErrore, 52);
                }
                EXPECT_LE(out.DiametroProgetto, in.DiametroStaffeMax + 2);
            }
}
