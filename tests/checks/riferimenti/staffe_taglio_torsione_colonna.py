#!/usr/bin/env python3
"""Stirrups of a column with shear in both directions and torsion, by hand.

Reference for test_progetto_staffe.cpp (ProgettoStaffe.
ColumnWithTorsionAndInteraction). Column 400 x 400 mm, cover 30 mm to the
stirrups, bars phi 16, two legs each way, fyd = 391.3 N/mm2, cot(theta) =
2.5; V1 = 80 kN, V2 = 60 kN, T = 5 kNm; the middle zone's spacing 190 mm
(the detailing limit min(250, 12 phi_L)).

The truss of torsion (NTC 2018 §4.1.2.3.6, EN 1992-1-1 6.3.2): tube wall
t = max(Ac/u, 2a), a = 30 + phi_w + 8, area A = (b - t)(h - t) inside the
wall's mid-line: t = max(100, 2a) = 100, A = 300 x 300 = 90 000 mm2.
  TRsd = 2 A (x/s) fyd cot(theta), x the part of one outer leg given to torsion
  VRsd = 0.9 d (2 (Aphi - x)/s) fyd cot(theta), d = 400 - 30 - 8 - 8 = 354
The design asked for the shear-torsion interaction: |V/VRsd| + |T/TRsd| <= 1
for the better split x of the legs (the check's own reading, applied to each
direction; direction 1 governs). The least sum over x:
  f(x) = V s/(1.8 d (Aphi - x) fyd c) + T s/(2 A x fyd c).
With the area inside the stirrups ((b - 2c)^2 = 340^2, the former reading)
phi 8 at 190 held; with the tube's A it does not, and phi 10 does.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_progetto_staffe.cpp",)

import math

fyd, c, d, s = 391.3, 2.5, 354.0, 190.0
V, T = 80000.0, 5.0e6


def fmin(A, fiw):
    Aphi = math.pi * fiw ** 2 / 4
    k1 = V * s / (1.8 * d * fyd * c)
    k2 = T * s / (2 * A * fyd * c)
    x = Aphi / (1 + math.sqrt(k1 / k2))
    return k1 / (Aphi - x) + k2 / x, x


for fiw in (8, 10):
    a = 30 + fiw + 8
    t = max(400 * 400 / 1600, 2 * a)
    A = (400 - t) ** 2
    f, x = fmin(A, fiw)
    f0, _ = fmin(340.0 ** 2, fiw)
    print(f"phi {fiw}: t={t} A={A} least |V/VR|+|T/TR| = {f:.4f} (x = {x:.2f} mm2) "
          f"holds={f <= 1}; inside the stirrups {f0:.4f}")
    atteso("t", t, [100, 100], 0.0001)
