// The shaft of a concrete pile (forces along it on Winkler springs, the
// resistance of its circular section, its bars and spiral), the bars and
// service stresses of a cap's tie, and the settlement of a direct footing.
// Expected values: tests/checks/riferimenti/pali_sezione.py.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "checks/geotech/ModComuni_GEO_02.h"
#include "checks/foundations/Pali_ProgettoSezione.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/UVerificaFondazioni.h"

using namespace checks;

namespace {

TMaterialiPalo MaterialiC25B450()
{
    TMaterialiPalo m;
    m.fcd = 0.85 * 250 / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    return m;
}

// A pile D 60 with two sections: the head and 300 cm below it.
TDatiProgettoPalo PaloDueSezioni(double N, double M, double Vtesta, double V300)
{
    TDatiProgettoPalo d;
    d.normativa = vantor::TNormativa::DM2018;
    d.D = 60;
    d.cop = 5;
    d.fiMin = 16;
    d.fiMax = 26;
    d.nMin = 6;
    d.FiStaffe = 8;
    d.DistMinStaffe = 5;
    d.DistMaxStaffe = 25;
    d.rhoMin = 0.01;
    d.rhoMax = 0.04;
    d.mat = MaterialiC25B450();
    d.fck = 250;
    d.z = {0, 300};
    d.slu = {{{N, M, 0, Vtesta, 0}}, {{N, 0.2 * M, 0, V300, 0}}};
    return d;
}

// A cap on four piles D 60 at (±100, ±100), 300 × 300 × 100 cm, C25/30 and
// B450C; a service load of 137 500 daN with the cap's 22 500 daN gives
// 40 000 daN a pile.
TDatiCalcoloPlinto CapoQuattroPaliTirante(double Nsle)
{
    TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::DM2018;
    d.metodo = 0;
    d.geometria.tipo = 5;
    d.geometria.Ra = 100 * std::sqrt(2.0);
    d.geometria.Rp = 30;
    d.geometria.R = 20;
    d.geometria.Hc = d.geometria.H = 100;
    d.geometria.pesoProprio = true;
    d.famiglie[FamSluA1] = {{200000, 15000, 30000, 2000, 0}};
    d.famiglie[FamSleR] = {{Nsle, 0, 0, 0, 0}};
    d.famiglie[FamSleQp] = {{Nsle, 0, 0, 0, 0}};
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.fctm = 25.6;
    d.cop = 5;
    d.taglio.fck = 250;
    const double k = std::min(1 + std::sqrt(200 / 950.0), 2.0);
    d.taglio.P2 = 0.035 * std::pow(k, 1.5) * std::sqrt(0.0980665 * 250);
    d.taglio.P5 = 1;
    d.taglio.P6 = 0.5;
    return d;
}

TColStra StratoCedimenti(int id, float sp, float E, bool coesivo)
{
    TColStra s;
    s.id = id;
    s.Sp = sp;
    s.Ps = coesivo ? 1900 : 1800;
    s.fi = coesivo ? 24 : 30;
    s.cdr = coesivo ? 0.1f : 0;
    s.cndr = coesivo ? 0.5f : 0;
    s.Tipo = coesivo ? 1 : 2;
    s.E = coesivo ? 400 : E;  // a cohesive layer settles with its oedometric modulus
    s.Eedo = coesivo ? E : 0;
    s.ni = coesivo ? 0.4f : 0.3f;
    return s;
}

} // namespace

