#!/usr/bin/env python3
"""Bars between the flanges of a partly encased I-profile held within 150 mm
of a restrained bar (EN 1992-1-1 9.5.3 (6), as EN 1994-1-1 6.7.5.2 (2)
refers the bars of a section cast round a profile to EN 1992-1-1 9.5), by
hand. The model holds no link of the chambers (welded to the web or through
it): each chamber is taken with the least, one link bent round the two end
bars of its row, next to the flanges; the 150 mm clear of both bars (as ACI
318 25.7.2.3 spells the rule). Reference for
DettagliArmaturaComposte.BarreTrattenuteNelleCamereDelProfilo in
test_composte_copriferri_trattenute.cpp.

The run lays n bars of phi as two rows, one in each chamber, at x = +-(b/2 -
c) (c the cover to the centres), n/2 each evenly from y = -(h/2 - tf - c) to
+(h/2 - tf - c). A bar of the row at y_k is held through the nearer end bar:
clear distance (y - |y_k|) - phi.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_composte_copriferri_trattenute.cpp",)


def riga(h, tf, c, n):
    y = h / 2 - tf - c
    m = n // 2
    return y, [-y + 2 * y * k / (m - 1) for k in range(m)]


# name, h, tf, cover to centres, n, phi (the plates' b 300 everywhere)
casi = [
    ("300/300/11/19, 6 phi 20", 300, 19, 40, 6, 20),
    ("600/300/15.5/30, 6 phi 20", 600, 30, 40, 6, 20),
    ("600/300/15.5/30, 8 phi 20", 600, 30, 40, 8, 20),
    ("600/300/15.5/30, 4 phi 20", 600, 30, 40, 4, 20),
]
esiti = []
for nome, h, tf, c, n, fi in casi:
    y, ys = riga(h, tf, c, n)
    d = max(max(0.0, (y - abs(v)) - fi) for v in ys)
    atteso(nome + ": farthest clear distance to a held bar (mm)", d, [71, 210, 133.3333333, 0], 1e-6)
    esiti.append(d <= 150 + 0.01)
assert esiti == [True, False, True, True], esiti
# the bar named: the first row (x = -(150 - 40) = -110 mm), the middle one, number 2
atteso("600, 6 phi 20: its x (mm)", -(300 / 2 - 40), -110, 1e-9)
atteso("600, 6 phi 20: its y (mm)", riga(600, 30, 40, 6)[1][1], 0.0, 1e-9)
