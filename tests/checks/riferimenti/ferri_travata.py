#!/usr/bin/env python3
"""Bars of a beam span, by hand. Reference for test_ferri_travata_*.cpp.

Anchorage (EN 1992-1-1 8.4.3 (8.3) and 8.4.4, NTC 2018 4.1.2.3.10):
  lb,rqd = (phi/4) sigma_sd/fbd, sigma_sd = fyd = fyk/gamma_s,
  fbd = 2.25 eta1 eta2 fctd, fctd = fctk/gamma_c (eta1 = eta2 = 1),
  lbd = alpha lb,rqd with the straight-bar reduction taken at its floor
  alpha = 0.7; never below 100 mm; never below the critical length plus
  half the support (1.2 times that when shorter).
Without the Eurocode rules the bond of NTC 2018 4.1.2.1.1.4 with
fctk = 0.7 * 0.30 fck^(2/3) (11.2.10.2) is used on the yield stress
with a 1.25 overstrength, or the anchorage is a multiple of the diameter;
a hooked bar bent over a support of width b saves b/2 - 6 phi.

Span layout: nine stations (eighths of the span); the straight bars serve
the middle zone, stubs of k eighths of the clear span (k = 1..3) serve the
stations an end zone needs beyond the straight bars; the bars laid at every
station must cover the bars its check section needs.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_ferri_travata_allineati.cpp", "tests/checks/test_ferri_travata_campata.cpp", "tests/checks/test_ferri_travata_coordinate.cpp", "tests/checks/test_ferri_travata_crea.cpp", "tests/checks/test_ferri_travata_giunzioni.cpp", "tests/checks/test_ferri_travata_linea.cpp", "tests/checks/test_ferri_travata_passi.cpp")

import math

print("== anchorage lengths (mm) ==")
# Eurocode rule, phi 16, B450C (fyk 4500 daN/cm2), C25/30 fctk 17.95 daN/cm2
fyk, gs, gc = 4500.0, 1.15, 1.5
fctk = 0.7 * 0.3 * 25 ** (2 / 3) * 10  # daN/cm2
print(f"fctk C25/30 = {fctk:.4f} daN/cm2")
atteso("fctk C25/30", fctk, 17.9547, 5.05e-05)
for phi in (12, 16, 20):
    fbd = 2.25 * fctk / gc
    l = 0.7 * (phi / 4) * (fyk / gs) / fbd
    print(f"EC phi {phi}: l = {l:.3f}")
    atteso("l", l, [305, None, None], 0.505)
# critical-length floor: phi 12, LunghezzaBase 500, width 300 -> u = 650
phi = 12
l = 0.7 * (phi / 4) * (fyk / gs) / (2.25 * fctk / gc)
u = 0.5 * 300 + 500
print(f"EC phi 12 with u = {u}: l = {l:.3f} < u -> {1.2 * u:.3f}")
atteso("EC phi 12 with u", u, 650, 0.00065)
atteso("l", l, 305, 0.505)
atteso("u ->", 1.2 * u, 780, 0.00078)
# materials rule, phi 16, fck 250 daN/cm2
fck = 250.0
fbd = 2.25 * 0.21 * (fck / 10) ** (2 / 3) / gc
l = 16 * 1.25 * (fyk / 10) / (4 * fbd)
print(f"materials phi 16: fbd = {fbd:.5f} MPa, l = {l:.3f}")
atteso("l", l, 835.434, 0.000505)
# multiple of the diameter, hooked and bent over a 300 mm support
print(f"40 phi 16 = {40 * 16}; hooked over 300: reduction {0.5 * 300 - 6 * 16}, l = {40 * 16 - (0.5 * 300 - 6 * 16)}")
atteso("hooked over 300: reduction", 0.5 * 300 - 6 * 16, 54, 5.4e-05)
atteso("l", 40 * 16 - (0.5 * 300 - 6 * 16), 586, 0.000586)
print(f"20 phi 16 hooked over 100: reduction {0.5 * 100 - 6 * 16}, l = {20 * 16 - (0.5 * 100 - 6 * 16)}")
atteso("20 phi 16 hooked over 100: reduction", 0.5 * 100 - 6 * 16, -46, 4.6e-05)


def zone(C, sup_i, sup_f):
    if sup_i > 0 and sup_f > 0:
        return max(C[0:3]), max(C[3:6]), max(C[6:9])
    if sup_i <= 0 and sup_f <= 0:
        return max(C[0:6]), max(C), max(C[3:9])
    if sup_f <= 0:
        return max(C[0:6]), max(C[3:9]), 0
    return 0, max(C[0:6]), max(C[3:9])


def span(T, B, L, ai, af, La, prefab=False):
    """Straight bars and stub groups of one horizontal single-member span."""
    s8 = (L - ai / 2 - af / 2) / 8
    lay = {}
    for name, C in (("sup", T), ("inf", B)):
        S, M, E = zone(C, ai, af)
        n = 0 if (name == "sup" and prefab and ai > 0 and af > 0) else M
        if ai > 0 and af > 0 and name == "inf":
            sx, dx = max(0, S - M), max(0, E - M)
        elif M >= S and M >= E:
            sx = dx = 0
        else:
            sx, dx = max(0, S - n), max(0, E - n)
        lay[name] = [C, n, sx, dx]
    for name in ("sup", "inf"):
        C, n, sx, dx = lay[name]
        if La + 3 * L / 8 > 6 * L / 8 and (sx or dx):
            n += max(sx, dx); sx = dx = 0
        d = max(0, C[3], C[4], C[5])
        eS = 3 if C[2] > d else 2 if C[1] > d else 1 if C[0] > d else 0
        eE = 3 if C[6] > d else 2 if C[7] > d else 1 if C[8] > d else 0
        flag = (not prefab) and L / 8 > L - (eS + eE) * L / 8 - 2 * La
        for rule in (flag, L < 2501):
            if rule and sx >= 1 and dx >= 1:
                m = min(sx, dx); n += m; sx -= m; dx -= m
        groups = {}
        for end, cnt, st in (("Sx", sx, (2, 1, 0)), ("Dx", dx, (6, 7, 8))):
            g = [0, 0, 0, 0]
            if cnt >= 1:
                e3, e2, e1 = (C[j] - n for j in st)
                g[3] = e3 if e3 >= 1 else 0
                g[2] = e2 - g[3] if e2 >= 1 and e2 >= g[3] else 0
                g[1] = e1 - g[2] - g[3] if e1 >= 1 and e1 >= g[2] + g[3] else 0
            groups[end] = g
        for k in ((3, 2, 1) if name == "sup" else (3, 2)):
            a, b = groups["Sx"][k], groups["Dx"][k]
            if a and b and L - 2 * k * s8 - 2 * La < 500:
                m = min(a, b); n += m; groups["Sx"][k] -= m; groups["Dx"][k] -= m
        if L < 1000:
            for end in ("Sx", "Dx"):
                n += sum(groups[end]); groups[end] = [0, 0, 0, 0]
        gs_, gd = groups["Sx"], groups["Dx"]
        st = [n + gs_[1] + gs_[2] + gs_[3], n + gs_[2] + gs_[3], n + gs_[3], n, n, n,
              n + gd[3], n + gd[2] + gd[3], n + gd[1] + gd[2] + gd[3]]
        ends_sx = [ai / 2 + k * s8 for k in (1, 2, 3)]
        ends_dx = [L - af / 2 - k * s8 for k in (1, 2, 3)]
        print(f"  {name}: straight {n}, stubs start {gs_[1:]} to x {ends_sx}, end {gd[1:]} to x {ends_dx}")
        atteso("to x[0]", (ends_sx)[0], [862.5, 862.5, 862.5, 862.5, None, None, None, None, 862.5, 862.5, None, None, None, None], 0.000862)
        atteso("to x[1]", (ends_sx)[1], [1575, 1575, 1575, 1575, 300, 300, None, None, 1575, 1575, None, None, 862.5, 862.5], 0.00158)
        atteso("to x[2]", (ends_sx)[2], [2287.5, 2287.5, 2287.5, 2287.5, 375, 375, None, None, 2287.5, 2287.5, None, None, None, None], 0.00229)
        atteso("to x[1]", (ends_dx)[1], [None, None, None, None, 600, 600, None, None, None, None, None, None, 2287.5, 2287.5], 0.00229)
        atteso("to x[2]", (ends_dx)[2], [3712.5, 3712.5, 3712.5, 3712.5, None, None, None, None, 3712.5, 3712.5, None, None, None, None], 0.00371)
        print(f"  {name}: stations {st}  needed {C}  short: {[j for j in range(9) if st[j] < C[j]]}")


print("== one span, L 6000, supports 300, La 20 phi 16 = 320 ==")
span([5, 4, 3, 2, 2, 2, 3, 4, 5], [2, 2, 2, 3, 3, 3, 2, 2, 2], 6000, 300, 300, 320)
print("== first station above the third, second below it ==")
print("  (counting the unlaid second-station bars, g1 = 4 - (1 + 2) = 1: station 0 gets 4 of 5)")
span([5, 2, 3, 1, 1, 1, 1, 1, 1], [2] * 9, 6000, 300, 300, 320)
print("== short span L 900 ==")
span([4, 3, 2, 1, 1, 1, 2, 3, 4], [1, 1, 2, 2, 2, 2, 2, 1, 1], 900, 300, 300, 320)
print("== L 2400, stubs of 3 and 1 ==")
span([4, 2, 1, 1, 1, 1, 1, 1, 2], [2] * 9, 2400, 300, 300, 320)
print("== anchorage 3200 over L 6000 ==")
span([5, 4, 3, 2, 2, 2, 3, 3, 3], [2] * 9, 6000, 300, 300, 3200)
print("== L 2600, La 30 phi 16 = 480: stubs of two eighths nearly meet ==")
span([3, 3, 1, 1, 1, 1, 1, 2, 3], [2] * 9, 2600, 300, 300, 480)
print("== cantilever end (free end at x = L) ==")
span([1, 1, 1, 2, 2, 3, 3, 4, 5], [3, 2, 1, 1, 1, 1, 0, 0, 0], 3000, 300, 0, 320)

print("== bar lines of a horizontal span then a 30 degree span, cover 40 ==")
t = math.tan(math.radians(30)); c = math.cos(math.radians(30))
x = 3000 + (40 / c - 40) / t
print(f"kink of the top bar line at x = {x:.3f}, y = -40")
atteso("kink of the top bar line at x", x, 3010.718, 0.000505)
x2 = 3000 + (500 / c - 500) / t
print(f"kink of the opposite face at x = {x2:.3f}, y = -500")
atteso("kink of the opposite face at x", x2, 3133.975, 0.000505)
end = (3000 + 2000 * c, 2000 * math.sin(math.radians(30)))
print(f"end of the reference face ({end[0]:.3f}, {end[1]:.3f})")
atteso("end of the reference face", end[0], 4732.051, 0.000505)
print(f"a 135 degree span of 1000 steps ({-math.cos(math.radians(135)) * 1000:.3f}, {-math.sin(math.radians(135)) * 1000:.3f})")
atteso("a 135 degree span of 1000 steps", -math.cos(math.radians(135)) * 1000, 707.107, 0.000505)
atteso("-math.sin(math.radians(135)) * 1000", -math.sin(math.radians(135)) * 1000, -707.107, 0.000505)


def span_groups(T, B, L, ai, af, La):
    """As span(), returning the straight counts and the stub groups, with the
    stub groups of one corner gathered into the longest (the line does so)."""
    import contextlib, io
    out = {}
    s8 = (L - ai / 2 - af / 2) / 8
    for name, C in (("sup", T), ("inf", B)):
        S, M, E = zone(C, ai, af)
        n = M
        if ai > 0 and af > 0 and name == "inf":
            sx, dx = max(0, S - M), max(0, E - M)
        elif M >= S and M >= E:
            sx = dx = 0
        else:
            sx, dx = max(0, S - n), max(0, E - n)
        if La + 3 * L / 8 > 6 * L / 8 and (sx or dx):
            n += max(sx, dx); sx = dx = 0
        d = max(0, C[3], C[4], C[5])
        eS = 3 if C[2] > d else 2 if C[1] > d else 1 if C[0] > d else 0
        eE = 3 if C[6] > d else 2 if C[7] > d else 1 if C[8] > d else 0
        for rule in (L / 8 > L - (eS + eE) * L / 8 - 2 * La, L < 2501):
            if rule and sx >= 1 and dx >= 1:
                m = min(sx, dx); n += m; sx -= m; dx -= m
        groups = {}
        for end, cnt, st in (("Sx", sx, (2, 1, 0)), ("Dx", dx, (6, 7, 8))):
            g = [0, 0, 0, 0]
            if cnt >= 1:
                e3, e2, e1 = (C[j] - n for j in st)
                g[3] = e3 if e3 >= 1 else 0
                g[2] = e2 - g[3] if e2 >= 1 and e2 >= g[3] else 0
                g[1] = e1 - g[2] - g[3] if e1 >= 1 and e1 >= g[2] + g[3] else 0
            groups[end] = g
        for k in ((3, 2, 1) if name == "sup" else (3, 2)):
            a, b = groups["Sx"][k], groups["Dx"][k]
            if a and b and L - 2 * k * s8 - 2 * La < 500:
                m = min(a, b); n += m; groups["Sx"][k] -= m; groups["Dx"][k] -= m
        for end in ("Sx", "Dx"):
            g = groups[end]
            if g[3] and g[2]:
                g[3] += g[2]; g[2] = 0
            if g[2] and g[1]:
                g[2] += g[1]; g[1] = 0
        out[name] = (n, groups, s8)
    return out


print("== three-span line: 5000, 6000, 4000, supports 300, phi 16, La 40 phi = 640 ==")
spans = [
    (5000, [3, 2, 2, 2, 2, 2, 3, 4, 5], [2, 3, 3, 4, 4, 4, 3, 3, 2]),
    (6000, [5, 4, 3, 2, 2, 2, 3, 4, 5], [2, 2, 3, 3, 4, 3, 3, 2, 2]),
    (4000, [5, 4, 2, 2, 2, 2, 2, 2, 3], [2, 3, 3, 3, 3, 3, 3, 2, 2]),
]
area = math.pi * 16 ** 2 / 4  # mm2
rho = 7850e-9  # kg/mm3
laid = req = 0.0
for i, (L, T, B) in enumerate(spans):
    lay = span_groups(T, B, L, 300, 300, 640)
    for name in ("sup", "inf"):
        n, g, s8 = lay[name]
        length = n * L
        for k in (1, 2, 3):
            length += (g["Sx"][k] + g["Dx"][k]) * (150 + k * s8)
        laid += length * area * rho
        print(f"  span {i} {name}: straight {n}, start groups {g['Sx'][1:]}, end groups {g['Dx'][1:]}, "
              f"bar length {length:.1f} mm")
        atteso("bar length", length, [None, None, None, None, None, 12000], 0.012)
    for C in (T, B):
        # required steel between stations: trapezoid of the counts
        req += sum((C[j] + C[j + 1]) / 2 * L / 8 for j in range(8)) * area * rho
print(f"steel laid {laid:.4f} kg, required (counts x lengths) {req:.4f} kg")
atteso("steel laid", laid, 178.569, 5.05e-05)
atteso("required (counts x lengths)", req, 135.145, 5.05e-05)

print("== kinked span: 3000 flat then 2000 rising 30 degrees, R 300x500 c 40, La 640 ==")
c30, s30, t30 = math.cos(math.radians(30)), math.sin(math.radians(30)), math.tan(math.radians(30))
xb = 3000 + (460 / c30 - 460) / t30
end = (3000 + 2000 * c30, 1000 - 460 / c30)
print(f"bottom bars joined: (0,-460) ({xb:.3f},-460) ({end[0]:.3f},{end[1]:.3f})")
atteso("bottom bars joined: (0,-460)", xb, 3123.257, 0.000505)
atteso("460)", end[0], 4732.051, 0.000505)
atteso("end[1]", end[1], 468.838, 0.000505)
xt = 3000 + (40 / c30 - 40) / t30
print(f"top bar of member 0 anchored past the kink: ({xt:.3f},-40) -> ({xt + 640 * c30:.3f},{-40 + 640 * s30:.3f})")
atteso("p bar of member 0 anchored past the kink", xt, 3010.718, 0.000505)
print(f"top bar of member 1 anchored back: ({xt - 640:.3f},-40) ({xt:.3f},-40) ({end[0]:.3f},{1000 - 40 / c30:.3f})")
atteso("40)", xt, 3010.718, 0.000505)
atteso("40)", end[0], 4732.051, 0.000505)
atteso("1000 - 40 / c30", 1000 - 40 / c30, 953.812, 0.000505)

print("== bent-up bar, L 6000, h 500, c 40 ==")
print("count: a=b=5, middle top 2 -> 3; bottom middle 3, ends 2 -> at most 1")
h = 500 - 80
print(f"polyline (0,-40) (750,-40) ({750 + h},-460) ({6000 - 750 - h},-460) ({6000 - 750},-40) (6000,-40)")
atteso("polyline (0,-40) (750,-40)", 750 + h, 1170, 0.00117)
atteso("460)", 6000 - 750 - h, 4830, 0.00483)
atteso("460)", 6000 - 750, 5250, 0.00525)

print("== joins over the supports, 40 phi 16 = 640 ==")
print(f"two spans 5000 + 5000 of straight top bars: 2 La + L1 + L2 = {2 * 640 + 10000} (joined below 12000, not at 11280 exactly)")
atteso("000 of straight top bars: 2 La + L1 + L2", 2 * 640 + 10000, 11280, 0.0113)
print(f"top stubs at a support: inner ends 4000 and 6000 move to {4000 - 640} and {6000 + 640}")
atteso("upport: inner ends 4000 and 6000 move to", 4000 - 640, 3360, 0.00336)
atteso("and", 6000 + 640, 6640, 0.00664)
print(f"stubs of 16 and 20 mm: 40 x 20 = {40 * 20} each side: ends {4000 - 800} and {6000 + 800}")
atteso("and", 6000 + 800, 6800, 0.0068)
print("three-span line, stock bar 12000:")
print(f"  support 1-2 straight top: 2 La + 6000 + 4000 = {2 * 640 + 10000} < 12000 -> 2 bars 5000..15000")
atteso("ort 1-2 straight top: 2 La + 6000 + 4000", 2 * 640 + 10000, 11280, 0.0113)
s8 = (4000 - 300) / 8
print(f"  then span 1 top (3 left) with the 2/8 stub of span 2 (3): 2 La + 6000 + {150 + 2 * s8} = "
      f"{2 * 640 + 6000 + 150 + 2 * s8} -> 3 bars 5000..{11000 + 150 + 2 * s8 + 640}")
atteso("3 bars 5000..", 11000 + 150 + 2 * s8 + 640, 12715, 0.0127)
print(f"  support 0-1 straight top: 2 La + 5000 + 6000 = {2 * 640 + 11000} > 12000 -> apart")

print("== bent-up bar counts (bottom 2,2,2,5,5,5,2,2,2; top 4,3,2,1,1,1,2,3,4) ==")
b = [2, 2, 2, 5, 5, 5, 2, 2, 2]; t = [4, 3, 2, 1, 1, 1, 2, 3, 4]
bL, bM, bR, tM = max(b[0:3]), max(b[3:6]), max(b[6:9]), max(t[3:6])
m = min(t[0], t[8]) - tM if tM < t[0] and tM < t[8] else 0
N = 0 if bL >= bM or bR >= bM else min(m, bM, bM - max(bL, bR))
print(f"bent-up bars {N}")
for Nb in (3, 1):
    M = bM - max(bL, bR) - Nb
    M = 0 if M <= 0 else min(M, max(b) - t[0], max(b) - t[-1])
    if M + max(t) > max(b):
        M = max(b) - max(t)
    print(f"additional with N = {Nb}: {max(0, M)}")
h, l = 600 - 80, 8000 / 8
print(f"L 8000, depth 600, cover 40: (0,560) ({l},560) ({l + h},40) ({8000 - l - h},40) ({8000 - l},560) (8000,560)")
atteso("560)", l + h, 1520, 0.00152)
atteso("40)", 8000 - l - h, 6480, 0.00648)
atteso("40)", 8000 - l, 7000, 0.007)

print("== stubs laid twice at a support, flange and web side pieces (50 phi 16 = 800 a side) ==")
print(f"stubs 1500 and 1800, far ends 300 apart: merged, 3 + 3 = 6 bars on the 1800 stub")
print(f"stubs 1500 and {math.hypot(1500, 500):.1f} (far ends exactly 500 apart): kept")
print(f"flange pieces 4000 + 5000 + 2 x 800 = {4000 + 5000 + 1600} < 11400 joined; 5000 + 5000 + 1600 = {11600} not")
print(f"web side pieces 2000 + 3000 + 2000 + 1600 = {2000 + 3000 + 2000 + 1600} < 11400: one bar of 7 points")

print("== two members of 3000 (top 5,5,4,4,3,2,2,2,2 / 2,2,2,2,3,4,4,5,5), La 320 ==")
m0 = [5, 5, 4, 4, 3, 2, 2, 2, 2]; m1 = [2, 2, 2, 2, 3, 4, 4, 5, 5]
X = [375 * j for j in range(9)] + [3000 + 375 * j for j in range(9)]
V = m0 + m1
S = [750 * k for k in range(9)]
T = [m0[0]] + [max([v for x, v in zip(X, V) if S[k - 1] <= x <= S[k + 1]] or [0]) for k in range(1, 8)] + [m1[8]]
print(f"span stations {T}")
lay = span_groups(T, [2] * 9, 6000, 300, 300, 320)["sup"]
print(f"straight {lay[0]}, groups {lay[1]}: at x = 3000 only the straight bars, {lay[0]}")

print("== flange bars: depth below the extrados ==")
c = 40
print(f"T flange 150, cover 40: {150 - c}")
print(f"foundation F, height 600, flange 150, cover 30: {30 + 600 - 150}")
print(f"I d5 150 d6 400: lower flange {c + 150 + 400}, upper {150 - c}")
atteso("I d5 150 d6 400: lower flange", c + 150 + 400, 590, 0.00059)
print(f"+ web 300 above a 200 flange: {200 - c + 300} and {c + 300}")
atteso("and", c + 300, 340, 0.00034)
print(f"two T spans 4000 + 5000 + 2 x 50 x 12 = {4000 + 5000 + 1200} < 12000: one bar")
atteso("two T spans 4000 + 5000 + 2 x 50 x 12", 4000 + 5000 + 1200, 10252.69, 103)

print("== weight per metre of a bar (schedules): area x 7850 kg/m3 ==")
for fi in (8, 10, 12, 14, 16, 18, 20, 22, 24):
    print(f"  phi {fi}: {math.pi * fi ** 2 / 4 * 1e-6 * 7850:.6f} kg/m")
    atteso("math.pi * fi ** 2 / 4 * 1e-06 * 7850", math.pi * fi ** 2 / 4 * 1e-06 * 7850, [0.394584, 0.616538, 0.887814, 1.208414, 1.578336, 1.997582, 2.46615, 2.984042, 3.551256], 5.05e-07)

print("== stubs at the kink of a span 3000 flat then 30 degrees, anchorage 640 ==")
t30 = math.tan(math.pi / 6)
l_dx, l_sx = 1000.0, math.hypot(800, 800 * t30)
print(f"bottom stubs 1000 and {l_sx:.3f}: stock limit 2 x 640 + both = {2 * 640 + l_dx + l_sx:.3f}")
atteso("stock limit 2 x 640 + both", 2 * 640 + l_dx + l_sx, 3203.76, 0.000505)
print(f"joined bar: (1360,-460) (3000,-460) (4440,{-460 + 1440 * t30:.3f})")
print(f"anchorage along the rising end: 640 / cos 30 = {640 / math.cos(math.pi / 6):.3f} (recorded {round(640 / math.cos(math.pi / 6))})")
atteso("orage along the rising end: 640 / cos 30", 640 / math.cos(math.pi / 6), 739, 0.0505)
atteso("(recorded", round(640 / math.cos(math.pi / 6)), 739, 0.000739)

print("== web side bars through the columns: supports 400, cover 30 ==")
print(f"axis 5000 -> {5000 - 200 + 30}, axis 10000 -> {10000 + 200 - 30}")
atteso("axis 5000 ->", 5000 - 200 + 30, 4830, 0.00483)
print(f"sloping bar (5000,0)-(10000,500): y at {5000 - 170} = {0 - 170 * 500 / 5000:.1f}, at {10170} = {500 + 170 * 500 / 5000:.1f}")
atteso("sloping bar (5000,0)-(10000,500): y at", 5000 - 170, 4830, 0.00483)
atteso("0 - 170 * 500 / 5000", 0 - 170 * 500 / 5000, -17, 1.7e-05)
atteso("500 + 170 * 500 / 5000", 500 + 170 * 500 / 5000, 517, 0.000517)

print("== web side rows in the web between the flanges: depth = top flange + k x web / (rows + 1) ==")
print(f"tee 700, flange 200, 2 bars (1 row): {200 + 1 * (700 - 200) / 2}")
print(f"double tee 900, flanges 150/150, 4 bars (2 rows): {150 + 1 * 600 / 3}, {150 + 2 * 600 / 3}")
atteso("4 bars (2 rows)", 150 + 1 * 600 / 3, 350, 0.00035)
atteso("150 + 2 * 600 / 3", 150 + 2 * 600 / 3, 550, 0.00055)
print(f"ends through 400 columns less 30 cover: {-200 + 30} and {9000 + 200 - 30}")
atteso("ends through 400 columns less 30 cover", -200 + 30, -170, 0.00017)
atteso("and", 9000 + 200 - 30, 9170, 0.00917)

print("== anchorage across a kink (EN 1992-1-1 8.4; a tension bar on the inner side of a bend runs straight on) ==")
# Span of a 500 x 300 section, cover 40: 3000 flat, then 2000 at +30 (valley) or -30 (ridge); la = 40 x 16 = 640.
def corner(y_flat, off, ang):
    # the flat bar line y = y_flat meets the inclined line through (3000,0) offset `off` below its top face
    nx, ny = math.sin(ang), -math.cos(ang)
    px, py = 3000 + off * nx, off * ny
    t = (y_flat - py) / math.sin(ang)
    return px + t * math.cos(ang), y_flat
def on_line(c, ang, x):
    return c[1] + (x - c[0]) * math.tan(ang)
la = 640.0
for nome, ang in (("valley", math.pi / 6), ("ridge", -math.pi / 6)):
    ct, cb = corner(-40, 40, ang), corner(-460, 460, ang)
    print(f"{nome}: top bar line corner ({ct[0]:.3f},{ct[1]:.3f}), bottom ({cb[0]:.3f},{cb[1]:.3f})")
    atteso("top bar line corner", ct[0], [3010.718, None], 0.000505)
    atteso("ct[1]", ct[1], [-40, -40], 4e-05)
    atteso("bottom", cb[0], [3123.257, None], 0.000505)
    atteso("cb[1]", cb[1], [-460, -460], 0.00046)
    y_top_in = on_line(ct, ang, 3000)      # start of the inclined member's top bar
    y_bot_in = on_line(cb, ang, 3000)
    xa_m = 3000 - la
    if ang > 0:
        # top bar of the flat member: straight on to 3000 + la unless it meets the bottom bar line of the rising member first
        x_meet = cb[0] + (-40 - cb[1]) / math.tan(ang)
        print(f"  flat top bar ends at ({min(3000 + la, x_meet):.3f},-40) (meets the bottom line at {x_meet:.3f})")
        atteso("flat top bar ends at", min(3000 + la, x_meet), 3640, 0.00364)
        # top bar of the rising member: straight back along its line to 3000 - la unless it meets the flat bottom line first
        y_back = on_line(ct, ang, xa_m)
        x_meet2 = ct[0] + (-460 - ct[1]) / math.tan(ang)
        print(f"  rising top bar starts at ({xa_m:.3f},{y_back:.3f}) (meets the flat bottom line at {x_meet2:.3f}); anchorage {math.hypot(3000 - xa_m, y_top_in - y_back):.3f}")
        atteso("rising top bar starts at", xa_m, 2360, 0.00236)
        atteso("y_back", y_back, -415.692, 0.000505)
        atteso("anchorage", math.hypot(3000 - xa_m, y_top_in - y_back), 739, 0.0505)
    else:
        # bottom bar of the flat member: straight on unless it meets the top bar line of the falling member first
        x_meet = ct[0] + (-460 - ct[1]) / math.tan(ang)
        xe = min(3000 + la, x_meet)
        print(f"  flat bottom bar ends at ({xe:.3f},-460) (meets the top line at {x_meet:.3f}), anchorage {xe - 3000:.3f}")
        atteso("flat bottom bar ends at", xe, 3640, 0.00364)
        y_back = on_line(cb, ang, xa_m)
        x_meet2 = cb[0] + (-40 - cb[1]) / math.tan(ang)
        if x_meet2 > xa_m:
            print(f"  falling bottom bar: back along its line to the flat top line at ({x_meet2:.3f},-40), then along it to ({xa_m},-40); start moved {math.hypot(3000 - xa_m, y_bot_in + 40):.3f}")
        else:
            print(f"  falling bottom bar starts at ({xa_m:.3f},{y_back:.3f}); anchorage {math.hypot(3000 - xa_m, y_bot_in - y_back):.3f}")
            atteso("falling bottom bar starts at", xa_m, 2360, 0.00236)
            atteso("y_back", y_back, -161.658, 0.000505)
            atteso("anchorage", math.hypot(3000 - xa_m, y_bot_in - y_back), 739, 0.0505)

print("== lap of top bars at mid-span (EC2 8.4.3, 8.7.3: l0 = 1.5 lbd; poor bond above 250 mm) ==")
fyd = 450 / 1.15
fbd_poor = 2.25 * 0.7 * 1.0 * 1.79 / 1.5
lbd = 16 / 4 * fyd / fbd_poor
print(f"phi 16, B450C, fctk 1.79 MPa: fbd {fbd_poor:.4f} MPa, lbd {lbd:.3f} mm, lap {1.5 * lbd:.3f} mm")
atteso("lap", 1.5 * lbd, 1249.176, 0.000505)
print(f"three 5 m spans, stock 11400 from x = {-200 + 30}: lap centred on 7500 ({7500 - 1.5 * lbd / 2:.1f} to {7500 + 1.5 * lbd / 2:.1f})")
atteso("stock 11400 from x", -200 + 30, -170, 0.00017)
atteso("lap centred on 7500", 7500 - 1.5 * lbd / 2, 6939.17, 69.4)
print(f"without: the first piece reaches {-170 + 11400}, inside support 10000's zone ({10000 - 200 - 500} to {10000 + 200 + 500}): ends at {10000 - 200 - 500}")
atteso("inside support 10000's zone", 10000 - 200 - 500, 9300, 0.0093)
atteso("ends at", 10000 - 200 - 500, 9300, 0.0093)

print("== upper flange bars of an inclined tee span (flange 150, cover 40, phi 12, la 480) ==")
off = 150 - 40
y_in = -off / math.cos(math.pi / 6)
xk = 3000 + off * math.tan(math.pi / 12)
print(f"pieces 110 below the top: flat at -110, rising from (3000,{y_in:.3f}) to (4732.051,{1000 + y_in:.3f})")
atteso("to (4732.051,", 1000 + y_in, 872.983, 0.000505)
print(f"corner of the two lines at x {xk:.3f}; flat piece runs on to (3480,{y_in + 480 * math.tan(math.pi / 6):.3f})")
print(f"anchorages: end {math.hypot(480, 480 * math.tan(math.pi / 6) + y_in + 110):.3f}, start {math.hypot(480, y_in + 110):.3f}")
