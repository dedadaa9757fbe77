// Solver-input primitives, section moduli and member/node helpers.
#include <gtest/gtest.h>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/nubrel/Datigen.h"
#include "platform/vantor/Errori.h"

using namespace femprep;

TEST(Primitive, CrescitaNodiABlocchi)
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    s.Azioni.resize(4); // three conditions
    const int32_t n1 = AggiungiNodoSef({1, 2, 3}, 2, s, 0, -1, {});
    EXPECT_EQ(n1, 1);
    EXPECT_EQ(s.Nodi.size(), 10001u);
    EXPECT_EQ(s.Nodi[1].Forze.size(), 4u);
    EXPECT_EQ(s.Nodi[1].Spostamenti.size(), 4u);
    EXPECT_DOUBLE_EQ(s.Nodi[1].Z, 3.0);
    s.NumNodi = 10000;
    AssicuraSpazioNodi(s.Nodi, s.NumNodi);
    EXPECT_EQ(s.NumNodi, 10001);
    EXPECT_EQ(s.Nodi.size(), 20001u);
    EXPECT_THROW(AggiungiNodoSef({0, 0, 0}, 52, s, 0, -1, {}), vantor::ERangeError);
}

TEST(Primitive, VincoliMolleCedimenti)
{
    corlin::TSefNodo n;
    n.Vincoli[5] = 1;
    ImpostaVincoliNodo(0b000101, n);
    EXPECT_EQ(n.Vincoli, (std::array<int32_t, 6>{1, 0, 1, 0, 0, 1}));
    ImpostaMolleNodo({500, 500, 500, 2, 2, 2}, n);
    EXPECT_DOUBLE_EQ(n.Molle[0], 5.0);
    EXPECT_DOUBLE_EQ(n.Molle[3], 200.0);
    n.Spostamenti.resize(6);
    TTabellaCedimenti t{};
    t[1] = {1, 2, 3, 4, 5, 6};
    AssegnaCedimentoNodo(2, 2, t, n); // first user condition sits at the last entry
    EXPECT_DOUBLE_EQ(n.Spostamenti[5][2], 3.0);
    EXPECT_THROW(AssegnaCedimentoNodo(21, 1, t, n), vantor::ERangeError);
}

TEST(Primitive, TerreniCondivisi)
{
    corlin::TSefVetTerreni l(1);
    int32_t n = 0;
    EXPECT_EQ(CercaOAggiungiTerreno(l, n, 0, 0.001, 0.0), 0);
    EXPECT_EQ(CercaOAggiungiTerreno(l, n, 0, 300000, 0), 1);
    EXPECT_EQ(CercaOAggiungiTerreno(l, n, 1, 300000, 0), 1);
    EXPECT_EQ(CercaOAggiungiTerreno(l, n, 0, 300000, 120), 2);
    EXPECT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(l[2].K[5], 1.2);
    EXPECT_EQ(CercaOAggiungiTerreno(l, n, 2, 300000.004, 120.001), 2);
}

TEST(Primitive, GruppiDiNodi)
{
    TMatNodoConcio g;
    UnisciNodo(5, 9, g);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0][0].ind, 9);
    EXPECT_TRUE(g[0][0].riferimento);
    EXPECT_EQ(g[0][1].ind, 5);
    EXPECT_FALSE(g[0][1].riferimento);
    UnisciNodo(7, 9, g);
    EXPECT_EQ(g[0].size(), 3u);
    EXPECT_EQ(g[0][2].ind, 7);
    UnisciNodo(1, 2, g);
    UnisciNodo(3, 4, g);
    EXPECT_EQ(GruppoDelNodo(3, g), 2);
    FondiGruppi(5, 1, g); // group [2, 1] joins [9, 5, 7]
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].size(), 5u);
    EXPECT_EQ(GruppoDelNodo(3, g), 1);
    FondiGruppi(5, 7, g); // same group: nothing
    EXPECT_EQ(g.size(), 2u);
    RimuoviDalGruppo(4, g);
    RimuoviDalGruppo(3, g); // last entry: group removed
    EXPECT_EQ(g.size(), 1u);
    EXPECT_EQ(GruppoDelNodo(3, g), -1);
    RimuoviDalGruppo(99, g);
    EXPECT_EQ(g.size(), 1u);
}

