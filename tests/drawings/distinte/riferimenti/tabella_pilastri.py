#!/usr/bin/env python3
"""The column card's figures, worked by hand. Reference for
test_distinte.cpp.

The fixture: a column 40 x 30 cm, cover 3 cm, stirrups Ø8 of the shear
check in three zones along a clear height of 250 cm (foot zone 60 cm at
10 cm, middle 130 cm at 20 cm, top zone 60 cm at 10 cm), the head node
50 cm deep asking for joint stirrups Ø10 at 8 cm (the joint checked, not
confined: NTC 2018 §7.4.4.3.1); the foot node asks for none.

Stirrup zones from the foot: Q runs 0 -> 60 -> 190 -> 250, the joint
stirrups over the node from 250 to 300.

Stirrup types: each closed stirrup from its corners (mm about the middle,
on the axes of the Ø16 corner bars as the shear check keeps them: 3 cm
cover, Ø8 tie and half the bar in from the faces, 200 - 46 = 154 and
150 - 46 = 104): its centre line half a bar and half a tie outside them;
sides on that centre line to a tenth, as the beam sections print them
(before: to the tie's outer face, 24 x 34, beside a length worked on the
centre line), so the sides and hooks add up to the length; cut length with
the two 135° hooks of 10 d (NTC 2018 §7.4.6.2.2), to the whole cm, as the
schedule lists it. Equal sides and length merge.

The fixed-line list: numbers joined by "-", a line closed once it has
reached 85 characters; the header band grows 4 units a line beyond three.
Section scale: the first N of 10, 20, ... with both sides below 7 N.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/distinte/test_distinte.cpp",)

zone = [(10, 60), (20, 130), (10, 60)]  # foot first
Q = 0
for passo, L in zone:
    print(f"Ø8/{passo} from {Q} to {Q + L}")
    atteso("zone end", Q + L, [60, 190, 250], 0)
    Q += L
atteso("joint stirrups to", Q + 50, 300, 0)
# A foot node with no concrete column below asking for joint stirrups Ø10
# at 8 cm, 50 cm deep: as its column line lays them, the whole spacings the
# depth less the 3 cm cover holds, floor(47 / 8) x 8 = 40 cm below the foot.
atteso("foot joint stirrups from", -(math.floor((50 - 3) / 8) * 8), -40, 0)

d = 8
fi = 16
atteso("corner bar axis from the middle", 200 - (30 + d + fi / 2), 154, 0)
for c in ([(-154, -104), (154, -104), (154, 104), (-154, 104)], [(-50, -104), (50, -104), (50, 104), (-50, 104)]):
    ca = math.dist(c[0], c[1]) + fi + d
    cb = math.dist(c[1], c[2]) + fi + d
    a = ca / 10
    b = cb / 10
    Lt = round((2 * (ca + cb) + 2 * 10 * d) / 10)
    atteso("stirrup short side", min(a, b), [23.2, 12.4], 1)
    atteso("stirrup long side", max(a, b), [33.2, 23.2], 1)
    atteso("stirrup cut length", Lt, [129, 87], 0)
    # The printed sides and the two hooks (2 x 10 x 0.8 cm) give the length.
    assert round(2 * (a + b) + 2 * 10 * d / 10) == Lt
# The perimeter hoop from the faces: centre line 40 - 6.8 by 30 - 6.8 cm.
assert abs(2 * (33.2 + 23.2) + 2 * 10 * 0.8 - 128.8) < 1e-9

# A cross-tie on the two Ø16 bars at the middle of the long faces, its ends
# on their axes 104 mm either side of the middle: the leg 20.8 cm, a
# 135-degree bend round each bar on the tie's centre line (radius 8 + 4 mm)
# and a 10 d extension at each end, to the whole cm (copriferro.py). The
# old hoop's rule on its two "sides" 21 and 0 gave 2 (21 + 0) + 16 = 58.
gamba = 2 * 104
Lleg = (gamba + 2 * (0.75 * math.pi * (fi + d) / 2 + 10 * d)) / 10
atteso("tie leg", round(gamba / 10), 21, 0)
atteso("tie cut length", round(Lleg), 42, 0)
assert 2 * (21 + 0) + 2 * d == 58

# A circular column of radius 25 cm: the hoop on its axis at
# r = 25 - 3 - 0.8 / 2 = 21.6 cm, cut length 2 pi r + 2 d (d in mm, the
# card's rule for the two hook ends).
r = 25 - 3 - d / 20
atteso("hoop cut length", round(2 * math.pi * r + 2 * d), 152, 0)


def linee(fili):
    r, riga = [], ""
    for f in fili:
        if len(riga) >= 85:
            r.append(riga)
            riga = ""
        if riga:
            riga += "-"
        riga += str(f)
    if riga:
        r.append(riga)
    return r


l = linee(range(1, 101))
atteso("list lines of 100 fixed lines", len(l), 4, 0)
atteso("header band raised", 4 * (len(l) - 3), 4, 0)
atteso("second line starts at", int(l[1].split("-")[0]), 33, 0)


def scala(w, h):
    n = 10
    while not (w / n < 7 and h / n < 7):
        n += 10
    return n


atteso("scale 65 x 30", scala(65, 30), 10, 0)
atteso("scale 75 x 30", scala(75, 30), 20, 0)
# The card frame at the drawing's divisor 10: 18 x 12.35; at true scale
# (divisor 0.2) 50 times larger.
atteso("frame width", 180 / 10, 18, 1e-9)
atteso("frame width at true scale", 180 / 0.2, 900, 1e-9)

# The band of materials, stirrup zones, types and ties: lines of 2-unit
# text 3 apart from 106 under the headings (at 109), clear of the rule at
# 95: the fourth line's baseline at 106 - 3 x 3 = 97, its descender (a
# quarter of the height) at 96.5. A list of n > 4 lines grows the band by
# 3 (n - 4): down into the room over the section views (their top at
# 42.75 + half the section's depth / (N / 10), kept 2 under the views'
# heading row at 85.5), the rest up, raising the card. The crowded card:
# two materials of 3 lines each (a user's material broken at 16
# characters), 5 zones (joint stirrups at the foot and the head), 4 types;
# views 30 deep at 1:10. The deep one: a third material (9 lines), views
# 65 deep (65 / 10 < 7: still 1:10). The cover's line "Copriferro=3.0"
# closes the materials' list (one line more in each).
passo, primo, regola = 3, 106, 95
assert primo - 3 * passo == 97 and primo - 3 * passo - 0.25 * 2 > regola
for righe, profondita in ((max(2 + 1, 4), 30), (max(3 + 3 + 1, 5, 4), 30), (max(3 * 3 + 1, 5, 4), 65)):
    crescita = passo * (righe - 4)
    cima = 42.75 + profondita / 2 / (scala(40, profondita) / 10)
    g = min(max(85.5 - 2 - cima, 0), crescita)
    print(f"{righe} lines, views {profondita} deep: the band {crescita} taller, {g} of it down")
    atteso("card height", (123.5 + crescita - g) / 10, [12.35, 12.35, 13.325], 1e-9)
    atteso("band's lower rule", (95 - g) / 10, [9.5, 8.6, 8.675], 1e-9)
# The cover: the third line of the fixture's materials (two before it),
# from the column's left edge at 1: (1, 106 - 2 x 3) card units, at the
# divisor 10.
atteso("cover line x", 1 / 10, 0.1, 1e-9)
atteso("cover line y", (primo - 2 * passo) / 10, 10.0, 1e-9)
# The columns: the zones' 33 characters ("ø 8/20 cm  Da Q=    60 a Q=
# 190") at 0.8 of the height each from 31, the types' 25 ("1 ø 8 ( leg.
# 21  L=  42 )") from 85, the ties' 27 ("12ø 8 (nelle zone critiche)")
# from 128: each ends before its rule (84, 127, the frame at 180).
for inizio, lettere, fine in ((31, 33, 84), (85, 25, 127), (128, 27, 180)):
    assert inizio + 0.8 * 2 * lettere < fine, (inizio, lettere, fine)

# The example building (examples/esempio.mvq): three storeys of 3.20 m, the
# columns 50 x 50 cm: the foot and top levels of storey s are 320 (s - 1)
# and 320 s; 50 / 10 < 7 gives the section scale 1:10.
for s in (1, 2, 3):
    atteso("top level", 320 * s, [320, 640, 960], 0)
atteso("example section scale", scala(50, 50), 10, 0)

# A composite column 40 x 30 cm with an HEB 200 (EN 10365: h = 200,
# b = 200, tw = 9, tf = 15 mm) in it and 4Ø16 whose centres stand 4 cm from
# the faces (EN 1994-1-1 6.7.5.2: the bars of an encased section).  Bars
# about the section's centre: x = ±(40/2 - 4), y = ±(30/2 - 4) cm.
bx, by = 40 / 2 - 4, 30 / 2 - 4
atteso("bar x from centre", bx, 16, 0)
atteso("bar y from centre", by, 11, 0)
# In drawing units: the foot view's centre (45, 42.75) and the section
# scale 1:10 (l = N/10 = 1) divided by the card's 10.
l = scala(40, 30) / 10
X0, Y0 = 45 / 10, 42.75 / 10
atteso("foot view centre x", X0, 4.5, 1e-12)
atteso("foot view centre y", Y0, 4.275, 1e-12)
atteso("profile width drawn", 200 / 10 / l / 10, 2.0, 1e-12)
atteso("profile depth drawn", 200 / 10 / l / 10, 2.0, 1e-12)
atteso("web drawn", 9 / 10 / l / 10, 0.09, 1e-12)
atteso("first bar x drawn", X0 - bx / l / 10, 2.9, 1e-12)
atteso("first bar y drawn", Y0 - by / l / 10, 3.175, 1e-12)
# Each view: outline + profile polylines, 4 bars, 2 section + 2 profile
# dimensions; two views.
atteso("polylines", 2 * (1 + 1), 4, 0)
atteso("bar circles", 2 * 4, 8, 0)
atteso("dimensions", 2 * (2 + 2), 8, 0)

# The same section from the check input with 8Ø16: the four corner bars
# at (±16, ±11) cm, the other four one on each face at its middle (an even
# spread of one bar between two corners): (0, ±11) and (±16, 0).  The
# profile's mm to the card's cm: 200 -> 20, 9 -> 0.9, 15 -> 1.5.
atteso("profile web cm", 9 / 10, 0.9, 1e-12)
atteso("profile flange cm", 15 / 10, 1.5, 1e-12)
atteso("face bar between two corners", (-bx + bx) / 2, 0, 0)

# A composite column ('K') 40 x 30, cover 3: the head node's confinement
# stirrup Ø10 (NTC 2018 §7.4.6.2.2, hooks as the other stirrup types), its
# outer face at the cover from the faces, 34 x 24 (before printed so, with
# the length 2 (34 + 24) + 2 x 10 = 136 on those outer sides); like every
# other hoop its sides on the centre line, one diameter less, and its cut
# length on that line with two hooks of 10 d, as the schedule lists it.
a, b, fi = 40 - 2 * 3, 30 - 2 * 3, 10
la, lb = a - fi / 10, b - fi / 10
atteso("K stirrup long side (centre line)", max(la, lb), 33, 1e-12)
atteso("K stirrup short side (centre line)", min(la, lb), 23, 1e-12)
L = round((2 * (la + lb) * 10 + 2 * 10 * fi) / 10)  # mm to cm, as the schedule
atteso("K stirrup cut length", L, 132, 0)
# Its zone: the column 300 cm from foot to top, the node 50 cm deep: the
# node's ties from 300 - 50 to 300 (before from the foot, 0 to 50).
atteso("K zone from", 300 - 50, 250, 0)
# A round composite column (D2 0), a circle of 45 cm, the same cover and
# stirrup: one ring whose outer face lies at the cover, its centre-line
# radius 22.5 - 3 - 1.0 / 2 = 19.0 cm, cut by the ring rule with the same
# two hooks of 10 d: 2 pi r + 2 x 10 d = 139.38 -> 139.
r = 45 / 2 - 3 - fi / 20
atteso("round K ring radius", r, 19.0, 1e-12)
atteso("round K ring cut length", round(2 * math.pi * r + 2 * 10 * fi / 10), 139, 0)

# A filled CHS 219.1 x 8 on the card (D2 0): 21.91 / 10 < 7,
# scale 1:10, a card unit a tenth of a drawing unit: the outer circle
# 10.955 / 10, the tube's inner face (the wall 0.8 cm in) 10.155 / 10.
atteso("tube outer circle on the card", 21.91 / 2 / 10, 1.0955, 1e-12)
atteso("tube inner circle on the card", (21.91 / 2 - 0.8) / 10, 1.0155, 1e-12)
