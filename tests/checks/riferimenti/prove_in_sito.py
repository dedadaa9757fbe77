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
from math import pi

B, L, D, N = 200.0, 300.0, 150.0, 20.0
Kd = min(1 + 0.33 * D / B, 1.33)
q = Kd * ((B / 100 + 0.3) / (B / 100)) ** 2 * N / 0.06 * 2 * 0.010197
print("SPT B=200: Kd %.6f q %.6f daN/cm2, limit load (eB = 10) %.3f daN" % (Kd, q, (B - 20) * q * L))
q120 = min(1 + 0.33 * D / 120, 1.33) * N / 0.04 * 2 * 0.010197
print("SPT B=120: q %.6f" % q120)
qc = 80.0
print("Schmertmann cohesionless qc=80: rect %.6f strip %.6f" % (
    (4800 - 0.9 * (300 - 0.01 * 98.0665 * qc) ** 1.5) * 0.010197,
    (2800 - 0.52 * (300 - 0.01 * 98.0665 * qc) ** 1.5) * 0.010197))
print("Schmertmann qc=0: rect %.6f strip %.6f" % ((4800 - 0.9 * 300 ** 1.5) * 0.010197,
                                                   (2800 - 0.52 * 300 ** 1.5) * 0.010197))
# Pile D = 60 cm, L = 10 m, one layer N = 30.
P = pi * 0.6
print("pile SPT: shaft %.3f base %.3f daN" % (0.2 * P * 10 * 30 * 1000, pi * 0.36 / 4 * 40 * 30 * 1000))
# Pile D = 60, L = 5 m in a cohesionless layer 8 m thick (qc = 100 daN/cm2)
# over a second layer (qc = 300): only the first carries it.
c = 9999.8408203125  # the single nearest to 9999.841
g = 150 if 0.0980665 * 100 < 20 else 200
print("pile CPT: shaft %.3f base %.3f daN" % (2 * P * 5 * 100 * c / g, pi * 0.36 / 4 * 100 * 10000))
