// Service, damage-limit and coupling-beam checks of RC beam spans against
// hand calculations: the cracked section's stresses, the crack width, the
// deflection of a simply supported and of a fixed-ended span, the diagonal
// bars of a coupling beam, and what each leaves in the span's record.
// Reference figures: riferimenti/campate_esercizio.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UTraveAccoppiamento.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/members/UVerificaCampataEsercizio.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/frames/UVerificatoriCA_Comune.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataPreFleSLU;
using checkdata::TCampataSLErfq;

namespace {

constexpr double AreaPhi16CE = std::numbers::pi * 1.6 * 1.6 / 4;
constexpr double fctmCE = 25.6, EcmCE = 314760, EsCE = 2.0e6;

// 30 x 50 cm, bars' axes 4 cm from the faces, 4 φ16 bottom, 2 φ16 top.
TSezioneEsercizioCA SezioneCE()
{
    TSezioneEsercizioCA s;
    s.AsInf = float(4 * AreaPhi16CE), s.AsSup = float(2 * AreaPhi16CE);
    s.DiamInf = s.DiamSup = 16;
    s.NInf = 4, s.NSup = 2;
    return s;
}

// A span of 600 cm with a section every 25 cm under a uniform load q
// (daN/cm): simply supported or with both ends fixed.
std::vector<TSezioneFrecciaCA> DiagrammaCE(double q, bool incastri)
{
    std::vector<TSezioneFrecciaCA> d;
    const double L = 600;
    for (int i = 0; i <= 24; ++i) {
        TSezioneFrecciaCA s;
        s.x = float(25.0 * i);
        s.M = q * s.x * (L - s.x) / 2 - (incastri ? q * L * L / 12 : 0.0);
        s.Sezione = SezioneCE();
        d.push_back(s);
    }
    return d;
}

double MezzeriaCE(const std::vector<double>& w) { return w[12]; }

// The span the record tests check: the same section and bars everywhere,
// the moments of a uniformly loaded simply supported span in every
// combination kind, scaled per kind.
TDatiEsercizioCampataCA CampataEsercizioCE(double q)
{
    TDatiEsercizioCampataCA in;
    in.Copriferro = 4;
    in.fctm = float(fctmCE), in.Ecm = float(EcmCE), in.Es = float(EsCE);
    in.DiamInf = in.DiamSup = 16;
    const auto d = DiagrammaCE(q, false);
    for (std::size_t k = 0; k < 3; ++k) {
        in.Carichi[k].clear();
        in.Tensioni[k] = in.Fessure[k] = in.Frecce[k] = true;
    }
    for (const auto& s : d) {
        in.Ascisse.push_back(s.x);
        in.NInf.push_back(4);
        in.NSup.push_back(2);
        for (std::size_t k = 0; k < 3; ++k)
            in.Carichi[k].push_back({{0, float(s.M), 0, 0, 0, 0, 0, 0}, {0, 0.5f * float(s.M), 0, 0, 0, 0, 0, 0}});
    }
    in.Posizioni = {0, 12, 24};
    return in;
}

} // namespace

// NTC 2018 4.1.2.2.5: n = 15, concrete in tension neglected.
TEST(CampateEsercizio, TensioniSezioneFessurata)
{
    const auto s = SezioneCE();
    struct {
        double M, x, I, sc, ss;
    } casi[] = {{1.2e6, 14.5211, 156838.3, 111.103, 3612.77}, {-0.8e6, 9.8908, 92510.1, 85.532, 4683.93}};
    for (const auto& c : casi) {
        const auto t = TensioniSezioneFessurataCA(s, c.M, 15);
        EXPECT_NEAR(t.x, c.x, 1e-3) << c.M;
        EXPECT_NEAR(t.Icr, c.I, 0.5) << c.M;
        EXPECT_NEAR(t.SigmaC, c.sc, 0.01) << c.M;
        EXPECT_NEAR(t.SigmaS, c.ss, 0.05) << c.M;
    }
    // With an axial force: compression moves the axis down and eases the
    // bars, tension lifts it and loads them (fibre integration by hand).
    struct {
        double M, N, x, sc, ss;
    } conN[] = {{1.2e6, 50000, 27.7181, 128.926, 1275.52}, {0.6e6, -30000, 1.3377, 7.268, 3639.85}};
    for (const auto& c : conN) {
        const auto t = TensioniSezioneFessurataCA(s, c.M, 15, c.N);
        EXPECT_NEAR(t.x, c.x, 2e-3) << c.N;
        EXPECT_NEAR(t.SigmaC, c.sc, 2e-3 * c.sc) << c.N;
        EXPECT_NEAR(t.SigmaS, c.ss, 2e-3 * c.ss) << c.N;
    }
    // A vanishing axial force gives the pure-bending figures.
    const auto t0 = TensioniSezioneFessurataCA(s, 1.2e6, 15, 1e-3);
    EXPECT_NEAR(t0.SigmaC, 111.103, 0.01);
    EXPECT_NEAR(t0.SigmaS, 3612.77, 0.05);
}

