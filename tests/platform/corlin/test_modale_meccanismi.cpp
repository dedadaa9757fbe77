// A mechanism that carries mass, held by the solver with a spring of
// round-off size, shows as a mode of enormous period: the modal outcome
// names it and its nodes as a warning, and leaves the structure's own modes
// as they are.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Fem_Calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"

namespace corlin {
namespace {

using namespace prova;

constexpr double L = 300, m = 2.0; // column height (cm), top mass (daN s^2/cm)

// A cantilever column with a mass on top; with `galleggiante` also a member
// free only along its own axis (nodes 3 and 4), whose sliding is a mechanism;
// the mass of node 4 rides on it.
TSefInput Modello(bool galleggiante)
{
    TSefInput s = Vuoto(1, false);
    s.MassaModaleMinima = 100.0;
    Nodo(s, 0, 0, 0, true);
    const int cima = Nodo(s, 0, 0, L);
    s.Nodi[static_cast<std::size_t>(cima)].Masse[0] = m;
    s.Nodi[static_cast<std::size_t>(cima)].Masse[1] = m;
    Asta(s, cima - 1, cima);
    if (galleggiante) {
        const int a = Nodo(s, 500, 0, 0), b = Nodo(s, 600, 0, 0);
        s.Nodi[static_cast<std::size_t>(a)].Vincoli = {0, 1, 1, 1, 1, 1};
        s.Nodi[static_cast<std::size_t>(b)].Vincoli = {0, 1, 1, 1, 1, 1};
        s.Nodi[static_cast<std::size_t>(b)].Masse[0] = 0.5;
        Asta(s, a, b);
    }
    return s;
}

TEST(ModaleMeccanismi, ModoDelMeccanismoSegnalatoConISuoiNodi)
{
    // The column's periods in its two planes (cantilever, 3EI/L^3).
    const double Tdebole = 2 * std::numbers::pi * std::sqrt(m * L * L * L / (3 * E * Idebole));
    const double Tforte = 2 * std::numbers::pi * std::sqrt(m * L * L * L / (3 * E * Iforte));
    for (bool galleggiante : {false, true}) {
        SCOPED_TRACE(galleggiante ? "con meccanismo" : "senza");
        const TSefInput s = Modello(galleggiante);
        std::vector<fem::RisultatiVerifica> r;
        fem::Esito e;
        ASSERT_TRUE(fem::Risolvi(s, fem::Opzioni{}, nullptr, r, e)) << e.Dettaglio;
        ASSERT_EQ(r.size(), 1u);
        const auto& mo = r[0].Modale;
        // The structure's modes are found whatever the mechanism.
        int colonna = 0;
        for (const auto& d : mo.Modi)
            if (std::abs(d.Periodo - Tdebole) < 1e-3 * Tdebole || std::abs(d.Periodo - Tforte) < 1e-3 * Tforte)
                ++colonna;
        EXPECT_EQ(colonna, 2);
        if (!galleggiante) {
            EXPECT_TRUE(mo.Meccanismi.empty());
            EXPECT_TRUE(mo.Avviso.empty());
            EXPECT_TRUE(e.Avvisi.empty());
            continue;
        }
        ASSERT_EQ(mo.Meccanismi.size(), 1u);
        const auto& mm = mo.Meccanismi[0];
        ASSERT_GE(mm.Modo, 0);
        ASSERT_LT(mm.Modo, static_cast<int>(mo.Modi.size()));
        EXPECT_GT(mo.Modi[static_cast<std::size_t>(mm.Modo)].Periodo, 100 * Tdebole);
        // Node 4 carries the mass that slides; the column's nodes do not move.
        EXPECT_NE(std::find(mm.Nodi.begin(), mm.Nodi.end(), 4), mm.Nodi.end());
        for (int n : mm.Nodi)
            EXPECT_GE(n, 3) << n;
        EXPECT_TRUE(mm.Master.empty());
        ASSERT_EQ(e.Avvisi.size(), 1u);
        EXPECT_EQ(e.Avvisi[0], mo.Avviso);
        EXPECT_NE(mo.Avviso.find("Modo " + std::to_string(mm.Modo + 1) + " (T = "), std::string::npos) << mo.Avviso;
        EXPECT_NE(mo.Avviso.find("meccanismo"), std::string::npos) << mo.Avviso;
        EXPECT_NE(mo.Avviso.find("4"), std::string::npos) << mo.Avviso;
    }
}

TEST(ModaleMeccanismi, MassaSpartitaSuPiuNodiRiconosciutaDalPeriodo)
{
    // Five equal masses on a chain free only along its axis: whichever
    // freedom the factor holds carries a fifth of the mode's energy, so the
    // period alone tells the mechanism.
    TSefInput s = Modello(false);
    int prec = 0;
    for (int k = 0; k < 5; ++k) {
        const int n = Nodo(s, 500 + 100 * k, 0, 0);
        s.Nodi[static_cast<std::size_t>(n)].Vincoli = {0, 1, 1, 1, 1, 1};
        s.Nodi[static_cast<std::size_t>(n)].Masse[0] = 0.1;
        if (prec > 0)
            Asta(s, prec, n);
        prec = n;
    }
    std::vector<fem::RisultatiVerifica> r;
    fem::Esito e;
    ASSERT_TRUE(fem::Risolvi(s, fem::Opzioni{}, nullptr, r, e)) << e.Dettaglio;
    const auto& mo = r[0].Modale;
    ASSERT_EQ(mo.Meccanismi.size(), 1u) << mo.Avviso;
    const auto& mm = mo.Meccanismi[0];
    EXPECT_EQ(mm.Nodi, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_NE(mo.Avviso.find("nodi 3, 4, 5, 6, 7"), std::string::npos) << mo.Avviso;
    ASSERT_EQ(e.Avvisi.size(), 1u);
}

// The warning travels with a run that succeeds, so the calculation can list
// it for the user; a run without mechanisms carries none.
TEST(ModaleMeccanismi, AvvisoNelleInformazioniDelCalcolo)
{
    for (bool galleggiante : {false, true}) {
        SCOPED_TRACE(galleggiante ? "con meccanismo" : "senza");
        TDatiCalcoloSEF d;
        d.setNomeFileCalcolo(FileProva(galleggiante ? "meccanismo.calc" : "senza_meccanismo.calc"));
        ASSERT_TRUE(d.AvviaSalvaCalcolo(Modello(galleggiante), nullptr, {}, nullptr, false, nullptr, nullptr))
            << d.GetInfoUscita().Dettaglio;
        const auto& info = d.GetInfoUscita();
        EXPECT_EQ(info.Codice, 0);
        if (!galleggiante) {
            EXPECT_TRUE(info.Avvisi.empty());
            continue;
        }
        ASSERT_EQ(info.Avvisi.size(), 1u);
        EXPECT_NE(info.Avvisi[0].find("meccanismo della struttura"), std::string::npos) << info.Avvisi[0];
        EXPECT_NE(info.Avvisi[0].find("nodo 4"), std::string::npos) << info.Avvisi[0];
    }
}

} // namespace
} // namespace corlin
