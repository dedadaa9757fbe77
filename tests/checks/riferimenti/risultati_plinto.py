#!/usr/bin/env python3
"""Figures the plinth result window shows for the test footing, by hand.

Footing 200 x 180 x 60 cm under a 30 x 30 column set 20 cm off its centre
along x; ultimate axial load N = 1.3 (60000 + column + footing) = 85897.5 daN
(the figure the foundation test checks by hand), of which the footing's own
1.3 x 200 x 180 x 60 x 0.0025 = 7020 daN acts at the centre: the resultant
lies e = (85897.5 - 7020) x 20 / 85897.5 = 18.3655 cm off the centre.

Contact pressure (rigid footing, linear, no uplift: e = 20 < B/6 = 33.3):
    sigma = N/A +- N e / W,  W = By Bx^2 / 6
Cantilevers of the footing (the plinth calculation measures them from the
column axis to the middle of each side, the column's offset added to the
length, and loads them with the pressures rounded to 1/1000 daN/cm2):
    moment of a trapezoid from q_root to q_edge over L, width W:
    M = W L^2 (q_root/2 + (q_edge - q_root)/3)
Units: daN, cm; moments printed in daN m.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_risultati_fondazioni.cpp",)

import math

N = 85897.5
Bx, By, ecol = 200.0, 180.0, 20.0
Wf = 1.3 * Bx * By * 60 * 0.0025
e = (N - Wf) * ecol / N
A = Bx * By
W = By * Bx ** 2 / 6
s_c = N / A
s_max = s_c + N * e / W
print(f"eccentricita'          {e:.4f} cm")          # 18.3655
print(f"pressione massima       {s_max:.6f} daN/cm2")   # 3.700667
atteso("pressione massima", s_max, 3.700667, 5.05e-07)

r = lambda q: round(q * 1000) / 1000
# The cantilevers start from the column axis, the column's own offset
# (20 cm) added to their length.
# Cantilever towards the sides of length Bx (middle at y = +-90): the
# pressure there is the centre's; length sqrt(20^2 + 90^2); width Bx.
L1 = math.hypot(ecol, By / 2)
M1 = Bx * L1 ** 2 * (r(s_c) / 2 + (r(s_c) - r(s_c)) / 3)
print(f"Msd direzione X         {M1 / 100:.2f} daN m")  # 20281.00
atteso("Msd direzione X", M1 / 100, 20281, 0.0203)
# Cantilever towards the loaded side of length By (middle at x = +100):
# length 20 + 100, from the centre's pressure to the edge's; width By.
L2 = ecol + Bx / 2
M2 = By * L2 ** 2 * (r(s_c) / 2 + (r(s_max) - r(s_c)) / 3)
print(f"Msd direzione Y         {M2 / 100:.2f} daN m")  # 42284.16
atteso("Msd direzione Y", M2 / 100, 42284.16, 0.0423)
