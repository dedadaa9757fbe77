#!/usr/bin/env python3
"""Hand figures of the deflection line of a beam with its shear deformation
(test_statica.cpp, DeformataConDeformazioneATaglio).

Beam of L = 400 cm, E = 300000, G = 125000 daN/cm², 30 x 50 cm bending in
its strong plane, shear area 5/6 of the section (Timoshenko beam; the shear
deformation of a rectangle, as in EN 1992-1-1 6.2 and the usual 5/6 factor
of the elastic theory). A load q = 5 daN/cm down, uniform or growing from 0
at the start to q at the end. Midspan deflection by virtual work with
bending and shear, w = int M m / EI + int V v / (G As), the unit load at
L/2 on the simply supported beam (m = x/2 up to L/2, v = +-1/2), the
moments M of the actual beam:
  simply supported, uniform:       5 q L^4/(384 EI) + q L^2/(8 G As)
  simply supported, triangular:    5 q L^4/(768 EI) + q L^2/(16 G As)
  fixed-fixed, uniform:            q L^4/(384 EI) + q L^2/(8 G As)
(the fixed ends' moments q L^2/12 take away (M1 + M2) L^2/(16 EI) and
nothing from the shear part). Checked here by integrating the same work.
"""
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/corlin/test_statica.cpp",)

E, G, B, H, L, q = 300000.0, 125000.0, 30.0, 50.0, 400.0, 5.0
EI = E * B * H ** 3 / 12
GA = G * B * H * 5.0 / 6.0
atteso("luce", L, 400)
atteso("carico", q, 5)

x = np.linspace(0.0, L, 80001)
m = np.where(x < L / 2, x / 2, (L - x) / 2)
v = np.where(x < L / 2, 0.5, -0.5)


def integra(f):
    return np.trapezoid(f, x) if hasattr(np, "trapezoid") else np.trapz(f, x)


def freccia(M, V):
    return integra(M * m) / EI + integra(V * v) / GA


# Simply supported, uniform.
M = q * x * (L - x) / 2
V = q * (L / 2 - x)
w1 = 5 * q * L ** 4 / (384 * EI) + q * L ** 2 / (8 * GA)
assert abs(freccia(M, V) - w1) < 1e-8
# Simply supported, triangular (0 at the start, q at the end).
M = q * L * x / 6 - q * x ** 3 / (6 * L)
V = q * L / 6 - q * x ** 2 / (2 * L)
w2 = 5 * q * L ** 4 / (768 * EI) + q * L ** 2 / (16 * GA)
assert abs(freccia(M, V) - w2) < 1e-8
# Fixed-fixed, uniform: end moments q L^2 / 12 (symmetry).
M = q * x * (L - x) / 2 - q * L ** 2 / 12
V = q * (L / 2 - x)
w3 = q * L ** 4 / (384 * EI) + q * L ** 2 / (8 * GA)
assert abs(freccia(M, V) - w3) < 1e-8

atteso("appoggiata, uniforme", -w1, -0.0184178, 1e-7)
atteso("appoggiata, triangolare", -w2, -0.0092089, 1e-7)
atteso("incastrata, uniforme", -w3, -0.0041956, 1e-7)
# The same with the bending stiffness halved by a cracked set (the shear
# stiffness G As as it is): the bending parts double.
EI0 = EI
EI = EI0 / 2
c1 = 5 * q * L ** 4 / (384 * EI) + q * L ** 2 / (8 * GA)
c2 = 5 * q * L ** 4 / (768 * EI) + q * L ** 2 / (16 * GA)
c3 = q * L ** 4 / (384 * EI) + q * L ** 2 / (8 * GA)
atteso("fessurata: appoggiata, uniforme", -c1, -0.0361956, 1e-7)
atteso("fessurata: appoggiata, triangolare", -c2, -0.0180978, 1e-7)
atteso("fessurata: incastrata, uniforme", -c3, -0.0077511, 1e-7)
a = L / 4
c4 = q * a * (L ** 3 - 2 * L * a ** 2 + a ** 3) / (24 * EI) + q * a * (L - a) / (2 * GA)
atteso("fessurata: appoggiata, uniforme, a un quarto", -c4, -0.0258133, 1e-7)
EI = EI0

# A quarter of the span, simply supported and uniform: the elastic line
# q a (L^3 - 2 L a^2 + a^3)/(24 EI) plus the shear's q a (L - a)/(2 G As).
a = L / 4
w4 = q * a * (L ** 3 - 2 * L * a ** 2 + a ** 3) / (24 * EI) + q * a * (L - a) / (2 * GA)
atteso("appoggiata, uniforme, a un quarto", -w4, -0.0131467, 1e-7)
# The shear part of the uniform cases, 0.00064 cm, is what the bending-only
# line left out.
assert abs(q * L ** 2 / (8 * GA) - 0.00064) < 1e-12
