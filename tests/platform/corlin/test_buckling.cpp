// Linear buckling against Euler's loads of a pinned column and of a sway
// portal with a rigid beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <filesystem>
#include <numbers>

#include "Modelli.h"
#include "platform/corlin/Plot3d_scena.h"
#include "platform/corlin/Sef_buckling.h"
#include "platform/vantor/Errori.h"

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

namespace {
// Pinned column of the first test, 400 cm.
TSefInput ColonnaIncernierata(double L)
{
    TSefInput s = Vuoto(1, false);
    const int a = Nodo(s, 0, 0, 0), b = Nodo(s, 0, 0, L);
    s.Nodi[a].Vincoli = {1, 1, 1, 0, 0, 1};
    s.Nodi[b].Vincoli = {1, 1, 0, 0, 0, 0};
    Asta(s, a, b);
    return s;
}
} // namespace

TEST(Buckling, FormaDellaColonnaIncernierataSemionda)
{
    const TSefInput s = ColonnaIncernierata(400);
    TDatiCalcoloBuckling calc;
    calc.setNomeFileCalcolo(FileProva("forma.calcolazioneBuckling"));
    ASSERT_TRUE(calc.AdattaAvviaSalvaCalcoloBuckling(s, 2, 0, false, {0, -1000.0}, false, {}))
        << calc.GetInfoUscita().Dettaglio;
    // Read back: the shapes are what the plot window draws.
    const auto r = calc.Leggi();
    ASSERT_EQ(r.Forme.size(), r.Moltiplicatori.size());
    const auto& f = r.Forme[0];
    ASSERT_EQ(f.Nodi.size(), 3u);
    ASSERT_EQ(f.Aste.size(), 2u);
    const auto& st = f.Aste[1];
    ASSERT_GE(st.size(), 5u);
    EXPECT_FLOAT_EQ(st.front().t, 0.0f);
    EXPECT_FLOAT_EQ(st.back().t, 1.0f);
    // The column buckles about its weak axis in one plane: a half sine of
    // amplitude 1 (the normalisation) with no axial movement.
    for (const auto& p : st) {
        const double laterale = std::hypot(p.u[0], p.u[1]);
        EXPECT_NEAR(laterale, std::sin(std::numbers::pi * p.t), 0.01) << "t = " << p.t;
        EXPECT_NEAR(p.u[2], 0.0, 1e-6);
    }
    // The ends do not move sideways; the nodes' entries say the same.
    for (int n = 1; n <= 2; ++n)
        EXPECT_NEAR(std::hypot(f.Nodi[static_cast<std::size_t>(n)][0], f.Nodi[static_cast<std::size_t>(n)][1]), 0.0, 1e-6);
}

TEST(Buckling, ScenaDelModoEModoMancante)
{
    const TSefInput s = ColonnaIncernierata(400);
    TSefRisultatiBuckling r;
    TSefInfoUscita e;
    ASSERT_TRUE(CalcolaBuckling(s, 1, {0, -1000.0}, false, r, e)) << e.Dettaglio;
    const TScenaPlot sc = CreaScenaBuckling(s, r, 1, 0);
    // Grey undeformed member, then the buckled shape in segments, its
    // largest translation drawn at 1/12 of the model's size.
    ASSERT_GE(sc.Segmenti.size(), 5u);
    double spostMax = 0;
    for (std::size_t i = 1; i < sc.Segmenti.size(); ++i)
        spostMax = std::max(spostMax, std::hypot(sc.Segmenti[i].b[0], sc.Segmenti[i].b[1]));
    EXPECT_NEAR(spostMax, 400.0 / 12, 1e-3);
    EXPECT_NE(sc.Titolo.find("Modo di buckling 1"), std::string::npos);
    const TScenaPlot nessuno = CreaScenaBuckling(s, r, 5, 0);
    EXPECT_NE(nessuno.Titolo.find("non disponibile"), std::string::npos);
    EXPECT_EQ(nessuno.Segmenti.size(), 1u);
}

TEST(Buckling, FileSenzaFormeDellaVersionePrecedenteLetto)
{
    // Mark, one multiplier, one member entry, no shapes.
    std::string b("SEFBUCK1", 8);
    auto i32 = [&](int32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
    auto f64 = [&](double v) { b.append(reinterpret_cast<const char*>(&v), 8); };
    i32(1);
    i32(1);
    f64(2.5);
    b.push_back(0);
    for (int i = 0; i < 5; ++i)
        f64(0);
    const auto f = FileProva("v1.calcolazioneBuckling");
    {
        std::FILE* o = std::fopen(f.c_str(), "wb");
        std::fwrite(b.data(), 1, b.size(), o);
        std::fclose(o);
    }
    TDatiCalcoloBuckling calc;
    calc.setNomeFileCalcolo(f);
    const auto r = calc.Leggi();
    ASSERT_EQ(r.Moltiplicatori.size(), 1u);
    EXPECT_DOUBLE_EQ(r.Moltiplicatori[0], 2.5);
    EXPECT_TRUE(r.Forme.empty());
    EXPECT_NE(CreaScenaBuckling(Vuoto(1, false), r, 1, 0).Titolo.find("ripetere il calcolo"), std::string::npos);
}

TEST(Buckling, FormeTroncateRifiutate)
{
    const TSefInput s = ColonnaIncernierata(400);
    TDatiCalcoloBuckling calc;
    const auto f = FileProva("formetroncate.calcolazioneBuckling");
    calc.setNomeFileCalcolo(f);
    ASSERT_TRUE(calc.AdattaAvviaSalvaCalcoloBuckling(s, 1, 0, false, {0, -1000.0}, false, {}));
    const auto n = std::filesystem::file_size(f);
    for (const auto taglio : {n - 4, n - 40})
    {
        std::filesystem::resize_file(f, taglio);
        EXPECT_THROW(calc.Leggi(), vantor::EFileDanneggiato) << taglio;
    }
}
