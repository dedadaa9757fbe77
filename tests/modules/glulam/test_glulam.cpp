// The glued-laminated beam: section geometry of the rectangle and the
// double tee, the checks that go out of date with each write, the
// allowable-stress checks of a simply supported beam and of a column, the
// limit-state checks on an EN 14080 class, and the beam file written and
// read back. The figures by hand: riferimenti/trave_lamellare.py.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "modules/glulam/LegL_Globals.h"
#include "platform/vantor/Errori.h"

using namespace glulam;
namespace fs = std::filesystem;

namespace {

// Allowable stresses of the tests (daN/cm²): bending 110, tension 85,
// compression along 85 and across 25, shear 12, E 110000, G 5000.
TDatiClasseQualita ClasseProva()
{
    TDatiClasseQualita c;
    c.SigFA = 110, c.SigTLA = 85, c.SigTNA = 2.5, c.SigCLA = 85, c.SigCNA = 25;
    c.TauNA = 12, c.TauLA = 12, c.TauTA = 12;
    c.E = 110000, c.EN = 3500, c.G = 5000;
    return c;
}

fs::path CartellaProva()
{
    const fs::path p = fs::path(MOVRA_TEST_TMP) / "glulam";
    fs::create_directories(p);
    return p;
}

} // namespace

TEST(TraveLamellare, GeometriaRettangoloEDoppioT)
{
    TTraveLegnoLamellare t;
    auto& r = t.Sezione();
    r.SetB(14);
    r.SetH(60);
    EXPECT_DOUBLE_EQ(r.A(), 840.0);
    EXPECT_DOUBLE_EQ(r.J(1), 252000.0);
    EXPECT_DOUBLE_EQ(r.W(1), 8400.0);
    EXPECT_NEAR(r.J(2), 13720.0, 1e-6);
    EXPECT_NEAR(r.Wt(), 3313.591, 1e-3);
    t.ImpostaTipoSezione(2);
    auto& d = dynamic_cast<TSezDblT&>(t.Sezione());
    EXPECT_EQ(d.Tag(), 2);
    EXPECT_DOUBLE_EQ(d.B(), 30);
    EXPECT_DOUBLE_EQ(d.h1(), 20);
    EXPECT_DOUBLE_EQ(d.A(), 1300.0);
    EXPECT_NEAR(d.J(1), 523333.333, 1e-3);
    EXPECT_NEAR(d.J(2), 90208.333, 1e-3);
    EXPECT_DOUBLE_EQ(d.ChiQ(1), 2450.0);
    EXPECT_NEAR(d.CoeffFlessioneDoppioT(), 0.7666667, 1e-6);
    // Dimensions that make no section are refused, the section unchanged.
    EXPECT_THROW(d.SetH(0), vantor::EMovra);
    EXPECT_THROW(d.Seth1(30), vantor::EMovra);
    EXPECT_THROW(d.Setb1(31), vantor::EMovra);
    EXPECT_DOUBLE_EQ(d.H(), 60);
}

TEST(TraveLamellare, FattoriDiRiduzione)
{
    const struct {
        double lambda, atteso;
    } casi[] = {{22, 1.0}, {96, 0.336}, {200, 0.0}, {10, 1.0}};
    for (const auto& c : casi)
        EXPECT_NEAR(CoeffRiduzioneCarico(c.lambda), c.atteso, 1e-9) << c.lambda;
    EXPECT_DOUBLE_EQ(FattoreHankinson(2.5, 85, 0), 1.0);
    EXPECT_NEAR(FattoreHankinson(2.5, 85, 90), 2.5 / 85, 1e-12);
    EXPECT_THROW(FattoreCuF(8), vantor::EMovra);
}

// The program's beam is one and the same, a new beam at first.
TEST(TraveLamellare, IstanzaDelProgramma)
{
    auto& t = TraveLegnoLamellare();
    EXPECT_EQ(&t, &TraveLegnoLamellare());
    EXPECT_EQ(t.Normativa(), TNormativaLegno::tcTA_dm96DIN1052);
    EXPECT_EQ(t.Sezione().Tag(), 1);
}

