#!/usr/bin/env python3
"""The bill's weight of one inserted plate holding a beam's group and a
brace's group at a timber column's node, by hand. Lengths in mm, weights
in kg, steel 7850 kg/m3 (EN 1991-1-1 Table A.4).

The node (GL24h 120 x 240 members, the column 120 along the beam): the
beam's end 10 mm clear of the column's face, 60 + 10 = 70 mm from the
node; a brace rising at 45 degrees in the plate's plane, its end cut
square where its lower edge clears the beam's top (half depth 120) by the
same 10 mm: (120 + 120 sin 45) / sin 45 + 10 = 299.71 mm from the node
(EN 1995-1-1 8.5, its group then laid out on the cut end).

Each group's part of the plate in its member's frame (along the axis from
the member's end, across it from the axis, the rows from the member's
upper edge): across from h/2 - a4,t + e2 down to h/2 - a4,t - (rows - 1)
a2 - e2; along from past the last fastener by e1 (a3,t + (n - 1) a1 + e1)
back to the member's end, the beam's back to the node. The plate is one:
the convex hull of the node and the two groups' parts, its area by the
shoelace formula. Layouts as the designer laid them (EN 1995-1-1 Table
8.4 least spacings for bolts M12 and dowels d 12):
- beam: 6 x 2 bolts, a1 36, a2 156, a3,t 84, a4,t 48, e1 = e2 = 20;
- brace: 1 x 2, a2 168, a3,t 84, a4,t 36, e1 = e2 = 20;
plate 8 mm thick.
Billed one rectangle a group, the two overlap by the node and the plate
weighs more than it is.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp",)

RHO = 7850.0
T = 8.0
H = 240.0
s45 = math.sin(math.radians(45))
taglio = (120 + 120 * s45) / s45 + 10
atteso("taglio del controvento dal nodo", taglio, 299.71, 0.005)


def parte(origine, asse, a1, n, a2, righe, a3, a4t, e1, e2, dal_nodo):
    su = H / 2 - a4t + e2
    giu = H / 2 - a4t - (righe - 1) * a2 - e2
    indietro = -(origine[0] * asse[0] + origine[1] * asse[1]) if dal_nodo else 0.0
    fine = a3 + (n - 1) * a1 + e1
    normale = (-asse[1], asse[0])
    return [(origine[0] + l * asse[0] + t * normale[0], origine[1] + l * asse[1] + t * normale[1])
            for l in (indietro, fine) for t in (su, giu)]


trave = parte((70, 0), (1, 0), 36, 6, 156, 2, 84, 48, 20, 20, True)
u = (s45, s45)
controvento = parte((taglio * u[0], taglio * u[1]), u, 0, 1, 168, 2, 84, 36, 20, 20, False)


def inviluppo(punti):
    # Gift wrapping, counter-clockwise.
    p = sorted(set(punti))
    h = [p[0]]
    while True:
        q = p[0] if p[0] != h[-1] else p[1]
        for r in p:
            c = (q[0] - h[-1][0]) * (r[1] - h[-1][1]) - (q[1] - h[-1][1]) * (r[0] - h[-1][0])
            if c < 0 or (abs(c) < 1e-9 and math.dist(h[-1], r) > math.dist(h[-1], q)):
                q = r
        if q == h[0]:
            return h
        h.append(q)


def area(poli):
    return 0.5 * abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(poli, poli[1:] + poli[:1])))


sagoma = inviluppo([(0.0, 0.0)] + trave + controvento)
A = area(sagoma)
xs, ys = [x for x, _ in sagoma], [y for _, y in sagoma]
atteso("ingombro lungo x", max(xs) - min(xs), 359.0, 0.01)
atteso("ingombro lungo z", max(ys) - min(ys), 463.0, 0.01)
peso = atteso("piastra del nodo (kg)", A * T * 1e-9 * RHO, 8.0601113, 1e-6)
# One rectangle a group, as billed before.
r_trave = atteso("rettangolo della trave (kg)", (70 + 284) * (156 + 40) * T * 1e-9 * RHO, 4.3573152, 1e-6)
r_contr = atteso("rettangolo del controvento (kg)", (taglio + 104) * (168 + 40) * T * 1e-9 * RHO, 5.2733644, 1e-6)
atteso("peso in più dei due rettangoli (kg)", r_trave + r_contr - peso, 1.5705683, 1e-6)
