#!/usr/bin/env python3
"""Hand figures of the check viewer's drawing: members swept as their
section, walls with openings, arches over the openings.

Closed forms only (plane geometry), computed apart from the program:
- a prism's volume: section area x length (divergence theorem on the
  outward faces gives the same when their order is outward);
- a wall's face with openings: the outline's area less the openings'
  (trapezoid when the top slopes);
- the segmental arch over an opening of span s and rise f: radius
  R = (c^2 + f^2) / (2 f) with c = s / 2, area of the circular segment
  R^2 acos((R - f) / R) - (R - f) sqrt(2 R f - f^2).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_visore_sezioni.cpp",)

import math

# Beam 30 x 50 (the framed example's) swept over 500 cm.
print("prism 30x50x500 volume:", 30 * 50 * 500)
atteso("prism 30x50x500 volume", 30 * 50 * 500, 750000, 0.75)

# Wall 500 long, 300 high; window u 100..220, v 90..210; door u 300..390,
# v 0..210.
finestra = 120 * 120
porta = 90 * 210
print("wall 500x300 with window and door:", 500 * 300 - finestra - porta)
atteso("wall 500x300 with window and door", 500 * 300 - finestra - porta, 116700, 0.117)
# The same wall with its top from 300 at the start to 340 at the end.
print("sloped top 300..340:", 500 * (300 + 340) / 2 - finestra - porta)
atteso("sloped top 300..340", 500 * (300 + 340) / 2 - finestra - porta, 126700, 0.127)

# Arch over the window: span 120, rise 30.
c, f = 60.0, 30.0
R = (c * c + f * f) / (2 * f)
print("arch radius:", R, "centre below the sill line by", R - f)
atteso("arch radius", R, 75, 7.5e-05)
atteso("centre below the sill line by", R - f, 45, 4.5e-05)
seg = R * R * math.acos((R - f) / R) - (R - f) * math.sqrt(2 * R * f - f * f)
print("arch segment area:", seg)
# The polygon of n chords is inscribed: its area with n = 400.
n = 400
pts = []
for k in range(n + 1):
    u = -c + 2 * c * k / n
    pts.append((u, -(R - f) + math.sqrt(max(R * R - u * u, 0.0))))
area = 0.0
for i in range(len(pts)):
    x1, y1 = pts[i]
    x2, y2 = pts[(i + 1) % len(pts)]
    area += x1 * y2 - x2 * y1
print("inscribed polygon, 400 chords:", abs(area) / 2)
atteso("400 chords", abs(area) / 2, 2516.0156, 0.00252)
