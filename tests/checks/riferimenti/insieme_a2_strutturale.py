#!/usr/bin/env python3
"""Hand reference of PlintiDiretti.InsiemeA2FuoriDalProgettoStrutturaleNtc2018
(tests/checks/test_plinti_diretti.cpp) and
PlintiPali.InsiemeA2FuoriDalProgettoDelCapoNtc2018
(tests/checks/test_plinti_pali.cpp).

NTC 2018 par. 6.4.2.1 (shallow foundations) and par. 6.4.3.1 (piles): the
checks are made with approach 2, A1+M1+R3, and in the structural design
(STR) the resistance factor is left out: the members are designed on the
actions of set A1 alone. NTC 2008 par. 6.4.2.1 / 6.4.3.1, approach 1, and
EN 1997-1 design approach 1 check the structure in both combinations, so
set A2's rows design it as well.

Footing 200 x 200 cm, no own weight, set A1 N = 120 000 daN centred, set
A2 N = 240 000 daN centred: contact pressure p = N / (B L); the socket takes
the largest |N| of the sets designed on.

Cap of plinti_pali.py: 300 x 300 x 100 cm on four piles at (+-100, +-100),
own weight W = 22 500 daN; set A1 N = 200 000, Mx = 15 000, My = 30 000 daN m,
Tx = 2 000 daN; set A2 N = 260 000 daN centred. The cap's moment is
Md = Ra N_pile (Ra = 100 sqrt 2), its shear the pile load.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_plinti_diretti.cpp", "tests/checks/test_plinti_pali.cpp")

# Footing.
A = 200.0 * 200.0
p1, p2 = 120000 / A, 240000 / A
print(f"footing: p A1 {p1:.3f}, p A2 {p2:.3f} daN/cm2")
atteso("NTC 2018: Ed of set A1", p1, 3.0, 1e-9)
atteso("NTC 2008: Ed of set A2", p2, 6.0, 1e-9)

# Cap.
W = 300 * 300 * 100 * 0.0025
PALI = [(-100.0, 100.0), (100.0, 100.0), (100.0, -100.0), (-100.0, -100.0)]


def carico_max(N, Mx, My, Tx, Ty, H=100.0):
    Nb = N + W
    Myb, Mxb = 100 * My + H * Tx, 100 * Mx - H * Ty
    s = sum(x * x for x, _ in PALI)
    return max(Nb / 4 + Myb * x / s - Mxb * y / s for x, y in PALI)


Ra = 100 * math.sqrt(2)
N1 = carico_max(200000, 15000, 30000, 2000, 0)
N2 = carico_max(260000, 0, 0, 0, 0)
print(f"cap: pile A1 {N1:.2f}, pile A2 {N2:.2f}; Md A1 {Ra * N1:.2f}, Md A2 {Ra * N2:.2f}")
atteso("pile A1", N1, 67375, 0.01)
atteso("pile A2", N2, 70625, 0.01)
atteso("NTC 2018: Md of set A1", Ra * N1, 9528263.88, 0.01)
atteso("NTC 2008: Md of set A2", Ra * N2, 9987883.28, 0.01)
