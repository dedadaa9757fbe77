"""Figures of the import of the example's column bars
(tests/drawings/editor/test_importa_ferri_colonne.cpp).

Storey 1 of the example building: nine columns 50 x 50 cm, clear cover 3 cm
to the ties, at the seismic least steel of a dissipative column (1 % of
2500 cm², NTC 2018 §7.4.6.2.2): their check records hold 4 corner bars Ø12,
5 straight bars Ø12 on each face parallel to x and a side group of 10 Ø12
(5 on each face parallel to y), 24Ø12 = 27.14 cm². The column is checked on
exactly these bars, so its imported input must hold them: corners + 2 x
(face x) + side group.

The beams' layout that the import used for columns too took the 4 corners
as a bottom row with the bottom face's straight bars, the top face's
straight bars as a top row, and gave each side the whole side group:
(4 + 5) + 5 + 2 x 10 = 34 bars for 24.

Bar axes at c + stirrup + Ø_corner / 2 from the faces (EN 1992-1-1 4.4.1.1:
the cover is to the ties; NTC 2018 §4.1.6.1.3), so the corner axes are
b - 2 (c + Ø_st + Ø/2) apart: ties Ø8 in all nine (as the shear check
designed them).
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


atteso("barre delle colonne", barre(4, 5, 10), 24)
atteso("colonne del piano 1", 9, 9)
assert abs(24 * 3.14159265 * 1.2 ** 2 / 4 - 27.14) < 0.01 and 24 * 3.14159265 * 1.2 ** 2 / 4 >= 25.0
# Before the mend (kept in the test's comment, not asserted).
assert barre_disposizione_travi(4, 5, 10) == 34

b, c, fi, staffa = 50.0, 3.0, 12.0, 8.0
assi = b - 2 * (c + staffa / 10 + fi / 20)
atteso("assi d'angolo (mm)", round(assi * 10), 412)
