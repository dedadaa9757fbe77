#!/usr/bin/env python3
"""Hand count of the distributed top bars of a floor strip
(tests/modules/pendrel/test_pdl_verifiche.cpp, FerriDistribuitiContatiComeDisegnati;
tests/modules/pendrel/test_pdl_relazione.cpp, RidottaArmaturaLongitudinale).

The topping's mesh is laid over the whole floor at the spacing s of the
general data; the strip checked is a slice of width W of that floor, taken
wherever the mesh happens to start. The bars the strip can be relied upon
to hold are the fewest a window [a, a + W) of the mesh holds over every
start a of the mesh (the top bars of a slab as the minimum reinforcement
laid, NTC 2018 §4.1.6.1.1 and EN 1992-1-1 9.3.1.1: the section's area is that
of the bars the section holds). Counted here bar by bar over starts every
0.5 mm of one spacing, with no closed formula: the count the program uses
is floor(W / s), none when s is 0 or W < s.

The counts the program used before, for the comment of the test: the deck
section W / s (its end bars carried the remainder), the crack check
round(W / s), the sheet's cross-section 1 + 2 floor((W/2 - c)/s), c = 20 mm.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche.cpp",
            "tests/modules/pendrel/test_pdl_relazione.cpp")


def fewest_bars(W, s):
    """The fewest bars of a mesh at spacing s in a window of width W, over
    every start of the mesh (window [0, W), bars at a + k s)."""
    if s <= 0:
        return 0
    fewest = None
    steps = int(2 * s)
    for i in range(steps):
        a = i * 0.5  # the first bar at or past the window's start
        n = 0
        x = a
        while x < W - 1e-9:
            n += 1
            x += s
        fewest = n if fewest is None else min(fewest, n)
    return fewest


cases = [(1000, 250), (900, 250), (1800, 250), (2400, 250), (1000, 150),
         (249, 250), (250, 250), (1000, 0), (6000, 200), (1001, 333)]
for W, s in cases:
    atteso(f"bars on {W} mm at {s} mm", fewest_bars(W, s), [4, 3, 7, 9, 6, 0, 1, 0, 30, 3], 0)

# The 900 mm deck strip at 250 mm before (the test's comment): section 3.6,
# crack check 4, sheet 3; now 3 everywhere.
W, s, c = 900, 250, 20
assert abs(W / s - 3.6) < 1e-12
assert round(W / s) == 4
assert 1 + 2 * math.floor((W / 2 - c) / s) == 3
