#!/usr/bin/env python3
"""Shear on the seismic combinations alone of plain RC spans and columns
(Circolare 2019 C8.7.2.3.5): the cyclic resistance of EN 1998-3 (A.12),

  VR = 1/γel [ (h - x)/(2 Lv) min(N; 0.55 Ac fc)
              + (1 - 0.05 min(5; μΔpl)) ( 0.16 max(0.5; 100 ρtot)
                (1 - 0.16 min(5; Lv/h)) √fc Ac + Vw ) ]

with γel = 1.15 (primary members), Vw = ρw bw z fyw (A.12), z = 0.9 d, and
the compression depth x/h = 0.85 N/(Ac fc) + 0.25 (at most 1) adopted by the
program's cyclic routine. Units: m, MN, MPa; results printed in daN.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_taglio_ciclico_ca.cpp",)

import math


def vr_ciclico(bw, h, d, Ac, legs, phi, s, As, fc, fyw, Lv, mu, N):
    gel = 1.15
    n = max(N, 0.0)
    x = min(0.85 * n / (Ac * fc) + 0.25, 1.0) * h
    t_n = (h - x) / (2 * Lv) * min(n, 0.55 * Ac * fc)               # axial term
    rho = As / Ac
    t_c = 0.16 * max(0.5, 100 * rho) * (1 - 0.16 * min(5.0, Lv / h)) * math.sqrt(fc) * Ac
    rho_w = legs * math.pi * phi ** 2 / 4 / (s * bw)
    t_w = rho_w * bw * 0.9 * d * fyw                                  # Vw (A.12)
    return (t_n + (1 - 0.05 * min(5.0, mu)) * (t_c + t_w)) / gel, (t_n, t_c, t_w)


fcd = 0.85 * 25 / 1.5        # MPa
fywd = 450 / 1.15
A16 = math.pi * 0.016 ** 2 / 4
A20 = math.pi * 0.020 ** 2 / 4

print("Case table (daN):")
cases = {
    # beam 30x50, d 46, 3+3 D16, two legs D8 at 100 mm, Lv 300 cm, mu 2, N 0
    "trave_estremi": dict(bw=0.30, h=0.50, d=0.46, Ac=0.15, legs=2, phi=0.008, s=0.100, As=6 * A16,
                          fc=fcd, fyw=fywd, Lv=3.0, mu=2.0, N=0.0),
    "trave_mezzo": dict(bw=0.30, h=0.50, d=0.46, Ac=0.15, legs=2, phi=0.008, s=0.200, As=6 * A16,
                        fc=fcd, fyw=fywd, Lv=3.0, mu=2.0, N=0.0),
    # beam, horizontal plane: 50 wide, 30 along the shear, d 26, two legs
    "trave_xz": dict(bw=0.50, h=0.30, d=0.26, Ac=0.15, legs=2, phi=0.008, s=0.100, As=6 * A16,
                     fc=fcd, fyw=fywd, Lv=3.0, mu=2.0, N=0.0),
    # column 30x50: V1 along the 50 side (bw 30, d 46), 4 D20 + 2 D16, ties
    # D8 two legs at 100 mm, Lv 125 cm, mu 3.5, N 300 kN
    "colonna_v1": dict(bw=0.30, h=0.50, d=0.46, Ac=0.15, legs=2, phi=0.008, s=0.100, As=4 * A20 + 2 * A16,
                       fc=fcd, fyw=fywd, Lv=1.25, mu=3.5, N=0.30),
    # V2 along the 30 side (bw 50, d 26)
    "colonna_v2": dict(bw=0.50, h=0.30, d=0.26, Ac=0.15, legs=2, phi=0.008, s=0.100, As=4 * A20 + 2 * A16,
                       fc=fcd, fyw=fywd, Lv=1.25, mu=3.5, N=0.30),
    # the same column in tension: the axial term carries nothing
    "colonna_trazione": dict(bw=0.30, h=0.50, d=0.46, Ac=0.15, legs=2, phi=0.008, s=0.100,
                             As=4 * A20 + 2 * A16, fc=fcd, fyw=fywd, Lv=1.25, mu=3.5, N=-0.10),
    # a heavily loaded column: min(N, 0.55 Ac fc) caps the axial term
    "colonna_cap": dict(bw=0.30, h=0.50, d=0.46, Ac=0.15, legs=2, phi=0.008, s=0.100, As=4 * A20 + 2 * A16,
                        fc=fcd, fyw=fywd, Lv=1.25, mu=3.5, N=1.50),
}
for k, c in cases.items():
    v, t = vr_ciclico(**c)
    print(f"  {k:18s} VR = {v * 1e5:10.2f}  (N term {t[0] * 1e5:.2f}, concrete {t[1] * 1e5:.2f}, Vw {t[2] * 1e5:.2f})")
    atteso("VR", v * 100000.0, [13882.71, 7509.92, 8341.15, 19270.17, 10964.62, 15983.21, 19032.13], 0.00505)

print("Ratios (daN): beam end zones VEd 9000, middle 9000; column V1 16000, V2 9000")
vb = vr_ciclico(**cases["trave_estremi"])[0] * 1e5
vm = vr_ciclico(**cases["trave_mezzo"])[0] * 1e5
print(f"  beam end {vb / 9000:.5f}  middle {vm / 9000:.5f}")
atteso("beam end", vb / 9000, 1.54252, 5.05e-06)
atteso("middle", vm / 9000, 0.83444, 5.05e-06)
v1 = vr_ciclico(**cases["colonna_v1"])[0] * 1e5
v2 = vr_ciclico(**cases["colonna_v2"])[0] * 1e5
print(f"  column V1 {v1 / 16000:.5f}  V2 {v2 / 9000:.5f}")
atteso("column V1", v1 / 16000, 1.20439, 5.05e-06)
atteso("V2", v2 / 9000, 1.21829, 5.05e-06)
c = dict(cases["trave_xz"]); c["s"] = 0.200
print(f"  beam XZ plane, middle zone (200 mm): VR = {vr_ciclico(**c)[0] * 1e5:.2f} daN")

print("Designed stirrups (step 10 mm): the largest spacing with VR >= VEd")
def passo(case, VEd):
    s = 0.400
    while s > 0.05:
        c = dict(cases[case]); c["s"] = s
        if vr_ciclico(**c)[0] * 1e5 >= VEd:
            return s, vr_ciclico(**c)[0] * 1e5
        s = round(s - 0.010, 3)
for name, case, VEd in (("beam, 9 000 daN", "trave_estremi", 9000), ("column V1, 20 000 daN", "colonna_v1", 20000)):
    s, v = passo(case, VEd)
    print(f"  {name}: s = {s * 1000:.0f} mm, VR = {v:.2f} daN, ratio {v / VEd:.5f}")
    atteso("s", s * 1000, [160, 90], 0.00016)
    atteso("ratio", v / VEd, [1.01146, 1.02842], 5.05e-06)
c = dict(cases["colonna_v2"]); c["s"] = 0.090
v2 = vr_ciclico(**c)[0] * 1e5
print(f"  column V2 at 90 mm: VR = {v2:.2f} daN, ratio {v2 / 9000:.5f}")
atteso("ratio", v2 / 9000, 1.29982, 5.05e-06)

print("Damage limit state, seismic combinations alone (column, same ties):")
print("  least compression 200 kN, V1 14 000 daN, V2 5 000 daN")
c1 = dict(cases["colonna_v1"]); c1["N"] = 0.20
c2 = dict(cases["colonna_v2"]); c2["N"] = 0.20
v1 = vr_ciclico(**c1)[0] * 1e5
v2 = vr_ciclico(**c2)[0] * 1e5
print(f"  VR1 = {v1:.2f} daN  VR2 = {v2:.2f} daN  ratios V1 {v1 / 14000:.5f}  V2 {v2 / 5000:.5f}")
atteso("daN  ratios V1", v1 / 14000, 1.30812, 5.05e-06)
atteso("V2", v2 / 5000, 2.07814, 5.05e-06)
print(f"  V1 raised to 22 000 daN: ratio {v1 / 22000:.5f}")
atteso("V1 raised to 22 000 daN: ratio", v1 / 22000, 0.83244, 5.05e-06)

print("Damage limit state, seismic combinations alone (beam, stirrups 100/200/100 mm):")
print("  V (vertical) 6 000 daN, V (horizontal) 1 500 daN")
ve = vr_ciclico(**cases["trave_estremi"])[0] * 1e5
vm = vr_ciclico(**cases["trave_mezzo"])[0] * 1e5
xe = vr_ciclico(**cases["trave_xz"])[0] * 1e5
c = dict(cases["trave_xz"]); c["s"] = 0.200
xm = vr_ciclico(**c)[0] * 1e5
print(f"  XY ratios end {ve / 6000:.5f} middle {vm / 6000:.5f};  XZ ratios end {xe / 1500:.5f} middle {xm / 1500:.5f}")
atteso("XY ratios end", ve / 6000, 2.31378, 5.05e-06)
atteso("middle", vm / 6000, 1.25165, 5.05e-06)
atteso("XZ ratios end", xe / 1500, 5.56077, 5.05e-06)
atteso("middle", xm / 1500, 3.15943, 5.05e-06)
print(f"  vertical 8 000 daN: middle ratio {vm / 8000:.5f}")
atteso("vertical 8 000 daN: middle ratio", vm / 8000, 0.93874, 5.05e-06)

print("Designed stirrups asked by the check's other shears (beam, step 10 mm):")
print("  damage limit state's seismic shear 10 000 daN vertical, over the ultimate 9 000")
s, v = passo("trave_estremi", 10000)
print(f"  s = {s * 1000:.0f} mm, VR = {v:.2f} daN, ratio {v / 10000:.5f}")
atteso("SLD design s", s * 1000, 140, 0.00016)
atteso("SLD design ratio", v / 10000, 1.02411, 5.05e-06)
print("  horizontal (XZ) seismic shear 6 000 daN, vertical 9 000")
s, v = passo("trave_xz", 6000)
print(f"  XZ: s = {s * 1000:.0f} mm, VR = {v:.2f} daN, ratio {v / 6000:.5f}")
atteso("XZ design s", s * 1000, 140, 0.00016)
atteso("XZ design ratio", v / 6000, 1.04714, 5.05e-06)
print("  column, damage limit state's V1 22 000 daN with its least compression 200 kN")
cases["colonna_v1_sld"] = dict(cases["colonna_v1"], N=0.20)
s, v = passo("colonna_v1_sld", 22000)
print(f"  s = {s * 1000:.0f} mm, VR = {v:.2f} daN, ratio {v / 22000:.5f}")
atteso("column SLD design s", s * 1000, 70, 0.00016)
atteso("column SLD design ratio", v / 22000, 1.06004, 5.05e-06)
