// Linear buckling against Euler's loads of a pinned column and of a sway
// portal with a rigid beam.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "Modelli.h"
#include "platform/corlin/Sef_buckling.h"

using namespace corlin;
using namespace corlin::prova;

namespace {
const double pi2 = std::numbers::pi * std::numbers::pi;
}

TEST(Buckling, ColonnaIncernierataEulero)
{
    // 30x50 column, 400 cm, pinned at both ends, free to shorten.
    TSefInput s = Vuoto(1, false);
    const double L = 400;
    const int a = Nodo(s, 0, 0, 0), b = Nodo(s, 0, 0, L);
    s.Nodi[a].Vincoli = {1, 1, 1, 0, 0, 1};
    s.Nodi[b].Vincoli = {1, 1, 0, 0, 0, 0};
    Asta(s, a, b);
    const std::vector<double> N = {0, -1000.0};
    TDatiCalcoloBuckling calc;
    calc.setNomeFileCalcolo(FileProva("colonna.calcolazioneBuckling"));
    ASSERT_TRUE(calc.AdattaAvviaSalvaCalcoloBuckling(s, 3, 0, false, N, false, {})) << calc.GetInfoUscita().Dettaglio;
    const auto r = calc.Leggi();
    ASSERT_GE(r.Moltiplicatori.size(), 2u);
    const double Pcr = pi2 * E * Idebole / (L * L);
    EXPECT_NEAR(r.Moltiplicatori[0] * 1000.0, Pcr, 0.01 * Pcr);
    // The second mode: the weak axis in two half waves or the strong axis.
    const double P2 = std::min(4 * Pcr, pi2 * E * Iforte / (L * L));
    EXPECT_NEAR(r.Moltiplicatori[1] * 1000.0, P2, 0.01 * P2);
    ASSERT_EQ(r.Aste.size(), 2u);
    EXPECT_TRUE(r.Aste[1].Valida);
    EXPECT_NEAR(r.Aste[1].Ncr, Pcr, 0.01 * Pcr);
    // The weak axis buckles over the whole length: beta 1.
    const double betaDebole = std::min(r.Aste[1].betay, r.Aste[1].betaz);
    EXPECT_NEAR(betaDebole, 1.0, 0.01);
}

TEST(Buckling, PortaleATraversoRigido)
{
    // Two columns 30x30, 300 cm, fixed at the base; a beam far stiffer than
    // them: each column sways fixed at both ends, Pcr = pi^2 E I / h^2.
    TSefInput s = Vuoto(1, false);
    TSefSezione col = s.Sezioni[1];
    const double b = 30, I = b * b * b * b / 12;
    col.Geo = {b * b, 0, I, I, 0.141 * b * b * b * b, 0, 0};
    s.Sezioni.push_back(col);
    s.NumSezioni = 2;
    s.Sezioni[1].E = E * 1e4;
    const double h = 300, Lb = 600;
    const int a = Nodo(s, 0, 0, 0, true), c = Nodo(s, Lb, 0, 0, true);
    const int t1 = Nodo(s, 0, 0, h), t2 = Nodo(s, Lb, 0, h);
    // Out of the portal's plane the tops are held.
    s.Nodi[t1].Vincoli[1] = s.Nodi[t2].Vincoli[1] = 1;
    const int c1 = Asta(s, a, t1), c2 = Asta(s, c, t2);
    s.Aste[c1].Sezione = s.Aste[c2].Sezione = 2;
    Asta(s, t1, t2);
    const std::vector<double> N = {0, -1000.0, -1000.0, 0.0};
    TSefRisultatiBuckling r;
    TSefInfoUscita e;
    ASSERT_TRUE(CalcolaBuckling(s, 2, N, false, r, e)) << e.Dettaglio;
    const double Pcr = pi2 * E * I / (h * h);
    EXPECT_NEAR(r.Moltiplicatori[0] * 1000.0, Pcr, 0.01 * Pcr);
    EXPECT_FALSE(r.Aste[3].Valida); // the beam carries no axial force
    EXPECT_NEAR(r.Aste[1].betay, 1.0, 0.01);
}

TEST(Buckling, SenzaCompressioneENessunCaricoCritico)
{
    TSefInput s = Vuoto(1, false);
    const int a = Nodo(s, 0, 0, 0, true), b = Nodo(s, 0, 0, 300);
    Asta(s, a, b);
    TSefRisultatiBuckling r;
    TSefInfoUscita e;
    EXPECT_FALSE(CalcolaBuckling(s, 1, {0, 500.0}, false, r, e));
    EXPECT_NE(e.Codice, 0);
    EXPECT_FALSE(CalcolaBuckling(s, 1, {0}, false, r, e));
}

TEST(Buckling, FileTroncatoRifiutato)
{
    TDatiCalcoloBuckling calc;
    const auto f = FileProva("troncato.calcolazioneBuckling");
    {
        std::FILE* o = std::fopen(f.c_str(), "wb");
        std::fwrite("SEFBUCK1\x05\x00\x00\x00", 1, 12, o);
        std::fclose(o);
    }
    calc.setNomeFileCalcolo(f);
    EXPECT_THROW(calc.Leggi(), std::exception);
}
