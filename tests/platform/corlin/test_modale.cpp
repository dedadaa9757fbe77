// Modal and response-spectrum analysis against closed forms.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Fem_Autovalori.h"
#include "platform/corlin/Fem_Calcolo.h"
#include "platform/corlin/Fem_Sistema.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

namespace corlin {
namespace {

using namespace prova;

TEST(Modale, TelaioShearTypeDuePiani)
{
    const double m = 50.0, h = 300; // daN s^2/cm
    const double kx = 4 * 12 * E * Iforte / (h * h * h), ky = 4 * 12 * E * Idebole / (h * h * h);
    std::vector<double> attesi = {ky / m * (3 - std::sqrt(5.0)) / 2, kx / m * (3 - std::sqrt(5.0)) / 2,
                                  ky / m * (3 + std::sqrt(5.0)) / 2, kx / m * (3 + std::sqrt(5.0)) / 2};
    std::sort(attesi.begin(), attesi.end());
    TSefInput s = TelaioShearType(2, m, h);
    s.MassaModaleMinima = 100.0; // every mode
    {
        const fem::Opzioni opz;
        std::vector<fem::RisultatiVerifica> r;
        fem::Esito e;
        ASSERT_TRUE(fem::Risolvi(s, opz, nullptr, r, e)) << e.Dettaglio;
        const auto& mo = r[0].Modale;
        ASSERT_EQ(mo.Modi.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(mo.Modi[i].Omega * mo.Modi[i].Omega, attesi[i], 1e-9 * attesi[i]) << i;
        EXPECT_NEAR(mo.MassaRaggiunta[0], 100.0, 1e-9);
        EXPECT_NEAR(mo.MassaRaggiunta[1], 100.0, 1e-9);
        EXPECT_NEAR(mo.MassaTotale[0], 2 * m, 1e-12 * m);
        EXPECT_TRUE(mo.Raggiunta);
        EXPECT_EQ(mo.ConteggioSturm, 4);
    }
}

// The modal search runs on the factor of the stiffness it is handed (the
// static solve's, shift 0) and factorises none of its own: handed the
// factor of 4 K, the two-storey frame's eigenvalues come out four times
// the closed form's above, the periods half.
TEST(Modale, SulFattoreDellaStatica)
{
    const double m = 50.0, h = 300;
    const double kx = 4 * 12 * E * Iforte / (h * h * h), ky = 4 * 12 * E * Idebole / (h * h * h);
    std::vector<double> attesi = {ky / m * (3 - std::sqrt(5.0)) / 2, kx / m * (3 - std::sqrt(5.0)) / 2,
                                  ky / m * (3 + std::sqrt(5.0)) / 2, kx / m * (3 + std::sqrt(5.0)) / 2};
    std::sort(attesi.begin(), attesi.end());
    TSefInput s = TelaioShearType(2, m, h);
    s.MassaModaleMinima = 100.0;
    const fem::Sistema sis(s);
    const fem::Assemblato as = sis.AssemblaSchema({});
    for (const double scala : {1.0, 4.0}) {
        SCOPED_TRACE(scala);
        const fem::SpMat K = scala * as.Kff;
        fem::Fattore f;
        ASSERT_TRUE(f.Fattorizza(K, as.Gruppi, as.Ordine));
        fem::RisultatiModali mo;
        fem::Esito e;
        ASSERT_TRUE(sis.Modale(as, f, fem::Opzioni{}, mo, e)) << e.Dettaglio;
        ASSERT_EQ(mo.Modi.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(mo.Modi[i].Omega * mo.Modi[i].Omega, scala * attesi[i], 1e-9 * scala * attesi[i]) << i;
    }
}

// Cantilever along X with lumped masses; first bending frequency in the
// stiff plane against the continuous beam.
double ErroreMensola(int n, int soglia, fem::RisultatiModali* out = nullptr)
{
    const double L = 600, mu = 0.004; // mass per cm
    TSefInput s = Vuoto(1, false);
    Nodo(s, 0, 0, 0, true);
    for (int i = 1; i <= n; ++i) {
        const int k = Nodo(s, L * i / n, 0, 0);
        const double mm = mu * L / n * (i == n ? 0.5 : 1.0);
        s.Nodi[static_cast<std::size_t>(k)].Masse[0] = mm;
        Asta(s, k - 1, k);
    }
    fem::Opzioni opz;
    opz.SogliaModaleDensa = soglia;
    std::vector<fem::RisultatiVerifica> r;
    fem::Esito e;
    if (!fem::Risolvi(s, opz, nullptr, r, e))
        return -1;
    const auto& mo = r[0].Modale;
    if (out)
        *out = mo;
    const auto it = std::max_element(mo.Modi.begin(), mo.Modi.end(),
                                     [](const auto& a, const auto& b) { return a.MassaPerc[2] < b.MassaPerc[2]; });
    const double w = 1.875104068711961 * 1.875104068711961 * std::sqrt(E * Iforte / (mu * std::pow(L, 4)));
    return std::abs(it->Omega - w) / w;
}

TEST(Modale, MensolaConvergeAlSecondOrdine)
{
    // Lumped masses give an error in h^2: halving the elements quarters it.
    const double e20 = ErroreMensola(20, 600), e40 = ErroreMensola(40, 600);
    ASSERT_GT(e20, 0);
    EXPECT_LT(e40, 2e-3);
    EXPECT_NEAR(e20 / e40, 4.0, 0.3);
}

TEST(Modale, LanczosNonSaltaModi)
{
    // Same cantilever by both solvers: the same modes, none skipped.
    fem::RisultatiModali densa, lanczos;
    ErroreMensola(40, 1000, &densa);
    ErroreMensola(40, 0, &lanczos);
    ASSERT_GE(lanczos.Modi.size(), 6u);
    ASSERT_GE(densa.Modi.size(), lanczos.Modi.size());
    for (std::size_t i = 0; i < lanczos.Modi.size(); ++i)
        EXPECT_NEAR(lanczos.Modi[i].Omega, densa.Modi[i].Omega, 1e-8 * densa.Modi[i].Omega) << i;
    EXPECT_EQ(lanczos.ConteggioSturm, static_cast<int>(lanczos.Modi.size()));
    EXPECT_TRUE(lanczos.Raggiunta);
}

// The cantilever of ErroreMensola with its horizontal freedoms held at every
// node: vertical masses only, no horizontal analysis direction carries mass.
fem::RisultatiModali MensolaVerticale(int cap, double soglia, int sogliaDensa)
{
    const int n = 40;
    const double L = 600, mu = 0.004;
    TSefInput s = Vuoto(1, false);
    Nodo(s, 0, 0, 0, true);
    for (int i = 1; i <= n; ++i) {
        const int k = Nodo(s, L * i / n, 0, 0);
        auto& nd = s.Nodi[static_cast<std::size_t>(k)];
        nd.Masse[0] = mu * L / n * (i == n ? 0.5 : 1.0);
        nd.Vincoli = {1, 1, 0, 0, 0, 0};
        Asta(s, k - 1, k);
    }
    s.NumModiMax = cap;
    s.MassaModaleMinima = soglia;
    fem::Opzioni opz;
    opz.SogliaModaleDensa = sogliaDensa;
    std::vector<fem::RisultatiVerifica> r;
    fem::Esito e;
    EXPECT_TRUE(fem::Risolvi(s, opz, nullptr, r, e)) << e.Dettaglio;
    return r.empty() ? fem::RisultatiModali{} : r[0].Modale;
}

TEST(Modale, SoloMasseVerticaliDannoIModiRichiesti)
{
    // riferimenti/modi_verticali.py: bending frequencies of the continuous
    // cantilever and the cumulated participating mass (61.3, 80.1, 86.6,
    // 89.9, 91.9 %): the vertical mass decides the count.
    const double omega[5] = {47.28287701, 296.3167322, 829.6954303, 1625.871901, 2687.682749};
    struct Caso {
        int cap;
        double soglia;
        std::size_t modi;
    };
    const Caso casi[] = {{5, 100.0, 5}, {0, 85.0, 3}, {2, 85.0, 2}, {0, 80.0, 2}, {12, 89.0, 4}};
    for (int sogliaDensa : {1000, 0}) { // condensed, Lanczos
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::to_string(sogliaDensa) + " " + std::to_string(c.cap) + " " + std::to_string(c.soglia));
            const fem::RisultatiModali mo = MensolaVerticale(c.cap, c.soglia, sogliaDensa);
            ASSERT_EQ(mo.Modi.size(), c.modi);
            EXPECT_EQ(mo.MassaTotale[0], 0.0);
            EXPECT_EQ(mo.MassaTotale[1], 0.0);
            for (std::size_t i = 0; i < mo.Modi.size(); ++i)
                // Lumped masses on 40 elements: 0.03 % low on the first
                // mode, 0.3 % on the fifth.
                EXPECT_NEAR(mo.Modi[i].Omega, omega[i], 1e-3 * static_cast<double>(i + 1) * omega[i]) << i;
            EXPECT_EQ(mo.Raggiunta, mo.MassaRaggiunta[2] >= c.soglia - 1e-9);
        }
    }
}

// TelaioShearType with a column section of equal inertias: the two
// directions are alike and uncoupled, every eigenvalue comes twice.
TSefInput TelaioSimmetrico(int piani, double m, double h)
{
    TSefInput s = TelaioShearType(piani, m, h);
    TSefSezione sz = s.Sezioni[1];
    sz.Geo[2] = sz.Geo[3] = Iforte;
    s.Sezioni.push_back(sz);
    s.NumSezioni = static_cast<int>(s.Sezioni.size()) - 1;
    for (std::size_t a = 1; a < s.Aste.size(); ++a)
        s.Aste[a].Sezione = 2;
    return s;
}

TEST(Modale, AutovaloriDoppiTrovatiEntrambi)
{
    // riferimenti/modi_coppie.py: the fixed-base chain of six equal storeys,
    // omega_j = 2 sqrt(k/m) sin((2j - 1) pi / 26), each in x and in y.
    const double omega[5] = {13.9183769585, 40.946245398, 65.5944668885, 86.4305763896, 102.243654953};
    const double massa[5] = {86.9582423969, 8.9136232665, 2.6908678068, 1.0062295117, 0.3531506887}; // percent
    const TSefInput s = TelaioSimmetrico(6, 50.0, 300);
    const fem::Sistema sis(s);
    struct Caso {
        const char* nome;
        int sogliaDensa;
        bool soloX; // a start vector on the x freedoms only
    };
    // The start on x alone spans the x modes only (the directions are
    // uncoupled): the count at the last of them finds the y modes below
    // it, and the search starts again on its own block.
    const Caso casi[] = {{"condensata", 1000, false}, {"blocchi", 0, false}, {"blocchi, avvio solo x", 0, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TSefInput si = s;
        si.NumModiMax = 10;
        si.MassaModaleMinima = 100.0; // not reached by ten modes: ten are kept
        fem::Opzioni opz;
        opz.SogliaModaleDensa = c.sogliaDensa;
        if (c.soloX) {
            opz.VettoreIniziale.assign(static_cast<std::size_t>(sis.NumLiberi()), 0.0);
            for (int j = 0; j < sis.NumLiberi(); ++j)
                if (sis.GradoPieno(j) % 6 == 0)
                    opz.VettoreIniziale[static_cast<std::size_t>(j)] = 1.0 + 0.1 * j;
        }
        std::vector<fem::RisultatiVerifica> r;
        fem::Esito e;
        ASSERT_TRUE(fem::Risolvi(si, opz, nullptr, r, e)) << e.Dettaglio;
        const auto& mo = r[0].Modale;
        ASSERT_EQ(mo.Modi.size(), 10u);
        EXPECT_EQ(mo.ConteggioSturm, 10);
        EXPECT_TRUE(e.Avvisi.empty());
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_NEAR(mo.Modi[i].Omega, omega[i / 2], 1e-9 * omega[i / 2]) << i;
        // Any combination of a pair's two shapes is a mode too: what the
        // pair moves in each direction is the chain's participating mass.
        for (std::size_t p = 0; p < 5; ++p)
            for (int d = 0; d < 2; ++d)
                EXPECT_NEAR(mo.Modi[2 * p].MassaPerc[static_cast<std::size_t>(d)] +
                                mo.Modi[2 * p + 1].MassaPerc[static_cast<std::size_t>(d)],
                            massa[p], 1e-7)
                    << p << " " << d;
    }
}

TEST(Modale, BloccoDaUnaSolaDirezioneSaltaLAltraEIlConteggioLoVede)
{
    // The search itself on the symmetric frame: started on x alone it ends
    // on the six x modes (its space is exhausted) and misses the y modes
    // between them, which the count at its last mode finds; started on its
    // own block it finds the pairs. riferimenti/modi_coppie.py.
    const double omega[6] = {13.9183769585, 40.946245398, 65.5944668885, 86.4305763896, 102.243654953, 112.114703932};
    const TSefInput s = TelaioSimmetrico(6, 50.0, 300);
    const fem::Sistema sis(s);
    const fem::Assemblato as = sis.AssemblaSchema({});
    fem::Fattore f;
    ASSERT_TRUE(f.Fattorizza(as.Kff, as.Gruppi, as.Ordine));
    const Eigen::Index n = as.Kff.rows();
    Eigen::MatrixXd x = Eigen::MatrixXd::Zero(n, 1), xy = Eigen::MatrixXd::Zero(n, 2);
    for (Eigen::Index j = 0; j < n; ++j) {
        const int d = sis.GradoPieno(static_cast<int>(j)) % 6;
        if (d == 0)
            x(j, 0) = xy(j, 0) = 1.0;
        if (d == 1)
            xy(j, 1) = 1.0;
    }
    const fem::RisultatoBlocchi solo = fem::LanczosBlocchi(f, as.Mff, x, 10, false);
    ASSERT_TRUE(solo.Convergente);
    ASSERT_EQ(solo.Lambda.size(), 6);
    for (Eigen::Index i = 0; i < 6; ++i)
        EXPECT_NEAR(std::sqrt(solo.Lambda(i)), omega[i], 1e-9 * omega[i]) << i;
    EXPECT_EQ(fem::Fattore::ContaSotto(as.Kff, as.Mff, solo.Lambda(5) * (1 + 1e-6), f.Ordine()), 12);

    const fem::RisultatoBlocchi tutti = fem::LanczosBlocchi(f, as.Mff, xy, 10, true);
    ASSERT_TRUE(tutti.Convergente);
    ASSERT_EQ(tutti.Lambda.size(), 10);
    for (Eigen::Index i = 0; i < 10; ++i)
        EXPECT_NEAR(std::sqrt(tutti.Lambda(i)), omega[i / 2], 1e-9 * omega[i / 2]) << i;
    EXPECT_LT(tutti.Residuo, 1e-7);
    // M-orthonormal shapes, K-orthogonal with lambda on the diagonal.
    const Eigen::MatrixXd I = tutti.Forme.transpose() * (as.Mff * tutti.Forme);
    const Eigen::MatrixXd L = tutti.Forme.transpose() * (as.Kff * tutti.Forme);
    EXPECT_LT((I - Eigen::MatrixXd::Identity(10, 10)).cwiseAbs().maxCoeff(), 1e-8);
    EXPECT_LT((L - Eigen::MatrixXd(tutti.Lambda.asDiagonal())).cwiseAbs().maxCoeff(), 1e-8 * tutti.Lambda(9));
}

TEST(Modale, SpettroDiRispostaCQC)
{
    const double m = 50.0, h = 300, Sa = 250.0, xi = 0.05;
    const double k = 4 * 12 * E * Iforte / (h * h * h);
    for (int piani : {1, 2}) {
        SCOPED_TRACE(piani);
        TSefInput s = TelaioShearTypeSpettrale(piani, m, h, Sa, xi);
        TDatiCalcoloSEF d;
        d.setNomeFileCalcolo(FileProva("spettro.calc"));
        ASSERT_TRUE(d.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
            << d.GetInfoUscita().Dettaglio;
        const double u = d.GetCinNodoMaster(piani, 2, 0)[0];
        double atteso;
        if (piani == 1) {
            atteso = Sa / (k / m); // single degree of freedom
        } else {
            double r[2], w[2];
            for (int i = 0; i < 2; ++i) {
                const double w2 = k / m * (i == 0 ? 3 - std::sqrt(5.0) : 3 + std::sqrt(5.0)) / 2;
                w[i] = std::sqrt(w2);
                double f1 = 1, f2 = (2 * k - m * w2) / k;
                const double nrm = std::sqrt(m * (f1 * f1 + f2 * f2));
                f1 /= nrm;
                f2 /= nrm;
                const double gamma = m * (f1 + f2);
                r[i] = gamma * Sa / w2 * f2;
            }
            const double rr = w[1] / w[0];
            const double rho = 8 * xi * xi * (1 + rr) * std::pow(rr, 1.5) /
                               ((1 - rr * rr) * (1 - rr * rr) + 4 * xi * xi * rr * (1 + rr) * (1 + rr));
            atteso = std::sqrt(r[0] * r[0] + r[1] * r[1] + 2 * rho * r[0] * r[1]);
        }
        EXPECT_NEAR(u, atteso, 1e-9 * atteso);
        if (piani == 1) {
            // Base shear of a single mode: the whole mass times Sa.
            const auto R = d.GetReazNodi(2, 0);
            double V = 0;
            for (int i = 1; i <= 4; ++i)
                V += R[static_cast<std::size_t>(i)][0];
            EXPECT_NEAR(V, m * Sa, 1e-9 * m * Sa);
            double Tx, Ty;
            d.getPrimiPeriodi(0, Tx, Ty);
            EXPECT_NEAR(Tx, 2 * M_PI / std::sqrt(k / m), 1e-9);
            // Member forces of the spectral condition: column shear k u / 4.
            const auto diag = d.GetDiagAsta(1, 2, 0, 0, nullptr, 1.0);
            EXPECT_NEAR(std::abs(diag[0][6]), m * Sa / 4, 1e-9 * m * Sa);
        }
    }
}

TEST(Modale, SpettraleTraLeStazioniSullaRetta)
{
    // One storey, rigid beam: every column bends as V (x - h/2) in the one
    // mode, so the response's moment is V |x - h/2| with V = m Sa / 4, a
    // straight line on each half of the column. Read between the stored
    // stations it must follow that line, not step to the larger neighbour.
    const double m = 50.0, h = 300, Sa = 250.0, xi = 0.05;
    TSefInput s = TelaioShearTypeSpettrale(1, m, h, Sa, xi);
    TDatiCalcoloSEF d;
    d.setNomeFileCalcolo(FileProva("spettro_stazioni.calc"));
    ASSERT_TRUE(d.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
        << d.GetInfoUscita().Dettaglio;
    const double V = m * Sa / 4;
    const int n = std::clamp<int>(s.Aste[1].Suddivisioni, 1, 19);
    ASSERT_GE(n, 2);
    const double passo = h / n;
    const std::vector<double> x = {0.0, 0.3 * passo, 0.7 * passo, passo, h - 0.4 * passo, h};
    const auto diag = d.GetDiagAsta(1, 2, 0, 0, &x, 1.0);
    // The bending component is the one carrying V h / 2 at the foot.
    std::size_t cm = 0;
    for (std::size_t c : {5u, 7u})
        if (std::abs(std::abs(diag[0][c]) - V * h / 2) < 1e-6 * V * h)
            cm = c;
    ASSERT_NE(cm, 0u);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double atteso = V * std::abs(x[i] - h / 2);
        EXPECT_NEAR(std::abs(diag[i][cm]), atteso, 1e-6 * V * h) << "x = " << x[i];
    }
}

TEST(Modale, InviluppoTraLeStazioniConIlCaricoDistribuito)
{
    // The storey of the test above with a uniform load q along X on each of
    // its four columns (condition 1) and the response curve (condition 2),
    // combined as G + E with E at both signs. Equal columns share no shear
    // at the floor: each is fixed at the foot and guided at the head, so its
    // static moment is the parabola q ((h - x)^2 / 2 - h^2 / 6), while the
    // modal one stays V |x - h/2|. Between stations the envelope reads the
    // static part where it is asked, not on the chord of the stations (which
    // falls short of the parabola by q s^2 / 8 at mid-station, s the
    // station spacing).
    const double m = 50.0, h = 300, Sa = 250.0, xi = 0.05, q = 10.0;
    TSefInput s = TelaioShearTypeSpettrale(1, m, h, Sa, xi);
    for (int a = 1; a <= 4; ++a) {
        auto& c = s.Aste[static_cast<std::size_t>(a)].CarichiGlobali[1];
        c.Xi = c.Xf = q;
    }
    TDatiCalcoloSEF d;
    d.setNomeFileCalcolo(FileProva("spettro_stazioni_carico.calc"));
    ASSERT_TRUE(d.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
        << d.GetInfoUscita().Dettaglio;
    ASSERT_EQ(std::clamp<int>(s.Aste[1].Suddivisioni, 1, 19), 8); // stations every 37.5 cm
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& di = (*def)[0];
    di.PosAzioni = {-1, 1, 2};
    di.NumComb = 1;
    const int g = 4; // members
    di.C(g, 1, 0) = 1.0f, di.C(g, 2, 0) = 1.0f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &d);
    // x, static moment, modal moment (daN cm): the foot, mid-station points
    // on both halves and a station.
    struct TPunto {
        double x, S, E;
    };
    const std::vector<TPunto> punti = {{0.0, 300000.0, 468750.0},       {18.75, 245507.8125, 410156.25},
                                       {131.25, -7617.1875, 58593.75},  {168.75, -63867.1875, 58593.75},
                                       {187.5, -86718.75, 117187.5},    {281.25, -148242.1875, 410156.25}};
    std::vector<double> x;
    for (const auto& p : punti)
        x.push_back(p.x);
    const auto e = inv.GetDiagAstaUtente(1, 0, di, g, &x, 1.0);
    std::size_t cm = 0;
    for (std::size_t c : {5u, 7u})
        if (std::abs(e.Max.Valori[0][c] - e.Min.Valori[0][c] - 2 * 468750.0) < 1e-3)
            cm = c;
    ASSERT_NE(cm, 0u);
    const double segno = e.Max.Valori[0][cm] + e.Min.Valori[0][cm] > 0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < punti.size(); ++i) {
        const double sTrovato = (e.Max.Valori[i][cm] + e.Min.Valori[i][cm]) / 2;
        const double eTrovato = (e.Max.Valori[i][cm] - e.Min.Valori[i][cm]) / 2;
        // 1e-3 daN cm: far below the chord's 1757.8125 at mid-station.
        EXPECT_NEAR(sTrovato, segno * punti[i].S, 1e-3) << "x = " << punti[i].x;
        EXPECT_NEAR(eTrovato, punti[i].E, 1e-3) << "x = " << punti[i].x;
    }
    // The elastic reading of the response curve (a flat curve of 2 Sa in
    // place of the design one) between the stations: on the same line,
    // twice the design moment.
    TSpettro elastica;
    elastica.Periodi = {0.0, 4.0};
    elastica.Accelerazioni = {2 * Sa, 2 * Sa};
    const auto el = d.GetDiagAstaElastica(1, 2, 0, elastica, &x, 1.0);
    for (std::size_t i = 0; i < punti.size(); ++i)
        EXPECT_NEAR(std::abs(el[i][cm]), 2 * punti[i].E, 1e-3) << "x = " << punti[i].x;
}

} // namespace
} // namespace corlin