// A new beam, and which checks each write puts out of date.
TEST(TraveLamellare, VerificheNonAggiornateDopoOgniScrittura)
{
    TTraveLegnoLamellare t;
    EXPECT_EQ(t.Sezione().Tag(), 1);
    EXPECT_DOUBLE_EQ(t.Sezione().B(), 30);
    EXPECT_DOUBLE_EQ(t.Sezione().H(), 60);
    EXPECT_EQ(t.Sezione().ClQualita(), 1);
    EXPECT_DOUBLE_EQ(t.Elem.L(), 1000);
    EXPECT_EQ(t.Sezione().UndefinedVer, TSetVer::Tutte());
    t.EseguiVerifiche();
    EXPECT_EQ(t.Sezione().UndefinedVer, TSetVer{});
    // The same value changes nothing.
    t.Elem.SetL(1000);
    EXPECT_EQ(t.Sezione().UndefinedVer, TSetVer{});
    const struct {
        std::function<void()> scrivi;
        std::vector<Verifiche> attese;
    } casi[] = {
        {[&] { t.Elem.SetL(800); }, {SvxVer, SvyVer, Svx1Ver, Svy1Ver, ScxVer, ScyVer, SfxVer, SfyVer}},
        {[&] { t.Elem.SetBeta(1, 0.7); }, {ScxVer, SfxVer}},
        {[&] { t.Elem.SetBetaT(0.5); }, {SvxVer, SvyVer, Svx1Ver, Svy1Ver}},
        {[&] { t.Sollecitazioni.SetMx(1000); }, {MxVer, NxVer, SvxVer, Svx1Ver, SfxVer}},
        {[&] { t.Sollecitazioni.SetN(-10); }, {NVer, NxVer, NyVer, ScxVer, ScyVer, SfxVer, SfyVer}},
        {[&] { t.Sollecitazioni.SetMt(5); }, {MtVer, MtxVer, MtyVer}},
        {[&] { t.Sollecitazioni.SetTy(5); }, {TyVer, MtyVer}},
    };
    for (const auto& c : casi) {
        t.EseguiVerifiche();
        c.scrivi();
        TSetVer atteso;
        for (auto v : c.attese)
            atteso.Aggiungi(v);
        EXPECT_EQ(t.Sezione().UndefinedVer, atteso);
    }
    t.EseguiVerifiche();
    t.Sezione().SetB(20);
    EXPECT_EQ(t.Sezione().UndefinedVer, TSetVer::Tutte());
}

// A simply supported 14 x 60 beam, L = 8 m, q = 4 kN/m: M = qL²/8, V = qL/2.
TEST(TraveLamellare, TraveAppoggiataTensioniAmmissibili)
{
    TTraveLegnoLamellare t;
    auto& s = t.Sezione();
    s.SetB(14);
    s.SetH(60);
    s.ClasseQualita = ClasseProva();
    t.Elem.SetL(800);
    const double q = 4.0, L = 800;
    t.Sollecitazioni.SetMx(q * L * L / 8);
    t.Sollecitazioni.SetTy(q * L / 2);
    EXPECT_DOUBLE_EQ(t.Sollecitazioni.Mx(), 320000.0);
    EXPECT_DOUBLE_EQ(t.Sollecitazioni.Ty(), 1600.0);
    t.EseguiVerifiche();
    const auto& r = t.Risultati;
    EXPECT_NEAR(r[MxVer].SigE, 38.0952, 1e-4);
    EXPECT_DOUBLE_EQ(r[MxVer].SigMax, 110);
    EXPECT_TRUE(r[MxVer].OK);
    EXPECT_NEAR(r[TyVer].SigE, 2.85714, 1e-5);
    EXPECT_DOUBLE_EQ(r[TyVer].SigMax, 12);
    EXPECT_NEAR(r[SvxVer].SigMax, 78.9293, 1e-4);
    // The second lateral-buckling method: lambda = sqrt(2 l h fm / D), D =
    // pi b² sqrt(E G) = 14 440 668, lambda 0.855142, factor 1.56 - 0.75
    // lambda = 0.918643 on 1.1 fm.
    EXPECT_NEAR(r[Svx1Ver].SigE, 38.0952, 1e-4);
    EXPECT_NEAR(r[Svx1Ver].SigMax, 111.15585, 1e-4);
    EXPECT_TRUE(r[Svx1Ver].OK);
    // Shear with no torsion: the square of the shear ratio.
    EXPECT_NEAR(r[MtyVer].SigE_SigMax, (2.857142857 / 12) * (2.857142857 / 12), 1e-6);
    // No axial force: the eccentric check is the bending ratio alone.
    EXPECT_NEAR(r[NxVer].SigE_SigMax, 38.0952 / 110, 1e-5);
}

