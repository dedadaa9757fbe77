// Torsion with the shear of the tie blocks of an RC column: one strut
// inclination, the hoop and the strut shared, the longitudinal bars, the
// shear-torsion interaction, into the block fields of the column's record.
// Reference figures: riferimenti/torsione_colonna.py (NTC 2018 §4.1.2.3.6).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UTorsioneColonnaCA.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"

using namespace checks;
using checkdata::TColonna;
using checkdata::TColonnaPreFleSLU;
using checkdata::TColonnaTaglioSLU;

namespace {

// 30 x 50 cm, 4 D20 + 2 D16 with their axes 4 cm from the faces; C25/30,
// B450C; clear length 250 cm, five sections; N = 0 everywhere, V1 = 5000
// (along y), V2 = 8000 daN (along x); the torque from the foot up 250000.4, 120000, 90000, 60000,
// 80000 daN·cm. Ties D8, two legs each way, at 100 mm (given).
TDatiColonnaCA ColonnaTorsione()
{
    TDatiColonnaCA in;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    in.Sezione.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f}) {
        for (float y : {-21.f, 21.f})
            in.Sezione.Ferri.push_back({x, y, 20, 20.f});
        in.Sezione.Ferri.push_back({x, 0, 16, 16.f});
    }
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 250;
    in.Ascisse = {0, 62.5f, 125, 187.5f, 250};
    auto caso = [](float T) { return checkdata::TCarichiSEZIONE{0, 2e5f, 1e5f, 8000, 5000, T, 0, 0}; };
    in.Carichi = {{caso(250000.4f)}, {caso(120000)}, {caso(-90000)}, {caso(60000)}, {caso(80000)}};
    in.DiamStaffe = 8;
    in.PassiStaffe = {100, 100, 100};
    in.Torsione = true;
    return in;
}

float Blocco(const TColonnaTaglioSLU& t, int b, std::size_t off)
{
    return t.Get<float>(TColonnaTaglioSLU::StaffeSez + TColonnaTaglioSLU::DimSezStaffe * std::size_t(b) + off);
}

// riferimenti/torsione_colonna.py, head, middle and foot blocks.
struct TAtteso {
    double T, cot, TRd, S, VRd1, VRd2, inter, Ast, Al;
};
constexpr TAtteso Attesi[3] = {
    {80000, 2.3667, 291549, 3.64437, 25216.5, 19551.7, 0.469763, 0.0515483, 3.53702},
    {120000, 2.24367, 306365, 2.55304, 23225.5, 17302, 0.549612, 0.0815626, 5.02972},
    {250000, 2.01676, 335474, 1.34190, 15249.5, 11582.8, 0.807011, 0.18904, 9.41887},
};

} // namespace

TEST(TorsioneColonnaCA, TuboDellaSezione)
{
    // t = max(Ac/u, 2a) = 9.375 cm; A = 20.625 · 40.625; um = 122.5 cm.
    const auto r = TuboTorsioneRettangoloCA(30, 50, 1500, 4);
    EXPECT_DOUBLE_EQ(r.t, 9.375);
    EXPECT_NEAR(r.A, 837.890625, 1e-9);
    EXPECT_DOUBLE_EQ(r.um, 122.5);
    // Bars far inside: the wall is twice their distance.
    EXPECT_DOUBLE_EQ(TuboTorsioneRettangoloCA(30, 50, 1500, 6).t, 12.0);
    // A wall as thick as the section leaves no tube.
    EXPECT_EQ(TuboTorsioneRettangoloCA(20, 50, 1000, 10).A, 0.0);
    // Circle D 40: t = 10, mid-line diameter 30.
    const auto c = TuboTorsioneCerchioCA(40, 4);
    EXPECT_DOUBLE_EQ(c.t, 10.0);
    EXPECT_NEAR(c.um, 30 * std::numbers::pi, 1e-9);
}

