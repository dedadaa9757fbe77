#!/usr/bin/env python3
"""Capacities from in-situ tests, by hand.

SPT, Meyerhof (1965): q = Kd N / 0.04 (B <= 1.2 m) or
Kd ((B + 0.3)/B)^2 N / 0.06 (B in m), Kd = 1 + 0.33 D/B <= 1.33; doubled and
turned into daN/cm2 (x 0.010197). Cone, Schmertmann (1978) for
cohesionless soil: q = 4800 - 0.9 (300 - qc[kPa]/100)^1.5 kPa (footings with
L/B <= 5), 2800 - 0.52 (...)^1.5 (strips). Piles from SPT (Meyerhof 1976):
shaft 2 N kPa, base 40 N kPa; from the cone: shaft qc/150 (qc < 20 MPa) or
qc/200, twice that in cohesionless layers, base qc.
Values copied into tests/checks/test_geotecnica.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_geotecnica.cpp",)

from math import pi

B, L, D, N = 200.0, 300.0, 150.0, 20.0
Kd = min(1 + 0.33 * D / B, 1.33)
q = Kd * ((B / 100 + 0.3) / (B / 100)) ** 2 * N / 0.06 * 2 * 0.010197
print("SPT B=200: Kd %.6f q %.6f daN/cm2, limit load (eB = 10) %.3f daN" % (Kd, q, (B - 20) * q * L))
atteso("q", q, 11.215468, 5.05e-07)
atteso("limit load (eB = 10)", (B - 20) * q * L, 605635.265, 0.606)
q120 = min(1 + 0.33 * D / 120, 1.33) * N / 0.04 * 2 * 0.010197
print("SPT B=120: q %.6f" % q120)
atteso("SPT B=120: q", q120, 13.56201, 1.36e-05)
qc = 80.0
print("Schmertmann cohesionless qc=80: rect %.6f strip %.6f" % (
    (4800 - 0.9 * (300 - 0.01 * 98.0665 * qc) ** 1.5) * 0.010197,
    (2800 - 0.52 * (300 - 0.01 * 98.0665 * qc) ** 1.5) * 0.010197))
atteso("Schmertmann cohesionless qc=80: rect", (4800 - 0.9 * (300 - 0.01 * 98.0665 * qc) ** 1.5) * 0.010197, 18.682518, 5.05e-07)
atteso("strip", (2800 - 0.52 * (300 - 0.01 * 98.0665 * qc) ** 1.5) * 0.010197, 11.066264, 5.05e-07)
print("Schmertmann qc=0: rect %.6f strip %.6f" % ((4800 - 0.9 * 300 ** 1.5) * 0.010197,
                                                   (2800 - 0.52 * 300 ** 1.5) * 0.010197))
atteso("Schmertmann qc=0: rect", (4800 - 0.9 * 300 ** 1.5) * 0.010197, 1.25895, 5.05e-07)
atteso("strip", (2800 - 0.52 * 300 ** 1.5) * 0.010197, 0.999314, 5.05e-07)
# Pile D = 60 cm, L = 10 m, one layer N = 30.
P = pi * 0.6
print("pile SPT: shaft %.3f base %.3f daN" % (0.2 * P * 10 * 30 * 1000, pi * 0.36 / 4 * 40 * 30 * 1000))
atteso("pile SPT: shaft", 0.2 * P * 10 * 30 * 1000, 113097.336, 0.000505)
atteso("base", pi * 0.36 / 4 * 40 * 30 * 1000, 339292.007, 0.000505)
# Pile D = 60, L = 5 m in a cohesionless layer 8 m thick (qc = 100 daN/cm2)
# over a second layer (qc = 300): only the first carries it.
c = 9999.8408203125  # the single nearest to 9999.841
g = 150 if 0.0980665 * 100 < 20 else 200
print("pile CPT: shaft %.3f base %.3f daN" % (2 * P * 5 * 100 * c / g, pi * 0.36 / 4 * 100 * 10000))
atteso("pile CPT: shaft", 2 * P * 5 * 100 * c / g, 125661.706, 0.000505)
atteso("base", pi * 0.36 / 4 * 100 * 10000, 282743.339, 0.283)
