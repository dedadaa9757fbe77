#!/usr/bin/env python3
"""Hand references of tests/checks/test_campate_interasse_estremi.cpp.

1. The clear spacing of a span face's bars (EN 1992-1-1 8.2 (2), (3), NTC
   2018 4.1.6.1.4): at least max(phi, 20 mm) between bars; a layer across a
   web B wide inside the clear cover c and the stirrups phi_st holds
   floor((10 (B - 2 c) - 2 phi_st - phi) / (phi + s_min)) + 1 bars, each
   place as wide as the largest bar; at most three layers (the beam line
   lays no more). Web 30 cm, c 3 cm, stirrups 8 mm.
2. A passing span's three entries: the ends (the next section instead when
   the end holds less steel), and the least ultimate bending ratio among
   the others.
3. M(225) of the 600 cm span under q = 25 daN/cm: q x (L - x) / 2.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_campate_interasse_estremi.cpp",)


def posti(B, c, st, phi):
    smin = max(phi, 20)
    return math.floor((10 * (B - 2 * c) - 2 * st - phi) / (phi + smin)) + 1


assert posti(30, 3, 8, 20) == 6 and posti(30, 3, 8, 24) == 5
# A face passes when its bars fit three layers (the C++ table's counts).
for n, phi in ((7, 20), (18, 20), (19, 20), (15, 24), (16, 24)):
    atteso("barre della faccia", n, [7, 18, 19, 15, 16])
    atteso("tre strati bastano", 1 if math.ceil(n / posti(30, 3, 8, phi)) <= 3 else 0, [1, 1, 0, 1, 0])

slu = [0.9, 1.5, 1.2, 0.8, 2.0, 1.1, 1.9, 0.7, 1.3, 1.4, 0.95]


def scelte(rapporti, aree):
    n = len(rapporti)
    esc = {0, n - 1}
    primo, ultimo = 0, n - 1
    if aree[0] < aree[1]:
        primo = 1
        esc.add(1)
    if aree[n - 1] < aree[n - 2]:
        ultimo = n - 2
        esc.add(n - 2)
    mezzo = min((i for i in range(n) if i not in esc), key=lambda i: (rapporti[i], i))
    return primo, mezzo, ultimo


casi = [
    ([10] * 11, 1.5),
    ([8] + [10] * 10, 0.5),
    ([10] * 9 + [12, 9], 1.5),
    ([10] * 11, 0.5),
]
for aree, s1 in casi:
    r = list(slu)
    r[1] = s1
    p, m, u = scelte(r, aree)
    atteso("sezione iniziale", p, [0, 1, 0, 0])
    atteso("sezione peggiore", m, [7, 7, 7, 1])
    atteso("sezione finale", u, [10, 10, 9, 10])

atteso("M(225)", 25.0 * 225 * (600 - 225) / 2, 1054687.5, 1e-9)
