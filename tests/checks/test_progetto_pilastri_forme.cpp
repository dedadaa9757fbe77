// Columns of tee, double tee, cross and turned-tee shape: the bars at every
// corner of the outline moved inwards, the biaxial check of a tee against a
// fine fibre integration, the design of the four shapes under biaxial
// bending, and a column no layout can carry, which keeps its bars inside
// the concrete and says why it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "checks/members/UProgettoPilastri.h"
#include "coeff_sic_sezione.h"

using namespace checks;
using namespace quarnet;
using test_sezioni::MinimoCoeffSic;

namespace {

TMaterialiPilastro MaterialiForme()
{
    TMaterialiPilastro m;
    m.Slu.fcd = 0.85 * 250 / 1.5;
    m.Slu.fyd = 4500 / 1.15;
    m.Slu.Es = 2.0e6;
    m.Slu.eps_ud = 0.0675;
    m.fcdSld = m.Slu.fcd;
    m.fydSld = m.Slu.fyd;
    m.Ec = 314758;
    return m;
}

// Tee: web 30 x 60, flange 60 x 30 on top, 90 cm overall.
TFormaCLS FormaTee()
{
    TFormaCLS f;
    f.Forma = 'T';
    f.B = 30;
    f.HMed = 60;
    f.HSup = 30;
    f.SbSupSx = f.SbSupDx = 15;
    return f;
}

TInputProgettoPilastro PilastroForma(const TFormaCLS& f, float N, float Mx, float My)
{
    TInputProgettoPilastro in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'B';
    in.Forma = f;
    in.Tratti = {300};
    in.Copriferro = 3;
    in.DiamStaffe = 8;
    in.DiamMin = 14;
    in.DiamMax = 24;
    in.PassoMaxBarre = 30;
    in.Mat = MaterialiForme();
    // Foot, middle and head: the moments both ways at the ends.
    in.Slu = checkdata::TCARICHIELEMENTO(3);
    const float fattore[3] = {1.0f, 0.3f, -1.0f};
    for (int s = 0; s < 3; ++s)
        in.Slu[s].push_back({N, fattore[s] * Mx, fattore[s] * My, 0, 0, 0, 0, 0});
    return in;
}

// Signed distance of a point from a simple polygon: positive inside.
double DistanzaDentro(const vantor::TVetPointS& v, double x, double y)
{
    bool dentro = false;
    double dmin = 1e30;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const double xi = v[i].X, yi = v[i].Y, xj = v[j].X, yj = v[j].Y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
        const double dx = xj - xi, dy = yj - yi, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - xi) * dx + (y - yi) * dy) / l2, 0.0, 1.0) : 0.0;
        dmin = std::min(dmin, std::hypot(x - xi - t * dx, y - yi - t * dy));
    }
    return dentro ? dmin : -dmin;
}

// Every bar at least its axis distance z (ties, cover, half the bar) from
// every edge of the outline.
void BarreDentroIlCalcestruzzo(const TSezioneNew& s, float copriferro, float diamStaffe)
{
    ASSERT_EQ(s.Poligoni.size(), 1u);
    ASSERT_FALSE(s.Ferri.empty());
    for (const auto& f : s.Ferri) {
        const double z = copriferro + diamStaffe / 10.0 + f.DiamNom / 20.0;
        EXPECT_GE(DistanzaDentro(s.Poligoni[0].Vertici, f.X, f.Y), z - 1e-3) << f.X << ", " << f.Y;
    }
}


} // namespace

// riferimenti/progetto_pilastri_forme.py: the tee with one bar of 20 mm at
// each of its eight corners (z = 4.8 cm) and at the two bends of the web's
// tie on the flange's top face, N = 800 kN, Mx = 120 kN m, My = 40 kN m:
// the fibre integration gives the ratio 4.70577; with the flange
// compressed (Mx = -400, My = 150 kN m) 1.18244. The section engine within
// 0.5 %.
TEST(ProgettoPilastriForme, TeeBiassialeControIntegrazioneAFibre)
{
    const auto in = PilastroForma(FormaTee(), 80000, 1.2e6f, 4.0e5f);
    TArmaturaPilastro a;
    a.DiamSpigoli = 20;
    const auto s = SezionePilastroDaArmatura(in, a, in.Copriferro);
    // The corners of the outline moved inwards by 4.8 cm, convex and
    // re-entrant, and the bends of the web's tie.
    const std::vector<std::pair<float, float>> angoli = {{-10.2f, -40.2f}, {10.2f, -40.2f}, {10.2f, 19.8f},
                                                         {25.2f, 19.8f},   {25.2f, 40.2f},  {-25.2f, 40.2f},
                                                         {-25.2f, 19.8f},  {-10.2f, 19.8f}, {10.2f, 40.2f},
                                                         {-10.2f, 40.2f}};
    ASSERT_EQ(s.Ferri.size(), angoli.size());
    for (const auto& [x, y] : angoli)
        EXPECT_TRUE(std::any_of(s.Ferri.begin(), s.Ferri.end(), [&](const TFerroSezione& f) {
            return std::fabs(f.X - x) < 1e-3f && std::fabs(f.Y - y) < 1e-3f && f.DiamNom == 20;
        })) << x << ", " << y;
    struct TCaso {
        double Mx, My, Rapporto;
    };
    for (const auto& c : {TCaso{1.2e6, 4.0e5, 4.70577}, TCaso{-4.0e6, 1.5e6, 1.18244}}) {
        TRisultatoDeviata r;
        Calcolo_Sez_FlexCompDev_2Mom_B(80000, c.Mx, c.My, in.Mat.Slu, s, r);
        ASSERT_EQ(r.Esito, EsitoSezioneOk);
        EXPECT_NEAR(r.CoeffSic, c.Rapporto, 0.005 * c.Rapporto) << c.Mx;
    }
}

