"""Figures of the drawing of a panel's cross-section
(tests/modules/xelpa/test_xelpa_mappa.cpp, DisegnoSezionePannello).

Layup 40/20/40 mm (grain 0, 90, 0), boards 30 mm wide. The window is as wide
as the thickness t = 100 mm, x from -t/2 to t/2, z up from the middle plane.
A layer whose grain runs across the drawing's plane shows its boards cut:
n = trunc((t/2)/s) whole boards each side of x = 0 and a remainder piece at
each end. Texts: the layer's thickness at x = -t/2 + 0.05 t on its middle,
0.03 t high; the title 0.054 t high at z = t/2 + 0.05 t + 0.027 t; the middle
plane from -0.55 t to 0.55 t; the cut edges at x = -+t/2 over the same.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/xelpa/test_xelpa_mappa.cpp",)

t, s = 40.0 + 20.0 + 40.0, 30.0
n = math.trunc((t / 2) / s)
pezzi = [-t / 2] + [i * s for i in range(-n, n + 1)] + [t / 2]
atteso("boards each side", n, 1, 0)
atteso("pieces of the cut layer", len(pezzi) - 1, 4, 0)
atteso("first board edge (mm)", pezzi[1], -30.0, 1e-9)
atteso("text x (mm)", -t / 2 + 0.05 * t, -45.0, 1e-9)
atteso("text z of layer 1 (mm)", t / 2 - 40.0 / 2, 30.0, 1e-9)
atteso("text height (mm)", 0.03 * t, 3.0, 1e-9)
atteso("title z (mm)", t / 2 + 0.05 * t + 0.027 * t, 57.7, 1e-9)
atteso("title height (mm)", 0.054 * t, 5.4, 1e-9)
atteso("middle plane end (mm)", 0.55 * t, 55.0, 1e-9)
# A thin layup, 20 mm against 100 mm boards: the two remainder pieces only.
t2, s2 = 20.0, 100.0
n2 = math.trunc((t2 / 2) / s2)
atteso("pieces of a thin cut layer", 2 * n2 + 2, 2, 0)
