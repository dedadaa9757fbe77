# A plinth 200 (x) x 180 (y) x 60 cm under a 30 x 30 column 300 cm high,
# fixed on it, the column 20 cm on the -x side of the plinth's centre;
# 60000 daN and a horizontal Fx at the head, one permanent condition
# (factor 1.3 in set A1, the same on every term: e does not depend on it).
# Resultant at the base: My = -20 (P + column) + Fx (300 + 60);
# no-tension linear pressure inside the kern: N/(B L) (1 + 6 |e| / B).
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_fondazioni_verifica.cpp",)

P, colonna, plinto = 60000.0, 0.3 * 0.3 * 3.0 * 2500, 2.0 * 1.8 * 0.6 * 2500
N = P + colonna + plinto
B, L = 200.0, 180.0
for Fx in (1000.0, -1000.0):
    e = (-20 * (P + colonna) + Fx * 360) / N
    assert abs(e) < B / 6
    pmax = 1.3 * N / (B * L) * (1 + 6 * abs(e) / B)
    print(Fx, "ex %.6f" % e, "pmax %.6f" % pmax)
    atteso("Fx", Fx, [1000, -1000], 0.001)
    atteso("ex", e, [-12.91714, -23.813848], 5.05e-07)
    atteso("pmax", pmax, [3.310667, 4.090667], 5.05e-07)
# The rows that carry the characteristic moment only (no standard condition
# here): the column's offset alone.
e0 = -20 * (P + colonna) / N
print("ex %.6f" % e0, "pmax %.6f" % (1.3 * N / (B * L) * (1 + 6 * abs(e0) / B)))
atteso("ex", e0, -18.365494, 5.05e-07)
atteso("pmax", 1.3 * N / (B * L) * (1 + 6 * abs(e0) / B), 3.700667, 5.05e-07)
# The plinth turned by 90 degrees: its B along global y, its L along x.
# Fx = -1000 gives the base moment across L, the offset stays along B;
# inside the kern's rhombus the corner pressure is
# N/(B L) (1 + 6 |ex| / B + 6 |ey| / L).
ey = 1000 * 360 / N
assert 6 * abs(e0) / B + 6 * ey / L < 1
print("rotated: ex %.6f ey %.6f pmax %.6f" % (e0, ey, 1.3 * N / (B * L) * (1 + 6 * abs(e0) / B + 6 * ey / L)))
atteso("rotated: ex", e0, -18.365494, 5.05e-07)
atteso("ey", ey, 5.448354, 5.05e-07)
atteso("pmax", 1.3 * N / (B * L) * (1 + 6 * abs(e0) / B + 6 * ey / L), 4.134, 4.13e-06)
