// Prestressed-joist floors (the joists' service moment and shear, their
// penetration into supports as deep as the floor, the anchorage bars) and
// existing floors with a connected concrete topping (composite section by
// the gamma method, the split of the forces, the topping and its
// connectors), an existing rib's shear without bands, and the cracked
// section's service stresses under an axial force. Hand values:
// riferimenti/travetti_soletta.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/floors/UVerificaSolaioTraveCont.h"
#include "checks/floors/UVoceVerSolaio.h"

using namespace checkdata;

namespace {

vantor2::TMaterCls ClsTravetti(float fck)
{
    vantor2::TMaterCls c;
    c.Nome = "C25/30";
    c.fck = fck;
    c.fcd = 0.85f * fck / 1.5f;
    c.GammaMc = 1.5f;
    c.Poisson = 0.2f;
    c.fctk005 = 18;
    c.Ec = 300000;
    c.fctm = 22;
    return c;
}

// Joists 12 x 4 cm, blocks 38 cm, 20 + 4 floor; the producer's values per
// metre: service moment 3000 daN*m/m, shear 3000 daN/m, contact perimeter
// 30 cm, bond 2 daN/cm².
TTipoSolaioCAP TravettiProva()
{
    TTipoSolaioCAP t;
    t.Nome = "Travetti precompressi 12x4";
    t.BTrav = 12;
    t.HTrav = 4;
    t.Lap = 38;
    t.Hp = 20;
    t.Hs = 4;
    t.MomServPerMetro = 3000;
    t.TaglServPerMetro = 3000;
    t.PerimContattoPerMetro = 30;
    t.Taob = 2;
    return t;
}

struct StrisciaProva {
    TDatiCalcoloSolaio c;
    TDatiVerificaSolaio v;
};

// One simply supported span, G1 300, G2 200, Q 200 daN/m².
StrisciaProva StrisciaSemplice(uint8_t tipo, float L, float fck, float larghezza, float altezza)
{
    StrisciaProva s;
    auto& c = s.c;
    c.dati.Nome = "Solaio 20+4";
    c.dati.Tipo = tipo;
    c.dati.Spessore = 24;
    c.dati.SpessoreSoletta = 4;
    c.dati.Interasse = tipo == 12 ? 50 : 50;
    c.dati.LarghezzaTravetto = tipo == 12 ? 12 : 10;
    c.MaterCls = ClsTravetti(fck);
    c.Normativa = vantor::TNormativa::DM2018;
    c.Solaio.NumAppoggi = 2;
    for (int i = 1; i <= 2; ++i) {
        auto& a = c.Solaio.Appoggi[i];
        a.X = L * static_cast<float>(i - 1);
        a.Larghezza = larghezza;
        a.AltezzaAppoggio = altezza;
        a.G1Sx = a.G1Dx = 300;
        a.G2Sx = a.G2Dx = 200;
        a.QSx = a.QDx = 200;
        a.Psi1Sx = a.Psi1Dx = 0.5f;
        a.Psi2Sx = a.Psi2Dx = 0.3f;
    }
    if (tipo == 12)
        c.TravettiCAP = TravettiProva();
    auto& v = s.v;
    v.copriferro = 2;
    v.ffiMin = 10;
    v.ffiMax = 20;
    v.MaterCls = c.MaterCls;
    v.MaterAccArm.fyk = 4500;
    v.MaterAccArm.GammaS = 1.15f;
    v.MaterAccArm.Es = 2100000;
    v.dati = c.dati;
    v.Solaio = c.Solaio;
    v.Normativa = vantor::TNormativa::DM2018;
    v.ControlloLuce = true;
    v.TravettiCAP = c.TravettiCAP;
    return s;
}

} // namespace

