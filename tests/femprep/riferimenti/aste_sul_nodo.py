#!/usr/bin/env python3
"""The members on a node: those with an end there and those of the storey
that pass over it within 1 cm (the node's distance from a point inside the
member, the point's parameter strictly between 0 and 1). The beam runs from
(0, 0) to (500, 0) cm on storey 1; the nodes at (250, 0.5) and (400, 3)
stand 0.5 cm and 3 cm from it, both inside its length: the first is taken,
the second is not. Figures kept in tests/femprep/test_comune.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/femprep/test_comune.cpp",)

import numpy as np

A, B = np.array([0.0, 0.0, 300.0]), np.array([500.0, 0.0, 300.0])


def distanza(p):
    d = B - A
    t = float(np.dot(p - A, d) / np.dot(d, d))
    return t, float(np.linalg.norm(A + t * d - p))


t3, d3 = distanza(np.array([250.0, 0.5, 300.0]))
t4, d4 = distanza(np.array([400.0, 3.0, 300.0]))
print("node at x 250: t %.3f, %.3f cm; node at x 400: t %.3f, %.3f cm" % (t3, d3, t4, d4))
assert 0 < t3 < 1 and 0 < t4 < 1
atteso("distanza del nodo a x 250", d3, 0.5, 1e-12)
atteso("distanza del nodo a x 400", d4, 3, 1e-12)
# Within the 1 cm the first, beyond it the second.
assert d3 <= 1.0 < d4
