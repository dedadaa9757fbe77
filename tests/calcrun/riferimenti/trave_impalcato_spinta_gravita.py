#!/usr/bin/env python3
"""The gravity axial force of the one-storey portal's beam with and without
its rigid floor, and the beam hinge's moment at each (test_pushover.cpp:
NodoFuoriDaiCorpiRigidiTenutoDalSuoImpalcato, and
NodiDelCorpoRigidoLegatiNelCalcoloDegliSforziNormali, where each head is a
rigid joint tying the column's head and the beam's end, coincident: the
same frame, the same figures).

Portal L = 500, h = 300 cm, fixed feet, 5000 daN on each head and a uniform
gravity load q = 10 daN/cm on the beam. The linear pre-run of the pushover
reads the members' gravity axial forces on the elastic frame (uncracked
concrete, E = 300 000 daN/cm2, Euler-Bernoulli members with their axial
stiffness): columns 40 x 60 (A = 2400 cm2, I = 40 * 60^3 / 12), beam 30 x 50
(A = 1500 cm2, I = 30 * 50^3 / 12). The frame is solved here by the
displacement method by hand (three members, two free joints, nine unknowns).

1. No rigid floor: the beam's load spreads the heads and the fixed feet hold
   them, so the beam carries the portal's thrust H in compression:
   N = -H. Its hinges are then read at the push's axial force anyway.
2. A rigid floor binding both heads (NTC 2018 §7.2.6: the floor keeps their
   plan distance): the beam's elongation is (u4 - u3) / L = 0, so N = 0
   whatever the thrust; the floor carries it. A head kept out of any rigid
   body (a joint's rigid zone) is still bound to its floor: N = 0 too.
   The beam's hinges are read at that gravity force, 0 (NTC 2018 §7.3.4.2,
   Circolare 2019 C8.7.2, EN 1998-3 A.3.2.1: the members' chord and moment
   capacities at the axial force of the gravity loads of the seismic
   combination).

The hinge moment of the beam section at both forces, by strain compatibility
(NTC 2018 §4.1.2.1.2: parabola-rectangle concrete, elastic-perfectly
plastic steel, the ultimate strain at the top fibre), from
trave_portale_sforzo_normale.momento_ultimo: had the pre-run left a head of
the floor free, the floor's beam would have been read at -H, a moment the
floor's held beam does not have.
"""
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover.cpp",)

E = 300000.0
L, h = 500.0, 300.0
q = -10.0       # daN/cm, down
P = -5000.0     # daN on each head
Ac, Ic = 40 * 60.0, 40 * 60.0 ** 3 / 12
At, It = 30 * 50.0, 30 * 50.0 ** 3 / 12

# Joints: 0 and 1 the feet (fixed), 2 and 3 the heads; freedoms u, w, theta.
xy = [(0, 0), (L, 0), (0, h), (L, h)]
membri = [(0, 2, Ac, Ic, 0.0), (1, 3, Ac, Ic, 0.0), (2, 3, At, It, q)]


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


def risolvi(impalcato, rigido=1.0):
    K = np.zeros((12, 12))
    F = np.zeros(12)
    F[2 * 3 + 1] += P
    F[3 * 3 + 1] += P
    dati = []
    for i, j, A, I, w in membri:
        A *= rigido
        dx, dy = xy[j][0] - xy[i][0], xy[j][1] - xy[i][1]
        l = np.hypot(dx, dy)
        c, s = dx / l, dy / l
        T = np.zeros((6, 6))
        for b in (0, 3):
            T[b:b + 3, b:b + 3] = [[c, s, 0], [-s, c, 0], [0, 0, 1]]
        k = rigidezza(A, I, l)
        # Fixed-end forces of a uniform load across the member (local y).
        wy = w * c  # the load is vertical; the beam is horizontal
        f0 = np.array([0, wy * l / 2, wy * l * l / 12, 0, wy * l / 2, -wy * l * l / 12])
        g = [3 * i, 3 * i + 1, 3 * i + 2, 3 * j, 3 * j + 1, 3 * j + 2]
        K[np.ix_(g, g)] += T.T @ k @ T
        F[g] += T.T @ f0
        dati.append((g, T, k, f0))
    liberi = list(range(6, 12))
    if impalcato:
        # The floor binds the heads' horizontal displacements: u3 = u2.
        C = np.eye(12)[:, [k for k in liberi if k != 9]]
        C[9, liberi.index(6)] = 1
        Kr, Fr = C.T @ K @ C, C.T @ F
        d = C @ np.linalg.solve(Kr, Fr)
    else:
        d = np.zeros(12)
        d[liberi] = np.linalg.solve(K[np.ix_(liberi, liberi)], F[liberi])
    g, T, k, f0 = dati[2]
    s = k @ (T @ d[g]) - f0
    gc, Tc, kc, f0c = dati[0]
    sc = kc @ (Tc @ d[gc]) - f0c
    return s[3], sc[3]  # axial forces at end J (beam, first column), tension positive


H = -risolvi(False)[0]
# The displacement method against the closed form of the fixed-base portal
# with inextensible members (Kleinlogel's frame tables): H = q L^2 / (4 h (2 + k)),
# k = (It / L) / (Ic / h).
k = (It / L) / (Ic / h)
H_chiusa = abs(q) * L * L / (4 * h * (2 + k))
H_inestensibile = -risolvi(False, 1e6)[0]
assert abs(H_inestensibile / H_chiusa - 1) < 1e-4, (H_inestensibile, H_chiusa)
print("inextensible members: H = %.1f daN, closed form %.1f daN" % (H_inestensibile, H_chiusa))
N0, Ncol_impalcato = risolvi(True)
Ncol = risolvi(False)[1]
print("no floor: beam N = %.1f daN (thrust H = %.1f); floor: N = %.3f daN" % (-H, H, N0))
atteso("sforzo normale trave senza impalcato, carico sulla trave", -H, -905.4, 0.5)
atteso("sforzo normale trave nell'impalcato", N0, 0.0, 1e-6)
# The columns: their heads' loads and half the beam's, P + q L / 2, by
# statics of the symmetric frame, with or without the floor.
print("column N = %.2f daN (floor %.2f), statics %.2f" % (Ncol, Ncol_impalcato, P + q * L / 2))
atteso("sforzo normale pilastro", Ncol, -7500.0, 0.5)
assert abs(Ncol_impalcato - Ncol) < 1e-6

import trave_portale_sforzo_normale as portale  # noqa: E402

mb0, mbH = portale.Mb(0.0), portale.Mb(-H)
print("beam hinge: Mb(0) = %.0f daN cm, Mb(-H) = %.0f daN cm (+%.1f %%)" % (mb0, mbH, 100 * (mbH / mb0 - 1)))
