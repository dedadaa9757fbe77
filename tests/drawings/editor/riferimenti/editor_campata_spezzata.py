"""Figures of the broken span of tests/drawings/editor/test_editor_verifiche.cpp
(EditorVerificheLive.CampataSpezzata...).

A span of two pieces laid out by hand, top face through the supports
(0, 300), (400, 300) (a node of the line without a column) and (800, 400),
both pieces 50 cm deep. Plane geometry only:

- the developed length of the top face: 400 + sqrt(400^2 + 100^2);
- the point 500 cm along it from the first support lies on the sloping
  piece at x = 400 + 100 cos a (a = atan(100 / 400)); 500 cm from the last
  support passes the bend (the sloping piece is 412.31 long) and lies on
  the flat piece, 500 - 412.31 before the node;
- check lengths of 800 cm (the span record's, horizontal) laid on the
  drawing's developed length: scale 812.31 / 800;
- the bend at (400, 300): the points 25 cm (h / 2) square to each piece,
  below the top face, and the meeting point of the two axes, found here as
  the intersection of the line y = 275 with the sloping piece's top face
  moved down 25 / cos a (not through the normals' bisector the program
  takes).
- an evenly spaced check section inside the bend (x between 400 and the
  square point after it, 406.0634) goes to the nearer of the two edges:
  402 -> 400, 404 -> 406.0634.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_verifiche.cpp",)

a = math.atan2(100.0, 400.0)
tot = 400.0 + math.hypot(400.0, 100.0)
atteso("lunghezza sviluppata (cm)", tot, 812.3106, 1e-4)
atteso("x a 500 dal primo appoggio", 400.0 + 100.0 * math.cos(a), 497.0143, 1e-4)
atteso("x a 500 dall'ultimo appoggio", 400.0 - (500.0 - math.hypot(400.0, 100.0)), 312.3106, 1e-4)
atteso("scala disegno / verifica", tot / 800.0, 1.015388, 1e-6)
atteso("x a 500 di verifica (scalati)", 400.0 + (500.0 * tot / 800.0 - 400.0) * math.cos(a), 504.4786, 1e-4)
p2 = (400.0 + 25.0 * math.sin(a), 300.0 - 25.0 * math.cos(a))
atteso("punto ortogonale al secondo tratto, x", p2[0], 406.0634, 1e-4)
atteso("punto ortogonale al secondo tratto, y", p2[1], 275.7464, 1e-4)
# y = 300 + tan(a) (x - 400) - 25 / cos(a) = 275
xq = 400.0 + (25.0 / math.cos(a) - 25.0) / math.tan(a)
atteso("incontro degli assi, x", xq, 403.0776, 1e-4)
atteso("incontro degli assi, y", 275.0, 275.0, 1e-9)

lo, hi = 400.0, p2[0]
def fuori(x):
    return (lo if x - lo < hi - x else hi) if lo < x < hi else x
atteso("sezione a 402 fuori dalla piega", fuori(402.0), 400.0, 1e-9)
atteso("sezione a 404 fuori dalla piega", fuori(404.0), 406.0634, 1e-4)
