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
