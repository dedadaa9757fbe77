#!/usr/bin/env python3
"""Hand figures of the 3D editor's height alignment and arch split
(test_quote_archi_mod3d.cpp).

Framed example: fixed lines 1 2 3 / 4 5 6 / 7 8 9 row by row, bays 500 cm
along x and 450 cm along y, storeys of 320 cm; the columns of a storey run
from the level below to its own, so a storey-2 column starts at 320 cm.

Height alignment ("Modifica quote lineare"): the values follow a straight
line from the first element's to the last one's; an element between them
takes the value at its plan position projected on the line joining the
first and the last (t = (P - P1).(Pn - P1) / |Pn - P1|^2, v = v1 + t (vn - v1)).
A top level ("Quota") is the column's base level plus its height, so the
height written is the level less the base.

Arch split: the circle through the member's two ends A, B and the point C
that lies dx along the member from the chosen end and dz off it along the
member's local z (vertical plane through the member). In the member's
plane (s along A->B, h along z) the centre is (L/2, k) with
k = ((sC - L/2)^2 + hC^2 - L^2/4) / (2 hC), radius R = sqrt(L^2/4 + k^2);
n parts at equal angles along the arc through C, each piece a chord
2 R sin(theta/2n). With a longest part the parts are ceil(arc / step).
"""
import math
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_quote_archi_mod3d.cpp", "tests/modeleditor/ui/test_frame_allinea_quote.cpp")

bx, by, h = 500.0, 450.0, 320.0


def filo(n):
    r, c = divmod(n - 1, 3)
    return np.array([c * bx, r * by])


def allinea(fili, v1, vn):
    a, b = filo(fili[0]), filo(fili[-1])
    d = b - a
    return [v1 + np.dot(filo(f) - a, d) / np.dot(d, d) * (vn - v1) for f in fili]


# Column heights of storey 1 on lines 1, 2, 6 from 300 to 400 cm: line 2
# projects at 500*1000 / (1000^2 + 450^2) of the way.
v = allinea([1, 2, 6], 300.0, 400.0)
atteso("altezza filo 2", v[1], 341.580, 5e-4)
# the frame's grid shows, and writes, one decimal
atteso("griglia filo 2", round(v[1], 1), 341.6, 1e-9)
# Top levels of storey 2 on lines 4, 5, 6 from 620 to 700: heights less 320.
q = allinea([4, 5, 6], 620.0, 700.0)
atteso("quota filo 5", q[1], 660)
for x in q:
    atteso("altezza", x - h, [300, 340, 380])
# Fixed-line levels of storey 0, picked 1, 2, 3, from 0 to -50.
z = allinea([1, 2, 3], 0.0, -50.0)
atteso("quota filo 2 fondazione", z[1], -25)

# One geometry for the checks and the solver: the node at a column's top
# goes to the column's new top, and the column standing on it keeps its own
# top (two storeys up, 2 h = 640) and takes the rest.
for x in v:
    atteso("nodo in testa", x, [300, 341.580, 400], 5e-4)
    atteso("pilastro sopra", 2 * h - x, [340, 298.420, 240], 5e-4)
# Tops of storey 2: the storey-3 columns end at 3 h = 960.
for x in q:
    atteso("pilastro del piano 3", 3 * h - x, [340, 300, 260])
# Foot of the lines on storey 0 at the level 0 plus the line's level; the
# storey-1 column from there to h.
for x in z:
    atteso("pilastro dal piede", h - x, [320, 345, 370])

# The solver sees it: two 30 x 30 C25/30 columns of a 300 cm storey (lines
# (0, 0) and (500, 0)) aligned from 300 to 350 cm; 10000 daN down on the
# second head shortens it by F L / (E A) (NTC 2018 §11.2.10.3 for Ecm to the
# MPa, as vincoli_carichi_mod3d.py).
Ecm = round(22000.0 * ((25.0 + 8.0) / 10.0) ** 0.3) * 10.0
# (Ecm = 314760 daN/cm²)
# (with two lines the last takes the last value itself)
atteso("altezza allineata", 350.0, 350)
F, A = -10000.0, 900.0
atteso("accorciamento prima", F * 300.0 / (Ecm * A), -0.0105901, 1e-7)
atteso("accorciamento", F * 350.0 / (Ecm * A), -0.0123551, 1e-7)
# A storey raised by 100 cm carries the aligned node with it, offset kept.
atteso("nodo dopo il piano alzato", 350.0 + 100.0, 450)


def arco(L, da_iniziale, dx, dz, n):
    sc = dx if da_iniziale else L - dx
    k = ((sc - L / 2) ** 2 + dz**2 - L**2 / 4) / (2 * dz)
    R = math.hypot(L / 2, k)
    ta = math.atan2(-k, -L / 2)
    norm = lambda t: t % (2 * math.pi)  # noqa: E731
    ccw = norm(math.atan2(-k, L / 2) - ta)
    c = norm(math.atan2(dz - k, sc - L / 2) - ta)
    sweep = ccw if c < ccw else ccw - 2 * math.pi
    punti = [(L / 2 + R * math.cos(ta + sweep * i / n), k + R * math.sin(ta + sweep * i / n)) for i in range(n + 1)]
    return k, R, sweep, punti


