#!/usr/bin/env python3
"""Differential settlements of plinths by hand.

The angular distortion between two plinths i, j is |w_i - w_j| / L_ij; the
allowed settlement difference is L_ij times the per mille limit of the
preferences (NTC 2018 par. 6.4.2.2 asks that the foundation's settlements be
compatible with the structure; EN 1997-1 annex H gives the distortion
1/500 as a usual limit: 2 per mille).  The ratio of a pair is allowed over
actual; the governing pair is the one of least ratio over every pair of
plinths that were computed (a plinth whose block did not run takes no
part).  Combinations: rare, frequent, quasi-permanent.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_cedimenti_plinti_corsa.cpp",)

import itertools
import math

plinti = {  # number: (x, y, computed, (rare, frequent, quasi-permanent) total settlement cm)
    1: (0, 0, True, (1.0, 0.8, 0.6)),
    2: (500, 0, True, (2.5, 1.2, 0.9)),
    3: (500, 400, False, (10.0, 10.0, 10.0)),
    4: (0, 400, True, (1.2, 1.0, 0.7)),
}
cedlim = 2.0  # per mille

for k, nome in enumerate(("rara", "frequente", "quasi permanente")):
    best = None
    for i, j in itertools.combinations([n for n, p in plinti.items() if p[2]], 2):
        xi, yi, _, wi = plinti[i]
        xj, yj, _, wj = plinti[j]
        L = math.hypot(xj - xi, yj - yi)
        diff = abs(wj[k] - wi[k])
        amm = cedlim / 1000 * L
        cs = amm / diff
        lo, hi = (i, j) if wi[k] <= wj[k] else (j, i)
        if best is None or cs < best[0]:
            best = (cs, lo, hi, diff, L, amm)
    cs, lo, hi, diff, L, amm = best
    print("%-16s cs %.6f  plinti %d (min) %d (max)  diff %.4f  L %.4f  ammesso %.4f  %s"
          % (nome, cs, lo, hi, diff, L, amm, "NON verificata" if cs < 1 else "verificata"))
    atteso("cs", cs, [0.666667, 2.5, 3.333333], 2.5e-06)
    atteso("(max)  diff", diff, [1.5, 0.4, 0.3], 1.5e-06)