TEST(TorsioneColonnaCA, BlocchiConTaglioETorsioneComeACalcolo)
{
    const auto in = ColonnaTorsione();
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    ASSERT_EQ(out.NumBlocchi, 3);
    const auto t = col->Mat_CA.Taglio(0);
    for (int k = 0; k < 3; ++k) {
        const auto& e = Attesi[k];
        const auto& b = out.Blocchi[static_cast<std::size_t>(k)];
        SCOPED_TRACE(k);
        // The block's torque is its largest |T|, rounded to whole daN·cm.
        EXPECT_FLOAT_EQ(b.TEd, static_cast<float>(e.T));
        EXPECT_NEAR(b.CotTeta1, e.cot, 2e-3);
        EXPECT_NEAR(b.TRd, e.TRd, 1e-3 * e.TRd);
        EXPECT_NEAR(b.CoeffTorsione, e.S, 1e-3 * e.S);
        EXPECT_NEAR(b.VRd1, e.VRd1, 2e-3 * e.VRd1);
        EXPECT_NEAR(b.VRd2, e.VRd2, 2e-3 * e.VRd2);
        EXPECT_NEAR(b.Interazione, e.inter, 1e-3 * e.inter);
        // The record: N·mm, mm², the ratios as they are.
        EXPECT_FLOAT_EQ(Blocco(t, k, 65), static_cast<float>(e.T * 100));              // MtSd
        EXPECT_NEAR(Blocco(t, k, 69), e.TRd * 100, 1e-3 * e.TRd * 100);                  // MtRd
        EXPECT_NEAR(Blocco(t, k, 61), e.S, 1e-3 * e.S);                                  // CoefSicTorsione
        EXPECT_NEAR(Blocco(t, k, 57), e.Ast * 100, 2e-3 * e.Ast * 100);                  // AreaStaffeTorsione
        EXPECT_NEAR(Blocco(t, k, 170), 1 / e.inter, 1e-3 / e.inter);                     // CoefSicTagTors
        EXPECT_NEAR(Blocco(t, k, 178), e.cot, 2e-3);                                     // CotTeta
        EXPECT_NEAR(Blocco(t, k, 28), e.VRd1 * 10, 2e-3 * e.VRd1 * 10);                  // VrdXY
        EXPECT_NEAR(Blocco(t, k, 36), e.VRd1 / 5000, 2e-3 * e.VRd1 / 5000);              // CoefSicXY
        EXPECT_NEAR(Blocco(t, k, 40), e.VRd2 / 8000, 2e-3 * e.VRd2 / 8000);              // CoefSicXZ
    }
    const auto st = checkdata::TStaffature::Leggi(t.data() + TColonnaTaglioSLU::Staffe);
    EXPECT_NEAR(st.S_tors, Attesi[2].S, 1e-3 * Attesi[2].S);
    EXPECT_NEAR(st.TaglioTorsione, Attesi[2].inter, 1e-3);
    EXPECT_EQ(st.SigmaSTor, 0.0f);
    EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTorsione), 0);
    EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTagTors), 0);
    // The longitudinal steel the largest torque asks, and the bars counted on
    // for it: 4 D20 + 2 D16 = 16.588 cm².
    const auto pf = col->Mat_CA.PreFle(0);
    EXPECT_NEAR(pf.Get<float>(TColonnaPreFleSLU::EsitoVerificaSlu + 48), Attesi[2].Al, 2e-3 * Attesi[2].Al);
    EXPECT_NEAR(pf.Get<float>(TColonnaPreFleSLU::EsitoVerificaSlu + 52), 16.5876, 1e-4 * 16.5876);
    EXPECT_TRUE(pf.EsitoVerifiche());
    EXPECT_TRUE(t.EsitoVerifiche());
}

