// Beam-column joints of an existing structure: the principal stresses of an
// unconfined joint, its stirrups, the failing column shear, and a joint
// wrapped in FRP. Reference values: riferimenti/nodi_esistenti.py.
#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "checks/existing/UNodiEsistenti.h"

namespace test_nodi_esistenti {

using namespace checks;

TTraveNodo TraveNodo(double alfa, double M)
{
    TTraveNodo t;
    t.Alfa = alfa;
    t.M = M;
    t.d = 46;
    t.AsNeg = 10.05;
    t.AsPos = 6.03;
    t.fy = 4400;
    t.Altezza = 50;
    return t;
}

TEST(NodiEsistenti, TensioniPrincipaliDiUnNodoNonConfinato)
{
    // 40 × 40 column, fc 200, N = 80000 daN; beams at 0° and 180°.
    struct Caso {
        const char* Nome;
        double M1, M2, Vcx;
        double V, SigmaT, SigmaC, RappT, RappC, Capacita, RappStaffe;
    };
    const Caso casi[] = {
        // The first beam's force is bounded by its 10.05 cm² of bars.
        {"sbilanciato", -2.0e6, 1.5e6, 15000, 55752.0, 17.885592, 67.885592, 0.75, 1.47, 0, 0.43},
        {"moderato", -1.0e6, 0.8e6, 10000, 33478.2609, 7.600769, 57.600769, 1.77, 1.74, 90300, 0.72},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        TNodoEsistenteIn in;
        in.Travi = {TraveNodo(0, c.M1), TraveNodo(180, c.M2)};
        in.Ag = 1600;
        in.fc = 200;
        in.N = 80000;
        in.Vcx = c.Vcx;
        in.Passo = 10;
        in.DiamStaffe = 8;
        in.fyw = 3200;
        in.CercaCapacita = true;
        const TNodoEsistenteOut o = VerificaTensioniPrincipaliNodo(in);
        EXPECT_EQ(o.Metodo, 0);
        EXPECT_NEAR(o.X.V, c.V, 1e-3);
        EXPECT_NEAR(o.X.SigmaT, c.SigmaT, 1e-5);
        EXPECT_NEAR(o.X.SigmaC, c.SigmaC, 1e-5);
        EXPECT_DOUBLE_EQ(o.X.RapportoT, c.RappT);
        EXPECT_DOUBLE_EQ(o.X.RapportoC, c.RappC);
        EXPECT_EQ(o.X.FallitaT, c.RappT < 1);
        EXPECT_DOUBLE_EQ(o.X.Capacita, c.Capacita);
        EXPECT_FALSE(o.CapacitaLimitata);
        // No beam along y and no column shear: no tension, no demand.
        EXPECT_DOUBLE_EQ(o.Y.RapportoT, RapportoNodoSenzaDomanda);
        EXPECT_FALSE(o.Y.FallitaT || o.Y.FallitaC);

        in.MetodoStaffe = true;
        in.CercaCapacita = false;
        const TNodoEsistenteOut s = VerificaTensioniPrincipaliNodo(in);
        EXPECT_EQ(s.Metodo, 1);
        EXPECT_DOUBLE_EQ(s.X.RapportoT, c.RappStaffe);
        EXPECT_TRUE(s.X.FallitaT);
    }
}

TEST(NodiEsistenti, NodoRinforzatoConFRP)
{
    // Exterior joint: beams at 0° (6.03 cm² below) and 90° (4.02 cm²),
    // N = 80000 on 1600 cm², fc 200; column term of x −5000 daN; sheets of
    // 0.165 mm, 300 mm wide, ffd 1500 MPa, Ef 230 GPa; diagonal strips at
    // 45°, 100 mm wide, ffd 1000 MPa; fctm 2.2 MPa.
    struct Caso {
        const char* Nome;
        int StratiFogli, StratiDiagonali;
        double la;
        double R, RappX, RappY, RappAncoraggio;
        uint8_t Codice;
        double CapX, CapY;
    };
    const Caso casi[] = {
        {"fibre insufficienti", 2, 2, 200, 11441.4524, 0.56, 0.67, 1.522774, 1, 0, 0},
        {"ancoraggio corto", 6, 4, 200, 31990.9048, 0.879174, 0.879174, 0.879174, 5, 0, 0},
        {"superata", 6, 4, 300, 31990.9048, 1.56, 1.88, 1.318761, 0, 57700, 15200},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        TNodoFRPIn in;
        TTraveNodo t1, t2;
        t1.Alfa = 0;
        t1.AsInf = 6.03;
        t1.AsSup = 10.05;
        t1.fy = 4400;
        t2 = t1;
        t2.Alfa = 90;
        t2.AsInf = 4.02;
        in.Travi = {t1, t2};
        in.Aperto = true;
        in.TerminaleX = -5000;
        in.N = 80000;
        in.A = 1600;
        in.fc = 200;
        in.fctm = 2.2;
        in.Diagonali = true;
        in.AngoloDiagonali = 45;
        in.LarghezzaDiagonali = 100;
        in.SpessoreDiagonali = 0.165;
        in.StratiDiagonali = c.StratiDiagonali;
        in.ffdDiagonali = 1000;
        TStratoFRPNodo s;
        s.Numero = c.StratiFogli;
        s.Spessore = 0.165;
        s.Larghezza = 300;
        s.ffd = 1500;
        s.la = c.la;
        s.Ef = 230;
        in.Strati = {s};
        in.CercaCapacita = true;
        const TNodoFRPOut o = VerificaRinforzoFRPNodo(in);
        EXPECT_NEAR(o.X.Domanda, 20470.72, 1e-6);
        EXPECT_NEAR(o.Y.Domanda, 16980.48, 1e-6);
        EXPECT_NEAR(o.X.Resistenza, c.R, 1e-3);
        EXPECT_NEAR(o.RapportoAncoraggio, c.RappAncoraggio, 1e-6);
        EXPECT_NEAR(o.X.Rapporto, c.RappX, 1e-6);
        EXPECT_NEAR(o.Y.Rapporto, c.RappY, 1e-6);
        EXPECT_EQ(o.X.Codice, c.Codice);
        EXPECT_DOUBLE_EQ(o.X.Capacita, c.CapX);
        EXPECT_DOUBLE_EQ(o.Y.Capacita, c.CapY);
    }
    EXPECT_STREQ(DescrizioneEsitoRinforzoNodoFRP(5), "Lunghezza di ancoraggio per delaminazione insufficiente.");
}

TEST(NodiEsistenti, NodoApertoOChiuso)
{
    const vantor::TPointD nodo{0, 0};
    const vantor::TVetPointD nessuna;
    EXPECT_TRUE(NodoEsternoDaDirezioni({90}, nodo, nessuna));
    EXPECT_FALSE(NodoEsternoDaDirezioni({0, 180}, nodo, nessuna));
    EXPECT_TRUE(NodoEsternoDaDirezioni({0, 135}, nodo, nessuna));
    EXPECT_FALSE(NodoEsternoDaDirezioni({0, 136}, nodo, nessuna));
    // Bounded bar forces.
    const auto F = ForzeArmatureTraviDaMomenti({TraveNodo(0, 0), TraveNodo(0, -1e9), TraveNodo(0, 1e9)}, false);
    EXPECT_DOUBLE_EQ(F[0], 0.0);
    EXPECT_DOUBLE_EQ(F[1], -10.05 * 4400);
    EXPECT_DOUBLE_EQ(F[2], 6.03 * 4400);
}

TEST(NodiEsistenti, NodoSecondoEurocodice)
{
    // 40 × 40 column (cover 4), 30 × 50 beam (cover 4), N = −60000 daN,
    // column shear 10000, C25/30, B450C: riferimenti/nodi_normativa.py.
    TNodoECIn in;
    in.bc = in.hc = 40;
    in.cc = 4;
    in.bw = 30;
    in.hb = 50;
    in.cb = 4;
    in.N = -60000;
    in.Vc = 10000;
    in.fck = 250;
    in.fcd = 0.85 * 250 / 1.5;
    in.fyd = in.fywd = 4500 / 1.15;
    in.As1 = 10.05;
    in.As2 = 6.03;
    TStaffeNodo st;
    const TNodoECOut o = VerificaConfinamentoNodoEC({in}, 8, 10, 50, 100, 32, st);
    EXPECT_EQ(o.Codice, ErroreNodoNessuno);
    EXPECT_NEAR(o.Nud, 0.264706, 1e-6);
    EXPECT_NEAR(o.VRd, 69915.4232, 1e-3);
    EXPECT_NEAR(o.Vjhd, 65506.0870, 1e-3);
    EXPECT_NEAR(o.Ash, 15.209788, 1e-6);
    EXPECT_NEAR(o.Asv, 7.725607, 1e-6);
    EXPECT_EQ(st.Diametro, 10);
    EXPECT_DOUBLE_EQ(st.Passo, 50);
    // Exterior joint.
    TNodoECIn est = in;
    est.Interno = false;
    const TNodoECOut e = VerificaNodoEC(est);
    EXPECT_NEAR(e.VRd, 55932.3386, 1e-3);
    EXPECT_NEAR(e.Vjhd, 37191.3043, 1e-3);
    EXPECT_NEAR(e.Ash, 5.703671, 1e-6);
    // Under a circular column of 40 cm diameter: νd over its π 20² of
    // concrete, not the sides' 40 × 40 (0.264706 before): the strut
    // 60032.4647 under Vjhd, the joint that passed on the box fails.
    TNodoECIn cerchio = in;
    cerchio.Ac = std::numbers::pi * 20 * 20;
    const TNodoECOut oc = VerificaNodoEC(cerchio);
    EXPECT_EQ(oc.Codice, ErroreNodoCompressione);
    EXPECT_NEAR(oc.Nud, 0.337034, 1e-6);
    EXPECT_NEAR(oc.VRd, 60032.4647, 1e-3);
    EXPECT_NEAR(oc.Vjhd, 65506.0870, 1e-3);
    EXPECT_DOUBLE_EQ(AreaCalcestruzzoNodo(0, 40, 40), 1600);
    // Too much shear: code 130, no hoops asked.
    TNodoECIn forte = in;
    forte.Vc = 0;
    forte.As1 = 20;
    const TNodoECOut f = VerificaNodoEC(forte);
    EXPECT_EQ(f.Codice, ErroreNodoCompressione);
    EXPECT_DOUBLE_EQ(f.Ash, 0.0);
    // An axial force beyond η leaves no strut: the joint must fail, not pass
    // on a root of a negative number.
    TNodoECIn schiacciato = in;
    schiacciato.N = -0.6 * 1600 * in.fcd;
    const TNodoECOut c = VerificaNodoEC(schiacciato);
    EXPECT_EQ(c.Codice, ErroreNodoAssiale);
    EXPECT_DOUBLE_EQ(c.VRd, 0.0);
    std::string testo;
    DescrizioneErroreNodo(c.Codice, testo);
    EXPECT_EQ(testo, "Sforzo normale sul nodo eccessivo.");
    // Hoops that cannot be found within the largest diameter.
    TStaffeNodo poche;
    EXPECT_EQ(VerificaConfinamentoNodoEC({in}, 6, 10, 90, 100, 8, poche).Codice, ErroreNodoStaffe);
    EXPECT_EQ(poche.Diametro, 8);
    // Effective widths.
    EXPECT_DOUBLE_EQ(LarghezzaEfficaceNodo(1, {30, 25}, 40, 40), 40.0);
    EXPECT_DOUBLE_EQ(LarghezzaEfficaceNodo(2, {50}, 40, 30), 50.0);
}

TEST(NodiEsistenti, DiametroMassimoDelleBarreNelNodo)
{
    // riferimenti/nodi_normativa.py: 18.29 mm inside, 23.78 mm outside.
    const double fcd = 0.85 * 250 / 1.5, fyd = 4500 / 1.15;
    const std::vector<std::pair<double, double>> rho{{10.05, 6.03}};
    const TLimiteDiametroNodo i = LimiteDiametroBarreNodo(2, -60000, 1600, fcd, 25.6, fyd, 400, true, rho, 20);
    EXPECT_EQ(i.Limite, 18);
    EXPECT_FALSE(i.Verificata);
    const TLimiteDiametroNodo e = LimiteDiametroBarreNodo(2, -60000, 1600, fcd, 25.6, fyd, 400, false, rho, 20);
    EXPECT_EQ(e.Limite, 22); // 23 is odd
    EXPECT_TRUE(e.Verificata);
    // No beam in the direction, and the bounds of the limit.
    EXPECT_EQ(LimiteDiametroBarreNodo(2, 0, 1600, fcd, 25.6, fyd, 400, true, {}, 26).Limite, 32);
    EXPECT_EQ(LimiteDiametroBarreNodo(2, 0, 1600, fcd, 25.6, fyd, 200, false, rho, 12).Limite, 14);
}

// νd over the column's own concrete (riferimenti/nodi_diametro_area.py),
// class A, exterior joints, fctm 2.565 MPa: a tee of web 30 x 60 with an
// 80 x 20 flange, bars along its 30 cm, 150 t on its 2800 cm² gives 16 mm
// (on its sides' 1800 cm², as before, 18: 18 mm bars passed); a circle of
// 40, 60 t on 1256.637 cm² 20 mm (on 1600, 18); a 40 x 40 rectangle 18
// either way. No concrete: νd 0, the least limit.
TEST(NodiEsistenti, DiametroMassimoSulCalcestruzzoDelPilastro)
{
    const double fcd = 0.85 * 250 / 1.5, fyd = 4500 / 1.15, fctm = 25.65, pi = std::numbers::pi;
    const std::vector<std::pair<double, double>> rho{{10.05, 6.03}};
    struct TCaso {
        const char* nome;
        double N, Ac, box, dc;
        int limite, primaSulRiquadro;
    };
    const TCaso casi[] = {
        {"T", -150000, 30 * 40 + 80 * 20, 30 * 60, 300, 16, 18},
        {"cerchio", -60000, pi * 20 * 20, 40 * 40, 400, 20, 18},
        {"rettangolo", -60000, 40 * 40, 40 * 40, 400, 18, 18},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto l = LimiteDiametroBarreNodo(1, c.N, c.Ac, fcd, fctm, fyd, c.dc, false, rho, 18);
        EXPECT_EQ(l.Limite, c.limite);
        EXPECT_EQ(l.Verificata, c.limite >= 18);
        EXPECT_EQ(LimiteDiametroBarreNodo(1, c.N, c.box, fcd, fctm, fyd, c.dc, false, rho, 18).Limite,
                  c.primaSulRiquadro);
    }
    EXPECT_EQ(LimiteDiametroBarreNodo(1, -150000, 0, fcd, fctm, fyd, 300, false, rho, 18).Limite,
              LimiteDiametroBarreNodo(1, 0, 2800, fcd, fctm, fyd, 300, false, rho, 18).Limite);
}

} // namespace test_nodi_esistenti

