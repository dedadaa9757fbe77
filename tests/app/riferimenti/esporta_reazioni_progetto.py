#!/usr/bin/env python3
"""Base-reaction exchange file of the example building between 0 and 10 cm
(tests/app/test_esporta_reazioni_progetto.cpp), by hand from its geometry.

The example is two by two bays of 500 cm along x and 450 cm along y, fixed
lines row by row 1 2 3 / 4 5 6 / 7 8 9, every base node (height 0) fully
restrained; the first storey lies 320 cm up. Between 0 and 10 cm only the
base nodes lie: N = 3 x 3, their plan box from (0, 0) to (2 x 500, 2 x 450).
The exchange file writes numbers with two decimals ("#0.00") and a blank
between fields.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = "tests/app/test_esporta_reazioni_progetto.cpp"

bx, by, h = 500.0, 450.0, 320.0
nodi = [(bx * i, by * j) for j in range(3) for i in range(3)]
zmin, zmax = 0.0, 10.0
assert zmin <= 0.0 <= zmax < h
atteso("nodi esportati", len(nodi), 9)
atteso("x massima", max(x for x, _ in nodi), 1000)
atteso("y massima", max(y for _, y in nodi), 900)
riga5 = " ".join(f"{v:.2f}" for v in (min(x for x, _ in nodi), min(y for _, y in nodi),
                                       max(x for x, _ in nodi), max(y for _, y in nodi)))
assert riga5 == "0.00 0.00 1000.00 900.00", riga5
print(len(nodi), riga5)
