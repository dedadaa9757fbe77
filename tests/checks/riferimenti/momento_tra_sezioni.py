#!/usr/bin/python3
"""Reference figures of the moment read between two check sections of a
beam span (test_sezioni_barre_campata.cpp, MomentoTraLeSezioniColCaricoDistribuito).
Plain Python, closed forms of beam statics.

Under a distributed load q the bending moment is a parabola between two
sections s apart: M(t) = M_a (1 - t) + M_b t + 4 f t (1 - t), f = q s^2 / 8
the sag at mid-interval (M'' = -q). The span check reads every combination
between its sections (the end of a curtailed bar, the window of the moment
shifted by a1, NTC 2018 §4.1.2.3.5.2 and EN 1992-1-1 9.2.1.3 (2)) on the
chord plus that parabola, so that the envelope between the sections is
never below the true moment; the chord alone reads it up to q s^2 / 8 low.

- simply supported span L = 500 cm, q = 50 daN/cm downward: M = q x (L - x) / 2;
- the same with a hogging moment of 100000 daN cm at the far end: M - 100000 x / L,
  largest over the window [x - a1, x + a1] where dM/dx = 0 (x = 246);
- a foundation beam under an upward soil pressure of 20 daN/cm: M = -10 x (L - x).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_sezioni_barre_campata.cpp",)

L, s = 500.0, 62.5
sezioni = [s * i for i in range(9)]


def momento(q, m_fine, x):
    return q * x * (L - x) / 2 - m_fine * x / L


def corda(q, m_fine, x):
    k = min(int(x // s), 7)
    a, b = sezioni[k], sezioni[k + 1]
    t = (x - a) / s
    return momento(q, m_fine, a) * (1 - t) + momento(q, m_fine, b) * t


assert abs(50 * s * s / 8 - 24414.0625) < 1e-9  # the sag q s^2 / 8
for x in (31.25, 93.75, 281.25, 450.0, 250.0):
    atteso("M vero", momento(50, 0, x), [366210.9375, 952148.4375, 1538085.9375, 562500, 1562500], 1e-6)
    atteso("M sulla corda", corda(50, 0, x), [341796.875, 927734.375, 1513671.875, 546875, 1562500], 1e-6)
    # the chord plus the sag's parabola is the true moment
    t = (x - sezioni[min(int(x // s), 7)]) / s
    assert abs(corda(50, 0, x) + 4 * 50 * s * s / 8 * t * (1 - t) - momento(50, 0, x)) < 1e-6

# the window of x = 220 shifted by a1 = 40: [180, 260]; the top of the
# parabola at dM/dx = q (L - 2x) / 2 - 100000 / L = 0
xv = L / 2 - 100000 / L / 50
assert abs(xv - 246.0) < 1e-9
atteso("M massimo nella finestra", momento(50, 100000, xv), 1512900, 1e-6)
finestra = [180.0, 187.5, 250.0, 260.0]
atteso("M massimo della corda", max(corda(50, 100000, p) for p in finestra), 1512500, 1e-6)

# upward soil pressure: hogging, the fall's parabola
atteso("M vero, verso l'alto", momento(-20, 0, 93.75), -380859.375, 1e-6)
atteso("M sulla corda, verso l'alto", corda(-20, 0, 93.75), -371093.75, 1e-6)

# the run's lists: each section's envelope corners, the larger moment first;
# hogging envelope -800000 (1 - x / L). Entry by entry the line between
# 62.5 and 125 cm joins the hogging corner of one with the sagging corner
# of the other.
ogg = lambda x: -800000 * (1 - x / L)
atteso("M negativo vero", ogg(93.75), -650000.0, 1e-6)
primo = lambda x: max((momento(50, 0, x), ogg(x)), key=abs)
assert primo(62.5) == -700000.0
assert primo(125.0) == 1171875
secondo = lambda x: min((momento(50, 0, x), ogg(x)), key=abs)
atteso("voce per voce", max((primo(62.5) + primo(125)) / 2, (secondo(62.5) + secondo(125)) / 2), 235937.5, 1e-6)
