"""Balcony edges of a formwork plan worked by hand, for
tests/drawings/test_carpenterie_solai.cpp (BordiUnitiInUnContorno).

Grid lines 1 (0, 0), 2 (300, 0), 3 (600, 0), 4 (900, 0), 5 (0, 600),
6 (400, 600); beams 1-2, 2-3, 3-4 along y = 0 and 5-6 along y = 600, a
wall under beam 1-2. The loads' "Dx" side lies left of the way from their
first grid line to the second (here +y), the "Sx" side right of it (-y).
- loads 1-2 and 2-3: Dx cantilevers 150 at both ends, 300 x 150 each;
- load 3-4: Dx cantilever 150 at grid line 3 and 100 at grid line 4, a
  trapezoid 300 long with parallel sides 150 and 100;
- load 5-6: Sx cantilever 120 at both ends, 400 x 120, from y = 600 down
  to 480, touching none of the others.
The three balconies along y = 0 share their sides at x = 300 and x = 600:
their union is one outline (the shoelace area of the merged ring equals
the sum of the three pieces, since they do not overlap), with the
vertices (0,0) (900,0) (900,100) (600,150) (0,150) once the collinear
ones at the joints are dropped. The balcony of the wall under beam 1-2 is
the beam's: drawn once. So two outlines on "Balconi".
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie_solai.cpp",)


def area(p):
    """Shoelace formula, absolute value."""
    s = 0.0
    for i in range(len(p)):
        x1, y1 = p[i]
        x2, y2 = p[(i + 1) % len(p)]
        s += x1 * y2 - x2 * y1
    return abs(s) / 2


pezzi = [area([(0, 0), (300, 0), (300, 150), (0, 150)]),
         area([(300, 0), (600, 0), (600, 150), (300, 150)]),
         area([(600, 0), (900, 0), (900, 100), (600, 150)])]
unito = area([(0, 0), (900, 0), (900, 100), (600, 150), (0, 150)])
assert abs(unito - sum(pezzi)) < 1e-9
atteso("area del contorno unito", unito, 127500)
atteso("area del balcone isolato", area([(0, 600), (400, 600), (400, 480), (0, 480)]), 48000)
atteso("contorni", 2, 2)
