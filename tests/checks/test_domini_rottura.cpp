// Resistance domains of a 30 x 50 column section as built, turned a quarter
// turn, with confined concrete, with a jacket on three sides, at first yield
// and in biaxial bending, each against a fine fibre integration
// (riferimenti/domini_rottura.py), and the sections and materials the
// domain routines refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "checks/sections/UDominiRottura.h"

using namespace checks;
using namespace quarnet;

namespace {

TSezioneNew SezioneDomini()
{
    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    for (float x : {-11.0f, 0.0f, 11.0f})
        s.Ferri.push_back({x, -21, 20, 20.0f});
    for (float x : {-11.0f, 11.0f})
        s.Ferri.push_back({x, 21, 16, 16.0f});
    return s;
}

TMaterialiSLU MaterialiDomini()
{
    TMaterialiSLU m;
    m.fcd = 0.85 * 250 / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.eps_ud = 0.0675;
    return m;
}

// Straps: fcc = 1.3 fcd, eps_ccu = 8 per mille, the slope of the confined
// branch (fcc - fcd) / eps_ccu as the confinement routines give it.
TCalcestruzzoDominio CalcestruzzoConfinato()
{
    TCalcestruzzoDominio c;
    c.fcd = 0.85 * 250 / 1.5;
    c.fcc = 1.3 * c.fcd;
    c.eps_ccu = 0.008;
    c.Pendenza = (c.fcc - c.fcd) / c.eps_ccu;
    return c;
}

// The moment of the demand's sign the domain resists at N, from the factor
// of a demand of 1e5 daN cm.
double MomentoResistente(const TEsitoDominio& e, double M) { return e.CoeffSic * M; }

struct TCasoNM {
    const char* Nome;
    double N, MRdPos, MRdNeg;
};

} // namespace

TEST(DominiRottura, SezioneComeCostruitaAttornoAX)
{
    // riferimenti/domini_rottura.py, case 1.
    const TCasoNM casi[] = {
        {"N -30000", -30000, 58865.3, -949229.5},
        {"N 0", 0, 693245.7, -1574315.9},
        {"N 50000", 50000, 1722025.8, -2271560.2},
        {"N 150000", 150000, 2204875.4, -1603586.9},
    };
    const TSezioneNew s = SezioneDomini();
    const TMaterialiSLU m = MaterialiDomini();
    for (const auto& c : casi) {
        for (double segno : {1.0, -1.0}) {
            TVetPointD_L punti;
            const TEsitoDominio e =
                CostruisciDomRott(vantor::TNormativa::DM2018, false, 1.0, m, segno * 1.0e5, c.N, s, punti);
            ASSERT_EQ(e.Esito, EsitoSezioneOk) << c.Nome;
            const double atteso = segno > 0 ? c.MRdPos : c.MRdNeg;
            EXPECT_NEAR(MomentoResistente(e, segno * 1.0e5), atteso, 3e-3 * std::fabs(atteso)) << c.Nome;
            EXPECT_NEAR(e.NMin, -52614.8, 1.0);
            EXPECT_NEAR(e.NMax, 265114.8, 1.0);
            // A closed curve: the tensile limit, one moment sign up to the
            // compressive limit, the other back; the points of the demand's
            // axial force on both branches are those of the factor.
            ASSERT_EQ(punti.size(), std::size_t(2 * PuntiLatoDominioNM));
            EXPECT_NEAR(punti.front().X, e.NMin, 1e-6);
            EXPECT_NEAR(punti[PuntiLatoDominioNM].X, e.NMax, 1e-6);
            for (int i = 1; i <= PuntiLatoDominioNM; ++i)
                EXPECT_GT(punti[i].X, punti[i - 1].X) << i;
        }
    }
}

