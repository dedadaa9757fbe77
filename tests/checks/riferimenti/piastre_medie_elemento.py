#!/usr/bin/env python3
"""Hand references of the plate design with the mean values of each mesh
element (tests/checks/test_piastre_medie.cpp, tests/checks/test_piastre_impronta.cpp).

The design of a raft or plate with the elements' mean values reads, for each
element and combination, the mean over the element's nodes of the negative
parts min(0, v) of the least values and the mean of the positive parts
max(0, v) of the greatest ones, so that a moment changing sign inside the
element keeps both signs (a plain mean would average them away); a force of
one sign over the element keeps its plain means (its least and its greatest
values together), so that the forces of a uniform field stay simultaneous.
The check run widens the centre's own reading by these means (the nodes'
values are extrapolated and fall short of the centre's by a concentrated
force); test_piastre_impronta.cpp checks that on a raft under a column
with the same arithmetic written in the test.
Forces in daN*cm/m (moments) and daN/m (shears), as the solver gives them
per metre; the rule is arithmetic on the nodes' values, no unit enters.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_piastre_medie.cpp",)


def medie(minimi, massimi):
    """minimi, massimi: one list of values per node. Returns (lo, hi) per value."""
    n = len(minimi)
    lo, hi = [], []
    for k in range(len(minimi[0])):
        mn = [r[k] for r in minimi]
        mx = [r[k] for r in massimi]
        if any(v < 0 for v in mn):
            lo.append(sum(min(0.0, v) for v in mn) / n)
        else:
            lo.append(sum(mn) / n)
        if any(v > 0 for v in mx):
            hi.append(sum(max(0.0, v) for v in mx) / n)
        else:
            hi.append(sum(mx) / n)
    return lo, hi


# 1. One combination without seismic terms (least = greatest): Mx changes
# sign inside the element (nodes -100, -100, +20, +20), My is uniform,
# Mxy changes sign from node to node, the shears keep one sign.
nodi = [[-100.0, 30.0, 10.0, 5.0, -4.0],
        [-100.0, 30.0, -10.0, 7.0, -6.0],
        [20.0, 30.0, 10.0, 9.0, -8.0],
        [20.0, 30.0, -10.0, 11.0, -2.0]]
lo, hi = medie(nodi, nodi)
print("caso 1: lo", lo, "hi", hi)
piano = sum(r[0] for r in nodi) / 4
print("  plain mean of Mx (the centre's reading of a bilinear field): %g" % piano)
atteso("Mx media", piano, -40.0)
atteso("Mx lo", lo[0], -50.0)
atteso("Mx hi", hi[0], 10.0)
atteso("My", lo[1], 30.0)
atteso("My", hi[1], 30.0)
atteso("Mxy lo", lo[2], -5.0)
atteso("Mxy hi", hi[2], 5.0)
atteso("Vx", lo[3], 8.0)
atteso("Vx", hi[3], 8.0)
atteso("Vy", lo[4], -5.0)
atteso("Vy", hi[4], -5.0)

# 2. A seismic combination: least and greatest values apart at each node.
mn = [[-60.0, 5.0, -8.0], [-40.0, 6.0, -6.0], [-30.0, 7.0, -4.0], [-10.0, 8.0, -2.0]]
mx = [[-20.0, 9.0, -4.0], [10.0, 10.0, -3.0], [30.0, 11.0, -2.0], [40.0, 12.0, -1.0]]
lo, hi = medie(mn, mx)
print("caso 2: lo", lo, "hi", hi)
atteso("sismica lo", lo[0], -35.0)
atteso("sismica hi", hi[0], 20.0)
atteso("positivo lo", lo[1], 6.5)
atteso("positivo hi", hi[1], 10.5)
atteso("negativo lo", lo[2], -5.0)
atteso("negativo hi", hi[2], -2.5)

# 3. A triangle: three nodes.
tri = [[-90.0], [30.0], [30.0]]
lo, hi = medie(tri, tri)
print("caso 3: lo", lo, "hi", hi)
atteso("triangolo lo", lo[0], -30.0)
atteso("triangolo hi", hi[0], 20.0)

# The sums alone: positive and negative parts of (3, -2, 0, 5) added to
# (1, 1, 1, 1), then divided by 2.
pos = [1 + max(0.0, v) for v in (3.0, -2.0, 0.0, 5.0)]
neg = [1 + min(0.0, v) for v in (3.0, -2.0, 0.0, 5.0)]
print("somme:", pos, neg, [v / 2 for v in pos], [v / 2 for v in neg])
atteso("somma positiva", pos[0] / 2, 2.0)
atteso("somma positiva", pos[3] / 2, 3.0)
atteso("somma negativa", neg[1] / 2, -0.5)