TEST(Primitive, Proiezioni)
{
    vantor::TPoint3DS A{0, 0, 0}, B{100, 0, 300};
    vantor::TPoint3DS P{7, 7, 300};
    EXPECT_FALSE(ProiettaPunto(A, B, P, TPROriz));
    EXPECT_FLOAT_EQ(P.X, 100);
    EXPECT_FLOAT_EQ(P.Y, 0);
    P = {7, 7, 150};
    EXPECT_TRUE(ProiettaPunto(A, B, P, TPROriz));
    EXPECT_FLOAT_EQ(P.X, 50);
    // Horizontal segment: the vertical through P meets it below P.
    vantor::TPoint3DS C{0, 0, 0}, D{200, 0, 0};
    P = {50, 0, 80};
    EXPECT_TRUE(ProiettaPunto(C, D, P, TPRVert));
    EXPECT_NEAR(P.X, 50, 1e-4);
    EXPECT_NEAR(P.Z, 0, 1e-4);
    P = {250, 0, 80};
    EXPECT_FALSE(ProiettaPunto(C, D, P, TPRVert));
    // Orthogonal projection onto an inclined segment.
    vantor::TPoint3DS E{0, 0, 0}, F{100, 0, 100};
    P = {0, 0, 100};
    EXPECT_TRUE(ProiettaPunto(E, F, P, TPROrto));
    EXPECT_NEAR(P.X, 50, 1e-3);
    EXPECT_NEAR(P.Z, 50, 1e-3);
    P = {1, 2, 3};
    EXPECT_TRUE(ProiettaPunto(E, F, P, TPRNone));
    EXPECT_FALSE(ProiettaPunto(E, F, P, 4));
    EXPECT_EQ(P, (vantor::TPoint3DS{1, 2, 3}));
}

TEST(Primitive, MasseDaCarichi)
{
    EXPECT_FLOAT_EQ(MassaDaCarichi(0.3, 10, 20, 100), 109.0f);
    EXPECT_FLOAT_EQ(MassaDaCarichi(0.8, 10, 20, 100), 116.0f);
    double s = 0;
    SommaCompressione(s, -981, 981);
    SommaCompressione(s, 500, 981);
    EXPECT_DOUBLE_EQ(s, 1.0);
}

TEST(Sezioni, ModuliDiTaglioETraliccio)
{
    EXPECT_FLOAT_EQ(ModuloTaglio(0.2f, 30000), 12500.0f);
    EXPECT_NEAR(AreaCerchio(10), 78.5398, 1e-3);
    TDatiTraliccio t;
    t.tipo = 1;
    t.fiInf = 12;
    t.numInf = 2;
    t.fiSup = 12;
    t.numSup = 1;
    t.fiDiag = 6;
    t.numDiag = 2;
    t.passo = 200;
    t.spessPiatto = 4;
    t.copriferro = 20;
    const float calcolato = ModuloEquivalenteTraliccio(t, 30, 40, 300000, 2100000);
    EXPECT_NEAR(calcolato, 491722.8, 491722.8 * 1e-5);
    t.nOmog = 7; // 2,100,000 / 300,000 rounded up
    EXPECT_FLOAT_EQ(ModuloEquivalenteTraliccio(t, 30, 40, 300000, 2100000), calcolato);
}