TEST(DominiRottura, DomandaFuoriDalDominio)
{
    const TSezioneNew s = SezioneDomini();
    const TMaterialiSLU m = MaterialiDomini();
    TVetPointD_L punti;
    // Beyond the axial resistance: NRd / NEd of that sign.
    TEsitoDominio e = CostruisciDomRott(vantor::TNormativa::DM2018, false, 1.0, m, 1.0e5, 530229.6, s, punti);
    EXPECT_NEAR(e.CoeffSic, 0.5, 1e-5);
    e = CostruisciDomRott(vantor::TNormativa::DM2018, false, 1.0, m, 1.0e5, -2 * 52614.85, s, punti);
    EXPECT_NEAR(e.CoeffSic, 0.5, 1e-5);
    // No moment within the range: the sentinel.
    e = CostruisciDomRott(vantor::TNormativa::DM2018, false, 1.0, m, 0.5, 0, s, punti);
    EXPECT_EQ(e.CoeffSic, SentinellaCoeffSic);
    // Near the tensile limit both branches lie on the side of the bars'
    // eccentricity (-428762 and -459298 daN cm at N = -52000, by the
    // script): a positive moment there finds no resistance of its sign.
    e = CostruisciDomRott(vantor::TNormativa::DM2018, false, 1.0, m, 1.0e5, -52000, s, punti);
    EXPECT_EQ(e.CoeffSic, 0.0);
    e = CostruisciDomRott(vantor::TNormativa::DM2018, false, 1.0, m, -1.0e5, -52000, s, punti);
    EXPECT_NEAR(e.CoeffSic * -1.0e5, -459298.2, 3e-3 * 459298.2);
}

TEST(DominiRottura, TabellaSezioniRinforzate)
{
    // riferimenti/domini_rottura.py, cases 2 to 5.
    struct TCaso {
        const char* Nome;
        int Tipo; // 0 about Y, 1 confined, 2 jacket, 3 first yield
        double N, MRdPos, MRdNeg;
    };
    const TCaso casi[] = {
        {"attorno a Y", 0, 50000, 1080449.4, -1080449.4},
        {"confinato N 0", 1, 0, 699644.8, -1589263.1},
        {"confinato N 100000", 1, 100000, 2469535.5, -2701466.6},
        {"camicia N 0", 2, 0, 1855415.4, -2917546.9},
        {"camicia N 100000", 2, 100000, 3626102.3, -4680271.3},
        {"snervamento N 0", 3, 0, 667597.9, -1496796.7},
        {"snervamento N 80000", 3, 80000, 2039248.7, -1876014.6},
    };
    const TSezioneNew s = SezioneDomini();
    const TMaterialiSLU m = MaterialiDomini();
    // The jacket: 10 cm under the section and on both sides up to the top,
    // its bars, one concrete for the whole (fcc 170 daN/cm², no confined
    // branch) and 0.9 on the resisting moments.
    TSezioneNew sc = s;
    for (float x : {-21.0f, -7.0f, 7.0f, 21.0f})
        sc.Ferri.push_back({x, -31, 16, 16.0f});
    for (float x : {-21.0f, 21.0f})
        sc.Ferri.push_back({x, 21, 16, 16.0f});
    const TVetVertSez parti = {{{{-25, -35}, {25, -35}, {25, -25}, {-25, -25}}},
                               {{{-25, -25}, {-15, -25}, {-15, 25}, {-25, 25}}},
                               {{{15, -25}, {25, -25}, {25, 25}, {15, 25}}}};
    TCalcestruzzoDominio camicia;
    camicia.fcd = m.fcd;
    camicia.fcc = 170;
    camicia.eps_ccu = 0.0035;
    for (const auto& c : casi) {
        for (double segno : {1.0, -1.0}) {
            TVetPointD_L punti;
            TEsitoDominio e;
            const double M = segno * 1.0e5;
            switch (c.Tipo) {
            case 0:
                e = CostruisciDomRott_RuotaSez(vantor::TNormativa::DM2018, false, 1.0, m, M, c.N, s, punti);
                break;
            case 1:
                e = CAM_DominioRott_FCRETTA(1.0, m, CalcestruzzoConfinato(), M, c.N, s, {}, {}, punti, true, false);
                break;
            case 2:
                e = CAM_DominioRott_FCRETTA(0.9, m, camicia, M, c.N, sc, {}, parti, punti, true, false);
                EXPECT_NEAR(e.NMin, -99820.7, 1.0);
                EXPECT_NEAR(e.NMax, 609820.7, 1.0);
                break;
            default:
                e = CostruisciDomRott(vantor::TNormativa::DM2018, true, 1.0, m, M, c.N, s, punti);
                break;
            }
            ASSERT_EQ(e.Esito, EsitoSezioneOk) << c.Nome;
            const double atteso = segno > 0 ? c.MRdPos : c.MRdNeg;
            EXPECT_NEAR(MomentoResistente(e, M), atteso, 3e-3 * std::fabs(atteso)) << c.Nome;
        }
    }
    // The ductility letter 'N' asks the first-yield planes only under the
    // codes whose non-dissipative design uses them.
    TVetPointD_L punti;
    const TEsitoDominio eu = CostruisciDomRott(vantor::TNormativa::Eurocodici, true, 1.0, m, 1.0e5, 0, s, punti);
    EXPECT_NEAR(MomentoResistente(eu, 1.0e5), 693245.7, 3e-3 * 693245.7);
    // The straps about Y: the domain of the turned section.
    const TEsitoDominio ey =
        CAM_DominioRott_FCRETTA(1.0, m, CalcestruzzoConfinato(), 1.0e5, 0, s, {}, {}, punti, false, true);
    TVetPointD_L py;
    const TEsitoDominio ey2 = CostruisciDomRott_RuotaSez(vantor::TNormativa::DM2018, false, 1.0, m, 1.0e5, 0, s, py);
    EXPECT_DOUBLE_EQ(ey.CoeffSic, ey2.CoeffSic);
}

