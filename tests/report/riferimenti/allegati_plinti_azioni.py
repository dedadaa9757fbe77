#!/usr/bin/env python3
"""Hand reference of test_allegati_plinti_azioni.cpp: the base resultant and
the pile loads of a square cap on four piles under one ultimate combination.

Cap: four piles on a circle of radius Ra = 100*sqrt(2) cm (at x, y = +-100 cm),
pile radius Rp = 30 cm, edge R = 20 cm, height H = 100 cm, reinforced
concrete 2500 daN/m3 = 0.0025 daN/cm3.
Column: N = 200 000 daN, Mx = 15 000 daN*m, My = 30 000 daN*m, Tx = 2 000 daN.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_allegati_plinti_azioni.cpp",)

import math

Ra, Rp, R, H = 100 * math.sqrt(2), 30.0, 20.0, 100.0
N, Mx, My, Tx, Ty = 200000.0, 15000.0, 30000.0, 2000.0, 0.0

# Outline of the cap: the square whose sides lie Rp + R beyond the piles.
B = Ra + (Rp + R) / math.cos(math.pi / 4)
lato = 2 * round(B * math.cos(math.pi / 4))
W = lato * lato * H * 0.0025                      # own weight, daN
print("lato", lato, "W", W)

# Resultant at the base (equilibrium of the body; moments daN*cm):
# the column's moments plus the shear times the height.
Nb = N + W
Mxb = 100 * Mx - H * Ty
Myb = 100 * My + H * Tx
ex, ey = Myb / Nb, Mxb / Nb
print("Nb", Nb, "Mxb", Mxb, "Myb", Myb, "ex", ex, "ey", ey)
atteso("Nb", Nb, 222500, 0.223)
atteso("Mxb", Mxb, 1500000, 1.5)
atteso("Myb", Myb, 3200000, 3.2)
atteso("ex", ex, 14.382022, 5.05e-07)
atteso("ey", ey, 6.741573, 5.05e-07)

# Rigid cap on point piles (all pressed): P = N/n + N*xr*x/sum x^2 + N*yr*y/sum y^2,
# the resultant at (xr, yr) = (ex, -ey).
pali = [(-100, 100), (100, 100), (100, -100), (-100, -100)]
sx2 = sum(x * x for x, _ in pali)
sy2 = sum(y * y for _, y in pali)
for i, (x, y) in enumerate(pali, 1):
    P = Nb / 4 + Nb * ex * x / sx2 + Nb * (-ey) * y / sy2
    print("palo", i, P)
    atteso("P", P, [43875, 59875, 67375, 51375], 0.0674)
