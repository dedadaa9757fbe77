#!/usr/bin/env python3
"""Least longitudinal steel of a beam face and the figures of a lattice-beam
(PREM) span that test_verifiche_travi_relazione.cpp writes into the span
records and expects back in the report.

NTC 2018 4.1.6.1.1 (formula (4.1.43) of NTC 2008): As,min = max(0.26 fctm / fyk * bt * d, 0.0013 * bt * d)
fctm = 0.30 fck^(2/3) (NTC 2018 (11.2.3a), fck <= 50 MPa).
Concrete strains of the parabola-rectangle law (NTC 2018 4.1.2.1.2.1) for
fck <= 50 MPa: eps_c2 = 2.0 permille, eps_cu2 = 3.5 permille.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_verifiche_travi_relazione.cpp",)

import math

# Beam 30 x 50 cm, cover to the bars' axis 4 cm, C25/30, B450C.
b, h, c = 30.0, 50.0, 4.0
d = h - c
fck, fyk = 25.0, 450.0
fctm = 0.30 * fck ** (2.0 / 3.0)
as_min = max(0.26 * fctm / fyk * b * d, 0.0013 * b * d)
print(f"fctm = {fctm:.3f} MPa")
print(f"As,min = max({0.26 * fctm / fyk * b * d:.4f}, {0.0013 * b * d:.4f}) = {as_min:.2f} cm2")
atteso("As,min = max", 0.26 * fctm / fyk * b * d, 2.0451, 5.05e-05)
atteso("as_min", as_min, 2.0451, 5.05e-05)
# Bars provided: 3 phi 16 at the bottom, 2 phi 16 at the top.
a16 = math.pi * 1.6 ** 2 / 4
print(f"3phi16 = {3 * a16:.2f} cm2, 2phi16 = {2 * a16:.2f} cm2")
atteso("3phi16", 3 * a16, 6.0319, 5.05e-05)
atteso("2phi16", 2 * a16, 4.0212, 5.05e-05)

# Lattice-beam span, start section raised by 30% (a storey over an
# existing one): the cell shows the design value and, in brackets, the
# analysis value v / 1.3.
nsd, msd_dancm = 1300.0, 1950000.0
print(f"Nsd: {nsd:.0f} ({nsd / 1.3:.0f})*")
atteso("nsd / 1.3", nsd / 1.3, 1000, 0.001)
print(f"MsdXZ: {msd_dancm / 100:.0f} ({msd_dancm / 100 / 1.3:.0f})*  daN m")
atteso("msd_dancm / 100 / 1.3", msd_dancm / 100 / 1.3, 15000, 0.015)
# Resisting moment 2600000 daN cm -> 26000 daN m; safety factor 26000/19500.
print(f"MrdXZ = {2600000 / 100:.0f} daN m, S = {26000 / 19500:.2f}")
atteso("S", 26000 / 19500, 1.33, 0.00505)

# The span check's own record: 30 x 60, bars 4 cm in (d = 56), 2 phi 12 at
# the bottom face under sagging.
d2 = 56.0
as_min2 = max(0.26 * fctm / fyk * b * d2, 0.0013 * b * d2)
a12 = math.pi * 1.2 ** 2 / 4
print(f"30 x 60: As,min = {as_min2:.2f} cm2, 2phi12 = {2 * a12:.2f} cm2")
atteso("30 x 60: As,min", as_min2, 2.49, 0.00505)
atteso("2phi12", 2 * a12, 2.26, 0.00505)
