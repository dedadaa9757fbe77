// Micropiles: the axial capacity by Bustamante and Doix, the steel tube in
// compression, tension, at the joint, in bending and shear, its buckling in
// soft soil and the growth of its wall. Expected values:
// tests/checks/riferimenti/micropali.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/foundations/Micropali.h"

using namespace checks;

namespace {

TTuboMicropalo Tubo889x8()
{
    TTuboMicropalo t;
    t.De = 88.9;
    t.t = 8;
    t.filetto = 2;
    t.fyk = 3550;
    t.ftk = 5100;
    t.fck = 250;
    return t;
}

} // namespace

// A micropile in sand with repeated injections, its head 100 cm down, and
// one in clay with a single injection: the shaft by layer with its expanded
// diameter, the base as 15 % of the shaft, the design values with ξ and the
// bored piles' factors.
TEST(Micropali, CapacitaBustamanteDoix)
{
    EXPECT_DOUBLE_EQ(CoefficienteEspansioneMicropalo(TTerrenoMicropalo::SabbiaMedia, TIniezioneMicropalo::Ripetuta),
                     1.4);
    EXPECT_DOUBLE_EQ(CoefficienteEspansioneMicropalo(TTerrenoMicropalo::Argilla, TIniezioneMicropalo::Globale), 1.2);
    EXPECT_DOUBLE_EQ(CoefficienteEspansioneMicropalo(TTerrenoMicropalo::Ghiaia, TIniezioneMicropalo::Ripetuta), 1.8);

    struct Caso {
        const char* nome;
        double Dd, testa, L;
        TIniezioneMicropalo iniezione;
        std::vector<TStratoMicropalo> strati;
        double Qs, Qb, Rcd, Rtd;
    };
    const Caso casi[] = {
        {"sabbia IRS", 20, 100, 1200, TIniezioneMicropalo::Ripetuta,
         {{500, TTerrenoMicropalo::SabbiaMedia, 1.5}, {1500, TTerrenoMicropalo::SabbiaGhiaiosa, 2.0}},
         203575.2040, 30536.2806, 117436.1080, 95800.0960},
        {"argilla IGU", 18, 0, 1000, TIniezioneMicropalo::Globale, {{2000, TTerrenoMicropalo::Argilla, 0.8}},
         54286.7211, 8143.0082, 31316.2955, 25546.6923},
    };
    for (const auto& c : casi) {
        TDatiCapacitaMicropalo d;
        d.Dd = c.Dd;
        d.testa = c.testa;
        d.L = c.L;
        d.iniezione = c.iniezione;
        d.strati = c.strati;
        const auto r = CapacitaMicropalo(d);
        ASSERT_TRUE(r.eseguita) << c.nome << ": " << r.messaggio;
        EXPECT_EQ(r.codice, 0);
        EXPECT_NEAR(r.Qs, c.Qs, c.Qs * 1e-8) << c.nome;
        EXPECT_NEAR(r.Qb, c.Qb, c.Qb * 1e-8) << c.nome;
        EXPECT_NEAR(r.Qlim, c.Qs + c.Qb, c.Qs * 1e-8) << c.nome;
        EXPECT_NEAR(r.Rcd, c.Rcd, c.Rcd * 1e-8) << c.nome;
        EXPECT_NEAR(r.Rtd, c.Rtd, c.Rtd * 1e-8) << c.nome;
    }
    // The sand pile crosses 400 cm of the first layer (the 100 cm above its
    // head lend nothing) and 800 cm of the second.
    TDatiCapacitaMicropalo d;
    d.Dd = 20;
    d.testa = 100;
    d.L = 1200;
    d.strati = casi[0].strati;
    const auto r = CapacitaMicropalo(d);
    ASSERT_EQ(r.quote.size(), 2u);
    EXPECT_DOUBLE_EQ(r.quote[0].spessore, 400);
    EXPECT_DOUBLE_EQ(r.quote[0].Ds, 28);
    EXPECT_DOUBLE_EQ(r.quote[1].spessore, 800);
}

