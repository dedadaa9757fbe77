#!/usr/bin/env python3
"""Service stresses of a pier of a wall with openings bent in the wall's plane
and across it at once (test_pareti_aperture_esercizio.cpp,
PareteApertureEsercizio.MaschioDueMomenti).

NTC 2018 §4.1.2.2.5: the stresses of the cracked section under the service
combinations, plane sections, concrete linear without tension, steel n = 15
times the concrete (tension and compression). Units daN, cm, daN/cm2.

The hand pier of pareti_aperture_esercizio.py, 80 x 20 cm, five rows of two
12 mm bars at 3.6 + 18.2 j cm along it; across the wall each bar's axis at
cover 3 + 8 mm horizontal bar + half its own bar from its face (4.4 cm).
A second pier, rows not symmetric: 4, 20, 40, 70 cm, the first of 16 mm
(4.6 cm from the faces), the others of 12 mm, checked in both senses of the
in-plane moment (each end compressed in turn), the larger stresses kept.

Solved here by a fibre grid (0.1 cm across, 0.5 cm along; the concrete's
largest stress read at the corners) and Newton on the strain plane
eps(x, y) = a + b (x - t/2) + c (y - L/2) for the equilibrium of N and of the
two moments.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_aperture_esercizio.cpp",)

import math  # noqa: E402

import numpy as np  # noqa: E402

L, t, n = 80.0, 20.0, 15.0


def sezione(righe):
    """righe: (position along, diameter mm) -> bars (x across, y along, area)."""
    barre = []
    for y, fi in righe:
        a = 3.0 + 0.8 + fi / 20
        A = math.pi * (fi / 20) ** 2
        barre += [(a, y, A), (t - a, y, A)]
    return barre


dx, dy = 0.1, 0.5
xs = np.arange(dx / 2, t, dx)
ys = np.arange(dy / 2, L, dy)
X, Y = np.meshgrid(xs, ys)
X, Y, dA = X.ravel(), Y.ravel(), dx * dy


def risolvi(barre, N, Mf, M):
    bx = np.array([b[0] for b in barre])
    by = np.array([b[1] for b in barre])
    bA = np.array([b[2] for b in barre])

    def forze(p):
        a, b, c = p
        sc = np.maximum(a + b * (X - t / 2) + c * (Y - L / 2), 0.0)  # compression positive
        ss = n * (a + b * (bx - t / 2) + c * (by - L / 2))
        return np.array([sc.sum() * dA + (ss * bA).sum(),
                         (sc * (X - t / 2)).sum() * dA + (ss * bA * (bx - t / 2)).sum(),
                         (sc * (Y - L / 2)).sum() * dA + (ss * bA * (by - L / 2)).sum()]), ss

    Ai = L * t + (n - 1) * bA.sum()
    Ix = L * t ** 3 / 12 + (n - 1) * (bA * (bx - t / 2) ** 2).sum()
    Iy = t * L ** 3 / 12 + (n - 1) * (bA * (by - L / 2) ** 2).sum()
    p = np.array([N / Ai, Mf / Ix, M / Iy])
    obiettivo = np.array([N, Mf, M])
    for _ in range(200):
        f, _ = forze(p)
        r = f - obiettivo
        if np.max(np.abs(r / np.maximum(np.abs(obiettivo), 1.0))) < 1e-11:
            break
        J = np.zeros((3, 3))
        for j in range(3):
            h = 1e-6 * (abs(p[j]) + abs(p[0]) / (1.0, t, L)[j] + 1e-12)
            q = p.copy()
            q[j] += h
            J[:, j] = (forze(q)[0] - f) / h
        p = p - np.linalg.solve(J, r)
    _, ss = forze(p)
    a, b, c = p
    angoli = [a + b * (x - t / 2) + c * (y - L / 2) for x in (0.0, t) for y in (0.0, L)]
    return max(angoli), max(0.0, -ss.min())


# The hand pier, rare combination N 20 000, M 8.0e5, Mf 1.0e5.
simm = sezione([(3.6 + 18.2 * j, 12) for j in range(5)])
sc0, ss0 = risolvi(simm, 20000.0, 0.0, 8.0e5)
print(f"hand pier, in plane: sigma_c {sc0:.4f} sigma_s {ss0:.4f}")
atteso("sigma_c piano", sc0, 60.8780, 0.061)      # in-plane figure of pareti_aperture_esercizio.py
atteso("sigma_s piano", ss0, 1070.0628, 1.1)
sc1, ss1 = risolvi(simm, 20000.0, 1.0e5, 8.0e5)
print(f"hand pier, both moments: sigma_c {sc1:.4f} sigma_s {ss1:.4f}")
atteso("sigma_c due momenti", sc1, 97.1542, 0.03)
atteso("sigma_s due momenti", ss1, 1512.872, 0.5)
print(f"  rare factor min(150/sc, 3600/ss) = {min(150 / sc1, 3600 / ss1):.5f}")

# Rows not symmetric, N 10 000, M 6.0e5, Mf 0.8e5, both senses.
righe = [(4.0, 16), (20.0, 12), (40.0, 12), (70.0, 12)]
asim = sezione(righe)
specchio = sezione([(L - y, fi) for y, fi in righe])
s_a = risolvi(asim, 10000.0, 0.8e5, 6.0e5)
s_b = risolvi(specchio, 10000.0, 0.8e5, 6.0e5)
sc2, ss2 = max(s_a[0], s_b[0]), max(s_a[1], s_b[1])
print(f"rows not symmetric: senses {s_a} {s_b}; kept sigma_c {sc2:.4f} sigma_s {ss2:.4f}")
atteso("sigma_c non simmetrica", sc2, 92.0091, 0.03)
atteso("sigma_s non simmetrica", ss2, 2097.589, 0.5)
