#!/usr/bin/env python3
"""The storey-scheme rows of tests/modules/dorarca/test_dorarca.cpp
(DorarCATabelle.SchemaImpalcati): a base and one storey whose nodes span
0..1000 cm in x and 0..600 cm in y, the storey at 320 cm, accidental
eccentricity 5 % of the plan extent; the model's cm, daN, daN/cm and
daN*cm to the filing's m, kN, kN/m... as the filing's table takes them:
plan sizes with 10 cm added, weight / 100, KT / 10000, centres / 100.

Storey shears (DorarCATabelle.TagliDiPiano): a two-storey frame of four
columns on rigid floors, a static X condition of 1000 and 2000 daN at the
floors' centres and a Y one of 1500 and 500 daN: by equilibrium of what lies
above a horizontal cut, the shear of a storey is the sum of the forces on
the floors above it; in the table / 100 (kN).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp",)

dx, dy, e = 1000.0, 600.0, 5.0
atteso("LX", (dx + 10) / 100, 10.10, 5e-3)
atteso("LY", (dy + 10) / 100, 6.10, 5e-3)
atteso("Z", 320 / 100, 3.20, 5e-3)
# The base: the middle of its plan.
atteso("base XG", dx / 2 / 100, 5.00, 5e-3)
atteso("base YG", dy / 2 / 100, 3.00, 5e-3)
# The storey.
atteso("WI", 123456 / 100, 1234.56, 5e-3)
atteso("KY", abs(-18000), 18000.00, 5e-3)
atteso("KT", 3.6e9 / 10000, 360000.00, 5e-3)
atteso("XR", 456 / 100, 4.56, 5e-3)
atteso("YR", 290.25 / 100, 2.90, 5e-3)
atteso("DEX", dx * e / 100 / 100, 0.50, 5e-3)
atteso("DEY", dy * e / 100 / 100, 0.30, 5e-3)
atteso("QX", 250000 / 100, 2500.00, 5e-3)
atteso("QY", 120000 / 100, 1200.00, 5e-3)
fx, fy = [1000.0, 2000.0], [1500.0, 500.0]
atteso("QX piano 1", sum(fx), 3000.0)
atteso("QX piano 2", fx[1], 2000.0)
atteso("QY piano 1", sum(fy), 2000.0)
atteso("QY piano 2", fy[1], 500.0)
print(f"LX {(dx + 10) / 100:.2f}  DEX {dx * e / 1e4:.2f}  XR {456 / 100:.2f}  YR {290.25 / 100:.2f}")
