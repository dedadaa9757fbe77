// The count of the eigenvalues below the highest mode found: a search that
// misses a mode is caught and repeated.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Fem_Calcolo.h"
#include "platform/corlin/Fem_Sistema.h"

namespace corlin {
namespace {

using namespace prova;

// Two separate vertical cantilevers with lumped masses: a stiff short one
// (its nodes first) and a slender long one whose first modes lie below the
// fourth of the short one.
TSefInput DueMensole(int elementi)
{
    TSefInput s = Vuoto(1, false);
    s.NumModiMax = 4;
    s.MassaModaleMinima = 100.0; // never reached by four modes: four are kept
    const double lati[2] = {300, 1200};
    for (int c = 0; c < 2; ++c) {
        int prec = Nodo(s, 1000.0 * c, 0, 0, true);
        for (int i = 1; i <= elementi; ++i) {
            const int k = Nodo(s, 1000.0 * c, 0, lati[c] * i / elementi);
            s.Nodi[static_cast<std::size_t>(k)].Masse[0] = 0.05;
            Asta(s, prec, k);
            prec = k;
        }
    }
    return s;
}

std::vector<double> Omega(const fem::RisultatiModali& m)
{
    std::vector<double> w;
    for (const auto& mo : m.Modi)
        w.push_back(mo.Omega);
    return w;
}

TEST(Conteggio, RitrovaIlModoSaltatoDallaRicerca)
{
    const TSefInput s = DueMensole(12);
    // Reference: the condensed problem, every eigenvalue at once.
    fem::Opzioni densa;
    densa.SogliaModaleDensa = 1000;
    std::vector<fem::RisultatiVerifica> rd;
    fem::Esito e;
    ASSERT_TRUE(fem::Risolvi(s, densa, nullptr, rd, e)) << e.Dettaglio;
    const std::vector<double> attesi = Omega(rd[0].Modale);
    ASSERT_EQ(attesi.size(), 4u);

    // The short cantilever alone: the modes a search confined to it finds.
    TSefInput corta = DueMensole(12);
    corta.Nodi.resize(14);
    corta.Aste.resize(13);
    corta.NumNodi = 13;
    corta.NumAste = 12;
    std::vector<fem::RisultatiVerifica> rc;
    ASSERT_TRUE(fem::Risolvi(corta, densa, nullptr, rc, e)) << e.Dettaglio;
    const std::vector<double> corti = Omega(rc[0].Modale);
    ASSERT_EQ(corti.size(), 4u);
    // The long one's first mode lies below the short one's fourth, so a
    // search that sees only the short one skips it.
    ASSERT_LT(attesi[0], 0.5 * corti[3]);

    // A start vector with nothing on the long cantilever: the two are not
    // connected, so the Krylov space of the first search never leaves the
    // short one (it holds more mass freedoms than the search's basis).
    const fem::Sistema sis(s);
    fem::Opzioni lanczos;
    lanczos.SogliaModaleDensa = 0;
    lanczos.VettoreIniziale.assign(static_cast<std::size_t>(sis.NumLiberi()), 0.0);
    for (int j = 0; j < sis.NumLiberi(); ++j)
        if (sis.GradoPieno(j) / 6 + 1 <= 13)
            lanczos.VettoreIniziale[static_cast<std::size_t>(j)] = 1.0 + 0.1 * j;
    std::vector<fem::RisultatiVerifica> rl;
    ASSERT_TRUE(fem::Risolvi(s, lanczos, nullptr, rl, e)) << e.Dettaglio;
    const auto& m = rl[0].Modale;
    const std::vector<double> trovati = Omega(m);
    ASSERT_EQ(trovati.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(trovati[i], attesi[i], 1e-8 * attesi[i]) << i;
    EXPECT_EQ(m.ConteggioSturm, 4);
}

// Two cantilevers of the same section, the second longer by 1e-7: the
// eigenvalues come in pairs 4e-7 apart (lambda goes as 1 / L^4). With three
// modes kept, the twin of the third lies above it by less than the count's
// margin: the count finds it (four below the shift), whether it was made
// while the search ran or after, and the three modes are the two first of
// one cantilever alone and its second.
TEST(Conteggio, IlGemelloDellUltimoModoEContato)
{
    auto mensole = [](int quante) {
        TSefInput s = Vuoto(1, false);
        s.NumModiMax = 3;
        s.MassaModaleMinima = 100.0;
        for (int c = 0; c < quante; ++c) {
            const double lato = 600.0 * (1 + 1e-7 * c);
            int prec = Nodo(s, 1000.0 * c, 0, 0, true);
            for (int i = 1; i <= 40; ++i) {
                const int k = Nodo(s, 1000.0 * c, 0, lato * i / 40);
                s.Nodi[static_cast<std::size_t>(k)].Masse[0] = 0.05;
                Asta(s, prec, k);
                prec = k;
            }
        }
        return s;
    };
    fem::Opzioni densa;
    densa.SogliaModaleDensa = 1000;
    std::vector<fem::RisultatiVerifica> r1;
    fem::Esito e;
    ASSERT_TRUE(fem::Risolvi(mensole(1), densa, nullptr, r1, e)) << e.Dettaglio;
    const std::vector<double> sola = Omega(r1[0].Modale);
    ASSERT_EQ(sola.size(), 3u);

    fem::Opzioni lanczos;
    lanczos.SogliaModaleDensa = 0;
    std::vector<fem::RisultatiVerifica> r2;
    ASSERT_TRUE(fem::Risolvi(mensole(2), lanczos, nullptr, r2, e)) << e.Dettaglio;
    const auto& m = r2[0].Modale;
    const std::vector<double> due = Omega(m);
    ASSERT_EQ(due.size(), 3u);
    const double attesi[3] = {sola[0], sola[0], sola[1]};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(due[i], attesi[i], 1e-6 * attesi[i]) << i;
    EXPECT_EQ(m.ConteggioSturm, 4);
}

TEST(Conteggio, InerziaDiUnProblemaNoto)
{
    // K = diag(1..6), M = I: eigenvalues 1..6; shifts between them and on
    // a pivot that needs a swap (an indefinite 2x2 block with zero diagonal).
    fem::SpMat K(6, 6), M(6, 6);
    for (int i = 0; i < 6; ++i) {
        K.insert(i, i) = i + 1.0;
        M.insert(i, i) = 1.0;
    }
    K.makeCompressed();
    M.makeCompressed();
    for (const auto& [sigma, attesi] : std::vector<std::pair<double, int>>{{0.5, 0}, {1.5, 1}, {3.7, 3}, {10, 6}})
        EXPECT_EQ(fem::Fattore::ContaSotto(K, M, sigma), attesi) << sigma;
    // [[0 1] [1 0]] has eigenvalues -1 and 1 with M = I.
    fem::SpMat K2(2, 2), M2(2, 2);
    K2.insert(0, 1) = 1.0;
    K2.insert(1, 0) = 1.0;
    M2.insert(0, 0) = M2.insert(1, 1) = 1.0;
    K2.makeCompressed();
    M2.makeCompressed();
    EXPECT_EQ(fem::Fattore::ContaSotto(K2, M2, 0.0), 1);
    EXPECT_EQ(fem::Fattore::ContaSotto(K2, M2, 1.5), 2);
}

} // namespace
} // namespace corlin
