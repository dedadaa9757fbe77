// A direct footing under the damage-limit combinations: the bars carry the
// damage-limit cantilever moments too, and the bending and shear of the two
// sections are checked and written in the plinth record.
// References: tests/checks/riferimenti/geo_plinto_sld.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"

using namespace checks;

namespace {

// Footing 200 × 200 × 60 cm, C25/30 and B450C, centred loads.
TDatiCalcoloPlinto PlintoSldGeo()
{
    TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::DM2018;
    d.geometria.tipo = 12;
    d.geometria.Bx = d.geometria.By = 200;
    d.geometria.Hc = d.geometria.H = 60;
    d.geometria.pesoProprio = false;
    d.pilastroX = d.pilastroY = 40;
    d.famiglie[FamSluA1] = {{120000, 0, 0, 0, 0}};
    d.famiglie[FamSleR] = {{90000, 0, 0, 0, 0}};
    d.famiglie[FamSleQp] = {{85000, 0, 0, 0, 0}};
    d.famiglie[FamSldA1] = {{150000, 0, 0, 0, 0}};
    d.famiglie[FamSldA2] = {{100000, 0, 0, 0, 0}};
    d.EseguiSld = true;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.fctm = 25.6;
    d.Ecm = 314758;
    d.Es = 2.0e6;
    d.cop = 5;
    d.omo = 15;
    d.taglio.fck = 250;
    d.taglio.P5 = 1;
    d.taglio.P6 = 0.5;
    d.diamMinArm = 12;
    d.diamMaxArm = 26;
    d.passoMaxBarre = 30;
    d.tensioniSle[0] = d.tensioniSle[2] = true;
    d.fessureSle[2] = true;
    d.wkLim[2] = 0.3;
    return d;
}

float CampoSldGeo(const uint8_t* R, std::size_t off)
{
    float v = 0;
    std::memcpy(&v, R + off, 4);
    return v;
}

} // namespace

TEST(GeoPlintoSld, FlessioneETaglioComeAMano)
{
    const auto d = PlintoSldGeo();
    const TRisultatiPlinto r = CalcoloPlinto(d);
    const auto& s = r.sldDiretto;
    ASSERT_TRUE(s.eseguita);
    // The bars laid (the service checks ask for them): 8 φ20 in the lower
    // layer (d 54 cm), 8 φ22 in the upper one (d 51.9 cm).
    EXPECT_EQ(r.armaturaX.n, 8);
    EXPECT_EQ(r.armaturaX.fi, 20);
    EXPECT_NEAR(r.armaturaX.As, 25.132741, 1e-4);
    EXPECT_EQ(r.armaturaY.fi, 22);
    struct TAtteso {
        double MRd, cs, Aw, VRd, csV;
    };
    const TAtteso attesi[2] = {{5139978.12, 1.370661, 28.386457, 76344.74, 1.01793},
                               {5926108.11, 1.580295, 29.51481, 76292.44, 1.017233}};
    int k = 0;
    for (const auto& [Md, MRd, cs, Vd, t] : {std::tuple{s.MdX, s.MRdX, s.csX, s.VdX, s.taglioX},
                                             std::tuple{s.MdY, s.MRdY, s.csY, s.VdY, s.taglioY}}) {
        const TAtteso& e = attesi[k++];
        EXPECT_NEAR(Md, 3750000, 0.5);
        EXPECT_NEAR(MRd, e.MRd, 5);
        EXPECT_NEAR(cs, e.cs, 1e-5);
        EXPECT_NEAR(Vd, 75000, 0.01);
        EXPECT_NEAR(t.Aw, e.Aw, 1e-3);
        EXPECT_NEAR(t.VRd, e.VRd, 1.0);
        EXPECT_NEAR(t.cs, e.csV, 2e-5);
    }
    EXPECT_EQ(s.CodeErrorFlessione, 0);
    EXPECT_EQ(s.CodeErrorTaglio, 0);

    // Without the damage-limit checks nothing of them is made.
    auto e = d;
    e.EseguiSld = false;
    EXPECT_FALSE(CalcoloPlinto(e).sldDiretto.eseguita);

    // A larger damage-limit moment: the bars are designed for it; on the
    // bars of the first footing it fails with code 140.
    auto f = d;
    f.famiglie[FamSldA1] = {{400000, 0, 0, 0, 0}};
    TRisultatiPlinto g = CalcoloPlinto(f);
    // The bars are designed for it: they carry it.
    EXPECT_GE(g.sldDiretto.csX, 1.0);
    EXPECT_GT(g.armaturaX.As, r.armaturaX.As);
    // The same moment on the bars of the first footing.
    g.armaturaX = r.armaturaX;
    g.armaturaY = r.armaturaY;
    VerificaSldPlintoDiretto(f, g);
    EXPECT_LT(g.sldDiretto.csX, 1.0);
    EXPECT_EQ(g.sldDiretto.CodeErrorFlessione, 140);

    // The record: both sections, the least factor and the codes.
    TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = r;
    std::vector<uint8_t> blocco(checkdata::plinto::DimBlocco, 0);
    blocco[0] = 1;
    ScriviRisultatiPlintoAggiunti(blocco.data(), run);
    const uint8_t* R = blocco.data() + ris_plinto::Inizio;
    EXPECT_NEAR(CampoSldGeo(R, ris_plinto::MomsollX_SLD), 3750000, 1);
    EXPECT_NEAR(CampoSldGeo(R, ris_plinto::Coeff_sicSezX_SLD), attesi[0].cs, 1e-5);
    EXPECT_NEAR(CampoSldGeo(R, ris_plinto::Coeff_sicSezY_SLD), attesi[1].cs, 1e-5);
    EXPECT_NEAR(CampoSldGeo(R, ris_plinto::Mom_resY_SLD), attesi[1].MRd, 5);
    EXPECT_NEAR(CampoSldGeo(R, ris_plinto::CoeffSic_TaglioX_Sld), attesi[0].csV, 2e-5);
    EXPECT_NEAR(CampoSldGeo(R, ris_plinto::Vdy_SLD), 75000, 0.01);
    EXPECT_EQ(R[ris_plinto::JesitoSLUX_SLD], 1);
    EXPECT_EQ(R[ris_plinto::JesitoSLUY_SLD], 1);
    const auto a = LeggiRisultatiPlintoAggiunti(blocco.data());
    EXPECT_TRUE(a.sldCapo);
    // The least of the two sections.
    EXPECT_NEAR(a.CoeffSicSezSld, attesi[0].cs, 1e-5);
    EXPECT_NEAR(a.CoeffSicTaglioSld, attesi[1].csV, 2e-5);
    EXPECT_EQ(a.CodeErrorFlessioneSld, 0);
}
