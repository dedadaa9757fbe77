#!/usr/bin/env python3
"""Hand figures of the actions at the support faces on a two-span strip
(tests/modules/pendrel/test_pdl_verifiche.cpp, PdlVerifiche.DueCampateAlFiloAppoggio).

Two equal spans L = 4.0 m on three simple supports, 300, 350 and 300 mm
wide, under q = 5 kN/m (5 daN/cm): end reaction 3qL/8, support moment
-qL^2/8; M(x) = R1 x - q x^2 / 2, V(x) = R1 - q x along span 1 (daN, cm),
span 2 its mirror. The end sections are taken at the support face
(EN 1992-1-1 5.3.2.2(4)) by straight interpolation towards the
neighbouring of the nine sections, L/8 = 500 mm away: a + (b - a) s / p,
s the half support width.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche.cpp",)

q = 5.0  # daN/cm
L = 400.0  # cm
R1 = 3 * q * L / 8
p = L / 8 * 10  # section spacing, mm


def M(x):
    return R1 * x - q * x * x / 2


def V(x):
    return R1 - q * x


def faccia(s, a, b):
    return a + (b - a) * s / p if p > s else a


assert R1 == 750.0  # 3qL/8, daN
assert M(L) == -100000.0  # -qL^2/8, daN·cm
# start of span 1: 300 mm wide, s = 150
atteso("M filo iniziale", faccia(150, M(0), M(L / 8)), 9375.0)
atteso("V filo iniziale", faccia(150, V(0), V(L / 8)), 675.0)
# central support, 350 mm wide, s = 175: span 1 end, span 2 start (mirror)
Mc = faccia(175, M(L), M(7 * L / 8))
Vc = faccia(175, V(L), V(7 * L / 8))
atteso("M filo centrale", Mc, -80312.5)
atteso("V filo centrale", Vc, -1162.5)
# the casting-phase resistances a precast panel must give: 1.05 times the
# face values, truncated
atteso("M richiesto centrale", int(1.05 * Mc), -84328)
atteso("V richiesto centrale", int(1.05 * abs(Vc)), 1220)
atteso("M richiesto in campata", int(1.05 * M(3 * L / 8)), 59062)
# mid-span section, a plain copy of the node-axis value
atteso("M in mezzeria", M(L / 2), 50000.0)