// Bad layers: a zero-thickness layer, layers that stop above the tip, a
// pile without length: code 47 with the Italian reason, nothing computed.
TEST(Micropali, StratigrafiaErrata)
{
    TDatiCapacitaMicropalo d;
    d.Dd = 20;
    d.L = 1000;
    d.strati = {{500, TTerrenoMicropalo::Limo, 1.0}, {0, TTerrenoMicropalo::Argilla, 0.8},
                {1000, TTerrenoMicropalo::Argilla, 0.8}};
    auto r = CapacitaMicropalo(d);
    EXPECT_FALSE(r.eseguita);
    EXPECT_EQ(r.codice, 47);
    EXPECT_EQ(r.messaggio, "La stratigrafia assegnata non è corretta: lo strato 2 ha spessore nullo.");
    EXPECT_EQ(r.Qs, 0);

    d.strati = {{500, TTerrenoMicropalo::Limo, 1.0}, {300, TTerrenoMicropalo::Argilla, 0.8}};
    r = CapacitaMicropalo(d);
    EXPECT_EQ(r.codice, 47);
    EXPECT_EQ(r.messaggio,
              "La stratigrafia assegnata non è corretta: gli strati finiscono a 800 cm, sopra la punta del micropalo.");
    EXPECT_EQ(r.Rcd, 0);

    d.L = 0;
    EXPECT_EQ(CapacitaMicropalo(d).codice, 47);
}

// The tube 88.9 × 8 mm: body, threaded joint, shear; its buckling through
// 300 cm of soft soil (kh 0.2 daN/cm³ on a 20 cm borehole), without soil
// (Euler) and through a long soft layer, where the critical load tends to
// 2√(k·EI).
TEST(Micropali, TuboAssialeGiuntoInstabilita)
{
    const auto t = Tubo889x8();
    EXPECT_NEAR(AreaTuboMicropalo(t.De, t.t), 20.332388, 1e-6);
    EXPECT_NEAR(AreaNettaGiuntoMicropalo(t), 14.872300, 1e-6);
    EXPECT_NEAR(InerziaTuboMicropalo(t.De, t.t), 167.966109, 1e-6);

    const auto r = VerificaTuboMicropalo(t, {{30000, 0, 0, 5000, 0}, {-20000, 0, 0, 0, 0}}, 300, 0.2, 20);
    ASSERT_TRUE(r.eseguita) << r.messaggio;
    EXPECT_NEAR(r.NcRd, 68742.8344, 1e-3);
    EXPECT_NEAR(r.NgiuntoC, 50282.5368, 1e-3);
    EXPECT_NEAR(r.NgiuntoT, 54611.0842, 1e-3);
    EXPECT_NEAR(r.VRd, 19844.3470, 1e-3);
    EXPECT_NEAR(r.CoeffSicTaglio, 19844.3470 / 5000, 1e-6);
    // Compression governs at the joint: 50282.54 / 30000.
    EXPECT_NEAR(r.CoeffSicAssiale, 50282.5368 / 30000, 1e-6);
    EXPECT_NEAR(r.instabilita.Ncr, 75156.6705, 1e-3);
    EXPECT_EQ(r.instabilita.semionde, 1);
    EXPECT_NEAR(r.instabilita.lambda, 0.979997, 1e-6);
    EXPECT_NEAR(r.instabilita.chi, 0.551630, 1e-6);
    EXPECT_NEAR(r.instabilita.NbRd, 37920.5896, 1e-3);
    EXPECT_NEAR(r.CoeffSicInstabilita, 37920.5896 / 30000, 1e-6);
    EXPECT_DOUBLE_EQ(r.t, 8);
    EXPECT_EQ(r.CodicePreFle + r.CodiceTaglio + r.CodiceInstabilita + r.CodiceCamicia, 0);

    const auto euler = InstabilitaMicropalo(t, 300, 0, 20);
    EXPECT_NEAR(euler.Ncr, 38681.0444, 1e-3);
    EXPECT_NEAR(euler.NbRd, 24891.4762, 1e-3);
    const auto lungo = InstabilitaMicropalo(t, 1500, 0.2, 20);
    EXPECT_EQ(lungo.semionde, 5);
    EXPECT_NEAR(lungo.Ncr, 75156.6705, 1e-3);
    EXPECT_NEAR(lungo.Ncr, 75124.3053, 75124.3053 * 1e-3);
}

