#!/usr/bin/env python3
# Mass and centre of mass of each real floor, from the lumped masses (the
# centre of mass of point masses: x_G = sum(m_i x_i) / sum(m_i)). Three
# columns 300 cm high, from (0, 0), (0, 400), (600, 200) at z = 0 to the same
# points at z = 300; each column's own mass, 0.01 daN s^2/cm per cm, goes
# half to each end (lumped mass matrix); the floor's nodes carry 10, 20 and
# 30 daN s^2/cm.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/femprep/test_chiusura.cpp",)

punti = [(0.0, 0.0), (0.0, 400.0), (600.0, 200.0)]
meta = 0.01 * 300 / 2
base = [meta] * 3
piano = [10 + meta, 20 + meta, 30 + meta]


def centro(m):
    M = sum(m)
    return M, sum(mi * p[0] for mi, p in zip(m, punti)) / M, sum(mi * p[1] for mi, p in zip(m, punti)) / M


M0, x0, y0 = centro(base)
M1, x1, y1 = centro(piano)
print("floor 0: M = %.6f  X = %.6f  Y = %.6f" % (M0, x0, y0))
print("floor 1: M = %.6f  X = %.6f  Y = %.6f" % (M1, x1, y1))
atteso("M0", M0, 4.5, 1e-12)
atteso("x0", x0, 200.0, 1e-9)
atteso("M1", M1, 64.5, 1e-12)
atteso("x1", x1, 293.023255814, 1e-8)
atteso("y1", y1, 231.007751938, 1e-8)