// EN 1992-1-1 7.3.4: αe = Es/Ecm, Ac,eff from 2.5 (h - d), kt 0.4 / 0.6;
// below the cracking moment there is no crack.
TEST(CampateEsercizio, AperturaFessure)
{
    const auto s = SezioneCE();
    const double c = 4 - 0.8;
    const auto f4 = AperturaFessureCampataCA(s, 1.0e6, c, 0.4, fctmCE, EsCE, EcmCE);
    EXPECT_TRUE(f4.Fessurata);
    EXPECT_NEAR(f4.SigmaS, 2928.48, 0.05);
    EXPECT_NEAR(f4.RhoEff, 0.026808, 1e-6);
    EXPECT_NEAR(f4.SrMax, 21.0261, 1e-3);
    EXPECT_NEAR(f4.Wk, 0.26088, 1e-4);
    const auto f6 = AperturaFessureCampataCA(s, 1.0e6, c, 0.6, fctmCE, EsCE, EcmCE);
    EXPECT_NEAR(f6.Wk, 0.23738, 1e-4);
    EXPECT_NEAR(MomentoFessurazioneCA(s, EsCE / EcmCE, fctmCE, true), 359319.9, 1.0);
    const auto f0 = AperturaFessureCampataCA(s, 323388, c, 0.4, fctmCE, EsCE, EcmCE);
    EXPECT_FALSE(f0.Fessurata);
    EXPECT_EQ(f0.Wk, 0.0);
}

// EN 1992-1-1 7.4.3 (7.18): the midspan deflection of the moment diagram,
// uncracked (the closed forms 5qL⁴/384EI and qL⁴/384EI) and cracked (an
// independent Simpson integration of the exact parabola).
TEST(CampateEsercizio, FrecciaAppoggiataEIncastrata)
{
    struct {
        double q;
        bool incastri;
        double E, beta, w;
    } casi[] = {
        {5, false, EcmCE, 1.0, -0.07745},  {5, true, EcmCE, 1.0, -0.01549},
        {25, false, EcmCE, 1.0, -1.52938}, {25, true, EcmCE, 1.0, -0.06017},
        {25, false, EcmCE / 3, 0.5, -1.97915},
    };
    for (const auto& c : casi) {
        const auto w = FrecceCampataCA(DiagrammaCE(c.q, c.incastri), c.E, EsCE / c.E, fctmCE, c.beta);
        EXPECT_NEAR(MezzeriaCE(w), c.w, 0.005 * std::fabs(c.w)) << c.q << " " << c.incastri << " " << c.beta;
        EXPECT_NEAR(w.front(), 0.0, 1e-12);
        EXPECT_NEAR(w.back(), 0.0, 1e-12);
    }
}

