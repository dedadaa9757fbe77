#!/usr/bin/env python3
"""Service settlements of foundation beams and rafts, by hand.

Each point: w = p/k (Winkler modulus k of the analysis, the immediate part)
plus the consolidation of the layered column under a loaded area L x B
(NTC 2018 6.4.2.2, EN 1997-1 6.6.2):
  w_c = f * sum(h * d_sigma_z / E) over sub-layers of h = Sp / round(Sp/20)
  from the base (depth s) down to the influence depth, 1.3 B for a square,
  6 B otherwise; f = 1 + 0.2 log10(t / 0.1) (Schmertmann 1978, creep);
  d_sigma_z at the sub-layer centre under the centre of the area by
  Boussinesq (1885), 3 Q z^3 / (2 pi R^5), the pressure lumped into
  10 x round(L / (B/10)) point loads; cohesive layers with Eedo, others E.
The exact uniform-rectangle stress (Holl 1940, corner formula x 4) is printed
beside it to show the lumping error.
Differential settlement (NTC 2018 6.4.2.2): the largest and the smallest
total of the points, their plan distance d, allowed difference
d * millesimi / 1000, ratio allowed / difference.
Damage-limit residual settlement of a raft (NTC 2018 7.11.5.3.1):
u = (s/k)/(1 - s/s_lim), residual u - s/k, mm, ratio allowed/residual
truncated to two decimals.
Values copied into tests/checks/test_cedimenti_servizio.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_cedimenti_servizio.cpp", "tests/checks/test_fondazioni_verifica.cpp", "tests/checks/test_platea_cedimenti.cpp")

from math import pi, sqrt, log10, atan, floor, hypot

# Column: sand 150 cm (E 200), then a clay 1000 cm (Eedo 80, cohesive).
layers = [(150.0, 200.0), (1000.0, 80.0)]
s = 50.0            # base depth below the top of the column
t = 10.0            # years
k = 2.5             # daN/cm^3


def rnd(x):
    return floor(x + 0.5)


def dsz_points(z, L, B, q):
    nB = 10
    nL = max(int(rnd(L / (B / 10))), 1)
    Q = q * B * L / (nB * nL)
    tot = 0.0
    for i in range(1, nB + 1):
        x = B / 2 - B / (2 * nB) - (i - 1) * B / nB
        for j in range(nL):
            y = L / 2 - L / (2 * nL) - j * L / nL
            R = sqrt(x * x + y * y + z * z)
            tot += 3 * Q * z ** 3 / (2 * pi * R ** 5)
    return tot


def dsz_exact(z, L, B, q):
    a, b = B / 2, L / 2
    R = sqrt(a * a + b * b + z * z)
    I = (a * b * z / R * (1 / (a * a + z * z) + 1 / (b * b + z * z)) + atan(a * b / (z * R))) / (2 * pi)
    return 4 * q * I


def consolidation(L, B, q, exact=False):
    f = 1 + 0.2 * log10(t / 0.1)
    zi = 1.3 * B if abs(B - L) <= 0.01 else 6.0 * B
    w = 0.0
    top = 0.0
    for sp, E in layers:
        n = max(int(rnd(sp / 20)), 1)
        h = sp / n
        bottom = top + sp
        if s <= bottom:
            for j in range(n):
                z = top + h / 2 + j * h
                if z > s + zi:
                    break
                if z >= s:
                    d = (dsz_exact if exact else dsz_points)(z - s, L, B, q)
                    w += f * h * d / E
        top = bottom
    return w


print("f = %.6f" % (1 + 0.2 * log10(t / 0.1)))
for (L, B, q) in [(100.0, 100.0, 1.2), (50.0, 100.0, 0.8), (100.0, 100.0, 0.5)]:
    print("L %.0f B %.0f p %.2f: immediate %.6f consolidation %.6f cm (exact rectangle %.6f)"
          % (L, B, q, q / k, consolidation(L, B, q), consolidation(L, B, q, True)))
    atteso("immediate", q / k, [0.48, 0.32, 0.2], 1e-06)
    atteso("consolidation", consolidation(L, B, q), [0.753853, 0.524801, 0.314105], 5.05e-07)

# Three raft points, 1 m squares: A (0, 0) p 1.2, B (300, 400) p 0.5, C (100, 0) p 0.8.
pts = [((0.0, 0.0), 1.2), ((300.0, 400.0), 0.5), ((100.0, 0.0), 0.8)]
tot = [(q / k + consolidation(100.0, 100.0, q), xy) for xy, q in pts]
wmax = max(tot)
wmin = min(tot)
d = hypot(wmax[1][0] - wmin[1][0], wmax[1][1] - wmin[1][1])
for mill in (4, 1):
    allowed = d * mill / 1000
    print("millesimi %d: largest %.6f smallest %.6f distance %.3f allowed %.6f difference %.6f ratio %.6f"
          % (mill, wmax[0], wmin[0], d, allowed, wmax[0] - wmin[0], allowed / (wmax[0] - wmin[0])))
    atteso("largest", wmax[0], [1.233853, 1.233853], 5.05e-07)
    atteso("smallest", wmin[0], [0.514105, 0.514105], 5.05e-07)
    atteso("distance", d, [500, 500], 0.0005)
    atteso("difference", wmax[0] - wmin[0], [0.719747, 0.719747], 5.05e-07)
    atteso("ratio", allowed / (wmax[0] - wmin[0]), [2.778753, 0.694688], 5.05e-07)

# Damage limit: sigma 1.0, qd 3.0 (2.3 qd = 6.9 with approach 2 only), k 2, allowed 10 mm.
for sig, slim in ((1.0, 3.0), (1.0, 6.9), (2.0, 3.0)):
    kk, amm = 2.0, 10.0
    u = (sig / kk) / (1 - sig / slim) * 10
    ur = u - sig / kk * 10
    cs = floor(amm / ur * 100) / 100
    print("SLD s %.2f s_lim %.2f: u %.6f mm residual %.6f mm ratio %.2f" % (sig, slim, u, ur, cs))
    atteso("u", u, [7.5, 5.847458, 30], 3e-05)
    atteso("mm residual", ur, [2.5, 0.847458, 20], 2e-05)
    atteso("mm ratio", cs, [None, 11.8, 0.5], 1.18e-05)

# A raft's whole plan, 1000 x 900 cm (the equivalent rectangle of the walls
# example's raft), on the same column: the influence depth 6 B reaches past
# the column's foot, so every sub-layer of both strata counts; the lumping is
# 10 x round(1000 / 90) = 10 x 11 point loads.
for q in (0.686, 1.0):
    print("raft plan L 1000 B 900 p %.3f: immediate %.6f consolidation %.6f cm (exact rectangle %.6f)"
          % (q, q / k, consolidation(1000.0, 900.0, q), consolidation(1000.0, 900.0, q, True)))
    atteso("immediate", q / k, [0.2744, 0.4], 1e-06)
    atteso("consolidation", consolidation(1000.0, 900.0, q), [7.631664, 11.124874], 5.05e-07)
