// Micropile sections on the composite-section check: a tube 139.7 x 10 in
// grout, a profile, both; the wall grown; the passes and their codes.
// Expected values: tests/checks/riferimenti/composte_micropali.py.
#include <gtest/gtest.h>

#include "checks/foundations/Pali_Micropali.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

TMicropalo Tubo1397()
{
    TMicropalo m;
    m.D = 20;
    m.D_Cam = 139.7, m.Spes_MinCam = 10;
    m.fyk = 3550, m.fck = 250;
    return m;
}

TMicropalo ConProfilo(TTipoMicropalo tipo)
{
    auto m = Tubo1397();
    m.Tipo_MicroP = tipo;
    m.h = 80, m.b = 46, m.tw = 3.8, m.tf = 5.2;   // IPE 80
    return m;
}

} // namespace

TEST(MicropaliComposti, SezioniDelTuboInMalta)
{
    std::vector<TRisultatiM> sez;
    double t = 0;
    // Two sections: the head governs with its moment; the shear is the pile's largest.
    const auto r = VerificaSezioniMicropalo(false, true, 10, 0, 0, false, Tubo1397(),
                                            {{30000, 300000, 0, 2000, 0}, {30000, 100000, 0, 0, 0}}, sez, t);
    ASSERT_EQ(sez.size(), 2u);
    EXPECT_EQ(r.Sezione, 1);
    EXPECT_NEAR(r.Nrd_SigmaCls, 153703.9, 5);
    EXPECT_NEAR(r.MrdX_SigmaAcc_Max, 401960.6, 40);
    EXPECT_NEAR(r.CoeffSicPreFle, 1.33987, 1.5e-4);
    EXPECT_NEAR(r.VRd_Tau_limiteCarp, 39768.4, 0.5);
    EXPECT_NEAR(r.CoeffSicTaglio, 19.8842, 1e-4);
    EXPECT_DOUBLE_EQ(t, 10);
    // From 6 mm the wall grows by half millimetres until the section passes.
    const auto g = VerificaSezioniMicropalo(false, true, 6, 0, 0, false, Tubo1397(), {{30000, 500000, 0, 0, 0}}, sez, t);
    EXPECT_DOUBLE_EQ(g.Spes_Cam, 13.5);
    EXPECT_DOUBLE_EQ(t, 13.5);
    EXPECT_NEAR(g.CoeffSicPreFle, 1.02674, 1.5e-4);
}

TEST(MicropaliComposti, ProfiloETuboConProfilo)
{
    std::vector<TRisultatiM> sez;
    double t = 0;
    const auto p = VerificaSezioniMicropalo(false, true, 10, 0, 0, false, ConProfilo(TTipoMicropalo::Profilo),
                                            {{30000, 100000, 0, 2000, 1000}}, sez, t);
    EXPECT_DOUBLE_EQ(p.Spes_Cam, 0);   // no tube to grow
    EXPECT_NEAR(p.VRd_Tau_limiteCarp, 9338.3, 0.5);
    EXPECT_NEAR(p.CoeffSicTaglio, 4.6692, 1e-4);
    const auto e = VerificaSezioniMicropalo(false, true, 10, 0, 0, false, ConProfilo(TTipoMicropalo::TuboEProfilo),
                                            {{30000, 300000, 0, 2000, 1000}}, sez, t);
    EXPECT_NEAR(e.VRd_Tau_limiteCarp, 49106.8, 0.5);
    // The profile adds to the tube's resisting moment.
    const auto solo = VerificaSezioniMicropalo(false, true, 10, 0, 0, false, Tubo1397(), {{30000, 300000, 0, 0, 0}}, sez, t);
    EXPECT_GT(e.MrdX_SigmaAcc_Max, solo.MrdX_SigmaAcc_Max);
    // A profile that no wall lets inside the tube, a tube wider than the hole.
    auto f = ConProfilo(TTipoMicropalo::TuboEProfilo);
    f.h = 140;
    EXPECT_THROW(VerificaSezioniMicropalo(false, true, 10, 0, 0, false, f, {{1, 1, 0, 0, 0}}, sez, t), vantor::EMovra);
    auto h = Tubo1397();
    h.D = 12;
    EXPECT_THROW(VerificaMicropalo(h, {}), vantor::EMovra);
}