// The record: the three positions of every kind, their limits and ratios,
// the deflection ratio with its sign, and the codes when a check fails.
TEST(CampateEsercizio, RecordEsercizioECasiNonVerificati)
{
    auto c = std::make_unique<TCampata>();
    // q 25 daN/cm: midspan 1.125e6 daN·cm, σs about 3390 < 0.8 fyk.
    auto in = CampataEsercizioCE(25);
    in.Frecce[1] = false;      // frequent deflection off
    in.FrecciaMax = {1.0f / 250, 1.0f / 250, 1.0f / 250};
    TEsitoEsercizioCampataCA out;
    VerificaEsercizioCampataCA(in, *c, out);
    const auto sle = c->Mat_CA.SleB();
    const auto pf = c->Mat_CA.PreFle(0);
    EXPECT_TRUE(pf.Bool(TCampataPreFleSLU::EsitoVerificaSlu + 58));
    EXPECT_TRUE(c->Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerDeform));
    const auto t = TensioniSezioneFessurataCA(SezioneCE(), 1.125e6, 15);
    const auto r = sle.Comb(0);
    const std::size_t mezzo = TCampataSLErfq::Tensioni + 40;
    EXPECT_FLOAT_EQ(r.Get<float>(mezzo + 4), 1.125e6f);
    EXPECT_NEAR(r.Get<float>(mezzo + 24), t.SigmaC, 1e-3);
    EXPECT_NEAR(r.Get<float>(mezzo + 20), t.SigmaS, 1e-2);
    EXPECT_FLOAT_EQ(r.Get<float>(mezzo + 16), 150.0f);  // 0.60 fck
    EXPECT_FLOAT_EQ(r.Get<float>(mezzo + 12), 3600.0f); // 0.80 fyk
    EXPECT_NEAR(r.Get<float>(mezzo + 28), std::min(150 / t.SigmaC, 3600 / t.SigmaS), 1e-4);
    // The supports carry no moment: no demand.
    EXPECT_FLOAT_EQ(r.Get<float>(TCampataSLErfq::Tensioni + 28), 100000.0f);
    // Quasi-permanent: 0.45 fck.
    EXPECT_NEAR(sle.Comb(2).Get<float>(mezzo + 28), std::min(112.5 / t.SigmaC, 3600 / t.SigmaS), 1e-4);
    EXPECT_TRUE(sle.Comb(0).Bool(TCampataSLErfq::Defo_Eseguita));
    EXPECT_FALSE(sle.Comb(1).Bool(TCampataSLErfq::Defo_Eseguita));
    // Deflection: downwards, negative f/l; the short-term one as the
    // cracked hand value (1.52938 cm over 600 cm).
    EXPECT_NEAR(sle.Comb(0).Get<float>(TCampataSLErfq::Defo + 1), -1.52938 / 600, 0.005 * 1.52938 / 600);
    EXPECT_FLOAT_EQ(sle.Comb(0).Get<float>(TCampataSLErfq::Defo + 5), 0.0f);
    EXPECT_NEAR(out.CoeffFreccia[0], (1.0 / 250) / (1.52938 / 600), 0.01);
    EXPECT_NEAR(sle.Comb(2).Get<float>(TCampataSLErfq::Defo + 1), -1.97915 / 600, 0.005 * 1.97915 / 600);
    // Quasi-permanent cracks at 0.3 mm: the midspan's σs about 3390.
    const auto f = AperturaFessureCampataCA(SezioneCE(), 1.125e6, 3.2, 0.4, fctmCE, EsCE, EcmCE);
    const std::size_t fm = TCampataSLErfq::Fessurazione + 28;
    EXPECT_NEAR(sle.Comb(2).Get<float>(fm + 16), f.Wk, 1e-5);
    EXPECT_FLOAT_EQ(sle.Comb(2).Get<float>(fm + 12), 0.3f);
    EXPECT_EQ(out.Verificata, f.Wk <= 0.3 && t.SigmaC <= 112.5);
    EXPECT_EQ(c->Mat_CA.SleB().EsitoVerifiche(), out.Verificata);

    // Failing cases, one at a time: the stress of the characteristic
    // combination, the crack width of the frequent one, the deflection.
    struct {
        const char* caso;
        double q;
        std::array<bool, 3> tens, fess, frecce;
        float wk, freccia;
        std::size_t codice;
    } falliti[] = {
        {"tensioni", 35, {true, false, false}, {false, false, false}, {false, false, false}, 0.4f, 0.004f, 5},
        {"fessure", 25, {false, false, false}, {false, true, false}, {false, false, false}, 0.1f, 0.004f, 9},
        {"freccia", 25, {false, false, false}, {false, false, false}, {true, false, false}, 0.4f, 0.002f, 0},
    };
    for (const auto& k : falliti) {
        auto cc = std::make_unique<TCampata>();
        auto d = CampataEsercizioCE(k.q);
        d.Tensioni = k.tens, d.Fessure = k.fess, d.Frecce = k.frecce;
        d.WkMax = {k.wk, k.wk, k.wk};
        d.FrecciaMax = {k.freccia, k.freccia, k.freccia};
        TEsitoEsercizioCampataCA o;
        VerificaEsercizioCampataCA(d, *cc, o);
        EXPECT_FALSE(o.Verificata) << k.caso;
        EXPECT_FALSE(cc->Mat_CA.EsitoVerifiche(false, true)) << k.caso;
        // The codes are the check log's messages: 32 stresses of the
        // characteristic combination, 36 cracks of the frequent one, 13 the
        // characteristic deflection.
        if (k.codice == 5) {
            EXPECT_EQ(cc->Mat_CA.PreFle(0).B(TCampataPreFleSLU::EsitoVerificaSlu + 5), 32) << k.caso;
        } else if (k.codice == 9) {
            EXPECT_EQ(cc->Mat_CA.PreFle(0).B(TCampataPreFleSLU::EsitoVerificaSlu + 9), 36) << k.caso;
        } else {
            EXPECT_EQ(cc->Mat_CA.SleB().Comb(0).B(TCampataSLErfq::Defo), 13) << k.caso;
        }
    }

    // A run with every switch off leaves nothing of the earlier one.
    for (std::size_t k = 0; k < 3; ++k)
        in.Tensioni[k] = in.Fessure[k] = in.Frecce[k] = false;
    VerificaEsercizioCampataCA(in, *c, out);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(sle.Comb(k).Bool(TCampataSLErfq::Tens_Eseguita));
        EXPECT_FALSE(sle.Comb(k).Bool(TCampataSLErfq::Fess_Eseguita));
        EXPECT_FALSE(sle.Comb(k).Bool(TCampataSLErfq::Defo_Eseguita));
    }
    EXPECT_FALSE(pf.Bool(TCampataPreFleSLU::EsitoVerificaSlu + 58));
    EXPECT_FALSE(c->Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerDeform));
    EXPECT_TRUE(out.Verificata);
}

