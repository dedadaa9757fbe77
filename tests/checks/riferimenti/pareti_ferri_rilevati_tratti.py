#!/usr/bin/env python3
"""Existing walls checked, under an assessment, on the bars found on site:
the piers of a wall with openings and the stretches of a wall made of
several model walls in a line (tests/checks/test_pareti_ferri_rilevati.cpp).

The found record of a wall keeps a start and an end zone (their lengths
from the wall's two ends) and the middle zone, each with its vertical and
horizontal grid (diameter mm, spacing cm) on both faces. A pier, or a
stretch, takes the part of the record over its own length: the parts of the
end zones that reach into it, measured from its own ends; a pier lying
within one end zone has that zone alone. Its rows are laid as the whole
wall's (pareti_ferri_rilevati.righe: the end rows' axes at cover +
horizontal bar + half the vertical bar from the pier's ends, each end zone
at its spacing, the middle zone evenly between, never closer than found);
its shear takes the horizontal grid with the least area per unit height
(phi^2/s) among the zones it holds.

Two stretches in a line meet where their model walls do: the first
stretch's last row and the second's first, closer than the smaller of their
spacings, are one row, of the thinner bar (never more bars than found).

Bending: plane sections, parabola-rectangle concrete, elastic-perfectly
plastic bars (NTC 2018 §4.1.2.3.4, EN 1992-1-1 6.1), sezione_parete_ca.mrd;
existing materials as the model gives them (NTC 2018 §8.5.4, C8.5.4.2).
Units cm, daN.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from pareti_ferri_rilevati import righe  # noqa: E402
from sezione_parete_ca import mrd  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_ferri_rilevati.cpp",)

C = 3.0
INI = (16, 10, 10, 10)   # start zone 60 cm: vertical 16/10, horizontal 10/10
MED = (12, 20, 8, 20)    # middle: 12/20, 8/20
FIN = (14, 12, 8, 25)    # end zone 50 cm: 14/12, 8/25
L, LI, LF = 500.0, 60.0, 50.0


def tratto(da, a):
    """The stretch's zones: (zi, li, zc, zf, lf) over its own length."""
    lp = a - da
    ini = min(max(LI - da, 0.0), lp)
    fin = min(max(a - (L - LF), 0.0), lp)
    if ini >= lp - 1e-6:
        return INI, 0.0, INI, INI, 0.0
    if fin >= lp - 1e-6:
        return FIN, 0.0, FIN, FIN, 0.0
    fin = min(fin, lp - ini)
    return (INI if ini > 0 else MED), ini, MED, (FIN if fin > 0 else MED), fin


def orizzontali(zone):
    return min(zone, key=lambda z: z[2] ** 2 / z[3])


def area(r):
    return sum(2 * math.pi * (fi / 20) ** 2 for _, fi in r)


# 1. A wall 500 x 20 with a door from 200 to 300: piers [0, 200], [300, 500];
#    a pier within the start zone [20, 50] (a window from 50 beside it).
casi = {}
for nome, (da, a) in (("sinistro", (0, 200)), ("destro", (300, 500)), ("interno", (20, 50))):
    zi, li, zc, zf, lf = tratto(da, a)
    r = righe(a - da, C, zi, li, zc, zf, lf)
    usate = [zc] + ([zi] if li > 0 else []) + ([zf] if lf > 0 else [])
    casi[nome] = (r, orizzontali(usate))
    atteso("first row", r[0][0], [4.8, 4.4, 4.8], 1e-9)
    atteso("last row", r[-1][0], [195.6, 195.5, 25.2], 1e-9)
    print(nome, len(r), "rows", [round(p, 4) for p, _ in r], "horizontal", orizzontali(usate)[2:])

