#!/usr/bin/env python3
"""Hand figures of the 3D editor's edits (test_input_mod3d.cpp).

Framed example: bays 500 (x) by 450 (y) cm, storeys of 320 cm, fixed lines
1 2 3 / 4 5 6 / 7 8 9 row by row. Per storey 12 beams; 9 columns on each of
storeys 1..3 entered before the beams; foundation beams on storey 0:
12 + 3 * (9 + 12) = 75 members, 9 nodes per storey.

Node frame: a node on beam 1-2 of storey 1 (ends (0,0,320) and (500,0,320)).
"Dist XY e quota": the plan point at the typed distance from the reference
end towards the other end, at the reference end's height plus "Quota".
"Dist. 3D": the point on the line at the typed 3D distance.

Member split into n equal parts: the n pieces of length L/n, the inner
nodes at the fractions k/n of the segment.

Cantilever: the free end lies on the line from node 1 through node 2 (the
root), L beyond node 2. Direction node 100 cm behind the head of column 5
(500, 450, 960) at 30 degrees in plan.

Window over the bay of lines 1, 2, 5, 4 in plan: the members both of whose
ends lie inside: the bay's 4 side beams on each of the 4 levels (0..3) and
the columns of its 4 lines on storeys 1..3.

Load from an area (one-way panel between two parallel beams): each beam
carries the load of half the span, q * s / 2 per metre; the two together
carry q times the panel's area.
"""
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_input_mod3d.cpp", "tests/modeleditor/ui/test_frame_nodo.cpp")

bx, by, h = 500.0, 450.0, 320.0
atteso("aste esempio", 12 + 3 * (9 + 12), 75)
atteso("aste dopo la divisione", 75 + 1, 76)
atteso("tratto 1", 200.0, 200)
atteso("tratto 2", bx - 200.0, 300)

pi = np.array([0.0, 0.0, h])
pf = np.array([bx, 0.0, h])


def verso(r, o, d):
    u = (o - r) / np.linalg.norm(o - r)
    return r + d * u


p = verso(pi, pf, 350.0)
atteso("dxy da iniziale x", p[0], 350)
p = verso(pf, pi, 120.0)
atteso("dxy da finale x", p[0], 380)
atteso("quota da finale", h - 40.0, 280)
atteso("dist 3d x", verso(pi, pf, 125.0)[0], 125)
q = np.array([250.0, 30.0, 300.0])
atteso("dist xy letta", np.hypot(q[0] - pi[0], q[1] - pi[1]), 251.794, 5e-4)
atteso("quota letta", q[2] - pi[2], -20)

diag = np.hypot(bx, by)
atteso("diagonale", diag, 672.681, 5e-4)
atteso("terzo di diagonale", diag / 3, 224.227, 5e-4)
atteso("aste dopo la diagonale", 76, 76)
atteso("nuova asta", 21 + 1, 22)
atteso("aste dopo 3 tratti", 76 + 2, 78)
atteso("nodi dopo 3 tratti", 9 + 2, 11)
n1 = np.array([bx, by]) / 3
atteso("primo nodo x", n1[0], 166.667, 5e-4)
atteso("primo nodo y", n1[1], 150)

testa = np.array([bx, by, 3 * h])
atteso("quota testa", testa[2], 960)
a = np.radians(30.0)
u = np.array([np.cos(a), np.sin(a), 0.0])
dietro = testa - 100.0 * u
atteso("filo di direzione x", dietro[0], 413.397, 5e-4)
atteso("filo di direzione y", dietro[1], 400)
e = testa + 150.0 * u
atteso("estremo x", e[0], 629.904, 5e-4)
atteso("estremo y", e[1], 525)
e2 = testa + 200.0 * u
atteso("estremo a 200 x", e2[0], 673.205, 5e-4)
atteso("estremo a 200 y", e2[1], 550)
# edge case: node 1 at (0, 0, 0), root at (0, 0, 300), L = 100
atteso("mensola verticale z", 300.0 + 100.0, 400)
atteso("nodi piano 3 col filo in più", 9 + 1, 10)

campata_travi = 4 * 4
campata_pilastri = 4 * 3
atteso("aste nella finestra", campata_travi + campata_pilastri, 28)
atteso("aste rimaste", 75 - 28, 47)

atteso("master x", np.mean([0, bx, 0, bx]), 250)
atteso("master y", np.mean([0, 0, by, by]), 225)

q_area, s_luce, l_trave = 200.0, 4.0, 5.0
quota = q_area * s_luce / 2
atteso("quota per trave", quota, 400)
atteso("carico del pannello", q_area * s_luce * l_trave, 4000)
atteso("somma sulle travi", 2 * quota * l_trave, 4000)

# pick: the node follows the cursor 3 cm off the beam's axis at x = 260; it
# stays on the axis (within 5 cm with "Spezza asta solo su asse"), so the
# second piece runs from 260 to 500.
atteso("nodo sul suo asse x", 260.0, 260)
atteso("secondo tratto dopo lo spostamento", bx - 260.0, 240)
atteso("aste dopo la cancellazione di una", 75 - 1, 74)
atteso("punto sotto il cursore", 150.0, 150)

# window with "Cancella multiplo" of the nodes over the same bay: of two
# nodes placed on beams 1-2 (x = 200) and 2-3 (x = 700) of storey 1 only the
# first lies inside; its beam is whole again.
atteso("nodi piano 1 con due nodi", 9 + 2, 11)
atteso("nodi piano 1 dopo la finestra", 11 - 1, 10)
atteso("aste con due nodi", 75 + 2, 77)
atteso("aste dopo la finestra", 77 - 1, 76)
atteso("nodo rimasto x", 700.0, 700)
# node frame in the window: 100 cm from the initial end of beam 1-2
atteso("nodo a 100 cm", 100.0, 100)
