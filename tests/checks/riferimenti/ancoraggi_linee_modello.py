#!/usr/bin/env python3
"""Anchorages and laps of the small model's beam lines, by hand
(test_ancoraggi_linee_modello.cpp).

The model: spans 300 wide on 300 mm supports, bars Ø16, 2 top and 3 bottom
asked at every section, their axes c = 40 inside the faces, C25/30 and
B450C (fctk,0.05 = 1.7955 MPa, fyk = 450 MPa, gamma_c 1.5, gamma_s 1.15).
Four lines:
  inclinata  span 0 level 5000, span 1 rising 15 degrees, 5000 along its top;
  gradino    two level spans of 5000, 600 and 400 deep (top faces level);
  parete     a level beam span of 5000 on a wall 3000 long (no column
             between: support 1 has no width);
  giunti     three level spans of 6000, top bars asked to run through the
             supports (lapped at mid-span), 12 m stock bars.

Lengths: EN 1992-1-1 8.4.3 (8.3), 8.4.4 (8.4), Table 8.2 (NTC 2018
4.1.2.1.1.4 takes the same bond conditions, but divides fbd by 1.5 in poor
bond: worked at the end for the wall and the laps):
  lb,rqd = fi/4 fyd/fbd, fbd = 2.25 eta1 eta2 fctk,0.05/gamma_c; eta1 = 0.7
  for the top bars of a 500 deep beam (poor bond, 8.4.2(2), Fig. 8.2), 1 for
  the bottom ones; lbd = a1 a2 lb,rqd >= lb,min = max(0.3 lb,rqd, 10 fi, 100)
  (8.6).
  cd (Fig. 8.3): 2 bars across 300 - 2 c: clear spacing a = 220 - 16 = 204;
  3 bars: a = 110 - 16 = 94; side and face cover c1 = c = 40 - 8 = 32.
  Straight: cd = min(a/2, c1, c) = 32, a2 = 1 - 0.15 (cd - fi)/fi = 0.85.
  Bent (a leg in the column): cd = min(a/2, c1) = 32 < 3 fi, a1 = 1,
  a2 = 1 - 0.15 (cd - 3 fi)/fi > 1, so 1.
Laps: 8.7.3 (8.10): l0 = a1 a2 a3 a5 a6 lb,rqd, the pieces in contact
(a = 0, so a1 = a2 = 1), a6 = 1.5 with every bar of the run lapped at one
place (Table 8.3), l0,min = max(0.3 a6 lb,rqd, 15 fi, 200) (8.11).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ancoraggi_linee_modello.cpp",)

fi, c, w = 16.0, 40.0, 300.0
# fctk,0.05 = 0.7 x 0.30 fck^(2/3) (NTC 2018 11.2.10.2) = 1.79548 for fck 25,
# as the model's material table holds it: 1.7955.
assert abs(0.7 * 0.30 * 25.0 ** (2 / 3) - 1.7955) < 1e-4
fctk = 1.7955
fyd = 450.0 / 1.15


def lb_rqd(eta1):
    fbd = 2.25 * eta1 * 1.0 * fctk / 1.5
    return fi / 4 * fyd / fbd


lbS, lbI = lb_rqd(0.7), lb_rqd(1.0)
print(f"lb,rqd top (poor bond) {lbS:.2f}")
print(f"lb,rqd bottom (good bond) {lbI:.2f}")
cd = c - fi / 2
a2 = min(1.0, max(0.7, 1 - 0.15 * (cd - fi) / fi))
assert abs(a2 - 0.85) < 1e-12
a2p = min(1.0, max(0.7, 1 - 0.15 * (cd - 3 * fi) / fi))
assert a2p == 1.0 and cd <= 3 * fi
LdS, LdI = max(a2 * lbS, 0.3 * lbS, 10 * fi, 100), max(a2 * lbI, 0.3 * lbI, 10 * fi, 100)
LpS, LpI = lbS, lbI                          # bent: a1 = a2 = 1
print(f"lbd straight top {LdS:.2f}")
print(f"lbd straight bottom {LdI:.2f}")

# End supports: the bar runs to the far face less the cover, A = w/2 - c =
# 110 past the axis, and a leg takes the rest of the bent length.
A = w / 2 - c
atteso("first support, top leg end y", -c - (LpS - A), -760.23, 0.006)

# ---- inclinata
t = math.tan(math.radians(15.0))
cs = math.cos(math.radians(15.0))
# The top-bar lines: span 0 at y = -c, span 1 at c below its top face,
# y = (x - 5000) t - c / cos. They cross (the valley's kink) at:
xk = 5000 + (c / cs - c) / t
# At a valley both top bars go straight on past the kink by their straight
# anchorage (lbd) into the other span, where they lie inside it.
atteso("valley: span 0 top bar end x", xk + LdS, 5710.96, 0.006)
atteso("valley: span 1 top bar start x", xk - LdS * cs, 4323.61, 0.006)
atteso("valley: span 1 top bar start y", -c - LdS * math.sin(math.radians(15.0)), -222.65, 0.006)
# Where the line's top runs 15 degrees up, the top of span 1 at its last
# support x = 5000 + 5000 cos; the bar ends at the far face less the cover
# (110 further on) on its line, then a leg down: the bent length less the
# 110 of the straight part, the leg's depth taken across the sloping beam
# (perpendicular to its faces), so vertically / cos.
x2 = 5000 + 5000 * cs
xe = x2 + A
ye = (xe - 5000) * t - c / cs
atteso("last support, top bar end x", xe, 9939.63, 0.006)
atteso("last support, top bar end y", ye, 1282.16, 0.006)
atteso("last support, top leg end y", ye - (LpS - A) / cs, 536.52, 0.006)
# The developed anchorage past the axis is never below the bent length.
assert A / cs + (LpS - A) / cs >= LpS
# The bottom bars follow the valley: their lines cross at
yI = -(500 - c)
xv = 5000 + (500 - c) * (1 / cs - 1) / t
atteso("valley: bottom bar kink x", xv, 5060.56, 0.006)

# ---- gradino (600 then 400): the deeper span's bottom bars (y = -560) would
# leave the 400 deep span's concrete (its bottom at -400): bent up at the
# column's far face less the cover, x = 5000 + 110, by the bent length less
# the 110 of the straight stretch (never past the top bar line, -40).
atteso("step: deep bar corner x", 5000 + A, 5110, 1e-9)
atteso("step: deep bar leg end y", -(600 - c) + (LpI - A), -88.84, 0.006)
assert -(600 - c) + (LpI - A) < -c
# The shallower span's bottom bars (y = -360) run on into the deeper span by
# their straight anchorage, inside it.
atteso("step: shallow bar start x", 5000 - LdI, 4506.01, 0.006)

# ---- parete: the beam's bars carried into the wall past support 1 (no
# width) by their straight anchorage.
atteso("wall: top bar end x", 5000 + LdS, 5705.70, 0.006)
atteso("wall: bottom bar end x", 5000 + LdI, 5493.99, 0.006)

# ---- giunti: top bars meeting on supports 1 and 2 lapped at the middle of
# spans 0 and 1 (x = 3000, 9000). Each piece runs past the middle by the
# anchorage of a bar stressed to 1.25 fyk / (1.25 gamma_s) = fyd (the joint's
# stress, NTC 2018 7.4.6.2.1): lb,rqd at poor bond; the piece that starts
# there rounded up to 10 mm.
L_avanti = math.ceil(lbS / 10) * 10
atteso("lap in span 0: start of the next piece", 3000 - L_avanti, 2160, 1e-9)
atteso("lap in span 0: end of the first piece", 3000 + lbS, 3830.23, 0.006)
atteso("lap in span 1: start of the last piece", 9000 - L_avanti, 8160, 1e-9)
atteso("lap in span 1: end of the middle piece", 9000 + lbS, 9830.23, 0.006)
l0S = max(1.5 * lbS, 0.3 * 1.5 * lbS, 15 * fi, 200)
atteso("l0 top", l0S, 1245.35, 0.006)
atteso("top overlap", L_avanti + lbS, 1670.23, 0.006)
assert L_avanti + lbS >= l0S
# The bottom bars run through (one run 18.22 m, longer than a stock bar):
# lapped once by the code's l0 at good bond.
l0I = max(1.5 * lbI, 0.3 * 1.5 * lbI, 15 * fi, 200)
atteso("l0 bottom", l0I, 871.74, 0.006)

# ---- kinks between sloping spans. A span of top length L at slope a runs
# L cos a horizontally and L sin a up; its top-bar line lies c / cos a below
# its top face, its bottom-bar line (h - c) / cos a. Where the top face
# turns up (a valley: the slope grows along the line) a top bar following
# it would pull out of the face under tension, so the top bars are crossed,
# each carried straight past the kink of the two top-bar lines by its
# straight lbd; where it turns down (a ridge: the slope falls) the bottom
# bars are crossed the same way, and the others follow the faces (EN
# 1992-1-1 8.4.4; NTC 2018 4.1.6.1.4 for the bars' anchorage in the
# concrete beyond the kink).


def linea(x0, y0, a, d):
    """y = q + m x of the line d below the top face of a span starting at
    (x0, y0) with slope a."""
    m = math.tan(a)
    return m, y0 - m * x0 - d / math.cos(a)


def incrocio(l1, l2):
    (m1, q1), (m2, q2) = l1, l2
    x = (q2 - q1) / (m1 - m2)
    return x, q1 + m1 * x


def avanti(p, a, L):
    return p[0] + L * math.cos(a), p[1] + L * math.sin(a)


# ridge: 15 degrees up then 15 down, 500 deep
a0, a1 = math.radians(15.0), math.radians(-15.0)
xr, yr = 5000 * math.cos(a0), 5000 * math.sin(a0)
kS = incrocio(linea(0, 0, a0, c), linea(xr, yr, a1, c))
atteso("ridge: top kink x", kS[0], 4829.63, 0.006)
atteso("ridge: top kink y", kS[1], 1252.69, 0.006)
x2 = 2 * xr
mS, qS = linea(xr, yr, a1, c)
atteso("ridge: top bar at the last support x", x2 + A, 9769.26, 0.006)
atteso("ridge: top bar at the last support y", mS * (x2 + A) + qS, -70.89, 0.006)
atteso("ridge: its leg end y", mS * (x2 + A) + qS - (LpS - A) / math.cos(a1), -816.53, 0.006)
kI = incrocio(linea(0, 0, a0, 500 - c), linea(xr, yr, a1, 500 - c))
e0 = avanti(kI, a0, LdI)
atteso("ridge: span 0 bottom bar end x", e0[0], 5306.79, 0.006)
atteso("ridge: span 0 bottom bar end y", e0[1], 945.72, 0.006)
e1 = avanti(kI, a1 + math.pi, LdI)
atteso("ridge: span 1 bottom bar start x", e1[0], 4352.47, 0.006)
atteso("ridge: span 1 bottom bar start y", e1[1], 945.72, 0.006)

# two rising slopes: 10 then 25 degrees (the top face turns up)
a0, a1 = math.radians(10.0), math.radians(25.0)
x1, y1 = 5000 * math.cos(a0), 5000 * math.sin(a0)
kS = incrocio(linea(0, 0, a0, c), linea(x1, y1, a1, c))
e0 = avanti(kS, a0, LdS)
atteso("two slopes: span 0 top bar end x", e0[0], 5631.15, 0.006)
atteso("two slopes: span 0 top bar end y", e0[1], 952.31, 0.006)
e1 = avanti(kS, a1 + math.pi, LdS)
atteso("two slopes: span 1 top bar start x", e1[0], 4296.59, 0.006)
atteso("two slopes: span 1 top bar start y", e1[1], 531.52, 0.006)

# level, then 20 degrees down (the top face turns down)
a0, a1 = 0.0, math.radians(-20.0)
kS = incrocio(linea(0, 0, a0, c), linea(5000, 0, a1, c))
atteso("falling: top kink x", kS[0], 4992.95, 0.006)
kI = incrocio(linea(0, 0, a0, 500 - c), linea(5000, 0, a1, 500 - c))
atteso("falling: span 0 bottom bar end x", kI[0] + LdI, 5412.88, 0.006)
e1 = avanti(kI, a1 + math.pi, LdI)
atteso("falling: span 1 bottom bar start x", e1[0], 4454.69, 0.006)
atteso("falling: span 1 bottom bar start y", e1[1], -291.05, 0.006)


# The Italian codes (NTC 2018 4.1.2.1.1.4): poor bond fbd / 1.5.
lbS_ntc = fi / 4 * fyd / (2.25 * fctk / 1.5 / 1.5)
print(f"NTC lb,rqd top (poor bond) {lbS_ntc:.2f}")
atteso("NTC lb,rqd top", lbS_ntc, 871.74, 0.006)
# Into the wall, straight: a2 = 0.85.
atteso("NTC top bar into the wall", 5000 + a2 * lbS_ntc, 5740.98, 0.006)
atteso("NTC bottom bar into the wall (good bond, unchanged)", 5000 + a2 * lbI, 5493.99, 0.006)
# A mid-span joint of span 0 (middle 3000): the piece ending there runs on by
# the bent lbd (a1 = a2 = 1: lb,rqd), the next starts that much rounded up
# to 10 mm before the middle.
LB = lbS_ntc
LA = math.ceil(LB / 10) * 10
atteso("NTC end of the first top piece", 3000 + LB, 3871.74, 0.006)
atteso("NTC start of the next", 3000 - LA, 2120, 1e-9)
l0_ntc = max(1.5 * lbS_ntc, 0.3 * 1.5 * lbS_ntc, 15 * fi, 200)
atteso("NTC top lap l0", l0_ntc, 1307.62, 0.006)
assert LA + LB >= l0_ntc
