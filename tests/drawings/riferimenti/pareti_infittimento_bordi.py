#!/usr/bin/env python3
"""Hand values of the D.M. 2008 edge-thickening bars of a wall's storey
(test_pareti_infittimento_bordi.cpp).

D.M. 2008 §7.4.6.2.4: within the critical height the wall's two ends carry
extra horizontal bars over a length g = max(1.5 s, 0.2 l) from each end
(max(s, 0.2 l) when g passes l/2 - 10 cm), carried to the next vertical
row; each bar reaches that row plus one vertical and one edge-bar diameter.
Their spacing is the horizontal spacing of the critical zone, at most
min(8 phi_v, 10 cm) and 30 cm in a seismic zone (the user's largest
elsewhere), their diameter the norm's least horizontal one (6 mm) or the
user's least when larger. None when l/2 <= g, nor when the two ends would
overlap: l - 2 (phi_v + phi_e) - s < reach left + reach right.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_infittimento_bordi.cpp",)


def g_min(s, l):
    g = max(1.5 * s, 0.2 * l)
    return max(s, 0.2 * l) if g > 0.5 * l - 10 else g


def bordi(l, s, fi_v, rows, fi_e, seismic, user_max):
    g = g_min(s, l)
    if l / 2 <= g:
        return None
    first, last = rows[0], rows[-1]
    reach_l = next(p - first for p in rows if p - first >= g - 1e-6)
    reach_r = next(last - p for p in reversed(rows) if last - p >= g - 1e-6)
    add = fi_v / 10 + fi_e / 10
    sx, dx = add + reach_l, add + reach_r
    if l - 2 * add - s < sx + dx:
        return None
    sp = min(user_max, 30, 8 * fi_v / 10, 10) if seismic else user_max
    return g, reach_l, sx, dx, sp, sp / 2


def rows(l, first, step):
    n = int(round((l - 2 * first) / step))
    return [first + k * (l - 2 * first) / n for k in range(n + 1)]


# 310 x 30, Ø14 rows every 20 cm from 5 cm, seismic, critical zone.
r = bordi(310, 30, 14, rows(310, 5, 20), 6, True, 30)
atteso("g 310x30", r[0], 62)
atteso("reach 310x30", r[1], 80)
atteso("left 310x30", r[2], 82.0, 1e-9)
atteso("right 310x30", r[3], 82.0, 1e-9)
atteso("spacing 310x30", r[4], 10)
atteso("first height 310x30", r[5], 5)
# The user's least horizontal diameter 8 mm.
r = bordi(310, 30, 14, rows(310, 5, 20), 8, True, 30)
atteso("left with Ø8", r[2], 82.2, 1e-9)
# Ø12 vertical bars: 8 phi = 9.6 cm.
r = bordi(310, 30, 12, rows(310, 5, 20), 6, True, 30)
atteso("spacing with Ø12", r[4], 9.6, 1e-9)
atteso("left with Ø12", r[2], 81.8, 1e-9)
# Outside a seismic zone: the user's largest, 25 cm.
r = bordi(310, 30, 14, rows(310, 5, 20), 6, False, 25)
atteso("spacing outside a seismic zone", r[4], 25)
# 100 x 30: g = 30 (45 > 40), rows 18 apart reach 36: 2 x 38 > 66, none.
atteso("g 100x30", g_min(30, 100), 30)
atteso("100x30 none", 1 if bordi(100, 30, 14, rows(100, 5, 18), 6, True, 30) is None else 0, 1)
# 60 x 30: g = 30 = l/2, none.
atteso("60x30 none", 1 if bordi(60, 30, 14, rows(60, 5, 10), 6, True, 30) is None else 0, 1)
