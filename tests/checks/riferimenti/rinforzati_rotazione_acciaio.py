#!/usr/bin/env python3
"""Collapse chord rotation of a column end confined by a steel jacket or by
steel straps, by hand.

Empirical collapse rotation, Circolare 2019 C8.7.2.1 (EN 1998-3 (A.1)):
  theta_u = 1/gel * 0.016 * 0.3^nu * [max(0.01, w')/max(0.01, w) fc]^0.225
            * (Lv/h)^0.35 * 25^(alpha rho_sx fyw/fc + alpha_j rho_j fyj/fc)
  x 0.85 without seismic detailing, x 0.75 for the life-safety state.
The steel jacket / straps act as further transverse steel (Circolare 2019
C8.7.4.2.2, EN 1998-3 A.4.3.2):
  rho_j   = 2 t / b  (x w/p for bands of width w at pitch p)
  alpha_j = alpha_n * alpha_s
  alpha_n = 1 - ((b - 2R)^2 + (h - 2R)^2) / (3 b h)     (1 for a circle)
  alpha_s = (1 - s'/2b)(1 - s'/2h), s' = p - w, each factor >= 0
Bands: n over the zone L * perc / 100, pitch p = (zone - w) / (n - 1).
Corner radius R = min(5 t_angle, leg).
Units: cm, daN, daN/cm2 (fc, fy), MPa in the exponent.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_rinforzati_rotazione_pushover.cpp", "tests/checks/test_rinforzati_rotazione_acciaio.cpp")

import math


def area(dmm):
    return math.pi * (dmm / 20) ** 2


def camicia(b, h, t, w=0.0, p=0.0, R=0.0, fy=0.0, cerchio=False):
    if cerchio:
        h = b
        an = 1.0
    else:
        R = min(max(R, 0.0), min(b, h) / 2)
        an = max(0.0, 1 - ((b - 2 * R) ** 2 + (h - 2 * R) ** 2) / (3 * b * h))
    a_s, q = 1.0, 1.0
    if p > 0:
        g = max(0.0, p - w)
        a_s = max(0.0, 1 - g / (2 * b)) * max(0.0, 1 - g / (2 * h))
        q = min(1.0, w / p)
    return an * a_s, 2 * t / b * q, fy / 10


print("ParametriCamiciaAcciaioRotazione cases (alpha, rho, fy MPa):")
print("  continuous 30x40 t=0.5 R=2 fy=2750:", camicia(30, 40, 0.5, R=2, fy=2750))
atteso("continuous 30x40 t=0.5 R=2 fy=2750[0]", (camicia(30, 40, 0.5, R=2, fy=2750))[0], 0.4522222222, 1e-06)
atteso("continuous 30x40 t=0.5 R=2 fy=2750[1]", (camicia(30, 40, 0.5, R=2, fy=2750))[1], 0.0333333333, 1e-06)
atteso("continuous 30x40 t=0.5 R=2 fy=2750[2]", (camicia(30, 40, 0.5, R=2, fy=2750))[2], 275, 0.000275)
print("  bands 30x40 t=0.5 w=5 p=25 R=2 fy=2750:", camicia(30, 40, 0.5, 5, 25, 2, 2750))
atteso("bands 30x40 t=0.5 w=5 p=25 R=2 fy=2750[0]", (camicia(30, 40, 0.5, 5, 25, 2, 2750))[0], 0.2261111111, 1e-06)
atteso("bands 30x40 t=0.5 w=5 p=25 R=2 fy=2750[1]", (camicia(30, 40, 0.5, 5, 25, 2, 2750))[1], 0.0066666667, 1e-06)
atteso("bands 30x40 t=0.5 w=5 p=25 R=2 fy=2750[2]", (camicia(30, 40, 0.5, 5, 25, 2, 2750))[2], 275, 0.000275)
print("  circle D=40 bands t=0.4 w=4 p=30 fy=3550:", camicia(40, 0, 0.4, 4, 30, 0, 3550, True))
atteso("circle D=40 bands t=0.4 w=4 p=30 fy=3550[0]", (camicia(40, 0, 0.4, 4, 30, 0, 3550, True))[0], 0.455625, 1e-06)
atteso("circle D=40 bands t=0.4 w=4 p=30 fy=3550[1]", (camicia(40, 0, 0.4, 4, 30, 0, 3550, True))[1], 0.0026666667, 1e-06)
atteso("circle D=40 bands t=0.4 w=4 p=30 fy=3550[2]", (camicia(40, 0, 0.4, 4, 30, 0, 3550, True))[2], 355, 0.000355)
print("  bands gap beyond 2b 30x40 w=5 p=100:", camicia(30, 40, 0.5, 5, 100, 2, 2750))
atteso("bands gap beyond 2b 30x40 w=5 p=100[1]", (camicia(30, 40, 0.5, 5, 100, 2, 2750))[1], 0.0016666667, 1e-06)
atteso("bands gap beyond 2b 30x40 w=5 p=100[2]", (camicia(30, 40, 0.5, 5, 100, 2, 2750))[2], 275, 0.000275)

# The wrapped-end column of the FRP test (30 x 30, 4 phi 16, phi 8/15,
# N = 30000, Lv = 150, delta = 0.6) with a steel jacket at its first end:
# 4 battens 5 cm x 8 mm over 25 % of 300 cm, angles 5 cm x 6 mm.
b = h = 30.0
fc, fy, fyw = 200.0, 4400.0, 4400.0
As = 2 * area(16)
N, Lv, delta = 30000.0, 150.0, 0.6
nu = N / (b * h * fc)
w = wp = As * fy / (b * h * fc)
s, b0 = 15.0, 24.0
sb = 4 * 22.0 ** 2
alfa = (1 - s / (2 * b0)) ** 2 * (1 - sb / (6 * b0 * b0))
rsx = 2 * area(8) / (b * s)
L, perc, n, wb, tb = 300.0, 25.0, 4, 5.0, 0.8
zona = L * perc / 100
p = (zona - wb) / (n - 1)
R = min(5 * 0.6, 5.0)               # 5 t of the 6 mm angle (3 cm), the leg 5 cm
fyj = 2750 / 1.05                    # the jacket's steel at fy / 1.05
aj, rj, fj = camicia(b, h, tb, wb, p, R, fyj)
esp = alfa * rsx * fyw / fc + aj * rj * fj / (fc / 10)
tu = 1 / 1.5 * 0.016 * 0.3 ** nu * (max(0.01, wp) / max(0.01, w) * fc / 10) ** 0.225 * (Lv / h) ** 0.35 * 25 ** esp
tu *= 0.85 * 0.75
print(f"jacketed end: pitch={p:.6f} R={R} alpha_j={aj:.8f} rho_j={rj:.8e} fyj={fj:.6f}")
print(f"  theta_u={tu:.8e} ratio={tu / (delta / Lv):.6f}")
atteso("theta_u", tu, 0.0226392944, 1e-06)
atteso("ratio", tu / (delta / Lv), 5.659824, 5.05e-07)
# Pushover routine: the same end (CalcolaCapacitaRotazionePilastro), gamma_el
# 1.5, no detailing (x 0.85), Lv/h bounded by 9, the member 2 Lv long.
zona2 = 2 * Lv * perc / 100
p2 = (zona2 - wb) / (n - 1)
aj2, rj2, fj2 = camicia(b, h, tb, wb, p2, R, fyj)
esp2 = alfa * rsx * fyw / fc + aj2 * rj2 * fj2 / (fc / 10)
tu2 = 1 / 1.5 * 0.016 * 0.3 ** nu * (max(0.01, wp) / max(0.01, w) * fc / 10) ** 0.225 * min(9, Lv / h) ** 0.35 \
    * 25 ** esp2 * 0.85
print(f"pushover end: pitch={p2:.6f} alpha_j={aj2:.8f} theta_u={tu2:.8e}")
atteso("theta_u", tu2, 0.0301857259, 1e-06)
tu0 = 1 / 1.5 * 0.016 * 0.3 ** nu * (max(0.01, wp) / max(0.01, w) * fc / 10) ** 0.225 * min(9, Lv / h) ** 0.35 \
    * 25 ** (alfa * rsx * fyw / fc) * 0.85
print(f"pushover bare end: theta_u={tu0:.8e}")
atteso("pushover bare end: theta_u", tu0, 0.0264213654, 1e-06)