// The same 14 x 60 beam under an axial force (a pull, then a push), a
// torque and the torque with the shear: sigma = |N| / A against the
// tension or compression allowable, tau_t = |Mt| / Wt against the torsion
// allowable, shear with torsion (tau / tau_a)² + tau_t / tau_t,a.
TEST(TraveLamellare, SforzoNormaleTorsioneETaglioConTorsione)
{
    TTraveLegnoLamellare t;
    auto& s = t.Sezione();
    s.SetB(14);
    s.SetH(60);
    s.ClasseQualita = ClasseProva();
    t.Elem.SetL(800);
    t.Sollecitazioni.SetN(20000);
    t.Sollecitazioni.SetMt(10000);
    t.Sollecitazioni.SetTy(1600);
    t.EseguiVerifiche();
    const auto& r = t.Risultati;
    EXPECT_NEAR(r[NVer].SigE, 23.809524, 1e-5);
    EXPECT_DOUBLE_EQ(r[NVer].SigMax, 85);
    EXPECT_TRUE(r[NVer].OK);
    EXPECT_NEAR(r[MtVer].SigE, 3.017874, 1e-5);
    EXPECT_DOUBLE_EQ(r[MtVer].SigMax, 12);
    EXPECT_TRUE(r[MtVer].OK);
    EXPECT_NEAR(r[MtyVer].SigE_SigMax, 0.308179, 1e-5);
    EXPECT_TRUE(r[MtyVer].OK);
    // A push of the same size: the compression allowable.
    t.Sollecitazioni.SetN(-20000);
    t.EseguiVerifiche();
    EXPECT_NEAR(t.Risultati[NVer].SigE, 23.809524, 1e-5);
    EXPECT_DOUBLE_EQ(t.Risultati[NVer].SigMax, 85);
    // Four times the torque: 12.071495 beyond 12, failed.
    t.Sollecitazioni.SetMt(40000);
    t.EseguiVerifiche();
    EXPECT_NEAR(t.Risultati[MtVer].SigE, 12.071495, 1e-5);
    EXPECT_FALSE(t.Risultati[MtVer].OK);
    EXPECT_FALSE(t.Risultati[MtyVer].OK);
}

// A 20 x 20 column, L0 = 4 m, N = 150 kN; then with Mx = 5 kN·m.
TEST(TraveLamellare, PilastroCaricoDiPuntaEPressoFlessione)
{
    TTraveLegnoLamellare t;
    auto& s = t.Sezione();
    s.SetB(20);
    s.SetH(20);
    s.ClasseQualita = ClasseProva();
    t.Elem.SetL(400);
    t.Sollecitazioni.SetN(-15000);
    t.EseguiVerifiche();
    EXPECT_NEAR(s.R(1) > 0 ? 400 / s.R(1) : 0, 69.282, 1e-3);
    EXPECT_DOUBLE_EQ(t.Risultati[ScxVer].SigE, 37.5);
    EXPECT_NEAR(t.Risultati[ScxVer].SigMax, 48.9992, 1e-4);
    EXPECT_TRUE(t.Risultati[ScxVer].OK);
    // A pull passes the buckling check (negative acting stress).
    t.Sollecitazioni.SetN(15000);
    t.EseguiVerifiche();
    EXPECT_TRUE(t.Risultati[ScxVer].OK);
    EXPECT_LT(t.Risultati[ScxVer].SigE, 0);

    t.Sollecitazioni.SetN(-15000);
    t.Sollecitazioni.SetMx(50000);
    t.EseguiVerifiche();
    EXPECT_NEAR(t.Risultati[SfxVer].SigE_SigMax, 1.33531, 1e-4);
    EXPECT_FALSE(t.Risultati[SfxVer].OK);
    // The deflection is the moment's own at each check: a smaller moment
    // gives a smaller value, and nothing is left in the options.
    EXPECT_DOUBLE_EQ(s.Opzioni.fM[0], 0);
    t.Sollecitazioni.SetMx(10000);
    t.EseguiVerifiche();
    EXPECT_LT(t.Risultati[SfxVer].SigE_SigMax, 1.0);
    // A zero allowable with a stress acting: undefined, failed.
    s.ClasseQualita.SigCLA = 0;
    t.EseguiVerifiche();
    EXPECT_EQ(t.Risultati[NxVer].SigE_SigMax, 1e300);
    EXPECT_FALSE(t.Risultati[NxVer].OK);
}

