#!/usr/bin/env python3
"""Hand reference of the axial force of a foundation tie beam
(test_geo_collegamenti.cpp).

NTC 2018 par. 7.2.5: the tie beams between footings carry the axial force
+-F = k * Nm * a_max / g, Nm the mean of the absolute axial forces of the two
columns the beam ties, a_max = ag * Ss * St; k = 0.2 for soil A, 0.3 for B,
0.4 for C, 0.6 for D and E.
Ss of the soil category (NTC 2018 tab. 3.2.IV): C  Ss = 1.70 - 0.60 F0 ag/g,
within 1.00 .. 1.50. St of the topographic category (tab. 3.2.V): T1 1.0,
T2 and T3 1.2, T4 1.4.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_geo_collegamenti.cpp",)


def forza(cat, top, N1, N2, ag, F0):
    k = {1: 0.2, 2: 0.3, 3: 0.4, 4: 0.6, 5: 0.6}[cat]
    Ss = {1: 1.0,
          2: min(max(1.40 - 0.40 * F0 * ag, 1.0), 1.2),
          3: min(max(1.70 - 0.60 * F0 * ag, 1.0), 1.5),
          4: min(max(2.40 - 1.50 * F0 * ag, 0.9), 1.8),
          5: min(max(2.00 - 1.10 * F0 * ag, 1.0), 1.6)}[cat]
    St = 1.0 if top == 1 else 1.2 if top in (2, 3) else 1.4
    Nm = (abs(N1) + abs(N2)) / 2
    return Ss, k * Nm * ag * Ss * St


print("C, T2, N 100000 / -60000, ag 0.25 g, F0 2.5:", forza(3, 2, 100000, -60000, 0.25, 2.5))
atteso("F0 2.5[0]", (forza(3, 2, 100000, -60000, 0.25, 2.5))[0], 1.325, 1.32e-06)
atteso("F0 2.5[1]", (forza(3, 2, 100000, -60000, 0.25, 2.5))[1], 12720, 0.0127)
# The four cases appended to a list with moments 5, -9, 7: (+-F, -9), (+-F, 7).
