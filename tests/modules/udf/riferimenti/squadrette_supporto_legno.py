#!/usr/bin/env python3
"""The support's side of a timber beam's end held by two steel angles, by
hand: each angle's leg (8 mm, S275: fy 275, fu 430) lies on the support's
face beside the beam, bolts d 12 class 8.8 (fu,k 800, As 84.3, nut 18 /
19.85 across flats / corners, hole d0 13) through the support, one shear
plane against the leg, a washer of 3 d on the far face. The beam's end
force (its shear V across, its axial force N along it, the beam level)
is shared by the two legs: each takes V / 2 across its bolts (upright)
and N / 2 along them (square to the face, as a pull: either sign may
act, a push bears on the face). GL24h (rho_k 385, fc,90,k 2.5 of EN
14080), kmod 0.8, gamma_M 1.5 (NTC 2018). Lengths in mm, forces in N.

Supports:
- a main beam 120 x 240 carrying the beam square to it (the beam's
  "Trave Trave Squadretta"): the bolts through its 120 mm width, the
  upright force across its grain (alpha 90), bearing down: its lower edge
  the loaded one; it runs on both ways (no end distances);
- a column 360 x 360 (the "Trave Colonna Squadretta"): the legs on its
  face beside the 120 mm beam, (360 - 120) / 2 = 120 mm for each, the
  bolts through its 360 mm depth, the upright force along its grain
  (alpha 0); its top above the group at a3,c; the leg's room taken with
  both its sides at a4 (the column's edge and the angle's heel).

EN 1995-1-1:
- 8.5.1.1 (8.32), (8.31) k90 = 1.35 + 0.015 d; (8.30) My,Rk = 0.3 fu,k
  d^2.6;
- 8.2.3 (8.9) one plate, single shear: thin (a) 0.4 fh t d, (b) 1.15
  sqrt(2 My fh d); thick (c) fh t d (sqrt(2 + 4 My / (fh d t^2)) - 1), (d)
  2.3 sqrt(My fh d), (e) fh t d; 8.2.3(3) t_s 8 = 0.667 d between 0.5 d
  and d: interpolated linearly; no rope effect (Fax = 0);
- 8.5.1.1(4) (8.34) nef along the grain min(n, n^0.9 (a1 / 13 d)^0.25),
  n across it;
- Table 8.4 (bolts): a1 (4 + |cos|) d, a2 4 d, a3,c 4 d within 30 degrees,
  a4,t max((2 + 2 sin) d, 3 d), a4,c 3 d;
- 8.1.4 (8.4) splitting of the main beam: F90,Rk = 14 b w sqrt(he / (1 -
  he / h)), b = 120, h = 240, he from the lower (loaded) edge to the
  highest bolt, under both legs' upright force together (the two groups
  side by side, 120 mm apart);
- 8.5.2(2) a washer bears at 3 fc,90,k on its area pi / 4 ((3 d)^2 - d0^2)
  (10.4.3: washers of at least 3 d); the bolt's tension k2 fub As / gM2
  (EN 1993-1-8 Table 3.4, k2 0.9, gM2 1.25) and the leg's punching 0.6 pi
  dm tp fu / gM2, dm the nut's mean width: Fax,Rd the least;
- lateral and axial shares added: Fv / Fv,Rd + Fax / Fax,Rd <= 1, on the
  safe side of 8.7.3 (8.28) given for screws.

Layout (the designer's rule, here by hand): rows along the support's
grain spread from a4,t to a4,c across its depth (the leg's room), a2 the
whole millimetres; the fewest bolts a leg (2 at least, 6 a row) whose
checks hold, more rows first. The leg's own plate checks (EN 1993-1-8
bearing, block tearing, net section, e1 = e2 = ceil(1.5 d0) = 20) are far
from governing here and left to the C++ test's holding outcome.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp",)

rho, fc90, kmod, gM = 385.0, 2.5, 0.8, 1.5
d, ts, fuk, d0, As, dm = 12.0, 8.0, 800.0, 13.0, 84.3, (18 + 19.85) / 2
fu = 430.0
My = 0.3 * fuk * d ** 2.6
lam = (ts / d - 0.5) / 0.5


def fh(alfa):
    s, c = math.sin(math.radians(alfa)), math.cos(math.radians(alfa))
    return 0.082 * (1 - 0.01 * d) * rho / ((1.35 + 0.015 * d) * s * s + c * c)


def fvrk(t, alfa):
    f = fh(alfa)
    sottile = min(0.4 * f * t * d, 1.15 * math.sqrt(2 * My * f * d))
    spessa = min(f * t * d * (math.sqrt(2 + 4 * My / (f * d * t * t)) - 1), 2.3 * math.sqrt(My * f * d), f * t * d)
    return (1 - lam) * sottile + lam * spessa


Aw = math.pi / 4 * ((3 * d) ** 2 - d0 ** 2)
fax_rondella = kmod * 3 * fc90 * Aw / gM
ft = 0.9 * fuk * As / 1.25
bp = 0.6 * math.pi * dm * ts * fu / 1.25
fax = min(fax_rondella, ft, bp)


def progetta(F, Fax, alfa, t, h, colonna):
    s, c = math.sin(math.radians(alfa)), abs(math.cos(math.radians(alfa)))
    su = lambda v: math.ceil(v - 1e-9)
    a1, a2min = su((4 + c) * d), su(4 * d)
    a4t = su(max((2 + 2 * s) * d, 3 * d))
    a4c = max(a4t, su(3 * d)) if colonna else su(3 * d)
    rd = kmod * fvrk(t, alfa) / gM
    for totale in range(2, 121):
        for righe in range(min(totale, 20), 0, -1):
            if totale % righe or totale // righe > 6:
                continue
            n = totale // righe
            if righe == 1:
                a2 = 0
                bordo = max(a4t, math.floor(h / 2))
                if h - bordo < a4c:
                    continue
                he = bordo
            else:
                a2 = math.floor((h - a4t - a4c) / (righe - 1))
                if a2 < a2min:
                    continue
                he = a4t + (righe - 1) * a2
            if n > 1:
                lungo = min(n, n ** 0.9 * (a1 / (13 * d)) ** 0.25)
                nef = lungo + (n - lungo) * alfa / 90
            else:
                nef = n
            frd = nef * righe * rd
            f90 = kmod * 14 * t * math.sqrt(he / (1 - he / h)) / gM if alfa > 0 else None
            # both legs side by side split the main beam together
            f90_ed = 2 * F * s
            tiro = totale * fax
            inter = F / frd + Fax / tiro if Fax > 0 else F / frd
            if frd >= F and (f90 is None or f90 >= f90_ed) and (Fax == 0 or (tiro >= Fax and inter <= 1)):
                return dict(per_riga=n, righe=righe, a2=a2, he=he, fvrk=fvrk(t, alfa), frd=frd, f90=f90,
                            tiro=tiro, inter=inter)
    raise RuntimeError("nessuna disposizione")


casi = {
    "trave, V": (10000.0, 0.0, 90.0, 120.0, 240.0, False),
    "trave, V e N": (10000.0, 7500.0, 90.0, 120.0, 240.0, False),
    "colonna, V": (10000.0, 0.0, 0.0, 360.0, 120.0, True),
    "colonna, V e N": (10000.0, 7500.0, 0.0, 360.0, 120.0, True),
}
r = {k: progetta(*v) for k, v in casi.items()}
for k, v in r.items():
    print(k, v)

print("rondella: area %.2f mm2" % Aw)
atteso("rondella: Fax,Rd", fax_rondella, 3540.57, 0.01)
atteso("bullone: Ft,Rd", ft, 48556.80, 0.01)
atteso("piastra: Bp,Rd", bp, 98171.50, 0.01)

x = r["trave, V"]
atteso("trave V: Fv,Rk", x["fvrk"], 10469.37, 0.01)
atteso("trave V: file", x["righe"], 2)
atteso("trave V: per fila", x["per_riga"], 1)
atteso("trave V: a2", x["a2"], 156)
atteso("trave V: he", x["he"], 204)
atteso("trave V: F,Rd", x["frd"], 11167.33, 0.01)
atteso("trave V: F90,Rd", x["f90"], 33042.85, 0.01)
atteso("trave V: fendimento sotto le due ali", 2 * 10000.0, 20000, 1e-6)
# With N: two bolts a leg carry 7.08 kN of the 7.5 kN pull; three fail
# the sum of the shares (0.597 + 0.706); four rows give 0.448 + 0.530.
x = r["trave, V e N"]
atteso("trave V N: file", x["righe"], 4)
atteso("trave V N: per fila", x["per_riga"], 1)
atteso("trave V N: a2", x["a2"], 52)
atteso("trave V N: F,Rd", x["frd"], 22334.66, 0.01)
atteso("trave V N: Fax,Rd del gruppo", x["tiro"], 14162.30, 0.01)
atteso("trave V N: interazione", x["inter"], 0.97731, 1e-4)
x = r["colonna, V"]
atteso("colonna V: Fv,Rk", x["fvrk"], 13240.15, 0.01)
atteso("colonna V: file", x["righe"], 2)
atteso("colonna V: per fila", x["per_riga"], 1)
atteso("colonna V: a2", x["a2"], 48)
atteso("colonna V: F,Rd", x["frd"], 14122.82, 0.01)
# With N: along the column's grain a row counts nef; one row of five.
x = r["colonna, V e N"]
atteso("colonna V N: file", x["righe"], 1)
atteso("colonna V N: per fila", x["per_riga"], 5)
atteso("colonna V N: F,Rd", x["frd"], 23671.25, 0.01)
atteso("colonna V N: Fax,Rd del gruppo", x["tiro"], 17702.87, 0.01)
atteso("colonna V N: interazione", x["inter"], 0.84611, 1e-4)
