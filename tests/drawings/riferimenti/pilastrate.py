#!/usr/bin/env python3
"""The column-line drawing's figures, worked by hand. Reference for
test_pilastrate.cpp.

The fixture: three storeys of 300 cm, section 40 x 30 cm, cover 3 cm,
stirrups of 8 mm in three blocks of the shear check (block 1 at the top 60
cm at 10 cm, block 2 the rest at 20 cm, block 3 at the foot 60 cm at 10
cm); nodes 50 cm deep, the first two asking for joint stirrups of 10 mm at
8 cm. Bars: 4 corner bars of 16 mm, 2 + 2 of 14 mm on the faces across X,
2 of 14 mm across Y (one on each face); the foot section of the first
storey has two end-zone bars on the faces across X.

Stirrups in a zone of length L at spacing s: floor(L / s) + 1 lines (one at
each end); where the next zone starts at its end, the line at that level is
the next zone's (one stirrup, not two drawn over each other): ceil(L / s). The clear height of a piece runs from its foot to the soffit of
its head node: 300 - 50 = 250 cm; the joint stirrups fill the node down
from its top cover: 50 - 3 = 47 cm.
Closed stirrup (NTC 2018 §7.4.6.2.2: 135° hooks extended 10 diameters):
perimeter on the stirrup axis, a = cover + d/2 from the faces, plus two
hooks of 10 d.
The example building (examples/esempio.mvq, nubrel/EsempioEdificio.cpp):
three storeys of 3.20 m, columns 50 x 50 under beams 30 x 50.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pilastrate.cpp",)


def righe(L, s, seguita=False):
    return math.ceil(L / s - 1e-9) if seguita else math.floor(L / s + 1e-9) + 1


netta = 300 - 50
zone = [(0, 60, 10), (60, netta - 60 - 60, 20), (netta - 60, 60, 10), (netta, 50 - 3, 8)]
for k, (inizio, L, s) in enumerate(zone):
    n = righe(L, s, k + 1 < len(zone))
    print(f"zone from {inizio} long {L} at {s}: {n} stirrups")
    atteso("zone start", inizio, [0, 60, 190, 250], 1e-6)
    atteso("zone length", L, [60, 130, 60, 47], 1e-6)
    atteso("zone stirrups", n, [6, 7, 6, 6], 0)
# The first two storeys with joint stirrups, the last without (its head
# block ends the line: its top line is its own).
con_nodo = sum(righe(L, s, k + 1 < len(zone)) for k, (_, L, s) in enumerate(zone))
senza = righe(60, 10, True) + righe(130, 20, True) + righe(60, 10)
totale = 2 * con_nodo + senza
print("stirrup lines of the blocks alone:", totale)
# The bars of storeys 1 and 2 lap into the next at its floor (no critical
# zone) for 60 phi16 = 96 cm. Ties along a lap of bars over 14 mm at 0.6 of
# the column's largest spacing (EN 1992-1-1 9.5.3(4); NTC 2018 4.1.6.1.4
# gives no tie rule along laps; the largest spacing as the column check
# keeps it, NTC 2018 4.1.6.1.2: 12 x 14 mm (the thinnest bar) = 168 mm):
# 100.8 mm, 10 cm. The foot block (10 cm to 60) is no looser; the middle
# block is cut at 96: 60-96 at 10 cm, 96-190 at 20 cm.
passo_lap = math.floor(0.6 * min(12 * 14, 250) / 10)
atteso("lap tie spacing", passo_lap, 10, 0)
in_piu = righe(96 - 60, passo_lap, True) + righe(190 - 96, 20, True) - righe(130, 20, True)
print("ties along each lap:", righe(96 - 60, passo_lap, True), "instead of the block's",
      righe(130, 20, True) - righe(190 - 96, 20, True))
atteso("stirrup lines drawn", totale + 2 * in_piu, 74, 0)

d = 0.8
a = 3 + d / 2
Lt = 2 * ((40 - 2 * a) + (30 - 2 * a)) + 2 * 10 * d
print(f"stirrup developed length {Lt:.2f} cm")
assert abs(Lt - 128.8) < 1e-6, Lt
# Cut to the whole cm, as the schedule lists it: "Lt=129".
atteso("Lt to the cm", round(Lt), 129, 0)

# The cover is the clear cover to the stirrups (NTC 2018 §4.1.6.1.3, EN
# 1992-1-1 4.4.1.1): every bar inside them, tangent to their inner face, its
# axis at cover + stirrup + half the bar from the nearest face (before: at
# cover + half the bar, across the stirrup's 8 mm).
for fi in (16, 14):
    atteso("bar axis from the face", 3 + d + fi / 20, [4.6, 4.5], 1e-9)

# Storey 1: 4 corners, 2 + 2 across X, 1 + 1 across Y = 10 bars; storeys 2
# and 3: 1 + 1 across X, 8 bars. Drawn with storey 1's head like its foot
# (one section) and storey 2's foot with storey 1's bars (two sections).
atteso("bar circles", 10 + (10 + 8) + 8, 36, 0)
atteso("end-zone crosses, two lines each", 2 * (2 + 2), 8, 0)

print("example: storeys of 320 cm, bases 0, 320, 640; node bands at 320, 640, 960, 50 deep")
for i in range(3):
    atteso("example base", 320 * i, [0, 320, 640], 0)
    atteso("example node band", 320 * (i + 1), [320, 640, 960], 0)
atteso("example band depth", 50, 50, 0)

# The strips of the drawing (the program's own layout): the level strip is
# 100 wide; the elevation strip is the line's width, 80 more on each side
# where a node has a beam on that side (its stub, 50, and its depth
# dimension at 55).
B = 40
atteso("elevation after the levels", 100, 100, 0)
atteso("with a left beam", 100 + 80, 180, 0)
atteso("elevation strip", B, 40, 0)
atteso("with a right beam", B + 80, 120, 0)
# The example's beams 30 x 50: 50 deep at every node, left of fixed lines
# 2 3 5 6 8 9 and right of 1 2 4 5 7 8 (rows of three, 500 apart in X).
atteso("example beam depth", 50, 50, 0)

# Cross-ties (NTC 2018 §7.4.6.2.2, ductility class B: along each side the
# bars held by a stirrup corner or a tie at most 20 cm apart). Section 40 x
# 30: corner bars of 16 mm at 3 + 0.8 = 3.8 from the faces; the corners of a
# side 40 - 7.6 = 32.4 apart along X and 30 - 7.6 = 22.4 along Y.
S = 20
along_x, along_y = 40 - 2 * 3.8, 30 - 2 * 3.8
# 10 bars (2 + 2 across X at thirds, 1 + 1 across Y at mid-height): the
# first X-face bar tied (32.4 > 20), then the second (21.6 > 20); the bar
# at mid-height of a Y face tied (22.4 > 20) to its twin: 3 ties.
t10 = (1 if along_x > S else 0) + (1 if along_x - along_x / 3 > S else 0) + (1 if along_y > S else 0)
# 8 bars (one at mid-length of each X face): 32.4 > 20 -> 1; 22.4 > 20 -> 1.
t8 = (1 if along_x > S else 0) + (1 if along_y > S else 0)
atteso("ties, 10 bars", t10, 3, 0)
atteso("ties, 8 bars", t8, 2, 0)
atteso("ties drawn: sections of 10, 10, 8, 8 bars", 2 * t10 + 2 * t8, 10, 0)
atteso("notes", 4, 4, 0)

# A composite storey: an HEB 200 (EN 10365: h = b = 200 mm) in the 40 x 30 cm
# concrete, 4Ø16 with their centres 4 cm from the faces (EN 1994-1-1
# 6.7.5.2). Whatever the enlargement of the sections, the drawing keeps
# the ratios to the section's width B = 40: profile width and depth 20/40,
# the first bar at (-(40/2 - 4), -(30/2 - 4)) = (-16, -11) from the centre.
atteso("profile width / B", 20 / 40, 0.5, 1e-12)
atteso("profile depth / B", 20 / 40, 0.5, 1e-12)
atteso("bar x / B", -(40 / 2 - 4) / 40, -0.4, 1e-12)
atteso("bar y / B", -(30 / 2 - 4) / 40, -0.275, 1e-12)

# The existing building's columns (esempio_esistente.mvq): 30 x 40, cover 3,
# ties Ø6 round 4 Ø14. The tie's corners on the corner bars' axes, 150 -
# (30 + 6 + 7) = 107 and 200 - 43 = 157 mm from the middle; on its centre
# line 23.4 x 33.4 cm, with two hooks of 10 diameters, to the whole cm.
L_es = 2 * ((30 - 2 * 3.3) + (40 - 2 * 3.3)) + 2 * 10 * 0.6
assert abs(L_es - 125.6) < 1e-9, L_es
atteso("existing tie length to the cm", round(L_es), 126, 0)

# The code's ties scheduled (LegatureZoneCritichePilastro): they stand only
# in the critical zones (NTC 2018 §7.4.6.1.2, §7.4.6.2.2), the foot and
# head blocks of 60 cm at 10 cm, 7 rows each, one set of the section's ties
# at every row, the foot zone's round the foot section's bars and the
# head's round the head's. A tie is its leg between the axes of the bars it
# holds, a 135° bend on its centre line round the corner bar's diameter (16
# mm, radius (16 + 8)/2 = 12 mm) and a 10 Ø extension (80 mm) at each end
# (LunghezzaLegatura). The legs: the X-face bars (14 mm) 3 + 0.8 + 0.7 =
# 4.5 from the faces, tied across the 30: 30 - 9 = 21.0 cm; the Y-face bars
# tied across the 40: 40 - 9 = 31.0 cm.
def legatura(gamba_mm, fi_tie=8, fi_bar=16):
    uncino = 0.75 * math.pi * (fi_bar + fi_tie) / 2 + max(10 * fi_tie, 50)
    return round((gamba_mm + 2 * uncino) / 10)


corta, lunga = legatura(210), legatura(310)
atteso("tie across the 30 (cm)", corta, 43, 0)
atteso("tie across the 40 (cm)", lunga, 53, 0)
# The drawing's storeys: 1 with 10 bars at foot and head (2 short + 1 long
# ties), 2 with 10 at its foot and 8 at its head (1 short + 1 long), 3 with
# 8 at both. Rows: the foot block's 60 at 10 ends where the middle block
# starts, 6; the head block's 6 where the joint's stirrups follow (storeys 1
# and 2), 7 where it ends the line (storey 3).
for (piede, testa), rp, rt in [(((2, 1), (2, 1)), 6, 6), (((2, 1), (1, 1)), 6, 6), (((1, 1), (1, 1)), 6, 7)]:
    assert rp == righe(60, 10, True) and rt == righe(60, 10, rt == 6)
    atteso("short ties of a storey", rp * piede[0] + rt * testa[0], [24, 18, 13], 0)
    atteso("long ties of a storey", rp * piede[1] + rt * testa[1], [12, 12, 13], 0)

# A circular piece 40 across, cover 3, ring of 8 mm: its centre line 20 - 3
# - 0.4 = 16.6 from the axis, its length the circle and two hooks of 10
# diameters (NTC 2018 §7.4.6.2.2): 2π 16.6 + 2 x 0.8 x 10.
r_anello = 40 / 2 - 3 - 0.8 / 2
atteso("ring radius", r_anello, 16.6, 1e-9)
atteso("ring length (cm)", round(2 * math.pi * r_anello + 2 * 10 * 0.8), 120, 0)

# A round composite piece (D2 0), a filled CHS 219.1 x 8: the
# outline the tube's outer circle, radius 21.91 / 2 = 10.955 cm, the
# concrete's face its inner one, the wall 0.8 cm in: 10.155 cm.
D_tubo, t_tubo = 21.91, 0.8
atteso("tube outer radius (cm)", D_tubo / 2, 10.955, 1e-9)
atteso("tube inner radius (cm)", D_tubo / 2 - t_tubo, 10.155, 1e-9)