// The working record of the joists: spacing 50 cm, per rib 150000 daN*cm
// and 1500 daN; two joists per rib widen the spacing, not the perimeter.
TEST(SolaiTravettiSoletta, DatiTravettiPrecompressi)
{
    TSolCAPDati r;
    PreparaDatiSolaioCAP(TravettiProva(), r);
    EXPECT_EQ(r.NumTrav, 1);
    EXPECT_FLOAT_EQ(r.Int, 50);
    EXPECT_FLOAT_EQ(r.MomServPerMetro, 300000);
    EXPECT_FLOAT_EQ(r.MomServPerTrav, 150000);
    EXPECT_FLOAT_EQ(r.TaglServPerTrav, 1500);
    EXPECT_FLOAT_EQ(r.PerimContattoPerTrav, 30);
    auto due = TravettiProva();
    due.DueTravetti = true;
    PreparaDatiSolaioCAP(due, r);
    EXPECT_EQ(r.NumTrav, 2);
    EXPECT_FLOAT_EQ(r.Int, 62);
    EXPECT_FLOAT_EQ(r.MomServPerTrav, 300000 * 0.62f);
    EXPECT_FLOAT_EQ(r.PerimContattoPerTrav, 30);
    // Geometry: the joists' rib under the floor's topping.
    nubrel::TSolaio t;
    t.Tipo = 12;
    float bo = 0, bi = 0, s = 0, h = 0;
    GeometriaNervaturaSolaio(t, TTipoSolaioTralicciato{}, due, bo, bi, s, h);
    EXPECT_FLOAT_EQ(bo, 24);
    EXPECT_FLOAT_EQ(bi, 38);
    EXPECT_FLOAT_EQ(s, 4);
    EXPECT_FLOAT_EQ(h, 20);
    // Joists' moment check on triples (N and M negated as the section
    // routines take them): the least Mserv / |M| governs.
    TCombinazioniSezione terne = CombinazioniSezioneNM(0, 20000, 0, 120000, 0);
    TDatiResistentiSolaio ris;
    EXPECT_TRUE(VerificaMomentoTravettiPrecompressi(terne, r, ris));
    EXPECT_FLOAT_EQ(ris.MEd, 120000);
    EXPECT_FLOAT_EQ(ris.MRd, 186000);
    EXPECT_NEAR(ris.Cs, 186000.0 / 120000.0, 1e-6);
    terne = CombinazioniSezioneNM(0, -200000, 0, 50000, 0);
    EXPECT_FALSE(VerificaMomentoTravettiPrecompressi(terne, r, ris));
    EXPECT_FLOAT_EQ(ris.MEd, -200000);
    EXPECT_FLOAT_EQ(ris.MRd, -186000);
    EXPECT_NEAR(ris.Cs, 0.93, 1e-6);
}

// A joist floor over 480 cm passes its joists' moment (r = 1.05219, hand
// value) and over 500 cm fails it (r = 0.96970) with code 6; the middle
// carries no bars and no service blocks, the shear resistance of the rib is
// the joists' 1500 daN, the ends have at least two bars on each face.
TEST(SolaiTravettiSoletta, MomentoETaglioDeiTravettiAMano)
{
    struct Caso {
        float L;
        double r;
        uint8_t codice;
    };
    for (const Caso k : {Caso{480, 1.05219, 0}, Caso{500, 0.96970, 6}}) {
        auto s = StrisciaSemplice(12, k.L, 250, 0, 0);
        TCalcSolaioTraveCont c;
        c.CalcoloSolaiTraveContinua(s.c);
        TdatiParziali parz;
        const auto r = VerificaSolaiTraveContinua(c, s.v, &parz);
        ASSERT_EQ(r.size(), 2u);
        const auto& w5 = parz[1][5];
        EXPECT_NEAR(w5.resistenze.Cs, k.r, 2e-5) << k.L;
        EXPECT_NEAR(w5.resistenze.MRd, 150000, 1e-3);
        EXPECT_EQ(w5.codeErrorPressoTensoFle, k.codice);
        EXPECT_EQ(r[1].CodeErrorSluPreTensFless, k.codice);
        for (int j = 4; j <= 6; ++j) {
            EXPECT_EQ(parz[1][j].nf1_in + parz[1][j].nf2_in + parz[1][j].nf1_es + parz[1][j].nf2_es, 0) << j;
            EXPECT_EQ(parz[1][j].dati_Sle[0].SigmaS, 0.0f) << j;
            EXPECT_FLOAT_EQ(parz[1][j].ControlloTaglio, 1500) << j;
        }
        for (int j : {1, 9}) {
            EXPECT_GE(parz[1][j].nf1_in + parz[1][j].nf2_in, 2) << j;
            EXPECT_GE(parz[1][j].nf1_es + parz[1][j].nf2_es, 2) << j;
            EXPECT_EQ(parz[1][j].tipoSez, 1);
            EXPECT_EQ(parz[1][j].CodeErrorTaglio, 0);
        }
        // No bent bars in a joist floor; no penetration into shallow supports.
        EXPECT_EQ(r[1].num_Sag, 0);
        EXPECT_EQ(r[1].f1_Ancoraggi, 8);
        EXPECT_EQ(r[1].num_AncoraggioSx, 0);
        EXPECT_EQ(r[1].dfp_Sx, 10);
        const TSleAbilitateSolaio sle;
        EXPECT_EQ(EsitoStrisciaSolaio(r, sle, false), k.codice == 0 ? 1 : 3);
    }
}