// A long pile under a head force: the moments of the Winkler solution are
// Hetenyi's closed form, the largest one 0.3224·H/β with a free head; with
// the head held, the fixing moment −H/(2β) at the head.
TEST(PaliSezione, MomentiLungoIlPaloComeHetenyi)
{
    TSollecitazioniPalo s;
    SollecitazioniPaloDuePiani(false, 199, 300000, 60, 3000, 2, 100000, 5000, 0, 0, 0, s);
    EXPECT_NEAR(s.lambda, 282.418879, 1e-4);
    ASSERT_EQ(s.numSezioni, 200);
    EXPECT_FLOAT_EQ(s.z[11], 150);
    const struct {
        int k;
        double M, V;
    } casi[] = {{1, 0, 5000}, {11, 420515.4645, 1045.7523}, {21, 426357.2993, -668.1025}, {41, 143522.1699, -822.3606},
                {81, -18036.2370, 31.9530}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.k);
        EXPECT_NEAR(s.My[c.k], c.M, 1e-5 * 455254.9 + 1e-5 * std::fabs(c.M));
        EXPECT_NEAR(s.Tx[c.k], c.V, 1e-3);
        EXPECT_FLOAT_EQ(s.Mx[c.k], 0);
    }
    double Mmax = 0;
    for (int k = 1; k <= s.numSezioni; ++k)
        Mmax = std::max(Mmax, std::fabs(static_cast<double>(s.My[k])));
    EXPECT_NEAR(Mmax, 455254.9149, 0.002 * 455254.9149);
    // The axial force grows with the pile's weight (2500 daN/m³).
    EXPECT_NEAR(s.N[21], 100000 + std::numbers::pi * 30 * 30 * 300 * 0.0025, 0.05);

    // Held head: the head moment −H·λ/2 given with the force, in plane Y.
    SollecitazioniPaloDuePiani(true, 199, 300000, 60, 3000, 2, 100000, 0, 5000, -5000 * 282.418879 / 2, 0, s);
    EXPECT_NEAR(s.Mx[1], -706047.1978, 1.0);
    EXPECT_NEAR(s.Mx[11], -147670.0991, 1.0);
    EXPECT_NEAR(s.Mx[21], 94342.3754, 1.0);
    EXPECT_NEAR(s.Mx[41], 116125.0831, 1.0);
    EXPECT_FLOAT_EQ(s.My[21], 0);
    // Kh from the soil: a modulus of 0 gives none.
    EXPECT_EQ(ModuloWinklerOrizzontalePalo(0, 60, 300000, 0.3), 0);
    EXPECT_GT(ModuloWinklerOrizzontalePalo(100, 60, 300000, 0.3), 0);
}

// The ultimate moment of a circular section D 60 with 10 bars of 20 mm
// against the strip integration of the same 24-sided outline.
TEST(PaliSezione, MomentoResistenteSezioneCircolare)
{
    const auto m = MaterialiC25B450();
    const double e = 0.8 + 5 + 1.0;
    const double casi[][2] = {{-50000, 1653540.77}, {0, 2588550.30}, {100000, 3746123.54}, {250000, 3632893.47}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c[0]);
        double MRd = 0;
        ASSERT_TRUE(MomentoResistentePaloCircolare(60, e, 10, 20, m, c[0], MRd));
        EXPECT_NEAR(MRd, c[1], 1e-5 * c[1]);
    }
    // Beyond the section's axial resistance there is no moment.
    double MRd = 0;
    EXPECT_FALSE(MomentoResistentePaloCircolare(60, e, 10, 20, m, 1.0e6, MRd));
    EXPECT_FALSE(MomentoResistentePaloCircolare(60, 31, 10, 20, m, 0, MRd));
}

