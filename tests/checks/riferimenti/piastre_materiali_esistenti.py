#!/usr/bin/env python3
"""Hand references of a raft strip whose concrete or steel is from tests on an
existing building (tests/checks/test_piastre_verifica.cpp): the code's least
steel of a face is then waived, the bars carry the moment alone.

Units: daN, cm, moments per metre in daN*cm/m. Concrete C25/30, steel B450C
as in piastre_verifica.py. Plate 50 cm, cover 4 cm, bars 12 to 20 mm at 10 to
30 cm; the ultimate moment my = 5e5 on the outer layer (bars along y), none on
the inner one (along x); the design takes the least diameter and, at it, the
widest spacing in whole centimetres that gives the area asked.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_piastre_verifica.cpp", "tests/checks/test_piastre_blocchi.cpp")

import math

fcd = 0.85 * 25 / 1.5 * 10
fctm = 0.30 * 25 ** (2 / 3) * 10
fyk = 4500.0
fyd = fyk / 1.15
B, h, c = 100.0, 50.0, 4.0
fi = 12
a1 = math.pi * (fi / 20) ** 2
d_out = h - c - fi / 20          # outer layer
d_in = h - c - fi / 10 - fi / 20  # inner layer, one outer bar inside
m = 5.0e5

# Bending, rectangular block 0.8x at fcd (EN 1992-1-1 3.1.7(3); NTC 2018
# 4.1.2.3.4.2).
mu = m / (B * d_out ** 2 * fcd)
xi = (0.8 - math.sqrt(0.64 - 1.28 * mu)) / 0.64
As = 0.8 * xi * d_out * B * fcd / fyd
# Least steel of bending, EN 1992-1-1 9.2.1.1(1) and 9.3.1.1(1).
asmin_out = max(0.26 * fctm / fyk, 0.0013) * B * d_out
asmin_in = max(0.26 * fctm / fyk, 0.0013) * B * d_in
# The least steel of each face of a raft kept elastic, D.M. 14/01/2008
# 7.2.5: 0.2 % of the gross section.
as_el = 0.002 * B * h


def passo(area):
    return min(30, math.floor(a1 * 100 / area))


print("d outer %.2f inner %.2f; bending As %.4f; least 9.2.1.1 outer %.4f inner %.4f; 7.2.5 %.4f"
      % (d_out, d_in, As, asmin_out, asmin_in, as_el))
atteso("bending As", As, 2.8390, 5.05e-05)
atteso("least outer", asmin_out, 6.7282, 5.05e-05)
atteso("least inner", asmin_in, 6.5503, 5.05e-05)
casi = [
    # (name, least ratio of the face, materials from tests)
    ("new materials", 0.0, False),
    ("from tests", 0.0, True),
    ("elastic raft, new materials", 0.002, False),
    ("elastic raft, from tests", 0.002, True),
]
for nome, rmin, esistenti in casi:
    req_out = As if esistenti else max(As, asmin_out, rmin * B * h)
    req_in = 0.0 if esistenti else max(asmin_in, rmin * B * h)
    s_out, s_in = passo(req_out), passo(req_in) if req_in > 0 else 30
    print("%-28s outer asks %.4f -> 12/%d; inner asks %.4f -> 12/%d" % (nome, req_out, s_out, req_in, s_in))
    atteso("outer asks", req_out, [6.7282, 2.8390, 10.0, 2.8390], 5.05e-05)
    atteso("-> 12/", s_out, [16, 30, 11, 30], 0)
    atteso("inner asks", req_in, [6.5503, 0.0, 10.0, 0.0], 5.05e-05)
    atteso("inner 12/", s_in, [17, 30, 11, 30], 0)

# The check by blocks: the main block's least ratio, 9.2.1.1's over the
# gross section for new materials (piastre_blocchi_rapporti.py), is 0 for
# materials from tests; the blocks' own floor of 0.025 % stays.
print("block least ratio from tests: %.4f, floor %.5f" % (0.0, 0.00025))
atteso("block least ratio from tests", 0.0, 0, 1e-12)
atteso("floor", 0.00025, 0.00025, 1e-12)
