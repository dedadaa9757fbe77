// Lattice-girder floors in their casting stage: the girder alone between the
// props (continuous beam of equal spans, chords, diagonals, deflection), its
// outcome codes, the entry that keeps them, and a kind-4 strip whose spans
// fail in that stage. Reference values: riferimenti/tralicci_fase1.py (a
// finite-element beam by hand, EN 1993-1-1 §6.3.1 curve c, NTC 2018
// Tab. 2.6.I).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "checks/floors/UTralicciPrimaFase.h"
#include "checks/floors/UVerificaSolaioTraveCont.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/results/URisultatiElementi.h"

using namespace checkdata;

namespace {

// Units are daN and cm: 4500 / 1.15 gives a design strength of about 3913 daN/cm², which is what
// the expected resistances rest on. One 8 mm top bar (0.5027 cm²) gives the table's 1966.91 daN,
// and two 6 mm bottom bars give 2212.77.
vantor2::TMaterAcciaioArmature AcciaioTF1()
{
    vantor2::TMaterAcciaioArmature a;
    a.Nome = "B450C";
    a.fyk = 4500;
    a.GammaS = 1.15f;
    a.Es = 2100000;
    return a;
}

// Girder H12 on a 4 cm precast base, 16 + 4 floor, 50 cm spacing.
TTipoSolaioTralicciato TralF1()
{
    // Heights, widths and spacing are in cm, bar diameters in mm. The lever arm of the girder
    // follows from these: 12 cm less the two chord radii, 0.4 and 0.3, is 11.3 cm, so changing a
    // chord diameter or the height moves most figures of the table below.
    TTipoSolaioTralicciato t;
    t.Nome = "Tralicciato 16+4";
    t.Hp = 16;
    t.Hs = 4;
    t.Lap = 38;
    t.Lup = 50;
    t.Btral = 12;
    t.Hfondello = 4;
    t.Htral = 12;
    t.FiSup = 8;
    t.FiInf = 6;
    t.FiDiag = 6;
    t.AlfaGradi = 60;
    return t;
}

// One row of the reference table. The rows are filled by position, so the order of the fields
// matters: two doubles swapped here or in a row still compile. Lengths and deflection are in cm,
// forces in daN, moments in daN·cm. Codici holds the expected nonzero codes, empty when the girder
// passes.
struct TCasoF1 {
    const char* Nome;
    double L;
    // A plain function pointer: the lambdas of the table convert to it because they capture
    // nothing.
    void (*Modifica)(TTipoSolaioTralicciato&);
    double Mcamp, Mapp, V, Freccia, Nsup, NbSup, NtSup, NtRdSup, NcRdInf, Ndiag, NbDiag, Cs;
    std::vector<uint8_t> Codici;
};

// Stands in for "no change", since the loop calls Modifica on each row without testing it for
// null.
void Nessuna(TTipoSolaioTralicciato&) {}

// Relative to the second argument, so the reference goes there; the 1e-9 floor avoids a division
// by zero. A NaN result gives NaN, which fails EXPECT_LT instead of slipping through.
double RelTF1(double a, double b) { return std::fabs(a - b) / std::max(1e-9, std::fabs(b)); }

} // namespace

// Four equal spans under a uniform load: the coefficients of the classical
// tables (0.0772, 0.1071 q a², 0.607 q a; deflection 0.0065 q a^4 / EI);
// one span: q a² / 8, q a / 2, 5 q a^4 / (384 EI).
TEST(TralicciPrimaFase, TraveContinuaUniforme)
{
    // Arguments are number of spans, span, load and EI. With a = 100 and q = EI = 1 the divisors
    // 1e4, 100 and 1e8 are q a², q a and q a^4 / EI, which leaves the bare coefficients. Support
    // moment and shear come back as magnitudes.
    const auto r = RisolviTraveContinuaUniforme(4, 100, 1, 1);
    EXPECT_NEAR(r.MCampata / 1e4, 0.0772, 1e-4);
    EXPECT_NEAR(r.MAppoggio / 1e4, 0.1071, 1e-4);
    EXPECT_NEAR(r.V / 100, 0.6071, 1e-4);
    EXPECT_NEAR(r.Freccia / 1e8, 0.00646037, 1e-7);
    // A single span has no inner support, hence the exact zero below. The others work out to M = 2
    // · 200² / 8 = 10000, V = 200 and a deflection of about 41.67.
    const auto s = RisolviTraveContinuaUniforme(1, 200, 2, 1e6);
    EXPECT_NEAR(s.MCampata, 2 * 200.0 * 200 / 8, 1e-6);
    EXPECT_DOUBLE_EQ(s.MAppoggio, 0);
    EXPECT_NEAR(s.V, 200, 1e-9);
    EXPECT_NEAR(s.Freccia, 5 * 2 * std::pow(200.0, 4) / (384 * 1e6), 1e-3);
}

