#!/usr/bin/env python3
"""A timber brace rising at 45 degrees from a timber column's foot on a
timber beam (kind 17): where its end is cut, by hand. Our model of the
plate's outline (as riferimenti/controvento_su_piastra.py for the plate
through a column): the plate slotted into the column lies along its larger
side (GL24h 120 x 240: 240 wide in the plate's plane); the brace (120 x
240, its depth 240 in the plane) is cut square to its axis 10 mm clear of
everything the plate meets in its plane: the column rising from the node
(240 wide), the beam under it (120 x 240: across the plane its section,
120 wide and 240 deep about the node; along the plane its two halves,
240 deep). The free length runs from the last face met on the brace's
axis to the cut. Lengths in mm; x along the plate from the node, z up.

The brace's band is 120 either side of its axis z = x. The column's face
x = 120 meets the band's lower edge z = x + 120 sqrt(2), its farthest
point along the axis at (120 + z) / sqrt(2); the beam's section's corner
(60, 120) and, along the plane, its top z = 120 meeting the band's edge at
x = 120 + 120 sqrt(2). On the axis the column reaches x = z = 120, the
beam x = z = 60 across and x = z = 120 along the plane.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp",)

r2 = math.sqrt(2)
m = 240 / 2
gioco = 10


def lungo(x, z):
    return (x + z) / r2


colonna = lungo(120, 120 + m * r2)
for trave, asse in ((lungo(60, 120), lungo(60, 60)), (lungo(120 + m * r2, 120), lungo(120, 120))):
    taglio = max(colonna, trave) + gioco
    faccia = max(lungo(120, 120), asse)
    atteso("taglio dal nodo", taglio, 299.71, 0.01)
    atteso("tratto libero", taglio - faccia, 130.00, 0.01)
