// Beam-column joint of an existing structure jacketed with steel plates:
// the shear shared with the plates, the plates' shear and bending, the
// concrete panel by diagonal compression and stirrups or by principal
// stresses, the capacity search. Reference values: riferimenti/nodi_piastre.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/existing/UNodiEsistenti.h"

namespace test_nodi_piastre {

using namespace checks;

TNodoPiastreIn NodoProva(int tipo, double tp, double hp, double Gc = 125000)
{
    TNodoPiastreIn in;
    auto trave = [&](double alfa, double M) {
        TTraveNodoPiastre t;
        t.Trave.Alfa = alfa;
        t.Trave.M = M;
        t.Trave.d = 46;
        t.Trave.AsNeg = 4.02;
        t.Trave.AsPos = 6.03;
        t.Trave.fy = 4400;
        t.Trave.Altezza = 50;
        t.Larghezza = 30;
        t.Riduzione = 4;
        in.Travi.push_back(t);
    };
    trave(0, 1.2e6);
    trave(180, -0.9e6);
    trave(90, 0.5e6);
    in.Tipo = tipo;
    in.Gc = Gc;
    in.Aj = 2000;
    in.Copriferro = 4;
    in.a1 = 40;
    in.a2 = 50;
    in.fc = 110;
    in.N = 60000;
    in.Vcx = 8000;
    in.Vcy = 3000;
    in.F = 2;
    in.G = 10;
    in.J = 3913;
    in.Piastre.Presenti = tp > 0;
    in.Piastre.tx = in.Piastre.ty = tp;
    in.Piastre.hx = in.Piastre.hy = hp;
    in.Piastre.fp = 2750;
    // Enclosed by the building on every side.
    in.Nodo = {0, 0};
    in.Pianta = {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
    return in;
}

struct CasoPiastre {
    const char* Nome;
    int Tipo;
    double tp, hp, Gc;
    // Per direction: V, Vp, plate shear and bending, code, A, B, ratios A and B, ratio.
    double V[2], Vp[2], RT[2], RF[2];
    uint8_t Cod[2];
    double A[2], B[2], RA[2], RB[2], R[2];
};

TEST(NodiPiastre, TabellaDeiCasi)
{
    const CasoPiastre casi[] = {
        {"tipo 2, piastre 6 x 40", 2, 6, 40, 125000, {36220, 9077.2947}, {4145.066722, 1038.818115}, {8.76, 34.93},
         {0.24, 0.97}, {0, 0}, {2.31, 8.79}, {1.03, 3.73}, {2.31, 8.79}, {1.03, 3.73}, {1.03, 3.73}},
        {"tipo 1, piastre 6 x 40", 1, 6, 40, 125000, {36220, 9077.2947}, {2198.322913, 550.933873}, {16.51, 65.87},
         {0.46, 1.83}, {0, 0}, {0.867898, 6.046469}, {39.374420, 30.758749}, {11.46, 1.65}, {1.40, 1.79},
         {1.40, 1.65}},
        {"tipo 2, senza piastre", 2, 0, 0, 125000, {36220, 9077.2947}, {0, 0}, {100000, 100000}, {100000, 100000},
         {0, 0}, {2.05, 7.78}, {0.91, 3.32}, {2.05, 7.78}, {0.91, 3.32}, {0.91, 3.32}},
        {"tipo 2, Gc 4000, piastre 1 x 10", 2, 1, 10, 4000, {36220, 9077.2947}, {5216.870727, 1307.428849},
         {0.29, 1.16}, {0.00, 0.01}, {10, 0}, {2.39, 9.09}, {1.07, 3.85}, {2.39, 9.09}, {1.07, 3.85}, {0.29, 3.85}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        const auto o = VerificaTaglioNodoCompressioneDiagonale(NodoProva(c.Tipo, c.tp, c.hp, c.Gc));
        EXPECT_DOUBLE_EQ(o.MenoN, -60000);
        EXPECT_EQ(o.Metodo, c.Tipo);
        EXPECT_NEAR(o.X.Forza, 44220, 1e-6);
        EXPECT_NEAR(o.Y.Forza, 12077.2947, 1e-4);
        const TNodoPiastreDirezione* d[2] = {&o.X, &o.Y};
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(d[k]->V, c.V[k], 1e-4);
            EXPECT_NEAR(d[k]->VPiastre, c.Vp[k], 1e-5);
            EXPECT_DOUBLE_EQ(d[k]->RapportoTaglioPiastre, c.RT[k]);
            EXPECT_DOUBLE_EQ(d[k]->RapportoFlessionePiastre, c.RF[k]);
            EXPECT_EQ(d[k]->CodicePiastre, c.Cod[k]);
            EXPECT_NEAR(d[k]->A, c.A[k], 1e-5);
            EXPECT_NEAR(d[k]->B, c.B[k], 1e-5);
            EXPECT_DOUBLE_EQ(d[k]->RapportoA, c.RA[k]);
            EXPECT_DOUBLE_EQ(d[k]->RapportoB, c.RB[k]);
            EXPECT_DOUBLE_EQ(d[k]->Rapporto, c.R[k]);
            EXPECT_NEAR(d[k]->VTotale, c.V[k], 1e-4);
            const bool fallita = c.Cod[k] == 10 || c.RA[k] < 1 || c.RB[k] < 1;
            EXPECT_EQ(d[k]->Fallita(), fallita);
            if (c.Cod[k] == 10) {
                EXPECT_EQ(d[k]->EsitoA, EsitoNodoPiastreCedute);
                EXPECT_EQ(d[k]->EsitoB, EsitoNodoPiastreCedute);
            }
        }
    }
}

TEST(NodiPiastre, RicercaDellaCapacita)
{
    auto in = NodoProva(1, 6, 40);
    in.CercaCapacita = true;
    const auto o = VerificaTaglioNodoCompressioneDiagonale(in);
    EXPECT_DOUBLE_EQ(o.X.Capacita, 102200);
    EXPECT_FALSE(o.CapacitaLimitata);
    // The results of the call itself stay those without search.
    EXPECT_DOUBLE_EQ(o.X.Rapporto, 1.40);
    // A joint that fails already without column shear: capacity 0.
    in = NodoProva(2, 0, 0);
    in.CercaCapacita = true;
    EXPECT_DOUBLE_EQ(VerificaTaglioNodoCompressioneDiagonale(in).X.Capacita, 0);
}

TEST(NodiPiastre, SenzaDomandaEDatiNulli)
{
    // No beam moments and no column shear: no demand anywhere.
    auto in = NodoProva(2, 6, 40);
    for (auto& t : in.Travi)
        t.Trave.M = 0;
    in.Vcx = in.Vcy = 0;
    auto o = VerificaTaglioNodoCompressioneDiagonale(in);
    EXPECT_DOUBLE_EQ(o.X.RapportoA, RapportoNodoSenzaDomanda);
    EXPECT_DOUBLE_EQ(o.X.RapportoB, RapportoNodoSenzaDomanda);
    EXPECT_DOUBLE_EQ(o.X.RapportoTaglioPiastre, RapportoNodoSenzaDomanda);
    EXPECT_FALSE(o.X.Fallita());
    // An axial force beyond η crushes the strut: compression ratio 0, failed.
    in = NodoProva(2, 6, 40);
    in.N = 1.0e6;
    o = VerificaTaglioNodoCompressioneDiagonale(in);
    EXPECT_DOUBLE_EQ(o.X.RapportoA, 0);
    EXPECT_TRUE(o.X.Fallita());
    // A joint without beams or sizes gives no NaN.
    TNodoPiastreIn vuoto;
    o = VerificaTaglioNodoCompressioneDiagonale(vuoto);
    EXPECT_FALSE(std::isnan(o.X.Rapporto));
    EXPECT_FALSE(std::isnan(o.Y.RapportoB));
}

// A column shear that acts with the bar forces (the gravity part past the
// seismic one) adds to the panel's shear, plated or not: the fixture's bar
// sums 44 220 along X and 12 077.2947 along Y with 2000 and 500 of it
// (riferimenti/nodi_taglio_colonna_verso.py).
TEST(NodiPiastre, TaglioDelPilastroConcordeSiAggiunge)
{
    for (int tipo : {1, 2}) {
        SCOPED_TRACE(tipo);
        auto in = NodoProva(tipo, 6, 40);
        in.Vcx = in.Vcy = 0;
        in.VcConcordeX = 2000;
        in.VcConcordeY = 500;
        const auto o = VerificaTaglioNodoCompressioneDiagonale(in);
        EXPECT_NEAR(o.X.V, 46220, 1e-3);
        EXPECT_NEAR(o.Y.V, 12577.2947, 1e-3);
        EXPECT_NEAR(o.X.VTotale, 46220, 1e-3);
    }
}

} // namespace test_nodi_piastre
