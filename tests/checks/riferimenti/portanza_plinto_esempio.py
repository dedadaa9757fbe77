#!/usr/bin/env python3
"""Hand reference of PlintiDiretti.PortanzaEsempioTelaioComeAMano
(tests/checks/test_plinti_diretti.cpp): the plinths of the framed example,
300 x 300 cm, base 80 cm below the ground, on its sandy gravel
(gamma = 2000 daN/m3, phi' = 36 deg, c' = 0; the water table at 8 m lies
below the failure zone z = B/2 tan(45 + phi/2) and is ignored), under the
first combination of plinth 1: N = 92482.74 daN, Ty = 7528.11 daN, the
moment Mx = 17076.78 daN m at the column's foot, so that at the base
ey = (Mx + Ty Hc) / N with Hc = 80 cm.

Brinch Hansen (DGI Bulletin 28, 1970; factors as in the program's other
hand references, plinti_diretti.py):
  qlim = q' Nq sq dq iq + 1/2 gamma B' Ng sg dg ig,  q' = gamma D
  Nq = e^(pi tan phi) tan^2(45 + phi/2), Ng = 1.5 (Nq - 1) tan phi
  sq = 1 + (B'/L') sin phi, sg = 1 - 0.4 B'/L'
  dq = 1 + 2 tan phi (1 - sin phi)^2 D/B, dg = 1, B the footing's own width
  (the depth factors credit the soil above the base, which the eccentricity
  does not narrow; Bowles Tab. 4-5: "use B, not B'")
  iq = (1 - 0.5 H/V)^5, ig = (1 - 0.7 H/V)^5 (c' = 0)
Effective sides B' = B - 2 ey, L' = B (NTC 2018 §6.4.2.1, EN 1997-1 D.1).
Design value NTC 2018 §6.4.2.1 Tab. 6.4.I, approach 2 (A1+M1+R3): the
resistance factor gamma_R = 2.3 on qlim; Rd = A' qlim / gamma_R.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_diretti.cpp",)

import math

r = math.radians
N, Ty, Mx, Hc = 92482.74, 7528.11, 17076.78 * 100, 80.0   # daN, daN cm
ey = (Mx + Ty * Hc) / N
B, L = 300.0 - 2 * ey, 300.0        # cm
phi, gam, D = 36.0, 20.0, 0.8       # deg, kN/m3, m
t, s = math.tan(r(phi)), math.sin(r(phi))
Nq = math.exp(math.pi * t) * math.tan(r(45 + phi / 2)) ** 2
Ng = 1.5 * (Nq - 1) * t
BL = B / L
sq, sg = 1 + BL * s, 1 - 0.4 * BL
dq = 1 + 2 * t * (1 - s) ** 2 * (D / 3.0)
HV = Ty / N
iq, ig = (1 - 0.5 * HV) ** 5, (1 - 0.7 * HV) ** 5
qlim = gam * D * Nq * sq * dq * iq + 0.5 * gam * (B / 100) * Ng * sg * ig   # kPa
gR = 2.3
qd = qlim / 100 / gR                  # daN/cm2
Rd = B * L * qd
print("ey", ey, "B'", B)
print("Nq", Nq, "Ng", Ng, "sq", sq, "sg", sg, "dq", dq, "iq", iq, "ig", ig)
print("qlim kPa", qlim, "qd daN/cm2", qd, "Rd daN", Rd, "S", Rd / N)
atteso("qd daN/cm2", qd, 5.5528907475409905, 5.55e-06)
atteso("Rd daN", Rd, 416543.9618209986, 0.42)
atteso("S", Rd / N, 4.504018391118154, 4.5e-06)
