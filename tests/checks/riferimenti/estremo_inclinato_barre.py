#!/usr/bin/python3
"""Reference figures of the bars' ends at a sloping end member
(test_sezioni_barre_campata.cpp, EstremoInclinatoPresoDoveFinisceLaBarra).
Plain Python, plane geometry.

A beam line of two spans, 50 cm high, cover 40 mm, supports 300 mm wide: the
first span one member sloping at a = +20 or -20 degrees (rising or falling
from the end column), the second level. The bars of the first span are laid
level to the end column's far face less the cover, the vertical plane 110 mm
from the column's axis (the support's half width less the cover): 4 D16 at
the bottom, depth y = -460 mm below the top face, turned up the column by a
300 mm vertical leg; 2 D16 at the top, y = -40. Both run along the member to
2500 mm.

The member's top face starts at the node, u = (cos a, sin a), n = (-sin a,
cos a): a point at t along it and y below its face is t u + y n, its
horizontal position t cos a - y sin a. The far face's plane x = -110 cuts
the bar line at t = -(110 / cos a - y tan a): past the axis section (t < 0)
or short of it (t > 0) by depth and slope, never the level beam's -110.

The check (NTC 2018 §4.1.2.1.1.4, EN 1992-1-1 8.4.3 and 8.4.4: the bar's
force grows from its end over its anchorage length, the anchorage of a bent
bar measured along its centre line) takes the run's end where the bar ends
along the member and unrolls what runs on past it: the leg, less what its
bend round the mandrel cuts from the corner, 2 r tan(b/2) - r b, r = 4 fi /
2 + fi / 2 = 40 mm (EN 1992-1-1 table 8.1N, fi <= 16 mm), b the bar's turn
there, from back along the member to up the column: cos b = -sin a.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_sezioni_barre_campata.cpp",)

fi = 16.0
r = 2 * fi + fi / 2
for gradi in (20, -20):
    a = math.radians(gradi)
    t = {y: -(110 / math.cos(a) - y * math.tan(a)) for y in (-460.0, -40.0)}
    for y, v in t.items():
        # the end lies on the far face's plane
        assert abs(v * math.cos(a) - y * math.sin(a) + 110) < 1e-9
    atteso("inizio barre inferiori (cm)", t[-460.0] / 10, [-28.4486, 5.0367], 1e-4)
    atteso("inizio barre superiori (cm)", t[-40.0] / 10, [-13.1618, -10.2501], 1e-4)
    b = math.acos(-math.sin(a))
    gamba = 300 - (2 * r * math.tan(b / 2) - r * b)
    atteso("gamba svolta (cm)", gamba / 10, [26.2543, 29.2853], 1e-4)
