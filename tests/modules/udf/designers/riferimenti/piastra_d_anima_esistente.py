#!/usr/bin/env python3
"""The fin plate of an IPE 300 (S275) with 3 M20 8.8 bolts, designed under
150 kN (piastra_d_anima.py), already made and checked at steps of a seismic
assessment, by hand to EN 1993-1-8 Table 3.4 (bolts in shear, bearing),
EN 1993-1-1 6.2.6 (the plate in shear) and EN 1993-1-8 4.5.3.3 (fillet
welds), gamma_M0 1.05 and gamma_M2 1.25 (NTC 2018). Lengths in mm, forces
in N.

Nothing of the joint is designed again: its 3 bolts at e1 = 40, p1 = 70,
e2 = 40, the 10 mm plate 220 high, the 5 mm fillets. A step of multiplier
lam gives V = 60 + 150 lam kN (linear analysis); at lam 0.6 (150 kN) the
web's bearing governs (0.8826), at lam 0.8 (180 kN) it fails; every ratio is
linear in V, so the capacity lies where V = 169.95 kN: lam = 0.7330.

The bolts of the existing joint over FC 1.35 (Circolare 2019 C8.5.4,
C8.7.1): Fv,Rd / FC, so at 150 kN their shear governs, 0.7789 x 1.35;
bearing keeps alpha_b (fub / FC fu = 1.378 is above 1).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25
fy, fu = 275.0, 430.0
tw = 7.1
d, d0, As, fub0 = 20.0, 22.0, 245.0, 800.0
tp, a = 10.0, 5.0
e1, p1, e2, gioco = 40.0, 70.0, 40.0, 10.0
ecc = gioco + e2
n = 3
FwRd = fu / (math.sqrt(3) * 0.85 * GM2) * a


def verifiche(V, FC=1.0):
    fub = fub0 / FC
    FvRd = 0.6 * fub * As / GM2

    def Fb(k1, ab, t):
        return k1 * ab * fu * d * t / GM2

    hp = 2 * e1 + (n - 1) * p1
    z = [(i - (n - 1) / 2) * p1 for i in range(n)]
    zmax, s2 = max(abs(x) for x in z), sum(x * x for x in z)
    Fv, Fh = V / n, V * ecc * zmax / s2
    R = math.hypot(Fv, Fh)
    k = min(2.8 * e2 / d0 - 1.7, 2.5)
    kp = 1.4 * p1 / d0 - 1.7
    piastra = math.hypot(Fv / Fb(min(2.8 * e2 / d0 - 1.7, 2.5), min(e1 / (3 * d0), fub / fu, 1), tp),
                         Fh / Fb(min(2.8 * e1 / d0 - 1.7, kp, 2.5), min(e2 / (3 * d0), fub / fu, 1), tp))
    anima = math.hypot(Fv / Fb(k, min(p1 / (3 * d0) - 0.25, fub / fu, 1), tw),
                       Fh / Fb(min(kp, 2.5), min(e2 / (3 * d0), fub / fu, 1), tw))
    lordo = V / (hp * tp * fy / (math.sqrt(3) * GM0))
    netto = V / ((hp - n * d0) * tp * fu / (math.sqrt(3) * GM2))
    w = math.hypot(V / (2 * hp), V * ecc / (2 * hp ** 2 / 6))
    return {"taglio bulloni": R / FvRd, "rifollamento piastra": piastra, "rifollamento anima": anima,
            "taglio lordo": lordo, "taglio netto": netto, "saldature": w / FwRd}


passi = (0.6, 0.8)
r = []
for lam in passi:
    v = verifiche((60 + 150 * lam) * 1e3)
    r.append(max(v.values()))
    print("lam %.2f:" % lam, {k: round(x, 4) for k, x in v.items()})
atteso("rapporto 0.6", r[0], 0.8826, 5e-4)
atteso("rapporto 0.8", r[1], 1.0592, 5e-4)
lamC = passi[0] + (1 - r[0]) / (r[1] - r[0]) * (passi[1] - passi[0])
atteso("lambda di capacita", lamC, 0.7330, 5e-4)
atteso("V di capacita kN", 60 + 150 * lamC, 169.95, 5e-3)
vFC = verifiche(150e3, FC=1.35)
atteso("taglio bulloni FC", vFC["taglio bulloni"], 1.0515, 5e-4)
atteso("rifollamento anima FC", vFC["rifollamento anima"], 0.8826, 5e-4)
