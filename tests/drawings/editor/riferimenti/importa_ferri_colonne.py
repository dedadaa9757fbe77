"""Figures of the import of the example's column bars
(tests/drawings/editor/test_importa_ferri_colonne.cpp).

Storey 1 of the example building: nine columns 50 x 50 cm, clear cover 3 cm
to the ties. Their check records: eight hold 4 corner bars Ø12, 4 straight
bars Ø12 on each face parallel to x and a side group of 8 Ø12 (4 on each
face parallel to y); the middle column 4 corners, 2 on each x face, a side
group of 4. The column is checked on exactly these bars, so its imported
input must hold them: corners + 2 x (face x) + side group.

The beams' layout that the import used for columns too took the 4 corners
as a bottom row with the bottom face's straight bars, the top face's
straight bars as a top row, and gave each side the whole side group:
(4 + 4) + 4 + 2 x 8 = 28 bars for 20, (4 + 2) + 2 + 2 x 4 = 16 for 12.

Bar axes at c + stirrup + Ø_corner / 2 from the faces (EN 1992-1-1 4.4.1.1:
the cover is to the ties; NTC 2018 §4.1.6.1.3), so the corner axes are
b - 2 (c + Ø_st + Ø/2) apart: ties Ø8 in five columns, Ø10 in four (as the
shear check designed them).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_importa_ferri_colonne.cpp",)


def barre(spigoli, faccia_x, gruppo_lati):
    return spigoli + 2 * faccia_x + gruppo_lati


def barre_disposizione_travi(spigoli, faccia_x, gruppo_lati):
    return (spigoli + faccia_x) + faccia_x + 2 * gruppo_lati


atteso("barre delle otto colonne", barre(4, 4, 8), 20)
atteso("barre della colonna centrale", barre(4, 2, 4), 12)
atteso("colonne del piano 1", 8 + 1, 9)
# Before the mend (kept in the test's comment, not asserted).
assert barre_disposizione_travi(4, 4, 8) == 28
assert barre_disposizione_travi(4, 2, 4) == 16

b, c, fi = 50.0, 3.0, 12.0
for staffa in (8.0, 10.0):
    assi = b - 2 * (c + staffa / 10 + fi / 20)
    atteso("assi d'angolo (mm)", round(assi * 10), [412, 408])
