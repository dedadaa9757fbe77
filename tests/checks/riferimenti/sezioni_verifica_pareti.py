#!/usr/bin/env python3
"""Bar counts of a wall's uniform grid, by hand.

A grid of spacing s over a wall of length L (or height H), laid out from
the edge of the outline without cover c: the first bar at the cover, one
more every spacing while it stays within the length without cover
(NTC 2018 4.1.6.1.4 / EN 1992-1-1 9.6: bars on both faces, so twice the
count of one face):

    n = floor((L - 2 c) / s) + 1   per face
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_sezioni_verifica_pareti.cpp",)

import math


def bars(length, cover, spacing):
    net = length - 2 * cover
    if net < 1 or spacing < 1:
        return 0
    return math.floor(net / spacing + 1e-4) + 1


# Wall 500 x 300 cm, 30 cm thick, cover 3 cm.
L, H, S, C = 500.0, 300.0, 30.0, 3.0
cases = [
    # (vertical spacing, horizontal spacing)
    (20.0, 25.0),
    (19.0, 14.0),   # 494 / 19 = 26 and 294 / 14 = 21 exactly: the end bar counts
    (0.0, 25.0),    # no spacing: no grid
]
for sv, so in cases:
    nv, no = bars(L, C, sv), bars(H, C, so)
    print(f"spacing V {sv:5.1f} O {so:5.1f}: vertical per face {nv:3d} (both {2*nv:3d}), "
          f"horizontal per face {no:3d} (both {2*no:3d})")
    atteso("vertical per face", nv, [25, 27, None], 2.7e-05)
    atteso("horizontal per face", no, [12, 22, 12], 2.2e-05)
    if nv:
        print(f"   first vertical at x = {C}, last at x = {C + (nv - 1) * sv}")
        atteso("last at x", C + (nv - 1) * sv, [483, 497], 0.000497)
print(f"faces at y = {C} and {S - C}")
atteso("and", S - C, 27, 2.7e-05)

# The walls-on-raft example's first concrete wall, as its check wrote the
# record: length 250 cm, height 300 cm, cover 3 cm, vertical grid Ø12 at
# the spacing of its first pier's confined end rows (80 x 20 in the
# critical zone, NTC 2018 §7.4.6.2.4: lc = max(0.2 L, 1.5 t) = 30 cm, three
# rows from 3 + 0.8 + 0.6 = 4.4 to lc - 0.6 = 29.4), horizontal grid Ø8 at
# 25 cm.
sv = (30.0 - 0.6 - (3.0 + 0.8 + 0.6)) / 2
atteso("example wall: vertical spacing", sv, 12.5, 1e-9)
nv, no = bars(250.0, 3.0, sv), bars(300.0, 3.0, 25.0)
print(f"example wall: vertical per face {nv} (both {2*nv}), horizontal per face {no} (both {2*no})")
atteso("example wall: vertical per face", nv, 20, 2.0e-05)
atteso("horizontal per face", no, 12, 1.2e-05)
