#!/usr/bin/python3
"""Reference figures of the bound the span check adds to its envelope's line
between two check sections of a member on soil whose seismic forces come
from the response curve (test_dati_colonna_campata.cpp,
FrecciaSulTerrenoAlleStazioniDelCalcolo). Plain Python, closed forms.

A stiff free beam of L = 400 cm on Winkler soil k = 90 daN/cm per cm, its
mass m = 4 daN s^2/cm lumped half at each end, shaken across its axis by a
flat curve Sa = 250 cm/s^2 (NTC 2018 §7.3.3.1, one mode). The mode is a
uniform shift u: omega^2 = k L / m, u = Sa / omega^2 = m Sa / (k L); the
soil presses k u = m Sa / L all along, each end's inertia is m Sa / 2, so
M(x) = (m Sa / 2) x - (m Sa / L) x^2 / 2 = (m Sa / 2) x (1 - x / L),
a parabola. The solver stores it at n = 8 stations (every 50 cm) and reads
it straight between two of them.

Check sections every 100 cm (NTC 2018 §4.1.2.3.5, EN 1992-1-1 9.2.1.3:
the moment is checked along the member). Between two sections the check
reads the envelope's line plus 4 f t (1 - t): f is the largest over t of
(V(t) - line(t)) / (4 t (1 - t)), V the moment as the solver gives it
(the broken line through the stations), line the chord of the sections.
Found here on a grid of t; the chord alone (the old reading, seismic part
straight between the sections) gave 0.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_dati_colonna_campata.cpp",)

L, k, m, Sa, n = 400.0, 90.0, 4.0, 250.0, 8


def M(x):
    return m * Sa / 2 * x * (1 - x / L)


# equilibrium of the mode: the soil takes the whole inertia
u = m * Sa / (k * L)
assert abs(k * u * L - m * Sa) < 1e-9

passo = L / n
stazioni = [i * passo for i in range(n + 1)]
for x in (0.0, 50.0, 100.0, 150.0, 200.0):
    atteso("M alla stazione", M(x), [0.0, 21875.0, 37500.0, 46875.0, 50000.0], 1e-6)


def letto(x):
    """The solver's reading: straight between its stations."""
    i = min(int(x // passo), n - 1)
    w = (x - stazioni[i]) / passo
    return (1 - w) * M(stazioni[i]) + w * M(stazioni[i + 1])


sezioni = [0.0, 100.0, 200.0, 300.0, 400.0]
griglia = 20000
for xa, xb in zip(sezioni, sezioni[1:]):
    s = xb - xa
    f = 0.0
    for i in range(1, griglia):
        t = i / griglia
        corda = (1 - t) * letto(xa) + t * letto(xb)
        f = max(f, (letto(xa + s * t) - corda) / (4 * t * (1 - t)))
    atteso("freccia fra le sezioni", f, 3125.0, 1e-3)
    # the station's lead over the chord of the sections: |M''| s^2 / 8
    atteso("scarto alla stazione", letto((xa + xb) / 2) - (letto(xa) + letto(xb)) / 2, 3125.0, 1e-6)
