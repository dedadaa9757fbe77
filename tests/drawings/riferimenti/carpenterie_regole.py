"""The rules of the formwork plan's entities worked by hand, and the sizes of
the options file, for tests/drawings/test_carpenterie.cpp.

Texts on the plan must read from below or from the right: an angle a is
brought into [0, 360) and, when 90 <= a <= 269, turned by 180 and brought
back (`testo`). Labels along members are turned back by 180 while above 125
(`etichetta`). The back-end takes clockwise angles, so a text at 30 degrees
counter-clockwise reaches it as 360 - 30 and reads at 30 again, while the
helper that passes its angle unchanged makes 30 read at 330. Text heights follow the print
scale: 1:20 -> x0.4, 1:50 -> x1.0, 1:100 -> x2.0. A polygonal circle of N
vertices has vertex k at angle 2 pi k / N.

The options file: a 32-bit version, then one byte per option; 4 bytes for
the first four options, Tra_Forma from version 4, 16 bytes always, the two
pile options from version 5, the coordinate-table option from version 6.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_carpenterie.cpp", "tests/drawings/test_carpenterie_pali.cpp")


def r360(a):
    return a % 360.0


def testo(a):
    a = r360(a)
    if 90 <= a <= 269:
        a += 180
    return r360(a)


def etichetta(a):
    a = r360(a)
    while a > 125:
        a -= 180
    return r360(a)


casi = [90, 269, 270, -30, 126, 125, 300, 200]
for a in casi:
    atteso("testo", testo(a), [270, 89, 270, 330, 306, 305, 300, 20])
    atteso("etichetta", etichetta(a), [90, 89, 90, 330, 306, 125, 120, 20])
atteso("tronca 2.349", math.trunc(100 * 2.349) / 100, 2.34, 1e-12)
atteso("tronca -2.349", math.trunc(100 * -2.349) / 100, -2.34, 1e-12)
# The drawing keeps counter-clockwise angles: a clockwise c reads 360 - c.
atteso("testo a 30", 360 - (360 - 30), 30)
atteso("testo angolo 30", 360 - 30, 330)
atteso("altezza 1:50", 15 * 1.0, 15)
atteso("altezza 1:100", 15 * 2.0, 30)
atteso("altezza 1:20", 15 * 0.4, 6, 1e-9)
for k in range(4):
    a = 2 * math.pi * k / 4
    atteso("cerchio x", 10 * math.cos(a), [10, 0, -10, 0], 1e-9)
    atteso("cerchio y", 10 * math.sin(a), [0, 10, 0, -10], 1e-9)


def dimensione(v):
    return 4 + 4 + (1 if v >= 4 else 0) + 16 + (2 if v >= 5 else 0) + (1 if v >= 6 else 0)


atteso("file versione 6", dimensione(6), 28)
atteso("file versione 3", dimensione(3), 24)
print("versioni 3..6:", [dimensione(v) for v in (3, 4, 5, 6)])
# Byte positions in version 6: Pil_Sez at 4, Tra_Luce at 7, Tra_Forma at 8,
# the coordinate-table option last at 27.
atteso("Pil_Sez", 4, 4)
atteso("Tra_Luce", 4 + 3, 7)
atteso("Tra_Forma", 4 + 4, 8)
atteso("Pali_Schema_TabCoor", dimensione(6) - 1, 27)

# Layer widths of the table in hundredths of mm: FILIFISSI 0.8, Pilastri 0.4.
atteso("peso FILIFISSI", round(0.8 * 100), 80)
atteso("peso Pilastri", round(0.4 * 100), 40)

# Dimension chains of the test frame: marked grid lines at x = 0, 500, 900
# (the wall's far end) and 1300 (a lone column), y = 0 and 400. Above the
# plan every gap is dimensioned: 500, 400, 400; right of it 400. With the
# perimeter option the search from each gap's mid-point towards the plan
# meets beam 3-4 (or 1-2 from below) behind 0-500, the wall 2-5 behind
# 500-900 and nothing behind 900-1300, which, being last, is dropped: above
# and below 500, 400; right and left the beams 2-3 and 4-1 behind 0-400.
xs = [0, 500, 900, 1300]
gap = [b - a for a, b in zip(xs, xs[1:])]
atteso("gap 0-500", gap[0], 500)
atteso("gap 500-900", gap[1], 400)
atteso("gap 900-1300", gap[2], 400)
atteso("gap y", 400 - 0, 400)

# Pile caps of tests/drawings/test_carpenterie_pali.cpp: caps 250 x 100 on
# the grid points x = 0 and 600. The one-pile cap has its pile (D 60,
# radius 30) at its centre. The two-pile cap stands on piles of D 50 at
# three diameters (150), their edges one radius (25) inside the cap's ends,
# as the cap of the plinth sheets' case "duepali" (riferimenti/plinti.py):
# 2 (25 + 25 + 75) = 250, so the centres lie 75 each side of the cap's
# centre along its length.
D2 = 50
interasse = 3 * D2
atteso("interasse", interasse, 150)
atteso("bordo", 250 / 2 - interasse / 2 - D2 / 2, 25)
atteso("palo sinistro", 600 - interasse / 2, 525)
atteso("palo destro", 600 + interasse / 2, 675)
atteso("raggio D60", 60 / 2, 30)
atteso("raggio D50", D2 / 2, 25)
