#!/usr/bin/env python3
"""Vertical bars of a wall storey set by the sliding shear.

Reference for test_pareti_progetto.cpp (ProgettoPareti.
BarreVerticaliPerLoScorrimento): a 250 x 20 cm wall of C25/30 and B450C,
dissipative, CD "B", its top section in tension (N = -1000 daN) under the
analysis shear V = 14000 daN.

Clauses (NTC 2018):
  §7.4.4.5.1: the design shear VEd = eps V, eps of a slender wall (7.4.13)
    within [1.5, q] (CD "B" as CD "A"); with q = 1.5 eps = 1.5;
  §7.4.4.5.1: sliding is checked on the planes within the critical zone
    (the section at the top of the storey lies within the wall's critical
    height in the test);
  §7.4.4.5.2.2: the sliding resistance VRd,s = Vdd + Vid + Vfd, the dowels
    Vdd = min(1.3 sum(Asj) sqrt(fcd fyd), 0.25 fyd sum(Asj)) over the
    vertical bars crossing the section;
  §7.4.6.2.4 / §4.1.6.1.4: the least vertical steel 0.2 % of the section,
    bars at most 30 cm apart: 2 x 10 phi10 at 30 cm over 250 cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_progetto.cpp",)

import math  # noqa: E402

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
V = 14000.0


def area(n, fi):
    return n * math.pi * (fi / 20.0) ** 2


def spinotti(As):
    return min(1.3 * As * math.sqrt(fcd * fyd), 0.25 * fyd * As)


q = 1.5
eps = max(1.5, min(q, 1e9))  # the cap q and the floor 1.5 meet: whatever MRd/MEd
VEd = eps * V
atteso("VEd", VEd, 21000, 1e-6)
# The designed layout: 12 rows of two phi10.
As = area(24, 10)
atteso("As designed", As, 18.8496, 1e-4)
atteso("Vdd designed", spinotti(As), 18244.5, 0.5)
# The least steel: 10 rows of two phi10 (0.2 % of 250 x 20 = 10 cm2 asks
# them at 30 cm).
Amin = area(20, 10)
atteso("As least", Amin, 15.708, 1e-3)
atteso("Vdd least", spinotti(Amin), 15203.7, 0.5)
print(f"VEd {VEd}, designed As {As:.4f} Vdd {spinotti(As):.1f}; least As {Amin:.4f} Vdd {spinotti(Amin):.1f}")
