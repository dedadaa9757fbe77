// Section cuts through members and of the spectral conditions, against
// hand statics and a hand two-mode combination.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Sef_udaticalcolo.h"

namespace corlin {
namespace {

using namespace prova;

TPoint3DS P3(double x, double y, double z)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// Horizontal cut at z, axis 1 along X, axis 2 along Y, normal up.
TForzeSezione Orizzontale(TDatiCalcoloSEF& c, double z, int condizione)
{
    TOpzioniSelezione_SC tutto;
    tutto.Modo = 0;
    return c.getSectCutForce(P3(0, 0, z), P3(100, 0, z), P3(0, 100, z), tutto, condizione, 0);
}

// Portal frame: columns L apart, height h, fixed at the base; the second
// column is drawn from the top down. Condition 1: H along X at the top of
// the first column; 2: V down at both tops; 3: q down along the beam.
struct Portale {
    static constexpr double L = 600, h = 400, H = 2000, V = 5000, q = 30;
    TSefInput s = Vuoto(3, true);
    Portale()
    {
        const int b1 = Nodo(s, 0, 0, 0, true), b2 = Nodo(s, L, 0, 0, true);
        const int t1 = Nodo(s, 0, 0, h), t2 = Nodo(s, L, 0, h);
        Asta(s, b1, t1);
        Asta(s, t2, b2);
        const int trave = Asta(s, t1, t2);
        s.Nodi[static_cast<std::size_t>(t1)].Forze[1].X = H;
        s.Nodi[static_cast<std::size_t>(t1)].Forze[2].Z = -V;
        s.Nodi[static_cast<std::size_t>(t2)].Forze[2].Z = -V;
        auto& g = s.Aste[static_cast<std::size_t>(trave)].CarichiGlobali[3];
        g.Zi = g.Zf = -q;
    }
};

TEST(Tagli, PortaleTagliatoNeiPilastri_TaglioEMomentoRibaltanteDellaStatica)
{
    Portale p;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("tagli_portale.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(p.s, nullptr, {}, nullptr, false, nullptr, nullptr)) << calc.GetInfoUscita().Dettaglio;
    const double tolF = 1e-9 * (Portale::V + Portale::q * Portale::L), tolM = tolF * Portale::L;
    // Inside the columns and through the top joints (the columns are cut
    // at their ends, the beam in the plane is not): what the part above
    // exerts on the part below, moments about the middle of the two
    // (equal) column sections.
    for (double z : {Portale::h / 3, Portale::h}) {
        SCOPED_TRACE(z);
        const TForzeSezione f1 = Orizzontale(calc, z, 1), f2 = Orizzontale(calc, z, 2), f3 = Orizzontale(calc, z, 3);
        const TForzeSezione atteso1{0, Portale::H, 0, 0, 0, Portale::H * (Portale::h - z), 0};
        const TForzeSezione atteso2{0, 0, 0, -2 * Portale::V, 0, 0, 0};
        const TForzeSezione atteso3{0, 0, 0, -Portale::q * Portale::L, 0, 0, 0};
        for (std::size_t k = 1; k < 7; ++k) {
            const double tol = k < 4 ? tolF : tolM;
            EXPECT_NEAR(f1[k], atteso1[k], tol) << k;
            EXPECT_NEAR(f2[k], atteso2[k], tol) << k;
            EXPECT_NEAR(f3[k], atteso3[k], tol) << k;
        }
    }
    // The plane through the fixed bases cuts nothing: the nodes on it
    // belong to the part above.
    const TForzeSezione f0 = Orizzontale(calc, 0, 1);
    for (std::size_t k = 1; k < 7; ++k)
        EXPECT_EQ(f0[k], 0.0) << k;
    // Vertical cuts through the beam (axis 3 along X, axis 2 up): under
    // the symmetric load the midspan shear is nil, so the part to the
    // right pulls the part to the left down by q (L/2 - x0).
    TOpzioniSelezione_SC tutto;
    tutto.Modo = 0;
    for (double x0 : {150.0, Portale::L / 2}) {
        SCOPED_TRACE(x0);
        const TForzeSezione fv = calc.getSectCutForce(P3(x0, 0, 0), P3(x0, 100, 0), P3(x0, 0, 100), tutto, 3, 0);
        EXPECT_NEAR(fv[2], -Portale::q * (Portale::L / 2 - x0), tolF);
        EXPECT_NEAR(fv[1], 0.0, tolF);
    }
}

TEST(Tagli, CondizioneSpettrale_CQCDeiTagliModali)
{
    const double m = 50.0, h = 300, Sa = 250.0, xi = 0.05;
    const double k = 4 * 12 * E * Iforte / (h * h * h);
    for (int piani : {1, 2}) {
        SCOPED_TRACE(piani);
        TSefInput s = TelaioShearTypeSpettrale(piani, m, h, Sa, xi);
        TDatiCalcoloSEF d;
        d.setNomeFileCalcolo(FileProva("tagli_spettro.calc"));
        ASSERT_TRUE(d.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr)) << d.GetInfoUscita().Dettaglio;
        // Storey shears of each mode: Gamma Sa times the mass above the cut
        // times the mode shape, combined with the correlation of the two.
        double Vbase, Vtop = 0;
        if (piani == 1) {
            Vbase = m * Sa;
        } else {
            double rb[2], rt[2], w[2];
            for (int i = 0; i < 2; ++i) {
                const double w2 = k / m * (i == 0 ? 3 - std::sqrt(5.0) : 3 + std::sqrt(5.0)) / 2;
                w[i] = std::sqrt(w2);
                double f1 = 1, f2 = (2 * k - m * w2) / k;
                const double nrm = std::sqrt(m * (f1 * f1 + f2 * f2));
                f1 /= nrm;
                f2 /= nrm;
                const double gamma = m * (f1 + f2);
                rb[i] = gamma * Sa * m * (f1 + f2);
                rt[i] = gamma * Sa * m * f2;
            }
            const double r = w[1] / w[0];
            const double rho = 8 * xi * xi * (1 + r) * std::pow(r, 1.5) /
                               ((1 - r * r) * (1 - r * r) + 4 * xi * xi * r * (1 + r) * (1 + r));
            Vbase = std::sqrt(rb[0] * rb[0] + rb[1] * rb[1] + 2 * rho * rb[0] * rb[1]);
            Vtop = std::sqrt(rt[0] * rt[0] + rt[1] * rt[1] + 2 * rho * rt[0] * rt[1]);
            // The two modes really add with their signs: the plain square
            // root of the sum of squares would differ.
            EXPECT_GT(std::abs(Vtop - std::hypot(rt[0], rt[1])), 1e-3 * Vtop);
        }
        const TForzeSezione fb = Orizzontale(d, h / 2, 2);
        EXPECT_NEAR(fb[1], Vbase, 1e-9 * Vbase);
        EXPECT_NEAR(fb[2], 0.0, 1e-9 * Vbase);
        EXPECT_NEAR(fb[3], 0.0, 1e-9 * Vbase);
        if (piani == 2) {
            const TForzeSezione ft = Orizzontale(d, 1.5 * h, 2);
            EXPECT_NEAR(ft[1], Vtop, 1e-9 * Vbase);
        }
    }
}

} // namespace
} // namespace corlin