namespace test_nodi_esistenti {

// The joint shear of the analysis, combination by combination, against
// riferimenti/nodi_esistenti.py ("joint shear of the analysis").
TEST(NodiEsistenti, TaglioDelNodoDalleSollecitazioni)
{
    TNodoAnalisiIn in;
    in.Ag = 1600;
    in.fc = 200;
    for (double alfa : {0.0, 180.0}) {
        TTraveNodoAnalisi t;
        t.Trave.Alfa = alfa;
        t.Trave.d = 45;
        t.Trave.AsNeg = 10;
        t.Trave.AsPos = 6;
        t.Trave.fy = 4000;
        t.Trave.Altezza = 50;
        t.Direzione = 0;
        t.LatoA = alfa == 0.0;
        in.Travi.push_back(t);
    }
    auto comb = [](int numero, double mt, double nt) {
        TCombinazioneNodo c;
        c.Numero = numero;
        c.M = {{-500000, mt}, {-500000, mt}};
        c.N = {60000, nt};
        c.Vcx = {0, 3000};
        return c;
    };
    // Without seismic action the hogging beams pull the joint both ways:
    // no joint shear, nothing to check.
    in.Combinazioni = {comb(1, 0, 0)};
    in.Combinazioni[0].Vcx = {};
    auto o = VerificaNodoEsistenteAnalisi(in);
    EXPECT_NEAR(o.X.Trazione.V, 0, 1e-9);
    EXPECT_EQ(o.X.Trazione.Rapporto, RapportoNodoSenzaDomanda);
    EXPECT_FALSE(o.Fallita());
    // The moderate combination alone: the bars below their yield force.
    in.Combinazioni = {comb(1, 1.0e6, 5000)};
    o = VerificaNodoEsistenteAnalisi(in);
    EXPECT_NEAR(o.X.Trazione.V, 46382.7160, 1e-3);
    EXPECT_NEAR(o.X.Trazione.N, 55000, 1e-9);
    EXPECT_DOUBLE_EQ(o.X.Trazione.Rapporto, 0.81);
    EXPECT_DOUBLE_EQ(o.X.Compressione.Rapporto, 1.80);
    EXPECT_NEAR(o.X.Compressione.N, 65000, 1e-9);
    // With the strong one, its bars at yield cap the shear (40 000 + 24 000
    // less the column's 3000) and it governs both checks.
    in.Combinazioni.push_back(comb(2, 3.0e6, 15000));
    o = VerificaNodoEsistenteAnalisi(in);
    EXPECT_NEAR(o.X.Trazione.V, 61000, 1e-6);
    EXPECT_EQ(o.X.Trazione.Combinazione, 2);
    EXPECT_DOUBLE_EQ(o.X.Trazione.Rapporto, 0.50);
    EXPECT_TRUE(o.X.Trazione.Fallita);
    EXPECT_DOUBLE_EQ(o.X.Compressione.Rapporto, 1.47);
    EXPECT_EQ(o.X.Compressione.Combinazione, 2);
    EXPECT_FALSE(o.X.Compressione.Fallita);
    EXPECT_TRUE(o.Fallita());
    // No beam along Y: nothing there.
    EXPECT_EQ(o.Y.Trazione.Rapporto, RapportoNodoSenzaDomanda);
    EXPECT_FALSE(o.Y.Fallita());
    // A combination whose moments do not match the beams is refused.
    in.Combinazioni[0].M.pop_back();
    EXPECT_THROW(VerificaNodoEsistenteAnalisi(in), std::invalid_argument);
}

// The column shear that relieves the joint, the least the senses of its
// seismic terms give (the sways and the accidental torsion, each with
// either sign), against riferimenti/nodi_esistenti_taglio_colonna.py.
TEST(NodiEsistenti, TaglioColonnaMinimoDeiSensi)
{
    const struct {
        double s;
        std::vector<double> termini;
        double minimo;
    } casi[] = {
        {-977.6, {1059.7, 268.1}, 186.0},
        {10.0, {30.0, 20.0}, 0.0},
        {100.0, {30.0, 20.0}, 50.0},
        {-5.0, {}, 5.0},
        {-2900.0, {3000.0, 180.0, 800.0}, 520.0},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(TaglioColonnaMinimoNodo(c.s, c.termini), c.minimo, 1e-9) << c.s;
    // Past the terms it tries one by one, the bound that credits no more.
    EXPECT_NEAR(TaglioColonnaMinimoNodo(-20.0, std::vector<double>(17, 1.0)), 3.0, 1e-9);
    EXPECT_NEAR(TaglioColonnaMinimoNodo(-10.0, std::vector<double>(17, 1.0)), 0.0, 1e-9);
}

// The column shear in the sense of the sway that yields the beams: the
// seismic part's least magnitude over the senses less the gravity part,
// below zero (it adds to the joint shear) when the gravity part is the
// larger, whatever its sign. The first row is joint 7 of the existing
// example (SLV, X): the least |s ± t ...| gave 109.5. Against
// riferimenti/nodi_esistenti_taglio_colonna.py.
TEST(NodiEsistenti, TaglioColonnaNelVersoDelloSpostamento)
{
    const struct {
        double s;
        std::vector<double> termini;
        double sollievo;
    } casi[] = {
        {-977.6, {38.3, 229.8, 1059.3, 0.3}, -186.7},
        {977.6, {38.3, 229.8, 1059.3, 0.3}, -186.7},
        {-500.0, {38.3, 229.8, 1059.3, 0.3}, 290.9},
        {0.0, {38.3, 229.8, 1059.3, 0.3}, 790.9},
        {-2900.0, {2000.0}, -900.0},
        {-400.0, {2500.0}, 2100.0},
        {100.0, {}, -100.0},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(TaglioColonnaCombinazioneNodoNuovo(c.s, c.termini), c.sollievo, 1e-9) << c.s;
}

// The joint shear of the analysis when the column shear would relieve it
// most: the accidental torsion taken against the joint, and no more column
// shear than the yielded beams put into the columns. Two beams along X at
// yield in either sway sense (cap 3.08 x 4400 = 13 552 daN each); against
// riferimenti/nodi_esistenti_taglio_colonna.py.
TEST(NodiEsistenti, TaglioColonnaMenoFavorevole)
{
    const struct {
        const char* nome;
        double Ag, ms, mt, vs;
        std::vector<double> termini; // empty: the seismic part as one term
        double altezza, V, sigma, rapporto;
        bool fallita;
        double unico = 3980.0; // the seismic part as one term
    } casi[] = {
        // Old readings: Vc = |-2900 + 3980| = 1080, V 26 024, 1.01 passed;
        // the least |s ± t ...| 520, V 26 584, 0.98; none, V 27 104, 0.96.
        // The seismic part's least, 3000 - 180 - 800 = 2020, is under |s|:
        // the other 880 acts with the bars.
        {"torsione contro il nodo", 2520.0, -200000, 1500000, -2900.0, {3000.0, 180.0, 800.0}, 300.0, 27984.0,
         10.715024, 0.93, true},
        {"un solo termine sismico", 2520.0, -200000, 1500000, -2900.0, {}, 300.0, 26024.0, 9.937780, 1.01, false},
        // Old reading: Vc = 6000, V 21 104, 1.09 passed.
        {"colonna oltre le travi snervate", 2200.0, -200000, 1500000, 0.0, {6000.0}, 300.0, 23363.648, 10.175018,
         0.98, true},
        {"senza altezza dei pilastri", 2200.0, -200000, 1500000, 0.0, {6000.0}, 0.0, 21104.0, 9.148945, 1.09, false},
        // Beams short of yield: the bound is their resisting moments
        // (3740.352), not the analysis' (2000): the column's 3000 stands.
        {"travi non snervate", 1200.0, 0, 300000, 0.0, {3000.0}, 300.0, 11492.753623, 8.780148, 1.14, false},
        // Both beams hogging in either sense: the sway still gives each its
        // role (A's top bars, B's bottom ones at yield), the bound stays.
        {"travi entrambe a momento negativo", 900.0, -400000, 300000, 0.0, {3000.0}, 300.0, 8136.541063, 7.997513,
         1.25, false},
        // The gravity part outweighs the sway (1500 + 900 < 2900): in the
        // weaker sense the column's shear acts with the bars, whatever its
        // sign, and adds 2900 - 600. The least |2900 ± 1500 ± 900| = 500
        // gave V 26 604, 0.98; none, V 27 104, 0.96.
        {"gravità oltre il sisma", 2520.0, -200000, 1500000, 2900.0, {1500.0, 900.0}, 300.0, 29404.0, 11.278174,
         0.89, true},
        {"gravità oltre il sisma, segno opposto", 2520.0, -200000, 1500000, -2900.0, {1500.0, 900.0}, 300.0,
         29404.0, 11.278174, 0.89, true},
        // One seismic term of 2000 under |s|: min(|-4900|, |-900|) = 900
        // gave V 26 204; none, V 27 104; 900 adds.
        {"un solo termine sotto la gravità", 2520.0, -200000, 1500000, -2900.0, {}, 300.0, 28004.0, 10.722956, 0.93,
         true, 2000.0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        TNodoAnalisiIn in;
        in.Ag = k.Ag;
        in.fc = 200.0 / 1.2 / 1.5;
        in.AltezzaColonne = k.altezza;
        for (double alfa : {0.0, 180.0}) {
            TTraveNodoAnalisi t;
            t.Trave.Alfa = alfa;
            t.Trave.d = 46;
            t.Trave.AsNeg = 3.08;
            t.Trave.AsPos = 3.08;
            t.Trave.fy = 4400;
            t.Trave.Altezza = 50;
            t.LatoA = alfa == 0.0;
            in.Travi.push_back(t);
        }
        TCombinazioneNodo c;
        c.Numero = 1;
        c.M = {{k.ms, k.mt}, {k.ms, k.mt}};
        c.N = {2000, 0};
        double somma = 0;
        for (double t : k.termini)
            somma += t;
        c.Vcx = {k.vs, k.termini.empty() ? k.unico : somma};
        c.TerminiVcx = k.termini;
        in.Combinazioni = {c};
        const auto o = VerificaNodoEsistenteAnalisi(in);
        EXPECT_NEAR(o.X.Trazione.V, k.V, 1e-6);
        EXPECT_NEAR(o.X.Trazione.Sigma, k.sigma, 1e-6);
        EXPECT_DOUBLE_EQ(o.X.Trazione.Rapporto, k.rapporto);
        EXPECT_EQ(o.X.Trazione.Fallita, k.fallita);
    }
}

} // namespace test_nodi_esistenti
