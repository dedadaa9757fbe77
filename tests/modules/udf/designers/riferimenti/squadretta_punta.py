#!/usr/bin/env python3
"""The toe of a steel angle's leg pressing the timber support's face when
the leg, pulled off the face by its bolts, pries (the leg as the T-stub of
an angle cleat, EN 1993-1-8 6.2.6.6, 6.2.4 Table 6.2), by hand.

Angle S275 (fy 275, gM0 1.05); bolts d 12 class 8.8 (As 84.3, hole 13,
fub 800, gM2 1.25; nut s 18, e 19.85); GL24h fc,90,k 2.5, gM 1.5 (NTC
2018). Lengths in mm, forces in N. Each bolt holds Fax,Rd = min(washer 3
fc,90,k pi / 4 ((3 d)^2 - d0^2) kmod / gM, Ft,Rd 0.9 fub As / gM2, Bp,Rd
0.6 pi dm ta fu / gM2) (riferimenti/squadretta_tstub.py).

- the prying force the T-stub's model needs at the pull F: the leg (its
  length ba, plastic moment 2 Mpl, Mpl = 0.25 leff ta^2 fy / gM0 of the
  equivalent T-stub, leff = 0.5 ba) carries F m at its heel up to 2 Mpl,
  the toe the rest: Q = max(0, (F m - 2 Mpl) / n), n as the T-stub takes
  it; at F = FT,2 it is sum Ft - FT,2 (mode 2's own prying);
- the toe's strip: EN 1993-1-8 6.2.5(4) c = ta sqrt(fy / (3 fd gM0)), fd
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
- a: on a column, 8 mm, kmod 0.8, one line of 5 bolts along the grain,
  heel and toe 100 from it, 16 000 (the T-stub fails; the toe holds);
- b: on a main beam, 8 mm, kmod 0.8, 4 bolts across the grain, heel 84,
  toe e = 20, 7 500: the heel alone carries it, no prying force;
- c: on the main beam a 6 mm leg, kmod 1.1, the toe e = 16, 7 900: the
  T-stub holds (0.9906) and the bolts' pull too, the toe crushes the main
  beam across its grain (1.0857): before it was passed.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_legno.cpp",)

fy, fu, gM0, gM2 = 275.0, 430.0, 1.05, 1.25
d, d0, As, fub, dm = 12.0, 13.0, 84.3, 800.0, (18 + 19.85) / 2
gM, fc90k = 1.5, 2.5


def lef(l, a_prima, a_dopo):
    return l + sum(max(0.0, min(30.0, a, l)) for a in (a_prima, a_dopo))


def caso(colonna, ta, kmod, lm, e, ba, nb, t_supp, F):
    fax = min(kmod * 3 * fc90k * math.pi / 4 * ((3 * d) ** 2 - d0 ** 2) / gM,
              0.9 * fub * As / gM2, 0.6 * math.pi * dm * ta * fu / gM2)
    leff = 0.5 * ba
    m = lm - ta / 2
    n = min(e, 1.25 * m)
    Mpl = 0.25 * leff * ta ** 2 * fy / gM0
    sft = nb * fax
    lb = t_supp + ta
    lbs = 8.8 * m ** 3 * As * nb / (leff * ta ** 3)
    assert lb <= lbs  # prying
    f1, f2 = 4 * Mpl / m, (2 * Mpl + n * sft) / (m + n)
    ft = min(f1, f2, sft)
    Q = max(0.0, (F * m - 2 * Mpl) / n)
    fd = 1.0 * kmod * fc90k / gM
    c = ta * math.sqrt(fy / (3 * fd * gM0))
    l = min(c, e - d0 / 2)
    if colonna:
        le = lef(ba, 0.0, math.inf)
        A = le * l
    else:
        le = lef(l, math.inf, math.inf)
        A = le * ba
    Rd = fd * A
    return dict(fax=fax, m=m, n=n, lbs=lbs, f1=f1, f2=f2, f3=sft, ft=ft, rt=F / ft, Q=Q, l=l, lef=le, A=A,
                Rd=Rd, r=Q / Rd)


for x in (caso(True, 8.0, 0.8, 100, 100, 4 * 60 + 2 * 20, 5, 360, 16000),
          caso(False, 8.0, 0.8, 84, 20, 3 * 52 + 2 * 20, 4, 120, 7500),
          caso(False, 6.0, 1.1, 84, 16, 3 * 52 + 2 * 20, 4, 120, 7900)):
    atteso("Fax,Rd", x["fax"], [3540.57, 3540.57, 4868.29], 0.01)
    atteso("m", x["m"], [96, 80, 81], 1e-9)
    atteso("n", x["n"], [100, 20, 16], 1e-9)
    atteso("Lb*", x["lbs"], [None, None, 74498.1], 0.1)
    atteso("FT,1,Rd", x["f1"], [None, None, 11407.41], 0.01)
    atteso("FT,2,Rd", x["f2"], [None, None, 7974.95], 0.01)
    atteso("FT,3,Rd", x["f3"], [None, None, 19473.16], 0.01)
    atteso("FT,Rd", x["ft"], [None, None, 7974.95], 0.01)
    atteso("rapporto T-stub", x["rt"], [None, None, 0.99060], 1e-5)
    atteso("Q", x["Q"], [3626.67, 0.0, 11118.75], 0.01)
    atteso("l punta", x["l"], [64.7339, 13.5, 9.5], 1e-4)
    atteso("lef punta", x["lef"], [310, 40.5, 28.5], 1e-9)
    atteso("Aef punta", x["A"], [20067.51, 7938, 5586], 0.01)
    atteso("Fc,90,Rd punta", x["Rd"], [26756.67, 10584.0, 10241.0], 0.01)
    atteso("rapporto punta", x["r"], [0.13554, 0.0, 1.08570], 1e-5)
