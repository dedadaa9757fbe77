#!/usr/bin/env python3
"""The foot moment of a cantilever column whose head is a joint's rigid body
carrying a load off the body's point (test_pushover.cpp:
CorpoRigidoTrasportaIlMomentoDelCarico).

Column 300 cm high, fixed at its foot; the rigid body's point at the
column's top; a node of the body at e along X from it carries the vertical
load P = -5000 daN. The body is rigid, so the column's head takes the force
and its transfer moment about the body's point, M = r x F with
r = (e, 0, 0), F = (0, 0, P): My = rz Fx - rx Fz = -e P. Statics of the
cantilever (no lateral load at the gravity step, first-order): the moment
is the same all along the column, My at the foot = -e P in the engine's
sign (the end force on the element at its end I), the opposite at its
head; the axial force is P at both ends, no shear.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover.cpp",)

P = -5000.0
for e in (100.0, -60.0):
    rx, rz = e, 0.0
    Fx, Fz = 0.0, P
    My = rz * Fx - rx * Fz
    print("e = %+.0f cm: foot moment %.0f daN cm" % (e, My))
    atteso("momento al piede", My, [500000.0, -300000.0], 1e-6)