TEST(TorsioneColonnaCA, SenzaTorsioneNessunMomento)
{
    // The torque in the loads is not counted when torsion is not checked.
    auto in = ColonnaTorsione();
    in.Torsione = false;
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, out));
    const auto t = col->Mat_CA.Taglio(0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Blocco(t, k, 65), 0.0f);
        EXPECT_EQ(Blocco(t, k, 69), 0.0f);
        EXPECT_EQ(Blocco(t, k, 57), 0.0f);
        EXPECT_EQ(Blocco(t, k, 61), RapportoDomandaNulla);
        EXPECT_EQ(Blocco(t, k, 170), RapportoDomandaNulla);
    }
    EXPECT_EQ(checkdata::TStaffature::Leggi(t.data() + TColonnaTaglioSLU::Staffe).S_tors, 10000.0f);
    EXPECT_EQ(col->Mat_CA.PreFle(0).Get<float>(TColonnaPreFleSLU::EsitoVerificaSlu + 48), 0.0f);
    EXPECT_EQ(col->Mat_CA.PreFle(0).Get<float>(TColonnaPreFleSLU::EsitoVerificaSlu + 52), 0.0f);
    // The shear alone resists more than with torsion's share taken off.
    EXPECT_GT(out.Blocchi[2].VRd1, Attesi[2].VRd1);
}

TEST(TorsioneColonnaCA, TorsioneNonVerificataNonPassa)
{
    struct TCaso {
        const char* nome;
        float T, passo;
        double S, inter;
        uint8_t torsione, taglioTorsione;
    };
    // The same torque in every section (riferimenti/torsione_colonna.py):
    // D8 at 250 mm, T = 250000: the hoop fails at cot θ 2.5, the strut holds
    // (interaction 0.931); D8 at 30 mm, T = 1.4e6: the strut crushes at
    // cot θ 1 (interaction 2.709).
    const TCaso casi[] = {
        {"staffe", 250000, 250, 0.172611, 0.931436, CodiceTorsioneStaffe, 0},
        {"bielle", 1.4e6f, 30, 0.320707, 2.70918, CodiceTorsioneBielle, CodiceTaglioTorsione},
    };
    for (const auto& cs : casi) {
        SCOPED_TRACE(cs.nome);
        auto in = ColonnaTorsione();
        for (auto& l : in.Carichi)
            l[0].T = cs.T;
        in.PassiStaffe = {cs.passo, cs.passo, cs.passo};
        auto col = std::make_unique<TColonna>();
        TEsitoColonnaCA out;
        EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
        EXPECT_EQ(col->EsitoVerifica, checkdata::EV_KO);
        const auto t = col->Mat_CA.Taglio(0);
        EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTorsione), cs.torsione);
        EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTagTors), cs.taglioTorsione);
        EXPECT_NEAR(Blocco(t, 0, 61), cs.S, 1e-3 * cs.S);
        EXPECT_NEAR(Blocco(t, 0, 170), 1 / cs.inter, 1e-3 / cs.inter);
        EXPECT_FALSE(t.EsitoVerifiche());
    }
}

