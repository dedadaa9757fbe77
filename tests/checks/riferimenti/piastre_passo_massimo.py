#!/usr/bin/env python3
"""Hand references of the greatest spacing of a plate's bars
(tests/checks/test_piastre_verifica.cpp): the user allows up to 40 cm, the
code lets a slab's bars lie at most 2h and 35 cm apart, 25 cm under the
Eurocode rules (EN 1992-1-1 9.3.1.1(3): 2h and 250 mm where the moments
peak, which a plate design by strips cannot tell apart); materials from
tests on an existing building keep the user's spacing.

Units: daN, cm. Concrete C25/30, steel B450C as in piastre_verifica.py,
cover 4 cm. A light moment: each layer is governed by its least steel of
bending (EN 1992-1-1 9.2.1.1(1), 9.3.1.1(1)), the design takes the least
diameter and at it the widest spacing in whole centimetres that gives it,
never wider than the greatest spacing.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_piastre_verifica.cpp",)

import math

fctm = 0.30 * 25 ** (2 / 3) * 10
fyk = 4500.0
B, c = 100.0, 4.0
utente = 40.0


def passo_massimo(norma, h, da_prove):
    if da_prove:
        return utente
    if norma == "EC":
        return min(25.0, 2 * h, utente)
    return min(utente, 35.0, 2 * h)


casi = [
    # (name, code, h, diameter, from tests); the strip design and the
    # check by blocks (whose least steel is that of the outer, deeper layer
    # for both) alike.
    ("D.M. 2018, h 15", "DM2018", 15.0, 12, False),
    ("D.M. 2018, h 50", "DM2018", 50.0, 20, False),
    ("Eurocode, h 50", "EC", 50.0, 20, False),
    ("D.M. 2018, h 15, from tests", "DM2018", 15.0, 12, True),
]
for nome, norma, h, fi, da_prove in casi:
    a1 = math.pi * (fi / 20) ** 2
    d_out = h - c - fi / 20
    d_in = h - c - fi / 10 - fi / 20
    rmin = 0.0 if da_prove else max(0.26 * fctm / fyk, 0.0013)
    # The widest whole-centimetre spacing the least steel of each layer
    # allows (the outer layer asks more: it is deeper), then the greatest.
    s_area = math.floor(a1 * 100 / (rmin * B * d_out)) if rmin > 0 else 1e9
    prima = min(utente, s_area)
    dopo = min(passo_massimo(norma, h, da_prove), s_area)
    print("%-28s least steel outer %.4f inner %.4f cm2/m, phi%d allows %s cm; before %g, now %g cm, %.4f cm2/m"
          % (nome, rmin * B * d_out, rmin * B * d_in, fi, s_area if rmin > 0 else "any", prima, dopo,
             a1 * 100 / dopo))
    atteso("before", prima, [40, 40, 40, 40], 0)
    atteso("now", dopo, [30, 35, 25, 40], 0)
