// Earth thrust with wall friction and an inclined backfill (the strata
// column's δ and β, read as zero from files written before them), and the
// allowable-stress method of plinths and micropiles: contact pressure
// against the allowable soil pressure, bearing capacity with the global
// safety factor, the one-pile cap and the micropile's tube against the
// allowable stresses. Hand values: tests/checks/riferimenti/fondazioni_ta.py
// (and plinti_diretti.py for the limit load of the footing).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/geotech/ModComuni_GEO_02.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/Plinti_TensioniAmmissibili.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor2/Strati.h"

using namespace checks;

namespace {

constexpr double Rad = std::numbers::pi / 180;

// One sand layer 10 m thick, γ 1800 daN/m³, φ 30°, with the wall's δ and
// the ground's β of the layer.
vantor2::TColStrato ColonnaSabbia(float delta, float beta)
{
    vantor2::TColStrato c;
    c.Nome = "Sabbia";
    c.NumStrati = 1;
    auto& s = c.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 1000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 800;
    s.Val[vantor2::TStrato::AngoloAttrito] = 30;
    s.Delta = delta;
    s.Beta = beta;
    return c;
}

TDatiParete Parete300()
{
    TDatiParete p;
    p.L = 500;
    p.quotaPiede = 0;
    p.quotaTesta = 300;
    p.quotaPC = 300;
    return p;
}

} // namespace

// Coulomb's active coefficient of a vertical wall with friction δ and the
// backfill at β, and its pseudo-static (Mononobe-Okabe) form with θ.
TEST(FondazioniTA, CoefficienteSpintaConAttritoEInclinazione)
{
    struct Caso {
        double phi, delta, beta, theta, K;
    };
    const Caso casi[] = {
        {30, 20, 10, 0, 0.340022},       // δ = 2/3 φ, β 10°
        {30, 20, 0, 0, 0.297314},
        {30, 0, 0, 0, 1.0 / 3},          // Rankine
        {34, 34.0 * 2 / 3, 15, 0, 0.309056},
        {30, 20, 10, 6.009006, 0.439646},  // kh 0.10, kv 0.05
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.phi + c.delta + c.beta + c.theta);
        double K = 0;
        CoefficienteSpintaAttivaSismica(0, K, 0, c.theta * Rad, c.beta * Rad, std::numbers::pi / 2, c.delta * Rad,
                                        c.phi * Rad);
        EXPECT_NEAR(K, c.K, 2e-6);
    }
}

// The layer's δ and β lie in the strata record at slot offsets 78 and 90
// and the water flag at 73; a record written without them (zero bytes
// there) reads as a smooth wall on level dry ground, the thrust of before.
TEST(FondazioniTA, StratiConAttritoPareteEFileVecchi)
{
    const auto img = vantor2::ImmagineDi(ColonnaSabbia(20, 10));
    EXPECT_FLOAT_EQ(img.Get<float>(23 + 78), 20);
    EXPECT_FLOAT_EQ(img.Get<float>(23 + 90), 10);
    EXPECT_EQ(vantor2::DaImmagine<vantor2::TColStrato>(img), ColonnaSabbia(20, 10));

    // The same column as an older program wrote it.
    vantor::TImmagineByte<vantor2::TColStrato::Dimensione> vecchia = img;
    vecchia.Set<float>(23 + 78, 0);
    vecchia.Set<float>(23 + 90, 0);
    const auto letta = vantor2::DaImmagine<vantor2::TColStrato>(vecchia);
    EXPECT_EQ(letta.Strati[1].Delta, 0);
    EXPECT_EQ(letta.Strati[1].Beta, 0);
    EXPECT_FALSE(letta.Strati[1].Falda);

    struct Caso {
        const vantor2::TColStrato col;
        double pPiede, forza;
    };
    const Caso casi[] = {{letta, 0.180000, 13500.0}, {ColonnaSabbia(20, 10), 0.160549, 12041.2112}};
    for (const Caso& k : casi) {
        TColonnaParete c;
        CostruisciColonnaParete(k.col, c);
        ASSERT_EQ(c.strati.size(), 1u);
        double b = 0, F = 0, pp = 0, pt = 0;
        CalcolaSpintaTerrenoParete(vantor::TNormativa::DM2018, c, TSpettroParete{}, b, F, pp, pt, 1, Parete300());
        EXPECT_NEAR(pp, k.pPiede, 1e-6);
        EXPECT_NEAR(pt, 0, 1e-12);
        EXPECT_NEAR(F, k.forza, 1e-3);
        EXPECT_NEAR(b, 100, 1e-9);
    }
    // A damaged value is refused with the layer named.
    auto rotta = ColonnaSabbia(std::nanf(""), 0);
    TColonnaParete c;
    EXPECT_THROW(CostruisciColonnaParete(rotta, c), vantor::EMovra);
    rotta = ColonnaSabbia(0, 95);
    EXPECT_THROW(CostruisciColonnaParete(rotta, c), vantor::EMovra);
}