TEST(Sezioni, VincoliInterniESnellezza)
{
    double coeff = -1, rig = -1;
    // Stiffnesses in the model's units to the solver's: daN/m to daN/cm,
    // daN*m/rad to daN*cm/rad (as the node springs).
    VincoloInternoAsta(1, 1u << 1, false, coeff, rig, 500);
    EXPECT_DOUBLE_EQ(rig, 5.0);
    EXPECT_DOUBLE_EQ(coeff, 0.0);
    VincoloInternoAsta(4, 1u << 4, false, coeff, rig, 500);
    EXPECT_DOUBLE_EQ(rig, 50000.0);
    VincoloInternoAsta(3, 1u << 4, false, coeff, rig, 500);
    EXPECT_DOUBLE_EQ(rig, corlin::VincInternoMax);
    VincoloInternoAsta(4, 1u << 4, true, coeff, rig, 0.3);
    EXPECT_DOUBLE_EQ(coeff, 0.3);
    EXPECT_DOUBLE_EQ(rig, 0.0);
    VincoloInternoAsta(0, 0, true, coeff, rig, 0.3);
    EXPECT_DOUBLE_EQ(coeff, 1.0);
    EXPECT_EQ(TipoAstaDaSnellezzaLimite(100, 40, 3), 2);
    EXPECT_EQ(TipoAstaDaSnellezzaLimite(150, 40, 3), 1);
    EXPECT_EQ(TipoAstaDaSnellezzaLimite(120, 40, 3), 1);
}

TEST(Sezioni, RigidezzeAssialiUniformi)
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    for (int i = 0; i < 3; ++i)
        AggiungiNodoSef({0, 0, float(100 * i)}, 0, s, 0, -1, {});
    s.Sezioni.resize(4);
    s.NumSezioni = 3;
    s.Sezioni[1].Isolatore[2] = 1000;
    s.Sezioni[1].Geo[0] = 10;
    s.Sezioni[2].E = 50;
    s.Sezioni[2].Geo[0] = 30; // 30 * 50 / 100 = 15... with length 100
    s.Aste.resize(4);
    s.NumAste = 3;
    s.Aste[1] = {};
    s.Aste[1].Tipo = 3;
    s.Aste[1].NodoI = 1;
    s.Aste[1].NodoJ = 2;
    s.Aste[1].Sezione = 1;
    s.Aste[2].Tipo = 3;
    s.Aste[2].NodoI = 2;
    s.Aste[2].NodoJ = 3;
    s.Aste[2].Sezione = 2;
    s.Aste[3].Tipo = 4;
    s.Aste[3].NodoI = 1;
    s.Aste[3].NodoJ = 3;
    s.Aste[3].Sezione = 3;
    UniformaRigidezzeAssiali(s);
    EXPECT_DOUBLE_EQ(s.Sezioni[3].Isolatore[2], (1000 + 15) / 2.0);
    EXPECT_DOUBLE_EQ(s.Sezioni[3].Geo[0], 20.0);
}

struct CasoQ {
    uint8_t T, U, N;
    bool F, D;
    uint8_t K;
    double q;
    bool ntc, ec;
};

TEST(Sezioni, FattoreDiStruttura)
{
    const CasoQ casi[] = {
        {0, 4, 1, false, false, 0, 1.5, true, true},  // q <= 1.5: nothing required
        {0, 4, 1, false, false, 0, 3.0, false, false}, // walls required, none defined
        {0, 4, 1, false, true, 0, 3.0, true, true},
        {0, 4, 1, false, true, 1, 3.0, false, false}, // K = 1 refuses
        {1, 4, 1, false, true, 1, 3.0, true, true},   // typology set: D alone
        {0, 2, 1, false, true, 1, 3.0, false, true},  // U outside 4..6 matters only for EC
        {0, 4, 1, true, true, 1, 3.0, true, false},   // F matters only for NTC
        {0, 4, 2, false, true, 1, 3.0, true, true},
    };
    for (const auto& c : casi) {
        TImpostazioniTipoStruttura t;
        t.tipologia = c.T;
        t.secondo = c.U;
        t.conteggio = c.N;
        t.flag = c.F;
        t.pareteDissipativa = c.D;
        t.k = c.K;
        EXPECT_EQ(VerificaFattoreStrutturaNTC(t, c.q), c.ntc) << int(c.T) << int(c.U) << c.q;
        EXPECT_EQ(VerificaFattoreStrutturaEC(t, c.q), c.ec) << int(c.T) << int(c.U) << c.q;
    }
}

