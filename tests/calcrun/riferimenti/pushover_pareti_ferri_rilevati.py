#!/usr/bin/env python3
"""The fibre wall of an existing wall on the bars found on site
(tests/calcrun/test_pushover_pareti.cpp, PareteEsistenteSuiFerriRilevati).

A 500 x 30 wall, cover 3 cm, found bars 12/20 vertical and 8/20 horizontal on
both faces (one zone). The wall check lays the rows from cover + horizontal
bar + half the vertical bar at each end, evenly between them never closer
than found (the rows of tests/checks/riferimenti/pareti_ferri_rilevati.py);
the fibre wall takes them, two bars a row.

Steel: the tests' mean over the confidence factor, 4400/1.20 daN/cm2 with
gamma_s = 1 (NTC 2018 §8.5.4); Es 210 000 N/mm2 as the model's steel table gives it, elastic-
perfectly plastic. Concrete C25/30: fcd = 0.85 fck / 1.5 (NTC 2018
§4.1.2.1.1.1), parabola-rectangle with eps_c2 = 2 per mille, n = 2
(EN 1992-1-1 3.1.7). First yield in the wall's plane at N = 0: plane
sections, the farthest row at fy/Es, the neutral axis where the forces
balance; the bars' own area not taken off the concrete. Units cm, daN.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_pushover_pareti.cpp",)

L, t, c = 500.0, 30.0, 3.0
fi_v, s_v, fi_h = 12, 20.0, 8
a0 = c + fi_h / 10 + fi_v / 20
a1 = L - a0
n = max(1, int(math.floor((a1 - a0) / s_v + 1e-6)))
righe = [a0 + (a1 - a0) * k / n for k in range(n + 1)]
atteso("righe", len(righe), 25)
atteso("ultima riga dal centro", a1 - L / 2, 245.6, 1e-9)
A1 = math.pi * (fi_v / 10) ** 2 / 4
As = 2 * A1 * len(righe)
atteso("As", As, 56.5487, 1e-3)

fy = 4400 / 1.2
Es = 2.1e6
atteso("Es", Es, 2.1e6)
fcd = 0.85 * 250 / 1.5
atteso("fy", fy, 3666.6667, 1e-3)
atteso("fcd", fcd, 141.6667, 1e-3)
ec2 = 0.002


def cls(e):
    if e <= 0:
        return 0.0
    if e >= ec2:
        return fcd
    return fcd * (1 - (1 - e / ec2) ** 2)


def stato(x):
    """Axial force and moment about the centroid with the deepest row at
    yield and the neutral axis x below the compressed edge."""
    d = a1
    phi = (fy / Es) / (d - x)
    N = M = 0.0
    # concrete: strips of 0.01 cm over the compressed depth
    k = 20000
    h = x / k
    for i in range(k):
        y = (i + 0.5) * h
        f = cls(phi * (x - y)) * t * h
        N += f
        M += f * (L / 2 - y)
    for r in righe:
        e = phi * (x - r)
        s = max(-fy, min(fy, Es * e))
        f = 2 * A1 * s
        N += f
        M += f * (L / 2 - r)
    return N, M


lo, hi = 1.0, 250.0
for _ in range(60):
    mid = (lo + hi) / 2
    if stato(mid)[0] > 0:
        hi = mid
    else:
        lo = mid
x = (lo + hi) / 2
N, My = stato(x)
print(f"x = {x:.4f} cm, N = {N:.3f} daN, My = {My:.1f} daN cm")
atteso("My", My, 28663669, 30)
atteso("x", x, 96.1518, 1e-3)