// Plastic N-M of the grout-filled tube at three axial forces, against a
// fine strip integration.
TEST(Micropali, PressoflessioneTuboRiempito)
{
    const auto t = Tubo889x8();
    struct Caso {
        double N, NRd, MRd;
    };
    for (const Caso c : {Caso{0, 74655.93, 181803.73}, Caso{30000, 74655.93, 151997.32},
                         Caso{-30000, -68742.87, 137628.20}}) {
        double NRd = 0, MRd = 0;
        ResistenzaSezioneMicropalo(t, c.N, false, NRd, MRd);
        EXPECT_NEAR(NRd, c.NRd, 0.05) << c.N;
        EXPECT_NEAR(MRd, c.MRd, c.MRd * 1e-4) << c.N;
    }
    // Beyond the squash load there is no moment left.
    double NRd = 0, MRd = 0;
    ResistenzaSezioneMicropalo(t, 80000, false, NRd, MRd);
    EXPECT_EQ(MRd, 0);
}

// The points A to E of the filled tube's domain as fractions of Mpl,Rd and
// Npl,Rd, against a strip integration (micropali_dominio.py, EN 1994-1-1
// §6.7.3.2): C at the grout's whole resistance, D the largest moment.
TEST(Micropali, DominioTuboRiempito)
{
    const auto t = Tubo889x8();
    const auto d = DominioSezioneMicropalo(t, false);
    EXPECT_DOUBLE_EQ(d.MA, 0);
    EXPECT_DOUBLE_EQ(d.NA, 1);
    EXPECT_DOUBLE_EQ(d.MB, 1);
    EXPECT_DOUBLE_EQ(d.NB, 0);
    EXPECT_NEAR(d.MC, 1.0, 1e-4);
    EXPECT_NEAR(d.NC, 0.079204, 1e-4);
    EXPECT_NEAR(d.MD, 1.002028, 1e-4);
    EXPECT_NEAR(d.ND, 0.039602, 1e-4);
    EXPECT_NEAR(d.ME, 0.807175, 1e-4);
    EXPECT_NEAR(d.NE, 0.432900, 1e-4);
    // The point between A and C lies between them; a tube without steel has
    // no domain.
    EXPECT_GT(d.NE, d.NC);
    EXPECT_LT(d.NE, d.NA);
    TTuboMicropalo vuoto = t;
    vuoto.fyk = 0;
    const auto z = DominioSezioneMicropalo(vuoto, false);
    EXPECT_EQ(z.NA, 0);
    EXPECT_EQ(z.MB, 0);
    // The checked tube keeps the domain of the wall it reached.
    const auto r = VerificaTuboMicropalo(t, {TAzioneMicropalo{30000, 50000, 0, 0, 0}}, 0, 0, 20);
    EXPECT_NEAR(r.Dominio_Sez_Comp.NC, 0.079204, 1e-4);
}

