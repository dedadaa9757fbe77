#!/usr/bin/env python3
"""The schedule card's figures, worked by hand. Reference for
test_distinte.cpp.

Weight of a bar of diameter d (mm) and length L (m): area pi d^2 / 4, steel
density 7850 kg/m3 (EN 1991-1-1 Table A.4, NTC 2018 §11.3.2 weight of
steel 78.5 kN/m3), so P = pi (d / 2000)^2 * L * 7850 kg, written "kg" on
the card: it is the mass, as the bar benders' lists and the steel bill give
it (a card that said "daN" named a force that is 0.98 times this figure).

With no arguments: the figures of the cards worked by hand. With one
argument (a CSV "num;diameter_mm;length_cm" per line, one line per schedule
entry with bars): their number and the total weight as JSON, for the
example's schedule.
"""
import json
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/distinte/test_distinte.cpp", "tests/checks/test_distinte_ferri.cpp")


def peso(n, d_mm, L_cm):
    return n * math.pi * (d_mm / 2000.0) ** 2 * (L_cm / 100.0) * 7850.0


if len(_sys.argv) > 1:
    n = 0
    tot = 0.0
    with open(_sys.argv[1]) as f:
        for riga in f:
            if not riga.strip():
                continue
            num, d, L = (float(v) for v in riga.split(";"))
            n += 1
            tot += peso(num, d, L)
    print(json.dumps({"voci": n, "peso": tot}))
    _sys.exit(0)

# Straight bar 5 Ø20, L = 640 cm, storeys 0 and 1 with 2 and 3 bars.
p = peso(5, 20, 640)
print(f"5 Ø20 L=640: Lt = {5 * 640} cm, P = {p:.4f} kg")
atteso("total length", 5 * 640, 3200, 0)
atteso("weight 5Ø20 L=640", round(p, 1), 78.9, 1e-9)
# Shape box: W = max(640, 350) + 40, H = max(0, 20) + 40; the counts box
# right of it, one column 90 wide.
W, H = max(640, 350) + 40, max(0, 20) + 40
print(f"shape box {W} x {H}")
atteso("card height", H + 40, 100, 0)
atteso("card right edge", W + 90, 770, 0)

# Beam stirrup 30 x 50 cm (sides on the stirrup axis) closed with two 135°
# hooks of 10 diameters (NTC 2018 §7.4.6.2.2), Ø8: the cut length is the
# perimeter plus the two hooks.
d = 0.8
Lst = 2 * (30 + 50) + 2 * 10 * d
atteso("stirrup cut length", Lst, 176, 1e-9)
ps = peso(4, 8, Lst)
atteso("weight 4Ø8 L=176", round(ps, 1), 2.8, 1e-9)

# The example's column hoop (esempio.mvq: columns 50 x 50 cm, clear cover
# to the ties 3 cm, ties Ø8): on its centre line at the cover and half a
# tie from each face, 50 - 2 (3 + 0.4) = 43.2 cm a side, closed with two
# 135° hooks of 10 diameters, cut to the whole cm: the length of the column
# line's "Lt=", of the column card's type and of the schedule's row. One
# hoop's steel, kg; the bill is the hoops counted times it.
lato = 50 - 2 * (3 + d / 2)
L_pil = round(4 * lato + 2 * 10 * d)
assert abs(lato - 43.2) < 1e-9, lato
atteso("column hoop cut length", L_pil, 189, 0)
atteso("column hoop weight", peso(1, 8, L_pil), 0.7458, 1e-4)
# The inner hoop of the columns with four legs across one direction (the
# check's, riferimenti of the editor: editor_pilastrate_staffe.py): round
# the middle two of four Ø12 bars evenly between the corner bars' axes
# (41.2 cm apart), its centre line 43.2 by 41.2 / 3 + 1.2 + 0.8 cm.
interna = 41.2 / 3 + 1.2 + d
L_int = round(2 * (lato + interna) + 2 * 10 * d)
atteso("inner hoop cut length", L_int, 134, 0)
atteso("inner hoop weight", peso(1, 8, L_int), 0.5288, 1e-4)
# The example's single-leg cross-ties (the shear check's, its ends on the
# axes of the Ø12 bars it holds on opposite faces, 41.2 cm apart): the leg,
# a 135-degree bend round each bar on the tie's centre line (radius 6 +
# 4 mm) and a 10-diameter extension at each end (NTC 2018 par. 7.4.6.2.2),
# cut to the whole cm: the schedule's row, the column line's "Lt=" and
# the card's "leg. 41  L=  62". One tie's steel, kg.
gamba = 10 * (50 - 2 * (3 + d + 0.6))
L_leg = round((gamba + 2 * (0.75 * math.pi * (12 + 8) / 2 + 10 * 8)) / 10)
atteso("tie leg", round(gamba / 10), 41, 0)
atteso("tie cut length", L_leg, 62, 0)
atteso("tie weight", peso(1, 8, L_leg), 0.2447, 1e-4)
# The cross-tie of test_distinte_ferri.cpp: its ends 420 mm apart, Ø8, on
# a fixture column whose sections carry no bars, so the bend wraps the
# tie's own radius: 59.9 cm, 60 to the whole cm (the leg alone: 42).
atteso("fixture tie cut length", round((420 + 2 * (0.75 * math.pi * 8 / 2 + 10 * 8)) / 10), 60, 0)

# A circular column of 40 cm, cover 3, Ø8 (test_distinte_ferri.cpp): the
# ring on its centre line, radius 20 - 3 - 0.4 = 16.6 cm, and its two
# hooks of 10 diameters, as the card prints it.
L_anello = round(2 * math.pi * 16.6 + 2 * 10 * d)
atteso("ring cut length", L_anello, 120, 0)
atteso("ring weight", peso(1, 8, L_anello), 0.4735, 1e-4)

# The existing building's columns (esempio_esistente.mvq): 30 x 40, cover
# 3, ties Ø6 round 4 Ø14: the tie's corners on the corner bars' axes, 150 -
# (30 + 6 + 7) = 107 and 200 - 43 = 157 mm from the middle; 24 x 34 outside,
# on its centre line 23.4 x 33.4 cm, with two hooks of 10 diameters.
atteso("existing tie corner x", 150 - (30 + 6 + 7), 107, 0)
atteso("existing tie corner y", 200 - (30 + 6 + 7), 157, 0)
L_es = 2 * ((30 - 2 * 3.3) + (40 - 2 * 3.3)) + 2 * 10 * 0.6
assert abs(L_es - 125.6) < 1e-9, L_es
atteso("existing tie length to the cm", round(L_es), 126, 0)

# A wall stirrup (dimensioned segment by segment): the two long sides and
# the short side of a 30 x 50 shape, on its first half: texts 50, 30.
for L in (50, 30):
    atteso("wall stirrup segment", L, [50, 30], 0)
