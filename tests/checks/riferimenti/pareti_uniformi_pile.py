#!/usr/bin/env python3
"""Hand values of uniform vertical bars over a pile of separate storey
records (test_pareti_inviluppi_aperture.cpp, PianiSeparatiComeIPannelli).

The pile of pareti_uniformi_pannelli.py (three 300 cm storeys, wall
400 x 30, cover 3 cm, critical zone the first storey, a door in each) kept
as three storey records instead of the panels of one: the same rules give
the same bars. NTC 2018 §7.4.6.2.4 (1 % in the critical zone, rows at most
30 cm apart), §4.1.6.1.4 (0.2 % elsewhere); "uniform diameters": a lower
storey never thinner than a storey above of the same thickness; "uniform
spacings": no storey's rows farther apart than the pile's closest. The end
rows inside the provisional 8 mm horizontal bars that close round them, at
cover + 0.8 + half a bar from the pier's ends (EN 1992-1-1 9.6.3(1) with
4.4.1.1(1), NTC 2018 §4.1.6.1.3); the section engine lays the rows from a
largest spacing measured over L - inset.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_inviluppi_aperture.cpp",)

C = 3.0
T = 30.0
SMAX = 30.0
FIH = 8  # the provisional horizontal bars (mm)


def righe(L, fi, rho):
    a = 2 * math.pi * (fi / 20.0) ** 2          # one row, both faces
    inset = C + FIH / 10 + fi / 20.0
    n_area = math.ceil(rho * L * T / a - 1e-12)
    n_passo = math.ceil((L - inset) / SMAX - 1e-12) + 1
    n = max(n_area, n_passo, 2)
    return n, (L - 2 * inset) / (n - 1)


# Each storey's own design (largest diameter of its piers), bottom first.
own = [(14, 24), (14, 26), (10, 16)]
floors = [max(max(p) for p in own[i + 1:]) if i + 1 < len(own) else 0 for i in range(len(own))]
atteso("floor storey 1", floors[0], 26)
atteso("floor storey 2", floors[1], 16)
n, s = righe(100, 26, 0.01)
atteso("storey 1 pier 1 rows", n, 5)
atteso("storey 1 pier 1 spacing", s, 22.45, 1e-4)
n, s = righe(200, 26, 0.01)
atteso("storey 1 pier 2 rows", n, 8)
atteso("storey 1 pier 2 spacing", s, 27.114286, 1e-5)
n, s = righe(100, 16, 0.002)
atteso("storey 2 pier 1 rows", n, 5)
atteso("storey 2 pier 1 spacing", s, 22.7, 1e-4)
# Storey 2's second pier already Ø26 (0.2 %, the 30 cm rule): 8 rows.
n, s = righe(200, 26, 0.002)
atteso("storey 2 pier 2 rows", n, 8)
atteso("storey 2 pier 2 spacing", s, 27.114286, 1e-5)
# Storey 3 keeps its own: Ø10 in the 60 cm pier, Ø16 in the 200 cm one.
n, s = righe(60, 10, 0.002)
atteso("storey 3 pier 1 rows", n, 3)
atteso("storey 3 pier 1 spacing", s, 25.7, 1e-9)
n, s = righe(200, 16, 0.002)
atteso("storey 3 pier 2 rows", n, 8)
atteso("storey 3 pier 2 spacing", s, 27.257143, 1e-5)
# Uniform spacings: storey 1's 100 cm pier at 1 % in Ø14 is the closest.
a14 = 2 * math.pi * 0.7 ** 2
n = math.ceil(0.01 * 100 * T / a14 - 1e-12)
atteso("closest rows", (100 - 2 * (C + FIH / 10 + 0.7)) / (n - 1), 10.111111, 1e-6)
