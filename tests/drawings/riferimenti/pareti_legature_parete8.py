#!/usr/bin/env python3
"""Hand values of the ties of wall 8 of the walls example on its sheet, test_pareti_posizioni.cpp
(Parete8DellEsempioPareti).

The storey (one piece, 250 x 20 cm, cover 3 cm, seismic, NTC 2018, out of the
critical zone, uniform bars): vertical 10 mm bars in 13 rows, the end rows'
axes 3 + 1.0 + 0.5 = 4.5 cm from the ends, so (250 - 2 x 4.5)/12 = 20.0833 cm
apart; horizontal 10 mm every 25 cm (the storey's limits 10-24 mm at
10-25 cm; before, 8 mm outside them: rows 20.1167 apart, far bar line
-104.1).

Ties (NTC 2018 §7.4.6.2.4): 9 a m2, 6 mm, rows every 25 cm (the horizontal
bars'); bars left untied between two tied ones floor(k/9) - 1 with
k = floor(100/25) floor(100/20.1167) crossings a m2 (0 when k <= 9).
Sheet "LEGATURE", row "Non Conf": the diameter, (untied + 1) x the rows'
spacing and the ties' vertical spacing, to the hundredth.

Plan section (the far face's bar line is cut at y0 + s - P, P = max(phi_l,
phi_o)/10 + c + phi_l/20, y0 = -120): a tie on every row but the two end ones
(the bars held by the stirrup corners, within 0.5 cm of gL + r0 and L - gL -
r0, gL = max(phi_l, phi_o)/10 + c - phi_l/20, r0 = (phi_l + phi_v)/20); each
tie bent at r0 round the bar line, its hooks 5 phi_l long (the section's hook factor 5).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_posizioni.cpp",)

L, s, c = 250.0, 20.0, 3.0
fi_v, fi_o, fi_l = 10, 10, 6
n_rows = 13
first = c + fi_o / 10 + fi_v / 20
sv = (L - 2 * first) / (n_rows - 1)
sh = 25.0
n = 9
k = math.floor(100 / sh) * math.floor(100 / sv)
untied = k // n - 1 if k > n else 0
print(f"rows {sv:.4f} apart, crossings {k}, untied {untied}")
atteso("untied", untied, 0)
atteso("sheet horizontal", round((untied + 1) * sv, 2), 20.08, 1e-9)
atteso("sheet vertical", round(sh), 25)

gL = max(fi_l, fi_o) / 10 + c - fi_l / 20
r0 = (fi_l + fi_v) / 20
rows = [first + i * sv for i in range(n_rows)]
held = [x for x in rows if any(abs(x - q) <= 0.5 for q in (gL + r0, L - gL - r0))]
ties = n_rows - len(held)
P = max(fi_l, fi_o) / 10 + c + fi_l / 20
yB = -120 + s - P
print(f"ties {ties}, bend radius {r0}, hook {5 * fi_l / 10}, far bar line {yB}")
atteso("ties", ties, 11)
atteso("hook", 5 * fi_l / 10, 3.0, 1e-9)
atteso("bend radius", r0, 0.8, 1e-9)
atteso("far bar line", yB, -104.3, 1e-9)
atteso("table horizontal", fi_o, 10)
atteso("table horizontal spacing", sh, 25, 1e-9)
# Sheet "Armature", row "Vert.": the rows' spacing as the design holds it,
# to the hundredth (a figure on a signed sheet is not rounded to the cm).
atteso("table vertical spacing", round(sv, 2), 20.08, 1e-9)
