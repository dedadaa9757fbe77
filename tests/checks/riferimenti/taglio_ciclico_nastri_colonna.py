#!/usr/bin/env python3
"""Cyclic shear of the strapped ends of an existing column, by hand.

Column 30 (B, across y) x 50 (H, along y) cm, clear length 300 cm, cover
3 cm, 8 phi 16 bars, ties phi 8 of two legs at 20 cm, fyw 3913 daN/cm2,
concrete fc 100 daN/cm2 (10 MPa); least compression of the block
N = 30000 daN; demands VEd,y 8000 daN, VEd,z 5000 daN.
Straps at the head: three of 32 mm x 0.9 mm, two windings, over the head's
30 % (90 cm): pitch 30 cm; steel fy 5000, fu 7000 daN/cm2, design strength
min(fu/1.25, fy/1.05) (EN 1993-1-1 6.1); separate straps half effective
(kj 0.5, EN 1998-3 A.4.2.2).

Cyclic resistance (EN 1998-3 (A.12), Circolare 2019 C8.7.2.3.5, gamma_el
1.15), stirrups and straps as one transverse steel:
  VR = 1/gel [ (h - x)/(2 Lv) min(N, 0.55 Ac fc)
               + (1 - 0.05 min(5, mu)) (0.16 max(0.5, 100 rho_tot)
                 (1 - 0.16 min(5, Lv/h)) sqrt(fc) Ac + Vw + Vs) ]
  Vw = Asw/s 0.9 (h - c) fyw, Vs = fj Aj/sj kj 0.9 (h - c)
  (the transverse steel's truss term rho_w bw z fyw with z = 0.9 d),
  the compression depth x/h = min(0.25 + 0.85 N/(Ac fc), 1),
  Lv = L/2 = 150 cm (double bending), mu = 2 (assessment without the
  element's own q: the behaviour-factor coefficient 2).
Ratio VR/VEd at two decimals; failure when it is not above 1.
Second case: the foot strapped too (same straps over the foot's 30 %) and
its block loaded with VEd,y 30000 daN.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_taglio_ciclico_nastri.cpp",)

import math

B, H, c = 30.0, 50.0, 3.0          # cm
fc = 100.0                          # daN/cm2
fyw = 3913.0
Asw = 2 * math.pi * 0.8 ** 2 / 4    # cm2
s = 20.0
As = 8 * math.pi * 1.6 ** 2 / 4     # cm2
N = 30000.0                         # daN
Lv = 150.0
mu = 2.0
gel = 1.15
fj = min(7000 / 1.25, 5000 / 1.05)
Aj = 2 * 0.09 * 3.2 * 2             # two legs, 0.9 mm x 32 mm, two windings (cm2)
sj = 90.0 / 3
kj = 0.5


def direzione(b, h, VEd):
    Vw = Asw / s * 0.9 * (h - c) * fyw
    Vs = fj * Aj / sj * kj * 0.9 * (h - c)
    # SI: m, MN, MPa
    hm, bm, Lm = h / 100, b / 100, Lv / 100
    Ac = bm * hm
    fcm = fc / 10
    Nm = N * 10 / 1e6
    x = min(0.25 + 0.85 * Nm / (Ac * fcm), 1.0) * hm
    rho = (As / 1e4) / Ac
    ass = (hm - x) / (2 * Lm) * min(Nm, 0.55 * Ac * fcm)
    cls = 0.16 * max(0.5, 100 * rho) * (1 - 0.16 * min(5.0, Lm / hm)) * math.sqrt(fcm) * Ac
    acc = (Vw + Vs) * 10 / 1e6
    VR = (ass + (1 - 0.05 * min(5.0, mu)) * (cls + acc)) / gel * 1e6 / 10   # daN
    r = round(abs(VR / VEd), 2) if VEd != 0 else 10000.0
    return Vw, Vs, VR, r, r <= 1


for nome, VEdY, VEdZ in (("testa", 8000.0, 5000.0), ("piede", 30000.0, 5000.0)):
    Y = direzione(B, H, VEdY)
    Z = direzione(H, B, VEdZ)
    print(nome)
    print("  Y: Vw %.6f Vs %.6f VR %.6f S %.2f fails %s" % Y)
    atteso("Y: Vw[0]", (Y)[0], [8319.93763, 8319.93763], 0.00832)
    atteso("Y: Vw[1]", (Y)[1], [3867.428571, 3867.428571], 0.00387)
    atteso("Y: Vw[2]", (Y)[2], [15371.658838, 15371.658838], 0.0154)
    atteso("Y: Vw[3]", (Y)[3], [1.92, 0.51], 1.92e-06)
    print("  Z: Vw %.6f Vs %.6f VR %.6f S %.2f fails %s" % Z)
    atteso("Z: Vw[0]", (Z)[0], [4779.538638, 4779.538638], 0.00478)
    atteso("Z: Vw[1]", (Z)[1], [2221.714286, 2221.714286], 0.00222)
    atteso("Z: Vw[2]", (Z)[2], [8266.123721, 8266.123721], 0.00827)
    atteso("Z: Vw[3]", (Z)[3], [1.65, 1.65], 1.65e-06)
