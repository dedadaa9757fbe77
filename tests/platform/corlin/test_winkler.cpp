// Beams on elastic (Winkler) soil against hand calculation: free beams on
// soil with no support at all, so that every load reaches the ground
// through the soil alone.
#include <cmath>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"

namespace corlin {
namespace {

using namespace prova;

// Soil of a 30 cm wide footing on 3 daN/cm^3: 90 daN/cm per cm of beam in
// every direction, the rotational moduli one hundredth of the vertical one,
// as the model preparation writes them.
constexpr double KSuolo = 90.0;

int TerrenoProva(TSefInput& s, double k)
{
    if (s.Terreni.empty())
        s.Terreni.resize(1);
    s.Terreni.push_back({{k, k, k, k / 100, k / 100, k / 100}});
    return s.NumTerreni = static_cast<int>(s.Terreni.size()) - 1;
}

// A straight beam of n members from the origin along (cos a, sin a, 0),
// every member on the soil record t.
void TraveSuSuolo(TSefInput& s, double L, int n, double angolo, int t)
{
    const double c = std::cos(angolo), sn = std::sin(angolo);
    for (int i = 0; i <= n; ++i)
        Nodo(s, L * i / n * c, L * i / n * sn, 0);
    for (int i = 1; i <= n; ++i)
        s.Aste[static_cast<std::size_t>(Asta(s, i, i + 1))].Terreno = t;
}

std::unique_ptr<TDatiCalcoloSEF> CalcolaSuolo(const TSefInput& s, const std::string& nome)
{
    auto d = std::make_unique<TDatiCalcoloSEF>();
    d->setNomeFileCalcolo(FileProva(nome));
    const bool ok = d->AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr);
    std::string t;
    bool w;
    getDescrErrore(s, d->GetInfoUscita(), t, w);
    EXPECT_TRUE(ok) << t;
    return d;
}

TEST(Winkler, CaricoUniformeCedimentoUniforme)
{
    // A uniform load on a free beam settles it by q/k everywhere, with no
    // bending; a uniform horizontal load likewise slides it by q/k.
    const double L = 1200, q = -2.0, qx = 0.5;
    TSefInput s = Vuoto(2, true);
    TraveSuSuolo(s, L, 6, 0.0, TerrenoProva(s, KSuolo));
    for (int a = 1; a <= s.NumAste; ++a) {
        auto& as = s.Aste[static_cast<std::size_t>(a)];
        as.CarichiGlobali[1].Zi = as.CarichiGlobali[1].Zf = q;
        as.CarichiGlobali[2].Xi = as.CarichiGlobali[2].Xf = qx;
    }
    auto d = CalcolaSuolo(s, "winkler_uniforme.calc");
    for (int i = 1; i <= s.NumNodi; ++i) {
        const auto u1 = d->GetCinNodo(i, 1, 0), u2 = d->GetCinNodo(i, 2, 0);
        EXPECT_NEAR(u1[2], q / KSuolo, 1e-9 * std::abs(q / KSuolo)) << "nodo " << i;
        EXPECT_NEAR(u1[4], 0.0, 1e-12) << i;
        EXPECT_NEAR(u2[0], qx / KSuolo, 1e-9 * std::abs(qx / KSuolo)) << i;
        EXPECT_NEAR(d->GetReazNodi(1, 0)[static_cast<std::size_t>(i)][2], 0.0, 1e-9) << i;
    }
    // No bending anywhere along the beam: the soil pressure joins the load
    // in the diagrams.
    const auto m = d->GetDiagAsta(3, 1, 0, 0, nullptr, 1.0);
    for (int k = 0; k <= 8; ++k) {
        EXPECT_NEAR(m[static_cast<std::size_t>(k)][5], 0.0, 1e-9 * std::abs(q) * L * L) << k;
        EXPECT_NEAR(m[static_cast<std::size_t>(k)][6], 0.0, 1e-9 * std::abs(q) * L) << k;
    }
}

TEST(Winkler, ZoneRigideERilasci)
{
    // Stiff members (rigid bodies against the soil), hand-checked by statics.
    // The soil lies under the whole footing, rigid end zones included (they
    // are the part below the columns and move rigidly with their nodes): a
    // single member with 40 cm zones under a uniform load settles by q / k
    // with no bending, exactly as one without zones; the soil pressure on the
    // zones closes the diagram at the free ends. A hinge (ry released) at the
    // middle of two halves of length a loaded there: each half settles
    // linearly, w = 2P/(k a) at the hinge and -P/(k a) at the free ends.
    {
        const double L = 400, q = -2.0, zona = 40;
        TSefInput s = Vuoto(1, false);
        s.Sezioni[1].E *= 1e4;
        TraveSuSuolo(s, L, 1, 0.0, TerrenoProva(s, KSuolo));
        s.Aste[1].CarichiGlobali[1].Zi = s.Aste[1].CarichiGlobali[1].Zf = q;
        s.Aste[1].ZonaRigidaIni = s.Aste[1].ZonaRigidaFin = zona;
        auto d = CalcolaSuolo(s, "winkler_zone.calc");
        const double w = q / KSuolo;
        for (int i = 1; i <= 2; ++i) {
            EXPECT_NEAR(d->GetCinNodo(i, 1, 0)[2], w, 1e-4 * std::abs(w)) << i;
            EXPECT_NEAR(d->GetCinNodo(i, 1, 0)[4], 0.0, 1e-9) << i;
        }
        // Stations 0, 1 and 7, 8 lie on the zones (L/8 = 50 > 40 puts 1 and
        // 7 just past them): no shear or moment anywhere.
        const auto m = d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0);
        for (int k = 0; k <= 8; ++k) {
            EXPECT_NEAR(m[static_cast<std::size_t>(k)][5], 0.0, 1e-6 * std::abs(q) * L * L) << k;
            EXPECT_NEAR(m[static_cast<std::size_t>(k)][6], 0.0, 1e-6 * std::abs(q) * L) << k;
        }
        // At given abscissae inside the zones as well.
        const std::vector<double> xs{0.0, 20.0, 39.0, 380.0, 400.0};
        const auto mz = d->GetDiagAsta(1, 1, 0, 0, &xs, 1.0);
        for (std::size_t k = 0; k < xs.size(); ++k) {
            EXPECT_NEAR(mz[k][5], 0.0, 1e-6 * std::abs(q) * L * L) << xs[k];
            EXPECT_NEAR(mz[k][6], 0.0, 1e-6 * std::abs(q) * L) << xs[k];
        }
    }
    {
        // The same stiff member loaded at one end: a rigid beam on soil over
        // its whole length L tilts, w = P/(kL) (6 x/L - 2): 4 P/(kL) under
        // the load and -2 P/(kL) at the far end. The zones carry their share
        // through the coupling and rotational terms.
        const double L = 400, P = -5000, zona = 60;
        TSefInput s = Vuoto(1, false);
        s.Sezioni[1].E *= 1e4;
        TraveSuSuolo(s, L, 1, 0.0, TerrenoProva(s, KSuolo));
        s.Aste[1].ZonaRigidaIni = zona;
        s.Aste[1].ZonaRigidaFin = zona / 2;
        s.Nodi[2].Forze[1].Z = P;
        auto d = CalcolaSuolo(s, "winkler_zone_punta.calc");
        const double w0 = P / (KSuolo * L);
        EXPECT_NEAR(d->GetCinNodo(2, 1, 0)[2], 4 * w0, 1e-4 * std::abs(w0));
        EXPECT_NEAR(d->GetCinNodo(1, 1, 0)[2], -2 * w0, 1e-4 * std::abs(w0));
        // No moment at the free start, the load's shear at the loaded end.
        const std::vector<double> xs{0.0, 30.0, L};
        const auto m = d->GetDiagAsta(1, 1, 0, 0, &xs, 1.0);
        EXPECT_NEAR(m[0][5], 0.0, 1e-6 * std::abs(P) * L);
        // Over the first 30 cm of the start zone the soil pressure is
        // k (w(0) + w(30)) / 2 per cm: moment k 30^2 (2 w(0) + w(30)) / 6.
        const double w30 = -2 * w0 + 6 * w0 * 30 / L;
        EXPECT_NEAR(std::abs(m[1][5]), std::abs(KSuolo * 900 * (2 * -2 * w0 + w30) / 6), 1e-3 * std::abs(P) * 30);
        EXPECT_NEAR(std::abs(m[2][6]), std::abs(P), 1e-4 * std::abs(P));
    }
    {
        const double a = 100, P = -5000;
        TSefInput s = Vuoto(1, false);
        s.Sezioni[1].E *= 1e4;
        TraveSuSuolo(s, 2 * a, 2, 0.0, TerrenoProva(s, KSuolo));
        s.Aste[1].VincInt.Fin(4) = 0;
        s.Nodi[2].Forze[1].Z = P;
        auto d = CalcolaSuolo(s, "winkler_cerniera.calc");
        const double wh = 2 * P / (KSuolo * a);
        EXPECT_NEAR(d->GetCinNodo(2, 1, 0)[2], wh, 1e-4 * std::abs(wh));
        EXPECT_NEAR(d->GetCinNodo(1, 1, 0)[2], -wh / 2, 1e-4 * std::abs(wh));
        EXPECT_NEAR(d->GetCinNodo(3, 1, 0)[2], -wh / 2, 1e-4 * std::abs(wh));
        // No moment at the hinge.
        EXPECT_NEAR(d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0)[8][5], 0.0, 1e-6 * std::abs(P * a));
    }
}

