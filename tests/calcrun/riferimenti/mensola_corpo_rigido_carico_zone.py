#!/usr/bin/env python3
"""A cantilever column whose head node stands on a free joint body, the
body's point e = 100 cm above the node (test_pushover.cpp:
CaricoSulCorpoRigidoComeLeSueAste).

Column L = 300 cm fixed at its foot; head loads F = 1000 daN along X and
P = -5000 daN.  The load on a node that a rigid body stands for reaches the
body's point with the moment of its arm exactly when the members reach it
by theirs (joints' zones as rigid, NTC 2018 §7.2.6; the pushover of
§7.3.4.2 on that model):
  - zones rigid: the column runs to its node, the load stands at it:
    foot moment My = F L = 300000;
  - zones not rigid: the column runs to the body's point, L + e long, the
    load stands there: My = F (L + e) = 400000.
Either way the column is a cantilever: its foot moment is its shear times
its length, N = -P = 5000.  (The load with its arm on the longer column gave
F (L + e) - F e = 300000, not the column's statics.)
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover.cpp",)

L, e, F, P = 300.0, 100.0, 1000.0, -5000.0
atteso("N al piede", -P, 5000, 1e-6)
for rigide, lung in ((True, L), (False, L + e)):
    M = F * lung
    print("zones rigid %s: column %.0f cm, foot moment %.0f daN cm" % (rigide, lung, M))
    atteso("M al piede", M, [300000, 400000], 1e-6)
    atteso("lunghezza", lung, [300, 400], 1e-6)
