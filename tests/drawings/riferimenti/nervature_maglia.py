"""The ribs a floor span stands for when its bay is not a rectangle on the
span, counted by hand for the bays of tests/drawings/test_computi.cpp
(Computi.NervatureDiMaglieNonRettangolari), never by the program.

A cast floor is a row of ribs along the span, one spacing apart; a rib is
as long as the bay is along the span at its place. The strip's check and
its sheet give the bars of one rib of the span's length on the strip's
line. So the band of bay the span carries - as wide as the bay across the
span, no wider than the panel side it starts from, centred on the strip's
line and kept inside the bay - holds

    ribs = ceil(area of the band / (span x spacing))

of the strip's ribs, each the span's length between its two supports (a
part rib still a rib). On a rectangle the area is width x span and this is
ceil(width / spacing), the count before.

Here the band's area is the integral of the bay's length along the span
over the band, worked from the intersections of each line with the outline:
the length is linear between the corners' abscissae, so the midpoint rule on
each piece between them is exact.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ["tests/drawings/test_computi.cpp"]

PASSO = 50.0   # the example's floor type: joists 50 apart


def lunghezza(poligono, t):
    """The bay's length along x on the line y = t (the spans here run along x)."""
    xs = []
    n = len(poligono)
    for i in range(n):
        (x1, y1), (x2, y2) = poligono[i], poligono[(i + 1) % n]
        if (y1 <= t < y2) or (y2 <= t < y1):
            xs.append(x1 + (t - y1) / (y2 - y1) * (x2 - x1))
    xs.sort()
    return sum(xs[k + 1] - xs[k] for k in range(0, len(xs) - 1, 2))


def area_fascia(poligono, t1, t2):
    rotture = sorted({t1, t2} | {y for _, y in poligono if t1 < y < t2})
    return sum((b - a) * lunghezza(poligono, (a + b) / 2) for a, b in zip(rotture, rotture[1:]))


def nervature(poligono, y_striscia, lato, luce):
    lo, hi = min(y for _, y in poligono), max(y for _, y in poligono)
    w = min(hi - lo, lato)
    t1 = min(max(y_striscia - w / 2, lo), hi - w)
    area = area_fascia(poligono, t1, t1 + w)
    return math.ceil(area / (luce * PASSO) - 1e-3), math.ceil(w / PASSO - 1e-3), area


# Each bay: its outline, the strip's line (the panel side's midpoint), the
# length of the panel side it starts from, the span to the far support.
CASI = [
    ("rettangolo 500 x 400", [(2000, 0), (2500, 0), (2500, 400), (2000, 400)], 200, 400, 500),
    ("trapezio 500 / 300 su 400", [(3000, 0), (3400, 100), (3400, 400), (3000, 500)], 250, 500, 400),
    ("a L", [(4000, 0), (4500, 0), (4500, 300), (4250, 300), (4250, 400), (4000, 400)], 200, 400, 500),
    ("triangolo", [(5000, 0), (5400, 200), (5000, 400)], 200, 400, 400),
    ("rettangolo diviso in due pannelli", [(6000, 0), (6400, 0), (6400, 500), (6000, 500)], 125, 250, 400),
]
# After / before: 8 / 8; 8 / 10 (160 000 / (400 x 50)); 7 / 8 (175 000 /
# (500 x 50)); 4 / 8 (80 000 / (400 x 50)); 5 / 5 (the half the span carries).
for nome, poligono, y, lato, luce in CASI:
    dopo, prima, area = nervature(poligono, y, lato, luce)
    atteso(nome + ": nervature", dopo, [8, 8, 7, 4, 5])
    atteso(nome + ": nervature prima", prima, [8, 10, 8, 8, 5])
    assert abs(area - {"rettangolo 500 x 400": 200000, "trapezio 500 / 300 su 400": 160000, "a L": 175000,
                       "triangolo": 80000, "rettangolo diviso in due pannelli": 100000}[nome]) < 1e-6
