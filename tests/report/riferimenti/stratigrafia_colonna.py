#!/usr/bin/env python3
"""Hand reference of Geotecnica.ConfiniDegliStratiSulleRigheDellImmagine
(tests/report/test_geotecnica.cpp): the pixel rows of the boundaries of a
3-layer soil column (300, 450 and 1250 cm: depths 300, 750, 2000 cm) on
the 600 x 800 picture of the report.

The sketch is as wide as a third of the depth (at least 150 cm): 2000/3 cm;
the panel shows 120 cm left of it (the depth ruler) and 280 cm right (the
labels), 60 cm above the ground (the name) and the column's depth below it.
One scale for both axes fits that extent into the picture less a 10 px
margin each side, centred; y grows downwards from the top of the picture:
    s  = min((600 - 20) / W, (800 - 20) / H)
    y0 = (800 - H s) / 2 + 60 s            (the ground)
    row(z) = y0 + z s
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_geotecnica.cpp",)

D = 300 + 450 + 1250
larghezza = max(150.0, D / 3)
W = larghezza + 120 + 280
H = D + 60
s = min((600 - 20) / W, (800 - 20) / H)
y0 = (800 - H * s) / 2 + 60 * s
print("scale px/cm", s, "ground row", y0)
for z in (0, 300, 750, 2000):
    r = y0 + z * s
    print("depth", z, "row", r)
    atteso("riga del confine", round(r, 1), [32.7, 146.3, 316.7, 790.0], 1e-9)
