#!/usr/bin/env python3
"""Hand values of the two wall sections for a wall of two storeys on the
grid lines 3-7, from (100, 200) to (500, 200) cm, 400 x 30 cm, cover 3 cm,
storeys 300 cm high, no basement.

List 1 per storey: the storey number and "Parete Ni-Nf imp. k".
List 2 per storey (37 values): the centre of the plan box / 100 (m), the
direction of its diagonal (degrees), 1 (ordinary reinforcement), length
and thickness / 100, the critical height min(hcr, H) / 100, the longest
confined end / 100, the cover (cm), then the storey's row: vertical bars
2 (100/s) and their area 2 (100/s) pi (phi/20)^2 (cm^2/m), horizontal the
same, ties per m^2, the end column (area n pi (phi/20)^2, diameter, count,
the edge-thickening bars 0) in a critical storey only, the base forces
M/1e4 (kN m), V/100, N/100 (kN), the eleven coupling-beam zeros."""
import os as _os
import sys as _sys
from math import atan2, degrees, pi

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)


def f(v, d=2):
    return f"{v:.{d}f}"


def per_metro(fi, s):
    n = 2 * 100.0 / s
    return n * pi * (fi / 20.0) ** 2, n


xi, yi, xf, yf = 100.0, 200.0, 500.0, 200.0
H = 2 * 300.0
hcr, lc = 540.0, 80.0
testa = [f((xi + xf) / 2 / 100), f((yi + yf) / 2 / 100), f(degrees(atan2(0.0, xf - xi)) % 360, 0), "1",
         f(400 / 100), f(30 / 100), f(min(hcr, H) / 100), f(lc / 100), f(3)]
# storey 1: banded, web 12 mm at 20, horizontal 10 at 25, 9 ties,
# end column 8 x 16 mm; M 3.5e6 daN cm, V 12000, N 45000 daN
av, bv = per_metro(12, 20)
ao, bo = per_metro(10, 25)
p1 = testa + [f(av), f(bv), f(12), f(ao), f(bo), f(10), "9",
              f(8 * pi * (16 / 20) ** 2), f(16), f(8), "0", f(0), "0", "0",
              f(3.5e6 / 1e4), f(12000 / 100), f(45000 / 100)] + [f(0)] * 11
# storey 2: uniform 12 mm at 15, horizontal 8 at 20, 6 ties, no critical
# zone; M 1.2e6, V 8000, N 30000
av, bv = per_metro(12, 15)
ao, bo = per_metro(8, 20)
p2 = testa + [f(av), f(bv), f(12), f(ao), f(bo), f(8), "6",
              f(0), "0", "0", "0", f(0), "0", "0",
              f(1.2e6 / 1e4), f(8000 / 100), f(30000 / 100)] + [f(0)] * 11
print(["1", "Parete 3-7 imp. 1", "2", "Parete 3-7 imp. 2"])
print(p1)
print(p2)
# a wall along y: its box's diagonal runs at 90 degrees
print(f(degrees(atan2(500.0, 0.0)) % 360, 0))

# the C++ test's values (two decimals, as the file writes them), value by
# value of each storey's row
for i in (0, 1, 6, 7, 9, 10, 12, 13, 16, 23, 24, 25):
    atteso("piano 1", float(p1[i]), [3.00, 2.00, 5.40, 0.80, 11.31, 10.00, 6.28, 8.00, 16.08, 350.00, 120.00, 450.00],
           1e-9)
for i in (9, 10, 12, 23, 24, 25):
    atteso("piano 2", float(p2[i]), [15.08, 13.33, 5.03, 120.00, 80.00, 300.00], 1e-9)
atteso("direzione lungo y", float(f(degrees(atan2(500.0, 0.0)) % 360, 0)), 90.0)
