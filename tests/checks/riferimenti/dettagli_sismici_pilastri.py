#!/usr/bin/env python3
"""Least steel of the example's columns with and without seismic detailing.

Reference for test_verifiche_famiglie.cpp (MinimoSismicoDelleColonneProgettateEDate).

NTC 2018 7.4.6.2.2: in the columns of a dissipative structure (CD"A" and
CD"B") the geometric ratio of the longitudinal bars is 1 % <= rho <= 4 %
(EN 1998-1 5.4.3.2.2(1) the same for DCM and DCH). Outside dissipative
design NTC 2018 4.1.6.1.2: As >= max(0.10 NEd/fyd, 0.003 Ac).
The example's columns are 50 x 50 cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_verifiche_famiglie.cpp",)

import math

Ac = 50.0 * 50.0
barra = lambda d: math.pi * (d / 20.0) ** 2  # cm2 of a bar of d mm

as_min_dissipativo = 0.01 * Ac
print(f"As,min (7.4.6.2.2) = {as_min_dissipativo:.3f} cm2")
atteso("As,min dissipativo", as_min_dissipativo, 25.0, 1e-9)

# 8 bars of 16 mm: four corners and one in the middle of each face.
date = 8 * barra(16)
print(f"8 D16 = {date:.3f} cm2, rho = {100 * date / Ac:.3f} %")
atteso("8 D16", date, 16.085, 1e-3)
assert date < as_min_dissipativo  # fails the dissipative least steel

# Outside dissipative design the area term governs as long as
# 0.1 NEd/fyd <= 0.003 Ac, NEd <= 0.03 Ac fyd = 293 t for B450C.
fyd = 4500.0 / 1.15
as_min_4 = 0.003 * Ac
print(f"0.003 Ac = {as_min_4:.3f} cm2 (up to NEd = {as_min_4 * fyd / 0.1 / 1000:.0f} t)")
assert date > as_min_4

# The bars the example's columns had before the detailing applied.
for n in (20, 16, 12):
    print(f"{n} D12 = {n * barra(12):.3f} cm2, rho = {100 * n * barra(12) / Ac:.2f} %")
