#!/usr/bin/env python3
"""Hand figures of the 3D editor's services (test_servizi_mod3d.cpp).

Master node: the plain mean of its slaves' coordinates (the editor draws the
master at the centroid of the slave nodes; their masses do not weigh it).
L-shaped floor at z = 320 cm: slaves at (0, 0), (600, 0), (600, 300),
(0, 900) cm, nodal masses 2, 1, 3, 4 (unequal, not entering the mean).

Real floors of the framed example: bays 500 (x) by 450 (y) cm, three
storeys of 320 cm, 3 x 3 fixed lines; every storey above the foundation is
one real floor, its centroid the mean of its nine nodes.

Distributed load on a member: the seven components are stored per end and
returned as stored for a user action; for the permanent action the two
permanent sets are summed (Qz global, torque), the self weight apart:
rectangular 30 x 50 cm concrete 2500 daN/m3 -> 0.30 * 0.50 * 2500 daN/m.

Pick: the column of fixed line 5 between the foundation and storey 1 is
member 5 of storey 1 (columns are entered before the beams, 9 of them), after
the 12 foundation beams of storey 0: global id 12 + 5, code 2 x 100000 + 17.
"""
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_servizi_mod3d.cpp", "tests/modeleditor/test_comandi_mod3d.cpp")

slave = np.array([[0, 0, 320], [600, 0, 320], [600, 300, 320], [0, 900, 320]], float)
c = slave.mean(axis=0)
atteso("master x", c[0], 300.0)
atteso("master y", c[1], 300.0)
atteso("master z", c[2], 320.0)

bx, by, h = 500.0, 450.0, 320.0
fili = np.array([[bx * i, by * j] for j in range(3) for i in range(3)])
atteso("piani reali", 3, 3)
for s in range(1, 4):
    atteso("piano reale x", fili[:, 0].mean(), 500.0)
    atteso("piano reale y", fili[:, 1].mean(), 450.0)
for s in range(1, 4):
    atteso("piano reale z", h * s, [320.0, 640.0, 960.0])

atteso("peso proprio 30x50", 0.30 * 0.50 * 2500, 375.0)
# The permanent member load shown is G + G2 in each component
# (x global 500 + 0, y local 0 + 200, z global -800 - 200, torque 10 + 5).
atteso("permanente x globale", 500 + 0, 500)
atteso("permanente y locale", 0 + 200, 200)
atteso("permanente z globale", -800 - 200, -1000)
atteso("permanente torcente", 10 + 5, 15)

atteso("codice pilastro filo 5", 2 * 100000 + 12 + 5, 200017)

# Extents: a beam's end adds the corners of a square of half side
# max(B, H) / 2 lowered by H (beams 30 x 50 cm on the foundation level and
# on the outer lines x = 0 and x = 1000 cm).
B, H = 30.0, 50.0
atteso("ingombro z min", 0 - H, -50)
atteso("ingombro x min", 0 - max(B, H) / 2, -25)
atteso("ingombro x max", 2 * bx + max(B, H) / 2, 1025)
atteso("ingombro z max", 3 * h, 960)

# A node on the beam (0, 0, 320)-(500, 0, 320): its distance from the axis
# against the 5 cm of "Spezza asta solo su asse".
a, b = np.array([0, 0, 320.0]), np.array([500, 0, 320.0])
for p in ((250, 3, 320), (250, 8, 320)):
    p = np.array(p, float)
    u = np.dot(p - a, b - a) / np.dot(b - a, b - a)
    d = np.linalg.norm(a + u * (b - a) - p)
    atteso("distanza dall'asse", d, [3, 8])

# The cursor at x = 100 is nearer the first end of the beam (which now ends
# at the node, x = 250), at x = 260 the second.
for x in (100, 260):
    atteso("distanza dal primo estremo meno distanza dal secondo", abs(x - 0) - abs(x - 250), [-50, 250])

# Walls and raft of the walls example in the solid view (geometry, no code
# clause): a wall's two faces lie its thickness apart (core 20 cm,
# perimeter 25 cm), 2 faces + 4 sides; the 50 cm raft centred on its nodes'
# plane reaches half its thickness above and below it.
atteso("facce di una parete piena", 2 + 4, 6)
atteso("spessore parete del nucleo [cm]", 20.0, 20.0)
atteso("spessore parete perimetrale [cm]", 25.0, 25.0)
atteso("mezzo spessore della platea [cm]", 50 / 2, 25)