// The limit-state checks on GL24h of EN 14080 (NTC 2018 γM 1.45, kmod 0.8).
TEST(TraveLamellare, VerificheStatiLimiteGL24h)
{
    TDatiClasseQualita_EC5 c;
    ASSERT_TRUE(ClasseLamellareEN14080("GL24h", TNormativaLegno::tcSL_dm2005, c));
    EXPECT_FLOAT_EQ(c.fmk, 240);
    EXPECT_FLOAT_EQ(c.fvk, 35);
    EXPECT_FLOAT_EQ(c.E005_SL, 96000);
    EXPECT_FLOAT_EQ(c.coefSic, 1.45f);
    TDatiClasseQualita_EC5 ec5;
    ASSERT_TRUE(ClasseLamellareEN14080("GL32c", TNormativaLegno::nrEC5, ec5));
    EXPECT_FLOAT_EQ(ec5.coefSic, 1.25f);
    EXPECT_FALSE(ClasseLamellareEN14080("GL36h", TNormativaLegno::nrEC5, ec5));

    TTraveLegnoLamellare t;
    t.LeggeDatiMateriali(0, ClasseProva(), {}, c);
    auto& s = t.Sezione();
    EXPECT_EQ(s.ClQualita(), 1);
    EXPECT_EQ(s.ClasseQualita, ClasseProva());
    s.SetB(14);
    s.SetH(60);
    t.Elem.SetL(800);
    const auto fl = s.VerificaFlessioneEC5(320000, 1);
    EXPECT_NEAR(fl.SigE, 38.0952, 1e-4);
    EXPECT_NEAR(fl.SigMax, 132.4138, 1e-4); // h = 600 mm: kh 1
    EXPECT_TRUE(fl.OK);
    const auto tg = s.VerificaTaglioEC5(1600, 2);
    EXPECT_NEAR(tg.SigE, 4.26439, 1e-5);
    EXPECT_NEAR(tg.SigMax, 19.3103, 1e-4);
    s.SetH(40);
    EXPECT_NEAR(s.VerificaFlessioneEC5(1, 1).SigMax, 1.041380 * 132.4138, 1e-3);

    s.SetB(20);
    s.SetH(20);
    t.Elem.SetL(400);
    EXPECT_NEAR(s.CoeffKcEC5(1), 0.68133, 1e-5);
    const auto pc = s.VerificaStabilitaCompresEC5(-15000, 1);
    EXPECT_DOUBLE_EQ(pc.SigE, 37.5);
    EXPECT_NEAR(pc.SigMax, 90.2169, 1e-3);
    EXPECT_TRUE(pc.OK);
    // Without a class's characteristic values there is no design value.
    TTraveLegnoLamellare vuota;
    EXPECT_THROW(vuota.Sezione().VerificaFlessioneEC5(1, 1), vantor::EMovra);
}

