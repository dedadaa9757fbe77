// Shear and torsion check of a member by segments, outcome codes, zone
// envelopes, extreme forces and zone merging.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/sections/UVerificheSlu.h"

using namespace checks;

namespace {

TTaglioConciIn TraveTreConci(TVettS taglio, TVettS passi)
{
    TTaglioConciIn in;
    in.n = 1;
    in.Norma = vantor::TNormativa::DM2018;
    in.TipoElemento = 1;
    in.FiW = 8;
    in.FiL = 16;
    in.fck = 25;
    in.fyk = 450;
    in.fcd = 14.17f;
    in.fydStaffe = 391.3f;
    in.fydFerri = 391.3f;
    in.PassoMin = 50;
    in.PassoIniz = 300;
    in.L = 5000;
    in.Classe = 'B';
    in.FlagDir1 = 1;
    in.FlagDir2 = 0;
    in.Forma = 'R';
    in.nTratti = {static_cast<int>(taglio.size())};
    in.Sezioni.Num = 1;
    in.Sezioni.Forme = {'R'};
    in.Sezioni.Dimensioni = {{300, 500, 30}};
    in.Passi = {passi};
    in.LunghezzeZone = {{1000, 3000, 1000}};
    in.ArmTot = {TVettS(taglio.size(), 1206)};
    in.AzioniA.assign(1, {});
    for (float v : taglio)
        in.AzioniA[0].push_back(TAzione{0, 0, 0, -v, 0, 0, 0, 0});
    in.AzioniB = in.AzioniA;
    in.AzioniC = in.AzioniA;
    return in;
}

class TCallBackProva : public TCallBackTaglioTorsione {
public:
    int chiamate = 0;
    TEstremiSollecitazioni CallBack_TaglioTorsione(TCallBack_Elem, TCallBack_Soll, float x) override
    {
        ++chiamate;
        TEstremiSollecitazioni e;
        e.SNmax = -20 - x / 1000;
        e.SNmin = -50 - x / 1000;
        e.TaglioYmax = 10 + x / 100;
        e.TaglioYmin = -30;
        e.TaglioXmax = 5;
        e.TaglioXmin = -4;
        e.TorsMax = 7;
        e.TorsMin = -9;
        return e;
    }
};

} // namespace

// 300 x 500, d = 500 - 46 = 454, two legs φ8 at 150, D.M. 2018, cot θ up
// to 2.5: VRd = 0.9·454·100.531·391.3·2.5/150 = 267 896 N.
TEST(TaglioConci, RatiosCodesAndLegAreas)
{
    TTaglioConciIn in = TraveTreConci({100000, 200000, 300000}, {150, 150, 150});
    float ctgT = 0;
    TTaglioConciOut out;
    VerificaTaglioConciElemento(in, ctgT, out);
    const double VR = 0.9 * 454 * 2 * std::numbers::pi * 16 * 391.3 * 2.5 / 150;
    ASSERT_EQ(out.Rapporto1[0].size(), 3u);
    EXPECT_NEAR(out.VRTot1[0][0], VR, VR * 2e-5);
    EXPECT_NEAR(out.Rapporto1[0][2], VR / 300000, 1e-4);
    EXPECT_EQ(out.Codici1[0], (TVettB{0, 0, 52}));
    EXPECT_NEAR(out.CtgTeta1, 2.5f, 1e-5);
    // Actions are taken as magnitudes.
    EXPECT_FLOAT_EQ(out.V1[0][2], 300000);
    EXPECT_FLOAT_EQ(in.AzioniA[0][2][3], 300000);
    // Direction 2 not checked: ratio 100000, code 0.
    EXPECT_EQ(out.Rapporto2[0][1], RapportoNonVerificato);
    EXPECT_EQ(out.Codici2[0][2], 0);
    // No torsion check: ratio 100000; every leg area is left for shear.
    EXPECT_EQ(out.RapportoT[0][0], RapportoNonVerificato);
    EXPECT_NEAR(out.AswTaglio[0][0], std::numbers::pi * 16, 1e-4);
    // The layout keeps within the D.M. 2018 limits: no detailing code.
    EXPECT_EQ(out.CodiciDettagli[0], (TVettI{0, 0, 0}));
}

TEST(TaglioConci, ClassAWorksAtFortyFiveDegrees)
{
    TTaglioConciIn in = TraveTreConci({100000, 200000, 300000}, {150, 150, 150});
    in.Classe = 'A';
    float ctgT = 0;
    TTaglioConciOut out;
    VerificaTaglioConciElemento(in, ctgT, out);
    EXPECT_FLOAT_EQ(out.CtgTeta1, 1.0f);
    const double VR = 0.9 * 454 * 2 * std::numbers::pi * 16 * 391.3 / 150;
    EXPECT_NEAR(out.VRTot1[0][0], VR, VR * 2e-5);
}

