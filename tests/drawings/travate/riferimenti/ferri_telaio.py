"""The edited beam-line bars file and the cleaning of a bar's vertices,
worked from the file's layout and the plane geometry of the test's bars.

File: 4 bytes of version and 4 of entry count, then per entry 4 bytes of
beam line and 4 of bar count and 202 bytes per bar (4 count, 1 diameter,
1 vertex count, 21 x 2 x 4 vertices, 1 kind, 4 offset, 4 section index,
1 flag, 4 + 4 anchorages, 1 + 1 end flags, 4 + 4 added anchorages).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/travate/test_ferri_telaio.cpp",)

record = 4 + 1 + 1 + 21 * 2 * 4 + 1 + 4 + 4 + 1 + 4 + 4 + 1 + 1 + 4 + 4
assert record == 202
voci = [2, 0, 1]  # bars per entry of the test's set
atteso("file di tre voci", 8 + sum(8 + record * m for m in voci), 638)
atteso("file vuoto", 8, 8)


def pulisci(p, tol=1e-3):
    q = []
    for v in p:
        if q and math.dist(v, q[-1]) <= tol:
            continue  # repeated vertex
        q.append(v)
    j = 1
    while j + 1 < len(q):
        a, b, c = q[j - 1], q[j], q[j + 1]
        cross = (c[0] - a[0]) * (b[1] - a[1]) - (c[1] - a[1]) * (b[0] - a[0])
        avanti = (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1]) >= 0
        if abs(cross) / math.dist(a, c) <= tol and avanti:
            del q[j]  # the bar goes straight on through b
        else:
            j += 1
    return q


barra = [(-25, 270), (-25, 315), (-25, 315), (500, 315), (1025, 315), (1025, 270)]
pulita = pulisci(barra)
assert pulita == [(-25, 270), (-25, 315), (1025, 315), (1025, 270)]
atteso("vertici dopo la pulizia", len(pulita), 4)
atteso("vertici in modo editor", len(barra), 6)