TEST(TorsioneColonnaCA, BarreLongitudinaliInsufficienti)
{
    // The column: the bending design left 2 cm² of its bars to torsion; ties
    // D8 at 30 mm. The bars govern, the column fails on torsion alone.
    {
        auto in = ColonnaTorsione();
        for (auto& l : in.Carichi)
            l[0].T = 250000;
        in.PassiStaffe = {30, 30, 30};
        in.AreaLongTorsione = 2.0f;
        auto col = std::make_unique<TColonna>();
        TEsitoColonnaCA out;
        EXPECT_FALSE(VerificaColonnaCA(in, *col, out));
        const auto t = col->Mat_CA.Taglio(0);
        EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTorsione), CodiceTorsioneLongitudinale);
        EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTagTors), 0);
        EXPECT_NEAR(Blocco(t, 0, 61), 0.428239, 1e-3 * 0.428239);
        EXPECT_FLOAT_EQ(col->Mat_CA.PreFle(0).Get<float>(TColonnaPreFleSLU::EsitoVerificaSlu + 52), 2.0f);
        EXPECT_EQ(col->EsitoVerifica, checkdata::EV_KO);
    }

    // One block by itself: D8 at 30 mm, T = 250000 daN·cm, 2 cm² of bars:
    // TRld governs at cot θ 1 (S 0.428239, riferimenti/torsione_colonna.py).
    TDatiTorsioneBloccoCA d;
    d.Tubo = TuboTorsioneRettangoloCA(30, 50, 1500, 4);
    d.TEd = 250000;
    d.VEd[0] = 5000, d.VEd[1] = 8000;
    const double aLeg = std::numbers::pi * 0.8 * 0.8 / 4, fyd = 4500 / 1.15, fcd = 0.85 * 250 / 1.5;
    d.VRsd1[0] = 0.9 * 46 * 2 * aLeg / 3 * fyd, d.VRsd1[1] = 0.9 * 26 * 2 * aLeg / 3 * fyd;
    d.VRcd1[0] = 0.9 * 46 * 30 * 0.5 * fcd / 2, d.VRcd1[1] = 0.9 * 26 * 50 * 0.5 * fcd / 2;
    d.AreaBraccio = aLeg, d.Passo = 3;
    d.fcd = fcd, d.fywd = d.fyd = fyd;
    d.AreaLong = 2.0;
    const auto e = VerificaTorsioneBloccoCA(d);
    EXPECT_NEAR(e.CotTeta, 1.0, 1e-6);
    EXPECT_NEAR(e.TRd, 107060, 1e-3 * 107060);
    EXPECT_NEAR(e.Coeff, 0.428239, 1e-3 * 0.428239);
    EXPECT_NEAR(e.Interazione, 0.642369, 1e-3 * 0.642369);
    EXPECT_EQ(e.Codice, CodiceTorsioneLongitudinale);
    EXPECT_EQ(e.CodiceTaglioTorsione, 0);
    EXPECT_TRUE(e.Bielle);
    // No tube (a section too thin for one) resists nothing and never passes.
    d.Tubo = {};
    const auto z = VerificaTorsioneBloccoCA(d);
    EXPECT_EQ(z.Coeff, 0.0);
    EXPECT_FALSE(z.Bielle);
    EXPECT_NE(z.Codice, 0);
}

TEST(TorsioneColonnaCA, StaffeProgettateConLaTorsione)
{
    // Ties designed: the torque asks closer ties than the shear alone, and
    // the ties found carry both (every block's ratios at least 1).
    auto in = ColonnaTorsione();
    in.DiamStaffe = 0;
    in.PassiStaffe = {};
    for (auto& l : in.Carichi)
        l[0].T = 350000;
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA con, senza;
    EXPECT_TRUE(VerificaColonnaCA(in, *col, con)) << con.Messaggio;
    in.Torsione = false;
    auto col2 = std::make_unique<TColonna>();
    EXPECT_TRUE(VerificaColonnaCA(in, *col2, senza));
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto& b = con.Blocchi[k];
        EXPECT_GE(b.Coeff1, 1.0f);
        EXPECT_GE(b.Coeff2, 1.0f);
        EXPECT_GE(b.CoeffTorsione, 1.0f);
        EXPECT_LE(b.Interazione, 1.0f);
        const float aCon = b.Diam * b.Diam / b.Passo, aSenza = senza.Blocchi[k].Diam * senza.Blocchi[k].Diam /
                                                                senza.Blocchi[k].Passo;
        EXPECT_GT(aCon, aSenza);
    }
}