// The four shapes designed under biaxial bending with axial force: every
// combination passes on the designed section, the bars lie inside the
// concrete, and each shape has a bar at each corner of its outline.
TEST(ProgettoPilastriForme, QuattroFormeProgettateConFerriNelCalcestruzzo)
{
    TFormaCLS I;
    I.Forma = 'I';
    I.B = 30, I.HSup = 20, I.HMed = 40, I.HInf = 20;
    I.SbSupSx = I.SbSupDx = I.SbInfSx = I.SbInfDx = 15;
    TFormaCLS croce;
    croce.Forma = '+';
    croce.B = 30, croce.HSup = 15, croce.HMed = 30, croce.HInf = 15;
    croce.SbSupSx = croce.SbSupDx = 15;
    TFormaCLS F = FormaTee();
    F.Forma = 'F';
    struct TCaso {
        TFormaCLS Forma;
        std::size_t Angoli;
    };
    for (const auto& c : {TCaso{FormaTee(), 8}, TCaso{I, 12}, TCaso{croce, 12}, TCaso{F, 8}}) {
        SCOPED_TRACE(std::string(1, c.Forma.Forma));
        auto in = PilastroForma(c.Forma, 80000, 2.4e6f, 8.0e5f);
        TRisultatoProgettoPilastro r;
        ProgettaArmaturaPilastroCA(in, r);
        EXPECT_TRUE(r.Progettato);
        BarreDentroIlCalcestruzzo(r.Sezione, r.Copriferro, in.DiamStaffe);
        EXPECT_GE(r.Sezione.Ferri.size(), c.Angoli);
        EXPECT_GE(MinimoCoeffSic(r.Sezione, in.Mat.Slu, in.Slu), 1.0);
        EXPECT_EQ(r.Codici[SlotPilastro::Ultimo], 0);
    }
}

// A tee no layout within the largest diameter can carry: not designed, the
// ultimate check's code set, and the last layout tried still inside the
// concrete.
TEST(ProgettoPilastriForme, TeeNonProgettabileConIlCodiceEFerriNelCalcestruzzo)
{
    auto in = PilastroForma(FormaTee(), 80000, 6.0e7f, 2.0e7f);
    TRisultatoProgettoPilastro r;
    ProgettaArmaturaPilastroCA(in, r);
    EXPECT_FALSE(r.Progettato);
    EXPECT_NE(r.Codici[SlotPilastro::Ultimo], 0);
    BarreDentroIlCalcestruzzo(r.Sezione, r.Copriferro, in.DiamStaffe);
    EXPECT_LT(MinimoCoeffSic(r.Sezione, in.Mat.Slu, in.Slu), 1.0);
}

// A tee whose flange is 10 cm thick: bars of 24 mm (axes 3 + 0.8 + 1.2 =
// 5 cm from each face) no longer fit it. Under moments no layout carries,
// the design stops at the largest bars that fit, keeps them inside the
// concrete and returns the ultimate check's code, instead of giving up
// with an error.
TEST(ProgettoPilastriForme, AlaSottileNonProgettabileSenzaFerriFuori)
{
    auto f = FormaTee();
    f.HSup = 10;
    auto in = PilastroForma(f, 80000, 4.0e7f, 1.5e7f);
    TRisultatoProgettoPilastro r;
    ASSERT_NO_THROW(ProgettaArmaturaPilastroCA(in, r));
    EXPECT_FALSE(r.Progettato);
    EXPECT_NE(r.Codici[SlotPilastro::Ultimo], 0);
    EXPECT_LE(r.Armature[1].DiamSpigoli, 22);
    BarreDentroIlCalcestruzzo(r.Sezione, r.Copriferro, in.DiamStaffe);
}

// A rectangle and a circle no layout within the largest diameter can carry:
// each design ends not designed with the ultimate check's code, its last
// layout inside the concrete (every bar its axis distance from the
// outline) and failing the demand, never with bars outside the section or
// an error.
TEST(ProgettoPilastriForme, RettangoloECerchioNonProgettabiliConFerriNelCalcestruzzo)
{
    TFormaCLS R;
    R.Forma = 'R';
    R.B = 30, R.H = 30;
    TFormaCLS C;
    C.Forma = 'C';
    C.Raggio = 15;
    for (const auto& f : {R, C}) {
        auto in = PilastroForma(f, 80000, 4.0e7f, 1.5e7f);
        TRisultatoProgettoPilastro r;
        ASSERT_NO_THROW(ProgettaArmaturaPilastroCA(in, r)) << f.Forma;
        EXPECT_FALSE(r.Progettato) << f.Forma;
        EXPECT_NE(r.Codici[SlotPilastro::Ultimo], 0) << f.Forma;
        if (f.Forma == 'R') {
            BarreDentroIlCalcestruzzo(r.Sezione, r.Copriferro, in.DiamStaffe);
        } else {
            // The circle's bars lie their axis distance inside the circle
            // (the polygon standing for it in the engine cuts its chords).
            ASSERT_FALSE(r.Sezione.Ferri.empty());
            for (const auto& b : r.Sezione.Ferri)
                EXPECT_LE(std::hypot(b.X, b.Y), f.Raggio - (r.Copriferro + in.DiamStaffe / 10.0 + b.DiamNom / 20.0) + 1e-3);
        }
        EXPECT_LE(r.Armature[1].DiamSpigoli, in.DiamMax) << f.Forma;
        EXPECT_LT(MinimoCoeffSic(r.Sezione, in.Mat.Slu, in.Slu), 1.0) << f.Forma;
    }
}
