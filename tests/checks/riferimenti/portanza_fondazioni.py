#!/usr/bin/env python3
"""Bearing capacity of shallow footings, by hand, to the formula sets the
program uses (kN, m, kPa, degrees).

References: NTC 2018 §6.4.2.1 (design resistance R_d = R/γR, γR = 2.3 for
set R3, Tab. 6.4.I); EN 1997-1 Annex D (D.3 undrained, D.4 drained, factors
N, s, i, b); Brinch Hansen (1970) and Vesic (1975) factors (Bowles,
Foundation Analysis and Design, 5th ed., Tab. 4-1 to 4-5); Meyerhof (1963);
Terzaghi (1943) with Kpγ interpolated in 5° steps.
The printed values are copied into tests/checks/test_geotecnica.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_geotecnica.cpp",)

from math import tan, sin, cos, exp, pi, atan, sqrt, radians, degrees

def Kp(f): return tan(radians(45 + f / 2)) ** 2
def Nq(f): return exp(pi * tan(radians(f))) * Kp(f)
def Nc(f): return 5.14 if f == 0 else (Nq(f) - 1) / tan(radians(f))

def eff(B, L, eB, eL, strip):
    if strip: L = 10 * B
    b, l = B - 2 * eB, L - 2 * eL
    if b > l: b, l = l, b
    return b, l, b * l

# Depth factors (Hansen 1970, Vesic 1975; Bowles Tab. 4-5, "use B, not B'"):
# k = D/B for D <= B, arctan(D/B) beyond, B the footing's own width (the
# smaller side, before the eccentricity narrows it to B').
def kdepth(D, b): return D / b if D <= b else atan(D / b)
def larghezza(B, L, strip): return B if strip or not L else min(B, L)

def meyerhof(c, f, g1, g2, D, q, B, L, eB, eL, Rt, th, strip=False, prima=False):
    b, l, A = eff(B, L, eB, eL, strip)
    kp = Kp(f); nq = Nq(f); nc = Nc(f); ng = (nq - 1) * tan(radians(1.4 * f))
    sc = 1 + 0.2 * kp * b / l; sq = 1 + 0.1 * kp * b / l if f else 1
    k = kdepth(D, b if prima else larghezza(B, L, strip))
    dc = 1 + 0.2 * sqrt(kp) * k; dq = 1 + 0.1 * sqrt(kp) * k if f else 1
    if th == 0:
        return c * nc * sc * dc + (g1 * D + q) * nq * sq * dq + 0.5 * g2 * b * ng * sq * dq
    ic = (1 - th / 90) ** 2; ig = (1 - th / f) ** 2 if f and th <= f else 0
    return c * nc * dc * ic + (g1 * D + q) * nq * dq * ic + 0.5 * g2 * b * ng * dq * ig

def vesic(c, f, g1, g2, D, q, B, L, eB, eL, Rt, th, strip=False, prima=False):
    b, l, A = eff(B, L, eB, eL, strip)
    t = tan(radians(f)); nq = Nq(f); nc = Nc(f)
    ng = 1 if f == 0 else 2 * (nq + 1) * t
    sc = 1 + nq / nc * b / l; sq = 1 + b / l * t; sg = 1 - 0.4 * b / l
    k = kdepth(D, b if prima else larghezza(B, L, strip))
    dq = 1 + 2 * t * (1 - sin(radians(f))) ** 2 * k
    dc = 1 if f == 0 else dq - (1 - dq) / (nc * t)
    ic = iq = ig = 1
    if Rt and f:
        H, V = Rt * sin(radians(th)), Rt * cos(radians(th))
        mB = (b / l + 2) / (b / l + 1); mL = (l / b + 2) / (l / b + 1)
        m = max(mB, mL, mL * cos(radians(th)) ** 2 + mB * sin(radians(th)) ** 2)
        base = 1 - H / (V + A * c / t)
        iq, ig = base ** m, base ** (m + 1); ic = iq - (1 - iq) / (nc * t)
    return c * nc * sc * dc * ic + (g1 * D + q) * nq * sq * dq * iq + 0.5 * g2 * b * ng * sg * ig

def hansen(c, f, g1, g2, D, q, B, L, eB, eL, Rt, th, strip=False, g2f=None, dw=None, prima=False):
    """prima=True: the program's reading before the mend, k = D/B' and
    Vesic's sq = 1 + (B'/L') tan phi."""
    b, l, A = eff(B, L, eB, eL, strip)
    if g2f is not None: g2 = g2f + (g2 - g2f) * dw / b
    t = tan(radians(f)); nq = Nq(f); nc = Nc(f); ng = 1.5 * (nq - 1) * t
    H, V = Rt * sin(radians(th)), Rt * cos(radians(th))
    k = kdepth(D, b if prima else larghezza(B, L, strip))
    if f == 0:
        s1 = 0.2 * b / l; d1 = 0.4 * k; i1 = 0.5 - 0.5 * sqrt(1 - H / (A * c))
        return (g1 * D + q) * nq + (1 + s1 + d1 - i1) * nc * c
    # Hansen (1970): sq = 1 + (B'/L') sin phi, as EN 1997-1 D.4
    sc = 1 + nq / nc * b / l; sq = 1 + b / l * (t if prima else sin(radians(f))); sg = 1 - 0.4 * b / l
    dc = 1 + 0.4 * k; dq = 1 + 2 * t * (1 - sin(radians(f))) ** 2 * k
    ic = iq = ig = 1
    if Rt:
        W = V + A * c / t
        iq = (1 - 0.5 * H / W) ** 5; ic = iq - (1 - iq) / (nq - 1); ig = (1 - 0.7 * H / W) ** 5
    return c * nc * sc * dc * ic + (g1 * D + q) * nq * sq * dq * iq + 0.5 * g2 * b * ng * sg * ig

