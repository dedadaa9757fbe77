#!/usr/bin/env python3
"""The one-storey portal with rigid end zones, elastic (timber members of
E = 300 000 daN/cm2): its gravity axial forces, which the pushover's linear
pre-run reads, and its lateral stiffness, the initial slope of the capacity
curve (test_pushover.cpp: PortaleConZoneRigideComeIlModelloLineare).

Portal L = 500, h = 300 cm, fixed feet, 5000 daN on each head; columns 40 x 60
(A = 2400, I = 40 * 60^3 / 12), beam 30 x 50 (A = 1500, I = 30 * 50^3 / 12),
Euler-Bernoulli members with their axial stiffness. Rigid end zones as the
linear model gives them (NTC 2018 §7.2.6, the joint panel taken rigid; the
flexible length runs between the faces): each column's top c = 25 (half the
beam's depth), each beam end b = 30 (half the column's depth). Each zone's
load goes to its node as a force and the moment of its arm (half the zone).

1. Gravity: q = -10 daN/cm on the beam, g = -2 daN/cm along each column.
   The frame is solved by the displacement method (rigid arms transform the
   flexible ends' freedoms to the nodes'), without and with a rigid floor
   binding the heads' horizontal displacements (NTC 2018 §7.2.6).
   Columns by statics: N at the foot P + q L / 2 + g h, at the flexible top
   P + q L / 2 + g c (the top zone's load goes to the head).
2. Lateral stiffness (NTC 2018 §7.3.4.2: the capacity curve's initial branch
   is the elastic frame's): 1 daN on each head, floor on. Closed form by the
   slope-deflection method (inextensible members, antisymmetric sway, equal
   head rotations theta):
     column (EIc / hc, hc = h - c): chord of its flexible part Df = D + c theta,
       Mi = 2k(theta + 3Df/hc), Mj = 2k(2 theta + 3Df/hc), Hj = (Mi + Mj)/hc,
       moment at the head Mj + c Hj;
     beam (EIb / Lb, Lb = L - 2b): moment at the joint 6 kb theta (1 + 2b/Lb)^2;
     head: Hj = 1, Mj + c Hj + 6 kb theta (1 + 2b/Lb)^2 = 0.
   The matrix method with the axial stiffness gives the test's figure; with
   the axial stiffness made 1e8 times larger it meets the closed form.
"""
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover.cpp",)

E = 300000.0
L, h = 500.0, 300.0
P = -5000.0
q, g = -10.0, -2.0
c, b = 25.0, 30.0
Ac, Ic = 40 * 60.0, 40 * 60.0 ** 3 / 12
At, It = 30 * 50.0, 30 * 50.0 ** 3 / 12

xy = [(0, 0), (L, 0), (0, h), (L, h)]


def rigidezza(A, I, l):
    k = np.zeros((6, 6))
    ea, ei = E * A / l, E * I / l ** 3
    k[np.ix_([0, 3], [0, 3])] = ea * np.array([[1, -1], [-1, 1]])
    idx = [1, 2, 4, 5]
    k[np.ix_(idx, idx)] = ei * np.array([[12, 6 * l, -12, 6 * l],
                                         [6 * l, 4 * l * l, -6 * l, 2 * l * l],
                                         [-12, -6 * l, 12, -6 * l],
                                         [6 * l, 2 * l * l, -6 * l, 4 * l * l]])
    return k


def arm(r):
    """Global freedoms (u, w, theta) of a node to those of a point at r from it."""
    return np.array([[1, 0, -r[1]], [0, 1, r[0]], [0, 0, 1]])


