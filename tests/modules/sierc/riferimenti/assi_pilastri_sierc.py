#!/usr/bin/env python3
"""Hand figures of the moment a member's results give for its bending in a
vertical plane (tests/modules/sierc/test_sierc.cpp,
SiercFile.MomentoNelPianoDiOgniDirezione; the examples' column moments of
test_sierc_esempi.cpp follow the same choice).

The solver's member axes: local x from the first node to the second; for a
vertical member local y is global Y and local z = x cross y; otherwise local
y = Z cross x (normalised) and z = x cross y; then y and z turn by the
section angle about x. The nine-value force record holds Mxz (value 5, 0
based), which bends the member in its local x-z plane, deflecting it along
local z, and Mxy (value 7), deflecting it along local y. The program builds
a column with the angle of its section plus 90 degrees (section x along the
global X): an unrotated column bends in the plane of X through Mxy.

Closed form: a cantilever column of height L fixed at its foot, a force H
at its head along X (then along Y): the foot moment is H L in the plane of
the force and nothing in the other.
"""
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)


def assi(pi, pj, angolo):
    ex = np.array(pj, float) - np.array(pi, float)
    ex /= np.linalg.norm(ex)
    Z = np.array([0.0, 0.0, 1.0])
    if abs(ex @ Z) > 1 - 1e-9:
        ey = np.array([0.0, 1.0, 0.0])
    else:
        ey = np.cross(Z, ex)
        ey /= np.linalg.norm(ey)
    ez = np.cross(ex, ey)
    t = math.radians(angolo)
    return math.cos(t) * ey + math.sin(t) * ez, -math.sin(t) * ey + math.cos(t) * ez


def componente(pi, pj, angolo, d):
    ey, ez = assi(pi, pj, angolo)
    return 5 if abs(ez[d]) >= abs(ey[d]) - 1e-12 else 7


L = 320.0
# head to foot as the program meshes a column, section angle 0 and 90;
# a rising one; a beam along X, unrotated and turned on its side.
casi = [
    ((0, 0, L), (0, 0, 0), 90),
    ((0, 0, L), (0, 0, 0), 180),
    ((0, 0, 0), (0, 0, L), 90),
    ((0, 0, 0), (0, 0, L), 0),
]
for pi, pj, ang in casi:
    atteso("componente nel piano di X", componente(pi, pj, ang, 0), [7, 5, 7, 5])
    atteso("componente nel piano di Y", componente(pi, pj, ang, 1), [5, 7, 5, 7])
atteso("trave lungo X, verticale", componente((0, 0, 0), (500, 0, 0), 0, 2), 5)
atteso("trave di costa, verticale", componente((0, 0, 0), (500, 0, 0), 90, 2), 7)

H = 1000.0  # daN
atteso("momento al piede H L (daN cm)", H * L, 320000.0)
print("H L = %.1f daN cm = %.2f kN m" % (H * L, H * L / 1e4))