namespace {

// A 200 × 200 × 60 cm footing under a centred column 40 × 40, Rck 250
// (σc,adm 85), FeB44k (σs,adm 2550), n 15, older code 1 under allowable
// stresses; its own weight left out.
TDatiCalcoloPlinto PlintoTA(double N, double Tat)
{
    TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::Norm1;
    d.metodo = 1;
    d.geometria.tipo = 11;
    d.geometria.Bx = d.geometria.By = 200;
    d.geometria.Hc = d.geometria.H = 60;
    d.geometria.pesoProprio = false;
    d.pilastroX = d.pilastroY = 40;
    d.famiglie[FamSluA1] = {{N, 0, 0, 0, 0}};
    d.Tat = Tat;
    d.sigmaAmmCls = 85;
    d.sigmaAmmFe = 2550;
    d.Rbk = 250;
    d.omo = 15;
    d.cop = 5;
    d.taglio.tauC0 = 5.33;
    d.taglio.tauC1 = 16.86;
    d.taglio.sigmaSAmm = 2550;
    return d;
}

} // namespace

// A footing under allowable stresses: the contact pressure against the
// allowable one (code 3), the body designed against σc,adm and σs,adm
// with the cracked section, the families of the limit states not run.
TEST(FondazioniTA, PlintoDirettoTensioniAmmissibili)
{
    struct Caso {
        double Tat;
        uint8_t codice;
    };
    for (const Caso k : {Caso{2.0, 0}, Caso{1.2, 3}}) {
        SCOPED_TRACE(k.Tat);
        const auto r = CalcoloPlinto(PlintoTA(60000, k.Tat));
        ASSERT_TRUE(r.completato) << r.messaggio;
        EXPECT_NEAR(r.famiglie[FamSluA1].pMax, 1.5, 1e-6);
        EXPECT_EQ(r.CodeErrorSlu, k.codice);
        EXPECT_FALSE(r.famiglie[FamSleR].eseguita);
        EXPECT_FALSE(r.punzonamento.eseguita);
        // The design of the cantilever's section against the allowable
        // stresses: σ = M·x/I, n·M·(d − x)/I of the section found, within
        // the limits. No bars are laid under allowable stresses: the lower
        // layer's axis at the cover of 5 cm and half the least bar, 12 mm
        // (the cover is to the outermost bar): c = 5.6, d = 54.4.
        const auto& f = r.flessioneX;
        const double M = r.mensolaX.momento, B = 200, d = 54.4, c = 5.6, n = 15;
        ASSERT_GT(M, 0);
        const double S = f.As + f.As1;
        const double x = (std::sqrt(1 + 2 * B * (f.As1 * c + f.As * d) / (n * S * S)) - 1) * n * S / B;
        const double I = B * x * x * x / 3 + n * (f.As * (d - x) * (d - x) + f.As1 * (x - c) * (x - c));
        // (the depth in single precision, as the cover helper sums it)
        EXPECT_NEAR(f.sigmaC, M * x / I, 1e-5);
        EXPECT_NEAR(f.sigmaS, n * M * (d - x) / I, 1e-3);
        EXPECT_LT(f.sigmaC, 85);
        EXPECT_LT(f.sigmaS, 2550);
        EXPECT_NEAR(f.cs, std::min(85 / f.sigmaC, 2550 / f.sigmaS), 1e-12);
        // The limit-state design would have given another section.
        uint8_t codice = 0;
        EXPECT_NE(f.As, ProgettoFlessioneSezioneRettangolareSLU(vantor::TNormativa::Norm1, 110, 3800, 5, 60, 200, 1, M, codice,
                                                                2.0e6, 0)
                              .As);
    }
    // Without the allowable stresses the body is not designed, and not passed.
    auto d = PlintoTA(60000, 2.0);
    d.sigmaAmmFe = 0;
    const auto r = CalcoloPlinto(d);
    EXPECT_FALSE(r.flessioneX.esito);
    EXPECT_EQ(r.CodeErrorSlu, 12);
}

