#!/usr/bin/env python3
"""Hand references of the control perimeters of punching clipped by the plate
(tests/checks/test_piastre_perimetri.cpp).

EN 1992-1-1 6.4.2(1) and figure 6.13: the basic control perimeter u1 lies at
2d from the loaded area, with rounded corners. 6.4.2(3) and figure 6.14: for
an opening whose least distance from the loaded area does not exceed 6d, the
part of u1 between the two tangents drawn from the centre of the loaded area
to the opening's outline does not count. 6.4.2(4) and figure 6.15: near a
free edge or a corner the perimeter of the figure is taken when it is shorter
than the basic one (here the basic one is cut where it leaves the plate).

Column 40 x 40 (cm), centred at the origin unless said; lengths in cm. Each
clipped length is worked by hand from the circle's geometry: an arc of radius
R about a corner at distance e from a straight edge keeps the angle asin(e/R)
on the plate's side.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_piastre_perimetri.cpp",)

c = 40.0
d = 25.0
a = 2 * d
pi = math.pi

# 1. Inner column: u1 = 2(c1 + c2) + 2 pi (2d) (474.2 cm for the case below).
u_int = 2 * (c + c) + 2 * pi * a
print("inner: u1 %.4f" % u_int)
atteso("inner", u_int, 474.1593, 5e-4)

# 2. Edge at 10 cm from the face x = +20 (plate x <= 30): the two arcs about
# the corners away from the edge are whole quarters, the sides along x run
# their c each, the side beyond the edge is lost, and the arcs about the two
# corners by the edge keep asin(10/50) each.
e = 10.0
u_bordo = c + 2 * (pi / 2 * a) + 2 * c + 2 * a * math.asin(e / a)
# Figure 6.15(a): the side facing the plate, two quarters, and two runs
# c1 + e to the edge.
u_fig_bordo = c + 2 * (c + e) + pi * a
print("edge: clipped %.4f figure 6.15 %.4f" % (u_bordo, u_fig_bordo))
atteso("edge clipped", u_bordo, 297.2154, 5e-4)
atteso("edge fig", u_fig_bordo, 297.0796, 5e-4)

# 3. Corner, 10 cm from the edges x = +30 and y = +30: one whole quarter
# (the corner away from both), two sides of c, two partial arcs asin(10/50);
# the arc about the corner by both edges would need both cosine and sine
# below 0.2, which no angle gives.
u_angolo = 2 * c + pi / 2 * a + 2 * a * math.asin(e / a)
u_fig_angolo = c + c + e + e + pi / 2 * a
print("corner: clipped %.4f figure 6.15 %.4f" % (u_angolo, u_fig_angolo))
atteso("corner clipped", u_angolo, 178.6756, 5e-4)
atteso("corner fig", u_fig_angolo, 178.5398, 5e-4)

# 4. An opening 100 x 100 at x in [80, 180], y in [-50, 50]: 60 cm <= 6d
# from the face. The tangents from the centre go to its near corners
# (80, +-50): the angle atan(50/80). The side x = 70 (|y| <= 20, within
# atan(20/70)) is lost whole; on the arc about (20, 20) the point at phi
# (20 + 50 cos phi, 20 + 50 sin phi) is hidden while
# 20 + 50 sin phi <= (50/80)(20 + 50 cos phi), i.e.
# 50 sin phi - 31.25 cos phi <= -7.5: R sin(phi - alpha) = -7.5 with
# R = hypot(50, 31.25), alpha = atan2(31.25, 50).
t = 50 / 80
assert math.atan(20 / 70) < math.atan(t)
R = math.hypot(a, a * t)
alpha = math.atan2(a * t, a)
phi = alpha + math.asin((20 * t - 20) / R)
u_foro = u_int - c - 2 * a * phi
print("opening: phi %.6f rad, u1 %.4f" % (phi, u_foro))
atteso("opening", u_foro, 391.0539, 5e-4)
# The same opening 200 cm away (beyond 6d = 150): nothing is lost.

# 5. An L-shaped raft, the quadrant x > 500, y > 500 cut away, the column
# at (470, 470): no free edge faces any of its sides within 2d, yet the arc
# about its corner (490, 490) enters the notch where both 50 cos phi > 10
# and 50 sin phi > 10.
u_elle = u_int - a * (math.acos(10 / a) - math.asin(10 / a))
print("L: u1 %.4f" % u_elle)
atteso("L", u_elle, 415.7552, 5e-4)

# 6. Through the plate check: 30 cm raft, cover 3, 10 mm bars only, so
# dy = 30 - 3 - 0.5 = 26.5, dx = 26.5 - 1 = 25.5, d = 26; the same column
# on the L raft, and then at (300, 500) of a 1000 x 1000 raft beside the
# opening of case 4 moved there (x in [380, 480], y in [450, 550]).
d6 = ((30 - 3 - 0.5) + (30 - 3 - 1 - 0.5)) / 2
a6 = 2 * d6
u6_pieno = 2 * (c + c) + 2 * pi * a6
u6_elle = u6_pieno - a6 * (math.acos(10 / a6) - math.asin(10 / a6))
t6 = 50 / 80
R6 = math.hypot(a6, a6 * t6)
phi6 = math.atan2(a6 * t6, a6) + math.asin((20 * t6 - 20) / R6)
assert math.atan(20 / (20 + a6)) < math.atan(t6)
u6_foro = u6_pieno - c - 2 * a6 * phi6
print("plate check: d %.2f full %.4f L %.4f opening %.4f" % (d6, u6_pieno, u6_elle, u6_foro))
atteso("d6", d6, 26, 1e-12)
atteso("full6", u6_pieno, 486.7256, 5e-4)
atteso("L6", u6_elle, 425.1696, 5e-4)
atteso("opening6", u6_foro, 401.3832, 5e-4)

# A cross-check of the hand results by brute force: the perimeter sampled
# densely, each sample kept when it is on the plate, out of the opening and
# out of its shadow.
import numpy as np


def campiona(cx, cy, h, r, tieni, n=400000):
    s = np.linspace(0, 1, n, endpoint=False)
    L = 4 * 2 * h + 2 * pi * r
    pos = s * L
    pts = np.zeros((n, 2))
    # runs: side (y = -h - r), arc about (h, -h), side x = h + r, arc (h, h), ...
    lati = [((-h, -h - r), (h, -h - r)), ((h + r, -h), (h + r, h)), ((h, h + r), (-h, h + r)), ((-h - r, h), (-h - r, -h))]
    centri = [(h, -h, -pi / 2), (h, h, 0.0), (-h, h, pi / 2), (-h, -h, pi)]
    q = pi / 2 * r
    off = 0.0
    for (p0, p1), (ax, ay, t0) in zip(lati, centri):
        m = (pos >= off) & (pos < off + 2 * h)
        f = (pos[m] - off) / (2 * h)
        pts[m, 0] = p0[0] + f * (p1[0] - p0[0])
        pts[m, 1] = p0[1] + f * (p1[1] - p0[1])
        off += 2 * h
        m = (pos >= off) & (pos < off + q)
        th = t0 + (pos[m] - off) / r
        pts[m, 0] = ax + r * np.cos(th)
        pts[m, 1] = ay + r * np.sin(th)
        off += q
    pts[:, 0] += cx
    pts[:, 1] += cy
    return L * np.count_nonzero(tieni(pts)) / n


h2 = c / 2
assert abs(campiona(0, 0, h2, a, lambda p: p[:, 0] <= 30) - min(u_bordo, 1e9)) < 0.01
assert abs(campiona(0, 0, h2, a, lambda p: (p[:, 0] <= 30) & (p[:, 1] <= 30)) - u_angolo) < 0.01
ang = np.arctan(50 / 80)
assert abs(campiona(0, 0, h2, a, lambda p: np.abs(np.arctan2(p[:, 1], p[:, 0])) > ang) - u_foro) < 0.01
assert abs(campiona(470, 470, h2, a, lambda p: ~((p[:, 0] > 500) & (p[:, 1] > 500))) - u_elle) < 0.01
assert abs(campiona(470, 470, h2, a6, lambda p: ~((p[:, 0] > 500) & (p[:, 1] > 500))) - u6_elle) < 0.01
assert abs(campiona(0, 0, h2, a6, lambda p: np.abs(np.arctan2(p[:, 1], p[:, 0])) > ang) - u6_foro) < 0.01
print("brute-force sampling agrees within 0.01 cm")

# 7. A round column, D = 40, its outline a regular 72-gon, d = 26: EN 1992-1-1
# figure 6.13 gives u1 = pi (D + 4d) for the circle; the 72-gon's own
# perimeter 72 D sin(pi/72) plus the circle of radius 2d. u0 (6.4.5(3)) is
# the column's perimeter. The bounding square would give the 486.7256 above.
D = 40.0
u_cerchio = pi * (D + 4 * d6)
p72 = 72 * D * math.sin(pi / 72)
u72 = p72 + 2 * pi * a6
print("round column: circle %.4f, 72-gon %.4f (u0 %.4f)" % (u_cerchio, u72, p72))
assert abs(u72 - u_cerchio) < 0.05  # the 72-gon stands for the circle
atteso("u72", u72, 452.3495, 5e-4)
atteso("p72", p72, 125.6238, 5e-4)

# 8. A column 40 x 40 in a strip whose edges lie 10 cm from its faces -y and
# +y (d = 25, a = 50): no shape of figure 6.15 fits (each would cross the
# other edge), so 6.4.2(4) leaves the basic perimeter of 6.4.2(1) less its
# runs off the plate: the faces -x and +x keep their straight runs (40 each),
# the faces -y, +y lose theirs, and each of the four corner arcs keeps the
# angle asin(10/50) on the plate's side. The whole inner perimeter (474.1593)
# counted 3.9 times the length the plate has. u0 (6.4.5(3)): the column's
# own perimeter, none of its faces on an edge.
u8 = 2 * c + 4 * a * math.asin(10 / a)
print("strip: u1 %.4f (whole inner perimeter %.4f)" % (u8, u_int))
atteso("strip u1", u8, 120.2716, 5e-4)
atteso("strip u0", 2 * (c + c), 160, 1e-12)
# At r = 100 the arcs keep asin(10/100): the perimeter shrinks as it widens.
u8_100 = 2 * c + 4 * 100 * math.asin(10 / 100)
atteso("strip at 100", u8_100, 120.0668, 5e-4)
assert u8_100 < u8
assert abs(campiona(0, 0, h2, a, lambda p: np.abs(p[:, 1]) <= 30) - u8) < 0.01
# 30 000 daN on it, rho 0.2 %: vEd = 1.5 VEd/(u1 d) far above vRd,c (6.47);
# uout = beta VEd/(vRd,c d) is more than any perimeter of the strip, so the
# legs run to our bound of 10 d beyond u1: Rout = 50 + 250, sr = floor(0.75 d),
# the last perimeter within 1.5 d of it (9.4.3(1)).
k8 = min(2.0, 1 + math.sqrt(200 / (10 * d)))
vrdc8 = max(0.18 / 1.5 * k8 * (100 * 0.002 * 25.0) ** (1 / 3), 0.035 * k8 ** 1.5 * 5.0) * 10
uout8 = 1.5 * 30000 / (vrdc8 * d)
assert uout8 > max(u8, u8_100)
rout8 = a + 10 * d
sr8 = math.floor(0.75 * d)
n8 = max(2, math.ceil((rout8 - 2 * d) / sr8 - 1e-9) + 1)
atteso("strip Rout", rout8, 300, 1e-12)
atteso("strip perimeters", n8, 15, 1e-12)
atteso("strip last", 0.5 * d + (n8 - 1) * sr8, 264.5, 1e-12)
# A column flush with one edge (6.4.5(3)): u0 = c2 + 3d <= c2 + 2 c1.
atteso("edge u0", min(c + 3 * d, c + 2 * c), 115, 1e-12)

# 9. uout on the cut perimeter (6.4.5(4), eq. 6.54: uout = beta VEd/(vRd,c d)),
# the column of case 6 by the L's re-entrant corner, VEd = 70 000 daN. The
# bars of the 30 cm raft (10 mm, at most 25 cm, rho about 0.15 %) leave
# vRd,c at vmin (6.4.4(1), eq. 6.47 with the least value vmin = 0.035
# k^1.5 fck^0.5). At r from the faces the notch, 10 cm from the column's
# corner (490, 490) in both directions, takes r (acos(10/r) - asin(10/r))
# of the arc about that corner; nothing else of the plate comes within
# reach, so L(r) = 160 + 2 pi r - r (acos(10/r) - asin(10/r)).
VEd9 = 70000.0
k6 = min(2.0, 1 + math.sqrt(200 / (10 * d6)))
vmin6 = 0.035 * k6 ** 1.5 * math.sqrt(25.0) * 10
rho6 = 3.93 / (100 * 25.5)   # 10 mm at 20 cm, the larger of the two layers' ratios
assert 0.18 / 1.5 * k6 * (100 * rho6 * 25.0) ** (1 / 3) * 10 < vmin6
uout9 = 1.5 * VEd9 / (vmin6 * d6)


def L9(r):
    return 160 + 2 * pi * r - r * (math.acos(10 / r) - math.asin(10 / r))


lo, hi = a6, 400.0
for _ in range(200):
    m = (lo + hi) / 2
    if L9(m) >= uout9:
        hi = m
    else:
        lo = m
rout9 = hi
# Before: u1's runs grown in proportion, (425.1696 / 486.7256) (160 + 2 pi r).
f9 = u6_elle / u6_pieno
rout9_prima = (uout9 / f9 - 160) / (2 * pi)
# The legs (9.4.3(1)): the first perimeter at 0.5 d, sr = floor(0.75 d) = 19,
# the last within 1.5 d of uout, at least two perimeters.
sr9 = math.floor(0.75 * d6)
n9 = max(2, math.ceil((rout9 - 2 * d6) / sr9 - 1e-9) + 1)
n9_prima = max(2, math.ceil((rout9_prima - 2 * d6) / sr9 - 1e-9) + 1)
ultimo9 = 0.5 * d6 + (n9 - 1) * sr9
print("uout on the cut perimeter: vmin %.5f uout %.4f Rout %.4f (before %.4f) perimeters %d (before %d) last %.1f"
      % (vmin6, uout9, rout9, rout9_prima, n9, n9_prima, ultimo9))
atteso("vmin6", vmin6, 4.500436, 5e-6)
atteso("uout9", uout9, 897.3489, 5e-4)
atteso("rout9", rout9, 152.2231, 2e-3)
atteso("n9", n9, 7, 1e-12)
atteso("ultimo9", ultimo9, 127, 1e-12)
assert n9_prima == 6 and ultimo9 >= rout9 - 1.5 * d6
assert abs(campiona(470, 470, h2, rout9, lambda p: ~((p[:, 0] > 500) & (p[:, 1] > 500))) - uout9) < 0.01