TEST(TorsioneColonnaCA, RigheDellaFinestraDelPilastro)
{
    // The column window shows the blocks' torsion and shear-torsion as the
    // record holds them; without a torque it shows neither group.
    auto in = ColonnaTorsione();
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    ASSERT_TRUE(VerificaColonnaCA(in, *col, out));
    const auto r = RisultatiColonnaCA(*col, true, vantor::TNormativa::DM2018);
    auto valore = [&](const std::string& p) {
        const int k = r.Percorso(p);
        return k < 0 ? std::string("assente") : r.Righe[static_cast<std::size_t>(k)].Valore;
    };
    EXPECT_EQ(valore("Slv/Torsione/Blocco 3/Mts [daNm]"), "2500.00");
    EXPECT_EQ(valore("Slv/Torsione/Blocco 3/S"), "1.34");
    EXPECT_EQ(valore("Slv/Torsione/Blocco 1/S"), "3.64");
    EXPECT_EQ(valore("Slv/Torsione/Blocco 3/ALong Necessaria [cm²]"), "9.42");
    EXPECT_EQ(valore("Slv/Torsione/Blocco 3/ALong Disposta [cm²]"), "16.59");
    EXPECT_EQ(valore("Slv/Torsione/S"), "1.34");
    EXPECT_EQ(valore("Slv/TaglioTorsione/Blocco 3/S"), "1.24");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso("Slv/Torsione"))].Esito, 0);

    in.Torsione = false;
    ASSERT_TRUE(VerificaColonnaCA(in, *col, out));
    const auto r0 = RisultatiColonnaCA(*col, true, vantor::TNormativa::DM2018);
    EXPECT_LT(r0.Percorso("Slv/Torsione"), 0);
    EXPECT_LT(r0.Percorso("Slv/TaglioTorsione"), 0);
}

TEST(TorsioneColonnaCA, DanneggiamentoConLaTorsione)
{
    // SLD combinations of the same sections: V1 = 2500, V2 = 4000 daN, the
    // torque from the foot up 125000, 60000, 45000, 30000, 40000 daN·cm,
    // checked with the blocks' ties (riferimenti/torsione_colonna.py, SLD).
    auto in = ColonnaTorsione();
    auto sld = [](float T) { return checkdata::TCarichiSEZIONE{0, 1e5f, 5e4f, 4000, 2500, T, 0, 0}; };
    in.CarichiSld = {{sld(125000)}, {sld(60000)}, {sld(45000)}, {sld(-30000)}, {sld(40000)}};
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    ASSERT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    ASSERT_TRUE(out.TaglioSld);
    struct TSld {
        double T, cot, TRd, S, VRd1, inter, Ast;
    };
    const TSld attesi[3] = {{40000, 2.3667, 345260, 8.63151, 28378.7, 0.234881, 0.0257741},
                            {60000, 2.24367, 360076, 6.00126, 27968.8, 0.274806, 0.0407813},
                            {125000, 2.01676, 389185, 3.11348, 25131.5, 0.403505, 0.0945199}};
    const auto t = col->Mat_CA.Taglio(0);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto& e = attesi[k];
        EXPECT_FLOAT_EQ(Blocco(t, k, 110), static_cast<float>(e.T * 100));          // MtSd SLD, N·mm
        EXPECT_NEAR(Blocco(t, k, 114), e.TRd * 100, 1e-3 * e.TRd * 100);             // MtRd SLD
        EXPECT_NEAR(Blocco(t, k, 134), e.S, 1e-3 * e.S);                             // torsion ratio SLD
        EXPECT_NEAR(Blocco(t, k, 142), e.Ast * 100, 2e-3 * e.Ast * 100);             // hoop leg, mm²
        EXPECT_NEAR(Blocco(t, k, 174), 1 / e.inter, 1e-3 / e.inter);                 // shear-torsion SLD
        EXPECT_NEAR(Blocco(t, k, 182), e.cot, 2e-3);                                 // CotTetaSld
        EXPECT_NEAR(Blocco(t, k, 122), e.VRd1 * 10, 2e-3 * e.VRd1 * 10);             // VrdXY SLD
        EXPECT_NEAR(Blocco(t, k, 126), e.VRd1 / 2500, 2e-3 * e.VRd1 / 2500);         // CoefSicXY SLD
    }
    EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTorsione_sld), 0);
    EXPECT_EQ(t.B(TColonnaTaglioSLU::EsitoVerificaTagTors_sld), 0);
    EXPECT_TRUE(t.EsitoVerifiche());

    // The window's "Sld" group shows them block by block (torques in daN·m).
    const auto r = RisultatiColonnaCA(*col, true, vantor::TNormativa::DM2018);
    auto valore = [&](const std::string& p) {
        const int k = r.Percorso(p);
        return k < 0 ? std::string("assente ") + p : r.Righe[static_cast<std::size_t>(k)].Valore;
    };
    const char* const mts[3] = {"400.00", "600.00", "1250.00"}, *const mtr[3] = {"3452.60", "3600.76", "3891.85"},
                      *const st[3] = {"8.63", "6.00", "3.11"}, *const tt[3] = {"4.26", "3.64", "2.48"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::string b = "Blocco " + std::to_string(k + 1);
        EXPECT_EQ(valore("Sld/Torsione/" + b + "/Mts [daNm]"), mts[k]);
        EXPECT_NEAR(std::stod(valore("Sld/Torsione/" + b + "/Mtr [daNm]")), std::stod(mtr[k]), 3.6);
        EXPECT_EQ(valore("Sld/Torsione/" + b + "/S"), st[k]);
        EXPECT_EQ(valore("Sld/TaglioTorsione/" + b + "/S"), tt[k]);
    }
    EXPECT_EQ(valore("Sld/Torsione/S"), "3.11");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso("Sld/Torsione"))].Esito, 0);
}

