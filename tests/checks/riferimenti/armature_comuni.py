#!/usr/bin/env python3
"""Code limits, bond and anchorage of the reinforcement design, by hand.

Reference for test_armature_comuni.cpp.

Column steel (NTC 2018 4.1.6.1.2: As >= max(0.10 NEd/fyd, 0.003 Ac),
As <= 0.04 Ac; 7.4.6.2.2 with seismic detailing: 1 % <= rho <= 4 %;
EN 1992-1-1 9.5.2: As,min = max(0.10 NEd/fyd, 0.002 Ac), As,max = 0.04 Ac;
EN 1998-1 5.4.3.2.2(1): rho >= 1 % for DCM and DCH).
Bond (EN 1992-1-1 8.4.2 (8.2)): fbd = 2.25 eta1 eta2 fctd, fctd = 0.7 fctm/1.5,
fctm = 0.3 fck^(2/3) (C50/60 and below), 2.12 ln(1 + fcm/10) above;
eta2 = 1 up to 32 mm, (132 - phi)/100 above.
Anchorage (EN 1992-1-1 8.4.3 (8.3)): lb,rqd = (phi/4)(sigma_sd/fbd).
Normalised axial force (EN 1998-1 5.4.3.2.1(3)): nu_d <= 0.65 DCM, 0.55 DCH;
NTC 2018 7.4.4.2.2.1: NEd <= 0.65 Ac fcd (class B), 0.55 (class A).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_armature_comuni.cpp", "tests/checks/test_sezioni_pressoflessione.cpp")

import math

fyd = 4500 / 1.15
fcd = 0.85 * 250 / 1.5
Ac = 40 * 40
for name, N in (("N 150 t", 150000.0), ("N 500 t", 500000.0), ("N 0", 0.0)):
    amin_ntc = max(0.003 * Ac, 0.1 * N / fyd)
    amin_ec = max(0.002 * Ac, 0.1 * N / fyd)
    print(f"{name}: NTC As,min={amin_ntc:.4f} seismic={max(amin_ntc, 0.01 * Ac):.4f} "
          f"EC2 As,min={amin_ec:.4f} DCM={max(amin_ec, 0.01 * Ac):.4f} As,max={0.04 * Ac:.4f}")
    atteso("NTC As,min", amin_ntc, [4.8, 12.7778, 4.8], 5.05e-05)
    atteso("EC2 As,min", amin_ec, [None, 12.7778, 3.2], 5.05e-05)
    atteso("As,max", 0.04 * Ac, [64, 64, 64], 6.4e-05)


def fbd(fck, phi):
    fctm = 0.3 * fck ** (2 / 3) if fck <= 50 else 2.12 * math.log(1 + (fck + 8) / 10)
    eta2 = 1.0 if phi <= 32 else (132 - phi) / 100
    return 2.25 * eta2 * 0.7 * fctm / 1.5


for fck, phi, sig in ((25.0, 16, 391.3), (25.0, 36, 391.3), (60.0, 20, 391.3), (25.0, 12, 50.0)):
    f = fbd(fck, phi)
    lb = phi / 4 * sig / f
    lb_prog = lb if lb >= 100 else 40 * phi
    print(f"fck={fck} phi={phi} sigma={sig}: fbd={f:.5f} lb={lb:.3f} program={lb_prog:.3f} "
          f"lap={1.5 * lb_prog:.3f}")
    atteso("fbd", f, [2.69321, 2.58548, 4.57248, 2.69321], 5.05e-06)
    atteso("lb", lb, [581.165, 1362.105, None, None], 0.000505)
    atteso("program", lb_prog, [581.165, 1362.105, None, 480], 0.000505)
    atteso("lap", 1.5 * lb_prog, [None, None, None, 720], 0.00072)

for N in (100000.0, 160000.0):
    nu = N / (Ac * fcd)
    print(f"N={N}: nu_d={nu:.5f} DCM ratio={0.65 / nu:.5f} NTC B limit={0.65 * Ac * fcd:.1f} "
          f"ratio={0.65 * Ac * fcd / N:.5f}")
    atteso("nu_d", nu, [0.44118, None], 5.05e-06)
    atteso("DCM ratio", 0.65 / nu, [1.47333, 0.92083], 5.05e-06)
    atteso("NTC B limit", 0.65 * Ac * fcd, [147333.3, 147333.3], 0.0505)
    atteso("ratio", 0.65 * Ac * fcd / N, [1.47333, 0.92083], 5.05e-06)

# Bar spacing: a 40 cm face, bar axes 4.5 cm from the faces, no tie leg
# inside: the bay 31 cm; with n intermediate bars the spacing is 31/(n+1).
for n in (0, 1, 2):
    print(f"face 40, z 4.5, {n} intermediate: spacing {31 / (n + 1):.4f}")
    atteso("intermediate: spacing", 31 / (n + 1), [31, 15.5, 10.3333], 5.05e-05)
# Least clear spacing (EN 1992-1-1 8.2(2)): max(phi, 20 mm) clear, so the
# centre distance is max(2 phi, phi + 20 mm).
for phi in (12, 16, 20, 26):
    print(f"phi {phi}: s_min = {max(2 * phi / 10, phi / 10 + 2):.2f} cm")
    atteso("s_min", max(2 * phi / 10, phi / 10 + 2), [3.2, None, None, 5.2], 5.2e-06)

# Service stresses of a cracked rectangle 30 x 50 with 2 bars of 20 mm 4 cm
# above the bottom face (d = 46), n = 15, M = 10000 daN m compressing the top:
# b x^2/2 = n As (d - x); I = b x^3/3 + n As (d - x)^2;
# sigma_c = M x / I, sigma_s = n M (d - x) / I.
b, d, n = 30.0, 46.0, 15.0
As = 2 * math.pi * 2.0 ** 2 / 4
x = (-n * As + math.sqrt((n * As) ** 2 + 2 * b * n * As * d)) / b
Icr = b * x ** 3 / 3 + n * As * (d - x) ** 2
M = 1.0e6
print(f"cracked 30x50: x={x:.4f} I={Icr:.2f} sigma_c={M * x / Icr:.4f} sigma_s={n * M * (d - x) / Icr:.4f}")
atteso("sigma_c", M * x / Icr, 114.1454, 5.05e-05)
atteso("sigma_s", n * M * (d - x) / Icr, 3855.09, 0.00505)
