#!/usr/bin/env python3
"""Lateral stiffness of the one-storey portal whose beam is hinged to the
left column, with rigid end zones and a rigid floor, elastic (timber members
of E = 300 000 daN/cm2, no gravity load): the first point of its capacity
curve, base shear over the floor's displacement (test_pushover.cpp:
PortaleConCernieraNellaZonaRigidaPrimoPuntoDellaCurva).

Portal L = 500, h = 300 cm, fixed feet; columns 40 x 60 (I = 40 * 60^3 / 12),
beam 30 x 50 (I = 30 * 50^3 / 12), Euler-Bernoulli members; rigid end zones
as the linear model gives them (NTC 2018 §7.2.6, the joint panel taken
rigid): each column's top c = 25, each beam end b = 30. The floor ties the
heads' displacement along X; the release node of the hinge is a node of its
own, which no floor ties.

Displacement method on the nodes' (u, w, theta), the floor's tie by
elimination, the other freedoms condensed. Three models of the hinge:
- the linear model: the beam's end rotation released at the end of its zone;
- the pushover's release segment within the zone: rigid over b - Ls,
  elastic over Ls = 1 % of the flexible length (at most 1 cm), the hinge at
  its release node at b, the beam from there (the test's figure);
- as the pushover had it before: the segment past the zone, the hinge at
  b + Ls.
"""
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover.cpp",)

E = 300000.0
L, h = 500.0, 300.0
c, b = 25.0, 30.0
Ic = 40 * 60.0 ** 3 / 12
It = 30 * 50.0 ** 3 / 12
Ac, At = 40 * 60.0, 30 * 50.0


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


def braccio(r):
    return np.array([[1, 0, -r[1]], [0, 1, r[0]], [0, 0, 1]])


def condensa(k, rilasciati):
    if not rilasciati:
        return k
    r = list(rilasciati)
    t = [i for i in range(6) if i not in r]
    kc = np.zeros((6, 6))
    kc[np.ix_(t, t)] = k[np.ix_(t, t)] - k[np.ix_(t, r)] @ np.linalg.inv(k[np.ix_(r, r)]) @ k[np.ix_(r, t)]
    return kc


def rigidezza_laterale(modello):
    """modello: 'lineare', 'nella zona' or 'oltre la zona'."""
    xy = [(0, 0), (L, 0), (0, h), (L, h)]
    membri = [(0, 2, Ac, Ic, 0, c, ()), (1, 3, Ac, Ic, 0, c, ())]
    Ls = min(1.0, 0.01 * (L - 2 * b))
    if modello == "lineare":
        membri.append((2, 3, At, It, b, b, (2,)))
    else:
        d = b if modello == "nella zona" else b + Ls
        xy.append((d, h))
        membri.append((2, 4, At, It, d - Ls, 0, (5,)))
        membri.append((4, 3, At, It, 0, b, ()))
    n = len(xy)
    K = np.zeros((3 * n, 3 * n))
    for i, j, A, I, za, zb, rel in membri:
        dx, dy = xy[j][0] - xy[i][0], xy[j][1] - xy[i][1]
        l = np.hypot(dx, dy)
        cx, sx = dx / l, dy / l
        R = np.array([[cx, sx, 0], [-sx, cx, 0], [0, 0, 1]])
        T = np.zeros((6, 6))
        T[:3, :3] = R @ braccio((cx * za, sx * za))
        T[3:, 3:] = R @ braccio((-cx * zb, -sx * zb))
        k = condensa(rigidezza(A, I, l - za - zb), rel)
        gi = [3 * i, 3 * i + 1, 3 * i + 2, 3 * j, 3 * j + 1, 3 * j + 2]
        K[np.ix_(gi, gi)] += T.T @ k @ T
    # Free freedoms: the heads' and the release node's; the floor's tie
    # u(3) = u(2) by elimination: the first reduced freedom is the floor's u.
    liberi = list(range(6, 3 * n))
    C = np.zeros((3 * n, len(liberi) - 1))
    C[6, 0] = C[9, 0] = 1
    col = 1
    for g in liberi:
        if g in (6, 9):
            continue
        C[g, col] = 1
        col += 1
    Kr = C.T @ K @ C
    # Condense all but the floor's u.
    k00 = Kr[0, 0] - Kr[0, 1:] @ np.linalg.solve(Kr[1:, 1:], Kr[1:, 0])
    return k00


kl = rigidezza_laterale("lineare")
kz = rigidezza_laterale("nella zona")
ko = rigidezza_laterale("oltre la zona")
print("K linear %.4f, segment within the zone %.4f, hinge past the zone %.4f daN/cm" % (kl, kz, ko))
print("  within the zone - linear: %.2e; past the zone - linear: %.2e (relative)" % (kz / kl - 1, ko / kl - 1))
atteso("rigidezza laterale, cerniera a fine zona", kz, 65261.8588, 1e-3)
# The figure before, which the test's comment states.
assert abs(ko - 65372.0990) < 1e-3, ko
