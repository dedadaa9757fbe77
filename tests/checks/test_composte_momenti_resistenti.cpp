// Resisting moments of composite sections: the points A, E, C, D, B of one
// section of each of the six kinds about both axes, and one action's moment
// resistances with shear and biaxial bending, against the plastic moduli of
// tests/checks/riferimenti/composte_momenti_resistenti.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/composite/USezioneComposta.h"

using namespace checks;

namespace {

void Piatti(TSezCompDati& d, double h, double b, double tw, double tf) { d.h = h, d.b = b, d.tw = tw, d.tf = tf; }

// The sections of the script, the profiles as three plates (no fillets).
TSezCompDati Sezione(int tipo)
{
    TSezCompDati d;
    d.Tipo = static_cast<TTipoSezComp>(tipo);
    d.fsk = 450;
    switch (tipo) {
    case 1: d.D = 219.1, d.t = 8, d.fy = 355, d.fck = 30; break;
    case 2:
        d.B = 250, d.H = 150, d.t = 8, d.Ro = 0, d.fy = 355, d.fck = 30;
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                d.Barre.push_back({sx * 100.0, sy * 30.0, 16});
        break;
    case 3:
        Piatti(d, 200, 200, 9, 15);
        d.Bc = d.Hc = 400, d.fy = 275, d.fck = 25;
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                d.Barre.push_back({sx * 160.0, sy * 160.0, 16});
        break;
    case 4:
        Piatti(d, 300, 300, 11, 19);
        d.fy = 355, d.fck = 25;
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                d.Barre.push_back({sx * 115.0, sy * 115.0, 20});
        break;
    case 5:
        Piatti(d, 200, 200, 9, 15);
        d.Dc = 400, d.fy = 275, d.fck = 25;
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                d.Barre.push_back({sx * 120.0, sy * 120.0, 16});
        break;
    default:
        Piatti(d, 200, 200, 9, 15);
        d.D = 406.4, d.t = 10, d.fy = 355, d.fck = 30;
    }
    d.Ecm = 22000 * std::pow((d.fck + 8) / 10, 0.3);
    d.L0 = 3000;
    return d;
}

} // namespace

TEST(MomentiResistentiComposte, PuntiDelPoligonoDeiSeiTipiAMano)
{
    struct Caso {
        int tipo;
        bool asseX;
        double hn, NA, NC, ND, NE, MB, MD, ME;
    };
    const Caso casi[] = {
        {1, true, 21.70278, 2441719, 647947.4, 323973.7, 1336977, 1.310325e+08, 1.345536e+08, 1.006585e+08},
        {2, true, 19.71202, 3002998, 611035, 305517.5, 1346154, 1.369954e+08, 1.400066e+08, 1.134276e+08},
        {2, false, 22.63252, 3002998, 611035, 305517.5, 1301967, 2.177861e+08, 2.212434e+08, 1.844663e+08},
        {3, true, 86.88443, 4435447, 2148598, 1074299, 3805944, 2.663045e+08, 3.207704e+08, 1.04477e+08},
        {3, false, 32.66004, 4435447, 2148598, 1074299, 3652308, 2.280446e+08, 2.400984e+08, 1.244322e+08},
        {4, true, 45.73558, 6375273, 1054869, 527434.7, 1656072, 6.839435e+08, 6.960047e+08, 6.407761e+08},
        {4, false, 2.60003, 6375273, 1054869, 527434.7, 3725158, 3.882905e+08, 3.889761e+08, 3.007537e+08},
        {5, true, 82.37617, 3949016, 1662167, 831083.7, 3786355, 2.366833e+08, 2.706323e+08, 2.684511e+07},
        {5, false, 21.06456, 3949016, 1662167, 831083.7, 3342705, 1.844373e+08, 1.899603e+08, 8.081677e+07},
        {6, true, 40.34891, 8950926, 2194677, 1097338, 6215858, 8.087972e+08, 8.309514e+08, 4.64251e+08},
        {6, false, 14.54123, 8950926, 2194677, 1097338, 5921117, 7.216239e+08, 7.270822e+08, 4.982491e+08},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << (c.asseX ? " x" : " y"));
        const auto p = CalcolaMomentiResistenti(Sezione(c.tipo), c.asseX);
        const double v[9] = {p.hn, p.A.N, p.C.N, p.D.N, p.E.N, p.B.M, p.D.M, p.E.M, p.C.M};
        const double a[9] = {c.hn, c.NA, c.NC, c.ND, c.NE, c.MB, c.MD, c.ME, c.MB};
        const char* nomi[9] = {"hn", "NA", "NC", "ND", "NE", "MB", "MD", "ME", "MC"};
        // Within 4e-6: the engine finds a circle's edge, from which E is
        // placed, by the area beyond it (a few 1e-4 mm inside).
        for (int j = 0; j < 9; ++j)
            EXPECT_NEAR(v[j], a[j], 4e-6 * std::fabs(a[j])) << nomi[j];
        EXPECT_DOUBLE_EQ(p.A.M, 0.0);
        EXPECT_DOUBLE_EQ(p.B.N, 0.0);
    }
    // The round tube bends alike about both axes.
    const auto d1 = Sezione(1);
    EXPECT_NEAR(CalcolaMomentiResistenti(d1, false).B.M, 1.310325e+08, 2e-6 * 1.310325e+08);
}

