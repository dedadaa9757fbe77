#!/usr/bin/env python3
"""Hand figures of the floor annex tables of user loads, joist bars and
lattice-girder steel (test_relazione_solai_carichi.cpp).

1. Snow on the example's flat roof, NTC 2018 §3.4.1 (3.4.1):
   qs = mu1 * qsk * CE * Ct, mu1 = 0.8 (flat roof, tab. 3.4.II),
   zone II, as = 714 m > 200 m: qsk = 0.85 * (1 + (as/481)^2) kN/m^2
   (§3.4.2), CE = Ct = 1. 1 kN/m^2 = 100 daN/m^2. Downward: negative.
2. User load of a span from the loads at its two ends, per component, as
   the slab calculation applies it: a = value at the first support's right
   side, b = value at the second support's left side:
   q = max(a, b) when a > 0, else min(a, b)
   (a downward load takes the larger magnitude of the two ends).
3. Lattice girders of a rib counted as bottom steel: per girder two bottom
   chords of diameter phi_inf and n_agg added bars of phi_agg:
   A = n_girders * (2 * pi phi_inf^2 / 4 + n_agg * pi phi_agg^2 / 4), mm^2 -> cm^2 / 100.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_relazione_solai_carichi.cpp",)

import math

# 1. snow
a_s = 714.0
qsk = 85.0 * (1.0 + (a_s / 481.0) ** 2)   # daN/m^2
qs = 0.8 * qsk
print("neve qs = %.6f daN/m2 -> Cz %.2f" % (qs, -qs))
atteso("neve qs", qs, 217.84, 0.00505)
atteso("daN/m2 -> Cz", -qs, -217.84, 0.00505)

# 2. span rule, two spans of the edited strip
def campata(a, b):
    return [max(x, y) if x > 0 else min(x, y) for x, y in zip(a, b)]

casi = [((50.0, 0.0, -100.0), (20.0, -40.0, -300.0)),
        ((-10.0, 5.0, -qs), (-30.0, 8.0, -150.0))]
for a, b in casi:
    q = campata(a, b)
    print("a", a, "b", b, "->", ["%.2f" % v for v in q])
    atteso("a[2]", (a)[2], [-100, -217.84], 0.00505)
    atteso("b[0]", (b)[0], [20, -30], 3e-05)
    atteso("b[1]", (b)[1], [-40, None], 4e-05)
    atteso("b[2]", (b)[2], [-300, -150], 0.0003)
    [atteso("v", v, [50, -40, -300, -30, None, -217.84], 0.00505) for v in q]

# 3. one girder, chords 5 mm, one added bar of 8 mm
n, fi, nagg, fagg = 1, 5.0, 1, 8.0
A = n * (2 * math.pi * fi ** 2 / 4 + nagg * math.pi * fagg ** 2 / 4) / 100.0
print("Afl tral = %.6f cm2 -> %.2f" % (A, A))
# two girders, chords 6 mm, no added bars
n, fi, nagg, fagg = 2, 6.0, 0, 0.0
A = n * (2 * math.pi * fi ** 2 / 4 + nagg * math.pi * fagg ** 2 / 4) / 100.0
print("Afl tral = %.6f cm2 -> %.2f" % (A, A))
atteso("Afl tral", A, 1.13, 0.00505)
atteso("cm2 ->", A, 1.13, 0.00505)
