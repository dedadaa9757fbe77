// Rigid floors: masters at the centres of mass, tied nodes, and a frame
// whose floor turns under an eccentric load as a rigid body.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "ModelloProva.h"

using namespace femprep;

namespace {

// Node i of the list: storey, real floor, x, y, restraint mask, mass.
struct NodoProva {
    int piano, reale;
    float x, y;
    int vincoli;
    double massa;
};

corlin::TSefInput InputConNodi(const std::vector<NodoProva>& nodi, int numPianiReali, std::vector<double>& massa)
{
    corlin::TSefInput sef;
    corlin::initZeroSefInput(sef, 0);
    sef.Azioni.assign(3, corlin::TSefAzione{});
    massa.assign(1, 0.0);
    for (const auto& n : nodi) {
        const int i = AggiungiNodoSef({n.x, n.y, n.piano * 300.0f}, n.piano, sef, 0, n.reale, {});
        ImpostaVincoliNodo(n.vincoli, sef.Nodi[static_cast<std::size_t>(i)]);
        massa.push_back(n.massa);
    }
    sef.NumPianiReali = numPianiReali;
    return sef;
}

} // namespace

TEST(ImpalcatiRigidi, MasterAlBaricentroDelleMasse)
{
    std::vector<double> massa;
    auto sef = InputConNodi(
        {
            {0, 0, 0, 0, 63, 5},     // 1 foundation: never tied
            {0, 0, 500, 0, 0, 5},    // 2 foundation, free: still not tied
            {1, 1, 0, 0, 0, 1},      // 3
            {1, 1, 600, 0, 0, 1},    // 4
            {1, 1, 600, 400, 0, 2},  // 5 heavier corner
            {1, 1, 0, 400, 1, 9},    // 6 restrained in x: stays out
            {2, 2, 0, 0, 0, 0},      // 7 massless floor
            {2, 2, 600, 400, 0, 0},  // 8
            {3, 3, 0, 0, 4, 1},      // 9 restrained in z only: tied
            {3, 3, 100, 0, 32, 1},   // 10 restrained about z: out, floor 3 left with one node
            {3, -1, 50, 0, 0, 1},    // 11 node on a member between floors
        },
        4, massa);
    const auto m = CreaMasterImpalcatiRigidi(sef, massa);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m, (std::vector<int32_t>{0, 1, 2, 0}));
    ASSERT_EQ(sef.NumMaster, 2);
    const auto& m1 = sef.Master[1];
    EXPECT_EQ(m1.Tipo, 0);
    EXPECT_EQ(m1.PianoReale, 1);
    EXPECT_EQ(m1.Piano, 1);
    EXPECT_DOUBLE_EQ(m1.X, (600.0 + 2 * 600.0) / 4);
    EXPECT_DOUBLE_EQ(m1.Y, 2 * 400.0 / 4);
    EXPECT_DOUBLE_EQ(m1.Z, 300);
    EXPECT_EQ(m1.Masse, (std::array<double, 4>{}));
    EXPECT_EQ(m1.Forze.size(), sef.Azioni.size());
    // A massless floor takes the middle of its nodes.
    EXPECT_DOUBLE_EQ(sef.Master[2].X, 300);
    EXPECT_DOUBLE_EQ(sef.Master[2].Y, 200);
    const std::vector<int32_t> atteso{0, 0, 0, 1, 1, 1, 0, 2, 2, 0, 0, 0};
    for (int i = 1; i <= sef.NumNodi; ++i)
        EXPECT_EQ(sef.Nodi[i].Master, atteso[static_cast<std::size_t>(i)]) << "nodo " << i;
    // Polar inertia of floor 1 about its centre of mass (node 6 included:
    // it is part of the floor's masses even when not tied).
    const double J = InerziaPolarePiano(sef, massa, 1, 450, 200);
    EXPECT_DOUBLE_EQ(J, 1 * (450.0 * 450 + 200 * 200) + 1 * (150.0 * 150 + 200 * 200) + 2 * (150.0 * 150 + 200 * 200) +
                            9 * (450.0 * 450 + 200 * 200));

    // A node already tied to a rigid block is left to it.
    auto altro = InputConNodi({{1, 1, 0, 0, 0, 1}, {1, 1, 100, 0, 0, 1}, {1, 1, 200, 0, 0, 1}}, 2, massa);
    altro.Nodi[1].Master = 7;
    CreaMasterImpalcatiRigidi(altro, massa);
    EXPECT_EQ(altro.Nodi[1].Master, 7);
    EXPECT_EQ(altro.Nodi[2].Master, 1);
    EXPECT_DOUBLE_EQ(altro.Master[1].X, 150);
}

