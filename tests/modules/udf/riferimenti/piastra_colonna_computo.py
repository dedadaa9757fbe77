#!/usr/bin/env python3
"""The bill's weight of a timber beam's inserted plate slotted into a timber
column, holding the beam's bolts and the column's dowels, by hand. Lengths
in mm, weights in kg, steel 7850 kg/m3 (EN 1991-1-1 Table A.4), plate 8 mm.

The node (GL24h 120 x 240 members, the column 120 deep along the beam): the
beam's end 10 mm clear of the column's face, 60 + 10 = 70 mm from the node,
where its force is taken (the column's axis). Layouts as the designer laid
them (EN 1995-1-1 Table 8.4 for bolts M12, Table 8.5 for dowels d 12):
- beam: 6 x 2 bolts, a1 36, a2 156, a3,t 84, a4,t 48, e1 = e2 = 20: its part
  of the plate along the beam from the node to a3,t + 5 a1 + e1 past its
  end, across from h/2 - a4,t + e2 above the axis to h/2 - a4,t - a2 - e2
  below it; the rows' middle 6 mm below the axis;
- column (one beam, UNI_UdfLE_01): 1 x 2 dowels, the two rows across the
  column's 120 mm depth, a2 48, a4,t 36 from its left face, i.e. 24 mm
  either side of the axis, the dowel on the beam's
  rows' middle, where the beam's force meets the column's axis; its part of
  the plate e2 = 20 beyond the rows, e1 = 20 above and below the dowel;
- column (plate through into two beams, UNI_UdfLE_14): 3 x 2 dowels, a1 60,
  the same rows, centred alike: inside the two beams' parts.
The plate is one: the convex hull of the node and the groups' parts (as the
node's sheet draws it), its area by the shoelace formula. Billed one
rectangle a group, the column's part over the beam's: the column's from
its end distance to the column's top (a3,c 36) to e1 past its dowel.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp",)

RHO, T, H = 7850.0, 8.0, 240.0
kg = lambda area: area * T * 1e-9 * RHO  # noqa: E731

# The beam's part, x along the beam from the node, z up.
fine = 70 + 84 + 5 * 36 + 20
su, giu = H / 2 - 48 + 20, H / 2 - 48 - 156 - 20
trave = [(0.0, su), (0.0, giu), (fine, su), (fine, giu)]
zm = H / 2 - 48 - 156 / 2
atteso("mezzo delle righe della trave", zm, -6.0)


def colonna(n, a1):
    # Rows 24 mm either side of the axis, e2 20 beyond; the dowels up the
    # column centred on zm, e1 20 beyond.
    x = 24 + 20
    z = (n - 1) * a1 / 2 + 20
    return [(-x, zm - z), (-x, zm + z), (x, zm - z), (x, zm + z)]


def inviluppo(punti):
    # Gift wrapping, counter-clockwise.
    p = sorted(set(punti))
    h = [p[0]]
    while True:
        q = p[0] if p[0] != h[-1] else p[1]
        for r in p:
            c = (q[0] - h[-1][0]) * (r[1] - h[-1][1]) - (q[1] - h[-1][1]) * (r[0] - h[-1][0])
            if c < 0 or (abs(c) < 1e-9 and math.dist(h[-1], r) > math.dist(h[-1], q)):
                q = r
        if q == h[0]:
            return h
        h.append(q)


def area(poli):
    return 0.5 * abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(poli, poli[1:] + poli[:1])))


s01 = inviluppo([(0.0, 0.0)] + trave + colonna(1, 0))
xs, zs = [x for x, _ in s01], [z for _, z in s01]
atteso("ingombro lungo x (01)", max(xs) - min(xs), 398.0, 1e-9)
atteso("ingombro lungo z (01)", max(zs) - min(zs), 196.0, 1e-9)
p01 = atteso("piastra del nodo (01, kg)", kg(area(s01)), 4.6833728, 1e-7)
# One rectangle a group, as billed before.
r_trave = atteso("rettangolo della trave (kg)", kg(fine * (su - giu)), 4.3573152, 1e-7)
r_col = kg((36 + 20) * (48 + 2 * 20))
atteso("due rettangoli (01, kg)", r_trave + r_col, 4.6667936, 1e-7)

# Through the column into the other beam: its part the mirror of this one.
altra = [(-x, z) for x, z in trave]
s14 = inviluppo([(0.0, 0.0)] + trave + altra + colonna(3, 60))
xs, zs = [x for x, _ in s14], [z for _, z in s14]
atteso("ingombro lungo x (14)", max(xs) - min(xs), 708.0, 1e-9)
atteso("ingombro lungo z (14)", max(zs) - min(zs), 196.0, 1e-9)
atteso("piastra del nodo (14, kg)", kg(area(s14)), 8.7146304, 1e-7)
# The rectangles are short of the outline here: no bound of it.
atteso("rettangoli meno la sagoma (01, kg)", r_trave + r_col - p01, -0.0165792, 1e-7)