// ---------------------------------------------------------------------------
// Assembly helpers.

TEST(Assemblaggio, SvincoliPerEstremo)
{
    // Values of an end pair with the freedoms 3, 4, 5, 0, 1, 2.
    const std::array<float, 6> v{10, 20, 30, 40, 50, 60};
    const uint8_t rilasci = (1 << 4) | (1 << 1); // ry and uy released
    corlin::TGradoVincIntSef f;
    AssegnaSvincolo(rilasci, true, v, true, f);
    EXPECT_DOUBLE_EQ(f.Ini(4), 20); // ry: second value
    EXPECT_DOUBLE_EQ(f.Ini(1), 50); // uy: fifth value
    EXPECT_DOUBLE_EQ(f.Ini(0), 1);
    EXPECT_DOUBLE_EQ(f.Fin(4), 1); // the other end untouched
    corlin::TGradoVincIntSef k;
    AssegnaSvincolo(rilasci, false, v, false, k);
    EXPECT_DOUBLE_EQ(k.Fin(4), 2000);  // 20 daN*m/rad
    EXPECT_DOUBLE_EQ(k.Fin(1), 0.5);   // 50 daN/m
    EXPECT_DOUBLE_EQ(k.Fin(5), corlin::VincInternoMax);
}

TEST(Assemblaggio, BloccoCoefficientiDaUso)
{
    nubrel::TDestUso uso;
    uso.Categoria = 3;
    uso.Psi0 = 0.7f;
    uso.Psi2 = 0.6f;
    std::vector<float> tabella(corlin::DimBloccoCoeffPiano);
    for (std::size_t i = 0; i < tabella.size(); ++i)
        tabella[i] = static_cast<float>(i);
    corlin::TBloccoCoeffPiano b;
    CoefficientiDestinazioneUso(tabella, uso, b);
    ASSERT_EQ(b.size(), corlin::DimBloccoCoeffPiano);
    // Entry 5: places 0..6 and 13..14 from the table, 7..12 from the use.
    const std::size_t e = 15 * 5;
    EXPECT_FLOAT_EQ(b[e + 6], tabella[e + 6]);
    EXPECT_FLOAT_EQ(b[e + 7], 3);
    EXPECT_FLOAT_EQ(b[e + 8], 0.7f);
    EXPECT_FLOAT_EQ(b[e + 10], 0.6f);
    EXPECT_FLOAT_EQ(b[e + 12], 0);
    EXPECT_FLOAT_EQ(b[e + 14], tabella[e + 14]);
    EXPECT_THROW(CoefficientiDestinazioneUso(std::vector<float>(7), uso, b), vantor::ERangeError);
}

TEST(Assemblaggio, GruppiDiNodi)
{
    TMatNodoConcio g{{{1, true}}, {{2, true}}, {{3, true}}};
    UnisciGruppiConci(1, 3, g);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].size(), 2u);
    UnisciGruppiConci(4, 2, g); // 4 had no group: it leads a new one
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[1][0].ind, 4);
    EXPECT_TRUE(g[1][0].riferimento);
    AggiungiNodoAGruppoConci(9, 3, g);
    EXPECT_EQ(GruppoDelNodo(9, g), 0);
    EXPECT_FALSE(g[0].back().riferimento);
    EXPECT_TRUE(RimuoviNodoDaGruppiConci(4, g));
    EXPECT_TRUE(RimuoviNodoDaGruppiConci(2, g)); // the group is emptied and goes
    EXPECT_EQ(g.size(), 1u);
    EXPECT_FALSE(RimuoviNodoDaGruppiConci(2, g));
}