namespace {

// One storey of four 30x30 columns 300 cm high at the corners of a
// 600 x 400 rectangle, fixed at the foot, no beams: only the floor joins
// the column tops. User condition 1 (permanent) puts 20000 daN on corner 4,
// user condition 2 (variable) pushes corner 1 along x with F.
struct Impalcato {
    nubrel::TInputMovra m;
    static constexpr float F = 1000;
    Impalcato()
    {
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
        const int pil = m.AggiungiTipologia(femprep_prova::Rettangolo("P30x30", 30, 30));
        m.ImpostaPiano(1, "Piano 1", 300);
        for (const auto& [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {600, 0}, {0, 400}, {600, 400}})
            m.AggiungiFiloFisso(x, y);
        for (int f = 1; f <= 4; ++f) {
            m.InserisciPilastro(f, 1, pil, f == 4);
            m.GestioneNodi.setVincoliEsterni(0, f, 63);
        }
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.ZonaSismica = 0;
            d.Azioni.NumAzioniUtente = 2;
            d.Azioni.Nomi[1] = "Massa";
            d.Azioni.Tipi[1] = 1;
            d.Azioni.Nomi[2] = "Spinta";
            d.Azioni.Tipi[2] = 2;
        });
        m.GestioneNodi.setCarichi(1, 4, 1, 0, 0, -20000);
        m.GestioneNodi.setCarichi(1, 1, 2, F, 0, 0);
    }
};

} // namespace

TEST(ImpalcatiRigidi, IlPianoRuotaComeUnCorpoRigido)
{
    Impalcato t;
    corlin::TSefInput s;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
    PreparaDatiCalcolo(nullptr, false, t.m, s, bordi, piani, plot, errori, {});
    ASSERT_TRUE(errori.empty()) << TestoErrorePreparaDatiCalcolo(t.m, errori[0]);
    ASSERT_EQ(s.NumMaster, 1);
    const auto& M = s.Master[1];
    EXPECT_EQ(M.Tipo, 0);
    // The master stands at the floor's centre of mass, pulled towards the
    // loaded corner (600, 400).
    ASSERT_EQ(s.NumPianiReali, 2);
    EXPECT_DOUBLE_EQ(M.X, piani.CenMasse[1].X);
    EXPECT_DOUBLE_EQ(M.Y, piani.CenMasse[1].Y);
    EXPECT_GT(M.X, 450);
    EXPECT_GT(M.Y, 300);
    EXPECT_GT(piani.MrotZ[1], 0);
    nubrel::TTipoIndiceSef k;
    int cima[5];
    for (int f = 1; f <= 4; ++f) {
        cima[f] = t.m.GestioneNodi.getIndiceSEF(1, f, k);
        EXPECT_EQ(s.Nodi[cima[f]].Master, 1);
        EXPECT_EQ(s.Nodi[t.m.GestioneNodi.getIndiceSEF(0, f, k)].Master, 0);
    }

    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "femprep";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "impalcato.calcolazione").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, &bordi, plot, nullptr, false, {}, {})) << calc.GetInfoUscita().Dettaglio;

    // Hand calculation. Each column is a cantilever in both directions
    // (the floor leaves the top rotations free) with shear deformation, and
    // twists with the floor.
    const auto& a = s.Aste[1];
    const auto& z = s.Sezioni[a.Sezione];
    const double h = 300, EI = z.E * z.Geo[2];
    const double phi = z.Geo[1] > 0 ? 12 * EI / (z.G * z.Geo[1] * h * h) : 0;
    const double kc = 3 * EI / (h * h * h * (1 + phi / 4));
    const double kt = z.G * z.Geo[4] / h;
    // Centre of stiffness in the middle; the load acts 200 cm from it.
    const double xc = 300, yc = 200;
    const double u0 = Impalcato::F / (4 * kc);
    const double Kt = kc * 4 * (300.0 * 300 + 200.0 * 200) + 4 * kt;
    const double teta = Impalcato::F * 200 / Kt;
    const int c = s.NumAzioni(); // the pushing condition is the last one
    for (int f = 1; f <= 4; ++f) {
        const auto& n = s.Nodi[cima[f]];
        const auto u = calc.GetCinNodo(cima[f], c, s.TipiVerifica[0]);
        EXPECT_NEAR(u[0], u0 - teta * (n.Y - yc), 1e-6 * u0) << "filo " << f;
        EXPECT_NEAR(u[1], teta * (n.X - xc), 1e-6 * u0) << "filo " << f;
        EXPECT_NEAR(u[5], teta, 1e-6 * teta) << "filo " << f;
    }
    const auto um = calc.GetCinNodoMaster(1, c, s.TipiVerifica[0]);
    EXPECT_NEAR(um[0], u0 - teta * (M.Y - yc), 1e-6 * u0);
    EXPECT_NEAR(um[1], teta * (M.X - xc), 1e-6 * u0);
    EXPECT_NEAR(um[5], teta, 1e-6 * teta);

    // Floors not rigid: no master, and the pushed column moves alone.
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.ImpalcatiRigidi = 0; });
    TVetPreparaDatiCalcoloErrori e2;
    corlin::TSefInput libero;
    PreparaDatiCalcolo(nullptr, false, t.m, libero, bordi, piani, plot, e2, {});
    ASSERT_TRUE(e2.empty());
    EXPECT_EQ(libero.NumMaster, 0);
    for (int i = 1; i <= libero.NumNodi; ++i)
        EXPECT_EQ(libero.Nodi[i].Master, 0);
}

