#!/usr/bin/env python3
"""Shear resistance of the given stirrups of the example's first beam span
(30 x 50 cm, clear cover 3 cm, bars of 14 mm, stirrup steel B450C), by
hand to NTC 2018 4.1.2.3.5.2, for the zones the test gives:

    VRsd = 0.9 d (Asw / s) fyd cot(theta)               (4.1.27)
    VRcd = 0.9 d bw alpha_c nu fcd cot / (1 + cot^2)    (4.1.28), nu = 0.5
    1 <= cot(theta) <= 2.5                              (4.1.25)
    VRd  = max over cot of min(VRsd, VRcd)

Units N and mm. alpha_c = 1 (no axial force counted on in a beam).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/ui/test_finestre_staffe.cpp",)

import math

b, h = 300.0, 500.0
fyd = 450.0 / 1.15          # B450C, gamma_s = 1.15
fcd = 0.85 * 25.0 / 1.5     # C25/30, alpha_cc = 0.85, gamma_c = 1.5 (printed as the check reads it)


def vrd(diam, legs, s):
    # The bars' axis lies under the clear cover, the stirrup and half a bar.
    d = h - (30.0 + diam + 14.0 / 2.0)
    asw = legs * math.pi * diam ** 2 / 4.0
    best = None
    for i in range(0, 150001):
        cot = 1.0 + 1.5 * i / 150000.0
        vrs = 0.9 * d * asw / s * fyd * cot
        vrc = 0.9 * d * b * 1.0 * 0.5 * fcd * cot / (1.0 + cot * cot)
        v = min(vrs, vrc)
        if best is None or v > best[0]:
            best = (v, cot, vrs, vrc)
    return best


for diam, legs, s in [(8, 2, 100.0), (8, 2, 250.0), (10, 3, 200.0)]:
    v, cot, vrs, vrc = vrd(diam, legs, s)
    print(f"d{diam} legs {legs} s {s:.0f}: VRd = {v:.1f} N = {v / 10:.2f} daN at cot {cot:.4f} "
          f"(VRsd {vrs:.1f}, VRcd {vrc:.1f})")
    atteso("VRd", v, [337976.5, 161089.9, None], 0.0505)
    atteso("N", v / 10, [None, 16108.99, 35707.98], 0.00505)
    atteso("daN at cot", cot, [2.0981, 2.5, None], 5.05e-05)
    atteso("(VRsd", vrs, [None, 161089.9, None], 0.0505)
    atteso("VRcd", vrc, [337976.5, None, None], 0.0505)


# Largest spacing of the given stirrups of that span (d = 455 mm with Ø8):
#   NTC 2018 4.1.6.1.1: s <= 0.8 d, 3 stirrups a metre, Asw/s >= 1.5 b mm²/m
#   7.4.6.2.1, critical zones: d/4, 175 (A) / 225 (B) mm, 6 (A) / 8 (B) phiL, 24 phiw
d8 = h - (30.0 + 8 + 7.0)
asw8 = 2 * math.pi * 8 ** 2 / 4.0
base = min(0.8 * d8, 1000.0 / 3.0, asw8 * 1000.0 / (1.5 * b))
print(f"span, d8 two legs: s max {base:.3f} mm; critical B {min(base, d8 / 4, 225, 8 * 14, 24 * 8):.3f}; "
      f"critical A {min(base, d8 / 4, 175, 6 * 14, 24 * 8):.3f}")
atteso("d8 two legs: s max", base, 223.402, 0.000505)
atteso("critical B", min(base, d8 / 4, 225, 8 * 14, 24 * 8), 112, 0.000112)
atteso("critical A", min(base, d8 / 4, 175, 6 * 14, 24 * 8), 84, 8.4e-05)
# Column, NTC 2018 4.1.6.1.2: s <= 12 phiL and 250 mm.
print(f"column, bars 14: s max {min(12 * 14, 250):.1f} mm; bars 24: {min(12 * 24, 250):.1f} mm")
atteso("bars 14: s max", min(12 * 14, 250), 168, 0.000168)
