// The element loops of the fibre engine on several threads give the same
// results, bit for bit, as on one thread; an error inside a loop reaches the
// caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/corlin/TelaioNl.h"
#include "platform/corlin/Nl_parallelo.h"

namespace corlin::test_nl_parallelo {

struct Risultati {
    std::vector<double> lambda, nodi, aste;
    std::vector<int> stadi;
};

// `fisso`: every loop on `thread` threads, whatever its work and the load
// (the measured choice could keep a busy machine on one thread throughout).
Risultati Push(int thread, bool fisso)
{
    nl::EsecutoreParallelo::Globale().ImpostaNumeroThread(thread, fisso);
    telaio_nl::ParametriTelaio p;
    p.campateX = 2;
    p.campateY = 2;
    p.piani = 3;
    p.fibra = 4;
    p.passo = 0.4;
    TFeCalcolo_Nl m;
    std::string errore;
    const int ne = telaio_nl::CostruisciTelaio(m, p, &errore);
    EXPECT_GT(ne, 8) << errore; // more elements than one range: the loop is split
    Risultati r;
    int codice;
    for (int k = 0; k < 25; ++k) {
        m.Analisi(1, 0, 0, 0, 0, codice);
        r.lambda.push_back(m.Info_Ciclo());
    }
    std::vector<int> nodi, el;
    for (int k = 1; k <= p.piani; ++k)
        nodi.push_back(telaio_nl::TagMaster(k));
    for (int e = 1; e <= ne; ++e)
        el.push_back(e);
    m.Info_Nodi(1, nodi, r.nodi);
    m.Info_Aste(2, el, r.aste);
    m.Info_Fibre_Stadio(1, el, r.stadi);
    nl::EsecutoreParallelo::Globale().ImpostaNumeroThread(0);
    return r;
}

// The curve step by step, the displacements, forces and fibre stages: one
// thread, four and seven threads on every loop, and the count each loop
// chooses from its work (the default).
TEST(NlParallelo, StessiRisultatiConUnoOPiuThread)
{
    const Risultati uno = Push(1, true), quattro = Push(4, true), sette = Push(7, true), scelti = Push(0, false);
    ASSERT_EQ(uno.lambda.size(), 25u);
    EXPECT_GT(uno.lambda.back(), uno.lambda.front()); // pushed into the non-linear range
    int plastiche = 0;
    for (int s : uno.stadi)
        plastiche += s >= 3;
    EXPECT_GT(plastiche, 0);
    for (const auto* r : {&quattro, &sette, &scelti}) {
        EXPECT_EQ(r->lambda, uno.lambda); // exact, not within a tolerance
        EXPECT_EQ(r->nodi, uno.nodi);
        EXPECT_EQ(r->aste, uno.aste);
        EXPECT_EQ(r->stadi, uno.stadi);
    }
}

TEST(NlParallelo, OgniIndiceUnaVoltaEdErroreRiportato)
{
    auto& ex = nl::EsecutoreParallelo::Globale();
    ex.ImpostaNumeroThread(4);
    std::vector<std::atomic<int>> visti(1000);
    ex.PerOgni(1000, 7, [&](int a, int b) {
        for (int i = a; i < b; ++i)
            ++visti[static_cast<std::size_t>(i)];
    });
    for (const auto& v : visti)
        EXPECT_EQ(v.load(), 1);
    EXPECT_THROW(ex.PerOgni(100, 3,
                            [&](int a, int) {
                                if (a >= 50)
                                    throw std::runtime_error("errore nell'elemento");
                            }),
                 std::runtime_error);
    // The pool is still usable afterwards.
    std::atomic<int> n{0};
    ex.PerOgni(64, 4, [&](int a, int b) { n += b - a; });
    EXPECT_EQ(n.load(), 64);
    ex.ImpostaNumeroThread(0);
}

// A loop not yet measured runs on the calling thread and is timed there; a
// loop measured as next to nothing wakes no thread either.
TEST(NlParallelo, LavoroPiccoloSulThreadChiamante)
{
    auto& ex = nl::EsecutoreParallelo::Globale();
    ex.ImpostaNumeroThread(4);
    const auto chiamante = std::this_thread::get_id();
    auto gira = [&](nl::StimaLavoro& stima) {
        std::vector<int> visti(200, 0);
        int altrove = 0;
        ex.PerOgni(200, 4, [&](int a, int b) {
            if (std::this_thread::get_id() != chiamante)
                ++altrove;
            for (int i = a; i < b; ++i)
                ++visti[static_cast<std::size_t>(i)];
        }, &stima);
        EXPECT_EQ(std::count(visti.begin(), visti.end(), 1), 200);
        return altrove;
    };
    nl::StimaLavoro nuova;
    EXPECT_EQ(gira(nuova), 0);
    EXPECT_GE(nuova.nsPerElemento, 0); // measured
    nl::StimaLavoro piccola{1.0};       // 1 ns an item
    EXPECT_EQ(gira(piccola), 0);
    ex.ImpostaNumeroThread(0);
}

} // namespace corlin::test_nl_parallelo