TEST(TaglioConci, DetailingCodesOfTheZones)
{
    // Ordinary D.M. 2018 spacing of the beam: min(s1 = 220, 0.8 d, 333, 15 φL)
    // = 220; end zones at 250 exceed it (152), the middle at 150 does not.
    TTaglioConciIn in = TraveTreConci({1000, 1000, 1000}, {250, 150, 250});
    float ctgT = 0;
    TTaglioConciOut out;
    VerificaTaglioConciElemento(in, ctgT, out);
    EXPECT_EQ(out.CodiciDettagli[0], (TVettI{152, 0, 152}));
    EXPECT_STREQ(MessaggioVerificaCA(152),
                 "La disposizione scelta per le staffe non soddisfa i minimi di normativa agli estremi dell'elemento.");
    // End zones shorter than the critical length (dr - 10 = 490): 156.
    in = TraveTreConci({1000, 1000, 1000}, {150, 150, 150});
    in.LunghezzeZone = {{400, 4200, 400}};
    VerificaTaglioConciElemento(in, ctgT, out);
    EXPECT_EQ(out.CodiciDettagli[0][0], 156);
}

TEST(TaglioConci, TorsionTakesPartOfTheOuterLegs)
{
    TTaglioConciIn in = TraveTreConci({100000, 100000, 100000}, {150, 150, 150});
    in.FlagTorsione = 1;
    in.AreaLongTorsione = 4.52f;
    for (auto& a : in.AzioniA[0])
        a[5] = 1e7;
    float ctgT = 0;
    TTaglioConciOut out;
    VerificaTaglioConciElemento(in, ctgT, out);
    // The torsion inclination is the check's and fixes the shear range.
    EXPECT_GT(ctgT, 0.9f);
    EXPECT_NEAR(out.CtgTeta1, ctgT, 1e-5);
    const float Aphi = static_cast<float>(std::numbers::pi * 16);
    EXPECT_GT(out.AswTorsione[0][0], 0.0f);
    EXPECT_NEAR(out.AswTaglio[0][0] + out.AswTorsione[0][0], Aphi, 1e-3);
    EXPECT_GE(out.RapportoT[0][0], 1.0f);
    // The two outer legs lose the torsion share: φeq below φw.
    TMatS fi;
    DiametroEquivalenteStaffeTaglio(1, 2, 1, 8, {3}, out.AswTorsione, fi);
    EXPECT_NEAR(fi[0][0], std::sqrt(4 * out.AswTaglio[0][0] / std::numbers::pi), 1e-4);
    DiametroEquivalenteStaffeTaglio(1, 4, 0, 8, {3}, out.AswTorsione, fi);
    EXPECT_FLOAT_EQ(fi[0][0], 8);
}

TEST(TaglioConci, BadInputGivesCodeSevenNotNaN)
{
    struct Caso {
        const char* nome;
        TVettS dim;
        float fcd, fiW;
    };
    const Caso casi[] = {
        {"larghezza nulla", {0, 500, 30}, 14.17f, 8},
        {"resistenza negativa", {300, 500, 30}, -14.17f, 8},
        {"senza staffe", {300, 500, 30}, 14.17f, 0},
        {"copriferro eccessivo", {300, 500, 200}, 14.17f, 8},
    };
    for (const auto& c : casi) {
        TTaglioConciIn in = TraveTreConci({100000, 200000, 300000}, {150, 150, 150});
        in.Sezioni.Dimensioni = {c.dim};
        in.fcd = c.fcd;
        in.FiW = c.fiW;
        float ctgT = 0;
        TTaglioConciOut out;
        VerificaTaglioConciElemento(in, ctgT, out);
        EXPECT_EQ(out.CodiciDettagli[0][0], 7) << c.nome;
        EXPECT_EQ(out.Codici1[0][1], 52) << c.nome;
        EXPECT_FALSE(std::isnan(out.Rapporto1[0][0])) << c.nome;
        EXPECT_LT(out.Rapporto1[0][0], 1.0f) << c.nome;
    }
    EXPECT_STREQ(MessaggioVerificaCA(7), "Dati di input non sono corretti");
}

