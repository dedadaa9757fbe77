// Ductile or brittle members of an existing building: the yield moments,
// the shear at flexural yield, the shear resistance and the class of a
// beam and of three columns. Reference values:
// riferimenti/identifica_elementi_pga.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "checks/global/UIdentificaElementiPGA.h"

namespace test_identifica_elementi_pga {

using namespace checks;

TBarreDuttilita AngoliIdentifica(double B, double H, double c, uint8_t d, bool mezzeria = false)
{
    TBarreDuttilita b{{c, c, d}, {B - c, c, d}, {B - c, H - c, d}, {c, H - c, d}};
    if (mezzeria)
        b.insert(b.end(), {{c, H / 2, d}, {B - c, H / 2, d}});
    return b;
}

struct CasoIdentifica {
    const char* Nome;
    TMembroIdentificaPGA M;
    double My, Vd, VR;
    bool Duttile;
    uint8_t Codice;
};

TMembroIdentificaPGA MembroIdentifica(bool colonna, double B, double H, TBarreDuttilita barre, double diamSt,
                                      double passo, double L, double N)
{
    TMembroIdentificaPGA m;
    m.Colonna = colonna;
    m.B = B;
    m.H = H;
    m.Barre = std::move(barre);
    m.DiamStaffe = diamSt;
    m.PassoStaffe = passo;
    m.L = L;
    m.N = N;
    // The existing building's strengths: means / FC 1.20, partial factors 1.
    m.fc = 200 / 1.2;
    m.fy = m.fyw = 4400 / 1.2;
    return m;
}

TEST(IdentificaElementiPGA, TaglioAlloSnervamentoControResistenza)
{
    auto tozzo = AngoliIdentifica(30, 30, 3, 20);
    tozzo.insert(tozzo.end(), {{15, 3, 20}, {15, 27, 20}, {3, 15, 20}, {27, 15, 20}});
    const CasoIdentifica casi[] = {
        // The existing example's 30 x 50 beam, 6φ14, φ6/20 over 420 cm.
        {"trave 30x50", MembroIdentifica(false, 30, 50, AngoliIdentifica(30, 50, 3, 14, true), 6, 20, 420, 0),
         583846.9, 2780.22, 10963.37, true, EsclusioneNessuna},
        // A 30 x 30 column, 4φ16, φ6/20 over 250 cm, N 30000 daN.
        {"pilastro 30x30", MembroIdentifica(true, 30, 30, AngoliIdentifica(30, 30, 3, 16), 6, 20, 250, 30000),
         660939.6, 5287.52, 6298.11, true, EsclusioneNessuna},
        // Squat between a sill and the beam: shear before flexure.
        {"pilastro tozzo", MembroIdentifica(true, 30, 30, tozzo, 6, 25, 60, 30000), 1144201.6, 38140.05, 5038.49,
         false, EsclusioneTaglio},
        // The shear holds but N/(Ac fc) = 0.43.
        {"pilastro compresso", MembroIdentifica(true, 30, 30, AngoliIdentifica(30, 30, 3, 16), 8, 10, 250, 65000),
         887663.1, 7101.31, 22393.27, false, EsclusioneAssiale},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        const auto e = IdentificaMembroPGA(c.M, TCriterioIdentificaPGA::Requisiti);
        EXPECT_TRUE(e.Convergenza);
        // The program's concrete in 50 layers against 20000 strips.
        EXPECT_NEAR(e.Piano1.MyPos, c.My, 2e-3 * c.My);
        EXPECT_NEAR(e.Piano1.MyNeg, c.My, 2e-3 * c.My);
        EXPECT_NEAR(e.Piano1.Vd, c.Vd, 2e-3 * c.Vd);
        EXPECT_NEAR(e.Piano1.Taglio.VR, c.VR, 0.05);
        EXPECT_EQ(e.Duttile, c.Duttile);
        EXPECT_EQ(e.Codice, c.Codice);
        if (c.M.Colonna) {
            // A square section with square bars: both planes alike.
            EXPECT_NEAR(e.Piano2.MyPos, e.Piano1.MyPos, 1e-6 * c.My);
            EXPECT_NEAR(e.Piano2.Taglio.VR, e.Piano1.Taglio.VR, 1e-6 * c.VR);
        }
        // Capacity against demand judges the shear alone: the compressed
        // column is ductile there, the squat one still brittle.
        const auto r = IdentificaMembroPGA(c.M, TCriterioIdentificaPGA::Resistenze);
        EXPECT_EQ(r.Duttile, c.Codice != EsclusioneTaglio);
        EXPECT_FALSE(IdentificaMembroPGA(c.M, TCriterioIdentificaPGA::TuttiFragili).Duttile);
    }
}

TEST(IdentificaElementiPGA, FormaEBarreEscludono)
{
    // A foundation-shaped beam is refused on its letter, a column that is
    // not rectangular too; bars off the centre line make it unsymmetric.
    auto trave = MembroIdentifica(false, 30, 50, AngoliIdentifica(30, 50, 3, 14, true), 6, 20, 420, 0);
    trave.Forma = 'F';
    auto e = IdentificaMembroPGA(trave, TCriterioIdentificaPGA::Requisiti);
    EXPECT_FALSE(e.Duttile);
    EXPECT_EQ(e.Codice, EsclusioneSezione);
    trave.Forma = 'T'; // a beam is refused only for the letter F
    EXPECT_TRUE(IdentificaMembroPGA(trave, TCriterioIdentificaPGA::Requisiti).Duttile);
    auto col = MembroIdentifica(true, 30, 30, AngoliIdentifica(30, 30, 3, 16), 6, 20, 250, 30000);
    col.Barre.push_back({6, 6, 20}); // one bar in one corner only
    e = IdentificaMembroPGA(col, TCriterioIdentificaPGA::Requisiti);
    EXPECT_FALSE(e.Duttile);
    EXPECT_EQ(e.Codice, EsclusioneArmatura);
}

TEST(IdentificaElementiPGA, EstremiConBarreDiverse)
{
    // More top bars at the far end: the double-bending pair that takes the
    // far end's hogging moment governs, and the shear resistance is the
    // smaller end's.
    auto inizio = AngoliIdentifica(30, 50, 3, 14);
    auto fine = inizio;
    fine.insert(fine.end(), {{10, 47, 20}, {20, 47, 20}});
    const auto uguale = [&](const TBarreDuttilita& b) {
        return IdentificaMembroPGA(MembroIdentifica(false, 30, 50, b, 6, 20, 420, 0), TCriterioIdentificaPGA::Requisiti)
            .Piano1;
    };
    const auto a = uguale(inizio), b = uguale(fine);
    auto m = MembroIdentifica(false, 30, 50, inizio, 6, 20, 420, 0);
    m.BarreFin = fine;
    const auto e = IdentificaMembroPGA(m, TCriterioIdentificaPGA::Requisiti);
    EXPECT_DOUBLE_EQ(e.Piano1.MyPos, a.MyPos);
    EXPECT_DOUBLE_EQ(e.Piano1.MyNegFin, b.MyNeg);
    EXPECT_GT(b.MyNeg, 1.5 * a.MyNeg);
    EXPECT_DOUBLE_EQ(e.Piano1.Vd, (a.MyPos + b.MyNeg) / 420);
    EXPECT_DOUBLE_EQ(e.Piano1.Taglio.VR, std::min(a.Taglio.VR, b.Taglio.VR));
}

TEST(IdentificaElementiPGA, FattoreDiStrutturaDallaDuttilita)
{
    // The 30 x 50 beam over 420 cm: φu/φy at each end over the hinge of
    // C8.7.2.6 with Lv = L/2, the equal-energy rule, × 0.8.
    const auto m = MembroIdentifica(false, 30, 50, AngoliIdentifica(30, 50, 3, 14, true), 6, 20, 420, 0);
    const auto f = FattoreStrutturaMembroPGA(m, false, 1.5, 3.0);
    EXPECT_NEAR(f.Piano1.a1, 4.84185057e-05, 2e-3 * 4.84185057e-05);
    EXPECT_NEAR(f.Piano1.b1, 2.45024755e-04, 2e-3 * 2.45024755e-04);
    EXPECT_NEAR(f.Piano1.l1, 59.6777, 1e-4);
    EXPECT_NEAR(f.Piano1.a2, f.Piano1.a1, 1e-6 * f.Piano1.a1); // symmetric bars
    EXPECT_NEAR(f.q, 2.107480, 5e-3);
    // A regular structure is not cut by 0.8; the bounds hold.
    EXPECT_NEAR(FattoreStrutturaMembroPGA(m, true, 1.5, 3.0).q, f.q / 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(FattoreStrutturaMembroPGA(m, false, 2.5, 3.0).q, 2.5);
    EXPECT_DOUBLE_EQ(FattoreStrutturaMembroPGA(m, false, 1.0, 1.8).q, 1.8);
}

TEST(IdentificaElementiPGA, ResistenzaTaglioEAlfaC)
{
    // σcp = 0.1 fc: αc = 1.1; strut-limited when the stirrups are many:
    // cot θ = √(bw αc 0.5 fc/(Asw fyw/s) − 1) inside [1, 2.5].
    const double fc = 200, fyw = 3000;
    auto t = TaglioResistenteMembroPGA(45, 30, 1500, 2.0, 10, fc, fyw, 0.1 * fc * 1500);
    EXPECT_NEAR(t.AlfaC, 1.1, 1e-12);
    const double st = 2.0 / 10 * fyw, pu = 30 * 1.1 * 0.5 * fc;
    const double cot = std::sqrt(pu / st - 1);
    ASSERT_GT(cot, 1.0);
    ASSERT_LT(cot, 2.5);
    EXPECT_NEAR(t.CotTeta, cot, 1e-12);
    EXPECT_NEAR(t.VR, 0.9 * 45 * st * cot, 1e-6);
    EXPECT_NEAR(t.VRsd, t.VRcd, 1e-6);
    // Tension gives no strut increase; no stirrups: the strut alone at 2.5.
    EXPECT_NEAR(TaglioResistenteMembroPGA(45, 30, 1500, 2.0, 10, fc, fyw, -5000).AlfaC, 1.0, 1e-12);
    t = TaglioResistenteMembroPGA(45, 30, 1500, 0, 10, fc, fyw, 0);
    EXPECT_EQ(t.VR, 0.0);
}

} // namespace test_identifica_elementi_pga
