#!/usr/bin/env python3
"""Service stresses of a wall section compressed over its whole length,
test_pareti_progetto.cpp (ProgettoPareti.SezioneInteramenteCompressa).

Units daN, cm. The section does not crack: the linear elastic stresses of the
homogenised section (NTC 2018 §4.1.2.2.5, steel n = 15 times the concrete),
sigma = N/Ai + M'/Ii (yG - y), with M' = M - N (L/2 - yG) the moment about
the centroid of the moment M given about mid-length; compression positive,
y from the compressed end. For a symmetric layout yG = L/2 and
sigma = N/Ai +- M/Wi, Wi = Ii/(L/2).
Ai = t L + n sum(As), Ii = t L^3/12 + t L (L/2 - yG)^2 + n sum As (yi - yG)^2,
As = 2 bars (both faces).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_progetto.cpp", "tests/checks/test_pareti_aperture_esercizio.cpp")

import math

L, t, n, fi = 300.0, 25.0, 15.0, 12
As = 2 * math.pi * (fi / 20.0) ** 2


def omogenea(pos):
    Ai = t * L + n * As * len(pos)
    yG = (t * L * L / 2 + n * As * sum(pos)) / Ai
    Ii = t * L ** 3 / 12 + t * L * (L / 2 - yG) ** 2 + sum(n * As * (y - yG) ** 2 for y in pos)
    return Ai, yG, Ii


def tensioni(pos, N, M):
    Ai, yG, Ii = omogenea(pos)
    a = N / Ai
    b = (M - N * (L / 2 - yG)) / Ii
    s0, sL = a + b * yG, a - b * (L - yG)
    x = yG + a / b if b > 0 else math.inf
    return max(s0, sL), min(s0, sL), x


simm = [5.0, 20.0, 100.0, 200.0, 280.0, 295.0]
Ai, yG, Ii = omogenea(simm)
W = Ii / (L / 2)
print(f"Ai {Ai:.4f} yG {yG:.4f} Ii {Ii:.2f} Wi {W:.3f}")
assert abs(Ai - 7703.5752) < 1e-4

# Centred load: uniform N/Ai, no neutral axis.
sc, smin, x = tensioni(simm, 200000.0, 0.0)
print(f"N centred: sigma {sc:.6f}")
atteso("sigma N/A", sc, 25.961972, 5.05e-07)
# Eccentricity 10 cm: N/A + M/W, still compressed at the far end.
sc, smin, x = tensioni(simm, 200000.0, 2.0e6)
print(f"e 10: sigma max {sc:.6f} min {smin:.6f} x {x:.4f}")
assert abs(sc - (200000.0 / Ai + 2.0e6 / W)) < 1e-9
atteso("sigma N/A+M/W", sc, 31.047305, 5.05e-07)
atteso("x e 10", x, 915.7896, 5.05e-05)
# A tiny moment (e = 0.0005 cm): the neutral axis far outside the section.
sc, smin, x = tensioni(simm, 200000.0, 100.0)
print(f"e 0.0005: sigma max {sc:.8f}")
atteso("sigma M piccolo", sc, 25.962226, 5.05e-07)
# The limit of the uncracked state: sigma = 0 at the far end, x = L.
Mlim = 200000.0 * W / Ai
sc, smin, x = tensioni(simm, 200000.0, Mlim)
print(f"limit: M {Mlim:.3f} sigma max {sc:.6f} x {x:.6f}")
atteso("M limite", Mlim, 10210527.68, 0.0505)
atteso("sigma limite", sc, 51.923943, 5.05e-07)
# An unsymmetric layout: bars crowded at the far end, centroid moved.
asim = [5.0, 150.0, 270.0, 280.0, 290.0, 295.0]
Ai, yG, Ii = omogenea(asim)
sc, smin, x = tensioni(asim, 200000.0, 1.0e6)
print(f"unsymmetric: yG {yG:.6f} sigma max {sc:.6f} min {smin:.6f}")
assert abs(yG - 151.7177) < 1e-4
atteso("sigma asimmetrica", sc, 29.394697, 5.05e-07)

# The hand pier of the service checks of walls with openings: 80 x 20, five
# rows of two 12 mm bars from 3.6 cm, 18.2 cm apart; N 40 000, M 100 000
# (e = 2.5 cm): compressed over its length, sigma = N/Ai + M/Wi.
L, t = 80.0, 20.0
maschio = [3.6 + 18.2 * j for j in range(5)]
sc, smin, x = tensioni(maschio, 40000.0, 1.0e5)
print(f"pier 80 x 20: sigma max {sc:.6f} min {smin:.6f} x {x:.4f}")
assert smin > 0
atteso("sigma maschio compresso", sc, 26.745376, 5.05e-07)
