#!/usr/bin/python3
"""Combinations of an assessment step with the elastic forces of the brittle
mechanisms (test_combinazioni_pga.cpp).

Two-storey shear-type frame: four columns per storey with their top
rotations held, each storey a spring k = 4 * 12 E I / h^3 in X, storey
masses m.  Condition 1: a static X force F = 10000 daN on the top floor
(not seismic).  Condition 2: the response curve in X, design curve Sd flat
200 cm/s^2 (modal analysis by hand, CQC: EN 1998-1 4.3.3.2.2, NTC 2018
7.3.3.1).

Combinations: 1) 1.0 C1 + 1.0 C2 (seismic); 2) 1.3 C1.

Elastic forces of the brittle mechanisms (Circolare 2019 C8.7.2.2.1): the
seismic condition from the elastic curve Se divided by q = 1.5, the others
as the analysis gives them.  With Se flat 600 cm/s^2 every mode scales by
Se/Sd = 3, so the seismic part becomes 3 / 1.5 = 2 times the design one.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_combinazioni_pga.cpp",)

import numpy as np

E = 300000.0           # daN/cm^2
B, H = 30.0, 50.0
I = B * H**3 / 12
h = 300.0
m = 50.0
xi = 0.05
k = 4 * 12 * E * I / h**3

K = np.array([[2 * k, -k], [-k, k]])
M = np.diag([m, m])
w2, phi = np.linalg.eigh(np.linalg.solve(np.sqrt(M), np.linalg.solve(np.sqrt(M), K).T))
phi = np.linalg.solve(np.sqrt(M), phi)
order = np.argsort(w2)
w2, phi = w2[order], phi[:, order]
w = np.sqrt(w2)
T = 2 * np.pi / w
gamma = phi.T @ M @ np.ones(2)


def rho(wi, wj, z=xi):
    r = wj / wi
    return 8 * z * z * (1 + r) * r**1.5 / ((1 - r * r)**2 + 4 * z * z * r * (1 + r)**2)


def cqc(vals):
    n = len(vals)
    return np.sqrt(sum(vals[i] * rho(w[i], w[j]) * vals[j] for i in range(n) for j in range(n)))


def column_shear_ground(Sa):
    v = []
    for i in range(2):
        u = gamma[i] * Sa / w2[i] * phi[:, i]
        v.append(k / 4 * u[0])
    return cqc(v)


F = 10000.0
G = F / 4                      # static column shear, ground storey
Ed = column_shear_ground(200.0)
Ee = column_shear_ground(600.0)
q = 1.5
print("T =", T)
print("static column shear G = %.9g" % G)
atteso("static column shear G", G, 2500, 0.0025)
print("design seismic column shear E = %.9g" % Ed)
atteso("design seismic column shear E", Ed, 4745.7496, 0.00475)
print("elastic seismic shear / q = %.9g (ratio %.9g)" % (Ee / q, Ee / q / Ed))
atteso("elastic seismic shear / q", Ee / q, 9491.4992, 0.00949)
# the seismic part enters with the combination's coefficient 1.0 and the
# sign of the static part (the CQC magnitude added to it)
print("combination 1, design  |V| = %.9g" % (G + Ed))
print("combination 1, elastic |V| = %.9g" % (G + Ee / q))
print("combination 2, both    |V| = %.9g" % (1.3 * G))
# the step's list at the section adds the seismic combination with its
# seismic part reversed (the action acts both ways)
print("combination 1 reversed, design  V = G - E = %.9g" % (G - Ed))
print("combination 1 reversed, elastic V = G - E/q = %.9g" % (G - Ee / q))
# A combination with two seismic terms of opposite sign, + 1.0 E and
# - 0.3 E (the other direction's share, the accidental eccentricity of the
# other sense): the envelope adds each seismic term by its magnitude,
# t = |1.0 E| + |-0.3 E| (NTC 2018 §3.2.4, §7.3.5: each component acts
# either way), and the step's combination and its reverse are G +/- t,
# never the signed sum G + 0.7 E.
t = abs(1.0 * Ed) + abs(-0.3 * Ed)
print("two seismic terms: G + t = %.9g, G - t = %.9g (signed sum G + 0.7 E = %.9g)"
      % (G + t, G - t, G + 0.7 * Ed))
atteso("two seismic terms, t", t, 6169.47448, 0.006)
# The same combination on every check section of the column (the shear of
# a shear-type storey is the same along it): G +/- t at each section, and
# the extremes of every force over the list are the envelope's there.
print("column sections: G + t = %.9g, G - t = %.9g at every section" % (G + t, G - t))
# The face of the support at a step of the assessment (the column's end
# 20 cm from the node, the neighbouring station 75 cm away): the
# neighbour read as the step's combination is made, G +/- t.  The ground
# column has its ends held against rotation, M(x) = V (h/2 - x)
# (contraflexure at mid-height, each mode's moment alike, so the CQC
# moment is |V| |h/2 - x|); the face value e + (v - e) x / l of a linear
# diagram is the moment at x = 20: |G +/- t| (h/2 - 20).  The shear is the
# same along the column: the face keeps G +/- t.  (The signed sum read
# G + 0.7 E at the neighbour, the shear at the face then
# (G + t) + ((G + 0.7 E) - (G + t)) 20 / 75, under the step's.)
xf, lst = 20.0, 75.0
print("face of the support: M = %.9g, %.9g; V = %.9g, %.9g"
      % ((G + t) * (h / 2 - xf), (G - t) * (h / 2 - xf), G + t, G - t))
atteso("face moment, G + t", (G + t) * (h / 2 - xf), 1127031.6824, 0.3)
atteso("face moment, G - t", abs(G - t) * (h / 2 - xf), 477031.6824, 0.3)
vold = (G + t) + ((G + 0.7 * Ed) - (G + t)) * xf / lst
print("face shear with the signed neighbour (old) = %.9g (NTC 2018 §7.3.5: G + t = %.9g)" % (vold, G + t))
