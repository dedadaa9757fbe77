#!/usr/bin/env python3
"""End debonding of a bonded FRP strip by the kind of its system, by hand.

CNR-DT 200 R1/2013 §4.1.3: design fracture energy
    Gamma_Fd = kb kG / FC sqrt(fcm fctm)            (N/mm, mm, MPa)
with kG 0.037 mm for systems impregnated in place (wet lay-up) and 0.023 mm
for preformed (pultruded) strips, the width factor
    kb = sqrt((2 - bf/b) / (1 + bf/b)) >= 1, bf/b taken not below 0.25,
the end debonding strength
    ffdd = 1/gamma_f,d sqrt(2 Ef Gamma_Fd / tf),
and over a bond length lb shorter than the optimal one led
    ffdd,rid = ffdd (lb/led) (2 - lb/led).
led as the program takes it: the document's sqrt(pi^2 Ef tf Gamma_Fd / 2) /
(gamma_Rd fbd), fbd = 2 Gamma_Fd / su, su 0.25 mm, gamma_Rd 1.25, but never
below 200 mm (the document caps it at 200 mm from above; the program's
floor is the longer length, the safe side).

Case: one ply 0.165 mm, 100 mm wide, on a 300 mm face; Ef 230 000 MPa,
gamma_f,d 1.2; concrete fcm 28, fctm 2.21 MPa, FC 1 (then FC 1.35).
Strengths printed in daN/cm2 as the routine gives them (10 per MPa).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_frp_cnr.cpp",)

import math

Ef, tf, bf, b = 230000.0, 0.165, 100.0, 300.0
gfd = 1.2
fcm, fctm = 28.0, 2.21


def kb(bf, b):
    r = max(0.25, bf / b)
    return max(1.0, math.sqrt((2 - r) / (1 + r)))


def estremita(kG, FC=1.0, lb=None):
    G = kb(bf, b) * kG / FC * math.sqrt(fcm * fctm)
    f = math.sqrt(2 * Ef * G / tf) / gfd
    led = max(math.sqrt(math.pi ** 2 * Ef * tf * G / 2) / (1.25 * 2 * G / 0.25), 200.0)
    if lb is not None:
        x = min(lb / led, 1.0)
        f *= x * (2 - x)
    return f, led


f_pre, led_pre = estremita(0.023)
f_wet, led_wet = estremita(0.037)
print("kb (bf/b = 1/3) =", kb(bf, b))  # 1.118034
atteso("ffdd preformato [daN/cm2]", 10 * f_pre, 6258.0, 1.0)
atteso("ffdd impregnato in situ [daN/cm2]", 10 * f_wet, 7937.279, 0.01)
atteso("rapporto preformato / in situ", f_pre / f_wet, 0.788430, 1e-6)
atteso("led impregnato in situ [mm]", led_wet, 200.0, 1e-9)
# 100 mm of bond: x 0.75
atteso("ffdd,rid in situ lb 100 [daN/cm2]", 10 * estremita(0.037, lb=100)[0], 5952.959, 0.01)
# An existing concrete with FC 1.35: the energy over FC
atteso("ffdd in situ FC 1.35 [daN/cm2]", 10 * estremita(0.037, FC=1.35)[0], 6831.322, 0.01)
