#!/usr/bin/env python3
"""Hand figures of the joint model's end cut and force hand-over.

End cut of a beam against a column section (the beam's member cut back
where its three lines, at half its width, at its axis and half a width
below, cross the column's outline turned into the beam's frame):
- a 30 x 30 cm column, node angle 0, beam along x (roll 0): the lines
  y = +b/2, 0, -b/2 (b = 15 cm) meet the square's sides at x = +-15, so the
  cut is 15 cm;
- the same column with the node angle 45 degrees (the square seen turned
  by 45 degrees from the beam): the line y = 0 meets the diagonal corner at
  15*sqrt(2), the lines y = +-7.5 at 15*sqrt(2) - 7.5 (a 45-degree side),
  so the cut is the largest, 15*sqrt(2) = 21.21 cm.
Reach of a beam's own section (no cut asked), its outline turned by the
elevation of the member it is measured along: along a level beam half its
width, 7.5 cm for a 15 x 30 cm beam; along a column (elevation 90) half
its height, 15 cm.

Forces handed to the steel designer (daN, daN*cm -> daN*m): a beam
N 1000, M12 200, M13 300, T12 4, T13 5 gives SN -1000, M1 -3, M2 2, T1 -5,
T2 4; a column 1000, 3, 2, 5, 4. The CE and timber designers: SN N,
M1 M12/100, M2 -M13/100, Mt Mt/100, T1 T12, T2 T13.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_riconoscimento.cpp",)


def taglio_quadrato(lato, ang_gradi, meta_b):
    # The square's corners turned by ang about its centre; the crossings of
    # the three lines y = meta_b, 0, -meta_b with its sides; the largest |x|.
    h = lato / 2
    a = math.radians(ang_gradi)
    pts = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a))
           for x, y in [(-h, -h), (h, -h), (h, h), (-h, h)]]
    xs = []
    for y0 in (meta_b, 0.0, -meta_b):
        for i in range(4):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % 4]
            if (y1 - y0) * (y2 - y0) <= 0 and y1 != y2:
                xs.append(x1 + (y0 - y1) * (x2 - x1) / (y2 - y1))
    return max(abs(min(xs)), abs(max(xs)))


def old(trave, n, m12, m13, t12, t13):
    if trave:
        return (-n, -m13 / 100, m12 / 100, -t13, t12)
    return (n, m13 / 100, m12 / 100, t13, t12)


atteso("taglio 30x30 ang 0", taglio_quadrato(30, 0, 7.5), 15.0, 1e-3)
atteso("taglio 30x30 ang 45", taglio_quadrato(30, 45, 7.5), 21.21, 5e-3)
atteso("sporgenza lungo trave", 15 / 2, 7.5, 1e-9)
atteso("sporgenza lungo colonna", 30 / 2, 15.0, 1e-9)
tr = old(True, 1000, 200, 300, 4, 5)
co = old(False, 1000, 200, 300, 4, 5)
atteso("trave SN", tr[0], -1000)
atteso("trave M1", tr[1], -3)
atteso("trave M2", tr[2], 2)
atteso("trave T1", tr[3], -5)
atteso("trave T2", tr[4], 4)
atteso("colonna SN", co[0], 1000)
atteso("colonna M1", co[1], 3)
atteso("colonna M2", co[2], 2)
atteso("colonna T1", co[3], 5)
atteso("colonna T2", co[4], 4)
# CE and timber hand-over of the same forces with Mt 700: M1 2, M2 -3, Mt 7.
atteso("CE M1", 200 / 100, 2)
atteso("CE M2", -300 / 100, -3)
atteso("CE Mt", 700 / 100, 7)