TEST(DominiRottura, DeviataConfinataAN80000)
{
    // riferimenti/domini_rottura.py, case 6: 8 directions, the second at
    // 45 degrees, the third at 90.
    const TSezioneNew s = SezioneDomini();
    const TMaterialiSLU m = MaterialiDomini();
    TVetPointD_L punti;
    const TEsitoDominio e =
        CAM_DominioRott_FC_Deviata(1.0, m, CalcestruzzoConfinato(), 80000, 2.0e6, 1.0e6, s, {}, 8, punti, true);
    ASSERT_EQ(e.Esito, EsitoSezioneOk);
    ASSERT_EQ(punti.size(), 8u);
    EXPECT_NEAR(punti[1].X, -2393608.9, 3e-3 * 2393608.9);
    EXPECT_NEAR(punti[1].Y, 379812.2, 3e-3 * 2393608.9);
    EXPECT_NEAR(punti[2].X, -249915.7, 3e-3 * 1327567.4);
    EXPECT_NEAR(punti[2].Y, 1327567.4, 3e-3 * 1327567.4);
    EXPECT_NEAR(e.CoeffSic, 0.77688, 3e-3 * 0.77688);
    // The factor scales the moments and the demand's ratio.
    TVetPointD_L p9;
    const TEsitoDominio e9 =
        CAM_DominioRott_FC_Deviata(0.9, m, CalcestruzzoConfinato(), 80000, 2.0e6, 1.0e6, s, {}, 8, p9, true);
    EXPECT_NEAR(p9[1].X, 0.9 * punti[1].X, 1e-6 * std::fabs(punti[1].X));
    EXPECT_NEAR(e9.CoeffSic, 0.9 * e.CoeffSic, 1e-9);
    // An axial force beyond the section's: its code, NRd / NEd, no points.
    const TEsitoDominio eo =
        CAM_DominioRott_FC_Deviata(1.0, m, CalcestruzzoConfinato(), 1.0e6, 2.0e6, 1.0e6, s, {}, 8, p9, true);
    EXPECT_EQ(eo.Esito, EsitoSezioneOltreLimiti);
    EXPECT_TRUE(p9.empty());
    EXPECT_GT(eo.CoeffSic, 0.0);
    EXPECT_LT(eo.CoeffSic, 1.0);
}

TEST(DominiRottura, IngressiRifiutati)
{
    const TSezioneNew s = SezioneDomini();
    const TMaterialiSLU m = MaterialiDomini();
    TVetPointD_L punti;
    // A confined branch so steep that the parabola's top would not be
    // above zero.
    TCalcestruzzoDominio c = CalcestruzzoConfinato();
    c.Pendenza = 1.0e6;
    TEsitoDominio e = CAM_DominioRott_FCRETTA(1.0, m, c, 1.0e5, 0, s, {}, {}, punti, true, false);
    EXPECT_EQ(e.Esito, EsitoSezioneMaterialeNonValido);
    EXPECT_TRUE(punti.empty());
    // A bar outside the concrete.
    TSezioneNew fuori = s;
    fuori.Ferri.push_back({40, 0, 16, 16.0f});
    e = CostruisciDomRott(vantor::TNormativa::DM2018, false, 1.0, m, 1.0e5, 0, fuori, punti);
    EXPECT_EQ(e.Esito, EsitoSezioneFerroEsterno);
    EXPECT_TRUE(punti.empty());
    // The same bar inside a jacket part is taken.
    const TVetVertSez parte = {{{{15, -25}, {45, -25}, {45, 25}, {15, 25}}}};
    e = CAM_DominioRott_FCRETTA(1.0, m, CalcestruzzoConfinato(), 1.0e5, 0, fuori, {}, parte, punti, false, false);
    EXPECT_EQ(e.Esito, EsitoSezioneOk);
    // A factor that is not a positive number.
    e = CostruisciDomRott(vantor::TNormativa::DM2018, false, std::nan(""), m, 1.0e5, 0, s, punti);
    EXPECT_EQ(e.Esito, EsitoSezioneValoreNonNumerico);
}