// EN 1998-1 (5.54), NTC 2018 7.4.4.6: the cage of φ16 at the inclination of
// the geometry (sin α 0.404648) needs As = VEd/(2 fyd sin α) = 12.631 cm²
// for VEd 400 kN; the design gives at least that and VRd = 2 As fyd sin α.
// Too much shear for the largest cage fails with code 192.
TEST(CampateEsercizio, TraveAccoppiamentoArmaturaDiagonale)
{
    TDatiCampataCA in;
    in.B = 30, in.H = 80, in.Luce = 120;
    in.fck = 250, in.fyk = 4500;
    in.Materiali.fyd = 4500 / 1.15;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.DiamMin = in.DiamMax = 16;
    in.Norma = vantor::TNormativa::DM2018;
    for (int i = 0; i < 5; ++i) {
        in.Ascisse.push_back(30.0f * i);
        in.Carichi.push_back({{0, 0, 0, 0, i == 4 ? -40000.0f : 39000.0f, 0, 0, 0}});
    }
    TEsitoCampataCA slu;
    slu.DiamInf = slu.DiamSup = 16;
    TDatiAccoppiamentoCA acc;
    acc.CopriferroNetto = 3;
    acc.fctd = 0.7f * 25.6f / 1.5f;
    auto c = std::make_unique<TCampata>();
    c->Mat_CA.TraAccB().SetBool(checkdata::TCampata_Mat_CA_Nor_TraAcc::Valida, true);
    ASSERT_TRUE(c->eDiAccoppiamento());
    float vEd = 0;
    EXPECT_TRUE(VerificaTaglioTraveAccoppiamentoCampataCA(in, acc, slu, *c, vEd));
    EXPECT_FLOAT_EQ(vEd, 40000.0f); // the larger end shear, as a magnitude
    const auto t = c->Mat_CA.TraAccB();
    using A = checkdata::TCampata_Mat_CA_Nor_TraAcc;
    EXPECT_TRUE(t.Bool(A::VerEseguita));
    const float seno = t.Get<float>(A::VerDatiOut + 40);
    const float area = t.Get<float>(A::VerDatiOut + 56);
    const float vRd = t.Get<float>(A::VerDatiOut + 4);
    EXPECT_NEAR(seno, 0.404648, 1e-5);
    EXPECT_NEAR(t.Get<float>(A::VerDatiOut + 36), 23.8691, 1e-3);
    EXPECT_GE(area, 12.6310f - 1e-3f);
    EXPECT_LT(area, 12.6310f + 4 * AreaPhi16CE); // no more than one bar per cage beyond the need
    EXPECT_NEAR(vRd, 2 * area * 4500 / 1.15 * seno, 0.5);
    EXPECT_NEAR(t.Get<float>(A::VerDatiOut + 8), vRd / 40000, 1e-5);
    EXPECT_TRUE(t.EsitoVerifiche());
    EXPECT_TRUE(c->Mat_CA.EsitoVerifiche(false, true));

    // Ten times the shear: no cage of φ16 carries it.
    for (auto& l : in.Carichi)
        for (auto& q : l)
            q.V1 *= 10;
    EXPECT_FALSE(VerificaTaglioTraveAccoppiamentoCampataCA(in, acc, slu, *c, vEd));
    EXPECT_FALSE(c->Mat_CA.TraAccB().EsitoVerifiche());
    EXPECT_EQ(c->Mat_CA.Taglio(0).B(checkdata::TCampataTaglioSLU::EsitoVerificaTaglio), 192);
    EXPECT_FALSE(c->Mat_CA.EsitoVerifiche(false, true));

    // An existing coupling beam under assessment on the last storey, its
    // steel known from tests at fym/FC 3666.67 (γs 1), its concrete at
    // fcm/FC 166.667: the diagonals' shear and hoops brittle at 3188.41,
    // their laps developing 3666.67 (107.04 cm for φ16, the cage flatter).
    // Before, the shear at 3666.67 and the laps at 3666.67/1.15 passed it
    // with 20 mm bars; now no cage up to 26 mm carries the 40000 daN
    // (riferimenti/trave_accoppiamento.py).
    for (auto& l : in.Carichi)
        for (auto& q : l)
            q.V1 /= 10;
    in.fyk = 4400 / 1.2f;
    in.Materiali.fyd = 4400 / 1.2f;
    in.fydFragile = in.fywdFragile = 4400 / 1.2f / 1.15f;
    in.fck = 200 / 1.2f;
    in.DiamMax = 26;
    acc.UltimoPiano = true;
    EXPECT_FALSE(VerificaTaglioTraveAccoppiamentoCampataCA(in, acc, slu, *c, vEd));
    {
        const auto te = c->Mat_CA.TraAccB();
        EXPECT_EQ(te.Get<uint8_t>(A::VerDatiOut + 52), 26);
        EXPECT_NEAR(te.Get<float>(A::VerDatiOut + 40), 0.115132, 1e-5);
        EXPECT_NEAR(te.Get<float>(A::VerDatiOut + 4), 31183.62, 0.5);
    }

    // A span that is not a coupling beam is left alone.
    auto o = std::make_unique<TCampata>();
    EXPECT_FALSE(VerificaTaglioTraveAccoppiamentoCampataCA(in, acc, slu, *o, vEd));
    EXPECT_FALSE(o->Mat_CA.TraAccB().Bool(A::VerEseguita));
}

