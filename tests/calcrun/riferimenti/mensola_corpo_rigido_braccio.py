#!/usr/bin/env python3
"""A cantilever column whose foot node stands on a fixed joint body away from
the body's point (test_pushover.cpp: EstremoDiAstaSulCorpoRigidoConIlBraccio).

Column 300 cm high from its foot node to its head, fixed through the body:
the body is rigid and restrained, the foot node tied to it by the arm
r = node - body point (the linear model's tie of a node to its joint's
rigid body, NTC 2018 §7.2.6: the joint zones as rigid; the pushover of
§7.3.4.2 on the same model).  Head loads at the push's gravity step:
F = 1000 daN along X and P = -5000 daN (vertical).

The column itself is a cantilever from its node: first-order statics give
at its foot N = -P = 5000 (the end force on the element, compression
positive as the engine writes it), a shear of magnitude F and the moment
My = F L = 300000, none at its head.  At the body's point the moment is
that of the head loads about it, r = head - body point:
My = rz Fx - rx Fz.
  - body e = 100 below the node: r = (0, 0, L + e): My = F (L + e) = 400000;
  - body e = 60 beside it (the node at +X from the point): r = (60, 0, L):
    My = F L - 60 P = 600000.
The foot's end forces carried over the arm give the same: |M| + |V| ez +
|N| ex.  Hung from the body's point instead (no arm) the column would be
L + e long (foot moment 400000) or askew.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover.cpp",)

L, F, P = 300.0, 1000.0, -5000.0
N_piede = -P
M_piede = F * L
print("foot of the column: N = %.0f, |V| = %.0f, My = %.0f daN cm" % (N_piede, F, M_piede))
atteso("N al piede", N_piede, 5000, 1e-6)
atteso("M al piede", M_piede, 300000, 1e-6)
for ex, ez in ((0.0, 100.0), (60.0, 0.0)):
    rx, rz = ex, L + ez
    My = rz * F - rx * P
    dal_piede = M_piede + F * ez + abs(P) * ex
    print("arm (%.0f, %.0f): moment at the body's point %.0f (from the foot's forces %.0f)"
          % (ex, ez, My, dal_piede))
    atteso("momento al punto del corpo", My, [400000, 600000], 1e-6)
