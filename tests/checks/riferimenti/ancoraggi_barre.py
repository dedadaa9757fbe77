#!/usr/bin/env python3
"""Anchorage and lap lengths of beam bars, by hand. Reference for
test_ancoraggio_barre.cpp and the anchorage tables of
test_ferri_travata_campata.cpp, test_crea_ferri_travata.cpp,
test_ancoraggi_travata.cpp and test_ferri_travata_crea.cpp.

Clauses (EN 1992-1-1:2004; NTC 2018 takes the same bond conditions, but
divides fbd by 1.5 in poor bond where the Eurocode takes eta1 = 0.7; the
figures below are the Eurocode's unless marked NTC):
  8.4.2(2), Fig. 8.2   good bond: every bar of a member h <= 250 mm deep;
                       for 250 < h <= 600 the bars within 250 mm of the
                       bottom; for h > 600 the bars at least 300 mm below the
                       top. Otherwise poor bond.
  8.4.2 (8.2)          fbd = 2.25 eta1 eta2 fctd, fctd = fctk,0.05/gamma_c,
                       eta1 = 1.0 good, 0.7 poor; eta2 = 1 (phi <= 32),
                       (132 - phi)/100 above. NTC 2018 4.1.2.1.1.4 the same.
  8.4.3 (8.3)          lb,rqd = (phi/4) sigma_sd/fbd, sigma_sd = fyd = fyk/gs
                       where the stress is not worked out.
  8.4.4 (8.4), T. 8.2  lbd = a1 a2 a3 a4 a5 lb,rqd >= lb,min; a1 = 0.7 for a
                       bent or hooked bar with cd > 3 phi, else 1; a2 = 1 -
                       0.15 (cd - phi)/phi straight, 1 - 0.15 (cd - 3 phi)/phi
                       bent, within 0.7 and 1; a3 = a4 = a5 = 1 (not
                       counted); a2 a3 a5 >= 0.7.
  8.4.4 (8.6)          lb,min = max(0.3 lb,rqd, 10 phi, 100 mm) in tension.
  Fig. 8.3             cd = min(a/2, c1, c) straight, min(a/2, c1) bent.
  8.7.3 (8.10), (8.11) l0 = a1 a2 a3 a5 a6 lb,rqd >= l0,min = max(0.3 a6
                       lb,rqd, 15 phi, 200 mm); a6 = (rho1/25)^0.5 within 1
                       and 1.5 (Table 8.3: 1.5 with every bar lapped at one
                       place). The two pieces of a lap lie in contact: the
                       clear distance a of Fig. 8.3 to the bar beside a
                       piece (the other piece) is nil, cd = 0, a1 = a2 = 1:
                       the lap laid is l0(cd = 0) whatever the cover.
  NTC 2018 7.4.6.2.1   the anchorage of beam bars in a node develops 1.25
                       fyk and is counted from 6 phi inside the column face.
The program's own rules (not the code's) are the floors it keeps: a number
of diameters asked by the user, the 1.2 (b/2 + h) of its Eurocode mode; the
code's lbd is the floor of all of them.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_ancoraggi_travata.cpp", "tests/checks/test_ancoraggio_barre.cpp", "tests/checks/test_crea_ferri_travata.cpp", "tests/checks/test_ferri_travata_campata.cpp", "tests/checks/test_ferri_travata_crea.cpp")

import math

FYK, GS, GC = 450.0, 1.15, 1.5  # B450C, MPa
FYD = FYK / GS


def buona(h, prof):
    if h <= 0:
        return False
    if h <= 250:
        return True
    if h <= 600:
        return h - prof <= 250
    return prof >= 300


def lbrqd(phi, fctk, good, fyk=FYK):
    eta1 = 1.0 if good else 0.7
    eta2 = 1.0 if phi <= 32 else (132 - phi) / 100
    fbd = 2.25 * eta1 * eta2 * fctk / GC
    return phi / 4 * (fyk / GS) / fbd


def alfa12(phi, cd, bent):
    if cd <= 0:
        return 1.0
    a1 = 0.7 if bent and cd > 3 * phi else 1.0
    a2 = 1 - 0.15 * (cd - (3 * phi if bent else phi)) / phi
    return a1 * min(1.0, max(0.7, a2))


def lbd(phi, fctk, good, cd=0, bent=False, fyk=FYK):
    lb = lbrqd(phi, fctk, good, fyk)
    return max(alfa12(phi, cd, bent) * lb, 0.3 * lb, 10 * phi, 100)


def l0(phi, fctk, good, cd=0, bent=False, a6=1.5, fyk=FYK):
    lb = lbrqd(phi, fctk, good, fyk)
    a6 = min(1.5, max(1.0, a6))
    return max(alfa12(phi, cd, bent) * a6 * lb, 0.3 * a6 * lb, 15 * phi, 200)


def cd_strato(phi, b, cop, n, bent):
    """cd as the beam line lays a layer of n bars across a web b wide."""
    luce = b - 2 * cop
    smin = max(phi, 20)
    posti = math.floor(luce / (phi + smin) + 1e-9) + 1
    m = min(n, posti)
    a = luce / (m - 1) - phi if m >= 2 else 1e30
    if n > posti:
        a = min(a, smin)
    c1, c = cop - phi / 2, cop
    cd = min(a / 2, c1) if bent else min(a / 2, c1, c)
    return max(0.0, cd)


print("== bond conditions (Fig. 8.2) ==")
for h, p in ((200, 180), (500, 38), (500, 462), (288, 38), (289, 38), (700, 299), (700, 300), (0, 100)):
    print(f"h {h} depth {p}: {'good' if buona(h, p) else 'poor'}")

F25 = 1.79  # fctk,0.05 of C25/30 as the material table holds it (17.9 daN/cm2)
print("== lb,rqd, lbd, l0 (mm), C25/30 fctk 1.79, B450C ==")
print(f"12 poor (a web row at mid-depth of a 600 mm beam): l0 {l0(12, 1.79, False):.3f}")
atteso("b row at mid-depth of a 600 mm beam): l0", l0(12, 1.79, False), 936.871, 0.5)
casi = [
    ("16 good straight", 16, True, 0, False),
    ("16 poor straight", 16, False, 0, False),
    ("16 good straight cd 22", 16, True, 22, False),
    ("16 poor straight cd 22", 16, False, 22, False),
    ("12 good straight cd 40", 12, True, 40, False),
    ("20 good bent cd 70", 20, True, 70, False),
    ("20 good bent cd 70 (bent)", 20, True, 70, True),
    ("20 good bent cd 50 (bent)", 20, True, 50, True),
    ("40 good", 40, True, 0, False),
]
for nome, phi, g, cd, bent in casi:
    print(f"{nome}: lb,rqd {lbrqd(phi, F25, g):.3f} lbd {lbd(phi, F25, g, cd, bent):.3f} "
          f"l0 {l0(phi, F25, g, cd, bent):.3f} l0(a6=1) {l0(phi, F25, g, cd, bent, 1.0):.3f}")
    atteso("lb,rqd", lbrqd(phi, F25, g), [582.949, 832.784, 582.949, 832.784, 437.212, 728.686, 728.686, 728.686, 1584.1], 0.000505)
    atteso("lbd", lbd(phi, F25, g, cd, bent), [582.949, 832.784, 550.158, 785.94, 306.048, 510.08, 471.824, 728.686, 1584.1], 0.000505)
    atteso("l0", l0(phi, F25, g, cd, bent), [874.423, 1249.176, 825.237, 1178.91, 459.072, 765.12, 707.736, 1093.029, 2376.15], 0.000505)
    atteso("l0(a6=1)", l0(phi, F25, g, cd, bent, 1.0), [582.949, 832.784, 550.158, 785.94, 306.048, 510.08, 471.824, 728.686, 1584.1], 0.000505)
print(f"8 good, fyk 100: lb,rqd {lbrqd(8, F25, True, 100):.3f} lbd {lbd(8, F25, True, fyk=100):.3f} "
      f"l0 {l0(8, F25, True, fyk=100):.3f}")
atteso("fyk 100: lb,rqd", lbrqd(8, F25, True, 100), 64.772, 0.000505)
print("== cd of a layer (web 300, cover 30) ==")
for phi, n, bent in ((16, 4, False), (16, 2, False), (12, 8, False), (12, 9, False), (16, 4, True), (16, 1, False)):
    print(f"phi {phi}, {n} bars, {'bent' if bent else 'straight'}: cd {cd_strato(phi, 300, 30, n, bent):.4f}")
    atteso("cd", cd_strato(phi, 300, 30, n, bent), [22, 22, 11.1429, None, 22, 22], 5.05e-05)

print("== the anchorage routine of the span layout (CalcolaLunghezzaAncoraggio) ==")
# fctk 17.9547 daN/cm2 = 0.7 * 0.30 * 25^(2/3) MPa; fck 25 MPa
F = 0.7 * 0.3 * 25 ** (2 / 3)
print(f"fctk = {F:.6f} MPa")
for phi, g in ((16, True), (16, False), (12, False), (20, True)):
    print(f"EC phi {phi} {'good' if g else 'poor'}: lbd = {lbd(phi, F, g):.3f}  (the program before: 0.7 lb = "
          f"{0.7 * lbrqd(phi, F, True):.3f})")
    atteso("lbd", lbd(phi, F, g), [581.171, 830.245, 622.683, 726.464], 0.000505)
print(f"EC phi 16 good cd 30: {lbd(16, F, True, 30):.3f}")
atteso("EC phi 16 good cd 30", lbd(16, F, True, 30), 504.893, 0.000505)
l12 = lbd(12, F, False)
print(f"EC phi 12 poor {l12:.3f} below u = 650 -> {1.2 * 650:.3f}")
atteso("EC phi 12 poor", l12, 622.683, 0.000505)
atteso("below u = 650 ->", 1.2 * 650, 780, 0.00078)
# Italian rule from the materials: 1.25 fyk (NTC 2018 7.4.6.2.1) on the bond of 4.1.2.1.1.4
for g in (True, False):
    fbd = 2.25 * (1.0 if g else 0.7) * 0.21 * 25 ** (2 / 3) / GC
    l = 16 * 1.25 * FYK / (4 * fbd)
    print(f"materials phi 16 {'good' if g else 'poor'}: fbd {fbd:.5f}, l = {max(l, lbd(16, F, g)):.3f}")
    atteso("l", max(l, lbd(16, F, g)), [835.434, 1193.477], 0.000505)
for g in (True, False):
    L = lbd(16, F, g)
    print(f"40 phi 16 {'good' if g else 'poor'}: max(640, {L:.3f}) = {max(640, L):.3f}; hooked over 300 "
          f"(6 phi from the face, r = {150 - 96}): {max(640, L) - 54:.3f}")
    atteso("L", L, [581.171, 830.245], 0.000505)
    atteso("max(640, L)", max(640, L), [640, 830.245], 0.00064)
    atteso("max(640, L) - 54", max(640, L) - 54, [586, 776.245], 0.000586)
print(f"20 phi 16 good hooked over 100 (r = {50 - 96}): {max(320, lbd(16, F, True)) + 46:.3f}")
atteso("20 phi 16 good hooked over 100 (r", 50 - 96, -46, 4.6e-05)
atteso("max(320, lbd(16, F, True)) + 46", max(320, lbd(16, F, True)) + 46, 627.171, 0.000505)
print(f"5 phi 16 good hooked over 300: {max(80, lbd(16, F, True)) - 54:.3f}")
atteso("5 phi 16 good hooked over 300", max(80, lbd(16, F, True)) - 54, 527.171, 0.000505)

print("== poor bond by the active code (NTC 2018 4.1.2.1.1.4: fbd / 1.5) ==")


def lbrqd_ntc(phi, fctk, good, fyk=FYK, sigma=None):
    eta2 = 1.0 if phi <= 32 else (132 - phi) / 100
    fbd = 2.25 * eta2 * fctk / GC
    if not good:
        fbd /= 1.5
    return phi / 4 * ((fyk / GS) if sigma is None else sigma) / fbd


def lbd_ntc(phi, fctk, good, cd=0, bent=False):
    lb = lbrqd_ntc(phi, fctk, good)
    return max(alfa12(phi, cd, bent) * lb, 0.3 * lb, 10 * phi, 100)


def l0_ntc(phi, fctk, good, cd=0, bent=False, a6=1.5):
    lb = lbrqd_ntc(phi, fctk, good)
    return max(alfa12(phi, cd, bent) * a6 * lb, 0.3 * a6 * lb, 15 * phi, 200)


for nome, phi, g, ntc in (("16 poor NTC", 16, False, True), ("16 poor EC", 16, False, False),
                          ("16 good NTC", 16, True, True), ("40 poor NTC", 40, False, True),
                          ("40 poor EC", 40, False, False)):
    if ntc:
        a, b, c0 = lbrqd_ntc(phi, F25, g), lbd_ntc(phi, F25, g, 22), l0_ntc(phi, F25, g)
    else:
        a, b, c0 = lbrqd(phi, F25, g), lbd(phi, F25, g, 22), l0(phi, F25, g)
    print(f"{nome}: lb,rqd {a:.3f} lbd (cd 22) {b:.3f} l0 (contact, a6 1.5) {c0:.3f}")
    atteso("code lb,rqd", a, [874.423, 832.784, 582.949, 2376.150, 2263.000], 0.000505)
    atteso("code lbd", b, [825.237, 785.94, 550.158, 2376.150, 2263.000], 0.000505)
    atteso("code l0", c0, [1311.635, 1249.176, 874.423, 3564.225, 3394.500], 0.000505)
# The Italian rule from the materials (1.25 fyk, NTC 2018 7.4.6.2.1), poor bond.
l_ntc = max(lbrqd_ntc(16, F, False, sigma=1.25 * FYK), lbd_ntc(16, F, False))
print(f"materials phi 16 poor NTC: l = {l_ntc:.3f}")
atteso("materials phi 16 poor NTC", l_ntc, 1253.150, 0.000505)

print("== the two-span line of test_ancoraggio_barre.cpp ==")
# spans 6000 + 6000 on supports 300, 400, 300; 300 x 500, cover 30, bars of
# 16; C25/30 fctk 1.79, B450C; at most 4 top and 3 bottom bars a section.
h, b, cop, phi = 500, 300, 30, 16
ysup, yinf = cop, h - cop  # the layout lays the bar axes at the cover from the faces
gs_, gi = buona(h, ysup), buona(h, yinf)
cds, cdi = cd_strato(phi, b, cop, 4, False), cd_strato(phi, b, cop, 3, False)
cdsb, cdib = cd_strato(phi, b, cop, 4, True), cd_strato(phi, b, cop, 3, True)
Ls, Li = lbd(phi, F25, gs_, cds), lbd(phi, F25, gi, cdi)
Lsb, Lib = max(Ls, lbd(phi, F25, gs_, cdsb, True)), max(Li, lbd(phi, F25, gi, cdib, True))
print(f"top: {'good' if gs_ else 'poor'} bond, cd {cds:.3f}: lbd straight {Ls:.3f}, with a leg {Lsb:.3f}, "
      f"lap (contact, cd 0) {l0(phi, F25, gs_):.3f}, not {l0(phi, F25, gs_, cds):.3f} with the face's cd")
atteso("lbd straight", Ls, 785.94, 0.000505)
atteso("with a leg", Lsb, 832.784, 0.000505)
atteso("lap", l0(phi, F25, gs_), 1249.176, 0.000505)
print(f"bottom: {'good' if gi else 'poor'} bond, cd {cdi:.3f}: lbd straight {Li:.3f}, with a leg {Lib:.3f}, "
      f"lap (contact, cd 0) {l0(phi, F25, gi):.3f}")
atteso("lbd straight", Li, 550.158, 0.000505)
atteso("with a leg", Lib, 582.949, 0.000505)
atteso("lap", l0(phi, F25, gi), 874.423, 0.000505)
legmax = h - 2 * cop - phi
print(f"end support 300: straight from the axis {150 - cop}; top leg {Lsb - 120:.3f} (section holds {legmax}),"
      f" bottom leg {Lib - 120:.3f}")
atteso("top leg", Lsb - 120, 712.784, 0.000505)
atteso("(section holds", legmax, 424, 0.000424)
atteso("bottom leg", Lib - 120, 462.949, 0.000505)
def gamba(resto, colonna):
    """Leg and return of an end: the leg holds legmax unless a column takes the rest."""
    if resto <= legmax or colonna:
        return resto, 0.0
    return legmax, resto - legmax


print(f"end support 300, no double bend: top (column below) leg {gamba(Lsb - 120, True)}, "
      f"bottom without a column above (leg, return) {gamba(Lib - 120, False)}, with one {gamba(Lib - 120, True)}")
atteso("no double bend: top (column below) leg[0]", (gamba(Lsb - 120, True))[0], 712.784, 0.000505)
atteso("return)[0]", (gamba(Lib - 120, False))[0], 424, 0.000424)
atteso("return)[1]", (gamba(Lib - 120, False))[1], 38.949, 0.000505)
atteso("with one[0]", (gamba(Lib - 120, True))[0], 462.949, 0.000505)
s6 = 150 - 6 * phi
print(f"  with 6 phi from the face: the anchorage starts {s6} mm on the span side of the axis: "
      f"top leg {gamba(Lsb - 120 - s6, True)}, bottom {gamba(Lib - 120 - s6, False)}")
atteso("mm on the span side of the axis: top leg[0]", (gamba(Lsb - 120 - s6, True))[0], 658.784, 0.000505)
atteso("bottom[0]", (gamba(Lib - 120 - s6, False))[0], 408.949, 0.000505)
print(f"  user 20 diameters = {20 * phi}: below lbd, the code's length holds; laps {l0(phi, F25, gs_):.3f}, "
      f"{l0(phi, F25, gi):.3f}")
atteso("laps", l0(phi, F25, gs_), 1249.176, 0.000505)
atteso("l0(phi, F25, gi)", l0(phi, F25, gi), 874.423, 0.000505)
L60 = max(60 * phi, Lsb)
print(f"  user 60 diameters = {60 * phi}: top leg {gamba(L60 - 120, True)}, bottom {gamba(max(60 * phi, Lib) - 120, False)},"
      f" laps {max(1.5 * 60 * phi, l0(phi, F25, gs_)):.3f}")
atteso("top leg[0]", (gamba(L60 - 120, True))[0], 840, 0.00084)
atteso("bottom[0]", (gamba(max(60 * phi, Lib) - 120, False))[0], 424, 0.000424)
atteso("bottom[1]", (gamba(max(60 * phi, Lib) - 120, False))[1], 416, 0.000416)
print(f"  before the mend, Eurocode 0.7 lb: {0.7 * lbrqd(phi, F25, True):.3f}; the end leg capped at {legmax}:"
      f" developed {120 + legmax} of {Lsb:.3f}")
atteso("the end leg capped at", legmax, 424, 0.000424)
atteso("of", Lsb, 832.784, 0.000505)