// The beam file: one record of 1104 bytes, written and read back equal.
TEST(TraveLamellare, FileDellaTraveScrittoERiletto)
{
    const fs::path dir = CartellaProva();
    TTraveLegnoLamellare t;
    t.SetNormativa(TNormativaLegno::tcTA_dm96ReglesCB71);
    t.ImpostaTipoSezione(2);
    auto& d = dynamic_cast<TSezDblT&>(t.Sezione());
    d.SetB(24);
    d.SetH(80);
    d.Seth1(12);
    d.Setb1(6);
    d.numMat = 7;
    d.SetClQualita(2);
    d.ClasseQualita = ClasseProva();
    d.Opzioni.Kd = 1, d.Opzioni.Ka = 2, d.Opzioni.Kv = 3, d.Opzioni.af = 15, d.Opzioni.deltaA = 0.05;
    d.Opzioni.deltaW = {0.1, 0.2}, d.Opzioni.Cu = 5, d.Opzioni.fM = {0.5, 0}, d.Opzioni.KMod = 0.6f;
    t.Elem.SetL(650);
    t.Elem.SetBeta(2, 0.7);
    t.Elem.SetBetaT(0.9);
    t.Sollecitazioni.SetMx(12000);
    t.Sollecitazioni.SetN(-3000);
    t.Sollecitazioni.SetTy(800);
    t.Sollecitazioni.SetMt(150);
    t.EseguiVerifiche();
    t.Sollecitazioni.SetMy(500); // four checks out of date again
    const fs::path f = dir / "trave_dt.trll";
    t.Save(f);
    EXPECT_EQ(fs::file_size(f), DimRecTrLL);

    TTraveLegnoLamellare l;
    l.Load(f);
    EXPECT_EQ(l.Record(), t.Record());
    EXPECT_EQ(l.Normativa(), TNormativaLegno::tcTA_dm96ReglesCB71);
    const auto& ld = dynamic_cast<const TSezDblT&>(l.Sezione());
    EXPECT_DOUBLE_EQ(ld.h1(), 12);
    EXPECT_DOUBLE_EQ(ld.b1(), 6);
    EXPECT_EQ(ld.numMat, 7);
    EXPECT_EQ(ld.ClQualita(), 2);
    EXPECT_EQ(ld.Opzioni, d.Opzioni);
    EXPECT_DOUBLE_EQ(l.Elem.L(), 650);
    EXPECT_DOUBLE_EQ(l.Elem.Beta(2), 0.7);
    EXPECT_DOUBLE_EQ(l.Elem.BetaT(), 0.9);
    EXPECT_DOUBLE_EQ(l.Sollecitazioni.Mt(), 150);
    EXPECT_EQ(ld.UndefinedVer, d.UndefinedVer);
    for (int v = 0; v < NumVerifiche; ++v) {
        EXPECT_EQ(l.Risultati[v].SigE, t.Risultati[v].SigE) << v;
        EXPECT_EQ(l.Risultati[v].SigE_SigMax, t.Risultati[v].SigE_SigMax) << v;
        EXPECT_EQ(l.Risultati[v].OK, t.Risultati[v].OK) << v;
    }

    // A rectangle writes zero flange and web; the type byte says 1.
    TTraveLegnoLamellare r;
    const auto rec = r.Record();
    double h1 = -1, b1 = -1;
    std::memcpy(&h1, rec.data() + 24, 8);
    std::memcpy(&b1, rec.data() + 32, 8);
    EXPECT_EQ(rec[1], 1);
    EXPECT_EQ(h1, 0);
    EXPECT_EQ(b1, 0);
    double L = 0;
    std::memcpy(&L, rec.data() + 520, 8);
    EXPECT_EQ(L, 1000);
}

// A damaged beam file: an Italian error and the beam as it was.
TEST(TraveLamellare, FileDannoggiatoNonCaricato)
{
    const fs::path dir = CartellaProva();
    TTraveLegnoLamellare t;
    t.Sezione().SetB(18);
    const fs::path f = dir / "trave.trll";
    t.Save(f);
    const auto buono = t.Record();
    {
        std::ofstream o(dir / "troncato.trll", std::ios::binary);
        o.write(reinterpret_cast<const char*>(buono.data()), 600);
    }
    auto cattivo = buono;
    cattivo[0] = 9; // no such code
    auto zero = buono;
    std::memset(zero.data() + 8, 0, 8); // H = 0
    TTraveLegnoLamellare l;
    l.Elem.SetL(321);
    const auto prima = l.Record();
    try {
        l.Load(dir / "troncato.trll");
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("troncato"), std::string::npos) << e.what();
    }
    EXPECT_THROW(l.DaRecord(cattivo), vantor::EMovra);
    EXPECT_THROW(l.DaRecord(zero), vantor::EMovra);
    EXPECT_EQ(l.Record(), prima);
    l.Load(f);
    EXPECT_DOUBLE_EQ(l.Sezione().B(), 18);
}
