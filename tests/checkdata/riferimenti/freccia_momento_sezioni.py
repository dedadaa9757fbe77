#!/usr/bin/python3
"""Reference figures of the sag the span check adds to its envelope's line
between two check sections (test_dati_colonna_campata.cpp,
FrecciaDelMomentoTraLeSezioni). Plain Python, closed forms of beam statics.

A cantilever of 300 cm fixed at its start (two members of 150 cm), G = 5
daN/cm along it and Q = 1000 daN at the tip, both downward; combinations
1.3 G + 1.5 Q and G. The check sections run from the face of the 40 cm
support, 20 cm past the fixed node (NTC 2018 §4.1.2.3.5, EN 1992-1-1
6.1 (8)). Between two sections s apart a distributed load q bends each
combination's moment into a parabola g = q s^2 / 8 above its chord at
mid-interval (M'' = -q); the tip load's moment is linear. The envelope's
upper side between the sections is max_c M_c(t); it lies under the line
through the envelope's section values plus 4 f t (1 - t) where
f = max_c [g_c - (sqrt(A_c) + sqrt(B_c))^2 / 4], A_c, B_c how far the
envelope stands above combination c at the two sections (the least over
t of (A/t + B/(1-t))/4 is (sqrt A + sqrt B)^2 / 4). Checked here against
a dense sampling of max_c M_c.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_dati_colonna_campata.cpp",)

combinazioni = [(1.3 * 5, 1.5 * 1000), (5.0, 0.0)]


def momento(c, x):
    q, P = combinazioni[c]
    l = 300.0 - x
    return -q * l * l / 2 - P * l


def freccia(a, b):
    u = lambda x: max(momento(c, x) for c in range(2))
    f = 0.0
    for c, (q, _) in enumerate(combinazioni):
        g = q * (b - a) ** 2 / 8
        r = math.sqrt(u(a) - momento(c, a)) + math.sqrt(u(b) - momento(c, b))
        f = max(f, g - r * r / 4)
    # the bound holds the envelope, and is met at mid-interval
    for i in range(1, 200):
        t = i / 200
        x = a + (b - a) * t
        assert u(x) <= (1 - t) * u(a) + t * u(b) + 4 * f * t * (1 - t) + 1e-6
    return f


for a, b in zip([20, 90, 160, 230], [90, 160, 230, 300]):
    atteso("freccia, sezioni ogni 70 cm", freccia(a, b), 3062.5, 1e-9)
# the caller's abscissae 0, 100, 180 from the face: 20, 120, 200 cm from the node
for a, b in ((20, 120), (120, 200)):
    atteso("freccia alle ascisse date", freccia(a, b), [6250.0, 4000.0], 1e-9)
