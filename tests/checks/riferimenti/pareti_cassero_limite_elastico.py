#!/usr/bin/env python3
"""A class "N" (non-dissipative) block-formwork pier bent in its plane by the
elastic limit, for test_pareti_cassero.cpp (PareteCassero.ClasseNLimiteElastico).

NTC 2018 §7.2.2 and §7.4.1: a non-dissipative structure keeps its members in
the elastic range, the bending capacity the moment of first yield;
§4.1.2.3.4.1 and §4.1.2.3.4.2: plane sections, parabola concrete
sigma = fcd [1 - (1 - eps/eps_c2)^2] with no tension, bars elastic to
eps_yd = fyd/Es and plastic beyond. The first-yield plane carries N with the
most tensioned bar at -eps_yd and the compressed edge within eps_c2 = 2 per
mille; past that, the edge at eps_c2 with the bars still elastic.

The pier of pareti_cassero.py: 270 cm of whole blocks, 12 cores of 15 x 15 cm
at [45 m + 5, 45 m + 20] and [45 m + 25, 45 m + 40] cm (m = 0..5), two bars in
every core at its centre along the wall; C25/30 fcd = 0.85 x 250 / 1.5,
B450C fyd = 4500 / 1.15, Es = 2e6. Moments about the pier's middle (135 cm;
the cores are symmetric about it, no eccentricity of N), compression
positive; daN, cm. Each core's concrete is integrated over the strain in
closed form (three-point Gauss-Legendre, exact for the parabola below
eps_c2); the plane by bisection on N. The ultimate MRd at the same N are the
figures of pareti_cassero.py (15 125 608.1 and 18 612 762.3).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_cassero.cpp",)

EC2 = 0.002
fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
B = 15.0  # a core's width across the wall
YG = 135.0

cores = []
for m in range(6):
    cores += [(45.0 * m + 5, 45.0 * m + 20), (45.0 * m + 25, 45.0 * m + 40)]
YTOP = max(b for _, b in cores)
YLOW = min(0.5 * (a + b) for a, b in cores)
G3 = [(-math.sqrt(0.6), 5 / 9), (0.0, 8 / 9), (math.sqrt(0.6), 5 / 9)]


def area(fi):
    return math.pi * (fi / 20.0) ** 2


def sc(e):
    if e <= 0:
        return 0.0
    return fcd if e >= EC2 else fcd * (1.0 - (1.0 - e / EC2) ** 2)


def forze(bars, e_top, k):
    """N, M of the plane eps(y) = e_top - k (YTOP - y)."""
    N = M = 0.0
    for (a, b) in cores:
        if k < 1e-14:
            N += sc(e_top) * B * (b - a)
            M += sc(e_top) * B * (b - a) * (0.5 * (a + b) - YG)
            continue
        ea, eb = e_top - k * (YTOP - a), e_top - k * (YTOP - b)
        e0, e1 = max(ea, 0.0), eb
        if e1 <= e0:
            continue
        for (xi, w) in G3:
            e = 0.5 * (e0 + e1) + 0.5 * (e1 - e0) * xi
            y = YTOP - (e_top - e) / k
            f = sc(e) * B / k * 0.5 * (e1 - e0) * w
            N += f
            M += f * (y - YG)
    for (y, A) in bars:
        s = max(-fyd, min(fyd, Es * (e_top - k * (YTOP - y))))
        N += s * A
        M += s * A * (y - YG)
    return N, M


def my(N, bars):
    eyd = fyd / Es
    d = YTOP - YLOW

    def piano(u):
        if u <= 1:
            et = -eyd + u * (EC2 + eyd)
            return et, (et + eyd) / d
        eb = -eyd + (u - 1) * (EC2 + eyd)
        return EC2, (EC2 - eb) / d

    lo, hi = 0.0, 2.0
    assert forze(bars, *piano(lo))[0] < N < forze(bars, *piano(hi))[0]
    for _ in range(80):
        mid = 0.5 * (lo + hi)
        if forze(bars, *piano(mid))[0] > N:
            hi = mid
        else:
            lo = mid
    return forze(bars, *piano(0.5 * (lo + hi)))[1]


def barre(fi):
    return [(0.5 * (a + b), 2 * area(fi)) for a, b in cores]


MRd = {50000.0: 15125608.1, 150000.0: 18612762.3}
for N in (50000.0, 150000.0):
    My = my(N, barre(12))
    print(f"12 mm, N {N:.0f}: first yield My {My:.1f} (ultimate MRd {MRd[N]:.1f})")
    atteso("My 12", My, [11240427.5, 15797662.9], 20)

# M = 1.3e7 at both sections: the ultimate check passes with 12 mm (factor
# MRd/M > 1), the first-yield one fails at N 50 000; the design of a class
# "N" pier goes up in 2 mm steps to the first diameter whose My at both
# axial forces exceeds M.
M = 1.3e7
print(f"M {M:.3e}: ultimate 12 mm factor {MRd[50000.0] / M:.6f}, first yield {my(50000.0, barre(12)) / M:.6f}")
atteso("factor 12 N 50000", my(50000.0, barre(12)) / M, 0.864648, 2e-6)
for fi in (12, 14, 16):
    f = min(my(N, barre(fi)) for N in (50000.0, 150000.0)) / M
    print(f"  {fi} mm: least first-yield factor {f:.6f}")
    if f > 1:
        break
atteso("diameter", fi, 14, 1e-9)
atteso("My 14 N 50000", my(50000.0, barre(14)), 13286843.4, 20)
