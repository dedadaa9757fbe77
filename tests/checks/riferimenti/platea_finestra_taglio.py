#!/usr/bin/env python3
"""Hand figure of the shear row of the raft window on the walls example's
raft: 50 cm C25/30 with Ø16/12 cm each way, the bottom layers' centres at
5.6 cm (bars along x, the inner layer) and 4.0 cm (bars along y) from the
face, as the window's "Armatura" rows give them. The resistance of a slab
strip without shear reinforcement, EN 1992-1-1 §6.2.2 (6.2.a), (6.2.b)
(NTC 2018 §4.1.2.3.5.1), on the mean effective depth of the two layers and
the bars of one direction per metre; the factor is VRd / VEd (NTC 2018
§4.1.2.3.5).

Prints the value that tests/checks/test_risultati_altri.cpp asserts.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_altri.cpp",)

from math import pi, sqrt

h = 500.0                       # mm
d = ((h - 56.0) + (h - 40.0)) / 2   # mean of the two layers, mm
fck, gc = 25.0, 1.5
As = pi * 16.0**2 / 4 * 1000 / 120  # mm² per metre
rho = min(As / (1000 * d), 0.02)
k = min(2.0, 1 + sqrt(200 / d))
v = 0.18 / gc * k * (100 * rho * fck) ** (1 / 3)
vmin = 0.035 * k**1.5 * sqrt(fck)
VRd = max(v, vmin) * 1000 * d / 10   # N per metre to daN per metre
print(f"d = {d:.1f} mm, rho = {rho:.6f}, k = {k:.4f}, vRd,c = {v:.4f} N/mm2 (vmin {vmin:.4f})")
print(f"VRd = {VRd:.1f} daN/m")
atteso("VRd", VRd, 18971.4, 0.5)