// Damage-limit bending with the bars of the ultimate check: the SLD rows
// and the run flag; loads beyond the resisting moment fail the span.
TEST(CampateEsercizio, FlessioneSLDConLeBarreDelloSLU)
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 600;
    in.Inferiori = {4, 16};
    in.Superiori = {2, 16};
    in.Copriferro = 4;
    for (int i = 0; i <= 8; ++i) {
        const double x = 75.0 * i;
        in.Ascisse.push_back(float(x));
        in.Carichi.push_back({{0, float(25 * x * (600 - x) / 2), 0, 0, 0, 0, 0, 0}});
    }
    auto c = std::make_unique<TCampata>();
    TEsitoCampataCA slu;
    ASSERT_TRUE(VerificaCampataCA(in, *c, slu));
    // The resisting moment of 4 φ16 (hand: As fyd 0.9 d is about 1.27e6).
    const double mRd = slu.Sezioni[4].MRd;
    EXPECT_GT(mRd, 1.2e6);
    EXPECT_LT(mRd, 1.4e6);
    TDatiCampataCA sld = in;
    sld.StatoLimite = 1;
    double coeff = 0;
    EXPECT_TRUE(VerificaFlessioneSLDCampataCA(sld, slu, *c, coeff));
    const auto pf = c->Mat_CA.PreFle(0);
    EXPECT_TRUE(pf.Bool(TCampataPreFleSLU::EsitoVerificaSlu + 65));
    const std::size_t mezzo = TCampataPreFleSLU::ValResSezTrave_SLD + 140;
    EXPECT_FLOAT_EQ(pf.Get<float>(mezzo + 4), 1.125e6f);
    EXPECT_NEAR(pf.Get<float>(mezzo + 16), mRd, 1.0);
    EXPECT_NEAR(pf.Get<float>(mezzo + 24), mRd / 1.125e6, 1e-4);
    EXPECT_TRUE(c->Mat_CA.EsitoVerifiche(false, false));
    // 1.5 times the SLD moment: beyond the bars' resistance.
    for (auto& l : sld.Carichi)
        for (auto& q : l)
            q.M1 *= 1.5f;
    EXPECT_FALSE(VerificaFlessioneSLDCampataCA(sld, slu, *c, coeff));
    EXPECT_LT(coeff, 1.0);
    EXPECT_FALSE(c->Mat_CA.PreFle(0).EsitoVerifiche());
    EXPECT_EQ(c->Mat_CA.PreFle(0).B(TCampataPreFleSLU::EsitoVerificaSlu + 64), 51);
    EXPECT_FALSE(c->Mat_CA.EsitoVerifiche(false, false));
}