TEST(MicropaliComposti, PassiECodici)
{
    TPassiMicropalo p;
    p.slu = {{{30000, 300000, 0, 2000, 0}}};
    p.sleR = {{{20000, 200000, 0, 0, 0}}};
    p.eseguiR = true;
    p.limClsR = 150, p.limAccR = 2840;
    auto e = VerificaMicropalo(Tubo1397(), p);
    EXPECT_NEAR(e.RisultSLU_TA.CoeffSicPreFle, 1.33987, 1.5e-4);
    EXPECT_NEAR(e.RisultSLE_R.Nrd_SigmaCls, -113.92, 0.15);
    EXPECT_NEAR(e.RisultSLE_R.MrdX_SigmaAcc_Max, 1135.8, 1.5);
    EXPECT_NEAR(e.RisultSLE_R.MrdX_SigmaAcc_Min, -1928.1, 2.5);
    EXPECT_NEAR(e.RisultSLE_R.CoeffSicPreFle, 1.3168, 2e-3);
    EXPECT_EQ(e.RisultSLE_R.Coderror_PreFle, 0);
    EXPECT_EQ(e.RisultSLU_TA.Coderror_PreFle, 0);
    // A rare limit too low for the largest wall: 163 (162 under the older
    // codes); without a largest wall the tube grows until it passes.
    p.limAccR = 1000;
    auto c = Tubo1397();
    c.Spes_MAxCam = 10;
    EXPECT_EQ(VerificaMicropalo(c, p).RisultSLE_R.Coderror_PreFle, 163);
    p.normativaStorica = true;
    EXPECT_EQ(VerificaMicropalo(c, p).RisultSLE_R.Coderror_PreFle, 162);
    e = VerificaMicropalo(Tubo1397(), p);
    EXPECT_EQ(e.RisultSLE_R.Coderror_PreFle, 0);
    EXPECT_GT(e.SpessoreRichiesto, 10);
    EXPECT_GE(e.RisultSLU_TA.Spes_Cam, e.SpessoreRichiesto);
    // The wall capped at 8 mm: 160 at 8 mm; allowed beyond: it passes at
    // 13.5 mm and 168 says the wall exceeds the largest one.
    TPassiMicropalo q;
    q.slu = {{{30000, 500000, 0, 0, 0}}};
    auto m = Tubo1397();
    m.Spes_MinCam = 6, m.Spes_MAxCam = 8;
    e = VerificaMicropalo(m, q);
    EXPECT_EQ(e.RisultSLU_TA.Coderror_PreFle, 160);
    EXPECT_EQ(e.RisultSLU_TA.CoderrorCamicia, 0);
    EXPECT_DOUBLE_EQ(e.SpessoreRichiesto, 8);
    m.Eseg_oltre_spess_max = true;
    e = VerificaMicropalo(m, q);
    EXPECT_EQ(e.RisultSLU_TA.Coderror_PreFle, 0);
    EXPECT_EQ(e.RisultSLU_TA.CoderrorCamicia, 168);
    EXPECT_DOUBLE_EQ(e.SpessoreRichiesto, 13.5);
    // A pile without actions passes with the start factors and the least wall.
    TPassiMicropalo z;
    z.slu = {{{0, 0, 0, 0, 0}}};
    e = VerificaMicropalo(Tubo1397(), z);
    EXPECT_DOUBLE_EQ(e.RisultSLU_TA.CoeffSicPreFle, 1e10);
    EXPECT_DOUBLE_EQ(e.RisultSLU_TA.CoeffSicTaglio, 100);
    EXPECT_DOUBLE_EQ(e.SpessoreRichiesto, 10);
}
