#!/usr/bin/env python3
# Hand combination of a cantilever's results for the result plot.
# Cantilever L = 300 cm fixed at x = 0, section 30 x 50 (I = 30*50^3/12),
# E = 300000 daN/cm2, no shear deformation.
# Conditions: 1 G1 tip load P = 1000 daN down; 2 Q uniform q = 5 daN/cm
# down; 3 E (seismic, equivalent static) tip load 500 daN up.
# Reactions: Rz = P, q L, -500 (the support pushes up on the structure).
# Tip deflection (Euler-Bernoulli): P L^3 / (3 E I), q L^4 / (8 E I).
# Combinations (NTC 2018 eq. 2.5.1 and 2.5.5): 1 = 1.3 G1 + 1.5 Q,
# 2 = G1 + 0.3 Q + E with the seismic term taken with both signs.
# The coefficients are stored as single precision floats.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/corlin/test_plot3d_scena.cpp",)

import struct

f = lambda x: struct.unpack('f', struct.pack('f', x))[0]
L, E, I = 300.0, 300000.0, 30 * 50 ** 3 / 12
P, q, H = 1000.0, 5.0, 500.0
Rz = [P, q * L, -H]
uz = [-P * L ** 3 / (3 * E * I), -q * L ** 4 / (8 * E * I), H * L ** 3 / (3 * E * I)]
c1 = [f(1.3), f(1.5), 0.0]
c2 = [1.0, f(0.3), 1.0]
print("comb1 Rz = %.6f" % sum(c * r for c, r in zip(c1, Rz)))
atteso("comb1 Rz", sum((c * r for c, r in zip(c1, Rz))), 3549.999952, 0.00355)
print("comb1 uz tip = %.9f" % sum(c * u for c, u in zip(c1, uz)))
atteso("comb1 uz tip", sum((c * u for c, u in zip(c1, uz))), -0.205799995, 1e-06)
s = Rz[0] + c2[1] * Rz[1]
print("comb2 Rz min = %.6f max = %.6f" % (s - abs(Rz[2]), s + abs(Rz[2])))
atteso("comb2 Rz min", s - abs(Rz[2]), 950.000018, 0.00095)
atteso("max", s + abs(Rz[2]), 1950.000018, 0.00195)
s = uz[0] + c2[1] * uz[1]
print("comb2 uz tip min = %.9f max = %.9f" % (s - abs(uz[2]), s + abs(uz[2])))
atteso("comb2 uz tip min", s - abs(uz[2]), -0.160200001, 1e-06)
