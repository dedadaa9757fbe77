#!/usr/bin/env python3
"""Where the 3D view frame draws a pushover step, by plain geometry.

Reference for test_pushover_vista_frame.cpp. The step is the window tool's
portal (two bays of 500 cm, three storeys of 300 cm in the X-Z plane): the
floors sway 6.0, 7.5 and 8.2 cm along X, the nodes of the middle line sink
0.05 cm, the nodes of the right line 0.10 cm. The frame draws every node at
its position plus ten times its displacement; a member end past the elastic
stage gets a sphere a fifth of the deformed member in from that end:
  c_I = p_I + (p_J - p_I) / 5,   c_J = p_J + (p_I - p_J) / 5.
The control node is drawn at its reference position plus ten times its
displacement. The stage legend starts at (2, 2) and steps 11 px down per
stage met (box 30 x 10, caption at x + 30, y + 10).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

import numpy as np  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover_vista_frame.cpp", "tests/calcrun/ui/test_form_calcolo_vista3d.cpp")

AMPLIFICA = 10.0
L, H = 500.0, 300.0
SWAY = [0.0, 6.0, 7.5, 8.2]


def nodo(p, c):
    return np.array([c * L, 0.0, p * H])


def spostamento(p, c):
    return np.array([SWAY[p], 0.0, -0.05 * c]) if p > 0 else np.zeros(3)


def deformato(p, c):
    return nodo(p, c) + AMPLIFICA * spostamento(p, c)


def cerniere(a, b):
    pa, pb = deformato(*a), deformato(*b)
    return pa + (pb - pa) / 5, pb + (pa - pb) / 5


# Member 1: the left ground column; 2: the middle one; 10: the first-storey
# left beam. Each: the sphere at end I (x, z), then at end J (x, z).
centri = []
for a, b in (((0, 0), (1, 0)), ((0, 1), (1, 1)), ((1, 0), (1, 1))):
    ci, cj = cerniere(a, b)
    centri += [ci[0], ci[2], cj[0], cj[2]]
for v in centri:
    atteso("centro della sfera", v, [12, 60, 48, 240, 512, 59.9, 548, 239.6, 160, 299.9, 460, 299.6], 1e-9)

# The control node: the top storey's middle node at (500, 0, 900).
c = deformato(3, 1)
atteso("nodo di controllo x", c[0], 582, 1e-9)
atteso("nodo di controllo z", c[2], 899.5, 1e-9)

# The legend: stages 3, 4, 5 met.
for i in range(3):
    atteso("legenda y", 2 + 11 * i, [2, 13, 24])
atteso("testo x", 2 + 30, 32)

# A control point of several nodes: the top storey's outer nodes, each at
# its position plus ten times its displacement.
for c in (0, 2):
    p = deformato(3, c)
    atteso("nodo monitorato x", p[0], [82, 1082], 1e-9)
    atteso("nodo monitorato z", p[2], [900, 899], 1e-9)

# The picked member's cylinder: ten faces whose corners lie at the radius
# (12 cm) from the deformed axis of the middle ground column, from (500, 0,
# 0) to (500 + 60, 0, 300 - 0.5).
a, b = deformato(0, 1), deformato(1, 1)
atteso("colonna scelta, estremo J x", b[0], 560, 1e-9)
atteso("colonna scelta, estremo J z", b[2], 299.5, 1e-9)
asse = (b - a) / np.linalg.norm(b - a)
s = np.cross(asse, [0.0, 0.0, 1.0])
s = s / np.linalg.norm(s)
t = np.cross(asse, s)
for k in range(10):
    f = 2 * np.pi * k / 10
    q = a + 12 * (np.cos(f) * s + np.sin(f) * t)
    d = np.linalg.norm(np.cross(q - a, b - a)) / np.linalg.norm(b - a)
    atteso("distanza dall'asse", d, 12, 1e-9)

# A picked sphere is drawn at twice the radius; its cross has three lines
# as long as its diameter.
atteso("raggio della sfera scelta", 2 * 12, 24)
atteso("lunghezza della croce", 2 * 24, 48)

# A sphere is the 3D panel's: a round dot min(r / 2 + 2, 40) pixels wide,
# 3 more when highlighted (the picked one). It is picked within half that
# width even when its image is smaller.
def punto(r, evidenziata):
    return min(r / 2 + 2, 40) + (3 if evidenziata else 0)


atteso("punto della sfera", punto(12, False), 8)
atteso("punto della sfera scelta", punto(24, True), 17)
atteso("raggio di scelta del punto", punto(12, False) / 2, 4)

# A second stored analysis with the sway doubled, drawn on the run's
# model: the middle ground column ends at (500 + 10*12, 0, 300 - 10*0.1);
# its end-J sphere a fifth of the way back towards (500, 0, 0).
pI = nodo(0, 1)
pJ = nodo(1, 1) + AMPLIFICA * 2 * spostamento(1, 1)
cJ = pJ + (pI - pJ) / 5
atteso("sfera J, seconda analisi, x", cJ[0], 596, 1e-9)
atteso("sfera J, seconda analisi, z", cJ[2], 239.2, 1e-9)