TEST(EsitiConci, CodesAndInteraction)
{
    int32_t K1 = 0, K2 = 0, K3 = 0, K4 = 0;
    CodiciEsitoDaCoefficienti({1, 1.2f}, {1}, {1}, {1}, {}, {}, K1, K2, K3, K4);
    EXPECT_EQ(K1 + K2 + K3 + K4, 0); // exactly 1 is satisfied
    CodiciEsitoDaCoefficienti({1}, {0.9f}, {NAN}, {0.5f}, {}, {0.1f}, K1, K2, K3, K4);
    EXPECT_EQ(K1, 52);
    EXPECT_EQ(K2, 161);
    EXPECT_EQ(K3, 59);
    EXPECT_EQ(K4, 52);

    // |V/VR| + |T/TR|: 0.5 + 0.25 -> 1/0.75; TR ≤ 1 leaves torsion out;
    // no demand at all gives 100000.
    TMatS R;
    CoefficientiInterazioneTaglioTorsione(1, {3}, {{50, 50, 0}}, {{0, 0, 0}}, {{100, 100, 100}}, {{100, 100, 100}},
                                          {{25, 25, 0}}, {{100, 0.5f, 100}}, R);
    EXPECT_NEAR(R[0][0], 1 / 0.75, 1e-5);
    EXPECT_NEAR(R[0][1], 2.0, 1e-5);
    EXPECT_EQ(R[0][2], RapportoNonVerificato);

    TMatB mappa{{9}};
    K1 = K2 = K3 = K4 = 0;
    CombinaEsitiSezioni(1, 0, {1}, {{50}}, {{0}}, {{10}}, {{100}}, {{0}}, {{100}}, {{0.2f}}, {{1}}, {{1}}, K1, K2,
                        K3, K4, mappa);
    EXPECT_EQ(mappa[0][0], 9); // mode 0 leaves everything
    EXPECT_EQ(K1, 0);
    // Mode 1: rows beyond the first set map cells but never codes.
    CombinaEsitiSezioni(2, 1, {1, 1}, {{5}, {50}}, {{0}, {0}}, {{100}, {10}}, {{100}, {100}}, {{0}, {0}},
                        {{100}, {100}}, {{20}, {0.2f}}, {{1}, {1}}, {{1}, {1}}, K1, K2, K3, K4, mappa);
    EXPECT_EQ(mappa[0][0], 0);
    EXPECT_EQ(mappa[1][0], 1);
    EXPECT_EQ(K1, 0);
    EXPECT_EQ(K3, 0);
}

TEST(ZoneInviluppi, SignedEnvelopeAndPointsOfZones)
{
    EXPECT_EQ(InviluppoConSegno(-3, 5), 3);
    EXPECT_EQ(InviluppoConSegno(-3, -5), -5);
    EXPECT_EQ(InviluppoConSegno(3, 5), 5);

    // n = 4, L = 4000, Z = (1000, 3000): the point at 1000 is in zone 0,
    // the one at 2000 in zone 1, the one at 3000 in zone 2.
    TAzioniPunti F(5, TAzione{});
    const double V[5] = {100, 80, 500, 60, 40};
    for (int i = 0; i < 5; ++i)
        F[i][3] = V[i];
    TEstremiZone e;
    EstremiZoneConci(TCallBack_Elem_Trave, TCallBack_Soll_Base, 4, F, F, {5, 4, 3, 2, 1}, {1, 1, 1, 1, 1},
                     {1, 1, 1, 1, 1}, {1000, 3000}, 4000, 3, nullptr, e);
    EXPECT_EQ(e.Min1, (TVettS{4, 3, 1}));
    EXPECT_EQ(e.TC[1][3], 500);
    EXPECT_EQ(e.UltimiPunti, (TVettI{1, 3, 4}));
    EXPECT_EQ(e.PrimiPunti, (TVettI{0, 1, 3}));
    // TD from the bound values: zone 0 max(|100|, |80|), zone 1 the inner
    // point 500, zone 2 max(|40|, |60|).
    EXPECT_EQ(e.TD[0][3], 100);
    EXPECT_EQ(e.TD[1][3], 500);
    EXPECT_EQ(e.TD[2][3], 60);
    // A bound between two points interpolates: Z0 = 1500 between 80 and
    // 500 -> 290.
    EstremiZoneConci(TCallBack_Elem_Trave, TCallBack_Soll_Base, 4, F, F, {}, {}, {}, {1500}, 4000, 2, nullptr, e);
    EXPECT_NEAR(e.TD[0][3], 290, 1e-9);
    EXPECT_NEAR(e.TD[1][3], 290, 1e-9);
    // Too few zones for the bounds is a caller's error.
    EXPECT_ANY_THROW(
        EstremiZoneConci(TCallBack_Elem_Trave, TCallBack_Soll_Base, 4, F, F, {}, {}, {}, {1, 2}, 4000, 2, nullptr, e));
}