// Supports 30 cm wide and as deep as the floor (24 cm): the joists
// penetrate by the bond length of the face shear and moment less 5 cm, the
// solid bands reach it and two 8 mm bars top and bottom anchor the joists,
// half the support plus the band less 3 cm long. A weak declared shear
// widens the end sections into bands.
TEST(SolaiTravettiSoletta, PenetrazioneEAncoraggiDeiTravetti)
{
    // The routine's own cases (hand values of the script).
    float sx = 0, dx = 0;
    CalcolaPenetrazioneTravettiCAP(1, true, true, 1188, 1188, 4, 22, 2, 0, 0, 30, sx, dx);
    EXPECT_FLOAT_EQ(sx, 70);
    EXPECT_FLOAT_EQ(dx, 0);
    CalcolaPenetrazioneTravettiCAP(9, true, true, 400, 400, 4, 22, 2, 30000, 30000, 30, sx, dx);
    EXPECT_FLOAT_EQ(sx, 0);
    EXPECT_FLOAT_EQ(dx, 21);

    auto s = StrisciaSemplice(12, 480, 250, 30, 24);
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(s.c);
    TdatiParziali parz;
    const auto r = VerificaSolaiTraveContinua(c, s.v, &parz);
    const auto& e1 = c.Inviluppo[TSlu][1][1];
    const double V1 = std::max(std::abs(e1.Min.V), std::abs(e1.Max.V));
    const double M1 = std::max(std::abs(e1.Min.M), std::abs(e1.Max.M));
    const double atteso = std::max(5.0, std::ceil(std::max(V1 / (2 * 4 * 2.0), M1 / (0.9 * 22 * 30 * 2.0)) - 5));
    EXPECT_FLOAT_EQ(parz[1][1].SPenetrTravCap_SX, static_cast<float>(atteso));
    EXPECT_FLOAT_EQ(parz[1][9].SPenetrTravCap_DX, static_cast<float>(atteso));
    EXPECT_GT(atteso, 11);
    const auto& E = r[1];
    EXPECT_EQ(E.dfp_Sx, static_cast<int32_t>(atteso));
    EXPECT_EQ(E.num_AncoraggioSx, 2);
    EXPECT_EQ(E.num_AncoraggioSx_inf, 2);
    EXPECT_EQ(E.lung_AncoraggioSx, 15 + E.dfp_Sx - 3);
    EXPECT_EQ(E.num_AncoraggioDx, 2);
    EXPECT_EQ(E.lung_AncoraggioDx_inf, 15 + E.dfp_Dx - 3);
    // The entry keeps them.
    const auto back = LeggiVoceVerSolaio(VoceVerSolaio(E, 2));
    EXPECT_EQ(back.f1_Ancoraggi, 8);
    EXPECT_EQ(back.num_AncoraggioDx_inf, 2);
    EXPECT_EQ(back.lung_AncoraggioSx, E.lung_AncoraggioSx);
    EXPECT_EQ(back.lung_MonconeSx_inf, E.lung_MonconeSx_inf);

    // Declared shear 2000 daN/m: 1000 daN per rib against the face shear.
    s.c.TravettiCAP.TaglServPerMetro = 2000;
    s.v.TravettiCAP.TaglServPerMetro = 2000;
    TCalcSolaioTraveCont c2;
    c2.CalcoloSolaiTraveContinua(s.c);
    VerificaSolaiTraveContinua(c2, s.v, &parz);
    const auto& f1 = c2.Inviluppo[TSlu][1][1];
    ASSERT_GT(std::max(std::abs(f1.Min.V), std::abs(f1.Max.V)), 1000.0);
    EXPECT_GE(parz[1][1].tipoSez, 2);
    EXPECT_FLOAT_EQ(parz[1][5].ControlloTaglio, 1000);
}

