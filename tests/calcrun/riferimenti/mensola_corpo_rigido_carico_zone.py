#!/usr/bin/env python3
"""A cantilever column whose head node stands on a free joint body, the
body's point e = 100 cm above the node (test_pushover.cpp:
CaricoSulCorpoRigidoComeLeSueAste).

Column L = 300 cm fixed at its foot; head loads F = 1000 daN along X and
P = -5000 daN.  The node is tied to the body by its arm as in the linear
model (joints' zones, NTC 2018 §7.2.6; the pushover of §7.3.4.2 on that
model), whether the zones count as rigid or not: the column runs to its
node, the load stands at it, and the body's point carries the load with the
moment of the arm, which the column's own tie to the body gives back.  The
column is a cantilever: foot moment My = F L = 300000, none at its head,
N = -P = 5000, the foot moment its shear times its length.
(Hung from the body's point, L + e long, with the load's arm moment at the
body: foot F (L + e) - F e = 300000, but F e = 100000 at its head.)
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover.cpp",)

L, e, F, P = 300.0, 100.0, 1000.0, -5000.0
atteso("N al piede", -P, 5000, 1e-6)
for rigide, lung in ((True, L), (False, L)):
    M = F * lung
    print("zones rigid %s: column %.0f cm, foot moment %.0f daN cm" % (rigide, lung, M))
    atteso("M al piede", M, 300000, 1e-6)
    atteso("lunghezza", lung, 300, 1e-6)
print("hung from the body's point: head moment F e = %.0f (no member takes it)" % (F * e))
