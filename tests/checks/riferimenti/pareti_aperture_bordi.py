#!/usr/bin/env python3
"""Hand values of the D.M. 2008 edge-thickening bars of the piers of a wall
with openings (test_pareti_aperture_bordi.cpp).

Wall 600 x 30 cm with one opening 120 cm wide from 300 cm: pier 1 from 0 to
300 cm, pier 2 from 420 to 600 cm (180 cm). Each pier is a wall of its own
length between the wall's end and the opening's side, and within the
critical height its two ends carry extra horizontal bars (D.M. 2008
§7.4.6.2.4): over g = max(1.5 s, 0.2 l) from each end (max(s, 0.2 l) when
g passes l/2 - 10 cm), carried to the next vertical row (a row exactly at g
is that row); each bar reaches that row plus one vertical and one edge-bar
diameter. Spacing: in a seismic zone's critical zone min(8 phi_v, 10 cm,
30 cm, the user's largest), elsewhere the user's largest; the first bar at
half a spacing; diameter the norm's least horizontal one (6 mm) or the
user's least when larger. None when l/2 <= g, nor when the two ends would
overlap: l - 2 (phi_v + phi_e) - s < reach left + reach right. A pier too
short for two end zones that stands at an end of the wall carries that
end's zone alone (the wall's ends are the edges D.M. 2008 §7.4.6.2.4 asks
them at), when half the whole wall is longer than g.

The vertical rows of a pier: n uniform rows p apart centred on the pier.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_aperture_bordi.cpp",)

S = 30.0


def rows(l, n, p):
    first = (l - (n - 1) * p) / 2
    return [first + k * p for k in range(n)]


def g_min(s, l):
    g = max(1.5 * s, 0.2 * l)
    return max(s, 0.2 * l) if g > 0.5 * l - 10 else g


def edge(l, fi_v, r, fi_e=6, seismic=True, user_max=30.0):
    g = g_min(S, l)
    if l / 2 <= g:
        return None
    reach_l = next(p - r[0] for p in r if p - r[0] >= g - 1e-6)
    reach_r = next(r[-1] - p for p in reversed(r) if r[-1] - p >= g - 1e-6)
    add = fi_v / 10 + fi_e / 10
    sx, dx = add + reach_l, add + reach_r
    if l - 2 * add - S < sx + dx:
        return None
    sp = min(user_max, 30, 8 * fi_v / 10, 10) if seismic else user_max
    return {"g": g, "sx": sx, "dx": dx, "sp": sp, "z0": sp / 2}


# The opening's sides give the piers' lengths.
L, da, b = 600.0, 300.0, 120.0
l1, l2 = da, L - da - b
atteso("pier 1 length", l1, 300)
atteso("pier 2 length", l2, 180)

# Pier 1: 300 cm, 15 rows of Ø14 20 cm apart from 10 cm; g = max(45, 60) =
# 60 (not past 140), the row at exactly 60 cm: reach 60 + 1.4 + 0.6.
e1 = edge(l1, 14, rows(l1, 15, 20))
atteso("pier 1 g", e1["g"], 60)
atteso("pier 1 left", e1["sx"], 62.0, 1e-9)
atteso("pier 1 right", e1["dx"], 62.0, 1e-9)
atteso("pier 1 spacing", e1["sp"], 10)  # min(11.2, 10)
atteso("pier 1 first height", e1["z0"], 5)
# Pier 2: 180 cm, 9 rows of Ø16 20 cm apart from 10 cm; g = max(45, 36) =
# 45 (not past 80): the next row at 60 cm, + 1.6 + 0.6.
e2 = edge(l2, 16, rows(l2, 9, 20))
atteso("pier 2 g", e2["g"], 45)
atteso("pier 2 left", e2["sx"], 62.2, 1e-9)
atteso("pier 2 right", e2["dx"], 62.2, 1e-9)
atteso("pier 2 spacing", e2["sp"], 10)  # min(12.8, 10)
# The user's least horizontal diameter 8 mm: pier 1 reaches 60 + 1.4 + 0.8.
atteso("pier 1 with Ø8", edge(l1, 14, rows(l1, 15, 20), fi_e=8)["sx"], 62.2, 1e-9)
# Outside a seismic zone: the user's largest spacing, 25 cm, from 12.5 cm.
o1 = edge(l1, 14, rows(l1, 15, 20), seismic=False, user_max=25)
atteso("pier 1 spacing outside a seismic zone", o1["sp"], 25)
atteso("pier 1 first height outside a seismic zone", o1["z0"], 12.5)
atteso("pier 2 spacing outside a seismic zone",
       edge(l2, 16, rows(l2, 9, 20), seismic=False, user_max=25)["sp"], 25)
# A pier of 110 cm (6 rows of Ø14 20 cm apart from 5 cm): g = 45 (45 is not
# past 45), reach 60 + 2 = 62 each end, 110 - 4 - 30 = 76 < 124: none.
atteso("110 cm pier g", g_min(S, 110), 45)
atteso("110 cm pier none", 1 if edge(110, 14, rows(110, 6, 20)) is None else 0, 1)

# The same 110 cm pier at an end of the 600 cm wall: 300 > 45, that end's
# zone alone, 60 + 1.4 + 0.6 = 62.0; in a wall of 90 cm, 45 <= 45: none.


def edge_end(l, fi_v, r, left, L_wall, fi_e=6):
    g = g_min(S, l)
    if L_wall / 2 <= g:
        return None
    if left:
        reach = next(p - r[0] for p in r if p - r[0] >= g - 1e-6)
    else:
        reach = next(r[-1] - p for p in reversed(r) if r[-1] - p >= g - 1e-6)
    return fi_v / 10 + fi_e / 10 + reach


r110 = rows(110, 6, 20)
atteso("110 cm pier at the left end", edge_end(110, 14, r110, True, 600), 62.0, 1e-9)
atteso("110 cm pier at the right end", edge_end(110, 14, r110, False, 600), 62.0, 1e-9)
assert edge_end(110, 14, r110, True, 90) is None
