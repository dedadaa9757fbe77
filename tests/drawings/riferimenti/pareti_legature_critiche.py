#!/usr/bin/env python3
"""Hand ties of the plan section of a critical storey without edge stirrups,
test_pareti_posizioni.cpp (LegatureZoneConfinateSenzaStaffe), and its sheet's tie table.

300 x 300 x 30 wall, NTC 2018, cover 3: phi_V 14 banded as the storey design
lays the hand wall of pareti_progetto.py: end bars' axis at 3 + 0.8 + 0.7 =
4.5, 6 rows a face in each lc = max(0.2 x 300, 1.5 x 30) = 60 cm end up to
60 - 0.7 = 59.3 (54.8/5 = 10.96 apart), 6 rows in the web between 59.3 and
240.7 (181.4/7 apart); phi_O 8, ties phi 6.
Ties (NTC 2018 §7.4.6.2.4): in the confined ends every other bar held (one
untied, the record's count 1), in the web two untied (9 per m2 over rows
25.9 apart and horizontal bars every 10). The two end rows are held by the
horizontal bars' hooks (corners at gL + r0 = max(0.6, 0.8) + 3 - 0.3 + 0.3
+ 0.7 = 4.5 from the ends). Before the mend the ends took the web's count
too: 5 ties.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_posizioni.cpp",)

L, lc = 300.0, 60.0
b0, b1 = 4.5, lc - 0.7
band = [b0 + (b1 - b0) * k / 5 for k in range(6)]
web = [b1 + (L - 2 * b1) * k / 7 for k in range(1, 7)]
rows = band + web + [L - x for x in reversed(band)]
assert len(rows) == 18
gL = max(0.6, 0.8) + 3 - 0.3
r0 = 0.3 + 0.7
corners = [gL + r0, L - gL - r0]


def ties(zona_lc, nc=1, nn=2):
    c = n = 0
    out = []
    for x in rows:
        if any(abs(x - q) <= 0.5 for q in corners):
            continue
        zona = not (max(gL, zona_lc) < x < L - max(gL, zona_lc))
        if zona:
            n = 0
            if c < nc:
                c += 1
                continue
        else:
            c = 0
            if n < nn:
                n += 1
                continue
        out.append(x)
        c = n = 0
    return out


t = ties(lc)
print("ties at", [round(x, 3) for x in t])
atteso("ties", len(t), 6)
[atteso("tie x", x, [26.42, 48.34, 137.043, 214.786, 251.66, 273.58], 1e-3) for x in t]
before = ties(0)
print("before (web rule over the ends):", [round(x, 3) for x in before])
atteso("ties before", len(before), 5)

# The sheet's tie table: horizontal tie spacing (untied + 1) x the rows'
# spacing: out of the ends the web's rows, in the ends the end rows'.
sv_web, sv_end = 181.4 / 7, 54.8 / 5
# Printed to the hundredth as laid (rounded to the cm they read 78 and 22,
# ties wider apart than they are).
atteso("table, Non Conf", round(3 * sv_web, 2), 77.74, 1e-9)
atteso("table, Conf", round(2 * sv_end, 2), 21.92, 1e-9)
