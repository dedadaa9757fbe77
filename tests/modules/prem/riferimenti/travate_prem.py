#!/usr/bin/env python3
"""Hand figures of the lattice-beam exchange and geometry tests
(tests/modules/prem/test_prem_file.cpp, test_prem_geometria.cpp).
Units: the records in cm, the geometry answers in mm (cm x 10).

- Clear span: axis span less half the width of each support; a support 30 cm
  wide has its face 15 cm from the axis.
- Lattice in elevation: T whole pitches P in L, remainder R = L - T P; n
  modules at each end at P/2, the next n modules at r = P/2 + R/n, P between;
  a node every half module, bottom and top in turn.
- Serviceability deflections made relative to the chord through the two
  support sections: f_rel = f - (f_S + (f_D - f_S)(x - x_S)/(x_D - x_S)).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/prem/test_prem_file.cpp", "tests/modules/prem/test_prem_geometria.cpp")

# Clear span of a 500 cm span on two supports 30 cm wide.
L, b1, b2 = 500.0, 30.0, 30.0
atteso("luce netta", (L - b1 / 2 - b2 / 2) * 10, 4700.0)
atteso("faccia sinistra campata 2", (L + b1 / 2) * 10, 5150.0)
atteso("faccia destra campata 1", (L - b2 / 2) * 10, 4850.0)


def passi(n, L, P):
    T = math.floor(L / P)
    m = min(n, T)          # a short lattice: as many end modules as fit
    R = L - T * P
    r = P / 2 + R / m
    M = 2 * (T + m)
    out = []
    for i in range(1, M + 1):
        if i <= m or i > M - m:
            s = P / 2
        elif i <= 2 * m or (M - 2 * m < i <= M - m):
            s = r
        else:
            s = P
        out.append(s / 2)
    return out


p = passi(2, 2300.0, 500.0)
atteso("transizione 2300", p[2], 200.0)
atteso("somma 2300", sum(p), 2300.0)
p = passi(3, 1200.0, 500.0)
atteso("transizione corta", p[2], 175.0)
atteso("somma corta", sum(p), 1200.0)

# Relative deflections: supports (15, -0.2) and (485, -0.4).
xs, fs, xd, fd = 15.0, -0.2, 485.0, -0.4
corda = lambda x: fs + (fd - fs) * (x - xs) / (xd - xs)  # noqa: E731
atteso("freccia x=100", -1.0 - corda(100.0), -0.7638298, 1e-7)
atteso("freccia x=250", -1.5 - corda(250.0), -1.2, 1e-9)

# Support outline between spans 40 and 50 cm deep, left gap 10 mm.
hmax = 500.0
atteso("gradino sinistro", -hmax / 2 + (hmax - 400.0 - 10.0), -160.0)
atteso("quota di base", -hmax / 2 - 300.0, -550.0)
