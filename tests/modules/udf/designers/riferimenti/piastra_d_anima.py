#!/usr/bin/env python3
"""Fin plate of an IPE 300 (S275) on a column under V = 150 kN, by hand to
EN 1993-1-8 (gamma_M0 1.05, gamma_M2 1.25). Lengths in mm, forces in N.

One vertical row of M20 8.8 bolts in a 10 mm S275 plate welded to the
support: end distance e1 = 40, pitch p1 = 70, the bolt line 40 from the
plate's free edge and from the beam's end (e2), the beam's end 10 clear of
the support, so the bolts act 50 from the welds: each bolt takes V / n
down and V e z / sum z^2 across (the group turning about its centre). The
plate must fit the beam's web between its root radii, h - 2 tf - 2 r =
248.6, so at most 3 bolts.

Checks of the most loaded (top) bolt: shear of the resultant against
Fv,Rd; bearing on the plate and on the beam's web, each component against
its own Fb,Rd (Table 3.4) and the two combined as sqrt((Fv / Fb,v)^2 +
(Fh / Fb,h)^2): the plate's top bolt is an end bolt downwards (e1) with the
edge e2 beside it, and an end bolt across (e2) with the edge e1 beside it;
in the beam's web downwards an inner bolt (p1 / 3 d0 - 1/4, the web runs
on) with the beam's end e2 beside it, across an end bolt (e2 to the beam's
end) with no edge beside it (k1 2.5). The plate in shear, gross
(EN 1993-1-1 6.2.6: hp tp fy / (sqrt 3 gamma_M0)) and net of the holes
(fu / (sqrt 3 gamma_M2)); the two 5 mm fillet welds along hp, their force
per mm from V and the moment V e against Fw,Rd. The fewest bolts whose
every check holds.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)

GM0, GM2 = 1.05, 1.25
fy, fu = 275.0, 430.0
h, tw, tf, r = 300.0, 7.1, 10.7, 15.0
d, d0, As, fub = 20.0, 22.0, 245.0, 800.0
tp, a = 10.0, 5.0
e1, p1, e2, gioco = 40.0, 70.0, 40.0, 10.0
ecc = gioco + e2
V = 150e3
FvRd = 0.6 * fub * As / GM2
FwRd = fu / (math.sqrt(3) * 0.85 * GM2) * a


def Fb(k1, ab, t):
    return k1 * ab * fu * d * t / GM2


def verifiche(n):
    hp = 2 * e1 + (n - 1) * p1
    z = [(i - (n - 1) / 2) * p1 for i in range(n)]
    zmax, s2 = max(abs(x) for x in z), sum(x * x for x in z)
    Fv = V / n
    Fh = V * ecc * zmax / s2
    R = math.hypot(Fv, Fh)
    k = min(2.8 * e2 / d0 - 1.7, 2.5)
    # Across, the bolts of the row stand p1 apart: k1 also 1.4 p1 / d0 - 1.7.
    kp = 1.4 * p1 / d0 - 1.7
    piastra = math.hypot(Fv / Fb(min(2.8 * e2 / d0 - 1.7, 2.5), min(e1 / (3 * d0), fub / fu, 1), tp),
                         Fh / Fb(min(2.8 * e1 / d0 - 1.7, kp, 2.5), min(e2 / (3 * d0), fub / fu, 1), tp))
    anima = math.hypot(Fv / Fb(k, min(p1 / (3 * d0) - 0.25, fub / fu, 1), tw),
                       Fh / Fb(min(kp, 2.5), min(e2 / (3 * d0), fub / fu, 1), tw))
    lordo = V / (hp * tp * fy / (math.sqrt(3) * GM0))
    netto = V / ((hp - n * d0) * tp * fu / (math.sqrt(3) * GM2))
    w = math.hypot(V / (2 * hp), V * ecc / (2 * hp ** 2 / 6))
    return {"taglio bulloni": R / FvRd, "rifollamento piastra": piastra, "rifollamento anima": anima,
            "taglio lordo": lordo, "taglio netto": netto, "saldature": w / FwRd}, hp


nmax = int((h - 2 * tf - 2 * r - 2 * e1) // p1) + 1
for n in range(2, nmax + 1):
    v, hp = verifiche(n)
    print(n, "bulloni, piastra", hp, {k: round(x, 4) for k, x in v.items()})
    if max(v.values()) <= 1:
        break
atteso("bulloni massimi", nmax, 3)
atteso("bulloni", n, 3)
atteso("altezza piastra", hp, 220.0, 1e-9)
atteso("larghezza piastra", ecc + e2, 90.0, 1e-9)
atteso("taglio bulloni", v["taglio bulloni"], 0.7789, 5e-4)
atteso("rifollamento piastra", v["rifollamento piastra"], 0.7030, 5e-4)
atteso("rifollamento anima", v["rifollamento anima"], 0.8826, 5e-4)
atteso("taglio lordo", v["taglio lordo"], 0.4509, 5e-4)
atteso("taglio netto", v["taglio netto"], 0.4904, 5e-4)
atteso("saldature", v["saldature"], 0.4934, 5e-4)
# Two bolts (all an IPE 240 takes between its root radii, 190.4): their
# shear does not depend on the beam.
v2, _ = verifiche(2)
atteso("due bulloni, taglio", v2["taglio bulloni"], 1.3901, 5e-4)
