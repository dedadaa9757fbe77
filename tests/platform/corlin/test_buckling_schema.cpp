// Buckling on the pattern assembly of the static solve: Euler's load of a
// pinned column, whole or cut into several members, and a column whose
// torsion is a mechanism held by the solver.
#include <gtest/gtest.h>

#include <numbers>

#include "Modelli.h"
#include "platform/corlin/Sef_buckling.h"

using namespace corlin;
using namespace corlin::prova;

namespace {

// Pinned column of length L along z in `pezzi` members; unit compression.
TSefInput ColonnaIncernierata(double L, int pezzi, bool torsioneLibera)
{
    TSefInput s = Vuoto(1, false);
    int prec = Nodo(s, 0, 0, 0);
    s.Nodi[static_cast<std::size_t>(prec)].Vincoli = {1, 1, 1, 0, 0, torsioneLibera ? uint8_t{0} : uint8_t{1}};
    for (int k = 1; k <= pezzi; ++k) {
        const int n = Nodo(s, 0, 0, L * k / pezzi);
        Asta(s, prec, n);
        prec = n;
    }
    s.Nodi[static_cast<std::size_t>(prec)].Vincoli = {1, 1, 0, 0, 0, 0};
    return s;
}

} // namespace

TEST(BucklingSchema, CaricoEuleroColonnaIncernierata)
{
    struct Caso {
        double L;
        int pezzi;
        bool torsioneLibera; // torsion a mechanism, held by the solver
    };
    const double pi2 = std::numbers::pi * std::numbers::pi;
    for (const Caso c : {Caso{400, 1, false}, Caso{650, 1, false}, Caso{400, 4, false}, Caso{300, 3, true}}) {
        TSefInput s = ColonnaIncernierata(c.L, c.pezzi, c.torsioneLibera);
        std::vector<double> N(static_cast<std::size_t>(s.NumAste + 1), -1000.0);
        N[0] = 0;
        TDatiCalcoloBuckling calc;
        calc.setNomeFileCalcolo(FileProva("schema_" + std::to_string(static_cast<int>(c.L)) + "_" +
                                          std::to_string(c.pezzi) + ".calcolazioneBuckling"));
        ASSERT_TRUE(calc.AdattaAvviaSalvaCalcoloBuckling(s, 2, 0, false, N, false, {}))
            << c.L << " " << calc.GetInfoUscita().Dettaglio;
        const auto r = calc.Leggi();
        ASSERT_FALSE(r.Moltiplicatori.empty());
        const double Pcr = pi2 * E * Idebole / (c.L * c.L);
        EXPECT_NEAR(r.Moltiplicatori[0] * 1000.0, Pcr, 0.005 * Pcr) << "L " << c.L << " pezzi " << c.pezzi;
    }
}
