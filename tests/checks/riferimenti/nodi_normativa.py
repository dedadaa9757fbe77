#!/usr/bin/env python3
"""Beam-column joint to EN 1998-1 5.5.3.3, by hand.

Reference for the Eurocode joint of test_nodi_esistenti.cpp. Units daN, cm.
  nu_d = |N|/(bc hc fcd); eta = 0.6 (1 - fck/250) (fck MPa)        (5.33)
  bj = min(bc, bw + hc/2) for bc >= bw                              (5.34b)
  VRd = eta fcd sqrt(1 - nu_d/eta) bj hjc, 80 % for exterior joints (5.33-5.35)
  Vjhd = gRd (As1 + As2) fyd - Vc, gRd = 1.2 (interior)            (5.22)
  Ash fywd >= gRd (As1 + As2) fyd (1 - 0.8 nu_d)                   (5.52)
  Asv >= 2/3 Ash hjc/hjw                                            (5.54)
Hoops: two legs, H/s + 1 hoops over the beam depth H; spacing from 100 mm
down by 10 mm to 50 mm, then the next diameter (+2 mm).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_esistenti.cpp",)

import math

bc = hc = 40.0
cc = 4.0
bw, hb, cb = 30.0, 50.0, 4.0
N, Vc = -60000.0, 10000.0
fck, fcd, fyd, fywd = 250.0, 0.85 * 250 / 1.5, 4500 / 1.15, 4500 / 1.15
As1, As2 = 10.05, 6.03
nud = abs(N) / (bc * hc * fcd)
eta = 0.6 * (1 - fck / 2500)
bj = min(bc, bw + 0.5 * hc)
hjc, hjw = hc - 2 * cc, hb - 2 * cb
VRd = eta * fcd * math.sqrt(1 - nud / eta) * bj * hjc
Vjhd = 1.2 * (As1 + As2) * fyd - Vc
Ash = 1.2 * (As1 + As2) * fyd / fywd * (1 - 0.8 * nud)
Asv = 2 / 3 * Ash * hjc / hjw
print(f"interior: nu_d={nud:.6f} eta={eta} bj={bj} VRd={VRd:.4f} Vjhd={Vjhd:.4f} Ash={Ash:.6f} Asv={Asv:.6f}")
atteso("interior: nu_d", nud, 0.264706, 5.05e-07)
atteso("VRd", VRd, 69915.4232, 0.0699)
atteso("Vjhd", Vjhd, 65506.087, 0.0655)
atteso("Ash", Ash, 15.209788, 5.05e-07)
atteso("Asv", Asv, 7.725607, 5.05e-07)
fi, s = 8, 100.0
while math.pi * fi * fi / 4 * 2 * (500 / s + 1) < Ash * 100:
    s -= 10
    if s < 50:
        fi, s = fi + 2, 100.0
print(f"  hoops phi {fi} / {s:.0f} mm")
# Exterior: one beam, 80 % of VRd, Vjhd from the top bars, Ash from the bottom ones.
print(f"exterior: VRd={0.8 * VRd:.4f} Vjhd={1.2 * As1 * fyd - Vc:.4f} Ash={1.2 * As2 * fyd / fywd * (1 - 0.8 * nud):.6f}")
atteso("exterior: VRd", 0.8 * VRd, 55932.3386, 0.0559)
atteso("Vjhd", 1.2 * As1 * fyd - Vc, 37191.3043, 5.05e-05)
atteso("Ash", 1.2 * As2 * fyd / fywd * (1 - 0.8 * nud), 5.703671, 5.05e-07)

# The same joint under a circular column of 40 cm diameter (its sides' box
# 40 x 40): nu_d over the column's own concrete pi 20^2 = 1256.637 cm2, not
# the box's 1600 (which read nu_d 0.264706, VRd 69915.4, Ash 15.2098: the
# strut too strong): VRd now falls below Vjhd 65506.087, the joint that
# passed on the box fails its diagonal compression (code 130, no hoops).
Ac = math.pi * 20 ** 2
nud_c = abs(N) / (Ac * fcd)
VRd_c = eta * fcd * math.sqrt(1 - nud_c / eta) * bj * hjc
print(f"circle: Ac={Ac:.3f} nu_d={nud_c:.6f} VRd={VRd_c:.4f} against Vjhd={Vjhd:.4f}")
atteso("circle: nu_d", nud_c, 0.337034, 5.05e-07)
atteso("circle: VRd", VRd_c, 60032.4647, 0.06)
assert Vjhd > VRd_c

# Largest beam-bar diameter through the joint, EN 1998-1 (5.50) interior,
# class B (gRd 1, kD 2/3): hc 400 mm, N = -60000 daN on 40 x 40, fctm 2.56
# MPa (25.6 daN/cm2), fyd 391.3 MPa; rho'/rho_max = 6.03/10.05 = 0.6.
# (5.51) exterior: without the rho term.
nud = 60000 / (1600 * fcd)
base = (1 + 0.8 * nud) * 7.5 * 25.6 / (1.0 * fyd)
interno = 400 * base / (1 + 0.75 * 2 / 3 * 0.6)
esterno = 400 * base
print(f"bar limit: nu_d={nud:.6f} interior {interno:.4f} mm exterior {esterno:.4f} mm")
atteso("bar limit: nu_d", nud, 0.264706, 5.05e-07)