// The wall grows in 0.5 mm steps from 5 mm until 0.7·MRd(N) carries the
// moment: 10.5 mm (10 mm falls short, SF 0.984839).
TEST(Micropali, SpessoreCamiciaProgettato)
{
    auto t = Tubo889x8();
    t.t = 5;
    t.filetto = 0;
    const auto r = VerificaTuboMicropalo(t, {{40000, 120000, 0, 0, 0}}, 0, 0, 20);
    ASSERT_TRUE(r.eseguita) << r.messaggio;
    EXPECT_DOUBLE_EQ(r.t, 10.5);
    EXPECT_NEAR(r.CoeffSicPreFle, 1.040305, 1e-4);
    EXPECT_NEAR(r.MRd, 124836.63, 124836.63 * 1e-4);
    EXPECT_EQ(r.CodicePreFle, 0);
    // The same moment split on the two axes: a round tube bends about the
    // resultant, so 120000/√2 on each axis is the same check.
    const double m = 120000 / std::sqrt(2.0);
    const auto b = VerificaTuboMicropalo(t, {{40000, m, m, 0, 0}}, 0, 0, 20);
    EXPECT_DOUBLE_EQ(b.t, 10.5);
    EXPECT_NEAR(b.CoeffSicPreFle, r.CoeffSicPreFle, 1e-9);
}

// Limits of the growth. A 60 mm tube that always fails is grown from 5 mm
// to 14.5 mm and no further (the core radius then falls below half the
// outer radius plus 0.5 mm); with a largest wall of 8 mm it stops there and
// reports the failure (160) without 168, unless it may go beyond, when 168
// reports the wall above the largest. No actions: the start values, and the
// wall stays.
TEST(Micropali, LimitiDellaCrescitaDelTubo)
{
    TTuboMicropalo t = Tubo889x8();
    t.De = 60;
    t.t = 5;
    t.filetto = 0;
    const std::vector<TAzioneMicropalo> forte = {{0, 1e7, 0, 0, 0}};
    t.tMax = 20;
    auto r = VerificaTuboMicropalo(t, forte, 0, 0, 20);
    EXPECT_DOUBLE_EQ(r.t, 14.5);
    EXPECT_EQ(r.CodicePreFle, 160);
    EXPECT_EQ(r.CodiceCamicia, 0);
    EXPECT_EQ(r.messaggio, "Verifica pressoflessione del micropalo non soddisfatta!");

    t.tMax = 8;
    r = VerificaTuboMicropalo(t, forte, 0, 0, 20);
    EXPECT_DOUBLE_EQ(r.t, 8);
    EXPECT_EQ(r.CodicePreFle, 160);
    EXPECT_EQ(r.CodiceCamicia, 0);

    t.oltreMassimo = true;
    r = VerificaTuboMicropalo(t, forte, 0, 0, 20);
    EXPECT_DOUBLE_EQ(r.t, 14.5);
    EXPECT_EQ(r.CodicePreFle, 160);
    EXPECT_EQ(r.CodiceCamicia, 168);

    // A shear beyond the tube: grown, then 161.
    t.oltreMassimo = false;
    t.tMax = 6;
    r = VerificaTuboMicropalo(t, {{0, 0, 0, 1e6, 0}}, 0, 0, 20);
    EXPECT_DOUBLE_EQ(r.t, 6);
    EXPECT_EQ(r.CodiceTaglio, 161);
    EXPECT_EQ(r.CodicePreFle, 0);

    r = VerificaTuboMicropalo(t, {{0, 0, 0, 0, 0}}, 0, 0, 20);
    EXPECT_DOUBLE_EQ(r.t, 5);
    EXPECT_EQ(r.CoeffSicPreFle, 1e10);
    EXPECT_EQ(r.CoeffSicTaglio, 100);
    EXPECT_EQ(r.CoeffSicAssiale, 100);
}

