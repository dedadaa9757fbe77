#!/usr/bin/env python3
"""Room for the socket that tightens a connecting rib's bolts, by hand.

The socket's outside diameter: the nut's width across corners e and a
wall 0.15 s each side, s its width across flats (ISO 4032 nuts; about the
hand sockets of DIN 3124). Its radius rs = (e + 0.3 s) / 2.

Beside the support's face the socket sits on the nut on the rib's face,
the bolt's axis Gioco + e2 from the support's face: it must clear the
rib's fillet welds there, whose leg along the rib is sqrt(2) a:
Gioco + e2 >= sqrt(2) a + rs.

Table 3.3 of EN 1993-1-8 (p1 >= 2.2 d0, e1 >= 1.2 d0) leaves the socket
room beside the next nut (p1 >= rs + e/2) and under a primary's flange
(the rib's band clear of the flange and its root, the bolt e1 below the
band's edge: e1 >= rs) for every bolt of the series: asserted below.

On a column's web the bolts' axis runs square to the column's flanges: the
room from the ply to a flange's inner face (on a HEB 200, 85 mm less half
the beam's web and the rib) is less than a socket and its wrench take, so
the socket reaches the nut only from beyond the flanges' tips: the bolts,
Gioco + e2 from the web, must stand out of the flanges' outstand (b - tw) / 2
by rs: Gioco + e2 >= (b - tw) / 2 + rs (the practice of the extended fin
plate on a column's web, SCI P358, whose long plate is not designed here).
Lengths in mm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)

# d: (d0, s, e)
serie = {12: (13, 18, 19.85), 14: (15, 21, 22.78), 16: (18, 24, 26.17), 18: (20, 27, 29.56),
         20: (22, 30, 32.95), 22: (24, 34, 37.29), 24: (26, 36, 39.55), 27: (30, 41, 45.2),
         30: (33, 46, 50.85)}


def rs(d):
    d0, s, e = serie[d]
    return (e + 0.3 * s) / 2


for d, (d0, s, e) in serie.items():
    assert 2.2 * d0 >= rs(d) + e / 2, d
    assert 1.2 * d0 >= rs(d), d

atteso("rs M20", rs(20), 20.975, 1e-9)
atteso("rs M30", rs(30), 32.325, 1e-9)
# M30 with e2 = 40 and the beam's end at the face (Gioco 0): 40 mm of room.
atteso("room needed, a = 6", math.sqrt(2) * 6 + rs(30), 40.8103, 5e-5)
atteso("room needed, a = 5", math.sqrt(2) * 5 + rs(30), 39.3961, 5e-5)
# The default rib (M20, Gioco 10, e2 40, a 5): 50 against 28.05.
atteso("room needed, M20 a = 5", math.sqrt(2) * 5 + rs(20), 28.0461, 5e-5)

# On a HEB 200's web (b 200, tw 9): outstand 95.5; M20 needs 116.475 from
# the web, the default rib gives 50 (refused); Gioco 80 gives 120 (room).
# On a narrow column, outstand 29 (b 66, tw 8): 49.975 against 50 (room).
sporgenza = (200 - 9) / 2
atteso("HEB 200 outstand", sporgenza, 95.5, 1e-9)
atteso("room needed on a HEB 200's web, M20", sporgenza + rs(20), 116.475, 1e-9)
assert 10 + 40 < sporgenza + rs(20) <= 80 + 40
atteso("room needed beside a 29 mm outstand, M20", 29 + rs(20), 49.975, 1e-9)
assert 29 + rs(20) <= 10 + 40