// The check run's span checker on a span of the calculated framed example
// whose member the model marks as a coupling beam: the diagonal bars take
// the place of the stirrups, the coupling-beam block holds a design whose
// resistance is 2 As fyd sin α of its own figures, and the span's outcome
// follows that block. Only properties are asserted: the example's sizes
// are being changed.
TEST(CampateEsercizio, TraveAccoppiamentoDelModelloNelVerificatore)
{
    auto e = esempio_test::EsempioCondiviso("campate_accoppiamento");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<TCampata>();
    bool trovata = false;
    for (int64_t i = 0; i < checkdata::TCampata::FileSize() && !trovata; ++i) {
        c->FileRead(i);
        trovata = c->Mater == checkdata::MatCA && c->Forma != u'F' && c->Piano >= 1 && c->Aste.Conta() >= 1;
    }
    checkdata::TCampata::FileChiudi();
    ASSERT_TRUE(trovata);
    const int glob = c->Aste.Id[1].Glob;
    int piano = 0, num = 0;
    nubrel::TAstaMovra a;
    e->Modello.GestioneAste.getAstaGlob(glob, piano, num, a);
    auto el = e->Modello.GestioneAste.Elem(piano, num);
    el.Asta.SottoTipo = nubrel::TTipoElementoAsta::TraveAccoppiamento;
    e->Modello.GestioneAste.Sostituisci(piano, num, el, 0, true);

    TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
    const bool ok = VerificaCampataCAModello(*c, r);
    using A = checkdata::TCampata_Mat_CA_Nor_TraAcc;
    const auto t = c->Mat_CA.TraAccB();
    ASSERT_TRUE(c->eDiAccoppiamento());
    EXPECT_TRUE(t.Bool(A::VerEseguita));
    EXPECT_FALSE(c->Mat_CA.Taglio(0).Bool(checkdata::TCampataTaglioSLU::Eseguita));
    const float vEd = t.Get<float>(A::VerDatiOut), vRd = t.Get<float>(A::VerDatiOut + 4);
    const float seno = t.Get<float>(A::VerDatiOut + 40), area = t.Get<float>(A::VerDatiOut + 56);
    EXPECT_GT(vEd, 0.0f);
    EXPECT_GT(seno, 0.0f);
    EXPECT_NEAR(vRd, 2 * area * seno * checks::MaterialiSezioneCA(e->Modello, c->Tipologia, c->Piano, false).Slu.fyd,
                1e-3 * vRd);
    // A beam of span over three depths need not be a coupling beam: the
    // advice code, which does not fail the check.
    EXPECT_EQ(t.Get<int32_t>(A::VerDatiOut + 24), 193);
    EXPECT_EQ(ok, c->EsitoVerifica == checkdata::EV_OK);
    EXPECT_EQ(ok, c->Mat_CA.EsitoVerifiche(false, true));
    EXPECT_EQ(t.EsitoVerifiche(), t.Get<int32_t>(A::VerDatiOut + 16) == 0 && t.Get<int32_t>(A::VerDatiOut + 20) == 0);
}

