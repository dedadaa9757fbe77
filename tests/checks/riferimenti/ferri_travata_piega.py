#!/usr/bin/env python3
"""Hand reference of the bars of a beam line bent onto sloping members and
of the bars of one face spread into layers (test_ferri_travata_piega.cpp).

Line: two spans of 5000 mm measured along the top face, the first rising
at +20 degrees, the second falling at -20 degrees (a ridge on the middle
support), section 300 x 500 mm, cover to the bar axis c = 40 mm, anchorage
40 diameters (a preference of the line), bars of 16 mm.
Frame: x horizontal from the first support axis, y up from its top.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_ferri_travata_piega.cpp",)

import math

c, h, L = 40.0, 500.0, 5000.0
a1, a2 = math.radians(20.0), math.radians(-20.0)
d = a2 - a1                      # turn at the kink, negative at a ridge
u1 = (math.cos(a1), math.sin(a1))
u2 = (math.cos(a2), math.sin(a2))
n1 = (-math.sin(a1), math.cos(a1))  # upward normals
n2 = (-math.sin(a2), math.cos(a2))
K = (L * u1[0], L * u1[1])       # top of the ridge


def incrocio(y):
    """Crossing of the two bar lines at depth y (the point at distance |y|
    from both top-face lines, on the bisector)."""
    k = y / (1 + math.cos(d))
    return (K[0] + k * (n1[0] + n2[0]), K[1] + k * (n1[1] + n2[1]))


# Top bars lie on the outer side of a ridge: one bar bent at the crossing
# of the two top bar lines.
top = incrocio(-c)
print("top-bar bend at the ridge: x = %.3f  y = %.3f" % top)
atteso("top-bar bend at the ridge: x[0]", (top)[0], 4698.463, 0.000505)
atteso("top-bar bend at the ridge: x[1]", (top)[1], 1667.534, 0.000505)

# Bottom bars lie on the inner side of a ridge: a tension bar bent there
# would push off its cover, so each piece runs straight on past the crossing
# of the bottom bar lines by one anchorage length lb = 40 fi (it reaches the
# top bar line of the other member only after 653 mm).
lb = 40 * 16.0
X = incrocio(-(h - c))
print("bottom bar lines cross at: x = %.3f  y = %.3f" % X)
atteso("bottom bar lines cross at: x[0]", (X)[0], 4698.463, 0.000505)
A = (X[0] + lb * u1[0], X[1] + lb * u1[1])
B = (X[0] - lb * u2[0], X[1] - lb * u2[1])
print("first-span bottom piece ends at: x = %.3f  y = %.3f" % A)
atteso("first-span bottom piece ends at: x[0]", (A)[0], 5299.866, 0.000505)
atteso("first-span bottom piece ends at: x[1]", (A)[1], 1439.472, 0.000505)
print("second-span bottom piece starts at: x = %.3f  y = %.3f" % B)
atteso("second-span bottom piece starts at: x[0]", (B)[0], 4097.06, 0.000505)
atteso("second-span bottom piece starts at: x[1]", (B)[1], 1439.472, 0.000505)
# Distance along u1 from the crossing to the other member's top bar line:
# the piece rises (h - 2c) across member 2 at the rate u1 . n2 = sin(a1 - a2).
reach = (h - 2 * c) / math.sin(a1 - a2)
print("room to the other member's top bar line: %.3f mm (> lb %.0f)" % (reach, lb))
# The end of the line: horizontal span of the two members.
print("last support axis at x = %.3f" % (2 * L * math.cos(a1)))

# Layers (NTC 2018 par. 4.1.6.1.3, EN 1992-1-1 par. 8.2(2)): clear spacing
# s = max(fi, 20 mm, dg + 5 mm); n bars of diameter fi fit a web b with
# their axes at c from the sides when (n - 1)(fi + s) <= b - 2c.
def posti(b, fi, dg=0.0):
    s = max(fi, 20.0, dg + 5 if dg > 0 else 0.0)
    return math.floor((b - 2 * c) / (fi + s)) + 1, fi + s

for fi, dg in ((20.0, 0.0), (20.0, 25.0), (16.0, 0.0)):
    n, passo = posti(300.0, fi, dg)
    print("b 300, fi %.0f, dg %.0f: %d bars a layer, layer pitch %.1f mm" % (fi, dg, n, passo))
    atteso("layer pitch", passo, [40, 50, None], 5e-05)

# Web side bars: one row on each face at mid-height (the web is the whole
# 500 mm height), bent at the ridge on the crossing of their two lines.
print("side-bar bend at the ridge: x = %.3f  y = %.3f" % incrocio(-h / 2))
atteso("side-bar bend at the ridge: x[0]", (incrocio(-h / 2))[0], 4698.463, 0.000505)
atteso("side-bar bend at the ridge: x[1]", (incrocio(-h / 2))[1], 1444.056, 0.000505)

# A kink inside one span: a member of 2500 mm level, then 2500 mm rising
# at 15 degrees (a valley). The bottom bars are on the outer side: bent at
# the crossing of the two bottom bar lines.
b = math.radians(15.0)
m0, m1 = (0.0, 1.0), (-math.sin(b), math.cos(b))
k = -(h - c) / (1 + math.cos(b))
print("bottom-bar bend at the kink: x = %.3f  y = %.3f" % (2500 + k * (m0[0] + m1[0]), k * (m0[1] + m1[1])))
atteso("bottom-bar bend at the kink: x", 2500 + k * (m0[0] + m1[0]), 2560.56, 0.000505)
atteso("y", k * (m0[1] + m1[1]), -460, 0.00046)

# Kinks of at most 5 degrees bend the bars on either side: the deviation
# force of a bar bent by delta is 2 sin(delta / 2) of its force.
print("deviation force at 5 degrees: %.4f of the bar force" % (2 * math.sin(math.radians(2.5))))

# Joints moved off an intermediate support (three level spans of 6000,
# supports 300, 300 x 500, cover 40, anchorage 40 fi = 640 for 16 mm): a
# span qualifies when (W_i + W_i+1)/2 + L_A + L_B + 2 d + 100 <= its length,
# d = h - c = 460 (the shear depth less the cover), and neither bar then
# exceeds the 12 m stock bar.
W, La, Lb, d = 300.0, 640.0, 640.0, 460.0
print("span length needed to host a joint: %.0f mm" % (W + La + Lb + 2 * d + 100))
# Bars B 0-6000 and A 6000-18000: span 0 would make A 12000 + 3000 long;
# span 1 (middle 9000) makes both 9000: the lap runs 9000 - 640 to 9000 + 640.
print("span 0: A becomes %.0f mm (> 12000)" % (12000 + 3000))
print("lap on span 1: %.0f to %.0f" % (9000 - La, 9000 + Lb))
atteso("lap on span 1", 9000 - La, 8360, 0.00836)
atteso("to", 9000 + Lb, 9640, 0.00964)

# Steel asked along the ridge line: 2 top + 3 bottom bars of 16 over the
# 10 m of the top face.
print("steel asked: %.3f kg" % (5 * math.pi * 8 ** 2 * 10000 * 7850e-9))
