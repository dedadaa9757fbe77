"""Least clear spacing of a face's longitudinal bars in the live checks and
the check run (tests/drawings/editor/test_editor_verifiche.cpp, InterasseBarre).

EN 1992-1-1 8.2 (2): the clear distance between parallel bars is at least
max(k1 * phi, dg + k2, 20 mm) with k1 = 1 (the aggregate size dg is not
in the span record, so the rule takes max(phi, 20 mm), phi the largest bar
of the face). In one row inside the cover c and the stirrups phi_st across
a web B wide:
    s = (10 (B - 2 c) - 2 phi_st - sum(phi)) / (n - 1)   [mm]
8.2 (3): bars in separate layers one above the other. A layer holds, every
place as wide as the largest bar,
    posti = floor((10 (B - 2 c) - 2 phi_st - phi) / (phi + s_min)) + 1
bars; the face needs ceil(n / posti) layers, at most three (the beam line
lays no more); a web narrower than one bar inside its cover holds none (the count
1048576 stands for that).
"""
import math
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
    (30, 3, 8, {20: 18}),
    (30, 3, 8, {20: 19}),
    (30, 3, 8, {24: 15}),
    (30, 3, 8, {24: 16}),
    (10, 3, 8, {20: 2}),
    (8, 3, 8, {20: 2}),
]
for B, c, st, barre in casi:
    n = sum(barre.values())
    somma = sum(phi * k for phi, k in barre.items())
    s = (10 * (B - 2 * c) - 2 * st - somma) / (n - 1)
    atteso("interasse netto", s, [48, 20.8, 14, 26, 16, 36, 20, -8.0, -8.666667, -9.714286, -10.666667,
                                   -16, -36], 1e-5)
    phi = max(barre)
    smin = max(phi, 20)
    assi = 10 * (B - 2 * c) - 2 * st - phi
    strati = 1048576 if assi < 0 else math.ceil(n / (math.floor(assi / (phi + smin)) + 1))
    atteso("strati", strati, [1, 1, 2, 1, 2, 1, 2, 3, 4, 3, 4, 2, 1048576])
    atteso("interasse insufficiente", 1 if strati > 3 else 0, [0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1])

# The rows along the height (InterasseVerticaleBarreDiParete): clear spacing
# 10 * dy - (phi_a + phi_b) / 2 against max(phi_a, phi_b, 20) mm.
righe = [((4, 20), (20, 12)), ((20, 12), (36, 12)), ((36, 12), (52, 20)),
         ((4, 20), (7.5, 12)), ((4, 20), (7.7, 12)), ((4, 26), (8.6, 12)), ((4, 26), (8.4, 12))]
for (ya, fa), (yb, fb) in righe:
    netta = 10 * (yb - ya) - (fa + fb) / 2
    atteso("interasse verticale", netta, [144, 148, 144, 19, 21, 27, 25], 1e-4)
    atteso("troppo vicine", 1 if netta < max(fa, fb, 20) else 0, [0, 0, 0, 1, 0, 0, 1])
