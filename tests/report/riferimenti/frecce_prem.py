#!/usr/bin/env python3
"""Hand figures of the lattice-beam (PREM) first-phase deflection annex.

Correction factor of the first-phase (lattice alone) deflection of a
prefabricated lattice beam, as the ASSOPREM design guidance amplifies the
theoretical deflection of the steel lattice to cover the slip of the welds
and the concrete base: X = max(40 (H - A - B) / L, 1), X = 1 for L <= 1 mm,
design deflection uz = X min(a, b, c), a, b, c the relative deflections at
the first, fifth and ninth station. All lengths in mm, 32-bit reals as the
annex computes them.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_allegato_prem.cpp",)

import struct


def f(x):
    """x rounded to a 32-bit real."""
    return struct.unpack("f", struct.pack("f", float(x)))[0]


def fattore(a, b, c, L, H, A, B):
    X = 1.0
    if f(L) > 1.0:
        d = f(f(f(H) - f(A)) - f(B))
        X = max(f(f(40 * d) / f(L)), 1.0)
    return X, f(X * min(f(a), f(b), f(c)))


# H 30 cm, A 3 cm, B 2 cm, span 600 cm: all converted to mm.
X, _ = fattore(0, 0, 0, 6000, 300, 30, 20)
print("X (H 300, A 30, B 20, L 6000) = %.6f -> %.2f" % (X, X))  # 1.666667 -> 1.67
atteso("L 6000)", X, 1.67, 0.00505)
atteso("X", X, 1.67, 0.00505)
# A slender beam: 40 * 300 / 20000 = 0.6 < 1.
X, _ = fattore(0, 0, 0, 20000, 300, 0, 0)
print("X (H 300, L 20000) = %.2f" % X)  # 1.00
# Span of 1 mm or less: no division.
for L in (1.0, 0.5, 0.0):
    X, _ = fattore(0, 0, 0, L, 300, 0, 0)
    print("X (L %.1f) = %.2f" % (L, X))  # 1.00
# Deflections 0, -0.5, 0 with X = 1.6666...: uz = -0.8333 -> -0.833.
X, uz = fattore(0, -0.5, 0, 6000, 300, 30, 20)
print("uz = %.6f -> %.3f" % (uz, uz))  # -0.833333 -> -0.833
atteso("uz", uz, -0.833, 0.000505)
atteso("uz", uz, -0.833, 0.000505)

# The calculated model of the test: 'Z' section sub-kind 0, slab E1 = 30 cm
# thick (H = 300 mm), span 600 cm between the column axes, lattice types
# without deductions A = B = 0: X = max(40 * 300 / 6000, 1) = 2.
X, _ = fattore(0, 0, 0, 6000, 300, 0, 0)
print("X (model, H 300, L 6000) = %.2f" % X)  # 2.00