// A face laid in layers works at its bars' centroid, its outer layer the
// most stressed: 30 x 50 cm, first layer's axes 4.8 cm from the faces,
// 9 D20 bottom (6 + 3, the second layer 4 cm further in), 2 D20 top,
// M = 150 kNm, n = 15 (riferimenti/taglio_strati_campata.py, NTC 2018
// 4.1.2.2.5): sigma_c 99.394, sigma_s 1526.69 daN/cm² (the nine bars at
// the first layer's depth gave 94.53 and 1392.47, 5 % and 9 % low).
TEST(CampateEsercizio, BarreInStratiAlBaricentro)
{
    auto c = std::make_unique<TCampata>();
    TDatiEsercizioCampataCA in;
    in.Copriferro = 4.8f;
    in.fctm = float(fctmCE), in.Ecm = float(EcmCE), in.Es = float(EsCE);
    in.DiamInf = in.DiamSup = 20;
    for (std::size_t k = 0; k < 3; ++k) {
        in.Carichi[k].clear();
        in.Tensioni[k] = true;
    }
    for (int i = 0; i < 3; ++i) {
        in.Ascisse.push_back(300.0f * float(i));
        in.NInf.push_back(9);
        in.NSup.push_back(2);
        for (std::size_t k = 0; k < 3; ++k)
            in.Carichi[k].push_back({{0, 1.5e6f, 0, 0, 0, 0, 0, 0}});
    }
    in.Posizioni = {0, 1, 2};
    TEsitoEsercizioCampataCA out;
    VerificaEsercizioCampataCA(in, *c, out);
    const auto r = c->Mat_CA.SleB().Comb(0);
    for (std::size_t j = 0; j < 3; ++j) {
        const std::size_t e = TCampataSLErfq::Tensioni + 40 * j;
        EXPECT_NEAR(r.Get<float>(e + 24), 99.394, 0.01);
        EXPECT_NEAR(r.Get<float>(e + 20), 1526.69, 0.1);
    }
}

