#!/usr/bin/env python3
"""Timber beam ends carried by a steel plate, by hand: a GL24h beam
120 x 240 (rho_k 385) whose end shear of 20 kN runs across the grain
(alpha 90), kmod 0.8, gamma_M 1.5 (NTC 2018); plates S275 (fy 275, fu
430, gamma_M0 1.05, gamma_M2 1.25), holes d0 = d + 1. Lengths in mm,
forces in N.

Two joints:
- inserted plate 8 mm in a slot 10 mm wide, dowels d 12 of S235 (fu,k 360):
  side members t1 = (120 - 10) / 2 = 55, two shear planes;
- two outer angles 8 mm, bolts d 12 class 8.8 (fu,k 800) through the
  beam t2 = 120, two shear planes.

EN 1995-1-1:
- 8.5.1.1 (8.32): fh,0,k = 0.082 (1 - 0.01 d) rho_k; (8.31)
  fh,90,k = fh,0,k / (k90 sin2 + cos2), k90 = 1.35 + 0.015 d (softwood);
  (8.30) My,Rk = 0.3 fu,k d^2.6;
- 8.2.3 (8.11) inserted plate: (f) fh t1 d, (g) fh t1 d (sqrt(2 + 4 My /
  (fh d t1^2)) - 1), (h) 2.3 sqrt(My fh d); (8.13) two outer plates:
  thin (j) 0.5 fh t2 d, (k) 1.15 sqrt(2 My fh d), thick (l) 0.5 fh t2 d,
  (m) 2.3 sqrt(My fh d); 8.2.3(3) a plate between 0.5 d and d interpolated
  linearly on its thickness; no rope effect (Fax = 0);
- 8.5.1.1(4) nef = n across the grain; Fv,Rd = kmod Fv,Rk / gamma_M
  times planes, rows and nef;
- Table 8.4 (bolts) / 8.5 (dowels) at alpha 90: a1 (4 + |cos|) d bolts,
  (3 + 2 |cos|) d dowels; a2 4 d / 3 d; a3,t max(7 d, 80); a4,t
  max((2 + 2 sin) d, 3 d); a4,c 3 d;
- 8.1.4 (8.4) splitting: F90,Rk = 14 b w sqrt(he / (1 - he / h)), w 1,
  b the timber thickness (both side members around the plate), he from the
  loaded (top) edge to the farthest fastener; demand F sin alpha.

Layout (the designer's rule, done here by hand): rows along the grain,
spread from a4,t under the top edge to a4,c above the bottom edge, a2 the
whole millimetres of (h - a4,t - a4,c) / (rows - 1); the fewest fasteners
(2 at least) whose checks hold, more rows first.

Plate pulled across the rows (force at 90 degrees to the grain) by
EN 1993-1-8: holes along the force are the rows' fasteners (n = rows at
p1 = a2), across it the fasteners of a row (m at p2 = a1); e1 = e2 =
ceil(1.5 d0) = 20:
- net section 6.2.3: min(A fy / gM0, 0.9 Anet fu / gM2), width
  2 e2 + (m - 1) p2, Anet = t (width - m d0);
- block tearing 3.10.2: Anv = 2 t (e1 + (n - 1) p1 - (n - 0.5) d0), inner
  Ant = t (m - 1)(p2 - d0), strips 2 t (e2 - d0 / 2), the lesser.
The plate read along the rows (the old reading: m = rows across at a2)
gave the net section of a plate 2 e2 + (rows - 1) a2 wide.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp", "tests/modules/udf/ui/test_udf_ui.cpp")

rho, kmod, gM, F, B, H = 385.0, 0.8, 1.5, 20000.0, 120.0, 240.0
fy, fu, gM0, gM2 = 275.0, 430.0, 1.05, 1.25
d, ts = 12.0, 8.0
d0 = d + 1
e = math.ceil(1.5 * d0)
fh0 = 0.082 * (1 - 0.01 * d) * rho
fh = fh0 / (1.35 + 0.015 * d)


def My(fuk):
    return 0.3 * fuk * d ** 2.6


def inserto():
    t1 = (B - ts - 2) / 2
    m = My(360)
    modi = [fh * t1 * d, fh * t1 * d * (math.sqrt(2 + 4 * m / (fh * d * t1 ** 2)) - 1), 2.3 * math.sqrt(m * fh * d)]
    return min(modi), 2 * t1, dict(a2=3 * d, a4t=max(4 * d, 3 * d), a4c=3 * d)


def squadrette():
    m = My(800)
    sottile = min(0.5 * fh * B * d, 1.15 * math.sqrt(2 * m * fh * d))
    spessa = min(0.5 * fh * B * d, 2.3 * math.sqrt(m * fh * d))
    lam = (ts / d - 0.5) / 0.5
    return (1 - lam) * sottile + lam * spessa, B, dict(a2=4 * d, a4t=max(4 * d, 3 * d), a4c=3 * d)


def progetta(fvrk, b, minimi):
    fvrd = kmod * fvrk / gM
    for totale in range(2, 121):
        for righe in range(min(totale, 20), 0, -1):
            if totale % righe or totale // righe > 6:
                continue
            per_riga = totale // righe
            if righe == 1:
                continue  # one row at mid-depth: not reached in these cases
            a2 = math.floor((H - minimi["a4t"] - minimi["a4c"]) / (righe - 1))
            if a2 < minimi["a2"]:
                continue
            he = minimi["a4t"] + (righe - 1) * a2
            frd = per_riga * righe * 2 * fvrd
            f90 = kmod * 14 * b * math.sqrt(he / (1 - he / H)) / gM
            # plate pulled across the rows: net section of m = per_riga holes
            largo = 2 * e + (per_riga - 1) * 3 * d
            nt = min(ts * largo * fy / gM0, 0.9 * ts * (largo - per_riga * d0) * fu / gM2)
            if frd >= F and f90 >= F and nt >= F:
                return dict(per_riga=per_riga, righe=righe, a2=a2, he=he, fvrk=fvrk, frd=frd, f90=f90, nt=nt)
    raise RuntimeError("nessuna disposizione")


print("fh,90,k = %.4f N/mm2" % fh)
r1 = progetta(*inserto())
r3 = progetta(*squadrette())
for nome, r in (("inserto", r1), ("squadrette", r3)):
    print(nome, r)

# The shear alone (the layouts before the group's moment was checked,
# which the tests still check as failing it: eccentricita_unioni_legno.py).
# Inserted plate: 3 rows of 1 dowel, a2 78, he 204.
atteso("inserto: file", r1["righe"], 3)
atteso("inserto: per fila", r1["per_riga"], 1)
atteso("inserto: a2", r1["a2"], 78)
atteso("inserto: Fv,Rk per piano", r1["fvrk"], 6655.63, 0.01)
atteso("inserto: F,Rd", r1["frd"], 21298.00, 0.01)
atteso("inserto: F90,Rd", r1["f90"], 30289.28, 0.01)
atteso("inserto: sezione netta della piastra", r1["nt"], 66873.60, 0.01)
# The same plate read along the rows: 3 holes across at 78, 196 mm wide.
largo = 2 * e + 2 * 78
vecchia = min(ts * largo * fy / gM0, 0.9 * ts * (largo - 3 * d0) * fu / gM2)
atteso("inserto: sezione netta letta lungo le file", vecchia, 388857.60, 0.01)
# Block tearing across the rows: 3 holes along the force at 78.
Anv = 2 * ts * (e + 2 * 78 - 2.5 * d0)
veff = min(fy * Anv / (math.sqrt(3) * gM0), fu * 2 * ts * (e - d0 / 2) / gM2 + fy * Anv / (math.sqrt(3) * gM0))
atteso("inserto: rottura a blocco della piastra", veff, 347179.96, 0.01)

# Two angles: 2 rows of 1 bolt, a2 156, he 204.
atteso("squadrette: file", r3["righe"], 2)
atteso("squadrette: per fila", r3["per_riga"], 1)
atteso("squadrette: Fv,Rk per piano", r3["fvrk"], 10628.17, 0.01)
atteso("squadrette: F,Rd", r3["frd"], 22673.43, 0.01)
atteso("squadrette: F90,Rd", r3["f90"], 33042.85, 0.01)

# The same angles with kmod 0.6 typed in the window: two bolts give
# 22673.43 x 0.6 / 0.8 = 17005.07 < 20000, three rows (a2 78) would hold
# the shear alone; with the group's moment four rows of two
# (eccentricita_unioni_legno.py), the splitting the same at he 204.
kmod = 0.6
r6 = progetta(*squadrette())
print("squadrette kmod 0.6", r6)
atteso("squadrette kmod 0.6: F90,Rd", r6["f90"], 24782.14, 0.01)

# The same end with 15 kN of axial force (either sign): the joint takes
# the resultant at its angle to the grain; splitting sees the shear, the
# timber's block the axial force.
V, N = 20000.0, 15000.0
atteso("resultant N", math.hypot(V, N), 25000, 1e-6)
atteso("angle to the grain", math.degrees(math.atan2(V, N)), 53.1301, 5e-4)
atteso("component across N", V, 20000, 1e-6)
atteso("component along N", N, 15000, 1e-6)
