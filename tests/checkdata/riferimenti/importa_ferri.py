"""Figures of the import of a column's designed bars (tests/checkdata/test_importa_ferri.cpp).

A column's check section record keeps its bars as counts: 4 corner bars
(diameter A1), the straight bars of the bottom face standing for each of
the two faces parallel to x, the side group holding the bars of both faces
parallel to y (half on each). The column is checked on exactly these bars,
so the imported input must hold them, no more: the beams' layout (corners
as a bottom row, each side given both faces' count) put more steel in the
input than the check had (here 4 + 2 + 2 + 2 x 6 = 20 bars instead of 14).

Bar axes at c + stirrup + Ø_corner / 2 from the faces (the clear cover to
the ties, EN 1992-1-1 4.4.1.1, NTC 2018 §4.1.6.1.3), intermediate bars
evenly between the corner axes of their face. A circular column: its
bars evenly on the circle of the axes at the same distance from the edge,
the first on the y axis.

Rectangle 30 x 50 cm, cover 3 cm, stirrups Ø8; corners Ø16, 2 Ø14 on each
face parallel to x, 6 Ø12 in the side group. Circle of diameter 40 cm,
cover 3 cm, stirrups Ø10, 6 Ø20.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_importa_ferri.cpp",)

# Rectangle.
b, h, c, staffa = 30.0, 50.0, 3.0, 8.0
spigoli, d_spigolo = 4, 16.0
lato1, d1 = 2, 14.0       # each face parallel to x
gruppo_lati, d2 = 6, 12.0  # both faces parallel to y
lato2 = gruppo_lati // 2
n = spigoli + 2 * lato1 + 2 * lato2
atteso("barre della colonna", n, 14)
atteso("barre d'angolo", spigoli, 4)
atteso("barre delle facce parallele a x", 2 * lato1, 4)
atteso("barre delle facce parallele a y", 2 * lato2, 6)
z = c + staffa / 10 + d_spigolo / 20
x0, x1, y0, y1 = z, b - z, z, h - z
atteso("asse sinistro", x0, 4.6, 1e-9)
atteso("asse destro", x1, 25.4, 1e-9)
atteso("asse superiore", y1, 45.4, 1e-9)
for i in range(1, lato1 + 1):
    atteso("barra della faccia x", x0 + (x1 - x0) * i / (lato1 + 1), [11.5333, 18.4667], 5e-5)
for i in range(1, lato2 + 1):
    atteso("barra della faccia y", y0 + (y1 - y0) * i / (lato2 + 1), [14.8, 25.0, 35.2], 1e-9)

# Circle.
D, c, staffa, d = 40.0, 3.0, 10.0, 20.0
r = D / 2 - (c + staffa / 10 + d / 20)
atteso("raggio degli assi", r, 15, 1e-9)