// The bearing capacity under allowable stresses: the limit load of the
// effective footprint (Brinch Hansen, 321 401.39 daN for the 200 × 300
// footing on sand, plinti_diretti.py) over the global factor 3 of code 1
// against N, judged against 1 (code 138); code 0 divides by 2 and asks 2
// (code 134).
TEST(FondazioniTA, PortanzaFattoreGlobale)
{
    TarrayColStra col;
    col.Strati.resize(2);
    col.Strati[1] = {1, 3000, 1800, 800, 30, 0, 0, 300, 0.3f, 0, 0, 0, 0, 0, false, 2};
    col.PesoAcqua = 1000;
    col.ProfPFond = 100;
    TDatiPortanzaPlinto base;
    base.metodo = 4;
    base.Bx = 200;
    base.By = 300;
    TFlagPortanza fl;
    fl.ntc2018 = true;
    struct Caso {
        int normativa;
        double N, gammaR, cs;
        uint8_t codice;
    };
    const Caso casi[] = {{1, 100000, 3, 1.07, 0}, {1, 120000, 3, 0.89, 138}, {0, 100000, 2, 1.61, 134},
                         {0, 80000, 2, 2.01, 0}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.normativa * 1e6 + k.N);
        TRisFamigliaPlinto fam;
        fam.eseguita = true;
        fam.base.resize(2);
        fam.base[1].N = k.N;
        fam.base[1].ex = 10;
        fam.base[1].ey = 20;
        const TPortanzaPlintoTA r = VerificaPortanzaPlintoTA(fl, col, base, fam, static_cast<vantor::TNormativa>(k.normativa));
        ASSERT_TRUE(r.eseguita);
        EXPECT_DOUBLE_EQ(r.gammaR, k.gammaR);
        EXPECT_NEAR(r.caricoLimite, 321401.39, 321401.39 * 2e-5);
        EXPECT_NEAR(r.caricoAmmissibile, 321401.39 / k.gammaR, 321401.39 * 2e-5);
        EXPECT_NEAR(r.cs, k.cs, 0.0051);
        EXPECT_EQ(r.codice, k.codice);
    }
    // No load: nothing checked, never a pass.
    TRisFamigliaPlinto vuota;
    vuota.eseguita = true;
    vuota.base.resize(2);
    EXPECT_FALSE(VerificaPortanzaPlintoTA(fl, col, base, vuota, vantor::TNormativa::Norm1).eseguita);
}

// A cap on one pile under allowable stresses: the 100 × 100 section with
// two bars of 16 mm a face under the centred pile load, wholly compressed:
// σc = N/(b·h + n·2As), the bars at n·σc.
TEST(FondazioniTA, CapoUnPaloTensioniAmmissibili)
{
    auto d = PlintoTA(100000, 1e10);
    d.geometria.tipo = 1;
    d.geometria.Rp = 30;
    d.geometria.R = 20;
    d.geometria.Ra = 0;
    d.geometria.H = d.geometria.Hc = 100;
    d.pilastroX = d.pilastroY = 30;
    const auto r = CalcoloPlinto(d);
    const auto& c = r.capoUnPalo;
    ASSERT_TRUE(c.eseguita) << r.messaggio;
    EXPECT_DOUBLE_EQ(c.Lato, 100);
    EXPECT_NEAR(c.AfPlinto1, 4.021239, 1e-6);
    EXPECT_NEAR(c.sigmaC, 9.880801, 1e-5);
    EXPECT_NEAR(std::fabs(c.sigmaS), 148.212012, 1e-3);
    EXPECT_NEAR(c.cs, 85 / 9.880801, 1e-4);
    EXPECT_EQ(r.CodeErrorFlessione, 0);
}