// Data that cannot be a micropile are refused with the Italian reason.
TEST(Micropali, DatiDelTuboRifiutati)
{
    auto t = Tubo889x8();
    t.t = 40;
    auto r = VerificaTuboMicropalo(t, {{1000, 0, 0, 0, 0}}, 0, 0, 20);
    EXPECT_FALSE(r.eseguita);
    EXPECT_EQ(r.CodiceDati, 100);
    EXPECT_EQ(r.messaggio,
              "Verifica del micropalo non eseguita: lo spessore del tubo lascia un foro interno inferiore a 10 mm.");
    t = Tubo889x8();
    r = VerificaTuboMicropalo(t, {{1000, 0, 0, 0, 0}}, 0, 0, 8);
    EXPECT_EQ(r.messaggio, "Verifica del micropalo non eseguita: il tubo è più largo della perforazione.");
    t.filetto = 8;
    r = VerificaTuboMicropalo(t, {{1000, 0, 0, 0, 0}}, 0, 0, 20);
    EXPECT_EQ(r.CodiceDati, 100);
    t = Tubo889x8();
    t.fyk = 0;
    EXPECT_EQ(VerificaTuboMicropalo(t, {}, 0, 0, 20).CodiceDati, 100);
}

// Service stresses of the grout-filled tube 88.9 × 8 mm (n = 15): the
// cracked elastic section against a fibre solution of the same section,
// grout wholly pressed, partly pressed, in pure bending and with a pulling
// force (tube alone). Reference: riferimenti/micropali_esercizio.py.
TEST(Micropali, TensioniEsercizioSezioneFessurata)
{
    struct Caso {
        double N, M, sc, smax, smin;
        int caso;
    };
    const Caso casi[] = {
        {60000, 0, 173.0478, 2595.7164, 2595.7164, 0},
        {60000, 20000, 200.4731, 3097.3855, 2094.0473, 0},
        {20000, 150000, 263.8909, 4645.7010, -2992.3337, 1},
        {0, 100000, 137.1365, 2521.1555, -2636.2393, 1},
        {-30000, 60000, 0, 112.3422, -3063.2992, 2},
        {-30000, 0, 0, -1475.4785, -1475.4785, 2},
    };
    TTuboMicropalo t = Tubo889x8();
    t.Es = 2.1e6;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.N);
        SCOPED_TRACE(c.M);
        const auto s = TensioniEsercizioMicropalo(t, c.N, c.M, 15);
        EXPECT_EQ(s.caso, c.caso);
        // The fibre grid of the reference is good to about 1e-4.
        EXPECT_NEAR(s.sigmaC, c.sc, 2e-4 * std::max(c.sc, 100.0));
        EXPECT_NEAR(s.sigmaSMax, c.smax, 2e-4 * std::max(std::fabs(c.smax), 1000.0));
        EXPECT_NEAR(s.sigmaSMin, c.smin, 2e-4 * std::max(std::fabs(c.smin), 1000.0));
    }
    // The sign of the moment is the sense of bending only.
    const auto a = TensioniEsercizioMicropalo(t, 20000, -150000, 15);
    EXPECT_NEAR(a.sigmaSMax, 4645.7010, 1.0);
    // Nothing acting: nothing stressed; a tube without size: nothing computed.
    const auto z = TensioniEsercizioMicropalo(t, 0, 0, 15);
    EXPECT_EQ(z.sigmaC, 0);
    EXPECT_EQ(z.sigmaSMax, 0);
    t.t = 50;
    const auto v = TensioniEsercizioMicropalo(t, 20000, 150000, 15);
    EXPECT_EQ(v.sigmaSMax, 0);
    EXPECT_TRUE(std::isfinite(v.sigmaC));
}