TEST(Winkler, CaricoConcentratoHetenyi)
{
    // Infinite beam with a point load: w = P lambda / (2k), M = P / (4 lambda),
    // lambda = (k / 4EI)^(1/4). Here lambda = 3.9e-3 /cm, so 3,000 cm make
    // the beam long (lambda L / 2 = 5.8) and 25 cm members a fine mesh.
    // A 45 degree turn in plan gives the same settlement.
    const double L = 3000, P = -1000;
    const double EI = E * Iforte, lam = std::pow(KSuolo / (4 * EI), 0.25);
    for (const double angolo : {0.0, M_PI / 4}) {
        TSefInput s = Vuoto(1, false);
        const int n = 120;
        TraveSuSuolo(s, L, n, angolo, TerrenoProva(s, KSuolo));
        const int mezzo = n / 2 + 1;
        s.Nodi[static_cast<std::size_t>(mezzo)].Forze[1].Z = P;
        auto d = CalcolaSuolo(s, "winkler_hetenyi.calc");
        const double w = P * lam / (2 * KSuolo);
        EXPECT_NEAR(d->GetCinNodo(mezzo, 1, 0)[2], w, 0.01 * std::abs(w)) << angolo;
        EXPECT_NEAR(d->GetCinNodo(mezzo, 1, 0)[0], 0.0, 1e-9 * std::abs(w)) << angolo;
        // Moment at the load, from the member ending there; sagging under a
        // downward load stretches the bottom (-z) fibre: positive Mxz.
        const auto m = d->GetDiagAsta(n / 2, 1, 0, 0, nullptr, 1.0);
        EXPECT_NEAR(m[8][5], -P / (4 * lam), 0.01 * std::abs(P / (4 * lam))) << angolo;
        // The far ends barely move: e^-5.8 of the peak, doubled at a free end.
        EXPECT_LT(std::abs(d->GetCinNodo(1, 1, 0)[2]), 0.02 * std::abs(w));
    }
}