TEST(DominiRottura, VerificheDellaSezioneRinforzata)
{
    // riferimenti/domini_rottura.py: the confined section resists -2701466.6
    // daN cm at N = 100000 (ratio 1.35073 under -2e6), the jacketed one
    // 1855415.4 (with 0.9) at N = 0 (ratio 0.92771 under 2e6); the biaxial
    // ratio of the confined section at N = 80000 under (2e6, 1e6) 0.77688.
    const TSezioneNew s = SezioneDomini();
    const TMaterialiSLU m = MaterialiDomini();
    TRisultatoFlessione r;
    VerSez_FCR_CAM(1.0, m, CalcestruzzoConfinato(), 100000, -2.0e6, s, {}, true, false, r);
    ASSERT_EQ(r.Esito, EsitoSezioneOk);
    EXPECT_NEAR(r.MRd, -2701466.6, 3e-3 * 2701466.6);
    EXPECT_NEAR(r.CoeffSicurezza, 2701466.6 / 2.0e6, 3e-3 * 1.35);
    EXPECT_TRUE(r.Verificata);

    TSezioneNew sc = s;
    for (float x : {-21.0f, -7.0f, 7.0f, 21.0f})
        sc.Ferri.push_back({x, -31, 16, 16.0f});
    for (float x : {-21.0f, 21.0f})
        sc.Ferri.push_back({x, 21, 16, 16.0f});
    const TVetVertSez parti = {{{{-25, -35}, {25, -35}, {25, -25}, {-25, -25}}},
                               {{{-25, -25}, {-15, -25}, {-15, 25}, {-25, 25}}},
                               {{{15, -25}, {25, -25}, {25, 25}, {15, 25}}}};
    TCalcestruzzoDominio camicia;
    camicia.fcd = m.fcd;
    camicia.fcc = 170;
    camicia.eps_ccu = 0.0035;
    VerSez_FCR_CAM(0.9, m, camicia, 0, 2.0e6, sc, parti, true, false, r);
    ASSERT_EQ(r.Esito, EsitoSezioneOk);
    EXPECT_NEAR(r.MRd, 1855415.4, 3e-3 * 1855415.4);
    EXPECT_NEAR(r.CoeffSicurezza, 1855415.4 / 2.0e6, 3e-3);
    EXPECT_FALSE(r.Verificata);
    // Beyond the jacketed section's axial resistance (609820.7 daN).
    VerSez_FCR_CAM(0.9, m, camicia, 2 * 609820.7, 2.0e6, sc, parti, true, false, r);
    EXPECT_NEAR(r.CoeffSicurezza, 0.5, 1e-4);
    EXPECT_FALSE(r.Verificata);
    // About Y, the section as built, against its domain.
    TVetPointD_L punti;
    const TEsitoDominio ey = CostruisciDomRott_RuotaSez(vantor::TNormativa::DM2018, false, 1.0, m, 5.0e5, 50000, s, punti);
    VerSez_FCR_CAM(1.0, m, CalcestruzzoConfinato(), 50000, 5.0e5, s, {}, false, true, r);
    EXPECT_DOUBLE_EQ(r.CoeffSicurezza, ey.CoeffSic);
    EXPECT_NEAR(r.MRd, 1080449.4, 3e-3 * 1080449.4);

    TRisultatoDeviata d;
    CAM_Ver_Sez_FlexCompDev(1.0, m, CalcestruzzoConfinato(), 80000, 2.0e6, 1.0e6, s, {}, true, d);
    ASSERT_EQ(d.Esito, EsitoSezioneOk);
    EXPECT_NEAR(d.CoeffSic, 0.77688, 3e-3 * 0.77688);
    EXPECT_FALSE(d.Verificata);
    const double mx = d.MRx;
    CAM_Ver_Sez_FlexCompDev(0.9, m, CalcestruzzoConfinato(), 80000, 2.0e6, 1.0e6, s, {}, true, d);
    EXPECT_NEAR(d.CoeffSic, 0.9 * 0.77688, 3e-3 * 0.77688);
    EXPECT_NEAR(d.MRx, 0.9 * mx, 1e-6 * std::fabs(mx));
}

