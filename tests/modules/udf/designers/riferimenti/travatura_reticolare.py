#!/usr/bin/env python3
"""A Pratt lattice girder 12 m long in 6 panels of 2 m, 1.5 m deep, pinned
at its left bottom node and on a roller at its right one, 5 kN down at
each of its 7 top nodes: the bar forces by the method of joints (each
joint in turn where at most two bars are unknown, sum Fx = 0 and
sum Fy = 0), the reactions by the whole girder's equilibrium, and each
bar's check (EN 1993-1-1: 6.2.3 Nt,Rd = A fy / gM0; 6.3.1.2 chi of the
bar's length between its nodes, lambda = L / i / (pi sqrt(E / fy)), Phi
= 0.5 (1 + alpha (lambda - 0.2) + lambda^2), curve c alpha 0.49;
Nb,Rd = chi A fy / gM1; gM0 = gM1 = 1.05 of NTC 2018).

Nodes: bottom B0..B6 (0 to 6), top T0..T6 (7 to 13); bars in
the test's order: bottom chord, top chord, verticals, diagonals T0-B1,
T1-B2, T2-B3, B3-T4, B4-T5, B5-T6. Chords A 2000 mm², i 30 mm; the web
A 1000 mm², i 20 mm; S275. N in N, tension positive.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_travature.cpp", "tests/modules/udf/test_udf_travature.cpp")

L, h, P = 2000.0, 1500.0, 5000.0
nodi = [(i * L, 0.0) for i in range(7)] + [(i * L, h) for i in range(7)]
B = lambda i: i  # noqa: E731
T = lambda i: 7 + i  # noqa: E731
aste = [(B(i), B(i + 1)) for i in range(6)] + [(T(i), T(i + 1)) for i in range(6)] + \
       [(B(i), T(i)) for i in range(7)] + \
       [(T(0), B(1)), (T(1), B(2)), (T(2), B(3)), (B(3), T(4)), (B(4), T(5)), (B(5), T(6))]
carichi = {T(i): (0.0, -P) for i in range(7)}
# reactions: moments about B0, then vertical and horizontal sums
Ry6 = sum(-fy * nodi[k][0] for k, (fx, fy) in carichi.items()) / (6 * L)
Ry0 = sum(-fy for fx, fy in carichi.values()) - Ry6
Rx0 = -sum(fx for fx, fy in carichi.values())
atteso("Ry sinistra", Ry0, 17500.0, 1e-9)
atteso("Ry destra", Ry6, 17500.0, 1e-9)
esterne = {k: list(v) for k, v in carichi.items()}
esterne.setdefault(B(0), [0.0, 0.0])
esterne[B(0)][0] += Rx0
esterne[B(0)][1] += Ry0
esterne.setdefault(B(6), [0.0, 0.0])
esterne[B(6)][1] += Ry6

N = [None] * len(aste)
while None in N:
    fatto = False
    for j in range(len(nodi)):
        incogn = [k for k, (a, b) in enumerate(aste) if j in (a, b) and N[k] is None]
        if not incogn or len(incogn) > 2:
            continue
        # sum of forces on joint j: tension pulls the joint toward the far node
        sx, sy = esterne.get(j, (0.0, 0.0))
        dirs = []
        for k, (a, b) in enumerate(aste):
            if j not in (a, b):
                continue
            o = b if a == j else a
            dx, dy = nodi[o][0] - nodi[j][0], nodi[o][1] - nodi[j][1]
            l = math.hypot(dx, dy)
            if N[k] is None:
                dirs.append((k, dx / l, dy / l))
            else:
                sx += N[k] * dx / l
                sy += N[k] * dy / l
        if len(dirs) == 1:
            k, cx, cy = dirs[0]
            N[k] = -sx / cx if abs(cx) > abs(cy) else -sy / cy
        else:
            (k1, a1, b1), (k2, a2, b2) = dirs
            det = a1 * b2 - a2 * b1
            if abs(det) < 1e-12:
                continue
            N[k1] = (-sx * b2 + sy * a2) / det
            N[k2] = (-a1 * sy + b1 * sx) / det
        fatto = True
    assert fatto

for k in range(len(aste)):
    atteso("N asta", N[k], [0.0, 16666.667, 26666.667, 26666.667, 16666.667, 0.0,
                            -16666.667, -26666.667, -30000.0, -30000.0, -26666.667, -16666.667,
                            -17500.0, -12500.0, -7500.0, -5000.0, -7500.0, -12500.0, -17500.0,
                            20833.333, 12500.0, 4166.667, 4166.667, 12500.0, 20833.333], 1e-3)

fy, E, gM0, gM1, alfa = 275.0, 210000.0, 1.05, 1.05, 0.49


def chi(Lcr, i):
    lam = Lcr / i / (math.pi * math.sqrt(E / fy))
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + alfa * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


# the top chord's middle bar (9, 30 kN in compression), the end vertical
# (13, 17.5 kN), the end diagonal (20, in tension)
c8 = chi(L, 30.0)
atteso("chi corrente superiore", c8, 0.68230, 1e-5)
atteso("Nb,Rd corrente superiore", c8 * 2000 * fy / gM1, 357396.2, 0.1)
atteso("rapporto asta 9", -N[8] / (c8 * 2000 * fy / gM1), 0.08394, 1e-5)
c13 = chi(h, 20.0)
atteso("chi montante", c13, 0.62216, 1e-5)
atteso("rapporto asta 13", -N[12] / (c13 * 1000 * fy / gM1), 0.10740, 1e-5)
atteso("rapporto asta 20", N[19] / (1000 * fy / gM0), 0.07955, 1e-5)
# the resistances the report prints: the chords' and the web's Nt,Rd, the
# diagonals' chi and Nb,Rd on 2500 mm
atteso("Nt,Rd corrente", 2000 * fy / gM0, 523809.52, 0.01)
atteso("Nt,Rd anima", 1000 * fy / gM0, 261904.76, 0.01)
c20 = chi(math.hypot(L, h), 20.0)
atteso("chi diagonale", c20, 0.33484, 1e-5)
atteso("Nb,Rd diagonale", c20 * 1000 * fy / gM1, 87695.8, 0.1)