# Beam 1-2 of storey 1, (0, 0, 320) to (500, 0, 320): its local z is global Z.
L = bx
k, R, sweep, p = arco(L, True, 250.0, 100.0, 4)
atteso("k", k, -262.5)
atteso("R", R, 362.5)
# the crown at the point given, the ends kept
atteso("chiave x", p[2][0], 250, 1e-9)
atteso("chiave z", h + p[2][1], 420, 1e-9)
atteso("nodo 1 x", p[1][0], 115.3709, 5e-4)
atteso("nodo 1 z", h + p[1][1], 394.0728, 5e-4)
atteso("nodo 3 x", p[3][0], 384.6291, 5e-4)
corda = 2 * R * math.sin(abs(sweep) / 8)
atteso("corda", corda, 137.1030, 5e-4)
for i in range(4):
    atteso("tratto", math.dist(p[i], p[i + 1]), [137.1030, 137.1030, 137.1030, 137.1030], 5e-4)
arco_l = R * abs(sweep)
atteso("lunghezza arco", arco_l, 551.734, 5e-4)
atteso("tratti passo 100", math.ceil(arco_l / 100.0), 6)

# From the final node, 100 cm back along the member and 80 cm down: the
# arch hangs through (400, 240); three parts. (Any circle through both ends
# has its centre over the midspan, so the chosen end only mirrors the point.)
k2, R2, sweep2, p2 = arco(L, False, 100.0, -80.0, 3)
atteso("k finale", k2, 210)
atteso("passa per", math.hypot(400 - L / 2, -80 - k2) - R2, 0, 1e-9)
atteso("nodo 1 x finale", p2[1][0], 156.4148, 5e-4)
atteso("nodo 1 z finale", h + p2[1][1], 217.2032, 5e-4)
atteso("nodo 2 x finale", p2[2][0], 343.5852, 5e-4)
atteso("nodo 2 z finale", h + p2[2][1], 217.2032, 5e-4)

# A raft on storey 0 over lines 1, 2, 5, 4, (0,0) (500,0) (500,450) (0,450),
# its corners' fixed-line levels aligned. The calculation meshes a raft on
# the plane of least squares through its vertices and refuses it when a
# vertex lies more than 1 cm from it; the editor draws the raft through its
# nodes and refuses the same alignments.
pianta = [(0.0, 0.0), (500.0, 0.0), (500.0, 450.0), (0.0, 450.0)]


def scarto_piano(z):
    """Largest |z - (a x + b y + c)| of the least-squares plane."""
    A = np.array([[x, y, 1.0] for x, y in pianta])
    coef, *_ = np.linalg.lstsq(A, np.array(z), rcond=None)
    return float(np.max(np.abs(A @ coef - np.array(z))))


# The cases of PlateaSeguitaOAllineamentoRifiutato: heights of vertices 1,
# 2, 5, 4; accepted when the distance is at most 1 cm.
atteso("vertice 2 a -3", scarto_piano([0, -3, 0, 0]), 0.75, 1e-9)
atteso("vertice 2 a -5", scarto_piano([0, -5, 0, 0]), 1.25, 1e-9)
atteso("lato 1-2 a -30", scarto_piano([-30, -30, 0, 0]), 0, 1e-9)
atteso("tutti a -30", scarto_piano([-30, -30, -30, -30]), 0, 1e-9)
# Across the diagonal: a saddle, whose plane is the mean level -15.
atteso("diagonale 1-5 a -30", scarto_piano([-30, 0, -30, 0]), 15, 1e-9)
# One corner off by h on a rectangle: h / 4 from the plane, so 4 cm is the
# largest single-corner move the calculation still meshes.
atteso("un vertice di 4 cm", scarto_piano([0, -4, 0, 0]), 1.0, 1e-9)


# The plane the calculation meshes an accepted raft on, z = a x + b y + c,
# for the accepted cases (all the raft's inner mesh nodes lie on it; its
# four corners are the model's nodes, at their own heights).
def piano(z):
    A = np.array([[x, y, 1.0] for x, y in pianta])
    coef, *_ = np.linalg.lstsq(A, np.array(z), rcond=None)
    return coef


for z in ([0, -3, 0, 0], [-30, -30, 0, 0], [-30, -30, -30, -30]):
    ca, cb, cc = piano(z)
    atteso("piano a", ca, [-0.003, 0, 0], 1e-9)
    atteso("piano b", cb, [0.00333333333, 0.0666666667, 0], 1e-9)
    atteso("piano c", cc, [-0.75, -30, -30], 1e-9)