TEST(Winkler, TraveRigidaCaricoCentrale)
{
    // A short beam far stiffer than its soil settles as a rigid body: a
    // uniform settlement P / (k L), whose soil reaction k L w balances the
    // load; the moment under the load is P L / 8 and the far ends carry
    // neither moment nor shear.
    const double L = 100, P = -5000;
    TSefInput s = Vuoto(1, false);
    s.Sezioni[1].E *= 1e4;
    TraveSuSuolo(s, L, 2, 0.0, TerrenoProva(s, KSuolo));
    s.Nodi[2].Forze[1].Z = P;
    auto d = CalcolaSuolo(s, "winkler_rigida.calc");
    double somma = 0;
    for (int i = 1; i <= 3; ++i) {
        const double w = d->GetCinNodo(i, 1, 0)[2];
        EXPECT_NEAR(w, P / (KSuolo * L), 1e-4 * std::abs(P / (KSuolo * L))) << i;
        somma += w;
    }
    EXPECT_NEAR(KSuolo * L * somma / 3, P, 1e-4 * std::abs(P));
    const auto m1 = d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0);
    const auto m2 = d->GetDiagAsta(2, 1, 0, 0, nullptr, 1.0);
    EXPECT_NEAR(m1[8][5], -P * L / 8, 1e-3 * std::abs(P * L / 8));
    EXPECT_NEAR(m2[0][5], -P * L / 8, 1e-3 * std::abs(P * L / 8));
    EXPECT_NEAR(m1[0][5], 0.0, 1e-6 * std::abs(P * L));
    EXPECT_NEAR(m2[8][5], 0.0, 1e-6 * std::abs(P * L));
    EXPECT_NEAR(m2[8][6], 0.0, 1e-6 * std::abs(P));
}

