#!/usr/bin/env python3
"""Hand references of the walls at the ends of a coupling beam
(test_dati_trave_accoppiamento.cpp, PareteAgliEstremiNelRecordDellaCampata).

NTC 2018 7.4.4.6 and EN 1998-1 5.5.3.5: a coupling beam frames into the two
walls at its ends; the diagonal bars are anchored into those walls. Where
the walls go on above both ends, the diagonal cages run from corner to
corner of the beam and are anchored in the walls; on the top storey of the
walls (no wall above one end or both) the diagonals run on into the walls
below over their lap length, so the length they span is l + 2 lap (the
closed-form inclination of the check then uses that length).

The record keeps each end wall's plan length (its end points in plan) and
the top-storey flag. Geometry of the test: grid lines at x = 0, 250, 400,
700 (y = 0), walls 1-2 and 3-4 in line with the beam 2-3. A storey whose
column on the end line has no height is no storey of its own: the search
for a wall above passes over it.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_dati_trave_accoppiamento.cpp",)

import math

x = {1: 0.0, 2: 250.0, 3: 400.0, 4: 700.0}


def plan_length(f1, f2):
    return math.hypot(x[f2] - x[f1], 0.0)


atteso("LungParSx (wall 1-2)", plan_length(1, 2), 250, 1e-9)
atteso("LungParDx (wall 3-4)", plan_length(3, 4), 300, 1e-9)


def top_storey(walls_above, columns_without_height, beam_storey=1, storeys=3):
    """walls_above: {(end line, storey)}; columns_without_height: storeys
    whose columns on the end lines have no height."""
    def wall_above(line):
        for s in range(beam_storey + 1, storeys + 1):
            if (line, s) in walls_above:
                return True
            if s not in columns_without_height:
                return False
        return False
    return not (wall_above(2) and wall_above(3))


cases = [
    ("walls above both ends", {(2, 2), (3, 2)}, set()),
    ("no wall above", set(), set()),
    ("a wall above one end only", {(2, 2)}, set()),
    ("walls two storeys up, past columns of no height", {(2, 3), (3, 3)}, {2}),
    ("walls two storeys up, a storey of columns between", {(2, 3), (3, 3)}, set()),
]
for name, walls, zero in cases:
    t = top_storey(walls, zero)
    print(f"{name}: top storey = {t}")
    atteso("UltimoPiano " + name, float(t), [0, 1, 1, 0, 1], 0)
