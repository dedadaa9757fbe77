#!/usr/bin/env python3
"""Plan geometry of plinths by hand, for test_plinti_geometria.cpp.

Pile caps: piles evenly spaced on the circle of radius Ra, the cap outline a
regular polygon whose edges lie Rp + R from the piles next to them (vertex
radius Ra + (Rp + R)/cos(pi/m)); footprint = one 12-gon per pile; reinforced
concrete 2500 daN/m³ = 0.0025 daN/cm³. Direct footings: the block and, for a
footing with a truncated-pyramid top, the frustum volume h/3·(A + At + √(A·At)).
Coordinates in whole cm (halves to even).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_geometria.cpp",)

import math


def nint(x):
    return float(round(x))  # Python rounds halves to even


def shoelace(p):
    a = 0.0
    for j in range(len(p)):
        q = p[j - 1]
        a += (p[j][0] * q[1] - q[0] * p[j][1]) / 2
    return a


# Four-pile cap, Ang 0: Rp 30, R 20, Ra 120, H 100; piles start at 5π/4.
Rp, R, Ra, H = 30.0, 20.0, 120.0, 100.0
pali = []
for i in range(4):
    a = 1.25 * math.pi + i * math.pi / 2
    pali.append((nint(Ra * math.cos(a)), -nint(Ra * math.sin(a))))
B = Ra + (Rp + R) / math.cos(math.pi / 4)
cont = []
for i in range(4):
    a = 1.25 * math.pi + i * math.pi / 2
    cont.append((nint(B * math.cos(a)), -nint(B * math.sin(a))))
print("pali", pali)
print("contorno", cont, "area", abs(shoelace(cont)), "W0", H * abs(shoelace(cont)) * 0.0025)
atteso("W0", H * abs(shoelace(cont)) * 0.0025, 18225, 0.0182)
print("lunghezza caratteristica", math.dist(cont[0], cont[1]) / 2)
atteso("lunghezza caratteristica", math.dist(cont[0], cont[1]) / 2, 135, 0.000135)
# footprint: 4 twelve-gons of radius 30 (rounded vertices)
ring = [(nint(math.cos(math.radians(30 * k)) * Rp), -nint(math.sin(math.radians(30 * k)) * Rp)) for k in range(12)]
A1 = shoelace(ring)
print("impronta area", 4 * A1, "(12-gono", A1, ")")
atteso("impronta area", 4 * A1, 10808, 0.0108)

# Massive footing Bx 200, By 300, turned by 90°, H 80.
print("plinto massiccio area", 200 * 300, "W0", 80 * 200 * 300 * 0.0025)
atteso("plinto massiccio area", 200 * 300, 60000, 0.06)
atteso("W0", 80 * 200 * 300 * 0.0025, 12000, 0.012)
# Footing with pyramid top: base 200 × 300, Hc 50, Ht 40, top 60 × 60.
A, At = 200 * 300.0, 60 * 60.0
print("plinto a trapezio W0", ((math.sqrt(A * At) + At + A) * 40 / 3 + 50 * A) * 0.0025)
atteso("plinto a trapezio W0", ((math.sqrt(A * At) + At + A) * 40 / 3 + 50 * A) * 0.0025, 10109.897948556636, 0.0101)
