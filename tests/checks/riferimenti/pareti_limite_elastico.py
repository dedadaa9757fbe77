#!/usr/bin/env python3
"""Bending in the plane of class "N" (non-dissipative) RC walls by the
elastic limit, for test_pareti_ca.cpp (PareteCA.ClasseNLimiteElastico) and
test_pareti_progetto.cpp (ProgettoPareti.ClasseNFinoAlLimiteElastico) and
test_pareti_nuclei.cpp (NucleiPareti.SezioneUnicaAlLimiteElastico: one wall as
a core's section, the same bars).

NTC 2018 §7.2.2 and §7.4.1: a structure of non-dissipative behaviour keeps
its members within the elastic range, the bending capacity the moment of
first yield; §4.1.2.3.4.1 and §4.1.2.3.4.2: plane sections, concrete
parabola-rectangle sigma = fcd [1 - (1 - eps/eps_c2)^2] (no tension), bars
elastic to eps_yd = fyd/Es and plastic beyond (no hardening). The first
yield plane carries N with the most tensioned bar at -eps_yd and the
compressed edge within eps_c2 = 2 per mille; where that would crush the edge
beyond eps_c2, the edge at eps_c2 with the bars still elastic (a heavily
compressed wall). The damage state and an assessment (Circolare 2019
C8.7.2) keep the ultimate capacity (sezione_parete_ca.mrd: eps_cu 3.5 per
mille, eps_ud), and so does a class "N" wall under the Eurocodes or a code
older than D.M. 2008: the rule of the spans, first yield of a
non-dissipative structure's members under D.M. 2008 and NTC 2018 only.

The concrete is integrated over the strain in closed form (Gauss-Legendre,
exact for the parabola), the search over the planes by bisection on N; units daN, cm. Moments about the
middle of the section, the axial force positive in compression.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
from sezione_parete_ca import mrd  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_ca.cpp", "tests/checks/test_pareti_progetto.cpp",
            "tests/checks/test_pareti_nuclei.cpp")

EC2 = 0.002


def A1(fi):
    return math.pi * (fi / 20.0) ** 2


def forze(h, b, bars, fcd, fyd, Es, e_top, kappa):
    """N and M (about h/2) of the plane eps(y) = e_top - kappa (h - y)."""
    def sc(e):
        if e <= 0:
            return 0.0
        return fcd if e >= EC2 else fcd * (1.0 - (1.0 - e / EC2) ** 2)
    if kappa < 1e-14:
        N, M = sc(e_top) * b * h, 0.0
    else:
        # Over the strain: y(e) = h - (e_top - e)/kappa, dy = de/kappa; the
        # compressed part from e = max(e_bot, 0) to e_top, within the
        # parabola (e_top <= eps_c2): a cubic in e, exact by three-point
        # Gauss-Legendre.
        e0, e1 = max(e_top - kappa * h, 0.0), e_top
        N = M = 0.0
        if e1 > e0:
            g = [(-math.sqrt(0.6), 5 / 9), (0.0, 8 / 9), (math.sqrt(0.6), 5 / 9)]
            for (xi, w) in g:
                e = 0.5 * (e0 + e1) + 0.5 * (e1 - e0) * xi
                y = h - (e_top - e) / kappa
                f = sc(e) * b / kappa * 0.5 * (e1 - e0) * w
                N += f
                M += f * (y - h / 2)
    for (yb, A) in bars:
        eb = e_top - kappa * (h - yb)
        sb = max(-fyd, min(fyd, Es * eb))
        N += sb * A
        M += sb * A * (yb - h / 2)
    return N, M


def my(N, h, b, bars, fcd, fyd, Es):
    """First-yield moment under N (None when N lies outside the planes)."""
    eyd = fyd / Es
    yl = min(yb for yb, _ in bars)
    d = h - yl

    def piano(u):
        # u in [0, 1]: the lowest bar at -eyd, the edge from -eyd to eps_c2;
        # u in [1, 2]: the edge at eps_c2, the lowest bar from -eyd to eps_c2.
        if u <= 1:
            et = -eyd + u * (EC2 + eyd)
            return et, (et + eyd) / d
        eb = -eyd + (u - 1) * (EC2 + eyd)
        return EC2, (EC2 - eb) / d

    def f(u):
        return forze(h, b, bars, fcd, fyd, Es, *piano(u))[0] - N

    lo, hi = 0.0, 2.0
    if f(lo) > 0 or f(hi) < 0:
        return None
    for _ in range(60):
        mid = 0.5 * (lo + hi)
        if f(mid) > 0:
            hi = mid
        else:
            lo = mid
    et, k = piano(0.5 * (lo + hi))
    return forze(h, b, bars, fcd, fyd, Es, et, k)[1], 0.5 * (lo + hi) <= 1


def righe(a, b, s):
    """Rows evenly from a to b, at most s apart."""
    k = max(1, math.ceil((b - a) / s - 1e-9))
    return [a + (b - a) * j / k for j in range(k + 1)]


# --- 1. A given layout: 300 x 30 cm, C25/30, B450C (Es 2.1e6, eps_ud 0.0675),
# cover 3 cm, horizontal bars 10 mm: the vertical rows' axis at 3 + 1.0 + 0.6
# = 4.6 cm from the ends, 12 mm bars at most 20 cm apart: 16 rows of two.
L, t = 300.0, 30.0
fcd, fyd = 0.85 * 250 / 1.5, 4500 / 1.15
Es, eud = 2.1e6, 0.0675
a = 3.0 + 1.0 + 0.6
n = 0
while (L - a) / (n + 1) > 20:
    n += 1
rows = [a + j * (L - 2 * a) / (n + 1) for j in range(n + 2)]
print(f"given layout: {len(rows)} rows of 2 x 12 mm, spacing {(L - 2 * a) / (n + 1):.5f}")
atteso("rows", len(rows), 16, 1e-9)
bars = [(y, 2 * A1(12)) for y in rows]
casi = [(60000.0, 2.0e7), (0.0, 1.4e7), (-40000.0, 8.0e6), (500000.0, 5.2e7)]
for i, (N, M) in enumerate(casi):
    Mu, x = mrd(N, L, t, bars, fcd, fyd, Es, eud, 1.0)
    My, snervata = my(N, L, t, bars, fcd, fyd, Es)
    print(f"N {N:9.0f} M {M:.3e}: ultimate MRd {Mu:.1f} factor {Mu / M:.6f}; "
          f"first yield My {My:.1f} factor {My / M:.6f} ({'bar yields' if snervata else 'edge at eps_c2'})")
    atteso("MRd", Mu, [26281287.4, 19317639.5, 14275209.3, 54900681.7], 70)
    atteso("My", My, [18194813.1, 11852412.1, 7350626.5, 48632863.8], 50)
# A lesser moment the elastic limit holds: N 60000, M 1.5e7.
My, _ = my(60000.0, L, t, bars, fcd, fyd, Es)
print(f"N 60000 M 1.5e7: factor {My / 1.5e7:.6f}")
atteso("factor", My / 1.5e7, 1.212988, 5e-6)

# The same wall with its vertical bars designed by the uniform layout: the
# rows at most 30 cm apart from the least diameter's inset (3 + 1.0 + 0.5 =
# 4.5 cm), the diameter grown from 10 mm in 2 mm steps until the factor
# exceeds 1.001, N 60000, M 2.0e7.
c = 3.0 + 1.0 + 0.5
n = 0
while (L - c) / (n + 1) > 30:
    n += 1
rows_u = [c + j * (L - 2 * c) / (n + 1) for j in range(n + 2)]
for elastico in (False, True):
    for fi in range(10, 28, 2):
        b_u = [(y, 2 * A1(fi)) for y in rows_u]
        M = my(60000.0, L, t, b_u, fcd, fyd, Es)[0] if elastico else mrd(60000.0, L, t, b_u, fcd, fyd, Es, eud, 1.0)[0]
        if M / 2.0e7 > 1.001:
            break
    As = 2 * len(rows_u) * A1(fi)
    print(f"uniform design, {'class N' if elastico else 'class B'}: {len(rows_u)} rows of 2 x {fi} mm, "
          f"As {As:.4f}, factor {M / 2.0e7:.6f}")
    atteso("fi", fi, [12, 16], 1e-9)
    atteso("As", As, [24.8814, 44.2336], 1e-3)
    atteso("factor", M / 2.0e7, [1.05773, 1.03830], 5e-5)

# --- 2. The storey design of a non-seismic wall (its uniform rows): 300 x 30,
# C25/30, B450C (Es 2.0e6), cover 3 cm, 8 mm horizontal bars (the rows' axis
# at 3 + 0.8 + phi/2 from the ends), 10 mm bars, the rows at most 30 cm
# apart and at least 0.2 % of the section (18 cm2, NTC 2018 §4.1.6.1.4);
# the widest spacing (1 cm steps down from 30) whose rows hold N 60000
# (and 150000), M 2.0e7.
Es2 = 2.0e6
Mdes = 2.0e7


def progetto(elastico, fi=10):
    a = 3.0 + 0.8 + fi / 20
    for s in range(30, 9, -1):
        r = righe(a, L - a, s)
        As = 2 * len(r) * A1(fi)
        if As < 0.002 * L * t - 1e-9:
            continue
        b = [(y, 2 * A1(fi)) for y in r]
        f = []
        for N in (60000.0, 150000.0):
            M = my(N, L, t, b, fcd, fyd, Es2)[0] if elastico else mrd(N, L, t, b, fcd, fyd, Es2, 0.0675, 1.0)[0]
            f.append(M / Mdes)
        if min(f) >= 1.0:
            return s, len(r), As, min(f), b
    return None


for elastico in (False, True):
    s, nr, As, f, b = progetto(elastico)
    M60 = (my(60000.0, L, t, b, fcd, fyd, Es2)[0] if elastico
           else mrd(60000.0, L, t, b, fcd, fyd, Es2, 0.0675, 1.0)[0])
    print(f"design {'class N (first yield)' if elastico else 'class B (ultimate)'}: spacing {s} rows {nr} "
          f"As {As:.4f} factor {f:.6f}; at N 60000 {M60:.1f}")
    atteso("rows", nr, [15, 28], 1e-9)
    atteso("As", As, [23.5619, 43.9823], 1e-3)
    atteso("M60", M60, [20432211.6, 20079562.5], 50)
    if not elastico:
        My0 = my(60000.0, L, t, b, fcd, fyd, Es2)[0]
        print(f"  the class B rows at first yield: My {My0:.1f} factor {My0 / Mdes:.6f} (fails as class N)")
        atteso("My0", My0, 14773922.2, 50)
