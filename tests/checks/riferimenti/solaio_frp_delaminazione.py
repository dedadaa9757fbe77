#!/usr/bin/env python3
"""Debonding of a bonded FRP strip under an existing floor's rib, by hand.

CNR-DT 200 R1/2013, the rules of bonded strips (§4.1.3 end debonding,
§4.1.4 intermediate debonding), as the beams' strips take them:
    Gamma_Fd   = kb kG / FC sqrt(fcm fctm),  kG 0.037 mm impregnated in place,
                 0.023 mm preformed
    Gamma_Fd,2 = kb kG,2 / FC sqrt(fcm fctm),  kG,2 = 0.10 mm
    kb = sqrt((2 - bf/b) / (1 + bf/b)) >= 1 (bf/b not below 0.25)
    ffdd   = 1/gamma_f,d sqrt(2 Ef Gamma_Fd / tf)                 (end)
    ffdd,2 = kq/gamma_f,d sqrt(2 Ef Gamma_Fd,2 / tf)              (intermediate)
    kq 1.25 under distributed loads, 1 otherwise;
    inside a strip whose nearer end is lb < led away:
    min(ffdd,2, ffdd (lb/led)(2 - lb/led)); led as the program takes it
    (never below 200 mm: here 200 mm);
    the strain ffdd/Ef at most eta_a eps_fk / 1.10 (rupture).
Concrete: fcm = fck + 8, fctm = 0.30 fck^(2/3) (NTC 2018 (11.2.2), (11.2.3)),
fck 24.9 MPa (0.83 Rck 30), FC 1.

Floor: span 500 cm between support axes (no support width), rib b0 10 cm;
strip 100 mm wide, one ply 0.165 mm, 10 cm from the first support; FRP
Efd 210 GPa, eps_fk 12.857 per mille, eta_a 0.85, gamma_f,d 1.2. The
mid-span section (250 cm): the strip's far end 10 cm from the second
support (240 cm of bond each way), or 238 cm from it (12 cm of bond).
Strengths in daN/cm2 (1 MPa = 1/0.0980665 daN/cm2) as the check keeps them.

Before, the floor took the 2004 rules: Gamma_Fk = 0.03 kb' sqrt(fck fctm),
kb' = sqrt((2 - bf/b)/(1 + bf/400)) >= 1, ffdd = 1/(gamma_f,d sqrt(gamma_c))
sqrt(2 Ef Gamma_Fk / tf), inside 3 ffdd, near an end ffdd (lb/le)(2 - lb/le)
with le = sqrt(Ef tf / (2 fctm)): printed beside, for the report.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_solai_tipo_modello.cpp",)

import math

MPA = 0.0980665
fck = 0.83 * 30
fcm, fctm, FC = fck + 8, 0.30 * fck ** (2 / 3), 1.0
Ef, tf, bf, b = 210000.0, 0.165, 100.0, 100.0
eta, epsfk, gfd = 0.85, 12.857142, 1.2
eps_rott = eta * epsfk / 1.10 / 1000


def kb(bf, b):
    r = max(0.25, bf / b)
    return max(1.0, math.sqrt((2 - r) / (1 + r)))


def resistenza(kG, kq, lb):
    G = kb(bf, b) * kG / FC * math.sqrt(fcm * fctm)
    G2 = kb(bf, b) * 0.10 / FC * math.sqrt(fcm * fctm)
    fend = math.sqrt(2 * Ef * G / tf) / gfd
    f2 = kq * math.sqrt(2 * Ef * G2 / tf) / gfd
    led = max(math.sqrt(math.pi ** 2 * Ef * tf * G / 2) / (1.25 * 2 * G / 0.25), 200.0)
    f = f2
    if lb < led:
        x = lb / led
        f = min(f2, fend * x * (2 - x))
    eps = min(f / Ef, eps_rott)
    f = min(f, eps * Ef)
    return f / MPA, eps * 1000


f, e = resistenza(0.037, 1.25, 2400)
atteso("mezzeria kq 1.25 ffdd [daN/cm2]", f, 16231.92, 0.01)
atteso("mezzeria kq 1.25 eps [per mille]", e, 7.58004, 1e-4)
f, e = resistenza(0.037, 1.0, 2400)
atteso("mezzeria con carico concentrato ffdd [daN/cm2]", f, 12985.54, 0.01)
atteso("mezzeria con carico concentrato eps", e, 6.06403, 1e-5)
f_situ, e = resistenza(0.037, 1.25, 120)
atteso("12 cm dall'estremo, impregnato in situ [daN/cm2]", f_situ, 6634.987, 0.01)
atteso("12 cm dall'estremo, impregnato in situ eps", e, 3.09843, 1e-5)
f_pre, e = resistenza(0.023, 1.25, 120)
atteso("12 cm dall'estremo, preformato [daN/cm2]", f_pre, 5231.222, 0.01)
atteso("12 cm dall'estremo, preformato eps", e, 2.44290, 1e-5)
print("rapporto preformato / in situ", f_pre / f_situ)

# The 2004 rules the floor took before (gamma_c 1.5), for the report.
kb04 = max(1.0, math.sqrt((2 - max(bf / b, 0.33)) / (1 + bf / 400)))
Gfk = 0.03 * kb04 * math.sqrt(fck * fctm)
f0 = 1 / (gfd * math.sqrt(1.5)) * math.sqrt(2 * Ef * Gfk / tf)
le = math.sqrt(Ef * tf / (2 * fctm))
r = 120 / le
print("2004: mezzeria 3 f0 =", 3 * f0 / MPA, "daN/cm2; 12 cm:", (r * (2 - r) if r < 1 else 3) * f0 / MPA)
