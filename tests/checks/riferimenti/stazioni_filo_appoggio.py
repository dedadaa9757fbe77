#!/usr/bin/python3
"""Reference figures of where a beam line's bar stations stand on a span
(test_ferri_travata_crea.cpp, BarreBarraPerBarraComeLeContanoLeSezioni).
Plain Python.

The span check's sections of a span between columns run over its clear
span, from face to face (NTC 2018 §4.1.2.3.5: the design section at the
support is its face; EN 1992-1-1 6.1 (8), 9.2.1.3: the moments at the
face, the bars anchored from it), nine of them, every eighth of it. The
beam line lays its bars for stations at the same points, so that each
bar is designed for the section it is checked at: a span of 500 cm axis
to axis between columns 50 cm wide has its first station 25 cm past the
first axis, then one every (500 - 25 - 25) / 8 = 56.25 cm.

The old frame, axis + k L / 8, put station k before the check's section k
by w (4 - k) / 8 (w the column's width) over the span's first half: 25,
18.75, 12.5, 6.25 cm for k = 0..3 here, and as far after it over the second.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ferri_travata_crea.cpp",)

L, w = 500.0, 50.0
luce = L - w / 2 - w / 2
atteso("luce netta", luce, 450.0, 1e-9)
atteso("passo delle stazioni", luce / 8, 56.25, 1e-9)
vecchio = [k * L / 8 for k in range(9)]
nuovo = [w / 2 + k * luce / 8 for k in range(9)]
for k in range(4):
    assert abs((nuovo[k] - vecchio[k]) - w * (4 - k) / 8) < 1e-9
