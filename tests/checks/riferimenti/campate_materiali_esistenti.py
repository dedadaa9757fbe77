#!/usr/bin/env python3
"""Least tension steel of a new span, and the resisting moment of the bars
given, by hand.

NTC 2018 (4.1.45), EN 1992-1-1 9.2.1.1 (9.1N):
  As,min = max(0.26 fctm/fyk, 0.0013) b d,   fctm = 0.30 fck^(2/3) (MPa)
A span whose concrete or steel is from tests, or whose bars an assessment
of the existing building puts in as found on site, is assessed as built: the
rule binds new spans only (NTC 2018 8.7.2 checks an existing member's
capacity; the minima are rules of a new design). The bars given must still carry the moment:
MRd of 2 phi 10 with the parabola-rectangle block (NTC 2018 4.1.2.1.2.1:
beta1 = 0.8095, beta2 = 0.416 for fck <= 50), the top bars left out (a lower
bound of the engine's moment).
Units: cm, daN/cm2.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campate_materiali_esistenti.cpp",)

b, H, c = 30.0, 50.0, 4.0
d = H - c
fck, fyk = 250.0, 4500.0
fctm = 0.30 * (fck / 10) ** (2 / 3)
As_min = max(0.26 * fctm / (fyk / 10), 0.0013) * b * d
print(f"fctm = {fctm:.4f} MPa, As,min = {As_min:.4f} cm2")
atteso("As,min", As_min, 2.0451, 5e-4)

As = 2 * math.pi * 1.0 ** 2 / 4
atteso("As 2 phi 10", As, 1.5708, 5e-5)

fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
x = As * fyd / (0.8095 * b * fcd)
MRd = As * fyd * (d - 0.416 * x)
MEd = 2.0e5
print(f"x = {x:.3f} cm, MRd = {MRd:.0f} daN cm, MRd/MEd = {MRd / MEd:.3f}")
# The test asks the engine for at least 1.38: this bound less 0.8 %.
atteso("MRd/MEd", MRd / MEd, 1.38, 0.02)

# Stirrups given as two legs of phi 14 at 340 mm: NTC 2018 4.1.6.1.1 asks at
# least three a metre (spacing 1000/3 mm), at most 0.8 d and 1.5 b mm2 a
# metre; the spacing alone breaks the rule.
s = 340.0
atteso("1000/3 mm", 1000 / 3, 333.3, 0.05)
Asw_m = 2 * math.pi * 14 ** 2 / 4 / (s / 1000)
print(f"three a metre: {1000 / 3:.1f} mm < {s:.0f}; Asw {Asw_m:.0f} mm2/m >= 1.5 b = {1.5 * 300:.0f}")
assert s > 1000 / 3 and Asw_m >= 1.5 * 300

# A 50 x 50 column given 4 phi 12 at the corners: NTC 2018 4.1.6.1.2 asks
# As >= max(0.10 NEd/fyd, 0.003 Ac); the 0.003 Ac term alone is above it.
As_pil = 4 * math.pi * 1.2 ** 2 / 4
atteso("As 4 phi 12", As_pil, 4.5239, 5e-5)
atteso("0.003 Ac", 0.003 * 50 * 50, 7.5, 1e-9)
print(f"column: As {As_pil:.4f} cm2 < 0.003 Ac = {0.003 * 2500:.2f} cm2")
