#!/usr/bin/env python3
"""The moment of the lever between a timber joint kind's two fastener
groups, by hand, carried by the beam's group: the beam's end shear V (the
force's share across the beam's grain) is taken where the joint's other
side takes it, e0 beyond the beam's end; about the beam group's centroid
it has the lever e = e0 + a3,t + (n - 1) a1 / 2 and the moment M = V e.

- kind 01 (plate slotted into beam and column, dowels through both): the
  beam pinned at the column's axis as the frame was solved, the column's
  dowels centred there: e0 = 10 (the beam's end clear of the face) + half
  the column's depth along the beam (120 or 60 on the example's 120 x 240
  column);
- kinds 02, 03 (angles), 13 (plate fixed to the main beam), 25 and 26
  (the plate welded to a steel column's face), 16 (the plate anchored to a
  concrete column's face), 24 (the plate anchored to a concrete main
  beam's face): e0 = 10, the face; 25, 26, 16 and 24 the same beam side
  as 13;
- kind 08 (the base plate: a plate slotted into a timber column's foot,
  welded to the plate under it): the column in the beam's place, its
  shear taken at the base plate's top, e0 = 10; the column's shear acts
  either way, so both edges keep the loaded edge's least distance (the
  dowels' a4,t = max((2 + 2 sin a) d, 3 d) = 48 at 90 degrees, EN 1995-1-1
  8.6, in place of a4,c = 3 d = 36) and
  splitting is the same from either edge (he = h - 48); 17 (the plate
  slotted into a column standing on a timber beam) the same; 15 and 21
  (the column's foot in a socket, bolts through the column between its
  walls) and 18 (two angles) as the angles' beam side of 02 with both
  edges at the bolts' a4,t = 48 (EN 1995-1-1 8.5, Table 8.4), e0 = 10;
- kinds 19, 20, 22, 23 (the beam's end in a socket on a column's or a
  main beam's face, bolts through the beam between the socket's walls):
  the beam side of 02.

Elastic method of a group: each of the n fasteners takes V / n across the
grain and H / n along it (H either sign), and the moment M r / Ip square to
its radius r from the centroid, Ip = sum r^2; the resultant F_i at its
angle beta_i to the grain is checked against 2 planes x kmod Fv,Rk(beta_i)
/ gamma_M x nef(beta_i) / n_row (EN 1995-1-1 8.1.2, 8.2.3 (8.11) inserted
plate, 8.2.3 (8.12)-(8.13) two outer plates interpolated between thin
(ts <= 0.5 d) and thick (ts >= d), 8.5.1.1 (8.30)-(8.34); kmod 0.8,
gamma_M 1.5). Splitting (8.1.4, (8.4)): F90,Ed = sum of the fasteners'
shares across the grain in the shear's sense (the moment raises those
nearest the support), F90,Rk = 14 b sqrt(he / (1 - he / h)).

Beam GL24h (rho_k 385) 120 x 240, V 20 kN at 90 degrees to the grain
(no axial force). Dowels d 12 S235 (fu,k 360) in slot: t1 = (120 - 10) / 2
= 55, b = 110; bolts d 12 8.8 between two 8 mm angles: t = 120, b = 120.
Layout: the designer's rule (fewest fasteners, more rows first, rows
from the top edge at a4,t to the bottom at a4,c, a2 the whole mm,
a1 and a3,t at their least whole mm), here by hand.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = (
    "tests/modules/udf/test_udf_legno_tipi.cpp",
    "tests/modules/udf/ui/test_udf_ui.cpp",
    "tests/modules/udf/designers/test_udf_legno.cpp",
)

rho, kmod, gM, d = 385.0, 0.8, 1.5, 12.0
H_trave, V = 240.0, 20000.0


def fh(beta):
    s, c = math.sin(math.radians(beta)), math.cos(math.radians(beta))
    return 0.082 * (1 - 0.01 * d) * rho / ((1.35 + 0.015 * d) * s * s + c * c)


def fvrk(kind, beta):
    f = fh(beta)
    if kind == "spinotti":
        My, t = 0.3 * 360 * d ** 2.6, 55.0
        return min(f * t * d, f * t * d * (math.sqrt(2 + 4 * My / (f * d * t * t)) - 1),
                   2.3 * math.sqrt(My * f * d))
    My, t, ts = 0.3 * 800 * d ** 2.6, 120.0, 8.0
    sottile = min(0.5 * f * t * d, 1.15 * math.sqrt(2 * My * f * d))
    spessa = min(0.5 * f * t * d, 2.3 * math.sqrt(My * f * d))
    lam = (ts / d - 0.5) / 0.5
    return (1 - lam) * sottile + lam * spessa


def nef_su_n(n, a1, beta):
    if n <= 1:
        return 1.0
    lungo = min(n, n ** 0.9 * (a1 / (13 * d)) ** 0.25)
    return (lungo + (n - lungo) * beta / 90) / n


def gruppo(kind, e0, per_riga, righe, a1, a2, a3t):
    xc, yc = (per_riga - 1) * a1 / 2, (righe - 1) * a2 / 2
    e = e0 + a3t + xc
    M = V * e
    pts = [(i * a1 - xc, j * a2 - yc) for j in range(righe) for i in range(per_riga)]
    Ip = sum(x * x + y * y for x, y in pts)
    n = len(pts)
    peggiore = None
    f90 = 0.0
    for x, y in pts:
        fy = V / n - M * x / Ip
        fx = M * y / Ip
        f90 += max(0.0, fy)
        fi = math.hypot(fx, fy)
        beta = math.degrees(math.atan2(abs(fy), abs(fx)))
        rd = 2 * kmod * fvrk(kind, beta) / gM * nef_su_n(per_riga, a1, beta)
        if peggiore is None or fi / rd > peggiore[0]:
            peggiore = (fi / rd, fi, beta, rd)
    return dict(e=e, M=M, Ip=Ip, fi=peggiore[1], beta=peggiore[2], rd=peggiore[3], f90=f90)


def progetta(kind, e0, a4c=36.0):
    """The fewest fasteners whose group holds shear, moment and splitting."""
    a1 = math.ceil(3 * d if kind == "spinotti" else 4 * d)  # alpha 90
    a2min = math.ceil(3 * d if kind == "spinotti" else 4 * d)
    a3t, a4t = 84.0, 48.0
    b = 110.0 if kind == "spinotti" else 120.0
    for totale in range(2, 121):
        for righe in range(min(totale, 20), 0, -1):
            if totale % righe or totale // righe > 6:
                continue
            n = totale // righe
            if righe == 1:
                a2, top = 0, max(a4t, math.floor(H_trave / 2))
                if H_trave - top < a4c:
                    continue
            else:
                a2 = math.floor((H_trave - a4t - a4c) / (righe - 1))
                if a2 < a2min:
                    continue
                top = a4t
            he = top + (righe - 1) * a2
            g = gruppo(kind, e0, n, righe, a1 if n > 1 else 0, a2, a3t)
            f90rd = kmod * 14 * b * math.sqrt(he / (1 - he / H_trave)) / gM
            frd = nef_su_n(n, a1, 90) * n * righe * 2 * kmod * fvrk(kind, 90) / gM
            if g["fi"] <= g["rd"] and g["f90"] <= f90rd and frd >= V:
                g.update(per_riga=n, righe=righe, a1=a1 if n > 1 else 0, a2=a2, he=he, f90rd=f90rd)
                return g
    raise RuntimeError("nessuna disposizione")


# Before: kind 01 held with 3 rows of one dowel, a2 78 (the column 120
# deep along the beam): its moment.
prima = gruppo("spinotti", 10 + 60, 1, 3, 0, 78, 84)
print("prima", prima)
atteso("01 prima: braccio", prima["e"], 154)
atteso("01 prima: F,Rd", 3 * 2 * kmod * fvrk("spinotti", 90) / gM, 21298.00, 0.01)
atteso("01 prima: connettore piu sollecitato", prima["fi"], 20838.76, 0.01)
atteso("01 prima: sua resistenza", prima["rd"], 9515.02, 0.01)
# Before: the angles held with 2 rows of one bolt, a2 156 (e0 10).
prima02 = gruppo("bulloni", 10, 1, 2, 0, 156, 84)
print("prima 02", prima02)
atteso("02 prima: braccio", prima02["e"], 94)
atteso("02 prima: F,Rd", 2 * 2 * kmod * fvrk("bulloni", 90) / gM, 22673.43, 0.01)
atteso("02 prima: connettore piu sollecitato", prima02["fi"], 15659.93, 0.01)
atteso("02 prima: sua resistenza", prima02["rd"], 12806.58, 0.01)
# The column 240 deep along the beam: e0 130, no layout up to 6 a row
# holds.
nessuna = 0
try:
    progetta("spinotti", 130)
except RuntimeError:
    nessuna = 1
atteso("01 colonna 240: nessuna disposizione", nessuna, 1)


# After: the layouts that hold (the example's first column meets its beam
# with depth 120 along it: e0 70), and the first one short of them.
g01, g13, g02 = progetta("spinotti", 70), progetta("spinotti", 10), progetta("bulloni", 10)
for k, g in (("01", g01), ("13", g13), ("02", g02)):
    print(k, g)
atteso("01: per fila", g01["per_riga"], 6)
atteso("01: file", g01["righe"], 2)
atteso("01: a2", g01["a2"], 156)
atteso("01: braccio", g01["e"], 244)
atteso("01: M kNm", g01["M"] / 1e6, 4.88, 1e-9)
atteso("01: connettore piu sollecitato", g01["fi"], 6265.34, 0.01)
atteso("01: sua resistenza", g01["rd"], 6536.20, 0.01)
atteso("01: F90,Ed", g01["f90"], 25206.81, 0.01)
atteso("01: F,Rd", 12 * 2 * kmod * fvrk("spinotti", 90) / gM, 85192.00, 0.01)
atteso("13: per fila", g13["per_riga"], 4)
atteso("13: file", g13["righe"], 2)
atteso("13: a2", g13["a2"], 156)
atteso("13: braccio", g13["e"], 148)
atteso("13: M", g13["M"], 2.96e6, 1e-3)
atteso("13: connettore piu sollecitato", g13["fi"], 6322.71, 0.01)
atteso("13: sua resistenza", g13["rd"], 6586.69, 0.01)
atteso("13: F90,Ed", g13["f90"], 20186.92, 0.01)
atteso("13: F,Rd", 8 * 2 * kmod * fvrk("spinotti", 90) / gM, 56794.67, 0.01)
atteso("02: per fila", g02["per_riga"], 1)
atteso("02: file", g02["righe"], 4)
atteso("02: a2", g02["a2"], 52)
atteso("02: braccio", g02["e"], 94)
atteso("02: M", g02["M"], 1.88e6, 1e-3)
atteso("02: connettore piu sollecitato", g02["fi"], 11943.16, 0.01)
atteso("02: sua resistenza", g02["rd"], 13509.30, 0.01)
atteso("02: F90,Ed", g02["f90"], 20000.0, 0.01)
atteso("02: F,Rd", 4 * 2 * kmod * fvrk("bulloni", 90) / gM, 45346.86, 0.01)
atteso("01: rapporto", g01["fi"] / g01["rd"], 0.959, 5e-4)

# The base plate at a 120 x 240 column's foot, the same 20 kN of shear
# across its grain: both edges at 48, so the rows spread over 240 - 96.
g08 = progetta("spinotti", 10, a4c=48.0)
print("08", g08)
atteso("08: per fila", g08["per_riga"], 2)
atteso("08: file", g08["righe"], 5)
atteso("08: a2", g08["a2"], 36)
atteso("08: he", g08["he"], 192)
atteso("08: braccio", g08["e"], 112)
atteso("08: M", g08["M"], 2.24e6, 1e-3)
atteso("08: connettore piu sollecitato", g08["fi"], 6483.30, 0.01)
atteso("08: sua resistenza", g08["rd"], 6858.39, 0.01)
atteso("08: F90,Ed", g08["f90"], 20000.0, 0.01)
atteso("08: F90,Rd", g08["f90rd"], 25448.08, 0.01)
atteso("08: F,Rd", 10 * 2 * kmod * fvrk("spinotti", 90) / gM, 70993.33, 0.01)

# The socket at the column's foot (and the angles there): bolts, both
# edges at 48.
g15 = progetta("bulloni", 10, a4c=48.0)
print("15", g15)
atteso("15: per fila", g15["per_riga"], 1)
atteso("15: file", g15["righe"], 4)
atteso("15: a2", g15["a2"], 48)
atteso("15: he", g15["he"], 192)
atteso("15: braccio", g15["e"], 94)
atteso("15: connettore piu sollecitato", g15["fi"], 12769.59, 0.01)
atteso("15: sua resistenza", g15["rd"], 13581.79, 0.01)
atteso("15: F90,Rd", g15["f90rd"], 27761.54, 0.01)
atteso("15: F,Rd", 4 * 2 * kmod * fvrk("bulloni", 90) / gM, 45346.86, 0.01)

# The plate's net section (EN 1993-1-8 6.2.3), e2 = ceil(1.5 d0) = 20, d0
# 13, 8 mm S275, read along the rows and (at 90 degrees to the beam's
# grain) across them: the lesser.
def netta(m, p2):
    B = 2 * 20 + (m - 1) * p2
    return min(8 * B * 275 / 1.05, 0.9 * 8 * (B - m * 13) * 430 / 1.25)


atteso("01: Nt,Rd", min(netta(2, 156), netta(6, 36)), 351705.60, 0.01)
atteso("13: Nt,Rd", min(netta(2, 156), netta(4, 36)), 237772.80, 0.01)
atteso("02: Nt,Rd", min(netta(4, 52), netta(1, 0)), 66873.60, 0.01)
atteso("08: Nt,Rd", min(netta(5, 36), netta(2, 36)), 123840.00, 0.01)

# The base plate's force from the column's foot: 10 kN of shear and 30 kN
# of axial force (either sign) make one resultant at its angle to the
# grain.
atteso("08: F con sforzo normale", math.hypot(10000, 30000), 31622.78, 0.01)
atteso("08: angolo alla fibratura", math.degrees(math.atan2(10000, 30000)), 18.4349, 1e-4)

# The window's angles on that column: one bolt as typed, then kmod 0.6.
atteso("02 un bullone: F,Rd", 2 * kmod * fvrk("bulloni", 90) / gM, 11336.71, 0.01)
kmod = 0.6
g = progetta("bulloni", 10)
print("02 kmod 0.6", g)
atteso("02 kmod 0.6: per fila", g["per_riga"], 2)
atteso("02 kmod 0.6: file", g["righe"], 4)
atteso("02 kmod 0.6: F,Rd", 8 * 2 * kmod * fvrk("bulloni", 90) / gM, 68020.29, 0.01)
atteso("02 kmod 0.6: F90,Rd", g["f90rd"], 24782.14, 0.01)
kmod = 0.8

# The column 240 deep: the most fasteners the beam's 240 mm allow (rows
# at least a2 = 3 d = 36 apart between a4,t 48 and a4,c 36, six a row),
# the layout the designer tries last and names.
righe_max = max(m for m in range(2, 21) if math.floor((H_trave - 48 - 36) / (m - 1)) >= 36)
atteso("01 colonna 240: file dell'ultima provata", righe_max, 5)
atteso("01 colonna 240: per fila dell'ultima provata", 6, 6)

# The designer's own case: two bolts in one row along the grain at a1 60,
# a3,t 84, F 10 kN across the grain taken at the member's end (e0 0).
F, a1, a3 = 10000.0, 60.0, 84.0
e = a3 + a1 / 2
Ip = 2 * (a1 / 2) ** 2
atteso("due bulloni: braccio", e, 114)
atteso("due bulloni: M", F * e, 1.14e6, 1e-6)
atteso("due bulloni: Ip", Ip, 1800)
atteso("due bulloni: il piu sollecitato", F / 2 + F * e * (a1 / 2) / Ip, 24000, 1e-6)
print("due bulloni: l'altro, respinto (fuori dal fendimento)", F / 2 - F * e * (a1 / 2) / Ip)
atteso("due bulloni: F90,Ed", max(0.0, F / 2 + F * e * (a1 / 2) / Ip) + max(0.0, F / 2 - F * e * (a1 / 2) / Ip),
       24000, 1e-6)
atteso("due bulloni: senza braccio, fendimento", F, 10000, 1e-6)