TEST(Assemblaggio, ProiezioneSuSegmento)
{
    vantor::TPoint3DD P{150, 7, 40};
    EXPECT_TRUE(ProiettaPuntoSuSegmento({0, 0, 0}, {300, 0, 0}, P, TPROrto));
    EXPECT_DOUBLE_EQ(P.X, 150);
    EXPECT_NEAR(P.Y, 0, 1e-9);
    EXPECT_NEAR(P.Z, 0, 1e-9);
    vantor::TPoint3DD Q{400, 0, 0};
    EXPECT_FALSE(ProiettaPuntoSuSegmento({0, 0, 0}, {300, 0, 0}, Q, TPROrto));
    vantor::TPoint3DD R{5, 5, 5};
    EXPECT_TRUE(ProiettaPuntoSuSegmento({0, 0, 0}, {300, 0, 0}, R, TPRNone)); // left where it is
    EXPECT_DOUBLE_EQ(R.Y, 5);
}

TEST(Assemblaggio, NodiEAsteAggiunti)
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    s.Azioni.resize(3);
    const int32_t a = AggiungiNodoSef({0, 0, 300}, 1, s, 0, 1, corlin::TBloccoCoeffPiano(4, 2.0f));
    s.Nodi[a].Fondazione = true;
    const int32_t b = AggiungiNodoSefInPunto({10.25, 0, 280}, a, -2, s);
    EXPECT_DOUBLE_EQ(s.Nodi[b].X, 10.25);
    EXPECT_EQ(s.Nodi[b].Piano, 1);
    EXPECT_EQ(s.Nodi[b].PianoReale, 1);
    EXPECT_TRUE(s.Nodi[b].Fondazione);
    EXPECT_EQ(s.Nodi[b].BloccoCoeff, s.Nodi[a].BloccoCoeff);
    EXPECT_EQ(s.Nodi[b].Forze.size(), 3u);
    EXPECT_EQ(s.Nodi[AggiungiNodoSefInPunto({0, 0, 0}, a, -1, s)].PianoReale, -1);

    std::vector<corlin::TPlot3DDatiAsta> plot;
    vantor::TVetSingle A, B;
    const int32_t k = AggiungiAstaSef(s, plot, A, B);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(s.NumAste, 1);
    EXPECT_GT(plot.size(), 1u);
    EXPECT_EQ(A.size(), s.Aste.size());
}

TEST(Assemblaggio, SlitteComeGliIsolatori)
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    for (double z : {0.0, 20.0, 40.0})
        AggiungiNodoSef({0, 0, static_cast<float>(z)}, 0, s, 0, -1, {});
    s.Sezioni.resize(4);
    s.NumSezioni = 3;
    s.Sezioni[1].Isolatore[2] = 1000;
    s.Sezioni[1].E = 10;
    s.Sezioni[2].Geo[0] = 30; // axial stiffness from E A / L = 20 * 30 / 20
    s.Sezioni[2].E = 20;
    s.Sezioni[3].Geo[0] = 5;
    s.Aste.resize(4);
    s.NumAste = 3;
    s.Aste[1] = {};
    s.Aste[1].Tipo = 3; s.Aste[1].NodoI = 1; s.Aste[1].NodoJ = 2; s.Aste[1].Sezione = 1;
    s.Aste[2].Tipo = 3; s.Aste[2].NodoI = 2; s.Aste[2].NodoJ = 3; s.Aste[2].Sezione = 2;
    s.Aste[3].Tipo = 4; s.Aste[3].NodoI = 1; s.Aste[3].NodoJ = 3; s.Aste[3].Sezione = 3;
    UniformaIsolatori(s);
    EXPECT_DOUBLE_EQ(s.Sezioni[3].Isolatore[2], (1000 + 30) / 2.0);
    EXPECT_DOUBLE_EQ(s.Sezioni[3].E, 15);
    EXPECT_DOUBLE_EQ(s.Sezioni[3].Geo[0], 5); // the area stays
}
