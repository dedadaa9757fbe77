#!/usr/bin/env python3
"""The D.M. 2008 edge stirrups of the piers of a wall with openings on its
sheet, by hand (test_pareti_aperture_disegno.cpp,
PareteApertureDisegno.StaffeDiBordoDeiMaschi).

Wall 600 x 300, 30 thick, cover 3, a wall above; a door 120 x 210 at x 300:
pier 1 [0, 300], pier 2 [420, 600], a lintel over the door (z 210..300).
Pier records: pier 1 vertical phi 14 in 15 rows (20 apart as designed),
pier 2 phi 16 in 9 rows (20 apart), horizontal phi 8 at 20 in both.

The design of the edge bars (D.M. 2008 par. 7.4.6.2.4, as in
tests/checks/riferimenti/pareti_aperture_bordi.py): within the critical
height, at each end of a pier, horizontal bars over g = max(1.5 s, 0.2 l)
carried to the next vertical row of the designed layout (rows centred on the
pier, p apart); the stored reach is that run of rows plus one vertical and
one edge-bar diameter (the stirrup's width axis to axis round the bars);
phi 6 (the norm's least horizontal diameter), in the critical zone of a
seismic wall every min(8 phi_v, 10) cm from half a spacing, over the
storey's 300 cm.

The drawing lays its own rows: evenly from Da + c + phi_o + phi_v/2 to
A - the same. Each end's stirrup then closes round the laid rows from the
end row to the first whose distance from it reaches the designed run (never
a stirrup ending between rows): its axis from the cover at the end
(c + max(phi_e/2, phi_o - phi_e/2)) to that row + phi_v/2 + phi_e/2.
Heights as the layered wall sheet lays edge stirrups: from s/2, never fewer
than ceil(H / s) + 1, so evenly from s/2 to H - s/2. The schedule's shape:
a closed stirrup w x h rounded to whole cm, h = t - 2 (cover at the end),
two hooks of 10 phi: 2 (w + h) + 2 x 10 phi.
Units cm, diameters mm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_aperture_disegno.cpp",)

t, c, H, fio, fie, s = 30.0, 3.0, 300.0, 8, 6, 10.0
# (start, end, phi_v, rows, designed spacing)
maschi = [(0.0, 300.0, 14, 15, 20.0), (420.0, 600.0, 16, 9, 20.0)]


def g_min(l):
    g = max(1.5 * t, 0.2 * l)
    return max(t, 0.2 * l) if g > 0.5 * l - 10 else g


def reach_designed(l, fiv, n, p):
    rows = [(l - (n - 1) * p) / 2 + k * p for k in range(n)]
    g = g_min(l)
    run = next(r - rows[0] for r in rows if r - rows[0] >= g - 1e-6)
    return run + fiv / 10 + fie / 10


quote = [s / 2 + k * s for k in range(100) if s / 2 + k * s < H]
n_req = math.ceil(H / s - 1e-6) + 1
if n_req > len(quote):
    quote = [s / 2 + (H - s) * k / (n_req - 1) for k in range(n_req)]
atteso("stirrups an end", len(quote), 31)
atteso("first height", quote[0], 5, 1e-9)
atteso("last height", quote[-1], 295, 1e-9)

gc = c + max(fie / 20, fio / 10 - fie / 20)
atteso("cover at the end", gc, 3.5, 1e-9)
h = t - 2 * gc
lengths = []
for i, (da, a, fiv, n, p) in enumerate(maschi):
    l = a - da
    sv = reach_designed(l, fiv, n, p)
    atteso("designed reach", sv, [62.0, 62.2], 1e-9)
    r0 = c + fio / 10 + fiv / 20
    rows = [da + r0 + (l - 2 * r0) * k / (n - 1) for k in range(n)]
    run = sv - fiv / 10 - fie / 10
    k = next(j for j in range(1, n) if rows[j] - rows[0] >= run - 1e-6)
    atteso("row closed round", k, 3)
    out = fiv / 20 + fie / 20
    sx0, sx1 = da + gc, rows[k] + out
    kd = next(j for j in range(n - 2, -1, -1) if rows[-1] - rows[j] >= run - 1e-6)
    dx0, dx1 = rows[kd] - out, a - gc
    atteso("left from", sx0, [3.5, 423.5], 1e-9)
    atteso("left to", sx1, [67.857143, 489.75], 1e-6)
    atteso("right from", dx0, [232.142857, 530.25], 1e-6)
    atteso("right to", dx1, [296.5, 596.5], 1e-9)
    w = round(sx1 - sx0)
    length = 2 * (w + round(h)) + 2 * 10 * fie / 10
    atteso("stirrup length", length, [186, 190], 1e-9)
    lengths += [length, length]
# Every end of both piers: 31 stirrups of phi 6.
atteso("metres of phi 6", len(quote) * sum(lengths) / 100, 233.12, 1e-9)
