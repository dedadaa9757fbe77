#!/usr/bin/env python3
"""Hand references of test_fondazioni_ta.cpp: earth thrust with wall friction
and inclined backfill, a plinth and a micropile under allowable stresses.

Units: cm, daN, daN/cm², angles in degrees unless said.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_fondazioni_ta.cpp",)

from math import radians, sin, cos, tan, atan, sqrt, pi, ceil, floor


def coulomb_ka(phi, delta, beta, alpha=0.0):
    """Coulomb active coefficient, wall back at alpha from the vertical,
    backfill at beta, wall friction delta (EN 1997-1 Annex C, C.1; Coulomb
    1776 closed form)."""
    f, d, b, a = map(radians, (phi, delta, beta, alpha))
    num = cos(f - a) ** 2
    root = sqrt(sin(f + d) * sin(f - b) / (cos(d + a) * cos(a - b)))
    return num / (cos(a) ** 2 * cos(d + a) * (1 + root) ** 2)


def mononobe_okabe_ka(phi, delta, beta, theta, psi=90.0):
    """Pseudo-static active coefficient, EN 1998-5 Annex E (E.2), beta <=
    phi - theta; NTC 2018 §7.11.6.2.1 refers to it."""
    f, d, b, t, p = map(radians, (phi, delta, beta, theta, psi))
    num = sin(p + f - t) ** 2
    root = sqrt(sin(f + d) * sin(f - b - t) / (sin(p - t - d) * sin(p + b)))
    return num / (cos(t) * sin(p) ** 2 * sin(p - t - d) * (1 + root) ** 2)


print("-- earth thrust")
print("Ka(30, 20, 10) Coulomb    = %.6f" % coulomb_ka(30, 20, 10))
atteso("10) Coulomb", coulomb_ka(30, 20, 10), 0.340022, 5.05e-07)
print("Ka(30, 20, 0)  Coulomb    = %.6f" % coulomb_ka(30, 20, 0))
atteso("0)  Coulomb", coulomb_ka(30, 20, 0), 0.297314, 5.05e-07)
print("Ka(30, 0, 0)   Rankine    = %.6f" % (tan(radians(45 - 15)) ** 2))
print("Ka(34, 22.667, 15) Coulomb = %.6f" % coulomb_ka(34, 34 * 2 / 3, 15))
atteso("15) Coulomb", coulomb_ka(34, 34 * 2 / 3, 15), 0.309056, 5.05e-07)
kh, kv = 0.10, 0.05
theta = atan(kh / (1 - kv)) * 180 / pi
print("theta kh 0.10 kv 0.05 = %.6f deg" % theta)
atteso("theta kh 0.10 kv 0.05", theta, 6.009006, 5.05e-07)
print("K MO(30, 20, 10, theta) = %.6f" % mononobe_okabe_ka(30, 20, 10, theta))
atteso("theta)", mononobe_okabe_ka(30, 20, 10, theta), 0.439646, 5.05e-07)
# Wall 300 cm high, ground at its head, one sand layer gamma 1800 daN/m3,
# phi 30, delta 20, beta 10, static: the head pressure is 0 (depth 0, no
# surcharge); the foot coefficient takes a level ground.
sv = 1800 * 300 / 1e6
ka_foot = coulomb_ka(30, 20, 0)
p_foot = sv * ka_foot
F = 500 * 300 * p_foot / 2
print("foot: sv %.6f  Ka %.6f  p %.6f  F %.4f  lever %.4f" % (sv, ka_foot, p_foot, F, 300 / 3))
atteso("Ka", ka_foot, 0.297314, 5.05e-07)
atteso("p", p_foot, 0.160549, 5.05e-07)
atteso("F", F, 12041.2112, 5.05e-05)
print("old layer (delta = beta = 0): p %.6f  F %.4f" % (sv / 3, 500 * 300 * sv / 3 / 2))
atteso("old layer (delta = beta = 0): p", sv / 3, 0.18, 1e-06)
atteso("F", 500 * 300 * sv / 3 / 2, 13500, 0.0135)

print("-- plinth, allowable stresses")
# Direct footing 200 x 200 x 60, centred N 60000 daN (own weight not
# added): contact pressure N/B^2, allowable soil pressure 1.2 and 2.0.
N, B = 60000.0, 200.0
sigma = N / B ** 2
print("sigma = %.6f daN/cm2 (above 1.2: code 3; within 2.0)" % sigma)
# Cantilever moment of the direct footing at the column axis (the footing's
# own routine measures from the axis): uniform p on a B-wide strip, arm B/2:
M = sigma * B * (B / 2) ** 2 / 2
print("cantilever M = %.1f daN cm" % M)
# Bearing capacity: global factor 3 (code 1) -> the allowable load is a third
# of the limit load; the safety factor is Qamm / N.
print("global factor: code 1 -> 3.0, code 0 -> 2.0 (judged against 2)")
# Cap on one pile, 2(R+Rp) = 2(20+30) = 100 cm square, cover 5, n 15, centred
# N 100000 daN, As = 2 bars phi 16 a face: uncracked section in compression,
# sigma_c = N / (b h + n (2 As)).
As = 2 * pi * 1.6 ** 2 / 4
b = 100.0
sc = 100000 / (b * b + 15 * 2 * As)
print("one-pile cap: As a face %.6f  sigma_c %.6f  sigma_s %.6f" % (As, sc, 15 * sc))
atteso("one-pile cap: As a face", As, 4.021239, 5.05e-07)
atteso("sigma_c", sc, 9.880801, 5.05e-07)
atteso("sigma_s", 15 * sc, 148.212012, 5.05e-07)

print("-- micropile, allowable stresses")
# Borehole 20 cm, IRS, head 100 cm down, layers 0-500 medium sand (alpha 1.4,
# qs 1.5), 500-2000 sandy gravel (alpha 1.5, qs 2.0); L 1200: 400 + 800 cm.
Qs = pi * 20 * (1.4 * 400 * 1.5 + 1.5 * 800 * 2.0)
Qb = 0.15 * Qs
Qlim = Qs + Qb
print("Qs %.4f  Qb %.4f  Qlim %.4f" % (Qs, Qb, Qlim))
atteso("Qlim", Qlim, 234111.4845, 0.234)
# Tube 88.9 x 8 filled with grout, n 15: centred N a pile.
De, t = 8.89, 0.8
Di = De - 2 * t
Aa = pi * (De ** 2 - Di ** 2) / 4
Ac = pi * Di ** 2 / 4
print("tube A %.6f cm2, core %.6f cm2" % (Aa, Ac))
# The pile's own weight (pi D^2/4 L, 2500 daN/m3) adds to the head load at
# the tip, the governing section.
W = pi * 20 ** 2 / 4 * 1200 * 0.0025
print("pile weight %.6f" % W)
for Np in (25000.0, 100000.0):
    sigc = (Np + W) / (15 * Aa + Ac)
    print("N %.0f: sigma_c %.6f  sigma_s %.6f  cs grout(85) %.6f  cs steel(2400) %.6f  SF soil %.6f"
          % (Np, sigc, 15 * sigc, 85 / sigc, 2400 / (15 * sigc), Qlim / Np))
    atteso("sigma_c", sigc, [74.82146, 291.131158], 5.05e-07)
    atteso("SF soil", Qlim / Np, [9.364459, 2.341115], 5.05e-07)