TEST(DominiRottura, SezioneDiPilastroDaFormaEFerri)
{
    // The tee of riferimenti/progetto_pilastri_forme.py (web 30 x 60,
    // flange 60 x 30 on top): one bar of 20 mm at each corner of the
    // outline moved inwards by 4.8 cm; under N = 800 kN, Mx = 120 kN m, My
    // = 40 kN m its fibre integration gives the ratio 4.00932.
    TFormaCLS f;
    f.Forma = 'T';
    f.B = 30;
    f.HMed = 60;
    f.HSup = 30;
    f.SbSupSx = f.SbSupDx = 15;
    const vantor::TVetPointS punti = {{-10.2f, -40.2f}, {10.2f, -40.2f}, {10.2f, 19.8f},  {25.2f, 19.8f}, {25.2f, 40.2f},
                                      {-25.2f, 40.2f},  {-25.2f, 19.8f}, {-10.2f, 19.8f}, {0, 0}};
    std::vector<float> diametri(8, 20.0f);
    diametri.push_back(0.0f); // no bar there
    TSezioneNew s;
    ASSERT_TRUE(Da_SezioneRidottaPilastro_A_TSezioneNew(f, punti, diametri, s));
    ASSERT_EQ(s.Poligoni.size(), 1u);
    EXPECT_EQ(s.Poligoni[0].Vertici.size(), 8u);
    ASSERT_EQ(s.Ferri.size(), 8u);
    EXPECT_EQ(s.Ferri[3].DiamNom, 20);
    TRisultatoDeviata d;
    TCalcestruzzoDominio cls;
    cls.fcd = 0.85 * 250 / 1.5;
    CAM_Ver_Sez_FlexCompDev(1.0, MaterialiDomini(), cls, 80000, 1.2e6, 4.0e5, s, {}, false, d);
    ASSERT_EQ(d.Esito, EsitoSezioneOk);
    EXPECT_NEAR(d.CoeffSic, 4.00932, 3e-3 * 4.00932);
    // A shape letter without an outline.
    f.Forma = 'Q';
    EXPECT_FALSE(Da_SezioneRidottaPilastro_A_TSezioneNew(f, punti, diametri, s));
    EXPECT_TRUE(s.Ferri.empty() && s.Poligoni.empty());
}

TEST(DominiRottura, StrisceFrpConIlDominioDeiCampi)
{
    // riferimenti/dominio_frp_trave.py: 30 x 50, 3 phi 16 at y = -21 and 2
    // phi 16 at y = +21, a strip of 1.2 cm² on the bottom face, εfd = 6 per
    // mille, ffd = 1.65e6 εfd. At N = 0 the stretched strip gives -15400.86
    // daN m (the top compressed); the other way it is compressed and the
    // section gives 6933.36 daN m.
    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    for (float x : {-11.f, 0.f, 11.f})
        s.Ferri.push_back({x, -21.f, 16, 16.f});
    for (float x : {-11.f, 11.f})
        s.Ferri.push_back({x, 21.f, 16, 16.f});
    TvetFRP frp;
    frp.Punti = {{0.f, -25.f, 1.2f}};
    frp.eps_fd = 0.006;
    frp.ffd = 1.65e6 * frp.eps_fd;
    TCalcestruzzoDominio cls;
    cls.fcd = 0.85 * 250 / 1.5;
    TMaterialiSLU m = MaterialiDomini();
    TVetPointD_L punti;
    TEsitoDominio e = CAM_DominioRott_FCRETTA(1.0, m, cls, -1.0e5, 0, s, frp, {}, punti, false, false);
    ASSERT_EQ(e.Esito, EsitoSezioneOk);
    EXPECT_NEAR(e.CoeffSic * -1.0e5, -1540086, 3e-3 * 1540086);
    e = CAM_DominioRott_FCRETTA(1.0, m, cls, 1.0e5, 0, s, frp, {}, punti, false, false);
    EXPECT_NEAR(e.CoeffSic * 1.0e5, 693336, 3e-3 * 693336);
    // Both halves in the points, and the compressive end (the plain
    // section's axial resistance, no strip in compression).
    ASSERT_GT(punti.size(), 40u);
    EXPECT_TRUE(std::any_of(punti.begin(), punti.end(), [](const TPointD_L& q) { return q.Y > 0; }));
    EXPECT_TRUE(std::any_of(punti.begin(), punti.end(), [](const TPointD_L& q) { return q.Y < 0; }));
    EXPECT_NEAR(e.NMax, 1500 * cls.fcd + 10.05 * m.fyd, 0.01 * 1500 * cls.fcd);
}
