#!/usr/bin/env python3
"""Service stresses of a wall section bent in its plane and across it at once
(test_pareti_progetto.cpp, ProgettoPareti.TensioniConMomentoFuoriPiano).

NTC 2018 §4.1.2.2.5: the characteristic-combination stresses of the cracked
section, plane sections, concrete linear without tension, steel n = 15 times
the concrete (tension and compression). Units daN, cm, daN/cm2.

The hand wall of pareti_progetto.py, 300 x 30 cm, as designed: 18 rows of two
14 mm bars along the wall (end bands 4.5 to 59.3 cm in 6 rows, the web's 6
rows evenly between), each bar 4.5 cm (cover 3 + 8 mm horizontal bar + half
bar) from its face. Actions N = 100 000 daN (compression), M = 1.0e7 daN cm
in the wall's plane and Mf = 3.0e5 daN cm across it.

Solved here by a fibre grid (0.25 cm across, 1 cm along; the concrete's
largest stress read at the corners) and Newton on the
strain plane eps(x, y) = a + b (x - t/2) + c (y - L/2), the equilibrium of N
and of the two moments; compared with the in-plane moment alone.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_progetto.cpp",)

import math  # noqa: E402

import numpy as np  # noqa: E402

L, t, n = 300.0, 30.0, 15.0
fi = 14
a_face = 3.0 + 0.8 + fi / 20
A1 = math.pi * (fi / 20) ** 2


def even(a, b, k):
    return [a + (b - a) * j / k for j in range(k + 1)]


end = even(a_face, 60.0 - fi / 20, 5)          # 6 rows, 10.96 apart
web = [end[-1] + (L - 2 * end[-1]) * j / 7 for j in range(1, 7)]
rows = end + web + [L - y for y in reversed(end)]
assert len(rows) == 18
bars = [(x, y, A1) for y in rows for x in (a_face, t - a_face)]

dx, dy = 0.25, 1.0
xs = np.arange(dx / 2, t, dx)
ys = np.arange(dy / 2, L, dy)
X, Y = np.meshgrid(xs, ys)
X, Y, dA = X.ravel(), Y.ravel(), dx * dy
bx = np.array([b[0] for b in bars])
by = np.array([b[1] for b in bars])
bA = np.array([b[2] for b in bars])


def forze(p):
    a, b, c = p
    ec = a + b * (X - t / 2) + c * (Y - L / 2)     # compression positive
    sc = np.maximum(ec, 0.0)
    es = a + b * (bx - t / 2) + c * (by - L / 2)
    ss = n * es
    N = sc.sum() * dA + (ss * bA).sum()
    Mf = (sc * (X - t / 2)).sum() * dA + (ss * bA * (bx - t / 2)).sum()
    M = (sc * (Y - L / 2)).sum() * dA + (ss * bA * (by - L / 2)).sum()
    return np.array([N, Mf, M]), sc, ss


def risolvi(N, Mf, M):
    # Start from the uncracked section, then Newton with a numeric Jacobian.
    Ai = L * t + (n - 1) * bA.sum()
    Ix = L * t ** 3 / 12 + (n - 1) * (bA * (bx - t / 2) ** 2).sum()
    Iy = t * L ** 3 / 12 + (n - 1) * (bA * (by - L / 2) ** 2).sum()
    p = np.array([N / Ai, Mf / Ix, M / Iy])
    obiettivo = np.array([N, Mf, M])
    for _ in range(100):
        f, _, _ = forze(p)
        r = f - obiettivo
        if np.max(np.abs(r / np.maximum(np.abs(obiettivo), 1.0))) < 1e-11:
            break
        J = np.zeros((3, 3))
        for j in range(3):
            scala = abs(p[0]) / (1.0, t, L)[j]
            h = 1e-6 * (abs(p[j]) + scala + 1e-12)
            q = p.copy()
            q[j] += h
            J[:, j] = (forze(q)[0] - f) / h
        p = p - np.linalg.solve(J, r)
    _, sc, ss = forze(p)
    # The largest compression at the section's corners (the fibres' centres
    # lie inside them).
    a, b, c = p
    angoli = [a + b * (x - t / 2) + c * (y - L / 2) for x in (0.0, t) for y in (0.0, L)]
    return max(angoli), max(0.0, -ss.min())


sc1, ss1 = risolvi(100000.0, 0.0, 1.0e7)
print(f"in plane only: sigma_c {sc1:.4f} sigma_s {ss1:.4f}")
atteso("sigma_c piano", sc1, 34.4031, 0.035)
atteso("sigma_s piano", ss1, 314.375, 0.32)
sc2, ss2 = risolvi(100000.0, 3.0e5, 1.0e7)
print(f"both moments: sigma_c {sc2:.4f} sigma_s {ss2:.4f}")
atteso("sigma_c due momenti", sc2, 43.8201, 0.044)
atteso("sigma_s due momenti", ss2, 434.685, 0.44)