r, h = casi["sinistro"]
atteso("left pier rows", len(r), 13)
atteso("left pier last start-zone row", r[5][0], 54.8, 1e-9)
atteso("left pier area", area(r), 39.961059, 1e-5)
atteso("left pier horizontal spacing", h[3], 20)
r, h = casi["destro"]
atteso("right pier rows", len(r), 11)
atteso("right pier first end-zone row", r[7][0], 159.5, 1e-9)
atteso("right pier area", area(r), 28.148670, 1e-5)
atteso("right pier horizontal spacing", h[3], 25)
r, h = casi["interno"]
atteso("inner pier rows", len(r), 3)
atteso("inner pier middle row", r[1][0], 15, 1e-9)
atteso("inner pier horizontal diameter", h[2], 10)

# The piers' resisting moments at N 30 000 daN (compression), C25/30 fcd
# 0.85 x 250 / 1.5, existing steel 4400 / 1.20, Es 2e6, eud 0.054. The rows
# are not their own mirror image: the seismic moment of either sign finds
# other bars in tension, the lesser resisting moment governs (before, the
# check took the one with the compression at the pier's start only: the
# right pier's 12 703 027, its dense end zone in tension).
fcd = 0.85 * 250 / 1.5
fyd = 4400 / 1.2
for nome in ("sinistro", "destro"):
    r, _ = casi[nome]
    barre = [(y, 2 * math.pi * (fi / 20) ** 2) for y, fi in r]
    M1, _x = mrd(30000, 200, 20, barre, fcd, fyd, 2e6, 0.054, 1.0)
    M2, _x = mrd(30000, 200, 20, [(200 - y, a) for y, a in barre], fcd, fyd, 2e6, 0.054, 1.0)
    print(f"{nome} pier MRd at N 30000: {M1:.1f} and {M2:.1f} daN cm by the sign")
    atteso("MRd of the piers", min(M1, M2), [10591042, 9567839], 40000)

# 2. Two model walls in a line, 200 + 200: the first's middle zone 14/17
#    (8/20), the second's 12/20 (10/15). The first's last row at 195.5, the
#    second's first at 204.6: 9.1 cm apart, under min(17, 20): one row, 12 mm.
r1 = righe(200, C, (14, 17, 8, 20), 0, (14, 17, 8, 20), (14, 17, 8, 20), 0)
r2 = [(200 + p, fi) for p, fi in righe(200, C, (12, 20, 10, 15), 0, (12, 20, 10, 15), (12, 20, 10, 15), 0)]
giunto = r2[0][0] - r1[-1][0]
assert giunto < min(17, 20)
r = r1[:-1] + [(r1[-1][0], min(r1[-1][1], r2[0][1]))] + r2[1:]
print("two walls:", len(r1), "+", len(r2), "rows ->", len(r), "junction", round(giunto, 4))
atteso("first wall rows", len(r1), 12)
atteso("second wall rows", len(r2), 10)
atteso("rows of both", len(r), 21)
atteso("junction row", r[11][0], 195.5, 1e-9)
atteso("junction diameter", r[11][1], 12)
atteso("second wall's last row", r[-1][0], 395.4, 1e-9)
atteso("both area", area(r), 56.485836, 1e-5)
# The weaker horizontal grid: 64/20 = 3.2 under 100/15.
atteso("composite horizontal spacing", orizzontali([(14, 17, 8, 20), (12, 20, 10, 15)])[3], 20)

# 3. The found bars as single bars for the wall's fibre model: the record of
#    pareti_ferri_rilevati.py part 1 on a 300 x 20 wall (19 rows), two bars a
#    row at the faces, inside the horizontal grid the check takes (the
#    weakest, 8 mm): the first row's 16 mm at 3 + 0.8 + 0.8 from a face, the
#    last row's 14 mm at 3 + 0.8 + 0.7.
r = righe(300, C, (16, 10, 10, 10), 60, (12, 20, 8, 20), (14, 12, 8, 15), 50)
atteso("fibre bars", 2 * len(r), 38)
atteso("first bar across", C + 0.8 + 16 / 20, 4.6, 1e-9)
atteso("its twin across", 20 - (C + 0.8 + 16 / 20), 15.4, 1e-9)
atteso("last bar across", C + 0.8 + 14 / 20, 4.5, 1e-9)
atteso("last bar along", r[-1][0], 295.5, 1e-9)
