// Second-order check of reinforced-concrete columns: the coefficient tables
// and formulas, and a slender column by nominal curvature (EN 1992-1-1
// 5.8.8) braced and sway.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/members/UInstabilitaPilastri.h"
#include "platform/vantor/Errori.h"

using namespace checks;
using namespace quarnet;

namespace {

// 30 x 30 cm, 6 m, 4 bars of 16 mm at the corners 4 cm from the faces.
TInputInstabilita PilastroSnello(bool controventato)
{
    TInputInstabilita in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Pilastro.Tratti = {600};
    in.Pilastro.Forma.Forma = 'R';
    in.Pilastro.Forma.B = in.Pilastro.Forma.H = 30;
    TPoligonoSezione p;
    p.Vertici = {{-15, -15}, {15, -15}, {15, 15}, {-15, 15}};
    in.Sezione.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f})
        for (float y : {-11.f, 11.f})
            in.Sezione.Ferri.push_back({x, y, 16, 16.f});
    in.A1 = in.A2 = 900;
    in.Ma1 = 300000;
    in.Mb1 = -150000;
    in.N = 40000;
    in.Controventato = controventato;
    in.l = 600;
    in.x = 4;
    in.Ec = 314758;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Materiali.Es = 2.0e6;
    in.Materiali.eps_ud = 0.0675;
    in.fck = 250;
    // k = (θ/M)(EI/l): 1 at end 1 and 0.5 at end 2 in direction 1.
    const float EIl = 314758.0f * 67500.0f / 600.0f;
    in.Estremi.MomDir1Estr1 = in.Estremi.MomDir1Estr2 = 1.0e6f;
    in.Estremi.RotDir1Estr1 = 1.0e6f / EIl;
    in.Estremi.RotDir1Estr2 = 0.5e6f / EIl;
    in.Estremi.L0Dir2 = 350; // preset, no end moments in direction 2
    return in;
}

} // namespace

// riferimenti/instabilita_pilastri.py: λlim = 25/√ν = 44.6339; braced l0 =
// 481.773, λ = 55.630, MEd = 346 924.5, MRd = 752 730 (ratio 2.1697,
// passes); sway l0 = 1249.000, λ = 144.222, MEd = 1 265 458.7 (ratio 0.5948,
// fails). Direction 2 is not slender: its design moment is 0.
TEST(InstabilitaPilastri, PilastroSnelloCurvaturaNominaleControventatoESpostabile)
{
    struct TCaso {
        bool controventato;
        double l0, lambda, MEd, rapporto;
        bool passa;
    };
    const TCaso casi[] = {{true, 481.7730, 55.6304, 346924.5, 2.16972, true},
                          {false, 1248.9996, 144.2221, 1265458.7, 0.59483, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.controventato);
        const auto in = PilastroSnello(c.controventato);
        TEsitoDirezioneInstabilita e;
        VerificaInstabilitaDirezioneNTC(in, 1, in.Sezione, e);
        EXPECT_NEAR(e.L0, c.l0, 2e-5 * c.l0);
        EXPECT_NEAR(e.Snellezza, c.lambda, 2e-5 * c.lambda);
        EXPECT_NEAR(e.SnellezzaLimite, 44.6339, 1e-3);
        EXPECT_NEAR(e.M, c.MEd, 2e-5 * c.MEd);
        EXPECT_NEAR(e.R2, 752730.2, 0.002 * 752730.2);
        EXPECT_NEAR(e.Rapporto, c.rapporto, 0.003 * c.rapporto);
        EXPECT_EQ(e.Esito, c.passa ? 1 : 0);

        TOutDatiVerInst out;
        uint8_t es1 = 9, es2 = 9;
        EXPECT_EQ(VerificaInstabilitaPilastro(in, es2, es1, out), c.passa);
        EXPECT_EQ(es1, c.passa ? 1 : 0);
        EXPECT_EQ(es2, 1);
        EXPECT_FLOAT_EQ(out.Dir1.MenoN, -40000.0f);
        EXPECT_NEAR(out.Dir1.M2, c.MEd, 2e-5 * c.MEd);
        EXPECT_EQ(out.Dir1.M3, 0.0f);
        EXPECT_NEAR(out.Dir1.R5, 752730.2, 0.002 * 752730.2);
        EXPECT_NEAR(out.Dir2.Snellezza, 40.4145, 1e-3); // preset l0 = 350
        EXPECT_EQ(out.Dir2.M3, 0.0f);
    }
}

