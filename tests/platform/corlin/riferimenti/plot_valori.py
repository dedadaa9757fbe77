#!/usr/bin/env python3
# Numbers of a selected member and node of a cantilever, read in the result
# plot window. Cantilever L = 300 cm along x, fixed at x = 0, section 30 x 50
# (I = 30*50^3/12 for bending in the vertical plane), E = 300000 daN/cm2, no
# shear deformation (Euler-Bernoulli).
# Condition 1: tip load P = 1000 daN down (-z).
#   End forces: shear P along the member, moment P L at the root, 0 at the tip.
#   Tip: uz = -P L^3 / (3 E I), rotation about +y = P L^2 / (2 E I) (the tip
#   turns +x towards -z).
#   Root reactions (equilibrium of the whole cantilever): Fz = +P,
#   My = -(L e_x) x (-P e_z) . e_y = -P L.
# Combinations (NTC 2018 eq. 2.5.1 and 2.5.5) of G1 (P at the tip), Q
# (q = 5 daN/cm) and E (500 daN up at the tip):
#   1 = 1.3 G1 + 1.5 Q; 2 = G1 + 0.3 Q + E, E with both signs.
#   Root moment: G1 P L, Q q L^2 / 2, E -500 L; root shear P, q L, -500.
# Coefficients are stored as single precision floats.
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
print("cond1 |V| = %.6f  |M root| = %.6f" % (P, P * L))
print("cond1 uz tip = %.9f  ry tip = %.9e" % (-P * L ** 3 / (3 * E * I), P * L ** 2 / (2 * E * I)))
atteso("cond1 uz tip", -P * L ** 3 / (3 * E * I), -0.096, 1e-06)
atteso("ry tip", P * L ** 2 / (2 * E * I), 0.00048, 1e-06)
print("cond1 root Fz = %.6f  My = %.6f" % (P, -P * L))
atteso("My", -P * L, -300000, 0.3)
M = [P * L, q * L * L / 2, -H * L]
V = [P, q * L, -H]
c1 = [f(1.3), f(1.5), 0.0]
print("comb1 |M root| = %.6f  |V root| = %.6f" % (sum(c * m for c, m in zip(c1, M)), sum(c * v for c, v in zip(c1, V))))
atteso("sum((c * m for c, m in zip(c1, M)))", sum((c * m for c, m in zip(c1, M))), 727499.985695, 0.727)
atteso("sum((c * v for c, v in zip(c1, V)))", sum((c * v for c, v in zip(c1, V))), 3549.999952, 0.00355)
s = M[0] + f(0.3) * M[1]
print("comb2 |M root| min = %.6f max = %.6f" % (s - abs(M[2]), s + abs(M[2])))
atteso("min", s - abs(M[2]), 217500.002682, 0.218)
atteso("max", s + abs(M[2]), 517500.002682, 0.518)
s = V[0] + f(0.3) * V[1]
print("comb2 |V root| min = %.6f max = %.6f" % (s - abs(V[2]), s + abs(V[2])))
atteso("min", s - abs(V[2]), 950.000018, 0.00095)
atteso("max", s + abs(V[2]), 1950.000018, 0.00195)
