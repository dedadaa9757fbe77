#!/usr/bin/env python3
"""Hand figures of the sheet of a cast floor
(tests/modules/pendrel/test_pdl_disegno.cpp; the same sheet placed under
the formwork plan, tests/drawings/test_carpenterie_schemi.cpp, keeps these
bar lengths in its block). mm.

The strip of the rib-bar tests: precast panels 50, blocks 160, topping 50
(H = 260); two panels of 1200 (plan width 2400), three lattices each with
two bottom chords; two 4000 mm spans on three 200 mm pinned supports;
covers 20; bars of 12 mm, C25/30, B450C; base mesh 8/250 both ways (the
model's defaults).

Bars (their geometry by the anchorage rule of the rib-bar tests,
riferimenti/ferri_solaio.py): lb = 1.5 phi fyd / (4 fbd), NTC 2018
4.1.2.1.1.4, EN 1992-1-1 8.4; a free end runs lb + H past its last
section and ends in a 100 mm stroke; at a strip end a bar turns to the
other bar line (z = 240 - 70) and runs back for what its anchorage needs.
A bar's mark is its count, diameter and developed length to the mm.

Sheet: the schedule's row k (from 0) lies 200 + 500 (k + 1) under the bars
in place; the plan's longitudinal mesh bars are the floor(Wp / p) whole
bars a strip Wp wide holds of the mesh wherever it starts (the count the
checks use), at the spacing about the middle of the width; the transverse
ones stand at the middle of the length and every spacing from it while
k p < Lp / 2, Lp the length between the end supports'
outer faces; an enlarged end is drawn for a cutting depth above 10 and
prints the depth plus 30 where its support is wider than 60.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_disegno.cpp", "tests/drawings/test_carpenterie_schemi.cpp",
            "tests/drawings/test_solai.cpp")

fck, fyd, phi = 25.0, 450 / 1.15, 12.0
fctm = 0.30 * fck ** (2 / 3)
fbd = 2.25 * 0.7 * fctm / 1.5
lb = 1.5 * phi * fyd / (4 * fbd)

H, cs, ci, H0, w, L = 260.0, 20.0, 20.0, 50.0, 200.0, 4000.0
ytop, ybot = H - cs, ci + H0
z = ytop - ybot
gancio = 100.0

# U-bars over the centre: to section 7 and to the support's half width.
x7 = 7 * L / 8 - (lb + H)
x8 = L - w / 2 - (lb + H)
u1 = 2 * (L - x7) + 2 * gancio
u2 = 2 * (L - x8) + 2 * gancio
# End stubs: from the end support's outer face plus the cover to section 1
# plus lb + H, turned down by z and back by the rest of lb + H.
a = w - ci
x0 = -w / 2 + ci
x_lib = L / 8 + lb + H
r_monc = lb + H - a - z
stub = r_monc + z + (x_lib - x0) + gancio
# Bottom bars through both spans, anchored lb: turned up by z at both
# ends and back along the top line.
r_fil = lb - a - z
fil = 2 * r_fil + 2 * z + (2 * L + w - 2 * ci)

atteso("cavallotto 1", u1, 3027.64, 5e-2)
atteso("cavallotto 2", u2, 2227.64, 5e-2)
atteso("moncone", stub, 2327.64, 5e-2)
atteso("filante", fil, 9107.64, 5e-2)
atteso("marca cavallotto 1", round(u1), 3028)
atteso("marca cavallotto 2", round(u2), 2228)
atteso("marca moncone", round(stub), 2328)
atteso("marca filante", round(fil), 9108)

# The straight stretches of the schedule's figures: the U-bars' tops from
# end to end over their node, the stubs' top from the support to the free
# end, the bottom bar's bottom between the end supports less the covers.
atteso("tratto del cavallotto 1", round(2 * (L - x7)), 2828)
atteso("tratto del cavallotto 2", round(2 * (L - x8)), 2028)
atteso("tratto del moncone", round(x_lib - x0), 1494)
atteso("tratto del filante", round(2 * L + w - 2 * ci), 8160)
# Steel deck: six troughs of 60 (pitch 2 x 15 + 60 + 60 = 150 mm) on the
# 900 mm strip, each drawn by its two bottom edges in both spans.
atteso("bordi delle nervature in pianta", 2 * (900 // (2 * 15 + 60 + 60)) * 2, 24)

# Schedule rows under the bars in place.
for k in range(5):
    atteso("scostamento riga", 200 + 500 * (k + 1), [700, 1200, 1700, 2200, 2700])

# Base mesh in plan.
Wp = 2 * 1200.0
Lp = 2 * L + w / 2 + w / 2
p = 250.0
n_long = math.floor(Wp / p)
n_trasv = 1 + 2 * sum(1 for k in range(1, 100) if k * p < Lp / 2)
atteso("barre longitudinali della rete", n_long, 9)
atteso("barre trasversali della rete", n_trasv, 33)
atteso("rete, passo in cm", p // 10, 25)

# Enlarged ends: span 1 start 11 (support 200 > 60), end 10 (none); span 2
# end 150.
atteso("profondità estremo 1", 11 + (30 if w > 60 else 0), 41)
atteso("profondità estremo 3", 150 + (30 if w > 60 else 0), 180)
atteso("correnti inferiori dei tralicci", 2 * 3, 6)

# Thresholds at the first support (node 0), the other two 200 wide: its
# edges in plan (two line pairs at each face) from a width of 50; the depth
# printed 30 more from 61; the longitudinal mesh bars with spacing p.
for larghezza, bordi in ((49, 8), (50, 12), (60, 12), (61, 12)):
    atteso("bordi degli appoggi in pianta", 2 * 4 + (4 if larghezza > 49 else 0), [8, 12, 12, 12])
    atteso("profondità stampata", 11 + (30 if larghezza > 60 else 0), [11, 11, 11, 41])
for passo in (250, 1199, 1200):
    atteso("barre longitudinali", math.floor(Wp / passo), [9, 2, 2])

# The sheet on its own at 1:50 on the smallest ISO 216 paper from A4 up
# that holds it inside 10 mm margins, each size tried upright first when the
# sheet is taller than wide, lying first otherwise. The sheets' sizes are
# those drawn (mm of the floor): the one-span steel deck without bars
# 6328 x 5636.667, the two-span panel floor with its bars 14430.9 x 16761.25.
ISO = [(210, 297), (297, 420), (420, 594), (594, 841), (841, 1189)]


def carta(L, H, scala=50, margine=10):
    w, h = L / scala, H / scala
    for corto, lungo in ISO:
        ordine = [(corto, lungo), (lungo, corto)] if h > w else [(lungo, corto), (corto, lungo)]
        for a, b in ordine:
            if w <= a - 2 * margine and h <= b - 2 * margine:
                return a, b
    return None


fw, fh = carta(6328.0, 5636.667)
atteso("carta della lamiera senza barre, larghezza", fw, 297)
atteso("carta della lamiera senza barre, altezza", fh, 210)
fw, fh = carta(14430.9, 16761.25)
atteso("carta del solaio in predalle, larghezza", fw, 420)
atteso("carta del solaio in predalle, altezza", fh, 594)
# The panel floor overflows an upright A3's 277 mm by 14430.9 / 50 - 277 =
# 11.6 mm of paper: A2 is the smallest paper that holds it.