namespace {

// Eigenvalues, ascending, of a symmetric 3x3 matrix (trigonometric form).
std::array<double, 3> Autovalori(const double a[3][3])
{
    const double p1 = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
    const double q = (a[0][0] + a[1][1] + a[2][2]) / 3;
    const double p2 = (a[0][0] - q) * (a[0][0] - q) + (a[1][1] - q) * (a[1][1] - q) + (a[2][2] - q) * (a[2][2] - q) + 2 * p1;
    const double p = std::sqrt(p2 / 6);
    double b[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            b[i][j] = (a[i][j] - (i == j ? q : 0)) / p;
    const double detb = b[0][0] * (b[1][1] * b[2][2] - b[1][2] * b[2][1]) - b[0][1] * (b[1][0] * b[2][2] - b[1][2] * b[2][0]) +
                        b[0][2] * (b[1][0] * b[2][1] - b[1][1] * b[2][0]);
    const double r = std::clamp(detb / 2, -1.0, 1.0);
    const double phi = std::acos(r) / 3;
    const double e1 = q + 2 * p * std::cos(phi);
    const double e3 = q + 2 * p * std::cos(phi + 2 * M_PI / 3);
    return {e3, 3 * q - e1 - e3, e1};
}

} // namespace

TEST(ImpalcatiRigidi, ModiDelPianoDallaMassaEDallInerziaPolare)
{
    // The floor's three modes follow from its mass and its polar inertia
    // about the centre of mass, where the master stands.
    Impalcato t;
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 1;
        d.Sito.CategoriaSuolo = 1;
        d.Sito.Pericolosita[1] = {0.1f, 2.4f, 0.3f};
        d.Sito.Pericolosita[2] = {0.12f, 2.4f, 0.3f};
        d.Sito.Pericolosita[3] = {0.25f, 2.4f, 0.3f};
        d.Sito.Pericolosita[4] = {0.3f, 2.4f, 0.3f};
        d.Sito.qX = d.Sito.qY = 3.0f;
        d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Dinamica;
    });
    corlin::TSefInput s;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
    PreparaDatiCalcolo(nullptr, false, t.m, s, bordi, piani, plot, errori, {});
    for (const auto& e : errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    ASSERT_EQ(s.TipoAnalisiH, 2);
    ASSERT_EQ(s.NumMaster, 1);
    const auto& M = s.Master[1];

    // Masses of the column tops: their own plus half of each column.
    std::vector<double> mn(static_cast<std::size_t>(s.NumNodi) + 1, 0.0);
    for (int i = 1; i <= s.NumNodi; ++i)
        mn[static_cast<std::size_t>(i)] = s.Nodi[i].Masse[0];
    for (int k = 1; k <= s.NumAste; ++k) {
        const double h = s.Aste[k].MassaLin * LunghezzaAsta(s, k) / 2;
        mn[static_cast<std::size_t>(s.Aste[k].NodoI)] += h;
        mn[static_cast<std::size_t>(s.Aste[k].NodoJ)] += h;
    }
    double mt = 0, J = 0;
    for (int i = 1; i <= s.NumNodi; ++i)
        if (s.Nodi[i].Master == 1) {
            const double dx = s.Nodi[i].X - M.X, dy = s.Nodi[i].Y - M.Y;
            mt += mn[static_cast<std::size_t>(i)];
            J += mn[static_cast<std::size_t>(i)] * (dx * dx + dy * dy);
        }
    EXPECT_NEAR(J, piani.MrotZ[1], 1e-9 * J);
    EXPECT_NEAR(mt, piani.MassePiano[1], 1e-9 * mt);

    const auto& z = s.Sezioni[s.Aste[1].Sezione];
    const double h = 300, EI = z.E * z.Geo[2];
    const double phi = z.Geo[1] > 0 ? 12 * EI / (z.G * z.Geo[1] * h * h) : 0;
    const double kc = 3 * EI / (h * h * h * (1 + phi / 4));
    const double kt = z.G * z.Geo[4] / h;
    // Floor stiffness about the centre of mass: ux = u - teta ry, uy = v + teta rx.
    double K[3][3] = {};
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {600, 0}, {0, 400}, {600, 400}}) {
        const double rx = x - M.X, ry = y - M.Y;
        K[0][0] += kc;
        K[1][1] += kc;
        K[0][2] -= kc * ry;
        K[1][2] += kc * rx;
        K[2][2] += kc * (rx * rx + ry * ry) + kt;
    }
    K[2][0] = K[0][2];
    K[2][1] = K[1][2];
    const double s3[3] = {1 / std::sqrt(mt), 1 / std::sqrt(mt), 1 / std::sqrt(J)};
    double A[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            A[i][j] = s3[i] * K[i][j] * s3[j];
    const auto w2 = Autovalori(A);

    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "femprep";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "impalcato-modale.calcolazione").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, &bordi, plot, nullptr, false, {}, {})) << calc.GetInfoUscita().Dettaglio;
    const auto modi = calc.GetDatiModi(s.TipiVerifica[0]);
    // The floor's mass in x and y and its polar inertia reach the solver.
    EXPECT_NEAR(modi.MassaTotale[0], mt, 1e-9 * mt);
    EXPECT_NEAR(modi.MassaTotale[1], mt, 1e-9 * mt);
    EXPECT_NEAR(modi.MassaTotale[5], J, 1e-9 * J);
    // The solver stops once the modal mass is reached: two modes at least.
    ASSERT_GE(modi.Modi.size(), 3u);
    for (int i = 0; i < std::min<int>(3, static_cast<int>(modi.Modi.size()) - 1); ++i) {
        const double T = 2 * M_PI / std::sqrt(w2[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(modi.Modi[static_cast<std::size_t>(i + 1)].Periodo, T, 1e-6 * T) << "modo " << i + 1;
    }
    // The solver's own floor data: stiffness centre in the middle of the
    // columns, torsional stiffness about it.
    const auto pianiSef = calc.GetRigidezzeEMassePiani(s.TipiVerifica[0]);
    ASSERT_EQ(pianiSef.size(), 1u);
    EXPECT_NEAR(pianiSef[0].CentroRigidezze.X, 300, 1e-6);
    EXPECT_NEAR(pianiSef[0].CentroRigidezze.Y, 200, 1e-6);
    const double Kt = kc * 4 * (300.0 * 300 + 200.0 * 200) + 4 * kt;
    EXPECT_NEAR(pianiSef[0].KT, Kt, 1e-6 * Kt);
}
