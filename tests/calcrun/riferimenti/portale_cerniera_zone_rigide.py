#!/usr/bin/env python3
"""The one-storey portal with rigid end zones whose beam is hinged to the
left column (and, in the second case, to both), elastic (timber members of
E = 300 000 daN/cm2): the columns' gravity axial forces that the pushover's
pre-run and its gravity step give (test_pushover.cpp:
PortaleConCernieraEZoneRigideComeIlModelloLineare).

Portal L = 500, h = 300 cm, fixed feet, 5000 daN on each head; columns 40 x 60
(A = 2400, I = 40 * 60^3 / 12), beam 30 x 50 (A = 1500, I = 30 * 50^3 / 12),
Euler-Bernoulli members. Rigid end zones as the linear model gives them
(NTC 2018 §7.2.6, the joint panel taken rigid): each column's top c = 25,
each beam end b = 30. q = -10 daN/cm on the beam, g = -2 daN/cm along each
column; each zone's load goes to its node as a force and the moment of its
arm (half the zone), as the linear solver carries it.

Equilibrium: the column feet carry the whole gravity load,
  2 P + q L + 2 g h = -16 200 daN,
whatever the hinges. With both beam ends hinged the frame is symmetric and
each foot carries half of it (-8 100). With the left end alone hinged the
split follows the frame's stiffness: displacement method, the hinge a
release of the rotation (static condensation of the member end).

The pushover puts a released end's hinge on a release node at the end of
the rigid zone, where the linear model releases the end: a short segment
from the head, rigid over b - Ls and elastic over Ls = 1 % of the flexible
length (at most 1 cm), the hinge at b; the beam keeps its whole flexible
length. Solved so (the test's figures), as the linear model (the hinge at
b, no segment: they differ by the segment's 1 cm of elastic beam within
the zone, 0.002 daN) and as the pushover had it before (the segment past
the zone, the hinge at b + Ls: 5.1 daN off the linear model).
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


def condensa(k, f0, rilasciati):
    """The member with the end freedoms `rilasciati` released (no force)."""
    if not rilasciati:
        return k, f0
    r = list(rilasciati)
    t = [i for i in range(6) if i not in r]
    krr_inv = np.linalg.inv(k[np.ix_(r, r)])
    kc = np.zeros((6, 6))
    kc[np.ix_(t, t)] = k[np.ix_(t, t)] - k[np.ix_(t, r)] @ krr_inv @ k[np.ix_(r, t)]
    fc = np.zeros(6)
    fc[t] = f0[t] - k[np.ix_(t, r)] @ krr_inv @ f0[r]
    return kc, fc


def risolvi(cerniere, Ls, nellaZona=True):
    """cerniere: the beam ends hinged (0 left, 1 right); Ls the segment's
    elastic length, within the zone (the hinge at b) or past it (at b + Ls);
    0: the linear model."""
    xy = [(0, 0), (L, 0), (0, h), (L, h)]
    # (i, j, A, I, zone at i, zone at j, load along the axis, across, released end freedoms)
    membri = [(0, 2, Ac, Ic, 0, c, g, 0, ()), (1, 3, Ac, Ic, 0, c, g, 0, ())]
    if Ls == 0:
        # The linear model: the hinges at the beam's flexible ends.
        ril = tuple([2] if 0 in cerniere else []) + tuple([5] if 1 in cerniere else [])
        membri.append((2, 3, At, It, b, b, 0, q, ril))
    else:
        # A release segment from the head (its zone b) to the release node,
        # the hinge at that node; the beam from node to node.
        ni, nj, zi, zj = 2, 3, b, b
        d = b if nellaZona else b + Ls
        if 0 in cerniere:
            xy.append((d, h))
            ni, zi = len(xy) - 1, 0
            membri.append((2, ni, At, It, d - Ls, 0, 0, q, (5,)))
        if 1 in cerniere:
            xy.append((L - d, h))
            nj, zj = len(xy) - 1, 0
            membri.append((nj, 3, At, It, 0, d - Ls, 0, q, (2,)))
        membri.append((ni, nj, At, It, zi, zj, 0, q, ()))
    n = len(xy)
    K = np.zeros((3 * n, 3 * n))
    F = np.zeros(3 * n)
    F[7] += P
    F[10] += P
    dati = []
    for i, j, A, I, za, zb, wa, wt, rel in membri:
        dx, dy = xy[j][0] - xy[i][0], xy[j][1] - xy[i][1]
        l = np.hypot(dx, dy)
        cx, sx = dx / l, dy / l
        lf = l - za - zb
        R = np.array([[cx, sx, 0], [-sx, cx, 0], [0, 0, 1]])
        T = np.zeros((6, 6))
        T[:3, :3] = R @ arm((cx * za, sx * za))
        T[3:, 3:] = R @ arm((-cx * zb, -sx * zb))
        # Local x along, y across; the gravity load is global -y: along a
        # column, across the beam. Fixed-end forces, then the releases.
        f0 = np.array([wa * lf / 2, wt * lf / 2, wt * lf * lf / 12, wa * lf / 2, wt * lf / 2, -wt * lf * lf / 12])
        k, f0 = condensa(rigidezza(A, I, lf), f0, rel)
        gi = [3 * i, 3 * i + 1, 3 * i + 2, 3 * j, 3 * j + 1, 3 * j + 2]
        K[np.ix_(gi, gi)] += T.T @ k @ T
        F[gi] += T.T @ f0
        w = np.array([0.0, wa * sx + wt * cx])
        for nodo, z, verso in ((i, za, 1), (j, zb, -1)):
            if z > 0:
                Fz = w * z
                rx, ry = verso * cx * z / 2, verso * sx * z / 2
                F[3 * nodo:3 * nodo + 2] += Fz
                F[3 * nodo + 2] += rx * Fz[1] - ry * Fz[0]
        dati.append((gi, T, k, f0))
    liberi = list(range(6, 3 * n))
    d = np.zeros(3 * n)
    d[liberi] = np.linalg.solve(K[np.ix_(liberi, liberi)], F[liberi])
    # The feet's vertical reactions: the columns' axial forces at the foot.
    piedi = []
    for gi, T, k, f0 in dati[:2]:
        s = k @ (T @ d[gi]) - f0
        piedi.append(-s[0])
    return piedi


totale = 2 * P + q * L + 2 * g * h
atteso("carico verticale totale", totale, -16200.0, 1e-9)
Ls = min(1.0, 0.01 * (L - 2 * b))
atteso("lunghezza del segmento di rilascio", Ls, 1.0, 1e-12)
for cerniere in ((0,), (0, 1)):
    piedi = risolvi(cerniere, Ls)
    lineare = risolvi(cerniere, 0.0)
    prima = risolvi(cerniere, Ls, nellaZona=False)
    print(cerniere, "feet %.4f %.4f (linear model %.4f %.4f; hinge past the zone %.4f %.4f)"
          % (piedi[0], piedi[1], lineare[0], lineare[1], prima[0], prima[1]))
    assert abs(sum(piedi) - totale) < 1e-6, piedi
    assert all(abs(a - b_) < 1e-6 * abs(totale) for a, b_ in zip(piedi, lineare)), (piedi, lineare)
    atteso("sforzo normale al piede del pilastro sinistro", piedi[0], [-7774.7871, -8100.0], 1e-3)
    atteso("sforzo normale al piede del pilastro destro", piedi[1], [-8425.2129, -8100.0], 1e-3)
    # Before: the release segments' zones lost their load, q b each.
    print("  before: feet short by %.1f daN in all" % (-q * b * len(cerniere)))