// One action on a short RHS column (χ = 1, no second-order growth): μ on
// the line E–C, αM 0.9 (S355), the shear with Mx over half the webs'
// resistance lowering that moment by 1 − ρ, and the biaxial check on the
// same lowered resistance.
TEST(MomentiResistentiComposte, TaglioEFlessioneDeviataSuUnaSezione)
{
    auto d = Sezione(2);
    d.L0 = 500;
    TAzioneSezComp a{1000e3, 40e6, 60e6, 360e3, 0};
    const auto r = VerificaSezioneComposta(d, {a});
    ASSERT_EQ(r.Azioni.size(), 1u);
    const auto& e = r.Azioni[0];
    EXPECT_DOUBLE_EQ(e.Chi, 1.0);
    EXPECT_DOUBLE_EQ(e.MEdX, 40e6);
    EXPECT_DOUBLE_EQ(e.MEdY, 60e6);
    EXPECT_NEAR(e.MuX, 0.9089741, 1e-6);
    EXPECT_NEAR(e.MuY, 0.9138715, 1e-6);
    EXPECT_NEAR(e.VplRdX, 449739.4, 0.1);
    EXPECT_NEAR(e.MRdX, 7.160174e7, 100);
    EXPECT_NEAR(e.MRdY, 1.791256e8, 100);
    EXPECT_NEAR(e.FsX, 1.790044, 1e-6);
    EXPECT_NEAR(e.FsY, 2.985427, 1e-6);
    EXPECT_NEAR(e.FsXY, 1.243402, 1e-6);
    EXPECT_EQ(e.Codice, SC_Verificata);
    // S460: αM 0.8 on the polygon of its own strengths.
    auto s = d;
    s.fy = 460;
    const auto q = VerificaSezioneComposta(s, {{1000e3, 40e6, 0, 0, 0}});
    EXPECT_NEAR(q.Azioni[0].MRdX, 0.8 * q.Azioni[0].MuX * q.PolX.B.M, 1e-6 * q.PolX.B.M);
}

// The buckling curve of a filled tube by its bars: a up to 3 % of the
// concrete, b above it (CHS 219.1 x 8, bars of 16 mm on a ring of 80 mm).
TEST(MomentiResistentiComposte, CurvaDiInstabilitaDelTuboConLeBarre)
{
    const struct {
        int n;
        double rho, alfa, lambda, chi, NbRd;
    } casi[] = {{4, 0.02546, 0.21, 0.6888, 0.8529, 2337303}, {6, 0.03868, 0.34, 0.6966, 0.7856, 2270159}};
    for (const auto& c : casi) {
        auto d = Sezione(1);
        d.L0 = 3500;
        d.Barre = BarreInCerchio(c.n, 80, 16);
        const auto r = VerificaSezioneComposta(d, {});
        EXPECT_NEAR(r.Car.As / r.Car.Ac, c.rho, 1e-5) << c.n;
        EXPECT_DOUBLE_EQ(r.Alfa, c.alfa) << c.n;
        EXPECT_NEAR(r.Lambda, c.lambda, 1e-4) << c.n;
        EXPECT_NEAR(r.Chi, c.chi, 1e-4) << c.n;
        EXPECT_NEAR(r.NbRd, c.NbRd, 1) << c.n;
    }
}
