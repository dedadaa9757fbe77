"""The pile scheme of the foundation plan worked by hand, for
tests/drawings/test_carpenterie_fondazioni.cpp (SchemaPaliConCatenaDalFiloDiRiferimento).

Three caps 250 x 100 on two piles of D 50 (length 1200) on the grid points
1 (0, 0), 2 (600, 200) and 3 (300, 500), not turned. A two-pile cap stands on
its piles at three diameters (150) along its length (the cap of the plinth
sheets' case "duepali", riferimenti/plinti.py), so 75 each side of the cap's
centre; the checks lay a cap's piles on the ring of that radius from the
cap's x axis, angle 0 first: pile 1 of a cap at +75, pile 2 at -75. The
checks number the piles of the project in the order of their records (grid
line order here): the first pile of a cap is one more than the piles of the
caps before it.

The reference grid line is the marked one lowest and leftmost (a line
replaces the best so far only when neither right of it nor above it): line
1. The chains give each distinct pile coordinate less the line's; the
coordinates table the piles' plan coordinates, diameter and length.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie_fondazioni.cpp",)

D, L = 50.0, 1200.0
meta = 3 * D / 2
atteso("semi-interasse", meta, 75)
atteso("raggio", D / 2, 25)
fili = {1: (0.0, 0.0), 2: (600.0, 200.0), 3: (300.0, 500.0)}

pali = []  # (number, x, y)
primo = 1
for g in (1, 2, 3):
    x, y = fili[g]
    pali.append((primo, x + meta, y))
    pali.append((primo + 1, x - meta, y))
    primo += 2

# The reference line.
best, origine = (float("inf"), float("inf")), 0
for g in (1, 2, 3):
    x, y = fili[g]
    if y <= best[1] and x <= best[0]:
        best, origine = (x, y), g
atteso("filo di riferimento", origine, 1)

# In the order of the test's table (by x): position and number.
ordinati = sorted(pali, key=lambda p: (p[1], p[2]))
for n, x, y in ordinati:
    atteso("x del palo", x, [-75, 75, 225, 375, 525, 675])
    atteso("y del palo", y, [0, 0, 500, 500, 200, 200])
    atteso("numero del palo", n, [2, 1, 6, 5, 4, 3])

x0, y0 = fili[origine]
catena_x = sorted(set(round(p[1] - x0) for p in pali))
catena_y = sorted(set(round(p[2] - y0) for p in pali))
for v in catena_x:
    atteso("catena x", v, [-75, 75, 225, 375, 525, 675])
for v in catena_y:
    atteso("catena y", v, [0, 200, 500])
print("catena x:", catena_x, " catena y:", catena_y)
atteso("diametro in tabella", D, 50)
atteso("lunghezza in tabella", L, 1200)

# The same caps 100 x 250 (longer along y, test DuePaliLungoIlLatoMaggioreInY):
# the check lays the two piles along the longer side, so at x of the grid
# point and y +/- 75 (half the length less a diameter: 125 - 50).
meta_y = 250 / 2 - D
atteso("semi-interasse lungo y", meta_y, 75)
pali_y = sorted((x, y + s * meta_y) for x, y in fili.values() for s in (-1, 1))
for x, y in pali_y:
    atteso("x del palo (lungo y)", x, [0, 0, 300, 300, 600, 600])
    atteso("y del palo (lungo y)", y, [-75, 75, 425, 575, 125, 275])