namespace {

// Four micropiles under a 300 × 300 × 100 cap at (±100, ±100): borehole
// D 20, L 1200 from 100 cm down, IRS, medium sand then sandy gravel; tube
// 88.9 × 8 mm with σadm 2400, grout σadm 85, n 15; the cap's weight left
// out so that each pile carries N/4.
TDatiCalcoloPlinto MicropaliTA(double N, double tMax)
{
    TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::Norm1;
    d.metodo = 1;
    d.geometria.tipo = 5;
    d.geometria.Ra = 100 * std::sqrt(2.0);
    d.geometria.Rp = 10;
    d.geometria.R = 20;
    d.geometria.Hc = d.geometria.H = 100;
    d.geometria.pesoProprio = false;
    d.famiglie[FamSluA1] = {{N, 0, 0, 0, 0}};
    d.verificaPali = true;
    d.omo = 15;
    d.sigmaAmmCls = 85;
    d.sigmaAmmFe = 2550;
    d.Rbk = 250;
    d.taglio.tauC0 = 5.33;
    d.taglio.tauC1 = 16.86;
    d.taglio.sigmaSAmm = 2550;
    auto& p = d.pali.palo;
    p.profFondazione = 100;
    p.profRiferimento = 0;
    p.D = 20;
    p.LunghPalo = 1200;
    p.NumeroStrati = 2;
    for (int i = 1; i <= 2; ++i) {
        auto& s = p.CaratteristicaTerreni[i];
        s[1] = 100000;
        s[2] = i == 1 ? 500 : 1500;
        s[4] = i == 1 ? 30 : 35;
        s[5] = 0.0018f;
        s[6] = 1;
        s[8] = 0.0009f;
    }
    d.pali.profili = 1;
    d.pali.CsCaricoLimiteVertPali = 2.5;
    d.pali.Ecls = 300000;
    d.pali.Kh = 2;
    d.pali.micropali = true;
    auto& m = d.pali.micropalo;
    m.tubo.De = 88.9;
    m.tubo.t = 8;
    m.tubo.tMax = tMax;
    m.tubo.fyk = 3550;
    m.tubo.fck = 250;
    m.iniezione = TIniezioneMicropalo::Ripetuta;
    m.strati = {{500, TTerrenoMicropalo::SabbiaMedia, 1.5}, {1500, TTerrenoMicropalo::SabbiaGhiaiosa, 2.0}};
    m.sigmaAmmCls = 85;
    m.sigmaAmmAcc = 2400;
    return d;
}

} // namespace

// The micropile under allowable stresses: the limit load of the grout body
// itself (Bustamante-Doix, no partial factors) against the global factor
// 2.5 (code 130), the grout-filled tube in compression against the
// allowable stresses (σc = N/(n·Aa + Ac) at the tip, code 160 when the wall cannot
// grow), no ultimate, service or damage-limit pass.
TEST(FondazioniTA, MicropaloTensioniAmmissibili)
{
    struct Caso {
        double N, tMax;
        double Npalo, sf, sigmaC;
        uint8_t codCarico, codPreFle;
    };
    // The governing section is the tip, where the pile's weight adds
    // 942.478 daN.
    const Caso casi[] = {{100000, 8, 25000, 9.364459, 74.821460, 0, 0},
                         {400000, 8, 100000, 2.341115, 291.131158, 130, 160}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.N);
        const auto r = CalcoloPlinto(MicropaliTA(k.N, k.tMax));
        const auto& m = r.pali.micropalo;
        ASSERT_TRUE(m.eseguita) << r.pali.messaggio;
        EXPECT_TRUE(m.tensioniAmmissibili);
        EXPECT_NEAR(m.capacita.Qlim, 234111.4845, 0.01);
        EXPECT_NEAR(m.Nc, k.Npalo, 1e-6);
        EXPECT_NEAR(m.CoeffSicCapacita, k.sf, 1e-6);
        EXPECT_EQ(r.pali.CodeErrorCaricoLimite, k.codCarico);
        ASSERT_TRUE(m.ta.eseguita);
        EXPECT_DOUBLE_EQ(m.ta.t, 8);
        EXPECT_NEAR(m.ta.sigmaC, k.sigmaC, 1e-4);
        EXPECT_NEAR(m.ta.sigmaSMax, 15 * k.sigmaC, 2e-3);
        EXPECT_EQ(r.pali.CodeErrorPressoFlessione, k.codPreFle);
        EXPECT_FALSE(m.sldEseguita);
        EXPECT_FALSE(m.sle[0].eseguita);
    }
    // Without the allowable stresses nothing is checked, and it says so.
    auto d = MicropaliTA(100000, 8);
    d.pali.micropalo.sigmaAmmAcc = 0;
    const auto r = CalcoloPlinto(d);
    EXPECT_EQ(r.pali.CodeErrorPressoFlessione, 100);
    EXPECT_FALSE(r.pali.micropalo.ta.eseguita);
}
