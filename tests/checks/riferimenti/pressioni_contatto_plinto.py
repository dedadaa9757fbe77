#!/usr/bin/env python3
"""Contact pressure under a rigid square footing, by hand, for
test_pressioni_contatto_plinto.cpp.

Footing B × B = 200 × 200 cm, no own weight, N = 600 kN = 60000 daN at an
eccentricity e along x. The soil takes no tension (EN 1997-1 6.5.4 and NTC 2018
§6.4.2.1: the load's eccentricity on the base; the linear, no-tension contact
stress of a rigid footing, Navier's formula):
- inside the kern (e ≤ B/6): σmax = N/A · (1 + 6e/B), σmin = N/A · (1 − 6e/B);
- outside the kern (B/6 < e < B/2): a triangle over the length 3(B/2 − e),
  σmax = 2N / (3 B (B/2 − e));
- e ≥ B/2: the resultant leaves the footprint, no contact area balances N.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pressioni_contatto_plinto.cpp",)

B = 200.0
N = 60000.0
A = B * B
print(f"nocciolo B/6 = {B / 6:.4f} cm")
for e in (25.0, 45.0):
    if e <= B / 6:
        smax = N / A * (1 + 6 * e / B)
        smin = N / A * (1 - 6 * e / B)
        Ac = A
    else:
        smax = 2 * N / (3 * B * (B / 2 - e))
        smin = 0.0
        Ac = 3 * (B / 2 - e) * B
    print(f"e = {e} cm: My = {N * e / 100:.1f} daN·m  smax = {smax:.6f}  smin = {smin:.6f} daN/cm²"
          f"  area compressa = {Ac:.1f} cm²")
    atteso("My", N * e / 100, [15000, 27000], 1e-9)
    atteso("smax", smax, [2.625, 3.636364], 5e-7)
    atteso("smin", smin, [0.375, 0], 1e-9)
    atteso("area", Ac, [40000, 33000], 1e-6)
