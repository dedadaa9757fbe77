#!/usr/bin/env python3
"""Damage-limit-state shear of RC spans and columns (NTC 2018 §7.3.6.1: the
resistance at SLD is the ordinary design shear resistance, the demand the SLD
envelope) with the stirrups of each block and the variable-inclination truss
of NTC 2018 §4.1.2.3.5.2:

  VRsd = 0.9 d Asw/s fyd cot(θ)                              (4.1.27)
  VRcd = 0.9 d bw αc ν fcd cot(θ) / (1 + cot²(θ)), ν = 0.5   (4.1.28)
  VRd  = min(VRsd, VRcd)                                     (4.1.29)

with vertical stirrups, 1 <= cot(θ) <= 2.5 (4.1.25), θ where VRd is largest:
VRsd = VRcd at cot²θ = B/A - 1, clamped to the range. αc of (4.1.30):
1 + σcp/fcd below 0.25 fcd, 1.25 up to 0.5 fcd, 2.5 (1 - σcp/fcd) above;
1 for a beam (its axial force not counted on).

Units: mm, N, MPa; printed in daN.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_taglio_sld_ca.cpp",)

import math

fcd = 0.85 * 25 / 1.5          # MPa, C25/30 (4.1.4)
fywd = 450 / 1.15              # MPa, B450C (4.1.6)
Asw = 2 * math.pi * 8 ** 2 / 4  # two legs D8, mm²


def alfa_c(N, Ac):
    s = max(N, 0.0) / Ac
    if s == 0:
        return 1.0
    if s < 0.25 * fcd:
        return 1 + s / fcd
    if s <= 0.5 * fcd:
        return 1.25
    return 2.5 * (1 - s / fcd)


def vrd(d, bw, s, ac=1.0):
    A = 0.9 * d * Asw / s * fywd                 # VRsd / cot θ
    B = 0.9 * d * bw * ac * 0.5 * fcd           # VRcd (1 + cot²θ) / cot θ
    c = math.sqrt(B / A - 1) if B > A else 1.0
    c = min(max(c, 1.0), 2.5)
    return min(A * c, B * c / (1 + c * c)), c


# Span 30 x 50 cm, bars' axis 4 cm from the faces (d = 460 mm), two legs D8
# at 100 / 200 / 100 mm in its zones [0,150], [150,450], [450,600] cm.
print("Span, SLD shear |V| = 4000 (1 - x/300) daN, zone maxima 4000, 2000, 4000:")
span = []
for z, (s, v) in enumerate([(100, 4000), (200, 2000), (100, 4000)]):
    VR, c = vrd(460, 300, s)
    span.append((VR, c))
    print(f"  zone {z}: cot {c:.5f}  VRd {VR / 10:.2f} daN  ratio {VR / 10 / v:.5f}")
    atteso("cot", c, [2.09806, 2.5, 2.09806], 5.05e-06)
    atteso("VRd", VR / 10, [34169.11, 20357.52, 34169.11], 0.00505)
    atteso("daN  ratio", VR / 10 / v, [8.54228, 10.17876, 8.54228], 5.05e-06)
print("Span, SLD shear 24000 daN everywhere:")
for z, (VR, c) in enumerate(span):
    print(f"  zone {z}: ratio {VR / 10 / 24000:.5f}")
    atteso("ratio", VR / 10 / 24000, [1.42371, 0.84823, 1.42371], 5.05e-06)

# Column 30 x 50 cm, bars at ±11 / ±21 cm, two legs D8 each way at 100 mm:
# V1 (along the 50 side) d 460, bw 300; V2 d 260, bw 500; Ac 150 000 mm².
Ac = 150000.0
print("Column, ULS N 40000 daN, V1 6000, V2 2000 daN:")
uls = []
for name, d, bw, v in (("V1", 460, 300, 6000), ("V2", 260, 500, 2000)):
    VR, c = vrd(d, bw, 100, alfa_c(400000, Ac))
    uls.append(VR / 10 / v)
    print(f"  {name}: alfa_c {alfa_c(400000, Ac):.5f} cot {c:.5f} VRd {VR / 10:.2f} daN ratio {VR / 10 / v:.5f}")
    atteso("daN ratio", VR / 10 / v, [6.31846, 11.50642], 5.05e-06)
print("Column, SLD N 30000 daN, V1 9000, V2 1000 daN:")
sld = []
for name, d, bw, v in (("V1", 460, 300, 9000), ("V2", 260, 500, 1000)):
    VR, c = vrd(d, bw, 100, alfa_c(300000, Ac))
    sld.append(VR / 10 / v)
    print(f"  {name}: alfa_c {alfa_c(300000, Ac):.5f} cot {c:.5f} VRd {VR / 10:.2f} daN ratio {VR / 10 / v:.5f}")
    atteso("cot", c, [2.27255, 2.5], 5.05e-06)
    atteso("daN ratio", VR / 10 / v, [4.11231, 23.01285], 5.05e-06)
print(f"CoefSicTaglio with the SLD ratios {min(uls + sld):.5f}, ULS alone {min(uls):.5f}")
atteso("CoefSicTaglio with the SLD ratios", min(uls + sld), 4.11231, 5.05e-06)
atteso("ULS alone", min(uls), 6.31846, 5.05e-06)
print("Column, SLD V2 25000 daN: ratio", f"{vrd(260, 500, 100, alfa_c(300000, Ac))[0] / 10 / 25000:.5f}")
atteso("vrd(260, 500, 100, alfa_c(300000, Ac))[0", vrd(260, 500, 100, alfa_c(300000, Ac))[0] / 10 / 25000, 0.92051, 5.05e-06)
# The result windows show the column's SLD resistances in daN (the record
# keeps N): V1 and V2 of the SLD set above.
atteso("column SLD VRd V1 in the window", vrd(460, 300, 100, alfa_c(300000, Ac))[0] / 10, 37010.81, 0.005)
atteso("column SLD VRd V2 in the window", vrd(260, 500, 100, alfa_c(300000, Ac))[0] / 10, 23012.85, 0.005)
# The collapse state of an assessment checks the same stirrups under the
# same loads: the span's governing ratio (middle zone) and the column's.
atteso("span collapse-state shear ratio", vrd(460, 300, 200)[0] / 10 / 6000, 3.39, 0.005)
atteso("column collapse-state VRd V1", vrd(460, 300, 100, alfa_c(400000, Ac))[0] / 10, 37910.74, 0.005)
atteso("column collapse-state ratio V1", vrd(460, 300, 100, alfa_c(400000, Ac))[0] / 10 / 6000, 6.32, 0.005)