// Without the producer's values a kind-12 floor is designed as a cast rib
// with its bars (the joists cannot be checked).
TEST(SolaiTravettiSoletta, TravettiSenzaDatiComeNervaturaGettata)
{
    auto s = StrisciaSemplice(12, 480, 250, 0, 0);
    s.c.TravettiCAP = {};
    s.v.TravettiCAP = {};
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(s.c);
    TdatiParziali parz;
    VerificaSolaiTraveContinua(c, s.v, &parz);
    EXPECT_GT(parz[1][5].nf1_in + parz[1][5].nf2_in, 0);
    EXPECT_GT(parz[1][5].dati_Sle[0].SigmaS, 0.0f);
}

// Composite section of the 20+4 rib and a 5 cm layer (hand values of the
// script), and the split of the mid-span moment.
TEST(SolaiTravettiSoletta, SezioneCompostaSolettaAMano)
{
    const auto c = CalcolaSezioneEfficaceLegnoCls(500, 20, 4, 40, 10, 50, 5, 300000, 314000, 25, 8000);
    EXPECT_NEAR(c.Asol, 400, 1e-9);
    EXPECT_NEAR(c.ISol, 21333.333, 1e-3);
    EXPECT_NEAR(c.a, 10.5, 1e-9);
    EXPECT_NEAR(c.J0, 21878.472, 1e-3);
    EXPECT_NEAR(c.Jinf, 39318.523, 1e-3);
    EXPECT_NEAR(c.gamma, 0.145887, 1e-6);
    EXPECT_NEAR(c.Ieff, 24422.742, 1e-3);
    EXPECT_NEAR(c.Aeff, 661.667, 1e-3);
    EXPECT_NEAR(c.CoeffScorr, 0.0099215, 1e-7);
    const auto q = CalcolaTensioniSezioneLegnoCls(154687.5, 0, 1237.5, c.a, c.n, c.ISol, c.IRinf, c.J0, c.Ieff,
                                                  c.Asol, c.Arinf, c.Aeff, c.CoeffScorr, 25);
    EXPECT_NEAR(q.MSol, 135119.964, 1e-2);
    EXPECT_NEAR(q.MRinf, 3452.773, 1e-2);
    EXPECT_NEAR(q.NSol, 1534.739, 1e-2);
    EXPECT_NEAR(q.NRinf, -1534.739, 1e-2);
    EXPECT_NEAR(q.VSol, 748.1108, 1e-3);
    EXPECT_NEAR(q.VRinf, 489.3892, 1e-3);
    EXPECT_NEAR(q.Fconn, 306.948, 1e-2);
    // No connection: the two layers act apart.
    const auto n = CalcolaSezioneEfficaceLegnoCls(500, 20, 4, 40, 10, 50, 5, 300000, 314000, 0, 0);
    EXPECT_EQ(n.gamma, 0.0);
    EXPECT_NEAR(n.Ieff, n.J0, 1e-9);
    EXPECT_EQ(n.CoeffScorr, 0.0);
}

