// Equivalent struts of masonry infills: the reduction for openings, the
// strut width, the drift table and the resistance diagram against hand
// values, and a strut element's axial stiffness solved.
#include <gtest/gtest.h>

#include <cmath>

#include "femprep/UPreparaDatiCalcolo_PuntoniTamp.h"
#include "platform/corlin/Sef_calcolo_00.h"

using namespace femprep;

TEST(PuntoniTamp, RiduzionePerAperture)
{
    EXPECT_NEAR(CoefficienteRiduzioneAperture(0.4), 0.6 * 0.36 - 1.6 * 0.6 + 1, 1e-12);
    EXPECT_NEAR(CoefficienteRiduzioneAperture(0.4), 0.256, 1e-12);
    EXPECT_NEAR(CoefficienteRiduzioneAperture(1.0), 1.0, 1e-12);
}

TEST(PuntoniTamp, LarghezzaDelPuntone)
{
    corlin::TSefNodo a, b;
    b.X = 400;
    b.Z = 300;
    double w = 0, th = 0;
    // Hand value: lambda = (Em t sin 2θ / (4 Ec Ic hd))^¼, w = 0.175 (λ hd)^-0.4 d.
    LarghezzaPuntoneEquivalente(a, b, 30000, 25, 300000, 67500, w, th);
    EXPECT_NEAR(th, std::asin(0.6), 1e-12);
    EXPECT_NEAR(w, 50.58094382086002, 1e-9);
    // Ends at the same height: no strut.
    b.Z = 0.001;
    LarghezzaPuntoneEquivalente(a, b, 30000, 25, 300000, 67500, w, th);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(th, 0.0);
}

TEST(PuntoniTamp, DriftEDiagramma)
{
    const struct {
        double r, atteso;
    } casi[] = {{0.4, 1.0}, {0.5, 1.0}, {0.75, 0.9}, {1.5, 0.7}, {3.0, 0.6}};
    for (const auto& c : casi)
        EXPECT_NEAR(DriftUltimoPerRapportoLH(c.r, 0.6, 0.8, 1.0), c.atteso, 1e-12) << c.r;
    // L 400, h 300, t 25, v 2: Rs = 400·25·2·R1 / cos θ.
    const double th = std::asin(0.6), R1 = 1, w = 50, d = 500, Em = 30000, fk = 30;
    const double Rs = 400 * 25 * 2 / 0.8, Rc = w * 25 * fk / 2;
    // A weak frame (β below 0.3): brittle, du = d1.
    TDiagResTamp r = DiagrammaResistenzaPuntone(th, d, w, 25, R1, Em, fk, 2, 400, 300, 0.29 * Rs);
    EXPECT_NEAR(r.Res, std::min(Rs, Rc), 1e-9);
    EXPECT_NEAR(r.d1, r.Res / (Em * w * 25 / d), 1e-12);
    EXPECT_EQ(r.du, r.d1);
    // β = 1 and L/h = 4/3: drift 0.8 + (0.6 − 0.8)/3 per cent of h.
    r = DiagrammaResistenzaPuntone(th, d, w, 25, R1, Em, fk, 2, 400, 300, Rs);
    EXPECT_NEAR(r.du, 300 * (0.8 - 0.2 / 3) / 100, 1e-9);
    // A drift giving less than d1 is raised to d1.
    r = DiagrammaResistenzaPuntone(th, d, 1e6, 25, R1, 0.01, fk, 2, 400, 300, Rs);
    EXPECT_GT(r.d1, 300 * 0.8 / 100);
    EXPECT_EQ(r.du, r.d1);
    EXPECT_NEAR(ResistenzaTelaio(900, 200, 900, 100), 0.9 * 1.25 * 0.25 * 270000, 1e-6);
}

TEST(PuntoniTamp, InerziaRuotata)
{
    double Iu, Iv, Iuv;
    RuotaMomentiInerzia(100, 40, 0, M_PI / 2, Iu, Iv, Iuv);
    EXPECT_NEAR(Iu, 40, 1e-9);
    EXPECT_NEAR(Iv, 100, 1e-9);
    EXPECT_NEAR(Iuv, 0, 1e-9);
}

TEST(PuntoniTamp, PuntoneAssialeRisolto)
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    s.Azioni.resize(2);
    s.Azioni[1].Tipo = 9;
    s.TipiVerifica = {0};
    auto nodo = [&](double x, std::array<int32_t, 6> v) {
        corlin::TSefNodo n;
        n.X = x;
        n.Vincoli = v;
        corlin::SetLengthZero(n.Forze, s);
        corlin::SetLengthZero(n.Momenti, s);
        corlin::SetLengthZero(n.Spostamenti, s);
        s.Nodi.push_back(n);
        return s.NumNodi = static_cast<int>(s.Nodi.size()) - 1;
    };
    const int a = nodo(0, {1, 1, 1, 1, 1, 1});
    const int b = nodo(500, {0, 1, 1, 1, 1, 1});
    s.Nodi[static_cast<std::size_t>(b)].Forze[1].X = -1000;
    corlin::TPlot3DDatiGr plot;
    int sez = 0;
    const int k = AggiungiPuntone(s, plot, a, b, 30000, 12000, 0.5, 25, 60, sez);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(sez, 1);
    EXPECT_EQ(plot.Aste[1].V[2], 1);
    const auto r = corlin::Calcolazione(s);
    ASSERT_EQ(r.Esito.Codice, 0) << r.Esito.Dettaglio;
    EXPECT_NEAR(r.Spostamenti[1][static_cast<std::size_t>(b)][0], -1000 * 500 / (30000 * 0.5 * 60 * 25), 1e-9);
}