// The girder of every case, span by span, against the hand figures.
TEST(TralicciPrimaFase, CasiDiVerifica)
{
    // The last figure, Cs, is the smallest of the resistance ratios and of the deflection ratio
    // against a/500. In base_600 the top chord governs: 1106.77 / 457.27 = 2.42. In base_900 that
    // ratio is still 1.08, but 225 / 500 = 0.45 cm against 0.4638 gives 0.9703, so the deflection
    // code is the one raised. With Hfondello = 0 the bottom chord's resistance drops from 2212.77
    // to 877.61, and at 900 cm it fails with 877.61 / 1440.03 = 0.61 beside the deflection.
    const std::vector<TCasoF1> casi = {
        {"base_600", 600, Nessuna, 5167.1932, 7174.2857, 271.0286, 0.0916, 457.2737, 1106.7667, 634.8925, 1966.9102,
         2212.774, 165.5228, 405.0177, 2.4204, {}},
        {"base_900", 900, Nessuna, 11626.1847, 16142.1429, 406.5429, 0.4638, 1028.8659, 1106.7667, 1428.5082,
         1966.9102, 2212.774, 248.2843, 405.0177, 0.9703, {CodFase1Freccia}},
        {"diag4_600", 600, [](TTipoSolaioTralicciato& t) { t.FiDiag = 4; }, 5167.1932, 7174.2857, 271.0286, 0.0916,
         457.2737, 1106.7667, 634.8925, 1966.9102, 2212.774, 165.5228, 93.7286, 0.5663, {CodFase1Taglio}},
        {"nudo_600", 600, [](TTipoSolaioTralicciato& t) { t.Hfondello = 0; }, 5208.8641, 7232.1429, 273.2143, 0.0916,
         460.9614, 1106.7667, 640.0126, 1966.9102, 877.614, 166.8577, 405.0177, 1.3712, {}},
        {"nudo_900", 900, [](TTipoSolaioTralicciato& t) { t.Hfondello = 0; }, 11719.9442, 16272.3214, 409.8214,
         0.4638, 1037.1632, 1106.7667, 1440.0284, 1966.9102, 877.614, 250.2866, 405.0177, 0.6094,
         {CodFase1Autoportanza, CodFase1Freccia}},
        {"basso_rigido", 1000,
         [](TTipoSolaioTralicciato& t) {
             // A shallow girder with thick bars: the arm falls to 8 - 0.6 - 0.5 = 6.9 cm, the bars
             // keep ample strength, and deflection alone fails, 0.5 / 0.7672 = 0.65.
             t.Htral = 8;
             t.FiSup = 12;
             t.FiInf = 10;
             t.FiDiag = 8;
         },
         14353.3144, 19928.5714, 451.7143, 0.7672, 2080.1905, 3991.3824, 2888.1988, 4425.5479, 6146.5943, 299.5196,
         1456.7374, 0.6517, {CodFase1Freccia}},
        {"aggiunti", 750,
         [](TTipoSolaioTralicciato& t) {
             // Two added 10 mm bars raise the bottom chord from 2212.77 to 8359.37 daN. The arm
             // stays 11.3 cm, and the top chord governs with 1106.77 / 714.49 = 1.549.
             t.NumAgg = 2;
             t.FiAgg = 10;
         },
         8073.7394, 11209.8214, 338.7857, 0.1463, 714.4902, 1106.7667, 992.0196, 1966.9102, 8359.3683, 206.9035,
         405.0177, 1.549, {}},
        {"tensione", 800,
         [](TTipoSolaioTralicciato& t) {
             // The thin top chord holds in compression at midspan (812.93 against 872.30) but
             // yields in tension over the props: 1106.39 / 1128.70 = 0.98. This row is the one
             // that raises the strength code.
             t.FiSup = 6;
             t.FiInf = 8;
             t.AlfaGradi = 75;
         },
         9186.1212, 12754.2857, 361.3714, 0.3491, 812.9311, 872.3039, 1128.6979, 1106.387, 3933.8204, 200.4214,
         463.7076, 0.9802, {CodFase1Resistenza}},
        {"due_tralicci", 900,
         [](TTipoSolaioTralicciato& t) {
             // The figures are for one girder of the pair: its chord resistances equal those of
             // base_900 while its moment falls from 11626 to 6938. Deflection governs, 0.45 /
             // 0.2783 = 1.617, and passes.
             t.DueTralicci = true;
             t.Lup = 60;
         },
         6938.207, 9633.2143, 242.6143, 0.2783, 614.0006, 1106.7667, 852.4968, 1966.9102, 2212.774, 148.1696,
         405.0177, 1.6172, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        // A fresh girder for each row, changed before PreparaDatiSolaioTralicciato reads it, so no
        // row inherits another's changes.
        auto t = TralF1();
        c.Modifica(t);
        TSolTraliccio tr;
        PreparaDatiSolaioTralicciato(t, tr);
        const auto r = VerificaPrimaFaseTraliccio(tr, c.L, 300, AcciaioTF1());
        // The props split the span into four equal parts, 600 / 4 = 150 cm.
        EXPECT_DOUBLE_EQ(r.Interasse, c.L / 4);
        EXPECT_LT(RelTF1(r.MCampata, c.Mcamp), 1e-4);
        EXPECT_LT(RelTF1(r.MAppoggio, c.Mapp), 1e-4);
        EXPECT_LT(RelTF1(r.V, c.V), 1e-4);
        // Wider than the other tolerances because the reference has four decimals: on 0.0916 the
        // rounding alone can reach about 5e-4.
        EXPECT_LT(RelTF1(r.Freccia, c.Freccia), 2e-3);
        EXPECT_LT(RelTF1(r.NSup, c.Nsup), 1e-4);
        EXPECT_LT(RelTF1(r.NbRdSup, c.NbSup), 1e-4);
        EXPECT_LT(RelTF1(r.NtSup, c.NtSup), 1e-4);
        EXPECT_LT(RelTF1(r.NtRdSup, c.NtRdSup), 1e-4);
        EXPECT_LT(RelTF1(r.NcRdInf, c.NcRdInf), 1e-4);
        EXPECT_LT(RelTF1(r.NDiag, c.Ndiag), 1e-4);
        EXPECT_LT(RelTF1(r.NbRdDiag, c.NbDiag), 1e-4);
        EXPECT_LT(RelTF1(r.Cs, c.Cs), 2e-3);
        const auto& e = tr.SolTraliccioDatiOut.CodError;
        // Gathered in the order geometry, strength, self-support, shear, deflection; a row
        // expecting two codes must list them in that order.
        std::vector<uint8_t> codici;
        for (const uint8_t k : {e.CodErrGeometria, e.CodErrResitenzaSlu, e.CodErrAutoportanza, e.CodErrTaglio,
                                e.CodErrDeform})
            if (k != 0)
                codici.push_back(k);
        EXPECT_EQ(codici, c.Codici);
        EXPECT_EQ(e.Verificato(), c.Codici.empty());
        // The check writes its outcome into the girder and also returns it; both must agree.
        EXPECT_EQ(r.Esito, tr.SolTraliccioDatiOut);
        // No bar is designed for the casting stage.
        EXPECT_EQ(tr.SolTraliccioDatiOut.FiArmsuppl + tr.SolTraliccioDatiOut.NumFiSup +
                      tr.SolTraliccioDatiOut.NumFiInf,
                  0);
    }
}

// Data the check cannot work with are a geometry failure with a text, never
// a pass, never NaN.
TEST(TralicciPrimaFase, GeometriaNonValida)
{
    // Each change is made on the prepared girder or on the span, after the preparation step, so
    // the check itself meets the bad value. In the first row the chord radii, 0.4 + 0.3 = 0.7 cm,
    // exceed the 0.6 cm height and leave a negative arm.
    const std::vector<std::pair<const char*, void (*)(TSolTraliccio&, double&)>> casi = {
        {"chords deeper than the girder", [](TSolTraliccio& t, double&) { t.SolTraliccioDati.Htral = 0.6f; }},
        {"no diagonals", [](TSolTraliccio& t, double&) { t.SolTraliccioDati.FiTral = 0; }},
        {"flat diagonals", [](TSolTraliccio& t, double&) { t.SolTraliccioDati.AlfaTral = 0; }},
        {"span NaN", [](TSolTraliccio&, double& L) { L = std::nan(""); }},
        {"span zero", [](TSolTraliccio&, double& L) { L = 0; }},
    };
    for (const auto& [nome, f] : casi) {
        SCOPED_TRACE(nome);
        TSolTraliccio tr;
        PreparaDatiSolaioTralicciato(TralF1(), tr);
        // Set anew in each pass, because the changes take the span by reference.
        double L = 600;
        f(tr, L);
        const auto r = VerificaPrimaFaseTraliccio(tr, L, 300, AcciaioTF1());
        EXPECT_EQ(tr.SolTraliccioDatiOut.CodError.CodErrGeometria, CodFase1Geometria);
        EXPECT_FALSE(tr.SolTraliccioDatiOut.CodError.Verificato());
        EXPECT_EQ(tr.SolTraliccioDatiOut.CodError.PrimoErrore(), CodFase1Geometria);
        // A NaN factor would compare false with any limit, so a caller testing Cs < 1 would not
        // see the failure.
        EXPECT_FALSE(std::isnan(r.Cs));
    }
    // Walks the codes as consecutive numbers from geometry to deflection; a casting code numbered
    // outside that range would go untested here.
    for (uint8_t k = CodFase1Geometria; k <= CodFase1Freccia; ++k)
        EXPECT_NE(TCalcSolaioTraveCont::IdentificaErrore(k).find("Fase di getto"), std::string::npos);
}

// The entry keeps the casting stage's codes and figures in its own bytes.
TEST(TralicciPrimaFase, VoceConservaLaFaseDiGetto)
{
    TVerificaCampataSolaio e;
    e.Fase1.CodError.CodErrAutoportanza = CodFase1Autoportanza;
    e.Fase1.CodError.CodErrDeform = CodFase1Freccia;
    e.Fase1.FiArmsuppl = 10;
    e.Fase1.NumFiSup = 1;
    e.Fase1.NumFiInf = 2;
    e.CsFase1 = 0.61f;
    e.InterassePuntelli = 225;
    e.FrecciaFase1 = 0.46f;
    const auto v = VoceVerSolaio(e, 2);
    using O = TOffVoceVerSolaio;
    // The code bytes follow the order geometry, strength, self-support, shear, deflection: offset
    // 2 is the third and offset 4 the fifth.
    EXPECT_EQ(v.Get<uint8_t>(O::Fase1Codici + 2), CodFase1Autoportanza);
    EXPECT_EQ(v.Get<uint8_t>(O::Fase1Codici + 4), CodFase1Freccia);
    const auto l = LeggiVoceVerSolaio(v);
    EXPECT_EQ(l.Fase1, e.Fase1);
    EXPECT_FLOAT_EQ(l.CsFase1, 0.61f);
    EXPECT_FLOAT_EQ(l.InterassePuntelli, 225);
    EXPECT_FLOAT_EQ(l.FrecciaFase1, 0.46f);
    // An entry without the stage leaves its bytes zero.
    const auto z = VoceVerSolaio(TVerificaCampataSolaio{}, 2);
    // The stage's bytes run from Fase1Codici up to, but not including, Slu.
    for (std::size_t k = O::Fase1Codici; k < O::Slu; ++k)
        EXPECT_EQ(z.data()[k], 0) << k;
}

namespace {

struct TStrisciaTF1 {
    TDatiCalcoloSolaio Calcolo;
    TDatiVerificaSolaio Verifica;
};

// Two 500 cm spans of the 16 + 4 lattice floor (height 20 = 500 / 25).
TStrisciaTF1 StrisciaTralicciata(uint8_t fiDiag)
{
    TStrisciaTF1 s;
    auto& d = s.Calcolo;
    d.dati.Nome = "Tralicciato 16+4";
    d.dati.Tipo = 4;
    // The floor is described twice: 20, 4, 50 and 12 here must agree with Hp + Hs, Hs, Lup and
    // Btral of the girder set further down.
    d.dati.Spessore = 20;
    d.dati.SpessoreSoletta = 4;
    d.dati.Interasse = 50;
    d.dati.LarghezzaTravetto = 12;
    d.dati.PesoProprio = 300;
    d.MaterCls.Nome = "C25/30";
    d.MaterCls.Rck = 300;
    d.MaterCls.Ec = 300000;
    d.MaterCls.fck = 250;
    d.MaterCls.fcd = 141.1f;
    d.MaterCls.fctk005 = 18;
    d.MaterCls.GammaMc = 1.5f;
    d.MaterCls.Poisson = 0.2f;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Traliccio = TralF1();
    d.Traliccio.FiDiag = fiDiag;
    d.Solaio.NumAppoggi = 3;
    // Supports count from 1 and lie at 0, 500 and 1000 cm, with equal loads on both sides of each.
    for (int i = 1; i <= 3; ++i) {
        auto& a = d.Solaio.Appoggi[i];
        a.X = 500.0f * (i - 1);
        a.G1Sx = a.G1Dx = 300;
        a.G2Sx = a.G2Dx = 150;
        a.QSx = a.QDx = 200;
        a.Psi1Sx = a.Psi1Dx = 0.5f;
        a.Psi2Sx = a.Psi2Dx = 0.3f;
    }
    // Filled last, because it copies materials, floor, supports and girder from the calculation
    // data; a change made to those afterwards would reach one record and not the other.
    auto& v = s.Verifica;
    v.copriferro = 2;
    v.ffiMin = 10;
    v.ffiMax = 20;
    v.MaterCls = d.MaterCls;
    v.MaterAccArm = AcciaioTF1();
    v.dati = d.dati;
    v.Solaio = d.Solaio;
    v.Normativa = d.Normativa;
    v.Traliccio = d.Traliccio;
    return s;
}

} // namespace

// The strip's checks run the casting stage on every span: with 6 mm
// diagonals it passes (prop spacing 125 cm), with 4 mm ones the diagonals
// buckle and the spans, and so the strip, fail.
TEST(TralicciPrimaFase, StrisciaTralicciataNelleVerifiche)
{
    {
        const auto s = StrisciaTralicciata(6);
        const auto r = CalcolaVerificaStrisciaSolaio(s.Calcolo, s.Verifica);
        // Three results for two spans: the spans sit at 1 and 2. The assertion stops the test
        // before a short list is indexed.
        ASSERT_EQ(r.Risultati.size(), 3u) << r.Messaggio;
        for (int m = 1; m <= 2; ++m) {
            const auto& e = r.Risultati[static_cast<std::size_t>(m)];
            EXPECT_TRUE(e.Fase1.CodError.Verificato());
            EXPECT_FLOAT_EQ(e.InterassePuntelli, 125);
            EXPECT_GT(e.CsFase1, 1);
            EXPECT_GT(e.FrecciaFase1, 0);
        }
    }
    const auto s = StrisciaTralicciata(4);
    const auto r = CalcolaVerificaStrisciaSolaio(s.Calcolo, s.Verifica);
    ASSERT_EQ(r.Risultati.size(), 3u) << r.Messaggio;
    for (int m = 1; m <= 2; ++m) {
        const auto& e = r.Risultati[static_cast<std::size_t>(m)];
        EXPECT_EQ(e.Fase1.CodError.CodErrTaglio, CodFase1Taglio);
        EXPECT_LT(e.CsFase1, 1);
        // A failure in casting also reaches the span's ultimate code, which is how it counts in
        // the strip's outcome.
        EXPECT_NE(e.CodeErrorSlu, 0);
    }
    EXPECT_EQ(r.Esito, 3);
    // An existing floor was cast long ago: no casting stage.
    auto es = StrisciaTralicciata(4);
    // The 4 mm diagonals that have just failed are kept, so a pass with a factor of 0 shows that
    // the stage was skipped.
    es.Verifica.SolaioEsistente = true;
    es.Verifica.FerriEsistenti.nB = 2;
    es.Verifica.FerriEsistenti.dB = 10;
    es.Verifica.FerriEsistenti.nT = 1;
    es.Verifica.FerriEsistenti.dT = 8;
    const auto re = CalcolaVerificaStrisciaSolaio(es.Calcolo, es.Verifica);
    for (std::size_t m = 1; m < re.Risultati.size(); ++m)
        EXPECT_TRUE(re.Risultati[m].Fase1.CodError.Verificato() && re.Risultati[m].CsFase1 == 0);
}

// The result window's rows of a span whose casting stage fails: its group
// under the ultimate checks, failed with the stage's text, the overall code
// not shown again as a height rule; a span without the stage has no group.
TEST(TralicciPrimaFase, RigheDellaFinestraRisultati)
{
    checkdata::TVerificaCampataSolaio e;
    e.f1 = 10;
    for (auto& u : e.dati_Slu) u.resistenze = {0, 100000, 0, 150000, 1.5f, 2};
    e.Fase1.CodError.CodErrAutoportanza = CodFase1Autoportanza;
    // The overall code repeats the stage's own, as in a checked strip; the last assertion on this
    // entry makes sure it is not reported a second time.
    e.CodeErrorSlu = CodFase1Autoportanza;
    e.CsFase1 = 0.68f;
    e.InterassePuntelli = 225;
    e.FrecciaFase1 = 0.464f;
    checks::TStrisciaRisultati st;
    st.Record = std::make_shared<checkdata::TSolaiTraveContinua>();
    st.Record->NAste = 1;
    st.Record->numAppoggi = 2;
    st.Record->EsitoVerifica = checkdata::EV_KO;
    st.Record->EsitiCamp[1] = 0;
    st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
    const auto v = checkdata::VoceVerSolaio(e, 2);
    // The entry goes at the start of the block, where the rows of span 1 are read from.
    std::memcpy(st.Blocco->data(), v.data(), checkdata::TDatiVerSolaio::Dimensione);
    const checks::TNormaRisultati norma{};
    const auto r = checks::RisultatiStrisciaSolaio(st, norma);
    const int g = r.Percorso("Campata 1/Slv/Fase di getto (tralicci)");
    // Percorso returns -1 when the path is missing, so the index is tested before the cast to an
    // unsigned type.
    ASSERT_GE(g, 0);
    // In the rows 1 marks a failure, the reverse of EsitiCamp, where the failed span was given 0.
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(g)].Esito, 1);
    const int s = r.Cerca(g, "S");
    ASSERT_GE(s, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(s)].Esito, 1);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(s)].Messaggio, TCalcSolaioTraveCont::IdentificaErrore(26));
    EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(r.Cerca(g, "Interasse puntelli [cm]"))].Valore), 225,
                1e-9);
    EXPECT_EQ(r.Percorso("Campata 1/Slv/Altezza minima"), -1);
    // Clears the casting figures and codes; the span's other data are then put back as before, so
    // the missing group can come from the empty stage alone.
    e = {};
    e.f1 = 10;
    for (auto& u : e.dati_Slu) u.resistenze = {0, 100000, 0, 150000, 1.5f, 2};
    const auto v2 = checkdata::VoceVerSolaio(e, 2);
    std::memcpy(st.Blocco->data(), v2.data(), checkdata::TDatiVerSolaio::Dimensione);
    st.Record->EsitoVerifica = checkdata::EV_OK;
    st.Record->EsitiCamp[1] = 1;
    EXPECT_EQ(checks::RisultatiStrisciaSolaio(st, norma).Percorso("Campata 1/Slv/Fase di getto (tralicci)"), -1);
}
