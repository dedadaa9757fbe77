#!/usr/bin/env python3
"""Bar arrays of the check sections of an existing beam line and column
(the bar layout used by the chord-rotation checks, Circolare 2019
C8.7.2.3.2): which rebar section each check section takes, and the areas
of the two extreme bar layers of each rebar section, worked by hand.

Extreme layers: a bar is in the low layer when y <= y_min + D and in the
high one when y >= y_max - D, D the largest bar diameter (cm); areas
pi d^2 / 4 (mm^2), stored in cm^2 (/100)."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_armature_sezioni_pga.cpp",)

from math import pi

# Three rebar sections: (abscissa along the line, bars (x, y cm, d mm)).
sezioni = [
    (0.0, [(4, 4, 16), (26, 4, 16), (4, 46, 14), (26, 46, 14)]),
    (0.3, [(4, 4, 20), (15, 4, 20), (26, 4, 20), (4, 46, 14), (26, 46, 14)]),
    (0.75, [(4, 4, 12), (26, 4, 12), (4, 45, 20), (15, 46, 20), (26, 46, 20), (15, 25, 10)]),
]
luci = [400.0, 500.0, 300.0]
n = 3

def strati(barre):
    ymin = min(b[1] for b in barre)
    ymax = max(b[1] for b in barre)
    D = max(b[2] for b in barre) / 10
    a = lambda d: pi * d * d / 4
    basso = sum(a(b[2]) for b in barre if b[1] <= ymin + D + 0.005)
    alto = sum(a(b[2]) for b in barre if b[1] >= ymax - D - 0.005)
    tot = sum(a(b[2]) for b in barre)
    return basso / 100, alto / 100, tot / 100

L = sum(luci)
print("areas per rebar section (low, high, total cm2):")
for k, (_, b) in enumerate(sezioni):
    print(k + 1, ["%.9f" % v for v in strati(b)])
    [atteso("v", v, [4.021238597, 3.078760801, 7.099999397, 9.424777961, 3.078760801, 12.503538761, 2.261946711, 9.424777961, 12.472122835], 1.25e-05) for v in strati(b)]

print("rebar section of each check section [span][section]:")
s = 0.0
tab = []
for j, l in enumerate(luci):
    riga = []
    for p in range(n):
        g = s + p * l / (n - 1)
        num = 0
        for k, (a, _) in enumerate(sezioni):
            if g >= L * a - 0.005:
                num = k + 1
        riga.append(num)
    tab.append(riga)
    s += l
print(tab)

# The same line whose first rebar section starts at 0.1 of it (120 cm):
# the check sections at 0 cm and at 0 + ... before it stay empty.
sezioni2 = [(0.1, sezioni[0][1]), (0.5, sezioni[1][1])]
s = 0.0
tab = []
for j, l in enumerate(luci):
    riga = []
    for p in range(n):
        g = s + p * l / (n - 1)
        num = 0
        for k, (a, _) in enumerate(sezioni2):
            if g >= L * a - 0.005:
                num = k + 1
        riga.append(num)
    tab.append(riga)
    s += l
print("first section at 0.1:", tab)

# Members end to end (lengths 300 and 500): member 1 with sections at 0
# and 0.5, member 2 with one section at 0 -> line abscissae.
print("line abscissae:", [0 / 800, (0.5 * 300) / 800, 300 / 800])
atteso("line abscissae[1]", ([0 / 800, 0.5 * 300 / 800, 300 / 800])[1], 0.1875, 1e-06)
atteso("line abscissae[2]", ([0 / 800, 0.5 * 300 / 800, 300 / 800])[2], 0.375, 1e-06)
