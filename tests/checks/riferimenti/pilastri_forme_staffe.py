#!/usr/bin/env python3
"""Hand reference of the closed tie of each arm of a tee, double tee, angle
and cross column: where its corners lie, that it stays inside the concrete
at the cover, and its developed length as the column line's sheet, its
schedule and its card list it.

Sections as tests/checks/test_pilastri_forme.cpp builds them (cm, about the
middle of the bounding box, x across, y up):
  tee:         web 30 (x -15..15) over the whole 60 cm depth, flange 80 x 20
               on top (y 10..30);
  cross:       vertical arm 30 x 70 (x -15..15), horizontal arm 70 x 30
               (y -15..15);
  double tee:  web 30 (x -15..15) over the whole 70 cm, flanges 60 x 15
               (y -35..-20 and 20..35);
  angle:       as an 'F' (the tee turned half a turn, no left overhang):
               web 30 wide on the left (x -35..-5) over the whole 60 cm,
               flange 70 x 25 at the bottom (y -30..-5).
Bars 16 mm, ties 8 mm, cover 3 cm: the bar axes at z = 3 + 0.8 + 0.8 = 4.6
cm from every face (cover to the ties, NTC 2018 4.1.6.1.3).

Each arm that carries the shear of a direction (the web over the whole
depth for V1, the flanges over the whole width for V2; the two arms of a
cross) has a closed tie of its own: its corners on the axes of the bars at
the arm's corners, z inside the arm's faces (a tie's corner must hold a bar,
NTC 2018 7.4.6.2.2 / EN 1992-1-1 9.5.3). The tie's centre line lies half a
bar and half a tie outside those axes (e = (16 + 8) / 2 = 12 mm); its outer
face a further half tie out, at 46 - 12 - 4 = 30 mm = the cover from the
face. The developed length: the centre line's perimeter and two 135° hooks
of 10 diameters each (NTC 2018 7.4.6.2.2), whole cm.

The centre line lies at the cover plus half a tie from the faces whatever
the bars: the example's tee of the check run (test_pilastri_forme_run.cpp,
corner bars 18 mm) schedules the same 169 and 189 cm. The column card lists
each tie by its outer sides (centre line + one tie): tee 24 x 54 and 14 x 74.

The old record held one hoop round every bar (the box of the axes): for the
tee 70.8 x 50.8 cm, 269 cm, running outside the concrete beside the web.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pilastri_forme.cpp", "tests/checks/test_pilastri_forme_run.cpp",
            "tests/drawings/test_pilastrate.cpp", "tests/drawings/distinte/test_distinte.cpp")

Z = 3.0 + 0.8 + 0.8
FI, DST = 16, 8          # mm
E = (FI + DST) / 2       # mm, bar axes to the tie's centre line
COP = 3.0


def arm(x0, x1, y0, y1):
    """The tie of an arm whose concrete is x0..x1 by y0..y1 (cm): its corners
    on the bar axes."""
    return (x0 + Z, x1 - Z, y0 + Z, y1 - Z)


def lunghezza(t):
    x0, x1, y0, y1 = t
    a = (x1 - x0) * 10 + 2 * E
    b = (y1 - y0) * 10 + 2 * E
    return round((2 * (a + b) + 2 * 10 * DST) / 10)


def dentro(t, braccio):
    """The tie's outer face (axes + e + half a tie) at the cover or more
    inside its arm's concrete."""
    x0, x1, y0, y1 = t
    bx0, bx1, by0, by1 = braccio
    s = (E + DST / 2) / 10
    return min(x0 - s - bx0, bx1 - (x1 + s), y0 - s - by0, by1 - (y1 + s))


forme = {
    "tee": [(-15, 15, -30, 30), (-40, 40, 10, 30)],
    "croce": [(-15, 15, -35, 35), (-35, 35, -15, 15)],
    "doppio T": [(-30, 30, -35, -20), (-15, 15, -35, 35), (-30, 30, 20, 35)],
    "angolo": [(-35, -5, -30, 30), (-35, 35, -30, -5)],
}
# Each tie in the order the test lists them (by its lower then its left
# side): its corners x0, x1, y0, y1 (cm), its outer face's distance from its
# arm's faces (the cover) and its length (cm).
for nome, bracci in forme.items():
    for k, b in enumerate(bracci):
        t = arm(*b)
        for j in range(4):
            atteso("vertice", t[j], [-10.4, 10.4, -25.4, 25.4, -35.4, 35.4, 14.6, 25.4,
                                     -10.4, 10.4, -30.4, 30.4, -30.4, 30.4, -10.4, 10.4,
                                     -25.4, 25.4, -30.4, -24.6, -10.4, 10.4, -30.4, 30.4, -25.4, 25.4, 24.6, 30.4,
                                     -30.4, -9.6, -25.4, 25.4, -30.4, 30.4, -25.4, -9.6], 1e-9)
        atteso("copriferro", dentro(t, b), [3, 3, 3, 3, 3, 3, 3, 3, 3], 1e-9)
        atteso("Lt", lunghezza(t), [169, 189, 189, 189, 139, 189, 139, 169, 179], 0)
        print(f"{nome}: staffa {k + 1} assi x {t[0]:.1f}..{t[1]:.1f} y {t[2]:.1f}..{t[3]:.1f}  Lt = {lunghezza(t)} cm")

# Developed lengths unrounded, for the report: tee 168.8 and 188.8 cm.
print("tee web", (2 * ((20.8 * 10 + 2 * E) + (50.8 * 10 + 2 * E)) + 160) / 10)
# The hoop the record held before, round the box of the tee's bar axes.
vecchia = (-40 + Z, 40 - Z, -30 + Z, 30 - Z)
atteso("tee, staffa sul riquadro Lt", lunghezza(vecchia), 269, 0)
# Its side beside the web (x = 35.4 + 1.6 = 37.0 cm) stands in the empty
# box corner, outside the web's face at x = 15: 22 cm out of the concrete.
print("tee, staffa sul riquadro: fuori dall'anima di", vecchia[1] + (E + DST / 2) / 10 - 15, "cm")
# The tee's corner-diameter bars: the eight corners of the polygon of the bar
# axes and the two bends of the web's tie on the flange's top face.
atteso("tee, barre d'angolo", 8 + 2, 10, 0)
