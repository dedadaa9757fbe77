// Uniaxial materials of the fibre engine against their closed forms:
// monotonic envelope, unloading, reloading and the commit/revert contract.
#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/corlin/Nl_materiali.h"

namespace corlin::nl {
namespace {

// Drives a material through strains, committing each one.
double Porta(MaterialeUniassiale& m, double eps)
{
    m.ImpostaDeformazione(eps);
    m.Conferma();
    return m.Tensione();
}

TEST(NlCalcestruzzo, InviluppoMonotono)
{
    const double fc = -250, e0 = -0.002, fu = -50, eu = -0.0035;
    MaterialeCalcestruzzo c(fc, e0, fu, eu);
    struct Caso {
        double eps, sig;
    } casi[] = {
        {0.001, 0.0},                                  // no tensile strength
        {-0.0005, fc * (2 * 0.25 - 0.0625)},           // parabola
        {-0.001, fc * 0.75},                           // parabola
        {-0.002, fc},                                  // peak
        {-0.00275, (fc + fu) / 2},                     // straight softening
        {-0.0035, fu},                                 // end of softening: the residual stress
        {-0.0035001, fu},                              // past it, in a trial: still the residual stress
        {-0.006, fu},
    };
    for (const auto& k : casi) {
        MaterialeCalcestruzzo m(fc, e0, fu, eu);
        m.ImpostaDeformazione(k.eps);
        EXPECT_NEAR(m.Tensione(), k.sig, 1e-9) << k.eps;
        // Crushed at the equilibrium past the ultimate strain, and only there.
        const bool oltre = k.eps < eu;
        EXPECT_EQ(m.RompiOltreLimiti(), oltre) << k.eps;
        if (oltre) {
            EXPECT_EQ(m.Tensione(), 0.0) << k.eps;
            EXPECT_EQ(m.Tangente(), 0.0) << k.eps;
            EXPECT_FALSE(m.RompiOltreLimiti()) << k.eps; // once
        }
    }
    // Tangents: parabola 2fc/e0·(1 − eta), softening (fc − fu)/(e0 − eu), crushed 0.
    struct Tangente {
        double eps, tan;
    } tangenti[] = {
        {-0.0005, 2 * fc / e0 * 0.75},
        {-0.003, (fc - fu) / (e0 - eu)},
        {-0.004, 0.0},
    };
    for (const auto& k : tangenti) {
        MaterialeCalcestruzzo m(fc, e0, fu, eu);
        m.ImpostaDeformazione(k.eps);
        EXPECT_NEAR(m.Tangente(), k.tan, 1e-6) << k.eps;
    }
    EXPECT_NEAR(c.TangenteIniziale(), 2 * fc / e0, 1e-9);
    // Monotonic loading in small steps reaches the same envelope, up to the
    // residual stress at the ultimate strain and nothing past it.
    for (int i = 1; i <= 34; ++i)
        Porta(c, -0.0001 * i);
    EXPECT_NEAR(Porta(c, eu), fu, 1e-9);
    EXPECT_FALSE(c.Rotto());
    // A step committed past it (no break asked: the linear algorithm) keeps
    // the stress it was in equilibrium with, and crushes the fibre for the
    // next step.
    EXPECT_DOUBLE_EQ(Porta(c, -0.0036), fu);
    EXPECT_DOUBLE_EQ(c.Tangente(), 0.0);
    EXPECT_TRUE(c.Rotto());
    c.ImpostaDeformazione(-0.0037);
    EXPECT_DOUBLE_EQ(c.Tensione(), 0.0);
}

TEST(NlCalcestruzzo, FrantumatoNonPortaPiuNulla)
{
    // Once a converged step has passed the ultimate strain the fibre carries
    // nothing on unloading, on reloading to any strain, and after a revert.
    const double fc = -250, e0 = -0.002, fu = -50, eu = -0.0035;
    MaterialeCalcestruzzo c(fc, e0, fu, eu);
    for (int i = 1; i <= 40; ++i)
        Porta(c, -0.0001 * i);
    ASSERT_TRUE(c.Rotto());
    for (double e : {-0.003, -0.001, 0.001, -0.002, -0.0035, -0.005, -0.01}) {
        EXPECT_DOUBLE_EQ(Porta(c, e), 0.0) << e;
        EXPECT_DOUBLE_EQ(c.Tangente(), 0.0) << e;
    }
    c.ImpostaDeformazione(-0.002);
    c.Annulla();
    EXPECT_DOUBLE_EQ(c.Tensione(), 0.0);
    // A trial past the ultimate strain that is reverted crushes nothing: the
    // committed state still unloads along its line.
    MaterialeCalcestruzzo d(fc, e0, fu, eu);
    const double sMin = Porta(d, -0.003);
    d.ImpostaDeformazione(-0.004);
    EXPECT_DOUBLE_EQ(d.Tensione(), fu);
    EXPECT_TRUE(d.RompiOltreLimiti());
    EXPECT_DOUBLE_EQ(d.Tensione(), 0.0);
    d.Annulla();
    EXPECT_FALSE(d.Rotto());
    EXPECT_NEAR(d.Tensione(), sMin, 1e-9);
    const double ep = d.DeformazionePlastica(-0.003);
    d.ImpostaDeformazione(-0.0025);
    EXPECT_NEAR(d.Tensione(), sMin * (-0.0025 - ep) / (-0.003 - ep), 1e-9);
    // Azzera brings back the virgin material.
    c.Azzera();
    EXPECT_FALSE(c.Rotto());
    c.ImpostaDeformazione(-0.002);
    EXPECT_NEAR(c.Tensione(), fc, 1e-9);
}

TEST(NlCalcestruzzo, ScaricoERicaricoKarsanJirsa)
{
    const double fc = -250, e0 = -0.002, fu = -50, eu = -0.0035;
    MaterialeCalcestruzzo c(fc, e0, fu, eu);
    const double eMin = -0.003;
    for (int i = 1; i <= 30; ++i)
        Porta(c, eMin * i / 30);
    const double sMin = c.Tensione();
    EXPECT_NEAR(sMin, fc + (fc - fu) / (e0 - eu) * (eMin - e0), 1e-9);
    // Plastic strain: eta = 1.5, 0.145·eta² + 0.13·eta = 0.52125.
    const double ep = 0.52125 * e0;
    EXPECT_NEAR(c.DeformazionePlastica(eMin), ep, 1e-15);
    const double eUn = -0.002;
    EXPECT_NEAR(Porta(c, eUn), sMin * (eUn - ep) / (eMin - ep), 1e-9);
    EXPECT_NEAR(c.Tangente(), sMin / (eMin - ep), 1e-6);
    // Past the plastic strain the crack is open: no stress.
    EXPECT_DOUBLE_EQ(Porta(c, -0.0005), 0.0);
    EXPECT_DOUBLE_EQ(Porta(c, 0.002), 0.0);
    // Reloading returns along the same line to the envelope, then follows it.
    EXPECT_NEAR(Porta(c, eMin), sMin, 1e-9);
    double s, t;
    c.Inviluppo(-0.0032, s, t);
    EXPECT_NEAR(Porta(c, -0.0032), s, 1e-9);
}

TEST(NlCalcestruzzo, ScaricoNonPiuRigidoDelModuloIniziale)
{
    // After a small compression (a column under its gravity load) the
    // plastic strain of Karsan and Jirsa, r·εc0 with r = 0.145η² + 0.13η,
    // would give a line of slope σmin/(εmin − r·εc0) → Ec0/0.87: at
    // εmin = −0.0001 (η = 0.05, r = 0.0068625, σmin = −24.375) it is
    // 282 527 daN/cm², 1.13·Ec0. The line keeps the initial modulus
    // Ec0 = 2fpc/εc0 = 250 000 through (εmin, σmin) and reaches zero stress at
    // εmin − σmin/Ec0. From η = 0.366 on (εmin = −0.00073), the Karsan-Jirsa
    // line is the flatter one and stays.
    const double fc = -250, e0 = -0.002, fu = -50, eu = -0.0035, Ec0 = 2 * fc / e0;
    for (double eMin : {-0.0001, -0.0003, -0.0005}) {
        MaterialeCalcestruzzo c(fc, e0, fu, eu);
        const double eta = eMin / e0, sMin = fc * (2 * eta - eta * eta);
        EXPECT_NEAR(Porta(c, eMin), sMin, 1e-9) << eMin;
        const double de = 0.2 * eMin; // unloading by a fifth of the strain
        EXPECT_NEAR(Porta(c, eMin - de), sMin - Ec0 * de, 1e-9) << eMin;
        EXPECT_NEAR(c.Tangente(), Ec0, 1e-9 * Ec0) << eMin;
        const double eZero = eMin - sMin / Ec0;
        EXPECT_DOUBLE_EQ(Porta(c, eZero + 1e-7), 0.0) << eMin;
        EXPECT_NEAR(Porta(c, 0.5 * (eZero + eMin)), 0.5 * sMin, 1e-9) << eMin; // reloading on the same line
        EXPECT_NEAR(Porta(c, eMin), sMin, 1e-9) << eMin;
    }
    // At εmin = −0.0018 (η = 0.9) Karsan-Jirsa's own line, of slope
    // 185 936 daN/cm² = 0.744·Ec0.
    MaterialeCalcestruzzo c(fc, e0, fu, eu);
    for (int i = 1; i <= 20; ++i)
        Porta(c, -0.0018 * i / 20);
    const double sMin = c.Tensione(), ep = c.DeformazionePlastica(-0.0018);
    EXPECT_NEAR(sMin / (-0.0018 - ep), 185936.44354, 1e-4);
    Porta(c, -0.0017);
    EXPECT_NEAR(c.Tangente(), sMin / (-0.0018 - ep), 1e-6);
}

TEST(NlCalcestruzzo, AnnullaTornaAlloStatoConfermato)
{
    MaterialeCalcestruzzo c(-250, -0.002, -50, -0.0035);
    Porta(c, -0.001);
    const double s = c.Tensione();
    c.ImpostaDeformazione(-0.003); // trial past the peak: history not touched
    c.Annulla();
    EXPECT_DOUBLE_EQ(c.Tensione(), s);
    // Unloading from the committed -0.001 (not from the trial -0.003).
    c.ImpostaDeformazione(-0.0008);
    const double ep = c.DeformazionePlastica(-0.001);
    EXPECT_NEAR(c.Tensione(), s * (-0.0008 - ep) / (-0.001 - ep), 1e-9);
}

TEST(NlCalcestruzzo, ParametriKentScottPark)
{
    // Unconfined: peak at 0.002, cover spalls at 0.0035.
    const auto u = ParametriKentScottPark(250, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(u.fpc, -250);
    EXPECT_DOUBLE_EQ(u.epsc0, -0.002);
    EXPECT_DOUBLE_EQ(u.fpcu, -50);
    // Confined: rho_s = 1%, fyh = 4500 daN/cm², core 40 cm, hoops at 10 cm.
    const auto k = ParametriKentScottPark(250, 0.01, 4500, 40, 10);
    const double K = 1 + 0.01 * 4500 / 250;
    EXPECT_NEAR(k.fpc, -K * 250, 1e-9);
    EXPECT_NEAR(k.epsc0, -0.002 * K, 1e-12);
    const double Z = 0.5 / ((3 + 0.29 * 25) / (145 * 25 - 1000.0) + 0.75 * 0.01 * 2 - 0.002 * K);
    EXPECT_NEAR(k.epsU, -(0.002 * K + 0.8 / Z), 1e-12);
    EXPECT_LT(k.epsU, u.epsU); // confinement makes the core more ductile
}

TEST(NlAcciaioBilineare, CicloChiuso)
{
    const double fy = 4500, E = 2.1e6, b = 0.01, ey = fy / E;
    MaterialeAcciaioBilineare a(fy, E, b);
    EXPECT_NEAR(Porta(a, 0.5 * ey), 0.5 * fy, 1e-9);
    EXPECT_NEAR(Porta(a, 3 * ey), fy + b * E * 2 * ey, 1e-9);
    EXPECT_DOUBLE_EQ(a.Tangente(), b * E);
    // Elastic unloading by 1.5 εy.
    const double s3 = a.Tensione();
    EXPECT_NEAR(Porta(a, 1.5 * ey), s3 - 1.5 * fy, 1e-9);
    EXPECT_DOUBLE_EQ(a.Tangente(), E);
    // Onto the lower bound: −fy(1 − b) + bEε.
    EXPECT_NEAR(Porta(a, -3 * ey), -fy * (1 - b) + b * E * (-3 * ey), 1e-9);
    // Reloading is elastic from there.
    EXPECT_NEAR(Porta(a, -2 * ey), -fy * (1 - b) + b * E * (-3 * ey) + fy, 1e-9);
}

TEST(NlAcciaioMenegottoPinto, InizioDelRamoComeConLePotenze)
{
    // Near the start of a branch |ε*|^R is far below the last bit of 1, and
    // the law skips the two powers: stress and tangent the same to the last
    // bit as with them, on either side of where it starts to skip
    // (|ε*| = 2^(−60/R): 0.125 for R = 20, 2^−12 for R = 5, 2^−24 for R = 2.5).
    const double fy = 4500, E = 2e6, b = 0.01, ey = fy / E;
    for (double R : {20.0, 5.0, 2.5})
        for (double x : {1e-9, 1e-7, 2e-8, 5.9e-8, 6.0e-8, 2.4e-4, 2.45e-4, 1e-3, 0.1, 0.124, 0.125, 0.126, 0.15, 0.2, 0.24, 0.5}) {
            for (double verso : {1.0, -1.0}) {
                MaterialeAcciaioMenegottoPinto m(fy, E, b, R, 18.5, 0.15);
                const double eps = verso * x * ey;
                m.ImpostaDeformazione(eps);
                // The curve from the origin with both powers taken.
                const double de = verso * ey - 0.0, ds = verso * fy - 0.0;
                const double xx = (eps - 0.0) / de;
                const double p = 1.0 + std::pow(std::abs(xx), R);
                const double q = std::pow(p, 1.0 / R);
                const double sig = 0.0 + (b * xx + (1 - b) * xx / q) * ds;
                const double tan = ds / de * (b + (1 - b) / (q * p));
                EXPECT_EQ(std::bit_cast<std::uint64_t>(m.Tensione()), std::bit_cast<std::uint64_t>(sig))
                    << "R " << R << " x " << x << " verso " << verso;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(m.Tangente()), std::bit_cast<std::uint64_t>(tan))
                    << "R " << R << " x " << x << " verso " << verso;
            }
        }
}

TEST(NlAcciaioMenegottoPinto, InviluppoEScarico)
{
    const double fy = 4500, E = 2.1e6, b = 0.01, ey = fy / E;
    auto curva = [&](double x, double R) { return b * x + (1 - b) * x / std::pow(1 + std::pow(std::abs(x), R), 1 / R); };
    // Monotonic envelope from the origin, with R0, both senses.
    for (double x : {0.3, 0.9, 1.0, 1.2, 5.0, 20.0}) {
        MaterialeAcciaioMenegottoPinto p(fy, E, b, 20, 18.5, 0.15), n(fy, E, b, 20, 18.5, 0.15);
        p.ImpostaDeformazione(x * ey);
        n.ImpostaDeformazione(-x * ey);
        EXPECT_NEAR(p.Tensione(), fy * curva(x, 20), 1e-6) << x;
        EXPECT_NEAR(n.Tensione(), -fy * curva(x, 20), 1e-6) << x;
    }
    // Unloading from 10 εy: new asymptotes cross where the elastic line from
    // the reversal point meets −fy(1 − b) + bEε; R falls with ξ.
    MaterialeAcciaioMenegottoPinto m(fy, E, b, 20, 18.5, 0.15);
    for (int i = 1; i <= 10; ++i)
        Porta(m, i * ey);
    const double er = 10 * ey, sr = m.Tensione();
    EXPECT_NEAR(sr, fy * curva(10, 20), 1e-6);
    const double e0 = (-fy * (1 - b) - sr + E * er) / (E * (1 - b));
    const double s0 = -fy * (1 - b) + b * E * e0;
    const double xi = std::abs(-ey - e0) / ey;
    const double R = 20 - 18.5 * xi / (0.15 + xi);
    for (double e : {9.5 * ey, 8 * ey, 7 * ey, 5 * ey, 0.0, -3 * ey}) {
        MaterialeAcciaioMenegottoPinto c = m;
        c.ImpostaDeformazione(e);
        const double x = (e - er) / (e0 - er);
        EXPECT_NEAR(c.Tensione(), sr + (s0 - sr) * curva(x, R), 1e-6) << e / ey;
    }
    // The unloading tangent at the reversal point is E.
    m.ImpostaDeformazione(er - 1e-9);
    EXPECT_NEAR(m.Tangente(), E, 1e-3 * E);
    // Bauschinger effect: at zero strain after a tension excursion the steel
    // is already in compression but below the yield stress.
    m.ImpostaDeformazione(0.0);
    EXPECT_LT(m.Tensione(), 0.0);
    EXPECT_GT(m.Tensione(), -fy);
}

TEST(NlEpp, CicloEGap)
{
    const double E = 1000;
    MaterialeEpp m(E, 0.002, -0.001);
    EXPECT_NEAR(Porta(m, 0.005), 2.0, 1e-12);
    EXPECT_NEAR(Porta(m, 0.004), 1.0, 1e-12);   // elastic unloading
    EXPECT_NEAR(Porta(m, 0.0), -1.0, 1e-12);    // compression yield (plastic strain 0.003 then 0.001)
    EXPECT_NEAR(Porta(m, 0.0015), 0.5, 1e-12);

    // Compression-only strut (negative strength): no tension, yields at −R.
    MaterialeEppGap g(E, -2.0, 0, 0);
    EXPECT_DOUBLE_EQ(Porta(g, 0.01), 0.0);
    EXPECT_NEAR(Porta(g, -0.001), -1.0, 1e-12);
    EXPECT_NEAR(Porta(g, -0.005), -2.0, 1e-12);
    EXPECT_NEAR(Porta(g, -0.0045), -1.5, 1e-12); // unloading keeps the plastic strain 0.003
    EXPECT_DOUBLE_EQ(Porta(g, -0.002), 0.0);     // gap opened again
    EXPECT_NEAR(Porta(g, -0.0035), -0.5, 1e-12);
}

TEST(NlMinMax, RotturaPermanenteEAnnulla)
{
    const double fy = 4500, E = 2.1e6;
    MaterialeLimitato m(std::make_unique<MaterialeAcciaioBilineare>(fy, E, 0.01), -0.05, 0.05);
    EXPECT_NEAR(Porta(m, 0.001), E * 0.001, 1e-9);
    m.ImpostaDeformazione(0.06); // a trial past the limit: still whole until a step converges there
    EXPECT_NEAR(m.Tensione(), fy + 0.01 * E * (0.06 - fy / E), 1e-6);
    EXPECT_TRUE(!m.Rotto());
    m.Annulla();
    EXPECT_NEAR(m.Tensione(), E * 0.001, 1e-9);
    Porta(m, 0.06);
    EXPECT_TRUE(m.Rotto());
    EXPECT_DOUBLE_EQ(Porta(m, 0.01), 0.0); // stays broken
    EXPECT_DOUBLE_EQ(m.Tangente(), 0.0);
    const auto l = m.Limiti();
    EXPECT_EQ(l.famiglia, Famiglia::Acciaio);
    EXPECT_TRUE(l.limitato);
    EXPECT_DOUBLE_EQ(l.epsMax, 0.05);
    auto copia = m.Copia();
    EXPECT_TRUE(copia->Rotto());

    // An equilibrium past the limit breaks the trial state: nothing carried,
    // at any strain, until the step is undone or committed.
    MaterialeLimitato r(std::make_unique<MaterialeAcciaioBilineare>(fy, E, 0.01), -0.05, 0.05);
    Porta(r, 0.001);
    r.ImpostaDeformazione(0.04);
    EXPECT_FALSE(r.RompiOltreLimiti()); // inside the limits
    EXPECT_GT(r.Tensione(), fy);
    r.ImpostaDeformazione(-0.06);
    EXPECT_TRUE(r.RompiOltreLimiti());
    EXPECT_DOUBLE_EQ(r.Tensione(), 0.0);
    EXPECT_DOUBLE_EQ(r.Tangente(), 0.0);
    EXPECT_FALSE(r.RompiOltreLimiti()); // once
    r.ImpostaDeformazione(0.001);
    EXPECT_DOUBLE_EQ(r.Tensione(), 0.0);
    EXPECT_FALSE(r.Rotto());
    r.Annulla();
    EXPECT_NEAR(r.Tensione(), E * 0.001, 1e-9);
    r.ImpostaDeformazione(-0.06);
    r.RompiOltreLimiti();
    r.Conferma();
    EXPECT_TRUE(r.Rotto());
    EXPECT_DOUBLE_EQ(r.Tensione(), 0.0);
}

} // namespace
} // namespace corlin::nl
