#!/usr/bin/env python3
"""Hand figures of the TBS cross-sections (tests/modules/prem/test_prem_sezione.cpp).
Units mm; y across the beam (negative on the right), z up.

TBS2 preset on a 300 x 400 section: top cover 25, side cover 25, chords 16,
lattice bars 12, two lattices. Bottom chords' axis 8 above the plate, at
y = -150 + 25 + 8 = -117; top chords' axis at 400 - 25 - 8 = 367. The
lattice bar's axis is the inner common tangent of the outer bottom chord
and the middle top chord, each widened by the bar's radius (touching
circular bars: centre distances = sum of radii, 8 + 6 = 14).
TBS3 preset: plates 30, lattice planes at -150 + 25 + max(16, 16) + 6, a
chord touching a plane at 8 + 6 from it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/prem/test_prem_sezione.cpp",)

B, H = 300.0, 400.0
S = I = 16.0
R = 12.0
yb, zb = -B / 2 + 25 + I / 2, I / 2
yt, zt = 0.0, H - 25 - S / 2
r1, r2 = I / 2 + R / 2, S / 2 + R / 2

# The inner tangent by bisection on its angle: the line through the point
# dividing the centres in the ratio r1 : r2, tangent to the first circle.
cy = yb + (yt - yb) * r1 / (r1 + r2)
cz = zb + (zt - zb) * r1 / (r1 + r2)
d = math.hypot(cy - yb, cz - zb)
# direction of the tangent through (cy, cz): the centre line turned by
# asin(r1 / d), the side that leaves the bottom chord's centre on the right
phi = math.atan2(cz - zb, cy - yb) + math.asin(r1 / d)
slope = math.tan(phi)
DI = r1 * math.sqrt(1 + 1 / slope**2)
DS = r2 * math.sqrt(1 + 1 / slope**2)
atteso("corrente superiore esterno", 2 * DS, 28.83206, 1e-4)
atteso("corrente inferiore interno", yb + 2 * DI, -88.16794, 1e-4)
atteso("reticolare in basso", yb + DI - (I / 2) / slope, -104.54871, 1e-4)
atteso("reticolare in alto", -DS + (S / 2) / slope, -12.45129, 1e-4)
atteso("staffa", -B / 2 + 25 - 4, -129.0)
atteso("staffa in alto", zt + S / 2 + 4, 379.0)

yP = -B / 2 + 25 + max(S, I) + R / 2
atteso("piano reticolare TBS3", yP, -103.0)
y1 = yP + r1
atteso("corrente interno TBS3", y1 + 2 * abs(y1) / 3, -29.666666, 1e-5)
atteso("traverso TBS3", yP - I / 2 - R / 2 - 5, -122.0)
atteso("quota traverso TBS3", 30 + I / 2 + I / 2 + 8 / 2, 50.0)
