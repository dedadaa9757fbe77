# A square plinth 200 x 200 x 60 cm under a 30 x 30 column 300 cm high,
# fixed on it, the column at the plinth's centre; 60000 daN and a
# horizontal force F = 1000 daN at the head along +x, -x, +y, -y in turn,
# one permanent condition (factor 1.3 in set A1, on every term alike).
# NTC 2018 §6.4.2: the design actions on the foundation are those the
# structure above brings to it, taken to the base of the footing: the
# cantilever's foot moment F L plus the shear's moment F H, whatever the
# force's direction: M = F (L + H), e = M / N along the force.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_fondazioni_verifica.cpp",)

P, colonna, plinto = 60000.0, 0.3 * 0.3 * 3.0 * 2500, 2.0 * 2.0 * 0.6 * 2500
N = P + colonna + plinto
B = 200.0
F, L, H = 1000.0, 300.0, 60.0
M = F * (L + H)
e = M / N
assert e < B / 6  # inside the kern: the whole base is pressed
# no-tension linear pressure (rigid footing): 1.3 N / B^2 (1 + 6 e / B)
pmax = 1.3 * N / (B * B) * (1 + 6 * e / B)
print("N %.1f  M %.1f daNcm  e %.6f cm  pmax %.6f daN/cm2" % (N, M, e, pmax))
atteso("daNcm  e", e, 5.399325, 5.05e-07)
atteso("cm  pmax", pmax, 2.517937, 5.05e-07)
