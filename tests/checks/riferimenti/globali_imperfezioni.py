#!/usr/bin/env python3
"""Hand references of tests/checks/test_globali_imperfezioni.cpp.

Global imperfections may be neglected when, at every storey and in both
directions, the horizontal force of the seismic action is at least 0.15
times the vertical load (NTC 2018 §4.2.3.5, EN 1993-1-1 §5.3.2(4)):
    HEd >= 0.15 QEd,   QEd = G1 + G2 + psi2 Q.
The ratio is kept to three decimals and compared to three decimals.

The storey sums run member by member over what joins the storey to the one
below (columns; braces rising more than 10 cm), at the member's higher end.
By equilibrium of the part above a horizontal cut just below the floor, the
forces the columns carry at their tops are those the cut finds: the test
compares the sums with the solver's section cuts (an independent route):
the shears of a cut 5 cm below the floor, and the vertical load of that cut
extrapolated to the tops through a second cut 5 cm lower (the columns' own
weight is linear along them: 2 Q(z-5) - Q(z-10)).
Units: daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_globali_imperfezioni.cpp",)


def rapporto(H, Q):
    return round(1000.0 * abs(H) / abs(Q)) / 1000.0 if abs(Q) > 0.005 else 0.0


def trascurabili(rx, ry):
    return rx >= 0.15 - 1e-9 and ry >= 0.15 - 1e-9


Q = 100000
for hx, hy, ex in [(15000, 20000, True), (14900, 20000, False)]:
    rx, ry = rapporto(hx, Q), rapporto(hy, Q)
    atteso("HEd/QEd x", rx, [0.15, 0.149])
    atteso("HEd/QEd y", ry, [0.2, 0.2])
    assert trascurabili(rx, ry) == ex
    print(hx, hy, Q, "->", rx, ry, "trascurabili" if ex else "da considerare")
# No vertical load: ratio 0, not negligible.
assert rapporto(15000, 0) == 0.0 and not trascurabili(0.0, 0.0)

# Members: a beam rising 5 cm between two levels is no brace (|dz| <= 10),
# one rising 50 cm is; columns always count when they join two levels.
for dz, escluso in [(5, True), (50, False), (320, False)]:
    assert (abs(dz) <= 10) == escluso
print("ok")
