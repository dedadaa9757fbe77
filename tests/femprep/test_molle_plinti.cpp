// Plinth springs from the unit-action runs of the plinth model against the
// closed forms of a rigid block on Winkler springs and of a pile fixed at
// its tip; the soil modulus against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "femprep/UModuloReazioneTerreno.h"
#include "femprep/UPreparaDatiCalcolo_MollePlinti.h"
#include "platform/vantor/Errori.h"

using namespace femprep;

namespace {

vantor2::TColStrato Colonna(float E = 300.0f, float phi = 30.0f, float c = 0.0f)
{
    vantor2::TColStrato col;
    col.NumStrati = 1;
    auto& s = col.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 2000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 950;
    s.Val[vantor2::TStrato::AngoloAttrito] = phi;
    s.Val[vantor2::TStrato::Coesione] = c;
    s.Val[vantor2::TStrato::ModuloElastico] = E;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    return col;
}

vantor2::TEditorMaterialiDialog Materiali()
{
    vantor2::TEditorMaterialiDialog m;
    m.Cls(1).Ec = 300000;
    m.Cls(1).Poisson = 0.2f;
    return m;
}

std::filesystem::path Cartella(const std::string& nome)
{
    const auto d = std::filesystem::path(MOVRA_TEST_TMP) / "molle_plinti" / nome;
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

// A 200 x 300 block footing 80 cm high.
TDatiPlintoFEM Blocco()
{
    TDatiPlintoFEM p;
    p.Tipo = 12;
    p.B = 200;
    p.L = 300;
    p.H = 80;
    return p;
}

bool Vuota(const std::filesystem::path& d) { return std::filesystem::is_empty(d); }

// Vesic's modulus by hand: I of a circle of diameter B.
double Vesic(double E, double nu, double B, double Ef)
{
    const double I = M_PI * std::pow(B / 2, 4) / 4;
    return std::pow(E * std::pow(B, 4) / (Ef * I), 1.0 / 12) * E / (B * (1 - nu * nu));
}

} // namespace

TEST(ModuloReazione, BowlesSenzaAttritoEVesic)
{
    // phi = 0: ks = 80 * 5.14 * c (kPa, to kN/m³), here 2.056 daN/cm³.
    double ks = 0;
    ModuloReazioneDaMetodo(1, false, ks, 100, 0.3, 300, 1800, 0, 0.5, 0, 100, 300000);
    EXPECT_NEAR(ks, 80 * 5.14 * 0.5 * 1e-2, 1e-9);
    // With the depth term: + 80 * gamma * D (Nq = 1), gamma 1800 daN/m³, D 2 m.
    ModuloReazioneDaMetodo(1, true, ks, 200, 0.3, 300, 1800, 0, 0.5, 0, 100, 300000);
    EXPECT_NEAR(ks, 80 * 5.14 * 0.5 * 1e-2 + 80 * 1800 * 2 / 1e6, 1e-9);
    ModuloReazioneDaMetodo(2, false, ks, 100, 0.3, 300, 1800, 30, 0, 0, 80, 300000);
    EXPECT_NEAR(ks, Vesic(300, 0.3, 80, 300000), 1e-12);
    const double prima = ks;
    ModuloReazioneDaMetodo(7, false, ks, 100, 0.3, 300, 1800, 30, 0, 0, 80, 300000);
    EXPECT_EQ(ks, prima);
}

TEST(ModuloReazione, PressioneLimitePassivaDiCoulomb)
{
    // phi 30°, delta 15°: Kp = 4.9765; sigma_v = 1800 daN/m³ * 3 m.
    double sig = 0, ks = 0;
    CalcolaModuloReazioneTerreno(Colonna(), 2, false, sig, ks, 300, 50, 300000);
    EXPECT_NEAR(sig, 4.9765 * 1800 * 300 / 1e6, 1e-4);
    EXPECT_NEAR(ks, Vesic(300, 0.3, 50, 300000), 1e-6);
    // Below the water table the soil weighs its submerged weight.
    auto col = Colonna();
    col.PresFalda = true;
    col.ProfFalda = 100;
    CalcolaModuloReazioneTerreno(col, 2, false, sig, ks, 300, 50, 300000);
    EXPECT_NEAR(sig, 4.9765 * (1800 * 100 + 950 * 200) / 1e6, 1e-4);
    // Bowles below the water table with γ' = 950 daN/m³ (φ = 30°, c = 0,
    // B = 50 cm): ks = 80·0.5·γ'·B·Nγ, tests/femprep/riferimenti/modulo_reazione.py.
    CalcolaModuloReazioneTerreno(col, 1, false, sig, ks, 300, 50, 300000);
    EXPECT_NEAR(ks, 0.2863265, 1e-6);
    // Deeper than 5000 cm under the last layer: nothing.
    CalcolaModuloReazioneTerreno(Colonna(), 2, false, sig, ks, 8000, 50, 300000);
    EXPECT_EQ(ks, 0.0);
}

TEST(MollePlinti, PlintoSuperficialeComeBloccoRigidoSuMolle)
{
    TDatiPlintoFEM p = Blocco();
    TOpzioniMollePlinto o;
    o.MetodoCalcolo = 1; // Vesic
    const auto cartella = Cartella("blocco");
    std::array<double, 6> K{};
    CalcolaMollePlintoModelloFEM(cartella.string(), o, K, Materiali(), p, Colonna());
    EXPECT_TRUE(Vuota(cartella));
    // Hand calculation: the modulus at the base, halved; the four springs
    // at d = sqrt(B² + L²)/4 on the diagonals, H below the master.
    const double Ko = Vesic(300, 0.3, 300, 300000) / 2;
    const double Sx = p.L * Ko * p.H / 4, Sy = p.B * Ko * p.H / 4, kz = p.B * p.L * Ko / 4;
    const double d2 = (p.B * p.B + p.L * p.L) / 16, c2 = d2 / 2; // x² = y² of a node
    const std::array<double, 6> atteso{4 * Sx + Sx / 2,
                                       4 * Sy + Sy / 2,
                                       4 * kz,
                                       4 * (Sy * p.H * p.H + kz * c2) / 2,
                                       4 * (Sx * p.H * p.H + kz * c2) / 2,
                                       4 * (Sx * c2 + Sy * c2)};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(K[static_cast<std::size_t>(k)], atteso[static_cast<std::size_t>(k)],
                    1e-6 * atteso[static_cast<std::size_t>(k)]) << k;
    (void)d2;
}

TEST(MollePlinti, PaloSingoloIncastratoAlFondo)
{
    // A single pile without cap, tip fixed: axial stiffness EA/L and
    // torsional GJ/L whatever the lateral soil.
    TDatiPlintoFEM p;
    p.Tipo = 13;
    p.D = 40;
    p.Lp = 1000;
    p.H = 0;
    TOpzioniMollePlinto o;
    o.VincoloFissoFondo = true;
    o.MetodoCalcolo = 1;
    o.PassoMesh = 100;
    corlin::TSefInput s;
    double Sx = 1, Sy = 1;
    CostruisciModelloPlinto(o, s, Sx, Sy, Materiali(), p, Colonna());
    EXPECT_EQ(Sx, 0.0);
    EXPECT_EQ(Sy, 0.0);
    ASSERT_EQ(s.NumNodi, 11); // head, nine mid-depth nodes, tip
    EXPECT_EQ(s.Nodi[1].Z, 0.0);
    EXPECT_EQ(s.Nodi[11].Vincoli[2], 1);
    EXPECT_EQ(s.Nodi[11].Vincoli[5], 1);
    for (int i = 1; i <= s.NumNodi; ++i)
        EXPECT_EQ(s.Nodi[static_cast<std::size_t>(i)].Molle[2], 0.0);
    const auto cartella = Cartella("palo");
    std::array<double, 6> K{};
    CalcolaMollePlintoModelloFEM(cartella.string(), o, K, Materiali(), p, Colonna());
    EXPECT_TRUE(Vuota(cartella));
    const double A = M_PI * 20 * 20, J = M_PI * std::pow(20.0, 4) / 2, G = 300000 / 2.4;
    EXPECT_NEAR(K[2], 300000 * A / 1000, 1e-6 * K[2]);
    EXPECT_NEAR(K[5], G * J / 1000, 1e-6 * K[5]);
    EXPECT_GT(K[0], 0.0);
    EXPECT_NEAR(K[0], K[1], 1e-9 * K[0]);
    EXPECT_NEAR(K[3], K[4], 1e-9 * K[3]);
}

TEST(MollePlinti, DisposizioneEDimensioniDeiPali)
{
    TDatiPlintoFEM p;
    p.D = 40, p.c = 30, p.s = 100, p.H = 100;
    p.Tipo = 6;
    const auto pos = PosizioniTestePali(p);
    ASSERT_EQ(pos.size(), 5u);
    EXPECT_NEAR(pos[0][0], 100 * std::cos(M_PI / 4), 1e-9);
    EXPECT_EQ(pos[4][0], 0.0);
    EXPECT_EQ(pos[4][2], -100.0);
    p.Tipo = 2;
    EXPECT_EQ(DimensionePlintoInPianta(p, 0), 100.0);
    EXPECT_EQ(DimensionePlintoInPianta(p, 1), 300.0);
    p.Tipo = 13;
    EXPECT_EQ(DimensionePlintoInPianta(p, 0), 0.0);
    // Profile: springs of each interval at its mid-depth, half at the ends.
    TVetDatiWinklerProf prof{{0, 1, 0, 0.1f}, {100, 3, 0, 0.3f}, {200, 5, 0, 0.5f}};
    p.FormaPalo = 0;
    const auto n = DiscretizzaPalo(prof, p, -1);
    ASSERT_EQ(n.size(), 4u);
    const double w = M_PI * 40 / 2;
    EXPECT_NEAR(n[1].KLat, w * 100 * 2, 1e-9);
    EXPECT_NEAR(n[2].KLat, w * 100 * 4, 1e-9);
    EXPECT_NEAR(n[0].KLat, n[1].KLat / 2, 1e-9);
    EXPECT_NEAR(n[3].KLat, n[2].KLat / 2, 1e-9);
    EXPECT_EQ(n[3].Prof, 200.0);
    EXPECT_EQ(n[3].KVert, 0.0);
    // A tip on soil bears on the pile's section with the deepest modulus.
    EXPECT_NEAR(DiscretizzaPalo(prof, p, 5)[3].KVert, 5 * M_PI * 400, 1e-9);
}

TEST(MollePlinti, ErroriEFileTemporaneiRimossi)
{
    TDatiPlintoFEM p = Blocco();
    TOpzioniMollePlinto o;
    std::array<double, 6> K{1, 2, 3, 4, 5, 6};
    const auto cartella = Cartella("errori");
    // Kind 0 leaves the outputs alone.
    TDatiPlintoFEM nessuno;
    CalcolaMollePlintoModelloFEM(cartella.string(), o, K, Materiali(), nessuno, Colonna());
    EXPECT_EQ(K[5], 6.0);
    p.NumMatCls = 11;
    EXPECT_THROW(CalcolaMollePlintoModelloFEM(cartella.string(), o, K, Materiali(), p, Colonna()), vantor::ERangeError);
    p.NumMatCls = 1;
    EXPECT_THROW(CalcolaMollePlintoModelloFEM(cartella.string(), o, K, Materiali(), p, vantor2::TColStrato{}),
                 vantor::ERangeError);
    // A footing of no width has no stiffness across: the second run fails
    // after the first has written its file, which is removed all the same.
    p.B = 0;
    bool visto = false;
    EXPECT_THROW(CalcolaMollePlintoModelloFEM(cartella.string(), o, K, Materiali(), p, Colonna(), [&](auto&, auto&) { visto = true; }),
                 vantor::EMovra);
    EXPECT_FALSE(visto);
    EXPECT_TRUE(Vuota(cartella));
    EXPECT_EQ(K[5], 6.0);
    // The result view sees the six files while they exist.
    p.B = 200;
    std::vector<std::string> visti;
    CalcolaMollePlintoModelloFEM(cartella.string(), o, K, Materiali(), p, Colonna(),
                                 [&](const std::vector<std::string>& f, const std::vector<std::string>& d) {
                                     for (const auto& x : f)
                                         EXPECT_TRUE(std::filesystem::exists(x));
                                     visti = d;
                                 });
    ASSERT_EQ(visti.size(), 6u);
    EXPECT_EQ(visti[3], "Calcolo Kfx");
    EXPECT_TRUE(Vuota(cartella));
}

TEST(MollePlinti, PlintoSuQuattroPaliAssialeComePaliInSerieConLaPunta)
{
    // Four piles under a rigid cap: axially each is its shaft (EA/L) in
    // series with its tip on the soil (the deepest modulus over the pile's
    // section); the profile gives no shaft friction.
    TDatiPlintoFEM p;
    p.Tipo = 5;
    p.D = 40, p.c = 30, p.s = 90, p.H = 80, p.Lp = 800;
    TOpzioniMollePlinto o;
    o.MetodoCalcolo = 1;
    o.PassoMesh = 100;
    const auto cartella = Cartella("quattro");
    std::array<double, 6> K{};
    CalcolaMollePlintoModelloFEM(cartella.string(), o, K, Materiali(), p, Colonna());
    EXPECT_TRUE(Vuota(cartella));
    const double kt = Vesic(300, 0.3, 40, 300000) * M_PI * 400;
    const double kp = 1 / (800 / (300000 * M_PI * 400) + 1 / kt);
    EXPECT_NEAR(K[2], 4 * kp, 1e-6 * K[2]);
    EXPECT_NEAR(K[0], K[1], 1e-6 * K[0]);
    EXPECT_NEAR(K[3], K[4], 1e-6 * K[3]);
    // Rocking: the axial pile springs at s·sin 45° from each axis give at
    // least 4 kp (s/√2)²; the piles' bending and the lateral soil add.
    EXPECT_GT(K[3], 4 * kp * 90 * 90 / 2);
    for (double k : K)
        EXPECT_TRUE(std::isfinite(k) && k > 0);
}
