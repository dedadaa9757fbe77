#!/usr/bin/env python3
"""Beam-column joints to the D.M. 2018 and 2008, by hand.

Reference for test_nodi_confinamento.cpp. Column 40 x 40 cm, bars' axis 4
cm from the faces (hjc = 40 - 2*4 = 32 cm); C25/30: fck = 250, fcd =
0.85*250/1.5 daN/cm2; B450C: fyd = fywd = 4500/1.15 daN/cm2. Two beams
30 x 50 along X on either side of the column (an interior joint): beam A
towards +X with 3 phi 20 on top and 2 phi 20 below, beam B towards -X with
4 phi 20 on top and 2 phi 20 below. Column above: Vc = 15 t; N = 60 t.

NTC 2018 §7.4.4.3.1, class B: gamma_Rd = 1.1.
(7.4.6) interior joint: Vjbd = gamma_Rd (As1 + As2) fyd - Vc, As1 the top
  bars of one beam and As2 the bottom bars of the other: the sway that
  stretches the top bars of B and the bottom bars of A governs (4 + 2 phi 20).
(7.4.8) diagonal compression: Vjbd <= eta fcd bj hjc sqrt(1 - nu_d/eta),
  eta = alpha_j (1 - fck/250) (MPa), alpha_j = 0.6 interior,
  nu_d = N/(Ac fcd); bj = min(bc, bw + hc/2) = min(40, 30 + 20) = 40
  (§7.4.4.3.1 with bc >= bw).
(7.4.11) ties: Ash fywd >= gamma_Rd (As1 + As2) fyd (1 - 0.8 nu_d), over
  the beam depth 500 mm: floor(500/s) + 1 layers of 4 legs of phi 8; the
  start spacing of an enclosed joint 2 x 100 mm, at most 150 mm, lowered by
  10 mm: the largest s that gives the area.

D.M. 2008 §7.4.6.2.3 (7.4.31), class B, a joint not enclosed (beam A
alone): nst Ast / (i bj) >= 0.05 fck/fyk, with 2 legs (the fewer of the two
directions) of phi 8, bj = 400 mm (the beam 30 <= 40: min(40, 30 + 40/2));
the spacing from 100 mm down by 10 mm until the ratio is met.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_nodi_confinamento.cpp",)

A20 = math.pi * 2.0 ** 2 / 4
fck = 250.0
fcd = 0.85 * fck / 1.5
fyd = fywd = 4500 / 1.15
bc = hc = 40.0
hjc = hc - 2 * 4.0
gRd = 1.1
Vc = 15000.0
N = 60000.0

As1, As2 = 4 * A20, 2 * A20          # top of B, bottom of A
altro = 3 * A20 + 2 * A20            # top of A with bottom of B
forza = gRd * max(As1 + As2, altro) * fyd
Vjbd = forza - Vc
atteso("Vjbd", Vjbd, 66135.0, 0.05)
nud = N / (bc * hc * fcd)
eta = 0.6 * (1 - fck / 2500)
bj = min(bc, 30 + hc / 2)
VRd = eta * fcd * bj * hjc * math.sqrt(1 - nud / eta)
atteso("nu_d", nud, 0.264706, 5e-7)
atteso("ratio compression", round(VRd / Vjbd, 2), 1.06, 1e-9)

Ash_req = (1 - 0.8 * nud) * forza / fywd * 100      # mm2
s = min(150, 2 * 100)
strato = 4 * math.pi * 8 ** 2 / 4
while not (math.floor(500 / s) + 1) * strato > Ash_req:
    s -= 10
Ash = (math.floor(500 / s) + 1) * strato
atteso("Ash required", Ash_req, 1634.37, 0.005)
atteso("spacing", s, 60)
atteso("ratio ties", round(Ash / Ash_req, 2), 1.11, 1e-9)

rho_req = 0.05 * fck / 4500
bj_mm = min(40, 30 + 40 / 2) * 10
s = 100
while 2 * math.pi * 8 ** 2 / 4 / (s * bj_mm) < rho_req:
    s -= 10
rho = 2 * math.pi * 8 ** 2 / 4 / (s * bj_mm)
atteso("rho required", rho_req, 0.00277778, 5e-9)
atteso("D.M. 2008 spacing", s, 90)
atteso("rho provided", rho, 0.00279253, 5e-9)
print(f"Vjbd {Vjbd:.1f} nu_d {nud:.6f} VRd {VRd:.1f} Ash {Ash_req:.2f} -> {Ash:.2f}; rho {rho_req:.8f} {rho:.8f}")

# An axial force beyond eta: N = 150 t, nu_d > eta, the joint's core is
# crushed whatever its shear (code 110 of the check).
nud2 = 150000.0 / (bc * hc * fcd)
assert nud2 > eta
atteso("nu_d beyond eta", nud2, 0.661765, 5e-7)

# Largest beam-bar diameter through the joint (EN 1998-1 5.6.2.2 (5.50),
# (5.51); NTC 2018 §7.4.6.2.1), class A (DCH): gamma_Rd 1.2, kD 1. Column
# 40 (along X) x 50 (along Y), N = 60 t, fctm = 2.565 MPa. Along X two beams
# (rho' / rho = 0.5 for both): dbL/hc <= 7.5 fctm (1 + 0.8 nu_d) /
# (gamma_Rd fyd (1 + 0.75 kD rho'/rho_max)); along Y one beam (the joint
# open): 7.5 fctm (1 + 0.8 nu_d)/(gamma_Rd fyd). The limit in whole mm,
# taken down to an even number, within 14 and 32.
fctm = 25.65
nud3 = 60000.0 / (40 * 50 * fcd)
base = (1 + 0.8 * nud3) * 7.5 * fctm / (1.2 * fyd)


def limite(v):
    n = int(v)
    n -= n % 2
    return min(max(n, 14), 32)


lx = limite(400 * base / (1 + 0.75 * 1.0 * 0.5))
ly = limite(500 * base)
print(f"bar limits: X {400 * base / 1.375:.3f} -> {lx}, Y {500 * base:.3f} -> {ly}")
atteso("limit X", lx, 14)
atteso("limit Y", ly, 22)
