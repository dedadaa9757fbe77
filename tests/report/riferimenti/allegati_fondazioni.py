"""Figures the foundation annex prints from the plinth records of
test_allegati_fondazioni_relazione.cpp, worked apart from our code.

The record values themselves are the check run's: the most loaded pile of
the cap on four bored piles D 60 (piles at +-100 cm, 200 000 daN on a column
20 cm off the cap's centre) and its capacity factor are those of
tests/checks/test_plinti_pali.cpp (PlintiPali.PlintoSuPaliNellaCorsa).
Here: the conversions and the rigid-cap split they rest on.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_pali.cpp", "tests/report/test_allegati_fondazioni_relazione.cpp")

import math

# Rigid cap (Navier): P_i = N/n + M_y x_i / sum(x^2) + M_x y_i / sum(y^2).
P = [87025.069, 58038.681, 58038.681, 87025.069]   # daN, the run's four piles
N = sum(P)
assert abs(N - 290127.5) < 1.0                     # the A1 combination's N (1.3 on everything)
x = [-100.0, 100.0, 100.0, -100.0]                 # cm
M = sum(p * xi for p, xi in zip(P, x))             # daN*cm, about the cap's centre
e = -M / N                                         # the resultant's offset from the centre
print("N = %.1f daN, resultant at x = %.2f cm" % (N, -e))
for p, xi in zip(P, x):
    assert abs(N / 4 + (-e * N) * xi / (4 * 100.0 ** 2) - p) < 1e-3

# The pile chapter prints forces in t: daN / 1000, two decimals.
print("Qsd = %.2f t" % (max(P) / 1000))             # 87.03
atteso("Qsd", max(P) / 1000, 87.03, 0.00505)
# Diameter: twice the stored radius (30 cm).
print("D = %.2f cm" % (2 * 30.0))                   # 60.00
atteso("D", 2 * 30.0, 60, 6e-05)
# The model's eccentricity of the cap: the record keeps its opposite, the
# plan offset of the cap's centre from the node (-20 cm).
print("Ecc. X = %.2f cm" % (-(-20.0)))              # 20.00
# Longitudinal steel of a pile: n bars of diameter fi mm, A = n pi fi^2 / 400 cm^2.
for n, fi in [(15, 16)]:
    print("Asl(%d fi %d) = %.2f cm2" % (n, fi, n * math.pi * fi ** 2 / 400))   # 30.16
# Micropile casing 88.9 mm printed with no decimals.
print("Dcam = %.0f mm" % 88.9)                      # 89