def ec7(c, f, g1, g2, D, q, B, L, eB, eL, Rt, th, strip=False, square=False):
    b, l, A = eff(B, L, eB, eL, strip)
    H, V = Rt * sin(radians(th)), Rt * cos(radians(th))
    nq = Nq(f); nc = Nc(f)
    if f == 0:  # D.3
        sc = 1.2 if square else 1 + 0.2 * b / l
        ic = 0.5 * (1 + sqrt(1 - H / (A * c)))
        return (g1 * D + q) + nc * c * sc * ic
    t = tan(radians(f)); ng = 2 * (nq - 1) * t  # D.4
    sq = 1 + sin(radians(f)) if square else 1 + b / l * sin(radians(f))
    sg = 0.7 if square else 1 - 0.3 * b / l
    sc = (sq * nq - 1) / (nq - 1)
    # D.4 inclination: base = 1 - H/(V + A'c' cot phi'); iq = base^m,
    # igamma = base^(m+1), ic = iq - (1 - iq)/(Nc tan phi'); m = mB =
    # (2 + B'/L')/(1 + B'/L') with H along B', m = mL = (2 + L'/B')/(1 + L'/B')
    # with H along L'. The direction in plan is not known: the smaller governs.
    base = 1 - H / (V + A * c / t) if H else 1.0
    mB = (2 + b / l) / (1 + b / l); mL = (2 + l / b) / (1 + l / b)
    out = []
    for m in (mB, mL):
        iq, ig = base ** m, base ** (m + 1)
        ic = iq - (1 - iq) / (nc * t)
        out.append(c * nc * sc * ic + (g1 * D + q) * nq * sq * iq + 0.5 * g2 * b * ng * sg * ig)
    return min(out)

def ec7_prima(c, f, g1, g2, D, q, B, L, eB, eL, Rt, th, strip=False, square=False):
    """What the program computed before the mend: (1 - 0.7 H/W)^3, (1 - H/W)^3
    and 1 - H/W, not Annex D's exponents m and m + 1."""
    b, l, A = eff(B, L, eB, eL, strip)
    H, V = Rt * sin(radians(th)), Rt * cos(radians(th))
    nq = Nq(f); nc = Nc(f); t = tan(radians(f)); ng = 2 * (nq - 1) * t
    sq = 1 + sin(radians(f)) if square else 1 + b / l * sin(radians(f))
    sg = 0.7 if square else 1 - 0.3 * b / l
    sc = (sq * nq - 1) / (nq - 1)
    r = H / (V + A * c / t) if H else 0.0
    out = []
    for iq, ig in (((1 - 0.7 * r) ** 3, (1 - r) ** 3), (1 - r, 1 - r)):
        ic = (iq * nq - 1) / (nq - 1)
        out.append(c * nc * sc * ic + (g1 * D + q) * nq * sq * iq + 0.5 * g2 * b * ng * sg * ig)
    return min(out)

