#!/usr/bin/env python3
"""Hand crack widths of the service tests (N, mm, MPa), EN 1992-1-1 §7.3.4 and
Circolare 2019 C4.1.2.2.4 (the same rule):
    wk = sr,max·(eps_sm - eps_cm)                                       (7.8)
    eps_sm - eps_cm = [sigma_s - kt·fct,eff/rho_eff·(1 + alpha_e·rho_eff)]/Es
                      >= 0.6·sigma_s/Es, kt = 0.4, alpha_e = Es/Ecm       (7.9)
    rho_eff = As/Ac,eff, Ac,eff = b·hc,ef,
    hc,ef = min(2.5·(h - d), (h - x)/3, h/2)                           (Fig. 7.1)
    sr,max = k3·c + k1·k2·k4·phi/rho_eff, k3 = 3.4, k1·k2·k4 = 0.8·0.5·0.425
             with c the clear cover of the longitudinal bars             (7.11)
    sr,max = 1.3·(h - x) where the bars are spaced more than 5·(c + phi/2) (7.14)
The 1.7 of the Circolare 2009 turned a mean width (mean spacing sr,max/1.7)
into a design width; with sr,max the width is already the design one.
Cracked rectangle with tension bars only, n = Es/Ecm:
    x = n·As/b·(-1 + sqrt(1 + 2·b·d/(n·As))), I = b·x^3/3 + n·As·(d - x)^2,
    sigma_s = n·M·(d - x)/I.
"before" repeats the old rule: k3 times the bar axis distance, alpha_e =
Es/(Ec/2), bars widely spaced beyond 3 covers (then squares of side 2.5·a'
and the same sr formula), hc,ef = 2.5·(h - d) alone, D.M. width times 1.7,
D.M. strain floored at 0."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_esercizio.cpp",)

import math

Es, Ec, fctm = 200000.0, 31000.0, 2.56
n = Es / Ec


def cracked(b, d, As, M):
    x = n * As / b * (-1 + math.sqrt(1 + 2 * b * d / (n * As)))
    I = b * x ** 3 / 3 + n * As * (d - x) ** 2
    return x, n * M * (d - x) / I


def width(ss, rho, sr, ae, floor=True, f17=1.0):
    eps = (ss - 0.4 * fctm * (1 + ae * rho) / rho) / Es
    eps = max(eps, 0.6 * ss / Es) if floor else max(eps, 0.0)
    return f17 * eps * sr


# A: beam 300 x 500, cover 30 to the stirrup fi8, 3 fi16 (axis 46 from the
# bottom, 104 apart), M = 60 kN·m.
b, h, cop, fw, fi = 300.0, 500.0, 30.0, 8.0, 16.0
As = 3 * math.pi * fi ** 2 / 4
c = cop + fw
a1 = c + fi / 2
d = h - a1
x, ss = cracked(b, d, As, 6e7)
hcef = min(2.5 * (h - d), (h - x) / 3, h / 2)
rho = As / (b * hcef)
sr = 3.4 * c + 0.17 * fi / rho
wA = width(ss, rho, sr, Es / Ec)
print(f"A beam 300x500 3 fi16, M = 60 kN·m: x = {x:.3f} sigma_s = {ss:.3f} hc,ef = {hcef:.3f}"
      f" rho = {rho:.6f} sr = {sr:.3f}")
print(f"  EC2 and NTC: w = {wA:.5f} mm")
atteso("EC2 and NTC: w", wA, 0.24291, 5.05e-06)
# before: 104 > 3·30 -> squares of half side 1.25·46 = 57.5 join along the
# bottom: 300 x 103.5.
rho_o = As / (300 * (57.5 + 46))
w3o = width(ss, rho_o, 3.4 * a1 + 0.17 * fi / rho_o, Es / (Ec / 2))
w6o = width(ss, rho_o, 3.4 * a1 + 0.17 * fi / rho_o, Es / (Ec / 2), floor=False, f17=1.7)
print(f"  before: EC2 w = {w3o:.5f}, NTC w = {w6o:.5f}")

# B: 600 x 500, 2 fi20 at 48 from the bottom and the sides (504 apart >
# 5·(38 + 10) = 240): widely spaced, sr,max = 1.3·(h - x); rho_eff on the
# squares of half side 1.25·48 = 60 round each bar, cut by the outline.
b, fi = 600.0, 20.0
As = 2 * math.pi * fi ** 2 / 4
d = 500 - 48
x, ss = cracked(b, d, As, 0.8e8)
rho = As / (2 * 108.0 * 108.0)
wB = width(ss, rho, 1.3 * (500 - x), Es / Ec)
print(f"B 600x500 2 fi20 504 apart, M = 80 kN·m: x = {x:.3f} sigma_s = {ss:.3f} rho = {rho:.6f}")
print(f"  NTC: w = {wB:.5f} mm (before: {width(ss, rho, 3.4 * 48 + 0.17 * fi / rho, Es / (Ec / 2), False, 1.7):.5f})")
atteso("NTC: w", wB, 0.70377, 5.05e-06)

# C: the rectangle routine, a slab strip 1000 x 200, cover 20, no stirrups,
# 8 fi12 at 120 (< 5·(20 + 6) = 130), axis 26 from the bottom, M = 30 kN·m:
# (h - x)/3 governs hc,ef.
b, h, fi = 1000.0, 200.0, 12.0
As = 8 * math.pi * fi ** 2 / 4
d = h - 26
x, ss = cracked(b, d, As, 3e7)
hcef = min(2.5 * 26, (h - x) / 3, h / 2)
rho = As / (b * hcef)
wC = width(ss, rho, 3.4 * 20 + 0.17 * fi / rho, Es / Ec)
rho_o = As / (b * 65)
print(f"C strip 1000x200 8 fi12, M = 30 kN·m: x = {x:.3f} sigma_s = {ss:.3f} hc,ef = {hcef:.3f} rho = {rho:.6f}")
print(f"  NTC: w = {wC:.5f} mm (before: {width(ss, rho_o, 3.4 * 26 + 0.17 * fi / rho_o, Es / (Ec / 2), False, 1.7):.5f})")
atteso("NTC: w", wC, 0.13112, 5.05e-06)