// The service check of a family: rare limits 0.60·fck on the grout and
// 0.8·fyk on the tube (NTC 2018 §4.1.2.2.5). The 8 mm wall carries N 20 000
// daN with M 60 000 daN·cm; with M 150 000 daN·cm (tube 4645.7 daN/cm²,
// grout 263.9 daN/cm²) it fails and the wall grows until it passes; capped
// at 8 mm it keeps failing with the family's code.
TEST(Micropali, VerificaEsercizioFamiglia)
{
    TTuboMicropalo t = Tubo889x8();
    t.Es = 2.1e6;
    const auto ok = VerificaEsercizioMicropalo(t, {{20000, 60000, 0, 0, 0}}, 15, 150, 2840, 163);
    ASSERT_TRUE(ok.eseguita);
    EXPECT_DOUBLE_EQ(ok.t, 8);
    EXPECT_GE(ok.CoeffSic, 1);
    EXPECT_EQ(ok.codice, 0);
    const std::vector<TAzioneMicropalo> forte = {{20000, 60000, 0, 0, 0}, {20000, 90000, 120000, 0, 0}};
    t.tMax = 8;
    const auto ko = VerificaEsercizioMicropalo(t, forte, 15, 150, 2840, 163);
    EXPECT_DOUBLE_EQ(ko.t, 8);
    EXPECT_NEAR(ko.M, 150000, 1e-6);
    EXPECT_NEAR(ko.sigmaSMax, 4645.7010, 1.0);
    EXPECT_NEAR(ko.CoeffSic, std::min(150 / 263.8909, 2840 / 4645.7010), 1e-4);
    EXPECT_EQ(ko.codice, 163);
    t.tMax = 0;
    const auto cresce = VerificaEsercizioMicropalo(t, forte, 15, 150, 2840, 163);
    EXPECT_GT(cresce.t, 8);
    if (cresce.codice == 0) {
        EXPECT_GE(cresce.CoeffSic, 1);
        // Half a millimetre less would not pass.
        TTuboMicropalo m = t;
        m.t = cresce.t - 0.5;
        m.tMax = m.t;
        EXPECT_LT(VerificaEsercizioMicropalo(m, forte, 15, 150, 2840, 163).CoeffSic, 1);
    }
    // No limit given: nothing fails.
    const auto libero = VerificaEsercizioMicropalo(t, forte, 15, 0, 0, 164);
    EXPECT_EQ(libero.codice, 0);
    EXPECT_DOUBLE_EQ(libero.CoeffSic, 100);
}

// The tube's shear under a service family (reference:
// riferimenti/geo_micropali_taglio.py): τ = V/(A/2) of the largest
// resultant shear against 0.8·fyk/√3; too much shear on a wall that may not
// grow fails the family with its code, with no limit nothing is checked.
TEST(Micropali, TaglioEsercizioTubo)
{
    TTuboMicropalo t = Tubo889x8();
    t.Es = 2.1e6;
    t.tMax = 8;
    const auto ok = VerificaEsercizioMicropalo(t, {{20000, 60000, 0, 1000, 1000}, {20000, 60000, 0, 3000, 4000}}, 15,
                                               150, 2840, 163);
    ASSERT_TRUE(ok.eseguita);
    EXPECT_NEAR(ok.Vsd, 5000, 1e-9);
    EXPECT_NEAR(ok.tau, 491.826153, 1e-5);
    EXPECT_NEAR(ok.tauAmm, 1639.674764, 1e-5);
    EXPECT_NEAR(ok.CoeffSicTaglio, 3.333850, 1e-5);
    EXPECT_EQ(ok.codice, 0);
    const auto ko = VerificaEsercizioMicropalo(t, {{20000, 60000, 0, 12000, 16000}}, 15, 150, 2840, 163);
    EXPECT_NEAR(ko.CoeffSicTaglio, 0.833463, 1e-5);
    EXPECT_NEAR(ko.CoeffSic, 0.833463, 1e-5);
    EXPECT_EQ(ko.codice, 163);
    // The wall free to grow: it grows until the shear passes.
    t.tMax = 0;
    const auto cresce = VerificaEsercizioMicropalo(t, {{20000, 60000, 0, 12000, 16000}}, 15, 150, 2840, 163);
    EXPECT_GT(cresce.t, 8);
    EXPECT_GE(cresce.CoeffSicTaglio, 1);
    // No tube limit (the frequent family): no shear check.
    const auto libero = VerificaEsercizioMicropalo(t, {{20000, 60000, 0, 12000, 16000}}, 15, 150, 0, 164);
    EXPECT_DOUBLE_EQ(libero.CoeffSicTaglio, 100);
    EXPECT_DOUBLE_EQ(libero.tauAmm, 0);
}
