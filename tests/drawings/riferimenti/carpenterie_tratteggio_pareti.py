"""The hatch of the walls on the formwork plan, worked by hand.

    carpenterie_tratteggio_pareti.py

The frame of the formwork tests (four 30 x 30 columns at (0, 0), (500, 0),
(500, 400), (0, 400) joined by 30 x 50 beams) with a concrete wall 25 thick
from grid line 2 (500, 0) to grid line 5 (900, 0), and a masonry wall 25
thick from 5 to grid line 6 (900, 300), storey 1.

Each wall is hatched over its footprint: the strip of its thickness along
its axis, reaching into each of its nodes by half the widest other member
meeting there (so that the corners close); less the column outlines at its
nodes, less the footprint of a wall already hatched at a shared node (a
corner is hatched once).

- wall 2-5: at node 2 the beams 1-2 and 2-3 (30 wide): it reaches 15 back,
  x from 485; at node 5 the other wall (25): 12.5 on, x to 912.5; across,
  y from -12.5 to 12.5. Less the column at 2, [485, 515] x [-15, 15]:
  x from 515. Area (912.5 - 515) x 25.
- wall 5-6: at node 5 it reaches 12.5 back, y from -12.5, free at 6,
  y to 300; x from 887.5 to 912.5. Less the first wall's footprint
  ([485, 912.5] x [-12.5, 12.5]): y from 12.5. Area 25 x (300 - 12.5).

A column wholly inside a wall (the test's own model): two 40 cm concrete
walls in line, grid lines 1 (0, 0), 2 (400, 0), 3 (800, 0), one 30 x 30
column at 2. Wall 1-2, free at 1, reaches into node 2 by half the other
wall's 40: x from 0 to 420, y from -20 to 20; the column [385, 415] x
[-15, 15] lies strictly inside it, an island: filled area 16800 - 900.
Wall 2-3 less the column and the first wall's footprint: x from 420 to
800 (free end), 40 wide.

Patterns: a wall without a reinforced-masonry type, 28 when of concrete,
22 when of masonry; with a type by its kind: 1, 3, 4 -> 22, 2 -> 28,
5 -> 42 at scale 5; scale 10 otherwise (the DXF hatch's scale is the
pattern scale / 100).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie.cpp",)


def shoelace(p):
    return abs(sum(p[i][0] * p[(i + 1) % len(p)][1] - p[(i + 1) % len(p)][0] * p[i][1] for i in range(len(p)))) / 2


def rett(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


a = rett(515, -12.5, 912.5, 12.5)
b = rett(887.5, 12.5, 912.5, 300)
atteso("area parete 2-5", shoelace(a), 9937.5, 1e-6)
atteso("area parete 5-6", shoelace(b), 7187.5, 1e-6)
atteso("x iniziale parete 2-5", 500 - 15 + 30, 515, 1e-9)
atteso("x finale pareti", 900 + 25 / 2, 912.5, 1e-9)
atteso("y iniziale parete 5-6", 25 / 2, 12.5, 1e-9)
# Both walls together, the corner once.
atteso("totale", shoelace(a) + shoelace(b), 17125, 1e-6)
motivi = {None: (28, 10), "muratura": (22, 10), 1: (22, 10), 2: (28, 10), 3: (22, 10), 4: (22, 10), 5: (42, 5)}
for k, (m, sc) in motivi.items():
    print("tipo", k, "-> motivo", m, "scala", sc)
atteso("scala del tratteggio DXF", 10 / 100, 0.1, 1e-12)

esterno = rett(0, -20, 420, 20)
isola = rett(385, -15, 415, 15)
atteso("parete 1-2 esterno", shoelace(esterno), 16800, 1e-6)
atteso("pilastro isola", shoelace(isola), 900, 1e-6)
atteso("parete 1-2 tratteggiata", shoelace(esterno) - shoelace(isola), 15900, 1e-6)
atteso("parete 2-3", shoelace(rett(420, -20, 800, 20)), 15200, 1e-6)
