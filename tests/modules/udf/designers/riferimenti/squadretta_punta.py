#!/usr/bin/env python3
"""The toe of a steel angle's leg pressing the timber support's face when
the leg, pulled off the face by its bolts, pries (the leg as the T-stub of
an angle cleat, EN 1993-1-8 6.2.6.6, 6.2.4 Table 6.2), by hand.

Angle 8 mm S275 (fy 275, gM0 1.05); bolts d 12 class 8.8 (As 84.3, hole
13); GL24h fc,90,k 2.5, kmod 0.8, gM 1.5 (NTC 2018). Lengths in mm,
forces in N. Each bolt holds Fax,Rd 3540.57 (its washer on the far face,
riferimenti/squadretta_tstub.py).

- the prying force under the pull F: the half T-stub (one leg, its length
  ba) carries F at the heel, the bolts' force B at m and Q at n; B = F + Q.
  The moment at the bolts' line is Q n, at the heel F m - Q n; elastic with
  rigid bolts Q n = 3 F m^2 / (2 (3 m + n)) <= F m / 2, and once the heel
  yields Q n = F m - Mpl <= F m / 2 while F <= 2 Mpl / m: so
  Q <= F m / (2 n); the bolts hold B <= sum Ft: Q <= sum Ft - F.
  Q = max(0, min(F m / (2 n), sum Ft - F)), with prying only (Lb <= Lb*);
- the toe's strip: EN 1993-1-8 6.2.5(4) c = t sqrt(fy / (3 fd gM0)), fd
  = kc,90 fc,90,d, inward from the toe, at most to the hole's edge
  (e - d0 / 2), e the bolts' line to the leg's free edge;
- EN 1995-1-1 6.1.5(1): lef = the contact's length along the grain plus
  min(30, a, l, l1 / 2) each side (a: timber beyond; l1: no neighbour);
  on a column the toe runs along the grain (its length ba, lengthened
  below only), on a main beam across (the strip's width along the grain,
  lengthened both sides); 6.1.5(2) kc,90 = 1.0 (a face pressed locally,
  not a member on supports); Fc,90,Rd = kc,90 fc,90,d Aef, fc,90,d =
  kmod fc,90,k / gM.

Cases (the leg's T-stub as riferimenti/squadretta_tstub.py lays it):
- a: on a column, one line of 5 bolts along the grain, heel and toe 100
  from it, 16 000 (the T-stub fails; the toe holds);
- b: on a main beam, 4 bolts across the grain, heel 84, toe e = 20, 7 500;
- c: as b with the leg's end distance e = 16 and 4 000: the T-stub holds
  (0.3664) and the bolts' pull too, the toe crushes the main beam across
  its grain (1.3427): before it was passed.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_legno.cpp",)

ta, fy, gM0 = 8.0, 275.0, 1.05
d, d0, As = 12.0, 13.0, 84.3
kmod, gM, fc90k = 0.8, 1.5, 2.5
fax = kmod * 3 * fc90k * math.pi / 4 * ((3 * d) ** 2 - d0 ** 2) / gM
fd = 1.0 * kmod * fc90k / gM
c = ta * math.sqrt(fy / (3 * fd * gM0))
atteso("c", c, 64.7339, 1e-4)


def lef(l, a_prima, a_dopo):
    return l + sum(max(0.0, min(30.0, a, l)) for a in (a_prima, a_dopo))


def caso(colonna, lm, e, ba, nb, t_supp, F):
    leff = 0.5 * ba
    m = lm - ta / 2
    n = min(e, 1.25 * m)
    Mpl = 0.25 * leff * ta ** 2 * fy / gM0
    sft = nb * fax
    lb = t_supp + ta
    lbs = 8.8 * m ** 3 * As * nb / (leff * ta ** 3)
    assert lb <= lbs  # prying
    ft = min(4 * Mpl / m, (2 * Mpl + n * sft) / (m + n), sft)
    Q = max(0.0, min(F * m / (2 * n), sft - F))
    l = min(c, e - d0 / 2)
    if colonna:
        le = lef(ba, 0.0, math.inf)
        A = le * l
    else:
        le = lef(l, math.inf, math.inf)
        A = le * ba
    Rd = fd * A
    return dict(ft=ft, rt=F / ft, Q=Q, l=l, lef=le, A=A, Rd=Rd, r=Q / Rd)


for x in (caso(True, 100, 100, 4 * 60 + 2 * 20, 5, 360, 16000),
          caso(False, 84, 20, 3 * 52 + 2 * 20, 4, 120, 7500),
          caso(False, 84, 16, 3 * 52 + 2 * 20, 4, 120, 4000)):
    atteso("FT,Rd", x["ft"], [None, None, 10915.93], 0.01)
    atteso("rapporto T-stub", x["rt"], [None, None, 0.36644], 1e-5)
    atteso("Q", x["Q"], [1702.87, 6662.30, 10000.0], 0.01)
    atteso("l punta", x["l"], [64.7339, 13.5, 9.5], 1e-4)
    atteso("lef punta", x["lef"], [310, 40.5, 28.5], 1e-9)
    atteso("Aef punta", x["A"], [20067.51, 7938, 5586], 0.01)
    atteso("Fc,90,Rd punta", x["Rd"], [26756.67, 10584.0, 7448.0], 0.01)
    atteso("rapporto punta", x["r"], [0.06364, 0.62947, 1.34264], 1e-5)