// One rule for the damage-limit resistance of columns and spans (NTC 2018
// 7.3.6.1, Tab. 7.3.III asks it of use classes III and IV whatever the
// preferences say): the checkers of the calculated framed example, with the
// preference off, write both members' SLD blocks under use class III and
// neither under class II; the rule itself over its cases, never at a step
// of the PGA search nor at another limit state's run.
TEST(CampateEsercizio, ResistenzaSldUnaRegolaPerPilastriECampate)
{
    auto e = esempio_test::EsempioCondiviso("resistenza_sld_regola");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto prefPrima = pref.Sld.EseguiResistenza;
    pref.Sld.EseguiResistenza = false;
    auto classeUso = [&](int k) {
        e->Modello.ModificaDatiGenerali([k](nubrel::TStrutturaDatiGenerali& d) { d.Sito.ClasseUso = k; });
    };
    auto colonna = std::make_unique<checkdata::TColonna>();
    checkdata::TColonna::FileApri(false);
    bool trovata = false;
    for (int64_t i = 0; i < checkdata::TColonna::FileSize() && !trovata; ++i) {
        colonna->FileRead(i);
        trovata = colonna->Mater == checkdata::MatCA && !colonna->Mat_CA.SezComp;
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_TRUE(trovata);
    auto campata = std::make_unique<TCampata>();
    checkdata::TCampata::FileApri(false);
    trovata = false;
    for (int64_t i = 0; i < checkdata::TCampata::FileSize() && !trovata; ++i) {
        campata->FileRead(i);
        trovata = campata->Mater == checkdata::MatCA && campata->Forma != u'F' && campata->Piano >= 1;
    }
    checkdata::TCampata::FileChiudi();
    ASSERT_TRUE(trovata);
    using PP = checkdata::TColonnaPreFleSLU;
    for (const int k : {3, 2}) {
        SCOPED_TRACE("classe d'uso " + std::to_string(k));
        classeUso(k);
        auto c = std::make_unique<checkdata::TColonna>(*colonna);
        auto t = std::make_unique<TCampata>(*campata);
        TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*c, r);
        VerificaCampataCAModello(*t, r);
        EXPECT_EQ(c->Mat_CA.PreFle(0).Bool(PP::EsitoVerificaSlu + 65), k == 3);
        EXPECT_EQ(t->Mat_CA.PreFle(0).Bool(TCampataPreFleSLU::VerSLDEseguite), k == 3);
        // The SLD shear beside the bending: the blocks keep its strut.
        const auto stc = checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
        const auto stt = checkdata::TStaffature::Leggi(t->Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
        ASSERT_GT(stc.NumBlocchi, 0);
        ASSERT_GT(stt.NumBlocchi, 0);
        EXPECT_EQ(checkdata::TBloccoStaffe::Leggi(stc.Sect[0].data()).CotTeta_sld >= 1.0f, k == 3);
        EXPECT_EQ(checkdata::TBloccoStaffe::Leggi(stt.Sect[0].data()).CotTeta_sld >= 1.0f, k == 3);
    }

    struct TCaso {
        const char* nome;
        vantor::TNormativa norma;
        int classe;
        bool preferenza, valutazione, esistente, passoPGA;
        uint8_t inviluppo;
        int zona;
        bool atteso;
    };
    const auto N18 = vantor::TNormativa::DM2018, N08 = vantor::TNormativa::DM2008;
    const TCaso casi[] = {
        {"preferenza", N18, 2, true, false, false, false, 0, 1, true},
        {"nessuna richiesta", N18, 2, false, false, false, false, 0, 1, false},
        {"classe III 2018", N18, 3, false, false, false, false, 0, 1, true},
        {"classe IV 2018", N18, 4, false, false, false, false, 0, 1, true},
        {"classe III 2008", N08, 3, false, false, false, false, 0, 1, false},
        {"valutazione", N18, 2, false, true, false, false, 0, 1, true},
        {"materiali da prove", N18, 2, false, false, true, false, 0, 1, true},
        {"passo PGA", N18, 3, true, true, false, true, 0, 1, false},
        {"corsa SLC", N18, 3, true, false, false, false, 8, 1, false},
        {"senza sisma", N18, 3, true, false, false, false, 0, 0, false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        e->Modello.ModificaDatiGenerali([&k](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = k.norma;
            d.Sito.ClasseUso = k.classe;
            d.Sito.ZonaSismica = k.zona;
            d.Codici.TipoIntervento =
                k.valutazione ? nubrel::TTipoCalcoloIndicatore::Vulnerabilita : nubrel::TTipoCalcoloIndicatore::Progetto;
        });
        pref.Sld.EseguiResistenza = k.preferenza;
        TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, k.inviluppo,
                           TTipoFaseVerifica::FaseVerColonne);
        r.PassoPGA = k.passoPGA;
        EXPECT_EQ(ResistenzaSldCA(r, k.esistente), k.atteso);
    }
    pref.Sld.EseguiResistenza = prefPrima;
}