// The bars: 1 % of the section gives 15 bars of 16 mm; a moment of
// 3 850 000 daN·cm with 100 000 daN needs 17 (MRd 3.79e6 with 16, 3.89e6
// with 17); the spiral of the head (critical zone, 6 bar diameters) and
// below it, and a shear beyond the strut (46); a moment no bars carry fails
// (42) with more steel than 4 % (9).
TEST(PaliSezione, ProgettoArmaturaESpirale)
{
    auto r = ProgettaArmaturaPalo(PaloDueSezioni(100000, 1.0e6, 20000, 5000));
    EXPECT_TRUE(r.successo);
    EXPECT_EQ(r.nBarre, 15);
    EXPECT_EQ(r.fi, 16);
    EXPECT_NEAR(r.AsMin, 28.274334, 1e-5);
    EXPECT_EQ(r.CodeErrorPressoFlessione, 0);
    ASSERT_EQ(r.sezioni.size(), 2u);
    EXPECT_EQ(r.governante, 0);

    r = ProgettaArmaturaPalo(PaloDueSezioni(100000, 3.85e6, 20000, 5000));
    EXPECT_TRUE(r.successo);
    EXPECT_EQ(r.nBarre, 17);
    EXPECT_EQ(r.fi, 16);
    EXPECT_GT(r.csMin, 1.0);
    EXPECT_LT(r.csMin, 3892882.61 / 3.85e6 * 1.01);

    // Spiral: critical zone 3·D = 180 cm at the head with pitch ≤ 6·16 mm
    // (9 cm), 19 cm below it (12 bar diameters); cot θ 2.5 with αc 1.153.
    {
        auto d = PaloDueSezioni(50000, 1.0e6, 20000, 5000);
        r = ProgettaArmaturaPalo(d);
        EXPECT_EQ(r.fi, 16);
        EXPECT_DOUBLE_EQ(r.lunghZonaCritica, 180);
        EXPECT_DOUBLE_EQ(r.passoZonaCritica, 9);
        EXPECT_DOUBLE_EQ(r.passo, 19);
        EXPECT_NEAR(r.sezioni[0].VRd, 47205.8444, 0.01);
        EXPECT_NEAR(r.sezioni[0].csTaglio, 2.360292, 1e-5);
        EXPECT_NEAR(r.sezioni[1].csTaglio, 4.472133, 1e-5);
        EXPECT_DOUBLE_EQ(r.sezioni[0].cotTeta, 2.5);
        EXPECT_TRUE(r.esitoTaglio);
        EXPECT_EQ(r.CodeErrorTaglio, 0);
        // 100 000 daN crush the strut even at 45° (VRcd 84 690 daN) and
        // would need a 1 cm pitch: at the least pitch, 5 cm, VRsd 33 988 daN.
        d.slu[0][0].Vx = 100000;
        r = ProgettaArmaturaPalo(d);
        EXPECT_NEAR(r.sezioni[0].csTaglio, 0.339882, 1e-5);
        EXPECT_DOUBLE_EQ(r.passoZonaCritica, 5);
        EXPECT_DOUBLE_EQ(r.sezioni[0].cotTeta, 1);
        EXPECT_FALSE(r.esitoTaglio);
        EXPECT_EQ(r.CodeErrorTaglio, 46);
    }

    r = ProgettaArmaturaPalo(PaloDueSezioni(100000, 5.0e7, 20000, 5000));
    EXPECT_FALSE(r.successo);
    EXPECT_EQ(r.CodeErrorPressoFlessione, 42);
    EXPECT_EQ(r.CodeErrorArmatura, 9);
    EXPECT_EQ(r.fi, 26);
    EXPECT_LT(r.csMin, 1.0);
    EXPECT_FALSE(IdentificaErrorePlinto(42).empty());
}

