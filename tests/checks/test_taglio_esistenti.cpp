// Shear resistance of existing members: the cyclic resistance with and
// without steel straps, straps confining the strut, FRP U-strips.
// Reference values: riferimenti/taglio_esistenti.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/existing/UTaglioEsistenti.h"

namespace test_taglio_esistenti {

using namespace checks;

TEST(TaglioEsistenti, ResistenzaCiclicaConESenzaNastri)
{
    // 30 × 40 column, cover 3, 8φ16, φ8/20 stirrups at 3200, fc 150,
    // N = 30000 daN, Lv 150, μΔpl 2; straps 4 × 40 mm every 20 cm at 2350.
    TTaglioCiclicoIn in;
    in.b = 30;
    in.h = 40;
    in.c = 3;
    in.fc = 150;
    in.DiamStaffe = 8;
    in.PassoStaffe = 20;
    in.fyw = 3200;
    in.N = 30000;
    in.As = 8 * M_PI * 0.64;
    in.Lv = 150;
    in.MuDeltaPl = 2;
    in.VEd = 15000;
    TTaglioCiclicoOut o = CalcolaTaglioResistenteStaffe(in);
    EXPECT_NEAR(o.Vw, 5356.2898, 1e-3);
    EXPECT_DOUBLE_EQ(o.Vs, 0.0);
    EXPECT_NEAR(o.FiEquivalente, 8.0, 1e-9); // the stirrups themselves
    EXPECT_NEAR(o.VR, 9428.0761, 2e-4 * 9428);
    EXPECT_DOUBLE_EQ(o.Rapporto, 0.63);
    EXPECT_TRUE(o.Fallita);

    in.Nastri = true;
    in.SpessoreNastro = 4;
    in.LarghezzaNastro = 40;
    in.NumeroNastri = 1;
    in.PassoNastri = 20;
    in.fNastri = 2350;
    o = CalcolaTaglioResistenteStaffe(in);
    EXPECT_NEAR(o.Vs, 6260.4, 1e-3);
    EXPECT_NEAR(o.VR, 14327.5196, 2e-4 * 14327);
    EXPECT_DOUBLE_EQ(o.Rapporto, 0.96);
    EXPECT_TRUE(o.Fallita);
    in.VEd = 0;
    EXPECT_DOUBLE_EQ(CalcolaTaglioResistenteStaffe(in).Rapporto, 10000.0);
}

TEST(TaglioEsistenti, NastriCheConfinanoIlPuntone)
{
    // The same column, 8 straps of 4 × 40 mm over 160 cm at 2350, corner
    // radius 20 mm; N = −30000 daN; cot θ = 1.
    TTaglioNastriIn in;
    in.Nastri.Numero = 8;
    in.Nastri.Spessore = 4;
    in.Nastri.Larghezza = 4;
    in.Nastri.Passo = 20;
    in.Nastri.Lunghezza = 160;
    in.Nastri.Percentuale = 100;
    in.Nastri.RaggioSpigolo = 20;
    in.Nastri.SpessoreSpigolo = 4;
    in.Nastri.fy = 2350;
    in.b = 30;
    in.h = 40;
    in.c = 3;
    in.fc = 150;
    in.N = -30000;
    in.VEdY = 20000;
    in.VEdZ = 5000;
    in.VsY = 0.9 * 37 * 2 * M_PI * 0.16 / 20 * 3200;
    in.VsZ = 0.9 * 27 * 2 * M_PI * 0.16 / 20 * 3200;
    const TTaglioNastriOut o = VerificaTaglioRinforzato(in);
    EXPECT_NEAR(o.fcc, 169.105397, 1e-4);
    EXPECT_NEAR(o.EpsCcu, 13.945990, 1e-4);
    EXPECT_NEAR(o.Y.Vj, 12520.8, 1e-3);
    EXPECT_NEAR(o.Y.Vmax, 49273.0852, 1e-2);
    EXPECT_NEAR(o.Y.VRd, 17877.0898, 1e-2);
    EXPECT_NEAR(o.Y.Rapporto, 0.893854, 1e-6);
    EXPECT_EQ(o.Y.Codice, EsitoTaglioRinforzoArmature);
    EXPECT_NEAR(o.Z.Vj, 9136.8, 1e-3);
    EXPECT_NEAR(o.Z.Vmax, 47941.3802, 1e-2);
    EXPECT_NEAR(o.Z.Rapporto, 2.609089, 1e-6);
    EXPECT_EQ(o.Z.Codice, EsitoTaglioRinforzoOk);
    // A single strap has no pitch: no confinement, and no crash.
    TTaglioNastriIn uno = in;
    uno.Nastri.Numero = 1;
    const TTaglioNastriOut u = VerificaTaglioRinforzato(uno);
    EXPECT_DOUBLE_EQ(u.fcc, 150.0);
    // No demand.
    in.VEdY = 0;
    EXPECT_DOUBLE_EQ(VerificaTaglioRinforzato(in).Y.Rapporto, RapportoTaglioSenzaDomanda);
}

TEST(TaglioEsistenti, StrisceFRPaU)
{
    // 30 × 50 beam, cover 3, U-strips of 0.165 mm, Ef 230 GPa, fck 200,
    // fctm 22, fcd 113, γc 1.5, γf,d = γRd = 1.2, N = 0.
    struct Caso {
        int Strati;
        double bf, pf, DiamStaffe, Passo, VEd;
        double ffdd, Cot, Vw, Vf, Vmax, VRd;
        double TolCot;
    };
    const Caso casi[] = {
        // Strips 100/200 and φ6/25: the truss stays below the strut up to
        // the flattest strut.
        {1, 100, 200, 6, 25, 12000, 622.8693, 2.5, 7654.4277, 7629.4999, 24723.6207, 15283.9276, 1e-12},
        // Three layers, continuous, φ8/10: the strut governs at cot θ 1.40
        // (the scan is linear between tenths of cot θ).
        {3, 100, 100, 8, 10, 30000, 359.6137, 1.401872, 19076.4960, 14820.2351, 33896.7311, 33896.7311, 2e-3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Strati);
        TTaglioFRPIn in;
        in.Frp.Schema = 1;
        in.Frp.t1 = 0.165;
        in.Frp.t2 = c.Strati;
        in.Frp.bf = c.bf;
        in.Frp.pf = c.pf;
        in.Frp.Ef = 230;
        in.Frp.hw = 50;
        in.b = 30;
        in.h = 50;
        in.c = 3;
        in.fck = 200;
        in.fctm = 22;
        in.fcd = 113;
        in.DiamStaffe = c.DiamStaffe;
        in.PassoStaffe = c.Passo;
        in.fyw = 3200;
        in.VEdY = c.VEd;
        const TTaglioFRPOut o = CalcolaTaglioRinforzoFRP(in);
        EXPECT_NEAR(o.led, 200.0, 1e-9);
        EXPECT_NEAR(o.ffdd, c.ffdd, 1e-4);
        EXPECT_NEAR(o.Y.CotTheta, c.Cot, c.TolCot * c.Cot);
        const double tol = std::max(1e-6, 2 * c.TolCot);
        EXPECT_NEAR(o.Y.Vw, c.Vw, tol * c.Vw);
        EXPECT_NEAR(o.Y.Vf, c.Vf, tol * c.Vf);
        EXPECT_NEAR(o.Y.Vmax, c.Vmax, tol * c.Vmax);
        EXPECT_NEAR(o.Y.VRd, c.VRd, tol * c.VRd);
        EXPECT_NEAR(o.Y.Rapporto, c.VRd / c.VEd, tol * c.VRd / c.VEd);
        EXPECT_EQ(o.Y.Codice, EsitoTaglioRinforzoOk);
        // U-strips add nothing across the width.
        EXPECT_DOUBLE_EQ(o.Z.Vf, 0.0);
        // Under a demand above the resistance the governing term names the
        // outcome: the truss in the first case; in the second strut and
        // truss fail together, either may be named.
        in.VEdY = 2 * c.VEd;
        const uint8_t codice = CalcolaTaglioRinforzoFRP(in).Y.Codice;
        if (c.Strati == 1) {
            EXPECT_EQ(codice, EsitoTaglioRinforzoArmature);
        } else {
            EXPECT_NE(codice, EsitoTaglioRinforzoOk);
        }
    }
    // Width factor and bond length.
    EXPECT_DOUBLE_EQ(FattoreLarghezzaFRP(25, 100), 1.18);
    EXPECT_DOUBLE_EQ(FattoreLarghezzaFRP(50, 100), 1.0);
    EXPECT_EQ(CalcolaLunghezzaAncoraggioFRP(0, 230, 0.165, 1, 2.2).Codice, 4);
    const TAncoraggioFRP a = CalcolaLunghezzaAncoraggioFRP(50, 230, 0.165, 1, 2.2);
    EXPECT_NEAR(a.le, std::sqrt(230000 * 0.165 / 4.4), 1e-9);
    EXPECT_EQ(a.Codice, 5);
}

} // namespace test_taglio_esistenti
