// Isolators (element code 3) and sliders (code 4) as two-node elastic links:
// shear springs at mid-height between rigid arms, an axial spring, no
// rotational stiffness of their own. Checked by statics.
#include <cmath>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Fem_Calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"

namespace corlin {
namespace {

using namespace prova;

constexpr double TolIso = 1e-9;

std::unique_ptr<TDatiCalcoloSEF> CalcolaIso(const TSefInput& s, const std::string& nome, bool atteso = true)
{
    auto d = std::make_unique<TDatiCalcoloSEF>();
    d->setNomeFileCalcolo(FileProva(nome));
    const bool ok = d->AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr);
    std::string t;
    bool w;
    getDescrErrore(s, d->GetInfoUscita(), t, w);
    EXPECT_EQ(ok, atteso) << t;
    return d;
}

// Appends an isolator section (no modulus, no area: the link takes only its
// three stiffness values) and returns its number.
int SezioneIsolatore(TSefInput& s, double k1, double k2, double k3)
{
    TSefSezione z;
    z.Isolatore = {k1, k2, k3};
    s.Sezioni.push_back(z);
    return s.NumSezioni = static_cast<int>(s.Sezioni.size()) - 1;
}

// A link from the upper node `sopra` down to `sotto`, oriented as the
// preparation orients columns (section x along the global X axis).
int Collegamento(TSefInput& s, int sopra, int sotto, int sezione, int tipo)
{
    const int a = Asta(s, sopra, sotto);
    auto& as = s.Aste[static_cast<std::size_t>(a)];
    as.Tipo = tipo;
    as.Sezione = sezione;
    as.Pilastro = true;
    as.Suddivisioni = 4;
    as.Angolo = 90;
    return a;
}

TEST(Isolatori, BloccoRigidoSuQuattroIsolatori)
{
    // A rigid body on four isolators of height h. The loads act at the
    // block's master, placed at the height of the shear springs, so the
    // block translates without rotating: F/(4 k1) along X, F/(4 k2) along
    // Y, and P/(4 k3) down.
    const double h = 20, k1 = 50, k2 = 80, k3 = 40000, F = 1000, P = 60000;
    TSefInput s = Vuoto(3, false);
    const int iso = SezioneIsolatore(s, k1, k2, k3);
    const int m = Master(s, 2, 0, 0, h / 2);
    const double xy[4][2] = {{-150, -100}, {150, -100}, {150, 100}, {-150, 100}};
    for (const auto& p : xy) {
        const int base = Nodo(s, p[0], p[1], 0, true);
        const int cima = Nodo(s, p[0], p[1], h);
        s.Nodi[static_cast<std::size_t>(cima)].Master = m;
        Collegamento(s, cima, base, iso, 3);
    }
    s.Master[static_cast<std::size_t>(m)].Forze[1].X = F;
    s.Master[static_cast<std::size_t>(m)].Forze[2].Y = F;
    s.Master[static_cast<std::size_t>(m)].Forze[3].Z = -P;
    auto d = CalcolaIso(s, "iso_blocco.calc");
    for (int i = 2; i <= 8; i += 2) {
        const auto u1 = d->GetCinNodo(i, 1, 0), u2 = d->GetCinNodo(i, 2, 0), u3 = d->GetCinNodo(i, 3, 0);
        EXPECT_NEAR(u1[0], F / (4 * k1), TolIso * F / k1) << i;
        EXPECT_NEAR(u1[1], 0.0, TolIso * F / k1) << i;
        EXPECT_NEAR(u1[4], 0.0, TolIso) << i;
        EXPECT_NEAR(u2[1], F / (4 * k2), TolIso * F / k2) << i;
        EXPECT_NEAR(u2[0], 0.0, TolIso * F / k2) << i;
        EXPECT_NEAR(u3[2], -P / (4 * k3), TolIso * P / k3) << i;
        EXPECT_NEAR(u3[0], 0.0, TolIso * P / k3) << i;
    }
    // Each base takes its share of the shear and the moment of that shear
    // over half the height.
    const auto R = d->GetReazNodi(1, 0);
    for (int i = 1; i <= 7; i += 2) {
        EXPECT_NEAR(R[static_cast<std::size_t>(i)][0], -F / 4, TolIso * F) << i;
        EXPECT_NEAR(std::abs(R[static_cast<std::size_t>(i)][4]), F / 4 * h / 2, TolIso * F * h) << i;
        EXPECT_NEAR(d->GetReazNodi(3, 0)[static_cast<std::size_t>(i)][2], P / 4, TolIso * P) << i;
    }
    // Diagrams: constant shear and axial force, a moment linear through zero
    // at mid-height. Shear along X is along the local y axis.
    for (int a = 1; a <= 4; ++a) {
        const auto t = d->GetDiagAsta(a, 1, 0, 0, nullptr, 1.0);
        const auto n = d->GetDiagAsta(a, 3, 0, 0, nullptr, 1.0);
        for (int k = 0; k <= 4; ++k) {
            const auto& st = t[static_cast<std::size_t>(k)];
            EXPECT_NEAR(std::abs(st[8]), F / 4, TolIso * F) << a << " " << k;
            EXPECT_NEAR(st[6], 0.0, TolIso * F) << a << " " << k;
            EXPECT_NEAR(st[3], 0.0, TolIso * F) << a << " " << k;
            EXPECT_NEAR(std::abs(st[7]), F / 4 * h / 2 * std::abs(1 - k / 2.0), TolIso * F * h) << a << " " << k;
            EXPECT_NEAR(n[static_cast<std::size_t>(k)][3], -P / 4, TolIso * P) << a << " " << k;
        }
        // dM/dx = T along the member.
        EXPECT_NEAR((t[4][7] - t[0][7]) / h, t[2][8], TolIso * F);
    }
}

TEST(Isolatori, PeriodiDelBloccoIsolato)
{
    // The same block with a mass at its master: the isolation periods of a
    // single-mass system, omega^2 = 4 k / m in each horizontal direction.
    const double h = 20, k1 = 50, k2 = 80, k3 = 40000, m = 2.0;
    TSefInput s = Vuoto(1, false);
    const int iso = SezioneIsolatore(s, k1, k2, k3);
    const int mm = Master(s, 2, 0, 0, h / 2);
    s.Master[static_cast<std::size_t>(mm)].Masse[0] = m;
    const double xy[4][2] = {{-150, -100}, {150, -100}, {150, 100}, {-150, 100}};
    for (const auto& p : xy) {
        const int base = Nodo(s, p[0], p[1], 0, true);
        const int cima = Nodo(s, p[0], p[1], h);
        s.Nodi[static_cast<std::size_t>(cima)].Master = mm;
        Collegamento(s, cima, base, iso, 3);
    }
    s.MassaModaleMinima = 100.0;
    std::vector<fem::RisultatiVerifica> r;
    fem::Esito e;
    ASSERT_TRUE(fem::Risolvi(s, fem::Opzioni{}, nullptr, r, e)) << e.Dettaglio;
    const auto& mo = r[0].Modale;
    ASSERT_GE(mo.Modi.size(), 2u);
    EXPECT_NEAR(mo.Modi[0].Omega * mo.Modi[0].Omega, 4 * k1 / m, 1e-9 * k1 / m);
    EXPECT_NEAR(mo.Modi[1].Omega * mo.Modi[1].Omega, 4 * k2 / m, 1e-9 * k2 / m);
    EXPECT_NEAR(mo.Modi[0].MassaPerc[0], 100.0, 1e-9);
    EXPECT_NEAR(mo.Modi[1].MassaPerc[1], 100.0, 1e-9);
}

// Two supports under a stiff beam: an isolator and a slider. The test is in
// the vertical X-Z plane (the out-of-plane freedoms of the upper nodes are
// held).
TSefInput IsolatoreESlitta(double kIso, double kSlitta, double F)
{
    const double h = 25, L = 500;
    TSefInput s = Vuoto(1, false);
    s.Sezioni[1].E *= 100;
    const int iso = SezioneIsolatore(s, kIso, kIso, 1e5);
    const int sl = SezioneIsolatore(s, kSlitta, kSlitta, 1e5);
    const int b1 = Nodo(s, 0, 0, 0, true), c1 = Nodo(s, 0, 0, h);
    const int b2 = Nodo(s, L, 0, 0, true), c2 = Nodo(s, L, 0, h);
    for (int c : {c1, c2})
        s.Nodi[static_cast<std::size_t>(c)].Vincoli = {0, 1, 0, 1, 0, 1};
    Asta(s, c1, c2);
    Collegamento(s, c1, b1, iso, 3);
    Collegamento(s, c2, b2, sl, 4);
    s.Nodi[static_cast<std::size_t>(c2)].Forze[1].X = F;
    return s;
}

TEST(Isolatori, SlittaSenzaRigidezzaNonPrendeTaglio)
{
    const double F = 2000, k = 60;
    const TSefInput s = IsolatoreESlitta(k, 0, F);
    auto d = CalcolaIso(s, "iso_slitta.calc");
    const auto R = d->GetReazNodi(1, 0);
    EXPECT_NEAR(R[1][0], -F, TolIso * F);
    EXPECT_NEAR(R[3][0], 0.0, TolIso * F);
    const auto ds = d->GetDiagAsta(3, 1, 0, 0, nullptr, 1.0);
    const auto di = d->GetDiagAsta(2, 1, 0, 0, nullptr, 1.0);
    for (int j = 0; j <= 4; ++j) {
        EXPECT_NEAR(ds[static_cast<std::size_t>(j)][8], 0.0, TolIso * F) << j;
        EXPECT_NEAR(ds[static_cast<std::size_t>(j)][6], 0.0, TolIso * F) << j;
        EXPECT_NEAR(std::abs(di[static_cast<std::size_t>(j)][8]), F, TolIso * F) << j;
    }
    // The isolator's drift is F / k; the deformation diagram of the link
    // reads it as the difference of its ends.
    const double drift = d->GetCinNodo(2, 1, 0)[0] - d->GetCinNodo(1, 1, 0)[0];
    EXPECT_NEAR(drift, F / k, 1e-6 * F / k);
    const auto defo = d->GetDefoAsta(2, 1, 0);
    EXPECT_NEAR(defo[0][0] - defo[4][0], F / k, 1e-6 * F / k);
}

TEST(Isolatori, CasiNonRisolvibili)
{
    std::string t;
    bool w;
    {
        // A slider alone under a node that nothing else holds sideways.
        TSefInput s = Vuoto(1, false);
        const int sl = SezioneIsolatore(s, 0, 0, 1e5);
        const int b = Nodo(s, 0, 0, 0, true), c = Nodo(s, 0, 0, 20);
        s.Nodi[static_cast<std::size_t>(c)].Vincoli = {0, 0, 0, 1, 1, 1};
        Collegamento(s, c, b, sl, 4);
        s.Nodi[static_cast<std::size_t>(c)].Forze[1].X = 100;
        auto d = CalcolaIso(s, "iso_labile.calc", false);
        EXPECT_EQ(d->GetInfoUscita().Codice, 2);
        getDescrErrore(s, d->GetInfoUscita(), t, w);
        EXPECT_EQ(t.rfind("Struttura labile", 0), 0u) << t;
    }
    {
        // A negative stiffness is bad data, not a result.
        TSefInput s = IsolatoreESlitta(-5, 0, 100);
        auto d = CalcolaIso(s, "iso_negativo.calc", false);
        EXPECT_EQ(d->GetInfoUscita().Codice, 3);
        EXPECT_EQ(d->GetInfoUscita().Elemento, 2);
    }
}

} // namespace
} // namespace corlin