def risolvi(impalcato, carichi, assiale=1.0):
    # (i, j, A, I, zone at i, zone at j, load along the axis, load across)
    membri = [(0, 2, Ac, Ic, 0, c, g, 0), (1, 3, Ac, Ic, 0, c, g, 0), (2, 3, At, It, b, b, 0, q)]
    K = np.zeros((12, 12))
    F = np.zeros(12)
    if carichi:
        F[7] += P
        F[10] += P
    else:
        F[6] += 1.0
        F[9] += 1.0
    dati = []
    for i, j, A, I, zi, zj, wa, wt in membri:
        dx, dy = xy[j][0] - xy[i][0], xy[j][1] - xy[i][1]
        l = np.hypot(dx, dy)
        cx, sx = dx / l, dy / l
        lf = l - zi - zj
        R = np.array([[cx, sx, 0], [-sx, cx, 0], [0, 0, 1]])
        T = np.zeros((6, 6))
        T[:3, :3] = R @ arm((cx * zi, sx * zi))
        T[3:, 3:] = R @ arm((-cx * zj, -sx * zj))
        k = rigidezza(A * assiale, I, lf)
        f0 = np.zeros(6)
        if carichi:
            # Fixed-end forces on the flexible part (local x along, y across;
            # the gravity load is global -y: along a column, across the beam).
            f0 = np.array([wa * lf / 2, wt * lf / 2, wt * lf * lf / 12, wa * lf / 2, wt * lf / 2, -wt * lf * lf / 12])
        gi = [3 * i, 3 * i + 1, 3 * i + 2, 3 * j, 3 * j + 1, 3 * j + 2]
        K[np.ix_(gi, gi)] += T.T @ k @ T
        F[gi] += T.T @ f0
        if carichi:
            # The zones' loads to their nodes (global: the load per length
            # along y of the member's direction times the zone).
            w = np.array([0.0, wa * sx + wt * cx])
            for nodo, z, verso in ((i, zi, 1), (j, zj, -1)):
                if z > 0:
                    Fz = w * z
                    rx, ry = verso * cx * z / 2, verso * sx * z / 2
                    F[3 * nodo:3 * nodo + 2] += Fz
                    F[3 * nodo + 2] += rx * Fz[1] - ry * Fz[0]
        dati.append((gi, T, k, f0))
    liberi = list(range(6, 12))
    if impalcato:
        C = np.eye(12)[:, [k for k in liberi if k != 9]]
        C[9, liberi.index(6)] = 1
        d = C @ np.linalg.solve(C.T @ K @ C, C.T @ F)
    else:
        d = np.zeros(12)
        d[liberi] = np.linalg.solve(K[np.ix_(liberi, liberi)], F[liberi])
    forze = []
    for gi, T, k, f0 in dati:
        s = k @ (T @ d[gi]) - f0
        forze.append((-s[0], s[3]))  # axial force at end I and at end J, tension positive
    return d, forze


# 1. Gravity.
_, senza = risolvi(False, True)
_, con = risolvi(True, True)
Nb = senza[2][1]
print("no floor: beam N %.4f / %.4f daN; floor: %.3e" % (senza[2][0], Nb, con[2][1]))
atteso("sforzo normale trave senza impalcato, zone rigide", Nb, -1025.9574, 1e-4)
atteso("sforzo normale trave nell'impalcato, zone rigide", con[2][1], 0.0, 1e-6)
piede, testa = P + q * L / 2 + g * h, P + q * L / 2 + g * c
for forze in (senza, con):
    assert abs(forze[0][0] - piede) < 1e-6 and abs(forze[0][1] - testa) < 1e-6, forze[0]
atteso("sforzo normale pilastro al piede", piede, -8100.0, 1e-9)
atteso("sforzo normale pilastro in testa", testa, -7550.0, 1e-9)
# Were the zones' loads lost (the beam loaded on its flexible length only)
# and the columns' loads reversed, the column's foot would read:
print("foot without the zones' loads, column load reversed: %.1f" % (P + q * (L - 2 * b) / 2 - g * h))

# 2. Lateral stiffness, floor on.
d, _ = risolvi(True, False)
K = 2.0 / d[6]
hc, Lb = h - c, L - 2 * b
kc, kb = E * Ic / hc, E * It / Lb
# Unknowns theta, D: Hj = 1 and the head's moment balance.
# Mi + Mj = 2kc(3 theta + 6 Df/hc); Hj = (Mi + Mj) / hc; Df = D + c theta.
A = np.array([[2 * kc * (3 + 6 * c / hc) / hc, 2 * kc * 6 / hc / hc],
              [2 * kc * (2 + 3 * c / hc) + c * 2 * kc * (3 + 6 * c / hc) / hc + 6 * kb * (1 + 2 * b / Lb) ** 2,
               2 * kc * 3 / hc + c * 2 * kc * 6 / hc / hc]])
theta, D = np.linalg.solve(A, [1.0, 0.0])
K_chiusa = 2.0 / D
d_inest, _ = risolvi(True, False, 1e8)
assert abs(2.0 / d_inest[6] / K_chiusa - 1) < 1e-6, (2.0 / d_inest[6], K_chiusa)
print("lateral stiffness %.3f daN/cm (closed form, inextensible %.3f)" % (K, K_chiusa))
atteso("rigidezza laterale iniziale, zone rigide", K, 105618.703, 1e-3)