// Service stresses of 15 bars of 16 mm (cracked section, n = 15; the
// service routine's own circle and the other sense of bending: within 2 %
// of the strips of the 24-sided outline): 100 000
// daN with 1 500 000 daN·cm in the rare set (σc 99.73, σs 449.9 daN/cm²
// against 150 and 3600), 2 000 000 daN·cm in the quasi-permanent set (σc
// 134.86 over 112.5: code 45); the frequent set has no limit. The design
// then lays more bars of 16 until the quasi-permanent concrete holds: 27
// (the strips' σc 112.86, S 0.996796, 1 % short, inside the 2 %; 28 by the
// strips). Before, it kept the 15 its ultimate bending asked for and failed.
TEST(PaliSezione, TensioniDiEsercizioDelPalo)
{
    auto d = PaloDueSezioni(100000, 1.0e6, 0, 0);
    auto r = ProgettaArmaturaPalo(d);
    ASSERT_EQ(r.nBarre, 15);
    ASSERT_EQ(r.fi, 16);
    d.sle[0] = {{{100000, 1.5e6, 0, 0, 0}}, {}};
    d.sle[1] = {{{100000, 9.0e6, 0, 0, 0}}, {}};
    d.sle[2] = {{{100000, 2.0e6, 0, 0, 0}}, {}};
    d.limiteCls = {150, 0, 112.5};
    d.limiteAcc = {3600, 0, 0};
    VerificaEsercizioPalo(d, r);
    const auto& rara = r.esercizio[0];
    ASSERT_TRUE(rara.eseguita);
    EXPECT_NEAR(rara.sigmaC, 99.7303, 0.02 * 99.7303);
    EXPECT_NEAR(rara.sigmaS, 449.8526, 0.02 * 449.8526);
    EXPECT_NEAR(rara.cs, 1.504057, 0.02 * 1.504057);
    EXPECT_EQ(r.CodeErrorSle[0], 0);
    EXPECT_FALSE(r.esercizio[1].eseguita);
    EXPECT_EQ(r.CodeErrorSle[1], 0);
    EXPECT_NEAR(r.esercizio[2].sigmaC, 134.8566, 0.02 * 134.8566);
    EXPECT_NEAR(r.esercizio[2].cs, 0.834220, 0.02 * 0.834220);
    EXPECT_EQ(r.CodeErrorSle[2], 45);
    EXPECT_FALSE(IdentificaErrorePlinto(45).empty());

    const auto p = ProgettaArmaturaPalo(d);
    EXPECT_EQ(p.nBarre, 27);
    EXPECT_EQ(p.fi, 16);
    EXPECT_NEAR(p.As, 27 * std::numbers::pi * 16 * 16 / 400, 1e-9);
    EXPECT_NEAR(p.esercizio[2].sigmaC, 112.8616, 0.02 * 112.8616);
    EXPECT_GE(p.esercizio[2].cs, 1);
    EXPECT_NEAR(p.esercizio[2].cs, 0.996796, 0.02 * 0.996796);
    EXPECT_NEAR(p.esercizio[0].sigmaC, 86.4070, 0.02 * 86.4070);
    EXPECT_EQ(p.CodeErrorSle, (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_GT(p.csMin, r.csMin);
}

// The cap's tie, its axis at the cover and half its bar (d 93.7 cm): the
// bending steel 29.20 cm² (above the least 13.86 cm²)
// as 6 bars of 26 mm; the shear's 20.92 cm² as 4 bent-up bars; the rare
// and quasi-permanent stresses of 40 000 daN a pile on the cracked
// section; a service load three times as large fails the concrete (22, 24).
TEST(PaliSezione, TiranteDelCapoComeAMano)
{
    auto r = CalcoloPlinto(CapoQuattroPaliTirante(137500));
    const auto& a = r.armaturaCapo;
    ASSERT_TRUE(a.eseguita);
    EXPECT_NEAR(a.AsMin, 13.859271, 1e-5);
    EXPECT_NEAR(a.As, 29.1991, 1e-3);
    EXPECT_EQ(a.nBarre, 6);
    EXPECT_EQ(a.fi, 26);
    EXPECT_NEAR(a.AsEff, 31.855750, 1e-4);
    EXPECT_EQ(a.nSagomati, 4);
    EXPECT_NEAR(a.Md[0], 5656854.2495, 0.1);
    EXPECT_NEAR(a.sigmaC[0], 52.028474, 1e-4);
    EXPECT_NEAR(a.sigmaS[0], 2084.443661, 1e-2);
    EXPECT_NEAR(a.csTens[0], 1.72708, 1e-5);
    EXPECT_EQ(a.CodeErrorTens[0], 0);
    EXPECT_NEAR(a.csTens[2], 0.45 * 250 / 52.028474, 1e-4);
    EXPECT_EQ(a.CodeErrorTens[1], 0);  // no frequent family
    EXPECT_EQ(r.CodeErrorSlu, 0) << r.messaggio;
    // The tie's crack width under the quasi-permanent set (the rare one is
    // not asked for): hc,ef 15.75, sr,max 38.85, wk 0.2767 against 0.3.
    EXPECT_FALSE(a.fessEseguita[0]);
    EXPECT_TRUE(a.fessEseguita[2]);
    EXPECT_NEAR(a.wk[2], 0.276744, 1e-5);
    EXPECT_NEAR(a.csFess[2], 1.084035, 1e-5);
    EXPECT_EQ(a.CodeErrorFess[2], 0);

    r = CalcoloPlinto(CapoQuattroPaliTirante(3 * 160000 - 22500));
    EXPECT_NEAR(r.armaturaCapo.sigmaC[0], 3 * 52.028474, 1e-3);
    EXPECT_EQ(r.armaturaCapo.CodeErrorTens[0], 22);
    EXPECT_EQ(r.armaturaCapo.CodeErrorTens[2], 24);
    EXPECT_EQ(r.messaggio, IdentificaErrorePlinto(22));
    // Three times the load: wk 1.0866 mm, over the limit, code 27.
    EXPECT_NEAR(r.armaturaCapo.wk[2], 1.086617, 1e-5);
    EXPECT_NEAR(r.armaturaCapo.csFess[2], 0.276086, 1e-5);
    EXPECT_EQ(r.armaturaCapo.CodeErrorFess[2], 27);
    EXPECT_EQ(r.armaturaCapo.CodeErrorFess[0], 0);

    // The record keeps the quasi-permanent width, factor, limit and code,
    // which the report prints as they stand.
    TCalcoloPlintoRun run;
    run.Dati = CapoQuattroPaliTirante(3 * 160000 - 22500);
    run.Ris = r;
    // This fixture asks no pile check (no pile data), and the writer keeps
    // a cap's results only beside its piles' ones.
    run.Ris.pali.eseguita = true;
    std::vector<uint8_t> blocco(checkdata::plinto::DimBlocco, 0);
    blocco[0] = 1;
    ScriviRisultatiPlintoSuPali(blocco.data(), run);
    const uint8_t* R = blocco.data() + ris_plinto::Inizio;
    double wk = 0;
    float cs = 0, lim = 0, csRara = -1;
    std::memcpy(&wk, R + ris_plinto::wk_sleRX + 16, 8);
    std::memcpy(&cs, R + ris_plinto::CoeffSicFess_sleRX + 8, 4);
    std::memcpy(&lim, R + ris_plinto::wklim_sleR + 8, 4);
    std::memcpy(&csRara, R + ris_plinto::CoeffSicFess_sleRX, 4);
    EXPECT_NEAR(wk, 1.086617, 1e-5);
    EXPECT_NEAR(cs, 0.276086, 1e-5);
    EXPECT_FLOAT_EQ(lim, 0.3f);
    EXPECT_EQ(R[ris_plinto::CodeErrorSleRFess + 4], 27);
    EXPECT_EQ(csRara, 0.0f);   // the rare set not asked: nothing stored
}

// A cap on one pile D 60 with 20 cm around it: a 100 × 100 column section
// under the pile's load and head moment; the bars laid carry every
// combination; a moment beyond 4 % of steel fails (145, and 53 for bars
// that do not fit).
TEST(PaliSezione, CapoSuUnPalo)
{
    auto d = CapoQuattroPaliTirante(137500);
    d.geometria.tipo = 1;
    d.geometria.Ra = 0;
    d.famiglie[FamSluA1] = {{200000, 0, 30000, 0, 0}, {150000, 10000, 0, 0, 0}};
    auto r = CalcoloPlinto(d);
    const auto& c = r.capoUnPalo;
    ASSERT_TRUE(c.eseguita);
    EXPECT_DOUBLE_EQ(c.Lato, 100);
    // The cap's own weight (100 × 100 × 100 cm) on the pile.
    EXPECT_NEAR(c.Nmax1, 200000 + 2500, 1e-6);
    EXPECT_NEAR(std::fabs(c.M), 3.0e6, 1e-3);
    EXPECT_GE(c.cs, 1.0);
    EXPECT_GE(AreaBarre(c.NPlinto1, c.DiamPlinto1), c.AfPlinto1 - 0.005);
    EXPECT_EQ(r.CodeErrorFlessione, 0) << r.messaggio;
    EXPECT_EQ(r.CodeErrorSlu, 0) << r.messaggio;

    // 1 000 000 daN·m: 4 % of steel does not carry it, and its bars do not
    // fit a 100 cm face either.
    d.famiglie[FamSluA1] = {{200000, 0, 1000000, 0, 0}};
    r = CalcoloPlinto(d);
    EXPECT_LT(r.capoUnPalo.cs, 1.0);
    EXPECT_EQ(r.CodeErrorFlessione, 145);
    EXPECT_EQ(r.CodeErrorSlu, 53);
}

// The cap on one pile designs its face's steel on the bars' axis, the cover
// to their surface and half the bar laid inside the face (a = 5 + 1.3 cm for
// 26 mm), not on the cover itself (capo_un_palo_asse.py: 10.842424 and
// 19.487635 cm² with the axis at the cover).
TEST(PaliSezione, CapoSuUnPaloAsseBarre)
{
    struct Caso {
        double N, M;  // the column's load (daN) and moment (daN·m)
        double A;     // cm², one face
        int n, fi;
    };
    const Caso casi[] = {{100000, 100000, 11.655920, 3, 26}, {200000, 150000, 19.964451, 4, 26}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.N);
        auto d = CapoQuattroPaliTirante(137500);
        d.geometria.tipo = 1;
        d.geometria.Ra = 0;
        d.famiglie[FamSluA1] = {{k.N, 0, k.M, 0, 0}};
        const auto r = CalcoloPlinto(d);
        const auto& c = r.capoUnPalo;
        ASSERT_TRUE(c.eseguita);
        EXPECT_NEAR(c.AfPlinto1, k.A, 1e-4);
        EXPECT_EQ(c.NPlinto1, k.n);
        EXPECT_EQ(c.DiamPlinto1, k.fi);
        EXPECT_GE(c.cs, 1.0);
    }
}

// The most loaded pile of a cap settles by its elastic shortening under its
// load with its own weight (0.75·N·L/(E·A)), the spring term and the layers
// under an equivalent footing at its tip, loaded by N less a third of the
// shaft capacity.
TEST(PaliSezione, CedimentoPaloPiuCaricato)
{
    auto d = CapoQuattroPaliTirante(137500);
    auto r = CalcoloPlinto(d);
    d.pali.palo.D = 60;
    d.pali.palo.LunghPalo = 1200;
    d.pali.Ecls = 300000;
    d.pali.colonna.PesoAcqua = 1000;
    d.pali.colonna.Strati = {TColStra{}, StratoCedimenti(1, 180, 100, false), StratoCedimenti(2, 3000, 50, true)};
    d.pali.colonna.ProfPFond = 100;
    d.pali.Kwv = 4;
    d.pali.anniCedimenti = 0;
    r.pali.verticale.lungo.CapacitaPortanteLaterale = 30000;
    CedimentiPaloPlinto(d, r);
    ASSERT_TRUE(r.pali.Verifcedim);
    const auto& c = r.pali.CedPalo;
    EXPECT_NEAR(c.Accorciamento[0], 0.051441, 1e-5);
    EXPECT_NEAR(c.Winkler[0], 3.402582, 3e-4);
    EXPECT_GT(c.Strati[0], 0);
    EXPECT_NEAR(c.Totale[0], c.Accorciamento[0] + c.Winkler[0] + c.Strati[0], 1e-5);
    EXPECT_EQ(c.Totale[1], 0);  // no frequent family
    // Without a subgrade modulus, no spring term (it was an infinite one).
    d.pali.Kwv = 0;
    CedimentiPaloPlinto(d, r);
    EXPECT_EQ(r.pali.CedPalo.Winkler[0], 0);
    EXPECT_TRUE(std::isfinite(r.pali.CedPalo.Totale[0]));
}

// A 200 × 300 footing 100 cm deep on sand (180 cm, E 100) over clay (Eedo
// 50): the immediate settlement against the uniform rectangle's stresses,
// ten years of creep ×1.4, the spring term q/k, and no spring term without
// a modulus (it was an infinite settlement).
TEST(PaliSezione, CedimentoPlintoSuDueStrati)
{
    TarrayColStra c;
    c.PesoAcqua = 1000;
    c.Strati = {TColStra{}, StratoCedimenti(1, 180, 100, false), StratoCedimenti(2, 1000, 50, true)};
    c.ProfPFond = 100;
    TCedimentiPlinto r;
    ASSERT_TRUE(CedimentiPlintoDiretto(200, 300, c, 0, 0, {1.5, 0.75, 0}, r));
    EXPECT_NEAR(r.Strati[0], 6.207741, 0.02 * 6.207741);  // 6.1034: the pressure lumped in points
    EXPECT_NEAR(r.Strati[1], r.Strati[0] / 2, 1e-5);
    EXPECT_EQ(r.Winkler[0], 0);
    EXPECT_TRUE(std::isfinite(r.Totale[0]));
    EXPECT_EQ(r.Totale[2], 0);
    const double immediato = r.Strati[0];
    ASSERT_TRUE(CedimentiPlintoDiretto(200, 300, c, 10, 4, {1.5, 0.75, 0}, r));
    EXPECT_NEAR(r.Strati[0], 1.4 * immediato, 1e-5);
    EXPECT_NEAR(r.Winkler[0], 0.375, 1e-7);
    EXPECT_NEAR(r.Totale[0], r.Strati[0] + 0.375, 1e-5);
    EXPECT_FALSE(CedimentiPlintoDiretto(0, 300, c, 10, 4, {1.5, 0.75, 0}, r));
}
