#!/usr/bin/env python3
"""Shear resistance of the semi-solid band of a cast block floor, with and
without the ribs' widening, by hand, for test_verifica_solaio_trave_cont.cpp
(FasciaSemipienaAllargata).

Floor 16 + 4 (H = 20, topping Hs = 4), ribs b0 = 11 at B = 60, cover 2:
d = 18 cm. The band is checked as a rectangle per module:
  - blocks of alternate rows left out: half the width between ribs solid,
    bw = (B + b0) / 2 = 35.5;
  - every rib widened by X (half on each side): bw = b0 + X = 51 for X = 40;
    X = 60 would pass the module: bw = B = 60, the solid band.

NTC 2018 4.1.2.3.5.1 (eq. 4.1.23), MPa and mm, no axial force:
  VRd = max{0.18 k (100 rho_l fck)^(1/3) / gamma_c, v_min} bw d
  k = 1 + (200 / d)^(1/2) <= 2, v_min = 0.035 k^(3/2) fck^(1/2),
  rho_l = Asl / (bw d) <= 0.02, fck = 0.83 Rck = 249 daN/cm2.
Asl: the hogging bars the design put at the middle support (the test
asserts them): 2 of 16 mm. The design shear there, 1.25 q L / 2 with
q = (1.3 x 300 + 1.5 x 200 + 1.5 x 200) daN/m2 x 0.6 m = 594 daN/m and
L = 5 m: 1856.25 daN, above the rib's resistance and below the bands'.
A widening of 1 (bw = 12) is narrower than the alternate rows and fails:
the section goes on to the solid band (bw = 60).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_verifica_solaio_trave_cont.cpp",)

MPA = 0.0980665
H, Hs, b0, B, c = 20.0, 4.0, 11.0, 60.0, 2.0
d = H - c
fck = 0.83 * 300
gc = 1.5
N_BARRE, PHI = 2, 16
As = N_BARRE * math.pi * PHI**2 / 400


def vrd(bw):
    dm, bm = 10 * d, 10 * bw
    k = min(1 + math.sqrt(200 / dm), 2)
    rho = min(As / (bw * d), 0.02)
    fckM = fck * MPA
    vmin = 0.035 * k**1.5 * math.sqrt(fckM)
    V1 = 0.18 * k * (100 * rho * fckM) ** (1 / 3) / gc * bm * dm
    V2 = vmin * bm * dm
    return max(V1, V2) / 10  # daN


VEd = 1.25 * (1.3 * 300 + 1.5 * 200 + 1.5 * 200) * 0.6 * 5 / 2
print(f"VEd {VEd:.4f} daN")
atteso("VEd", VEd, 1856.25, 0.02)
for nome, bw in (("rib", b0), ("alternate rows", (B + b0) / 2), ("widened by 1", b0 + 1),
                 ("widened by 40", b0 + 40), ("widened by 60 (module)", min(b0 + 60, B))):
    v = vrd(bw)
    print(f"{nome}: bw {bw:.1f} cm, VRd {v:.4f} daN, {'passes' if VEd < v else 'fails'}")
atteso("rib", vrd(b0), 1736.9731, 0.05)
atteso("alternate rows", vrd((B + b0) / 2), 3812.751, 0.05)
atteso("widened by 40", vrd(b0 + 40), 4854.3711, 0.05)
atteso("widened by 60 (module)", vrd(min(b0 + 60, B)), 5409.8726, 0.05)
assert vrd(b0 + 1) < VEd < vrd((B + b0) / 2)
