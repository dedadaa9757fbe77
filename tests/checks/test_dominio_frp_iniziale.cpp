// The strips' initial strain in the N-M curve of an FRP-strengthened
// section: ε0 from the moment at bonding on the cracked service section,
// and the curve's point at N = 0 with and without it, against
// riferimenti/dominio_frp_iniziale.py (CNR-DT 200 R1/2013 §4.2.2.3,
// §4.2.2.4; EN 1992-1-1 3.1.7).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "checks/results/UDominioRinforzoFRP.h"
#include "checks/results/URisultatiElementi.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

// 30 x 50 about its centre, 3 phi 16 at y = -21 (4 cm from the bottom).
quarnet::TSezioneNew SezioneIniFrp()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    for (float x : {-11.f, 0.f, 11.f})
        s.Ferri.push_back({x, -21.f, 16, 16.f});
    return s;
}

quarnet::TMaterialiSLU MaterialiIniFrp()
{
    quarnet::TMaterialiSLU m;
    m.fcd = 0.85 * 250.0 / 1.5;
    m.fyd = 4500.0 / 1.15;
    m.Es = 2.0e6;
    return m;
}

// 2.4 cm² on the bottom face, εfd 8 ‰, ffd 18400 daN/cm²; a negative
// moment stretches the bottom (the curve's sign).
TRinforzoFrpDominioCA StrisciaIniFrp(double M0)
{
    TRinforzoFrpDominioCA r;
    r.Frp = {{0.f, -25.f, 2.4f}};
    r.EpsFd = 0.008;
    r.ffd = 18400;
    r.M0 = M0;
    r.Ec = 314760;
    r.Nome = "FRP prova";
    return r;
}

// M of the curve where it crosses N = 0 on the side of sign `segno`.
double MomentoNNulloIniFrp(const std::vector<TPuntoDominioCA>& c, int segno)
{
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % c.size()];
        if ((a.Y * segno <= 0 && b.Y * segno <= 0) || (a.X > 0) == (b.X > 0))
            continue;
        const double t = a.X / (a.X - b.X);
        return a.Y + t * (b.Y - a.Y);
    }
    return std::nan("");
}

} // namespace

TEST(DominioFrpIniziale, DeformazioneDelSupportoDalMomentoDiServizio)
{
    const auto s = SezioneIniFrp();
    const auto m = MaterialiIniFrp();
    // The script: x = 9.6388 cm, σc = 96.989 daN/cm², ε0 = 1.29028 ‰.
    const auto r = StrisciaIniFrp(-600000);
    EXPECT_NEAR(DeformazioneInizialeRinforzoFrpCA(s, m, r, -1.0), 1.29028e-3, 0.002 * 1.29028e-3);
    // Not on the half the moment at bonding does not load, nor without it
    // or without the concrete's modulus.
    EXPECT_EQ(DeformazioneInizialeRinforzoFrpCA(s, m, r, 1.0), 0.0);
    EXPECT_EQ(DeformazioneInizialeRinforzoFrpCA(s, m, StrisciaIniFrp(0), -1.0), 0.0);
    auto senzaEc = r;
    senzaEc.Ec = 0;
    EXPECT_EQ(DeformazioneInizialeRinforzoFrpCA(s, m, senzaEc, -1.0), 0.0);
}

TEST(DominioFrpIniziale, PuntoANNulloConESenzaDeformazioneIniziale)
{
    const auto s = SezioneIniFrp();
    const auto m = MaterialiIniFrp();
    // The concrete crushes first in both: the strip at 5.914 ‰ beyond ε0
    // (6.563 ‰ without it); MRd 23354.53 daNm against 24643.34 daNm. (With
    // ε0 scaled by the distance to the centroid in the concrete's fields,
    // as the strain fields once took it, 22902 daNm: the strip's strain
    // fell from 8 to 7.42 ‰ where the concrete starts to govern.)
    const auto con = DominioNMRinforzoFrpCA(s, m, StrisciaIniFrp(-600000));
    const auto senza = DominioNMRinforzoFrpCA(s, m, StrisciaIniFrp(0));
    EXPECT_NEAR(MomentoNNulloIniFrp(con, -1), -23354.53, 0.003 * 23354.53);
    EXPECT_NEAR(MomentoNNulloIniFrp(senza, -1), -24643.34, 0.003 * 24643.34);
    // The other half (top stretched, no strip there) is the same curve.
    EXPECT_NEAR(MomentoNNulloIniFrp(con, 1), MomentoNNulloIniFrp(senza, 1), 1e-6);
    // A moment at bonding of the other sign leaves the strips' half alone.
    const auto opposto = DominioNMRinforzoFrpCA(s, m, StrisciaIniFrp(600000));
    EXPECT_NEAR(MomentoNNulloIniFrp(opposto, -1), MomentoNNulloIniFrp(senza, -1), 1e-6);
}

