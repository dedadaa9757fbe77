// The chord-rotation routines under the names the member checks call them
// by: the alternative yield rotation, the section states at three
// curvatures, the section engine's ultimate curvature, the package section
// of a beam end and the capacity records.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "checks/existing/URotazioniCorda.h"

using namespace checks;

static_assert(std::is_same_v<TDatInp_Capacita_Travi, TMembroCorda>);
static_assert(std::is_same_v<TDatInp_Capacita_Pilastro, TMembroCorda>);
static_assert(std::is_same_v<TDatInp_Capacita_Pareti, TMembroCordaParete>);
static_assert(std::is_same_v<TVerCap_Trave, TVerCapCorda>);
static_assert(std::is_same_v<TVerCap_Parete, TVerCapCordaParete>);

// By hand: riferimenti/rotazioni_corda_nomi.py.
TEST(RotazioniCordaNomi, SnervamentoAlternativa)
{
    const double t = RotazioneSnervamentoAlternativa(16, 200, 4400, 50, 200, 1e-4, 60);
    EXPECT_NEAR(t, 1.0834284265e-02, 1e-12);
    EXPECT_DOUBLE_EQ(t, RotazioneSnervamento(true, true, 16, 200, 4400, 50, 200, 1e-4, 60));
}

namespace {

// A 30 x 50 section with 3φ16 at the bottom and 3φ16 at the top, 4 cm
// from the edges, centred.
quarnet::TSezioneNew SezioneProvaNomi()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    for (float y : {-21.0f, 21.0f})
        for (float x : {-11.0f, 0.0f, 11.0f}) {
            quarnet::TFerroSezione f;
            f.X = x;
            f.Y = y;
            f.DiamNom = 16;
            f.Diam = 16;
            s.Ferri.push_back(f);
        }
    return s;
}

} // namespace

TEST(RotazioniCordaNomi, StatiATreCurvature)
{
    TSezioneCorda s;
    s.Barre = CopiaBarreSezione(SezioneProvaNomi(), -1);
    s.b = 30;
    s.h = 50;
    s.d = AltezzaUtileBarre(s.Barre, s.h);
    const std::array<double, 3> phi{1e-5, 4e-5, 2.5e-5};
    const auto el = StatiSezioneSnervamentoElastico(s, 0.002, 4400, 300000, phi, {true, false, true});
    const auto pa = StatiSezioneSnervamentoParabola(s, 0.002, 4400, 200, phi, {true, true, true});
    const auto ul = StatiSezioneUltimoCalcestruzzo(s, -0.0035, 4400, 200, phi, {false, true, false});
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto e = StatoSezioneSnervamentoElastico(s, phi[i], 0.002, 4400, 300000);
        EXPECT_DOUBLE_EQ(el[i].N, i == 1 ? 0.0 : e.N);
        EXPECT_DOUBLE_EQ(el[i].Phi, i == 1 ? 0.0 : e.Phi);
        const auto p = StatoSezioneSnervamentoParabola(s, phi[i], 0.002, 4400, 200);
        EXPECT_DOUBLE_EQ(pa[i].N, p.N);
        EXPECT_DOUBLE_EQ(pa[i].x, p.x);
        const auto u = StatoSezioneUltimoCalcestruzzo(s, phi[i], -0.0035, 4400, 200);
        EXPECT_DOUBLE_EQ(ul[i].N, i == 1 ? u.N : 0.0);
    }
}

TEST(RotazioniCordaNomi, CurvaturaUltimaDelMotoreDiSezione)
{
    const auto sez = SezioneProvaNomi();
    for (uint8_t norma : {uint8_t(5), uint8_t(6)}) {
        SCOPED_TRACE(int(norma));
        const auto r = VerSez_FlexCompRetta_D(static_cast<vantor::TNormativa>(norma), 20000, -1e6, 0.002, 0.0035, 2.1e6, 200, 4400, 1, sez);
        ASSERT_EQ(r.Esito, quarnet::EsitoSezioneOk);
        const double phi = CurvaturaUltimaPacchetto(static_cast<vantor::TNormativa>(norma), sez, 20000, -1e6, 0.002, 0.0035, 2.1e6, 200, 4400, 1);
        EXPECT_GT(phi, 0);
        EXPECT_DOUBLE_EQ(phi, CurvaturaDaDeformazioni(r.Campo, r.x, r.d, r.EpsC, r.EpsS));
        // The strain plane: the curvature is the strain difference of the
        // compressed edge and the tension bars over their distance.
        EXPECT_NEAR(phi, (std::abs(r.EpsC) + std::abs(r.EpsS)) / 1000 / r.d, 0.02 * phi);
    }
    // A section without concrete: no plane, no curvature, never NaN.
    quarnet::TSezioneNew vuota;
    const double phi = CurvaturaUltimaPacchetto(vantor::TNormativa::DM2018, vuota, 20000, -1e6, 0.002, 0.0035, 2.1e6, 200, 4400, 1);
    EXPECT_EQ(phi, 0);
}

TEST(RotazioniCordaNomi, SezioneDelPacchettoDiUnEstremo)
{
    TArmaturaSezionePGA a;
    a.Punti = {{-11, -21}, {11, -21}, {0, 21}};
    a.Diametri = {16, 0, 14.5f};
    const vantor::TVetPointS contorno{{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    const auto s = Da_SezioneRidottaTRAVE_A_TSezioneNew(contorno, a);
    ASSERT_EQ(s.Poligoni.size(), 1u);
    EXPECT_EQ(s.Poligoni[0].Vertici, contorno);
    // The bar of no diameter is left out.
    ASSERT_EQ(s.Ferri.size(), 2u);
    EXPECT_FLOAT_EQ(s.Ferri[1].Y, 21);
    EXPECT_FLOAT_EQ(s.Ferri[1].Diam, 14.5f);
    EXPECT_EQ(s.Ferri[1].DiamNom, 15);
    // The wall section under its other name.
    const auto w = ResistenzaSezioneParete(200, 25, 3, 20, 12, 8);
    const auto c = SezioneCordaParete(200, 25, 3, 20, 12, 8);
    ASSERT_EQ(w.Ferri.size(), c.Ferri.size());
    for (std::size_t i = 0; i < w.Ferri.size(); ++i)
        EXPECT_EQ(w.Ferri[i].Y, c.Ferri[i].Y);
}