// An existing 20+4 floor (2 Ø10 bottom, fck 200) over 500 cm with a 5 cm
// topping: the floor is checked with its share (mid-span M 135120 and the
// couple's tension 1534.7 daN at the script's connection), the topping and
// its studs (PRd,c 2902.7 daN) with theirs; studs too weak on the steel side
// fail with code 23 and fail the span.
TEST(SolaiTravettiSoletta, StrisciaEsistenteConSolettaCollaborante)
{
    auto s = StrisciaSemplice(1, 500, 200, 0, 0);
    s.v.ControlloLuce = false;
    s.v.SolaioEsistente = true;
    s.v.FerriEsistenti.nB = 2;
    s.v.FerriEsistenti.dB = 10;
    auto& R = s.v.Rinforzo;
    R.Tipo = 22;
    auto& t = s.v.Soletta;
    t.Spessore = 50;
    t.BarrePerMetro = 5;
    t.FiRete = 8;
    t.PassoConnettori = 25;
    t.RigidezzaConnettore = 8000;
    t.FiConnettore = 12;
    t.HConnettore = 60;
    t.PrdAcciaio = 3000;
    t.fck = 250;
    t.fcd = 141.67;
    t.fctk = 18;
    t.Ecm = 314000;
    t.fyd = 3913;
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(s.c);
    ASSERT_NEAR(c.Inviluppo[TSlu][1][5].Max.M, 154687.5, 0.1);
    TdatiParziali parz;
    auto r = VerificaSolaiTraveContinua(c, s.v, &parz);
    const auto& w5 = parz[1][5];
    EXPECT_NEAR(w5.resistenze.MEd, 135119.96, 0.05);
    EXPECT_NEAR(w5.resistenze.NEd, 1534.74, 0.01);
    EXPECT_EQ(w5.codeErrorPressoTensoFleSolC, 0);
    const auto& w1 = parz[1][1];
    EXPECT_NEAR(w1.Tmax, 748.11, 0.01);
    EXPECT_NEAR(w1.TmaxSolC, 489.39, 0.01);
    EXPECT_NEAR(w1.TScorrC, 306.95, 0.01);
    EXPECT_NEAR(w1.PrdCls, 2902.73, 0.01);
    EXPECT_NEAR(w1.PrdC, 2902.73, 0.01);
    EXPECT_NEAR(w1.CsScorrC, 2902.726 / 306.948, 1e-3);
    EXPECT_EQ(w1.CodeErrorScorrSolC, 0);
    EXPECT_GT(w1.ControlloTaglioSolC, 0.0f);
    EXPECT_EQ(r[1].CodeErrorSluScorrSolC, 0);
    EXPECT_NEAR(r[1].dati_Slu[0].TScorrC, 306.95, 0.01);
    // The entry keeps the topping's values and codes.
    auto back = LeggiVoceVerSolaio(VoceVerSolaio(r[1], 2));
    EXPECT_NEAR(back.dati_Slu[0].PrdCls, 2902.73, 0.01);
    EXPECT_NEAR(back.dati_Slu[1].resistenzeSolC.Cs, r[1].dati_Slu[1].resistenzeSolC.Cs, 1e-4);

    // Studs of 200 daN on the steel side: the connectors fail.
    t.PrdAcciaio = 200;
    TCalcSolaioTraveCont c2;
    c2.CalcoloSolaiTraveContinua(s.c);
    r = VerificaSolaiTraveContinua(c2, s.v, &parz);
    EXPECT_EQ(parz[1][1].CodeErrorScorrSolC, 23);
    EXPECT_EQ(parz[1][1].EsitoScorrC, 1);
    EXPECT_EQ(r[1].CodeErrorSluScorrSolC, 23);
    EXPECT_EQ(r[1].CodeErrorSlu, 1);
    EXPECT_EQ(CodiceVoceSolaio(VoceVerSolaio(r[1], 2), CVS_SluScorrSolC), 23);
    EXPECT_EQ(EsitoStrisciaSolaio(r, TSleAbilitateSolaio{}, false), 3);
}

