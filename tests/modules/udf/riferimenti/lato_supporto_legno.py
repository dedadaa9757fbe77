#!/usr/bin/env python3
"""The support's side of a timber beam's end on a timber column through an
inserted steel plate, by hand: the plate of the beam's joint runs on into
a slot cut in the column's face, dowels d 12 of S235 (fu,k 360) through the
column. Column GL24h (rho_k 385) 120 x 240; plate 8 mm in a slot 10 mm
wide; kmod 0.8, gamma_M 1.5 (NTC 2018); plate S275 (fy 275, fu 430,
gamma_M0 1.05, gamma_M2 1.25), holes d0 = d + 1 = 13. Lengths in mm,
forces in N.

The column seen from the beam: the face the beam meets is the column's
width across the beam (the slot's side members t1 = (face - 10) / 2 each),
its depth along the beam the depth across which the beam's axial force
acts. A beam along the column's B side meets the 120 mm face (t1 55,
depth 240); one along the other meets the 240 mm face (t1 115, depth 120).

The force: the beam's end force F at alpha_b to the beam's grain (its
shear across, its axial force along it); the beam level, the column's
grain upright, so the force lies at 90 - alpha_b to the column's grain:
the shear runs along the column's grain, the axial force across it.

EN 1995-1-1:
- 8.5.1.1 (8.32) fh,0,k = 0.082 (1 - 0.01 d) rho_k; (8.31) fh,alpha,k =
  fh,0,k / (k90 sin2 + cos2), k90 = 1.35 + 0.015 d (softwood); (8.30)
  My,Rk = 0.3 fu,k d^2.6;
- 8.2.3 (8.11) inserted plate, two shear planes: (f) fh t1 d, (g) fh t1 d
  (sqrt(2 + 4 My / (fh d t1^2)) - 1), (h) 2.3 sqrt(My fh d); dowels take
  no rope effect;
- 8.5.1.1(4) (8.34) nef = min(n, n^0.9 (a1 / 13 d)^0.25) along the grain,
  interpolated linearly to n at 90 degrees; Fv,Rd = kmod Fv,Rk / gamma_M
  times 2 planes, the rows and nef;
- Table 8.5 (dowels): a1 (3 + 2 |cos|) d, a2 3 d, a3,c 3 d within 30
  degrees of the grain, beyond it max(a3,t sin, 3 d) with a3,t = max(7 d,
  80), a4,t max((2 + 2 sin) d, 3 d), a4,c 3 d. The column
  runs on below the force: no loaded end (no a3,t, no block of the
  timber); a3,c the least distance to the column's top. The axial force
  may act either way: both edges across the grain at a4,t;
- 8.1.4 (8.4) splitting under the share across the column's grain,
  F sin alpha: F90,Rk = 14 b w sqrt(he / (1 - he / h)), w 1, b = 2 t1,
  h the column's depth, he = h - a4 (the row farthest from either edge).

Layout (the designer's rule, here by hand): rows along the column's grain
spread over its depth from a4 to a4, a2 the whole millimetres of
(h - 2 a4) / (rows - 1); the fewest fasteners (2 at least, 6 a row at most)
whose checks hold, more rows first. The plate's own checks (EN 1993-1-8
Table 3.4 bearing, 3.10.2 block tearing, 6.2.3 net section) with e1 = e2
= ceil(1.5 d0) = 20, read along the rows and, at an angle, across them,
the lesser.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp", "tests/modules/udf/ui/test_udf_ui.cpp")

rho, kmod, gM = 385.0, 0.8, 1.5
fy, fu, gM0, gM2 = 275.0, 430.0, 1.05, 1.25
d, ts, fuk = 12.0, 8.0, 360.0
d0 = d + 1
e = math.ceil(1.5 * d0)
My = 0.3 * fuk * d ** 2.6


def fh(alfa):
    s, c = math.sin(math.radians(alfa)), math.cos(math.radians(alfa))
    return 0.082 * (1 - 0.01 * d) * rho / ((1.35 + 0.015 * d) * s * s + c * c)


def fvrk(t1, alfa):
    f = fh(alfa)
    return min(f * t1 * d, f * t1 * d * (math.sqrt(2 + 4 * My / (f * d * t1 ** 2)) - 1),
               2.3 * math.sqrt(My * f * d))


def nef(n, a1, alfa):
    if n <= 1:
        return n
    lungo = min(n, n ** 0.9 * (a1 / (13 * d)) ** 0.25)
    return lungo + (n - lungo) * alfa / 90


def piastra(n, m, p1, p2):
    """Plate: bearing of the group, block tearing, net section (N)."""
    ad = min(e / (3 * d0), p1 / (3 * d0) - 0.25 if n > 1 else 1e9)
    ab = min(ad, fuk / fu, 1.0)
    k1 = min(2.5, 2.8 * e / d0 - 1.7, 1.4 * p2 / d0 - 1.7 if m > 1 else 2.5)
    fb = n * m * k1 * ab * fu * d * ts / gM2
    Anv = 2 * ts * (e + (n - 1) * p1 - (n - 0.5) * d0)
    V = lambda Ant: fu * Ant / gM2 + fy * Anv / (math.sqrt(3) * gM0)
    veff = min(V(ts * (m - 1) * (p2 - d0)), V(2 * ts * (e - d0 / 2)))
    B = 2 * e + (m - 1) * p2
    nt = min(ts * B * fy / gM0, 0.9 * ts * (B - m * d0) * fu / gM2)
    return fb, veff, nt


def progetta(F, alfa, t1, h):
    s, c = math.sin(math.radians(alfa)), abs(math.cos(math.radians(alfa)))
    a1 = math.ceil((3 + 2 * c) * d - 1e-9)
    a2min = math.ceil(3 * d - 1e-9)
    a4 = math.ceil(max((2 + 2 * s) * d, 3 * d) - 1e-9)
    a3t = max(7 * d, 80)
    a3c = math.ceil((3 * d if alfa <= 30 else max(a3t * s, 3 * d)) - 1e-9)
    rk = fvrk(t1, alfa)
    rd = kmod * rk / gM
    for totale in range(2, 121):
        for righe in range(min(totale, 20), 0, -1):
            if totale % righe or totale // righe > 6:
                continue
            n = totale // righe
            if righe == 1:
                a2 = 0
                a4t = max(a4, math.floor(h / 2))
                if h - a4t < a4:
                    continue
                he = a4t
            else:
                a2 = math.floor((h - 2 * a4) / (righe - 1))
                if a2 < a2min:
                    continue
                he = a4 + (righe - 1) * a2
            frd = nef(n, a1 if n > 1 else 0, alfa) * righe * 2 * rd
            schemi = [(n, righe, a1, a2)] if alfa == 0 else [(n, righe, a1, a2), (righe, n, a2, a1)]
            fb = min(piastra(*x)[0] for x in schemi)
            veff = min(piastra(*x)[1] for x in schemi)
            nt = min(piastra(*x)[2] for x in schemi)
            f90 = kmod * 14 * 2 * t1 * math.sqrt(he / (1 - he / h)) / gM if alfa > 0 else None
            ok = frd >= F and fb >= F and veff >= F and nt >= F and (f90 is None or f90 >= F * s)
            if ok:
                return dict(per_riga=n, righe=righe, a1=a1 if n > 1 else 0, a2=a2, a3c=a3c, a4=a4, he=he,
                            fvrk=rk, frd=frd, f90=f90, nt=nt, fb=fb, veff=veff)
    raise RuntimeError("nessuna disposizione")


# The beam's end: 20 kN of shear (alpha_b 90), then with 15 kN of axial
# force (25 kN at 53.130 degrees to the beam's grain).
alfa_b = math.degrees(math.atan2(20000, 15000))
casi = {
    "faccia 120, solo taglio": (20000.0, 0.0, 55.0, 240.0),
    "faccia 240, solo taglio": (20000.0, 0.0, 115.0, 120.0),
    "faccia 120, con N": (25000.0, 90 - alfa_b, 55.0, 240.0),
}
r = {k: progetta(*v) for k, v in casi.items()}
for k, v in r.items():
    print(k, v)

atteso("angolo alla fibratura della colonna con N", 90 - alfa_b, 36.8699, 5e-4)
atteso("t1 faccia 120", (120 - ts - 2) / 2, 55)
atteso("t1 faccia 240", (240 - ts - 2) / 2, 115)

# Shear only, face 120: two dowels in a row along the grain give
# nef 1.470, two rows of one 19.87 kN: three rows of one.
atteso("fh,0,k", fh(0), 27.7816, 1e-4)
x = r["faccia 120, solo taglio"]
atteso("120 taglio: Fv,Rk", x["fvrk"], 9314.00, 0.01)
atteso("120 taglio: file", x["righe"], 3)
atteso("120 taglio: per fila", x["per_riga"], 1)
atteso("120 taglio: a2", x["a2"], 84)
atteso("120 taglio: a3,c", x["a3c"], 36)
atteso("120 taglio: a4", x["a4"], 36)
atteso("120 taglio: F,Rd", x["frd"], 29804.79, 0.01)
atteso("120 taglio: piastra Fb,Rd del gruppo", x["fb"], 127015.38, 0.01)
atteso("120 taglio: piastra Veff,Rd", x["veff"], 106965.53, 0.01)
atteso("120 taglio: piastra Nt,Rd", x["nt"], 418579.20, 0.01)
atteso("120 taglio: due file", 2 * 2 * kmod * x["fvrk"] / gM, 19869.86, 0.01)
atteso("120 taglio: nef di due lungo la fibratura", nef(2, 60, 0), 1.4695, 1e-4)
# Face 240: the column only 120 deep across the force's plane.
x = r["faccia 240, solo taglio"]
atteso("240 taglio: Fv,Rk", x["fvrk"], 11036.84, 0.01)
atteso("240 taglio: file", x["righe"], 2)
atteso("240 taglio: per fila", x["per_riga"], 1)
atteso("240 taglio: a2", x["a2"], 48)
atteso("240 taglio: F,Rd", x["frd"], 23545.25, 0.01)
atteso("240 taglio: piastra Fb,Rd del gruppo", x["fb"], 84676.92, 0.01)
atteso("240 taglio: piastra Veff,Rd", x["veff"], 106965.53, 0.01)
atteso("240 taglio: piastra Nt,Rd", x["nt"], 153561.60, 0.01)
# With the axial force: at 36.87 degrees to the column's grain, the 15 kN
# across it splits the column 240 deep.
x = r["faccia 120, con N"]
atteso("120 con N: fh,alfa,k", fh(90 - alfa_b), 23.3302, 1e-4)
atteso("120 con N: Fv,Rk", x["fvrk"], 8086.99, 0.01)
atteso("120 con N: file", x["righe"], 3)
atteso("120 con N: per fila", x["per_riga"], 1)
atteso("120 con N: a2", x["a2"], 81)
atteso("120 con N: a3,c", x["a3c"], 51)
atteso("120 con N: a4", x["a4"], 39)
atteso("120 con N: he", x["he"], 201)
atteso("120 con N: F,Rd", x["frd"], 25878.37, 0.01)
atteso("120 con N: F90,Rd", x["f90"], 28886.23, 0.01)
atteso("120 con N: piastra Fb,Rd del gruppo", x["fb"], 127015.38, 0.01)
atteso("120 con N: piastra Veff,Rd", x["veff"], 106965.53, 0.01)
atteso("120 con N: piastra Nt,Rd (letta traverso)", x["nt"], 66873.60, 0.01)
atteso("120 con N: componente ortogonale", 25000 * math.sin(math.radians(90 - alfa_b)), 15000, 1e-6)

# Two beams on one line on the two sides of the column, one plate through
# the column slotted into both (the beams meeting the 240 mm face): the
# column's dowels take both beams' shears together, 20 + 15 kN along the
# column's grain.
x = progetta(20000.0 + 15000.0, 0.0, 115.0, 120.0)
print("due travi", x)
atteso("due travi: quota della prima", (20000.0 + 15000.0) / 20000.0, 1.75)
atteso("due travi: per fila", x["per_riga"], 5)
atteso("due travi: file", x["righe"], 1)
atteso("due travi: a1", x["a1"], 60)
atteso("due travi: a3,c", x["a3c"], 36)
atteso("due travi: F,Rd", x["frd"], 39464.17, 0.01)
atteso("due travi: piastra Fb,Rd del gruppo", x["fb"], 211692.31, 0.01)
atteso("due travi: piastra Nt,Rd", x["nt"], 66873.60, 0.01)
