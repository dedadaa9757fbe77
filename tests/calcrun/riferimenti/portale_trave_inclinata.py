#!/usr/bin/env python3
"""A one-bay portal whose beam rises from the left head to the taller right
one, elastic (timber members of E = 300 000 daN/cm2): the gravity state that
the pushover's pre-run and its gravity step give (test_pushover.cpp:
TraveInclinataCaricoVerticaleProiettato).

Columns 40 x 60 (A = 2400, I = 40 * 60^3 / 12) of h1 = 300 and h2 = 400 cm,
fixed feet; the beam 30 x 50 (A = 1500, I = 30 * 50^3 / 12) from (0, 300) to
(500, 400): l = sqrt(500^2 + 100^2), sin a = 100 / l. 5000 daN on each head;
g = -2 daN/cm along each column; on the beam q = -10 daN/cm vertical per unit
length of the member, as the linear solver reads a member's load in global
axes (its components on the member's axes): along the axis q sin a, across
it q cos a (NTC 2018 §2.5.3: the loads of the seismic combination, here the
permanent ones). Displacement method, Euler-Bernoulli members with their
axial stiffness; the member end forces acting on each member in its own
axes (x along, y across, y upwards for the beam).

Equilibrium: the feet carry 2 P + q l + g (h1 + h2). Had the beam's load been
taken across its axis at q (as if the beam were level), the feet would carry
q l cos a of it and a horizontal q l sin a would have come from nowhere.
"""
import math
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover.cpp",)

E = 300000.0
L, h1, h2 = 500.0, 300.0, 400.0
P = -5000.0
q, g = -10.0, -2.0
Ac, Ic = 40 * 60.0, 40 * 60.0 ** 3 / 12
At, It = 30 * 50.0, 30 * 50.0 ** 3 / 12
xy = [(0, 0), (L, 0), (0, h1), (L, h2)]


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


def risolvi(proiettato=True):
    # (i, j, A, I, vertical load per unit length of the member)
    membri = [(0, 2, Ac, Ic, g), (1, 3, Ac, Ic, g), (2, 3, At, It, q)]
    K = np.zeros((12, 12))
    F = np.zeros(12)
    F[7] += P
    F[10] += P
    dati = []
    for i, j, A, I, w in membri:
        dx, dy = xy[j][0] - xy[i][0], xy[j][1] - xy[i][1]
        l = math.hypot(dx, dy)
        cx, sx = dx / l, dy / l
        R = np.array([[cx, sx, 0], [-sx, cx, 0], [0, 0, 1]])
        T = np.zeros((6, 6))
        T[:3, :3] = R
        T[3:, 3:] = R
        # The vertical load on the member's axes: (0, w) . x and (0, w) . y.
        wa, wt = (w * sx, w * cx) if proiettato or i < 2 else (0.0, w)
        f0 = np.array([wa * l / 2, wt * l / 2, wt * l * l / 12, wa * l / 2, wt * l / 2, -wt * l * l / 12])
        k = rigidezza(A, I, l)
        gi = [3 * i, 3 * i + 1, 3 * i + 2, 3 * j, 3 * j + 1, 3 * j + 2]
        K[np.ix_(gi, gi)] += T.T @ k @ T
        F[gi] += T.T @ f0
        dati.append((gi, T, k, f0))
    liberi = list(range(6, 12))
    d = np.zeros(12)
    d[liberi] = np.linalg.solve(K[np.ix_(liberi, liberi)], F[liberi])
    return [k @ (T @ d[gi]) - f0 for gi, T, k, f0 in dati]


l = math.hypot(L, h2 - h1)
s = risolvi()
totale = 2 * P + q * l + g * (h1 + h2)
piedi = [-s[0][0], -s[1][0]]
print("feet %.4f %.4f (sum %.4f of %.4f)" % (piedi[0], piedi[1], sum(piedi), totale))
assert abs(sum(piedi) - totale) < 1e-6
# The feet's horizontal reactions balance: no horizontal load.
assert abs(s[0][1] + s[1][1]) < 1e-6
atteso("carico verticale totale, trave inclinata", totale, -16499.0195, 1e-4)
atteso("sforzo normale al piede del pilastro sinistro", piedi[0], -8273.8252, 1e-3)
atteso("sforzo normale al piede del pilastro destro", piedi[1], -8225.1943, 1e-3)
trave = s[2]
print("beam end forces: N %.4f %.4f, V %.4f %.4f" % (trave[0], trave[3], trave[1], trave[4]))
atteso("sforzo normale della trave in I", -trave[0], -1268.2351, 1e-3)
atteso("sforzo normale della trave in J", trave[3], -268.2351, 1e-3)
# By equilibrium, whatever the members' stiffness (the test's fibre run):
# the beam's ends carry its load's share along its axis and across it.
atteso("forze assiali agli estremi della trave", trave[0] + trave[3], 1000.0, 1e-6)
atteso("tagli agli estremi della trave", trave[1] + trave[4], 5000.0, 1e-6)
assert abs(trave[0] + trave[3] + q * l * (h2 - h1) / l) < 1e-6 and abs(trave[1] + trave[4] + q * L) < 1e-6
# The load taken across the axis, as before:
v = risolvi(False)
print("before: feet %.1f of %.1f, beam N %.1f" % (-v[0][0] - v[1][0], totale, -v[2][0]))