// The nominal curvature of EN 1992-1-1 5.8.8 (NTC 2018 §4.1.2.3.9.2) on the
// same column, by riferimenti/instabilita_pilastri.py: imperfection ei =
// θi l0/2 (5.2(7)), the equivalent first-order moment M0e = 0.6 M02 + 0.4
// M01 ≥ 0.4 M02 with N ei at both ends, Kr = (nu - n)/(nu - 0.4) ≤ 1, Kφ = 1
// + β φef with φef = 2 M0Eqp/M0Ed (1 without the quasi-permanent moments,
// 0 under 5.8.4(4)), MEd = max(M0e + M2, M02). Ends signed as the section
// checks take them: the same sign is single curvature.
TEST(InstabilitaPilastri, CurvaturaNominaleKrKphiEMomentoEquivalente)
{
    struct TCaso {
        const char* nome;
        bool controventato;
        float N;
        TInviluppoEstremiInst estremi;
        bool inviluppo, qp;
        double ei, Kr, Kphi, FiEf, M0e, M2, MEd, MRd;
    };
    const TCaso casi[] = {
        {"doppia curvatura", true, 40000, {3e5f, 3e5f, -1.5e5f, -1.5e5f}, false, false, 0.983415, 1, 1.208262, 2,
         159336.6, 187587.9, 346924.5, 752730.2},
        {"curvatura semplice", true, 40000, {3e5f, 3e5f, 1.5e5f, 1.5e5f}, false, false, 0.983415, 1, 1.208262, 2,
         279336.6, 187587.9, 466924.5, 752730.2},
        {"spostabile", false, 40000, {3e5f, 3e5f, -1.5e5f, -1.5e5f}, false, false, 2.549510, 1, 1, 2, 221980.4,
         1043478.3, 1265458.7, 752730.2},
        {"quasi permanenti", true, 40000, {3e5f, 3e5f, 1.5e5f, 1.5e5f}, false, true, 0.983415, 1, 1.127371,
         1.223184, 279336.6, 175029.3, 454365.9, 752730.2},
        {"viscosità trascurabile", true, 40000, {-1.2e6f, -1.2e6f, -1.2e6f, -1.2e6f}, false, false, 0.983415, 1, 1,
         0, 1239336.6, 155254.4, -1394591.0, 752730.2},
        {"Kr minore di 1", true, 80000, {3e5f, 3e5f, 1.5e5f, 1.5e5f}, false, false, 0.983415, 0.731408, 1.208262, 2,
         318673.2, 274406.7, 593079.9, 706106.6},
        {"inviluppo", true, 40000, {3e5f, -1e5f, 1.2e5f, -2.5e5f}, true, false, 0.983415, 1, 1.208262, 2,
         267336.6, 187587.9, 454924.5, 752730.2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto in = PilastroSnello(c.controventato);
        in.N = c.N;
        in.Ma1 = c.estremi.MaxA;
        in.Mb1 = c.estremi.MaxB;
        in.InviluppoEstremi = c.inviluppo;
        in.Inviluppo1 = c.estremi;
        if (c.qp) {
            in.QuasiPermanenti = true;
            in.Mqp1 = 180000;
            in.Nqp = 28000;
        }
        TEsitoDirezioneInstabilita e;
        VerificaInstabilitaDirezioneNTC(in, 1, in.Sezione, e);
        EXPECT_NEAR(e.ei, c.ei, 2e-5 * c.ei);
        EXPECT_NEAR(e.Kr, c.Kr, 1e-5);
        EXPECT_NEAR(e.Kphi, c.Kphi, 1e-5);
        EXPECT_NEAR(e.FiEf, c.FiEf, 1e-5);
        EXPECT_NEAR(e.M0e, c.M0e, 2e-5 * c.M0e);
        EXPECT_NEAR(e.M2, c.M2, 2e-5 * c.M2);
        EXPECT_NEAR(e.M, c.MEd, 2e-5 * std::fabs(c.MEd));
        const double rapporto = c.MRd / std::fabs(c.MEd);
        EXPECT_NEAR(e.Rapporto, rapporto, 0.003 * rapporto);
        EXPECT_EQ(e.Esito, rapporto >= 1 ? 1 : 0);
    }
    // Without the concrete's strength β cannot be read: an Italian error.
    auto in = PilastroSnello(true);
    in.fck = 0;
    TEsitoDirezioneInstabilita e;
    EXPECT_THROW(VerificaInstabilitaDirezioneNTC(in, 1, in.Sezione, e), vantor::EMovra);
}

TEST(InstabilitaPilastri, TabelleEFormule)
{
    EXPECT_NEAR(CoefficienteBetaDaPsi(0.3f), 0.665, 1e-6);
    EXPECT_NEAR(CoefficienteBetaDaPsi(20), 1.0, 1e-6);
    EXPECT_NEAR(CoefficienteBetaDaPsi(1.25f), 0.7975, 1e-6);
    EXPECT_NEAR(CoefficienteOmega(75), 1.155, 1e-6);
    EXPECT_NEAR(CoefficienteOmega(135), 2.815, 1e-6);
    EXPECT_NEAR(EccentricitaEquivalentePrimoOrdine(100, 100, 10), 10, 1e-6);
    EXPECT_NEAR(EccentricitaEquivalentePrimoOrdine(100, -100, 10), 10, 1e-5);
    EXPECT_EQ(SnellezzaLimiteDM96(0, 5, 900), 1000.0f);
    EXPECT_NEAR(CoefficienteKNodo(600, 3e5f, 67500, 0, 0.01f), 0.1, 1e-7);
    EXPECT_NEAR(EccentricitaImperfezione(300, 300), 0.0057735 * 150, 1e-4);
    EXPECT_NEAR(SnellezzaLimiteNTC(vantor::TNormativa::DM2018, 100, 100, 2500), 50, 1e-4);
    EXPECT_NEAR(SnellezzaLimiteNTC(vantor::TNormativa::DM2008, 100, 100, 2500), 21.56, 1e-4);
    EXPECT_EQ(CoefficienteBetaVincoli(1, 2, true), 0.7f);
    EXPECT_EQ(CoefficienteBetaVincoli(1, 1, false), 1.0f);
    EXPECT_EQ(CoefficienteBetaVincoli(0, 1, true), 2.0f);
    float m1, m2;
    ScegliMomentiEstremi(false, m1, m2, 50, -10, 30, -80); // pairs (d,a) (d,b) (c,a) (c,b)
    EXPECT_EQ(m1, -80.0f);
    EXPECT_EQ(m2, 50.0f);
}

// Norm 1, a 30 x 30 column 3 m long fixed at both ends, braced: β = 0.5,
// l0 = 150, i = 8.66, λ = 17.3. Norm 4 leaves the record untouched.
TEST(InstabilitaPilastri, MetodiPerNormaERecordIntatto)
{
    auto in = PilastroSnello(true);
    in.Norma = vantor::TNormativa::Norm1;
    in.Pilastro.Tratti = {300};
    TEsitoDirezioneInstabilita e;
    VerificaInstabilitaDirezioneDM96(in, 1, in.Sezione, e);
    EXPECT_NEAR(e.L0, 150, 1e-4);
    EXPECT_NEAR(e.Snellezza, 17.3205, 1e-3);
    EXPECT_EQ(e.Esito, 1);

    in.Norma = vantor::TNormativa::Norm4;
    TOutDatiVerInst out;
    out.Dir1.Snellezza = 123;
    uint8_t es1 = 0, es2 = 0;
    EXPECT_TRUE(VerificaInstabilitaPilastro(in, es2, es1, out));
    EXPECT_EQ(out.Dir1.Snellezza, 123.0f);
    EXPECT_EQ(es1 + es2, 2);

    // Allowable stresses with no end moments: σ = ω N / Ah at both ends, end a
    // governs. n = 2e6/Ec; Ah = 900 + n As; Ih = 67500 + n As 11²; β = 1
    // (sway, fixed ends), l0 = 600; λ = 68.2 between 50 and 70 in the ω
    // table; DM96 limit 60 (1 + 15 As/Ac)/√(10 N/(100 Ac)) = 32.3 < λ.
    in = PilastroSnello(false);
    in.StatiLimite = false;
    in.Materiali.fcd = 85; // the allowable concrete stress
    in.Ma1 = in.Mb1 = 0;
    const double n = 2.0e6 / 314758.0, As = 4 * std::numbers::pi * 0.8 * 0.8;
    const double Ah = 900 + n * As, Ih = 67500 + n * As * 11 * 11;
    const double lambda = 600 / std::sqrt(Ih / Ah);
    ASSERT_GT(lambda, 50);
    ASSERT_LT(lambda, 70);
    const double omega = 1.0 + 0.08 * (lambda - 50) / 20;
    const double sigma = omega * 40000 / Ah;
    TEsitoDirezioneInstabilita ed;
    VerificaInstabilitaDirezioneTensioniAmmissibili(in, 1, in.Sezione, ed);
    EXPECT_NEAR(ed.Snellezza, lambda, 1e-4 * lambda);
    EXPECT_NEAR(ed.R1, sigma, 1e-4 * sigma);
    EXPECT_NEAR(ed.Rapporto, 85 / sigma, 1e-4 * 85 / sigma);
    EXPECT_EQ(ed.M, 0.0f);
    EXPECT_EQ(ed.Esito, 1);
    in.Materiali.fcd = 0.9 * sigma;
    VerificaInstabilitaDirezioneTensioniAmmissibili(in, 1, in.Sezione, ed);
    EXPECT_EQ(ed.Esito, 0);
}

// The Eurocode's limit (EN 1992-1-1 5.8.3.1, 5.13N with the recommended
// A = 0.7, B = 1.1, C = 0.7): λlim = 10.78/√n = 19.2461 for the same column
// (riferimenti/instabilita_pilastri.py); both cases are slender and the
// nominal curvature gives the same design moments as above.
TEST(InstabilitaPilastri, LimiteDiSnellezzaEurocodice)
{
    for (bool controventato : {true, false}) {
        auto in = PilastroSnello(controventato);
        in.Norma = vantor::TNormativa::Eurocodici;
        TEsitoDirezioneInstabilita e;
        VerificaInstabilitaDirezioneNTC(in, 1, in.Sezione, e);
        EXPECT_NEAR(e.SnellezzaLimite, 19.2461, 1e-3);
        EXPECT_GT(e.Snellezza, e.SnellezzaLimite);
        const double MEd = controventato ? 346924.5 : 1265458.7;
        EXPECT_NEAR(e.M, MEd, 2e-5 * MEd);
        EXPECT_EQ(e.Esito, controventato ? 1 : 0);
    }
}

// riferimenti/instabilita_omega.py: the 30 x 30 column 4 m long, fixed at
// both ends in a sway frame (l0 = 400 cm), by the allowable stresses: λ =
// 45.4453 on the homogenised section, beyond the limit 32.2754, so the ω
// method runs with ω = 1 (λ <= 50); σ = ω N/Ah + |M| (h/2)/Ih/(1 − N/Ncr)
// against σc = 97.5: direction 1 (Ma = 3 t m) fails, direction 2 (no
// moment, σ = N/Ah) passes. The method's own entry fills the record as the
// dispatch by the design code does.
TEST(InstabilitaPilastri, OmegaPilastro30x30L0Quattro)
{
    auto in = PilastroSnello(false);
    in.StatiLimite = false;
    in.Pilastro.Tratti = {400};
    in.l = 400;
    in.Materiali.fcd = 97.5;
    in.Ma2 = in.Mb2 = 0;
    TOutDatiVerInst out, viaNorma;
    uint8_t es1 = 9, es2 = 9, n1 = 9, n2 = 9;
    EXPECT_FALSE(VerificaInstabilitaTensioniAmmissibili(in, es2, es1, out));
    EXPECT_FALSE(VerificaInstabilitaPilastro(in, n2, n1, viaNorma));
    EXPECT_EQ(es1, 0);
    EXPECT_EQ(es2, 1);
    struct TAtteso {
        const TBloccoInstabilita& B;
        double Sigma, Rapporto;
    };
    const TAtteso attesi[] = {{out.Dir1, 107.7183, 0.905139}, {out.Dir2, 42.0565, 2.318313}};
    for (const auto& a : attesi) {
        EXPECT_NEAR(a.B.Snellezza, 45.4453, 2e-3);
        EXPECT_NEAR(a.B.SnellezzaLimite, 32.2754, 2e-3);
        EXPECT_NEAR(a.B.R4, a.Sigma, 1e-3);
        EXPECT_FLOAT_EQ(a.B.R5, 97.5f);
        EXPECT_EQ(a.B.R6, 0.0f);
        EXPECT_NEAR(a.B.Rapporto, a.Rapporto, 2e-5);
        EXPECT_FLOAT_EQ(a.B.MenoN, -40000.0f);
    }
    EXPECT_FLOAT_EQ(out.Dir1.M2, 300000.0f);
    EXPECT_FLOAT_EQ(viaNorma.Dir1.R4, out.Dir1.R4);
    EXPECT_FLOAT_EQ(viaNorma.Dir2.Rapporto, out.Dir2.Rapporto);
    EXPECT_EQ(n1, es1);
    EXPECT_EQ(n2, es2);
}
