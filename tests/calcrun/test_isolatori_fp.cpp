// The friction-pendulum iteration on a small isolated building: a rigid
// block on four isolators pushed sideways. At convergence each isolator's
// stiffness is the design formula K = |N| (1/R + mu/D) at its axial force
// and displacement, and the displacement is the one that balances the push.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "calcrun/linear/UIsolatoriFP.h"
#include "platform/corlin/Sef_udaticalcolo.h"

using namespace calcrun;
using namespace corlin;

namespace {

constexpr double P = 60000, F = 12000, h = 20;

// Conditions: 1 permanent (weight), 2 variable (none), 3 Ex, 4 Ey, 5 and 6
// the torsion conditions (none).
TSefInput Blocco()
{
    TSefInput s;
    initZeroSefInput(s, 0);
    const uint8_t tipi[] = {1, 2, 4, 5, 7, 8};
    s.Azioni.resize(7);
    for (int c = 1; c <= 6; ++c)
        s.Azioni[static_cast<std::size_t>(c)].Tipo = tipi[c - 1];
    s.TipiVerifica = {0};
    s.Normativa = vantor::TNormativa::DM2018;
    TSefSezione iso;
    iso.Isolatore = {100, 100, 1e6};
    s.Sezioni.push_back(iso);
    s.NumSezioni = 1;
    TSefNodoMaster m;
    m.Tipo = 2;
    m.Z = h / 2;
    SetLengthZero(m.Forze, s);
    SetLengthZero(m.Momenti, s);
    SetLengthZero(m.Spostamenti, s);
    m.Forze[1].Z = -P;
    m.Forze[3].X = F;
    s.Master.push_back(m);
    s.NumMaster = 1;
    const double xy[4][2] = {{-150, -100}, {150, -100}, {150, 100}, {-150, 100}};
    for (const auto& p : xy) {
        for (int e = 0; e < 2; ++e) {
            TSefNodo n;
            n.X = p[0];
            n.Y = p[1];
            n.Z = e == 0 ? 0 : h;
            if (e == 0)
                n.Vincoli = {1, 1, 1, 1, 1, 1};
            else
                n.Master = 1;
            SetLengthZero(n.Forze, s);
            SetLengthZero(n.Momenti, s);
            SetLengthZero(n.Spostamenti, s);
            s.Nodi.push_back(n);
        }
        s.NumNodi = static_cast<int>(s.Nodi.size()) - 1;
        TSefAsta a;
        a.Tipo = 3;
        a.NodoI = s.NumNodi;
        a.NodoJ = s.NumNodi - 1;
        a.Sezione = 1;
        a.Pilastro = true;
        a.Suddivisioni = 4;
        a.Angolo = 90;
        SetLengthZero(a.CarichiGlobali, s);
        SetLengthZero(a.CarichiLocali, s);
        s.Aste.push_back(a);
        s.NumAste = static_cast<int>(s.Aste.size()) - 1;
    }
    return s;
}

} // namespace

TEST(IsolatoriFP, SmorzamentoEquivalente)
{
    // xi = (2/pi) / (1 + D/(mu R)).
    EXPECT_NEAR(SmorzamentoIsolatoriFP(200, 0.05, 10), (2 / M_PI) / 2.0, 1e-7);
    EXPECT_FLOAT_EQ(SmorzamentoIsolatoriFP(200, 0, 10), 0.0f);
}

TEST(IsolatoriFP, IterazioneConvergeSullaFormulaDiProgetto)
{
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "calcrun_fp";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "Archivio.tempCalcFP").string();
    TDatiIsoFP d;
    d.R = 200;
    d.mu0 = 0.03f;
    d.mumax = 0.08f;
    d.alfa = -0.5f;
    d.D0 = 10;
    d.Nref = 20000;
    d.dipendenteCarico = true;
    int preparazioni = 0;
    auto prepara = [&](bool, TSefInput& s) {
        ++preparazioni;
        s = Blocco();
        return true;
    };
    auto risolvi = [](TDatiCalcoloSEF& c, const TSefInput& s) {
        return c.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr);
    };
    std::string ultima;
    const TEsitoIsoFP r = IterazioneIsolatoriFP(d, 0, file, prepara, risolvi, [](int) { return 0.3; },
                                                [&](const std::string& t) { ultima = t; });
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_TRUE(r.Convergenza);
    EXPECT_EQ(preparazioni, 2);
    EXPECT_GT(r.Passi, 2);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(r.Liste.Aste.size(), 4u);
    // Each isolator carries a quarter of the weight; the friction follows
    // mu0 (N/Nref)^alpha within its bounds.
    const double N = -P / 4;
    const double mu = std::clamp(0.03 * std::pow(P / 4 / 20000, -0.5), 0.03, 0.08);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(r.Liste.N[k], N, 1e-6 * P);
        EXPECT_NEAR(r.Liste.mu[k], mu, 1e-6);
        const double K = std::fabs(N) * (1 / 200.0 + mu / r.Liste.D[k]);
        EXPECT_NEAR(r.Liste.Sezioni[k].Isolatore[0], K, 1e-6 * K); // R, mu and D pass as single reals
        EXPECT_NEAR(r.Liste.Sezioni[k].Isolatore[2], 10000 * K, 1e-6 * K * 10000);
    }
    // The displacement that balances the push with those stiffnesses:
    // F/4 = |N| (D/R + mu), within the 5 % tolerance of the iteration.
    const double Datteso = (F / 4 / std::fabs(N) - mu) * 200.0;
    EXPECT_NEAR(r.Liste.D[0], Datteso, 0.05 * Datteso);
    EXPECT_NE(ultima.find(" - Analisi Isolatori FP - Iterazione "), std::string::npos);
    EXPECT_NEAR(r.xi, SmorzamentoIsolatoriFP(200, mu, r.Liste.D[0]), 1e-7);
}

TEST(IsolatoriFP, AttritoFissoETrazioneEStatoLimiteNonValido)
{
    TSefInput s = Blocco();
    s.Master[1].Forze[1].Z = +P; // lifted: the isolators are in tension
    TDatiCalcoloSEF c;
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "calcrun_fp";
    std::filesystem::create_directories(dir);
    c.setNomeFileCalcolo((dir / "trazione.calc").string());
    ASSERT_TRUE(c.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
    TDatiIsoFP d;
    d.R = 200;
    d.mu0 = 0.03f;
    d.mumax = 0.08f;
    d.alfa = -0.5f;
    d.D0 = 10;
    d.Nref = 20000;
    TListeIsoFP l;
    PreparaSezioniIsolatoriFP(true, nullptr, d, c, s, {}, l);
    ASSERT_EQ(l.Aste.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(static_cast<float>(l.mu[k]), 0.03f);
        EXPECT_EQ(l.Sezioni[k].Isolatore[0], 0.0);
        EXPECT_EQ(l.Sezioni[k].Isolatore[2], 0.0);
    }
    std::vector<double> Dn;
    EXPECT_THROW(ControllaSpostRig_Iso_FP(c, s, 4, 5, {0.1, 0.1, 0.1, 0.1}, Dn), std::exception);
    // A damping that rounds to 0 at one decimal leaves the input alone.
    const double prima = s.Smorzamento;
    AggiornaSezioniIsolatoriFP(l, s, 0.04, 2);
    EXPECT_EQ(s.Smorzamento, prima);
}