// An existing floor's rib shear: the bands are those its bars mark, so a rib
// that fails keeps its kind and code 4 (it used to be widened into a band
// that the floor does not have, and passed); a new floor of the same section
// widens it. 20+4 rib, 400 cm, Q 1000 daN/m²: support shear 2190 daN against
// the rib's 931 daN; the new floor's semi-solid band resists 3236 daN.
TEST(SolaiTravettiSoletta, TaglioSolaioEsistenteSenzaFasce)
{
    auto s = StrisciaSemplice(1, 400, 200, 0, 0);
    for (int i = 1; i <= 2; ++i)
        s.c.Solaio.Appoggi[i].QSx = s.c.Solaio.Appoggi[i].QDx = 1000;
    s.v.Solaio = s.c.Solaio;
    s.v.ControlloLuce = false;
    s.v.SolaioEsistente = true;
    s.v.FerriEsistenti.nB = 2;
    s.v.FerriEsistenti.dB = 10;
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(s.c);
    ASSERT_NEAR(c.Inviluppo[TSlu][1][1].Max.V, (1.3 * 300 + 1.5 * 200 + 1.5 * 1000) * 50e-4 * 200, 0.01);
    TdatiParziali parz;
    auto r = VerificaSolaiTraveContinua(c, s.v, &parz);
    EXPECT_EQ(parz[1][1].tipoSez, 1);
    EXPECT_EQ(parz[1][1].CodeErrorTaglio, 4);
    EXPECT_LT(parz[1][1].ControlloTaglio, 2190.0f);
    EXPECT_EQ(r[1].CodeErrorSluTaglio, 4);
    // The same section designed as a new floor takes a band.
    s.v.SolaioEsistente = false;
    TCalcSolaioTraveCont c2;
    c2.CalcoloSolaiTraveContinua(s.c);
    VerificaSolaiTraveContinua(c2, s.v, &parz);
    EXPECT_GE(parz[1][1].tipoSez, 2);
    EXPECT_EQ(parz[1][1].CodeErrorTaglio, 0);
}

// Service stresses of the cracked 20+4 rib (2 Ø10 bottom, 1 Ø10 top,
// n = 15) under an axial force with the sagging moment 60000 daN*cm (hand
// values of the script, by the moment of the stresses about the force's
// line): compression lowers the steel stress, tension raises it; without N
// the pure-bending routine.
TEST(SolaiTravettiSoletta, TensioniConSforzoNormaleAMano)
{
    const TGeometriaSezioneSolaio g{25, 5, 5, 4, 20, 2};
    const double A = M_PI * 0.25;
    const std::vector<TBarraSolaio> barre = {{21.5, A, 10}, {21.5, A, 10}, {2.5, A, 10}};
    struct Caso {
        double N, x, sc, ss;
    };
    for (const Caso k : {Caso{-2000, 5.5326, 29.290, 1267.983}, Caso{1000, 3.4228, 28.017, 2219.517}}) {
        const auto t = TensioniSezioneFessurataSolaioNM(g, barre, 15, k.N, 60000);
        EXPECT_NEAR(t.x, k.x, 2e-4) << k.N;
        EXPECT_NEAR(t.SigmaC, k.sc, 2e-3) << k.N;
        EXPECT_NEAR(t.SigmaS, k.ss, 0.02) << k.N;
    }
    const auto t0 = TensioniSezioneFessurataSolaioNM(g, barre, 15, 0, 60000);
    const auto b0 = TensioniSezioneFessurataSolaio(g, barre, 15, 60000);
    EXPECT_EQ(t0.SigmaS, b0.SigmaS);
    EXPECT_EQ(t0.x, b0.x);
}

// A short span between two long ones (500, 150, 500 cm) of a joist floor:
// its middle sections take hogging moments under the pattern loads, which
// top bars carry (the joists' declared moment is a sagging one); the long
// spans' middle keeps no bars.
TEST(SolaiTravettiSoletta, TravettiMomentoNegativoInCampataCorta)
{
    auto s = StrisciaSemplice(12, 500, 250, 0, 0);
    auto& sol = s.c.Solaio;
    sol.NumAppoggi = 4;
    const float x[] = {0, 500, 650, 1150};
    for (int i = 1; i <= 4; ++i) {
        sol.Appoggi[i] = sol.Appoggi[1];
        sol.Appoggi[i].X = x[i - 1];
    }
    s.v.Solaio = sol;
    s.v.ControlloLuce = false;
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(s.c);
    ASSERT_LT(c.Inviluppo[TSlu][2][5].Min.M, -1000.0);
    TdatiParziali parz;
    VerificaSolaiTraveContinua(c, s.v, &parz);
    const auto& w = parz[2][5];
    EXPECT_GT(w.nf1_es + w.nf2_es, 0);
    EXPECT_EQ(w.codeErrorPressoTensoFle, 0);
    const auto& w1 = parz[1][5];
    EXPECT_EQ(w1.nf1_in + w1.nf2_in + w1.nf1_es + w1.nf2_es, 0);
    EXPECT_NEAR(w1.resistenze.MRd, 150000, 1e-3);
}