TEST(TorsioneColonnaCA, ColonnaCircolare)
{
    // D 40, 8 D16 on a circle of radius 15 cm, a D8 hoop every 100 mm;
    // V1 = 3000, V2 = 4000 daN (the resultant 5000 on the circle's one web),
    // T = 100000 daN·cm everywhere: the tube of wall D/4 (riferimenti/
    // torsione_colonna.py, circle).
    TDatiColonnaCA in;
    quarnet::DisponiVertPilCirc(40, quarnet::LatiPoligonoCircolare, in.Sezione);
    for (int k = 0; k < 8; ++k) {
        const double a = 2 * std::numbers::pi * k / 8;
        in.Sezione.Ferri.push_back({static_cast<float>(15 * std::cos(a)), static_cast<float>(15 * std::sin(a)), 16, 16.f});
    }
    in.Diametro = 40;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 300;
    const checkdata::TCarichiSEZIONE c{0, 1e5f, 1e5f, 4000, 3000, 100000, 0, 0};
    in.Carichi = {{c}, {c}, {c}};
    in.DiamStaffe = 8;
    in.PassiStaffe = {100, 100, 100};
    in.Torsione = true;
    auto col = std::make_unique<TColonna>();
    TEsitoColonnaCA out;
    ASSERT_TRUE(VerificaColonnaCA(in, *col, out)) << out.Messaggio;
    for (int k = 0; k < out.NumBlocchi; ++k) {
        SCOPED_TRACE(k);
        const auto& b = out.Blocchi[static_cast<std::size_t>(k)];
        EXPECT_NEAR(b.CotTeta1, 2.13943, 2e-3);
        EXPECT_NEAR(b.TRd, 310304, 1e-3 * 310304);
        EXPECT_NEAR(b.CoeffTorsione, 3.10304, 1e-3 * 3.10304);
        EXPECT_NEAR(b.VRd1, 14624, 2e-3 * 14624);
        EXPECT_NEAR(b.Coeff2, 2.9248, 2e-3 * 2.9248);
        EXPECT_NEAR(b.Interazione, 0.452526, 1e-3 * 0.452526);
        EXPECT_NEAR(b.AreaStaffaTorsione, 0.0844936, 2e-3 * 0.0844936);
    }
}