TEST(ZoneInviluppi, ExtremeForcesAtCheckSections)
{
    TCallBackProva cb;
    TAzioniPunti t(2, TAzione{});
    // One abscissa at 0: SNmin = -50, SNmax = -20; stored 0 stays in entry 0
    // (-50 is not larger than 0), entry 1 takes 50.
    RaccogliEstremiSollecitazioniSezioni(TCallBack_Elem_Trave, TCallBack_Soll_Base, {0}, t, &cb);
    EXPECT_EQ(t[0][0], 0);
    EXPECT_EQ(t[1][0], 50);
    EXPECT_EQ(t[0][3], 30);
    EXPECT_EQ(t[0][5], 9);
    // Two abscissae overwrite entry 1 even when it held larger values.
    t[1][3] = 1e6;
    RaccogliEstremiSollecitazioniSezioni(TCallBack_Elem_Trave, TCallBack_Soll_Base, {0, 2000}, t, &cb);
    EXPECT_EQ(t[1][3], 30);
    EXPECT_EQ(t[1][0], -52);
    EXPECT_EQ(cb.chiamate, 3);
}

TEST(AccorpaZone, CasesOfTheMerge)
{
    auto base = [](TVettS passi) {
        TZoneRisultati z;
        const std::size_t n = passi.size();
        z.Passi = passi;
        z.Lunghezze = n == 3 ? TVettS{1000, 3000, 1000} : TVettS{2500, 2500};
        z.Ascisse = n == 3 ? TVettS{1000, 4000} : TVettS{2500};
        z.CoeffZone1 = n == 3 ? TVettS{1.5f, 1.2f, 2} : TVettS{1.5f, 1.2f};
        z.CoeffZone2 = z.CoeffZone3 = z.CoeffZone4 = TVettS(n, 3);
        z.TaglioZone1 = n == 3 ? TVettS{100, 120, 90} : TVettS{100, 120};
        z.Valori = z.TaglioZone1;
        z.ResistenzaZone1 = TVettS(n, 150);
        return z;
    };
    // Case A: 150, 150.05, 150.1 are equal within 0.1.
    TZoneRisultati z = base({150, 150.05f, 150.1f});
    AccorpaZoneUguali(vantor::TNormativa::DM2018, 0, 0, 0, z);
    EXPECT_EQ(z.Passi, (TVettS{150}));
    EXPECT_EQ(z.Lunghezze, (TVettS{5000}));
    EXPECT_TRUE(z.Ascisse.empty());
    EXPECT_EQ(z.CoeffZone1, (TVettS{1.2f})); // the weakest zone's group
    EXPECT_EQ(z.TaglioZone1, (TVettS{120}));
    // Case B: 150, 150, 200.
    z = base({150, 150, 200});
    AccorpaZoneUguali(vantor::TNormativa::DM2018, 0, 0, 0, z);
    EXPECT_EQ(z.Passi, (TVettS{150, 200}));
    EXPECT_EQ(z.Lunghezze, (TVettS{4000, 1000}));
    EXPECT_EQ(z.Ascisse, (TVettS{4000}));
    EXPECT_EQ(z.CoeffZone1, (TVettS{1.2f, 2}));
    // Case C: 200, 150, 150 keeps b0.
    z = base({200, 150, 150});
    AccorpaZoneUguali(vantor::TNormativa::DM2018, 0, 0, 0, z);
    EXPECT_EQ(z.Passi, (TVettS{200, 150}));
    EXPECT_EQ(z.Ascisse, (TVettS{1000}));
    EXPECT_EQ(z.Lunghezze, (TVettS{1000, 4000}));
    // With the resistance flag a zone that cannot carry the other's shear
    // is not equal, whatever the spacing.
    z = base({150, 150, 200});
    z.ResistenzaZone1 = {110, 150, 150};
    AccorpaZoneUguali(vantor::TNormativa::DM2018, 0, 0, 1, z);
    EXPECT_EQ(z.Passi.size(), 3u);
    // Case D and one zone.
    z = base({150, 150});
    AccorpaZoneUguali(vantor::TNormativa::DM2018, 0, 0, 0, z);
    EXPECT_EQ(z.Passi, (TVettS{150}));
    EXPECT_EQ(z.Lunghezze, (TVettS{5000}));
    TZoneRisultati uno;
    uno.Passi = {150};
    uno.Lunghezze = {5000};
    AccorpaZoneUguali(vantor::TNormativa::DM2018, 0, 0, 0, uno);
    EXPECT_EQ(uno.Passi, (TVettS{150}));
}
