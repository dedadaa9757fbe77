#!/usr/bin/env python3
"""Crack widths of the existing example's beam ends with the tensile
strength the assessment reads, by hand (EN 1992-1-1 7.3.4, NTC 2018
C4.1.2.2.4).

The existing example's 30 x 50 beams carry 2 phi 14 on each face, axis 3 cm
from the face (clear cover 3.0 - 1.4/2 = 2.3 cm), steel Es = 2 100 000,
concrete Ecm = 270 850 daN/cm2 (measured); alpha_e = Es / Ecm. The section
cracks when |M| passes Mcr = fctm I / y of the uncracked section
(alpha_e-transformed bars, y to the tensioned face). Then (7.8)-(7.11),
(7.14):

    eps_sm - eps_cm = max((sigma_s - kt fctm / rho_eff (1 + alpha_e rho_eff)) / Es,
                          0.6 sigma_s / Es)
    rho_eff = As / (b h_c,eff),  h_c,eff = min(2.5 (h - d), (h - x) / 3, h / 2)
    bars 24 cm apart > 5 (c + phi/2) = 18.5 cm: sr,max = 1.3 (h - x)
    wk = sr,max (eps_sm - eps_cm)

kt 0.6 (frequent), 0.4 (quasi-permanent). The tensile strength: the
entered C20/25's fctm 22.104 before, fc = 200/1.2 = 166.67 daN/cm2's 19.574
now (NTC 2018 (11.2.3)). The hogging moments at the beam ends are those of
the existing example's beams of the first floor (8) and of the second (15).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_resistenze_fragili_esistenti.cpp",)

b, h, a = 30.0, 50.0, 3.0
phi = 1.4
As = 2 * math.pi * phi ** 2 / 4
d = h - a
Es, Ecm = 2100000.0, 270850.0
ae = Es / Ecm
c = a - phi / 2


def mcr(fctm):
    A = b * h + ae * 2 * As
    yG = (b * h * h / 2 + ae * As * a + ae * As * d) / A  # from the top (compressed in sagging)
    I = b * h ** 3 / 12 + b * h * (h / 2 - yG) ** 2 + ae * As * ((yG - a) ** 2 + (d - yG) ** 2)
    return fctm * I / yG  # top fibre in tension (hogging); the section is symmetric


def wk(M, fctm, kt):
    if abs(M) <= mcr(fctm):
        return 0.0
    # cracked section with alpha_e: b x^2/2 + ae As (x - a) = ae As (d - x)
    A2, B2, C2 = b / 2, ae * 2 * As, -ae * As * (d + a)
    x = (-B2 + math.sqrt(B2 * B2 - 4 * A2 * C2)) / (2 * A2)
    I = b * x ** 3 / 3 + ae * As * ((x - a) ** 2 + (d - x) ** 2)
    ss = ae * abs(M) * (d - x) / I
    hc = min(2.5 * (h - d), (h - x) / 3, h / 2)
    rho = As / (b * hc)
    de = max((ss - kt * fctm / rho * (1 + ae * rho)) / Es, 0.6 * ss / Es)
    sr = 1.3 * (h - x) if (b - 2 * a) > 5 * (c + phi / 2) else 3.4 * c + 0.8 * 0.5 * 0.425 * phi / rho
    return sr * de * 10  # mm


prima, ora = 22.104, 19.574
atteso("Mcr before (daN cm)", mcr(prima), 296730, 5)
atteso("Mcr now (daN cm)", mcr(ora), 262767, 5)
# (case, M daN cm, kt, wk limit mm)
casi = [
    ("trave 8 frequente", 286562.0, 0.6, 0.4),
    ("trave 8 quasi permanente", 271279.0, 0.4, 0.3),
    ("trave 15 frequente", 297451.0, 0.6, 0.4),
    ("trave 15 quasi permanente", 281587.0, 0.4, 0.3),
]
for nome, M, kt, lim in casi:
    w0, w1 = wk(M, prima, kt), wk(M, ora, kt)
    print(f"{nome}: M {M:.0f}  wk before {w0:.4f}  now {w1:.4f} mm  factor now {lim / w1 if w1 else float('inf'):.3f}")
    atteso("wk before", w0, [0.0, 0.0, 0.3433, 0.0], 5e-4)
    atteso("wk now", w1, [0.3308, 0.3552, 0.3433, 0.3751], 5e-4)
