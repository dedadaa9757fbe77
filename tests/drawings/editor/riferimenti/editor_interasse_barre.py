"""Least clear spacing of a face's longitudinal bars in the live checks
(tests/drawings/editor/test_editor_verifiche.cpp, InterasseBarre).

EN 1992-1-1 8.2 (2): the clear distance between parallel bars is at least
max(k1 * phi, dg + k2, 20 mm) with k1 = 1 (the aggregate size dg is not
in the span record, so the editor takes max(phi, 20 mm), phi the largest
bar of the row). The bars lie in one row inside the cover c and the
stirrups phi_st across a web B wide:
    s = (10 (B - 2 c) - 2 phi_st - sum(phi)) / (n - 1)   [mm]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_verifiche.cpp",)

# (B cm, c cm, phi_st mm, {phi: n}) as the C++ table lists them.
casi = [
    (30, 3, 8, {20: 4}),
    (30, 3, 8, {20: 6}),
    (30, 3, 8, {20: 7}),
    (30, 3, 8, {24: 5}),
    (30, 3, 8, {24: 6}),
    (40, 4, 10, {26: 3, 14: 3}),
    (40, 4, 10, {26: 4, 14: 4}),
]
for B, c, st, barre in casi:
    n = sum(barre.values())
    somma = sum(phi * k for phi, k in barre.items())
    s = (10 * (B - 2 * c) - 2 * st - somma) / (n - 1)
    atteso("interasse netto", s, [48, 20.8, 14, 26, 16, 36, 20], 1e-4)
    # too close (1) when below the largest bar and 20 mm
    atteso("interasse insufficiente", 1 if s < max(max(barre), 20) else 0, [0, 0, 1, 0, 1, 0, 1])