namespace {

// The radius of a closed curve about the origin along direction a.
double RaggioIniFrp(const std::vector<TPuntoDominioCA>& c, double a)
{
    const double ux = std::cos(a), uy = std::sin(a);
    double best = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& p = c[i];
        const auto& q = c[(i + 1) % c.size()];
        const double ex = q.X - p.X, ey = q.Y - p.Y, den = ux * ey - uy * ex;
        if (std::fabs(den) < 1e-12)
            continue;
        const double t = (p.X * ey - p.Y * ex) / den, s = (p.X * uy - p.Y * ux) / den;
        if (t > 0 && s >= -1e-9 && s <= 1 + 1e-9)
            best = std::max(best, t);
    }
    return best;
}

} // namespace

// The slice routine without strips against the section engine's own
// biaxial domain, on a section whose bars make the signs tell: every
// direction within 1 %.
TEST(DominioFrpIniziale, FettaSenzaStrisceComeIlDominioDelMotore)
{
    quarnet::TSezioneNew s = SezioneIniFrp();
    s.Ferri.push_back({-11.f, 21.f, 12, 12.f});
    s.Ferri.push_back({11.f, 0.f, 20, 20.f});
    const auto m = MaterialiIniFrp();
    for (double N : {0.0, 60000.0, -20000.0}) {
        SCOPED_TRACE(N);
        const auto mio = DominioMxMyRinforzoFrpCA(s, m, TRinforzoFrpDominioCA{}, N, 48);
        const auto motore = DominioMxMySezioneCA(s, m, N, 144).Punti;
        ASSERT_EQ(mio.size(), 48u);
        for (const auto& p : mio) {
            const double r = std::hypot(p.X, p.Y), a = std::atan2(p.Y, p.X);
            EXPECT_NEAR(r, RaggioIniFrp(motore, a), 0.01 * r) << "a = " << a;
        }
    }
    EXPECT_THROW(DominioMxMyRinforzoFrpCA(s, m, TRinforzoFrpDominioCA{}, 1e7, 48), vantor::EMovra);
    // A lightly reinforced beam (4 phi 14 at the corners): the corners of
    // the slice where the engine's curve turns fastest.
    quarnet::TSezioneNew t;
    t.Poligoni = s.Poligoni;
    for (float x : {-11.f, 11.f})
        for (float y : {-21.f, 21.f})
            t.Ferri.push_back({x, y, 14, 14.f});
    const auto mio = DominioMxMyRinforzoFrpCA(t, m, TRinforzoFrpDominioCA{}, 0, 72);
    const auto motore = DominioMxMySezioneCA(t, m, 0, 144).Punti;
    for (const auto& p : mio) {
        const double r = std::hypot(p.X, p.Y), a = std::atan2(p.Y, p.X);
        EXPECT_NEAR(r, RaggioIniFrp(motore, a), 0.01 * r) << "a = " << a;
    }
}

// The slice with the strip at N = 0: along x it is the N-M curve's point
// (the script's 23354.53 daNm with ε0, 24643.34 without); along the skew
// axis of the script (compressed side at 135°) |M| = 16130.76 daNm in the
// direction 170.28° with ε0, 17903.31 daNm at 170.90° without.
TEST(DominioFrpIniziale, FettaConLaStriscia)
{
    const auto s = SezioneIniFrp();
    const auto m = MaterialiIniFrp();
    struct TCaso {
        double M0, MRd, Mobliquo, direzione;
    } casi[] = {{-600000, 23354.53, 16130.76, 170.281}, {0, 24643.34, 17903.31, 170.900}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.M0);
        const auto f = DominioMxMyRinforzoFrpCA(s, m, StrisciaIniFrp(k.M0), 0, 72);
        // The bottom stretched: Mx negative, along the x axis.
        EXPECT_NEAR(RaggioIniFrp(f, std::numbers::pi), k.MRd, 0.005 * k.MRd);
        const double a = k.direzione * std::numbers::pi / 180;
        EXPECT_NEAR(RaggioIniFrp(f, a), k.Mobliquo, 0.01 * k.Mobliquo);
        // The top stretched, no strip there: the bare section's.
        const auto nudo = DominioMxMyRinforzoFrpCA(s, m, TRinforzoFrpDominioCA{}, 0, 72);
        EXPECT_NEAR(RaggioIniFrp(f, 0), RaggioIniFrp(nudo, 0), 1e-6 * RaggioIniFrp(nudo, 0));
        EXPECT_GT(RaggioIniFrp(f, std::numbers::pi), 1.5 * RaggioIniFrp(nudo, std::numbers::pi));
    }
    // The outer of the two where the strip gives less.
    const std::vector<TPuntoDominioCA> a{{1, 0, 1}, {0, 1, 1}, {-1, 0, 1}, {0, -1, 1}};
    const std::vector<TPuntoDominioCA> b{{2, 0, 2}, {0, 0.5, 2}, {-0.5, 0, 2}, {0, -0.5, 2}};
    const auto inv = InviluppoPolareDominioCA(a, b);
    ASSERT_EQ(inv.size(), 4u);
    EXPECT_NEAR(inv[0].X, 2, 1e-12);
    EXPECT_NEAR(inv[1].Y, 1, 1e-12);
    EXPECT_NEAR(inv[2].X, -1, 1e-12);
}