TEST(Winkler, FessurazioneNonRiduceIlTerreno)
{
    // Halving the member's stiffnesses leaves the soil as it is: a uniform
    // load still settles the beam by q/k.
    const double q = -2.0;
    TSefInput s = Vuoto(1, true);
    TraveSuSuolo(s, 600, 3, 0.0, TerrenoProva(s, KSuolo));
    s.ParamRigFes.push_back({{0.5, 0.5, 0.5, 0.5}});
    s.NumTipParamRigFes = 1;
    for (int a = 1; a <= s.NumAste; ++a) {
        auto& as = s.Aste[static_cast<std::size_t>(a)];
        as.CarichiGlobali[1].Zi = as.CarichiGlobali[1].Zf = q;
        as.RigFes.assign(2, TSefVettoreI(10, 0));
        as.RigFes[1][0] = 1;
    }
    auto d = CalcolaSuolo(s, "winkler_fessurata.calc");
    EXPECT_NEAR(d->GetCinNodo(2, 1, 0)[2], q / KSuolo, 1e-9 * std::abs(q / KSuolo));
}

TEST(Winkler, SpettroTraveRigida)
{
    // A stiff beam on soil with masses m/4, m/2, m/4 shaken along its axis:
    // one mode, w^2 = k L / m, displacement Sa / w^2. Its axial force is
    // the inertia of the end mass less the soil reaction so far: m Sa / 4 at
    // the ends of each member, nothing at their middles.
    const double L = 200, m = 4.0, Sa = 250.0;
    TSefInput s = Vuoto(0, false);
    s.TipoAnalisiH = 2;
    s.Azioni.push_back({4, 0, 0, 0, 0}); // condition 1: seismic X
    s.Sezioni[1].E *= 1e4;
    TraveSuSuolo(s, L, 2, 0.0, TerrenoProva(s, KSuolo));
    for (int i = 1; i <= 3; ++i)
        s.Nodi[static_cast<std::size_t>(i)].Masse[0] = i == 2 ? m / 2 : m / 4;
    s.Spettri[0].Periodi = {0.0, 4.0};
    s.Spettri[0].Accelerazioni = {Sa, Sa};
    s.MassaModaleMinima = 100.0;
    auto d = CalcolaSuolo(s, "winkler_spettro.calc");
    const double u = Sa * m / (KSuolo * L);
    EXPECT_NEAR(d->GetCinNodo(2, 1, 0)[0], u, 1e-4 * u);
    const auto n = d->GetDiagAsta(1, 1, 0, 0, nullptr, 1.0);
    EXPECT_NEAR(n[0][3], m * Sa / 4, 1e-4 * m * Sa);
    EXPECT_NEAR(n[4][3], 0.0, 1e-4 * m * Sa);
    EXPECT_NEAR(n[8][3], m * Sa / 4, 1e-4 * m * Sa);
}

TEST(Winkler, TerrenoNonValido)
{
    // A member naming a missing soil record, or a negative modulus, is bad
    // input: a data error naming the member, no result.
    for (const bool negativo : {false, true}) {
        TSefInput s = Vuoto(1, false);
        TraveSuSuolo(s, 300, 1, 0.0, TerrenoProva(s, negativo ? -KSuolo : KSuolo));
        if (!negativo)
            s.Aste[1].Terreno = 2;
        s.Nodi[2].Forze[1].Z = -100;
        TDatiCalcoloSEF d;
        d.setNomeFileCalcolo(FileProva("winkler_errore.calc"));
        EXPECT_FALSE(d.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        EXPECT_EQ(d.GetInfoUscita().Codice, 3) << negativo;
        EXPECT_EQ(d.GetInfoUscita().Elemento, 1) << negativo;
    }
}

} // namespace
} // namespace corlin
