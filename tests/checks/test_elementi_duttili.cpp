// Ductile and brittle members of an existing building and the behaviour
// factor of their ductility. Reference values: riferimenti/elementi_duttili.py.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/existing/UElementiDuttiliFragili.h"

namespace test_elementi_duttili {

using namespace checks;

TEST(ElementiDuttili, FattoreDiStrutturaDallaDuttilita)
{
    struct Caso {
        bool SenzaRiduzione;
        TDirezioneDuttilita D1, D2;
        double qMin, qMax, Atteso;
    };
    const TDirezioneDuttilita d1{100, 300, 150, 100, 200, 300}; // μ 3.25 and 2.5
    const TDirezioneDuttilita d2{100, 500, 300, 100, 500, 300}; // μ 7
    const Caso casi[] = {
        {false, d1, d2, 1.5, 4.0, 1.6},
        {false, d2, d2, 1.5, 4.0, 2.8844410203711917},
        {true, d1, d2, 1.5, 4.0, 2.0},
        {true, d2, d2, 1.5, 2.5, 2.5},
        // No ductility: q 0.8, raised to the lower bound.
        {false, {100, 100, 150, 100, 100, 150}, d2, 1.5, 4.0, 1.5},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(FattoreStrutturaDaDuttilita(c.SenzaRiduzione, c.D1, c.D2, 600, c.qMin, c.qMax), c.Atteso, 1e-12);
    // A member whose capacity is far below its demand (b/a = 0): the root of
    // 2μ − 1 < 0 has no value and must not leave the member ductile; its q is
    // the lower bound, which marks it brittle.
    const double q = FattoreStrutturaDirezione(false, 100, 0, 300, 100, 0, 300, 600, 1.5, 4.0);
    EXPECT_FALSE(std::isnan(q));
    EXPECT_DOUBLE_EQ(q, 1.5);
    EXPECT_DOUBLE_EQ(FattoreStrutturaDirezione(false, 0, 300, 150, 100, 200, 300, 600, 1.5, 4.0), 1.5);
}

TEST(ElementiDuttili, RequisitiDiUnElementoDuttile)
{
    const std::vector<TBarreDuttilita> simmetrica{{{-12, -12, 20}, {12, -12, 20}, {-12, 12, 20}, {12, 12, 20}}};
    const std::vector<TBarreDuttilita> elle{{{-12, -12, 20}, {12, -12, 20}, {-12, 12, 16}}};
    struct Caso {
        const char* Nome;
        const std::vector<TBarreDuttilita>* Sezioni;
        char Forma;
        double VR, Vd, Vj, N;
        bool SoloForma;
        bool Atteso;
        uint8_t Codice;
    };
    // Ac fcd = 1600 × 100: N/(Ac fcd) = 0.40 at N = 64000.
    const Caso casi[] = {
        {"idoneo", &simmetrica, 'R', 20000, 15000, 25000, 64000, false, true, EsclusioneNessuna},
        {"forma", &simmetrica, 'T', 20000, 15000, 25000, 0, false, false, EsclusioneSezione},
        {"forma ammessa", &simmetrica, 'T', 20000, 15000, 0, 0, true, true, EsclusioneNessuna},
        {"trave a T rovescia", &simmetrica, 'F', 20000, 15000, 0, 0, true, false, EsclusioneSezione},
        {"armatura", &elle, 'R', 20000, 15000, 25000, 0, false, false, EsclusioneArmatura},
        {"taglio pari", &simmetrica, 'R', 15000, 15000, 25000, 0, false, false, EsclusioneTaglio},
        {"nodo pari", &simmetrica, 'R', 20000, 15000, 15000, 0, false, false, EsclusioneNodo},
        {"taglio e nodo, VR > Vj", &simmetrica, 'R', 14000, 15000, 13000, 0, false, false, EsclusioneNodo},
        {"taglio e nodo, VR = Vj", &simmetrica, 'R', 14000, 15000, 14000, 0, false, false, EsclusioneTaglio},
        {"assiale", &simmetrica, 'R', 20000, 15000, 25000, 65600, false, false, EsclusioneAssiale},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        uint8_t codice = 99;
        EXPECT_EQ(VerificaRequisitiDuttilitaPGA(*c.Sezioni, c.Forma, codice, c.VR, c.Vd, c.Vj, c.N, 1600, 100,
                                                c.SoloForma, false),
                  c.Atteso);
        EXPECT_EQ(codice, c.Codice);
    }
    // The centroid of the L-shaped bars, and the symmetry tests.
    const TBaricentroArmatura g = CalcolaBaricentroArmaturaSezione(elle[0]);
    EXPECT_NEAR(g.xG, -2.909091, 1e-6);
    EXPECT_NEAR(g.yG, -6.181818, 1e-6);
    EXPECT_NEAR(g.Ixy, -43868.0574, 1e-3);
    EXPECT_FALSE(VerificaSimmetriaArmaturaColonna(elle));
    EXPECT_TRUE(VerificaSimmetriaArmaturaColonna({}));
    EXPECT_TRUE(VerificaSimmetriaArmaturaColonna({{}}));
    std::string testo = "x";
    DescrizioneEsclusioneDuttilita(EsclusioneAssiale, testo);
    EXPECT_EQ(testo, "Sforzo Normale eccessivo (>0.4 Acls x fcd).");
    DescrizioneEsclusioneDuttilita(9, testo);
    EXPECT_EQ(testo, "Sforzo Normale eccessivo (>0.4 Acls x fcd).");
    // A single bar lies in both extreme layers.
    const TStratiEstremi s = CalcolaArmaturaStratiEstremi({{0, 5, 16}});
    EXPECT_EQ(s.NBasso, 1);
    EXPECT_EQ(s.NAlto, 1);
    EXPECT_NEAR(s.ATot, M_PI * 64, 1e-9);
}

TEST(ElementiDuttili, CapacitaControDomanda)
{
    // V = max(|M1| + |M4|, |M3| + |M2|)/L with L = 500.
    TPianoDuttilita a{3.0e6, 2.0e6, 2.5e6, 4.0e6, 0, 14000}; // V = 14000: equal fails
    TPianoDuttilita b{};
    b.VR = 1;
    uint8_t codice = 0;
    EXPECT_FALSE(ConfrontaCapacitaDomandaPGA('R', false, codice, a, b, 500));
    EXPECT_EQ(codice, EsclusioneTaglio);
    a.VR = 14100;
    EXPECT_TRUE(ConfrontaCapacitaDomandaPGA('R', false, codice, a, b, 500));
    EXPECT_EQ(codice, EsclusioneNessuna);
    // With the joints: a weak joint in A, a shear failure in B: code 3.
    a.Vj = 10000;
    TPianoDuttilita bb = a;
    bb.Vj = 20000;
    bb.VR = 13000;
    EXPECT_FALSE(ConfrontaCapacitaDomandaPGA('R', true, codice, a, bb, 500));
    EXPECT_EQ(codice, EsclusioneNodo);
    EXPECT_FALSE(ConfrontaCapacitaDomandaPGA('F', true, codice, a, bb, 500));
    EXPECT_EQ(codice, EsclusioneSezione);
}

} // namespace test_elementi_duttili