KPG = [10.8, 12.2, 14.7, 18.6, 25, 35, 52, 82, 141, 298, 800]
def terzaghi(c, f, g1, g2, D, q, B):  # strip
    i = int(f // 5); kpg = KPG[i] + (KPG[min(i + 1, 10)] - KPG[i]) * (f - 5 * i) / 5
    r = radians(f)
    nq = exp(2 * (3 * pi / 4 - r / 2) * tan(r)) / (2 * cos(radians(45 + f / 2)) ** 2)
    ng = 0.5 * tan(r) * (kpg / cos(r) ** 2 - 1); nc = 5.71 if f == 0 else (nq - 1) / tan(r)
    return c * nc + (g1 * D + q) * nq + 0.5 * g2 * B * ng

print("factors phi=30: Nq %.4f Nc %.4f NgM %.4f NgV %.4f NgBH %.4f NgEC7 %.4f" % (
    Nq(30), Nc(30), (Nq(30) - 1) * tan(radians(42)), 2 * (Nq(30) + 1) * tan(radians(30)),
    1.5 * (Nq(30) - 1) * tan(radians(30)), 2 * (Nq(30) - 1) * tan(radians(30))))
atteso("factors phi=30: Nq", Nq(30), 18.4011, 5.05e-05)
atteso("Nc", Nc(30), 30.1396, 5.05e-05)
atteso("NgM", (Nq(30) - 1) * tan(radians(42)), 15.668, 5.05e-05)
atteso("NgV", 2 * (Nq(30) + 1) * tan(radians(30)), 22.4025, 5.05e-05)
atteso("NgBH", 1.5 * (Nq(30) - 1) * tan(radians(30)), 15.0698, 5.05e-05)
atteso("NgEC7", 2 * (Nq(30) - 1) * tan(radians(30)), 20.0931, 5.05e-05)

# Case A: strip B = 2 m, D = 1 m, gamma 18, phi 30, c 0, vertical load.
A = (0, 30, 18, 18, 1.0, 0, 2.0, 0, 0, 0, 0, 0)
print("A strip drained: Terzaghi %.4f Meyerhof %.4f Vesic %.4f Hansen %.4f EC7 %.4f" % (
    terzaghi(0, 30, 18, 18, 1.0, 0, 2.0), meyerhof(*A, strip=True), vesic(*A, strip=True),
    hansen(*A, strip=True), ec7(*A, strip=True)))
atteso("A strip drained: Terzaghi", terzaghi(0, 30, 18, 18, 1.0, 0, 2.0), 759.2738, 5.05e-05)
atteso("Meyerhof", meyerhof(*A, strip=True), 686.3441, 5.05e-05)
atteso("Vesic", vesic(*A, strip=True), 788.0259, 5.05e-05)
atteso("Hansen", hansen(*A, strip=True), 658.3855, 5.05e-05)
# Case B: rectangle 2 x 3 m, eB 0.2, eL 0.1, D 1.5, phi 28, c' 10 kPa, gamma 19,
# Rt 1500 kN inclined 10 degrees.
Bc = (10, 28, 19, 19, 1.5, 0, 2.0, 3.0, 0.2, 0.1, 1500, 10)
print("B rect drained inclined eccentric: Meyerhof %.4f Vesic %.4f Hansen %.4f EC7 %.4f" % (
    meyerhof(*Bc), vesic(*Bc), hansen(*Bc), ec7(*Bc)))
atteso("ect drained inclined eccentric: Meyerhof", meyerhof(*Bc), 706.6821, 5.05e-05)
atteso("Vesic", vesic(*Bc), 924.9687, 5.05e-05)
atteso("Hansen", hansen(*Bc), 766.7869, 5.05e-05)
# Case C: the same footing undrained, cu 60 kPa, inclined 8 degrees.
C = (60, 0, 19, 19, 1.5, 0, 2.0, 3.0, 0.2, 0.1, 1500, 8)
print("   EC7 before the mend (exponents 3, 3 and 1): %.4f" % ec7_prima(*Bc))
# Annex D inclination on three shapes: the strip of case A, the square of
# case D and the rectangle of case B, each with c' = 10 kPa and H/V = 0.2.
for nome, args, kw in (("strip", (10, 30, 18, 18, 1.0, 0, 2.0, 0, 0, 0, 500, degrees(atan(0.2))), {"strip": True}),
                       ("square", (10, 32, 19, 19, 1.0, 0, 2.5, 2.5, 0, 0, 1500, degrees(atan(0.2))), {"square": True}),
                       ("rect", (10, 28, 19, 19, 1.5, 0, 2.0, 3.0, 0.2, 0.1, 1500, degrees(atan(0.2))), {})):
    b, l, Ae = eff(*args[6:10], kw.get("strip", False))
    f, c = args[1], args[0]
    H, V = args[10] * sin(radians(args[11])), args[10] * cos(radians(args[11]))
    base = 1 - H / (V + Ae * c / tan(radians(f)))
    mB = (2 + b / l) / (1 + b / l)
    print("EC7 %s H/V 0.2: B' %.4f L' %.4f mB %.6f iq %.6f ig %.6f qlim %.4f (before %.4f)" % (
        nome, b, l, mB, base ** mB, base ** (mB + 1), ec7(*args, **kw), ec7_prima(*args, **kw)))
    atteso("H/V 0.2: B'", b, [None, 2.5, 1.6], 2.5e-06)
    atteso("L'", l, [20, 2.5, 2.8], 2e-05)
    atteso("iq", base ** mB, [0.847748, 0.732694, 0.709547], 5.05e-07)
    atteso("ig", base ** (mB + 1), [0.777485, 0.595486, 0.575326], 5.05e-07)
print("C rect undrained inclined eccentric: Vesic %.4f Hansen %.4f EC7 %.4f" % (vesic(*C), hansen(*C), ec7(*C)))
atteso("rect undrained inclined eccentric: Vesic", vesic(*C), 382.9114, 5.05e-05)
atteso("Hansen", hansen(*C), 383.3429, 5.05e-05)
# Case D: square 2.5 x 2.5, phi 32, c 0, D 1, gamma 19 above, 20 below with
# submerged 10, water 0.5 m below the base, vertical.
print("D square water Hansen %.4f" % hansen(0, 32, 19, 20, 1.0, 0, 2.5, 2.5, 0, 0, 0, 0, g2f=10, dw=0.5))
atteso("D square water Hansen", hansen(0, 32, 19, 20, 1.0, 0, 2.5, 2.5, 0, 0, 0, 0, g2f=10, dw=0.5), 935.2124, 5.05e-05)

# Layered column under a plinth 200 x 300 cm, ex = 10 cm, N = 60000 daN,
# base 100 cm deep: layer 1 150 cm, 1800 daN/m3, phi 25, c' 0.05 daN/cm2;
# layer 2 1000 cm, 1900 daN/m3, phi 32. Influence depth z = (B/2) tan(45 + phi1/2).
s = 100.0; z = 100 * tan(radians(45 + 25 / 2))
h1, h2 = 150 - s, z - (150 - s)
K = h1 + h2
phi = degrees(atan((tan(radians(25)) * h1 + tan(radians(32)) * h2) / K))
gs = 1800.0; gi = (1800 * h1 + 1900 * h2) / K; c = 0.05 * h1 / K
q = hansen(c * 100, phi, gs / 100, gi / 100, s / 100, 0, 2.0, 3.0, 0.1, 0, 0, 0)
print("layered: z %.4f phi %.6f gSotto %.4f c %.6f -> Hansen qlim %.6f daN/cm2" % (z, phi, gi, c, q / 100))
atteso("phi", phi, 29.871417, 5.05e-07)
atteso("Hansen qlim", q / 100, 7.517827, 5.05e-07)
A1 = (200 - 20) * 300
print("layered plinth: limit load %.2f daN, with gammaR 2.3 design %.2f, cs %.2f" % (
    A1 * q / 100, A1 * q / 100 / 2.3, A1 * q / 100 / 2.3 / 60000))
atteso("layered plinth: limit load", A1 * q / 100, 405962.66, 0.00505)
atteso("with gammaR 2.3 design", A1 * q / 100 / 2.3, 176505.5, 0.00505)
atteso("cs", A1 * q / 100 / 2.3 / 60000, 2.94, 0.00505)

# The same plinth, drained, with cu given as well (layer 1 cu 0.8, layer 2 cu
# 0.6 daN/cm2; submerged weights 900 and 1000) and the water table at 150 cm,
# 0.5 m below the base, inside the influence zone. A drained analysis takes
# c', phi' (EN 1997-1 D.4): cu must not enter, only the weights change.
giF = (900 * h1 + 1000 * h2) / K
qw = hansen(c * 100, phi, gs / 100, gi / 100, s / 100, 0, 2.0, 3.0, 0.1, 0, 0, 0, g2f=giF / 100, dw=0.5)
cu = (0.8 * h1 + 0.6 * h2) / K
qcu = hansen(cu * 100, phi, gs / 100, gi / 100, s / 100, 0, 2.0, 3.0, 0.1, 0, 0, 0, g2f=giF / 100, dw=0.5)
print("layered drained, water in zone: gSottoF %.4f -> Hansen qlim %.6f daN/cm2 (with weighted cu %.6f: %.6f)" % (
    giF, qw / 100, cu, qcu / 100))
atteso("Hansen qlim", qw / 100, 6.861485, 5.05e-07)

# Case E: the depth factors on the footing's own width. Rectangle 2 x 3 m at
# D = 1.5 m, the load 0.25 m off centre along B (B' = 1.5 m, L' = 3 m),
# phi' 30, c' 0, gamma 18, vertical. k = D/B = 0.75 (D/B' = 1 before the
# mend); Hansen's sq = 1 + (B'/L') sin phi' = 1.25 (1 + (B'/L') tan phi' =
# 1.2887 before). Undrained with cu 60 kPa: Hansen's d'c = 0.4 k = 0.3 (0.4).
E = (0, 30, 18, 18, 1.5, 0, 2.0, 3.0, 0.25, 0, 0, 0)
tE, sE = tan(radians(30)), sin(radians(30))
kE = kdepth(1.5, larghezza(2.0, 3.0, False))
dqE = 1 + 2 * tE * (1 - sE) ** 2 * kE
print("E k %.4f (before %.4f) dq %.4f (before %.4f) sq Hansen %.4f (before %.4f)" % (
    kE, 1.5 / 1.5, dqE, 1 + 2 * tE * (1 - sE) ** 2, 1 + 0.5 * sE, 1 + 0.5 * tE))
atteso("E dq", dqE, 1.2165064, 5.05e-08)
atteso("sq Hansen", 1 + 0.5 * sE, 1.25, 1e-12)
print("E drained: Meyerhof %.4f (before %.4f) Vesic %.4f (before %.4f) Hansen %.4f (before %.4f)" % (
    meyerhof(*E), meyerhof(*E, prima=True), vesic(*E), vesic(*E, prima=True), hansen(*E), hansen(*E, prima=True)))
atteso("E drained: Meyerhof", meyerhof(*E), 920.4210, 5.05e-05)
atteso("Vesic", vesic(*E), 1020.8185, 5.05e-05)
atteso("Hansen", hansen(*E), 918.2505, 5.05e-05)
EU = (60, 0, 18, 18, 1.5, 0, 2.0, 3.0, 0.25, 0, 0, 0)
print("E undrained cu 60: d'c %.4f (before %.4f) Hansen %.4f (before %.4f)" % (
    0.4 * kE, 0.4, hansen(*EU), hansen(*EU, prima=True)))
atteso("d'c", 0.4 * kE, 0.3, 1e-12)
atteso("Hansen", hansen(*EU), 458.7600, 5.05e-05)
