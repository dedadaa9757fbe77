// What a concrete jacket or a widening adds to an existing section.
// Reference values: riferimenti/contributo_consolidamento.py.
#include <gtest/gtest.h>

#include "checks/existing/UContributoConsolidamento.h"

namespace test_contributo_consolidamento {

using namespace checks;

TEST(ContributoConsolidamento, CamiciaEAllargamento)
{
    TEsistenteConsolidamento es;
    es.Bracci = 2;
    es.c = 30;
    es.se = 200;
    es.fye = 220;
    es.de = 6;
    es.fc = 15;
    // A 300 × 300 column in a 75 mm jacket.
    TSezioneConsolidabile pil;
    pil.B = pil.H = 300;
    TConsolidamentoIn cam;
    cam.Tipo = ConsolidamentoCamiciaPilastro;
    cam.fcj = 30;
    cam.fys = 450;
    cam.ds = 8;
    cam.ss = 100;
    cam.L1 = cam.L2 = 75;
    const TContributoConsolidamento c = CalcolaContributoConsolidamentoSezione(pil, cam, es);
    EXPECT_TRUE(c.Valido);
    EXPECT_DOUBLE_EQ(c.B, 450);
    EXPECT_DOUBLE_EQ(c.H, 450);
    EXPECT_NEAR(c.DiamEq, 11.561018, 1e-6);
    EXPECT_DOUBLE_EQ(c.PassoEq, 100);
    EXPECT_DOUBLE_EQ(c.fyEq, 450);
    EXPECT_NEAR(c.fcc, 23.333333, 1e-6);
    // A jacket with no stirrups gives no equivalent stirrup: not usable.
    TConsolidamentoIn senza = cam;
    senza.ss = 0;
    TEsistenteConsolidamento nessuna = es;
    nessuna.se = 0;
    EXPECT_FALSE(CalcolaContributoConsolidamentoSezione(pil, senza, nessuna).Valido);

    // A 300 × 600 beam widened by 100 mm on the left, 450 mm high.
    TSezioneConsolidabile tr;
    tr.B = 300;
    tr.H = 600;
    tr.hAnima = 600;
    TConsolidamentoIn all;
    all.Tipo = ConsolidamentoRingrossoTraveT;
    all.fcj = 30;
    all.fys = 450;
    all.ds = 8;
    all.ss = 150;
    all.L1 = 100;
    all.L3 = 450;
    es.de = 8;
    const TContributoConsolidamento a = CalcolaContributoConsolidamentoSezione(tr, all, es);
    EXPECT_TRUE(a.Valido);
    EXPECT_DOUBLE_EQ(a.B, 400);
    EXPECT_DOUBLE_EQ(a.H, 450);
    EXPECT_NEAR(a.PassoEq, 100.158983, 1e-6);
    EXPECT_NEAR(a.fcc, 18.000000, 1e-6);
    // Below two thirds of the web the widening does not count.
    all.L3 = 390;
    EXPECT_FALSE(CalcolaContributoConsolidamentoSezione(tr, all, es).Valido);
}

} // namespace test_contributo_consolidamento
